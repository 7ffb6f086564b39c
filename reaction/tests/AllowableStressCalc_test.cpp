#include "reaction/engine/AllowableStressCalc.h"

#include "reaction/engine/HanryokuState.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvek::reaction::allowable_stress_calc_test {
namespace {

using namespace allowablestress;

// A flat plate block on its own anchor: arms 0.6 m (vertical beam) and
// 0.5 m (horizontal beam), one common section with effective depth
// d = 220 mm, bearing plate u = 200 mm, box-out D = 95 mm, virtual beam width
// b = u + d limited by the member sizes, load spread over the arms, moment
// and shear checked at b/2, anchor plate by the first method with long-term
// SS400 allowables (1400 kgf/cm2, 140 N/mm2). Td = Td' = 20 tf (200 kN).
typHanInf flatPlateBlock(bool si)
{
    typHanInf rec;
    rec.Type_Han = 2;
    rec.Kouzou = 0;
    rec.Buntan = 0;
    rec.Type_Danmen = 0;
    rec.Type_lh = 1;
    rec.Type_lw = 1;
    rec.Type_w = 0;
    rec.Type_Mmax = 0;
    rec.Type_Smax = 0;
    rec.Type_SmaxSyousa = 1;
    rec.Type_MmaxSyousa = 1;
    rec.Type_Harihaba = 0;
    rec.KasouHariLimit = 0;
    rec.IsSiji = 0;
    rec.SekkeiAnchor = si ? 200.0f : 20.0f;
    rec.HoseiAnchor = rec.SekkeiAnchor;
    rec.Kyoyou[6] = si ? 180.0f : 1800.0f;
    rec.Shiatsu[2] = 200.0f;
    rec.Shiatsu[3] = 95.0f;
    for (int dir = 1; dir <= 2; ++dir) {
        rec.WakuKeijou(dir, 1) = 2.0f;
        rec.WakuKeijou(dir, 2) = 2.0f;
    }
    rec.WakuKeijou(1, 3) = rec.WakuKeijou(1, 4) = 0.6f;
    rec.WakuKeijou(2, 3) = rec.WakuKeijou(2, 4) = 0.5f;
    rec.DanmenKeijou(1, 1) = 300.0f; // replaced by the virtual beam width
    rec.DanmenKeijou(1, 2) = 300.0f;
    rec.DanmenKeijou(1, 3) = 220.0f;
    rec.DanmenKeijou(1, 4) = 50.0f;
    rec.PKyoyou = 0;
    rec.PPlate = 0;
    return rec;
}

HanryokuState stateFor(bool si)
{
    HanryokuState state;
    state.UnitType = si ? 1 : 0;
    state.Tables.SteelAllowableSS400 = {SteelAllowableRow{1400, 2100, 140, 210}, SteelAllowableRow{800, 1200, 80, 120}};
    // a different grade, so that taking the wrong table shows
    state.Tables.SteelAllowableSS490 = {SteelAllowableRow{1900, 2850, 185, 277},
                                        SteelAllowableRow{1100, 1650, 105, 157}};
    return state;
}

// Hand calculation (gravitational units; SI in brackets):
//   virtual beam width b = u + d = 200 + 220 = 420 mm; limit 2 × 0.5 m = 1000 mm: b = 420
//   x = b/2 = 0.21 m
//   lh = 1.2, lw = 1.0; w = 20 / 2.2 = 9.0909 -> 9.091 tf/m   [200 / 2.2 = 90.909 -> 90.91 kN/m]
//   M1 = (0.6 - 0.21)²·9.091/2 = 0.1521·9.091/2 = 0.691371 -> 0.691 tf·m   [0.1521·90.91/2 = 6.91371 -> 6.91 kN·m]
//   M2 = (0.5 - 0.21)²·9.091/2 = 0.0841·9.091/2 = 0.382277 -> 0.382        [3.82277 -> 3.82]
//   S1 = (0.6 - 0.21)·9.091 = 3.54549, held to four decimals 3.5455 -> 3.546 tf   [0.39·90.91 = 35.4549 -> 35.45 kN]
//   anchor plate, first method:
//     P = Td'/2 = 10000 kgf   [100000 N]
//     M = D·P/4 = 9.5 cm·10000/4 = 23750 kgf·cm   [95 mm·100000/4 = 2375000 N·mm]
//     t' = √(6·23750/(20 cm·1400)) = √5.08929 = 2.2559 -> 2.26 cm
//          [√(6·2375000/(200·140)) = √508.929 = 22.559 -> 22.6 mm]
struct BlockCase {
    const char* name;
    bool si;
    float w, m1, m2, s1, ssa, p, M, td;
};

class FlatPlateBlockCalc : public ::testing::TestWithParam<BlockCase> {};

TEST_P(FlatPlateBlockCalc, RunsTheChainWithTheVirtualBeamWidthAndTheAnchorPlate)
{
    const auto& c = GetParam();
    HanryokuState state = stateFor(c.si);
    const typHanInf rec = flatPlateBlock(c.si);
    const auto out = RunAllowableStressCalc(rec, state);
    ASSERT_TRUE(out.Complete);
    const auto& r = out.Rec;

    EXPECT_FLOAT_EQ(r.DanmenKeijou(1, 1), 420.0f);
    EXPECT_FLOAT_EQ(r.Shiatsu[4], 420.0f);
    EXPECT_FLOAT_EQ(state.CurKasouHariHaba, 420.0f);
    EXPECT_FLOAT_EQ(r.MmaxX[1], 0.21f);
    EXPECT_FLOAT_EQ(r.w[0], c.w);
    EXPECT_FLOAT_EQ(r.mmaxc[1], c.m1);
    EXPECT_FLOAT_EQ(r.mmaxc[2], c.m2);
    EXPECT_FLOAT_EQ(r.Mmax[0], c.m1);
    EXPECT_FLOAT_EQ(r.smaxc[1], c.s1);

    EXPECT_FLOAT_EQ(r.P_Ssa, c.ssa);
    EXPECT_FLOAT_EQ(r.P_p, c.p);
    EXPECT_FLOAT_EQ(r.P_M, c.M);
    EXPECT_FLOAT_EQ(r.P_td, c.td);

    EXPECT_EQ(state.CurAncNukikei, 95.0f);
    EXPECT_EQ(rec.DanmenKeijou(1, 1), 300.0f); // the caller's record is left alone
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, FlatPlateBlockCalc,
                         ::testing::Values(BlockCase{"Gravitational", false, 9.091f, 0.691f, 0.382f, 3.546f, 1400.0f,
                                                     10000.0f, 23750.0f, 2.26f},
                                           BlockCase{"Si", true, 90.91f, 6.91f, 3.82f, 35.45f, 140.0f, 100000.0f,
                                                     2375000.0f, 22.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

// In an automatic run the limit rule the automatic calculation set stands
// (here none), not the record's: b = 2·h = 1200 mm stays although the
// record's rule would limit it to 2 × 0.5 m = 1000 mm.
TEST(RunAllowableStressCalc, AnAutomaticRunKeepsItsLimitRuleAndTheBoxOut)
{
    HanryokuState state = stateFor(false);
    state.IsAutoCalc = true;
    state.CurKasouHariLimit = 1;
    state.CurAncNukikei = 80.0f;
    typHanInf rec = flatPlateBlock(false);
    rec.Type_Harihaba = 7;
    rec.DanmenKeijou(1, 2) = 600.0f;
    const auto out = RunAllowableStressCalc(rec, state);
    EXPECT_FLOAT_EQ(out.Rec.DanmenKeijou(1, 1), 1200.0f);
    EXPECT_EQ(state.CurKasouHariLimit, 1);
    EXPECT_EQ(state.CurAncNukikei, 80.0f); // automatic runs keep their own
}

// The checks before the chain on the same block, square bearing plate,
// σck = 240 kgf/cm2 (24 N/mm2):
//   b1 = the virtual beam width 420 mm; A = 420² = 176400 mm2
//   Aa = 200² − π·95²/4 = 40000 − 7088.22 = 32911.78 -> 32912 mm2
//   σba1 = (0.25 + 0.05·176400/32912)·240 = 124.317 -> 124.31 [12.431 -> 12.43]
//   σba2 = 0.5·240 = 120 [12]; σba = 120 [12]
//   σb = 20000 kgf / 329.12 cm2 = 60.768 -> 60.77 kgf/cm2 [200000 / 32912 = 6.0768 -> 6.08]
//   up = 4·20 + π·22 = 149.115 -> 149.1 cm [800 + π·220 = 1491.15 -> 1491.2 mm]
//   τp = 20000/(22·149.1) = 6.0972 -> 6.10 kgf/cm2 [200000/(220·1491.2) = 0.60963 -> 0.610]
struct CheckCase {
    const char* name;
    bool si;
    float sba1, sba, sb, up, tp, td;
};

class PlateChecksBeforeTheChain : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PlateChecksBeforeTheChain, GiveTheHandCalculatedValues)
{
    const auto& c = GetParam();
    HanryokuState state = stateFor(c.si);
    typHanInf rec = flatPlateBlock(c.si);
    rec.Shiatsu[1] = c.si ? 24.0f : 240.0f;
    typHan2Inf rec2;
    rec2.PlateType = 0;
    RunPlateChecks(rec, rec2, state);
    EXPECT_FLOAT_EQ(rec.Shiatsu[4], 420.0f);
    EXPECT_FLOAT_EQ(rec.S_A, 176400.0f);
    EXPECT_FLOAT_EQ(rec.S_AA, 32912.0f);
    EXPECT_FLOAT_EQ(rec.S_Sba1, c.sba1);
    EXPECT_FLOAT_EQ(rec.S_Sba, c.sba);
    EXPECT_FLOAT_EQ(rec.S_Sb, c.sb);
    EXPECT_FLOAT_EQ(rec.P_td, c.td);
    EXPECT_FLOAT_EQ(rec.O_up, c.up);
    EXPECT_FLOAT_EQ(rec.O_Tp, c.tp);

    // a cross block has no virtual beam width and no punching shear
    typHanInf cross = flatPlateBlock(c.si);
    cross.Type_Han = 3;
    cross.Shiatsu[1] = rec.Shiatsu[1];
    cross.Shiatsu[4] = 420.0f;
    cross.DanmenKeijou(1, 1) = 333.0f;
    RunPlateChecks(cross, rec2, state);
    EXPECT_FLOAT_EQ(cross.DanmenKeijou(1, 1), 333.0f);
    EXPECT_FLOAT_EQ(cross.S_Sb, c.sb);
    EXPECT_FLOAT_EQ(cross.P_td, c.td);
    EXPECT_EQ(cross.O_up, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, PlateChecksBeforeTheChain,
                         ::testing::Values(CheckCase{"Gravitational", false, 124.31f, 120.0f, 60.77f, 149.1f, 6.10f,
                                                     2.26f},
                                           CheckCase{"Si", true, 12.43f, 12.0f, 6.08f, 1491.2f, 0.610f, 22.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvek::reaction::allowable_stress_calc_test

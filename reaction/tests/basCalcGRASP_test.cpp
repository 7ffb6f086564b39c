// The GRASP body's overhang, bar counts and check of one member combination,
// worked by hand.

#include "reaction/engine/basCalcGRASP.h"

#include "common/VbError.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace tarvek::reaction::basCalcGRASP {
namespace {

TEST(GraspOverhang, IsHalfWhatTheRcPlateLeavesPastTheBasePlateAndItsEdges)
{
    EXPECT_EQ(OverhangLength(1500.0f, 500.0f), 300.0f); // (1500 − 500 − 400) / 2
    EXPECT_EQ(OverhangLength(1000.0f, 800.0f), -100.0f);
    EXPECT_EQ(OverhangLength(1201.0f, 400.0f), 200.5f);
    EXPECT_EQ(OverhangLength(1500.0f, 600.0f), 250.0f); // (1500 − 600 − 400) / 2
}

struct BarCase {
    float x;
    bool needed;
    std::int16_t smallest;
    std::int16_t largest;
};

// 2·⌈x/300⌉ + 4 and 2·⌈x/200⌉ + 4 past 100 mm. The ceiling is the shared
// one: a quotient within 0.00005 of a whole number is that number, so
// 300.01 / 300 counts as 1 and 200.005 / 200 as 1, while 300.01 / 200 =
// 1.50005 goes up to 2.
constexpr BarCase kBars[] = {
    {0.0f, false, 0, 0},  {50.0f, false, 0, 0},  {50.5f, true, 4, 4},   {100.0f, true, 4, 4},   {100.5f, true, 6, 6},
    {200.0f, true, 6, 6}, {300.0f, true, 6, 8},  {600.0f, true, 8, 10}, {601.0f, true, 10, 12}, {-20.0f, false, 0, 0},
    {101.0f, true, 6, 6}, {450.0f, true, 8, 10}, {300.01f, true, 6, 8}, {200.005f, true, 6, 6},
};

TEST(GraspBarCounts, FollowTheOverhang)
{
    for (const BarCase& c : kBars) {
        std::int16_t smallest = -1;
        std::int16_t largest = -1;
        EXPECT_EQ(BarCountsForLoad(c.x, smallest, largest), c.needed) << c.x;
        EXPECT_EQ(smallest, c.smallest) << c.x;
        EXPECT_EQ(largest, c.largest) << c.x;
    }
}

TEST(GraspBarCounts, ACountPastSixteenBitsOrNoNumberIsAnOverflow)
{
    std::int16_t smallest = 0;
    std::int16_t largest = 0;
    for (const float x : {4.0e6f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        try {
            BarCountsForLoad(x, smallest, largest);
            ADD_FAILURE() << "no overflow for " << x;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kOverflow) << x;
        }
    }
}

// ---- the check of one combination --------------------------------------------

// RC plate 1500 × 300 with eight D16 (φ 16, 1.986 cm2, perimeter 5 cm) at
// 70 mm to their centre, steel plate 600 × 19 over a lower plate of 300.
// SI: Td' 300 kN, Tt 90 kN. Gravitational: 30 tf and 9 tf.
class GraspCheck : public ::testing::Test {
protected:
    GraspCheck()
    {
        rebar.resize(12);
        rebar[2] = RebarRow{true, "D16", 1.56, 16, 1.986, 5};
        han2.Grasp_dType = 0;
        han2.Grasp_c = 70.0;
        han.IsSiji = -1;
        han.Type_SendanOuryoku = 0;
        si();
    }

    void si()
    {
        unitType = 1;
        han.HoseiAnchor = 300.0f;
        han.G_TL = 90.0f;
        han.Siji = 200.0f;
        han.G_Jiban = 600.0f;
        han.Kyoyou[2] = 8.0f;   // σca
        han.Kyoyou[3] = 0.39f;  // τa
        han.Kyoyou[5] = 1.6f;   // τ0a
        han.Kyoyou[6] = 180.0f; // σsa
        han.G_Ouryokudo[1] = 140.0f;
        han.G_Ouryokudo[2] = 80.0f;
    }

    void gravitational()
    {
        unitType = 0;
        han.HoseiAnchor = 30.0f;
        han.G_TL = 9.0f;
        han.Siji = 20.0f;
        han.G_Jiban = 60.0f;
        han.Kyoyou[2] = 80.0f;
        han.Kyoyou[3] = 3.9f;
        han.Kyoyou[5] = 16.0f;
        han.Kyoyou[6] = 1800.0f;
        han.G_Ouryokudo[1] = 1400.0f;
        han.G_Ouryokudo[2] = 800.0f;
    }

    bool check(float rcSide = 1500, float rcThickness = 300, float plateSide = 600, float plateThickness = 19,
               float lower = 300, std::int16_t bars = 8)
    {
        GraspCase c{han, han2, unitType, rebar, autoG, result, ng};
        return CalcGrasp(c, rcSide, rcThickness, plateSide, plateThickness, lower, bars);
    }

    std::vector<int> failed() const
    {
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(ng.size()); ++i) {
            if (ng[static_cast<std::size_t>(i)])
                out.push_back(i);
        }
        return out;
    }

    typHanInf han;
    typHan2Inf han2;
    std::int16_t unitType = 1;
    std::vector<RebarRow> rebar;
    typHanAutoG autoG;
    GraspCheckResult result;
    GraspVerdicts ng{};
};

// SI by hand: A = 2.25, q = ⌈133.3⌉ = 134; w1 = 200, a1 = 0.45, M1 = 20.25,
// S1 = 90; A2 = 0.36, qt = 250, w2 = 150, a2 = 0.15, M2 = 1.6875 → 1.69,
// S2 = 22.5; σs1 = ⌈6·1.69/(0.019²·0.6·1000) = 46.81⌉ = 46.9, τs1 =
// ⌈22.5/11.4 = 1.9737⌉ = 1.98; d = (300 − 70 − 16)/1000 = 0.214, As,req =
// ⌈20250/(180·7/8·0.214) = 600.80⌉ = 600.9; As = 8·198.6 = 1588.8, p =
// 1588.8/321000 → 0.0049, k = √(0.0735² + 0.147) − 0.0735 = 0.3169 → 0.317,
// j = 0.894, k/2p = 32.35; σs = ⌈20250/(0.894·1588.8·0.214) = 66.62⌉ = 66.7,
// σc = ⌈66.7/32.35 = 2.0618⌉ = 2.07, τ = ⌈90/321 = 0.28037⌉ = 0.281, τ0 =
// ⌈90/(8·50·0.214·0.894) = 1.17606⌉ = 1.177.
TEST_F(GraspCheck, SiValuesFollowTheHandCalculation)
{
    EXPECT_FALSE(check()); // not the automatic sizing
    EXPECT_TRUE(result.Computed);
    EXPECT_FLOAT_EQ(result.RcSide, 1.5f);
    EXPECT_FLOAT_EQ(result.RcThickness, 0.3f);
    EXPECT_FLOAT_EQ(result.EffectiveDepth, 0.214f);
    EXPECT_FLOAT_EQ(result.PlateSide, 0.6f);
    EXPECT_FLOAT_EQ(result.LowerPlateHalf, 0.15f);
    EXPECT_FLOAT_EQ(result.LowerPlateSide, 0.3f);
    EXPECT_FLOAT_EQ(result.PlateThickness, 0.019f);
    EXPECT_FLOAT_EQ(result.RcOverhang, 0.45f);
    EXPECT_FLOAT_EQ(result.PlateOverhang, 0.15f);
    EXPECT_FLOAT_EQ(result.RcArea, 2.25f);
    EXPECT_FLOAT_EQ(result.RcPressure, 134.0f);
    EXPECT_FLOAT_EQ(result.RcLineLoad, 200.0f);
    EXPECT_FLOAT_EQ(result.RcMoment, 20.25f);
    EXPECT_FLOAT_EQ(result.RcShear, 90.0f);
    EXPECT_FLOAT_EQ(result.RequiredRebarArea, 600.9f);
    EXPECT_EQ(result.BarCount, 8);
    EXPECT_FLOAT_EQ(result.RebarArea, 1588.8f);
    EXPECT_FLOAT_EQ(result.RebarRatio, 0.0049f);
    EXPECT_FLOAT_EQ(result.NeutralAxisRatio, 0.317f);
    EXPECT_FLOAT_EQ(result.LeverArmRatio, 0.894f);
    EXPECT_FLOAT_EQ(result.StressRatio, 32.35f);
    EXPECT_FLOAT_EQ(result.RebarStress, 66.7f);
    EXPECT_FLOAT_EQ(result.ConcreteStress, 2.07f);
    EXPECT_FLOAT_EQ(result.ShearStress, 0.281f);
    EXPECT_FLOAT_EQ(result.BondStress, 1.177f);
    EXPECT_FLOAT_EQ(result.PlateArea, 0.36f);
    EXPECT_FLOAT_EQ(result.PlatePressure, 250.0f);
    EXPECT_FLOAT_EQ(result.PlateLineLoad, 150.0f);
    EXPECT_FLOAT_EQ(result.PlateMoment, 1.69f);
    EXPECT_FLOAT_EQ(result.PlateShear, 22.5f);
    EXPECT_FLOAT_EQ(result.PlateBendingStress, 46.9f);
    EXPECT_FLOAT_EQ(result.PlateShearStress, 1.98f);
    EXPECT_EQ(failed(), std::vector<int>{});
    EXPECT_FLOAT_EQ(han.G_Tekkin[1], 1588.8f);
    EXPECT_EQ(han.G_Space[1], 0.0f);
    EXPECT_EQ(autoG, typHanAutoG{}); // AnchorPow 0: the automatic record is not written
}

// Gravitational units by hand: q = ⌈13.33⌉ = 13.4 (one decimal), M1 =
// 2.025, S1 = 9; qt = 25, M2 = 0.16875 → 0.169, S2 = 2.25; σs1 =
// ⌈1.014/(0.019²·6) = 468.14⌉ = 468.2, τs1 = ⌈2.25/0.114 = 19.74⌉ = 19.8;
// As,req = 2025/(1800·7/8·0.214) = 6.00801, which the ceiling takes at four
// decimals first (6.0080) and so leaves at 6.008; As = 8·1.986 = 15.888,
// p = 0.0049; σs = ⌈2025/(0.894·15.888·0.214) = 666.1998⌉ = 666.2, σc =
// ⌈666.2/32.35 = 20.59⌉ = 20.6, τ = ⌈9/3.21 = 2.8037⌉ = 2.81, τ0 =
// ⌈90/(8·5·0.214·0.894) = 11.7606⌉ = 11.77.
TEST_F(GraspCheck, GravitationalValuesFollowTheHandCalculation)
{
    gravitational();
    check();
    EXPECT_TRUE(result.Computed);
    EXPECT_FLOAT_EQ(result.RcPressure, 13.4f);
    EXPECT_FLOAT_EQ(result.RcLineLoad, 20.0f);
    EXPECT_FLOAT_EQ(result.RcMoment, 2.025f);
    EXPECT_FLOAT_EQ(result.RcShear, 9.0f);
    EXPECT_FLOAT_EQ(result.PlatePressure, 25.0f);
    EXPECT_FLOAT_EQ(result.PlateMoment, 0.169f);
    EXPECT_FLOAT_EQ(result.PlateShear, 2.25f);
    EXPECT_FLOAT_EQ(result.PlateBendingStress, 468.2f);
    EXPECT_FLOAT_EQ(result.PlateShearStress, 19.8f);
    EXPECT_FLOAT_EQ(result.RequiredRebarArea, 6.008f);
    EXPECT_FLOAT_EQ(result.RebarArea, 15.888f);
    EXPECT_FLOAT_EQ(result.RebarRatio, 0.0049f);
    EXPECT_FLOAT_EQ(result.RebarStress, 666.2f);
    EXPECT_FLOAT_EQ(result.ConcreteStress, 20.6f);
    EXPECT_FLOAT_EQ(result.ShearStress, 2.81f);
    EXPECT_FLOAT_EQ(result.BondStress, 11.77f);
    EXPECT_EQ(failed(), std::vector<int>{});
    EXPECT_FLOAT_EQ(han.G_Tekkin[1], 15.888f);
}

// Each verdict against its allowable: a value equal to it passes, a value
// just above it fails that verdict alone (SI values of the hand calculation).
struct AllowableCase {
    const char* name;
    int verdict;
    std::function<void(typHanInf&, float)> set;
    float computed; // the value the check works out
    float step;
};

void PrintTo(const AllowableCase& c, std::ostream* os)
{
    *os << c.name;
}

class GraspVerdict : public GraspCheck, public ::testing::WithParamInterface<AllowableCase> {};

TEST_P(GraspVerdict, AValueEqualToItsAllowablePassesAndOneAboveFails)
{
    const AllowableCase& c = GetParam();
    c.set(han, c.computed);
    check();
    EXPECT_EQ(failed(), std::vector<int>{});
    c.set(han, c.computed - c.step);
    check();
    EXPECT_EQ(failed(), std::vector<int>{c.verdict});
}

INSTANTIATE_TEST_SUITE_P(
    EachCheck, GraspVerdict,
    ::testing::Values(AllowableCase{"q against qa", 0, [](typHanInf& h, float v) { h.Siji = v; }, 134.0f, 1.0f},
                      AllowableCase{"sigma s", 1, [](typHanInf& h, float v) { h.Kyoyou[6] = v; }, 66.7f, 0.1f},
                      AllowableCase{"sigma c", 2, [](typHanInf& h, float v) { h.Kyoyou[2] = v; }, 2.07f, 0.01f},
                      AllowableCase{"tau", 3, [](typHanInf& h, float v) { h.Kyoyou[3] = v; }, 0.281f, 0.001f},
                      AllowableCase{"tau 0", 4, [](typHanInf& h, float v) { h.Kyoyou[5] = v; }, 1.177f, 0.001f},
                      AllowableCase{"qt against qu", 5, [](typHanInf& h, float v) { h.G_Jiban = v; }, 250.0f, 1.0f},
                      AllowableCase{"sigma s1", 6, [](typHanInf& h, float v) { h.G_Ouryokudo[1] = v; }, 46.9f, 0.1f},
                      AllowableCase{"tau s1", 7, [](typHanInf& h, float v) { h.G_Ouryokudo[2] = v; }, 1.98f, 0.01f}),
    [](const ::testing::TestParamInfo<AllowableCase>& info) { return test_support::CaseName(info.param.name); });

TEST_F(GraspCheck, TheGroundIsLeftAloneWhenItsBearingCapacityIsNotChecked)
{
    han.Siji = 1.0f;
    check();
    EXPECT_EQ(failed(), std::vector<int>{0});
    han.IsSiji = 0;
    check();
    EXPECT_EQ(failed(), std::vector<int>{});
}

TEST_F(GraspCheck, TheDepthRuleSubtractsTheBarDiameterOrNot)
{
    check();
    EXPECT_FLOAT_EQ(result.EffectiveDepth, 0.214f); // 300 − 70 − 16
    han2.Grasp_dType = 1;
    check();
    EXPECT_FLOAT_EQ(result.EffectiveDepth, 0.23f); // 300 − 70
}

TEST_F(GraspCheck, WithoutBarsEveryStressOfThePlateFailsEvenWhenTheSteelPlatePasses)
{
    check(1500, 300, 600, 19, 300, 0);
    EXPECT_TRUE(result.Computed);
    EXPECT_EQ(result.RebarArea, 0.0f);
    EXPECT_EQ(result.RebarStress, 0.0f);
    EXPECT_EQ(result.ConcreteStress, 0.0f);
    EXPECT_EQ(result.ShearStress, 0.0f);
    EXPECT_EQ(result.BondStress, 0.0f);
    EXPECT_FLOAT_EQ(result.PlateBendingStress, 46.9f); // within 140
    EXPECT_EQ(failed(), (std::vector<int>{1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(han.G_Tekkin[1], 0.0f);
}

TEST_F(GraspCheck, InTheAutomaticSizingItWritesTheCombinationAndTellsWhetherItPassed)
{
    autoG.AnchorPow = 300.0f;
    autoG.Stirrup = "earlier";
    autoG.StirrupSpc = 150;
    EXPECT_TRUE(check());
    EXPECT_EQ(autoG.HanOK, -1);
    EXPECT_EQ(autoG.HanIndex, 1);
    EXPECT_FLOAT_EQ(autoG.HanHaba, 1.5f);
    EXPECT_FLOAT_EQ(autoG.HanTakasa, 0.3f);
    EXPECT_EQ(autoG.Bars, "D16");
    EXPECT_EQ(autoG.BarCnt, 8);
    EXPECT_EQ(autoG.Stirrup, "");
    EXPECT_EQ(autoG.StirrupSpc, 0);

    // A combination that fails was checked all the same: HanOK is set, and
    // only the result tells the sizing it failed.
    han.Kyoyou[5] = 1.0f;
    autoG.HanOK = 0;
    EXPECT_FALSE(check());
    EXPECT_EQ(autoG.HanOK, -1);
    EXPECT_EQ(autoG.BarCnt, 8);
}

// Sizes that leave a divisor at 0 (or a depth below the bars) and a case
// without its D16 bar or allowable rebar stress are not worked out: false,
// every verdict NG, nothing written into the case or the automatic record.
struct UncomputableCase {
    const char* name;
    float rcSide, rcThickness, plateSide, plateThickness;
    std::function<void(typHanInf&, std::vector<RebarRow>&)> spoil;
};

void PrintTo(const UncomputableCase& c, std::ostream* os)
{
    *os << c.name;
}

class GraspUncomputable : public GraspCheck, public ::testing::WithParamInterface<UncomputableCase> {};

TEST_P(GraspUncomputable, IsNotComputedNeverAPass)
{
    const UncomputableCase& c = GetParam();
    c.spoil(han, rebar);
    autoG.AnchorPow = 300.0f;
    han.G_Tekkin[1] = 12.5f;
    han.G_Space[1] = 7.0f;
    EXPECT_FALSE(check(c.rcSide, c.rcThickness, c.plateSide, c.plateThickness, 300, 8));
    EXPECT_FALSE(result.Computed);
    EXPECT_EQ(failed(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(result.RcPressure, 0.0f);
    EXPECT_EQ(result.RebarStress, 0.0f);
    EXPECT_FALSE(std::isnan(result.EffectiveDepth));
    EXPECT_EQ(han.G_Tekkin[1], 12.5f);
    EXPECT_EQ(han.G_Space[1], 7.0f);
    typHanAutoG untouched;
    untouched.AnchorPow = 300.0f;
    EXPECT_EQ(autoG, untouched);
}

const auto kAsIs = [](typHanInf&, std::vector<RebarRow>&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, GraspUncomputable,
    ::testing::Values(UncomputableCase{"no RC side", 0, 300, 600, 19, kAsIs},
                      UncomputableCase{"no RC thickness", 1500, 0, 600, 19, kAsIs},
                      UncomputableCase{"depth below the bars", 1500, 80, 600, 19, kAsIs},
                      UncomputableCase{"depth zero", 1500, 86, 600, 19, kAsIs},
                      UncomputableCase{"no plate side", 1500, 300, 0, 19, kAsIs},
                      UncomputableCase{"no plate thickness", 1500, 300, 600, 0, kAsIs},
                      UncomputableCase{"RC area rounds to nothing", 50, 300, 600, 19, kAsIs},
                      UncomputableCase{"no allowable rebar stress", 1500, 300, 600, 19,
                                       [](typHanInf& h, std::vector<RebarRow>&) { h.Kyoyou[6] = 0; }},
                      UncomputableCase{"no D16 bar", 1500, 300, 600, 19,
                                       [](typHanInf&, std::vector<RebarRow>& r) { r[2] = RebarRow{}; }},
                      UncomputableCase{"rebar table not read", 1500, 300, 600, 19,
                                       [](typHanInf&, std::vector<RebarRow>& r) { r.clear(); }}),
    [](const ::testing::TestParamInfo<UncomputableCase>& info) { return test_support::CaseName(info.param.name); });

} // namespace
} // namespace tarvek::reaction::basCalcGRASP

// The body families of the reaction-body estimate: frame geometry, site-cast
// quantities, shotcrete days, block and plate sizes, GRASP quantities, the
// output classes and days of the precast installations, KOALA and the anchor
// panel. Every expected value is a published worked value or is worked by
// hand in the comment beside it.

#include "estimate/engine/reactionbody/AnchorPanel.h"
#include "estimate/engine/reactionbody/Blocks.h"
#include "estimate/engine/reactionbody/FitFrame.h"
#include "estimate/engine/reactionbody/Grasp.h"
#include "estimate/engine/reactionbody/Koala.h"
#include "estimate/engine/reactionbody/PrecastInstall.h"
#include "estimate/engine/reactionbody/Shotcrete.h"
#include "estimate/engine/reactionbody/SiteCast.h"

#include "estimate/engine/BugaData.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/PriceInfo.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/reactionbody/clsRodoFrame.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::estimate {
namespace reactionbody_kinds_test {

using namespace bodies;

// The frame of the worked example: three spans of 2.0 m down and 2.0 m across,
// overhangs of 0.5 m, beams 0.3 x 0.3 m.
FrameShape WorkedFrame()
{
    FrameShape s;
    s.n = 3.0f;
    s.l1 = 2.0f;
    s.l2 = 2.0f;
    s.t1 = 0.5f;
    s.b1 = 0.5f;
    s.w = 0.3f;
    s.h = 0.3f;
    s.cw = 0.15f;
    s.ch = 0.15f;
    s.cs = 1.0f;
    return s;
}

// ---- frame geometry ----------------------------------------------------------------

TEST(FrameGeometry, Per10mOfConstructionLength)
{
    const FrameShape s = WorkedFrame();
    BeamGeometry g{};
    const float L = BeamLength(1, s, g);
    // G = (3 x 2 + 1, 10 / 2, 10 - 0.3 x 5, 3 + 1); L = 5 x 7 + 8.5 x 4.
    EXPECT_FLOAT_EQ(g[0], 7.0f);
    EXPECT_FLOAT_EQ(g[1], 5.0f);
    EXPECT_FLOAT_EQ(g[2], 8.5f);
    EXPECT_FLOAT_EQ(g[3], 4.0f);
    EXPECT_FLOAT_EQ(L, 69.0f);
    EXPECT_FLOAT_EQ(RoundOff(L, 0.01f), 69.0f);
    // F = (69 - 4 x 5 x 0.3) x 2 x 0.3 + 69 x 0.3 = 37.8 + 20.7.
    const float F = BeamFormArea(L, g[3], g[1], s.w, s.h, MulSglVar(L, s.w));
    EXPECT_NEAR(F, 58.5f, 1e-4f);
    EXPECT_NEAR(FormPerLength(F, L), 58.5 / 69.0, 1e-6);
    EXPECT_EQ(SectionSpec(s.h, s.w), "300×300");
}

TEST(FrameGeometry, PerCell)
{
    const FrameShape s = WorkedFrame();
    BeamGeometry g{};
    const float L = BeamLength(0, s, g);
    // One beam down (2.0) and one net beam across (2.0 - 0.3).
    EXPECT_NEAR(L, 3.7f, 1e-6f);
    EXPECT_FLOAT_EQ(g[1], 1.0f);
    EXPECT_FLOAT_EQ(g[3], 1.0f);
    // (3.7 - 1 x 1 x 0.3) x 0.6 + 3.7 x 0.3 = 2.04 + 1.11.
    EXPECT_NEAR(BeamFormArea(L, g[3], g[1], s.w, s.h, MulSglVar(L, s.w)), 3.15f, 1e-5f);
}

TEST(FrameGeometry, SmallBeamsPer10m)
{
    const FrameShape s = WorkedFrame();
    BeamGeometry g{};
    BeamLength10m(s, g);
    BeamGeometry S{};
    const float Ls = KobariLength(g, s, S);
    // S = (7 - 0.3 x 4, Int(2 / 1) x 5, 8.5 - 0.15 x 10, 0 + 0 + 2 x 3).
    EXPECT_NEAR(S[0], 5.8f, 1e-5f);
    EXPECT_FLOAT_EQ(S[1], 10.0f);
    EXPECT_FLOAT_EQ(S[2], 7.0f);
    EXPECT_FLOAT_EQ(S[3], 6.0f);
    EXPECT_NEAR(Ls, 100.0f, 1e-4f);
    // (100 - 6 x 10 x 0.15) x 2 x 0.15 + 100 x 0.15 = 27.3 + 15.
    EXPECT_NEAR(BeamFormArea(Ls, S[3], S[1], s.cw, s.ch, MulSglVar(Ls, s.cw)), 42.3f, 1e-4f);
    EXPECT_EQ(SectionSpec(s.ch, s.cw, true), "150×150");
}

TEST(FrameGeometry, SmallBeamLinesAcrossCountWholeSpacings)
{
    FrameShape s = WorkedFrame();
    s.cs = 0.6f;
    BeamGeometry g{};
    BeamLength10m(s, g);
    BeamGeometry S{};
    KobariLength(g, s, S);
    // Int(0.5 / 0.6) + Int(0.5 / 0.6) + Int(2.0 / 0.6) x 3 = 0 + 0 + 9.
    EXPECT_FLOAT_EQ(S[3], 9.0f);
}

struct MissingGeometryCase {
    std::string name;
    float FrameShape::*field;
    float value;
};

const MissingGeometryCase kMissingGeometry[] = {
    {"cross span 0", &FrameShape::l2, 0.0f},
    {"spans not set", &FrameShape::n, -1.0f},
    {"top overhang missing", &FrameShape::t1, kNoSingle},
    {"width missing", &FrameShape::w, kNoSingle},
};

class FrameGeometryMissing : public testing::TestWithParam<MissingGeometryCase> {};

TEST_P(FrameGeometryMissing, GivesNoLengthAndLeavesTheGeometry)
{
    FrameShape s = WorkedFrame();
    s.*GetParam().field = GetParam().value;
    BeamGeometry g{};
    EXPECT_EQ(BeamLength10m(s, g), kNoSingle);
    EXPECT_EQ(g, (BeamGeometry{0.0f, 0.0f, 0.0f, 0.0f}));
    // The small beams of an unmeasured frame have length 0, not no value.
    BeamGeometry S{};
    if (!isNoSingle(s.w) && !isNoSingle(s.t1)) {
        EXPECT_FLOAT_EQ(KobariLength(g, s, S), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameGeometryMissing, testing::ValuesIn(kMissingGeometry),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(FrameGeometry, SmallBeamsWiderThanTheNetLengthHaveNoLength)
{
    FrameShape s = WorkedFrame();
    s.cw = 1.0f; // 10 lines of 1.0 m in 8.5 m
    BeamGeometry g{};
    BeamLength10m(s, g);
    BeamGeometry S{};
    EXPECT_EQ(KobariLength(g, s, S), kNoSingle);
    s.cw = 0.15f;
    s.cs = 0.0f;
    EXPECT_EQ(KobariLength(g, s, S), kNoSingle);
}

TEST(FrameGeometry, NoSmallBeamsOnlyWhenSpacingWidthAndHeightAreAllZero)
{
    FrameShape s = WorkedFrame();
    s.cs = s.cw = s.ch = 0.0f;
    EXPECT_TRUE(WithoutKobari(s));
    EXPECT_EQ(SectionSpec(s.ch, s.cw, true), "");
    s.cs = 1.0f;
    EXPECT_FALSE(WithoutKobari(s));
}

TEST(FrameGeometry, FormAreaOfNoLengthIsZeroPerMetre)
{
    EXPECT_FLOAT_EQ(FormPerLength(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(FormPerLength(kNoSingle, 3.0f), kNoSingle);
    EXPECT_EQ(FormPerLength(1.0f, -1.0f), kNoSingle);
    EXPECT_EQ(BeamFormArea(1.0f, 4.0f, 5.0f, 0.3f, 0.3f, 0.3f), kNoSingle); // negative area
}

// ---- site-cast unit price ----------------------------------------------------------

typBUGA_GENBA Group(float concrete, float rebar, float formwork, float ratio)
{
    typBUGA_GENBA g;
    g.Hosei.intMax = 2;
    g.Hosei.sglVal = {concrete, rebar, formwork};
    g.TekkinRitu.sglVal = {ratio};
    return g;
}

TEST(SiteCastQuantities, ConcreteFormworkAndRebarPerMetre)
{
    // 0.3 x 0.3 beams: 0.09 m^3 concrete and 0.09 x 0.1 t rebar per metre.
    const GenbaQuantities q = GenbaClassQuantities(MulSgl3(1.0f, 0.3f, 0.3f), 0.8478f, Group(1.0f, 1.0f, 1.0f, 0.1f));
    EXPECT_FLOAT_EQ(q.concrete, 0.09f);
    EXPECT_FLOAT_EQ(RoundOff(q.rebar, 0.001f), 0.009f);
    EXPECT_FLOAT_EQ(RoundOff(q.formwork, 0.001f), 0.848f);
}

TEST(SiteCastQuantities, AFactorMissingFromTheRateFileHasNoQuantity)
{
    typBUGA_GENBA g = Group(1.0f, 1.0f, 1.0f, 0.1f);
    g.Hosei.sglVal.resize(2); // no formwork factor
    const GenbaQuantities q = GenbaClassQuantities(0.09f, 0.8f, g);
    EXPECT_EQ(q.formwork, kNoSingle);
    EXPECT_FLOAT_EQ(q.concrete, 0.09f);
}

TEST(SiteCastQuantities, DailyOutputAsDaysPerUnit)
{
    EXPECT_FLOAT_EQ(Reciprocal3(20.0f), 0.05f);
    EXPECT_FLOAT_EQ(Reciprocal3(3.0f), 0.333f);
    EXPECT_EQ(Reciprocal3(0.0f), kNoSingle);
    EXPECT_EQ(Reciprocal3(kNoSingle), kNoSingle);
}

// ---- shotcrete frame -----------------------------------------------------------------

TEST(Shotcrete, DaysPerMetreByExactBeamHeight)
{
    typBUGA_FUKI rate;
    rate.Sekouryou = {30.0f, 35.0f, 40.0f, 45.0f, 50.0f, 55.0f};
    EXPECT_FLOAT_EQ(FukitsukeDayPer(0.3f, rate), 0.025f); // 1 / 40
    EXPECT_FLOAT_EQ(FukitsukeDayPer(0.6f, rate), 0.018f); // class 5, 1 / 55
    EXPECT_FLOAT_EQ(FukitsukeDayPer(0.15f, rate), 0.033f);
    EXPECT_FLOAT_EQ(FukitsukeDayPer(0.25f, rate), 0.0f); // no class: no days
    EXPECT_FLOAT_EQ(FukitsukeDayPer(kNoSingle, rate), 0.0f);
    rate.Sekouryou[2] = 0.0f;
    EXPECT_EQ(FukitsukeDayPer(0.3f, rate), kNoSingle);
}

TEST(Shotcrete, HeightClassesAreExactMillimetres)
{
    const float heights[] = {0.15f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(FukitsukeSizeClass(heights[c] * 1000.0f), c) << heights[c];
    EXPECT_EQ(FukitsukeSizeClass(150.5f), -1);
}

TEST(Shotcrete, SmallBeamPriceClassFollowsTheSectionArea)
{
    EXPECT_EQ(KobariSizeClass(0.15f, 0.15f), 1);
    EXPECT_EQ(KobariSizeClass(0.2f, 0.15f), 2);
    EXPECT_EQ(KobariSizeClass(kNoSingle, 0.15f), 0);
    EXPECT_EQ(KobariSizeClass(0.0f, 0.15f), 0);
}

// ---- blocks and continuous plates ------------------------------------------------------

TEST(Blocks, CrossBlockFormArea)
{
    EXPECT_NEAR(GetJujiWakuArea(2.7f, 0.3f, 0.3f), 2.25f, 1e-6f);
    EXPECT_EQ(GetJujiWakuArea(kNoSingle, 0.3f, 0.3f), kNoSingle);
    EXPECT_FLOAT_EQ(GetJujiWakuArea(1.0f, 2.0f, 1.0f), 0.0f); // -2 + 2
}

TEST(Blocks, CrossBlockUnit)
{
    // X = 4 x 0.75 - 0.3 = 2.7; V = 2.7 x 0.3 x 0.3.
    const BodyUnit u = JujiUnit(0.75f, 0.75f, 0.75f, 0.75f, 0.3f, 0.3f);
    EXPECT_NEAR(u.volume, 0.243f, 1e-6f);
    EXPECT_NEAR(u.form, 2.25f, 1e-6f);
}

TEST(Blocks, CrossBlockWithoutArmsHasNoValue)
{
    // X = 4 x 0.25 - 1.0 = 0, and below: nothing to cast.
    for (const float w : {1.0f, 1.5f}) {
        const BodyUnit u = JujiUnit(0.25f, 0.25f, 0.25f, 0.25f, w, 0.3f);
        EXPECT_EQ(u.volume, kNoSingle) << w;
        EXPECT_EQ(u.form, kNoSingle) << w;
    }
}

TEST(Blocks, FlatBlockUnit)
{
    const BodyUnit u = HeibanUnit(1.0f, 1.0f, 0.2f);
    EXPECT_FLOAT_EQ(u.volume, 0.2f);
    EXPECT_FLOAT_EQ(u.form, 1.8f); // (1 + 1) x 2 x 0.2 + 1
}

TEST(Blocks, ContinuousPlatePer10mAndPerAnchor)
{
    const PlateSizes per10m = RenzokuSizes(1, 3.0f, 2.0f, 2.0f, 0.5f, 0.5f, 6.0f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(per10m.VL, 7.0f);
    EXPECT_FLOAT_EQ(per10m.HL, 11.0f);
    EXPECT_FLOAT_EQ(RoundOff(per10m.area, 0.01f), 70.0f);
    const BodyUnit u = RenzokuUnit(per10m.VL, per10m.HL, 0.2f);
    // F = (7 + 11) x 2 x 0.2 + 77 = 84.2, spread over 77 m^2.
    EXPECT_NEAR(u.form, 1.0935f, 1e-4f);
    EXPECT_FLOAT_EQ(u.volume, 0.2f);
    const PlateSizes perAnchor = RenzokuSizes(0, 3.0f, 2.0f, 2.0f, 0.5f, 0.5f, 6.0f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(perAnchor.area, 4.0f);
    EXPECT_FLOAT_EQ(perAnchor.HL, 11.0f);
}

TEST(Blocks, ContinuousPlateWithoutItsWholeSizes)
{
    const PlateSizes noCols = RenzokuSizes(1, 3.0f, 2.0f, 2.0f, 0.5f, 0.5f, kNoSingle, 0.5f, 0.5f);
    EXPECT_EQ(noCols.HL, kNoSingle);
    EXPECT_EQ(RenzokuUnit(noCols.VL, noCols.HL, 0.2f).form, kNoSingle);
    const PlateSizes noSpans = RenzokuSizes(1, -1.0f, 2.0f, 2.0f, 0.5f, 0.5f, 6.0f, 0.5f, 0.5f);
    EXPECT_EQ(noSpans.area, kNoSingle);
    EXPECT_FLOAT_EQ(RenzokuUnit(0.0f, 11.0f, 0.2f).form, 0.0f);
}

// ---- GRASP ---------------------------------------------------------------------------------

TEST(Grasp, PlateSpecifications)
{
    EXPECT_EQ(BasePlateSpec(0.4f, 0.012f), "BP4012");
    EXPECT_EQ(BasePlateSpec(0.3f, 0.016f), "BP3016");
    EXPECT_EQ(BasePlateSpec(kNoSingle, 0.012f), "");
    EXPECT_EQ(RcPlateSpec(1.2f, 0.25f), "RC-1225");
    EXPECT_EQ(RcPlateSpec(kNoSingle, 0.25f), "");
}

TEST(Grasp, SprayedVolumeAndMeshForm)
{
    // 1.2 x 1.2 x 0.25 x 1.1 per body, 12 bodies.
    const float v = RcVolumePerBody(1.2f, 0.25f, 1.1f);
    EXPECT_FLOAT_EQ(v, 0.396f);
    EXPECT_FLOAT_EQ(ForAllBodies(v, 12.0f), 4.752f);
    // 4 x 1.2 x 0.25 x 1.0 per body.
    const float e = MeshFormPerBody(1.2f, 0.25f, 1.0f);
    EXPECT_FLOAT_EQ(e, 1.2f);
    EXPECT_FLOAT_EQ(ForAllBodies(e, 12.0f), 14.4f);
    EXPECT_EQ(ForAllBodies(v, kNoSingle), kNoSingle);
    EXPECT_EQ(RcVolumePerBody(kNoSingle, 0.25f, 1.1f), kNoSingle);
}

TEST(Grasp, RebarCageDays)
{
    EXPECT_FLOAT_EQ(BasketDays(30.5f, 1.5f), 0.020f); // 30.5 / 1500 = 0.0203
    // An output of 0, or none, has no days: never 0 days for a priced cage.
    EXPECT_EQ(BasketDays(30.5f, 0.0f), kNoSingle);
    EXPECT_EQ(BasketDays(30.5f, kNoSingle), kNoSingle);
    EXPECT_EQ(BasketDays(kNoSingle, 1.5f), kNoSingle);
}

TEST(Grasp, UnitQuantityOfMinusOneIsNoQuantity)
{
    EXPECT_FLOAT_EQ(TaniQuantity(10), 10.0f);
    EXPECT_EQ(TaniQuantity(-1), kNoSingle);
    EXPECT_EQ(TaniQuantity(0), kNoSingle);
}

// ---- precast installations ------------------------------------------------------------------

typBUGA_RATE WorkWithOutputs(std::vector<float> outputs)
{
    typBUGA_RATE w;
    w.intNouritsuMax = static_cast<std::int16_t>(outputs.size() - 1);
    w.Nouritsu = std::move(outputs);
    return w;
}

TEST(PrecastInstall, PucDaysAndLabourOfOnePlate)
{
    // 8 plates a day, coefficient 0: 0.125 days; at 80,000 yen a crew day.
    const float d = InstallDays(8.0f, 0.0f);
    EXPECT_FLOAT_EQ(d, 0.125f);
    EXPECT_EQ(CalcKingaku(d, Yen{80000}), 10000);
    EXPECT_EQ(InstallDays(4.0f, 0.0f), 0.25f);
    EXPECT_EQ(InstallDays(8.0f, -1.0f), kNoSingle);
    EXPECT_EQ(InstallDays(0.0f, 0.0f), kNoSingle);
    EXPECT_EQ(InstallDays(kNoSingle, 0.0f), kNoSingle);
}

TEST(PrecastInstall, PucRoyalty)
{
    // 12 plates x 30,000 yen x 5 %.
    EXPECT_EQ(PucRoyalty(12.0f, 30000, 5.0f, true), 18000);
    EXPECT_EQ(PucRoyaltyRemark(5.0f), "受圧板価格の5%");
    EXPECT_EQ(PucRoyaltyRemark(2.5f), "受圧板価格の2.5%");
    EXPECT_EQ(PucRoyalty(12.0f, 30000, kNoSingle, true), kNoYen);
    EXPECT_EQ(PucRoyaltyRemark(kNoSingle), "");
    EXPECT_EQ(PucRoyalty(12.0f, kNoYen, 5.0f, false), 0); // no price record: no royalty
    // Exact above 2^24 yen: 1,000 plates x 333,333 yen x 5 % = 16,666,650.
    EXPECT_EQ(PucRoyalty(1000.0f, 333333, 5.0f, true), 16666650);
}

struct ClassCase {
    std::string name;
    int got;
    int expected;
};

const ClassCase kClassCases[] = {
    {"PC standard 5", OutputClassPC(6, 5), 2},
    {"PC standard 10", OutputClassPC(6, 10), 0},
    {"PUC standard 3", OutputClassPUC(3), 3},
    {"PUC no standard", OutputClassPUC(-1), 0},
    {"FFU 2 at 1.6", OutputClassFFU(2, 1.6f), 2},
    {"FFU 2 at 1.61", OutputClassFFU(2, 1.61f), 3},
    {"FFU 2 at 2.5", OutputClassFFU(2, 2.5f), 0},
    {"FFU 2 without size", OutputClassFFU(2, kNoSingle), 0},
    {"FFU 4 at 2.0", OutputClassFFU(4, 2.0f), 8},
    {"FFU 3", OutputClassFFU(3, 9.0f), 5},
    {"ACR 2 with 3", OutputClassACR(2, 3), 16},
    {"ACR 1 with 3", OutputClassACR(1, 3), 3},
    {"ACR 3", OutputClassACR(3, 3), 0},
    {"super metal 3 with 14", OutputClassKTB(3, 14).k, 2},
    {"super metal 3 with 15", OutputClassKTB(3, 15).k, 3},
    {"RC cross block 1", OutputClassRCC(1), 0},
    {"RC cross block 2", OutputClassRCC(2), 1},
    {"RC cross block 3", OutputClassRCC(3), 0},
    {"KOALA 1", KoalaOutputClass(1), 1},
    {"KOALA 2", KoalaOutputClass(2), 1},
    {"KOALA 3", KoalaOutputClass(3), 2},
};

class OutputClasses : public testing::TestWithParam<ClassCase> {};

TEST_P(OutputClasses, FollowTheRow)
{
    EXPECT_EQ(GetParam().got, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputClasses, testing::ValuesIn(kClassCases),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(PrecastInstall, SuperMetalFrameStandardFourAndOthers)
{
    EXPECT_TRUE(OutputClassKTB(4, 1).work4);
    EXPECT_EQ(OutputClassKTB(4, 1).k, 0);
    EXPECT_FALSE(OutputClassKTB(3, 1).work4);
    EXPECT_FALSE(OutputClassKTB(5, 1).priced);
}

TEST(PrecastInstall, AClassBeyondTheOutputListHasNoOutput)
{
    const typBUGA_RATE w = WorkWithOutputs({4.0f, 5.0f, 6.0f});
    EXPECT_FLOAT_EQ(NouritsuAt(w, 2), 6.0f);
    EXPECT_EQ(NouritsuAt(w, 16), kNoSingle); // ACR standard 2 with 3
    EXPECT_EQ(NouritsuAt(w, -2), kNoSingle);
    EXPECT_EQ(InstallDays(NouritsuAt(w, 16), 0.0f), kNoSingle);
}

struct WidthCase {
    std::string name;
    float width;
    float kit; // entry: 10 + k, or no value
    float escon;
};

const WidthCase kWidthCases[] = {
    {"0.29 m", 0.29f, 12.0f, 10.0f},         {"0.3 m", 0.3f, 11.0f, 10.0f},         {"0.5 m", 0.5f, 10.0f, 10.0f},
    {"0.8 m", 0.8f, 10.0f, 10.0f},           {"1.0 m", 1.0f, 10.0f, 11.0f},         {"1.5 m", 1.5f, 10.0f, 12.0f},
    {"width 0", 0.0f, kNoSingle, kNoSingle}, {"no width", kNoSingle, 12.0f, 10.0f},
};

class PlateWidths : public testing::TestWithParam<WidthCase> {};

TEST_P(PlateWidths, ChooseTheDailyInstallations)
{
    const typBUGA_RATE w = WorkWithOutputs({10.0f, 11.0f, 12.0f});
    EXPECT_EQ(NouritsuKIT(w, GetParam().width), GetParam().kit);
    EXPECT_EQ(NouritsuESCON(w, GetParam().width), GetParam().escon);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlateWidths, testing::ValuesIn(kWidthCases),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(PrecastInstall, DsSizesAreExact)
{
    const typBUGA_RATE w = WorkWithOutputs({10.0f, 11.0f, 12.0f});
    EXPECT_FLOAT_EQ(NouritsuDSC(w, 1.35f), 10.0f);
    EXPECT_FLOAT_EQ(NouritsuDSC(w, 1.75f), 11.0f);
    EXPECT_FLOAT_EQ(NouritsuDSC(w, 2.25f), 12.0f);
    EXPECT_FLOAT_EQ(NouritsuDSC(w, 1.5f), 0.0f);
    EXPECT_EQ(InstallDays(NouritsuDSC(w, 1.5f), 0.0f), kNoSingle);
}

// The family table: each kind reads its own group, the class its rule gives
// and its fixed correction entry.
struct FamilyCase {
    std::string name;
    std::uint8_t kind;
    std::int16_t stdd1;
    std::int16_t stdd2;
    float vert;
    float plateW;
    float days;
};

typBUGA_DATA FamilyRates()
{
    typBUGA_DATA d;
    // Outputs 2, 4, 5, 8 by class; correction entry 1 is 0 (entry 0 and 2 would double).
    const std::vector<float> out{2.0f, 4.0f, 5.0f, 8.0f};
    for (typBUGA_RATE* w : {&d.PC.Work, &d.PUC.Work, &d.FF.Work, &d.FFU.Work, &d.KTB.Work, &d.ACR.Work, &d.GET.Work,
                            &d.RCC.Work, &d.KIT.Work, &d.DSC.Work, &d.AS.Work, &d.ASRC.Work, &d.ESCON.Work})
        *w = WorkWithOutputs(out);
    d.KTB.Work4 = WorkWithOutputs({10.0f});
    for (auto* c : {&d.PC.SetCorr, &d.PUC.SetCorr, &d.FF.SetCorr, &d.KTB.SetCorr, &d.RCC.SetCorr, &d.KIT.SetCorr,
                    &d.DSC.SetCorr, &d.AS.SetCorr, &d.ASRC.SetCorr, &d.ESCON.SetCorr})
        *c = {1.0f, 0.0f, 1.0f};
    d.ACR.SetCorr = {1.0f, 1.0f, 0.0f, 1.0f};
    d.GET.SetCorr = {1.0f, 0.0f, 1.0f, 1.0f};
    return d;
}

const FamilyCase kFamilyCases[] = {
    {"PC standard 5 class 2", 12, 5, 0, 0.0f, 0.0f, 0.2f},
    {"PUC standard 3", 13, 3, 0, 0.0f, 0.0f, 0.125f},
    {"PUC standard 7 beyond the list", 13, 7, 0, 0.0f, 0.0f, kNoSingle},
    {"Fit frame always class 0", 14, 3, 0, 0.0f, 0.0f, 0.5f},
    {"FFU standard 2 at 1.6 m", 17, 2, 0, 1.6f, 0.0f, 0.2f},
    {"FFU standard 4 at 2.0 m beyond the list", 17, 4, 0, 2.0f, 0.0f, kNoSingle},
    {"super metal standard 3 with 15", 19, 3, 15, 0.0f, 0.0f, 0.125f},
    {"super metal standard 4 own crew list", 19, 4, 0, 0.0f, 0.0f, 0.1f},
    {"super metal standard 5 no days", 19, 5, 0, 0.0f, 0.0f, 0.0f},
    {"ACR standard 1 with 2 uses entry 2 of its four", 21, 1, 2, 0.0f, 0.0f, 0.2f},
    {"ACR standard 2 with 3 beyond the list", 21, 2, 3, 0.0f, 0.0f, kNoSingle},
    {"GET standard 1 with 1", 22, 1, 1, 0.0f, 0.0f, 0.25f},
    {"RC cross block standard 2", 24, 2, 0, 0.0f, 0.0f, 0.25f},
    {"KIT 0.3 m", 25, 1, 0, 0.0f, 0.3f, 0.25f},
    {"KIT width 0", 25, 1, 0, 0.0f, 0.0f, kNoSingle},
    {"ESCON 1.5 m", 31, 1, 0, 0.0f, 1.5f, 0.2f},
    {"ASRC standard 3", 30, 3, 0, 0.0f, 0.0f, 0.5f},
    {"AS 0.29 m", 29, 1, 0, 0.0f, 0.29f, 0.2f},
};

class InstallFamilies : public testing::TestWithParam<FamilyCase> {};

TEST_P(InstallFamilies, DaysOfOneInstallation)
{
    const FamilyCase& c = GetParam();
    const InstallFamily* f = FindInstallFamily(c.kind);
    ASSERT_NE(f, nullptr);
    typCOND_FRAME row;
    row.intNo = c.kind == 12 ? 6 : 0;
    row.intStdd1 = c.stdd1;
    row.intStdd2 = c.stdd2;
    row.usrMainSize.sglVert = c.vert;
    row.sngPlateW = c.plateW;
    const typBUGA_DATA d = FamilyRates();
    const InstallRates r = f->rates(d, row);
    EXPECT_EQ(r.days, c.days);
    ASSERT_NE(r.work, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallFamilies, testing::ValuesIn(kFamilyCases),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(InstallFamilies, DsSizeOutsideTheThreeHasNoDays)
{
    typCOND_FRAME row;
    row.usrMainSize.sglHorz = 1.5f;
    EXPECT_EQ(FindInstallFamily(26)->rates(FamilyRates(), row).days, kNoSingle);
    row.usrMainSize.sglHorz = 2.25f;
    EXPECT_FLOAT_EQ(FindInstallFamily(26)->rates(FamilyRates(), row).days, 0.2f);
}

TEST(InstallFamilies, SuperMetalStandardFourTakesItsCrewButTheMiscPairOfWork)
{
    typBUGA_DATA d = FamilyRates();
    d.KTB.Work.Zappi = {7, 3.0f};
    d.KTB.Work4.Zappi = {1, 9.0f};
    typCOND_FRAME row;
    row.intStdd1 = 4;
    const InstallRates r = FindInstallFamily(19)->rates(d, row);
    EXPECT_EQ(r.crew, &d.KTB.Work4.Hensei);
    EXPECT_EQ(r.work, &d.KTB.Work);
}

TEST(InstallFamilies, ItemNumbersOfTheFamilies)
{
    EXPECT_EQ(FindInstallFamily(12)->royalty, Royalty::OnItems);
    EXPECT_EQ(FindInstallFamily(13)->royalty, Royalty::OnPlatePrice);
    EXPECT_EQ(FindInstallFamily(17)->productItem, 0);
    EXPECT_EQ(FindInstallFamily(17)->miscItem, 3);
    EXPECT_EQ(FindInstallFamily(14)->productItem, 3);
    EXPECT_EQ(FindInstallFamily(31)->miscItem, 4);
    for (const std::uint8_t other : {7, 15, 16, 18, 20, 23, 27, 28})
        EXPECT_EQ(FindInstallFamily(other), nullptr) << int(other);
}

// ---- Fit frame, KOALA, anchor panel ------------------------------------------------------------

TEST(FitFrame, ConcreteOfTheStep)
{
    EXPECT_FLOAT_EQ(FitConcreteVolume(0.35f, 10.0f), 3.5f);
    EXPECT_EQ(FitConcreteVolume(kNoSingle, 10.0f), kNoSingle);
    EXPECT_FLOAT_EQ(Reciprocal3(20.0f), 0.05f);
    // 150,000 yen of labour per 100 m^3.
    EXPECT_EQ(DivRound(Divisor(100.0f), YenAmount(150000)), 1500);
}

TEST(Koala, AssembledCrossDays)
{
    // 0.5 days per plate x haul 1.2 x slope 1.1.
    EXPECT_FLOAT_EQ(RoundOff(KoalaDays(2, 0.5f, 1.2f, 1.1f), 0.001f), 0.66f);
    EXPECT_EQ(KoalaRemark(2, 1.2f, 1.1f), "横持補正:1.2　　勾配補正:1.1");
    EXPECT_FLOAT_EQ(KoalaDays(1, 0.5f, 1.2f, 1.1f), 0.5f);
    EXPECT_EQ(KoalaRemark(1, 1.2f, 1.1f), "");
    EXPECT_EQ(KoalaDays(2, 0.5f, kNoSingle, 1.1f), kNoSingle);
}

TEST(Koala, BaseShapingTexts)
{
    EXPECT_EQ(KoalaKimenSpec(1.0f, 2.4f, 2.4f, 25.0f), "2.4×2.4");
    EXPECT_EQ(KoalaKimenSpec(3.0f, 2.4f, 2.4f, 25.0f), "2.500×10");
    EXPECT_EQ(KoalaSoilText(0), "礫質土、砂及び砂質土、粘性土");
    EXPECT_EQ(KoalaSoilText(1), "軟岩Ⅰ・Ⅱ");
}

TEST(Koala, OnlyKnownTypesAndSoilsArePriced)
{
    EXPECT_TRUE(KoalaTypeKnown(1) && KoalaTypeKnown(3));
    EXPECT_FALSE(KoalaTypeKnown(4));
    EXPECT_FALSE(KoalaTypeKnown(0));
    EXPECT_TRUE(KoalaSoilKnown(0) && KoalaSoilKnown(1));
    EXPECT_FALSE(KoalaSoilKnown(2));
    EXPECT_FALSE(KoalaSoilKnown(-1));
}

TEST(AnchorPanel, SheetAreaAndMachineDays)
{
    EXPECT_FLOAT_EQ(SheetArea(2.5f, 10.0f), 25.0f);
    EXPECT_EQ(SheetArea(2.5f, kNoSingle), kNoSingle);
    EXPECT_FLOAT_EQ(PanelMachineDays(0.1234f), 0.123f);
}

} // namespace reactionbody_kinds_test
} // namespace tarvek::estimate

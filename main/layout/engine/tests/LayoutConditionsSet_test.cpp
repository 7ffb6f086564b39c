#include "main/layout/engine/LayoutConditionsSet.h"

#include "main/data/CDataThicknessList.h"
#include "main/data/DesignCase.h"

#include "anchorcalc/engine/AncRecords.h"
#include "common/notentered.h"
#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/HanRecords.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::layout {
namespace {

using casedata::DesignCase;

// A case with two frames (one per site-made family it needs here) and two
// tendons with thickness rows.
DesignCase CaseWithFramesAndTendons()
{
    DesignCase c = casedata::NewDesignCase(nullptr);
    c.DesignGenbaFrameList = std::make_shared<reaction::CDataGenbaFrameList>();
    for (int i = 0; i < 2; ++i)
        c.DesignGenbaFrameList->AddNew()->DanmenCommon()->MinKaburi = 40.0f + static_cast<float>(i);
    c.AnchorDesign.intTendonNum = 2;
    c.AnchorDesign.usrTENDON[0].intCode = 1;
    c.AnchorDesign.usrTENDON[0].intMeCode = 17; // RSI
    c.AnchorDesign.usrTENDON[1].intCode = 1;
    c.AnchorDesign.usrTENDON[1].intMeCode = 16; // SSL-P300
    c.AnchorDesign.usrTENDON[1].intStaNo = 0;
    c.DesignThicknessList = std::make_shared<casedata::CDataThicknessList>();
    c.DesignThicknessList->AddNew()->Thickness = 25;
    c.DesignThicknessList->AddNew();
    return c;
}

TEST(LayoutConditionsSetTest, WorkingCopyIsDeepSoCancelKeepsTheCase)
{
    DesignCase c = CaseWithFramesAndTendons();
    c.AnchorDesign.sngGRest[1] = 150.0f;
    const LayoutConditionSet before = c.Layout;

    AutoCalWorkingCopy copy = LoadWorkingCopy(c);
    EXPECT_EQ(copy.Pr, 150.0f);
    copy.Set.LayoutRanges.SpacingRange = {2.0, 3.0, 0.5};
    copy.Set.AutoCondAN.BoxOutDiameter = 120.0f;
    copy.SiteFrames->item(1)->DanmenCommon()->MinKaburi = 99.0f;
    copy.Pr = 10.0f;
    // Dropping the copy (キャンセル) leaves every value of the case.
    EXPECT_EQ(c.Layout, before);
    EXPECT_EQ(c.DesignGenbaFrameList->item(1)->DanmenCommon()->MinKaburi, 40.0f);
    EXPECT_EQ(c.AnchorDesign.sngGRest[1], 150.0f);
}

TEST(LayoutConditionsSetTest, StoreTakesEveryEditedValueAndMarksTheSet)
{
    DesignCase c = CaseWithFramesAndTendons();
    anchor::typANCINF saved = c.AnchorDesign;
    saved.usrTENDON[2].intMeCode = 5; // the main window's selection goes back into the case
    c.AnchorDesign.IsFixTd = -1;
    c.AnchorDesign.sngFixTd = 300.0f;

    AutoCalWorkingCopy copy = LoadWorkingCopy(c);
    copy.Set.LayoutRanges.InclinationRange = {30.0, 45.0, 5.0};
    copy.Set.LayoutConditions.DrillDiameterMode = 1;
    copy.Set.LayoutConditions.DrillDiameter = 135;
    copy.Set.LayoutConditions.InsertionMarginDirection = 1;
    copy.Set.SlopeProtectionCost.Name = "植生工";
    copy.Set.AutoCondAG.Tilt45 = -1;
    copy.SiteFrames->item(2)->DanmenCommon()->MinKaburi = 55.0f;
    copy.Pr = 180.5f;
    copy.IsTdLimit = -1;
    copy.TdLimit = 400.0f;

    AutoCalControlValues controls;
    controls.FilmChecked = true;
    controls.FilmPath = "/tmp/film.avi";
    controls.OtherThicknessChecked = true;
    controls.AttachAngleChecked = true;
    controls.AttachAngleText = "15.5";
    controls.ThicknessCells = {"", "30"};
    controls.RsiTypeIndex = 0;
    controls.RsiRepeatPour = 3.0;
    controls.SslSoilIndex = 1;

    float shownPr = 0.0f;
    std::pair<int, int> rsi{-9, -9};
    AutoCalStoreHooks hooks{&saved, [&](float pr) { shownPr = pr; },
                            [&](std::int16_t type, std::int16_t count) {
                                rsi = {type, count};
                            }};
    const ThicknessGrid grid = LoadThicknessGrid(c, [](auto, auto, auto) {
        return std::optional<std::pair<std::string, std::string>>{{"m", "s"}};
    });
    StoreWorkingCopy(copy, controls, grid.Kinds, c, hooks);

    const typLayoutConditions& lc = c.Layout.LayoutConditions;
    EXPECT_EQ(lc.LayoutConditionsSet, -1);
    EXPECT_EQ(c.Layout.LayoutRanges.InclinationRange, (std::array<double, 3>{30.0, 45.0, 5.0}));
    EXPECT_EQ(lc.SearchDrillDiameterMode, 1);
    EXPECT_EQ(lc.SearchDrillDiameter, 135);
    EXPECT_EQ(lc.InsertionMarginDirection, 1);
    EXPECT_EQ(c.Layout.SlopeProtectionCost.Name, "植生工");
    EXPECT_EQ(c.Layout.AutoCondAG.Tilt45, -1);
    EXPECT_EQ(c.DesignGenbaFrameList->item(2)->DanmenCommon()->MinKaburi, 55.0f);
    // the case keeps its own frame objects
    EXPECT_NE(c.DesignGenbaFrameList.get(), copy.SiteFrames.get());
    EXPECT_EQ(lc.FilmEnabled, -1);
    EXPECT_EQ(lc.FilmPath, "/tmp/film.avi");
    EXPECT_EQ(lc.OtherThicknessOn, -1);
    EXPECT_EQ(lc.LimitAttachAngle, -1);
    EXPECT_EQ(lc.AttachAngleLimit, 15.5);
    EXPECT_EQ(c.AnchorDesign.sngGRest[1], 180.5f);
    EXPECT_EQ(saved.sngGRest[1], 180.5f);
    EXPECT_EQ(shownPr, 180.5f);
    EXPECT_EQ(c.AnchorDesign.IsTdLimit, -1);
    EXPECT_EQ(saved.sngTdLimit, 400.0f);
    EXPECT_EQ(c.AnchorDesign.IsFixTd, 0);
    EXPECT_EQ(c.AnchorDesign.sngFixTd, 0.0f);
    EXPECT_EQ(c.AnchorDesign.usrTENDON[2].intMeCode, 5);
    // RSI: type A, 3 pours, also handed to the estimate
    EXPECT_EQ(lc.RsiInjectionType, 0);
    EXPECT_EQ(lc.RsiRepeatPourNum, 3);
    EXPECT_EQ(rsi, (std::pair<int, int>{0, 3}));
    // SSL-P300 on sand: ground code 3; the other two kinds are not listed
    EXPECT_EQ(lc.SpecialAnchorSoilCodes, (std::array<std::int16_t, 3>{0, 3, 0}));
    // an empty thickness cell is not entered
    EXPECT_EQ(c.DesignThicknessList->Item(1)->Thickness, kNotEnteredInteger);
    EXPECT_EQ(c.DesignThicknessList->Item(2)->Thickness, 30);
    EXPECT_EQ(c.HanDesign.bolShiatuCalcONOFF, 0);
}

struct MarginCase {
    const char* name;
    double mode;
    double typed;
    double expected;
};

class InsertionMarginStore : public testing::TestWithParam<MarginCase> {};

TEST_P(InsertionMarginStore, MarginInForceComesFromTheMode)
{
    DesignCase c = casedata::NewDesignCase(nullptr);
    c.Layout.LayoutConditions.InsertionMargin = 7.0;
    AutoCalWorkingCopy copy = LoadWorkingCopy(c);
    copy.Set.LayoutConditions.InsertionMarginMode = GetParam().mode;
    copy.Set.LayoutConditions.InsertionMargin = GetParam().typed;
    copy.Set.LayoutConditions.FreeLengthRoundMode = 0.0;
    copy.Set.LayoutConditions.FreeLengthRoundUnit = 2.5;
    StoreWorkingCopy(copy, {}, {}, c);
    EXPECT_EQ(c.Layout.LayoutConditions.InsertionMargin, GetParam().expected);
    EXPECT_EQ(c.Layout.LayoutConditions.InsertionMarginMode, GetParam().mode);
    // the typed rounding goes in whatever the mode
    EXPECT_EQ(c.Layout.LayoutConditions.FreeLengthRoundUnit, 2.5);
}

INSTANTIATE_TEST_SUITE_P(Modes, InsertionMarginStore,
                         testing::Values(MarginCase{"HalfMetre", 0.0, 3.0, 0.5}, MarginCase{"OneMetre", 1.0, 3.0, 1.0},
                                         MarginCase{"Typed", 2.0, 3.0, 3.0},
                                         MarginCase{"UnknownKeepsTheCase", 5.0, 3.0, 7.0}),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(LayoutConditionsSetTest, NonNumericAttachAngleIsNotEntered)
{
    EXPECT_EQ(AttachAngleFromText("abc"), kNotEnteredDouble);
    EXPECT_EQ(AttachAngleFromText(""), kNotEnteredDouble);
    EXPECT_EQ(AttachAngleFromText("12.5"), 12.5);
}

TEST(LayoutConditionsSetTest, ThicknessGridStopsAtTheFirstUnknownTendon)
{
    DesignCase c = CaseWithFramesAndTendons();
    const ThicknessGrid grid = LoadThicknessGrid(c, [](std::int16_t, std::int16_t method, std::int16_t) {
        if (method == 17)
            return std::optional<std::pair<std::string, std::string>>{{"RSI", "RSI-1"}};
        return std::optional<std::pair<std::string, std::string>>{};
    });
    EXPECT_EQ(grid.RowCount, 2);
    ASSERT_EQ(grid.Filled.size(), 1u);
    EXPECT_EQ(grid.Filled[0].MethodName, "RSI");
    EXPECT_EQ(grid.Filled[0].ThicknessText, "25");
    EXPECT_EQ(grid.Kinds.HasRsiAnchor, 1);
    // the SSL-P300 row was not reached
    EXPECT_EQ(grid.Kinds.Kinds[1], 0);
}

TEST(LayoutConditionsSetTest, Page8FramesStackFromTheTop)
{
    SpecialAnchorKinds both;
    both.HasRsiAnchor = 1;
    both.Kinds[1] = 2;
    EXPECT_EQ(Page8FrameTops(both).RsiTop, 2460);
    EXPECT_EQ(Page8FrameTops(both).SslTop, 4200);
    SpecialAnchorKinds ssl;
    ssl.Kinds[1] = 2;
    EXPECT_FALSE(Page8FrameTops(ssl).RsiTop);
    EXPECT_EQ(Page8FrameTops(ssl).SslTop, 2460);
    EXPECT_FALSE(Page8FrameTops({}).SslTop);
}

TEST(LayoutConditionsSetTest, PagesOfEachBodyType)
{
    using P = std::array<bool, 9>;
    EXPECT_EQ(VisiblePages(1), (P{true, true, true, false, false, false, false, true, true}));
    EXPECT_EQ(VisiblePages(3), (P{true, true, false, true, false, false, false, true, true}));
    EXPECT_EQ(VisiblePages(6), (P{true, false, false, false, false, false, true, true, true}));
    EXPECT_EQ(VisiblePages(7), (P{true, false, false, false, false, false, true, true, true}));
}

TEST(LayoutConditionsSetTest, Texts)
{
    EXPECT_EQ(DialogCaption("現場打コンクリートのり枠工"), "配置条件　(現場打コンクリートのり枠工)");
    EXPECT_EQ(BearingCapacityText(-1, 250.0f), "[ qa =  250.0 (kN/m2) ]");
    EXPECT_EQ(BearingCapacityText(0, 250.0f), "[ qa =  ----  (kN/m2) ]");
    EXPECT_EQ(PatternCountText(0), "");
    EXPECT_EQ(PatternCountText(600), "600");
    EXPECT_EQ(MinSizeCaption(true, -1), "反力体寸法(斜め)");
    EXPECT_EQ(MinSizeCaption(true, 0), "反力体寸法(縦・横)");
    EXPECT_EQ(MinSizeCaption(false, -1), "反力体寸法(縦・横)");
}

struct ZeroCase {
    const char* name;
    ZeroTextField field;
    const char* text;
    std::optional<double> value;
    double expected;
    bool cleared;
};

class ZeroTexts : public testing::TestWithParam<ZeroCase> {};

TEST_P(ZeroTexts, EmptyOrZeroInTheFieldsPictureHoldsNoValue)
{
    const ZeroCase& z = GetParam();
    const ZeroTextOutcome out = ApplyZeroText(z.field, z.text, z.value);
    EXPECT_EQ(out.Value, z.expected);
    EXPECT_EQ(out.ClearText, z.cleared);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ZeroTexts,
    testing::Values(ZeroCase{"PrZero", ZeroTextField::Pr, "0.0", 0.0, 0.0, true},
                    ZeroCase{"PrValue", ZeroTextField::Pr, "0.1", 0.1, 0.1, false},
                    ZeroCase{"SpacingEmpty", ZeroTextField::Spacing, "", std::nullopt, 0.0, true},
                    ZeroCase{"RowsZero", ZeroTextField::Rows, "0", 0.0, 0.0, true},
                    ZeroCase{"InclinationEmpty", ZeroTextField::Inclination, "", std::nullopt, kNotEnteredDouble, true},
                    // "0.0" is a zero in another form than the literal: a value
                    ZeroCase{"InclinationZeroInPicture", ZeroTextField::Inclination, "0.0", 0.0, 0.0, false},
                    ZeroCase{"SlipAngleEmptyKeepsText", ZeroTextField::SlipAngle, "", std::nullopt, kNotEnteredDouble,
                             false},
                    ZeroCase{"SlipAngleMinus90", ZeroTextField::SlipAngle, "-90.00", -90.0, -90.0, false},
                    ZeroCase{"FixedSpacingZero", ZeroTextField::SpacingFixed, "0", 0.0, 0.0, true},
                    ZeroCase{"DrillFirstZero", ZeroTextField::DrillDiameter, "0", 0.0, 0.0, true},
                    ZeroCase{"RoundUnitTypedEmpty", ZeroTextField::RoundUnitChange, "", std::nullopt, 0.0, true},
                    ZeroCase{"TdLimitZero", ZeroTextField::TdLimit, "0.0", 0.0, 0.0, true},
                    ZeroCase{"UnitPriceZero", ZeroTextField::UnitPrice, "0", 0.0, 0.0, true},
                    ZeroCase{"DailyOutputEmpty", ZeroTextField::DailyOutput, "", std::nullopt,
                             static_cast<double>(kNotEnteredSingle), true}),
    [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(LayoutConditionsSetTest, SizeLimitZeroTextIsNotEntered)
{
    EXPECT_EQ(ExcludeSizeLimitFromText("0", 0.0), kNotEnteredDouble);
    EXPECT_EQ(ExcludeSizeLimitFromText("", std::nullopt), kNotEnteredDouble);
    EXPECT_EQ(ExcludeSizeLimitFromText("12.5", 12.5), 12.5);
}

} // namespace
} // namespace tarvek::layout

namespace tarvek::layout {
namespace {

// The fixed value of a shape pair as its field is left: only the Zero rule
// counts a shown "0.00" as empty, only ZeroAndClear empties the field.
struct PairCase {
    const char* name;
    PairEmptyRule rule;
    std::string text;
    std::optional<double> value;
    double expected;
    bool cleared;
};

class PairFixedTexts : public testing::TestWithParam<PairCase> {};

TEST_P(PairFixedTexts, ValueAndClearing)
{
    const PairCase& c = GetParam();
    const ZeroTextOutcome out = PairFixedFromText(c.rule, c.text, c.value);
    EXPECT_EQ(out.Value, c.expected);
    EXPECT_EQ(out.ClearText, c.cleared);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PairFixedTexts,
    testing::Values(PairCase{"ZeroEmpty", PairEmptyRule::Zero, "", std::nullopt, 0.0, false},
                    PairCase{"ZeroShownZero", PairEmptyRule::Zero, "0.00", 0.0, 0.0, false},
                    PairCase{"ZeroValue", PairEmptyRule::Zero, "0.35", 0.35, 0.35, false},
                    PairCase{"ClearEmpty", PairEmptyRule::ZeroAndClear, "", std::nullopt, 0.0, true},
                    PairCase{"ClearShownZeroIsAValue", PairEmptyRule::ZeroAndClear, "0.00", 0.0, 0.0, false},
                    PairCase{"ClearValue", PairEmptyRule::ZeroAndClear, "0.12", 0.12, 0.12, false},
                    PairCase{"KeptEmpty", PairEmptyRule::Kept, "", std::nullopt, 0.0, false},
                    PairCase{"KeptValue", PairEmptyRule::Kept, "1.50", 1.5, 1.5, false}),
    [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(PrecastLayoutMethodTest, ModesAndEnabling)
{
    typAutoCondAG ag;
    ag.ExcludeSmall = -1;
    // largest size with the clear-spacing box ticked: mode 2, both pairs open
    PrecastEnabling e = SetPrecastLayoutMethod(ag, 0, true);
    EXPECT_EQ(ag.PlacementMode, 2);
    EXPECT_TRUE(e.GapPairs);
    EXPECT_TRUE(e.ClearSpacingBox);
    EXPECT_FALSE(e.MinSizeBoxes);
    // unticking the box: mode 0, pairs closed
    e = SetPrecastLayoutMethod(ag, 0, false);
    EXPECT_EQ(ag.PlacementMode, 0);
    EXPECT_FALSE(e.GapPairs);
    // smallest by the anchor force, then by the bearing capacity
    e = SetPrecastLayoutMethod(ag, 3, false);
    EXPECT_EQ(ag.PlacementMode, 1);
    EXPECT_EQ(ag.MinSizeByAnchorForce, -1);
    EXPECT_FALSE(e.ClearSpacingBox);
    EXPECT_TRUE(e.MinSizeBoxes);
    EXPECT_TRUE(e.MinSizeField);
    SetPrecastLayoutMethod(ag, 1, false);
    EXPECT_EQ(ag.MinSizeByAnchorForce, 0);
    // another index changes nothing
    SetPrecastLayoutMethod(ag, 2, true);
    EXPECT_EQ(ag.PlacementMode, 1);
}

TEST(PrecastLayoutMethodTest, SemiSquareProducts)
{
    reaction::typHanInf han;
    reaction::typHan2Inf han2;
    han.Type_Han = 16;
    han.Type_KAL[0] = 2;
    EXPECT_TRUE(IsSemiSquareProduct(han, han2));
    han.Type_KAL[0] = 1;
    EXPECT_FALSE(IsSemiSquareProduct(han, han2));
    han.Type_Han = 23;
    han2.Type_ESCON = 1;
    EXPECT_TRUE(IsSemiSquareProduct(han, han2));
    han.Type_Han = 9;
    EXPECT_FALSE(IsSemiSquareProduct(han, han2));
}

} // namespace
} // namespace tarvek::layout

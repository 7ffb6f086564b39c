/*
 * Checks the validation of the layout conditions before a search: which numbered check fails
 * first, and the message, caption, icon and focus that come with it. A fixture that passes is
 * built afresh for each test, and a table of small changes breaks it in one place or sits just
 * inside a limit. Because checks run in a fixed order and the first failure is reported, a change
 * must leave the earlier checks satisfied to reach the one it is meant for. Separate tests cover
 * what the table does not compare, such as icons, focus and how often the section check is called.
 */
#include "main/layout/engine/LayoutValidation.h"

#include "common/notentered.h"
#include "main/data/LayoutConditions.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace tarvek::layout {
namespace {

// A case every check passes: a site-cast crib frame with its box-out
// diameter, 2 x 3 x 4 patterns, inclination limits 0 to 90.
struct Fixture {
    LayoutConditionSet set;
    LayoutValidationInput in;
    // Counts calls of the section callback, so a test can tell whether validation got as far as
    // asking for the sections.
    int sectionChecks = 0;
    // The answer the callback returns. It is read at call time, so a test may change it after the
    // fixture is built.
    SiteFrameSectionCheck sections;

    // The input holds a pointer to this object's own set, and the callback captures this. A copied
    // or moved Fixture would still refer to the old object, so use it where it was constructed.
    Fixture()
    {
        // Each triple is start, end, step: 2 to 3 by 1 gives 2 spacings, 3 to 5 by 1 gives 3 row
        // counts, 30 to 45 by 5 gives 4 inclinations, 24 patterns in all and well under the limit
        // of 500.
        set.LayoutRanges.SpacingRange = {2, 3, 1};
        set.LayoutRanges.RowRange = {3, 5, 1};
        set.LayoutRanges.InclinationRange = {30, 45, 5};
        // A box-out diameter of 0 is reported by check 21 for the chosen body type, so all four
        // types get one; a case can then switch HanType without failing there.
        set.AutoCondAN.BoxOutDiameter = 100;
        set.AutoCondAH.BoxOutDiameter = 100;
        set.AutoCondAJ.BoxOutDiameter = 100;
        set.AutoCondAR.BoxOutDiameter = 100;
        in.Working = &set;
        in.RequiredForce = 300;
        in.InclinationLow = 0;
        in.InclinationHigh = 90;
        in.HanType = 1;
        in.CheckSiteFrameSections = [this] {
            ++sectionChecks;
            return sections;
        };
    }
};

using Mutation = std::function<void(Fixture&)>;

// One table row: a change to the passing fixture and the outcome expected from it.
struct Case {
    const char* name;
    Mutation mutate;
    int check; // 0 = passes
    // Compared with the whole message, so trailing spaces and carriage returns in the table's
    // texts count.
    std::string message;
};

class ValidationTable : public ::testing::TestWithParam<Case> {};

// Applies the row's change to a new fixture, so rows do not affect each other and their order in
// the table is free.
TEST_P(ValidationTable, FirstFailingCheckSpeaks)
{
    Fixture f;
    GetParam().mutate(f);
    const LayoutValidationResult r = ValidateLayoutConditions(f.in);
    EXPECT_EQ(r.Passed, GetParam().check == 0);
    EXPECT_EQ(r.Check, GetParam().check);
    EXPECT_EQ(r.Message, GetParam().message);
    // Check 1 is left out because its result carries an empty caption, which a separate test below
    // confirms.
    if (!r.Passed && r.Check != 1) {
        EXPECT_EQ(r.Caption, "入力条件エラー");
    }
}

// Replaces all three ranges at once, each as start, end, step, so that a case can set an exact
// number of results.
void ranges(Fixture& f, std::array<double, 3> s, std::array<double, 3> r, std::array<double, 3> a)
{
    f.set.LayoutRanges.SpacingRange = s;
    f.set.LayoutRanges.RowRange = r;
    f.set.LayoutRanges.InclinationRange = a;
}

const std::string kTooMany = "パターン数が500件を超えてしまいました。もう少し範囲を限定してください。";
const std::string kSpacing = "水平間隔が入力されていません。";
const std::string kRows = "施工段数が入力されていません。";
const std::string kIncl = "アンカー傾角が入力されていません。";
const std::string kVertical = "反力体形状　縦方向の値が間違っています。";
// The marker for a field left blank. The inclination start case uses it to show that blank is
// refused like a missing value.
constexpr double kNone = tarvek::kNotEnteredDouble;

// Rows lean on the defaults of the condition set and the input wherever the fixture sets nothing:
// the price of 0, for instance, is never written in its case. A changed default can therefore move
// a row to another check. On the limit, 4 x 125 x 1 = 500 results pass and 3 x 167 x 1 = 501 fail.
// Spacing 0.01 to 1000 by 0.01 gives 100000 values, which would wrap in a 16-bit count and might
// slip under the limit.
INSTANTIATE_TEST_SUITE_P(
    LayoutValidation, ValidationTable,
    ::testing::Values(
        Case{"all entered", [](Fixture&) {}, 0, ""},
        // 1: the limit counts results, tendons included
        Case{"500 results", [](Fixture& f) { ranges(f, {1, 4, 1}, {1, 125, 1}, {30, 30, 1}); }, 0, ""},
        Case{"501 results", [](Fixture& f) { ranges(f, {1, 3, 1}, {1, 167, 1}, {30, 30, 1}); }, 1, kTooMany},
        Case{"250 with two tendons",
             [](Fixture& f) {
                 // 1 x 250 x 1 patterns with 2 tendons make exactly 500 results, still allowed.
                 ranges(f, {1, 1, 1}, {1, 250, 1}, {30, 30, 1});
                 f.in.TendonCount = 2;
             },
             0, ""},
        Case{"251 with two tendons",
             [](Fixture& f) {
                 // 251 patterns with 2 tendons make 502 results, although the patterns alone stay
                 // under 500.
                 ranges(f, {1, 1, 1}, {1, 251, 1}, {30, 30, 1});
                 f.in.TendonCount = 2;
             },
             1, kTooMany},
        Case{"count past 16 bits", [](Fixture& f) { ranges(f, {0.01, 1000, 0.01}, {1, 1, 1}, {30, 30, 1}); }, 1,
             kTooMany},
        Case{"no restraining force", [](Fixture& f) { f.in.RequiredForce = 0; }, 2, "必要抑止力が未入力です。 "},
        // 3: start of all three first, then the ends, then the steps
        Case{"spacing step 0", [](Fixture& f) { f.set.LayoutRanges.SpacingRange[2] = 0; }, 3, kSpacing},
        Case{"row step 0", [](Fixture& f) { f.set.LayoutRanges.RowRange[2] = 0; }, 3, kRows},
        Case{"inclination step 0", [](Fixture& f) { f.set.LayoutRanges.InclinationRange[2] = 0; }, 3, kIncl},
        Case{"inclination start not entered", [](Fixture& f) { f.set.LayoutRanges.InclinationRange[0] = kNone; },
             3, kIncl},
        Case{"row start before spacing end",
             [](Fixture& f) {
                 // Two faults at once: the spacing end and the row start. The row message is
                 // expected, which proves that the starts of all three ranges are tested before
                 // any end.
                 f.set.LayoutRanges.SpacingRange[1] = 0;
                 f.set.LayoutRanges.RowRange[0] = 0;
             },
             3, kRows},
        Case{"spacing reversed", [](Fixture& f) { f.set.LayoutRanges.SpacingRange = {3, 2, 1}; }, 4,
             "水平間隔の設定範囲が逆になってます。 "},
        Case{"rows reversed", [](Fixture& f) { f.set.LayoutRanges.RowRange = {5, 3, 1}; }, 5,
             "施工段数の設定範囲が逆になってます。 "},
        Case{"inclination reversed", [](Fixture& f) { f.set.LayoutRanges.InclinationRange = {45, 30, 5}; }, 6,
             "アンカー傾角の設定範囲が逆になってます。 "},
        Case{"inclination on both limits",
             [](Fixture& f) {
                 // The range 30 to 45 touches both limits, so the limits themselves are allowed
                 // values.
                 f.in.InclinationLow = 30;
                 f.in.InclinationHigh = 45;
             },
             0, ""},
        Case{"inclination end above the limit", [](Fixture& f) { f.in.InclinationHigh = 40; }, 8,
             "アンカー傾角の終了角が制限範囲を超えています。 \r入力範囲：  0.0°～ 40.0° \r\r"
             "※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。"},
        Case{"no fixed angle in mode 0", [](Fixture& f) { f.set.LayoutConditions.SlipAngleMode = 0; }, 9,
             "すべり面勾配が入力されていません。"},
        Case{"no fixed angle in mode 2", [](Fixture& f) { f.set.LayoutConditions.SlipAngleMode = 2; }, 0, ""},
        Case{"fixed angle 95 in mode 1", [](Fixture& f) { f.set.LayoutConditions.SlipAngleFixed = 95; }, 10,
             "すべり面勾配が範囲を超えています。"},
        Case{"fixed angle -90", [](Fixture& f) { f.set.LayoutConditions.SlipAngleFixed = -90; }, 0, ""},
        Case{"ratio 0.1", [](Fixture& f) { f.set.LayoutConditions.VerticalSpacingRatio = 0.1; }, 0, ""},
        Case{"ratio 2.01", [](Fixture& f) { f.set.LayoutConditions.VerticalSpacingRatio = 2.01; }, 11,
             "縦間隔の係数が間違っています。 "},
        Case{"fixed 9.99",
             [](Fixture& f) {
                 f.set.LayoutConditions.VerticalSpacingMode = 1;
                 f.set.LayoutConditions.VerticalSpacingFixed = 9.99;
             },
             0, ""},
        Case{"fixed 0.49",
             [](Fixture& f) {
                 // Mode 1 brings the fixed length under test; 0.49 is refused here while 9.99
                 // passes in the case above.
                 f.set.LayoutConditions.VerticalSpacingMode = 1;
                 f.set.LayoutConditions.VerticalSpacingFixed = 0.49;
             },
             12, "縦間隔固定長が間違っています。 "},
        Case{"fixed drilling diameter 0", [](Fixture& f) { f.set.LayoutConditions.DrillDiameterMode = 1; }, 13,
             "削孔径が入力されていません。"},
        Case{"Td limit on without value", [](Fixture& f) { f.in.IsTdLimit = -1; }, 14,
             "設計アンカー力の制限値が入力されていません。"},
        Case{"rounding unit 0 with option 0.5", [](Fixture& f) { f.set.LayoutConditions.FreeLengthRoundUnit = 0; },
             15, "自由長の丸め　任意の値が範囲外です。 "},
        Case{"insertion margin 10", [](Fixture& f) { f.set.LayoutConditions.InsertionMargin = 10; }, 16,
             "定着地盤挿入余裕長　任意の値が範囲外です。 "},
        Case{"slope protection off and empty",
             [](Fixture& f) {
                 // With the protection not considered, neither the missing name nor the missing
                 // output is reported, even with days counted.
                 f.set.SlopeProtectionCost.Name.clear();
                 f.in.IsDayConstruct = true;
             },
             0, ""},
        Case{"slope protection without name",
             [](Fixture& f) {
                 // The price is still 0 here too, so this row also fixes the order: name before
                 // price.
                 f.set.SlopeProtectionCost.Considered = 1;
                 f.set.SlopeProtectionCost.Name.clear();
             },
             17, "のり面保護工の名称が入力されていません。"},
        Case{"slope protection price 0", [](Fixture& f) { f.set.SlopeProtectionCost.Considered = 1; }, 18,
             "のり面保護工の単価が入力されていません。"},
        Case{"slope protection output without days",
             [](Fixture& f) {
                 // The output is still missing, but it is needed only when days are counted; the
                 // next case differs just in that flag and fails.
                 f.set.SlopeProtectionCost.Considered = 1;
                 f.set.SlopeProtectionCost.UnitPrice = 5;
             },
             0, ""},
        Case{"slope protection output with days",
             [](Fixture& f) {
                 f.set.SlopeProtectionCost.Considered = 1;
                 f.set.SlopeProtectionCost.UnitPrice = 5;
                 f.in.IsDayConstruct = true;
             },
             19, "のり面保護工の施工量が入力されていません。"},
        Case{"sections wrong", [](Fixture& f) { f.sections.ItemDataValid = false; }, 20,
             "反力体断面の入力が間違っています。確認してください。 "},
        Case{"no section selected", [](Fixture& f) { f.sections.AnySelected = false; }, 20,
             "反力体断面が選択されていません。確認してください。 "},
        Case{"product without minimum size",
             [](Fixture& f) {
                 // Body type 7 needs a minimum size once that box is checked; type 6 with the same
                 // flag passes in the next case.
                 f.in.HanType = 7;
                 f.in.MinSizeChecked = true;
             },
             20, "反力体形状の最小寸法がが入力されていません。"},
        Case{"GRASP without minimum size",
             [](Fixture& f) {
                 f.in.HanType = 6;
                 f.in.MinSizeChecked = true;
             },
             0, ""},
        Case{"small beams without spacing", [](Fixture& f) { f.set.AutoCondAN.SmallBeams = 1; }, 21,
             "小梁工の梁間隔の値が間違っています。"},
        Case{"flat plate fixed clear spacing 0.00",
             [](Fixture& f) {
                 // The text 0.00 passes in gap mode 0, while the next case keeps the default mode
                 // and has the same text refused.
                 f.in.HanType = 3;
                 f.set.AutoCondAH.VerticalGapMode = 0;
                 f.in.VerticalGapText = "0.00";
             },
             0, ""},
        Case{"flat plate span factor 0.00",
             [](Fixture& f) {
                 f.in.HanType = 3;
                 f.in.VerticalGapText = "0.00";
             },
             21, kVertical},
        Case{"flat plate lengths without height",
             [](Fixture& f) {
                 f.in.HanType = 3;
                 f.set.AutoCondAH.PlacementMethod = 0;
                 f.set.AutoCondAH.HeightRatio = 0;
             },
             21, kVertical},
        Case{"cross block beam length 0",
             [](Fixture& f) {
                 f.in.HanType = 4;
                 f.set.AutoCondAJ.PlacementMethod = 2;
             },
             21, "反力体形状　梁長固定の値が間違っています。"},
        Case{"bearing capacity needed",
             [](Fixture& f) {
                 // Placement method 2 lets type 3 pass check 21, so the missing bearing capacity
                 // is reached at 22. The crib frame of the fixture passes with the same flag set.
                 f.in.HanType = 3;
                 f.set.AutoCondAH.PlacementMethod = 2;
                 f.in.IsSiji = true;
             },
             22, "地盤許容支持力が未入力のため、計算を開始することはできません。"},
        Case{"bearing capacity never for frames", [](Fixture& f) { f.in.IsSiji = true; }, 0, ""},
        Case{"film without folder", [](Fixture& f) { f.in.FilmChecked = true; }, 23,
             "アンカー配置画像の保存先フォルダが指定されていません。"},
        Case{"SSL-P without soil", [](Fixture& f) { f.in.SslPFlag = 2; }, 24,
             "SSL-P型永久アンカーの拘束部土質[その他タブ]が入力されていません。"},
        Case{"RSI without type", [](Fixture& f) { f.in.HasRsiAnchor = 1; }, 25,
             "RSIグラウンドアンカーの注入孔タイプを選択してください。"},
        Case{"RSI with zero pours",
             [](Fixture& f) {
                 f.in.HasRsiAnchor = 1;
                 // Index 0 counts as a choice made, so check 25 passes and the pour count of 0 is
                 // what fails.
                 f.in.RsiListIndex = 0;
                 f.in.RsiRepeatPourText = "0";
             },
             26, "RSIグラウンドアンカーの注入回数を入力してください。"},
        Case{"attachment angle empty", [](Fixture& f) { f.in.AttachAngleChecked = true; }, 27,
             "反力体とのアンカー取付角が入力されていません。"},
        Case{"other thickness without rows", [](Fixture& f) { f.in.OtherThicknessChecked = true; }, 0, ""},
        Case{"other thickness second row empty",
             [](Fixture& f) {
                 f.in.OtherThicknessChecked = true;
                 f.in.ThicknessCount = 2;
                 f.in.OtherThicknessTexts = {"10", ""};
             },
             28, "アンカーの調整での加算厚さが入力されていません。"},
        Case{"other thickness rows missing from the grid",
             [](Fixture& f) {
                 // Three thicknesses are expected but two texts are supplied; the absent third is
                 // reported like an empty one.
                 f.in.OtherThicknessChecked = true;
                 f.in.ThicknessCount = 3;
                 f.in.OtherThicknessTexts = {"10", "20"};
             },
             28, "アンカーの調整での加算厚さが入力されていません。"}),
    [](const auto& info) { return tarvek::test_support::CaseName(info.param.name); });

TEST(LayoutValidation, PatternCountMessageHasNoCaptionOfItsOwn)
{
    Fixture f;
    ranges(f, {1, 3, 1}, {1, 167, 1}, {30, 30, 1});
    const LayoutValidationResult r = ValidateLayoutConditions(f.in);
    EXPECT_EQ(r.Check, 1);
    EXPECT_TRUE(r.Caption.empty());
    EXPECT_EQ(r.Icon, tarvek::MessageIcon::Information);
}

// The start of 30 lies below the lower limit of 35, while the end of 45 is on the upper limit, so
// only the start is at fault. The message quotes the limits with one decimal.
TEST(LayoutValidation, InclinationStartBelowTheLimitWithItsRange)
{
    Fixture f;
    f.in.InclinationLow = 35;
    f.in.InclinationHigh = 45;
    const LayoutValidationResult r = ValidateLayoutConditions(f.in);
    EXPECT_EQ(r.Check, 7);
    EXPECT_EQ(r.Icon, tarvek::MessageIcon::Exclamation);
    EXPECT_EQ(r.Message,
              "アンカー傾角の開始角が制限範囲を超えています。 \r入力範囲：  35.0°～ 45.0° \r\r"
              "※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。");
}

TEST(LayoutValidation, SectionsAreTakenOnlyWhenTheirCheckIsReached)
{
    Fixture f;
    // A force of 0 fails at check 2, long before the sections are looked at in check 20, so the
    // callback must not run.
    f.in.RequiredForce = 0;
    ValidateLayoutConditions(f.in);
    EXPECT_EQ(f.sectionChecks, 0);
    f.in.RequiredForce = 300;
    ValidateLayoutConditions(f.in);
    EXPECT_EQ(f.sectionChecks, 1);
    // Type 6 passes through validation without asking for site frame sections, so the count stays
    // at 1.
    f.in.HanType = 6;
    ValidateLayoutConditions(f.in);
    EXPECT_EQ(f.sectionChecks, 1);
}

TEST(LayoutValidation, BoxOutMessageTurnsToItsTab)
{
    Fixture f;
    f.in.HanType = 4;
    // Type 4 takes its diameter from AutoCondAJ. The other three keep their 100, so the failure
    // and its focus values can come only from this one.
    f.set.AutoCondAJ.BoxOutDiameter = 0;
    const LayoutValidationResult r = ValidateLayoutConditions(f.in);
    EXPECT_EQ(r.Check, 21);
    EXPECT_EQ(r.Message, "アンカー箱抜径が入力されていません。");
    EXPECT_EQ(r.FocusTab, 4);
    EXPECT_EQ(r.FocusDiameter, 2);
}

} // namespace
} // namespace tarvek::layout

// The summary table: titles by kind of works, row texts, day columns,
// per-unit texts, step navigation and its range check, the breakdown button
// and the copied text.

#include "estimate/engine/settings/SummaryTable.h"

#include "SummaryLines.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::estimate {
namespace summary_table_test {

using summary_lines::SummaryLines;

// ---- Titles by kind of works --------------------------------------------------------

struct TitleCase {
    const char* description;
    int kind;
    int assembleType;
    bool day, isetu, ashiba;
    const char* title;
    const char* bugaRef;
    const char* note;
    bool ijikanriButton;
};

class SummaryTitlesByKind : public testing::TestWithParam<TitleCase> {};

TEST_P(SummaryTitlesByKind, GiveTitleRateSourceAndNote)
{
    const TitleCase& c = GetParam();
    const SummaryTitles t = SummaryTitlesOf(c.kind, c.day, c.isetu, c.ashiba, c.assembleType);
    EXPECT_EQ(t.Title, c.title);
    EXPECT_EQ(t.BugaRef, c.bugaRef);
    EXPECT_EQ(t.Note, c.note);
    EXPECT_EQ(t.ShowsIjikanriButton, c.ijikanriButton);
}

constexpr const char* kNmNote = "※NMグラウンドアンカー工の移設（上下）・足場工、施工日数は対応しておりません。";

INSTANTIATE_TEST_SUITE_P(
    Kinds, SummaryTitlesByKind,
    testing::Values(
        TitleCase{"none", 0, 0, false, false, false, "未対応材料", "", "", false},
        TitleCase{"MLIT factory assembled", 1, 1, false, false, false, "アンカー工",
                  "歩掛:国土交通省積算基準 (工場組立加工品)", "", false},
        TitleCase{"MLIT site assembled", 1, 0, false, false, false, "アンカー工",
                  "歩掛:国土交通省積算基準 (現場組立加工品)", "", false},
        TitleCase{"MLIT other assembly", 1, 2, false, false, false, "アンカー工", "歩掛:国土交通省積算基準", "", false},
        TitleCase{"anchor association", 2, 0, true, false, false, "アンカー工", "歩掛:日本アンカー協会", "", false},
        TitleCase{"NM plain", 3, 0, false, false, false, "NMアンカー工", "歩掛:NMアンカー協会", "", false},
        TitleCase{"NM with days", 3, 0, true, false, false, "NMアンカー工", "歩掛:NMアンカー協会", kNmNote, false},
        TitleCase{"NM with relocation", 3, 0, false, true, false, "NMアンカー工", "歩掛:NMアンカー協会", kNmNote,
                  false},
        TitleCase{"NM with scaffold", 3, 0, false, false, true, "NMアンカー工", "歩掛:NMアンカー協会", kNmNote, false},
        TitleCase{"aramid", 4, 0, false, false, false, "アラミドFRPアンカー工", "歩掛:STARアンカー研究会", "", false},
        TitleCase{"SSL", 5, 0, false, false, false, "SSLアンカー工", "歩掛:SSLアンカー協会", "", false},
        TitleCase{"RSI", 6, 0, false, false, false, "RSIグラウンドアンカー工", "歩掛:RSIアンカー協会", "", false},
        TitleCase{"maintenance", 28, 0, false, true, true, "維持管理工", "歩掛:日本アンカー協会 維持管理編", "", true},
        TitleCase{"maintenance with days", 28, 0, true, false, false, "維持管理工", "歩掛:日本アンカー協会 維持管理編",
                  "※維持管理工の施工日数は対応しておりません。", true},
        TitleCase{"site cast", 7, 0, true, true, true, "反力体工", "歩掛:材料数量のみ", "", false},
        TitleCase{"plate association 22", 22, 0, false, false, false, "反力体工", "歩掛:斜面受圧板協会", "", false},
        TitleCase{"body NM", 17, 0, false, false, false, "反力体工", "歩掛:NMアンカー協会", "", false},
        TitleCase{"SE 31", 31, 0, false, false, false, "反力体工", "歩掛:株式会社エスイー", "", false},
        TitleCase{"Asuzac 29", 29, 0, false, false, false, "反力体工", "歩掛:アスザック株式会社", "", false},
        TitleCase{"kind 26", 26, 0, false, false, false, "反力体工", "", "", false},
        TitleCase{"unknown kind", 99, 0, false, false, false, "反力体工", "", "", false}),
    [](const auto& info) { return test_support::CaseName(info.param.description); });

TEST(SummaryDayColumns, HiddenForNmAndMaintenanceWhateverTheDaysSay)
{
    EXPECT_TRUE(SummaryShowsDayColumns(1, true));
    EXPECT_TRUE(SummaryShowsDayColumns(7, true));
    EXPECT_FALSE(SummaryShowsDayColumns(1, false));
    EXPECT_FALSE(SummaryShowsDayColumns(3, true));
    EXPECT_FALSE(SummaryShowsDayColumns(28, true));
}

// ---- Cell texts --------------------------------------------------------------------------

TEST(SummaryCellTexts, NumbersInTheirPicturesMarkersEmptyMinusOneDash)
{
    EXPECT_EQ(SingleCellText(12.5f, "#0.##0"), "12.500");
    EXPECT_EQ(SingleCellText(0.25f, "#0.##0"), "0.250");
    EXPECT_EQ(SingleCellText(kNoSingle, "#0.##0"), "");
    EXPECT_EQ(YenCellText(1234567, "#,###,##0"), "1,234,567");
    EXPECT_EQ(YenCellText(0, "###,###,##0"), "0");
    EXPECT_EQ(YenCellText(kNoYen, "###,###,##0"), "");
    EXPECT_EQ(DayCellText(-1.0f, "#0.0"), "-  \u3000");
    EXPECT_EQ(DayCellText(2.25f, "#0.0"), "2.3");
    EXPECT_EQ(DayCellText(kNoSingle, "#0.0"), "");
}

// ---- The table -------------------------------------------------------------------------

// Three steps of four general lines (the last two close the step), and the
// whole-estimate lines after them.
class ThreeSteps : public testing::Test {
protected:
    ThreeSteps() : lines(3)
    {
        for (std::int16_t s = 1; s <= 3; ++s) {
            const std::string step = std::to_string(s);
            auto g1 = lines.add({s, 1, 0, 0}, "削孔工" + step, 2);
            g1->strKikaku = "φ135";
            g1->strTani = "m";
            g1->sglSuryo = 12.5f;
            g1->lngTanka = 1234567;
            g1->lngKingaku = 15432088;
            g1->sglDay = -1.0f;
            g1->sglConstruct = 2.25f;
            g1->sglCalendar = 3.0f;
            g1->strBikou = "備考";
            lines.add({s, 1, 1, 0}, "労務費");
            lines.add({s, 1, 2, 0}, "計");
            lines.add({s, 2, 0, 0}, "足場工" + step, 0);
            lines.add({s, 3, 0, 0}, "諸経費" + step, 0);
            lines.add({s, 4, 0, 0}, "合計" + step, 0);
        }
        lines.add({0, 1, 0, 0}, "全段削孔工", 3);
        lines.add({0, 2, 0, 0}, "全段合計", 3);
    }

    SummaryView view(std::uint8_t unit = 0, std::int16_t day = 0, std::uint8_t kind = 1)
    {
        SummaryView v;
        v.bytUnit = unit;
        v.IsDayConstruct = day;
        v.RodoKind = kind;
        v.ExchangeRate = 1.5f;
        v.SoukatuAmountCol = lines.col;
        return v;
    }

    static std::vector<std::string> names(const SummaryTable& t)
    {
        std::vector<std::string> out;
        for (const auto& row : t.Rows())
            out.push_back(row[1]);
        return out;
    }

    SummaryLines lines;
};

TEST_F(ThreeSteps, OpensOnAllStepsWithTheWholeEstimateLines)
{
    SummaryTable t(view(), 1);
    EXPECT_TRUE(t.AllSteps());
    EXPECT_EQ(t.StepCount(), 3);
    EXPECT_EQ(t.StepCountText(), "3");
    EXPECT_TRUE(t.AllStepsEnabled());
    EXPECT_FALSE(t.PreviousEnabled());
    EXPECT_FALSE(t.NextEnabled());
    EXPECT_FALSE(t.StepFieldEnabled());
    EXPECT_FALSE(t.BreakdownEnabled());
    EXPECT_EQ(names(t), (std::vector<std::string>{"全段削孔工", "全段合計"}));
    EXPECT_EQ(t.PrintTypeCaption(), "内訳表も一括印刷 (全段分)");
    EXPECT_EQ(t.Titles().BugaRef, "歩掛:国土交通省積算基準 (工場組立加工品)");
}

TEST_F(ThreeSteps, RowTextsWithAndWithoutDays)
{
    SummaryTable withDays(view(0, -1), 0);
    withDays.SetAllSteps(false);
    const SummaryTable::Row expected = {"",           "削孔工1",   "φ135", "m",   "12.500", "1,234,567",
                                        "15,432,088", "-  \u3000", "2.3",  "3.0", "備考"};
    EXPECT_EQ(withDays.Rows().at(0), expected);

    SummaryTable withoutDays(view(0, 0), 0);
    withoutDays.SetAllSteps(false);
    SummaryTable::Row noDays = expected;
    noDays[7] = noDays[8] = noDays[9] = "";
    EXPECT_EQ(withoutDays.Rows().at(0), noDays);
}

TEST_F(ThreeSteps, StepsForwardAndBack)
{
    SummaryTable t(view(), 0);
    t.SetAllSteps(false);
    EXPECT_EQ(t.CurrentStep(), 1);
    EXPECT_FALSE(t.PreviousEnabled());
    EXPECT_TRUE(t.NextEnabled());
    EXPECT_EQ(t.PrintTypeCaption(), "内訳表も一括印刷 (1段目のみ)");
    EXPECT_EQ(names(t), (std::vector<std::string>{"削孔工1", "足場工1", "諸経費1", "合計1"}));

    t.NextStep();
    EXPECT_EQ(t.CurrentStep(), 2);
    EXPECT_TRUE(t.PreviousEnabled());
    EXPECT_TRUE(t.NextEnabled());
    t.NextStep();
    EXPECT_EQ(t.CurrentStep(), 3);
    EXPECT_FALSE(t.NextEnabled());
    EXPECT_EQ(names(t).front(), "削孔工3");
    EXPECT_EQ(t.PrintTypeCaption(), "内訳表も一括印刷 (3段目のみ)");
    t.NextStep(); // disabled: nothing changes
    EXPECT_EQ(t.CurrentStep(), 3);
    t.PreviousStep();
    t.PreviousStep();
    EXPECT_EQ(t.CurrentStep(), 1);
    EXPECT_FALSE(t.PreviousEnabled());

    // Back to all steps and out again: the field's step comes back.
    t.NextStep();
    t.SetAllSteps(true);
    EXPECT_EQ(t.CurrentStep(), 0);
    t.SetAllSteps(false);
    EXPECT_EQ(t.CurrentStep(), 2);
}

struct RangeCase {
    const char* description;
    const char* text;
    const char* message;
};

class StepField : public ThreeSteps, public testing::WithParamInterface<RangeCase> {};

TEST_P(StepField, RefusesWhatIsNoStepAndKeepsTheCurrentStep)
{
    SummaryTable t(view(), 0);
    t.SetAllSteps(false);
    t.NextStep();
    const auto message = t.EnterStep(GetParam().text);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, GetParam().message);
    EXPECT_EQ(t.CurrentStep(), 2);
    EXPECT_EQ(t.StepField(), 2);
}

constexpr const char* kRangeMessage = "段数に範囲外の数値が入力されました。\r入力範囲：1 ～ 3";

INSTANTIATE_TEST_SUITE_P(
    Texts, StepField,
    testing::Values(RangeCase{"zero", "0", kRangeMessage}, RangeCase{"above the count", "4", kRangeMessage},
                    RangeCase{"nothing", "", kRangeMessage},
                    RangeCase{"letters", "a", "段数に数値以外の文字が入力されました。\r数値を入力してください。"}),
    [](const auto& info) { return test_support::CaseName(info.param.description); });

TEST_F(ThreeSteps, TypedStepBecomesCurrent)
{
    SummaryTable t(view(), 0);
    t.SetAllSteps(false);
    EXPECT_FALSE(t.EnterStep("3").has_value());
    EXPECT_EQ(t.CurrentStep(), 3);
    EXPECT_TRUE(t.PreviousEnabled());
    EXPECT_FALSE(t.NextEnabled());
    EXPECT_EQ(names(t).front(), "削孔工3");
    EXPECT_FALSE(t.EnterStep("3").has_value()); // the current step changes nothing
    EXPECT_EQ(t.CurrentStep(), 3);
    // A step with decimals becomes a whole step, halves to the even one.
    EXPECT_FALSE(t.EnterStep("1.6").has_value());
    EXPECT_EQ(t.CurrentStep(), 2);
    EXPECT_FALSE(t.EnterStep("2.5").has_value());
    EXPECT_EQ(t.CurrentStep(), 2);
}

struct UnitCase {
    const char* description;
    std::uint8_t unit;
    const char* allSteps;
    const char* oneStep;
};

class PerUnitText : public ThreeSteps, public testing::WithParamInterface<UnitCase> {};

TEST_P(PerUnitText, FollowsTheUnitAndForSectionsTheMode)
{
    SummaryTable t(view(GetParam().unit), 0);
    EXPECT_EQ(t.AtariCaption(), std::string(GetParam().allSteps) + " 当り参考工費)");
    t.SetAllSteps(false);
    EXPECT_EQ(t.PerUnitText(), GetParam().oneStep);
}

INSTANTIATE_TEST_SUITE_P(Units, PerUnitText,
                         testing::Values(UnitCase{"per anchor", 0, "(アンカー1本", "(アンカー1本"},
                                         UnitCase{"per length", 1, "(施工延長10.0m", "(施工延長10.0m"},
                                         UnitCase{"per section", 2, "(1断面", "(アンカー1本"},
                                         UnitCase{"other unit", 7, "(1断面", "(1断面"}),
                         [](const auto& info) { return test_support::CaseName(info.param.description); });

TEST_F(ThreeSteps, BreakdownOnlyForRowsWithLinesBeforeTheClosingTwo)
{
    SummaryTable t(view(), 0);
    t.ChooseRow(1); // all steps: ignored
    EXPECT_FALSE(t.BreakdownEnabled());
    t.SetAllSteps(false);
    t.ChooseRow(1);
    EXPECT_TRUE(t.BreakdownEnabled());
    t.ChooseRow(2); // no breakdown lines
    EXPECT_FALSE(t.BreakdownEnabled());
    EXPECT_EQ(t.CurrentRow(), 2);
    lines.col->SearchItem(1, 3, 0, 0)->intItemNum = 2; // a closing line never opens one
    t.ChooseRow(3);
    EXPECT_FALSE(t.BreakdownEnabled());
    t.ChooseRow(0);
    EXPECT_EQ(t.CurrentRow(), 3);
}

TEST_F(ThreeSteps, BreakdownOpensForTheCurrentRowOfTheCurrentStep)
{
    SummaryTable t(view(0, -1, 7), 0);
    EXPECT_FALSE(t.Breakdown().has_value()); // all steps
    t.SetAllSteps(false);
    t.NextStep();
    t.ChooseRow(1);
    const auto breakdown = t.Breakdown();
    ASSERT_TRUE(breakdown.has_value());
    EXPECT_EQ(breakdown->Title(), "削孔工2");
    EXPECT_EQ(breakdown->Step(), 2);
    EXPECT_EQ(breakdown->StepCount(), 3);
    EXPECT_EQ(breakdown->GeneralRow(), 1);
    EXPECT_TRUE(breakdown->DayColumns());
    EXPECT_EQ(breakdown->Rows()[0][0], "労務費");
    const TableReportRequest cost = breakdown->CostReport();
    EXPECT_EQ(cost.RodoTableType, 2);
    EXPECT_EQ(cost.RodoKind, 7);
    EXPECT_EQ(cost.AncAtari, "");
    EXPECT_EQ(cost.TotalDan, 3);
    EXPECT_EQ(cost.CurDan, 2);
    EXPECT_EQ(cost.CurRow, 1);
    EXPECT_FALSE(cost.ExchangeRate.has_value());
    EXPECT_EQ(breakdown->DayReport().RodoTableType, 4);
    t.ChooseRow(2);
    EXPECT_FALSE(t.Breakdown().has_value());
}

TEST_F(ThreeSteps, ReportsGetTheTableTypeStepsAndPerUnitText)
{
    SummaryTable t(view(2, -1, 7), 0);
    const TableReportRequest all = t.CostReport(true);
    EXPECT_EQ(all.RodoTableType, 5);
    EXPECT_EQ(all.RodoKind, 7);
    EXPECT_EQ(all.AncAtari, "(1断面");
    EXPECT_EQ(all.TotalDan, 3);
    EXPECT_EQ(all.CurDan, 0);
    EXPECT_EQ(all.CurRow, 0);
    EXPECT_FALSE(all.ExchangeRate.has_value());

    t.SetAllSteps(false);
    t.NextStep();
    const TableReportRequest days = t.DayReport(false);
    EXPECT_EQ(days.RodoTableType, 3);
    EXPECT_EQ(days.AncAtari, "(アンカー1本");
    EXPECT_EQ(days.CurDan, 2);
    EXPECT_EQ(days.ExchangeRate, 1.5f);
    EXPECT_EQ(t.CostReport(false).RodoTableType, 1);
    EXPECT_EQ(t.DayReport(true).RodoTableType, 6);
}

TEST_F(ThreeSteps, CopyWithDayColumnsHasTenFieldsAndTheRate)
{
    SummaryTable t(view(0, -1, 1), 1);
    t.SetAllSteps(false);
    t.NextStep();
    const std::string expected = "アンカー工 (2段/3段)\n"
                                 "\t\t\t\t\t\t\t\t\t(アンカー1本 当り参考工費)\n"
                                 "名称\t規格\t単位\t数量\t単価 (円)\t金額 (円)\t単位日数\t施工日数\t\t摘要\t\n"
                                 "\t\t\t\t\t\t\t稼動日数\t暦日数\t\t\n"
                                 "削孔工2\tφ135\tm\t12.500\t1,234,567\t15,432,088\t-  \u3000\t2.3\t3.0\t備考\t\n"
                                 "足場工2\t\t\t\t\t\t\t\t\t\t\n"
                                 "諸経費2\t\t\t\t\t\t\t\t\t\t\n"
                                 "合計2\t\t\t\t\t\t\t\t\t\t\n"
                                 "\t\t\t\t\t\t\t暦日換算率：\t1.500";
    EXPECT_EQ(t.ClipboardText(), expected);
}

TEST_F(ThreeSteps, CopyOfNmWorksHasSevenFieldsAndNoRate)
{
    SummaryTable t(view(2, -1, 3), 0);
    const std::string expected = "NMアンカー工 総括表\n"
                                 "\t\t\t\t\t\t(1断面 当り参考工費)\n"
                                 "名称\t規格\t単位\t数量\t単価 (円)\t金額 (円)\t摘要\t\n"
                                 "全段削孔工\t\t\t\t\t\t\t\n"
                                 "全段合計\t\t\t\t\t\t\t\n";
    EXPECT_EQ(t.ClipboardText(), expected);
    EXPECT_FALSE(t.DayColumns());
}

TEST(SummaryTableOneStep, OpensOnItsStepWithNavigationOff)
{
    SummaryLines lines(1);
    lines.add({1, 1, 0, 0}, "削孔工", 1);
    lines.add({1, 1, 1, 0}, "計");
    lines.add({1, 2, 0, 0}, "諸経費");
    lines.add({1, 3, 0, 0}, "合計");
    lines.add({0, 1, 0, 0}, "全段合計", 1);
    SummaryView v;
    v.SoukatuAmountCol = lines.col;
    SummaryTable t(v, 0);
    EXPECT_EQ(t.CurrentStep(), 1);
    EXPECT_FALSE(t.AllStepsEnabled());
    EXPECT_FALSE(t.PreviousEnabled());
    EXPECT_FALSE(t.NextEnabled());
    EXPECT_TRUE(t.BreakdownEnabled());
    EXPECT_EQ(t.Rows().size(), 3u);
}

TEST(SummaryTableGaps, AMissingGeneralLineShowsAnEmptyRow)
{
    SummaryLines lines(1);
    lines.add({1, 1, 0, 0}, "削孔工");
    lines.add({1, 3, 0, 0}, "諸経費");
    lines.add({1, 4, 0, 0}, "合計");
    lines.add({0, 1, 0, 0}, "全段合計", 1);
    SummaryView v;
    v.SoukatuAmountCol = lines.col;
    SummaryTable t(v, 0);
    ASSERT_EQ(t.Rows().size(), 4u);
    EXPECT_EQ(t.Rows()[1], SummaryTable::Row{});
    EXPECT_EQ(t.Rows()[2][1], "諸経費");
    t.ChooseRow(2);
    EXPECT_FALSE(t.BreakdownEnabled());
}

TEST(SummaryTableEmpty, DisablesEverythingAndCopiesNothing)
{
    SummaryView v;
    v.SoukatuAmountCol = std::make_shared<clsAmountCol>();
    SummaryTable t(v, 0);
    EXPECT_TRUE(t.Empty());
    EXPECT_FALSE(t.AllStepsEnabled());
    EXPECT_FALSE(t.StepFieldEnabled());
    EXPECT_FALSE(t.BreakdownEnabled());
    EXPECT_EQ(t.AtariCaption(), "");
    EXPECT_EQ(t.StepCountText(), "");
    EXPECT_TRUE(t.Rows().empty());
    EXPECT_FALSE(t.ClipboardText().has_value());
}

} // namespace summary_table_test
} // namespace tarvek::estimate

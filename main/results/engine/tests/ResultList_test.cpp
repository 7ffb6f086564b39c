#include "main/results/engine/ResultList.h"

#include "common/VbError.h"
#include "main/results/engine/tests/ResultsFixture.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

namespace tarvek::results {
namespace {

using test::FixturePattern;
using test::MakeSearch;

TEST(ResultThousands, AnchorAndBodyTruncateMaintenanceRoundsHalfToEven)
{
    EXPECT_EQ(ThousandsTruncated(1999), 1);
    EXPECT_EQ(ThousandsTruncated(999), 0);
    EXPECT_EQ(ThousandsTruncated(1234567), 1234);
    EXPECT_EQ(ThousandsRounded(1500), 2);
    EXPECT_EQ(ThousandsRounded(2500), 2);
    EXPECT_EQ(ThousandsRounded(2501), 3);
    EXPECT_EQ(ThousandsRounded(1499), 1);
}

TEST(ResultThousands, ListShowsTruncatedAmountsAndRoundedMaintenance)
{
    layout::LayoutSearchTables tables;
    FixturePattern p;
    p.ancYen = 1999;
    p.frameYen = 2999;             // 2 thousand
    MakeSearch(tables, {p}, true); // maintenance 81500 yen: 81.5 -> 82
    ResultListOptions options;
    options.maintenance = true;
    const ResultList list = ResultList::Build(tables, options);
    EXPECT_EQ(list.Cell(15, 1).text, "1");
    EXPECT_EQ(list.Cell(17, 1).text, "2");
    EXPECT_EQ(list.Cell(26, 1).text, "82");
    EXPECT_EQ(list.Cell(18, 1).text, "85");
}

// ----- one row per result code -----

struct CodeCase {
    std::int16_t code;
    std::int16_t bodyOk;
    const char* tendonText; // column 7
    bool tendonRed;
    const char* quantity; // column 16
    bool quantityRed;
    const char* body; // column 31
    bool bodyRed;
    const char* total; // column 18
    const char* name;
};

class ResultCodeRow : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ResultCodeRow, ShowsTheCodeWhereTheWindowDoes)
{
    const CodeCase& c = GetParam();
    layout::LayoutSearchTables tables;
    FixturePattern p;
    p.code = c.code;
    p.bodyOk = c.bodyOk;
    MakeSearch(tables, {p}, false);
    const ResultList list = ResultList::Build(tables, {});

    EXPECT_EQ(list.Cell(7, 1).text, c.tendonText);
    EXPECT_EQ(list.Cell(7, 1).colour == CellColour::Red, c.tendonRed);
    EXPECT_EQ(list.Cell(16, 1).text, c.quantity);
    EXPECT_EQ(list.Cell(16, 1).colour == CellColour::Red, c.quantityRed);
    EXPECT_EQ(list.Cell(31, 1).text, c.body);
    EXPECT_EQ(list.Cell(31, 1).colour == CellColour::Red, c.bodyRed);
    EXPECT_EQ(list.Cell(18, 1).text, c.total);
    if (IsAnchorError(c.code)) {
        for (int col = 8; col <= 18; ++col) {
            EXPECT_EQ(list.Cell(col, 1).text, "") << "column " << col;
        }
        EXPECT_EQ(tables.Detail(0).AnchorLengthPer10m, 0.0);
        EXPECT_EQ(tables.Detail(0).AncCost, -1);
        EXPECT_EQ(list.DetailCell(1, 1).text, "");
        EXPECT_EQ(list.TotalCell(1, 1).text, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ResultCodeRow,
    ::testing::Values(CodeCase{0, -1, "F100", false, "20", false, "300×300", false, "1734", "sound"},
                      CodeCase{1, -1, "Td範囲外", true, "", false, "", false, "", "td out of range"},
                      CodeCase{2, -1, "計算不能", true, "", false, "", false, "", "not calculable"},
                      CodeCase{3, -1, "配置不可2", true, "", false, "", false, "", "rows not placed"},
                      CodeCase{4, -1, "配置不可1", true, "", false, "", false, "", "line not crossed"},
                      CodeCase{5, -1, "ﾃﾝﾄﾞﾝなし", true, "", false, "", false, "", "no tendon"},
                      CodeCase{6, -1, "La範囲外", true, "", false, "", false, "", "La out of range"},
                      CodeCase{7, -1, "F100", false, "角度OUT ", true, "300×300", false, "", "angle out"},
                      CodeCase{7, 0, "F100", false, "", false, "", true, "", "angle out without a body"},
                      CodeCase{8, 0, "F100", false, "", false, "張出不可", true, "", "overhang"},
                      CodeCase{9, 0, "F100", false, "", false, "許容規格なし", true, "", "no allowable body"},
                      CodeCase{10, 0, "F100", false, "", false, "配置規格なし", true, "", "no placeable body"}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return test_support::CaseName(info.param.name); });

TEST(ResultCodeRow, BodyErrorTextReplacesTheWorkingDesignation)
{
    layout::LayoutSearchTables tables;
    FixturePattern p;
    p.code = 9;
    p.bodyOk = 0;
    MakeSearch(tables, {p}, false);
    tables.BodySummary(0).BodyText = "P-1";
    const ResultList list = ResultList::Build(tables, {});
    EXPECT_EQ(tables.BodySummary(0).BodyText, "許容規格なし");
    EXPECT_EQ(list.Cell(25, 1).text, "許容規格なし");
}

TEST(ResultCodeRow, SectionsDifferingBetweenRangesShowADash)
{
    layout::LayoutSearchTables tables;
    MakeSearch(tables, {FixturePattern{}}, false);
    tables.BodySummary(0).SectionB = 0.0f;
    EXPECT_EQ(ResultList::Build(tables, {}).Cell(31, 1).text, "   -   ");
}

TEST(ResultCodeRow, GraspDesignationFromTheBodySizes)
{
    layout::LayoutSearchTables tables;
    MakeSearch(tables, {FixturePattern{}}, false);
    auto& b = tables.BodySummary(0);
    b.SectionA = 0.5f;   // x 1000 / 100 = 5 -> "05"
    b.SectionB = 250.0f; // / 10 = 25
    b.Value1 = 1.2f;     // x 1000 / 10 = 120
    b.Value2 = 0.016f;   // x 1000 = 16
    ResultListOptions options;
    options.typeHan = 5;
    EXPECT_EQ(ResultList::Build(tables, options).Cell(31, 1).text, "RC0525,BP12016");
}

// ----- costs -----

TEST(PatternCosts, StandInGivesNoAmountsAndNoDays)
{
    layout::LayoutSearchTables tables;
    MakeSearch(tables, {FixturePattern{}}, true);
    NoPatternCosts none;
    ComputePatternCosts(tables, none, true);
    const layout::typPatternDetail& d = tables.Detail(0);
    EXPECT_EQ(d.AncCost, -1);
    EXPECT_EQ(d.FrameCost, -1);
    EXPECT_EQ(d.IjiCost, -1);
    EXPECT_EQ(d.AncDays, kNotComputed);
    EXPECT_EQ(d.TotalDays, kNotComputed);
    EXPECT_EQ(tables.PatternDetailsSaved[0], d);
    ResultListOptions options;
    options.maintenance = true;
    options.days = true;
    const ResultList list = ResultList::Build(tables, options);
    for (const int col : {15, 16, 17, 18, 26, 28, 29, 30}) {
        EXPECT_EQ(list.Cell(col, 1).text, "") << "column " << col;
    }
    EXPECT_EQ(list.Cell(7, 1).text, "F100");
    EXPECT_EQ(list.Cell(14, 1).text, "168.00");
}

TEST(PatternCosts, AnchorDaysNotAvailableShowADashInTheDetailList)
{
    layout::LayoutSearchTables tables;
    MakeSearch(tables, {FixturePattern{}}, false);
    tables.Detail(0).AncDays = -1.0f;
    ResultListOptions options;
    options.days = true;
    const ResultList list = ResultList::Build(tables, options);
    EXPECT_EQ(list.Cell(27, 1).text, "-1.0");
    EXPECT_EQ(list.Cell(28, 1).text, "");
    EXPECT_EQ(list.DetailCell(9, 1), (ListCell{"-", CellColour::Black, CellAlign::Right}));
    tables.Detail(0).AncDays = 12.5f;
    EXPECT_EQ(ResultList::Build(tables, options).DetailCell(9, 1).text, "12.5");
}

// ----- sorting -----

TEST(CompareCellTexts, NumbersByValueTextsAsTextsEmptyLastEitherWay)
{
    EXPECT_LT(CompareCellTexts("9", "10", false), 0);
    EXPECT_GT(CompareCellTexts("9", "10", true), 0);
    EXPECT_LT(CompareCellTexts("SSL", "VSL", false), 0);
    EXPECT_GT(CompareCellTexts("", "1", false), 0);
    EXPECT_GT(CompareCellTexts("", "1", true), 0);
    EXPECT_LT(CompareCellTexts("1", "", true), 0);
    EXPECT_EQ(CompareCellTexts("", "", true), 0);
    EXPECT_LT(CompareCellTexts("5", "角度OUT ", false), 0);
}

TEST(ResultSort, ByTotalThenTdThenKindWithTheTickedRowFollowing)
{
    layout::LayoutSearchTables tables;
    std::vector<FixturePattern> ps(5);
    // totals (thousand yen): 1000+500 = 1500, 900+100 = 1000, 1000+500 = 1500, 1000+500 = 1500, error (empty)
    ps[0].ancYen = 1000000;
    ps[0].td = 300.0f;
    ps[0].kind = "VSL";
    ps[1].ancYen = 900000;
    ps[1].frameYen = 100000;
    ps[2].ancYen = 1000000;
    ps[2].td = 300.0f;
    ps[2].kind = "SSL";
    ps[3].ancYen = 1000000;
    ps[3].td = 250.0f;
    ps[4].code = 1;
    MakeSearch(tables, ps, false);
    ResultList list = ResultList::Build(tables, {});
    list.Click(kCheckColumn, 3); // pattern index 2
    list.Sort(SortKeysOf({18, 5, 6}, {0, 0, 0}));

    std::vector<int> order;
    for (int i = 1; i <= list.RowCount(); ++i) {
        order.push_back(list.PatternIndexOfRow(i));
    }
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 0, 4}));
    EXPECT_EQ(list.CheckedRow(), 3);
    EXPECT_TRUE(list.IsChecked(3));
    EXPECT_EQ(list.HighlightedRow(), 3);
    for (int i = 1; i <= list.RowCount(); ++i) {
        EXPECT_EQ(list.TotalCell(1, i).text, list.Cell(18, i).text);
        EXPECT_EQ(list.DetailCell(8, i).text, list.Cell(15, i).text);
    }
    const auto texts = list.CollectListTexts();
    EXPECT_EQ(texts[19], (std::vector<std::string>{"1", "3", "2", "0", "4"}));
    EXPECT_TRUE(texts[1][0].empty());

    list.Sort(SortKeysOf({18, 99, 99}, {1, 0, 0}));
    EXPECT_EQ(list.PatternIndexOfRow(5), 4) << "an empty total stays last when descending";
}

// ----- picking -----

TEST(ResultPick, ClickTicksOneRowAndMovesTheHighlight)
{
    layout::LayoutSearchTables tables;
    MakeSearch(tables, std::vector<FixturePattern>(3), false);
    ResultList list = ResultList::Build(tables, {});
    list.Click(kCheckColumn, 2);
    list.Click(kCheckColumn, 3);
    EXPECT_FALSE(list.IsChecked(2));
    EXPECT_TRUE(list.IsChecked(3));
    EXPECT_EQ(list.HighlightedRow(), 3);
    EXPECT_FALSE(list.IsPainted(ListKind::Pattern, 1, 3));
    EXPECT_TRUE(list.IsPainted(ListKind::Pattern, 2, 3));
    EXPECT_TRUE(list.IsPainted(ListKind::Detail, 1, 3));
    EXPECT_FALSE(list.IsPainted(ListKind::Total, 1, 2));
    list.Click(kCheckColumn, 3);
    EXPECT_TRUE(list.IsChecked(3)) << "a click on the chosen row keeps it";
    list.Click(2, 1);
    EXPECT_EQ(list.CheckedRow(), 3);
    list.SetChecked(3, false);
    EXPECT_EQ(list.HighlightedRow(), 0);
    list.SetChecked(1, true); // keyboard: a second ticked row
    list.SetChecked(3, true);
    EXPECT_EQ(list.FirstCheckedRow(), 1);
}

TEST(ResultPick, OpeningAfterASearchTicksTheFirstSortedRow)
{
    layout::LayoutSearchTables tables;
    std::vector<FixturePattern> ps(2);
    ps[0].ancYen = 2000000;
    MakeSearch(tables, ps, false);
    ResultListOptions options;
    options.afterSearch = true;
    ResultList list = ResultList::Build(tables, options);
    list.Open(SortKeysOf({18, 5, 6}, {0, 0, 0}));
    EXPECT_EQ(list.CheckedRow(), 1);
    EXPECT_TRUE(list.IsChecked(1));
    EXPECT_EQ(list.PatternIndexOfRow(1), 1);
    EXPECT_EQ(list.HighlightedRow(), 1);

    ResultList again = ResultList::Build(tables, {});
    again.Open(SortKeysOf({18, 5, 6}, {0, 0, 0}));
    EXPECT_EQ(again.CheckedRow(), 0);
    EXPECT_EQ(again.FirstCheckedRow(), 0);
}

// ----- clipboard -----

TEST(ResultClipboard, HeaderLinesAndRowsOfTheShownColumns)
{
    layout::LayoutSearchTables tables;
    std::vector<FixturePattern> ps(2);
    ps[1].code = 5;
    MakeSearch(tables, ps, false);
    ResultList list = ResultList::Build(tables, {});
    list.Click(kCheckColumn, 1);
    const std::string text = list.ClipboardText();

    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t pos = text.find('\n'); pos != std::string::npos; pos = text.find('\n', start)) {
        lines.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    ASSERT_EQ(start, text.size()) << "every line ends with a line feed";
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "No.\t指定\t段数\t水平間隔\tｱﾝｶｰ傾角\t設計ｱﾝｶｰ力\tｱﾝｶｰ種別\tﾃﾝﾄﾞﾝ規格\t反力体規格(断面形状)\t"
                        "1本当り ｱﾝｶｰ体長\t\t\t1断面当り ｱﾝｶｰ長\t\t\t施工延長 １０.０m当り 参考工費\t\t\t\t\t");
    EXPECT_EQ(lines[1],
              "\t\t\t\t\t\t\t\t\tｱﾝｶｰ体長(計算値)\t\t(決定値)\t自由長\tｱﾝｶｰ体長\t合計\tｱﾝｶｰ\t\t反力体\t\t金額\t");
    EXPECT_EQ(lines[3],
              "\t\tm(段)\ta(m)\tα(°)\tTd(kN/本)\t\t\t(mm)\tlsa(m)\tla(m)\tLa(m)\tlf(m)\tLa(m)\tL(m)\t(m)\t(千円)\t"
              "(m)\t(千円)\t(千円)\t");
    EXPECT_EQ(lines[4], "1\t●\t3\t2.5\t20\t300\tSSL\tF100\t300×300\t3.10\t2.50\t4.0\t30.00\t12.0\t42.00\t168."
                        "00\t1234\t20\t500\t1734\t");
    EXPECT_EQ(lines[5], "2\t\t3\t2.5\t20\t300\tSSL\tﾃﾝﾄﾞﾝなし\t\t\t\t\t\t\t\t\t\t\t\t\t");
}

TEST(ResultClipboard, EmptyListGivesNothing)
{
    layout::LayoutSearchTables tables;
    MakeSearch(tables, {}, false);
    EXPECT_EQ(ResultList::Build(tables, {}).ClipboardText(), "");
}

TEST(RemoveLineFeeds, KeepsCarriageReturns)
{
    EXPECT_EQ(RemoveLineFeeds("水平\n間隔\r\n"), "水平間隔\r");
}

// ----- refusals -----

TEST(ResultRefusals, EmptyListShowsTheSelectionError)
{
    layout::LayoutSearchTables tables;
    MakeSearch(tables, {}, false);
    const ResultList list = ResultList::Build(tables, {});
    RecordingMessageSink sink;
    EXPECT_FALSE(SelectedPattern(list, sink).has_value());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "選択対象がチェックされていません。１つ選択してください。");
    EXPECT_EQ(sink.messages[0].caption, "選択エラー");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(PatternShownOnClose(list).has_value());
}

TEST(ResultRefusals, OnwardStepsOfAPatternWithoutForceOrBondLength)
{
    layout::LayoutSearchTables tables;
    MakeSearch(tables, std::vector<FixturePattern>(2), false);
    tables.Result(1).Kettei_La = 0.0f;
    EXPECT_FALSE(RefuseOnward(OnwardStep::DetailedCalculation, tables, 0).has_value());
    EXPECT_EQ(RefuseOnward(OnwardStep::DetailedCalculation, tables, 1)->text,
              "計算不能なデータのため、[アンカー設定へ(詳細計算)]には進めません。");
    EXPECT_EQ(RefuseOnward(OnwardStep::Quantity, tables, 1)->text,
              "計算不能なデータのため、[数量計算(アンカー工)]には進めません。");
    EXPECT_FALSE(RefuseOnward(OnwardStep::RangeBodies, tables, 1).has_value());
    tables.Result(1).AncRyoku = 0.0f;
    EXPECT_EQ(RefuseOnward(OnwardStep::RangeBodies, tables, 1)->text,
              "計算不能なデータのため、[反力体範囲別計算]には進めません｡ ");
    EXPECT_THROW(RefuseOnward(OnwardStep::Quantity, tables, 600), VbError);
}

TEST(ResultRefusals, ReportRowOfPatternSevenAmongThreeTendonsIsTwo)
{
    RecordingMessageSink sink;
    EXPECT_EQ(AnchorReportRow(7, 3, sink), 2);
    EXPECT_EQ(AnchorReportRow(0, 1, sink), 1);
    EXPECT_TRUE(sink.messages.empty());
}

TEST(ResultRefusals, ReportRowWithoutTendonsIsRefusedWithAMessage)
{
    RecordingMessageSink sink;
    EXPECT_FALSE(AnchorReportRow(7, 0, sink).has_value());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Information);
}

TEST(ResultColumns, HiddenColumnsFollowTheEstimateOptions)
{
    ResultListOptions options;
    auto detail = ListColumns(ListKind::Detail, options);
    EXPECT_TRUE(detail[8].hidden);
    EXPECT_TRUE(detail[11].hidden);
    EXPECT_TRUE(detail[12].hidden);
    EXPECT_TRUE(ListColumns(ListKind::Total, options)[1].hidden);
    EXPECT_EQ(LastDetailColumn(options), 11);
    options.days = true;
    EXPECT_EQ(LastDetailColumn(options), 12);
    options.maintenance = true;
    EXPECT_EQ(LastDetailColumn(options), 13);
    options.typeHan = 4; // HanType 5
    EXPECT_EQ(ListColumns(ListKind::Detail, options)[9].header[3], "(㎡)");
    EXPECT_EQ(ListColumns(ListKind::Pattern, options)[30].header[0], "反力体規格\n(断面形状)");
    options.typeHan = 7;
    EXPECT_EQ(ListColumns(ListKind::Pattern, options)[30].header[3], "-");
    EXPECT_EQ(ListColumns(ListKind::Detail, options)[9].header[3], "(基)");
}

} // namespace
} // namespace tarvek::results

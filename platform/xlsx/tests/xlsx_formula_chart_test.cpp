// Formula cells, charts and repeated blocks of rows: in the model, in a
// layout file and in the written .xlsx.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/VbError.h"
#include "platform/xlsx/LayoutFile.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlsxWriter.h"
#include "platform/xlsx/tests/XlsxTestKit.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

namespace tarvek::xlsx {
namespace {

using test_kit::ReadCharts;
using test_kit::ReadSheetXml;
using test_kit::Unzip;

// A paste two rows lower: relative rows move, absolute ones stay.
std::string PastedTwoLower(std::string_view formula)
{
    return ShiftFormulaRows(formula, [](int row, bool absolute, bool) { return absolute ? row : row + 2; });
}

TEST(FormulaRows, APasteMovesRelativeRowsOnly)
{
    const struct {
        const char* formula;
        const char* pasted;
    } cases[] = {
        {"D12+F12", "D14+F14"},
        {"$D$12+D$12+$D12", "$D$12+D$12+$D14"},
        {"SUM(L12:P12)", "SUM(L14:P14)"},
        {"'一覧'!B12&Sheet2!C3:D4", "'一覧'!B14&Sheet2!C5:D6"},
        {"\"A1\"&A1", "\"A1\"&A3"}, // a text is no reference
        {"\"say \"\"B2\"\"\"&B2", "\"say \"\"B2\"\"\"&B4"},
        {"1E5+E5*2.5e-3", "1E5+E7*2.5e-3"},                   // numbers with exponents
        {"LOG10(A1)+ATAN2(B1,C1)", "LOG10(A3)+ATAN2(B3,C3)"}, // function names
        {"A:A+TAX+ABCD1", "A:A+TAX+ABCD1"},                   // columns, names, four letters
    };
    for (const auto& c : cases)
        EXPECT_EQ(PastedTwoLower(c.formula), c.pasted) << c.formula;
}

TEST(FormulaRows, ARowOffTheSheetIsRefused)
{
    EXPECT_THROW(ShiftFormulaRows("A2", [](int row, bool, bool) { return row - 2; }), VbError);
}

TEST(FormulaCells, SetFormulaDropsTheEqualsSignAndRefusesNothing)
{
    Sheet s("s");
    s.setFormula(3, 3, "=D3+F3", 7.5);
    const Cell* c = s.find(3, 3);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, Cell::Kind::Formula);
    EXPECT_EQ(c->text, "D3+F3");
    EXPECT_EQ(c->number, 7.5);
    EXPECT_THROW(s.setFormula(3, 4, "="), VbError);
}

TEST(FormulaCells, InsertedRowsMoveTheReferencesOfThisSheetOnly)
{
    Sheet s("一覧");
    s.setFormula(20, 3, "C12+'他'!C12+$C$13+C5");
    s.insertRows(12, 3);
    EXPECT_EQ(s.find(23, 3)->text, "C15+'他'!C12+$C$16+C5");
}

Chart PageChart(int row)
{
    Chart c;
    c.name = "グラフ 1";
    c.at = {row, 1};
    c.series.push_back(ChartSeries{"設計値", "一覧", Range{10, 12, 10, 16}, Range{12, 12, 12, 16}});
    c.series.push_back(ChartSeries{"here", "", std::nullopt, Range{row + 1, 2, row + 1, 4}});
    return c;
}

// A two-row block at 12..13 under a heading, with a total row below it.
TEST(SheetBlocks, RepeatRowsCopiesTheBlockWithItsFormulasMergesAndCharts)
{
    Sheet s("s");
    s.setText(7, 2, "heading");
    s.setText(12, 2, "#No#");
    s.setFormula(12, 3, "D12+F12");
    s.setFormula(13, 3, "D13+$F$12");
    s.setNumberFormat({12, 6, 13, 6}, "0.00");
    s.merge({12, 18, 13, 18});
    s.setRowHeight(13, 18);
    s.addChart(PageChart(12));
    s.setText(14, 2, "計");
    s.setFormula(14, 18, "SUM(R12:R13)");

    s.repeatRows(12, 13, 2);

    EXPECT_EQ(s.find(7, 2)->text, "heading");
    for (int k = 0; k < 3; ++k) {
        const int r = 12 + 2 * k;
        EXPECT_EQ(s.find(r, 2)->text, "#No#") << r;
        EXPECT_EQ(s.find(r, 3)->text, "D" + std::to_string(r) + "+F" + std::to_string(r)) << r;
        EXPECT_EQ(s.find(r + 1, 3)->text, "D" + std::to_string(r + 1) + "+$F$12") << r;
        EXPECT_EQ(s.find(r + 1, 6)->style.numberFormat, "0.00") << r;
        EXPECT_EQ(s.rowHeights().at(r + 1), 18) << r;
        EXPECT_EQ(s.merges().at(static_cast<std::size_t>(k)), (Range{r, 18, r + 1, 18})) << r;
        const Chart& c = s.charts().at(static_cast<std::size_t>(k));
        EXPECT_EQ(c.at, (CellRef{r, 1})) << r;
        // The other sheet's cells stay; this sheet's move with the block.
        EXPECT_EQ(c.series.at(0).values, (Range{12, 12, 12, 16})) << r;
        EXPECT_EQ(c.series.at(1).values, (Range{r + 1, 2, r + 1, 4})) << r;
    }
    EXPECT_EQ(s.find(18, 2)->text, "計");
    EXPECT_EQ(s.find(18, 18)->text, "SUM(R12:R13)"); // as Excel: an insert below a range leaves it
    EXPECT_EQ(s.find(14, 2)->text, "#No#");
}

TEST(SheetBlocks, RepeatRowsNoTimesChangesNothingAndAReversedBlockIsRefused)
{
    Sheet s("s");
    s.setFormula(1, 1, "B1");
    const Sheet before = s;
    s.repeatRows(1, 1, 0);
    EXPECT_EQ(s, before);
    EXPECT_THROW(s.repeatRows(3, 2, 1), VbError);
}

TEST(SheetBlocks, DeleteRowsTakesCellsMergesAndChartsAndMovesTheRestUp)
{
    Sheet s("s");
    s.setText(1, 1, "page 1");
    s.addChart(PageChart(3));
    s.merge({2, 1, 2, 3});
    s.setText(6, 1, "page 2");
    s.merge({6, 1, 7, 1});
    s.setRowHeight(6, 20);
    Chart second = PageChart(8);
    second.name = "グラフ 2";
    s.addChart(second);
    s.addRowBreak(6);

    s.deleteRows(1, 5);

    EXPECT_EQ(s.find(1, 1)->text, "page 2");
    EXPECT_EQ(s.merges(), (std::vector<Range>{{1, 1, 2, 1}}));
    EXPECT_EQ(s.rowHeights().at(1), 20);
    ASSERT_EQ(s.charts().size(), 1u);
    EXPECT_EQ(s.charts()[0].name, "グラフ 2");
    EXPECT_EQ(s.charts()[0].at, (CellRef{3, 1}));
    EXPECT_TRUE(s.rowBreaks().empty()); // a break before row 1 means nothing
}

Workbook FormulaChartBook()
{
    Workbook book;
    Sheet& list = book.addSheet("一覧");
    for (int c = 12; c <= 16; ++c) {
        list.setText(10, c, "土" + std::to_string(c - 11));
        list.setNumber(12, c, c - 11.5);
        list.setNumber(13, c, c - 11.0);
    }
    list.setFormula(12, 7, "SUM(L12:P12)", 12.5);
    Sheet& graph = book.addSheet("グラフ");
    Chart c;
    c.name = "グラフ 1";
    c.title = "A-1";
    c.kind = ChartKind::Bar;
    c.at = {8, 1};
    c.width = 640;
    c.height = 400;
    c.series.push_back(ChartSeries{"設計値", "一覧", Range{10, 12, 10, 16}, Range{12, 12, 12, 16}});
    c.series.push_back(ChartSeries{"実測値", "一覧", Range{10, 12, 10, 16}, Range{13, 12, 13, 16}});
    graph.addChart(c);
    return book;
}

TEST(XlsxWriter, WritesFormulasWithTheirResultAndNamedCharts)
{
    test_support::ScratchDir dir;
    SaveWorkbook(FormulaChartBook(), dir / "book.xlsx", dir.path());
    const auto parts = Unzip(dir / "book.xlsx");
    const auto list = ReadSheetXml(parts, 1);
    EXPECT_EQ(list.formulas.at("G12"), "SUM(L12:P12)");
    EXPECT_EQ(list.values.at("G12"), "12.5");
    const auto charts = ReadCharts(parts, 2);
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0].description, "グラフ 1");
    EXPECT_EQ(charts[0].title, "A-1");
    EXPECT_EQ(charts[0].at, "A8");
    ASSERT_EQ(charts[0].series.size(), 2u);
    EXPECT_EQ(charts[0].series[0].name, "設計値");
    EXPECT_EQ(charts[0].series[0].categories, "'一覧'!$L$10:$P$10");
    EXPECT_EQ(charts[0].series[1].values, "'一覧'!$L$13:$P$13");
    EXPECT_TRUE(ReadCharts(parts, 1).empty());
}

TEST(LayoutFile, FormulasAndChartsSurviveTheRoundTrip)
{
    const Workbook book = FormulaChartBook();
    const std::string xml = WriteLayout(book);
    EXPECT_EQ(ParseLayout(xml, "round.xml"), book) << xml;
}

struct ChartDamageCase {
    const char* name;
    const char* items;
    const char* what;
};

class LayoutFormulaChartDamage : public ::testing::TestWithParam<ChartDamageCase> {};

TEST_P(LayoutFormulaChartDamage, IsNamedByFileAndLine)
{
    const ChartDamageCase& c = GetParam();
    const std::string xml =
        std::string("<workbook-layout version=\"1\">\n<sheet name=\"1\">\n") + c.items + "\n</sheet></workbook-layout>";
    try {
        ParseLayout(xml, "AnchorIchiran.xml");
        FAIL() << "read";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kInvalidFileFormat);
        const std::string what = e.what();
        EXPECT_EQ(what.rfind("AnchorIchiran.xml: line 3: ", 0), 0u) << what;
        EXPECT_NE(what.find(c.what), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutFormulaChartDamage,
    ::testing::Values(
        ChartDamageCase{"formula and text", "<cell ref=\"A1\" text=\"x\" formula=\"B1\"/>", "text, a number or"},
        ChartDamageCase{"empty formula", "<cell ref=\"A1\" formula=\"=\"/>", "empty formula"},
        ChartDamageCase{"result alone", "<cell ref=\"A1\" result=\"2\"/>", "belongs to a formula"},
        ChartDamageCase{"chart without series", "<chart name=\"g\" ref=\"A1\"/>", "no <series>"},
        ChartDamageCase{"chart without name", "<chart ref=\"A1\"><series values=\"A1:A2\"/></chart>", "\"name\""},
        ChartDamageCase{"chart kind", "<chart name=\"g\" kind=\"pie\" ref=\"A1\"><series values=\"A1\"/></chart>",
                        "\"pie\""},
        ChartDamageCase{"chart over a block", "<chart name=\"g\" ref=\"A1:B2\"><series values=\"A1\"/></chart>",
                        "one cell"},
        ChartDamageCase{"series range", "<chart name=\"g\" ref=\"A1\"><series values=\"L0:P0\"/></chart>", "\"L0:P0\""},
        ChartDamageCase{"same chart twice",
                        "<chart name=\"g\" ref=\"A1\"><series values=\"A1\"/></chart><chart name=\"g\" "
                        "ref=\"A9\"><series values=\"A1\"/></chart>",
                        "twice"}),
    [](const auto& info) { return test_support::CaseName(info.param.name); });

} // namespace
} // namespace tarvek::xlsx

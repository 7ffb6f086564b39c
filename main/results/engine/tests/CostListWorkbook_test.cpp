/*
 * Checks the cost list written to an Excel sheet. Snapshot builds a result list from fixture
 * patterns and returns its texts by column, ExcelCostList writes them below a title and headings,
 * and the tests read cells, borders and page settings back. The days and maintenance flags given
 * to ExcelCostList decide which columns remain. The last test writes workbooks from the reference
 * case and, where LibreOffice is installed, converts them to PDF to look at the printed pages.
 */
#include "main/results/engine/CostListWorkbook.h"

#include "main/reports/engine/tests/ReferenceCase.h"
#include "main/results/engine/ResultList.h"
#include "main/results/engine/tests/ResultsFixture.h"
#include "platform/xlsx/ExcelModule.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlsxWriter.h"
#include "testsupport/CaseName.h"
#include "testsupport/OfficePdf.h"
#include "testsupport/ReportGallery.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarvek::results {
namespace {

using xlsx::Edge;
using xlsx::Line;

// A cell that was never written reads as an empty text, so an expected "" does not tell a missing
// cell from an empty one.
std::string CostListTextAt(const xlsx::Sheet& sheet, int row, int column)
{
    const xlsx::Cell* cell = sheet.find(row, column);
    return cell == nullptr ? std::string() : cell->text;
}

// The outer index of the result is the list column, the inner one the row, counted from 0. A
// checkedRow of 0 ticks nothing.
std::vector<std::vector<std::string>> Snapshot(int patterns, int checkedRow = 0)
{
    layout::LayoutSearchTables tables;
    test::MakeSearch(tables, std::vector<test::FixturePattern>(static_cast<std::size_t>(patterns)), true);
    ResultListOptions options;
    // The list is taken with both options on, whatever the case asks for: removing columns is left
    // to ExcelCostList.
    options.days = true;
    options.maintenance = true;
    ResultList list = ResultList::Build(tables, options);
    if (checkedRow > 0) {
        list.Click(kCheckColumn, checkedRow);
    }
    return list.CollectListTexts();
}

TEST(FormatListText, NumbersTakeThePictureOtherTextsStay)
{
    EXPECT_EQ(FormatListText("12.345", "0.0"), "12.3");
    EXPECT_EQ(FormatListText("12", "0.00"), "12.00");
    EXPECT_EQ(FormatListText("-", "0.0"), "-");
    EXPECT_EQ(FormatListText("", "0.0"), "");
    EXPECT_EQ(FormatListText("ﾃﾝﾄﾞﾝなし", "0.0"), "ﾃﾝﾄﾞﾝなし");
}

struct LayoutCase {
    bool days;
    bool maintenance;
    // Without days three columns go and without maintenance one, so 24 becomes 21, 23 or 20.
    int columns;              // columns left
    const char* lastHeader4;  // row 4 of the last column
    // The total's amount stands in column 23 of the full sheet. With both options off, three of
    // the four removed columns lie left of it, which brings it to column 20.
    const char* header3Col20; // row 3 of column 20 after the removal
    const char* name;
};

class CostListLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CostListLayout, KeepsTheColumnsTheCaseEstimates)
{
    const LayoutCase& c = GetParam();
    xlsx::Workbook book;
    xlsx::ExcelModule::OpenWorkbook(book, {});
    xlsx::ExcelOutputState state;
    ASSERT_TRUE(ExcelCostList(book, Snapshot(2, 1), 1, c.days, c.maintenance, state));
    const xlsx::Sheet& sheet = book.sheet(0);
    EXPECT_EQ(sheet.name(), kCostListTitle);
    int last = 0;
    // Row 6 is the last heading row; its rightmost text tells where the sheet ends.
    for (int col = 1; col <= 24; ++col) {
        if (!CostListTextAt(sheet, 6, col).empty()) {
            last = col;
        }
    }
    EXPECT_EQ(last, c.columns);
    EXPECT_EQ(CostListTextAt(sheet, 4, last == 24 ? 24 : last), c.lastHeader4);
    EXPECT_EQ(CostListTextAt(sheet, 3, 20), c.header3Col20);
}

INSTANTIATE_TEST_SUITE_P(Options, CostListLayout,
                         ::testing::Values(LayoutCase{true, true, 24, "施工日数", "", "days and maintenance"},
                                           LayoutCase{true, false, 23, "施工日数", "", "days only"},
                                           LayoutCase{false, true, 21, "金額", "", "maintenance only"},
                                           LayoutCase{false, false, 20, "金額", "合計", "neither"}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             // The names hold spaces, which GoogleTest does not take in a test
                             // name.
                             return test_support::CaseName(info.param.name);
                         });

TEST(CostList, RowsCarryTheListTextsThroughTheirPictures)
{
    xlsx::Workbook book;
    xlsx::ExcelModule::OpenWorkbook(book, {});
    xlsx::ExcelOutputState state;
    ASSERT_TRUE(ExcelCostList(book, Snapshot(2, 2), 2, true, true, state));
    const xlsx::Sheet& sheet = book.sheet(0);
    EXPECT_EQ(CostListTextAt(sheet, 1, 1), kCostListTitle);
    // Data starts at row 7, so list row 1 is sheet row 7 and the ticked row 2 is sheet row 8. The
    // null check stops the test before the next line reads the cell.
    ASSERT_NE(sheet.find(7, 1), nullptr);
    EXPECT_EQ(sheet.find(7, 1)->number, 1.0);
    EXPECT_EQ(CostListTextAt(sheet, 7, 2), "");
    EXPECT_EQ(CostListTextAt(sheet, 8, 2), "☆");
    EXPECT_EQ(CostListTextAt(sheet, 7, 5), "20.0");  // inclination "0.0"
    EXPECT_EQ(CostListTextAt(sheet, 7, 6), "300.0"); // Td "0.0"
    EXPECT_EQ(CostListTextAt(sheet, 7, 9), "300×300");
    EXPECT_EQ(CostListTextAt(sheet, 7, 13), "30.0"); // free length "0.0"
    EXPECT_EQ(CostListTextAt(sheet, 7, 16), "168.00");
    EXPECT_EQ(CostListTextAt(sheet, 7, 17), "1,234"); // amounts grouped as the printed list shows them
    EXPECT_EQ(CostListTextAt(sheet, 7, 18), "12.5");
    EXPECT_EQ(CostListTextAt(sheet, 7, 22), "82");
    // The total covers the parts: 1,234 and 82 leave 500, the body cost in thousand yen that the
    // fixture also gives in the proposal test.
    EXPECT_EQ(CostListTextAt(sheet, 7, 23), "1,816");
    // the anchor kind one step in from the force before it
    EXPECT_EQ(sheet.find(7, 7)->style.indent, 1);
    EXPECT_EQ(sheet.find(7, 6)->style.indent, 0);
    // "@" is Excel's text format: the cell is shown as written and not read as a number.
    EXPECT_EQ(sheet.find(7, 8)->style.numberFormat, "@");
    EXPECT_EQ(sheet.find(7, 3)->style.border(Edge::Top), Line::Hair);
    EXPECT_EQ(sheet.find(8, 24)->style.border(Edge::Right), Line::Hair) << "the outline";
    EXPECT_EQ(sheet.page().paper, 8);
    EXPECT_EQ(sheet.page().orientation, xlsx::Orientation::Landscape);
    // the headings on every printed sheet of a long list
    EXPECT_EQ(sheet.page().repeatRows, (std::pair{3, 6}));
}

// Without days and maintenance the sheet ends at column 20: no rule stands
// beside it in column 21.
TEST(CostList, TheNarrowestSheetHasNoRuleBesideIt)
{
    xlsx::Workbook book;
    xlsx::ExcelModule::OpenWorkbook(book, {});
    xlsx::ExcelOutputState state;
    ASSERT_TRUE(ExcelCostList(book, Snapshot(2), 0, false, false, state));
    const xlsx::Sheet& sheet = book.sheet(0);
    // A line between two columns can belong to the right edge of the left cell or to the left edge
    // of the right one, so column 20 must have its own and column 21 is checked on both sides.
    EXPECT_EQ(sheet.find(3, 20)->style.border(Edge::Right), Line::Hair);
    for (int row = 1; row <= 8; ++row) {
        const xlsx::Cell* beside = sheet.find(row, 21);
        EXPECT_TRUE(beside == nullptr ||
                    (beside->style.border(Edge::Right) == Line::None && beside->style.border(Edge::Left) == Line::None))
            << "row " << row;
    }
}

TEST(CostList, AnEmptyListHasTitleAndHeadersOnly)
{
    xlsx::Workbook book;
    xlsx::ExcelModule::OpenWorkbook(book, {});
    xlsx::ExcelOutputState state;
    ASSERT_TRUE(ExcelCostList(book, Snapshot(0), 0, true, true, state));
    const xlsx::Sheet& sheet = book.sheet(0);
    EXPECT_EQ(CostListTextAt(sheet, 3, 1), "No");
    EXPECT_EQ(sheet.find(7, 1), nullptr);
    // No data row is started, and without rows the outline is not drawn either.
    EXPECT_EQ(sheet.find(6, 1)->style.border(Edge::Left), Line::None);
}

TEST(CostList, ACancelStopsAfterTheCurrentRow)
{
    xlsx::Workbook book;
    xlsx::ExcelModule::OpenWorkbook(book, {});
    xlsx::ExcelOutputState state;
    // The cancel is already set when the writing starts. Row 7 is still written and row 8 is not,
    // so the state is looked at after a row, and the call then returns false.
    state.ExcelCancelState = 2;
    EXPECT_FALSE(ExcelCostList(book, Snapshot(3), 0, true, true, state));
    EXPECT_NE(book.sheet(0).find(7, 1), nullptr);
    EXPECT_EQ(book.sheet(0).find(8, 1), nullptr);
}

// The Excel cost list in the report gallery: the reference case's list as
// the results window opens it after the search (its first row checked),
// with the days and the maintenance columns and without them, opened in
// LibreOffice; every page passes the page checks.
TEST(CostList, GalleryWorkbooksPassThePageChecks)
{
    test_support::ScratchDir scratch;
    const std::filesystem::path folder = test_support::gallery::Folder("cost-list");
    std::vector<std::filesystem::path> books;
    // The texts are kept beside the books so that the PDF of book b can be compared with the list
    // it came from.
    std::vector<std::vector<std::vector<std::string>>> lists;
    for (const bool full : {true, false}) {
        mainreports::reference_case::ReferenceCase rc(mainreports::reference_case::Body::CribFrame, {full, full});
        ASSERT_FALSE(rc.outcome.Failure) << rc.outcome.Failure->text;
        lists.push_back(rc.ListTexts());
        xlsx::Workbook book;
        xlsx::ExcelModule::OpenWorkbook(book, {});
        xlsx::ExcelOutputState state;
        ASSERT_TRUE(ExcelCostList(book, lists.back(), rc.list->CheckedRow(), full, full, state));
        books.push_back(folder / (full ? "cost-list-excel-days-maintenance.xlsx" : "cost-list-excel.xlsx"));
        xlsx::SaveWorkbook(book, books.back(), scratch.path());
    }
    // Placed after the writing, so the workbooks exist in the gallery even when the conversion is
    // skipped.
    if (!test_support::HasOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: the workbooks are written but not converted "
                        "(scripts/install-deps.sh installs it)";
    const std::filesystem::path converted = folder / "from-xlsx";
    std::filesystem::create_directories(converted);
    const auto pdfs = test_support::ConvertToPdf(books, converted, scratch / "profile");
    // PDFs and lists are paired by position below, so a missing PDF has to stop the test here.
    ASSERT_EQ(pdfs.size(), lists.size());
    for (std::size_t b = 0; b < pdfs.size(); ++b) {
        const auto& pdf = pdfs[b];
        const std::vector<std::vector<std::string>>& texts = lists[b];
        const int rows = static_cast<int>(texts[2].size());
        // The list is one page wide: a row's number and its costs on one
        // line, the headers over them (the 24 columns ran onto a second A3
        // sheet, the costs without the numbers of their rows).
        const int pages = test_support::PdfPages(pdf);
        std::string all;
        // The line break keeps the last line of a page from running into the first line of the
        // next.
        for (int p = 1; p <= pages; ++p)
            all += test_support::PdfText(pdf, p) + "\n";
        // The last row whole: its number first, its total (thousand yen,
        // grouped) on the same line.
        const std::string total = FormatListText(texts[18][static_cast<std::size_t>(rows - 1)], "#,##0");
        bool lastRowWhole = false;
        std::istringstream lines(all);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t first = line.find_first_not_of(' ');
            // The space after the number keeps row 12 from matching "120", and the space before
            // the total keeps "1,816" from matching inside "11,816".
            if (first != std::string::npos &&
                line.compare(first, std::to_string(rows).size() + 1, std::to_string(rows) + " ") == 0 &&
                line.find(" " + total) != std::string::npos)
                lastRowWhole = true;
        }
        EXPECT_TRUE(lastRowWhole) << total << "\n" << all;
        const std::string why = test_support::gallery::FaultsLeftFailure(pdf, std::filesystem::path(TARVEK_SOURCE_DIR) /
                                                                                  "main" / "results" / "engine" /
                                                                                  "tests" / "gallery-faults-left.txt");
        // An empty text is the pass; otherwise it holds the reason that the failure prints.
        EXPECT_TRUE(why.empty()) << why;
    }
}

} // namespace
} // namespace tarvek::results

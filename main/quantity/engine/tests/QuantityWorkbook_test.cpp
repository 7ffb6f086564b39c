/*
 * Builds quantity workbooks in memory from fixture lists and checks their texts, styles, page
 * breaks and page setup cell by cell. The calculation book has three sheets, the list by anchor
 * type has one, and only the last test writes to disk. Each test sets up its lists first and then
 * passes refs() to the builder. Sheets count from 0, rows and columns from 1, and a row break
 * names the first row of the new page.
 */
#include "main/quantity/engine/QuantityWorkbook.h"

#include "main/quantity/engine/tests/QuantityListFixture.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

namespace tarvek::quantity {
namespace {

using test_lists::MakeLists;
using xlsx::Cell;

// Gives a default Cell for a position the sheet does not hold, so a check on a missing cell fails
// on its value instead of following a null pointer. An expected empty text therefore passes for an
// absent cell too. The default is static because the function returns a reference.
const Cell& At(const xlsx::Sheet& s, int row, int column)
{
    const Cell* c = s.find(row, column);
    static const Cell none;
    return c ? *c : none;
}

struct PagingCase {
    const char* what;
    int summaryRows;
    std::vector<int> breaks;
    int lastFramedRow;
};

class SummaryPaging : public ::testing::TestWithParam<PagingCase> {};

// A page is 31 rows: two rows of headings and 29 items. Thirty items fill rows 1 to 31 and put one
// item on a second page, which starts at row 32 and is still framed down to row 62.
TEST_P(SummaryPaging, PagesOf29Items)
{
    auto l = MakeLists(1, 3, GetParam().summaryRows);
    l->soukatu.IsPrintOut = true;
    const xlsx::Workbook book = MakeKeisanBook(l->refs());
    const xlsx::Sheet& s = book.sheet(0);
    EXPECT_EQ(s.rowBreaks(), GetParam().breaks);
    EXPECT_EQ(At(s, GetParam().lastFramedRow, 1).style.border(xlsx::Edge::Bottom), xlsx::Line::Thin)
        << "the frame reaches the page's last row";
    // Uses find and not At, because At would turn the absent cell into an empty one and hide the
    // difference.
    EXPECT_EQ(s.find(GetParam().lastFramedRow + 1, 1), nullptr) << "no empty page after";
}

INSTANTIATE_TEST_SUITE_P(Cases, SummaryPaging,
                         ::testing::Values(PagingCase{"thirty rows make two pages", 30, {32}, 62},
                                           PagingCase{"twenty nine rows make one page", 29, {}, 31}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so the name comes from the row count and not from the
                             // description. A third case needs a branch of its own here.
                             return std::string(info.param.summaryRows == 30 ? "Thirty" : "TwentyNine");
                         });

TEST(QuantityWorkbook, TheCalculationSheetStartsEachTypeOnANewPage)
{
    // Three types of 29 rows fill exactly one page each, so they start at rows 1, 32 and 63, and
    // row 32 carries the title of the second type.
    auto l = MakeLists(3, 29);
    const xlsx::Workbook book = MakeKeisanBook(l->refs());
    ASSERT_EQ(book.sheetCount(), 3u);
    EXPECT_EQ(book.sheet(0).name(), "総括表");
    EXPECT_EQ(book.sheet(1).name(), "計算書");
    EXPECT_EQ(book.sheet(2).name(), "集計表(参考)");
    const xlsx::Sheet& s = book.sheet(1);
    EXPECT_EQ(s.rowBreaks(), (std::vector<int>{32, 63}));
    EXPECT_EQ(At(s, 32, 2).text, "アンカー設置 (T2) 計算書");
    EXPECT_EQ(At(s, 32, 5).text, "(アンカー1本当たり)");
    EXPECT_TRUE(At(s, 1, 2).style.font.bold);
    EXPECT_EQ(At(s, 1, 2).style.font.size, 11);
    EXPECT_EQ(At(s, 2, 4).text, "数 量");
    EXPECT_EQ(At(s, 3, 1).text, "項目1");
    EXPECT_EQ(s.rowHeights().at(31), 23.0);
    EXPECT_EQ(s.columnWidths().at(2), 43.0);
    EXPECT_EQ(At(s, 5, 3).style.border(xlsx::Edge::Left), xlsx::Line::Dotted) << "fine dotted inside";
    EXPECT_NEAR(s.page().marginTop, 900.0 / 1440.0, 1e-12);
    EXPECT_EQ(s.page().orientation, xlsx::Orientation::Portrait);
    // one page across, as many down as the pages need: a program that
    // measures the characters wider scales the page down instead of
    // printing the remarks column on sheets of their own
    EXPECT_EQ(s.page().fitWidth, 1);
    EXPECT_EQ(s.page().fitHeight, 0);
}

TEST(QuantityWorkbook, ASheetWhosePrintFlagIsOffIsHidden)
{
    auto l = MakeLists(5, 2);
    // Only the calculation lists get the flag, so the sheets on both sides of the calculation
    // sheet must come out hidden.
    for (const auto& g : l->keisan)
        g->IsPrintOut = true;
    const xlsx::Workbook book = MakeKeisanBook(l->refs());
    EXPECT_TRUE(book.sheet(0).hidden());
    EXPECT_FALSE(book.sheet(1).hidden());
    EXPECT_TRUE(book.sheet(2).hidden());
}

struct QuantityCellCase {
    const char* text;
    Cell::Kind kind;
    const char* format;
    xlsx::HAlign align;
};

TEST(QuantityWorkbook, QuantityCellsKeepTheDecimalsOfTheirText)
{
    auto l = MakeLists(1, 4);
    l->soukatu.Item(1)->SuryouString = "12";
    l->soukatu.Item(2)->SuryouString = "0.50";
    l->soukatu.Item(3)->SuryouString = "－";
    l->soukatu.Item(4)->SuryouString = "7.000";
    const xlsx::Workbook book = MakeKeisanBook(l->refs());
    const xlsx::Sheet& s = book.sheet(0);
    // Items 1 to 4 stand in rows 3 to 6 under the two heading rows, with the quantity in column 4.
    // The number format takes as many decimals as the text has: "0.50" gives "0.00". A dash is no
    // number, so it stays centred text without a format.
    for (const auto& [row, c] :
         {std::pair{3, QuantityCellCase{"12", Cell::Kind::Number, "0", xlsx::HAlign::Right}},
          std::pair{4, QuantityCellCase{"0.50", Cell::Kind::Number, "0.00", xlsx::HAlign::Right}},
          std::pair{5, QuantityCellCase{"－", Cell::Kind::Text, "", xlsx::HAlign::Centre}},
          std::pair{6, QuantityCellCase{"7.000", Cell::Kind::Number, "0.000", xlsx::HAlign::Right}}}) {
        const Cell& cell = At(s, row, 4);
        EXPECT_EQ(cell.kind, c.kind) << c.text;
        EXPECT_EQ(cell.style.numberFormat, c.format) << c.text;
        EXPECT_EQ(cell.style.hAlign, c.align) << c.text;
    }
    // The cell holds the plain value; the trailing zero of "0.50" lives only in the number format.
    EXPECT_EQ(At(s, 4, 4).number, 0.5);
}

// The texts of a row keep a step from the left sides of their cells, so
// that a quantity never runs on into its remark ("6.0ΣL=10.5m") nor a long
// item into its specification; a centred text (the unit, "－") and a
// number against the right side of its cell take none.
TEST(QuantityWorkbook, TextsKeepClearOfTheCellsBesideThem)
{
    auto l = MakeLists(1, 2);
    l->soukatu.Item(1)->Koumoku = "アンカー鋼材加工・組立、挿入";
    l->soukatu.Item(1)->Kikaku = "PC鋼線より線";
    l->soukatu.Item(1)->Tani = "本";
    l->soukatu.Item(1)->SuryouString = "6.0";
    l->soukatu.Item(1)->Bikou = "ΣL=10.5m";
    l->soukatu.Item(2)->SuryouString = "－";
    const xlsx::Workbook book = MakeKeisanBook(l->refs());
    const xlsx::Sheet& s = book.sheet(0);
    struct Case {
        int row;
        int column;
        int indent;
    };
    // Row 3 is the first item: item, specification and remark are indented, unit and quantity are
    // not. Row 4 has the dash in the quantity column.
    for (const Case& c : {Case{3, 1, 1}, Case{3, 2, 1}, Case{3, 3, 0}, Case{3, 4, 0}, Case{3, 5, 1}, Case{4, 4, 0}})
        EXPECT_EQ(At(s, c.row, c.column).style.indent, c.indent) << "row " << c.row << ", column " << c.column;
}

TEST(QuantityWorkbook, FourteenTypesMakeTwoBlocks)
{
    // The types take columns 4 to 17, so fourteen fill a block exactly (4 + 13 = 17) and push the
    // total into a second one. A page here is 32 rows, two of headings and 30 of items, so the
    // second block starts at row 33 with its column heads in row 34.
    auto l = MakeLists(14, 3);
    const xlsx::Workbook book = MakeIchiranSheet(l->refs(), 0);
    const xlsx::Sheet& s = book.sheet(0);
    EXPECT_EQ(s.name(), "一覧表");
    EXPECT_EQ(s.page().paper, 8) << "A3";
    EXPECT_EQ(s.page().orientation, xlsx::Orientation::Landscape);
    EXPECT_EQ(s.page().fitWidth, 1);
    EXPECT_EQ(s.page().fitHeight, 0);
    EXPECT_EQ(s.rowBreaks(), (std::vector<int>{33}));
    EXPECT_EQ(At(s, 2, 4).text, "No.1\n11.0m\n1本");
    EXPECT_EQ(At(s, 2, 17).text, "No.14\n24.0m\n14本");
    EXPECT_EQ(At(s, 1, 17).text, "(アンカー長別一覧)");
    // The second block: only the total and the remarks.
    EXPECT_EQ(At(s, 34, 17).text, "合計");
    EXPECT_EQ(At(s, 34, 4).text, "");
    EXPECT_EQ(At(s, 35, 17).kind, Cell::Kind::Number);
    EXPECT_EQ(At(s, 35, 18).text, "備考1");
    EXPECT_EQ(At(s, 35, 17).style.border(xlsx::Edge::Left), xlsx::Line::Thin);
    EXPECT_EQ(s.rowHeights().at(34), 33.0);
}

TEST(QuantityWorkbook, FifteenTypesAndThirtyOneRows)
{
    // One type and one row too many for a single page: two blocks of two pages give four pages of
    // 32 rows, starting at 1, 33, 65 and 97. Item 1 of the second block is in row 67, item 31
    // follows the headings of the last page in row 99, and the frame ends at row 4 x 32 = 128.
    auto l = MakeLists(15, 31);
    const xlsx::Workbook book = MakeIchiranSheet(l->refs(), 1);
    const xlsx::Sheet& s = book.sheet(0);
    // Two pages per block: 30 rows and 1 row.
    EXPECT_EQ(s.rowBreaks(), (std::vector<int>{33, 65, 97}));
    EXPECT_EQ(At(s, 1, 17).text, "(全長[テンドン長]別一覧)");
    EXPECT_EQ(At(s, 66, 4).text, "No.15\n26.5m\n15本");
    EXPECT_EQ(At(s, 66, 17).text, "合計");
    EXPECT_EQ(At(s, 67, 1).text, "項目1");
    EXPECT_EQ(At(s, 99, 1).text, "項目31");
    EXPECT_EQ(At(s, 128, 1).style.border(xlsx::Edge::Bottom), xlsx::Line::Thin) << "a short page is framed down";
}

TEST(QuantityWorkbook, SavedAtomically)
{
    test_support::ScratchDir dir;
    auto l = MakeLists(2, 3);
    const auto target = dir / "数量計算書.xlsx";
    SaveQuantityWorkbook(MakeKeisanBook(l->refs()), target, dir.path());
    EXPECT_TRUE(std::filesystem::is_regular_file(target));
    // A target folder that does not exist must end in a VbError; the save is not expected to
    // create it.
    EXPECT_THROW(SaveQuantityWorkbook(MakeKeisanBook(l->refs()), dir / "none" / "x.xlsx", dir.path()), VbError);
}

} // namespace
} // namespace tarvek::quantity

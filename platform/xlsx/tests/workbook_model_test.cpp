// The workbook model: references, styles on blocks, row and column moves,
// sheet copies and the marks the fills write into.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/VbError.h"
#include "platform/xlsx/ExcelModule.h"
#include "platform/xlsx/Workbook.h"
#include "testsupport/CaseName.h"

namespace tarvek::xlsx {
namespace {

struct RefCase {
    const char* text;
    Range expected;
};

class RangeParse : public ::testing::TestWithParam<RefCase> {};

TEST_P(RangeParse, GivesTheBlock)
{
    EXPECT_EQ(ParseRange(GetParam().text), GetParam().expected);
    EXPECT_EQ(RangeName(GetParam().expected), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Names, RangeParse,
                         ::testing::Values(RefCase{"A1", {1, 1, 1, 1}}, RefCase{"Z9", {9, 26, 9, 26}},
                                           RefCase{"AA10", {10, 27, 10, 27}}, RefCase{"D19:Y43", {19, 4, 43, 25}},
                                           RefCase{"XFD1048576", {1048576, 16384, 1048576, 16384}}),
                         [](const auto& info) { return test_support::CaseName(info.param.text); });

TEST(RangeParse, RefusesWhatIsNoReference)
{
    for (const char* bad : {"", "1A", "A0", "A", "A1:", "B2:A1", "XFE1", "A1048577", "A1 ", "$A$1"}) {
        EXPECT_THROW(ParseRange(bad), VbError) << bad;
    }
}

TEST(SheetStyles, AnEdgeOfABlockIsItsOuterEdgeOnly)
{
    Sheet s("s");
    s.setBorder({3, 2, 5, 4}, Edge::Top, Line::Hair);
    s.setBorder({3, 2, 5, 4}, Edge::Right, Line::Thin);
    EXPECT_EQ(s.find(3, 3)->style.border(Edge::Top), Line::Hair);
    EXPECT_EQ(s.find(4, 3)->style.border(Edge::Top), Line::None);
    EXPECT_EQ(s.find(4, 4)->style.border(Edge::Right), Line::Thin);
    EXPECT_EQ(s.find(4, 3)->style.border(Edge::Right), Line::None);
    // Every cell of the block exists, empty, so the writer reaches it.
    EXPECT_EQ(s.cells().size(), 9u);
    EXPECT_EQ(s.find(5, 2)->kind, Cell::Kind::Empty);

    s.borderAround({1, 1, 2, 2}, Line::Hair);
    EXPECT_EQ(s.find(1, 1)->style.borders, (std::array{Line::Hair, Line::None, Line::Hair, Line::None}));
    EXPECT_EQ(s.find(2, 2)->style.borders, (std::array{Line::None, Line::Hair, Line::None, Line::Hair}));
}

TEST(SheetStyles, AllCellsSettingsReachOldAndNewCells)
{
    Sheet s("s");
    s.setText(1, 1, "old");
    s.setDefaultHAlign(HAlign::Left);
    s.setDefaultNumberFormat("@");
    s.setText(9, 9, "new");
    for (auto [r, c] : {std::pair{1, 1}, std::pair{9, 9}}) {
        EXPECT_EQ(s.find(r, c)->style.hAlign, HAlign::Left);
        EXPECT_EQ(s.find(r, c)->style.numberFormat, "@");
    }
}

TEST(SheetValues, WritingAnEmptyTextEmptiesTheCellButKeepsItsStyle)
{
    Sheet s("s");
    s.setNumberFormat({1, 1, 1, 1}, "0.0");
    s.setNumber(1, 1, 8.25);
    s.setText(1, 1, "");
    EXPECT_EQ(s.find(1, 1)->kind, Cell::Kind::Empty);
    EXPECT_EQ(s.find(1, 1)->style.numberFormat, "0.0");
}

TEST(SheetMerges, AnOverlapIsRefused)
{
    Sheet s("s");
    s.merge({1, 1, 1, 3});
    try {
        s.merge({1, 3, 2, 4});
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), kRefused);
        EXPECT_NE(std::string(e.what()).find("A1:C1"), std::string::npos);
    }
}

// Row 19 is the template's cost row: copies below it carry its styles,
// height and merges, and everything under it moves down.
TEST(SheetRows, RepeatRowCopiesTheRowBelowItselfAndMovesTheRest)
{
    Sheet s("s");
    s.setText(19, 4, "line");
    s.setNumberFormat({19, 8, 19, 8}, "#,##0");
    s.setRowHeight(19, 15);
    s.merge({19, 4, 19, 5});
    s.setText(44, 4, "以上");
    s.merge({43, 1, 44, 2});
    s.merge({1, 1, 1, 3});
    s.setRowHeight(44, 30);
    s.page().printArea = Range{1, 1, 44, 25};
    s.addPicture(Picture{{30, 2}, 0.5, std::make_shared<const std::string>("x"), "p"});

    s.repeatRow(19, 2);

    for (int r : {20, 21}) {
        EXPECT_EQ(s.find(r, 4)->text, "line") << r;
        EXPECT_EQ(s.find(r, 8)->style.numberFormat, "#,##0") << r;
        EXPECT_EQ(s.rowHeights().at(r), 15) << r;
    }
    EXPECT_EQ(s.find(46, 4)->text, "以上");
    EXPECT_EQ(s.find(44, 4), nullptr);
    EXPECT_EQ(s.rowHeights().at(46), 30);
    EXPECT_EQ(s.rowHeights().count(44), 0u);
    EXPECT_EQ(s.merges(),
              (std::vector<Range>{{19, 4, 19, 5}, {45, 1, 46, 2}, {1, 1, 1, 3}, {20, 4, 20, 5}, {21, 4, 21, 5}}));
    EXPECT_EQ(s.page().printArea, (Range{1, 1, 46, 25}));
    EXPECT_EQ(s.pictures().at(0).at, (CellRef{32, 2}));
}

TEST(SheetRows, RepeatRowNoTimesChangesNothing)
{
    Sheet s("s");
    s.setText(19, 4, "line");
    s.setText(20, 4, "next");
    const Sheet before = s;
    ExcelModule::RepeatRow(s, 19, 0);
    EXPECT_EQ(s, before);
}

TEST(SheetColumns, DeleteColumnMovesCellsWidthsAndMergesLeft)
{
    Sheet s("s");
    for (int c = 1; c <= 5; ++c) {
        s.setText(1, c, std::string(1, char('A' + c - 1)));
        s.setColumnWidth(c, c);
    }
    s.merge({2, 2, 2, 4});         // spans the deleted column: shrinks
    s.merge({3, 3, 3, 3 + 0 + 1}); // C3:D3 loses C: one cell left, no merge
    s.merge({4, 4, 4, 5});         // right of it: moves

    s.deleteColumn(3);

    EXPECT_EQ(s.find(1, 3)->text, "D");
    EXPECT_EQ(s.find(1, 4)->text, "E");
    EXPECT_EQ(s.find(1, 5), nullptr);
    EXPECT_EQ(s.columnWidths(), (std::map<int, double>{{1, 1}, {2, 2}, {3, 4}, {4, 5}}));
    EXPECT_EQ(s.merges(), (std::vector<Range>{{2, 2, 2, 3}, {4, 3, 4, 4}}));
}

TEST(SheetMarks, FindReplaceAndClearMarks)
{
    Sheet s("1");
    s.setText(2, 3, "#Title#");
    s.setText(5, 4, "#Pr1#");
    s.setText(5, 12, "#Pr2#");
    s.setText(6, 4, "延長 #x# m");
    s.setText(7, 4, "#a# und #b#");
    s.setText(8, 4, "単価#");
    s.setText(9, 4, "Title"); // no mark: the word alone

    ExcelModule::PutTextAtMark(s, "Title", "アンカー工法による比較表");
    EXPECT_EQ(s.find(2, 3)->text, "アンカー工法による比較表");
    EXPECT_FALSE(s.findMark("Title"));
    try {
        ExcelModule::PutTextAtMark(s, "Title", "again");
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kObjectNotSet);
        EXPECT_NE(std::string(e.what()).find("#Title#"), std::string::npos);
    }

    ExcelModule::PutTextAtMark(s, "Pr1", "必要抑止力 : 250.0 (kN/m)");
    EXPECT_EQ(s.clearMarks(), 3);
    EXPECT_EQ(s.find(5, 12)->kind, Cell::Kind::Empty); // "#Pr2#" left unfilled
    EXPECT_EQ(s.find(6, 4)->text, "延長  m");
    // A wildcard "#*#" reaches from the first to the last "#".
    EXPECT_EQ(s.find(7, 4)->kind, Cell::Kind::Empty);
    EXPECT_EQ(s.find(8, 4)->text, "単価#");
    EXPECT_EQ(s.find(5, 4)->text, "必要抑止力 : 250.0 (kN/m)");
}

TEST(SheetMarks, PictureAtMarkTakesTheCellAndAMissingFileOnlyEmptiesIt)
{
    Sheet s("1");
    s.setText(8, 4, "#HanImg1#");
    s.setText(12, 4, "#Image1#");
    ExcelModule::PutPictureAtMark(s, "HanImg1", "/nonexistent/GRASP.png", 100);
    EXPECT_EQ(s.find(8, 4)->kind, Cell::Kind::Empty);
    EXPECT_TRUE(s.pictures().empty());
    EXPECT_THROW(ExcelModule::PutPictureAtMark(s, "Image9", "/nonexistent/x.png", 50), VbError);
}

TEST(WorkbookSheets, CopySheetIsDeepAndInsertedAfterTheOriginal)
{
    Workbook book;
    ExcelModule::OpenWorkbook(book, {});
    ASSERT_EQ(book.sheetCount(), 1u);
    book.renameSheet(0, "1");
    book.sheet(0).setText(1, 1, "#Title#");
    book.copySheet(0, "2");
    book.copySheet(0, "3", 2);
    EXPECT_EQ(book.sheet(1).name(), "2");
    EXPECT_EQ(book.sheet(2).name(), "3");
    book.sheet(1).setText(1, 1, "changed");
    EXPECT_EQ(book.sheet(0).find(1, 1)->text, "#Title#");
    EXPECT_EQ(book.sheet(2).find(1, 1)->text, "#Title#");
}

TEST(WorkbookSheets, NamesFollowExcelsRules)
{
    Workbook book;
    book.addSheet("アンカー配置別概算工事費一覧表");
    for (const char* bad :
         {"", "a/b", "a[1]", "x?", "'q'", "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456", "アンカー配置別概算工事費一覧表"}) {
        EXPECT_THROW(book.addSheet(bad), VbError) << bad;
    }
    book.addSheet("Sheet");
    EXPECT_THROW(book.addSheet("SHEET"), VbError);
    EXPECT_NO_THROW(book.addSheet("ABCDEFGHIJKLMNOPQRSTUVWXYZ12345"));
    EXPECT_EQ(book.sheetCount(), 3u);
}

} // namespace
} // namespace tarvek::xlsx

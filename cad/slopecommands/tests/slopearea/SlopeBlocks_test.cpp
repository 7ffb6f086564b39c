/*
 * Checks the rows, blocks and block arrays of the slope area table through their public members.
 * CTriangle holds the sides and turns them into cell texts and areas, CTriangleBlock owns a run of
 * rows, and CBlockArray owns the blocks along with the table settings. Rounding settings are
 * passed in as a CurrentDrawingSettings, so one row can give different texts under different
 * settings. Blocks are tied into groups by position: blockGroup holds the index of the head block,
 * or -1. Indexes out of range come back as null, -1, 0, false or no change, and several tests pin
 * that down.
 */
#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// All decimals 2, rounding half up... as a library just loaded has them
// (method 0 up: the values below are exact, so the method does not show).
CurrentDrawingSettings slopeBlocksSettings(int sHidden = 0)
{
    CurrentDrawingSettings cur;
    cur.curSHidden = sHidden;
    return cur;
}

CTriangle slopeBlocksRow(double a, double b, double c, int shape = 0)
{
    CTriangle t(a, b, c);
    t.shapeFlag = shape;
    return t;
}

TEST(SlopeBlocksRowTest, NewRowsAreLeftHandedAndUnset)
{
    const CTriangle plain;
    const CTriangle sides(3, 4, 5);
    for (const CTriangle* t : {&plain, &sides}) {
        EXPECT_EQ(t->dirFlag, 0);
        EXPECT_EQ(t->stepFlag, 0);
        EXPECT_EQ(t->shapeFlag, 0);
        // -1 marks a length that was not entered. Zero cannot serve for that, since a side of
        // length 0 is a legal row.
        EXPECT_EQ(t->kakkoA, -1.0);
        EXPECT_EQ(t->kakkoB, -1.0);
        EXPECT_EQ(t->kakkoC, -1.0);
    }
    EXPECT_EQ(plain.sideA, -1.0);
    EXPECT_EQ(sides.sideC, 5.0);
}

TEST(SlopeBlocksRowTest, CellTextsOfATriangleWithAndWithoutTheHalfPerimeterColumn)
{
    const CTriangle t = slopeBlocksRow(3, 4, 5);
    // The column numbers keep their meaning whether the half perimeter column is hidden or not: 3
    // is still the half perimeter and 4 the area. Code that skips the hidden column has to do so
    // itself and not renumber.
    for (int hidden : {0, 1}) {
        const CurrentDrawingSettings cur = slopeBlocksSettings(hidden);
        EXPECT_EQ(t.GetCellText(0, 0, 0, cur), "3.00");
        EXPECT_EQ(t.GetCellText(1, 0, 0, cur), "4.00");
        EXPECT_EQ(t.GetCellText(2, 0, 0, cur), "5.00");
        // (3 + 4 + 5) / 2 = 6, shown with one decimal more than the sides, so 2 side decimals give
        // 3 here.
        EXPECT_EQ(t.GetCellText(3, 0, 0, cur), "6.000");
        // Heron's formula with s = 6: the root of 6 * 3 * 2 * 1 = 36 is 6.
        EXPECT_EQ(t.GetCellText(4, 0, 0, cur), "6.00");
        EXPECT_EQ(t.GetCellText(5, 0, 0, cur), "");
        EXPECT_EQ(t.GetCellText(-1, 0, 0, cur), "");
    }
}

TEST(SlopeBlocksRowTest, CellTextsOfATrapezoid)
{
    const CTriangle t = slopeBlocksRow(2, 3, 4, 1);
    const CurrentDrawingSettings cur = slopeBlocksSettings();
    // A trapezoid has no half perimeter, so column 3 carries the shape's name instead. The third
    // argument turns it into a ditto mark.
    EXPECT_EQ(t.GetCellText(3, 0, 0, cur), "台形");
    EXPECT_EQ(t.GetCellText(3, 0, 1, cur), "〃");
    // A and C are the parallel sides and B is the height: (2 + 4) * 3 / 2 = 9.
    EXPECT_EQ(t.GetCellText(4, 0, 0, cur), "9.00");
    double area = 0;
    ASSERT_TRUE(t.GetRoundedArea(0, cur, area));
    EXPECT_EQ(area, 9.0);
}

// The second argument selects the bracketed sides. They are independent of the plain ones, so both
// sets give their own half perimeter and area from the same row.
TEST(SlopeBlocksRowTest, BracketedTextsUseTheBracketedSettings)
{
    CTriangle t = slopeBlocksRow(3, 4, 5);
    t.kakkoA = 6;
    t.kakkoB = 8;
    t.kakkoC = 10;
    CurrentDrawingSettings cur = slopeBlocksSettings();
    // Entries 0 and 1 are the decimals of the plain sides and the plain area, entries 2 and 3
    // those of the bracketed sides and area. Here a bracketed side gets 1 decimal, its half
    // perimeter 1 + 1 = 2 and its area 3.
    cur.curKeta1 = {2, 2, 1, 3};
    cur.curKeta2 = {2, 2, 1, 3};
    EXPECT_EQ(t.GetCellText(0, 1, 0, cur), "6.0");
    EXPECT_EQ(t.GetCellText(3, 1, 0, cur), "12.00");
    // s = 12, and the root of 12 * 6 * 4 * 2 = 576 is 24.
    EXPECT_EQ(t.GetCellText(4, 1, 0, cur), "24.000");
    EXPECT_EQ(t.GetCellText(4, 0, 0, cur), "6.00");
}

TEST(SlopeBlocksRowTest, SidesRoundBeforeTheAreaIsTaken)
{
    // 3.004 and 4.004 round to 3.00 and 4.00 at two effective decimals: the
    // area is that of 3, 4, 5, not of the unrounded sides (6.0066...).
    const CTriangle t = slopeBlocksRow(3.004, 4.004, 5.0);
    CurrentDrawingSettings cur = slopeBlocksSettings();
    cur.curMarume = {1, 1, 1, 1};
    // Entry 1 gives the plain area 4 decimals while the sides keep 2, so any trace of unrounded
    // sides would show in the text.
    cur.curKeta1 = {2, 4, 2, 2};
    cur.curKeta2 = {2, 4, 2, 2};
    EXPECT_EQ(t.GetCellText(4, 0, 0, cur), "6.0000");
}

// 1 + 1 is less than 5, so no triangle exists. The cell shows kBadAreaText, and GetRoundedArea
// returns false and leaves its output argument alone, which the -7 put in beforehand makes
// visible. Callers must test the result before they add up areas.
TEST(SlopeBlocksRowTest, SidesThatDoNotCloseHaveNoArea)
{
    const CurrentDrawingSettings cur = slopeBlocksSettings();
    const CTriangle t = slopeBlocksRow(1, 1, 5);
    EXPECT_EQ(t.GetCellText(4, 0, 0, cur), kBadAreaText);
    double area = -7;
    EXPECT_FALSE(t.GetRoundedArea(0, cur, area));
    EXPECT_EQ(area, -7);
    // The sides themselves still show.
    EXPECT_EQ(t.GetCellText(2, 0, 0, cur), "5.00");
}

TEST(SlopeBlocksRowTest, OrientationInsideAndBounds)
{
    CTriangle t;
    // A triangle repeats pt[0] in pt[3], which closes the outline. Only a trapezoid has a fourth
    // corner of its own there.
    t.pt = {CDPoint(0, 0), CDPoint(0, -3), CDPoint(4, -3), CDPoint(0, 0)};
    // 0 is counter-clockwise, 1 clockwise and -1 means the vertices lie on one line. The values
    // match dirFlag, where 0 is left and 1 is right.
    EXPECT_EQ(t.GetOrientation(), 0);
    EXPECT_EQ(t.IsInside(CDPoint(1, -2)), 1);
    // The slanted side follows y = -0.75x, so at x = 3 the inside ends at -2.25 and -0.5 lies
    // above it. At x = 1 it ends at -0.75, which leaves -2 inside.
    EXPECT_EQ(t.IsInside(CDPoint(3, -0.5)), 0);
    const CVect box = t.GetBoundRect();
    // The box runs from the lowest x and y in start to the highest in end, whatever the order of
    // the vertices.
    EXPECT_EQ(box.start, CDPoint(0, -3));
    EXPECT_EQ(box.end, CDPoint(4, 0));
    std::swap(t.pt[1], t.pt[2]);
    EXPECT_EQ(t.GetOrientation(), 1);
    t.pt = {CDPoint(0, 0), CDPoint(1, 1), CDPoint(2, 2), CDPoint(0, 0)};
    EXPECT_EQ(t.GetOrientation(), -1);
}

TEST(SlopeBlocksRowTest, CloneCopiesEverything)
{
    CTriangle t = slopeBlocksRow(1, 2, 2.5, 1);
    t.kakkoB = 7;
    t.dirFlag = 1;
    t.stepFlag = 2;
    t.pt[2] = CDPoint(5, 6);
    const auto c = t.Clone();
    EXPECT_EQ(c->sideC, 2.5);
    EXPECT_EQ(c->kakkoB, 7);
    EXPECT_EQ(c->dirFlag, 1);
    EXPECT_EQ(c->stepFlag, 2);
    EXPECT_EQ(c->shapeFlag, 1);
    EXPECT_EQ(c->pt[2], CDPoint(5, 6));
}

TEST(SlopeBlocksBlockTest, RowOperationsIgnoreIndexesOutOfRange)
{
    CTriangleBlock b("A");
    EXPECT_EQ(b.AddTriangle(slopeBlocksRow(1, 1, 1)), 0);
    EXPECT_EQ(b.AddTriangle(slopeBlocksRow(2, 2, 2)), 1);
    // An index equal to the size is out of range as well: InsertTriangle does not append,
    // AddTriangle does.
    b.InsertTriangle(2);
    b.InsertTriangle(-1);
    b.RemoveTriangle(2);
    EXPECT_EQ(b.GetSize(), 2);
    EXPECT_EQ(b.GetTriangle(2), nullptr);
    EXPECT_EQ(b.GetTriangle(-1), nullptr);
    // Inserting puts an unset row at the index and moves the later ones up, so the row with sides
    // 2 goes from 1 to 2.
    b.InsertTriangle(1);
    ASSERT_EQ(b.GetSize(), 3);
    EXPECT_EQ(b.GetTriangle(1)->sideA, -1.0);
    EXPECT_EQ(b.GetTriangle(2)->sideA, 2.0);
    b.RemoveTriangle(0);
    EXPECT_EQ(b.GetTriangle(0)->sideA, -1.0);
    // The current row is stored without a range check, so readers must be ready for GetTriangle to
    // give null for it. The block itself is returned, which allows chaining.
    EXPECT_EQ(b.SetCurTriangle(9)->curTriangle, 9);
    b.RemoveAllTriangles();
    EXPECT_EQ(b.GetSize(), 0);
}

TEST(SlopeBlocksBlockTest, CloneIsAFullCopy)
{
    CTriangleBlock b("法面A");
    b.curTriangle = 1;
    b.blockHead = 7;
    b.headFlag = 0;
    b.blockAngle = 0.5;
    b.blockGroup = 2;
    b.selectMark = 1;
    b.numSymbolCode = 3;
    b.numMojiCode = 2;
    b.inputMode = 1;
    b.points[0] = SurveyPoint{1, 2, 3};
    b.AddTriangle(slopeBlocksRow(3, 4, 5));
    const auto c = b.Clone();
    EXPECT_EQ(c->blockName, "法面A");
    EXPECT_EQ(c->curTriangle, 1);
    EXPECT_EQ(c->blockHead, 7);
    EXPECT_EQ(c->headFlag, 0);
    EXPECT_EQ(c->blockAngle, 0.5);
    EXPECT_EQ(c->blockGroup, 2);
    EXPECT_EQ(c->selectMark, 1);
    EXPECT_EQ(c->numSymbolCode, 3);
    EXPECT_EQ(c->numMojiCode, 2);
    EXPECT_EQ(c->inputMode, 1);
    EXPECT_EQ(c->points, b.points);
    ASSERT_EQ(c->GetSize(), 1);
    // The rows are copied as objects of their own; changing a row of the copy must not reach the
    // source block.
    EXPECT_NE(c->GetTriangle(0), b.GetTriangle(0));
    EXPECT_EQ(c->GetTriangle(0)->sideB, 4.0);
}

// One renumbering case: how the second of three blocks is set up, and the head number expected for
// each block afterwards.
struct SlopeBlocksRenumberCase {
    int secondHeadFlag;
    int secondHead;
    std::vector<int> heads;
};

class SlopeBlocksRenumberTest : public ::testing::TestWithParam<SlopeBlocksRenumberCase> {};

TEST_P(SlopeBlocksRenumberTest, HeadsFollowTheRowsBefore)
{
    CBlockArray arr;
    for (int rows : {3, 4, 2}) {
        auto b = std::make_unique<CTriangleBlock>();
        for (int r = 0; r < rows; ++r)
            b->AddTriangle(CTriangle(3, 4, 5));
        arr.AddBlock(std::move(b));
    }
    // With headFlag 1 the head number is worked out from the block before it. With 0 the number
    // set by hand stays and the count goes on from there.
    arr.GetBlock(1)->headFlag = GetParam().secondHeadFlag;
    arr.GetBlock(1)->blockHead = GetParam().secondHead;
    EXPECT_EQ(arr.RenumberBlocks(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(arr.GetBlock(i)->blockHead, GetParam().heads[static_cast<std::size_t>(i)]) << i;
}

// The blocks have 3, 4 and 2 rows. Automatic heads are 1, 1 + 3 = 4 and 4 + 4 = 8, so the second
// block's stored 1 is overwritten. With the second fixed at 20 the third becomes 20 + 4 = 24.
INSTANTIATE_TEST_SUITE_P(Cases, SlopeBlocksRenumberTest,
                         ::testing::Values(SlopeBlocksRenumberCase{1, 1, {1, 4, 8}},
                                           SlopeBlocksRenumberCase{0, 20, {1, 20, 24}}));

TEST(SlopeBlocksArrayTest, BlocksOutOfRangeAreNull)
{
    CBlockArray arr;
    // curBlock starts at 0 even in an empty array, so the current block can be null.
    EXPECT_EQ(arr.GetCurBlock(), nullptr);
    arr.AddBlock(std::make_unique<CTriangleBlock>("1"));
    arr.AddBlock(std::make_unique<CTriangleBlock>("2"));
    EXPECT_EQ(arr.GetBlock(-1), nullptr);
    EXPECT_EQ(arr.GetBlock(2), nullptr);
    EXPECT_EQ(arr.GetBlock(1)->blockName, "2");
    arr.curBlock = 1;
    EXPECT_EQ(arr.GetCurBlock()->blockName, "2");
    EXPECT_EQ(arr.InsertBlock(3, nullptr), -1);
    EXPECT_EQ(arr.InsertBlock(0, std::make_unique<CTriangleBlock>("0")), 0);
    EXPECT_EQ(arr.GetBlock(0)->blockName, "0");
    arr.RemoveBlock(5);
    EXPECT_EQ(arr.GetSize(), 3);
    arr.RemoveAllBlocks();
    EXPECT_EQ(arr.GetSize(), 0);
}

TEST(SlopeBlocksArrayTest, DefaultsOfANewArray)
{
    const CBlockArray arr;
    EXPECT_EQ(arr.gbScale, 100.0);
    EXPECT_EQ(arr.bangouSize, 5.0);
    EXPECT_EQ(arr.zuTextW, 2.0);
    EXPECT_EQ(arr.cellH, 6.0);
    EXPECT_EQ(arr.cellW, 20.0);
    EXPECT_EQ(arr.maxRow, 10);
    EXPECT_EQ(arr.curBlock, 0);
    EXPECT_EQ(arr.firstBlock, -1);
    EXPECT_EQ(arr.lTypeTable, nullptr);
    EXPECT_EQ(arr.sourceGroup, nullptr);
    const CTriangleBlock b;
    EXPECT_EQ(b.blockHead, 1);
    EXPECT_EQ(b.headFlag, 1);
    EXPECT_EQ(b.blockGroup, -1);
    EXPECT_EQ(b.numSymbolCode, 1);
    EXPECT_EQ(b.numMojiCode, 0);
    EXPECT_TRUE(b.points[0].IsEmpty());
    // An unused survey point is marked by a huge negative coordinate and not by zeros, because (0,
    // 0, 0) is a valid point.
    EXPECT_EQ(b.points[199].x, -8.999999828524175e20);
}

TEST(SlopeBlocksArrayTest, GroupRowsCountTheHeadAndItsMembers)
{
    CBlockArray arr;
    const int rows[] = {2, 3, 4, 5};
    // Blocks 0 and 2 are heads, blocks 1 and 3 belong to block 0. Members need not follow their
    // head directly, so the count has to go through the whole array.
    const int groups[] = {-1, 0, -1, 0};
    for (int i = 0; i < 4; ++i) {
        auto b = std::make_unique<CTriangleBlock>();
        for (int r = 0; r < rows[i]; ++r)
            b->AddTriangle(CTriangle(3, 4, 5));
        b->blockGroup = groups[i];
        arr.AddBlock(std::move(b));
    }
    EXPECT_EQ(arr.GetGroupTriangleCount(0), 2 + 3 + 5);
    EXPECT_EQ(arr.GetGroupTriangleCount(2), 4);
    // No block has index 4, and a head that does not exist counts as 0 rows.
    EXPECT_EQ(arr.GetGroupTriangleCount(4), 0);
}

TEST(SlopeBlocksArrayTest, LoadDefaultsCopiesTheSettingsAndKeepsTheBlocks)
{
    CBlockArray arr;
    arr.AddBlock(std::make_unique<CTriangleBlock>("1"));
    arr.curBlock = 0;
    SlopeAreaSettings defs;
    defs.keta1 = {3, 2, 3, 2};
    defs.marume = {1, 1, 2, 2};
    defs.font = "ＭＳ 明朝";
    defs.maxRow = 25;
    arr.LoadDefaults(defs, nullptr);
    // The array derives from SlopeAreaSettings, so comparing that base part covers the settings in
    // one go, without the blocks.
    EXPECT_EQ(static_cast<const SlopeAreaSettings&>(arr), defs);
    EXPECT_EQ(arr.GetSize(), 1);
    CurrentDrawingSettings cur;
    arr.CopyRoundingTo(cur);
    EXPECT_EQ(cur.curKeta1, defs.keta1);
    EXPECT_EQ(cur.curMarume, defs.marume);
}

// Blocks 0 and 2 form the group, and block 1 is a decoy whose row would fail too. A failure is
// reported as the block's index in the array and the row's index in that block, here 2 and 1.
// Success sets the block to -1, and a head index past the end is a failure.
TEST(SlopeBlocksArrayTest, LayoutGroupNamesTheFirstRowThatDoesNotStand)
{
    CBlockArray arr;
    auto head = std::make_unique<CTriangleBlock>();
    head->AddTriangle(CTriangle(3, 4, 5));
    arr.AddBlock(std::move(head));
    auto other = std::make_unique<CTriangleBlock>();
    other->AddTriangle(CTriangle(1, 1, 5)); // not of the group: not looked at
    arr.AddBlock(std::move(other));
    auto member = std::make_unique<CTriangleBlock>();
    member->blockGroup = 0;
    member->AddTriangle(CTriangle(3, 4, 5));
    member->AddTriangle(CTriangle(1, 1, 5));
    arr.AddBlock(std::move(member));
    int block = 0, row = 0;
    EXPECT_FALSE(arr.LayoutGroup(0, block, row));
    EXPECT_EQ(block, 2);
    EXPECT_EQ(row, 1);
    arr.GetBlock(2)->RemoveTriangle(1);
    EXPECT_TRUE(arr.LayoutGroup(0, block, row));
    EXPECT_EQ(block, -1);
    EXPECT_FALSE(arr.LayoutGroup(3, block, row));
}

TEST(SlopeBlocksArrayTest, SwapExchangesBlocksAndFields)
{
    CBlockArray a;
    a.gbName = "a";
    a.keta1 = {1, 1, 1, 1};
    a.AddBlock(std::make_unique<CTriangleBlock>("a1"));
    CBlockArray b;
    b.gbName = "b";
    b.curBlock = 1;
    b.AddBlock(std::make_unique<CTriangleBlock>("b1"));
    b.AddBlock(std::make_unique<CTriangleBlock>("b2"));
    a.Swap(b);
    EXPECT_EQ(a.gbName, "b");
    EXPECT_EQ(a.GetSize(), 2);
    // curBlock is exchanged along with the blocks it points into. If it stayed behind, a would
    // show b1 as its current block.
    EXPECT_EQ(a.GetCurBlock()->blockName, "b2");
    EXPECT_EQ(b.keta1[0], 1);
    EXPECT_EQ(b.GetBlock(0)->blockName, "a1");
}

} // namespace
} // namespace tarvek::cad::slope

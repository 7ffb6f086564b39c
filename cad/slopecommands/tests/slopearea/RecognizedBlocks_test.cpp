/*
 * Checks how an ordered list of triangle polylines becomes rows in a CBlockArray and how the same
 * list becomes drawn lines and labels. MakeBlocks puts consecutive triangles into one block as
 * long as side C of one is the very side A of the next, starts a new block at a break, and returns
 * the index of the first block it filled. The array carries state from one outline to the next:
 * curBlock says where to write, firstBlock which table later outlines join, and triNumber and
 * groupId how the figures are numbered and grouped.
 */
#include "cad/slopecommands/engine/slopearea/RecognizedBlocks.h"

#include "cad/slopecommands/engine/slopearea/FigureRecognition.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// A triangle polyline (a, b, c, a) whose drawing lengths are metres.
CLine recogBlocksTri(const CDPoint& a, const CDPoint& b, const CDPoint& c, int scale = 1000)
{
    CLine t;
    for (const CDPoint& p : {a, b, c, a})
        t.AddPt(p);
    // At scale 1000 one drawing unit counts as 1, so a corner distance of 3 is expected as side 3.
    t.SetScale(scale);
    return t;
}

// The third corner P2 over the base p0-p1 with |p1 p2| = sb and |p2 p0| = sc,
// on the side of the base away from `away`.
CDPoint recogBlocksApex(const CDPoint& p0, const CDPoint& p1, double sb, double sc, const CDPoint& away)
{
    const double d = std::hypot(p1.x - p0.x, p1.y - p0.y);
    // Distance from p0 to the foot of the height, by the law of cosines. For the base of length 5
    // with sb = 6 and sc = 7 it is (49 - 36 + 25) / 10 = 3.8, and the height is sqrt(49 - 14.44),
    // about 5.88. The three lengths must form a real triangle, or the square root below has a
    // negative argument.
    const double along = (sc * sc - sb * sb + d * d) / (2.0 * d);
    const double h = std::sqrt(sc * sc - along * along);
    const double ux = (p1.x - p0.x) / d, uy = (p1.y - p0.y) / d;
    const CDPoint m(p0.x + along * ux, p0.y + along * uy);
    // The two candidates mirror each other across the base, as (-uy, ux) is perpendicular to it.
    const CDPoint c1(m.x - h * uy, m.y + h * ux), c2(m.x + h * uy, m.y - h * ux);
    const auto dist = [&](const CDPoint& c) { return std::hypot(c.x - away.x, c.y - away.y); };
    // The farther candidate lies beyond the shared side, so the new triangle does not fold back
    // over the one before it.
    return dist(c1) > dist(c2) ? c1 : c2;
}

// The chain (3, 4, 5), (5, 6, 7), (7, 8, 9), each side C the next one's A.
std::vector<CLine> recogBlocksChain()
{
    const CDPoint a(0, 0), b(3, 0), c(3, 4);
    // The base is handed over as c to a, so triangle (c, a, d) has the sides 5, 6, 7 in that order
    // and starts on the side that closes the first triangle. The next call does the same with d to
    // c.
    const CDPoint d = recogBlocksApex(c, a, 6, 7, b);
    const CDPoint e = recogBlocksApex(d, c, 8, 9, a);
    return {recogBlocksTri(a, b, c), recogBlocksTri(c, a, d), recogBlocksTri(d, c, e)};
}

struct RecogBlocksRows {
    double a, b, c;
};

void recogBlocksExpectRows(const CTriangleBlock& block, const std::vector<RecogBlocksRows>& rows)
{
    // ASSERT_EQ leaves only this helper when it fails, not the calling test; its use here is to
    // keep the loop from reading rows that do not exist.
    ASSERT_EQ(block.GetSize(), static_cast<int>(rows.size())) << block.blockName;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CTriangle* t = block.GetTriangle(static_cast<int>(i));
        // Exact comparison works because the stored sides are rounded to the array's decimals,
        // which removes the error left by the square roots in the corner positions.
        EXPECT_EQ(t->sideA, rows[i].a) << i;
        EXPECT_EQ(t->sideB, rows[i].b) << i;
        EXPECT_EQ(t->sideC, rows[i].c) << i;
        EXPECT_EQ(t->stepFlag, 2) << i;
    }
}

class RecognizedBlocksTest : public ::testing::Test {
protected:
    void SetUp() override { array.keta1 = {3, 2, 2, 2}; }

    void addFilledBlock(const std::string& name, int group = -1)
    {
        auto b = std::make_unique<CTriangleBlock>(name);
        // The row makes the block count as filled; an empty one would be taken over by MakeBlocks
        // instead of being kept.
        b->AddTriangle(CTriangle(1, 1, 1));
        b->blockGroup = group;
        array.AddBlock(std::move(b));
    }

    CBlockArray array;
};

TEST_F(RecognizedBlocksTest, ChainOfThreeBecomesOneBlockOfThreeRows)
{
    // The third argument is 1 for the first outline of a run and 0 for the ones after it.
    EXPECT_EQ(MakeBlocks(array, recogBlocksChain(), 1), 0);
    ASSERT_EQ(array.GetSize(), 1);
    const CTriangleBlock& b = *array.GetBlock(0);
    recogBlocksExpectRows(b, {{3, 4, 5}, {5, 6, 7}, {7, 8, 9}});
    EXPECT_EQ(b.blockName, "1");
    EXPECT_EQ(b.headFlag, 0);
    EXPECT_EQ(b.blockGroup, -1);
    EXPECT_EQ(b.GetTriangle(0)->dirFlag, 0); // counter-clockwise
    EXPECT_EQ(array.curBlock, 0);
}

TEST_F(RecognizedBlocksTest, EqualLengthsWithoutASharedSideBreakTheChain)
{
    // Side A of the second equals side C of the first (5), but the two lie
    // apart: the second starts a block of its own, once.
    const std::vector<CLine> tris = {recogBlocksTri({0, 0}, {3, 0}, {3, 4}),
                                     recogBlocksTri({100, 0}, {105, 0}, {105, 12})};
    EXPECT_EQ(MakeBlocks(array, tris, 1), 0);
    ASSERT_EQ(array.GetSize(), 2);
    recogBlocksExpectRows(*array.GetBlock(0), {{3, 4, 5}});
    recogBlocksExpectRows(*array.GetBlock(1), {{5, 12, 13}});
    EXPECT_EQ(array.GetBlock(1)->blockName, "2");
    EXPECT_EQ(array.GetBlock(1)->headFlag, 1);
    // Within the first outline of a run both blocks have their own table.
    EXPECT_EQ(array.GetBlock(0)->blockGroup, -1);
    EXPECT_EQ(array.GetBlock(1)->blockGroup, -1);
    EXPECT_EQ(array.curBlock, 1);
}

TEST_F(RecognizedBlocksTest, BreakInTheMiddleKeepsEveryRowOnce)
{
    std::vector<CLine> tris = recogBlocksChain();
    // The intruder has side A = 7, the same length as side C before it, but lies far away, which
    // breaks the chain on both sides. Only direct neighbours are compared: the third chain
    // triangle still touches the second, yet it gets its own block.
    tris.insert(tris.begin() + 2, recogBlocksTri({100, 0}, {107, 0}, {107, 24})); // 7, 24, 25
    EXPECT_EQ(MakeBlocks(array, tris, 1), 0);
    ASSERT_EQ(array.GetSize(), 3);
    recogBlocksExpectRows(*array.GetBlock(0), {{3, 4, 5}, {5, 6, 7}});
    recogBlocksExpectRows(*array.GetBlock(1), {{7, 24, 25}});
    recogBlocksExpectRows(*array.GetBlock(2), {{7, 8, 9}});
}

TEST_F(RecognizedBlocksTest, SidesRoundHalfUpAtTheArraysSideDecimals)
{
    array.marume = {2, 2, 2, 2}; // named "down", but recognition rounds half up
    const struct {
        int decimals;
        double expected;
    } cases[] = {{3, 4.124}, {2, 4.12}, {1, 4.1}};
    for (const auto& k : cases) {
        // A new array per case puts each triangle into block 0 under that case's decimals.
        CBlockArray a;
        a.keta1 = {k.decimals, 2, 2, 2};
        // The base 4.12361 gives 4.124 at three decimals, where cutting off would give 4.123. At
        // two and one decimals the next digit is below 5 and the value goes down.
        MakeBlocks(a, {recogBlocksTri({0, 0}, {4.12361, 0}, {0, 3})}, 1);
        EXPECT_EQ(a.GetBlock(0)->GetTriangle(0)->sideA, k.expected) << k.decimals;
    }
}

TEST_F(RecognizedBlocksTest, SidesUseTheTrianglesScale)
{
    // Drawn sides 6, 8 and 10 at scale 500 are halved to 3, 4 and 5.
    MakeBlocks(array, {recogBlocksTri({0, 0}, {6, 0}, {6, 8}, 500)}, 1);
    recogBlocksExpectRows(*array.GetBlock(0), {{3, 4, 5}});
}

TEST_F(RecognizedBlocksTest, EmptyTriangleListStillMakesTheBlock)
{
    // An outline that could not be divided still gets a block, so later outlines keep their place
    // in the sequence.
    EXPECT_EQ(MakeBlocks(array, {}, 1), 0);
    ASSERT_EQ(array.GetSize(), 1);
    EXPECT_EQ(array.GetBlock(0)->GetSize(), 0);
    EXPECT_EQ(array.GetBlock(0)->headFlag, 0);
}

TEST_F(RecognizedBlocksTest, ReplaceCurrentEmptiesOnlyTheCurrentBlock)
{
    addFilledBlock("A");
    // B belongs to the table headed by block 0 and C to the one headed by block 1. Inserting a
    // block between A and B moves B to index 2, so C's reference must change with it while B's
    // stays.
    addFilledBlock("B", 0);
    addFilledBlock("C", 1);
    array.curBlock = 0;
    array.firstBlock = -1;
    EXPECT_EQ(MakeBlocks(array, {recogBlocksTri({0, 0}, {3, 0}, {3, 4})}, 1, RecognitionTarget::ReplaceCurrent), 0);
    // Set by hand here, as a run does after its first outline, so that the next call knows which
    // block heads the table.
    array.firstBlock = 0;
    // The next outline goes after the current block; B and C stay, behind it.
    EXPECT_EQ(MakeBlocks(array, {recogBlocksTri({0, 50}, {6, 50}, {6, 58})}, 0, RecognitionTarget::ReplaceCurrent), 1);
    ASSERT_EQ(array.GetSize(), 4);
    EXPECT_EQ(array.GetBlock(0)->blockName, "A");
    recogBlocksExpectRows(*array.GetBlock(0), {{3, 4, 5}});
    EXPECT_EQ(array.GetBlock(1)->blockName, "2");
    recogBlocksExpectRows(*array.GetBlock(1), {{6, 8, 10}});
    EXPECT_EQ(array.GetBlock(1)->blockGroup, 0);
    EXPECT_EQ(array.GetBlock(1)->blockHead, 2); // numbers on from A's one row
    EXPECT_EQ(array.GetBlock(2)->blockName, "B");
    EXPECT_EQ(array.GetBlock(2)->GetSize(), 1);
    EXPECT_EQ(array.GetBlock(2)->blockGroup, 0); // its head A did not move
    EXPECT_EQ(array.GetBlock(3)->blockName, "C");
    EXPECT_EQ(array.GetBlock(3)->blockGroup, 2); // follows B to its new index
}

TEST_F(RecognizedBlocksTest, AppendKeepsTheCurrentBlockAndBlocksBehindIt)
{
    addFilledBlock("A");
    addFilledBlock("B", 0);
    array.curBlock = 0;
    // The current block A has a row and is kept, so the new block is inserted right behind it,
    // ahead of B, and becomes current.
    EXPECT_EQ(MakeBlocks(array, {recogBlocksTri({0, 0}, {3, 0}, {3, 4})}, 1, RecognitionTarget::Append), 1);
    ASSERT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array.GetBlock(0)->GetSize(), 1);
    EXPECT_EQ(array.GetBlock(0)->GetTriangle(0)->sideA, 1);
    EXPECT_EQ(array.GetBlock(1)->blockName, "2");
    recogBlocksExpectRows(*array.GetBlock(1), {{3, 4, 5}});
    EXPECT_EQ(array.GetBlock(2)->blockName, "B");
    EXPECT_EQ(array.curBlock, 1);
}

TEST_F(RecognizedBlocksTest, BlockHoldingOnlySurveyedPointsStays)
{
    auto b = std::make_unique<CTriangleBlock>("P");
    // The block has no rows, only a point. Points count as content, so it must not be taken for an
    // empty block and filled.
    b->points[0] = {1, 2, 3};
    array.AddBlock(std::move(b));
    array.AddBlock(std::make_unique<CTriangleBlock>("E")); // empty: taken
    array.curBlock = 0;
    EXPECT_EQ(MakeBlocks(array, {recogBlocksTri({0, 0}, {3, 0}, {3, 4})}, 1, RecognitionTarget::Append), 1);
    // No block was inserted: the empty E behind the current block was used and kept its name.
    ASSERT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array.GetBlock(0)->blockName, "P");
    EXPECT_EQ(array.GetBlock(0)->GetPointCount(), 1);
    EXPECT_EQ(array.GetBlock(1)->blockName, "E");
    EXPECT_EQ(array.GetBlock(1)->GetSize(), 1);
}

TEST_F(RecognizedBlocksTest, ReplacedBlockTakesItsRowsAsSideLengths)
{
    auto b = std::make_unique<CTriangleBlock>("P");
    // Recognised rows are side lengths, so the mode has to return to 0 for them to be read as
    // such. The surveyed point is left in place; only the old row 1, 1, 1 is replaced.
    b->inputMode = 1;
    b->points[0] = {1, 2, 3};
    b->AddTriangle(CTriangle(1, 1, 1));
    array.AddBlock(std::move(b));
    MakeBlocks(array, {recogBlocksTri({0, 0}, {3, 0}, {3, 4})}, 1, RecognitionTarget::ReplaceCurrent);
    ASSERT_EQ(array.GetSize(), 1);
    EXPECT_EQ(array.GetBlock(0)->inputMode, 0);
    EXPECT_EQ(array.GetBlock(0)->GetPointCount(), 1);
    recogBlocksExpectRows(*array.GetBlock(0), {{3, 4, 5}});
}

TEST_F(RecognizedBlocksTest, ChainBreakLeavesTheBlocksAngleToItsOwnTriangles)
{
    // The chain's block turns the same whether or not a triangle apart
    // follows it.
    CBlockArray alone;
    // Both arrays must round sides to the same decimals, since the two angles are compared for
    // exact equality.
    alone.keta1 = array.keta1;
    MakeBlocks(alone, recogBlocksChain(), 1);
    std::vector<CLine> tris = recogBlocksChain();
    // This triangle lies apart and turned differently, with a vertical first side. It goes into
    // block 1, and computing block 0's angle after moving on to it would show up here.
    tris.push_back(recogBlocksTri({100, 50}, {100, 0}, {130, 20}));
    MakeBlocks(array, tris, 1);
    ASSERT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array.GetBlock(0)->blockAngle, alone.GetBlock(0)->blockAngle);
}

TEST_F(RecognizedBlocksTest, LaterOutlinesJoinTheFirstBlocksTable)
{
    array.firstBlock = -1;
    const int head = MakeBlocks(array, {recogBlocksTri({0, 0}, {3, 0}, {3, 4})}, 1);
    array.firstBlock = head;
    // These two triangles share no side, so the second outline gives two blocks. Both point to
    // head 0, unlike a break within the first outline, where both blocks keep -1.
    const std::vector<CLine> broken = {recogBlocksTri({0, 50}, {3, 50}, {3, 54}),
                                       recogBlocksTri({100, 50}, {105, 50}, {105, 62})};
    EXPECT_EQ(MakeBlocks(array, broken, 0), 1);
    ASSERT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array.GetBlock(1)->blockGroup, 0);
    EXPECT_EQ(array.GetBlock(2)->blockGroup, 0);
    EXPECT_EQ(array.GetBlock(1)->headFlag, 1);
    EXPECT_EQ(array.GetBlock(2)->headFlag, 1);
}

class RecognizedFigureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.keta1 = {3, 2, 2, 2};
        settings.keta2 = {3, 2, 2, 2};
        settings.marume = {1, 1, 1, 1};
        // Distinct line types for outer lines (11), inner lines (2) and balloons (4) let the tests
        // recognise the parts by type.
        settings.lType = {11, 2, 11, 2, 4, 2};
        settings.bangouSize = 3.5;
        settings.zuTextW = 2.5;
        settings.zuTextH = 2.0;
        settings.font = "ＭＳ ゴシック";
        settings.charSet = 128;
        array.groupId = 7;
    }

    // Two triangles sharing the side (3, 4)-(0, 0): a square-ish chain.
    std::vector<CLine> twoTriangles() const
    {
        // Both polylines carry the shared side from (3, 4) to (0, 0), as side 2 of the first and
        // side 0 of the second. The second triangle's sides are 5, 4 and 3.
        return {recogBlocksTri({0, 0}, {3, 0}, {3, 4}), recogBlocksTri({3, 4}, {0, 0}, {0, 4})};
    }

    SlopeAreaSettings settings;
    CBlockArray array;
};

TEST_F(RecognizedFigureTest, SharedSideIsOneInnerLineAmongFive)
{
    const std::unique_ptr<CMyObList> lines = MakeFigureLines(array, twoTriangles(), settings);
    // Two triangles have six sides, and the shared one is drawn once: 3 + 3 - 1 = 5.
    ASSERT_EQ(lines->GetCount(), 5);
    int inner = 0, outer = 0;
    for (const CStroke& s : *lines) {
        EXPECT_EQ(s.GetGroupID(), 7);
        EXPECT_EQ(s.GetScale(), 1000);
        const auto& l = dynamic_cast<const CLine&>(s);
        ASSERT_EQ(l.GetSize(), 2);
        if (s.GetLineType() == 2) {
            ++inner;
            EXPECT_EQ(l.GetPt(0), CDPoint(3, 4));
            EXPECT_EQ(l.GetPt(1), CDPoint(0, 0));
        } else {
            EXPECT_EQ(s.GetLineType(), 11);
            ++outer;
        }
    }
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 4);
}

TEST_F(RecognizedFigureTest, TwoBalloonsAndFiveSideTextsNumberedOn)
{
    // Numbering continues from the array's counter, so the balloons read 3 and 4 and the counter
    // ends at 5 for the next outline.
    array.triNumber = 3; // the previous outline of the run took 1 and 2
    const std::unique_ptr<CMyObList> labels = MakeFigureLabels(array, twoTriangles(), settings);
    ASSERT_EQ(labels->GetCount(), 7);
    EXPECT_EQ(array.triNumber, 5);
    const char* numbers[] = {"3", "4"};
    // The mean of the three corners: (0 + 3 + 3) / 3 = 2 and (0 + 0 + 4) / 3 = 4/3 for the first
    // triangle.
    const CDPoint centroids[] = {CDPoint(2, 4.0 / 3.0), CDPoint(1, 8.0 / 3.0)};
    for (int i = 0; i < 2; ++i) {
        const auto& b = dynamic_cast<const CPulloutBalloon&>(labels->GetAt(i));
        EXPECT_EQ(b.GetBalloonText().GetString(), numbers[i]);
        EXPECT_EQ(b.GetBalloonType(), 0);
        EXPECT_EQ(b.GetLineType(), 4);
        EXPECT_NEAR(b.GetBalloonCentre().x, centroids[i].x, 1e-12);
        EXPECT_NEAR(b.GetBalloonCentre().y, centroids[i].y, 1e-12);
        EXPECT_EQ(b.GetBalloonText().GetWidth(), 7.0); // 3.5 x 2 / one character
        EXPECT_EQ(b.GetBalloonText().GetHeight(), 3.5);
        EXPECT_EQ(b.GetBalloonText().GetFontName(), "ＭＳ ゴシック");
        EXPECT_EQ(b.GetGroupID(), 7);
    }
    // Sides in order: first triangle 0, 1 (its side 2 is the next one's 0),
    // then the second's 0, 1, 2.
    const struct {
        const char* text;
        CDPoint at;
        double angle;
    } sides[] = {{"3.000", {1.5, 0}, 0.0},
                 {"4.000", {3, 2}, 1.5707963267948966},
                 {"5.000", {1.5, 2}, std::atan2(4.0, 3.0)},
                 {"4.000", {0, 2}, 1.5707963267948966},
                 {"3.000", {1.5, 4}, 0.0}};
    for (int i = 0; i < 5; ++i) {
        // The two balloons come first in the list, so the side texts start at index 2.
        const auto& t = dynamic_cast<const CText&>(labels->GetAt(2 + i));
        EXPECT_EQ(t.GetString(), sides[i].text) << i;
        EXPECT_EQ(t.GetOrg(), sides[i].at) << i;
        EXPECT_NEAR(t.GetAngle(), sides[i].angle, 1e-9) << i;
        EXPECT_EQ(t.GetWidth(), 2.5);
        EXPECT_EQ(t.GetHeight(), 2.0);
        EXPECT_EQ(t.GetPosition(), 14u);
        EXPECT_EQ(t.GetCharSet(), 128);
    }
}

TEST_F(RecognizedFigureTest, SideOfAChainBreakKeepsItsText)
{
    // Two triangles apart: all six sides are written.
    const std::vector<CLine> tris = {recogBlocksTri({0, 0}, {3, 0}, {3, 4}), recogBlocksTri({10, 0}, {13, 0}, {13, 4})};
    const std::unique_ptr<CMyObList> labels = MakeFigureLabels(array, tris, settings);
    EXPECT_EQ(labels->GetCount(), 2 + 6);
}

TEST_F(RecognizedFigureTest, EmptyTrianglesGiveEmptyLists)
{
    // The results are used without a null check: an empty input has to give an empty list object,
    // not a null pointer.
    EXPECT_EQ(MakeFigureLines(array, {}, settings)->GetCount(), 0);
    EXPECT_EQ(MakeFigureLabels(array, {}, settings)->GetCount(), 0);
}

} // namespace
} // namespace tarvek::cad::slope

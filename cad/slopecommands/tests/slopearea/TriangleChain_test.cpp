/*
 * Lays rows out as a chain in which each row's base stands on the top side, pt[2] to pt[3], of the
 * row before. PlaceTriangle puts one row at one of two crossings, and LayoutTriangles goes through
 * the rows in order, chooses the crossing and stops at the first row that cannot close. Later rows
 * depend on the vertices of earlier ones, so rows must be placed from the front. The remaining
 * tests cover reversing the chain, deriving the block's angle from drawn lines, rotated copies and
 * the overlap check.
 */
#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include "platform/cadcore/Line.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvek::cad::slope {
namespace {

void chainExpectPoint(const CDPoint& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

// The step defaults to 2, the whole top side of the row before. Direction 0 is left and 1 is
// right.
CTriangle chainRow(double a, double b, double c, int dir = 0, int step = 2, int shape = 0)
{
    CTriangle t(a, b, c);
    t.dirFlag = dir;
    t.stepFlag = step;
    t.shapeFlag = shape;
    return t;
}

TEST(TriangleChainTest, FirstTriangleStandsOnTheYAxisWithTheCoreCrossingOrder)
{
    CTriangleBlock b;
    b.AddTriangle(chainRow(3, 4, 5));
    ASSERT_EQ(b.PlaceTriangle(0, 0), 1);
    const CTriangle& t = *b.GetTriangle(0);
    // The base is side A, B leads from pt[1] to pt[2] and C from pt[2] back to pt[3]. From (0, -3)
    // side B goes 4 to (4, -3), and C is the 5 back to the origin.
    chainExpectPoint(t.pt[0], 0, 0);
    chainExpectPoint(t.pt[1], 0, -3);
    // The first crossing is the one left of the base's direction.
    chainExpectPoint(t.pt[2], 4, -3);
    chainExpectPoint(t.pt[3], 0, 0);
    // For the first row the second argument turns the base round as well: it now runs up from (0,
    // -3) to (0, 0), and the third vertex falls on the negative x side.
    ASSERT_EQ(b.PlaceTriangle(0, 1), 1);
    chainExpectPoint(t.pt[0], 0, -3);
    chainExpectPoint(t.pt[1], 0, 0);
    chainExpectPoint(t.pt[2], -4, 0);
}

TEST(TriangleChainTest, FirstTriangleTakesItsDirection)
{
    CTriangleBlock left;
    left.AddTriangle(chainRow(3, 4, 5, 0));
    EXPECT_EQ(left.LayoutTriangles(), -1);
    chainExpectPoint(left.GetTriangle(0)->pt[1], 0, -3);
    chainExpectPoint(left.GetTriangle(0)->pt[2], 4, -3);
    EXPECT_EQ(left.GetTriangle(0)->GetOrientation(), 0);

    // R: the mirrored placement, its base pointing up, taken as it comes.
    CTriangleBlock right;
    right.AddTriangle(chainRow(3, 4, 5, 1));
    EXPECT_EQ(right.LayoutTriangles(), -1);
    chainExpectPoint(right.GetTriangle(0)->pt[0], 0, -3);
    chainExpectPoint(right.GetTriangle(0)->pt[1], 0, 0);
    chainExpectPoint(right.GetTriangle(0)->pt[2], -4, 0);
}

// One way to stand a base of length 3 on a top side of length 5, with the base's expected ends.
struct TriangleChainStepCase {
    int step;
    CDPoint start;
    CDPoint end;
};

class TriangleChainStepTest : public ::testing::TestWithParam<TriangleChainStepCase> {};

// The top side of the 3-4-5 row runs from (4, -3) to (0, 0), length 5.
TEST_P(TriangleChainStepTest, BaseStandsOnThePreviousTopSide)
{
    CTriangleBlock b;
    b.AddTriangle(chainRow(3, 4, 5));
    b.AddTriangle(chainRow(3, 4, 5, 0, GetParam().step));
    // The second row reads its base off the first one's vertices, so the first must be placed
    // before it.
    ASSERT_EQ(b.PlaceTriangle(0, 0), 1);
    b.PlaceTriangle(1, 0);
    chainExpectPoint(b.GetTriangle(1)->pt[0], GetParam().start.x, GetParam().start.y);
    chainExpectPoint(b.GetTriangle(1)->pt[1], GetParam().end.x, GetParam().end.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriangleChainStepTest,
                         ::testing::Values(
                             // U: the first 3 units from pt[2].
                             TriangleChainStepCase{0, CDPoint(4, -3), CDPoint(1.6, -1.2)},
                             // D: the last 3 units, ending at pt[3].
                             TriangleChainStepCase{1, CDPoint(2.4, -1.8), CDPoint(0, 0)},
                             // N: the whole side whatever side A says.
                             TriangleChainStepCase{2, CDPoint(4, -3), CDPoint(0, 0)}));

TEST(TriangleChainTest, SecondTriangleTakesTheCrossingThatDoesNotOverlap)
{
    // On the 5 long top side, sides 3 (B) and 4 (C): the crossing on the
    // first row's side overlaps it, the other is clockwise (R), so the L row
    // is mirrored and ends at (4, 0).
    CTriangleBlock b;
    b.AddTriangle(chainRow(3, 4, 5));
    b.AddTriangle(chainRow(5, 3, 4));
    // -1 means that no row failed; otherwise the result is the index of the row that stopped the
    // layout.
    EXPECT_EQ(b.LayoutTriangles(), -1);
    EXPECT_EQ(b.GetLaidOutCount(), 2);
    const CTriangle& t = *b.GetTriangle(1);
    // Mirroring exchanges the ends of the base, which decides where B starts. From (4, -3) side B
    // goes 3 up to (4, 0), and C goes 4 back to (0, 0).
    chainExpectPoint(t.pt[0], 0, 0);
    chainExpectPoint(t.pt[1], 4, -3);
    chainExpectPoint(t.pt[2], 4, 0);
    chainExpectPoint(t.pt[3], 0, 0);
    EXPECT_EQ(t.GetOrientation(), 0);
}

// Side A runs 4 down, B goes 2 off at a right angle, and C runs 3 back parallel to A, ending at y
// = -4 + 3 = -1. Here pt[3] is a corner of its own.
TEST(TriangleChainTest, TrapezoidsStandAtARightAngle)
{
    CTriangleBlock b;
    b.AddTriangle(chainRow(4, 2, 3, 0, 2, 1));
    EXPECT_EQ(b.LayoutTriangles(), -1);
    const CTriangle& t = *b.GetTriangle(0);
    chainExpectPoint(t.pt[0], 0, 0);
    chainExpectPoint(t.pt[1], 0, -4);
    chainExpectPoint(t.pt[2], 2, -4);
    chainExpectPoint(t.pt[3], 2, -1);
}

// With A = 0 the base is a point and gives no direction to stand B on. The row then takes fixed
// directions, B along x and C along y.
TEST(TriangleChainTest, FirstTrapezoidFromAPointIsFixed)
{
    CTriangleBlock b;
    b.AddTriangle(chainRow(0, 2, 3, 0, 2, 1));
    EXPECT_EQ(b.PlaceTriangle(0, 0), 1);
    const CTriangle& t = *b.GetTriangle(0);
    EXPECT_EQ(t.pt[2], CDPoint(2, 0));
    EXPECT_EQ(t.pt[3], CDPoint(2, 3));
    EXPECT_EQ(b.LayoutTriangles(), -1);
}

TEST(TriangleChainTest, SidesThatCannotCloseStopTheLayoutAndLaterRowsStayStale)
{
    CTriangleBlock b;
    b.AddTriangle(chainRow(3, 4, 5));
    b.AddTriangle(chainRow(5, 3, 4));
    ASSERT_EQ(b.LayoutTriangles(), -1);
    const CDPoint before = b.GetTriangle(1)->pt[2];
    // Sides 1, 1 and 5 cannot close, so the layout stops at row 0 and no row counts as laid out.
    // Callers must go by GetLaidOutCount before they use vertices, because rows past the stop
    // still hold old ones.
    b.GetTriangle(0)->sideB = 1;
    b.GetTriangle(0)->sideC = 5;
    b.GetTriangle(0)->sideA = 1;
    EXPECT_EQ(b.LayoutTriangles(), 0);
    EXPECT_EQ(b.GetLaidOutCount(), 0);
    // The row after the stop is not touched: its vertices are stale.
    EXPECT_EQ(b.GetTriangle(1)->pt[2], before);

    CTriangleBlock second;
    second.AddTriangle(chainRow(3, 4, 5));
    // Step U: the base is side A itself, 1 long, and 1 + 1 < 5.
    second.AddTriangle(chainRow(1, 1, 5, 0, 0));
    second.AddTriangle(chainRow(3, 4, 5));
    EXPECT_EQ(second.LayoutTriangles(), 1);
    EXPECT_EQ(second.GetLaidOutCount(), 1);
    // Inserting a row makes the layout from that index on invalid, so at 0 nothing is left of it.
    second.InsertTriangle(0);
    EXPECT_EQ(second.GetLaidOutCount(), 0);
}

TEST(TriangleChainTest, EmptyBlockLaysOut)
{
    CTriangleBlock b;
    // No rows means no failing row, so an empty block is a success here.
    EXPECT_EQ(b.LayoutTriangles(), -1);
    EXPECT_EQ(b.ReverseTriangles(), -1);
}

// A step describes the joint with the row before, so it cannot simply stay with its row when the
// order turns. The joint of old rows 1 and 2 was stored in row 2 as D (1) and is now stored in the
// new row 1 as U (0). The bracketed A and C are swapped like the plain ones, and after a second
// reversal every value is back.
TEST(TriangleChainTest, ReversingTwiceGivesTheChainBack)
{
    CTriangleBlock b;
    b.AddTriangle(chainRow(3, 4, 5, 0, 2));
    b.AddTriangle(chainRow(5, 3, 4, 0, 0));
    b.AddTriangle(chainRow(4, 4, 4, 1, 1));
    b.GetTriangle(0)->kakkoA = 3.1;
    b.GetTriangle(0)->kakkoC = 5.1;

    b.ReverseTriangles();
    // Reversed: the last row first, A and C swapped, directions turned, the
    // steps of the joints moved along and U/D exchanged.
    EXPECT_EQ(b.GetTriangle(0)->sideA, 4.0);
    EXPECT_EQ(b.GetTriangle(0)->dirFlag, 0);
    EXPECT_EQ(b.GetTriangle(0)->stepFlag, 2);
    EXPECT_EQ(b.GetTriangle(1)->stepFlag, 0);
    EXPECT_EQ(b.GetTriangle(1)->sideA, 4.0);
    EXPECT_EQ(b.GetTriangle(1)->sideC, 5.0);
    EXPECT_EQ(b.GetTriangle(2)->stepFlag, 1);
    EXPECT_EQ(b.GetTriangle(2)->sideA, 5.0);
    EXPECT_EQ(b.GetTriangle(2)->kakkoA, 5.1);
    EXPECT_EQ(b.GetTriangle(2)->dirFlag, 1);

    b.ReverseTriangles();
    const double sides[3][3] = {{3, 4, 5}, {5, 3, 4}, {4, 4, 4}};
    const int dirs[3] = {0, 0, 1};
    const int steps[3] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        const CTriangle& t = *b.GetTriangle(i);
        EXPECT_EQ(t.sideA, sides[i][0]) << i;
        EXPECT_EQ(t.sideB, sides[i][1]) << i;
        EXPECT_EQ(t.sideC, sides[i][2]) << i;
        EXPECT_EQ(t.dirFlag, dirs[i]) << i;
        EXPECT_EQ(t.stepFlag, steps[i]) << i;
    }
    EXPECT_EQ(b.GetTriangle(0)->kakkoA, 3.1);
    EXPECT_EQ(b.GetTriangle(0)->kakkoC, 5.1);
}

TEST(TriangleChainTest, AngleFromALine)
{
    CLine line;
    line.AddPt(CDPoint(0, 0));
    line.AddPt(CDPoint(10, 0));
    CTriangleBlock b;
    b.AddTriangle(chainRow(3, 4, 5, 0));
    b.SetAngleFromLine(line);
    // A left row's base points down, so a quarter turn brings it onto the line; a right row's base
    // points up and needs half a turn more. The constants are cut to nine decimals on purpose of
    // the comparison: the exact quarter turn is about 2e-10 away, outside the 1e-12 allowed.
    EXPECT_NEAR(b.blockAngle, 1.570796327, 1e-12);
    b.GetTriangle(0)->dirFlag = 1;
    b.SetAngleFromLine(line);
    EXPECT_NEAR(b.blockAngle, 1.570796327 + 3.141592654, 1e-12);
}

TEST(TriangleChainTest, RotatedCopyAndBounds)
{
    CTriangleBlock b;
    b.AddTriangle(chainRow(3, 4, 5));
    b.LayoutTriangles();
    const CVect box = b.GetBoundRect();
    chainExpectPoint(box.start, 0, -3);
    chainExpectPoint(box.end, 4, 0);
    const auto copy = b.MakeRotatedCopy(CDPoint(0, 0), std::acos(-1.0) / 2);
    ASSERT_EQ(copy->GetSize(), 1);
    // A quarter turn about the origin takes (x, y) to (-y, x), so (0, -3) becomes (3, 0) and (4,
    // -3) becomes (3, 4). The source block keeps its own vertices.
    chainExpectPoint(copy->GetTriangle(0)->pt[1], 3, 0);
    chainExpectPoint(copy->GetTriangle(0)->pt[2], 3, 4);
    chainExpectPoint(b.GetTriangle(0)->pt[1], 0, -3);
    // An empty block has no real box: start.x is a huge positive number, so check for rows before
    // using the result.
    EXPECT_EQ(CTriangleBlock().GetBoundRect().start.x, 8.999999828524175e20);
}

TEST(TriangleChainTest, AngleFromTheOutlineTurnsTheChainOntoIt)
{
    // The 3-4-5 row turned a quarter about its box centre (2, -1.5) runs
    // from P (0.5, -3.5) to Q (3.5, -3.5), level; the outline from R (0, 0)
    // to S (10, 10) rises at 45 degrees, which the angle takes on.
    CTriangleBlock b;
    b.AddTriangle(chainRow(3, 4, 5));
    CLine first;
    for (const CDPoint& p : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(-5, 5)})
        first.AddPt(p);
    CLine second;
    for (const CDPoint& p : {CDPoint(0, 0), CDPoint(10, 10), CDPoint(20, 0)})
        second.AddPt(p);
    // The row has not been laid out by the test, so the method does not rely on the caller to have
    // placed it.
    b.SetAngleFromOutline(first, second);
    EXPECT_NEAR(b.blockAngle, 1.570796327 + std::atan2(10.0, 10.0), 1e-8);
}

struct TriangleChainApartCase {
    const char* what;
    CDPoint other[3];
    int apart;
};

// IsApart gives 1 when the two shapes do not overlap and 0 when they do.
class TriangleChainApartTest : public ::testing::TestWithParam<TriangleChainApartCase> {};

// This row: (0, 0), (0, -3), (4, -3).
TEST_P(TriangleChainApartTest, OverlapsAreFound)
{
    CTriangle t(3, 4, 5);
    t.pt = {CDPoint(0, 0), CDPoint(0, -3), CDPoint(4, -3), CDPoint(0, 0)};
    // The sides 9, 9, 9 do not fit the vertices set next; the check goes by the vertices.
    CTriangle o(9, 9, 9);
    o.pt = {GetParam().other[0], GetParam().other[1], GetParam().other[2], GetParam().other[0]};
    EXPECT_EQ(t.IsApart(o), GetParam().apart) << GetParam().what;
}

// Touching is not overlapping: the neighbour across side A shares two vertices and still counts as
// apart, which a chain needs since its rows share edges. In the last case the row's own pt[2] (4,
// -3) lies inside the other triangle, while none of the other's vertices lies inside the row.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriangleChainApartTest,
    ::testing::Values(
        TriangleChainApartCase{"far away", {CDPoint(10, 10), CDPoint(12, 10), CDPoint(11, 12)}, 1},
        TriangleChainApartCase{"beside it across side A", {CDPoint(0, 0), CDPoint(-4, -3), CDPoint(0, -3)}, 1},
        TriangleChainApartCase{"the median crosses it", {CDPoint(1, -1), CDPoint(3, -1), CDPoint(2, -2.5)}, 0},
        TriangleChainApartCase{"P2 inside it", {CDPoint(3, -4), CDPoint(6, -4), CDPoint(5, -1)}, 0}));

} // namespace
} // namespace tarvek::cad::slope

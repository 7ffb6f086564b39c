/*
 * Turns lists of measured 3D points into chains of flat triangles and checks the resulting sides
 * and vertices. DevelopPoints lays the triangles out from true lengths with the first base on the
 * x axis, and MakeTrianglesFromPoints goes on to turn the chain onto the y axis, where laid-out
 * rows stand. Both take the number of decimals for the sides and replace the rows the block had.
 * The points sit in a fixed array that ends at the first empty entry, so inserting and removing
 * move entries.
 */
#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tarvek::cad::slope {
namespace {

// Writes the points from index 0 and leaves later entries as they were, so a shorter list does not
// cut off older points behind it. The list may hold at most kMaxSurveyPoints entries.
CTriangleBlock& surveyFill(CTriangleBlock& b, std::initializer_list<SurveyPoint> pts)
{
    int i = 0;
    for (const SurveyPoint& p : pts)
        b.points[static_cast<std::size_t>(i++)] = p;
    b.inputMode = 1;
    return b;
}

void surveyExpectPoint(const CDPoint& p, double x, double y, double tol = 1e-8)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

TEST(SurveyTrianglesTest, ThreePointsGiveOneTriangleTurnedOntoTheYAxis)
{
    CTriangleBlock b;
    surveyFill(b, {{0, 0, 0}, {3, 0, 0}, {0, 4, 0}});
    // Side A is p0 to p1 = 3, B is p1 to p2 = 5 and C is p2 to p0 = 4. The chain is then turned a
    // quarter clockwise, (x, y) to (y, -x), which takes (3, 0) to (0, -3) and (0, 4) to (4, 0).
    ASSERT_EQ(b.MakeTrianglesFromPoints(2), 1);
    const CTriangle& t = *b.GetTriangle(0);
    // B and C of the last triangle come from its developed vertices.
    EXPECT_EQ(t.sideA, 3.0);
    EXPECT_EQ(t.sideB, 5.0);
    EXPECT_EQ(t.sideC, 4.0);
    EXPECT_EQ(t.dirFlag, 0);
    EXPECT_EQ(t.stepFlag, 2);
    EXPECT_EQ(t.shapeFlag, 0);
    // Counter-clockwise (L): the base points down from the origin.
    surveyExpectPoint(t.pt[0], 0, 0);
    surveyExpectPoint(t.pt[1], 0, -3);
    surveyExpectPoint(t.pt[2], 4, 0);
    surveyExpectPoint(t.pt[3], 0, 0);
    // The rows count as laid out straight away, without a call of LayoutTriangles.
    EXPECT_EQ(b.GetLaidOutCount(), 1);
}

TEST(SurveyTrianglesTest, HeightsGiveTrueLengths)
{
    CTriangleBlock b;
    surveyFill(b, {{0, 0, 0}, {3, 0, 4}, {0, 4, 0}});
    ASSERT_EQ(b.DevelopPoints(3, 2), 1);
    const CTriangle& t = *b.GetTriangle(0);
    // The height enters the length: the root of 3 * 3 + 4 * 4 is 5, where the plan distance is 3.
    // The base still lies on the x axis, as DevelopPoints does not turn it.
    EXPECT_EQ(t.sideA, 5.0);
    surveyExpectPoint(t.pt[0], 0, 0);
    surveyExpectPoint(t.pt[1], 5, 0);
}

// A row's side C is the one the next row stands on, so the first triangle is arranged after the
// fourth point has shown which edge is shared. Beyond p1-p2 the shared edge is 4.24, beyond p0-p2
// it is 3.16. In both cases the first row's C and the second row's A come out equal to it.
TEST(SurveyTrianglesTest, AFourthPointJoinsTheEdgeItLiesBeyond)
{
    // p0 (0, 0), p1 (4, 0), p2 (1, 3): |p0 p2| 3.16, |p1 p2| 4.24.
    CTriangleBlock beyondW1W2;
    surveyFill(beyondW1W2, {{0, 0, 0}, {4, 0, 0}, {1, 3, 0}, {4, 3, 0}});
    ASSERT_EQ(beyondW1W2.DevelopPoints(4, 2), 2);
    // Edge W1-W2: the first triangle's Q0 and Q1 swap; it keeps B and C.
    const CTriangle& a = *beyondW1W2.GetTriangle(0);
    surveyExpectPoint(a.pt[0], 4, 0);
    surveyExpectPoint(a.pt[1], 0, 0);
    EXPECT_EQ(a.sideB, 3.16);
    EXPECT_EQ(a.sideC, 4.24);
    EXPECT_EQ(beyondW1W2.GetTriangle(1)->sideA, 4.24);
    surveyExpectPoint(beyondW1W2.GetTriangle(1)->pt[0], 4, 0);

    CTriangleBlock beyondW0W2;
    surveyFill(beyondW0W2, {{0, 0, 0}, {4, 0, 0}, {1, 3, 0}, {-1, 3, 0}});
    ASSERT_EQ(beyondW0W2.DevelopPoints(4, 2), 2);
    // Edge W0-W2: the first triangle keeps its vertices and swaps B and C.
    const CTriangle& c = *beyondW0W2.GetTriangle(0);
    surveyExpectPoint(c.pt[0], 0, 0);
    surveyExpectPoint(c.pt[1], 4, 0);
    EXPECT_EQ(c.sideB, 4.24);
    EXPECT_EQ(c.sideC, 3.16);
    EXPECT_EQ(beyondW0W2.GetTriangle(1)->sideA, 3.16);
    surveyExpectPoint(beyondW0W2.GetTriangle(1)->pt[0], 0, 0);
}

TEST(SurveyTrianglesTest, FailuresLeaveNoTriangles)
{
    struct Case {
        const char* what;
        std::initializer_list<SurveyPoint> pts;
        int develop;
    };
    // The first base cannot be shared, equal points give a side of length 0, a point straight
    // above another has no direction in plan, and points on one line enclose no area.
    const Case cases[] = {
        {"back over the edge W0-W1", {{0, 0, 0}, {4, 0, 0}, {1, 3, 0}, {2, -2, 0}}, -1},
        {"two equal points", {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}}, -1},
        {"straight above the first point", {{0, 0, 0}, {0, 0, 5}, {1, 1, 0}}, -1},
        {"one line: the circles only touch", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, -1},
    };
    for (const Case& c : cases) {
        CTriangleBlock b;
        surveyFill(b, c.pts);
        EXPECT_EQ(b.DevelopPoints(b.GetPointCount(), 2), c.develop) << c.what;
        EXPECT_EQ(b.GetSize(), 0) << c.what;
        // A row put in by hand shows that a failed run clears the block; without it the size of 0
        // would prove nothing.
        b.AddTriangle(CTriangle(3, 4, 5));
        // Failure is 0 here but -1 from DevelopPoints, so the two results must not be tested
        // alike.
        EXPECT_EQ(b.MakeTrianglesFromPoints(2), 0) << c.what;
        EXPECT_EQ(b.GetSize(), 0) << c.what;
    }
    CTriangleBlock two;
    surveyFill(two, {{0, 0, 0}, {4, 0, 0}});
    EXPECT_EQ(two.MakeTrianglesFromPoints(2), 0);
}

TEST(SurveyTrianglesTest, RoundingUsesTheDecimalsHandedIn)
{
    CTriangleBlock b;
    surveyFill(b, {{0, 0, 0}, {1.23456, 0, 0}, {0, 1, 0}});
    ASSERT_EQ(b.MakeTrianglesFromPoints(3), 1);
    EXPECT_EQ(b.GetTriangle(0)->sideA, 1.235);
    // A second run replaces the row of the first and does not add to it.
    ASSERT_EQ(b.MakeTrianglesFromPoints(1), 1);
    EXPECT_EQ(b.GetTriangle(0)->sideA, 1.2);
}

TEST(SurveyTrianglesTest, PointListOperations)
{
    CTriangleBlock b;
    EXPECT_EQ(b.GetPointCount(), 0);
    b.points[1] = SurveyPoint{1, 1, 1};
    // Counting stops at the first empty entry, so a point behind an empty entry 0 is not seen.
    EXPECT_EQ(b.GetPointCount(), 0);

    surveyFill(b, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    b.points[3] = SurveyPoint{};
    b.RemovePoint(0);
    EXPECT_EQ(b.GetPointCount(), 2);
    EXPECT_EQ(b.points[0], (SurveyPoint{1, 0, 0}));
    EXPECT_EQ(b.points[1], (SurveyPoint{2, 0, 0}));
    EXPECT_TRUE(b.points[2].IsEmpty());
    // Inserting opens an empty entry and moves the later points up. Until it is filled, the point
    // count ends in front of it.
    b.InsertPoint(1);
    EXPECT_TRUE(b.points[1].IsEmpty());
    EXPECT_EQ(b.points[2], (SurveyPoint{2, 0, 0}));
    b.InsertPoint(200);
    b.RemovePoint(-1);

    CTriangleBlock full;
    for (int i = 0; i < kMaxSurveyPoints; ++i)
        full.points[static_cast<std::size_t>(i)] = SurveyPoint{double(i), 0, 0};
    EXPECT_EQ(full.GetPointCount(), 200);
    // A full list has no room to grow, so the last point drops out: entry 199 now holds the former
    // 198.
    full.InsertPoint(0);
    EXPECT_EQ(full.points[199].x, 198.0);
    full.points[0] = SurveyPoint{-1, 0, 0};
    EXPECT_EQ(full.GetPointCount(), 200);
    full.RemovePoint(199);
    EXPECT_EQ(full.GetPointCount(), 199);
}

} // namespace
} // namespace tarvek::cad::slope

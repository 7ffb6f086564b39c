#include "platform/polygon/PolygonLibrary.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tarvek::polygon::LineKind;
using tarvek::polygon::Point;
using tarvek::polygon::PolygonLibrary;

void expectOutline(const std::vector<Point>& actual, const std::vector<Point>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "vertex " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "vertex " << i;
    }
}

// Level ground at 10 m from x 0 to 20, two strata lines at 7 and 3 m that run
// past both ends, a line above the ground, bottom at 0.
class LayeredSection : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::vector<Point> ground{{0, 10}, {20, 10}};
        const std::vector<Point> upper{{-5, 7}, {25, 7}};
        const std::vector<Point> lower{{-5, 3}, {25, 3}};
        const std::vector<Point> above{{-5, 12}, {25, 12}};
        lib.AddShape(LineKind::Ground, ground);
        lib.AddShape(LineKind::Boundary, lower);
        lib.AddShape(LineKind::Boundary, above);
        lib.AddShape(LineKind::Boundary, upper);
        count = lib.CreatePolygon(0.0);
    }

    PolygonLibrary lib;
    int count = 0;
};

TEST_F(LayeredSection, GivesThreePolygonsFromTheSurfaceDownIgnoringTheLineAboveGround)
{
    ASSERT_EQ(count, 3);
    ASSERT_EQ(lib.PolygonCount(), 3);
    expectOutline(lib.Polygon(0), {{0, 10}, {0, 7}, {20, 7}, {20, 10}});
    expectOutline(lib.Polygon(1), {{0, 7}, {0, 3}, {20, 3}, {20, 7}});
    expectOutline(lib.Polygon(2), {{0, 3}, {0, 0}, {20, 0}, {20, 3}});
}

TEST_F(LayeredSection, InnerPointsLieInsideTheirOwnPolygon)
{
    for (int i = 0; i < count; ++i) {
        const auto inner = lib.PolyInner(i);
        ASSERT_TRUE(inner.has_value());
        EXPECT_EQ(lib.FindPolygon(inner->x, inner->y), i);
    }
}

TEST_F(LayeredSection, FindPolygonNamesTheHolderAndTheFirstOnASharedEdge)
{
    EXPECT_EQ(lib.FindPolygon(10, 8), 0);
    EXPECT_EQ(lib.FindPolygon(10, 5), 1);
    EXPECT_EQ(lib.FindPolygon(10, 1), 2);
    EXPECT_EQ(lib.FindPolygon(10, 7), 0);
    EXPECT_EQ(lib.FindPolygon(10, 11), -1);
    EXPECT_EQ(lib.FindPolygon(21, 5), -1);
}

TEST_F(LayeredSection, CrossingsComeInOrderAlongTheLineWithSharedEdgesOnce)
{
    const std::vector<Point> down = lib.GetCrossPointsByPolygon(10, 12, 10, -2);
    expectOutline(down, {{10, 10}, {10, 7}, {10, 3}, {10, 0}});
    const std::vector<Point> up = lib.GetCrossPointsByPolygon(10, -2, 10, 12);
    expectOutline(up, {{10, 0}, {10, 3}, {10, 7}, {10, 10}});
    // an anchor from the ground surface down to the right, stopping in the middle stratum
    const std::vector<Point> anchor = lib.GetCrossPointsByPolygon(4, 10, 12, 4);
    expectOutline(anchor, {{4, 10}, {8, 7}});
}

TEST_F(LayeredSection, ALineAlongASharedEdgeGivesTheEdgeEnds)
{
    expectOutline(lib.GetCrossPointsByPolygon(-1, 7, 21, 7), {{0, 7}, {20, 7}});
}

TEST_F(LayeredSection, AnIndexOutsideIsSubscriptError)
{
    try {
        (void)lib.Polygon(3);
        FAIL() << "no error";
    } catch (const tarvek::VbError& e) {
        EXPECT_EQ(e.number(), tarvek::VbError::kSubscriptOutOfRange);
    }
}

TEST(PolygonLibrary, GroundEnteredRightToLeftGivesTheSameOutlines)
{
    PolygonLibrary lib;
    const std::vector<Point> ground{{20, 10}, {0, 10}};
    const std::vector<Point> strata{{25, 5}, {-5, 5}};
    lib.AddShape(LineKind::Ground, ground);
    lib.AddShape(LineKind::Boundary, strata);
    ASSERT_EQ(lib.CreatePolygon(0.0), 2);
    expectOutline(lib.Polygon(0), {{0, 10}, {0, 5}, {20, 5}, {20, 10}});
    expectOutline(lib.Polygon(1), {{0, 5}, {0, 0}, {20, 0}, {20, 5}});
}

TEST(PolygonLibrary, FacesOfOneDepthGoFromLeftToRight)
{
    // A lens from the surface at x 12 to x 18 sits beside the top stratum's
    // left part; a lower line splits the rest.
    PolygonLibrary lib;
    const std::vector<Point> ground{{0, 10}, {20, 10}};
    const std::vector<Point> lens{{12, 10}, {15, 8}, {18, 10}};
    const std::vector<Point> lower{{0, 4}, {20, 4}};
    lib.AddShape(LineKind::Ground, ground);
    lib.AddShape(LineKind::Boundary, lens);
    lib.AddShape(LineKind::Boundary, lower);
    ASSERT_EQ(lib.CreatePolygon(0.0), 3);
    expectOutline(lib.Polygon(0), {{0, 10}, {0, 4}, {20, 4}, {20, 10}, {18, 10}, {15, 8}, {12, 10}});
    expectOutline(lib.Polygon(1), {{12, 10}, {15, 8}, {18, 10}});
    expectOutline(lib.Polygon(2), {{0, 4}, {0, 0}, {20, 0}, {20, 4}});
}

TEST(PolygonLibrary, AShallowLensOverTheMiddleOfAStratumStaysAfterIt)
{
    // the top stratum's inner point lies straight below the lens; both touch
    // the surface, so both come before the stratum below them
    PolygonLibrary lib;
    const std::vector<Point> ground{{0, 10}, {20, 10}};
    const std::vector<Point> lens{{8, 10}, {10, 9.5}, {12, 10}};
    const std::vector<Point> lower{{0, 4}, {20, 4}};
    lib.AddShape(LineKind::Ground, ground);
    lib.AddShape(LineKind::Boundary, lens);
    lib.AddShape(LineKind::Boundary, lower);
    ASSERT_EQ(lib.CreatePolygon(0.0), 3);
    EXPECT_EQ(lib.Polygon(0).front(), (Point{0, 10}));
    EXPECT_EQ(lib.Polygon(1).front(), (Point{8, 10}));
    EXPECT_EQ(lib.Polygon(2).front(), (Point{0, 4}));
}

TEST(PolygonLibrary, ANodeWhereSeveralEdgesMeetIsOneCrossing)
{
    // the strata line leaves the surface at (10, 10), where two pieces of
    // the ground line and the strata line meet
    PolygonLibrary lib;
    const std::vector<Point> ground{{0, 10}, {20, 10}};
    const std::vector<Point> strata{{10, 10}, {20, 5}};
    lib.AddShape(LineKind::Ground, ground);
    lib.AddShape(LineKind::Boundary, strata);
    ASSERT_EQ(lib.CreatePolygon(0.0), 2);
    expectOutline(lib.GetCrossPointsByPolygon(10, 10, 10, -1), {{10, 10}, {10, 0}});
    expectOutline(lib.GetCrossPointsByPolygon(12, 12, 18, 0), {{13, 10}, {14, 8}, {18, 0}});
    EXPECT_TRUE(lib.GetCrossPointsByPolygon(30, 12, 30, -5).empty());
}

TEST(PolygonLibrary, ALineEndingInsideTheGroundSplitsNothing)
{
    PolygonLibrary lib;
    const std::vector<Point> ground{{0, 10}, {20, 10}};
    const std::vector<Point> dangling{{0, 5}, {12, 5}};
    lib.AddShape(LineKind::Ground, ground);
    lib.AddShape(LineKind::Boundary, dangling);
    EXPECT_EQ(lib.CreatePolygon(0.0), 1);
}

TEST(PolygonLibrary, NoGroundOrGroundBelowTheBottomGivesNoPolygon)
{
    PolygonLibrary lib;
    EXPECT_EQ(lib.CreatePolygon(0.0), 0);
    const std::vector<Point> onePoint{{0, 10}};
    lib.AddShape(LineKind::Ground, onePoint);
    EXPECT_EQ(lib.CreatePolygon(0.0), 0);
    EXPECT_EQ(lib.FindPolygon(0, 5), -1);
    EXPECT_TRUE(lib.GetCrossPointsByPolygon(0, 20, 0, -20).empty());
}

TEST(PolygonLibrary, GroundDippingBelowTheBottomKeepsOnlyWhatLiesAbove)
{
    PolygonLibrary lib;
    const std::vector<Point> ground{{0, 10}, {10, -5}, {20, 10}};
    lib.AddShape(LineKind::Ground, ground);
    ASSERT_EQ(lib.CreatePolygon(0.0), 2);
    // the ground meets the bottom at x = 20 / 3 and 40 / 3
    expectOutline(lib.Polygon(0), {{0, 10}, {0, 0}, {20.0 / 3, 0}});
    expectOutline(lib.Polygon(1), {{40.0 / 3, 0}, {20, 0}, {20, 10}});
    EXPECT_EQ(lib.FindPolygon(10, -1), -1);
}

TEST(PolygonLibrary, ASecondBuildReplacesTheFirst)
{
    PolygonLibrary lib;
    const std::vector<Point> ground{{0, 10}, {20, 10}};
    const std::vector<Point> strata{{0, 5}, {20, 5}};
    lib.AddShape(LineKind::Ground, ground);
    lib.AddShape(LineKind::Boundary, strata);
    EXPECT_EQ(lib.CreatePolygon(0.0), 2);
    EXPECT_EQ(lib.CreatePolygon(6.0), 1); // the strata line now lies below the bottom
    lib.Clear();
    EXPECT_EQ(lib.CreatePolygon(0.0), 0);
}

} // namespace

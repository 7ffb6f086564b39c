/*
 * Checks where two entities meet and in what order the points come. For the pairs of lines and
 * arcs tested here, the points run along the entity whose method is called, so swapping the two
 * can reverse the answer. The list form gathers the points of its own pairs, or of its entities
 * with one given from outside. Entities that share a whole stretch, such as overlapping collinear
 * lines, give no points.
 */
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/Text.h"
#include "platform/cadcore/tests/ManageTestStrokes.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace tarvek::cad {
namespace {

using test_support::MakeLine;

constexpr double kCrossPi = std::numbers::pi;

// Compares point by point, so the order counts as well as the places. The size is asserted first
// because the loop indexes both vectors; a failed ASSERT leaves only this helper, and the calling
// test goes on.
void CrossExpectPoints(const std::vector<CDPoint>& got, const std::vector<CDPoint>& expected, const char* what,
                       double tolerance = 1e-12)
{
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, expected[i].x, tolerance) << what << " point " << i;
        EXPECT_NEAR(got[i].y, expected[i].y, tolerance) << what << " point " << i;
    }
}

TEST(MakeCrossPointArray, LineWithLine)
{
    struct Case {
        const char* what;
        std::vector<CDPoint> first;
        bool closed;
        std::vector<CDPoint> second;
        std::vector<CDPoint> expected;
    };
    // In the shared vertex case both segments of the first line meet the second at (5, 0), and the
    // double must be dropped. In the square the probe crosses the right side, the second segment,
    // before the left side, which is the closing one, so (10, 5) comes before (0, 5).
    const Case cases[] = {
        {"proper crossing", {{0, 0}, {10, 10}}, false, {{0, 10}, {10, 0}}, {{5, 5}}},
        {"touching ends", {{0, 0}, {10, 0}}, false, {{10, 0}, {10, 5}}, {{10, 0}}},
        {"a T", {{0, 0}, {10, 0}}, false, {{5, 0}, {5, 5}}, {{5, 0}}},
        {"parallel", {{0, 0}, {10, 0}}, false, {{0, 1}, {10, 1}}, {}},
        {"collinear and overlapping", {{0, 0}, {10, 0}}, false, {{5, 0}, {15, 0}}, {}},
        {"the lines cross beyond the segment", {{0, 0}, {4, 0}}, false, {{5, -1}, {5, 1}}, {}},
        {"a zero-length segment", {{0, 0}, {10, 0}}, false, {{5, 0}, {5, 0}}, {}},
        {"through a vertex shared by two segments, once",
         {{0, 0}, {5, 0}, {10, 0}},
         false,
         {{5, -5}, {5, 5}},
         {{5, 0}}},
        {"a closed square, its closing segment last",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
         true,
         {{-5, 5}, {15, 5}},
         {{10, 5}, {0, 5}}},
    };
    for (const Case& c : cases) {
        CLine first;
        for (const CDPoint& p : c.first)
            first.AddPt(p);
        // Closing supplies the segment from (0, 10) back to (0, 0), which the square's four points
        // alone do not have.
        first.SetClosed(c.closed);
        CLine second;
        for (const CDPoint& p : c.second)
            second.AddPt(p);
        CrossExpectPoints(first.MakeCrossPointArray(second), c.expected, c.what);
    }
}

TEST(MakeCrossPointArray, LineWithArcAndArcWithArc)
{
    // The third argument tells a full circle, 0, from an arc, 1, which runs from the start angle
    // to the end angle in radians.
    const CArc circle({0, 0}, 5.0, 0, 0.0, 0.0);
    const CArc upper({0, 0}, 5.0, 1, 0.0, kCrossPi);
    // Ends 0.001 short of the full turn, so this arc does not reach (5, 0).
    const CArc lower({0, 0}, 5.0, 1, kCrossPi, 2 * kCrossPi - 1e-3);
    const CArc quarter({0, 0}, 5.0, 1, 0.0, kCrossPi / 2);

    const auto across = MakeLine({{-10, 0}, {10, 0}});
    CrossExpectPoints(across->MakeCrossPointArray(circle), {{-5, 0}, {5, 0}}, "along the segment from its start");
    // The same pair with the roles swapped: the circle starts at angle 0, so (5, 0) comes before
    // (-5, 0), which lies at pi.
    CrossExpectPoints(circle.MakeCrossPointArray(*across), {{5, 0}, {-5, 0}}, "round the circle from its start");

    // y = 3 meets the circle at x = -4 and 4 (3-4-5).
    const auto high = MakeLine({{-10, 3}, {10, 3}});
    CrossExpectPoints(high->MakeCrossPointArray(upper), {{-4, 3}, {4, 3}}, "on the upper half");
    CrossExpectPoints(high->MakeCrossPointArray(lower), {}, "off the lower half");

    const auto tangent = MakeLine({{-10, 5}, {10, 5}});
    CrossExpectPoints(tangent->MakeCrossPointArray(circle), {{0, 5}}, "a tangent touches once");

    // The segment from the centre reaches the quarter's start (5, 0) only.
    const auto radius = MakeLine({{0, 0}, {10, 0}});
    CrossExpectPoints(radius->MakeCrossPointArray(quarter), {{5, 0}}, "the arc's end on the segment");

    // Radius 5 about (0, 0) and (6, 0): (3, 4) left of the centres' direction, then (3, -4).
    const CArc right({6, 0}, 5.0, 0, 0.0, 0.0);
    CrossExpectPoints(circle.MakeCrossPointArray(right), {{3, 4}, {3, -4}}, "two circles");
    // The other point, (3, -4), lies below the x axis, outside the quarter from 0 to pi/2, and is
    // dropped.
    CrossExpectPoints(quarter.MakeCrossPointArray(right), {{3, 4}}, "only the point on the quarter");
    // Both have the same centre and radius, so they share the whole upper half and no single point
    // can be named.
    CrossExpectPoints(circle.MakeCrossPointArray(upper), {}, "one circle twice gives no points");

    const CText text("A", {0, 0}, 3, 3, 0, 0, 0);
    CrossExpectPoints(across->MakeCrossPointArray(text), {}, "a text is not crossed");
}

TEST(MakeCrossPointArray, TheListGathersEveryPairOrEveryEntityWithOne)
{
    CMyObList list;
    list.AddTail(MakeLine({{0, 0}, {20, 0}}));
    list.AddTail(MakeLine({{5, -5}, {5, 5}}));
    list.AddTail(MakeLine({{15, -5}, {15, 5}}));
    list.AddTail(MakeLine({{100, 100}, {110, 100}}));
    // The points come from the first line with the second and then with the third. The second and
    // third are parallel, and the fourth is far from all of them.
    CrossExpectPoints(list.MakeCrossPointArray(), {{5, 0}, {15, 0}}, "every pair in list order");

    const auto probe = MakeLine({{0, 2}, {20, 2}});
    CrossExpectPoints(list.MakeCrossPointArray(*probe), {{5, 2}, {15, 2}}, "the list with one entity");

    // A circle drawn as an ellipse first: the line after it measures the pair.
    CMyObList mixed;
    mixed.AddTail(std::make_unique<CEllipse>(CDPoint(0, 0), 5.0, 5.0, 0.0, 0.0, 0.0, 0));
    mixed.AddTail(MakeLine({{-10, 0}, {10, 0}}));
    // Both radii are 5, so the points are those of a circle, checked here to 1e-9 instead of
    // 1e-12. They run from -5 to 5 along the line although the ellipse stands first in the list.
    CrossExpectPoints(mixed.MakeCrossPointArray(), {{-5, 0}, {5, 0}}, "ellipse and line", 1e-9);

    EXPECT_TRUE(CMyObList().MakeCrossPointArray().empty());
}

} // namespace
} // namespace tarvek::cad

/*
 * Checks point arithmetic and a two-point type that serves both as a directed segment and as a
 * bounding box. A point carries a flag that arithmetic takes from the left operand and that
 * equality ignores, so the flag is asserted separately from the coordinates. As a box, start holds
 * the lower limits and end the upper ones, and an empty box has them the wrong way round so that
 * the first point added replaces both.
 */
#include "platform/cadcore/CDPoint.h"
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using tarvek::cad::CadError;
using tarvek::cad::CDPoint;
using tarvek::cad::CVect;

constexpr double kPointPi = std::numbers::pi;

TEST(CDPointTest, ArithmeticKeepsTheLeftOperandsFlag)
{
    const CDPoint a(1.0, 2.0, 7);
    const CDPoint b(0.5, -4.0, 3);
    const CDPoint sum = a + b;
    EXPECT_EQ(sum.x, 1.5);
    EXPECT_EQ(sum.y, -2.0);
    EXPECT_EQ(sum.GetFlag(), 7);
    const CDPoint diff = b - a;
    EXPECT_EQ(diff.x, -0.5);
    EXPECT_EQ(diff.y, -6.0);
    EXPECT_EQ(diff.GetFlag(), 3);
    const CDPoint scaled = a * 3.0;
    EXPECT_EQ(scaled.x, 3.0);
    EXPECT_EQ(scaled.y, 6.0);
    EXPECT_EQ(scaled.GetFlag(), 7);
    const CDPoint halved = a / 4.0;
    EXPECT_EQ(halved.x, 0.25);
    EXPECT_EQ(halved.y, 0.5);
    EXPECT_EQ(halved.GetFlag(), 7);
    // With the number on the left there is only one point in the expression, so the flag comes
    // from the right-hand side here.
    const CDPoint leftScaled = -1.0 * a;
    EXPECT_EQ(leftScaled.x, -1.0);
    EXPECT_EQ(leftScaled.y, -2.0);
    EXPECT_EQ(leftScaled.GetFlag(), 7);
    const CDPoint negated = -a;
    EXPECT_EQ(negated.x, -1.0);
    EXPECT_EQ(negated.y, -2.0);
    EXPECT_EQ(negated.GetFlag(), 7);
}

TEST(CDPointTest, PointTimesPointScalesEachAxisByItsOwnRatio)
{
    const CDPoint p(3.0, -8.0, 1);
    const CDPoint ratios(2.0, 0.5, 9);
    // Multiplying two points works per axis and yields a point, not a dot product: 3 * 2 = 6 and
    // -8 * 0.5 = -4.
    const CDPoint m = p * ratios;
    EXPECT_EQ(m.x, 6.0);
    EXPECT_EQ(m.y, -4.0);
    EXPECT_EQ(m.GetFlag(), 1);
    const CDPoint d = p / ratios;
    EXPECT_EQ(d.x, 1.5);
    EXPECT_EQ(d.y, -16.0);
    EXPECT_EQ(d.GetFlag(), 1);
}

TEST(CDPointTest, CompoundAssignmentAndSetXYLeaveTheFlag)
{
    CDPoint p(1.0, 1.0, 5);
    p += CDPoint(2.0, 3.0, 9);
    EXPECT_EQ(p, CDPoint(3.0, 4.0));
    EXPECT_EQ(p.GetFlag(), 5);
    p -= CDPoint(1.0, 1.0, 9);
    EXPECT_EQ(p, CDPoint(2.0, 3.0));
    EXPECT_EQ(p.GetFlag(), 5);
    p.SetXY(-7.0, 8.0);
    EXPECT_EQ(p.x, -7.0);
    EXPECT_EQ(p.y, 8.0);
    EXPECT_EQ(p.GetFlag(), 5);
    p.SetFlag(0);
    EXPECT_EQ(p.GetFlag(), 0);
}

TEST(CDPointTest, EqualityIsExactAndIgnoresTheFlag)
{
    EXPECT_TRUE(CDPoint(1.0, 2.0, 1) == CDPoint(1.0, 2.0, 0));
    EXPECT_FALSE(CDPoint(1.0, 2.0) != CDPoint(1.0, 2.0, 4));
    // nextafter gives the closest double above 2.0, so even the smallest possible difference makes
    // points unequal.
    EXPECT_TRUE(CDPoint(1.0, 2.0) != CDPoint(1.0, std::nextafter(2.0, 3.0)));
    // In doubles 0.1 + 0.2 comes out slightly above 0.3; a comparison with a tolerance would fail
    // this check.
    EXPECT_TRUE(CDPoint(0.1 + 0.2, 0.0) != CDPoint(0.3, 0.0));
}

TEST(CVectTest, MeasuresTheSegment)
{
    // The end lies left of and below the start, which shows that width and height are absolute: |1
    // - 4| = 3 and |1 - 5| = 4, giving the length 5. The midpoint takes its flag from the start,
    // 2.
    const CVect v(CDPoint(4.0, 5.0, 2), CDPoint(1.0, 1.0, 6));
    EXPECT_EQ(v.GetLength(), 5.0);
    EXPECT_EQ(v.GetWidth(), 3.0);
    EXPECT_EQ(v.GetHeigt(), 4.0);
    const CDPoint mid = v.GetMidPoint();
    EXPECT_EQ(mid, CDPoint(2.5, 3.0));
    EXPECT_EQ(mid.GetFlag(), 2);
    // The angle is signed and keeps the quadrant: direction (-1, -1) gives -3/4 pi, where a plain
    // arctangent of y/x would give pi/4.
    EXPECT_DOUBLE_EQ(CVect(0.0, 0.0, -1.0, -1.0).GetAngle(), -0.75 * kPointPi);
    EXPECT_DOUBLE_EQ(CVect(2.0, 2.0, 2.0, 5.0).GetAngle(), 0.5 * kPointPi);
    // A segment of no length has no direction; its angle is defined as 0 instead of failing.
    EXPECT_EQ(CVect(3.0, 3.0, 3.0, 3.0).GetAngle(), 0.0);
}

TEST(CVectTest, ReverseMoveAndEquality)
{
    CVect v(1.0, 2.0, 3.0, 4.0);
    v.Reverse();
    EXPECT_EQ(v.start, CDPoint(3.0, 4.0));
    EXPECT_EQ(v.end, CDPoint(1.0, 2.0));
    v += CDPoint(10.0, -1.0);
    EXPECT_EQ(v, CVect(13.0, 3.0, 11.0, 1.0));
    v -= CDPoint(10.0, -1.0);
    EXPECT_EQ(v, CVect(3.0, 4.0, 1.0, 2.0));
    EXPECT_TRUE(v != CVect(1.0, 2.0, 3.0, 4.0)); // same ends, other order
}

struct SegmentDistanceCase {
    CDPoint p;
    double expected;
};

TEST(CVectTest, DistanceIsToTheNearestPointOfTheSegmentItself)
{
    const CVect v(0.0, 0.0, 10.0, 0.0);
    // The second and third points tell a segment from an endless line. The line through v would
    // give 4 for both, but the nearest end is 3 across and 4 up or down, so the distance is 5.
    const SegmentDistanceCase cases[] = {
        {{5.0, 3.0}, 3.0},   // above the middle
        {{13.0, 4.0}, 5.0},  // beyond the end: to the end point
        {{-3.0, -4.0}, 5.0}, // before the start
        {{10.0, 0.0}, 0.0},  // on the end
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(v.GetDistance(c.p), c.expected) << c.p.x << ", " << c.p.y;
    }
    // With both ends equal there is no direction to project onto, so the distance is that to the
    // single point: 3 across and 4 up give 5.
    EXPECT_DOUBLE_EQ(CVect(1.0, 1.0, 1.0, 1.0).GetDistance(CDPoint(4.0, 5.0)), 5.0);
}

TEST(CVectBoxTest, StartsEmptyFromTheWidenedSinglePrecisionLimits)
{
    const CVect box = CVect::EmptyBox();
    // The comparison is exact, so the literal must keep all its digits; the double 9e20 is a
    // different value and would fail.
    EXPECT_EQ(box.start.x, 8.999999828524175e20);
    EXPECT_EQ(box.start.y, 8.999999828524175e20);
    EXPECT_EQ(box.end.x, -8.999999828524175e20);
    EXPECT_EQ(box.end.y, -8.999999828524175e20);
    EXPECT_TRUE(box.IsEmptyBox());
}

TEST(CVectBoxTest, GrowsToHoldWhatIsAddedAndCountsItsEdgesAsInside)
{
    CVect box = CVect::EmptyBox();
    box.ExtendBox(CDPoint(2.0, -1.0));
    EXPECT_FALSE(box.IsEmptyBox());
    // One point makes a box of no size, which still counts as non-empty.
    EXPECT_EQ(box, CVect(2.0, -1.0, 2.0, -1.0));
    box.ExtendBox(CDPoint(-3.0, 4.0));
    box.ExtendBox(CVect::EmptyBox()); // adds nothing
    EXPECT_EQ(box, CVect(-3.0, -1.0, 2.0, 4.0));
    // Only the right limit moves, from 2 to 5; the other sides of the added box already lie within
    // the current ones.
    box.ExtendBox(CVect(0.0, 0.0, 5.0, 1.0));
    EXPECT_EQ(box, CVect(-3.0, -1.0, 5.0, 4.0));

    EXPECT_TRUE(box.BoxContains(CDPoint(5.0, 4.0)));
    EXPECT_TRUE(box.BoxContains(CDPoint(0.0, 0.0)));
    EXPECT_FALSE(box.BoxContains(CDPoint(5.0, 4.5)));
    EXPECT_TRUE(box.BoxIntersects(CVect(5.0, 4.0, 9.0, 9.0))); // touching corners
    EXPECT_FALSE(box.BoxIntersects(CVect(5.5, 0.0, 9.0, 1.0)));
    EXPECT_FALSE(box.BoxIntersects(CVect::EmptyBox()));
}

TEST(CVectBoxTest, RefusesANonFinitePoint)
{
    CVect box = CVect::EmptyBox();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(box.ExtendBox(CDPoint(nan, 0.0)), CadError);
    // The refused NaN must leave the box untouched. NaN compares false with every number, so one
    // stored as a limit would upset later comparisons.
    EXPECT_TRUE(box.IsEmptyBox());
    // A query with an infinite coordinate throws too, rather than answering that the point lies
    // outside.
    EXPECT_THROW((void)box.BoxContains(CDPoint(0.0, std::numeric_limits<double>::infinity())), CadError);
}

} // namespace

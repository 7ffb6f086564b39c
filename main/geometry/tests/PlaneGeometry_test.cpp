/*
 * Checks the plane geometry helpers with small shapes whose results can be worked out by hand:
 * angles, crossings, perpendicular feet, lengths and offsets. Results mostly come back through
 * out-parameters, and several tests preset these to odd values to tell a written result from an
 * untouched one. EXPECT_EQ on doubles demands the exact value, while expectPoint allows a small
 * absolute error. Segment crossings run from a table of cases; the other tests share no state.
 */
#include "main/geometry/PlaneGeometry.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tarvek::section {
namespace {

void expectPoint(const typPoint2D& actual, double x, double y, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.X, x, tolerance);
    EXPECT_NEAR(actual.Y, y, tolerance);
}

TEST(PlaneGeometryConstants, PiIsTheFifteenDigitValue)
{
    EXPECT_EQ(kSectionPi, 3.14159265358979);
    EXPECT_DOUBLE_EQ(kSectionHalfPi, 1.570796326794895);
    EXPECT_DOUBLE_EQ(kSectionTwoPi, 6.28318530717958);
}

// The first argument is the vertical part: (1, 0) gives pi / 2. The zero vector raises no error
// but shares the result of straight down, 3 pi / 2.
TEST(VectorAngle, QuadrantsAndTheAxes)
{
    EXPECT_EQ(QstbIn::VectorAngle(0, 1), 0.0);
    EXPECT_EQ(QstbIn::VectorAngle(0, -1), kSectionPi);
    EXPECT_EQ(QstbIn::VectorAngle(1, 0), kSectionHalfPi);
    EXPECT_EQ(QstbIn::VectorAngle(-1, 0), 3 * kSectionHalfPi);
    EXPECT_EQ(QstbIn::VectorAngle(0, 0), 3 * kSectionHalfPi);
    // atan(-1) + 2 pi with the short pi: 6.28318530717958 - 0.785398163397448...
    EXPECT_NEAR(QstbIn::VectorAngle(-1, 1), 5.497787143782132, 1e-14);
    EXPECT_NEAR(QstbIn::VectorAngle(1, -1), 2.356194490192343, 1e-14);
    EXPECT_NEAR(QstbIn::VectorAngle(-1, -1), 3.926990816987238, 1e-14);
}

// Equal points leave a zero vector, so the angle is 3 pi / 2 again, now rounded: 4.712388980384685
// becomes 4.71238898038469.
TEST(PointAngle, OfTwoEqualPointsIsRoundedThreeHalvesPi)
{
    EXPECT_EQ(QstbIn::PointAngle({2, 3}, {2, 3}), 4.71238898038469);
    EXPECT_EQ(QstbIn::SegmentAngle({2, 3, 2, 3}), 4.71238898038469);
}

// With radius 5 and y = 3 the crossings are at x = -4 and x = 4. Reversing the segment makes the
// other one p1.
TEST(SegmentArcIntersection, FullCircleCrossedTwiceNearerFirstEndFirst)
{
    const typArc2D circle{0, 0, 5, 0, kSectionTwoPi};
    typPoint2D p1{}, p2{};
    EXPECT_EQ(QstbIn::SegmentArcIntersection(circle, {-10, 3, 10, 3}, p1, p2), 2);
    expectPoint(p1, -4, 3);
    expectPoint(p2, 4, 3);
    EXPECT_EQ(QstbIn::SegmentArcIntersection(circle, {10, 3, -10, 3}, p1, p2), 2);
    expectPoint(p1, 4, 3);
}

// At y = 5 both solutions fall together on the top of the circle, so a count of 2 does not prove
// two distinct crossings.
TEST(SegmentArcIntersection, TouchCountsTwice)
{
    const typArc2D circle{0, 0, 5, 0, kSectionTwoPi};
    typPoint2D p1{}, p2{};
    EXPECT_EQ(QstbIn::SegmentArcIntersection(circle, {-10, 5, 10, 5}, p1, p2), 2);
    expectPoint(p1, 0, 5);
    expectPoint(p2, 0, 5);
}

TEST(SegmentArcIntersection, OnlyCrossingsOnTheArcAndTheSegmentCount)
{
    const typArc2D upperHalf{0, 0, 5, 0, kSectionPi};
    typPoint2D p1{}, p2{};
    EXPECT_EQ(QstbIn::SegmentArcIntersection(upperHalf, {-10, -3, 10, -3}, p1, p2), 0);
    // the lower crossing is off the arc, so the upper one moves into p1
    EXPECT_EQ(QstbIn::SegmentArcIntersection(upperHalf, {3, -10, 3, 10}, p1, p2), 1);
    expectPoint(p1, 3, 4);
    // the segment stops before the circle
    EXPECT_EQ(QstbIn::SegmentArcIntersection({0, 0, 5, 0, kSectionTwoPi}, {-10, 3, -6, 3}, p1, p2), 0);
}

// A length of 1e-7 counts as none, and y = 6 passes outside radius 5. The presets must survive, so
// callers test the count before reading the points.
TEST(SegmentArcIntersection, NoLengthOrTooFarWritesNothing)
{
    const typArc2D circle{0, 0, 5, 0, kSectionTwoPi};
    typPoint2D p1{7, 7}, p2{8, 8};
    EXPECT_EQ(QstbIn::SegmentArcIntersection(circle, {5, 0, 5 + 1e-7, 0}, p1, p2), 0);
    EXPECT_EQ(QstbIn::SegmentArcIntersection(circle, {-10, 6, 10, 6}, p1, p2), 0);
    expectPoint(p1, 7, 7);
    expectPoint(p2, 8, 8);
}

// One row of the crossing table. Code 3 means the meeting point is on both segments, 2 on a alone,
// 1 on b alone, 0 on neither or refused by the mode.
struct IntersectionCase {
    const char* name;
    int mode;
    typSegment2D a;
    typSegment2D b;
    int code;
    bool written;
    typPoint2D point;
};

class SegmentIntersectionTable : public ::testing::TestWithParam<IntersectionCase> {};

TEST_P(SegmentIntersectionTable, CodeAndMeetingPoint)
{
    const IntersectionCase& c = GetParam();
    typPoint2D out{-99, -99};
    EXPECT_EQ(MathModule::SegmentIntersection(c.mode, c.a, c.b, out), c.code);
    if (c.written)
        expectPoint(out, c.point.X, c.point.Y);
    else
        expectPoint(out, -99, -99);
}

// Code 0 does not mean an untouched output: y = x and y = 3 - x meet at (1.5, 1.5), beyond both
// segments, and the point is still written. Mode 1 accepts a meeting on an end, mode 0 refuses it.
// Parallel lines leave the output alone.
INSTANTIATE_TEST_SUITE_P(
    MathModule, SegmentIntersectionTable,
    ::testing::Values(IntersectionCase{"Crossing", 1, {0, 0, 2, 2}, {0, 2, 2, 0}, 3, true, {1, 1}},
                      IntersectionCase{"SharedEndModeOne", 1, {0, 0, 2, 2}, {2, 2, 5, 0}, 3, true, {2, 2}},
                      IntersectionCase{"SharedEndModeZero", 0, {0, 0, 2, 2}, {2, 2, 5, 0}, 0, true, {2, 2}},
                      IntersectionCase{"LineOfBCrossesAOnly", 1, {0, 0, 4, 0}, {2, 1, 2, 3}, 2, true, {2, 0}},
                      IntersectionCase{"LineOfACrossesBOnly", 1, {2, 1, 2, 3}, {0, 0, 4, 0}, 1, true, {2, 0}},
                      IntersectionCase{"LinesMeetOutsideBoth", 1, {0, 0, 1, 1}, {3, 0, 4, -1}, 0, true, {1.5, 1.5}},
                      IntersectionCase{"TouchingEndModeOne", 1, {0, 0, 4, 0}, {2, 0, 2, 3}, 3, true, {2, 0}},
                      IntersectionCase{"TouchingEndModeZero", 0, {0, 0, 4, 0}, {2, 0, 2, 3}, 0, true, {2, 0}},
                      IntersectionCase{"ParallelSloped", 1, {0, 0, 2, 2}, {0, 1, 2, 3}, 0, false, {}},
                      IntersectionCase{"BothVertical", 1, {0, 0, 0, 2}, {1, 0, 1, 2}, 0, false, {}},
                      IntersectionCase{"BothHorizontal", 1, {0, 0, 2, 0}, {0, 1, 2, 1}, 0, false, {}},
                      IntersectionCase{"OtherMode", 2, {0, 0, 2, 2}, {0, 2, 2, 0}, 0, true, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The result is 1 when the foot lies strictly between the ends. A foot on an end or beyond it
// gives 0 but is still written.
TEST(PerpendicularFoot, InsideOnAnEndAndSloped)
{
    typPoint2D foot{};
    EXPECT_EQ(MathModule::PerpendicularFoot({1, 1}, {0, 0, 2, 0}, foot), 1);
    expectPoint(foot, 1, 0);
    EXPECT_EQ(MathModule::PerpendicularFoot({0, 5}, {0, 0, 2, 0}, foot), 0);
    expectPoint(foot, 0, 0);
    EXPECT_EQ(MathModule::PerpendicularFoot({3, 1}, {0, 0, 0, 2}, foot), 1);
    expectPoint(foot, 0, 1);
    EXPECT_EQ(MathModule::PerpendicularFoot({0, 2}, {0, 0, 2, 2}, foot), 1);
    expectPoint(foot, 1, 1);
    EXPECT_EQ(MathModule::PerpendicularFoot({5, 5}, {0, 0, 2, 2}, foot), 0);
    expectPoint(foot, 5, 5);
}

// PointDistance rounds sqrt(2) while SegmentLength keeps its last digits, so the two are not
// interchangeable where results are compared exactly.
TEST(Distances, RoundedDistanceAndPlainLength)
{
    EXPECT_EQ(MathModule::PointDistance({0, 0}, {1, 1}), 1.4142135623731);
    EXPECT_EQ(MathModule::SegmentLength({0, 0, 1, 1}), 1.4142135623730951);
    EXPECT_EQ(MathModule::PointDistance({1, 1}, {4, 5}), 5.0);
}

// Left is seen from the first end towards the second; DrawBodyAtHead picks its signs by this.
TEST(Offsets, SegmentMovesToItsLeft)
{
    typSegment2D moved{};
    MathModule::OffsetSegment({0, 0, 10, 0}, moved, 2);
    expectPoint({moved.X1, moved.Y1}, 0, 2);
    expectPoint({moved.X2, moved.Y2}, 10, 2);
}

// Side 0 offsets to the right of the running direction, side 1 to the left. Right of +x is y = -1,
// right of straight down is x = 9, and the two meet at (9, -1). The repeated point is dropped, so
// three places hold four points.
TEST(Offsets, PolylineDropsRepeatsAndMeetsAtCorners)
{
    const std::vector<typPoint2D> points{{0, 0}, {10, 0}, {10, 0}, {10, -10}};
    std::array<typPoint2D, 3> out{};
    EXPECT_EQ(MathModule::OffsetPolyline(points, 1, 0, out), 3);
    expectPoint(out[0], 0, -1);
    expectPoint(out[1], 9, -1);
    expectPoint(out[2], 9, -10);

    std::array<typPoint2D, 2> left{};
    const std::vector<typPoint2D> two{{0, 0}, {10, 0}};
    EXPECT_EQ(MathModule::OffsetPolyline(two, 1, 1, left), 2);
    expectPoint(left[0], 0, 1);
    expectPoint(left[1], 10, 1);
}

// Two equal points shrink to one: the count is 1, yet nothing is written, so a count below 2 means
// there is no line to read.
TEST(Offsets, PolylineOfOnePlaceWritesNothingAndTooSmallAnOutIsError9)
{
    const std::vector<typPoint2D> same{{3, 3}, {3, 3}};
    std::array<typPoint2D, 2> out{typPoint2D{7, 7}, typPoint2D{7, 7}};
    EXPECT_EQ(MathModule::OffsetPolyline(same, 1, 1, out), 1);
    expectPoint(out[0], 7, 7);

    const std::vector<typPoint2D> three{{0, 0}, {1, 0}, {1, 1}};
    try {
        MathModule::OffsetPolyline(three, 1, 1, std::span<typPoint2D>(out));
        FAIL() << "no error";
    } catch (const tarvek::VbError& e) {
        EXPECT_EQ(e.number(), tarvek::VbError::kSubscriptOutOfRange);
    }
}

TEST(Angles, NormalizePolarAlongAndBar)
{
    EXPECT_EQ(MathModule::NormalizeAngle(-kSectionHalfPi), 3 * kSectionHalfPi);
    EXPECT_EQ(MathModule::NormalizeAngle(kSectionTwoPi), 0.0);
    EXPECT_EQ(MathModule::NormalizeAngle(1.0), 1.0);
    // clockwise: a positive angle points down
    expectPoint(MathModule::PolarPoint({0, 0}, kSectionHalfPi, 2), 0, -2);
    expectPoint(MathModule::PointAlongSegment({0, 0, 3, 4}, 5), 3, 4);
    expectPoint(MathModule::PointAlongSegment({0, 0, 3, 4}, -5), -3, -4);
    // Without a length the direction is that of the zero vector, straight down, so (1, 1) goes to
    // (1, -1).
    expectPoint(MathModule::PointAlongSegment({1, 1, 1, 1}, 2), 1, -1);
    // The corners run round the outline, starting with the two at the near end; DrawQuadOutline
    // needs neighbouring corners to be neighbours in the array.
    const auto bar = MathModule::BarRectangle({0, 0}, 0, 2, 10);
    expectPoint(bar[0], 0, 1);
    expectPoint(bar[1], 0, -1);
    expectPoint(bar[2], 10, -1);
    expectPoint(bar[3], 10, 1);
}

TEST(RayArcIntersection, OneCrossingGivesPointAndTangentTwoGiveNothing)
{
    typPoint2D p{-1, -1};
    double t = -7;
    // The full circle is met at (5, 0) and (15, 0); with two candidates the call returns false and
    // leaves p and t alone.
    EXPECT_FALSE(MathModule::RayArcIntersection({0, 0}, 0, {10, 0, 5, 0, kSectionTwoPi}, 1, p, t));
    expectPoint(p, -1, -1);
    EXPECT_EQ(t, -7);
    // only the left half of the circle: the ray to the right meets it once at (5, 0)
    EXPECT_TRUE(MathModule::RayArcIntersection({0, 0}, 0, {10, 0, 5, kSectionHalfPi, 3 * kSectionHalfPi}, 1, p, t));
    expectPoint(p, 5, 0);
    EXPECT_NEAR(t, -kSectionHalfPi, 1e-12);
    // side 0 runs to the left: of the right half of a circle round (-10, 3)
    // only (-6, 0) lies on it; c = atan(-0.75) + 2 pi, t = pi / 2 - (c - pi)
    EXPECT_TRUE(MathModule::RayArcIntersection({0, 0}, 0, {-10, 3, 5, -kSectionHalfPi, kSectionHalfPi}, 0, p, t));
    expectPoint(p, -6, 0, 1e-9);
    EXPECT_NEAR(t, -0.927295218001612, 1e-9);
}

} // namespace
} // namespace tarvek::section

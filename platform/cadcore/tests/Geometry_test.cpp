/*
 * Pins down the plane geometry functions of tarvek::cad with GoogleTest: distances and angles,
 * feet and crossings of segments and circles, signed areas and parallel polylines. Many tests walk
 * a table of inputs with the expected return code and point, and stream the case into the failure
 * message. Output points often start with odd coordinates and a flag, which shows whether a call
 * wrote them or left them alone. Return codes are compared exactly, while computed coordinates
 * usually get a small tolerance. The closing tests demand a CadError of kind NonFinite for NaN,
 * infinite or overflowing values, with the output arguments unchanged.
 */
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

using tarvek::cad::CadError;
using tarvek::cad::CDPoint;
using tarvek::cad::CVect;
namespace cad = tarvek::cad;

constexpr double kGeoPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Compares the coordinates alone; a test that cares about the point's flag has to check GetFlag
// itself.
void expectPoint(const CDPoint& actual, double x, double y, double tol = 1e-12)
{
    EXPECT_NEAR(actual.x, x, tol);
    EXPECT_NEAR(actual.y, y, tol);
}

// Runs the callable and passes only if it throws a CadError of kind NonFinite. A normal return is
// recorded as a failure, and an exception of another type leaves the helper and fails the test
// through GoogleTest.
void expectNonFinite(const auto& call)
{
    try {
        call();
        ADD_FAILURE() << "no CadError";
    } catch (const CadError& e) {
        EXPECT_EQ(e.kind(), CadError::Kind::NonFinite);
    }
}

// ---- Hypot, MyAtan, NormalizeAngle, GetSubAngle, Rotate

TEST(HypotTest, IsTheDistanceOfTwoPoints)
{
    EXPECT_EQ(cad::Hypot(CDPoint(1.0, 1.0), CDPoint(4.0, 5.0)), 5.0);
    EXPECT_EQ(cad::Hypot(CDPoint(-6.0, 0.0), CDPoint(0.0, 8.0)), 10.0);
    EXPECT_EQ(cad::Hypot(CDPoint(2.0, 2.0), CDPoint(2.0, 2.0)), 0.0);
}

struct DirectionCase {
    CDPoint to;
    double expected;
};

TEST(MyAtanTest, GivesTheDirectionFromTheFirstPointToTheSecond)
{
    // The base point is off the origin, so a function that ignored it and took the angle of the
    // second point alone would fail: (0, 0) seen from (1, 1) lies at -3/4 pi.
    const CDPoint from(1.0, 1.0);
    const DirectionCase cases[] = {
        {{2.0, 1.0}, 0.0},         {{2.0, 2.0}, kGeoPi / 4},      {{1.0, 3.0}, kGeoPi / 2}, {{0.0, 1.0}, kGeoPi},
        {{1.0, 0.0}, -kGeoPi / 2}, {{0.0, 0.0}, -3 * kGeoPi / 4}, {{1.0, 1.0}, 0.0}, // the same point
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(cad::MyAtan(from, c.to), c.expected) << c.to.x << ", " << c.to.y;
    }
}

TEST(MyAtanTest, ALevelDirectionToTheLeftIsPlusPiWhateverTheSignOfZero)
{
    // Here dy is -0.0 - 0.0 = -0.0, for which std::atan2 with a negative dx answers -pi. The
    // expected +pi keeps the range half open, so due west has one value and not two.
    EXPECT_EQ(cad::MyAtan(CDPoint(0.0, 0.0), CDPoint(-1.0, -0.0)), kGeoPi);
    EXPECT_EQ(cad::MyAtan(CDPoint(0.0, -0.0), CDPoint(-1.0, 0.0)), kGeoPi);
    EXPECT_EQ(cad::CVect(0.0, 0.0, -1.0, -0.0).GetAngle(), kGeoPi);
}

struct AngleCase {
    double angle;
    double expected;
};

TEST(NormalizeAngleTest, BringsAnAngleIntoOneTurnFromZero)
{
    // The range is 0 up to but excluding 2 pi, so a full turn folds to 0 and -pi comes out as +pi.
    // An input may be more than one turn off: -7.0 needs two turns added, 4 pi - 7 = 5.566.
    const AngleCase cases[] = {
        {0.0, 0.0},
        {1.0, 1.0},
        {kGeoPi, kGeoPi},
        {-kGeoPi, kGeoPi},
        {-kGeoPi / 2, 1.5 * kGeoPi},
        {2 * kGeoPi, 0.0},
        {7.0, 7.0 - 2 * kGeoPi},
        {-7.0, 4 * kGeoPi - 7.0},
        {2.5 * kGeoPi, 0.5 * kGeoPi},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(cad::NormalizeAngle(c.angle), c.expected, 1e-12) << c.angle;
    }
}

TEST(NormalizeAngleTest, NeverReturnsAFullTurnNorMinusZero)
{
    // -1e-20 + 2 pi rounds to 2 pi itself.
    EXPECT_EQ(cad::NormalizeAngle(-1e-20), 0.0);
    // -0.0 == 0.0 is true, so an equality check would not notice the sign; signbit does.
    EXPECT_FALSE(std::signbit(cad::NormalizeAngle(-0.0)));
    // The largest double below 2 pi is the tightest input for the upper bound and must not be
    // rounded up to a full turn.
    EXPECT_LT(cad::NormalizeAngle(std::nextafter(2 * kGeoPi, 0.0)), 2 * kGeoPi);
}

TEST(GetSubAngleTest, IsTheCounterClockwiseTurnFromTheFirstDirectionToTheSecond)
{
    const CDPoint c(2.0, 3.0);
    // From the centre the two points lie due east and due north, a quarter turn apart. Swapping
    // them on the next line gives the rest of the circle, 1.5 pi, not a negative angle.
    EXPECT_DOUBLE_EQ(cad::GetSubAngle(c, CDPoint(3.0, 3.0), CDPoint(2.0, 4.0)), kGeoPi / 2);
    EXPECT_DOUBLE_EQ(cad::GetSubAngle(c, CDPoint(2.0, 4.0), CDPoint(3.0, 3.0)), 1.5 * kGeoPi);
    // Across the +-pi seam: from due west a quarter turn on to due south.
    EXPECT_DOUBLE_EQ(cad::GetSubAngle(c, CDPoint(1.0, 3.0), CDPoint(2.0, 2.0)), kGeoPi / 2);
    // The offsets from the centre are (3, 4) and (6, 8), the same direction at different
    // distances, so the turn is exactly 0 and not nearly 2 pi.
    EXPECT_EQ(cad::GetSubAngle(c, CDPoint(5.0, 7.0), CDPoint(8.0, 11.0)), 0.0);
}

TEST(RotateTest, TurnsCounterClockwiseAboutTheCentreAndKeepsTheFlag)
{
    const CDPoint c(1.0, 1.0);
    const CDPoint p(3.0, 1.0, 4);
    // The offset from the centre is (2, 0). A quarter turn makes it (0, 2), and adding the centre
    // back gives (1, 3).
    expectPoint(cad::Rotate(p, kGeoPi / 2, c), 1.0, 3.0);
    expectPoint(cad::Rotate(p, kGeoPi, c), -1.0, 1.0);
    expectPoint(cad::Rotate(p, -kGeoPi / 2, c), 1.0, -1.0);
    expectPoint(cad::Rotate(p, kGeoPi / 6, c), 1.0 + std::sqrt(3.0), 2.0);
    EXPECT_EQ(cad::Rotate(p, kGeoPi, c).GetFlag(), 4);
    // The callers' quarter turn 1.570796327 is within 1e-9 of pi / 2.
    expectPoint(cad::Rotate(CDPoint(10.0, 0.0), 1.570796327, CDPoint()), 0.0, 10.0, 1e-8);
}

// ---- GetDistLP, CrossLP

TEST(GetDistLPTest, MeasuresToTheLineThroughTheSegmentBeyondItsEnds)
{
    // The foot of the point is at x = 20, past the end at 10, yet the answer is the perpendicular
    // distance 3 and not the distance to that end.
    EXPECT_DOUBLE_EQ(cad::GetDistLP(CVect(0.0, 0.0, 10.0, 0.0), CDPoint(20.0, -3.0)), 3.0);
    // (4, -3) is perpendicular to (3, 4), as 12 - 12 = 0, so its distance from the line is its
    // full length 5.
    EXPECT_DOUBLE_EQ(cad::GetDistLP(CDPoint(0.0, 0.0), CDPoint(3.0, 4.0), CDPoint(4.0, -3.0)), 5.0);
    EXPECT_DOUBLE_EQ(cad::GetDistLP(CDPoint(0.0, 0.0), CDPoint(3.0, 4.0), CDPoint(6.0, 8.0)), 0.0);
    // A segment of zero length has no direction; the distance to its single point is expected,
    // here the length of (3, 4).
    EXPECT_DOUBLE_EQ(cad::GetDistLP(CVect(1.0, 1.0, 1.0, 1.0), CDPoint(4.0, 5.0)), 5.0);
}

struct FootCase {
    CDPoint p;
    // 1 when the foot lies on the segment, ends included, and 0 when it lies on the line beyond an
    // end. The foot is written in both cases.
    int code;
    double x;
    double y;
};

TEST(CrossLPTest, GivesTheFootAndWhetherItLiesOnTheSegment)
{
    const CVect seg(0.0, 0.0, 10.0, 0.0);
    const FootCase cases[] = {
        {{3.0, 4.0}, 1, 3.0, 0.0},    {{-2.0, 5.0}, 0, -2.0, 0.0},
        {{12.0, -1.0}, 0, 12.0, 0.0}, {{10.0, 7.0}, 1, 10.0, 0.0}, // the end is on the segment
        {{0.0, -7.0}, 1, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        // The start values differ from the expected results, so the checks below prove that the
        // foot was written and its flag reset to 0.
        CDPoint foot(99.0, 99.0, 5);
        EXPECT_EQ(cad::CrossLP(seg, c.p, foot), c.code) << c.p.x << ", " << c.p.y;
        expectPoint(foot, c.x, c.y);
        EXPECT_EQ(foot.GetFlag(), 0);
    }
    CDPoint foot;
    // The foot of (0, 4) on the diagonal is at (0*4 + 4*4) / 32 = 0.5 of its length, which is (2,
    // 2).
    EXPECT_EQ(cad::CrossLP(CDPoint(0.0, 0.0), CDPoint(4.0, 4.0), CDPoint(0.0, 4.0), foot), 1);
    expectPoint(foot, 2.0, 2.0);
    EXPECT_EQ(cad::CrossLP(CDPoint(0.3, 0.1), CDPoint(1.7, 0.9), CDPoint(-5.0, 5.0), foot), 0);
    // The end of a segment whose coordinates have no exact binary form must still count as on it;
    // rounding in the projection may not push the foot just outside.
    EXPECT_EQ(cad::CrossLP(CDPoint(0.3, 0.1), CDPoint(1.7, 0.9), CDPoint(1.7, 0.9), foot), 1);
    EXPECT_EQ(foot, CDPoint(1.7, 0.9)); // the end exactly
}

TEST(CrossLPTest, AZeroLengthSegmentAnswersMinusOneWithItsPoint)
{
    CDPoint foot;
    // -1 sets this case apart from on and off the segment, but the foot is still filled in with
    // the segment's point.
    EXPECT_EQ(cad::CrossLP(CVect(2.0, 3.0, 2.0, 3.0), CDPoint(5.0, 5.0), foot), -1);
    EXPECT_EQ(foot, CDPoint(2.0, 3.0));
}

// ---- CrossLL

struct CrossCase {
    const char* what;
    CVect first;
    CVect second;
    // A bit mask: 1 is set when the crossing lies on the first segment, 2 when it lies on the
    // second, so 3 means both and 0 neither. -1 stands apart and means that there is no single
    // crossing point.
    int code;
    double x;
    double y;
};

TEST(CrossLLTest, TellsOnWhichSegmentsTheCrossingLies)
{
    // The crossing of the two carrying lines is reported even when the code is 0. In the oblique
    // case y = x / 2 meets y = 3 - x at (2, 1).
    const CrossCase cases[] = {
        {"X", {0, 0, 10, 10}, {0, 10, 10, 0}, 3, 5, 5},
        {"on the second only", {0, 0, 2, 0}, {5, -5, 5, 5}, 2, 5, 0},
        {"on the first only", {0, 0, 10, 0}, {5, 1, 5, 5}, 1, 5, 0},
        {"beyond both", {0, 0, 1, 0}, {5, 1, 5, 5}, 0, 5, 0},
        {"touching ends", {0, 0, 10, 0}, {10, 0, 10, 5}, 3, 10, 0},
        {"T on the first", {0, 0, 10, 0}, {5, 0, 5, 5}, 3, 5, 0},
        {"end of the first on the second", {0, 0, 10, 0}, {10, -5, 10, 5}, 3, 10, 0},
        {"oblique", {0, 0, 4, 2}, {0, 3, 3, 0}, 3, 2, 1},
    };
    for (const auto& c : cases) {
        CDPoint cross(99.0, 99.0, 5);
        EXPECT_EQ(cad::CrossLL(0.0, c.first, c.second, cross), c.code) << c.what;
        expectPoint(cross, c.x, c.y);
        EXPECT_EQ(cross.GetFlag(), 0) << c.what;
    }
}

TEST(CrossLLTest, ThePointFormAgreesWithTheSegmentForm)
{
    CDPoint cross;
    // The lines meet at (0, 4). That is within the first segment but one unit before the start of
    // the second, so only bit 1 is set.
    EXPECT_EQ(cad::CrossLL(0.0, CDPoint(0, 0), CDPoint(0, 10), CDPoint(-1, 4), CDPoint(-3, 4), cross), 1);
    expectPoint(cross, 0.0, 4.0);
}

TEST(CrossLLTest, ACrossingAtAnEndIsThatEndExactly)
{
    // None of these decimals is exact in binary, so a crossing computed from a parameter could
    // miss the shared end in the last digits. The equality below asks for the end point itself.
    const CDPoint a1(0.1, 0.7);
    const CDPoint a2(2.3, 1.9);
    CDPoint cross;
    EXPECT_EQ(cad::CrossLL(0.0, a1, a2, a2, CDPoint(5.1, -0.3), cross), 3);
    EXPECT_EQ(cross, a2);
}

TEST(CrossLLTest, ParallelCollinearAndZeroLengthSegmentsHaveNoCrossingPoint)
{
    // Even overlapping collinear segments answer -1, because no one point could stand for the
    // overlap.
    const CrossCase cases[] = {
        {"parallel", {0, 0, 10, 0}, {0, 1, 10, 1}, -1, 0, 0},
        {"collinear overlapping", {0, 0, 10, 0}, {5, 0, 15, 0}, -1, 0, 0},
        {"collinear apart, opposite", {0, 0, 10, 0}, {30, 0, 20, 0}, -1, 0, 0},
        {"first of zero length", {3, 3, 3, 3}, {0, 0, 10, 10}, -1, 0, 0},
        {"second of zero length", {0, 0, 10, 10}, {0, 10, 0, 10}, -1, 0, 0},
    };
    for (const auto& c : cases) {
        // With -1 the output keeps its old coordinates and flag, unlike CrossLP, which writes a
        // point for its -1 case. A caller must look at the code before using the point.
        CDPoint cross(99.0, 98.0, 5);
        EXPECT_EQ(cad::CrossLL(0.0, c.first, c.second, cross), c.code) << c.what;
        EXPECT_EQ(cross, CDPoint(99.0, 98.0)) << c.what;
        EXPECT_EQ(cross.GetFlag(), 5) << c.what;
    }
}

TEST(CrossLLTest, TheToleranceWidensOrNarrowsEachSegmentAtItsEnds)
{
    const CVect first(0.0, 0.0, 10.0, 0.0);
    CDPoint cross;
    // The crossing at x = 10.5 is half a unit past the first segment's end: only bit 2 without
    // tolerance, both bits once a tolerance of 1.0 takes it in.
    EXPECT_EQ(cad::CrossLL(0.0, first, CVect(10.5, -5.0, 10.5, 5.0), cross), 2);
    EXPECT_EQ(cad::CrossLL(1.0, first, CVect(10.5, -5.0, 10.5, 5.0), cross), 3);
    EXPECT_EQ(cad::CrossLL(0.0, first, CVect(10.0, -5.0, 10.0, 5.0), cross), 3);
    // A negative tolerance shortens the segments, so a crossing right at the end of the first one,
    // which counts with 0.0, loses bit 1.
    EXPECT_EQ(cad::CrossLL(-1.0, first, CVect(10.0, -5.0, 10.0, 5.0), cross), 2);
    // The second segment's end touches the first: narrowed away as well.
    EXPECT_EQ(cad::CrossLL(-1.0, first, CVect(5.0, 0.0, 5.0, 5.0), cross), 1);
}

TEST(CrossLLTest, TheTrimCallerReadsBitOneAndTheInsideTestReadsThree)
{
    // A segment trimmed at a boundary across it (1 or 3) or extended to one
    // beyond its end (neither).
    const CVect seg(0.0, 0.0, 10.0, 0.0);
    CDPoint cross;
    // The boundary reaches across the segment at x = 5, so the code is 3 here; the check also
    // admits 1, for a boundary that stops short of the segment.
    const int across = cad::CrossLL(0.0, seg, CVect(5.0, -10.0, 5.0, 10.0), cross);
    EXPECT_TRUE(across == 1 || across == 3);
    expectPoint(cross, 5.0, 0.0);
    const int beyond = cad::CrossLL(0.0, seg, CVect(15.0, -10.0, 15.0, 10.0), cross);
    EXPECT_FALSE(beyond == 1 || beyond == 3);
    expectPoint(cross, 15.0, 0.0);
    // A ray from (1, 2) inside the square 0..4 leaves it through one side.
    const CDPoint sq[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}};
    // The ray runs at 45 degrees and leaves through the top side at (3, 4), clear of the corners,
    // where two sides would both count. The lines of the bottom and left sides meet it behind its
    // start, and that of the right side at (4, 5), above the side.
    const CVect ray(CDPoint(1.0, 2.0), CDPoint(1001.0, 1002.0));
    int proper = 0;
    for (int i = 0; i < 4; ++i) {
        // Both bits are needed: with bit 2 alone, a side lying behind the ray's start would be
        // counted too.
        proper += cad::CrossLL(0.0, ray, CVect(sq[i], sq[i + 1]), cross) == 3 ? 1 : 0;
    }
    EXPECT_EQ(proper, 1);
}

// ---- CrossAA

struct CirclesCase {
    const char* what;
    CDPoint c1;
    double r1;
    CDPoint c2;
    double r2;
    // The number of distinct crossing points, 0 to 2, or -1 when the circles coincide or a radius
    // is negative.
    int code;
    CDPoint first;
    CDPoint second;
};

TEST(CrossAATest, GivesTheCrossingLeftOfTheCentreLineFirst)
{
    // Left is seen when looking from c1 to c2, so swapping the circles swaps the two results. In
    // the level case the chord stands halfway, at x = 4, with half height sqrt(25 - 16) = 3, and
    // (4, 3) comes first.
    const CirclesCase cases[] = {
        // The 3-4-5 triangle on a base from (0, 0) down to (0, -3) and up again.
        {"base down", {0, 0}, 5, {0, -3}, 4, 2, {4, -3}, {-4, -3}},
        {"base up", {0, -3}, 5, {0, 0}, 4, 2, {-4, 0}, {4, 0}},
        {"level", {0, 0}, 5, {8, 0}, 5, 2, {4, 3}, {4, -3}},
        {"leftwards", {8, 0}, 5, {0, 0}, 5, 2, {4, -3}, {4, 3}},
        {"touching outside", {0, 0}, 1, {3, 0}, 2, 1, {1, 0}, {1, 0}},
        {"touching inside", {0, 0}, 3, {1, 0}, 2, 1, {3, 0}, {3, 0}},
    };
    for (const auto& c : cases) {
        // Both outputs are written even when the circles touch and the code is 1; they then hold
        // the same point.
        CDPoint first(9, 9, 5);
        CDPoint second(9, 9, 5);
        EXPECT_EQ(cad::CrossAA(c.c1, c.r1, c.c2, c.r2, first, second), c.code) << c.what;
        expectPoint(first, c.first.x, c.first.y, 1e-9);
        expectPoint(second, c.second.x, c.second.y, 1e-9);
        EXPECT_EQ(first.GetFlag(), 0);
    }
}

TEST(CrossAATest, CirclesThatDoNotMeetOrCannotBeToldApart)
{
    // Concentric circles with different radii simply never meet and give 0, while equal ones share
    // all their points and give -1.
    const CirclesCase cases[] = {
        {"apart (sides 1, 1, 5)", {0, 0}, 1, {5, 0}, 1, 0, {}, {}},
        {"one inside the other", {0, 0}, 5, {1, 0}, 1, 0, {}, {}},
        {"concentric", {2, 2}, 1, {2, 2}, 3, 0, {}, {}},
        {"the same circle", {2, 2}, 3, {2, 2}, 3, -1, {}, {}},
        {"negative radius", {0, 0}, -5, {8, 0}, 5, -1, {}, {}},
    };
    for (const auto& c : cases) {
        // Four different numbers show that neither point is written, nor the two exchanged, when
        // the code is 0 or -1.
        CDPoint first(9, 8);
        CDPoint second(7, 6);
        EXPECT_EQ(cad::CrossAA(c.c1, c.r1, c.c2, c.r2, first, second), c.code) << c.what;
        EXPECT_EQ(first, CDPoint(9, 8)) << c.what;
        EXPECT_EQ(second, CDPoint(7, 6)) << c.what;
    }
}

// ---- OnLineP, IsPointInVect, NearDist

struct AlongCase {
    // Signed distance from the segment's start in drawing units, not a fraction of its length.
    double d;
    int code;
    double x;
    double y;
};

TEST(OnLinePTest, GoesTheDistanceAlongTheSegmentAlsoBeyondItsEnds)
{
    // The segment is (3, 4) long, length 5, so 2.5 is its middle (2.5, 3) and 10 lands one length
    // past the end at (7, 9). The point is given there too, with code 0.
    const CVect seg(1.0, 1.0, 4.0, 5.0);
    const AlongCase cases[] = {
        {0.0, 1, 1.0, 1.0}, {2.5, 1, 2.5, 3.0}, {5.0, 1, 4.0, 5.0}, {10.0, 0, 7.0, 9.0}, {-5.0, 0, -2.0, -3.0},
    };
    for (const auto& c : cases) {
        CDPoint out(0.0, 0.0, 3);
        EXPECT_EQ(cad::OnLineP(seg, c.d, out), c.code) << c.d;
        expectPoint(out, c.x, c.y);
        EXPECT_EQ(out.GetFlag(), 0);
    }
    CDPoint out;
    EXPECT_EQ(cad::OnLineP(CDPoint(5.0, 2.0), CDPoint(5.0, -8.0), 3.0, out), 1);
    expectPoint(out, 5.0, -1.0);
    // Without a direction the distance cannot be applied; the code is -1 and the point itself is
    // written.
    EXPECT_EQ(cad::OnLineP(CVect(2.0, 2.0, 2.0, 2.0), 3.0, out), -1);
    EXPECT_EQ(out, CDPoint(2.0, 2.0));
}

TEST(IsPointInVectTest, AcceptsPointsWithinTheToleranceOfTheSegment)
{
    const CVect seg(0.0, 0.0, 10.0, 0.0);
    EXPECT_EQ(cad::IsPointInVect(seg, CDPoint(5.0, 0.00005), 1e-4), 1);
    EXPECT_EQ(cad::IsPointInVect(seg, CDPoint(5.0, 0.0002), 1e-4), 0);
    // The tolerance also reaches past the ends: 0.00005 beyond x = 10 is still accepted.
    EXPECT_EQ(cad::IsPointInVect(seg, CDPoint(10.00005, 0.0), 1e-4), 1);
    EXPECT_EQ(cad::IsPointInVect(seg, CDPoint(10.5, 0.0), 1e-4), 0); // on the line, past the end
}

TEST(NearDistTest, AnswersWhichPointIsNearer)
{
    const CDPoint ref(1.0, 1.0);
    // 1 names the second argument and 2 the third; 0 is a tie.
    EXPECT_EQ(cad::NearDist(ref, CDPoint(2.0, 1.0), CDPoint(1.0, 3.0)), 1);
    EXPECT_EQ(cad::NearDist(ref, CDPoint(1.0, 3.0), CDPoint(2.0, 1.0)), 2);
    EXPECT_EQ(cad::NearDist(ref, CDPoint(4.0, 5.0), CDPoint(-3.0, 4.0)), 0); // both 5 away
    EXPECT_EQ(cad::NearDist(ref, ref, ref), 0);
    // The trim command: the picked point (2, 0) is nearer to the start than
    // the crossing (5, 0) is.
    EXPECT_EQ(cad::NearDist(CDPoint(0.0, 0.0), CDPoint(2.0, 0.0), CDPoint(5.0, 0.0)), 1);
}

// ---- CoordArea

TEST(CoordAreaTest, IsPositiveCounterClockwiseAndNegativeClockwise)
{
    const std::vector<CDPoint> ccw{{0, 0}, {2, 0}, {2, 3}, {0, 3}};
    const std::vector<CDPoint> cw{{0, 0}, {0, 3}, {2, 3}, {2, 0}};
    // Repeating the first point at the end adds an edge of zero length and must not change the
    // area.
    const std::vector<CDPoint> closed{{0, 0}, {2, 0}, {2, 3}, {0, 3}, {0, 0}};
    const std::vector<CDPoint> lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_EQ(cad::CoordArea(ccw), 6.0);
    EXPECT_EQ(cad::CoordArea(cw), -6.0);
    EXPECT_EQ(cad::CoordArea(closed), 6.0);
    // The 2 by 2 square less its missing 1 by 1 corner. The outline is concave, so some of the
    // summed triangles count negative.
    EXPECT_EQ(cad::CoordArea(lShape), 3.0);
    // The count limits what is read: the triangle (0, 0), (2, 0), (2, 3) has area 2 * 3 / 2 = 3.
    EXPECT_EQ(cad::CoordArea(ccw.data(), 3), 3.0); // only the first three points
}

TEST(CoordAreaTest, TheTriangleOrientationsOfTheSlopeBlocks)
{
    // pt[0], pt[1], pt[2], pt[3] = pt[0] for the first triangle 3-4-5.
    const std::vector<CDPoint> right{{0, 0}, {0, -3}, {4, -3}, {0, 0}};
    const std::vector<CDPoint> left{{0, 0}, {0, -3}, {-4, -3}, {0, 0}};
    EXPECT_EQ(cad::CoordArea(right.data(), 4), 6.0);
    EXPECT_EQ(cad::CoordArea(left.data(), 4), -6.0);
}

TEST(CoordAreaTest, DegenerateOutlinesHaveNoArea)
{
    const std::vector<CDPoint> line{{0, 0}, {1, 1}, {3, 3}};
    const std::vector<CDPoint> two{{0, 0}, {5, 5}};
    EXPECT_EQ(cad::CoordArea(line), 0.0);
    EXPECT_EQ(cad::CoordArea(two), 0.0);
    // A null pointer gives 0 even with a positive count, and so does a negative count; neither is
    // an error.
    EXPECT_EQ(cad::CoordArea(nullptr, 4), 0.0);
    EXPECT_EQ(cad::CoordArea(two.data(), -1), 0.0);
    EXPECT_FALSE(std::signbit(cad::CoordArea(line)));
}

TEST(CoordAreaTest, StaysExactFarFromTheOrigin)
{
    const double o = 1e6;
    // The products of such coordinates are near 1e12, yet the small area left after they cancel
    // has to be exactly 6.
    const std::vector<CDPoint> sq{{o, o}, {o + 2, o}, {o + 2, o + 3}, {o, o + 3}};
    EXPECT_EQ(cad::CoordArea(sq), 6.0);
}

// ---- ConnectPara

void expectPolyline(const std::vector<CDPoint>& actual, const std::vector<CDPoint>& expected)
{
    // ASSERT_EQ stops before the loop could index past a shorter result. It leaves only this
    // helper, and the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-12) << "vertex " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-12) << "vertex " << i;
    }
}

TEST(ConnectParaTest, PlusDLiesLeftOfTheDirection)
{
    // The same vector serves all the calls, so each of them must replace the earlier result and
    // not append to it.
    std::vector<CDPoint> dst;
    const std::vector<CDPoint> east{{0, 0}, {10, 0}};
    EXPECT_EQ(cad::ConnectPara(2.0, east, dst), 1);
    expectPolyline(dst, {{0, 2}, {10, 2}});
    EXPECT_EQ(cad::ConnectPara(-2.0, east, dst), 1);
    expectPolyline(dst, {{0, -2}, {10, -2}});
    // The same segment drawn the other way has its left side below, so +2.0 now gives y = -2.
    const std::vector<CDPoint> west{{10, 0}, {0, 0}};
    EXPECT_EQ(cad::ConnectPara(2.0, west, dst), 1);
    expectPolyline(dst, {{10, -2}, {0, -2}});
    const std::vector<CDPoint> north{{0, 0}, {0, 5}};
    EXPECT_EQ(cad::ConnectPara(1.0, north, dst), 1);
    expectPolyline(dst, {{-1, 0}, {-1, 5}});
}

TEST(ConnectParaTest, CornersAreMitredAndStraightRunsKeepOneVertex)
{
    std::vector<CDPoint> dst;
    const std::vector<CDPoint> ell{{0, 0}, {10, 0}, {10, 10}};
    EXPECT_EQ(cad::ConnectPara(1.0, ell, dst), 1);
    // The moved lines y = 1 and x = 9 meet at (9, 1), inside the turn. With -1.0 they are y = -1
    // and x = 11, and the corner moves out to (11, -1).
    expectPolyline(dst, {{0, 1}, {9, 1}, {9, 10}});
    EXPECT_EQ(cad::ConnectPara(-1.0, ell, dst), 1);
    expectPolyline(dst, {{0, -1}, {11, -1}, {11, 10}});
    const std::vector<CDPoint> straight{{0, 0}, {5, 0}, {10, 0}};
    EXPECT_EQ(cad::ConnectPara(1.0, straight, dst), 1);
    expectPolyline(dst, {{0, 1}, {5, 1}, {10, 1}});
    // A 45-degree bend: the corner lies on the bisector, 1 / cos(22.5) away.
    const std::vector<CDPoint> bend{{0, 0}, {10, 0}, {20, 10}};
    EXPECT_EQ(cad::ConnectPara(1.0, bend, dst), 1);
    expectPolyline(dst, {{0, 1}, {10 - (std::sqrt(2.0) - 1), 1}, {20 - std::sqrt(0.5), 10 + std::sqrt(0.5)}});
}

TEST(ConnectParaTest, ATurnBackKeepsBothMovedEnds)
{
    std::vector<CDPoint> dst;
    // The path reverses, so the two moved lines y = 1 and y = -1 are parallel and have no mitre
    // point. Both ends are kept, and four points come out of three.
    const std::vector<CDPoint> back{{0, 0}, {10, 0}, {5, 0}};
    EXPECT_EQ(cad::ConnectPara(1.0, back, dst), 1);
    expectPolyline(dst, {{0, 1}, {10, 1}, {10, -1}, {5, -1}});
}

TEST(ConnectParaTest, AClosedOutlineIsMitredAtItsFirstCornerToo)
{
    std::vector<CDPoint> dst;
    // The last point equals the first, which marks the outline as closed. The start is therefore
    // mitred to (1, 1) and not just moved square to (0, 1), and the result is closed again.
    const std::vector<CDPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    EXPECT_EQ(cad::ConnectPara(1.0, square, dst), 1);
    expectPolyline(dst, {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}});
}

TEST(ConnectParaTest, RepeatedPointsArePassedOverAndFlagsKept)
{
    std::vector<CDPoint> dst;
    // Of the two points at (0, 0) the first one's flag, 7, survives; the flag 1 of the repeat is
    // dropped with it.
    const std::vector<CDPoint> src{{0, 0, 7}, {0, 0, 1}, {10, 0, 8}, {10, 10, 9}};
    EXPECT_EQ(cad::ConnectPara(1.0, src, dst), 1);
    expectPolyline(dst, {{0, 1}, {9, 1}, {9, 10}});
    EXPECT_EQ(dst[0].GetFlag(), 7);
    EXPECT_EQ(dst[1].GetFlag(), 8);
    EXPECT_EQ(dst[2].GetFlag(), 9);
}

TEST(ConnectParaTest, FewerThanTwoDistinctPointsGiveNothing)
{
    // The old content shows that the vector is emptied when the answer is 0; it is filled again
    // before the second call for the same reason.
    std::vector<CDPoint> dst{{1, 1}};
    const std::vector<CDPoint> one{{3, 3}, {3, 3}};
    EXPECT_EQ(cad::ConnectPara(1.0, one, dst), 0);
    EXPECT_TRUE(dst.empty());
    dst = {{1, 1}};
    EXPECT_EQ(cad::ConnectPara(1.0, std::vector<CDPoint>{}, dst), 0);
    EXPECT_TRUE(dst.empty());
}

// ---- non-finite input

TEST(GeometryRefusalTest, EveryFunctionRefusesNaNAndInfinities)
{
    // NaN sits in x here and the infinity in y below, so both coordinates and both kinds of value
    // are tried.
    const CDPoint bad(kNaN, 0.0);
    const CDPoint inf(0.0, kInf);
    const CDPoint ok(1.0, 1.0);
    CDPoint out(5.0, 6.0);
    CDPoint out2(7.0, 8.0);
    std::vector<CDPoint> dst{{1, 2}};
    const std::vector<CDPoint> poly{{0, 0}, bad, {1, 1}};
    expectNonFinite([&] { (void)cad::Hypot(bad, ok); });
    expectNonFinite([&] { (void)cad::MyAtan(ok, inf); });
    expectNonFinite([&] { (void)cad::NormalizeAngle(kNaN); });
    expectNonFinite([&] { (void)cad::NormalizeAngle(-kInf); });
    expectNonFinite([&] { (void)cad::GetSubAngle(ok, bad, ok); });
    expectNonFinite([&] { (void)cad::Rotate(ok, kInf, ok); });
    expectNonFinite([&] { (void)cad::GetDistLP(ok, inf, ok); });
    expectNonFinite([&] { (void)cad::CrossLP(ok, CDPoint(2, 2), bad, out); });
    expectNonFinite([&] { (void)cad::CrossLL(0.0, ok, CDPoint(2, 2), inf, CDPoint(0, 2), out); });
    expectNonFinite([&] { (void)cad::CrossLL(kNaN, ok, CDPoint(2, 2), CDPoint(2, 0), CDPoint(0, 2), out); });
    expectNonFinite([&] { (void)cad::CrossAA(ok, kNaN, CDPoint(2, 2), 1.0, out, out2); });
    expectNonFinite([&] { (void)cad::CrossAA(ok, 1.0, inf, 1.0, out, out2); });
    expectNonFinite([&] { (void)cad::OnLineP(ok, CDPoint(2, 2), kInf, out); });
    expectNonFinite([&] { (void)cad::IsPointInVect(CVect(ok, ok), bad, 1e-4); });
    expectNonFinite([&] { (void)cad::NearDist(ok, ok, inf); });
    expectNonFinite([&] { (void)cad::CoordArea(poly); });
    expectNonFinite([&] { (void)cad::ConnectPara(kNaN, std::vector<CDPoint>{{0, 0}, {1, 0}}, dst); });
    expectNonFinite([&] { (void)cad::ConnectPara(1.0, poly, dst); });
    // The construction is inside the callable as well, so the refusal may come from the
    // constructor or from GetLength.
    expectNonFinite([&] { (void)CVect(bad, ok).GetLength(); });
    EXPECT_EQ(out, CDPoint(5.0, 6.0));
    EXPECT_EQ(out2, CDPoint(7.0, 8.0));
    // A refused ConnectPara leaves the old content in place, whereas the answer 0 empties the
    // vector.
    ASSERT_EQ(dst.size(), 1u);
}

TEST(GeometryRefusalTest, AResultThatWouldOverflowIsRefusedToo)
{
    // Each coordinate is finite, but their difference 2e308 exceeds the largest double, about
    // 1.8e308, and becomes infinite.
    const CDPoint west(-1e308, 0.0);
    const CDPoint east(1e308, 0.0);
    expectNonFinite([&] { (void)cad::Hypot(west, east); });
    expectNonFinite([&] { (void)cad::MyAtan(west, east); });
    CDPoint out(5.0, 6.0);
    // The true crossing is plainly (0, 0); the call is still refused, because the extent of the
    // first segment overflows.
    expectNonFinite([&] { (void)cad::CrossLL(0.0, west, east, CDPoint(0, -1), CDPoint(0, 1), out); });
    EXPECT_EQ(out, CDPoint(5.0, 6.0));
}

} // namespace

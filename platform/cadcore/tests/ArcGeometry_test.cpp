// The arc's and circle's measures and constructions, and the common tangents
// of two circles, against values worked by hand.
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace tarvek::cad {
namespace {

constexpr double kArcGeomPi = std::numbers::pi;

// The quarter arc of radius 10 about the origin from 0 to pi/2.
CArc ArcGeomQuarter()
{
    CArc arc(CDPoint(0, 0), 10.0, 1, 0.0, kArcGeomPi / 2);
    // An arbitrary line type, looked for again on the offset arc in the MakePara test.
    arc.SetLineType(3);
    // Works out the kept start, middle and end points from the angles; the parallel arc's kept end
    // point is checked later.
    arc.Calc3Points();
    return arc;
}

// Compares the coordinates alone, to 1e-9; a point's flag plays no part.
void ArcGeomExpectPoint(const CDPoint& got, const CDPoint& expected, const char* what)
{
    EXPECT_NEAR(got.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(got.y, expected.y, 1e-9) << what;
}

struct ArcGeomNearCase {
    const char* what;
    CDPoint p;
    CDPoint nearest;
    double distance;
};

TEST(ArcGeometryTest, GetOnlineNearInsideTheSweepAndBeyondIt)
{
    const CArc arc = ArcGeomQuarter();
    // Within the sweep the nearest point lies on the ray from the centre: (3, 4) is 5 out and
    // scales by 2 to (6, 8), a distance of 10 - 5. Beyond the sweep the nearer end wins: from (0,
    // -5) the start is sqrt(100 + 25) away and the end 15. From the centre all points are 10 away,
    // and the tie goes to the start.
    const ArcGeomNearCase cases[] = {
        {"on the arc", {6, 8}, {6, 8}, 0.0},
        {"inside the circle, within the sweep", {3, 4}, {6, 8}, 5.0},
        {"outside, within the sweep", {12, 16}, {6, 8}, 10.0},
        {"below the start: the start", {0, -5}, {10, 0}, std::sqrt(125.0)},
        {"past the end: the end", {-5, 1}, {0, 10}, std::sqrt(106.0)},
        {"the centre: the start", {0, 0}, {10, 0}, 10.0},
    };
    for (const ArcGeomNearCase& c : cases) {
        CDPoint nearest;
        double distance = -1.0;
        // Filled with values that the call could not leave by chance: an arc has no segments, so
        // the vector must come back untouched and the index as -1.
        CVect segment(1, 2, 3, 4);
        int index = 7;
        ASSERT_EQ(arc.GetOnlineNear(c.p, nearest, distance, &segment, &index), 1) << c.what;
        ArcGeomExpectPoint(nearest, c.nearest, c.what);
        EXPECT_NEAR(distance, c.distance, 1e-9) << c.what;
        EXPECT_EQ(index, -1) << c.what;
        EXPECT_EQ(segment, CVect(1, 2, 3, 4)) << c.what;
    }
    // Even a point exactly on the arc picks no section.
    EXPECT_FALSE(arc.SectionPicup({6, 8}).has_value());
}

TEST(ArcGeometryTest, ACircleIsMeasuredToItsCircumference)
{
    // Both angles are 0, yet flag 0 makes this a whole circle, so no point is measured to an end.
    const CArc circle(CDPoint(0, 0), 10.0, 0, 0.0, 0.0);
    CDPoint nearest;
    EXPECT_DOUBLE_EQ(circle.GetNearestPoint({0, -15}, nearest), 5.0);
    ArcGeomExpectPoint(nearest, {0, -10}, "below");
    // The centre has no nearest direction, so the distance alone is checked: the radius.
    EXPECT_DOUBLE_EQ(circle.GetNearestPoint({0, 0}, nearest), 10.0);
    EXPECT_DOUBLE_EQ(circle.GetNearestPoint({-6, 8}, nearest), 0.0);
}

TEST(ArcGeometryTest, MakeParaPlusGoesTowardsTheCentre)
{
    const CArc source = ArcGeomQuarter();
    CArc inner = source;
    // With no side point the sign picks the side: 3 gives radius 10 - 3 = 7 and -3 gives 13. The
    // angles stay, so the end moves from (0, 10) to (0, 7).
    ASSERT_EQ(inner.MakePara(source, nullptr, nullptr, 3.0), 1);
    EXPECT_DOUBLE_EQ(inner.GetRad(), 7.0);
    EXPECT_DOUBLE_EQ(inner.GetAngleS(), 0.0);
    ArcGeomExpectPoint(inner.GetEndPt(), {0, 7}, "kept end point");
    CArc outer = source;
    ASSERT_EQ(outer.MakePara(source, nullptr, nullptr, -3.0), 1);
    EXPECT_DOUBLE_EQ(outer.GetRad(), 13.0);
    EXPECT_EQ(outer.GetLineType(), 3);

    const CDPoint far(0, 20);
    CArc bySide = source;
    // A side point overrules the sign: (0, 20) lies outside the circle, so a distance of +3 now
    // widens the arc to 13.
    ASSERT_EQ(bySide.MakePara(source, &far, nullptr, 3.0), 1);
    EXPECT_DOUBLE_EQ(bySide.GetRad(), 13.0);
    const CDPoint near(3, 4);
    CArc through = source;
    // With no distance the parallel arc runs through the point itself, and (3, 4) is 5 from the
    // centre.
    ASSERT_EQ(through.MakePara(source, &near, nullptr, std::nullopt), 1);
    EXPECT_DOUBLE_EQ(through.GetRad(), 5.0);
}

TEST(ArcGeometryTest, MakeParaRefusesARadiusOfZeroAndAnotherKind)
{
    const CArc source = ArcGeomQuarter();
    CArc gone = source;
    // 10 - 10 leaves no radius, so the call returns 0 and the target keeps its old radius.
    EXPECT_EQ(gone.MakePara(source, nullptr, nullptr, 10.0), 0);
    EXPECT_DOUBLE_EQ(gone.GetRad(), 10.0);
    CLine line;
    line.AddPt({0, 0});
    line.AddPt({1, 0});
    // Source and target must be of the same kind; the refusal is checked in both directions.
    EXPECT_EQ(gone.MakePara(line, nullptr, nullptr, 1.0), 0);
    EXPECT_EQ(line.MakePara(source, nullptr, nullptr, 1.0), 0);
}

const CArc& ArcGeomPiece(const CMyObList& list, int i)
{
    // A cast to a reference throws std::bad_cast if the piece is not an arc, where static_cast
    // would read it wrongly. The reference is good only while the list lives.
    return dynamic_cast<const CArc&>(list.GetAt(i));
}

TEST(ArcGeometryTest, CutAnArc)
{
    const CArc half(CDPoint(0, 0), 10.0, 1, 0.0, kArcGeomPi);
    // The top, a point off the circle and the arc's own end.
    const std::vector<CDPoint> at = {{0, 10}, {0, 9}, {10, 0}};
    const auto pieces = half.Cut(at);
    ASSERT_NE(pieces, nullptr);
    // Of the three points only (0, 10) cuts: (0, 9) is off the circle, and a cut at the arc's own
    // end would leave a piece of no length.
    ASSERT_EQ(pieces->GetCount(), 2);
    EXPECT_NEAR(ArcGeomPiece(*pieces, 0).GetAngleS(), 0.0, 1e-12);
    EXPECT_NEAR(ArcGeomPiece(*pieces, 0).GetAngleE(), kArcGeomPi / 2, 1e-12);
    EXPECT_NEAR(ArcGeomPiece(*pieces, 1).GetAngleS(), kArcGeomPi / 2, 1e-12);
    EXPECT_NEAR(ArcGeomPiece(*pieces, 1).GetAngleE(), kArcGeomPi, 1e-12);
    // The second piece runs from pi/2 to pi, so its middle is at 3 pi/4.
    ArcGeomExpectPoint(ArcGeomPiece(*pieces, 1).GetMidPt(), {-10 * std::sqrt(0.5), 10 * std::sqrt(0.5)}, "mid");
    // Outside the sweep: below.
    const std::vector<CDPoint> below = {{0, -10}};
    // When no point cuts, the result is null, not a list holding the uncut arc.
    EXPECT_EQ(half.Cut(below), nullptr);
}

TEST(ArcGeometryTest, CutACircle)
{
    const CArc circle(CDPoint(0, 0), 10.0, 0, 0.0, 2 * kArcGeomPi);
    // Given against the order of their angles, pi before pi/2, while the pieces are expected by
    // rising angle. The last piece closes the ring: from pi through 0 to pi/2, a sweep of 3 pi/2.
    const std::vector<CDPoint> two = {{-10, 0}, {0, 10}};
    const auto pieces = circle.Cut(two);
    ASSERT_NE(pieces, nullptr);
    ASSERT_EQ(pieces->GetCount(), 2);
    EXPECT_EQ(ArcGeomPiece(*pieces, 0).GetArcFlag(), 1);
    EXPECT_NEAR(ArcGeomPiece(*pieces, 0).GetAngleS(), kArcGeomPi / 2, 1e-12);
    EXPECT_NEAR(ArcGeomPiece(*pieces, 0).GetSweep(), kArcGeomPi / 2, 1e-12);
    EXPECT_NEAR(ArcGeomPiece(*pieces, 1).GetAngleS(), kArcGeomPi, 1e-12);
    EXPECT_NEAR(ArcGeomPiece(*pieces, 1).GetSweep(), 3 * kArcGeomPi / 2, 1e-12);

    const std::vector<CDPoint> one = {{0, -10}};
    // One cut opens the circle without dividing it. The piece starts and ends at 3 pi/2 and must
    // still report a full turn, although an arc with equal start and end angles has sweep 0.
    const auto ring = circle.Cut(one);
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->GetCount(), 1);
    EXPECT_NEAR(ArcGeomPiece(*ring, 0).GetAngleS(), 3 * kArcGeomPi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(ArcGeomPiece(*ring, 0).GetSweep(), 2 * kArcGeomPi);
}

TEST(ArcGeometryTest, IsStrokeCrossOnlyWithinTheSweep)
{
    const CArc arc = ArcGeomQuarter();
    // Meets the circle at 45 degrees, inside the sweep. The next segment meets it at 225 degrees,
    // which belongs to the full circle but not to this arc.
    EXPECT_EQ(arc.IsStrokeCross({0, 0, 20, 20}, 0.0), 1);
    EXPECT_EQ(arc.IsStrokeCross({0, 0, -20, -20}, 0.0), 0);
    // Ending on the arc's start touches it at the segment's end.
    EXPECT_EQ(arc.IsStrokeCross({0, 0, 10, 0}, 0.0), 0);
    // Ends 5 from the centre, so it stays inside the circle.
    EXPECT_EQ(arc.IsStrokeCross({0, 0, 4, 3}, 0.0), 0);
    const CArc circle(CDPoint(0, 0), 10.0, 0, 0.0, 0.0);
    EXPECT_EQ(circle.IsStrokeCross({0, 0, -20, -20}, 0.0), 1);
}

TEST(ArcGeometryTest, GetAreaOfACircleAndOfAnArc)
{
    EXPECT_DOUBLE_EQ(CArc(CDPoint(1, 1), 2.0, 0, 0.0, 0.0).GetArea(), 4.0 * kArcGeomPi);
    // An open arc encloses nothing, so its area is 0, not that of a sector.
    EXPECT_DOUBLE_EQ(ArcGeomQuarter().GetArea(), 0.0);
}

struct ArcGeomTangentCase {
    const char* what;
    int s1;
    int s2;
    CDPoint from;
    CDPoint to;
};

TEST(ArcGeometryTest, MKatamukiAndSettenGiveTheFourCommonTangents)
{
    // Unit circles about (0, 0) and (10, 0); the inner tangents cross at
    // (5, 0) with cos = 0.2 of the normal to the centre line.
    const CArc first(CDPoint(0, 0), 1.0, 0, 0.0, 0.0);
    const CArc second(CDPoint(10, 0), 1.0, 0, 0.0, 0.0);
    const double s = std::sqrt(0.96);
    // The normal's cosine 0.2 is the sum of the radii over the half-way form 1 / 5, and its sine
    // is sqrt(1 - 0.04) = s. An inner tangent therefore touches the first circle at (0.2, s) and
    // the second, on the opposite side, at (10 - 0.2, -s).
    const ArcGeomTangentCase cases[] = {
        {"outer, above", 1, 1, {0, 1}, {10, 1}},
        {"inner, rising", -1, -1, {0.2, s}, {9.8, -s}},
        {"outer, below", -1, 1, {0, -1}, {10, -1}},
        {"inner, falling", 1, -1, {0.2, -s}, {9.8, s}},
    };
    for (const ArcGeomTangentCase& c : cases) {
        double slope = 0.0;
        ASSERT_EQ(first.mKatamuki(second, c.s1, c.s2, slope), 1) << c.what;
        // The sign passed to Setten differs for the two circles: s1 * s2 for the first, s1 for the
        // second. Here +1 gives the upper point and -1 the lower, so the pair (-1, -1) touches the
        // first above and the second below.
        ArcGeomExpectPoint(first.Setten(slope, c.s1 * c.s2, second), c.from, c.what);
        ArcGeomExpectPoint(second.Setten(slope, c.s1, first), c.to, c.what);
    }
}

TEST(ArcGeometryTest, MKatamukiOfUnequalCirclesTouchesBoth)
{
    // Radii 3 and 1, 10 apart: the outer tangent's normal has cos 0.2; both
    // touching points lie 3 along it from the origin.
    const CArc big(CDPoint(0, 0), 3.0, 0, 0.0, 0.0);
    const CArc small(CDPoint(10, 0), 1.0, 0, 0.0, 0.0);
    double slope = 0.0;
    ASSERT_EQ(big.mKatamuki(small, 1, 1, slope), 1);
    // Each touching point is its centre plus its own radius along the normal, whose cosine is (3 -
    // 1) / 10 = 0.2: 3 * 0.2 = 0.6 on the big circle, 10 + 0.2 on the small one.
    ArcGeomExpectPoint(big.Setten(slope, 1, small), {0.6, 3 * std::sqrt(0.96)}, "on the big one");
    ArcGeomExpectPoint(small.Setten(slope, 1, big), {10.2, std::sqrt(0.96)}, "on the small one");
}

TEST(ArcGeometryTest, MKatamukiWithoutATangent)
{
    const CArc outer(CDPoint(0, 0), 5.0, 0, 0.0, 0.0);
    const CArc inner(CDPoint(1, 0), 1.0, 0, 0.0, 0.0);
    double slope = 42.0;
    // The centres are 1 apart, less than the difference of the radii, 4, so one circle lies wholly
    // inside the other.
    EXPECT_EQ(outer.mKatamuki(inner, 1, 1, slope), 0);
    EXPECT_EQ(outer.mKatamuki(inner, -1, -1, slope), 0);
    // Overlapping circles have outer tangents but no inner ones.
    const CArc a(CDPoint(0, 0), 2.0, 0, 0.0, 0.0);
    const CArc b(CDPoint(3, 0), 2.0, 0, 0.0, 0.0);
    EXPECT_EQ(a.mKatamuki(b, 1, 1, slope), 1);
    // The outer tangent just found has overwritten the slope. It is set again so that the last
    // check shows both refusals below leave it alone.
    slope = 42.0;
    EXPECT_EQ(a.mKatamuki(b, -1, -1, slope), 0);
    const CArc concentric(CDPoint(0, 0), 1.0, 0, 0.0, 0.0);
    EXPECT_EQ(outer.mKatamuki(concentric, 1, 1, slope), 0);
    EXPECT_DOUBLE_EQ(slope, 42.0);
}

TEST(ArcGeometryTest, CopyRotAndGetMinMaxOfAnArc)
{
    const CArc arc = ArcGeomQuarter();
    // The offset is subtracted: copying by (-5, 0) moves the centre to (5, 0).
    const std::unique_ptr<CStroke> copy = arc.Copy({-5, 0});
    const auto& moved = dynamic_cast<const CArc&>(*copy);
    ArcGeomExpectPoint(moved.GetOri(), {5, 0}, "moved centre");
    ArcGeomExpectPoint(arc.GetOri(), {0, 0}, "source stays");
    CArc turned = arc;
    turned.Rot({0, 0}, kArcGeomPi / 2);
    EXPECT_NEAR(turned.GetAngleS(), kArcGeomPi / 2, 1e-12);
    ArcGeomExpectPoint(turned.GetStartPt(), {0, 10}, "turned start");
    // The turned arc runs from (0, 10) to (-10, 0). The box holds its lower left corner in start
    // and its upper right corner in end.
    const std::optional<CVect> box = turned.GetMinMax();
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->start.x, -10.0, 1e-12);
    EXPECT_NEAR(box->start.y, 0.0, 1e-12);
    EXPECT_NEAR(box->end.x, 0.0, 1e-12);
    EXPECT_NEAR(box->end.y, 10.0, 1e-12);
}

} // namespace
} // namespace tarvek::cad

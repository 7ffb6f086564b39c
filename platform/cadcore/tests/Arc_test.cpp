/*
 * Checks an arc's geometry against results worked by hand: its sweep, transforms, box,
 * construction through three points, crossings and drawing. An arc carries its shape twice, as
 * centre, radius and angles and as kept start, middle and end points, and several tests compare
 * the two after a change. Arcs run counter-clockwise from the start angle to the end angle, and
 * flag 0 means a whole circle whatever the angles say. Refused input must leave the arc as it was.
 */
#include "platform/cadcore/Arc.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace tarvek::cad {
namespace {

constexpr double kArcPi = std::numbers::pi;
// A point at 45 degrees on a circle of radius 2 has this for both coordinates: 2 * cos(pi/4) =
// sqrt(2).
constexpr double kArcR2 = std::numbers::sqrt2;

void ArcExpectPt(const CDPoint& got, double x, double y, const char* what)
{
    EXPECT_NEAR(got.x, x, 1e-12) << what;
    EXPECT_NEAR(got.y, y, 1e-12) << what;
}

CArc ArcMakeQuarter()
{
    // centre (1, 2), radius 3, from (4, 2) counter-clockwise to (1, 5)
    CArc arc({1, 2}, 3.0, 1, 0.0, kArcPi / 2);
    // The kept points come from the angles here; the transform tests then follow them through each
    // change.
    arc.Calc3Points();
    return arc;
}

TEST(CArc, KindFlagsAndCopy)
{
    const CArc circle({0, 0}, 1.0, 0, 0.0, 6.283185308);
    const CArc arc({0, 0}, 1.0, 1, 0.0, 1.0);
    EXPECT_EQ(circle.GetStrokeType(), 2);
    EXPECT_EQ(circle.IsPolygon(), 1) << "a closed circle is a polygon";
    EXPECT_EQ(arc.IsPolygon(), 0);
    CArc flagged;
    flagged.SetArcFlag(7);
    // The flag is stored as 0 or 1, so 7 becomes 1.
    EXPECT_EQ(flagged.GetArcFlag(), 1);

    const auto copy = arc.Clone();
    // Has to stop the test on failure, since the static_cast below is not checked at run time.
    ASSERT_EQ(copy->GetStrokeType(), 2);
    const auto& c = static_cast<const CArc&>(*copy);
    EXPECT_EQ(c.GetArcFlag(), 1);
    EXPECT_EQ(c.GetAngleE(), 1.0);
}

TEST(CArc, SweepOfTheFilesFullTurnsAndOfAnglesAcrossPi)
{
    struct Case {
        double start, end, sweep;
    };
    // The rounded full turns lie just off 2 pi, the first above it and the second below, and both
    // must count as exactly one turn; plain reduction would leave the first with almost no sweep.
    // Equal angles give 0. An end below the start gains a turn: from 3 pi/4 to -3 pi/4 is -3 pi/2
    // + 2 pi = pi/2.
    for (const Case& c : {Case{0.0, 6.283185308, 2 * kArcPi}, Case{0.0, 6.28318530716, 2 * kArcPi}, Case{1.0, 1.0, 0.0},
                          Case{3 * kArcPi / 4, -3 * kArcPi / 4, kArcPi / 2}, Case{kArcPi / 2, 0.0, 3 * kArcPi / 2},
                          Case{-kArcPi, kArcPi, 2 * kArcPi}}) {
        const CArc arc({0, 0}, 1.0, 1, c.start, c.end);
        EXPECT_NEAR(arc.GetSweep(), c.sweep, 1e-12) << c.start << ".." << c.end;
    }
    EXPECT_DOUBLE_EQ(CArc({0, 0}, 1.0, 0, 1.0, 1.0).GetSweep(), 2 * kArcPi) << "flag 0 is a circle whatever its angles";
}

TEST(CArc, MovedRotatedAndMirroredAgainstHandResults)
{
    CArc moved = ArcMakeQuarter();
    // The displacement is added to the centre and to the kept points alike, so the start goes from
    // (4, 2) to (14, 1). The angles do not change.
    moved.Move({10, -1});
    ArcExpectPt(moved.GetOri(), 11, 1, "centre");
    ArcExpectPt(moved.GetStartPt(), 14, 1, "start");
    ArcExpectPt(moved.GetEndPt(), 11, 4, "end");
    EXPECT_DOUBLE_EQ(moved.GetAngleS(), 0.0);

    // a quarter turn about (0, 0)
    CArc turned = ArcMakeQuarter();
    // A quarter turn takes (x, y) to (-y, x): the centre (1, 2) goes to (-2, 1) and the start (4,
    // 2) to (-2, 4). Both angles grow by pi/2. GetStartPoint works from the angles and GetStartPt
    // returns the kept point, so the two must agree.
    turned.Rotate({0, 0}, kArcPi / 2);
    ArcExpectPt(turned.GetOri(), -2, 1, "centre");
    EXPECT_NEAR(turned.GetAngleS(), kArcPi / 2, 1e-12);
    EXPECT_NEAR(turned.GetAngleE(), kArcPi, 1e-12);
    ArcExpectPt(turned.GetStartPoint(), -2, 4, "start from the angles");
    ArcExpectPt(turned.GetStartPt(), -2, 4, "kept start");
    ArcExpectPt(turned.GetEndPt(), -5, 1, "kept end");

    // in the y axis: (4, 2) -> (-4, 2) and (1, 5) -> (-1, 5); the mirrored arc
    // runs counter-clockwise from (-1, 5) to (-4, 2)
    CArc mirrored = ArcMakeQuarter();
    // Mirroring reverses the direction of travel, so the ends change roles to keep the arc
    // counter-clockwise. In the y axis an angle a becomes pi - a: the old end, pi/2, stays pi/2
    // and is the new start, and the old start, 0, becomes pi and is the new end.
    mirrored.Mirror({0, 0}, {0, 5});
    ArcExpectPt(mirrored.GetOri(), -1, 2, "centre");
    EXPECT_NEAR(mirrored.GetAngleS(), kArcPi / 2, 1e-12);
    EXPECT_NEAR(mirrored.GetAngleE(), kArcPi, 1e-12);
    ArcExpectPt(mirrored.GetStartPt(), -1, 5, "kept start");
    ArcExpectPt(mirrored.GetEndPt(), -4, 2, "kept end");
    ArcExpectPt(mirrored.GetStartPoint(), -1, 5, "start from the angles");

    // the top quarter-to-three-quarters arc in the x axis is the bottom one
    CArc top({0, 0}, 1.0, 1, kArcPi / 4, 3 * kArcPi / 4);
    // The axis is given from right to left, which must not matter. An angle a becomes 2 pi - a, so
    // 3 pi/4 gives the new start 5 pi/4 and pi/4 the new end 7 pi/4.
    top.Mirror({5, 0}, {-5, 0});
    EXPECT_NEAR(top.GetAngleS(), 5 * kArcPi / 4, 1e-12);
    EXPECT_NEAR(top.GetAngleE(), 7 * kArcPi / 4, 1e-12);

    // the first quadrant mirrored in y = x is itself
    CArc first({0, 0}, 1.0, 1, 0.0, kArcPi / 2);
    // Here an angle a becomes pi/2 - a, which exchanges 0 and pi/2; the change of ends then
    // restores the first order.
    first.Mirror({-1, -1}, {2, 2});
    EXPECT_NEAR(first.GetAngleS(), 0.0, 1e-12);
    EXPECT_NEAR(first.GetAngleE(), kArcPi / 2, 1e-12);

    // Two equal points give the axis no direction.
    EXPECT_THROW(first.Mirror({1, 1}, {1, 1}), CadError);
}

TEST(CArc, BoxFromTheExtremePointsItPasses)
{
    struct Case {
        double start, end;
        CVect box;
    };
    // radius 2 about (0, 0)
    for (const Case& c : {
             Case{kArcPi / 4, 3 * kArcPi / 4, CVect(-kArcR2, kArcR2, kArcR2, 2)},        // over the top
             Case{-kArcPi / 4, kArcPi / 4, CVect(kArcR2, -kArcR2, 2, kArcR2)},           // across 0
             Case{3 * kArcPi / 4, -3 * kArcPi / 4, CVect(-2, -kArcR2, -kArcR2, kArcR2)}, // across pi
             Case{0.0, kArcPi / 2, CVect(0, 0, 2, 2)},                                   // ends on extremes
             Case{kArcPi / 6, kArcPi / 3, CVect(1, 1, std::sqrt(3.0), std::sqrt(3.0))},  // passes none
             Case{0.0, 3 * kArcPi / 2, CVect(-2, -2, 2, 2)},
             Case{0.0, 6.283185308, CVect(-2, -2, 2, 2)},
         }) {
        const auto box = CArc({0, 0}, 2.0, 1, c.start, c.end).GetBox();
        ASSERT_TRUE(box.has_value());
        EXPECT_NEAR(box->start.x, c.box.start.x, 1e-12) << c.start << ".." << c.end;
        EXPECT_NEAR(box->start.y, c.box.start.y, 1e-12) << c.start << ".." << c.end;
        EXPECT_NEAR(box->end.x, c.box.end.x, 1e-12) << c.start << ".." << c.end;
        EXPECT_NEAR(box->end.y, c.box.end.y, 1e-12) << c.start << ".." << c.end;
    }
    // The angles 1 and 2 are ignored for flag 0: the box is the centre plus and minus the radius.
    const auto circle = CArc({5, -1}, 2.0, 0, 1.0, 2.0).GetBox();
    ASSERT_TRUE(circle.has_value());
    EXPECT_EQ(*circle, CVect(3, -3, 7, 1));
}

TEST(CArc, ThreePointsOnTheCircle)
{
    CArc arc({1, 1}, 2.0, 1, kArcPi / 2, kArcPi);
    arc.Calc3Points();
    ArcExpectPt(arc.GetStartPt(), 1, 3, "start");
    ArcExpectPt(arc.GetMidPt(), 1 - kArcR2, 1 + kArcR2, "middle");
    ArcExpectPt(arc.GetEndPt(), -1, 1, "end");

    CArc circle({1, 1}, 2.0, 0, 0.0, 6.283185308);
    // A circle has its middle point half a turn from its start, and its end falls on the start.
    circle.Calc3Points();
    ArcExpectPt(circle.GetStartPt(), 3, 1, "start");
    ArcExpectPt(circle.GetMidPt(), -1, 1, "opposite");
    ArcExpectPt(circle.GetEndPt(), 3, 1, "closes at the start");
}

TEST(CArc, ArcThroughThreePoints)
{
    struct Case {
        CDPoint a, b, c;
        CDPoint centre;
        double radius, start, end;
    };
    for (const Case& t : {
             // clockwise over the top: runs from the last to the first
             Case{{0, 0}, {1, 1}, {2, 0}, {1, 0}, 1.0, 0.0, kArcPi},
             Case{{2, 0}, {1, 1}, {0, 0}, {1, 0}, 1.0, 0.0, kArcPi},
             // counter-clockwise under the bottom
             Case{{0, 0}, {1, -1}, {2, 0}, {1, 0}, 1.0, kArcPi, 0.0},
             Case{{5, 0}, {3, 4}, {-5, 0}, {0, 0}, 5.0, 0.0, kArcPi},
         }) {
        CArc arc;
        // The result is counter-clockwise whichever way the points run, so the first two cases
        // give the same arc from opposite orders.
        ASSERT_EQ(arc.P3toArc(t.a, t.b, t.c), 1);
        EXPECT_EQ(arc.GetArcFlag(), 1);
        ArcExpectPt(arc.GetOri(), t.centre.x, t.centre.y, "centre");
        EXPECT_NEAR(arc.GetRad(), t.radius, 1e-12);
        EXPECT_NEAR(arc.GetAngleS(), t.start, 1e-12);
        EXPECT_NEAR(arc.GetAngleE(), t.end, 1e-12);
        // The kept middle is the point given, not the half-way point: in the last case it is (3,
        // 4), while half the sweep would be at (0, 5).
        ArcExpectPt(arc.GetMidPt(), t.b.x, t.b.y, "the point passed through is kept");
    }

    // A circle at (7, 7) with flag 0: a refused call that had already written a centre or set the
    // arc flag would show in the checks at the end.
    CArc kept({7, 7}, 1.0, 0, 0.0, 1.0);
    EXPECT_EQ(kept.P3toArc({0, 0}, {1, 1}, {2, 2}), 0) << "collinear";
    EXPECT_EQ(kept.P3toArc({0, 0}, {1, 1}, {0, 0}), 0) << "coincident ends";
    EXPECT_EQ(kept.P3toArc({0, 0}, {0, 0}, {1, 0}), 0) << "coincident first and middle";
    EXPECT_EQ(kept.P3toArc({0, 0}, {1e-6, 1e-6}, {2e-6, 2e-6}), 0) << "collinear at any scale";
    ArcExpectPt(kept.GetOri(), 7, 7, "a refused arc is unchanged");
    EXPECT_EQ(kept.GetArcFlag(), 0);
}

TEST(CArc, PointsAlongAndCircleCrossings)
{
    const CArc half({0, 0}, 2.0, 1, 0.0, kArcPi);
    CDPoint p;
    // A length of pi on radius 2 is an angle of pi/2.
    ASSERT_EQ(half.GetOnlineAtDistance(kArcPi, p), 1);
    ArcExpectPt(p, 0, 2, "a quarter circle along");
    // The arc is 2 * pi long; a distance just past that, or just below 0, returns -1 and is not
    // pulled back to an end.
    EXPECT_EQ(half.GetOnlineAtDistance(2 * kArcPi + 1e-9, p), -1);
    EXPECT_EQ(half.GetOnlineAtDistance(-1e-9, p), -1);
    ArcExpectPt(half.GetMidPoint(), 0, 2, "middle");

    // 3-4-5: circles about (0, 0) r 5 and (8, 0) r 5 cross at (4, +-3)
    const CArc other({8, 0}, 5.0, 0, 0.0, 0.0);
    CDPoint first, second;
    // The common chord stands half-way, at x = 4, and reaches sqrt(25 - 16) = 3 to either side.
    ASSERT_EQ(CArc({0, 0}, 5.0, 0, 0.0, 0.0).CrossAA(other, first, second), 2);
    ArcExpectPt(first, 4, 3, "left of the centre line first");
    ArcExpectPt(second, 4, -3, "right second");
}

TEST(CArc, DrawsOneCanvasArc)
{
    const std::vector<double> dashes{1.0, 0.5};
    const CanvasPen pen{255, 0.25, dashes};
    test_support::RecordingCanvas canvas;
    // The offset shifts the drawn centre from (1, 2) to (11, 1) while the arc itself stays put.
    // The canvas writes three decimals, so pi/2 appears as 1.571.
    ArcMakeQuarter().Draw(canvas, DrawMode::Xor, {10, -1}, pen);
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"mode xor", "pen 255 0.250 1.000 0.500",
                                                      "arc (11.000,1.000) r3.000 0.000..1.571"}));

    canvas.calls.clear();
    // Angles 2 and 3 are not drawn for flag 0; the canvas gets the full turn from 0.
    CArc({0, 0}, 1.0, 0, 2.0, 3.0).Draw(canvas, DrawMode::Final, {0, 0}, CanvasPen{});
    EXPECT_EQ(canvas.calls,
              (std::vector<std::string>{"mode final", "pen 0 0.000", "arc (0.000,0.000) r1.000 0.000..6.283"}));

    canvas.calls.clear();
    CArc({0, 0}, 1.0, 1, 3 * kArcPi / 2, 0.0).Draw(canvas, DrawMode::Final, {0, 0}, CanvasPen{});
    EXPECT_EQ(canvas.calls.back(), "arc (0.000,0.000) r1.000 4.712..6.283") << "an end below the start runs on";
}

TEST(CArc, NonFiniteAndNegativeValuesRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // One arc takes all the refused calls on members, so the checks at the end cover each of them.
    CArc arc = ArcMakeQuarter();
    EXPECT_THROW(arc.SetOri({nan, 0}), CadError);
    EXPECT_THROW(arc.SetRad(inf), CadError);
    EXPECT_THROW(arc.SetRad(-1.0), CadError);
    EXPECT_THROW(arc.SetStart(nan), CadError);
    EXPECT_THROW(arc.SetEnd(inf), CadError);
    EXPECT_THROW(arc.SetMidPt({0, inf}), CadError);
    EXPECT_THROW(arc.Move({nan, 1}), CadError);
    EXPECT_THROW(arc.Rotate({0, 0}, inf), CadError);
    EXPECT_THROW(arc.Mirror({0, 0}, {nan, 1}), CadError);
    EXPECT_THROW(arc.P3toArc({0, 0}, {nan, 1}, {2, 0}), CadError);
    EXPECT_THROW(CArc({inf, 0}, 1.0, 1, 0.0, 1.0), CadError);
    ArcExpectPt(arc.GetOri(), 1, 2, "unchanged by the refusals");
    EXPECT_EQ(arc.GetRad(), 3.0);
    ArcExpectPt(arc.GetStartPt(), 4, 2, "unchanged by the refusals");
}

} // namespace
} // namespace tarvek::cad

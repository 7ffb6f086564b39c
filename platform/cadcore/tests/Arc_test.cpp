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

constexpr double kPi = std::numbers::pi;
constexpr double kR2 = std::numbers::sqrt2;

void ExpectPt(const CDPoint& got, double x, double y, const char* what)
{
    EXPECT_NEAR(got.x, x, 1e-12) << what;
    EXPECT_NEAR(got.y, y, 1e-12) << what;
}

CArc MakeQuarter()
{
    // centre (1, 2), radius 3, from (4, 2) counter-clockwise to (1, 5)
    CArc arc({1, 2}, 3.0, 1, 0.0, kPi / 2);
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
    EXPECT_EQ(flagged.GetArcFlag(), 1);

    const auto copy = arc.Clone();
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
    for (const Case& c :
         {Case{0.0, 6.283185308, 2 * kPi}, Case{0.0, 6.28318530716, 2 * kPi}, Case{1.0, 1.0, 0.0},
          Case{3 * kPi / 4, -3 * kPi / 4, kPi / 2}, Case{kPi / 2, 0.0, 3 * kPi / 2}, Case{-kPi, kPi, 2 * kPi}}) {
        const CArc arc({0, 0}, 1.0, 1, c.start, c.end);
        EXPECT_NEAR(arc.GetSweep(), c.sweep, 1e-12) << c.start << ".." << c.end;
    }
    EXPECT_DOUBLE_EQ(CArc({0, 0}, 1.0, 0, 1.0, 1.0).GetSweep(), 2 * kPi) << "flag 0 is a circle whatever its angles";
}

TEST(CArc, MovedRotatedAndMirroredAgainstHandResults)
{
    CArc moved = MakeQuarter();
    moved.Move({10, -1});
    ExpectPt(moved.GetOri(), 11, 1, "centre");
    ExpectPt(moved.GetStartPt(), 14, 1, "start");
    ExpectPt(moved.GetEndPt(), 11, 4, "end");
    EXPECT_DOUBLE_EQ(moved.GetAngleS(), 0.0);

    // a quarter turn about (0, 0)
    CArc turned = MakeQuarter();
    turned.Rotate({0, 0}, kPi / 2);
    ExpectPt(turned.GetOri(), -2, 1, "centre");
    EXPECT_NEAR(turned.GetAngleS(), kPi / 2, 1e-12);
    EXPECT_NEAR(turned.GetAngleE(), kPi, 1e-12);
    ExpectPt(turned.GetStartPoint(), -2, 4, "start from the angles");
    ExpectPt(turned.GetStartPt(), -2, 4, "kept start");
    ExpectPt(turned.GetEndPt(), -5, 1, "kept end");

    // in the y axis: (4, 2) -> (-4, 2) and (1, 5) -> (-1, 5); the mirrored arc
    // runs counter-clockwise from (-1, 5) to (-4, 2)
    CArc mirrored = MakeQuarter();
    mirrored.Mirror({0, 0}, {0, 5});
    ExpectPt(mirrored.GetOri(), -1, 2, "centre");
    EXPECT_NEAR(mirrored.GetAngleS(), kPi / 2, 1e-12);
    EXPECT_NEAR(mirrored.GetAngleE(), kPi, 1e-12);
    ExpectPt(mirrored.GetStartPt(), -1, 5, "kept start");
    ExpectPt(mirrored.GetEndPt(), -4, 2, "kept end");
    ExpectPt(mirrored.GetStartPoint(), -1, 5, "start from the angles");

    // the top quarter-to-three-quarters arc in the x axis is the bottom one
    CArc top({0, 0}, 1.0, 1, kPi / 4, 3 * kPi / 4);
    top.Mirror({5, 0}, {-5, 0});
    EXPECT_NEAR(top.GetAngleS(), 5 * kPi / 4, 1e-12);
    EXPECT_NEAR(top.GetAngleE(), 7 * kPi / 4, 1e-12);

    // the first quadrant mirrored in y = x is itself
    CArc first({0, 0}, 1.0, 1, 0.0, kPi / 2);
    first.Mirror({-1, -1}, {2, 2});
    EXPECT_NEAR(first.GetAngleS(), 0.0, 1e-12);
    EXPECT_NEAR(first.GetAngleE(), kPi / 2, 1e-12);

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
             Case{kPi / 4, 3 * kPi / 4, CVect(-kR2, kR2, kR2, 2)},                // over the top
             Case{-kPi / 4, kPi / 4, CVect(kR2, -kR2, 2, kR2)},                   // across 0
             Case{3 * kPi / 4, -3 * kPi / 4, CVect(-2, -kR2, -kR2, kR2)},         // across pi
             Case{0.0, kPi / 2, CVect(0, 0, 2, 2)},                               // ends on extremes
             Case{kPi / 6, kPi / 3, CVect(1, 1, std::sqrt(3.0), std::sqrt(3.0))}, // passes none
             Case{0.0, 3 * kPi / 2, CVect(-2, -2, 2, 2)},
             Case{0.0, 6.283185308, CVect(-2, -2, 2, 2)},
         }) {
        const auto box = CArc({0, 0}, 2.0, 1, c.start, c.end).GetBox();
        ASSERT_TRUE(box.has_value());
        EXPECT_NEAR(box->start.x, c.box.start.x, 1e-12) << c.start << ".." << c.end;
        EXPECT_NEAR(box->start.y, c.box.start.y, 1e-12) << c.start << ".." << c.end;
        EXPECT_NEAR(box->end.x, c.box.end.x, 1e-12) << c.start << ".." << c.end;
        EXPECT_NEAR(box->end.y, c.box.end.y, 1e-12) << c.start << ".." << c.end;
    }
    const auto circle = CArc({5, -1}, 2.0, 0, 1.0, 2.0).GetBox();
    ASSERT_TRUE(circle.has_value());
    EXPECT_EQ(*circle, CVect(3, -3, 7, 1));
}

TEST(CArc, ThreePointsOnTheCircle)
{
    CArc arc({1, 1}, 2.0, 1, kPi / 2, kPi);
    arc.Calc3Points();
    ExpectPt(arc.GetStartPt(), 1, 3, "start");
    ExpectPt(arc.GetMidPt(), 1 - kR2, 1 + kR2, "middle");
    ExpectPt(arc.GetEndPt(), -1, 1, "end");

    CArc circle({1, 1}, 2.0, 0, 0.0, 6.283185308);
    circle.Calc3Points();
    ExpectPt(circle.GetStartPt(), 3, 1, "start");
    ExpectPt(circle.GetMidPt(), -1, 1, "opposite");
    ExpectPt(circle.GetEndPt(), 3, 1, "closes at the start");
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
             Case{{0, 0}, {1, 1}, {2, 0}, {1, 0}, 1.0, 0.0, kPi},
             Case{{2, 0}, {1, 1}, {0, 0}, {1, 0}, 1.0, 0.0, kPi},
             // counter-clockwise under the bottom
             Case{{0, 0}, {1, -1}, {2, 0}, {1, 0}, 1.0, kPi, 0.0},
             Case{{5, 0}, {3, 4}, {-5, 0}, {0, 0}, 5.0, 0.0, kPi},
         }) {
        CArc arc;
        ASSERT_EQ(arc.P3toArc(t.a, t.b, t.c), 1);
        EXPECT_EQ(arc.GetArcFlag(), 1);
        ExpectPt(arc.GetOri(), t.centre.x, t.centre.y, "centre");
        EXPECT_NEAR(arc.GetRad(), t.radius, 1e-12);
        EXPECT_NEAR(arc.GetAngleS(), t.start, 1e-12);
        EXPECT_NEAR(arc.GetAngleE(), t.end, 1e-12);
        ExpectPt(arc.GetMidPt(), t.b.x, t.b.y, "the point passed through is kept");
    }

    CArc kept({7, 7}, 1.0, 0, 0.0, 1.0);
    EXPECT_EQ(kept.P3toArc({0, 0}, {1, 1}, {2, 2}), 0) << "collinear";
    EXPECT_EQ(kept.P3toArc({0, 0}, {1, 1}, {0, 0}), 0) << "coincident ends";
    EXPECT_EQ(kept.P3toArc({0, 0}, {0, 0}, {1, 0}), 0) << "coincident first and middle";
    EXPECT_EQ(kept.P3toArc({0, 0}, {1e-6, 1e-6}, {2e-6, 2e-6}), 0) << "collinear at any scale";
    ExpectPt(kept.GetOri(), 7, 7, "a refused arc is unchanged");
    EXPECT_EQ(kept.GetArcFlag(), 0);
}

TEST(CArc, PointsAlongAndCircleCrossings)
{
    const CArc half({0, 0}, 2.0, 1, 0.0, kPi);
    CDPoint p;
    ASSERT_EQ(half.GetOnlineAtDistance(kPi, p), 1);
    ExpectPt(p, 0, 2, "a quarter circle along");
    EXPECT_EQ(half.GetOnlineAtDistance(2 * kPi + 1e-9, p), -1);
    EXPECT_EQ(half.GetOnlineAtDistance(-1e-9, p), -1);
    ExpectPt(half.GetMidPoint(), 0, 2, "middle");

    // 3-4-5: circles about (0, 0) r 5 and (8, 0) r 5 cross at (4, +-3)
    const CArc other({8, 0}, 5.0, 0, 0.0, 0.0);
    CDPoint first, second;
    ASSERT_EQ(CArc({0, 0}, 5.0, 0, 0.0, 0.0).CrossAA(other, first, second), 2);
    ExpectPt(first, 4, 3, "left of the centre line first");
    ExpectPt(second, 4, -3, "right second");
}

TEST(CArc, DrawsOneCanvasArc)
{
    const std::vector<double> dashes{1.0, 0.5};
    const CanvasPen pen{255, 0.25, dashes};
    test_support::RecordingCanvas canvas;
    MakeQuarter().Draw(canvas, DrawMode::Xor, {10, -1}, pen);
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"mode xor", "pen 255 0.250 1.000 0.500",
                                                      "arc (11.000,1.000) r3.000 0.000..1.571"}));

    canvas.calls.clear();
    CArc({0, 0}, 1.0, 0, 2.0, 3.0).Draw(canvas, DrawMode::Final, {0, 0}, CanvasPen{});
    EXPECT_EQ(canvas.calls,
              (std::vector<std::string>{"mode final", "pen 0 0.000", "arc (0.000,0.000) r1.000 0.000..6.283"}));

    canvas.calls.clear();
    CArc({0, 0}, 1.0, 1, 3 * kPi / 2, 0.0).Draw(canvas, DrawMode::Final, {0, 0}, CanvasPen{});
    EXPECT_EQ(canvas.calls.back(), "arc (0.000,0.000) r1.000 4.712..6.283") << "an end below the start runs on";
}

TEST(CArc, NonFiniteAndNegativeValuesRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    CArc arc = MakeQuarter();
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
    ExpectPt(arc.GetOri(), 1, 2, "unchanged by the refusals");
    EXPECT_EQ(arc.GetRad(), 3.0);
    ExpectPt(arc.GetStartPt(), 4, 2, "unchanged by the refusals");
}

} // namespace
} // namespace tarvek::cad

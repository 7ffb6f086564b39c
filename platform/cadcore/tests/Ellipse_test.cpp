#include "platform/cadcore/Ellipse.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <vector>

namespace tarvek::cad {
namespace {

constexpr double kEllipsePi = std::numbers::pi;
constexpr double kEllipseR2 = std::numbers::sqrt2;

void EllipseExpectPt(const CDPoint& got, double x, double y, const char* what)
{
    EXPECT_NEAR(got.x, x, 1e-12) << what;
    EXPECT_NEAR(got.y, y, 1e-12) << what;
}

void EllipseExpectBox(const std::optional<CVect>& box, const CVect& expected, const char* what)
{
    ASSERT_TRUE(box.has_value()) << what;
    EXPECT_NEAR(box->start.x, expected.start.x, 1e-12) << what;
    EXPECT_NEAR(box->start.y, expected.start.y, 1e-12) << what;
    EXPECT_NEAR(box->end.x, expected.end.x, 1e-12) << what;
    EXPECT_NEAR(box->end.y, expected.end.y, 1e-12) << what;
}

// About (3, 0), semi-axes 2 and 1, level: the quarter from (5, 0) to (3, 1).
CEllipse EllipseMakeQuarter()
{
    return CEllipse({3, 0}, 2.0, 1.0, 0.0, 0.0, kEllipsePi / 2, 1);
}

TEST(CEllipse, KindFlagsAndCopy)
{
    const CEllipse closed({0, 0}, 2.0, 1.0, 0.0, 0.0, 6.28318530716, 0);
    EXPECT_EQ(closed.GetStrokeType(), 3);
    EXPECT_EQ(closed.IsPolygon(), 1);
    EXPECT_EQ(EllipseMakeQuarter().IsPolygon(), 0);
    const auto copy = EllipseMakeQuarter().Clone();
    ASSERT_EQ(copy->GetStrokeType(), 3);
    EXPECT_DOUBLE_EQ(static_cast<const CEllipse&>(*copy).GetRad1(), 2.0);
    EXPECT_DOUBLE_EQ(CEllipse({0, 0}, 1.0, 1.0, 0.0, 0.0, 6.28318530716, 1).GetSweep(), 2 * kEllipsePi)
        << "the files' 2 pi a hair short of it is a full turn";
}

TEST(CEllipse, MovedRotatedAndMirroredAgainstHandResults)
{
    CEllipse moved = EllipseMakeQuarter();
    moved.Move({-3, 2});
    EllipseExpectPt(moved.GetOri(), 0, 2, "centre");
    EllipseExpectPt(moved.PointAt(moved.GetAngleS()), 2, 2, "start");

    // a quarter turn about (0, 0): (5, 0) -> (0, 5), (3, 1) -> (-1, 3)
    CEllipse turned = EllipseMakeQuarter();
    turned.Rotate({0, 0}, kEllipsePi / 2);
    EllipseExpectPt(turned.GetOri(), 0, 3, "centre");
    EXPECT_NEAR(turned.GetAngleO(), kEllipsePi / 2, 1e-12);
    EllipseExpectPt(turned.PointAt(turned.GetAngleS()), 0, 5, "start");
    EllipseExpectPt(turned.PointAt(turned.GetAngleE()), -1, 3, "end");

    // in the y axis: (5, 0) -> (-5, 0), (3, 1) -> (-3, 1); the mirrored arc
    // runs counter-clockwise from (-3, 1) to (-5, 0)
    CEllipse mirrored = EllipseMakeQuarter();
    mirrored.Mirror({0, -1}, {0, 1});
    EllipseExpectPt(mirrored.GetOri(), -3, 0, "centre");
    EXPECT_NEAR(mirrored.GetAngleO(), kEllipsePi, 1e-12);
    EXPECT_NEAR(mirrored.GetAngleS(), 3 * kEllipsePi / 2, 1e-12);
    EXPECT_NEAR(mirrored.GetSweep(), kEllipsePi / 2, 1e-12);
    EllipseExpectPt(mirrored.PointAt(mirrored.GetAngleS()), -3, 1, "start");
    EllipseExpectPt(mirrored.PointAt(mirrored.GetAngleE()), -5, 0, "end");

    // a turned ellipse in the x axis: rotation pi/4 reflects to 7 pi/4
    CEllipse slanted({0, 1}, 2.0, 1.0, kEllipsePi / 4, 0.0, 6.283185308, 0);
    slanted.Mirror({0, 0}, {1, 0});
    EllipseExpectPt(slanted.GetOri(), 0, -1, "centre");
    EXPECT_NEAR(slanted.GetAngleO(), 7 * kEllipsePi / 4, 1e-12);
    EXPECT_EQ(slanted.GetArcFlag(), 0);

    EXPECT_THROW(slanted.Mirror({2, 2}, {2, 2}), CadError);
}

TEST(CEllipse, BoxFromTheExtremePoints)
{
    EllipseExpectBox(CEllipse({1, 1}, 2.0, 1.0, 0.0, 0.0, 0.0, 0).GetBox(), CVect(-1, 0, 3, 2), "level, closed");
    EllipseExpectBox(CEllipse({1, 1}, 2.0, 1.0, kEllipsePi / 2, 0.0, 0.0, 0).GetBox(), CVect(0, -1, 2, 3),
                     "upright, closed");
    // turned an eighth: half-widths sqrt(4/2 + 1/2)
    const double h = std::sqrt(2.5);
    EllipseExpectBox(CEllipse({0, 0}, 2.0, 1.0, kEllipsePi / 4, 0.0, 0.0, 0).GetBox(), CVect(-h, -h, h, h),
                     "slanted, closed");
    EllipseExpectBox(CEllipse({0, 0}, 2.0, 1.0, 0.0, 0.0, kEllipsePi / 2, 1).GetBox(), CVect(0, 0, 2, 1),
                     "first quarter");
    EllipseExpectBox(CEllipse({0, 0}, 2.0, 1.0, 0.0, kEllipsePi / 4, 3 * kEllipsePi / 4, 1).GetBox(),
                     CVect(-kEllipseR2, kEllipseR2 / 2, kEllipseR2, 1), "over the top, from its extreme point");
    EllipseExpectBox(CEllipse({0, 0}, 2.0, 1.0, 0.0, 3 * kEllipsePi / 4, -3 * kEllipsePi / 4, 1).GetBox(),
                     CVect(-2, -kEllipseR2 / 2, -kEllipseR2, kEllipseR2 / 2), "across pi");
}

TEST(CEllipse, AnglesFromPointsAndTheQuarterBetweenCorners)
{
    CEllipse e({0, 0}, 2.0, 1.0, 0.0, 0.0, 0.0, 1);
    struct Case {
        CDPoint p;
        double t;
    };
    // (1, 1) scales to (1/2, 1) on the unit circle: atan 2
    for (const Case& c : {Case{{1, 1}, std::atan(2.0)}, Case{{0, -5}, 3 * kEllipsePi / 2}, Case{{-3, 0}, kEllipsePi},
                          Case{{4, 0}, 0.0}}) {
        ASSERT_EQ(e.SetEnd(c.p), 1);
        EXPECT_NEAR(e.GetAngleE(), c.t, 1e-12) << c.p.x << "," << c.p.y;
    }
    EXPECT_EQ(e.SetEnd({0, 0}), 0) << "the centre has no direction";
    CEllipse upright({0, 0}, 2.0, 1.0, kEllipsePi / 2, 0.0, 0.0, 1);
    ASSERT_EQ(upright.SetEnd({0, 4}), 1);
    EXPECT_NEAR(upright.GetAngleE(), 0.0, 1e-12) << "along the turned first axis";
    CEllipse flat({0, 0}, 2.0, 0.0, 0.0, 0.0, 1.0, 1);
    EXPECT_EQ(flat.SetEnd({1, 1}), 0);
    EXPECT_EQ(flat.GetAngleE(), 1.0);

    CEllipse r({1, 1}, 1.0, 1.0, 0.0, 0.0, 0.0, 1);
    ASSERT_EQ(r.SetAngleO(CDPoint(1, 3)), 1);
    EXPECT_NEAR(r.GetAngleO(), kEllipsePi / 2, 1e-12);
    EXPECT_EQ(r.SetAngleO(CDPoint(1, 1)), 0);

    CEllipse q;
    ASSERT_EQ(q.SetQuarterEllipse({0, 0}, {2, 1}), 1);
    EllipseExpectPt(q.GetOri(), 2, 0, "centre level with the first corner");
    EXPECT_DOUBLE_EQ(q.GetRad1(), 2.0);
    EXPECT_DOUBLE_EQ(q.GetRad2(), 1.0);
    EXPECT_NEAR(q.GetAngleS(), kEllipsePi / 2, 1e-12);
    EXPECT_NEAR(q.GetAngleE(), kEllipsePi, 1e-12);
    EllipseExpectPt(q.PointAt(q.GetAngleS()), 2, 1, "from the second corner");
    EllipseExpectPt(q.PointAt(q.GetAngleE()), 0, 0, "to the first");

    ASSERT_EQ(q.SetQuarterEllipse({2, 1}, {0, 0}), 1);
    EllipseExpectPt(q.GetOri(), 0, 1, "centre");
    EXPECT_NEAR(q.GetAngleS(), 3 * kEllipsePi / 2, 1e-12);
    EllipseExpectPt(q.PointAt(q.GetAngleS()), 0, 0, "from the second corner");
    EllipseExpectPt(q.PointAt(q.GetAngleE()), 2, 1, "to the first");
    EXPECT_EQ(q.SetQuarterEllipse({0, 0}, {0, 1}), 0) << "corners on one upright";
    EXPECT_EQ(q.SetQuarterEllipse({0, 0}, {3, 0}), 0) << "corners on one level";
}

std::vector<std::string> EllipseWords(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

TEST(CEllipse, DrawsItsPolyline)
{
    test_support::RecordingCanvas canvas;
    CEllipse({0, 0}, 2.0, 1.0, 0.0, 0.0, 6.283185308, 0).Draw(canvas, DrawMode::Xor, {10, 0}, CanvasPen{});
    ASSERT_EQ(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[0], "mode xor");
    const auto closed = EllipseWords(canvas.calls[2]);
    ASSERT_EQ(closed.size(), 1u + 65u) << "64 segments and the closing point";
    EXPECT_EQ(closed[1], "(12.000,0.000)");
    EXPECT_EQ(closed[1 + 16], "(10.000,1.000)");
    EXPECT_EQ(closed[1 + 32], "(8.000,0.000)");
    EXPECT_EQ(closed[1 + 48], "(10.000,-1.000)");
    EXPECT_EQ(closed.back(), "(12.000,0.000)");

    struct Case {
        double sweep;
        std::size_t points;
    };
    for (const Case& c : {Case{kEllipsePi / 2, 17}, Case{0.1, 3}, Case{0.0, 2}}) {
        canvas.calls.clear();
        CEllipse({0, 0}, 2.0, 1.0, 0.0, 1.0, 1.0 + c.sweep, 1).Draw(canvas, DrawMode::Final, {0, 0}, CanvasPen{});
        EXPECT_EQ(EllipseWords(canvas.calls.back()).size(), 1u + c.points) << c.sweep;
    }
}

// A device that tells the ellipse how far its chords may stray.
class EllipseTolerantCanvas : public test_support::RecordingCanvas {
public:
    double GetCurveTolerance() const override { return 0.5; }
};

TEST(CEllipse, ChordsForADeviceTolerance)
{
    // r1 10, r2 5: with 0.5 mm allowed the parameter step is
    // 2 acos(1 - 0.5 / 10) = 0.635121, so a turn takes ceil(9.893) = 10
    // segments and a quarter ceil(2.473) = 3; never fewer than 8 a turn,
    // never more than the geometry's 64.
    struct Case {
        double rotation;
        int arcFlag;
        double end;
        double tolerance;
        std::size_t points;
        std::size_t at;
        CDPoint expected;
    };
    for (const Case& c : {Case{0.0, 0, 0.0, 0.0, 65, 16, {0, 5}},                      // 0: the geometry's
                          Case{0.0, 0, 0.0, 0.5, 11, 1, {8.0901699437, 2.9389262615}}, // t = 36 degrees
                          Case{0.0, 0, 0.0, 0.5, 11, 5, {-10, 0}},
                          Case{kEllipsePi / 2, 0, 0.0, 0.5, 11, 5, {0, -10}},           // turned a quarter
                          Case{0.0, 1, kEllipsePi / 2, 0.5, 4, 1, {8.6602540378, 2.5}}, // t = 30 degrees
                          Case{0.0, 1, kEllipsePi / 2, 0.5, 4, 3, {0, 5}},              // the end itself
                          Case{0.0, 0, 0.0, 20.0, 9, 2, {0, 5}},                        // beyond the curve: 8 a turn
                          Case{0.0, 0, 0.0, 1e-6, 65, 32, {-10, 0}},                    // finer than the geometry's
                          Case{0.0, 0, 0.0, -1.0, 65, 16, {0, 5}},
                          Case{0.0, 0, 0.0, std::numeric_limits<double>::quiet_NaN(), 65, 16, {0, 5}}}) {
        const CEllipse e({0, 0}, 10.0, 5.0, c.rotation, 0.0, c.end, c.arcFlag);
        const std::vector<CDPoint> points = e.GetCurvePoints(c.tolerance);
        ASSERT_EQ(points.size(), c.points) << c.tolerance << " " << c.arcFlag;
        EXPECT_NEAR(points[c.at].x, c.expected.x, 1e-9) << c.tolerance << " point " << c.at;
        EXPECT_NEAR(points[c.at].y, c.expected.y, 1e-9) << c.tolerance << " point " << c.at;
        if (c.arcFlag == 0) {
            EXPECT_EQ(points.back(), points.front()) << "a closed one closes exactly";
        }
    }

    EllipseTolerantCanvas canvas;
    CEllipse({0, 0}, 10.0, 5.0, 0.0, 0.0, 0.0, 0).Draw(canvas, DrawMode::Final, {1, 0}, CanvasPen{});
    const auto drawn = EllipseWords(canvas.calls.back());
    ASSERT_EQ(drawn.size(), 1u + 11u) << "Draw asks its device";
    EXPECT_EQ(drawn[1], "(11.000,0.000)");
    EXPECT_EQ(drawn[6], "(-9.000,0.000)");
}

TEST(CEllipse, NonFiniteAndNegativeValuesRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    CEllipse e = EllipseMakeQuarter();
    EXPECT_THROW(e.SetOri({nan, 0}), CadError);
    EXPECT_THROW(e.SetRad1(-1.0), CadError);
    EXPECT_THROW(e.SetRad2(inf), CadError);
    EXPECT_THROW(e.SetAngleO(nan), CadError);
    EXPECT_THROW(e.SetAngleO(CDPoint(inf, 0)), CadError);
    EXPECT_THROW(e.SetStart(inf), CadError);
    EXPECT_THROW(e.SetEnd(CDPoint(0, nan)), CadError);
    EXPECT_THROW(e.SetQuarterEllipse({0, 0}, {nan, 1}), CadError);
    EXPECT_THROW(e.Move({inf, 0}), CadError);
    EXPECT_THROW(e.Rotate({nan, 0}, 1.0), CadError);
    EXPECT_THROW(e.Mirror({0, 0}, {0, inf}), CadError);
    EXPECT_THROW(CEllipse({0, 0}, 1.0, 1.0, nan, 0.0, 1.0, 0), CadError);
    EllipseExpectPt(e.GetOri(), 3, 0, "unchanged by the refusals");
    EXPECT_EQ(e.GetRad1(), 2.0);
    EXPECT_EQ(e.GetAngleE(), kEllipsePi / 2);
}

} // namespace
} // namespace tarvek::cad

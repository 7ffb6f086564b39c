#include "platform/cadcore/Spline.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <sstream>
#include <vector>

namespace tarvek::cad {
namespace {

template <typename Curve> Curve SplineMake(std::initializer_list<CDPoint> points)
{
    Curve curve(2, 5, 1, 3);
    for (const CDPoint& p : points)
        curve.AddPt(p);
    return curve;
}

void SplineExpectPt(const CDPoint& got, double x, double y, const std::string& what)
{
    EXPECT_NEAR(got.x, x, 1e-12) << what;
    EXPECT_NEAR(got.y, y, 1e-12) << what;
}

void SplineExpectBox(const std::optional<CVect>& box, const CVect& expected, const char* what)
{
    ASSERT_TRUE(box.has_value()) << what;
    EXPECT_NEAR(box->start.x, expected.start.x, 1e-12) << what;
    EXPECT_NEAR(box->start.y, expected.start.y, 1e-12) << what;
    EXPECT_NEAR(box->end.x, expected.end.x, 1e-12) << what;
    EXPECT_NEAR(box->end.y, expected.end.y, 1e-12) << what;
}

// The middle of the first span of the spline through (0, 0), (1, 1), (2, 0):
// with the mirrored end point (-1, -1) its x runs t and its y t + t^2 - t^3.
constexpr double kSplineMidX = 0.5;
constexpr double kSplineMidY = 0.625;

TEST(CSpline, ThroughItsPointsByCatmullRom)
{
    const CSpline s = SplineMake<CSpline>({{0, 0}, {1, 1}, {2, 0}});
    EXPECT_EQ(s.GetStrokeType(), 4);
    const auto curve = s.GetCurvePoints();
    ASSERT_EQ(curve.size(), 2u * 16u + 1u);
    SplineExpectPt(curve[0], 0, 0, "first point");
    SplineExpectPt(curve[8], kSplineMidX, kSplineMidY, "middle of the first span");
    SplineExpectPt(curve[16], 1, 1, "through the middle point");
    SplineExpectPt(curve[24], 1.5, 0.625, "middle of the second span");
    SplineExpectPt(curve[32], 2, 0, "last point");

    const CSpline repeated = SplineMake<CSpline>({{0, 0}, {1, 1}, {1, 1}, {2, 0}, {2, 0}});
    EXPECT_EQ(repeated.GetCurvePoints().size(), 33u) << "a repeated point counts once";
    SplineExpectPt(repeated.GetCurvePoints()[8], kSplineMidX, kSplineMidY, "the same curve");

    const CSpline two = SplineMake<CSpline>({{0, 0}, {4, 0}});
    const auto straight = two.GetCurvePoints();
    ASSERT_EQ(straight.size(), 17u);
    SplineExpectPt(straight[4], 1, 0, "two points: their segment, evenly");
    SplineExpectPt(straight[8], 2, 0, "two points: their segment, evenly");
    EXPECT_EQ(two.IsPolygon(), 0);
}

TEST(CSpline, BoxOfTheCurveBeyondItsPoints)
{
    EXPECT_FALSE(CSpline().GetBox().has_value()) << "no points, no box";
    SplineExpectBox(SplineMake<CSpline>({{3, 4}}).GetBox(), CVect(3, 4, 3, 4), "one point");
    // (0, 0), (2, 0), (2, 2): the first span dips to y = -t^2 + t^3, the
    // second bulges to x = 2 + t - 2t^2 + t^3; the samples nearest their
    // extremes (t = 11/16 and 5/16) give -0.147705078125 and 2.147705078125.
    SplineExpectBox(SplineMake<CSpline>({{0, 0}, {2, 0}, {2, 2}}).GetBox(),
                    CVect(0, -0.147705078125, 2.147705078125, 2), "corner");
}

TEST(CSpline, MovedRotatedAndMirroredWithItsPoints)
{
    CSpline moved = SplineMake<CSpline>({{0, 0}, {1, 1}, {2, 0}});
    moved.Move({1, 1});
    SplineExpectPt(moved.GetCurvePoints()[8], 1.5, 1.625, "moved");

    CSpline turned = SplineMake<CSpline>({{0, 0}, {1, 1}, {2, 0}});
    turned.Rotate({0, 0}, std::numbers::pi / 2);
    SplineExpectPt(turned.GetPt(2), 0, 2, "point turned");
    SplineExpectPt(turned.GetCurvePoints()[8], -0.625, 0.5, "curve turned");

    CSpline mirrored = SplineMake<CSpline>({{0, 0}, {1, 1}, {2, 0}});
    mirrored.Mirror({0, 0}, {0, 1});
    SplineExpectPt(mirrored.GetCurvePoints()[8], -0.5, 0.625, "curve mirrored");
}

TEST(CSpline, MeasuresOnTheCurveAndItsEdgeLine)
{
    const CSpline two = SplineMake<CSpline>({{0, 0}, {4, 0}});
    EXPECT_NEAR(two.GetLength(), 4.0, 1e-12);
    CDPoint p;
    ASSERT_EQ(two.GetOnlineAtDistance(1.0, p), 1);
    SplineExpectPt(p, 1, 0, "a millimetre along");
    EXPECT_EQ(two.GetOnlineAtDistance(4.5, p), -1);
    SplineExpectPt(SplineMake<CSpline>({{0, 0}, {1, 1}, {2, 0}}).GetMidPoint(), 1, 1, "symmetric curve's middle");

    const auto edge = SplineMake<CSpline>({{0, 0}, {1, 1}, {2, 0}}).GetEdgeLine();
    ASSERT_EQ(edge->GetStrokeType(), 1);
    const auto& line = static_cast<const CLine&>(*edge);
    EXPECT_EQ(line.GetSize(), 33);
    EXPECT_EQ(line.GetLayer(), 5);
    SplineExpectPt(line.GetPt(8), kSplineMidX, kSplineMidY, "edge follows the curve");
}

TEST(CSpline, DrawsItsCurve)
{
    test_support::RecordingCanvas canvas;
    SplineMake<CSpline>({{0, 0}, {4, 0}}).Draw(canvas, DrawMode::Xor, {0, 1}, CanvasPen{});
    ASSERT_EQ(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[0], "mode xor");
    EXPECT_EQ(canvas.calls[2].rfind("polyline (0.000,1.000) (0.250,1.000) (0.500,1.000) ", 0), 0u) << canvas.calls[2];
    EXPECT_EQ(canvas.calls[2].substr(canvas.calls[2].size() - 13), "(4.000,1.000)");

    canvas.calls.clear();
    SplineMake<CSpline>({{1, 1}, {1, 1}}).Draw(canvas, DrawMode::Final, {0, 0}, CanvasPen{});
    EXPECT_TRUE(canvas.calls.empty()) << "a single distinct point draws nothing";
}

TEST(CClosedSpline, ClosedThroughItsPoints)
{
    // the square (0, 0), (2, 0), (2, 2), (0, 2): each span sags outwards to
    // the middle, y = t^2 - t on the bottom side
    const CClosedSpline square = SplineMake<CClosedSpline>({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    EXPECT_EQ(square.GetStrokeType(), 4);
    EXPECT_EQ(square.IsPolygon(), 1);
    const auto curve = square.GetCurvePoints();
    ASSERT_EQ(curve.size(), 4u * 16u + 1u);
    SplineExpectPt(curve[8], 1, -0.25, "bottom side's middle");
    SplineExpectPt(curve[16], 2, 0, "through the second point");
    SplineExpectPt(curve[56], -0.25, 1, "closing side's middle");
    SplineExpectPt(curve[64], 0, 0, "back at the first");
    SplineExpectBox(square.GetBox(), CVect(-0.25, -0.25, 2.25, 2.25), "square");

    const auto closingPoint = SplineMake<CClosedSpline>({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    EXPECT_EQ(closingPoint.GetCurvePoints().size(), 65u) << "the closing point counts once";
    SplineExpectPt(closingPoint.GetCurvePoints()[56], -0.25, 1, "the same curve");
    EXPECT_EQ(SplineMake<CClosedSpline>({{0, 0}, {2, 0}, {0, 0}}).IsPolygon(), 0) << "two distinct points";

    CClosedSpline turned = square;
    turned.Rotate({1, 1}, std::numbers::pi);
    SplineExpectPt(turned.GetCurvePoints()[8], 1, 2.25, "turned half about the centre");
    CClosedSpline mirrored = square;
    mirrored.Mirror({0, 1}, {1, 1});
    SplineExpectPt(mirrored.GetCurvePoints()[8], 1, 2.25, "mirrored in y = 1");
    CClosedSpline moved = square;
    moved.Move({-1, 0});
    SplineExpectPt(moved.GetCurvePoints()[8], 0, -0.25, "moved");

    const auto copy = square.Clone();
    ASSERT_EQ(copy->GetStrokeType(), 4);
    EXPECT_EQ(copy->IsPolygon(), 1) << "a copy stays closed";
    SplineExpectPt(static_cast<const CClosedSpline&>(*copy).GetCurvePoints()[56], -0.25, 1, "a closed copy");
    const auto openCopy = SplineMake<CSpline>({{0, 0}, {1, 1}, {2, 0}}).Clone();
    EXPECT_EQ(openCopy->IsPolygon(), 0);
    SplineExpectPt(static_cast<const CSpline&>(*openCopy).GetCurvePoints()[8], kSplineMidX, kSplineMidY,
                   "an open copy");

    CSpline open = SplineMake<CSpline>({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    open.SetEntName("outline");
    const CClosedSpline fromOpen(open);
    EXPECT_EQ(fromOpen.GetEntName(), "outline");
    EXPECT_EQ(fromOpen.GetLayer(), 5);
    EXPECT_EQ(fromOpen.GetSize(), 4);
    SplineExpectPt(fromOpen.GetCurvePoints()[8], 1, -0.25, "closed from the open one");
}

TEST(CBezeirCurve, BezierOfItsControlPolygon)
{
    const CBezeirCurve q = SplineMake<CBezeirCurve>({{0, 0}, {1, 2}, {2, 0}});
    EXPECT_EQ(q.GetStrokeType(), 4);
    const auto curve = q.GetCurvePoints();
    ASSERT_EQ(curve.size(), 33u);
    SplineExpectPt(curve[0], 0, 0, "starts at the first");
    SplineExpectPt(curve[16], 1, 1, "1/4 P0 + 1/2 P1 + 1/4 P2");
    SplineExpectPt(curve[32], 2, 0, "ends at the last");
    SplineExpectBox(q.GetBox(), CVect(0, 0, 2, 1), "inside its control polygon");

    const auto cubic = SplineMake<CBezeirCurve>({{0, 0}, {0, 0}, {0, 3}, {3, 3}, {3, 0}}).GetCurvePoints();
    ASSERT_EQ(cubic.size(), 49u) << "a repeated point counts once";
    SplineExpectPt(cubic[24], 1.5, 2.25, "1/8, 3/8, 3/8, 1/8");

    CBezeirCurve turned = q;
    turned.Rotate({0, 0}, -std::numbers::pi / 2);
    SplineExpectPt(turned.GetCurvePoints()[16], 1, -1, "turned a quarter clockwise");
    CBezeirCurve mirrored = q;
    mirrored.Mirror({0, 0}, {1, 0});
    SplineExpectPt(mirrored.GetCurvePoints()[16], 1, -1, "mirrored in the x axis");
    CBezeirCurve moved = q;
    moved.Move({0, 1});
    SplineExpectPt(moved.GetCurvePoints()[16], 1, 2, "moved");

    const auto copy = q.Clone();
    ASSERT_EQ(copy->GetStrokeType(), 4);
    SplineExpectPt(static_cast<const CBezeirCurve&>(*copy).GetCurvePoints()[16], 1, 1, "a Bezier copy");
}

TEST(CSpline, NonFinitePointsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CSpline s = SplineMake<CSpline>({{0, 0}, {1, 1}});
    EXPECT_THROW(s.AddPt({nan, 0}), CadError);
    EXPECT_THROW(s.Move({0, std::numeric_limits<double>::infinity()}), CadError);
    EXPECT_THROW(s.Rotate({0, 0}, nan), CadError);
    EXPECT_EQ(s.GetSize(), 2);
    SplineExpectPt(s.GetPt(1), 1, 1, "unchanged");
}

} // namespace
} // namespace tarvek::cad

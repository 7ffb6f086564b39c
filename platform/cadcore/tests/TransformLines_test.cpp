/*
 * Checks how entities are turned into polylines: curves become chords that stay within
 * CStroke::kChordTolerance, lines are copied, and an entity with nothing to give answers null. The
 * expected vertex counts follow from a chord angle of at most sqrt(8 x tolerance / radius),
 * rounded up to whole chords. Single results pass through one helper that insists on a list of
 * exactly one plain line. The last test runs a whole list and expects the results joined in the
 * source's order.
 */
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/Text.h"
#include "platform/cadcore/tests/ManageTestStrokes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvek::cad {
namespace {

using test_support::MakeLine;

constexpr double kTransformPi = std::numbers::pi;

// The reference points into an entity the list owns, so the list must be held in a variable that
// outlives it; callers name the list first and do not pass a temporary.
const CLine& TransformOnlyLine(const std::unique_ptr<CMyObList>& list)
{
    EXPECT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 1);
    const auto* line = dynamic_cast<const CLine*>(list->GetFirstStroke());
    EXPECT_NE(line, nullptr);
    // The cast would also accept a class derived from CLine; the type code narrows it to the plain
    // one.
    EXPECT_EQ(line->GetStrokeType(), stroke_type::kLine) << "a plain polyline";
    return *line;
}

// How far the middle of chord i lies inside the circle about c of radius r.
double TransformSagitta(const CLine& line, int i, const CDPoint& c, double r)
{
    // A chord comes nearest the centre at its middle, so this is its greatest distance from the
    // circle, the figure the tolerance limits.
    const CDPoint mid = (line.GetPt(i) + line.GetPt(i + 1)) / 2.0;
    return r - Hypot(mid, c);
}

TEST(TransformIntoLines, AQuarterArcKeepsItsChordsWithinTheTolerance)
{
    // Radius 10, 0 to pi/2: chords of at most sqrt(8 x 0.01 / 10) = 0.0894
    // rad, so ceil(1.5708 / 0.0894) = 18 of pi/36 each. Their sagitta is
    // 10 (1 - cos(pi/72)) = 0.0095178 mm; 17 chords would give 0.01067.
    CArc arc({0, 0}, 10.0, 1, 0.0, kTransformPi / 2);
    arc.SetLayer(6);
    const std::unique_ptr<CMyObList> lines = arc.TransformIntoLines();
    const CLine& line = TransformOnlyLine(lines);
    // An open run has one vertex more than it has chords: 18 + 1.
    ASSERT_EQ(line.GetSize(), 19);
    EXPECT_FALSE(line.IsClosed());
    EXPECT_EQ(line.GetPt(0), arc.GetStartPoint()) << "the ends exactly as the arc answers them";
    EXPECT_EQ(line.GetPt(18), arc.GetEndPoint());
    EXPECT_NEAR(line.GetPt(18).x, 0.0, 1e-12);
    EXPECT_NEAR(line.GetPt(18).y, 10.0, 1e-12);
    for (int i = 0; i < 19; ++i)
        EXPECT_NEAR(Hypot(line.GetPt(i), {0, 0}), 10.0, 1e-12) << "vertex " << i;
    for (int i = 0; i < 18; ++i) {
        // The two checks differ in reach: 19 chords would also stay within the tolerance, but at a
        // sagitta of about 0.00854 they would fail this one, which pins the count to the smallest
        // that will do.
        EXPECT_NEAR(TransformSagitta(line, i, {0, 0}, 10.0), 0.0095178, 1e-6) << "chord " << i;
        EXPECT_LE(TransformSagitta(line, i, {0, 0}, 10.0), CStroke::kChordTolerance);
    }
    EXPECT_EQ(line.GetLayer(), 6) << "the lines keep the arc's attributes";
}

TEST(TransformIntoLines, ACircleGivesAClosedPolygonAndATinyOneAtLeastASquare)
{
    // 2 pi / 0.0894 = 70.25: 71 chords, 71 vertices, the first at angle 0.
    const CArc circle({5, 5}, 10.0, 0, 0.0, 0.0);
    const std::unique_ptr<CMyObList> lines = circle.TransformIntoLines();
    const CLine& ring = TransformOnlyLine(lines);
    // The closing chord runs from the last vertex back to the first, which is not repeated; hence
    // as many vertices as chords, unlike the open arc's 19 for 18.
    EXPECT_EQ(ring.GetSize(), 71);
    EXPECT_TRUE(ring.IsClosed());
    EXPECT_EQ(ring.IsPolygon(), 1);
    EXPECT_EQ(ring.GetPt(0), CDPoint(15, 5));
    EXPECT_GT(CoordArea(ring.GetPointArray()), 0.0) << "counter-clockwise as the circle runs";

    // Radius 0.001: one chord would do for the tolerance, a closed line needs more.
    const std::unique_ptr<CMyObList> tiny = CArc({0, 0}, 0.001, 0, 0.0, 0.0).TransformIntoLines();
    // sqrt(8 x 0.01 / 0.001) = 8.94 rad is more than a full turn, so the rule alone gives
    // ceil(0.70) = 1 chord; the count is raised to 4.
    EXPECT_EQ(TransformOnlyLine(tiny).GetSize(), 4);

    // With radius 0 the chord rule would divide by zero. The answer is a null pointer, not an
    // empty list, so callers test the pointer before they use it.
    EXPECT_EQ(CArc({0, 0}, 0.0, 0, 0.0, 0.0).TransformIntoLines(), nullptr) << "a point gives no line";
}

TEST(TransformIntoLines, AnEllipseRunsOnItsCurveWithItsLargerAxisSettingTheChords)
{
    // Semi-axes 20 and 10: chords of sqrt(8 x 0.01 / 20) = 0.0632 in the
    // parameter, 2 pi / 0.0632 = 99.35, so 100 vertices round the closed one.
    const CEllipse ellipse({0, 0}, 20.0, 10.0, 0.0, 0.0, 0.0, 0);
    const std::unique_ptr<CMyObList> lines = ellipse.TransformIntoLines();
    const CLine& ring = TransformOnlyLine(lines);
    // Reckoned from the shorter semi-axis, 10, the count would be 71, and the chords at the ends
    // of the long axis would stray about 20 x (1 - cos(pi / 71)) = 0.0196, nearly twice the
    // tolerance.
    ASSERT_EQ(ring.GetSize(), 100);
    EXPECT_EQ(ring.IsPolygon(), 1);
    for (int i = 0; i < ring.GetSize(); ++i) {
        const CDPoint& p = ring.GetPt(i);
        EXPECT_NEAR((p.x / 20) * (p.x / 20) + (p.y / 10) * (p.y / 10), 1.0, 1e-12) << "vertex " << i;
    }
}

TEST(TransformIntoLines, ALineStaysItselfAndACurveBecomesItsDrawnPolyline)
{
    auto square = MakeLine({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true);
    const std::unique_ptr<CMyObList> same = square->TransformIntoLines();
    const CLine& copy = TransformOnlyLine(same);
    // The result is an entity of its own even when nothing needs converting, so the list can own
    // it while square keeps its own.
    EXPECT_NE(&copy, square.get());
    EXPECT_EQ(copy.GetPointArray(), square->GetPointArray());
    EXPECT_EQ(copy.IsPolygon(), 1) << "closed stays closed";

    // A spline of two points is their segment, drawn with 16 chords.
    CSpline spline;
    spline.AddPt({0, 0});
    spline.AddPt({16, 0});
    const std::unique_ptr<CMyObList> drawn = spline.TransformIntoLines();
    const CLine& polyline = TransformOnlyLine(drawn);
    ASSERT_EQ(polyline.GetSize(), 17);
    EXPECT_EQ(polyline.GetPt(0), CDPoint(0, 0));
    EXPECT_NEAR(polyline.GetPt(16).x, 16.0, 1e-12);
    EXPECT_EQ(polyline.IsPolygon(), 0);

    EXPECT_EQ(CLine().TransformIntoLines(), nullptr) << "an empty line gives nothing";
    const CText text("A", {0, 0}, 3, 3, 0, 0, 0);
    EXPECT_EQ(text.TransformIntoLines(), nullptr) << "a text has no lines of its own";
}

TEST(TransformIntoLines, TheListFormGathersWhatEachEntityGivesInOrder)
{
    CMyObList list;
    list.AddTail(std::make_unique<CArc>(CDPoint(0, 0), 10.0, 1, 0.0, kTransformPi / 2));
    // Placed between two entities that do give lines: its null answer has to be passed over
    // without leaving a gap, so the third entity's line lands at index 1.
    list.AddTail(std::make_unique<CText>("A", CDPoint(0, 0), 3, 3, 0, 0, 0));
    list.AddTail(MakeLine({{1, 1}, {2, 2}}));

    const std::unique_ptr<CMyObList> lines = list.TransformIntoLines();
    ASSERT_EQ(lines->GetCount(), 2);
    EXPECT_EQ(dynamic_cast<const CLine&>(lines->GetAt(0)).GetSize(), 19);
    EXPECT_EQ(dynamic_cast<const CLine&>(lines->GetAt(1)).GetPt(1), CDPoint(2, 2));
    EXPECT_EQ(list.GetCount(), 3) << "the source keeps its entities";
}

} // namespace
} // namespace tarvek::cad

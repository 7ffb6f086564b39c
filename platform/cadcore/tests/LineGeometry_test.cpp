// The polyline's measures and constructions, against values worked by hand.
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/Spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace tarvek::cad {
namespace {

// Line type 4 and layer 7 are there so that the tests of copies, pieces and cut corners can see
// them carried over. A third number in a point's braces is its flag, as in {10, 0, 1}.
CLine LineGeomMake(std::initializer_list<CDPoint> points, bool closed = false)
{
    CLine line(4, 7, 1, 0);
    for (const CDPoint& p : points)
        line.AddPt(p);
    // Closing is a flag: the segment from the last vertex back to vertex 0 is implied, and vertex
    // 0 is not stored again at the end.
    line.SetClosed(closed);
    return line;
}

// Takes the base class because Copy and Cut hand back strokes; the cast proves that the result is
// a polyline. The size is asserted before any vertex is read. A failed ASSERT leaves this helper
// only, and the calling test goes on.
void LineGeomExpectPoints(const CStroke& stroke, const std::vector<CDPoint>& expected)
{
    const auto* line = dynamic_cast<const CLine*>(&stroke);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->GetSize(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(line->GetPt(static_cast<int>(i)).x, expected[i].x, 1e-9) << "vertex " << i;
        EXPECT_NEAR(line->GetPt(static_cast<int>(i)).y, expected[i].y, 1e-9) << "vertex " << i;
    }
}

// One query point and its full answer. The index is that of the segment's first vertex: segment i
// runs from vertex i to vertex i + 1.
struct LineGeomNearCase {
    const char* what;
    bool closed;
    CDPoint p;
    CDPoint nearest;
    double distance;
    int index;
};

TEST(LineGeometryTest, GetOnlineNearAnswersThePointItsDistanceAndTheSegment)
{
    // An open L (0,0) (10,0) (10,10) and the closed square (0,0) (10,0)
    // (10,10) (0,10).
    const LineGeomNearCase cases[] = {
        {"vertex shared by two segments: the earlier", false, {10, 0}, {10, 0}, 0.0, 0},
        {"middle of the first segment", false, {5, 3}, {5, 0}, 3.0, 0},
        {"beside the second segment", false, {13, 6}, {10, 6}, 3.0, 1},
        {"nearer the second of two", false, {7, 4}, {10, 4}, 3.0, 1},
        {"before the start: the start", false, {-4, 3}, {0, 0}, 5.0, 0},
        {"beyond the end: the end", false, {10, 14}, {10, 10}, 4.0, 1},
    };
    const CLine open = LineGeomMake({{0, 0}, {10, 0}, {10, 10}});
    // For (7, 4) the first segment is 4 away at (7, 0) and the second 3 away at (10, 4), so index
    // 1 wins. For (-4, 3) the foot falls before the first vertex, and the distance is the one to
    // that vertex, sqrt(16 + 9) = 5.
    for (const LineGeomNearCase& c : cases) {
        CDPoint nearest;
        // The start values -1 and -7 are no valid answers, so an output left unwritten shows up.
        double distance = -1.0;
        CVect segment;
        int index = -7;
        ASSERT_EQ(open.GetOnlineNear(c.p, nearest, distance, &segment, &index), 1) << c.what;
        EXPECT_NEAR(nearest.x, c.nearest.x, 1e-12) << c.what;
        EXPECT_NEAR(nearest.y, c.nearest.y, 1e-12) << c.what;
        EXPECT_NEAR(distance, c.distance, 1e-12) << c.what;
        EXPECT_EQ(index, c.index) << c.what;
        EXPECT_EQ(segment, CVect(open.GetPt(c.index), open.GetPt(c.index + 1))) << c.what;
    }
}

TEST(LineGeometryTest, AClosedLineAnswersItsClosingSegment)
{
    const CLine square = LineGeomMake({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    CDPoint nearest;
    double distance = 0.0;
    CVect segment;
    int index = -1;
    // Segment 3 starts at the last vertex (0, 10) and ends at vertex 0; its foot for (-2, 5) is
    // (0, 5).
    ASSERT_EQ(square.GetOnlineNear({-2, 5}, nearest, distance, &segment, &index), 1);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(segment, CVect(0, 10, 0, 0));
    EXPECT_EQ(nearest, CDPoint(0, 5));
    EXPECT_DOUBLE_EQ(distance, 2.0);
    // Vertex 0 lies on the closing segment too; segment 0 comes first.
    ASSERT_EQ(square.GetOnlineNear({0, 0}, nearest, distance, &segment, &index), 1);
    EXPECT_EQ(index, 0);

    // Open, the same points have no closing segment: the two ends are as
    // near (sqrt 29) and the earlier segment answers.
    const CLine open = LineGeomMake({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    ASSERT_EQ(open.GetOnlineNear({-2, 5}, nearest, distance, &segment, &index), 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(nearest, CDPoint(0, 0));
    EXPECT_DOUBLE_EQ(distance, std::sqrt(29.0));
}

TEST(LineGeometryTest, APointLineHasNoSegmentAndAnEmptyOneNoPoint)
{
    const CLine point = LineGeomMake({{3, 4}});
    CDPoint nearest;
    double distance = 0.0;
    // The presets tell written outputs from untouched ones: with a single point the index becomes
    // -1, but the segment keeps its old value. A caller has to look at the index before using the
    // segment.
    CVect segment(1, 1, 2, 2);
    int index = 9;
    ASSERT_EQ(point.GetOnlineNear({0, 0}, nearest, distance, &segment, &index), 1);
    EXPECT_EQ(nearest, CDPoint(3, 4));
    EXPECT_DOUBLE_EQ(distance, 5.0);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(segment, CVect(1, 1, 2, 2));
    EXPECT_FALSE(point.SectionPicup({0, 0}).has_value());

    const CLine empty;
    nearest = CDPoint(8, 8);
    // The return value 0 is the only sign of failure here, since the nearest point keeps what the
    // caller had in it.
    EXPECT_EQ(empty.GetOnlineNear({0, 0}, nearest, distance), 0);
    EXPECT_EQ(nearest, CDPoint(8, 8));
    // Infinity makes an empty line lose against any line with points when distances are compared.
    EXPECT_TRUE(std::isinf(empty.GetNearestPoint({0, 0}, nearest)));
}

TEST(LineGeometryTest, SectionPicupIsTheSegmentUnderThePoint)
{
    const CLine line = LineGeomMake({{0, 0}, {10, 0}, {10, 10}});
    // (12, 8) is 2 away from the second segment and still picks it, and the answer is the whole
    // segment, not the part up to the foot.
    const std::optional<CVect> seg = line.SectionPicup({12, 8});
    ASSERT_TRUE(seg.has_value());
    EXPECT_EQ(*seg, CVect(10, 0, 10, 10));
}

TEST(LineGeometryTest, GetOldPointIsTheNearestVertexFirstOfEqual)
{
    const CLine line = LineGeomMake({{0, 0}, {10, 0}, {10, 10}});
    int index = -1;
    EXPECT_EQ(line.GetOldPoint({9, 2}, index), CDPoint(10, 0));
    EXPECT_EQ(index, 1);
    // (5, 5) is sqrt 50 from all three: the first.
    EXPECT_EQ(line.GetOldPoint({5, 5}, index), CDPoint(0, 0));
    EXPECT_EQ(index, 0);
    const CLine empty;
    // An empty line hands back the query point itself, so only the index -1 tells that no vertex
    // was found.
    EXPECT_EQ(empty.GetOldPoint({1, 2}, index), CDPoint(1, 2));
    EXPECT_EQ(index, -1);
}

TEST(LineGeometryTest, OffsetMovesTheWholeLineOrOnlyItsCapturedVertices)
{
    CLine line = LineGeomMake({{0, 0}, {10, 0, 1}, {10, 10}});
    // The amount is subtracted: (10, 0) less (2, 3) is (8, -3). With 0 as the second argument only
    // vertices whose flag is set move, here the middle one.
    line.Offset({2, 3}, 0);
    LineGeomExpectPoints(line, {{0, 0}, {8, -3}, {10, 10}});
    // With 1 as the second argument all vertices move, flagged or not.
    line.Offset({1, 1}, 1);
    LineGeomExpectPoints(line, {{-1, -1}, {7, -4}, {9, 9}});
    // Once the flags are cleared, the same kind of call as the first one moves nothing.
    line.ResetPointCapture();
    line.Offset({5, 5}, 0);
    LineGeomExpectPoints(line, {{-1, -1}, {7, -4}, {9, 9}});
    EXPECT_EQ(line.GetPt(1).GetFlag(), 0);
    EXPECT_THROW(line.Offset({NAN, 0}, 1), CadError);
}

TEST(LineGeometryTest, CopyMovesByMinusTheOffsetAndKeepsTheSource)
{
    const CLine line = LineGeomMake({{1, 1}, {4, 5}});
    // Copy subtracts its offset as Offset does: (4, 5) less (1, 1) is (3, 4).
    const std::unique_ptr<CStroke> copy = line.Copy({1, 1});
    LineGeomExpectPoints(*copy, {{0, 0}, {3, 4}});
    LineGeomExpectPoints(line, {{1, 1}, {4, 5}});
    EXPECT_EQ(copy->GetLineType(), 4);
    ASSERT_TRUE(copy->GetMinMax().has_value());
    // The box has to belong to the shifted points; one carried over from the source would still
    // read (1, 1)-(4, 5).
    EXPECT_EQ(*copy->GetMinMax(), CVect(0, 0, 3, 4));
}

TEST(LineGeometryTest, MakeParaAtASignedDistanceGoesLeftForPlus)
{
    const CLine source = LineGeomMake({{0, 0}, {10, 0}, {10, 10}});
    CLine plus = source;
    // Left is meant along the drawing direction. The first segment runs in +x and goes to y = 2,
    // the second runs in +y and goes to x = 8, and the two meet at (8, 2). The free ends move
    // square to their own segments.
    ASSERT_EQ(plus.MakePara(source, nullptr, nullptr, 2.0), 1);
    LineGeomExpectPoints(plus, {{0, 2}, {8, 2}, {8, 10}});
    CLine minus = source;
    // On the right-hand side the corner lies on the outside of the bend, so the shifted segments
    // are lengthened until they meet at (12, -2).
    ASSERT_EQ(minus.MakePara(source, nullptr, nullptr, -2.0), 1);
    LineGeomExpectPoints(minus, {{0, -2}, {12, -2}, {12, 10}});
    // Without a side there must be a distance.
    CLine none = source;
    // The call answers 0 and the target keeps the points it had.
    EXPECT_EQ(none.MakePara(source, nullptr, nullptr, std::nullopt), 0);
    LineGeomExpectPoints(none, {{0, 0}, {10, 0}, {10, 10}});
}

TEST(LineGeometryTest, MakeParaTakesTheSideOfAPointAndItsDistance)
{
    const CLine source = LineGeomMake({{0, 0}, {10, 0}, {10, 10}});
    const CDPoint below(5, -3); // right of the first segment, 3 away
    CLine atTwo = source;
    // When a distance is given, the point decides the side only: below is the right-hand side, so
    // the result equals that of -2 without a point.
    ASSERT_EQ(atTwo.MakePara(source, &below, nullptr, 2.0), 1);
    LineGeomExpectPoints(atTwo, {{0, -2}, {12, -2}, {12, 10}});
    CLine through = source;
    // Without a distance the parallel runs through the point itself, 3 away, and the corner goes
    // to (13, -3).
    ASSERT_EQ(through.MakePara(source, &below, nullptr, std::nullopt), 1);
    LineGeomExpectPoints(through, {{0, -3}, {13, -3}, {13, 10}});
    // A given segment decides the side and the distance: (4, 5) lies 6 left
    // of the upward second segment.
    const CVect second(10, 0, 10, 10);
    const CDPoint inside(4, 5);
    CLine bySegment = source;
    // The point is nearer to the first segment, 5 away, so a parallel at 6 shows that the given
    // segment was used: x = 10 - 6 = 4 and y = 0 + 6 = 6.
    ASSERT_EQ(bySegment.MakePara(source, &inside, &second, std::nullopt), 1);
    LineGeomExpectPoints(bySegment, {{0, 6}, {4, 6}, {4, 10}});
}

TEST(LineGeometryTest, MakeParaOfAClosedLineStaysClosed)
{
    const CLine square = LineGeomMake({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    CLine inner = square;
    // The square runs counter-clockwise, so left is inwards. Vertex 0 is a corner with the closing
    // segment and goes to (1, 1); on an open line it would only move square to its one segment, to
    // (0, 1).
    ASSERT_EQ(inner.MakePara(square, nullptr, nullptr, 1.0), 1);
    EXPECT_TRUE(inner.IsClosed());
    LineGeomExpectPoints(inner, {{1, 1}, {9, 1}, {9, 9}, {1, 9}});
}

TEST(LineGeometryTest, MakeParaRefusesAnotherKindAndALineWithoutDirection)
{
    CLine line = LineGeomMake({{0, 0}, {10, 0}});
    CSpline spline;
    spline.AddPt({0, 0});
    spline.AddPt({10, 0});
    // The source has to be a polyline, and a spline cannot be the target either, not even for its
    // own points.
    EXPECT_EQ(line.MakePara(spline, nullptr, nullptr, 1.0), 0);
    EXPECT_EQ(spline.MakePara(spline, nullptr, nullptr, 1.0), 0);
    // There are two vertices, but both lie on the same spot, so no segment has a left or right
    // side.
    const CLine point = LineGeomMake({{2, 2}, {2, 2}});
    EXPECT_EQ(line.MakePara(point, nullptr, nullptr, 1.0), 0);
    LineGeomExpectPoints(line, {{0, 0}, {10, 0}});
}

TEST(LineGeometryTest, CutAnOpenLineAtTwoPoints)
{
    CLine line = LineGeomMake({{0, 0}, {10, 0}, {10, 10}});
    line.SetSnap(1);
    // Out of order, one off the line, one at the start, one repeated.
    const std::vector<CDPoint> at = {{10, 6}, {5, 5}, {4, 0}, {0, 0}, {4, 0}};
    // The points are put in order along the line first. (5, 5) is off it, the start cuts nothing
    // and the repeat counts once, which leaves (4, 0) and (10, 6): two cuts, three pieces. Each
    // cut point ends one piece and begins the next.
    const std::unique_ptr<CMyObList> pieces = line.Cut(at);
    ASSERT_NE(pieces, nullptr);
    ASSERT_EQ(pieces->GetCount(), 3);
    LineGeomExpectPoints(pieces->GetAt(0), {{0, 0}, {4, 0}});
    LineGeomExpectPoints(pieces->GetAt(1), {{4, 0}, {10, 0}, {10, 6}});
    LineGeomExpectPoints(pieces->GetAt(2), {{10, 6}, {10, 10}});
    EXPECT_EQ(pieces->GetAt(1).GetLineType(), 4);
    EXPECT_EQ(pieces->GetAt(1).GetLayer(), 7);
    // Line type and layer pass to the pieces, but the snap value 1 set on the source does not.
    EXPECT_EQ(pieces->GetAt(1).GetSnap(), 0);
}

TEST(LineGeometryTest, CutAtAVertexSplitsThere)
{
    const CLine line = LineGeomMake({{0, 0}, {10, 0}, {10, 10}});
    const std::vector<CDPoint> at = {{10, 0}};
    const auto pieces = line.Cut(at);
    ASSERT_NE(pieces, nullptr);
    ASSERT_EQ(pieces->GetCount(), 2);
    // The vertex appears once in each piece, so no piece starts or ends with a zero-length
    // segment.
    LineGeomExpectPoints(pieces->GetAt(0), {{0, 0}, {10, 0}});
    LineGeomExpectPoints(pieces->GetAt(1), {{10, 0}, {10, 10}});
}

TEST(LineGeometryTest, CutAClosedLine)
{
    const CLine square = LineGeomMake({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    const std::vector<CDPoint> one = {{5, 0}};
    // A single cut does not divide a ring, it only opens it: one piece that starts and ends at (5,
    // 0), with that point stored twice and the closed flag off.
    const auto ring = square.Cut(one);
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->GetCount(), 1);
    LineGeomExpectPoints(ring->GetAt(0), {{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 0}});
    EXPECT_FALSE(dynamic_cast<const CLine&>(ring->GetAt(0)).IsClosed());

    const std::vector<CDPoint> two = {{5, 10}, {5, 0}};
    // The order follows the outline from vertex 0, so (5, 0) comes before (5, 10) although it is
    // given second. The last piece runs on through the closing segment and vertex 0 to the first
    // cut.
    const auto halves = square.Cut(two);
    ASSERT_NE(halves, nullptr);
    ASSERT_EQ(halves->GetCount(), 2);
    LineGeomExpectPoints(halves->GetAt(0), {{5, 0}, {10, 0}, {10, 10}, {5, 10}});
    LineGeomExpectPoints(halves->GetAt(1), {{5, 10}, {0, 10}, {0, 0}, {5, 0}});
}

TEST(LineGeometryTest, CutWithoutAPointOnTheLineGivesNothing)
{
    const CLine line = LineGeomMake({{0, 0}, {10, 0}});
    // The first point is 0.001 off, beyond the tolerance; the other two are the line's ends, where
    // there is nothing to divide. With no cut left the result is a null pointer, not a list with
    // the whole line.
    const std::vector<CDPoint> off = {{5, 0.001}, {0, 0}, {10, 0}};
    EXPECT_EQ(line.Cut(off), nullptr);
    // Within the tolerance counts as on the line.
    const std::vector<CDPoint> near = {{5, 0.00005}};
    const auto pieces = line.Cut(near);
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(pieces->GetCount(), 2);
}

TEST(LineGeometryTest, PolyRgnInsideOutsideAndOnTheEdge)
{
    const CLine square = LineGeomMake({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    EXPECT_EQ(square.PolyRgn({5, 5}), 1);
    EXPECT_EQ(square.PolyRgn({15, 5}), 0);
    // Points on an edge or a corner count as inside, while 0.001 beyond the edge is already
    // outside.
    EXPECT_EQ(square.PolyRgn({10, 5}), 1);
    EXPECT_EQ(square.PolyRgn({5, 10}), 1);
    EXPECT_EQ(square.PolyRgn({0, 0}), 1);
    EXPECT_EQ(square.PolyRgn({-0.001, 5}), 0);
    // An L: its notch is outside.
    const CLine ell = LineGeomMake({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
    EXPECT_EQ(ell.PolyRgn({7, 7}), 0);
    EXPECT_EQ(ell.PolyRgn({2, 7}), 1);
    EXPECT_EQ(ell.PolyRgn({7, 2}), 1);
    // Two vertices enclose nothing, so even a point on the segment is outside.
    EXPECT_EQ(LineGeomMake({{0, 0}, {10, 0}}).PolyRgn({5, 0}), 0);
}

TEST(LineGeometryTest, GetJuushinIsTheCentroidOfTheArea)
{
    EXPECT_EQ(LineGeomMake({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).GetJuushin(), CDPoint(5, 5));
    // A repeated closing point changes nothing.
    EXPECT_EQ(LineGeomMake({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}).GetJuushin(), CDPoint(5, 5));
    // The L: 40 at (5, 2) and 24 at (2, 7), so (248 / 64, 248 / 64), either way
    // round.
    const CDPoint ccw = LineGeomMake({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}).GetJuushin();
    EXPECT_NEAR(ccw.x, 3.875, 1e-12);
    EXPECT_NEAR(ccw.y, 3.875, 1e-12);
    // Taken clockwise, the area and the moments both change sign, so their quotient stays the
    // same.
    const CDPoint cw = LineGeomMake({{0, 10}, {4, 10}, {4, 4}, {10, 4}, {10, 0}, {0, 0}}).GetJuushin();
    EXPECT_NEAR(cw.x, 3.875, 1e-12);
    EXPECT_NEAR(cw.y, 3.875, 1e-12);
    // No area: the mean of the points.
    EXPECT_EQ(LineGeomMake({{0, 0}, {2, 0}, {7, 0}}).GetJuushin(), CDPoint(3, 0));
    EXPECT_EQ(CLine().GetJuushin(), CDPoint(0, 0));
}

TEST(LineGeometryTest, GetAreaIsNegativeClockwise)
{
    EXPECT_DOUBLE_EQ(LineGeomMake({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).GetArea(), 100.0);
    EXPECT_DOUBLE_EQ(LineGeomMake({{0, 0}, {0, 10}, {10, 10}, {10, 0}}).GetArea(), -100.0);
    // The L is 10 x 4 plus 4 x 6, which makes 64, negative because it runs clockwise. Whoever
    // needs a size has to take the absolute value.
    EXPECT_DOUBLE_EQ(LineGeomMake({{0, 10}, {4, 10}, {4, 4}, {10, 4}, {10, 0}, {0, 0}}).GetArea(), -64.0);
    EXPECT_DOUBLE_EQ(LineGeomMake({{0, 0}, {5, 5}, {10, 10}}).GetArea(), 0.0);
}

TEST(LineGeometryTest, ReversePointsKeepsEachPointsFlag)
{
    CLine line = LineGeomMake({{1, 2, 1}, {3, 4}, {5, 6}});
    // The flag belongs to the point, not to the index: (1, 2) takes its 1 along from index 0 to
    // index 2.
    line.ReversePoints();
    LineGeomExpectPoints(line, {{5, 6}, {3, 4}, {1, 2}});
    EXPECT_EQ(line.GetPt(2).GetFlag(), 1);
}

TEST(LineGeometryTest, SetSizeCutsOrPads)
{
    CLine line = LineGeomMake({{1, 2}, {3, 4}, {5, 6}});
    line.SetSize(2);
    LineGeomExpectPoints(line, {{1, 2}, {3, 4}});
    // Shrinking drops the tail for good, so growing again gives (0, 0) and not the old (5, 6).
    line.SetSize(3);
    LineGeomExpectPoints(line, {{1, 2}, {3, 4}, {0, 0}});
    EXPECT_THROW(line.SetSize(-1), CadError);
}

TEST(LineGeometryTest, CreateKadoCutsEveryCorner)
{
    const CLine square = LineGeomMake({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    // Each corner becomes two points, 2 away from it along its two edges, the one on the incoming
    // edge first. Vertex 0 gives (0, 2) on the closing edge and then (2, 0), and four vertices
    // become eight.
    const std::unique_ptr<CLine> cut = square.CreateKado(2.0, nullptr, 0.0, 0.0);
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(cut->IsClosed());
    LineGeomExpectPoints(*cut, {{0, 2}, {2, 0}, {8, 0}, {10, 2}, {10, 8}, {8, 10}, {2, 10}, {0, 8}});
    EXPECT_EQ(cut->GetLayer(), 7);
    // A haunch beyond half an edge stops there: the square becomes a diamond.
    const auto diamond = square.CreateKado(7.0, nullptr, 0.0, 0.0);
    ASSERT_NE(diamond, nullptr);
    LineGeomExpectPoints(*diamond, {{0, 5}, {5, 0}, {10, 5}, {5, 10}});
}

TEST(LineGeometryTest, CreateKadoLeavesStraightVerticesAndCornersOnTheClip)
{
    const CLine withMiddle = LineGeomMake({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    // (5, 0) lies on a straight run and stays a single vertex, so the result has 4 * 2 + 1 = 9
    // points.
    const auto cut = withMiddle.CreateKado(1.0, nullptr, 0.0, 0.0);
    ASSERT_NE(cut, nullptr);
    LineGeomExpectPoints(*cut, {{0, 1}, {1, 0}, {5, 0}, {9, 0}, {10, 1}, {10, 9}, {9, 10}, {1, 10}, {0, 9}});

    const CLine square = LineGeomMake({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    const CLine clip = LineGeomMake({{-5, 0}, {15, 0}});
    // Both lower corners lie on the clip line y = 0 and stay sharp; the two upper ones are cut,
    // which gives 2 + 4 = 6 points.
    const auto clipped = square.CreateKado(2.0, &clip, 0.0, 0.0);
    ASSERT_NE(clipped, nullptr);
    LineGeomExpectPoints(*clipped, {{0, 0}, {10, 0}, {10, 8}, {8, 10}, {2, 10}, {0, 8}});

    // A haunch of zero and an outline of two vertices both give a null pointer, not a copy of the
    // line.
    EXPECT_EQ(square.CreateKado(0.0, nullptr, 0.0, 0.0), nullptr);
    EXPECT_EQ(LineGeomMake({{0, 0}, {10, 0}}).CreateKado(1.0, nullptr, 0.0, 0.0), nullptr);
}

// One segment tested against the line (0, 0)-(10, 0), with the tolerance in drawing units.
struct LineGeomCrossCase {
    const char* what;
    CVect segment;
    double tolerance;
    int expected;
};

TEST(LineGeometryTest, IsStrokeCrossCountsPointsInsideTheSegmentOnly)
{
    const CLine line = LineGeomMake({{0, 0}, {10, 0}});
    const LineGeomCrossCase cases[] = {
        {"proper crossing", {5, -5, 5, 5}, 0.0, 1},
        {"segment starting on the line", {5, 0, 5, 5}, 0.0, 0},
        {"segment from the line's vertex", {0, 0, -5, 5}, 0.0, 0},
        {"ends short of the line", {5, 5, 5, 0.00005}, 0.0001, 0},
        {"overshoots by less than the tolerance", {5, 5, 5, -0.00005}, 0.0001, 0},
        {"the same overshoot without tolerance", {5, 5, 5, -0.00005}, 0.0, 1},
        {"along the line, overlapping", {5, 0, 15, 0}, 0.0, 1},
        {"along the line, touching its end", {10, 0, 20, 0}, 0.0, 0},
        {"parallel apart", {0, 1, 10, 1}, 0.0, 0},
        {"beyond the line's end", {12, -5, 12, 5}, 0.0, 0},
        {"zero-length segment", {5, 0, 5, 0}, 0.0, 0},
    };
    for (const LineGeomCrossCase& c : cases)
        EXPECT_EQ(line.IsStrokeCross(c.segment, c.tolerance), c.expected) << c.what;
    // The line's own end on the segment's inside: a T.
    EXPECT_EQ(LineGeomMake({{5, 0}, {5, 5}}).IsStrokeCross({0, 5, 10, 5}, 0.0), 1);
}

TEST(LineGeometryTest, IsStrokeCrossOfAClosedLineIncludesTheClosingSegment)
{
    const CLine square = LineGeomMake({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    // The tested segment leaves the square at (0, 5), which only the closing segment covers; the
    // open line with the same points answers 0.
    EXPECT_EQ(square.IsStrokeCross({5, 5, -5, 5}, 0.0), 1);
    EXPECT_EQ(LineGeomMake({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).IsStrokeCross({5, 5, -5, 5}, 0.0), 0);
    // A diagonal between two vertices touches the outline only at its ends.
    EXPECT_EQ(square.IsStrokeCross({0, 0, 10, 10}, 0.0), 0);
    // A diagonal through a third vertex does meet it inside.
    const CLine fan = LineGeomMake({{0, 0}, {5, 5}, {10, 0}});
    // The vertex (5, 5) is the middle of the diagonal and counts, while the diagonal's end on the
    // vertex (10, 0) would not.
    EXPECT_EQ(fan.IsStrokeCross({0, 10, 10, 0}, 0.0), 1);
}

TEST(LineGeometryTest, TheSplineMeasuresItsCurveWithoutASegment)
{
    // With two points the curve is the straight piece between them, so the expected values can be
    // read off: the foot of (5, 2) is (5, 0), 2 away.
    CSpline spline;
    spline.AddPt({0, 0});
    spline.AddPt({10, 0});
    CDPoint nearest;
    double distance = 0.0;
    CVect segment(1, 1, 1, 1);
    int index = 5;
    ASSERT_EQ(spline.GetOnlineNear({5, 2}, nearest, distance, &segment, &index), 1);
    EXPECT_NEAR(nearest.x, 5.0, 1e-9);
    EXPECT_NEAR(nearest.y, 0.0, 1e-9);
    EXPECT_NEAR(distance, 2.0, 1e-9);
    // A curve has no segment to name, so the index becomes -1 and the caller's segment is left as
    // it was, just as for a line of one point.
    EXPECT_EQ(index, -1);
    EXPECT_EQ(segment, CVect(1, 1, 1, 1));
    EXPECT_FALSE(spline.SectionPicup({5, 2}).has_value());
    EXPECT_EQ(spline.IsStrokeCross({5, -1, 5, 1}, 0.0), 1);
    const std::vector<CDPoint> at = {{5, 0}};
    // The point lies on the curve, but a spline is not cut and gives a null pointer, so a caller
    // has to expect that from strokes other than polylines.
    EXPECT_EQ(spline.Cut(at), nullptr);
}

} // namespace
} // namespace tarvek::cad

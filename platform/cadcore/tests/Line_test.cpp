/*
 * Checks CLine against results worked out by hand: geometry, measurements, refusal of bad input,
 * drawing and cloning. Most tests build their line with Make, and ExpectPoints compares the
 * vertices after a change or after a refused one. Drawing is checked in two ways: RecordingCanvas
 * keeps the calls as text for exact comparison, and RasterCanvas counts set pixels to show that a
 * second Xor pass undoes the first.
 */
#include "platform/cadcore/Line.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/tests/RasterCanvas.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace tarvek::cad {
namespace {

// The second constructor argument is the layer, which the clone test reads back as 5.
CLine Make(std::initializer_list<CDPoint> points, bool closed = false)
{
    CLine line(2, 5, 1, 3);
    for (const CDPoint& p : points)
        line.AddPt(p);
    line.SetClosed(closed);
    return line;
}

void ExpectPoints(const CLine& line, std::initializer_list<CDPoint> expected)
{
    // The size comes first because GetPt throws for a vertex the line lacks.
    ASSERT_EQ(line.GetSize(), static_cast<int>(expected.size()));
    int i = 0;
    for (const CDPoint& e : expected) {
        // The tolerance absorbs rounding, since the cosine of a computed quarter turn is not
        // exactly zero.
        EXPECT_NEAR(line.GetPt(i).x, e.x, 1e-12) << i;
        EXPECT_NEAR(line.GetPt(i).y, e.y, 1e-12) << i;
        ++i;
    }
}

TEST(CLine, MovedRotatedAndMirroredAgainstHandResults)
{
    CLine moved = Make({{0, 0}, {2, 0}, {2, 1}});
    moved.Move({10, -1});
    ExpectPoints(moved, {{10, -1}, {12, -1}, {12, 0}});

    // a quarter turn counter-clockwise about (1, 0)
    CLine turned = Make({{0, 0}, {2, 0}, {2, 1}});
    turned.Rotate({1, 0}, std::numbers::pi / 2);
    // For (2, 0): its offset from the centre is (1, 0), which turns into (0, 1) and gives (1, 1).
    ExpectPoints(turned, {{1, -1}, {1, 1}, {0, 1}});

    // mirrored in the y axis, then in the line y = x
    CLine mirrored = Make({{1, 2}, {3, -1}});
    mirrored.Mirror({0, 0}, {0, 5});
    ExpectPoints(mirrored, {{-1, 2}, {-3, -1}});
    mirrored.Mirror({0, 0}, {1, 1});
    ExpectPoints(mirrored, {{2, -1}, {-1, -3}});

    // Two equal points define no axis.
    EXPECT_THROW(mirrored.Mirror({1, 1}, {1, 1}), CadError);
}

TEST(CLine, BoxLengthAndPointsAlongIt)
{
    const CLine empty;
    EXPECT_FALSE(empty.GetBox().has_value()) << "an empty line is never indexed";
    CDPoint p;
    // With no vertices even distance 0 has no point.
    EXPECT_EQ(empty.GetOnlineAtDistance(0.0, p), -1);

    const CLine l = Make({{0, 0}, {3, 0}, {3, 4}});
    const auto box = l.GetBox();
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(*box, CVect(0, 0, 3, 4));
    EXPECT_DOUBLE_EQ(l.GetLength(), 7.0);
    struct Case {
        double distance;
        int result;
        CDPoint point;
    };
    // Both ends count as on the line. Distance 5 uses up the 3 of the first segment and goes 2 up
    // the second, to (3, 2). Before the start or past the end the result is -1.
    for (const Case& c : {Case{0.0, 1, {0, 0}}, Case{1.5, 1, {1.5, 0}}, Case{3.0, 1, {3, 0}}, Case{5.0, 1, {3, 2}},
                          Case{7.0, 1, {3, 4}}, Case{7.5, -1, {}}, Case{-0.1, -1, {}}}) {
        CDPoint at(-9, -9);
        EXPECT_EQ(l.GetOnlineAtDistance(c.distance, at), c.result) << c.distance;
        if (c.result == 1) {
            EXPECT_NEAR(at.x, c.point.x, 1e-12) << c.distance;
            EXPECT_NEAR(at.y, c.point.y, 1e-12) << c.distance;
        }
    }
    // Halfway by length: 3.5 of 7 is the whole first segment plus 0.5 of the second.
    EXPECT_EQ(l.GetMidPoint(), CDPoint(3, 0.5));

    // closed: the closing segment counts
    const CLine square = Make({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true);
    EXPECT_DOUBLE_EQ(square.GetLength(), 4.0);
    EXPECT_EQ(square.IsPolygon(), 1);
    // A polygon must be closed and have at least three vertices; each of these two lines lacks one
    // of the conditions.
    EXPECT_EQ(Make({{0, 0}, {1, 0}}, true).IsPolygon(), 0);
    EXPECT_EQ(Make({{0, 0}, {1, 0}, {1, 1}}).IsPolygon(), 0);

    // a beam's outline through the entity itself: 4 long, 1 wide
    const CStroke& beam = l;
    const auto outline = Make({{0, 0}, {4, 0}}).CreateHari(1.0);
    ASSERT_NE(outline, nullptr);
    // Must hold before the downcast below, so a mismatch ends the test.
    ASSERT_EQ(outline->GetStrokeType(), stroke_type::kLine);
    // The sign of the area depends on the winding of the outline, which is left open here.
    EXPECT_DOUBLE_EQ(std::abs(CoordArea(static_cast<const CLine&>(*outline).GetPointArray())), 4.0);
    EXPECT_EQ(beam.CreateHari(0.0), nullptr);
}

TEST(CLine, RefusesWhatIsNotAFiniteNumberOrAVertexItLacks)
{
    CLine l = Make({{0, 0}, {1, 1}});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(l.AddPt({nan, 0}), CadError);
    EXPECT_THROW(l.AddPt({0, inf}), CadError);
    EXPECT_EQ(l.GetSize(), 2) << "nothing was added";
    EXPECT_THROW(l.Move({inf, 0}), CadError);
    EXPECT_THROW(l.Rotate({0, 0}, nan), CadError);
    EXPECT_THROW(l.SetPt(0, {nan, nan}), CadError);
    ExpectPoints(l, {{0, 0}, {1, 1}});
    // a move that would overflow changes nothing
    CLine far = Make({{0, 0}, {1e308, 0}});
    // The first vertex would stay finite at 1e308 while the second would pass the largest double,
    // about 1.8e308. The whole result therefore has to be checked before any vertex is written.
    EXPECT_THROW(far.Move({1e308, 0}), CadError);
    ExpectPoints(far, {{0, 0}, {1e308, 0}});
    EXPECT_THROW(l.GetPt(2), CadError);
    EXPECT_THROW(l.GetPt(-1), CadError);
}

TEST(CLine, DrawsItsVerticesMovedByTheOffsetAndClosesAClosedOne)
{
    test_support::RecordingCanvas canvas;
    const CanvasPen pen{0x0000FF, 0.25, {}};
    // The offset is added while drawing, and the first vertex is repeated at the end to close the
    // outline.
    Make({{0, 0}, {1, 0}, {1, 1}}, true).Draw(canvas, DrawMode::Xor, {10, 20}, pen);
    EXPECT_EQ(canvas.calls,
              (std::vector<std::string>{"mode xor", "pen 255 0.250",
                                        "polyline (10.000,20.000) (11.000,20.000) (11.000,21.000) (10.000,20.000)"}));
    canvas.calls.clear();
    Make({{0, 0}}).Draw(canvas, DrawMode::Final, {}, pen);
    // Not even the mode or the pen is set.
    EXPECT_TRUE(canvas.calls.empty()) << "a single vertex draws nothing";
}

TEST(CLine, AnXorPreviewDrawnTwiceLeavesNothing)
{
    test_support::RasterCanvas sheet;
    const CLine frame = Make({{0, 0}, {20, 0}, {20, 10}, {0, 10}}, true);
    frame.Draw(sheet, DrawMode::Final, {}, {});
    const int drawn = sheet.SetPixels();
    ASSERT_GT(drawn, 0);
    // the rubber band crosses the frame and is taken away again
    const CLine band = Make({{-5, -5}, {25, 15}});
    band.Draw(sheet, DrawMode::Xor, {}, {});
    // Guards the last check: a band that changed no pixels would pass it trivially.
    EXPECT_NE(sheet.SetPixels(), drawn);
    band.Draw(sheet, DrawMode::Xor, {}, {});
    EXPECT_EQ(sheet.SetPixels(), drawn);
}

TEST(CLine, ACloneIsAnEqualLineOfItsOwn)
{
    CLine l = Make({{0, 0}, {1, 2}});
    l.SetAddID(4);
    const auto clone = l.Clone();
    ASSERT_EQ(clone->GetStrokeType(), stroke_type::kLine);
    const auto& c = static_cast<const CLine&>(*clone);
    // Moving the original after cloning shows that the clone has vertices of its own.
    l.Move({1, 1});
    ExpectPoints(c, {{0, 0}, {1, 2}});
    EXPECT_EQ(c.GetAddID(), 4);
    EXPECT_EQ(c.GetLayer(), 5);
}

} // namespace
} // namespace tarvek::cad

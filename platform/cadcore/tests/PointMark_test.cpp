/*
 * Checks a drawing object made of a single point: its box, its transforms, its refusal of bad
 * input and the calls it makes on a canvas. The mark size is held in tenths of a millimetre and
 * spans the whole mark, so half of it lies on each side of the point. Drawing is checked by
 * comparing the text log of a recording canvas with the expected calls, order included.
 */
#include "platform/cadcore/PointMark.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <vector>

namespace tarvek::cad {
namespace {

CPointMark PointMarkAt(double x, double y)
{
    CPointMark mark;
    mark.SetPoint(0, {x, y});
    return mark;
}

// The tolerance absorbs rounding in the transforms: the cosine of pi/2 as a double is not exactly
// 0, so a quarter turn need not land on whole numbers.
void PointMarkExpect(const CPointMark& mark, double x, double y, const char* what)
{
    EXPECT_NEAR(mark.GetPoint().x, x, 1e-12) << what;
    EXPECT_NEAR(mark.GetPoint().y, y, 1e-12) << what;
}

TEST(CPointMark, OnePointWhateverTheIndex)
{
    CPointMark mark;
    EXPECT_EQ(mark.GetStrokeType(), 9);
    EXPECT_EQ(mark.GetMarkType(), 0);
    EXPECT_EQ(mark.GetMarkSize10(), 20);
    mark.SetPoint(5, {1, 2});
    PointMarkExpect(mark, 1, 2, "set through index 5");
    EXPECT_EQ(mark.GetPoint(3), CDPoint(1, 2));
    mark.SetMarkType(3);
    mark.SetMarkSize10(15);
    const auto copy = mark.Clone();
    // This must be a fatal check, because the static_cast below does no run-time test and would be
    // undefined on an object of another type.
    ASSERT_EQ(copy->GetStrokeType(), 9);
    const auto& c = static_cast<const CPointMark&>(*copy);
    EXPECT_EQ(c.GetMarkType(), 3);
    EXPECT_EQ(c.GetMarkSize10(), 15);
    EXPECT_EQ(c.GetMidPoint(), CDPoint(1, 2));
}

TEST(CPointMark, BoxOfTheMarkSize)
{
    CPointMark mark = PointMarkAt(1, 2);
    EXPECT_EQ(mark.GetBox(), CVect(0, 1, 2, 3)) << "2 mm wide by default";
    // 5 tenths are 0.5 mm, so the box reaches 0.25 to each side of (1, 2).
    mark.SetMarkSize10(5);
    EXPECT_EQ(mark.GetBox(), CVect(0.75, 1.75, 1.25, 2.25));
    mark.SetMarkSize10(0);
    EXPECT_EQ(mark.GetBox(), CVect(1, 2, 1, 2)) << "a size of 0 still has its point";
    EXPECT_THROW(mark.SetMarkSize10(-1), CadError);
    // The refused -1 leaves the earlier size of 0 in place.
    EXPECT_EQ(mark.GetMarkSize10(), 0);
}

TEST(CPointMark, MovedRotatedAndMirroredAgainstHandResults)
{
    CPointMark moved = PointMarkAt(1, 2);
    moved.Move({-1, 0.5});
    PointMarkExpect(moved, 0, 2.5, "moved");
    CPointMark turned = PointMarkAt(1, 2);
    // Positive angles turn counterclockwise: (x, y) becomes (-y, x), so (1, 2) goes to (-2, 1).
    turned.Rotate({0, 0}, std::numbers::pi / 2);
    PointMarkExpect(turned, -2, 1, "a quarter turn");
    CPointMark mirrored = PointMarkAt(1, 2);
    mirrored.Mirror({0, 0}, {3, 3});
    PointMarkExpect(mirrored, 2, 1, "in y = x");
    // This mirrors the result of the previous step, (2, 1), not the first point: y becomes 2 * 4 -
    // 1 = 7.
    mirrored.Mirror({0, 4}, {1, 4});
    PointMarkExpect(mirrored, 2, 7, "in y = 4");
    // Two equal points define no mirror line.
    EXPECT_THROW(mirrored.Mirror({1, 1}, {1, 1}), CadError);
}

TEST(CPointMark, DrawsEachMarkType)
{
    struct Case {
        int type;
        std::vector<std::string> calls;
    };
    // Each expected call is centred on (2, 2), the point (1, 2) shifted by the offset (1, 0), and
    // the default size reaches 1 to each side. The outlined square repeats its first corner to
    // close itself, while the filled one lists four corners only. Type 7 expects the same cross as
    // type 0.
    const std::vector<Case> cases{
        {0, {"polyline (1.000,2.000) (3.000,2.000)", "polyline (2.000,1.000) (2.000,3.000)"}},
        {1, {"polyline (1.000,1.000) (3.000,3.000)", "polyline (1.000,3.000) (3.000,1.000)"}},
        {2, {"arc (2.000,2.000) r1.000 0.000..6.283"}},
        {3, {"polyline (1.000,1.000) (3.000,1.000) (3.000,3.000) (1.000,3.000) (1.000,1.000)"}},
        {4, {"fill 255 (1.000,1.000) (3.000,1.000) (3.000,3.000) (1.000,3.000)"}},
        {7, {"polyline (1.000,2.000) (3.000,2.000)", "polyline (2.000,1.000) (2.000,3.000)"}},
    };
    for (const Case& c : cases) {
        CPointMark mark = PointMarkAt(1, 2);
        mark.SetMarkType(c.type);
        test_support::RecordingCanvas canvas;
        mark.Draw(canvas, DrawMode::Final, {1, 0}, CanvasPen{255, 0.0, {}});
        // The mode and the pen are logged once, ahead of the shapes, even where a mark needs two
        // polylines.
        std::vector<std::string> expected{"mode final", "pen 255 0.000"};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(canvas.calls, expected) << "type " << c.type;
    }
}

TEST(CPointMark, NonFiniteRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CPointMark mark = PointMarkAt(1, 2);
    EXPECT_THROW(mark.SetPoint(0, {nan, 0}), CadError);
    EXPECT_THROW(mark.Move({0, std::numeric_limits<double>::infinity()}), CadError);
    EXPECT_THROW(mark.Rotate({0, 0}, nan), CadError);
    EXPECT_THROW(mark.Mirror({nan, 0}, {1, 1}), CadError);
    // All four refused calls must leave the point as it was, so input has to be checked before
    // anything is written.
    PointMarkExpect(mark, 1, 2, "unchanged");
}

} // namespace
} // namespace tarvek::cad

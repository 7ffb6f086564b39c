#include "platform/cadcore/Hatch.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Text.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

namespace tarvek::cad {
namespace {

CLine HatchSquare()
{
    CLine square;
    for (const CDPoint& p : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 10), CDPoint(0, 10)})
        square.AddPt(p);
    square.SetClosed(true);
    return square;
}

void HatchExpectLines(const std::vector<CVect>& lines, std::initializer_list<CVect> expected, const char* what)
{
    ASSERT_EQ(lines.size(), expected.size()) << what;
    std::size_t i = 0;
    for (const CVect& e : expected) {
        EXPECT_NEAR(lines[i].start.x, e.start.x, 1e-3) << what << " line " << i;
        EXPECT_NEAR(lines[i].start.y, e.start.y, 1e-3) << what << " line " << i;
        EXPECT_NEAR(lines[i].end.x, e.end.x, 1e-3) << what << " line " << i;
        EXPECT_NEAR(lines[i].end.y, e.end.y, 1e-3) << what << " line " << i;
        ++i;
    }
}

// 45 degrees, spacing 2 over the square (0, 0)-(10, 10): the lines
// y - x = 2 sqrt(2) k for k = -3..3 (|2 sqrt(2) k| < 10), each from its
// lower-left end to its upper-right one.
const std::initializer_list<CVect> kHatch45 = {
    {8.485, 0, 10, 1.515}, {5.657, 0, 10, 4.343}, {2.828, 0, 10, 7.172}, {0, 0, 10, 10},
    {0, 2.828, 7.172, 10}, {0, 5.657, 4.343, 10}, {0, 8.485, 1.515, 10},
};

TEST(CHatch, SquareAt45DegreesSpacing2)
{
    const CLine square = HatchSquare();
    CHatch hatch;
    EXPECT_EQ(hatch.Create(&square, "_NORMAL_CROSS", 45.0, 2.0, 0.0), 7);
    HatchExpectLines(hatch.GetHatchLines(), kHatch45, "45 degrees");
    EXPECT_EQ(hatch.GetStrokeType(), 8);
    EXPECT_EQ(hatch.GetPatternName(), "_NORMAL_CROSS");

    // offset 1: y - x = sqrt(2) (1 + 2k), k = -4..3
    EXPECT_EQ(hatch.Create(&square, "_NORMAL_CROSS", 45.0, 2.0, 1.0), 8);
    EXPECT_NEAR(hatch.GetHatchLines().front().start.x, 9.899, 1e-3);
    EXPECT_NEAR(hatch.GetHatchLines().front().end.y, 0.101, 1e-3);
}

TEST(CHatch, EdgesAndCornersOnALine)
{
    const CLine square = HatchSquare();
    CHatch hatch;
    // level lines y = 0, 2, .. 10: the one along the lower edge is kept, the
    // one along the upper edge dropped
    EXPECT_EQ(hatch.Create(&square, "_NORMAL_CROSS", 0.0, 2.0, 0.0), 5);
    HatchExpectLines(hatch.GetHatchLines(), {{0, 0, 10, 0}, {0, 2, 10, 2}, {0, 4, 10, 4}, {0, 6, 10, 6}, {0, 8, 10, 8}},
                     "level");

    // a diamond touched at its lowest and highest corner by y = -5 and y = 5
    CHatch diamond;
    for (const CDPoint& p : {CDPoint(0, -5), CDPoint(5, 0), CDPoint(0, 5), CDPoint(-5, 0)})
        diamond.AddPt(p);
    EXPECT_EQ(diamond.Create(nullptr, "_NORMAL_CROSS", 0.0, 5.0, 0.0), 1);
    HatchExpectLines(diamond.GetHatchLines(), {{-5, 0, 5, 0}}, "corners touched");

    // a U: the line y = 3 crosses the outline four times
    CHatch u;
    for (const CDPoint& p : {CDPoint(0, 0), CDPoint(6, 0), CDPoint(6, 4), CDPoint(4, 4), CDPoint(4, 2), CDPoint(2, 2),
                             CDPoint(2, 4), CDPoint(0, 4)})
        u.AddPt(p);
    EXPECT_EQ(u.Create(nullptr, "_NORMAL_CROSS", 0.0, 3.0, 0.0), 3);
    HatchExpectLines(u.GetHatchLines(), {{0, 0, 6, 0}, {0, 3, 2, 3}, {4, 3, 6, 3}}, "U");

    // a clockwise outline hatches the same
    CHatch cw;
    for (const CDPoint& p : {CDPoint(0, 10), CDPoint(10, 10), CDPoint(10, 0), CDPoint(0, 0)})
        cw.AddPt(p);
    EXPECT_EQ(cw.Create(nullptr, "_NORMAL_CROSS", 45.0, 2.0, 0.0), 7);
    HatchExpectLines(cw.GetHatchLines(), kHatch45, "clockwise");
}

TEST(CHatch, CrossPatterns)
{
    const CLine square = HatchSquare();
    CHatch hatch;
    // the angle and + 90: the 45-degree lines, then at 135 degrees (normal
    // (-1, -1) / sqrt 2) x + y = 2 sqrt(2) k for k = 7 down to 1, the first
    // cutting the corner (10, 10) from its lower-right end up-left; k = 0
    // touches the corner (0, 0) from outside and gives nothing
    EXPECT_EQ(hatch.Create(&square, "_DIAMOND_CROSS", 45.0, 2.0, 0.0), 14);
    HatchExpectLines({hatch.GetHatchLines().begin() + 7, hatch.GetHatchLines().begin() + 9},
                     {{10, 9.799, 9.799, 10}, {10, 6.971, 6.971, 10}}, "second family");
    EXPECT_NEAR(hatch.GetHatchLines()[13].start.x, 2.828, 1e-3);
    EXPECT_NEAR(hatch.GetHatchLines()[13].end.y, 2.828, 1e-3);
    // the angle and minus it
    EXPECT_EQ(hatch.Create(&square, "_DOUBLE_CROSS", 45.0, 2.0, 0.0), 14);
    // 0 and 90 whatever the angle: y = 0..8 and x = 10, 8, .. 2 (a line on the
    // left edge has the square below its normal and is dropped)
    EXPECT_EQ(hatch.Create(&square, "_RECT_CROSS", 30.0, 2.0, 0.0), 10);
    EXPECT_NEAR(hatch.GetHatchLines()[5].start.x, 10, 1e-12);
    EXPECT_NEAR(hatch.GetHatchLines()[9].start.x, 2, 1e-12);
    // a named pattern hatches as the single family
    EXPECT_EQ(hatch.Create(&square, "ANSI31", 45.0, 2.0, 0.0), 7);
}

TEST(CHatch, OutlineOfAnotherEntityAndBadValues)
{
    // a text's outline: "AB" 5 x 3 at (0, 0), level lines 1 apart: y = 0, 1, 2
    const CText text("AB", {0, 0}, 2, 3, 1, 0, 8);
    CHatch hatch;
    EXPECT_EQ(hatch.Create(&text, "_NORMAL_CROSS", 0.0, 1.0, 0.0), 3);
    EXPECT_EQ(hatch.GetOutline().GetSize(), 4);
    const auto edge = hatch.GetEdgeLine();
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->GetStrokeType(), stroke_type::kLine);

    CLine two;
    two.AddPt({0, 0});
    two.AddPt({1, 1});
    CHatch flat;
    EXPECT_EQ(flat.Create(&two, "_NORMAL_CROSS", 0.0, 1.0, 0.0), 0);
    EXPECT_FALSE(CHatch().GetBox().has_value());

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(hatch.Create(&text, "_NORMAL_CROSS", nan, 1.0, 0.0), CadError);
    EXPECT_THROW(hatch.Create(&text, "_NORMAL_CROSS", 0.0, 0.0, 0.0), CadError);
    EXPECT_THROW(hatch.Create(&text, "_NORMAL_CROSS", 0.0, -1.0, 0.0), CadError);
    EXPECT_THROW(hatch.Create(&text, "_NORMAL_CROSS", 0.0, 1e-9, 0.0), CadError) << "three billion lines";
    EXPECT_EQ(hatch.GetHatchLines().size(), 3u) << "a refused Create keeps the hatch";
    EXPECT_THROW(hatch.AddPt({nan, 0}), CadError);
    EXPECT_THROW(hatch.Move({0, nan}), CadError);
}

TEST(CHatch, MovedRotatedAndMirroredKeepTheirLines)
{
    const CLine square = HatchSquare();
    CHatch moved;
    moved.Create(&square, "_NORMAL_CROSS", 45.0, 2.0, 0.0);
    moved.Move({100, -50});
    ASSERT_EQ(moved.GetHatchLines().size(), 7u);
    EXPECT_NEAR(moved.GetHatchLines()[0].start.x, 108.485, 1e-3);
    EXPECT_NEAR(moved.GetHatchLines()[0].start.y, -50, 1e-3);
    EXPECT_EQ(moved.GetBasePoint(), CDPoint(100, -50));

    // a quarter turn about (0, 0): the square is (-10, 0)-(0, 10), the lines
    // run at 135 degrees: y + x = 2 sqrt(2) k
    CHatch turned;
    turned.Create(&square, "_NORMAL_CROSS", 45.0, 2.0, 0.0);
    turned.Rotate({0, 0}, std::numbers::pi / 2);
    EXPECT_NEAR(turned.GetHatchAngle(), 135.0, 1e-9);
    HatchExpectLines(turned.GetHatchLines(),
                     {{0, 8.485, -1.515, 10},
                      {0, 5.657, -4.343, 10},
                      {0, 2.828, -7.172, 10},
                      {0, 0, -10, 10},
                      {-2.828, 0, -10, 7.172},
                      {-5.657, 0, -10, 4.343},
                      {-8.485, 0, -10, 1.515}},
                     "turned");

    // mirrored in the y axis, with an offset so that its sign matters: the
    // lines of y - x = sqrt(2) (0.5 + 2k) go to y + x = sqrt(2) (0.5 + 2k)
    CHatch mirrored;
    mirrored.Create(&square, "_NORMAL_CROSS", 45.0, 2.0, 0.5);
    mirrored.Mirror({0, -1}, {0, 1});
    ASSERT_EQ(mirrored.GetHatchLines().size(), 7u);
    EXPECT_NEAR(mirrored.GetHatchAngle(), 135.0, 1e-9);
    // the first line, k = -3: y - x = -7.778 from (7.778, 0) to (10, 2.222),
    // mirrored: from (-7.778, 0) to (-10, 2.222)
    bool found = false;
    for (const CVect& l : mirrored.GetHatchLines())
        found = found || (std::abs(l.start.x + 7.778) < 1e-3 && std::abs(l.start.y) < 1e-3 &&
                          std::abs(l.end.x + 10) < 1e-3 && std::abs(l.end.y - 2.222) < 1e-3);
    EXPECT_TRUE(found);
    EXPECT_THROW(mirrored.Mirror({1, 1}, {1, 1}), CadError);
}

TEST(CHatch, DrawsItsLinesAndItsEdgeWhenShown)
{
    CHatch hatch;
    for (const CDPoint& p : {CDPoint(0, 0), CDPoint(4, 0), CDPoint(4, 4), CDPoint(0, 4)})
        hatch.AddPt(p);
    hatch.Create(nullptr, "_NORMAL_CROSS", 0.0, 3.0, 1.0);
    test_support::RecordingCanvas canvas;
    hatch.Draw(canvas, DrawMode::Final, {1, 0}, {});
    ASSERT_EQ(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[2], "polyline (1.000,1.000) (5.000,1.000)");
    hatch.SetShowEdge(1);
    canvas.calls.clear();
    hatch.Draw(canvas, DrawMode::Xor, {}, {});
    ASSERT_EQ(canvas.calls.size(), 6u);
    EXPECT_EQ(canvas.calls[2], "polyline (0.000,0.000) (4.000,0.000) (4.000,4.000) (0.000,4.000) (0.000,0.000)");
    const auto copy = hatch.Clone();
    EXPECT_EQ(static_cast<const CHatch&>(*copy).GetHatchLines().size(), 1u);
}

CLine HatchRing(double lo, double hi)
{
    CLine ring;
    for (const CDPoint& p : {CDPoint(lo, lo), CDPoint(hi, lo), CDPoint(hi, hi), CDPoint(lo, hi)})
        ring.AddPt(p);
    ring.SetClosed(true);
    return ring;
}

// The square (0, 0)-(10, 10) at 0 degrees, spacing 2, offset 1: the lines
// y = 1, 3, 5, 7, 9. A hole (2.5, 2.5)-(7.5, 7.5) cuts y = 3, 5 and 7 into
// x 0-2.5 and 7.5-10; an island (4, 4)-(6, 6) inside the hole puts x 4-6 of
// y = 5 back.
TEST(CHatch, AHoleIsLeftBareAndAnIslandInsideItIsHatchedAgain)
{
    const CLine square = HatchSquare();
    struct Case {
        const char* what;
        std::vector<CLine> holes;
        std::initializer_list<CVect> lines;
    };
    const Case cases[] = {
        {"no hole", {}, {{0, 1, 10, 1}, {0, 3, 10, 3}, {0, 5, 10, 5}, {0, 7, 10, 7}, {0, 9, 10, 9}}},
        {"a hole",
         {HatchRing(2.5, 7.5)},
         {{0, 1, 10, 1},
          {0, 3, 2.5, 3},
          {7.5, 3, 10, 3},
          {0, 5, 2.5, 5},
          {7.5, 5, 10, 5},
          {0, 7, 2.5, 7},
          {7.5, 7, 10, 7},
          {0, 9, 10, 9}}},
        {"an island in the hole",
         {HatchRing(2.5, 7.5), HatchRing(4, 6)},
         {{0, 1, 10, 1},
          {0, 3, 2.5, 3},
          {7.5, 3, 10, 3},
          {0, 5, 2.5, 5},
          {4, 5, 6, 5},
          {7.5, 5, 10, 5},
          {0, 7, 2.5, 7},
          {7.5, 7, 10, 7},
          {0, 9, 10, 9}}},
    };
    for (const Case& c : cases) {
        // Holes set before the lines are made, and after: the same lines.
        CHatch before;
        before.SetHoles(c.holes);
        before.Create(&square, "_NORMAL_CROSS", 0.0, 2.0, 1.0);
        HatchExpectLines(before.GetHatchLines(), c.lines, c.what);
        CHatch after;
        after.Create(&square, "_NORMAL_CROSS", 0.0, 2.0, 1.0);
        after.SetHoles(c.holes);
        HatchExpectLines(after.GetHatchLines(), c.lines, c.what);
        EXPECT_EQ(after.GetHoles().size(), c.holes.size()) << c.what;
    }
}

TEST(CHatch, HolesMoveTurnAndPickWithTheHatch)
{
    const CLine square = HatchSquare();
    CHatch hatch;
    hatch.Create(&square, "_NORMAL_CROSS", 0.0, 2.0, 1.0);
    hatch.SetHoles({HatchRing(2.5, 7.5)});

    // The middle of the hole is 2.5 from its edge; a point on the hatched
    // rim is in the area.
    CDPoint nearest;
    EXPECT_NEAR(hatch.GetNearestPoint({5, 5}, nearest), 2.5, 1e-9);
    EXPECT_NEAR(hatch.GetNearestPoint({1, 5}, nearest), 0.0, 1e-9);
    // A pick line across the hole alone meets the hatch.
    EXPECT_NE(hatch.IsStrokeCross(CVect(CDPoint(4, 5), CDPoint(9, 5)), 0.0), 0);
    EXPECT_EQ(hatch.IsStrokeCross(CVect(CDPoint(4, 5), CDPoint(6, 5)), 0.0), 0);

    // Moved by (100, 0): the hole is (102.5, 2.5)-(107.5, 7.5), y = 5 is cut
    // at x 102.5 and 107.5.
    CHatch moved = hatch;
    moved.Move({100, 0});
    EXPECT_EQ(moved.GetHoles().front().GetPt(0), CDPoint(102.5, 2.5));
    ASSERT_EQ(moved.GetHatchLines().size(), 8u);
    EXPECT_NEAR(moved.GetHatchLines()[3].end.x, 102.5, 1e-9);
    // A quarter turn about (0, 0): the hole's first corner (2.5, 2.5) goes to
    // (-2.5, 2.5), the lines run up at x = -1, -3, ...; x = -5 is cut at
    // y 2.5 and 7.5.
    CHatch turned = hatch;
    turned.Rotate({0, 0}, std::numbers::pi / 2);
    EXPECT_NEAR(turned.GetHoles().front().GetPt(0).x, -2.5, 1e-9);
    EXPECT_NEAR(turned.GetHoles().front().GetPt(0).y, 2.5, 1e-9);
    ASSERT_EQ(turned.GetHatchLines().size(), 8u);
    // Mirrored in the y axis: the hole's corner (2.5, 2.5) to (-2.5, 2.5).
    CHatch mirrored = hatch;
    mirrored.Mirror({0, -1}, {0, 1});
    EXPECT_NEAR(mirrored.GetHoles().front().GetPt(0).x, -2.5, 1e-9);
    ASSERT_EQ(mirrored.GetHatchLines().size(), 8u);

    // A hole of two vertices is refused and changes nothing.
    CLine two;
    two.AddPt({1, 1});
    two.AddPt({2, 2});
    EXPECT_THROW(hatch.SetHoles({two}), CadError);
    EXPECT_EQ(hatch.GetHoles().size(), 1u);
    EXPECT_EQ(hatch.GetHatchLines().size(), 8u);
}

// A solid fill draws its area: the outline, then each hole reached from the
// outline's first vertex and left back to it, one even-odd area in the pen's
// colour; its preview (XOR) draws its lines. A pattern of lines draws lines.
TEST(CHatch, ASolidFillDrawsItsAreaWithItsHolesBare)
{
    CHatch solid;
    for (const CDPoint& p : {CDPoint(0, 0), CDPoint(4, 0), CDPoint(4, 4), CDPoint(0, 4)})
        solid.AddPt(p);
    CLine hole;
    for (const CDPoint& p : {CDPoint(1, 1.5), CDPoint(2, 1.5), CDPoint(2, 2.5)})
        hole.AddPt(p);
    solid.SetHoles({hole});
    solid.Create(nullptr, "solid", 0.0, 3.0, 1.0);
    EXPECT_TRUE(solid.IsSolidFill());
    test_support::RecordingCanvas canvas;
    CanvasPen pen;
    pen.colour = 0x00FF00;
    solid.Draw(canvas, DrawMode::Final, {1, 0}, pen);
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[1], "fill 65280 (1.000,0.000) (5.000,0.000) (5.000,4.000) (1.000,4.000) (1.000,0.000) "
                               "(2.000,1.500) (3.000,1.500) (3.000,2.500) (2.000,1.500) (1.000,0.000)");
    canvas.calls.clear();
    solid.Draw(canvas, DrawMode::Xor, {}, pen);
    ASSERT_EQ(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[2], "polyline (0.000,1.000) (4.000,1.000)");

    CHatch lines = solid;
    lines.Create(nullptr, "_NORMAL_CROSS", 0.0, 3.0, 1.0);
    EXPECT_FALSE(lines.IsSolidFill());
    canvas.calls.clear();
    lines.Draw(canvas, DrawMode::Final, {}, pen);
    for (const std::string& call : canvas.calls)
        EXPECT_EQ(call.rfind("fill", 0), std::string::npos) << call;
}

// An offset 1e17 times the spacing: k + 1 == k out there, and a walk by
// k += 1 never ended. (10 - 1e17) rounds to -1e17 + 16, so at most 17 lines.
TEST(CHatch, AHugeOffsetAgainstTheSpacingEnds)
{
    CHatch hatch;
    const CLine square = HatchSquare();
    const int n = hatch.Create(&square, "_NORMAL_CROSS", 0, 1, 1e17);
    EXPECT_LE(n, 17);
}

} // namespace
} // namespace tarvek::cad

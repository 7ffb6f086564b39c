#include "main/layout/engine/AnchorRowDrawing.h"

#include "main/cadlink/engine/DrawAshiba.h"
#include "main/layout/engine/tests/LayoutDrawingSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tarvek::layout {
namespace {

using section::typPoint2D;
using test_drawing::linesOf;
using test_drawing::RecordingExport;

struct LineExtent {
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
};

LineExtent extentOf(const std::vector<section::DrawLine>& lines)
{
    LineExtent e;
    for (const auto& l : lines)
        for (const typPoint2D& p : {l.from, l.to}) {
            e.minX = std::min(e.minX, p.X);
            e.maxX = std::max(e.maxX, p.X);
            e.minY = std::min(e.minY, p.Y);
            e.maxY = std::max(e.maxY, p.Y);
        }
    return e;
}

struct DrawTarget {
    section::DisplayList list;
    section::SectionViewTransform transform;
    cadlink::SectionCanvas canvas{list, transform};
};

TEST(ReactionBodyWorkName, NamesOfTheFiveDrawnKinds)
{
    const std::array<std::string, 7> names{
        "", "現場打コンクリートのり枠工", "吹付のり枠工", "平板ブロック工", "十字ブロック工", "連続板工", ""};
    for (std::int16_t code = 0; code <= 6; ++code)
        EXPECT_EQ(ReactionBodyWorkName(code), names[static_cast<std::size_t>(code)]) << code;
}

TEST(QuadOutline, SidesInTheirOrderAndAClosedExportLine)
{
    DrawTarget c;
    RecordingExport cad;
    const std::array<typPoint2D, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    DrawQuadOutline(c.canvas, &cad, c.transform.Scale, corners, kAnchorColour, 1.0, kOutlineBroken, 2);
    const auto lines = linesOf(c.list);
    ASSERT_EQ(lines.size(), 4u);
    const std::array<std::pair<int, int>, 4> sides{{{0, 3}, {1, 0}, {2, 1}, {3, 2}}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(lines[k].from, corners[static_cast<std::size_t>(sides[k].first)]) << k;
        EXPECT_EQ(lines[k].to, corners[static_cast<std::size_t>(sides[k].second)]) << k;
        EXPECT_EQ(lines[k].pen, (section::DrawPen{kAnchorColour, 1.0, section::PenStyle::Dot}));
    }
    const std::vector<std::string> expected{"type 4",
                                            "create",
                                            "point 0.000 0.000",
                                            "point 1.000 0.000",
                                            "point 1.000 1.000",
                                            "point 0.000 1.000",
                                            "point 0.000 0.000",
                                            "entry"};
    EXPECT_EQ(cad.calls, expected);
}

TEST(QuadOutline, AnOtherStyleKeepsThePenStyleAndSendsNoLineType)
{
    DrawTarget c;
    RecordingExport cad;
    c.canvas.pen.style = section::PenStyle::DashDot;
    const std::array<typPoint2D, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    DrawQuadOutline(c.canvas, &cad, c.transform.Scale, corners, kAnchorColour, 1.0, 2, 2);
    const auto lines = linesOf(c.list);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].pen.style, section::PenStyle::DashDot);
    ASSERT_FALSE(cad.calls.empty());
    EXPECT_EQ(cad.calls.front(), "create");
    EXPECT_EQ(cad.calls.size(), 7u);
}

TEST(QuadOutline, NothingToTheDrawingControlWhenTheLayerIsOff)
{
    DrawTarget c;
    RecordingExport cad;
    cad.exported = {3};
    const std::array<typPoint2D, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    DrawQuadOutline(c.canvas, &cad, c.transform.Scale, corners, kAnchorColour, 1.0, kOutlineSolid, 2);
    EXPECT_TRUE(cad.calls.empty());
    EXPECT_EQ(linesOf(c.list).size(), 4u);
}

TEST(BodySectionBars, ContinuousPlateIsOneBrokenBar)
{
    DrawTarget c;
    BodyDrawing drawing{c.canvas, nullptr, nullptr, 5, true};
    DrawBodySectionBars(drawing, {0, 0}, 90.0, 0.2, 1.0, 0.05, DrawnRangeBody{});
    const auto lines = linesOf(c.list);
    ASSERT_EQ(lines.size(), 4u);
    for (const auto& l : lines)
        EXPECT_EQ(l.pen, (section::DrawPen{kReactionBodyColour, 1.0, section::PenStyle::Dot}));
}

// Cross block, face vertical (90°), slope falling to the right: the bars
// run toward +x from the face point. Body bar 0.15 m thick, 1.2 m long
// (Length1), core bar as thick, 0.3 m wide (BodyWidth 300 mm); no back-fill.
TEST(BodySectionBars, CrossBlockIsBodyBarAndSolidCoreBar)
{
    DrawTarget c;
    RecordingExport cad;
    BodyDrawing drawing{c.canvas, &cad, &cad, 4, true};
    DrawnRangeBody body0;
    body0.Length1 = 1.2;
    body0.BodyWidth = 300.0f;
    DrawBodySectionBars(drawing, {0, 0}, 90.0, 0.15, 0.0, 0.0, body0);
    const auto lines = linesOf(c.list);
    ASSERT_EQ(lines.size(), 8u);
    for (const auto& l : lines)
        EXPECT_EQ(l.pen.style, section::PenStyle::Solid);
    const LineExtent body = extentOf({lines.begin(), lines.begin() + 4});
    EXPECT_NEAR(body.minX, 0.0, 1e-9);
    EXPECT_NEAR(body.maxX, 0.15, 1e-9);
    EXPECT_NEAR(body.minY, -0.6, 1e-9);
    EXPECT_NEAR(body.maxY, 0.6, 1e-9);
    const LineExtent core = extentOf({lines.begin() + 4, lines.end()});
    EXPECT_NEAR(core.minY, -0.15, 1e-9);
    EXPECT_NEAR(core.maxY, 0.15, 1e-9);
    EXPECT_EQ(cad.calls.front(), "layer 2");
    EXPECT_EQ(std::count(cad.calls.begin(), cad.calls.end(), "entry"), 2);
}

// Vertical face through the origin, slope falling to the right (open side
// +x), anchor going in toward (-3, -1). Back-fill 0.1, body 0.4 thick: the
// middle line is x = 0.3, which the anchor line meets at (0.3, 0.1); the
// body stands on the back-fill at (0.1, 0.1) and reaches to x = 0.5, its
// 0.3 m width centred on y = 0.1.
TEST(BodyAtHead, StandsOnTheBackfillWhereTheAnchorPassesTheMiddle)
{
    DrawTarget c;
    BodyDrawing drawing{c.canvas, nullptr, nullptr, 1, true};
    DrawBodyAtHead(drawing, {0, 0}, {-3, -1}, 90.0, 0.1, 0.4, 0.3, DrawnRangeBody{});
    const auto lines = linesOf(c.list);
    ASSERT_EQ(lines.size(), 4u);
    const LineExtent e = extentOf(lines);
    EXPECT_NEAR(e.minX, 0.1, 1e-9);
    EXPECT_NEAR(e.maxX, 0.5, 1e-9);
    EXPECT_NEAR(e.minY, -0.05, 1e-9);
    EXPECT_NEAR(e.maxY, 0.25, 1e-9);
}

TEST(BodyAtHead, OtherSlopeDirectionMirrorsTheBody)
{
    DrawTarget c;
    BodyDrawing drawing{c.canvas, nullptr, nullptr, 1, false};
    DrawBodyAtHead(drawing, {0, 0}, {3, -1}, 90.0, 0.1, 0.4, 0.3, DrawnRangeBody{});
    const LineExtent e = extentOf(linesOf(c.list));
    EXPECT_NEAR(e.minX, -0.5, 1e-9);
    EXPECT_NEAR(e.maxX, -0.1, 1e-9);
}

TEST(BodyAtHead, AnchorLineNotReachingTheMiddleDrawsNothing)
{
    DrawTarget c;
    BodyDrawing drawing{c.canvas, nullptr, nullptr, 1, true};
    DrawBodyAtHead(drawing, {0, 0}, {0.1, 0.0333}, 90.0, 0.1, 0.4, 0.3, DrawnRangeBody{});
    EXPECT_TRUE(c.list.empty());
}

} // namespace
} // namespace tarvek::layout

/*
 * Checks the section drawing helpers, which take world coordinates plus a scale and append items
 * to a DisplayList through a SectionCanvas. The canvas carries the state the helpers share:
 * transform, pen, brush, text colour and the current pen position. A coordinate is taken to frame
 * units at the caller's scale and back at the view's scale, so the two scales decide where an item
 * lands. The tests read the recorded items back by index, in drawing order.
 */
#include "main/cadlink/engine/DrawAshiba.h"

#include "main/geometry/DisplayList.h"
#include "main/geometry/SectionFrame.h"

#include <gtest/gtest.h>

#include <variant>

namespace tarvek::cadlink {
namespace {

using section::DisplayList;
using section::SectionViewTransform;

// Range 10..110 × 0..50: scale 50.
SectionViewTransform Transform()
{
    SectionViewTransform t;
    t.XMin = 10.0;
    t.XMax = 110.0;
    t.YMin = 0.0;
    t.YMax = 50.0;
    t.Scale = 50.0;
    return t;
}

TEST(DrawAshiba, ConversionsUseTheTransform)
{
    // For example, x 110 gives (110 - 10) × 50 = 5000, and frame y 250 gives 250 / 50 + 0 = 5.
    // XMin is 10 and not 0, so a conversion that forgets the origin shows up in x.
    const SectionViewTransform t = Transform();
    EXPECT_EQ(ToDrawX(t, 110.0), 5000.0);
    EXPECT_EQ(ToDrawY(t, 50.0), 2500.0);
    EXPECT_EQ(ToWorldX(t, 0.0), 10.0);
    EXPECT_EQ(ToWorldY(t, 250.0), 5.0);
}

TEST(DrawAshiba, LineAtTheViewScaleKeepsItsPointsAndPen)
{
    DisplayList list;
    SectionCanvas view(list, Transform());
    view.pen = {255, 12.0, section::PenStyle::Solid};
    // The scale passed equals the view's, so the points must come back exactly, without rounding
    // from the trip through frame units; hence EXPECT_EQ and not a tolerance.
    DrawLine(view, 20.5, 3.25, 30.0, 4.0, 50.0);
    ASSERT_EQ(list.size(), 1u);
    const auto& line = std::get<section::DrawLine>(list.items()[0]);
    EXPECT_EQ(line.from, (section::typPoint2D{20.5, 3.25}));
    EXPECT_EQ(line.to, (section::typPoint2D{30.0, 4.0}));
    EXPECT_EQ(line.pen.colour, 255u);
    EXPECT_EQ(line.pen.width, 12.0);
}

TEST(DrawAshiba, LineAtAnotherScaleLandsWhereTheFramePositionLies)
{
    // Scale 25 puts x 30 at frame 500, which is x 20 at the view's scale 50.
    DisplayList list;
    SectionCanvas view(list, Transform());
    // In y, 20 × 25 = 500 in the frame, and 500 / 50 = 10. Start and end coincide, yet the line is
    // still recorded.
    DrawLine(view, 30.0, 20.0, 30.0, 20.0, 25.0);
    const auto& line = std::get<section::DrawLine>(list.items()[0]);
    EXPECT_DOUBLE_EQ(line.from.X, 20.0);
    EXPECT_DOUBLE_EQ(line.from.Y, 10.0);
}

TEST(DrawAshiba, LineToStartsAtThePenPosition)
{
    DisplayList list;
    SectionCanvas view(list, Transform());
    DrawLineTo(view, 12.0, 1.0, 50.0); // no pen position yet: only moves
    EXPECT_TRUE(list.empty());
    DrawLineTo(view, 14.0, 2.0, 50.0);
    // Moves the pen position to its own end, (21, 0). The DrawLineTo that follows must start there
    // and not at (14, 2), where the previous DrawLineTo stopped.
    DrawLine(view, 20.0, 0.0, 21.0, 0.0, 50.0);
    DrawLineTo(view, 22.0, 5.0, 50.0);
    ASSERT_EQ(list.size(), 3u);
    const auto& first = std::get<section::DrawLine>(list.items()[0]);
    EXPECT_EQ(first.from, (section::typPoint2D{12.0, 1.0}));
    EXPECT_EQ(first.to, (section::typPoint2D{14.0, 2.0}));
    const auto& last = std::get<section::DrawLine>(list.items()[2]);
    EXPECT_EQ(last.from, (section::typPoint2D{21.0, 0.0}));
    EXPECT_EQ(last.to, (section::typPoint2D{22.0, 5.0}));
}

TEST(DrawAshiba, CircleRadiusIsInFrameUnitsAndArcRadiusInMetres)
{
    DisplayList list;
    SectionCanvas view(list, Transform());
    view.brush = {0xFF0000u, 1};
    DrawCircle(view, 15.0, 5.0, 20.0, 50.0);
    // Gives the pen a known position, (1, 1), before the arcs are drawn. It also takes index 1 in
    // the list, so the arcs are items 2 and 3.
    DrawLine(view, 0, 0, 1, 1, 50.0);
    DrawArc(view, 40.0, 10.0, 8.0, 0.5, 1.5, 50.0);
    // The same arc at half the view's scale: its radius of 8 becomes 8 × 25 / 50 = 4, as lengths
    // in metres follow the scale.
    DrawArc(view, 40.0, 10.0, 8.0, 0.5, 1.5, 25.0);
    const auto& circle = std::get<section::DrawCircle>(list.items()[0]);
    EXPECT_TRUE(circle.radiusInFrameUnits);
    EXPECT_EQ(circle.radius, 20.0);
    EXPECT_FALSE(circle.isArc);
    EXPECT_EQ(circle.brush.colour, 0xFF0000u);
    const auto& arc = std::get<section::DrawCircle>(list.items()[2]);
    EXPECT_FALSE(arc.radiusInFrameUnits);
    EXPECT_TRUE(arc.isArc);
    EXPECT_EQ(arc.radius, 8.0);
    EXPECT_EQ(arc.startAngle, 0.5);
    EXPECT_EQ(arc.endAngle, 1.5);
    EXPECT_EQ(std::get<section::DrawCircle>(list.items()[3]).radius, 4.0);
    // The arc leaves the pen where the line ended.
    EXPECT_EQ(*view.penPosition, (section::typPoint2D{1, 1}));
}

TEST(DrawAshiba, TextTakesTheTextSettingsAndOffsetInFrameUnits)
{
    DisplayList list;
    SectionCanvas view(list, Transform());
    view.textColour = 0x123456u;
    DrawText(view, 20.0, 10.0, "20", 1, 50.0);
    // The offset is in frame units and is divided by the view's scale: 100 / 50 moves x from 20 to
    // 22, and -50 / 50 moves y from 10 to 9.
    DrawTextOffset(view, 20.0, 10.0, 100.0, -50.0, " 1", 2, 50.0);
    const auto& text = std::get<section::DrawText>(list.items()[0]);
    EXPECT_EQ(text.at, (section::typPoint2D{20.0, 10.0}));
    EXPECT_EQ(text.text, "20");
    EXPECT_EQ(text.alignment, 1);
    EXPECT_EQ(text.colour, 0x123456u);
    EXPECT_FLOAT_EQ(text.size, 5000.0f / 55.0f);
    const auto& moved = std::get<section::DrawText>(list.items()[1]);
    EXPECT_DOUBLE_EQ(moved.at.X, 22.0);
    EXPECT_DOUBLE_EQ(moved.at.Y, 9.0);
}

} // namespace
} // namespace tarvek::cadlink

#pragma once
// The small drawing helpers everything drawn on the section view goes
// through: lines, circles, arcs and texts given in section metres, and the
// conversions between section metres and frame units.
//
// The old view was a drawing control with a current pen, brush, text settings
// and pen position; the drawing code set those and then called a helper.
// SectionCanvas keeps the same settings and records each call as an item of a
// DisplayList, in section metres. The helpers take the scale the caller
// draws with, as the old ones did: the frame position is (x - XMin) × scale,
// and the item lands where that frame position lies under the canvas's own
// transform. Drawn with the transform's own scale, the item is the given point.

#include "main/data/PlaneRecords.h"
#include "main/geometry/DisplayList.h"
#include "main/geometry/SectionFrame.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvek::cadlink {

// A drawing target for the helpers: the list it appends to, the transform of
// the view, and what the old control kept between calls.
class SectionCanvas {
public:
    SectionCanvas(section::DisplayList& list, const section::SectionViewTransform& transform)
        : list_(&list), transform_(transform)
    {
    }

    section::DisplayList& list() { return *list_; }
    const section::SectionViewTransform& transform() const { return transform_; }

    // Settings the next items take.
    section::DrawPen pen{};
    section::DrawBrush brush{};
    std::uint32_t textColour = 0;
    float textSize = static_cast<float>(section::kFrameTextSize);

    // Where the last line ended (section metres); none before the first line.
    std::optional<section::typPoint2D> penPosition;

private:
    section::DisplayList* list_;
    section::SectionViewTransform transform_;
};

// Conversions with the view's transform.
double ToDrawX(const section::SectionViewTransform& t, double x);
double ToDrawY(const section::SectionViewTransform& t, double y);
double ToWorldX(const section::SectionViewTransform& t, double frameX);
double ToWorldY(const section::SectionViewTransform& t, double frameY);

// A line between two points, in the canvas's pen; the pen position moves to
// the second point.
void DrawLine(SectionCanvas& view, double x1, double y1, double x2, double y2, double scale);

// A line from the pen position to the point, which becomes the pen position.
// Before any line there is no pen position: the call only sets it.
void DrawLineTo(SectionCanvas& view, double x, double y, double scale);

// A circle about the point with a radius in frame units (markers keep their
// size whatever the range), in the canvas's pen and brush.
void DrawCircle(SectionCanvas& view, double x, double y, double radiusFrameUnits, double scale);

// An arc about the point, radius in section metres, counter-clockwise from
// startAngle to endAngle (radians, as the slide shapes give them, handed on
// unchanged), in the canvas's pen. The pen position stays where it was.
void DrawArc(SectionCanvas& view, double x, double y, double radius, double startAngle, double endAngle, double scale);

// A text at the point with the alignment code, in the canvas's text settings.
void DrawText(SectionCanvas& view, double x, double y, std::string_view text, std::int16_t alignment, double scale);

// As DrawText, the text moved by dx and dy frame units.
void DrawTextOffset(SectionCanvas& view, double x, double y, double dx, double dy, std::string_view text,
                    std::int16_t alignment, double scale);

} // namespace tarvek::cadlink

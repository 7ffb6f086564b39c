#include "main/cadlink/engine/DrawAshiba.h"

#include <string>
#include <utility>

namespace tarvek::cadlink {

using section::typPoint2D;

namespace {

// Where a point drawn with the given scale lands in section metres under the
// canvas's transform. With the transform's own scale that is the point
// itself, kept exact rather than taken there and back.
typPoint2D Placed(const SectionCanvas& view, double x, double y, double scale, double dx = 0.0, double dy = 0.0)
{
    const section::SectionViewTransform& t = view.transform();
    if (scale == t.Scale && dx == 0.0 && dy == 0.0)
        return {x, y};
    return {t.ToWorldX((x - t.XMin) * scale + dx), t.ToWorldY((y - t.YMin) * scale + dy)};
}

double PlacedLength(const SectionCanvas& view, double length, double scale)
{
    const double own = view.transform().Scale;
    return scale == own ? length : length * scale / own;
}

} // namespace

double ToDrawX(const section::SectionViewTransform& t, double x)
{
    return t.ToDrawX(x);
}
double ToDrawY(const section::SectionViewTransform& t, double y)
{
    return t.ToDrawY(y);
}
double ToWorldX(const section::SectionViewTransform& t, double frameX)
{
    return t.ToWorldX(frameX);
}
double ToWorldY(const section::SectionViewTransform& t, double frameY)
{
    return t.ToWorldY(frameY);
}

void DrawLine(SectionCanvas& view, double x1, double y1, double x2, double y2, double scale)
{
    section::DrawLine line;
    line.from = Placed(view, x1, y1, scale);
    line.to = Placed(view, x2, y2, scale);
    line.pen = view.pen;
    view.penPosition = line.to;
    view.list().add(std::move(line));
}

void DrawLineTo(SectionCanvas& view, double x, double y, double scale)
{
    const typPoint2D to = Placed(view, x, y, scale);
    if (view.penPosition) {
        section::DrawLine line;
        line.from = *view.penPosition;
        line.to = to;
        line.pen = view.pen;
        view.list().add(std::move(line));
    }
    view.penPosition = to;
}

void DrawCircle(SectionCanvas& view, double x, double y, double radiusFrameUnits, double scale)
{
    section::DrawCircle circle;
    circle.centre = Placed(view, x, y, scale);
    circle.radius = radiusFrameUnits;
    circle.radiusInFrameUnits = true;
    circle.pen = view.pen;
    circle.brush = view.brush;
    view.list().add(std::move(circle));
}

void DrawArc(SectionCanvas& view, double x, double y, double radius, double startAngle, double endAngle, double scale)
{
    section::DrawCircle arc;
    arc.centre = Placed(view, x, y, scale);
    arc.radius = PlacedLength(view, radius, scale);
    arc.isArc = true;
    arc.startAngle = startAngle;
    arc.endAngle = endAngle;
    arc.pen = view.pen;
    // An arc is a curve, never a filled sector.
    arc.brush = section::DrawBrush{view.brush.colour, 1};
    view.list().add(std::move(arc));
}

void DrawText(SectionCanvas& view, double x, double y, std::string_view text, std::int16_t alignment, double scale)
{
    DrawTextOffset(view, x, y, 0.0, 0.0, text, alignment, scale);
}

void DrawTextOffset(SectionCanvas& view, double x, double y, double dx, double dy, std::string_view text,
                    std::int16_t alignment, double scale)
{
    section::DrawText item;
    item.at = Placed(view, x, y, scale, dx, dy);
    item.text = std::string(text);
    item.colour = view.textColour;
    item.alignment = alignment;
    item.size = view.textSize;
    view.list().add(std::move(item));
}

} // namespace tarvek::cadlink

#include "main/section/engine/SectionRedraw.h"

#include "main/cadlink/engine/DrawAshiba.h"
#include "main/section/engine/DisplayRange.h"
#include "main/section/engine/SlideShapes.h"
#include "main/section/engine/SlopeRanges.h"

#include <string>

namespace tarvek::section {

namespace {

bool LineHidden(const SlopeSection& section, int line)
{
    const int count = section.SectionLineCounts[static_cast<std::size_t>(line)];
    if (count <= 0)
        return true;
    const typPoint2D& first = section.SectionLines(0, line);
    return first.X >= kHiddenLineCoordinate || first.Y >= kHiddenLineCoordinate;
}

void StraightLine(const SlopeSection& section, int line, cadlink::SectionCanvas& view, double scale)
{
    const int count = section.SectionLineCounts[static_cast<std::size_t>(line)];
    for (int n = 1; n < count; ++n) {
        const typPoint2D& a = section.SectionLines(n - 1, line);
        const typPoint2D& b = section.SectionLines(n, line);
        cadlink::DrawLine(view, a.X, a.Y, b.X, b.Y, scale);
    }
}

} // namespace

void DrawSectionLine(const SlopeSection& section, int line, std::uint32_t colour, const SectionViewTransform& transform,
                     const SectionDrawingParts& parts, DisplayList& out)
{
    if (line < 0 || line > kLastStrataLine || LineHidden(section, line))
        return;
    cadlink::SectionCanvas view(out, transform);
    // The old control's pen width 1 was its thinnest line.
    view.pen = DrawPen{colour, 0.0, PenStyle::Solid};
    view.brush = DrawBrush{colour, 1};
    view.textColour = colour;
    const double scale = transform.Scale;
    const int count = section.SectionLineCounts[static_cast<std::size_t>(line)];
    for (int n = 0; n < count; ++n) {
        const typPoint2D& p = section.SectionLines(n, line);
        cadlink::DrawCircle(view, p.X, p.Y, kPointMarkRadius, scale);
        cadlink::DrawText(view, p.X, p.Y, std::to_string(n + 1), 1, scale);
    }
    const bool arcLine = line == kSlipSurfaceLine || line == kAnchorageGroundLine;
    if (arcLine && parts.ArcLine)
        parts.ArcLine(section, line, colour, out);
    else
        StraightLine(section, line, view, scale);
}

void RedrawSection(const SlopeSection& section, int currentLine, const SectionViewTransform& transform,
                   const SectionDrawingParts& parts, SectionLayers& layers)
{
    layers.Background.clear();
    layers.Lines.clear();
    layers.SlopeRanges.clear();
    layers.Marker.clear();
    if (parts.Background)
        parts.Background(section, transform, layers.Background);
    for (int line = 0; line <= kLastStrataLine; ++line)
        if (line != currentLine)
            DrawSectionLine(section, line, kBlackLine, transform, parts, layers.Lines);
    DrawSectionLine(section, currentLine, kRedLine, transform, parts, layers.Lines);
    if (parts.SlopeRanges)
        parts.SlopeRanges(section, transform, layers.SlopeRanges);
}

SectionDrawingParts StandardDrawingParts()
{
    SectionDrawingParts parts;
    parts.Background = [](const SlopeSection& section, const SectionViewTransform& transform, DisplayList& out) {
        DrawGridAndAxes(out, section.SectionDrawRange, transform);
    };
    parts.SlopeRanges = [](const SlopeSection& section, const SectionViewTransform& transform, DisplayList& out) {
        DrawSlopeRanges(out, transform, section);
    };
    parts.ArcLine = [](const SlopeSection& section, int line, std::uint32_t colour, DisplayList& out) {
        const std::vector<typSlidePoint> shape =
            line == kSlipSurfaceLine ? SlipSlideShape(section) : AnchorageSlideShape(section);
        out.append(DrawSlideShape(shape, colour));
    };
    return parts;
}

} // namespace tarvek::section

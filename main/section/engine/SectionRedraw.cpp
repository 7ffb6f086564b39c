#include "main/section/engine/SectionRedraw.h"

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

void StraightLine(const SlopeSection& section, int line, std::uint32_t colour, DisplayList& out)
{
    const int count = section.SectionLineCounts[static_cast<std::size_t>(line)];
    DrawPen pen{colour, 1.0, PenStyle::Solid};
    for (int n = 1; n < count; ++n)
        out.add(DrawLine{section.SectionLines(n - 1, line), section.SectionLines(n, line), pen});
}

} // namespace

void DrawSectionLine(const SlopeSection& section, int line, std::uint32_t colour, const SectionDrawingParts& parts,
                     DisplayList& out)
{
    if (line < 0 || line > kLastStrataLine || LineHidden(section, line))
        return;
    const int count = section.SectionLineCounts[static_cast<std::size_t>(line)];
    const DrawPen pen{colour, 1.0, PenStyle::Solid};
    const DrawBrush brush{colour, 1};
    for (int n = 0; n < count; ++n) {
        const typPoint2D& p = section.SectionLines(n, line);
        out.add(DrawCircle{p, kPointMarkRadius, true, false, 0.0, 0.0, pen, brush});
        out.add(DrawText{p, std::to_string(n + 1), colour, 1, 0.0f});
    }
    const bool arcLine = line == kSlipSurfaceLine || line == kAnchorageGroundLine;
    if (!arcLine)
        StraightLine(section, line, colour, out);
    else if (parts.ArcLine)
        parts.ArcLine(section, line, colour, out);
    else
        StraightLine(section, line, colour, out);
}

void RedrawSection(const SlopeSection& section, int currentLine, const SectionDrawingParts& parts,
                   SectionLayers& layers)
{
    layers.Background.clear();
    layers.Lines.clear();
    layers.SlopeRanges.clear();
    layers.Marker.clear();
    if (parts.Background)
        parts.Background(section, layers.Background);
    for (int line = 0; line <= kLastStrataLine; ++line)
        if (line != currentLine)
            DrawSectionLine(section, line, kBlackLine, parts, layers.Lines);
    DrawSectionLine(section, currentLine, kRedLine, parts, layers.Lines);
    if (parts.SlopeRanges)
        parts.SlopeRanges(section, layers.SlopeRanges);
}

void MarkRowPointLayer(double x, double y, DisplayList& out)
{
    out.clear();
    const DrawPen pen{kRedLine, 1.0, PenStyle::Solid};
    out.add(DrawCircle{typPoint2D{x, y}, 2 * kPointMarkRadius, true, false, 0.0, 0.0, pen, DrawBrush{kRedLine, 1}});
}

} // namespace tarvek::section

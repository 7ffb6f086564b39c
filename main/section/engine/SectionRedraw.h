#pragma once
// The drawing of the automatic-calculation window's section as display
// lists in layers: the background (frame, grid, axes), the entered lines
// with their numbered points, the strata, the slope-face ranges, a result
// pattern and the point marker. The builders that belong to other parts
// (frame and grid, slope-face ranges, the arcs of the slip surface and the
// anchorage ground) come in through SectionDrawingParts.

#include "main/data/SectionData.h"
#include "main/geometry/DisplayList.h"
#include "main/geometry/SectionFrame.h"

#include <cstdint>
#include <functional>

namespace tarvek::section {

inline constexpr std::uint32_t kRedLine = 255;   // the line being edited
inline constexpr std::uint32_t kBlackLine = 0;   // the other lines
inline constexpr double kPointMarkRadius = 10.0; // drawing-frame units

// The layers of the section view, painted in this order.
struct SectionLayers {
    DisplayList Background;
    DisplayList Strata;
    DisplayList Lines;
    DisplayList SlopeRanges;
    DisplayList Result;
    DisplayList Marker;
};

// The builders of other parts. An empty one draws nothing, except
// `ArcLine`, whose absence draws the slip surface and the anchorage ground
// straight from point to point.
struct SectionDrawingParts {
    std::function<void(const SlopeSection&, const SectionViewTransform&, DisplayList&)> Background;
    std::function<void(const SlopeSection&, const SectionViewTransform&, DisplayList&)> SlopeRanges;
    // Line 1 or 2 by its point kinds in the given colour.
    std::function<void(const SlopeSection&, int line, std::uint32_t colour, DisplayList&)> ArcLine;
};

// One line in `colour`, through the drawing helpers at the transform's
// scale: a marker circle and its number at every point, the
// segments between them (lines 1 and 2 through ArcLine). Nothing for a line
// without points, whose first point lies at kHiddenLineCoordinate or beyond,
// or whose index is outside 0..22.
void DrawSectionLine(const SlopeSection& section, int line, std::uint32_t colour, const SectionViewTransform& transform,
                     const SectionDrawingParts& parts, DisplayList& out);

// The whole redraw: background, every line 0..22 black but `currentLine`,
// then `currentLine` red, then the slope-face ranges. The strata, result and
// marker layers are left alone (their own routines draw them).
void RedrawSection(const SlopeSection& section, int currentLine, const SectionViewTransform& transform,
                   const SectionDrawingParts& parts, SectionLayers& layers);

// The section's own builders: the grid and axes of the display range, the
// slope-face ranges, and the slip surface and anchorage ground by their
// point kinds (straight parts and arcs).
SectionDrawingParts StandardDrawingParts();

} // namespace tarvek::section

#pragma once
// The slip surface and the anchorage-ground line entered into a drawing
// control for a CAD file, from the same resolved shapes the section view
// draws: each run of straight parts one polyline of line type 3, each arc
// part an arc of line type 3 with its two radius lines (centre to the arc's
// start, centre to its end) in the caller's radius line type. The current
// layer and scale are the caller's.

#include "cad/drawingcontrol/engine/Dt_dr5gen6.h"
#include "main/section/engine/SlideShapes.h"

#include <cstdint>
#include <vector>

namespace tarvek::section {

struct SlopeSection;

// The line type of the line itself (the control's default table).
inline constexpr std::int16_t kSlideShapeLineType = 3;

// Enters the resolved line; returns its number of slide points.
int ExportSlideShape(cad::Dt_dr5gen6& control, const std::vector<typSlidePoint>& shape, std::int16_t radiusLineType);

// Lines 1 and 2 of the section with their point kinds.
int ExportSlipSurface(cad::Dt_dr5gen6& control, const SlopeSection& section, std::int16_t radiusLineType);
int ExportAnchorageLine(cad::Dt_dr5gen6& control, const SlopeSection& section, std::int16_t radiusLineType);

} // namespace tarvek::section

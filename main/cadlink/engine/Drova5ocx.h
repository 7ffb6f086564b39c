#pragma once
// The export's small drawing-control helpers: the paper sides of the export
// dialog's paper-size list, and one annotation entity (a dimension line, a
// leader, a text) entered into the drawing control and committed.
//
// Coordinates, offsets and lengths are section metres: the export puts the
// control into real-scale metres before it calls these, so nothing here
// converts units. The caller sets the layer, line type and scale first.
// Arguments are passed on unchecked; the control's own handling of odd
// values is the control's.

#include "cad/drawingcontrol/engine/Dt_dr5gen6.h"
#include "main/cadlink/engine/CadOutput.h"

#include <cstdint>
#include <string_view>

namespace tarvek::cadlink::basDrova5ocx {

// The long and short side (mm) of the paper at position `index` of the
// export dialog's paper-size list; 0 for an index outside 0..12. The drawing
// control keeps the same sizes under the same indexes, and the export hands
// one index to both.
std::int16_t GetPaperLength(std::int32_t index);
std::int16_t GetPaperWidth(std::int32_t index);

// One dimension line between the measured points, drawn `offset` metres away
// from them across the measured line (inclination `angle` in degrees). The
// side and the order of the two ends follow the slope's direction, so the
// line sits on the same side of the ground on either kind of section.
// Nothing unless cadExportActive is -1 (the export is composing).
void DrawSizeLine(cad::Dt_dr5gen6& control, std::int16_t cadExportActive, bool slopeDownToRight, double x1, double y1,
                  double x2, double y2, double textSize, double offset, double angle);
void DrawSizeLine(cad::Dt_dr5gen6& control, std::int16_t cadExportActive, bool slopeDownToRight,
                  const layout::CadSizeLineItem& item, double textSize);

// One leader from the tip (x, y) to a horizontal shoulder offsetY below
// (alignV not 0) or above it, to the right (alignH not 0) or the left,
// carrying text1; text2, when not empty, becomes a second entity, a text
// 0.3 m under the shoulder. The shoulder's far end lies about half a metre
// per full-width character of text1 from the tip's x (not from the elbow),
// as the old drawings placed it. Nothing when cadExportActive is 0.
void DrawArrowText(cad::Dt_dr5gen6& control, std::int16_t cadExportActive, double x, double y, double offsetX,
                   double offsetY, std::int32_t alignV, std::int32_t alignH, double textSize, std::string_view text1,
                   std::string_view text2);
void DrawArrowText(cad::Dt_dr5gen6& control, std::int16_t cadExportActive, const layout::CadArrowItem& item,
                   double textSize);

// One text at (x, y), as high and wide as textSize, placed by the control's
// text code `align`. Drawn whether or not the export is composing.
void DrawText(cad::Dt_dr5gen6& control, double x, double y, std::string_view text, double textSize, std::int16_t align);
void DrawText(cad::Dt_dr5gen6& control, const layout::CadFontItem& item, double textSize);

} // namespace tarvek::cadlink::basDrova5ocx

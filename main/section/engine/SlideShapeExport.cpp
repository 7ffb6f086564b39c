/*
 * Walks the resolved slide points once and enters them into the drawing control as polylines, arcs
 * and radius lines. Straight points A and B, an arc starting at C, then straight D and E give
 * polyline A-B-C, the arc, its two radius lines and polyline D-E.
 */
#include "main/section/engine/SlideShapeExport.h"

#include "main/data/SectionData.h"

#include <cstddef>

namespace tarvek::section {

int ExportSlideShape(cad::Dt_dr5gen6& control, const std::vector<typSlidePoint>& shape, std::int16_t radiusLineType)
{
    // True while a polyline has been created but not yet entered.
    bool open = false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const typSlidePoint& p = shape[i];
        if (p.ArcStart == 0) {
            if (!open) {
                control.SetPropLineType(kSlideShapeLineType);
                control.CreateLine();
                open = true;
            }
            control.AddPoint(p.X, p.Y);
            continue;
        }
        // The straight run before the arc ends where the arc starts.
        if (open) {
            control.AddPoint(p.X, p.Y);
            control.EntryShape();
            open = false;
        }
        // Set again for each arc because the radius lines of an earlier one changed the line type.
        control.SetPropLineType(kSlideShapeLineType);
        control.CreateArc(p.Arc.CX, p.Arc.CY, p.Arc.R, p.Arc.StartAngle, p.Arc.EndAngle);
        control.EntryShape();
        control.SetPropLineType(radiusLineType);
        control.CreateLine();
        control.AddPoint(p.Arc.CX, p.Arc.CY);
        control.AddPoint(p.X, p.Y);
        control.EntryShape();
        control.CreateLine();
        control.AddPoint(p.Arc.CX, p.Arc.CY);
        // The arc ends at the next resolved point.
        if (i + 1 < shape.size())
            control.AddPoint(shape[i + 1].X, shape[i + 1].Y);
        control.EntryShape();
    }
    // Enters the run still open after the last point.
    if (open)
        control.EntryShape();
    return static_cast<int>(shape.size());
}

int ExportSlipSurface(cad::Dt_dr5gen6& control, const SlopeSection& section, std::int16_t radiusLineType)
{
    return ExportSlideShape(control, SlipSlideShape(section), radiusLineType);
}

int ExportAnchorageLine(cad::Dt_dr5gen6& control, const SlopeSection& section, std::int16_t radiusLineType)
{
    return ExportSlideShape(control, AnchorageSlideShape(section), radiusLineType);
}

} // namespace tarvek::section

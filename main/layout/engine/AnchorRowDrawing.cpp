/*
 * Draws the reaction body at an anchor head in the section view and, when a CAD export is given,
 * sends the same outlines there. DrawBodyAtHead finds the point where the body rests and hands it
 * to DrawBodySectionBars, which chooses the bars by HanType and passes them to DrawQuadOutline.
 * The canvas pen and the CAD layer and line type are shared state and keep their last setting
 * afterwards.
 */
#include "main/layout/engine/AnchorRowDrawing.h"

#include "main/cadlink/engine/CadOutput.h"
#include "main/cadlink/engine/DrawAshiba.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/geometry/PlaneGeometry.h"

namespace tarvek::layout {

using section::typPoint2D;
using section::typSegment2D;
namespace MathModule = section::MathModule;

void DrawQuadOutline(cadlink::SectionCanvas& canvas, CadOutput* cad, double scale,
                     const std::array<typPoint2D, 4>& corners, std::uint32_t colour, double penWidth,
                     std::int16_t style, int layer)
{
    canvas.pen.colour = colour;
    canvas.pen.width = penWidth;
    // A style other than these two leaves the pen style, and below the CAD line type, as the
    // previous drawing set them.
    if (style == kOutlineSolid)
        canvas.pen.style = section::PenStyle::Solid;
    else if (style == kOutlineBroken)
        canvas.pen.style = section::PenStyle::Dot;

    const auto side = [&](int from, int to) {
        cadlink::DrawLine(canvas, corners[from].X, corners[from].Y, corners[to].X, corners[to].Y, scale);
    };
    side(0, 3);
    side(1, 0);
    side(2, 1);
    side(3, 2);

    if (cad != nullptr && cad->LayerExported(layer)) {
        if (style == kOutlineSolid)
            cad->SetPropLineType(-1);
        else if (style == kOutlineBroken)
            cad->SetPropLineType(4);
        cad->CreateLine();
        // The CAD shape is one polyline, so the first corner is repeated to close it. It takes the
        // corners unscaled, while the canvas lines get the scale.
        for (int k : {0, 1, 2, 3, 0})
            cad->AddPoint(corners[k].X, corners[k].Y);
        cad->EntryShape();
    }
}

std::string ReactionBodyWorkName(std::int16_t code)
{
    switch (code) {
    case 1:
        return "現場打コンクリートのり枠工";
    case 2:
        return "吹付のり枠工";
    case 3:
        return "平板ブロック工";
    case 4:
        return "十字ブロック工";
    case 5:
        return "連続板工";
    default:
        return {};
    }
}

void DrawBodySectionBars(const BodyDrawing& drawing, const typPoint2D& point, double faceAngle, double height,
                         double width, double backfill, const DrawnRangeBody& body0)
{
    if (drawing.Cad != nullptr)
        drawing.Cad->SetPropLayer(kStructureLayer);

    const std::int16_t h = drawing.HanType;
    double barWidth = body0.Length1;
    bool backfillBar = true;
    bool coreBar = false;
    double coreWidth = 0.0;
    // Types 1, 2 and 5 use the caller's width and have no backfill bar. Types 3 and 4 take Length1
    // for the outer bar and add a narrower core from BodyWidth, divided by 1000: 300 gives 0.3.
    if (h == 1 || h == 2 || h == 5) {
        barWidth = width;
        backfillBar = false;
    } else if (h == 3 || h == 4) {
        coreBar = true;
        coreWidth = body0.BodyWidth / 1000.0;
    } else if (h == 6) {
        barWidth = body0.BodyWidth; // as the record holds it
    }

    const double d = Anchor_DrawModule::DegToRad(90.0 - faceAngle);
    const double s = drawing.SlopeDownToRight ? 1.0 : -1.0;
    const double scale = drawing.Canvas.transform().Scale;

    DrawQuadOutline(drawing.Canvas, drawing.Cad, scale, MathModule::BarRectangle(point, d, barWidth, s * height),
                    kReactionBodyColour, 1.0, h == 5 ? kOutlineBroken : kOutlineSolid, kStructureLayer);
    // The opposite sign of the length puts the backfill on the other side of the point, so both
    // bars share the edge through it.
    if (backfill != 0.0 && backfillBar)
        DrawQuadOutline(drawing.Canvas, drawing.Cad, scale, MathModule::BarRectangle(point, d, barWidth, -s * backfill),
                        kReactionBodyColour, 1.0, kOutlineSolid, kStructureLayer);
    if (coreBar && (h == 3 || h == 4))
        DrawQuadOutline(drawing.Canvas, drawing.Cad, scale, MathModule::BarRectangle(point, d, coreWidth, s * height),
                        kReactionBodyColour, 1.0, h == 3 ? kOutlineBroken : kOutlineSolid, kStructureLayer);
}

void DrawBodyAtHead(const BodyDrawing& drawing, const typPoint2D& facePoint, const typPoint2D& freeEnd,
                    double faceAngle, double backfill, double height, double width, const DrawnRangeBody& body0)
{
    // The line starts 5 before the face, on the side away from the free end, so that it can reach
    // the body's centre line in front of the face.
    const typPoint2D outer = MathModule::PointAlongSegment({facePoint.X, facePoint.Y, freeEnd.X, freeEnd.Y}, -5.0);
    const typSegment2D anchorLine{outer.X, outer.Y, freeEnd.X, freeEnd.Y};

    const double phi = Anchor_DrawModule::DegToRad(faceAngle);
    // PolarPoint turns clockwise, hence the minus sign. The face becomes a segment of length 20
    // with facePoint in its middle.
    const typPoint2D f1 = MathModule::PolarPoint(facePoint, -phi, 10.0);
    const typPoint2D f2 = MathModule::PolarPoint(facePoint, -phi, -10.0);
    const typSegment2D face{f1.X, f1.Y, f2.X, f2.Y};

    const double side = drawing.SlopeDownToRight ? 1.0 : -1.0;
    typSegment2D centre;
    // The centre line lies half the height beyond the backfill: height 0.5 and backfill 0.1 give
    // 0.35. If the anchor line misses it, nothing is drawn.
    MathModule::OffsetSegment(face, centre, side * (height / 2.0 + backfill));
    typPoint2D p1;
    if (MathModule::SegmentIntersection(1, anchorLine, centre, p1) != 3)
        return;

    typSegment2D base;
    MathModule::OffsetSegment(face, base, side * backfill);
    const double e = drawing.SlopeDownToRight ? faceAngle - 90.0 : faceAngle + 90.0;
    // Goes square to the face from the body's centre back to its base, so the body stays centred
    // on the anchor line even when that meets the face at a slant. For a face at 120 degrees
    // sloping down to the right, e is 30 and the segment runs by (-8.66, -5).
    const typPoint2D n2 = MathModule::PolarPoint(p1, -Anchor_DrawModule::DegToRad(e), -10.0);
    const typSegment2D normal{p1.X, p1.Y, n2.X, n2.Y};
    typPoint2D p2;
    if (MathModule::SegmentIntersection(1, base, normal, p2) == 3)
        DrawBodySectionBars(drawing, p2, faceAngle, height, width, backfill, body0);
}

} // namespace tarvek::layout

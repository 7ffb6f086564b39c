/*
 * Builds pens from the line type table and sends lines, arcs and point marks to a canvas. The
 * primitives pass on geometry alone, so the mode and pen have to be set before they are called.
 * Symbol and ViewPaperArea both get their paper lengths from DevicePixelsToPaper, which keeps
 * marks and visible area on the same scale. The primitives filter out non-finite input by
 * returning early rather than by throwing.
 */
#include "platform/cadcore/Drawing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tarvek::cad {

namespace {

constexpr double kDrawingFullTurn = 2.0 * std::numbers::pi;
// How near a sweep may come to a turn and still be the full circle: the
// commands' 6.283185308 lies 8e-10 beyond 2 pi, a hand-computed sweep may
// fall as far short.
constexpr double kDrawingFullTurnTolerance = 1e-6;

bool drawingFinite(const CDPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

CanvasPen LineTypePen(const CLTypeArray* table, int lineType, int colorType, const CViewInfo& view)
{
    const bool print = colorType == 1 || view.GetDcType() != 0;
    const CLineType2* type = nullptr;
    // Two lookups at most: the requested number, then 0 if that gave nothing. type stays null only
    // when there is no table or number 0 is missing as well, and the fallback pen covers both.
    if (table != nullptr) {
        type = table->GetLtype(lineType < 0 ? 0 : lineType);
        if (type == nullptr)
            type = table->GetLtype(0);
    }
    if (type == nullptr)
        return CanvasPen{print ? kFallbackPrintColor : kFallbackDispColor, CLineType2::GetLogWidth(0), {}};
    const LinePen pen = print ? type->GetPrintPen() : type->GetDispPen();
    return CanvasPen{pen.color, pen.widthMm, type->GetSegments()};
}

CanvasPen LineTypePen(const Canvas& canvas, const CViewInfo& view, int lineType)
{
    return LineTypePen(canvas.GetLineTypeTable(), lineType, canvas.GetColorType(), view);
}

CanvasPen HilightPen(const Canvas& canvas, const CanvasPen& pen)
{
    return CanvasPen{canvas.GetHilightColor(), pen.width, pen.dashes};
}

void XORmode(Canvas& canvas)
{
    canvas.SetMode(DrawMode::Xor);
}

void PSETmode(Canvas& canvas)
{
    canvas.SetMode(DrawMode::Final);
}

void MyLine(Canvas& canvas, const CViewInfo&, const CDPoint& a, const CDPoint& b)
{
    if (!drawingFinite(a) || !drawingFinite(b))
        return;
    const std::array<CDPoint, 2> points{a, b};
    canvas.Polyline(points);
}

void MyLine(Canvas& canvas, const CViewInfo& view, const CVect& segment)
{
    MyLine(canvas, view, segment.start, segment.end);
}

void MyArc(Canvas& canvas, const CViewInfo&, const CDPoint& centre, double radius, double start, double end)
{
    if (!drawingFinite(centre) || !std::isfinite(radius) || !std::isfinite(start) || !std::isfinite(end) ||
        radius <= 0.0)
        return;
    double sweep = end - start;
    // Adds as many whole turns as lift the sweep above 0. From 0 to -pi/2 one turn gives 3 pi/2.
    // The tolerance inside ceil matters just short of a whole negative turn: -2 pi + 1e-7 gets two
    // turns and ends as a full circle, where one turn would leave a sliver of 1e-7.
    if (sweep <= 0.0)
        sweep += kDrawingFullTurn * std::ceil((-sweep + kDrawingFullTurnTolerance) / kDrawingFullTurn);
    if (sweep >= kDrawingFullTurn - kDrawingFullTurnTolerance) {
        canvas.Arc(centre, radius, start, start + kDrawingFullTurn);
        return;
    }
    // The end is rebuilt from the sweep, so the canvas gets an end above the start even when the
    // caller's end was below it.
    canvas.Arc(centre, radius, start, start + sweep);
}

double DevicePixelsToPaper(const CViewInfo& view, double pixels)
{
    return pixels / (view.GetDcType() != 0 ? view.GetPrintScale() : view.GetZoom());
}

std::optional<CVect> ViewPaperArea(const CViewInfo& view)
{
    if (view.GetClientWidth() <= 0 || view.GetClientHeight() <= 0)
        return std::nullopt;
    // A client 1000 pixels wide at zoom 4 shows 250 mm, so the area reaches 125 mm to each side of
    // the origin.
    const double halfW = DevicePixelsToPaper(view, view.GetClientWidth()) / 2.0;
    const double halfH = DevicePixelsToPaper(view, view.GetClientHeight()) / 2.0;
    const CDPoint& o = view.GetOrigin();
    return CVect(o.x - halfW, o.y - halfH, o.x + halfW, o.y + halfH);
}

void Symbol(Canvas& canvas, const CViewInfo& view, const CDPoint& point, int kind, int size)
{
    if (size <= 0 || !drawingFinite(point))
        return;
    // Half the mark's paper size: 8 pixels at zoom 4 are 2 mm, so h is 1 mm.
    const double h = DevicePixelsToPaper(view, size) / 2.0;
    const double x = point.x;
    const double y = point.y;
    switch (kind) {
    case symbol_kind::kCircle:
        canvas.Arc(CDPoint(x, y), h, 0.0, kDrawingFullTurn);
        break;
    case symbol_kind::kSquare: {
        // The first corner is repeated as the fifth point because the outline is passed as a plain
        // polyline, which needs it to close.
        const std::array<CDPoint, 5> box{CDPoint(x - h, y - h), CDPoint(x + h, y - h), CDPoint(x + h, y + h),
                                         CDPoint(x - h, y + h), CDPoint(x - h, y - h)};
        canvas.Polyline(box);
        break;
    }
    case symbol_kind::kDiagonalCross:
        MyLine(canvas, view, CDPoint(x - h, y - h), CDPoint(x + h, y + h));
        MyLine(canvas, view, CDPoint(x - h, y + h), CDPoint(x + h, y - h));
        break;
    // Takes kCross as well as unknown kinds.
    default:
        MyLine(canvas, view, CDPoint(x - h, y), CDPoint(x + h, y));
        MyLine(canvas, view, CDPoint(x, y - h), CDPoint(x, y + h));
        break;
    }
}

} // namespace tarvek::cad

#include "main/section/engine/DisplayRange.h"

#include "common/vb.h"
#include "main/cadlink/engine/DrawAshiba.h"

#include <cmath>
#include <cstdint>

namespace tarvek::section {

namespace {

// The system button-face colour; the view resolves system colours.
constexpr std::uint32_t kButtonFaceColour = 0x8000000Fu;
constexpr std::uint32_t kRed = 255u;

// The positions lower, lower + step, ... while not above upper, added up the
// way the old loops added them. None for a step not above 0 or one that would
// give too many positions (the loop could never end, or not in time).
template <class F> void GridSteps(double lower, double upper, double step, F&& each)
{
    if (!(step > 0.0) || !(upper >= lower))
        return;
    if ((upper - lower) / step > kMaxGridSteps)
        return;
    int steps = 0;
    for (double v = lower; v <= upper && steps <= kMaxGridSteps; v += step, ++steps)
        each(v);
}

} // namespace

bool IsDrawRangeAcceptable(const typDrawRange& range)
{
    const double width = std::abs(range.XBoundB - range.XBoundA);
    const double height = std::abs(range.YBoundB - range.YBoundA);
    return width != 0.0 && height != 0.0 && range.GridX > 0.0 && range.GridY > 0.0 && range.LabelX > 0.0 &&
           range.LabelY > 0.0;
}

Message DrawRangeRefusal()
{
    Message m;
    m.text = "間違った値が入力されています。設定しなおしてください。";
    m.icon = MessageIcon::Exclamation;
    return m;
}

void DrawGridAndAxes(DisplayList& list, const typDrawRange& range, const SectionViewTransform& transform)
{
    cadlink::SectionCanvas view(list, transform);
    const double s = transform.Scale;
    const double xl = transform.XMin;
    const double xu = transform.XMax;
    const double yl = transform.YMin;
    const double yu = transform.YMax;
    view.pen = DrawPen{kButtonFaceColour, 1.0, PenStyle::Dot};
    view.textColour = 0;
    if (range.ShowGrid == 1) {
        GridSteps(yl, yu, range.GridY, [&](double y) { cadlink::DrawLine(view, xl, y, xu, y, s); });
        GridSteps(xl, xu, range.GridX, [&](double x) { cadlink::DrawLine(view, x, yl, x, yu, s); });
    }
    if (range.ShowAxes == 1) {
        view.pen = DrawPen{0, 1.0, PenStyle::Axis};
        cadlink::DrawLine(view, xl, yl, xu, yl, s);
        cadlink::DrawLine(view, xl, yl, xl, yu, s);
        const double labelX = xl - (xu - xl) * 0.02;
        GridSteps(yl, yu, range.LabelY, [&](double y) { cadlink::DrawText(view, labelX, y + 0.5, vb::CStr(y), 1, s); });
        GridSteps(xl, xu, range.LabelX, [&](double x) { cadlink::DrawText(view, x, yl, vb::CStr(x), 1, s); });
    }
}

void MarkPoint(DisplayList& list, const SectionViewTransform& transform, double x, double y)
{
    cadlink::SectionCanvas view(list, transform);
    view.pen = DrawPen{kRed, 12.0, PenStyle::Solid};
    view.brush = DrawBrush{view.brush.colour, 1};
    cadlink::DrawCircle(view, x, y, 20.0, transform.Scale);
}

} // namespace tarvek::section

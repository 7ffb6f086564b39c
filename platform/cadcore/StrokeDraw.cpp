/*
 * Bridges the view-based calls to the pen-based Draw: the stroke's line type yields a pen, which
 * is either passed on directly or left selected on the canvas.
 */
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Stroke.h"

namespace tarvek::cad {

CanvasPen CStroke::SelectPen(Canvas& canvas, const CViewInfo& view, int flag) const
{
    const CanvasPen pen = LineTypePen(canvas, view, GetLineType());
    if (flag != 0)
        canvas.SelectPen(pen);
    return pen;
}

void CStroke::Draw(Canvas& canvas, const CViewInfo& view, int mode, const CDPoint& offset, int flag) const
{
    const DrawMode drawMode = mode == 1 ? DrawMode::Xor : DrawMode::Final;
    if (flag != 0) {
        Draw(canvas, drawMode, offset, SelectPen(canvas, view, 1));
        return;
    }
    Draw(canvas, drawMode, offset, canvas.GetCurrentPen());
}

void CStroke::Hilight(Canvas& canvas, const CViewInfo& view, int flag)
{
    hilight_.on = true;
    if (flag == 0)
        return;
    // SelectPen gets 0 here so that it only supplies the base pen; Draw, also given 0, then picks
    // up the highlight pen through GetCurrentPen.
    canvas.SelectPen(HilightPen(canvas, SelectPen(canvas, view, 0)));
    Draw(canvas, view, 0, CDPoint(), 0);
}

} // namespace tarvek::cad

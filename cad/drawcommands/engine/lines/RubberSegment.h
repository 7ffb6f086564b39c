#pragma once
// The rubber segment the line commands drag from their last point to the
// cursor.
#include "platform/cadcmd/ComBase.h"
#include "platform/cadcore/Drawing.h"

namespace tarvek::cad::draw {

// Moves the band, drawn in XOR, from `start` to `p` and keeps its end in
// `bandEnd`: the first move after a repaint (move state 0) only draws it, a
// later one (state 1) first takes the old band away. Any other state is the
// command's own; false then, with nothing drawn.
inline bool MoveRubberSegment(CComBase& command, Canvas& dc, const CViewInfo& view, const CDPoint& start,
                              CDPoint& bandEnd, const CDPoint& p)
{
    switch (command.GetMoveStat()) {
    case 0:
        bandEnd = p;
        MyLine(dc, view, start, bandEnd);
        command.SetMoveStat(1);
        return true;
    case 1:
        MyLine(dc, view, start, bandEnd);
        bandEnd = p;
        MyLine(dc, view, start, bandEnd);
        return true;
    default:
        return false;
    }
}

} // namespace tarvek::cad::draw

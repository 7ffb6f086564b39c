#pragma once
// A list of entities that follows the cursor until a click places it, drawn
// in exclusive-or: drawing it a second time at the same place erases it.
// The commands that place tables and drawings share the steps by the host's
// move state (0 nothing drawn, 1 drawn at `ghost`, 2 erase only).

#include "platform/cadcore/CDPoint.h"

namespace tarvek::cad {
class Canvas;
class CMyObList;
class CViewInfo;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

// Draws, moves or erases the image for the cursor at `pt`; `ghost` is where
// it stands. Returns the move state after the step.
int FollowCursor(Canvas& dc, const CMyObList& list, const CViewInfo& view, int moveState, CDPoint& ghost,
                 const CDPoint& pt);

} // namespace tarvek::cad::slope

#pragma once
// A list of entities that follows the cursor until a click places it, drawn
// in exclusive-or: drawing it a second time at the same place erases it.
// The commands that place tables and drawings share the steps by the host's
// move state (0 nothing drawn, 1 drawn at `ghost`, 2 erase only).

#include "platform/cadcore/CDPoint.h"

namespace tarvek::cad {
class CComBase;
class Canvas;
class CMyObList;
class CViewInfo;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

// Draws, moves or erases the image for the cursor at `pt`; `ghost` is where
// it stands. Returns the move state after the step.
int FollowCursor(Canvas& dc, const CMyObList& list, const CViewInfo& view, int moveState, CDPoint& ghost,
                 const CDPoint& pt);

// The mouse move of a command whose `list` follows the cursor (null: none
// waiting): without the command's host or its view nothing is drawn; the
// command's move state follows the step.
void FollowCursorOf(CComBase& command, Canvas& dc, const CMyObList* list, CDPoint& ghost, const CDPoint& pt);

// A repaint has wiped the image: the next move draws it afresh instead of
// "erasing" an image that is no longer there.
void ForgetWipedImage(CComBase& command);

} // namespace tarvek::cad::slope

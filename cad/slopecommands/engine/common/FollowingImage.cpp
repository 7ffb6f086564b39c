/*
 * Moves an exclusive-or image with the cursor by a small state machine: FollowCursor does one
 * step, FollowCursorOf feeds it the command's view and move state and stores the new state, and
 * ForgetWipedImage sets the state back after a repaint.
 */
#include "cad/slopecommands/engine/common/FollowingImage.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/ObList.h"

namespace tarvek::cad::slope {

int FollowCursor(Canvas& dc, const CMyObList& list, const CViewInfo& view, int moveState, CDPoint& ghost,
                 const CDPoint& pt)
{
    switch (moveState) {
    case 0:
        ghost = pt;
        list.Draw(dc, view, ghost, 1, 1);
        return 1;
    case 1:
        // Must run while `ghost` still holds the old place; once it is overwritten the old image
        // could no longer be erased.
        list.Draw(dc, view, ghost, 1, 1);
        ghost = pt;
        list.Draw(dc, view, ghost, 1, 1);
        return 1;
    case 2:
        list.Draw(dc, view, ghost, 1, 1);
        return 2;
    default:
        return moveState;
    }
}

void FollowCursorOf(CComBase& command, Canvas& dc, const CMyObList* list, CDPoint& ghost, const CDPoint& pt)
{
    HostView* host = command.GetHostTargetWnd();
    if (!list || !host)
        return;
    const CViewInfo* view = host->GetViewInfo();
    if (!view)
        return;
    const int moveState = FollowCursor(dc, *list, *view, command.GetMoveStat(), ghost, pt);
    if (moveState != command.GetMoveStat())
        command.SetMoveStat(moveState);
}

void ForgetWipedImage(CComBase& command)
{
    // State 2 is left as it is; only a drawn image goes back to "nothing drawn".
    if (command.GetMoveStat() == 1)
        command.SetMoveStat(0);
}

} // namespace tarvek::cad::slope

#include "cad/slopecommands/engine/common/FollowingImage.h"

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

} // namespace tarvek::cad::slope

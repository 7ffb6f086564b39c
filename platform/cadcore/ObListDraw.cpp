#include "platform/cadcore/ObList.h"

namespace tarvek::cad {

void CMyObList::Draw(Canvas& canvas, const CViewInfo& view, const CDPoint& offset, int mode, int flag) const
{
    for (const CStroke& s : *this)
        s.Draw(canvas, view, mode, offset, flag);
}

} // namespace tarvek::cad

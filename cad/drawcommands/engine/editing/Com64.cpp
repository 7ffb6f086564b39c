/*
 * Each press with a selection rebuilds the working list from copies of that selection, then looks
 * for a line or stroke near the press and deselects it. The entry step it requests from the host
 * is overridden to do nothing.
 */
#include "cad/drawcommands/engine/editing/Com64.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/ObjManage.h"

namespace tarvek::cad::draw {

CCom64::CCom64(const HostStrings& strings) : CCom21(strings, {}) {}

void CCom64::SetSelectEnter()
{
    SetSelectEntered(1);
    SetSelectRequest(0);
}

unsigned long CCom64::OnLButtonDown(Canvas& /*dc*/, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    if (!host || GetManage().IsSnaped() == 0) {
        SetSelectRequest(1);
        guideStage_ = 0;
        return 0;
    }
    guideStage_ = 1;
    CObjManage& manage = GetManage();
    m_pList = manage.MakeGroupFromSnap(m_basePoint);
    SetMemorize(0);
    CObjManage::SnapFilter filter{};
    filter[stroke_type::kStroke] = 1;
    filter[stroke_type::kLine] = 1;
    CDPoint nearest;
    double distance = 0.0;
    CStroke* picked = manage.GetSnapedStroke(p, nearest, distance, 1.0, &filter);
    // A miss still leaves the new working list and guide stage 1 in place.
    if (!picked)
        return ListHandle();
    m_pStroke = picked;
    // Deselected only after the copies were taken, so the working list still holds this entity.
    picked->SetSnap(0);
    SetEnough();
    host->EntryCommand();
    AddCT();
    return ListHandle();
}

} // namespace tarvek::cad::draw

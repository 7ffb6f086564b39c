#include "cad/drawcommands/engine/transforms/Com24.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Geometry.h"

namespace tarvek::cad::draw {

CCom24::CCom24(const HostStrings& strings)
    : CCom23(strings, {kGuideRotateCopySelect, kGuideRotateCopyCentre, kGuideRotateCopyReference, kGuideRotateCopyTurn})
{
}

CCom24::~CCom24() = default;

unsigned long CCom24::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (!HasSelection())
        return 0;
    if (GetCT() < 2)
        return PressCentreOrReference(dc, p);
    EraseTurnBand(dc);
    m_curPoint = p;
    m_angle = GetSubAngle(m_basePoint, m_refPoint, m_curPoint);
    SetEnough();
    if (HostView* host = GetHostTargetWnd())
        host->EntryCommand();
    AddCT();
    return ListHandle();
}

void CCom24::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    FollowTurnBand(dc, p);
}

void CCom24::OnInputParam(double value)
{
    PressTypedAngle(value);
}

CStroke* CCom24::OnEntryStroke()
{
    if (GetEnough() == 0 || !m_pList || !GetHostTargetWnd()) {
        CComBase::OnEntryStroke();
        m_pList.reset();
        HideInput();
        return nullptr;
    }
    // The copying stage goes on after each copy: the counter stays where
    // the presses left it.
    const int ct = GetCT();
    CComBase::OnEntryStroke();
    std::unique_ptr<CMyObList> copies = m_pList->Copy(CDPoint(0.0, 0.0));
    copies->SetAnotherGroupID(GetManage().GetMaxGroupID());
    copies->Rot(m_basePoint, m_angle);
    HandOverCopies(*copies, false);
    OnEntryStrokeAfter();
    SetCT(ct);
    SetMoveStat(0);
    if (sizeInput_)
        sizeInput_->Show();
    return nullptr;
}

} // namespace tarvek::cad::draw

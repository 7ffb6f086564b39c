/*
 * Moves the selection with two presses: the first takes copies relative to the base point, the
 * second has the host enter the command, and the entry swaps the originals for copies at the
 * destination. The press handler then returns the counter to 0, so the next press is a base point
 * again.
 */
#include "cad/drawcommands/engine/transforms/Com22.h"

#include "platform/cadcmd/HostView.h"

namespace tarvek::cad::draw {

CCom22::CCom22(const HostStrings& strings) : CCom22(strings, {kGuideMoveSelect, kGuideMoveBase, kGuideMoveDestination})
{
}

CCom22::CCom22(const HostStrings& strings, std::initializer_list<int> guides) : CCom21(strings, guides) {}

CCom22::~CCom22() = default;

unsigned long CCom22::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (!HasSelection())
        return 0;
    EraseCopyBand(dc);
    if (GetCT() == 0) {
        ReSetEnough();
        m_basePoint = p;
        lastPoint_ = p;
        m_pList = TakeSelection(m_basePoint);
        AddCT();
        return ListHandle();
    }
    m_destPoint = p;
    SetEnough();
    if (HostView* host = GetHostTargetWnd())
        host->EntryCommand();
    SetCT(0);
    return ListHandle();
}

void CCom22::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    FollowCopyBand(dc, p);
}

CStroke* CCom22::OnEntryStroke()
{
    CComBase::OnEntryStroke();
    if (GetEnough() != 0 && m_pList && GetHostTargetWnd()) {
        CObjManage& manage = GetManage();
        manage.EraseSnapedStroke();
        // The list holds points relative to the base: with base (10, 10), a point at (12, 15) is
        // held as (2, 5) and lands on (52, 25) for destination (50, 20).
        std::unique_ptr<CMyObList> moved = m_pList->Copy(CDPoint(-m_destPoint.x, -m_destPoint.y));
        // The moved entities stay selected: the next two presses move them
        // again.
        manage.SetSnapLev(1);
        moved->SetSnapAll(1);
        // The copies keep their group numbers, since the originals are erased.
        HandOverCopies(*moved, false);
        OnEntryStrokeAfter();
    }
    m_pList.reset();
    SetMoveStat(0);
    return nullptr;
}

} // namespace tarvek::cad::draw

#include "cad/drawcommands/engine/transforms/Com51.h"

#include "platform/cadcmd/HostView.h"

namespace tarvek::cad::draw {

CCom51::CCom51(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state)
    : CCom22(strings, {kGuideResizeSelect, kGuideResizeRatios, kGuideResizeBase, kGuideResizeDestination}),
      state_(std::move(state)), strings_(strings)
{
}

CCom51::~CCom51() = default;

std::unique_ptr<CComBase> CCom51::Make(const DrawCommandContext& context)
{
    return std::make_unique<CCom51>(*context.strings, context.state);
}

void CCom51::GetGuideString(std::string& text) const
{
    if (guideStage_ == 0)
        text = GuideText(0);
    else if (m_ratioEntered == 0)
        text = GuideText(1);
    else
        text = GuideText(GetCT() % 2 == 0 ? 2 : 3);
}

bool CCom51::RunRatios(bool atStart)
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return false;
    // Every use opens on the dialog's defaults.
    Com51Ratios ratios;
    // Ratios out of range (a dialog that let them through) scale nothing:
    // as a cancel.
    if (!state_ || !state_->Dialogs().RunCom51Dialog(ratios) || !Com51CheckRatios(ratios).empty()) {
        m_ending = true;
        host->RequestEndCommand();
        return false;
    }
    SetSelectEntered(1);
    SetSelectRequest(0);
    m_dialogDone = 1;
    m_xRatio = ratios.X();
    m_yRatio = ratios.Y();
    m_textSize = ratios.TextSize();
    if (atStart)
        guideStage_ = 1;
    m_ratioEntered = 1;
    DispGuideString(strings_.Get(kGuideResizeBase));
    return true;
}

void CCom51::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    if (!GetHostTargetWnd())
        return;
    if (GetManage().IsSnaped() == 0) {
        SetSelectEntered(0);
        SetSelectRequest(1);
        SetMouseType(3);
        return;
    }
    DispGuideString(strings_.Get(kGuideResizeRatios));
    RunRatios(true);
}

void CCom51::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0 && m_dialogDone == 0) {
        // Ratios are asked for a confirmed selection only.
        if (GetSelectEntered() != 0 && HasSelection())
            RunRatios(false);
        return;
    }
    FollowCopyBand(dc, p);
}

unsigned long CCom51::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (!HasSelection())
        return 0;
    // A press before the ratios asks for them first: a resize by the
    // defaults nobody confirmed would be no resize.
    if (m_dialogDone == 0 && !RunRatios(false))
        return 0;
    EraseCopyBand(dc);
    if (GetCT() == 0) {
        ReSetEnough();
        m_basePoint = p;
        lastPoint_ = p;
        // Taken with the base point at (0, 0), so that the scaling about
        // (0, 0) is the scaling about the base point.
        std::unique_ptr<CMyObList> taken = TakeSelection(m_basePoint);
        if (!taken)
            return 0;
        m_pList = taken->CopyMagnify(CDPoint(m_xRatio, m_yRatio), CDPoint(0.0, 0.0), m_textSize);
        taken->DeleteAll();
        m_pList->SetMinMax();
        SetMoveStat(0);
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

CStroke* CCom51::OnEntryStroke()
{
    CComBase::OnEntryStroke();
    HostView* host = GetHostTargetWnd();
    if (GetEnough() != 0 && m_pList && host) {
        CObjManage& manage = GetManage();
        manage.EraseSnapedStroke();
        std::unique_ptr<CMyObList> placed = m_pList->Copy(CDPoint(-m_destPoint.x, -m_destPoint.y));
        manage.SetSnapLev(1);
        placed->SetSnapAll(1);
        HandOverCopies(*placed, false);
        OnEntryStrokeAfter();
        // Told only when something was placed: the host takes the notice
        // as a change of the drawing.
        host->AfterEntry();
    }
    m_pList.reset();
    if (host && !m_ending) {
        m_ending = true;
        host->RequestEndCommand();
    }
    return nullptr;
}

} // namespace tarvek::cad::draw

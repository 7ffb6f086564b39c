#include "cad/drawcommands/engine/transforms/Com21.h"

#include "cad/drawcommands/engine/circles/Com10.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"

#include <vector>

namespace tarvek::cad::draw {

CCom21::CCom21(const HostStrings& strings) : CCom21(strings, {kGuideCopySelect, kGuideCopyBase, kGuideCopyDestination})
{
}

CCom21::CCom21(const HostStrings& strings, std::initializer_list<int> guides)
{
    SetAutoSet(1);
    SetPreConv(1);
    // The host keeps the pressed points for its snaps while the command runs.
    SetMemorize(1);
    std::size_t stage = 0;
    for (int guide : guides) {
        guideTexts_.push_back(strings.Get(guide));
        SetGuide(stage++, guideTexts_.back());
    }
}

const std::string& CCom21::GuideText(std::size_t stage) const
{
    static const std::string none;
    if (guideTexts_.empty())
        return none;
    return guideTexts_[stage < guideTexts_.size() ? stage : guideTexts_.size() - 1];
}

CCom21::~CCom21() = default;

bool CCom21::HasSelection()
{
    if (GetHostTargetWnd() && GetManage().IsSnaped() != 0)
        return true;
    SetSelectRequest(1);
    return false;
}

std::unique_ptr<CMyObList> CCom21::TakeSelection(const CDPoint& origin) const
{
    if (!GetHostTargetWnd())
        return nullptr;
    return GetManage().MakeGroupFromSnap(origin);
}

void CCom21::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    if (!GetHostTargetWnd())
        return;
    if (GetManage().IsSnaped() != 0) {
        SetSelectEnter();
        return;
    }
    SetSelectEntered(0);
    SetSelectRequest(1);
    SetMouseType(3);
}

void CCom21::SetSelectEnter()
{
    SetSelectEntered(1);
    SetSelectRequest(0);
    guideStage_ = 1;
    SetMouseType(0);
}

void CCom21::GetGuideString(std::string& text) const
{
    const std::size_t stage = guideStage_ == 0 ? 0 : (GetCT() == 0 ? 1 : 2);
    text = GuideText(stage);
}

void CCom21::DrawCopyBand(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view || !m_pList)
        return;
    // Each entity draws with its own pen: the line takes the rubber pen
    // again every time, so that drawing the band twice erases it.
    dc.SelectPen(host->GetRubberPen());
    MyLine(dc, *view, m_basePoint, lastPoint_);
    m_pList->Draw(dc, *view, lastPoint_, 1, 1);
}

void CCom21::FollowCopyBand(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0 || !m_pList)
        return;
    HostView* host = GetHostTargetWnd();
    if (!host || !host->GetViewInfo())
        return;
    const CanvasPen before = dc.GetCurrentPen();
    const std::vector<double> dashes(before.dashes.begin(), before.dashes.end());
    MoveFigureBand(
        *this, [&] { lastPoint_ = p; }, [&] { DrawCopyBand(dc); });
    dc.SelectPen(CanvasPen{before.colour, before.width, dashes});
}

void CCom21::EraseCopyBand(Canvas& dc)
{
    // A press ends the figure the band showed: what it leaves on screen
    // goes, so that the next move draws afresh.
    if (GetMoveStat() == 1) {
        XORmode(dc);
        DrawCopyBand(dc);
    }
    SetMoveStat(0);
}

void CCom21::DrawTemp(Canvas& dc)
{
    if (GetMoveStat() == 1 && GetHostTargetWnd() && GetHostTargetWnd()->GetViewInfo()) {
        XORmode(dc);
        DrawBandOnce(dc);
        return;
    }
    SetMoveStat(0);
}

void CCom21::HandOverCopies(CMyObList& list, bool newGroups)
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    if (newGroups)
        list.SetAnotherGroupID(GetManage().GetMaxGroupID());
    list.SetStop(0);
    host->AddEntities(list);
}

unsigned long CCom21::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (!HasSelection()) {
        guideStage_ = 0;
        return 0;
    }
    EraseCopyBand(dc);
    if (GetCT() == 0) {
        ReSetEnough();
        m_basePoint = p;
        lastPoint_ = p;
        m_pList = TakeSelection(m_basePoint);
        AddCT();
        return ListHandle();
    }
    SetMemorize(0);
    m_destPoint = p;
    SetEnough();
    if (HostView* host = GetHostTargetWnd())
        host->EntryCommand();
    AddCT();
    return ListHandle();
}

void CCom21::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    FollowCopyBand(dc, p);
}

CStroke* CCom21::OnEntryStroke()
{
    CComBase::OnEntryStroke();
    if (!m_pList)
        return nullptr;
    if (GetEnough() != 0 && GetHostTargetWnd()) {
        // Each copy lands with the base point on the destination, in groups
        // of its own: a copy never joins the group it was copied from.
        std::unique_ptr<CMyObList> copies = m_pList->Copy(CDPoint(-m_destPoint.x, -m_destPoint.y));
        HandOverCopies(*copies, true);
        OnEntryStrokeAfter();
    } else {
        m_pList.reset();
    }
    SetMoveStat(0);
    return nullptr;
}

} // namespace tarvek::cad::draw

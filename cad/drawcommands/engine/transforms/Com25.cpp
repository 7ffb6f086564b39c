#include "cad/drawcommands/engine/transforms/Com25.h"

#include "cad/drawcommands/engine/circles/Com10.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"

#include <vector>

namespace tarvek::cad::draw {

CCom25::CCom25(const HostStrings& strings) : CCom21(strings, {kGuideMirrorSelect, kGuideMirrorStart, kGuideMirrorEnd})
{
}

CCom25::~CCom25() = default;

void CCom25::GetGuideString(std::string& text) const
{
    text = GuideText(guideStage_ == 0 ? 0 : static_cast<std::size_t>(GetCT() + 1));
}

void CCom25::DrawMirrorBand(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    if (m_pList && m_axis.end != m_axis.start) {
        std::unique_ptr<CMyObList> mirrored = m_pList->Copy(CDPoint(0.0, 0.0));
        mirrored->Mirror(m_axis);
        mirrored->Draw(dc, *view, CDPoint(0.0, 0.0), 1, 1);
    }
    dc.SelectPen(host->GetRubberPen());
    MyLine(dc, *view, m_axis);
}

void CCom25::EraseMirrorBand(Canvas& dc)
{
    if (GetMoveStat() == 1) {
        XORmode(dc);
        DrawMirrorBand(dc);
    }
    SetMoveStat(0);
}

unsigned long CCom25::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (!HasSelection())
        return 0;
    if (GetCT() == 0) {
        ReSetEnough();
        m_axis = CVect(p, p);
        lastPoint_ = p;
        m_pList = TakeSelection(CDPoint(0.0, 0.0));
        SetMoveStat(0);
        AddCT();
        return ListHandle();
    }
    if (p == m_axis.start)
        return ListHandle();
    ReSetEnough();
    EraseMirrorBand(dc);
    m_axis.end = p;
    SetEnough();
    if (HostView* host = GetHostTargetWnd())
        host->EntryCommand();
    SetCT(0);
    return ListHandle();
}

void CCom25::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0)
        return;
    HostView* host = GetHostTargetWnd();
    if (!host || !host->GetViewInfo())
        return;
    const CanvasPen before = dc.GetCurrentPen();
    const std::vector<double> dashes(before.dashes.begin(), before.dashes.end());
    MoveFigureBand(
        *this,
        [&] {
            lastPoint_ = p;
            m_axis.end = p;
        },
        [&] { DrawMirrorBand(dc); });
    dc.SelectPen(CanvasPen{before.colour, before.width, dashes});
}

CStroke* CCom25::OnEntryStroke()
{
    CComBase::OnEntryStroke();
    HostView* host = GetHostTargetWnd();
    if (GetEnough() != 0 && m_pList && host && m_axis.end != m_axis.start) {
        m_pList->Mirror(m_axis);
        HandOverCopies(*m_pList, true);
        OnEntryStrokeAfter();
    }
    m_pList.reset();
    // One mirrored copy a run.
    if (host)
        host->RequestEndCommand();
    return nullptr;
}

} // namespace tarvek::cad::draw

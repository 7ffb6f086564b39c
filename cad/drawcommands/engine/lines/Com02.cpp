#include "cad/drawcommands/engine/lines/Com02.h"

#include "cad/drawcommands/engine/lines/RubberSegment.h"
#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"

namespace tarvek::cad::draw {

CCom02::CCom02(const HostStrings& strings)
{
    SetPreConv(1);
    SetAutoSet(1);
    SetGuide(0, strings.Get(33002));
    for (std::size_t stage = 1; stage < 10; ++stage)
        SetGuide(stage, strings.Get(33003));
}

unsigned long CCom02::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0 || !building_) {
        building_ = std::make_unique<CLine>();
        SetCT(0);
        SetMoveStat(0);
        ReSetEnough();
    }
    CLine& line = *Line();
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (view && line.GetSize() > 0) {
        // The new segment runs to the pressed point, which a snap or a
        // typed value may have put away from the cursor: the band goes and
        // the segment is drawn as it is.
        line.SelectPen(dc, *view, 1);
        const CDPoint start = line.GetPt(line.GetSize() - 1);
        if (GetMoveStat() == 1)
            MyLine(dc, *view, start, lastPoint_);
        MyLine(dc, *view, start, p);
    }
    line.AddPt(p);
    lastPoint_ = p;
    SetMoveStat(0);
    AddCT();
    if (GetCT() > 1)
        SetEnough();
    return reinterpret_cast<unsigned long>(building_.get());
}

void CCom02::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0 || !building_ || Line()->GetSize() == 0)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    Line()->SelectPen(dc, *view, 1);
    const CDPoint start = Line()->GetPt(Line()->GetSize() - 1);
    if (!MoveRubberSegment(*this, dc, *view, start, lastPoint_, p)) {
        DrawTemp(dc);
        MyLine(dc, *view, start, lastPoint_);
    }
}

void CCom02::DrawTemp(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (building_ && view)
        building_->Draw(dc, *view, 1, CDPoint(0, 0), 1);
    SetMoveStat(0);
}

CStroke* CCom02::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    // Without a view there is nobody to take the line: it is discarded, as
    // the straight line does.
    if (!host || !building_) {
        building_.reset();
        return nullptr;
    }
    CComBase::OnEntryStroke();
    if (GetEnough() == 0 || Line()->GetSize() < 2) {
        building_.reset();
        ReSetEnough();
        return nullptr;
    }
    host->AddEntity(std::move(building_));
    SetMoveStat(0);
    OnEntryStrokeAfter();
    return nullptr;
}

void CCom02::OnBackPoint()
{
    if (!building_ || Line()->GetSize() == 0)
        return;
    CLine& line = *Line();
    std::vector<CDPoint> points = line.GetPointArray();
    points.pop_back();
    DecCT();
    if (points.empty()) {
        building_.reset();
        SetCT(0);
        ReSetEnough();
    } else {
        auto shorter = std::make_unique<CLine>();
        shorter->CopyData(line);
        for (const CDPoint& q : points)
            shorter->AddPt(q);
        building_ = std::move(shorter);
        lastPoint_ = points.back();
        MoveShiftOrign(lastPoint_);
        // Below two vertices the entry would hand over a one-point line.
        if (points.size() < 2)
            ReSetEnough();
    }
    // The host repaints and asks for the fixed segments again (DrawTemp).
    SetMoveStat(0);
}

} // namespace tarvek::cad::draw

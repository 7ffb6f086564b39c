#include "cad/drawcommands/engine/lines/Com01.h"

#include "cad/drawcommands/engine/lines/RubberSegment.h"
#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"

namespace tarvek::cad::draw {

CCom01::CCom01(const HostStrings& strings)
{
    SetPreConv(1);
    SetAutoSet(1);
    // The first point's text before every first point, the second's before
    // every second one.
    for (std::size_t stage = 0; stage < 10; ++stage)
        SetGuide(stage, strings.Get(stage % 2 == 0 ? 33000 : 33001));
}

unsigned long CCom01::OnLButtonDown(Canvas&, const CDPoint& p)
{
    if (GetCT() == 0 || !building_) {
        building_ = std::make_unique<CLine>();
        SetCT(0);
        SetMoveStat(0);
        ReSetEnough();
    }
    Line()->AddPt(p);
    AddCT();
    const unsigned long result = reinterpret_cast<unsigned long>(building_.get());
    if (GetCT() >= 2) {
        SetEnough();
        if (HostView* host = GetHostTargetWnd())
            host->EntryCommand();
    }
    return result;
}

void CCom01::OnMouseMove(Canvas& dc, const CDPoint& p)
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
        MyLine(dc, *view, Line()->GetPt(0), lastPoint_);
    }
}

bool CCom01::EnterLine()
{
    HostView* host = GetHostTargetWnd();
    if (!host || !building_) {
        building_.reset();
        return false;
    }
    CComBase::OnEntryStroke();
    // Fewer than two points is no line, whatever the flag says.
    if (GetEnough() == 0 || Line()->GetSize() < 2) {
        building_.reset();
        ReSetEnough();
        return false;
    }
    building_->SetProperty(stroke_property::kLineType, host->GetCurrentProperty(stroke_property::kLineType));
    building_->SetProperty(stroke_property::kLayer, host->GetCurrentProperty(stroke_property::kLayer));
    building_->SetProperty(stroke_property::kScale, host->GetCurrentProperty(stroke_property::kScale));
    // The host repaints the document: the rubber band goes with it and the
    // line is drawn for good.
    host->AddEntity(std::move(building_));
    SetMoveStat(0);
    OnEntryStrokeAfter();
    return true;
}

CStroke* CCom01::OnEntryStroke()
{
    EnterLine();
    return nullptr;
}

void CCom01::OnBackPoint()
{
    if (!building_ || Line()->GetSize() == 0)
        return;
    // The host repaints after a back step, which takes the band away: the
    // next move draws afresh (state 0) from a new first point.
    SetCT(0);
    SetMoveStat(0);
    ReSetEnough();
    building_.reset();
}

} // namespace tarvek::cad::draw

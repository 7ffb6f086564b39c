#include "cad/drawcommands/engine/lines/Com03.h"

#include "platform/cadcmd/HostView.h"

namespace tarvek::cad::draw {

CCom03::CCom03(const HostStrings& strings)
{
    SetPreConv(1);
    SetAutoSet(1);
    for (std::size_t stage = 0; stage < 10; ++stage)
        SetGuide(stage, strings.Get(33004));
}

void CCom03::SetRect(const CDPoint& c)
{
    CLine* line = Line();
    if (!line || line->GetSize() != 5)
        return;
    const CDPoint first = line->GetPt(0);
    line->SetPt(1, CDPoint(c.x, first.y));
    line->SetPt(2, CDPoint(c.x, c.y));
    line->SetPt(3, CDPoint(first.x, c.y));
}

unsigned long CCom03::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0 || !building_) {
        building_ = std::make_unique<CLine>();
        SetCT(0);
        SetMoveStat(0);
        ReSetEnough();
        for (int k = 0; k < 5; ++k)
            Line()->AddPt(p);
        Line()->SetClosed(true);
    } else {
        // The opposite corner is the pressed point, not the last cursor
        // move's: a snapped or typed press lands where it was put, and a
        // press without a move still makes its rectangle.
        HostView* host = GetHostTargetWnd();
        CViewInfo* view = host ? host->GetViewInfo() : nullptr;
        if (view && GetMoveStat() == 1)
            building_->Draw(dc, *view, 1, CDPoint(0, 0), 1);
        SetMoveStat(0);
        SetRect(p);
    }
    AddCT();
    const unsigned long result = reinterpret_cast<unsigned long>(building_.get());
    if (GetCT() >= 2) {
        SetEnough();
        if (HostView* host = GetHostTargetWnd())
            host->EntryCommand();
    }
    return result;
}

void CCom03::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0 || !building_)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    switch (GetMoveStat()) {
    case 0:
        SetRect(p);
        building_->Draw(dc, *view, 1, CDPoint(0, 0), 1);
        SetMoveStat(1);
        break;
    case 1:
        building_->Draw(dc, *view, 1, CDPoint(0, 0), 1);
        SetRect(p);
        building_->Draw(dc, *view, 1, CDPoint(0, 0), 1);
        break;
    default:
        building_->Draw(dc, *view, 1, CDPoint(0, 0), 1);
        break;
    }
}

CStroke* CCom03::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    // Without a view there is nobody to take the rectangle: it is
    // discarded, as the straight line does.
    if (!host || !building_) {
        building_.reset();
        return nullptr;
    }
    CComBase::OnEntryStroke();
    if (GetEnough() == 0) {
        building_.reset();
        return nullptr;
    }
    host->AddEntity(std::move(building_));
    SetMoveStat(0);
    OnEntryStrokeAfter();
    return nullptr;
}

} // namespace tarvek::cad::draw

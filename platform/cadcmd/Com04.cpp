#include "platform/cadcmd/Com04.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"

namespace tarvek::cad {

CCom04::CCom04()
{
    SetGuide(0, "始点を指示してください");
    SetGuide(1, "次の点を指示してください");
    SetGuide(2, "次の点を指示してください");
    SetGuide(3, "次の点を指示するか確定してください");
}

std::vector<CDPoint> CCom04::Band() const
{
    std::vector<CDPoint> out = points_;
    if (!out.empty()) {
        out.push_back(cursor_);
        out.push_back(points_.front());
    }
    return out;
}

void CCom04::DrawTemp(Canvas& dc)
{
    if (GetMoveStat() != 1)
        return;
    const std::vector<CDPoint> band = Band();
    dc.SetMode(DrawMode::Xor);
    if (HostView* host = GetHostTargetWnd())
        dc.SetPen(host->GetRubberPen());
    dc.Polyline(band);
}

unsigned long CCom04::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    // The band drawn for the previous cursor goes before the vertex changes
    // its shape, or XOR would leave its old outline behind.
    DrawTemp(dc);
    SetMoveStat(0);
    points_.push_back(p);
    cursor_ = p;
    lastPoint_ = p;
    AddCT();
    if (points_.size() >= 3)
        SetEnough();
    return 0;
}

void CCom04::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (points_.empty())
        return;
    DrawTemp(dc);
    cursor_ = p;
    SetMoveStat(1);
    DrawTemp(dc);
}

void CCom04::OnBackPoint()
{
    if (points_.empty())
        return;
    points_.pop_back();
    DecCT();
    if (points_.size() < 3)
        ReSetEnough();
}

CStroke* CCom04::OnEntryStroke()
{
    // The host clears the enough flag before an end's call: only an entry
    // the user chose finds it set, so an end discards the vertices.
    const bool chosen = GetEnough() != 0;
    CComBase::OnEntryStroke();
    std::vector<CDPoint> points = std::move(points_);
    points_.clear();
    SetMoveStat(0);
    if (!chosen || points.size() < 3)
        return nullptr;
    auto line = std::make_unique<CLine>();
    for (const CDPoint& p : points)
        line->AddPt(p);
    line->SetClosed(true);
    HostView* host = GetHostTargetWnd();
    if (host) {
        line->SetProperty(0, host->GetCurrentProperty(0));
        line->SetProperty(1, host->GetCurrentProperty(1));
        line->SetProperty(2, host->GetCurrentProperty(2));
        CMyObList list;
        list.AddTail(std::move(line));
        host->AddEntities(list);
    }
    OnEntryStrokeAfter();
    return nullptr;
}

} // namespace tarvek::cad

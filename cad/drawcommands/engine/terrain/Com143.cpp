/*
 * Moves a sheet's origin to a pressed point. The start builds the sheet's outline once, with its
 * corner at (0, 0); moves and repaints only change where it is drawn. A press stores the point in
 * current_, raises the enough flag and asks the host for the entry, and OnEntryStroke is what
 * writes the origin.
 */
#include "cad/drawcommands/engine/terrain/Com143.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Line.h"

namespace tarvek::cad::draw {

CCom143::CCom143(CPaperSpec* paper) : paper_(paper)
{
    SetAutoSet(1);
    SetPreConv(1);
    SetMemorize(1);
}

void CCom143::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    if (!paper_)
        return;
    auto line = std::make_unique<CLine>();
    line->AddPt(CDPoint(0, 0));
    line->AddPt(CDPoint(paper_->width, 0));
    line->AddPt(CDPoint(paper_->width, paper_->height));
    line->AddPt(CDPoint(0, paper_->height));
    line->AddPt(CDPoint(0, 0));
    // The outline keeps its coordinates from (0, 0); DrawOutline passes current_ as the offset, so
    // following the cursor needs no rebuild.
    outline_ = std::make_unique<CMyObList>();
    outline_->AddTail(std::move(line));
    SetMoveStat(0);
}

void CCom143::DrawOutline(Canvas& dc, const CViewInfo& view) const
{
    outline_->Draw(dc, view, current_, 1, 0);
}

void CCom143::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (!paper_ || !outline_)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    // Every drawing selects its own pen: the band's is not handed back.
    dc.SelectPen(host->GetRubberPen());
    switch (GetMoveStat()) {
    case 0:
        SetMoveStat(1);
        current_ = p;
        DrawOutline(dc, *view);
        break;
    case 1:
        // The first drawing removes the outline at the old point, so it must come before current_
        // changes.
        DrawOutline(dc, *view);
        current_ = p;
        DrawOutline(dc, *view);
        break;
    default:
        DrawOutline(dc, *view);
        break;
    }
}

unsigned long CCom143::OnLButtonDown(Canvas&, const CDPoint& p)
{
    SetMoveStat(0);
    if (GetCT() == 0 && outline_) {
        current_ = p;
        SetEnough();
        if (HostView* host = GetHostTargetWnd())
            host->EntryCommand();
    }
    return reinterpret_cast<unsigned long>(outline_.get());
}

CStroke* CCom143::OnEntryStroke()
{
    CComBase::OnEntryStroke();
    HostView* host = GetHostTargetWnd();
    // Only the press's entry places the sheet: the host's end clears the
    // enough flag first, and an end must not move it.
    if (outline_ && paper_ && host && GetEnough() != 0) {
        // Taken before the origin is overwritten: the host is given the old point, and only if the
        // press really moved it.
        const CDPoint before(paper_->originX, paper_->originY);
        paper_->originX = current_.x;
        paper_->originY = current_.y;
        // With the outline gone, a further entry fails the test above and cannot move the sheet
        // again.
        outline_.reset();
        if (before != current_)
            host->PaperOriginMoved(*paper_, before);
        OnEntryStrokeAfter();
    }
    SetMoveStat(0);
    return nullptr;
}

} // namespace tarvek::cad::draw

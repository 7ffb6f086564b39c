/*
 * Picks a top line, previews hachures towards the line under the cursor, and adds the previewed
 * set on the second press. The counter separates the two phases: 0 waits for the top line, 1 for
 * the foot. Moves rebuild list_, and the entry hands over that list without computing it again.
 * top_ and foot_ point to strokes that the drawing's manager found; the command does not own them,
 * but it must take the highlight off top_ before letting go of it.
 */
#include "cad/drawcommands/engine/terrain/Com63.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/ObjManage.h"

namespace tarvek::cad::draw {

namespace {

// The pick filters: the top line only among polylines; the foot among
// polylines and plain strokes.
CObjManage::SnapFilter kebaFilter(bool withStrokes)
{
    CObjManage::SnapFilter filter{};
    filter[stroke_type::kLine] = 1;
    if (withStrokes)
        filter[stroke_type::kStroke] = 1;
    return filter;
}

CDPoint kebaPaper(const CViewInfo& view, const DevicePoint& p)
{
    return view.ViewToPap(CDPoint(p.x, p.y));
}

} // namespace

CCom63::CCom63(const HostStrings& strings)
{
    SetAutoSet(0);
    SetPreConv(0);
    guides_[0] = strings.Get(kGuideKebaTop);
    guides_[1] = strings.Get(kGuideKebaFoot);
}

// Covers a command that goes away before its entry; the entry clears top_, so the highlight is not
// cancelled twice.
CCom63::~CCom63()
{
    if (top_)
        top_->CancelHilight();
}

void CCom63::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    if (HostView* host = GetHostTargetWnd())
        host->Command32855();
}

void CCom63::GetGuideString(std::string& text) const
{
    text = guides_[GetCT() == 0 ? 0 : 1];
}

CStroke* CCom63::PickFoot(const CDPoint& p)
{
    CDPoint nearest;
    double distance = 0.0;
    const CObjManage::SnapFilter filter = kebaFilter(true);
    CStroke* picked = GetManage().GetSnapedStroke(p, nearest, distance, kKebaPickAperture, &filter);
    // The pick gives one stroke only: if that is the top line the result is null, even if another
    // line lies within the aperture.
    return picked == top_ ? nullptr : picked;
}

// Indexing the foot's segments is done once per foot: while the cursor stays on the same line, the
// index is kept.
void CCom63::SetFoot(CStroke* foot)
{
    if (foot == foot_)
        return;
    foot_ = foot;
    footIndex_.reset();
    if (foot_)
        footIndex_.emplace(*foot_);
}

unsigned long CCom63::OnLButtonDown(Canvas& dc, const DevicePoint& p)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return 0;
    const CDPoint at = kebaPaper(*view, p);
    ReSetEnough();
    if (GetCT() == 0) {
        CDPoint nearest;
        double distance = 0.0;
        const CObjManage::SnapFilter filter = kebaFilter(false);
        auto* top =
            dynamic_cast<CLine*>(GetManage().GetSnapedStroke(at, nearest, distance, kKebaPickAperture, &filter));
        // A press that hits no polyline leaves the counter at 0, so the user can simply press
        // again.
        if (!top)
            return 0;
        top->Hilight(dc, *view, 1);
        top_ = top;
        SetMoveStat(0);
        AddCT();
        return reinterpret_cast<unsigned long>(top);
    }
    CStroke* foot = PickFoot(at);
    // The set shown stays what the entry hands over; the foot only names it.
    foot_ = foot;
    footIndex_.reset();
    SetEnough();
    host->EntryCommand();
    return reinterpret_cast<unsigned long>(foot);
}

void CCom63::MakeKebaShapes()
{
    // The list object is reused and emptied first, so a missing top, foot or index leaves an empty
    // set and a step of 0, not the previous result.
    if (list_)
        list_->DeleteAll();
    else
        list_ = std::make_unique<CMyObList>();
    lastStep_ = 0.0;
    if (!top_ || !foot_ || !footIndex_)
        return;
    // The draw:: prefix is needed: inside the class the plain name finds this method, which hides
    // the free function.
    lastStep_ = draw::MakeKebaShapes(*top_, *footIndex_, *list_);
}

void CCom63::DrawList(Canvas& dc, const CViewInfo& view) const
{
    if (list_)
        list_->Draw(dc, view, CDPoint(0.0, 0.0), 1, 0);
}

void CCom63::OnMouseMove(Canvas& dc, const DevicePoint& p)
{
    if (GetCT() != 1)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    const CDPoint at = kebaPaper(*view, p);
    dc.SelectPen(host->GetRubberPen());
    CStroke* foot = PickFoot(at);
    // Leaving before anything is drawn or rebuilt keeps the set on screen and list_ in step.
    if (!foot)
        return;
    SetFoot(foot);
    switch (GetMoveStat()) {
    case 0:
        SetMoveStat(1);
        MakeKebaShapes();
        DrawList(dc, *view);
        break;
    case 1:
        // The old set must be drawn over before the rebuild, which deletes the very shapes needed
        // to erase it.
        DrawList(dc, *view);
        MakeKebaShapes();
        DrawList(dc, *view);
        break;
    default:
        DrawList(dc, *view);
        break;
    }
}

void CCom63::DrawTemp(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    // With no set on screen, or no means of drawing it, the state goes back to 0 so that the next
    // move draws without erasing first.
    if (GetMoveStat() != 1 || !view || !list_) {
        SetMoveStat(0);
        return;
    }
    dc.SelectPen(host->GetRubberPen());
    DrawList(dc, *view);
}

CStroke* CCom63::OnEntryStroke()
{
    CComBase::OnEntryStroke();
    HostView* host = GetHostTargetWnd();
    if (!host || !GetEnough())
        return nullptr;
    if (top_) {
        top_->CancelHilight();
        top_ = nullptr;
    }
    if (list_ && !list_->IsEmpty()) {
        // One number above the highest group in use joins the hachures without merging them into
        // an existing group: with a maximum of 7 they become group 8.
        list_->SetGroupID(GetManage().GetMaxGroupID() + 1);
        host->AddEntities(*list_);
        list_->SetStop(0);
    }
    OnEntryStrokeAfter();
    host->Command32855();
    host->RequestEndCommand();
    return nullptr;
}

} // namespace tarvek::cad::draw

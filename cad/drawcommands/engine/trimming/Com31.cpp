/*
 * Collects cut points on one entity and swaps the entity for its pieces at the entry. Presses fill
 * current_ and then cutPoints_, while mouse moves only show a candidate mark in XOR mode.
 * OnEntryStroke consumes both fields and leaves them empty, so the press after it starts with a
 * new pick. The document's entities are replaced there and not at the presses.
 */
#include "cad/drawcommands/engine/trimming/Com31.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcmd/SnapStroke.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/ObjManage.h"

#include <algorithm>

namespace tarvek::cad::draw {

namespace {

// The cut mark's size on screen, in pixels.
constexpr int kCutMarkPixels = 8;

} // namespace

CDPoint GetCutableNear(const CStroke& stroke, const CDPoint& p)
{
    // Starts as p, so p itself is the answer if the search leaves it untouched.
    CDPoint nearest = p;
    stroke.GetNearestPoint(p, nearest);
    nearest.SetFlag(0);
    return nearest;
}

CCom31::CCom31(const HostStrings& strings)
    : guidePick_(strings.Get(kGuideCutPick)), guidePoints_(strings.Get(kGuideCutPoints))
{
    SetAutoSet(0);
    SetPreConv(1);
}

CCom31::~CCom31() = default;

void CCom31::OnCommandChoice()
{
    SetAutoSet(0);
    CComBase::OnCommandChoice();
    if (HostView* host = GetHostTargetWnd()) {
        host->NotifyCut(1, 3);
        host->Command32855();
    }
}

unsigned long CCom31::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return 0;
    // Withdrawn at each press and given again below only once an entity is held, so the press that
    // picks the entity does not count as a cut.
    ReSetEnough();
    if (!current_) {
        CSnapStrokeOne picker;
        picker.SetHostTargetWnd(host);
        picker.OnLButtonDown(dc, p);
        CStroke* picked = picker.Picked();
        if (!picked)
            return 0;
        // The picker selected it; only the highlight marks it here.
        picked->SetSnap(0);
        current_ = picked;
        SetMoveStat(0);
        SetAutoSet(1);
        host->NotifyCut(1, 0);
        return reinterpret_cast<unsigned long>(picked);
    }
    SetEnough();
    // The hover mark comes from the same function, so the point stored is the one a hover at this
    // position shows.
    const CDPoint cut = GetCutableNear(*current_, p);
    if (std::find(cutPoints_.begin(), cutPoints_.end(), cut) == cutPoints_.end())
        cutPoints_.push_back(cut);
    PSETmode(dc);
    current_->SelectPen(dc, *view, 1);
    Symbol(dc, *view, cut, 2, kCutMarkPixels);
    return reinterpret_cast<unsigned long>(current_);
}

void CCom31::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view || !current_)
        return;
    XORmode(dc);
    current_->SelectPen(dc, *view, 1);
    // States 1 and 2 both mean a mark is on screen at mark_; drawing it again in XOR mode removes
    // it, so mark_ must not change before this. State 2 asks for the removal alone.
    if (GetMoveStat() == 1 || GetMoveStat() == 2) {
        Symbol(dc, *view, mark_, 2, kCutMarkPixels);
        if (GetMoveStat() == 2) {
            SetMoveStat(0);
            return;
        }
    }
    mark_ = GetCutableNear(*current_, p);
    Symbol(dc, *view, mark_, 2, kCutMarkPixels);
    lastPoint_ = p;
    SetMoveStat(1);
}

void CCom31::DrawTemp(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    SetMoveStat(0);
    if (!view)
        return;
    PSETmode(dc);
    for (const CDPoint& c : cutPoints_)
        Symbol(dc, *view, c, 0, kCutMarkPixels);
}

CStroke* CCom31::OnEntryStroke()
{
    // Taken out of the field first, so a further call, such as the one from OnCommandEnd after an
    // entry, finds null and only drops leftover points.
    CStroke* current = std::exchange(current_, nullptr);
    HostView* host = GetHostTargetWnd();
    if (!current) {
        cutPoints_.clear();
        return nullptr;
    }
    CComBase::OnEntryStroke();
    current->CancelHilight();
    SetAutoSet(0);
    SetMoveStat(0);
    std::unique_ptr<CMyObList> pieces = cutPoints_.empty() ? nullptr : current->Cut(cutPoints_);
    cutPoints_.clear();
    if (pieces && !pieces->IsEmpty() && host) {
        // Erased only after Cut has returned pieces; with no cut points or no pieces the entity
        // stays in the document.
        GetManage().EraseStroke(*current);
        host->AddEntities(*pieces);
    }
    OnEntryStrokeAfter();
    return nullptr;
}

void CCom31::OnCommandEnd()
{
    OnEntryStroke();
}

void CCom31::GetGuideString(std::string& text) const
{
    text = current_ ? guidePoints_ : guidePick_;
}

} // namespace tarvek::cad::draw

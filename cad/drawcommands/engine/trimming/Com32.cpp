/*
 * Cuts a set of selected entities, pick after pick, at their crossings with the entity picked. The
 * working set is held twice, as copies in targets_ and as document entities in sources_, and the
 * same position in both must mean the same entity. A press sets the cutter and runs OnEntryStroke
 * at once, which cuts the copies, replaces the originals and makes the pieces the new working set.
 * A null targets_ means the selection has not been taken yet, and the next press takes it.
 */
#include "cad/drawcommands/engine/trimming/Com32.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcmd/SnapStroke.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/ObjManage.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace tarvek::cad::draw {

namespace {

constexpr int kCrossCutMarkPixels = 8;
// How far from an entity the cursor may be for its crossings to show (mm).
constexpr double kCrossCutHoverAperture = 2.0;

// A range test, so it relies on the numeric order of the stroke_type constants: whatever is
// numbered between the two bounds counts as a cutter.
bool crossCutCuts(const CStroke& s)
{
    const int t = s.GetStrokeType();
    return t >= stroke_type::kLine && t <= stroke_type::kSpline;
}

} // namespace

CCom32::CCom32(const HostStrings& strings)
    : guideSelect_(strings.Get(kGuideCrossCutSelect)), guidePick_(strings.Get(kGuideCrossCutPick))
{
    SetAutoSet(0);
    SetPreConv(1);
}

CCom32::~CCom32() = default;

// Leaves targets_ non-null even when nothing is drawn or selected; callers test for null and for
// an empty list separately.
void CCom32::MakeTargets()
{
    targets_ = std::make_unique<CMyObList>();
    sources_.clear();
    CObjManage& manage = GetManage();
    const std::optional<CVect> all = manage.GetStrokeList().GetMinMax();
    if (!all)
        return;
    // Every live entity with a box, in drawing order: only those can be
    // selected.
    for (CStroke* s : manage.QueryBox(*all)) {
        if (s->GetSnap() == 0)
            continue;
        sources_.push_back(s);
        std::unique_ptr<CStroke> copy = s->Clone();
        // The copy is unselected while its source stays selected; the selection is put back on the
        // pieces after a cut.
        copy->SetSnap(0);
        targets_->AddTail(std::move(copy));
    }
}

void CCom32::OnCommandChoice()
{
    if (GetHostTargetWnd() && GetManage().IsSnaped()) {
        SetSelectRequest(0);
        MakeTargets();
        AddCT();
        guideStage_ = 1;
        SetMouseType(0);
    } else {
        // Nothing is selected yet, so the targets are taken later, in SetSelectEnter or at the
        // first press.
        SetSelectRequest(1);
        SetMouseType(3);
    }
    SetAutoSet(0);
    CComBase::OnCommandChoice();
}

void CCom32::SetSelectEnter()
{
    SetSelectRequest(0);
    AddCT();
    guideStage_ = 1;
    if (!targets_)
        MakeTargets();
    SetMouseType(0);
}

// Forgets the preview without touching the screen; ErasePreview needs the points, so it has to run
// before this.
void CCom32::PointMemFree()
{
    preview_.reset();
    previewed_ = nullptr;
}

// Draws in XOR mode, so one call shows the marks and the next removes them, provided preview_ is
// the same for both.
void CCom32::ErasePreview(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view || !preview_)
        return;
    XORmode(dc);
    dc.SelectPen(host->GetRubberPen());
    for (const CDPoint& c : *preview_)
        Symbol(dc, *view, c, 0, kCrossCutMarkPixels);
}

unsigned long CCom32::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return 0;
    if (!targets_)
        MakeTargets();
    if (targets_->IsEmpty()) {
        // The empty list is dropped so that the next press reads the selection afresh instead of
        // finding an empty set again.
        targets_.reset();
        sources_.clear();
        SetCT(0);
        return 0;
    }
    guideStage_ = 1;
    CSnapStrokeOne picker;
    picker.SetHostTargetWnd(host);
    // Must be read before the picker runs, because the picker selects what it finds and the
    // earlier state would be lost.
    const bool wasSelected = [&] {
        CDPoint nearest;
        double distance = 0.0;
        const CStroke* under = GetManage().GetSnapedStroke(p, nearest, distance, 2.0);
        return under && under->GetSnap() != 0;
    }();
    picker.OnLButtonDown(dc, p);
    CStroke* picked = picker.Picked();
    SetMouseType(0);
    if (!picked)
        return 0;
    // The picker selected it; a target keeps its selection, the cutter
    // never does (it must not be erased with the targets).
    if (!wasSelected)
        picked->SetSnap(0);
    cutter_ = picked;
    // OnEntryStroke treats a missing enough mark as the end of the command, so this has to come
    // before the call.
    SetEnough();
    OnEntryStroke();
    return reinterpret_cast<unsigned long>(picked);
}

void CCom32::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    if (!host || !targets_ || targets_->IsEmpty())
        return;
    CDPoint nearest;
    double distance = 0.0;
    const CStroke* under = GetManage().GetSnapedStroke(p, nearest, distance, kCrossCutHoverAperture);
    if (GetMoveStat() == 2) {
        ErasePreview(dc);
        PointMemFree();
        SetMoveStat(0);
        return;
    }
    if (!under)
        return;
    if (GetMoveStat() == 1) {
        // The marks for this entity are already on screen; drawing them again would remove them.
        if (under == previewed_)
            return;
        ErasePreview(dc);
    }
    preview_ = std::make_unique<std::vector<CDPoint>>(targets_->MakeCrossPointArray(*under));
    previewed_ = under;
    ErasePreview(dc); // XOR: draws it
    lastPoint_ = p;
    SetMoveStat(1);
}

CStroke* CCom32::OnEntryStroke()
{
    PointMemFree();
    if (!GetEnough()) {
        OnCommandEnd();
        return nullptr;
    }
    CStroke* cutter = std::exchange(cutter_, nullptr);
    HostView* host = GetHostTargetWnd();
    if (cutter)
        cutter->CancelHilight();
    CComBase::OnEntryStroke();
    SetMoveStat(0);
    if (!cutter || !host || !targets_ || !crossCutCuts(*cutter))
        return nullptr;
    // The cutter leaves the targets and stays as it is.
    const auto self = std::find(sources_.begin(), sources_.end(), cutter);
    if (self != sources_.end()) {
        // Both lists lose the same position: a cutter found at sources_[2] removes copy 2 as well.
        // Dropping it from one list only would pair later copies with the wrong entities.
        targets_->RemoveAt(static_cast<int>(self - sources_.begin()));
        sources_.erase(self);
        cutter->SetSnap(0);
    }
    CMyObList result;
    bool cut = false;
    for (const CStroke& target : *targets_) {
        const std::vector<CDPoint> crossings = target.MakeCrossPointArray(*cutter);
        std::unique_ptr<CMyObList> pieces = crossings.empty() ? nullptr : target.Cut(crossings);
        if (pieces && !pieces->IsEmpty()) {
            result.AddTailList(*pieces);
            cut = true;
        } else {
            // Uncut targets go into the result too, since all of sources_ is erased below. With
            // three targets, one of them cut into two pieces, the result holds four entities.
            result.AddTail(target.Copy(CDPoint(0, 0)));
        }
    }
    // A cutter that crosses no target changes nothing: the targets are not
    // erased and entered again as an undo step of their own.
    if (!cut) {
        OnEntryStrokeAfter();
        return nullptr;
    }
    for (CStroke* s : sources_)
        GetManage().EraseStroke(*s);
    result.SetSnapAll(1);
    // Collected before AddEntities receives the list. They become sources_, so this relies on the
    // document keeping these very objects and not copies of them.
    std::vector<CStroke*> handed;
    for (CStroke& s : result)
        handed.push_back(&s);
    // Copied in the order of handed, which keeps targets_ and sources_ matched for the next pick.
    auto next = result.Copy(CDPoint(0, 0));
    next->SetSnapAll(0);
    host->AddEntities(result);
    // The pieces are the targets of the next cut.
    targets_ = std::move(next);
    sources_ = std::move(handed);
    OnEntryStrokeAfter();
    return nullptr;
}

// Also reached from OnEntryStroke when no cutter was pressed, so an entry without a pick ends the
// work on this set.
void CCom32::OnCommandEnd()
{
    PointMemFree();
    targets_.reset();
    sources_.clear();
    if (HostView* host = GetHostTargetWnd())
        host->Command32855();
}

void CCom32::GetGuideString(std::string& text) const
{
    text = guideStage_ == 1 ? guidePick_ : guideSelect_;
}

} // namespace tarvek::cad::draw

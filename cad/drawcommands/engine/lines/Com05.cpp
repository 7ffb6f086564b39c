#include "cad/drawcommands/engine/lines/Com05.h"

#include "cad/drawcommands/engine/circles/Com10.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcmd/SnapStroke.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/ObjManage.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tarvek::cad::draw {

namespace {

// Clears the hand-over flag however the hand-over ends.
class Com05EnteringGuard {
public:
    explicit Com05EnteringGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~Com05EnteringGuard() { flag_ = false; }
    Com05EnteringGuard(const Com05EnteringGuard&) = delete;
    Com05EnteringGuard& operator=(const Com05EnteringGuard&) = delete;

private:
    bool& flag_;
};

// A plain polyline's parallels on one side differ only in how far each
// vertex has moved along its own direction: the mitred corner of two moved
// segments moves linearly with the distance. So the parallel at distance t
// is Z + t (U - Z), vertex by vertex, Z and U the parallels at 0 and 1 on
// that side, and two offsets serve any count (100 parallels of a long line
// at every cursor move). False, nothing changed, for any other kind, or
// when the two do not match vertex for vertex.
template <class DistanceOf>
bool com05LinearParallels(const CStroke& entity, const CDPoint& side, const CVect* segment, CMyObList& copies,
                          const DistanceOf& distanceOf)
{
    if (typeid(entity) != typeid(CLine))
        return false;
    CLine zero = static_cast<const CLine&>(entity);
    CLine unit = zero;
    if (zero.MakePara(entity, &side, segment, 0.0) != 1 || unit.MakePara(entity, &side, segment, 1.0) != 1 ||
        zero.GetSize() != unit.GetSize() || zero.IsClosed() != unit.IsClosed())
        return false;
    const std::vector<CDPoint>& z = zero.GetPointArray();
    const std::vector<CDPoint>& u = unit.GetPointArray();
    for (int j = 0; j < copies.GetCount(); ++j) {
        auto* copy = dynamic_cast<CLine*>(&copies.GetAt(j));
        if (!copy)
            return false;
        const double t = distanceOf(j);
        *copy = zero;
        for (std::size_t i = 0; i < z.size(); ++i) {
            CDPoint q(z[i].x + t * (u[i].x - z[i].x), z[i].y + t * (u[i].y - z[i].y));
            q.SetFlag(z[i].GetFlag());
            copy->SetPt(static_cast<int>(i), q);
        }
    }
    return true;
}

} // namespace

CCom05::CCom05(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state) : state_(std::move(state))
{
    SetPreConv(1);
    SetAutoSet(0);
    guides_ = {strings.Get(kGuideParallelSettings), strings.Get(kGuideParallelPick), strings.Get(kGuideParallelSide)};
    for (std::size_t stage = 0; stage < guides_.size(); ++stage)
        SetGuide(stage, guides_[stage]);
}

CCom05::~CCom05() = default;

std::unique_ptr<CComBase> CCom05::Make(const DrawCommandContext& context)
{
    return std::make_unique<CCom05>(*context.strings, context.state);
}

CCom05Settings& CCom05::Settings()
{
    return state_->Com05Settings();
}

void CCom05::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    SetAutoSet(0);
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    host->Command32855();
    host->Command32855();
    if (!RunSettingsDialog()) {
        host->RequestEndCommand();
        return;
    }
    std::string guide;
    GetGuideString(guide);
    DispGuideString(guide);
}

bool CCom05::RunSettingsDialog()
{
    // The dialog edits a copy: a cancel leaves the kept settings as they were.
    CCom05Settings edited = Settings();
    if (!state_->Dialogs().RunCom05Dialog(DialogCaption(), edited) || !Com05CheckSettings(edited).empty())
        return false;
    Settings() = edited;
    spacing_ = ConvertCoordinate(edited.m_value, edited.m_tanni, 0.0);
    confirmed_ = 1;
    return true;
}

void CCom05::GetGuideString(std::string& text) const
{
    // The settings' text until the dialog was confirmed, then the pick's and
    // the side's, one further on than the counter.
    const std::size_t stage = confirmed_ ? static_cast<std::size_t>(std::min(GetCT() + 1, 2)) : 0;
    text = guides_[stage];
}

double CCom05::CursorDistance(const CStroke& entity, const CDPoint& p) const
{
    if (segment_)
        return GetDistLP(*segment_, p);
    double d = 0.0;
    CDPoint nearest;
    CVect scratch;
    if (entity.GetOnlineNear(p, nearest, d, &scratch) != 1)
        d = 0.0;
    return d;
}

long long CCom05::ParallelCount(double d)
{
    const CCom05Settings& settings = Settings();
    if (settings.m_haichi != 1)
        return std::clamp<long long>(settings.m_hon, 0, kCom05CountMax);
    // Held within the dialog's limit before it becomes a count: a far cursor
    // over a fine spacing asks for more than any count holds, and spacing 0
    // fits no line.
    const double whole = spacing_ > 0.0 ? std::trunc(d / spacing_) : 0.0;
    return whole >= 0.0 ? static_cast<long long>(std::min(whole, static_cast<double>(kCom05CountMax))) : 0;
}

double CCom05::ParallelOffset(long long j, double d, long long n)
{
    return Settings().m_haichi == 2 ? static_cast<double>(j + 1) * d / static_cast<double>(n)
                                    : static_cast<double>(j + 1) * spacing_;
}

void CCom05::TakeNearest(const CDPoint& p)
{
    CVect segment;
    double distance = 0.0;
    int index = -1;
    segment_.reset();
    if (picked_->GetOnlineNear(p, nearest_, distance, &segment, &index) == 1 && index >= 0)
        segment_ = segment;
}

int CCom05::MakeParaList(const CStroke& entity, const CDPoint& p)
{
    const double d = CursorDistance(entity, p);
    const long long n = ParallelCount(d);
    if (copies_.GetCount() != n) {
        copies_.DeleteAll();
        for (long long j = 0; j < n; ++j)
            copies_.AddTail(entity.Copy(CDPoint(0.0, 0.0)));
    }
    const CVect* segment = segment_ ? &*segment_ : nullptr;
    const auto distanceOf = [&](long long j) { return ParallelOffset(j, d, n); };
    if (n >= 2 && com05LinearParallels(entity, p, segment, copies_, distanceOf))
        return 1;
    for (long long j = 0; j < n; ++j) {
        const double distance = distanceOf(j);
        if (copies_.GetAt(static_cast<int>(j)).MakePara(entity, &p, segment, distance) != 1) {
            // This kind makes no parallel: none, rather than copies lying on
            // the entity itself.
            copies_.DeleteAll();
            break;
        }
    }
    return 1;
}

// The copies are drawn with the pen selected on the canvas, so the rubber
// pen must be selected, not only set: a canvas fresh for each move answers
// black otherwise, which vanishes in XOR on the black drawing.
void CCom05::DrawBand(Canvas& dc, const CViewInfo& view) const
{
    MyLine(dc, view, nearest_, lastPoint_);
    copies_.Draw(dc, view, CDPoint(0.0, 0.0), 1, 0);
}

void CCom05::XorBand(Canvas& dc, HostView& host, const CViewInfo& view) const
{
    XORmode(dc);
    dc.SelectPen(host.GetRubberPen());
    DrawBand(dc, view);
}

void CCom05::PrepareCopies()
{
    for (CStroke& copy : copies_) {
        TakeCurrentProperties(*this, copy);
        // Copies of the picked entity would come in selected, as it is.
        copy.SetSnap(0);
    }
    copies_.SetGroupID(GetManage().GetMaxGroupID() + 1);
}

unsigned long CCom05::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (entering_ || !view)
        return 0;
    ReSetEnough();
    if (GetCT() == 0) {
        ReleasePicked();
        copies_.DeleteAll();
        segment_.reset();
        CSnapStrokeOne picker;
        picker.SetHostTargetWnd(host);
        auto* picked = reinterpret_cast<CStroke*>(picker.OnLButtonDown(dc, p));
        picker.SetHostTargetWnd(nullptr);
        if (!picked)
            return 0;
        picked_ = picked;
        picked_->ResetPointCapture();
        MakeParaList(*picked_, p);
        TakeNearest(p);
        SetMoveStat(0);
        AddCT();
        SetAutoSet(1);
        SetMouseType(0);
        return 0;
    }
    if (GetCT() == 1) {
        // The band goes before the entry; the host repaints the parallels.
        if (GetMoveStat() == 1)
            XorBand(dc, *host, *view);
        SetMoveStat(0);
        SetEnough();
        host->EntryCommand();
        SetAutoSet(0);
    }
    return 0;
}

void CCom05::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() != 1 || !picked_)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    dc.SelectPen(host->GetRubberPen());
    switch (GetMoveStat()) {
    case 0:
        SetMoveStat(1);
        lastPoint_ = p;
        MakeParaList(*picked_, p);
        DrawBand(dc, *view);
        break;
    case 1:
        DrawBand(dc, *view);
        lastPoint_ = p;
        MakeParaList(*picked_, p);
        DrawBand(dc, *view);
        break;
    default:
        DrawBand(dc, *view);
        break;
    }
}

void CCom05::DrawTemp(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (GetCT() != 1 || GetMoveStat() != 1 || !view) {
        SetMoveStat(0);
        return;
    }
    XorBand(dc, *host, *view);
}

void CCom05::ReleasePicked()
{
    if (!picked_)
        return;
    picked_->CancelHilight();
    picked_->SetSnap(0);
    picked_ = nullptr;
}

CStroke* CCom05::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    segment_.reset();
    if (!host) {
        // No document to hand anything to: the cycle is dropped.
        copies_.DeleteAll();
        picked_ = nullptr;
        SetCT(0);
        ReSetEnough();
        return nullptr;
    }
    if (!picked_)
        return nullptr;
    CComBase::OnEntryStroke();
    SetMoveStat(0);
    if (copies_.IsEmpty()) {
        ReleasePicked();
        return nullptr;
    }
    if (!GetEnough()) {
        copies_.DeleteAll();
        ReleasePicked();
        host->RequestEndCommand();
        return nullptr;
    }
    PrepareCopies();
    {
        const Com05EnteringGuard guard(entering_);
        try {
            host->AddEntities(copies_);
        } catch (...) {
            // What the host did not take is still ours.
            copies_.DeleteAll();
            ReleasePicked();
            throw;
        }
    }
    ReleasePicked();
    // The host takes every entity; any left would be the command's own.
    copies_.DeleteAll();
    OnEntryStrokeAfter();
    return nullptr;
}

} // namespace tarvek::cad::draw

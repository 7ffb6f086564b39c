#include "cad/drawcommands/engine/trimming/Com30.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObjManage.h"

#include <optional>

namespace tarvek::cad::draw {

namespace {

constexpr int kPointsRectMode = 3;
constexpr int kPointsPolygonMode = 4;

bool pointsWindowMode(int mode)
{
    return mode == kPointsRectMode || mode == kPointsPolygonMode;
}

bool pointsAnyCaptured(const CStroke& s)
{
    for (const CDPoint& v : s.GetVertices())
        if (v.GetFlag() == 1)
            return true;
    return false;
}

// No selection, no highlight and no vertex captured: what a pick starts
// from and what a dropped pick leaves.
void pointsClearMarks(CObjManage& manage)
{
    manage.ResetSnapAll();
    if (const std::optional<CVect> all = manage.GetStrokeList().GetMinMax())
        for (CStroke* s : manage.QueryBox(*all)) {
            s->ResetPointCapture();
            s->CancelHilight();
        }
}

} // namespace

CCom30::CCom30(const HostStrings& strings)
    : guidePick_(strings.Get(kGuidePointsPick)), guideBase_(strings.Get(kGuidePointsBase)),
      guideDestination_(strings.Get(kGuidePointsDestination))
{
    SetAutoSet(0);
    SetPreConv(1);
}

CCom30::~CCom30() = default;

void CCom30::OnCommandChoice()
{
    SetAutoSet(0);
    CComBase::OnCommandChoice();
    if (HostView* host = GetHostTargetWnd())
        host->Command32855();
    SetMouseType(3);
}

int CCom30::PickMode() const
{
    HostView* host = GetHostTargetWnd();
    return host ? host->GetPickMode() : 0;
}

void CCom30::StartPicker(int mode)
{
    pointsClearMarks(GetManage());
    if (mode == kPointsRectMode)
        picker_ = std::make_unique<CSnapStrokeRect>(0);
    else if (mode == kPointsPolygonMode)
        picker_ = std::make_unique<CSnapStrokePolygon>(0);
    else
        picker_ = std::make_unique<CSnapStrokeOne>();
    picker_->SetHostTargetWnd(GetHostTargetWnd());
    SetAutoSet(0);
}

void CCom30::MirrorPicker()
{
    if (picker_ && picker_->GetEnough())
        SetEnough();
    else
        ReSetEnough();
}

void CCom30::FinishWindow()
{
    picker_->OnEntryStroke();
    picker_.reset();
    CObjManage& manage = GetManage();
    // An entity the window caught partly: its captured vertices move too.
    if (const std::optional<CVect> all = manage.GetStrokeList().GetMinMax())
        for (CStroke* s : manage.QueryBox(*all))
            if (pointsAnyCaptured(*s))
                s->SetSnap(1);
    ReSetEnough();
    if (manage.IsSnaped()) {
        moving_ = true;
        SetEnough();
        SetAutoSet(1);
        SetMouseType(0);
        if (HostView* host = GetHostTargetWnd())
            host->ShowGuideText(guideDestination_);
    }
}

void CCom30::TakeSinglePick(const CStroke& picked, const CDPoint& p)
{
    SetMemorize(0);
    work_ = GetManage().MakeGroupFromSnap(CDPoint(0, 0));
    int index = -1;
    base_ = picked.GetOldPoint(p, index);
    base_.SetFlag(0);
    // The picked vertex alone moves: a line's or leader's point, a
    // picture's frame corner.
    CStroke* first = work_->GetFirstStroke();
    if (first)
        first->ResetPointCapture();
    if (first && index >= 0) {
        first->SetPointCapture(index, 1);
        const auto* line = dynamic_cast<const CLine*>(first);
        if (line && index < line->GetSize()) {
            const int last = line->GetSize() - 1;
            const bool closedFigure = line->GetSize() > 3 && line->GetPt(0) == line->GetPt(last);
            if (closedFigure && index == 0)
                first->SetPointCapture(last, 1);
            else if (closedFigure && index == last)
                first->SetPointCapture(0, 1);
        }
    }
    MoveShiftOrign(base_);
    AddCT();
    moving_ = true;
    SetEnough();
    SetAutoSet(1);
}

unsigned long CCom30::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return 0;
    const int mode = PickMode();
    if (!moving_) {
        if (!picker_)
            StartPicker(mode);
        picker_->OnLButtonDown(dc, p);
        if (pointsWindowMode(mode)) {
            // A rectangle is complete at its second press; a polygon waits
            // for the entry.
            if (mode == kPointsRectMode && picker_->GetEnough())
                FinishWindow();
            else
                MirrorPicker();
        } else if (auto* one = dynamic_cast<CSnapStrokeOne*>(picker_.get()); one && one->Picked()) {
            const CStroke& picked = *one->Picked();
            picker_.reset();
            TakeSinglePick(picked, p);
        }
        if (moving_)
            SetMouseType(0);
        return 0;
    }
    if (GetCT() == 0) {
        base_ = p;
        base_.SetFlag(0);
        MoveShiftOrign(base_);
        work_ = GetManage().MakeGroupFromSnap(CDPoint(0, 0));
        SetMoveStat(0);
        AddCT();
        return 0;
    }
    if (GetCT() == 1) {
        DrawBand(dc);
        AddCT();
        dest_ = p;
        dest_.SetFlag(0);
        host->EntryCommand();
    }
    return 0;
}

void CCom30::DrawBand(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (view && work_ && GetMoveStat() == 1) {
        auto moved = work_->Copy(CDPoint(0, 0));
        moved->Offset(CDPoint(-offset_.x, -offset_.y), 0);
        XORmode(dc);
        dc.SelectPen(host->GetRubberPen());
        moved->Draw(dc, *view, CDPoint(0, 0), 1, 0);
    }
    SetMoveStat(0);
}

void CCom30::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    if (!moving_) {
        if (picker_)
            picker_->OnMouseMove(dc, p);
        return;
    }
    if (GetCT() < 1 || !work_)
        return;
    const int state = GetMoveStat();
    DrawBand(dc);
    if (state == 2)
        return;
    offset_ = CDPoint(p.x - base_.x, p.y - base_.y);
    auto moved = work_->Copy(CDPoint(0, 0));
    moved->Offset(CDPoint(-offset_.x, -offset_.y), 0);
    XORmode(dc);
    dc.SelectPen(host->GetRubberPen());
    moved->Draw(dc, *view, CDPoint(0, 0), 1, 0);
    lastPoint_ = p;
    SetMoveStat(1);
}

int CCom30::GetEnBack() const
{
    return !moving_ && picker_ && PickMode() == kPointsPolygonMode ? picker_->GetEnBack() : 0;
}

void CCom30::OnBackPoint()
{
    if (moving_ || !picker_)
        return;
    picker_->OnBackPoint();
    MirrorPicker();
}

CStroke* CCom30::OnEntryStroke()
{
    SetMouseType(3);
    if (!moving_ && picker_) {
        // The user's entry closes the polygon window; an end drops it.
        if (GetEnough() && picker_->GetEnough())
            FinishWindow();
        else
            picker_.reset();
        if (!moving_) {
            ReSetEnough();
            pointsClearMarks(GetManage());
        }
        return nullptr;
    }
    picker_.reset();
    if (!(GetEnough() && GetCT() == 2 && work_)) {
        if (!moving_ || !GetEnough()) {
            work_.reset();
            moving_ = false;
            CComBase::OnEntryStroke();
            pointsClearMarks(GetManage());
        }
        return nullptr;
    }
    HostView* host = GetHostTargetWnd();
    CComBase::OnEntryStroke();
    offset_ = CDPoint(base_.x - dest_.x, base_.y - dest_.y);
    work_->Offset(offset_, 0);
    work_->SetSnapAll(0);
    for (CStroke& s : *work_)
        s.ResetPointCapture();
    GetManage().EraseSnapedStroke();
    if (host)
        host->AddEntities(*work_);
    work_.reset();
    moving_ = false;
    SetAutoSet(0);
    OnEntryStrokeAfter();
    return nullptr;
}

void CCom30::GetGuideString(std::string& text) const
{
    if (pointsWindowMode(PickMode())) {
        if (!moving_)
            text = guidePick_;
        else
            text = GetCT() == 0 ? guideBase_ : guideDestination_;
        return;
    }
    text = moving_ ? guideDestination_ : guidePick_;
}

} // namespace tarvek::cad::draw

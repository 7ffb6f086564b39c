#include "cad/drawcommands/engine/circles/Com09.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Geometry.h"

#include <cmath>

namespace tarvek::cad::draw {

namespace {

// A circle this small has no directions to give the angles by; a press this
// near the centre gives no direction, and an arc this short is none.
constexpr double kTangentArcMinRadius = 1e-6;

// The length along the circle of radius r between two angles, the shorter
// way round.
double tangentArcGap(double a, double b, double r)
{
    double d = std::fabs(NormalizeAngle(a) - NormalizeAngle(b));
    if (d > kFigurePi)
        d = 2.0 * kFigurePi - d;
    return d * r;
}

} // namespace

CCom09::CCom09(const HostStrings& strings) : CCom14(strings)
{
    SetPreConv(1);
    SetAutoSet(1);
    side_ = 1;
    arcFlag_ = 1;
    start_ = 0.0;
    end_ = kFigureFullTurn;
    SetGuide(0, strings.Get(kGuideTangentArcFirstLine));
    SetGuide(1, strings.Get(kGuideTangentArcSecondLine));
    SetGuide(2, strings.Get(kGuideTangentArcCircle));
    SetGuide(3, strings.Get(kGuideTangentArcStart));
    SetGuide(4, strings.Get(kGuideTangentArcEnd));
}

CCom09::~CCom09() = default;

void CCom09::OnCommandChoice()
{
    // The typed angles come through the host's value-input window, which
    // lives as long as the command.
    if (HostView* host = GetHostTargetWnd())
        sizeInput_ = host->CreateSizeInput("開始角度");
}

void CCom09::DrawArcBand(Canvas& dc, const CViewInfo& view) const
{
    MyArc(dc, view, centre_, radius_, start_, end_);
    if (GetCT() > 2)
        MyLine(dc, view, centre_, arcCursor_);
}

void CCom09::EraseArcBand(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (GetMoveStat() == 1 && view) {
        XORmode(dc);
        dc.SelectPen(host->GetRubberPen());
        DrawArcBand(dc, *view);
    }
    SetMoveStat(0);
}

void CCom09::AskAngle(const char* caption)
{
    if (!sizeInput_)
        return;
    sizeInput_->SetValCaption(caption);
    sizeInput_->Show();
    sizeInput_->EnableCombo(0);
    sizeInput_->ReaveClose(0);
    sizeInput_->SetFocusValue(0.0);
}

unsigned long CCom09::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (GetCT() < 2)
        return CCom14::OnLButtonDown(dc, p);
    ReSetEnough();
    if (!GetHostTargetWnd())
        return 0;
    switch (GetCT()) {
    case 2: {
        if (p == centre_)
            return 0;
        // The press fixes the circle it places itself, wherever the last
        // move left the band.
        EraseArcBand(dc);
        PlaceCircle(p);
        if (!(radius_ > kTangentArcMinRadius))
            return 0;
        AddCT();
        arcCursor_ = p;
        AskAngle("開始角度");
        MoveShiftOrign(centre_);
        return 0;
    }
    case 3:
        if (Hypot(p, centre_) < kTangentArcMinRadius)
            return 0;
        EraseArcBand(dc);
        start_ = NormalizeAngle(MyAtan(centre_, p));
        AddCT();
        arcCursor_ = p;
        AskAngle("終了角度");
        MoveShiftOrign(centre_);
        return 0;
    case 4: {
        if (Hypot(p, centre_) < kTangentArcMinRadius)
            return 0;
        const double end = NormalizeAngle(MyAtan(centre_, p));
        if (tangentArcGap(end, start_, radius_) < kTangentArcMinRadius)
            return 0;
        EraseArcBand(dc);
        if (sizeInput_) {
            sizeInput_->ReaveClose(1);
            sizeInput_->Hide();
        }
        end_ = end;
        SetEnough();
        OnEntryStroke();
        return 0;
    }
    default:
        return 0;
    }
}

void CCom09::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() < 2)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    dc.SelectPen(host->GetRubberPen());
    MoveFigureBand(
        *this,
        [&] {
            // A cursor on the centre gives no direction: the angle stays.
            const bool directed = Hypot(p, centre_) >= kTangentArcMinRadius;
            if (GetCT() == 2)
                PlaceCircle(p);
            else if (directed && GetCT() == 3)
                start_ = NormalizeAngle(MyAtan(centre_, p));
            else if (directed && GetCT() == 4)
                end_ = NormalizeAngle(MyAtan(centre_, p));
            arcCursor_ = p;
        },
        [&] { DrawArcBand(dc, *view); });
    arcCursor_ = p;
    lastPoint_ = p;
}

void CCom09::DrawTemp(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (GetCT() < 2 || GetMoveStat() != 1 || !view) {
        SetMoveStat(0);
        return;
    }
    XORmode(dc);
    dc.SelectPen(host->GetRubberPen());
    DrawArcBand(dc, *view);
}

void CCom09::OnInputParam(double value)
{
    // Only an angle awaited takes a value: a press on the circle in that
    // direction.
    if ((GetCT() != 3 && GetCT() != 4) || !std::isfinite(value))
        return;
    const double a = value / 180.0 * kFigurePi;
    FigureQuietCanvas dc;
    OnLButtonDown(dc, CDPoint(std::cos(a) * radius_ + centre_.x, std::sin(a) * radius_ + centre_.y));
}

} // namespace tarvek::cad::draw

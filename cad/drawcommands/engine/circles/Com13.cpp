/*
 * Builds an arc in four presses: centre, radius, start angle and end angle. Moves preview the
 * current step through SetVal, which also writes the value to the input window, while a typed
 * value is turned into a press at a matching point, so both kinds of input pass through
 * OnLButtonDown. The steps depend on their order, since the start and end points are computed from
 * the radius already set. The input window is optional and is tested before its captions are
 * changed.
 */
#include "cad/drawcommands/engine/circles/Com13.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Geometry.h"

#include <cmath>

namespace tarvek::cad::draw {

CCom13::CCom13(const HostStrings& strings) : CCom10(strings)
{
    SetGuide(0, strings.Get(kGuideArcCentre));
    SetGuide(1, strings.Get(kGuideArcRadius));
    SetGuide(2, strings.Get(kGuideArcStart));
    SetGuide(3, strings.Get(kGuideArcEnd));
}

CCom13::~CCom13() = default;

// The angle comes from p, but the kept point is computed on the arc: with centre (0, 0), radius 5
// and p at (0, 20), the start point becomes (0, 5).
int CCom13::SetStart(const CDPoint& p)
{
    CArc* arc = Arc();
    if (!arc || p == arc->GetOri())
        return 0;
    arc->SetStart(NormalizeAngle(MyAtan(arc->GetOri(), p)));
    arc->SetStartPt(arc->GetStartPoint());
    return 1;
}

int CCom13::SetEnd(const CDPoint& p)
{
    CArc* arc = Arc();
    if (!arc || p == arc->GetOri())
        return 0;
    arc->SetEnd(NormalizeAngle(MyAtan(arc->GetOri(), p)));
    arc->SetEndPt(arc->GetEndPoint());
    return 1;
}

void CCom13::DrawBand(Canvas& dc, const CViewInfo& view)
{
    const CArc* arc = Figure();
    if (!arc)
        return;
    MyArc(dc, view, arc->GetOri(), arc->GetRad(), arc->GetAngleS(), arc->GetAngleE());
    MyLine(dc, view, arc->GetOri(), lastPoint_);
}

// Runs only with a figure present, which FollowFigureBand ensures. Angles are kept in radians and
// shown in degrees, so 1.570796327 reads as 90.
void CCom13::SetVal(const CDPoint& p)
{
    double value = 0.0;
    switch (GetCT()) {
    case 1:
        SetRad(p);
        value = Figure()->GetRad();
        break;
    case 2:
        SetStart(p);
        value = Figure()->GetAngleS() / kFigurePi * 180.0;
        break;
    case 3:
        SetEnd(p);
        value = Figure()->GetAngleE() / kFigurePi * 180.0;
        break;
    default:
        break;
    }
    ShowInputValue(value);
    lastPoint_ = p;
}

unsigned long CCom13::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    switch (GetCT()) {
    case 0:
        building_ = std::make_unique<CArc>(p, 0.0, 1, 0.0, kFigurePi);
        SetMoveStat(0);
        ReSetEnough();
        AddCT();
        lastPoint_ = p;
        if (sizeInput_) {
            sizeInput_->SetValCaption("半径");
            sizeInput_->Show();
            sizeInput_->EnableCombo(1);
            sizeInput_->ReaveClose(0);
            sizeInput_->SetFocusValue(0.0);
        }
        SetMemorize(0);
        MoveShiftOrign(p);
        break;
    case 1:
        // The same limit as in SetRad, tested first so that the step cannot advance on a radius
        // SetRad would refuse.
        if (!building_ || Hypot(Figure()->GetOri(), p) < kFigureMinRadius)
            break;
        EraseBand(dc);
        SetRad(p);
        AddCT();
        if (sizeInput_) {
            sizeInput_->SetValCaption("開始角度");
            sizeInput_->EnableCombo(0);
            sizeInput_->ReaveClose(0);
            sizeInput_->SetFocusValue(0.0);
        }
        MoveShiftOrign(Figure()->GetOri());
        break;
    case 2:
        if (!building_ || p == Figure()->GetOri())
            break;
        // The band uses the start angle that SetStart is about to change, so it is erased while
        // the old angle still holds.
        EraseBand(dc);
        SetStart(p);
        AddCT();
        if (sizeInput_) {
            sizeInput_->SetValCaption("終了角度");
            sizeInput_->EnableCombo(0);
            sizeInput_->SetFocusValue(0.0);
        }
        MoveShiftOrign(Figure()->GetOri());
        break;
    case 3:
        if (!building_ || p == Figure()->GetOri())
            break;
        EraseBand(dc);
        SetEnd(p);
        if (sizeInput_)
            sizeInput_->ReaveClose(1);
        HideInput();
        // The count becomes 4, where moves, presses and typed values have no effect until the
        // cycle ends.
        AddCT();
        EndOfInput();
        break;
    default:
        break;
    }
    return FigureHandle(building_.get());
}

void CCom13::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() > 3)
        return;
    FollowFigureBand(
        *this, dc, building_.get(), [&] { SetVal(p); },
        [this](Canvas& c, const CViewInfo& view) { DrawBand(c, view); });
}

void CCom13::OnInputParam(double value)
{
    const CArc* arc = Figure();
    if (!arc || !std::isfinite(value))
        return;
    const CDPoint c = arc->GetOri();
    FigureQuietCanvas dc;
    if (GetCT() == 1) {
        // A press at that distance to the right: the radius is the size.
        const double r = TypedLength(value);
        if (!std::isfinite(r) || std::fabs(r) < kFigureMinRadius)
            return;
        // The sign only chooses the side of the centre: -25 presses 25 to the left, and the radius
        // is still 25.
        OnLButtonDown(dc, CDPoint(c.x + r, c.y));
    } else if (GetCT() == 2 || GetCT() == 3) {
        // With centre (10, 10) and radius 5, a typed 90 presses at about (10, 15), which gives
        // that angle back.
        const double a = value / 180.0 * kFigurePi;
        const double r = arc->GetRad();
        OnLButtonDown(dc, CDPoint(c.x + r * std::cos(a), c.y + r * std::sin(a)));
    }
}

CStroke* CCom13::OnEntryStroke()
{
    // The start and end points were stored at their presses; the middle one depends on both angles
    // and can only be computed now.
    return EnterFigure(*this, building_, [](CStroke& s) {
        auto& arc = static_cast<CArc&>(s);
        arc.SetMidPt(arc.GetMidPoint());
    });
}

} // namespace tarvek::cad::draw

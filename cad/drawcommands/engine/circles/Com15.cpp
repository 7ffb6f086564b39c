/*
 * Builds ellipses and elliptic arcs from successive presses, with the press count from GetCT()
 * deciding what the next press or cursor move means. StartFigure puts a zero-sized ellipse in
 * building_, later steps fill in its radii and angles, and EndOfInput hands it over. CCom15 owns
 * the shared mouse path and reaches each command's own preview through the virtual Follow and
 * DrawBand. The points first_ and second_ change meaning between steps, so the steps must run in
 * order.
 */
#include "cad/drawcommands/engine/circles/Com15.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Geometry.h"

namespace tarvek::cad::draw {

CCom15::CCom15(const HostStrings& strings)
{
    SetAutoSet(1);
    SetPreConv(1);
    for (int i = 0; i < 3; ++i)
        SetGuide(static_cast<std::size_t>(i), strings.Get(kGuideEllipseFirst + i));
}

CCom15::~CCom15() = default;

void CCom15::StartFigure(const CDPoint& p)
{
    building_ = std::make_unique<CEllipse>(p, 0.0, 0.0, 0.0, 0.0, kFigureFullTurn, ArcFlag());
    first_ = p;
    second_ = p;
    lastPoint_ = p;
    ReSetEnough();
    AddCT();
}

bool CCom15::SetAxis(Canvas& dc, const CDPoint& p)
{
    if (p == first_)
        return false;
    EraseBand(dc);
    AddCT();
    CEllipse* e = Ellipse();
    // Must come before first_ is moved, as it measures the whole axis. Ends (0,0) and (10,0) give
    // a radius of 5, and first_ then becomes the centre (5,0).
    e->SetRad1(Hypot(p, first_) / 2.0);
    first_ = CDPoint((p.x + first_.x) / 2.0, (p.y + first_.y) / 2.0);
    // Stays on the axis end, so first_ and second_ still span the axis line that SecondSemiAxis
    // measures from.
    second_ = p;
    e->SetOri(first_);
    e->SetAngleO(p);
    SetMoveStat(0);
    return true;
}

double CCom15::SecondSemiAxis(const CDPoint& p) const
{
    CDPoint foot;
    CrossLP(first_, second_, p, foot);
    // With centre (5,0) and axis end (10,0), a press at (7,3) gives 3: only the distance across
    // the axis counts, not the position along it.
    return Hypot(p, foot);
}

bool CCom15::SetSecondSemiAxis(Canvas& dc, const CDPoint& p)
{
    const double r2 = SecondSemiAxis(p);
    // Written as a negated comparison so that a NaN distance is refused too.
    if (!(r2 >= kFigureMinRadius))
        return false;
    // The band is XOR drawn, so it has to be erased while the ellipse still has the radius it was
    // drawn with.
    EraseBand(dc);
    Ellipse()->SetRad2(r2);
    return true;
}

void CCom15::EndOfInput()
{
    HandOverFigure(*this);
}

void CCom15::DrawBand(Canvas& dc, const CViewInfo& view)
{
    // At count 1 the ellipse still has zero radii, so the axis is shown as a line instead.
    if (GetCT() == 1)
        MyLine(dc, view, first_, second_);
    else if (const CEllipse* e = Figure())
        static_cast<const CStroke&>(*e).Draw(dc, view, 1, CDPoint(0.0, 0.0), 1);
}

void CCom15::Follow(const CDPoint& p)
{
    if (GetCT() == 1)
        second_ = p;
    else if (GetCT() == 2)
        Ellipse()->SetRad2(SecondSemiAxis(p));
}

void CCom15::EraseBand(Canvas& dc)
{
    // DrawBand is virtual, so this one erase path also removes the bands of CCom16 and CCom17.
    EraseFigureBand(*this, dc, building_.get(), [this](Canvas& c, const CViewInfo& view) { DrawBand(c, view); });
}

void CCom15::DrawTemp(Canvas& dc)
{
    RedrawFigureBand(*this, dc, building_.get(), [this](Canvas& c, const CViewInfo& view) { DrawBand(c, view); });
}

unsigned long CCom15::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    // The count is cleared first because StartFigure adds one, leaving it at 1 for the axis press.
    if (GetCT() == 0 || !building_) {
        SetMoveStat(0);
        SetCT(0);
        StartFigure(p);
    } else if (GetCT() == 1) {
        SetAxis(dc, p);
    } else if (GetCT() == 2) {
        // A refused press leaves the count at 2, so the user can simply press again.
        if (SetSecondSemiAxis(dc, p))
            EndOfInput();
    }
    return FigureHandle(building_.get());
}

void CCom15::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    FollowFigureBand(
        *this, dc, building_.get(),
        [&] {
            Follow(p);
            lastPoint_ = p;
        },
        [this](Canvas& c, const CViewInfo& view) { DrawBand(c, view); });
}

CStroke* CCom15::OnEntryStroke()
{
    return EnterFigure(*this, building_);
}

CCom16::CCom16(const HostStrings& strings) : CCom15(strings)
{
    for (int i = 0; i < 5; ++i)
        SetGuide(static_cast<std::size_t>(i), strings.Get(kGuideEllipseArcFirst + i));
}

CCom16::~CCom16() = default;

void CCom16::DrawBand(Canvas& dc, const CViewInfo& view)
{
    CCom15::DrawBand(dc, view);
    // From count 3 on, first_ is the centre and second_ the cursor, so this line shows the
    // direction being chosen.
    if (GetCT() >= 3)
        MyLine(dc, view, first_, second_);
}

void CCom16::Follow(const CDPoint& p)
{
    if (GetCT() >= 3) {
        second_ = p;
        // Used while choosing the start as well: the end angle follows the cursor until the press
        // copies it to the start.
        Ellipse()->SetEnd(p);
    } else {
        CCom15::Follow(p);
    }
}

unsigned long CCom16::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    CEllipse* e = Ellipse();
    if (GetCT() == 0 || !e) {
        SetMoveStat(0);
        SetCT(0);
        StartFigure(p);
        SetMemorize(0);
        MoveShiftOrign(p);
    } else if (GetCT() == 1) {
        SetAxis(dc, p);
    } else if (GetCT() == 2) {
        if (SetSecondSemiAxis(dc, p)) {
            AddCT();
            e->SetEnd(p);
            // The axis end is no longer needed once the second radius is fixed; second_ now serves
            // as the tip of the direction line.
            second_ = p;
            SetMemorize(0);
            MoveShiftOrign(first_);
        }
    } else if (GetCT() == 3) {
        // The start lies in the press's own direction.
        CEllipse trial = *e;
        // The angle is tried on a copy, so a refused press leaves both the ellipse and its band on
        // screen untouched.
        if (trial.SetEnd(p) == 1) {
            EraseBand(dc);
            *e = trial;
            e->SetStart(e->GetAngleE());
            second_ = p;
            AddCT();
        }
    } else if (GetCT() == 4) {
        CEllipse trial = *e;
        // An end equal to the start is refused, and the count stays at 4 for another press.
        if (trial.SetEnd(p) == 1 && trial.GetAngleS() != trial.GetAngleE()) {
            EraseBand(dc);
            *e = trial;
            EndOfInput();
        }
    }
    return FigureHandle(building_.get());
}

void CCom16::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    CCom15::OnMouseMove(dc, p);
}

CCom17::CCom17(const HostStrings& strings) : CCom15(strings)
{
    SetGuide(0, strings.Get(kGuideQuarterFirst));
    SetGuide(1, strings.Get(kGuideQuarterFirst + 1));
    SetGuide(2, "");
}

CCom17::~CCom17() = default;

void CCom17::DrawBand(Canvas& dc, const CViewInfo& view)
{
    // Does not go through the base version, which would draw a straight line at count 1, the step
    // where this command previews its arc.
    if (const CEllipse* e = Figure())
        static_cast<const CStroke&>(*e).Draw(dc, view, 1, CDPoint(0.0, 0.0), 1);
}

void CCom17::Follow(const CDPoint& p)
{
    second_ = p;
    // SetAxis is not used by this command, so first_ remains the pressed corner and the arc is
    // rebuilt from both corners on each move.
    Ellipse()->SetQuarterEllipse(first_, second_);
}

unsigned long CCom17::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    CEllipse* e = Ellipse();
    if (GetCT() == 0 || !e) {
        SetMoveStat(0);
        SetCT(0);
        StartFigure(p);
        return FigureHandle(building_.get());
    }
    if (GetCT() != 1 || p == first_)
        return 0;
    // The quarter arc of the press's own corner; corners sharing an x or a y
    // make a zero semi-axis, which is not entered.
    CEllipse trial = *e;
    if (trial.SetQuarterEllipse(first_, p) != 1 || trial.GetAngleS() == trial.GetAngleE())
        return 0;
    EraseBand(dc);
    *e = trial;
    EndOfInput();
    return FigureHandle(building_.get());
}

void CCom17::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    CCom15::OnMouseMove(dc, p);
}

} // namespace tarvek::cad::draw

/*
 * Draws a circle from a centre press and then a radius, given by a second press or typed in the
 * host's input window. Both ways end in EndOfInput, which marks the figure as enough and asks the
 * host for entry; OnEntryStroke then passes the arc to EnterFigure. Until then building_ holds the
 * arc, and the move state tells whether its XOR band is on the screen. EnterFigure and
 * TakeCurrentProperties serve other drawing commands too.
 */
#include "cad/drawcommands/engine/Com10.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Geometry.h"

#include <cmath>

namespace tarvek::cad::draw {

// Always returns null: the figure goes to the host through AddEntity, not to the caller. Without a
// host, or before GetEnough() holds, it is destroyed instead.
CStroke* EnterFigure(CComBase& command, std::unique_ptr<CStroke>& figure, const std::function<void(CStroke&)>& complete)
{
    HostView* host = command.GetHostTargetWnd();
    if (!host) {
        figure.reset();
        return nullptr;
    }
    if (!figure)
        return nullptr;
    command.CComBase::OnEntryStroke();
    command.SetMoveStat(0);
    if (!command.GetEnough()) {
        figure.reset();
        return nullptr;
    }
    // Runs while the figure is still owned here; after AddEntity the pointer is empty.
    if (complete)
        complete(*figure);
    TakeCurrentProperties(command, *figure);
    host->AddEntity(std::move(figure));
    command.OnEntryStrokeAfter();
    return nullptr;
}

void TakeCurrentProperties(const CComBase& command, CStroke& stroke)
{
    HostView* host = command.GetHostTargetWnd();
    if (!host)
        return;
    for (int n : {stroke_property::kLineType, stroke_property::kLayer, stroke_property::kScale})
        stroke.SetProperty(n, host->GetCurrentProperty(n));
}

void DrawFigureArc(Canvas& dc, const CViewInfo& view, const CArc& arc)
{
    // With flag 0 the stored angles are ignored and a full turn is drawn.
    if (arc.GetArcFlag() == 0)
        MyArc(dc, view, arc.GetOri(), arc.GetRad(), 0.0, kFigureFullTurn);
    else
        MyArc(dc, view, arc.GetOri(), arc.GetRad(), arc.GetAngleS(), arc.GetAngleE());
}

CCom10::CCom10(const HostStrings& strings)
{
    SetAutoSet(1);
    SetPreConv(1);
    SetGuide(0, strings.Get(kGuideCircleCentre));
    SetGuide(1, strings.Get(kGuideCircleRadius));
}

CCom10::~CCom10() = default;

// Without a host sizeInput_ stays null, which is why its users test it first.
void CCom10::OnCommandChoice()
{
    // The typed radius comes through the host's value-input window, which
    // lives as long as the command.
    if (HostView* host = GetHostTargetWnd())
        sizeInput_ = host->CreateSizeInput("半径");
}

int CCom10::SetRad(const CDPoint& p)
{
    CArc* arc = Arc();
    if (!arc)
        return 0;
    const double r = Hypot(arc->GetOri(), p);
    // Written as a negated comparison so that a NaN distance is refused too. The arc then keeps
    // its former radius.
    if (!(r >= kFigureMinRadius))
        return 0;
    arc->SetRad(r);
    return 1;
}

void CCom10::ShowInputValue(double value)
{
    HostView* host = GetHostTargetWnd();
    if (sizeInput_ && host)
        sizeInput_->ShowValue(value, host->GetCurrentProperty(2));
}

void CCom10::HideInput()
{
    if (sizeInput_)
        sizeInput_->Hide();
}

void CCom10::EndOfInput()
{
    // Must come before EntryCommand, because EnterFigure drops a figure that is not marked as
    // enough.
    SetEnough();
    if (HostView* host = GetHostTargetWnd())
        host->EntryCommand();
}

void CCom10::DrawBand(Canvas& dc, const CViewInfo& view)
{
    const CArc* arc = Figure();
    if (!arc)
        return;
    DrawFigureArc(dc, view, *arc);
    // The band depends on both the radius and lastPoint_, so neither may change between drawing it
    // and erasing it.
    MyLine(dc, view, arc->GetOri(), lastPoint_);
}

void CCom10::EraseBand(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    // Drawn a second time in XOR, the band disappears. The state goes to 0 even when there was
    // nothing to erase.
    if (GetMoveStat() == 1 && view && building_) {
        XORmode(dc);
        building_->SelectPen(dc, *view, 1);
        DrawBand(dc, *view);
    }
    SetMoveStat(0);
}

void CCom10::DrawTemp(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (GetMoveStat() != 1 || !view || !building_) {
        SetMoveStat(0);
        return;
    }
    XORmode(dc);
    building_->SelectPen(dc, *view, 1);
    // Unlike EraseBand, this leaves the state at 1, so the band still counts as shown.
    DrawBand(dc, *view);
}

unsigned long CCom10::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0) {
        // Starts with radius 0; SetRad fills it in as the cursor moves.
        building_ = std::make_unique<CArc>(p, 0.0, 0, 0.0, kFigurePi);
        SetMoveStat(0);
        ReSetEnough();
        AddCT();
        lastPoint_ = p;
        if (sizeInput_)
            sizeInput_->Show();
        return FigureHandle(building_.get());
    }
    // A second press too near the centre is ignored, and the command goes on waiting for a radius.
    if (GetCT() == 1 && building_ && Hypot(Figure()->GetOri(), p) >= kFigureMinRadius) {
        // The press places its own radius, wherever the last move left the
        // band.
        EraseBand(dc);
        SetRad(p);
        HideInput();
        EndOfInput();
    }
    return FigureHandle(building_.get());
}

void CCom10::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0 || !building_)
        return;
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    // Shown before the view is checked and before SetRad may refuse it, so the window follows the
    // cursor even below the smallest radius.
    ShowInputValue(Hypot(Figure()->GetOri(), p));
    CViewInfo* view = host->GetViewInfo();
    if (!view)
        return;
    building_->SelectPen(dc, *view, 1);
    switch (GetMoveStat()) {
    case 0:
        SetRad(p);
        lastPoint_ = p;
        DrawBand(dc, *view);
        SetMoveStat(1);
        break;
    case 1:
        // Erases the old band, so it has to precede SetRad and the new lastPoint_. If the radius
        // goes from 10 to 12, the circle of 10 is drawn again first, then the one of 12.
        DrawBand(dc, *view);
        SetRad(p);
        lastPoint_ = p;
        DrawBand(dc, *view);
        break;
    default:
        DrawBand(dc, *view);
        break;
    }
}

void CCom10::OnInputParam(double value)
{
    // Only a radius awaited takes a value; its size is the radius.
    if (GetCT() != 1 || !building_ || !std::isfinite(value))
        return;
    // Typing -25 gives a radius of 25.
    const double r = std::fabs(value);
    if (r < kFigureMinRadius)
        return;
    // No canvas is passed to this method, so EraseBand gets a local one; the call also sets the
    // move state back to 0.
    FigureQuietCanvas dc;
    EraseBand(dc);
    Arc()->SetRad(r);
    HideInput();
    EndOfInput();
}

CStroke* CCom10::OnEntryStroke()
{
    // The cast holds because building_ is only ever given a CArc, in OnLButtonDown. The points are
    // computed here, once the radius is final.
    return EnterFigure(*this, building_, [](CStroke& s) { static_cast<CArc&>(s).Calc3Points(); });
}

} // namespace tarvek::cad::draw

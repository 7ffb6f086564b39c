/*
 * Builds a circle from a centre press and a radius, pressed or typed, and holds the helpers that
 * other figure commands share for their rubber band and entry. The figure under construction stays
 * in building_ from the first press until EnterFigure passes it to the host or discards it. Moves
 * change its radius between an erasing and a drawing pass. Both ways of fixing the radius end in
 * EndOfInput, which marks the input complete and asks the host for the entry.
 */
#include "cad/drawcommands/engine/circles/Com10.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Geometry.h"

#include <cmath>
#include <limits>

namespace tarvek::cad::draw {

// Returns null on every path, also after a successful entry, since the host then has the figure. A
// figure whose input is not complete is destroyed here, as is one without a host.
CStroke* EnterFigure(CComBase& command, std::unique_ptr<CStroke>& figure, const std::function<void(CStroke&)>& complete)
{
    HostView* host = command.GetHostTargetWnd();
    if (!host) {
        figure.reset();
        return nullptr;
    }
    if (!figure)
        return nullptr;
    // Named with its class to avoid the virtual call: an override such as CCom10::OnEntryStroke
    // calls EnterFigure itself, and the two would call each other without end.
    command.CComBase::OnEntryStroke();
    command.SetMoveStat(0);
    if (!command.GetEnough()) {
        figure.reset();
        return nullptr;
    }
    // The last chance to finish the figure, before it is given to the host.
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
    // With flag 0 the arc's own angles are ignored and the full turn is drawn.
    if (arc.GetArcFlag() == 0)
        MyArc(dc, view, arc.GetOri(), arc.GetRad(), 0.0, kFigureFullTurn);
    else
        MyArc(dc, view, arc.GetOri(), arc.GetRad(), arc.GetAngleS(), arc.GetAngleE());
}

CViewInfo* FigureView(const CComBase& command)
{
    HostView* host = command.GetHostTargetWnd();
    return host ? host->GetViewInfo() : nullptr;
}

bool DrawFigureStroke(const CComBase& command, Canvas& dc, const CStroke* figure)
{
    CViewInfo* view = FigureView(command);
    if (!view || !figure)
        return false;
    figure->Draw(dc, *view, 1, CDPoint(0.0, 0.0), 1);
    return true;
}

// Relies on XOR drawing, where a second identical draw erases the first. With radius 10 on screen
// and a cursor giving 12, state 1 draws 10 again to remove it, lets `follow` set 12, then draws
// 12. So `draw` must depend only on values that `follow` changes; anything altered between two
// moves leaves a stray band.
void MoveFigureBand(CComBase& command, const std::function<void()>& follow, const std::function<void()>& draw)
{
    switch (command.GetMoveStat()) {
    case 0:
        follow();
        draw();
        command.SetMoveStat(1);
        break;
    case 1:
        draw();
        follow();
        draw();
        break;
    default:
        draw();
        break;
    }
}

void FollowFigureBand(CComBase& command, Canvas& dc, const CStroke* figure, const std::function<void()>& follow,
                      const std::function<void(Canvas&, const CViewInfo&)>& draw)
{
    if (command.GetCT() == 0 || !figure)
        return;
    CViewInfo* view = FigureView(command);
    if (!view)
        return;
    figure->SelectPen(dc, *view, 1);
    MoveFigureBand(command, follow, [&] { draw(dc, *view); });
}

bool DrawFigureBand(const CComBase& command, Canvas& dc, const CStroke* figure,
                    const std::function<void(Canvas&, const CViewInfo&)>& draw)
{
    CViewInfo* view = FigureView(command);
    if (!view || !figure)
        return false;
    XORmode(dc);
    figure->SelectPen(dc, *view, 1);
    draw(dc, *view);
    return true;
}

void EraseFigureBand(CComBase& command, Canvas& dc, const CStroke* figure,
                     const std::function<void(Canvas&, const CViewInfo&)>& draw)
{
    if (command.GetMoveStat() == 1)
        DrawFigureBand(command, dc, figure, draw);
    // Set even when nothing could be drawn, so the next move starts a fresh band.
    command.SetMoveStat(0);
}

void RedrawFigureBand(CComBase& command, Canvas& dc, const CStroke* figure,
                      const std::function<void(Canvas&, const CViewInfo&)>& draw)
{
    // The order of the tests matters: the draw is tried only in state 1, and a failed draw also
    // resets the state to 0.
    if (command.GetMoveStat() != 1 || !DrawFigureBand(command, dc, figure, draw))
        command.SetMoveStat(0);
}

void HandOverFigure(CComBase& command)
{
    // Must come before the host's entry, because EnterFigure discards a figure that is not marked
    // complete.
    command.SetEnough();
    if (HostView* host = command.GetHostTargetWnd())
        host->EntryCommand();
}

CCom10::CCom10(const HostStrings& strings)
{
    SetAutoSet(1);
    SetPreConv(1);
    SetGuide(0, strings.Get(kGuideCircleCentre));
    SetGuide(1, strings.Get(kGuideCircleRadius));
}

CCom10::~CCom10() = default;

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
    // the radius it had.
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

double CCom10::TypedLength(double value) const
{
    const int unit = sizeInput_ ? sizeInput_->GetTanni() : 2;
    // An unknown unit answers infinity, which OnInputParam refuses as not finite, so no radius is
    // set from it.
    if (unit < 0 || unit > 3)
        return std::numeric_limits<double>::infinity();
    return ConvertCoordinate(value, unit, 0.0);
}

void CCom10::HideInput()
{
    if (sizeInput_)
        sizeInput_->Hide();
}

void CCom10::EndOfInput()
{
    HandOverFigure(*this);
}

void CCom10::DrawBand(Canvas& dc, const CViewInfo& view)
{
    const CArc* arc = Figure();
    if (!arc)
        return;
    DrawFigureArc(dc, view, *arc);
    // The line ends at lastPoint_, which is therefore part of the band: it must be the same when
    // the band is erased as when it was drawn.
    MyLine(dc, view, arc->GetOri(), lastPoint_);
}

void CCom10::EraseBand(Canvas& dc)
{
    EraseFigureBand(*this, dc, building_.get(), [this](Canvas& c, const CViewInfo& view) { DrawBand(c, view); });
}

void CCom10::DrawTemp(Canvas& dc)
{
    RedrawFigureBand(*this, dc, building_.get(), [this](Canvas& c, const CViewInfo& view) { DrawBand(c, view); });
}

unsigned long CCom10::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0) {
        building_ = std::make_unique<CArc>(p, 0.0, 0, 0.0, kFigurePi);
        SetMoveStat(0);
        ReSetEnough();
        AddCT();
        lastPoint_ = p;
        if (sizeInput_)
            sizeInput_->Show();
        return FigureHandle(building_.get());
    }
    // A press too near the centre is ignored and the step stays at 1, so the radius is still
    // awaited.
    if (GetCT() == 1 && building_ && Hypot(Figure()->GetOri(), p) >= kFigureMinRadius) {
        // The press places its own radius, wherever the last move left the
        // band.
        EraseBand(dc);
        // Follows the erasing, which needs the radius still shown on screen.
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
    ShowInputValue(Hypot(Figure()->GetOri(), p));
    CViewInfo* view = host->GetViewInfo();
    if (!view)
        return;
    building_->SelectPen(dc, *view, 1);
    MoveFigureBand(
        *this,
        [&] {
            // Too near the centre SetRad refuses and the circle keeps its last radius, while the
            // line still follows the cursor. Both are set inside `follow`, after the old band is
            // erased.
            SetRad(p);
            lastPoint_ = p;
        },
        [&] { DrawBand(dc, *view); });
}

void CCom10::OnInputParam(double value)
{
    // Only a radius awaited takes a value; its size is the radius.
    if (GetCT() != 1 || !building_ || !std::isfinite(value))
        return;
    // The sign is dropped: a converted length of -50 gives radius 50.
    const double r = std::fabs(TypedLength(value));
    if (!std::isfinite(r))
        return;
    if (r < kFigureMinRadius)
        return;
    // A typed value brings no canvas, so a local one stands in. EraseBand is still needed, as it
    // puts the move state back to 0.
    FigureQuietCanvas dc;
    EraseBand(dc);
    Arc()->SetRad(r);
    HideInput();
    EndOfInput();
}

CStroke* CCom10::OnEntryStroke()
{
    // The cast holds because the first press makes building_ a CArc. The three points are computed
    // only here, once the radius is final.
    return EnterFigure(*this, building_, [](CStroke& s) { static_cast<CArc&>(s).Calc3Points(); });
}

} // namespace tarvek::cad::draw

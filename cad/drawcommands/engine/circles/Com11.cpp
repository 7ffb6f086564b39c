/*
 * Builds an arc from three presses, the step count deciding what the band shows: at step 1 the
 * line from the start to the cursor, at step 2 the arc through start, cursor and end. The band is
 * an XOR drawing, so erasing repeats it and has to come before any change to the step, points or
 * arc it used. The last press calls HandOverFigure, and OnEntryStroke enters the arc.
 */
#include "cad/drawcommands/engine/circles/Com11.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"

namespace tarvek::cad::draw {

CCom11::CCom11(const HostStrings& strings) : guide_(strings.Get(kGuideArc3Points))
{
    SetAutoSet(1);
    SetPreConv(1);
    SetGuide(0, guide_);
}

CCom11::~CCom11() = default;

void CCom11::DrawBand(Canvas& dc, const CViewInfo& view)
{
    const CArc* arc = Figure();
    if (!arc)
        return;
    if (GetCT() == 1)
        MyLine(dc, view, first_, lastPoint_);
    else if (GetCT() == 2)
        DrawFigureArc(dc, view, *arc);
}

void CCom11::EraseBand(Canvas& dc)
{
    EraseFigureBand(*this, dc, building_.get(), [this](Canvas& c, const CViewInfo& view) { DrawBand(c, view); });
}

void CCom11::DrawTemp(Canvas& dc)
{
    RedrawFigureBand(*this, dc, building_.get(), [this](Canvas& c, const CViewInfo& view) { DrawBand(c, view); });
}

unsigned long CCom11::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0) {
        SetMoveStat(0);
        building_ = std::make_unique<CArc>(p, 0.0, 1, 0.0, kFigurePi);
        ReSetEnough();
        AddCT();
        first_ = p;
        lastPoint_ = p;
        Arc()->SetStartPt(p);
    } else if (GetCT() == 1 && building_) {
        if (p == first_)
            return FigureHandle(building_.get());
        // Erased before the count advances: DrawBand picks line or arc by it and would otherwise
        // draw an arc over the line still on screen.
        EraseBand(dc);
        AddCT();
        second_ = p;
        Arc()->SetEndPt(p);
    } else if (GetCT() == 2 && building_) {
        // The arc through the press itself, whatever the band showed.
        CArc trial = *Arc();
        // Solved on a copy, so a press that makes no arc leaves step 2 open and the figure still
        // matching its band.
        if (trial.P3toArc(first_, p, second_) == 1) {
            EraseBand(dc);
            *Arc() = trial;
            HandOverFigure(*this);
        }
    }
    return FigureHandle(building_.get());
}

void CCom11::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    FollowFigureBand(
        *this, dc, building_.get(),
        [&] {
            lastPoint_ = p;
            if (GetCT() == 2)
                Arc()->P3toArc(first_, p, second_);
        },
        [this](Canvas& c, const CViewInfo& view) { DrawBand(c, view); });
}

CStroke* CCom11::OnEntryStroke()
{
    return EnterFigure(*this, building_);
}

} // namespace tarvek::cad::draw

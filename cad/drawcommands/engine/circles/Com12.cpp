/*
 * Builds a circle from the two ends of a diameter. The first press creates a circle of radius 0
 * and fixes first_, moves refit it through SetRad, and the second press refits it once more and
 * hands it over. The band draws circle and diameter from the figure and lastPoint_, so both must
 * stay unchanged between drawing and erasing.
 */
#include "cad/drawcommands/engine/circles/Com12.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Geometry.h"

namespace tarvek::cad::draw {

CCom12::CCom12(const HostStrings& strings) : guide_(strings.Get(kGuideCircleDiameter))
{
    SetAutoSet(1);
    SetPreConv(1);
    SetGuide(0, guide_);
}

CCom12::~CCom12() = default;

// With first_ at (0, 0) and p at (6, 8) the centre becomes (3, 4) and the radius 5. The negated
// comparison also turns away a radius that is not a number.
int CCom12::SetRad(const CDPoint& p)
{
    CArc* arc = Arc();
    if (!arc)
        return 0;
    const CDPoint centre((first_.x + p.x) / 2.0, (first_.y + p.y) / 2.0);
    arc->SetOri(centre);
    const double r = Hypot(centre, p);
    if (!(r >= kFigureMinRadius))
        return 0;
    arc->SetRad(r);
    return 1;
}

void CCom12::DrawBand(Canvas& dc, const CViewInfo& view)
{
    if (const CArc* arc = Figure()) {
        DrawFigureArc(dc, view, *arc);
        MyLine(dc, view, first_, lastPoint_);
    }
}

void CCom12::DrawTemp(Canvas& dc)
{
    RedrawFigureBand(*this, dc, building_.get(), [this](Canvas& c, const CViewInfo& view) { DrawBand(c, view); });
}

unsigned long CCom12::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0) {
        building_ = std::make_unique<CArc>(p, 0.0, 0, 0.0, kFigurePi);
        SetMoveStat(0);
        ReSetEnough();
        AddCT();
        first_ = p;
        lastPoint_ = p;
    } else if (GetCT() == 1 && building_ && Hypot(first_, p) / 2.0 >= kFigureMinRadius) {
        // SetRad moves the centre, so the old band has to go first. The test above halves the
        // distance because p is a diameter away, not a radius.
        EraseFigureBand(*this, dc, building_.get(), [this](Canvas& c, const CViewInfo& view) { DrawBand(c, view); });
        SetRad(p);
        HandOverFigure(*this);
    }
    return FigureHandle(building_.get());
}

void CCom12::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    FollowFigureBand(
        *this, dc, building_.get(),
        [&] {
            SetRad(p);
            lastPoint_ = p;
        },
        [this](Canvas& c, const CViewInfo& view) { DrawBand(c, view); });
}

CStroke* CCom12::OnEntryStroke()
{
    return EnterFigure(*this, building_, [](CStroke& s) { static_cast<CArc&>(s).Calc3Points(); });
}

} // namespace tarvek::cad::draw

#include "cad/drawcommands/engine/curves/Com08.h"

#include "cad/drawcommands/engine/circles/Com10.h"
#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Geometry.h"

namespace tarvek::cad::draw {

CCom08::CCom08(const HostStrings& strings)
{
    SetAutoSet(1);
    SetPreConv(1);
    guides_[0] = strings.Get(kGuideCurveFirst);
    guides_[1] = strings.Get(kGuideCurveNext);
}

CCom08::~CCom08() = default;

void CCom08::GetGuideString(std::string& text) const
{
    text = guides_[GetCT() == 0 ? 0 : 1];
}

bool CCom08::DrawCurve(Canvas& dc)
{
    return DrawFigureStroke(*this, dc, building_.get());
}

unsigned long CCom08::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0 || !building_)
        return StartCurve(*this, building_, lastPoint_, std::make_unique<CClosedSpline>(), p, 3);
    CClosedSpline* curve = EditCurve();
    const int n = curve->GetSize();
    const CDPoint& lastFixed = curve->GetPt(n - 3);
    if (lastFixed.x == p.x && lastFixed.y == p.y)
        return FigureHandle(building_.get());
    // The press fixes its own point; the floating point starts there and a
    // new closing point follows it.
    return FixCurvePoint(*this, dc, building_, lastPoint_, p, [&] {
        const CDPoint first = curve->GetPt(0);
        curve->SetPt(n - 2, p);
        curve->SetPt(n - 1, p);
        curve->AddPt(first);
    });
}

void CCom08::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    CClosedSpline* curve = EditCurve();
    FollowFigureBand(
        *this, dc, curve,
        [&] {
            // The floating point never lands on the first point: the closing
            // point is there already.
            if (Hypot(p, curve->GetPt(0)) != 0.0)
                curve->SetPt(curve->GetSize() - 2, p);
            lastPoint_ = p;
        },
        [this](Canvas& c, const CViewInfo&) { DrawCurve(c); });
}

CStroke* CCom08::OnEntryStroke()
{
    CClosedSpline* curve = EditCurve();
    if (!curve)
        return nullptr;
    // The pressed points and the closing point stay: the floating point goes.
    std::vector<CDPoint> points = curve->GetPointArray();
    points.erase(points.end() - 2);
    curve->SetSize(0);
    for (const CDPoint& q : points)
        curve->AddPt(q);
    const int pressed = curve->GetSize() - 1;
    return EnterCurve(*this, building_, pressed);
}

void CCom08::OnBackPoint()
{
    CClosedSpline* curve = EditCurve();
    if (!curve || curve->GetSize() < 3)
        return;
    // The last pressed point goes; the floating point and the closing point
    // (still the first point's copy) stay. The view is refreshed after a
    // back step: nothing to erase here.
    std::vector<CDPoint> points = curve->GetPointArray();
    points.erase(points.end() - 3);
    DecCT();
    if (GetCT() < kCurveMinPoints)
        ReSetEnough();
    if (GetCT() == 0) {
        building_.reset();
    } else {
        curve->SetSize(0);
        for (const CDPoint& q : points)
            curve->AddPt(q);
        lastPoint_ = points[points.size() - 2];
    }
    SetMoveStat(0);
}

void CCom08::DrawTemp(Canvas&)
{
    SetMoveStat(0);
}

} // namespace tarvek::cad::draw

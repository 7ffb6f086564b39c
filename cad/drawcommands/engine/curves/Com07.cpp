/*
 * Builds open curves from presses, and holds the start, fix and entry steps that curve commands
 * share as free functions. While a curve is being built its last point is the floating one, and
 * the points before it are fixed. A press fixes that point and appends a new one, a move only
 * shifts it, and entry or a back step removes it.
 */
#include "cad/drawcommands/engine/curves/Com07.h"

#include "cad/drawcommands/engine/circles/Com10.h"
#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"

namespace tarvek::cad::draw {

CStroke* EnterCurve(CComBase& command, std::unique_ptr<CStroke>& curve, int pressed)
{
    // The qualified name calls the base step itself; a virtual call would come back through the
    // command's override into this function.
    command.CComBase::OnEntryStroke();
    command.SetMoveStat(0);
    HostView* host = command.GetHostTargetWnd();
    if (!command.GetEnough() || !host || pressed < kCurveMinPoints) {
        curve.reset();
        return nullptr;
    }
    // Has to precede the move into AddEntity, which leaves curve empty.
    TakeCurrentProperties(command, *curve);
    host->AddEntity(std::move(curve));
    command.OnEntryStrokeAfter();
    return nullptr;
}

unsigned long StartCurve(CComBase& command, std::unique_ptr<CStroke>& figure, CDPoint& lastPoint,
                         std::unique_ptr<CCurveLine> curve, const CDPoint& p, int copies)
{
    for (int i = 0; i < copies; ++i)
        curve->AddPt(p);
    figure = std::move(curve);
    command.SetMoveStat(0);
    command.ReSetEnough();
    command.SetCT(0);
    command.AddCT();
    lastPoint = p;
    return FigureHandle(figure.get());
}

unsigned long FixCurvePoint(CComBase& command, Canvas& dc, std::unique_ptr<CStroke>& figure, CDPoint& lastPoint,
                            const CDPoint& p, const std::function<void()>& place)
{
    XORmode(dc);
    // XOR erases only by repeating the same drawing, so this must happen before place() changes
    // the points.
    if (command.GetMoveStat() == 1)
        DrawFigureStroke(command, dc, figure.get());
    place();
    lastPoint = p;
    command.SetMoveStat(DrawFigureStroke(command, dc, figure.get()) ? 1 : 0);
    command.AddCT();
    // Tested after the count goes up, so the third press is the one that sets the flag.
    if (command.GetCT() >= kCurveMinPoints)
        command.SetEnough();
    return FigureHandle(figure.get());
}

CCom07::CCom07(const HostStrings& strings)
{
    SetAutoSet(1);
    SetPreConv(1);
    guides_[0] = strings.Get(kGuideCurveFirst);
    guides_[1] = strings.Get(kGuideCurveNext);
}

CCom07::~CCom07() = default;

std::unique_ptr<CCurveLine> CCom07::CreateNewEntitie() const
{
    return std::make_unique<CSpline>();
}

void CCom07::GetGuideString(std::string& text) const
{
    text = guides_[GetCT() == 0 ? 0 : 1];
}

bool CCom07::DrawCurve(Canvas& dc)
{
    return DrawFigureStroke(*this, dc, building_.get());
}

unsigned long CCom07::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0 || !building_)
        return StartCurve(*this, building_, lastPoint_, CreateNewEntitie(), p, 2);
    CCurveLine* curve = EditCurve();
    const int n = curve->GetSize();
    // Index n - 2 is the last fixed point and n - 1 the floating one. StartCurve was given two
    // copies, so n is at least 2 here.
    const CDPoint& lastFixed = curve->GetPt(n - 2);
    if (lastFixed.x == p.x && lastFixed.y == p.y)
        return FigureHandle(building_.get());
    // The floating point becomes the press's own point, and a new floating
    // point starts there.
    return FixCurvePoint(*this, dc, building_, lastPoint_, p, [&] {
        // After a press at A the points are A, A; a press at B makes them A, B, B with the count
        // at 2.
        curve->SetPt(n - 1, p);
        curve->AddPt(p);
    });
}

void CCom07::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    CCurveLine* curve = EditCurve();
    FollowFigureBand(
        *this, dc, curve,
        [&] {
            curve->SetPt(curve->GetSize() - 1, p);
            lastPoint_ = p;
        },
        [this](Canvas& c, const CViewInfo&) { DrawCurve(c); });
}

CStroke* CCom07::OnEntryStroke()
{
    CCurveLine* curve = EditCurve();
    if (!curve)
        return nullptr;
    // The curve is left as the pressed points: the floating point goes.
    curve->SetSize(curve->GetSize() - 1);
    DecCT();
    // Counted from the points left, not from GetCT(), which has just been lowered: A, B, C, C
    // becomes A, B, C and gives 3.
    const int pressed = curve->GetSize();
    return EnterCurve(*this, building_, pressed);
}

void CCom07::OnBackPoint()
{
    CCurveLine* curve = EditCurve();
    if (!curve || curve->GetSize() == 0)
        return;
    // The view is refreshed after a back step: nothing to erase here.
    // The floating point goes: the last fixed point follows the cursor.
    curve->SetSize(curve->GetSize() - 1);
    // With A, B, C, C and count 3, one step back leaves A, B, C and count 2, C now floating.
    DecCT();
    if (GetCT() < kCurveMinPoints)
        ReSetEnough();
    // The reset destroys what curve points to, so the curve is read only in the other branch.
    if (GetCT() == 0)
        building_.reset();
    else
        lastPoint_ = curve->GetPt(curve->GetSize() - 1);
    SetMoveStat(0);
}

void CCom07::DrawTemp(Canvas&)
{
    SetMoveStat(0);
}

CCom144::CCom144(const HostStrings& strings) : CCom07(strings)
{
    guides_[0] = strings.Get(kGuideBezierFirst);
    guides_[1] = strings.Get(kGuideBezierNext);
}

CCom144::~CCom144() = default;

// Called virtually at the first press, so the press, move, back and entry handling of CCom07
// serves the Bezier curve unchanged.
std::unique_ptr<CCurveLine> CCom144::CreateNewEntitie() const
{
    return std::make_unique<CBezeirCurve>();
}

} // namespace tarvek::cad::draw

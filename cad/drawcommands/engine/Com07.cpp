/*
 * Draws a curve point by point: each press fixes a point, while one extra point at the end of
 * building_ follows the cursor. Between presses the curve therefore holds one point more than
 * GetCT() counts. Entry and back step both remove that last point, and EnterCurve then hands a
 * finished curve to the host or drops it. CCom144 reuses all of this and changes only the curve
 * type and the guide texts.
 */
#include "cad/drawcommands/engine/Com07.h"

#include "cad/drawcommands/engine/Com10.h"
#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"

namespace tarvek::cad::draw {

CStroke* EnterCurve(CComBase& command, std::unique_ptr<CStroke>& curve, int pressed)
{
    // The qualified name calls the base version directly; a virtual call would come back to
    // CCom07::OnEntryStroke and from there to here.
    command.CComBase::OnEntryStroke();
    command.SetMoveStat(0);
    HostView* host = command.GetHostTargetWnd();
    // Too few points, or no host, discards the curve. In either outcome the caller's pointer ends
    // up empty and the result is null.
    if (!command.GetEnough() || !host || pressed < kCurveMinPoints) {
        curve.reset();
        return nullptr;
    }
    TakeCurrentProperties(command, *curve);
    host->AddEntity(std::move(curve));
    command.OnEntryStrokeAfter();
    return nullptr;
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
    if (GetCT() == 0 || !building_) {
        std::unique_ptr<CCurveLine> curve = CreateNewEntitie();
        // The point goes in twice: the first copy is fixed, the second floats. After this press
        // the size is 2 and the count 1.
        curve->AddPt(p);
        curve->AddPt(p);
        building_ = std::move(curve);
        SetMoveStat(0);
        ReSetEnough();
        SetCT(0);
        AddCT();
        lastPoint_ = p;
        return FigureHandle(building_.get());
    }
    CCurveLine* curve = EditCurve();
    const int n = curve->GetSize();
    // The last fixed point sits just before the floating one. A press exactly on it adds nothing,
    // so a repeated press makes no double point.
    const CDPoint& lastFixed = curve->GetPt(n - 2);
    if (lastFixed.x == p.x && lastFixed.y == p.y)
        return FigureHandle(building_.get());
    // The band is drawn in XOR, so drawing it again at its old shape erases it; this must happen
    // before the points change.
    XORmode(dc);
    if (GetMoveStat() == 1)
        DrawCurve(dc);
    // The floating point becomes the press's own point, and a new floating
    // point starts there.
    curve->SetPt(n - 1, p);
    curve->AddPt(p);
    lastPoint_ = p;
    SetMoveStat(DrawCurve(dc) ? 1 : 0);
    AddCT();
    if (GetCT() >= kCurveMinPoints)
        SetEnough();
    return FigureHandle(building_.get());
}

void CCom07::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    CCurveLine* curve = EditCurve();
    if (GetCT() == 0 || !curve)
        return;
    CViewInfo* view = FigureView(*this);
    if (!view)
        return;
    curve->SelectPen(dc, *view, 1);
    const int last = curve->GetSize() - 1;
    MoveFigureBand(
        *this,
        [&] {
            curve->SetPt(last, p);
            lastPoint_ = p;
        },
        [&] { DrawCurve(dc); });
}

CStroke* CCom07::OnEntryStroke()
{
    CCurveLine* curve = EditCurve();
    if (!curve)
        return nullptr;
    // The curve is left as the pressed points: the floating point goes.
    curve->SetSize(curve->GetSize() - 1);
    DecCT();
    // Counted from the curve, since GetCT() is now one lower: three presses gave size 4 and count
    // 3, and here leave size 3 and count 2.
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
    // After three presses, size 4 and count 3 become size 3 and count 2: two points stay fixed and
    // the third floats. At count 0 the curve is dropped and the next press starts a new one.
    DecCT();
    if (GetCT() < kCurveMinPoints)
        ReSetEnough();
    if (GetCT() == 0)
        building_.reset();
    else
        lastPoint_ = curve->GetPt(curve->GetSize() - 1);
    SetMoveStat(0);
}

void CCom07::DrawTemp(Canvas&)
{
    // With the state at 0, the next press skips its erasing pass.
    SetMoveStat(0);
}

CCom144::CCom144(const HostStrings& strings) : CCom07(strings)
{
    // The base constructor has already set its own guides; these replace them.
    guides_[0] = strings.Get(kGuideBezierFirst);
    guides_[1] = strings.Get(kGuideBezierNext);
}

CCom144::~CCom144() = default;

std::unique_ptr<CCurveLine> CCom144::CreateNewEntitie() const
{
    return std::make_unique<CBezeirCurve>();
}

} // namespace tarvek::cad::draw

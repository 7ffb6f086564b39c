/*
 * Turns the selection about a centre in three presses: the centre, a reference direction and the
 * new direction. The counter (0, 1, 2) decides what a press means, what the band shows and which
 * guide text applies. From the reference press on, the working list holds unturned copies in
 * drawing coordinates; previews turn a further copy, and the entry turns the list itself and
 * replaces the originals with it. A typed angle is made into a press, so it takes the same path as
 * the mouse.
 */
#include "cad/drawcommands/engine/transforms/Com23.h"

#include "cad/drawcommands/engine/circles/Com10.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Geometry.h"

#include <cmath>
#include <vector>

namespace tarvek::cad::draw {

CCom23::CCom23(const HostStrings& strings)
    : CCom23(strings, {kGuideRotateSelect, kGuideRotateCentre, kGuideRotateReference, kGuideRotateTurn})
{
}

CCom23::CCom23(const HostStrings& strings, std::initializer_list<int> guides) : CCom21(strings, guides)
{
    SetMemorize(1);
}

CCom23::~CCom23() = default;

void CCom23::OnCommandChoice()
{
    CCom21::OnCommandChoice();
    // The input stays unshown until the reference press. The host may give none, so each use tests
    // the pointer.
    if (HostView* host = GetHostTargetWnd())
        sizeInput_ = host->CreateSizeInput("角度");
}

void CCom23::GetGuideString(std::string& text) const
{
    if (guideStage_ == 0) {
        text = GuideText(0);
        return;
    }
    // Counters 0, 1 and 2 give texts 1, 2 and 3; text 0 is kept for the missing selection.
    const int stage = GetCT() + 1;
    text = GuideText(static_cast<std::size_t>(stage < 3 ? stage : 3));
}

void CCom23::HideInput()
{
    if (sizeInput_)
        sizeInput_->Hide();
}

void CCom23::DrawTurnBand(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    if (GetCT() >= 2 && m_pList) {
        // Rot changes the list it is called on, so each drawing turns a fresh copy; turning
        // m_pList would add up the angles of successive moves.
        std::unique_ptr<CMyObList> turned = m_pList->Copy(CDPoint(0.0, 0.0));
        turned->Rot(m_basePoint, m_angle);
        turned->Draw(dc, *view, CDPoint(0.0, 0.0), 1, 1);
    }
    dc.SelectPen(host->GetRubberPen());
    MyLine(dc, *view, m_basePoint, m_refPoint);
    if (GetCT() >= 2)
        MyLine(dc, *view, m_basePoint, m_curPoint);
}

void CCom23::FollowTurnBand(Canvas& dc, const CDPoint& p)
{
    const int ct = GetCT();
    if (ct == 0)
        return;
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    // Shows the direction from the centre to the cursor in degrees, not the turn from the
    // reference, which matches how PressTypedAngle reads a value.
    if (ct >= 2 && sizeInput_)
        sizeInput_->ShowValue(MyAtan(m_basePoint, p) / kFigurePi * 180.0, 0.0);
    if (!host->GetViewInfo())
        return;
    const CanvasPen before = dc.GetCurrentPen();
    const std::vector<double> dashes(before.dashes.begin(), before.dashes.end());
    // The points and the angle change inside the first callback alone, so that the old band can
    // still be erased with the values it was drawn with.
    MoveFigureBand(
        *this,
        [&] {
            lastPoint_ = p;
            if (ct == 1) {
                m_refPoint = p;
            } else {
                m_curPoint = p;
                m_angle = GetSubAngle(m_basePoint, m_refPoint, m_curPoint);
            }
        },
        [&] { DrawTurnBand(dc); });
    dc.SelectPen(CanvasPen{before.colour, before.width, dashes});
}

void CCom23::EraseTurnBand(Canvas& dc)
{
    if (GetMoveStat() == 1) {
        XORmode(dc);
        DrawTurnBand(dc);
    }
    SetMoveStat(0);
}

unsigned long CCom23::PressCentreOrReference(Canvas& dc, const CDPoint& p)
{
    if (GetCT() == 0) {
        ReSetEnough();
        m_basePoint = p;
        m_refPoint = p;
        lastPoint_ = p;
        SetMoveStat(0);
        AddCT();
        return ListHandle();
    }
    // A reference on the centre gives no direction.
    if (p == m_basePoint)
        return ListHandle();
    SetMemorize(0);
    // The band goes before the reference and the counter change, because DrawTurnBand draws from
    // both and must repeat the same figure to erase it.
    EraseTurnBand(dc);
    m_refPoint = p;
    m_curPoint = p;
    m_angle = 0.0;
    lastPoint_ = p;
    // An origin of (0, 0) keeps the copies in drawing coordinates, so they can be turned about
    // m_basePoint directly.
    m_pList = TakeSelection(CDPoint(0.0, 0.0));
    SetMoveStat(0);
    AddCT();
    MoveShiftOrign(m_basePoint);
    if (sizeInput_) {
        sizeInput_->EnableCombo(0);
        sizeInput_->Show();
    }
    return ListHandle();
}

unsigned long CCom23::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (!HasSelection())
        return 0;
    if (GetCT() < 2)
        return PressCentreOrReference(dc, p);
    EraseTurnBand(dc);
    HideInput();
    m_curPoint = p;
    SetEnough();
    if (HostView* host = GetHostTargetWnd())
        host->EntryCommand();
    SetCT(0);
    return ListHandle();
}

void CCom23::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    FollowTurnBand(dc, p);
}

void CCom23::PressTypedAngle(double value)
{
    if (GetCT() == 0 || !std::isfinite(value))
        return;
    // The value is a direction from the centre: with the reference at 30 degrees, typing 90 turns
    // the selection by 60. At counter 1 the same press sets the reference instead.
    const double a = value / 180.0 * kFigurePi;
    FigureQuietCanvas dc;
    OnLButtonDown(
        dc, CDPoint(m_basePoint.x + kRotateTypedReach * std::cos(a), m_basePoint.y + kRotateTypedReach * std::sin(a)));
    // The typed press draws on no canvas: the band it could not erase goes
    // with the view painted again.
    if (HostView* host = GetHostTargetWnd())
        host->RepaintView();
}

void CCom23::OnInputParam(double value)
{
    PressTypedAngle(value);
}

CStroke* CCom23::OnEntryStroke()
{
    // Takes back the SetMemorize(0) of the reference press, whether or not the turn is completed.
    SetMemorize(1);
    CComBase::OnEntryStroke();
    if (GetEnough() != 0 && m_pList && GetHostTargetWnd()) {
        CObjManage& manage = GetManage();
        manage.EraseSnapedStroke();
        // Taken again from the pressed point, since m_angle still belongs to the last cursor move
        // and a typed press has none.
        m_angle = GetSubAngle(m_basePoint, m_refPoint, m_curPoint);
        m_pList->Rot(m_basePoint, m_angle);
        manage.SetSnapLev(1);
        m_pList->SetSnapAll(1);
        HandOverCopies(*m_pList, false);
        OnEntryStrokeAfter();
    } else {
        // A completed turn has hidden the input at its press; an entry that ends early hides it
        // here.
        HideInput();
    }
    m_pList.reset();
    SetMoveStat(0);
    return nullptr;
}

} // namespace tarvek::cad::draw

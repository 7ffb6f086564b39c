/*
 * Finds the straight lines that touch two picked circles and enters the chosen one in the drawing.
 * The step counter GetCT() leads the way: steps 0 and 1 pick the circles, the second pick computes
 * the tangents, and at step 2 moves only preview while a press decides. The preview is drawn in
 * XOR mode, so drawing the same line twice removes it; move state 1 means it is on screen. For
 * that reason selected_ may change only while the preview is off the screen. OnEntryStroke ends
 * the round and releases both circles whether or not a line was entered.
 */
#include "cad/drawcommands/engine/circles/Com06.h"

#include "cad/drawcommands/engine/circles/Com10.h"
#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/ObjManage.h"

namespace tarvek::cad::draw {

namespace {

// How near a press must come to a circle to pick it, in paper millimetres.
constexpr double kTangentLinePickAperture = 2.0;
// A tangent shorter than this touches both circles in one point: no line.
constexpr double kTangentLineMinLength = 1e-6;

} // namespace

CCom06::CCom06(const HostStrings& strings)
{
    SetPreConv(1);
    SetAutoSet(0);
    SetGuide(0, strings.Get(kGuideTangentLineFirst));
    SetGuide(1, strings.Get(kGuideTangentLineSecond));
    SetGuide(2, strings.Get(kGuideTangentLinePick));
}

CCom06::~CCom06()
{
    ReleaseCircles();
}

void CCom06::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    if (HostView* host = GetHostTargetWnd())
        host->Command32855();
}

// Can be called again at no cost, as the destructor does after an entry: the null pointers skip
// the highlight calls. The tangent slots keep their old values, and count_ at 0 is what stops
// moves, repaints and the entry from using them.
void CCom06::ReleaseCircles()
{
    if (first_)
        first_->CancelHilight();
    if (second_)
        second_->CancelHilight();
    first_ = nullptr;
    second_ = nullptr;
    count_ = 0;
    selected_ = 0;
}

int CCom06::GetSessen(CVect& segment, int s1, int s2) const
{
    if (!first_ || !second_)
        return 0;
    double slope = 0.0;
    if (first_->mKatamuki(*second_, s1, s2, slope) != 1)
        return 0;
    // The second circle takes sign s1, the first the product s1 * s2. The pair (1, -1) thus gives
    // -1 on the first circle and 1 on the second, while (-1, -1) gives 1 and -1.
    const CVect found(first_->Setten(slope, s1 * s2, *second_), second_->Setten(slope, s1, *first_));
    if (found.GetLength() < kTangentLineMinLength)
        return 0;
    segment = found;
    return 1;
}

int CCom06::MakeVect()
{
    static constexpr int kSigns[kMaxTangents][2] = {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
    int n = 0;
    // The slot index advances only on success, so the tangents found lie packed from slot 0. If
    // (1, 1) has none and (-1, -1) has one, that one goes into slot 0. Slots from the returned
    // count on may hold lines of an earlier pair of circles.
    for (const auto& signs : kSigns)
        if (GetSessen(tangents_[static_cast<std::size_t>(n)], signs[0], signs[1]) == 1)
            ++n;
    return n;
}

int CCom06::SelectNear(const CDPoint& p) const
{
    double best = 9.0e20;
    int index = 0;
    for (int i = 0; i < count_; ++i) {
        const double d = tangents_[static_cast<std::size_t>(i)].GetDistance(p);
        // The strict comparison keeps the earlier slot on a tie. With count_ at 0 the loop does
        // not run and the answer is 0, which is then no valid choice, so callers test the step or
        // count_ first.
        if (d < best) {
            best = d;
            index = i;
        }
    }
    return index;
}

void CCom06::DrawSelected(Canvas& dc, const CViewInfo& view) const
{
    MyLine(dc, view, tangents_[static_cast<std::size_t>(selected_)]);
}

unsigned long CCom06::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    ReSetEnough();
    HostView* host = GetHostTargetWnd();
    if (!host)
        return 0;
    CViewInfo* view = host->GetViewInfo();
    if (GetCT() == 0 || GetCT() == 1) {
        CDPoint nearest;
        double distance = 0.0;
        CStroke* picked = GetManage().GetSnapedStroke(p, nearest, distance, kTangentLinePickAperture);
        auto* circle = dynamic_cast<CArc*>(picked);
        if (!picked || picked->GetStrokeType() != stroke_type::kArc || !circle)
            return 0;
        if (GetCT() == 0) {
            first_ = circle;
            if (view)
                first_->Hilight(dc, *view, 1);
            AddCT();
            return FigureHandle(picked);
        }
        // A second press on the same circle changes nothing: the step stays at 1 and the command
        // still waits for another circle.
        if (circle == first_)
            return FigureHandle(picked);
        // Must be set before MakeVect, which reads both circles through GetSessen and finds no
        // tangent while either is null.
        second_ = circle;
        const int n = MakeVect();
        if (n == 0) {
            // No common tangent: the pick is refused, and not highlighted.
            second_ = nullptr;
            return 0;
        }
        if (view)
            second_->Hilight(dc, *view, 1);
        count_ = n;
        selected_ = 0;
        AddCT();
        SetMoveStat(0);
        return FigureHandle(picked);
    }
    if (GetCT() == 2) {
        // The band goes; the press chooses the tangent itself, nearest to
        // it, wherever the last move left the band.
        if (GetMoveStat() == 1 && view) {
            XORmode(dc);
            dc.SelectPen(host->GetRubberPen());
            DrawSelected(dc, *view);
        }
        SetMoveStat(0);
        // Chosen only after the band is erased: DrawSelected draws the line of selected_, so
        // changing it earlier would leave the old line on screen and draw another.
        selected_ = SelectNear(p);
        // OnEntryStroke tests this mark; without it the call below would drop the circles and
        // enter nothing.
        SetEnough();
        OnEntryStroke();
    }
    return 0;
}

void CCom06::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() != 2 || count_ == 0)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    dc.SelectPen(host->GetRubberPen());
    switch (GetMoveStat()) {
    case 0:
        SetMoveStat(1);
        selected_ = SelectNear(p);
        DrawSelected(dc, *view);
        break;
    case 1:
        DrawSelected(dc, *view);
        selected_ = SelectNear(p);
        DrawSelected(dc, *view);
        break;
    default:
        DrawSelected(dc, *view);
        break;
    }
    lastPoint_ = p;
}

void CCom06::DrawTemp(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    // A repaint has wiped the band, so a single draw brings it back. When it cannot be drawn, the
    // state returns to 0, so that the next move draws a first band and does not try to erase one
    // that is not there.
    if (GetCT() != 2 || GetMoveStat() != 1 || count_ == 0 || !view) {
        SetMoveStat(0);
        return;
    }
    XORmode(dc);
    dc.SelectPen(host->GetRubberPen());
    DrawSelected(dc, *view);
}

CStroke* CCom06::OnEntryStroke()
{
    CComBase::OnEntryStroke();
    SetMoveStat(0);
    HostView* host = GetHostTargetWnd();
    if (!GetEnough() || !host || count_ == 0) {
        // Ended before the tangent was chosen: nothing is entered, and the
        // circles are let go.
        ReleaseCircles();
        return nullptr;
    }
    const CVect& chosen = tangents_[static_cast<std::size_t>(selected_)];
    auto line = CreateOneLine(chosen.start.x, chosen.start.y, chosen.end.x, chosen.end.y);
    // The properties go on while the line is still owned here; the next call gives it away.
    TakeCurrentProperties(*this, *line);
    // Through the host, which marks the drawing changed.
    host->AddEntity(std::move(line));
    ReleaseCircles();
    OnEntryStrokeAfter();
    return nullptr;
}

} // namespace tarvek::cad::draw

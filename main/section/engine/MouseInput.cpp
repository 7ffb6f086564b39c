#include "main/section/engine/MouseInput.h"

#include "common/vb.h"
#include "common/vbformat.h"
#include "main/section/engine/SectionEdits.h"

#include <cmath>

namespace tarvek::section {

std::string CoordinateReadout(double x, double y)
{
    return "( X , Y ) = ( " + vb::Format(x, "#####0.000") + " , " + vb::Format(y, "#####0.000 ") + ")";
}

double RoundDownToMillimetre(double v)
{
    return vb::Int(v * 1000.0) / 1000.0;
}

int NearestLinePoint(const SlopeSection& section, int line, double& x, double& y)
{
    const int count = LineCount(section, line);
    int best = -1;
    double nearest = 999999999.9;
    for (int i = 0; i < count; ++i) {
        const typPoint2D& p = section.SectionLines(i, line);
        const double d = std::sqrt((p.X - x) * (p.X - x) + (p.Y - y) * (p.Y - y));
        if (d < nearest) {
            nearest = d;
            best = i;
        }
    }
    if (best >= 0) {
        x = section.SectionLines(best, line).X;
        y = section.SectionLines(best, line).Y;
    }
    return best;
}

void SnapToOtherLines(const SlopeSection& section, int currentLine, double& x, double& y)
{
    bool found = false;
    double nearest = 0.0;
    double bestX = x;
    double bestY = y;
    for (int line = 0; line < kSectionLineCount; ++line) {
        if (line == currentLine)
            continue;
        double cx = x;
        double cy = y;
        if (NearestLinePoint(section, line, cx, cy) < 0)
            continue;
        const double d = std::sqrt((cx - x) * (cx - x) + (cy - y) * (cy - y));
        if (!found || d < nearest) {
            found = true;
            nearest = d;
            bestX = cx;
            bestY = cy;
        }
    }
    x = bestX;
    y = bestY;
}

int RowNearClick(const SlopeSection& section, int line, double x, double y)
{
    const int count = LineCount(section, line);
    for (int i = 0; i < count; ++i) {
        const typPoint2D& p = section.SectionLines(i, line);
        if (std::abs(p.X - x) < 1.0 && std::abs(p.Y - y) < 1.0)
            return i + 1;
    }
    return 0;
}

ViewClickOutcome ClickOnView(SlopeSection& section, const SectionViewTransform& transform, double frameX, double frameY,
                             int currentLine, const ViewClickContext& context)
{
    ViewClickOutcome outcome;
    outcome.X = RoundDownToMillimetre(transform.ToWorldX(frameX));
    outcome.Y = RoundDownToMillimetre(transform.ToWorldY(frameY));
    if (!context.MouseInputEnabled) {
        outcome.Action = ViewClickOutcome::Kind::PickSlopePoint;
        return outcome;
    }
    if (!context.MouseInputChecked) {
        outcome.Row = RowNearClick(section, currentLine, outcome.X, outcome.Y);
        if (outcome.Row > 0)
            outcome.Action = ViewClickOutcome::Kind::SelectRow;
        return outcome;
    }
    if (context.ResultsShown || context.StrataTableTab)
        return outcome;
    const MousePointOutcome added = AddPointByMouse(section, currentLine, context.ActiveRow, {outcome.X, outcome.Y});
    if (added.Edit.Refusal) {
        outcome.Notice = *added.Edit.Refusal;
        return outcome;
    }
    if (added.WrittenRow == 0)
        return outcome;
    outcome.Action = ViewClickOutcome::Kind::PointAdded;
    outcome.Row = added.WrittenRow;
    if (const std::optional<int> repeated = FirstRepeatedPoint(section, currentLine))
        outcome.Notice = RepeatedPointMessage(*repeated);
    return outcome;
}

void SectionMouse::Down(double frameX, double frameY)
{
    mouseIsDown_ = true;
    downX_ = frameX;
    downY_ = frameY;
    isClick_ = true;
}

void SectionMouse::Move(double frameX, double frameY)
{
    // In a zoomed view a press that moves is a drag of the view, not a click.
    if (mouseIsDown_ && zoomSteps_ != 0 && (frameX != downX_ || frameY != downY_))
        isClick_ = false;
}

MouseUpAction SectionMouse::Up(const MouseUpContext& context, double frameX, double frameY, const SlopeSection& section,
                               int currentLine, const SectionViewTransform& transform)
{
    MouseUpAction action;
    if (context.StrataTableTab && !zoomMode_) {
        mouseIsDown_ = false;
        return action;
    }
    if (context.CoordinatePanel && context.ShiftOnly && context.MouseInputChecked) {
        double x = transform.ToWorldX(frameX);
        double y = transform.ToWorldY(frameY);
        SnapToOtherLines(section, currentLine, x, y);
        action.Action = MouseUpAction::Kind::SnappedClick;
        action.FrameX = static_cast<float>(transform.ToDrawX(x));
        action.FrameY = static_cast<float>(transform.ToDrawY(y));
        return action; // a pending zoom step waits for the next click
    }
    if (context.RightButton) {
        action.Action = MouseUpAction::Kind::Popup;
    } else if (!zoomMode_ && context.CoordinatePanel && isClick_) {
        action.Action = MouseUpAction::Kind::Click;
        action.FrameX = frameX;
        action.FrameY = frameY;
    }
    if (zoomMode_) {
        zoomMode_ = false;
        ++zoomSteps_;
        action.ZoomPercent = ZoomPercent();
        action.Scroll = ZoomScrollTo(*action.ZoomPercent, context.ViewWidth, context.ViewHeight, frameX, frameY);
    }
    mouseIsDown_ = false;
    return action;
}

bool SectionMouse::ArmZoom()
{
    if (zoomSteps_ >= kMaxZoomSteps)
        return false;
    zoomMode_ = true;
    return true;
}

void SectionMouse::ResetZoom()
{
    zoomMode_ = false;
    zoomSteps_ = 0;
}

} // namespace tarvek::section

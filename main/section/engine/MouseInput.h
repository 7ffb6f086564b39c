#pragma once
// The section view as an input device: the coordinate read-out, the press /
// move / release sequence with its zoom step, and the helpers a click uses
// (the 0.001 m rounding, the nearest point of a line, the snap onto other
// lines, the row a click selects). Positions of the view are frame units.

#include "common/MessageSink.h"
#include "main/data/SectionData.h"
#include "main/geometry/SectionFrame.h"

#include <optional>
#include <string>

namespace tarvek::section {

// "( X , Y ) = ( x , y )" with x and y as "#####0.000" (the y picture ends in
// a blank, so a blank stands before the closing parenthesis).
std::string CoordinateReadout(double x, double y);

// The position rounded down (toward minus infinity) to 0.001 m.
double RoundDownToMillimetre(double v);

// The index of the line's point nearest to (x, y) (the first on a tie), -1
// when the line has no point; on success (x, y) becomes that point.
int NearestLinePoint(const SlopeSection& section, int line, double& x, double& y);

// (x, y) becomes the nearest point of all lines but currentLine (a later line
// only when strictly nearer); unchanged when every other line is empty.
void SnapToOtherLines(const SlopeSection& section, int currentLine, double& x, double& y);

// The row (1-based) of the first point of the line within 1 m of (x, y) in
// both x and y, 0 when none.
int RowNearClick(const SlopeSection& section, int line, double x, double y);

// What the window's state says at a click on the view.
struct ViewClickContext {
    bool MouseInputEnabled = true;  // "マウス入力" is disabled while the slope-face dialog is open
    bool MouseInputChecked = false; // "マウス入力" ticked
    bool ResultsShown = false;      // the result frame is shown
    bool StrataTableTab = false;    // tab "地質" selected
    int ActiveRow = 1;              // the active row of the edited line's table
};

// What a click did or asks the window to do.
struct ViewClickOutcome {
    enum class Kind {
        Nothing,
        PickSlopePoint, // hand (X, Y) to the slope-face dialog's picking
        SelectRow,      // redraw, mark the point of Row and make it the table's active row
        PointAdded,     // Row was written: show it, the active row to Row + 1, redraw
    };
    Kind Action = Kind::Nothing;
    double X = 0.0; // the clicked position rounded down to 0.001 m
    double Y = 0.0;
    int Row = 0;
    // A refusal (a full line) or the report of a repeated point, to show
    // after the redraw.
    std::optional<Message> Notice;
};

// A click on the view at (frameX, frameY) for the edited line: with the mouse
// input switched off by the slope-face dialog, a pick for that dialog; with it
// enabled and not ticked, the row of the point within 1 m; ticked (and no
// results shown), the point entered at the table's active row.
ViewClickOutcome ClickOnView(SlopeSection& section, const SectionViewTransform& transform, double frameX, double frameY,
                             int currentLine, const ViewClickContext& context);

// The largest number of zoom steps (700 %).
inline constexpr int kMaxZoomSteps = 6;

// What the window's state says at a release.
struct MouseUpContext {
    bool RightButton = false;
    bool ShiftOnly = false;         // the shift state is exactly Shift
    bool StrataTableTab = false;    // tab "地質" selected
    bool CoordinatePanel = false;   // the coordinate frame is shown
    bool MouseInputChecked = false; // "マウス入力"
    double ViewWidth = 0.0;         // the view's visible size, for the zoom scroll
    double ViewHeight = 0.0;
};

// What a release asks the window to do.
struct MouseUpAction {
    enum class Kind { Nothing, Click, SnappedClick, Popup };
    Kind Action = Kind::Nothing;
    // The frame position to hand to the click handler (for a snapped click,
    // the position of the point snapped to).
    double FrameX = 0.0;
    double FrameY = 0.0;
    // A zoom step taken at this release: the new zoom and where to scroll.
    std::optional<int> ZoomPercent;
    ZoomScroll Scroll{};
};

// The press, move and release sequence on the view and the zoom state.
class SectionMouse {
public:
    void Down(double frameX, double frameY);
    void Move(double frameX, double frameY);
    MouseUpAction Up(const MouseUpContext& context, double frameX, double frameY, const SlopeSection& section,
                     int currentLine, const SectionViewTransform& transform);

    // The zoom button: the next release zooms. False (refused) after
    // kMaxZoomSteps steps.
    bool ArmZoom();
    // The view back to its first size.
    void ResetZoom();

    bool ZoomArmed() const { return zoomMode_; }
    int ZoomSteps() const { return zoomSteps_; }
    int ZoomPercent() const { return 100 * (zoomSteps_ + 1); }
    bool IsDown() const { return mouseIsDown_; }
    bool IsClick() const { return isClick_; }

private:
    bool mouseIsDown_ = false;
    double downX_ = 0.0;
    double downY_ = 0.0;
    bool isClick_ = false;
    bool zoomMode_ = false;
    int zoomSteps_ = 0;
};

} // namespace tarvek::section

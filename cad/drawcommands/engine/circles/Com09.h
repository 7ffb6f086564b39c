#pragma once
// The arc tangent to two lines ("2直線に接する円弧"): the two line picks and
// the circle that follows the cursor are the tangent circle command's; a
// third press fixes the circle where it is pressed, then a press or a typed
// angle (degrees, into the value-input window) gives the arc's start angle
// and another its end angle, which enters the arc (counter-clockwise from
// start to end).
//
// A typed angle acts only at the angle steps, as a press on the circle in
// that direction; before them it is ignored. A circle of no size is not
// fixed (its angles could never be given), a press on the centre gives no
// direction and is ignored, and an end angle equal to the start is no arc.

#include "cad/drawcommands/engine/circles/Com14.h"

#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuideTangentArcFirstLine = 33012;
inline constexpr int kGuideTangentArcSecondLine = 33013;
inline constexpr int kGuideTangentArcCircle = 33014;
inline constexpr int kGuideTangentArcStart = 33015;
inline constexpr int kGuideTangentArcEnd = 33016;

class CCom09 : public CCom14 {
public:
    explicit CCom09(const HostStrings& strings);
    ~CCom09() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    void OnCommandChoice() override;
    void OnInputParam(double value) override;
    // After a repaint: the circle or arc drawn again.
    void DrawTemp(Canvas& dc) override;
    std::string GetComCaption() const override { return "2直線に接する円弧"; }

    double StartAngle() const noexcept { return start_; }
    double EndAngle() const noexcept { return end_; }

private:
    // The arc from the start to the end angle and, at the angle steps, the
    // line from the centre to the last cursor point.
    void DrawArcBand(Canvas& dc, const CViewInfo& view) const;
    // Erases the band when it is on screen; move state 0 after.
    void EraseArcBand(Canvas& dc);
    // The value-input window for the next angle.
    void AskAngle(const char* caption);

    CDPoint arcCursor_;
};

} // namespace tarvek::cad::draw

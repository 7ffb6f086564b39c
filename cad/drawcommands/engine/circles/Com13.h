#pragma once
// The arc by centre, radius, start and end angle ("円弧", menu
// "円弧（中心・角度）"): four presses, or typed values for the radius and the
// two angles (degrees) into the value-input window it shares with the circle
// command. An angle is the direction of the point from the centre.
//
// A typed value acts only at its step: before the centre and after the end
// angle it is ignored; a radius below 1e-5 in size is ignored.

#include "cad/drawcommands/engine/circles/Com10.h"

namespace tarvek::cad::draw {

inline constexpr int kGuideArcCentre = 33021;
inline constexpr int kGuideArcRadius = 33022;
inline constexpr int kGuideArcStart = 33023;
inline constexpr int kGuideArcEnd = 33024;

class CCom13 : public CCom10 {
public:
    explicit CCom13(const HostStrings& strings);
    ~CCom13() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnInputParam(double value) override;
    std::string GetComCaption() const override { return "円弧"; }

    // The start (end) angle := the direction of p from the centre, the arc's
    // kept start (end) point on it; 0 and nothing changed for p at the
    // centre, else 1.
    virtual int SetStart(const CDPoint& p);
    virtual int SetEnd(const CDPoint& p);

protected:
    // The arc and the line from the centre to the last cursor point.
    void DrawBand(Canvas& dc, const CViewInfo& view) override;

private:
    // Follows the cursor at the current step and shows the value (radius,
    // or angle in degrees) in the value-input window.
    void SetVal(const CDPoint& p);
};

} // namespace tarvek::cad::draw

#pragma once
// The ellipse commands: "楕円" (CCom15: the two ends of one axis, then the
// other semi-axis), "楕円弧" (CCom16: as CCom15, then the start and the end of
// the arc) and "1/4 楕円弧" (CCom17: a quarter arc between two corners). Each
// ellipse goes to the host (1147) through the entry the circle commands
// share.
//
// A press places its own point: the second semi-axis, the arc's ends and the
// quarter arc's corner are taken from the press, not from the last cursor
// move (a snapped press or one without a move would enter another figure).
// A semi-axis of zero (below 1e-5) is not entered: such a press is ignored.

#include "cad/drawcommands/engine/circles/Com10.h"
#include "platform/cadcore/Ellipse.h"

namespace tarvek::cad::draw {

inline constexpr int kGuideEllipseFirst = 33028;
inline constexpr int kGuideEllipseArcFirst = 33031;
inline constexpr int kGuideQuarterFirst = 33036;

class CCom15 : public CComBase {
public:
    explicit CCom15(const HostStrings& strings);
    ~CCom15() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // After a repaint: the band drawn again.
    void DrawTemp(Canvas& dc) override;
    std::string GetComCaption() const override { return "楕円"; }

    const CEllipse* Figure() const noexcept { return dynamic_cast<const CEllipse*>(building_.get()); }

protected:
    CEllipse* Ellipse() noexcept { return dynamic_cast<CEllipse*>(building_.get()); }
    // The arc flag of the ellipse made at the first press.
    virtual int ArcFlag() const { return 0; }
    // Draws the rubber figure of the current step once (XOR).
    virtual void DrawBand(Canvas& dc, const CViewInfo& view);
    // What the cursor sets at the current step.
    virtual void Follow(const CDPoint& p);
    // Erases the rubber figure when it is on screen; move state 0.
    void EraseBand(Canvas& dc);
    // The first press: the ellipse at p.
    void StartFigure(const CDPoint& p);
    // The second press: the axis from the first point to p; false for p on
    // the first point.
    bool SetAxis(Canvas& dc, const CDPoint& p);
    // The second semi-axis through p: its distance from the axis line.
    double SecondSemiAxis(const CDPoint& p) const;
    // The third press: the second semi-axis through p, the band erased;
    // false (nothing changed) for one below 1e-5.
    bool SetSecondSemiAxis(Canvas& dc, const CDPoint& p);
    void EndOfInput();

    CDPoint first_;
    CDPoint second_;
};

class CCom16 : public CCom15 {
public:
    explicit CCom16(const HostStrings& strings);
    ~CCom16() override;
    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    std::string GetComCaption() const override { return "楕円弧"; }

protected:
    int ArcFlag() const override { return 1; }
    void DrawBand(Canvas& dc, const CViewInfo& view) override;
    void Follow(const CDPoint& p) override;
};

class CCom17 : public CCom15 {
public:
    explicit CCom17(const HostStrings& strings);
    ~CCom17() override;
    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    std::string GetComCaption() const override { return "1/4 楕円弧"; }

protected:
    int ArcFlag() const override { return 1; }
    void DrawBand(Canvas& dc, const CViewInfo& view) override;
    void Follow(const CDPoint& p) override;
};

} // namespace tarvek::cad::draw

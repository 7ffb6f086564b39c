#pragma once
// The circle on a diameter ("円", menu "円（直径）"): two presses at the ends of
// a diameter; the circle goes to the host (1147). A second press on the first
// point (a radius below 1e-5) is ignored.

#include "cad/drawcommands/engine/circles/Com10.h"

namespace tarvek::cad::draw {

inline constexpr int kGuideCircleDiameter = 33020;

class CCom12 : public CComBase {
public:
    explicit CCom12(const HostStrings& strings);
    ~CCom12() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // After a repaint: the band drawn again.
    void DrawTemp(Canvas& dc) override;
    void GetGuideString(std::string& text) const override { text = guide_; }
    std::string GetComCaption() const override { return "円"; }

    // Centre := the middle of the first point and p (even when it then
    // fails); radius := the distance to p; 0 and the radius unchanged below
    // 1e-5, else 1.
    int SetRad(const CDPoint& p);

    const CArc* Figure() const noexcept { return dynamic_cast<const CArc*>(building_.get()); }

private:
    CArc* Arc() noexcept { return dynamic_cast<CArc*>(building_.get()); }
    void DrawBand(Canvas& dc, const CViewInfo& view);

    std::string guide_;
    CDPoint first_;
};

} // namespace tarvek::cad::draw

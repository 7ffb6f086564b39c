#pragma once
// The arc through three points ("円弧", menu "円弧（3点）"): the first press is
// the start, the second the end, the third any point of the arc; the arc
// goes to the host (1147). A second press on the start, or a third that
// makes no arc (on a line with the others, or on one of them), is ignored.

#include "cad/drawcommands/engine/circles/Com10.h"

namespace tarvek::cad::draw {

inline constexpr int kGuideArc3Points = 33019;

class CCom11 : public CComBase {
public:
    explicit CCom11(const HostStrings& strings);
    ~CCom11() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // After a repaint: the band drawn again.
    void DrawTemp(Canvas& dc) override;
    void GetGuideString(std::string& text) const override { text = guide_; }
    std::string GetComCaption() const override { return "円弧"; }

    const CArc* Figure() const noexcept { return dynamic_cast<const CArc*>(building_.get()); }

private:
    CArc* Arc() noexcept { return dynamic_cast<CArc*>(building_.get()); }
    void DrawBand(Canvas& dc, const CViewInfo& view);
    void EraseBand(Canvas& dc);

    std::string guide_;
    CDPoint first_;
    CDPoint second_;
};

} // namespace tarvek::cad::draw

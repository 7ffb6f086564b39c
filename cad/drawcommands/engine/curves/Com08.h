#pragma once
// The closed curve "閉曲線": a closed spline through the pressed points.
// While points are pressed the chain holds them, then the floating point
// that follows the cursor, then the closing point (a copy of the first). The
// user's entry command, from three pressed points on, drops the floating
// point (as the open curve does; it would double the last press without a
// move) and hands the curve to the host (1147).
//
// A press places its own point; a back step removes the last pressed point,
// the closing point staying a copy of the first, and below three pressed
// points it takes the enough flag back.

#include "cad/drawcommands/engine/curves/Com07.h"

namespace tarvek::cad::draw {

class CCom08 : public CComBase {
public:
    explicit CCom08(const HostStrings& strings);
    ~CCom08() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnBackPoint() override;
    void DrawTemp(Canvas& dc) override;
    int GetEnBack() const override { return GetCT() > 0 ? 1 : 0; }
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return "閉曲線"; }

    const CClosedSpline* Curve() const noexcept { return dynamic_cast<const CClosedSpline*>(building_.get()); }

private:
    CClosedSpline* EditCurve() noexcept { return dynamic_cast<CClosedSpline*>(building_.get()); }
    bool DrawCurve(Canvas& dc);

    std::string guides_[2];
};

} // namespace tarvek::cad::draw

#pragma once
// The straight line (直線): two presses make one two-point line, handed
// to the host as soon as the second point is pressed; a rubber segment
// follows the cursor from the first point; a back step withdraws the first
// point. The contour elevation command builds on its input.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"

namespace tarvek::cad::draw {

class CCom01 : public CComBase {
public:
    explicit CCom01(const HostStrings& strings);

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    CStroke* OnEntryStroke() override;
    void OnBackPoint() override;
    // After the host's repaint the band is gone: the next move draws it
    // afresh instead of erasing one that is not there.
    void DrawTemp(Canvas&) override { SetMoveStat(0); }
    int GetEnBack() const override { return GetCT() > 0 ? 1 : 0; }
    std::string GetComCaption() const override { return "直線"; }

    // The line under construction; null between cycles.
    const CLine* Building() const noexcept { return static_cast<const CLine*>(building_.get()); }

protected:
    CLine* Line() noexcept { return static_cast<CLine*>(building_.get()); }
    // Hands the finished line to the host; false (and the line discarded)
    // without a view or when the input is not complete.
    bool EnterLine();
};

} // namespace tarvek::cad::draw

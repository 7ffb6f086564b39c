#pragma once
// The rectangle (四角形): its sides run along the axes between two pressed
// opposite corners; the outline follows the cursor after the first press
// and the second press enters it as a closed line of five points (the last
// repeating the first).

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"

namespace tarvek::cad::draw {

class CCom03 : public CComBase {
public:
    explicit CCom03(const HostStrings& strings);

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    CStroke* OnEntryStroke() override;
    // After the host's repaint the outline is gone: the next move draws it
    // afresh instead of erasing one that is not there.
    void DrawTemp(Canvas&) override { SetMoveStat(0); }
    std::string GetComCaption() const override { return "四角形"; }

    // Corners 1 to 3 from corner 0 and the opposite corner c; point 4 is
    // left as it is.
    void SetRect(const CDPoint& c);

    const CLine* Building() const noexcept { return static_cast<const CLine*>(building_.get()); }

private:
    CLine* Line() noexcept { return static_cast<CLine*>(building_.get()); }
};

} // namespace tarvek::cad::draw

#pragma once
// The polyline (連続線): each press adds a vertex, a rubber segment follows
// the cursor from the last one, the user's entry hands the line to the host
// once it has two vertices; a back step withdraws the last vertex.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"

namespace tarvek::cad::draw {

class CCom02 : public CComBase {
public:
    explicit CCom02(const HostStrings& strings);

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    CStroke* OnEntryStroke() override;
    void OnBackPoint() override;
    // The fixed segments again in XOR; the band follows at the next move.
    void DrawTemp(Canvas& dc) override;
    int GetEnBack() const override { return GetCT() > 0 ? 1 : 0; }
    std::string GetComCaption() const override { return "連続線"; }

    const CLine* Building() const noexcept { return static_cast<const CLine*>(building_.get()); }

private:
    CLine* Line() noexcept { return static_cast<CLine*>(building_.get()); }
};

} // namespace tarvek::cad::draw

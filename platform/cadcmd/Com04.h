#pragma once
// The closed-polyline command: presses add vertices, moves show the closed
// outline through the cursor in XOR, the entry (from three vertices) hands
// a closed CLine to the host (1148), back withdraws the last vertex. An
// entry with fewer vertices is not offered; an end discards them.

#include "platform/cadcmd/ComBase.h"

#include <vector>

namespace tarvek::cad {

class CCom04 : public CComBase {
public:
    CCom04();
    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    CStroke* OnEntryStroke() override;
    void OnBackPoint() override;
    void DrawTemp(Canvas& dc) override;
    int GetEnBack() const override { return points_.empty() ? 0 : 1; }
    std::string GetComCaption() const override { return "閉じ連続線"; }

private:
    std::vector<CDPoint> Band() const;
    std::vector<CDPoint> points_;
    CDPoint cursor_;
};

} // namespace tarvek::cad

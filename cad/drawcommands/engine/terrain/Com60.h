#pragma once
// The point marker (点マーカ): every press adds one marker at the pressed
// point at once, with the drawing's current properties; the command stays
// until the user ends it, and offers no step back.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"

#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuidePointMarker = 33151;

class CCom60 : public CComBase {
public:
    explicit CCom60(const HostStrings& strings);
    ~CCom60() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas&, const CDPoint&) override {}
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnBackPoint() override {}
    int GetEnBack() const override { return 0; }
    std::string GetComCaption() const override { return "点マーカ"; }
};

} // namespace tarvek::cad::draw

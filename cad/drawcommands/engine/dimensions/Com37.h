#pragma once
// The arc dimension (寸法線（円弧）): the user picks an arc; its length
// dimension then follows the cursor on a concentric arc through it, and a
// second press enters it.

#include "cad/drawcommands/engine/dimensions/Com36SizeKit.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/ObList.h"

#include <memory>
#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuideArcSizePick = 33073;
inline constexpr int kGuideArcSizeRadius = 33074;

class CCom37 : public size_kit::CSizeCommand {
public:
    explicit CCom37(const HostStrings& strings);
    ~CCom37() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // After the host's repaint the preview is gone: the next move draws it
    // afresh instead of erasing one that is not there.
    void DrawTemp(Canvas&) override { SetMoveStat(0); }
    std::string GetComCaption() const override { return "寸法線（円弧）"; }

    const CMyObList* Result() const noexcept { return list_.get(); }

private:
    // The dimension's arc through c, about the picked arc's centre.
    void SetRadiusThrough(const CDPoint& c);

    std::unique_ptr<CMyObList> list_;
};

} // namespace tarvek::cad::draw

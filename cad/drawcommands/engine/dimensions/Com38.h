#pragma once
// The radius dimension (寸法線（半径）): a press gives the centre, the
// dimension follows the cursor to the point on the circle, and a second
// press enters it with the point the cursor last reached. A view without a
// drawing transform draws no preview; the point still follows the cursor.

#include "cad/drawcommands/engine/dimensions/Com36SizeKit.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/SizeObj.h"

#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuideRadiusSizeCentre = 33075;
inline constexpr int kGuideRadiusSizePoint = 33076;

class CCom38 : public size_kit::CSizeCommand {
public:
    explicit CCom38(const HostStrings& strings);

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // After the host's repaint the preview is gone: the next move draws it
    // afresh instead of erasing one that is not there.
    void DrawTemp(Canvas&) override { SetMoveStat(0); }
    std::string GetComCaption() const override { return "寸法線（半径）"; }

    const CSizeRadius* Building() const noexcept { return static_cast<const CSizeRadius*>(building_.get()); }

private:
    CSizeRadius& Size() noexcept { return static_cast<CSizeRadius&>(*building_); }
    void SetSecondPoint(const CDPoint& p);
};

} // namespace tarvek::cad::draw

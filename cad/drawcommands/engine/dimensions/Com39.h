#pragma once
// The angle dimension (寸法線（角度）): the vertex, a point on the first
// leg, a point on the second leg, then the radius of the dimension arc,
// which follows the cursor until a fourth press enters it. The angle runs
// counter-clockwise from the first leg to the second, so a second leg of a
// smaller direction measures the rest of the turn. A leg point on the
// vertex gives no direction and is ignored.

#include "cad/drawcommands/engine/dimensions/Com36SizeKit.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/ObList.h"

#include <memory>
#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuideAngleSizeVertex = 33077;
inline constexpr int kGuideAngleSizeFirst = 33078;
inline constexpr int kGuideAngleSizeSecond = 33079;
inline constexpr int kGuideAngleSizeRadius = 33080;

class CCom39 : public size_kit::CSizeCommand {
public:
    explicit CCom39(const HostStrings& strings);
    ~CCom39() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // After the host's repaint the preview is gone: the next move draws it
    // afresh instead of erasing one that is not there.
    void DrawTemp(Canvas&) override { SetMoveStat(0); }
    std::string GetComCaption() const override { return "寸法線（角度）"; }

    const CMyObList* Result() const noexcept { return list_.get(); }

    // The fan shown while the second leg is chosen: the chord from the
    // first-leg point to the second-leg point turned onto the first leg,
    // and the arc about the vertex through the second-leg point from the
    // first leg's direction counter-clockwise to the second's.
    void DrawFan(Canvas& dc, const CViewInfo& view) const;

private:
    void SetRadiusThrough(const CDPoint& c);

    std::unique_ptr<CMyObList> list_;
    CDPoint vertex_;
    CDPoint leg1_;
    CDPoint leg2_;
};

} // namespace tarvek::cad::draw

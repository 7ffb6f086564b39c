#pragma once
// The CAD command "図形から 展開図・面積集計表を作成": the selected figures
// (closed outlines of a slope face divided into triangles by inner lines)
// become blocks of the library's block array, and their figure entities
// (triangles with row numbers and side lengths) and the area table go into
// the drawing, the figures first. No dialog, nothing drawn while it runs:
// with a selection already made it works at once, otherwise after the
// user's confirmed pick.
//
// Its own command on the command base: it shares nothing with the
// crib-frame range command but the wording of its first guide text.

#include "cad/slopecommands/engine/common/CommandCaptions.h"
#include "cad/slopecommands/engine/slopearea/Com100.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"

#include <array>
#include <memory>
#include <string>

namespace tarvek::cad::slope {

// The host's guide texts of steps 0 to 4; the first is shared with the
// crib-frame range command's pick, the later ones are that command's.
inline constexpr int kGuidePickFigures = 33123;
inline constexpr std::array<int, 5> kCom108GuideIds{33123, 33124, 33125, 33126, 33127};

class CCom108 : public CComBase {
public:
    CCom108(std::shared_ptr<SlopeAreaLibrary> library, const HostStrings& strings);
    ~CCom108() override;

    // A click while picking only clears the enough flag: the pick is the
    // host's.
    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas&, const CDPoint&) override {}
    using CComBase::OnMouseMove;
    void OnLButtonUp(Canvas&, const CDPoint&) override {}
    using CComBase::OnLButtonUp;
    CStroke* OnEntryStroke() override;
    void DrawTemp(Canvas&) override {}
    void OnCommandChoice() override;
    void SetSelectEnter() override;
    void GetGuideString(std::string& text) const override;
    int IsEntryQuiq() const override { return 0; }
    std::string GetComCaption() const override { return CommandCaption(SlopeCommandId::Com108); }

private:
    std::shared_ptr<SlopeAreaLibrary> library_;
    std::array<std::string, 5> guides_;
    // The figures were taken (a selection made or confirmed) and not yet
    // built: only then does the entry build. The host's end calls the entry
    // again, and an end while picking (Esc) has nothing to build.
    bool pending_ = false;
};

} // namespace tarvek::cad::slope

#pragma once
// The dimension along a polyline (寸法線（連続線）): the user picks a
// polyline; one chained dimension of all its vertices then follows the
// cursor, parallel to the polyline through it (of the picked segment's
// line when the pick found one), and a second press enters it.

#include "cad/drawcommands/engine/dimensions/Com36SizeKit.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/ObList.h"

#include <memory>
#include <optional>
#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuideChainPick = 33071;
inline constexpr int kGuideChainPlace = 33072;

class CCom36 : public size_kit::CSizeCommand {
public:
    explicit CCom36(const HostStrings& strings);
    ~CCom36() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // After the host's repaint the preview is gone: the next move draws it
    // afresh instead of erasing one that is not there.
    void DrawTemp(Canvas&) override { SetMoveStat(0); }
    std::string GetComCaption() const override { return "寸法線（連続線）"; }

    // The dimension being placed; null between cycles.
    const CMyObList* Result() const noexcept { return list_.get(); }

private:
    // The dimension's line made parallel to the picked polyline through c.
    void Place(const CDPoint& c);
    void Discard();

    std::unique_ptr<CMyObList> list_;
    // The document's polyline (not owned); the command ends before an undo
    // or redo could take it away.
    const CStroke* picked_ = nullptr;
    std::optional<CVect> segment_;
};

} // namespace tarvek::cad::draw

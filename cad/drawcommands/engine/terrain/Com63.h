#pragma once
// ケバ記号作成: slope hachures (KebaShapes.h). The first press picks the
// slope's top line, a polyline; then the hachures towards the line under the
// cursor follow it, and a press hands the set last shown to the drawing as
// one group, in one undo step, and ends the command. A press there that
// picks nothing still ends the input with the set last shown (none: nothing
// is added).
//
// The command takes the cursor in window pixels and converts it through the
// view itself. The top line is never its own foot line (it would give
// hachures of no length): over it the set shown stays as it was.

#include "cad/drawcommands/engine/terrain/KebaShapes.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"

#include <memory>
#include <optional>
#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuideKebaTop = 61447;
inline constexpr int kGuideKebaFoot = 61448;
// How near (paper mm) a press or the cursor must come to a line to pick it.
inline constexpr double kKebaPickAperture = 2.0;

class CCom63 : public CComBase {
public:
    explicit CCom63(const HostStrings& strings);
    ~CCom63() override;

    unsigned long OnLButtonDown(Canvas& dc, const DevicePoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const DevicePoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnCommandChoice() override;
    // After a repaint the set on screen is gone: drawn again, so that the
    // next move's erasing finds it.
    void DrawTemp(Canvas& dc) override;
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return "ケバ記号作成"; }

    // Rebuilds the hachures for the current top and foot line.
    void MakeKebaShapes();
    // The set shown last (null before the first); the top and foot line.
    const CMyObList* Hachures() const noexcept { return list_.get(); }
    const CLine* TopLine() const noexcept { return top_; }
    const CStroke* FootLine() const noexcept { return foot_; }
    double LastStep() const noexcept { return lastStep_; }

private:
    // The foot line under p (never the top line); null for none.
    CStroke* PickFoot(const CDPoint& p);
    void SetFoot(CStroke* foot);
    void DrawList(Canvas& dc, const CViewInfo& view) const;

    std::string guides_[2];
    CLine* top_ = nullptr;
    CStroke* foot_ = nullptr;
    // The foot's segments, indexed when it is picked.
    std::optional<KebaFoot> footIndex_;
    std::unique_ptr<CMyObList> list_;
    double lastStep_ = 0.0;
};

} // namespace tarvek::cad::draw

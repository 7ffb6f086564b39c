#pragma once
// The resize of the selection ("図形サイズ変更"): the dialog "拡大率" takes
// the X and Y ratios and whether text sizes follow; then the base point,
// about which the selection is scaled, and the destination the scaled
// figure is placed with the base point on. The selected entities go
// (erased), the scaled ones come, still selected, and the command ends.
//
// The dialog opens at the start when the drawing has a selection, else at
// the first move (or press) once the selection is confirmed; until then no
// dialog asks for ratios of nothing. A cancelled dialog ends the command.

#include "cad/drawcommands/engine/DrawCommands.h"
#include "cad/drawcommands/engine/transforms/Com22.h"
#include "cad/drawcommands/engine/transforms/Com51Ratios.h"

#include <memory>

namespace tarvek::cad::draw {

inline constexpr int kGuideResizeSelect = 33085;
inline constexpr int kGuideResizeRatios = 33090;
inline constexpr int kGuideResizeBase = 33086;
inline constexpr int kGuideResizeDestination = 33087;

class CCom51 : public CCom22 {
public:
    CCom51(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state);
    ~CCom51() override;

    static std::unique_ptr<CComBase> Make(const DrawCommandContext& context);

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnCommandChoice() override;
    // Guide stage 0: 33085; 1: 33090 until the ratios are entered, then
    // 33086 at even counters and 33087 at odd ones.
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return "図形サイズ変更"; }

    double XRatio() const noexcept { return m_xRatio; }
    double YRatio() const noexcept { return m_yRatio; }
    int TextSizeFlag() const noexcept { return m_textSize; }
    bool DialogDone() const noexcept { return m_dialogDone != 0; }

private:
    // Runs the dialog on fresh defaults: true on OK with the ratios taken;
    // false on Cancel, which ends the command.
    bool RunRatios(bool atStart);

    std::shared_ptr<DrawCommandsState> state_;
    const HostStrings& strings_;
    int m_dialogDone = 0;
    double m_xRatio = 1.0;
    double m_yRatio = 1.0;
    int m_textSize = 1;
    int m_ratioEntered = 0;
    // The command asked for its end: the end's own entry step tells the
    // host nothing more.
    bool m_ending = false;
};

} // namespace tarvek::cad::draw

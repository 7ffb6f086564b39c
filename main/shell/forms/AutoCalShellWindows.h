#pragma once
// The main program's windows that the layout-conditions dialog opens: its
// explanation windows, the reference drilling diameters of the anchor
// library, the virtual-beam-width formula and the plate check of the case's
// tendons.

#include "main/layout/forms/AutoCalWindows.h"

#include <filesystem>
#include <functional>

namespace tarvek {
class AppPaths;
class MessageSink;
} // namespace tarvek

namespace tarvek::casedata {
struct DesignCase;
}

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::layout {
struct AutoCalStoreHooks;
}

namespace tarvek::anchor {
class clsAnchor;
struct typANCINF;
} // namespace tarvek::anchor

namespace tarvek::shell {

class AutoCalShellWindows : public layout::AutoCalWindows {
public:
    // `design` is the case's anchor design (the plate check lists its
    // tendons); all three must outlive this object. `rsiRepeatPour` shows
    // the cost estimate's RSI injection explanation (empty: not available).
    AutoCalShellWindows(const AppPaths& paths, const anchor::typANCINF& design, anchor::clsAnchor& library,
                        std::function<void()> rsiRepeatPour = {});

    void ShowExplanation(QWidget* parent, std::string_view form) override;
    void ShowPrExplanation(QWidget* parent, float top, float left) override;
    bool ShowDrillReference(QWidget* parent, std::int32_t& diameter) override;
    bool ShowVirtualBeamWidth(QWidget* parent, std::int16_t& type, std::int16_t& limit) override;
    QImage VirtualBeamPicture(int formula) override;
    void ShowSelectPlate(QWidget* parent) override;
    void ShowRSIRepeatPour(QWidget* parent) override;

private:
    const AppPaths& paths_;
    const anchor::typANCINF& design_;
    anchor::clsAnchor& library_;
    std::function<void()> rsiRepeatPour_;
};

// "配置条件" on the case with these windows, the anchor library's names and
// inclination limits and the reaction-body library's body type and standard
// sections; true when the user started the search (the conditions are then
// in the case). `hooks`: the main window's kept anchor design, its Pr field
// and the estimate's RSI values; `rsiRepeatPour` the estimate's RSI
// injection explanation.
bool ShowLayoutConditions(QWidget* parent, casedata::DesignCase& designCase, anchor::clsAnchor& anchors,
                          reaction::clsHanryoku& hanryoku, const AppPaths& paths, MessageSink& messages,
                          const layout::AutoCalStoreHooks& hooks, std::function<void()> rsiRepeatPour = {});

} // namespace tarvek::shell

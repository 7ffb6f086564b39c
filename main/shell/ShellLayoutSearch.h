#pragma once
// The automatic-calculation window's way into the layout search: the layout
// conditions dialog on the open case and both libraries. The search itself
// and the drawing of its patterns are not built yet; they answer as their
// stand-in does.

#include "common/AppPaths.h"
#include "main/section/engine/SectionPartners.h"

#include <functional>

namespace tarvek::anchor {
class clsAnchor;
}
namespace tarvek::reaction {
class clsHanryoku;
}
namespace tarvek::shell {

struct CaseRunState;

class ShellLayoutSearch : public section::LayoutSearch {
public:
    // Everything named must outlive this object. `showPr` puts the accepted
    // Pr into the main window's field.
    ShellLayoutSearch(const AppPaths& paths, casedata::DesignCase& designCase, CaseRunState& runState,
                      anchor::clsAnchor& anchors, reaction::clsHanryoku& hanryoku, MessageSink& messages,
                      std::function<void(float)> showPr);

    bool ShowConditions() override;
    void Run(section::SearchProgress& progress, section::SearchProgressView& view) override;
    bool DrawPattern(int index, const anchor::TypKekka& pattern, bool withScaffold,
                     section::PatternDrawing& out) override;

private:
    const AppPaths& paths_;
    casedata::DesignCase& case_;
    CaseRunState& runState_;
    anchor::clsAnchor& anchors_;
    reaction::clsHanryoku& hanryoku_;
    MessageSink& messages_;
    std::function<void(float)> showPr_;
    section::LayoutSearchStandIn searchStandIn_;
};

} // namespace tarvek::shell

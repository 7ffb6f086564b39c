#pragma once
// The automatic-calculation window's way into the layout search: the layout
// conditions dialog on the open case and both libraries, the search itself
// with its progress, stop and film, and the drawing of a stored result.
//
// The search runs on the window's thread, letting the window handle its
// events once after every pattern (the stop button among them). The anchor
// and reaction-body libraries report through message boxes and keep state
// between the calls of one search, so they cannot leave that thread; a
// question open on the window holds the search before its next pattern.

#include "common/AppPaths.h"
#include "main/layout/engine/SearchTables.h"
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

    // What the last search found (the results window reads it).
    layout::LayoutSearchTables& Tables() { return tables_; }

private:
    const AppPaths& paths_;
    casedata::DesignCase& case_;
    CaseRunState& runState_;
    anchor::clsAnchor& anchors_;
    reaction::clsHanryoku& hanryoku_;
    MessageSink& messages_;
    std::function<void(float)> showPr_;
    layout::LayoutSearchTables tables_;
};

} // namespace tarvek::shell

#pragma once
// The automatic-calculation window's way into the layout search: the layout
// conditions dialog on the open case and both libraries, the search itself
// with its progress, stop and film, and the drawing of a stored result.
//
// The search writes what it finds into the case's one set of result tables
// (DesignCase::SearchTables), where the windows and the cost bridge read it.
// It runs on a worker thread while the window stays live (its bar and the
// stop button). For the length of the run the worker owns the case's records
// the search writes, its result tables and both libraries; the window's
// thread touches none of them. Each finished pattern crosses to the window's
// thread in order, where it is drawn and its film frames are written; the
// worker then waits until the window has taken it and no question (the stop
// question among them) is open, and learns there whether to go on. What a
// library says meanwhile is shown on the window's thread through its
// message sink (forms::GuiThreadMessageSink), the worker waiting for the
// answer.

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

    // What the conditions' "解説" of the RSI injection shows: the cost
    // estimate's DlgRSIRepeatPour.
    void SetRsiRepeatPour(std::function<void()> show) { rsiRepeatPour_ = std::move(show); }

    bool ShowConditions() override;
    void Run(section::SearchProgress& progress, section::SearchProgressView& view) override;
    bool DrawPattern(int index, const anchor::TypKekka& pattern, bool withScaffold,
                     section::PatternDrawing& out) override;

    // True while a search runs (its worker owns the case and the libraries).
    bool Running() const { return running_; }

private:
    const AppPaths& paths_;
    casedata::DesignCase& case_;
    CaseRunState& runState_;
    anchor::clsAnchor& anchors_;
    reaction::clsHanryoku& hanryoku_;
    MessageSink& messages_;
    std::function<void(float)> showPr_;
    std::function<void()> rsiRepeatPour_;
    bool running_ = false;
};

} // namespace tarvek::shell

#include "main/shell/ShellLayoutSearch.h"

#include "main/layout/engine/LayoutConditionsSet.h"
#include "main/shell/engine/CaseRunState.h"
#include "main/shell/forms/AutoCalShellWindows.h"

#include <QApplication>
#include <QWidget>

namespace tarvek::shell {

ShellLayoutSearch::ShellLayoutSearch(const AppPaths& paths, casedata::DesignCase& designCase, CaseRunState& runState,
                                     anchor::clsAnchor& anchors, reaction::clsHanryoku& hanryoku, MessageSink& messages,
                                     std::function<void(float)> showPr)
    : paths_(paths), case_(designCase), runState_(runState), anchors_(anchors), hanryoku_(hanryoku),
      messages_(messages), showPr_(std::move(showPr)), searchStandIn_(messages)
{
}

bool ShellLayoutSearch::ShowConditions()
{
    // The main window is disabled while the automatic-calculation window is
    // up, so the dialog belongs to the window the user clicked in.
    QWidget* parent = QApplication::activeWindow();
    layout::AutoCalStoreHooks hooks;
    // The window puts this copy back when it closes: accepted conditions
    // must survive that.
    hooks.SavedAnchorDesign = &runState_.AnchorDesignSnapshot;
    hooks.ShowPr = showPr_;
    return ShowLayoutConditions(parent, case_, anchors_, hanryoku_, paths_, messages_, hooks);
}

void ShellLayoutSearch::Run(section::SearchProgress& progress, section::SearchProgressView& view)
{
    searchStandIn_.Run(progress, view);
}

bool ShellLayoutSearch::DrawPattern(int index, const anchor::TypKekka& pattern, bool withScaffold,
                                    section::PatternDrawing& out)
{
    return searchStandIn_.DrawPattern(index, pattern, withScaffold, out);
}

} // namespace tarvek::shell

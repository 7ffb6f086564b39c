/*
 * Takes a saved pattern from the pattern tables, has the layout search draw it, and splits the
 * outcome between the view's result layer and the result view. The step buttons and the redisplay
 * both end in Show and differ only in how they find the index. current_ is the pattern the next
 * step counts from, so both paths set it before showing.
 */
#include "main/section/forms/CoordinateResultStepper.h"

#include "main/data/DesignCase.h"
#include "main/section/engine/SectionPartners.h"
#include "main/section/forms/CoordinateResultPanel.h"
#include "main/section/forms/SectionViewPane.h"

#include <QApplication>

namespace tarvek::section {

namespace {

// The hourglass while a pattern is drawn again.
class WaitCursor {
public:
    // Qt stacks override cursors, so nested waits are fine as long as each set is matched by one
    // restore.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

CoordinateResultStepper::CoordinateResultStepper(const casedata::DesignCase& designCase, CasePatternTables& patterns,
                                                 LayoutSearch& search, CoordinateResultPanel& panel,
                                                 SectionViewPane& view)
    : case_(designCase), patterns_(patterns), search_(search), panel_(panel), view_(view)
{
}

void CoordinateResultStepper::Show(int index)
{
    const std::optional<PatternView> v = PatternViewOf(patterns_, index);
    if (!v)
        return;
    panel_.ShowPattern(*v);
    PatternDrawing drawing;
    // Emptied before the draw, so a failed one leaves a blank layer instead of the previous
    // pattern.
    view_.Layers().Result.clear();
    if (search_.DrawPattern(index, *patterns_.Saved(index), view_.DrawScaffold(), drawing)) {
        // The layer is moved out here; ShowPatternDrawing gets the drawing without it.
        view_.Layers().Result = std::move(drawing.Layer);
        panel_.ShowPatternDrawing(drawing);
    }
    view_.Refresh();
    panel_.ShowPatternValues(*v);
}

void CoordinateResultStepper::Step(ResultStep step)
{
    if (case_.LayoutSearchStarted != -1)
        return;
    const std::optional<int> target = StepTarget(step, current_, patterns_.PatternCount());
    if (!target)
        return;
    const WaitCursor wait;
    current_ = *target;
    Show(current_);
}

void CoordinateResultStepper::ShowNamed()
{
    const int i = FindShownResult(patterns_, panel_.ShownKey(), [] { QApplication::processEvents(); });
    if (i > patterns_.PatternCount() || patterns_.PatternCount() == 0)
        return;
    // The next step then starts from the pattern found by name.
    current_ = i;
    Show(i);
}

bool CoordinateResultStepper::RedrawShown(PatternDrawing& out)
{
    if (case_.LayoutSearchStarted != -1)
        return false;
    const int i = FindShownResult(patterns_, panel_.ShownKey(), [] { QApplication::processEvents(); });
    const anchor::TypKekka* saved = patterns_.Saved(i);
    if (i < 0 || i >= patterns_.PatternCount() || saved == nullptr)
        return false;
    const WaitCursor wait;
    return search_.DrawPattern(i, *saved, view_.DrawScaffold(), out);
}

void CoordinateResultStepper::Redisplay()
{
    if (case_.LayoutSearchStarted != -1)
        return;
    const WaitCursor wait;
    ShowNamed();
}

void CoordinateResultStepper::Clear()
{
    panel_.Clear();
    patterns_.Clear();
    view_.Layers().Result.clear();
    view_.Refresh();
}

} // namespace tarvek::section

#pragma once
// The search's results as the automatic-calculation window steps through
// them: a saved pattern drawn again by the layout search onto the view's
// result layer with its figures in the result view, the step buttons from
// the pattern shown, and "再表示", which finds the saved pattern the result
// view names. Nothing steps until a search has been asked for.

#include "main/section/engine/ResultStepping.h"

namespace tarvek::casedata {
struct DesignCase;
}

namespace tarvek::section {

class CasePatternTables;
class CoordinateResultPanel;
class LayoutSearch;
struct PatternDrawing;
class SectionViewPane;

class CoordinateResultStepper {
public:
    CoordinateResultStepper(const casedata::DesignCase& designCase, CasePatternTables& patterns, LayoutSearch& search,
                            CoordinateResultPanel& panel, SectionViewPane& view);

    // Saved pattern `index` shown (Index_Set); nothing for an index without one.
    void Show(int index);
    // A step button from the pattern last shown.
    void Step(ResultStep step);
    // "再表示" (ReDrawKekka), with the hourglass.
    void Redisplay();
    // The saved pattern the result view names shown again.
    void ShowNamed();
    // The saved pattern the result view names drawn again into `out` (its
    // Cad and Notes the CAD export's), the view left as it is; false before
    // a search or when the view names none.
    bool RedrawShown(PatternDrawing& out);
    // The result view, the saved results and the result layer emptied.
    void Clear();

private:
    const casedata::DesignCase& case_;
    CasePatternTables& patterns_;
    LayoutSearch& search_;
    CoordinateResultPanel& panel_;
    SectionViewPane& view_;
    int current_ = 0;
};

} // namespace tarvek::section

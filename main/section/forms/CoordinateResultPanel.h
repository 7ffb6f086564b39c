#pragma once
// The result view of the automatic-calculation window ("計算結果"): the
// ranges of the layout conditions beside the shown pattern's values, the
// design force, anchor kind and tendon, the row list and its totals, the step
// buttons and counter, and the report buttons. It shows what it is handed
// and reads back what it shows; what a button means it says by signal.

#include "main/section/engine/ResultStepping.h"
#include "main/section/engine/SearchProgress.h"
#include "main/section/engine/SectionPartners.h"
#include "main/section/engine/SectionReport.h"

#include <QGroupBox>

#include <array>
#include <vector>

class QLabel;

namespace tarvek::widgets {
class NumberBox;
class SpreadGrid;
} // namespace tarvek::widgets

namespace tarvek::section {

class CoordinateResultPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CoordinateResultPanel(QWidget* parent);

    // The design force's range, decimals and unit of the case's unit system
    // (0 tf, 1 kN); other values leave them.
    void SetUnitSystem(int unitSystem);
    void ShowConditionRanges(const ConditionRanges& ranges);
    // The figures of the result the search just stored.
    void ShowSearchResult(const SearchResultFigures& figures);
    // A saved pattern: its kind, tendon, force and counter, then its layout
    // values.
    void ShowPattern(const PatternView& view);
    void ShowPatternValues(const PatternView& view);
    // What drawing the pattern found: the vertical spacing, body length and
    // the row grids.
    void ShowPatternDrawing(const PatternDrawing& drawing);
    // The row list and the totals grid of the result shown.
    void ShowRowGrids(const std::vector<PatternRow>& rows, const PatternTotals& totals);
    // Every field emptied (zero), the lists too.
    void Clear();
    // The anchor kind and tendon shown while the window is usable.
    void SetKindVisible(bool visible);

    ShownPatternKey ShownKey() const;
    SimpleReportValues ShownValues() const;
    // The row list and totals grid as last shown (empty after Clear).
    const std::vector<PatternRow>& ShownRows() const { return shownRows_; }
    const PatternTotals& ShownTotals() const { return shownTotals_; }
    // The 1-based number of the shown pattern; 0 when none is shown.
    int ShownPattern() const;
    int ResultTotal() const;

    // The buttons the window's lock switches.
    const std::vector<QWidget*>& Commands() const { return commands_; }

signals:
    // "再表示"
    void redisplayRequested();
    void stepRequested(ResultStep step);
    // "座標表示"
    void inputRequested();
    void explanationRequested();
    // "印刷" (0) and "簡易報告書印刷" (1)
    void printRequested(int index);
    void wordRequested();

private:
    std::array<widgets::NumberBox*, 8> rangeFields_{};
    std::array<widgets::NumberBox*, 4> patternFields_{};
    widgets::NumberBox* forceField_ = nullptr;
    widgets::NumberBox* bodyLengthField_ = nullptr;
    QLabel* forceUnit_ = nullptr;
    QLabel* anchorType_ = nullptr;
    QLabel* tendon_ = nullptr;
    widgets::SpreadGrid* resultList_ = nullptr;
    widgets::SpreadGrid* resultGrid2_ = nullptr;
    widgets::NumberBox* counterCurrent_ = nullptr;
    widgets::NumberBox* counterTotal_ = nullptr;
    std::vector<QWidget*> commands_;
    std::vector<PatternRow> shownRows_;
    PatternTotals shownTotals_;
};

} // namespace tarvek::section

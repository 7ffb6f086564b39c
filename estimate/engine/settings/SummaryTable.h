#pragma once
// The summary table (総括表) of an estimate: one row per general cost line of
// a step or of the whole estimate, the titles by kind of works, the step
// navigation, the breakdown button's state and the clipboard text. The
// window frmSoukatu only shows what this model holds; the model never
// changes a cost line.

#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/settings/BreakdownTable.h"
#include "estimate/engine/settings/SummaryExchange.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::estimate {

class clsAmount;

// Title, rate source and note of a kind of works.
struct SummaryTitles {
    std::string Title;   // lbl
    std::string BugaRef; // lblBugaRef, empty for none
    std::string Note;    // LblNMMessage, empty while hidden
    bool ShowsIjikanriButton = false;
};
// assembleType is the anchor estimate's last assembly type (1 factory, 0 site).
SummaryTitles SummaryTitlesOf(int rodoKind, bool isDayConstruct, bool isIsetu, bool isAshiba, int assembleType);

// The day columns show for every kind but NM anchors (3) and maintenance (28),
// and only when days were calculated.
bool SummaryShowsDayColumns(int rodoKind, bool isDayConstruct);

class SummaryTable {
public:
    static constexpr int kColumns = 11;
    using Row = std::array<std::string, kColumns>; // columns 1..11 at 0..10

    // Opens at step 1 for a one-step estimate, at all steps otherwise.
    SummaryTable(const SummaryView& view, int assembleType);

    bool Empty() const { return empty_; }
    const SummaryTitles& Titles() const { return titles_; }
    bool DayColumns() const { return dayColumns_; }
    // "暦日換算率： 1.500"; shown only with the day columns.
    std::string ExchangeRateText() const;

    int StepCount() const { return stepCount_; }
    // 0 while all steps are shown.
    int CurrentStep() const { return currentStep_; }
    // The number in the step field ("1" at opening; kept while all steps show).
    int StepField() const { return stepField_; }
    bool AllSteps() const { return currentStep_ == 0; }
    bool AllStepsEnabled() const { return !empty_ && stepCount_ != 1; }
    bool StepFieldEnabled() const { return !empty_ && !AllSteps() && stepCount_ != 1; }
    bool PreviousEnabled() const { return previousEnabled_; }
    bool NextEnabled() const { return nextEnabled_; }

    void SetAllSteps(bool on);
    void PreviousStep();
    void NextStep();
    // The step typed into the field: the input-error message when the text is
    // not a step number (the field then shows the current step again).
    std::optional<std::string> EnterStep(std::string_view text);

    // "(アンカー1本", "(施工延長10.0m" or "(1断面": handed to the reports too.
    const std::string& PerUnitText() const { return perUnit_; }
    // lblAtari1: the per-unit text, a blank and "当り参考工費)"; empty for an
    // empty estimate.
    std::string AtariCaption() const;
    std::string PrintTypeCaption() const;
    std::string StepCountText() const;

    const std::vector<Row>& Rows() const { return rows_; }
    static const Row& HeadingRow1();
    static const Row& HeadingRow2();

    // A row chosen in the grid (ignored while all steps show).
    void ChooseRow(int row);
    int CurrentRow() const { return currentRow_; }
    bool BreakdownEnabled() const { return breakdownEnabled_; }
    // The breakdown of the current row of the current step ("内訳表"); none
    // while the button is disabled.
    std::optional<BreakdownTable> Breakdown() const;

    // The cost table (1, or 5 with every step's breakdowns) and the
    // construction-day table (3, or 6 for every step) as the outputs ask them.
    TableReportRequest CostReport(bool withBreakdowns) const;
    TableReportRequest DayReport(bool withBreakdowns) const;

    // Everything the copy puts on the clipboard; none for an empty estimate.
    std::optional<std::string> ClipboardText() const;

    const SummaryView& View() const { return view_; }

private:
    void fill();
    void updateArrows();
    Row rowOf(const clsAmount* line) const;

    SummaryView view_;
    SummaryTitles titles_;
    bool empty_ = true;
    bool dayColumns_ = false;
    int stepCount_ = 0;
    int currentStep_ = 1;
    int stepField_ = 1;
    int currentRow_ = 1;
    bool previousEnabled_ = false;
    bool nextEnabled_ = false;
    bool breakdownEnabled_ = false;
    std::string perUnit_;
    std::vector<Row> rows_;
};

} // namespace tarvek::estimate

#pragma once
// The result side of the anchor library as its windows use it: the
// calculation of the current case and everything the result dialog and the
// dialogs it opens (sort, hand-over, free length and report) do to the
// library. The engine calculates and owns the state; the windows only show
// what these operations return and call them for every action of the user.
// No window writes AnchorState or calls the calculation itself.
//
// clsAnchor creates one session for each member that opens these windows
// (ExecCalc, DataSet_hanRept) and for its silent calculation (ExecCalcA);
// the conditions form's calculate button gets one from its window services.
// The shown and the silent run go through the same Calculate, so both give
// the same rows in the same order and show the same messages.
//
// Table rows are display rows (1-based, in the order of ResultSortMode).
// The check marks come from the table as one flag per display row, row 1
// first. An operation that meets an unexpected condition throws (VbError);
// the window that called it shows the error.

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/LengthReport.h"
#include "anchorcalc/engine/ResultSelection.h"
#include "anchorcalc/engine/ResultTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::reports {
class ReportControl;
}

namespace tarvek::anchor {

class CatalogCache;
class clsAnchor;
namespace basReportDoc {
struct DocRun;
}

// One line of values above the result table.
struct ResultValueLine {
    std::string caption;
    std::string value;
    bool shown = true;
};

// What the result dialog shows besides the table model.
struct ResultDialogView {
    std::int16_t rows = 0; // rows of the last run; -1 when it failed
    bool empty = false;    // no rows: the list, sort and step buttons are off
    std::string title;     // "アンカー工計算結果" or "土留めアンカー工計算結果"
    std::string handOverCaption;
    std::int32_t handOverWidthTwips = 1800;
    std::array<std::string, kResultColumnCount> captions; // header row of the table
    // Required force (or horizontal force), anchor rows, horizontal spacing.
    std::array<ResultValueLine, 3> lines;
    std::int16_t checkedRow = 0; // display row checked when the dialog opens; 0 none
};

// The buttons a state of the check column leaves enabled.
struct ResultButtonStates {
    bool reports = false;     // report print, preview and document
    bool handOver = false;    // cost estimate, quantities, reaction body
    bool maintenance = false; // maintenance estimate (only with maintenance works)

    bool operator==(const ResultButtonStates&) const = default;
};

// The ways out of the result dialog besides a plain close (Closed1).
enum class ResultNextStep : std::uint8_t {
    CostEstimate = 0,
    QuantityList = 3,
    Maintenance = 4,
};

// How a report or the list is output.
enum class ReportOutput {
    Print,
    Preview,
    Document,
};

// What the hand-over dialog shows of the chosen row.
struct HandOverView {
    std::string title;
    std::string explanation;
    bool rowsShown = true;
    std::string rows;
    bool spacingShown = true;
    std::string spacing;
    std::string inclination;
    std::string td;     // empty for a unit flag other than 0 and 1
    std::string tdUnit; // "(tf/本)" or "(kN/本)"; empty as td
    std::string specification;
};

// What the free-length and report dialog shows when it opens.
struct LengthDialogView {
    std::string title;
    std::string okCaption;
    bool landslide = true;
    bool rowsShown = true; // line 0, anchor rows
    std::string rows;
    bool spacingShown = true; // line 1, spacing
    std::string spacing;
    std::string inclination;
    std::string td;
    std::string tdUnit;
    std::string la;      // the calculated La, aligned
    std::string laField; // the La entry field
    float calculatedLa = 0.0f;
    bool laSpecifiable = true; // not for SSL-M and SSL-P
    bool lengthPerBodyShown = false;
    std::string lengthPerBody;
    bool unitType = false;        // KTB or SuperMC: the length per body follows La
    std::int16_t bodies = 0;      // load-bearing bodies of the specification
    bool freeLengthsShown = true; // the option and the table (landslide case)
    std::int16_t gridRows = 0;
    // Free lengths handed over, one pair of texts (Lf, L) per grid row;
    // empty unless the dialog was opened with them. With them the option
    // "アンカー自由長を入力する" starts checked.
    std::vector<std::pair<std::string, std::string>> handedOver;
    LengthReport::ReportChoice reports;
};

// Which output the length dialog's OK starts.
enum class LengthOutput {
    Refused, // a check failed; the dialog stays open
    Document,
    Preview,
    Print,
};

class ResultSession {
public:
    // The library creates its sessions on its own state; `lib` is handed on
    // to the windows that need the library itself (the report output).
    // The catalogue cache is reached through the library's own pointer: the
    // library replaces it when its data folder changes.
    ResultSession(clsAnchor& lib, AnchorState& state, const std::unique_ptr<CatalogCache>& catalogs, MessageSink& sink);

    // ---- the calculation
    // Calculates the current case and takes the steps of the result
    // dialog's opening: the anchor selection counts as unchanged and the
    // next-step code becomes 2 (closed normally). `shown` false leaves the
    // table model alone (nobody looks at it); the rows handed to the main
    // program are the same either way. Throws what the run throws.
    const ResultDialogView& Calculate(bool shown = true);
    // The opening steps on the rows of the last calculation, without a run.
    const ResultDialogView& ShowLastCalculation();
    // "最適": the marks are stored, the free lengths kept, and the case is
    // calculated again (without the opening steps). The display row to
    // check again afterwards (0 none).
    std::int16_t Recalculate(const std::vector<bool>& checks);
    // Every row one specification up or down; true when the catalogue could
    // not be read (nothing changed).
    bool StepSpecs(const std::vector<bool>& checks, bool up);

    const ResultDialogView& View() const noexcept { return view_; }
    const ResultTableModel& Table() const noexcept;
    const AnchorState& State() const noexcept;
    clsAnchor& Library() noexcept { return lib_; }

    // ---- the check column and the buttons
    ResultButtonStates ButtonsFor(const std::vector<bool>& checks) const;
    void StoreChecks(const std::vector<bool>& checks);
    // The selection check of a button: the chosen display row (kept as
    // PosCheckNo) or 0 after the refusal was shown.
    std::int16_t CheckSelection(const std::vector<bool>& checks, bool allowOut);
    ResultSelection::FreeLengthEntry EnterFreeLength(std::int16_t displayRow, std::string_view text);
    // A way out: true when the dialog closes (the selection passed and the
    // next-step code is set; the quantity list also fills its conditions).
    bool ChooseNextStep(ResultNextStep step, const std::vector<bool>& checks);
    // The report of the checked row: after the selection check, the dialog
    // mode and zoom of the output. The printFlag for the length dialog (1 a
    // document, else 0), none when the selection was refused.
    std::optional<std::int16_t> PrepareReport(ReportOutput output, const std::vector<bool>& checks);
    // The list of all rows: the dialog mode and zoom of the output.
    void PrepareList(ReportOutput output);
    // The dialog closes (the main program's call-backs after a plain close).
    void Closing();

    // ---- sort dialog
    std::int16_t SortOption() const;
    // True when the table was filled again.
    bool ApplySort(std::int16_t option);

    // ---- hand-over
    // The selection check (rows without specification refused) and a fresh
    // start; false when the hand-over must not open.
    bool BeginHandOver(const std::vector<bool>& checks);
    HandOverView HandOverShown() const;
    // "代入": false (after the failure was shown) when nothing was handed over.
    bool ConfirmHandOver();
    // After a confirmed hand-over dialog.
    void FinishHandOver();

    // ---- free-length and report dialog (for the row of PosCheckNo)
    LengthDialogView OpenLength(std::int16_t printFlag, std::int16_t openFrmType) const;
    LengthReport::BodyLengthEntry CheckBodyLength(std::string_view text, float calculatedLa);
    float LaInUse(bool laSpecified, std::string_view laText) const;
    bool IsOutsideFreeLimits(double freeLength) const;
    // The checks of the output button and the report settings; which output
    // to start.
    LengthOutput StartReportOutput(const LengthReport::OutputRequest& request, std::int16_t printFlag);

    // ---- the printed reports: kind 0 the list of all rows, 1 the design
    // report of the row of PosCheckNo
    // The pages of the kind; the report is counted by a count run into
    // ReportPageCount.
    std::int16_t CountReportPages(reports::ReportControl& rpt, std::int16_t kind);
    // One run on `rpt` (its output device and scale set by the caller) in
    // output mode `mode` (0 preview, 1 print) at `zoom`, both for this run
    // only. startPage: the page previewed; 0 prints the pages the print job
    // asks for. Errors are shown by the run and end it.
    void RunReport(reports::ReportControl& rpt, std::int16_t kind, std::int16_t startPage, std::int16_t mode,
                   std::int16_t zoom);

    // ---- the Word documents: the design report of the row of PosCheckNo
    // and the list of all rows, written whole through `run` (its writer
    // carries the delivery). 1 when the user cancelled, else 0; a failure
    // has been shown through the run's sink and nothing was handed over.
    std::int16_t WriteReportDocument(basReportDoc::DocRun& run);
    std::int16_t WriteListDocument(basReportDoc::DocRun& run);

private:
    AnchorState& state() noexcept;
    CatalogCache& catalogs() noexcept;
    MessageSink& sink() noexcept;
    const ResultDialogView& open(std::int16_t rows);

    clsAnchor& lib_;
    AnchorState& state_;
    const std::unique_ptr<CatalogCache>& catalogs_;
    MessageSink& sink_;
    ResultDialogView view_;
};

} // namespace tarvek::anchor

#pragma once
// The automatic-calculation window's results window: frmKekka on the case's
// search result tables, with the case's options, kept sort keys and
// labels, and the partners the results reach (the section view's pattern,
// the sort-key dialog, explanations, the maintenance page), and the
// comparison window on the program's one proposal list. The hand-over to
// the detailed calculation keeps the anchor record the pattern's redraw
// wrote (the case's adopted flag) and leaves the closing of the
// automatic-calculation window and the opening of the anchor conditions to
// the function the main window gives; the anchor report of a pattern goes to
// the anchor library's report dialog through the function the main window
// gives.

#include "common/AppPaths.h"
#include "common/MessageSink.h"
#include "main/data/CDataProposalList.h"
#include "main/data/SearchTables.h"
#include "main/results/engine/PatternCosts.h"
#include "main/results/engine/RangeBodies.h"
#include "main/results/engine/ResultsSession.h"
#include "main/results/forms/MainReportBuilders.h"
#include "main/results/forms/WorkbookOutput.h"
#include "main/section/engine/SectionPartners.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::anchor {
struct typANCINF;
}

namespace tarvek::results {
struct ResultsWindowLabels;
}

namespace tarvek::shell {

struct CaseRunState;
class ProgramCase;
class ShellLayoutSearch;
class ShellQuantity;

// The session's options, kept keys and counts as the case holds them.
results::ResultListOptions ResultOptionsOf(const casedata::DesignCase& designCase);
// The texts above the lists, in the case's unit system.
results::ResultsWindowLabels ResultLabelsOf(const casedata::DesignCase& designCase);

class ShellResultsWindow : public section::ResultsWindow {
public:
    // Everything named must outlive this object. `showPattern` shows pattern
    // `index` of the saved table on the automatic-calculation window.
    ShellResultsWindow(const AppPaths& paths, casedata::DesignCase& designCase, CaseRunState& runState,
                       ShellLayoutSearch& search, std::function<void(int index)> showPattern);

    void Show() override;

    // Where the window's boxes go (null: boxes over the window).
    void SetMessages(MessageSink* messages) { messages_ = messages; }
    // Closes the automatic-calculation window and opens the anchor
    // conditions; without one the hand-over says it is not there yet.
    void SetDetailedCalculation(std::function<void()> closeAndOpen) { detailedCalculation_ = std::move(closeAndOpen); }
    // The anchor library's report of one row of the recalculated layout:
    // the case's anchor record, the row (1-based), the free lengths (ended by
    // a 0) and the output kind (0 print, 1 preview, 2 document). Without one
    // the report buttons say the reports are not there.
    using AnchorReport = std::function<void(const anchor::typANCINF& design, std::int16_t row,
                                            const std::vector<double>& freeLengths, std::int16_t kind)>;
    void SetAnchorReport(AnchorReport show) { anchorReport_ = std::move(show); }
    // The reaction-body library's product catalogue of a body type, read
    // only ("規格一覧"); without one the button says it is not there yet.
    void SetProductCatalogue(std::function<void(std::int16_t typeHan)> show) { productCatalogue_ = std::move(show); }
    // How the workbooks' file names are asked and the written files opened
    // (empty parts: the save dialog and the desktop).
    void SetWorkbookOutput(results::WorkbookOutput output) { output_ = std::move(output); }
    // The main program's report builders of the lists and their documents.
    void SetReports(results::MainReportBuilders* reports) { reports_ = reports; }
    // The placement-range window's sheet: preview, print or document.
    using RangeSheetOutput =
        std::function<void(results::RangeSheetOutput, int sheetNumber, const results::RangeReportData&)>;
    void SetRangeSheetOutput(RangeSheetOutput output) { rangeSheetOutput_ = std::move(output); }
    // The list of reaction bodies by placement range ("反力体範囲別計算"): the
    // reaction-body library its ranges are calculated with, the hand of the
    // case's estimate conditions to the library's cost object, and the
    // closing of the automatic-calculation window with the opening of the
    // reaction-body settings once the results window has closed. Without a
    // library the command says it is not there yet.
    struct RangeBodyHooks {
        reaction::clsHanryoku* library = nullptr;
        std::function<void()> setChoice;
        std::function<void()> closeAndOpenSettings;
        // The pattern's estimate by range into the bodies (BodyCost,
        // MaintCost, RowCosts); the maintenance total, or nothing when no
        // estimate can be made (the amounts then stay empty).
        std::function<std::optional<std::int32_t>(int patternIndex, layout::RangeBodyTable& bodies)> rangeCosts;
    };
    void SetRangeBodies(RangeBodyHooks hooks) { rangeBodies_ = std::move(hooks); }
    // The pattern costs and the comparison's cost lines (null: none, the
    // cells stay empty).
    void SetPatternCosts(results::PatternCostSource* costs) { costs_ = costs; }
    // The summary table of a pattern's estimate (pattern index, works 0
    // anchors, 1 reaction bodies, 2 maintenance); without it the three
    // buttons say the window is not there yet.
    void SetCostSummary(std::function<void(int patternIndex, std::int16_t works)> show)
    {
        costSummary_ = std::move(show);
    }
    // The quantity command of the results ("数量計算（アンカー工）"); without it the
    // command says it is not there yet.
    void SetQuantity(ShellQuantity* quantity, ProgramCase* programCase)
    {
        quantity_ = quantity;
        programCase_ = programCase;
    }

    // The proposals of the last comparison, kept while the program runs.
    const casedata::CDataProposalList& Proposals() const { return proposals_; }
    // The comparison's explanation-page choice (1 web, 0 local) is the one
    // the program's settings file keeps; until it is given, the window
    // starts on the web page and its choice is not kept.
    void SetWebPageFlag(std::int16_t& settingsFlag) { webPageFlag_ = &settingsFlag; }
    std::int16_t WebPageFlag() const { return *webPageFlag_; }

private:
    class Partners;
    class Comparison;
    class RangeBodies;

    // Opens the list by range of pattern `patternIndex` over `resultsWindow`;
    // true when the range went on to the reaction-body settings.
    bool OpenRangeBodies(int patternIndex, QWidget* resultsWindow, MessageSink& sink);

    const AppPaths& paths_;
    casedata::DesignCase& case_;
    CaseRunState& runState_;
    ShellLayoutSearch& search_;
    std::function<void(int)> showPattern_;
    MessageSink* messages_ = nullptr;
    std::function<void()> detailedCalculation_;
    AnchorReport anchorReport_;
    std::function<void(std::int16_t)> productCatalogue_;
    results::WorkbookOutput output_;
    results::MainReportBuilders* reports_ = nullptr;
    RangeSheetOutput rangeSheetOutput_;
    results::PatternCostSource* costs_ = nullptr;
    std::function<void(int, std::int16_t)> costSummary_;
    ShellQuantity* quantity_ = nullptr;
    ProgramCase* programCase_ = nullptr;
    RangeBodyHooks rangeBodies_;
    casedata::CDataProposalList proposals_;
    std::int16_t unkeptWebPageFlag_ = 1;
    std::int16_t* webPageFlag_ = &unkeptWebPageFlag_;
};

} // namespace tarvek::shell

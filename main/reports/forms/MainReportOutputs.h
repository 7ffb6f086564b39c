#pragma once
// The main program's reports as its windows reach them: the report pages of
// the print preview's kinds (simple report, placement-range sheet,
// selection conditions, coordinate tables, cost list, quantity sheet and
// quantity list), and the Word documents of the results window, the section
// window and the placement-range window. It reads the case and the lists
// the shell hands it and changes nothing in them.
//
// Word documents: the wait window's cancel (DocumentStop) is asked between
// templates; a finished document goes through the save dialog and opens
// with the desktop's program; a failed one throws and nothing is saved.

#include "common/MessageSink.h"
#include "main/quantity/engine/QuantityListRules.h"
#include "main/reports/engine/CostListInputs.h"
#include "main/reports/engine/basPreview.h"
#include "main/reports/engine/basWordOut.h"
#include "main/results/engine/RangeBodies.h"
#include "main/results/forms/MainReportBuilders.h"
#include "main/results/forms/frmPreview.h"
#include "main/section/engine/SectionReport.h"
#include "platform/docx/WordOutput.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QWidget;

namespace tarvek::casedata {
struct DesignCase;
}

namespace tarvek::mainreports::forms {

struct MainReportSources {
    // The factory data folder: DedezoVovi/Form (this program's forms and
    // templates) and DividoDova/Form (the anchor report's, for the simple
    // report).
    std::filesystem::path factoryDataDir;
    // The private temporary folder (the section picture of the simple report).
    std::filesystem::path temporaryDir;
    // PageNoSetting -1: page numbers on the pages and in the documents.
    std::function<bool()> pageNumbers;
    // The current case; null when there is none.
    std::function<casedata::DesignCase*()> designCase;
    // The current reaction body's type (clsHanryoku::HanType, 1-based).
    std::function<int()> hanType;
    // The quantity lists of the last quantity run (null members: none).
    std::function<quantity::QuantityLists()> quantityLists;
    // The anchor library's last calculation: its row count and the anchor
    // kind of its first row (the cost list's header).
    std::function<std::pair<int, std::string>()> anchorResults;
    // The window the dialogs and the preview are owned by.
    std::function<QWidget*()> window;
    // Lets the window's pending events run between two templates.
    std::function<void()> pumpEvents;
    // Where a finished document goes; unset: the save dialog and the desktop.
    std::function<std::unique_ptr<docx::DocumentDelivery>(QWidget* owner, MessageSink& sink)> delivery;
    // The preview's hooks (tests).
    results::frmPreview::Hooks previewHooks;
};

class MainReportOutputs final : public results::MainReportBuilders, public section::SectionReportOutput {
public:
    MainReportOutputs(MainReportSources sources, MessageSink& sink);
    ~MainReportOutputs() override;

    // --- the print preview's builders ---------------------------------------
    std::shared_ptr<const reports::ReportDocument> Build(const results::MainReportRequest& request) override;
    bool DocumentCostList(const std::string& title, int listKind,
                          const std::vector<std::vector<std::string>>& listTexts, results::DocumentStop& stop) override;
    bool DocumentSelectionConditions(results::DocumentStop& stop) override;
    bool DocumentPlacementRangeSheet(int sheetType, const results::RangeReportData& data,
                                     results::DocumentStop& stop) override;

    // --- the section window --------------------------------------------------
    void PreviewSimpleReport(const section::SimpleReportValues& values,
                             const std::filesystem::path& picturePng) override;
    void PrintSimpleReport(const section::SimpleReportValues& values, const std::filesystem::path& picturePng) override;
    void DeleteReportSettingsFile() override;
    section::WordOutcome WordSimpleReport(const section::SimpleReportValues& values,
                                          const std::filesystem::path& picturePng) override;
    void PreviewCoordinateTables() override;
    section::WordOutcome WordCoordinateTables() override;

    // --- the quantity window: preview (print false) or print of kind 5 or 6 --
    void QuantityReport(QWidget* parent, int kind, int headerKind, bool print);

    // --- the placement-range window's three buttons ----------------------------
    void RangeSheet(results::RangeSheetOutput output, int sheetNumber, const results::RangeReportData& data);

    // What the object reads on each run; the shell's tests replace the
    // delivery and the preview's hooks here.
    MainReportSources& Sources() { return sources_; }

private:
    std::shared_ptr<const reports::ReportDocument> BuildKind(const results::MainReportRequest& request);
    // The pages one builder writes into the work image, taken out of it for
    // the viewer; null (said) when the builder made no page.
    std::shared_ptr<const reports::ReportDocument>
    RunPages(const std::function<int(reports::ReportControl&, const PreviewSettings&)>& builder);
    PreviewSettings PageSettings() const;
    // One Word document through `write`: true when done, false when stopped.
    // A failure throws (nothing was saved).
    bool RunDocument(results::DocumentStop& stop, const std::function<WordRunOutcome(WordRun&)>& write);
    // A document of a window that shows no wait window of its own: the wait
    // window's cancel stops it; a failure is said. Done or Cancelled as the
    // windows bring Word or themselves to the front.
    section::WordOutcome DocumentWaiting(const std::function<WordRunOutcome(WordRun&)>& write);
    void SimpleReportPages(const section::SimpleReportValues& values, const std::filesystem::path& picturePng,
                           bool print);
    casedata::DesignCase& CurrentCase() const;
    CostListInputs CostInputs(const std::vector<std::vector<std::string>>* listTexts) const;
    QWidget* Window() const;
    int AnchorResultCount() const;

    MainReportSources sources_;
    // The shown pattern of the simple report being previewed or printed.
    std::optional<std::pair<section::SimpleReportValues, std::filesystem::path>> simpleReport_;
    MessageSink* sink_;
};

} // namespace tarvek::mainreports::forms

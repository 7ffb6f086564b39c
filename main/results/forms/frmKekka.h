#pragma once
// The results window "自動計算結果": the pattern list, the detail list and
// the total list side by side (three grids that scroll together), with the
// commands on the picked pattern. The window paints the session's list and
// forwards every button to it; it decides nothing itself.

#include "common/MessageSink.h"
#include "main/results/engine/ResultsSession.h"
#include "main/results/forms/MainReportBuilders.h"
#include "main/results/forms/WorkbookOutput.h"
#include "main/results/forms/frmPreview.h"

#include <QDialog>
#include <QString>

#include <filesystem>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QRadioButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::results {

// The texts above the lists, taken from the case.
struct ResultsWindowLabels {
    double requiredForce = 0.0; // the element of the case's unit system (kN/m)
    std::string bodyKindName;   // the bare name of the case's reaction-body kind
    bool tdLimitOn = false;
    double tdLimit = 0.0;
    bool selectionConditions = true; // AnchorSelectMode 0: the selection-condition buttons are shown
};

class frmKekka : public QDialog {
    Q_OBJECT
public:
    frmKekka(ResultsSession& session, const ResultsWindowLabels& labels, MessageSink& sink, QWidget* parent = nullptr,
             WorkbookOutput workbook = {});

    widgets::SpreadGrid& SpreadBaseList() { return *base_; }
    widgets::SpreadGrid& SpreadKekka() { return *detail_; }
    widgets::SpreadGrid& SpreadTotal() { return *total_; }

    // Paints the session's list into the three grids (texts, colours,
    // check boxes, highlight).
    void Refill();

    // The report builders of the printed and document lists (null: the
    // stand-in, which says the reports are not there yet) and, for tests,
    // what the preview leaves to its caller.
    void SetReports(MainReportBuilders* builders, frmPreview::Hooks hooks = {});

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLists();
    void paintChecksAndHighlight();
    void checkClicked(int col, int row);
    void CmdSort_Click();
    void CmdCopy_Click();
    void CmdClose_Click();
    void CmdSettingAnchor_Click();
    void CmdExcelSelf_Click();
    void CmdIchiranPrinter_Click();
    void CmdIchiranPreview_Click();
    void CmdIchiranWord_Click();
    void CmdAncJyouken_Click(int index);
    // 0 amounts, 1 amounts and construction days
    int CostListKind() const;
    // A document list: busy, the wait window with its stop request, the
    // writer, idle again; a failure is said.
    void DocumentOutput(const std::function<bool(DocumentStop&)>& write);
    // The lists and commands off (and closing refused) while an output runs.
    void SetOutputState(bool idle);
    void run(const std::function<void()>& command);
    QPushButton* button(const char* name, const QString& text);

    ResultsSession* session_;
    MessageSink* sink_;
    widgets::SpreadGrid* base_ = nullptr;
    widgets::SpreadGrid* detail_ = nullptr;
    widgets::SpreadGrid* total_ = nullptr;
    WorkbookOutput workbook_;
    ResultsWindowLabels labels_;
    MainReportBuildersStandIn reportsStandIn_;
    MainReportBuilders* reports_ = &reportsStandIn_;
    frmPreview::Hooks previewHooks_;
    bool syncing_ = false;
};

// The window opened modally on a search's tables: costs computed when they
// are pending, the list built and sorted by the kept keys. `sink` shows the
// window's messages (nullptr: message boxes over the window). After the
// window closed for the detailed calculation, the hand-over runs.
// `comparison` is the window "比較表" opens (null: a later window).
void ShowResults(QWidget* parent, layout::LayoutSearchTables& tables, const ResultsSessionSetup& setup,
                 const ResultsWindowLabels& labels, PatternCostSource& costs, ResultsPartners& partners,
                 LaterWindows& later, MessageSink* sink = nullptr, WorkbookOutput workbook = {},
                 ComparisonWindow* comparison = nullptr, MainReportBuilders* reports = nullptr);

} // namespace tarvek::results

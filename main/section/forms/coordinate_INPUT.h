#pragma once
// The automatic-calculation window ("自動計算の地形条件"): the section's
// coordinate and strata tables on the left under the flow chart of the four
// flow buttons, the section view on the right with its bottom bar (scaffold
// toggle, close, stop, zoom, display range, progress, read-out). Modeless,
// owned by the main window, which stays disabled while it is shown. While a
// search or the slope-face dialog runs the window is locked (busy) and
// refuses to close. The flow and every rule are AutoCalcFlow's and the
// other engine units'.
//
// The window assembles its parts and wires them: the flow chart
// (CoordinateFlowChart), the tables (CoordinateTablePanel), the result view
// (CoordinateResultPanel) and the results stepped through on it
// (CoordinateResultStepper), the section view with its bar
// (SectionViewPane) and the file exchange (CoordinateFileExchange); what it
// does itself is what spans them (the flow's window, the search's progress,
// the mouse on the view, the commands of its pop-up menu and the closing).

#include "common/forms/QtMessageSink.h"
#include "main/section/engine/AutoCalcFlow.h"
#include "main/section/engine/ResultStepping.h"
#include "main/section/engine/SearchProgress.h"
#include "main/section/forms/AutoCalcWindowLinks.h"
#include "main/section/forms/CoordinateFileExchange.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QStackedWidget;

namespace tarvek::section::forms {
class Norimen_Select;
}

namespace tarvek::section {

class CoordinateFlowChart;
class CoordinateResultPanel;
class CoordinateResultStepper;
class CoordinateTablePanel;
class SectionViewPane;
struct SectionMouseEvent;

class coordinate_INPUT : public QWidget,
                         private AutoCalcFlowWindow,
                         private SearchProgressView,
                         private CoordinateWindowSteps {
    Q_OBJECT
public:
    // A top-level window (`parent` may be null); it loads itself from the
    // case (Form_Load).
    coordinate_INPUT(AutoCalcWindowLinks links, QWidget* parent);
    ~coordinate_INPUT() override;

    // The public members the other windows call.
    void Form_Load();
    void ALL_Redraw();
    void ReDrawKekka() override;
    void ClearKekkaList();
    void Index_Set(int index);
    void Form_EnabledCtrl(bool enabled);
    void SetProgressBarVisible(bool visible) override;
    bool CheckStrata(bool soilClasses) override;
    void CloseWindow();

    bool Busy() const { return busy_; }
    MessageSink& Messages() { return *sink_; }
    int CurrentLineIndex() const;
    int StrataRowCount() const;
    SearchProgress& SearchState() { return progress_; }
    const SectionLayers& Layers() const;

    // Runs flow button `index` as its click does.
    void ClickFlowButton(int index);

signals:
    // The window was closed by its close box (it is then deleted).
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // AutoCalcFlowWindow
    void SelectTab(SectionTab tab) override;
    void ShowInputView(bool input) override;
    void SetMouseInput(bool on) override;
    void EnableCommands(bool enabled) override { Form_EnabledCtrl(enabled); }
    void Redraw() override { ALL_Redraw(); }
    void ShowConditionRanges() override;
    void RepaintNow() override;
    void SetWaitCursor(bool wait) override;
    void ShowSlopeFaceDialog() override;
    int ResultTotal() const override;
    SearchProgressView& Progress() override { return *this; }
    // SearchProgressView
    void SetProgressRange(int maximum) override;
    void SetProgressValue(int value) override;
    void ProcessEvents() override;
    void ShowSearchPattern(const DisplayList& pattern) override;
    void ShowSearchResult(const SearchResultFigures& figures) override;
    void ShowRowLengthGrids(const std::vector<PatternRow>& rows, const PatternTotals& totals) override;
    bool DrawScaffold() const override;
    // CoordinateWindowSteps
    void ClearResults() override { ClearKekkaList(); }
    StrataCheck RecogniseStrata(bool soilClasses) override;
    void RedrawAll() override { ALL_Redraw(); }
    void SetBusy(bool busy) override;
    SoilClassColours ColourScheme() const override;
    bool RedrawShownResult(PatternDrawing& out) override;

    void wireParts();
    void UpdateCaption();
    void scaffoldToggled();
    void viewReleased(const SectionMouseEvent& event);
    void mouseClick(double frameX, double frameY);
    void slopeFaceDialogClosed();
    void displayRange();
    void singleCircle();
    void colourScheme();
    void returnTo(int kind);
    void dataSave();
    void viewPopup();
    void clearAllData();
    // Runs a command and shows the error it ends with.
    void runCaught(const std::function<void()>& command);
    void explain(std::string_view form);
    void notThere();
    void applyKeptSize();
    void keepSize();

    casedata::DesignCase& case_();
    const casedata::DesignCase& case_() const;

    AutoCalcWindowLinks links_;
    std::unique_ptr<tarvek::forms::QtMessageSink> ownSink_;
    MessageSink* sink_ = nullptr;
    CasePatternTables patterns_;
    SearchProgress progress_;
    std::unique_ptr<AutoCalcFlow> flow_;

    bool busy_ = false;
    bool loading_ = false;
    // The slope-face dialog while it is open (modeless, the view still picks).
    forms::Norimen_Select* slopeFaces_ = nullptr;
    int returnKind_ = 0;

    CoordinateFlowChart* flowChart_ = nullptr;
    QStackedWidget* views_ = nullptr;
    CoordinateTablePanel* tables_ = nullptr;
    QWidget* resultPage_ = nullptr; // the result view in its scroll area
    CoordinateResultPanel* results_ = nullptr;
    SectionViewPane* view_ = nullptr;
    std::unique_ptr<CoordinateResultStepper> stepper_;
    std::unique_ptr<CoordinateFileExchange> files_;
    // every command that Form_EnabledCtrl switches
    std::vector<QWidget*> commands_;
};

} // namespace tarvek::section

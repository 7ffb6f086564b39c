#pragma once
// The automatic-calculation window ("自動計算の地形条件"): the section's
// coordinate and strata tables on the left under the flow chart of the four
// flow buttons, the section view on the right with its bottom bar (scaffold
// toggle, close, stop, zoom, display range, progress, read-out). Modeless,
// owned by the main window, which stays disabled while it is shown. While a
// search or the slope-face dialog runs the window is locked (busy) and
// refuses to close. The flow and every rule are AutoCalcFlow's and the
// other engine units'; the window shows and forwards.

#include "common/forms/QtMessageSink.h"
#include "main/data/ShellSettingsFiles.h"
#include "main/section/engine/AutoCalcFlow.h"
#include "main/section/engine/CoordinateTables.h"
#include "main/section/engine/MouseInput.h"
#include "main/section/engine/QuelstabImport.h"
#include "main/section/engine/ResultStepping.h"
#include "main/section/engine/SearchProgress.h"
#include "main/section/engine/SectionPartners.h"
#include "main/section/engine/SectionRedraw.h"
#include "main/section/engine/SectionReport.h"
#include "main/section/engine/TerrainExchange.h"
#include "main/section/forms/SectionPartners.h"
#include "main/section/forms/SectionView.h"
#include "main/section/forms/TvColorDialog.h"

#include <QCheckBox>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace tarvek::section::forms {
class Norimen_Select;
}
class QToolButton;

namespace tarvek::casedata {
struct DesignCase;
}

namespace tarvek::widgets {
class FlatButton;
class NumberBox;
class SpreadGrid;
} // namespace tarvek::widgets

namespace tarvek::section {

// What the window works on and reaches.
struct AutoCalcWindowLinks {
    casedata::DesignCase* Case = nullptr;
    AutoDesignRunLinks Run;
    LayoutSearch* Search = nullptr;
    ResultsWindow* Results = nullptr;
    CadExport* Cad = nullptr;
    CaseCommands* Commands = nullptr;
    // Boxes go here; null: boxes of the window's own.
    MessageSink* Messages = nullptr;
    // Enabled again and activated when the window closes.
    QWidget* MainWindow = nullptr;
    // Strata recognition; empty: StandardStrataCheck.
    StrataChecker Strata;
    // The builders of the redraw; empty: StandardDrawingParts.
    std::optional<SectionDrawingParts> Drawing;
    // The strata colours (AnchorColors, AnchorColor.ini) and the window's
    // kept state and size; null: the default colours, nothing kept, no
    // colour scheme.
    shell::ShellSettingsFiles* Settings = nullptr;
    // Site texts read from a terrain file (district, survey line, note), as
    // the main window's fields take them; empty: only the anchor design takes
    // them.
    std::function<void(const std::string&, const std::string&, const std::string&)> TakeSiteTexts;
    // The main program's explanation window of that form name ("frmKekkaOUT",
    // "frmHosokuJyogaikukan"); empty: the stand-in's message.
    std::function<void(QWidget* parent, std::string_view form)> ShowExplanation;
    // The report modules; null: their stand-in.
    SectionReportOutput* Reports = nullptr;
    // The program's private temporary folder (the Word report's picture).
    std::filesystem::path TemporaryFolder;
};

class coordinate_INPUT : public QWidget,
                         private AutoCalcFlowWindow,
                         private SearchProgressView,
                         private TerrainExchangeHost,
                         private SectionReportHost,
                         private QuelstabImportHost {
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
    MessageSink& Messages() override { return *sink_; }
    int CurrentLineIndex() const { return currentLine_; }
    int StrataRowCount() const { return strataRows_; }
    SearchProgress& SearchState() { return progress_; }
    const SectionLayers& Layers() const { return layers_; }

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
    // TerrainExchangeHost
    int ShowChooser() override;
    void UncheckMouseInput() override { mouseInput_->setChecked(false); }
    std::optional<std::filesystem::path> AskOpenTerrainFile() override;
    std::optional<std::filesystem::path> AskSaveTerrainFile() override;
    SlopeSection ClearedSection() const override;
    const SlopeSection& CurrentSection() const override;
    cadlink::TerrainXmlExtras SaveExtras() override;
    void TakeReadSection(cadlink::TerrainXmlData data) override;
    void ImportStabilitySection() override { section::ImportStabilitySection(*this); }
    void OpenCadExport() override;
    // SectionReportHost
    int ShownPattern() const override;
    SimpleReportValues ShownValues() const override;
    void SetBusy(bool busy) override;
    void SetWindowEnabled(bool enabled) override { setEnabled(enabled); }
    void SavePicture(const std::filesystem::path& path) override;
    void CopyPicture() override;
    std::optional<std::filesystem::path> AskPictureFile() override;
    std::filesystem::path TemporaryFolder() const override { return links_.TemporaryFolder; }
    void BringToFront(WordOutcome outcome) override;
    SectionReportOutput& Reports() override { return *reports_; }
    // QuelstabImportHost (ClearedSection and Messages as above)
    QuelstabReader& Reader() override { return quelstabReader_; }
    std::vector<typPoint2D> TakeImportedSection(SlopeSection section) override;
    std::optional<std::vector<std::int16_t>> AskGeology(const std::vector<QuelstabGeologyRow>& rows) override;
    void TakeStrataSettings(const StrataSettingsTable& settings) override;
    // Recognition and its check shown on the window; the check is returned.
    StrataCheck recognise(bool soilClasses);
    // SearchProgressView
    void SetProgressRange(int maximum) override;
    void SetProgressValue(int value) override;
    void ProcessEvents() override;
    void ShowSearchPattern(const DisplayList& pattern) override;
    void ShowSearchResult(const SearchResultFigures& figures) override;
    void ShowRowLengthGrids(const std::vector<PatternRow>& rows, const PatternTotals& totals) override;
    bool DrawScaffold() const override;

    QWidget* buildFlowChart();
    QWidget* buildInputView();
    QWidget* buildResultView();
    QWidget* buildBottomBar();
    QWidget* coordinateTab(int table);
    void connectTable(int table);

    void UpdateCaption();
    void FillStrataTable();
    void SetStrataRows(int rows);
    void FillGrid();
    void refreshView();
    void redrawLine(int line);
    void MarkRowPoint(int table, int col, int row);
    // Whether typing into the cell being edited replaces what it holds.
    void SetEditReplace(int table, int col, int row);
    void GotoNextFreeRow();
    void tabChanged(int tab);
    void tableChanged(int table, int col, int row);
    void tableLeaveCell(int newRow, bool* cancel);
    void strataListChanged(int col, int row);
    void strataLeaveCell(int col, int row);
    void stepButton(ResultStep step);
    void RedrawShownResult();
    void showPattern(const PatternView& view);
    // The row list and the totals grid of the result shown.
    void fillRowGrids(const std::vector<PatternRow>& rows, const PatternTotals& totals);
    void stopSearch();
    void scaffoldToggled();
    void zoomPressed();
    void zoomReset();
    void viewPressed(const SectionMouseEvent& event);
    void viewMoved(const SectionMouseEvent& event);
    void mouseClick(double frameX, double frameY);
    void slopeFaceDialogClosed();
    void tableCommand(int command);
    void kindCellClicked(int table, int col, int row);
    void displayRange();
    void lineCopy();
    void singleCircle();
    void colourScheme();
    void tablePopup(int table, const QPoint& at);
    void strataColour(int col, int row);
    void showTableOutcome(int table, const TableCommandOutcome& outcome);
    widgets::SpreadGrid* currentGrid();
    void returnTo(int kind);
    void dataSave();
    void viewReleased(const SectionMouseEvent& event);
    void notThere();
    void viewPopup();
    void clearAllData();
    // Runs a command and shows the error it ends with.
    void runCaught(const std::function<void()>& command);
    void explain(std::string_view form);
    std::uint32_t anchorColour(int index) const;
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
    SectionLayers layers_;

    bool busy_ = false;
    bool loading_ = false;
    int currentLine_ = 0;
    int strataRows_ = 0;
    int currentResult_ = 0;
    SectionMouse mouse_;
    // The slope-stability program's files cannot be read yet.
    UnavailableQuelstabReader quelstabReader_;
    std::unique_ptr<UnavailableSectionReports> ownReports_;
    SectionReportOutput* reports_ = nullptr;
    // The colour chooser of the strata table, kept with its custom colours.
    std::unique_ptr<TvColorDialog> strataColorDialog_;
    // The slope-face dialog while it is open (modeless, the view still picks).
    forms::Norimen_Select* slopeFaces_ = nullptr;
    SectionDrawingParts drawing_;
    int returnKind_ = 0;

    // flow chart
    std::array<widgets::FlatButton*, 4> flowButtons_{};
    widgets::FlatButton* tavikFile_ = nullptr;
    widgets::FlatButton* strataButton_ = nullptr;
    QPushButton* dataSave_ = nullptr;
    std::array<QPushButton*, 3> returnButtons_{};
    // input view
    QStackedWidget* views_ = nullptr;
    QWidget* inputView_ = nullptr;
    QWidget* resultView_ = nullptr;
    QWidget* resultPage_ = nullptr; // the result view in its scroll area
    QTabWidget* tabs_ = nullptr;
    std::array<widgets::SpreadGrid*, 4> grids_{};
    widgets::SpreadGrid* strataTable_ = nullptr;
    QComboBox* strataLines_ = nullptr;
    QCheckBox* mouseInput_ = nullptr;
    QLabel* shiftHint_ = nullptr;
    // result view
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
    // right pane
    SectionView* view_ = nullptr;
    QCheckBox* scaffold_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* zoom_ = nullptr;
    QPushButton* zoomBack_ = nullptr;
    QPushButton* range_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* readOut_ = nullptr;
    // every command that Form_EnabledCtrl switches
    std::vector<QWidget*> commands_;
};

} // namespace tarvek::section

#include "main/section/forms/coordinate_INPUT.h"

#include "common/forms/QtText.h"
#include "main/data/DesignCase.h"
#include "main/data/LayoutConditions.h"
#include "main/data/ProjectFileCommands.h"
#include "main/section/engine/DisplayRange.h"
#include "main/section/engine/SectionEdits.h"
#include "main/section/engine/StrataRecognition.h"
#include "main/section/forms/CoordinateFlowChart.h"
#include "main/section/forms/CoordinateResultPanel.h"
#include "main/section/forms/CoordinateResultStepper.h"
#include "main/section/forms/CoordinateTablePanel.h"
#include "main/section/forms/DlgTisouColor.h"
#include "main/section/forms/Norimen_Select.h"
#include "main/section/forms/SectionDialogKit.h"
#include "main/section/forms/SectionPicture.h"
#include "main/section/forms/SectionViewPane.h"
#include "main/section/forms/frmTanenko.h"
#include "main/section/forms/landform_M.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>

#include <algorithm>

namespace tarvek::section {

coordinate_INPUT::coordinate_INPUT(AutoCalcWindowLinks links, QWidget* parent)
    : QWidget(parent, Qt::Window), links_(std::move(links)), patterns_(*links_.Case)
{
    setObjectName("coordinate_INPUT");
    if (links_.Messages == nullptr) {
        ownSink_ = std::make_unique<tarvek::forms::QtMessageSink>(
            this, tarvek::forms::qs(std::string(casedata::kApplicationTitle)));
        sink_ = ownSink_.get();
    } else {
        sink_ = links_.Messages;
    }
    if (!links_.Strata)
        links_.Strata = StandardStrataCheck;
    flow_ = std::make_unique<AutoCalcFlow>(
        *links_.Case, links_.Run, AutoCalcPartners{*links_.Search, *links_.Results, patterns_, *sink_}, progress_);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* panes = new QSplitter(Qt::Horizontal, this);
    panes->setObjectName("vsElastic1");
    auto* left = new QSplitter(Qt::Vertical, panes);
    left->setObjectName("vsElastic2");
    flowChart_ = new CoordinateFlowChart(left);
    left->addWidget(flowChart_);
    views_ = new QStackedWidget(left);
    tables_ = new CoordinateTablePanel(
        case_().Section, *sink_, [this] { return ColourScheme(); }, views_);
    views_->addWidget(tables_);
    // The result view holds more rows than the smallest window leaves it:
    // it scrolls rather than squeezing its fields over one another.
    auto* resultPage = new QScrollArea(views_);
    resultPage->setObjectName("ResultPage");
    resultPage->setFrameShape(QFrame::NoFrame);
    resultPage->setWidgetResizable(true);
    results_ = new CoordinateResultPanel(resultPage);
    resultPage->setWidget(results_);
    resultPage_ = resultPage;
    views_->addWidget(resultPage_);
    left->addWidget(views_);
    left->setStretchFactor(1, 1);
    view_ = new SectionViewPane(case_().Section, links_.Drawing.value_or(StandardDrawingParts()), panes,
                                links_.PictureFolder);
    panes->addWidget(left);
    panes->addWidget(view_);
    panes->setStretchFactor(1, 1);
    outer->addWidget(panes);
    for (const std::vector<QWidget*>* part :
         {&flowChart_->Commands(), &tables_->Commands(), &results_->Commands(), &view_->Commands()})
        commands_.insert(commands_.end(), part->begin(), part->end());
    stepper_ = std::make_unique<CoordinateResultStepper>(case_(), patterns_, *links_.Search, *results_, *view_);
    files_ = std::make_unique<CoordinateFileExchange>(links_, *sink_,
                                                      CoordinateWindowParts{this, tables_, view_, results_, this});
    wireParts();

    Form_Load();
    // The smallest normal size is 12630 x 8895 twips.
    setMinimumSize(widgets::twipsToPixels(12630), widgets::twipsToPixels(8895));
    resize(minimumSize());
    applyKeptSize();
}

coordinate_INPUT::~coordinate_INPUT() = default;

void coordinate_INPUT::wireParts()
{
    connect(flowChart_, &CoordinateFlowChart::flowClicked, this, &coordinate_INPUT::ClickFlowButton);
    connect(flowChart_, &CoordinateFlowChart::exchangeRequested, this,
            [this] { runCaught([this] { RunTerrainExchange(*files_); }); });
    connect(flowChart_, &CoordinateFlowChart::strataRequested, this,
            [this] { runCaught([this] { CheckStrata(true); }); });
    connect(flowChart_, &CoordinateFlowChart::saveRequested, this, &coordinate_INPUT::dataSave);
    connect(flowChart_, &CoordinateFlowChart::returnRequested, this, &coordinate_INPUT::returnTo);

    connect(tables_, &CoordinateTablePanel::redrawRequested, this, &coordinate_INPUT::ALL_Redraw);
    connect(tables_, &CoordinateTablePanel::lineEdited, view_, &SectionViewPane::RedrawLine);
    connect(tables_, &CoordinateTablePanel::pointMarked, view_, &SectionViewPane::MarkPoint);
    connect(tables_, &CoordinateTablePanel::strataCheckRequested, this, [this] { CheckStrata(false); });
    connect(tables_, &CoordinateTablePanel::singleCircleRequested, this,
            [this] { runCaught([this] { singleCircle(); }); });
    connect(tables_, &CoordinateTablePanel::coordinatePreviewRequested, this,
            [this] { runCaught([this] { PreviewCoordinateTables(*files_); }); });
    connect(tables_, &CoordinateTablePanel::coordinateWordRequested, this,
            [this] { runCaught([this] { WordCoordinateTables(*files_); }); });
    connect(tables_, &CoordinateTablePanel::colourSchemeRequested, this,
            [this] { runCaught([this] { colourScheme(); }); });
    connect(tables_, &CoordinateTablePanel::clearAllRequested, this, [this] { runCaught([this] { clearAllData(); }); });
    connect(tables_, &CoordinateTablePanel::resultsRequested, this, [this] { ShowInputView(false); });
    connect(tables_, &CoordinateTablePanel::mouseInputToggled, this,
            [this](bool on) { view_->SetShiftHintVisible(on && views_->currentWidget() == tables_); });

    connect(results_, &CoordinateResultPanel::redisplayRequested, this,
            [this] { runCaught([this] { ReDrawKekka(); }); });
    connect(results_, &CoordinateResultPanel::stepRequested, this,
            [this](ResultStep step) { runCaught([&] { stepper_->Step(step); }); });
    connect(results_, &CoordinateResultPanel::inputRequested, this, [this] { ShowInputView(true); });
    connect(results_, &CoordinateResultPanel::explanationRequested, this, [this] { explain("frmKekkaOUT"); });
    connect(results_, &CoordinateResultPanel::printRequested, this,
            [this](int index) { runCaught([&] { PrintSimpleReport(*files_, index); }); });
    connect(results_, &CoordinateResultPanel::wordRequested, this,
            [this] { runCaught([this] { WordSimpleReport(*files_); }); });

    connect(view_, &SectionViewPane::copyRequested, this,
            [this] { runCaught([this] { section::CopyPicture(*files_); }); });
    connect(view_, &SectionViewPane::scaffoldClicked, this, [this] { runCaught([this] { scaffoldToggled(); }); });
    connect(view_, &SectionViewPane::rangeRequested, this, [this] { runCaught([this] { displayRange(); }); });
    connect(view_, &SectionViewPane::stopRequested, this, [this] { ConfirmStop(progress_, *sink_); });
    connect(view_, &SectionViewPane::closeRequested, this, [this] {
        if (!busy_)
            CloseWindow();
    });
    connect(view_, &SectionViewPane::zoomArmed, this, [this] { tables_->SetMouseInput(false); });
    connect(view_, &SectionViewPane::released, this,
            [this](const SectionMouseEvent& e) { runCaught([&] { viewReleased(e); }); });
}

casedata::DesignCase& coordinate_INPUT::case_()
{
    return *links_.Case;
}

const casedata::DesignCase& coordinate_INPUT::case_() const
{
    return *links_.Case;
}

int coordinate_INPUT::CurrentLineIndex() const
{
    return tables_->CurrentLine();
}

int coordinate_INPUT::StrataRowCount() const
{
    return tables_->StrataRowCount();
}

const SectionLayers& coordinate_INPUT::Layers() const
{
    return view_->Layers();
}

void coordinate_INPUT::Form_Load()
{
    loading_ = true;
    tables_->SetLoading(true);
    tables_->Load();
    ShowInputView(true);
    results_->SetUnitSystem(case_().UnitSystem);
    view_->SetShiftHintVisible(false);
    view_->ShowScaffoldToggle(case_().RodoChoice.IsAshiba == -1);
    UpdateCaption();
    tables_->FillStrataTable();
    view_->View().setTransform(SetViewRange(case_().Section.SectionDrawRange));
    tables_->FillGrid();
    CopySlopeRangesToWork(case_().Section);
    ALL_Redraw();
    tables_->SetLoading(false);
    loading_ = false;
}

void coordinate_INPUT::UpdateCaption()
{
    setWindowTitle(tarvek::forms::qs(AutoCalcCaption(case_().CurrentProjectFile)));
}

void coordinate_INPUT::ALL_Redraw()
{
    view_->RedrawAll(tables_->CurrentLine());
}

bool coordinate_INPUT::RedrawShownResult(PatternDrawing& out)
{
    return stepper_->RedrawShown(out);
}

StrataCheck coordinate_INPUT::RecogniseStrata(bool soilClasses)
{
    StrataCheck check = links_.Strata(case_().Section, soilClasses);
    tables_->SetStrataCount(check.StrataRowCount);
    if (check.Recognition.MouseInputOff)
        tables_->SetMouseInput(false);
    view_->Layers().Strata = DrawStrataPolygons(check.Recognition.Polygons, check.Recognition.DrawnPolygonCount,
                                                case_().Section.StrataSettings);
    view_->Refresh();
    if (check.Notice)
        sink_->show(*check.Notice);
    if (check.SwitchToTab >= 0)
        tables_->SelectTab(check.SwitchToTab);
    return check;
}

bool coordinate_INPUT::CheckStrata(bool soilClasses)
{
    return RecogniseStrata(soilClasses).Usable;
}

SoilClassColours coordinate_INPUT::ColourScheme() const
{
    return links_.Settings ? links_.Settings->Values().AnchorColors : shell::kDefaultAnchorColors;
}

// The flow's window.

void coordinate_INPUT::ClickFlowButton(int index)
{
    runCaught([&] { flow_->FlowButton(index, *this); });
}

void coordinate_INPUT::SelectTab(SectionTab tab)
{
    tables_->SelectTab(static_cast<int>(tab));
}

void coordinate_INPUT::ShowInputView(bool input)
{
    views_->setCurrentWidget(input ? static_cast<QWidget*>(tables_) : resultPage_);
    view_->SetShiftHintVisible(input && tables_->MouseInput());
}

void coordinate_INPUT::SetMouseInput(bool on)
{
    tables_->SetMouseInput(on);
}

void coordinate_INPUT::Form_EnabledCtrl(bool enabled)
{
    busy_ = !enabled;
    for (QWidget* w : commands_)
        w->setEnabled(enabled);
    tables_->setEnabled(enabled);
    results_->setEnabled(enabled);
    results_->SetKindVisible(enabled);
}

void coordinate_INPUT::SetBusy(bool busy)
{
    busy_ = busy;
    tables_->setEnabled(!busy);
    results_->setEnabled(!busy);
    SetWaitCursor(busy);
}

void coordinate_INPUT::ShowConditionRanges()
{
    const layout::LayoutConditionSet& l = case_().Layout;
    results_->ShowConditionRanges(ConditionRangesOf(l.LayoutRanges, l.LayoutConditions));
}

void coordinate_INPUT::RepaintNow()
{
    repaint();
}

void coordinate_INPUT::SetWaitCursor(bool wait)
{
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void coordinate_INPUT::ShowSlopeFaceDialog()
{
    // Modeless: the window stays locked but its view picks the points.
    slopeFaces_ = new forms::Norimen_Select(case_().Section, *sink_, this);
    slopeFaces_->setAttribute(Qt::WA_DeleteOnClose);
    slopeFaces_->setViewTransform(view_->View().transform());
    connect(slopeFaces_, &forms::Norimen_Select::redrawRequested, this, &coordinate_INPUT::ALL_Redraw);
    connect(slopeFaces_, &forms::Norimen_Select::selectedRangeChanged, this, [this](const DisplayList& drawing) {
        view_->Layers().Marker = drawing;
        view_->Refresh();
    });
    connect(slopeFaces_, &forms::Norimen_Select::explanationRequested, this,
            [this] { explain("frmHosokuJyogaikukan"); });
    connect(slopeFaces_, &forms::Norimen_Select::closed, this, &coordinate_INPUT::slopeFaceDialogClosed);
    const QPoint at = pos();
    slopeFaces_->ShowForm(at.x(), at.y(), kGroundSurfaceLine);
}

void coordinate_INPUT::slopeFaceDialogClosed()
{
    slopeFaces_ = nullptr;
    ALL_Redraw();
    Form_EnabledCtrl(true);
}

int coordinate_INPUT::ResultTotal() const
{
    return results_->ResultTotal();
}

// The search's progress.

void coordinate_INPUT::SetProgressBarVisible(bool visible)
{
    busy_ = visible;
    view_->SetProgressVisible(visible);
}

void coordinate_INPUT::SetProgressRange(int maximum)
{
    view_->SetProgressRange(maximum);
}

void coordinate_INPUT::SetProgressValue(int value)
{
    view_->SetProgressValue(value);
}

void coordinate_INPUT::ProcessEvents()
{
    QApplication::processEvents();
}

void coordinate_INPUT::ShowSearchPattern(const DisplayList& pattern)
{
    view_->ShowSearchPattern(pattern);
}

void coordinate_INPUT::ShowSearchResult(const SearchResultFigures& figures)
{
    results_->ShowSearchResult(figures);
}

void coordinate_INPUT::ShowRowLengthGrids(const std::vector<PatternRow>& rows, const PatternTotals& totals)
{
    results_->ShowRowGrids(rows, totals);
}

bool coordinate_INPUT::DrawScaffold() const
{
    return view_->DrawScaffold();
}

// The results stepped through.

void coordinate_INPUT::scaffoldToggled()
{
    if (loading_)
        return;
    ReDrawKekka();
}

void coordinate_INPUT::ClearKekkaList()
{
    stepper_->Clear();
}

void coordinate_INPUT::Index_Set(int index)
{
    stepper_->Show(index);
}

void coordinate_INPUT::ReDrawKekka()
{
    stepper_->Redisplay();
}

// The mouse on the view.

void coordinate_INPUT::viewReleased(const SectionMouseEvent& event)
{
    MouseUpContext context;
    context.RightButton = event.button == Qt::RightButton;
    context.ShiftOnly = event.modifiers == Qt::ShiftModifier;
    context.StrataTableTab = tables_->StrataTabShown();
    context.CoordinatePanel = views_->currentWidget() == tables_;
    context.MouseInputChecked = tables_->MouseInput();
    const MouseUpAction action = view_->Release(context, event, tables_->CurrentLine());
    if (action.ZoomPercent)
        return;
    if (action.Action == MouseUpAction::Kind::Popup) {
        viewPopup();
        return;
    }
    if (action.Action == MouseUpAction::Kind::Click || action.Action == MouseUpAction::Kind::SnappedClick)
        mouseClick(action.FrameX, action.FrameY);
}

void coordinate_INPUT::mouseClick(double frameX, double frameY)
{
    ViewClickContext context;
    context.MouseInputEnabled = tables_->MouseInputEnabled();
    context.MouseInputChecked = tables_->MouseInput();
    context.ResultsShown = views_->currentWidget() == resultPage_;
    context.StrataTableTab = tables_->StrataTabShown();
    widgets::SpreadGrid* grid = tables_->CurrentGrid();
    context.ActiveRow = grid->activeRow();
    const int line = tables_->CurrentLine();
    const ViewClickOutcome outcome =
        ClickOnView(case_().Section, view_->View().transform(), frameX, frameY, line, context);
    switch (outcome.Action) {
    case ViewClickOutcome::Kind::PickSlopePoint:
        if (slopeFaces_ != nullptr)
            slopeFaces_->PickOnView(outcome.X, outcome.Y);
        break;
    case ViewClickOutcome::Kind::SelectRow:
        ALL_Redraw();
        grid->setActiveCell(1, outcome.Row);
        tables_->MarkRow(std::min(line, kStrataLineTable), 1, outcome.Row);
        break;
    case ViewClickOutcome::Kind::PointAdded:
        tables_->FillGrid();
        grid->setActiveCell(1, outcome.Row + 1);
        ALL_Redraw();
        break;
    case ViewClickOutcome::Kind::Nothing:
        break;
    }
    if (outcome.Notice)
        sink_->show(*outcome.Notice);
}

void coordinate_INPUT::viewPopup()
{
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("地形図コピー"));
    QAction* print = menu.addAction(QStringLiteral("画面印刷"));
    QAction* file = menu.addAction(QStringLiteral("地形図ファイル出力"));
    QAction* chosen = menu.exec(QCursor::pos());
    if (chosen == copy)
        runCaught([this] { section::CopyPicture(*files_); });
    else if (chosen == print)
        PrintSectionView(view_->View(), this);
    else if (chosen == file)
        runCaught([this] { SavePictureFile(*files_); });
}

// The commands that span the parts.

void coordinate_INPUT::displayRange()
{
    typDrawRange range = case_().Section.SectionDrawRange;
    if (forms::landform_M::ShowForm(this, range, sink_) != -1)
        return;
    case_().Section.SectionDrawRange = range;
    view_->View().setTransform(SetViewRange(case_().Section.SectionDrawRange));
    ALL_Redraw();
    if (views_->currentWidget() == resultPage_)
        stepper_->ShowNamed();
}

void coordinate_INPUT::singleCircle()
{
    const QPoint at = mapToGlobal(QPoint(0, 0));
    const bool changed = RunSingleCircleCommand(this, at, case_().Section, *sink_, [this](const DisplayList& overlay) {
        view_->Layers().Marker = overlay;
        view_->Refresh();
    });
    if (!changed)
        return;
    tables_->FillGrid();
    ALL_Redraw();
}

void coordinate_INPUT::colourScheme()
{
    if (links_.Settings == nullptr) {
        notThere();
        return;
    }
    DlgTisouColor dialog(*links_.Settings, this);
    if (dialog.ShowForm() == -1)
        CheckStrata(false);
}

void coordinate_INPUT::clearAllData()
{
    if (!DeleteAllByButton(case_().Section, *sink_))
        return;
    ClearKekkaList();
    layout::ResetAutoConditions(case_().Layout);
    tables_->ClearTables();
    ALL_Redraw();
}

void coordinate_INPUT::dataSave()
{
    // The save's dialogs and boxes belong to the main window, which is
    // disabled while this window is open; a disabled owner would disable
    // them too.
    QWidget* main = links_.MainWindow;
    if (main != nullptr)
        main->setEnabled(true);
    runCaught([this] { flow_->DataSave(*links_.Commands); });
    if (main != nullptr)
        main->setEnabled(false);
    UpdateCaption();
}

void coordinate_INPUT::explain(std::string_view form)
{
    if (links_.ShowExplanation)
        links_.ShowExplanation(this, form);
    else
        notThere();
}

void coordinate_INPUT::runCaught(const std::function<void()>& command)
{
    forms::RunShowingError(*sink_, command);
}

void coordinate_INPUT::notThere()
{
    ShowNotAvailable(*sink_);
}

// Closing, and the size kept for the next time.

void coordinate_INPUT::returnTo(int kind)
{
    returnKind_ = kind;
    CloseWindow();
}

void coordinate_INPUT::CloseWindow()
{
    hide();
    if (links_.MainWindow != nullptr) {
        links_.MainWindow->setEnabled(true);
        links_.MainWindow->activateWindow();
    }
    flow_->Close();
    view_->ResetZoom();
    keepSize();
    const int kind = returnKind_;
    returnKind_ = 0;
    if (kind >= 1 && kind <= 3)
        links_.Commands->OpenSettings(static_cast<std::int16_t>(kind - 1));
}

void coordinate_INPUT::applyKeptSize()
{
    if (links_.Settings == nullptr)
        return;
    const shell::ShellSettings& s = links_.Settings->Values();
    if (s.AutoWindowState == 2) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    if (s.AutoWindowWidth > 0 && s.AutoWindowHeight > 0)
        resize(widgets::twipsToPixels(s.AutoWindowWidth), widgets::twipsToPixels(s.AutoWindowHeight));
}

void coordinate_INPUT::keepSize()
{
    if (links_.Settings == nullptr)
        return;
    shell::ShellSettings& s = links_.Settings->Values();
    s.AutoWindowState = isMaximized() ? 2 : (isMinimized() ? 1 : 0);
    s.AutoWindowHeight = widgets::pixelsToTwips(height());
    s.AutoWindowWidth = widgets::pixelsToTwips(width());
}

void coordinate_INPUT::closeEvent(QCloseEvent* event)
{
    if (busy_) {
        event->ignore();
        return;
    }
    if (isVisible())
        CloseWindow();
    event->accept();
    emit unloaded();
}

void coordinate_INPUT::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        UpdateCaption();
    QWidget::changeEvent(event);
}

} // namespace tarvek::section

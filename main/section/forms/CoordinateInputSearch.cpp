/*
 * Takes the flow button presses of the window and gives the search the calls through which it
 * locks the window, moves the progress bar and shows figures. Saved results live in patterns_, the
 * one on display is tracked by currentResult_, and its picture is the Result layer of layers_.
 * Stepping and redisplaying both end in Index_Set, which turns one saved pattern into fields,
 * grids and drawing. Both are refused unless the case's LayoutSearchStarted is -1.
 */
#include "main/section/forms/coordinate_INPUT.h"

// The automatic calculation as the window shows it: the flow buttons, the
// progress and stop, and the results stepped through.

#include "common/forms/QtText.h"
#include "main/data/DesignCase.h"
#include "main/data/LayoutConditions.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/section/engine/SectionEdits.h"
#include "main/section/forms/Norimen_Select.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvek::section {

namespace {

using widgets::CellType;
using widgets::FlatButton;
using widgets::NumberBox;
using widgets::SpreadGrid;

} // namespace

// The flow object receives this window and drives it through the methods below. An exception
// derived from std::exception stops here as a critical message carrying its what() text, so it
// does not travel on into the caller of this click. Other exception types are not held back.
void coordinate_INPUT::ClickFlowButton(int index)
{
    try {
        flow_->FlowButton(index, *this);
    } catch (const std::exception& e) {
        Message m;
        m.text = e.what();
        m.icon = MessageIcon::Critical;
        sink_->show(m);
    }
}

void coordinate_INPUT::SelectTab(SectionTab tab)
{
    // The enum value is used directly as the page index, so the order of SectionTab and the order
    // of the pages in tabs_ have to stay the same.
    tabs_->setCurrentIndex(static_cast<int>(tab));
}

void coordinate_INPUT::ShowInputView(bool input)
{
    views_->setCurrentWidget(input ? inputView_ : resultPage_);
    // The hint needs both conditions: with the result page in front it stays hidden even while
    // mouse input is ticked.
    shiftHint_->setVisible(input && mouseInput_->isChecked());
}

void coordinate_INPUT::SetMouseInput(bool on)
{
    mouseInput_->setChecked(on);
}

// Locks the window with false and frees it with true. Both inner views go with the command
// buttons, and the anchor type and tendon labels are hidden rather than greyed while the lock
// lasts.
void coordinate_INPUT::Form_EnabledCtrl(bool enabled)
{
    // SetProgressBarVisible writes the same flag, so whichever of the two ran last decides whether
    // the window counts as busy.
    busy_ = !enabled;
    for (QWidget* w : commands_)
        w->setEnabled(enabled);
    inputView_->setEnabled(enabled);
    resultView_->setEnabled(enabled);
    anchorType_->setVisible(enabled);
    tendon_->setVisible(enabled);
}

void coordinate_INPUT::ShowConditionRanges()
{
    const layout::LayoutConditionSet& l = case_().Layout;
    const ConditionRanges r = ConditionRangesOf(l.LayoutRanges, l.LayoutConditions);
    // The order of this array is the order of the field pairs: range k fills fields 2k and 2k + 1.
    // Inclination, at k = 3, therefore lands in fields 6 and 7, lower index first.
    const std::array<const std::array<double, 2>*, 4> rows{&r.Spacing, &r.VerticalSpacing, &r.Rows, &r.Inclination};
    for (std::size_t k = 0; k < 4; ++k) {
        rangeFields_[2 * k]->setValue((*rows[k])[0]);
        rangeFields_[2 * k + 1]->setValue((*rows[k])[1]);
    }
}

void coordinate_INPUT::RepaintNow()
{
    // repaint() paints at once, where update() would wait for the event loop and show nothing
    // during a long calculation.
    repaint();
}

// Qt keeps override cursors on a stack, so each call with true needs exactly one later call with
// false; an early return between the two would leave the wait cursor standing.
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
    // The dialog deletes itself when closed, so slopeFaces_ must not be used after that;
    // slopeFaceDialogClosed resets it.
    slopeFaces_->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog gets the view's transform as it is at this moment, before it is shown.
    slopeFaces_->setViewTransform(view_->transform());
    connect(slopeFaces_, &forms::Norimen_Select::redrawRequested, this, &coordinate_INPUT::ALL_Redraw);
    connect(slopeFaces_, &forms::Norimen_Select::selectedRangeChanged, this, [this](const DisplayList& drawing) {
        layers_.Marker = drawing;
        refreshView();
    });
    connect(slopeFaces_, &forms::Norimen_Select::explanationRequested, this,
            [this] { explain("frmHosokuJyogaikukan"); });
    connect(slopeFaces_, &forms::Norimen_Select::closed, this, &coordinate_INPUT::slopeFaceDialogClosed);
    const QPoint at = pos();
    slopeFaces_->ShowForm(at.x(), at.y(), kGroundSurfaceLine);
}

// Counterpart of ShowSlopeFaceDialog: the pointer is dropped first, then the picture is redrawn,
// and the window is unlocked last.
void coordinate_INPUT::slopeFaceDialogClosed()
{
    slopeFaces_ = nullptr;
    ALL_Redraw();
    Form_EnabledCtrl(true);
}

// Reads the total back from its display field, so the field is the store here; an empty field
// counts as 0.
int coordinate_INPUT::ResultTotal() const
{
    return static_cast<int>(counterTotal_->value().value_or(0.0));
}

void coordinate_INPUT::SetProgressBarVisible(bool visible)
{
    busy_ = visible;
    progressBar_->setVisible(visible);
    // Stop button and progress bar appear together, and the read-out button gives way to them for
    // as long as they show.
    stop_->setVisible(visible);
    readOut_->setVisible(!visible);
}

void coordinate_INPUT::SetProgressRange(int maximum)
{
    // The range is set before the value, so a new run starts at 0 within its own limits. With a
    // maximum of 0 Qt shows a moving busy bar in place of a share done.
    progressBar_->setRange(0, maximum);
    progressBar_->setValue(0);
}

void coordinate_INPUT::SetProgressValue(int value)
{
    progressBar_->setValue(value);
}

// Lets waiting clicks and paints through while a calculation occupies the thread. Slots of this
// window can therefore run in the middle of the caller's work, which is what the busy and loading
// flags have to cover.
void coordinate_INPUT::ProcessEvents()
{
    QApplication::processEvents();
}

void coordinate_INPUT::ShowSearchPattern(const DisplayList& pattern)
{
    layers_.Result = pattern;
    view_->setLayer("Result", layers_.Result);
}

void coordinate_INPUT::ShowSearchResult(const SearchResultFigures& figures)
{
    // Red marks a bond length out of range. This differs from showPattern, which colours the
    // anchor type and tendon; the total counter is not touched here.
    bodyLengthField_->setStyleSheet(figures.BondOutOfRange ? QStringLiteral("color: rgb(255, 0, 0);")
                                                           : QStringLiteral("color: rgb(0, 0, 0);"));
    bodyLengthField_->setValue(figures.BondLength);
    anchorType_->setText(tarvek::forms::qs(figures.AnchorType));
    tendon_->setText(tarvek::forms::qs(figures.Tendon));
    forceField_->setValue(figures.DesignForce);
    counterCurrent_->setValue(figures.ResultNumber);
}

void coordinate_INPUT::ShowRowLengthGrids(const std::vector<PatternRow>& rows, const PatternTotals& totals)
{
    fillRowGrids(rows, totals);
}

bool coordinate_INPUT::DrawScaffold() const
{
    return scaffold_->isChecked();
}

void coordinate_INPUT::stopSearch()
{
    ConfirmStop(progress_, *sink_);
}

void coordinate_INPUT::scaffoldToggled()
{
    // Form_Load ticks the box itself, and that must not start a redraw of results.
    if (loading_)
        return;
    ReDrawKekka();
}

// Empties the display and the saved patterns together, so that no field goes on showing a result
// that can no longer be stepped to. The layer is cleared before refreshView, which then draws
// without it.
void coordinate_INPUT::ClearKekkaList()
{
    for (NumberBox* f : rangeFields_)
        f->setValue(0.0);
    for (NumberBox* f : patternFields_)
        f->setValue(0.0);
    forceField_->setValue(0.0);
    bodyLengthField_->setValue(0.0);
    counterCurrent_->setValue(0.0);
    counterTotal_->setValue(0.0);
    anchorType_->clear();
    tendon_->clear();
    resultList_->setMaxRows(0);
    resultGrid2_->clearBlock(1, 1, resultGrid2_->maxCols(), resultGrid2_->maxRows());
    patterns_.Clear();
    layers_.Result.clear();
    refreshView();
}

void coordinate_INPUT::showPattern(const PatternView& v)
{
    const QString red = v.Faulty ? QStringLiteral("color: rgb(255, 0, 0);") : QStringLiteral("color: rgb(0, 0, 0);");
    anchorType_->setStyleSheet(red);
    tendon_->setStyleSheet(red);
    anchorType_->setText(tarvek::forms::qs(v.AnchorType));
    tendon_->setText(tarvek::forms::qs(v.Tendon));
    forceField_->setValue(v.DesignForce);
    counterCurrent_->setValue(v.Current);
    counterTotal_->setValue(v.Total);
}

void coordinate_INPUT::fillRowGrids(const std::vector<PatternRow>& rows, const PatternTotals& totals)
{
    // Figures are written with two decimals, so 7.5 reads 7.50.
    const auto number = [](double v) { return QString::number(v, 'f', 2); };
    resultList_->setMaxRows(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Grid rows count from 1 and the vector from 0; row 0 is not a data row.
        const int row = static_cast<int>(r) + 1;
        resultList_->setText(1, row, number(rows[r].FreeLength));
        resultList_->setForeColor(1, row, widgets::fromVbColor(rows[r].FreeLengthColour));
        resultList_->setText(2, row, number(rows[r].AnchorLength));
        resultList_->setText(3, row, number(rows[r].SlipAngle));
    }
    // The totals grid holds numbers in its first row and ready-made texts in its second, under the
    // same three columns.
    resultGrid2_->clearBlock(1, 1, resultGrid2_->maxCols(), resultGrid2_->maxRows());
    resultGrid2_->setText(1, 1, number(totals.FreeLengthSum));
    resultGrid2_->setText(2, 1, number(totals.AnchorLengthSum));
    resultGrid2_->setText(3, 1, number(totals.Theta));
    resultGrid2_->setText(1, 2, tarvek::forms::qs(totals.FreeLengthPer10m));
    resultGrid2_->setText(2, 2, tarvek::forms::qs(totals.AnchorLengthPer10m));
    resultGrid2_->setText(3, 2, tarvek::forms::qs(totals.ThetaModeName));
}

// Shows one saved pattern. An index without a pattern leaves the whole display as it was.
void coordinate_INPUT::Index_Set(int index)
{
    const std::optional<PatternView> v = PatternViewOf(patterns_, index);
    if (!v)
        return;
    showPattern(*v);
    PatternDrawing drawing;
    // Cleared before the attempt, so a drawing that fails leaves an empty layer instead of the
    // picture of the previous pattern.
    layers_.Result.clear();
    // Dereferencing Saved(index) relies on PatternViewOf having accepted the same index above.
    if (links_.Search->DrawPattern(index, *patterns_.Saved(index), scaffold_->isChecked(), drawing)) {
        layers_.Result = std::move(drawing.Layer);
        patternFields_[1]->setValue(drawing.VerticalSpacing);
        bodyLengthField_->setValue(drawing.BodyLength);
        fillRowGrids(drawing.Rows, drawing.Totals);
    }
    refreshView();
    // Spacing, rows and inclination come from the saved pattern, while field 1, the vertical
    // spacing, is known only from a successful drawing.
    patternFields_[0]->setValue(v->Spacing);
    patternFields_[2]->setValue(v->Rows);
    patternFields_[3]->setValue(v->Inclination);
}

void coordinate_INPUT::stepButton(ResultStep step)
{
    if (case_().LayoutSearchStarted != -1)
        return;
    // No target means the step leads nowhere from the current result, and the display stays.
    const std::optional<int> target = StepTarget(step, currentResult_, patterns_.PatternCount());
    if (!target)
        return;
    SetWaitCursor(true);
    currentResult_ = *target;
    Index_Set(currentResult_);
    SetWaitCursor(false);
}

// Finds the saved pattern again from what the fields show, not from currentResult_, and then
// displays it anew. An empty field enters the key as 0.
void coordinate_INPUT::RedrawShownResult()
{
    ShownPatternKey shown;
    shown.Spacing = patternFields_[0]->value().value_or(0.0);
    shown.Rows = patternFields_[2]->value().value_or(0.0);
    shown.Inclination = patternFields_[3]->value().value_or(0.0);
    shown.AnchorType = tarvek::forms::u8(anchorType_->text());
    const int i = FindShownResult(patterns_, shown, [] { QApplication::processEvents(); });
    // An index above the count stands for no match: with 12 patterns, 13 ends here and the display
    // is kept.
    if (i > patterns_.PatternCount() || patterns_.PatternCount() == 0)
        return;
    currentResult_ = i;
    Index_Set(i);
}

void coordinate_INPUT::ReDrawKekka()
{
    if (case_().LayoutSearchStarted != -1)
        return;
    SetWaitCursor(true);
    RedrawShownResult();
    SetWaitCursor(false);
}

} // namespace tarvek::section

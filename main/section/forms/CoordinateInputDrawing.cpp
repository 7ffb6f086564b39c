/*
 * Redraws the section view and turns the mouse on it into zooming, row selection and point entry.
 * The drawing methods change layers_ and end in refreshView, which passes the layers on to the
 * view. Presses and moves are fed to mouse_, and on release it decides whether the gesture was a
 * zoom, a popup or a click. A click goes on to mouseClick, where ClickOnView works out what it
 * means for the section and the table and drawing are updated to match. The section, currentLine_
 * and the view's transform are shared by these steps.
 */
#include "main/section/forms/coordinate_INPUT.h"

// The section view: redrawing it, marking the table's point, zoom and the
// mouse input of points.

#include "common/forms/QtText.h"
#include "common/vb.h"
#include "main/data/DesignCase.h"
#include "main/section/engine/DisplayRange.h"
#include "main/section/engine/SectionEdits.h"
#include "main/section/forms/Norimen_Select.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"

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

// Callers change layers_ first and call this last. Every layer is passed by its name, so a caller
// need not say which one it touched.
void coordinate_INPUT::refreshView()
{
    view_->setLayer("Background", layers_.Background);
    view_->setLayer("Strata", layers_.Strata);
    view_->setLayer("Lines", layers_.Lines);
    view_->setLayer("SlopeRanges", layers_.SlopeRanges);
    view_->setLayer("Result", layers_.Result);
    view_->setLayer("Marker", layers_.Marker);
}

// Strata and Result are emptied before the section is drawn again, so nothing put there earlier
// outlasts this call. Code that adds to them has to run after it.
void coordinate_INPUT::ALL_Redraw()
{
    layers_.Strata.clear();
    layers_.Result.clear();
    RedrawSection(case_().Section, currentLine_, view_->transform(), drawing_, layers_);
    refreshView();
}

// Touches the Lines layer only, so the strata and results already drawn stay in place, unlike with
// ALL_Redraw.
void coordinate_INPUT::redrawLine(int line)
{
    DrawSectionLine(case_().Section, line, kRedLine, view_->transform(), drawing_, layers_.Lines);
    refreshView();
}

// Row 0 is the header, rows past the count hold no point and column 3 has no coordinate. With 5
// points, row 5 is marked and row 6 returns early, leaving the earlier marker where it was.
void coordinate_INPUT::MarkRowPoint(int table, int col, int row)
{
    // The count is that of currentLine_ while the texts come from the given table, so the table
    // must be showing the current line.
    const int count = case_().Section.SectionLineCounts[static_cast<std::size_t>(currentLine_)];
    if (row == 0 || row > count || (col != 1 && col != 2))
        return;
    SpreadGrid* grid = grids_[static_cast<std::size_t>(table)];
    const double x = vb::Val(tarvek::forms::u8(grid->text(1, row)));
    const double y = vb::Val(tarvek::forms::u8(grid->text(2, row)));
    layers_.Marker.clear();
    MarkPoint(layers_.Marker, view_->transform(), x, y);
    refreshView();
}

// The cell position is ignored, as the mode is set on the table's grid as a whole.
void coordinate_INPUT::SetEditReplace(int table, int, int)
{
    // Typing into a coordinate replaces it: that is what the user means on a
    // cell holding a number. A cell holding 0 is replaced too, as appending
    // to "0.000" would give a fourth decimal the cell refuses; an empty cell
    // reads the same either way. Set at every entry, whatever the grid's
    // default, as the key settles the caret after the entry opens.
    grids_[static_cast<std::size_t>(table)]->setEditModeReplace(true);
}

void coordinate_INPUT::zoomPressed()
{
    if (!mouse_.ArmZoom())
        return;
    // Unticking also hides the shift hint through the box's toggled signal. The tick does not come
    // back after the zoom.
    mouseInput_->setChecked(false);
    view_->setPointer(SectionView::Pointer::Custom);
}

void coordinate_INPUT::zoomReset()
{
    view_->setPointer(SectionView::Pointer::Default);
    mouse_.ResetZoom();
    view_->resetZoom();
}

void coordinate_INPUT::viewPressed(const SectionMouseEvent& event)
{
    mouse_.Down(event.frame.x(), event.frame.y());
}

void coordinate_INPUT::viewMoved(const SectionMouseEvent& event)
{
    // The gesture is tracked in frame coordinates, while the read-out shows section coordinates.
    mouse_.Move(event.frame.x(), event.frame.y());
    readOut_->setText(tarvek::forms::qs(CoordinateReadout(event.section.x(), event.section.y())));
}

void coordinate_INPUT::viewReleased(const SectionMouseEvent& event)
{
    MouseUpContext context;
    context.RightButton = event.button == Qt::RightButton;
    // An exact comparison: Ctrl and Shift held together do not count as Shift.
    context.ShiftOnly = event.modifiers == Qt::ShiftModifier;
    context.StrataTableTab = tabs_->currentIndex() == static_cast<int>(SectionTab::Strata);
    context.CoordinatePanel = views_->currentWidget() == inputView_;
    context.MouseInputChecked = mouseInput_->isChecked();
    context.ViewWidth = view_->viewport()->width();
    context.ViewHeight = view_->viewport()->height();
    const MouseUpAction action =
        mouse_.Up(context, event.frame.x(), event.frame.y(), case_().Section, currentLine_, view_->transform());
    // A zoom ends the gesture here, so the same release never adds a point. The scale goes first
    // because the scroll position refers to the enlarged picture.
    if (action.ZoomPercent) {
        view_->setZoom(*action.ZoomPercent);
        view_->setScroll(action.Scroll.Left, action.Scroll.Top);
        view_->setPointer(SectionView::Pointer::Default);
        return;
    }
    if (action.Action == MouseUpAction::Kind::Popup) {
        viewPopup();
        return;
    }
    // The position is taken from the action and not from the event, so a snapped click lands where
    // Up placed it.
    if (action.Action == MouseUpAction::Kind::Click || action.Action == MouseUpAction::Kind::SnappedClick)
        mouseClick(action.FrameX, action.FrameY);
}

void coordinate_INPUT::mouseClick(double frameX, double frameY)
{
    ViewClickContext context;
    context.MouseInputEnabled = mouseInput_->isEnabled();
    context.MouseInputChecked = mouseInput_->isChecked();
    context.ResultsShown = views_->currentWidget() == resultPage_;
    context.StrataTableTab = tabs_->currentIndex() == static_cast<int>(SectionTab::Strata);
    SpreadGrid* grid = currentGrid();
    context.ActiveRow = grid->activeRow();
    const ViewClickOutcome outcome =
        ClickOnView(case_().Section, view_->transform(), frameX, frameY, currentLine_, context);
    switch (outcome.Action) {
    case ViewClickOutcome::Kind::PickSlopePoint:
        if (slopeFaces_ != nullptr)
            slopeFaces_->PickOnView(outcome.X, outcome.Y);
        break;
    case ViewClickOutcome::Kind::SelectRow:
        ALL_Redraw();
        grid->setActiveCell(1, outcome.Row);
        MarkRowPoint(std::min(currentLine_, kStrataLineTable), 1, outcome.Row);
        break;
    case ViewClickOutcome::Kind::PointAdded:
        // The table is refilled before the cell is set. The active cell then goes one row further,
        // ready for the next point: one added in row 4 leaves row 5 active.
        FillGrid();
        grid->setActiveCell(1, outcome.Row + 1);
        ALL_Redraw();
        break;
    case ViewClickOutcome::Kind::Nothing:
        break;
    }
    // Shown last, when the table and view already reflect the click.
    if (outcome.Notice)
        sink_->show(*outcome.Notice);
}

} // namespace tarvek::section

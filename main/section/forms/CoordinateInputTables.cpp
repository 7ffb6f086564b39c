/*
 * Moves points and strata settings between the case's section and the tables, and redraws the view
 * after edits. currentLine_ selects the line being edited and, through it, the grid in use, so it
 * has to be right before FillGrid or a table command runs. Edits go into the section data first
 * and the grid is then refilled from there. recognise rebuilds the strata polygons and
 * strataRows_, on which the size and filling of the strata table depend.
 */
#include "main/section/forms/coordinate_INPUT.h"

// The coordinate and strata tables: filling them from the case, their edits,
// the strata check and the table commands of the toolbar and pop-up menu.

#include "common/forms/QtText.h"
#include "main/data/DesignCase.h"
#include "main/data/ProjectFileCommands.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/section/engine/SectionEdits.h"
#include "main/section/forms/Enko_type.h"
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

void coordinate_INPUT::Form_Load()
{
    // Held until the end, because the settings below move tabs and tick boxes, and tabChanged and
    // scaffoldToggled return at once while it is set.
    loading_ = true;
    strataRows_ = 0;
    tabs_->setCurrentIndex(0);
    // FillGrid further down picks its grid and its points by this line.
    currentLine_ = kGroundSurfaceLine;
    // Column 1 carries the row numbers that SetStrataRows writes, so it is not open to typing.
    strataTable_->setLocked(1, -1, true);
    ShowInputView(true);
    // Forces in tf get two decimals up to 9999, those in kN one decimal up to 99999. Any other
    // unit value leaves the field and its label as they were built.
    if (case_().UnitSystem == 0) {
        forceField_->setRange(0, 9999);
        forceField_->setDecimals(2);
        forceUnit_->setText(QStringLiteral("（tf/本）"));
    } else if (case_().UnitSystem == 1) {
        forceField_->setRange(0, 99999);
        forceField_->setDecimals(1);
        forceUnit_->setText(QStringLiteral("（kN/本）"));
    }
    SetStrataRows(strataRows_);
    strataLines_->setCurrentIndex(0);
    mouseInput_->setChecked(false);
    shiftHint_->hide();
    // The case stores a yes as -1. Without scaffolding the box is both hidden and unticked, so
    // DrawScaffold answers false.
    const bool ashiba = case_().RodoChoice.IsAshiba == -1;
    scaffold_->setVisible(ashiba);
    scaffold_->setChecked(ashiba);
    UpdateCaption();
    FillStrataTable();
    // The transform follows from the stored drawing range and is in place before ALL_Redraw.
    view_->setTransform(SetViewRange(case_().Section.SectionDrawRange));
    FillGrid();
    CopySlopeRangesToWork(case_().Section);
    ALL_Redraw();
    loading_ = false;
}

void coordinate_INPUT::UpdateCaption()
{
    setWindowTitle(tarvek::forms::qs(AutoCalcCaption(case_().CurrentProjectFile)));
}

// Sets the number of rows and numbers them from 1; with 0 the table is left without rows.
void coordinate_INPUT::SetStrataRows(int rows)
{
    strataTable_->setMaxRows(rows);
    for (int r = 1; r <= rows; ++r)
        strataTable_->setText(1, r, QString::number(r));
}

// Fills the first strataRows_ rows from the settings, row i from entry i - 1. The table must
// already have that many rows, so SetStrataRows comes first.
void coordinate_INPUT::FillStrataTable()
{
    const StrataSettingsTable& st = case_().Section.StrataSettings;
    for (int i = 1; i <= strataRows_; ++i) {
        const auto e = static_cast<std::size_t>(i - 1);
        strataTable_->setText(2, i, tarvek::forms::qs(st.Name[e]));
        strataTable_->setListIndex(3, i, st.SoilClass[e]);
        // An entry without a soil class, that is below 1, is shown in anchor colour 0 whatever
        // colour is stored for it.
        const std::uint32_t colour = st.SoilClass[e] >= 1 ? static_cast<std::uint32_t>(st.Colour[e]) : anchorColour(0);
        strataTable_->setBackColor(4, i, widgets::fromVbColor(colour));
    }
}

void coordinate_INPUT::FillGrid()
{
    SpreadGrid* grid = currentGrid();
    grid->setRedraw(false);
    // The whole grid is emptied first: a line of 3 points after one of 8 would otherwise leave
    // rows 4 to 8 standing.
    grid->clearBlock(1, 1, grid->maxCols(), grid->maxRows());
    const std::vector<GridRow> rows = GridRows(case_().Section, currentLine_);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid->setText(1, row, tarvek::forms::qs(rows[i].X));
        grid->setText(2, row, tarvek::forms::qs(rows[i].Y));
        // Grids with fewer than three columns have no place for a point kind.
        if (grid->maxCols() >= 3)
            grid->setText(3, row, tarvek::forms::qs(rows[i].Kind));
    }
    grid->setRedraw(true);
}

void coordinate_INPUT::tabChanged(int tab)
{
    if (loading_)
        return;
    // The strata lines share one tab, so the tab alone does not name the line; the list's index
    // settles which one is meant.
    currentLine_ = section::CurrentLineIndex(tab, strataLines_->currentIndex());
    FillGrid();
    ALL_Redraw();
    if (tab == static_cast<int>(SectionTab::Strata)) {
        // The check has to run before the two calls after it, since it renews strataRows_. It can
        // also move to another tab when the recognition asks for that.
        CheckStrata(false);
        SetStrataRows(strataRows_);
        FillStrataTable();
    }
}

// Stores a typed coordinate in the section. Refusal and change are judged separately, so a message
// can be shown whether or not the point was stored.
void coordinate_INPUT::tableChanged(int table, int, int row)
{
    SpreadGrid* grid = grids_[static_cast<std::size_t>(table)];
    grid->setRedraw(false);
    // Taken once, so that the storing and the redraw below speak of the same line.
    const int line = currentLine_;
    SlopeSection& s = case_().Section;
    const EditOutcome stored = StoreTypedPoint(s, line, row, grid->number(1, row), grid->number(2, row));
    if (stored.Refusal)
        sink_->show(*stored.Refusal);
    if (stored.Changed) {
        const bool kinds = table == kSlipTable || table == kAnchorageTable;
        // A new point on the slip or anchorage line gets kind 0 as its default, in the cell and in
        // the data alike; a kind already shown in the cell is kept.
        if (kinds && grid->text(3, row).isEmpty()) {
            grid->setText(3, row, tarvek::forms::qs(std::string(PointKindName(0))));
            auto& kindTable = table == kSlipTable ? s.SlipPointKinds : s.AnchorageLinePointKinds;
            kindTable[static_cast<std::size_t>(row - 1)] = 0;
        }
        redrawLine(line);
    }
    grid->setRedraw(true);
}

void coordinate_INPUT::tableLeaveCell(int table, int newRow, bool* cancel)
{
    ALL_Redraw();
    // The flag is only ever raised here; an allowed move leaves it as the grid passed it in.
    if (!TableMoveAllowed(case_().Section, currentLine_, newRow))
        *cancel = true;
}

void coordinate_INPUT::GotoNextFreeRow()
{
    SpreadGrid* grid = grids_[kStrataLineTable];
    // The stored points fill rows 1 to the count, so with 3 points the cursor goes to row 4.
    grid->setActiveCell(1, case_().Section.SectionLineCounts[static_cast<std::size_t>(currentLine_)] + 1);
}

// Takes over a newly chosen soil class. The colour is reset to the default of that class, so a
// colour picked earlier through strataColour is replaced.
void coordinate_INPUT::strataListChanged(int col, int row)
{
    if (col != 3 || row < 1 || row > kStrataEntryCount - 1)
        return;
    StrataSettingsTable& st = case_().Section.StrataSettings;
    const auto e = static_cast<std::size_t>(row - 1);
    // A list without a selection reports a negative index, which is stored as class 0.
    const auto soil = static_cast<std::int16_t>(std::max(0, strataTable_->listIndex(3, row)));
    st.SoilClass[e] = soil;
    st.Colour[e] = static_cast<std::int32_t>(anchorColour(soil));
    strataTable_->setBackColor(4, row, widgets::fromVbColor(static_cast<std::uint32_t>(st.Colour[e])));
    // A name is proposed only where none is stored. It is written to the cell and read back from
    // there below, so cell and data end up with the same text.
    if (st.Name[e].empty())
        strataTable_->setText(2, row, tarvek::forms::qs(StrataNameFor(row, soil)));
    st.Name[e] = tarvek::forms::u8(strataTable_->text(2, row));
    CheckStrata(false);
}

void coordinate_INPUT::strataLeaveCell(int col, int row)
{
    if (col != 2 || row < 1 || row > kStrataEntryCount - 1)
        return;
    case_().Section.StrataSettings.Name[static_cast<std::size_t>(row - 1)] =
        tarvek::forms::u8(strataTable_->text(2, row));
    CheckStrata(false);
}

// Runs the strata recognition and brings the window into line with its outcome. The table itself
// is not resized here, only strataRows_ is renewed; tabChanged shows the calls that must follow.
StrataCheck coordinate_INPUT::recognise(bool soilClasses)
{
    StrataCheck check = links_.Strata(case_().Section, soilClasses);
    strataRows_ = check.StrataRowCount;
    if (check.Recognition.MouseInputOff)
        mouseInput_->setChecked(false);
    layers_.Strata = DrawStrataPolygons(check.Recognition.Polygons, check.Recognition.DrawnPolygonCount,
                                        case_().Section.StrataSettings);
    refreshView();
    // The message comes before the change of tab, so it is read while the page it was raised on is
    // still in front.
    if (check.Notice)
        sink_->show(*check.Notice);
    // A negative value means stay on the present tab.
    if (check.SwitchToTab >= 0)
        tabs_->setCurrentIndex(check.SwitchToTab);
    return check;
}

// Callers that ignore the result use this to have the strata polygons recomputed and redrawn after
// an edit.
bool coordinate_INPUT::CheckStrata(bool soilClasses)
{
    return recognise(soilClasses).Usable;
}

SpreadGrid* coordinate_INPUT::currentGrid()
{
    return grids_[static_cast<std::size_t>(GridOfLine(currentLine_))];
}

void coordinate_INPUT::showTableOutcome(int table, const TableCommandOutcome& outcome)
{
    if (!outcome.Changed)
        return;
    // The refill empties the cells and rewrites them, so cursor and marker are set after it. Row
    // values of 0 or below ask for neither.
    FillGrid();
    ALL_Redraw();
    SpreadGrid* grid = grids_[static_cast<std::size_t>(table)];
    if (outcome.FocusGrid)
        grid->setFocus();
    if (outcome.CursorRow > 0)
        grid->setActiveCell(1, outcome.CursorRow);
    if (outcome.MarkRow > 0)
        MarkRowPoint(table, 1, outcome.MarkRow);
}

void coordinate_INPUT::tableCommand(int command)
{
    // Lines numbered from kStrataLineTable upwards share that one grid, so higher line numbers are
    // cut down to it; the commands still receive the full currentLine_.
    const int table = std::min(currentLine_, kStrataLineTable);
    SpreadGrid* grid = grids_[static_cast<std::size_t>(table)];
    SlopeSection& s = case_().Section;
    switch (command) {
    case 0:
        showTableOutcome(table, InsertByButton(s, currentLine_, grid->activeRow(), *sink_));
        break;
    case 1: {
        const widgets::CellBlock block = grid->selectionBlock();
        showTableOutcome(table, DeleteByButton(s, currentLine_, block.row1, block.row2, *sink_));
        break;
    }
    case 2:
        showTableOutcome(table, DeleteLast(s, currentLine_));
        break;
    case 3:
        lineCopy();
        break;
    default:
        break;
    }
}

void coordinate_INPUT::tablePopup(int table, const QPoint& at)
{
    SpreadGrid* grid = grids_[static_cast<std::size_t>(table)];
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("コピー"));
    QAction* paste = menu.addAction(QStringLiteral("貼り付け"));
    QAction* insert = menu.addAction(QStringLiteral("挿入"));
    QAction* remove = menu.addAction(QStringLiteral("削除"));
    // exec gives null when the menu is dismissed, which matches none of the actions below.
    QAction* chosen = menu.exec(at);
    SlopeSection& s = case_().Section;
    if (chosen == copy) {
        grid->copySelection();
    } else if (chosen == paste) {
        grid->paste();
    } else if (chosen == insert) {
        showTableOutcome(table, InsertByMenu(s, currentLine_, grid->activeRow(), *sink_));
    } else if (chosen == remove) {
        // The block is read before the selection is cleared, because the deletion needs its first
        // and last row.
        const widgets::CellBlock block = grid->selectionBlock();
        grid->clearSelection();
        showTableOutcome(table, DeleteByMenu(s, currentLine_, block.row1, block.row2));
    }
}

void coordinate_INPUT::strataColour(int col, int row)
{
    if (col != 4 || row < 1 || row > kStrataEntryCount - 1)
        return;
    StrataSettingsTable& st = case_().Section.StrataSettings;
    const auto e = static_cast<std::size_t>(row - 1);
    // Without a soil class the cell shows anchor colour 0 and has no colour of its own to change.
    if (st.SoilClass[e] < 1)
        return;
    // Created at the first use and kept by the window for later ones.
    if (!strataColorDialog_)
        strataColorDialog_ = std::make_unique<TvColorDialog>();
    const std::int32_t colour = static_cast<std::int32_t>(widgets::toVbColor(strataTable_->backColor(4, row)));
    strataColorDialog_->setColor(colour);
    // The present colour is also offered in the first custom slot, so it can be found again after
    // trying others.
    strataColorDialog_->setCustomColor(0, colour);
    if (!strataColorDialog_->Show(this, 3))
        return;
    st.Colour[e] = strataColorDialog_->Color();
    strataTable_->setBackColor(4, row, widgets::fromVbColor(static_cast<std::uint32_t>(st.Colour[e])));
    CheckStrata(false);
}

void coordinate_INPUT::kindCellClicked(int table, int col, int row)
{
    if ((table != kSlipTable && table != kAnchorageTable) || col != 3)
        return;
    const int line = table == kSlipTable ? kSlipSurfaceLine : kAnchorageGroundLine;
    SlopeSection& s = case_().Section;
    // Only rows holding a point react: with 5 points, rows 1 to 5 do and row 6 does not.
    if (row <= 0 || row > s.SectionLineCounts[static_cast<std::size_t>(line)])
        return;
    auto& kinds = line == kSlipSurfaceLine ? s.SlipPointKinds : s.AnchorageLinePointKinds;
    // The dialog works on this copy, and the table of kinds is written only after the answer -1,
    // so leaving it otherwise changes nothing.
    std::int16_t code = kinds[static_cast<std::size_t>(row - 1)];
    if (Enko_type::ShowForm(this, code) != -1)
        return;
    kinds[static_cast<std::size_t>(row - 1)] = code;
    grids_[static_cast<std::size_t>(table)]->setText(3, row, tarvek::forms::qs(std::string(PointKindName(code))));
    ALL_Redraw();
}

} // namespace tarvek::section

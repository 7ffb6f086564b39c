/*
 * Edits the section's coordinate lines and strata settings on five tabs: four coordinate grids and
 * one strata table. The section holds the data and the grids show it, so a table command changes
 * the section first and FillGrid then rebuilds the grid; a typed point is stored straight from its
 * cells. currentLine_ names the line being edited and must be set before FillGrid, MarkRow or a
 * command runs, which is why tab changes and the strata line list set it first. Redrawing, checks
 * and reports are left to the receivers of the signals.
 */
#include "main/section/forms/CoordinateTablePanel.h"

#include "common/forms/QtText.h"
#include "common/vb.h"
#include "main/section/engine/SectionEdits.h"
#include "main/section/forms/Enko_type.h"
#include "main/section/forms/SectionDialogKit.h"
#include "main/section/forms/TvColorDialog.h"
#include "main/section/forms/frmZahyouCopy.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::section {

namespace {

using widgets::CellType;
using widgets::SpreadGrid;

// Grid row r stands for entry r - 1 of the section's tables, so the row count follows the
// section's point count.
constexpr int kCoordinateRows = kSectionPointCount;

// Class 0 means no class chosen and is worded here; SoilClassName is asked only for the others.
QString SoilClassItem(int soilClass)
{
    return soilClass == 0 ? QStringLiteral("未設定") : tarvek::forms::qs(std::string(SoilClassName(soilClass)));
}

} // namespace

// The colour scheme comes as a function that is called at each use, so a changed scheme takes
// effect at the next fill or class choice without the panel being told.
CoordinateTablePanel::CoordinateTablePanel(SlopeSection& section, MessageSink& sink,
                                           std::function<SoilClassColours()> scheme, QWidget* parent)
    : QWidget(parent), section_(section), sink_(sink), scheme_(std::move(scheme))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    // The order of the tabs matters: the tab index is compared with the SectionTab values and
    // handed to CurrentLineIndex.
    tabs_->addTab(coordinateTab(kGroundTable), QStringLiteral("地表面"));
    tabs_->addTab(coordinateTab(kStrataLineTable), QStringLiteral("地層線"));
    tabs_->addTab(coordinateTab(kSlipTable), QStringLiteral("すべり面"));
    tabs_->addTab(coordinateTab(kAnchorageTable), QStringLiteral("定着地盤"));
    tabs_->addTab(strataPage(), QStringLiteral("地質"));
    // Connected only after the pages exist. Adding the first tab already changes the current
    // index, and tabChanged would then use the strata line list before it is made.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { runCaught([&] { tabChanged(tab); }); });
    layout->addWidget(tabs_, 1);

    auto* frame = new QHBoxLayout;
    mouseInput_ = new QCheckBox(QStringLiteral("マウス入力"), this);
    mouseInput_->setObjectName("Check2");
    connect(mouseInput_, &QCheckBox::toggled, this, &CoordinateTablePanel::mouseInputToggled);
    auto* clearAll = new QPushButton(QStringLiteral("全削除"), this);
    clearAll->setObjectName("CmdAllDelete");
    connect(clearAll, &QPushButton::clicked, this, &CoordinateTablePanel::clearAllRequested);
    auto* toResults = new QPushButton(QStringLiteral("結果表示"), this);
    toResults->setObjectName("CmdReplace0");
    connect(toResults, &QPushButton::clicked, this, &CoordinateTablePanel::resultsRequested);
    frame->addWidget(mouseInput_);
    frame->addWidget(clearAll);
    frame->addStretch();
    frame->addWidget(toResults);
    commands_.insert(commands_.end(), {mouseInput_, clearAll, toResults, tabs_});
    layout->addLayout(frame);
}

// Defined here, where TvColorDialog is a complete type, as destroying the owned colour dialog
// needs it.
CoordinateTablePanel::~CoordinateTablePanel() = default;

// Builds the page of one coordinate table. The table number decides the extras: the line list for
// the strata lines, the shape column and one more button for the slip surface and the anchorage
// ground, the report buttons for the ground surface.
QWidget* CoordinateTablePanel::coordinateTab(int table)
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    if (table == kStrataLineTable) {
        strataLines_ = new QComboBox(page);
        strataLines_->setObjectName("CmbTisouNo");
        for (int i = 0; i < 20; ++i)
            strataLines_->addItem(tarvek::forms::qs(StrataLineName(i + 1)));
        int drop = 10;
        widgets::CommonControl::SetComboDropHeight(*strataLines_, drop);
        // activated comes only from the user's choice, so setting the index in Load does not run
        // this.
        connect(strataLines_, &QComboBox::activated, this, [this] {
            if (loading_ || tabs_->currentIndex() != static_cast<int>(SectionTab::StrataLines))
                return;
            // Set before FillGrid, which takes both the grid and its rows from currentLine_.
            currentLine_ = section::CurrentLineIndex(kStrataTab, strataLines_->currentIndex());
            FillGrid();
            emit redrawRequested();
            GotoNextFreeRow();
        });
        auto* row = new QHBoxLayout;
        row->addWidget(strataLines_);
        auto* notes = new QLabel(QStringLiteral("地層の境界線を入力します。\n地層を囲んではいけません。"), page);
        row->addWidget(notes, 1);
        layout->addLayout(row);
    }
    auto* grid = new SpreadGrid(page);
    grid->setObjectName(QStringLiteral("vaSpread3_%1").arg(table));
    // Only these two lines keep a kind for each point. FillGrid recognises their grids by the
    // third column.
    const bool kinds = table == kSlipTable || table == kAnchorageTable;
    grid->setMaxCols(kinds ? 3 : 2);
    grid->setMaxRows(kCoordinateRows);
    widgets::CommonControl::SetSpreadStyle(*grid);
    grid->setHeaderText(0, 1, QStringLiteral("X座標(m)"));
    grid->setHeaderText(0, 2, QStringLiteral("Y座標(m)"));
    for (int col = 1; col <= 2; ++col) {
        grid->setCellType(col, -1, CellType::Float);
        // Metres to three decimals, from -9999.999 to 9999.999.
        grid->setNumberFormat(col, -1, 3, -9999.999, 9999.999);
    }
    if (kinds) {
        grid->setHeaderText(0, 3, QStringLiteral("形状"));
        // The shape is not typed: a click on the cell opens the kind dialog, and a newly typed
        // point gets kind 0.
        grid->setCellType(3, -1, CellType::StaticText);
    }
    grid->fitColumnsToTexts();
    // Has to be stored before connectTable, which looks the grid up by the table number.
    grids_[static_cast<std::size_t>(table)] = grid;
    layout->addWidget(grid, 1);
    auto* buttons = new QHBoxLayout;
    // A caption's position is the command number tableCommand switches on: 0 inserts, 1 deletes, 2
    // deletes the last point, 3 copies. Reordering one means reordering the other.
    const char* captions[4] = {"挿入", "削除", "最後尾削除", "コピー"};
    for (int command = 0; command < 4; ++command) {
        auto* b = new QPushButton(QString::fromUtf8(captions[command]), page);
        b->setObjectName(QStringLiteral("TableCommand%1_%2").arg(table).arg(command));
        connect(b, &QPushButton::clicked, this, [this, command] { runCaught([&] { tableCommand(command); }); });
        buttons->addWidget(b);
        commands_.push_back(b);
    }
    buttons->addStretch();
    if (table == kGroundTable) {
        // The reports of the coordinate tables of every line.
        auto* preview = new QPushButton(QStringLiteral("印刷"), page);
        preview->setObjectName("CmdZahyouPrint");
        preview->setToolTip(QStringLiteral("印刷プレビュー"));
        connect(preview, &QPushButton::clicked, this, &CoordinateTablePanel::coordinatePreviewRequested);
        auto* word = new QPushButton(QStringLiteral("Word"), page);
        word->setObjectName("CmdZahyouWord");
        connect(word, &QPushButton::clicked, this, &CoordinateTablePanel::coordinateWordRequested);
        buttons->addWidget(preview);
        buttons->addWidget(word);
        commands_.push_back(preview);
        commands_.push_back(word);
    }
    layout->addLayout(buttons);
    if (table == kSlipTable || table == kAnchorageTable) {
        auto* extra = new QHBoxLayout;
        auto* b = new QPushButton(
            table == kSlipTable ? QStringLiteral("単円弧の設定") : QStringLiteral("すべり面座標を代入"), page);
        if (table == kSlipTable) {
            connect(b, &QPushButton::clicked, this, &CoordinateTablePanel::singleCircleRequested);
        } else {
            connect(b, &QPushButton::clicked, this, [this] {
                // When the copy returns false, the grid and the drawing stay as they are.
                if (CopySlipSurfaceByButton(section_, sink_)) {
                    FillGrid();
                    emit redrawRequested();
                }
            });
        }
        extra->addWidget(b);
        extra->addStretch();
        layout->addLayout(extra);
        commands_.push_back(b);
    }
    connectTable(table);
    return page;
}

// Builds the strata page. Its edits reach the section by three ways: the class list at once, the
// name when its cell is left, and the colour by a double click.
QWidget* CoordinateTablePanel::strataPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    strataTable_ = new SpreadGrid(page);
    strataTable_->setObjectName("SpdTisou");
    strataTable_->setMaxCols(4);
    strataTable_->setMaxRows(0);
    widgets::CommonControl::SetSpreadStyle(*strataTable_);
    strataTable_->setHeaderText(0, 1, QStringLiteral("No"));
    strataTable_->setHeaderText(0, 2, QStringLiteral("地層名"));
    strataTable_->setHeaderText(0, 3, QStringLiteral("地質"));
    strataTable_->setHeaderText(0, 4, QStringLiteral("配色"));
    strataTable_->setCellType(1, -1, CellType::StaticText);
    strataTable_->setCellType(2, -1, CellType::Edit);
    strataTable_->setMaxBytes(2, -1, 40);
    strataTable_->setCellType(3, -1, CellType::ComboBox);
    QStringList classes;
    // Classes 0 to 10 are listed in order, so a list index is the class number itself. Filling and
    // reading the list both rely on this; an item put in between would shift the stored classes.
    for (int s = 0; s <= 10; ++s)
        classes << SoilClassItem(s);
    strataTable_->setListItems(3, -1, classes);
    strataTable_->setCellType(4, -1, CellType::StaticText);
    strataTable_->fitColumnsToTexts();
    strataTable_->setColumnWidthChars(3, 10);
    // The generated names ("⑳層 中硬岩") and most typed ones show whole.
    strataTable_->setColumnWidthChars(2, 16);
    connect(strataTable_, &SpreadGrid::comboSelChanged, this,
            [this](int col, int row) { runCaught([&] { strataListChanged(col, row); }); });
    connect(strataTable_, &SpreadGrid::doubleClicked, this, &CoordinateTablePanel::strataColour);
    connect(strataTable_, &SpreadGrid::leaveCell, this,
            [this](int col, int row, int, int, bool*) { strataLeaveCell(col, row); });
    layout->addWidget(strataTable_, 1);
    auto* colours = new QPushButton(QStringLiteral("配色設定"), page);
    connect(colours, &QPushButton::clicked, this, &CoordinateTablePanel::colourSchemeRequested);
    commands_.push_back(colours);
    layout->addWidget(colours, 0, Qt::AlignLeft);
    return page;
}

// The handlers carry the table number to find their own grid, while the line they edit comes from
// currentLine_.
void CoordinateTablePanel::connectTable(int table)
{
    SpreadGrid* grid = grids_[static_cast<std::size_t>(table)];
    connect(grid, &SpreadGrid::changed, this,
            [this, table](int col, int row) { runCaught([&] { tableChanged(table, col, row); }); });
    // A click on the shape column opens the kind dialog; MarkRow then returns at once, as it marks
    // only from columns 1 and 2.
    connect(grid, &SpreadGrid::clicked, this, [this, table](int col, int row) {
        kindCellClicked(table, col, row);
        MarkRow(table, col, row);
    });
    connect(grid, &SpreadGrid::editModeChanged, this,
            [this, table](int col, int row, bool) { SetEditReplace(table, col, row); });
    // The Delete key does what the delete button does, on the selected rows.
    connect(grid, &SpreadGrid::keyPressed, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Delete)
            tableCommand(1);
    });
    connect(grid, &SpreadGrid::rightClicked, this,
            [this, table](int, int, const QPoint& at) { tablePopup(table, at); });
    connect(grid, &SpreadGrid::leaveCell, this, [this, table](int, int, int newCol, int newRow, bool* cancel) {
        tableLeaveCell(newRow, cancel);
        // A refused move leaves the cursor where it was, so the new cell's point is not marked.
        if (!*cancel)
            MarkRow(table, newCol, newRow);
    });
}

// An exception must not escape from a Qt slot, so handlers wrapped in this run through
// RunShowingError, which has the sink for the message.
void CoordinateTablePanel::runCaught(const std::function<void()>& command)
{
    forms::RunShowingError(sink_, command);
}

void CoordinateTablePanel::Load()
{
    strataRows_ = 0;
    tabs_->setCurrentIndex(0);
    // Set by hand because tabChanged does not run when the first tab was already the current one.
    currentLine_ = kGroundSurfaceLine;
    strataTable_->setLocked(1, -1, true);
    SetStrataRows(strataRows_);
    strataLines_->setCurrentIndex(0);
    mouseInput_->setChecked(false);
}

void CoordinateTablePanel::SelectTab(int tab)
{
    tabs_->setCurrentIndex(tab);
}

void CoordinateTablePanel::ShowGroundLine()
{
    SelectTab(static_cast<int>(SectionTab::Ground));
    // As in Load, selecting a tab that is already current emits nothing, so the line has to be set
    // here. The grid is not refilled in that case either.
    currentLine_ = kGroundSurfaceLine;
}

bool CoordinateTablePanel::StrataTabShown() const
{
    return tabs_->currentIndex() == static_cast<int>(SectionTab::Strata);
}

bool CoordinateTablePanel::MouseInput() const
{
    return mouseInput_->isChecked();
}

bool CoordinateTablePanel::MouseInputEnabled() const
{
    return mouseInput_->isEnabled();
}

// mouseInputToggled follows only when the state really changes; setting the same state again is
// silent.
void CoordinateTablePanel::SetMouseInput(bool on)
{
    mouseInput_->setChecked(on);
}

// Sizes the table and numbers its rows from 1. With 0 the table has no rows and nothing is
// written.
void CoordinateTablePanel::SetStrataRows(int rows)
{
    strataTable_->setMaxRows(rows);
    for (int r = 1; r <= rows; ++r)
        strataTable_->setText(1, r, QString::number(r));
}

void CoordinateTablePanel::ShowStrataRows()
{
    // The rows have to exist before FillStrataTable writes into them.
    SetStrataRows(strataRows_);
    FillStrataTable();
}

// Shows table row i from entry i - 1 of the strata settings. The scheme is fetched once, so one
// fill uses the same colours throughout.
void CoordinateTablePanel::FillStrataTable()
{
    const StrataSettingsTable& st = section_.StrataSettings;
    const SoilClassColours scheme = scheme_();
    for (int i = 1; i <= strataRows_; ++i) {
        const auto e = static_cast<std::size_t>(i - 1);
        strataTable_->setText(2, i, tarvek::forms::qs(st.Name[e]));
        strataTable_->setListIndex(3, i, st.SoilClass[e]);
        const auto colour = static_cast<std::uint32_t>(StrataRowColour(st, i - 1, scheme));
        strataTable_->setBackColor(4, i, widgets::fromVbColor(colour));
    }
}

// Rebuilds the current line's grid from the section, with redrawing held back until all cells are
// written.
void CoordinateTablePanel::FillGrid()
{
    SpreadGrid* grid = CurrentGrid();
    grid->setRedraw(false);
    // Without the clearing, going from a line of 12 points to one of 5 would leave rows 6 to 12 of
    // the old line standing.
    grid->clearBlock(1, 1, grid->maxCols(), grid->maxRows());
    const std::vector<GridRow> rows = GridRows(section_, currentLine_);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid->setText(1, row, tarvek::forms::qs(rows[i].X));
        grid->setText(2, row, tarvek::forms::qs(rows[i].Y));
        if (grid->maxCols() >= 3)
            grid->setText(3, row, tarvek::forms::qs(rows[i].Kind));
    }
    grid->setRedraw(true);
}

// Empties the tables on screen only; the section's points and strata are not touched here.
void CoordinateTablePanel::ClearTables()
{
    // Comes before the clearing: a change of tab refills the ground grid from the section, and the
    // loop below then empties that one too.
    SelectTab(static_cast<int>(SectionTab::Ground));
    for (SpreadGrid* g : grids_)
        g->clearBlock(1, 1, g->maxCols(), g->maxRows());
    strataRows_ = 0;
    SetStrataRows(0);
}

void CoordinateTablePanel::tabChanged(int tab)
{
    if (loading_)
        return;
    // The list index is passed for every tab, but it is the tab that tells which kind of line is
    // meant.
    currentLine_ = section::CurrentLineIndex(tab, strataLines_->currentIndex());
    FillGrid();
    emit redrawRequested();
    if (tab == static_cast<int>(SectionTab::Strata)) {
        // Sent before the rows are shown, so what a directly connected receiver changes in the
        // strata is already in the table.
        emit strataCheckRequested();
        ShowStrataRows();
    }
}

// Stores a typed point. Both coordinates are read from the row whichever of them was changed, as
// the point is stored as a pair.
void CoordinateTablePanel::tableChanged(int table, int, int row)
{
    SpreadGrid* grid = grids_[static_cast<std::size_t>(table)];
    grid->setRedraw(false);
    // The store and the signal use this one value, so both name the same line even if currentLine_
    // changes while a message is shown.
    const int line = currentLine_;
    const EditOutcome stored = StoreTypedPoint(section_, line, row, grid->number(1, row), grid->number(2, row));
    // Refusal and change are tested separately, so an outcome carrying both shows its message and
    // still updates the row.
    if (stored.Refusal)
        sink_.show(*stored.Refusal);
    if (stored.Changed) {
        const bool kinds = table == kSlipTable || table == kAnchorageTable;
        // An empty shape cell marks a point without a kind yet. It gets kind 0 in the cell and in
        // the kind table together, row 4 going to entry 3; a kind already shown is kept.
        if (kinds && grid->text(3, row).isEmpty()) {
            grid->setText(3, row, tarvek::forms::qs(std::string(PointKindName(0))));
            auto& kindTable = table == kSlipTable ? section_.SlipPointKinds : section_.AnchorageLinePointKinds;
            kindTable[static_cast<std::size_t>(row - 1)] = 0;
        }
        emit lineEdited(line);
    }
    grid->setRedraw(true);
}

// Asks for a redraw on every leave, even a refused one. cancel is only ever set to true here, so a
// refusal made earlier stands.
void CoordinateTablePanel::tableLeaveCell(int newRow, bool* cancel)
{
    emit redrawRequested();
    if (!TableMoveAllowed(section_, currentLine_, newRow))
        *cancel = true;
}

void CoordinateTablePanel::GotoNextFreeRow()
{
    SpreadGrid* grid = grids_[kStrataLineTable];
    // The row after the last point: with 5 points the cursor goes to row 6, with none to row 1.
    grid->setActiveCell(1, section_.SectionLineCounts[static_cast<std::size_t>(currentLine_)] + 1);
}

// Marks the point of a grid row in the drawing. The header row, rows past the line's last point
// and the shape column mark nothing.
void CoordinateTablePanel::MarkRow(int table, int col, int row)
{
    const int count = section_.SectionLineCounts[static_cast<std::size_t>(currentLine_)];
    if (row == 0 || row > count || (col != 1 && col != 2))
        return;
    SpreadGrid* grid = grids_[static_cast<std::size_t>(table)];
    // Read from the cells and not from the section, so after an edit the grid has to be refilled
    // before this is called.
    const double x = vb::Val(tarvek::forms::u8(grid->text(1, row)));
    const double y = vb::Val(tarvek::forms::u8(grid->text(2, row)));
    emit pointMarked(x, y);
}

void CoordinateTablePanel::SetEditReplace(int table, int, int)
{
    // Typing into a coordinate replaces it: that is what the user means on a
    // cell holding a number. A cell holding 0 is replaced too, as appending
    // to "0.000" would give a fourth decimal the cell refuses; an empty cell
    // reads the same either way. Set at every entry, whatever the grid's
    // default, as the key settles the caret after the entry opens.
    grids_[static_cast<std::size_t>(table)]->setEditModeReplace(true);
}

void CoordinateTablePanel::strataListChanged(int col, int row)
{
    if (col != 3 || row < 1 || row > kStrataEntryCount - 1)
        return;
    StrataSettingsTable& st = section_.StrataSettings;
    const auto e = static_cast<std::size_t>(row - 1);
    // A list without a selection gives a negative index, which is stored as class 0, not set.
    const auto soil = static_cast<std::int16_t>(std::max(0, strataTable_->listIndex(3, row)));
    // Has to run before the colour cell is painted, as the entry's colour is read back from the
    // table just after.
    ChooseSoilClass(st, row - 1, soil, scheme_());
    strataTable_->setBackColor(4, row, widgets::fromVbColor(static_cast<std::uint32_t>(st.Colour[e])));
    // A name is generated only where none is stored, so a typed name survives a change of class.
    if (st.Name[e].empty())
        strataTable_->setText(2, row, tarvek::forms::qs(StrataNameFor(row, soil)));
    // Stores what the cell shows, which covers the generated name as well as one typed.
    st.Name[e] = tarvek::forms::u8(strataTable_->text(2, row));
    emit strataCheckRequested();
}

// Stores the stratum's name when its cell is left, changed or not, and asks for the check each
// time.
void CoordinateTablePanel::strataLeaveCell(int col, int row)
{
    if (col != 2 || row < 1 || row > kStrataEntryCount - 1)
        return;
    section_.StrataSettings.Name[static_cast<std::size_t>(row - 1)] = tarvek::forms::u8(strataTable_->text(2, row));
    emit strataCheckRequested();
}

void CoordinateTablePanel::strataColour(int col, int row)
{
    if (col != 4 || row < 1 || row > kStrataEntryCount - 1)
        return;
    StrataSettingsTable& st = section_.StrataSettings;
    const auto e = static_cast<std::size_t>(row - 1);
    // A stratum without a soil class gets no colour of its own, so the dialog stays shut.
    if (st.SoilClass[e] < 1)
        return;
    // Made at the first use and kept for later ones.
    if (!strataColorDialog_)
        strataColorDialog_ = std::make_unique<TvColorDialog>();
    const std::int32_t colour = static_cast<std::int32_t>(widgets::toVbColor(strataTable_->backColor(4, row)));
    strataColorDialog_->setColor(colour);
    // The present colour is also put in the first custom slot.
    strataColorDialog_->setCustomColor(0, colour);
    // A dialog left without a choice keeps both the entry and the cell as they were.
    if (!strataColorDialog_->Show(window(), 3))
        return;
    st.Colour[e] = strataColorDialog_->Color();
    strataTable_->setBackColor(4, row, widgets::fromVbColor(static_cast<std::uint32_t>(st.Colour[e])));
    emit strataCheckRequested();
}

// The strata lines share one grid, so the line number cannot serve as the grid's index and
// GridOfLine translates it.
SpreadGrid* CoordinateTablePanel::CurrentGrid()
{
    return grids_[static_cast<std::size_t>(GridOfLine(currentLine_))];
}

// Shows what a table command did. An outcome without a change leaves grid, cursor and mark alone;
// a cursor or mark row of 0 means there is none to set.
void CoordinateTablePanel::showTableOutcome(int table, const TableCommandOutcome& outcome)
{
    if (!outcome.Changed)
        return;
    // First of the steps, since MarkRow below reads the coordinates from the refilled cells.
    FillGrid();
    emit redrawRequested();
    SpreadGrid* grid = grids_[static_cast<std::size_t>(table)];
    if (outcome.FocusGrid)
        grid->setFocus();
    if (outcome.CursorRow > 0)
        grid->setActiveCell(1, outcome.CursorRow);
    if (outcome.MarkRow > 0)
        MarkRow(table, 1, outcome.MarkRow);
}

void CoordinateTablePanel::tableCommand(int command)
{
    const int table = std::min(currentLine_, kStrataLineTable);
    SpreadGrid* grid = grids_[static_cast<std::size_t>(table)];
    switch (command) {
    case 0:
        showTableOutcome(table, InsertByButton(section_, currentLine_, grid->activeRow(), sink_));
        break;
    case 1: {
        // The block's first and last rows are passed on, so a selection over rows 3 to 5 is
        // deleted in one command.
        const widgets::CellBlock block = grid->selectionBlock();
        showTableOutcome(table, DeleteByButton(section_, currentLine_, block.row1, block.row2, sink_));
        break;
    }
    case 2:
        showTableOutcome(table, DeleteLast(section_, currentLine_));
        break;
    case 3:
        // The dialog path refills the grid and asks for the redraw itself, so there is no outcome
        // to show.
        CopyLineByDialog();
        break;
    default:
        break;
    }
}

void CoordinateTablePanel::tablePopup(int table, const QPoint& at)
{
    SpreadGrid* grid = grids_[static_cast<std::size_t>(table)];
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("コピー"));
    QAction* paste = menu.addAction(QStringLiteral("貼り付け"));
    QAction* insert = menu.addAction(QStringLiteral("挿入"));
    QAction* remove = menu.addAction(QStringLiteral("削除"));
    // Closing the menu without a choice gives null, which matches none of the actions below.
    QAction* chosen = menu.exec(at);
    if (chosen == copy) {
        grid->copySelection();
    } else if (chosen == paste) {
        grid->paste();
    } else if (chosen == insert) {
        showTableOutcome(table, InsertByMenu(section_, currentLine_, grid->activeRow(), sink_));
    } else if (chosen == remove) {
        // The rows are taken before the selection is cleared, or there would be nothing left to
        // tell which to delete.
        const widgets::CellBlock block = grid->selectionBlock();
        grid->clearSelection();
        showTableOutcome(table, DeleteByMenu(section_, currentLine_, block.row1, block.row2));
    }
}

void CoordinateTablePanel::kindCellClicked(int table, int col, int row)
{
    if ((table != kSlipTable && table != kAnchorageTable) || col != 3)
        return;
    const int line = table == kSlipTable ? kSlipSurfaceLine : kAnchorageGroundLine;
    // Only stored points have a kind to choose: with 4 points, rows 1 to 4 open the dialog and row
    // 5 does nothing.
    if (row <= 0 || row > section_.SectionLineCounts[static_cast<std::size_t>(line)])
        return;
    auto& kinds = line == kSlipSurfaceLine ? section_.SlipPointKinds : section_.AnchorageLinePointKinds;
    // The dialog works on this copy, so a cancelled choice leaves the kind table unchanged.
    std::int16_t code = kinds[static_cast<std::size_t>(row - 1)];
    if (Enko_type::ShowForm(window(), code) != -1)
        return;
    kinds[static_cast<std::size_t>(row - 1)] = code;
    grids_[static_cast<std::size_t>(table)]->setText(3, row, tarvek::forms::qs(std::string(PointKindName(code))));
    emit redrawRequested();
}

void CoordinateTablePanel::CopyLineByDialog()
{
    int source = 0;
    int target = 0;
    const int tab = tabs_->currentIndex();
    // The dialog fills in source and target; a result other than -1 ends the command before
    // anything is copied.
    if (forms::frmZahyouCopy::ShowForm(window(), source, target, tab, strataLines_->currentIndex(), &sink_) != -1)
        return;
    CopyLine(section_, source, target);
    // Refills the line on screen, which shows the copy only when that line is the target.
    FillGrid();
    emit redrawRequested();
}

} // namespace tarvek::section

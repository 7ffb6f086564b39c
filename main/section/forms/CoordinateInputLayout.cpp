/*
 * Builds the window's parts: the flow chart, the coordinate and strata tables, the result view and
 * the bottom bar. Each build method returns one widget for its caller to place, and Qt's parent
 * links own everything inside it. Controls needed later are kept in members, the table grids in
 * grids_ by table number, and those to be handled as a group are added to commands_. Button
 * clicks, table events and tab changes are connected here to the methods that do the work, many of
 * them through runCaught. A grid has to be in grids_ before connectTable is called for it.
 */
#include "main/section/forms/coordinate_INPUT.h"

// The window's parts as built: the flow chart, the coordinate and strata
// tables, the input and result views and the bottom bar.

#include "common/forms/QtText.h"
#include "main/data/DesignCase.h"
#include "main/section/engine/SectionEdits.h"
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

// The position is also the number passed to ClickFlowButton, so reordering the captions alone
// would put them on the wrong steps.
constexpr const char* kFlowCaptions[4] = {"座標入力", "のり面指定", "自動計算 (配置条件)", "概算工事費結果一覧"};
// The tables get their row limit from the section's own point constant, so the two change
// together.
constexpr int kCoordinateRows = kSectionPointCount;

QString Fixed3(double v)
{
    return QString::number(v, 'f', 3);
}

// Makes a number box that only code can fill, starting at 0. The parent owns it, and the caller
// keeps the pointer if the value is to change.
NumberBox* DisplayField(QWidget* parent, int decimals)
{
    auto* box = new NumberBox(parent);
    box->setDecimals(decimals);
    box->setReadOnly(true);
    box->setValue(0.0);
    box->setMinimumWidth(60);
    // Fixes the height so that the box does not stretch with its layout, while the width behaves
    // as before.
    box->setSizePolicy(box->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    return box;
}

// Class 0 means no class chosen and gets its text here, so SoilClassName is only asked about other
// numbers.
QString SoilClassItem(int soilClass)
{
    return soilClass == 0 ? QStringLiteral("未設定") : tarvek::forms::qs(std::string(SoilClassName(soilClass)));
}

} // namespace

// Column 0 holds the start label and the four steps in working order, column 1 the data tools
// beside them. The return buttons lie below and span both columns.
QWidget* coordinate_INPUT::buildFlowChart()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    auto* start = new QLabel(QStringLiteral("<<自動計算開始>>"), box);
    grid->addWidget(start, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto* b = new FlatButton(QString::fromUtf8(kFlowCaptions[i]), box);
        b->setObjectName(QStringLiteral("TvFBFlow%1").arg(i));
        b->setBorderColor(QColor(0, 0, 128));
        b->setMinimumHeight(30);
        // The number is captured by value because the handler runs long after the loop has ended.
        // The button for i = 2 is named TvFBFlow2, sits in grid row 3 and calls
        // ClickFlowButton(2).
        connect(b, &QAbstractButton::clicked, this, [this, i] { ClickFlowButton(i); });
        grid->addWidget(b, i + 1, 0);
        flowButtons_[static_cast<std::size_t>(i)] = b;
        commands_.push_back(b);
    }
    tavikFile_ = new FlatButton(QStringLiteral("データ互換"), box);
    tavikFile_->setObjectName("TvFBTavikFile");
    connect(tavikFile_, &QAbstractButton::clicked, this, [this] { runCaught([this] { RunTerrainExchange(*this); }); });
    strataButton_ = new FlatButton(QStringLiteral("地層認識"), box);
    strataButton_->setObjectName("TvFBTisouNinshiki");
    connect(strataButton_, &QAbstractButton::clicked, this, [this] { runCaught([this] { CheckStrata(true); }); });
    dataSave_ = new QPushButton(QStringLiteral("データの保存"), box);
    dataSave_->setObjectName("CmdDataSave");
    connect(dataSave_, &QPushButton::clicked, this, &coordinate_INPUT::dataSave);
    grid->addWidget(tavikFile_, 1, 1);
    grid->addWidget(strataButton_, 2, 1);
    grid->addWidget(dataSave_, 3, 1);
    commands_.insert(commands_.end(), {tavikFile_, strataButton_, dataSave_});
    const char* returns[3] = {"アンカー設定に戻ります", "反力体設定に戻ります", "概算工事費設定に戻ります"};
    for (int k = 0; k < 3; ++k) {
        auto* b = new QPushButton(QString::fromUtf8(returns[k]), box);
        // The names run from Command23 to Command25 while returnTo takes 1 to 3. For k = 0 that
        // gives Command23, returnTo(1) and grid row 5, the first one below the four steps.
        b->setObjectName(QStringLiteral("Command%1").arg(23 + k));
        connect(b, &QPushButton::clicked, this, [this, k] { returnTo(k + 1); });
        grid->addWidget(b, 5 + k, 0, 1, 2);
        returnButtons_[static_cast<std::size_t>(k)] = b;
        commands_.push_back(b);
    }
    return box;
}

// Builds the page of one coordinate table. The table number decides what it gets beyond the grid
// and the row commands: a line selector for the strata lines, a shape column for the slip surface
// and the anchorage ground, report buttons for the ground surface. It is also the index in grids_
// and part of the object names.
QWidget* coordinate_INPUT::coordinateTab(int table)
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    // The strata lines share a single table, so a selector is needed to say which line's points it
    // shows.
    if (table == kStrataLineTable) {
        strataLines_ = new QComboBox(page);
        strataLines_->setObjectName("CmbTisouNo");
        for (int i = 0; i < 20; ++i)
            strataLines_->addItem(tarvek::forms::qs(StrataLineName(i + 1)));
        int drop = 10;
        widgets::CommonControl::SetComboDropHeight(*strataLines_, drop);
        // Qt emits activated only when the user picks an entry, not when code sets the index. The
        // handler also stays out while loading_ is set or another tab is in front, as it would
        // otherwise move currentLine_ away from the table on display.
        connect(strataLines_, &QComboBox::activated, this, [this] {
            if (loading_ || tabs_->currentIndex() != static_cast<int>(SectionTab::StrataLines))
                return;
            // The line is changed first because the redraw works from currentLine_. The jump to
            // the free row comes last, once the table holds the chosen line's points.
            currentLine_ = section::CurrentLineIndex(kStrataTab, strataLines_->currentIndex());
            FillGrid();
            ALL_Redraw();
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
    // These two tables carry a third column for the shape. It is static text, so it cannot be
    // typed into. A click reaches it through kindCellClicked in connectTable.
    const bool kinds = table == kSlipTable || table == kAnchorageTable;
    grid->setMaxCols(kinds ? 3 : 2);
    grid->setMaxRows(kCoordinateRows);
    widgets::CommonControl::SetSpreadStyle(*grid);
    grid->setHeaderText(0, 1, QStringLiteral("X座標(m)"));
    grid->setHeaderText(0, 2, QStringLiteral("Y座標(m)"));
    for (int col = 1; col <= 2; ++col) {
        // Row -1 addresses the whole column. Both coordinates take three decimals and stay between
        // -9999.999 and 9999.999.
        grid->setCellType(col, -1, CellType::Float);
        grid->setNumberFormat(col, -1, 3, -9999.999, 9999.999);
    }
    if (kinds) {
        grid->setHeaderText(0, 3, QStringLiteral("形状"));
        grid->setCellType(3, -1, CellType::StaticText);
    }
    // Comes after the headers, as the widths are taken from the texts present at this moment.
    grid->fitColumnsToTexts();
    grids_[static_cast<std::size_t>(table)] = grid;
    layout->addWidget(grid, 1);
    auto* buttons = new QHBoxLayout;
    // The order fixes the command numbers: 0 inserts, 1 deletes, 2 deletes the last row and 3
    // copies. The Delete key in connectTable relies on 1, so a new command belongs at the end.
    const char* captions[4] = {"挿入", "削除", "最後尾削除", "コピー"};
    for (int command = 0; command < 4; ++command) {
        auto* b = new QPushButton(QString::fromUtf8(captions[command]), page);
        b->setObjectName(QStringLiteral("TableCommand%1_%2").arg(table).arg(command));
        // The outer handler keeps its own copy of the number. The inner one may refer to it, since
        // it is run during the click.
        connect(b, &QPushButton::clicked, this, [this, command] { runCaught([&] { tableCommand(command); }); });
        buttons->addWidget(b);
        commands_.push_back(b);
    }
    buttons->addStretch();
    // Placed on the ground tab alone, because one pair of buttons serves all the lines.
    if (table == kGroundTable) {
        // The reports of the coordinate tables of every line.
        auto* preview = new QPushButton(QStringLiteral("印刷"), page);
        preview->setObjectName("CmdZahyouPrint");
        preview->setToolTip(QStringLiteral("印刷プレビュー"));
        connect(preview, &QPushButton::clicked, this,
                [this] { runCaught([this] { PreviewCoordinateTables(*this); }); });
        auto* word = new QPushButton(QStringLiteral("Word"), page);
        word->setObjectName("CmdZahyouWord");
        connect(word, &QPushButton::clicked, this, [this] { runCaught([this] { WordCoordinateTables(*this); }); });
        buttons->addWidget(preview);
        buttons->addWidget(word);
        commands_.push_back(preview);
        commands_.push_back(word);
    }
    layout->addLayout(buttons);
    if (table == kSlipTable || table == kAnchorageTable) {
        auto* extra = new QHBoxLayout;
        // The same place holds a different command in each table: the slip surface is set up as a
        // single arc, the anchorage ground takes over the slip surface's points.
        auto* b = new QPushButton(
            table == kSlipTable ? QStringLiteral("単円弧の設定") : QStringLiteral("すべり面座標を代入"), page);
        if (table == kSlipTable) {
            connect(b, &QPushButton::clicked, this, [this] { runCaught([this] { singleCircle(); }); });
        } else {
            connect(b, &QPushButton::clicked, this, [this] {
                // The table and the drawing are renewed only when points were copied. On false
                // both stay as they are.
                if (CopySlipSurfaceByButton(case_().Section, *sink_)) {
                    FillGrid();
                    ALL_Redraw();
                }
            });
        }
        extra->addWidget(b);
        extra->addStretch();
        layout->addLayout(extra);
        commands_.push_back(b);
    }
    // Left to the end because connectTable fetches the grid from grids_.
    connectTable(table);
    return page;
}

// Wires one grid to the window. Nearly every handler captures the table number by value, so the
// shared methods know which table an event came from without asking which tab is in front.
void coordinate_INPUT::connectTable(int table)
{
    SpreadGrid* grid = grids_[static_cast<std::size_t>(table)];
    connect(grid, &SpreadGrid::changed, this,
            [this, table](int col, int row) { runCaught([&] { tableChanged(table, col, row); }); });
    connect(grid, &SpreadGrid::clicked, this, [this, table](int col, int row) {
        // The shape cell is dealt with first. MarkRowPoint then ignores column 3, so a click there
        // leaves the marker on the earlier point.
        kindCellClicked(table, col, row);
        MarkRowPoint(table, col, row);
    });
    // The flag telling whether the edit opens or closes is dropped, so the replace mode is set at
    // both moments.
    connect(grid, &SpreadGrid::editModeChanged, this,
            [this, table](int col, int row, bool) { SetEditReplace(table, col, row); });
    connect(grid, &SpreadGrid::keyPressed, this, [this](int key, Qt::KeyboardModifiers) {
        // Does the same as the button 削除, whose command number is 1.
        if (key == Qt::Key_Delete)
            tableCommand(1);
    });
    connect(grid, &SpreadGrid::rightClicked, this,
            [this, table](int, int, const QPoint& at) { tablePopup(table, at); });
    connect(grid, &SpreadGrid::leaveCell, this, [this, table](int, int, int newCol, int newRow, bool* cancel) {
        // tableLeaveCell can refuse the move by setting *cancel. The marker follows to the new
        // cell only if the move goes ahead, or it would show a point the cursor never reached.
        tableLeaveCell(table, newRow, cancel);
        if (!*cancel)
            MarkRowPoint(table, newCol, newRow);
    });
}

// Builds the tabs with the four coordinate tables and the strata table, and below them the mouse
// input box, the command that clears everything and the switch to the results.
QWidget* coordinate_INPUT::buildInputView()
{
    inputView_ = new QWidget(this);
    auto* layout = new QVBoxLayout(inputView_);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabWidget(inputView_);
    tabs_->setObjectName("SSTab1");
    // The tab positions are compared with SectionTab values elsewhere in the window, so the order
    // of the addTab calls must agree with that enumeration.
    tabs_->addTab(coordinateTab(kGroundTable), QStringLiteral("地表面"));
    tabs_->addTab(coordinateTab(kStrataLineTable), QStringLiteral("地層線"));
    tabs_->addTab(coordinateTab(kSlipTable), QStringLiteral("すべり面"));
    tabs_->addTab(coordinateTab(kAnchorageTable), QStringLiteral("定着地盤"));
    auto* strataPage = new QWidget(inputView_);
    auto* strataLayout = new QVBoxLayout(strataPage);
    strataTable_ = new SpreadGrid(strataPage);
    strataTable_->setObjectName("SpdTisou");
    strataTable_->setMaxCols(4);
    // Starts without rows. The settings below are made for whole columns, so they are in place
    // before any stratum is listed.
    strataTable_->setMaxRows(0);
    widgets::CommonControl::SetSpreadStyle(*strataTable_);
    strataTable_->setHeaderText(0, 1, QStringLiteral("No"));
    strataTable_->setHeaderText(0, 2, QStringLiteral("地層名"));
    strataTable_->setHeaderText(0, 3, QStringLiteral("地質"));
    strataTable_->setHeaderText(0, 4, QStringLiteral("配色"));
    strataTable_->setCellType(1, -1, CellType::StaticText);
    strataTable_->setCellType(2, -1, CellType::Edit);
    // The limit counts bytes, so a name in full-width characters reaches it well before 40
    // characters.
    strataTable_->setMaxBytes(2, -1, 40);
    strataTable_->setCellType(3, -1, CellType::ComboBox);
    QStringList classes;
    // The entries are added from 0 to 10, so the position in the list equals the soil class
    // number, with 未設定 at 0. Leaving one out or sorting them would break that match.
    for (int s = 0; s <= 10; ++s)
        classes << SoilClassItem(s);
    strataTable_->setListItems(3, -1, classes);
    strataTable_->setCellType(4, -1, CellType::StaticText);
    // The fitting must come before the two fixed widths, as it would otherwise overwrite them.
    strataTable_->fitColumnsToTexts();
    strataTable_->setColumnWidthChars(3, 10);
    // The generated names ("⑳層 中硬岩") and most typed ones show whole.
    strataTable_->setColumnWidthChars(2, 16);
    connect(strataTable_, &SpreadGrid::comboSelChanged, this,
            [this](int col, int row) { runCaught([&] { strataListChanged(col, row); }); });
    // The colour column is static text, so a double click takes the place of typing there.
    connect(strataTable_, &SpreadGrid::doubleClicked, this, &coordinate_INPUT::strataColour);
    connect(strataTable_, &SpreadGrid::leaveCell, this,
            [this](int col, int row, int, int, bool*) { strataLeaveCell(col, row); });
    strataLayout->addWidget(strataTable_, 1);
    auto* colours = new QPushButton(QStringLiteral("配色設定"), strataPage);
    connect(colours, &QPushButton::clicked, this, [this] { runCaught([this] { colourScheme(); }); });
    commands_.push_back(colours);
    strataLayout->addWidget(colours, 0, Qt::AlignLeft);
    tabs_->addTab(strataPage, QStringLiteral("地質"));
    // Connected only after the last tab is in. Qt already reports a change of tab when the first
    // page is added, and tabChanged would then run on a half-built window.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { runCaught([&] { tabChanged(tab); }); });
    layout->addWidget(tabs_, 1);

    auto* frame = new QHBoxLayout;
    mouseInput_ = new QCheckBox(QStringLiteral("マウス入力"), inputView_);
    mouseInput_->setObjectName("Check2");
    // Uses toggled and not clicked, so the hint also goes when zoomPressed unticks the box from
    // code. The hint appears only while the input view is the one shown. Both shiftHint_ and
    // views_ have to be set before the box can change.
    connect(mouseInput_, &QCheckBox::toggled, this,
            [this](bool on) { shiftHint_->setVisible(on && views_->currentWidget() == inputView_); });
    auto* clearAll = new QPushButton(QStringLiteral("全削除"), inputView_);
    clearAll->setObjectName("CmdAllDelete");
    connect(clearAll, &QPushButton::clicked, this, [this] { runCaught([this] { clearAllData(); }); });
    auto* toResults = new QPushButton(QStringLiteral("結果表示"), inputView_);
    toResults->setObjectName("CmdReplace0");
    connect(toResults, &QPushButton::clicked, this, [this] { ShowInputView(false); });
    frame->addWidget(mouseInput_);
    frame->addWidget(clearAll);
    frame->addStretch();
    frame->addWidget(toResults);
    // The tab widget itself is in the group, so whatever is done to the group reaches the tables
    // on its pages too.
    commands_.insert(commands_.end(), {mouseInput_, clearAll, toResults, tabs_});
    layout->addLayout(frame);
    return inputView_;
}

// Builds the result side: the range and current value of each layout condition, the values of the
// shown pattern, the result lists, the step buttons with their counter and the report commands.
// The fields are filled from elsewhere, and ShownValues and ShownPattern read them back for the
// reports.
QWidget* coordinate_INPUT::buildResultView()
{
    resultView_ = new QGroupBox(QStringLiteral("計算結果"), this);
    auto* layout = new QVBoxLayout(resultView_);
    auto* conditions = new QGridLayout;
    const char* captions[4] = {"水平間隔", "縦間隔", "施工段数", "ｱﾝｶｰ傾角"};
    const char* units[4] = {"m )", "m )", "段 )", "°)"};
    // Each condition takes two places in rangeFields_ and one in patternFields_. For r = 2, the
    // number of rows, the limits are at 4 and 5 and the current value is at 2. That condition is a
    // whole number and shows no decimals, the others show two. ShownValues depends on this order.
    for (int r = 0; r < 4; ++r) {
        conditions->addWidget(new QLabel(QString::fromUtf8(captions[r]), resultView_), r, 0);
        conditions->addWidget(new QLabel(QStringLiteral("("), resultView_), r, 1);
        auto* from = DisplayField(resultView_, r == 2 ? 0 : 2);
        auto* to = DisplayField(resultView_, r == 2 ? 0 : 2);
        rangeFields_[static_cast<std::size_t>(2 * r)] = from;
        rangeFields_[static_cast<std::size_t>(2 * r + 1)] = to;
        conditions->addWidget(from, r, 2);
        conditions->addWidget(new QLabel(QStringLiteral("-"), resultView_), r, 3);
        conditions->addWidget(to, r, 4);
        conditions->addWidget(new QLabel(QString::fromUtf8(units[r]), resultView_), r, 5);
        auto* current = DisplayField(resultView_, r == 2 ? 0 : 2);
        patternFields_[static_cast<std::size_t>(r)] = current;
        conditions->addWidget(current, r, 6);
    }
    layout->addLayout(conditions);
    auto* values = new QGridLayout;
    values->addWidget(new QLabel(QStringLiteral("設計ｱﾝｶｰ力"), resultView_), 0, 0);
    forceField_ = DisplayField(resultView_, 2);
    forceField_->setObjectName("imNumber11");
    values->addWidget(forceField_, 0, 1);
    // Kept in a member, unlike the other unit labels, so its text can be reached after the window
    // is built.
    forceUnit_ = new QLabel(QStringLiteral("（kN/本）"), resultView_);
    values->addWidget(forceUnit_, 0, 2);
    values->addWidget(new QLabel(QStringLiteral("ｱﾝｶｰ種別"), resultView_), 1, 0);
    anchorType_ = new QLabel(resultView_);
    anchorType_->setObjectName("lblSyubetu");
    values->addWidget(anchorType_, 1, 1, 1, 2);
    values->addWidget(new QLabel(QStringLiteral("ﾃﾝﾄﾞﾝ規格"), resultView_), 2, 0);
    tendon_ = new QLabel(resultView_);
    tendon_->setObjectName("lblTendon");
    values->addWidget(tendon_, 2, 1, 1, 2);
    values->addWidget(new QLabel(QStringLiteral("ｱﾝｶｰ体長"), resultView_), 3, 0);
    bodyLengthField_ = DisplayField(resultView_, 2);
    bodyLengthField_->setObjectName("imNumber9");
    values->addWidget(bodyLengthField_, 3, 1);
    values->addWidget(new QLabel(QStringLiteral("(m)"), resultView_), 3, 2);
    layout->addLayout(values);

    resultList_ = new SpreadGrid(resultView_);
    resultList_->setObjectName("vaSpread1");
    resultList_->setMaxCols(3);
    // No rows until there are results to list.
    resultList_->setMaxRows(0);
    widgets::CommonControl::SetSpreadStyle(*resultList_);
    resultList_->setHeaderText(0, 1, QStringLiteral("自由長\nlf(m)"));
    resultList_->setHeaderText(0, 2, QStringLiteral("ｱﾝｶｰ長\nL(m)"));
    resultList_->setHeaderText(0, 3, QStringLiteral("すべり面\nθ(°)"));
    resultList_->setProtect(true);
    // Column and row -1 lock all the cells, so the list can be looked through but not edited.
    resultList_->setLocked(-1, -1, true);
    resultList_->fitColumnsToTexts();
    layout->addWidget(resultList_, 1);
    resultGrid2_ = new SpreadGrid(resultView_);
    resultGrid2_->setObjectName("vaSpread2");
    resultGrid2_->setMaxCols(3);
    resultGrid2_->setMaxRows(2);
    widgets::CommonControl::SetSpreadStyle(*resultGrid2_);
    resultGrid2_->setLocked(-1, -1, true);
    resultGrid2_->setMaximumHeight(60);
    layout->addWidget(resultGrid2_);

    auto* steps = new QHBoxLayout;
    auto* again = new QPushButton(QStringLiteral("再表示"), resultView_);
    again->setToolTip(QStringLiteral("ユーザの設定条件により再表示"));
    connect(again, &QPushButton::clicked, this, [this] { runCaught([this] { ReDrawKekka(); }); });
    steps->addWidget(again);
    // Pairs each caption with its step, so the order here affects only the layout and not what a
    // button does.
    const std::pair<const char*, ResultStep> stepButtons[4] = {
        {"《", ResultStep::First}, {"<", ResultStep::Previous}, {">", ResultStep::Next}, {"》", ResultStep::Last}};
    for (const auto& [caption, step] : stepButtons) {
        auto* b = new QPushButton(QString::fromUtf8(caption), resultView_);
        b->setToolTip(QStringLiteral("ステップ計算"));
        b->setMaximumWidth(32);
        // A plain copy is needed because C++17 does not let a lambda capture a structured binding.
        // It also gives each handler its own step.
        const ResultStep s = step;
        connect(b, &QPushButton::clicked, this, [this, s] { runCaught([&] { stepButton(s); }); });
        steps->addWidget(b);
        commands_.push_back(b);
    }
    // Both counters are whole numbers. The current one is more than a display, as ShownPattern
    // takes the pattern number from it.
    counterCurrent_ = DisplayField(resultView_, 0);
    counterTotal_ = DisplayField(resultView_, 0);
    counterCurrent_->setObjectName("CounterCurrent");
    counterTotal_->setObjectName("CounterTotal");
    steps->addWidget(counterCurrent_);
    steps->addWidget(new QLabel(QStringLiteral("/"), resultView_));
    steps->addWidget(counterTotal_);
    layout->addLayout(steps);
    auto* row = new QHBoxLayout;
    auto* toInput = new QPushButton(QStringLiteral("座標表示"), resultView_);
    toInput->setObjectName("CmdReplace1");
    // The counterpart of the button 結果表示 in the input view, which passes false to the same method.
    connect(toInput, &QPushButton::clicked, this, [this] { ShowInputView(true); });
    auto* explanation = new FlatButton(QStringLiteral("解説"), resultView_);
    explanation->setObjectName("TvFErrNo");
    connect(explanation, &QAbstractButton::clicked, this, [this] { explain("frmKekkaOUT"); });
    auto* print = new QPushButton(QStringLiteral("印刷"), resultView_);
    print->setObjectName("CmdPrint_0");
    print->setToolTip(QStringLiteral("印刷プレビュー"));
    // The two print buttons differ only in the last argument: 0 from the preview button, 1 from
    // the report button.
    connect(print, &QPushButton::clicked, this, [this] { runCaught([this] { PrintSimpleReport(*this, 0); }); });
    auto* printDirect = new QPushButton(QStringLiteral("簡易報告書印刷"), resultView_);
    printDirect->setObjectName("CmdPrint_1");
    printDirect->setToolTip(QStringLiteral("地形の報告書印刷"));
    connect(printDirect, &QPushButton::clicked, this, [this] { runCaught([this] { PrintSimpleReport(*this, 1); }); });
    auto* word = new QPushButton(QStringLiteral("Word"), resultView_);
    word->setObjectName("CmdPrintWord");
    word->setToolTip(QStringLiteral("地形の報告書印刷"));
    connect(word, &QPushButton::clicked, this, [this] { runCaught([this] { WordSimpleReport(*this); }); });
    row->addWidget(toInput);
    row->addWidget(explanation);
    row->addStretch();
    row->addWidget(print);
    row->addWidget(printDirect);
    row->addWidget(word);
    layout->addLayout(row);
    // The step buttons joined commands_ in their loop, so only the remaining ones are added here
    // and none is listed twice.
    commands_.insert(commands_.end(), {again, toInput, explanation, print, printDirect, word});
    return resultView_;
}

// Builds the strip with the scaffold switch, the zoom and range commands, the coordinate read-out,
// the search progress and the close button.
QWidget* coordinate_INPUT::buildBottomBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName("vsElastic3");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    scaffold_ = new QCheckBox(QStringLiteral("足場"), bar);
    scaffold_->setObjectName("ChkDrawAshiba");
    scaffold_->setToolTip(QStringLiteral("足場の描画を行う"));
    // Reacts to clicked and not to toggled, so setting the box from code does not run
    // scaffoldToggled.
    connect(scaffold_, &QCheckBox::clicked, this, [this] { runCaught([this] { scaffoldToggled(); }); });
    zoom_ = new QPushButton(QStringLiteral("拡"), bar);
    zoom_->setObjectName("CmdZoom");
    zoom_->setToolTip(QStringLiteral("図形の拡大"));
    connect(zoom_, &QPushButton::clicked, this, &coordinate_INPUT::zoomPressed);
    zoomBack_ = new QPushButton(QStringLiteral("縮"), bar);
    zoomBack_->setObjectName("Command29");
    zoomBack_->setToolTip(QStringLiteral("元のサイズに戻す"));
    connect(zoomBack_, &QPushButton::clicked, this, &coordinate_INPUT::zoomReset);
    range_ = new QPushButton(QStringLiteral("表示範囲"), bar);
    range_->setObjectName("CmdScaleRange");
    range_->setToolTip(QStringLiteral("範囲の変更を行う"));
    connect(range_, &QPushButton::clicked, this, [this] { runCaught([this] { displayRange(); }); });
    progressBar_ = new QProgressBar(bar);
    progressBar_->setObjectName("ProgressBar1");
    // A hidden widget takes no room in a Qt layout. The read-out therefore has the free width to
    // itself until the bar appears, and then shares it, as both have stretch 1.
    progressBar_->hide();
    stop_ = new QPushButton(QStringLiteral("中断"), bar);
    stop_->setObjectName("QuitCalcButton");
    // Hidden at the start like the progress bar. It is also kept out of commands_, so handling
    // that group does not affect the one button that calls stopSearch.
    stop_->hide();
    connect(stop_, &QPushButton::clicked, this, &coordinate_INPUT::stopSearch);
    readOut_ = new QLabel(bar);
    readOut_->setObjectName("Label_ShowXY");
    readOut_->setMinimumWidth(180);
    close_ = new QPushButton(QStringLiteral("閉じる"), bar);
    close_->setObjectName("CmdClose");
    connect(close_, &QPushButton::clicked, this, [this] {
        // A click is ignored while busy_ is set, so the window is not closed from here in the
        // middle of running work.
        if (!busy_)
            CloseWindow();
    });
    row->addWidget(scaffold_);
    row->addWidget(zoom_);
    row->addWidget(zoomBack_);
    row->addWidget(range_);
    row->addWidget(readOut_, 1);
    row->addWidget(progressBar_, 1);
    row->addWidget(stop_);
    row->addWidget(close_);
    // Only the controls a user can operate at rest are added. The read-out, the progress bar and
    // the stop button stay outside the group.
    commands_.insert(commands_.end(), {scaffold_, zoom_, zoomBack_, range_, close_});
    return bar;
}

} // namespace tarvek::section

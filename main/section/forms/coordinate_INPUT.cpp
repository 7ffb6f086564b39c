#include "main/section/forms/coordinate_INPUT.h"

#include "common/forms/FileDialogs.h"
#include "common/forms/QtText.h"
#include "common/vb.h"
#include "main/data/DesignCase.h"
#include "main/data/LayoutConditions.h"
#include "main/data/ProjectFileCommands.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/section/engine/DisplayRange.h"
#include "main/section/engine/SectionEdits.h"
#include "main/section/forms/DlgTisouColor.h"
#include "main/section/forms/DlgXML.h"
#include "main/section/forms/Enko_type.h"
#include "main/section/forms/Norimen_Select.h"
#include "main/section/forms/SectionPicture.h"
#include "main/section/forms/frmQuelstabRead.h"
#include "main/section/forms/frmTanenko.h"
#include "main/section/forms/frmZahyouCopy.h"
#include "main/section/forms/landform_M.h"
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

constexpr const char* kFlowCaptions[4] = {"座標入力", "のり面指定", "自動計算 (配置条件)", "概算工事費結果一覧"};
constexpr int kCoordinateRows = kSectionPointCount;

QString Fixed3(double v)
{
    return QString::number(v, 'f', 3);
}

NumberBox* DisplayField(QWidget* parent, int decimals)
{
    auto* box = new NumberBox(parent);
    box->setDecimals(decimals);
    box->setReadOnly(true);
    box->setValue(0.0);
    box->setMinimumWidth(60);
    box->setSizePolicy(box->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    return box;
}

QString SoilClassItem(int soilClass)
{
    return soilClass == 0 ? QStringLiteral("未設定") : tarvek::forms::qs(std::string(SoilClassName(soilClass)));
}

} // namespace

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
    drawing_ = links_.Drawing.value_or(StandardDrawingParts());
    if (links_.Reports == nullptr) {
        ownReports_ = std::make_unique<UnavailableSectionReports>(*sink_);
        reports_ = ownReports_.get();
    } else {
        reports_ = links_.Reports;
    }
    flow_ = std::make_unique<AutoCalcFlow>(
        *links_.Case, links_.Run, AutoCalcPartners{*links_.Search, *links_.Results, patterns_, *sink_}, progress_);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* panes = new QSplitter(Qt::Horizontal, this);
    panes->setObjectName("vsElastic1");
    auto* left = new QSplitter(Qt::Vertical, panes);
    left->setObjectName("vsElastic2");
    left->addWidget(buildFlowChart());
    views_ = new QStackedWidget(left);
    views_->addWidget(buildInputView());
    // The result view holds more rows than the smallest window leaves it:
    // it scrolls rather than squeezing its fields over one another.
    auto* resultPage = new QScrollArea(views_);
    resultPage->setObjectName("ResultPage");
    resultPage->setFrameShape(QFrame::NoFrame);
    resultPage->setWidgetResizable(true);
    resultPage->setWidget(buildResultView());
    resultPage_ = resultPage;
    views_->addWidget(resultPage_);
    left->addWidget(views_);
    left->setStretchFactor(1, 1);
    auto* right = new QWidget(panes);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* copyRow = new QHBoxLayout;
    auto* copyView = new QPushButton(QStringLiteral("コピー"), right);
    copyView->setObjectName("CmdTikeiCopy");
    copyView->setToolTip(QStringLiteral("地形をコピー"));
    connect(copyView, &QPushButton::clicked, this, [this] { runCaught([this] { section::CopyPicture(*this); }); });
    commands_.push_back(copyView);
    // The hint band of the mouse input sits over the view, where the clicks
    // go, leaving the bottom bar to the coordinate read-out.
    shiftHint_ = new QLabel(QStringLiteral("Shiftキーを押しながらクリックすると一番近い点を取得します"), right);
    shiftHint_->setObjectName("LblShiftHint");
    shiftHint_->setMinimumWidth(shiftHint_->sizeHint().width());
    shiftHint_->hide();
    copyRow->addWidget(shiftHint_);
    copyRow->addStretch();
    copyRow->addWidget(copyView);
    rightLayout->addLayout(copyRow);
    view_ = new SectionView(right);
    view_->setObjectName("vsDraw1");
    rightLayout->addWidget(view_, 1);
    rightLayout->addWidget(buildBottomBar());
    panes->addWidget(left);
    panes->addWidget(right);
    panes->setStretchFactor(1, 1);
    outer->addWidget(panes);

    connect(view_, &SectionView::mousePressed, this, &coordinate_INPUT::viewPressed);
    connect(view_, &SectionView::mouseMoved, this, &coordinate_INPUT::viewMoved);
    // Off the view the read-out names no position.
    connect(view_, &SectionView::mouseLeft, readOut_, &QLabel::clear);
    connect(view_, &SectionView::mouseReleased, this,
            [this](const SectionMouseEvent& e) { runCaught([&] { viewReleased(e); }); });

    Form_Load();
    // The smallest normal size is 12630 x 8895 twips.
    setMinimumSize(widgets::twipsToPixels(12630), widgets::twipsToPixels(8895));
    resize(minimumSize());
    applyKeptSize();
}

coordinate_INPUT::~coordinate_INPUT() = default;

casedata::DesignCase& coordinate_INPUT::case_()
{
    return *links_.Case;
}

const casedata::DesignCase& coordinate_INPUT::case_() const
{
    return *links_.Case;
}

// ---- building ------------------------------------------------------------------------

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
        b->setObjectName(QStringLiteral("Command%1").arg(23 + k));
        connect(b, &QPushButton::clicked, this, [this, k] { returnTo(k + 1); });
        grid->addWidget(b, 5 + k, 0, 1, 2);
        returnButtons_[static_cast<std::size_t>(k)] = b;
        commands_.push_back(b);
    }
    return box;
}

QWidget* coordinate_INPUT::coordinateTab(int table)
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
        connect(strataLines_, &QComboBox::activated, this, [this] {
            if (loading_ || tabs_->currentIndex() != static_cast<int>(SectionTab::StrataLines))
                return;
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
    const bool kinds = table == kSlipTable || table == kAnchorageTable;
    grid->setMaxCols(kinds ? 3 : 2);
    grid->setMaxRows(kCoordinateRows);
    widgets::CommonControl::SetSpreadStyle(*grid);
    grid->setHeaderText(0, 1, QStringLiteral("X座標(m)"));
    grid->setHeaderText(0, 2, QStringLiteral("Y座標(m)"));
    for (int col = 1; col <= 2; ++col) {
        grid->setCellType(col, -1, CellType::Float);
        grid->setNumberFormat(col, -1, 3, -9999.999, 9999.999);
    }
    if (kinds) {
        grid->setHeaderText(0, 3, QStringLiteral("形状"));
        grid->setCellType(3, -1, CellType::StaticText);
    }
    grid->fitColumnsToTexts();
    grids_[static_cast<std::size_t>(table)] = grid;
    layout->addWidget(grid, 1);
    auto* buttons = new QHBoxLayout;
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
        auto* b = new QPushButton(
            table == kSlipTable ? QStringLiteral("単円弧の設定") : QStringLiteral("すべり面座標を代入"), page);
        if (table == kSlipTable) {
            connect(b, &QPushButton::clicked, this, [this] { runCaught([this] { singleCircle(); }); });
        } else {
            connect(b, &QPushButton::clicked, this, [this] {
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
    connectTable(table);
    return page;
}

void coordinate_INPUT::connectTable(int table)
{
    SpreadGrid* grid = grids_[static_cast<std::size_t>(table)];
    connect(grid, &SpreadGrid::changed, this,
            [this, table](int col, int row) { runCaught([&] { tableChanged(table, col, row); }); });
    connect(grid, &SpreadGrid::clicked, this, [this, table](int col, int row) {
        kindCellClicked(table, col, row);
        MarkRowPoint(table, col, row);
    });
    connect(grid, &SpreadGrid::editModeChanged, this,
            [this, table](int col, int row, bool) { SetEditReplace(table, col, row); });
    connect(grid, &SpreadGrid::keyPressed, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Delete)
            tableCommand(1);
    });
    connect(grid, &SpreadGrid::rightClicked, this,
            [this, table](int, int, const QPoint& at) { tablePopup(table, at); });
    connect(grid, &SpreadGrid::leaveCell, this, [this, table](int, int, int newCol, int newRow, bool* cancel) {
        tableLeaveCell(table, newRow, cancel);
        if (!*cancel)
            MarkRowPoint(table, newCol, newRow);
    });
}

QWidget* coordinate_INPUT::buildInputView()
{
    inputView_ = new QWidget(this);
    auto* layout = new QVBoxLayout(inputView_);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabWidget(inputView_);
    tabs_->setObjectName("SSTab1");
    tabs_->addTab(coordinateTab(kGroundTable), QStringLiteral("地表面"));
    tabs_->addTab(coordinateTab(kStrataLineTable), QStringLiteral("地層線"));
    tabs_->addTab(coordinateTab(kSlipTable), QStringLiteral("すべり面"));
    tabs_->addTab(coordinateTab(kAnchorageTable), QStringLiteral("定着地盤"));
    auto* strataPage = new QWidget(inputView_);
    auto* strataLayout = new QVBoxLayout(strataPage);
    strataTable_ = new SpreadGrid(strataPage);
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
    connect(strataTable_, &SpreadGrid::doubleClicked, this, &coordinate_INPUT::strataColour);
    connect(strataTable_, &SpreadGrid::leaveCell, this,
            [this](int col, int row, int, int, bool*) { strataLeaveCell(col, row); });
    strataLayout->addWidget(strataTable_, 1);
    auto* colours = new QPushButton(QStringLiteral("配色設定"), strataPage);
    connect(colours, &QPushButton::clicked, this, [this] { runCaught([this] { colourScheme(); }); });
    commands_.push_back(colours);
    strataLayout->addWidget(colours, 0, Qt::AlignLeft);
    tabs_->addTab(strataPage, QStringLiteral("地質"));
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { runCaught([&] { tabChanged(tab); }); });
    layout->addWidget(tabs_, 1);

    auto* frame = new QHBoxLayout;
    mouseInput_ = new QCheckBox(QStringLiteral("マウス入力"), inputView_);
    mouseInput_->setObjectName("Check2");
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
    commands_.insert(commands_.end(), {mouseInput_, clearAll, toResults, tabs_});
    layout->addLayout(frame);
    return inputView_;
}

QWidget* coordinate_INPUT::buildResultView()
{
    resultView_ = new QGroupBox(QStringLiteral("計算結果"), this);
    auto* layout = new QVBoxLayout(resultView_);
    auto* conditions = new QGridLayout;
    const char* captions[4] = {"水平間隔", "縦間隔", "施工段数", "ｱﾝｶｰ傾角"};
    const char* units[4] = {"m )", "m )", "段 )", "°)"};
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
    resultList_->setMaxRows(0);
    widgets::CommonControl::SetSpreadStyle(*resultList_);
    resultList_->setHeaderText(0, 1, QStringLiteral("自由長\nlf(m)"));
    resultList_->setHeaderText(0, 2, QStringLiteral("ｱﾝｶｰ長\nL(m)"));
    resultList_->setHeaderText(0, 3, QStringLiteral("すべり面\nθ(°)"));
    resultList_->setProtect(true);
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
    const std::pair<const char*, ResultStep> stepButtons[4] = {
        {"《", ResultStep::First}, {"<", ResultStep::Previous}, {">", ResultStep::Next}, {"》", ResultStep::Last}};
    for (const auto& [caption, step] : stepButtons) {
        auto* b = new QPushButton(QString::fromUtf8(caption), resultView_);
        b->setToolTip(QStringLiteral("ステップ計算"));
        b->setMaximumWidth(32);
        const ResultStep s = step;
        connect(b, &QPushButton::clicked, this, [this, s] { runCaught([&] { stepButton(s); }); });
        steps->addWidget(b);
        commands_.push_back(b);
    }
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
    connect(toInput, &QPushButton::clicked, this, [this] { ShowInputView(true); });
    auto* explanation = new FlatButton(QStringLiteral("解説"), resultView_);
    explanation->setObjectName("TvFErrNo");
    connect(explanation, &QAbstractButton::clicked, this, [this] { explain("frmKekkaOUT"); });
    auto* print = new QPushButton(QStringLiteral("印刷"), resultView_);
    print->setObjectName("CmdPrint_0");
    print->setToolTip(QStringLiteral("印刷プレビュー"));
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
    commands_.insert(commands_.end(), {again, toInput, explanation, print, printDirect, word});
    return resultView_;
}

QWidget* coordinate_INPUT::buildBottomBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName("vsElastic3");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    scaffold_ = new QCheckBox(QStringLiteral("足場"), bar);
    scaffold_->setObjectName("ChkDrawAshiba");
    scaffold_->setToolTip(QStringLiteral("足場の描画を行う"));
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
    progressBar_->hide();
    stop_ = new QPushButton(QStringLiteral("中断"), bar);
    stop_->setObjectName("QuitCalcButton");
    stop_->hide();
    connect(stop_, &QPushButton::clicked, this, &coordinate_INPUT::stopSearch);
    readOut_ = new QLabel(bar);
    readOut_->setObjectName("Label_ShowXY");
    readOut_->setMinimumWidth(180);
    close_ = new QPushButton(QStringLiteral("閉じる"), bar);
    close_->setObjectName("CmdClose");
    connect(close_, &QPushButton::clicked, this, [this] {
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
    commands_.insert(commands_.end(), {scaffold_, zoom_, zoomBack_, range_, close_});
    return bar;
}

// ---- load ----------------------------------------------------------------------------

void coordinate_INPUT::Form_Load()
{
    loading_ = true;
    strataRows_ = 0;
    tabs_->setCurrentIndex(0);
    currentLine_ = kGroundSurfaceLine;
    strataTable_->setLocked(1, -1, true);
    ShowInputView(true);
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
    const bool ashiba = case_().RodoChoice.IsAshiba == -1;
    scaffold_->setVisible(ashiba);
    scaffold_->setChecked(ashiba);
    UpdateCaption();
    FillStrataTable();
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

void coordinate_INPUT::SetStrataRows(int rows)
{
    strataTable_->setMaxRows(rows);
    for (int r = 1; r <= rows; ++r)
        strataTable_->setText(1, r, QString::number(r));
}

void coordinate_INPUT::FillStrataTable()
{
    const StrataSettingsTable& st = case_().Section.StrataSettings;
    for (int i = 1; i <= strataRows_; ++i) {
        const auto e = static_cast<std::size_t>(i - 1);
        strataTable_->setText(2, i, tarvek::forms::qs(st.Name[e]));
        strataTable_->setListIndex(3, i, st.SoilClass[e]);
        const std::uint32_t colour = st.SoilClass[e] >= 1 ? static_cast<std::uint32_t>(st.Colour[e]) : anchorColour(0);
        strataTable_->setBackColor(4, i, widgets::fromVbColor(colour));
    }
}

void coordinate_INPUT::FillGrid()
{
    SpreadGrid* grid = currentGrid();
    grid->setRedraw(false);
    grid->clearBlock(1, 1, grid->maxCols(), grid->maxRows());
    const std::vector<GridRow> rows = GridRows(case_().Section, currentLine_);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid->setText(1, row, tarvek::forms::qs(rows[i].X));
        grid->setText(2, row, tarvek::forms::qs(rows[i].Y));
        if (grid->maxCols() >= 3)
            grid->setText(3, row, tarvek::forms::qs(rows[i].Kind));
    }
    grid->setRedraw(true);
}

// ---- drawing ---------------------------------------------------------------------------

void coordinate_INPUT::refreshView()
{
    view_->setLayer("Background", layers_.Background);
    view_->setLayer("Strata", layers_.Strata);
    view_->setLayer("Lines", layers_.Lines);
    view_->setLayer("SlopeRanges", layers_.SlopeRanges);
    view_->setLayer("Result", layers_.Result);
    view_->setLayer("Marker", layers_.Marker);
}

void coordinate_INPUT::ALL_Redraw()
{
    layers_.Strata.clear();
    layers_.Result.clear();
    RedrawSection(case_().Section, currentLine_, view_->transform(), drawing_, layers_);
    refreshView();
}

void coordinate_INPUT::redrawLine(int line)
{
    DrawSectionLine(case_().Section, line, kRedLine, view_->transform(), drawing_, layers_.Lines);
    refreshView();
}

void coordinate_INPUT::MarkRowPoint(int table, int col, int row)
{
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

void coordinate_INPUT::SetEditReplace(int table, int, int)
{
    // Typing into a coordinate replaces it: that is what the user means on a
    // cell holding a number. A cell holding 0 is replaced too, as appending
    // to "0.000" would give a fourth decimal the cell refuses; an empty cell
    // reads the same either way. Set at every entry, whatever the grid's
    // default, as the key settles the caret after the entry opens.
    grids_[static_cast<std::size_t>(table)]->setEditModeReplace(true);
}

// ---- tables ----------------------------------------------------------------------------

void coordinate_INPUT::tabChanged(int tab)
{
    if (loading_)
        return;
    currentLine_ = section::CurrentLineIndex(tab, strataLines_->currentIndex());
    FillGrid();
    ALL_Redraw();
    if (tab == static_cast<int>(SectionTab::Strata)) {
        CheckStrata(false);
        SetStrataRows(strataRows_);
        FillStrataTable();
    }
}

void coordinate_INPUT::tableChanged(int table, int, int row)
{
    SpreadGrid* grid = grids_[static_cast<std::size_t>(table)];
    grid->setRedraw(false);
    const int line = currentLine_;
    SlopeSection& s = case_().Section;
    const EditOutcome stored = StoreTypedPoint(s, line, row, grid->number(1, row), grid->number(2, row));
    if (stored.Refusal)
        sink_->show(*stored.Refusal);
    if (stored.Changed) {
        const bool kinds = table == kSlipTable || table == kAnchorageTable;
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
    if (!TableMoveAllowed(case_().Section, currentLine_, newRow))
        *cancel = true;
}

void coordinate_INPUT::GotoNextFreeRow()
{
    SpreadGrid* grid = grids_[kStrataLineTable];
    grid->setActiveCell(1, case_().Section.SectionLineCounts[static_cast<std::size_t>(currentLine_)] + 1);
}

void coordinate_INPUT::strataListChanged(int col, int row)
{
    if (col != 3 || row < 1 || row > kStrataEntryCount - 1)
        return;
    StrataSettingsTable& st = case_().Section.StrataSettings;
    const auto e = static_cast<std::size_t>(row - 1);
    const auto soil = static_cast<std::int16_t>(std::max(0, strataTable_->listIndex(3, row)));
    st.SoilClass[e] = soil;
    st.Colour[e] = static_cast<std::int32_t>(anchorColour(soil));
    strataTable_->setBackColor(4, row, widgets::fromVbColor(static_cast<std::uint32_t>(st.Colour[e])));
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

StrataCheck coordinate_INPUT::recognise(bool soilClasses)
{
    StrataCheck check = links_.Strata(case_().Section, soilClasses);
    strataRows_ = check.StrataRowCount;
    if (check.Recognition.MouseInputOff)
        mouseInput_->setChecked(false);
    layers_.Strata = DrawStrataPolygons(check.Recognition.Polygons, check.Recognition.DrawnPolygonCount,
                                        case_().Section.StrataSettings);
    refreshView();
    if (check.Notice)
        sink_->show(*check.Notice);
    if (check.SwitchToTab >= 0)
        tabs_->setCurrentIndex(check.SwitchToTab);
    return check;
}

bool coordinate_INPUT::CheckStrata(bool soilClasses)
{
    return recognise(soilClasses).Usable;
}

std::vector<typPoint2D> coordinate_INPUT::TakeImportedSection(SlopeSection section)
{
    casedata::DesignCase& c = case_();
    c.Section = std::move(section);
    SelectTab(SectionTab::Ground);
    currentLine_ = kGroundSurfaceLine;
    FillGrid();
    SnapRangeToGrid(c.Section.SectionDrawRange);
    view_->setTransform(SetViewRange(c.Section.SectionDrawRange));
    ALL_Redraw();
    const StrataCheck check = recognise(false);
    SetStrataRows(strataRows_);
    FillStrataTable();
    grids_[kGroundTable]->setActiveCell(1, c.Section.SectionLineCounts[kGroundSurfaceLine] + 1);
    return check.Recognition.Polygons.Inner;
}

std::optional<std::vector<std::int16_t>> coordinate_INPUT::AskGeology(const std::vector<QuelstabGeologyRow>& rows)
{
    frmQuelstabRead dialog(rows, this);
    if (dialog.ShowForm() != -1)
        return std::nullopt;
    return dialog.ChosenClasses();
}

void coordinate_INPUT::TakeStrataSettings(const StrataSettingsTable& settings)
{
    case_().Section.StrataSettings = settings;
    recognise(false);
    SetStrataRows(strataRows_);
    FillStrataTable();
}

// ---- flow ------------------------------------------------------------------------------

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
    tabs_->setCurrentIndex(static_cast<int>(tab));
}

void coordinate_INPUT::ShowInputView(bool input)
{
    views_->setCurrentWidget(input ? inputView_ : resultPage_);
    shiftHint_->setVisible(input && mouseInput_->isChecked());
}

void coordinate_INPUT::SetMouseInput(bool on)
{
    mouseInput_->setChecked(on);
}

void coordinate_INPUT::Form_EnabledCtrl(bool enabled)
{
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
    const std::array<const std::array<double, 2>*, 4> rows{&r.Spacing, &r.VerticalSpacing, &r.Rows, &r.Inclination};
    for (std::size_t k = 0; k < 4; ++k) {
        rangeFields_[2 * k]->setValue((*rows[k])[0]);
        rangeFields_[2 * k + 1]->setValue((*rows[k])[1]);
    }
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

void coordinate_INPUT::slopeFaceDialogClosed()
{
    slopeFaces_ = nullptr;
    ALL_Redraw();
    Form_EnabledCtrl(true);
}

int coordinate_INPUT::ResultTotal() const
{
    return static_cast<int>(counterTotal_->value().value_or(0.0));
}

// ---- progress and stop ---------------------------------------------------------------------

void coordinate_INPUT::SetProgressBarVisible(bool visible)
{
    busy_ = visible;
    progressBar_->setVisible(visible);
    stop_->setVisible(visible);
    readOut_->setVisible(!visible);
}

void coordinate_INPUT::SetProgressRange(int maximum)
{
    progressBar_->setRange(0, maximum);
    progressBar_->setValue(0);
}

void coordinate_INPUT::SetProgressValue(int value)
{
    progressBar_->setValue(value);
}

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
    if (loading_)
        return;
    ReDrawKekka();
}

// ---- results ----------------------------------------------------------------------------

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
    const auto number = [](double v) { return QString::number(v, 'f', 2); };
    resultList_->setMaxRows(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        resultList_->setText(1, row, number(rows[r].FreeLength));
        resultList_->setForeColor(1, row, widgets::fromVbColor(rows[r].FreeLengthColour));
        resultList_->setText(2, row, number(rows[r].AnchorLength));
        resultList_->setText(3, row, number(rows[r].SlipAngle));
    }
    resultGrid2_->clearBlock(1, 1, resultGrid2_->maxCols(), resultGrid2_->maxRows());
    resultGrid2_->setText(1, 1, number(totals.FreeLengthSum));
    resultGrid2_->setText(2, 1, number(totals.AnchorLengthSum));
    resultGrid2_->setText(3, 1, number(totals.Theta));
    resultGrid2_->setText(1, 2, tarvek::forms::qs(totals.FreeLengthPer10m));
    resultGrid2_->setText(2, 2, tarvek::forms::qs(totals.AnchorLengthPer10m));
    resultGrid2_->setText(3, 2, tarvek::forms::qs(totals.ThetaModeName));
}

void coordinate_INPUT::Index_Set(int index)
{
    const std::optional<PatternView> v = PatternViewOf(patterns_, index);
    if (!v)
        return;
    showPattern(*v);
    PatternDrawing drawing;
    layers_.Result.clear();
    if (links_.Search->DrawPattern(index, *patterns_.Saved(index), scaffold_->isChecked(), drawing)) {
        layers_.Result = std::move(drawing.Layer);
        patternFields_[1]->setValue(drawing.VerticalSpacing);
        bodyLengthField_->setValue(drawing.BodyLength);
        fillRowGrids(drawing.Rows, drawing.Totals);
    }
    refreshView();
    patternFields_[0]->setValue(v->Spacing);
    patternFields_[2]->setValue(v->Rows);
    patternFields_[3]->setValue(v->Inclination);
}

void coordinate_INPUT::stepButton(ResultStep step)
{
    if (case_().LayoutSearchStarted != -1)
        return;
    const std::optional<int> target = StepTarget(step, currentResult_, patterns_.PatternCount());
    if (!target)
        return;
    SetWaitCursor(true);
    currentResult_ = *target;
    Index_Set(currentResult_);
    SetWaitCursor(false);
}

void coordinate_INPUT::RedrawShownResult()
{
    ShownPatternKey shown;
    shown.Spacing = patternFields_[0]->value().value_or(0.0);
    shown.Rows = patternFields_[2]->value().value_or(0.0);
    shown.Inclination = patternFields_[3]->value().value_or(0.0);
    shown.AnchorType = tarvek::forms::u8(anchorType_->text());
    const int i = FindShownResult(patterns_, shown, [] { QApplication::processEvents(); });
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

// ---- zoom, return, save, close -------------------------------------------------------------

void coordinate_INPUT::zoomPressed()
{
    if (!mouse_.ArmZoom())
        return;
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
    mouse_.Move(event.frame.x(), event.frame.y());
    readOut_->setText(tarvek::forms::qs(CoordinateReadout(event.section.x(), event.section.y())));
}

void coordinate_INPUT::viewReleased(const SectionMouseEvent& event)
{
    MouseUpContext context;
    context.RightButton = event.button == Qt::RightButton;
    context.ShiftOnly = event.modifiers == Qt::ShiftModifier;
    context.StrataTableTab = tabs_->currentIndex() == static_cast<int>(SectionTab::Strata);
    context.CoordinatePanel = views_->currentWidget() == inputView_;
    context.MouseInputChecked = mouseInput_->isChecked();
    context.ViewWidth = view_->viewport()->width();
    context.ViewHeight = view_->viewport()->height();
    const MouseUpAction action =
        mouse_.Up(context, event.frame.x(), event.frame.y(), case_().Section, currentLine_, view_->transform());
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
        FillGrid();
        grid->setActiveCell(1, outcome.Row + 1);
        ALL_Redraw();
        break;
    case ViewClickOutcome::Kind::Nothing:
        break;
    }
    if (outcome.Notice)
        sink_->show(*outcome.Notice);
}

SpreadGrid* coordinate_INPUT::currentGrid()
{
    return grids_[static_cast<std::size_t>(GridOfLine(currentLine_))];
}

void coordinate_INPUT::showTableOutcome(int table, const TableCommandOutcome& outcome)
{
    if (!outcome.Changed)
        return;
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
    QAction* chosen = menu.exec(at);
    SlopeSection& s = case_().Section;
    if (chosen == copy) {
        grid->copySelection();
    } else if (chosen == paste) {
        grid->paste();
    } else if (chosen == insert) {
        showTableOutcome(table, InsertByMenu(s, currentLine_, grid->activeRow(), *sink_));
    } else if (chosen == remove) {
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
    if (st.SoilClass[e] < 1)
        return;
    if (!strataColorDialog_)
        strataColorDialog_ = std::make_unique<TvColorDialog>();
    const std::int32_t colour = static_cast<std::int32_t>(widgets::toVbColor(strataTable_->backColor(4, row)));
    strataColorDialog_->setColor(colour);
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
    if (row <= 0 || row > s.SectionLineCounts[static_cast<std::size_t>(line)])
        return;
    auto& kinds = line == kSlipSurfaceLine ? s.SlipPointKinds : s.AnchorageLinePointKinds;
    std::int16_t code = kinds[static_cast<std::size_t>(row - 1)];
    if (Enko_type::ShowForm(this, code) != -1)
        return;
    kinds[static_cast<std::size_t>(row - 1)] = code;
    grids_[static_cast<std::size_t>(table)]->setText(3, row, tarvek::forms::qs(std::string(PointKindName(code))));
    ALL_Redraw();
}

void coordinate_INPUT::displayRange()
{
    typDrawRange range = case_().Section.SectionDrawRange;
    if (forms::landform_M::ShowForm(this, range, sink_) != -1)
        return;
    case_().Section.SectionDrawRange = range;
    view_->setTransform(SetViewRange(case_().Section.SectionDrawRange));
    ALL_Redraw();
    if (views_->currentWidget() == resultPage_)
        RedrawShownResult();
}

void coordinate_INPUT::lineCopy()
{
    int source = 0;
    int target = 0;
    const int tab = tabs_->currentIndex();
    if (forms::frmZahyouCopy::ShowForm(this, source, target, tab, strataLines_->currentIndex(), sink_) != -1)
        return;
    CopyLine(case_().Section, source, target);
    FillGrid();
    ALL_Redraw();
}

void coordinate_INPUT::singleCircle()
{
    const QPoint at = mapToGlobal(QPoint(0, 0));
    const bool changed = RunSingleCircleCommand(this, at, case_().Section, *sink_, [this](const DisplayList& overlay) {
        layers_.Marker = overlay;
        refreshView();
    });
    if (!changed)
        return;
    FillGrid();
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

void coordinate_INPUT::returnTo(int kind)
{
    returnKind_ = kind;
    CloseWindow();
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

std::uint32_t coordinate_INPUT::anchorColour(int index) const
{
    const auto& colours = links_.Settings ? links_.Settings->Values().AnchorColors : shell::kDefaultAnchorColors;
    return static_cast<std::uint32_t>(colours[static_cast<std::size_t>(std::clamp(index, 0, 10))]);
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

int coordinate_INPUT::ShowChooser()
{
    DlgXML chooser(this);
    const QPoint at = pos();
    return chooser.ShowForm(widgets::pixelsToTwips(at.x()) + 2800.0, widgets::pixelsToTwips(at.y()) + 1600.0);
}

std::optional<std::filesystem::path> coordinate_INPUT::AskOpenTerrainFile()
{
    const QString file = tarvek::forms::GetOpenFileName(this, tarvek::forms::qs(std::string(kTerrainOpenTitle)),
                                                        QString(), QtFileFilter(kTerrainFileFilter));
    if (file.isEmpty())
        return std::nullopt;
    return std::filesystem::path(tarvek::forms::u8(file));
}

std::optional<std::filesystem::path> coordinate_INPUT::AskSaveTerrainFile()
{
    QFileDialog dialog(this, tarvek::forms::qs(std::string(kTerrainSaveTitle)), QString(),
                       QtFileFilter(kTerrainFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(tarvek::forms::qs(std::string(kTerrainFileExtension)).mid(1));
    tarvek::forms::PrepareFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(tarvek::forms::u8(dialog.selectedFiles().front()));
}

SlopeSection coordinate_INPUT::ClearedSection() const
{
    SlopeSection cleared = case_().Section;
    DeleteWholeSection(cleared);
    return cleared;
}

const SlopeSection& coordinate_INPUT::CurrentSection() const
{
    return case_().Section;
}

cadlink::TerrainXmlExtras coordinate_INPUT::SaveExtras()
{
    cadlink::TerrainXmlExtras extras;
    const anchor::typANCINF& a = case_().AnchorDesign;
    extras.Site = {a.strDistName, a.strLineName, a.strNote};
    for (int k = 0; k <= 10; ++k)
        extras.SoilClassColours[static_cast<std::size_t>(k)] = anchorColour(k);
    extras.StrataPolygons = links_.Strata(case_().Section, false).Recognition.Polygons.Vertices;
    return extras;
}

void coordinate_INPUT::TakeReadSection(cadlink::TerrainXmlData data)
{
    casedata::DesignCase& c = case_();
    ClearKekkaList();
    layout::ResetAutoConditions(c.Layout);
    c.Section = std::move(data.Section);
    if (links_.TakeSiteTexts) {
        links_.TakeSiteTexts(data.Site.DistrictName, data.Site.LineName, data.Site.Note);
    } else {
        c.AnchorDesign.strDistName = data.Site.DistrictName;
        c.AnchorDesign.strLineName = data.Site.LineName;
        c.AnchorDesign.strNote = data.Site.Note;
    }
    if (links_.Run.AnchorDesignSnapshot != nullptr)
        *links_.Run.AnchorDesignSnapshot = c.AnchorDesign;
    FillGrid();
    CheckStrata(false);
    SetStrataRows(strataRows_);
    FillStrataTable();
    view_->setTransform(SetViewRange(c.Section.SectionDrawRange));
    ALL_Redraw();
}

void coordinate_INPUT::OpenCadExport()
{
    links_.Cad->Show();
}

void coordinate_INPUT::explain(std::string_view form)
{
    if (links_.ShowExplanation)
        links_.ShowExplanation(this, form);
    else
        notThere();
}

int coordinate_INPUT::ShownPattern() const
{
    return static_cast<int>(counterCurrent_->value().value_or(0.0));
}

SimpleReportValues coordinate_INPUT::ShownValues() const
{
    SimpleReportValues v;
    v.HorizontalSpacing = patternFields_[0]->value().value_or(0.0);
    v.Rows = patternFields_[2]->value().value_or(0.0);
    v.Inclination = patternFields_[3]->value().value_or(0.0);
    v.BodyLength = bodyLengthField_->value().value_or(0.0);
    v.Pattern = ShownPattern();
    v.DesignForce = forceField_->value().value_or(0.0);
    v.AnchorKind = tarvek::forms::u8(anchorType_->text());
    v.Tendon = tarvek::forms::u8(tendon_->text());
    return v;
}

void coordinate_INPUT::SetBusy(bool busy)
{
    busy_ = busy;
    inputView_->setEnabled(!busy);
    resultView_->setEnabled(!busy);
    SetWaitCursor(busy);
}

void coordinate_INPUT::SavePicture(const std::filesystem::path& path)
{
    view_->savePicture(path);
}

void coordinate_INPUT::CopyPicture()
{
    view_->copyToClipboard();
}

std::optional<std::filesystem::path> coordinate_INPUT::AskPictureFile()
{
    return section::AskPictureFile(this);
}

void coordinate_INPUT::BringToFront(WordOutcome outcome)
{
    if (outcome == WordOutcome::Cancelled) {
        raise();
        activateWindow();
    }
}

void coordinate_INPUT::runCaught(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& e) {
        Message m;
        m.text = e.what();
        m.icon = MessageIcon::Critical;
        sink_->show(m);
    }
}

void coordinate_INPUT::clearAllData()
{
    if (!DeleteAllByButton(case_().Section, *sink_))
        return;
    ClearKekkaList();
    layout::ResetAutoConditions(case_().Layout);
    SelectTab(SectionTab::Ground);
    for (SpreadGrid* g : grids_)
        g->clearBlock(1, 1, g->maxCols(), g->maxRows());
    strataRows_ = 0;
    SetStrataRows(0);
    ALL_Redraw();
}

void coordinate_INPUT::viewPopup()
{
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("地形図コピー"));
    QAction* print = menu.addAction(QStringLiteral("画面印刷"));
    QAction* file = menu.addAction(QStringLiteral("地形図ファイル出力"));
    QAction* chosen = menu.exec(QCursor::pos());
    if (chosen == copy)
        runCaught([this] { section::CopyPicture(*this); });
    else if (chosen == print)
        PrintSectionView(*view_, this);
    else if (chosen == file)
        runCaught([this] { SavePictureFile(*this); });
}

void coordinate_INPUT::notThere()
{
    ShowNotAvailable(*sink_);
}

void coordinate_INPUT::CloseWindow()
{
    hide();
    if (links_.MainWindow != nullptr) {
        links_.MainWindow->setEnabled(true);
        links_.MainWindow->activateWindow();
    }
    flow_->Close();
    mouse_.ResetZoom();
    view_->resetZoom();
    keepSize();
    const int kind = returnKind_;
    returnKind_ = 0;
    if (kind >= 1 && kind <= 3)
        links_.Commands->OpenSettings(static_cast<std::int16_t>(kind - 1));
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

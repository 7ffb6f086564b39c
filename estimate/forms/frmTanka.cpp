/*
 * Edits the unit prices of one price file in a dialog with a page for general kinds, one for
 * machines and one for back-fill, plus a side grid of base plates. Open reads the file into data_;
 * the kind combo then picks what showKind turns into shown_ and paints. Edits travel back through
 * storeKind and storeMachines into data_, and reach the disk only in savePriceFile. A kind
 * therefore has to be stored before another one replaces shown_, because shown_ is also what the
 * edited texts are stored against. The flags loaded_, ready_ and kindChanging_ keep combo and
 * radio signals from acting while a file or kind is being changed.
 */
#include "estimate/forms/frmTanka.h"

#include "common/ErrorReport.h"
#include "common/MessageSink.h"
#include "common/forms/QtText.h"
#include "estimate/engine/CostFileCommon.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/RodoState.h"
#include "estimate/forms/CenterForm.h"
#include "estimate/forms/EditorWindowKit.h"
#include "estimate/forms/EstimateExplanations.h"
#include "estimate/forms/FileCombo.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/SpreadCell.h"
#include "platform/widgets/SpreadGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace tarvek::estimate::forms {

using tarvek::forms::qs;
using tarvek::forms::u8;
using widgets::CellType;
using widgets::SpreadGrid;

namespace tanka_form {

// These are indexes into pages_, so they must match the order in which buildControls adds the
// pages.
constexpr int kPageKinds = 0;
constexpr int kPageMachines = 1;
constexpr int kPageBackfill = 2;
// The trailing value is in blue-green-red order: C0, FF, FF there is red FF, green FF, blue C0
// here, a light yellow.
constexpr const char* kLockedComboStyle = "QComboBox { background-color: #FFFFC0; }"; // &H00C0FFFF&

// Lays a cell table into a grid: headings, column kinds, widths, texts.
void PaintTable(SpreadGrid& grid, const PriceCellTable& t, bool headingsInRowZero)
{
    // The clear comes before the resize, so it covers the extent of the table painted before.
    grid.clearBlock(1, 1, grid.maxCols(), grid.maxRows());
    grid.setMaxRows(t.Rows);
    grid.setMaxCols(t.Cols);
    for (int c = 1; c <= t.Cols; ++c) {
        // Headings, Columns and Widths count from 0 while grid columns count from 1: grid column 1
        // uses entry 0.
        const auto i = static_cast<std::size_t>(c - 1);
        if (headingsInRowZero)
            grid.setText(c, 0, qs(t.Headings[i]));
        switch (t.Columns[i]) {
        case PriceCellTable::Column::Price:
            grid.setCellType(c, -1, CellType::Float);
            grid.setNumberFormat(c, -1, 0, 0, kPriceCellMaximum);
            // Price cells are explicitly unlocked here, so a caller that wants a read-only grid
            // must lock it again after painting.
            grid.setCellFormat(c, -1, [](widgets::CellFormat& f) {
                f.thousands = true;
                f.locked = false;
                f.alignment = Qt::AlignRight | Qt::AlignVCenter;
            });
            break;
        // Text and Name look alike here; they differ in ReadTable, which reads Name columns back
        // but keeps the shown value of Text columns.
        case PriceCellTable::Column::Text:
        case PriceCellTable::Column::Name:
            grid.setCellType(c, -1, CellType::StaticText);
            grid.setMultiLine(c, -1, true);
            grid.setAlignment(c, -1, (c == 1 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
            break;
        }
        // A width of 0 or less leaves the column as wide as it was.
        if (t.Widths[i] > 0)
            grid.setColumnWidthChars(c, t.Widths[i]);
    }
    // The back-fill grid: the names row is editable text, its fixed rows
    // are static.
    if (t.NameRow > 0) {
        // Starts at column 2, so column 1 keeps its column format as the row label. This overrides
        // single cells of columns formatted above and so has to come after that loop.
        for (int c = 2; c <= t.Cols; ++c) {
            grid.setCellType(c, t.NameRow, CellType::Edit);
            grid.setAlignment(c, t.NameRow, Qt::AlignHCenter | Qt::AlignVCenter);
            for (const int r : t.FixedRows) {
                grid.setCellType(c, r, CellType::StaticText);
                grid.setAlignment(c, r, Qt::AlignHCenter | Qt::AlignVCenter);
            }
        }
    }
    for (int r = 1; r <= t.Rows; ++r) {
        for (int c = 1; c <= t.Cols; ++c)
            grid.setText(c, r, qs(t.At(c, r)));
    }
}

// The grid's texts in the shape of the table it shows.
PriceCellTable ReadTable(const SpreadGrid& grid, const PriceCellTable& shown)
{
    // Starting from a copy keeps the headings, widths and fixed texts of the shown table; only
    // cells of Price and Name columns are replaced. The loops follow the size of that table, not
    // that of the grid.
    PriceCellTable t = shown;
    for (int r = 1; r <= t.Rows; ++r) {
        for (int c = 1; c <= t.Cols; ++c) {
            if (t.Columns[static_cast<std::size_t>(c - 1)] != PriceCellTable::Column::Text)
                t.At(c, r) = u8(grid.text(c, r));
        }
    }
    return t;
}

// Used for the view-only form, where the combos still show the file and kind but cannot change
// them.
void SetComboLocked(QComboBox& combo)
{
    combo.setEnabled(false);
    combo.setStyleSheet(QString::fromLatin1(kLockedComboStyle));
}

} // namespace tanka_form

using namespace tanka_form;

frmTanka::frmTanka(QWidget* parent, RodoState& state, MessageSink& sink, AskFileName askFileName)
    : QDialog(parent), state_(state), sink_(sink), askFileName_(std::move(askFileName))
{
    // An empty callable means the caller has no file name prompt of its own, so the standard one
    // is used with this dialog as its parent.
    if (!askFileName_)
        askFileName_ = DefaultAskEditorFileName(this, state_, sink_);
    buildControls();
}

// Runs the editor modally on the given file; page selects the list of kinds offered in the combo.
// The result is read after exec returns, so it tells whether the file was saved during this run.
bool frmTanka::ShowForm(QWidget* parent, RodoState& state, MessageSink& sink, const std::string& fileName,
                        std::int16_t page)
{
    frmTanka form(parent, state, sink);
    form.Open(fileName, page);
    CenterForm(form);
    form.exec();
    return form.Saved();
}

// Shows the back-fill prices for reading only. A frameType within range limits the view to that
// type; other values leave the types free to choose.
std::int16_t frmTanka::ShowFormUragomeOnly(QWidget* parent, RodoState& state, MessageSink& sink,
                                           const std::string& fileName, std::int16_t frameType)
{
    frmTanka form(parent, state, sink);
    form.Open(fileName, 4, true, frameType);
    // applyViewOnly has set -1 because the file combo has no selection; exec must not run then, as
    // there is no file to show.
    if (form.Result() == -1)
        return -1; // closed at its first activation
    CenterForm(form);
    form.exec();
    return form.Result();
}

// Creates the controls and connects their signals last, so setting up the grids and buttons cannot
// run the handlers.
void frmTanka::buildControls()
{
    SetEditorWindowLook(*this, QStringLiteral("frmTanka"), QStringLiteral("単価設定"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("単価選択"), this));
    cboKind_ = new QComboBox(this);
    cboKind_->setObjectName(QStringLiteral("cboKind"));
    cboKind_->setMaxVisibleItems(35);
    cboKind_->setMinimumWidth(300);
    top->addWidget(cboKind_);
    top->addStretch();
    cboData_ = AddEditorFileCombo(*top, this);

    pages_ = new QStackedWidget(this);

    // The kind page.
    auto* kindPage = new QWidget(pages_);
    auto* kindLayout = new QVBoxLayout(kindPage);
    sprTanka_ = new SpreadGrid(kindPage);
    sprTanka_->setObjectName(QStringLiteral("sprTanka"));
    kindLayout->addWidget(sprTanka_, 1);
    lblNote_ = new QLabel(kindPage);
    lblNote_->setObjectName(QStringLiteral("lblNote"));
    lblNote_->setStyleSheet(QStringLiteral("color: #800000;"));
    lblNote_->hide();
    kindLayout->addWidget(lblNote_);
    for (std::size_t i = 0; i < lblBikou_.size(); ++i) {
        lblBikou_[i] = new QLabel(kindPage);
        lblBikou_[i]->setObjectName(QStringLiteral("lblBikou%1").arg(i));
        kindLayout->addWidget(lblBikou_[i]);
    }
    auto* ktbRow = new QHBoxLayout;
    ktbRow->addStretch();
    TvBtnKTB_ = new widgets::FlatButton(QStringLiteral("解説"), kindPage);
    TvBtnKTB_->setObjectName(QStringLiteral("TvBtnKTB"));
    TvBtnKTB_->hide();
    ktbRow->addWidget(TvBtnKTB_);
    kindLayout->addLayout(ktbRow);
    pages_->addWidget(kindPage);

    // The machine page.
    auto* machinePage = new QWidget(pages_);
    auto* machineLayout = new QVBoxLayout(machinePage);
    sprMachine_ = new SpreadGrid(machinePage);
    sprMachine_->setObjectName(QStringLiteral("sprMachine"));
    // The machine grid has a fixed size. Column 4 is the price and the one column that is read
    // back; the others are static text.
    sprMachine_->setMaxCols(4);
    sprMachine_->setMaxRows(kMachineRowCount);
    const char* machineHeadings[] = {"機械名", "規格", "単位", "単価"};
    for (int c = 1; c <= 4; ++c)
        sprMachine_->setText(c, 0, QString::fromUtf8(machineHeadings[c - 1]));
    for (int c = 1; c <= 3; ++c)
        sprMachine_->setCellType(c, -1, CellType::StaticText);
    sprMachine_->setCellType(4, -1, CellType::Float);
    sprMachine_->setNumberFormat(4, -1, 0, 0, kPriceCellMaximum);
    sprMachine_->setCellFormat(4, -1, [](widgets::CellFormat& f) { f.thousands = true; });
    // The unit text is written once, here. Later fills and clears leave column 3 alone, so it must
    // not be cleared elsewhere without being written again.
    for (int r = 1; r <= kMachineRowCount; ++r)
        sprMachine_->setText(3, r, QStringLiteral("円/日"));
    sprMachine_->setColumnWidthChars(1, 30);
    sprMachine_->setColumnWidthChars(2, 30);
    sprMachine_->setColumnWidthChars(3, 8);
    sprMachine_->setColumnWidthChars(4, 12);
    machineLayout->addWidget(sprMachine_);
    lblMachineNote_ = new QLabel(
        QStringLiteral("※空欄で編集できない行は、単価ファイルにその機械の単価の記録がありません。"), machinePage);
    lblMachineNote_->setObjectName(QStringLiteral("lblMachineNote"));
    lblMachineNote_->setStyleSheet(QStringLiteral("color: #800000;"));
    lblMachineNote_->hide();
    machineLayout->addWidget(lblMachineNote_);
    pages_->addWidget(machinePage);

    // The back-fill page.
    auto* backfillPage = new QWidget(pages_);
    auto* backfillLayout = new QVBoxLayout(backfillPage);
    auto* options = new QHBoxLayout;
    const char* optionNames[] = {"クロスタイプ", "セミスクエアタイプ", "スクエアタイプ"};
    for (int t = 0; t < kBackfillFrameTypes; ++t) {
        auto* option = new QRadioButton(QString::fromUtf8(optionNames[t]), backfillPage);
        option->setObjectName(QStringLiteral("OptZabuton%1").arg(t));
        OptZabuton_[static_cast<std::size_t>(t)] = option;
        options->addWidget(option);
        // A change of type toggles two buttons, the old one off and the new one on. Only the one
        // going on is handled, so the change runs once. The index t is captured by value because
        // the loop variable is gone by then.
        connect(option, &QRadioButton::toggled, this, [this, t](bool on) {
            if (on)
                OptZabuton_Click(t);
        });
    }
    options->addStretch();
    TvFlatBtn1_ = new widgets::FlatButton(QStringLiteral("解説"), backfillPage);
    TvFlatBtn1_->setObjectName(QStringLiteral("TvFlatBtn1"));
    options->addWidget(TvFlatBtn1_);
    backfillLayout->addLayout(options);
    auto* unit = new QLabel(QStringLiteral("施工単価 (円/基)"), backfillPage);
    unit->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    backfillLayout->addWidget(unit);
    sprZabuton_ = new SpreadGrid(backfillPage);
    sprZabuton_->setObjectName(QStringLiteral("sprZabuton"));
    backfillLayout->addWidget(sprZabuton_, 1);
    backfillLayout->addWidget(
        new QLabel(QStringLiteral("※受圧板寸法が縦、横で異なる場合は、大きい方を採用"), backfillPage));
    backfillLayout->addWidget(new QLabel(
        QStringLiteral("※現場打コンクリート枠、吹付枠、連続板の受圧板寸法 L は、スパン長 l になります"), backfillPage));
    pages_->addWidget(backfillPage);

    // The GRASP base plates.
    PicBP_ = new QWidget(this);
    PicBP_->setObjectName(QStringLiteral("PicBP"));
    auto* bpLayout = new QVBoxLayout(PicBP_);
    bpLayout->setContentsMargins(0, 0, 0, 0);
    bpLayout->addWidget(new QLabel(QStringLiteral("鋼製支圧板（ベースプレート）"), PicBP_));
    SpdGRBPPrice_ = new SpreadGrid(PicBP_);
    SpdGRBPPrice_->setObjectName(QStringLiteral("SpdGRBPPrice"));
    SpdGRBPPrice_->setMaxCols(2);
    SpdGRBPPrice_->setMaxRows(kGraspBasePlateCount);
    SpdGRBPPrice_->setCellType(1, -1, CellType::Float);
    SpdGRBPPrice_->setNumberFormat(1, -1, 0, 0, kPriceCellMaximum);
    SpdGRBPPrice_->setCellFormat(1, -1, [](widgets::CellFormat& f) { f.thousands = true; });
    SpdGRBPPrice_->setCellType(2, -1, CellType::StaticText);
    SpdGRBPPrice_->setText(1, 0, QStringLiteral("単価"));
    SpdGRBPPrice_->setText(2, 0, QStringLiteral("単位"));
    for (int r = 1; r <= kGraspBasePlateCount; ++r)
        SpdGRBPPrice_->setText(2, r, QStringLiteral("(枚)"));
    bpLayout->addWidget(SpdGRBPPrice_);
    // Stays hidden until showPages meets the kind these plates belong to.
    PicBP_->hide();

    bar_ = BuildEditorSaveBar(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    auto* middle = new QHBoxLayout;
    middle->addWidget(pages_, 1);
    middle->addWidget(PicBP_);
    layout->addLayout(middle, 1);
    layout->addLayout(bar_.layout);
    resize(729, 507); // 10935 x 7605 twips

    widgets::CommonControl::SetFormSpreadStyle(*this);
    // The back-fill grid carries its headings in its first rows.
    sprZabuton_->view()->horizontalHeader()->hide();

    connect(cboKind_, &QComboBox::currentIndexChanged, this, [this] { cboKind_Click(); });
    connect(cboData_, &QComboBox::currentIndexChanged, this, [this] { cboData_Click(); });
    connect(bar_.save, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(bar_.reName, &QPushButton::clicked, this, [this] { CmdReName_Click(); });
    connect(bar_.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(TvFlatBtn1_, &QAbstractButton::clicked, this, [this] { DlgUragomeTanka::ShowForm(this, state_, sink_); });
    connect(TvBtnKTB_, &QAbstractButton::clicked, this, [this] {
        const int pos = cboKind_->currentIndex();
        // An empty combo has index -1 and gives 0; the index is tested before kindCodes_ is read.
        const int kind = pos >= 0 && kindCodes_[static_cast<std::size_t>(pos)] == kKindKtbTensionSC ? 1 : 0;
        // A handler in ktbExplanation_ takes the place of the built-in explanation window.
        if (ktbExplanation_)
            ktbExplanation_(this, kind);
        else
            DlgKaisetuKTB::ShowForm(this, state_, kind);
    });
    for (SpreadGrid* grid : {sprTanka_, sprMachine_, sprZabuton_, SpdGRBPPrice_}) {
        connect(grid, &SpreadGrid::keyPressed, this,
                [grid](int key, Qt::KeyboardModifiers) { widgets::CommonControl::ClearSpreadSelection(*grid, key); });
    }
}

// Resets the state, loads the file and fills the window. The flags are cleared before the file
// combo is filled, since filling it can change its selection: cboData_Click then finds loaded_
// false and merely sets it, instead of loading a file.
void frmTanka::Open(const std::string& fileName, int page, bool viewOnly, int frameType)
{
    result_ = 0;
    viewOnly_ = viewOnly;
    fileName_ = fileName;
    page_ = page;
    // Out-of-range types become -1, which applyViewOnly takes as no restriction.
    initialFrameType_ = frameType >= 0 && frameType < kBackfillFrameTypes ? frameType : -1;
    fileState_ = EditorFileState::OpenFailed;
    ready_ = false;
    loaded_ = false;

    FillEditorFileCombo(state_, sink_, *cboData_, fileName_);
    loadFile();
    // A file that was read but is not valid also goes this way: its kind list stays empty, ready_
    // stays false, and showPriceFile deals with its state.
    if (fileState_ != EditorFileState::OpenFailed) {
        fillKindCombo();
        ready_ = fileState_ == EditorFileState::Valid;
        showPriceFile();
    } else {
        bar_.setSaving(false);
        fillKindCombo(); // empty: nothing of an earlier file is offered
        cboKind_->setEnabled(false);
        sprTanka_->hide();
        bar_.history->clear();
    }
    loaded_ = true;
    // Comes last because it picks a kind and runs cboKind_Click, which needs the kind list, data_
    // and ready_ in place.
    if (viewOnly_)
        applyViewOnly();
}

void frmTanka::loadFile()
{
    fileState_ = ReadEditorFileReported(state_, sink_, fileName_, data_);
    // The start positions belong to one file's items. They are emptied for a file that is not
    // valid, so positions of an earlier file are never applied to other data.
    if (fileState_ == EditorFileState::Valid)
        starts_ = FindKindStarts(data_.Info);
    else
        starts_ = KindStarts{};
}

// Builds the combo and kindCodes_ side by side: entry n of the combo is the kind in kindCodes_[n],
// and the handlers depend on that. Signals are blocked so that clearing and filling do not run
// cboKind_Click.
void frmTanka::fillKindCombo()
{
    const bool blocked = cboKind_->blockSignals(true);
    cboKind_->clear();
    kindCodes_.clear();
    // Only a file just read names the kinds: a rejected file offers none
    // rather than an earlier file's names.
    if (fileState_ == EditorFileState::Valid) {
        for (const std::int16_t kind : PriceEditorPageKinds(page_)) {
            kindCodes_.push_back(kind);
            const typPRICEINFO& info = data_.Info;
            // A kind beyond the file's name table still gets an entry, with a blank name, so the
            // combo and kindCodes_ keep the same length.
            cboKind_->addItem(kind <= info.usrAnc.count() ? qs(info.usrAnc(kind).strEditName) : QString());
        }
    }
    cboKind_->setCurrentIndex(kindCodes_.empty() ? -1 : 0);
    // Puts back the earlier blocking state instead of simply unblocking, so a caller that had
    // blocked the signals keeps them blocked.
    cboKind_->blockSignals(blocked);
    cboKind_->setEnabled(!kindCodes_.empty());
    // Kind 0 stands for no kind and hides the pages.
    showPages(kindCodes_.empty() ? 0 : kindCodes_.front());
    if (fileState_ == EditorFileState::Valid && kindCodes_.empty()) {
        lblNote_->setText(QStringLiteral("この単価のページはありません。"));
        lblNote_->show();
    }
}

void frmTanka::showPriceFile()
{
    if (!ShowOpenedEditorFile(sink_, fileName_, fileState_, data_, bar_, [this] { clearGrids(); }))
        return;
    const int pos = cboKind_->currentIndex();
    // The machine kind has its own page and does not go through showKind.
    if (pos >= 0 && kindCodes_[static_cast<std::size_t>(pos)] != kKindMachine)
        showKind(pos);
    // The machine rows are filled whichever kind is selected, so they are ready when the user
    // turns to that page and storeMachines has rows to store against.
    showMachineRows();
}

// Forgets what was shown along with the texts. With machinesShown_ false, storeMachines does
// nothing, so the blanked cells are not stored as prices.
void frmTanka::clearGrids()
{
    sprTanka_->clearBlock(1, 1, sprTanka_->maxCols(), sprTanka_->maxRows());
    // Clears from column 4 on, which keeps the names and the unit text.
    sprMachine_->clearBlock(4, 1, sprMachine_->maxCols(), sprMachine_->maxRows());
    shown_ = KindGrid{};
    shownPosition_ = -1;
    machinesShown_ = false;
}

// Must run before paintKindGrid, which uses visibleRows_ to limit the height of the grid.
void frmTanka::prepareKindGrid(std::int16_t kind)
{
    const KindRemarks remarks = RemarksOfKind(kind);
    for (std::size_t i = 0; i < lblBikou_.size(); ++i)
        lblBikou_[i]->setText(qs(remarks.Labels[i]));
    TvBtnKTB_->setVisible(remarks.KtbButton);
    sprTanka_->setActiveCell(3, 1);
    visibleRows_ = remarks.VisibleRows;
}

// Replaces shown_ without storing it, so callers store the previous kind first. The position must
// be a valid index into kindCodes_; it is not checked here. For back-fill, frameType_ must already
// be set.
void frmTanka::showKind(int position)
{
    const std::int16_t kind = kindCodes_[static_cast<std::size_t>(position)];
    shownPosition_ = position;
    prepareKindGrid(kind);
    shown_ = ShowKindPrices(data_.Info, starts_, kind, frameType_);
    if (shown_.Layout == KindLayout::Backfill)
        paintBackfill();
    else
        paintKindGrid();
}

void frmTanka::paintKindGrid()
{
    sprTanka_->setRedraw(false);
    PaintTable(*sprTanka_, shown_.Table, true);
    // The grid shows the kind's visible rows at most; the rest scroll.
    int height = sprTanka_->fullHeight();
    // Takes the heights of the surplus rows off the full height. With 30 rows and 20 visible ones,
    // rows 21 to 30 are subtracted; with 20 rows or fewer the loop does not run and the full
    // height stands.
    for (int r = visibleRows_ + 1; r <= sprTanka_->maxRows(); ++r)
        height -= sprTanka_->rowHeight(r);
    sprTanka_->setMaximumHeight(height);
    sprTanka_->setEnabled(shown_.Usable);
    lblNote_->setText(qs(shown_.Note));
    lblNote_->setVisible(!shown_.Usable);
    if (shown_.Layout == KindLayout::Grasp) {
        const int k = shown_.Kind;
        // The index just past the kind's items; the base plates are the last items of the kind.
        // With a start of 100, a count of 20 and, say, 4 plates, last is 120 and the plates are
        // items 116 to 119.
        const int last =
            starts_.ItemStart[static_cast<std::size_t>(k)] + starts_.ItemCount[static_cast<std::size_t>(k)];
        for (int b = 0; b < kGraspBasePlateCount; ++b) {
            const int item = last - kGraspBasePlateCount + b;
            // The item is looked up only for a usable kind; otherwise the caption is left blank.
            SpdGRBPPrice_->setText(0, b + 1, shown_.Usable ? qs(data_.Info.usrItem(item).strCaption) : QString());
            SpdGRBPPrice_->setText(1, b + 1, qs(shown_.BasePlates[static_cast<std::size_t>(b)]));
        }
        SpdGRBPPrice_->setEnabled(shown_.Usable);
    }
    sprTanka_->setRedraw(true);
}

void frmTanka::paintBackfill()
{
    sprZabuton_->setRedraw(false);
    PaintTable(*sprZabuton_, shown_.Table, false);
    sprZabuton_->setColumnWidthChars(1, 12);
    // With a font height of 16 pixels this gives 3 * 16 + 6 = 54.
    sprZabuton_->setRowHeight(1, 3 * sprZabuton_->fontMetrics().height() + 6); // the three-line heading
    // Needed after each paint, because PaintTable unlocks the price columns.
    if (viewOnly_) {
        // The view shows the registered prices; nothing of them can change.
        sprZabuton_->setLocked(-1, -1, true);
        sprZabuton_->setProtect(true);
    }
    // In the view the grid stays enabled even for an unusable kind; the locks above already
    // prevent changes.
    sprZabuton_->setEnabled(shown_.Usable || viewOnly_);
    sprZabuton_->setRedraw(true);
}

void frmTanka::showMachineRows()
{
    // machines_ keeps the rows as shown, and storeMachines later passes them on together with the
    // edited prices.
    machines_ = ShowMachineRows(data_.Info, starts_);
    machinesShown_ = true;
    lblMachineNote_->setVisible(
        std::any_of(machines_.begin(), machines_.end(), [](const MachineRow& row) { return !row.Usable; }));
    for (int r = 1; r <= kMachineRowCount; ++r) {
        const MachineRow& row = machines_[static_cast<std::size_t>(r - 1)];
        sprMachine_->setText(1, r, qs(row.Name1));
        sprMachine_->setText(2, r, qs(row.Name2));
        sprMachine_->setText(4, r, qs(row.Price));
        // A row without a usable price record is locked, so nothing can be typed that has no place
        // in the file.
        sprMachine_->setLocked(4, r, !row.Usable);
    }
}

// Has to run before the grids are read, so that an entry still open in a cell is part of the
// texts.
void frmTanka::commitEdits()
{
    for (SpreadGrid* grid : {sprTanka_, sprMachine_, sprZabuton_, SpdGRBPPrice_})
        grid->commitEntry();
}

// Moves the shown kind's texts into data_, not to the file. An unusable kind is skipped. It may
// throw; shown_ then keeps its old values, and the callers report the error and stay on that kind.
void frmTanka::storeKind()
{
    if (!shown_.Usable)
        return;
    const SpreadGrid& grid = shown_.Layout == KindLayout::Backfill ? *sprZabuton_ : *sprTanka_;
    const PriceCellTable edited = ReadTable(grid, shown_.Table);
    // Starts with the plates as shown, so for other layouts they are passed on unchanged.
    std::array<std::string, kGraspBasePlateCount> plates = shown_.BasePlates;
    if (shown_.Layout == KindLayout::Grasp) {
        for (int b = 0; b < kGraspBasePlateCount; ++b)
            plates[static_cast<std::size_t>(b)] = u8(SpdGRBPPrice_->text(1, b + 1));
    }
    StoreKindPrices(data_.Info, starts_, shown_, edited, plates);
    // What the grid holds is now in the data: a later store compares with it.
    shown_.Table = edited;
    shown_.BasePlates = plates;
}

void frmTanka::storeMachines()
{
    // Without shown rows the grid holds no prices of this file, and storing its texts would
    // overwrite data_ with them.
    if (!machinesShown_)
        return;
    std::array<std::string, kMachineRowCount> edited;
    for (int r = 1; r <= kMachineRowCount; ++r)
        edited[static_cast<std::size_t>(r - 1)] = u8(sprMachine_->text(4, r));
    StoreMachineRows(data_.Info, starts_, machines_, edited);
    // The stored prices become the new reference, so a second store works from them and not from
    // the prices first shown.
    for (std::size_t r = 0; r < edited.size(); ++r)
        machines_[r].Price = edited[r];
}

// Brings all pending edits into data_ ahead of a file save. On false the file must not be written:
// an exception may have come after the kind was stored but before the machines were.
bool frmTanka::storeGrids()
{
    commitEdits();
    try {
        storeKind();
        storeMachines();
        return true;
    } catch (const std::exception& e) {
        ShowRunError(sink_, "単価を保存できませんでした。", e);
        return false;
    }
}

// Writes data_ to fileName_. The file switch treats a result of 0 as success; grid edits are
// included only if storeGrids ran before.
std::uint8_t frmTanka::savePriceFile()
{
    return SaveEditorFile(state_, sink_, fileName_, kPriceReasonPriceEditor, data_, fileState_, *bar_.history, saved_);
}

// Only switches what is visible; the contents are painted elsewhere. The base plates are hidden
// first and come back for their own kind alone.
void frmTanka::showPages(std::int16_t kind)
{
    PicBP_->hide();
    pages_->setVisible(kind != 0);
    if (kind == kKindMachine) {
        pages_->setCurrentIndex(kPageMachines);
    } else if (kind == kKindBackfill) {
        pages_->setCurrentIndex(kPageBackfill);
        auto* option = OptZabuton_[static_cast<std::size_t>(frameType_)];
        // The button is set to match frameType_, not clicked by the user, so its signal must not
        // run OptZabuton_Click. The button that goes off does signal, but that is ignored.
        const bool blocked = option->blockSignals(true);
        option->setChecked(true);
        option->blockSignals(blocked);
    } else {
        pages_->setCurrentIndex(kPageKinds);
        PicBP_->setVisible(kind == kKindGrasp);
    }
}

// Stores the kind being left, then shows the new one. Turning to the machine page skips both:
// shown_ and its grid keep the earlier kind, whose edits are stored at the next change of kind or
// save. While ready_ is false only the page changes.
void frmTanka::cboKind_Click()
{
    const int pos = cboKind_->currentIndex();
    if (pos < 0 || pos >= static_cast<int>(kindCodes_.size()))
        return;
    // Makes OptZabuton_Click return at once during the switch; each way out below has to clear it
    // again.
    kindChanging_ = true;
    const std::int16_t kind = kindCodes_[static_cast<std::size_t>(pos)];
    if (kind != kKindMachine && ready_) {
        commitEdits();
        try {
            storeKind();
        } catch (const std::exception& e) {
            // The grid keeps the kind and the entry that could not be stored.
            ShowRunError(sink_, "単価を保存できませんでした。", e);
            SelectComboQuietly(*cboKind_, shownPosition_);
            kindChanging_ = false;
            return;
        }
        // Each newly shown kind starts at the first frame type. This must follow storeKind and
        // precede showKind and showPages, which both use the value.
        frameType_ = 0;
        showKind(pos);
    }
    showPages(kind);
    kindChanging_ = false;
}

// Changes the frame type within the back-fill grid. The current prices are stored first, because
// shown_ is then replaced by those of the new type. If no usable back-fill table is shown, the
// type is just remembered.
void frmTanka::OptZabuton_Click(int frameType)
{
    if (kindChanging_)
        return;
    if (!shown_.Usable || shown_.Layout != KindLayout::Backfill) {
        frameType_ = frameType;
        return;
    }
    sprZabuton_->commitEntry();
    try {
        storeKind();
    } catch (const std::exception& e) {
        ShowRunError(sink_, "単価を保存できませんでした。", e);
        // frameType_ still names the old type here. Going from 0 to 2 with a failed store checks
        // button 0 again, so the buttons agree with the prices still in the grid.
        auto* option = OptZabuton_[static_cast<std::size_t>(frameType_)];
        const bool blocked = option->blockSignals(true);
        option->setChecked(true);
        option->blockSignals(blocked);
        return;
    }
    shown_ = ShowKindPrices(data_.Info, starts_, kKindBackfill, frameType);
    paintBackfill();
    // Set only once the new type is shown, since the error path above relies on the old value.
    frameType_ = frameType;
}

// Switches to another file after offering to save the current one. fileName_ is changed only after
// that, so both the save and the return of the combo on refusal still refer to the old file.
void frmTanka::cboData_Click()
{
    if (comboGuard_) {
        comboGuard_ = false;
        return;
    }
    if (!loaded_) {
        loaded_ = true;
        return;
    }
    // The file is written only if the grids could be stored, and the step succeeds only when
    // savePriceFile returns 0.
    if (!ConfirmEditorFileSwitch(sink_, fileState_, [this] { return storeGrids() && savePriceFile() == 0; })) {
        SelectFileQuietly(*cboData_, fileName_);
        return;
    }
    // Undoes the disabled combo and hidden grid that Open leaves when its file could not be
    // opened.
    cboKind_->setEnabled(true);
    sprTanka_->show();
    fileName_ = u8(cboData_->currentText());
    // While this is false a change of kind cannot store grid texts of the old file into the new
    // data_. It stays false if the new file cannot be opened.
    ready_ = false;
    loadFile();
    if (fileState_ == EditorFileState::OpenFailed) {
        bar_.setSaving(false);
    } else {
        fillKindCombo();
        ready_ = fileState_ == EditorFileState::Valid;
        showPriceFile();
    }
    loaded_ = true;
}

// Hands over the two steps of a save: grids into data_, then data_ into the file.
void frmTanka::CmdSave_Click()
{
    SaveEditorAndAccept(
        *this, [this] { return storeGrids(); }, [this] { return savePriceFile(); });
}

// savePriceFile reads fileName_ when it is run, so it writes under whatever name is set at that
// moment.
void frmTanka::CmdReName_Click()
{
    SaveEditorAsAndAccept(
        *this, askFileName_, fileName_, [this] { return storeGrids(); }, [this] { return savePriceFile(); });
}

// Turns the loaded editor into a read-only view of the back-fill prices; called at the end of
// Open.
void frmTanka::applyViewOnly()
{
    setWindowTitle(QStringLiteral("ざぶとんわく裏込め工の登録単価 閲覧"));
    bar_.cancel->setText(QStringLiteral("閉じる"));
    bar_.reName->hide();
    bar_.save->hide();
    SetComboLocked(*cboKind_);
    SetComboLocked(*cboData_);
    sprZabuton_->setLocked(-1, -1, true);
    sprZabuton_->setProtect(true);
    if (cboData_->currentIndex() < 0) {
        result_ = -1;
        return;
    }
    if (!kindCodes_.empty()) {
        SelectComboQuietly(*cboKind_, 0);
        // The quiet selection sends no signal, so the handler is called directly to show the kind.
        cboKind_Click();
    }
    // With -1 the first type is shown and all buttons stay enabled. With 1, type 1 is shown and
    // the other buttons are disabled.
    const int type = initialFrameType_ == -1 ? 0 : initialFrameType_;
    for (int t = 0; t < kBackfillFrameTypes; ++t)
        OptZabuton_[static_cast<std::size_t>(t)]->setEnabled(initialFrameType_ == -1 || t == type);
    // Checking a button that is already checked sends no toggled signal, so the handler is called
    // directly in that case; otherwise setChecked triggers it.
    if (OptZabuton_[static_cast<std::size_t>(type)]->isChecked())
        OptZabuton_Click(type);
    else
        OptZabuton_[static_cast<std::size_t>(type)]->setChecked(true);
}

} // namespace tarvek::estimate::forms

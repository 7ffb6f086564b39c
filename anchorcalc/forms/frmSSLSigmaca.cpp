/*
 * Shows the grout's stresses for two anchor methods in one grid and either edits the bottom row or
 * hands one value of it back. The constructor takes a working table per method from the library's
 * criteria and builds the grid; FillGrid redraws it whenever the method list changes. In edit mode
 * entries go into the working tables, so switching methods loses nothing, and only OK writes the
 * tables to the criteria. In pick mode OK reads the active cell, and the static ShowForm passes
 * that value on after the modal loop ends.
 */
#include "anchorcalc/forms/frmSSLSigmaca.h"

#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/EntryChecks.h"
#include "common/forms/WindowGeometry.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

namespace tarvek::anchor::forms {
namespace {

namespace kit = CriteriaDialogKit;

// First index into the strength, bond and stress arrays of both tables. The dialog reads and
// changes this set alone, the one in N/mm2.
constexpr std::size_t kSI = 1;
// Strength class k (0 to 4) sits in grid column k + 2, because column 1 holds the captions. The
// code goes back with col - 2, so column 6 is class 4.
constexpr int kClasses = 5;

// The cell checker gets this rule by address for each editable cell, so it has to outlive every
// dialog. That is why it stands at namespace scope and not inside the constructor.
const kit::EntryRule kSigmaRule{"グラウトの許容圧縮応力度", 0.1f, 9.99f, "0.00", 1, 2, kit::BlankRule::EmptyWhenZero};

} // namespace

// Both working tables have the same type although they come from different criteria files, so one
// grid and one set of handlers can serve both. They must be filled before FillGrid runs in the
// body.
frmSSLSigmaca::frmSSLSigmaca(QWidget* parent, clsAnchor& lib, std::int16_t mode, std::int16_t kouhoutype)
    : QDialog(parent), lib_(lib), mode_(mode), qsa_(lib.Criteria().Table<criteria_files::SK09>()),
      ssl_(lib.Criteria().Table<criteria_files::SK03>())
{
    setObjectName(QStringLiteral("frmSSLSigmaca"));
    setWindowTitle(QStringLiteral("グラウトの許容圧縮応力度"));
    setModal(true);
    setFont(kit::DialogFont());
    checks_ = new tarvek::forms::EntryChecks(this);

    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* inner = new QVBoxLayout(frame);
    cboKouhou_ = new QComboBox(frame);
    cboKouhou_->setObjectName(QStringLiteral("cboKouhou"));
    lblUnit3_ = new QLabel(frame);
    lblUnit3_->setObjectName(QStringLiteral("lblUnit3"));
    lblUnit3_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    auto* head = new QHBoxLayout;
    head->addWidget(cboKouhou_);
    head->addStretch();
    head->addWidget(lblUnit3_);
    inner->addLayout(head);
    spr3_ = new widgets::SpreadGrid(frame);
    spr3_->setObjectName(QStringLiteral("spr3"));
    inner->addWidget(spr3_, 0, Qt::AlignLeft);
    for (int i = 0; i < 2; ++i) {
        LblSankou_[i] = new QLabel(frame);
        LblSankou_[i]->setObjectName(QStringLiteral("LblSankou_%1").arg(i));
        inner->addWidget(LblSankou_[i]);
    }
    layout->addWidget(frame);
    layout->addStretch(1);
    const tarvek::forms::OkCancelRow buttons =
        tarvek::forms::MakeOkCancelRow(this, kit::ConfirmCaption(mode != kEditMode));
    QPushButton* ok = buttons.ok;
    ok->setDefault(true);
    layout->addLayout(buttons.row);

    // The grid: captions in column 1 and row 1, the two stresses below.
    widgets::CommonControl::SetSpreadStyle(*spr3_);
    // One caption column plus five classes makes six columns.
    spr3_->setMaxCols(1 + kClasses);
    spr3_->setMaxRows(3);
    spr3_->setBlockSelection(false);
    spr3_->setColumnHidden(0, true);
    spr3_->view()->horizontalHeader()->hide();
    // Every caption shows whole at the dialog's font.
    const QFontMetrics metrics(spr3_->view()->font());
    spr3_->setColumnWidth(1, metrics.horizontalAdvance(QStringLiteral("グラウトの許容圧縮応力度")) + 12);
    for (int col = 2; col <= 1 + kClasses; ++col) {
        // The widest class caption sets the width, but a column never gets narrower than 64
        // pixels, which leaves room for the numbers.
        spr3_->setColumnWidth(col, std::max(64, metrics.horizontalAdvance(QStringLiteral("40以上")) + 12));
    }
    const int rowHeight = metrics.height() + 6;
    const QColor grey = widgets::fromVbColor(widgets::VbSystemColor::kButtonFace);
    // A -1 stands for the whole column or row: this call covers column 1 in every row, the next
    // one row 1 in every column.
    spr3_->setCellType(1, -1, widgets::CellType::StaticText);
    spr3_->setCellType(-1, 1, widgets::CellType::StaticText);
    spr3_->setBackColor(1, -1, grey);
    spr3_->setBackColor(-1, 1, grey);
    spr3_->setBackColor(-1, 2, grey);
    for (int row = 1; row <= 3; ++row) {
        spr3_->setRowHeight(row, rowHeight);
    }
    spr3_->setText(1, 1, QStringLiteral("グラウトの設計基準強度"));
    spr3_->setText(1, 2, QStringLiteral("許容付着応力度"));
    spr3_->setText(1, 3, QStringLiteral("グラウトの許容圧縮応力度"));

    cboKouhou_->addItem(QStringLiteral("QSA型永久アンカー"));
    cboKouhou_->addItem(QStringLiteral("SSL永久アンカー"));
    FillGrid(kouhoutype);
    // Column 4 is class 2 in the stress row. Starting there means that OK in pick mode finds a
    // valid active cell even if the user never moves.
    spr3_->setActiveCell(4, 3);
    spr3_->setLocked(-1, 1, true);
    spr3_->setLocked(-1, 2, true);
    // Connected only after both items are in, because adding the first item to an empty combo box
    // already emits this signal.
    connect(cboKouhou_, &QComboBox::currentIndexChanged, this, [this](int index) { FillGrid(index); });
    if (mode == kEditMode) {
        // The whole stress row is opened first and its caption cell closed again afterwards. In
        // the reverse order the caption would become editable.
        spr3_->setLocked(-1, 3, false);
        spr3_->setLocked(1, 3, true);
        cboKouhou_->setCurrentIndex(0);
        // The list already stands at index 0, so the call above emits no signal. With kouhoutype 1
        // the grid would otherwise still show the SSL values under the QSA entry.
        FillGrid(0);
    } else if (mode == kPickMode) {
        spr3_->setLocked(-1, 3, true);
        // Any number other than 1 falls back to QSA, so the list and the grid always show one of
        // the two methods.
        cboKouhou_->setCurrentIndex(kouhoutype == 1 ? 1 : 0);
        FillGrid(cboKouhou_->currentIndex());
    }

    kit::FitGridToCells(*spr3_);
    // The size is frozen only after the grid has been fitted to its cells, so later resizing of
    // the dialog leaves the grid as it is.
    spr3_->setFixedSize(spr3_->size());
    // In pick mode cells_ stays null and OKButton_Click relies on that. The handlers below look up
    // the method at the moment of the entry, so a value lands in the table that is on show.
    if (mode == kEditMode) {
        // An entered stress is checked; 0 (a blank cell) stands for a strength without a value.
        cells_ = new kit::CheckedCells(
            *spr3_, *checks_, lib_,
            [](int col, int row) { return row == 3 && col >= 2 && col <= 1 + kClasses ? &kSigmaRule : nullptr; },
            [this](int col, int row, float value) {
                (cboKouhou_->currentIndex() == 0 ? qsa_ : ssl_).sngSigmaCa[kSI][static_cast<std::size_t>(col - 2)] =
                    value;
                (void)row;
            },
            [this](int col, int row) {
                spr3_->setNumber(
                    col, row,
                    (cboKouhou_->currentIndex() == 0 ? qsa_ : ssl_).sngSigmaCa[kSI][static_cast<std::size_t>(col - 2)]);
            },
            false);
    }
    connect(ok, &QPushButton::clicked, this, &frmSSLSigmaca::OKButton_Click);
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("frmSSLSigmaca"));
}

std::int16_t frmSSLSigmaca::ShowForm(QWidget* parent, clsAnchor& lib, float& Sigmaca, std::int16_t kouhoutype)
{
    return ShowForm(parent, lib, lib.State().DialogMode, Sigmaca, kouhoutype);
}

// The result is -1 only for a picked stress. Edit mode never sets the picked flag, so it gives 0
// even after a successful save.
std::int16_t frmSSLSigmaca::ShowForm(QWidget* parent, clsAnchor& lib, std::int16_t mode, float& Sigmaca,
                                     std::int16_t kouhoutype)
{
    frmSSLSigmaca dialog(parent, lib, mode, kouhoutype);
    dialog.exec();
    if (!dialog.picked()) {
        return 0;
    }
    Sigmaca = dialog.pickedStress();
    return -1;
}

// Fills the class columns from the working table, not from the criteria, so values edited before a
// change of method reappear when the user comes back.
void frmSSLSigmaca::FillGrid(int kouhoutype)
{
    // Any other number leaves cells and references as they are; only the unit label is written.
    if (kouhoutype == 0 || kouhoutype == 1) {
        const typIniSK03& table = kouhoutype == 0 ? qsa_ : ssl_;
        for (int k = 0; k < kClasses; ++k) {
            const int col = k + 2;
            spr3_->setText(col, 1, QString::fromStdString(table.strKyodo[kSI][static_cast<std::size_t>(k)]));
            kit::SetOpenNumberCell(*spr3_, col, 2, 2);
            kit::SetOpenNumberCell(*spr3_, col, 3, 2);
            spr3_->setNumber(col, 2, table.sngTau[kSI][static_cast<std::size_t>(k)]);
            spr3_->setNumber(col, 3, table.sngSigmaCa[kSI][static_cast<std::size_t>(k)]);
        }
        LblSankou_[0]->setText(QStringLiteral("参考文献：") + QString::fromStdString(table.strRef[0]));
        LblSankou_[1]->setText(QString::fromStdString(table.strRef[1]));
    }
    lblUnit3_->setText(QStringLiteral("(N/mm2)"));
}

void frmSSLSigmaca::spr3_Change(int col, int row)
{
    if (col < 2 || col > 1 + kClasses || row != 3) {
        return;
    }
    typIniSK03& table = cboKouhou_->currentIndex() == 0 ? qsa_ : ssl_;
    table.sngSigmaCa[kSI][static_cast<std::size_t>(col - 2)] =
        basAnchor::ToSingle(std::string_view(spr3_->text(col, row).toStdString()));
}

void frmSSLSigmaca::OKButton_Click()
{
    // Nothing is saved or picked while an entry is still refused. The null test covers pick mode,
    // which has no checked cells.
    if (!checks_->readyForOk() || (cells_ != nullptr && !cells_->readyForOk())) {
        return;
    }
    if (mode_ == kEditMode) {
        // Each table on its own: a failed SSL save (reported by the store)
        // does not keep the QSA values from theirs. A table changes only
        // with its file; after a failure the edits stay for another try.
        const bool sslSaved = lib_.Criteria().Save<criteria_files::SK03>(ssl_);
        const bool qsaSaved = lib_.Criteria().Save<criteria_files::SK09>(qsa_);
        // Tested only after both saves have run; joining the two calls with && would skip the
        // second one when the first fails. The dialog stays open if either failed, and the next OK
        // saves both again.
        if (!sslSaved || !qsaSaved) {
            return;
        }
    } else if (mode_ == kPickMode) {
        const int col = spr3_->activeCol();
        // With the active cell outside the stresses, for instance in the bond row, the dialog
        // still closes, but ShowForm then returns 0 and leaves the caller's value alone.
        if (spr3_->activeRow() == 3 && col >= 2 && col <= 1 + kClasses) {
            pickedStress_ = basAnchor::ToSingle(std::string_view(spr3_->text(col, 3).toStdString()));
            picked_ = true;
        }
    }
    accept();
}

} // namespace tarvek::anchor::forms

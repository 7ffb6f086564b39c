#include "anchorcalc/forms/frmSSLSigmaca.h"

#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace tarvek::anchor::forms {
namespace {

constexpr std::size_t kSI = 1;
constexpr int kClasses = 5;

} // namespace

frmSSLSigmaca::frmSSLSigmaca(QWidget* parent, clsAnchor& lib, std::int16_t mode, std::int16_t kouhoutype)
    : QDialog(parent), lib_(lib), mode_(mode), qsa_(lib.Criteria().Table<criteria_files::SK09>()),
      ssl_(lib.Criteria().Table<criteria_files::SK03>())
{
    using widgets::twipsToPixels;
    setObjectName(QStringLiteral("frmSSLSigmaca"));
    setWindowTitle(QStringLiteral("グラウトの許容圧縮応力度"));
    setModal(true);
    setFixedSize(twipsToPixels(7740), twipsToPixels(2820));

    auto* frame = new QGroupBox(this);
    frame->setGeometry(twipsToPixels(120, 120, 7425, 2145));
    cboKouhou_ = new QComboBox(frame);
    cboKouhou_->setObjectName(QStringLiteral("cboKouhou"));
    cboKouhou_->setGeometry(twipsToPixels(90, 60, 3135, 300));
    lblUnit3_ = new QLabel(frame);
    lblUnit3_->setObjectName(QStringLiteral("lblUnit3"));
    lblUnit3_->setGeometry(twipsToPixels(3870, 420, 3480, 195));
    lblUnit3_->setAlignment(Qt::AlignRight);
    spr3_ = new widgets::SpreadGrid(frame);
    spr3_->setObjectName(QStringLiteral("spr3"));
    spr3_->setGeometry(twipsToPixels(90, 660, 7260, 945));
    for (int i = 0; i < 2; ++i) {
        LblSankou_[i] = new QLabel(frame);
        LblSankou_[i]->setObjectName(QStringLiteral("LblSankou_%1").arg(i));
        LblSankou_[i]->setGeometry(twipsToPixels(1320, 1710 + 210 * i, 5985, 225));
    }
    auto* ok = new QPushButton(mode == kEditMode ? QStringLiteral("OK") : QStringLiteral("代入"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(twipsToPixels(4830, 2310, 1215, 375));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setGeometry(twipsToPixels(6240, 2310, 1215, 375));

    // The grid: captions in column 1 and row 1, the two stresses below.
    widgets::CommonControl::SetSpreadStyle(*spr3_);
    spr3_->setMaxCols(1 + kClasses);
    spr3_->setMaxRows(3);
    spr3_->setBlockSelection(false);
    spr3_->setColumnHidden(0, true);
    spr3_->view()->horizontalHeader()->hide();
    spr3_->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    spr3_->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int inner = spr3_->width() - 2 * spr3_->view()->frameWidth();
    const int classWidth = (inner - 164) / kClasses;
    spr3_->setColumnWidth(1, inner - kClasses * classWidth);
    for (int col = 2; col <= 1 + kClasses; ++col) {
        spr3_->setColumnWidth(col, classWidth);
    }
    const int rowHeight = (spr3_->height() - 2 * spr3_->view()->frameWidth()) / 3;
    const QColor grey = widgets::fromVbColor(widgets::VbSystemColor::kButtonFace);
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
    spr3_->setActiveCell(4, 3);
    spr3_->setLocked(-1, 1, true);
    spr3_->setLocked(-1, 2, true);
    connect(cboKouhou_, &QComboBox::currentIndexChanged, this, [this](int index) { FillGrid(index); });
    if (mode == kEditMode) {
        spr3_->setLocked(-1, 3, false);
        spr3_->setLocked(1, 3, true);
        cboKouhou_->setCurrentIndex(0);
        FillGrid(0);
    } else if (mode == kPickMode) {
        spr3_->setLocked(-1, 3, true);
        cboKouhou_->setCurrentIndex(kouhoutype == 1 ? 1 : 0);
        FillGrid(cboKouhou_->currentIndex());
    }

    connect(spr3_, &widgets::SpreadGrid::changed, this, &frmSSLSigmaca::spr3_Change);
    connect(ok, &QPushButton::clicked, this, &frmSSLSigmaca::OKButton_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::int16_t frmSSLSigmaca::ShowForm(QWidget* parent, clsAnchor& lib, float& Sigmaca, std::int16_t kouhoutype)
{
    return ShowForm(parent, lib, lib.State().DialogMode, Sigmaca, kouhoutype);
}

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

void frmSSLSigmaca::FillGrid(int kouhoutype)
{
    if (kouhoutype == 0 || kouhoutype == 1) {
        const typIniSK03& table = kouhoutype == 0 ? qsa_ : ssl_;
        for (int k = 0; k < kClasses; ++k) {
            const int col = k + 2;
            spr3_->setText(col, 1, QString::fromStdString(table.strKyodo[kSI][static_cast<std::size_t>(k)]));
            spr3_->setNumberFormat(col, 2, 2, 0.1, 9.99);
            spr3_->setNumberFormat(col, 3, 2, 0.1, 9.99);
            spr3_->setCellType(col, 2, widgets::CellType::Float);
            spr3_->setCellType(col, 3, widgets::CellType::Float);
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
    if (mode_ == kEditMode) {
        // Each table on its own: a failed SSL save (reported by the store)
        // does not keep the QSA values from theirs. A table changes only
        // with its file.
        lib_.Criteria().Save<criteria_files::SK03>(ssl_);
        lib_.Criteria().Save<criteria_files::SK09>(qsa_);
    } else if (mode_ == kPickMode) {
        const int col = spr3_->activeCol();
        if (spr3_->activeRow() == 3 && col >= 2 && col <= 1 + kClasses) {
            pickedStress_ = basAnchor::ToSingle(std::string_view(spr3_->text(col, 3).toStdString()));
            picked_ = true;
        }
    }
    accept();
}

} // namespace tarvek::anchor::forms

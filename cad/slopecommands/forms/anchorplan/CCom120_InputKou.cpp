#include "cad/slopecommands/forms/anchorplan/CCom120_InputKou.h"

#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "cad/slopecommands/engine/anchorplan/SpecListRows.h"
#include "platform/widgets/SpreadGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

CCom120_InputKou::CCom120_InputKou(CAncSettei& settings, QWidget* parent) : QDialog(parent), settings_(settings)
{
    setWindowTitle(QStringLiteral("孔番号の入力"));
    auto* caption = new QLabel(QStringLiteral("孔番号の付け出し文字を設定してください"), this);
    grid_ = new widgets::SpreadGrid(this);
    grid_->setMaxCols(3);
    grid_->setMaxRows(3);
    grid_->setBlockSelection(false);
    grid_->setCellType(1, -1, widgets::CellType::StaticText);
    grid_->setCellType(3, -1, widgets::CellType::StaticText);
    grid_->setAlignment(1, -1, Qt::AlignCenter);
    grid_->setAlignment(3, -1, Qt::AlignCenter);
    grid_->setHeaderText(0, 1, QStringLiteral("選択"));
    grid_->setHeaderText(0, 2, QStringLiteral("開始文字"));
    grid_->setHeaderText(0, 3, QStringLiteral("備考"));
    grid_->setText(0, 1, QStringLiteral("番号順"));
    grid_->setText(0, 2, QStringLiteral("ABC順"));
    grid_->setText(0, 3, QStringLiteral("いろは順"));
    caption->setBuddy(grid_);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    ok_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);

    labels_ = speclist::LabelsOf(settings_);
    grid_->setActiveCell(1, 2);
    ShowTable(true);
    grid_->fitColumnsToTexts();
    resize(grid_->fullWidth() + 24, sizeHint().height());

    connect(grid_, &widgets::SpreadGrid::clicked, this, &CCom120_InputKou::OnClickSpread);
    connect(grid_, &widgets::SpreadGrid::changed, this, &CCom120_InputKou::OnChangeSpread);
    connect(ok_, &QPushButton::clicked, this, &CCom120_InputKou::onOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

CCom120_InputKou::~CCom120_InputKou() = default;

void CCom120_InputKou::ShowTable(bool normalize)
{
    showing_ = true;
    const int col = grid_->activeCol();
    const int row = grid_->activeRow();
    if (normalize) {
        labels_.Normalize();
    }
    grid_->clearBlock(1, 1, 3, 3);
    grid_->setHeaderText(0, 0, QStringLiteral("項目名"));
    const speclist::KouTable table = speclist::MakeKouTable(labels_);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            const speclist::KouCell& cell = table[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
            grid_->setText(c, r, QString::fromStdString(cell.text));
            grid_->setForeColor(c, r, QColor(cell.fore.r, cell.fore.g, cell.fore.b));
        }
    }
    grid_->setActiveCell(col, row);
    showing_ = false;
}

void CCom120_InputKou::OnClickSpread(int col, int row)
{
    if (speclist::KouTableClicked(labels_, col, row)) {
        ShowTable(false);
    }
}

void CCom120_InputKou::OnChangeSpread(int col, int row)
{
    if (showing_ || col != 2) {
        return;
    }
    speclist::KouTableTyped(labels_, row, grid_->text(2, row).toStdString());
}

void CCom120_InputKou::onOk()
{
    speclist::StoreLabels(labels_, settings_);
    accept();
}

} // namespace tarvek::cad::slope

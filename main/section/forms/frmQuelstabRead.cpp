#include "main/section/forms/frmQuelstabRead.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtText.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::section {

namespace {

const QStringList& geologyItems()
{
    static const QStringList items = {QStringLiteral("未設定"), QStringLiteral("削孔なし"), QStringLiteral("粘性土"),
                                      QStringLiteral("砂質土"), QStringLiteral("崩積土"),   QStringLiteral("礫質土"),
                                      QStringLiteral("砂 礫"),  QStringLiteral("玉 石"),    QStringLiteral("軟岩"),
                                      QStringLiteral("中硬岩"), QStringLiteral("硬 岩")};
    return items;
}

QLabel* redLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(p);
    return label;
}

} // namespace

frmQuelstabRead::frmQuelstabRead(const std::vector<QuelstabGeologyRow>& rows, QWidget* parent)
    : QDialog(parent), rowCount_(std::min<int>(static_cast<int>(rows.size()), kQuelstabStrataLimit))
{
    setObjectName(QStringLiteral("frmQuelstabRead"));
    setWindowTitle(QStringLiteral("地質設定"));
    setFont(tarvek::forms::DialogFont());
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("概算工事費算出の地質を設定してください。"), this));

    grid_ = new widgets::SpreadGrid(this);
    grid_->setObjectName(QStringLiteral("vaSpread1"));
    widgets::CommonControl::SetSpreadStyle(*grid_);
    grid_->setMaxCols(5);
    grid_->setMaxRows(rowCount_);
    grid_->setColumnHeaderRows(2);
    grid_->setHeaderText(0, 1, QStringLiteral("Quelstab"));
    grid_->setHeaderSpan(0, 1, 1, 3);
    grid_->setHeaderText(0, 4, QStringLiteral("TARVEK"));
    grid_->setHeaderSpan(0, 4, 1, 2);
    const QString headings[] = {QStringLiteral("地層名"), QStringLiteral("土質名"), QStringLiteral("配色"),
                                QStringLiteral("地層名"), QStringLiteral("地質")};
    for (int c = 1; c <= 5; ++c)
        grid_->setHeaderText(1, c, headings[c - 1]);
    grid_->setCellType(1, -1, widgets::CellType::StaticText);
    grid_->setCellType(2, -1, widgets::CellType::StaticText);
    grid_->setCellType(3, -1, widgets::CellType::StaticText);
    grid_->setCellType(4, -1, widgets::CellType::StaticText);
    grid_->setLocked(1, -1, true);
    grid_->setCellType(5, -1, widgets::CellType::ComboBox);
    grid_->setListItems(5, -1, geologyItems());
    for (int r = 1; r <= rowCount_; ++r) {
        const QuelstabGeologyRow& row = rows[static_cast<std::size_t>(r - 1)];
        grid_->setText(1, r, tarvek::forms::qs(row.StratumName));
        grid_->setText(2, r, tarvek::forms::qs(row.SoilName));
        grid_->setBackColor(3, r, widgets::fromVbColor(row.Colour));
        grid_->setText(4, r, tarvek::forms::qs(row.StratumName));
        grid_->setListIndex(5, r, 0);
    }
    grid_->fitColumnsToTexts();
    grid_->setColumnWidth(3, std::max(grid_->columnWidth(3), 60));
    grid_->setColumnWidth(5, std::max(grid_->columnWidth(5), 100));
    grid_->setMinimumWidth(grid_->fullWidth());
    grid_->setMinimumHeight(std::min(grid_->fullHeight(), 420));
    if (rowCount_ > 0)
        grid_->setActiveCell(4, 1);
    layout->addWidget(grid_, 1);

    layout->addWidget(new QLabel(QStringLiteral("※地質は後で設定することもできますが、「未設定」とした場合は、"
                                                "配色が初期値に戻ります。"),
                                 this));
    auto* note = new QFrame(this);
    note->setObjectName(QStringLiteral("FrameNote"));
    note->setFrameShape(QFrame::Box);
    note->setStyleSheet(QStringLiteral("QFrame#FrameNote { border: 1px solid red; }"));
    auto* noteLayout = new QVBoxLayout(note);
    noteLayout->addWidget(redLabel(QStringLiteral("取り込んだデータは、地形座標や地層等のデータのみです。"), note));
    noteLayout->addWidget(
        redLabel(QStringLiteral("必要抑止力 Pr については、自動計算（配置条件）で設定して下さい。"), note));
    layout->addWidget(note);

    auto buttons = tarvek::forms::MakeOkCancelRow(this);
    layout->addLayout(buttons.row);
    connect(buttons.ok, &QPushButton::clicked, this, [this] { onOk(); });
}

void frmQuelstabRead::onOk()
{
    chosen_.assign(static_cast<std::size_t>(rowCount_), 0);
    for (int r = 1; r <= rowCount_; ++r)
        chosen_[static_cast<std::size_t>(r - 1)] = static_cast<std::int16_t>(std::max(0, grid_->listIndex(5, r)));
    okFlag_ = -1;
    accept();
}

int frmQuelstabRead::ShowForm()
{
    okFlag_ = 0;
    exec();
    return okFlag_;
}

} // namespace tarvek::section

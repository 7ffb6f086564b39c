#include "cad/slopecommands/forms/anchorplan/CCom120_InputKou.h"

#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "common/TextTrim.h"
#include "platform/widgets/SpreadGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <string>

namespace tarvek::cad::slope {

namespace {

const QColor kInputKouOn{208, 0, 0};
const QColor kInputKouOff{0, 0, 208};

std::string inputKouTrim(const QString& text)
{
    return std::string(text::TrimAny(text.toStdString(), " \t\r\n\v\f"));
}

} // namespace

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

    labels_.nMode = settings_.m_nKouKind;
    labels_.nStartNumber = settings_.m_nKouStart;
    labels_.strStartLetter = settings_.m_strKouAlpha;
    labels_.strStartIroha = settings_.m_strKouKana;
    labels_.bLowerCase = settings_.m_bKouLower;
    labels_.bKatakana = settings_.m_bKouKatakana;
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
    if (labels_.nMode >= 1 && labels_.nMode <= 3) {
        grid_->setText(1, labels_.nMode, QStringLiteral("●"));
    }
    grid_->setText(2, 1, QString::number(labels_.nStartNumber));
    grid_->setText(2, 2, QString::fromStdString(labels_.strStartLetter));
    grid_->setText(2, 3, QString::fromStdString(labels_.strStartIroha));
    grid_->setText(3, 1, QStringLiteral("-"));
    grid_->setText(3, 2, labels_.bLowerCase ? QStringLiteral("小文字") : QStringLiteral("大文字"));
    grid_->setForeColor(3, 2, labels_.bLowerCase ? kInputKouOn : kInputKouOff);
    grid_->setText(3, 3, labels_.bKatakana ? QStringLiteral("カタカナ") : QStringLiteral("ひらがな"));
    grid_->setForeColor(3, 3, labels_.bKatakana ? kInputKouOn : kInputKouOff);
    grid_->setActiveCell(col, row);
    showing_ = false;
}

void CCom120_InputKou::OnClickSpread(int col, int row)
{
    if (row < 1 || row > 3) {
        return;
    }
    if (col == 1) {
        labels_.nMode = row;
    } else if (col == 3) {
        if (row == 2) {
            labels_.bLowerCase = labels_.bLowerCase ? 0 : 1;
        } else if (row == 3) {
            labels_.bKatakana = labels_.bKatakana ? 0 : 1;
        }
    } else {
        return;
    }
    ShowTable(false);
}

void CCom120_InputKou::OnChangeSpread(int col, int row)
{
    if (showing_ || col != 2) {
        return;
    }
    const std::string text = inputKouTrim(grid_->text(2, row));
    if (row == 1) {
        const long value = std::strtol(text.c_str(), nullptr, 10);
        labels_.nStartNumber = static_cast<int>(value < -2147483647L  ? -2147483647L
                                                : value > 2147483647L ? 2147483647L
                                                                      : value);
    } else if (row == 2) {
        labels_.strStartLetter = text;
    } else if (row == 3) {
        labels_.strStartIroha = text;
    }
}

void CCom120_InputKou::onOk()
{
    settings_.m_nKouKind = labels_.nMode;
    settings_.m_nKouStart = labels_.nStartNumber;
    settings_.m_strKouAlpha = labels_.strStartLetter;
    settings_.m_strKouKana = labels_.strStartIroha;
    settings_.m_bKouLower = labels_.bLowerCase;
    settings_.m_bKouKatakana = labels_.bKatakana;
    accept();
}

} // namespace tarvek::cad::slope

#include "cad/slopecommands/forms/cribframe/CCom101_Dlg.h"

#include "cad/slopecommands/forms/common/DialogRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

CCom101_Dlg::CCom101_Dlg(CribFrameSettings& stored, QWidget* parent)
    : QDialog(parent), stored_(stored), options_(stored, this)
{
    setObjectName(QStringLiteral("CCom101_Dlg"));
    setWindowTitle(QString::fromUtf8(kCom101DlgCaption));

    width_ = new QComboBox(this);
    width_->setEditable(true);
    width_->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : {"150", "200", "300", "400", "500", "600"})
        width_->addItem(QString::fromLatin1(item));
    auto* widthLabel = new QLabel(QStringLiteral("フレーム幅"), this);
    widthLabel->setBuddy(width_);
    auto* widthLine = new QHBoxLayout;
    widthLine->addWidget(widthLabel);
    widthLine->addWidget(width_, 1);
    widthLine->addWidget(new QLabel(QStringLiteral("mm （原寸）"), this));

    auto* group = new QGroupBox(QStringLiteral("オプションの設定"), this);
    auto* grid = new QGridLayout(group);
    ancMark_ = new QCheckBox(QStringLiteral("アンカー点"), group);
    hanti_ = new QCheckBox(QStringLiteral("ハンチフレーム"), group);
    mizukiri_ = new QCheckBox(QStringLiteral("水切りコンクリート線"), group);
    skel_ = new QCheckBox(QStringLiteral("格子点マークを作成"), group);
    grid->addWidget(ancMark_, 0, 0);
    grid->addWidget(hanti_, 1, 0);
    grid->addWidget(mizukiri_, 2, 0);
    grid->addWidget(skel_, 3, 0);

    option_ = new QPushButton(QStringLiteral("ｵﾌﾟｼｮﾝの詳細"), this);
    auto* buttons = MakeOkCancelRow(this, ok_, cancel_);
    buttons->insertWidget(0, option_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(widthLine);
    layout->addWidget(group);
    layout->addLayout(buttons);
    connect(option_, &QPushButton::clicked, this, &CCom101_Dlg::OnOptionDetail);
    connect(ok_, &QPushButton::clicked, this, &CCom101_Dlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom101_Dlg::reject);

    // The stored settings; a width not among the items joins them at its
    // sorted place.
    m_bAncMark = stored_.bAncMark;
    m_bHanti = stored_.bHanti;
    m_bMizukiri = stored_.bMizukiri;
    m_bSkel = stored_.bSkel;
    ancMark_->setChecked(m_bAncMark == 1);
    hanti_->setChecked(m_bHanti == 1);
    mizukiri_->setChecked(m_bMizukiri == 1);
    skel_->setChecked(m_bSkel == 1);
    const QString text = QString::fromStdString(stored_.cFrameWidth);
    int at = width_->findText(text, Qt::MatchExactly);
    if (at < 0) {
        at = 0;
        while (at < width_->count() && width_->itemText(at) < text)
            ++at;
        width_->insertItem(at, text);
    }
    width_->setCurrentIndex(at);
}

CCom101_Dlg::~CCom101_Dlg() = default;

void CCom101_Dlg::SetLTypeArray(const CLTypeArray* table)
{
    options_.SetLTypeArray(table);
}

void CCom101_Dlg::SetLayerActivation(const CLayerActivation* layers)
{
    options_.SetLayerActivation(layers);
}

void CCom101_Dlg::SetMessage(CribFrameMessage message)
{
    message_ = message;
    options_.SetMessage(std::move(message));
}

double CCom101_Dlg::GetFrameWidth() const
{
    return FrameWidthOf(width_->currentText().toStdString());
}

void CCom101_Dlg::OnOptionDetail()
{
    options_.Load();
    if (runOptions_)
        runOptions_(options_);
    else
        options_.exec();
}

void CCom101_Dlg::accept()
{
    const QString text = width_->currentText();
    const std::string refusal = FrameWidthRefusal(text.toStdString());
    if (!refusal.empty()) {
        message_(this, QString::fromUtf8(kFrameWidthCaption), QString::fromStdString(refusal));
        width_->setFocus();
        return;
    }
    m_bAncMark = ancMark_->isChecked() ? 1 : 0;
    m_bHanti = hanti_->isChecked() ? 1 : 0;
    m_bMizukiri = mizukiri_->isChecked() ? 1 : 0;
    m_bSkel = skel_->isChecked() ? 1 : 0;
    stored_.cFrameWidth = text.toStdString();
    stored_.fAncSize = options_.m_fAncSize;
    stored_.fHantiSize = options_.m_fHantiSize;
    stored_.fMizukiriHeight = options_.m_fMizukiriHeight;
    stored_.bAncMark = m_bAncMark;
    stored_.bHanti = m_bHanti;
    stored_.bMizukiri = m_bMizukiri;
    stored_.bSkel = m_bSkel;
    stored_.bSubAnc = options_.m_bSubAnc;
    QDialog::accept();
}

} // namespace tarvek::cad::slope

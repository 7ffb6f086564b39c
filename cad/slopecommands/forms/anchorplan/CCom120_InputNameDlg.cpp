#include "cad/slopecommands/forms/anchorplan/CCom120_InputNameDlg.h"

#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/common/DialogRows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

CCom120_InputNameDlg::CCom120_InputNameDlg(CAncSettei& settings, QWidget* parent) : QDialog(parent), settings_(settings)
{
    setObjectName(QStringLiteral("CCom120_InputNameDlg"));
    setWindowTitle(QStringLiteral("アンカータイプ呼び名の一括入力"));

    zentyou_ = new QRadioButton(QStringLiteral("全長(テンドン長)"), this);
    ancLen_ = new QRadioButton(QStringLiteral("アンカー長"), this);
    auto* basisGroup = new QButtonGroup(this);
    basisGroup->addButton(zentyou_, 0);
    basisGroup->addButton(ancLen_, 1);

    auto* nameGroup = new QGroupBox(QStringLiteral("アンカータイプ呼び名"), this);
    basis_ = new QLabel(nameGroup);
    auto* plus = new QLabel(QStringLiteral("m ＋"), nameGroup);
    suffix_ = new CT_Edit(CT_Edit::Kind::Text, nameGroup);
    plus->setBuddy(suffix_->entry());
    eda_ = new QCheckBox(QStringLiteral("同じ呼び名の場合は枝番号をつける"), nameGroup);
    auto* nameLine = new QHBoxLayout;
    nameLine->addWidget(basis_);
    nameLine->addWidget(plus);
    nameLine->addWidget(suffix_, 1);
    auto* nameLayout = new QVBoxLayout(nameGroup);
    nameLayout->addLayout(nameLine);
    nameLayout->addWidget(eda_);

    auto* buttons = MakeOkCancelRow(this, ok_, cancel_, QStringLiteral("一括入力"));

    auto* radios = new QHBoxLayout;
    radios->addWidget(zentyou_);
    radios->addWidget(ancLen_);
    radios->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(radios);
    layout->addWidget(nameGroup);
    layout->addLayout(buttons);

    // The record's values into the controls.
    (settings_.m_nYobinaBase == 1 ? ancLen_ : zentyou_)->setChecked(true);
    suffix_->SetValueText(QString::fromStdString(settings_.m_strYobinaSuffix));
    eda_->setChecked(settings_.m_bYobinaEda != 0);
    showBasis();

    connect(zentyou_, &QRadioButton::clicked, this, &CCom120_InputNameDlg::showBasis);
    connect(ancLen_, &QRadioButton::clicked, this, &CCom120_InputNameDlg::showBasis);
    connect(ok_, &QPushButton::clicked, this, &CCom120_InputNameDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom120_InputNameDlg::reject);
}

CCom120_InputNameDlg::~CCom120_InputNameDlg() = default;

void CCom120_InputNameDlg::showBasis()
{
    basis_->setText(ancLen_->isChecked() ? QStringLiteral("アンカー長") : QStringLiteral("全長"));
}

void CCom120_InputNameDlg::accept()
{
    settings_.m_nYobinaBase = ancLen_->isChecked() ? 1 : 0;
    // As typed: blanks around the text are part of the names.
    settings_.m_strYobinaSuffix = suffix_->GetValueText().toStdString();
    settings_.m_bYobinaEda = eda_->isChecked() ? 1 : 0;
    QDialog::accept();
}

} // namespace tarvek::cad::slope

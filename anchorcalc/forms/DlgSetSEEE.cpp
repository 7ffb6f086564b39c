#include "anchorcalc/forms/DlgSetSEEE.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

DlgSetSEEE::DlgSetSEEE(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("詳細設定-（SEEEアンカーF-TA型、F-UA型）"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("定着体の設定（F-TA型、F-UA型）"), this);
    frame->setObjectName(QStringLiteral("fra051"));
    auto* options = new QVBoxLayout(frame);
    opt051_ = new QButtonGroup(this);
    const QString captions[] = {QStringLiteral("標準タイプ　（地盤拘束力が大きい場合）"),
                                QStringLiteral("長尺タイプ　（地盤拘束力が小さい場合）")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(captions[i], frame);
        option->setObjectName(QStringLiteral("opt051_%1").arg(i));
        opt051_->addButton(option, i);
        options->addWidget(option);
    }
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &DlgSetSEEE::OKButton_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setValues(0);
}

std::int16_t DlgSetSEEE::ShowForm(QWidget* parent, std::int16_t& IntKousokuType)
{
    DlgSetSEEE dialog(parent);
    dialog.setValues(IntKousokuType);
    dialog.exec();
    if (dialog.okFlag() == -1) {
        IntKousokuType = dialog.IntKousokuType();
    }
    return dialog.okFlag();
}

void DlgSetSEEE::setValues(std::int16_t IntKousokuType)
{
    ok_ = 0;
    kousokuType_ = IntKousokuType;
    opt051_->button(IntKousokuType == 1 ? 1 : 0)->setChecked(true);
}

void DlgSetSEEE::OKButton_Click()
{
    kousokuType_ = opt051_->checkedId() == 0 ? 0 : 1;
    ok_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms

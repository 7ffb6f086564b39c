#include "anchorcalc/forms/DlgSetOPC.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

DlgSetOPC::DlgSetOPC(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("詳細設定-（OPCアンカー）"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("耐荷体の長さ（OPCアンカー）"), this);
    frame->setObjectName(QStringLiteral("fraOPC"));
    auto* options = new QVBoxLayout(frame);
    OpOPC_ = new QButtonGroup(this);
    const QString captions[] = {QStringLiteral("N値35～50"), QStringLiteral("N値50以上")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(captions[i], frame);
        option->setObjectName(QStringLiteral("OpOPC_%1").arg(i));
        OpOPC_->addButton(option, i);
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
    connect(ok, &QPushButton::clicked, this, &DlgSetOPC::OKButton_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setValues(0);
}

std::int16_t DlgSetOPC::ShowForm(QWidget* parent, std::int16_t& IntNType)
{
    DlgSetOPC dialog(parent);
    dialog.setValues(IntNType);
    dialog.exec();
    if (dialog.okFlag() == -1) {
        IntNType = dialog.IntNType();
    }
    return dialog.okFlag();
}

void DlgSetOPC::setValues(std::int16_t IntNType)
{
    ok_ = 0;
    nType_ = IntNType;
    OpOPC_->button(IntNType == 1 ? 1 : 0)->setChecked(true);
}

void DlgSetOPC::OKButton_Click()
{
    nType_ = OpOPC_->checkedId() == 0 ? 0 : 1;
    ok_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms

#include "common/forms/TwoOptionDialog.h"

#include "common/forms/DialogButtons.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::forms {

TwoOptionDialog::TwoOptionDialog(QWidget* parent, const Layout& spec) : QDialog(parent)
{
    setWindowTitle(spec.title);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(spec.frameCaption, this);
    frame->setObjectName(spec.frameName);
    auto* options = new QVBoxLayout(frame);
    options_ = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(spec.options[i], frame);
        option->setObjectName(QStringLiteral("%1_%2").arg(spec.optionName).arg(i));
        options_->addButton(option, i);
        options->addWidget(option);
    }
    layout->addWidget(frame);

    const OkCancelRow buttons = MakeOkCancelRow(this);
    auto* ok = buttons.ok;
    ok->setDefault(true);
    layout->addLayout(buttons.row);
    connect(ok, &QPushButton::clicked, this, &TwoOptionDialog::OKButton_Click);
    setChoice(0);
}

void TwoOptionDialog::setChoice(std::int16_t choice)
{
    ok_ = 0;
    choice_ = choice;
    options_->button(choice == 1 ? 1 : 0)->setChecked(true);
}

std::int16_t TwoOptionDialog::showOn(std::int16_t& value)
{
    setChoice(value);
    exec();
    if (ok_ == -1) {
        value = choice_;
    }
    return ok_;
}

void TwoOptionDialog::OKButton_Click()
{
    choice_ = options_->checkedId() == 0 ? 0 : 1;
    ok_ = -1;
    accept();
}

} // namespace tarvek::forms

#include "estimate/forms/DlgDay.h"

#include "common/MessageSink.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/QtText.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "estimate/engine/settings/CalendarRate.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/NumberBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>
#include <string>

namespace tarvek::estimate::forms {

using tarvek::forms::qs;

namespace {

widgets::NumberBox* DayBox(QWidget* parent, const char* name)
{
    auto* box = new widgets::NumberBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFormat(QStringLiteral("##0"));
    box->setRange(0.0, 999.0);
    return box;
}

} // namespace

DlgDay::DlgDay(QWidget* parent, const DayValues& days, MessageSink& sink) : QDialog(parent), sink_(sink), working_(days)
{
    setWindowTitle(QStringLiteral("暦日換算率の設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* frameRate = new QGroupBox(QStringLiteral("暦日換算率"), this);
    frameRate->setObjectName(QStringLiteral("FrameRate"));
    auto* grid = new QGridLayout(frameRate);

    optType_[0] = new QRadioButton(QStringLiteral("暦日／稼働日"), frameRate);
    optType_[1] = new QRadioButton(QStringLiteral("指定する"), frameRate);
    optType_[0]->setObjectName(QStringLiteral("OptExchangeRateType0"));
    optType_[1]->setObjectName(QStringLiteral("OptExchangeRateType1"));

    imNRateAns_ = new widgets::NumberBox(frameRate);
    imNRateAns_->setObjectName(QStringLiteral("imNRateAns"));
    imNRateAns_->setDecimals(3);
    imNRateAns_->setDisplayFormat(QStringLiteral("0.000"));
    imNRateAns_->setFocusPolicy(Qt::NoFocus);

    const char* captions[4] = {"暦日", "(日) ", "稼動日", "(日)"};
    for (int i = 0; i < 4; ++i) {
        lblRate_[i] = new QLabel(qs(captions[i]), frameRate);
        lblRate_[i]->setObjectName(QStringLiteral("LblRate%1").arg(i + 1));
    }
    imNWorkDay_ = DayBox(frameRate, "imNWorkDay");
    imNCalendarDay_ = DayBox(frameRate, "imNCalendarDay");
    for (widgets::NumberBox* box : {imNWorkDay_, imNCalendarDay_})
        box->setMessageSink(&sink_);

    imNExchangeRate_ = new widgets::NumberBox(frameRate);
    imNExchangeRate_->setObjectName(QStringLiteral("imNExchangeRate"));
    imNExchangeRate_->setFormat(QStringLiteral("##0.000"));
    imNExchangeRate_->setDisplayFormat(QStringLiteral("0.000"));
    imNExchangeRate_->setRange(0.0, 999.999);
    imNExchangeRate_->setClearOnDelete(true);
    imNExchangeRate_->setMessageSink(&sink_);

    grid->addWidget(optType_[0], 0, 0);
    grid->addWidget(imNRateAns_, 0, 1);
    grid->addWidget(lblRate_[2], 1, 0);
    grid->addWidget(imNWorkDay_, 1, 1);
    grid->addWidget(lblRate_[3], 1, 2);
    grid->addWidget(lblRate_[0], 2, 0);
    grid->addWidget(imNCalendarDay_, 2, 1);
    grid->addWidget(lblRate_[1], 2, 2);
    grid->addWidget(optType_[1], 3, 0);
    grid->addWidget(imNExchangeRate_, 3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameRate);
    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    layout->addLayout(buttons.row);

    // Loading: the passed type, the day counts, the rate they give and the
    // entered rate (empty when none was entered).
    optType_[working_.ExchangeRateType == kRateSpecified ? 1 : 0]->setChecked(true);
    imNWorkDay_->setValue(working_.WorkDay);
    imNCalendarDay_->setValue(working_.CalendarDay);
    showDerivedRate();
    if (working_.ExchangeRate == kNotEnteredSingle)
        imNExchangeRate_->clear();
    else
        imNExchangeRate_->setValue(working_.ExchangeRate);
    applyOptionState();

    for (int i = 0; i < 2; ++i) {
        connect(optType_[i], &QRadioButton::clicked, this, [this, i] {
            working_.ExchangeRateType = static_cast<std::int16_t>(i);
            applyOptionState();
        });
    }
    for (widgets::NumberBox* box : {imNWorkDay_, imNCalendarDay_}) {
        box->setLeaveCheck([this](widgets::NumberBox&) {
            showDerivedRate();
            return true;
        });
    }
    connect(buttons.ok, &QPushButton::clicked, this, &DlgDay::OKButton_Click);
    connect(buttons.cancel, &QPushButton::clicked, this, [this] { result_ = 0; });

    // A dialog with an owner opens centred on it.
    adjustSize();
}

void DlgDay::showDerivedRate()
{
    // No working days give no rate: the field stays empty rather than fail.
    imNRateAns_->setText(qs(DerivedRateText(imNWorkDay_->value(), imNCalendarDay_->value())));
}

void DlgDay::applyOptionState()
{
    const bool fromDays = optType_[0]->isChecked();
    for (QLabel* label : lblRate_)
        label->setEnabled(fromDays);
    widgets::CommonControl::SetDisplayFieldEnabled(fromDays, *imNRateAns_);
    widgets::CommonControl::SetControlEnabled(fromDays, *imNWorkDay_);
    widgets::CommonControl::SetControlEnabled(fromDays, *imNCalendarDay_);
    widgets::CommonControl::SetControlEnabled(!fromDays, *imNExchangeRate_);
}

void DlgDay::OKButton_Click()
{
    for (widgets::NumberBox* box : {imNWorkDay_, imNCalendarDay_, imNExchangeRate_}) {
        if (box->isEnabled() && !box->commitEntry())
            return;
    }
    showDerivedRate();
    if (const std::optional<std::string> refusal =
            CheckCalendarRate(working_.ExchangeRateType, imNWorkDay_->value(), imNExchangeRate_->value())) {
        Message message;
        message.text = *refusal;
        message.icon = MessageIcon::Information;
        sink_.show(message);
        return;
    }
    result_ = -1;
    working_.WorkDay = imNWorkDay_->value() ? vb::CInt(*imNWorkDay_->value()) : 0;
    working_.CalendarDay = imNCalendarDay_->value() ? vb::CInt(*imNCalendarDay_->value()) : 0;
    working_.ExchangeRate = imNExchangeRate_->value() ? vb::CSng(*imNExchangeRate_->value()) : kNotEnteredSingle;
    accept();
}

std::int16_t DlgDay::ShowForm(QWidget* parent, DayValues& days, MessageSink& sink)
{
    DlgDay dialog(parent, days, sink);
    dialog.exec();
    if (dialog.Result() == -1)
        days = dialog.Working();
    return dialog.Result();
}

} // namespace tarvek::estimate::forms

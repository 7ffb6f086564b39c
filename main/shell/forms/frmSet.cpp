#include "main/shell/forms/frmSet.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtMessageSink.h"
#include "common/forms/WindowGeometry.h"
#include "main/shell/forms/ProgramTitle.h"
#include "platform/widgets/NumberBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::shell {

frmSet::frmSet(const AutoSaveSettings& settings, MessageSink& sink, QWidget* parent)
    : QDialog(parent), working_(settings)
{
    setWindowTitle(QStringLiteral("自動保存"));
    setObjectName(QStringLiteral("frmSet"));
    setModal(true);
    setFont(tarvek::forms::DialogFont());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);

    ChkAutoSave_ = new QCheckBox(QStringLiteral("自動保存を行う"), this);
    ChkAutoSave_->setObjectName(QStringLiteral("ChkAutoSave"));
    layout->addWidget(ChkAutoSave_);

    auto* interval = new QHBoxLayout;
    interval->addSpacing(20);
    interval->addWidget(new QLabel(QStringLiteral("間隔："), this));
    imNInterval_ = new widgets::NumberBox(this);
    imNInterval_->setObjectName(QStringLiteral("imNInterval"));
    // One digit more than 60 can be typed, so that 61 or 99 is refused with
    // the message instead of being kept out silently.
    imNInterval_->setFormat(QStringLiteral("#0"));
    imNInterval_->setRange(kAutoSaveIntervalMin, kAutoSaveIntervalMax);
    imNInterval_->setAlignment(Qt::AlignRight);
    imNInterval_->setMaximumWidth(60);
    imNInterval_->setMessageSink(&sink);
    Message refusal;
    refusal.text = "自動保存の間隔は、1～60分の整数で入力してください。";
    refusal.icon = MessageIcon::Exclamation;
    imNInterval_->setRefusalMessage(refusal);
    interval->addWidget(imNInterval_);
    interval->addWidget(new QLabel(QStringLiteral("分"), this));
    interval->addStretch(1);
    layout->addLayout(interval);

    ChkMessageBox_ = new QCheckBox(QStringLiteral("確認メッセージの表示"), this);
    ChkMessageBox_->setObjectName(QStringLiteral("ChkMessageBox"));
    auto* confirm = new QHBoxLayout;
    confirm->addSpacing(20);
    confirm->addWidget(ChkMessageBox_);
    layout->addLayout(confirm);

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    layout->addLayout(buttons.row);
    connect(buttons.ok, &QPushButton::clicked, this, &frmSet::CmdOK_Click);

    ChkAutoSave_->setChecked(working_.autoSave == 1);
    imNInterval_->setValue(working_.interval);
    ChkMessageBox_->setChecked(working_.confirm == 1);
    UpdateConfirmEnabled();
    // Clicks, not state changes: the values above came from the caller.
    connect(ChkAutoSave_, &QCheckBox::clicked, this, [this](bool on) {
        working_.autoSave = on ? 1 : 0;
        UpdateConfirmEnabled();
    });
    connect(ChkMessageBox_, &QCheckBox::clicked, this, [this](bool on) { working_.confirm = on ? 1 : 0; });

    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("frmSet"));
}

std::int16_t frmSet::ShowForm(QWidget* parent, std::int16_t& interval, std::int16_t& autoSave, std::int16_t& confirm,
                              MessageSink* sink)
{
    tarvek::forms::QtMessageSink boxes(nullptr, ProgramTitle());
    frmSet dialog({interval, autoSave, confirm}, sink != nullptr ? *sink : boxes, parent);
    boxes.setParent(&dialog);
    dialog.exec();
    if (dialog.okFlag() == -1) {
        interval = dialog.working().interval;
        autoSave = dialog.working().autoSave;
        confirm = dialog.working().confirm;
    }
    return dialog.okFlag();
}

void frmSet::UpdateConfirmEnabled()
{
    ChkMessageBox_->setEnabled(ConfirmChoosable(working_.autoSave));
}

void frmSet::CmdOK_Click()
{
    working_.interval = IntervalOnOk(imNInterval_->value(), working_.interval);
    ok_ = -1;
    accept();
}

} // namespace tarvek::shell

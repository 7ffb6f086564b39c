#include "reaction/forms/DlgWakuDanmen.h"

#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenCommon.h"

#include "common/ErrorReport.h"
#include "common/MessageSink.h"
#include "common/VbError.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtMessageSink.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "platform/sectionlist/forms/UCtrlDanmenList.h"
#include "platform/widgets/CommitOnAccept.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <string>

namespace tarvek::reaction::forms {

using tarvek::forms::qs;

DlgWakuDanmen::DlgWakuDanmen(QWidget* parent, StandardFrameStore& store, std::int16_t HanType, std::int16_t IsEdit,
                             std::int16_t IsSingleSelect, std::int16_t HasKaisetu, MessageSink* sink)
    : QDialog(parent), store_(store), sink_(sink), hanType_(HanType), isEdit_(IsEdit), isSingleSelect_(IsSingleSelect),
      hasKaisetu_(HasKaisetu)
{
    if (HanType < 0 || HanType >= kStandardFrameKinds)
        throw VbError(VbError::kInvalidArgument,
                      "Invalid procedure call or argument: body type " + std::to_string(HanType));
    if (!sink_) {
        ownSink_ = std::make_unique<tarvek::forms::QtMessageSink>(this, qs(store.ApplicationTitle()));
        sink_ = ownSink_.get();
    }
    session_ = std::make_unique<StandardFrameSession>(store.StandardFrameList());

    setObjectName(QStringLiteral("DlgWakuDanmen"));
    setWindowTitle(qs("標準断面"));
    setFont(tarvek::forms::DialogFont());

    cmbFrameType_ = new QComboBox(this);
    cmbFrameType_->setObjectName(QStringLiteral("CmbFrameType"));
    for (int entry = 0; entry < kStandardFrameKinds; ++entry)
        cmbFrameType_->addItem(qs(FrameComboText(entry)));

    table_ = new sectionlist::UCtrlDanmenList(this);
    table_->setObjectName(QStringLiteral("UCtrlDanmenTable"));

    const bool picker = isEdit_ == 0;
    const QString caption = !picker ? QStringLiteral("OK") : qs(isSingleSelect_ == -1 ? "代入" : "一括代入");
    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this, caption);
    okButton_ = buttons.ok;

    auto* top = new QHBoxLayout;
    top->addWidget(cmbFrameType_);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons.row);

    // Load: the control's flags, the rebar names, then the caller's frame.
    table_->SetHasKaisetu(hasKaisetu_ != 0);
    table_->SetIsEdit(isEdit_ != 0);
    table_->SetIsSingleSelect(isSingleSelect_ != 0);
    table_->SetHaitiLenType(-1);
    table_->SetTekkinNameList(store.TekkinNameList());

    current_ = hanType_;
    cmbFrameType_->setCurrentIndex(ToComboIndex(hanType_));
    current_ = ToComboIndex(hanType_);
    ShowFrameData();
    cmbFrameType_->setEnabled(!picker);
    connect(cmbFrameType_, &QComboBox::currentIndexChanged, this, &DlgWakuDanmen::CmbFrameType_Click);
    connect(okButton_, &QPushButton::clicked, this, &DlgWakuDanmen::OKButton_Click);

    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("DlgWakuDanmen"));
}

DlgWakuDanmen::~DlgWakuDanmen() = default;

void DlgWakuDanmen::CmbFrameType_Click(int entry)
{
    if (entry < 0 || entry == current_)
        return;
    current_ = entry;
    ShowFrameData();
}

void DlgWakuDanmen::ShowFrameData()
{
    table_->SetIsBeam(current_ < 3);
    table_->ShowFrame(session_->FrameData(current_));
}

void DlgWakuDanmen::OKButton_Click()
{
    if (!widgets::CommitPendingEdits(this))
        return;
    try {
        if (const std::optional<int> incomplete = session_->TakeBackAndCheck()) {
            cmbFrameType_->setCurrentIndex(*incomplete);
            CmbFrameType_Click(*incomplete);
            Message message;
            message.text = StandardFrameSession::IncompleteMessage(*incomplete);
            message.caption = store_.ApplicationTitle();
            message.icon = MessageIcon::Information;
            sink_->show(message);
            return;
        }
        // A failed store has told the user why; the edits stay on screen.
        if (!session_->Save(store_))
            return;
    } catch (const std::exception& error) {
        ShowRunError(*sink_, "標準断面", error);
        return;
    }
    result_ = -1;
    const int entry = cmbFrameType_->currentIndex();
    danmen_ = session_->PickedSection(entry, table_->SelectedRow());
    danmenCommon_ = session_->PickedCommon(entry);
    accept();
}

std::int16_t DlgWakuDanmen::ShowForm(QWidget* parent, StandardFrameStore& store, std::int16_t HanType,
                                     std::int16_t IsEdit, std::int16_t IsSingleSelect, std::int16_t HasKaisetu,
                                     std::shared_ptr<CDataDanmen>& Danmen,
                                     std::shared_ptr<CDataDanmenCommon>& DanmenCommon)
{
    DlgWakuDanmen dialog(parent, store, HanType, IsEdit, IsSingleSelect, HasKaisetu);
    dialog.exec();
    if (dialog.result16() == -1) {
        // A pick without a chosen row hands back only the common rules.
        if (dialog.danmen())
            Danmen = dialog.danmen();
        DanmenCommon = dialog.danmenCommon();
    }
    return dialog.result16();
}

} // namespace tarvek::reaction::forms

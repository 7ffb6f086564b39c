#include "main/shell/forms/frmInputShiji.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtMessageSink.h"
#include "common/forms/QtText.h"
#include "main/shell/engine/BearingCapacityReentry.h"
#include "main/shell/forms/ProgramTitle.h"
#include "platform/widgets/NumberBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::shell {

using tarvek::forms::qs;

namespace {

QLabel* shijiNote(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    return label;
}

widgets::NumberBox* shijiCapacityBox(const char* name, float stored, MessageSink& sink, QWidget* parent)
{
    auto* box = new widgets::NumberBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFormat(QStringLiteral("###0"));
    box->setDisplayFormat(QStringLiteral("###0"));
    box->setRange(0.0, kBearingCapacityMax);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(80);
    box->setMessageSink(&sink);
    Message refusal;
    refusal.text = "地盤の支持力は、0～9999 (kN/㎡) の整数で入力して下さい。";
    refusal.icon = MessageIcon::Information;
    box->setRefusalMessage(refusal);
    box->setValue(WholeBearingCapacity(stored));
    return box;
}

// One field's row: the lead text, the field, the unit; the stored value
// named under it.
QVBoxLayout* shijiCapacityRow(const QString& lead, widgets::NumberBox* box, const char* labelName, float stored,
                              QWidget* parent)
{
    auto* rows = new QVBoxLayout;
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(lead, parent));
    row->addWidget(box);
    row->addWidget(new QLabel(QStringLiteral("kN/㎡"), parent));
    row->addStretch(1);
    rows->addLayout(row);
    auto* old = new QLabel(qs(StoredBearingCapacityLabel(stored)), parent);
    old->setObjectName(QString::fromLatin1(labelName));
    rows->addWidget(old);
    return rows;
}

} // namespace

frmInputShiji::frmInputShiji(float jibanShiji, float graspShiji, std::int16_t hanType, MessageSink& sink,
                             QWidget* parent)
    : QDialog(parent), sink_(sink), jiban_(jibanShiji), grasp_(graspShiji)
{
    setWindowTitle(QStringLiteral("地盤支持力の再設定"));
    setObjectName(QStringLiteral("frmInputShiji"));
    setModal(true);
    setFont(tarvek::forms::DialogFont());
    // No close box: the values must be confirmed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    layout->addWidget(
        shijiNote(QStringLiteral("Version 5 以降では地盤の支持力の入力桁が 0～9999 (kN/㎡) となりました。"), this));
    layout->addWidget(shijiNote(QStringLiteral("小数値を入力する場合は、旧バージョンをお使いください。"), this));

    imNShiji_ = shijiCapacityBox("imNShiji", jibanShiji, sink, this);
    layout->addLayout(
        shijiCapacityRow(QStringLiteral("地盤の許容支持力　qa  ＝"), imNShiji_, "LblOLDValue", jibanShiji, this));

    auto* FrameGRASP = new QFrame(this);
    FrameGRASP->setObjectName(QStringLiteral("FrameGRASP"));
    auto* graspLayout = new QVBoxLayout(FrameGRASP);
    graspLayout->setContentsMargins(0, 0, 0, 0);
    imNGRASPShiji_ = shijiCapacityBox("imNGRASPShiji", graspShiji, sink, FrameGRASP);
    graspLayout->addLayout(shijiCapacityRow(QStringLiteral("地盤の限界支持力　　  ＝"), imNGRASPShiji_,
                                            "LblOLDGRASPValue", graspShiji, FrameGRASP));
    FrameGRASP->setVisible(ShowsGraspCapacity(hanType));
    layout->addWidget(FrameGRASP);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setProperty(tarvek::forms::kCommitsEditsProperty, true);
    ok->setDefault(true);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &frmInputShiji::OKButton_Click);
}

void frmInputShiji::ShowForm(QWidget* parent, float& jibanShiji, float& graspShiji, std::int16_t hanType,
                             MessageSink* sink)
{
    tarvek::forms::QtMessageSink boxes(nullptr, ProgramTitle());
    frmInputShiji dialog(jibanShiji, graspShiji, hanType, sink != nullptr ? *sink : boxes, parent);
    boxes.setParent(&dialog);
    dialog.exec();
    jibanShiji = dialog.jibanShiji();
    graspShiji = dialog.graspShiji();
}

std::int16_t frmInputShiji::CheckInput() const
{
    // The ultimate capacity is checked while its frame is hidden too; it
    // then holds the whole part of the stored value and passes.
    return CheckBearingCapacityInput(imNShiji_->isEmpty(), imNGRASPShiji_->isEmpty());
}

void frmInputShiji::OKButton_Click()
{
    const std::int16_t check = CheckInput();
    if (check != 0) {
        sink_.show(BearingCapacityInputError(check));
        (check == 1 ? imNShiji_ : imNGRASPShiji_)->setFocus();
        return;
    }
    jiban_ = static_cast<float>(*imNShiji_->value());
    grasp_ = static_cast<float>(*imNGRASPShiji_->value());
    QDialog::accept();
}

} // namespace tarvek::shell

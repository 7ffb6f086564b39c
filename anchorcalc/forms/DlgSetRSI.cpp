/*
 * Edits two numbers, the friction increase rate and the allowable bond stress, each through an
 * entry field that checks the typed text and reports the outcome to a callback. The callbacks keep
 * tauR_ and tauTa_ current, and those members are what ShowForm writes back after OK. The bond
 * stress can also be fetched from the reference table, in which case it passes the same check as a
 * typed one. setValues() has to run before the dialog is shown, since the constructor leaves the
 * boxes and formula lines unfilled.
 */
#include "anchorcalc/forms/DlgSetRSI.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/WindowGeometry.h"

#include "anchorcalc/engine/DetailSettings.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/DetailEntryField.h"
#include "anchorcalc/forms/DlgRSITauTa.h"
#include "anchorcalc/forms/ExplanationPopups.h"
#include "common/forms/ExplanationContent.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/TextBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

using ::tarvek::forms::ExplanationContent;
using ::tarvek::forms::MakeOkCancelRow;
using ::tarvek::forms::OkCancelRow;
namespace {

// These names label the entry checks and also begin the messages for a missing value.
constexpr const char* kRateName = "増加率";
constexpr const char* kTauTaName = "インジェクションパイプとグラウトの許容付着力";

widgets::TextBox* numberText(QWidget* parent, const char* name)
{
    auto* box = new widgets::TextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight);
    box->setMaxBytes(8);
    box->setFixedWidth(70);
    return box;
}

} // namespace

DlgSetRSI::DlgSetRSI(QWidget* parent, clsAnchor& lib) : QDialog(parent), lib_(lib), sink_(lib.Sink())
{
    setWindowTitle(QStringLiteral("RSIグラウンドアンカーの周面摩擦抵抗"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* frame1 = new QGroupBox(QStringLiteral("周面摩擦抵抗値 τの設定"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(frame1);
    auto* rateLine = new QHBoxLayout;
    rateLine->addWidget(new QLabel(QStringLiteral("増加率　 ＝"), frame1));
    auto* rateBox = numberText(frame1, "imTauR");
    rateLine->addWidget(rateBox);
    rateLine->addStretch();
    auto* explain = new widgets::FlatButton(QStringLiteral("解説"), frame1);
    explain->setObjectName(QStringLiteral("TvFlatBtn1"));
    rateLine->addWidget(explain);
    f1->addLayout(rateLine);
    auto* label2 = new QLabel(QStringLiteral("RSIグラウンドアンカーの周面摩擦抵抗 τ"), frame1);
    label2->setObjectName(QStringLiteral("Label2"));
    f1->addWidget(label2);
    auto* label3 = new QLabel(QStringLiteral("  τ ＝ アンカー体周面摩擦抵抗 × 増加率"), frame1);
    label3->setObjectName(QStringLiteral("Label3"));
    f1->addWidget(label3);
    LblTau_ = new QLabel(frame1);
    LblTau_->setObjectName(QStringLiteral("LblTau"));
    f1->addWidget(LblTau_);
    LblTauRitu_ = new QLabel(frame1);
    LblTauRitu_->setObjectName(QStringLiteral("LblTauRitu"));
    f1->addWidget(LblTauRitu_);
    layout->addWidget(frame1);

    auto* frame2 = new QGroupBox(QStringLiteral("インジェクションパイプとグラウトの許容付着力 τta"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QHBoxLayout(frame2);
    f2->addWidget(new QLabel(QStringLiteral("τta      ＝"), frame2));
    auto* tauTaBox = numberText(frame2, "imTauta");
    f2->addWidget(tauTaBox);
    f2->addWidget(new QLabel(QStringLiteral("(N/mm2)"), frame2));
    f2->addStretch();
    auto* reference = new QPushButton(QStringLiteral("参考値"), frame2);
    reference->setObjectName(QStringLiteral("CmdTauta"));
    f2->addWidget(reference);
    layout->addWidget(frame2);

    auto* note = new QGridLayout;
    note->addWidget(new QLabel(QStringLiteral("※"), this), 0, 0);
    note->addWidget(
        new QLabel(QStringLiteral("仮設のRSIアンカーを積算する場合には、手動で材料単価等を設定する必要があります。"),
                   this),
        0, 1, 1, 2);
    note->addWidget(new QLabel(QStringLiteral("設定方法はこちら　⇒"), this), 1, 1);
    auto* comment = new widgets::FlatButton(QStringLiteral("仮設の場合"), this);
    comment->setObjectName(QStringLiteral("TvFlatBtnComment"));
    note->addWidget(comment, 1, 2, Qt::AlignLeft);
    layout->addLayout(note);

    const OkCancelRow buttons = MakeOkCancelRow(this);
    auto* ok = buttons.ok;
    layout->addLayout(buttons.row);
    imTauR_ = new DetailEntryField(rateBox, {kRateName, 1.0f, 2.0f, "0.0"}, lib);
    imTauR_->onChecked = [this](EntryOutcome outcome, float value) {
        // A refused entry leaves the last accepted rate and its formula standing, while a blank
        // one sets the rate to 0 and refreshes the formula.
        if (outcome == EntryOutcome::Refused) {
            return;
        }
        tauR_ = outcome == EntryOutcome::Value ? value : 0.0f;
        showFormula();
    };
    imTauta_ = new DetailEntryField(tauTaBox, {kTauTaName, 0.01f, 9.99f, "0.00"}, lib);
    imTauta_->onChecked = [this](EntryOutcome outcome, float value) {
        // Same rule for the bond stress, but no formula depends on it, so nothing is redrawn.
        if (outcome != EntryOutcome::Refused) {
            tauTa_ = outcome == EntryOutcome::Value ? value : 0.0f;
        }
    };

    // Mode 0 opens the table with its grid locked. The member is called only on the click, so a
    // picker set after construction replaces this one; a replacement has to return -1 for its
    // value to be taken.
    pickTauTa_ = [this](float& value) { return DlgRSITauTa::ShowForm(this, lib_, 0, value); };
    connect(reference, &QPushButton::clicked, this, &DlgSetRSI::CmdTauta_Click);
    connect(explain, &widgets::FlatButton::clicked, this, [this] {
        ExplanationPopups::Show(this, ExplanationContent::FolderOf(lib_.MainEXEPath()), "DlgRSIComment2");
    });
    connect(comment, &widgets::FlatButton::clicked, this, [this] {
        ExplanationPopups::Show(this, ExplanationContent::FolderOf(lib_.MainEXEPath()), "DlgRSIComment");
    });
    connect(ok, &QPushButton::clicked, this, &DlgSetRSI::OKButton_Click);
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("DlgSetRSI"));
}

std::int16_t DlgSetRSI::ShowForm(QWidget* parent, clsAnchor& lib, float tau, float& TauR, float& tauTa)
{
    DlgSetRSI dialog(parent, lib);
    dialog.setValues(tau, TauR, tauTa);
    dialog.exec();
    if (dialog.okFlag() == -1) {
        TauR = dialog.TauR();
        tauTa = dialog.tauTa();
    }
    return dialog.okFlag();
}

void DlgSetRSI::setValues(float tau, float TauR, float tauTa)
{
    ok_ = 0;
    // tau_ and tauR_ must be set before showFormula() at the end, which reads the members and not
    // the boxes.
    tau_ = tau;
    tauR_ = TauR;
    tauTa_ = tauTa;
    imTauR_->show(TauR);
    imTauta_->show(tauTa);
    showFormula();
}

void DlgSetRSI::showFormula()
{
    const DetailSettings::RsiFormulaLines lines = DetailSettings::RsiFrictionFormula(tau_, tauR_);
    LblTau_->setText(QString::fromStdString(lines.Product));
    LblTauRitu_->setText(QString::fromStdString(lines.Result));
}

void DlgSetRSI::CmdTauta_Click()
{
    float value = 0.0f;
    // The flag decides, not the value: anything but -1 leaves the box and tauTa_ as they were.
    if (pickTauTa_(value) != -1) {
        return;
    }
    imTauta_->show(value);
    // The check follows at once, so that the picked number is held to the field's limits and
    // reaches tauTa_ through the callback. The table dialog gives 0.01 to 1.00, which lies inside
    // this field's 0.01 to 9.99.
    imTauta_->check();
}

void DlgSetRSI::OKButton_Click()
{
    // The fields are checked in order and the first refusal stops: with a bad rate the bond stress
    // is not checked in this pass. The dialog stays open.
    if (!imTauR_->checkIfEdited() || !imTauta_->checkIfEdited()) {
        return;
    }
    // Both fields are required. The test looks at the box, because in the members a blank is held
    // as 0.
    if (imTauR_->isBlank()) {
        sink_.show(Message{std::string(kRateName) + "が入力されていません。", "", MessageIcon::Information});
        return;
    }
    if (imTauta_->isBlank()) {
        sink_.show(Message{std::string(kTauTaName) + "が入力されていません。", "", MessageIcon::Information});
        return;
    }
    // Set only after the checks above have passed; ShowForm copies the values back under this
    // flag, not under the result of exec().
    ok_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms

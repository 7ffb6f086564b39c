/*
 * Lets the user choose between an estimated and a measured ground reaction coefficient and shows
 * the friction strength that follows. The choice, the coefficient and the given skin friction are
 * held in three members, and showFriction() recomputes the result label from them when the choice
 * changes or the entry field has been checked. setValues() loads a state and must run after the
 * controls exist, because it writes to the box, buttons and labels. OK reads the controls once
 * more, refuses a test choice without a number, and only then raises the flag that lets ShowForm
 * write back.
 */
#include "anchorcalc/forms/DlgSetKUSABI.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/WindowGeometry.h"

#include "anchorcalc/engine/DetailSettings.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/DetailEntryField.h"
#include "common/notentered.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/TextBox.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::anchor::forms {

using ::tarvek::forms::MakeOkCancelRow;
using ::tarvek::forms::OkCancelRow;
namespace {

// Returns the label it was given, so that a label can be made, named and placed in one expression;
// two of these names are looked up again with findChild further down.
QLabel* named(QLabel* label, const char* name)
{
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

DlgSetKUSABI::DlgSetKUSABI(QWidget* parent, clsAnchor& lib, float tau) : QDialog(parent), sink_(lib.Sink())
{
    setWindowTitle(QStringLiteral("詳細設定-（くさび型アンカー）"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* frame2 = new QGroupBox(QStringLiteral("摩擦強度 (τw)"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QGridLayout(frame2);
    f2->addWidget(new QLabel(QStringLiteral("a  ＝"), frame2), 0, 0);
    f2->addWidget(named(new QLabel(frame2), "Lbla"), 0, 1);
    f2->addWidget(new QLabel(QStringLiteral("修正係数"), frame2), 0, 3);
    f2->addWidget(new QLabel(QStringLiteral("r  ＝"), frame2), 1, 0);
    f2->addWidget(named(new QLabel(frame2), "lblr"), 1, 1);
    f2->addWidget(new QLabel(QStringLiteral("(cm)"), frame2), 1, 2);
    f2->addWidget(new QLabel(QStringLiteral("拘束具によってもたらされる最大有効地盤変位量"), frame2), 1, 3);

    auto* frakusabi = new QGroupBox(QStringLiteral("地盤反力係数 (k)"), frame2);
    frakusabi->setObjectName(QStringLiteral("frakusabi"));
    auto* fk = new QGridLayout(frakusabi);
    OptkType_ = new QButtonGroup(this);
    const QString options[] = {QStringLiteral("推定式から算出 "), QStringLiteral("試験値を用いる")};
    // The button ids 0 and 1 double as the kType values, so the order of the option texts must not
    // change.
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(options[i], frakusabi);
        option->setObjectName(QStringLiteral("OptkType_%1").arg(i));
        OptkType_->addButton(option, i);
        fk->addWidget(option, i, 0);
    }
    // Entry 2 goes with the estimate, entries 0 and 1 stand on either side of the test value box;
    // OptkType_Click enables one set and disables the other.
    lblk_[2] = named(new QLabel(QStringLiteral("k  ＝   253.95・Ln(qu)＋508.38"), frakusabi), "lblk_2");
    fk->addWidget(lblk_[2], 0, 1, 1, 3);
    lblk_[0] = named(new QLabel(QStringLiteral("k  ＝"), frakusabi), "lblk_0");
    fk->addWidget(lblk_[0], 1, 1);
    auto* kBox = new widgets::TextBox(frakusabi);
    kBox->setObjectName(QStringLiteral("imTk"));
    kBox->setAlignment(Qt::AlignRight);
    kBox->setMaxBytes(8);
    kBox->setFixedWidth(80);
    fk->addWidget(kBox, 1, 2);
    lblk_[1] = named(new QLabel(QStringLiteral("(N/cm3)"), frakusabi), "lblk_1");
    fk->addWidget(lblk_[1], 1, 3);
    f2->addWidget(frakusabi, 2, 0, 1, 4);

    f2->addWidget(new QLabel(QStringLiteral("τ　 ＝"), frame2), 3, 0);
    lblTau_ = named(new QLabel(frame2), "lblTau");
    f2->addWidget(lblTau_, 3, 1);
    f2->addWidget(new QLabel(QStringLiteral("(N/mm2)"), frame2), 3, 2);
    f2->addWidget(new QLabel(QStringLiteral("アンカー体周面摩擦抵抗"), frame2), 3, 3);
    f2->addWidget(new QLabel(QStringLiteral("τw ＝"), frame2), 4, 0);
    lbltauw_ = named(new QLabel(frame2), "lbltauw");
    f2->addWidget(lbltauw_, 4, 1);
    f2->addWidget(new QLabel(QStringLiteral("(N/mm2)"), frame2), 4, 2);
    f2->addWidget(new QLabel(QStringLiteral("くさび拘束具における摩擦強度（換算値）"), frame2), 4, 3);
    layout->addWidget(frame2);

    auto* frame1 = new QGroupBox(QStringLiteral("アンカー体拘束具長 (la)"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(frame1);
    auto* limits = new QHBoxLayout;
    limits->addWidget(new QLabel(QStringLiteral("制限値"), frame1));
    limits->addWidget(named(new QLabel(QStringLiteral("1.0"), frame1), "LblLimit_0"));
    limits->addWidget(new QLabel(QStringLiteral("(m)   ≦ la ≦"), frame1));
    limits->addWidget(named(new QLabel(QStringLiteral("3.0"), frame1), "LblLimit_1"));
    limits->addWidget(new QLabel(QStringLiteral("(m)"), frame1));
    limits->addStretch();
    f1->addLayout(limits);
    auto* unit = new QHBoxLayout;
    unit->addWidget(new QLabel(QStringLiteral("丸め単位 "), frame1));
    unit->addWidget(named(new QLabel(QStringLiteral("0.2"), frame1), "LblMarume"));
    unit->addWidget(new QLabel(QStringLiteral("(m)"), frame1));
    unit->addStretch();
    f1->addLayout(unit);
    f1->addWidget(new QLabel(QStringLiteral("※くさび型アンカーでは、アンカー体拘束具長 la を丸めます。"), frame1));
    f1->addWidget(new QLabel(QStringLiteral("アンカー体長の丸め単位は使用しません。"), frame1));
    layout->addWidget(frame1);

    const OkCancelRow buttons = MakeOkCancelRow(this);
    auto* ok = buttons.ok;
    layout->addLayout(buttons.row);

    imTk_ = new DetailEntryField(kBox, {"地盤反力係数", 0.01f, 9999.99f, "0.00", true}, lib);
    imTk_->onChecked = [this](EntryOutcome outcome, float value) {
        // An emptied field, refused or left blank, leaves no test value.
        k_ = outcome == EntryOutcome::Value ? value : kNotEnteredSingle;
        showFriction();
    };

    tau_ = tau;
    // Both factors are shown as constants only; showFriction() does not pass them on, so changing
    // these texts would not change the result.
    findChild<QLabel*>(QStringLiteral("Lbla"))->setText(QString::fromStdString(vb::Format(2.0, "0.0")));
    findChild<QLabel*>(QStringLiteral("lblr"))->setText(QString::fromStdString(vb::Format(0.375, "0.000")));
    lblTau_->setText(tau_ > 0.0f ? QString::fromStdString(vb::Format(tau_, "0.00")) : QString());

    connect(OptkType_, &QButtonGroup::idClicked, this, &DlgSetKUSABI::OptkType_Click);
    connect(ok, &QPushButton::clicked, this, &DlgSetKUSABI::OKButton_Click);
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("DlgSetKUSABI"));
    // Starts as estimate with an empty box. This comes after tau_ is set and the entry field is
    // made, since it uses both; ShowForm then loads the caller's values over it.
    setValues(0, kNotEnteredSingle);
}

std::int16_t DlgSetKUSABI::ShowForm(QWidget* parent, clsAnchor& lib, float tau, std::uint8_t& kType, float& k)
{
    DlgSetKUSABI dialog(parent, lib, tau);
    dialog.setValues(kType, k);
    dialog.exec();
    if (dialog.okFlag() == -1) {
        kType = dialog.kType();
        k = dialog.k();
    }
    return dialog.okFlag();
}

void DlgSetKUSABI::setValues(std::uint8_t kType, float k)
{
    ok_ = 0;
    k_ = k;
    if (isNotEntered(k)) {
        imTk_->box()->setText(QString());
    } else {
        imTk_->box()->setText(QString::fromStdString(vb::Format(k, "0.00")));
    }
    // Any kType other than 1 falls back to the estimate: 2, for instance, selects button 0.
    const int index = kType == 1 ? 1 : 0;
    OptkType_->button(index)->setChecked(true);
    // setChecked() from code does not emit idClicked, so the handler is called by hand to set
    // kType_, enable the right controls and show the result.
    OptkType_Click(index);
}

void DlgSetKUSABI::OptkType_Click(int index)
{
    kType_ = static_cast<std::uint8_t>(index);
    const bool test = index == 1;
    // Choosing the estimate only disables the test controls; k_ is not cleared here, so it is
    // still there when the user switches back.
    widgets::CommonControl::SetControlEnabled(test, *imTk_->box());
    lblk_[0]->setEnabled(test);
    lblk_[1]->setEnabled(test);
    lblk_[2]->setEnabled(!test);
    showFriction();
}

void DlgSetKUSABI::showFriction()
{
    const DetailSettings::WedgeFrictionSteps steps = DetailSettings::WedgeFrictionOf(kType_, k_, tau_);
    // The calculation says itself whether there is something to show; if not, the label is emptied
    // so that no older result remains.
    lbltauw_->setText(steps.Shown ? QString::fromStdString(vb::Format(steps.tauw, "0.00")) : QString());
}

void DlgSetKUSABI::OKButton_Click()
{
    // A refused entry keeps the dialog open, and none of the values below are taken over.
    if (!imTk_->checkIfEdited()) {
        return;
    }
    kType_ = OptkType_->checkedId() == 0 ? 0 : 1;
    // k_ is taken from the displayed text, so OK returns it at two decimals: a stored 120.456 is
    // shown as 120.46 and handed back as 120.46. This also holds when the estimate is chosen.
    const QString text = imTk_->box()->text().trimmed();
    k_ = text.isEmpty() ? kNotEnteredSingle : basAnchor::ToSingle(std::string_view(text.toStdString()));
    // A blank coefficient is an error only for the test value; with the estimate it is returned as
    // not entered.
    if (kType_ == 1 && isNotEntered(k_)) {
        sink_.show(Message{"地盤反力係数が入力されていません。", "", MessageIcon::Information});
        return;
    }
    ok_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms

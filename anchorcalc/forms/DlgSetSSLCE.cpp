#include "anchorcalc/forms/DlgSetSSLCE.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/WindowGeometry.h"

#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/DetailEntryField.h"
#include "anchorcalc/forms/frmSSLSigmaca.h"
#include "platform/widgets/TextBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

using ::tarvek::forms::MakeOkCancelRow;
using ::tarvek::forms::OkCancelRow;

DlgSetSSLCE::DlgSetSSLCE(QWidget* parent, clsAnchor& lib, std::int16_t kouhoutype)
    : QDialog(parent), sink_(lib.Sink()), kouhoutype_(kouhoutype)
{
    setWindowTitle(kouhoutype == 1   ? QStringLiteral("詳細設定-（SSL-CE型アンカー）")
                   : kouhoutype == 0 ? QStringLiteral("詳細設定-（QSA型アンカー）")
                                     : QStringLiteral("詳細設定-（SSL－CE型アンカー）"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(QStringLiteral("グラウトの許容圧縮応力度 σca　="), this));
    auto* box = new widgets::TextBox(this);
    box->setObjectName(QStringLiteral("imTxtSigmaca"));
    box->setAlignment(Qt::AlignRight);
    box->setMaxBytes(8);
    box->setFixedWidth(70);
    line->addWidget(box);
    line->addWidget(new QLabel(QStringLiteral("(N/mm2)"), this));
    auto* reference = new QPushButton(QStringLiteral("参考値..."), this);
    reference->setObjectName(QStringLiteral("cmdEx"));
    line->addWidget(reference);
    layout->addLayout(line);

    const OkCancelRow buttons = MakeOkCancelRow(this);
    auto* ok = buttons.ok;
    layout->addLayout(buttons.row);

    imTxtSigmaca_ = new DetailEntryField(box, {"許容圧縮応力度", 0.1f, 999.9f, "0.0"}, lib);
    imTxtSigmaca_->onChecked = [this](EntryOutcome outcome, float value) {
        if (outcome == EntryOutcome::Value) {
            sigmaca_ = value;
        }
    };
    // The detail dialog only ever picks from the table; editing the table
    // is the criteria menu's business.
    pick_ = [this, &lib](float& value, std::int16_t type) {
        return frmSSLSigmaca::ShowForm(this, lib, frmSSLSigmaca::kPickMode, value, type);
    };
    connect(reference, &QPushButton::clicked, this, &DlgSetSSLCE::cmdEx_Click);
    connect(ok, &QPushButton::clicked, this, &DlgSetSSLCE::OKButton_Click);
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("DlgSetSSLCE"));
}

std::int16_t DlgSetSSLCE::ShowForm(QWidget* parent, clsAnchor& lib, float& Sigmaca, std::int16_t kouhoutype)
{
    DlgSetSSLCE dialog(parent, lib, kouhoutype);
    dialog.setValues(Sigmaca);
    dialog.exec();
    if (dialog.okFlag() == -1) {
        Sigmaca = dialog.Sigmaca();
    }
    return dialog.okFlag();
}

void DlgSetSSLCE::setValues(float Sigmaca)
{
    ok_ = 0;
    sigmaca_ = Sigmaca;
    imTxtSigmaca_->show(Sigmaca);
}

void DlgSetSSLCE::cmdEx_Click()
{
    float value = 0.0f;
    if (pick_(value, kouhoutype_) != -1) {
        return;
    }
    imTxtSigmaca_->show(value);
    sigmaca_ = value;
}

void DlgSetSSLCE::OKButton_Click()
{
    if (!imTxtSigmaca_->checkIfEdited()) {
        return;
    }
    if (imTxtSigmaca_->isBlank()) {
        sink_.show(Message{"値が入力されていません。", "", MessageIcon::Information});
        return;
    }
    ok_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms

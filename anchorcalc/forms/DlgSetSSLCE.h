#pragma once
// Detail setting of the SSL-CE and QSA types: the allowable compressive
// stress of the grout sigma_ca, typed or taken from the reference table.
// Edits a copy; OK hands it back.

#include "common/MessageSink.h"

#include <QDialog>

#include <cstdint>
#include <functional>

namespace tarvek::anchor {
class clsAnchor;
}

namespace tarvek::anchor::forms {

class DetailEntryField;

class DlgSetSSLCE : public QDialog {
    Q_OBJECT
public:
    // kouhoutype: 0 QSA, 1 SSL-CE (the caption and the table shown first).
    DlgSetSSLCE(QWidget* parent, clsAnchor& lib, std::int16_t kouhoutype);

    // -1 after OK, which writes Sigmaca back; 0 otherwise, unchanged.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, float& Sigmaca, std::int16_t kouhoutype);

    void setValues(float Sigmaca);
    float Sigmaca() const { return sigmaca_; }
    std::int16_t okFlag() const { return ok_; }

    // Where "参考値..." gets a sigma_ca: the reference table as a picker
    // unless replaced. Returns the table's OK flag and writes the value.
    using SigmacaPicker = std::function<std::int16_t(float&, std::int16_t)>;
    void setSigmacaPicker(SigmacaPicker picker) { pick_ = std::move(picker); }

    void cmdEx_Click();
    void OKButton_Click();

private:
    MessageSink& sink_;
    std::int16_t kouhoutype_;
    DetailEntryField* imTxtSigmaca_;
    SigmacaPicker pick_;
    float sigmaca_ = 0.0f;
    std::int16_t ok_ = 0;
};

} // namespace tarvek::anchor::forms

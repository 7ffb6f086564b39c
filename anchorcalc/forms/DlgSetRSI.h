#pragma once
// Detail setting of the RSI ground anchor: the increase rate of its skin
// friction (with the resulting friction shown as a formula) and the
// allowable bond stress tau_ta between injection pipe and grout. Edits
// copies; OK hands them back.

#include "common/MessageSink.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QLabel;

namespace tarvek::widgets {
class TextBox;
}

namespace tarvek::anchor {
class clsAnchor;
}

namespace tarvek::anchor::forms {

class DetailEntryField;

class DlgSetRSI : public QDialog {
    Q_OBJECT
public:
    DlgSetRSI(QWidget* parent, clsAnchor& lib);

    // tau: the case's skin friction (shown only). -1 after OK, which writes
    // TauR and tauTa back; 0 otherwise, both unchanged.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, float tau, float& TauR, float& tauTa);

    void setValues(float tau, float TauR, float tauTa);
    float TauR() const { return tauR_; }
    float tauTa() const { return tauTa_; }
    std::int16_t okFlag() const { return ok_; }

    // Where "参考値" gets a tau_ta: the reference table in assign mode
    // unless replaced. Returns the table's OK flag and writes the value.
    using TauTaPicker = std::function<std::int16_t(float&)>;
    void setTauTaPicker(TauTaPicker picker) { pickTauTa_ = std::move(picker); }

    void CmdTauta_Click();
    void OKButton_Click();

private:
    void showFormula();

    clsAnchor& lib_;
    MessageSink& sink_;
    DetailEntryField* imTauR_;
    DetailEntryField* imTauta_;
    QLabel* LblTau_;
    QLabel* LblTauRitu_;
    TauTaPicker pickTauTa_;
    float tau_ = 0.0f;
    float tauR_ = 0.0f;
    float tauTa_ = 0.0f;
    std::int16_t ok_ = 0;
};

} // namespace tarvek::anchor::forms

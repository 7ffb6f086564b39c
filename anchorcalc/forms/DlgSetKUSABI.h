#pragma once
// Detail setting of the wedge-type anchor: how the ground reaction
// coefficient k is had (estimate formula or test value), with the friction
// strength tau_w that follows shown beside it, and, for information, the
// limits and rounding unit of the restraint length. Edits copies; OK hands
// them back.

#include "common/MessageSink.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QButtonGroup;
class QLabel;

namespace tarvek::anchor {
class clsAnchor;
}

namespace tarvek::anchor::forms {

class DetailEntryField;

class DlgSetKUSABI : public QDialog {
    Q_OBJECT
public:
    // tau is the case's skin friction (usrCond of the unit system, sngResFri,
    // whatever the design basis), as the conditions form holds it.
    DlgSetKUSABI(QWidget* parent, clsAnchor& lib, float tau);

    // kType 0 estimate, 1 test value k (N/cm3; unset when not entered).
    // -1 after OK, which writes both back; 0 otherwise, both unchanged.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, float tau, std::uint8_t& kType, float& k);

    void setValues(std::uint8_t kType, float k);
    std::uint8_t kType() const { return kType_; }
    float k() const { return k_; }
    std::int16_t okFlag() const { return ok_; }

    void OptkType_Click(int index);
    void OKButton_Click();

private:
    void showFriction();

    MessageSink& sink_;
    QButtonGroup* OptkType_;
    DetailEntryField* imTk_;
    std::array<QLabel*, 3> lblk_{};
    QLabel* lblTau_;
    QLabel* lbltauw_;
    float tau_ = 0.0f;
    std::uint8_t kType_ = 0;
    float k_ = 0.0f;
    std::int16_t ok_ = 0;
};

} // namespace tarvek::anchor::forms

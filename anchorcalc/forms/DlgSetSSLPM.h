#pragma once
// Detail setting of the SSL-M and SSL-P types: the site pull-out test and
// its maximum test load, the anchorage ground (qu, Poisson ratio, friction
// angle, for SSL-P also the cohesion and the soil), and the two safety
// factors that follow from them. Edits copies; OK hands them back.

#include "common/MessageSink.h"

#include <QDialog>

#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;

namespace tarvek::anchor {
class clsAnchor;
}

namespace tarvek::anchor::forms {

class DetailEntryField;

// The values the dialog edits, by their argument names.
struct SslpmValues {
    std::int16_t IntGenbaHikinuki = 0; // 1: site pull-out test done
    std::int16_t IntKyokugen = 0;      // 0: ultimate pull-out force obtained, 1: not
    std::int16_t IntDoshituType = 0;   // 0 clay, 1 weathered rock
    float sngTt = 0.0f;                // maximum test load (kN)
    float sngfs = 0.0f;                // safety factor against breaking (out)
    float sngmk = 0.0f;                // safety factor of the core-removal closure
    float sngqu = 0.0f;                // MPa
    float sngPoason = 0.0f;
    float sngFai = 0.0f; // degrees
    float sngC = 0.0f;   // kPa
};

class DlgSetSSLPM : public QDialog {
    Q_OBJECT
public:
    // AncType: 0 SSL-M, 1 SSL-P (soil and cohesion belong to SSL-P only).
    DlgSetSSLPM(QWidget* parent, clsAnchor& lib, std::int16_t AncType);

    // -1 after OK, which writes every value back (fs and mk derived); 0
    // otherwise, all unchanged.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, std::int16_t AncType, std::int16_t& IntGenbaHikinuki,
                                 std::int16_t& IntKyokugen, std::int16_t& IntDoshituType, float& sngTt, float& sngfs,
                                 float& sngmk, float& sngqu, float& sngPoason, float& sngFai, float& sngC);

    void setValues(const SslpmValues& values);
    const SslpmValues& values() const { return values_; }
    std::int16_t okFlag() const { return ok_; }

    void ChkGenba_Click();
    void Optf_Click(int index);
    void OpDoshitu_Click(int index);
    void OKButton_Click();

private:
    void setPullOutEnabled(bool enabled);

    MessageSink& sink_;
    std::int16_t ancType_;
    QCheckBox* ChkGenba_;
    QGroupBox* Framef_;
    QButtonGroup* Optf_;
    QLabel* LblTt_[2];
    QGroupBox* FrameDoshituType_;
    QButtonGroup* OpDoshitu_;
    QLabel* LblPNentyaku_[2];
    DetailEntryField* imTTt_;
    DetailEntryField* imTqu_;
    DetailEntryField* imTPoason_;
    DetailEntryField* imTFai_;
    DetailEntryField* imTC_;
    SslpmValues values_;
    std::int16_t ok_ = 0;
};

} // namespace tarvek::anchor::forms

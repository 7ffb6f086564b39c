#pragma once
// Detail setting of the OPC anchor: the length of the load-bearing body by
// the ground's N value. Edits a copy; OK hands it back.

#include <QDialog>

#include <cstdint>

class QButtonGroup;

namespace tarvek::anchor::forms {

class DlgSetOPC : public QDialog {
    Q_OBJECT
public:
    explicit DlgSetOPC(QWidget* parent = nullptr);

    // IntNType: 0 "N値35～50", 1 "N値50以上". -1 after OK, which writes the
    // chosen value back; 0 otherwise, IntNType unchanged.
    static std::int16_t ShowForm(QWidget* parent, std::int16_t& IntNType);

    // The value shown: the option of that index (option 0 for an unknown one).
    void setValues(std::int16_t IntNType);
    std::int16_t IntNType() const { return nType_; }
    std::int16_t okFlag() const { return ok_; }

private:
    void OKButton_Click();

    QButtonGroup* OpOPC_;
    std::int16_t nType_ = 0;
    std::int16_t ok_ = 0;
};

} // namespace tarvek::anchor::forms

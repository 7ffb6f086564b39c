#pragma once
// Detail setting of the SEEE F-TA and F-UA types: the anchorage body type
// (standard or long). Edits a copy; OK hands it back.

#include <QDialog>

#include <cstdint>

class QButtonGroup;

namespace tarvek::anchor::forms {

class DlgSetSEEE : public QDialog {
    Q_OBJECT
public:
    explicit DlgSetSEEE(QWidget* parent = nullptr);

    // IntKousokuType: 0 standard type, 1 long type. -1 after OK, which
    // writes the chosen value back; 0 otherwise, IntKousokuType unchanged.
    static std::int16_t ShowForm(QWidget* parent, std::int16_t& IntKousokuType);

    // The value shown: the option of that index (option 0 for an unknown one).
    void setValues(std::int16_t IntKousokuType);
    std::int16_t IntKousokuType() const { return kousokuType_; }
    std::int16_t okFlag() const { return ok_; }

private:
    void OKButton_Click();

    QButtonGroup* opt051_;
    std::int16_t kousokuType_ = 0;
    std::int16_t ok_ = 0;
};

} // namespace tarvek::anchor::forms

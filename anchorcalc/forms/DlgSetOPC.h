#pragma once
// Detail setting of the OPC anchor: the length of the load-bearing body by
// the ground's N value. Edits a copy; OK hands it back.

#include "common/forms/TwoOptionDialog.h"

namespace tarvek::anchor::forms {

using ::tarvek::forms::TwoOptionDialog;

class DlgSetOPC : public TwoOptionDialog {
    Q_OBJECT
public:
    explicit DlgSetOPC(QWidget* parent = nullptr);

    // IntNType: 0 "N値35～50", 1 "N値50以上". -1 after OK, which writes the
    // chosen value back; 0 otherwise, IntNType unchanged.
    static std::int16_t ShowForm(QWidget* parent, std::int16_t& IntNType);

    void setValues(std::int16_t IntNType) { setChoice(IntNType); }
    std::int16_t IntNType() const { return choice(); }
};

} // namespace tarvek::anchor::forms

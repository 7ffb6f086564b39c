#pragma once
// Detail setting of the SEEE F-TA and F-UA types: the anchorage body type
// (standard or long). Edits a copy; OK hands it back.

#include "common/forms/TwoOptionDialog.h"

namespace tarvek::anchor::forms {

using ::tarvek::forms::TwoOptionDialog;

class DlgSetSEEE : public TwoOptionDialog {
    Q_OBJECT
public:
    explicit DlgSetSEEE(QWidget* parent = nullptr);

    // IntKousokuType: 0 standard type, 1 long type. -1 after OK, which
    // writes the chosen value back; 0 otherwise, IntKousokuType unchanged.
    static std::int16_t ShowForm(QWidget* parent, std::int16_t& IntKousokuType);

    void setValues(std::int16_t IntKousokuType) { setChoice(IntKousokuType); }
    std::int16_t IntKousokuType() const { return choice(); }
};

} // namespace tarvek::anchor::forms

#pragma once
// The calculation dialog of the precast bearing plates and frames other
// than GRASP (body types 6 to 23): the product is chosen in the settings, so
// the dialog asks only for the design anchor force Td, shows the corrected
// Td' and opens the product result list.

#include "reaction/forms/calc/CalcDialogKit.h"

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction::forms {

class frmCalc6 : public CalcDialogBase {
    Q_OBJECT
public:
    // Modal over `parent`; what it leaves is in the library's current
    // record and return flag.
    static void ShowForm(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows);

    frmCalc6(clsHanryoku& lib, HanryokuWindows& windows, QWidget* parent = nullptr);

private:
    void tdChanged();
    void cmdCalc_Click() override;

    widgets::NumberBox* td_ = nullptr;
    widgets::NumberBox* tdDash_ = nullptr;
    QWidget* fraHosei_ = nullptr;
};

} // namespace tarvek::reaction::forms

#pragma once
// The calculation dialog of the precast bearing plates and frames other
// than GRASP (body types 6 to 23): the product is chosen in the settings, so
// the dialog asks only for the design anchor force Td, shows the corrected
// Td' and opens the product result list.

#include "reaction/engine/HanRecords.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction {
class clsHanryoku;
class HanryokuWindows;
} // namespace tarvek::reaction

namespace tarvek::reaction::forms {

class frmCalc6 : public QDialog {
    Q_OBJECT
public:
    // Modal over `parent`; what it leaves is in the library's current
    // record and return flag.
    static void ShowForm(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows);

    frmCalc6(clsHanryoku& lib, HanryokuWindows& windows, QWidget* parent = nullptr);

    const typHanInf& Record() const { return rec_; }

private:
    void tdChanged();
    void cmdCalc_Click();
    void leave(bool toSettings);

    clsHanryoku& lib_;
    HanryokuWindows& windows_;
    typHanInf rec_;
    widgets::NumberBox* td_ = nullptr;
    widgets::NumberBox* tdDash_ = nullptr;
    QWidget* fraHosei_ = nullptr;
};

} // namespace tarvek::reaction::forms

#pragma once
// The GRASP calculation dialog: the design anchor force, the primary tension
// load Tt as a share of it, the drill-hole class and the three members (RC
// bearing plate, steel base plate, number of D16 main bars), whose lists
// follow the members' geometry. "計算" stores the record and the member
// choice and opens the GRASP result window.

#include "reaction/forms/calc/CalcDialogKit.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction::forms {

class frmCalcGRASP : public CalcDialogBase {
    Q_OBJECT
public:
    static void ShowForm(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows);

    frmCalcGRASP(clsHanryoku& lib, HanryokuWindows& windows, QWidget* parent = nullptr);

private:
    // A selection by program runs the same handling as the user's.
    void choose(QComboBox* list, int index);
    void fill(QComboBox* list, const std::vector<std::string>& items);
    void rcSideChosen();
    void rcThicknessChosen();
    void bpSideChosen();
    void bpThicknessChosen();
    void barCountChosen();
    void rebuildBasePlateSides();
    void rebuildBarCounts();
    void showRcName();
    void showBpName();
    void restoreChoice(QComboBox* list, const std::string& text);
    void tdChanged();
    void percentChanged();
    void showTensionLoad(std::optional<float> tt);
    void cmdCalc_Click() override;

    widgets::NumberBox* td_ = nullptr;
    widgets::NumberBox* tdDash_ = nullptr;
    widgets::NumberBox* percent_ = nullptr;
    widgets::NumberBox* tt_ = nullptr;
    QWidget* fraHosei_ = nullptr;
    std::array<QRadioButton*, 2> saku_{};
    QComboBox* rcB_ = nullptr;
    QComboBox* rcT_ = nullptr;
    QComboBox* bpB_ = nullptr;
    QComboBox* bpT_ = nullptr;
    QComboBox* bars_ = nullptr;
    QLineEdit* rcName_ = nullptr;
    QLineEdit* bpName_ = nullptr;
    QLabel* lblRC_ = nullptr;
    QLabel* lblBP_ = nullptr;
};

} // namespace tarvek::reaction::forms

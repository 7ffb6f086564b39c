#pragma once
// "アンカープレートの検討": the anchor bearing-plate page of the calculation
// dialogs of crib frames, cross blocks, flat plate blocks and continuous
// plates. The plate is checked by one of four published rules (日本アンカー協会,
// SEEEグランドアンカー研究会, KTB協会, SSLアンカー協会); the page edits the rule's
// inputs in its own copies of the body records, runs the check after every
// change and shows its values and verdicts (checkpages). The dialog hands
// the records in with SetHanInf, fills the page with
// SetDataUserCtrlAncPlate and takes them back with GetHanInf.
//
// The plate width u and the box-out diameter D1 are the bearing page's and
// only shown here, except the KTB plate width, which is the shared width.

#include "reaction/forms/controls/CheckPageBase.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction::forms {

class UserCtrlAncPlate : public CheckPageBase {
    Q_OBJECT
public:
    explicit UserCtrlAncPlate(clsHanryoku& lib, QWidget* parent = nullptr);
    // Selects the stored allowable stress and rule, ticks the check box by
    // PIsCalc and, when the check is on, shows it.
    void SetDataUserCtrlAncPlate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    QGroupBox* buildRule0();
    QGroupBox* buildRule1();
    QGroupBox* buildRule2();
    QGroupBox* buildRule3();
    widgets::NumberBox* box(QWidget* parent, const char* name, int index, const char* format, double minimum,
                            double maximum, bool editable);
    void showPage();
    void enable(bool on);
    void refresh(const QWidget* typing = nullptr);
    void CmdU_Click();

    QCheckBox* chkCalcPlate_ = nullptr;
    QPushButton* cmdU_ = nullptr;
    QGroupBox* frameType_ = nullptr;
    QGroupBox* frameSigmasa_ = nullptr;
    std::array<QRadioButton*, 4> optPPlate_{};
    std::array<QRadioButton*, 2> optPKyoyou_{};
    std::array<QLabel*, 2> lblSigmasa_{};
    std::array<QLabel*, 4> lblTani_{};
    std::array<QGroupBox*, 4> fraAPlate_{};
};

} // namespace tarvek::reaction::forms

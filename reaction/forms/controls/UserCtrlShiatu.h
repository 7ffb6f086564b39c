#pragma once
// "支圧応力度の検討": the bearing-stress page of the calculation dialogs of crib
// frames, cross blocks, flat plate blocks and continuous plates. It works on
// its own copies of the body records: the dialog hands them in with
// SetHanInf, fills the page with SetDataUserCtrlShiatu and takes them back
// with GetHanInf when the user leaves the page. Every change runs the
// bearing check on the copies and shows its result (checkpages).
//
// Typing into the plate width u or the box-out diameter D1 stores the value
// at once (u also as the plate width of the anchor-plate check) and shows
// the new result when the box is left.

#include "reaction/forms/controls/CheckPageBase.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction::forms {

class FigureBox;

class UserCtrlShiatu : public CheckPageBase {
    Q_OBJECT
public:
    explicit UserCtrlShiatu(clsHanryoku& lib, QWidget* parent = nullptr);
    // Fills the page from the copies and shows the check.
    void SetDataUserCtrlShiatu();

private:
    void build();
    void refresh();
    void showPlateShape();
    void setPlateType(std::int16_t type);
    void CmdD1_Click();
    void CmdU_Click();

    widgets::NumberBox* imND1_ = nullptr;
    widgets::NumberBox* imNu_ = nullptr;
    QLineEdit* imTSigmack_ = nullptr;
    std::array<QGroupBox*, 2> frameMensekiType_{};
    std::array<QRadioButton*, 2> optMenseki1_{};
    std::array<QRadioButton*, 2> optMenseki2_{};
    std::array<QRadioButton*, 2> optPlateType_{};
    FigureBox* picPlate_ = nullptr;
};

} // namespace tarvek::reaction::forms

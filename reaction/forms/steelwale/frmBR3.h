#pragma once
// The steel pedestal and its bearing plate ("鋼製台座・支圧板の計算条件"):
// every input recomputes the pedestal heights or the bearing plate at once;
// the report of the pedestal or of the whole steel wale goes out from here.

#include "reaction/engine/BracketDesign.h"
#include "reaction/engine/HanRecords.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::reaction::forms {

class frmBR3 : public QDialog {
    Q_OBJECT
public:
    // Opens the dialog modally; in gravitational units it says that the
    // pedestal is designed in SI only and opens nothing.
    static void ShowForm(QWidget* parent, clsHanryoku& lib, const BracketWaleMember& member);

    frmBR3(clsHanryoku& lib, const BracketWaleMember& member, QWidget* parent = nullptr);

    const typHanInf& record() const { return rec_; }
    void cmdOutput_Click(int index);
    void CmdCalc_Click();
    bool IsBusy() const { return busy_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    enum Box { T1, A, B, L, H1, H2, H3, Dr, D, G, UDash, U, T2, kBoxes };
    widgets::NumberBox* box(Box b) const { return boxes_[static_cast<std::size_t>(b)]; }
    void boxChanged(Box b);
    void chooseModel(int model);
    void arrangePlateInputs();
    void pedestalCheck();
    void plateCheck();
    void showFigures();
    bool warn(const std::string& text, bool question = false);
    void setBusy(bool on);

    clsHanryoku& lib_;
    BracketWaleMember member_;
    typHanInf rec_;
    typHanInf opening_;
    bool busy_ = false;
    bool filling_ = true;
    std::array<widgets::NumberBox*, kBoxes> boxes_{};
    std::array<QLabel*, 3> heightLabels_{};
    QLabel* uLabel_ = nullptr;
    QLabel* t2Label_ = nullptr;
    QLabel* uCaption_ = nullptr;
    QLabel* t2Caption_ = nullptr;
    QLabel* xLabel_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* pedestalPicture_ = nullptr;
    QLabel* platePicture_ = nullptr;
    QWidget* nutInputs_ = nullptr;
    QWidget* upperPlateInput_ = nullptr;
    QButtonGroup* model_ = nullptr;
    QGroupBox* frameButton_ = nullptr;
};

} // namespace tarvek::reaction::forms

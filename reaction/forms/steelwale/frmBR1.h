#pragma once
// The bracket conditions of the steel wale ("ブラケットの計算条件"): the
// bracket steel, the loads' points of action, the grid of both brackets'
// dimensions and the weld of the lower bracket, previewed as it is typed.
// Works on a copy of the case's record; "計算" stores it and opens the
// bracket results, "OK" stores it, "キャンセル" leaves the case as it was.

#include "reaction/engine/BracketDesign.h"
#include "reaction/engine/HanRecords.h"

#include <QDialog>

#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvek::widgets {
class NumberBox;
class SpreadGrid;
} // namespace tarvek::widgets

namespace tarvek::reaction {
class clsHanryoku;
class HanryokuWindows;
} // namespace tarvek::reaction

namespace tarvek::reaction::forms {

extern const char* const kSteelWaleSiOnly;

// Brackets and pedestals are designed in SI only: in gravitational units
// this says so (kSteelWaleSiOnly) and gives false.
bool BracketUnitsAllowed(clsHanryoku& lib);
// An input error of the bracket or pedestal window ("入力条件エラー"); as a
// question it asks OK or cancel and gives true for OK.
bool WarnBracketInput(clsHanryoku& lib, const std::string& text, bool question = false);

class frmBR1 : public QDialog {
    Q_OBJECT
public:
    // Opens the dialog modally; in gravitational units it says that the
    // brackets are designed in SI only and opens nothing.
    // The library's windows show the help page on the bracket counts.
    static void ShowForm(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows, const BracketWaleMember& member);

    frmBR1(clsHanryoku& lib, HanryokuWindows& windows, const BracketWaleMember& member, QWidget* parent = nullptr);

    const typHanInf& record() const { return rec_; }
    void cmdCalc_Click();
    // What a user's edit of cell (col, row) does once the cell holds it.
    void gridChanged(int col, int row);

private:
    void optBraketClick(int index);
    void optDB1Click(int index);
    void sameBCClick();
    void lockWeldBox();
    void showLegRange();
    void showFigures();
    void showLeverArms(int col);
    void showAngle(int col);
    void preview();
    bool warn(const std::string& text, bool question = false);

    clsHanryoku& lib_;
    HanryokuWindows& windows_;
    BracketWaleMember member_;
    typHanInf rec_;
    bool loading_ = true;

    QButtonGroup* optBraket_ = nullptr;
    QButtonGroup* optDB1_ = nullptr;
    QButtonGroup* optYousetsu_ = nullptr;
    QButtonGroup* optSyousa_ = nullptr;
    widgets::SpreadGrid* grid_ = nullptr;
    QCheckBox* chkSameBC_ = nullptr;
    widgets::NumberBox* weldLength_ = nullptr;
    widgets::NumberBox* pileWall_ = nullptr;
    widgets::NumberBox* leg_ = nullptr;
    widgets::NumberBox* tauFactor_ = nullptr;
    widgets::NumberBox* overhang_ = nullptr;
    QLineEdit* totalLength_ = nullptr;
    QGroupBox* overhangFrame_ = nullptr;
    QLabel* weldLabel_ = nullptr;
    QLabel* legRange_ = nullptr;
    QLabel* tauDash_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* throat_ = nullptr;
    QLabel* bracketPicture_ = nullptr;
    QLabel* weldPicture_ = nullptr;
    QPushButton* cmdKaisetu_ = nullptr;
    QPushButton* cmdt_ = nullptr;
    QWidget* pileLabels_ = nullptr;
};

} // namespace tarvek::reaction::forms

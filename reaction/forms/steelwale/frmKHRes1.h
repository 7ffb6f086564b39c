#pragma once
// The steel wale result window: every member of the chosen catalogue that
// is marked for use, checked as upper and lower wale, in one grid (OUT
// members only while "OUT表示する" is ticked); one member may be ticked, and
// its design forces, the bracket calculation and the design report follow
// it. Nothing it works out is stored with the case: it is worked out again
// at every opening.

#include "reaction/engine/SteelWaleCalc.h"
#include "reaction/forms/results/ResultWindowKit.h"

#include <array>
#include <vector>

class QCheckBox;
class QLabel;

namespace tarvek::reaction {
class HanryokuWindows;
}

namespace tarvek::reaction::forms {

class frmKHRes1 : public ResultWindow {
    Q_OBJECT
public:
    // Modal over `parent`, on the library's current records.
    static void ShowForm(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows);

    frmKHRes1(clsHanryoku& lib, HanryokuWindows& windows, QWidget* parent = nullptr);

    // The grid again, with or without the OUT members (the check box's click).
    void FillMemberGrid();
    // A click on the choice cell of row (also for ticks set by code, which
    // the grid does not report).
    void SelectMember(int row, bool ticked);
    int ChosenRow() const { return chosen_; }
    const std::vector<reaction::steelwale::MemberRow>& Rows() const { return rows_; }

private:
    void changeRebar() override {}
    void reportList(int index) override;
    void cost() override {}
    void nelvo() override {}
    void outputSteelWale(int index, int kind);
    void showMemberForces();
    void enableChoiceButtons(bool on);
    void addButtonBar(QVBoxLayout* outer);

    HanryokuWindows& windows_;
    std::vector<reaction::steelwale::MemberRow> rows_;
    typKHKekka direct_;
    int chosen_ = 0; // 0: none

    QLabel* lblKHtype_ = nullptr;
    QLabel* picModel_ = nullptr;
    std::array<QLabel*, 6> forces_{};
    widgets::SpreadGrid* grid_ = nullptr;
    QCheckBox* chkKHOut_ = nullptr;
    QPushButton* bracket_ = nullptr;
    std::array<QPushButton*, 3> list_{};
    std::array<QPushButton*, 3> design_{};
};

} // namespace tarvek::reaction::forms

#pragma once
// The allowable-stress result window of crib frames, blocks and the
// continuous plate: per beam direction a grid with one row per rebar size,
// the arrangement the library finds for it, its stresses and stirrups. The
// ticked row feeds the reports, the drawing hand-off and the rebar change.

#include "reaction/engine/AllowableStressResult.h"
#include "reaction/engine/CalcPrep.h"
#include "reaction/forms/results/ResultWindowKit.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QTabBar;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::reaction::forms {

class frmRes1 : public ResultWindow {
    Q_OBJECT
public:
    // Modal; sourceFlag 1 from a calculation dialog, 0 from the automatic
    // design.
    static void ShowForm(QWidget* parent, clsHanryoku& lib, std::int16_t sourceFlag);

    frmRes1(clsHanryoku& lib, std::int16_t sourceFlag, QWidget* parent = nullptr);

    void RefreshResults();
    // The check-box click of grid g at row r (also run for ticks set by
    // code, which the grid does not report).
    void TickRow(int grid, int row, bool ticked);
    void ChangeTekkinHi(double value);
    void SelectTab(int direction); // 1 縦梁, 2 横梁
    const stressresult::GridTicks& Ticks() const { return ticks_; }

private:
    enum class Keep { Nothing, Sizes, SizesAndCounts };
    void clearResultGrids();
    void arrangeDirection(int dir, Keep keep);
    void fillDirectionGrid(int dir);
    void showSection(int direction);
    bool doubleKind() const;
    int selectedTab() const;
    void changeRebar() override;
    void reportList(int index) override;
    void cost() override;
    void nelvo() override;

    calcprep::RebarWork work_{};
    stressresult::GridTicks ticks_;
    std::array<std::array<stressresult::ArrangedRow, 13>, 2> arranged_{};
    std::array<stressresult::DirectionGrid, 2> grids_{};

    QLabel* lblTd_;
    QLabel* lblMmax_;
    QLabel* lblSmax_;
    std::array<QLabel*, 4> section_{};     // b, h, d, d'
    std::array<QLabel*, 4> sectionUnit_{}; // their unit captions
    QLabel* tdUnit_;
    QLabel* mmaxUnit_;
    QLabel* smaxUnit_;
    QGroupBox* fraHuku_;
    QDoubleSpinBox* tekkinHi_;
    QCheckBox* chkOut_;
    QTabBar* tabs_;
    std::array<QGroupBox*, 4> frames_{};
    std::array<widgets::SpreadGrid*, 4> spreads_{};
    std::array<QLabel*, 4> allowables_{};
};

} // namespace tarvek::reaction::forms

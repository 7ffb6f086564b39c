#pragma once
// The limit-state result window of crib frames: the design forces of both
// limit states and one row per rebar size with its main bars, stirrups,
// checks and overall verdict. The ticked row feeds the reports, the drawing
// hand-off and the rebar change.

#include "reaction/engine/LimitStateGrid.h"
#include "reaction/forms/results/ResultWindowKit.h"

#include <array>
#include <cstdint>

class QLabel;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::reaction::forms {

class frmResSeinou : public ResultWindow {
    Q_OBJECT
public:
    static void ShowForm(QWidget* parent, clsHanryoku& lib, std::int16_t sourceFlag);

    frmResSeinou(clsHanryoku& lib, std::int16_t sourceFlag, QWidget* parent = nullptr);

    // The check-box click at row r (also run for ticks set by code).
    void TickRow(int row, bool ticked);
    int TickedRow() const { return tick_.TickedRow(); }

private:
    void refresh();
    void enableActions(bool on);
    void changeRebar() override;
    void reportList(int index) override;
    void cost() override;
    void nelvo() override;
    void beforeReport() override;
    void keepTickedItem();

    limitstate::LimitStateTick tick_;
    int matched_ = 0;

    QLabel* lblTd_;
    std::array<QLabel*, 3> section_{};
    std::array<QLabel*, 4> forces_{};
    widgets::SpreadGrid* spread_;
};

} // namespace tarvek::reaction::forms

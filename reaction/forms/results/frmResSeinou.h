#pragma once
// The limit-state result window of crib frames: the design forces of both
// limit states and one row per rebar size with its main bars, stirrups,
// checks and overall verdict. The ticked row feeds the reports, the drawing
// hand-off and the rebar change.

#include "reaction/engine/LimitStateGrid.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::reaction::forms {

class frmResSeinou : public QDialog {
    Q_OBJECT
public:
    static void ShowForm(QWidget* parent, clsHanryoku& lib, std::int16_t sourceFlag);

    frmResSeinou(clsHanryoku& lib, std::int16_t sourceFlag, QWidget* parent = nullptr);

    // The check-box click at row r (also run for ticks set by code).
    void TickRow(int row, bool ticked);
    int TickedRow() const { return tick_.TickedRow(); }
    void SetBusy(bool on);
    bool IsBusy() const { return busy_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void refresh();
    void enableActions(bool on);
    void changeRebar();
    void keepTickedItem();
    void output(int index, int kind);
    void report(int index);
    void nelvo();

    clsHanryoku& lib_;
    std::int16_t source_;
    bool busy_ = false;
    limitstate::LimitStateTick tick_;
    int matched_ = 0;

    QGroupBox* fraRes_;
    QLabel* lblTd_;
    std::array<QLabel*, 3> section_{};
    std::array<QLabel*, 4> forces_{};
    widgets::SpreadGrid* spread_;
    QGroupBox* frameButton_;
    QPushButton* change_;
    std::array<QPushButton*, 3> reportList_{};
    std::array<QPushButton*, 3> report_{};
    QPushButton* gaisan_;
    QPushButton* nelvo_;
    QPushButton* close_;
};

} // namespace tarvek::reaction::forms

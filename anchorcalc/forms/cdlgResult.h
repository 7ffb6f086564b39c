#pragma once
// The result dialog of the anchor calculation: its load runs the calculation
// of the library's current case and shows the result table (one row per
// inclination row and tendon entry, with the chosen specification and its
// lengths). The user checks one row and goes on from it: to the
// reaction-body or wale calculation (hand-over), the cost estimate, the
// maintenance estimate or the anchor quantities - each closes the dialog
// and leaves its next-step code in Closed1 - or to the reports. The table
// can be re-sorted, stepped one specification up or down, recalculated
// ("最適"), and takes a free length per row.
//
// The table shows the library's result table model (basCal::FillResultTable)
// as it is; every rule the buttons and cells follow is in the engine
// (ResultSelection, AnchorHandOver, ResultSort).

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QGroupBox;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::anchor {
class clsAnchor;
}

namespace tarvek::anchor::forms {

class cdlgResult : public QDialog {
    Q_OBJECT
public:
    // With `calculate` the load runs the calculation; without, it shows the
    // rows of the library's last calculation as they are.
    cdlgResult(QWidget* parent, clsAnchor& lib, bool calculate = true);

    // Creates, loads and shows the dialog modally.
    static void ShowForm(QWidget* parent, clsAnchor& lib);

    // Header, labels and unit texts of the case; the output and hand-over
    // buttons start disabled.
    void subFormInit();
    // Runs the calculation and shows its rows; the row count, or -1 for a
    // failed run (the failure has been shown).
    std::int16_t subCalc();

    // "END" when the calculation gave no rows.
    QString tag() const { return tag_; }
    widgets::SpreadGrid* grid() const { return sprRes_; }

    void done(int result) override;

public slots:
    void cmdCal_Click();
    void cmdMoney_Click();
    void CmdIjikanri_Click();
    void CmdAncSuuryouList_Click();
    void cmdReport_Click();
    void cmdReportPre_Click();
    void CmdHoukokuWD_Click();
    void cmdList_Click();
    void cmdListPre_Click();
    void cmdListOutWord_Click();
    void cmdSort_Click();
    void cmdSpin_Click(int index);
    // A click into the check column.
    void sprRes_ButtonClicked(int col, int row);
    // A free length typed into the table.
    void sprRes_Change(int col, int row);

private:
    void buildWindow();
    void formLoad(bool calculate);
    void showTable();
    std::vector<bool> checks() const;
    void storeChecks();
    void checkRow(int row);
    void updateButtons();
    void setReportButtons(bool on);
    void setHandOverButtons(bool on);
    // The selection check of a button; the chosen row or 0.
    std::int16_t checkSelection(bool allowOut);
    void stepSpecs(std::int16_t direction);
    void openLengthDialog(std::int16_t dialogMode, bool zoom80, std::int16_t printFlag);

    clsAnchor& lib_;
    QString tag_;
    int checkedRow_ = -1;
    bool closing_ = false;

    widgets::SpreadGrid* sprRes_ = nullptr;
    QGroupBox* frameButton_ = nullptr;
    QPushButton* cmdAncSuuryouList_ = nullptr;
    QPushButton* cmdMoney_ = nullptr;
    QPushButton* cmdIjikanri_ = nullptr;
    QPushButton* cmdReport_ = nullptr;
    QPushButton* cmdReportPre_ = nullptr;
    QPushButton* cmdHoukokuWD_ = nullptr;
    QPushButton* cmdList_ = nullptr;
    QPushButton* cmdListPre_ = nullptr;
    QPushButton* cmdListOutWord_ = nullptr;
    std::array<QPushButton*, 3> cmdSpin_{};
    QPushButton* cmdSort_ = nullptr;
    QPushButton* cmdCal_ = nullptr;
    QPushButton* cmdEnd_ = nullptr;
    std::array<QLabel*, 3> label3_{};
    std::array<QLabel*, 3> lblValue_{};
};

} // namespace tarvek::anchor::forms

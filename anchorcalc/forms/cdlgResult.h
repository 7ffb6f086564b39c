#pragma once
// The result dialog of the anchor calculation: it shows the finished
// calculation of the library's current case as the engine hands it over
// (ResultSession): the result table (one row per
// inclination row and tendon entry, with the chosen specification and its
// lengths). The user checks one row and goes on from it: to the
// reaction-body or wale calculation (hand-over), the cost estimate, the
// maintenance estimate or the anchor quantities - each closes the dialog
// and leaves its next-step code in Closed1 - or to the reports. The table
// can be re-sorted, stepped one specification up or down, recalculated
// ("最適"), and takes a free length per row.
//
// The table shows the library's result table model as it is; every action
// of the user is an operation of the session, which owns the state and the
// rules (ResultSelection, AnchorHandOver, ResultSort behind it).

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
class ResultSession;
}

namespace tarvek::anchor::forms {

class cdlgResult : public QDialog {
    Q_OBJECT
public:
    // Shows the session's finished calculation (ResultSession::Calculate or
    // ShowLastCalculation has run).
    cdlgResult(QWidget* parent, ResultSession& session);

    // Creates the dialog on the session and shows it modally.
    static void ShowForm(QWidget* parent, ResultSession& session);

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
    void formLoad();
    void showHeader();
    void showTable();
    std::vector<bool> checks() const;
    void checkRow(int row);
    void updateButtons();
    void setReportButtons(bool on);
    void setHandOverButtons(bool on, bool maintenance);
    void stepSpecs(bool up);
    void chooseNextStep(int step);
    void openLengthDialog(int output);

    ResultSession& session_;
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

#pragma once
// "総括表": the summary table of an estimate, one row per general cost line of
// a step or of the whole estimate. From it the user steps through the steps,
// opens the breakdown of a row, copies the table and runs its cost and
// construction-day outputs. The table's rules are the engine's SummaryTable;
// the window only shows them and never changes a cost line.

#include "estimate/engine/settings/SummaryTable.h"
#include "estimate/forms/TableWindowKit.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class FlatButton;
class SpreadGrid;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::estimate {
struct RodoState;
}

namespace tarvek::estimate::forms {

class TableOutput;

class frmSoukatu : public TableWindow {
    Q_OBJECT
public:
    frmSoukatu(QWidget* parent, RodoState& state, const SummaryView& view, MessageSink& sink, TableOutput& output);

    // Shows the table modally.
    static void ShowForm(QWidget* parent, RodoState& state, const SummaryView& view, MessageSink& sink,
                         TableOutput& output);

    const SummaryTable& Table() const { return table_; }

    // The "内訳表" button: the breakdown of the current row, when enabled.
    void ShowBreakdown();
    // The clipboard copy (CmdCopy).
    void CopyToClipboard();

protected:
    bool event(QEvent* e) override;

private:
    void buildControls();
    void load();
    void setDayColumns();
    void fillTable();
    void showNavigation();
    void chooseRow(int row);
    bool stepFieldLeft();
    void runOutput(bool dayTable, int kind);
    void tell(const std::string& text, bool information = true);

    RodoState& state_;
    MessageSink& sink_;
    TableOutput& output_;
    SummaryTable table_;

    QLabel* lbl_ = nullptr;
    QLabel* lblBugaRef_ = nullptr;
    QPushButton* cmdDecri_ = nullptr;
    widgets::TextBox* imtCurDan_ = nullptr;
    QPushButton* cmdIncri_ = nullptr;
    QLabel* lblTotalDan_ = nullptr;
    QCheckBox* chkZendan_ = nullptr;
    widgets::FlatButton* tvFlatBtnIjikanri_ = nullptr;
    QLabel* lblAtari1_ = nullptr;
    widgets::SpreadGrid* sprSou1_ = nullptr;
    QPushButton* cmdCopy_ = nullptr;
    QLabel* lblNMMessage_ = nullptr;
    QLabel* lblExchangeRate_ = nullptr;
    QCheckBox* chkPrintType_ = nullptr;
    QPushButton* cmdCostWord_ = nullptr;
    QPushButton* cmdCostPreview_ = nullptr;
    QPushButton* cmdCostDirectOut_ = nullptr;
    QPushButton* cmdConstructDay_[3] = {};
    QPushButton* cmdUtiwakeForm_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};

} // namespace tarvek::estimate::forms

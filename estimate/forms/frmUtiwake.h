#pragma once
// "内訳表": how one summary row of one step is made up, on four tabs (the item
// lines, then the class lines of the labour, machine and material items),
// with the clipboard copy and the cost and construction-day outputs. The
// rules are the engine's BreakdownTable; the window only shows them.

#include "estimate/engine/settings/BreakdownTable.h"
#include "estimate/forms/TableWindowKit.h"

class QLabel;
class QPushButton;
class QTabBar;

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::estimate {
struct RodoState;
}

namespace tarvek::estimate::forms {

class TableOutput;

class frmUtiwake : public TableWindow {
    Q_OBJECT
public:
    frmUtiwake(QWidget* parent, RodoState& state, const BreakdownTable& table, MessageSink& sink, TableOutput& output);

    static void ShowForm(QWidget* parent, RodoState& state, const BreakdownTable& table, MessageSink& sink,
                         TableOutput& output);

    const BreakdownTable& Table() const { return table_; }

    void SelectTab(int tab);
    void CopyToClipboard();

private:
    void buildControls();
    void setDayColumns();
    void fillTab();
    void runOutput(bool dayTable, int button);

    RodoState& state_;
    BreakdownTable table_;
    MessageSink& sink_;
    TableOutput& output_;

    QLabel* lblHyoudai_ = nullptr;
    QLabel* lblKingaku_ = nullptr;
    QTabBar* tabStrip1_ = nullptr;
    QLabel* lblAtari_ = nullptr;
    widgets::SpreadGrid* sprUti1_ = nullptr;
    QPushButton* cmdCopy_ = nullptr;
    QPushButton* command5_ = nullptr;
    QPushButton* command11_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* cmdConstructDay_[3] = {};
    QPushButton* command2_ = nullptr;
};

} // namespace tarvek::estimate::forms

#pragma once
// The outputs of the summary and breakdown tables: each table has a cost
// and a construction-day output, each as a preview, a direct print and a
// Word document. The windows run them through one TableOutput; what builds
// and renders the report lies behind it. A Word output keeps its window busy
// (buttons held, hourglass, close refused) with a wait window whose cancel
// stops the document; the busy state ends on every way out.

#include "estimate/engine/settings/BreakdownTable.h"

#include <functional>

class QPushButton;
class QString;
class QWidget;

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class WaitWindow;
}

namespace tarvek::estimate {
struct RodoState;
}

namespace tarvek::estimate::forms {

enum class TableOutputKind { Preview, Print, Word };

// The output buttons of a table come in threes: Word (0), preview (1) and
// print (2).
inline TableOutputKind OutputKindOfButton(int button)
{
    return button == 0 ? TableOutputKind::Word : button == 1 ? TableOutputKind::Preview : TableOutputKind::Print;
}

// A push button of the table windows: named, with its tip, never taking
// Enter as the default button.
QPushButton* TableButton(QWidget* parent, const char* name, const QString& caption, const QString& tip);
QPushButton* TableButton(QWidget* parent, const char* name, const QString& caption);

class TableOutput {
public:
    virtual ~TableOutput() = default;

    // False while the reports cannot be made: the buttons then say so.
    virtual bool Available() const = 0;
    // The report of a table previewed (a modal preview over `owner`) or
    // printed at once.
    virtual void Print(QWidget& owner, RodoState& state, const clsAmountCol& lines, const TableReportRequest& request,
                       bool preview) = 0;
    // The table as a Word document; `wait` is shown meanwhile and its cancel
    // stops the document. True when the run ended stopped by the user.
    virtual bool Word(QWidget& owner, RodoState& state, const clsAmountCol& lines, const TableReportRequest& request,
                      widgets::WaitWindow& wait) = 0;
};

// Where the report platform is not there (tests, a program built without
// it): every output says "帳票出力はまだ使用できません。" and changes nothing.
class TableOutputStandIn : public TableOutput {
public:
    bool Available() const override { return false; }
    void Print(QWidget&, RodoState&, const clsAmountCol&, const TableReportRequest&, bool) override {}
    bool Word(QWidget&, RodoState&, const clsAmountCol&, const TableReportRequest&, widgets::WaitWindow&) override
    {
        return false;
    }
};

// Runs one output of a table window. A Word output switches the window busy
// through `setBusy` and always switches it back; afterwards the window comes
// to the front when the user stopped the output. A failure is reported.
void RunTableOutput(QWidget& form, TableOutput& output, RodoState& state, MessageSink& sink, const clsAmountCol& lines,
                    const TableReportRequest& request, TableOutputKind kind, const std::function<void(bool)>& setBusy);

} // namespace tarvek::estimate::forms

#include "estimate/forms/TableOutput.h"

#include "common/ErrorReport.h"
#include "common/MessageSink.h"
#include "common/NotAvailable.h"
#include "platform/widgets/WaitWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <exception>

namespace tarvek::estimate::forms {

namespace table_output_detail {

// Switches a window busy for the length of one output, whatever way it ends.
class BusyScope {
public:
    explicit BusyScope(const std::function<void(bool)>& setBusy) : setBusy_(setBusy)
    {
        setBusy_(true);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyScope()
    {
        QApplication::restoreOverrideCursor();
        setBusy_(false);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    const std::function<void(bool)>& setBusy_;
};

} // namespace table_output_detail

using namespace table_output_detail;

QPushButton* TableButton(QWidget* parent, const char* name, const QString& caption, const QString& tip)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

QPushButton* TableButton(QWidget* parent, const char* name, const QString& caption)
{
    return TableButton(parent, name, caption, QString());
}

void RunTableOutput(QWidget& form, TableOutput& output, RodoState& state, MessageSink& sink, const clsAmountCol& lines,
                    const TableReportRequest& request, TableOutputKind kind, const std::function<void(bool)>& setBusy)
{
    if (!output.Available()) {
        ShowNotAvailable(sink, kReportsNotAvailableText);
        return;
    }
    if (kind != TableOutputKind::Word) {
        try {
            output.Print(form, state, lines, request, kind == TableOutputKind::Preview);
        } catch (const std::exception& e) {
            ShowRunError(sink, kind == TableOutputKind::Preview ? "印刷プレビュー" : "印刷", e);
        }
        return;
    }
    bool stopped = false;
    try {
        BusyScope busy(setBusy);
        widgets::WaitWindow wait(&form);
        wait.show();
        QApplication::processEvents();
        try {
            stopped = output.Word(form, state, lines, request, wait);
        } catch (...) {
            wait.finish();
            throw;
        }
        wait.finish();
    } catch (const std::exception& e) {
        ShowRunError(sink, "Word出力", e);
        return;
    }
    if (stopped) {
        // The user stopped the document: the table, not the document, is in front.
        form.raise();
        form.activateWindow();
    }
}

} // namespace tarvek::estimate::forms

/*
 * Holds which report and sender objects the result windows use, and runs their outputs with error
 * messages and a wait window. The two setters keep plain pointers that are not owned here, so an
 * object set must live until it is replaced or reset with nullptr. RunWordOutput cleans up and
 * passes exceptions on, so its caller needs something like RunReportOutput round it to turn them
 * into a message.
 */
#include "reaction/forms/results/ResultOutputs.h"

#include "common/ErrorReport.h"
#include "common/MessageSink.h"
#include "common/NotAvailable.h"
#include "platform/widgets/WaitWindow.h"
#include "reaction/engine/clsHanryoku.h"

#include <QWidget>

namespace tarvek::reaction::forms {

namespace {

// Says that reports are not part of the program yet; the windows have filled
// the data block before they ask.
class ReportsStandIn final : public ResultReports {
public:
    void LoadReportData(clsHanryoku&, ResultReportData&) override {}
    void PrintReport(QWidget*, int, int) override { say(); }
    void StartWordReport(QWidget*, int, ResultReportData&, const std::function<bool()>&) override { say(); }
    clsHanryoku* lib = nullptr;

private:
    void say()
    {
        if (lib != nullptr)
            ShowNotAvailable(lib->Sink(), kReportsNotAvailableText);
    }
};

ResultReports* g_reports = nullptr;
NelvoSender* g_sender = nullptr;

} // namespace

ResultReports& CurrentResultReports(clsHanryoku& lib)
{
    if (g_reports != nullptr)
        return *g_reports;
    static ReportsStandIn standIn;
    standIn.lib = &lib;
    return standIn;
}

void SetResultReports(ResultReports* reports)
{
    g_reports = reports;
}

NelvoSender& CurrentNelvoSender()
{
    static UnavailableNelvoSender shipped;
    return g_sender != nullptr ? *g_sender : shipped;
}

void SetNelvoSender(NelvoSender* sender)
{
    g_sender = sender;
}

ResultReportData& ReportDataOf(clsHanryoku& lib)
{
    return lib.ReportData();
}

QColor ColourOf(productresult::CellColour colour)
{
    switch (colour) {
    case productresult::CellColour::Red:
        return QColor(255, 0, 0);
    case productresult::CellColour::Blue:
        return QColor(0, 0, 255);
    case productresult::CellColour::Green:
        return QColor(0, 128, 0);
    // A value without a case of its own is shown in black.
    default:
        return QColor(0, 0, 0);
    }
}

void ShowInformation(clsHanryoku& lib, std::string_view text)
{
    Message m;
    m.text = std::string(text);
    m.icon = MessageIcon::Information;
    lib.Sink().show(m);
}

bool RunReportOutput(clsHanryoku& lib, const std::function<void()>& run)
{
    try {
        run();
        return true;
    } catch (const std::exception& e) {
        ShowRunError(lib.Sink(), "帳票を出力できませんでした。", e);
        return false;
    }
}

void RunWordOutput(QWidget* window, clsHanryoku& lib, int kind, const std::function<void(bool)>& setBusy)
{
    ResultReportData& data = ReportDataOf(lib);
    setBusy(true);
    widgets::WaitWindow wait(window);
    wait.show();
    try {
        CurrentResultReports(lib).StartWordReport(window, kind, data, [&wait] { return wait.isCancelled(); });
    } catch (...) {
        // The wait window goes and the window is enabled again before the exception travels on, so
        // an error message shown further out does not meet a window still locked as busy.
        wait.finish();
        setBusy(false);
        throw;
    }
    wait.finish();
    setBusy(false);
    if (data.WordCancelled) {
        // The flag lives in the library's data block, which outlasts this call; left set, it would
        // still mark a later output as cancelled if that one did not reset it.
        data.WordCancelled = false;
        if (window != nullptr) {
            window->raise();
            window->activateWindow();
        }
    }
}

} // namespace tarvek::reaction::forms

#pragma once
// What the result windows hand their outputs to: the reports (print,
// preview, Word) through one interface, the report data block they fill
// first, and the drawing program's sender. Until the reaction-body reports
// are part of the program the stand-in fills nothing of its own and says
// that reports are not available; the program's sender says the drawing
// program is missing. Tests put fakes in their place.

#include "reaction/engine/NelvoHandOff.h"
#include "reaction/engine/ProductResult.h"
#include "reaction/engine/ResultReportData.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::reaction::forms {

class ResultReports {
public:
    virtual ~ResultReports() = default;
    // Copies the library's body record, settings and results into the
    // block; before every report and before the drawing hand-off.
    virtual void LoadReportData(clsHanryoku& lib, ResultReportData& data) = 0;
    // kind 1 the design report, 2 the result list; buttonIndex 0 the print
    // dialog, 1 the preview.
    virtual void PrintReport(QWidget* window, int buttonIndex, int kind) = 0;
    // The Word report of kind. It asks stopRequested between its steps; a
    // stop (the Word library's status 2) ends it with data.WordCancelled set.
    virtual void StartWordReport(QWidget* window, int kind, ResultReportData& data,
                                 const std::function<bool()>& stopRequested) = 0;
};

// The reports in use (the stand-in unless a test or the program set one).
ResultReports& CurrentResultReports(clsHanryoku& lib);
void SetResultReports(ResultReports* reports); // nullptr: the stand-in again

// The drawing program's sender in use.
NelvoSender& CurrentNelvoSender();
void SetNelvoSender(NelvoSender* sender); // nullptr: the shipped one again

// The report data block of a library (kept with the library's state: it
// outlives the windows and is overwritten by the next output).
ResultReportData& ReportDataOf(clsHanryoku& lib);

inline QString QStr(const std::string& s)
{
    return QString::fromStdString(s);
}

// Grid text colours.
QColor ColourOf(productresult::CellColour colour);

// One message box through the library's sink.
void ShowInformation(clsHanryoku& lib, std::string_view text);

// Runs one report output; an error of the reports is shown through the
// library's sink and the window stays usable (an exception must not leave a
// button's handler). False after the message.
bool RunReportOutput(clsHanryoku& lib, const std::function<void()>& run);

// A Word output of kind from window: busy meanwhile (setBusy(true), then
// false), a wait window whose cancel asks the report to stop; a stopped
// output brings the window back to the front and clears the flag.
void RunWordOutput(QWidget* window, clsHanryoku& lib, int kind, const std::function<void(bool)>& setBusy);

} // namespace tarvek::reaction::forms

// The report runs of the result windows: the page-form and Word drivers on
// the library's own records, report data block and report settings.

#include "reaction/engine/clsHanryoku.h"

#include "platform/docx/WordOutput.h"
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "reaction/engine/reports/PageFormDriver.h"
#include "reaction/engine/reports/ReportData.h"
#include "reaction/engine/reports/WordReportDriver.h"

namespace tarvek::reaction {

void clsHanryoku::LoadReportData(ResultReportData& data) const
{
    bodyreports::LoadReportData(state_, data);
}

std::shared_ptr<const reports::ReportDocument> clsHanryoku::RunPageFormReport(reports::ReportControl& control, int kind,
                                                                              reports::ReportImageStore& store)
{
    bodyreports::PageFormDriver driver(control, state_, *sink_, store);
    driver.SetReportSettings(kind);
    return driver.RunReport();
}

std::shared_ptr<const reports::ReportDocument> clsHanryoku::RunPageFormReport(reports::ReportControl& control, int kind)
{
    return RunPageFormReport(control, kind, reports::ReportImageStore::Process());
}

void clsHanryoku::RunWordReport(docx::WordOutput& word, int kind, const std::function<void()>& betweenTemplates)
{
    bodyreports::WordReportRun run{state_, state_.Report, word, *sink_};
    // The hook may stop the output; the driver reads the stop from the
    // output's status.
    run.stopRequested = [&word, &betweenTemplates] {
        if (betweenTemplates)
            betweenTemplates();
        return word.Status() == docx::status::kCancelled;
    };
    run.loadReportData = [this] { bodyreports::LoadReportData(state_, state_.ReportData); };
    bodyreports::StartWordReport(run, kind);
}

} // namespace tarvek::reaction

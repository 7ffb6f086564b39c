// The one place where the result windows' reports meet the engine's report
// drivers: the report data block, the page-form run and the Word run, each
// through the library's named operation.
#include "reaction/forms/reports/BodyReports.h"

#include "platform/reports/engine/ReportControl.h"
#include "reaction/engine/clsHanryoku.h"

namespace tarvek::reaction::forms {

ReportEntries ReactionReportEntries()
{
    ReportEntries entries;
    entries.loadReportData = [](clsHanryoku& lib, ResultReportData& data) { lib.LoadReportData(data); };
    entries.runReport = [](clsHanryoku& lib, int kind) -> std::shared_ptr<const reports::ReportDocument> {
        // The control is the run's own; the document it ends in is kept in
        // the process's image store, where the preview and print take it.
        reports::ReportControl control;
        return lib.RunPageFormReport(control, kind);
    };
    entries.startWordReport = [](clsHanryoku& lib, int kind, docx::WordOutput& word,
                                 const std::function<void()>& betweenTemplates) {
        lib.RunWordReport(word, kind, betweenTemplates);
    };
    return entries;
}

} // namespace tarvek::reaction::forms

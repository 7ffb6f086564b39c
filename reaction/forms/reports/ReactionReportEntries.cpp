// The one place where the result windows' reports meet the engine's report
// drivers: the report data block, the page-form run and the Word run.
#include "reaction/forms/reports/BodyReports.h"

#include "reaction/engine/clsHanryoku.h"

#if __has_include("reaction/engine/reports/ReportData.h")
#include "reaction/engine/reports/ReportData.h"
#define TARVEK_REACTION_REPORT_DATA 1
#endif

namespace tarvek::reaction::forms {

ReportEntries ReactionReportEntries()
{
    // The page-form and Word runs connect here once the engine's drivers
    // take the library; until then their buttons say that reports are not
    // available.
    ReportEntries entries = ReportEntriesNotAvailable();
#ifdef TARVEK_REACTION_REPORT_DATA
    entries.loadReportData = [](clsHanryoku& lib, ResultReportData& data) {
        bodyreports::LoadReportData(lib.State(), data);
    };
#endif
    return entries;
}

} // namespace tarvek::reaction::forms

// The one place where the result windows' reports meet the engine's report
// drivers: the report data block, the page-form run and the Word run.
#include "reaction/forms/reports/BodyReports.h"

namespace tarvek::reaction::forms {

ReportEntries ReactionReportEntries()
{
    // The engine's page-form and Word drivers connect here; until then every
    // report button says that reports are not available.
    return ReportEntriesNotAvailable();
}

} // namespace tarvek::reaction::forms

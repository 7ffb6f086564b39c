#include "anchorcalc/engine/reports/basReport.h"

// The anchor body length decision and the load-bearing body check.
// Not composed yet: each writes nothing and leaves the page open for the next.

namespace tarvek::anchor::basReport {

std::int16_t WriteBodyLength(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

} // namespace tarvek::anchor::basReport

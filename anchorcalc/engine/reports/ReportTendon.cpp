#include "anchorcalc/engine/reports/basReport.h"

// The tendon allowable tension chapter and the free lengths per row.
// Not composed yet: each writes nothing and leaves the page open for the next.

namespace tarvek::anchor::basReport {

std::int16_t WriteTendonCheck(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteRowFreeLengths(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

} // namespace tarvek::anchor::basReport

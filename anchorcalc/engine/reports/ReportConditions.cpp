#include "anchorcalc/engine/reports/basReport.h"

// The design conditions at the head of both documents, the required restraint force and the design anchor force.
// Not composed yet: each writes nothing and leaves the page open for the next.

namespace tarvek::anchor::basReport {

// Only the page header for now: the list's first page needs it.
std::int16_t WriteDesignConditions(AnchorState& state, reports::ReportControl& rpt, std::int16_t /*kind*/,
                                   std::int16_t& /*row*/)
{
    if (ReportPages::Drawing(state))
        ReportPages::DrawHeader(state, rpt, state.ReportFrame.intPageNo);
    return 0;
}

std::int16_t WriteRequiredForce(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteDesignAnchorForce(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

} // namespace tarvek::anchor::basReport

#include "anchorcalc/engine/reports/basReport.h"

// The wedge and RSI anchor body lengths and the tendon bond length.
// Not composed yet: each writes nothing and leaves the page open for the next.

namespace tarvek::anchor::basReport {

std::int16_t WriteWedgeBodyLength(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteRsiBodyLength(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteTendonBond(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

} // namespace tarvek::anchor::basReport

#include "anchorcalc/engine/reports/basReport.h"

// The SSL chapters: fracture load, restraint length and closure length.
// Not composed yet: each writes nothing and leaves the page open for the next.

namespace tarvek::anchor::basReport {

std::int16_t WriteSslFractureLoad(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteSslRestraintLength1(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteSslRestraintLength2(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteSslRestraintLength3(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteSslClosureLengthM(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteSslClosureLengthP(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

} // namespace tarvek::anchor::basReport

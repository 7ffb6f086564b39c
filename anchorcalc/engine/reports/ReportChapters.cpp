#include "anchorcalc/engine/reports/basReport.h"

// The chapters of the design report. Each chapter is composed by a later
// step; until then it writes nothing and leaves the page open for the next.

namespace tarvek::anchor::basReport {

std::int16_t WriteMethodSheet(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteResultTables(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteRequiredForce(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteSkinFriction(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteDesignAnchorForce(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteSslFractureLoad(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteTendonCheck(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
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

std::int16_t WriteRsiBodyLength(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteWedgeBodyLength(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteTendonBond(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteBodyLength(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

std::int16_t WriteRowFreeLengths(AnchorState& /*state*/, reports::ReportControl& /*rpt*/, std::int16_t& /*row*/)
{
    return 0;
}

// The page header of the conditions' first page; the conditions themselves
// come with the chapter's own step.
std::int16_t WriteDesignConditions(AnchorState& state, reports::ReportControl& rpt, std::int16_t /*kind*/,
                                   std::int16_t& /*row*/)
{
    if (ReportPages::Drawing(state))
        ReportPages::DrawHeader(state, rpt, state.ReportFrame.intPageNo);
    return 0;
}

} // namespace tarvek::anchor::basReport

// The Word report: tendon allowable tensile force, wedge and RSI body lengths. (Placeholder bodies until written.)
#include "anchorcalc/engine/reports/basReportDoc.h"

namespace tarvek::anchor::basReportDoc {

bool WriteTendonSection(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}
void WriteTensileTextTusTys(AnchorState&, WordOutput&, std::int16_t) {}
void WriteTensileTextTus(AnchorState&, WordOutput&, std::int16_t) {}
bool WriteWedgeRestraintLength(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}
bool WriteRsiBodyLength(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}

} // namespace tarvek::anchor::basReportDoc

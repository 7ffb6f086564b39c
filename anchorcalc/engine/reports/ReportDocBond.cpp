// The Word report: bond lengths, SEEE bond and minimum lengths. (Placeholder bodies until written.)
#include "anchorcalc/engine/reports/basReportDoc.h"

namespace tarvek::anchor::basReportDoc {

bool WriteBondLengthSections(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}
void WriteSeeeBondSections(AnchorState&, WordOutput&, std::int16_t) {}

} // namespace tarvek::anchor::basReportDoc

// The Word report: anchor body length, KTB bearing bodies, lengths by row. (Placeholder bodies until written.)
#include "anchorcalc/engine/reports/basReportDoc.h"

namespace tarvek::anchor::basReportDoc {

bool WriteBodyLengthSections(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}
void WriteFrictionBodyLength(AnchorState&, WordOutput&, const typCALRES&, float&) {}
std::int16_t WriteBearingBodySections(AnchorState&, WordOutput&, std::int16_t, std::int16_t)
{
    return 0;
}
bool OutputAnchorLengthDoc(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}

} // namespace tarvek::anchor::basReportDoc

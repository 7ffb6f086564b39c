// The Word report: external force, friction and safety factors, design anchor force. (Placeholder bodies until
// written.)
#include "anchorcalc/engine/reports/basReportDoc.h"

namespace tarvek::anchor::basReportDoc {

bool OutputExternalForceDoc(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}
bool WriteFrictionSections(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}
bool OutputAnchorForceDoc(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}

} // namespace tarvek::anchor::basReportDoc

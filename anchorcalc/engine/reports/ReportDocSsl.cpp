// The Word report: SSL fracture load, closure lengths, SSL-CE and QSA restraint length. (Placeholder bodies until
// written.)
#include "anchorcalc/engine/reports/basReportDoc.h"

namespace tarvek::anchor::basReportDoc {

bool WriteSslFractureLoad(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}
bool WriteSslmClosureLength(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}
bool WriteSslpClosureLength(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}
bool WriteSslRestraintLength(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}
bool WriteSslAnchorType(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}
bool WriteSslBondCheck(AnchorState&, WordOutput&, std::int16_t)
{
    return true;
}

} // namespace tarvek::anchor::basReportDoc

// The Word report: design conditions and result tables. (Placeholder bodies until written.)
#include "anchorcalc/engine/reports/basReportDoc.h"

namespace tarvek::anchor::basReportDoc {

std::int16_t WriteDesignConditions(AnchorState&, WordOutput&, std::int16_t, std::int16_t)
{
    return 0;
}
std::int16_t WriteResultTables(AnchorState&, WordOutput&, std::int16_t)
{
    return 1;
}

} // namespace tarvek::anchor::basReportDoc

#include "main/section/forms/SectionPartners.h"

#include <algorithm>

namespace tarvek::section {

StrataCheck StandardStrataCheck(const SlopeSection& section, bool soilClasses)
{
    const typDrawRange& r = section.SectionDrawRange;
    return CheckStrata(section, std::min(r.YBoundA, r.YBoundB), soilClasses);
}

} // namespace tarvek::section

#include "main/section/forms/SectionPartners.h"

#include "main/section/engine/StrataPolygons.h"

namespace tarvek::section {

StrataCheck StandardStrataCheck(const SlopeSection& section, bool soilClasses)
{
    return CheckStrata(section, StrataBottom(section.SectionDrawRange), soilClasses);
}

} // namespace tarvek::section

#include "cad/slopecommands/engine/common/Tenths.h"

#include <cmath>

namespace tarvek::cad::slope {

std::int64_t NearestTenths(double value) noexcept
{
    const double tenths = std::round(value * 10.0);
    // Beyond 2^62 the count means nothing as a length; treat it as no count.
    if (!std::isfinite(tenths) || std::fabs(tenths) > 4.6e18) {
        return 0;
    }
    return static_cast<std::int64_t>(tenths);
}

bool IsWholeStepsOfTenths(double length, double step) noexcept
{
    const std::int64_t stepTenths = NearestTenths(step);
    if (stepTenths == 0) {
        return true;
    }
    return NearestTenths(length) % stepTenths == 0;
}

} // namespace tarvek::cad::slope

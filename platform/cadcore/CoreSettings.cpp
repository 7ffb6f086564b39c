#include "platform/cadcore/CoreSettings.h"

#include "platform/cadcore/CadError.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tarvek::cad {

int CoreSettings::VersionCodeFromText(std::string_view text)
{
    if (text.empty()) {
        return 100;
    }
    const std::string digits(text.size() > 10 ? text.substr(10, 4) : std::string_view{});
    // The decimal text is read to the double nearest it, and 5.01 * 100 =
    // 500.99999999999994 still comes to 501 by the half added. Four
    // characters can also spell "9e99" or "inf": kept within int.
    const double value = std::strtod(digits.c_str(), nullptr) * 100.0 + 0.5;
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

double ContourNumberHeight(const CContourSettings& settings, int lineType)
{
    static constexpr double kHeights[CContourSettings::kNumberSizeCount] = {0.0, 1.5, 2.5, 3.5, 5.0};
    if (lineType != settings.indexLineType || settings.numberSize < 0 ||
        settings.numberSize >= CContourSettings::kNumberSizeCount)
        return 0.0;
    return kHeights[settings.numberSize];
}

void CoreSettings::set_dxf_mm_m(double divisor)
{
    if (!std::isfinite(divisor)) {
        throw CadError(CadError::Kind::NonFinite, "the DXF unit divisor is not finite");
    }
    if (divisor <= 0.0) {
        throw CadError(CadError::Kind::InvalidArgument, "the DXF unit divisor is not above 0");
    }
    dxfUnitDivisor_ = divisor;
}

} // namespace tarvek::cad

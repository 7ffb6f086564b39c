#include "cad/slopecommands/engine/slopearea/RoundedNumber.h"

#include "cad/slopecommands/engine/common/FixedText.h"

#include "platform/cadcore/Rounding.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace tarvek::cad::slope {

std::string FormatRoundedNumber(double value, int shown, int effective, int method, int fiveUnit)
{
    shown = std::max(shown, 0);
    const int d = std::max(std::min(shown, effective), 0);
    const double r = tarvek::cad::Marume45(value, -d, method, fiveUnit);
    return FixedText(r, shown);
}

} // namespace tarvek::cad::slope

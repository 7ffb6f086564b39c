#include "cad/slopecommands/engine/slopearea/RoundedNumber.h"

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
    // to_chars is locale-free: a German or French desktop still writes "1.23".
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, std::min(shown, 300));
    if (res.ec != std::errc{})
        return {};
    return std::string(buf, res.ptr);
}

} // namespace tarvek::cad::slope

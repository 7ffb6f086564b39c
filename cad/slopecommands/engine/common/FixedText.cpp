#include "cad/slopecommands/engine/common/FixedText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>

namespace tarvek::cad::slope {

std::string FixedText(double value, int decimals)
{
    // The largest double has 309 digits before the point; with 300 after it,
    // the sign and the point, 1024 characters hold every fixed form.
    std::array<char, 1024> buffer{};
    const auto res = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                   std::clamp(decimals, 0, 300));
    if (res.ec != std::errc{})
        return {};
    return std::string(buffer.data(), res.ptr);
}

} // namespace tarvek::cad::slope

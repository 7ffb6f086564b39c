#include "platform/sxf/SxfNumbers.h"

#include "platform/sxf/SxfRules.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tarvek::sxf {

namespace {

void requireWritable(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= kMaxMagnitude) {
        throw std::invalid_argument("a number beyond any drawing");
    }
}

// The exact decimal rounding printf's "%.*f" gives, without its locale and
// format parsing: a hundred thousand features write millions of numbers.
std::string fixed(double v, int decimals)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
    if (ec != std::errc()) {
        throw std::invalid_argument("a number beyond any drawing");
    }
    return std::string(buffer, end);
}

} // namespace

std::string formatLength(double v)
{
    requireWritable(v);
    std::string s = fixed(v, 6);
    if (s == "-0.000000") {
        s.erase(0, 1);
    }
    return s;
}

std::string formatAngle(double v)
{
    requireWritable(v);
    constexpr int kDigits = 15;
    auto integerDigits = [](const std::string& s) {
        const std::size_t begin = (s[0] == '-') ? 1 : 0;
        return static_cast<int>(s.find('.') - begin);
    };
    int whole = 1;
    for (double m = std::fabs(v); m >= 10 && whole < kDigits; m /= 10) {
        ++whole;
    }
    std::string s = fixed(v, kDigits - whole);
    // Rounding may carry into one more integer digit (9.99… to 10.0…).
    if (integerDigits(s) > whole && whole < kDigits) {
        s = fixed(v, kDigits - whole - 1);
    }
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') {
        s.erase(0, 1);
    }
    return s;
}

std::optional<int> parseInteger(std::string_view s)
{
    std::size_t i = 0;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        i = 1;
    }
    if (i == s.size()) {
        return std::nullopt;
    }
    for (std::size_t k = i; k < s.size(); ++k) {
        if (s[k] < '0' || s[k] > '9') {
            return std::nullopt;
        }
    }
    long long value = 0;
    const char* begin = s.data() + i;
    const auto [end, ec] = std::from_chars(begin, s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value > 2147483647LL) {
        return std::nullopt;
    }
    return static_cast<int>(s[0] == '-' ? -value : value);
}

std::optional<double> parseReal(std::string_view s)
{
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
        }
        return i - from;
    };
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        ++i;
    }
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) {
        return std::nullopt;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
            ++i;
        }
        if (digits() == 0) {
            return std::nullopt;
        }
    }
    if (i != s.size()) {
        return std::nullopt;
    }
    // from_chars does not take a leading '+'.
    const std::size_t from = (s[0] == '+') ? 1 : 0;
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data() + from, s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace tarvek::sxf

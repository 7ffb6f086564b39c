#include "platform/sxf/SxfNumbers.h"

#include "platform/sxf/SxfRules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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
char* fixedTo(char* out, double v, int decimals)
{
    const auto [end, ec] = std::to_chars(out, out + kMaxNumberChars, v, std::chars_format::fixed, decimals);
    if (ec != std::errc()) {
        throw std::invalid_argument("a number beyond any drawing");
    }
    return end;
}

static_assert(std::endian::native == std::endian::little, "the first digit is the lowest byte of a word");

// The two digits of every number below a hundred, "00" to "99".
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The eight digits of n below 10^8, zeros before it, at `out`: four
// pairs from four quotients that do not wait on each other, where a digit
// at a time waits on the division before it sixteen times a number.
void eightDigits(char* out, std::uint32_t n)
{
    const std::uint32_t high = n / 10000;
    const std::uint32_t low = n % 10000;
    std::memcpy(out, &kDigitPairs[2 * (high / 100)], 2);
    std::memcpy(out + 2, &kDigitPairs[2 * (high % 100)], 2);
    std::memcpy(out + 4, &kDigitPairs[2 * (low / 100)], 2);
    std::memcpy(out + 6, &kDigitPairs[2 * (low % 100)], 2);
}

// n / 10^decimals as "<whole>.<decimals digits>", a sign before it; n
// below 10^16 (scaledDigits gives no more than 2^50) and decimals at most
// fifteen.
char* digitsTo(char* out, bool negative, std::uint64_t n, int decimals)
{
    constexpr std::uint64_t kHalf = 100000000;
    char digits[16];
    eightDigits(digits, static_cast<std::uint32_t>(n / kHalf));
    eightDigits(digits + 8, static_cast<std::uint32_t>(n % kHalf));
    // The zeros before the first digit that counts, found eight at a time;
    // "0.000123" keeps a zero before the point and the decimals filled.
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::memcpy(&first, digits, 8);
    std::memcpy(&second, digits + 8, 8);
    first ^= 0x3030303030303030U;
    second ^= 0x3030303030303030U;
    std::size_t zeros = 16;
    if (first != 0) {
        zeros = static_cast<std::size_t>(std::countr_zero(first)) / 8;
    } else if (second != 0) {
        zeros = 8 + static_cast<std::size_t>(std::countr_zero(second)) / 8;
    }
    const auto places = static_cast<std::size_t>(decimals);
    zeros = std::min(zeros, 15 - places);
    if (negative) {
        *out++ = '-';
    }
    const std::size_t whole = 16 - places - zeros;
    std::memcpy(out, digits + zeros, whole);
    out += whole;
    if (places > 0) {
        *out++ = '.';
        std::memcpy(out, digits + 16 - places, places);
        out += places;
    }
    return out;
}

// Whether a text of the general way is all zeros with a sign.
bool negativeZero(const char* begin, const char* end)
{
    return *begin == '-' && std::all_of(begin + 1, end, [](char c) { return c == '0' || c == '.'; });
}

} // namespace

// |v| times 10^decimals rounded to the nearest whole number, a tie to the
// even one: the digits printf writes for "%.*f", worked out from the exact
// product rather than through its decimal expansion. The product rounded
// to a double lies within 1/16 of the exact one below 2^50, so its floor is
// the exact product's or one above, which the exact one misses by less than
// 1/16; fma gives the exact product less that floor and a half rounded
// once, whose sign is the exact difference's and which is 0 only at a tie.
// False, nothing worked out, for a product of 2^50 or more (the general
// way writes those).
bool scaledDigits(double a, int decimals, std::uint64_t& n)
{
    const double scale = kTens[static_cast<std::size_t>(decimals)];
    const double p = a * scale;
    if (!(p < 0x1p50)) {
        return false;
    }
    const double whole = std::floor(p);
    const double half = std::fma(a, scale, -(whole + 0.5));
    n = static_cast<std::uint64_t>(whole);
    if (half > 0 || (half == 0 && (n & 1) != 0)) {
        ++n;
    }
    return true;
}

char* writeLength(char* out, double v)
{
    requireWritable(v);
    std::uint64_t n = 0;
    if (scaledDigits(std::fabs(v), 6, n)) {
        return digitsTo(out, std::signbit(v) && n != 0, n, 6);
    }
    char* end = fixedTo(out, v, 6);
    if (negativeZero(out, end)) {
        std::memmove(out, out + 1, static_cast<std::size_t>(end - out - 1));
        --end;
    }
    return end;
}

char* writeAngle(char* out, double v)
{
    requireWritable(v);
    constexpr int kDigits = 15;
    int whole = 1;
    for (double m = std::fabs(v); m >= 10 && whole < kDigits; m /= 10) {
        ++whole;
    }
    const bool negative = std::signbit(v);
    std::uint64_t n = 0;
    if (scaledDigits(std::fabs(v), kDigits - whole, n)) {
        // Rounding may carry into one more integer digit (9.99… to 10.0…).
        const int decimals = kDigits - whole;
        // More integer digits than `whole` is n of 10^(decimals + whole) or more.
        if (whole < kDigits && n >= kWholeTens[static_cast<std::size_t>(decimals + whole)]) {
            if (scaledDigits(std::fabs(v), decimals - 1, n)) {
                return digitsTo(out, negative && n != 0, n, decimals - 1);
            }
        } else {
            return digitsTo(out, negative && n != 0, n, decimals);
        }
    }
    char* end = fixedTo(out, v, kDigits - whole);
    auto integerDigits = [&](const char* e) {
        const char* begin = out + (*out == '-' ? 1 : 0);
        return static_cast<int>(std::find(begin, e, '.') - begin);
    };
    if (integerDigits(end) > whole && whole < kDigits) {
        end = fixedTo(out, v, kDigits - whole - 1);
    }
    if (negativeZero(out, end)) {
        std::memmove(out, out + 1, static_cast<std::size_t>(end - out - 1));
        --end;
    }
    return end;
}

std::string formatLength(double v)
{
    char buffer[kMaxNumberChars];
    return std::string(buffer, writeLength(buffer, v));
}

std::string formatAngle(double v)
{
    char buffer[kMaxNumberChars];
    return std::string(buffer, writeAngle(buffer, v));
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
    // The value grows no further once it is beyond 32 bits: leading zeros
    // of any number are read, a number beyond is refused.
    constexpr std::uint64_t kLargest = 2147483647;
    std::uint64_t value = 0;
    for (std::size_t k = i; k < s.size(); ++k) {
        if (s[k] < '0' || s[k] > '9') {
            return std::nullopt;
        }
        if (value <= kLargest) {
            value = value * 10 + static_cast<std::uint64_t>(s[k] - '0');
        }
    }
    if (value > kLargest) {
        return std::nullopt;
    }
    const auto v = static_cast<int>(value);
    return s[0] == '-' ? -v : v;
}

std::optional<double> parseReal(std::string_view s)
{
    std::size_t i = 0;
    // The digits' value as a whole number, while it is exact.
    std::uint64_t whole = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            whole = whole * 10 + static_cast<std::uint64_t>(s[i] - '0');
            ++i;
        }
        return i - from;
    };
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        ++i;
    }
    std::size_t mantissa = digits();
    std::size_t decimals = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        decimals = digits();
        mantissa += decimals;
    }
    if (mantissa == 0) {
        return std::nullopt;
    }
    // The fixed-point form every SXF writer uses, of at most fifteen
    // digits: the digits as a whole number and ten to the decimals are both
    // exact, so their quotient, rounded once, is the nearest double to the
    // text, which is what from_chars gives as well.
    if (i == s.size() && mantissa <= 15 && decimals < kTens.size()) {
        const double v = static_cast<double>(whole) / kTens[decimals];
        return s[0] == '-' ? -v : v;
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

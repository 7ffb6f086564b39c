#include "common/vb.h"

#include "common/VbError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace tarvek::vb {

namespace {

[[noreturn]] void overflow()
{
    throw VbError(VbError::kOverflow, "Overflow");
}

// Round a Double to a whole number, ties to the even neighbour.
double roundHalfEven(double x)
{
    double r = std::floor(x);
    const double diff = x - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    return r;
}

using Int128 = __int128;

// n / d rounded to the nearest whole number, ties to even.
Int128 divHalfEven(Int128 n, Int128 d)
{
    Int128 q = n / d;
    const Int128 r = n % d;
    const Int128 twice = (r < 0 ? -r : r) * 2;
    const Int128 ad = d < 0 ? -d : d;
    if (twice > ad || (twice == ad && (q & 1) != 0))
        q += ((n < 0) != (d < 0)) ? -1 : 1;
    return q;
}

std::int64_t checkedRaw(Int128 v)
{
    if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min())
        overflow();
    return static_cast<std::int64_t>(v);
}

} // namespace

// ---- powers of ten ---------------------------------------------------------

double PowerOfTen(int n)
{
    static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (n >= 0 && n <= 22)
        return kExact[n];
    return std::pow(10.0, n);
}

double RoundHalfEven(double v, int decimals)
{
    const double scale = PowerOfTen(decimals);
    const double scaled = v * scale;
    double r = std::floor(scaled);
    const double diff = scaled - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    return r / scale;
}

// ---- Currency ------------------------------------------------------------

Currency::Currency(double v)
{
    // The old runtime scales in floating point and then rounds, so 2.675f
    // (2.67499995...) becomes 2.675 and 2.00004f becomes 2.0000.
    const double scaled = roundHalfEven(v * kScale);
    if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0))
        overflow();
    raw_ = static_cast<std::int64_t>(scaled);
}

Currency operator+(Currency a, Currency b)
{
    return Currency::fromRaw(checkedRaw(Int128(a.raw_) + b.raw_));
}
Currency operator-(Currency a, Currency b)
{
    return Currency::fromRaw(checkedRaw(Int128(a.raw_) - b.raw_));
}

Currency operator*(Currency a, Currency b)
{
    return Currency::fromRaw(checkedRaw(divHalfEven(Int128(a.raw_) * b.raw_, Currency::kScale)));
}

Currency operator/(Currency a, Currency b)
{
    if (b.raw_ == 0)
        throw VbError(VbError::kDivisionByZero, "Division by zero");
    return Currency::fromRaw(checkedRaw(divHalfEven(Int128(a.raw_) * Currency::kScale, b.raw_)));
}

Currency Currency::operator-() const
{
    return fromRaw(checkedRaw(-Int128(raw_)));
}

Currency Int(Currency c)
{
    std::int64_t whole = c.raw() / Currency::kScale;
    if (c.raw() % Currency::kScale < 0)
        --whole;
    return Currency::fromRaw(checkedRaw(Int128(whole) * Currency::kScale));
}

Currency Fix(Currency c)
{
    return Currency::fromRaw(c.raw() / Currency::kScale * Currency::kScale);
}

// ---- Conversions ---------------------------------------------------------

std::int16_t CInt(double v)
{
    const double r = roundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0))
        overflow();
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double v)
{
    const double r = roundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        overflow();
    return static_cast<std::int32_t>(r);
}

double Int(double v)
{
    return std::floor(v);
}
double Fix(double v)
{
    return std::trunc(v);
}

Single CSng(double v)
{
    if (std::isnan(v) || std::fabs(v) > std::numeric_limits<float>::max())
        overflow();
    return static_cast<float>(v);
}

// ---- CStr ----------------------------------------------------------------

namespace {

// %G gives exactly the old runtime's form: the given significant digits,
// trailing zeros dropped, E notation below 1E-4 or from 10^digits on, an
// upper-case "E" and at least two exponent digits.
std::string generalText(double v, int digits)
{
    if (!std::isfinite(v))
        overflow();
    if (v == 0.0)
        return "0"; // also for -0
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    return buf;
}

} // namespace

std::string CStr(float v)
{
    return generalText(v, 7);
}
std::string CStr(double v)
{
    return generalText(v, 15);
}
std::string CStr(int v)
{
    return std::to_string(v);
}
std::string CStr(long v)
{
    return std::to_string(v);
}

// ---- Text to number ------------------------------------------------------

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int digitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

// "&H"/"&O" digits (without the prefix). Values up to 16 bits are Integers
// and up to 32 bits Longs, both read as signed, as the old runtime does.
std::optional<double> radixValue(std::string_view digits, int base)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t v = 0;
    for (char c : digits) {
        const int d = digitValue(c);
        if (d >= base)
            return std::nullopt;
        v = v * base + d;
        if (v > 0xFFFFFFFFu)
            overflow();
    }
    if (v <= 0xFFFF)
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
}

// Converts a plain decimal text "[-]digits[.digits][e[-]digits]" that is
// already known to be well formed. The exponent is read with saturation and
// the value's decimal magnitude is worked out from the digits before the text
// reaches the library parser, so an exponent of any length neither wraps nor
// turns a huge value into a tiny one: beyond the Double range is an overflow,
// below it zero, as the old runtime does.
double decimalValue(const std::string& text)
{
    std::string_view s = text;
    const bool negative = !s.empty() && s.front() == '-';
    if (negative)
        s.remove_prefix(1);
    const auto epos = s.find('e');
    const std::string_view mantissa = s.substr(0, epos);

    // Far beyond any exponent that matters, and far from the int64 limits.
    constexpr std::int64_t kExponentCap = 1'000'000'000;
    std::int64_t exponent = 0;
    if (epos != std::string_view::npos) {
        std::string_view e = s.substr(epos + 1);
        const bool expNegative = !e.empty() && e.front() == '-';
        if (expNegative)
            e.remove_prefix(1);
        for (char c : e) {
            exponent = exponent * 10 + (c - '0');
            if (exponent > kExponentCap) {
                exponent = kExponentCap;
                break;
            }
        }
        if (expNegative)
            exponent = -exponent;
    }

    const auto point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    std::string digits;
    digits.reserve(whole.size() + fraction.size());
    digits.append(whole);
    digits.append(fraction);
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0.0; // all zeros, whatever the exponent
    const auto last = digits.find_last_not_of('0');

    // value = 0.<significant digits> x 10^magnitude
    const std::int64_t magnitude =
        static_cast<std::int64_t>(whole.size()) - static_cast<std::int64_t>(first) + exponent;
    // 10^309 > the largest Double; 10^-400 < the smallest subnormal.
    if (magnitude > 309)
        overflow();
    if (magnitude < -400)
        return 0.0;

    std::string normal = "0.";
    normal.append(digits, first, last - first + 1);
    normal += 'e';
    normal += std::to_string(magnitude);
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), v);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        if (magnitude > 0)
            overflow();
        v = 0.0;
    }
    return negative ? -v : v;
}

// Reads the number at the front of `s` (blanks already removed): sign,
// digits, point, digits, exponent. Returns the well-formed text that was
// read ("" when there are no mantissa digits) and how many bytes it took.
struct Scan {
    std::string text;
    std::size_t used = 0;
};

Scan scanDecimal(std::string_view s, bool allowCommas)
{
    Scan out;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            out.text += '-';
        ++i;
    }
    bool anyDigit = false;
    while (i < s.size() && (isDigit(s[i]) || (allowCommas && anyDigit && s[i] == ','))) {
        if (s[i] != ',') {
            out.text += s[i];
            anyDigit = true;
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        out.text += '.';
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            out.text += s[i++];
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            if (s[j] == '-')
                exp += '-';
            ++j;
        }
        const std::size_t digitsFrom = j;
        while (j < s.size() && isDigit(s[j]))
            exp += s[j++];
        if (j > digitsFrom) {
            out.text += exp;
            i = j;
        }
    }
    out.used = i;
    return out;
}

// Full-width digits and signs as the ASCII characters they stand for.
std::string asciiDigits(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        if (i + 2 < text.size() && b(i) == 0xEF && b(i + 1) == 0xBC) {
            const unsigned char c = b(i + 2);
            if ((c >= 0x90 && c <= 0x99) || c == 0x8E || c == 0x8D || c == 0x8B || c == 0x8C) {
                // U+FF0B..U+FF19 are "+,-./0-9" in the ASCII order.
                out += static_cast<char>(c - 0x90 + '0');
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

enum class Parsed { Ok, NotNumeric };

Parsed parseNumeric(std::string_view input, double& value)
{
    const std::string ascii = asciiDigits(input);
    std::string_view s = ascii;
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    if (s.empty())
        return Parsed::NotNumeric;

    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const auto v = radixValue(s.substr(2), (s[1] == 'H' || s[1] == 'h') ? 16 : 8);
        if (!v)
            return Parsed::NotNumeric;
        value = *v;
        return Parsed::Ok;
    }

    // One sign, either in front (blanks may follow it) or behind.
    bool negative = false;
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
        while (!s.empty() && isBlank(s.front()))
            s.remove_prefix(1);
    } else if (s.back() == '+' || s.back() == '-') {
        negative = s.back() == '-';
        s.remove_suffix(1);
        while (!s.empty() && isBlank(s.back()))
            s.remove_suffix(1);
    }
    if (s.empty() || s.front() == '+' || s.front() == '-')
        return Parsed::NotNumeric;

    const Scan scan = scanDecimal(s, true);
    if (scan.text.empty() || scan.used != s.size())
        return Parsed::NotNumeric;
    const double v = decimalValue(scan.text);
    value = negative ? -v : v;
    return Parsed::Ok;
}

} // namespace

double Val(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!isBlank(c))
            s += c;

    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        std::size_t end = 2;
        while (end < s.size() && digitValue(s[end]) < base)
            ++end;
        return radixValue(std::string_view(s).substr(2, end - 2), base).value_or(0.0);
    }
    const Scan scan = scanDecimal(s, false);
    return scan.text.empty() ? 0.0 : decimalValue(scan.text);
}

bool IsNumeric(std::string_view text)
{
    double v = 0.0;
    try {
        return parseNumeric(text, v) == Parsed::Ok;
    } catch (const VbError&) {
        return false; // beyond the Double range
    }
}

double CDbl(std::string_view text)
{
    double v = 0.0;
    if (parseNumeric(text, v) != Parsed::Ok)
        throw VbError(VbError::kTypeMismatch, "Type mismatch");
    return v;
}

} // namespace tarvek::vb

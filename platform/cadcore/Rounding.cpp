#include "platform/cadcore/Rounding.h"

#include "platform/cadcore/CadError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace tarvek::cad {

namespace {

constexpr int kRoundDigits = 15;

// 10^k for 0 <= k <= 18, the powers an int64 holds.
std::int64_t roundPow10(int k)
{
    std::int64_t p = 1;
    for (int i = 0; i < k; ++i) {
        p *= 10;
    }
    return p;
}

// The double nearest to mantissa x 10^exponent, read back through the
// correctly rounded decimal reader.
double roundFromDecimal(std::int64_t mantissa, int exponent)
{
    // A mantissa of at most 2^53 and a power of ten up to 10^22 are both exact
    // doubles, so one correctly rounded product or quotient is already the
    // nearest double: the common case needs no text.
    static constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (mantissa >= 0 && mantissa <= (std::int64_t{1} << 53) && exponent >= -22 && exponent <= 22) {
        const double m = static_cast<double>(mantissa);
        return exponent < 0 ? m / kExactPow10[-exponent] : m * kExactPow10[exponent];
    }
    const std::string text = std::to_string(mantissa) + "e" + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

double Marume45(double value, int power, int mode, int fiveUnit)
{
    if (!std::isfinite(value)) {
        throw CadError(CadError::Kind::NonFinite, "Marume45: the value is not a finite number");
    }
    if (mode < 0 || mode > 2) {
        throw CadError(CadError::Kind::InvalidArgument, "Marume45: rounding mode " + std::to_string(mode));
    }
    if (value == 0.0) {
        return 0.0;
    }
    const bool negative = value < 0.0;
    // Past +-400 nothing changes any more (a double's digits end by 10^-338
    // and its range by 10^308), and the clamp keeps the exponent sums in range.
    power = std::clamp(power, -400, 400);

    // |value| = digits x 10^(exp10 - 14), digits holding 15 significant figures.
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::abs(value), std::chars_format::scientific, kRoundDigits - 1);
    const char* const end = res.ptr;
    const char* e = buf;
    std::int64_t digits = 0;
    for (; e != end && *e != 'e'; ++e) {
        if (*e != '.') {
            digits = digits * 10 + (*e - '0');
        }
    }
    // "e+14" or "e-05": from_chars takes a minus sign but no plus.
    const char* expText = e + 1;
    if (expText != end && *expText == '+') {
        ++expText;
    }
    int exp10 = 0;
    std::from_chars(expText, end, exp10);
    const int unitExp = exp10 - (kRoundDigits - 1);

    // The step is 10^power, or 5 x 10^(power - 1). Counting in steps of
    // 10^power for twice the value gives the five-unit steps exactly.
    const std::int64_t scaled = fiveUnit != 0 ? digits * 2 : digits;
    double result = 0.0;
    if (unitExp >= power) {
        // Already a whole number of steps: only the 15 digits are kept.
        result = roundFromDecimal(digits, unitExp);
    } else {
        const int k = power - unitExp;
        std::int64_t steps = 0;
        bool remainder = false;
        bool halfOrMore = false;
        if (k > 18) {
            // Below one step: 2 x 10^15 is far under half of 10^19.
            remainder = scaled != 0;
        } else {
            const std::int64_t div = roundPow10(k);
            steps = scaled / div;
            const std::int64_t rem = scaled % div;
            remainder = rem != 0;
            halfOrMore = rem >= div - rem;
        }
        if ((mode == 0 && remainder) || (mode == 1 && halfOrMore)) {
            ++steps;
        }
        if (steps == 0) {
            return 0.0;
        }
        result = fiveUnit != 0 ? roundFromDecimal(steps * 5, power - 1) : roundFromDecimal(steps, power);
    }
    if (!std::isfinite(result)) {
        throw CadError(CadError::Kind::NonFinite, "Marume45: the rounded value is not a finite number");
    }
    return negative && result != 0.0 ? -result : result;
}

} // namespace tarvek::cad

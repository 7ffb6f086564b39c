#pragma once
// The number semantics of the old runtime that our results depend on:
// banker's rounding in the integer conversions, the four-decimal fixed-point
// Currency type, the 7- and 15-digit texts of Single and Double, and the
// lenient text-to-number readers Val, IsNumeric and CDbl.
//
// Texts are UTF-8, as everywhere in memory.

#include "common/VbError.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvek::vb {

using Single = float;

// Fixed-point number with four decimals, held as a 64-bit integer scaled by
// 10 000. Every operation keeps four decimals (ties to the even last digit)
// and raises VbError::kOverflow outside the 64-bit range.
class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() noexcept = default;
    // CCur: v rounded to four decimals, ties to even.
    explicit Currency(double v);

    static constexpr Currency fromRaw(std::int64_t raw) noexcept
    {
        Currency c;
        c.raw_ = raw;
        return c;
    }

    constexpr std::int64_t raw() const noexcept { return raw_; }
    double toDouble() const noexcept { return static_cast<double>(raw_) / kScale; }
    explicit operator double() const noexcept { return toDouble(); }

    friend Currency operator+(Currency a, Currency b);
    friend Currency operator-(Currency a, Currency b);
    friend Currency operator*(Currency a, Currency b); // exact product, kept to 4 decimals
    friend Currency operator/(Currency a, Currency b); // kept to 4 decimals; kDivisionByZero
    Currency operator-() const;

    friend constexpr auto operator<=>(Currency, Currency) noexcept = default;

private:
    std::int64_t raw_ = 0;
};

inline Currency CCur(double v)
{
    return Currency(v);
}
// Int and Fix of a Currency: floor and truncation to a whole number, exactly.
Currency Int(Currency c);
Currency Fix(Currency c);

// Conversions of a Double. CInt and CLng round half to even and raise
// VbError::kOverflow when the rounded value does not fit; CSng raises it for
// a value beyond the Single range.
std::int16_t CInt(double v);
std::int32_t CLng(double v);
double Int(double v); // floor
double Fix(double v); // toward zero
Single CSng(double v);
// 10 ^ n as a Double, as pow gives it; a table for the whole powers up to
// 10^22, which are exact, so the rounding helpers called per bar and count
// do not pay for pow.
double PowerOfTen(int n);
// v rounded to `decimals` places as the reports round a Double before they
// divide again: v x 10^decimals made whole with halves to the even
// neighbour, then divided by 10^decimals. No range limit (unlike CInt/CLng).
double RoundHalfEven(double v, int decimals);

// CStr: the Single with 7 significant digits and the Double with 15, trailing
// zeros dropped, E notation ("1E-05", "1.234568E+07") when the decimal
// exponent is below -4 or at least the number of digits. No leading blank.
std::string CStr(float v);
std::string CStr(double v);
std::string CStr(int v);
std::string CStr(long v);
std::string CStr(bool) = delete; // would read as "True"/"False" in the old runtime

// Val: the longest number at the start of the text; blanks, tabs and line
// breaks are skipped wherever they stand ("1 2" is 12); "&H" and "&O" read
// hexadecimal and octal (up to 16 bits as Integer, so "&HFFFF" is -1);
// anything else ends the number; no number gives 0. A value beyond the
// Double range raises kOverflow.
double Val(std::string_view text);

// IsNumeric and CDbl read the same forms: surrounding blanks, one sign in
// front or behind, digits with thousands commas in the whole part, a decimal
// point, an exponent (E or D), or "&H"/"&O" numbers. Full-width digits and
// the full-width "．", "－", "＋" and "，" count as their ASCII forms, as they
// did on Japanese Windows. CDbl raises kTypeMismatch for any other text and
// kOverflow beyond the Double range (which IsNumeric reports as false).
bool IsNumeric(std::string_view text);
double CDbl(std::string_view text);

} // namespace tarvek::vb

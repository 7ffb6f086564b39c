#include "estimate/engine/basMath.h"

#include "common/LibraryPi.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "estimate/engine/CondRecords.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace tarvek::estimate {

// Helpers of this file, named apart so that a unity build never meets another
// file's helper of the same name.
namespace basmath_impl {

// x cleaned of the noise of its binary representation: x x 1000 written as a
// whole number (halves away from zero, 15 significant digits), read back and
// divided by 1000. A Single just below a half (267.49999) becomes the half.
double cleanedToThreeDecimals(double x)
{
    // A whole number of thousandths (most amounts are) has nothing to clean:
    // written with 15 digits and read back it is itself.
    const double thousandths = x * 1000.0;
    if (thousandths != 0.0 && std::fabs(thousandths) < 1e15 && thousandths == std::floor(thousandths))
        return thousandths / 1000.0;
    return vb::FormatPlainValue(thousandths, "#") / 1000.0;
}

// Cleaning moves x by at most half a thousandth (below 1e12, where the 15
// digits reach past the thousandths), so it changes a whole number that x
// rounds to only when x lies within that of the rounding's edge. Clear of
// the edge by a thousandth, x itself gives the same whole number, without
// the cleaning's decimal work.
constexpr double kCleanedEdge = 0.001;
constexpr double kCleanedRange = 1e12;

// floor(cleaned x + 0.5): the rounding of an amount in yen and of a value
// to its unit, half up.
double cleanedHalfUp(double x)
{
    const double whole = std::floor(x);
    const double fraction = x - whole;
    if (std::fabs(x) < kCleanedRange && std::fabs(fraction - 0.5) > kCleanedEdge)
        return fraction > 0.5 ? whole + 1.0 : whole;
    return std::floor(cleanedToThreeDecimals(x) + 0.5);
}

// floor(cleaned x): the rounding of a value down to its unit.
double cleanedDown(double x)
{
    const double whole = std::floor(x);
    const double fraction = x - whole;
    if (std::fabs(x) < kCleanedRange && fraction > kCleanedEdge && fraction < 1.0 - kCleanedEdge)
        return whole;
    return std::floor(cleanedToThreeDecimals(x));
}

// The rounding of an amount in yen: cleaned, then half up.
double yenHalfUp(double x)
{
    return cleanedHalfUp(x);
}

// A whole number of yen, or the marker for one that 64 bits cannot hold.
Yen wholeYen(double rounded)
{
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (!(rounded > -kLimit && rounded < kLimit))
        return kNoYen;
    return static_cast<Yen>(rounded);
}

// 10 to the decimal places of a rounding unit, the places held as a Single:
// 0.001 gives 10^3, 10 gives 10^-1.
double unitScale(float unit)
{
    const float places = static_cast<float>(-(std::log(static_cast<double>(unit)) / std::log(10.0)));
    return std::pow(10.0, static_cast<double>(places));
}

// The scales of the units the estimates round to, worked out once by the
// same arithmetic: every amount line rounds, and the logarithm and the power
// were a good part of an estimate's time.
double scaleOfUnit(float unit)
{
    // The units the estimate rounds to most (quantities and days to 0.001)
    // come first.
    static constexpr std::array<float, 7> kUnits = {0.001f, 0.01f, 0.1f, 1.0f, 0.0001f, 10.0f, 100.0f};
    static const std::array<double, kUnits.size()> kScales = [] {
        std::array<double, kUnits.size()> scales{};
        for (std::size_t i = 0; i < kUnits.size(); ++i)
            scales[i] = unitScale(kUnits[i]);
        return scales;
    }();
    for (std::size_t i = 0; i < kUnits.size(); ++i)
        if (kUnits[i] == unit)
            return kScales[i];
    return unitScale(unit);
}

[[noreturn]] void invalidArgument()
{
    throw VbError(VbError::kInvalidArgument, "Invalid procedure call or argument");
}

[[noreturn]] void divisionByZero()
{
    throw VbError(VbError::kDivisionByZero, "Division by zero");
}

} // namespace basmath_impl

// ---- Rounding ----------------------------------------------------------------

float RoundByMode(std::uint8_t mode, float value, float unit)
{
    if (isNoSingle(value))
        return value;
    if (mode != kRoundHalfUp && mode != kRoundDown)
        basmath_impl::invalidArgument();
    if (!(unit > 0.0f))
        basmath_impl::invalidArgument(); // the logarithm of the unit has no value
    const double scale = basmath_impl::scaleOfUnit(unit);
    const double x = scale * static_cast<double>(value);
    const double whole = mode == kRoundHalfUp ? basmath_impl::cleanedHalfUp(x) : basmath_impl::cleanedDown(x);
    return vb::CSng(whole / scale);
}

float RoundOff(float value, float unit)
{
    return RoundByMode(kRoundHalfUp, value, unit);
}

float RoundDown(float value, float unit)
{
    return RoundByMode(kRoundDown, value, unit);
}

double RoundUpDigits(double x, std::int16_t n)
{
    const double p = std::pow(10.0, static_cast<double>(n) - 1.0);
    return -std::floor(-x * p) / p;
}

// ---- Money ---------------------------------------------------------------------

Yen CalcKingaku(float quantity, Yen unitPrice)
{
    if (isNoSingle(quantity) || isNoYen(unitPrice))
        return kNoYen;
    const double product = static_cast<double>(quantity) * static_cast<double>(unitPrice);
    if (product > static_cast<double>(kMaxAmount))
        return kNoYen;
    return basmath_impl::wholeYen(basmath_impl::yenHalfUp(product));
}

Yen DivRound(Divisor divisor, YenAmount amount)
{
    if (!(divisor.value > 0.0f) || isNoYen(amount.value))
        return kNoYen;
    return basmath_impl::wholeYen(
        basmath_impl::yenHalfUp(static_cast<double>(amount.value) / static_cast<double>(divisor.value)));
}

Yen DivRound(YenAmount value, Divisor divisor)
{
    return DivRound(divisor, value);
}

Yen KoujiTanka(Yen amount, float quantity)
{
    if (isNoYen(amount) || isNoSingle(quantity) || quantity == 0.0f)
        return kNoYen;
    // Halves to the even yen: the default rounding of the floating-point unit.
    return basmath_impl::wholeYen(std::nearbyint(static_cast<double>(amount) / static_cast<double>(quantity)));
}

// ---- Days and quantities ---------------------------------------------------------

float MulRound(float a, float b, float unit)
{
    if (isNoSingle(b))
        return kNoSingle;
    return RoundOff(vb::CSng(static_cast<double>(a) * static_cast<double>(b)), unit);
}

float MulRound2(float a, float b, float unit)
{
    if (isNoSingle(a))
        return kNoSingle;
    return RoundOff(vb::CSng(static_cast<double>(a) * static_cast<double>(b)), unit);
}

float ExchangeRate(std::int16_t rateType, std::int16_t calendarDays, std::int16_t workDays, float rate)
{
    if (rateType != 0)
        return rate;
    if (workDays == 0)
        basmath_impl::divisionByZero();
    const double days = static_cast<double>(calendarDays) / static_cast<double>(workDays);
    return vb::CSng(vb::FormatPlainValue(days, "0.000"));
}

float SumRange(std::span<const float> values, std::uint8_t first, std::uint8_t last, int lowerBound)
{
    const long upperBound = static_cast<long>(lowerBound) + static_cast<long>(values.size()) - 1;
    if (first < lowerBound || last > upperBound)
        return 0.0f;
    float sum = 0.0f;
    for (int i = first; i <= last; ++i) {
        const float v = values[static_cast<std::size_t>(i - lowerBound)];
        if (!isNoSingle(v))
            sum += v;
    }
    return vb::CSng(vb::FormatPlainValue(sum, "0.000"));
}

float MmToM(float value, std::uint8_t mode)
{
    if (mode == 1 && value == -1.0f)
        return value;
    if (mode == 2 && isNoSingle(value))
        return value;
    return vb::CSng(static_cast<double>(value) * 0.001);
}

float MulNonNeg(float a, float b)
{
    if (a < 0.0f || b < 0.0f)
        return kNoSingle;
    return vb::CSng(static_cast<double>(a) * static_cast<double>(b));
}

float CylinderVolume(float diameter, float count, float length)
{
    if (isNoSingle(diameter) || isNoSingle(length) || count < 0.0f)
        return kNoSingle;
    // Pi as a Single (3.1415927), the product in double precision.
    const double quarterPi = static_cast<double>(static_cast<float>(kLibraryPi)) / 4.0;
    const double d = diameter;
    return vb::CSng(d * d * quarterPi * static_cast<double>(count) * static_cast<double>(length));
}

float MulSgl(float a, float b)
{
    if (isNoSingle(a) || isNoSingle(b))
        return kNoSingle;
    return vb::CSng(static_cast<double>(a) * static_cast<double>(b));
}

float MulSglVar(float a, float b)
{
    return MulSgl(a, b);
}

float MulSgl3(float a, float b, float c)
{
    if (isNoSingle(a) || isNoSingle(b) || isNoSingle(c))
        return kNoSingle;
    return vb::CSng(static_cast<double>(a) * static_cast<double>(b) * static_cast<double>(c));
}

float FormArea(float a, float b, float c)
{
    if (isNoSingle(a) || isNoSingle(b) || isNoSingle(c))
        return kNoSingle;
    const double da = a;
    const double db = b;
    return vb::CSng((da + db) * 2.0 * static_cast<double>(c) + da * db);
}

float MulByFour(float a, float b)
{
    if (isNoSingle(a) || isNoSingle(b))
        return kNoSingle;
    return vb::CSng(static_cast<double>(a) * static_cast<double>(b) * 4.0);
}

float Reciprocal(float x)
{
    if (isNoSingle(x))
        return kNoSingle;
    if (x == 0.0f)
        basmath_impl::divisionByZero();
    return vb::CSng(1.0 / static_cast<double>(x));
}

// ---- Texts -----------------------------------------------------------------------

float StrToSgl(std::string_view text)
{
    if (text.empty())
        return kNoSingle;
    return vb::CSng(vb::CDbl(text));
}

Yen StrToLng(std::string_view text)
{
    if (text.empty())
        return kNoYen;
    return vb::CLng(vb::CDbl(text));
}

std::string SglToStr(float value)
{
    if (isNoSingle(value))
        return {};
    return vb::CStr(value);
}

std::string LngToStr(Yen value)
{
    if (isNoYen(value))
        return {};
    return std::to_string(value);
}

// ---- Classes and names -------------------------------------------------------------

std::int16_t PlateSizeClass(float width, float height)
{
    // Whole millimetres, halves to even, from the Single product.
    const std::int32_t w = vb::CLng(vb::CSng(static_cast<double>(width) * 1000.0));
    const std::int32_t h = vb::CLng(vb::CSng(static_cast<double>(height) * 1000.0));
    if (w <= 0 || h <= 0)
        return 0;
    const std::int64_t area = static_cast<std::int64_t>(w) * h;
    if (area > std::numeric_limits<std::int32_t>::max())
        throw VbError(VbError::kOverflow, "Overflow");
    constexpr std::array<std::int64_t, 6> kSides{150, 200, 300, 400, 500, 600};
    for (std::size_t i = 0; i < kSides.size(); ++i)
        if (area <= kSides[i] * kSides[i])
            return static_cast<std::int16_t>(i + 1);
    return 0;
}

std::string GeoName(std::uint8_t code)
{
    static constexpr std::array<std::string_view, 11> kNames{
        "未設定", "削孔なし", "粘性土", "砂質土", "崩積土", "礫質土", "砂礫", "玉石", "軟岩", "中硬岩", "硬岩"};
    return code < kNames.size() ? std::string(kNames[code]) : std::string();
}

std::string DigFaiName(std::uint8_t code)
{
    static constexpr std::array<std::string_view, 7> kNames{"", "φ90", "φ115", "φ135", "φ146", "φ165", "φ999"};
    return code < kNames.size() ? std::string(kNames[code]) : std::string();
}

std::uint8_t GeneralItemCount(std::uint8_t rodoKind)
{
    // Kinds 1..31; kind 0 and any kind above have no general items.
    static constexpr std::array<std::uint8_t, 32> kCounts{0, 9, 11, 10, 8, 12, 11, 7, 7, 6, 6, 6, 8, 8, 8, 5,
                                                          5, 6, 14, 7,  5, 7,  7,  8, 7, 7, 7, 8, 4, 7, 7, 7};
    return rodoKind < kCounts.size() ? kCounts[rodoKind] : std::uint8_t{0};
}

// ---- Record copies ------------------------------------------------------------------

float EffectiveExchangeRate(const typCOND_CHOICE& choice)
{
    return ExchangeRate(choice.ExchangeRateType, choice.CalendarDay, choice.WorkDay, choice.ExchangeRate);
}

void CopyCondChoice(typCOND_CHOICE& destination, const typCOND_CHOICE& source)
{
    destination = source;
}

void CopyCondComm(typCOND_COMM& destination, const typCOND_COMM& source)
{
    destination = source;
}

void CopyCondCommStep(typCOND_COMM_STEP& destination, const typCOND_COMM_STEP& source)
{
    destination.bytIsWork = source.bytIsWork;
    destination.sglAncNum = source.sglAncNum;
    destination.sglHorzSpace = source.sglHorzSpace;
    destination.sglVertSpace = source.sglVertSpace;
    destination.sglTd = source.sglTd;
}

} // namespace tarvek::estimate

/*
 * Pins the number rules of the vb functions to worked values: the Currency type with four
 * decimals, conversions that round ties to even, numbers to text and back, and the markers for
 * values not entered. Tables drive the larger tests, and failures are checked by running a lambda
 * and comparing the VbError number. Val, CDbl and IsNumeric are also run over shared texts, since
 * they must agree on range, while Val alone is content with a number at the start of a text.
 */
#include "common/vb.h"

#include "common/VbError.h"
#include "common/notentered.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace tarvek::vb {
namespace {

int errorNumberOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    // 0 doubles as the expected error of rows that succeed, so one comparison covers both
    // outcomes.
    return 0;
}

// ---- Currency ------------------------------------------------------------

TEST(VbCurrency, RoundsToFourDecimalsTiesToEven)
{
    struct Case {
        double in;
        std::int64_t raw;
    };
    // The raw value is the amount times 10 000: 1.23456 becomes 12345.6 and rounds to 12346, while
    // 0.00025 becomes 2.5, a tie that goes to the even 2. A Single widened to Double carries its
    // error far behind the fourth decimal, so 0.04999f gives about 499.9 and rounds to 500.
    const Case cases[] = {
        {1.23456, 12346},  {0.00005, 0}, // tie -> even 0
        {0.00025, 2},                    // tie -> even 2
        {0.00035, 4},                    // tie -> even 4
        {-0.00025, -2},    {0.00015, 1}, // scaled in binary: 1.4999999999999998
        {2.675f, 26750},                 // the Single 2.67499995... is 2.675 at four decimals
        {2.00004f, 20000}, {0.04999f, 500}, {-1.2f, -12000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Currency(c.in).raw(), c.raw);
    }
}

TEST(VbCurrency, ArithmeticKeepsFourDecimals)
{
    const auto cur = [](double v) { return Currency(v); };
    EXPECT_EQ((cur(1.5) + cur(2.25)).raw(), 37500);
    EXPECT_EQ((cur(1.5) - cur(2.25)).raw(), -7500);
    EXPECT_EQ((cur(1.0001) * cur(1.0001)).raw(), 10002); // 1.00020001 -> 1.0002
    // In raw values this is 1 x 5000 / 10000 = 0.5, which rounds to the even 0; the next line
    // gives 1.5 and rounds to 2.
    EXPECT_EQ((cur(0.0001) * cur(0.5)).raw(), 0);        // 0.00005 -> even 0
    EXPECT_EQ((cur(0.0003) * cur(0.5)).raw(), 2);        // 0.00015 -> even 0.0002
    EXPECT_EQ((cur(-12.1) * cur(10)).raw(), -1210000);
    EXPECT_EQ((cur(1) / cur(3)).raw(), 3333);
    EXPECT_EQ((cur(2) / cur(3)).raw(), 6667);
    EXPECT_DOUBLE_EQ(cur(-12.34).toDouble(), -12.34);
    // Int goes down to -13, where Fix would cut to -12; the two differ only below zero.
    EXPECT_EQ(Int(cur(-12.1)).raw(), -130000);
    EXPECT_EQ(Int(cur(12.9)).raw(), 120000);
    EXPECT_EQ(Fix(cur(-12.9)).raw(), -120000);
}

TEST(VbCurrency, OverflowAndDivisionByZeroRaiseRuntimeErrors)
{
    // A signed 64-bit raw value ends near 9.22E+18, so amounts end near 9.22E+14: 1e15 is out, and
    // 9.2e14 below still fits.
    EXPECT_EQ(errorNumberOf([] { Currency(1e15); }), VbError::kOverflow);
    EXPECT_EQ(errorNumberOf([] { CCur(kNotEnteredSingle); }), VbError::kOverflow);
    EXPECT_EQ(errorNumberOf([] { Currency(std::numeric_limits<double>::quiet_NaN()); }), VbError::kOverflow);
    EXPECT_EQ(errorNumberOf([] { Currency(9e14) * Currency(10); }), VbError::kOverflow);
    // Both amounts fit; only their sum of 1.8E+15 does not, so the addition itself has to check.
    EXPECT_EQ(errorNumberOf([] { Currency(9e14) + Currency(9e14); }), VbError::kOverflow);
    EXPECT_EQ(errorNumberOf([] { Currency(1) / Currency(0); }), VbError::kDivisionByZero);
    EXPECT_EQ(errorNumberOf([] { Currency(9.2e14); }), 0);
}

// ---- Integer conversions -------------------------------------------------

TEST(VbConversion, CIntAndCLngRoundHalfToEven)
{
    struct Case {
        double in;
        int expected;
    };
    // -32768.5 is a tie and rounds to the even -32768, which still fits an Integer.
    const Case cases[] = {
        {2.5, 2},    {3.5, 4}, {-2.5, -2}, {-3.5, -4},         {2.4999, 2},
        {2.5001, 3}, {0.5, 0}, {1.5, 2},   {-32768.5, -32768}, {32767.4, 32767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(CInt(c.in), c.expected);
        EXPECT_EQ(CLng(c.in), c.expected);
    }
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    // Written as a subtraction because the literal 2147483648 does not fit an int, and the minus
    // sign would apply only after it.
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
}

TEST(VbConversion, RoundHalfEvenToDecimalPlaces)
{
    struct Case {
        double x;
        int decimals;
        double expected;
    };
    // 8.125 at two places is 812.5 and goes to the even 812, while 8.375 is 837.5 and goes to 838.
    // With 0 places 327675.5 becomes 327676.
    for (const Case& c :
         {Case{8.125, 2, 8.12}, Case{8.375, 2, 8.38}, Case{2.25, 1, 2.2}, Case{2.35, 1, 2.4}, Case{18.75, 1, 18.8},
          Case{-0.125, 2, -0.12}, Case{1e6 + 0.5, 0, 1e6}, Case{327.675e3 + 0.5, 0, 327676}})
        EXPECT_DOUBLE_EQ(RoundHalfEven(c.x, c.decimals), c.expected) << c.x << " " << c.decimals;
}

TEST(VbConversion, OutOfRangeValuesOverflow)
{
    // The range is judged after rounding: 32767.4 passes in the table above, while 32767.5 does
    // not.
    EXPECT_EQ(errorNumberOf([] { CInt(32767.5); }), VbError::kOverflow); // rounds to 32768
    EXPECT_EQ(errorNumberOf([] { CInt(-32769); }), VbError::kOverflow);
    EXPECT_EQ(errorNumberOf([] { CLng(2147483647.5); }), VbError::kOverflow);
    EXPECT_EQ(errorNumberOf([] { CLng(-2147483649.0); }), VbError::kOverflow);
    EXPECT_EQ(errorNumberOf([] { CSng(1e39); }), VbError::kOverflow);
    EXPECT_EQ(errorNumberOf([] { CSng(-1e300); }), VbError::kOverflow);
    // A value too small for a Single turns into zero without an error, unlike one too large.
    EXPECT_EQ(CSng(1e-50), 0.0f);
    // The marker itself lies inside the Single range, so it must convert and not overflow.
    EXPECT_EQ(CSng(-1e38), kNotEnteredSingle);
}

// The table of whole powers gives what pow gives, and so does the way
// round it for the powers beyond the table and below 1.
TEST(VbPowerOfTen, EqualsPowForEveryWholeExponent)
{
    // EXPECT_EQ asks for exactly the same Double, not a near one, so the table cannot change any
    // result that pow gave before.
    for (int n = -8; n <= 30; ++n)
        EXPECT_EQ(PowerOfTen(n), std::pow(10.0, n)) << n;
    // 1e22 is the largest power of ten that a Double holds exactly.
    EXPECT_EQ(PowerOfTen(22), 1e22);
    EXPECT_EQ(PowerOfTen(-1), 0.1);
}

TEST(VbConversion, IntFloorsAndFixTruncates)
{
    EXPECT_EQ(Int(-2.5), -3.0);
    EXPECT_EQ(Fix(-2.5), -2.0);
    EXPECT_EQ(Int(2.5), 2.0);
    EXPECT_EQ(Fix(2.5), 2.0);
    EXPECT_EQ(Int(3.2), 3.0); // the bar count example: Int((0.6 + 1) * 2)
}

// ---- CStr ----------------------------------------------------------------

TEST(VbCStr, SingleUsesSevenSignificantDigits)
{
    struct Case {
        float in;
        const char* text;
    };
    // Seven digits are the limit: 1234567 prints plainly, 10000000 needs eight and switches to an
    // exponent, and 16777216 is rounded to 1.677722E+07. Small values stay plain down to 0.0001,
    // and negative zero loses its sign.
    const Case cases[] = {
        {0.1f, "0.1"},
        {12.5f, "12.5"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {-1e38f, "-1E+38"},
        {100000000.0f, "1E+08"},
        {10000000.0f, "1E+07"},
        {1234567.0f, "1234567"},
        {16777216.0f, "1.677722E+07"},
        {1.0f / 3.0f, "0.3333333"},
        {1500.0f, "1500"},
        {-9.0E+10f, "-9E+10"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.1f + 0.2f, "0.3"},
        {2.675f, "2.675"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CStr(c.in), c.text);
    }
}

TEST(VbCStr, DoubleUsesFifteenSignificantDigits)
{
    struct Case {
        double in;
        const char* text;
    };
    // The limit is fifteen digits here, so 1e15 with sixteen takes an exponent. A Single widened
    // to Double shows its binary error, 0.100000001490116, so text must be made from the Single if
    // seven digits are wanted.
    const Case cases[] = {
        {1.0 / 3.0, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {static_cast<double>(0.1f), "0.100000001490116"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {-1e308, "-1E+308"},
        {0.00001, "1E-05"},
        {-2.5, "-2.5"},
        {1e-100, "1E-100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CStr(c.in), c.text);
    }
    // Whole-number types print all their digits without an exponent.
    EXPECT_EQ(CStr(-32768), "-32768");
    EXPECT_EQ(CStr(static_cast<long>(-2147483648LL)), "-2147483648");
}

// ---- Val -----------------------------------------------------------------

TEST(VbVal, ReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    // Blanks inside a number are skipped, so "1 2" is 12, and reading stops at the first character
    // that does not fit, so "1,000" is 1. Hex texts that fit 16 bits are signed: "&H8000" is
    // -32768, but "&H10000" is 65536. An exponent letter without digits is ignored.
    const Case cases[] = {
        {"  12.5kN", 12.5},   {"1 2", 12},        {"&H10", 16}, {"&h1f", 31},    {"&HFFFF", -1}, {"&H8000", -32768},
        {"&H10000", 65536},   {"&HFFFFFFFF", -1}, {"&O17", 15}, {"&H", 0},       {"12a", 12},    {"", 0},
        {"abc", 0},           {"-", 0},           {"- 5", -5},  {"+3", 3},       {".5", 0.5},    {"5.", 5},
        {"1.5.3", 1.5},       {"1e3", 1000},      {"1D2", 100}, {"2e-2x", 0.02}, {"1e", 1},      {"1,000", 1},
        {"\t-1.25\n", -1.25}, {"1e-400", 0},      {"１２", 0}, // full-width digits are not a number to Val
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Val(c.text), c.value);
    }
}

TEST(VbVal, HugeNumbersOverflow)
{
    EXPECT_EQ(errorNumberOf([] { Val("1e400"); }), VbError::kOverflow);
    EXPECT_EQ(errorNumberOf([] { Val(std::string(400, '9')); }), VbError::kOverflow);
    // This needs 33 bits, one more than "&HFFFFFFFF", which still reads as -1.
    EXPECT_EQ(errorNumberOf([] { Val("&H100000000"); }), VbError::kOverflow);
}

// Exponents of any length: beyond the Double range overflows (as 1e400 does),
// below it reads as zero, and neither may wrap around into the other.
TEST(VbVal, ExponentsOfAnyLengthOverflowOrVanish)
{
    // Twenty digits are more than a 64-bit integer can hold, so an exponent added up without a
    // limit would wrap.
    const std::string twentyNines(20, '9');
    const std::string twentyZeros(20, '0');
    struct Case {
        std::string text;
        int error; // 0: reads as `value`
        double value;
    };
    // Only the position of the digits and the exponent together decide: after 400 zeros the 1
    // stands for 1e-401, and e500 lifts it to 1e99. Judging the exponent alone would refuse a
    // value that fits.
    const std::vector<Case> cases{
        {"1e" + twentyNines, VbError::kOverflow, 0},
        {"1D8" + twentyZeros, VbError::kOverflow, 0},
        {"-1e" + twentyNines, VbError::kOverflow, 0},
        {"1e+" + twentyNines, VbError::kOverflow, 0},
        {"1e9223372036854775807", VbError::kOverflow, 0},
        {"1e9223372036854775808", VbError::kOverflow, 0},
        {"1e-" + twentyNines, 0, 0},
        {"1e-9223372036854775808", 0, 0},
        {"-5e-" + twentyNines, 0, 0},
        {"0e" + twentyNines, 0, 0}, // zero stays zero whatever its exponent
        {"0.000e99999", 0, 0},
        // The digits count too: 400 zeros after the point and e+10 is 1e-391.
        {"0." + std::string(400, '0') + "1e10", 0, 0},
        {"0." + std::string(400, '0') + "1e500", 0, 1e99},
        {"1" + std::string(400, '0') + "e-500", 0, 1e-100},
        {"1.7976931348623157e308", 0, 1.7976931348623157e308},
        {"1.8e308", VbError::kOverflow, 0},
        {"0.0018e311", VbError::kOverflow, 0},
        {"12.5e-1", 0, 1.25},
        {"00012.5000e0002", 0, 1250},
    };
    for (const Case& c : cases) {
        // Some rows run to hundreds of digits, so the trace shows only the first 40 characters.
        SCOPED_TRACE(c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text);
        EXPECT_EQ(errorNumberOf([&] { Val(c.text); }), c.error);
        EXPECT_EQ(errorNumberOf([&] { CDbl(c.text); }), c.error);
        // IsNumeric must say yes exactly when CDbl succeeds, so that callers can use it as the
        // test before converting.
        EXPECT_EQ(IsNumeric(c.text), c.error == 0);
        if (c.error == 0) {
            EXPECT_DOUBLE_EQ(Val(c.text), c.value);
            EXPECT_DOUBLE_EQ(CDbl(c.text), c.value);
        }
    }
}

// ---- IsNumeric and CDbl --------------------------------------------------

TEST(VbIsNumeric, AcceptsTheFormsCDblReads)
{
    struct Case {
        const char* text;
        bool numeric;
        double value;
    };
    // The whole text must be a number, so "1 2", "12a" and "1e" fail although Val reads a value
    // from them. In return, full-width digits and signs, commas between digits and a minus sign at
    // the end are accepted here; a sign at both ends is not.
    const Case cases[] = {
        {"12", true, 12},
        {" 12.5 ", true, 12.5},
        {"-3", true, -3},
        {"+3", true, 3},
        {"3-", true, -3},
        {"- 3", true, -3},
        {"1,000.5", true, 1000.5},
        {"1e3", true, 1000},
        {"1.5D-1", true, 0.15},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"&H10", true, 16},
        {"１２．５", true, 12.5},
        {"－１２", true, -12},
        {"＋１，０００", true, 1000},
        {"", false, 0},
        {"   ", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"--3", false, 0},
        {"-3-", false, 0},
        {",1", false, 0},
        {"1.2.3", false, 0},
        {"1e", false, 0},
        {"&HG", false, 0},
        {"1e400", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumeric(c.text), c.numeric);
        // CDbl raises an error for the other rows, so their value column is not used.
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(CDbl(c.text), c.value);
        }
    }
}

TEST(VbIsNumeric, CDblRejectsOtherTexts)
{
    EXPECT_EQ(errorNumberOf([] { CDbl("12a"); }), VbError::kTypeMismatch);
    EXPECT_EQ(errorNumberOf([] { CDbl(""); }), VbError::kTypeMismatch);
    // The text is well formed but too large, so it is an overflow, not a type mismatch; IsNumeric
    // answers false to both.
    EXPECT_EQ(errorNumberOf([] { CDbl("1e400"); }), VbError::kOverflow);
}

// ---- Not-entered markers -------------------------------------------------

TEST(VbNotEntered, MarkersHaveTheStoredBitPatterns)
{
    // The bits are compared because the marker must match stored data exactly; a constant rounded
    // differently in the last bit would no longer be recognised.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(kNotEnteredSingle), 0xFE967699u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(kNotEnteredCostSingle), 0xD1A7A358u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(kNotEnteredDouble), 0xFFE1CCF385EBC8A0u);
    EXPECT_EQ(static_cast<std::uint16_t>(kNotEnteredInteger), 0x8000u);
    EXPECT_EQ(static_cast<std::uint32_t>(kNotEnteredLong), 0x80000000u);
    EXPECT_EQ(kNotEnteredCostLong, -9999999);
}

TEST(VbNotEntered, TestsCompareExactly)
{
    EXPECT_TRUE(isNotEntered(-1.0E+38f));
    // nextafter gives the closest Single above the marker. It must count as entered, which rules
    // out a comparison with a tolerance.
    EXPECT_FALSE(isNotEntered(std::nextafter(-1.0E+38f, 0.0f)));
    EXPECT_FALSE(isNotEntered(0.0f));
    EXPECT_TRUE(isNotEntered(-1E+308));
    EXPECT_FALSE(isNotEntered(-1.0E+38)); // a Double is not tested against the Single marker
    EXPECT_TRUE(isNotEnteredInteger(std::int16_t{-32768}));
    EXPECT_FALSE(isNotEnteredInteger(std::int16_t{-32767}));
    EXPECT_TRUE(isNotEnteredLong(std::int32_t{-2147483647 - 1}));
    // -32768 is the Integer marker but an ordinary value in a Long, so the test must fit the width
    // of the field.
    EXPECT_FALSE(isNotEnteredLong(std::int32_t{-32768}));
    EXPECT_TRUE(isNotEnteredCostLong(std::int32_t{-9999999}));
    EXPECT_TRUE(isNotEnteredCostSingle(-9.0E+10f));
    // Cost fields have a marker of their own, and the general Single marker does not count as one.
    EXPECT_FALSE(isNotEnteredCostSingle(-1.0E+38f));
}

} // namespace
} // namespace tarvek::vb

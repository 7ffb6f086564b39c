// The number forms of SXF files as printf writes them: lengths with six
// decimals, angles and ratios with fifteen digits, the last digit rounded
// to the nearest and a tie to the even digit, a zero without its sign.
#include "platform/sxf/SxfNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

namespace tarvek::sxf {
namespace {

TEST(SxfNumbers, LengthsWriteSixDecimalsRoundedAsPrintfRounds)
{
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {10, "10.000000"},
        {-30.5, "-30.500000"},
        {0.25, "0.250000"},
        // 1/128 = 0.0078125 exactly: 7812.5 millionths, a tie, to the even 7812
        {0.0078125, "0.007812"},
        // 3/128 = 0.0234375 exactly: 23437.5, a tie, to the even 23438
        {0.0234375, "0.023438"},
        {-0.0078125, "-0.007812"},
        // 0.1 is 0.1000000000000000055…: 100000.0000000000055 millionths
        {0.1, "0.100000"},
        // 5e-7 is 4.99999999999999977…e-7: below the half, down
        {5e-7, "0.000000"},
        // 1.5e-6 is 1.50000000000000003…e-6: above the half, up
        {1.5e-6, "0.000002"},
        // 2.0000005 is 2.00000050000000006…: above the half, up
        {2.0000005, "2.000001"},
        // a zero keeps no sign
        {1e-7, "0.000000"},
        {-1e-7, "0.000000"},
        {-0.0, "0.000000"},
        {1000000000.5, "1000000000.500000"},
        // 123456789.123456791…
        {123456789.123456789, "123456789.123457"},
        // digits in both halves of sixteen, in the second alone, and all sixteen
        {99999999.999999, "99999999.999999"},
        {12.0000001, "12.000000"},
        {-0.000123, "-0.000123"},
        {1125899906.842623, "1125899906.842623"},
        // beyond 2^50 millionths
        {2e9, "2000000000.000000"},
        {987654321012.5, "987654321012.500000"},
        {-999999999999999.0, "-999999999999999.000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatLength(c.v), c.text) << c.v;
    }
}

TEST(SxfNumbers, AnglesWriteFifteenDigitsRoundedAsPrintfRounds)
{
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {180, "180.000000000000"},
        {90, "90.0000000000000"},
        {-30, "-30.0000000000000"},
        {0, "0.00000000000000"},
        {-0.0, "0.00000000000000"},
        {-1e-15, "0.00000000000000"},
        // 1/2^15 = 0.000030517578125 exactly: 14 decimals end in a tie, to the even 2
        {0.000030517578125, "0.00003051757812"},
        // 3/2^15 = 0.000091552734375 exactly: a tie, 7 to the even 8
        {0.000091552734375, "0.00009155273438"},
        // 4/15 is 0.26666666666666666297…
        {4.0 / 15.0, "0.26666666666667"},
        // 44.99999999999950262…
        {44.9999999999995, "44.9999999999995"},
        // 9.99999999999999822…: fourteen decimals round to 10, whose two
        // integer digits leave thirteen
        {9.999999999999999, "10.0000000000000"},
        // 359.99999999999994316…: twelve decimals round up to 360
        {359.99999999999997, "360.000000000000"},
        // fifteen integer digits, no decimals: 100000000000000.5 a tie to the even 0
        {100000000000000.5, "100000000000000"},
        // 123456789012345.59375
        {123456789012345.6, "123456789012346"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatAngle(c.v), c.text) << c.v;
    }
}

// printf's own texts for the two forms, the rules above applied to them.
std::string printfLength(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", v);
    std::string s = buffer;
    return s == "-0.000000" ? s.substr(1) : s;
}

std::string printfAngle(double v)
{
    int whole = 1;
    for (double m = std::fabs(v); m >= 10 && whole < 15; m /= 10) {
        ++whole;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", 15 - whole, v);
    std::string s = buffer;
    const std::size_t sign = s[0] == '-' ? 1 : 0;
    const std::size_t point = s.find('.');
    const std::size_t digits = (point == std::string::npos ? s.size() : point) - sign;
    if (static_cast<int>(digits) > whole && whole < 15) {
        std::snprintf(buffer, sizeof buffer, "%.*f", 15 - whole - 1, v);
        s = buffer;
    }
    return s.find_first_not_of("-0.") == std::string::npos && s[0] == '-' ? s.substr(1) : s;
}

// Values of every size a drawing holds and beyond, decimals of few digits
// as drawings are made of, and exact ties: the texts are printf's.
TEST(SxfNumbers, EveryValueWritesPrintfsText)
{
    std::mt19937_64 random(20261230);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> power(-20, 14);
    std::uniform_int_distribution<long long> whole(-99999999, 99999999);
    std::uniform_int_distribution<int> places(0, 9);
    std::uniform_int_distribution<int> halves(1, 52);
    int checked = 0;
    for (int k = 0; k < 100000; ++k) {
        const double values[] = {
            (unit(random) - 0.5) * std::pow(10.0, power(random)),
            static_cast<double>(whole(random)) / std::pow(10.0, places(random)),
            static_cast<double>(whole(random) | 1) / std::ldexp(1.0, halves(random)),
        };
        for (const double v : values) {
            if (std::fabs(v) >= 1e15) {
                continue;
            }
            ASSERT_EQ(formatLength(v), printfLength(v)) << std::hexfloat << v;
            ASSERT_EQ(formatAngle(v), printfAngle(v)) << std::hexfloat << v;
            ++checked;
        }
    }
    EXPECT_GT(checked, 290000);
}

TEST(SxfNumbers, NumbersBeyondAnyDrawingAreRefused)
{
    for (const double v : {1e15, -1e15, HUGE_VAL, std::nan("")}) {
        EXPECT_THROW((void)formatLength(v), std::invalid_argument) << v;
        EXPECT_THROW((void)formatAngle(v), std::invalid_argument) << v;
    }
}

// A number read is the double nearest its text, as the compiler makes of
// the same literal, whether it takes the fixed-point form of every writer
// or another; a text that is no number is refused.
TEST(SxfNumbers, NumbersReadAreTheNearestDoubleToTheirText)
{
    const struct {
        const char* text;
        double v;
    } cases[] = {
        {"648.000000", 648.0},
        {"-0.150000", -0.15},
        {"0.1", 0.1},
        {"+2.5", 2.5},
        {"7", 7.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"123456789.012345", 123456789.012345},     // fifteen digits
        {"0.26666666666666", 0.26666666666666},     // an angle's fourteen decimals
        {"999999999999999", 999999999999999.0},     // fifteen digits, no point
        {"0.1234567890123456", 0.1234567890123456}, // sixteen digits
        {"12345678901234567890", 12345678901234567890.0},
        {"1.5e3", 1500.0},
        {"-2.5E-2", -0.025},
    };
    for (const auto& c : cases) {
        const std::optional<double> v = parseReal(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.v) << c.text;
    }
    const std::optional<double> negativeZero = parseReal("-0.000000");
    ASSERT_TRUE(negativeZero.has_value());
    EXPECT_EQ(*negativeZero, 0.0);
    EXPECT_TRUE(std::signbit(*negativeZero));
    for (const char* text : {"", "-", "+", ".", "1.2.3", "1e", "e5", "1,5", " 1", "1 ", "0x10", "inf", "nan", "--1"}) {
        EXPECT_FALSE(parseReal(text).has_value()) << '"' << text << '"';
    }
    // Every length and angle written reads back as the C library reads it.
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> spread(-1e6, 1e6);
    for (int i = 0; i < 20000; ++i) {
        const double v = spread(random);
        for (const std::string& text : {formatLength(v), formatAngle(v / 1e6)}) {
            const std::optional<double> back = parseReal(text);
            ASSERT_TRUE(back.has_value()) << text;
            ASSERT_EQ(*back, std::strtod(text.c_str(), nullptr)) << text;
        }
    }
}

TEST(SxfNumbers, IntegersReadWithinThirtyTwoBits)
{
    const struct {
        const char* text;
        std::optional<int> v;
    } cases[] = {
        {"0", 0},
        {"+5", 5},
        {"-17", -17},
        {"2147483647", 2147483647},
        {"-2147483647", -2147483647},
        {"0000000000000000000042", 42},
        {"2147483648", std::nullopt},
        {"-2147483648", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1.0", std::nullopt},
        {" 1", std::nullopt},
        {"1a", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseInteger(c.text), c.v) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace tarvek::sxf

// The number forms of SXF files as printf writes them: lengths with six
// decimals, angles and ratios with fifteen digits, the last digit rounded
// to the nearest and a tie to the even digit, a zero without its sign.
#include "platform/sxf/SxfNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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

} // namespace
} // namespace tarvek::sxf

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using tarvek::cad::CadError;
using tarvek::cad::Marume45;

struct RoundCase {
    double value;
    int power;
    int mode;
    int fiveUnit;
    double expected;
};

void expectRounded(const RoundCase& c)
{
    // The result is the double nearest the decimal, so exact equality holds.
    EXPECT_EQ(Marume45(c.value, c.power, c.mode, c.fiveUnit), c.expected)
        << c.value << " at 10^" << c.power << " mode " << c.mode << " five " << c.fiveUnit;
}

TEST(Marume45Test, HalfUpRoundsExactHalvesAwayFromZeroAtDecimalsThatBinaryMisses)
{
    const RoundCase cases[] = {
        {2.45, -1, 1, 0, 2.5},   // the double lies just below 2.45
        {0.15, -1, 1, 0, 0.2},   // just below too
        {1.005, -2, 1, 0, 1.01}, // just below too
        {2.675, -2, 1, 0, 2.68},     {2.449, -1, 1, 0, 2.4},      {2.44999, -1, 1, 0, 2.4}, {12.5, 0, 1, 0, 13.0},
        {12.4999, 0, 1, 0, 12.0},    {1.45, 0, 1, 0, 1.0}, // rounded once at the place asked, never step by step
        {1250.0, 2, 1, 0, 1300.0},   {1249.0, 2, 1, 0, 1200.0},   {0.05, -1, 1, 0, 0.1},    {0.04, -1, 1, 0, 0.0},
        {123.456, -2, 1, 0, 123.46}, {7.35 + 0.5, -1, 1, 0, 7.9}, // a drilling length plus a thickness
        {-2.45, -1, 1, 0, -2.5},     {-0.15, -1, 1, 0, -0.2},
    };
    for (const auto& c : cases) {
        expectRounded(c);
    }
}

TEST(Marume45Test, UpRoundsAnyRemainderAwayFromZero)
{
    const RoundCase cases[] = {
        {2.41, -1, 0, 0, 2.5},  {2.4, -1, 0, 0, 2.4},    {0.1 + 0.2, -1, 0, 0, 0.3}, // 0.30000000000000004
        {2.0001, 0, 0, 0, 3.0}, {1.1, 0, 0, 0, 2.0},     {3.0, 0, 0, 0, 3.0},        {0.001, 0, 0, 0, 1.0},
        {5.0, 1, 0, 0, 10.0},   {1.2e-20, 0, 0, 0, 1.0}, {-2.41, -1, 0, 0, -2.5},    {1.005, -2, 0, 0, 1.01},
    };
    for (const auto& c : cases) {
        expectRounded(c);
    }
}

TEST(Marume45Test, DownDropsTheRemainderTowardsZero)
{
    const RoundCase cases[] = {
        {2.49, -1, 2, 0, 2.4},  {0.7 * 3, -1, 2, 0, 2.1}, // 2.0999999999999996
        {2.1, -1, 2, 0, 2.1},   {1.999, 0, 2, 0, 1.0},    {-2.49, -1, 2, 0, -2.4},
        {1.005, -2, 2, 0, 1.0}, {99.0, 2, 2, 0, 0.0},
    };
    for (const auto& c : cases) {
        expectRounded(c);
    }
}

TEST(Marume45Test, FiveUnitRoundsToHalfTheStep)
{
    const RoundCase cases[] = {
        {2.3, 0, 1, 1, 2.5},    {2.2, 0, 1, 1, 2.0},    {2.25, 0, 1, 1, 2.5},      {2.24, -1, 1, 1, 2.25},
        {2.26, -1, 1, 1, 2.25}, {2.275, -1, 1, 1, 2.3}, {2.01, 0, 0, 1, 2.5},      {2.5, 0, 0, 1, 2.5},
        {2.99, 0, 2, 1, 2.5},   {3.0, 0, 2, 1, 3.0},    {1234.0, 2, 1, 1, 1250.0}, {-2.3, 0, 1, 1, -2.5},
    };
    for (const auto& c : cases) {
        expectRounded(c);
    }
}

TEST(Marume45Test, ExtremePowersNeitherOverflowNorChangeTheRule)
{
    EXPECT_EQ(Marume45(2.45, std::numeric_limits<int>::min(), 1, 1), 2.45);
    EXPECT_EQ(Marume45(2.45, std::numeric_limits<int>::max(), 2, 1), 0.0);
    EXPECT_EQ(Marume45(2.45, std::numeric_limits<int>::max(), 1, 0), 0.0);
}

TEST(Marume45Test, ZeroComesBackAsPlusZero)
{
    EXPECT_EQ(Marume45(0.0, -1, 0, 0), 0.0);
    EXPECT_FALSE(std::signbit(Marume45(-0.0, -1, 1, 0)));
    EXPECT_FALSE(std::signbit(Marume45(-0.04, -1, 1, 0)));
    EXPECT_FALSE(std::signbit(Marume45(-0.09, -1, 2, 0)));
}

TEST(Marume45Test, RefusesNonFiniteValuesAndResultsAndUnknownModes)
{
    const auto kindOf = [](auto call) {
        try {
            call();
        } catch (const CadError& e) {
            return static_cast<int>(e.kind());
        }
        return -1;
    };
    const int nonFinite = static_cast<int>(CadError::Kind::NonFinite);
    const int invalid = static_cast<int>(CadError::Kind::InvalidArgument);
    EXPECT_EQ(kindOf([] { (void)Marume45(std::numeric_limits<double>::quiet_NaN(), -1, 1, 0); }), nonFinite);
    EXPECT_EQ(kindOf([] { (void)Marume45(-std::numeric_limits<double>::infinity(), 0, 1, 0); }), nonFinite);
    // 1.5e308 rounded up to a whole 1e308 step is 2e308, beyond any double.
    EXPECT_EQ(kindOf([] { (void)Marume45(1.5e308, 308, 0, 0); }), nonFinite);
    EXPECT_EQ(kindOf([] { (void)Marume45(2.45, -1, 3, 0); }), invalid);
    EXPECT_EQ(kindOf([] { (void)Marume45(2.45, -1, -1, 0); }), invalid);
}

} // namespace

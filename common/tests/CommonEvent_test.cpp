#include "common/CommonEvent.h"
#include "common/basKikaku.h"

#include "common/VbError.h"
#include "common/notentered.h"

#include <gtest/gtest.h>

#include <iomanip>

namespace tarvek {
namespace {

struct CompareCase {
    double a;
    const char* op;
    double b;
    bool expected;
};

constexpr CompareCase kCompareCases[] = {
    // Within 1e-6 counts as equal.
    {1.0000005, "<=", 1.0, true},
    {1.0000005, "<", 1.0, false},
    {1.0000005, ">", 1.0, false},
    {1.0000005, ">=", 1.0, true},
    {1.0000005, "=", 1.0, true},
    {1.000002, "=", 1.0, false},
    {1.000002, "<=", 1.0, false},
    {1.000002, ">", 1.0, true},
    {0.999998, "<", 1.0, true},
    {0.999998, ">=", 1.0, false},
    // Exactly the tolerance apart is not equal.
    {0.0, "=", 1e-6, false},
    {0.0, "<", 1e-6, true},
    // Only the five operator texts, exactly.
    {1.0, " <=", 2.0, false},
    {1.0, "<>", 2.0, false},
    {1.0, "≦", 2.0, false},
    {1.0, "", 1.0, false},
    {1.0, "==", 1.0, false},
};

TEST(CommonEventCompare, OperatorTable)
{
    for (const auto& c : kCompareCases) {
        SCOPED_TRACE(std::to_string(c.a) + " '" + c.op + "' " + std::to_string(c.b));
        EXPECT_EQ(CommonEvent::CompareWithOperator(c.a, c.op, c.b), c.expected);
    }
}

// ">=" and "<=" at the edge of the tolerance, from both sides: `a` just
// inside 1e-6 of b on the wrong side still passes, just outside fails; on the
// right side any distance passes. Differences are chosen well clear of the
// edge's rounding (0.5e-6 inside, 1.5e-6 outside) except for the exact cases
// at zero, where a - b is exactly 1e-6.
constexpr CompareCase kEdgeCases[] = {
    // ">=": a below b
    {9.9999995, ">=", 10.0, true},   // 0.5e-6 below: equal
    {9.9999985, ">=", 10.0, false},  // 1.5e-6 below
    {-3.5000005, ">=", -3.5, true},  // negative values alike
    {-3.5000015, ">=", -3.5, false}, //
    {999999.9999995, ">=", 1e6, true},
    {999999.9999985, ">=", 1e6, false},
    {-0.999e-6, ">=", 0.0, true}, // just inside, at zero
    {-1e-6, ">=", 0.0, false},    // exactly the tolerance: not equal
    // ">=": a at or above b
    {10.0, ">=", 10.0, true},
    {10.0000005, ">=", 10.0, true},
    {10.0000015, ">=", 10.0, true},
    {1e300, ">=", -1e300, true},
    // "<=": a above b
    {10.0000005, "<=", 10.0, true},
    {10.0000015, "<=", 10.0, false},
    {-3.4999995, "<=", -3.5, true},
    {-3.4999985, "<=", -3.5, false},
    {0.999e-6, "<=", 0.0, true},
    {1e-6, "<=", 0.0, false},
    // "<=": a at or below b
    {10.0, "<=", 10.0, true},
    {9.9999995, "<=", 10.0, true},
    {9.9999985, "<=", 10.0, true},
    {-1e300, "<=", 1e300, true},
    // The strict operators refuse what ">=" and "<=" accept as equal.
    {9.9999995, "<", 10.0, false},
    {9.9999985, "<", 10.0, true},
    {10.0000005, ">", 10.0, false},
    {10.0000015, ">", 10.0, true},
};

TEST(CommonEventCompare, OrEqualOperatorsAtTheToleranceEdge)
{
    for (const auto& c : kEdgeCases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.a << " '" << c.op << "' " << c.b);
        EXPECT_EQ(CommonEvent::CompareWithOperator(c.a, c.op, c.b), c.expected);
    }
}

TEST(CommonEventCompare, ToleranceIsStrict)
{
    EXPECT_TRUE(CommonEvent::IsNearlyEqual(1.0, 1.05, 0.1));
    EXPECT_FALSE(CommonEvent::IsNearlyEqual(1.0, 1.5, 0.5));
    EXPECT_FALSE(CommonEvent::IsWithinTolerance(1.0, 1.5, 0.5));
    EXPECT_TRUE(CommonEvent::IsWithinTolerance(-1.0, -1.4, 0.5));
}

struct RoundCase {
    float value;
    int digits;
    float up;
    float down;
};

constexpr RoundCase kRoundCases[] = {
    {1.2f, 1, 1.2f, 1.2f}, // not 1.3: the Single 1.2000000477 is 1.2 at four decimals
    {1.21f, 1, 1.3f, 1.2f},    {-1.21f, 1, -1.2f, -1.3f}, {-1.23f, 1, -1.2f, -1.3f},  {127.0f, -1, 130.0f, 120.0f},
    {2.00004f, 2, 2.0f, 2.0f}, {1.00004f, 2, 1.0f, 1.0f}, {1.00006f, 2, 1.01f, 1.0f}, {1.99996f, 2, 2.0f, 2.0f},
    {0.123f, 0, 1.0f, 0.0f},   {-0.123f, 0, 0.0f, -1.0f}, {5.0f, 2, 5.0f, 5.0f},      {0.0f, 1, 0.0f, 0.0f},
};

TEST(CommonEventRound, UpAndDownToDecimals)
{
    for (const auto& c : kRoundCases) {
        SCOPED_TRACE(std::to_string(c.value) + " n=" + std::to_string(c.digits));
        EXPECT_EQ(CommonEvent::RoundUpDigits(c.value, c.digits), c.up);
        EXPECT_EQ(CommonEvent::RoundDownDigits(c.value, c.digits), c.down);
    }
}

TEST(CommonEventRound, NotEnteredMarkerOverflows)
{
    try {
        CommonEvent::RoundUpDigits(kNotEnteredSingle, 1);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kOverflow);
    }
}

struct HalfUpCase {
    float value;
    int digits;
    float expected;
};

constexpr HalfUpCase kHalfUpCases[] = {
    {1.25f, 1, 1.3f},       {-1.25f, 1, -1.2f},                       // the floor makes a negative half go toward zero
    {2.675f, 2, 2.68f},     {1.2349f, 2, 1.23f},                      // only decimal n + 1 decides
    {0.04999f, 1, 0.1f},                                              // 0.0500 at four decimals
    {12.34f, 0, 12.0f},     {12.5f, 0, 13.0f},      {1.15f, 1, 1.2f}, // 1.15 x 100 is just below 115 in binary
    {-1.26f, 1, -1.3f},     {1234.5f, -1, 1230.0f}, {1235.0f, -1, 1240.0f},
    {1.23456f, 3, 1.235f},  {1.23456f, 4, 1.2346f}, // the four-decimal step itself
    {1.23456f, 6, 1.2346f},
};

TEST(BasKikakuRoundHalfUp, Table)
{
    for (const auto& c : kHalfUpCases) {
        SCOPED_TRACE(std::to_string(c.value) + " n=" + std::to_string(c.digits));
        EXPECT_EQ(basKikaku::RoundHalfUp(c.value, c.digits), c.expected);
    }
}

} // namespace
} // namespace tarvek

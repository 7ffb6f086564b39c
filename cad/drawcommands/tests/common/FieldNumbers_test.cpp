// The dialogs' number reader: what a typed field gives and what it refuses.
#include "cad/drawcommands/engine/common/FieldNumbers.h"

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

// One variable serves all calls, since a refused text must leave the caller's value as it was.
TEST(FieldNumbersTest, TypedNumbersAreReadWithinTheirRange)
{
    double value = -7.0;
    EXPECT_TRUE(ReadFieldNumber(" +12.5\t", 0.0, 100.0, value));
    EXPECT_DOUBLE_EQ(value, 12.5);
    EXPECT_TRUE(ReadFieldNumber("-3", -10.0, 10.0, value));
    EXPECT_DOUBLE_EQ(value, -3.0);
    // No call below could store -7, which lies outside 0..100, so the single check at the end
    // covers all five refusals.
    value = -7.0;
    EXPECT_FALSE(ReadFieldNumber("", 0.0, 100.0, value));
    EXPECT_FALSE(ReadFieldNumber("+", 0.0, 100.0, value));
    EXPECT_FALSE(ReadFieldNumber("101", 0.0, 100.0, value));
    EXPECT_FALSE(ReadFieldNumber("1,5", 0.0, 100.0, value));
    EXPECT_FALSE(ReadFieldNumber("inf", 0.0, 1e308, value));
    EXPECT_DOUBLE_EQ(value, -7.0);
}

TEST(FieldNumbersTest, APlusBeforeAMinusIsNoNumber)
{
    // The -1 left after dropping the plus would lie within -10..10, so the range alone does not
    // refuse this text.
    double value = 4.0;
    EXPECT_FALSE(ReadFieldNumber("+-1", -10.0, 10.0, value));
    EXPECT_DOUBLE_EQ(value, 4.0);
    long long whole = 4;
    EXPECT_FALSE(ReadFieldWhole("+-1", -10, 10, whole));
    EXPECT_EQ(whole, 4);
    EXPECT_TRUE(ReadFieldWhole(" +7 ", -10, 10, whole));
    EXPECT_EQ(whole, 7);
    EXPECT_FALSE(ReadFieldWhole("2.5", -10, 10, whole));
}

TEST(FieldNumbersTest, ShownNumbersReadBack)
{
    // The text carries no padding: 100.0 gives "100", without a decimal point.
    EXPECT_EQ(FieldNumberText(12.5), "12.5");
    EXPECT_EQ(FieldNumberText(-0.25), "-0.25");
    EXPECT_EQ(FieldNumberText(100.0), "100");
}

} // namespace
} // namespace tarvek::cad::draw

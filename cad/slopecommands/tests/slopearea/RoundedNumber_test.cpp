#include "cad/slopecommands/engine/slopearea/RoundedNumber.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvek::cad::slope {
namespace {

struct RoundedNumberCase {
    double value;
    int shown;
    int effective;
    int method;
    int fiveUnit;
    const char* text;
};

class RoundedNumberTest : public ::testing::TestWithParam<RoundedNumberCase> {};

TEST_P(RoundedNumberTest, Formats)
{
    const RoundedNumberCase& c = GetParam();
    EXPECT_EQ(FormatRoundedNumber(c.value, c.shown, c.effective, c.method, c.fiveUnit), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundedNumberTest,
                         ::testing::Values(
                             // Rounded at two decimals, printed with three: the last digit 0.
                             RoundedNumberCase{1.2345, 3, 2, 1, 0, "1.230"},
                             // Rounded at the smaller count and printed with the shown one.
                             RoundedNumberCase{1.2345, 2, 3, 1, 0, "1.23"},
                             // No decimal point for shown 0.
                             RoundedNumberCase{2.5, 0, 0, 1, 0, "3"}, RoundedNumberCase{2.4, 0, 2, 1, 0, "2"},
                             // The sign stays; the magnitude is rounded.
                             RoundedNumberCase{-2.345, 2, 2, 1, 0, "-2.35"},
                             RoundedNumberCase{-2.341, 2, 2, 0, 0, "-2.35"},
                             // Up, half up, down.
                             RoundedNumberCase{1.231, 2, 2, 0, 0, "1.24"}, RoundedNumberCase{1.239, 2, 2, 2, 0, "1.23"},
                             // Decimal-safe: 2.45 and 1.005 lie just below as doubles.
                             RoundedNumberCase{2.45, 1, 1, 1, 0, "2.5"}, RoundedNumberCase{1.005, 2, 2, 1, 0, "1.01"},
                             // Five-unit rounding: steps of 0.05 at one decimal.
                             RoundedNumberCase{1.23, 2, 1, 1, 1, "1.25"}, RoundedNumberCase{1.21, 2, 1, 2, 1, "1.20"},
                             RoundedNumberCase{6.0, 3, 3, 0, 0, "6.000"}));

} // namespace
} // namespace tarvek::cad::slope

#include "cad/slopecommands/engine/common/FixedText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tarvek::cad::slope {
namespace {

TEST(FixedTextTest, WritesTheGivenDecimalsAsPrintfWouldWithoutTheLocale)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {12.345, 2, "12.35"}, // 12.3450000000000006…: up
        {1.005, 2, "1.00"},   // 1.00499999999999989…: down
        {2.5, 0, "2"},        // a tie goes to even, as printf's
        {3.5, 0, "4"},        {-0.25, 1, "-0.2"}, {1080.5, 2, "1080.50"}, {7.0, -3, "7"}, // below 0 counts as 0
        {0.0, 3, "0.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
    EXPECT_EQ(FixedText(std::numeric_limits<double>::infinity(), 2), "inf");
    // The largest double whole, with the 300 decimals a larger count is cut to.
    const std::string big = FixedText(std::numeric_limits<double>::max(), 400);
    EXPECT_EQ(big.size(), 309u + 1u + 300u);
}

} // namespace
} // namespace tarvek::cad::slope

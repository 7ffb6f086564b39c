#include "common/vbformat.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvek::vb {
namespace {

struct DoubleCase {
    double value;
    const char* picture;
    const char* text;
};

// Rounding happens half away from zero on the 15-digit decimal text, so the
// values whose binary form lies just below a half still round up.
constexpr DoubleCase kDoubleCases[] = {
    {12.36, "###0.0", "12.4"},
    {3, "0.00", "3.00"},
    {350.4, "###0", "350"},
    {0.05, "#0.0", "0.1"},
    {1234.5, "#,##0", "1,235"},
    {1234567.891, "#,##0.0", "1,234,567.9"},
    {999.96, "#,##0.0", "1,000.0"},
    {12, "#,##0", "12"},
    {0, "#", ""},
    {0, "#0", "0"},
    {0.5, "0", "1"},
    {-0.5, "0", "-1"},
    {1.5, "0", "2"},
    {2.5, "0", "3"},
    {1.005, "0.00", "1.01"},
    {2.675, "0.00", "2.68"},
    {-2.675, "0.00", "-2.68"},
    {5, "000.00", "005.00"},
    {12.31 + 0.04, "0000.0", "0012.4"},  // the round-up-by-0.04 idiom
    {12.305 + 0.04, "0000.0", "0012.3"},
    {107.18 + 0.04, "0000.0", "0107.2"},
    {0.125, "0.000", "0.125"},
    {0.1234567, "0.00000", "0.12346"},
    {1.25, "##0.0#", "1.25"},
    {1.2, "##0.0#", "1.2"},
    {1, "##0.0#", "1.0"},
    {0.5, "#.##", ".5"},
    {5, "#.##", "5."},
    {1.5, ".00", "1.50"},
    {123456, "0", "123456"},
    {123456, "#0", "123456"},
    {1e20, "0", "100000000000000000000"},
    {0.04, "0.0", "0.0"},
    {-0.04, "0.0", "0.0"},   // no "-0.0"
    {-0.04, "#", ""},
    {-12.5, "0.0", "-12.5"},
    {0.125, "0.0%", "12.5%"},
    {0.5, "0%", "50%"},
    {1234567, "#,##0,", "1,235"},
    {12.34, "0.0m", "12.3m"},
    {12.34, "0.0\" m\"", "12.3 m"},
    {12.34, "\\#0.0", "#12.3"},
    {45, "0.0°", "45.0°"},
    {12.3, "##0.00  ", "12.30  "},
    {-5, "0.0;(0.0)", "(5.0)"},
    {-5, "0.0;0.0", "5.0"},          // negative section without a sign
    {-5, "0.0;-0.0", "-5.0"},
    {-5, "0.0;;\"zero\"", "-5.0"},   // empty negative section falls back
    {0, "0.0;-0.0;\"zero\"", "zero"},
    {0, "0.0;-0.0", "0.0"},
    {0, "0.0;-0.0;", "0.0"},
    {3, "0.0;-0.0;\"zero\"", "3.0"},
    {-0.001, "0.0;(0.0)", "(0.0)"},
    {1.5, "0.0;", "1.5"},
};

TEST(VbFormat, DoublePictures)
{
    for (const auto& c : kDoubleCases) {
        SCOPED_TRACE(std::string(c.picture) + " " + std::to_string(c.value));
        EXPECT_EQ(Format(c.value, c.picture), c.text);
    }
}

struct SingleCase {
    float value;
    const char* picture;
    const char* text;
};

// A Single is rounded on its 7-digit text.
constexpr SingleCase kSingleCases[] = {
    {0.05f, "#0.0", "0.1"},
    {2.675f, "0.00", "2.68"},      // binary 2.67499995...
    {1.005f, "0.00", "1.01"},      // binary 1.00499999...
    {12.345f, "#0.00", "12.35"},
    {0.35f, "0.0", "0.4"},
    {107.2f, "##0.0", "107.2"},
    {1500.0f, "##0", "1500"},
    {-1.25f, "0.0", "-1.3"},
};

TEST(VbFormat, SinglePicturesUseTheSevenDigitText)
{
    for (const auto& c : kSingleCases) {
        SCOPED_TRACE(std::string(c.picture) + " " + std::to_string(c.value));
        EXPECT_EQ(Format(c.value, c.picture), c.text);
    }
    // The same binary value as a Double rounds on 15 digits: 2.67499995231628.
    EXPECT_EQ(Format(static_cast<double>(2.675f), "0.00"), "2.67");
}

TEST(VbFormat, EmptyPictureIsTheCStrText)
{
    EXPECT_EQ(Format(1.0 / 3.0, ""), "0.333333333333333");
    EXPECT_EQ(Format(1.0f / 3.0f, ""), "0.3333333");
    EXPECT_EQ(Format(0.1f), "0.1");
    EXPECT_EQ(Format(1e-5), "1E-05");
    EXPECT_EQ(Format(7, "00"), "07");
}

TEST(VbFormat, NonFiniteValuesOverflow)
{
    EXPECT_THROW(Format(std::numeric_limits<double>::infinity(), "0"), VbError);
    EXPECT_THROW(Format(std::numeric_limits<double>::quiet_NaN(), "0"), VbError);
}

TEST(VbFormatDate, Tokens)
{
    struct Case {
        const char* picture;
        const char* text;
    };
    const Case cases[] = {
        {"yyyy/mm/dd ", "2017/03/05 "},
        {"yyyy年mm月dd日", "2017年03月05日"},
        {"yyyy年m月d日", "2017年3月5日"},
        {"m/d", "3/5"},
        {"yy.mm.dd", "17.03.05"},
        {"YYYY/MM/DD", "2017/03/05"},
        {"\"d\"d", "d5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(FormatDate(2017, 3, 5, c.picture), c.text);
    }
    EXPECT_EQ(FormatDate(2009, 12, 31, "yy/m/d"), "09/12/31");
}

} // namespace
} // namespace tarvek::vb

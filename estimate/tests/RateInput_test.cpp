#include "estimate/engine/RateInput.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvek::estimate {
namespace {

struct RangeCase {
    const char* name;
    const char* text;
    int result;
    const char* message;
};

const RangeCase kRange[] = {
    {"Empty", "", 2, "削孔歩掛に範囲外の数値が入力されました。\r入力範囲：0.00 ～ 100.00"},
    {"Blanks", "   ", 2, "削孔歩掛に範囲外の数値が入力されました。\r入力範囲：0.00 ～ 100.00"},
    {"UpperBound", "100", 0, ""},
    {"LowerBoundWithTrailingBlanks", "0  ", 0, ""},
    {"JustAbove", "100.01", 2, "削孔歩掛に範囲外の数値が入力されました。\r入力範囲：0.00 ～ 100.00"},
    {"Negative", "-0.5", 2, "削孔歩掛に範囲外の数値が入力されました。\r入力範囲：0.00 ～ 100.00"},
    {"Letters", "abc", 1, "削孔歩掛に数値以外の文字が入力されました。\r数値を入力してください。"},
    {"NumberThenLetters", "12a", 1, "削孔歩掛に数値以外の文字が入力されました。\r数値を入力してください。"},
    {"BeyondASingle", "1E+39", 2, "削孔歩掛に範囲外の数値が入力されました。\r入力範囲：0.00 ～ 100.00"},
    {"BelowASingle", "-1E+39", 2, "削孔歩掛に範囲外の数値が入力されました。\r入力範囲：0.00 ～ 100.00"},
};

class RateInputRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RateInputRangeTest, ResultAndMessage)
{
    const RateInputCheck check = CheckInputRange("削孔歩掛", GetParam().text, 0.0f, 100.0f, "0.00");
    EXPECT_EQ(check.result, GetParam().result);
    EXPECT_EQ(check.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Entries, RateInputRangeTest, ::testing::ValuesIn(kRange),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RateInput, TextToSingle)
{
    EXPECT_EQ(TextToSingle(""), 0.0f);
    EXPECT_EQ(TextToSingle("   "), 0.0f);
    EXPECT_EQ(TextToSingle(" 2.5 "), 2.5f);
    EXPECT_EQ(TextToSingle("0.1"), 0.1f);
    EXPECT_THROW(TextToSingle("abc"), VbError);
}

struct AlignCase {
    const char* name;
    const char* value;
    const char* format;
    int integerWidth;
    int decimalWidth;
    const char* aligned;
};

const AlignCase kAlign[] = {
    {"PointPadsBothSides", "3.5", "0.00", 3, 2, "  3.50"},
    {"IntegerPartTooWide", "3.5", "0.00", 0, 2, ""},
    {"NoPointGetsRoomForDecimals", "12", "0", 3, 2, " 12   "},
    {"LongerIntegerWithoutPointKept", "12345", "0", 3, 1, "12345  "},
    {"ShortDecimalsPaddedRight", "1.5", "0.0", 2, 3, " 1.5  "},
    {"NotANumber", "abc", "0.00", 3, 2, ""},
};

class RateInputAlignTest : public ::testing::TestWithParam<AlignCase> {};

TEST_P(RateInputAlignTest, Text)
{
    const AlignCase& c = GetParam();
    EXPECT_EQ(FormatAlignedNumber(c.value, c.format, c.integerWidth, c.decimalWidth), c.aligned);
}

INSTANTIATE_TEST_SUITE_P(Numbers, RateInputAlignTest, ::testing::ValuesIn(kAlign),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RateInput, AlignsSingles)
{
    EXPECT_EQ(FormatAlignedNumber(3.5f, "0.00", 3, 2), "  3.50");
    EXPECT_EQ(FormatAlignedNumber(12.0f, "0", 3, 2), " 12   ");
}

} // namespace
} // namespace tarvek::estimate

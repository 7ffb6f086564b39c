/*
 * Checks the trimming functions and the blank test of TextTrim.h. One table drives a parameterised
 * suite in which each row carries the expected result for both ends, the front and the back. Two
 * further tests cover trimming with a set chosen by the caller, and a wider idea of blank that
 * also takes U+3000.
 */
#include "common/TextTrim.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace tarvek::text {
namespace {

struct TrimCase {
    const char* name;
    std::string_view input;
    std::string_view both;
    std::string_view leading;
    std::string_view trailing;
};

// gtest finds this overload through the argument's namespace and prints the row's name instead of
// its raw bytes.
void PrintTo(const TrimCase& c, std::ostream* os)
{
    *os << c.name;
}

// VB's Trim family removes spaces only: a tab or a full-width space is text.
const TrimCase kCases[] = {
    {"Empty", "", "", "", ""},
    {"OnlySpaces", "   ", "", "", ""},
    {"SpacesAround", "  ab c  ", "ab c", "ab c  ", "  ab c"},
    {"TabIsKept", "\tab\t", "\tab\t", "\tab\t", "\tab\t"},
    {"FullWidthSpaceIsKept",
     "\xE3\x80\x80"
     "ab ",
     "\xE3\x80\x80"
     "ab",
     "\xE3\x80\x80"
     "ab ",
     "\xE3\x80\x80"
     "ab"},
    {"JapaneseText", " アンカー ", "アンカー", "アンカー ", " アンカー"},
};

class TrimSpacesTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimSpacesTest, RemovesSpacesOnlyFromTheRightEnds)
{
    const TrimCase& c = GetParam();
    EXPECT_EQ(TrimSpaces(c.input), c.both);
    EXPECT_EQ(TrimLeadingSpaces(c.input), c.leading);
    EXPECT_EQ(TrimTrailingSpaces(c.input), c.trailing);
    // RTrim has no column of its own: it must agree with TrimTrailingSpaces on every row.
    EXPECT_EQ(RTrim(c.input), c.trailing);
}

// The row's name becomes part of the test's name, so it must be unique and hold letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Texts, TrimSpacesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrimAny, TheReaderChoosesItsBlanks)
{
    EXPECT_EQ(TrimAny(" \tkey = v \t", kSpaceTab), "key = v");
    // Trimming stops at the first character outside the set, so a line end stays until "\r\n"
    // joins the set.
    EXPECT_EQ(TrimAny("\r\n", " \t"), "\r\n");
    EXPECT_EQ(TrimAny("\r\n", " \t\r\n"), "");
}

TEST(IsBlankText, IdeographicSpacesAreBlanksAndAnyOtherCharacterIsNot)
{
    // U+3000 in UTF-8 is E3 80 80.
    EXPECT_TRUE(IsBlankText(""));
    EXPECT_TRUE(IsBlankText(" \t "));
    EXPECT_TRUE(IsBlankText("\xE3\x80\x80"));
    EXPECT_TRUE(IsBlankText(" \xE3\x80\x80\t\xE3\x80\x80"));
    EXPECT_FALSE(IsBlankText("D13"));
    EXPECT_FALSE(IsBlankText("\xE3\x80\x80"
                             "D13"));
    EXPECT_FALSE(IsBlankText("\xE3\x80\x81")); // 、 is a character
    EXPECT_FALSE(IsBlankText("\xE3\x80"));     // a cut sequence is not a blank
    EXPECT_FALSE(IsBlankText("\r\n"));
}

} // namespace
} // namespace tarvek::text

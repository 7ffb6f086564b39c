#include "common/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace tarvek::utf8 {
namespace {

struct SequenceCase {
    const char* name;
    std::string_view bytes;
    std::size_t length; // of the sequence at the start, 0 for none
};

void PrintTo(const SequenceCase& c, std::ostream* os)
{
    *os << c.name;
}

// The edges of each range of lead and second bytes (RFC 3629's table).
constexpr SequenceCase kSequences[] = {
    {"Ascii", "A", 1},
    {"Nul", std::string_view("\0", 1), 1},
    {"TwoBytesLowest", "\xC2\x80", 2},
    {"TwoBytesOverlong", "\xC1\xBF", 0},
    {"LeadC0", "\xC0\x80", 0},
    {"StrayContinuation", "\x80", 0},
    {"ThreeBytes", "ア", 3},
    {"ThreeBytesOverlong", "\xE0\x9F\xBF", 0},
    {"ThreeBytesLowest", "\xE0\xA0\x80", 3},
    {"LastBeforeSurrogates", "\xED\x9F\xBF", 3},
    {"Surrogate", "\xED\xA0\x80", 0},
    {"FourBytes", "😀", 4},
    {"FourBytesOverlong", "\xF0\x8F\xBF\xBF", 0},
    {"LastCodePoint", "\xF4\x8F\xBF\xBF", 4},
    {"PastLastCodePoint", "\xF4\x90\x80\x80", 0},
    {"LeadF5", "\xF5\x80\x80\x80", 0},
    {"CutShort", "\xE3\x82", 0},
    {"ThirdByteNotContinuation", "\xE3\x82\x41", 0},
    {"Cp932Text", "\x83\x41", 0},
};

class SequenceLengthTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceLengthTest, TakesOnlyWellFormedSequences)
{
    const SequenceCase& c = GetParam();
    EXPECT_EQ(sequenceLength(c.bytes), c.length);
    EXPECT_EQ(isWellFormed(c.bytes), c.length == c.bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Bytes, SequenceLengthTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, ChecksEverySequenceOfAText)
{
    EXPECT_TRUE(isWellFormed(""));
    EXPECT_TRUE(isWellFormed("鉄筋 D13 × 3"));
    // A position inside the text, and a sequence the end cuts.
    EXPECT_EQ(sequenceLength("aア", 1), 3u);
    EXPECT_EQ(sequenceLength("a\xE3\x82", 1), 0u);
    EXPECT_FALSE(isWellFormed("鉄筋\x82"));
    EXPECT_FALSE(isWellFormed("\x83\x41\x83\x93"));
}

// UTF-16 back to UTF-8: pairs joined, a lone surrogate refused with the
// index of its unit.
TEST(Utf8, Utf16UnitsBackToUtf8)
{
    struct Case {
        std::u16string units;
        std::optional<std::string> text;
        std::size_t badAt;
    };
    const Case cases[] = {
        {u"", std::string(), 0},
        {u"A\u00e9\u3042", std::string("A\xC3\xA9\xE3\x81\x82"), 0},
        {std::u16string{0xD83D, 0xDE00}, std::string("\xF0\x9F\x98\x80"), 0},
        {std::u16string{u'a', 0xD83D}, std::nullopt, 1},
        {std::u16string{0xDE00, u'a'}, std::nullopt, 0},
        {std::u16string{u'a', u'b', 0xD83D, u'c'}, std::nullopt, 2},
    };
    for (const Case& c : cases) {
        std::size_t badAt = 99;
        EXPECT_EQ(fromUtf16(c.units, &badAt), c.text);
        if (!c.text) {
            EXPECT_EQ(badAt, c.badAt);
        }
    }
}

} // namespace
TEST(Utf8, CodePointsBothWaysAndUtf16Units)
{
    // "A", "é" (C3 A9), "表" (E8 A1 A8), "𠮷" (F0 A0 AE B7 = U+20BB7, D842 DFB7 in UTF-16).
    const std::string text = "A\xC3\xA9\xE8\xA1\xA8\xF0\xA0\xAE\xB7";
    struct Case {
        std::size_t at;
        std::size_t length;
        std::uint32_t cp;
    };
    std::string rebuilt;
    for (const Case c : {Case{0, 1, 0x41}, Case{1, 2, 0xE9}, Case{3, 3, 0x8868}, Case{6, 4, 0x20BB7}}) {
        EXPECT_EQ(tarvek::utf8::sequenceLength(text, c.at), c.length);
        EXPECT_EQ(tarvek::utf8::codePointAt(text, c.at, c.length), c.cp) << c.at;
        tarvek::utf8::appendCodePoint(rebuilt, c.cp);
    }
    EXPECT_EQ(rebuilt, text);
    EXPECT_EQ(tarvek::utf8::toUtf16(text), (std::u16string{0x41, 0xE9, 0x8868, 0xD842, 0xDFB7}));
    EXPECT_THROW(tarvek::utf8::toUtf16("\xE8\xA1"), std::invalid_argument) << "a sequence cut short";
}

} // namespace tarvek::utf8

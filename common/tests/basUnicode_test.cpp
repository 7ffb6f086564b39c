/*
 * Checks string functions that take and return UTF-8 but count in CP932 bytes, where a full-width
 * character is two bytes and a half-width one is one. Length, cuts, search and padding to a byte
 * width are covered. The cut and padding tables call the function while their rows are built, and
 * a loop then compares the stored results; an exception from a row therefore ends the test before
 * anything is compared.
 */
#include "common/basDraw.h"
#include "common/basUnicode.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

namespace tarvek {
namespace {

using namespace basUnicode;

const char* const kEmoji = "\xF0\x9F\x98\x80"; // U+1F600, not in CP932

TEST(BasUnicode, AnsiLenCountsCp932Bytes)
{
    std::string kanji85;
    for (int i = 0; i < 85; ++i) {
        kanji85 += "体"; // 3 bytes of UTF-8, 2 of CP932
    }
    struct Case {
        std::string text;
        int bytes;
    };
    const Case cases[] = {
        {"", 0},
        {"Td=12.5", 7},
        {"ｱﾝｶｰ", 4},
        {"アンカー体長", 12},
        {"γc終局", 7},
        {"①～㎡", 6},
        {std::string("A") + kEmoji + "B", 3}, // the "?" Windows writes for it
        {"A\xFF\x42", 3},                     // a stray byte stands as "?" too
        // the longest text kept measured (256 bytes: 85 x 3 + 1) and one
        // byte beyond: 85 x 2 + 1 = 171, 85 x 2 + 2 = 172
        {kanji85 + "a", 171},
        {kanji85 + "ab", 172},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AnsiLen(c.text), c.bytes);
        // A length that was kept from the first call must equal the one first measured, on both
        // sides of the size limit.
        EXPECT_EQ(AnsiLen(c.text), c.bytes) << "measured again";
    }
}

struct CutCase {
    const char* what;
    std::string actual;
    std::string expected;
};

TEST(BasUnicode, CutsNeverSplitADoubleByteCharacter)
{
    // AnsiRight of "アンカー" with 3 starts at byte 6 of 8, the second byte of "カ", so only "ー" is
    // left. AnsiMid of "アイウ" from 2 for 4 covers bytes 2 to 5: half of "ア", all of "イ", half of
    // "ウ", and only the whole character stays.
    const CutCase cases[] = {
        {"left within", AnsiLeft("アンカー", 4), "アン"},
        {"left splits the third", AnsiLeft("アンカー", 5), "アン"},
        {"left half-width", AnsiLeft("ｱﾝｶｰ", 3), "ｱﾝｶ"},
        {"left mixed", AnsiLeft("L=ア", 3), "L="},
        {"left zero", AnsiLeft("アンカー", 0), ""},
        {"left longer than text", AnsiLeft("アンカー", 99), "アンカー"},
        {"right within", AnsiRight("アンカー", 4), "カー"},
        {"right starts on a second byte", AnsiRight("アンカー", 3), "ー"},
        {"right longer than text", AnsiRight("Td", 5), "Td"},
        {"right zero", AnsiRight("Td", 0), ""},
        {"mid on boundaries", AnsiMid("アンカー体長", 9, 2), "体"},
        {"mid starts on a second byte", AnsiMid("アイウ", 2, 4), "イ"},
        {"mid ends on a first byte", AnsiMid("アイウ", 3, 3), "イ"},
        {"mid short at the end", AnsiMid("AB体", 2, 10), "B体"},
        {"mid beyond the end", AnsiMid("AB体", 5), ""},
        {"mid to the end", AnsiMid("AB体長", 3), "体長"},
        {"mid ascii", AnsiMid("abcdef", 2, 3), "bcd"},
        {"unmappable becomes ?", AnsiLeft(std::string("A") + kEmoji + "体", 2), "A?"},
        {"wave dash keeps its code point", AnsiLeft("1〜2", 3), "1〜"},
    };
    for (const CutCase& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }
}

TEST(BasUnicode, NegativeCountsAndStartsBelowOneAreRefused)
{
    const auto expectInvalid = [](auto call) {
        try {
            call();
            // Reached only when the call returns, so a missing error is reported and does not pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kInvalidArgument);
        }
    };
    expectInvalid([] { AnsiLeft("abc", -1); });
    expectInvalid([] { AnsiRight("abc", -1); });
    expectInvalid([] { AnsiMid("abc", 0, 1); });
    expectInvalid([] { AnsiMid("abc", 1, -1); });
    // The form without a length checks its start as well.
    expectInvalid([] { AnsiMid("abc", 0); });
}

TEST(BasUnicode, AnsiInStrGivesBytePositions)
{
    struct Case {
        const char* text;
        const char* find;
        int position;
    };
    // Positions count from 1 and 0 means not found: four two-byte characters stand before "体", so
    // it is at 4 x 2 + 1 = 9. An empty search text is found at 1, except in an empty text. Matches
    // must begin on a character, so a trailing 0x5C byte is never taken for a "\" sign.
    const Case cases[] = {
        {"アンカー体長", "体", 9},
        {"アンカー体長", "長", 11},
        {"アンカー体長", "カー", 5},
        {"アンカー体長", "ｶ", 0}, // width sensitive
        {"Abc", "b", 2},
        {"Abc", "B", 0}, // case sensitive
        {"Abc", "", 1},
        {"", "", 0},
        {"", "a", 0},
        {"ソ\\", "\\", 3}, // 0x83 0x5C: the second byte of "ソ" is no "\"
        {"表", "\\", 0},   // 0x95 0x5C
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.find);
        EXPECT_EQ(AnsiInStr(c.text, c.find), c.position);
    }
}

TEST(BasDraw, PadToByteWidthAlignsInByteCells)
{
    // Alignment 0 is left, 1 centred, 2 right. Four bytes centred in 7 leave 3 blanks, one in
    // front and two behind. A text that is too long keeps its left part whatever the alignment,
    // and is not filled up again: "アンカー" cut to 3 is "ア", two bytes wide.
    const CutCase cases[] = {
        {"centred, odd blank to the right", basDraw::PadToByteWidth(1, "ｱﾝｶｰ", 7), " ｱﾝｶｰ  "},
        {"cut, not padded", basDraw::PadToByteWidth(1, "ｱﾝｶｰ", 3), "ｱﾝｶ"},
        {"left", basDraw::PadToByteWidth(0, "体長", 6), "体長  "},
        {"right", basDraw::PadToByteWidth(2, "体長", 6), "  体長"},
        {"centred even", basDraw::PadToByteWidth(1, "体長", 8), "  体長  "},
        {"exact width left", basDraw::PadToByteWidth(0, "アンカー", 8), "アンカー"},
        {"exact width centred", basDraw::PadToByteWidth(1, "アンカー", 8), "アンカー"},
        {"exact width right", basDraw::PadToByteWidth(2, "アンカー", 8), "アンカー"},
        {"cut inside a character, right", basDraw::PadToByteWidth(2, "アンカー", 3), "ア"},
        {"cut inside a character, left", basDraw::PadToByteWidth(0, "アンカー", 5), "アン"},
        {"cut inside a character, centred", basDraw::PadToByteWidth(1, "L=アンカー", 5), "L=ア"},
        {"cut to nothing", basDraw::PadToByteWidth(0, "体", 1), ""},
        {"unknown align", basDraw::PadToByteWidth(3, "ab", 5), ""},
        {"unknown align still cuts", basDraw::PadToByteWidth(3, "abc", 2), "ab"},
        {"empty text", basDraw::PadToByteWidth(2, "", 3), "   "},
    };
    for (const CutCase& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }
    EXPECT_EQ(AnsiLen("体長体"), 6); // a full-width text of 3 characters
    // A negative width is an error, not an empty result.
    EXPECT_THROW(basDraw::PadToByteWidth(0, "abc", -1), VbError);
}

} // namespace
} // namespace tarvek

/*
 * Pins down how CLabelSequence numbers things in three orders: numbers, letters and kana. GetLabel
 * counts n places on from the start of the order in force, and its second argument says whether
 * the lower-case and katakana options apply. Normalize repairs a bad mode or start, while Advance,
 * SetStartFrom and Reset move or restore the start that later labels count from. The tests follow
 * this state through changes of mode, because each order keeps its own start.
 */
#include "cad/slopecommands/engine/common/CLabelSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// The start is stored as given, without Normalize, so that the tests can also hand in lower-case
// or malformed starts.
CLabelSequence labelSeqLetters(const std::string& start)
{
    CLabelSequence s;
    s.nMode = CLabelSequence::kLetters;
    s.strStartLetter = start;
    return s;
}

CLabelSequence labelSeqKana(const std::string& start)
{
    CLabelSequence s;
    s.nMode = CLabelSequence::kIroha;
    s.strStartIroha = start;
    return s;
}

TEST(CLabelSequence, DefaultsCountNumbersFromOne)
{
    CLabelSequence s;
    EXPECT_EQ(s.nMode, 1);
    EXPECT_EQ(s.nStartNumber, 1);
    EXPECT_EQ(s.strStartLetter, "A");
    EXPECT_EQ(s.strStartIroha, "い");
    EXPECT_EQ(s.strStartAiueo, "あ");
    EXPECT_EQ(s.GetLabel(0, 1), "1");
    EXPECT_EQ(s.GetLabel(1, 1), "2");
    EXPECT_EQ(s.GetLabel(2, 1), "3");
    // A place before the start has no label and gives the asterisk.
    EXPECT_EQ(s.GetLabel(-1, 1), "*");
    EXPECT_EQ(s.strIrohaHiragana.size(), 48u * 3u); // 48 kana of three UTF-8 bytes
}

TEST(CLabelSequence, LettersRunPastZIntoTwoAndThreeLetters)
{
    // The letters count without a zero digit. There are 26 labels of one letter and 26 × 26 = 676
    // of two, so the first of three letters is at 26 + 676 = 702. Another 17576 of three letters
    // put ZZZ at 18277.
    const CLabelSequence s = labelSeqLetters("A");
    const struct {
        int n;
        const char* label;
    } cases[] = {{0, "A"},   {25, "Z"},   {26, "AA"},   {27, "AB"},   {51, "AZ"},
                 {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {703, "AAB"}, {18277, "ZZZ"}};
    for (const auto& c : cases) {
        EXPECT_EQ(s.GetLabel(c.n, 1), c.label) << c.n;
    }
}

TEST(CLabelSequence, LowerCaseOnlyWhereOptionsApply)
{
    CLabelSequence s = labelSeqLetters("A");
    s.bLowerCase = 1;
    EXPECT_EQ(s.GetLabel(26, 1), "aa");
    // With the second argument 0 the stored option is passed over and the capitals stay.
    EXPECT_EQ(s.GetLabel(26, 0), "AA");
}

TEST(CLabelSequence, TypedLowerStartIsNormalisedToCapital)
{
    CLabelSequence s = labelSeqLetters("y");
    s.Normalize();
    EXPECT_EQ(s.strStartLetter, "Y");
    EXPECT_EQ(s.GetLabel(0, 1), "Y");
    EXPECT_EQ(s.GetLabel(1, 1), "Z");
    EXPECT_EQ(s.GetLabel(2, 1), "AA");
}

TEST(CLabelSequence, AdvancePastZKeepsTheWholeLabel)
{
    CLabelSequence s = labelSeqLetters("X");
    // X is place 23, and 23 + 5 = 28 is AC, as AA is 26.
    s.Advance(5);
    EXPECT_EQ(s.strStartLetter, "AC");
    // The run goes on from AC, not back at A.
    EXPECT_EQ(s.GetLabel(0, 1), "AC");
    EXPECT_EQ(s.GetLabel(1, 1), "AD");
    s = labelSeqLetters("ZY");
    // ZY is place 700, so two further on is 702, the first label of three letters.
    s.Advance(2);
    EXPECT_EQ(s.strStartLetter, "AAA");
}

TEST(CLabelSequence, NormalizeRepairsStarts)
{
    // The leading letters are kept as capitals and the rest is cut off, so B7 becomes B. Where no
    // letter leads, the start falls back to A.
    const struct {
        const char* letter;
        const char* normalised;
    } cases[] = {{"", "A"}, {"1", "A"}, {"*", "A"}, {"b", "B"}, {"ac", "AC"}, {"B7", "B"}, {"Zz9", "ZZ"}};
    for (const auto& c : cases) {
        CLabelSequence s = labelSeqLetters(c.letter);
        s.Normalize();
        EXPECT_EQ(s.strStartLetter, c.normalised) << c.letter;
    }
    CLabelSequence s;
    // Both kana starts are repaired although neither is the one in force. ゐ has no place in the
    // a-i-u-e-o order and falls back, whereas the katakana ヱ and ヲ further down have theirs and
    // are kept as typed.
    s.nMode = 7;
    s.strStartIroha = "x";
    s.strStartAiueo = "ゐ";
    s.Normalize();
    EXPECT_EQ(s.nMode, 1);
    EXPECT_EQ(s.strStartIroha, "い");
    EXPECT_EQ(s.strStartAiueo, "あ");
    s.strStartIroha = "ヱ";
    s.strStartAiueo = "ヲ";
    s.Normalize();
    EXPECT_EQ(s.strStartIroha, "ヱ");
    EXPECT_EQ(s.strStartAiueo, "ヲ");
}

TEST(CLabelSequence, IrohaWrapsAfterFortyEight)
{
    CLabelSequence s = labelSeqKana("い");
    EXPECT_EQ(s.GetLabel(1, 1), "ろ");
    // The 48 kana take places 0 to 47, so 48 is the first one again.
    EXPECT_EQ(s.GetLabel(47, 1), "ん");
    EXPECT_EQ(s.GetLabel(48, 1), "い");
    // A katakana start is found at the place of its hiragana. The script of the label comes from
    // bKatakana and not from the start.
    s = labelSeqKana("ン");
    EXPECT_EQ(s.GetLabel(0, 1), "ん");
    EXPECT_EQ(s.GetLabel(1, 1), "い");
    s.bKatakana = 1;
    EXPECT_EQ(s.GetLabel(1, 1), "イ");
    EXPECT_EQ(s.GetLabel(1, 0), "い");
    s = labelSeqKana("あ"); // in the i-ro-ha order at place 35
    EXPECT_EQ(s.GetLabel(1, 1), "さ");
    // A start outside the order is not repaired by GetLabel; it answers with the asterisk.
    s = labelSeqKana("x");
    EXPECT_EQ(s.GetLabel(0, 1), "*");
    s = labelSeqKana("");
    EXPECT_EQ(s.GetLabel(0, 1), "*");
}

TEST(CLabelSequence, IsValidLabelPerOrder)
{
    // Blanks around a number are allowed, but blanks alone are not a number. Letters may be one to
    // three in either case, or a single asterisk. Kana may be of either script, but the small ぁ
    // has no place in the order.
    const struct {
        int mode;
        const char* text;
        int valid;
    } cases[] = {
        {1, " 12 ", 1}, {1, "1a", 0},   {1, "", 0},   {1, "  ", 0}, {2, "b", 1},  {2, "AB", 1},
        {2, "abc", 1},  {2, "ABCD", 0}, {2, "A1", 0}, {2, "*", 1},  {2, "**", 0}, {3, "ゑ", 1},
        {3, "あ", 1},   {3, "ア", 1},   {3, "ぁ", 0}, {3, "x", 0},
    };
    for (const auto& c : cases) {
        CLabelSequence s;
        s.nMode = c.mode;
        EXPECT_EQ(s.IsValidLabel(c.text), c.valid) << c.mode << " " << c.text;
    }
    CLabelSequence s;
    // The check itself puts the unknown mode right, so the text is judged as a number and nMode
    // has changed afterwards.
    s.nMode = 0;
    EXPECT_EQ(s.IsValidLabel("5"), 1);
    EXPECT_EQ(s.nMode, 1);
}

TEST(CLabelSequence, SetStartFromNumbers)
{
    CLabelSequence s;
    // Text without a usable number leaves the start at 4, and the second argument is still added,
    // which is how abc with 1 gives 5. Where digits lead, they replace the start and what follows
    // them is dropped.
    s.nStartNumber = 4;
    s.SetStartFrom("0", 0);
    EXPECT_EQ(s.nStartNumber, 4);
    s.SetStartFrom("abc", 0);
    EXPECT_EQ(s.nStartNumber, 4);
    s.SetStartFrom("abc", 1);
    EXPECT_EQ(s.nStartNumber, 5);
    s.SetStartFrom(" 12x ", 0);
    EXPECT_EQ(s.nStartNumber, 12);
    s.SetStartFrom("7", 1);
    EXPECT_EQ(s.nStartNumber, 8);
}

TEST(CLabelSequence, SetStartFromLettersAndKana)
{
    CLabelSequence s = labelSeqLetters("A");
    s.SetStartFrom(" c ", 0);
    EXPECT_EQ(s.strStartLetter, "C");
    // The C set before does not carry on here: the asterisk with a step of one gives A, not D.
    s.SetStartFrom("*", 1);
    EXPECT_EQ(s.strStartLetter, "A");
    s.SetStartFrom("AZ", 1);
    EXPECT_EQ(s.strStartLetter, "BA");
    s = labelSeqKana("い");
    s.SetStartFrom("ん", 1);
    EXPECT_EQ(s.strStartIroha, "い");
    // The start keeps the katakana as typed, yet the next label is hiragana because the options
    // are left out.
    s.SetStartFrom("ロ", 0);
    EXPECT_EQ(s.strStartIroha, "ロ");
    EXPECT_EQ(s.GetLabel(1, 0), "は");
}

TEST(CLabelSequence, ResetFlags)
{
    CLabelSequence s = labelSeqKana("ろ");
    s.strStartLetter = "Q";
    s.nStartNumber = 9;
    s.bKatakana = 1;
    s.bLowerCase = 1;
    // Only the start of the order in force goes back, so the letter and the number stay. The
    // option reset below is just as narrow: in letter mode it clears bLowerCase and leaves
    // bKatakana set.
    s.Reset(CLabelSequence::kResetModeStart);
    EXPECT_EQ(s.strStartIroha, "い");
    EXPECT_EQ(s.strStartLetter, "Q");
    EXPECT_EQ(s.nStartNumber, 9);
    s.nMode = CLabelSequence::kLetters;
    s.Reset(CLabelSequence::kResetModeOption);
    EXPECT_EQ(s.bLowerCase, 0);
    EXPECT_EQ(s.bKatakana, 1);
    s.nReserved = 3;
    s.Reset(CLabelSequence::kResetAll);
    EXPECT_EQ(s.nMode, 1);
    EXPECT_EQ(s.strStartLetter, "A");
    EXPECT_EQ(s.nStartNumber, 1);
    EXPECT_EQ(s.bKatakana, 0);
    EXPECT_EQ(s.nReserved, 0);
}

TEST(CLabelSequence, AdvanceMovesTheStartOfTheOrderInForce)
{
    CLabelSequence s = labelSeqKana("ん");
    // ん is place 47, and 47 + 2 = 49 wraps past 48 to place 1, which is ろ.
    s.Advance(2);
    EXPECT_EQ(s.strStartIroha, "ろ");
    s.Advance(0);
    EXPECT_EQ(s.strStartIroha, "ろ");
    CLabelSequence n;
    n.Advance(3);
    EXPECT_EQ(n.nStartNumber, 4);
}

} // namespace
} // namespace tarvek::cad::slope

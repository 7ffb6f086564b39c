// The rules of the leader text windows: the up-down steps, the fields'
// ranges, the font entry a text's face selects, and the three OK writes.
#include "cad/drawcommands/engine/leaders/PulloutText.h"

#include "platform/cadcore/Pullout.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvek::cad::draw {
namespace {

// Widths and heights move by 0.5 and stop at 0.5; spacings move by 0.1 and stop at 0.
TEST(PulloutTextRulesTest, TheUpDownStepsOfTheTextAndBalloonWindows)
{
    // spacing chooses which of the two step functions the row tests. The sign of direction is the
    // button, 1 for up and -1 for down.
    struct Row {
        const char* name;
        bool spacing;
        double value;
        int direction;
        double expected;
    };
    // A step is not rounded to a multiple of its size: 1.2 goes to 0.7. From 0.8 it would reach
    // 0.3, which is below the floor, so the result is 0.5.
    const Row rows[] = {
        {"height down at 0.8 gives 0.5", false, 0.8, -1, 0.5},
        {"height down at 0.5 stays 0.5", false, 0.5, -1, 0.5},
        {"height down at 1.2 gives 0.7", false, 1.2, -1, 0.7},
        {"height down at 1.0 gives 0.5 (not above 0.5)", false, 1.0, -1, 0.5},
        {"width up at 2 gives 2.5", false, 2.0, 1, 2.5},
        {"spacing down at 0.05 gives 0", true, 0.05, -1, 0.0},
        {"spacing down at 0.1 gives 0", true, 0.1, -1, 0.0},
        {"spacing down at 0.5 gives 0.4", true, 0.5, -1, 0.4},
        {"spacing up at 0 gives 0.1", true, 0.0, 1, 0.1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double got =
            row.spacing ? PulloutSpacingStep(row.value, row.direction) : PulloutSizeStep(row.value, row.direction);
        // Steps of 0.1 have no exact binary value, so the results are compared with a small
        // tolerance.
        EXPECT_NEAR(got, row.expected, 1e-12);
    }
}

// The arrow window first drops the fraction and then steps by 1: 2.7 becomes 2, giving 3 upwards
// and 1 downwards. Results outside the range are held at its limits, so a width of 1.5 stepped
// down would reach 0 and gives 1, while 9999 stays where it is.
TEST(PulloutTextRulesTest, TheArrowWindowsButtonsStepWholeNumbersWithinTheirRange)
{
    struct Row {
        PulloutField field;
        double value;
        int direction;
        double expected;
    };
    const Row rows[] = {
        {PulloutField::kHeight, 2.7, 1, 3.0},   {PulloutField::kHeight, 2.7, -1, 1.0},
        {PulloutField::kWidth, 1.5, -1, 1.0},   {PulloutField::kWidth, 9999.0, 1, 9999.0},
        {PulloutField::kSpacing, 0.4, -1, 0.0}, {PulloutField::kSpacing, 0.0, 1, 1.0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PulloutWholeStep(row.value, row.direction, row.field), row.expected) << row.value;
}

// An accepted text returns an empty message and sets the value. A refused one returns the message
// and must leave the caller's value alone.
TEST(PulloutTextRulesTest, AFieldTakesOnlyANumberInItsRange)
{
    struct Row {
        PulloutField field;
        const char* text;
        bool accepted;
        double value;
    };
    // Sizes run from 0.1 to 9999, a spacing starts at 0 and a separation ends at 1000, limits
    // included. Blanks around a number are allowed, a decimal comma is not. The word nan can be
    // read as a number by the standard parsers, so it has to be refused expressly.
    const Row rows[] = {
        {PulloutField::kHeight, "0.05", false, 0.0},       {PulloutField::kHeight, "0.1", true, 0.1},
        {PulloutField::kWidth, " 2.5 ", true, 2.5},        {PulloutField::kWidth, "9999", true, 9999.0},
        {PulloutField::kWidth, "10000", false, 0.0},       {PulloutField::kSpacing, "0", true, 0.0},
        {PulloutField::kSpacing, "-0.1", false, 0.0},      {PulloutField::kSeparation, "1000", true, 1000.0},
        {PulloutField::kSeparation, "1000.5", false, 0.0}, {PulloutField::kHeight, "abc", false, 0.0},
        {PulloutField::kHeight, "", false, 0.0},           {PulloutField::kHeight, "2,5", false, 0.0},
        {PulloutField::kHeight, "nan", false, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // -7.0 is in no field's range, so finding it afterwards shows that nothing was written.
        double value = -7.0;
        const std::string message = PulloutReadField(row.field, row.text, value);
        EXPECT_EQ(message.empty(), row.accepted) << message;
        EXPECT_EQ(value, row.accepted ? row.value : -7.0);
    }
    double height = 0.0;
    EXPECT_EQ(PulloutReadField(PulloutField::kHeight, "0.05", height),
              "高さには 0.1 から 9999 までの数値を入力してください。");
}

// Changed: an empty face selects entry 0 and an exact name wins over one it
// begins (the first match from entry 1 on took "" as entry 1 and a name as
// a longer face's).
TEST(PulloutTextRulesTest, TheFontEntryATextsFaceSelects)
{
    // The order of the entries matters: entry 2 begins with the whole name of entry 3 and stands
    // before it, so a search that took the first beginning to match would miss the exact name.
    const std::vector<PulloutFont> list = {
        {"ＭＳ ゴシック", -1}, {"ＭＳ ゴシック UI", 128}, {"Noto Sans CJK JP", 128}, {"Noto", 0}, {"DejaVu Sans", 0}};
    struct Row {
        const char* face;
        int expected;
    };
    const Row rows[] = {
        {"", 0},                // changed
        {"ＭＳ ゴシック", 0},   // changed: entry 1 begins with it too
        {"Noto", 3},            // changed: entry 2 begins with it too
        {"noto sans", 2},       // the beginning, letter case aside
        {"DEJAVU SANS", 4},     // the whole name, letter case aside
        {"ＭＳ ゴシック U", 1}, // the beginning of entry 1
        {"Arial", 0},           // not in the list
    };
    for (const Row& row : rows)
        EXPECT_EQ(PulloutFontChoice(list, row.face), row.expected) << row.face;
    // An empty list also gives 0, so the result is a valid index only if the list has an entry.
    EXPECT_EQ(PulloutFontChoice({}, "Noto"), 0);
}

// The limit counts characters, not bytes: 鉄筋 takes six bytes in UTF-8 and still passes as two. It
// applies to the marks alone, as the line text D13 has three characters and is accepted.
TEST(PulloutTextRulesTest, TheMarksTakeTwoCharactersAtMost)
{
    PulloutIronEdit edit{"D13", "鉄筋", "1", 2.0, 2.0, 0.0, {"ＭＳ ゴシック", -1}};
    EXPECT_EQ(PulloutCharCount("鉄筋"), 2);
    EXPECT_TRUE(PulloutCheck(edit).empty());
    edit.largeMark = "D13";
    EXPECT_EQ(PulloutCheck(edit), "鉄筋記号は 2 文字以内で入力してください。");
}

// The check returns the message of a field that fails, or an empty string if the edit may be
// written.
TEST(PulloutTextRulesTest, AWholeEditIsCheckedBeforeItIsWritten)
{
    // The separation of 2000 is above its limit of 1000, but it matters only once showSeparation
    // is set.
    PulloutTextEdit text{"NO.0", 5.0, 5.0, 0.0, {}, false, 2000.0, ""};
    EXPECT_TRUE(PulloutCheck(text).empty()) << "a hidden separation is not checked";
    text.showSeparation = true;
    EXPECT_EQ(PulloutCheck(text), "はなれには 0 から 1000 までの数値を入力してください。");
    // Back in range, so that the next message can come only from the height.
    text.separation = 0.0;
    text.height = 0.05;
    EXPECT_EQ(PulloutCheck(text), "高さには 0.1 から 9999 までの数値を入力してください。");
    // Shape 3 is just past the last one accepted, 2; the other values are in range, so the shape
    // alone decides the result.
    PulloutBalloonEdit balloon{"L", "1", 2.0, 2.0, 0.0, {}, 3};
    EXPECT_FALSE(PulloutCheck(balloon).empty());
    balloon.shape = 2;
    EXPECT_TRUE(PulloutCheck(balloon).empty());
}

// Returned by value. The leaders are built from a pointer to the line, so each test keeps it in a
// named local first.
CLine pulloutRulesLeg()
{
    CLine line;
    line.AddPt(CDPoint(0, 0));
    line.AddPt(CDPoint(10, 0));
    return line;
}

// One edit sets three texts. The line text takes all the values, the large mark the same size, the
// small mark half of it, and both marks a spacing of 0. The face ＭＳ ゴシック leaves the marks' face
// empty, another face is written to them as it is, and the character set is copied either way.
TEST(PulloutTextRulesTest, TheArrowWindowsOkGivesTheMarksEntryZerosFaceEmpty)
{
    struct Row {
        PulloutFont chosen;
        const char* markFace;
    };
    const Row rows[] = {{{"ＭＳ ゴシック", -1}, ""}, {{"Noto Sans CJK JP", 128}, "Noto Sans CJK JP"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chosen.face);
        const CLine leg = pulloutRulesLeg();
        CPulloutIron leader(&leg, 1, "old", "", "");
        // The edit is filled from the leader first, the way a window opens on an existing object,
        // then changed and written back.
        PulloutIronEdit edit = PulloutIronEditOf(leader);
        EXPECT_EQ(edit.text, "old");
        edit.text = "D13@200";
        edit.largeMark = "A";
        edit.smallMark = "1";
        edit.width = 4.0;
        edit.height = 3.0;
        edit.spacing = 0.5;
        edit.font = row.chosen;
        ApplyPulloutIronText(edit, leader);
        const CText& main = leader.GetLineText();
        EXPECT_EQ(main.GetString(), "D13@200");
        EXPECT_EQ(main.GetWidth(), 4.0);
        EXPECT_EQ(main.GetHeight(), 3.0);
        EXPECT_EQ(main.GetSpacing(), 0.5);
        EXPECT_EQ(main.GetFontName(), row.chosen.face);
        EXPECT_EQ(main.GetCharSet(), row.chosen.charSet);
        const CText& large = leader.GetLargeMark();
        EXPECT_EQ(large.GetString(), "A");
        EXPECT_EQ(large.GetWidth(), 4.0);
        EXPECT_EQ(large.GetHeight(), 3.0);
        EXPECT_EQ(large.GetSpacing(), 0.0);
        EXPECT_EQ(large.GetFontName(), row.markFace);
        EXPECT_EQ(large.GetCharSet(), row.chosen.charSet);
        const CText& small = leader.GetSmallMark();
        EXPECT_EQ(small.GetString(), "1");
        // Half of the edit's 4.0 and, below, of its 3.0.
        EXPECT_EQ(small.GetWidth(), 2.0);
        EXPECT_EQ(small.GetHeight(), 1.5);
        EXPECT_EQ(small.GetSpacing(), 0.0);
        EXPECT_EQ(small.GetFontName(), row.markFace);
        EXPECT_EQ(small.GetCharSet(), row.chosen.charSet);
    }
}

// Writing an edit and reading it back from the object must give the same values. Width and height
// differ in both edits, so a mix-up of the two would show.
TEST(PulloutTextRulesTest, TheTextAndBalloonWindowsOkWriteEveryTextTheChosenFont)
{
    const CLine leg = pulloutRulesLeg();
    CPulloutLine plain(&leg, "old");
    PulloutTextEdit text = PulloutTextEditOf(plain);
    text.text = "NO.1";
    text.width = 4.0;
    text.height = 4.5;
    text.spacing = 0.2;
    text.font = {"ＭＳ ゴシック", -1};
    // This value has no place in the leader, so the edit read back has 0.0 instead of 7.0.
    text.separation = 7.0;
    ApplyPulloutText(text, plain);
    EXPECT_EQ(PulloutTextEditOf(plain), (PulloutTextEdit{"NO.1", 4.0, 4.5, 0.2, {"ＭＳ ゴシック", -1}, false, 0.0, ""}))
        << "the separation is not the leader's";

    CPulloutBalloon balloon(&leg, 1, "", "", "");
    PulloutBalloonEdit edit = PulloutBalloonEditOf(balloon);
    edit.lineText = "L";
    edit.balloonText = "12";
    edit.width = 3.0;
    edit.height = 2.5;
    edit.spacing = 0.3;
    edit.font = {"ＭＳ ゴシック", -1};
    edit.shape = 1;
    ApplyPulloutBalloonText(edit, balloon);
    EXPECT_EQ(PulloutBalloonEditOf(balloon), edit);
    // The balloon's inner text takes the size and font of the edit but not its spacing: 0.3 was
    // asked for and 0 is written. Unlike the arrow's marks, it gets the face ＭＳ ゴシック by name.
    const CText& inside = balloon.GetBalloonText();
    EXPECT_EQ(inside.GetWidth(), 3.0);
    EXPECT_EQ(inside.GetHeight(), 2.5);
    EXPECT_EQ(inside.GetSpacing(), 0.0);
    EXPECT_EQ(inside.GetFontName(), "ＭＳ ゴシック");
    EXPECT_EQ(inside.GetCharSet(), -1);
}

} // namespace
} // namespace tarvek::cad::draw

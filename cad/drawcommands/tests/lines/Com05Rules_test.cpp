// The one-side parallels' dialog rules without its window: the enabling of
// each placement, the unit list, and the reading and checking of entries.
#include "cad/drawcommands/engine/lines/Com05Rules.h"

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

// Placement 0 enables all three inputs, 1 switches off the third and 2 leaves only the third. A
// number outside 0 to 2 is treated like 0, so an unknown placement does not lock the dialog.
TEST(ParallelRulesTest, EachPlacementEnablesItsInputs)
{
    struct Row {
        int placement;
        CCom05Enabling expected;
    };
    const Row rows[] = {
        {0, {true, true, true}},  {1, {true, true, false}}, {2, {false, false, true}},
        {-1, {true, true, true}}, {3, {true, true, true}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Com05EnablingFor(row.placement), row.expected) << row.placement;
}

// The position in the list is the unit's number, so the order is part of the rule; the check of a
// whole set accepts 0 to 3.
TEST(ParallelRulesTest, TheUnitsAreTheConversionsFour)
{
    const auto& names = Com05UnitNames();
    EXPECT_STREQ(names[0], "原寸 mm");
    EXPECT_STREQ(names[1], "原寸 M");
    EXPECT_STREQ(names[2], "図上 mm");
    EXPECT_STREQ(names[3], "図上 M");
}

// Both limits, 0 and 9999999, belong to the range. A sign, surrounding blanks and an exponent are
// accepted, so 1e3 reads as 1000.
TEST(ParallelRulesTest, TheSpacingIsReadWithinItsRange)
{
    struct Row {
        const char* text;
        bool accepted;
        double value;
    };
    const Row rows[] = {
        {"1000", true, 1000.0}, {" 2.5 ", true, 2.5}, {"0", true, 0.0},         {"9999999", true, 9999999.0},
        {"+7", true, 7.0},      {"-1", false, 0.0},   {"10000000", false, 0.0}, {"", false, 0.0},
        {"abc", false, 0.0},    {"1,5", false, 0.0},  {"nan", false, 0.0},      {"1e3", true, 1000.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // -5.0 lies outside the range and so shows whether a refused text left the caller's value
        // alone.
        double value = -5.0;
        const std::string message = Com05ReadValue(row.text, value);
        EXPECT_EQ(message.empty(), row.accepted);
        EXPECT_EQ(value, row.accepted ? row.value : -5.0);
        if (!row.accepted)
            EXPECT_EQ(message, "間隔には 0 から 9999999 までの数値を入力してください。");
    }
}

// A fraction is refused and not cut off, so 2.5 does not become 2. The number of twenty digits is
// too large for an int and has to be refused too, not wrapped round into the range.
TEST(ParallelRulesTest, TheCountIsAWholeNumberWithinItsRange)
{
    struct Row {
        const char* text;
        bool accepted;
        int value;
    };
    const Row rows[] = {
        {"1", true, 1},  {"10000", true, 10000}, {" 3", true, 3},
        {"0", false, 0}, {"10001", false, 0},    {"2.5", false, 0},
        {"", false, 0},  {"-2", false, 0},       {"99999999999999999999", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        int value = -5;
        const std::string message = Com05ReadCount(row.text, value);
        EXPECT_EQ(message.empty(), row.accepted);
        EXPECT_EQ(value, row.accepted ? row.value : -5);
        if (!row.accepted)
            EXPECT_EQ(message, "本数には 1 から 10000 までの整数を入力してください。");
    }
}

// The result is held within 1 to 10000 for steps of more than one as well: 9999 + 5 would be 10004
// and gives 10000.
TEST(ParallelRulesTest, TheUpDownStepsWithinTheCountsRange)
{
    EXPECT_EQ(Com05StepCount(1, 1), 2);
    EXPECT_EQ(Com05StepCount(1, -1), 1);
    EXPECT_EQ(Com05StepCount(10000, 1), 10000);
    EXPECT_EQ(Com05StepCount(9999, 5), 10000);
}

TEST(ParallelRulesTest, AWholeSetIsCheckedValueByValue)
{
    struct Row {
        CCom05Settings settings;
        bool accepted;
    };
    // Each refused row has one value out of range and the rest valid, so it tests a single limit.
    // The second row sits on the limits: the lowest spacing, the last unit, the highest count and
    // the last placement.
    const Row rows[] = {
        {{1000.0, 0, 1, 0}, true}, {{0.0, 3, 10000, 2}, true}, {{-1.0, 0, 1, 0}, false},
        {{1.0, 0, 0, 0}, false},   {{1.0, 4, 1, 0}, false},    {{1.0, 0, 1, 3}, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Com05CheckSettings(row.settings).empty(), row.accepted)
            << row.settings.m_value << " " << row.settings.m_tanni << " " << row.settings.m_hon << " "
            << row.settings.m_haichi;
}

// A whole number shows no decimal point, and a fraction no trailing zeros.
TEST(ParallelRulesTest, TheBoxesShowTheValuesPlainly)
{
    EXPECT_EQ(Com05ValueText(1000.0), "1000");
    EXPECT_EQ(Com05ValueText(2.5), "2.5");
    EXPECT_EQ(Com05CountText(12), "12");
}

} // namespace
} // namespace tarvek::cad::draw

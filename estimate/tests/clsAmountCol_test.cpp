// The cost lines of an estimate: numbering, searches through the start-index
// table, sub totals and step totals.

#include "estimate/engine/clsAmountCol.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace amountcol_test {

using Line = clsAmountCol::Line;

// Forms lines the way the estimator base does: numbered after the last line,
// with the amount and days given.
class CostLines : public testing::Test {
protected:
    void SetUp() override { col.RedimStartIndex(3); }

    void startStep(std::int16_t step)
    {
        currentStep = step;
        firstLine = 1;
    }

    Line add(std::uint8_t level, Yen amount = 0, float construct = 0.0f, float calendar = 0.0f,
             std::string name = "line")
    {
        auto line = std::make_shared<clsAmount>();
        const bool opens = col.NumberNewLine(*line, level, currentStep, firstLine);
        line->strName = std::move(name);
        line->lngKingaku = amount;
        line->sglConstruct = construct;
        line->sglCalendar = calendar;
        col.AddNumbered(line, opens);
        return line;
    }

    // One general group of step `currentStep`: two item lines and the
    // general line that closes them.
    Line group(Yen first, Yen second, Yen total)
    {
        add(kItemLevel, first);
        add(kItemLevel, second);
        return add(kGeneralLevel, total);
    }

    clsAmountCol col;
    std::int16_t currentStep = 0;
    std::uint8_t firstLine = 0;
};

struct Codes {
    std::int16_t no, general, item, cls, itemNum;
    bool operator==(const Codes&) const = default;
};

Codes codesOf(const clsAmount& line)
{
    return {line.intNo, line.intGeneralCode, line.intItemCode, line.intClassCode, line.intItemNum};
}

// ---- Numbering ---------------------------------------------------------------

TEST_F(CostLines, NumbersTheLinesOfAStepDetailFirst)
{
    startStep(1);
    const std::uint8_t levels[] = {3, 3, 2, 3, 2, 1, 2, 1};
    // (number, general, item, class, closing count): class lines close into
    // their item line, item lines into the general line; a line after a
    // general line opens the next general group.
    const Codes expected[] = {
        {1, 1, 1, 1, 0}, {2, 1, 1, 2, 0}, {3, 1, 1, 0, 2}, {4, 1, 2, 1, 0},
        {5, 1, 2, 0, 1}, {6, 1, 0, 0, 2}, {7, 2, 1, 0, 0}, {8, 2, 0, 0, 1},
    };
    for (std::size_t k = 0; k < std::size(levels); ++k) {
        const Line line = add(levels[k]);
        EXPECT_EQ(codesOf(*line), expected[k]) << "line " << k + 1;
        EXPECT_EQ(line->intStepCode, 1);
    }
    // General group 1 begins at line 1, group 2 at line 7.
    EXPECT_EQ(col.SearchItem(1, 1, 1, 2), col.Item(2));
    EXPECT_EQ(col.SearchItem(1, 2, 1, 0), col.Item(7));
    EXPECT_EQ(col.GeneCount(1), 2);
}

TEST_F(CostLines, TheFirstLineOfAStepTakesTheFirstCodes)
{
    startStep(1);
    startStep(1); // a second start without a line keeps the step's start
    EXPECT_EQ(codesOf(*add(kItemLevel)), (Codes{1, 1, 1, 0, 0}));
    add(kGeneralLevel);
    startStep(2);
    const Line first = add(kClassLevel);
    EXPECT_EQ(codesOf(*first), (Codes{1, 1, 1, 1, 0}));
    EXPECT_EQ(first->intStepCode, 2);
    EXPECT_EQ(firstLine, 0);
}

TEST_F(CostLines, LinesAfterTheStepsRunOnFromGeneralCodeOne)
{
    startStep(1);
    group(100, 200, 300);
    startStep(3);
    group(10, 20, 30);
    const Line first = add(0);
    const Line second = add(0);
    EXPECT_EQ(first->intStepCode, 0);
    EXPECT_EQ(codesOf(*first), (Codes{-1, 1, 0, 0, 3})); // number of the last step: 3
    EXPECT_EQ(codesOf(*second), (Codes{-1, 2, 0, 0, 3}));
    EXPECT_EQ(firstLine, 0); // not touched
    EXPECT_EQ(col.StepNum(), 3);
}

TEST_F(CostLines, AGroupBeyondTheTableIsAnErrorAndAddsNoLine)
{
    // Mend: the line used to be appended before its start index failed.
    col.RedimStartIndex(1);
    startStep(1);
    for (int g = 1; g <= 50; ++g)
        add(kGeneralLevel);
    const std::int32_t before = col.Count();
    try {
        add(kGeneralLevel); // general code 51
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
    }
    EXPECT_EQ(col.Count(), before);

    startStep(2); // a step outside the table
    EXPECT_THROW(add(kGeneralLevel), VbError);
    EXPECT_EQ(col.Count(), before);
}

// ---- The collection ---------------------------------------------------------------

TEST(clsAmountCol, AddAppendsUnlessGivenAPositionInside)
{
    clsAmountCol col;
    EXPECT_EQ(col.LastItem(), nullptr);
    const auto a = col.Add(std::make_shared<clsAmount>(), 0);  // idx 0 appends
    const auto b = col.Add(std::make_shared<clsAmount>(), 5);  // idx above Count appends
    const auto c = col.Add(std::make_shared<clsAmount>(), 1);  // inserted before line 1
    const auto d = col.Add(std::make_shared<clsAmount>(), -1); // appends
    ASSERT_EQ(col.Count(), 4);
    EXPECT_EQ(col.Item(1), c);
    EXPECT_EQ(col.Item(2), a);
    EXPECT_EQ(col.Item(3), b);
    EXPECT_EQ(col.LastItem(), d);
    col.Remove(1);
    EXPECT_EQ(col.Item(1), a);
    std::vector<Line> walked(col.begin(), col.end());
    EXPECT_EQ(walked, (std::vector<Line>{a, b, d}));
    EXPECT_THROW(col.Item(0), VbError);
    EXPECT_THROW(col.Item(4), VbError);
    EXPECT_THROW(col.Remove(4), VbError);
}

// Positions are 16-bit: the 32768th line is an overflow and is not added.
TEST(clsAmountCol, HoldsAtMost32767Lines)
{
    clsAmountCol col;
    for (int i = 0; i < 32767; ++i)
        col.Add(std::make_shared<clsAmount>());
    try {
        col.Add(std::make_shared<clsAmount>());
        FAIL() << "a 32768th line was added";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kOverflow);
    }
    EXPECT_EQ(col.Count(), 32767);
}

TEST(clsAmountCol, EmptyCollection)
{
    clsAmountCol col;
    col.RedimStartIndex(2);
    EXPECT_EQ(col.LastItem(), nullptr);
    EXPECT_EQ(col.StepTotal(), kNoYen);
    EXPECT_EQ(col.StepConstructDayTotal(), kNoSingle);
    EXPECT_EQ(col.StepConstructCalenderTotal(), kNoSingle);
    EXPECT_EQ(col.SubTotal(), kNoYen);
    EXPECT_EQ(col.StepNum(), 0);
    EXPECT_EQ(col.GeneCount(1), 0);
    EXPECT_EQ(col.SearchItem(1, 1, 0, 0), nullptr);
}

TEST(clsAmountCol, StepSearchesNeedTheTable)
{
    clsAmountCol col;
    col.Add(std::make_shared<clsAmount>());
    EXPECT_THROW(col.SearchItem(1, 1, 0, 0), VbError);
    col.RedimStartIndex(2);
    EXPECT_THROW(col.SearchItem(3, 1, 0, 0), VbError);  // step outside the table
    EXPECT_THROW(col.SearchItem(1, 51, 0, 0), VbError); // general code above 50
    EXPECT_THROW(col.AddStartIndex(1, 51, 1), VbError);
    EXPECT_EQ(col.SearchItem(1, 1, 0, 0), nullptr); // a group never opened
}

// ---- Searches ------------------------------------------------------------------------

TEST_F(CostLines, SearchesReadOnlyTheGroupTheTableNames)
{
    startStep(1);
    group(100, 200, 300); // lines 1..3, group 1
    group(10, 20, 30);    // lines 4..6, group 2
    group(1, 2, 3);       // lines 7..9, group 3
    // A line with the codes of group 1 placed after all groups is not part of
    // group 1's positions, so no search by step finds it.
    auto stray = std::make_shared<clsAmount>();
    stray->intStepCode = 1;
    stray->intGeneralCode = 1;
    stray->intItemCode = 7;
    stray->intClassCode = 0;
    col.Add(stray);
    EXPECT_EQ(col.SearchItem(1, 1, 7, 0), nullptr);
    EXPECT_EQ(col.SearchItemDown(1, 1, 7, 0), nullptr);
    EXPECT_EQ(col.SearchItem(1, 2, 2, 0), col.Item(5));
    EXPECT_EQ(col.SearchItemDown(1, 2, 0, 0), col.Item(6));
}

TEST_F(CostLines, SearchItemDownReadsTheLastLineOfTheLastGroup)
{
    // Mend: reading down from the line before the next group's start missed
    // the collection's last line when no group follows.
    startStep(1);
    group(100, 200, 300);
    EXPECT_EQ(col.SearchItemDown(1, 1, 0, 0), col.Item(3));
    EXPECT_EQ(col.SearchItemDown(1, 1, 1, 0), col.Item(1));
}

TEST_F(CostLines, TheFiftiethGroupIsSearchedWhole)
{
    // Mend: the position after group 50 was taken as the start of group 50
    // itself, so a search in it read at most two of its lines.
    col.RedimStartIndex(2);
    startStep(1);
    for (int g = 1; g < 50; ++g)
        add(kGeneralLevel);
    add(kItemLevel); // group 50: three item lines and its general line
    add(kItemLevel);
    const Line third = add(kItemLevel);
    add(kGeneralLevel, 500);
    ASSERT_EQ(third->intGeneralCode, 50);
    EXPECT_EQ(col.SearchItem(1, 50, 3, 0), third);
    EXPECT_EQ(col.SearchItemDown(1, 50, 1, 0), col.Item(50));
    EXPECT_EQ(col.GeneCount(1), 50);
    EXPECT_EQ(col.StepTotal(), 500); // group 50's general line closes the step
}

TEST_F(CostLines, SearchesAfterTheStepsReadTheLastLinesOnly)
{
    startStep(1);
    for (int g = 0; g < 20; ++g)
        group(1, 1, 2);               // 60 lines
    const Line summary = add(0, 120); // line 61, general code 1
    EXPECT_EQ(col.SearchItem(0, 1, 0, 0), summary);
    EXPECT_EQ(col.SearchItemDown(0, 1, 0, 0), summary);
    // Its sub total, taken while it is the last line, is its own amount.
    EXPECT_EQ(col.SubTotal(), 120);
    for (int k = 0; k < 52; ++k)
        add(0);                                     // lines 62..113: the summary line is now 53rd from the end
    EXPECT_EQ(col.SearchItem(0, 1, 0, 0), nullptr); // only the last line is compared
    EXPECT_EQ(col.SearchItemDown(0, 1, 0, 0), summary);
    EXPECT_EQ(col.StepNum(), 1);
    add(0); // now 54th from the end: out of reach
    EXPECT_EQ(col.SearchItemDown(0, 1, 0, 0), nullptr);
    EXPECT_EQ(col.StepNum(), 0);
}

TEST_F(CostLines, AShortCollectionIsReadDownToItsFirstLine)
{
    // Without a step before them the lines after the steps number 0, 1, 2.
    const Line first = add(0);
    add(0);
    add(0);
    EXPECT_EQ(first->intGeneralCode, 0);
    EXPECT_EQ(col.SearchItemDown(0, 0, 0, 0), first);
    EXPECT_EQ(col.GeneCount(0), 2);
}

TEST_F(CostLines, GeneCountIsTheLastClosedGeneralGroupOfTheStep)
{
    // Mend: the count was read down from the start of the step's last group,
    // so a last group opened by an item line and closed by its general line
    // was not counted (and the step total took the group before it).
    startStep(1);
    group(100, 200, 300);
    add(kItemLevel, 5); // group 2 opened, not closed yet
    EXPECT_EQ(col.GeneCount(1), 1);
    add(kGeneralLevel, 5);
    EXPECT_EQ(col.GeneCount(1), 2);
    add(kGeneralLevel, 305); // the step's total line opens group 3 of its own
    EXPECT_EQ(col.GeneCount(1), 3);
    EXPECT_EQ(col.GeneCount(2), 0); // a step without lines
}

TEST_F(CostLines, GeneralLinesByCostKindAndSoil)
{
    startStep(1);
    const std::array<std::int16_t, 4> kinds{3, 5, 3, 3};
    const std::array<std::int16_t, 4> soils{2, 2, 4, 2};
    std::vector<Line> generals;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        add(kItemLevel, 1);
        generals.push_back(add(kGeneralLevel, 1));
        generals.back()->intKouhiCode = kinds[k];
        generals.back()->intGeoCode = soils[k];
    }
    EXPECT_EQ(col.SearchItemGeneKind(1, 3), generals[0]);
    EXPECT_EQ(col.SearchItemGeneKind(1, 3, 2), generals[2]);
    EXPECT_EQ(col.SearchItemGeneKind(1, 3, 3), generals[3]);
    EXPECT_EQ(col.SearchItemGeneKind(1, 3, 4), nullptr);
    EXPECT_EQ(col.SearchItemGeneKind(1, 5), generals[1]);
    EXPECT_EQ(col.GeneKindCount(1, 3), 3);
    EXPECT_EQ(col.GeneKindCount(1, 5), 1);
    EXPECT_EQ(col.GeneKindCount(1, 9), 0);
    EXPECT_EQ(col.SearchGeneGeoItem(1, 3, 4), generals[2]);
    EXPECT_EQ(col.SearchGeneGeoItem(1, 3, 2), generals[0]);
    EXPECT_EQ(col.SearchGeneGeoItem(1, 5, 4), nullptr);
    EXPECT_EQ(col.SearchGeneMakeInsItem(1, 3, 4), generals[2]);
}

TEST_F(CostLines, CountingGeneralLinesOfAKindStopsAtAMissingGeneralLine)
{
    startStep(1);
    for (int k = 0; k < 7; ++k)
        add(kGeneralLevel, 1)->intKouhiCode = 4;
    EXPECT_EQ(col.GeneKindCount(1, 4), 7);
    col.SearchItem(1, 3, 0, 0)->intGeneralCode = 9; // general line 3 gone
    EXPECT_EQ(col.GeneKindCount(1, 4), 2);
    EXPECT_EQ(col.SearchItemGeneKind(1, 4, 3), nullptr);
    // The soil search passes over the gap.
    col.SearchItem(1, 5, 0, 0)->intGeoCode = 8;
    EXPECT_EQ(col.SearchGeneGeoItem(1, 4, 8), col.Item(5));
}

TEST_F(CostLines, GeneralLinesOfAStepAreThoseTheSearchesFind)
{
    startStep(1);
    std::vector<Line> generals;
    for (int k = 0; k < 5; ++k) {
        add(kItemLevel, 1);
        generals.push_back(add(kGeneralLevel, 1));
    }
    startStep(2);
    group(1, 1, 2);
    // General line 2 renamed away (a gap), and a line with general line 4's
    // codes placed before it in its group: the first in the group counts.
    generals[1]->intGeneralCode = 9;
    col.Item(7)->intItemCode = 0;
    const std::vector<Line> found = col.GeneralLines(1);
    std::vector<Line> searched;
    for (std::int16_t g = 1; g <= col.GeneCount(1); ++g)
        if (Line line = col.SearchItem(1, g, 0, 0))
            searched.push_back(line);
    EXPECT_EQ(found, searched);
    EXPECT_EQ(found, (std::vector<Line>{generals[0], generals[2], col.Item(7), generals[4]}));
    EXPECT_EQ(col.GeneralLines(3), std::vector<Line>{}); // a step without lines
}

// Groups far apart in a table of many steps: the search for the end of a
// group skips every empty step in between, whichever part of the table it
// lies in.
TEST(clsAmountColTable, AGroupEndsWhereTheNextStepWithLinesBegins)
{
    clsAmountCol col;
    col.RedimStartIndex(200);
    std::uint8_t firstLine = 1;
    const auto add = [&](std::uint8_t level, std::int16_t step) {
        auto line = std::make_shared<clsAmount>();
        const bool opens = col.NumberNewLine(*line, level, step, firstLine);
        col.AddNumbered(line, opens);
        return line;
    };
    for (const std::int16_t step : {std::int16_t{3}, std::int16_t{64}, std::int16_t{65}, std::int16_t{190}}) {
        firstLine = 1;
        add(kItemLevel, step);
        add(kGeneralLevel, step);
    }
    // A stray item line of step 3's group at the very end lies outside it.
    auto stray = std::make_shared<clsAmount>();
    stray->intStepCode = 3;
    stray->intGeneralCode = 1;
    stray->intItemCode = 2;
    stray->intClassCode = 0;
    col.Add(stray);
    EXPECT_EQ(col.SearchItem(3, 1, 2, 0), nullptr);
    EXPECT_EQ(col.SearchItem(64, 1, 0, 0), col.Item(4));
    EXPECT_EQ(col.SearchItem(190, 1, 0, 0), col.Item(8));
    EXPECT_EQ(col.SearchItem(190, 1, 2, 0), nullptr); // the last group runs to the end, the codes differ
    for (const std::int16_t step : {std::int16_t{3}, std::int16_t{64}, std::int16_t{65}, std::int16_t{190}})
        EXPECT_EQ(col.GeneCount(step), 1) << step;
    EXPECT_EQ(col.GeneCount(100), 0);
}

// ---- Sub totals ----------------------------------------------------------------------

TEST_F(CostLines, SubTotalAddsTheEarlierSiblingsAtTheLevel)
{
    startStep(1);
    add(kClassLevel, 100);
    add(kClassLevel, 250);
    EXPECT_EQ(col.SubTotal(), 350); // class lines 1 and 2 of item 1
    add(kItemLevel, 350);
    add(kItemLevel, 40);
    EXPECT_EQ(col.SubTotal(), 390); // item lines 1 and 2
    add(kGeneralLevel, 390);
    add(kItemLevel, 7);
    add(kGeneralLevel, 7);
    EXPECT_EQ(col.SubTotal(), 397); // general lines 1 and 2 of the step
    Line reference = col.Item(1);
    EXPECT_EQ(col.SubTotal(0, reference), 100); // only itself before it
    Line none;
    EXPECT_EQ(col.SubTotal(0, none), 397);
    EXPECT_EQ(none, col.LastItem()); // the caller receives the line taken
}

TEST_F(CostLines, SubTotalOfTheMiscellaneousCostBase)
{
    startStep(1);
    add(kItemLevel, 100)->bytZappi = 1;
    add(kItemLevel, 200);
    add(kItemLevel, 400)->bytZappi = 1;
    EXPECT_EQ(col.SubTotal(0), 700);
    EXPECT_EQ(col.SubTotal(1), 500); // zappi lines only
    EXPECT_EQ(col.SubTotal(2), 0);   // any other zp adds nothing
}

TEST_F(CostLines, SubTotalPassesOverSubtotalLinesAndNegativeAmounts)
{
    startStep(1);
    add(kItemLevel, 100);
    add(kItemLevel, 100, 0, 0, std::string(kSubTotalLineName));
    add(kItemLevel, -1);
    add(kItemLevel, 50);
    EXPECT_EQ(col.SubTotal(), 150);
    add(kItemLevel, kNoYen);
    add(kItemLevel, 60);
    EXPECT_EQ(col.SubTotal(), kNoYen); // a sibling without an amount
}

TEST_F(CostLines, SubTotalAbove32BitsKeepsEveryYen)
{
    startStep(1);
    add(kItemLevel, 999999999);
    add(kItemLevel, 999999999);
    add(kItemLevel, 999999999);
    EXPECT_EQ(col.SubTotal(), 2999999997); // beyond 2^31, no overflow
    EXPECT_EQ(StoredLong(col.SubTotal()), kNoLong);
}

TEST_F(CostLines, DaySubTotalsLeaveOutDaysThatDoNotApply)
{
    startStep(1);
    add(kItemLevel, 0, 2.4f, 3.0f);
    add(kItemLevel, 0, -1.0f, -1.0f);
    add(kItemLevel, 0, 3.4f, 4.5f);
    EXPECT_EQ(col.SubConstructDayTotal(), 5.8f); // 2.4 + 3.4, not rounded
    EXPECT_EQ(col.SubConstructCalenderTotal(), 7.5f);
    add(kItemLevel, 0, kNoSingle, 1.0f);
    EXPECT_EQ(col.SubConstructDayTotal(), kNoSingle);
    EXPECT_EQ(col.SubConstructCalenderTotal(), 8.5f);
    Line reference = col.Item(1);
    EXPECT_EQ(col.SubConstructDayTotal(0, reference), 2.4f);
    EXPECT_EQ(col.SubConstructCalenderTotal(1, reference), 0.0f); // no zappi line
}

// The three sub totals taken at once stop each at its own sibling without a
// value, as the three members do one by one.
TEST_F(CostLines, TheSubTotalsAtOnceAreTheThreeMembers)
{
    startStep(1);
    add(kClassLevel, 999); // item 1's class line: not a sibling of item 2's
    add(kItemLevel, 999);
    add(kClassLevel, 100, 2.4f, 3.0f);
    add(kClassLevel, kNoYen, 1.0f, 1.0f)->bytZappi = 1;
    add(kClassLevel, 50, kNoSingle, 2.0f);
    add(kClassLevel, 70, 3.0f, 4.0f)->bytZappi = 1;
    for (const std::uint8_t zp : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}}) {
        const clsAmountCol::SubTotals sums = col.SubTotalsOfLast(zp);
        EXPECT_EQ(sums.amount, col.SubTotal(zp)) << int{zp};
        EXPECT_EQ(sums.construct, col.SubConstructDayTotal(zp)) << int{zp};
        EXPECT_EQ(sums.calendar, col.SubConstructCalenderTotal(zp)) << int{zp};
    }
    const clsAmountCol::SubTotals all = col.SubTotalsOfLast(0);
    EXPECT_EQ(all.amount, kNoYen);
    EXPECT_EQ(all.construct, kNoSingle);
    EXPECT_EQ(all.calendar, 10.0f);
    EXPECT_EQ(col.SubTotalsOfLast(1).calendar, 5.0f); // the zappi lines only

    const clsAmountCol empty;
    const clsAmountCol::SubTotals none = empty.SubTotalsOfLast();
    EXPECT_EQ(none.amount, kNoYen);
    EXPECT_EQ(none.construct, kNoSingle);
    EXPECT_EQ(none.calendar, kNoSingle);
}

// ---- Step totals ---------------------------------------------------------------------

TEST_F(CostLines, StepTotalAddsTheClosingLineOfEachStep)
{
    startStep(1);
    group(100, 200, 300);
    startStep(2);
    group(1000, 1500, 2500);
    add(kGeneralLevel, 2500); // the step's total line closes it
    EXPECT_EQ(col.StepTotal(), 2800);
}

TEST_F(CostLines, StepTotalOfAmountsAbove32Bits)
{
    startStep(1);
    add(kGeneralLevel, 1500000000);
    startStep(2);
    add(kGeneralLevel, 1500000000);
    EXPECT_EQ(col.StepTotal(), 3000000000);
}

TEST_F(CostLines, StepTotalWithoutAValueOrWithANegativeAmount)
{
    startStep(1);
    group(100, 200, -5); // a negative closing amount adds nothing
    startStep(2);
    group(1, 2, 3);
    EXPECT_EQ(col.StepTotal(), 3);
    startStep(3);
    add(kGeneralLevel, kNoYen);
    EXPECT_EQ(col.StepTotal(), kNoYen);
}

TEST_F(CostLines, StepTotalSkipsAStepWithoutLines)
{
    startStep(1);
    group(1, 2, 3);
    startStep(3);
    group(10, 20, 30);
    EXPECT_EQ(col.StepTotal(), 33);
}

TEST_F(CostLines, StepDayTotalsRoundToWholeDaysAfterEachStep)
{
    startStep(1);
    add(kGeneralLevel, 0, 2.5f, 2.4f);
    startStep(2);
    add(kGeneralLevel, 0, 3.5f, 3.4f);
    // 2.5 -> 2, then 2 + 3.5 = 5.5 -> 6; 2.4 -> 2, then 2 + 3.4 = 5.4 -> 5.
    EXPECT_EQ(col.StepConstructDayTotal(), 6.0f);
    EXPECT_EQ(col.StepConstructCalenderTotal(), 5.0f);
    startStep(3);
    add(kGeneralLevel, 0, -1.0f, kNoSingle); // days that do not apply stay out
    EXPECT_EQ(col.StepConstructDayTotal(), 6.0f);
    EXPECT_EQ(col.StepConstructCalenderTotal(), kNoSingle);
}

TEST_F(CostLines, StepTotalsAreTakenBeforeTheLinesAfterTheSteps)
{
    startStep(1);
    group(1, 2, 3);
    add(0, 3);
    // The last line belongs to no step, so no step is totalled.
    EXPECT_EQ(col.StepTotal(), 0);
}

TEST(clsAmountCol, SetStartIndexKeepsAOneDimensionalTableNoSearchReads)
{
    clsAmountCol col;
    col.RedimStartIndex(1);
    col.Add(std::make_shared<clsAmount>());
    col.SetStartIndex(2, 1);
    EXPECT_EQ(col.SearchItem(1, 1, -1, -1), nullptr);
    EXPECT_THROW(col.SetStartIndex(0, 1), VbError);
}

} // namespace amountcol_test
} // namespace tarvek::estimate

/*
 * Checks how a start, end and step become the list of values a layout search walks, and how three
 * such lists combine into patterns. Doubles are compared exactly, so a rounding error in the last
 * digit fails a test.
 */
#include "main/layout/engine/LayoutPatterns.h"

#include "main/data/LayoutConditions.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvek::layout {
namespace {

TEST(LayoutPatterns, TheLastValueIsTheEndEvenOffTheSteps)
{
    // From 2.0 the steps give 2.0 and 3.0; the next, 4.0, would pass 3.5, so the end itself closes
    // the list.
    EXPECT_EQ(RangeLoopValues(2.0, 3.5, 1.0, RangeEndTest::Tolerant), (std::vector<double>{2.0, 3.0, 3.5}));
    EXPECT_EQ(RangeLoopValues(3, 5, 1, RangeEndTest::Exact), (std::vector<double>{3, 4, 5}));
    EXPECT_EQ(RangeLoopValues(4, 4, 1, RangeEndTest::Exact), (std::vector<double>{4}));
    EXPECT_TRUE(RangeLoopValues(5, 4, 1, RangeEndTest::Exact).empty());
}

TEST(LayoutPatterns, TenStepsOfOneTenthEndExactly)
{
    const std::vector<double> v = RangeLoopValues(1.0, 2.0, 0.1, RangeEndTest::Tolerant);
    ASSERT_EQ(v.size(), 11u);
    // Adding 0.1 three times to 1.0 gives 1.3000000000000003 in doubles, so exact equality fails
    // if rounding errors pile up along the walk.
    EXPECT_EQ(v[3], 1.3);
    EXPECT_EQ(v.back(), 2.0); // not 1.9999999999999998
}

TEST(LayoutPatterns, TheEndMarkIsNeverVisited)
{
    // The value after 9998 is 9999, and the walk ends there: neither 9999 nor the entered end
    // 10000 is returned.
    EXPECT_EQ(RangeLoopValues(9998, 10000, 1, RangeEndTest::Exact), (std::vector<double>{9998}));
}

TEST(LayoutPatterns, AStepThatDoesNotAdvanceVisitsNothing)
{
    EXPECT_TRUE(RangeLoopValues(30, 45, 0, RangeEndTest::Tolerant).empty());
    EXPECT_TRUE(RangeLoopValues(30, 45, -5, RangeEndTest::Tolerant).empty());
    EXPECT_TRUE(RangeLoopValues(tarvek::kNotEnteredDouble, 45, 5, RangeEndTest::Tolerant).empty());
}

TEST(LayoutPatterns, SpacingOuterRowsMiddleInclinationInner)
{
    typLayoutRanges r;
    r.SpacingRange = {2.0, 3.5, 1.0};
    r.RowRange = {3, 4, 1};
    r.InclinationRange = {30, 35, 5};
    // Spacing gives 2.0, 3.0, 3.5, rows 3, 4 and inclination 30, 35, so 3 x 2 x 2 = 12 patterns.
    // Each spacing fills 4 places in a row, which puts the first pattern of spacing 3.0 at index
    // 4.
    const std::vector<LayoutPattern> p = EnumeratePatterns(r);
    ASSERT_EQ(p.size(), 12u);
    EXPECT_EQ(p[0], (LayoutPattern{2.0, 3, 30}));
    EXPECT_EQ(p[1], (LayoutPattern{2.0, 3, 35}));
    EXPECT_EQ(p[2], (LayoutPattern{2.0, 4, 30}));
    EXPECT_EQ(p[4], (LayoutPattern{3.0, 3, 30}));
    EXPECT_EQ(p[11], (LayoutPattern{3.5, 4, 35}));
}

} // namespace
} // namespace tarvek::layout

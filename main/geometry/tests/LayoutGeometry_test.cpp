/*
 * Pins the numeric behaviour of the layout helpers: the value of pi, rounding at halves, grid
 * snapping, pattern counts and extreme lengths. Many checks use exact equality, so a reordered
 * formula or a different rounding path can fail them even when the result looks the same in print.
 * Snapping and counting run from tables whose row names become the test names, while the slope
 * tests share a builder for a section with only a slip surface.
 */
#include "main/geometry/LayoutGeometry.h"

#include "main/data/LayoutConditions.h"
#include "main/data/SectionData.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <limits>
#include <string>

namespace tarvek::layout::Anchor_DrawModule {
namespace {
using tarvek::section::SlopeSection;
using tarvek::section::typDrawRange;
using tarvek::section::typPoint2D;

TEST(LayoutGeometry, AnglesUseTheFifteenDigitPi)
{
    EXPECT_EQ(DegToRad(180), 3.14159265358979);
    EXPECT_EQ(RadToDeg(3.14159265358979), 180.0);
    EXPECT_EQ(RadToDeg(3.14159265358979 / 2), 90.0);
}

TEST(LayoutGeometry, RoundedDistanceKeepsThreeDecimals)
{
    EXPECT_EQ(RoundedDistance({0, 0}, {1, 1}), 1.414);
    EXPECT_EQ(RoundedDistance({0, 0}, {0.0005, 0}), 0.001); // half away from zero
    EXPECT_EQ(RoundedDistance({1, 1}, {4, 5}), 5.0);
}

// Fills the points and then the count, since the functions under test trust the count and not the
// contents of the points. An empty list leaves the count at 0.
SlopeSection slipSurface(std::initializer_list<typPoint2D> points)
{
    SlopeSection s;
    int i = 0;
    for (const typPoint2D& p : points)
        s.SectionLines(i++, tarvek::section::kSlipSurfaceLine) = p;
    s.SectionLineCounts[tarvek::section::kSlipSurfaceLine] = static_cast<std::int16_t>(i);
    return s;
}

TEST(LayoutGeometry, SlopeDirectionWhicheverWayTheSlipSurfaceWasEntered)
{
    // The same falling slope is entered from the left and then from the right, and the rising one
    // likewise. An answer that depended on the entry order would fail one of each pair.
    EXPECT_TRUE(IsSlopeDownToRight(slipSurface({{0, 10}, {20, 0}})));
    EXPECT_TRUE(IsSlopeDownToRight(slipSurface({{20, 0}, {0, 10}})));
    EXPECT_FALSE(IsSlopeDownToRight(slipSurface({{0, 0}, {20, 10}})));
    EXPECT_FALSE(IsSlopeDownToRight(slipSurface({{20, 10}, {0, 0}})));
    // With a single point the first and last coincide, so the strict comparison is false.
    EXPECT_FALSE(IsSlopeDownToRight(slipSurface({{5, 5}})));
    EXPECT_FALSE(IsSlopeDownToRight(slipSurface({})));
    EXPECT_TRUE(IsLineRightToLeft(slipSurface({{20, 0}, {0, 10}}), 1));
    EXPECT_FALSE(IsLineRightToLeft(slipSurface({}), 1));
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// a and b are the bounds as stored, which need not be in ascending order, and the snapped values
// are expected in the same fields.
struct SnapCase {
    const char* name;
    double a, b, grid;
    double snappedA, snappedB;
};

class SnapRangeToGridTable : public ::testing::TestWithParam<SnapCase> {};

// One row drives both axes with equal numbers, so a slip that mixes up X and Y fields needs the
// separate test with differing intervals to show up.
TEST_P(SnapRangeToGridTable, BothAxes)
{
    const SnapCase& c = GetParam();
    typDrawRange r;
    r.XBoundA = c.a;
    r.XBoundB = c.b;
    r.GridX = c.grid;
    r.YBoundA = c.a;
    r.YBoundB = c.b;
    r.GridY = c.grid;
    SnapRangeToGrid(r);
    EXPECT_DOUBLE_EQ(r.XBoundA, c.snappedA);
    EXPECT_DOUBLE_EQ(r.XBoundB, c.snappedB);
    EXPECT_DOUBLE_EQ(r.YBoundA, c.snappedA);
    EXPECT_DOUBLE_EQ(r.YBoundB, c.snappedB);
}

// At an interval of 5, a bound 0.04 above a multiple stays on it while one 0.06 above moves on to
// the next, which brackets the tolerance. Reversed bounds still widen outwards, 17.96 to 20 and
// -3.2 to -5, without changing places. In the last row 1e308 / 1e-10 exceeds the range of a
// double, and the bounds must then stay as they were.
INSTANTIATE_TEST_SUITE_P(LayoutGeometry, SnapRangeToGridTable,
                         ::testing::Values(SnapCase{"Widened", -3.2, 17.96, 5, -5, 20},
                                           SnapCase{"JustAboveAMultiple", -3.2, 20.04, 5, -5, 20},
                                           SnapCase{"PastTheTolerance", -3.2, 20.06, 5, -5, 25},
                                           SnapCase{"OnTheGrid", 0, 100, 10, 0, 100},
                                           SnapCase{"StoredReversed", 17.96, -3.2, 5, 20, -5},
                                           SnapCase{"ZeroIntervalLeftAlone", -3.2, 17.96, 0, -3.2, 17.96},
                                           SnapCase{"NegativeIntervalLeftAlone", -3.2, 17.96, -5, -3.2, 17.96},
                                           SnapCase{"InfiniteIntervalLeftAlone", -3.2, 17.96, kInfinity, -3.2, 17.96},
                                           SnapCase{"UnboundedResultLeftAlone", -1e308, 1e308, 1e-10, -1e308, 1e308}),
                         [](const auto& info) { return std::string(info.param.name); });

// X has no interval and keeps 1 and 9, while Y widens to 0 and 10. An early return on the first
// axis would leave Y unsnapped.
TEST(LayoutGeometry, OneAxisWithoutIntervalDoesNotStopTheOther)
{
    typDrawRange r;
    r.XBoundA = 1;
    r.XBoundB = 9;
    r.GridX = 0;
    r.YBoundA = 1;
    r.YBoundB = 9;
    r.GridY = 5;
    SnapRangeToGrid(r);
    EXPECT_EQ(r.XBoundA, 1);
    EXPECT_EQ(r.XBoundB, 9);
    EXPECT_EQ(r.YBoundA, 0);
    EXPECT_EQ(r.YBoundB, 10);
}

// 29.5 and 30.5 lie a degree apart yet both give 150, which rounding halves upwards would not do:
// it would turn 150.5 into 151.
TEST(LayoutGeometry, MirrorInclinationRoundsHalvesToEven)
{
    EXPECT_EQ(MirrorInclination(30), 150.0);
    EXPECT_EQ(MirrorInclination(30.5), 150.0); // 149.5 -> 150
    EXPECT_EQ(MirrorInclination(29.5), 150.0); // 150.5 -> 150
    EXPECT_EQ(MirrorInclination(45.4), 135.0);
}

TEST(LayoutGeometry, VerticalSpacingFixedOrLinkedToTheSpacing)
{
    typLayoutConditions c;
    c.VerticalSpacingMode = 0;
    c.VerticalSpacingRatio = 1.5;
    c.VerticalSpacingFixed = 2.75;
    EXPECT_DOUBLE_EQ(VerticalSpacing(c, 2.0), 3.0);
    c.VerticalSpacingMode = 1;
    EXPECT_EQ(VerticalSpacing(c, 2.0), 2.75);
}

struct CountCase {
    const char* name;
    typLayoutRanges ranges;
    int tendons;
    int count;
};

// Arguments come in the order spacing, rows, inclination, each as start, end and step.
typLayoutRanges ranges(std::array<double, 3> s, std::array<double, 3> r, std::array<double, 3> a)
{
    typLayoutRanges x;
    x.SpacingRange = s;
    x.RowRange = r;
    x.InclinationRange = a;
    return x;
}

class CountPatternsTable : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountPatternsTable, Counts)
{
    EXPECT_EQ(CountPatterns(GetParam().ranges, GetParam().tendons), GetParam().count);
}

constexpr double kNone = tarvek::kNotEnteredDouble;

// In the first row the inclinations 30 to 45 by 5 give 3 whole steps plus the start, 4 values, and
// 3 x 3 x 4 is 36. The last two rows reach the overflow value by different routes: in one each
// factor fits and only the product is too large, in the other the spacing count of about 100001 is
// already refused by itself.
INSTANTIATE_TEST_SUITE_P(LayoutGeometry, CountPatternsTable,
                         ::testing::Values(
                             // 3 spacings x 3 row counts x 4 inclinations
                             CountCase{"ThreeByThreeByFour", ranges({1, 3, 1}, {3, 5, 1}, {30, 45, 5}), 1, 36},
                             // 1.0, 2.0 and the end value 2.5
                             CountCase{"EndValueCountsOnce", ranges({1, 2.5, 1}, {3, 3, 1}, {30, 30, 5}), 1, 3},
                             CountCase{"TwoTendonsDouble", ranges({1, 3, 1}, {3, 5, 1}, {30, 45, 5}), 2, 72},
                             CountCase{"RowsRoundedUp", ranges({1, 1, 1}, {3, 6, 2}, {30, 30, 1}), 1, 3},
                             CountCase{"InclinationStepZero", ranges({1, 3, 1}, {3, 5, 1}, {30, 45, 0}), 1, 0},
                             CountCase{"InclinationNotEntered", ranges({1, 3, 1}, {3, 5, 1}, {kNone, 45, 5}), 1, 0},
                             CountCase{"SpacingStepZero", ranges({1, 3, 0}, {3, 5, 1}, {30, 45, 5}), 1, 0},
                             // 10001 x 1 x 16: the old 16-bit product overflowed; above any limit
                             CountCase{"PastSixteenBits", ranges({0, 100, 0.01}, {3, 3, 1}, {30, 45, 1}), 1,
                                       kPatternCountOverflow},
                             CountCase{"OneCountPastSixteenBits", ranges({0, 1000, 0.01}, {3, 3, 1}, {30, 30, 1}), 1,
                                       kPatternCountOverflow}),
                         [](const auto& info) { return std::string(info.param.name); });

// The 20.0 after the zero must not become the longest, nor the zero itself the shortest. With no
// rows at all the starting values come back unchanged, so callers can recognise an empty result.
TEST(LayoutGeometry, AnchorLengthMinMaxStopsAtTheFirstEmptyRow)
{
    RowLengths rows{12.5, 14.0, 13.0, 0, 20.0};
    EXPECT_EQ(AnchorLengthMinMax(0, rows), 12.5);
    EXPECT_EQ(AnchorLengthMinMax(1, rows), 14.0);
    RowLengths none{};
    EXPECT_EQ(AnchorLengthMinMax(0, none), 9999.0);
    EXPECT_EQ(AnchorLengthMinMax(1, none), -1.0);
}

} // namespace
} // namespace tarvek::layout::Anchor_DrawModule

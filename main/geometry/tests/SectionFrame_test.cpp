/*
 * Checks how a world range is fitted into a square drawing frame of 5000 units, and the page and
 * scroll arithmetic around it. SetViewRange puts the bounds of its argument in order and returns
 * the transform that the tests then apply in both directions.
 */
#include "main/geometry/SectionFrame.h"

#include "main/data/SectionData.h"

#include <gtest/gtest.h>

namespace tarvek::section {
namespace {

typDrawRange RangeOf(double xa, double xb, double ya, double yb)
{
    typDrawRange r;
    r.XBoundA = xa;
    r.XBoundB = xb;
    r.YBoundA = ya;
    r.YBoundB = yb;
    return r;
}

// The larger extent sets the scale: 5000 / 100 = 50, so the height of 50 fills 2500, half the
// frame.
TEST(SectionFrame, WideRangeSpansTheFrameAlongX)
{
    typDrawRange r = RangeOf(0, 100, 0, 50);
    const SectionViewTransform t = SetViewRange(r);
    EXPECT_EQ(t.Scale, 50.0);
    EXPECT_EQ(t.ToDrawX(100.0), 5000.0);
    EXPECT_EQ(t.ToDrawY(50.0), 2500.0);
    EXPECT_EQ(t.ToWorldX(5000.0), 100.0);
    EXPECT_EQ(t.ToWorldY(2500.0), 50.0);
}

TEST(SectionFrame, ReversedBoundsAreStoredInOrderAndDrawTheSame)
{
    typDrawRange reversed = RangeOf(100, 0, 50, 0);
    typDrawRange ordered = RangeOf(0, 100, 0, 50);
    const SectionViewTransform a = SetViewRange(reversed);
    const SectionViewTransform b = SetViewRange(ordered);
    EXPECT_EQ(a, b);
    EXPECT_EQ(reversed.XBoundA, 0.0);
    EXPECT_EQ(reversed.XBoundB, 100.0);
    EXPECT_EQ(reversed.YBoundA, 0.0);
    EXPECT_EQ(reversed.YBoundB, 50.0);
}

// With both extents zero there is nothing to divide by, so a fixed scale applies.
TEST(SectionFrame, ZeroWidthAndHeightGiveScaleTen)
{
    typDrawRange r = RangeOf(7, 7, -3, -3);
    EXPECT_EQ(SetViewRange(r).Scale, 10.0);
}

// Here the height decides: 5000 / 400 = 12.5, and the lower bound -10 maps to 0.
TEST(SectionFrame, TallRangeSpansTheFrameAlongY)
{
    typDrawRange r = RangeOf(-10, 10, 20, 420);
    const SectionViewTransform t = SetViewRange(r);
    EXPECT_EQ(t.Scale, 12.5);
    EXPECT_EQ(t.ToDrawY(420.0), 5000.0);
    EXPECT_EQ(t.ToDrawX(-10.0), 0.0);
}

// The negative height runs down from 5250 to -250, which leaves 250 units round the 0 to 5000
// frame on all sides.
TEST(SectionFrame, BoxAndTextSizeAreFixed)
{
    EXPECT_EQ(kFrameBox.Left, -250.0);
    EXPECT_EQ(kFrameBox.Width, 5500.0);
    EXPECT_EQ(kFrameBox.Top, 5250.0);
    EXPECT_EQ(kFrameBox.Height, -5500.0);
    EXPECT_NEAR(kFrameTextSize, 90.90909, 1e-5);
}

TEST(SectionFrame, PageSideIsTheSmallerSideLessTwoPercent)
{
    EXPECT_DOUBLE_EQ(FitViewPageSide(800, 500), 490.0);
    EXPECT_DOUBLE_EQ(FitViewPageSide(300, 500), 294.0);
}

TEST(SectionFrame, ZoomScrollFollowsTheOldFormula)
{
    // 200 %: left = 2 × 550 × 2750 / 5500 - 275 = 275; top = 2 × 400 × (1 - 2750 / 5500) - 200 = 200.
    const ZoomScroll s = ZoomScrollTo(200, 550.0, 400.0, 2750.0, 2750.0);
    EXPECT_DOUBLE_EQ(s.Left, 275.0);
    EXPECT_DOUBLE_EQ(s.Top, 200.0);
}

} // namespace
} // namespace tarvek::section

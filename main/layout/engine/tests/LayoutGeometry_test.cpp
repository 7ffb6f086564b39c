#include "main/layout/engine/LayoutGeometry.h"

#include "main/section/SectionData.h"

#include <gtest/gtest.h>

#include <initializer_list>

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
    EXPECT_TRUE(IsSlopeDownToRight(slipSurface({{0, 10}, {20, 0}})));
    EXPECT_TRUE(IsSlopeDownToRight(slipSurface({{20, 0}, {0, 10}})));
    EXPECT_FALSE(IsSlopeDownToRight(slipSurface({{0, 0}, {20, 10}})));
    EXPECT_FALSE(IsSlopeDownToRight(slipSurface({{20, 10}, {0, 0}})));
    EXPECT_FALSE(IsSlopeDownToRight(slipSurface({{5, 5}})));
    EXPECT_FALSE(IsSlopeDownToRight(slipSurface({})));
    EXPECT_TRUE(IsLineRightToLeft(slipSurface({{20, 0}, {0, 10}}), 1));
    EXPECT_FALSE(IsLineRightToLeft(slipSurface({}), 1));
}

struct SnapCase {
    const char* name;
    double a, b, grid;
    double snappedA, snappedB;
};

class SnapRangeToGridTable : public ::testing::TestWithParam<SnapCase> {};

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

INSTANTIATE_TEST_SUITE_P(LayoutGeometry, SnapRangeToGridTable,
                         ::testing::Values(SnapCase{"Widened", -3.2, 17.96, 5, -5, 20},
                                           SnapCase{"JustAboveAMultiple", -3.2, 20.04, 5, -5, 20},
                                           SnapCase{"PastTheTolerance", -3.2, 20.06, 5, -5, 25},
                                           SnapCase{"OnTheGrid", 0, 100, 10, 0, 100},
                                           SnapCase{"StoredReversed", 17.96, -3.2, 5, 20, -5},
                                           SnapCase{"ZeroIntervalLeftAlone", -3.2, 17.96, 0, -3.2, 17.96},
                                           SnapCase{"NegativeIntervalLeftAlone", -3.2, 17.96, -5, -3.2, 17.96}),
                         [](const auto& info) { return std::string(info.param.name); });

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

} // namespace
} // namespace tarvek::layout::Anchor_DrawModule

#include "main/layout/engine/SlipAngle.h"

#include "main/layout/engine/PatternRows.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tarvek::layout {
namespace {

using section::typPoint2D;

PatternRows crossings(std::initializer_list<typPoint2D> points, std::initializer_list<double> angles)
{
    PatternRows r;
    for (const typPoint2D& p : points)
        r.SlipCrossingPoints[static_cast<std::size_t>(r.SlipCrossingCount++)] = p;
    std::size_t i = 0;
    for (double a : angles) {
        r.RowSlipAngle[i++] = a;
        r.SlipAngleSum += a;
    }
    return r;
}

TEST(SlipAngle, FixedValueRoundedToTwoDecimals)
{
    const SlipAngleResult r = SlipSurfaceAngle(0, 30.125, PatternRows{}, false);
    EXPECT_EQ(r.Theta, 30.13);
    EXPECT_EQ(r.ModeName, "角度固定");
}

TEST(SlipAngle, DrawingAverageIsTheChordOfTheOutermostCrossings)
{
    // leftmost (0, 10), rightmost (20, 0): atan(-10/20) = -26.565..°
    const PatternRows r = crossings({{10, 5}, {0, 10}, {20, 0}}, {20, 25, 30});
    EXPECT_EQ(SlipSurfaceAngle(1, 0, r, true).Theta, 26.57);
    EXPECT_EQ(SlipSurfaceAngle(1, 0, r, false).Theta, -26.57);
    EXPECT_EQ(SlipSurfaceAngle(1, 0, r, true).ModeName, "作図平均");
}

TEST(SlipAngle, DrawingAverageOfOneCrossingIsThatRowsAngle)
{
    EXPECT_EQ(SlipSurfaceAngle(1, 0, crossings({{3, 3}}, {27.123}), true).Theta, 27.12);
}

TEST(SlipAngle, VerticalAndIdenticalChords)
{
    // equal x: the first crossing stays both leftmost and rightmost, so the
    // chord has no length and dy = 0 counts as downward
    EXPECT_EQ(SlipSurfaceAngle(1, 0, crossings({{5, 0}, {5, 4}}, {}), false).Theta, -90.0);
    EXPECT_EQ(SlipSurfaceAngle(1, 0, crossings({{5, 0}, {5, 4}}, {}), true).Theta, 90.0);
    // a vertical chord: p has the larger-or-equal x, so dy runs from q to p
    EXPECT_EQ(ChordAngle({5, 4}, {5, 0}, true), 90.0);
    EXPECT_EQ(ChordAngle({5, 0}, {5, 4}, true), -90.0);
    EXPECT_EQ(ChordAngle({5, 0}, {5, 4}, false), 90.0);
    EXPECT_EQ(ChordAngle({5, 5}, {5, 5}, true), -90.0);
    EXPECT_EQ(ChordAngle({5, 5}, {5, 5}, false), 90.0);
}

TEST(SlipAngle, SimpleAverage)
{
    EXPECT_EQ(SlipSurfaceAngle(2, 0, crossings({{0, 0}, {1, 1}, {2, 2}}, {20, 25, 31}), true).Theta, 25.33);
    // one crossing: the first row's angle, not the sum
    PatternRows one = crossings({{0, 0}}, {20});
    one.SlipAngleSum = 50;
    EXPECT_EQ(SlipSurfaceAngle(2, 0, one, true).Theta, 20.0);
    // a sum of exactly 0
    EXPECT_EQ(SlipSurfaceAngle(2, 0, crossings({{0, 0}, {1, 1}}, {-10, 10}), true).Theta, -10.0);
    // no crossing counted but a sum: no division by zero
    PatternRows none;
    none.SlipAngleSum = 12;
    none.RowSlipAngle[0] = 7;
    EXPECT_EQ(SlipSurfaceAngle(2, 0, none, true).Theta, 7.0);
}

TEST(SlipAngle, OtherModesGiveZeroWithoutName)
{
    const SlipAngleResult r = SlipSurfaceAngle(3, 30, crossings({{0, 0}}, {20}), true);
    EXPECT_EQ(r.Theta, 0.0);
    EXPECT_FALSE(r.HasModeName);
}

} // namespace
} // namespace tarvek::layout

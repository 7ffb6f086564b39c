/*
 * Checks how CreateHari turns an open centre line and a full width into the closed outline of a
 * beam. HariLine builds the input and HariExpect compares the outline vertex by vertex, so the
 * starting corner and the direction count as well as the shape. Unusable input gives a null
 * pointer, while non-finite numbers raise a CadError.
 */
#include "platform/cadcore/Hari.h"

#include "platform/cadcore/CadError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace tarvek::cad {
namespace {

CLine HariLine(std::initializer_list<CDPoint> points, bool closed = false)
{
    // The first test reads 6, 2 and 5 back from the beam as line type, layer and group.
    CLine line(6, 2, 1, 5);
    for (const CDPoint& p : points)
        line.AddPt(p);
    line.SetClosed(closed);
    return line;
}

void HariExpect(const CLine& line, std::initializer_list<CDPoint> expected)
{
    EXPECT_TRUE(line.IsClosed());
    // Must stop on a wrong size, since the loop reads the line by index.
    ASSERT_EQ(line.GetSize(), static_cast<int>(expected.size()));
    int i = 0;
    for (const CDPoint& e : expected) {
        EXPECT_NEAR(line.GetPt(i).x, e.x, 1e-12) << "vertex " << i;
        EXPECT_NEAR(line.GetPt(i).y, e.y, 1e-12) << "vertex " << i;
        ++i;
    }
}

TEST(CreateHari, AStraightBeamHasFlatEnds)
{
    const auto beam = CreateHari(HariLine({{0, 0}, {4, 0}}), 2.0);
    ASSERT_NE(beam, nullptr);
    // Half the width, 1, lies on each side. The outline runs counter-clockwise, hence the positive
    // area 4 * 2 = 8.
    HariExpect(*beam, {{0, -1}, {4, -1}, {4, 1}, {0, 1}});
    EXPECT_DOUBLE_EQ(CoordArea(beam->GetPointArray()), 8.0);
    EXPECT_EQ(beam->GetLineType(), 6);
    EXPECT_EQ(beam->GetLayer(), 2);
    EXPECT_EQ(beam->GetGroupID(), 5);
}

TEST(CreateHari, ARightAngleIsMitred)
{
    // A repeated vertex adds no segment.
    const auto beam = CreateHari(HariLine({{0, 0}, {4, 0}, {4, 0}, {4, 3}}), 2.0);
    ASSERT_NE(beam, nullptr);
    // The outer corner is (5, -1) and the inner one (3, 1). What the mitre adds outside it takes
    // away inside, so the area stays length times width, 14.
    HariExpect(*beam, {{0, -1}, {5, -1}, {5, 3}, {3, 3}, {3, 1}, {0, 1}});
    EXPECT_DOUBLE_EQ(CoordArea(beam->GetPointArray()), (4.0 + 3.0) * 2.0);
}

TEST(CreateHari, ASlopedBeamRunsSquareToItsLine)
{
    // Along (3, 4)/5, half width 5: the sides are offset by (-4, 3) and (4, -3).
    const auto beam = CreateHari(HariLine({{6, 8}, {0, 0}}), 10.0);
    ASSERT_NE(beam, nullptr);
    // The outline begins beside (0, 0), although the line was drawn from (6, 8), and still runs
    // counter-clockwise.
    HariExpect(*beam, {{-4, 3}, {4, -3}, {10, 5}, {2, 11}});
}

TEST(CreateHari, NothingWithoutAWidthOrASegment)
{
    EXPECT_EQ(CreateHari(HariLine({{0, 0}, {4, 0}}), 0.0), nullptr);
    EXPECT_EQ(CreateHari(HariLine({{0, 0}, {4, 0}}), -1.0), nullptr);
    EXPECT_EQ(CreateHari(HariLine({{1, 1}, {1, 1}}), 2.0), nullptr);
    EXPECT_EQ(CreateHari(CLine(), 2.0), nullptr);
    // A closed line is turned down despite having segments and a width.
    EXPECT_EQ(CreateHari(HariLine({{0, 0}, {4, 0}, {4, 4}}, true), 2.0), nullptr);
}

TEST(CreateHari, NonFiniteWidthOrPointIsRefused)
{
    const CLine line = HariLine({{0, 0}, {4, 0}});
    // An infinite width is positive, yet it has to throw and not count as a usable width.
    for (const double w : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        try {
            CreateHari(line, w);
            ADD_FAILURE() << "no error for " << w;
        } catch (const CadError& e) {
            EXPECT_EQ(e.kind(), CadError::Kind::NonFinite);
        }
    }
    // a line never holds an overflowed vertex: the move is refused
    CLine far = HariLine({{1e308, 0}, {1.5e308, 0}});
    // Both points are finite, but the move would take them to 2e308 and 2.5e308, beyond the range
    // of double.
    EXPECT_THROW(far.Move({1e308, 0}), CadError);
    EXPECT_NE(CreateHari(HariLine({{0, 0}, {4, 0}}), 1.0), nullptr);
}

} // namespace
} // namespace tarvek::cad

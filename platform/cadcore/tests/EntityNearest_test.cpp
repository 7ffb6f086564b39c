// Each kind's nearest point, and the pick that measures with it.
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace tarvek::cad {
namespace {

constexpr double kEntityNearInf = std::numeric_limits<double>::infinity();

std::unique_ptr<CLine> EntityNearLine(std::initializer_list<CDPoint> points)
{
    auto line = std::make_unique<CLine>();
    for (const CDPoint& p : points)
        line->AddPt(p);
    return line;
}

TEST(EntityNearestTest, AnEllipseIsMeasuredToItsCurve)
{
    const CEllipse ellipse(CDPoint(0, 0), 10.0, 5.0, 0.0, 0.0, 2 * std::numbers::pi, 0);
    CDPoint nearest;
    EXPECT_NEAR(ellipse.GetNearestPoint({0, 8}, nearest), 3.0, 1e-9);
    EXPECT_NEAR(nearest.x, 0.0, 1e-6);
    EXPECT_NEAR(nearest.y, 5.0, 1e-9);
    EXPECT_NEAR(ellipse.GetNearestPoint({14, 0}, nearest), 4.0, 1e-9);
    EXPECT_NEAR(ellipse.GetNearestPoint({0, 0}, nearest), 5.0, 1e-9);
    // A point of the curve between two drawn vertices (t = 0.05): on it,
    // not a chord's sag away.
    const CDPoint on(10 * std::cos(0.05), 5 * std::sin(0.05));
    EXPECT_LT(ellipse.GetNearestPoint(on, nearest), 1e-9);
    CDPoint near;
    double distance = -1.0;
    int index = 3;
    ASSERT_EQ(ellipse.GetOnlineNear({14, 0}, near, distance, nullptr, &index), 1);
    EXPECT_EQ(index, -1);
    EXPECT_NEAR(distance, 4.0, 1e-9);
    EXPECT_NEAR(ellipse.GetArea(), 50 * std::numbers::pi, 1e-9);
}

TEST(EntityNearestTest, AnEllipticArcBeyondItsSweepAnswersAnEnd)
{
    // The upper half of the 10 by 5 ellipse; (0, -8) is nearest to neither
    // half's inside but to both ends, sqrt 164 away: the start wins.
    const CEllipse half(CDPoint(0, 0), 10.0, 5.0, 0.0, 0.0, std::numbers::pi, 1);
    CDPoint nearest;
    EXPECT_NEAR(half.GetNearestPoint({0, -8}, nearest), std::sqrt(164.0), 1e-9);
    EXPECT_NEAR(std::fabs(nearest.x), 10.0, 1e-9);
    EXPECT_NEAR(nearest.y, 0.0, 1e-9);
}

TEST(EntityNearestTest, ATextIsMeasuredToItsOutlineAndZeroInside)
{
    // Four characters 2 wide with 0.5 between, 3 high, left and bottom at
    // the origin: the outline (0, 0) to (9.5, 3).
    const CText text("ABCD", CDPoint(0, 0), 2.0, 3.0, 0.5, 0.0, 8u);
    CDPoint nearest;
    EXPECT_DOUBLE_EQ(text.GetNearestPoint({4, 1}, nearest), 0.0);
    EXPECT_EQ(nearest, CDPoint(4, 1));
    EXPECT_NEAR(text.GetNearestPoint({12.5, 7}, nearest), 5.0, 1e-12);
    EXPECT_NEAR(nearest.x, 9.5, 1e-12);
    EXPECT_NEAR(nearest.y, 3.0, 1e-12);
    // A text has no curve to stand on.
    double distance = 0.0;
    EXPECT_EQ(text.GetOnlineNear({4, 1}, nearest, distance), 0);
    EXPECT_EQ(text.IsStrokeCross({-1, 1, 20, 1}, 0.0), 0);
}

TEST(EntityNearestTest, AHatchIsZeroInsideAndAMarkByItsSquare)
{
    CHatch hatch;
    for (const CDPoint& p : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 10), CDPoint(0, 10)})
        hatch.AddPt(p);
    CDPoint nearest;
    EXPECT_DOUBLE_EQ(hatch.GetNearestPoint({5, 5}, nearest), 0.0);
    EXPECT_DOUBLE_EQ(hatch.GetNearestPoint({13, 14}, nearest), 5.0);
    EXPECT_EQ(hatch.IsStrokeCross({5, 5, 5, 15}, 0.0), 1);

    CPointMark mark;
    mark.SetMarkSize10(20); // 2 mm: the square (-1, -1) to (1, 1)
    mark.SetPoint(0, {0, 0});
    EXPECT_DOUBLE_EQ(mark.GetNearestPoint({4, 5}, nearest), 5.0);
    EXPECT_EQ(nearest, CDPoint(1, 1));
}

TEST(EntityNearestTest, ABlockIsMeasuredToItsMembers)
{
    CBlock block("B");
    block.AddTail(EntityNearLine({{0, 0}, {10, 0}}));
    block.AddTail(std::make_unique<CArc>(CDPoint(20, 0), 2.0, 0, 0.0, 0.0));
    CDPoint nearest;
    // Inside the block's box, 4 from the line and 3 from the circle.
    EXPECT_DOUBLE_EQ(block.GetNearestPoint({15, 4}, nearest), std::sqrt(41.0) - 2.0);
    EXPECT_DOUBLE_EQ(block.GetNearestPoint({5, 4}, nearest), 4.0);
    EXPECT_EQ(nearest, CDPoint(5, 0));
    EXPECT_EQ(block.IsStrokeCross({5, -1, 5, 1}, 0.0), 1);
    EXPECT_EQ(block.IsStrokeCross({15, -1, 15, 1}, 0.0), 0);
    EXPECT_TRUE(std::isinf(CBlock("empty").GetNearestPoint({0, 0}, nearest)));
    EXPECT_EQ(kEntityNearInf, CBlock("empty").GetNearestPoint({0, 0}, nearest));
}

TEST(EntityNearestTest, ThePickDoesNotCatchACircleNearItsCentre)
{
    CObjManage manage;
    manage.AddTail(std::make_unique<CArc>(CDPoint(0, 0), 10.0, 0, 0.0, 0.0));
    CDPoint nearest(7, 7);
    double distance = -1.0;
    EXPECT_EQ(manage.GetSnapedStroke({0.5, 0.5}, nearest, distance, 1.5), nullptr);
    EXPECT_EQ(nearest, CDPoint(7, 7));
    const CStroke* hit = manage.GetSnapedStroke({10.5, 0}, nearest, distance, 1.5);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetStrokeType(), stroke_type::kArc);
    EXPECT_DOUBLE_EQ(distance, 0.5);
    EXPECT_NEAR(nearest.x, 10.0, 1e-12);
    EXPECT_NEAR(nearest.y, 0.0, 1e-12);
}

TEST(EntityNearestTest, ThePickFindsALineInsideALargerCircle)
{
    CObjManage manage;
    manage.AddTail(EntityNearLine({{-2, 1}, {2, 1}}));
    // Drawn last, so it would win a tie: the box measure put it at 0.
    manage.AddTail(std::make_unique<CArc>(CDPoint(0, 0), 10.0, 0, 0.0, 0.0));
    CDPoint nearest;
    double distance = -1.0;
    const CStroke* hit = manage.GetSnapedStroke({0, 0}, nearest, distance, 1.5);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetStrokeType(), stroke_type::kLine);
    EXPECT_DOUBLE_EQ(distance, 1.0);
    EXPECT_EQ(nearest, CDPoint(0, 1));
}

TEST(EntityNearestTest, ThePickMeasuresAnArcToItsEndBeyondTheSweep)
{
    CObjManage manage;
    manage.AddTail(std::make_unique<CArc>(CDPoint(0, 0), 10.0, 1, 0.0, std::numbers::pi / 2));
    CDPoint nearest;
    double distance = -1.0;
    // Inside the arc's box near (10, 0)'s circle point below the start: the
    // start, 1 away.
    const CStroke* hit = manage.GetSnapedStroke({10, -1}, nearest, distance, 1.5);
    ASSERT_NE(hit, nullptr);
    EXPECT_DOUBLE_EQ(distance, 1.0);
    EXPECT_EQ(manage.GetSnapedStroke({-1, -1}, nearest, distance, 1.5), nullptr);
}

} // namespace
} // namespace tarvek::cad

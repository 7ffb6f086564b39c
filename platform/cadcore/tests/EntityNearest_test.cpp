// Each kind's nearest point, and the pick that measures with it.
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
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
    EXPECT_EQ(ellipse.IsStrokeCross({0, 0, 0, 10}, 0.0), 1);
    EXPECT_EQ(ellipse.IsStrokeCross({0, 0, 0, 4}, 0.0), 0);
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
    // Four half-width characters at width 2 (each 1 long) with 0.5 between,
    // 3 high, left and bottom at the origin: the outline (0, 0) to (5.5, 3).
    // (12.5, 7) is 7 right of it and 4 above: sqrt(49 + 16).
    const CText text("ABCD", CDPoint(0, 0), 2.0, 3.0, 0.5, 0.0, 8u);
    CDPoint nearest;
    EXPECT_DOUBLE_EQ(text.GetNearestPoint({4, 1}, nearest), 0.0);
    EXPECT_EQ(nearest, CDPoint(4, 1));
    EXPECT_NEAR(text.GetNearestPoint({12.5, 7}, nearest), std::sqrt(65.0), 1e-12);
    EXPECT_NEAR(nearest.x, 5.5, 1e-12);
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

TEST(EntityNearestTest, ADimensionIsMeasuredToItsLinesNotItsText)
{
    // The dimension line (0, 10) to (20, 10), extension lines from (0, 0)
    // and (20, 0) up to it.
    CSizeLine size({0, 10}, {20, 10}, {0, 0}, {20, 0});
    size.SetExtension(0.0, 0.0);
    CDPoint nearest;
    EXPECT_NEAR(size.GetNearestPoint({10, 13}, nearest), 3.0, 1e-12);
    EXPECT_NEAR(size.GetNearestPoint({-2, 5}, nearest), 2.0, 1e-12);
    EXPECT_NEAR(nearest.x, 0.0, 1e-12);
    EXPECT_NEAR(nearest.y, 5.0, 1e-12);
}

TEST(EntityNearestTest, APulloutIsMeasuredToItsLeader)
{
    CLine leader;
    leader.AddPt({0, 0});
    leader.AddPt({20, 0});
    const CPulloutLine pullout(&leader, "A");
    CDPoint nearest;
    EXPECT_NEAR(pullout.GetNearestPoint({10, -2}, nearest), 2.0, 1e-12);
    EXPECT_NEAR(nearest.x, 10.0, 1e-12);
}

TEST(EntityNearestTest, KindsWithoutTheMembersAnswerNone)
{
    CPointMark mark;
    mark.SetPoint(0, {3, 3});
    CDPoint nearest(1, 1);
    double distance = -1.0;
    EXPECT_EQ(mark.GetOnlineNear({0, 0}, nearest, distance), 0);
    EXPECT_EQ(nearest, CDPoint(1, 1));
    EXPECT_FALSE(mark.SectionPicup({0, 0}).has_value());
    int index = 5;
    EXPECT_EQ(mark.GetOldPoint({2, 2}, index), CDPoint(2, 2));
    EXPECT_EQ(index, -1);
    CPointMark copy = mark;
    EXPECT_EQ(copy.MakePara(mark, nullptr, nullptr, 1.0), 0);
    const std::vector<CDPoint> at = {{3, 3}};
    EXPECT_EQ(mark.Cut(at), nullptr);
    EXPECT_EQ(mark.IsStrokeCross({0, 0, 6, 6}, 0.0), 0);
    EXPECT_EQ(mark.GetArea(), 0.0);
    // Offset moves a kind without vertices only as a whole.
    mark.Offset({1, 1}, 0);
    EXPECT_EQ(mark.GetPoint(), CDPoint(3, 3));
    mark.Offset({1, 1}, 1);
    EXPECT_EQ(mark.GetPoint(), CDPoint(2, 2));
    const std::unique_ptr<CStroke> moved = mark.Copy({2, 2});
    EXPECT_EQ(dynamic_cast<const CPointMark&>(*moved).GetPoint(), CDPoint(0, 0));
}

TEST(EntityNearestTest, NonFiniteArgumentsAreRefused)
{
    CLine line;
    line.AddPt({0, 0});
    line.AddPt({10, 0});
    const CArc arc(CDPoint(0, 0), 1.0, 0, 0.0, 0.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CDPoint nearest;
    double distance = 0.0;
    EXPECT_THROW(line.GetOnlineNear({nan, 0}, nearest, distance), CadError);
    EXPECT_THROW(arc.GetOnlineNear({0, kEntityNearInf}, nearest, distance), CadError);
    CLine copy = line;
    EXPECT_THROW(copy.MakePara(line, nullptr, nullptr, nan), CadError);
    const std::vector<CDPoint> at = {{nan, 0}};
    EXPECT_THROW(line.Cut(at), CadError);
    EXPECT_THROW(line.IsStrokeCross({0, -1, nan, 1}, 0.0), CadError);
    EXPECT_THROW(line.PolyRgn({nan, nan}), CadError);
}

TEST(EntityNearestTest, AZeroLengthSegmentIsPassedByForTheNextOne)
{
    CLine line;
    line.AddPt({0, 0});
    line.AddPt({0, 0});
    line.AddPt({10, 0});
    CDPoint nearest;
    double distance = 0.0;
    CVect segment;
    int index = -1;
    ASSERT_EQ(line.GetOnlineNear({5, 3}, nearest, distance, &segment, &index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(segment, CVect(0, 0, 10, 0));
    // Before the start both segments answer (0, 0): the first, of no length.
    ASSERT_EQ(line.GetOnlineNear({-1, 0}, nearest, distance, &segment, &index), 1);
    EXPECT_EQ(index, 0);
    EXPECT_DOUBLE_EQ(distance, 1.0);
    // The parallel passes the repeated point over.
    CLine para = line;
    ASSERT_EQ(para.MakePara(line, nullptr, nullptr, 1.0), 1);
    ASSERT_EQ(para.GetSize(), 2);
    EXPECT_EQ(para.GetPt(0), CDPoint(0, 1));
    EXPECT_EQ(para.GetPt(1), CDPoint(10, 1));
}

TEST(EntityNearestTest, AnArcAcrossTheLevelLeftDirection)
{
    // From 3 pi / 4 to 5 pi / 4: the direction pi, which MyAtan answers for
    // a point straight left, lies inside.
    const CArc arc(CDPoint(0, 0), 10.0, 1, 0.75 * std::numbers::pi, 1.25 * std::numbers::pi);
    CDPoint nearest;
    EXPECT_DOUBLE_EQ(arc.GetNearestPoint({-12, 0}, nearest), 2.0);
    EXPECT_NEAR(nearest.x, -10.0, 1e-12);
    EXPECT_NEAR(nearest.y, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(arc.GetNearestPoint({-12, -0.0}, nearest), 2.0);
    // Straight right is outside: an end, both as near (the start wins).
    EXPECT_NEAR(arc.GetNearestPoint({12, 0}, nearest), std::hypot(12 + 10 * std::sqrt(0.5), 10 * std::sqrt(0.5)),
                1e-12);
    EXPECT_GT(nearest.y, 0.0);
    const std::vector<CDPoint> at = {{-10, 0}};
    const auto pieces = arc.Cut(at);
    ASSERT_NE(pieces, nullptr);
    ASSERT_EQ(pieces->GetCount(), 2);
    EXPECT_NEAR(dynamic_cast<const CArc&>(pieces->GetAt(1)).GetAngleS(), std::numbers::pi, 1e-12);
}

TEST(EntityNearestTest, CutAnEllipseOnItsParameter)
{
    const double pi = std::numbers::pi;
    const CEllipse ellipse(CDPoint(0, 0), 10.0, 5.0, 0.0, 0.0, 2 * pi, 0);
    // The top (t = pi/2), the left end (t = pi) and a point just off.
    const std::vector<CDPoint> at = {{-10, 0}, {0, 5}, {0, 5.001}};
    const auto pieces = ellipse.Cut(at);
    ASSERT_NE(pieces, nullptr);
    ASSERT_EQ(pieces->GetCount(), 2);
    const auto& first = dynamic_cast<const CEllipse&>(pieces->GetAt(0));
    const auto& second = dynamic_cast<const CEllipse&>(pieces->GetAt(1));
    EXPECT_EQ(first.GetArcFlag(), 1);
    EXPECT_NEAR(first.GetAngleS(), pi / 2, 1e-12);
    EXPECT_NEAR(first.GetSweep(), pi / 2, 1e-12);
    EXPECT_NEAR(second.GetAngleS(), pi, 1e-12);
    EXPECT_NEAR(second.GetSweep(), 3 * pi / 2, 1e-12);

    // The upper half turned a quarter: its top (-5, 0) is t = pi/2.
    const CEllipse half(CDPoint(0, 0), 10.0, 5.0, pi / 2, 0.0, pi, 1);
    const std::vector<CDPoint> top = {{-5, 0}, {0, 10}};
    const auto halves = half.Cut(top);
    ASSERT_NE(halves, nullptr);
    ASSERT_EQ(halves->GetCount(), 2);
    EXPECT_NEAR(dynamic_cast<const CEllipse&>(halves->GetAt(0)).GetAngleE(), pi / 2, 1e-12);
    EXPECT_NEAR(dynamic_cast<const CEllipse&>(halves->GetAt(1)).GetAngleS(), pi / 2, 1e-12);
    const std::vector<CDPoint> off = {{0, -10}};
    EXPECT_EQ(half.Cut(off), nullptr);
}

} // namespace
} // namespace tarvek::cad

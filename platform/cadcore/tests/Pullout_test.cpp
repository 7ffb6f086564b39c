#include "platform/cadcore/Pullout.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace tarvek::cad {
namespace {

CLine PulloutPolyline(std::initializer_list<CDPoint> points)
{
    CLine line;
    for (const CDPoint& p : points)
        line.AddPt(p);
    return line;
}

void PulloutExpectPoint(const CDPoint& got, const CDPoint& want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}

// "AB" 2 wide, 3 tall, 1 apart: 5 long
CPulloutLine PulloutWithText(std::initializer_list<CDPoint> points)
{
    const CLine line = PulloutPolyline(points);
    CPulloutLine p(&line, "");
    p.GetLineText().SetSize(2, 3, 1);
    p.SetPulloutStr("AB");
    return p;
}

TEST(CPulloutLine, TextStandsReadablyOnTheShelf)
{
    struct Case {
        std::initializer_list<CDPoint> leader;
        double offset;
        CDPoint org;
        double angle;
        const char* what;
    };
    for (const Case& c : {
             Case{{{0, 0}, {5, 5}, {15, 5}}, 0.0, {5, 5}, 0.0, "shelf to the right"},
             Case{{{0, 0}, {5, 5}, {15, 5}}, 0.5, {5, 5.5}, 0.0, "lifted by the offset"},
             Case{{{0, 0}, {5, 5}, {-5, 5}}, 0.0, {-5, 5}, 0.0, "shelf to the left: from its far end"},
             Case{{{5, 0}, {0, 10}, {0, 0}}, 0.5, {-0.5, 0}, std::numbers::pi / 2, "shelf straight down reads up"},
             Case{{{5, 0}, {0, 0}, {0, 10}}, 0.0, {0, 0}, std::numbers::pi / 2, "shelf straight up"},
         }) {
        const CPulloutLine p = [&] {
            const CLine line = PulloutPolyline(c.leader);
            CPulloutLine q(&line, "");
            q.GetLineText().SetSize(2, 3, 1);
            q.SetTextOffset(c.offset);
            q.SetPulloutStr("AB");
            return q;
        }();
        PulloutExpectPoint(p.GetLineText().GetOrg(), c.org, c.what);
        EXPECT_NEAR(p.GetLineText().GetAngle(), c.angle, 1e-12) << c.what;
        EXPECT_EQ(p.GetLineText().GetPosition(), 8u) << c.what;
    }
    EXPECT_EQ(PulloutWithText({{0, 0}}).GetStrokeType(), 6);
    EXPECT_EQ(PulloutWithText({{0, 0}}).GetPulloutKind(), pullout_kind::kLine);
}

// The inset moves the text along the shelf from its left end, the offset
// across it: 2 along and 0.5 up on a shelf to the right from (5, 5) is
// (7, 5.5); on one straight up from (0, 0), 2 up and 0.5 to the left is
// (-0.5, 2). Both stay through a move of the leader.
TEST(CPulloutLine, TheInsetMovesTheTextAlongTheShelf)
{
    CPulloutLine right = PulloutWithText({{0, 0}, {5, 5}, {15, 5}});
    right.SetTextInset(2.0);
    right.SetTextOffset(0.5);
    PulloutExpectPoint(right.GetLineText().GetOrg(), {7, 5.5}, "shelf to the right");
    right.Move({1, 1});
    PulloutExpectPoint(right.GetLineText().GetOrg(), {8, 6.5}, "moved");
    CPulloutLine up = PulloutWithText({{5, 0}, {0, 0}, {0, 10}});
    up.SetTextInset(2.0);
    up.SetTextOffset(0.5);
    PulloutExpectPoint(up.GetLineText().GetOrg(), {-0.5, 2}, "shelf straight up");
    EXPECT_DOUBLE_EQ(up.GetTextInset(), 2.0);
    EXPECT_THROW(up.SetTextInset(std::numeric_limits<double>::infinity()), CadError);
}

TEST(CPulloutLine, BuiltPointByPointWithThePositionAngle)
{
    CPulloutLine p(nullptr, "A");
    p.SetPulloutTextPosAngle(1.0);
    p.AddPt({3, 4});
    EXPECT_EQ(p.GetLineText().GetOrg(), CDPoint(3, 4)) << "no shelf yet: at the first point";
    EXPECT_DOUBLE_EQ(p.GetLineText().GetAngle(), 1.0);
    p.AddPt({3, 4});
    EXPECT_DOUBLE_EQ(p.GetLineText().GetAngle(), 1.0) << "a zero-length shelf is none";
    p.AddPt({1, 4});
    EXPECT_EQ(p.GetLineText().GetOrg(), CDPoint(1, 4));
    EXPECT_DOUBLE_EQ(p.GetLineText().GetAngle(), 0.0);
    EXPECT_THROW(p.AddPt({std::numeric_limits<double>::quiet_NaN(), 0}), CadError);
    EXPECT_THROW(p.SetPulloutTextPosAngle(std::numeric_limits<double>::infinity()), CadError);
    EXPECT_EQ(p.GetLeader().GetSize(), 3);
    EXPECT_FALSE(CPulloutLine().GetBox().has_value());
}

TEST(CPulloutLine, ArrowAtTheFirstPointAndBox)
{
    const CPulloutLine p = PulloutWithText({{0, 0}, {5, 5}, {15, 5}});
    test_support::RecordingCanvas canvas;
    p.Draw(canvas, DrawMode::Final, {}, {});
    // back along 45 degrees: wings at 60 and 30 degrees, 3 long
    ASSERT_EQ(canvas.calls.size(), 7u);
    EXPECT_EQ(canvas.calls[2], "polyline (0.000,0.000) (5.000,5.000) (15.000,5.000)");
    EXPECT_EQ(canvas.calls[3], "polyline (1.500,2.598) (0.000,0.000) (2.598,1.500)");
    EXPECT_EQ(canvas.calls[6], "text (5.000,5.000) AB  h3.000 w2.000 a0.000");
    const auto box = p.GetBox();
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(*box, CVect(0, 0, 15, 8)) << "the text reaches 3 above the shelf";
}

TEST(CPulloutLine, MovedRotatedAndMirrored)
{
    CPulloutLine moved = PulloutWithText({{0, 0}, {5, 5}, {15, 5}});
    moved.Move({1, -1});
    EXPECT_EQ(moved.GetLeader().GetPt(2), CDPoint(16, 4));
    PulloutExpectPoint(moved.GetLineText().GetOrg(), {6, 4}, "moved");

    CPulloutLine turned = PulloutWithText({{0, 0}, {5, 5}, {15, 5}});
    turned.Rotate({0, 0}, std::numbers::pi / 2);
    PulloutExpectPoint(turned.GetLeader().GetPt(2), {-5, 15}, "turned leader");
    PulloutExpectPoint(turned.GetLineText().GetOrg(), {-5, 5}, "turned text on the shelf (-5, 5)-(-5, 15)");
    EXPECT_NEAR(turned.GetLineText().GetAngle(), std::numbers::pi / 2, 1e-12);

    CPulloutLine mirrored = PulloutWithText({{0, 0}, {5, 5}, {15, 5}});
    mirrored.Mirror({0, 0}, {0, 1});
    PulloutExpectPoint(mirrored.GetLeader().GetPt(2), {-15, 5}, "mirrored leader");
    PulloutExpectPoint(mirrored.GetLineText().GetOrg(), {-15, 5}, "mirrored text from the shelf's left end");
    EXPECT_NEAR(mirrored.GetLineText().GetAngle(), 0, 1e-12);
    EXPECT_THROW(mirrored.Mirror({2, 2}, {2, 2}), CadError);
    EXPECT_THROW(mirrored.Move({0, std::numeric_limits<double>::infinity()}), CadError);
}

TEST(CPulloutIron, ArrowsAtItsFirstPointsAndMarksAfterTheText)
{
    const CLine line = PulloutPolyline({{0, 0}, {0, 10}, {10, 10}});
    CPulloutIron iron(&line, 2, "", "", "");
    for (CText* t : {&iron.GetLineText(), &iron.GetLargeMark(), &iron.GetSmallMark()})
        t->SetSize(1, 2, 0);
    iron.GetLargeMark().SetString("A");
    iron.GetSmallMark().SetString("b");
    iron.SetPulloutStr("D13");
    EXPECT_EQ(iron.GetPulloutKind(), pullout_kind::kIron);
    EXPECT_EQ(iron.GetLineText().GetOrg(), CDPoint(0, 10));
    // width 1: a byte 0.5 long
    PulloutExpectPoint(iron.GetLargeMark().GetOrg(), {1.5, 10}, "large mark after 3 bytes");
    PulloutExpectPoint(iron.GetSmallMark().GetOrg(), {2, 10}, "small mark after the large");

    test_support::RecordingCanvas canvas;
    iron.Draw(canvas, DrawMode::Final, {}, {});
    // arrow at (0, 0) back along +y: wings at 105 and 75 degrees; at (0, 10)
    // back along +x: wings at 15 and -15 degrees
    ASSERT_GE(canvas.calls.size(), 5u);
    EXPECT_EQ(canvas.calls[3], "polyline (-0.776,2.898) (0.000,0.000) (0.776,2.898)");
    EXPECT_EQ(canvas.calls[4], "polyline (2.898,10.776) (0.000,10.000) (2.898,9.224)");

    const CPulloutIron one(&line, 0, "X", "", "");
    EXPECT_EQ(one.GetArrowCount(), 1) << "below 1 counts as 1";
    const auto copy = iron.Clone();
    EXPECT_EQ(static_cast<const CPulloutIron&>(*copy).GetSmallMark().GetString(), "b");
}

TEST(CPulloutBalloon, CircleTouchesTheLeaderEnd)
{
    const CLine line = PulloutPolyline({{0, 0}, {10, 0}});
    CPulloutBalloon balloon(&line, 1, "12.35", "", "");
    balloon.GetBalloonText().SetSize(3, 4, 0);
    balloon.SetPulloutStr("12.35", "1", 1);
    // the balloon text "1" at width 3: 1.5 x 4, half its diagonal
    // sqrt(2.25 + 16) / 2 = sqrt(73) / 4, plus 1
    const double radius = std::sqrt(73.0) / 4.0 + 1.0;
    EXPECT_NEAR(balloon.GetBalloonRadius(), radius, 1e-12);
    PulloutExpectPoint(balloon.GetBalloonCentre(), {10 + radius, 0}, "centre");
    PulloutExpectPoint(balloon.GetBalloonText().GetLowerLeft(), {10 + radius - 0.75, -2}, "balloon text centred");
    EXPECT_EQ(balloon.GetPulloutKind(), pullout_kind::kBalloon);
    EXPECT_EQ(balloon.GetMainTextDrawing(), 1);

    // a renewal of the strings alone keeps the places
    balloon.SetPulloutStr("9.00", "22", 0);
    EXPECT_EQ(balloon.GetBalloonText().GetString(), "22");
    EXPECT_NEAR(balloon.GetBalloonRadius(), radius, 1e-12);

    balloon.Move({1, 1});
    // re-placed for "22", 3 x 4: radius 5 / 2 + 1 = 3.5 beyond the moved end
    // (11, 1)
    EXPECT_DOUBLE_EQ(balloon.GetBalloonRadius(), 3.5);
    EXPECT_DOUBLE_EQ(balloon.GetBalloonCentre().x, 14.5);
    EXPECT_NEAR(balloon.GetBalloonCentre().y, 1, 1e-12);
    const auto box = balloon.GetBox();
    ASSERT_TRUE(box.has_value());

    test_support::RecordingCanvas canvas;
    balloon.Draw(canvas, DrawMode::Xor, {}, {});
    bool circle = false;
    for (const std::string& call : canvas.calls)
        circle = circle || call.rfind("arc ", 0) == 0;
    EXPECT_TRUE(circle);
}

TEST(CPulloutBalloon, NamedToBeFoundAgain)
{
    CPulloutBalloon a(nullptr, 1, "", "", "");
    CPulloutBalloon b(nullptr, 1, "", "", "");
    a.SetBaloonNameAuto("");
    b.SetBaloonNameAuto("");
    EXPECT_EQ(a.GetEntName().rfind("BALLOON-", 0), 0u);
    EXPECT_EQ(a.GetEntName().size(), 24u);
    EXPECT_NE(a.GetEntName(), b.GetEntName());
    a.SetBaloonNameAuto("FRAME-12");
    EXPECT_EQ(a.GetEntName(), "FRAME-12");
}

} // namespace
} // namespace tarvek::cad

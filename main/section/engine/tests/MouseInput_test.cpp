#include "main/section/engine/MouseInput.h"

#include "main/data/SectionData.h"
#include "main/geometry/SectionFrame.h"
#include "main/section/engine/CoordinateCopy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::section {
namespace {

SlopeSection WithGroundAndSlip()
{
    SlopeSection s;
    s.SectionLines(0, 0) = {10, 50};
    s.SectionLines(1, 0) = {40, 20};
    s.SectionLineCounts[0] = 2;
    s.SectionLines(0, 1) = {12, 45};
    s.SectionLines(1, 1) = {30, 18};
    s.SectionLineCounts[1] = 2;
    return s;
}

TEST(MouseReadout, ShowsBothCoordinatesWithThreeDecimals)
{
    EXPECT_EQ(CoordinateReadout(12.3456, -0.5), "( X , Y ) = ( 12.346 , -0.500 )");
}

TEST(MouseRounding, RoundsDownToTheMillimetre)
{
    EXPECT_DOUBLE_EQ(RoundDownToMillimetre(12.3459), 12.345);
    EXPECT_DOUBLE_EQ(RoundDownToMillimetre(-1.0001), -1.001);
}

TEST(MouseNearest, FirstNearestPointWinsAndAnEmptyLineLeavesThePosition)
{
    SlopeSection s = WithGroundAndSlip();
    double x = 25;
    double y = 35;
    EXPECT_EQ(NearestLinePoint(s, 0, x, y), 0); // both 21.2 m away: the first wins
    EXPECT_EQ(x, 10.0);
    x = 1;
    y = 2;
    EXPECT_EQ(NearestLinePoint(s, 5, x, y), -1);
    EXPECT_EQ(x, 1.0);
}

TEST(MouseSnap, TakesTheNearestPointOfTheOtherLines)
{
    SlopeSection s = WithGroundAndSlip();
    double x = 11;
    double y = 49;
    SnapToOtherLines(s, kSlipSurfaceLine, x, y);
    EXPECT_EQ(x, 10.0);
    EXPECT_EQ(y, 50.0);
    SlopeSection onlyOne;
    onlyOne.SectionLines(0, 1) = {3, 3};
    onlyOne.SectionLineCounts[1] = 1;
    x = 7;
    y = 8;
    SnapToOtherLines(onlyOne, kSlipSurfaceLine, x, y);
    EXPECT_EQ(x, 7.0);
    EXPECT_EQ(y, 8.0);
}

TEST(MouseRowSelection, SelectsWithinOneMetreOnly)
{
    SlopeSection s = WithGroundAndSlip();
    EXPECT_EQ(RowNearClick(s, 0, 40.9, 20.9), 2);
    EXPECT_EQ(RowNearClick(s, 0, 41.0, 20.0), 0);
}

MouseUpContext Panel()
{
    MouseUpContext c;
    c.CoordinatePanel = true;
    c.ViewWidth = 550;
    c.ViewHeight = 400;
    return c;
}

TEST(SectionMouseSequence, AClickWithoutMovementClicks)
{
    SlopeSection s;
    SectionMouse mouse;
    mouse.Down(100, 200);
    const MouseUpAction a = mouse.Up(Panel(), 100, 200, s, 0, SectionViewTransform{});
    EXPECT_EQ(a.Action, MouseUpAction::Kind::Click);
    EXPECT_EQ(a.FrameX, 100.0);
    EXPECT_FALSE(a.ZoomPercent);
    EXPECT_FALSE(mouse.IsDown());
}

TEST(SectionMouseSequence, TheZoomButtonMakesTheNextClickOnlyZoom)
{
    SlopeSection s;
    SectionMouse mouse;
    ASSERT_TRUE(mouse.ArmZoom());
    mouse.Down(2750, 2750);
    const MouseUpAction a = mouse.Up(Panel(), 2750, 2750, s, 0, SectionViewTransform{});
    EXPECT_EQ(a.Action, MouseUpAction::Kind::Nothing);
    ASSERT_TRUE(a.ZoomPercent);
    EXPECT_EQ(*a.ZoomPercent, 200);
    EXPECT_DOUBLE_EQ(a.Scroll.Left, 275.0);
    // Zoomed: a press that moves enters nothing, one that does not clicks.
    mouse.Down(10, 10);
    mouse.Move(12, 10);
    EXPECT_EQ(mouse.Up(Panel(), 12, 10, s, 0, SectionViewTransform{}).Action, MouseUpAction::Kind::Nothing);
    mouse.Down(10, 10);
    mouse.Move(10, 10);
    EXPECT_EQ(mouse.Up(Panel(), 10, 10, s, 0, SectionViewTransform{}).Action, MouseUpAction::Kind::Click);
}

TEST(SectionMouseSequence, ZoomIsRefusedAfterSixSteps)
{
    SlopeSection s;
    SectionMouse mouse;
    for (int i = 0; i < kMaxZoomSteps; ++i) {
        ASSERT_TRUE(mouse.ArmZoom());
        mouse.Down(0, 0);
        mouse.Up(Panel(), 0, 0, s, 0, SectionViewTransform{});
    }
    EXPECT_EQ(mouse.ZoomPercent(), 700);
    EXPECT_FALSE(mouse.ArmZoom());
    mouse.ResetZoom();
    EXPECT_EQ(mouse.ZoomPercent(), 100);
}

TEST(SectionMouseSequence, StrataTabRightClickAndShiftClick)
{
    SlopeSection s = WithGroundAndSlip();
    SectionMouse mouse;
    MouseUpContext strata = Panel();
    strata.StrataTableTab = true;
    mouse.Down(0, 0);
    EXPECT_EQ(mouse.Up(strata, 0, 0, s, 0, SectionViewTransform{}).Action, MouseUpAction::Kind::Nothing);

    MouseUpContext right = Panel();
    right.RightButton = true;
    mouse.Down(0, 0);
    EXPECT_EQ(mouse.Up(right, 0, 0, s, 0, SectionViewTransform{}).Action, MouseUpAction::Kind::Popup);

    // A shift-click near the first ground point on the slip-surface tab.
    MouseUpContext shift = Panel();
    shift.ShiftOnly = true;
    shift.MouseInputChecked = true;
    const SectionViewTransform t; // 0..100, scale 50
    mouse.Down(t.ToDrawX(11), t.ToDrawY(49));
    const MouseUpAction a = mouse.Up(shift, t.ToDrawX(11), t.ToDrawY(49), s, kSlipSurfaceLine, t);
    EXPECT_EQ(a.Action, MouseUpAction::Kind::SnappedClick);
    EXPECT_EQ(a.FrameX, 500.0);
    EXPECT_EQ(a.FrameY, 2500.0);
}

TEST(ViewClick, ThreeClicksIntoAnEmptyGroundLineGiveThreePointsInOrder)
{
    SlopeSection s;
    const SectionViewTransform t; // scale 50
    ViewClickContext c;
    c.MouseInputChecked = true;
    for (double fx : {100.06, 250.0, 400.0}) {
        const ViewClickOutcome o = ClickOnView(s, t, fx, 60.0, 0, c);
        ASSERT_EQ(o.Action, ViewClickOutcome::Kind::PointAdded);
        c.ActiveRow = o.Row + 1;
    }
    EXPECT_EQ(c.ActiveRow, 4);
    EXPECT_EQ(LineCount(s, 0), 3);
    EXPECT_DOUBLE_EQ(s.SectionLines(0, 0).X, 2.001); // 2.0012 rounded down
    EXPECT_DOUBLE_EQ(s.SectionLines(2, 0).X, 8.0);
    EXPECT_DOUBLE_EQ(s.SectionLines(0, 0).Y, 1.2);
}

TEST(ViewClick, TwoClicksOnOneSpotReportPointTwoAsRepeated)
{
    SlopeSection s;
    ViewClickContext c;
    c.MouseInputChecked = true;
    ClickOnView(s, SectionViewTransform{}, 500, 500, 0, c);
    c.ActiveRow = 2;
    const ViewClickOutcome o = ClickOnView(s, SectionViewTransform{}, 500, 500, 0, c);
    ASSERT_TRUE(o.Notice);
    EXPECT_EQ(o.Notice->text, "2番目の点が重複しています。");
    EXPECT_EQ(LineCount(s, 0), 2);
}

TEST(ViewClick, RowSelectionPickingAndResultsShown)
{
    SlopeSection s = WithGroundAndSlip();
    const SectionViewTransform t;
    ViewClickContext select;
    const ViewClickOutcome o = ClickOnView(s, t, t.ToDrawX(40.9), t.ToDrawY(20.9), 0, select);
    EXPECT_EQ(o.Action, ViewClickOutcome::Kind::SelectRow);
    EXPECT_EQ(o.Row, 2);
    ViewClickContext dialogOpen;
    dialogOpen.MouseInputEnabled = false;
    EXPECT_EQ(ClickOnView(s, t, 10, 10, 0, dialogOpen).Action, ViewClickOutcome::Kind::PickSlopePoint);
    ViewClickContext results;
    results.MouseInputChecked = true;
    results.ResultsShown = true;
    EXPECT_EQ(ClickOnView(s, t, 10, 10, 0, results).Action, ViewClickOutcome::Kind::Nothing);
    EXPECT_EQ(LineCount(s, 0), 2);
}

TEST(ViewClick, AFullLineRefusesTheClickWithAMessage)
{
    SlopeSection s;
    s.SectionLineCounts[0] = kSectionPointCount;
    ViewClickContext c;
    c.MouseInputChecked = true;
    c.ActiveRow = 502;
    const ViewClickOutcome o = ClickOnView(s, SectionViewTransform{}, 10, 10, 0, c);
    EXPECT_EQ(o.Action, ViewClickOutcome::Kind::Nothing);
    ASSERT_TRUE(o.Notice);
    EXPECT_EQ(o.Notice->text, "1本の線に入力できる座標は501点までです。");
}

TEST(CoordinateCopyChoice, ListsTheLinesAndNamesTheDestinationOfATab)
{
    const std::vector<std::string> items = CopyLineItems();
    ASSERT_EQ(items.size(), 23u);
    EXPECT_EQ(items[1], "すべり面");
    EXPECT_EQ(items[3], "地層線 ①");
    EXPECT_EQ(items[22], "地層線 ⑳");
    EXPECT_EQ(CopyDestinationLine(3, 0), 2);
    EXPECT_EQ(CopyDestinationLine(2, 0), 1);
    EXPECT_EQ(CopyDestinationLine(1, 2), 5);
    EXPECT_EQ(CopyDestinationLine(0, 7), 0);
    EXPECT_EQ(CopyNoChoiceMessage().text, "データが入ってないので指定を変更してください。");
}

} // namespace
} // namespace tarvek::section

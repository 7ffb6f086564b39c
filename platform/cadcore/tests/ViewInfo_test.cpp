/*
 * Checks the mapping between device pixels and paper millimetres, and the zooming, fitting and
 * scrolling built on it. Paper x is origin x + (device x - half the client width) / zoom; y works
 * alike but with its sign turned, since device y grows downwards and paper y upwards. Client size,
 * zoom and origin are the state behind nearly every expectation, and several tests carry one view
 * through a chain of calls, so a step's expected values depend on those before it.
 */
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/ViewInfo.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using tarvek::cad::CadError;
using tarvek::cad::CDPoint;
using tarvek::cad::CPaperSpec;
using tarvek::cad::CViewInfo;
using tarvek::cad::ScrollPosition;

// Client 800 x 600, zoom 2 pixels per mm, origin (10, 5) at the centre
// pixel (400, 300).
CViewInfo MakeView800x600()
{
    CViewInfo view;
    view.SetClientSize(800, 600);
    view.SetZoom(2.0);
    view.SetOrigin({10.0, 5.0});
    return view;
}

TEST(CViewInfoTest, NewViewHasZoomOneAndTheScreen)
{
    // With no client size set the width is 0, a state the fitting calls have to cope with.
    const CViewInfo view;
    EXPECT_EQ(view.GetZoom(), 1.0);
    EXPECT_EQ(view.GetOrigin(), CDPoint(0.0, 0.0));
    EXPECT_EQ(view.GetDcType(), 0);
    EXPECT_EQ(view.GetClientWidth(), 0);
}

TEST(CViewInfoTest, ViewToPaperAndBackWorkedByHand)
{
    const CViewInfo view = MakeView800x600();
    struct Row {
        CDPoint device;
        CDPoint paper;
    };
    // For device (0, 0): x = 10 - 400 / 2 = -190 and y = 5 + 300 / 2 = 155. The coordinates are
    // whole or halves and the zoom is 2, so both directions come out exact in binary and can be
    // compared without a tolerance.
    const std::vector<Row> rows = {
        {{400.0, 300.0}, {10.0, 5.0}}, {{0.0, 0.0}, {-190.0, 155.0}}, {{800.0, 600.0}, {210.0, -145.0}},
        {{420.0, 310.0}, {20.0, 0.0}}, {{401.0, 299.0}, {10.5, 5.5}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.device.x);
        EXPECT_EQ(view.ViewToPap(r.device), r.paper);
        EXPECT_EQ(view.PapToView(r.paper), r.device);
    }
}

TEST(CViewInfoTest, ConversionsKeepThePointsFlag)
{
    const CViewInfo view = MakeView800x600();
    EXPECT_EQ(view.ViewToPap({1.0, 2.0, 3}).GetFlag(), 3);
    EXPECT_EQ(view.PapToView({1.0, 2.0, 4}).GetFlag(), 4);
}

TEST(CViewInfoTest, InitZoomFitsTheWholeSheet)
{
    CViewInfo view;
    view.SetClientSize(1682, 1782);
    view.SetOrigin({50.0, 50.0});
    // The smaller of the two ratios wins; at 3 the sheet would be 841 x 3 = 2523 pixels wide in a
    // client of 1682.
    view.InitZoom();
    // 1682 / 841 = 2 across, 1782 / 594 = 3 down.
    EXPECT_EQ(view.GetZoom(), 2.0);
    EXPECT_EQ(view.GetOrigin(), CDPoint(0.0, 0.0));
    // 891 is half the client height, so this is the middle of the left border, and the sheet's
    // left edge falls right on it: 0 - 841 / 2.
    EXPECT_EQ(view.ViewToPap({0.0, 891.0}), CDPoint(-420.5, 0.0));

    // With the sheet's corner at (0, 0) its middle is (841 / 2, 594 / 2), so the fit has to centre
    // on the sheet and not on the paper's zero point.
    CPaperSpec moved;
    moved.originX = 0.0;
    moved.originY = 0.0;
    view.SetPaper(moved);
    view.InitZoom();
    EXPECT_EQ(view.GetOrigin(), CDPoint(420.5, 297.0));
}

TEST(CViewInfoTest, InitZoomWithoutAClientAreaGivesZoomOne)
{
    CViewInfo view;
    view.SetZoom(3.0);
    view.SetOrigin({7.0, 7.0});
    // A client of 0 x 0 would give a fitting ratio of 0, which is no usable zoom; 1 is taken
    // instead, and the origin still goes to the sheet's middle.
    view.InitZoom();
    EXPECT_EQ(view.GetZoom(), 1.0);
    EXPECT_EQ(view.GetOrigin(), CDPoint(0.0, 0.0));
}

TEST(CViewInfoTest, ZoomModelAreaFitsAndCentres)
{
    CViewInfo view;
    view.SetClientSize(800, 600);
    view.ZoomModelArea({0.0, 0.0}, {100.0, 50.0});
    // 800 / 100 = 8 across, 600 / 50 = 12 down.
    EXPECT_EQ(view.GetZoom(), 8.0);
    EXPECT_EQ(view.GetOrigin(), CDPoint(50.0, 25.0));

    // A vertical line has no width: fitted by its height, 600 / 30.
    view.ZoomModelArea({10.0, 0.0}, {10.0, 30.0});
    EXPECT_EQ(view.GetZoom(), 20.0);
    EXPECT_EQ(view.GetOrigin(), CDPoint(10.0, 15.0));

    // A point is only centred.
    view.ZoomModelArea({-3.0, 4.0}, {-3.0, 4.0});
    // The 20 is left from the line fitted before: a point has neither width nor height to take a
    // ratio from.
    EXPECT_EQ(view.GetZoom(), 20.0);
    EXPECT_EQ(view.GetOrigin(), CDPoint(-3.0, 4.0));

    // The empty box of a drawing without entities changes nothing.
    view.ZoomModelArea({9e20, 9e20}, {-9e20, -9e20});
    // A start beyond its end marks the box as empty and is quietly ignored, whereas an infinite
    // corner, below, throws.
    EXPECT_EQ(view.GetZoom(), 20.0);
    EXPECT_EQ(view.GetOrigin(), CDPoint(-3.0, 4.0));

    EXPECT_THROW(view.ZoomModelArea({0.0, 0.0}, {std::numeric_limits<double>::infinity(), 1.0}), CadError);
}

TEST(CViewInfoTest, ZoomAboutAPointKeepsThatPaperPoint)
{
    CViewInfo view;
    view.SetClientSize(800, 600);
    // Device (0, 0) shows paper (-400, 300); after zooming by 2 about it the
    // origin is (-400 + 400 / 2, 300 - 300 / 2).
    view.Zoom(2.0, {0.0, 0.0});
    EXPECT_EQ(view.GetZoom(), 2.0);
    EXPECT_EQ(view.GetOrigin(), CDPoint(-200.0, 150.0));
    EXPECT_EQ(view.ViewToPap({0.0, 0.0}), CDPoint(-400.0, 300.0));

    // About the centre only the zoom changes.
    view.Zoom(0.5, {400.0, 300.0});
    EXPECT_EQ(view.GetZoom(), 1.0);
    EXPECT_EQ(view.GetOrigin(), CDPoint(-200.0, 150.0));
}

TEST(CViewInfoTest, WheelNotchesInAndOutComeBack)
{
    // The point lies off the centre, so each step shifts the origin as well as the zoom and rounds
    // a little; hence a tolerance here where other tests compare exactly.
    CViewInfo view = MakeView800x600();
    const CDPoint p{123.0, 456.0};
    const CDPoint before = view.ViewToPap(p);
    view.Zoom(1.128, p);
    view.Zoom(0.888, p);
    view.Zoom(1.128, p);
    const CDPoint after = view.ViewToPap(p);
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    // 2 * 1.128 * 0.888 * 1.128
    EXPECT_NEAR(view.GetZoom(), 2.259753984, 1e-12);
}

TEST(CViewInfoTest, ZoomRefusesBadFactorsAndStaysBounded)
{
    CViewInfo view = MakeView800x600();
    EXPECT_THROW(view.Zoom(0.0, {0.0, 0.0}), CadError);
    EXPECT_THROW(view.Zoom(-2.0, {0.0, 0.0}), CadError);
    EXPECT_THROW(view.Zoom(std::numeric_limits<double>::quiet_NaN(), {0.0, 0.0}), CadError);
    EXPECT_THROW(view.Zoom(2.0, {std::numeric_limits<double>::infinity(), 0.0}), CadError);
    // After four refused calls the view is as it was made, so the arguments have to be checked
    // before either zoom or origin is written.
    EXPECT_EQ(view.GetZoom(), 2.0);
    EXPECT_EQ(view.GetOrigin(), CDPoint(10.0, 5.0));
    // A finite positive factor is not refused however extreme; the resulting zoom is held at the
    // limit. SetZoom(0.0) below throws instead of being raised to the minimum.
    view.Zoom(1e300, {400.0, 300.0});
    EXPECT_EQ(view.GetZoom(), CViewInfo::kMaxZoom);
    view.Zoom(1e-300, {400.0, 300.0});
    EXPECT_EQ(view.GetZoom(), CViewInfo::kMinZoom);
    EXPECT_THROW(view.SetZoom(0.0), CadError);
    EXPECT_THROW(view.SetOrigin({std::numeric_limits<double>::quiet_NaN(), 0.0}), CadError);
}

TEST(CViewInfoTest, ScrollRangesAreThePaperShown)
{
    const CViewInfo view = MakeView800x600();
    // The client's size in paper units: 800 / 2 and 600 / 2.
    EXPECT_EQ(view.GetScrollRanges(), CDPoint(400.0, 300.0));
}

TEST(CViewInfoTest, ScrollPositionCountsFromTheSheetsTopLeft)
{
    CViewInfo view;
    // Sheet 841 x 594 from (-420.5, -297): left edge x -420.5, top edge y 297.
    view.SetOrigin({0.5, 3.0});
    // x counts rightwards from the left edge, 0.5 + 420.5 = 421, and y downwards from the top
    // edge, 297 - 3 = 294.
    EXPECT_EQ(view.GetScrollPosition(), (ScrollPosition{421, 294}));
    // kKeepScroll leaves that axis alone: x becomes -420.5 + 100 = -320.5 while y stays 3.
    view.SetScrollPosition(100, CViewInfo::kKeepScroll);
    EXPECT_EQ(view.GetOrigin(), CDPoint(-320.5, 3.0));
    view.SetScrollPosition(CViewInfo::kKeepScroll, 0);
    EXPECT_EQ(view.GetOrigin(), CDPoint(-320.5, 297.0));
    EXPECT_EQ(view.GetScrollPosition(), (ScrollPosition{100, 0}));
    // Positions off the sheet are taken as given: -420.5 - 50 = -470.5 and 297 - 700 = -403. A
    // negative position is therefore an ordinary value, distinct from kKeepScroll.
    view.SetScrollPosition(-50, 700);
    EXPECT_EQ(view.GetOrigin(), CDPoint(-470.5, -403.0));
    view.SetOrigin({-1e12, 1e12});
    // Both positions come to about -1e12, beyond a 32-bit integer, so they are held at a limit
    // that still fits.
    EXPECT_EQ(view.GetScrollPosition(), (ScrollPosition{-2000000000, -2000000000}));
}

TEST(CViewInfoTest, DeviceAndPrintSettings)
{
    CViewInfo view;
    view.SetDcType(1);
    view.SetPenPlotter(1);
    view.SetPrintScale(23.622);
    EXPECT_EQ(view.GetDcType(), 1);
    EXPECT_EQ(view.GetPenPlotter(), 1);
    EXPECT_EQ(view.GetPrintScale(), 23.622);
    EXPECT_THROW(view.SetPrintScale(0.0), CadError);
    // Each side is treated by itself: the negative width becomes 0 without a throw, and the height
    // of 10 is kept.
    view.SetClientSize(-5, 10);
    EXPECT_EQ(view.GetClientWidth(), 0);
    EXPECT_EQ(view.GetClientHeight(), 10);
}

} // namespace

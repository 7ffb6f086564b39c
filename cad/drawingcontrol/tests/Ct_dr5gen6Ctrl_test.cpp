// The drawing control as its window and its host drive it: the view's
// zoom, scroll and pan, the reset, the pens it draws with, and members that
// never throw, with a window and without one.
#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"

#include "cad/drawingcontrol/tests/RecordingSurface.h"

#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvek::cad {
namespace {

using test::RecordingSurface;

// A shown control: client 400 x 300, zoom 1 on (0, 0) of the new sheet
// (841 x 594, its lower-left corner at (-420.5, -297)).
struct CtrlShown {
    // Declared before the control, so it is destroyed after it: the control holds a pointer to
    // this surface for its whole life.
    RecordingSurface surface;
    Ct_dr5gen6Ctrl control;

    // The order matters. The surface must be set before PrepareViewForPaint, which takes the
    // client size from it, and the recordings are cleared last, because SetMouseWheel(1) records a
    // range and thumb positions of its own. Tests then see only what their own calls cause. The
    // release count is not cleared, so tests that expect 0 or 1 releases also rely on the set-up
    // making none.
    explicit CtrlShown(int wheelMode = 0)
    {
        control.SetSurface(&surface);
        control.SetMouseWheel(wheelMode);
        control.PrepareViewForPaint();
        control.View().SetOrigin(CDPoint(0, 0));
        control.View().SetZoom(1.0);
        surface.invalidations.clear();
        surface.ranges.clear();
        surface.positions.clear();
    }
};

TEST(Ct_dr5gen6CtrlView, ANewControlHasAnEmptyDrawingAndTheDefaults)
{
    RecordingSurface surface;
    Ct_dr5gen6Ctrl control;
    control.SetSurface(&surface);
    EXPECT_EQ(control.Document().Data().Manage().GetStrokeList().GetCount(), 0);
    EXPECT_DOUBLE_EQ(control.View().GetZoom(), 1.0);
    EXPECT_EQ(control.ColorType(), 0);
    EXPECT_EQ(control.MouseWheelMode(), 0);
    EXPECT_FALSE(control.WantsScrollBars());
    EXPECT_FALSE(control.IsPanning());
    EXPECT_TRUE(control.StaticBorder());
    EXPECT_FALSE(control.ClientBorder());
    EXPECT_EQ(control.BackColor(), 0x000000u);
    control.PrepareViewForPaint();
    // The view takes the client size and the sheet, and keeps its zoom.
    EXPECT_EQ(control.View().GetClientWidth(), 400);
    EXPECT_EQ(control.View().GetClientHeight(), 300);
    EXPECT_DOUBLE_EQ(control.View().GetZoom(), 1.0);
    EXPECT_EQ(control.View().GetPaper(), control.Document().CurrentPaper());
    // Preparing for a paint must not itself ask for another paint.
    EXPECT_TRUE(surface.invalidations.empty());
}

// Each value set here differs from the default checked in the test above, so a setter that did
// nothing would fail.
TEST(Ct_dr5gen6CtrlView, TheBorderAndColourPropertiesAreKept)
{
    Ct_dr5gen6Ctrl control;
    control.SetClientBorder(true);
    control.SetStaticBorder(false);
    control.SetBackColor(0x00FFFFFF);
    EXPECT_TRUE(control.ClientBorder());
    EXPECT_FALSE(control.StaticBorder());
    EXPECT_EQ(control.BackColor(), 0x00FFFFFFu);
}

TEST(Ct_dr5gen6CtrlView, WheelModeMinusOneZoomsButSetsNoScrollBars)
{
    CtrlShown shown;
    shown.control.SetMouseWheel(-1);
    EXPECT_TRUE(shown.surface.ranges.empty());
    EXPECT_TRUE(shown.surface.positions.empty());
    EXPECT_FALSE(shown.control.WantsScrollBars());
    // The zoom centre lies four pixels right of and below the pointer, so (196, 146) zooms about
    // (200, 150), the middle of the 400 x 300 client. From zoom 1 a delta of 120 gives 120 x 0.001
    // + 1.008 = 1.128.
    shown.control.OnMouseWheel(120, 196, 146);
    EXPECT_DOUBLE_EQ(shown.control.View().GetZoom(), 1.128);
}

TEST(Ct_dr5gen6CtrlView, WheelModeOneSetsBothRangesAndCentresTheThumbs)
{
    CtrlShown shown;
    shown.control.SetMouseWheel(1);
    // A single recorded pair stands for both bars.
    EXPECT_EQ(shown.surface.ranges, (std::vector<std::pair<int, int>>{{-1000, 1000}}));
    // Zero is the middle of -1000 to 1000. It is not the position of the current origin: (0, 0)
    // would give 421 and 297 by the scroll formula, and that is shown only once the view moves.
    EXPECT_EQ(shown.surface.positions, (std::vector<RecordingSurface::Positions>{{0, 0, true}}));
    EXPECT_TRUE(shown.control.WantsScrollBars());
}

TEST(Ct_dr5gen6CtrlView, WithWheelModeZeroWheelAndScrollBarsChangeNothingButPanWorks)
{
    CtrlShown shown(0);
    // A copy, not a reference: View() gives access to the live view, so a reference would compare
    // equal to itself whatever the calls below did.
    const CViewInfo before = shown.control.View();
    shown.control.OnMouseWheel(120, 10, 10);
    for (ScrollCode code : {ScrollCode::LineUp, ScrollCode::LineDown, ScrollCode::PageUp, ScrollCode::PageDown,
                            ScrollCode::ThumbPosition, ScrollCode::ThumbTrack, ScrollCode::EndScroll}) {
        shown.control.OnHScroll(code, 50);
        shown.control.OnVScroll(code, 50);
    }
    EXPECT_EQ(shown.control.View(), before);
    EXPECT_TRUE(shown.surface.invalidations.empty());
    // With the mode at 0 the scroll handlers do not even make the release that a line or page step
    // otherwise makes.
    EXPECT_EQ(shown.surface.releases, 0);
    shown.control.OnMiddleButtonDown(100, 100);
    shown.control.OnMouseMove(110, 90);
    // At zoom 1 the pointer goes 10 pixels right and 10 up. Paper y grows upwards while device y
    // grows downwards, so both origin coordinates fall by 10 for the sheet to follow the pointer.
    EXPECT_EQ(shown.control.View().GetOrigin(), CDPoint(-10, -10));
}

// A wheel delta and the zoom expected after it, starting from zoom 1.
struct CtrlWheelCase {
    int delta;
    double zoom;
};

class Ct_dr5gen6CtrlWheel : public ::testing::TestWithParam<CtrlWheelCase> {};

TEST_P(Ct_dr5gen6CtrlWheel, ZoomsAboutFourPixelsRightAndBelowThePointer)
{
    const CtrlWheelCase& c = GetParam();
    CtrlShown shown(1);
    // Device (100, 50) shows paper (100 - 200, -(50 - 150)) = (-100, 100).
    shown.control.OnMouseWheel(c.delta, 96, 46);
    EXPECT_DOUBLE_EQ(shown.control.View().GetZoom(), c.zoom);
    // The paper point that was at (100, 50) before the turn must still be there after it. The
    // origin has to move along with the zoom for this to hold, and the small tolerance allows for
    // rounding in that calculation.
    const CDPoint device = shown.control.View().PapToView(CDPoint(-100, 100));
    EXPECT_NEAR(device.x, 100.0, 1e-9);
    EXPECT_NEAR(device.y, 50.0, 1e-9);
    // One repaint request, with false for not erasing the background; ZoomSizeInit and UpdateView
    // ask with true.
    EXPECT_EQ(shown.surface.invalidations, std::vector<bool>{false});
}

// The expected values are delta x 0.001 + 1.008. One notch back gives -0.12 + 1.008 = 0.888, and
// two notches in one message give 0.24 + 1.008 = 1.248.
INSTANTIATE_TEST_SUITE_P(Notches, Ct_dr5gen6CtrlWheel,
                         ::testing::Values(CtrlWheelCase{120, 1.128}, CtrlWheelCase{-120, 0.888},
                                           CtrlWheelCase{240, 1.248}));

TEST(Ct_dr5gen6CtrlView, AWheelTurnThatWouldZoomBelowZeroChangesNothing)
{
    CtrlShown shown(1);
    // -1200 x 0.001 + 1.008 = -0.192: no zoom.
    EXPECT_NO_THROW(shown.control.OnMouseWheel(-1200, 96, 46));
    // The turn is refused as a whole: zoom and origin both stay, and no repaint is asked for.
    EXPECT_DOUBLE_EQ(shown.control.View().GetZoom(), 1.0);
    EXPECT_EQ(shown.control.View().GetOrigin(), CDPoint(0, 0));
    EXPECT_TRUE(shown.surface.invalidations.empty());
}

// One scroll code sent to one bar, with the origin and both thumb positions expected afterwards.
// The text only names the case in a failure message.
struct CtrlScrollCase {
    const char* what;
    bool horizontal;
    ScrollCode code;
    CDPoint origin;
    int scrollX;
    int scrollY;
};

class Ct_dr5gen6CtrlScroll : public ::testing::TestWithParam<CtrlScrollCase> {};

// Ranges 400 x 300 (client / zoom 1): a line moves a quarter, a page half.
// Scroll position: round(origin x + 420.5), round(297 - origin y).
TEST_P(Ct_dr5gen6CtrlScroll, MovesTheOriginAndShowsTheNewPosition)
{
    const CtrlScrollCase& c = GetParam();
    CtrlShown shown(1);
    if (c.horizontal) {
        shown.control.OnHScroll(c.code, 0);
    } else {
        shown.control.OnVScroll(c.code, 0);
    }
    EXPECT_EQ(shown.control.View().GetOrigin(), c.origin) << c.what;
    // A line or page step makes one release, whereas the thumb codes and EndScroll make none.
    EXPECT_EQ(shown.surface.releases, 1) << c.what;
    EXPECT_EQ(shown.control.ScrollX(), c.scrollX) << c.what;
    EXPECT_EQ(shown.control.ScrollY(), c.scrollY) << c.what;
    // Both positions are sent together, even though only one axis has moved.
    EXPECT_EQ(shown.surface.positions, (std::vector<RecordingSurface::Positions>{{c.scrollX, c.scrollY, true}}))
        << c.what;
    EXPECT_EQ(shown.surface.invalidations, std::vector<bool>{false}) << c.what;
}

// A line right moves x by 400 / 4 = 100, and 100 + 420.5 = 520.5 is shown as 521. Halves round up,
// not to the nearest even number: 420.5 gives 421 and 220.5 gives 221. The vertical position runs
// against paper y: a line up raises the origin by 300 / 4 = 75, and the position falls to 297 - 75
// = 222.
INSTANTIATE_TEST_SUITE_P(
    Codes, Ct_dr5gen6CtrlScroll,
    ::testing::Values(CtrlScrollCase{"right a line", true, ScrollCode::LineDown, {100, 0}, 521, 297},
                      CtrlScrollCase{"left a line", true, ScrollCode::LineUp, {-100, 0}, 321, 297},
                      CtrlScrollCase{"right a page", true, ScrollCode::PageDown, {200, 0}, 621, 297},
                      CtrlScrollCase{"left a page", true, ScrollCode::PageUp, {-200, 0}, 221, 297},
                      CtrlScrollCase{"up a line", false, ScrollCode::LineUp, {0, 75}, 421, 222},
                      CtrlScrollCase{"down a line", false, ScrollCode::LineDown, {0, -75}, 421, 372},
                      CtrlScrollCase{"up a page", false, ScrollCode::PageUp, {0, 150}, 421, 147},
                      CtrlScrollCase{"down a page", false, ScrollCode::PageDown, {0, -150}, 421, 447}));

TEST(Ct_dr5gen6CtrlView, AThumbMovesTheViewButPaintsOnlyAtTheEndOfScrolling)
{
    CtrlShown shown(1);
    shown.control.OnHScroll(ScrollCode::ThumbTrack, 100);
    // The scroll formula turned round: 100 - 420.5 = -320.5. The vertical thumb below gives 297 -
    // 50 = 247.
    EXPECT_DOUBLE_EQ(shown.control.View().GetOrigin().x, -320.5);
    EXPECT_DOUBLE_EQ(shown.control.View().GetOrigin().y, 0.0);
    shown.control.OnVScroll(ScrollCode::ThumbPosition, 50);
    EXPECT_DOUBLE_EQ(shown.control.View().GetOrigin().y, 247.0);
    EXPECT_TRUE(shown.surface.invalidations.empty());
    EXPECT_TRUE(shown.surface.positions.empty());
    // The origin has already moved, but the stored position stays at its old value until
    // EndScroll.
    EXPECT_EQ(shown.control.ScrollX(), 0);
    // EndScroll ignores its own position argument of 0 and works the positions out from the
    // origin: -320.5 + 420.5 = 100 and 297 - 247 = 50. One EndScroll on either bar settles both
    // axes.
    shown.control.OnHScroll(ScrollCode::EndScroll, 0);
    EXPECT_EQ(shown.surface.invalidations, std::vector<bool>{false});
    EXPECT_EQ(shown.control.ScrollX(), 100);
    EXPECT_EQ(shown.control.ScrollY(), 50);
    EXPECT_EQ(shown.surface.positions, (std::vector<RecordingSurface::Positions>{{100, 50, true}}));
    EXPECT_EQ(shown.surface.releases, 0);
}

// These two codes are ignored even with the scroll bars in use, so a position of 10 passed with
// them has no effect.
TEST(Ct_dr5gen6CtrlView, ToTheTopOrBottomDoesNothing)
{
    CtrlShown shown(1);
    const CViewInfo before = shown.control.View();
    shown.control.OnHScroll(ScrollCode::Top, 10);
    shown.control.OnVScroll(ScrollCode::Bottom, 10);
    EXPECT_EQ(shown.control.View(), before);
    EXPECT_TRUE(shown.surface.invalidations.empty());
    EXPECT_EQ(shown.surface.releases, 0);
}

TEST(Ct_dr5gen6CtrlView, TheMiddleButtonPansFromWhereItWentDown)
{
    CtrlShown shown(0);
    shown.control.View().SetZoom(2.0);
    // A move without the middle button held must leave the view alone.
    shown.control.OnMouseMove(50, 50);
    EXPECT_EQ(shown.control.View().GetOrigin(), CDPoint(0, 0));
    shown.control.OnMiddleButtonDown(100, 100);
    EXPECT_TRUE(shown.control.IsPanning());
    // 10 pixels at zoom 2 are 5 mm: the sheet follows the pointer.
    shown.control.OnMouseMove(110, 90);
    EXPECT_EQ(shown.control.View().GetOrigin(), CDPoint(-5, -5));
    // The pointer is now 20 pixels from where the button went down, which is 10 mm in all at zoom
    // 2. Adding that whole distance to the origin left by the first move would wrongly give -15.
    shown.control.OnMouseMove(120, 80);
    EXPECT_EQ(shown.control.View().GetOrigin(), CDPoint(-10, -10));
    // One request for each move while panning; the earlier move and the button press ask for none.
    EXPECT_EQ(shown.surface.invalidations, (std::vector<bool>{false, false}));
    // Origin (-10, -10): round(-10 + 420.5), 297 + 10.
    EXPECT_EQ(shown.control.ScrollX(), 411);
    // The stored positions follow the pan even in wheel mode 0, where there are no scroll bars to
    // show them.
    EXPECT_EQ(shown.control.ScrollY(), 307);
    shown.control.OnMiddleButtonUp();
    EXPECT_FALSE(shown.control.IsPanning());
    EXPECT_EQ(shown.surface.releases, 1);
    shown.control.OnMouseMove(300, 300);
    EXPECT_EQ(shown.control.View().GetOrigin(), CDPoint(-10, -10));
}

// A line from (-50, -20) to (50, 20): at client 400 x 300 the zoom fitting
// it is min(400 / 100, 300 / 40) = 4, centred on (0, 0).
void CtrlAddBox(Ct_dr5gen6Ctrl& control)
{
    // Entering a shape takes three steps: a create call makes the pending entity, AddPoint extends
    // it, and EntryShape moves it into the stroke list.
    control.CreateLine();
    control.AddPoint(-50, -20);
    control.AddPoint(50, 20);
    control.EntryShape();
}

TEST(Ct_dr5gen6CtrlView, TheResetShowsTheEntitiesAndPutsTheThumbsAtZero)
{
    CtrlShown shown(1);
    CtrlAddBox(shown.control);
    // The view is moved and zoomed away first, so that the reset has something to undo.
    shown.control.View().SetOrigin(CDPoint(300, 200));
    shown.control.OnMouseWheel(120, 0, 0);
    shown.surface.invalidations.clear();
    shown.control.ResetView();
    EXPECT_DOUBLE_EQ(shown.control.View().GetZoom(), 4.0);
    EXPECT_EQ(shown.control.View().GetOrigin(), CDPoint(0, 0));
    // The reset centres the thumbs at 0 instead of deriving them from the origin, which would give
    // 421 and 297.
    EXPECT_EQ(shown.control.ScrollX(), 0);
    EXPECT_EQ(shown.control.ScrollY(), 0);
    // Only the last entry is checked, because the positions are not cleared after the wheel turn.
    EXPECT_EQ(shown.surface.positions.back(), (RecordingSurface::Positions{0, 0, true}));
    EXPECT_EQ(shown.surface.invalidations, std::vector<bool>{false});
}

TEST(Ct_dr5gen6CtrlView, ZoomSizeInitShowsTheEntitiesAndErases)
{
    CtrlShown shown(0);
    CtrlAddBox(shown.control);
    shown.control.ZoomSizeInit();
    EXPECT_DOUBLE_EQ(shown.control.View().GetZoom(), 4.0);
    // Unlike ResetView, this asks for the background to be erased as well.
    EXPECT_EQ(shown.surface.invalidations, std::vector<bool>{true});
    shown.control.UpdateView();
    EXPECT_EQ(shown.surface.invalidations, (std::vector<bool>{true, true}));
}

TEST(Ct_dr5gen6CtrlView, DeleteAllKeepsTheZoomAndInitializeResetsIt)
{
    CtrlShown shown(-1);
    CtrlAddBox(shown.control);
    shown.control.OnMouseWheel(120, 196, 146);
    shown.control.DeleteAll();
    EXPECT_DOUBLE_EQ(shown.control.View().GetZoom(), 1.128);
    EXPECT_EQ(shown.control.Document().Data().Manage().GetStrokeList().GetCount(), 0);
    EXPECT_TRUE(shown.surface.positions.empty());
    // The drawing is already empty after DeleteAll, so a second line is needed to show that
    // Initialize removes entities too.
    CtrlAddBox(shown.control);
    shown.control.Initialize();
    EXPECT_EQ(shown.control.Document().Data().Manage().GetStrokeList().GetCount(), 0);
    EXPECT_DOUBLE_EQ(shown.control.View().GetZoom(), 1.0);
    EXPECT_EQ(shown.control.View().GetOrigin(), CDPoint(0, 0));
    EXPECT_EQ(shown.control.ScrollX(), 0);
    // Initialize sends the thumb positions even in wheel mode -1. This is the only entry: the
    // wheel turn and DeleteAll sent none.
    EXPECT_EQ(shown.surface.positions, (std::vector<RecordingSurface::Positions>{{0, 0, true}}));
}

// Scale and layer go back to the defaults 1000 and 0, so a caller that wants its own settings must
// set them again after DeleteAll.
TEST(Ct_dr5gen6CtrlView, DeleteAllKeepsNoSettingsOfTheOldDocument)
{
    Ct_dr5gen6Ctrl control;
    control.SetPropScale(100);
    control.SetPropLayer(4);
    control.DeleteAll();
    EXPECT_EQ(control.Document().PropScale(), 1000);
    EXPECT_EQ(control.Document().PropLayer(), 0);
}

// A colour type and a line type, with the pen expected for that pair.
struct CtrlPenCase {
    int colorType;
    int lineType;
    ColorRef colour;
    double widthMm;
    int pattern;
};

class Ct_dr5gen6CtrlPen : public ::testing::TestWithParam<CtrlPenCase> {};

// Line type 0 of a new drawing: display 0x00FF00, print 0x008000, width
// number 3 (0.25 mm); line type 4: display 0xFFFF00, print 0xFF0000, width
// number 1 (0.13 mm), dotted.
TEST_P(Ct_dr5gen6CtrlPen, IsTheFirstOrSecondPenOfTheLineType)
{
    const CtrlPenCase& c = GetParam();
    Ct_dr5gen6Ctrl control;
    control.SetUseColorType(static_cast<std::int16_t>(c.colorType));
    EXPECT_EQ(control.ColorType(), c.colorType);
    const LinePen pen = control.PenOf(c.lineType);
    EXPECT_EQ(pen.color, c.colour);
    EXPECT_DOUBLE_EQ(pen.widthMm, c.widthMm);
    EXPECT_EQ(pen.pattern, c.pattern);
}

// Only colour type 1 picks the print colour; type 2 is kept as set but draws with the display
// colour, as 0 does. Width and pattern do not depend on the colour type. Line types outside the
// table (-5, -1 and 99) answer the pen of line type 0.
INSTANTIATE_TEST_SUITE_P(Types, Ct_dr5gen6CtrlPen,
                         ::testing::Values(CtrlPenCase{0, 0, 0x00FF00, 0.25, 0}, CtrlPenCase{1, 0, 0x008000, 0.25, 0},
                                           CtrlPenCase{0, -5, 0x00FF00, 0.25, 0}, CtrlPenCase{1, -1, 0x008000, 0.25, 0},
                                           CtrlPenCase{0, 4, 0xFFFF00, 0.13, 2}, CtrlPenCase{1, 4, 0xFF0000, 0.13, 2},
                                           CtrlPenCase{2, 4, 0xFFFF00, 0.13, 2},
                                           CtrlPenCase{0, 99, 0x00FF00, 0.25, 0}));

TEST(Ct_dr5gen6CtrlView, AnEmptyLineTypeTableAnswersTheNewLineTypesPen)
{
    Ct_dr5gen6Ctrl control;
    control.InitLineType();
    // With no entries there is no line type 0 to fall back on, so the pen is that of a newly made
    // line type.
    EXPECT_EQ(control.PenOf(3), (LinePen{0xFFFFFF, 0.13, 0}));
}

TEST(Ct_dr5gen6CtrlView, PrintAndFileOpenHaveNoEffect)
{
    CtrlShown shown(1);
    CtrlAddBox(shown.control);
    const CViewInfo before = shown.control.View();
    shown.control.Print(1, 2);
    EXPECT_EQ(shown.control.FileOpen("/tmp/any.dvx"), 0);
    EXPECT_EQ(shown.control.FileOpen(""), 0);
    EXPECT_EQ(shown.control.View(), before);
    EXPECT_EQ(shown.control.Document().Data().Manage().GetStrokeList().GetCount(), 1);
    // Entering the line asks for no repaint either, since the recordings were last cleared before
    // it.
    EXPECT_TRUE(shown.surface.invalidations.empty());
    EXPECT_TRUE(shown.control.LastFailure().empty());
}

TEST(Ct_dr5gen6CtrlView, TheAboutBoxIsTheSurfaces)
{
    CtrlShown shown;
    shown.control.AboutBox();
    EXPECT_EQ(shown.surface.aboutBoxes, 1);
}

// The five values all differ, so two arguments passed on in the wrong order would show up.
TEST(Ct_dr5gen6CtrlMembers, CreateEllipseCsReachesTheDocumentWithAllFiveValues)
{
    Ct_dr5gen6Ctrl control;
    control.CreateEllipseCs(1.5, -2.5, 0.75, 8.0, 6.0);
    control.EntryShape();
    // A cast to a reference throws when the entity is of another type, which fails the test
    // instead of reading a wrong object.
    const auto& ellipse = dynamic_cast<const CEllipse&>(control.Document().Data().Manage().GetStrokeList().GetAt(0));
    EXPECT_EQ(ellipse.GetOri(), CDPoint(1.5, -2.5));
    EXPECT_DOUBLE_EQ(ellipse.GetAngleO(), 0.75);
    EXPECT_DOUBLE_EQ(ellipse.GetRad1(), 8.0);
    EXPECT_DOUBLE_EQ(ellipse.GetRad2(), 6.0);
}

// Each call that would reach the surface has to cope with having none. The order of the settings
// matters for the layer check: the layer is named and made current before the line is entered, so
// the line counts towards layer 2.
TEST(Ct_dr5gen6CtrlMembers, AHiddenControlWorksWithoutASurface)
{
    Ct_dr5gen6Ctrl control;
    control.SetMouseWheel(1);
    control.SetPaperInfo(1, 1, 10, 0, 0);
    control.SetCoordSpacifyRealscale(1, 0, 0, 0, 0);
    control.SetPropScale(100);
    control.SetLayerName(2, "構造物", "Kouzou");
    control.SetPropLayer(2);
    CtrlAddBox(control);
    control.PrepareViewForPaint();
    control.OnMouseWheel(120, 0, 0);
    control.OnHScroll(ScrollCode::LineDown, 0);
    control.OnVScroll(ScrollCode::EndScroll, 0);
    control.OnMiddleButtonDown(1, 1);
    control.OnMouseMove(5, 5);
    control.OnMiddleButtonUp();
    control.ResetView();
    control.ZoomSizeInit();
    control.UpdateView();
    control.AboutBox();
    std::int32_t count = 0;
    // The second of the two names given to SetLayerName is the one that comes back, and the count
    // is written through the pointer.
    EXPECT_EQ(control.GetLayerInfo(2, &count), "Kouzou");
    EXPECT_EQ(count, 1);
    control.Initialize();
    EXPECT_EQ(control.Document().Data().Manage().GetStrokeList().GetCount(), 0);
}

TEST(Ct_dr5gen6CtrlMembers, ValuesAnEntityRefusesNeitherThrowNorEnterAnything)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Ct_dr5gen6Ctrl control;
    EXPECT_NO_THROW(control.CreateCircle(nan, 0, 1));
    // A refused create call leaves nothing pending, so a later EntryShape would have nothing to
    // enter.
    EXPECT_EQ(control.Document().PendingEntity(), nullptr);
    EXPECT_NO_THROW(control.CreateText("t", 0, 0, -1.0, 2.0, 0, 0, 8));
    EXPECT_EQ(control.Document().PendingEntity(), nullptr);
    control.CreateLine();
    EXPECT_NO_THROW(control.AddPoint(inf, 0));
    // Only the point was refused. The line is still pending and is entered without points, which
    // is why the list below holds two lines of size 0.
    EXPECT_NO_THROW(control.EntryShape());
    // A scale of 0 divides by 0 in real-scale mode: the point is refused.
    control.SetCoordSpacifyRealscale(1, 0, 0, 0, 0);
    control.SetPropScale(0);
    control.CreateLine();
    EXPECT_NO_THROW(control.AddPoint(1, 1));
    control.EntryShape();
    // A reference to the live list, so the count checked after the hatch shows the state at that
    // time.
    const CMyObList& list = control.Document().Data().Manage().GetStrokeList();
    // Fatal on purpose: the two reads below need both entries to exist.
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(dynamic_cast<const CLine&>(list.GetAt(0)).GetSize(), 0);
    EXPECT_EQ(dynamic_cast<const CLine&>(list.GetAt(1)).GetSize(), 0);
    // A hatch of spacing 0 cannot be generated: it stays pending.
    control.SetCoordSpacifyOnthePaper();
    control.CreateCrossHatch(0, 0.0, 0.0, 45.0);
    // The points are now in paper coordinates, so the scale of 0 set above no longer plays a part
    // in them.
    control.AddPoint(0, 0);
    control.AddPoint(10, 0);
    control.AddPoint(10, 10);
    EXPECT_NO_THROW(control.EntryShape());
    // The failed entry adds nothing to the list, and the hatch is not thrown away.
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_NE(control.Document().PendingEntity(), nullptr);
    EXPECT_NO_THROW(control.SetSenSyakudo(nan, 1, 1, 1));
    EXPECT_NO_THROW(control.AddLineType2("x", 0, 1, -1.0, 0, 0, 0, nullptr));
}

// What the members refuse is not lost from sight: each refused call counts,
// with its text, and a call the drawing takes counts nothing.
TEST(Ct_dr5gen6CtrlMembers, RefusedCallsAreCountedWithTheirText)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Ct_dr5gen6Ctrl control;
    EXPECT_EQ(control.Refusals().count, 0);
    control.CreateCircle(nan, 0, 1);
    EXPECT_EQ(control.Refusals().count, 1);
    EXPECT_FALSE(control.Refusals().last.empty());
    control.CreateCircle(0, 0, 1);
    control.EntryShape();
    // An accepted call neither adds to the count nor sets it back.
    EXPECT_EQ(control.Refusals().count, 1);
    control.CreateLine();
    control.AddPoint(inf, 0);
    EXPECT_EQ(control.Refusals().count, 2);
    // The refused point did not end the line, so this one goes onto the same pending entity.
    control.AddPoint(1, 1);
    control.EntryShape();
    EXPECT_EQ(control.Refusals().count, 2);
    // The accepted circle and the line; the refused circle never reached the list.
    EXPECT_EQ(control.Document().Data().Manage().GetStrokeList().GetCount(), 2);
}

} // namespace
} // namespace tarvek::cad

/*
 * Drives a real, shown DrawingView with synthetic mouse, wheel and key events and checks the
 * outcome in the drawing's strokes and in the pixels it paints. The fixture ties a registry of two
 * test commands, a stub host window, a drawing and the view together under one fixed mapping, so
 * each test can turn device pixels into paper millimetres by hand. Events go into the view, reach
 * the running command through the drawing's driver, and end up as strokes or selection marks.
 * Picture() then gives the drawn entities and Overlay() the rubber band. Strokes added directly to
 * the data need a Refresh() before the picture is read.
 */
#include "platform/cadhost/forms/DrawingView.h"

#include "platform/cadhost/tests/forms/ViewTestLineCommand.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Line.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarvek::cad {
namespace {

// The window side as the main window gives it, reduced to what the view
// answers.
class ViewTestWindow : public HostWindow {
public:
    // Null while the drawing is being constructed, since the drawing takes this window's address
    // before the view exists. SetUp fills it in afterwards, and the overrides that use it test for
    // null first.
    DrawingView* view = nullptr;
    CViewInfo* View() override { return view ? &view->View() : nullptr; }
    CanvasPen RubberPen() override { return view ? view->RubberPen() : CanvasPen{}; }
    void ShowGuide(const std::string&) override {}
    bool IsShiftDown() override { return view != nullptr && view->IsShiftDown(); }
    void Invalidate() override
    {
        if (view)
            view->Refresh();
    }
    int PickMode() override { return view ? view->PickMode() : 0; }
    bool ConfirmSave() override { return true; }
    void NotifyCut(int, int) override {}
    void EntitiesImported() override {}
    void AfterEntry() override {}
    void Command32855() override {}
    void Paste() override {}
    std::unique_ptr<CSizeInput1> CreateSizeInput(const std::string&) override { return nullptr; }
    std::unique_ptr<CProgressDlg> CreateProgressDlg() override { return nullptr; }
    int RunLoadPart(CLoadPart&) override { return CLoadPart::kCancel; }
};

// Asks the host for a selection and counts the confirmations.
class ViewTestSelectCommand : public CComBase {
public:
    ViewTestSelectCommand()
    {
        // Set in the constructor, so the selection request already stands when the driver gets the
        // command from its factory.
        SetAutoSet(0);
        SetSelectRequest(1);
    }
    void SetSelectEnter() override { ++confirmed; }
    // Static because the factory makes the command inside the driver and the test holds no pointer
    // to it. The count outlives a test, so a test that reads it must set it to 0 first.
    static inline int confirmed = 0;
};

constexpr int kViewTestWidth = 400;
constexpr int kViewTestHeight = 300;
// QRgb is 0xAARRGGBB, and the comparisons include the alpha byte, hence the leading FF. Pen
// colours in these tests have the opposite order, 0x00BBGGRR.
constexpr QRgb kViewTestGreen = 0xFF00FF00; // line type 0's display colour
constexpr QRgb kViewTestBlack = 0xFF000000;

class DrawingViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory runs at each Start, so every run of the command begins with a new object and
        // no points left from an earlier one.
        registry.Register(CommandEntry{"CViewTestLine",
                                       "試験の直線",
                                       "試験",
                                       [] { return std::make_unique<view_test::ViewTestLineCommand>(); },
                                       {}});
        registry.Register(CommandEntry{
            "CViewTestSelect", "試験の選択", "試験", [] { return std::make_unique<ViewTestSelectCommand>(); }, {}});
        drawing = std::make_unique<OpenDrawing>(registry, &window);
        view = std::make_unique<DrawingView>(*drawing);
        // From here on the host window answers from this view; before this line it gives its null
        // defaults.
        window.view = view.get();
        view->resize(kViewTestWidth, kViewTestHeight);
        view->show();
        // A fatal failure in SetUp keeps the test body from running, so no test sends events to a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // 2 pixels a millimetre, paper (0, 0) at the window's centre:
        // device = (200 + 2x, 150 - 2y).
        view->View().SetOrigin(CDPoint(0.0, 0.0));
        view->View().SetZoom(2.0);
        view->ViewChanged();
        // Called for its effect, not its result: the first picture is drawn under the new mapping
        // before a test begins.
        view->Picture();
    }

    // Puts a line straight into the drawing's list, without a command, and so asks for the refresh
    // itself. The reference is to the stored stroke, which lets a test watch its selection mark
    // after later clicks.
    CStroke& AddLine(double x1, double y1, double x2, double y2, int layer = 0)
    {
        auto line = CComBase::CreateOneLine(x1, y1, x2, y2);
        line->SetLayer(layer);
        CStroke& s = drawing->Data().Manage().AddTail(std::move(line));
        view->Refresh();
        return s;
    }

    // Whether a pixel of `colour` lies within one pixel of (x, y): a line on
    // whole device coordinates may fall on either neighbouring row.
    static bool ColourNear(const QImage& image, int x, int y, QRgb colour)
    {
        // Looks at the 3 x 3 block round the point and needs one exact match. QImage::pixel wants
        // coordinates inside the image, so the point must lie at least one pixel from the edge.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixel(x + dx, y + dy) == colour)
                    return true;
        return false;
    }
    // Stricter than a negated ColourNear: all nine pixels must be black. A false result therefore
    // means that something of whatever colour is drawn there.
    static bool BlackNear(const QImage& image, int x, int y)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixel(x + dx, y + dy) != kViewTestBlack)
                    return false;
        return true;
    }
    // The mask drops the alpha byte, so opaque black counts as unlit.
    static int LitPixels(const QImage& image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFFu) != 0 ? 1 : 0;
        return n;
    }

    std::vector<const CLine*> LiveLines() const
    {
        // The stroke list can hold erased strokes, so its length is not the number of visible
        // ones. The cast gives null for a stroke that is no CLine; the tests that read the result
        // have lines only.
        std::vector<const CLine*> out;
        for (const CStroke& s : drawing->Data().Manage().GetStrokeList())
            if (!CObjManage::IsErased(s))
                out.push_back(dynamic_cast<const CLine*>(&s));
        return out;
    }

    // The order matters: the drawing is built on the registry and the window, and the view on the
    // drawing. Members are destroyed in reverse, so the view goes first and the registry last.
    CommandRegistry registry;
    ViewTestWindow window;
    std::unique_ptr<OpenDrawing> drawing;
    std::unique_ptr<DrawingView> view;
};

TEST_F(DrawingViewTest, ATestCommandDrawsALineByMouseEventsAndUndoRedoRepaintIt)
{
    ASSERT_TRUE(drawing->Driver().Start("CViewTestLine"));
    QTest::mouseMove(view.get(), QPoint(200, 150));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(view.get(), QPoint(260, 130));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(260, 130));

    const std::vector<const CLine*> lines = LiveLines();
    // Fatal, because the lines below index the vector.
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0]->GetSize(), 2);
    // (200, 150) is paper (0, 0); (260, 130) is ((260 - 200) / 2, -(130 - 150) / 2) = (30, 10).
    EXPECT_DOUBLE_EQ(lines[0]->GetPt(0).x, 0.0);
    EXPECT_DOUBLE_EQ(lines[0]->GetPt(0).y, 0.0);
    EXPECT_DOUBLE_EQ(lines[0]->GetPt(1).x, 30.0);
    EXPECT_DOUBLE_EQ(lines[0]->GetPt(1).y, 10.0);
    // Half way, device (230, 140), in line type 0's green.
    EXPECT_TRUE(ColourNear(view->Picture(), 230, 140, kViewTestGreen));

    // No Refresh() follows. Undo and Redo called through the view must themselves make the next
    // Picture() show the change.
    EXPECT_TRUE(view->Undo());
    EXPECT_TRUE(LiveLines().empty());
    EXPECT_TRUE(BlackNear(view->Picture(), 230, 140));
    EXPECT_TRUE(view->Redo());
    EXPECT_EQ(LiveLines().size(), 1u);
    EXPECT_TRUE(ColourNear(view->Picture(), 230, 140, kViewTestGreen));
}

TEST_F(DrawingViewTest, AHiddenLayerIsNotDrawn)
{
    // The quarter millimetres put the line on a pixel centre: 150 - 2 x 20.25 = 109.5. It covers
    // one row exactly, so the test can read single pixels instead of searching nearby.
    AddLine(-50.25, 20.25, 50.25, 20.25, 0);   // device row 109.5: pixel row 109
    AddLine(-50.25, -20.25, 50.25, -20.25, 3); // device row 190.5: pixel row 190
    drawing->Data().layers.SetVisible(3, 0);
    view->Refresh();
    const QImage& picture = view->Picture();
    EXPECT_EQ(picture.pixel(200, 109), kViewTestGreen);
    EXPECT_EQ(picture.pixel(200, 190), kViewTestBlack);
    drawing->Data().layers.SetVisible(3, 1);
    view->Refresh();
    EXPECT_EQ(view->Picture().pixel(200, 190), kViewTestGreen);
}

TEST_F(DrawingViewTest, OneWheelNotchZoomsByItsFactorAboutTheCursor)
{
    struct Case {
        int delta;
        double zoom;
    };
    // 2 x 1.128, 2 x 0.888; two half notches make one; a third of a notch
    // does nothing yet.
    const Case cases[] = {{120, 2.256}, {-120, 1.776}, {60, 2.0}, {40, 2.0}};
    for (const Case& c : cases) {
        // A new view for each case, so that part of a notch left over from one case cannot add to
        // the next.
        DrawingView fresh(*drawing);
        fresh.resize(kViewTestWidth, kViewTestHeight);
        // This view is never shown, so the size its mapping uses is given by hand.
        fresh.View().SetClientSize(kViewTestWidth, kViewTestHeight);
        fresh.View().SetOrigin(CDPoint(0.0, 0.0));
        fresh.View().SetZoom(2.0);
        // Device (100, 50) shows paper ((100 - 200) / 2, -(50 - 150) / 2) = (-50, 50).
        QWheelEvent wheel(QPointF(100, 50), QPointF(100, 50), QPoint(), QPoint(0, c.delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&fresh, &wheel);
        EXPECT_NEAR(fresh.View().GetZoom(), c.zoom, 1e-12) << c.delta;
        // The paper point under the cursor must stay put, so the origin has to move. At zoom 2.256
        // the cursor is 100 / 2.256 = 44.33 mm from the centre, which puts the origin at about
        // (-5.67, 5.67).
        const CDPoint under = fresh.View().ViewToPap(CDPoint(100, 50));
        EXPECT_NEAR(under.x, -50.0, 1e-9) << c.delta;
        EXPECT_NEAR(under.y, 50.0, 1e-9) << c.delta;
        if (c.delta == 60) {
            // The second half notch completes the first, 60 + 60 = 120, and gives the zoom of one
            // whole notch.
            QApplication::sendEvent(&fresh, &wheel);
            EXPECT_NEAR(fresh.View().GetZoom(), 2.256, 1e-12);
        }
    }
}

TEST_F(DrawingViewTest, AnXorFigureDrawnTwiceLeavesTheOverlayEmpty)
{
    QImage overlay(kViewTestWidth, kViewTestHeight, QImage::Format_RGB32);
    overlay.fill(Qt::black);
    CViewInfo info = view->View();
    const std::vector<double> dashes{3.0, 1.5};
    // XOR undoes itself only if both rounds touch the same pixels equally often: black ^ FFFFFF is
    // white, and white ^ FFFFFF is black again. Thin, wide, dashed, filled and text output are
    // mixed since each could break this in its own way.
    for (int round = 0; round < 2; ++round) {
        ViewCanvas dc(overlay, info, nullptr, nullptr);
        dc.SetMode(DrawMode::Xor);
        dc.SelectPen(CanvasPen{0xFFFFFF, 0.0, {}});
        const CDPoint band[] = {CDPoint(-40, -30), CDPoint(40, 25), CDPoint(60, -10)};
        dc.Polyline(band);
        dc.Arc(CDPoint(0, 0), 30.0, 0.0, 6.283185307179586);
        dc.SelectPen(CanvasPen{0x00FFFF, 2.0, dashes}); // 4 pixels wide, dashed
        const CDPoint wide[] = {CDPoint(-80, 50), CDPoint(80, 40)};
        dc.Polyline(wide);
        const CDPoint box[] = {CDPoint(-90, -60), CDPoint(-60, -60), CDPoint(-60, -40)};
        dc.FillPolygon(box, 0xFF8000);
        dc.Text(CDPoint(10, -50), "試験 ABC", "", 8.0, 4.0, 0.3);
        // Whatever the canvas still holds back must be in the image before the pixels are counted.
        dc.Flush();
        if (round == 0) {
            // Without this check a canvas that draws nothing would also leave the overlay empty
            // and pass.
            EXPECT_GT(LitPixels(overlay), 500);
        }
    }
    EXPECT_EQ(LitPixels(overlay), 0);
}

TEST_F(DrawingViewTest, TheRubberBandMovesWithoutTrailsAndARepaintDrawsItAgain)
{
    ASSERT_TRUE(drawing->Driver().Start("CViewTestLine"));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(view.get(), QPoint(300, 100));
    QTest::mouseMove(view.get(), QPoint(250, 250));
    // A deep copy, because the view goes on drawing into its overlay and the comparison below
    // needs the state as it was here.
    const QImage afterMoves = view->Overlay().copy();
    // The band to (250, 250) is there (half way: (225, 200)); the one to
    // (300, 100) was drawn again over itself and left nothing (half way:
    // (250, 125)).
    EXPECT_FALSE(BlackNear(afterMoves, 225, 200));
    EXPECT_TRUE(BlackNear(afterMoves, 250, 125));
    view->Refresh();
    view->Picture();
    EXPECT_EQ(view->Overlay(), afterMoves);
    // Esc ends the command; the next picture clears its band.
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_FALSE(drawing->Driver().IsRunning());
    // The overlay is cleared when the next picture is made, not by the key itself, so this call
    // has to come before the count.
    view->Picture();
    EXPECT_EQ(LitPixels(view->Overlay()), 0);
    EXPECT_TRUE(LiveLines().empty());
}

TEST_F(DrawingViewTest, APointSnapsToAnEndAndShiftFixesTheDirection)
{
    AddLine(0.0, 0.0, 30.0, 0.0);
    ASSERT_TRUE(drawing->Driver().Start("CViewTestLine"));
    // Device (263, 152) is paper (31.5, -1): 1.8 mm from (30, 0), inside the
    // 8-pixel (4 mm) aperture.
    QTest::mouseMove(view.get(), QPoint(263, 152));
    // The snap is already known after the move, before a button is pressed.
    EXPECT_EQ(view->LastSnap().kind, SnapKind::End);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(263, 152));
    // Shift: device (300, 130) is paper (50, 10), nearer the horizontal
    // through the start (30, 0).
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(300, 130));
    // The drawn line comes second, after the one AddLine put in. From (30, 0) to (50, 10) is 20
    // across and 10 up, so the horizontal wins and y stays 0. The only line's ends are over 20 mm
    // away, so no snap interferes.
    const std::vector<const CLine*> lines = LiveLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[1]->GetPt(0).x, 30.0);
    EXPECT_DOUBLE_EQ(lines[1]->GetPt(0).y, 0.0);
    EXPECT_DOUBLE_EQ(lines[1]->GetPt(1).x, 50.0);
    EXPECT_DOUBLE_EQ(lines[1]->GetPt(1).y, 0.0);
}

TEST_F(DrawingViewTest, ClicksAndWindowsSelectAndShiftAdds)
{
    CStroke& a = AddLine(0.0, 0.0, 30.0, 0.0);   // device (200, 150) to (260, 150)
    CStroke& b = AddLine(0.0, 20.0, 30.0, 20.0); // device (200, 110) to (260, 110)
    // Device (80, 230) to (320, 230), reaching past both sides of the window dragged below.
    CStroke& c = AddLine(-60.0, -40.0, 60.0, -40.0);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(230, 151));
    EXPECT_EQ(a.GetSnap(), 1);
    EXPECT_EQ(b.GetSnap(), 0);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(230, 111));
    EXPECT_EQ(a.GetSnap(), 1);
    EXPECT_EQ(b.GetSnap(), 1);
    // Highlighted in red on the picture.
    EXPECT_TRUE(ColourNear(view->Picture(), 230, 110, 0xFFFF0000));
    // Nothing under the click: the selection goes.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_EQ(a.GetSnap() + b.GetSnap(), 0);
    // A window around both short lines but only part of the long one.
    QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(190, 100));
    QTest::mouseMove(view.get(), QPoint(240, 200));
    QTest::mouseMove(view.get(), QPoint(270, 240));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(270, 240));
    // The dragged box is paper (-5, 25) to (35, -45). Both short lines, x 0 to 30 at y 0 and 20,
    // lie within it. The long one at y -40 crosses it but runs from -60 to 60, and being crossed
    // is not enough.
    EXPECT_EQ(a.GetSnap(), 1);
    EXPECT_EQ(b.GetSnap(), 1);
    EXPECT_EQ(c.GetSnap(), 0);
}

TEST_F(DrawingViewTest, TheRightButtonConfirmsARequestedSelection)
{
    ViewTestSelectCommand::confirmed = 0;
    CStroke& a = AddLine(0.0, 0.0, 30.0, 0.0);
    ASSERT_TRUE(drawing->Driver().Start("CViewTestSelect"));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(230, 151));
    EXPECT_EQ(a.GetSnap(), 1);
    EXPECT_EQ(ViewTestSelectCommand::confirmed, 0);
    QTest::mouseClick(view.get(), Qt::RightButton, {}, QPoint(230, 151));
    EXPECT_EQ(ViewTestSelectCommand::confirmed, 1);
    // Return confirms as the right button does, and the request still stands after the first
    // confirmation, so the count goes on to 2.
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(ViewTestSelectCommand::confirmed, 2);
}

TEST_F(DrawingViewTest, MenuItemsFollowTheCommandsEntryAndBackStates)
{
    // Makes a new menu on each call, since the enabled states are read for the moment the menu is
    // made. The pairs keep the menu's order, so the comparisons check order as well as state.
    auto states = [&] {
        std::vector<std::pair<int, bool>> out;
        const std::unique_ptr<QMenu> menu = view->MakeContextMenu();
        for (QAction* action : menu->actions())
            out.emplace_back(action->data().toInt(), action->isEnabled());
        return out;
    };
    using States = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(states(), (States{{DrawingView::kResetViewCommandId, true}}));
    ASSERT_TRUE(drawing->Driver().Start("CViewTestLine"));
    EXPECT_EQ(states(), (States{{kEntryCommandId, false}, {kBackCommandId, false}}));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(states(), (States{{kEntryCommandId, false}, {kBackCommandId, true}}));
    const std::unique_ptr<QMenu> menu = view->MakeContextMenu();
    // Item 1 is the Back item, as the list just compared shows. Triggering it takes back the one
    // point given, and Back is disabled again.
    menu->actions().at(1)->trigger();
    EXPECT_EQ(drawing->Driver().Running()->GetCT(), 0);
    EXPECT_EQ(states(), (States{{kEntryCommandId, false}, {kBackCommandId, false}}));
}

TEST_F(DrawingViewTest, APanStepShowsWhatAFullDrawingShows)
{
    // A fan of lines and circles crossing the strips that come into view.
    for (int k = 0; k < 40; ++k) {
        AddLine(-120.0 + 6.0 * k, -90.0, 100.0 - 5.0 * k, 80.0, 0);
        auto arc = std::make_unique<CArc>(CDPoint(-60.0 + 3.0 * k, 10.0), 5.0 + k, 0, 0.0, 6.283185307179586);
        drawing->Data().Manage().AddTail(std::move(arc));
    }
    // The seams between the bands of a picture drawn on several threads
    // are those of a pan step: one thread, so that only the pan's are seen.
    view->SetPictureThreads(1);
    view->Refresh();
    // A finished picture must exist before the drag, so that the pan has something to shift.
    view->Picture();
    QTest::mousePress(view.get(), Qt::MiddleButton, {}, QPoint(200, 150));
    // Two unequal steps in different directions: (+13, -7), then (-23, +28), together (-10, +21).
    // The strips uncovered by the first step differ from those of the second.
    QTest::mouseMove(view.get(), QPoint(213, 143));
    QTest::mouseMove(view.get(), QPoint(190, 171));
    QTest::mouseRelease(view.get(), Qt::MiddleButton, {}, QPoint(190, 171));
    // Moved 10 pixels left and 21 down: the origin by (5, 10.5) mm.
    EXPECT_NEAR(view->View().GetOrigin().x, 5.0, 1e-12);
    EXPECT_NEAR(view->View().GetOrigin().y, 10.5, 1e-12);
    // Copied because the refresh and the next Picture() replace the panned picture that it is
    // compared with.
    const QImage panned = view->Picture().copy();
    view->Refresh();
    const QImage& full = view->Picture();
    int differing = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            differing += full.pixel(x, y) != panned.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
    EXPECT_GT(LitPixels(full), 5000);
    // The last step moved the picture 23 pixels left and 28 down: the
    // strips that came into view (the right 23 columns, the top 28 rows)
    // hold what a full drawing puts there.
    int strips = 0;
    int stripsDiffering = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if ((x >= full.width() - 23 || y < 28) && (full.pixel(x, y) & 0xFFFFFFu) != 0) {
                // Only pixels lit in the full drawing count, so empty background cannot make the
                // strips look right. The whole-picture count above includes these pixels too;
                // counted apart, they show whether a failure lies in the strips.
                ++strips;
                stripsDiffering += full.pixel(x, y) != panned.pixel(x, y) ? 1 : 0;
            }
    EXPECT_GT(strips, 100);
    EXPECT_EQ(stripsDiffering, 0);
}

TEST_F(DrawingViewTest, AZoomWindowShowsItsBoxWhole)
{
    view->BeginZoomWindow();
    // Device (100, 50) to (300, 250): paper (-50, 50) to (50, -50), 100 mm
    // square in 400 x 300 pixels: 3 pixels a millimetre about (0, 0).
    QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(100, 50));
    QTest::mouseMove(view.get(), QPoint(200, 150));
    QTest::mouseMove(view.get(), QPoint(300, 250));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(300, 250));
    // The smaller ratio decides: min(400 / 100, 300 / 100) = 3. At 4 the box would be 400 pixels
    // high and not fit.
    EXPECT_NEAR(view->View().GetZoom(), 3.0, 1e-12);
    EXPECT_NEAR(view->View().GetOrigin().x, 0.0, 1e-12);
    EXPECT_NEAR(view->View().GetOrigin().y, 0.0, 1e-12);
    // The request is good for one drag; the release uses it up.
    EXPECT_FALSE(view->IsZoomWindowPending());
}

TEST_F(DrawingViewTest, FitSheetShowsTheWholeSheet)
{
    view->FitSheet();
    // 841 x 594 in 400 x 300: min(400 / 841, 300 / 594).
    EXPECT_NEAR(view->View().GetZoom(), 400.0 / 841.0, 1e-12);
    EXPECT_NEAR(view->View().GetOrigin().x, 0.0, 1e-12);
    EXPECT_NEAR(view->View().GetOrigin().y, 0.0, 1e-12);
}

} // namespace
} // namespace tarvek::cad

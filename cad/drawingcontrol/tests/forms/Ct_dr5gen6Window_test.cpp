/*
 * Drives a real drawing window with Qt events and control calls, then checks the view, the scroll
 * bars, the pixels of Picture() and the messages shown. Most tests go through a fixture that owns
 * one window: Show fixes the client area's size, AddLine puts geometry into the control, and Paint
 * brings the picture up to date before its pixels are read. Settings read at creation have to be
 * made before Show, so table-driven tests build a new window for each case. Modal boxes and menus
 * block the call that opens them, so a zero timer armed beforehand answers them from inside their
 * own event loop.
 */
#include "cad/drawingcontrol/forms/Ct_dr5gen6Window.h"

#include "testsupport/ScratchDir.h"

#include "platform/cadcore/Line.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvek::cad {
namespace {

// The client area the fixture gives its window: 400 x 300 pixels inside
// its edge and scroll bars. A new
// control's view has zoom 1 and the sheet's centre (0, 0) in the middle:
// device = (200 + x, 150 - y).
constexpr int kWindowTestClientWidth = 400;
constexpr int kWindowTestClientHeight = 300;
constexpr QRgb kWindowTestGreen = 0xFF00FF00;     // line type 0's display colour
constexpr QRgb kWindowTestDarkGreen = 0xFF008000; // its print colour
constexpr QRgb kWindowTestBlack = 0xFF000000;

// Answers every message box that opens until Stop, keeping their texts; a
// second box that should not have come is counted, not left hanging.
class WindowTestBoxes : public QObject {
public:
    // Polling starts at construction, so the object must exist before the call that may open a
    // box; otherwise nobody answers and that call never returns.
    WindowTestBoxes() { Arm(); }
    void Stop()
    {
        // The flag goes up first, then the pending timer runs once more and does not arm itself
        // again. Read texts after this call, so that a box still open at the last poll is counted.
        stopped_ = true;
        QCoreApplication::processEvents();
    }
    std::vector<std::string> texts;
    // Whether every box had the one button OK.
    bool okOnly = true;

private:
    // Each shot arms the next one, which makes this a poll that also runs inside a box's nested
    // event loop. With this as the timer's context, a shot still pending when the object is
    // destroyed is dropped.
    void Arm()
    {
        QTimer::singleShot(0, this, [this] {
            // With no modal widget, or one of another type, the cast gives null and the poll
            // simply tries again on the next turn of the event loop.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text().toStdString());
                // Once false it stays false, so a single box with other buttons is still noticed
                // after later good ones.
                okOnly = okOnly && box->standardButtons() == QMessageBox::Ok;
                // The text and the buttons are read before this, because accepting ends the box's
                // loop and lets its opener go on.
                box->accept();
            }
            if (!stopped_)
                Arm();
        });
    }
    bool stopped_ = false;
};

// Counts the paints a widget gets.
class WindowTestPaints : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False passes the event on, so the widget still paints and the count does not change what
        // is being measured.
        return false;
    }
};

// An entity of a damaged drawing: its drawing fails.
class WindowTestFailingLine : public CLine {
public:
    void Draw(Canvas&, DrawMode, const CDPoint&, const CanvasPen&) const override
    {
        // The text is checked later as the tail of the message box, so changing it here means
        // changing APaintThatFailsIsToldOnceAndTheRestIsShown too.
        throw std::runtime_error("線を描けません");
    }
};

// Shared set-up for the window tests. Tests that loop over cases assign a fresh window to the
// member and call Show again, since borders and scroll bars are settled when a window is first
// shown.
class Ct_dr5gen6WindowTest : public ::testing::Test {
protected:
    // mode: the mouse-wheel mode set before the window is first shown.
    void Show(int mode = 0)
    {
        // Must come before show(): a mode set later no longer adds or removes the scroll bars.
        window->Control().SetMouseWheel(mode);
        // A first guess that suits a one-pixel edge; the second resize below corrects it once the
        // real edge and bars are known.
        window->resize(kWindowTestClientWidth + 2, kWindowTestClientHeight + 2);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Scroll bars take their room from the client area: the window
        // grows by it.
        const QSize client(kWindowTestClientWidth, kWindowTestClientHeight);
        // Window size minus viewport size is what the edge and bars take. With a three-pixel edge,
        // 402 x 302 leaves a viewport of 396 x 296, so the window becomes 406 x 306 and the
        // viewport 400 x 300.
        window->resize(client + window->size() - window->viewport()->size());
        QCoreApplication::processEvents();
        // Every expected pixel and origin in the fixture's tests is worked out from this size, so
        // a desktop that refuses it should fail here and not as a wrong colour later.
        ASSERT_EQ(window->viewport()->size(), client);
        Paint();
    }
    // repaint() paints at once, unlike update(), so Picture() can be read on the next line without
    // running the event loop.
    void Paint() { window->viewport()->repaint(); }
    // Takes paper coordinates in millimetres, y upwards, and goes through the same steps as a user
    // of the control: start a line, give two points, enter the shape. It does not repaint; the
    // caller does that.
    void AddLine(double x1, double y1, double x2, double y2)
    {
        Ct_dr5gen6Ctrl& c = window->Control();
        c.CreateLine();
        c.AddPoint(x1, y1);
        c.AddPoint(x2, y2);
        c.EntryShape();
    }
    // Deltas are in Qt's angle units, 120 to a notch. The pixel delta is left empty so that the
    // angle alone counts, and sendEvent returns only after the window has handled the turn.
    void Wheel(int deltaY, const QPoint& at, int deltaX = 0)
    {
        QWheelEvent event(QPointF(at), QPointF(window->viewport()->mapToGlobal(at)), QPoint(), QPoint(deltaX, deltaY),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window->viewport(), &event);
    }
    // Counts unequal pixels. It walks over a's size, so b must be at least as large.
    int Differing(const QImage& a, const QImage& b) const
    {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return n;
    }

    // A widget needs a running QApplication, so one must exist before the fixture is constructed.
    std::unique_ptr<Ct_dr5gen6Window> window = std::make_unique<Ct_dr5gen6Window>();
};

TEST_F(Ct_dr5gen6WindowTest, ANewControlShowsOnlyItsGround)
{
    struct Case {
        std::uint32_t backColor; // 0x00BBGGRR
        QRgb pixel;
    };
    // The control takes blue in the high byte and QRgb red, so the outer bytes swap: 0xFF8040 is
    // blue FF, green 80, red 40, which reads back as 0xFF4080FF. The first two cases look the same
    // either way; only the third shows a missed swap.
    const Case cases[] = {{0x000000, 0xFF000000}, {0x00FF00, 0xFF00FF00}, {0xFF8040, 0xFF4080FF}};
    for (const Case& c : cases) {
        window = std::make_unique<Ct_dr5gen6Window>();
        window->Control().SetBackColor(c.backColor);
        Show();
        const QImage& picture = window->Picture();
        ASSERT_EQ(picture.size(), QSize(kWindowTestClientWidth, kWindowTestClientHeight));
        // Counting first gives one failure with a total instead of up to 120000 separate ones.
        int other = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                other += picture.pixel(x, y) != c.pixel ? 1 : 0;
        EXPECT_EQ(other, 0) << c.backColor;
    }
}

TEST_F(Ct_dr5gen6WindowTest, LinesBuiltThroughTheMembersAppearWhereTheViewMapsThem)
{
    struct Case {
        int colorType;
        QRgb colour;
    };
    // Only colour type 1 takes the line type's print pen.
    const Case cases[] = {{0, kWindowTestGreen}, {1, kWindowTestDarkGreen}, {-1, kWindowTestGreen}};
    for (const Case& c : cases) {
        window = std::make_unique<Ct_dr5gen6Window>();
        Show();
        // Paper y 20.25 lands on device y 129.75 (row 129), x -50.25 to 49.75
        // on columns 149.75 to 249.75.
        AddLine(-50.25, 20.25, 49.75, 20.25);
        // The quarter millimetres keep the line off pixel borders: y 20 would land on device y
        // 130.0, exactly between rows 129 and 130, and the row drawn would depend on rounding.
        window->Control().SetUseColorType(static_cast<std::int16_t>(c.colorType));
        window->Control().UpdateView();
        Paint();
        const QImage& picture = window->Picture();
        EXPECT_EQ(picture.pixel(200, 129), c.colour) << c.colorType;
        EXPECT_EQ(picture.pixel(160, 129), c.colour) << c.colorType;
        // Six rows below the line, and then ten columns beyond either end: these must stay ground,
        // so a line that is too thick, too long or shifted fails.
        EXPECT_EQ(picture.pixel(200, 135), kWindowTestBlack) << c.colorType;
        EXPECT_EQ(picture.pixel(140, 129), kWindowTestBlack) << c.colorType;
        EXPECT_EQ(picture.pixel(260, 129), kWindowTestBlack) << c.colorType;
    }
}

TEST_F(Ct_dr5gen6WindowTest, OneWheelNotchZoomsAboutThePointerPlusFour)
{
    // Each case starts at zoom 1 and origin (0, 0). Modes 1 and -1 zoom alike, mode 0 ignores the
    // wheel. The two factors are not inverses: 1.128 x 0.888 is 1.001664, so a notch in and a
    // notch out do not quite return to the start.
    struct Case {
        int mode;
        std::vector<int> deltas;
        int deltaX;
        double zoom;
        double originX;
        double originY;
    };
    // At (100, 50) the zoom centre is (104, 54), paper (-96, 96): it stays
    // put, so origin = (-96 + 96 / zoom, 96 - 96 / zoom).
    const Case cases[] = {
        {1, {120}, 0, 1.128, -10.893617021276, 10.893617021276},
        {1, {-120}, 0, 0.888, 12.108108108108, -12.108108108108},
        {-1, {120}, 0, 1.128, -10.893617021276, 10.893617021276},
        {0, {120}, 0, 1.0, 0.0, 0.0},
        {0, {-120}, 0, 1.0, 0.0, 0.0},
        // A fine wheel's halves make one notch; a sideways tilt none.
        {1, {60, 60}, 0, 1.128, -10.893617021276, 10.893617021276},
        {1, {60}, 0, 1.0, 0.0, 0.0},
        {1, {0}, 120, 1.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        window = std::make_unique<Ct_dr5gen6Window>();
        Show(c.mode);
        // Deltas are sent as separate events to the same window, so {60, 60} passes only if the
        // first half is remembered until the second arrives.
        for (int d : c.deltas)
            Wheel(d, QPoint(100, 50), c.deltaX);
        const CViewInfo& view = window->Control().View();
        // The failure text reads deltas.front(), so a new case needs at least one delta.
        EXPECT_NEAR(view.GetZoom(), c.zoom, 1e-12) << c.mode << " " << c.deltas.front();
        EXPECT_NEAR(view.GetOrigin().x, c.originX, 1e-9) << c.mode << " " << c.deltas.front();
        EXPECT_NEAR(view.GetOrigin().y, c.originY, 1e-9) << c.mode << " " << c.deltas.front();
    }
}

TEST_F(Ct_dr5gen6WindowTest, OnlyModeOneAtCreationHasScrollBars)
{
    struct Case {
        int modeBeforeShow;
        int modeAfterShow;
        bool bars;
    };
    // The last two cases change the mode after Show: going from 0 to 1 adds no bars, and going
    // from 1 to 0 leaves them in place.
    const Case cases[] = {{1, 1, true}, {-1, -1, false}, {0, 0, false}, {2, 2, false}, {0, 1, false}, {1, 0, true}};
    for (const Case& c : cases) {
        window = std::make_unique<Ct_dr5gen6Window>();
        Show(c.modeBeforeShow);
        window->Control().SetMouseWheel(c.modeAfterShow);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->horizontalScrollBar()->isVisible(), c.bars) << c.modeBeforeShow << " " << c.modeAfterShow;
        EXPECT_EQ(window->verticalScrollBar()->isVisible(), c.bars) << c.modeBeforeShow << " " << c.modeAfterShow;
    }
    // Mode 1 sets both bars to -1000 .. 1000, thumbs in the middle.
    window = std::make_unique<Ct_dr5gen6Window>();
    Show(1);
    for (QScrollBar* bar : {window->horizontalScrollBar(), window->verticalScrollBar()}) {
        EXPECT_EQ(bar->minimum(), -1000);
        EXPECT_EQ(bar->maximum(), 1000);
        EXPECT_EQ(bar->value(), 0);
    }
}

TEST_F(Ct_dr5gen6WindowTest, TheBordersAreTakenAtCreation)
{
    struct Case {
        bool staticBorder;
        bool clientBorder;
        int frame;
    };
    // A thin sunken edge of one pixel, a deeper one of two; both add up.
    const Case cases[] = {{true, false, 1}, {false, true, 2}, {true, true, 3}, {false, false, 0}};
    for (const Case& c : cases) {
        window = std::make_unique<Ct_dr5gen6Window>();
        window->Control().SetStaticBorder(c.staticBorder);
        window->Control().SetClientBorder(c.clientBorder);
        Show();
        EXPECT_EQ(window->frameWidth(), c.frame) << c.staticBorder << c.clientBorder;
        if (c.frame != 0)
            EXPECT_EQ(window->frameShadow(), QFrame::Sunken);
        // Changed afterwards: shown at the next creation only.
        window->Control().SetStaticBorder(!c.staticBorder);
        window->hide();
        window->show();
        EXPECT_EQ(window->frameWidth(), c.frame) << c.staticBorder << c.clientBorder;
    }
}

TEST_F(Ct_dr5gen6WindowTest, AThumbTrackMovesTheViewAndPaintsOnlyAtTheEndOfScrolling)
{
    Show(1);
    WindowTestPaints paints;
    window->viewport()->installEventFilter(&paints);
    // Paints left over from Show are let through before the count is zeroed, or they would be
    // charged to the first drag.
    QCoreApplication::processEvents();
    paints.count = 0;
    // The new sheet is A1 from (-420.5, -297): position x puts the origin
    // at -420.5 + x, position y at -297 + 594 - y.
    struct Case {
        bool horizontal;
        int position;
        double originX;
        double originY;
    };
    // The cases share one window and build on each other: the second keeps originX 79.5 from the
    // first, the third keeps originY 197 from the second. By the formula, 100 gives -297 + 594 -
    // 100 = 197. Reordering them changes the expected values.
    const Case cases[] = {{true, 500, 79.5, 0.0}, {false, 100, 79.5, 197.0}, {true, 20, -400.5, 197.0}};
    int expectedPaints = 0;
    for (const Case& c : cases) {
        QScrollBar* bar = c.horizontal ? window->horizontalScrollBar() : window->verticalScrollBar();
        // Holds the thumb down as a dragging mouse would, so the position that follows is a track
        // and not a finished move.
        bar->setSliderDown(true);
        bar->setSliderPosition(c.position);
        QCoreApplication::processEvents();
        const CDPoint origin = window->Control().View().GetOrigin();
        EXPECT_DOUBLE_EQ(origin.x, c.originX) << c.position;
        EXPECT_DOUBLE_EQ(origin.y, c.originY) << c.position;
        // The origin has already moved here, yet no paint has come; the one paint follows the
        // release below.
        EXPECT_EQ(paints.count, expectedPaints) << c.position;
        bar->setSliderDown(false);
        QCoreApplication::processEvents();
        ++expectedPaints;
        EXPECT_EQ(paints.count, expectedPaints) << c.position;
        EXPECT_EQ(c.horizontal ? window->Control().ScrollX() : window->Control().ScrollY(), c.position);
        EXPECT_EQ(bar->value(), c.position);
    }
    window->viewport()->removeEventFilter(&paints);
}

TEST_F(Ct_dr5gen6WindowTest, TheBarsEndsMoveNothing)
{
    Show(1);
    QScrollBar* bar = window->horizontalScrollBar();
    const CDPoint before = window->Control().View().GetOrigin();
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(window->Control().View().GetOrigin(), before);
    // The action moves the slider itself, so the thumb has to be back at the position the control
    // holds, not left at an end.
    EXPECT_EQ(bar->value(), window->Control().ScrollX());
}

TEST_F(Ct_dr5gen6WindowTest, TheBarsArrowsAndPagesMoveByPartsOfWhatIsShown)
{
    struct Case {
        bool horizontal;
        QAbstractSlider::SliderAction action;
        double originX;
        double originY;
        int scroll; // the bar's thumb afterwards
    };
    // 400 x 300 mm shown at zoom 1: an arrow moves a quarter (100 or 75),
    // a page half (200 or 150); up shows more of the top (y grows). The
    // thumb is the origin's distance from the A1 sheet's left edge
    // (-420.5) or down from its top (297), rounded.
    const Case cases[] = {
        {true, QAbstractSlider::SliderSingleStepAdd, 100.0, 0.0, 521},
        {true, QAbstractSlider::SliderSingleStepSub, -100.0, 0.0, 321},
        {true, QAbstractSlider::SliderPageStepAdd, 200.0, 0.0, 621},
        {true, QAbstractSlider::SliderPageStepSub, -200.0, 0.0, 221},
        {false, QAbstractSlider::SliderSingleStepSub, 0.0, 75.0, 222},
        {false, QAbstractSlider::SliderSingleStepAdd, 0.0, -75.0, 372},
        {false, QAbstractSlider::SliderPageStepSub, 0.0, 150.0, 147},
        {false, QAbstractSlider::SliderPageStepAdd, 0.0, -150.0, 447},
    };
    for (const Case& c : cases) {
        window = std::make_unique<Ct_dr5gen6Window>();
        Show(1);
        QScrollBar* bar = c.horizontal ? window->horizontalScrollBar() : window->verticalScrollBar();
        bar->triggerAction(c.action);
        const CDPoint origin = window->Control().View().GetOrigin();
        EXPECT_DOUBLE_EQ(origin.x, c.originX) << c.horizontal << " " << c.action;
        EXPECT_DOUBLE_EQ(origin.y, c.originY) << c.horizontal << " " << c.action;
        EXPECT_EQ(bar->value(), c.scroll) << c.horizontal << " " << c.action;
    }
}

TEST_F(Ct_dr5gen6WindowTest, AMiddleDragPansInModeZero)
{
    Show(0);
    AddLine(-50.25, 20.25, 49.75, 20.25);
    window->Control().UpdateView();
    Paint();
    QWidget* client = window->viewport();
    QTest::mousePress(client, Qt::MiddleButton, {}, QPoint(200, 150));
    EXPECT_TRUE(window->Control().IsPanning());
    EXPECT_EQ(client->cursor().shape(), Qt::ClosedHandCursor);
    // Two moves of ten pixels each, so the pan must add up over steps; using only the last step
    // would give an origin of 10 instead of 20.
    QTest::mouseMove(client, QPoint(190, 160));
    QTest::mouseMove(client, QPoint(180, 170));
    QTest::mouseRelease(client, Qt::MiddleButton, {}, QPoint(180, 170));
    EXPECT_FALSE(window->Control().IsPanning());
    EXPECT_NE(client->cursor().shape(), Qt::ClosedHandCursor);
    // 20 pixels left and 20 down at zoom 1: the origin by (20, 20) mm.
    const CDPoint origin = window->Control().View().GetOrigin();
    EXPECT_NEAR(origin.x, 20.0, 1e-12);
    EXPECT_NEAR(origin.y, 20.0, 1e-12);
    Paint();
    // A deep copy, because the later UpdateView and Paint redraw the window's picture and the
    // comparison would otherwise have nothing old to compare with.
    const QImage panned = window->Picture().copy();
    // The line moved with it: row 149, columns 129.75 to 229.75.
    EXPECT_EQ(panned.pixel(180, 149), kWindowTestGreen);
    EXPECT_EQ(panned.pixel(200, 129), kWindowTestBlack);
    // The moved picture is what a whole new one shows.
    window->Control().UpdateView();
    Paint();
    EXPECT_EQ(Differing(window->Picture(), panned), 0);
}

TEST_F(Ct_dr5gen6WindowTest, TheContextMenusItemResetsTheView)
{
    Show(0);
    AddLine(-50.0, -30.0, 50.0, 30.0);
    QWidget* client = window->viewport();
    QTest::mousePress(client, Qt::MiddleButton, {}, QPoint(200, 150));
    QTest::mouseMove(client, QPoint(150, 120));
    QTest::mouseRelease(client, Qt::MiddleButton, {}, QPoint(150, 120));
    // Makes sure the drag really moved the view; without that, the origin checks after the reset
    // could pass on a reset that does nothing to it.
    ASSERT_NE(window->Control().View().GetOrigin(), CDPoint(0.0, 0.0));
    // The menu is built but not opened, so the item can be triggered directly without a timer to
    // close a popup.
    const std::unique_ptr<QMenu> menu = window->MakeContextMenu();
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* reset = menu->actions().front();
    EXPECT_EQ(reset->text(), QStringLiteral("初期状態に戻す"));
    EXPECT_EQ(reset->data().toInt(), 32769);
    reset->trigger();
    // The extents, 100 x 60 mm, fill the 400 x 300 client area's width
    // first (4 pixels a millimetre, against 5 for the height), centred.
    const CViewInfo& view = window->Control().View();
    EXPECT_NEAR(view.GetZoom(), 4.0, 1e-12);
    EXPECT_NEAR(view.GetOrigin().x, 0.0, 1e-12);
    EXPECT_NEAR(view.GetOrigin().y, 0.0, 1e-12);
    EXPECT_EQ(window->Control().ScrollX(), 0);
    EXPECT_EQ(window->Control().ScrollY(), 0);
    Paint();
    // The line's ends at device (0, 30) and (400, 270), its middle (200, 150).
    EXPECT_EQ(window->Picture().pixel(200, 150), kWindowTestGreen);
}

TEST_F(Ct_dr5gen6WindowTest, TheRightButtonOpensTheMenuFourPixelsBelowRightOfTheClick)
{
    Show(0);
    QPoint opened;
    QString item;
    // Armed before the press, since the results are read straight after it: the timer has to fire
    // while the open menu holds up the press. Closing the popup lets the press return. If no menu
    // opens, opened stays (0, 0) and item empty.
    QTimer::singleShot(0, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = popup->pos();
            item = popup->actions().front()->text();
            popup->close();
        }
    });
    QTest::mousePress(window->viewport(), Qt::RightButton, {}, QPoint(30, 40));
    EXPECT_EQ(opened, window->viewport()->mapToGlobal(QPoint(34, 44)));
    EXPECT_EQ(item, QStringLiteral("初期状態に戻す"));
}

TEST_F(Ct_dr5gen6WindowTest, TheKeyboardsMenuOpensInsideTheClientAreasCorner)
{
    Show(0);
    QPoint opened;
    QTimer::singleShot(0, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = popup->pos();
            popup->close();
        }
    });
    // A menu key carries no useful pointer position, so the event's (0, 0) is not what places the
    // menu; a fixed (5, 5) in the client area is expected.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0));
    QApplication::sendEvent(window->viewport(), &event);
    EXPECT_EQ(opened, window->viewport()->mapToGlobal(QPoint(5, 5)));
}

TEST_F(Ct_dr5gen6WindowTest, APaintThatFailsIsToldOnceAndTheRestIsShown)
{
    Show(0);
    AddLine(-50.25, 20.25, 49.75, 20.25);
    auto broken = std::make_unique<WindowTestFailingLine>();
    broken->AddPt(CDPoint(-5.0, -5.0));
    broken->AddPt(CDPoint(5.0, 5.0));
    // The list takes ownership. The entity goes in directly rather than through AddLine, which can
    // only make ordinary lines, and it comes after the good line.
    window->Control().Document().Data().Manage().AddTail(std::move(broken));
    WindowTestBoxes boxes;
    // Three full redraws meet the same failing entity, but a single box is expected; a box per
    // paint would bury the user in messages.
    for (int k = 0; k < 3; ++k) {
        window->Control().UpdateView();
        Paint();
        QCoreApplication::processEvents();
    }
    boxes.Stop();
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "図面の一部を描けませんでした: 線を描けません");
    EXPECT_EQ(window->Picture().pixel(200, 129), kWindowTestGreen);
}

TEST_F(Ct_dr5gen6WindowTest, AFailedFileMemberShowsItsMessageOnce)
{
    const ::tarvek::test_support::ScratchDir scratch;
    // The folder 無い is never created, so reading from it or saving into it must fail on any
    // machine.
    const std::string missing = (scratch.path() / "無い" / "図面.dvx").string();
    struct Case {
        bool save;
        std::string path;
        std::string message; // the whole text, or its start ending in ": " or a line break
        int result = 0;
    };
    // Extensions in mixed case, .DXF and .Sfc, are there on purpose: they must be recognised like
    // the lower-case ones.
    const Case cases[] = {
        {true, missing, "保存に失敗しました: "},
        {true, (scratch.path() / "無い" / "図面.DXF").string(), "保存に失敗しました: "},
        {false, missing, "ファイルを読み込めませんでした: "},
        // No converter installed: what to install is said.
        {true, (scratch.path() / "a.dwg").string(),
         "保存に失敗しました: DWG形式で保存するには変換プログラムが必要です。ODA File Converter か "
         "LibreDWG（dxf2dwg）をインストールするか、設定の「DWG変換プログラムの設定」でその場所を指定してください。"},
        // An SXF read answers 1 whether it read the file or not.
        {false, (scratch.path() / "a.Sfc").string(), "ファイルを読み込めませんでした。(-1)\n", 1},
        {true, (scratch.path() / "無い" / "図面.sfc").string(), "保存に失敗しました: "},
    };
    DwgExchange noConverters;
    // Searching only the empty scratch folder hides any converter installed on the machine, which
    // would otherwise let the .dwg case succeed.
    noConverters.searchPath = scratch.path().string();
    noConverters.temporaryFolder = scratch.path();
    window->Control().SetDwgExchange(noConverters);
    Show(0);
    for (const Case& c : cases) {
        // A new collector for each case, so the count of one box is per call and not a running
        // total.
        WindowTestBoxes boxes;
        const int result = c.save ? window->Control().SaveFile(c.path) : window->Control().LoadFile(c.path);
        boxes.Stop();
        EXPECT_EQ(result, c.result) << c.path;
        ASSERT_EQ(boxes.texts.size(), 1u) << c.path;
        // A message ending in a colon and space or a line break is compared as a start only,
        // because details follow it; any other is compared whole.
        if (c.message.ends_with(": ") || c.message.ends_with("\n"))
            EXPECT_TRUE(boxes.texts[0].starts_with(c.message)) << boxes.texts[0];
        else
            EXPECT_EQ(boxes.texts[0], c.message);
        // The control keeps the same text that the box showed, so callers can read it afterwards.
        EXPECT_EQ(window->Control().LastFailure(), boxes.texts[0]);
        EXPECT_TRUE(boxes.okOnly);
    }
    // A save that works says nothing.
    WindowTestBoxes boxes;
    EXPECT_EQ(window->Control().SaveFile((scratch.path() / "図面.dvx").string()), 1);
    boxes.Stop();
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Ct_dr5gen6WindowTest, TheAboutBoxNamesTheControlAndItsVersion)
{
    Show(0);
    QString title;
    QStringList labels;
    QStringList buttons;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Without a dialog the variables keep their empty values and the checks after AboutBox()
        // fail.
        if (box == nullptr)
            return;
        modal = box->isModal();
        title = box->windowTitle();
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                labels << label->text();
        for (const QPushButton* button : box->findChildren<QPushButton*>())
            buttons << button->text();
        // Everything is read before the click, which closes the dialog and lets AboutBox() return.
        box->findChildren<QPushButton*>().front()->click();
    });
    window->Control().AboutBox();
    EXPECT_TRUE(modal);
    EXPECT_EQ(title, QStringLiteral("t_dr5gen6 Control のバージョン情報"));
    EXPECT_EQ(labels, QStringList{QStringLiteral("t_dr5gen6 Control, Version 1.0")});
    EXPECT_EQ(buttons, QStringList{QStringLiteral("OK")});
}

// Uses no fixture, because the window here must borrow a control from outside. The control is
// declared first and the window lives in an inner block, so the window goes first.
TEST(Ct_dr5gen6Window, AControlGivenToAWindowOutlivesIt)
{
    Ct_dr5gen6Ctrl control;
    control.SetBackColor(0x0000FF);
    {
        Ct_dr5gen6Window window(control);
        window.resize(102, 102);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.viewport()->repaint();
        // Back colour 0x0000FF has its red in the low byte, so the pixel reads as opaque red,
        // 0xFFFF0000.
        EXPECT_EQ(window.Picture().pixel(50, 50), 0xFFFF0000);
        EXPECT_EQ(&window.Control(), &control);
    }
    // Without its window the control is hidden: nothing shown, failures
    // only kept.
    control.UpdateView();
    // No timer is waiting here to close anything, so this would hang if the control still opened a
    // dialog.
    control.AboutBox();
    EXPECT_EQ(control.SaveFile("a.txt"), 0);
    EXPECT_EQ(control.LastFailure(), "対応していないファイル形式です: a.txt");
}

} // namespace
} // namespace tarvek::cad

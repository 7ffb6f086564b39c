#include "platform/cadhost/forms/ViewCanvas.h"

#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/LineType.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace tarvek::cad {
namespace {

constexpr QRgb kCanvasTestBlack = 0xFF000000;

// 100 x 100 pixels, 2 pixels a millimetre, paper (0, 0) at the centre:
// device = (50 + 2x, 50 - 2y); paper (x.25, y.25) lands on a pixel's centre.
struct CanvasTestTarget {
    QImage image{100, 100, QImage::Format_RGB32};
    CViewInfo view;
    CLTypeArray types;

    CanvasTestTarget()
    {
        image.fill(Qt::black);
        view.SetClientSize(100, 100);
        view.SetZoom(2.0);
        types.SetDefaultLType();
    }
    int Lit() const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) != kCanvasTestBlack ? 1 : 0;
        return n;
    }
};

TEST(ViewCanvas, PensComeFromTheLineTypesDisplayColours)
{
    struct Case {
        int lineType;
        QRgb colour;
    };
    // Display colours of the default table as 0x00BBGGRR: 0x00FF00 green,
    // 0xFFFFFF white, 0xFFFF00 (blue and green) cyan, 0xFF00FF magenta.
    const Case cases[] = {{0, 0xFF00FF00}, {1, 0xFFFFFFFF}, {2, 0xFF00FFFF}, {3, 0xFFFF00FF}};
    for (const Case& c : cases) {
        CanvasTestTarget t;
        {
            ViewCanvas canvas(t.image, t.view, &t.types, nullptr);
            canvas.SelectPen(LineTypePen(canvas, t.view, c.lineType));
            const CDPoint line[] = {CDPoint(-10.25, 0.25), CDPoint(10.25, 0.25)};
            canvas.Polyline(line);
        }
        // Row 50 (device y 49.5 .. 50.5), from column 29 to 70.
        EXPECT_EQ(t.image.pixel(50, 49), c.colour) << c.lineType;
        EXPECT_EQ(t.image.pixel(30, 49), c.colour) << c.lineType;
        EXPECT_EQ(t.image.pixel(50, 51), kCanvasTestBlack) << c.lineType;
    }
}

TEST(ViewCanvas, AThinLineSetsTheNearestPixelsInsideAndAcrossTheClip)
{
    // Device (10.5, 10.5) to (13.5, 20.5): ten rows down, three columns
    // across, column 10 + floor((6 i + 10) / 20) on row 10 + i.
    const std::vector<QPoint> expected = {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {11, 14}, {12, 15},
                                          {12, 16}, {12, 17}, {12, 18}, {13, 19}, {13, 20}};
    for (const bool clipped : {false, true}) {
        for (const bool reversed : {false, true}) {
            CanvasTestTarget t;
            {
                ViewCanvas canvas(t.image, t.view, &t.types, nullptr);
                if (clipped)
                    canvas.SetClip(QRect(0, 0, 100, 15));
                canvas.SelectPen(CanvasPen{0xFFFFFF, 0.0, {}});
                CDPoint line[] = {CDPoint(-19.75, 19.75), CDPoint(-18.25, 14.75)};
                if (reversed)
                    std::swap(line[0], line[1]);
                canvas.Polyline(line);
            }
            int lit = 0;
            for (const QPoint& p : expected) {
                if (clipped && p.y() >= 15)
                    continue;
                ++lit;
                EXPECT_EQ(t.image.pixel(p), 0xFFFFFFFFu) << p.x() << "," << p.y() << " " << clipped << reversed;
            }
            EXPECT_EQ(t.Lit(), lit) << "no other pixel " << clipped << reversed;
        }
    }
    CanvasTestTarget t;
    ViewCanvas canvas(t.image, t.view, &t.types, nullptr);
    EXPECT_DOUBLE_EQ(canvas.GetCurveTolerance(), 0.125) << "a quarter pixel at 2 pixels a millimetre";
}

TEST(ViewCanvas, AWideLineInsideTheClipSetsWhatTheClippedWalkSets)
{
    // 1.5 mm at 2 pixels a millimetre: runs of 3 pixels (-1 .. +1) across
    // the line, a 3 x 3 square on each end. Device (20.5, 30.5) to
    // (30.5, 30.5): columns 19 to 31 on rows 29 to 31, 39 pixels.
    CanvasTestTarget level;
    {
        ViewCanvas canvas(level.image, level.view, &level.types, nullptr);
        canvas.SelectPen(CanvasPen{0xFFFFFF, 1.5, {}});
        const CDPoint line[] = {CDPoint(-14.75, 9.75), CDPoint(-9.75, 9.75)};
        canvas.Polyline(line);
    }
    EXPECT_EQ(level.Lit(), 39);
    EXPECT_NE(level.image.pixel(19, 29), kCanvasTestBlack);
    EXPECT_NE(level.image.pixel(31, 31), kCanvasTestBlack);

    // Slanted and steep ones, each way: drawn whole, then with the lower
    // half of the window clipped away, the upper half must agree.
    const std::vector<std::pair<CDPoint, CDPoint>> lines = {{CDPoint(-15.25, 10.25), CDPoint(5.75, -3.25)},
                                                            {CDPoint(5.75, -3.25), CDPoint(-15.25, 10.25)},
                                                            {CDPoint(-3.25, 15.25), CDPoint(1.75, -12.75)},
                                                            {CDPoint(1.75, -12.75), CDPoint(-3.25, 15.25)}};
    for (const auto& [from, to] : lines) {
        CanvasTestTarget whole;
        CanvasTestTarget half;
        for (CanvasTestTarget* t : {&whole, &half}) {
            ViewCanvas canvas(t->image, t->view, &t->types, nullptr);
            if (t == &half)
                canvas.SetClip(QRect(0, 0, 100, 50));
            canvas.SelectPen(CanvasPen{0xFFFFFF, 1.5, {}});
            const CDPoint line[] = {from, to};
            canvas.Polyline(line);
        }
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                EXPECT_EQ(half.image.pixel(x, y), y < 50 ? whole.image.pixel(x, y) : kCanvasTestBlack)
                    << x << "," << y << " of " << from.x << "," << from.y;
    }
}

TEST(ViewCanvas, PensTakenInTurnEachKeepTheirColour)
{
    // Six rows, the pens coming back in turn as a drawing's mixed line
    // types bring them: red, green, blue, red, green, blue (0x00BBGGRR).
    const std::uint32_t pens[] = {0x0000FF, 0x00FF00, 0xFF0000};
    const QRgb shown[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    CanvasTestTarget t;
    {
        ViewCanvas canvas(t.image, t.view, &t.types, nullptr);
        for (int row = 0; row < 6; ++row) {
            canvas.SelectPen(CanvasPen{pens[row % 3], 0.0, {}});
            // Device row 10 + 4 row, columns 20 to 60.
            const double y = (50.0 - (10.5 + 4 * row)) / 2.0;
            const CDPoint line[] = {CDPoint(-14.75, y), CDPoint(5.25, y)};
            canvas.Polyline(line);
        }
    }
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(t.image.pixel(20, 10 + 4 * row), shown[row % 3]) << row;
        EXPECT_EQ(t.image.pixel(60, 10 + 4 * row), shown[row % 3]) << row;
    }
}

TEST(ViewCanvas, SmallEntitiesBecomeDotsAndSmallTextsLines)
{
    CanvasTestTarget t;
    {
        ViewCanvas canvas(t.image, t.view, &t.types, nullptr);
        canvas.SelectPen(CanvasPen{0xFFFFFF, 0.0, {}});
        // 0.3 mm across: 0.6 pixels, one dot.
        const CDPoint tiny[] = {CDPoint(5.1, 5.1), CDPoint(5.4, 5.3), CDPoint(5.2, 5.4)};
        canvas.Polyline(tiny);
        // A circle of radius 0.2 mm: 0.8 pixels across, one dot.
        canvas.Arc(CDPoint(-10.25, -10.25), 0.2, 0.0, 6.283185307179586);
    }
    EXPECT_EQ(t.Lit(), 2);

    CanvasTestTarget u;
    {
        ViewCanvas canvas(u.image, u.view, &u.types, nullptr);
        canvas.SelectPen(CanvasPen{0xFFFFFF, 0.0, {}});
        // 2 mm high is 4 pixels, under the 6 that glyphs need: a line half
        // way up (row 47), 5 half-width characters of 2 / 2 = 1 mm, 10 pixels
        // long from device x 29.5: columns 29 to 39, its end included.
        canvas.Text(CDPoint(-10.25, 0.25), "ABCDE", "", 2.0, 2.0, 0.0);
    }
    EXPECT_EQ(u.Lit(), 11);
    EXPECT_NE(u.image.pixel(29, 47), kCanvasTestBlack);
    EXPECT_NE(u.image.pixel(39, 47), kCanvasTestBlack);
}

// A bar 20 mm tall (40 pixels) drawn upright and leaning 30 degrees: the
// upright bar's top stands over its foot; the leaning one's top stands
// forward of its foot by about tan 30 degrees of the height between them.
TEST(ViewCanvas, ASlantedTextLeansItsTopsForward)
{
    // The mean column of the lit pixels in rows [from, to).
    auto column = [](const QImage& image, int from, int to) {
        double sum = 0.0;
        int n = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != kCanvasTestBlack) {
                    sum += x;
                    ++n;
                }
        return n > 0 ? sum / n : -1.0;
    };
    double lean[2] = {};
    for (int i = 0; i < 2; ++i) {
        CanvasTestTarget t;
        {
            ViewCanvas canvas(t.image, t.view, &t.types, nullptr);
            canvas.SelectPen(CanvasPen{0xFFFFFF, 0.0, {}});
            canvas.SlantedText(CDPoint(-2.0, -10.0), "|", "", 20.0, 20.0, 0.0, i == 0 ? 0.0 : std::numbers::pi / 6.0);
        }
        ASSERT_GT(t.Lit(), 20) << "the bar is drawn";
        // Device rows 30 to 70 hold the bar: its top quarter against its foot.
        const double top = column(t.image, 30, 45);
        const double foot = column(t.image, 55, 70);
        ASSERT_GE(top, 0.0);
        ASSERT_GE(foot, 0.0);
        lean[i] = top - foot;
    }
    EXPECT_LT(std::abs(lean[0]), 2.0);
    // About 20 rows between the two quarters' middles: tan 30 x 20 = 11.5.
    EXPECT_GT(lean[1], 7.0);
    EXPECT_LT(lean[1], 16.0);
}

TEST(ViewCanvas, DashesAndWidthsFollowThePaperAtTheZoom)
{
    CanvasTestTarget t;
    const std::vector<double> dashes{2.0, 1.0}; // 4 pixels on, 2 off
    {
        ViewCanvas canvas(t.image, t.view, &t.types, nullptr);
        canvas.SelectPen(CanvasPen{0xFFFFFF, 0.0, dashes});
        const CDPoint line[] = {CDPoint(-12.0, 10.25), CDPoint(12.0, 10.25)}; // columns 26 .. 74, row 29
        canvas.Polyline(line);
        canvas.SelectPen(CanvasPen{0xFFFFFF, 2.0, {}});                       // 4 pixels wide
        const CDPoint wide[] = {CDPoint(-12.0, -10.0), CDPoint(12.0, -10.0)}; // device row 70
        canvas.Polyline(wide);
    }
    // 48 pixels of dash, gap, dash ...: 8 periods of 6, 4 lit each (a dash
    // leaves out its end pixel, where the gap starts).
    int dashed = 0;
    for (int x = 0; x < 100; ++x)
        dashed += t.image.pixel(x, 29) != kCanvasTestBlack ? 1 : 0;
    EXPECT_EQ(dashed, 32);
    EXPECT_NE(t.image.pixel(26, 29), kCanvasTestBlack);
    EXPECT_EQ(t.image.pixel(30, 29), kCanvasTestBlack);
    EXPECT_NE(t.image.pixel(32, 29), kCanvasTestBlack);
    // Four rows, 68 to 71, across the middle.
    for (int y = 66; y <= 73; ++y)
        EXPECT_EQ(t.image.pixel(50, y) != kCanvasTestBlack, y >= 68 && y <= 71) << y;
}

} // namespace
} // namespace tarvek::cad

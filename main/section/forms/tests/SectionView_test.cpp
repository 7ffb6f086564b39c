// The section view: where frame and section points land on the screen, the
// zoom steps and their scroll positions, mouse events in section metres,
// layers, the pointer and the picture outputs (clipboard, printer, SVG and
// PNG). Expected pixels are worked by hand from the frame's box (left -250,
// width 5500, top 5250, height -5500) and a page of 0.98 x the viewport.

#include "main/section/forms/SectionView.h"

#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace tarvek::section {
namespace {

using test_support::ScratchDir;

// A range of 0..100 m by 0..50 m: scale 5000 / 100 = 50.
SectionViewTransform rangeTransform(double x0, double x1, double y0, double y1)
{
    typDrawRange range;
    range.XBoundA = x0;
    range.XBoundB = x1;
    range.YBoundA = y0;
    range.YBoundB = y1;
    return SetViewRange(range);
}

class SectionViewTest : public ::testing::Test {
protected:
    SectionViewTest()
    {
        view.setFrameShape(QFrame::NoFrame);
        view.resize(500, 500); // page side 490, centred 5 pixels in
        view.setTransform(rangeTransform(0.0, 100.0, 0.0, 50.0));
        view.show();
    }

    void sendMouse(QEvent::Type type, QPointF pixel, Qt::MouseButton button,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, pixel, view.viewport()->mapToGlobal(pixel), button, held, modifiers);
        QApplication::sendEvent(view.viewport(), &e);
    }

    static DisplayList redBaseLine()
    {
        DisplayList list;
        list.add(DrawLine{{0.0, 0.0}, {100.0, 0.0}, DrawPen{0x0000FFu, 60.0, PenStyle::Solid}});
        return list;
    }

    SectionView view;
};

TEST_F(SectionViewTest, FittedViewPlacesTheFrameOnACentredSquarePage)
{
    EXPECT_DOUBLE_EQ(view.pageSide(), 490.0);
    // The section point (100, 50) is frame (5000, 2500): 5 + 5250 / 5500 x 490,
    // 5 + 2750 / 5500 x 490.
    const QPointF p = view.pixelOf({5000.0, 2500.0});
    EXPECT_NEAR(p.x(), 5.0 + 5250.0 / 5500.0 * 490.0, 1e-9);
    EXPECT_NEAR(p.y(), 250.0, 1e-9);
    // The frame's box corners are the page's corners.
    EXPECT_NEAR(view.pixelOf({-250.0, 5250.0}).x(), 5.0, 1e-9);
    EXPECT_NEAR(view.pixelOf({-250.0, 5250.0}).y(), 5.0, 1e-9);
    EXPECT_NEAR(view.pixelOf({5250.0, -250.0}).x(), 495.0, 1e-9);
    EXPECT_NEAR(view.pixelOf({5250.0, -250.0}).y(), 495.0, 1e-9);
}

TEST_F(SectionViewTest, AClickReportsTheFrameAndSectionPointUnderThePointer)
{
    QSignalSpy pressed(&view, &SectionView::mousePressed);
    QSignalSpy released(&view, &SectionView::mouseReleased);
    const QPointF pixel(5.0 + 5250.0 / 5500.0 * 490.0, 250.0);
    sendMouse(QEvent::MouseButtonPress, pixel, Qt::LeftButton, Qt::ShiftModifier);
    sendMouse(QEvent::MouseButtonRelease, pixel, Qt::LeftButton, Qt::ShiftModifier);

    ASSERT_EQ(pressed.count(), 1);
    ASSERT_EQ(released.count(), 1);
    const auto up = released.at(0).at(0).value<SectionMouseEvent>();
    EXPECT_EQ(up.button, Qt::LeftButton);
    EXPECT_EQ(up.modifiers, Qt::ShiftModifier);
    EXPECT_NEAR(up.frame.x(), 5000.0, 1e-9);
    EXPECT_NEAR(up.frame.y(), 2500.0, 1e-9);
    EXPECT_NEAR(up.section.x(), 100.0, 1e-9);
    EXPECT_NEAR(up.section.y(), 50.0, 1e-9);
}

TEST_F(SectionViewTest, MovesAreReportedAndLeavingTheDrawingIsTold)
{
    QSignalSpy moved(&view, &SectionView::mouseMoved);
    QSignalSpy left(&view, &SectionView::mouseLeft);
    sendMouse(QEvent::MouseMove, {250.0, 250.0}, Qt::NoButton);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).value<SectionMouseEvent>().button, Qt::NoButton);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.viewport(), &leave);
    EXPECT_EQ(left.count(), 1);
}

TEST_F(SectionViewTest, AMappingWithAnOffsetOriginMovesTheSectionPoint)
{
    // Range -20..80 by 10..60: scale 50 again, origin (-20, 10). The same
    // pixel (frame (5000, 2500)) is section (80, 60).
    view.setTransform(rangeTransform(80.0, -20.0, 10.0, 60.0));
    const QPointF s = view.sectionAt({5.0 + 5250.0 / 5500.0 * 490.0, 250.0});
    EXPECT_NEAR(s.x(), 80.0, 1e-9);
    EXPECT_NEAR(s.y(), 60.0, 1e-9);
}

TEST_F(SectionViewTest, ZoomStaysBetween100And700Percent)
{
    view.setZoom(800);
    EXPECT_EQ(view.zoom(), 700);
    view.setZoom(50);
    EXPECT_EQ(view.zoom(), 100);
    view.setZoom(300);
    EXPECT_EQ(view.zoom(), 300);
    view.resetZoom();
    EXPECT_EQ(view.zoom(), 100);
    EXPECT_EQ(view.scrollLeft(), 0.0);
    EXPECT_EQ(view.scrollTop(), 0.0);
}

TEST_F(SectionViewTest, AZoomStepScrollsByTheFormulaAndKeepsClicksMapped)
{
    // Scroll bars take room from the viewport once the page outgrows it;
    // keep them off so the viewport stays 500 x 500.
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // 200 % about frame (2750, 2750): 2 x 500 x 0.5 - 250 = 250 both ways;
    // the zoomed page is 980 pixels, so the scroll range is 0..480.
    view.zoomAbout(200, {2750.0, 2750.0});
    EXPECT_EQ(view.zoom(), 200);
    EXPECT_EQ(view.scrollLeft(), 250.0);
    EXPECT_EQ(view.scrollTop(), 250.0);

    // The viewport's centre is page pixel (500, 500): frame
    // -250 + 500 / 980 x 5500 = 2556.1224..., and 5250 - 2806.1224... =
    // 2443.8775...; over the scale 50.
    const QPointF s = view.sectionAt({250.0, 250.0});
    EXPECT_NEAR(s.x(), 2556.12244898 / 50.0, 1e-8);
    EXPECT_NEAR(s.y(), 2443.87755102 / 50.0, 1e-8);

    // Past the page's end the scroll stops at the range's end: 700 %
    // about (5250, -250) asks 7 x 500 x 5250 / 5500 - 250 = 3090.9 and
    // 7 x 500 x (1 + 250 / 5500) - 250 = 3409.09 of a range 0..2930.
    view.zoomAbout(700, {5250.0, -250.0});
    EXPECT_EQ(view.scrollLeft(), 2930.0);
    EXPECT_EQ(view.scrollTop(), 2930.0);
}

// Painted items on the 1100-pixel picture of the range 0..100 m (scale 50):
// section (x, y) is pixel (10 x + 50, 1050 - 10 y).
struct PaintCase {
    const char* name;
    DrawItem item;
    double x, y; // the probe, section metres
    QColor colour;
};

TEST_F(SectionViewTest, PaintsEachKindOfItemWhereItBelongs)
{
    constexpr std::uint32_t kVbRed = 0x0000FFu;
    constexpr std::uint32_t kVbBlue = 0xFF0000u;
    const DrawPen thick{kVbRed, 50.0, PenStyle::Solid}; // 10 pixels
    const DrawBrush redFill{kVbRed, 0};
    const DrawBrush noFill{kVbRed, 1};
    const double pi = 3.14159265358979;
    const PaintCase cases[] = {
        {"filled polygon inside", DrawPolygon{{{10, 10}, {30, 10}, {30, 30}, {10, 30}}, {}, DrawBrush{kVbBlue, 0}}, 20,
         20, Qt::blue},
        {"empty polygon inside", DrawPolygon{{{10, 10}, {30, 10}, {30, 30}, {10, 30}}, {}, noFill}, 20, 20, Qt::white},
        {"circle of 10 m, inside", DrawCircle{{50, 50}, 10.0, false, false, 0, 0, {}, redFill}, 50, 55, Qt::red},
        {"circle of 10 m, outside", DrawCircle{{50, 50}, 10.0, false, false, 0, 0, {}, redFill}, 50, 62, Qt::white},
        {"circle of 250 units, inside", DrawCircle{{50, 50}, 250.0, true, false, 0, 0, {}, redFill}, 50, 53, Qt::red},
        {"circle of 250 units, outside", DrawCircle{{50, 50}, 250.0, true, false, 0, 0, {}, redFill}, 50, 57,
         Qt::white},
        // Counter-clockwise from 0 to 90 degrees: the upper right quarter.
        {"arc, upper right", DrawCircle{{50, 50}, 20.0, false, true, 0.0, pi / 2, thick, {}}, 64.142, 64.142, Qt::red},
        {"arc, lower right", DrawCircle{{50, 50}, 20.0, false, true, 0.0, pi / 2, thick, {}}, 64.142, 35.858,
         Qt::white},
        // From 270 to 90 degrees counter-clockwise passes 0, not 180.
        {"arc across 0, right", DrawCircle{{50, 50}, 20.0, false, true, 1.5 * pi, pi / 2, thick, {}}, 70, 50, Qt::red},
        {"arc across 0, left", DrawCircle{{50, 50}, 20.0, false, true, 1.5 * pi, pi / 2, thick, {}}, 30, 50, Qt::white},
    };
    for (const auto& c : cases) {
        DisplayList list;
        list.add(c.item);
        view.setLayer("probe", list);
        const QImage image = view.pictureImage(1100);
        const int px = static_cast<int>(std::lround(10.0 * c.x + 50.0));
        const int py = static_cast<int>(std::lround(1050.0 - 10.0 * c.y));
        EXPECT_EQ(image.pixelColor(px, py), c.colour) << c.name;
    }
}

TEST_F(SectionViewTest, APenThinnerThanAPixelStillDrawsAFullPixelLine)
{
    // Width 1 is a fifth of a pixel on this picture (1100 / 5500); the line
    // at y = 50.05 m runs through the centres of pixel row 549.
    DisplayList list;
    list.add(DrawLine{{10.0, 50.05}, {90.0, 50.05}, DrawPen{0xFF0000u, 1.0, PenStyle::Solid}});
    view.setLayer("thin", list);
    const QImage image = view.pictureImage(1100);
    EXPECT_EQ(image.pixelColor(500, 549), QColor(Qt::blue));
}

TEST_F(SectionViewTest, TextHangsFromItsPoint)
{
    DisplayList list;
    list.add(DrawText{{50.0, 50.0}, "MMMM", 0x0000FFu, 0, 300.0f}); // 60 pixels high
    view.setLayer("text", list);
    const QImage image = view.pictureImage(1100);
    // The point is pixel (550, 550): the text lies to its right and below it.
    const auto redIn = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 100)
                    return true;
        return false;
    };
    EXPECT_TRUE(redIn(550, 550, 700, 620));
    EXPECT_FALSE(redIn(400, 450, 545, 545));
    EXPECT_FALSE(redIn(550, 450, 700, 545));
}

TEST_F(SectionViewTest, LayersKeepTheirPlaceWhenReplaced)
{
    view.setLayer("grid", {});
    view.setLayer("lines", {});
    view.setLayer("grid", redBaseLine());
    view.appendToLayer("ranges", redBaseLine());
    view.appendToLayer("ranges", redBaseLine());
    EXPECT_EQ(view.layerNames(), (std::vector<std::string>{"grid", "lines", "ranges"}));
    EXPECT_EQ(view.layer("grid")->size(), 1u);
    EXPECT_EQ(view.layer("ranges")->size(), 2u);
    view.removeLayer("lines");
    EXPECT_EQ(view.layer("lines"), nullptr);
    view.clearLayers();
    EXPECT_TRUE(view.layerNames().empty());
}

TEST_F(SectionViewTest, TheCustomPointerShowsItsCursorOverTheView)
{
    view.setPointer(SectionView::Pointer::Custom);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::CrossCursor);
    view.setCustomCursor(QCursor(Qt::PointingHandCursor));
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::PointingHandCursor);
    view.setPointer(SectionView::Pointer::Default);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SectionViewTest, SavingThePictureWritesSvgAndAPngOfTheSameStem)
{
    ScratchDir dir;
    view.setLayer("lines", redBaseLine());
    view.savePicture(dir / "地形図.wfm");

    std::ifstream in(dir / "地形図.wfm", std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(svg.find("<svg"), std::string::npos);

    QImage png;
    ASSERT_TRUE(png.load(QString::fromStdString((dir / "地形図.png").string())));
    ASSERT_EQ(png.width(), 1100);
    // The line y = 0 is frame y 0: 5250 / 5500 x 1100 = 1050 pixels down; it
    // runs from x 250 / 5500 x 1100 = 50 to 5250 / 5500 x 1100 = 1050.
    EXPECT_EQ(png.pixelColor(550, 1050), QColor(Qt::red));
    EXPECT_EQ(png.pixelColor(550, 1000), QColor(Qt::white));
    EXPECT_EQ(png.pixelColor(20, 1050), QColor(Qt::white));
    // opaque: a picture with a transparency channel went into the documents
    // with an empty mask picture beside it
    EXPECT_FALSE(png.hasAlphaChannel());
}

TEST_F(SectionViewTest, AFailedSaveThrowsAndWritesNothing)
{
    ScratchDir dir;
    EXPECT_ANY_THROW(view.savePicture(dir / "missing" / "tikeizu.emf"));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST_F(SectionViewTest, PrintingPutsThePictureOnOnePage)
{
    ScratchDir dir;
    view.setLayer("lines", redBaseLine());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((dir / "view.pdf").string()));
    ASSERT_TRUE(view.print(printer));
    EXPECT_GT(std::filesystem::file_size(dir / "view.pdf"), 0u);
}

TEST_F(SectionViewTest, CopyPutsAnImageAndSvgOnTheClipboard)
{
    view.setLayer("lines", redBaseLine());
    view.copyToClipboard();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
}

} // namespace
} // namespace tarvek::section

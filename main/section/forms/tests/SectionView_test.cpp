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

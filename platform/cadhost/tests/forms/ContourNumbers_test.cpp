// The view's canvas answers the drawing's contour number heights: an index
// line with an elevation lights more pixels than the same line without one.
#include "platform/cadhost/forms/ViewCanvas.h"

#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/LineType.h"

#include <QImage>

#include <gtest/gtest.h>

namespace tarvek::cad {
namespace {

int contourNumbersLit(double elevation, const CContourSettings* contour)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    CViewInfo view;
    view.SetClientSize(200, 100);
    view.SetZoom(4.0);
    CLTypeArray types;
    types.SetDefaultLType();
    {
        // The canvas is flushed and destroyed at the end of this block, before the pixels are
        // counted, so that no drawing is still pending.
        ViewCanvas canvas(image, view, &types, nullptr);
        canvas.SetContourSettings(contour);
        CLine line;
        line.AddPt(CDPoint(-20, 0));
        line.AddPt(CDPoint(20, 0));
        // This equals the index line type in the caller's settings; a line of another type would
        // get no number.
        line.SetLineType(2);
        if (elevation != 0.0)
            line.SetElevation(elevation);
        line.Draw(canvas, view, 0, CDPoint(), 1);
        canvas.Flush();
    }
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lit += image.pixel(x, y) != 0xFF000000 ? 1 : 0;
    return lit;
}

TEST(ContourNumbersTest, TheCanvasSizesNumbersByTheDrawingsSettings)
{
    CContourSettings contour;
    contour.indexLineType = 2;
    contour.numberSize = 4;
    QImage image(10, 10, QImage::Format_RGB32);
    CViewInfo view;
    ViewCanvas canvas(image, view, nullptr, nullptr);
    EXPECT_EQ(canvas.GetContourNumberHeight(2), 0.0);
    canvas.SetContourSettings(&contour);
    // The height is derived from the size setting, not equal to it: size 4 answers 5.0. Line type
    // 1 is not the index type and answers 0.
    EXPECT_EQ(canvas.GetContourNumberHeight(2), 5.0);
    EXPECT_EQ(canvas.GetContourNumberHeight(1), 0.0);

    // The line without an elevation is the baseline. An elevation adds pixels only when settings
    // are present; with a null pointer the count stays exactly the same.
    const int plain = contourNumbersLit(0.0, &contour);
    EXPECT_GT(contourNumbersLit(105.0, &contour), plain);
    EXPECT_EQ(contourNumbersLit(105.0, nullptr), plain);
}

} // namespace
} // namespace tarvek::cad

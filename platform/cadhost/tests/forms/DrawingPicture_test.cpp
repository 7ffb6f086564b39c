#include "platform/cadhost/forms/DrawingPicture.h"

#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/Layer.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadcore/ObjManage.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace tarvek::cad {
namespace {

// Draws nothing: its drawing fails, as an entity of a damaged drawing may.
class PictureTestFailingLine : public CLine {
public:
    void Draw(Canvas&, DrawMode, const CDPoint&, const CanvasPen&) const override
    {
        throw std::runtime_error("線を描けません");
    }
};

// 100 x 100 pixels, 2 pixels a millimetre, paper (0, 0) at the centre:
// device = (50 + 2x, 50 - 2y). The sheet runs from (-20, -15) to (20, 15),
// device columns 10 to 90 and rows 20 to 80.
struct PictureTestDrawing {
    CObjManage manage;
    CLTypeArray types;
    CLayerActivation layers;
    CViewInfo view;
    DrawingPicture picture;

    PictureTestDrawing()
    {
        types.SetDefaultLType();
        view.SetClientSize(100, 100);
        view.SetZoom(2.0);
        CPaperSpec sheet;
        sheet.width = 40.0;
        sheet.height = 30.0;
        sheet.originX = -20.0;
        sheet.originY = -15.0;
        view.SetPaper(sheet);
        picture.SetThreads(1);
    }
    // Line type 0 along paper y 0.25 (device row 49), x -10.25 to 10.25.
    void AddLine()
    {
        auto line = std::make_unique<CLine>();
        line->AddPt(CDPoint(-10.25, 0.25));
        line->AddPt(CDPoint(10.25, 0.25));
        manage.AddTail(std::move(line));
    }
    bool Update() { return picture.Update(PictureSource{manage, &types, &layers}, view, QSize(100, 100)); }
    QRgb At(int x, int y) const { return picture.Image().pixel(x, y); }
};

TEST(DrawingPicture, TheColourTypeChoosesEachLineTypesPen)
{
    struct Case {
        int colorType;
        QRgb colour;
    };
    // Line type 0 of the default table: print 0x008000 (dark green),
    // display 0x00FF00 (green), as 0x00BBGGRR. Only 1 is the print pen.
    const Case cases[] = {{0, 0xFF00FF00}, {1, 0xFF008000}, {2, 0xFF00FF00}, {-1, 0xFF00FF00}};
    for (const Case& c : cases) {
        PictureTestDrawing d;
        d.AddLine();
        d.picture.SetColorType(c.colorType);
        d.Update();
        EXPECT_EQ(d.At(50, 49), c.colour) << c.colorType;
    }
}

TEST(DrawingPicture, TheGroundAndTheSheetsOutlineAreItsInputs)
{
    struct Case {
        std::uint32_t ground;
        bool outline;
        QRgb far;  // a pixel away from everything
        QRgb edge; // on the sheet's left edge
    };
    // 0xFF0000 as 0x00BBGGRR is blue; the outline is grey 0x808080.
    const Case cases[] = {{0x000000, true, 0xFF000000, 0xFF808080},
                          {0xFF0000, true, 0xFF0000FF, 0xFF808080},
                          {0xFF0000, false, 0xFF0000FF, 0xFF0000FF},
                          {0xFFFFFF, false, 0xFFFFFFFF, 0xFFFFFFFF}};
    for (const Case& c : cases) {
        PictureTestDrawing d;
        d.picture.SetGround(c.ground);
        d.picture.SetSheetOutline(c.outline);
        d.Update();
        EXPECT_EQ(d.At(50, 5), c.far) << c.ground << " " << c.outline;
        // Column 10 (device x 10.0): the walk sets column 10 or its left
        // neighbour.
        const bool onEdge = d.At(10, 50) == c.edge || d.At(9, 50) == c.edge;
        EXPECT_TRUE(onEdge) << c.ground << " " << c.outline;
    }
}

// A solid fill is drawn as its area in its line type's colour, its hole
// bare; a hatch of lines leaves the ground between its lines (the fill was
// drawn as hatch lines). The square (-10, -10)-(10, 10) with the hole (-4,
// -4)-(4, 4): device columns 30 to 70, the hole 42 to 58.
TEST(DrawingPicture, ASolidFillIsDrawnFilledAndItsHoleBare)
{
    struct Case {
        const char* pattern;
        QRgb rim;  // paper (7, 2.5): device (64, 45)
        QRgb hole; // paper (0, 2.5): device (50, 45)
    };
    const Case cases[] = {{"SOLID", 0xFF00FF00, 0xFF000000}, {"_NORMAL_CROSS", 0xFF000000, 0xFF000000}};
    for (const Case& c : cases) {
        PictureTestDrawing d;
        auto hatch = std::make_unique<CHatch>();
        for (const CDPoint& p : {CDPoint(-10, -10), CDPoint(10, -10), CDPoint(10, 10), CDPoint(-10, 10)})
            hatch->AddPt(p);
        CLine hole;
        for (const CDPoint& p : {CDPoint(-4, -4), CDPoint(4, -4), CDPoint(4, 4), CDPoint(-4, 4)})
            hole.AddPt(p);
        hatch->SetHoles({hole});
        // Lines at y = 1 + 3k: rows 48, 42, ...; row 45 lies between them.
        hatch->Create(nullptr, c.pattern, 0.0, 3.0, 1.0);
        d.manage.AddTail(std::move(hatch));
        d.Update();
        EXPECT_EQ(d.At(64, 45), c.rim) << c.pattern;
        EXPECT_EQ(d.At(50, 45), c.hole) << c.pattern;
        EXPECT_EQ(d.At(80, 45), 0xFF000000) << c.pattern;
    }
}

// A closed polygon of a fill colour (an SXF colour fill) is drawn as its area
// in that colour under its outline; without a fill colour, or open, only its
// line. The square (-10, -10)-(10, 10), its line in line type 0 (green).
TEST(DrawingPicture, APolygonOfAFillColourIsDrawnFilled)
{
    struct Case {
        bool closed;
        int fill;    // 0x00BBGGRR, -1 none
        QRgb inside; // paper (2.5, 2.5): device (55, 45)
    };
    const Case cases[] = {{true, 0x0000FF, 0xFFFF0000}, {true, -1, 0xFF000000}, {false, 0x0000FF, 0xFF000000}};
    for (const Case& c : cases) {
        PictureTestDrawing d;
        auto line = std::make_unique<CLine>();
        for (const CDPoint& p : {CDPoint(-10, -10), CDPoint(10, -10), CDPoint(10, 10), CDPoint(-10, 10)})
            line->AddPt(p);
        line->SetClosed(c.closed);
        line->SetFillColor(c.fill);
        d.manage.AddTail(std::move(line));
        d.Update();
        EXPECT_EQ(d.At(55, 45), c.inside) << c.closed << " " << c.fill;
        // The lower edge, device row 70, is the line's.
        EXPECT_TRUE(d.At(55, 70) == 0xFF00FF00 || d.At(55, 69) == 0xFF00FF00) << c.closed << " " << c.fill;
    }
}

TEST(DrawingPicture, OnlyAChangeDrawsAgain)
{
    PictureTestDrawing d;
    d.AddLine();
    EXPECT_TRUE(d.Update());
    // A mark drawn for good on the picture stays while nothing changes.
    d.picture.Image().setPixel(50, 5, 0xFFFF0000);
    EXPECT_FALSE(d.Update());
    EXPECT_EQ(d.At(50, 5), 0xFFFF0000);
    d.picture.Invalidate();
    EXPECT_TRUE(d.Update());
    EXPECT_EQ(d.At(50, 5), 0xFF000000);
    // A setting set to what it was changes nothing; another value does.
    d.picture.SetColorType(0);
    EXPECT_FALSE(d.Update());
    d.picture.SetColorType(1);
    EXPECT_TRUE(d.Update());
    EXPECT_EQ(d.At(50, 49), 0xFF008000);
    // A zoom draws everything anew.
    d.view.SetZoom(4.0);
    EXPECT_TRUE(d.Update());
    EXPECT_EQ(d.picture.LastDrawnCount(), 1);
}

TEST(DrawingPicture, APanByWholePixelsMovesTheKeptPixels)
{
    PictureTestDrawing d;
    d.AddLine();
    d.picture.SetSheetOutline(false);
    d.Update();
    // A mark drawn for good moves with the picture: only the strips that
    // came into view are drawn. Origin 5 mm right: everything 10 pixels
    // left.
    d.picture.Image().setPixel(60, 5, 0xFFFF0000);
    d.view.SetOrigin(CDPoint(5.0, 0.0));
    EXPECT_TRUE(d.Update());
    EXPECT_EQ(d.At(50, 5), 0xFFFF0000);
    EXPECT_EQ(d.At(60, 5), 0xFF000000);
    // The line now runs from device column 19.5 to 60.5 on row 49.
    EXPECT_EQ(d.At(40, 49), 0xFF00FF00);
    EXPECT_EQ(d.At(65, 49), 0xFF000000);
}

TEST(DrawingPicture, AFailedEntityIsToldOnceAndTheRestIsShown)
{
    PictureTestDrawing d;
    d.AddLine();
    auto broken = std::make_unique<PictureTestFailingLine>();
    broken->AddPt(CDPoint(-5.0, -5.0));
    broken->AddPt(CDPoint(5.0, 5.0));
    d.manage.AddTail(std::move(broken));
    EXPECT_TRUE(d.picture.TakeFailure().isEmpty());
    d.Update();
    EXPECT_EQ(d.picture.TakeFailure(), QStringLiteral("線を描けません"));
    EXPECT_TRUE(d.picture.TakeFailure().isEmpty());
    EXPECT_EQ(d.At(50, 49), 0xFF00FF00);
}

} // namespace
} // namespace tarvek::cad

/*
 * Checks how entities, lists and whole documents draw on a canvas, mostly by comparing the
 * canvas's record of calls as text. A pen comes from the line type table, the colour type and the
 * device; the view turns pixel sizes into paper millimetres and tells which paper area shows. A
 * document picks its entities in view, and each then sets a mode and a pen and gives its shape.
 * The recording canvas pins down pens and order, while the raster canvas holds pixels and shows
 * that an XOR drawing made twice leaves the sheet as it was.
 */
#include "platform/cadcore/Drawing.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Layer.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/tests/ManageTestStrokes.h"
#include "platform/cadcore/tests/RasterCanvas.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace tarvek::cad {
namespace {

using test_support::MakeLine;
using test_support::RasterCanvas;
using test_support::RecordingCanvas;

constexpr double kDrawingTestNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kDrawingTestPi = std::numbers::pi;

using DrawingTestCalls = std::vector<std::string>;

// A canvas that keeps each arc's exact numbers besides the rounded record.
class DrawingTestArcCanvas : public RecordingCanvas {
public:
    struct ArcCall {
        double radius;
        double start;
        double end;
    };
    std::vector<ArcCall> arcs;
    // Keeps the numbers in full, which the record rounds to three decimals, and still calls the
    // base class so that calls and arcs stay in step.
    void Arc(const CDPoint& centre, double radius, double start, double end) override
    {
        arcs.push_back({radius, start, end});
        RecordingCanvas::Arc(centre, radius, start, end);
    }
};

// The zoom is in pixels per millimetre, and the origin is the paper point shown at the middle of
// the client area.
CViewInfo DrawingTestView(int width, int height, double zoom, const CDPoint& origin = CDPoint())
{
    CViewInfo view;
    view.SetClientSize(width, height);
    view.SetZoom(zoom);
    view.SetOrigin(origin);
    return view;
}

// Each caller keeps the table in a variable of its own, because a canvas is given only a pointer
// to it and the table has to outlive the drawing.
CLTypeArray DrawingTestDefaults()
{
    CLTypeArray table;
    table.SetDefaultLType();
    return table;
}

// The pens of the default table, colours as 0x00BBGGRR in decimal, written
// from the nine defaults: 0 green 0x00FF00 on screen, 0x008000 on paper,
// width number 3 (0.25 mm); 1 white 0xFFFFFF / black, width 2 (0.18); 2
// yellow 0xFFFF00 / blue 0xFF0000, width 1 (0.13); 3 magenta 0xFF00FF both;
// 4 dotted 4.0/4.0, 5 dashed 10.5/2.1, 6 one-dot chain 31.5/6.3/6.3/6.3,
// 7 two-dot chain, all yellow / blue at 0.13; 8 white / black at 0.13.
TEST(Drawing, LineTypePenByColourTypeAndDevice)
{
    const CLTypeArray table = DrawingTestDefaults();
    const CViewInfo screen = DrawingTestView(100, 100, 1.0);
    CViewInfo printer = screen;
    printer.SetDcType(1);
    struct Case {
        int lineType;
        int colorType;
        bool printerView;
        std::string pen;
    };
    // On a printer the second, paper pen is taken even with colour type 0; on screen only colour
    // type 1 takes it. For line type 0 the record thus changes from 65280, which is 0x00FF00, to
    // 32768, which is 0x008000.
    const Case cases[] = {
        {0, 0, false, "pen 65280 0.250"},
        {0, 1, false, "pen 32768 0.250"},
        {0, 0, true, "pen 32768 0.250"},
        {0, 2, false, "pen 65280 0.250"},  // any colour type but 1: the first pen
        {0, -1, false, "pen 65280 0.250"}, // likewise
        {1, 0, false, "pen 16777215 0.180"},
        {1, 1, false, "pen 0 0.180"},
        {2, 0, false, "pen 16776960 0.130"},
        {2, 1, true, "pen 16711680 0.130"},
        {3, 0, false, "pen 16711935 0.130"},
        {3, 1, false, "pen 16711935 0.130"},
        {4, 0, false, "pen 16776960 0.130 4.000 4.000"},
        {5, 1, false, "pen 16711680 0.130 10.500 2.100"},
        {6, 0, true, "pen 16711680 0.130 31.500 6.300 6.300 6.300"},
        {7, 0, false, "pen 16776960 0.130 29.000 5.800 5.800 5.800 5.800 5.800"},
        {8, 1, false, "pen 0 0.130"},
        // outside the table: a negative number counts as 0, and so does one
        // beyond the last line type
        {-1, 0, false, "pen 65280 0.250"},
        {-7, 1, false, "pen 32768 0.250"},
        {9, 0, false, "pen 65280 0.250"},
        {1000, 0, true, "pen 32768 0.250"},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        canvas.lineTypes = &table;
        canvas.colorType = c.colorType;
        CLine line(c.lineType, 0);
        const CanvasPen pen = line.SelectPen(canvas, c.printerView ? printer : screen, 1);
        EXPECT_EQ(canvas.calls, DrawingTestCalls{c.pen})
            << "line type " << c.lineType << ", colour type " << c.colorType << (c.printerView ? ", printer" : "");
        // Sets the returned pen on a second canvas and compares the two records, so colour, width
        // and dashes are all checked at once.
        RecordingCanvas again;
        again.SetPen(pen);
        EXPECT_EQ(again.calls, canvas.calls) << "the pen returned is the pen set";
    }
}

TEST(Drawing, LineTypePenFallsBackWithoutALineType)
{
    const CViewInfo screen = DrawingTestView(100, 100, 1.0);
    CViewInfo printer = screen;
    // Device type 2 counts as a printer just as 1 does: the fallback pen turns black even with
    // colour type 0.
    printer.SetDcType(2);
    const CLTypeArray empty;
    // A missing table and an empty one must act alike, as neither has a line type to look up, not
    // even number 0. The cast gives both members of the braces one type, without which the loop
    // would not compile.
    for (const CLTypeArray* table : {static_cast<const CLTypeArray*>(nullptr), &empty}) {
        const CanvasPen disp = LineTypePen(table, 3, 0, screen);
        EXPECT_EQ(disp.colour, 0xFFFFFFu);
        EXPECT_DOUBLE_EQ(disp.width, 0.13);
        EXPECT_TRUE(disp.dashes.empty());
        EXPECT_EQ(LineTypePen(table, 3, 1, screen).colour, 0x000000u);
        EXPECT_EQ(LineTypePen(table, -2, 0, printer).colour, 0x000000u);
    }
}

TEST(Drawing, SelectPenFlagZeroOnlyAnswers)
{
    const CLTypeArray table = DrawingTestDefaults();
    const CViewInfo view = DrawingTestView(100, 100, 1.0);
    RecordingCanvas canvas;
    canvas.lineTypes = &table;
    CLine line(5, 0);
    // Flag 0 works out the pen without touching the canvas, so a caller can ask for it and leave
    // the selected pen alone.
    const CanvasPen pen = line.SelectPen(canvas, view, 0);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(pen.colour, 0xFFFF00u);
    EXPECT_EQ(canvas.GetCurrentPen().colour, 0u) << "the canvas keeps its first pen";
}

TEST(Drawing, CanvasRemembersACopyOfTheSelectedPen)
{
    RecordingCanvas canvas;
    {
        // The dashes live only in this block and a pen merely refers to them. A canvas that kept
        // the pen as given would read freed memory afterwards.
        const std::vector<double> dashes{3.0, 1.0};
        canvas.SelectPen(CanvasPen{0x123456, 0.7, dashes});
    }
    // the caller's dashes are gone; the canvas's copy stays
    const CanvasPen kept = canvas.GetCurrentPen();
    EXPECT_EQ(kept.colour, 0x123456u);
    EXPECT_DOUBLE_EQ(kept.width, 0.7);
    ASSERT_EQ(kept.dashes.size(), 2u);
    EXPECT_DOUBLE_EQ(kept.dashes[0], 3.0);
    EXPECT_DOUBLE_EQ(kept.dashes[1], 1.0);
    // selecting the canvas's own pen again keeps it whole
    canvas.SelectPen(canvas.GetCurrentPen());
    EXPECT_EQ(canvas.calls, (DrawingTestCalls{"pen 1193046 0.700 3.000 1.000", "pen 1193046 0.700 3.000 1.000"}));
    // and a pen made of the tail of its own dashes takes that tail
    const CanvasPen own = canvas.GetCurrentPen();
    // These dashes lie inside the canvas's own store, starting at its second value. The canvas
    // must have read them before it clears or overwrites that store, or the tail would be lost.
    canvas.SelectPen(CanvasPen{own.colour, own.width, own.dashes.subspan(1)});
    EXPECT_EQ(canvas.calls.back(), "pen 1193046 0.700 1.000");
    canvas.SelectPen(CanvasPen{own.colour, own.width, {}});
    EXPECT_EQ(canvas.calls.back(), "pen 1193046 0.700") << "solid again";
}

TEST(Drawing, DrawFlagOneTakesTheEntityPenAndFlagZeroTheCanvasPen)
{
    const CLTypeArray table = DrawingTestDefaults();
    const CViewInfo view = DrawingTestView(100, 100, 1.0);
    RecordingCanvas canvas;
    canvas.lineTypes = &table;
    auto line = MakeLine({CDPoint(0, 0), CDPoint(10, 0)});
    line->SetLineType(5);
    const CStroke& s = *line;

    const std::array<double, 1> callerDashes{2.0};
    canvas.SelectPen(CanvasPen{0x123456, 0.7, callerDashes});
    // Drops the pen call just made, so that the record compared below begins with Draw itself.
    canvas.calls.clear();
    // The view form takes the mode first, then the offset, then the pen flag. Flag 0 draws with
    // the pen found on the canvas, so its own dashes of 2.0 show up instead of the dashes of line
    // type 5.
    s.Draw(canvas, view, 1, CDPoint(1, 2), 0);
    EXPECT_EQ(canvas.calls,
              (DrawingTestCalls{"mode xor", "pen 1193046 0.700 2.000", "polyline (1.000,2.000) (11.000,2.000)"}));
    EXPECT_EQ(canvas.GetCurrentPen().colour, 0x123456u) << "flag 0 keeps the caller's pen";

    canvas.calls.clear();
    // With flag 1 the pen is recorded twice: once when it is selected on the canvas, before the
    // mode, and once when the drawing itself sets it.
    s.Draw(canvas, view, 0, CDPoint(), 1);
    EXPECT_EQ(canvas.calls,
              (DrawingTestCalls{"pen 16776960 0.130 10.500 2.100", "mode final", "pen 16776960 0.130 10.500 2.100",
                                "polyline (0.000,0.000) (10.000,0.000)"}));
    EXPECT_EQ(canvas.GetCurrentPen().colour, 0xFFFF00u) << "flag 1 leaves the entity's pen selected";

    canvas.calls.clear();
    s.Draw(canvas, view, 3, CDPoint(), 0);
    EXPECT_EQ(canvas.calls.front(), "mode final") << "a mode other than 1 draws for good";

    // Commands hold their figure as its kind; the view form answers there too.
    canvas.calls.clear();
    // Called on the line itself rather than through CStroke. In C++ a derived class that overrides
    // one Draw hides the base's other forms unless it brings them back, and then this call would
    // not compile.
    line->Draw(canvas, view, 1, CDPoint(1, 2), 0);
    EXPECT_EQ(canvas.calls.back(), "polyline (1.000,2.000) (11.000,2.000)");
}

TEST(Drawing, HilightMarksAndDrawsInTheHighlightPen)
{
    const CLTypeArray table = DrawingTestDefaults();
    const CViewInfo view = DrawingTestView(100, 100, 1.0);
    RecordingCanvas canvas;
    canvas.lineTypes = &table;
    auto line = MakeLine({CDPoint(0, 0), CDPoint(0, 5)});
    line->SetLineType(4);
    EXPECT_EQ(line->IsHilight(), 0);

    // Flag 0 sets the mark and leaves the drawing to a later call, so the canvas must stay
    // untouched.
    line->Hilight(canvas, view, 0);
    EXPECT_EQ(line->IsHilight(), 1);
    EXPECT_TRUE(canvas.calls.empty()) << "flag 0 only marks";

    line->CancelHilight();
    EXPECT_EQ(line->IsHilight(), 0);
    line->Hilight(canvas, view, 1);
    EXPECT_EQ(line->IsHilight(), 1);
    // red 0x0000FF, the dotted line type's width and dashes
    EXPECT_EQ(canvas.calls, (DrawingTestCalls{"pen 255 0.130 4.000 4.000", "mode final", "pen 255 0.130 4.000 4.000",
                                              "polyline (0.000,0.000) (0.000,5.000)"}));

    const std::unique_ptr<CStroke> copy = line->Clone();
    EXPECT_EQ(copy->IsHilight(), 0) << "a copy starts plain";
    EXPECT_EQ(line->IsHilight(), 1);
    line->CancelHilight();
    EXPECT_EQ(line->IsHilight(), 0);
}

TEST(Drawing, ModesAndLines)
{
    // The zoom of 3 does not show in the expected coordinates: lines go to the canvas in paper
    // millimetres, unscaled.
    const CViewInfo view = DrawingTestView(100, 100, 3.0);
    RecordingCanvas canvas;
    XORmode(canvas);
    MyLine(canvas, view, CDPoint(1, 2), CDPoint(-3, 4));
    MyLine(canvas, view, CVect(1, 2, -3, 4));
    MyLine(canvas, view, CDPoint(5, 5), CDPoint(5, 5)); // zero length: the device's one pixel
    // A NaN or infinite coordinate drops the whole line. Five lines are asked for in this test and
    // three polylines are expected.
    MyLine(canvas, view, CDPoint(kDrawingTestNaN, 0), CDPoint(1, 1));
    MyLine(canvas, view, CVect(0, 0, 1, std::numeric_limits<double>::infinity()));
    PSETmode(canvas);
    EXPECT_EQ(canvas.calls, (DrawingTestCalls{"mode xor", "polyline (1.000,2.000) (-3.000,4.000)",
                                              "polyline (1.000,2.000) (-3.000,4.000)",
                                              "polyline (5.000,5.000) (5.000,5.000)", "mode final"}));
}

TEST(Drawing, MyArcSweeps)
{
    const CViewInfo view = DrawingTestView(100, 100, 1.0);
    constexpr double twoPi = 2.0 * kDrawingTestPi;
    struct Case {
        double start;
        double end;
        double wantStart;
        double wantEnd;
    };
    // An end at or below the start is raised by whole turns until it lies above it: 3pi/2 to pi/2
    // becomes 3pi/2 to 5pi/2, and equal ends become a full turn. A sweep of a turn or more is cut
    // to exactly one, and one short of it by 5e-7 is closed, while one short by 1e-3 stays an arc.
    // The value 6.283185308 lies about 8e-10 above 2 pi, so it is cut too.
    const Case cases[] = {
        {0.0, 6.283185308, 0.0, twoPi},          // the commands' full circle
        {0.0, twoPi, 0.0, twoPi},                // exactly a turn
        {0.0, twoPi - 5e-7, 0.0, twoPi},         // within the tolerance
        {0.0, 3.0 * kDrawingTestPi, 0.0, twoPi}, // beyond a turn
        {-kDrawingTestPi, kDrawingTestPi, -kDrawingTestPi, kDrawingTestPi},
        {kDrawingTestPi / 2, kDrawingTestPi / 2, kDrawingTestPi / 2, 5.0 * kDrawingTestPi / 2}, // equal ends
        {0.0, twoPi - 1e-3, 0.0, 6.282185307179586}, // short of a turn: an arc
        {3.0 * kDrawingTestPi / 2, kDrawingTestPi / 2, 3.0 * kDrawingTestPi / 2, 5.0 * kDrawingTestPi / 2},
        {1.0, 2.5, 1.0, 2.5},
        {0.5, 0.5 - 4.0 * kDrawingTestPi, 0.5, 0.5 + twoPi}, // two turns below: the full circle
    };
    for (const Case& c : cases) {
        DrawingTestArcCanvas canvas;
        MyArc(canvas, view, CDPoint(1, 2), 5.0, c.start, c.end);
        ASSERT_EQ(canvas.arcs.size(), 1u) << c.start << ".." << c.end;
        EXPECT_DOUBLE_EQ(canvas.arcs[0].radius, 5.0);
        EXPECT_NEAR(canvas.arcs[0].start, c.wantStart, 1e-12) << c.start << ".." << c.end;
        EXPECT_NEAR(canvas.arcs[0].end, c.wantEnd, 1e-12) << c.start << ".." << c.end;
    }
    // A radius of zero or less, or a NaN in the centre or an angle, must leave no call at all, not
    // even an arc of no size.
    DrawingTestArcCanvas nothing;
    MyArc(nothing, view, CDPoint(0, 0), 0.0, 0.0, 1.0);
    MyArc(nothing, view, CDPoint(0, 0), -1.0, 0.0, 1.0);
    MyArc(nothing, view, CDPoint(kDrawingTestNaN, 0), 1.0, 0.0, 1.0);
    MyArc(nothing, view, CDPoint(0, 0), 1.0, 0.0, kDrawingTestNaN);
    EXPECT_TRUE(nothing.calls.empty());
}

TEST(Drawing, MyArcFullCircleOnTheSheetAndUndoneByXor)
{
    const CViewInfo view = DrawingTestView(100, 100, 1.0);
    RasterCanvas canvas;
    const std::vector<char> blank = canvas.Pixels();
    XORmode(canvas);
    MyArc(canvas, view, CDPoint(10, 0), 20.0, 0.0, 6.283185308);
    // The point (30, 0) is both the start and the end of the sweep. Were its pixel flipped twice
    // within one XOR drawing, it would be blank here.
    for (const CDPoint& p : {CDPoint(30, 0), CDPoint(-10, 0), CDPoint(10, 20), CDPoint(10, -20)})
        EXPECT_TRUE(canvas.IsSet(p)) << p.x << "," << p.y;
    EXPECT_FALSE(canvas.IsSet(CDPoint(10, 0))) << "an outline, not a disc";
    // The same arc in XOR flips back what the first one set, which holds only if both calls hit
    // exactly the same pixels.
    MyArc(canvas, view, CDPoint(10, 0), 20.0, 0.0, 6.283185308);
    EXPECT_EQ(canvas.Pixels(), blank);
}

TEST(Drawing, SymbolSizeFollowsTheZoom)
{
    struct Case {
        double zoom;
        int kind;
        int size;
        DrawingTestCalls calls;
    };
    // half the size in pixels over the zoom: 10 px at zoom 2 is 2.5 mm each
    // side, at zoom 5 1 mm
    const Case cases[] = {
        {2.0,
         symbol_kind::kCross,
         10,
         {"polyline (0.500,4.000) (5.500,4.000)", "polyline (3.000,1.500) (3.000,6.500)"}},
        {5.0,
         symbol_kind::kCross,
         10,
         {"polyline (2.000,4.000) (4.000,4.000)", "polyline (3.000,3.000) (3.000,5.000)"}},
        {2.0, symbol_kind::kCircle, 10, {"arc (3.000,4.000) r2.500 0.000..6.283"}},
        {5.0, symbol_kind::kCircle, 10, {"arc (3.000,4.000) r1.000 0.000..6.283"}},
        {4.0,
         symbol_kind::kSquare,
         8,
         {"polyline (2.000,3.000) (4.000,3.000) (4.000,5.000) (2.000,5.000) (2.000,3.000)"}},
        {4.0,
         symbol_kind::kDiagonalCross,
         8,
         {"polyline (2.000,3.000) (4.000,5.000)", "polyline (2.000,5.000) (4.000,3.000)"}},
        {5.0,
         9,
         10,
         {"polyline (2.000,4.000) (4.000,4.000)", "polyline (3.000,3.000) (3.000,5.000)"}}, // unknown: cross
        {2.0, symbol_kind::kCross, 0, {}},
        {2.0, symbol_kind::kCircle, -4, {}},
    };
    // In the square case 8 px at zoom 4 are 2 mm, so the corners lie 1 mm to each side of (3, 4),
    // and the outline goes back to its first corner to close. A size of zero or less draws
    // nothing, whatever the kind.
    for (const Case& c : cases) {
        const CViewInfo view = DrawingTestView(100, 100, c.zoom);
        RecordingCanvas canvas;
        Symbol(canvas, view, CDPoint(3, 4), c.kind, c.size);
        EXPECT_EQ(canvas.calls, c.calls) << "zoom " << c.zoom << ", kind " << c.kind << ", size " << c.size;
    }
}

TEST(Drawing, SymbolOnAPrinterTakesThePrintScale)
{
    CViewInfo view = DrawingTestView(100, 100, 2.0);
    view.SetDcType(1);
    view.SetPrintScale(20.0);
    RecordingCanvas canvas;
    // On a printer the print scale takes the place of the zoom: 10 px / 20 = 0.5 mm across, so the
    // radius is 0.25. The zoom of 2 would have given 2.5.
    Symbol(canvas, view, CDPoint(0, 0), symbol_kind::kCircle, 10);
    // The NaN centre adds no call, so the record still holds only the first circle.
    Symbol(canvas, view, CDPoint(kDrawingTestNaN, 0), symbol_kind::kCircle, 10);
    EXPECT_EQ(canvas.calls, DrawingTestCalls{"arc (0.000,0.000) r0.250 0.000..6.283"});
    EXPECT_DOUBLE_EQ(DevicePixelsToPaper(view, 10.0), 0.5);
}

TEST(Drawing, ViewPaperArea)
{
    // 200 x 100 px at zoom 2 are 100 x 50 mm. Half of that to each side of (10, -5) gives x from
    // -40 to 60 and y from -30 to 20.
    const std::optional<CVect> area = ViewPaperArea(DrawingTestView(200, 100, 2.0, CDPoint(10, -5)));
    ASSERT_TRUE(area);
    EXPECT_EQ(*area, CVect(-40, -30, 60, 20));
    CViewInfo printer = DrawingTestView(200, 100, 2.0);
    printer.SetDcType(1);
    printer.SetPrintScale(4.0);
    // The print scale of 4 counts here, not the zoom of 2: 200 / 4 = 50 mm wide and 100 / 4 = 25
    // mm high.
    EXPECT_EQ(*ViewPaperArea(printer), CVect(-25, -12.5, 25, 12.5));
    // A client area without width or without height gives an empty answer, so a caller has to test
    // it before taking the value.
    EXPECT_FALSE(ViewPaperArea(DrawingTestView(0, 100, 2.0)));
    EXPECT_FALSE(ViewPaperArea(DrawingTestView(200, 0, 2.0)));
}

TEST(Drawing, ListDrawsInOrderWithTheFlagsPen)
{
    const CLTypeArray table = DrawingTestDefaults();
    const CViewInfo view = DrawingTestView(100, 100, 1.0);
    CMyObList list;
    // AddTail takes ownership of the entity and answers a reference to it inside the list, through
    // which the line type is set afterwards.
    list.AddTail(MakeLine({CDPoint(0, 0), CDPoint(1, 0)})).SetLineType(1);
    list.AddTail(std::make_unique<CArc>(CDPoint(0, 0), 2.0, 1, 0.0, 1.0)).SetLineType(3);

    RecordingCanvas canvas;
    canvas.lineTypes = &table;
    canvas.SelectPen(CanvasPen{0x0000FF, 0.5, {}});
    canvas.calls.clear();
    // The list form takes the offset before the mode and the pen flag, whereas the single entity
    // takes the mode first. With flag 0 both entities share the caller's pen, and each still sets
    // its own mode.
    list.Draw(canvas, view, CDPoint(10, 20), 1, 0);
    EXPECT_EQ(canvas.calls, (DrawingTestCalls{"mode xor", "pen 255 0.500", "polyline (10.000,20.000) (11.000,20.000)",
                                              "mode xor", "pen 255 0.500", "arc (10.000,20.000) r2.000 0.000..1.000"}));

    canvas.calls.clear();
    // With flag 1 each entity selects the pen of its own line type before it draws, so the pen
    // changes between the line and the arc.
    list.Draw(canvas, view, CDPoint(), 0, 1);
    EXPECT_EQ(canvas.calls,
              (DrawingTestCalls{"pen 16777215 0.180", "mode final", "pen 16777215 0.180",
                                "polyline (0.000,0.000) (1.000,0.000)", "pen 16711935 0.130", "mode final",
                                "pen 16711935 0.130", "arc (0.000,0.000) r2.000 0.000..1.000"}));
}

TEST(Drawing, XorDrawnTwiceThroughTheViewLeavesTheSheet)
{
    const CViewInfo view = DrawingTestView(100, 100, 1.0);
    RasterCanvas canvas;
    // a drawing already on the sheet, which the preview crosses
    MakeLine({CDPoint(-20, 0), CDPoint(20, 0)})->Draw(canvas, DrawMode::Final, CDPoint(), CanvasPen{});
    const std::vector<char> before = canvas.Pixels();

    CMyObList preview;
    preview.AddTail(MakeLine({CDPoint(0, -10), CDPoint(0, 10), CDPoint(15, 10)}));
    preview.AddTail(std::make_unique<CArc>(CDPoint(0, 0), 8.0, 0, 0.0, 0.0));
    auto single = MakeLine({CDPoint(-15, -15), CDPoint(15, 15)});
    const CStroke& one = *single;

    // The preview goes over the line already on the sheet. Where they cross, XOR clears the pixel,
    // and only a second identical drawing brings it back.
    preview.Draw(canvas, view, CDPoint(2, 3), 1, 1);
    one.Draw(canvas, view, 1, CDPoint(), 1);
    // Makes sure that something was drawn at all; a canvas left untouched would also pass the last
    // comparison.
    EXPECT_NE(canvas.Pixels(), before);
    one.Draw(canvas, view, 1, CDPoint(), 1);
    // Taking the preview away needs the same shapes with the same offset (2, 3) and mode as when
    // it was drawn. The order of the two XOR drawings does not matter.
    preview.Draw(canvas, view, CDPoint(2, 3), 1, 1);
    EXPECT_EQ(canvas.Pixels(), before);
}

// The document drawing: a view 200 x 100 pixels at zoom 2 around (0, 0)
// shows the paper from (-50, -25) to (50, 25).
class DrawingViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        table_.SetDefaultLType();
        canvas_.lineTypes = &table_;
    }
    // Leaves only the shapes that were drawn, in order, so a test can compare the sequence without
    // the pen and mode calls between them.
    static std::vector<std::string> Polylines(const RecordingCanvas& canvas)
    {
        std::vector<std::string> lines;
        for (const std::string& c : canvas.calls)
            if (c.rfind("polyline", 0) == 0)
                lines.push_back(c);
        return lines;
    }

    // Declared before canvas_, which holds a pointer to it, so the table is built first and
    // destroyed last.
    CLTypeArray table_;
    RecordingCanvas canvas_;
    CViewInfo view_ = DrawingTestView(200, 100, 2.0);
    CObjManage manage_;
};

TEST_F(DrawingViewTest, LiveEntitiesInTheViewInDrawingOrder)
{
    // entered first, far off, then moved into the view: still drawn first
    CStroke& moved = manage_.AddTail(MakeLine({CDPoint(500, 500), CDPoint(501, 500)}));
    manage_.AddTail(MakeLine({CDPoint(45, 0), CDPoint(55, 0)})); // across the right edge
    manage_.AddTail(MakeLine({CDPoint(60, 0), CDPoint(70, 0)})); // outside
    CStroke& erased = manage_.AddTail(MakeLine({CDPoint(5, 5), CDPoint(6, 6)}));
    manage_.AddTail(MakeLine({CDPoint(-50, 25), CDPoint(-60, 30)}));  // touching the corner
    manage_.AddTail(MakeLine({CDPoint(-10, -26), CDPoint(10, -26)})); // just below
    manage_.AddTail(MakeLine({CDPoint(-1, -1), CDPoint(1, 1)}));
    // Moves by an offset, not to a place: (500, 500) plus (-510, -510) gives (-10, -10), well
    // inside the view.
    manage_.MoveStroke(moved, CDPoint(-510, -510));
    ASSERT_TRUE(manage_.EraseStroke(erased));

    // Four of the seven entities are left. The erased one is out, the one from x = 60 lies past
    // the right edge at 50, and the one at y = -26 lies 1 mm below the edge. Touching the corner
    // (-50, 25) is enough to count as in view.
    EXPECT_EQ(manage_.DrawView(canvas_, view_), 4);
    EXPECT_EQ(
        Polylines(canvas_),
        (DrawingTestCalls{"polyline (-10.000,-10.000) (-9.000,-10.000)", "polyline (45.000,0.000) (55.000,0.000)",
                          "polyline (-50.000,25.000) (-60.000,30.000)", "polyline (-1.000,-1.000) (1.000,1.000)"}));
    // each with its own pen: line type 0 on screen
    EXPECT_EQ(canvas_.calls.front(), "pen 65280 0.250");
    EXPECT_EQ(canvas_.calls[1], "mode final");

    canvas_.calls.clear();
    // Erasing keeps the entity alive in the document, so the reference taken when it was added can
    // still be handed over to bring it back.
    ASSERT_TRUE(manage_.RestoreStroke(erased));
    EXPECT_EQ(manage_.DrawView(canvas_, view_), 5);
    EXPECT_EQ(Polylines(canvas_)[2], "polyline (5.000,5.000) (6.000,6.000)") << "restored in its place";
}

TEST_F(DrawingViewTest, AViewOfThousandsComesInDrawingOrder)
{
    // 3000 entry numbers need two sorting passes of 11 bits. The lines
    // stand at x = (37 i mod 3000) / 100 - 15 mm, so the index meets them
    // out of order; one in ten is erased.
    constexpr int kCount = 3000;
    // Filled in the order of entry, which is the order the drawing must come out in. One pass of
    // 11 bits tells apart only 2048 values, so a count below that would not exercise the second
    // pass.
    std::vector<std::string> expected;
    for (int i = 0; i < kCount; ++i) {
        // 37 and 3000 have no common factor, so each column from 0 to 2999 comes up exactly once.
        // All of them lie between x = -15 and 14.99, inside the view.
        const int column = (37 * i) % kCount;
        const double x = column / 100.0 - 15.0;
        CStroke& s = manage_.AddTail(MakeLine({CDPoint(x, -1), CDPoint(x, 1)}));
        // This picks 300 of the 3000 entries, which is the kCount / 10 taken off the expected
        // count below.
        if (i % 10 == 3) {
            ASSERT_TRUE(manage_.EraseStroke(s));
            continue;
        }
        char text[96];
        // Writes the coordinates with three decimals as the recording canvas does, since the
        // comparison is between texts.
        std::snprintf(text, sizeof text, "polyline (%.3f,-1.000) (%.3f,1.000)", x, x);
        expected.emplace_back(text);
    }
    EXPECT_EQ(manage_.DrawView(canvas_, view_), kCount - kCount / 10);
    EXPECT_EQ(Polylines(canvas_), expected);
}

// An entity that draws a drawing of its own, through the same view.
class DrawingTestNested : public test_support::BoxStroke {
public:
    DrawingTestNested(const CObjManage& inner, const CViewInfo& view)
        : BoxStroke(1, CVect(-1, -1, 1, 1)), inner_(inner), view_(view)
    {
    }
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const override
    {
        BoxStroke::Draw(canvas, mode, offset, pen);
        // Starts a whole DrawView while the outer one is still going through its entities. Working
        // storage shared by the two, such as a list of the entities found, must not be overwritten
        // here.
        inner_.DrawView(canvas, view_);
    }

private:
    // Held by reference only, so the inner drawing and the view have to stay alive for as long as
    // this entity is drawn.
    const CObjManage& inner_;
    const CViewInfo& view_;
};

TEST_F(DrawingViewTest, ADrawingDrawnFromWithinAnEntityLeavesTheOuterOneWhole)
{
    CObjManage inner;
    inner.AddTail(MakeLine({CDPoint(7, 7), CDPoint(8, 8)}));
    inner.AddTail(MakeLine({CDPoint(9, 9), CDPoint(10, 10)}));
    manage_.AddTail(MakeLine({CDPoint(1, 0), CDPoint(2, 0)}));
    manage_.AddTail(std::make_unique<DrawingTestNested>(inner, view_));
    manage_.AddTail(MakeLine({CDPoint(3, 0), CDPoint(4, 0)}));
    // The answer counts the outer drawing's own entities. The two lines drawn from within the
    // nested one are not included, though five polylines are recorded.
    EXPECT_EQ(manage_.DrawView(canvas_, view_), 3);
    EXPECT_EQ(Polylines(canvas_),
              (DrawingTestCalls{"polyline (1.000,0.000) (2.000,0.000)", "polyline (-1.000,-1.000) (1.000,1.000)",
                                "polyline (7.000,7.000) (8.000,8.000)", "polyline (9.000,9.000) (10.000,10.000)",
                                "polyline (3.000,0.000) (4.000,0.000)"}));
}

TEST_F(DrawingViewTest, HighlightedInTheHighlightPenThenPlain)
{
    manage_.AddTail(MakeLine({CDPoint(0, 0), CDPoint(10, 0)}));
    CStroke& picked = manage_.AddTail(MakeLine({CDPoint(-40, 20), CDPoint(-30, 20)}));
    picked.SetLineType(5);
    // Only marks the entity, so the record compared below holds nothing but the calls of DrawView.
    picked.Hilight(canvas_, view_, 0);

    EXPECT_EQ(manage_.DrawView(canvas_, view_), 2);
    EXPECT_EQ(canvas_.calls,
              (DrawingTestCalls{"pen 65280 0.250", "mode final", "pen 65280 0.250",
                                "polyline (0.000,0.000) (10.000,0.000)", "pen 255 0.130 10.500 2.100", "mode final",
                                "pen 255 0.130 10.500 2.100", "polyline (-40.000,20.000) (-30.000,20.000)"}));

    picked.CancelHilight();
    canvas_.calls.clear();
    manage_.DrawView(canvas_, view_);
    // Skips the first entity's four calls, pen, mode, pen and polyline, so that only those of the
    // entity no longer highlighted are compared.
    EXPECT_EQ(std::vector<std::string>(canvas_.calls.begin() + 4, canvas_.calls.end()),
              (DrawingTestCalls{"pen 16776960 0.130 10.500 2.100", "mode final", "pen 16776960 0.130 10.500 2.100",
                                "polyline (-40.000,20.000) (-30.000,20.000)"}));

    // a printer prints even a highlighted entity plain, in its print pen
    picked.Hilight(canvas_, view_, 0);
    CViewInfo printer = view_;
    printer.SetDcType(1);
    // A print scale of 2 shows the same 100 x 50 mm as the zoom of 2 does on screen, so both
    // entities stay in the view.
    printer.SetPrintScale(2.0);
    canvas_.calls.clear();
    manage_.DrawView(canvas_, printer);
    // Each entity makes four calls, so its pen stands at index 0 and 4. The marked one is expected
    // in 16711680, the blue paper colour 0xFF0000 of line type 5, and not in the highlight's 255.
    EXPECT_EQ(canvas_.calls[0], "pen 32768 0.250");
    EXPECT_EQ(canvas_.calls[4], "pen 16711680 0.130 10.500 2.100");
}

TEST_F(DrawingViewTest, HiddenLayersLeftOutWhenGivenTheLayers)
{
    CLayerActivation layers;
    layers.SetVisible(3, 0);
    manage_.AddTail(MakeLine({CDPoint(0, 0), CDPoint(1, 0)}));
    manage_.AddTail(MakeLine({CDPoint(0, 1), CDPoint(1, 1)})).SetLayer(3);
    manage_.AddTail(MakeLine({CDPoint(0, 2), CDPoint(1, 2)})).SetLayer(300); // on no layer
    manage_.AddTail(MakeLine({CDPoint(0, 3), CDPoint(1, 3)})).SetLayer(255);

    // Layers 0 and 255 show. Layer 3 was switched off, and 300 belongs to no layer, which counts
    // as hidden once the layers are given.
    EXPECT_EQ(manage_.DrawView(canvas_, view_, &layers), 2);
    EXPECT_EQ(Polylines(canvas_),
              (DrawingTestCalls{"polyline (0.000,0.000) (1.000,0.000)", "polyline (0.000,3.000) (1.000,3.000)"}));
    canvas_.calls.clear();
    // Without the pointer no layer is looked at, so even the entity on number 300 is drawn.
    EXPECT_EQ(manage_.DrawView(canvas_, view_), 4) << "without the layers every layer shows";
}

TEST_F(DrawingViewTest, NoClientAreaDrawsNothing)
{
    manage_.AddTail(MakeLine({CDPoint(0, 0), CDPoint(1, 0)}));
    // An empty client area shows no paper, so DrawView answers 0 and must not send the canvas even
    // a pen or a mode.
    EXPECT_EQ(manage_.DrawView(canvas_, DrawingTestView(0, 0, 2.0)), 0);
    EXPECT_TRUE(canvas_.calls.empty());
}

} // namespace
} // namespace tarvek::cad

// Delete outside polygon: the selection's closed outlines keep what lies
// inside them; the rest of the enabled, visible layers goes or is cut back.
#include "cad/drawcommands/engine/terrain/Com141.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include "platform/cadcore/Block.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// A hidden and a disabled layer beside the default ones.
constexpr int kOutsideHiddenLayer = 3;
constexpr int kOutsideDisabledLayer = 4;

// One entity of a table row, turned into a real stroke by outsideMake. The points mean different
// things by kind: for a line or a closed outline they are the vertices, for the other kinds the
// single entry is the centre, insertion point or corner the entity is built from.
struct OutsideItem {
    enum Kind { kLine, kClosed, kCircle, kText, kMark, kDimension, kBlock, kImage } kind;
    // Must hold at least one point, since outsideMake takes the front one before it looks at the
    // kind.
    std::vector<CDPoint> points;
    // Read by OutsideBench, not by outsideMake: a stroke made on its own has to be given its snap
    // flag by the test.
    bool selected = false;
    int layer = 0;
    // Read for kCircle alone; the other kinds leave it at zero.
    double radius = 0.0;
};

// The result is filled by position, so the order of the fields in OutsideItem matters here and in
// the rows that write an item out in braces.
OutsideItem outsideLine(std::vector<CDPoint> pts, int layer = 0)
{
    return {OutsideItem::kLine, std::move(pts), false, layer};
}
OutsideItem outsideSelectedLine(std::vector<CDPoint> pts)
{
    return {OutsideItem::kLine, std::move(pts), true};
}
// Closed and selected together is what makes an entity an outline; either one missing gives a
// plain line or an open selected one.
OutsideItem outsideOutline(std::vector<CDPoint> pts)
{
    return {OutsideItem::kClosed, std::move(pts), true};
}
// The square (0, 0) to (10, 10), selected.
OutsideItem outsideSquare()
{
    return outsideOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
}
// Unselected and on layer 0, so the entity is open to deletion and its position alone decides
// whether it stays.
OutsideItem outsideAt(OutsideItem::Kind kind, double x, double y)
{
    return {kind, {{x, y}}};
}

// Builds the stroke an item describes and hands ownership to the caller, which passes it on to a
// drawing or a bare list.
std::unique_ptr<CStroke> outsideMake(const OutsideItem& item)
{
    const CDPoint& p = item.points.front();
    std::unique_ptr<CStroke> s;
    switch (item.kind) {
    case OutsideItem::kLine:
    case OutsideItem::kClosed: {
        auto line = std::make_unique<CLine>();
        for (const CDPoint& q : item.points)
            line->AddPt(q);
        // The closing edge comes from this flag, not from a repeated first vertex, so a square has
        // four points and is printed with four.
        line->SetClosed(item.kind == OutsideItem::kClosed);
        s = std::move(line);
        break;
    }
    case OutsideItem::kCircle:
        // Two equal angles stand for the full circle, which is why an untouched one is printed as
        // 0.000..0.000.
        s = std::make_unique<CArc>(p, item.radius, 0, 0.0, 0.0);
        break;
    case OutsideItem::kText:
        s = std::make_unique<CText>("A", p, 2.0, 2.0, 0.0, 0.0, 0u);
        break;
    case OutsideItem::kMark: {
        auto mark = std::make_unique<CPointMark>();
        mark->SetPoint(0, p);
        s = std::move(mark);
        break;
    }
    case OutsideItem::kDimension:
        // Ends 6 mm apart at the point given, measured from 2 mm below: the
        // defining points' mean lies 3 right of it and 1 below.
        s = std::make_unique<CSizeLine>(p, CDPoint(p.x + 6, p.y), CDPoint(p.x, p.y - 2), CDPoint(p.x + 6, p.y - 2));
        break;
    case OutsideItem::kBlock: {
        auto block = std::make_unique<CBlock>("B");
        // The block's content is one line of 1 mm starting at the base point. The base point is
        // what the table sees: a block at (13, 3) goes, one at (3, 3) stays.
        block->AddTail(CComBase::CreateOneLine(p.x, p.y, p.x + 1, p.y));
        block->SetBasePoint(p);
        s = std::move(block);
        break;
    }
    case OutsideItem::kImage: {
        auto image = std::make_unique<CImageObject>();
        // The image is a 1 by 1 square, reported by its lower left corner: the one at (1, 8)
        // reaches to (2, 9) and is printed as (1, 8).
        image->SetLeftBottom(p);
        image->SetRightTop(CDPoint(p.x + 1, p.y + 1));
        image->ResetEdgeCoord();
        s = std::move(image);
        break;
    }
    }
    // Set once after the switch, so the layer applies to every kind however its constructor was
    // called.
    s->SetLayer(item.layer);
    return s;
}

// What the table reads of an entity: lines and arcs as the figure tests
// write them, the uncuttable kinds by their kind and reference point.
std::string outsideDescribe(const CStroke& s)
{
    // Still null only on the default path, which returns before it is used.
    const char* kind = nullptr;
    switch (s.GetStrokeType()) {
    case stroke_type::kText:
        kind = "text";
        break;
    case stroke_type::kPointMark:
        kind = "mark";
        break;
    case stroke_type::kSize:
        kind = "dimension";
        break;
    case stroke_type::kBlock:
        kind = "block";
        break;
    case stroke_type::kImage:
        kind = "image";
        break;
    default:
        // Lines, arcs and anything else not named above are written by the shared Describe, with
        // their full geometry.
        return Describe(s);
    }
    // The dereference is reached by the five kinds named above and by no other, so those must have
    // a reference point. A kind added to the switch needs one too.
    return std::string(kind) + " " + RecordingCanvas::P(*OutsideReferencePoint(s));
}

// A drawing filled from a row's items, with the selection and the two special layers already in
// place, so that the command finds them when it starts.
class OutsideBench : public Bench {
public:
    explicit OutsideBench(const std::vector<OutsideItem>& items)
    {
        // One layer is switched off by visibility and the other by enabling. Keeping the two apart
        // shows that either state alone is enough to protect an entity.
        host->GetLayerActivation()->SetVisible(kOutsideHiddenLayer, 0);
        host->GetLayerActivation()->SetEnable(kOutsideDisabledLayer, 0);
        for (const OutsideItem& item : items) {
            CStroke& s = host->Manage().AddTail(outsideMake(item));
            // The snap flag is the selection. It is set on the stroke the list now owns, through
            // the reference AddTail returns.
            s.SetSnap(item.selected ? 1 : 0);
        }
    }

    // Uses the describer above, because texts, marks, dimensions, blocks and images also have to
    // be compared before and after.
    Figures Drawing() { return LiveAs(outsideDescribe); }
};

struct OutsideRow {
    const char* name;
    std::vector<OutsideItem> items;
    // Compared in list order, not as a set: the selected entities come first, then what is kept of
    // the others in their own order, with several pieces of one line side by side.
    Figures expected;
};

// Runs the command on each row through its whole life: start, result, undo, redo.
TEST(DeleteOutsideTest, KeepsWhatLiesInsideTheSelectedOutlinesAndUndoRedoRestoreIt)
{
    // Some rows by numbers. The polyline enters the square at (0, 4) and leaves it at (4, 10),
    // keeping its corner. The notch of the concave outline spans x from 3 to 7 above y = 3, so a
    // line at y = 5 from 1 to 9 falls into 1 to 3 and 7 to 9. The text at (9.5, 9.5) lies about
    // 6.36 from the centre (5, 5) of a circle of radius 5: inside its box, outside the circle.
    const OutsideRow rows[] = {
        {"the outline stays; outside goes, a crossing line keeps its inner piece, an inside one stays",
         {outsideSquare(), outsideLine({{-5, 5}, {5, 5}}), outsideLine({{20, 20}, {30, 20}}),
          outsideLine({{2, 2}, {8, 8}}), outsideLine({{-5, 2}, {15, 2}})},
         {"line (0.000,0.000) (10.000,0.000) (10.000,10.000) (0.000,10.000)", "line (0.000,5.000) (5.000,5.000)",
          "line (2.000,2.000) (8.000,8.000)", "line (0.000,2.000) (10.000,2.000)"}},
        {"a polyline crossing twice keeps the piece between",
         {outsideSquare(), outsideLine({{-2, 4}, {4, 4}, {4, 12}})},
         {"line (0.000,0.000) (10.000,0.000) (10.000,10.000) (0.000,10.000)",
          "line (0.000,4.000) (4.000,4.000) (4.000,10.000)"}},
        {"four lines touching end to end close one outline",
         {outsideSelectedLine({{0, 0}, {10, 0}}), outsideSelectedLine({{10, 0}, {10, 10}}),
          outsideSelectedLine({{10, 10}, {0, 10}}), outsideSelectedLine({{0, 10}, {0, 0}}),
          outsideLine({{20, 20}, {30, 20}}), outsideLine({{2, 2}, {8, 8}})},
         {"line (0.000,0.000) (10.000,0.000)", "line (10.000,0.000) (10.000,10.000)",
          "line (10.000,10.000) (0.000,10.000)", "line (0.000,10.000) (0.000,0.000)",
          "line (2.000,2.000) (8.000,8.000)"}},
        {"entities on a hidden or a disabled layer stay, outside or across",
         {outsideSquare(), outsideLine({{20, 0}, {30, 0}}, kOutsideHiddenLayer),
          outsideLine({{20, 5}, {30, 5}}, kOutsideDisabledLayer), outsideLine({{-5, 8}, {5, 8}}, kOutsideHiddenLayer),
          outsideLine({{20, 10}, {30, 10}})},
         {"line (0.000,0.000) (10.000,0.000) (10.000,10.000) (0.000,10.000)", "line (20.000,0.000) (30.000,0.000)",
          "line (20.000,5.000) (30.000,5.000)", "line (-5.000,8.000) (5.000,8.000)"}},
        {"an open line selected with the outline stays, even outside",
         {outsideSquare(), outsideSelectedLine({{20, 0}, {30, 0}}), outsideLine({{40, 0}, {50, 0}})},
         {"line (0.000,0.000) (10.000,0.000) (10.000,10.000) (0.000,10.000)", "line (20.000,0.000) (30.000,0.000)"}},
        // Changed: entities the clip cannot cut are judged by their
        // reference point instead of all being lost.
        {"uncuttable entities: kept with their point inside or on the outline, removed outside",
         {outsideSquare(), outsideAt(OutsideItem::kText, 5, 5), outsideAt(OutsideItem::kText, 20, 5),
          outsideAt(OutsideItem::kMark, 10, 5), outsideAt(OutsideItem::kMark, -1, -1),
          outsideAt(OutsideItem::kDimension, 2, 3), outsideAt(OutsideItem::kDimension, 8, 3),
          outsideAt(OutsideItem::kBlock, 3, 3), outsideAt(OutsideItem::kBlock, 13, 3),
          outsideAt(OutsideItem::kImage, 1, 8), outsideAt(OutsideItem::kImage, 1, 18)},
         {"line (0.000,0.000) (10.000,0.000) (10.000,10.000) (0.000,10.000)", "text (5.000,5.000)",
          "mark (10.000,5.000)", "dimension (5.000,2.000)", "block (3.000,3.000)", "image (1.000,8.000)"}},
        {"a circle inside stays a circle; one outside goes",
         {outsideSquare(),
          {OutsideItem::kCircle, {{5, 5}}, false, 0, 2.0},
          {OutsideItem::kCircle, {{30, 30}}, false, 0, 2.0}},
         {"line (0.000,0.000) (10.000,0.000) (10.000,10.000) (0.000,10.000)",
          "arc (5.000,5.000) r2.000 f0 0.000..0.000"}},
        {"two outlines keep a piece in each, the first outline's first",
         {outsideSquare(), outsideOutline({{20, 0}, {30, 0}, {30, 10}, {20, 10}}), outsideLine({{-5, 5}, {35, 5}})},
         {"line (0.000,0.000) (10.000,0.000) (10.000,10.000) (0.000,10.000)",
          "line (20.000,0.000) (30.000,0.000) (30.000,10.000) (20.000,10.000)", "line (0.000,5.000) (10.000,5.000)",
          "line (20.000,5.000) (30.000,5.000)"}},
        {"overlapping outlines are one area: one piece across both",
         {outsideSquare(), outsideOutline({{5, 0}, {15, 0}, {15, 10}, {5, 10}}), outsideLine({{-5, 5}, {20, 5}})},
         {"line (0.000,0.000) (10.000,0.000) (10.000,10.000) (0.000,10.000)",
          "line (5.000,0.000) (15.000,0.000) (15.000,10.000) (5.000,10.000)", "line (0.000,5.000) (15.000,5.000)"}},
        {"a concave outline: a line in its notch goes, one across the notch keeps both sides",
         {outsideOutline({{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}}),
          outsideLine({{4, 6}, {6, 6}}), outsideLine({{1, 5}, {9, 5}})},
         {"line (0.000,0.000) (10.000,0.000) (10.000,10.000) (7.000,10.000) (7.000,3.000) (3.000,3.000) "
          "(3.000,10.000) (0.000,10.000)",
          "line (1.000,5.000) (3.000,5.000)", "line (7.000,5.000) (9.000,5.000)"}},
        {"a circle chosen as the outline: a text in its box but outside it goes",
         {{OutsideItem::kCircle, {{5, 5}}, true, 0, 5.0},
          outsideAt(OutsideItem::kText, 5, 5),
          outsideAt(OutsideItem::kText, 9.5, 9.5)},
         {"arc (5.000,5.000) r5.000 f0 0.000..0.000", "text (5.000,5.000)"}},
        {"a line touching a corner from outside goes; one along an edge and a closed one inside stay",
         {outsideSquare(),
          outsideLine({{10, 10}, {15, 15}}),
          outsideLine({{2, 0}, {8, 0}}),
          {OutsideItem::kClosed, {{2, 2}, {4, 2}, {3, 4}}}},
         {"line (0.000,0.000) (10.000,0.000) (10.000,10.000) (0.000,10.000)", "line (2.000,0.000) (8.000,0.000)",
          "line (2.000,2.000) (4.000,2.000) (3.000,4.000)"}},
    };
    for (const OutsideRow& row : rows) {
        SCOPED_TRACE(row.name);
        OutsideBench bench(row.items);
        // Taken before the start, as the command has already changed the drawing when Start
        // returns.
        const Figures before = bench.Drawing();
        ASSERT_TRUE(bench.Driver().Start("CCom141"));
        EXPECT_FALSE(bench.Driver().IsRunning()) << "one pass, then the command ends";
        const Figures after = bench.Drawing();
        EXPECT_EQ(after, row.expected);
        // The outlines survive the command but do not stay selected.
        EXPECT_EQ(bench.host->Manage().IsSnaped(), 0);
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_EQ(bench.Drawing(), before);
        // This also holds because the bench fills the drawing directly, which records no step of
        // its own.
        EXPECT_FALSE(bench.Driver().Steps().CanUndo()) << "the whole change is one step";
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Drawing(), after);
    }
}

// Follows the command through its waiting state: no selection, then one that gives no outline,
// then a usable one.
TEST(DeleteOutsideTest, WithoutASelectionItWaitsForOneAndWorksOnTheConfirmedOne)
{
    // Neither line is selected. The first crosses the later square's left edge, the second lies
    // wholly outside it.
    OutsideBench bench({outsideLine({{-5, 5}, {5, 5}}), outsideLine({{20, 0}, {30, 0}})});
    ASSERT_TRUE(bench.Driver().Start("CCom141"));
    ASSERT_TRUE(bench.Driver().IsRunning());
    EXPECT_EQ(bench.Driver().Running()->GetSelectRequest(), 1);
    EXPECT_EQ(bench.Guide(), bench.strings.Get(61459));
    EXPECT_EQ(bench.Driver().Running()->GetComCaption(), "多角形の外部を削除");

    // An open line alone is no outline: nothing changes and the selection
    // mode comes back.
    bench.host->Manage().QueryBox(CVect(CDPoint(19, -1), CDPoint(31, 1))).front()->SetSnap(1);
    const Figures before = bench.Drawing();
    ASSERT_TRUE(bench.Driver().SelectEnter());
    EXPECT_EQ(bench.Drawing(), before);
    ASSERT_TRUE(bench.Driver().IsRunning());
    EXPECT_EQ(bench.Driver().Running()->GetSelectRequest(), 1) << "changed: the user may choose again";
    EXPECT_FALSE(bench.Driver().Steps().CanUndo());

    // A closed outline this time.
    bench.host->Manage().ResetSnapAll();
    CStroke& square = bench.host->Manage().AddTail(outsideMake(outsideSquare()));
    square.SetSnap(1);
    ASSERT_TRUE(bench.Driver().SelectEnter());
    EXPECT_FALSE(bench.Driver().IsRunning());
    // The square was added last yet is listed first: what is kept of the unselected lines follows
    // it. The line from (-5, 5) is cut at x = 0, and the one at x = 20 is gone.
    EXPECT_EQ(bench.Drawing(), (Figures{"line (0.000,0.000) (10.000,0.000) (10.000,10.000) (0.000,10.000)",
                                        "line (0.000,5.000) (5.000,5.000)"}));
}

// Changed: ending the command while the user still selects deletes nothing
// (the host's entry step at the end is no confirmation).
TEST(DeleteOutsideTest, EndingWhileSelectingDeletesNothing)
{
    // The line lies outside the square added below, so a pass carried out by mistake would show as
    // a missing line.
    OutsideBench bench({outsideLine({{20, 0}, {30, 0}})});
    ASSERT_TRUE(bench.Driver().Start("CCom141"));
    CStroke& square = bench.host->Manage().AddTail(outsideMake(outsideSquare()));
    square.SetSnap(1);
    const Figures before = bench.Drawing();
    // Called with an outline selected but no SelectEnter, the one difference from a confirmed
    // selection.
    bench.Driver().End();
    EXPECT_FALSE(bench.Driver().IsRunning());
    EXPECT_EQ(bench.Drawing(), before);
    EXPECT_EQ(square.GetSnap(), 1) << "the selection stays as the user made it";
}

// Calls KeepInsideOutlines directly on a bare list, without host or command, to look at the pieces
// themselves.
TEST(DeleteOutsideTest, PiecesKeepTheirEntitysAttributes)
{
    CMyObList strokes;
    // The checks below read the 5 back as the line type and the 2 as the layer.
    auto line = std::make_unique<CLine>(5, 2, 1);
    line->AddPt(CDPoint(-5, 5));
    line->AddPt(CDPoint(5, 5));
    line->SetEntName("edge");
    strokes.AddTail(std::move(line));
    // The centre sits on the square's right edge, so exactly half of the circle is inside.
    auto arc = std::make_unique<CArc>(CDPoint(10, 5), 2.0, 0, 0.0, 0.0);
    arc->SetLayer(7);
    strokes.AddTail(std::move(arc));

    CLine square;
    for (const CDPoint& p : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 10), CDPoint(0, 10)})
        square.AddPt(p);
    square.SetClosed(true);
    const std::unique_ptr<CMyObList> kept = KeepInsideOutlines(strokes, {square});
    // One piece from the line and one from the circle; the outline is not part of the returned
    // list. Asserted, since both entries are fetched by index next.
    ASSERT_EQ(kept->GetCount(), 2);
    const CStroke& piece = kept->GetAt(0);
    EXPECT_EQ(Describe(piece), "line (0.000,5.000) (5.000,5.000)");
    EXPECT_EQ(piece.GetLineType(), 5);
    EXPECT_EQ(piece.GetLayer(), 2);
    EXPECT_EQ(piece.GetEntName(), "edge");
    // The circle about (10, 5) crossing the right edge keeps its left half,
    // as a polyline from (10, 7) round to (10, 3) on the circle's layer.
    const auto* half = dynamic_cast<const CLine*>(&kept->GetAt(1));
    // A cut circle changes its type from arc to polyline, so the layer has to be carried over to a
    // new kind of entity.
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->GetLayer(), 7);
    for (const CDPoint& p : half->GetPointArray()) {
        EXPECT_LE(p.x, 10.0 + 1e-9);
        // The vertices only approximate the circle, hence a tolerance far wider than the 1e-9 used
        // for the cut at the edge.
        EXPECT_NEAR(std::hypot(p.x - 10, p.y - 5), 2.0, 0.011);
    }
    // The sum 7 + 3 = 10 is the same whichever end comes first, so the check does not depend on
    // the direction of the polyline.
    EXPECT_NEAR(half->GetPointArray().front().y + half->GetPointArray().back().y, 10.0, 1e-9)
        << "the ends lie on the edge, one above and one below the centre";
}

// A curve's vertices are its control points: a cut curve gives polylines
// along the curve as drawn, a curve inside stays the curve it was.
TEST(DeleteOutsideTest, ACutCurveGivesPolylinesAlongItsDrawnShape)
{
    CMyObList strokes;
    auto across = std::make_unique<CSpline>();
    // Starts and ends 5 outside the square on either side, so both vertical edges cut the curve.
    for (const CDPoint& p : {CDPoint(-5, 5), CDPoint(5, 7), CDPoint(15, 5)})
        across->AddPt(p);
    strokes.AddTail(std::move(across));
    auto inside = std::make_unique<CSpline>();
    for (const CDPoint& p : {CDPoint(2, 2), CDPoint(5, 3), CDPoint(8, 2)})
        inside->AddPt(p);
    strokes.AddTail(std::move(inside));

    CLine square;
    for (const CDPoint& p : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 10), CDPoint(0, 10)})
        square.AddPt(p);
    square.SetClosed(true);
    const std::unique_ptr<CMyObList> kept = KeepInsideOutlines(strokes, {square});
    ASSERT_EQ(kept->GetCount(), 2);
    const CStroke& piece = kept->GetAt(0);
    EXPECT_EQ(piece.GetStrokeType(), stroke_type::kLine);
    const auto& points = static_cast<const CLine&>(piece).GetPointArray();
    ASSERT_GE(points.size(), 3u) << "the curve's bend, not one straight chord";
    // Cut exactly on the edges x = 0 and x = 10, and still running in the direction of the
    // original curve.
    EXPECT_NEAR(points.front().x, 0.0, 1e-9);
    EXPECT_NEAR(points.back().x, 10.0, 1e-9);
    for (const CDPoint& p : points)
        EXPECT_GT(p.y, 5.0 - 1e-9) << "the curve bends up between its ends";
    // Nothing was cut here, so the entity keeps its type and its three control points.
    EXPECT_EQ(Describe(kept->GetAt(1)), "spline (2.000,2.000) (5.000,3.000) (8.000,2.000)");
}

// The hole's contour is passed as an outline like the outer one, and what lies within it counts as
// inside. An entity in both must not come back twice.
TEST(DeleteOutsideTest, WhatLiesInAHoleOfTheAreaIsKeptOnce)
{
    // The area's outer boundary counter-clockwise, its hole clockwise.
    CLine outer;
    for (const CDPoint& p : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 10), CDPoint(0, 10)})
        outer.AddPt(p);
    outer.SetClosed(true);
    CLine hole;
    for (const CDPoint& p : {CDPoint(3, 3), CDPoint(3, 7), CDPoint(7, 7), CDPoint(7, 3)})
        hole.AddPt(p);
    hole.SetClosed(true);
    CMyObList strokes;
    strokes.AddTail(outsideMake(outsideLine({{4, 5}, {6, 5}})));
    strokes.AddTail(outsideMake(outsideAt(OutsideItem::kText, 5, 5)));
    // Passes through the hole's corners (3, 3) and (7, 7), and must come back as one line, not as
    // three pieces.
    strokes.AddTail(outsideMake(outsideLine({{1, 1}, {9, 9}})));
    const std::unique_ptr<CMyObList> kept = KeepInsideOutlines(strokes, {outer, hole});
    Figures got;
    for (const CStroke& s : *kept)
        got.push_back(outsideDescribe(s));
    EXPECT_EQ(got,
              (Figures{"line (4.000,5.000) (6.000,5.000)", "text (5.000,5.000)", "line (1.000,1.000) (9.000,9.000)"}));
}

} // namespace
} // namespace tarvek::cad::draw

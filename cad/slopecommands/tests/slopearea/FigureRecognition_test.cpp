/*
 * Feeds hand-made polylines and small drawings through the recognition of closed outlines and
 * compares the results exactly, so corner order and starting corner count as part of the contract.
 * The first tests call the geometric steps one at a time: sorting lines into outline and inner
 * material, joining outlines, adding diagonals, forming triangles and chaining them. The fixture
 * tests then draw strokes into a CObjManage and let RecognizeFigures take the selected ones
 * through the whole path into a CBlockArray, with figure and table lists as optional outputs.
 * State left in the array by one run, above all its current block, steers the next.
 */
#include "cad/slopecommands/engine/slopearea/FigureRecognition.h"

#include "platform/cadcore/ObList.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// A closed outline in the form recognition works on: corners, then the first
// repeated.
CLine recogOutline(std::initializer_list<CDPoint> corners)
{
    CLine line;
    for (const CDPoint& p : corners)
        line.AddPt(p);
    // Reads the first element of the list, so at least one corner must be passed.
    line.AddPt(*corners.begin());
    return line;
}

CLine recogTriangle(const CDPoint& a, const CDPoint& b, const CDPoint& c)
{
    return recogOutline({a, b, c});
}

std::vector<CDPoint> recogPoints(const CLine& line)
{
    return line.GetPointArray();
}

// One step drops the leading corner and closes the outline again on the new first one: (a, b, c,
// a) becomes (b, c, a, b). Three steps are a full turn and give back the starting order.
TEST(FigureRecognition, RotatePointsTurnsTheCornersOnByOne)
{
    const CDPoint a(0, 0), b(10, 0), c(0, 10);
    const struct {
        int n;
        std::vector<CDPoint> expected;
    } cases[] = {{0, {a, b, c, a}}, {1, {b, c, a, b}}, {2, {c, a, b, c}}, {3, {a, b, c, a}}};
    for (const auto& k : cases) {
        // RotatePoints works in place, so each case needs an unturned triangle; reusing one would
        // add up the turns.
        CLine t = recogTriangle(a, b, c);
        RotatePoints(t, k.n);
        EXPECT_EQ(recogPoints(t), k.expected) << k.n;
    }
}

// The first candidate is the kept triangle entered at another corner and must be refused. The
// second shares (10, 0) and (0, 10) with it but has (10, 10) as its third corner, so two common
// corners are not enough to make a duplicate. Against an empty list the triangle counts as new.
TEST(FigureRecognition, IsNewTriangleComparesCornersInAnyOrder)
{
    const std::vector<CLine> kept = {recogTriangle({0, 0}, {10, 0}, {0, 10})};
    EXPECT_EQ(IsNewTriangle(recogTriangle({10, 0}, {0, 10}, {0, 0}), kept), 0);
    EXPECT_EQ(IsNewTriangle(recogTriangle({10, 0}, {10, 10}, {0, 10}), kept), 1);
    EXPECT_EQ(IsNewTriangle(recogTriangle({0, 0}, {10, 0}, {0, 10}), {}), 1);
}

TEST(FigureRecognition, FindApexTakesTheFirstClosingPair)
{
    const std::vector<CLine> list = {MakeSegmentLine({0, 0}, {10, 0}), MakeSegmentLine({10, 0}, {10, 10}),
                                     MakeSegmentLine({10, 0}, {5, 8}), MakeSegmentLine({5, 8}, {0, 0}),
                                     MakeSegmentLine({10, 10}, {0, 0})};
    CDPoint apex;
    ASSERT_EQ(FindApex(0, list, apex), 1);
    EXPECT_EQ(apex, CDPoint(10, 10)); // line 1 comes before line 2
    // A line whose second point no other line reaches has no apex.
    const std::vector<CLine> open = {MakeSegmentLine({0, 0}, {10, 0}), MakeSegmentLine({0, 0}, {0, 10})};
    // The other line touches only the first point (0, 0), and nothing leads on from (10, 0).
    EXPECT_EQ(FindApex(0, open, apex), 0);
}

TEST(FigureRecognition, DiagonalNearestVerticalWinsOverTheShorterOne)
{
    // The first-to-third diagonal lies about 14 degrees from vertical (second
    // pass); the shorter second-to-fourth one would cross it.
    const CLine outline = recogOutline({{0, 0}, {10, 0}, {10, 40}, {0, 10}});
    std::vector<CLine> work;
    // The last argument is the largest deviation from vertical, in radians, that the pass admits.
    // The long diagonal deviates by atan(10 / 40) = 0.245, which is beyond one step of about 0.196
    // but within two.
    EXPECT_EQ(AddDiagonals(outline, work, kDiagonalPassStep), 0);
    EXPECT_EQ(AddDiagonals(outline, work, 2 * kDiagonalPassStep), 1);
    // The remaining diagonal (10, 0)-(0, 10) lies at 45 degrees and would pass the widest limit,
    // but it crosses the line that the second pass left in work. The list has to be carried from
    // pass to pass for this refusal to happen.
    EXPECT_EQ(AddDiagonals(outline, work, kDiagonalRightAngle), 0);
    ASSERT_EQ(work.size(), 1u);
    EXPECT_EQ(recogPoints(work[0]), (std::vector<CDPoint>{{0, 0}, {10, 40}}));

    const std::vector<CLine> tris = Triangulate(outline, {});
    ASSERT_EQ(tris.size(), 2u);
    // Side 2 of this triangle, (10, 40)-(0, 0), is side 0 of the next one run the other way. That
    // is the relation SharesChainSide reports, and a reversed direction does not spoil it.
    EXPECT_EQ(recogPoints(tris[0]), (std::vector<CDPoint>{{0, 0}, {0, 10}, {10, 40}, {0, 0}}));
    EXPECT_EQ(recogPoints(tris[1]), (std::vector<CDPoint>{{0, 0}, {10, 40}, {10, 0}, {0, 0}}));
    EXPECT_EQ(SharesChainSide(tris[0], tris[1]), 1);
    EXPECT_EQ(TrianglesCoverOutline(outline, tris), 1);
}

TEST(FigureRecognition, TallQuadrilateralTakesItsNearVerticalDiagonalInTheFirstPass)
{
    // (0,0)-(5,30) is 0.165 rad from vertical; (4,0)-(0,2) is shorter.
    const CLine outline = recogOutline({{0, 0}, {4, 0}, {5, 30}, {0, 2}});
    std::vector<CLine> work;
    // A single pass is enough here, since atan(5 / 30) = 0.165 is below the step. The other
    // diagonal is only about 4.5 long against 30.4, so choosing by length would give the wrong
    // answer.
    EXPECT_EQ(AddDiagonals(outline, work, kDiagonalPassStep), 1);
    ASSERT_EQ(work.size(), 1u);
    EXPECT_EQ(recogPoints(work[0]), (std::vector<CDPoint>{{0, 0}, {5, 30}}));
}

TEST(FigureRecognition, PassBoundaryFollowsTheWrittenConstants)
{
    // Deviations from vertical just above pi/16 but within the written step
    // are admitted in the first pass; one beyond the written step is not.
    const struct {
        // Radians away from vertical. The first two values differ only in the tenth decimal and
        // lie on either side of the written step, so a step recomputed from pi or rounded
        // differently can flip a case.
        double deviation;
        int added;
    } cases[] = {{0.19634954086, 1}, {0.19634954095, 0}, {0.19, 1}, {0.20, 0}};
    for (const auto& k : cases) {
        // Turns the deviation into an angle from the horizontal, and the far corner is set 100
        // units out along it, so the diagonal from (0, 0) to that corner deviates by exactly the
        // case's amount apart from floating-point rounding.
        const double a = kDiagonalRightAngle - k.deviation;
        const CDPoint far(100.0 * std::cos(a), 100.0 * std::sin(a));
        // The two side corners are both at y = 50, so the other diagonal is horizontal and cannot
        // be admitted in this pass. The returned count therefore speaks for the tested diagonal
        // alone.
        const CLine outline = recogOutline({{0, 0}, {40, 50}, far, {-20, 50}});
        std::vector<CLine> work;
        EXPECT_EQ(AddDiagonals(outline, work, kDiagonalPassStep), k.added) << k.deviation;
    }
}

TEST(FigureRecognition, InnerCornerLineIsASideAndBlocksCrossingDiagonals)
{
    const CLine outline = recogOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const std::vector<CLine> inner = {MakeSegmentLine({10, 0}, {0, 10})};
    // The inner lines are the starting content of the work list. The diagonal (0, 0)-(10, 10)
    // would cross the inner line at (5, 5), and the other diagonal is the inner line itself, so
    // even the widest pass adds nothing.
    std::vector<CLine> work = inner;
    EXPECT_EQ(AddDiagonals(outline, work, kDiagonalRightAngle), 0);

    const std::vector<CLine> tris = Triangulate(outline, inner);
    ASSERT_EQ(tris.size(), 2u);
    // The inner line (10, 0)-(0, 10) closes this triangle as side 2 and opens the next one as side
    // 0, just as an added diagonal would. The pair comes back already in chain order.
    EXPECT_EQ(recogPoints(tris[0]), (std::vector<CDPoint>{{0, 10}, {0, 0}, {10, 0}, {0, 10}}));
    EXPECT_EQ(recogPoints(tris[1]), (std::vector<CDPoint>{{10, 0}, {0, 10}, {10, 10}, {10, 0}}));
    EXPECT_EQ(TrianglesCoverOutline(outline, tris), 1);
}

TEST(FigureRecognition, IsValidDiagonalRefusals)
{
    // An L-shaped outline: (0,0) (20,0) (20,10) (10,10) (10,20) (0,20).
    const CLine outline = recogOutline({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
    const std::vector<CLine> work = {MakeSegmentLine({0, 0}, {10, 10})};
    const struct {
        CDPoint p, q;
        int valid;
        const char* why;
    } cases[] = {
        {{20, 0}, {10, 20}, 0, "crosses the outline"},
        {{20, 10}, {10, 20}, 0, "midpoint outside"},
        {{10, 10}, {0, 0}, 0, "already a work line"},
        {{20, 0}, {0, 20}, 0, "crosses a work line (and passes a corner)"},
        {{0, 0}, {20, 0}, 0, "an outline side"},
        {{20, 0}, {10, 10}, 1, "a free diagonal"},
        {{10, 10}, {0, 20}, 1, "a free diagonal beside the work line"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(IsValidDiagonal(k.p, k.q, outline, work), k.valid) << k.why;
    // Along the outline: from a corner to a point further along the same side.
    const CLine straight = recogOutline({{0, 0}, {10, 0}, {20, 0}, {20, 10}, {0, 10}});
    EXPECT_EQ(IsValidDiagonal({0, 0}, {20, 0}, straight, {}), 0);
}

TEST(FigureRecognition, ChainTrianglesSharesSideTwoThenZeroAndTurnsTheLast)
{
    // The triangles are given out of order, and the one at the origin, second in the list, ends up
    // leading. Its partner across (10, 0)-(0, 10) follows, and then the one across (10, 0)-(10,
    // 10).
    std::vector<CLine> tris = {recogTriangle({10, 0}, {20, 0}, {10, 10}), recogTriangle({0, 0}, {10, 0}, {0, 10}),
                               recogTriangle({10, 0}, {10, 10}, {0, 10})};
    ChainTriangles(tris);
    ASSERT_EQ(tris.size(), 3u);
    // The corners are reordered as well as the list: side 2 is now (0, 10)-(10, 0), which is side
    // 0 of the next triangle. Later code relies on this, since a block row's side C becomes the
    // following row's side A.
    EXPECT_EQ(recogPoints(tris[0]), (std::vector<CDPoint>{{10, 0}, {0, 0}, {0, 10}, {10, 0}}));
    EXPECT_EQ(recogPoints(tris[1]), (std::vector<CDPoint>{{10, 0}, {0, 10}, {10, 10}, {10, 0}}));
    // Being last, this triangle has no successor that side 2 must meet. Side 0 alone is fixed, by
    // the (10, 10)-(10, 0) side of the triangle before it.
    EXPECT_EQ(recogPoints(tris[2]), (std::vector<CDPoint>{{10, 0}, {10, 10}, {20, 0}, {10, 0}}));
    EXPECT_EQ(SharesChainSide(tris[0], tris[1]), 1);
    // The last one's turn keeps its side 0 and swaps its sides 1 and 2.
    EXPECT_EQ(SharesChainSide(tris[1], tris[2]), 1);
}

TEST(FigureRecognition, ChainTrianglesStartsANewChainWhereNoSideIsShared)
{
    // With nothing in common the triangles keep their corners as given and only change places. The
    // break shows up as SharesChainSide returning 0 between neighbours, and the caller has to look
    // for it.
    std::vector<CLine> tris = {recogTriangle({50, 0}, {60, 0}, {50, 10}), recogTriangle({0, 0}, {10, 0}, {0, 10})};
    ChainTriangles(tris);
    ASSERT_EQ(tris.size(), 2u);
    EXPECT_EQ(recogPoints(tris[0]), (std::vector<CDPoint>{{0, 0}, {10, 0}, {0, 10}, {0, 0}}));
    EXPECT_EQ(recogPoints(tris[1]), (std::vector<CDPoint>{{50, 0}, {60, 0}, {50, 10}, {50, 0}}));
    EXPECT_EQ(SharesChainSide(tris[0], tris[1]), 0);
}

TEST(FigureRecognition, ClassifyLinesTellsInnerSegmentsFromOutlineMaterial)
{
    CMyObList source;
    auto square = std::make_unique<CLine>();
    for (const CDPoint& p : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 10), CDPoint(0, 10)})
        square->AddPt(p);
    // The square has four points and no repeated first corner; the closed flag supplies the last
    // side.
    square->SetClosed(true);
    // The returned reference is kept because the list owns the stroke after the move, and the
    // expectations below compare addresses, not shapes.
    const CStroke& sq = source.AddTail(std::move(square));
    const CStroke& inner = source.AddTail(std::make_unique<CLine>(MakeSegmentLine({10, 0}, {0, 10})));
    // This polyline lies wholly inside the square but has three points. Only the two-point segment
    // running within the square is expected among the inner lines, so lying inside is not enough.
    auto bent = std::make_unique<CLine>();
    for (const CDPoint& p : {CDPoint(2, 2), CDPoint(3, 5), CDPoint(2, 8)})
        bent->AddPt(p);
    const CStroke& poly3 = source.AddTail(std::move(bent));
    const CStroke& outside = source.AddTail(std::make_unique<CLine>(MakeSegmentLine({30, 0}, {40, 0})));

    std::vector<const CLine*> outlines, inners;
    ClassifyLines(source, outlines, inners);
    // The results point into source, so the list has to outlive them. Both vectors keep the order
    // in which the strokes were added.
    EXPECT_EQ(inners, (std::vector<const CLine*>{dynamic_cast<const CLine*>(&inner)}));
    EXPECT_EQ(outlines, (std::vector<const CLine*>{dynamic_cast<const CLine*>(&sq), dynamic_cast<const CLine*>(&poly3),
                                                   dynamic_cast<const CLine*>(&outside)}));
}

TEST(FigureRecognition, JoinOutlinesClosesSegmentsAndSortsBottomUp)
{
    // Four single segments make up the upper square, and only this first one carries the scale
    // 200. The joined outline is expected to report that scale, so it must not be lost while the
    // pieces are connected.
    CLine upper = MakeSegmentLine({0, 50}, {10, 50});
    upper.SetScale(200);
    const std::vector<CLine> pieces = {upper,
                                       MakeSegmentLine({10, 50}, {10, 60}),
                                       MakeSegmentLine({10, 60}, {0, 60}),
                                       MakeSegmentLine({0, 60}, {0, 50}),
                                       recogOutline({{0, 0}, {10, 0}, {5, 10}}),
                                       MakeSegmentLine({30, 0}, {40, 0})};
    // The pointers refer to elements of pieces, which must not grow while they are in use.
    std::vector<const CLine*> ptrs;
    for (const CLine& l : pieces)
        ptrs.push_back(&l);
    const std::vector<CLine> outlines = JoinOutlines(ptrs);
    // Six pieces give two outlines: the triangle was closed from the start, the four segments
    // close up, and the lone segment at (30, 0) never closes and is dropped. The triangle comes
    // first although it was passed after the square, because it lies lower.
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(recogPoints(outlines[0]), (std::vector<CDPoint>{{0, 0}, {10, 0}, {5, 10}, {0, 0}}));
    EXPECT_EQ(recogPoints(outlines[1]), (std::vector<CDPoint>{{0, 50}, {10, 50}, {10, 60}, {0, 60}, {0, 50}}));
    EXPECT_EQ(outlines[1].GetScale(), 200);
}

TEST(FigureRecognition, TrianglesTakeTheOutlineScale)
{
    // Side lengths are later worked out from each triangle's own scale, so a triangle that lost
    // the outline's 250 would yield wrong measurements.
    CLine outline = recogOutline({{0, 0}, {10, 0}, {10, 40}, {0, 10}});
    outline.SetScale(250);
    for (const CLine& t : Triangulate(outline, {}))
        EXPECT_EQ(t.GetScale(), 250);
}

TEST(FigureRecognition, InnerLineBetweenSideMidpointsLeavesTheOutlineUncovered)
{
    // The inner line ends on no corner: no triangle can be formed and every
    // diagonal crosses it.
    const CLine outline = recogOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The square's two diagonals pass through (5, 5), which lies on the inner line. Both are
    // blocked, and no side of the square closes a triangle with the inner line either.
    const std::vector<CLine> tris = Triangulate(outline, {MakeSegmentLine({5, 0}, {5, 10})});
    EXPECT_TRUE(tris.empty());
    EXPECT_EQ(TrianglesCoverOutline(outline, tris), 0);
    // One triangle of two missing.
    const std::vector<CLine> half = {recogTriangle({0, 0}, {10, 0}, {10, 10})};
    EXPECT_EQ(TrianglesCoverOutline(outline, half), 0);
    EXPECT_EQ(UncoveredOutlineMessage(2), "外周線 2 を三角形に分割できない部分があります。");
}

// A drawing with figures, some selected, and the command's settings.
class RecognizeFiguresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These values differ from the ones the array starts with, so a test can tell whether the
        // settings were loaded: the first keta1 entry goes from 3 to 2 and maxRow from 10 to 12.
        defaults.keta1 = {2, 2, 2, 2};
        defaults.keta2 = {2, 2, 2, 2};
        defaults.lType = {11, 2, 11, 2, 4, 2};
        defaults.maxRow = 12;
        defaults.bangouSize = 3.5;
        array.keta1 = {3, 2, 2, 2}; // in force while recognition starts
    }

    // Puts a line into the drawing and marks it as selected through its snap flag. The drawing
    // owns the stroke; the returned reference lets a test change the selection between runs.
    CStroke& draw(CLine line, int scale, bool selected, int group = 0)
    {
        line.SetScale(scale);
        line.SetGroupID(group);
        CStroke& s = manage.AddTail(std::make_unique<CLine>(std::move(line)));
        s.SetSnap(selected ? 1 : 0);
        return s;
    }

    // Closes by flag and does not repeat the first corner, unlike recogOutline, so recognition is
    // also fed outlines in the form drawn strokes can have.
    CLine closedLine(std::initializer_list<CDPoint> corners)
    {
        CLine l;
        for (const CDPoint& p : corners)
            l.AddPt(p);
        l.SetClosed(true);
        return l;
    }

    // Runs recognition with a table callback that counts its calls and records the array's current
    // block at that moment. Either list may be null when the test does not want that output.
    RecognitionOutcome run(CMyObList* figures, CMyObList* table, RecognitionTarget target = RecognitionTarget::Append)
    {
        return RecognizeFigures(array, &manage, figures, table, defaults, nullptr, target, [this](CBlockArray& a) {
            ++tableCalls;
            tableBlock = a.curBlock;
            auto list = std::make_unique<CMyObList>();
            list->AddTail(std::make_unique<CText>("table", CDPoint(0, 0), 2, 2, 0, 0, 8));
            return list;
        });
    }

    CObjManage manage;
    CBlockArray array;
    SlopeAreaSettings defaults;
    int tableCalls = 0;
    // Stays -1 until the callback runs, so a recorded 0 really means block 0.
    int tableBlock = -1;
};

TEST_F(RecognizeFiguresTest, NoClosedOutlineChangesNothing)
{
    // Neither line qualifies: the selected one is open and the closed one is not selected. The
    // filled block added next shows that existing data survives a run that recognises nothing.
    draw(MakeSegmentLine({0, 0}, {10, 0}), 1000, true);
    draw(closedLine({{0, 50}, {10, 50}, {10, 60}}), 1000, false); // not selected
    auto b = std::make_unique<CTriangleBlock>("A");
    b->AddTriangle(CTriangle(3, 4, 5));
    array.AddBlock(std::move(b));
    CMyObList figures, table;
    const RecognitionOutcome out = run(&figures, &table);
    EXPECT_EQ(out.outlineCount, 0);
    EXPECT_EQ(out.messages, (std::vector<std::string>{"外周線が認識できないため数値の代入ができません"}));
    EXPECT_EQ(array.GetSize(), 1);
    EXPECT_EQ(array.GetBlock(0)->GetSize(), 1);
    EXPECT_EQ(array.keta1[0], 3); // the settings were not loaded
    EXPECT_EQ(array.maxRow, 10);
    EXPECT_TRUE(figures.IsEmpty());
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_EQ(tableCalls, 0);
}

TEST_F(RecognizeFiguresTest, TwoOutlinesBottomUpWithFiguresAndTable)
{
    // New groups number on from the highest one in the whole drawing, unselected strokes included:
    // with 5 present, the figures get 6 and the table 7. Looking only at the selection would give
    // a number already in use.
    draw(MakeSegmentLine({0, 0}, {5, 5}), 1, false, 5); // unselected, group 5: the drawing's highest
    // The upper outline is drawn first; its scale differs.
    draw(closedLine({{0, 100}, {20, 100}, {0, 120}}), 500, true);
    draw(closedLine({{0, 0}, {10, 0}, {10, 40}, {0, 10}}), 1000, true);
    CMyObList figures, table;
    const RecognitionOutcome out = run(&figures, &table);
    EXPECT_EQ(out.outlineCount, 2);
    EXPECT_TRUE(out.messages.empty());

    ASSERT_EQ(array.GetSize(), 2);
    const CTriangleBlock& lower = *array.GetBlock(0);
    ASSERT_EQ(lower.GetSize(), 2);
    // Sides of (0,0) (0,10) (10,40) and (0,0) (10,40) (10,0), rounded at the 3
    // decimals the array held, not the settings' 2.
    const double rows[2][3] = {{10.0, 31.623, 41.231}, {41.231, 40.0, 10.0}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lower.GetTriangle(i)->sideA, rows[i][0]) << i;
        EXPECT_EQ(lower.GetTriangle(i)->sideB, rows[i][1]) << i;
        EXPECT_EQ(lower.GetTriangle(i)->sideC, rows[i][2]) << i;
        EXPECT_EQ(lower.GetTriangle(i)->dirFlag, 1) << i; // both run clockwise
    }
    EXPECT_EQ(lower.blockGroup, -1);
    EXPECT_EQ(lower.blockHead, 1);
    const CTriangleBlock& upper = *array.GetBlock(1);
    ASSERT_EQ(upper.GetSize(), 1);
    EXPECT_EQ(upper.GetTriangle(0)->sideA, 10.0);
    EXPECT_EQ(upper.GetTriangle(0)->sideB, 14.142);
    EXPECT_EQ(upper.GetTriangle(0)->sideC, 10.0);
    // -1 marks a block that heads its own table, and another value is the index of the block it
    // follows. The upper outline joins block 0, and its first row is number 3 because the lower
    // block holds rows 1 and 2.
    EXPECT_EQ(upper.blockGroup, 0);
    EXPECT_EQ(upper.blockName, "2");
    EXPECT_EQ(upper.blockHead, 3);

    EXPECT_EQ(array.curBlock, 0);
    EXPECT_EQ(array.keta1[0], 2); // the settings loaded afterwards
    EXPECT_EQ(array.maxRow, 12);
    // Holds the next free number: three triangles were labelled 1 to 3.
    EXPECT_EQ(array.triNumber, 4);

    // Lower outline: 5 lines, 2 balloons, 5 texts; upper: 3, 1, 3.
    ASSERT_EQ(figures.GetCount(), 19);
    // Each outline is written out whole before the next, lines first, then balloons, then texts.
    // The lower one fills positions 0 to 11, so position 12 is the upper one's first line.
    EXPECT_EQ(figures.GetAt(0).GetStrokeType(), stroke_type::kLine);
    EXPECT_EQ(figures.GetAt(5).GetStrokeType(), stroke_type::kPullout);
    EXPECT_EQ(figures.GetAt(12).GetStrokeType(), stroke_type::kLine);
    for (const CStroke& s : figures)
        EXPECT_EQ(s.GetGroupID(), 6);
    ASSERT_EQ(table.GetCount(), 1);
    EXPECT_EQ(table.GetAt(0).GetGroupID(), 7);
    EXPECT_EQ(tableCalls, 1);
    EXPECT_EQ(tableBlock, 0);
    // The selection's copies stay with the array: lines of its outlines.
    ASSERT_NE(array.sourceGroup, nullptr);
    // The unselected group 5 line was not copied.
    EXPECT_EQ(array.sourceGroup->GetCount(), 2);
    EXPECT_EQ(array.outlineLines.size(), 2u);
    EXPECT_TRUE(array.innerLines.empty());
}

TEST_F(RecognizeFiguresTest, InnerLineFromTheSelectionSplitsTheOutline)
{
    draw(closedLine({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 1000, true);
    draw(MakeSegmentLine({10, 0}, {0, 10}), 1000, true);
    const RecognitionOutcome out = run(nullptr, nullptr);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(array.innerLines.size(), 1u);
    ASSERT_EQ(array.GetSize(), 1);
    ASSERT_EQ(array.GetBlock(0)->GetSize(), 2);
    // Sides 10, 10 and the shared 14.142 (the array's 3 decimals).
    EXPECT_EQ(array.GetBlock(0)->GetTriangle(0)->sideC, 14.142);
    // The inner line becomes side C of the first row and side A of the second, so the two rows
    // form one chain and share a block.
    EXPECT_EQ(array.GetBlock(0)->GetTriangle(1)->sideA, 14.142);
    EXPECT_EQ(tableCalls, 0); // no table asked for
}

TEST_F(RecognizeFiguresTest, UncoveredOutlineIsReportedAndItsBlockStillMade)
{
    draw(closedLine({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 1000, true);
    draw(MakeSegmentLine({5, 0}, {5, 10}), 1000, true);
    draw(closedLine({{0, 50}, {10, 50}, {0, 60}}), 1000, true);
    const RecognitionOutcome out = run(nullptr, nullptr);
    EXPECT_EQ(out.messages, (std::vector<std::string>{"外周線 1 を三角形に分割できない部分があります。"}));
    ASSERT_EQ(array.GetSize(), 2);
    // The block without rows keeps the numbering in step: message 1 belongs to block 0, and the
    // second outline still lands in block 1 with its triangle.
    EXPECT_EQ(array.GetBlock(0)->GetSize(), 0);
    EXPECT_EQ(array.GetBlock(1)->GetSize(), 1);
}

TEST_F(RecognizeFiguresTest, InnerLinesDivideOnlyTheOutlineEnclosingThem)
{
    draw(closedLine({{0, 0}, {10, 0}, {0, 10}}), 1000, true);
    draw(closedLine({{0, 100}, {30, 100}, {0, 130}}), 1000, true);
    // Three inner lines of the upper outline closing a triangle of their own.
    draw(MakeSegmentLine({15, 100}, {15, 115}), 1000, true);
    draw(MakeSegmentLine({15, 115}, {0, 115}), 1000, true);
    draw(MakeSegmentLine({0, 115}, {15, 100}), 1000, true);
    run(nullptr, nullptr);
    EXPECT_EQ(array.innerLines.size(), 3u);
    // The upper outline's two triangles share no side: two blocks of its own.
    ASSERT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array.GetBlock(0)->GetSize(), 1); // the lower outline's own triangle only
}

TEST_F(RecognizeFiguresTest, BlockLimitRefusesTheOutlinesThatDoNotFit)
{
    for (int i = 0; i < kMaxBlocks - 1; ++i) {
        auto b = std::make_unique<CTriangleBlock>("F");
        // Each filler needs a row, because an empty block could be taken over by a new outline and
        // the limit would not be reached.
        b->AddTriangle(CTriangle(3, 4, 5));
        array.AddBlock(std::move(b));
    }
    // The last filler is current, so the lower outline goes behind it into the one remaining
    // place, index kMaxBlocks - 1. The upper outline then finds no room, gets the message and adds
    // no figures.
    array.curBlock = kMaxBlocks - 2;
    draw(closedLine({{0, 0}, {10, 0}, {0, 10}}), 1000, true);
    draw(closedLine({{0, 50}, {10, 50}, {0, 60}}), 1000, true);
    CMyObList figures;
    const RecognitionOutcome out = run(&figures, nullptr);
    EXPECT_EQ(out.messages, (std::vector<std::string>{"200 個以上のブロックを作成することはできません。"}));
    EXPECT_EQ(array.GetSize(), kMaxBlocks);
    EXPECT_EQ(array.curBlock, kMaxBlocks - 1);
    EXPECT_EQ(figures.GetCount(), 3 + 1 + 3); // the lower outline's only

    // Full: nothing at all changes.
    const RecognitionOutcome again = run(&figures, nullptr);
    EXPECT_EQ(again.messages, out.messages);
    EXPECT_EQ(array.GetSize(), kMaxBlocks);
    EXPECT_EQ(array.curBlock, kMaxBlocks - 1);
    EXPECT_EQ(figures.GetCount(), 7);
}

TEST_F(RecognizeFiguresTest, SideDrawnAsItsOwnLineStaysASideBesideOtherFigures)
{
    // Two rectangles of separate lines, a wide one above a small one: the
    // small one's top is met upwards by the wide one and downwards by its own
    // bottom, yet it is a side, not an inner line.
    const auto rect = [this](double x0, double y0, double x1, double y1) {
        draw(MakeSegmentLine({x0, y0}, {x1, y0}), 1000, true);
        draw(MakeSegmentLine({x1, y0}, {x1, y1}), 1000, true);
        draw(MakeSegmentLine({x1, y1}, {x0, y1}), 1000, true);
        draw(MakeSegmentLine({x0, y1}, {x0, y0}), 1000, true);
    };
    // The small rectangle lies lower and becomes block 0. Both diagonals of the wide one, 110 by
    // 10, lie about 85 degrees from vertical, so it can be split only when the limit comes close
    // to kDiagonalRightAngle.
    rect(0, 0, 10, 10);
    rect(-50, 30, 60, 40);
    const RecognitionOutcome out = run(nullptr, nullptr);
    EXPECT_EQ(out.outlineCount, 2);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(array.innerLines.empty());
    ASSERT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array.GetBlock(0)->GetSize(), 2);
    EXPECT_EQ(array.GetBlock(1)->GetSize(), 2);
}

TEST_F(RecognizeFiguresTest, ExtractOutlinesTakesAFreshCopyOfTheSelection)
{
    CStroke& square = draw(closedLine({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 1000, true);
    ASSERT_EQ(ExtractOutlines(array, &manage).size(), 1u);
    ASSERT_NE(array.sourceGroup, nullptr);
    EXPECT_NE(&array.sourceGroup->GetAt(0), &square); // a copy the array owns
    // Deselecting the drawn stroke must affect the next extraction, which therefore has to read
    // the selection again and drop the earlier copy along with the lines that were held from it.
    square.SetSnap(0);
    EXPECT_TRUE(ExtractOutlines(array, &manage).empty());
    EXPECT_EQ(array.sourceGroup, nullptr); // the previous copy released
    EXPECT_TRUE(array.outlineLines.empty());
    EXPECT_TRUE(ExtractOutlines(array, nullptr).empty());
}

TEST_F(RecognizeFiguresTest, SecondRunAppendsAfterTheCurrentBlock)
{
    draw(closedLine({{0, 0}, {10, 0}, {0, 10}}), 1000, true);
    run(nullptr, nullptr);
    ASSERT_EQ(array.GetSize(), 1);
    // Nothing in the drawing has changed, so the same outline is recognised twice. The filled
    // current block is left alone and a new one follows it.
    run(nullptr, nullptr);
    ASSERT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array.GetBlock(0)->GetSize(), 1);
    EXPECT_EQ(array.GetBlock(1)->GetSize(), 1);
    EXPECT_EQ(array.curBlock, 1);
    // From the dialog the current block's rows are replaced instead.
    run(nullptr, nullptr, RecognitionTarget::ReplaceCurrent);
    EXPECT_EQ(array.GetSize(), 2);
    // Still one row: the old one was cleared before the new one was written.
    EXPECT_EQ(array.GetBlock(1)->GetSize(), 1);
}

} // namespace
} // namespace tarvek::cad::slope

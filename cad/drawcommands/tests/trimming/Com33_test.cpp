// Trimming a segment back to, or out to, a boundary.
#include "cad/drawcommands/engine/trimming/Com33.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

std::unique_ptr<CLine> trimTestLine(std::initializer_list<CDPoint> points)
{
    auto line = std::make_unique<CLine>();
    for (const CDPoint& p : points)
        line->AddPt(p);
    return line;
}

// A row trims the line from (0,0) to (10,0) against one vertical boundary. The boundary comes
// first in the expected figures although it was added second, because the trimmed line is entered
// anew at the end of the list.
struct TrimTestRow {
    const char* name;
    double boundaryX; // a vertical boundary from (x, -5) to (x, 5)
    double firstX;    // the first press on the segment (0, 0)-(10, 0)
    Figures after;    // the boundary, then the trimmed line
};

TEST(TrimTest, TheSegmentIsCutBackOrExtendedToTheBoundaryAndEachEntryUndoes)
{
    // One rule covers all four rows: seen from the first press, the end on the side of the
    // crossing moves to it. Pressed at 2 with the crossing at 5 or 15, the end moves to 5 or 15;
    // pressed at 8 with the crossing at 5 or -5, the start does. Cutting back and extending
    // therefore differ only in where the crossing lies.
    const TrimTestRow rows[] = {
        {"picked left of the boundary: the left part stays",
         5,
         2,
         {"line (5.000,-5.000) (5.000,5.000)", "line (0.000,0.000) (5.000,0.000)"}},
        {"picked right of the boundary: the right part stays",
         5,
         8,
         {"line (5.000,-5.000) (5.000,5.000)", "line (5.000,0.000) (10.000,0.000)"}},
        {"a boundary beyond the end: the end extends",
         15,
         2,
         {"line (15.000,-5.000) (15.000,5.000)", "line (0.000,0.000) (15.000,0.000)"}},
        {"a boundary before the start: the start extends",
         -5,
         8,
         {"line (-5.000,-5.000) (-5.000,5.000)", "line (-5.000,0.000) (10.000,0.000)"}},
    };
    for (const TrimTestRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 10, 0));
        bench.host->Manage().AddTail(CComBase::CreateOneLine(row.boundaryX, -5, row.boundaryX, 5));
        bench.Driver().Steps().CloseStep();
        const Figures before = bench.Live();
        ASSERT_TRUE(bench.Driver().Start("CCom33"));
        EXPECT_EQ(bench.Guide(), bench.strings.Get(33064));
        bench.Run({Press(row.firstX, 0)});
        // Counter 1 means that a segment is held and the next press is taken as the boundary.
        EXPECT_EQ(bench.Driver().Running()->GetCT(), 1);
        EXPECT_EQ(bench.Guide(), bench.strings.Get(33065));
        // The press at y = 3 only tells which entity is the boundary; the line still ends where
        // the two cross, at y = 0.
        bench.Run({Move(row.boundaryX, 2), Press(row.boundaryX, 3)});
        EXPECT_EQ(bench.Driver().Running()->GetCT(), 0);
        EXPECT_EQ(bench.Live(), row.after);
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_EQ(bench.Live(), before);
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), row.after);
    }
}

// The press (10,2) takes the middle segment, from (10,0) to (10,10), and the boundary crosses it
// at (10,5). The press lies below the crossing, so the upper vertex moves down to it. The last
// segment also starts at that vertex and must keep its shape, so the polyline is split there: one
// part ends at (10,5), the other still starts at (10,10).
TEST(TrimTest, AnInnerSegmentSplitsThePolylineAtTheMovingVertex)
{
    Bench bench;
    bench.host->Manage().AddTail(trimTestLine({{0, 0}, {10, 0}, {10, 10}, {20, 10}}));
    bench.host->Manage().AddTail(CComBase::CreateOneLine(5, 5, 15, 5));
    ASSERT_TRUE(bench.Driver().Start("CCom33"));
    bench.Run({Press(10, 2), Press(14, 5)});
    EXPECT_EQ(bench.Live(),
              (Figures{"line (5.000,5.000) (15.000,5.000)", "line (0.000,0.000) (10.000,0.000) (10.000,5.000)",
                       "line (10.000,10.000) (20.000,10.000)"}));
}

TEST(TrimTest, ACircleAsBoundaryGivesTheCrossingNearestTheBoundaryPress)
{
    Bench bench;
    bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 10, 0));
    // Crossings with the segment's line at (15, 0) and (25, 0); the press
    // at (16, 3) lies on the circle, nearer to (15, 0).
    bench.host->Manage().AddTail(std::make_unique<CArc>(CDPoint(20, 0), 5.0, 0, 0.0, 6.283185308));
    ASSERT_TRUE(bench.Driver().Start("CCom33"));
    // The press is about 3.2 away from (15,0) and 9.5 from (25,0), so the nearer crossing decides
    // how far the line is extended.
    bench.Run({Press(2, 0), Press(16, 3)});
    const Figures live = bench.Live();
    // Stops here on a wrong count, since the next line reads the second entry. The circle is
    // first, the trimmed line behind it.
    ASSERT_EQ(live.size(), 2U);
    EXPECT_EQ(live[1], "line (0.000,0.000) (15.000,0.000)");
}

struct TrimIgnoredRow {
    const char* name;
    std::vector<Step> steps;
    // 0 when the first press took no segment, 1 when the segment is still held and another
    // boundary can be pressed.
    int counterAfter;
};

TEST(TrimTest, PressesWithoutACrossingOrOnTheSegmentItselfAreIgnored)
{
    // Each press but the first row's lands on a real entity, so it is the missing crossing that
    // makes it fail. The circle round (30,30) with radius 2 reaches down to y = 28, where it is
    // pressed, and so stays clear of the segment's line y = 0.
    const TrimIgnoredRow rows[] = {
        {"the first press far from any line", {Press(5, 40)}, 0},
        // A parallel boundary has no crossing: ignored like the others.
        {"a parallel boundary", {Press(2, 0), Press(5, 3)}, 1},
        {"the trimmed segment itself as boundary", {Press(2, 0), Press(6, 0)}, 1},
        {"a boundary circle the segment's line misses", {Press(2, 0), Press(30, 28)}, 1},
    };
    for (const TrimIgnoredRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 10, 0));
        bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 3, 10, 3));
        bench.host->Manage().AddTail(std::make_unique<CArc>(CDPoint(30, 30), 2.0, 0, 0.0, 6.283185308));
        const Figures before = bench.Live();
        ASSERT_TRUE(bench.Driver().Start("CCom33"));
        bench.Run(row.steps);
        EXPECT_EQ(bench.Driver().Running()->GetCT(), row.counterAfter);
        EXPECT_FALSE(bench.Driver().CanEntry());
        // In three of the rows a segment is still held here; ending the command must let go of it
        // without a change.
        bench.Driver().End();
        EXPECT_EQ(bench.Live(), before);
    }
}

TEST(TrimTest, MakeLineCutSplitsAtAVertex)
{
    auto line = trimTestLine({{0, 0}, {1, 0}, {2, 0}});
    // The index names the vertex to cut at. At the first vertex nothing lies before it, so the
    // whole line comes back as the first part and the second is null. The same line serves all the
    // calls, so a cut must leave its source as it is.
    auto [first0, second0] = MakeLineCut(*line, 0);
    ASSERT_TRUE(first0);
    EXPECT_EQ(Describe(*first0), "line (0.000,0.000) (1.000,0.000) (2.000,0.000)");
    EXPECT_FALSE(second0);
    auto [first1, second1] = MakeLineCut(*line, 1);
    ASSERT_TRUE(first1 && second1);
    // The cut vertex (1,0) belongs to both parts, so that no gap opens between them.
    EXPECT_EQ(Describe(*first1), "line (0.000,0.000) (1.000,0.000)");
    EXPECT_EQ(Describe(*second1), "line (1.000,0.000) (2.000,0.000)");
    auto [first2, second2] = MakeLineCut(*line, 2);
    ASSERT_TRUE(first2);
    // At the last vertex nothing follows, so again there is no second part. Callers have to test
    // it for null.
    EXPECT_FALSE(second2);
    line->SetClosed(true);
    // A closed line of three points accepts the index 3, one past its last point, for the return
    // to the start. The result is an open line of four points with the first one repeated at the
    // end, which keeps the closing segment visible.
    auto [firstC, secondC] = MakeLineCut(*line, 3);
    ASSERT_TRUE(firstC);
    EXPECT_FALSE(firstC->IsClosed());
    EXPECT_EQ(Describe(*firstC), "line (0.000,0.000) (1.000,0.000) (2.000,0.000) (0.000,0.000)");
    EXPECT_FALSE(secondC);
}

} // namespace
} // namespace tarvek::cad::draw

namespace tarvek::cad::draw {
namespace {

TEST(TrimTest, TheVertexAndCutCommandsHaveTheirGuideTexts)
{
    HostStrings strings;
    PutDrawGuideTexts(strings);
    // The prompt checks in the tests above compare two looked-up texts, which would also agree if
    // both were empty. This test makes sure that there is a text behind each number, and a failure
    // prints the number that has none.
    for (int id : {33058, 33059, 33060, 33061, 33062, 33063, 33064, 33065, 33109, 33116, 33117})
        EXPECT_FALSE(strings.Get(id).empty()) << id;
}

} // namespace
} // namespace tarvek::cad::draw

// The circle tangent to two lines.
#include "cad/drawcommands/engine/circles/Com14.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include "platform/cadcore/Line.h"

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// Leaves the undo step open; a test that undoes has to close it after adding its lines.
void tangentTestAddLine(Bench& bench, double x1, double y1, double x2, double y2)
{
    bench.host->Manage().AddTail(CComBase::CreateOneLine(x1, y1, x2, y2));
}

struct TangentTestRow {
    const char* name;
    // The two lines of the drawing, x1 y1 x2 y2 each.
    double lines[2][4];
    std::vector<Step> steps;
    Figures added; // besides the two lines
    // Read before the command is ended: 0 after an entered circle or with no line picked, 1 while
    // the second line is awaited.
    int counterAfter;
};

TEST(TangentCircleTest, TheCircleTouchesBothLinesAtTheFootOfTheCursor)
{
    // The foot is taken on the nearer line: (2, 9) is 2 from x = 0 and 9 from y = 0, so the circle
    // touches at (0, 9) with centre (9, 9). Between y = 0 and y = 10 the centre has y = 5 and
    // takes its x from the cursor. For (-1, -0.3) the foot is (-1, 0), and the picks on the
    // negative sides choose the lower left quadrant, hence centre (-1, -1) and radius 1. A first
    // pick on the crossing shows itself only at the second, since the crossing needs both lines;
    // the counter then falls back to 0.
    const TangentTestRow rows[] = {
        {"right angle, cursor nearer the first line: touches it at the cursor's foot",
         {{0, 0, 20, 0}, {0, 0, 0, 20}},
         {Press(10, 0), Press(0, 10), Move(8, 3), Press(8, 3)},
         {"arc (8.000,8.000) r8.000 f0 0.000..6.283"},
         0},
        {"right angle, across the bisector: the tangent point moves to the other line",
         {{0, 0, 20, 0}, {0, 0, 0, 20}},
         {Press(10, 0), Press(0, 10), Move(8, 3), Move(2, 9), Press(2, 9)},
         {"arc (9.000,9.000) r9.000 f0 0.000..6.283"},
         0},
        {"parallel lines: the centre on the midline, the radius half the distance",
         {{0, 0, 20, 0}, {0, 10, 20, 10}},
         {Press(5, 0), Press(15, 10), Move(7, 2), Press(7, 2)},
         {"arc (7.000,5.000) r5.000 f0 0.000..6.283"},
         0},
        {"parallel lines, the cursor nearer the second",
         {{0, 0, 20, 0}, {0, 10, 20, 10}},
         {Press(5, 0), Press(15, 10), Press(12, 9)},
         {"arc (12.000,5.000) r5.000 f0 0.000..6.283"},
         0},
        // Changed: the side test is a distance; the signed one took the
        // foot itself here (the unit end below-left of the crossing) and
        // found no perpendicular.
        {"the foot on the unit end below-left of the crossing",
         {{-20, 0, 20, 0}, {0, -20, 0, 20}},
         {Press(-10, 0), Press(0, -10), Press(-1, -0.3)},
         {"arc (-1.000,-1.000) r1.000 f0 0.000..6.283"},
         0},
        {"the same segment twice waits for another",
         {{0, 0, 20, 0}, {0, 0, 0, 20}},
         {Press(10, 0), Press(12, 0)},
         {},
         1},
        {"a press on nothing picks nothing", {{0, 0, 20, 0}, {0, 0, 0, 20}}, {Press(50, 50)}, {}, 0},
        // Changed: a pick whose foot is the crossing gives no direction: the
        // second is refused, a first one found there starts the picks again.
        {"a second pick on the crossing is refused",
         {{-20, 0, 20, 0}, {0, -20, 0, 20}},
         {Press(10, 0), Press(0, 0)},
         {},
         1},
        {"a first pick on the crossing starts again",
         {{-20, 0, 20, 0}, {0, -20, 0, 20}},
         {Press(0, 0), Press(10, 0)},
         {},
         0},
        {"after a refused pick another one carries on",
         {{-20, 0, 20, 0}, {0, -20, 0, 20}},
         {Press(10, 0), Press(0, 0), Press(0, 10), Press(8, 3)},
         {"arc (8.000,8.000) r8.000 f0 0.000..6.283"},
         0},
    };
    for (const TangentTestRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row draws its own pair of lines, so it needs an empty drawing and a command at
        // counter 0.
        Bench bench;
        for (const auto& l : row.lines)
            tangentTestAddLine(bench, l[0], l[1], l[2], l[3]);
        // The lines as the bench writes them, taken before the command starts, so that a row
        // entering nothing must leave exactly these.
        const Figures lines = bench.Live();
        ASSERT_TRUE(bench.Driver().Start("CCom14"));
        bench.Run(row.steps);
        EXPECT_EQ(bench.Driver().Running()->GetCT(), row.counterAfter);
        bench.Driver().End();
        Figures expected = lines;
        // The circle is expected behind the two lines, as the comparison depends on order.
        expected.insert(expected.end(), row.added.begin(), row.added.end());
        EXPECT_EQ(bench.Live(), expected);
    }
}

TEST(TangentCircleTest, APickOfAnythingButALineIsIgnored)
{
    Bench bench;
    // The press at (5, 0) falls on this circle of radius 5, so a stroke is there to be found and
    // only its kind rules it out. The result 0 and the unchanged counter together show that the
    // press had no effect.
    bench.host->Manage().AddTail(std::make_unique<CArc>(CDPoint(0, 0), 5.0, 0, 0.0, 6.283185308));
    ASSERT_TRUE(bench.Driver().Start("CCom14"));
    EXPECT_EQ(bench.Driver().PressAt(bench.dc, CDPoint(5, 0)), 0UL);
    EXPECT_EQ(bench.Driver().Running()->GetCT(), 0);
}

TEST(TangentCircleTest, ChoosingTheCommandTellsTheHostAndGuidesByCounter)
{
    Bench bench;
    tangentTestAddLine(bench, 0, 0, 20, 0);
    tangentTestAddLine(bench, 0, 0, 0, 20);
    ASSERT_TRUE(bench.Driver().Start("CCom14"));
    // Compared as a whole list, so the host must have been told exactly once, and before any
    // press.
    EXPECT_EQ(bench.host->Commands(), (std::vector<int>{32855}));
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33025));
    bench.Run({Press(10, 0)});
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33026));
    bench.Run({Press(0, 10)});
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33027));
}

TEST(TangentCircleTest, TheEntryIsOneStepUndoneAndRedone)
{
    Bench bench;
    tangentTestAddLine(bench, 0, 0, 20, 0);
    tangentTestAddLine(bench, 0, 0, 0, 20);
    // Separates the lines from the circle, so that the Undo below takes back the circle alone.
    bench.Driver().Steps().CloseStep();
    const Figures before = bench.Live();
    ASSERT_TRUE(bench.Driver().Start("CCom14"));
    // No move comes before the last press: the press itself works out the circle from its own
    // point.
    bench.Run({Press(10, 0), Press(0, 10), Press(8, 3)});
    const Figures after = bench.Live();
    // Two lines and one circle; this makes sure that there is an entry to undo before the states
    // are compared.
    ASSERT_EQ(after.size(), 3U);
    ASSERT_TRUE(bench.Driver().Undo());
    EXPECT_EQ(bench.Live(), before);
    ASSERT_TRUE(bench.Driver().Redo());
    EXPECT_EQ(bench.Live(), after);
}

} // namespace
} // namespace tarvek::cad::draw

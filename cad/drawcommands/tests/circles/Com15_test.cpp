// The ellipse commands: ellipse, elliptical arc, quarter elliptical arc.
#include "cad/drawcommands/engine/circles/Com15.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// The last number of a row is how many presses the command has taken since its last entry: 0 once
// a figure went to the drawing, 2 where the third press was refused. In the expected text f0 is a
// whole ellipse and f1 an arc of one.
TEST(EllipseCommandTest, PressesMakeTheEllipse)
{
    // The first two presses are the ends of the first axis: (0, 0) and (10, 0) give centre (5, 0)
    // and semi-axis 5, and (5, 3) lies 3 off that axis, the second semi-axis. For CCom17, corners
    // (0, 0) and (10, 5) give centre (10, 0) and semi-axes 10 and 5; the arc runs from (10, 5) at
    // pi/2 to (0, 0) at pi.
    const CountedFigureRow rows[] = {
        {"axis (0, 0) to (10, 0), the cursor at (5, 3) when the third press comes",
         "CCom15",
         {Press(0, 0), Move(4, 1), Press(10, 0), Move(5, 3), Press(5, 3)},
         {"ellipse (5.000,0.000) r5.000/3.000 o0.000 f0 0.000..6.283"},
         0},
        {"a turned axis",
         "CCom15",
         {Press(0, 0), Press(0, 10), Press(2, 5)},
         {"ellipse (0.000,5.000) r5.000/2.000 o1.571 f0 0.000..6.283"},
         0},
        // Changed: the press places its own second semi-axis.
        {"the third press away from the last move",
         "CCom15",
         {Press(0, 0), Press(10, 0), Move(5, 2), Press(5, 3)},
         {"ellipse (5.000,0.000) r5.000/3.000 o0.000 f0 0.000..6.283"},
         0},
        // Changed: a zero semi-axis is not entered.
        {"a third press on the axis line is ignored", "CCom15", {Press(0, 0), Press(10, 0), Press(7, 0)}, {}, 2},
        {"a second press on the first point is ignored", "CCom15", {Press(1, 1), Press(1, 1)}, {}, 1},
        {"arc: start along the axis, end straight up",
         "CCom16",
         {Press(0, 0), Press(10, 0), Press(5, 3), Move(9, 0), Press(10, 0), Move(6, 4), Press(5, 3)},
         {"ellipse (5.000,0.000) r5.000/3.000 o0.000 f1 0.000..1.571"},
         0},
        {"arc: the end in the start's direction waits for another",
         "CCom16",
         {Press(0, 0), Press(10, 0), Press(5, 3), Press(10, 0), Press(12, 0)},
         {},
         4},
        {"arc: a zero second semi-axis is not entered", "CCom16", {Press(0, 0), Press(10, 0), Press(3, 0)}, {}, 2},
        {"quarter: the press's own corner",
         "CCom17",
         {Press(0, 0), Move(4, 4), Press(10, 5)},
         {"ellipse (10.000,0.000) r10.000/5.000 o0.000 f1 1.571..3.142"},
         0},
        // Changed: without a move the press's own quarter arc is entered,
        // not the zero ellipse of the first press.
        {"quarter: no move before the second press",
         "CCom17",
         {Press(0, 0), Press(10, 5)},
         {"ellipse (10.000,0.000) r10.000/5.000 o0.000 f1 1.571..3.142"},
         0},
        {"quarter: corners sharing a y make no quarter arc", "CCom17", {Press(0, 0), Move(5, 5), Press(10, 0)}, {}, 1},
        {"quarter: a second press on the first corner is ignored", "CCom17", {Press(0, 0), Press(0, 0)}, {}, 1},
    };
    RunCountedFigureRows(rows);
}

TEST(EllipseCommandTest, TheBandFollowsTheSecondSemiAxis)
{
    Bench bench;
    ASSERT_TRUE(bench.Driver().Start("CCom15"));
    // Only the cursor's distance from the axis counts: (7, 2) lies 2 off it, and the 7 along it
    // changes nothing. The third press is left out so that the ellipse is still under
    // construction.
    bench.Run({Press(0, 0), Press(10, 0), Move(7, 2)});
    const auto* command = dynamic_cast<CCom15*>(bench.Driver().Running());
    ASSERT_NE(command, nullptr);
    ASSERT_NE(command->Figure(), nullptr);
    EXPECT_EQ(command->Figure()->GetRad2(), 2.0);
    EXPECT_EQ(command->Figure()->GetRad1(), 5.0);
}

TEST(EllipseCommandTest, GuideTextsFollowTheCounter)
{
    // The text number rises by one with each press taken: CCom16 begins at 33031 and stands at
    // 33034 after three presses.
    const GuideRow rows[] = {
        {"CCom15", {}, 33028},
        {"CCom15", {Press(0, 0)}, 33029},
        {"CCom15", {Press(0, 0), Press(10, 0)}, 33030},
        {"CCom16", {}, 33031},
        {"CCom16", {Press(0, 0), Press(10, 0), Press(5, 3)}, 33034},
        {"CCom16", {Press(0, 0), Press(10, 0), Press(5, 3), Press(10, 0)}, 33035},
        {"CCom17", {}, 33036},
        {"CCom17", {Press(0, 0)}, 33037},
    };
    RunGuideRows(rows);
}

TEST(EllipseCommandTest, EachEntryIsOneStepUndoneAndRedone)
{
    struct Row {
        const char* className;
        std::vector<Step> steps;
    };
    // Each row holds just the presses its command needs for one entry: three, five and two.
    const Row rows[] = {
        {"CCom15", {Press(0, 0), Press(10, 0), Press(5, 3)}},
        {"CCom16", {Press(0, 0), Press(10, 0), Press(5, 3), Press(10, 0), Press(5, 3)}},
        {"CCom17", {Press(0, 0), Press(10, 5)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        // A new bench for each row keeps the undo steps of one command out of the next.
        Bench bench;
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.steps);
        const Figures after = bench.Live();
        // Exactly one figure has to be there, or an empty drawing would equal itself after the
        // redo.
        ASSERT_EQ(after.size(), 1U);
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_TRUE(bench.Live().empty());
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), after);
    }
}

} // namespace
} // namespace tarvek::cad::draw

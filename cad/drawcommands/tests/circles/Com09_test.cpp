// The arc tangent to two lines.
#include "cad/drawcommands/engine/circles/Com09.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include "platform/cadcore/Line.h"

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// The lines y = 0 and x = 0 from the origin; picked at (10, 0) and (0, 10).
// A circle pressed at (8, 3), nearer y = 0, touches it at (8, 0): centre
// (8, 8) on the bisector y = x, radius 8.
void tangentArcTestLines(Bench& bench)
{
    // Both lines start at the origin, so that is their crossing, and the picks at (10, 0) and (0,
    // 10) choose the quadrant where x and y are positive.
    bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 20, 0));
    bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 0, 20));
    // Closing the step gives the two lines an undo step of their own. Without it an Undo after the
    // arc's entry could take the lines back with the arc, and the comparison with the drawing
    // before the command would fail.
    bench.Driver().Steps().CloseStep();
}

// Fixes the circle with centre (8, 8) and radius 8, then appends the steps given. With nothing
// appended the counter stands at 3, where the start angle is awaited. The start angle takes it to
// 4 and the end angle enters the arc and returns it to 0.
std::vector<Step> tangentArcTestCircle(std::vector<Step> then)
{
    std::vector<Step> steps = {Press(10, 0), Press(0, 10), Move(8, 3), Press(8, 3)};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

struct TangentArcTestRow {
    const char* name;
    std::vector<Step> steps;
    // Empty where the steps must enter nothing; the test then leaves out the undo and redo part.
    Figures added; // besides the two lines
    // The counter once the steps have run and before the command is ended: 0 when nothing is
    // picked or an arc was just entered, 1 after the first line, 2 after both, 3 with the circle
    // fixed, 4 with the start angle fixed.
    int counterAfter;
};

TEST(TangentArcTest, TheAnglesByPressOrTypedValueEnterTheArcOnceUndoneAndRedone)
{
    // The figure texts give angles in radians to three decimals, while Type() takes degrees: 90
    // and 180 become 1.571 and 3.142. Type(360) after Type(0) points the same way as the start, so
    // the counter waits at 4 until 270 gives 4.712. Press(20, 8) is refused for the same reason,
    // as it lies at angle 0 just like (16, 8); only the direction from the centre counts, not the
    // distance.
    const TangentArcTestRow rows[] = {
        // From the centre (8, 8): (16, 8) lies at angle 0, (8, 16) at pi / 2.
        {"start and end pressed",
         tangentArcTestCircle({Move(16, 8), Press(16, 8), Move(8, 16), Press(8, 16)}),
         {"arc (8.000,8.000) r8.000 f1 0.000..1.571"},
         0},
        {"start and end typed in degrees",
         tangentArcTestCircle({Type(90), Type(180)}),
         {"arc (8.000,8.000) r8.000 f1 1.571..3.142"},
         0},
        // (8, 0) lies straight below the centre: 3 pi / 2; the arc runs
        // counter-clockwise from there through 0.
        {"an arc through angle 0",
         tangentArcTestCircle({Press(8, 0), Press(16, 8)}),
         {"arc (8.000,8.000) r8.000 f1 4.712..0.000"},
         0},
        // Changed: the press fixes the circle it places, not the last move's:
        // at (2, 9), nearer x = 0, the circle touches it at (0, 9): centre
        // (9, 9), radius 9.
        {"the press fixes its own circle",
         {Press(10, 0), Press(0, 10), Move(8, 3), Press(2, 9), Type(0), Type(90)},
         {"arc (9.000,9.000) r9.000 f1 0.000..1.571"},
         0},
        // Changed: a typed value acts only at the angle steps.
        {"values before the angle steps are ignored",
         {Type(45), Press(10, 0), Type(45), Press(0, 10), Move(8, 3), Type(45), Press(8, 3), Press(16, 8),
          Press(8, 16)},
         {"arc (8.000,8.000) r8.000 f1 0.000..1.571"},
         0},
        {"a start press on the centre is ignored", tangentArcTestCircle({Press(8, 8)}), {}, 3},
        {"an end press on the centre is ignored", tangentArcTestCircle({Press(16, 8), Press(8, 8)}), {}, 4},
        // Changed: an end in the start's direction is no arc.
        {"an end at the start angle is ignored", tangentArcTestCircle({Press(16, 8), Press(20, 8)}), {}, 4},
        {"an end at the start angle, then another",
         tangentArcTestCircle({Type(0), Type(360), Type(270)}),
         {"arc (8.000,8.000) r8.000 f1 0.000..4.712"},
         0},
        // Changed: at the crossing the circle has no size and is not fixed.
        {"a circle of no size is not fixed", {Press(10, 0), Press(0, 10), Move(5, 5), Press(0, 0)}, {}, 2},
        {"the same line twice waits for another", {Press(10, 0), Press(12, 0)}, {}, 1},
        {"a press on nothing picks nothing", {Press(30, 30)}, {}, 0},
        {"an ending before the end angle enters nothing", tangentArcTestCircle({Press(16, 8), Move(8, 16)}), {}, 4},
    };
    for (const TangentArcTestRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new bench for each row keeps the counter, the strokes and the undo steps of one row
        // out of the next.
        Bench bench;
        tangentArcTestLines(bench);
        // Taken after the lines are in and before the command starts, so it is both the base of
        // the expected figures and the state that Undo must bring back.
        const Figures before = bench.Live();
        ASSERT_TRUE(bench.Driver().Start("CCom09"));
        bench.Run(row.steps);
        // The counter has to be read while the command still runs, hence before End().
        EXPECT_EQ(bench.Driver().Running()->GetCT(), row.counterAfter);
        bench.Driver().End();
        Figures expected = before;
        // The comparison depends on order: the lines come first and the arc is expected behind
        // them.
        expected.insert(expected.end(), row.added.begin(), row.added.end());
        const Figures after = bench.Live();
        EXPECT_EQ(after, expected);
        // With no arc entered the newest step is the one holding the lines, so an Undo here would
        // remove them instead of an arc.
        if (row.added.empty())
            continue;
        // A single Undo must take back the whole arc, and a single Redo must bring back the same
        // text at the same place in the list.
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_EQ(bench.Live(), before);
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), after);
    }
}

TEST(TangentArcTest, TypingNinetyGivesTheStartAngleOfAPressStraightAboveTheCentre)
{
    double angles[2] = {};
    // From the centre (8, 8) to (8, 16) the offset is (0, 8), which is a direction of pi / 2, the
    // same as 90 typed.
    const std::vector<Step> ways[2] = {tangentArcTestCircle({Type(90)}), tangentArcTestCircle({Press(8, 16)})};
    for (int i = 0; i < 2; ++i) {
        Bench bench;
        tangentArcTestLines(bench);
        ASSERT_TRUE(bench.Driver().Start("CCom09"));
        bench.Run(ways[i]);
        // Running() gives the base command, so the cast is needed to reach StartAngle(). It yields
        // null for a command of another class, which the assertion stops before the pointer is
        // used.
        const auto* command = dynamic_cast<const CCom09*>(bench.Driver().Running());
        ASSERT_NE(command, nullptr);
        // At 4 the start is fixed and the end still awaited, so the angle read next is the chosen
        // one and not the value the member began with.
        ASSERT_EQ(command->GetCT(), 4);
        angles[i] = command->StartAngle();
    }
    // This is far finer than the three decimals of the figure texts, which would hide a small
    // difference between the typed and the pressed way.
    EXPECT_NEAR(angles[0], 1.5707963268, 1e-9);
    EXPECT_NEAR(angles[1], 1.5707963268, 1e-9);
}

TEST(TangentArcTest, TheValueInputWindowAsksForEachAngleAndGuidesByCounter)
{
    Bench bench;
    tangentArcTestLines(bench);
    ASSERT_TRUE(bench.Driver().Start("CCom09"));
    ASSERT_EQ(bench.host->SizeInputs().size(), 1U);
    // The record is held by reference through the whole test, so each later check sees its current
    // state, up to the closing after End().
    const SizeInputRecord& window = *bench.host->SizeInputs()[0];
    EXPECT_EQ(window.caption, "開始角度");
    EXPECT_FALSE(window.shown);
    // Indexed by the counter: guides[0] belongs to the first line pick, guides[4] to the end
    // angle.
    const int guides[] = {33012, 33013, 33014, 33015, 33016};
    const Step presses[] = {Press(10, 0), Press(0, 10), Press(8, 3), Press(16, 8)};
    for (int i = 0; i < 4; ++i) {
        // Checked before the press, so that guides[i] is the text for counter i; the press then
        // moves on to the next.
        EXPECT_EQ(bench.Guide(), bench.strings.Get(guides[i])) << i;
        bench.Run({presses[i]});
    }
    EXPECT_EQ(bench.Guide(), bench.strings.Get(guides[4]));
    EXPECT_EQ(window.caption, "終了角度");
    EXPECT_TRUE(window.shown);
    EXPECT_EQ(window.enableCombo, 0);
    EXPECT_EQ(window.reaveClose, 0);
    EXPECT_EQ(window.value, 0.0);
    // The shift origin is the centre of the fixed circle, (8, 8), and not the last point pressed,
    // (16, 8).
    EXPECT_NEAR(bench.Driver().Running()->GetShiftOrign().x, 8.0, 1e-6);
    EXPECT_NEAR(bench.Driver().Running()->GetShiftOrign().y, 8.0, 1e-6);
    bench.Run({Press(8, 16)});
    // Entering the arc only hides the window, and the guide goes back to the first pick for
    // another arc. The window is closed when the command ends.
    EXPECT_FALSE(window.shown);
    EXPECT_EQ(window.reaveClose, 1);
    EXPECT_EQ(bench.Guide(), bench.strings.Get(guides[0]));
    bench.Driver().End();
    EXPECT_TRUE(window.closed);
}

TEST(TangentArcTest, WhileTheStartIsChosenTheArcRunsFromTheCursorToAFullTurn)
{
    Bench bench;
    tangentArcTestLines(bench);
    ASSERT_TRUE(bench.Driver().Start("CCom09"));
    bench.Run(tangentArcTestCircle({}));
    // Drops what the earlier steps drew, so that only the output of the next move is examined.
    bench.dc.calls.clear();
    bench.Run({Move(8, 16)});
    std::vector<std::string> drawn;
    // rfind with position 0 matches only at the beginning of the text, so this keeps the arc and
    // polyline calls and leaves out the others.
    for (const std::string& call : bench.dc.calls)
        if (call.rfind("arc", 0) == 0 || call.rfind("polyline", 0) == 0)
            drawn.push_back(call);
    ASSERT_FALSE(drawn.empty());
    // The last call counts, as a move may also draw the band of the cursor's former place before
    // the new one.
    EXPECT_EQ(drawn.back(), "polyline (8.000,8.000) (8.000,16.000)");
    bool arcShown = false;
    // The cursor straight above the centre gives the start 1.571, and 6.283 is the full turn. Only
    // the radius and angles are compared, not the centre.
    for (const std::string& call : drawn)
        arcShown = arcShown || call.find("r8.000 1.571..6.283") != std::string::npos;
    EXPECT_TRUE(arcShown);
}

TEST(TangentArcTest, ARepaintDrawsTheArcAndItsRadiusLineAgain)
{
    Bench bench;
    tangentArcTestLines(bench);
    ASSERT_TRUE(bench.Driver().Start("CCom09"));
    bench.Run(tangentArcTestCircle({Press(16, 8), Move(8, 16)}));
    bench.dc.calls.clear();
    bench.Driver().Repaint(bench.dc);
    std::vector<std::string> drawn;
    for (const std::string& call : bench.dc.calls)
        if (call.rfind("arc", 0) == 0 || call.rfind("polyline", 0) == 0)
            drawn.push_back(call);
    // From the start at angle 0 to the cursor's pi / 2, and the line to it.
    ASSERT_EQ(drawn.size(), 2U);
    EXPECT_NE(drawn[0].find("r8.000 0.000..1.571"), std::string::npos) << drawn[0];
    EXPECT_EQ(drawn[1], "polyline (8.000,8.000) (8.000,16.000)");
}

TEST(TangentArcTest, UndoWhileTheCircleIsFixedEndsTheCommandAndLeavesNothing)
{
    Bench bench;
    tangentArcTestLines(bench);
    const Figures lines = bench.Live();
    ASSERT_TRUE(bench.Driver().Start("CCom09"));
    bench.Run(tangentArcTestCircle({Move(16, 8)}));
    const SizeInputRecord& window = *bench.host->SizeInputs()[0];
    ASSERT_TRUE(window.shown);
    ASSERT_TRUE(bench.Driver().Undo());
    EXPECT_FALSE(bench.Driver().IsRunning());
    EXPECT_TRUE(window.closed);
    // The unfinished arc has no step yet, so Undo ends the command and also takes back the newest
    // closed step, which is that of the lines. The Redo below restores the lines alone.
    EXPECT_EQ(bench.Live(), Figures{});
    ASSERT_TRUE(bench.Driver().Redo());
    EXPECT_EQ(bench.Live(), lines);
}

TEST(TangentArcTest, APickOfAnythingButALineIsIgnored)
{
    Bench bench;
    // A full circle of radius 5 about the origin. The press at (5, 0) lies right on it, so the
    // pick is refused for the kind of stroke and not for missing it.
    bench.host->Manage().AddTail(std::make_unique<CArc>(CDPoint(0, 0), 5.0, 0, 0.0, 6.283185308));
    ASSERT_TRUE(bench.Driver().Start("CCom09"));
    EXPECT_EQ(bench.Driver().PressAt(bench.dc, CDPoint(5, 0)), 0UL);
    EXPECT_EQ(bench.Driver().Running()->GetCT(), 0);
}

} // namespace
} // namespace tarvek::cad::draw

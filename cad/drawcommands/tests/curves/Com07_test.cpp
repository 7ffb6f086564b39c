// The curve commands: open spline, closed spline, Bezier curve.
#include "cad/drawcommands/engine/curves/Com07.h"
#include "cad/drawcommands/engine/curves/Com08.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// One run of a curve command: expected lists all live figures in drawing order once the command
// has ended, and an empty list means that no curve was entered.
struct CurveTestRow {
    const char* name;
    const char* className;
    std::vector<Step> steps;
    Figures expected;
};

// A curve needs three pressed points before its entry is offered. The point that floats with the
// cursor is never part of what is entered, whether or not a move came before the entry.
TEST(CurveCommandTest, EntriesMakeTheCurveOfThePressedPoints)
{
    // A closed curve ends in a copy of its first point, so three presses give four points: (0, 0),
    // (10, 0), (10, 10) and (0, 0) again. A back step and a press at (0, 10) replace only the
    // third of them.
    const CurveTestRow rows[] = {
        {"three presses, a move and the entry: an open spline through exactly the three",
         "CCom07",
         {Press(0, 0), Press(10, 0), Press(10, 10), Move(20, 5), Entry()},
         {"spline (0.000,0.000) (10.000,0.000) (10.000,10.000)"}},
        {"pressing twice at one point adds it once",
         "CCom07",
         {Press(0, 0), Press(10, 0), Press(10, 0), Press(10, 10), Entry()},
         {"spline (0.000,0.000) (10.000,0.000) (10.000,10.000)"}},
        // Changed: the press places its own point, not the last move's.
        {"a press away from the last move places its own point",
         "CCom07",
         {Press(0, 0), Move(9, 1), Press(10, 0), Move(11, 9), Press(10, 10), Entry()},
         {"spline (0.000,0.000) (10.000,0.000) (10.000,10.000)"}},
        {"the Bezier curve takes the pressed points as its control polygon",
         "CCom144",
         {Press(0, 0), Press(10, 0), Press(10, 10), Move(3, 3), Entry()},
         {"bezier (0.000,0.000) (10.000,0.000) (10.000,10.000)"}},
        // Changed: the entry drops the floating point (it doubled the last
        // press without a move); the closing point stays.
        {"closed: three presses and the entry without a move",
         "CCom08",
         {Press(0, 0), Press(10, 0), Press(10, 10), Entry()},
         {"closed (0.000,0.000) (10.000,0.000) (10.000,10.000) (0.000,0.000)"}},
        {"closed: a move after the last press changes nothing entered",
         "CCom08",
         {Press(0, 0), Press(10, 0), Press(10, 10), Move(4, 12), Entry()},
         {"closed (0.000,0.000) (10.000,0.000) (10.000,10.000) (0.000,0.000)"}},
        {"two presses are not enough: the entry is not offered",
         "CCom07",
         {Press(0, 0), Press(10, 0), Move(5, 5), Entry()},
         {}},
        // Changed: a back step below three pressed points takes the enough
        // flag back, so no two-point curve is entered.
        {"a back step below three points withdraws the entry",
         "CCom07",
         {Press(0, 0), Press(10, 0), Press(10, 10), Back(), Entry()},
         {}},
        {"closed: a back step below three points withdraws the entry",
         "CCom08",
         {Press(0, 0), Press(10, 0), Press(10, 10), Back(), Entry()},
         {}},
        {"a back step then a press carries on the curve",
         "CCom07",
         {Press(0, 0), Press(10, 0), Press(10, 10), Back(), Press(0, 10), Entry()},
         {"spline (0.000,0.000) (10.000,0.000) (0.000,10.000)"}},
        // Changed: the back step removes the last pressed point; the closing
        // point stays the first's copy.
        {"closed: a back step removes the last pressed point",
         "CCom08",
         {Press(0, 0), Press(10, 0), Press(10, 10), Back(), Press(0, 10), Entry()},
         {"closed (0.000,0.000) (10.000,0.000) (0.000,10.000) (0.000,0.000)"}},
        {"two curves in one run",
         "CCom07",
         {Press(0, 0), Press(1, 0), Press(1, 1), Entry(), Press(5, 5), Press(6, 5), Press(6, 6), Entry()},
         {"spline (0.000,0.000) (1.000,0.000) (1.000,1.000)", "spline (5.000,5.000) (6.000,5.000) (6.000,6.000)"}},
    };
    for (const CurveTestRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.steps);
        // The drawing is read after the command has ended, so the rows with an empty list also
        // show that an unfinished curve is not handed over at the end.
        bench.Driver().End();
        EXPECT_EQ(bench.Live(), row.expected);
    }
}

// Going back from the only pressed point has to return the command to its state before any press,
// even when a move has already set the floating point.
TEST(CurveCommandTest, ABackStepAtTheFirstPointLeavesNoCurve)
{
    for (const char* className : {"CCom07", "CCom08", "CCom144"}) {
        SCOPED_TRACE(className);
        Bench bench;
        ASSERT_TRUE(bench.Driver().Start(className));
        // Without a pressed point there is nothing to take back, so the step must not be offered.
        EXPECT_FALSE(bench.Driver().CanBack());
        bench.Run({Press(3, 4), Move(5, 5)});
        EXPECT_TRUE(bench.Driver().CanBack());
        ASSERT_TRUE(bench.Driver().Back());
        // The counter and the command's own back flag must both fall to 0; the driver's answer is
        // checked separately below.
        EXPECT_EQ(bench.Driver().Running()->GetCT(), 0);
        EXPECT_EQ(bench.Driver().Running()->GetEnBack(), 0);
        EXPECT_FALSE(bench.Driver().CanBack());
    }
}

// The floating point sits just before the closing copy of the first point. Were it moved onto the
// first point, the curve would end in two equal points.
TEST(CurveCommandTest, TheClosedCurvesFloatingPointDoesNotMoveOntoTheFirstPoint)
{
    Bench bench;
    ASSERT_TRUE(bench.Driver().Start("CCom08"));
    // The second move goes exactly onto the first pressed point and has to be ignored, so the
    // floating point keeps the (6, 6) of the move before.
    bench.Run({Press(0, 0), Press(10, 0), Move(6, 6), Move(0, 0)});
    const auto* command = dynamic_cast<CCom08*>(bench.Driver().Running());
    ASSERT_NE(command, nullptr);
    const CClosedSpline* curve = command->Curve();
    ASSERT_NE(curve, nullptr);
    // Indices 0 and 1 are the pressed points, 2 is the floating one and 3 the closing one. The
    // size is asserted first because the checks below read indices 2 and 3.
    ASSERT_EQ(curve->GetSize(), 4) << "two pressed, the floating and the closing point";
    EXPECT_EQ(curve->GetPt(2), CDPoint(6, 6)) << "stays where the move before left it";
    EXPECT_EQ(curve->GetPt(3), CDPoint(0, 0));
}

// A move replaces the floating point and does not add one: one press and two moves leave two
// points, (0, 0) and (6, 3).
TEST(CurveCommandTest, TheOpenCurvesFloatingPointFollowsTheCursor)
{
    Bench bench;
    ASSERT_TRUE(bench.Driver().Start("CCom07"));
    bench.Run({Press(0, 0), Move(4, 2), Move(6, 3)});
    const auto* command = dynamic_cast<CCom07*>(bench.Driver().Running());
    ASSERT_NE(command, nullptr);
    ASSERT_NE(command->Curve(), nullptr);
    EXPECT_EQ(command->Curve()->GetPointArray(), (std::vector<CDPoint>{{0, 0}, {6, 3}}));
}

TEST(CurveCommandTest, GuideTextsFollowTheFirstPoint)
{
    struct Row {
        const char* className;
        int before;
        int after;
    };
    // The open and the closed spline share their two texts; the Bezier curve has a pair of its
    // own.
    for (const Row& row : {Row{"CCom07", 33011, 33089}, Row{"CCom08", 33011, 33089}, Row{"CCom144", 61457, 61458}}) {
        SCOPED_TRACE(row.className);
        Bench bench;
        ASSERT_TRUE(bench.Driver().Start(row.className));
        EXPECT_EQ(bench.Guide(), bench.strings.Get(row.before));
        bench.Run({Press(1, 1)});
        EXPECT_EQ(bench.Guide(), bench.strings.Get(row.after));
        // Without this check a text that is absent from the table could match an equally empty
        // guide.
        EXPECT_FALSE(bench.strings.Get(row.after).empty());
    }
}

TEST(CurveCommandTest, EachEntryIsOneStepUndoneAndRedone)
{
    for (const char* className : {"CCom07", "CCom08", "CCom144"}) {
        SCOPED_TRACE(className);
        Bench bench;
        ASSERT_TRUE(bench.Driver().Start(className));
        bench.Run({Press(0, 0), Press(10, 0), Press(10, 10), Entry()});
        const Figures after = bench.Live();
        ASSERT_EQ(after.size(), 1U);
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_TRUE(bench.Live().empty());
        // One undo has taken the whole curve away and nothing is left to undo, so the three
        // presses made no steps of their own.
        EXPECT_FALSE(bench.Driver().Steps().CanUndo());
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), after);
    }
}

TEST(CurveCommandTest, TheCurveTakesTheDrawingsCurrentProperties)
{
    Bench bench;
    // The two values differ, so a curve that took them in the wrong order would not pass.
    bench.host->SetProperty(0, 3);
    bench.host->SetProperty(1, 2);
    ASSERT_TRUE(bench.Driver().Start("CCom07"));
    bench.Run({Press(0, 0), Press(10, 0), Press(10, 10), Entry()});
    // The strokes are counted because the checks inside the loop would not run at all on an empty
    // drawing.
    int curves = 0;
    for (const CStroke& s : bench.host->Manage().GetStrokeList()) {
        ++curves;
        EXPECT_EQ(s.GetProperty(0), 3);
        EXPECT_EQ(s.GetProperty(1), 2);
    }
    EXPECT_EQ(curves, 1);
}

} // namespace
} // namespace tarvek::cad::draw

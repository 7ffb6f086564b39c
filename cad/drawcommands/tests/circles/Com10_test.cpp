// The circle and arc commands: centre and radius, three points, diameter,
// centre and angles.
#include "cad/drawcommands/engine/circles/Com10.h"
#include "cad/drawcommands/engine/circles/Com13.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

TEST(CircleCommandTest, PressesAndTypedValuesMakeTheFigure)
{
    // A press is measured from the centre: (1, 1) to (4, 5) is 3 across and 4 up, radius 5. For
    // three points the last press decides the side: the move to (0, -10) is overruled by (0, 10),
    // so the arc runs over the top, 0 to pi. Points on one line have no circle through them, so
    // the counter stays at 2. The circles entered by CCom10 and CCom12 read 0.000..3.142 here,
    // although their bands are drawn to 6.283.
    const CountedFigureRow rows[] = {
        {"centre and radius: 25 typed after the centre, no second press",
         "CCom10",
         {Press(0, 0), Move(3, 4), Type(25)},
         {"arc (0.000,0.000) r25.000 f0 0.000..3.142"},
         0},
        {"centre and radius: the second press",
         "CCom10",
         {Press(1, 1), Move(2, 2), Press(4, 5)},
         {"arc (1.000,1.000) r5.000 f0 0.000..3.142"},
         0},
        // Changed: the size of a typed radius counts.
        {"centre and radius: a negative typed radius is its size",
         "CCom10",
         {Press(0, 0), Type(-25)},
         {"arc (0.000,0.000) r25.000 f0 0.000..3.142"},
         0},
        // Changed: a typed radius below 1e-5 is ignored, as a press there.
        {"centre and radius: a typed radius below 1e-5 is ignored", "CCom10", {Press(0, 0), Type(1e-6)}, {}, 1},
        // Changed: a value typed before its step is ignored.
        {"centre and radius: a value before the centre is ignored", "CCom10", {Type(25)}, {}, 0},
        {"centre and radius: a press on the centre is ignored", "CCom10", {Press(0, 0), Press(0, 0)}, {}, 1},
        {"three points: start, end, a point of the arc",
         "CCom11",
         {Press(10, 0), Press(-10, 0), Move(0, -10), Press(0, 10)},
         {"arc (0.000,0.000) r10.000 f1 0.000..3.142"},
         0},
        {"three points: a second press on the first is ignored", "CCom11", {Press(10, 0), Press(10, 0)}, {}, 1},
        {"three points: a third on the line of the others waits",
         "CCom11",
         {Press(10, 0), Press(-10, 0), Press(0, 0)},
         {},
         2},
        {"diameter: two presses",
         "CCom12",
         {Press(0, 0), Move(4, 4), Press(10, 0)},
         {"arc (5.000,0.000) r5.000 f0 0.000..3.142"},
         0},
        {"diameter: the same point twice waits for the second", "CCom12", {Press(3, 3), Press(3, 3)}, {}, 1},
        {"centre and angles: four presses",
         "CCom13",
         {Press(0, 0), Press(0, 5), Press(5, 0), Move(-3, 3), Press(0, 5)},
         {"arc (0.000,0.000) r5.000 f1 0.000..1.571"},
         0},
        {"centre and angles: -5 typed gives radius 5, 90 the start straight up, 180 the end",
         "CCom13",
         {Press(0, 0), Type(-5), Type(90), Type(180)},
         {"arc (0.000,0.000) r5.000 f1 1.571..3.142"},
         0},
        {"centre and angles: a value before the centre is ignored", "CCom13", {Type(5)}, {}, 0},
        {"centre and angles: a start press on the centre is ignored",
         "CCom13",
         {Press(0, 0), Type(5), Press(0, 0)},
         {},
         2},
        {"centre and angles: a typed radius below 1e-5 is ignored", "CCom13", {Press(0, 0), Type(-1e-6)}, {}, 1},
    };
    RunCountedFigureRows(rows);
}

TEST(CircleCommandTest, TheEnteredCircleKeepsItsThreePoints)
{
    Bench bench;
    ASSERT_TRUE(bench.Driver().Start("CCom10"));
    bench.Run({Press(0, 0), Type(2)});
    // Counted because the checks stand inside the loop: with an empty stroke list they would not
    // run at all and the test would pass.
    int arcs = 0;
    for (const CStroke& s : bench.host->Manage().GetStrokeList()) {
        // A cast to a reference throws when the stroke is not an arc, so a figure of another kind
        // fails the test here.
        const auto& arc = dynamic_cast<const CArc&>(s);
        ++arcs;
        // With centre (0, 0) and radius 2 the start point lies at angle 0 and the middle point
        // opposite it, at pi.
        EXPECT_EQ(RecordingCanvas::P(arc.GetStartPt()), "(2.000,0.000)");
        EXPECT_EQ(RecordingCanvas::P(arc.GetMidPt()), "(-2.000,0.000)");
    }
    EXPECT_EQ(arcs, 1);
}

TEST(CircleCommandTest, TheRadiusWindowShowsTheDistanceAndHidesAtTheEnd)
{
    Bench bench;
    ASSERT_TRUE(bench.Driver().Start("CCom10"));
    ASSERT_EQ(bench.host->SizeInputs().size(), 1U);
    const SizeInputRecord& window = *bench.host->SizeInputs()[0];
    EXPECT_EQ(window.caption, "半径");
    EXPECT_FALSE(window.shown);
    bench.Run({Press(0, 0)});
    // The centre press alone brings the window up, since from there on a radius can be typed.
    EXPECT_TRUE(window.shown);
    bench.Run({Move(3, 4)});
    // back() must not be called on an empty list, so this has to stop the test first.
    ASSERT_FALSE(window.shownValues.empty());
    // The cursor at (3, 4) is 5 from the centre. The press at (6, 8) below makes it 10, and the
    // entered circle follows the press and not the value last shown.
    EXPECT_EQ(window.shownValues.back(), 5.0);
    bench.Run({Press(6, 8)});
    EXPECT_FALSE(window.shown);
    EXPECT_EQ(bench.Live(), (Figures{"arc (0.000,0.000) r10.000 f0 0.000..3.142"}));
}

// Changed: a typed radius is read in the unit the value-input window shows,
// as its moving read-out is, at the drawing's scale (here 1:100); it was
// taken as paper millimetres whatever the unit said.
TEST(CircleCommandTest, ATypedRadiusIsReadInTheWindowsUnit)
{
    struct Row {
        const char* command;
        int unit;
        double typed;
        const char* expected;
    };
    // The first four rows give one radius, 25, in four units. The last shows that the sign is
    // dropped for CCom13 as well: -500 at 1:100 gives 5.
    const Row rows[] = {
        {"CCom10", 0, 2500.0, "arc (0.000,0.000) r25.000 f0 0.000..3.142"}, // 原寸 mm ÷ 100
        {"CCom10", 1, 2.5, "arc (0.000,0.000) r25.000 f0 0.000..3.142"},    // 原寸 M × 1000 ÷ 100
        {"CCom10", 2, 25.0, "arc (0.000,0.000) r25.000 f0 0.000..3.142"},   // 図上 mm as it is
        {"CCom10", 3, 0.025, "arc (0.000,0.000) r25.000 f0 0.000..3.142"},  // 図上 M × 1000
        {"CCom13", 0, -500.0, "arc (0.000,0.000) r5.000 f1 0.000..0.785"},  // its size, ÷ 100
    };
    for (const Row& row : rows) {
        Bench bench;
        // Property 2 is the scale here, 100 standing for 1:100. At a scale of 1 the rows could not
        // tell a missing division from a correct one.
        bench.host->SetProperty(2, 100);
        ASSERT_TRUE(bench.Driver().Start(row.command));
        // The window's record is there once the command has started, and the unit has to be set
        // before the value is typed.
        bench.host->SizeInputs().at(0)->unit = row.unit;
        bench.Run({Press(0, 0), Type(row.typed)});
        // CCom13 enters its arc only after two angles. These are degrees whatever the unit of the
        // window: 45 gives 0.785 and is not divided by the scale. The std::string makes this a
        // comparison of text instead of pointers.
        if (std::string(row.command) == "CCom13")
            bench.Run({Type(0), Type(45)});
        EXPECT_EQ(bench.Live(), (Figures{row.expected})) << row.command << " unit " << row.unit;
    }
}

TEST(CircleCommandTest, TheArcWindowNamesEachStep)
{
    Bench bench;
    ASSERT_TRUE(bench.Driver().Start("CCom13"));
    // One window serves the three values in turn; its caption and enableCombo change with the
    // step.
    const SizeInputRecord& window = *bench.host->SizeInputs().at(0);
    bench.Run({Press(0, 0)});
    EXPECT_EQ(window.caption, "半径");
    EXPECT_EQ(window.enableCombo, 1);
    bench.Run({Type(5)});
    EXPECT_EQ(window.caption, "開始角度");
    // Off for the angles, as opposed to the radius step before.
    EXPECT_EQ(window.enableCombo, 0);
    bench.Run({Type(0)});
    EXPECT_EQ(window.caption, "終了角度");
    bench.Run({Type(45)});
    EXPECT_FALSE(window.shown);
    EXPECT_EQ(bench.Live(), (Figures{"arc (0.000,0.000) r5.000 f1 0.000..0.785"}));
}

TEST(CircleCommandTest, WhileTheRadiusIsAwaitedTheArcsBandIsTheHalfCircle)
{
    Bench bench;
    ASSERT_TRUE(bench.Driver().Start("CCom13"));
    bench.Run({Press(0, 0)});
    bench.dc.calls.clear();
    // (4, 3) is 5 from the centre, which sets the band's radius. The cursor's direction does not
    // turn the band: with no start angle chosen yet it runs from 0 to pi.
    bench.Run({Move(4, 3)});
    const auto& calls = bench.dc.calls;
    // Searched among the calls of the move, so neither the order of arc and line nor further calls
    // matter.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "arc (0.000,0.000) r5.000 0.000..3.142"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "polyline (0.000,0.000) (4.000,3.000)"), calls.end());
}

// The host repaints the view with the band gone; drawing it again keeps the
// next move's erasing from leaving it behind.
TEST(CircleCommandTest, ARepaintDrawsTheBandAgain)
{
    struct Row {
        const char* className;
        std::vector<Step> steps;
        const char* band;
    };
    // Each row stops one input short of a finished figure or step, so that a band is showing. The
    // circles have a band of a full turn, 6.283; CCom11 shows the arc through its cursor point,
    // and CCom13 the half circle of the awaited radius.
    const Row rows[] = {
        {"CCom10", {Press(0, 0), Move(3, 4)}, "arc (0.000,0.000) r5.000 0.000..6.283"},
        {"CCom12", {Press(0, 0), Move(10, 0)}, "arc (5.000,0.000) r5.000 0.000..6.283"},
        {"CCom11", {Press(10, 0), Press(-10, 0), Move(0, 10)}, "arc (0.000,0.000) r10.000 0.000..3.142"},
        {"CCom13", {Press(0, 0), Move(0, 2)}, "arc (0.000,0.000) r2.000 0.000..3.142"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        Bench bench;
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.steps);
        // The last move drew the same band, so without clearing the search would succeed even if
        // Repaint() drew nothing.
        bench.dc.calls.clear();
        bench.Driver().Repaint(bench.dc);
        const auto& calls = bench.dc.calls;
        EXPECT_NE(std::find(calls.begin(), calls.end(), row.band), calls.end());
    }
}

TEST(CircleCommandTest, GuideTextsFollowTheCounter)
{
    // Each row gives the steps and then the number of the text expected after them. The CCom13
    // rows go through its counters 0 to 3.
    const GuideRow rows[] = {
        {"CCom10", {}, 33017},
        {"CCom10", {Press(0, 0)}, 33018},
        {"CCom11", {Press(0, 0)}, 33019},
        {"CCom12", {Press(0, 0)}, 33020},
        {"CCom13", {}, 33021},
        {"CCom13", {Press(0, 0)}, 33022},
        {"CCom13", {Press(0, 0), Type(3)}, 33023},
        {"CCom13", {Press(0, 0), Type(3), Type(0)}, 33024},
    };
    RunGuideRows(rows);
}

TEST(CircleCommandTest, AnEntryWithoutEnoughDiscardsTheFigure)
{
    for (const char* className : {"CCom10", "CCom11", "CCom12", "CCom13"}) {
        SCOPED_TRACE(className);
        Bench bench;
        ASSERT_TRUE(bench.Driver().Start(className));
        // One point and a move are too little for any of the four commands, so CanEntry() must be
        // false.
        bench.Run({Press(0, 0), Move(3, 3)});
        EXPECT_FALSE(bench.Driver().CanEntry());
        CComBase* command = bench.Driver().Running();
        // Called directly, the entry must give no stroke and also set the counter back to 0, so
        // that the command can begin again.
        EXPECT_EQ(command->OnEntryStroke(), nullptr);
        EXPECT_EQ(command->GetCT(), 0);
        bench.Driver().End();
        EXPECT_TRUE(bench.Live().empty());
    }
}

TEST(CircleCommandTest, WithoutAViewAnEntryDiscardsTheFigure)
{
    HostStrings strings;
    RecordingCanvas dc;
    // Made without a bench or driver, so the command has no view to enter its figure into.
    CCom10 circle(strings);
    circle.OnLButtonDown(dc, CDPoint(0, 0));
    ASSERT_NE(circle.Figure(), nullptr);
    // Marks the figure as complete. Otherwise the entry could be refused for an unfinished figure,
    // and the lack of a view would not be tested.
    circle.SetEnough();
    EXPECT_EQ(circle.OnEntryStroke(), nullptr);
    // The figure must be gone and not kept for a later entry, and the refused one must not be
    // counted.
    EXPECT_EQ(circle.Figure(), nullptr);
    EXPECT_EQ(circle.EntryCount(), 0);
}

TEST(CircleCommandTest, EachEntryIsOneStepUndoneAndRedone)
{
    struct Row {
        const char* className;
        std::vector<Step> steps;
    };
    const Row rows[] = {
        {"CCom10", {Press(0, 0), Type(25)}},
        {"CCom11", {Press(10, 0), Press(-10, 0), Press(0, 10)}},
        {"CCom12", {Press(0, 0), Press(10, 0)}},
        {"CCom13", {Press(0, 0), Type(5), Type(0), Type(90)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        Bench bench;
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.steps);
        const Figures after = bench.Live();
        // Shows that the steps did enter a figure; with none, the comparison after Redo would say
        // nothing.
        ASSERT_EQ(after.size(), 1U);
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_TRUE(bench.Live().empty());
        // The drawing began empty, so nothing may be left to undo after one Undo. A second step
        // left by the entry would show up here.
        EXPECT_FALSE(bench.Driver().Steps().CanUndo());
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), after);
    }
}

} // namespace
} // namespace tarvek::cad::draw

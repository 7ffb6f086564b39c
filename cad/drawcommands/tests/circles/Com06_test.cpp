// The tangent line of two circles.
#include "cad/drawcommands/engine/circles/Com06.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include "platform/cadcore/Line.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// Centre and radius of a full circle, in the drawing's coordinates.
struct TangentLineTestCircle {
    double x, y, r;
};

// Adds the circles as full arcs and closes one undo step over all of them. A later undo of a
// tangent therefore leaves them in place, and one undo without a tangent removes them together.
void tangentLineTestAdd(Bench& bench, const std::vector<TangentLineTestCircle>& circles)
{
    for (const TangentLineTestCircle& c : circles)
        bench.host->Manage().AddTail(std::make_unique<CArc>(CDPoint(c.x, c.y), c.r, 0, 0.0, 6.283185308));
    bench.Driver().Steps().CloseStep();
}

// Sums the highlight flags, which count as 1 for each highlighted stroke. The list is walked
// without the erased check that Live() makes, so a highlight left on a circle that an undo has
// erased is still counted.
int tangentLineTestHighlighted(Bench& bench)
{
    int n = 0;
    for (const CStroke& s : bench.host->Manage().GetStrokeList())
        n += s.IsHilight();
    return n;
}

// Circles A (0, 0) r 10 and B (40, 0) r 5, centres 40 apart. With n the unit
// normal at angle t, a tangent touches A at s1 s2 10 n and B at
// (40, 0) + s1 5 n, where cos t = s1 (s1 s2 10 - 5) / 40:
//   (1, 1):   cos t = 0.125, sin t = 0.992157: (1.250, 9.922) to (40.625, 4.961)
//   (-1, -1): cos t = 0.375, sin t = 0.927025: (3.750, 9.270) to (38.125, -4.635)
//   (-1, 1):  cos t = -0.125: (1.250, -9.922) to (40.625, -4.961)
//   (1, -1):  cos t = -0.375: (3.750, -9.270) to (38.125, 4.635)
// At x = 20 the four run at y 7.559, 2.697, -7.559 and -2.697.
const std::vector<TangentLineTestCircle> kTangentLineTestApart = {{0, 0, 10}, {40, 0, 5}};

// `counterAfter` is the command's own count before it is ended: 0 with nothing picked or after an
// entry, 1 with the first circle held, 2 with both.
struct TangentLineTestRow {
    const char* name;
    std::vector<TangentLineTestCircle> circles;
    std::vector<Step> steps;
    Figures added; // besides the circles
    int counterAfter;
};

// The picks are presses on the rims: (10, 0) on A, (35, 0) on B's near side, since 40 - 5 = 35,
// and (-10, 0) on A once more. The press at (20, 8) passes 0.441 above the upper outer tangent at
// y 7.559 and 5.303 above the next one at 2.697, so it takes the outer one.
TEST(TangentLineTest, TheTangentNearestToThePressIsEnteredOnceUndoneAndRedone)
{
    const TangentLineTestRow rows[] = {
        {"outer tangent above",
         kTangentLineTestApart,
         {Press(10, 0), Press(35, 0), Move(20, 8), Press(20, 8)},
         {"line (1.250,9.922) (40.625,4.961)"},
         0},
        {"inner tangent falling to the right",
         kTangentLineTestApart,
         {Press(10, 0), Press(35, 0), Move(20, 2.5), Press(20, 2.5)},
         {"line (3.750,9.270) (38.125,-4.635)"},
         0},
        {"outer tangent below",
         kTangentLineTestApart,
         {Press(10, 0), Press(35, 0), Move(20, -8), Press(20, -8)},
         {"line (1.250,-9.922) (40.625,-4.961)"},
         0},
        {"inner tangent rising to the right",
         kTangentLineTestApart,
         {Press(10, 0), Press(35, 0), Move(20, -2.5), Press(20, -2.5)},
         {"line (3.750,-9.270) (38.125,4.635)"},
         0},
        {"moving across switches the tangent shown",
         kTangentLineTestApart,
         {Press(10, 0), Press(35, 0), Move(20, 8), Move(20, -8), Press(20, -8)},
         {"line (1.250,-9.922) (40.625,-4.961)"},
         0},
        // Changed: the press chooses by its own point, not the last move's.
        {"the press chooses, not the last move",
         kTangentLineTestApart,
         {Press(10, 0), Press(35, 0), Move(20, 8), Press(20, -8)},
         {"line (1.250,-9.922) (40.625,-4.961)"},
         0},
        {"concentric circles: the second pick is refused", {{0, 0, 10}, {0, 0, 5}}, {Press(10, 0), Press(5, 0)}, {}, 1},
        {"after a refused second pick another circle carries on",
         {{0, 0, 10}, {0, 0, 5}, {40, 0, 5}},
         {Press(10, 0), Press(5, 0), Press(35, 0), Press(20, 8)},
         {"line (1.250,9.922) (40.625,4.961)"},
         0},
        {"the same circle twice waits for the second", kTangentLineTestApart, {Press(10, 0), Press(-10, 0)}, {}, 1},
        // Equal radii 5 at (0, 0) and (6, 0) overlap: only the outer tangents
        // y = 5 (first found) and y = -5, both 5 from (3, 0).
        {"equal distances: the first found",
         {{0, 0, 5}, {6, 0, 5}},
         {Press(-5, 0), Press(11, 0), Move(3, 0), Press(3, 0)},
         {"line (0.000,5.000) (6.000,5.000)"},
         0},
        // Changed: circles touching at (5, 0) have no inner tangent line; the
        // two of no length there are not offered, so the press 1 below the
        // touching point takes the outer tangent y = -5.
        {"touching circles: no tangent of no length",
         {{0, 0, 5}, {10, 0, 5}},
         {Press(-5, 0), Press(15, 0), Move(5, -1), Press(5, -1)},
         {"line (0.000,-5.000) (10.000,-5.000)"},
         0},
        {"a press on nothing picks nothing", kTangentLineTestApart, {Press(20, 20)}, {}, 0},
        {"an ending before the tangent enters nothing",
         kTangentLineTestApart,
         {Press(10, 0), Press(35, 0), Move(20, 8)},
         {},
         2},
    };
    for (const TangentLineTestRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        tangentLineTestAdd(bench, row.circles);
        const Figures before = bench.Live();
        ASSERT_TRUE(bench.Driver().Start("CCom06"));
        bench.Run(row.steps);
        // Read before End, because the count belongs to the running command.
        EXPECT_EQ(bench.Driver().Running()->GetCT(), row.counterAfter);
        bench.Driver().End();
        Figures expected = before;
        // A new tangent goes to the end of the list, behind the circles; comparing the whole list
        // also shows that it was entered just once.
        expected.insert(expected.end(), row.added.begin(), row.added.end());
        const Figures after = bench.Live();
        EXPECT_EQ(after, expected);
        // Holds for the rows that stop with one or two circles picked as well: ending the command
        // has to release them.
        EXPECT_EQ(tangentLineTestHighlighted(bench), 0);
        // Without a tangent the last closed step is the circles' own, and an undo would take those
        // away instead.
        if (row.added.empty())
            continue;
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_EQ(bench.Live(), before);
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), after);
    }
}

// The order is that of the sign pairs worked out above: (1, 1), (-1, -1), (-1, 1), (1, -1).
// SelectNear returns an index into it, so a change of order changes its results too.
TEST(TangentLineTest, TwoCirclesApartHaveFourTangentsInSignOrder)
{
    Bench bench;
    tangentLineTestAdd(bench, kTangentLineTestApart);
    ASSERT_TRUE(bench.Driver().Start("CCom06"));
    // The two picks alone must build the tangents; no move is needed first.
    bench.Run({Press(10, 0), Press(35, 0)});
    const auto* command = dynamic_cast<const CCom06*>(bench.Driver().Running());
    ASSERT_NE(command, nullptr);
    ASSERT_EQ(command->TangentCount(), 4);
    const char* expected[] = {"(1.250,9.922) (40.625,4.961)", "(3.750,9.270) (38.125,-4.635)",
                              "(1.250,-9.922) (40.625,-4.961)", "(3.750,-9.270) (38.125,4.635)"};
    for (int i = 0; i < 4; ++i) {
        // Each tangent runs from the circle picked first to the one picked second, so its start
        // lies on A and its end on B.
        const CVect& t = command->Tangent(i);
        EXPECT_EQ(RecordingCanvas::P(t.start) + " " + RecordingCanvas::P(t.end), expected[i]) << i;
    }
    // Between the two inner tangents, nearer the falling one.
    EXPECT_EQ(command->SelectNear(CDPoint(20, 1)), 1);
    // The mirrored case: at x = 20 the rising inner tangent is at y -2.697, 1.697 away, and the
    // falling one at 2.697, 3.697 away.
    EXPECT_EQ(command->SelectNear(CDPoint(20, -1)), 3);
}

// PressAt gives 0 for a press that takes nothing and another value for one that does. The guide
// moves on with each circle taken.
TEST(TangentLineTest, OnlyCirclesAreTakenAndThePicksAreHighlightedUntilTheEntry)
{
    Bench bench;
    tangentLineTestAdd(bench, kTangentLineTestApart);
    bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 20, 40, 20));
    ASSERT_TRUE(bench.Driver().Start("CCom06"));
    EXPECT_EQ(bench.host->Commands(), (std::vector<int>{32855}));
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33008));
    // The press lies exactly on the line, so it is refused for the kind of entity and not for its
    // distance.
    EXPECT_EQ(bench.Driver().PressAt(bench.dc, CDPoint(20, 20)), 0UL);
    EXPECT_EQ(bench.Driver().Running()->GetCT(), 0);
    EXPECT_NE(bench.Driver().PressAt(bench.dc, CDPoint(10, 0)), 0UL);
    EXPECT_EQ(tangentLineTestHighlighted(bench), 1);
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33009));
    EXPECT_NE(bench.Driver().PressAt(bench.dc, CDPoint(35, 0)), 0UL);
    EXPECT_EQ(tangentLineTestHighlighted(bench), 2);
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33010));
    // No move comes before this press, so the entry does not depend on a band being shown. The
    // first guide returns, and the next pair can be picked.
    bench.Run({Press(20, 8)});
    EXPECT_EQ(tangentLineTestHighlighted(bench), 0);
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33008));
}

TEST(TangentLineTest, TheBandShowsTheNearestTangentAndErasesItOnTheSwitch)
{
    Bench bench;
    tangentLineTestAdd(bench, kTangentLineTestApart);
    ASSERT_TRUE(bench.Driver().Start("CCom06"));
    bench.Run({Press(10, 0), Press(35, 0)});
    // Drops what the picks drew, so that only the two moves are counted.
    bench.dc.calls.clear();
    bench.Run({Move(20, 8), Move(20, -8)});
    std::vector<std::string> lines;
    for (const std::string& call : bench.dc.calls)
        if (call.rfind("polyline", 0) == 0)
            lines.push_back(call);
    const std::string above = "polyline (1.250,9.922) (40.625,4.961)";
    const std::string below = "polyline (1.250,-9.922) (40.625,-4.961)";
    // Drawn; drawn again (erased), the new one drawn.
    EXPECT_EQ(lines, (std::vector<std::string>{above, above, below}));
}

TEST(TangentLineTest, ARepaintDrawsTheTangentShownAgainAndNothingBeforeIt)
{
    Bench bench;
    tangentLineTestAdd(bench, kTangentLineTestApart);
    ASSERT_TRUE(bench.Driver().Start("CCom06"));
    bench.Run({Press(10, 0), Press(35, 0)});
    // Captures the bench by reference and reads the calls anew each time, so clearing them between
    // two uses takes effect.
    const auto polylines = [&bench] {
        std::vector<std::string> lines;
        for (const std::string& call : bench.dc.calls)
            if (call.rfind("polyline", 0) == 0)
                lines.push_back(call);
        return lines;
    };
    bench.dc.calls.clear();
    // Both circles are held here, but no tangent has been shown before the first move, so a
    // repaint has nothing to put back.
    bench.Driver().Repaint(bench.dc);
    EXPECT_EQ(polylines(), std::vector<std::string>{});
    bench.Run({Move(20, 8)});
    // The move's own drawing is dropped, which leaves the repaint's single polyline. A second one
    // would erase it again, as on the switch between tangents.
    bench.dc.calls.clear();
    bench.Driver().Repaint(bench.dc);
    EXPECT_EQ(polylines(), (std::vector<std::string>{"polyline (1.250,9.922) (40.625,4.961)"}));
}

// Two things happen in one undo: the command ends and lets its circles go, and the last closed
// step, the circles themselves, is taken back.
TEST(TangentLineTest, UndoOrRedoWhileCirclesAreHeldEndsTheCommandAndLetsThemGo)
{
    for (const int picks : {1, 2}) {
        SCOPED_TRACE(picks);
        Bench bench;
        tangentLineTestAdd(bench, kTangentLineTestApart);
        const Figures circles = bench.Live();
        ASSERT_TRUE(bench.Driver().Start("CCom06"));
        bench.Run({Press(10, 0)});
        // The second round also has a tangent on show when the undo arrives.
        if (picks == 2)
            bench.Run({Press(35, 0), Move(20, 8)});
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_FALSE(bench.Driver().IsRunning());
        EXPECT_EQ(tangentLineTestHighlighted(bench), 0);
        EXPECT_EQ(bench.Live(), Figures{});
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), circles);
        // The redo brings back the same circles, and they must not return highlighted from the
        // abandoned pick.
        EXPECT_EQ(tangentLineTestHighlighted(bench), 0);
    }
    // Redo with the command running ends it the same way.
    Bench bench;
    tangentLineTestAdd(bench, kTangentLineTestApart);
    // This undo and redo leave the circles in place with nothing more to redo. The Redo below
    // therefore returns false, and the command must end all the same.
    ASSERT_TRUE(bench.Driver().Undo());
    ASSERT_TRUE(bench.Driver().Redo());
    ASSERT_TRUE(bench.Driver().Start("CCom06"));
    bench.Run({Press(10, 0), Press(35, 0)});
    EXPECT_FALSE(bench.Driver().Redo());
    EXPECT_FALSE(bench.Driver().IsRunning());
    EXPECT_EQ(tangentLineTestHighlighted(bench), 0);
}

} // namespace
} // namespace tarvek::cad::draw

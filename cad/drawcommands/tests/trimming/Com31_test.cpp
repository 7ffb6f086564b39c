// Cutting an entity at chosen points, and at the crossings with another.
#include "cad/drawcommands/engine/trimming/Com31.h"
#include "cad/drawcommands/engine/trimming/Com32.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include "platform/cadcore/Line.h"

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// Each row scripts presses on the same line from (0,0) to (10,0) and lists the pieces expected
// afterwards, in drawing order. A row whose result equals the starting line stands for a script
// that cuts nothing.
struct PointCutTestRow {
    const char* name;
    std::vector<Step> steps;
    Figures after;
};

TEST(PointCutTest, TheMarkedPointsSplitTheLineAndTheEntryUndoes)
{
    // The first press picks the line and marks no point; the presses after it mark cuts. A mark is
    // put onto the line, so the press (5,0.5) cuts at (5,0). In the last row the first press
    // misses, which makes the second one the pick: no point is marked and the line stays whole.
    const PointCutTestRow rows[] = {
        {"three points and the end of the command: four pieces",
         {Press(1, 0), Press(2, 0), Press(5, 0.5), Press(8, 0)},
         {"line (0.000,0.000) (2.000,0.000)", "line (2.000,0.000) (5.000,0.000)", "line (5.000,0.000) (8.000,0.000)",
          "line (8.000,0.000) (10.000,0.000)"}},
        {"a point marked twice cuts once",
         {Press(1, 0), Press(5, 0), Press(5, 0), Entry()},
         {"line (0.000,0.000) (5.000,0.000)", "line (5.000,0.000) (10.000,0.000)"}},
        {"a point at an end cuts nothing", {Press(1, 0), Press(10, 0), Entry()}, {"line (0.000,0.000) (10.000,0.000)"}},
        {"a first press on nothing picks nothing",
         {Press(5, 30), Press(5, 0.5)},
         {"line (0.000,0.000) (10.000,0.000)"}},
    };
    for (const PointCutTestRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 10, 0));
        bench.Driver().Steps().CloseStep();
        const Figures before = bench.Live();
        ASSERT_TRUE(bench.Driver().Start("CCom31"));
        bench.Run(row.steps);
        // The first row has no Entry, so ending the command is what carries out its cuts at 2, 5
        // and 8. After an Entry the cut is already made and ending must not add another.
        bench.Driver().End();
        EXPECT_EQ(bench.Live(), row.after);
        // Rows that cut nothing have no cut to take back, so undo and redo are tried on the others
        // alone.
        if (row.after == before)
            continue;
        ASSERT_TRUE(bench.Driver().Undo());
        // One Undo joins all pieces again, even after three cuts, so the whole cut has to be a
        // single undo step.
        EXPECT_EQ(bench.Live(), before);
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), row.after);
    }
}

TEST(PointCutTest, TheGuideFollowsThePick)
{
    Bench bench;
    bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 10, 0));
    ASSERT_TRUE(bench.Driver().Start("CCom31"));
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33060));
    bench.Run({Press(1, 0)});
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33061));
    // A picked line without a mark cannot be entered; the first marked point makes entry possible.
    EXPECT_FALSE(bench.Driver().CanEntry());
    bench.Run({Press(4, 0)});
    EXPECT_TRUE(bench.Driver().CanEntry());
}

// Two horizontal targets and vertical cutters at x = 5 and x = 2.
void crossCutTestDrawing(Bench& bench)
{
    // The order matters, since crossCutTestSelect picks by position: 0 and 1 are the targets at y
    // = 0 and y = 4, 2 and 3 the cutters at x = 5 and x = 2. Each cutter crosses both targets.
    bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 10, 0));
    bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 4, 10, 4));
    bench.host->Manage().AddTail(CComBase::CreateOneLine(5, -2, 5, 6));
    bench.host->Manage().AddTail(CComBase::CreateOneLine(2, -2, 2, 6));
    bench.Driver().Steps().CloseStep();
}

// Selects entities by their position in the list by setting their snap mark. It adds to the marks
// already there and clears none. Positions count every list entry, erased ones included, so the
// numbers fit a drawing in which nothing has been cut yet.
void crossCutTestSelect(Bench& bench, std::initializer_list<int> which)
{
    int i = 0;
    for (const CStroke& s : bench.host->Manage().GetStrokeList()) {
        for (int w : which)
            if (w == i)
                const_cast<CStroke&>(s).SetSnap(1);
        ++i;
    }
}

TEST(CrossCutTest, EachCutterCutsTheTargetsAndThenThePieces)
{
    Bench bench;
    crossCutTestDrawing(bench);
    const Figures before = bench.Live();
    // The targets are selected before the command starts, so it skips the request for a selection
    // and asks for a cutter at once.
    crossCutTestSelect(bench, {0, 1});
    ASSERT_TRUE(bench.Driver().Start("CCom32"));
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33063));
    bench.Run({Move(5, -1), Press(5, -1)});
    // The pieces stand behind the cutters, because a cut target is erased and its pieces are
    // entered at the end of the list, target by target.
    const Figures once = {"line (5.000,-2.000) (5.000,6.000)", "line (2.000,-2.000) (2.000,6.000)",
                          "line (0.000,0.000) (5.000,0.000)",  "line (5.000,0.000) (10.000,0.000)",
                          "line (0.000,4.000) (5.000,4.000)",  "line (5.000,4.000) (10.000,4.000)"};
    EXPECT_EQ(bench.Live(), once);
    bench.Run({Press(2, -1)});
    // The cutter at x = 2 meets the pieces from 0 to 5 and splits them. Those from 5 to 10 are not
    // crossed, yet keep their place in the order along their target.
    const Figures twice = {"line (5.000,-2.000) (5.000,6.000)", "line (2.000,-2.000) (2.000,6.000)",
                           "line (0.000,0.000) (2.000,0.000)",  "line (2.000,0.000) (5.000,0.000)",
                           "line (5.000,0.000) (10.000,0.000)", "line (0.000,4.000) (2.000,4.000)",
                           "line (2.000,4.000) (5.000,4.000)",  "line (5.000,4.000) (10.000,4.000)"};
    EXPECT_EQ(bench.Live(), twice);
    // The pieces stay selected; the cutters do not.
    int selected = 0;
    // Erased entities remain in the list, so they must be skipped or the targets already cut could
    // be counted too.
    for (const CStroke& s : bench.host->Manage().GetStrokeList())
        if (!CObjManage::IsErased(s) && s.GetSnap() != 0)
            ++selected;
    // Two targets in three pieces each make six.
    EXPECT_EQ(selected, 6);
    // Each cutter press is an undo step of its own: the first Undo goes back to the state after
    // one cut, the second to the uncut drawing.
    ASSERT_TRUE(bench.Driver().Undo());
    EXPECT_EQ(bench.Live(), once);
    ASSERT_TRUE(bench.Driver().Undo());
    EXPECT_EQ(bench.Live(), before);
    ASSERT_TRUE(bench.Driver().Redo());
    ASSERT_TRUE(bench.Driver().Redo());
    EXPECT_EQ(bench.Live(), twice);
}

TEST(CrossCutTest, TheCursorOverAnEntityPreviewsItsCrossingsWithTheTargets)
{
    Bench bench;
    crossCutTestDrawing(bench);
    crossCutTestSelect(bench, {0, 1});
    ASSERT_TRUE(bench.Driver().Start("CCom32"));
    auto* command = dynamic_cast<CCom32*>(bench.Driver().Running());
    ASSERT_NE(command, nullptr);
    // Until the cursor has been over an entity there is no preview at all, a null pointer and not
    // an empty list. That is why the pointer is checked before each use below.
    EXPECT_EQ(command->Preview(), nullptr);
    bench.Run({Move(5, -1)});
    ASSERT_NE(command->Preview(), nullptr);
    // The crossings come in the order of the targets, y = 0 before y = 4.
    EXPECT_EQ(*command->Preview(), (std::vector<CDPoint>{CDPoint(5, 0), CDPoint(5, 4)}));
    // Going straight to the other cutter replaces the points; those at x = 5 must not remain.
    bench.Run({Move(2, 1)});
    ASSERT_NE(command->Preview(), nullptr);
    EXPECT_EQ(*command->Preview(), (std::vector<CDPoint>{CDPoint(2, 0), CDPoint(2, 4)}));
}

TEST(CrossCutTest, ACutterPickedFromTheTargetsStaysWhole)
{
    Bench bench;
    crossCutTestDrawing(bench);
    // The cutter at x = 5 is selected with the targets.
    crossCutTestSelect(bench, {0, 1, 2});
    ASSERT_TRUE(bench.Driver().Start("CCom32"));
    // The pressed entity is itself among the targets. It has to be taken out of them before
    // cutting, or it would be erased and entered again like the others.
    bench.Run({Press(5, -1)});
    EXPECT_EQ(bench.Live(), (Figures{"line (5.000,-2.000) (5.000,6.000)", "line (2.000,-2.000) (2.000,6.000)",
                                     "line (0.000,0.000) (5.000,0.000)", "line (5.000,0.000) (10.000,0.000)",
                                     "line (0.000,4.000) (5.000,4.000)", "line (5.000,4.000) (10.000,4.000)"}));
    auto* command = dynamic_cast<CCom32*>(bench.Driver().Running());
    ASSERT_NE(command, nullptr);
    // Two targets in two pieces each make four; the cutter no longer counts as a target.
    EXPECT_EQ(command->TargetCount(), 4);
}

TEST(CrossCutTest, ACutterThatCrossesNoTargetChangesNothing)
{
    Bench bench;
    crossCutTestDrawing(bench);
    // A vertical line clear of both targets.
    bench.host->Manage().AddTail(CComBase::CreateOneLine(20, -2, 20, 6));
    bench.Driver().Steps().CloseStep();
    const Figures before = bench.Live();
    crossCutTestSelect(bench, {0, 1});
    // Both counts are taken before the command starts. The list count would give away an erase and
    // re-entry that leaves the same picture, which comparing the live figures could miss.
    const int steps = bench.Driver().Steps().StepCount();
    const int entities = bench.host->Manage().GetStrokeList().GetCount();
    ASSERT_TRUE(bench.Driver().Start("CCom32"));
    bench.Run({Press(20, -1)});
    EXPECT_EQ(bench.Live(), before);
    // No undo step, and the targets are not erased and entered again.
    EXPECT_EQ(bench.Driver().Steps().StepCount(), steps);
    EXPECT_EQ(bench.host->Manage().GetStrokeList().GetCount(), entities);
    auto* command = dynamic_cast<CCom32*>(bench.Driver().Running());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->TargetCount(), 2);
    // The targets stay those of the next cut.
    bench.Run({Press(5, -1)});
    EXPECT_EQ(bench.Live(), (Figures{"line (5.000,-2.000) (5.000,6.000)", "line (2.000,-2.000) (2.000,6.000)",
                                     "line (20.000,-2.000) (20.000,6.000)", "line (0.000,0.000) (5.000,0.000)",
                                     "line (5.000,0.000) (10.000,0.000)", "line (0.000,4.000) (5.000,4.000)",
                                     "line (5.000,4.000) (10.000,4.000)"}));
    // The failed cut added no step and this one adds exactly one.
    EXPECT_EQ(bench.Driver().Steps().StepCount(), steps + 1);
}

TEST(CrossCutTest, WithoutASelectionItAsksForOneAndAnEmptyOneDoesNothing)
{
    Bench bench;
    crossCutTestDrawing(bench);
    const Figures before = bench.Live();
    ASSERT_TRUE(bench.Driver().Start("CCom32"));
    EXPECT_EQ(bench.Driver().Running()->GetSelectRequest(), 1);
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33062));
    // A cutter press before any target is selected must not move the command on or change the
    // drawing.
    bench.Run({Press(5, -1)});
    EXPECT_EQ(bench.Driver().Running()->GetCT(), 0);
    EXPECT_EQ(bench.Live(), before);
    // Selects the line at y = 4 alone; SelectEnter then hands the selection to the command, which
    // waits for a cutter from here on.
    crossCutTestSelect(bench, {1});
    ASSERT_TRUE(bench.Driver().SelectEnter());
    bench.Run({Press(2, -1)});
    // One of the four lines has become two, which gives five. The line at y = 0 is crossed by the
    // cutter too but was not selected.
    EXPECT_EQ(bench.Live().size(), 5U);
}

} // namespace
} // namespace tarvek::cad::draw

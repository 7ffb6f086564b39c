// Moving picked vertices.
#include "cad/drawcommands/engine/Com30.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include "platform/cadcore/Line.h"

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// One case on a drawing that holds a single line. `after` is compared with everything live, so an
// extra or lost entity fails the row as surely as a misplaced vertex.
struct PointsMoveTestRow {
    const char* name;
    int pickMode;
    std::vector<CDPoint> line; // the drawing's one line
    std::vector<Step> steps;
    const char* after;
};

// Each row gets a fresh bench, and its drawing is compared after the steps, after an undo and
// after a redo. Nothing here calls End, so the undo is asked for while the command is still up.
TEST(PointsMoveTest, ThePickedVerticesMoveAndEachEntryUndoes)
{
    // The single pick puts the vertex on the last press itself: picked at (10, 0.5) and dropped at
    // (12, 3), (10, 0) becomes (12, 3), not (12, 2.5). The window needs two presses for its
    // corners, (-1, -1) and (1, 2), which hold only (0, 0), and two more, (0, 0) and (0, 5), for
    // the move.
    const PointsMoveTestRow rows[] = {
        {"a single pick moves the vertex nearest the press only",
         0,
         {{0, 0}, {10, 0}, {10, 10}},
         {Press(10, 0.5), Move(11, 2), Move(12, 3), Press(12, 3)},
         "line (0.000,0.000) (12.000,3.000) (10.000,10.000)"},
        {"the first vertex of a closed figure moves its last one too",
         0,
         {{0, 0}, {10, 0}, {10, 10}, {0, 0}},
         {Press(0.3, 0.1), Press(-2, -1)},
         "line (-2.000,-1.000) (10.000,0.000) (10.000,10.000) (-2.000,-1.000)"},
        {"three points only: no twin",
         0,
         {{0, 0}, {10, 0}, {0, 0}},
         {Press(0.3, 0.1), Press(-2, -1)},
         "line (-2.000,-1.000) (10.000,0.000) (0.000,0.000)"},
        {"a rectangle window moves the vertices inside of a line it catches partly",
         3,
         {{0, 0}, {10, 0}, {10, 10}},
         {Press(-1, -1), Press(1, 2), Press(0, 0), Move(0, 3), Press(0, 5)},
         "line (0.000,5.000) (10.000,0.000) (10.000,10.000)"},
    };
    for (const PointsMoveTestRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        auto line = std::make_unique<CLine>();
        for (const CDPoint& p : row.line)
            line->AddPt(p);
        bench.host->Manage().AddTail(std::move(line));
        bench.host->SetPickMode(row.pickMode);
        // Closes the line's own undo step, so that the undo below takes back the move alone and
        // leaves the line standing.
        bench.Driver().Steps().CloseStep();
        const Figures before = bench.Live();
        ASSERT_TRUE(bench.Driver().Start("CCom30"));
        bench.Run(row.steps);
        EXPECT_EQ(bench.Driver().Running()->GetCT(), 0);
        EXPECT_EQ(bench.Live(), Figures{row.after});
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_EQ(bench.Live(), before);
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), Figures{row.after});
    }
}

// The corners go around the end (10, 0) and leave (0, 0) outside. One corner is enough for the
// take back, three for the entry.
TEST(PointsMoveTest, InAPolygonWindowTheMenuOffersTakeBackAndEntryAsThePickerAllows)
{
    Bench bench;
    bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 10, 0));
    bench.host->SetPickMode(4);
    ASSERT_TRUE(bench.Driver().Start("CCom30"));
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33058));
    EXPECT_FALSE(bench.host->IsMenuEnabled(kBackCommandId));
    EXPECT_FALSE(bench.host->IsMenuEnabled(kEntryCommandId));
    bench.Run({Press(9, -1)});
    EXPECT_TRUE(bench.host->IsMenuEnabled(kBackCommandId));
    EXPECT_FALSE(bench.host->IsMenuEnabled(kEntryCommandId));
    bench.Run({Press(11, -1), Press(11, 1)});
    EXPECT_TRUE(bench.host->IsMenuEnabled(kEntryCommandId));
    // Two corners are left, so the entry must be disabled again: the menu follows the corners held
    // now, not the most reached.
    bench.Run({Back()});
    EXPECT_FALSE(bench.host->IsMenuEnabled(kEntryCommandId));
    bench.Run({Press(11, 1), Press(9, 1), Entry()});
    auto* command = dynamic_cast<CCom30*>(bench.Driver().Running());
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->Moving());
    EXPECT_FALSE(bench.host->IsMenuEnabled(kBackCommandId));
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33059));
    bench.Run({Press(10, 0)});
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33109));
    bench.Run({Press(10, 4)});
    EXPECT_EQ(bench.Live(), (Figures{"line (0.000,0.000) (10.000,4.000)"}));
}

// Both pick modes are tried on one running command; a pick that catches nothing must neither end
// it nor start the move.
TEST(PointsMoveTest, APressOnNothingOrAnEmptyWindowLeavesThePickOpen)
{
    Bench bench;
    bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 10, 0));
    const Figures before = bench.Live();
    ASSERT_TRUE(bench.Driver().Start("CCom30"));
    bench.Run({Press(5, 20)});
    auto* command = dynamic_cast<CCom30*>(bench.Driver().Running());
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(command->Moving());
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33058));
    bench.host->SetPickMode(3);
    bench.Run({Press(30, 30), Press(40, 40)});
    EXPECT_FALSE(command->Moving());
    EXPECT_FALSE(bench.Driver().CanEntry());
    bench.Driver().End();
    EXPECT_EQ(bench.Live(), before);
}

TEST(PointsMoveTest, AnEndAfterThePickLeavesTheLineUnmarked)
{
    Bench bench;
    bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 10, 0));
    ASSERT_TRUE(bench.Driver().Start("CCom30"));
    bench.Run({Press(10, 0.5), Move(12, 3)});
    bench.Driver().End();
    // The line is read from the list itself, since the texts of Live() show neither the selection
    // nor the highlight that the pick may have set.
    const CStroke& line = bench.host->Manage().GetStrokeList().GetAt(0);
    EXPECT_EQ(line.GetSnap(), 0);
    EXPECT_EQ(line.IsHilight(), 0);
    EXPECT_EQ(bench.Live(), (Figures{"line (0.000,0.000) (10.000,0.000)"}));
}

} // namespace
} // namespace tarvek::cad::draw

// The leader and the balloon leader: their polylines, their text windows,
// the texts kept for the next use.
#include "cad/drawcommands/engine/leaders/Com34.h"
#include "cad/drawcommands/engine/leaders/Com62.h"

#include "cad/drawcommands/tests/PulloutTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvek::cad::draw {
namespace {

using namespace pullout_test;
using figure_test::Entry;
using figure_test::Move;
using figure_test::Press;

// Each row runs one command from its class name to the end of its steps on a bench of its own, so
// no kept text passes from row to row. The drawing is compared only after End(), so the row that
// is still running also shows that its single point leaves nothing behind.
TEST(LeaderCommandsTest, ThePressesMakeTheLeaderTheWindowItsTexts)
{
    // ok is the answer both windows give, true for OK and false for cancel. running is the state
    // expected after the last step, before End() is called.
    struct Row {
        const char* name;
        const char* className;
        std::vector<Step> steps;
        bool ok;
        PulloutDrawn expected;
        bool running;
    };
    // Only presses add points: the first row also moves through (5, 5) and (20, 10), and neither
    // shows up in the expected leader.
    const Row rows[] = {
        {"leader: three points and the entry",
         "CCom34",
         {Press(0, 0), Move(5, 5), Press(10, 10), Move(20, 10), Press(30, 10), Entry()},
         true,
         {"leader (0.000,0.000) (10.000,10.000) (30.000,10.000) 'A-1'"},
         false},
        {"leader: cancelled in the window adds nothing",
         "CCom34",
         {Press(0, 0), Press(10, 10), Entry()},
         false,
         {},
         false},
        {"leader: one point cannot be entered", "CCom34", {Press(0, 0), Entry()}, true, {}, true},
        {"balloon: two points and the entry",
         "CCom62",
         {Press(0, 0), Press(20, 0), Entry()},
         true,
         {"balloon (0.000,0.000) (20.000,0.000) 'L' (12) shape2"},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PulloutBench bench;
        const bool ok = row.ok;
        // The handler plays the user. It types the text even when it answers false, so the
        // cancelled row shows that typed text alone adds nothing. Both handlers are set for each
        // row, though a leader opens only the text window and a balloon only the other one.
        bench.dialogs->text = [ok](PulloutTextEdit& edit) {
            edit.text = "A-1";
            return ok;
        };
        bench.dialogs->balloon = [ok](PulloutBalloonEdit& edit) {
            edit.lineText = "L";
            edit.balloonText = "12";
            edit.shape = 2;
            return ok;
        };
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.steps);
        EXPECT_EQ(bench.Driver().IsRunning(), row.running);
        // The one-point row is still running here. Without End() its unfinished leader would not
        // have been put to the test of being discarded.
        bench.Driver().End();
        EXPECT_EQ(bench.Live(), row.expected);
    }
}

// A leader needs two points. With one, CanEntry() is false, and an entry forced on the command
// yields no object, opens no window and asks the host once to end the command.
TEST(LeaderCommandsTest, AOnePointLeaderIsDiscardedAtTheEnd)
{
    PulloutBench bench;
    ASSERT_TRUE(bench.Driver().Start("CCom34"));
    bench.Run({Press(3, 4)});
    EXPECT_FALSE(bench.Driver().CanEntry());
    // The stroke goes to the command itself. In the table above, an Entry() step after one point
    // leaves the command running, whereas here the command answers with null and requests its end.
    EXPECT_EQ(bench.Driver().Running()->OnEntryStroke(), nullptr);
    EXPECT_EQ(bench.host->EndRequests(), 1);
    EXPECT_TRUE(bench.dialogs->openedText.empty());
    EXPECT_TRUE(bench.Live().empty());
}

// The kept texts live in the bench's state, not in the command, so they outlast each command
// object. The first opening of a window shows the defaults, the second the values accepted in the
// first.
TEST(LeaderCommandsTest, TheWindowsOpenOnTheTextsKeptForTheHostsRun)
{
    PulloutBench bench;
    bench.dialogs->text = [](PulloutTextEdit& edit) {
        edit.text = "法面";
        return true;
    };
    bench.dialogs->balloon = [](PulloutBalloonEdit& edit) {
        edit.lineText = "L";
        edit.balloonText = "3";
        edit.width = 3.5;
        edit.height = 4.0;
        edit.spacing = 0.5;
        edit.font = {"Noto Sans CJK JP", 128};
        edit.shape = 1;
        return true;
    };
    // Two rounds of both commands make two openings per window and four objects in the drawing. No
    // End() is needed between them, as an accepted entry ends its command.
    for (int use = 0; use < 2; ++use) {
        for (const char* className : {"CCom34", "CCom62"}) {
            ASSERT_TRUE(bench.Driver().Start(className));
            bench.Run({Press(0, 0), Press(10, 0), Entry()});
        }
    }
    // The recorded edits hold the values from before the handler wrote to them: texts[0] still has
    // the default although the handler typed 法面 in that same opening.
    const auto& texts = bench.dialogs->openedText;
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].text, "ここに文字を入力します");
    EXPECT_FALSE(texts[0].showSeparation);
    EXPECT_EQ(texts[1].text, "法面");
    const auto& balloons = bench.dialogs->openedBalloon;
    ASSERT_EQ(balloons.size(), 2U);
    // The whole edit is compared, so a changed default for either size, the spacing, the font or
    // the shape fails here, not just a changed text.
    EXPECT_EQ(balloons[0], (PulloutBalloonEdit{"", "", 2.0, 2.0, 0.0, {"ＭＳ ゴシック", -1}, 0}));
    EXPECT_EQ(balloons[1], (PulloutBalloonEdit{"L", "3", 3.5, 4.0, 0.5, {"Noto Sans CJK JP", 128}, 1}));
    EXPECT_EQ(bench.Live().size(), 4U);
}

// The handler changes the edit and then answers false. The change may reach neither the drawing
// nor the kept state, or the next opening would propose a text the user had refused.
TEST(LeaderCommandsTest, ACancelledWindowKeepsTheTextsAndEndsTheCommand)
{
    PulloutBench bench;
    bench.dialogs->text = [](PulloutTextEdit& edit) {
        edit.text = "typed, then cancelled";
        return false;
    };
    ASSERT_TRUE(bench.Driver().Start("CCom34"));
    bench.Run({Press(0, 0), Press(10, 0), Entry()});
    // No End() was called: the cancel itself finished the command.
    EXPECT_FALSE(bench.Driver().IsRunning());
    EXPECT_EQ(bench.state->Com34().text, "ここに文字を入力します");
    EXPECT_TRUE(bench.Live().empty());
}

// The window answers OK, but a height of 0.05 is below the lowest one accepted, 0.1. The command
// checks the edit again after the window, adds no balloon and keeps the earlier height of 2.0.
TEST(LeaderCommandsTest, AWindowsValueOutOfRangeCountsAsCancelled)
{
    PulloutBench bench;
    bench.dialogs->balloon = [](PulloutBalloonEdit& edit) {
        edit.height = 0.05;
        return true;
    };
    ASSERT_TRUE(bench.Driver().Start("CCom62"));
    bench.Run({Press(0, 0), Press(10, 0), Entry()});
    EXPECT_TRUE(bench.Live().empty());
    EXPECT_EQ(bench.state->Com62().height, 2.0);
}

// The guide depends on the number of points given: one text before the first point, another from
// the first point on. A second point does not change it, since further points and the entry are
// both possible then.
TEST(LeaderCommandsTest, GuideTextsFollowTheCounter)
{
    struct Row {
        const char* className;
        std::vector<Step> steps;
        int guide;
    };
    const Row rows[] = {
        {"CCom34", {}, 33066}, {"CCom34", {Press(0, 0)}, 33067}, {"CCom34", {Press(0, 0), Press(5, 0)}, 33067},
        {"CCom62", {}, 33066}, {"CCom62", {Press(0, 0)}, 33067},
    };
    for (const Row& row : rows) {
        PulloutBench bench;
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.steps);
        EXPECT_EQ(bench.Guide(), bench.strings.Get(row.guide)) << row.className << " " << row.guide;
    }
    // The entry has already ended the command when Run() returns, so the text shown on the way is
    // looked for among all the texts the host received, not as the current guide.
    PulloutBench bench;
    bench.dialogs->text = [](PulloutTextEdit&) { return true; };
    ASSERT_TRUE(bench.Driver().Start("CCom34"));
    bench.Run({Press(0, 0), Press(5, 0), Entry()});
    const auto& shown = bench.host->GuideTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), bench.strings.Get(33091)), shown.end());
}

// The other guide tests compare a shown text with the text of an id, which two empty texts would
// satisfy as well. Here each listed id must have a text of its own.
TEST(LeaderCommandsTest, TheLibraryPutsTheLeaderCommandsGuideTexts)
{
    HostStrings strings;
    PutDrawGuideTexts(strings);
    for (int id :
         {33055, 33056, 33057, 33066, 33067, 33068, 33069, 33070, 33091, 33092, 33093, 33147, 33148, 33149, 33151})
        EXPECT_FALSE(strings.Get(id).empty()) << id;
}

// The band starts at (10, 0), the last point given, and not at the leader's first point.
TEST(LeaderCommandsTest, TheBandRunsFromTheLastPointToTheCursor)
{
    PulloutBench bench;
    ASSERT_TRUE(bench.Driver().Start("CCom34"));
    bench.Run({Press(0, 0), Press(10, 0)});
    // Clearing the recorded calls leaves only what the following move draws, so a line drawn
    // during the presses cannot satisfy the search.
    bench.dc.calls.clear();
    bench.Run({Move(10, 5)});
    const auto& calls = bench.dc.calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "polyline (10.000,0.000) (10.000,5.000)"), calls.end());
}

// Both handlers accept the edit as it was opened, so the objects carry the default texts. One
// Undo() must remove the whole object and one Redo() must bring back the same description.
TEST(LeaderCommandsTest, EachEntryIsOneStepUndoneAndRedone)
{
    for (const char* className : {"CCom34", "CCom62"}) {
        SCOPED_TRACE(className);
        PulloutBench bench;
        bench.dialogs->text = [](PulloutTextEdit&) { return true; };
        bench.dialogs->balloon = [](PulloutBalloonEdit&) { return true; };
        ASSERT_TRUE(bench.Driver().Start(className));
        bench.Run({Press(0, 0), Press(10, 0), Entry()});
        const PulloutDrawn after = bench.Live();
        // An empty drawing after Undo() proves something only if the entry really added its one
        // object.
        ASSERT_EQ(after.size(), 1U);
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_TRUE(bench.Live().empty());
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), after);
    }
}

} // namespace
} // namespace tarvek::cad::draw

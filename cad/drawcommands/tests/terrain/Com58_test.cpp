// The survey line label and the point marker.
#include "cad/drawcommands/engine/terrain/Com58.h"
#include "cad/drawcommands/engine/terrain/Com60.h"

#include "cad/drawcommands/tests/PulloutTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvek::cad::draw {
namespace {

using namespace pullout_test;
using figure_test::Entry;
using figure_test::Move;
using figure_test::Press;

// The label lies on the ray from the first point through the second: it starts the gap beyond the
// second point and runs on for the length. For (0, 0) to (30, 40) the direction is (0.6, 0.8), so
// gap 0 and length 10 give (30, 40) to (36, 48).
TEST(SurveyLabelTest, TheLabelContinuesTheLineBeyondTheGap)
{
    struct Row {
        CDPoint first;
        CDPoint second;
        double gap;
        double length;
        // Kept as printed text with three decimals, which hides the rounding of slanted
        // directions.
        const char* start;
        const char* end;
    };
    const Row rows[] = {
        {CDPoint(0, 0), CDPoint(0, 20), 5.0, 25.0, "(0.000,25.000)", "(0.000,50.000)"},
        {CDPoint(0, 0), CDPoint(30, 40), 0.0, 10.0, "(30.000,40.000)", "(36.000,48.000)"},
        {CDPoint(10, 10), CDPoint(10, 0), 5.0, 25.0, "(10.000,-5.000)", "(10.000,-30.000)"},
    };
    for (const Row& row : rows) {
        CDPoint start;
        CDPoint end;
        SurveyLabelEnds(row.first, row.second, row.gap, row.length, start, end);
        EXPECT_EQ(RecordingCanvas::P(start), row.start);
        EXPECT_EQ(RecordingCanvas::P(end), row.end);
    }
}

// The text window opens during Start, and the presses then give the line's two points.
TEST(SurveyLabelTest, TheWindowFirstThenTwoPressesGiveTheLabel)
{
    struct Row {
        const char* name;
        double separation;
        std::vector<Step> steps;
        PulloutDrawn expected;
    };
    // The 25 mm come from the text: "NO.0 +0.00" has 10 bytes, each half of the 5 mm width, so 10
    // x 2.5. A second press on the first point gives no direction and is passed over; the next
    // press, at (20, 0), takes its place.
    const Row rows[] = {
        {"gap 5, the text's 25 mm",
         5.0,
         {Press(0, 0), Move(0, 15), Press(0, 20)},
         {"leader (0.000,25.000) (0.000,50.000) 'NO.0 +0.00'"}},
        {"gap 0 starts at the second point",
         0.0,
         {Press(0, 0), Press(0, 20)},
         {"leader (0.000,20.000) (0.000,45.000) 'NO.0 +0.00'"}},
        {"a press on the first point is ignored",
         5.0,
         {Press(0, 0), Press(0, 0), Press(20, 0)},
         {"leader (25.000,0.000) (50.000,0.000) 'NO.0 +0.00'"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PulloutBench bench;
        const double separation = row.separation;
        // Stands in for the user in the window and has to be set before Start. Returning true
        // confirms the edited values.
        bench.dialogs->text = [separation](PulloutTextEdit& edit) {
            edit.separation = separation;
            return true;
        };
        ASSERT_TRUE(bench.Driver().Start("CCom58"));
        bench.Run(row.steps);
        EXPECT_FALSE(bench.Driver().IsRunning());
        EXPECT_EQ(bench.Live(), row.expected);
        // The separation entered is kept in the state, beyond the end of the command.
        EXPECT_EQ(bench.state->Com58().hanare, row.separation);
    }
}

// Runs the command twice, so that the second window shows what the first one left behind.
TEST(SurveyLabelTest, TheWindowOpensWithTheSeparationAndTheKeptSettings)
{
    PulloutBench bench;
    bench.dialogs->text = [](PulloutTextEdit& edit) {
        edit.text = "NO.1";
        edit.width = 4.0;
        edit.separation = 8.0;
        return true;
    };
    ASSERT_TRUE(bench.Driver().Start("CCom58"));
    const auto& shown = bench.host->GuideTexts();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), bench.strings.Get(33149));
    // Completes the first command; its leader is the one found in the drawing at the end.
    bench.Run({Press(0, 0), Press(10, 0)});
    ASSERT_TRUE(bench.Driver().Start("CCom58"));
    // Holds the values as the window opened, before the callback changed them, so the first entry
    // still shows the defaults.
    const auto& opened = bench.dialogs->openedText;
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[0],
              (PulloutTextEdit{"NO.0 +0.00", 5.0, 5.0, 0.0, {"ＭＳ ゴシック", -1}, true, 5.0, "測線の文字設定"}));
    // Text, width and separation are those entered the first time; the remaining values are as
    // before.
    EXPECT_EQ(opened[1], (PulloutTextEdit{"NO.1", 4.0, 5.0, 0.0, {"ＭＳ ゴシック", -1}, true, 8.0, "測線の文字設定"}));
    // "NO.1" at 4 mm: 4 bytes of 2 mm.
    EXPECT_EQ(bench.state->Com58().length, 8.0);
    // The second command ends without a press and so adds no leader.
    bench.Driver().End();
    // From (10, 0) the gap of 8 leads to 18, and the length of 8 to 26.
    EXPECT_EQ(bench.Live(), (PulloutDrawn{"leader (18.000,0.000) (26.000,0.000) 'NO.1'"}));
}

// With one point there is no direction yet, so the second point is taken 10 above the first: (3,
// 4) gives (3, 14), then the gap of 5 gives 19 and the length of 25 gives 44.
TEST(SurveyLabelTest, BeforeTheSecondPressTheBandRunsStraightUp)
{
    PulloutBench bench;
    bench.dialogs->text = [](PulloutTextEdit&) { return true; };
    ASSERT_TRUE(bench.Driver().Start("CCom58"));
    bench.Run({Press(3, 4)});
    const auto* command = dynamic_cast<const CCom58*>(bench.Driver().Running());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(RecordingCanvas::P(command->SecondPoint()), "(3.000,14.000)");
    EXPECT_EQ(RecordingCanvas::P(command->LabelStart()), "(3.000,19.000)");
    EXPECT_EQ(RecordingCanvas::P(command->LabelEnd()), "(3.000,44.000)");
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33148));
}

TEST(SurveyLabelTest, TheBandShowsTheLineAndTheLabel)
{
    PulloutBench bench;
    bench.dialogs->text = [](PulloutTextEdit&) { return true; };
    ASSERT_TRUE(bench.Driver().Start("CCom58"));
    bench.Run({Press(0, 0)});
    // Drops what was drawn so far, so that the lines found below come from the move.
    bench.dc.calls.clear();
    bench.Run({Move(0, 20)});
    const auto& calls = bench.dc.calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "polyline (0.000,0.000) (0.000,20.000)"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "polyline (0.000,25.000) (0.000,50.000)"), calls.end());
}

// The callback changes the separation and then returns false, so 9.0 must not reach the kept
// settings.
TEST(SurveyLabelTest, ACancelledWindowEndsTheCommandAndKeepsTheSettings)
{
    PulloutBench bench;
    bench.dialogs->text = [](PulloutTextEdit& edit) {
        edit.separation = 9.0;
        return false;
    };
    ASSERT_TRUE(bench.Driver().Start("CCom58"));
    EXPECT_FALSE(bench.Driver().IsRunning());
    EXPECT_EQ(bench.state->Com58().hanare, 5.0);
    EXPECT_TRUE(bench.Live().empty());
}

// Both presses together make a single step, and the redo has to bring back the same leader.
TEST(SurveyLabelTest, TheEntryIsOneStepUndoneAndRedone)
{
    PulloutBench bench;
    bench.dialogs->text = [](PulloutTextEdit&) { return true; };
    ASSERT_TRUE(bench.Driver().Start("CCom58"));
    bench.Run({Press(0, 0), Press(0, 20)});
    const PulloutDrawn after = bench.Live();
    ASSERT_EQ(after, (PulloutDrawn{"leader (0.000,25.000) (0.000,50.000) 'NO.0 +0.00'"}));
    ASSERT_TRUE(bench.Driver().Undo());
    EXPECT_TRUE(bench.Live().empty());
    ASSERT_TRUE(bench.Driver().Redo());
    EXPECT_EQ(bench.Live(), after);
}

// Unlike the label command, this one goes on after a press, and each marker is an undo step of its
// own, which can be undone while the command is running.
TEST(PointMarkerTest, EachPressAddsOneMarkerAtOnce)
{
    PulloutBench bench;
    ASSERT_TRUE(bench.Driver().Start("CCom60"));
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33151));
    bench.Run({Press(1, 2)});
    EXPECT_EQ(bench.Live(), (PulloutDrawn{"marker (1.000,2.000)"}));
    bench.Run({Move(5, 5), Press(3, 4)});
    EXPECT_EQ(bench.Live(), (PulloutDrawn{"marker (1.000,2.000)", "marker (3.000,4.000)"}));
    EXPECT_TRUE(bench.Driver().IsRunning());
    EXPECT_FALSE(bench.Driver().CanBack()) << "no step back is offered";
    EXPECT_FALSE(bench.Driver().Back());
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33151));
    ASSERT_TRUE(bench.Driver().Undo());
    EXPECT_EQ(bench.Live(), (PulloutDrawn{"marker (1.000,2.000)"}));
    ASSERT_TRUE(bench.Driver().Redo());
    EXPECT_EQ(bench.Live(), (PulloutDrawn{"marker (1.000,2.000)", "marker (3.000,4.000)"}));
}

TEST(PointMarkerTest, TheMarkerTakesTheDrawingsCurrentProperties)
{
    PulloutBench bench;
    // Set before the start; the 4 is the layer expected on the marker below.
    bench.host->SetProperty(1, 4);
    ASSERT_TRUE(bench.Driver().Start("CCom60"));
    bench.Run({Press(0, 0)});
    const CStroke& marker = *bench.host->Manage().GetStrokeList().begin();
    EXPECT_EQ(marker.GetLayer(), 4);
}

} // namespace
} // namespace tarvek::cad::draw

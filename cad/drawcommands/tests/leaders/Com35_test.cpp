// The arrow lines over bars: the plain kind and the orthogonal one, on a
// selection of bars, through their text window.
#include "cad/drawcommands/engine/leaders/Com29.h"
#include "cad/drawcommands/engine/leaders/Com35.h"

#include "cad/drawcommands/tests/PulloutTestKit.h"

#include "platform/cadcore/Arc.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvek::cad::draw {
namespace {

using namespace pullout_test;
using figure_test::Entry;
using figure_test::Move;
using figure_test::Press;

// Three level bars 10 apart, y = 0, 10 and 20, from x = 0 to 100.
void arrowsThreeBars(PulloutBench& bench, bool selected)
{
    // The bars go in from the lowest to the highest. kArrowsBars lists them in the same order, and
    // the comparisons with Live() depend on it.
    for (double y : {0.0, 10.0, 20.0})
        bench.AddLine({CDPoint(0, y), CDPoint(100, y)}, selected);
}

const char* const kArrowsBars[] = {"line (0.000,0.000) (100.000,0.000)", "line (0.000,10.000) (100.000,10.000)",
                                   "line (0.000,20.000) (100.000,20.000)"};

// The leader comes last because an entry is added behind the objects already in the drawing.
PulloutDrawn arrowsBarsAnd(const std::string& leader)
{
    PulloutDrawn out(std::begin(kArrowsBars), std::end(kArrowsBars));
    out.push_back(leader);
    return out;
}

// The first press picks a bar and gives the start on it, the second the bend, the third the end.
// The bars crossed between start and bend give the arrow points, ordered by their distance from
// the start.
TEST(ArrowLinesTest, TheFirstLegsCrossingsWithTheBarsBecomeTheArrowPoints)
{
    // The leader's description gives n with the number of arrow points, then those points, the
    // bend and the end, the text, and the marks as [large/small]. Marks left empty show as [/].
    struct Row {
        const char* name;
        const char* className;
        std::vector<Step> steps;
        std::string leader;
    };
    // In the first row the press at (50, 1) starts on the bar at y = 0, and the leg to (50, 30)
    // crosses y = 0, 10 and 20, hence n3. In the third the leg stops at y = 15, so the bar at 20
    // stays out. In the last row the start is on the middle bar and the leg runs down, crossing y
    // = 10 and 0 but not 20. For the orthogonal kind the press chooses only the bar; the start
    // takes its x from the bend.
    const Row rows[] = {
        {"three bars crossed from the lowest: sorted from the start",
         "CCom35",
         {Press(50, 1), Move(50, 30), Press(50, 30), Move(80, 30), Press(80, 30)},
         "arrows n3 (50.000,0.000) (50.000,10.000) (50.000,20.000) (50.000,30.000) (80.000,30.000) "
         "'ここに文字を入力します' [/]"},
        {"crossed from the highest downwards: sorted from the start again",
         "CCom35",
         {Press(30, 22), Move(30, -5), Press(30, -5), Press(0, -5)},
         "arrows n3 (30.000,20.000) (30.000,10.000) (30.000,0.000) (30.000,-5.000) (0.000,-5.000) "
         "'ここに文字を入力します' [/]"},
        {"a leg ending between the bars crosses two",
         "CCom35",
         {Press(40, 1), Press(40, 15), Press(60, 15)},
         "arrows n2 (40.000,0.000) (40.000,10.000) (40.000,15.000) (60.000,15.000) 'ここに文字を入力します' [/]"},
        {"orthogonal: the start is the foot of the bend on the picked bar",
         "CCom29",
         {Press(10, 1), Move(20, 40), Move(40, 30), Press(40, 30), Press(70, 30)},
         "arrows n3 (40.000,0.000) (40.000,10.000) (40.000,20.000) (40.000,30.000) (70.000,30.000) "
         "'ここに文字を入力します' [/]"},
        {"orthogonal: the middle bar picked, the leg downwards",
         "CCom29",
         {Press(90, 11), Press(60, -10), Press(60, -20)},
         "arrows n2 (60.000,10.000) (60.000,0.000) (60.000,-10.000) (60.000,-20.000) 'ここに文字を入力します' [/]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PulloutBench bench;
        bench.dialogs->iron = [](PulloutIronEdit&) { return true; };
        // The bars must be selected before Start(); otherwise the command would first ask for a
        // selection and ignore the presses.
        arrowsThreeBars(bench, true);
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.steps);
        EXPECT_FALSE(bench.Driver().IsRunning()) << "each entry ends the command";
        EXPECT_EQ(bench.Live(), arrowsBarsAnd(row.leader));
        EXPECT_EQ(bench.dialogs->openedIron.size(), 1U);
    }
}

// The foot lies where the line through the centre and the cursor meets the arc. The cursor's own
// side is tried first, then the opposite side, and if the arc has neither angle, its end nearer to
// the cursor is taken.
TEST(ArrowLinesTest, OnAnArcTheStartFollowsTheRadiusThroughTheCursor)
{
    // The quarter arc about (0, 0), radius 10, from 0 to 90 degrees.
    const CArc arc(CDPoint(0, 0), 10.0, 1, 0.0, 1.5707963268);
    struct Row {
        const char* name;
        CDPoint cursor;
        const char* expected;
    };
    // (20, 20) lies at 45 degrees, giving 10 * cos 45 = 7.071. (-20, -20) lies at 225 degrees, off
    // the arc, but the opposite 45 is on it. For (20, -20) both 315 and 135 degrees are off; the
    // start (10, 0) is about 22.4 away and the end (0, 10) about 36.1, so the start wins.
    const Row rows[] = {
        {"on the radius through the cursor", CDPoint(20, 20), "(7.071,7.071)"},
        {"through the opposite point", CDPoint(-20, -20), "(7.071,7.071)"},
        {"the nearer end: the start", CDPoint(20, -20), "(10.000,0.000)"},
        {"the nearer end: the end", CDPoint(-20, 20), "(0.000,10.000)"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RecordingCanvas::P(RightArrowsArcFoot(arc, row.cursor)), row.expected) << row.name;
    // Start and end angle are equal here, which read as an arc would leave no room for an angle.
    // The foot must still follow the cursor, straight down at (0, -10).
    const CArc circle(CDPoint(0, 0), 10.0, 0, 0.0, 0.0);
    EXPECT_EQ(RecordingCanvas::P(RightArrowsArcFoot(circle, CDPoint(0, -30))), "(0.000,-10.000)")
        << "a whole circle has every angle";
}

TEST(ArrowLinesTest, AnAngleLiesOnTheArcBetweenItsEnds)
{
    struct Row {
        double x;
        double s;
        double e;
        bool on;
    };
    const Row rows[] = {
        {1.0, 0.5, 2.0, true}, {0.5, 0.5, 2.0, false}, {2.5, 0.5, 2.0, false},
        {6.0, 5.0, 1.0, true}, {0.5, 5.0, 1.0, true},  {3.0, 5.0, 1.0, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RightArrowsOnArc(row.x, row.s, row.e), row.on) << row.x << " on " << row.s << ".." << row.e;
}

// The press at (9, 3) only picks the arc. The bend at (20, 20) then puts the start on the radius
// at 45 degrees, and the leg from there outwards meets the arc just once, hence n1.
TEST(ArrowLinesTest, OrthogonalOnAnArcTheLegLiesOnTheRadius)
{
    PulloutBench bench;
    bench.dialogs->iron = [](PulloutIronEdit&) { return true; };
    auto arc = std::make_unique<CArc>(CDPoint(0, 0), 10.0, 1, 0.0, 1.5707963268);
    bench.host->Manage().AddTail(std::move(arc)).SetSnap(1);
    ASSERT_TRUE(bench.Driver().Start("CCom29"));
    bench.Run({Press(9, 3), Move(30, 30), Press(20, 20), Press(40, 20)});
    const PulloutDrawn live = bench.Live();
    ASSERT_EQ(live.size(), 2U);
    EXPECT_EQ(live[1], "arrows n1 (7.071,7.071) (20.000,20.000) (40.000,20.000) 'ここに文字を入力します' [/]");
}

// The command starts in a selecting stage when no bar is selected, takes over the drawing's
// selection filter for that time, and accepts points only after SelectEnter(). The steps below
// must keep this order, as each one checks the stage left by the one before.
TEST(ArrowLinesTest, WithoutASelectionOfBarsOnlyBarsCanBeSelected)
{
    PulloutBench bench;
    arrowsThreeBars(bench, false);
    // A pull-out is no bar: selected alone it is dropped for the selection.
    const CLine leg = [] {
        CLine l;
        l.AddPt(CDPoint(0, 50));
        l.AddPt(CDPoint(10, 50));
        return l;
    }();
    // Something is selected when the command starts, so the test covers a selection of the wrong
    // kind and not just an empty one.
    bench.host->Manage().AddTail(std::make_unique<CPulloutLine>(&leg, "x")).SetSnap(1);
    // Taken by value before Start(), because the command puts its own filter in place and this
    // copy is what End() is measured against.
    const CObjManage::SnapFilter filterBefore = bench.host->Manage().GetSnapFilter();
    ASSERT_TRUE(bench.Driver().Start("CCom35"));
    // The reference is good only while the command runs; after End() the checks go through the
    // host instead.
    CComBase& command = *bench.Driver().Running();
    EXPECT_EQ(command.GetSelectRequest(), 1);
    EXPECT_EQ(bench.host->Manage().IsSnaped(), 0) << "the selection without a bar is cleared";
    EXPECT_EQ(command.GetSnapFilter(), (std::array<int, 10>{0, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33068));
    bench.Run({Press(50, 1)});
    EXPECT_EQ(command.GetCT(), 0) << "a press without bars is ignored";
    // The user selects two bars and confirms.
    bench.host->Manage().QueryBox(CVect(CDPoint(-1, -1), CDPoint(101, 1))).front()->SetSnap(1);
    ASSERT_TRUE(bench.Driver().SelectEnter());
    EXPECT_EQ(command.GetSelectRequest(), 0) << "the presses are the command's again";
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33069));
    // The same press that was ignored during the selection now counts as the first point.
    bench.Run({Press(50, 1)});
    EXPECT_EQ(command.GetCT(), 1);
    bench.Driver().End();
    EXPECT_EQ(bench.host->Manage().GetSnapFilter(), filterBefore) << "the drawing's filter comes back";
}

// Changed: a first press that finds no bar is ignored (it became a start at
// the drawing's origin).
TEST(ArrowLinesTest, AFirstPressOnNoBarIsIgnored)
{
    // The bench lends only its state here. The commands are built directly and given no bars, so
    // each lookup has to report that nothing was found: an empty optional for the start point,
    // null for the bar.
    PulloutBench bench;
    HostStrings strings;
    CCom35 arrows(strings, bench.state);
    EXPECT_FALSE(arrows.GetStartIronPoint(CDPoint(5, 5)).has_value()) << "no bars";
    CCom29 orthogonal(strings, bench.state);
    EXPECT_FALSE(orthogonal.GetStartIronPoint(CDPoint(5, 5)).has_value()) << "no bar picked";
    EXPECT_EQ(orthogonal.GetStartIron(CDPoint(5, 5)), nullptr);
}

// Before the first two presses the kinds show guides of their own, since the first press means a
// start for one and a choice of bar for the other. From the bend on, both ask for the end with the
// same text.
TEST(ArrowLinesTest, GuideTextsFollowTheStage)
{
    struct Row {
        const char* className;
        std::vector<Step> steps;
        int guide;
    };
    const Row rows[] = {
        {"CCom35", {}, 33069}, {"CCom35", {Press(50, 1)}, 33070}, {"CCom35", {Press(50, 1), Press(50, 30)}, 33092},
        {"CCom29", {}, 33056}, {"CCom29", {Press(50, 1)}, 33057}, {"CCom29", {Press(50, 1), Press(50, 30)}, 33092},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.className) + " " + std::to_string(row.guide));
        PulloutBench bench;
        arrowsThreeBars(bench, true);
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.steps);
        EXPECT_EQ(bench.Guide(), bench.strings.Get(row.guide));
    }
    // With no bar selected, the orthogonal kind starts in the selecting stage and shows the guide
    // for that.
    PulloutBench bench;
    ASSERT_TRUE(bench.Driver().Start("CCom29"));
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33055));
}

// Both kinds keep their texts in the one state behind Com35(), so what is typed under CCom35 is
// proposed by CCom29. The second use is cancelled, which must leave both the drawing and the kept
// texts as they were.
TEST(ArrowLinesTest, TheTextsTypedLastAreProposedAtTheNextUseOfEitherKind)
{
    PulloutBench bench;
    arrowsThreeBars(bench, true);
    bench.dialogs->iron = [](PulloutIronEdit& edit) {
        edit.text = "D13@200";
        edit.largeMark = "A";
        edit.smallMark = "1";
        return true;
    };
    ASSERT_TRUE(bench.Driver().Start("CCom35"));
    bench.Run({Press(50, 1), Press(50, 30), Press(80, 30)});
    ASSERT_TRUE(bench.Driver().Start("CCom29"));
    // Without a handler the window counts as cancelled, yet its opening is still recorded, which
    // is why two openings are expected below.
    bench.dialogs->iron = nullptr; // cancelled
    bench.Run({Press(20, 1), Press(20, 30), Press(0, 30)});
    ASSERT_EQ(bench.dialogs->openedIron.size(), 2U);
    EXPECT_EQ(bench.dialogs->openedIron[0].text, "ここに文字を入力します");
    EXPECT_EQ(bench.dialogs->openedIron[0].largeMark, "");
    EXPECT_EQ(bench.dialogs->openedIron[1].text, "D13@200");
    EXPECT_EQ(bench.dialogs->openedIron[1].largeMark, "A");
    EXPECT_EQ(bench.dialogs->openedIron[1].smallMark, "1");
    EXPECT_EQ(bench.Live(), arrowsBarsAnd("arrows n3 (50.000,0.000) (50.000,10.000) (50.000,20.000) "
                                          "(50.000,30.000) (80.000,30.000) 'D13@200' [A/1]"))
        << "the cancelled one adds nothing";
    EXPECT_FALSE(bench.Driver().IsRunning());
    EXPECT_EQ(bench.state->Com35().text, "D13@200") << "a cancel keeps the texts";
    EXPECT_NE(std::find(bench.host->GuideTexts().begin(), bench.host->GuideTexts().end(), bench.strings.Get(33093)),
              bench.host->GuideTexts().end());
}

// Until the bend is given, the leg is drawn again at each move from the foot of the cursor on the
// picked bar to the cursor itself.
TEST(ArrowLinesTest, TheOrthogonalFirstLegFollowsTheCursorAtARightAngle)
{
    PulloutBench bench;
    arrowsThreeBars(bench, true);
    ASSERT_TRUE(bench.Driver().Start("CCom29"));
    bench.Run({Press(10, 1)});
    struct Row {
        CDPoint cursor;
        const char* leg;
    };
    // The second cursor lies left of the bar, which begins at x = 0. The foot is (-5, 0) all the
    // same: it is taken on the bar's line prolonged, not held at the bar's end.
    const Row rows[] = {{CDPoint(25, 30), "polyline (25.000,0.000) (25.000,30.000)"},
                        {CDPoint(-5, -8), "polyline (-5.000,0.000) (-5.000,-8.000)"}};
    for (const Row& row : rows) {
        bench.dc.calls.clear();
        bench.Driver().MoveAt(bench.dc, row.cursor);
        const auto& calls = bench.dc.calls;
        EXPECT_NE(std::find(calls.begin(), calls.end(), row.leg), calls.end()) << row.leg;
    }
    // Once the bend is given, a repaint draws the fixed first leg again.
    bench.Run({Press(30, 30)});
    bench.dc.calls.clear();
    bench.Driver().Repaint(bench.dc);
    const auto& calls = bench.dc.calls;
    // The fixed leg is drawn from the bend to the foot, the reverse of the moving one. The calls
    // are compared as text, so the order of the points matters.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "polyline (30.000,30.000) (30.000,0.000)"), calls.end());
}

// The bars were in the drawing before the command began, so one Undo() must take away the leader
// alone and leave the three of them.
TEST(ArrowLinesTest, EachEntryIsOneStepUndoneAndRedone)
{
    for (const char* className : {"CCom35", "CCom29"}) {
        SCOPED_TRACE(className);
        PulloutBench bench;
        bench.dialogs->iron = [](PulloutIronEdit&) { return true; };
        arrowsThreeBars(bench, true);
        const PulloutDrawn before = bench.Live();
        ASSERT_TRUE(bench.Driver().Start(className));
        bench.Run({Press(50, 1), Press(50, 30), Press(80, 30)});
        const PulloutDrawn after = bench.Live();
        // Three bars and the new leader.
        ASSERT_EQ(after.size(), 4U);
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_EQ(bench.Live(), before);
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), after);
    }
}

// Start and bend are given but the end is missing, so there is no complete leader. The entry
// stroke returns null before any window opens, and the bars stay untouched.
TEST(ArrowLinesTest, AnEntryBeforeTheEndDiscardsTheLeaderAndEndsTheCommand)
{
    PulloutBench bench;
    bench.dialogs->iron = [](PulloutIronEdit&) { return true; };
    arrowsThreeBars(bench, true);
    ASSERT_TRUE(bench.Driver().Start("CCom35"));
    bench.Run({Press(50, 1), Press(50, 30)});
    EXPECT_EQ(bench.Driver().Running()->OnEntryStroke(), nullptr);
    EXPECT_EQ(bench.host->EndRequests(), 1);
    EXPECT_TRUE(bench.dialogs->openedIron.empty());
    EXPECT_EQ(bench.Live().size(), 3U);
}

} // namespace
} // namespace tarvek::cad::draw

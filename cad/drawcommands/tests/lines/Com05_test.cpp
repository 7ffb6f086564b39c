// The one-side parallels: the dialog's settings, the pick, the parallels
// that follow the cursor in the three placements, the entry as one group and
// one undo step, and the ways out that leave nothing of the command behind.
#include "cad/drawcommands/engine/circles/Com10.h"
#include "cad/drawcommands/engine/lines/Com05.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// A host whose list hand-over can fail, or run a test's look inside it.
class ParallelTestHost final : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    // A pen of its own, so that a band drawn with another shows.
    CanvasPen GetRubberPen() override { return CanvasPen{255, 0.25, {}}; }
    // The callback runs before the refusal, so a test can look at the command in the middle of a
    // hand-over that is about to fail. A refused list never reaches the base class, which is why a
    // failed entry can be checked by the document staying as it was.
    void AddEntities(CMyObList& list) override
    {
        if (during)
            during();
        if (refuse)
            throw std::runtime_error("hand-over refused");
        HeadlessHost::AddEntities(list);
    }
    bool refuse = false;
    std::function<void()> during;
};

// The bench: the library on a state with the test's dialogs, and a picked
// line from (0, 0) to (100, 0) in the drawing.
class ParallelTestBench : public BasicBench<ParallelTestHost> {
public:
    // Delegating lets one dialogs object serve both the base bench and the member below. The
    // answers a test writes to dialogs are then the ones the command is given.
    ParallelTestBench() : ParallelTestBench(std::make_shared<ParallelDialogs>()) {}
    explicit ParallelTestBench(const std::shared_ptr<ParallelDialogs>& fakes) : BasicBench(fakes), dialogs(fakes)
    {
        // The stroke is handed over to the drawing, and source only points at it there. It is the
        // first stroke in the list, so it has index 0 and comes first in the expected figures.
        auto line = std::make_unique<CLine>();
        line->AddPt(CDPoint(0, 0));
        line->AddPt(CDPoint(100, 0));
        source = &host->Manage().AddTail(std::move(line));
    }

    // Valid only while CCom05 is running: the pointer is dereferenced unchecked, and the reference
    // cast throws std::bad_cast for another command. A reference kept from here must not be used
    // once the driver has ended the command.
    CCom05& Command() { return dynamic_cast<CCom05&>(*Driver().Running()); }

    // The answer has to be in place before the driver starts, because the command asks its dialog
    // during the start. Start returning true does not mean that the command is still running,
    // since a cancelled dialog ends it at once.
    bool Start(const CCom05Settings& settings)
    {
        dialogs->answer = settings;
        return Driver().Start("CCom05");
    }

    // Lists the group numbers of the live strokes in drawing order. Strokes taken back by an undo
    // stay in the list marked as erased, so they have to be skipped for the result to line up with
    // Live().
    std::vector<int> Groups()
    {
        std::vector<int> out;
        for (const CStroke& s : host->Manage().GetStrokeList())
            if (!CObjManage::IsErased(s))
                out.push_back(s.GetGroupID());
        return out;
    }

    std::shared_ptr<ParallelDialogs> dialogs;
    CStroke* source = nullptr;
};

// Spacing 10 drawing millimetres (unit 2, 図上 mm).
CCom05Settings parallelSettings(int count, int placement, double spacing = 10.0)
{
    // Placement 0 uses the spacing and the count, and takes just the side from the cursor.
    // Placement 1 uses the spacing and works out the count from the cursor's distance. Placement 2
    // uses the count and divides the cursor's distance by it.
    return CCom05Settings{spacing, 2, count, placement};
}

const char* const kParallelSource = "line (0.000,0.000) (100.000,0.000)";

// Fits the bench's own source alone, whose parallels keep x from 0 to 100 and differ in y. The
// number goes through the canvas's formatter so that the text can match the recorded figures
// exactly.
std::string parallelAt(double y)
{
    return "line (0.000," + RecordingCanvas::N(y) + ") (100.000," + RecordingCanvas::N(y) + ")";
}

TEST(ParallelCommandTest, TheParallelsFollowTheCursorInEachPlacement)
{
    struct Row {
        const char* name;
        CCom05Settings settings;
        std::vector<Step> steps;
        Figures expected;
    };
    // Distances are counted from the source at y = 0. In placement 2 with count 2, a cursor at -7
    // gives steps of 7 / 2, so -3.5 and -7. In placement 1 with spacing 10, a cursor at 35 has
    // room for three whole spacings, 10, 20 and 30, although the count asked for is 1; at 5 there
    // is room for none.
    const Row rows[] = {
        {"placement 2: count 3, cursor 30 away: 10, 20, 30",
         parallelSettings(3, 2),
         {Press(50, 0.5), Move(50, 30), Press(50, 30)},
         {kParallelSource, parallelAt(10), parallelAt(20), parallelAt(30)}},
        {"placement 2: the last one at the cursor's distance, on its side",
         parallelSettings(2, 2),
         {Press(50, 0.5), Move(20, -7), Press(20, -7)},
         {kParallelSource, parallelAt(-3.5), parallelAt(-7)}},
        {"placement 2: the cursor on the entity puts them all on it",
         parallelSettings(2, 2),
         {Press(50, 0.5), Move(50, 0), Press(50, 0)},
         {kParallelSource, kParallelSource, kParallelSource}},
        {"placement 0: count 2 at whole spacings below",
         parallelSettings(2, 0),
         {Press(50, 0.5), Move(50, -3), Press(50, -3)},
         {kParallelSource, parallelAt(-10), parallelAt(-20)}},
        {"placement 0: the other side moves them there, the distances kept",
         parallelSettings(2, 0),
         {Press(50, 0.5), Move(50, -3), Move(50, 40), Press(50, 40)},
         {kParallelSource, parallelAt(10), parallelAt(20)}},
        {"placement 1: as many whole spacings as reach the cursor",
         parallelSettings(1, 1),
         {Press(50, 0.5), Move(50, 35), Press(50, 35)},
         {kParallelSource, parallelAt(10), parallelAt(20), parallelAt(30)}},
        {"placement 1: one spacing exactly reaches",
         parallelSettings(1, 1),
         {Press(50, 0.5), Move(50, -10), Press(50, -10)},
         {kParallelSource, parallelAt(-10)}},
        {"placement 1: nearer than one spacing: none",
         parallelSettings(5, 1),
         {Press(50, 0.5), Move(50, 5), Press(50, 5)},
         {kParallelSource}},
        // Changed: spacing 0 gives none (it divided by zero).
        {"placement 1: spacing 0: none",
         parallelSettings(5, 1, 0.0),
         {Press(50, 0.5), Move(50, 35), Press(50, 35)},
         {kParallelSource}},
        {"the distance is the segment's line's, beyond its end too",
         parallelSettings(1, 2),
         {Press(50, 0.5), Move(150, 12), Press(150, 12)},
         {kParallelSource, parallelAt(12)}},
        {"a press beside everything picks nothing and waits",
         parallelSettings(1, 2),
         {Press(50, 20), Move(50, 30)},
         {kParallelSource}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ParallelTestBench bench;
        ASSERT_TRUE(bench.Start(row.settings));
        bench.Run(row.steps);
        // The counter is 0 after a completed entry and also after a press that picked nothing, so
        // both kinds of row can share this check. It has to be read before End(), as Command()
        // needs the running command.
        EXPECT_EQ(bench.Command().GetCT(), 0);
        bench.Driver().End();
        EXPECT_EQ(bench.Live(), row.expected);
    }
}

// Each segment is shifted square to itself and the shifted lines are cut at their crossing. At
// distance 1 to the left the first segment runs at y = 1 and the second at x = 9, so the corner is
// (9, 1). At 2 to the right it moves outwards to (12, -2). The free ends keep x = 0 and y = 10.
TEST(ParallelCommandTest, ABentLineGivesMitredParallels)
{
    struct Row {
        CCom05Settings settings;
        CDPoint cursor;
        Figures parallels;
    };
    // The line (0, 0) (10, 0) (10, 10), picked on its first segment; its
    // left is above the first segment and inside the corner.
    const Row rows[] = {
        {parallelSettings(2, 0, 1.0),
         CDPoint(5, 3),
         {"line (0.000,1.000) (9.000,1.000) (9.000,10.000)", "line (0.000,2.000) (8.000,2.000) (8.000,10.000)"}},
        {parallelSettings(2, 2),
         CDPoint(5, -4),
         {"line (0.000,-2.000) (12.000,-2.000) (12.000,10.000)",
          "line (0.000,-4.000) (14.000,-4.000) (14.000,10.000)"}},
        {parallelSettings(1, 0, 3.0), CDPoint(5, 3), {"line (0.000,3.000) (7.000,3.000) (7.000,10.000)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.parallels.front());
        ParallelTestBench bench;
        // The straight source would lie under the first segment and compete for the pick, so it
        // goes first. Being erased, it is absent from Live(), and the bent line is then the first
        // figure.
        bench.host->Manage().EraseStroke(*bench.source);
        auto bent = std::make_unique<CLine>();
        for (const CDPoint& q : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 10)})
            bent->AddPt(q);
        bench.host->Manage().AddTail(std::move(bent));
        ASSERT_TRUE(bench.Start(row.settings));
        bench.Run({Press(5, 0.5), Move(row.cursor.x, row.cursor.y), Press(row.cursor.x, row.cursor.y)});
        Figures expected{"line (0.000,0.000) (10.000,0.000) (10.000,10.000)"};
        expected.insert(expected.end(), row.parallels.begin(), row.parallels.end());
        EXPECT_EQ(bench.Live(), expected);
    }
}

// Changed: a far cursor in placement 1 asked for millions; the dialog's
// limit of 10,000 holds.
TEST(ParallelCommandTest, NoPlacementMakesMoreThanTenThousand)
{
    // A million spacings, and more than any integer holds.
    for (const double spacing : {0.001, 1e-300}) {
        // With the cursor 1e6 away the quotients are 1e9 and 1e306. The second is still a finite
        // double but far outside any integer type, and converting it before limiting it would be
        // undefined behaviour.
        SCOPED_TRACE(spacing);
        ParallelTestBench bench;
        ASSERT_TRUE(bench.Start(parallelSettings(1, 1, spacing)));
        bench.Run({Press(50, 0.5), Move(50, 1e6)});
        // The limit is checked on the held copies as well as after the entry, since the preview
        // already has to stay within it. The live count is one higher because of the source.
        EXPECT_EQ(bench.Command().Copies().GetCount(), 10000);
        bench.Run({Press(50, 1e6)});
        EXPECT_EQ(bench.host->Manage().GetLiveCount(), 10001);
    }
}

// At 1:100 the five rows work out as 1000 / 100, 1 * 1000 / 100, 10 unchanged, 0.01 * 1000, and 0.
// Units 0 and 1 are thus divided by the scale, while units 2 and 3 are already sizes on the
// drawing.
TEST(ParallelCommandTest, TheSpacingIsTheValueInItsUnit)
{
    struct Row {
        double value;
        int unit;
        double expected;
    };
    // The drawing at 1:100.
    const Row rows[] = {{1000.0, 0, 10.0}, {1.0, 1, 10.0}, {10.0, 2, 10.0}, {0.01, 3, 10.0}, {0.0, 0, 0.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.unit);
        ParallelTestBench bench;
        bench.host->SetProperty(stroke_property::kScale, 100);
        ASSERT_TRUE(bench.Start(CCom05Settings{row.value, row.unit, 1, 0}));
        EXPECT_NEAR(bench.Command().Spacing(), row.expected, 1e-9);
    }
}

TEST(ParallelCommandTest, EachEntryIsOneGroupAndOneUndoStep)
{
    ParallelTestBench bench;
    ASSERT_TRUE(bench.Start(parallelSettings(2, 0)));
    bench.Run({Press(50, 0.5), Move(50, 5), Press(50, 5)});
    const Figures first = bench.Live();
    // Picks the same source again from below; the first entry's copies at 10 and 20 are too far
    // away to be taken instead. The second entry gets its own group, 2, while the source stays in
    // group 0.
    bench.Run({Press(50, -0.5), Move(50, -5), Press(50, -5)});
    const Figures both = bench.Live();
    EXPECT_EQ(both, (Figures{kParallelSource, parallelAt(10), parallelAt(20), parallelAt(-10), parallelAt(-20)}));
    EXPECT_EQ(bench.Groups(), (std::vector<int>{0, 1, 1, 2, 2}));

    ASSERT_TRUE(bench.Driver().Undo());
    EXPECT_EQ(bench.Live(), first);
    ASSERT_TRUE(bench.Driver().Undo());
    EXPECT_EQ(bench.Live(), (Figures{kParallelSource}));
    // The bench put its line straight into the drawing, outside any step. After the two entries
    // are undone there is nothing further to take back, and the source remains.
    EXPECT_FALSE(bench.Driver().Steps().CanUndo());
    ASSERT_TRUE(bench.Driver().Redo());
    EXPECT_EQ(bench.Live(), first);
    ASSERT_TRUE(bench.Driver().Redo());
    EXPECT_EQ(bench.Live(), both);
}

TEST(ParallelCommandTest, TheCopiesTakeTheDrawingsPropertiesAndComeInUnselected)
{
    ParallelTestBench bench;
    // Set when the source already exists, so 3 and 4 are the drawing's current values and not ones
    // the source was built with. The copy sits at index 1, right behind the source.
    bench.host->SetProperty(stroke_property::kLineType, 3);
    bench.host->SetProperty(stroke_property::kLayer, 4);
    ASSERT_TRUE(bench.Start(parallelSettings(1, 2)));
    bench.Run({Press(50, 0.5), Move(50, 5), Press(50, 5)});
    const CStroke& copy = bench.host->Manage().GetStrokeList().GetAt(1);
    EXPECT_EQ(copy.GetLineType(), 3);
    EXPECT_EQ(copy.GetLayer(), 4);
    // Neither the copy nor its source stays selected.
    EXPECT_EQ(copy.GetSnap(), 0);
    EXPECT_EQ(bench.source->GetSnap(), 0);
}

// The host's undo and redo end the running command: what it held between
// its presses is freed, and the picked entity is let go.
TEST(ParallelCommandTest, UndoAndRedoLeaveNothingTheCommandHeldOnTheDocument)
{
    for (const bool redo : {false, true}) {
        SCOPED_TRACE(redo ? "redo" : "undo");
        ParallelTestBench bench;
        ASSERT_TRUE(bench.Start(parallelSettings(3, 2)));
        bench.Run({Press(50, 0.5), Move(50, 30), Press(50, 30)});
        // A redo needs something undone first. That undo also ends the running command, so the
        // command is started again before the second cycle can hold its copies.
        if (redo) {
            ASSERT_TRUE(bench.Driver().Undo());
            ASSERT_TRUE(bench.Start(parallelSettings(3, 2)));
        }
        // A second cycle held on the other side.
        bench.Run({Press(50, -0.5), Move(50, -30)});
        // Confirms that there really is something to lose: three copies held and the source
        // highlighted. Without this the checks after the undo or redo could pass on an idle
        // command.
        ASSERT_EQ(bench.Command().Copies().GetCount(), 3);
        EXPECT_EQ(bench.source->IsHilight(), 1);
        ASSERT_TRUE(redo ? bench.Driver().Redo() : bench.Driver().Undo());
        EXPECT_FALSE(bench.Driver().IsRunning());
        // The undo takes back the first entry and leaves the source, while the redo brings back
        // the three parallels above it. The held ones at -10, -20 and -30 must appear in neither
        // case.
        const Figures expected =
            redo ? Figures{kParallelSource, parallelAt(10), parallelAt(20), parallelAt(30)} : Figures{kParallelSource};
        EXPECT_EQ(bench.Live(), expected);
        // The source and the first entry's three (kept erased for a redo):
        // none of the held copies reached the document.
        EXPECT_EQ(bench.host->Manage().GetStrokeList().GetCount(), 4);
        EXPECT_EQ(bench.source->IsHilight(), 0);
        EXPECT_EQ(bench.source->GetSnap(), 0);
    }
}

TEST(ParallelCommandTest, AnEntryBeforeTheSideDiscardsTheCopiesAndEnds)
{
    ParallelTestBench bench;
    ASSERT_TRUE(bench.Start(parallelSettings(2, 0)));
    bench.Run({Press(50, 0.5), Move(50, 5)});
    EXPECT_FALSE(bench.Driver().CanEntry());
    // OnEntryStroke is called directly, because the driver reports that no entry is possible until
    // the side has been pressed. The command asks the host to end it but lives on until End(), so
    // the reference stays usable for the checks in between.
    CCom05& command = bench.Command();
    EXPECT_EQ(command.OnEntryStroke(), nullptr);
    EXPECT_TRUE(command.Copies().IsEmpty());
    EXPECT_EQ(bench.host->EndRequests(), 1);
    EXPECT_EQ(bench.source->IsHilight(), 0);
    bench.Driver().End();
    EXPECT_EQ(bench.Live(), (Figures{kParallelSource}));
}

TEST(ParallelCommandTest, AnEntryWithoutCopiesOnlyLetsThePickGo)
{
    ParallelTestBench bench;
    // Placement 1 with spacing 10 and the cursor 5 away makes no copies. Unlike an entry before
    // the side press, this completes the cycle: the highlight goes, no end is requested, and the
    // command waits for the next pick.
    ASSERT_TRUE(bench.Start(parallelSettings(1, 1)));
    bench.Run({Press(50, 0.5), Move(50, 5)});
    EXPECT_EQ(bench.source->IsHilight(), 1);
    bench.Run({Press(50, 5)});
    EXPECT_EQ(bench.source->IsHilight(), 0);
    EXPECT_EQ(bench.host->EndRequests(), 0);
    EXPECT_TRUE(bench.Driver().IsRunning());
    EXPECT_EQ(bench.Live(), (Figures{kParallelSource}));
}

TEST(ParallelCommandTest, AKindWithoutParallelsGivesNone)
{
    ParallelTestBench bench;
    // The press at (10, 50) falls on the end of the ellipse's long axis. The pick itself succeeds
    // and moves the counter to 1; it is the making of parallels that yields an empty list, so the
    // second press adds nothing to the two strokes.
    bench.host->Manage().AddTail(std::make_unique<CEllipse>(CDPoint(0, 50), 10.0, 5.0, 0.0, 0.0, kFigureFullTurn, 0));
    ASSERT_TRUE(bench.Start(parallelSettings(2, 0)));
    bench.Run({Press(10, 50), Move(20, 50)});
    EXPECT_EQ(bench.Command().GetCT(), 1);
    EXPECT_TRUE(bench.Command().Copies().IsEmpty());
    bench.Run({Press(20, 50)});
    EXPECT_EQ(bench.host->Manage().GetLiveCount(), 2);
}

TEST(ParallelCommandTest, AnArcGivesArcsAtTheSpacings)
{
    ParallelTestBench bench;
    bench.host->Manage().AddTail(std::make_unique<CArc>(CDPoint(0, 50), 10.0, 0, 0.0, kFigureFullTurn));
    ASSERT_TRUE(bench.Start(parallelSettings(2, 0, 2.0)));
    // The cursor at 15 is outside the radius of 10, so the arcs grow by the spacing to 12 and 14.
    // Its own distance of 5 plays no part in placement 0.
    bench.Run({Press(10, 50), Move(15, 50), Press(15, 50)});
    const Figures live = bench.Live();
    ASSERT_EQ(live.size(), 4U);
    // Indexes 0 and 1 are the bench's line and the source arc. The 28 characters cover the centre,
    // the radius and the first letter after it; the rest of the description is left out of the
    // comparison.
    EXPECT_EQ(live[2].substr(0, 28), "arc (0.000,50.000) r12.000 f");
    EXPECT_EQ(live[3].substr(0, 28), "arc (0.000,50.000) r14.000 f");
}

TEST(ParallelCommandTest, TheDialogsSettingsComeBackAtTheNextStart)
{
    ParallelTestBench bench;
    ASSERT_EQ(bench.state->Com05Settings(), (CCom05Settings{1000.0, 0, 1, 0}));
    ASSERT_TRUE(bench.Start(CCom05Settings{25.0, 3, 7, 2}));
    bench.Driver().End();
    // An empty answer makes the dialog cancel. The second start therefore shows what was kept from
    // the first one without replacing it, and the single end request counted below comes from this
    // cancel.
    bench.dialogs->answer.reset();
    ASSERT_TRUE(bench.Driver().Start("CCom05"));
    ASSERT_EQ(bench.dialogs->shown.size(), 2U);
    EXPECT_EQ(bench.dialogs->shown[0], (CCom05Settings{1000.0, 0, 1, 0}));
    EXPECT_EQ(bench.dialogs->shown[1], (CCom05Settings{25.0, 3, 7, 2}));
    EXPECT_EQ(bench.dialogs->captions[1], "平行線（片側）");
    // A cancel ends the command and keeps the settings.
    EXPECT_FALSE(bench.Driver().IsRunning());
    EXPECT_EQ(bench.host->EndRequests(), 1);
    EXPECT_EQ(bench.state->Com05Settings(), (CCom05Settings{25.0, 3, 7, 2}));
    // The host start-up asks the dialog twice for its 32855 first.
    EXPECT_EQ(bench.host->Commands(), (std::vector<int>{32855, 32855, 32855, 32855}));
}

TEST(ParallelCommandTest, WithoutItsWindowTheCommandSaysSoAndEnds)
{
    CommandRegistry registry;
    HostStrings strings;
    auto sink = std::make_shared<RecordingMessageSink>();
    auto state = std::make_shared<DrawCommandsState>();
    state->SetDialogs(std::make_shared<StandInDrawCommandDialogs>(sink));
    RegisterDrawCommands(registry, strings, state);
    HeadlessHost host(registry);
    // The start succeeds because the command is registered and gets to run. It then ends by
    // itself, leaving one message in the sink, so the returned true and the stopped driver belong
    // together.
    ASSERT_TRUE(host.Driver().Start("CCom05"));
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(sink->messages.size(), 1U);
}

TEST(ParallelCommandTest, GuideTextsFollowTheStage)
{
    ParallelTestBench bench;
    // Never started and given no host, this object shows the text for a command that is not
    // active. The started one alternates between 33006, waiting for a pick, and 33007, waiting for
    // the side.
    CCom05 idle(bench.strings, bench.state);
    std::string text;
    idle.GetGuideString(text);
    EXPECT_EQ(text, bench.strings.Get(33005));

    ASSERT_TRUE(bench.Start(parallelSettings(1, 0)));
    ASSERT_FALSE(bench.host->GuideTexts().empty());
    EXPECT_EQ(bench.host->GuideTexts().back(), bench.strings.Get(33006));
    bench.Command().GetGuideString(text);
    EXPECT_EQ(text, bench.strings.Get(33006));
    bench.Run({Press(50, 0.5)});
    bench.Command().GetGuideString(text);
    EXPECT_EQ(text, bench.strings.Get(33007));
    bench.Run({Move(50, 3), Press(50, 3)});
    bench.Command().GetGuideString(text);
    EXPECT_EQ(text, bench.strings.Get(33006));
}

// Changed: the flag that holds presses off during the hand-over is the
// object's own and is cleared however the hand-over ends.
TEST(ParallelCommandTest, APressDuringTheHandOverIsIgnoredAndAFailedOneBlocksNothing)
{
    ParallelTestBench bench;
    bench.dialogs->answer = parallelSettings(1, 0);
    // Worked by hand instead of through the driver, so that the exception reaches the test. The
    // order matters: the host is attached, the command is chosen, and the confirmed dialog is
    // checked before the first press.
    CCom05 command(bench.strings, bench.state);
    command.SetHostTargetWnd(bench.host.get());
    command.OnCommandChoice();
    ASSERT_TRUE(command.DialogConfirmed());

    // Both start at values the checks below reject, so a callback that never ran cannot pass for
    // an ignored press.
    int counterDuring = -1;
    unsigned long pressDuring = 1;
    bench.host->during = [&] {
        EXPECT_TRUE(command.Entering());
        pressDuring = command.OnLButtonDown(bench.dc, CDPoint(50, 0.5));
        counterDuring = command.GetCT();
    };
    bench.host->refuse = true;
    command.OnLButtonDown(bench.dc, CDPoint(50, 0.5));
    command.OnMouseMove(bench.dc, CDPoint(50, 5));
    // Stands in for the side press, which would normally mark the cycle as complete. Without it
    // OnEntryStroke would take the way out that discards the copies, and the hand-over would not
    // be tried.
    command.SetEnough();
    EXPECT_THROW(command.OnEntryStroke(), std::runtime_error);
    EXPECT_EQ(pressDuring, 0U);
    EXPECT_EQ(counterDuring, 0);
    EXPECT_FALSE(command.Entering());
    EXPECT_TRUE(command.Copies().IsEmpty());
    EXPECT_EQ(bench.source->IsHilight(), 0);

    // The next cycle runs as the first should have.
    bench.host->during = nullptr;
    bench.host->refuse = false;
    command.OnLButtonDown(bench.dc, CDPoint(50, 0.5));
    EXPECT_EQ(command.GetCT(), 1);
    command.OnMouseMove(bench.dc, CDPoint(50, 5));
    command.SetEnough();
    command.OnEntryStroke();
    command.SetHostTargetWnd(nullptr);
    EXPECT_EQ(bench.Live(), (Figures{kParallelSource, parallelAt(10)}));
}

TEST(ParallelCommandTest, ThroughTheDriverAFailedHandOverTakesItsStepBack)
{
    ParallelTestBench bench;
    std::vector<std::string> messages;
    bench.Driver().SetMessageHook([&](const std::string& m) { messages.push_back(m); });
    bench.host->refuse = true;
    ASSERT_TRUE(bench.Start(parallelSettings(1, 0)));
    bench.Run({Press(50, 0.5), Move(50, 5), Press(50, 5)});
    // The driver catches the refusal, passes one message to the hook and ends the command, hence
    // the new start. The final comparison shows a single parallel at 10, so nothing of the failed
    // entry came back with the second one.
    EXPECT_FALSE(bench.Driver().IsRunning());
    EXPECT_EQ(messages.size(), 1U);
    bench.host->refuse = false;
    ASSERT_TRUE(bench.Start(parallelSettings(1, 0)));
    bench.Run({Press(50, 0.5), Move(50, 5), Press(50, 5)});
    EXPECT_EQ(bench.Live(), (Figures{kParallelSource, parallelAt(10)}));
}

TEST(ParallelCommandTest, TheBandIsTheCursorLineAndTheCopiesInXor)
{
    ParallelTestBench bench;
    ASSERT_TRUE(bench.Start(parallelSettings(1, 2)));
    bench.Run({Press(50, 0.5)});
    // Drops what the pick drew, so the lines found below come from the move. The reference taken
    // afterwards follows the same vector and also sees the later clear and repaint.
    bench.dc.calls.clear();
    bench.Run({Move(50, 5)});
    const auto& calls = bench.dc.calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "polyline (50.000,0.000) (50.000,5.000)"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "polyline (0.000,5.000) (100.000,5.000)"), calls.end());
    // Both in the host's rubber pen: the copies drawn with a canvas's
    // default black vanished on the black drawing.
    const auto penBefore = [&](const std::string& polyline) {
        const auto at = std::find(calls.begin(), calls.end(), polyline);
        // Walks back from the polyline to the nearest pen change, which is the pen in force when
        // it was drawn. If the polyline were absent, the search would start at the end and find
        // the last pen, so its presence is checked separately first.
        const auto pen = std::find_if(std::make_reverse_iterator(at), calls.rend(),
                                      [](const std::string& c) { return c.rfind("pen ", 0) == 0; });
        return pen == calls.rend() ? std::string("none") : *pen;
    };
    EXPECT_EQ(penBefore("polyline (50.000,0.000) (50.000,5.000)"), "pen 255 0.250");
    EXPECT_EQ(penBefore("polyline (0.000,5.000) (100.000,5.000)"), "pen 255 0.250");
    bench.dc.calls.clear();
    bench.Driver().Repaint(bench.dc);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "polyline (0.000,5.000) (100.000,5.000)"), calls.end());
    EXPECT_EQ(penBefore("polyline (0.000,5.000) (100.000,5.000)"), "pen 255 0.250");
}

} // namespace
} // namespace tarvek::cad::draw

/*
 * Drives the registered CCom120 command through a headless host while a scripted dialog supplies
 * the user's answers. A dialog closed with OK on a table page leaves one or more tables in the
 * command, and each press in the drawing places the next one. After the last table the dialog
 * opens again, and a cancel or an OK on a page without tables ends the command. The tests read the
 * outcome from what the host recorded: guide texts, sent command numbers, undo steps and strokes.
 * The answers must be queued before Start, because Start already opens the dialog.
 */
#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/anchorplan/Com120.h"

#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <deque>

namespace tarvek::cad::slope {
namespace {

// One scripted close of the plan dialog: how it closes, on which page, and
// the rows it leaves to draw.
struct Com120TestAnswer {
    bool ok = false;
    int tab = 0;
    // One-based and inclusive, so rows 2 to 4 mean three tables. Both row fields are ignored
    // unless the answer is an OK on the kTabKikakuTable page.
    int firstRow = 0;
    int lastRow = 0;
};

// Replaces the dialog: each run takes the front answer from the queue. With the queue empty it
// returns the default answer, which is not OK, so a test that scripts too few answers ends the
// command instead of waiting.
class Com120TestWindows : public AnchorPlanWindows {
public:
    std::deque<Com120TestAnswer> answers;
    // The page number each run was asked to open on, in order; its size is also the number of
    // times the dialog opened.
    std::vector<int> openedOn;

    AnchorPlanDialogResult RunPlanDialog(AnchorPlanLibrary& library, HostView&) override
    {
        // Recorded before the answer is taken, so it shows the page the command had stored in the
        // library and not the one this run closes on.
        openedOn.push_back(library.dlgNo);
        Com120TestAnswer a;
        if (!answers.empty()) {
            a = answers.front();
            answers.pop_front();
        }
        // The rows go into the library's dialog data because the result carries only the OK flag
        // and the page. On any other page, or on a cancel, that data stays untouched.
        if (a.ok && a.tab == kTabKikakuTable) {
            library.dialog.m_stDan = a.firstRow;
            library.dialog.m_edDan = a.lastRow;
        }
        return {a.ok, a.tab};
    }
};

class Com120Test : public ::testing::Test {
protected:
    Com120Test()
    {
        // The members, the host among them, are constructed before this body runs, so the commands
        // enter the registry after the host was given it. That is early enough, since a command is
        // looked up by name at Start.
        RegisterSlopeCommands(registry, strings, profile, state);
        state->SetAnchorPlanWindows(windows);
        // Five rows of two anchors each, all to be listed.
        state->AnchorPlan().m_anchor.SetDanRetu(5, 2);
    }

    // Usable only while the command is running: the pointer from Running() is dereferenced
    // unchecked, and a running command of another type makes the reference cast throw
    // std::bad_cast.
    CCom120& Command() { return dynamic_cast<CCom120&>(*host.Driver().Running()); }

    // The frames placed in the drawing, by group: their first vertex is the
    // table's top-left corner.
    std::vector<std::pair<int, CDPoint>> PlacedFrames()
    {
        std::vector<std::pair<int, CDPoint>> frames;
        for (const CStroke& s : host.Manage().GetStrokeList()) {
            const auto* line = dynamic_cast<const CLine*>(&s);
            // A frame is recognised by its five points, a rectangle whose last point closes it.
            // Strokes marked erased can still be in the list, so they are skipped; without that an
            // undone table would be counted.
            if (line && !CObjManage::IsErased(s) && line->GetSize() == 5)
                frames.emplace_back(s.GetGroupID(), line->GetPt(0));
        }
        return frames;
    }

    std::shared_ptr<SlopeLibraryState> state = std::make_shared<SlopeLibraryState>();
    std::shared_ptr<Com120TestWindows> windows = std::make_shared<Com120TestWindows>();
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    // Must stay declared after registry, because members are initialised in declaration order and
    // the host is built from it.
    HeadlessHost host{registry};
    test_support::RecordingCanvas dc;
};

// The full course of a table run: rows 2 to 4 give 4 - 2 + 1 = 3 tables, three presses place them,
// and the dialog then opens a second time.
TEST_F(Com120Test, ThreeRowsAreThreeTablesPlacedByThreeClicksEachItsOwnGroup)
{
    windows->answers = {{true, kTabKikakuTable, 2, 4}, {false, kTabKikakuTable}};
    ASSERT_TRUE(host.Driver().Start("CCom120"));
    EXPECT_EQ(host.GuideTexts().front(), strings.Get(kGuideAnchorPlanDialog));
    EXPECT_EQ(Command().Tables().size(), 3u);
    // The counter is one-based and addresses the table now following the cursor, so it is 1 before
    // the first press.
    EXPECT_EQ(Command().GetCT(), 1);
    std::string guide;
    Command().GetGuideString(guide);
    EXPECT_EQ(guide, strings.Get(kGuidePlaceKikakuTable));

    host.Driver().PressAt(dc, CDPoint(10, 20));
    host.Driver().PressAt(dc, CDPoint(100, 20));
    EXPECT_EQ(windows->openedOn.size(), 1u) << "two tables placed, one still to come";
    host.Driver().PressAt(dc, CDPoint(200, -50));

    // Each table's top-left frame corner on its click; each a new group
    // (the two blocks of a table would share it; a row of two anchors has one).
    const std::vector<std::pair<int, CDPoint>> expected = {
        {1, CDPoint(10, 20)}, {2, CDPoint(100, 20)}, {3, CDPoint(200, -50)}};
    EXPECT_EQ(PlacedFrames(), expected);
    // The same two numbers are sent in the same order for each table, so three tables give three
    // pairs.
    EXPECT_EQ(host.Commands(), (std::vector<int>{32853, 1156, 32853, 1156, 32853, 1156}));
    EXPECT_EQ(host.Driver().Steps().StepCount(), 3) << "one undo step per table";
    // After the third the dialog opened again on its 規格一覧表 page,
    // and closing it ended the command.
    EXPECT_EQ(windows->openedOn, (std::vector<int>{0, kTabKikakuTable}));
    EXPECT_EQ(host.EndRequests(), 1);
    EXPECT_FALSE(host.Driver().IsRunning());

    // Undo is called after the command has ended, so the steps must outlive it. One call removes
    // group 3 and leaves groups 1 and 2.
    ASSERT_TRUE(host.Driver().Undo());
    const std::vector<std::pair<int, CDPoint>> afterUndo = {{1, CDPoint(10, 20)}, {2, CDPoint(100, 20)}};
    EXPECT_EQ(PlacedFrames(), afterUndo) << "undo takes back the last table whole";
}

// Here one table covers the whole type list, so the row range plays no part and a single press
// finishes the placing.
TEST_F(Com120Test, TheTypeTableIsOneTablePlacedByOneClick)
{
    auto type = std::make_unique<CAncType>();
    type->m_strTypeName = "10.0m タイプ";
    type->m_nHonsu = 4;
    state->AnchorPlan().m_ancType.Add(std::move(type));
    // One answer for two dialog runs: the second run finds the queue empty and is cancelled.
    windows->answers = {{true, kTabTypeTable}};
    ASSERT_TRUE(host.Driver().Start("CCom120"));
    ASSERT_EQ(Command().Tables().size(), 1u);
    std::string guide;
    Command().GetGuideString(guide);
    EXPECT_EQ(guide, strings.Get(kGuidePlaceTypeTable));
    host.Driver().PressAt(dc, CDPoint(-30, 40));
    const std::vector<std::pair<int, CDPoint>> expected = {{1, CDPoint(-30, 40)}};
    EXPECT_EQ(PlacedFrames(), expected);
    // The cancelled second run returned page 0, yet the stored page is still the one closed with
    // OK, so a cancel does not change it.
    EXPECT_EQ(state->AnchorPlan().dlgNo, kTabTypeTable);
    EXPECT_FALSE(host.Driver().IsRunning()) << "the dialog opened again and, unanswered, closed";
}

// Separates the two ways to end without a table: OK stores the settings in the profile, a cancel
// leaves the profile empty.
TEST_F(Com120Test, OkOnAPageWithoutTablesEndsAndWritesTheSettingsClosingWritesNothing)
{
    struct Case {
        const char* what;
        Com120TestAnswer answer;
        bool written;
    };
    const Case cases[] = {
        {"OK on 共通設定", {true, 0}, true},
        {"OK on 配置設定", {true, 1}, true},
        {"閉じる", {false, kTabKikakuTable}, false},
    };
    // Every case builds its own profile, registry, state and host, because settings written by one
    // case would make the empty check of the next meaningless.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppProfile stored;
        CommandRegistry r;
        HostStrings s;
        auto fresh = std::make_shared<SlopeLibraryState>();
        auto w = std::make_shared<Com120TestWindows>();
        RegisterSlopeCommands(r, s, stored, fresh);
        fresh->SetAnchorPlanWindows(w);
        w->answers = {c.answer};
        HeadlessHost h(r);
        ASSERT_TRUE(h.Driver().Start("CCom120"));
        EXPECT_EQ(h.EndRequests(), 1);
        EXPECT_FALSE(h.Driver().IsRunning());
        EXPECT_EQ(h.Manage().GetLiveCount(), 0);
        EXPECT_EQ(stored.Values().empty(), !c.written);
        if (c.written) {
            // The third argument is returned when the key is absent, so getting the name instead
            // of "-" proves the key was written. The leading space belongs to the value.
            EXPECT_EQ(stored.GetProfileString("Anc_Settei", "yobina", "-"), " タイプ");
        }
    }
}

TEST_F(Com120Test, ASecondDialogRunContinuesAfterThePlacedTables)
{
    // Rows 1 to 2 give two tables, row 5 gives one more, and the third run is an OK on page 1,
    // which has no table.
    windows->answers = {{true, kTabKikakuTable, 1, 2}, {true, kTabKikakuTable, 5, 5}, {true, 1}};
    ASSERT_TRUE(host.Driver().Start("CCom120"));
    host.Driver().PressAt(dc, CDPoint(0, 0));
    host.Driver().PressAt(dc, CDPoint(0, -100));
    ASSERT_TRUE(host.Driver().IsRunning());
    EXPECT_EQ(Command().Tables().size(), 3u) << "the placed entries stay, emptied";
    EXPECT_EQ(Command().GetCT(), 3) << "the counter addresses the new table";
    // A placed table has left its entry, which stays as null so that the counter keeps its
    // meaning: 2 placed entries plus 1 new one make size 3 and counter 3.
    EXPECT_EQ(Command().Tables()[0], nullptr);
    host.Driver().PressAt(dc, CDPoint(0, -200));
    EXPECT_EQ(PlacedFrames().size(), 3u);
    // The third run closed with OK on a page without tables: the end, not a
    // placing that has nothing to place.
    EXPECT_EQ(host.EndRequests(), 1);
    EXPECT_FALSE(host.Driver().IsRunning());
}

// In exclusive-or mode drawing the same strokes twice restores the background, so an erase has to
// repeat the earlier drawing call for call.
TEST_F(Com120Test, ThePreviewFollowsTheCursorInExclusiveOr)
{
    windows->answers = {{true, kTabKikakuTable, 1, 1}};
    ASSERT_TRUE(host.Driver().Start("CCom120"));
    test_support::RecordingCanvas first;
    // No preview is on the screen yet, so this first move draws once and erases nothing.
    host.Driver().MoveAt(first, CDPoint(10, 10));
    test_support::RecordingCanvas second;
    host.Driver().MoveAt(second, CDPoint(50, 10));
    test_support::RecordingCanvas atNew;
    host.Driver().MoveAt(atNew, CDPoint(50, 10)); // erases at 50 and draws at 50 again

    ASSERT_FALSE(first.calls.empty());
    // The second move draws the preview at the old place (erasing it) and
    // then at the new one.
    const auto drawn = [](const test_support::RecordingCanvas& c) {
        std::vector<std::string> out;
        // Mode changes are left out, so that the comparison covers the drawing calls alone.
        for (const std::string& call : c.calls)
            if (call.rfind("mode ", 0) != 0)
                out.push_back(call);
        return out;
    };
    const std::vector<std::string> once = drawn(first);
    const std::vector<std::string> twice = drawn(second);
    // Checked before the ranges below are compared, since they rely on the second recording having
    // two halves of equal length.
    ASSERT_EQ(twice.size(), 2 * once.size());
    EXPECT_TRUE(std::equal(once.begin(), once.end(), twice.begin())) << "erased where it was";
    EXPECT_FALSE(std::equal(once.begin(), once.end(), twice.begin() + static_cast<long>(once.size())))
        << "drawn where the cursor is";

    // With the host's erase-only state, a move only erases.
    Command().SetMoveStat(2);
    test_support::RecordingCanvas erase;
    host.Driver().MoveAt(erase, CDPoint(90, 90));
    const std::vector<std::string> erased = drawn(erase);
    // The second half of that recording is the preview drawn at 50, which is what the erase-only
    // move must repeat.
    const std::vector<std::string> atFifty(twice.begin() + static_cast<long>(once.size()), twice.end());
    EXPECT_EQ(erased, atFifty);
}

// Rows 1 to 2 prepare two tables but only one press follows, so End comes while the second is
// still a preview. The placed table and its undo step stay.
TEST_F(Com120Test, AnEndWhileATableFollowsTheCursorDropsIt)
{
    windows->answers = {{true, kTabKikakuTable, 1, 2}};
    ASSERT_TRUE(host.Driver().Start("CCom120"));
    host.Driver().PressAt(dc, CDPoint(0, 0));
    host.Driver().End();
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(PlacedFrames().size(), 1u) << "the second table was never placed";
    EXPECT_EQ(host.Driver().Steps().StepCount(), 1);
}

// No dialog is installed on the state here. The command still starts, shows the message as its
// last guide text and ends by itself, as after a cancel.
TEST(Com120StandIn, WithoutTheDialogTheCommandSaysSoAndEnds)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    auto state = std::make_shared<SlopeLibraryState>();
    RegisterSlopeCommands(registry, strings, profile, state);
    // A grid of 2 rows and 2 columns makes the 4 anchors that are counted again at the end.
    state->AnchorPlan().m_anchor.SetDanRetu(2, 2);
    HeadlessHost host(registry);
    ASSERT_TRUE(host.Driver().Start("CCom120"));
    EXPECT_EQ(host.GuideTexts().back(), "この画面はまだ使用できません。");
    EXPECT_EQ(host.EndRequests(), 1);
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(state->AnchorPlan().m_anchor.GetSize(), 4) << "the plan stays as it was";
    EXPECT_TRUE(profile.Values().empty()) << "a cancelled dialog writes no settings";
}

} // namespace
} // namespace tarvek::cad::slope

namespace tarvek::cad::slope {
namespace {

TEST(Com120StandIn, TheProgramsRegistrationIsWhereItsFormsInstallTheDialog)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    RegisterSlopeCommands(registry, strings, profile);
    // Registration without a state argument leaves its state reachable through Current(), and a
    // dialog set there afterwards is used by the next Start.
    const std::shared_ptr<SlopeLibraryState> current = SlopeLibraryState::Current();
    ASSERT_NE(current, nullptr);
    auto windows = std::make_shared<Com120TestWindows>();
    current->SetAnchorPlanWindows(windows);
    HeadlessHost host(registry);
    ASSERT_TRUE(host.Driver().Start("CCom120"));
    EXPECT_EQ(windows->openedOn.size(), 1u) << "the installed dialog opened, not the stand-in";
    current->SetAnchorPlanWindows(nullptr);
    // The first command has already ended, because the scripted dialog had no answer queued, so
    // the same host can start another.
    ASSERT_TRUE(host.Driver().Start("CCom120"));
    EXPECT_EQ(host.GuideTexts().back(), "この画面はまだ使用できません。") << "a null dialog puts the stand-in back";
}

} // namespace
} // namespace tarvek::cad::slope

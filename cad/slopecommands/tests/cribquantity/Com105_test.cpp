/*
 * Drives the frame quantity command through a headless host, with scripted answers in place of its
 * dialog. A run goes from the dialog to a selection in the drawing, back to the dialog that reads
 * it, and on to a click that places the table and swaps the balloons for renewed ones. The dialog,
 * the command and the tests share one library state, whose exit action decides what the command
 * does once the dialog has closed. Snapshots of the live entities show what changed at a step and
 * what undo restores.
 */
#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/cribquantity/Com105.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityLibrary.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityWindows.h"
#include "cad/slopecommands/engine/cribquantity/FrameQuantityLibrary.h"
#include "cad/slopecommands/engine/cribquantity/FrameQuantitySession.h"

#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/Text.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// The dialog stand-in: each run plays the next script on the session (the
// buttons a user would press) and answers as the window would.
class Com105CommandWindows : public CribQuantityWindows {
public:
    using Script = std::function<FrameQuantityDialogResult(FrameQuantitySession&)>;

    // Plays one script per run, in order. `runs` goes up whether or not a script is left, so a
    // test can prove that the dialog was not opened again.
    FrameQuantityDialogResult RunFrameQuantityDialog(FrameQuantitySession& session) override
    {
        ++runs;
        // With no script left the run behaves as if the user had closed the window.
        if (scripts.empty())
            return session.Close() == FrameDialogStep::CloseOk ? FrameQuantityDialogResult::Ok
                                                               : FrameQuantityDialogResult::Cancel;
        // Copied out before the erase, which destroys the stored function; the copy can then be
        // run.
        Script script = scripts.front();
        scripts.erase(scripts.begin());
        return script(session);
    }
    bool RunRenameDialog(std::string&) override { return false; }
    bool RunLabelStylesDialog(FrameLabelStyles&, const CLTypeArray*) override { return false; }
    // Messages get their default answer, so no script has to deal with them.
    MessageAnswer Ask(const Message& message) override { return message.defaultAnswer; }
    bool RunQuantityTableDialog(WAKU_INPUTDATA&, CWakuSuuryouHyouData&) override { return false; }

    std::vector<Script> scripts;
    int runs = 0;
};

// CloseOk alone becomes Ok; any other step, also one that would leave the window open, is answered
// as a cancel.
FrameQuantityDialogResult com105CommandAnswer(FrameDialogStep step)
{
    return step == FrameDialogStep::CloseOk ? FrameQuantityDialogResult::Ok : FrameQuantityDialogResult::Cancel;
}

// The buttons: "CADへ\n一覧表追加", "図面から\n数量を取得", "閉じる".
FrameQuantityDialogResult com105CommandOk(FrameQuantitySession& s)
{
    return com105CommandAnswer(s.Ok());
}
// After this the command goes back to the drawing and asks for a selection, so it is still running
// when Start or SelectEnter returns.
FrameQuantityDialogResult com105CommandPick(FrameQuantitySession& s)
{
    return com105CommandAnswer(s.PickFromDrawing());
}
FrameQuantityDialogResult com105CommandClose(FrameQuantitySession& s)
{
    return com105CommandAnswer(s.Close());
}

// The upright leader matters here: the reading takes the frame direction from it, which is why
// picked frames end up as vertical ones.
std::unique_ptr<CPulloutBalloon> com105CommandBalloon(const std::string& lineText, const std::string& label,
                                                      const std::string& name, double x)
{
    auto balloon = std::make_unique<CPulloutBalloon>(nullptr, 1, "", "", "");
    balloon->AddPt(CDPoint(x, 0));
    balloon->AddPt(CDPoint(x, -5));
    balloon->SetPulloutStr(lineText, label, 1);
    balloon->SetEntName(name);
    return balloon;
}

// One line per live entity of the drawing, in drawing order: what it is,
// its name, group and texts, and its box, so that two snapshots are equal
// only for the same drawing.
std::vector<std::string> com105CommandSnapshot(const CObjManage& manage)
{
    std::vector<std::string> out;
    for (const CStroke& s : manage.GetStrokeList()) {
        // Erased strokes stay in the stroke list, so they have to be left out for an undone
        // placement to compare equal.
        if (CObjManage::IsErased(s))
            continue;
        std::ostringstream line;
        line << s.GetStrokeType() << "|" << s.GetEntName() << "|" << s.GetGroupID();
        if (const auto* b = dynamic_cast<const CPulloutBalloon*>(&s))
            line << "|" << b->GetLineText().GetString() << "|" << b->GetBalloonText().GetString();
        else if (const auto* t = dynamic_cast<const CText*>(&s))
            line << "|" << t->GetString();
        // A stroke may have no box; its line then simply ends earlier.
        if (const auto box = s.GetBox())
            line << "|" << box->start.x << "," << box->start.y << "," << box->end.x << "," << box->end.y;
        out.push_back(line.str());
    }
    return out;
}

// Fills the drawing's current table with frames of the given names.
void com105CommandFrames(CCom105table& tables, const std::vector<std::pair<std::string, int>>& frames)
{
    // Filled in place in the host's current table, so it has to be done before the command starts
    // and reads it.
    CCom105data& table = *tables.GetCurDataPtr();
    table.lengths.clear();
    int no = 1;
    for (const auto& [name, use] : frames) {
        Com105length f;
        // Numbers and lengths follow the position: the first frame is "1" with "1.50", the second
        // "2" with "2.50". A renewed balloon therefore tells which frame it got its texts from.
        f.strNo = std::to_string(no);
        f.strLength = std::to_string(no) + ".50";
        f.bUse = use;
        f.strEntName = name;
        table.lengths.push_back(f);
        ++no;
    }
    table.nKind = kFrameKindHorizontal;
}

// A host that can refuse one hand-over (the n-th, from 1; 0 never), as a
// host refuses entities it cannot hold: the list comes back empty.
class Com105CommandHost : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    void AddEntities(CMyObList& list) override
    {
        // Counted before the comparison, so the first hand-over is number 1 and a refuseAt of 0
        // matches none.
        if (++handOvers == refuseAt) {
            list.DeleteAll();
            return;
        }
        HeadlessHost::AddEntities(list);
    }
    int handOvers = 0;
    int refuseAt = 0;
};

class Com105CommandTest : public ::testing::Test {
protected:
    // Builds a drawing of nine live entities: three balloons, four circles and a line that the
    // tests pick, and one balloon they leave out. The live counts below start from this nine.
    Com105CommandTest()
    {
        RegisterSlopeCommands(registry, strings, profile, state);
        state->SetCribQuantityWindows(windows);
        // 1:100: a main anchor of 200 mm is a circle of radius 1.
        host.SetProperty(2, 100);
        // The first balloon in the drawing carries number 2 and the second number 1, so an order
        // by number can be told from the drawing order.
        b1 = &Add(com105CommandBalloon("12.35", "2", "", 0));
        b2 = &Add(com105CommandBalloon("8.00\r\n(8.50)", "1", "", 20));
        b3 = &Add(com105CommandBalloon("5.00", "3", "BALLOON-keep", 40));
        // At 1:100 these radii stand for diameters of 400, 400, 200 and 50 mm. The centres are at
        // x 100, 110, 120 and 130, since the list has grown by one before each new circle.
        for (const double r : {2.0, 2.0, 1.0, 0.25})
            circles.push_back(&Add(std::make_unique<CArc>(CDPoint(100 + 10 * circles.size(), 0), r, 0, 0.0, 0.0)));
        auto line = std::make_unique<CLine>();
        line->AddPt(CDPoint(0, 50));
        line->AddPt(CDPoint(50, 50));
        other = &Add(std::move(line));
        // Not picked, never touched.
        b4 = &Add(com105CommandBalloon("3.00", "9", "b4", 60));
    }

    CStroke& Add(std::unique_ptr<CStroke> s) { return host.Manage().AddTail(std::move(s)); }

    // Leaves b4 out. It has to run after the command has started, because choosing to pick clears
    // the selection marks.
    void SelectPick()
    {
        for (CStroke* s : {b1, b2, b3, other})
            s->SetSnap(1);
        for (CStroke* s : circles)
            s->SetSnap(1);
    }

    // Valid only while a command runs, since the running command is dereferenced; the reference
    // cast throws if it is a different one.
    CCom105& Command() { return dynamic_cast<CCom105&>(*host.Driver().Running()); }

    static const CPulloutBalloon& Balloon(const CStroke* s) { return dynamic_cast<const CPulloutBalloon&>(*s); }

    // The live balloons named `name`.
    std::vector<const CPulloutBalloon*> Named(const std::string& name)
    {
        // A replaced balloon stays in the stroke list as an erased stroke with the same name.
        // Skipping it means that a size of 1 proves a swap, while 2 would mean the old balloon was
        // left beside its copy.
        std::vector<const CPulloutBalloon*> out;
        for (const CStroke& s : host.Manage().GetStrokeList())
            if (!CObjManage::IsErased(s) && s.GetEntName() == name)
                if (const auto* b = dynamic_cast<const CPulloutBalloon*>(&s))
                    out.push_back(b);
        return out;
    }

    // The groups of the live entities, with how many each holds.
    std::map<int, int> Groups()
    {
        std::map<int, int> out;
        for (const CStroke& s : host.Manage().GetStrokeList())
            if (!CObjManage::IsErased(s))
                ++out[s.GetGroupID()];
        return out;
    }

    // Chooses the command, "図面から\n数量を取得", selects the pick and
    // confirms it; `script` is the dialog's second run.
    void PickAndConfirm(Com105CommandWindows::Script script)
    {
        // The first script answers the dialog that Start opens, the second the one that
        // SelectEnter opens, so both have to be in place before Start.
        windows->scripts = {com105CommandPick, std::move(script)};
        ASSERT_TRUE(host.Driver().Start("CCom105"));
        SelectPick();
        ASSERT_TRUE(host.Driver().SelectEnter());
    }

    std::shared_ptr<SlopeLibraryState> state = std::make_shared<SlopeLibraryState>();
    std::shared_ptr<Com105CommandWindows> windows = std::make_shared<Com105CommandWindows>();
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    // Constructed from the registry, so it has to be declared after it.
    Com105CommandHost host{registry};
    test_support::RecordingCanvas dc;
    CStroke* b1 = nullptr;
    CStroke* b2 = nullptr;
    CStroke* b3 = nullptr;
    CStroke* b4 = nullptr;
    CStroke* other = nullptr;
    std::vector<CStroke*> circles;
};

TEST_F(Com105CommandTest, IsRegisteredAfterTheFrameLengthDisplayWithItsCaptionAndGuideTexts)
{
    const auto& entries = registry.Entries();
    const auto at = [&](const char* name) {
        return std::find_if(entries.begin(), entries.end(), [&](const CommandEntry& e) { return e.className == name; });
    };
    ASSERT_NE(at("CCom105"), entries.end());
    ASSERT_NE(at("CCom103"), entries.end());
    // Both were found, so the iterator difference is a real distance: 1 means directly after.
    EXPECT_EQ(at("CCom105") - at("CCom103"), 1);
    EXPECT_EQ(at("CCom105")->caption, "のり枠の数量設定");
    EXPECT_EQ(at("CCom105")->menuPath, kSlopeMenu);
    EXPECT_FALSE(strings.Get(kGuideCribQuantityPick).empty());
    EXPECT_FALSE(strings.Get(kGuideCribQuantityPlace).empty());

    // The guide text follows the exit action.
    std::unique_ptr<CComBase> command = registry.Create("CCom105");
    EXPECT_EQ(command->GetComCaption(), "のり枠の数量設定");
    EXPECT_EQ(command->IsEnAutoSet(), 1);
    EXPECT_EQ(command->IsEnPreConv(), 1);
    EXPECT_EQ(command->GetSelectRequest(), 0);
    struct Case {
        int exitAction;
        std::string guide;
    };
    for (const Case& c : {Case{kFrameExitNone, ""}, Case{kFrameExitPick, strings.Get(kGuideCribQuantityPick)},
                          Case{kFrameExitAddTable, strings.Get(kGuideCribQuantityPlace)}, Case{kFrameExitClose, ""}}) {
        // The command reads the exit action from the shared state, so setting it here is enough to
        // switch the guide without opening a dialog.
        state->FrameQuantity().exitAction = c.exitAction;
        // Starts non-empty, so an empty guide is seen to overwrite the old text.
        std::string text = "x";
        command->GetGuideString(text);
        EXPECT_EQ(text, c.guide) << c.exitAction;
    }
}

TEST_F(Com105CommandTest, ANewCommandForgetsTheLastExitAction)
{
    // The state outlives a command, so an action left by an earlier one would send a new command
    // straight into placing; creating the command has to reset it.
    state->FrameQuantity().exitAction = kFrameExitAddTable;
    std::unique_ptr<CComBase> command = registry.Create("CCom105");
    EXPECT_EQ(state->FrameQuantity().exitAction, kFrameExitNone);
}

TEST_F(Com105CommandTest, PickingReturnsToTheDrawingAndAnEmptyConfirmationKeepsWaiting)
{
    // Marked before the start, and outside the command, to show that going to pick begins with an
    // empty selection.
    b4->SetSnap(1);
    windows->scripts = {com105CommandPick};
    ASSERT_TRUE(host.Driver().Start("CCom105"));
    EXPECT_EQ(windows->runs, 1);
    EXPECT_EQ(host.Manage().IsSnaped(), 0) << "every selection mark cleared";
    EXPECT_TRUE(host.Driver().IsRunning());
    EXPECT_EQ(Command().GetSelectRequest(), 1);
    std::string guide;
    Command().GetGuideString(guide);
    EXPECT_EQ(guide, strings.Get(kGuideCribQuantityPick));

    // Nothing is selected at this point. The confirmation is accepted, but the command neither
    // reads nor ends and asks again.
    ASSERT_TRUE(host.Driver().SelectEnter());
    EXPECT_TRUE(host.Driver().IsRunning());
    EXPECT_EQ(windows->runs, 1) << "no dialog without a selection";
    EXPECT_EQ(Command().GetSelectRequest(), 1);
    EXPECT_EQ(Command().GetEnough(), 0);
    EXPECT_EQ(host.EndRequests(), 0);

    // A click while no table follows does nothing.
    const std::vector<std::string> before = com105CommandSnapshot(host.Manage());
    host.Driver().PressAt(dc, CDPoint(10, 10));
    EXPECT_EQ(com105CommandSnapshot(host.Manage()), before);
    EXPECT_TRUE(host.Commands().empty());
}

TEST_F(Com105CommandTest, ClosingEndsTheCommandWithTheSelectionCleared)
{
    b4->SetSnap(1);
    windows->scripts = {com105CommandClose};
    ASSERT_TRUE(host.Driver().Start("CCom105"));
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(host.EndRequests(), 1);
    EXPECT_EQ(host.Manage().IsSnaped(), 0);
    // A run that only opened and closed the dialog leaves no undo step.
    EXPECT_FALSE(host.Driver().Steps().CanUndo());
}

TEST_F(Com105CommandTest, UnnamedBalloonsAreNamedBeforeTheDialogReadsThem)
{
    std::vector<std::string> pickedNames;
    // The script copies the names out while the dialog is open, because the picks are emptied as
    // soon as it closes.
    PickAndConfirm([&](FrameQuantitySession& s) {
        for (const FrameQuantityPick& p : s.State().picks)
            pickedNames.push_back(p.entName);
        return com105CommandClose(s);
    });
    // One run to ask for the pick and one to read it; the balloons got their names between the
    // two.
    EXPECT_EQ(windows->runs, 2);
    ASSERT_EQ(pickedNames.size(), 3u);
    EXPECT_FALSE(b1->GetEntName().empty());
    EXPECT_FALSE(b2->GetEntName().empty());
    EXPECT_NE(b1->GetEntName(), b2->GetEntName());
    EXPECT_EQ(b3->GetEntName(), "BALLOON-keep");
    // In pick order: the balloons numbered 1, 2, 3.
    EXPECT_EQ(pickedNames, (std::vector<std::string>{b2->GetEntName(), b1->GetEntName(), "BALLOON-keep"}));
    EXPECT_EQ(std::count(host.TableModifiedFlags().begin(), host.TableModifiedFlags().end(), 1) >= 1, true)
        << "the drawing must be kept with the names";
    EXPECT_TRUE(state->FrameQuantity().dialog.picks.empty()) << "the picks are forgotten once the dialog closed";
    EXPECT_FALSE(host.Driver().IsRunning());
}

// Follows one full run: pick, edit a length, OK, move, click, then undo and redo. Up to the click
// the edited length lives in the table alone; the click brings the table and the renewed balloons
// into the drawing together.
TEST_F(Com105CommandTest, PickOkAndClickPlaceOneGroupRenewTheTablesBalloonsAndKeepEverythingElse)
{
    PickAndConfirm([](FrameQuantitySession& s) {
        // The frame numbered 1 (b2) gets a new length.
        s.ListCellChanged(2, 1, "9.00");
        return com105CommandOk(s);
    });
    ASSERT_TRUE(host.Driver().IsRunning());
    // A non-null list means that a table follows the pointer; it goes back to null once it is
    // placed.
    ASSERT_NE(Command().TableList(), nullptr);
    EXPECT_FALSE(Command().TableList()->IsEmpty());
    EXPECT_EQ(Command().GetCT(), 1);
    EXPECT_EQ(Command().GetSelectRequest(), 0);
    EXPECT_EQ(Command().GetEnough(), 0) << "only the click enters";
    // The pick's guide text while the dialog read, the placement's now.
    const std::vector<std::string>& guides = host.GuideTexts();
    ASSERT_GE(guides.size(), 2u);
    EXPECT_EQ(guides[guides.size() - 2], strings.Get(kGuideCribQuantityPick));
    EXPECT_EQ(guides.back(), strings.Get(kGuideCribQuantityPlace));
    // The leaders stand upright: vertical frames. Registered after OK: their
    // total, 9.00 + 12.35 + 5.00.
    EXPECT_EQ(host.GetCom105Table()->GetCurDataPtr()->nKind, kFrameKindVertical);
    EXPECT_DOUBLE_EQ(state->CribQuantity().m_inputData.verticalLength, 26.35);
    // Nothing of the drawing changed before the click.
    EXPECT_EQ(Balloon(b2).GetLineText().GetString(), "8.00\r\n(8.50)");
    EXPECT_EQ(host.Manage().GetLiveCount(), 9);

    // Taken after the pick, so it already holds the names given to the balloons. Undo has to
    // return to this state, not to the unnamed one.
    const std::vector<std::string> beforeClick = com105CommandSnapshot(host.Manage());
    // Read before the click, which takes the list away from the command.
    const int tableEntities = Command().TableList()->GetCount();
    host.Driver().MoveAt(dc, CDPoint(200, 100));
    EXPECT_EQ(Command().PreviewPoint(), CDPoint(200, 100));
    host.Driver().PressAt(dc, CDPoint(200, 100));

    EXPECT_TRUE(host.Driver().IsRunning()) << "waits for a further selection";
    EXPECT_EQ(Command().TableList(), nullptr);
    EXPECT_EQ(Command().GetSelectRequest(), 1);
    EXPECT_EQ(host.Driver().Steps().StepCount(), 1) << "the table and the balloons, one undo step";
    // The table: one new group of its own, its corner at the click.
    const std::map<int, int> groups = Groups();
    // Group 1 holds exactly as many entities as the table had, so the table is in one group and
    // nothing else has joined it.
    ASSERT_EQ(groups.count(1), 1u);
    EXPECT_EQ(groups.at(1), tableEntities);
    // Each balloon of the table once, with the table's texts.
    ASSERT_EQ(Named(b2->GetEntName()).size(), 1u);
    // The edit replaced the length alone; the bracketed second line is kept from the picked
    // balloon.
    EXPECT_EQ(Named(b2->GetEntName())[0]->GetLineText().GetString(), "9.00\r\n(8.50)");
    EXPECT_EQ(Named(b2->GetEntName())[0]->GetBalloonText().GetString(), "1");
    ASSERT_EQ(Named(b1->GetEntName()).size(), 1u);
    EXPECT_EQ(Named(b1->GetEntName())[0]->GetLineText().GetString(), "12.35");
    ASSERT_EQ(Named("BALLOON-keep").size(), 1u);
    // The other selected entities and the unpicked balloon stay.
    EXPECT_FALSE(CObjManage::IsErased(*other));
    for (const CStroke* c : circles)
        EXPECT_FALSE(CObjManage::IsErased(*c));
    EXPECT_FALSE(CObjManage::IsErased(*b4));
    // Each renewed balloon comes in for one erased, so the balloons leave the count alone and only
    // the table's entities add to the nine.
    EXPECT_EQ(host.Manage().GetLiveCount(), 9 + tableEntities);

    // Undo gives back the drawing as it was before the click, redo the
    // placement.
    const std::vector<std::string> placed = com105CommandSnapshot(host.Manage());
    ASSERT_TRUE(host.Driver().Undo());
    EXPECT_EQ(com105CommandSnapshot(host.Manage()), beforeClick);
    ASSERT_TRUE(host.Driver().Redo());
    EXPECT_EQ(com105CommandSnapshot(host.Manage()), placed);
}

TEST_F(Com105CommandTest, WhenTheHostRefusesTheRenewedBalloonsTheOldOnesStay)
{
    com105CommandFrames(*host.GetCom105Table(), {{"b4", 1}});
    windows->scripts = {com105CommandOk};
    ASSERT_TRUE(host.Driver().Start("CCom105"));
    // The table goes in, the balloons' copies do not.
    host.refuseAt = host.handOvers + 2;
    host.Driver().PressAt(dc, CDPoint(0, 0));
    ASSERT_EQ(Named("b4").size(), 1u);
    // Compares the entity itself, not just its name: an original may be erased only once its copy
    // has been taken in.
    EXPECT_EQ(Named("b4")[0], b4) << "the old balloon, not erased";
    EXPECT_EQ(Balloon(b4).GetLineText().GetString(), "3.00");
}

TEST_F(Com105CommandTest, EscBeforeTheClickChangesNothing)
{
    PickAndConfirm([](FrameQuantitySession& s) {
        s.ListCellChanged(2, 1, "9.00");
        return com105CommandOk(s);
    });
    // Taken after OK, because confirming the pick has already named the balloons and Esc does not
    // take those names back.
    const std::vector<std::string> beforeEsc = com105CommandSnapshot(host.Manage());
    host.Driver().MoveAt(dc, CDPoint(200, 100));
    host.Driver().End();

    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(com105CommandSnapshot(host.Manage()), beforeEsc);
    EXPECT_EQ(Balloon(b2).GetLineText().GetString(), "8.00\r\n(8.50)");
    EXPECT_EQ(host.Manage().GetLiveCount(), 9);
    // The naming leaves no undo step of its own either.
    EXPECT_FALSE(host.Driver().Steps().CanUndo());
    EXPECT_EQ(state->FrameQuantity().dialog.table, nullptr) << "the drawing's tables are forgotten at the end";
}

TEST_F(Com105CommandTest, AddingAtOnceMakesTheTableOfTheCurrentTableAndTheClickRenewsItsBalloons)
{
    // The table of an earlier run: b4 and a balloon long gone.
    com105CommandFrames(*host.GetCom105Table(), {{"b4", 1}, {"gone", 1}});
    windows->scripts = {com105CommandOk};
    ASSERT_TRUE(host.Driver().Start("CCom105"));
    // The dialog's first run ends in OK, so the table is made from the host's current table
    // without a pick.
    ASSERT_NE(Command().TableList(), nullptr);
    EXPECT_FALSE(Command().TableList()->IsEmpty()) << "the gone balloon's row is still drawn";
    host.Driver().PressAt(dc, CDPoint(0, 0));

    ASSERT_EQ(Named("b4").size(), 1u);
    // b4 is the first frame, so its 3.00 and 9 become 1.50 and 1. The frame named "gone" finds no
    // balloon and is passed over.
    EXPECT_EQ(Named("b4")[0]->GetLineText().GetString(), "1.50");
    EXPECT_EQ(Named("b4")[0]->GetBalloonText().GetString(), "1");
    EXPECT_EQ(Balloon(b1).GetLineText().GetString(), "12.35");
    EXPECT_EQ(windows->runs, 1);

    // A further confirmed selection makes and follows the table again
    // without the dialog.
    other->SetSnap(1);
    ASSERT_TRUE(host.Driver().SelectEnter());
    EXPECT_EQ(windows->runs, 1);
    ASSERT_NE(Command().TableList(), nullptr);
    EXPECT_EQ(Command().GetCT(), 1);
}

TEST_F(Com105CommandTest, ATableWithoutCountedFramesDrawsNothingButTheClickStillRenewsItsBalloons)
{
    com105CommandFrames(*host.GetCom105Table(), {{"b4", 0}});
    windows->scripts = {com105CommandOk};
    ASSERT_TRUE(host.Driver().Start("CCom105"));
    ASSERT_NE(Command().TableList(), nullptr);
    // The list is empty but not null, and that is what keeps the command waiting for the click.
    EXPECT_TRUE(Command().TableList()->IsEmpty());
    host.Driver().PressAt(dc, CDPoint(0, 0));
    ASSERT_EQ(Named("b4").size(), 1u);
    // bUse 0 keeps the frame out of the drawn table, but its balloon is renewed all the same.
    EXPECT_EQ(Named("b4")[0]->GetLineText().GetString(), "1.50");
    // No table entities came in, and one copy replaced one original, so the count is still nine.
    EXPECT_EQ(host.Manage().GetLiveCount(), 9);
}

TEST_F(Com105CommandTest, AFrameNamedTwiceRenewsItsBalloonOnce)
{
    com105CommandFrames(*host.GetCom105Table(), {{"b4", 1}, {"b4", 1}});
    windows->scripts = {com105CommandOk};
    ASSERT_TRUE(host.Driver().Start("CCom105"));
    host.Driver().PressAt(dc, CDPoint(0, 0));
    ASSERT_EQ(Named("b4").size(), 1u);
    // The first of the two frames wins; the second would have written 2.
    EXPECT_EQ(Named("b4")[0]->GetBalloonText().GetString(), "1");
}

TEST_F(Com105CommandTest, TheFollowingTableIsDrawnInXorAndEachMoveTakesTheLastDrawingAway)
{
    com105CommandFrames(*host.GetCom105Table(), {{"b4", 1}});
    windows->scripts = {com105CommandOk};
    ASSERT_TRUE(host.Driver().Start("CCom105"));
    // Drops the calls made during the start, so that the first move is counted alone.
    dc.calls.clear();
    host.Driver().MoveAt(dc, CDPoint(10, 10));
    ASSERT_FALSE(dc.calls.empty());
    EXPECT_EQ(dc.calls.front(), "mode xor");
    // One call sets the mode and the rest draw the table, hence the minus one. The first move has
    // no earlier drawing to take away, so this is the cost of drawing the table once.
    const std::size_t once = dc.calls.size() - 1;
    ASSERT_GT(once, 0u);
    dc.calls.clear();
    host.Driver().MoveAt(dc, CDPoint(30, 10));
    // Drawing the same shape twice in XOR restores what was below it, so the second move draws at
    // the old place and then at the new one. With n calls for a table it records 1 + 2n.
    EXPECT_EQ(dc.calls.size() - 1, 2 * once) << "the old place, then the new one";
    EXPECT_EQ(Command().PreviewPoint(), CDPoint(30, 10));
}

TEST_F(Com105CommandTest, TheBlockAndTwoColumnBuildersReadTheSameTable)
{
    com105CommandFrames(*host.GetCom105Table(), {{"b4", 1}, {"x", 0}, {"y", 1}});
    // Going to pick keeps the command running, so its builders can be called directly on the table
    // filled above.
    windows->scripts = {com105CommandPick};
    ASSERT_TRUE(host.Driver().Start("CCom105"));
    // The first argument is the number of frames in a block, the second the block, counted from 0.
    // Two of the three frames count: with 2 to a block, block 1 has nothing left and gives null;
    // with 1 to a block, it holds the second counted frame.
    EXPECT_NE(Command().MakingFrameTable_One(20, 0), nullptr);
    EXPECT_EQ(Command().MakingFrameTable_One(2, 1), nullptr) << "two counted frames fill one block of two";
    EXPECT_NE(Command().MakingFrameTable_One(1, 1), nullptr);
    EXPECT_NE(Command().MakingFrameTable_MultiCols(), nullptr);
}

TEST_F(Com105CommandTest, CancellingAfterAReadingWithPickWaitsForANewSelection)
{
    // The second dialog run, which has read the selection, asks to pick again. The command has to
    // drop back to waiting, with no table following and no request to end.
    PickAndConfirm(com105CommandPick);
    EXPECT_TRUE(host.Driver().IsRunning());
    EXPECT_EQ(Command().GetCT(), 0);
    EXPECT_EQ(Command().GetSelectRequest(), 1);
    EXPECT_EQ(Command().TableList(), nullptr);
    EXPECT_EQ(host.EndRequests(), 0);
}

} // namespace
} // namespace tarvek::cad::slope

// The plan dialog's session: tab changes with their check and type rebuild,
// OK with the row range, 閉じる, .dak save and load, 新規作成, and the
// questions before an unsaved plan is dropped.

#include "cad/slopecommands/engine/anchorplan/AnchorPlanSession.h"
#include "cad/slopecommands/tests/anchorplan/PlanFixtures.h"

#include "cad/slopecommands/engine/anchorplan/AnchorPlanLibrary.h"
#include "cad/slopecommands/engine/anchorplan/DakFile.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

using ::tarvek::test_support::ScratchDir;

// Put into a plan's number field, this stands for "not entered" and makes the check before the
// type tab fail.
constexpr double kSessionUnset = kUnsetDouble;

// A headless host that also records the calls the session makes. ConfirmSave still passes to the
// base class, so SetConfirmSave decides the answer.
class SessionTestHost : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    int ConfirmSave(int wParam) override
    {
        ++confirmSaves;
        EXPECT_EQ(wParam, 1);
        return HeadlessHost::ConfirmSave(wParam);
    }
    // Keeps the flags in call order. The tests expect 1 after closing with changes and 0 after a
    // save, a new plan or a load.
    void AnchorDataModified(int flag) override { modified.push_back(flag); }

    int confirmSaves = 0;
    std::vector<int> modified;
};

// The window: answers queued by the test, records what it was asked.
class SessionTestView : public AnchorPlanView {
public:
    // Plays the window's part of storing the current page. The hook is dropped after one run, so a
    // later collect does not type the same text again.
    void CollectPage() override
    {
        ++collects;
        if (onCollect) {
            onCollect();
            onCollect = nullptr;
        }
    }
    // The three question methods share the list `asked`, so a test can compare the exact questions
    // in order, whichever kind they were.
    bool AskOkCancel(const std::string& text) override
    {
        asked.push_back(text);
        return okCancel;
    }
    bool AskYesNo(const std::string& text, const std::string& title) override
    {
        asked.push_back(text);
        EXPECT_EQ(title, "新規作成");
        return yesNo;
    }
    PlanAnswer AskYesNoCancel(const std::string& text) override
    {
        asked.push_back(text);
        return yesNoCancel;
    }
    // An empty savePath acts as a save dialog the user cancelled; openPath does the same for
    // opening.
    std::optional<std::string> ChooseSaveFile(const std::string& defaultName) override
    {
        saveDialogNames.push_back(defaultName);
        return savePath;
    }
    std::optional<std::string> ChooseOpenFile() override
    {
        ++openDialogs;
        return openPath;
    }

    int collects = 0;
    // What the user typed on the current page, stored at the next collect.
    std::function<void()> onCollect;
    std::vector<std::string> asked;
    bool okCancel = true;
    bool yesNo = true;
    // Cancel is the default here, unlike the two answers above: a test that meets the unsaved
    // question without expecting it stops there and does not lose the plan unnoticed.
    PlanAnswer yesNoCancel = PlanAnswer::Cancel;
    std::vector<std::string> saveDialogNames;
    std::optional<std::string> savePath;
    int openDialogs = 0;
    std::optional<std::string> openPath;
};

// Gives each test a library with 5 rows of 2 columns, that is 10 anchors, and a session that is
// not opened yet.
class AnchorPlanSessionTest : public ::testing::Test {
protected:
    AnchorPlanSessionTest()
    {
        plan_fixtures::FillTwoColumnPlan(library.m_anchor, 5);
        plan_fixtures::PlainTypeNaming(library.m_ancSettei);
    }

    // Opening is a step of its own so that a test can first change the library, such as its tab or
    // row choice, and have the session start from that.
    AnchorPlanSession& Opened()
    {
        session.Open();
        return session;
    }

    std::string DakPath(const std::string& name) const { return (scratch / name).string(); }

    CommandRegistry registry;
    SessionTestHost host{registry};
    SessionTestView view;
    AnchorPlanLibrary library;
    // Declared after the library, host and view it is built from, so it is also destroyed before
    // them.
    AnchorPlanSession session{library, host, view, [] { return std::int64_t{100}; }};
    ScratchDir scratch;
};

// With all rows chosen the range is 1 .. 5 and the row fields are disabled, as there is nothing to
// type.
TEST_F(AnchorPlanSessionTest, OpensOnTheKeptTabWithEveryRowAndTheNameInTheTitle)
{
    library.dlgNo = 2;
    Opened();
    EXPECT_EQ(session.CurrentTab(), 2);
    EXPECT_EQ(session.FirstRow(), 1);
    EXPECT_EQ(session.LastRow(), 5);
    EXPECT_FALSE(session.RowFieldsEnabled());
    EXPECT_EQ(session.Title(), "アンカー管理図 - [無題]");
    EXPECT_TRUE(session.Anchors().IsSame(library.m_anchor));
    // Equal contents at another address: the session edits a working copy, and the library keeps
    // its own until a close or save takes the edits over.
    EXPECT_NE(&session.Anchors(), &library.m_anchor);
}

// One change to a good plan and where asking for tab 3 must then end. A null message means that
// the step reports none.
struct SessionCheckCase {
    const char* what;
    std::function<void(CAncArray&)> change;
    bool userOk; // the answer to the edited free length question
    const char* message;
    int tab;
};

TEST_F(AnchorPlanSessionTest, TheTypeTabIsReachedOnlyThroughTheCheck)
{
    const std::vector<SessionCheckCase> cases = {
        {"no extra length", [](CAncArray& a) { a.m_dYotyou = kSessionUnset; }, true, kPlanNoMaterialText, 0},
        {"no body length", [](CAncArray& a) { a.m_dAncTaityou = kSessionUnset; }, true, kPlanNoMaterialText, 0},
        {"no rounding step", [](CAncArray& a) { a.m_dMarume = kSessionUnset; }, true, kPlanNoLimitText, 0},
        {"no upper limit", [](CAncArray& a) { a.m_dJiyuuMax = kSessionUnset; }, true, kPlanNoLimitText, 0},
        {"no lower limit", [](CAncArray& a) { a.m_dJiyuuMin = kSessionUnset; }, true, kPlanNoLimitText, 0},
        {"interpolation not run",
         [](CAncArray& a) {
             // An anchor to be interpolated while the flag is 0 is what stops the check. The next
             // case has the same flag but no such anchor, and there the type tab opens.
             a.GetAnc(1).m_nKind = kAncHokan;
             a.m_bHokanOK = 0;
         },
         true, kPlanIncompleteText, 2},
        {"all entered marks the table complete", [](CAncArray& a) { a.m_bHokanOK = 0; }, true, nullptr, 3},
        {"edited free length 7.3 off the step, cancelled",
         [](CAncArray& a) {
             // The fixture's depth of 11.5 gives a free length of 7.5, so 11.3 gives 7.3.
             // CalcAnchor has to follow, since the lengths are derived from the depth.
             a.GetAnc(0).m_nKind = kAncHensyu;
             a.GetAnc(0).m_dSoil[0] = 11.3;
             a.CalcAnchor(0);
         },
         false, nullptr, 2},
        {"edited free length 7.3 off the step, accepted",
         [](CAncArray& a) {
             a.GetAnc(0).m_nKind = kAncHensyu;
             a.GetAnc(0).m_dSoil[0] = 11.3;
             a.CalcAnchor(0);
         },
         true, nullptr, 3},
        {"edited free length 7.5 on the step", [](CAncArray& a) { a.GetAnc(0).m_nKind = kAncHensyu; }, false, nullptr,
         3},
    };
    // A new library, view and session for each case, so one change cannot carry over into the
    // next.
    for (const SessionCheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        AnchorPlanLibrary lib;
        plan_fixtures::FillTwoColumnPlan(lib.m_anchor, 2);
        SessionTestView v;
        v.okCancel = c.userOk;
        AnchorPlanSession s{lib, host, v};
        s.Open();
        c.change(s.Anchors());
        // The answer for the 7.5 case is "cancel", yet the tab is reached: the question is not put
        // for a length on the step.
        const AnchorPlanStep step = s.ChangeTab(3);
        if (c.message) {
            // An ASSERT, because the next line reads messages[0] and must not run on an empty
            // list.
            ASSERT_EQ(step.messages.size(), 1u);
            EXPECT_EQ(step.messages[0], c.message);
        } else {
            EXPECT_TRUE(step.messages.empty());
        }
        EXPECT_EQ(s.CurrentTab(), c.tab);
        EXPECT_EQ(step.showTab, c.tab);
    }
}

// Follows the rebuild in two ways: the progress calls, and a type name typed by hand that a
// rebuild replaces.
TEST_F(AnchorPlanSessionTest, TypesAreRebuiltOnlyWhenTheAnchorsChanged)
{
    Opened();
    std::vector<int> positions;
    const auto progress = [&](const ProgressEstimate& e) {
        // The total is the number of anchors, 5 rows by 2 columns.
        EXPECT_EQ(e.Total(), 10);
        positions.push_back(e.Pos());
    };
    session.ChangeTab(3, progress);
    // One rebuild reports its start at 0 and its end at 10. A change of tab without a rebuild
    // leaves the list empty, as checked further down.
    EXPECT_EQ(positions, (std::vector<int>{0, 10}));
    // Ten anchors of 12.0 m: one type.
    ASSERT_EQ(session.Types().GetSize(), 1);
    EXPECT_EQ(session.Types().GetType(0).m_nHonsu, 10);
    // This name is the marker: it survives as long as the types are not rebuilt.
    session.Types().GetType(0).m_strTypeName = "A-1";

    positions.clear();
    session.ChangeTab(1, progress);
    session.ChangeTab(3, progress);
    EXPECT_TRUE(positions.empty());
    EXPECT_EQ(session.Types().GetType(0).m_strTypeName, "A-1");

    // One anchor 3.0 m longer: a second type, the name made afresh.
    session.ChangeTab(1, progress);
    // From 11.5 to 14.5 makes this anchor 15.0 m long instead of 12.0 m, while the other nine stay
    // as they were.
    session.Anchors().GetAnc(3).m_dSoil[0] = 14.5;
    session.Anchors().CalcAnchor(3);
    session.ChangeTab(3, progress);
    EXPECT_EQ(positions, (std::vector<int>{0, 10}));
    ASSERT_EQ(session.Types().GetSize(), 2);
    // The longer type comes first, so the nine old anchors are now type 1, and the typed name must
    // not have moved there with them.
    EXPECT_EQ(session.Types().GetType(0).m_dAncLen, 15.0);
    EXPECT_EQ(session.Types().GetType(0).m_nHonsu, 1);
    EXPECT_EQ(session.Types().GetType(1).m_nHonsu, 9);
    EXPECT_NE(session.Types().GetType(1).m_strTypeName, "A-1");
}

TEST_F(AnchorPlanSessionTest, CloseAndOkKeepTheLastPageEditsAndReportTheChange)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "図面に追加" : "閉じる");
        AnchorPlanLibrary lib;
        plan_fixtures::FillTwoColumnPlan(lib.m_anchor, 2);
        // A host for each pass, so that `modified` holds the notices of one way of closing.
        SessionTestHost h{registry};
        SessionTestView v;
        AnchorPlanSession s{lib, h, v};
        s.Open();
        // The types have to exist before the hook below can name type 0. Setting the hook after
        // this call also leaves it for Ok or Close to run.
        s.ChangeTab(3);
        // A type name typed last on the type tab, still in its field.
        v.onCollect = [&] { s.Types().GetType(0).m_strTypeName = "T1"; };
        // The row numbers 0, 0 do no harm here: with all rows asked for they are not checked as a
        // range.
        const AnchorPlanStep step = ok ? s.Ok(0, 0, true) : s.Close();
        EXPECT_TRUE(step.close);
        EXPECT_EQ(step.closeOk, ok);
        ASSERT_EQ(lib.m_ancType.GetSize(), 1);
        EXPECT_EQ(lib.m_ancType.GetType(0).m_strTypeName, "T1");
        // One notice with flag 1, and the plan counts as unsaved: closing hands the edits to the
        // library but writes no file.
        EXPECT_EQ(h.modified, std::vector<int>{1});
        EXPECT_TRUE(lib.planUnsaved);
    }
}

// The counterpart to the test above: without a change there is no notice, and the library's
// unsaved mark stays off.
TEST_F(AnchorPlanSessionTest, CloseWithoutEditsTellsTheHostNothing)
{
    Opened();
    EXPECT_TRUE(session.Close().close);
    EXPECT_TRUE(host.modified.empty());
    EXPECT_FALSE(library.planUnsaved);
}

// A typed range and what OK makes of it. st and ed are the stored limits and matter when the range
// is accepted.
struct SessionRangeCase {
    int first;
    int last;
    bool accepted;
    int st;
    int ed;
};

// With 5 rows both numbers must lie in 1 .. 5. Their order is free: 4 and 2 are stored as 2 .. 4,
// while 0 or 6 at either end is refused.
TEST_F(AnchorPlanSessionTest, OkOnTheTableTabTakesARangeWithinTheRows)
{
    const std::vector<SessionRangeCase> cases = {
        {4, 2, true, 2, 4},  {1, 5, true, 1, 5},  {3, 3, true, 3, 3},  {0, 3, false, 0, 0},
        {6, 3, false, 0, 0}, {3, 0, false, 0, 0}, {3, 6, false, 0, 0},
    };
    for (const SessionRangeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " .. " + std::to_string(c.last));
        AnchorPlanLibrary lib;
        plan_fixtures::FillTwoColumnPlan(lib.m_anchor, 5);
        lib.dlgNo = 2;
        // Turns "all rows" off before Open, so that the typed numbers are what counts.
        lib.dialog.m_bAllDan = 0;
        SessionTestView v;
        AnchorPlanSession s{lib, host, v};
        s.Open();
        const AnchorPlanStep step = s.Ok(c.first, c.last, false);
        EXPECT_EQ(step.close, c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(step.messages.empty());
            EXPECT_EQ(lib.dialog.m_stDan, c.st);
            EXPECT_EQ(lib.dialog.m_edDan, c.ed);
            EXPECT_EQ(lib.dlgNo, 2);
        } else {
            EXPECT_EQ(step.messages, std::vector<std::string>{kPlanBadRangeText});
            // A refused range must not reach the library, where the first row still has its
            // starting value 0.
            EXPECT_EQ(lib.dialog.m_stDan, 0);
        }
    }
}

TEST_F(AnchorPlanSessionTest, AllRowsSetsTheWholeRangeOrNoneWithoutRows)
{
    library.dialog.m_bAllDan = 0;
    Opened();
    EXPECT_EQ(session.FirstRow(), 0);
    session.SetAllRows(true);
    EXPECT_EQ(session.FirstRow(), 1);
    EXPECT_EQ(session.LastRow(), 5);
    session.SetAllRows(false);
    EXPECT_TRUE(session.RowFieldsEnabled());
    // With no rows left, "all rows" has to give 0 .. 0, not a range that starts at a row 1 that
    // does not exist.
    session.Anchors().SetDanRetu(0, 0);
    session.SetAllRows(true);
    EXPECT_EQ(session.FirstRow(), 0);
    EXPECT_EQ(session.LastRow(), 0);
}

// Follows one plan through save, new and load, and checks at each step the title, the library's
// copy and the notice to the host.
TEST_F(AnchorPlanSessionTest, SavedPlanLoadsBackAfterANewOne)
{
    Opened();
    session.Anchors().GetAnc(0).m_strBikou = "北側";
    view.savePath = DakPath("site A.dak");
    const AnchorPlanStep saved = session.Save();
    EXPECT_TRUE(saved.messages.empty());
    EXPECT_EQ(host.confirmSaves, 1);
    EXPECT_EQ(view.saveDialogNames, std::vector<std::string>{"無題"});
    EXPECT_EQ(session.Title(), "アンカー管理図 - [site A]");
    // Saving also brings the library up to date with the working copy, without the dialog being
    // closed.
    EXPECT_EQ(library.m_anchor.GetAnc(0).m_strBikou, "北側");
    EXPECT_EQ(host.modified, std::vector<int>{0});
    // Copied before New empties the session, to compare with what the load brings back.
    const CAncArray before = session.Anchors();

    // The plan is saved: the general question, answered yes.
    const AnchorPlanStep fresh = session.New();
    // Nothing is unsaved, so the plain question is asked, not the one about losing changes.
    EXPECT_EQ(view.asked, std::vector<std::string>{kPlanNewQuestionText});
    EXPECT_EQ(fresh.showTab, 0);
    EXPECT_EQ(session.Anchors().GetSize(), 0);
    EXPECT_EQ(library.m_anchor.GetSize(), 0);
    EXPECT_EQ(session.Title(), "アンカー管理図 - [無題1]");
    EXPECT_EQ(session.FirstRow(), 0);

    view.openPath = DakPath("site A.dak");
    // The three-way answer is still Cancel, so this load gets through only because the fresh plan
    // does not count as unsaved.
    const AnchorPlanStep loaded = session.Load();
    EXPECT_TRUE(loaded.messages.empty());
    EXPECT_TRUE(session.Anchors().IsSame(before));
    EXPECT_TRUE(library.m_anchor.IsSame(before));
    EXPECT_EQ(session.Title(), "アンカー管理図 - [site A]");
    EXPECT_EQ(session.LastRow(), 5);
    // One 0 each for the save, the new plan and the load.
    EXPECT_EQ(host.modified, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(session.IsUnsaved());
}

TEST_F(AnchorPlanSessionTest, HostRefusingTheSaveOpensNoDialog)
{
    host.SetConfirmSave(0);
    Opened();
    // A path is ready, so it is the host's refusal alone that keeps the file from being written.
    view.savePath = DakPath("x.dak");
    session.Save();
    EXPECT_TRUE(view.saveDialogNames.empty());
    EXPECT_FALSE(std::filesystem::exists(DakPath("x.dak")));
}

struct SessionBadSaveCase {
    const char* what;
    const char* remark;
    const char* file;
    const char* named; // in the one message
};

// Covers a file that cannot be created and a text that cannot be encoded. In both the title, the
// library and the unsaved state must be as if no save had been tried.
TEST_F(AnchorPlanSessionTest, FailedSaveIsOneMessageAndThePlanStaysUnsaved)
{
    const std::vector<SessionBadSaveCase> cases = {
        {"no such folder", "x", "missing/plan.dak", "plan.dak"},
        // U+20BB7 has no CP932 code.
        {"text CP932 cannot hold", "\xF0\xA0\xAE\xB7", "plan.dak", "1段 1列の備考"},
    };
    for (const SessionBadSaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        AnchorPlanLibrary lib;
        plan_fixtures::FillTwoColumnPlan(lib.m_anchor, 2);
        SessionTestHost h{registry};
        SessionTestView v;
        AnchorPlanSession s{lib, h, v};
        s.Open();
        s.Anchors().GetAnc(0).m_strBikou = c.remark;
        v.savePath = DakPath(c.file);
        const AnchorPlanStep step = s.Save();
        ASSERT_EQ(step.messages.size(), 1u);
        // The message has to lead the user to the cause: the file name, or the row and column of
        // the remark, where anchor 0 is 1段 1列.
        EXPECT_NE(step.messages[0].find(c.named), std::string::npos) << step.messages[0];
        EXPECT_FALSE(std::filesystem::exists(DakPath(c.file)));
        EXPECT_EQ(s.Title(), "アンカー管理図 - [無題]");
        EXPECT_TRUE(h.modified.empty());
        EXPECT_TRUE(s.IsUnsaved());
        // The remark stays in the working copy only; a failed save must not pass it to the
        // library.
        EXPECT_EQ(lib.m_anchor.GetAnc(0).m_strBikou, "");
    }
}

struct SessionBadFileCase {
    const char* name;
    std::optional<std::string> bytes; // nullopt: no such file
    const char* message;              // what the one message starts with
};

TEST_F(AnchorPlanSessionTest, DamagedForeignOrMissingFileLeavesTheWorkingDataAsItWas)
{
    const std::string good = DakFile::WriteBytes(library.m_anchor, library.m_ancType);
    // The foreign file swaps the first 25 bytes, a length byte of 24 and 24 signature bytes, and
    // keeps the rest valid. Its literal is split after \x18 because the D that follows is a hex
    // digit and would be read as part of the escape.
    const std::vector<SessionBadFileCase> cases = {
        {"foreign.dak",
         "\x18"
         "DROVA5_TARVEK_FILE_TAVIX" +
             good.substr(25),
         kDakBadFormatText},
        {"cut.dak", good.substr(0, good.size() / 2), kDakBadFormatText},
        {"gone.dak", std::nullopt, kDakNoPathText},
    };
    for (const SessionBadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        AnchorPlanLibrary lib;
        plan_fixtures::FillTwoColumnPlan(lib.m_anchor, 2);
        SessionTestHost h{registry};
        SessionTestView v;
        AnchorPlanSession s{lib, h, v};
        s.Open();
        s.Anchors().GetAnc(0).m_strBikou = "typed";
        const CAncArray before = s.Anchors();
        // The typed remark makes the plan unsaved, so the load asks first. No lets it go on to the
        // file, where the failure under test happens.
        v.yesNoCancel = PlanAnswer::No;
        // The case without bytes gets a path in the scratch folder where no file was written.
        v.openPath = c.bytes ? scratch.put(c.name, *c.bytes).string() : DakPath(c.name);
        const AnchorPlanStep step = s.Load();
        ASSERT_EQ(step.messages.size(), 1u);
        // rfind with position 0 looks at the start alone, so 0 means that the message begins with
        // the expected text.
        EXPECT_EQ(step.messages[0].rfind(c.message, 0), 0u);
        EXPECT_NE(step.messages[0].find(c.name), std::string::npos);
        // The file must be read in full before anything is replaced, as the working copy and the
        // library both have to come through the failure unchanged.
        EXPECT_TRUE(s.Anchors().IsSame(before));
        EXPECT_EQ(lib.m_anchor.GetAnc(0).m_strBikou, "");
        EXPECT_TRUE(h.modified.empty());
        EXPECT_EQ(lib.dialog.m_strName, "無題");
    }
}

TEST_F(AnchorPlanSessionTest, VersionZeroFileLoadsAfterTheWarning)
{
    std::string bytes = DakFile::WriteBytes(library.m_anchor, library.m_ancType);
    // One length byte, the 24 signature bytes, then the version.
    bytes.replace(25, 4, std::string(4, '\0'));
    // Shrinks the plan after its bytes were taken, so the 10 anchors found below can only come
    // from the file.
    library.m_anchor.SetDanRetu(1, 1);
    Opened();
    view.openPath = scratch.put("old.dak", bytes).string();
    const AnchorPlanStep step = session.Load();
    EXPECT_EQ(step.messages, std::vector<std::string>{kDakOldVersionText});
    EXPECT_EQ(session.Anchors().GetSize(), 10);
    EXPECT_EQ(library.m_anchor.GetSize(), 10);
}

// The session opens on tab 3 with a good plan, then loads one without its extra length. The check
// that guards the tab has to run again and send the user to tab 0.
TEST_F(AnchorPlanSessionTest, LoadOnTheTypeTabRunsTheCheck)
{
    CAncArray unfinished;
    plan_fixtures::FillTwoColumnPlan(unfinished, 1);
    unfinished.m_dYotyou = kSessionUnset;
    const std::string path = scratch.put("p.dak", DakFile::WriteBytes(unfinished, CAncTypeArray{})).string();
    library.dlgNo = 3;
    Opened();
    view.openPath = path;
    const AnchorPlanStep step = session.Load();
    EXPECT_EQ(step.messages, std::vector<std::string>{kPlanNoMaterialText});
    EXPECT_EQ(session.CurrentTab(), 0);
    EXPECT_EQ(step.showTab, 0);
}

struct SessionUnsavedCase {
    const char* what;
    PlanAnswer answer;
    bool saveDialog; // the save-as dialog was offered
    bool goesOn;     // the load or new went ahead
};

// Runs the three answers for both load and new, as both would replace the plan.
TEST_F(AnchorPlanSessionTest, AnUnsavedPlanIsAskedForBeforeLoadOrNewDropsIt)
{
    const std::vector<SessionUnsavedCase> cases = {
        {"cancel keeps it", PlanAnswer::Cancel, false, false},
        {"no drops it", PlanAnswer::No, false, true},
        {"yes saves it first", PlanAnswer::Yes, true, true},
    };
    // An empty plan, so that after a load as after a new plan a size of 0 shows that the old one
    // is gone.
    const std::string other = scratch.put("other.dak", DakFile::WriteBytes(CAncArray{}, CAncTypeArray{})).string();
    for (const bool load : {true, false}) {
        for (const SessionUnsavedCase& c : cases) {
            SCOPED_TRACE(std::string(load ? "読み込み: " : "新規作成: ") + c.what);
            AnchorPlanLibrary lib;
            plan_fixtures::FillTwoColumnPlan(lib.m_anchor, 2);
            // Changed by an earlier run of the dialog and closed.
            lib.planUnsaved = true;
            SessionTestHost h{registry};
            SessionTestView v;
            v.yesNoCancel = c.answer;
            // A file name of its own for each combination; otherwise a file from an earlier pass
            // would satisfy the exists check.
            const std::string kept = DakPath(std::string(load ? "l-" : "n-") + c.what + ".dak");
            v.savePath = kept;
            v.openPath = other;
            AnchorPlanSession s{lib, h, v};
            s.Open();
            load ? s.Load() : s.New();
            // The unsaved question replaces the general one of 新規作成.
            EXPECT_EQ(v.asked, std::vector<std::string>{kPlanUnsavedText});
            EXPECT_EQ(v.saveDialogNames.size(), c.saveDialog ? 1u : 0u);
            EXPECT_EQ(std::filesystem::exists(kept), c.saveDialog);
            if (load) {
                EXPECT_EQ(v.openDialogs, c.goesOn ? 1 : 0);
            }
            // The 4 anchors of the 2 by 2 plan stay when the user cancels. Saved or dropped, the
            // plan is replaced and its unsaved mark cleared.
            EXPECT_EQ(lib.m_anchor.GetSize(), c.goesOn ? 0 : 4);
            EXPECT_EQ(lib.planUnsaved, !c.goesOn);
        }
    }
}

TEST_F(AnchorPlanSessionTest, EditsNotYetClosedCountAsUnsaved)
{
    Opened();
    EXPECT_FALSE(session.IsUnsaved());
    // The edit reaches the session during the collect that New makes, so the page has to be
    // collected before the session judges whether anything is unsaved.
    view.onCollect = [&] { session.Anchors().GetAnc(0).m_strKouNo = "1"; };
    view.yesNoCancel = PlanAnswer::Cancel;
    session.New();
    EXPECT_EQ(view.asked, std::vector<std::string>{kPlanUnsavedText});
    EXPECT_EQ(session.Anchors().GetSize(), 10);
}

// Calls the static check with the library itself and no opened session. True means that the plan
// may go.
TEST_F(AnchorPlanSessionTest, ExitAsksOnlyForAnUnsavedPlan)
{
    std::vector<std::string> messages;
    EXPECT_TRUE(AnchorPlanSession::ConfirmDropPlan(library, host, view, messages));
    EXPECT_TRUE(view.asked.empty());

    library.planUnsaved = true;
    view.yesNoCancel = PlanAnswer::Cancel;
    EXPECT_FALSE(AnchorPlanSession::ConfirmDropPlan(library, host, view, messages));
    // No lets the plan go but leaves it marked unsaved, which is why the Yes below is asked for at
    // all.
    view.yesNoCancel = PlanAnswer::No;
    EXPECT_TRUE(AnchorPlanSession::ConfirmDropPlan(library, host, view, messages));

    view.yesNoCancel = PlanAnswer::Yes;
    // Yes followed by a cancelled save dialog saves nothing, so the answer must be false or the
    // plan would be lost.
    view.savePath = std::nullopt;
    EXPECT_FALSE(AnchorPlanSession::ConfirmDropPlan(library, host, view, messages));
    view.savePath = DakPath("exit.dak");
    EXPECT_TRUE(AnchorPlanSession::ConfirmDropPlan(library, host, view, messages));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(library.planUnsaved);
    // After a real save the plan takes its name from the file, without the folder and the
    // extension.
    EXPECT_EQ(library.dialog.m_strName, "exit");
    EXPECT_EQ(DakFile::Read(DakPath("exit.dak")).anchors.GetSize(), 10);
}

} // namespace
} // namespace tarvek::cad::slope

#include "main/quantity/engine/BodyRows.h"
#include "main/shell/engine/tests/MainCommandsFixture.h"

#include "common/FileError.h"
#include "platform/sheets/Sheet.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <utility>

namespace tarvek::shell {
namespace {

using commands_fixture::ConditionsExit;
using commands_fixture::MainCommandsTest;

bool Contains(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Whole entries are compared. A call recorded together with its argument, such as "Tanka_Show 3",
// is therefore counted only if the argument is part of the text asked for.
int CountOf(const std::vector<std::string>& list, const std::string& text)
{
    return static_cast<int>(std::count(list.begin(), list.end(), text));
}

bool StartsWith(const std::string& text, std::string_view head)
{
    // Starting rfind at position 0 lets it try a match only at the beginning, so the rest of a
    // long message is not searched. An empty head matches any text.
    return text.rfind(head, 0) == 0;
}

// ---- checks before a calculation ----------------------------------------------------------

// The factory anchor catalogues, copied into the test's own folder: a
// catalogue is opened exclusively, and other tests read the factory copies
// at the same time.
std::filesystem::path CopyOfFactoryCatalogues(const test_support::ScratchDir& scratch)
{
    const std::filesystem::path folder = scratch / "catalogues" / "DividoDova";
    std::filesystem::create_directories(folder);
    // create_directories made only the parent; the recursive copy creates AncDB00 itself inside
    // it. The parent is what gets returned, because callers pass it to DataPath and then name
    // AncDB00 separately through DatabaseFolder.
    std::filesystem::copy(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "AncDB00", folder / "AncDB00",
                          std::filesystem::copy_options::recursive);
    return folder;
}

TEST_F(MainCommandsTest, BothCostFilesMissingOnlyThePriceFileIsReportedAndNoGoesOn)
{
    estimate.priceOk = false;
    estimate.rateOk = false;
    // One answer is enough: the second message expected below is an input error without a question
    // to go on from.
    sink.answers = {MessageAnswer::No};
    windows.anchorCalcResult = kAnchorCalcNothing;
    commands.cmdAnchor_Click(3); // the reaction-body calculation, with an incomplete body
    ASSERT_GE(sink.messages.size(), 1u);
    const Message& first = sink.messages[0];
    // Only the head is compared here because the file name follows in the same text; that name and
    // the closing question are looked for separately.
    EXPECT_TRUE(
        StartsWith(first.text, "単価ファイルが見つからないか、H28年度版対応でないため\r概算工事費の結果は出ません。"));
    EXPECT_NE(first.text.find("Tanka.t140\r\r設定しなおしますか？"), std::string::npos);
    EXPECT_EQ(first.buttons, MessageButtons::YesNo);
    // The rate file is missing too, but its test is not run once the price file test has failed.
    // The user therefore gets one file question, not two, and answering No neither opens the
    // settings nor ends the command.
    EXPECT_EQ(CountOf(estimate.calls, "BugaFileListExist"), 0);
    EXPECT_EQ(CountOf(estimate.calls, "Jouken_Show"), 0);
    // The command went on to the reaction-body check.
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].caption, "入力条件エラー");
}

// Follows one click through two commands: the anchor calculation ends as handed over, which starts
// the reaction-body calculation with its own round of file tests. The case must satisfy the anchor
// check, or the first window would never open and the counts would stay lower.
TEST_F(MainCommandsTest, AnAnchorHandedOverPassesTheFileTestAgainOnItsWayToTheReactionBody)
{
    // A landslide case the anchor check accepts.
    anchors.DataInit_DefaultData(designCase.AnchorDesign);
    addTendon(designCase.AnchorDesign, 1, 1, 0);
    anchor::typANCINF& a = designCase.AnchorDesign;
    a.sngGRest[1] = 100.0f;
    a.bytExtType = 0;
    a.sngGHInterval = 1.5f;
    a.intGPlateNum = 2;
    a.sngGIncLow = 20.0f;
    a.sngGIncUpp = 40.0f;
    a.sngGIncInt = 5.0f;
    a.sngGrade = 30.0f;
    for (auto& cond : a.usrCond) {
        cond.sngResFri = 1.0f;
        cond.sngDSafetyFac = 2.5f;
    }
    a.usrTENDON[0].sngStrsAdh = {10.0f, 1.0f};
    // The allowed range 0 to 45 has to enclose the inclinations tried, which run 20, 25, 30, 35,
    // 40 with the values above.
    anchor::MutableState(anchors).Criteria.pusrIniM0.usrVal[0].sngLow = 0.0f;
    anchor::MutableState(anchors).Criteria.pusrIniM0.usrVal[0].sngUpp = 45.0f;
    // The same check is run here directly, so a case that no longer passes stops the test at its
    // cause, with the message text, rather than at a window count further down.
    ASSERT_EQ(anchors.CheckAncData(designCase.AnchorDesign), 0) << (sink.messages.empty() ? "" : sink.messages[0].text);
    designCase.HanDesign.IsSiji = 0;
    designCase.HanDesign.Type_Han = 6; // a precast product: nothing to enter
    windows.anchorCalcResult = kAnchorCalcHandedOver;
    commands.cmdAnchor_Click(2);
    EXPECT_EQ(windows.anchorCalcShown, 1);
    EXPECT_EQ(hanWindows.calcShown, 1);
    // Once for the anchor works, once more for the reaction body they lead to.
    EXPECT_EQ(CountOf(estimate.calls, "MTFileListExist"), 2);
    EXPECT_EQ(CountOf(estimate.calls, "BugaFileListExist"), 2);
}

// The rate editors open on the file the case names, also before the estimate
// settings have been opened once.
TEST_F(MainCommandsTest, ARateEditorChecksTheRateFileTheCaseNames)
{
    designCase.RodoChoice.strFileNameB = "Bugakari.b140";
    commands.mnuNm_Click();
    // The order is the point: the case's choice reaches the estimate before the file test, so the
    // test looks at Bugakari.b140. Exactly three calls also means that no settings dialog came in
    // between.
    ASSERT_EQ(estimate.calls.size(), 3u);
    EXPECT_EQ(estimate.calls[0], "SetCondChoice Bugakari.b140");
    EXPECT_EQ(estimate.calls[1], "BugaFileListExist");
    EXPECT_EQ(estimate.calls[2], "BugaA3_Show");
}

// Yes replaces the command rather than interrupting it: the settings open once and the anchor
// calculation asked for does not follow afterwards.
TEST_F(MainCommandsTest, YesToTheRateFileMessageOpensTheEstimateSettingsInstead)
{
    estimate.rateOk = false;
    sink.answers = {MessageAnswer::Yes};
    commands.cmdAnchor_Click(2);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(StartsWith(sink.messages[0].text, "歩掛ファイルが見つからないか、"));
    EXPECT_NE(sink.messages[0].text.find("Bugakari.b140"), std::string::npos);
    EXPECT_EQ(CountOf(estimate.calls, "Jouken_Show"), 1);
    EXPECT_EQ(windows.anchorCalcShown, 0);
}

TEST_F(MainCommandsTest, MissingMaintenanceValuesOpenTheEstimateSettings)
{
    // Maintenance work is switched on with -1, while -1 in LiftoffCount means its number has not
    // been entered. The reaction-body command makes this check too, not only the anchor
    // calculation.
    designCase.RodoChoice.IsIjikanri = -1;
    designCase.RodoChoice.LiftoffCount = -1;
    commands.cmdAnchor_Click(3);
    // Only the first message is judged, so further messages from later checks do not disturb the
    // test.
    ASSERT_GE(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "維持管理工の積算に関する値が未入力です。\r設定しなおしてください。");
    EXPECT_EQ(CountOf(estimate.calls, "Jouken_Show"), 1);
}

// One row of the table: five values written into the estimate choice, and the message they should
// cause. The two flags are -1 for work that is counted and 0 for work that is not; the doubles may
// be kNone for a value that was not entered.
struct SiteSettingCase {
    const char* name;
    std::int16_t isetu;
    double entyou;
    std::int16_t ashiba;
    double haba;
    double hikou;
    const char* message; // "" none
};

// TEST_P needs both bases: the first brings the commands and recorders, the second supplies
// GetParam with the current row.
class RelocationAndScaffoldChecks : public MainCommandsTest, public ::testing::WithParamInterface<SiteSettingCase> {};

// Runs two commands on the same case. The anchor calculation must complain as the row says, and
// the reaction-body calculation must then pass over the very same gaps.
TEST_P(RelocationAndScaffoldChecks, OnlyTheAnchorCalculationsAskForThem)
{
    const SiteSettingCase& s = GetParam();
    estimate::typCOND_CHOICE& r = designCase.RodoChoice;
    r.IsIsetu = s.isetu;
    r.IsetuEntyou = s.entyou;
    r.IsAshiba = s.ashiba;
    r.AshibaHaba = s.haba;
    r.AshibaHikou = s.hikou;
    commands.cmdAnchor_Click(2);
    const std::string expected = std::string(s.message);
    // An empty expectation claims only that the settings stayed closed; other messages are not
    // judged. For a real expectation the list is asserted non-empty first, because reading element
    // 0 of an empty vector is undefined.
    if (expected.empty()) {
        EXPECT_EQ(CountOf(estimate.calls, "Jouken_Show"), 0);
    } else {
        ASSERT_FALSE(sink.messages.empty());
        EXPECT_EQ(sink.messages[0].text, expected + "\r設定しなおしてください。");
        EXPECT_EQ(CountOf(estimate.calls, "Jouken_Show"), 1);
    }
    // The reaction-body calculation does not look at them.
    sink.messages.clear();
    // Both recorders are emptied so that the count below belongs to the second command. In the
    // rows with a message, the Jouken_Show of the first click would otherwise be counted again.
    estimate.calls.clear();
    commands.cmdAnchor_Click(3);
    EXPECT_EQ(CountOf(estimate.calls, "Jouken_Show"), 0);
}

// Value of a length, width or height that was not entered. It matters only while the flag of the
// work it belongs to is -1.
constexpr double kNone = -1E+308;
const SiteSettingCase kSiteSettingCases[] = {
    {"nothing_counted", 0, kNone, 0, kNone, kNone, ""},
    {"relocation_length", -1, kNone, -1, kNone, kNone, "移設工の施工延長が未入力です。"},
    {"scaffold_width", -1, 50.0, -1, kNone, kNone, "足場工の足場の幅が未入力です。"},
    {"scaffold_height", 0, kNone, -1, 1.2, kNone, "足場工のアンカーとの比高が未入力です。"},
};
// The row names become part of the test names. GoogleTest wants these unique and without spaces,
// hence the underscores in the table.
INSTANTIATE_TEST_SUITE_P(Checks, RelocationAndScaffoldChecks, ::testing::ValuesIn(kSiteSettingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Body type 5 is checked for its ground value, unlike type 6 in the tests around it, and a bearing
// capacity of 0 counts as not entered. The command stops after that one message.
TEST_F(MainCommandsTest, AnIncompleteReactionBodyIsReportedAndNotCalculated)
{
    designCase.HanDesign.IsSiji = 0;
    designCase.HanDesign.Type_Han = 5;
    designCase.HanDesign.G_Jiban = 0.0f;
    commands.cmdAnchor_Click(3);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              "地盤の限界支持力が入力されていません。\r[反力体設定]より、地盤の限界支持力の入力を行って下さい。");
    EXPECT_EQ(hanWindows.calcShown, 0);
}

TEST_F(MainCommandsTest, ReactionBodyCalculationZeroesNegativeShapesAndKeepsTheSnapshot)
{
    reaction::typHanInf& han = designCase.HanDesign;
    han.IsSiji = 0;
    han.Type_Han = 6; // a precast product: not checked here
    han.DanmenKeijou(1, 1) = -3.0f;
    commands.cmdAnchor_Click(3);
    // The window opens despite the negative value: it is corrected, not reported. The correction
    // is written into the case itself, so -3 becomes 0 there, and the snapshot of the body is
    // taken on the same way.
    EXPECT_EQ(hanWindows.calcShown, 1);
    EXPECT_EQ(designCase.HanDesign.DanmenKeijou(1, 1), 0.0f);
    EXPECT_EQ(run.HanDesignSnapshot.Type_Han, 6);
}

// A slope case the anchor check accepts, with a body that needs no input.
class AutomaticDesignTest : public MainCommandsTest {
protected:
    // Builds the smallest case the automatic design accepts: one tendon, limits, an inclination
    // range and a body of type 6. The range 20 to 45 lies within both limit pairs and touches the
    // 45 of the second, so raising sngGIncUpp means raising that limit as well.
    AutomaticDesignTest()
    {
        anchor::AnchorState& st = anchor::MutableState(anchors);
        st.Criteria.pusrIniM0.usrVal[0] = {10.0f, 60.0f};
        st.Criteria.pusrIniM0.usrVal[1] = {0.0f, 45.0f};
        st.UnitFlag = 1;
        anchor::typANCINF& rec = designCase.AnchorDesign;
        // A fresh record drops whatever the fixture had put in; rec refers to the case's own
        // design, so the fields set below land there. Values set before this line would be lost.
        rec = anchor::typANCINF{};
        rec.sngGIncLow = 20.0f;
        rec.sngGIncUpp = 45.0f;
        rec.sngGIncInt = 5.0f;
        rec.intTendonNum = 1;
        rec.usrTENDON[0] = anchor::typTENINF{2, 1, 0, {10.0f, 1.0f}, "SEEE", "F", 1, 0, 0};
        rec.usrCond[1].sngResFri = 0.5f;
        rec.usrCond[0].sngDSafetyFac = 2.5f;
        designCase.HanDesign.IsSiji = 0;
        designCase.HanDesign.Type_Han = 6;
    }
};

TEST_F(AutomaticDesignTest, AFirstOpeningRenewsTheSnapshotsAndTakesTheMainWindowsPlace)
{
    designCase.HanDesign.Sokusenmei = "No.7";
    commands.cmdAnchor_Click(0);
    // The streamed text is evaluated only if the assertion fails, that is, when there is a
    // message. Indexing the list here is therefore fine although it is normally empty.
    ASSERT_TRUE(sink.messages.empty()) << sink.messages[0].text;
    EXPECT_EQ(autoCalc.shown, 1);
    EXPECT_EQ(autoCalc.keptShown, 0);
    // The window is not modal to the command: the click has returned, and the main window stays
    // disabled while the automatic design is in its place.
    EXPECT_FALSE(windows.mainEnabled);
    EXPECT_EQ(run.AnchorAdopted, -1);
    EXPECT_EQ(run.HanAdopted, -1);
    EXPECT_EQ(run.HanDesignSnapshot.Sokusenmei, "No.7");
    EXPECT_EQ(run.AnchorDesignSnapshot.sngGIncUpp, 45.0f);
}

// Goes through the three states that decide between the kept window and a new one, on one and the
// same case: nothing changed, the design changed, and the conditions form left by OK.
TEST_F(AutomaticDesignTest, UnchangedCaseShowsTheKeptWindowAgain)
{
    designCase.AutoDesignChanged = -1;
    commands.cmdAnchor_Click(0);
    EXPECT_EQ(autoCalc.keptShown, 1);
    EXPECT_EQ(autoCalc.shown, 0);
    // A renewal would have written -1 here, as the first opening does; 0 shows that the earlier
    // run's state was left alone.
    EXPECT_EQ(run.AnchorAdopted, 0); // nothing renewed

    // A change, or the anchor conditions left by OK, starts afresh.
    designCase.DesignChanged = -1;
    commands.cmdAnchor_Click(0);
    EXPECT_EQ(autoCalc.shown, 1);
    // The first reason is taken away again, so that the second fresh start can come only from the
    // close code.
    designCase.DesignChanged = 0;
    anchor::MutableState(anchors).ConditionsCloseCode = 1;
    commands.cmdAnchor_Click(0);
    EXPECT_EQ(autoCalc.shown, 2);
    // The close code is used up by the fresh start. Left at 1, it would keep the next click from
    // showing the kept window.
    EXPECT_EQ(anchors.frmAnchorClose_Flag(), 0);
}

TEST_F(AutomaticDesignTest, AWindowThatIsNotThereLeavesTheMainWindowUsable)
{
    AutoCalcWindowStandIn standIn(sink);
    // A second command object on the same case, run state and partners, differing only in the
    // automatic design window. What it does can therefore be read from the fixture's own
    // recorders.
    MainCommands withStandIn{
        designCase, run,
        MainCommandPartners{anchors, reactions, estimate, quantities, rows, standIn, reports, windows, sink},
        ShellFolders{}};
    withStandIn.cmdAnchor_Click(0);
    // Opening normally disables the main window. With no other window on the screen, leaving it
    // disabled would give the user nothing to go on with.
    EXPECT_TRUE(windows.mainEnabled);
    EXPECT_TRUE(Contains(sink.texts(), "この画面はまだ使用できません。"));
}

// A new case, as the program makes it, with what the user gives before the
// calculations: a tendon picked in the anchor settings (with the values
// the conditions form stores for it), the relocation length the estimate
// settings ask for, and Pr. Nothing that only the calculation windows
// collect (spacing, rows, inclinations, slip angle) is given.
class NewCaseTest : public MainCommandsTest {
protected:
    NewCaseTest()
    {
        // The order counts: this replaces the whole case, and the next call fills the anchor
        // defaults. The tendon, the conditions and the force must come after both, or they would
        // be overwritten.
        designCase = casedata::NewDesignCase(nullptr);
        anchors.DataInit_DefaultData(designCase.AnchorDesign);
        anchor::typANCINF& a = designCase.AnchorDesign;
        addTendon(a, 1, 1, 0);
        a.usrTENDON[0].sngStrsAdh = {10.0f, 1.0f};
        for (auto& cond : a.usrCond) {
            cond.sngResFri = 1.0f;
            cond.sngDSafetyFac = 2.5f;
        }
        a.sngGRest[1] = 100.0f;
        designCase.RodoChoice.IsetuEntyou = 50.0;
    }
};

TEST_F(NewCaseTest, TheAnchorCalculationWindowOpensWithoutInclinations)
{
    // Guards the premise. If new cases ever came with an inclination filled in, the test would
    // pass without showing anything.
    ASSERT_TRUE(isNotEntered(designCase.AnchorDesign.sngGIncLow));
    commands.cmdAnchor_Click(2);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages[0].text;
    EXPECT_EQ(windows.anchorCalcShown, 1);
}

// The calculation window stores what was typed into the case without
// marking the design changed (that would make the automatic design start
// over); the case must still be offered for saving before it is lost.
TEST_F(NewCaseTest, InclinationsTypedInTheCalculationWindowAreOfferedForSaving)
{
    const struct {
        const char* name;
        bool types;
    } cases[] = {{"typed", true}, {"closed unchanged", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both marks are cleared in each round. The first round leaves unsaved edits behind, which
        // would make the "closed unchanged" round report them as its own.
        designCase.CalcWindowEdits = false;
        designCase.DesignChanged = 0;
        windows.anchorCalcTyping = [&c](AnchorCalcCase& calc) {
            if (c.types)
                calc.AnchorDesign.sngGIncLow = 10.0f;
        };
        commands.cmdAnchor_Click(2);
        // The two marks are kept apart: after typing, DesignChanged is still 0 while
        // HasUnsavedChanges is true. After closing without typing both stay clear.
        EXPECT_EQ(designCase.DesignChanged, 0);
        EXPECT_EQ(designCase.HasUnsavedChanges(), c.types);
    }
}

TEST_F(NewCaseTest, TheAutomaticDesignWindowOpensWithoutInclinations)
{
    // A reaction body whose settings dialog has been filled in: a precast
    // product on ground of known bearing capacity.
    designCase.HanDesign.Type_Han = 6;
    designCase.HanDesign.Siji = 200.0f;
    commands.cmdAnchor_Click(0);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages[0].text;
    EXPECT_EQ(autoCalc.shown, 1);
}

// ---- settings -------------------------------------------------------------------------------

// A window of the case left with OK marks the case changed; one cancelled
// (or a stand-in that could not open) leaves the mark as it was, so an
// earlier edit still asks to be saved.
enum class MarkingWindow { AnchorSettings, EstimateSettings, SteelWale, RetainingWallConditions };

class ChangeMarkOfAWindow : public MainCommandsTest, public ::testing::WithParamInterface<MarkingWindow> {
protected:
    // Opens the window under test once, leaves it by OK or cancel, and returns the change mark the
    // case then has. The mark is set to `before` first, and the recorders are reset so that the
    // helper can be called several times in one test.
    std::int16_t leaveWith(bool ok, std::int16_t before)
    {
        designCase.DesignChanged = before;
        anchorWindows.conditionsShown = 0;
        estimate.calls.clear();
        hanWindows.steelWaleShown = 0;
        const auto closeFlag = static_cast<std::uint8_t>(ok ? 1 : 0);
        int shown = 0;
        switch (GetParam()) {
        case MarkingWindow::AnchorSettings:
            // The conditions form takes its exit from the script: whether it was left by OK, then
            // the close code, 1 with OK and 0 with cancel.
            anchorWindows.script = {ConditionsExit{ok, closeFlag}};
            commands.cmdCommon_Click(0);
            shown = anchorWindows.conditionsShown;
            break;
        case MarkingWindow::EstimateSettings:
            estimate.joukenAnswer = ok ? 1 : 0;
            commands.cmdCommon_Click(2);
            shown = CountOf(estimate.calls, "Jouken_Show");
            break;
        case MarkingWindow::SteelWale:
            hanWindows.steelWaleOk = ok;
            commands.cmdDodome_Click(1);
            shown = hanWindows.steelWaleShown;
            break;
        case MarkingWindow::RetainingWallConditions:
            // The same form, but for the retaining wall, where the third value decides whether the
            // command's loop goes round again. 2 is a plain close, so the form is shown once.
            anchorWindows.script = {ConditionsExit{ok, closeFlag, 2}};
            commands.cmdDodome_Click(0);
            shown = anchorWindows.conditionsShown;
            break;
        }
        // Without this check, a command stopped before its window would look just like a cancelled
        // one, as both leave the mark alone.
        EXPECT_EQ(shown, 1);
        return designCase.DesignChanged;
    }
};

// Cancel is tried from both marks: -1 staying -1 shows that it does not clear an earlier edit, 0
// staying 0 that it does not invent one. OK is tried from 0, where it has to make a difference.
TEST_P(ChangeMarkOfAWindow, CancelKeepsTheMarkAndOkSetsIt)
{
    EXPECT_EQ(leaveWith(false, -1), -1);
    EXPECT_EQ(leaveWith(false, 0), 0);
    EXPECT_EQ(leaveWith(true, 0), -1);
}

std::string MarkingWindowName(const ::testing::TestParamInfo<MarkingWindow>& info)
{
    // Indexed by the enumerator's value, so the names must stand in the order of MarkingWindow. A
    // new window needs an entry here, a larger array size, a case in leaveWith and a value in the
    // instantiation below.
    constexpr std::array<const char*, 4> names{"anchor_settings", "estimate_settings", "steel_wale",
                                               "retaining_wall_conditions"};
    return names[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Windows, ChangeMarkOfAWindow,
                         ::testing::Values(MarkingWindow::AnchorSettings, MarkingWindow::EstimateSettings,
                                           MarkingWindow::SteelWale, MarkingWindow::RetainingWallConditions),
                         MarkingWindowName);

TEST_F(MainCommandsTest, TheSteelWaleStandInKeepsAnEarlierEditMarked)
{
    // A reaction library given only the message sink, with no windows behind it. It answers the
    // request for the steel wale with a message, and the command must treat that like a cancel.
    reaction::clsHanryoku withoutWindows{sink};
    MainCommands standIn{
        designCase, run,
        MainCommandPartners{anchors, withoutWindows, estimate, quantities, rows, autoCalc, reports, windows, sink},
        ShellFolders{}};
    designCase.DesignChanged = -1;
    standIn.cmdDodome_Click(1);
    EXPECT_TRUE(Contains(sink.texts(), "この画面はまだ使用できません。"));
    EXPECT_EQ(designCase.DesignChanged, -1);
}

// Rows are matched to tendons by group, method and type. Group 0 has two old rows, 200 and 250,
// and the later one is kept. Group 3 has none and gets a row marked as not entered. The old row of
// group 1 has no tendon any more and disappears, which leaves two rows.
TEST_F(MainCommandsTest, ThicknessRowsFollowTheTendonsTheLastOldRowWins)
{
    auto& old = *designCase.DesignThicknessList;
    for (const auto& [group, thickness] : {std::pair{0, 200}, std::pair{0, 250}, std::pair{1, 300}}) {
        const auto row = old.AddNew();
        row->AncGroup = static_cast<std::int16_t>(group);
        row->AncMethod = 2;
        row->AncType = 1;
        row->Thickness = static_cast<std::int16_t>(thickness);
    }
    addTendon(designCase.AnchorDesign, 0, 2, 1);
    addTendon(designCase.AnchorDesign, 3, 2, 1);
    RebuildThicknessList(designCase);
    // The list is taken from the case again after the rebuild instead of being read through `old`.
    // Its items are counted from 1.
    const auto& rebuilt = *designCase.DesignThicknessList;
    ASSERT_EQ(rebuilt.Count(), 2);
    EXPECT_EQ(rebuilt.Item(1)->AncGroup, 0);
    EXPECT_EQ(rebuilt.Item(1)->Thickness, 250);
    EXPECT_EQ(rebuilt.Item(2)->AncGroup, 3);
    EXPECT_EQ(rebuilt.Item(2)->Thickness, kNotEnteredInteger);

    // Without tendons no row survives, not even those that held a thickness.
    designCase.AnchorDesign.intTendonNum = 0;
    RebuildThicknessList(designCase);
    EXPECT_EQ(designCase.DesignThicknessList->Count(), 0);
}

TEST_F(MainCommandsTest, AnchorSettingsLeftForTheAutomaticDesignRunItsChecks)
{
    // Close code 4 leaves the form towards the automatic design, where the other tests use 1 for
    // an ordinary OK. The missing price file then makes that second command visible through its
    // message.
    anchorWindows.script = {ConditionsExit{true, 4}};
    estimate.priceOk = false;
    sink.answers = {MessageAnswer::No};
    commands.cmdCommon_Click(0);
    // The automatic design began with the file test.
    EXPECT_EQ(CountOf(estimate.calls, "MTFileListExist"), 1);
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_TRUE(StartsWith(sink.messages[0].text, "単価ファイルが見つからないか、"));
}

// Index 1 of the common buttons opens the reaction-body settings, beside 0 for the anchor settings
// and 2 for the estimate settings. The mark starts at -1 because only then would a cancel that
// clears it be noticed.
TEST_F(MainCommandsTest, CancelledReactionSettingsKeepTheChangedFlag)
{
    designCase.DesignChanged = -1;
    hanWindows.settingOk = false;
    commands.cmdCommon_Click(1);
    EXPECT_EQ(hanWindows.settingShown, 1);
    EXPECT_EQ(designCase.DesignChanged, -1);
}

TEST_F(MainCommandsTest, AnUnknownTendonIsNamedAndNothingChanges)
{
    anchors.DataPath(CopyOfFactoryCatalogues(scratch));
    anchors.DatabaseFolder("AncDB00");
    addTendon(designCase.AnchorDesign, 1, 1, 0); // known: its device type would be refreshed to 2
    // The unknown tendon comes second on purpose. Looking up and storing one tendon after the
    // other would already have changed the first when this one fails, so all must be found before
    // any is written.
    addTendon(designCase.AnchorDesign, 99, 98, 0);
    designCase.AnchorDesign.usrTENDON[1].strAncName = "幻の工法";
    designCase.AnchorDesign.usrTENDON[1].strStaName = "X-1";
    designCase.AnchorDesign.usrTENDON[1].TeityakuType = 3;
    // A full copy for comparison: a refreshed device type in the first tendon would be enough to
    // make it differ.
    const anchor::typANCINF before = designCase.AnchorDesign;
    designCase.DesignChanged = -1;
    commands.cmdCommon_Click(2);
    EXPECT_EQ(CountOf(estimate.calls, "Jouken_Show"), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("幻の工法 X-1"), std::string::npos);
    EXPECT_EQ(designCase.AnchorDesign, before);
    EXPECT_EQ(designCase.DesignChanged, -1);
}

TEST_F(MainCommandsTest, KnownTendonsGoToTheEstimateWithTheirCatalogueValues)
{
    anchors.DataPath(CopyOfFactoryCatalogues(scratch));
    anchors.DatabaseFolder("AncDB00");
    addTendon(designCase.AnchorDesign, 1, 1, 0);
    designCase.AnchorDesign.usrTENDON[0].LiftoffIndex = 1;
    // 1 means that the settings dialog was left by OK.
    estimate.joukenAnswer = 1;
    commands.cmdCommon_Click(2);
    EXPECT_EQ(CountOf(estimate.calls, "Jouken_Show"), 1);
    const estimate::typCOND_ANCLIST entry = estimate.GetCondAnclist(0);
    EXPECT_EQ(entry.Kouhou, "仮設・残置アンカー");
    // The combination type follows the device type 2 read from the catalogue, which is also
    // written back into the tendon. The lift-off index is not catalogue data and comes through
    // from the case unchanged.
    EXPECT_EQ(entry.CmbType, 2);
    EXPECT_EQ(entry.LiftoffIndex, 1);
    EXPECT_EQ(designCase.AnchorDesign.usrTENDON[0].TeityakuType, 2);
    // The retaining-wall list holds its one empty entry.
    EXPECT_EQ(estimate.GetCondAncdodomelist(0), estimate::typCOND_ANCLIST{});
}

TEST_F(MainCommandsTest, WithoutTendonsEachEstimateListHoldsOneEmptyEntry)
{
    estimate.joukenAnswer = 1;
    commands.cmdCommon_Click(2);
    EXPECT_EQ(CountOf(estimate.calls, "Jouken_Show"), 1);
    // An empty tendon list still yields one entry, not zero. The sizes are asserted before
    // indexing because reading element 0 of an empty vector is undefined.
    ASSERT_EQ(estimate.slopeList.size(), 1u);
    ASSERT_EQ(estimate.retainingList.size(), 1u);
    EXPECT_EQ(estimate.slopeList[0], estimate::typCOND_ANCLIST{});
    EXPECT_EQ(estimate.retainingList[0], estimate::typCOND_ANCLIST{});
}

// ---- retaining wall ---------------------------------------------------------------------------

TEST_F(MainCommandsTest, YesToTheRetainingWallQuestionClearsBothFlagsBeforeTheChecks)
{
    estimate::typCOND_CHOICE& r = designCase.RodoChoice;
    r.IsIsetu = -1;
    r.IsAshiba = -1;
    // Relocation is counted but its length is missing, which would stop the command at the
    // relocation check. The form can open only if Yes clears the flags before that check runs.
    r.IsetuEntyou = kNone;
    sink.answers = {MessageAnswer::Yes};
    commands.cmdDodome_Click(0);
    EXPECT_EQ(r.IsIsetu, 0);
    EXPECT_EQ(r.IsAshiba, 0);
    EXPECT_EQ(anchorWindows.conditionsShown, 1);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "土留めアンカー工では、ボーリングマシン移設および足場工の計上はしないため、\n"
                                     "概算工事費設定のチェックを外しますが、よろしいですか？");
}

TEST_F(MainCommandsTest, NoToTheRetainingWallQuestionLeadsToTheRelocationCheck)
{
    estimate::typCOND_CHOICE& r = designCase.RodoChoice;
    r.IsIsetu = -1;
    r.IsetuEntyou = kNone;
    sink.answers = {MessageAnswer::No};
    commands.cmdDodome_Click(0);
    // The first message is the question, the second the relocation check that follows because No
    // leaves the flags set. The form then stays closed.
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "移設工の施工延長が未入力です。\r設定しなおしてください。");
    EXPECT_EQ(anchorWindows.conditionsShown, 0);
}

// Two clicks with one difference. At first only the retaining-wall tendon lacks its lift-off index
// and the form opens; then a slope tendon lacks it too and the command stops with a message.
TEST_F(MainCommandsTest, RetainingWallMaintenanceCheckLooksAtTheSlopeTendons)
{
    designCase.RodoChoice.IsIjikanri = -1;
    designCase.RodoChoice.LiftoffCount = 1;
    addTendon(designCase.RetainingDesign, 0, 1, 0);
    designCase.RetainingDesign.usrTENDON[0].LiftoffIndex = -1;
    commands.cmdDodome_Click(0);
    EXPECT_EQ(anchorWindows.conditionsShown, 1); // the retaining-wall tendon is not looked at
    addTendon(designCase.AnchorDesign, 0, 1, 0);
    designCase.AnchorDesign.usrTENDON[0].LiftoffIndex = -1;
    commands.cmdDodome_Click(0);
    // The counter runs on over both clicks, so 1 means that the second click did not open the
    // form.
    EXPECT_EQ(anchorWindows.conditionsShown, 1);
    EXPECT_TRUE(Contains(sink.texts(), "維持管理工の積算に関する値が未入力です。\r設定しなおしてください。"));
}

TEST_F(MainCommandsTest, PlainCloseSkipsTheLoopAndTheSteelWaleFollowsAHandOver)
{
    designCase.HanDesign.Type_Han = 2; // flat-plate block: HanType 3, cost kind 4
    anchorWindows.script = {ConditionsExit{true, 1, 2}};
    anchor::AnchorHandOverValues v;
    v.RowCount = 1;
    v.HorizontalSpacing = 2.0f;
    v.Inclination = 30.0f;
    v.Td = 250.0f;
    anchor::MutableState(anchors).HandOverValues = v;
    // The reaction library is given the case's body before the click, as the command works with
    // that library when it passes the handed-over values on.
    reactions.HanData(designCase.HanDesign);
    commands.cmdDodome_Click(0);
    EXPECT_TRUE(quantities.estimates.empty());
    EXPECT_EQ(hanWindows.steelWaleShown, 1);
    EXPECT_EQ(designCase.HanDesign.KH_alfa, 30.0f);
    EXPECT_EQ(designCase.HanDesign.KH_Td, 250.0f);
    EXPECT_EQ(designCase.HanDesign.KH_l, 2.0f); // per metre of wall
    EXPECT_EQ(designCase.DesignChanged, -1);
    // Only the first cost row takes the body's cost kind.
    EXPECT_EQ(designCase.CostCondRecords[1].intFrameNo, 4);
    EXPECT_EQ(designCase.CostCondRecords[2].intFrameNo, 0);
}

TEST_F(MainCommandsTest, AWallForceNotPerMetreKeepsTheSpacingButTakesTheOtherHandedOverValues)
{
    designCase.HanDesign.Type_Han = 2;
    // With 1 the wall force is not given per metre. The handed-over spacing of 2.0 is then not
    // taken, and the 9.0 set below must survive.
    designCase.RetainingDesign.usrHor[0].bytHorUnit = 1;
    reaction::typHanInf& han = designCase.HanDesign;
    han.KH_l = 9.0f;
    han.KH_alfa = 1.0f;
    han.KH_Td = 1.0f;
    // These start at 1 so that a 0 afterwards proves a write. Starting from 0, the test could not
    // tell an overwritten value from an untouched one.
    han.PAtsusa = 1.0f;
    han.Shiatsu[2] = 1.0f;
    han.KD_u = 1.0f;
    han.KD_t2 = 1.0f;
    han.KD_D = 1.0f;
    han.KD_Dr = 1.0f;
    anchorWindows.script = {ConditionsExit{true, 1, 2}};
    anchor::AnchorHandOverValues v;
    v.RowCount = 2;
    v.HorizontalSpacing = 2.0f;
    v.Inclination = 25.0f;
    v.Td = 180.0f;
    anchor::MutableState(anchors).HandOverValues = v;
    reactions.HanData(designCase.HanDesign);
    commands.cmdDodome_Click(0);
    EXPECT_EQ(hanWindows.steelWaleShown, 1);
    EXPECT_EQ(han.KH_l, 9.0f);
    EXPECT_EQ(han.KH_alfa, 25.0f);
    EXPECT_EQ(han.KH_Td, 180.0f);
    // Plate and head values are no longer handed over: they read 0.
    EXPECT_EQ(han.PAtsusa, 0.0f);
    EXPECT_EQ(han.Shiatsu[2], 0.0f);
    EXPECT_EQ(han.KD_u, 0.0f);
    EXPECT_EQ(han.KD_t2, 0.0f);
    EXPECT_EQ(han.KD_D, 0.0f);
    EXPECT_EQ(han.KD_Dr, 0.0f);
}

TEST_F(MainCommandsTest, ACostEstimateReopensTheConditionsFormUntilItIsClosedPlainly)
{
    // The form is left by the result dialog's cost button, then the
    // reopened form is closed after a calculation.
    anchorWindows.script = {ConditionsExit{true, 1, 0}, ConditionsExit{true, 1, 2}};
    // The third value of each exit steers the loop: 0 asks for a cost estimate and shows the form
    // again, 2 ends it. Two showings and one estimate are the trace of exactly that.
    commands.cmdDodome_Click(0);
    EXPECT_EQ(anchorWindows.conditionsShown, 2);
    ASSERT_EQ(quantities.estimates.size(), 1u);
    EXPECT_EQ(quantities.estimates[0], 1);
    EXPECT_EQ(anchors.Closed1(), 2);
    EXPECT_EQ(hanWindows.steelWaleShown, 0); // nothing handed over
}

TEST_F(MainCommandsTest, TheQuantityButtonOfTheResultOffersTheFirstRowAndOpensTheQuantities)
{
    // 3 as the third value is the quantity button. It leads to the soil classes and then to the
    // quantities, without a cost estimate.
    anchorWindows.script = {ConditionsExit{true, 1, 3}};
    quantities.soilOk = true;
    designCase.RodoChoice.IsAshiba = -1;
    designCase.RodoChoice.AshibaHaba = 1.0;
    designCase.RodoChoice.AshibaHikou = 2.0;
    sink.answers = {MessageAnswer::No}; // keep the scaffold counted
    commands.cmdDodome_Click(0);
    EXPECT_EQ(quantities.soilCounts, (std::vector<std::int16_t>{1}));
    EXPECT_TRUE(quantities.estimates.empty());
    EXPECT_EQ(quantities.quantityShown, 1);
    EXPECT_EQ(run.QuantityBlock.Int_StepNumAnc, 1);
    // The scaffold is still counted in the quantity conditions because the question about it was
    // answered No; Yes would have dropped it.
    EXPECT_EQ(designCase.DesignQuantityConditions->IsAshiba, -1);
    EXPECT_EQ(designCase.DesignQuantityConditions->AnctyouList->Count(), 1);
    // The form was left with 3, yet the value reads 2 once the command is done, the same end state
    // as after a plain close.
    EXPECT_EQ(anchors.Closed1(), 2);
}

// Cancelling the soil classes does not end the command but leads back to the form, and only
// cancelling the form does. The quantities must not open on the way.
TEST_F(MainCommandsTest, CancelledSoilClassesReopenTheFormWhoseCancelEndsTheLoop)
{
    anchorWindows.script = {ConditionsExit{true, 1, 3}, ConditionsExit{false, 0}};
    quantities.soilOk = false;
    commands.cmdDodome_Click(0);
    EXPECT_EQ(quantities.soilCounts, (std::vector<std::int16_t>{1}));
    EXPECT_EQ(anchorWindows.conditionsShown, 2);
    EXPECT_EQ(quantities.quantityShown, 0);
    EXPECT_EQ(anchors.Closed1(), 2);
}

// The same ending as above, but reached through the cost estimate instead of the soil classes. A
// cancelled form must end the loop here too and not ask for another estimate.
TEST_F(MainCommandsTest, CancellingTheReopenedConditionsFormEndsTheLoop)
{
    anchorWindows.script = {ConditionsExit{true, 1, 0}, ConditionsExit{false, 0}};
    commands.cmdDodome_Click(0);
    EXPECT_EQ(anchorWindows.conditionsShown, 2);
    EXPECT_EQ(anchors.Closed1(), 2);
}

TEST_F(MainCommandsTest, SteelWaleButtonRunsNoChecks)
{
    // The missing price file and the missing relocation length would each stop the retaining-wall
    // calculation at index 0. The steel wale at index 1 must open in spite of both.
    estimate.priceOk = false;
    designCase.RodoChoice.IsIsetu = -1;
    designCase.RodoChoice.IsetuEntyou = kNone;
    // The steel wale takes its angle limits from the second pair, whereas the limit editor tested
    // further down passes on the first.
    anchor::MutableState(anchors).Criteria.pusrIniM0.usrVal[1].sngLow = 10.0f;
    anchor::MutableState(anchors).Criteria.pusrIniM0.usrVal[1].sngUpp = 45.0f;
    hanWindows.steelWaleOk = true;
    commands.cmdDodome_Click(1);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(estimate.calls.empty());
    EXPECT_EQ(hanWindows.steelWaleShown, 1);
    EXPECT_EQ(designCase.DesignChanged, -1);
    EXPECT_EQ(designCase.HanDesign.AlfaLimit1, 10.0f);
    EXPECT_EQ(designCase.HanDesign.AlfaLimit2, 45.0f);
}

// ---- site texts, required force, anchor information ----------------------------------------------

TEST_F(MainCommandsTest, ASiteTextReachesAllFourCopies)
{
    // Set directly and only in the slope design, not through the handler. It turns up in the other
    // copies because a change to one text carries all three along, so those copies must not be
    // edited on their own.
    designCase.AnchorDesign.strLineName = "No.3";
    commands.imTxtGenba_Change(0, "北地区");
    commands.imTxtGenba_Change(2, "再検討");
    EXPECT_EQ(designCase.DesignChanged, -1);
    // Three of the copies share one record type. The reaction body is the fourth and keeps the
    // same texts under names of its own, so it is compared separately.
    for (const anchor::typANCINF* a :
         {&designCase.AnchorDesign, &designCase.RetainingDesign, &run.AnchorDesignSnapshot}) {
        EXPECT_EQ(a->strDistName, "北地区");
        EXPECT_EQ(a->strLineName, "No.3");
        EXPECT_EQ(a->strNote, "再検討");
    }
    EXPECT_EQ(designCase.HanDesign.Chikumei, "北地区");
    EXPECT_EQ(designCase.HanDesign.Sokusenmei, "No.3");
    EXPECT_EQ(designCase.HanDesign.Bikou, "再検討");
}

TEST_F(MainCommandsTest, EmptyingTheRequiredForceStoresZero)
{
    commands.imNumAnchor_Change(123.4);
    EXPECT_EQ(designCase.AnchorDesign.sngGRest[1], 123.4f);
    // No number in the field is not the same as an unchanged one: the old 123.4 must go, and 0
    // takes its place.
    commands.imNumAnchor_Change(std::nullopt);
    EXPECT_EQ(designCase.AnchorDesign.sngGRest[1], 0.0f);
    EXPECT_EQ(designCase.DesignChanged, -1);
    commands.TvFlatBtn2_Click();
    EXPECT_EQ(windows.explanations, 1);
}

TEST_F(MainCommandsTest, OnlyTheTendonAndLimitEditorsMarkTheCaseChanged)
{
    commands.mnuASakuX_Click(0);
    commands.mnuAKyoX_Click(1);
    EXPECT_EQ(designCase.DesignChanged, 0);
    commands.mnuAKikakuX_Click(0);
    EXPECT_EQ(designCase.DesignChanged, -1);
    // Cleared again so that the mark below can come only from the limit editor.
    designCase.DesignChanged = 0;
    anchor::MutableState(anchors).Criteria.pusrIniM0.usrVal[0].sngLow = 5.0f;
    anchor::MutableState(anchors).Criteria.pusrIniM0.usrVal[0].sngUpp = 40.0f;
    commands.mnuALimitX_Click(3); // the free-length limit: the inclination limits still follow
    EXPECT_EQ(designCase.DesignChanged, -1);
    EXPECT_EQ(designCase.HanDesign.AlfaLimit1, 5.0f);
    EXPECT_EQ(designCase.HanDesign.AlfaLimit2, 40.0f);
}

// ---- menus of the libraries ------------------------------------------------------------------------

TEST_F(MainCommandsTest, RateEditorsNameTheMissingRateFileAndYesOpensTheSettings)
{
    commands.mnuIjikanri_Click();
    EXPECT_EQ(CountOf(estimate.calls, "BugaIjikanri_Show"), 1);
    // Read before the next editor runs, so the mark is the doing of the first one.
    EXPECT_EQ(designCase.DesignChanged, -1);
    commands.mnuNm_Click();
    EXPECT_EQ(CountOf(estimate.calls, "BugaA3_Show"), 1);

    // The first half opened editors with the file present. Its records are dropped so that the
    // counts below belong to the refused one.
    estimate.calls.clear();
    sink.messages.clear();
    estimate.rateOk = false;
    sink.answers = {MessageAnswer::Yes};
    commands.mnuAncConst_Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("Bugakari.b140"), std::string::npos);
    EXPECT_EQ(CountOf(estimate.calls, "BugaA1_Show"), 0);
    EXPECT_EQ(CountOf(estimate.calls, "Jouken_Show"), 1);
}

TEST_F(MainCommandsTest, PriceItemsNameTheMissingPriceFile)
{
    estimate.priceOk = false;
    // Two answers for two boxes: both items test the same price file, but each names it in its own
    // words.
    sink.answers = {MessageAnswer::No, MessageAnswer::No};
    commands.mnuInfo_Click();
    commands.mnuTankaItem_Click(0);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_TRUE(StartsWith(sink.messages[0].text, "材料情報ファイルが見つからないか、"));
    EXPECT_TRUE(StartsWith(sink.messages[1].text, "単価ファイルが見つからないか、"));
    EXPECT_NE(sink.messages[0].text.find("Tanka.t140"), std::string::npos);
    estimate.priceOk = true;
    commands.mnuTankaItem_Click(2);
    // Menu index 2 arrives at the estimate as 3.
    EXPECT_TRUE(Contains(estimate.calls, "Tanka_Show 3"));
}

TEST_F(MainCommandsTest, PrecastItemsOpenTheirCatalogues)
{
    // Menu position and product number do not run in step: position 3 gives 19, while the later
    // position 14 gives 8. A new menu item therefore needs its own number and cannot be computed
    // from its place.
    commands.mnuHSetHan_Click(3);  // D&S: 19
    commands.mnuHSetHan_Click(14); // フィットフレーム: 8
    EXPECT_EQ(hanWindows.products, (std::vector<std::int16_t>{19, 8}));
}

TEST_F(MainCommandsTest, CancelledStandardSectionsKeepTheSiteFrames)
{
    // auto makes a copy, so this still holds the frames from before, whatever the command later
    // puts into the case.
    const auto frames = designCase.DesignGenbaFrameList;
    hanWindows.framesOk = false;
    commands.mnuHDanmen_Click();
    EXPECT_EQ(designCase.DesignGenbaFrameList, frames);
    hanWindows.framesOk = true;
    commands.mnuHDanmen_Click();
    EXPECT_NE(designCase.DesignGenbaFrameList, frames);
}

// ---- catalogue resets ----------------------------------------------------------------------------

class CatalogueResetTest : public MainCommandsTest {
protected:
    // Binary mode keeps the bytes exactly as given, so they can be compared again later. The
    // stream is a temporary that closes at the end of its statement, which means the file is
    // complete before a command reads it.
    void write(const std::filesystem::path& file, const std::string& text)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string read(const std::filesystem::path& file) { return readFileBytes(file); }

    std::filesystem::path factoryDb() { return scratch / "factory" / "DividoDova" / "AncDB00"; }
    std::filesystem::path userDb() { return scratch / "user" / "DividoDova" / "AncDB00"; }

    // Writes plain text instead of databases: each content says where the file came from, so after
    // a reset one read tells a factory copy from an edited one. The fourth name is not part of the
    // reset and serves as the control.
    void prepareAnchorCatalogues()
    {
        for (const char* name : {"dbTMST.sqlite", "dbTENDON.sqlite", "dbNAME.sqlite", "dbAncKensaku.sqlite"}) {
            write(factoryDb() / name, std::string("factory ") + name);
            write(userDb() / name, std::string("edited ") + name);
        }
    }
};

TEST_F(CatalogueResetTest, NoLeavesEveryFileAsItWas)
{
    prepareAnchorCatalogues();
    sink.answers = {MessageAnswer::No};
    commands.mnuABackData_Click();
    EXPECT_EQ(read(userDb() / "dbTMST.sqlite"), "edited dbTMST.sqlite");
}

TEST_F(CatalogueResetTest, AnchorResetReplacesExactlyTheThreeCatalogues)
{
    prepareAnchorCatalogues();
    sink.answers = {MessageAnswer::Yes};
    commands.mnuABackData_Click();
    EXPECT_EQ(read(userDb() / "dbTMST.sqlite"), "factory dbTMST.sqlite");
    EXPECT_EQ(read(userDb() / "dbTENDON.sqlite"), "factory dbTENDON.sqlite");
    EXPECT_EQ(read(userDb() / "dbNAME.sqlite"), "factory dbNAME.sqlite");
    // A factory copy of this one exists as well, so it keeps its edits because the reset leaves it
    // out, not for want of a source.
    EXPECT_EQ(read(userDb() / "dbAncKensaku.sqlite"), "edited dbAncKensaku.sqlite");
}

TEST_F(CatalogueResetTest, AFailedCopyNamesTheFileAndChangesNone)
{
    prepareAnchorCatalogues();
    // The other two could still be copied. That none of them changes shows that a reset is done
    // completely or not at all.
    std::filesystem::remove(factoryDb() / "dbNAME.sqlite");
    sink.answers = {MessageAnswer::Yes};
    commands.mnuABackData_Click();
    // The first message is the question, the second reports the failure.
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_NE(sink.messages[1].text.find("dbNAME.sqlite"), std::string::npos);
    EXPECT_EQ(read(userDb() / "dbTMST.sqlite"), "edited dbTMST.sqlite");
    EXPECT_EQ(read(userDb() / "dbTENDON.sqlite"), "edited dbTENDON.sqlite");
    EXPECT_EQ(read(userDb() / "dbNAME.sqlite"), "edited dbNAME.sqlite");
    // No copy is left behind beside the working files.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(userDb()))
        ++files;
    // Four files were prepared, so a fifth would be a leftover of the interrupted copy.
    EXPECT_EQ(files, 4);
}

// "二次製品の規格を初期設定に戻す" on a copy of the shipped reaction-body
// data whose working catalogues the user has edited (a number of the first
// row changed);
// the factory copies are those in HanData/Default of the user's data.
class PrecastResetTest : public CatalogueResetTest {
protected:
    std::filesystem::path hanData() { return scratch / "user" / "HanData"; }
    std::filesystem::path working(std::string_view name) { return hanData() / name; }
    std::filesystem::path factory(std::string_view name) { return hanData() / "Default" / name; }

    // Order matters: the base comes first, and the parent folder has to exist before the copy,
    // which creates only the last folder itself. The working files are edited before DataPath
    // points the library at them.
    void SetUp() override
    {
        CatalogueResetTest::SetUp();
        std::filesystem::create_directories(scratch / "user");
        std::filesystem::copy(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "HanData", hanData(),
                              std::filesystem::copy_options::recursive);
        for (const std::string_view name : kPrecastCatalogueFiles) {
            shipped_[std::string(name)] = readFileBytes(factory(name));
            sheets::Sheet edited = sheets::loadSheet(factory(name));
            ASSERT_GT(edited.rowCount(), 0) << name;
            // A digit is appended to the text of the cell, so 300 would become 3001: still a
            // number that can be read, but a different one. The row count is asserted first
            // because an empty table would have no cell to change.
            edited.setCell(1, 2, edited.cell(1, 2) + "1");
            sheets::saveSheet(working(name), edited);
        }
        reactions.DataPath(hanData());
    }

    // The working copies that are the factory copy again.
    std::vector<std::string> putBack()
    {
        std::vector<std::string> names;
        // Compares bytes with those kept in SetUp, so spoiling a factory copy later does not
        // affect the result. Anything that is missing or not a regular file is left out before
        // reading. The names come in the order of kPrecastCatalogueFiles, which the test of a
        // failed write relies on.
        for (const std::string_view name : kPrecastCatalogueFiles)
            if (std::filesystem::is_regular_file(working(name)) &&
                readFileBytes(working(name)) == shipped_[std::string(name)])
                names.emplace_back(name);
        return names;
    }

    // File name to the bytes of its factory copy, taken before a test can touch it. Also used to
    // restore a factory copy that a test has spoiled.
    std::map<std::string, std::string> shipped_;
};

TEST_F(PrecastResetTest, NoLeavesEveryCatalogueAsItWas)
{
    sink.answers = {MessageAnswer::No};
    commands.mnuHSetBack_Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "二次製品の規格を初期設定に戻してもよろしいですか？");
    EXPECT_TRUE(putBack().empty());
}

// Every one of the sixteen is saved as a table, each save counted, and the
// library's tables are read again from the restored files.
TEST_F(PrecastResetTest, YesPutsAllSixteenBackAsTablesAndReloads)
{
    // Loads the edited catalogues first, so that there are tables the reset has to replace. The
    // copy taken below is what the result must differ from.
    reactions.DataInitNijiData();
    ASSERT_TRUE(sink.messages.empty()) << sink.messages[0].text;
    const reaction::HanTables edited = reactions.State().Tables;
    const std::uint64_t generation = sheets::saveGeneration();
    sink.answers = {MessageAnswer::Yes};
    commands.mnuHSetBack_Click();
    ASSERT_EQ(sink.messages.size(), 1u) << sink.messages.back().text;
    EXPECT_EQ(putBack().size(), 16u);
    // Sixteen more means one counted save per catalogue; files copied directly would not have
    // moved the counter.
    EXPECT_EQ(sheets::saveGeneration(), generation + 16);
    // Taken before anything else reads the files, so a difference from the edited tables shows
    // that the command itself reloaded them. Reading again afterwards must give the same tables,
    // which shows that memory and files agree.
    const reaction::HanTables afterReset = reactions.State().Tables;
    EXPECT_NE(afterReset, edited);
    reactions.DataInitNijiData();
    EXPECT_EQ(afterReset, reactions.State().Tables);
}

// A factory copy that is missing or no table file is found before any working
// copy is replaced; the last one in the copy order shows it is all read first.
TEST_F(PrecastResetTest, AnUnusableFactoryCopyReplacesNothing)
{
    const std::filesystem::path last = factory(kPrecastCatalogueFiles.back());
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"missing", [&] { std::filesystem::remove(last); }},
        {"no table file", [&] { std::ofstream(last, std::ios::trunc) << "not a table\n"; }},
    };
    for (const auto& [what, spoil] : cases) {
        SCOPED_TRACE(what);
        // Puts the factory copy back before spoiling it anew, since the first round has deleted
        // it. Otherwise the second round would again test a missing file.
        std::ofstream(last, std::ios::binary | std::ios::trunc) << shipped_[std::string(kPrecastCatalogueFiles.back())];
        spoil();
        sink.messages.clear();
        sink.answers = {MessageAnswer::Yes};
        const std::uint64_t generation = sheets::saveGeneration();
        commands.mnuHSetBack_Click();
        ASSERT_EQ(sink.messages.size(), 2u);
        EXPECT_TRUE(StartsWith(sink.messages[1].text, "二次製品の規格を初期設定に戻せませんでした。\r"))
            << sink.messages[1].text;
        EXPECT_TRUE(putBack().empty());
        // The counter confirms that nothing was saved, not even a file that was put back
        // afterwards.
        EXPECT_EQ(sheets::saveGeneration(), generation);
    }
}

// A working copy that cannot be written stops the reset there; the message
// names the files already put back, and those after it stay as they were.
TEST_F(PrecastResetTest, AWriteThatFailsMidwayNamesTheFilesPutBack)
{
    // A folder in place of the third working copy cannot be replaced by a file.
    std::filesystem::remove(working("NijiFIT.dat"));
    // The inner folder makes the obstacle non-empty, so a simple remove cannot clear it out of the
    // way either.
    std::filesystem::create_directories(working("NijiFIT.dat") / "in use");
    sink.answers = {MessageAnswer::Yes};
    commands.mnuHSetBack_Click();
    // Then the tables are read as they now are, which has its own boxes.
    ASSERT_GE(sink.messages.size(), 2u);
    EXPECT_TRUE(StartsWith(sink.messages[1].text,
                           "二次製品の規格を初期設定に戻せませんでした（戻したファイル：NijiPC.dat、NijiPUC.dat）。\r"))
        << sink.messages[1].text;
    // The third file in the order fails, so exactly the two before it are restored, and the
    // message above must name the same two.
    EXPECT_EQ(putBack(), (std::vector<std::string>{"NijiPC.dat", "NijiPUC.dat"}));
}

// ---- help and print settings ---------------------------------------------------------------------

// A manual that does not open says why: the file is missing (named), or no
// program on this desktop shows PDF files (named what to install).
TEST_F(MainCommandsTest, AManualThatCannotOpenSaysWhatIsMissing)
{
    windows.documentOpens = false;
    commands.mnuHelpXpdf_Click(2);
    // The command tries to open the manual first and looks for the reason only after that has
    // failed.
    ASSERT_EQ(windows.documents.size(), 1u);
    EXPECT_EQ(windows.documents[0].filename(), "ManualGaisan.pdf");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              "取り扱い説明書のファイルが見つかりません。\r" + (scratch / "Manual" / "ManualGaisan.pdf").string());

    // Now the file is there and opening still fails, so the message must blame the missing viewer
    // instead of the file.
    scratch.put("Manual/ManualSousa.pdf", "%PDF-1.4\n");
    commands.mnuHelpXpdf_Click(1);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text,
              "PDFファイルを表示するプログラムが見つかりません。\r"
              "PDFビューア（evince、okular など）と xdg-utils をインストールしてから、もう一度開いてください。");
    EXPECT_EQ(sink.messages[1].text.find("Adobe"), std::string::npos);
}

TEST_F(MainCommandsTest, TheUpdateItemSaysNoneIsInstalled)
{
    commands.mnuHelpX_Click(6);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "アップデートプログラムはインストールされていません。");
}

TEST_F(MainCommandsTest, PrintSettingsAreTakenOnlyAfterOk)
{
    // One round of the dialog: the setting before, how the dialog is left, what it gives back, and
    // what must then be stored and written.
    struct Case {
        const char* name;
        std::int16_t before;
        std::int16_t answer; // -1 OK, 0 cancel
        std::int16_t chosen; // what the dialog gives back after OK
        std::int16_t after;
        std::vector<std::int16_t> written;
    };
    // The last row has the dialog give back 0 although it was cancelled; the setting stays -1 and
    // nothing is written. The third row shows the opposite: after OK the value is written even if
    // it is the old one.
    const Case cases[] = {
        {"OK switches page numbers off", -1, -1, 0, 0, {0}},
        {"OK switches them on", 0, -1, -1, -1, {-1}},
        {"OK without change still stores", -1, -1, -1, -1, {-1}},
        {"cancel keeps the setting and writes nothing", -1, 0, 0, -1, {}},
    };
    for (const Case& c : cases) {
        // The setting lives in three places, the commands and both libraries. They must agree at
        // the start of each round, or the checks after a cancel would see what the previous round
        // left.
        commands.SetPageNoSetting(c.before);
        anchors.PrintPageNo(c.before == -1);
        reactions.PrintPageNo(c.before == -1);
        std::vector<std::int16_t> written;
        // Set anew in every round because the hook refers to that round's own vector.
        commands.OnPrintSettingChanged([&](std::int16_t flag) { written.push_back(flag); });
        reports.shownWith.clear();
        reports.answer = c.answer;
        reports.flag = c.chosen;
        commands.mnuPrint_Click();
        // The dialog must be opened exactly once and with the current setting, not with a default.
        EXPECT_EQ(reports.shownWith, std::vector<std::int16_t>{c.before}) << c.name;
        EXPECT_EQ(commands.PageNoSetting(), c.after) << c.name;
        EXPECT_EQ(written, c.written) << c.name;
        EXPECT_EQ(anchors.State().PrintPageNumbers, c.after == -1) << c.name;
        EXPECT_EQ(reactions.State().IsPrintPageNo, c.after == -1) << c.name;
        EXPECT_TRUE(sink.messages.empty()) << c.name;
    }
}

// Valid types run from 1 to 24; 0 and 25 just outside give -1. The mapping is not the identity: 3
// and 4 are swapped, 6 becomes 12, 7 becomes 6 and 12 becomes 11, while 13 and 24 keep their
// numbers.
TEST(RodoHanType, CostKindOfEachBodyType)
{
    EXPECT_EQ(quantity::RodoHanTypeOf(1), 1);
    EXPECT_EQ(quantity::RodoHanTypeOf(3), 4);
    EXPECT_EQ(quantity::RodoHanTypeOf(4), 3);
    EXPECT_EQ(quantity::RodoHanTypeOf(6), 12);
    EXPECT_EQ(quantity::RodoHanTypeOf(7), 6);
    EXPECT_EQ(quantity::RodoHanTypeOf(12), 11);
    EXPECT_EQ(quantity::RodoHanTypeOf(13), 13);
    EXPECT_EQ(quantity::RodoHanTypeOf(24), 24);
    EXPECT_EQ(quantity::RodoHanTypeOf(0), -1);
    EXPECT_EQ(quantity::RodoHanTypeOf(25), -1);
}

TEST(CaseRunStateReset, ANewCaseStartsFromTheStartValues)
{
    CaseRunState s;
    // Each value differs from its start value, so a field the reset forgets shows up below. A
    // field added to the run state should be given such a value here too.
    s.AnchorAdopted = -1;
    s.HanAdopted = -1;
    s.JoyRowsStored = 12;
    s.HandOverValues.Value1 = 3;
    s.AnchorDesignSnapshot.strDistName = "前の現場";
    ResetRunState(s, nullptr);
    EXPECT_EQ(s.AnchorAdopted, 0);
    EXPECT_EQ(s.HanAdopted, 0);
    EXPECT_EQ(s.JoyRowsStored, 0);
    EXPECT_EQ(s.HandOverValues, typHandOverValues{});
    EXPECT_EQ(s.AnchorDesignSnapshot.strDistName, "");
}

} // namespace
} // namespace tarvek::shell

// The conditions form as a whole: its modes, its ways of closing, the
// calculation started from it, and the round trip through DataSetting.

#include "anchorcalc/tests/forms/frmAnchorFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <ostream>
#include <string>

namespace tarvek::anchor::forms::testing {
namespace {

// Follows the conditions form from opening to closing, first on its own and then inside
// lib.DataSetting. The outcome is read from result(), which is 0 or -1, from ConditionsCloseCode
// and from whether the form is still loaded. OK gives code 1, the landslide buttons 2 to 4, and a
// calculation in the retaining-wall case 3. Each case is prepared before the form opens, since the
// form edits a copy; under DataSetting the user's actions run in windows.act while the call is
// still in progress.
class FrmAnchorWindow : public ConditionsFormTest {};

TEST_F(FrmAnchorWindow, TheLandslideCaseOffersTheThreeNextSteps)
{
    // A leftover code from an earlier run, so that the reset at loading can be seen.
    state().ConditionsCloseCode = 3;
    auto form = openForm();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("アンカー設定"));
    for (const char* name : {"cmdJiCal", "cmdHanCal", "cmdAutoCal"}) {
        // isHidden() looks at the button's own flag, whereas isVisible() would also depend on its
        // parents being shown.
        EXPECT_FALSE(child<QWidget>(*form, QString::fromLatin1(name))->isHidden()) << name;
    }
    EXPECT_TRUE(child<QWidget>(*form, QStringLiteral("cmdCal"))->isHidden());
    EXPECT_TRUE(child<QTabWidget>(*form, QStringLiteral("SSTabAnchor"))->isTabVisible(1));
    EXPECT_TRUE(form->connectionOpen());
    EXPECT_EQ(state().ConditionsCloseCode, 0); // reset when the window loads
    EXPECT_EQ(form->result(), 0);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(FrmAnchorWindow, TheRetainingWallCaseCalculatesFromTheWindow)
{
    validWallCase();
    state().CurSelectType = 1;
    auto form = openForm();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("土留めアンカー工計算条件"));
    for (const char* name : {"cmdJiCal", "cmdHanCal", "cmdAutoCal"}) {
        EXPECT_TRUE(child<QWidget>(*form, QString::fromLatin1(name))->isHidden()) << name;
    }
    EXPECT_FALSE(child<QWidget>(*form, QStringLiteral("cmdCal"))->isHidden());
    EXPECT_FALSE(child<QTabWidget>(*form, QStringLiteral("SSTabAnchor"))->isTabVisible(1));
    showTab(*form, 2);
    // The retaining-wall case allows option 1 only, the one selected before opening.
    EXPECT_FALSE(child<QRadioButton>(*form, QStringLiteral("OptSelectAncType_0"))->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(*form, QStringLiteral("OptSelectAncType_1"))->isEnabled());
    EXPECT_FALSE(child<QRadioButton>(*form, QStringLiteral("OptSelectAncType_2"))->isEnabled());
}

// At the program's font every column of the method grid shows whole, the
// detail column too, and the window can be made larger.
TEST_F(FrmAnchorWindow, TheMethodGridShowsEveryColumnAndTheWindowResizes)
{
    validLandslideCase();
    auto form = openForm();
    form->show();
    showTab(*form, 2);
    // Handling one round of events can post further layout events, so a few rounds run before
    // widths are measured.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    widgets::SpreadGrid* sheet = grid(*form);
    EXPECT_GE(sheet->width(), sheet->fullWidth());
    // A maximum of 0 means that the scroll bar has nothing to scroll: all columns fit.
    EXPECT_EQ(sheet->view()->horizontalScrollBar()->maximum(), 0);
    // A window of fixed size would have equal minimum and maximum sizes.
    EXPECT_GT(form->maximumWidth(), form->minimumWidth());
    EXPECT_GT(form->maximumHeight(), form->minimumHeight());
}

TEST_F(FrmAnchorWindow, CancelLeavesCodeAndResultAtZeroAndClosesTheDatabase)
{
    auto form = openForm();
    click(*form, "CmdCancel");
    EXPECT_EQ(form->result(), 0);
    EXPECT_EQ(state().ConditionsCloseCode, 0);
    EXPECT_FALSE(form->isLoaded());
    EXPECT_FALSE(form->connectionOpen());
}

TEST_F(FrmAnchorWindow, OkAppliesTheAnchorageRuleAndHandsTheFilterBack)
{
    validLandslideCase(); // KP: anchorage-device type 2
    state().CurTeityakuMethod = 1;
    // The two heads have different numbers, so a swap between LiftoffIndex and FixingIndex would
    // be noticed.
    state().CurLiftoffHead = 4;
    state().CurFixHead = 5;
    // Emptied first, so that the filter found after OK can only have come from the form.
    state().CurDataCheck.reset();
    auto form = openForm();
    click(*form, "CmdOK");
    EXPECT_EQ(form->result(), -1);
    EXPECT_EQ(state().ConditionsCloseCode, 1);
    // The library has the case back, with the anchorage rule applied.
    EXPECT_EQ(rec().usrTENDON[0].LiftoffIndex, 4);
    EXPECT_EQ(rec().usrTENDON[0].FixingIndex, 5);
    ASSERT_TRUE(state().CurDataCheck);
    // Compares addresses: the state gets the form's filter object itself, not an equal copy.
    EXPECT_EQ(state().CurDataCheck.get(), &form->filter());
}

// Pairs a button of the landslide case with the close code it must leave behind.
struct NextStep {
    const char* button;
    std::uint8_t code;
};

// GoogleTest finds this function through the namespace of NextStep and uses it to print the
// parameter. The cast is needed because a std::uint8_t would be streamed as a character.
void PrintTo(const NextStep& step, std::ostream* os)
{
    *os << step.button << " closes with " << static_cast<int>(step.code);
}

class FrmAnchorNextSteps : public ConditionsFormTest, public ::testing::WithParamInterface<NextStep> {};

TEST_P(FrmAnchorNextSteps, AValidCaseClosesWithItsCode)
{
    validLandslideCase();
    auto form = openForm();
    click(*form, GetParam().button);
    EXPECT_EQ(form->result(), -1);
    EXPECT_EQ(state().ConditionsCloseCode, GetParam().code);
    EXPECT_FALSE(form->isLoaded());
}

TEST_P(FrmAnchorNextSteps, AnIncompleteCaseIsRefusedAndTheWindowStays)
{
    validLandslideCase();
    // Only the tendon entries are taken out of an otherwise valid case, so the refusal has a
    // single cause.
    setEntries({});
    auto form = openForm();
    click(*form, GetParam().button);
    EXPECT_TRUE(anyMessageContains("テンドン選択がされていません。"));
    EXPECT_EQ(sink.messages.back().caption, "入力条件エラー");
    EXPECT_EQ(form->result(), 0);
    EXPECT_EQ(state().ConditionsCloseCode, 0);
    EXPECT_TRUE(form->isLoaded());
}

// The button name becomes the end of each test name, which works because it consists of letters
// only.
INSTANTIATE_TEST_SUITE_P(Buttons, FrmAnchorNextSteps,
                         ::testing::Values(NextStep{"cmdJiCal", 2}, NextStep{"cmdHanCal", 3},
                                           NextStep{"cmdAutoCal", 4}),
                         [](const ::testing::TestParamInfo<NextStep>& info) { return std::string(info.param.button); });

TEST_F(FrmAnchorWindow, TheBuildingStandardRefusesAWedgeAnchorUntilItIsRemoved)
{
    validLandslideCase();
    rec().bytAssType = 1;
    setEntries({tendon(1, 19, 0)}); // くさび型アンカー
    state().CurSelectType = 1;
    auto form = openForm();
    click(*form, "CmdOK");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("・くさび型アンカー"), std::string::npos);
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Information);
    // A refused OK leaves the form loaded with result 0, so the same window can be corrected and
    // confirmed below.
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(form->result(), 0);

    // Another method choice empties the selection (the question is answered Yes).
    showTab(*form, 2);
    click(*form, "OptSelectAncType_2");
    EXPECT_EQ(edited().intTendonNum, 0);
    // OK accepts a case without entries, while the next-step buttons refuse one.
    click(*form, "CmdOK");
    EXPECT_EQ(form->result(), -1);
    EXPECT_EQ(state().ConditionsCloseCode, 1);
}

TEST_F(FrmAnchorWindow, CalculatingResetsTheResultValuesAndRunsTheResultDialog)
{
    validWallCase();
    // The values from here on differ from their reset values, so that each reset can be seen in
    // the handler.
    state().HandOverConfirmed = 1;
    state().PosCheckNo = 4;
    state().ResultSortMode = 1;
    state().KeptFreeLengths = std::vector<float>{12.5f, 13.0f};
    auto form = openForm();
    // Shows that the handler ran; otherwise its checks could be skipped without notice.
    bool checked = false;
    services.onCalculation = [&] {
        // What the result dialog finds when it opens.
        EXPECT_EQ(state().HandOverConfirmed, 0);
        EXPECT_EQ(state().PosCheckNo, 0);
        EXPECT_EQ(state().ResultSortMode, 0);
        EXPECT_TRUE(state().KeptFreeLengths && state().KeptFreeLengths->empty());
        // The code is set before the result dialog opens, not after it returns.
        EXPECT_EQ(state().ConditionsCloseCode, 3);
        checked = true;
        state().Closed1 = 2; // closed normally: the window stays
        return true;
    };
    click(*form, "cmdCal");
    EXPECT_TRUE(checked);
    EXPECT_EQ(services.count("RunCalculation"), 1);
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(form->result(), -1);

    // A close request of the system now keeps -1 and the code 3.
    form->reject();
    EXPECT_EQ(form->result(), -1);
    EXPECT_EQ(state().ConditionsCloseCode, 3);
}

TEST_F(FrmAnchorWindow, CancelAfterACalculationStillCancels)
{
    validWallCase();
    auto form = openForm();
    services.onCalculation = [&] {
        state().Closed1 = 2;
        return true;
    };
    click(*form, "cmdCal");
    click(*form, "CmdCancel");
    EXPECT_EQ(form->result(), 0);
    EXPECT_EQ(state().ConditionsCloseCode, 0);
}

TEST_F(FrmAnchorWindow, ANextStepOrAHandOverFromTheResultDialogClosesTheWindow)
{
    const struct {
        std::uint8_t closed1;
        std::uint8_t handOver;
        bool closes;
    } cases[] = {{0, 0, true}, {1, 0, true}, {3, 0, true}, {4, 0, true}, {2, 1, true}, {2, 0, false}, {5, 0, false}};
    for (const auto& c : cases) {
        validWallCase();
        auto form = openForm();
        services.onCalculation = [&] {
            state().Closed1 = c.closed1;
            // Has to be set inside the handler, because cmdCal clears HandOverConfirmed before it
            // starts the calculation.
            state().HandOverConfirmed = c.handOver;
            return true;
        };
        click(*form, "cmdCal");
        EXPECT_EQ(!form->isLoaded(), c.closes) << int(c.closed1) << "/" << int(c.handOver);
        // The result is -1 whether or not the window closes, since the calculation was started in
        // each case.
        EXPECT_EQ(form->result(), -1);
    }
}

TEST_F(FrmAnchorWindow, ACalculationWithoutRowsKeepsTheWindowOpen)
{
    validWallCase();
    auto form = openForm();
    // The handler returns false for a calculation that gives no rows. Result and close code keep
    // the values set before the call.
    services.onCalculation = [] { return false; };
    click(*form, "cmdCal");
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(form->result(), -1);
    EXPECT_EQ(state().ConditionsCloseCode, 3);
}

TEST_F(FrmAnchorWindow, ARecordThatFailsTheCheckIsNotCalculated)
{
    validWallCase();
    // The required horizontal force for SI is put out of range. The check comes before everything
    // else cmdCal does, so neither the close code nor the result may change.
    rec().usrHor[1].sngHori = 0.0f;
    auto form = openForm();
    click(*form, "cmdCal");
    EXPECT_TRUE(anyMessageContains("必要水平力に範囲外の数値が入力されました。"));
    EXPECT_EQ(services.count("RunCalculation"), 0);
    EXPECT_EQ(state().ConditionsCloseCode, 0);
    EXPECT_EQ(form->result(), 0);
}

TEST_F(FrmAnchorWindow, ActivationAfterAQuantityStepCalculatesAtOnceWithoutResets)
{
    validWallCase();
    auto form = openForm();
    // Closed1 at 3 is what makes activate() calculate.
    state().Closed1 = 3;
    state().PosCheckNo = 4;
    std::uint8_t closed1Seen = 0;
    services.onCalculation = [&] {
        closed1Seen = state().Closed1;
        return true; // the result dialog leaves Closed1 at 2
    };
    form->activate();
    EXPECT_EQ(services.count("RunCalculation"), 1);
    // activate() sets Closed1 to 2 before it calculates. With 3 still in place, the next
    // activation would calculate again.
    EXPECT_EQ(closed1Seen, 2);
    // cmdCal would have set this to 0; the calculation on activation keeps it.
    EXPECT_EQ(state().PosCheckNo, 4);
    EXPECT_TRUE(form->isLoaded());

    form->activate(); // Closed1 is 2 now: nothing
    EXPECT_EQ(services.count("RunCalculation"), 1);
}

TEST_F(FrmAnchorWindow, AWindowWithoutItsMethodTableEndsWithTheFatalError)
{
    // The database file must be gone before Load() runs, since loading is when the form needs it.
    std::filesystem::remove(dir / "AncDB00" / "dbTMST.sqlite");
    // Built directly instead of through openForm(), so that the false returned by Load() can be
    // checked.
    frmAnchor form(nullptr, lib, services);
    EXPECT_FALSE(form.Load());
    EXPECT_EQ(form.result(), 0);
    EXPECT_FALSE(form.connectionOpen());
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, "致命的なエラーです。");
}

// ---- through DataSetting ---------------------------------------------------------

class FrmAnchorDataSetting : public ConditionsFormTest {
protected:
    // Plays the user: DataSetting opens the form and act runs on it before the call returns. It
    // has to be given to lib with SetWindows first.
    ScriptedWindows windows{services};
    std::int16_t numType = 1;
    std::int16_t selectType = 1;
    std::shared_ptr<CDataCheck> filter = std::make_shared<CDataCheck>();
    typ_Anc quantities;
    // Starts as true, so that the false reported after Cancel must have been written by
    // DataSetting.
    bool ok = true;

    // Prepares the library's case and returns a copy of it, so both are equal before the call. The
    // 0.45 differs from the 0.8 typed later, which makes an edit visible.
    typANCINF callerCase()
    {
        validLandslideCase();
        rec().usrCond[1].sngResFri = 0.45f;
        return rec();
    }
};

TEST_F(FrmAnchorDataSetting, CancelHandsBackTheCallersCaseUnchanged)
{
    const typANCINF caller = callerCase();
    lib.SetWindows(&windows);
    windows.act = [&](frmAnchor& form) {
        enter(*box(form, "imTxt051"), QStringLiteral("0.8"));
        showTab(form, 1);
        click(form, "opt031_0");
        EXPECT_EQ(form.editedCase().bytCalType, 0);
        ASSERT_EQ(form.editedCase().usrCond[1].sngResFri, 0.8f); // the window's copy took it at once
        // Checked while the window is open: edits go to the form's copy, and the library's case
        // waits for OK.
        EXPECT_EQ(rec(), caller);                                // the library's case is untouched
        click(form, "CmdCancel");
    };
    const auto before = filter;
    const typANCINF back = lib.DataSetting(caller, numType, selectType, filter, quantities, 0, 0, 0, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(back, caller);
    EXPECT_EQ(rec(), caller);
    // Comparing shared pointers compares addresses: after Cancel the caller still holds the same
    // filter object.
    EXPECT_EQ(filter, before);
    EXPECT_EQ(lib.frmAnchorClose_Flag(), 0);
}

TEST_F(FrmAnchorDataSetting, OkHandsBackTheEditedCase)
{
    const typANCINF caller = callerCase();
    lib.SetWindows(&windows);
    windows.act = [&](frmAnchor& form) {
        enter(*box(form, "imTxt051"), QStringLiteral("0.8"));
        click(form, "CmdOK");
    };
    // The trailing numbers all differ, so the LiftoffIndex of 2 below can be traced to the second
    // of them.
    const typANCINF back = lib.DataSetting(caller, numType, selectType, filter, quantities, 1, 2, 3, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(back.usrCond[1].sngResFri, 0.8f);
    EXPECT_EQ(back.usrTENDON[0].LiftoffIndex, 2); // KP: device type 2 with the caller's heads
    EXPECT_EQ(lib.frmAnchorClose_Flag(), 1);
    EXPECT_EQ(selectType, 1);
}

// The user types into an entry and presses OK at once, without leaving the
// entry first: the typed value still goes into the handed-back case.
TEST_F(FrmAnchorDataSetting, OkTakesTheValueBeingTypedWithoutLeavingItsEntry)
{
    // One entry to type into, with a function that reads the matching field of the returned case.
    struct Case {
        const char* entry;
        const char* typed;
        std::function<float(const typANCINF&)> field;
        float expected;
    };
    const Case cases[] = {
        {"imTxt053", "3.5", [](const typANCINF& r) { return r.usrCond[0].sngDSafetyFac; }, 3.5f},
        {"imTxt054", "0.5", [](const typANCINF& r) { return r.usrCond[0].sngRndUnit; }, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const typANCINF caller = callerCase();
        lib.SetWindows(&windows);
        windows.act = [&](frmAnchor& form) {
            // An entry gets keyboard focus only in a shown, active window, and the events must be
            // processed before setFocus() can take effect.
            form.show();
            form.activateWindow();
            showTab(form, 2);
            QCoreApplication::processEvents();
            widgets::NumberBox* entry = box(form, c.entry);
            entry->setFocus();
            // With the old text selected, the first typed character replaces it instead of being
            // added to it.
            entry->lineEdit()->selectAll();
            for (const QChar ch : QString::fromUtf8(c.typed)) {
                // The line edit inserts the event's text, so the key code does not matter. No
                // Enter or Tab is sent, which leaves the value uncommitted when OK is pressed.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(entry->lineEdit(), &press);
            }
            // Makes sure that the entry was not left before OK, which is the situation under test.
            ASSERT_TRUE(entry->lineEdit()->hasFocus());
            QTest::mouseClick(child<QPushButton>(form, QStringLiteral("CmdOK")), Qt::LeftButton);
        };
        const typANCINF back = lib.DataSetting(caller, numType, selectType, filter, quantities, 0, 0, 0, &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(c.field(back), c.expected);
        EXPECT_TRUE(sink.messages.empty());
    }
}

// A value refused by its check keeps the window open: OK does not close it.
TEST_F(FrmAnchorDataSetting, ARefusedValueBeingTypedKeepsTheWindowOpenOnOk)
{
    const typANCINF caller = callerCase();
    lib.SetWindows(&windows);
    windows.act = [&](frmAnchor& form) {
        form.show();
        form.activateWindow();
        showTab(form, 2);
        QCoreApplication::processEvents();
        widgets::NumberBox* fs = box(form, "imTxt053");
        fs->setFocus();
        fs->lineEdit()->selectAll();
        type(*fs, QStringLiteral("0.5")); // below 1.0
        click(form, "CmdOK");
        EXPECT_TRUE(form.isVisible());
        // OK commits the typed 0.5 first. Its refusal ends the closing, so the result stays 0 and
        // one message is shown.
        EXPECT_EQ(form.result(), 0);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].caption, "入力エラー");
        // The window is still open, and closing it by Cancel lets DataSetting return with ok
        // false.
        click(form, "CmdCancel");
    };
    lib.DataSetting(caller, numType, selectType, filter, quantities, 0, 0, 0, &ok);
    EXPECT_FALSE(ok);
}

} // namespace
} // namespace tarvek::anchor::forms::testing

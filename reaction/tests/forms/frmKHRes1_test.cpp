// The steel wale result window: the member grid with and without the OUT
// members, the choice of one member and the forces and buttons that follow
// it, the outputs as steel wale reports, and the captions of both unit
// systems.

#include "reaction/forms/steelwale/frmKHRes1.h"

#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/tests/AllowableStressBodies.h"
#include "reaction/tests/SteelWaleHandCase.h"
#include "reaction/tests/forms/ResultWindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

namespace tarvek::reaction::forms::khres1_test {
namespace {

// Builds a real steel wale result window, finds its widgets by object name and checks what it
// shows, enables and writes to the library state. The fixture loads allowables, three H sections
// and the loads before a test creates its window, because the grid is read straight after
// construction. Ticks go to the grid and then to the window's handler. Button clicks end in the
// report double below, which records its arguments and samples the library's steel wale flag
// through a pointer that the fixture must have set first.
class FakeReports : public ResultReports {
public:
    void LoadReportData(clsHanryoku&, ResultReportData&) override { ++loads; }
    void PrintReport(QWidget*, int buttonIndex, int kind) override
    {
        printed.emplace_back(buttonIndex, kind);
        // Sampled during the call, because the window has set the flag back to false by the time
        // the click returns.
        flagDuring.push_back(lib->State().IsSteelWaleReport);
    }
    void StartWordReport(QWidget* window, int kind, ResultReportData&, const std::function<bool()>&) override
    {
        words.push_back(kind);
        // The cast is unchecked; it holds because the tests here start Word reports from a
        // frmKHRes1.
        auto* w = static_cast<frmKHRes1*>(window);
        busyDuring = w->IsBusy();
        // A QCloseEvent starts out accepted, so finding it refused proves that the window turned
        // the close down while the report ran. sendEvent delivers it at once, inside this call.
        QCloseEvent close;
        QApplication::sendEvent(w, &close);
        closeRefused = !close.isAccepted();
        flagDuring.push_back(lib->State().IsSteelWaleReport);
    }
    clsHanryoku* lib = nullptr;
    int loads = 0;
    std::vector<std::pair<int, int>> printed;
    std::vector<int> words;
    std::vector<bool> flagDuring;
    bool busyDuring = false;
    bool closeRefused = false;
};

class KHRes1Test : public testkit::ResultWindowFixture<FakeReports> {
protected:
    KHRes1Test()
    {
        reports.lib = &lib;
        HanryokuState& st = MutableState(lib);
        st.Tables.SteelAllowableSS400 = testbodies::ss400();
        // H-200 and H-300 are OUT (H-300's σ2 195.4), H-400 passes.
        testbodies::threeHSections(st.Tables);
        testbodies::steelWaleHandLoads(st.HanInf);
    }

    // The result of findChild is dereferenced unchecked, so a renamed widget crashes the test
    // instead of failing an expectation.
    static widgets::SpreadGrid& grid(frmKHRes1& w) { return *w.findChild<widgets::SpreadGrid*>("grdKHRes1"); }
    static QString text(frmKHRes1& w, const char* name) { return w.findChild<QLabel*>(name)->text(); }
    QPushButton& bracket(frmKHRes1& w) { return button(w, "cmdKHRES1_24"); }
    // As a fixture member it outlives the result windows, which are locals of the test bodies.
    HanryokuForms windows;
    static void tick(frmKHRes1& w, int row, bool on)
    {
        // The cell is set before the handler is called, so SelectMember finds the grid as a user's
        // click would leave it.
        grid(w).setChecked(1, row, on);
        w.SelectMember(row, on);
    }
};

TEST_F(KHRes1Test, UntickingOutListsOnlyPassingMembersAndClearsTheChoice)
{
    frmKHRes1 w(lib, windows);
    widgets::SpreadGrid& g = grid(w);
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.foreColor(15, 2), QColor(255, 0, 0)); // σ2 195.4 ≥ 140
    EXPECT_EQ(g.foreColor(13, 2), QColor(0, 0, 0));
    EXPECT_EQ(g.text(15, 2), QStringLiteral("195.4"));
    EXPECT_EQ(g.text(14, 2), QStringLiteral("36.09")); // two decimals in SI
    EXPECT_EQ(g.text(8, 2), QStringLiteral("-"));
    EXPECT_FALSE(bracket(w).isEnabled());
    EXPECT_TRUE(button(w, "cmdKHRES1_25_0").isEnabled());
    // The list outputs need no chosen member; the 26 buttons and the bracket button wait for one.
    EXPECT_FALSE(button(w, "cmdKHRES1_26_0").isEnabled());

    tick(w, 3, true);
    EXPECT_TRUE(bracket(w).isEnabled());
    EXPECT_TRUE(button(w, "cmdKHRES1_26_2").isEnabled());
    EXPECT_FLOAT_EQ(lib.State().KHKekkaSel.H, 400.0f);

    // Rows 1 and 2 are OUT, so H-400 moves from row 3 to row 1. The choice is dropped with the
    // refill, since the old row number 3 no longer names a row.
    w.findChild<QCheckBox*>("chkKHOut")->click();
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.number(4, 1), 400.0);
    // The result list in the library state shrinks together with the grid.
    EXPECT_EQ(lib.State().KHKekkaList.size(), 1u);
    // Grid rows count from 1, so 0 means that no member is chosen.
    EXPECT_EQ(w.ChosenRow(), 0);
    EXPECT_FALSE(g.isChecked(1, 1));
    EXPECT_FALSE(bracket(w).isEnabled());

    w.findChild<QCheckBox*>("chkKHOut")->click();
    EXPECT_EQ(g.maxRows(), 3);
}

TEST_F(KHRes1Test, OneMemberAtATimeAndTheAutomaticForcesFollowIt)
{
    // With type 0 the forces depend on the chosen member, so their labels hold a dash until there
    // is one.
    MutableState(lib).HanInf.KH_nmCalcType = 0;
    frmKHRes1 w(lib, windows);
    EXPECT_EQ(text(w, "lblMx1max"), QStringLiteral("-  "));
    EXPECT_EQ(text(w, "lblSymax"), QStringLiteral("-  "));
    tick(w, 2, true);
    EXPECT_NE(text(w, "lblMx1max"), QStringLiteral("-  "));
    EXPECT_EQ(text(w, "lblSymax"), QStringLiteral("75.00")); // Tdy/2 whatever the member
    // Row 2 is unticked by the window, not by the test, and the chosen record changes from H-300
    // to H-200.
    tick(w, 1, true);
    EXPECT_FALSE(grid(w).isChecked(1, 2));
    EXPECT_EQ(w.ChosenRow(), 1);
    EXPECT_FLOAT_EQ(lib.State().KHKekkaSel.H, 200.0f);
    tick(w, 1, false);
    EXPECT_EQ(w.ChosenRow(), 0);
    EXPECT_EQ(text(w, "lblMx1max"), QStringLiteral("-  "));
    EXPECT_FALSE(button(w, "cmdKHRES1_26_1").isEnabled());
}

TEST_F(KHRes1Test, AMemberThatCannotBeCheckedIsListedAsOutAndCannotBeChosen)
{
    // H 400 × B 100 at 45° with d3 10: n = 50 − 195 < 0.
    HanryokuState& st = MutableState(lib);
    st.HanInf.KH_nmCalcType = 0;
    st.HanInf.KH_d3 = 10.0f;
    st.HanInf.KH_alfa = 45.0f;
    // Table index 2 is grid row 3, since the table counts from 0 and the grid from 1. The narrowed
    // section keeps its row, with red dashes in place of the five values.
    st.Tables.HSectionTable[2].Values[3] = 100;
    frmKHRes1 w(lib, windows);
    widgets::SpreadGrid& g = grid(w);
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_NE(g.cellType(1, 3), widgets::CellType::CheckBox);
    for (int col = 13; col <= 17; ++col) {
        EXPECT_EQ(g.text(col, 3), QStringLiteral("-"));
        EXPECT_EQ(g.foreColor(col, 3), QColor(255, 0, 0));
    }
    // The handler is called although the cell has no check box, so it is the window's own refusal
    // that keeps ChosenRow at 0.
    tick(w, 3, true);
    EXPECT_EQ(w.ChosenRow(), 0);
    EXPECT_FALSE(bracket(w).isEnabled());
}

TEST_F(KHRes1Test, OutputsAreSteelWaleReportsWithoutTheBodyReportData)
{
    frmKHRes1 w(lib, windows);
    button(w, "cmdKHRES1_25_0").click();
    button(w, "cmdKHRES1_25_1").click();
    tick(w, 3, true);
    button(w, "cmdKHRES1_26_1").click();
    button(w, "cmdKHRES1_26_2").click();
    // Each pair is the button index and the kind, 2 for the list and 1 for the chosen member. The
    // Word output goes to words instead, also with kind 1.
    EXPECT_EQ(reports.printed, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {1, 1}}));
    EXPECT_EQ(reports.words, std::vector<int>{1});
    EXPECT_EQ(reports.flagDuring, (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(lib.State().IsSteelWaleReport);
    EXPECT_EQ(reports.loads, 0);
    EXPECT_TRUE(reports.busyDuring);
    EXPECT_TRUE(reports.closeRefused);
    EXPECT_FALSE(w.IsBusy());
}

TEST_F(KHRes1Test, TheBracketButtonReachesTheBracketWindowThroughTheWindowLayer)
{
    frmKHRes1 w(lib, windows);
    tick(w, 3, true);
    QString memberShown;
    bool opened = false;
    // Queued before the click, because the click does not return while the modal window is open;
    // the timer then fires inside that window's event loop. The captured locals are still alive at
    // that point.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        opened = modal != nullptr && modal->objectName() == QStringLiteral("frmBR1");
        if (modal == nullptr)
            return;
        if (auto* label = modal->findChild<QLabel*>(QStringLiteral("lblBR1_14")))
            memberShown = label->text();
        // Without this close the click below would not return.
        modal->close();
    });
    bracket(w).click();
    EXPECT_TRUE(opened);
    // The chosen member (the H-400 of row 3) goes with it.
    EXPECT_TRUE(memberShown.contains(QStringLiteral("400"))) << memberShown.toStdString();
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(KHRes1Test, GravitationalUnitsJudgeAgainstTheGravitationalAllowablesWithTheirCaptions)
{
    HanryokuState& st = MutableState(lib);
    st.UnitType = 0;
    st.HanInf.KH_Td = 30.0f;
    frmKHRes1 w(lib, windows);
    // The same steel has the limit 140 in SI and 1400 here. The 286.8 further down is black
    // against 1400 and would be red against 140, so a mix of units shows up in the colour.
    EXPECT_EQ(text(w, "lblSigmaSa"), QStringLiteral("1400.0 "));
    EXPECT_EQ(text(w, "lblTauSa"), QStringLiteral("800.0 "));
    const auto labels = w.findChildren<QLabel*>();
    const auto has = [&](const QString& t) {
        return std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == t; });
    };
    EXPECT_TRUE(has(QStringLiteral("(tf･m)")));
    EXPECT_TRUE(has(QStringLiteral("(tf/本)")));
    EXPECT_FALSE(has(QStringLiteral("(kN･m)")));
    widgets::SpreadGrid& g = grid(w);
    EXPECT_EQ(g.headerText(0, 13), QStringLiteral("応力度上部(kgf/cm2)"));
    // σ1 of H-300 = 3.90e5/1360 = 286.8 kgf/cm² (OK against 1400); τ with one decimal.
    EXPECT_EQ(g.text(13, 2), QStringLiteral("286.8"));
    EXPECT_EQ(g.text(14, 2), QStringLiteral("360.8"));
    EXPECT_EQ(g.foreColor(13, 2), QColor(0, 0, 0));
}

TEST_F(KHRes1Test, FitsTheSmallestScreen)
{
    frmKHRes1 w(lib, windows);
    const QSize size = w.sizeHint();
    EXPECT_LE(size.width(), 1366);
    // The hint itself may be at most 738 high.
    EXPECT_LE(size.height() + 30, 768);
}

TEST_F(KHRes1Test, AnEmptyCatalogueLeavesOnlyTheListAndClose)
{
    // The sections stay in the table but are deselected, so the grid is filled from selected
    // sections and not from the table's length.
    MutableState(lib).Tables.HSectionTable[0].IsSelect = false;
    MutableState(lib).Tables.HSectionTable[1].IsSelect = false;
    MutableState(lib).Tables.HSectionTable[2].IsSelect = false;
    frmKHRes1 w(lib, windows);
    EXPECT_EQ(grid(w).maxRows(), 0);
    EXPECT_TRUE(button(w, "cmdKHRES1_25_0").isEnabled());
    EXPECT_FALSE(bracket(w).isEnabled());
    // The entered forces show without a chosen member, unlike the dashes of calculation type 0.
    EXPECT_EQ(text(w, "lblMx1max"), QStringLiteral("38.97")); // entered n and m
}

} // namespace
} // namespace tarvek::reaction::forms::khres1_test

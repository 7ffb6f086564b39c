// The allowable-stress result window on a flat plate block worked through
// the library's calculation: the rows of the section's bar range, the tick
// from the chosen rebar text that fills the chosen-row record, the section
// captions, the list and report buttons through a fake report driver with
// the caution of a search result, and the cost hand-off to a fake estimate.

#include "reaction/forms/results/frmRes1.h"

#include "common/MessageSink.h"
#include "common/NotAvailable.h"
#include "common/VbError.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/WaitWindow.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/forms/results/ResultOutputs.h"
#include "reaction/tests/AllowableStressBodies.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "reaction/tests/forms/ResultWindowFixture.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace tarvek::reaction::forms::res1_test {
namespace {

// Runs a flat plate block through the library's calculation and checks the result window built on
// it. The fixture fills tables, bar ranges and section rules, calculates, and leaves each test to
// adjust the state before it creates a window. A tick fills the chosen-row record in the library's
// report data, and the reports, the cost hand-off and the drawing hand-off take their values from
// there or from the calculation. Doubles stand at the far end and record what reaches them.
// Dialogs that block are answered by timers queued before the click that opens them.
class FakeReports : public ResultReports {
public:
    void LoadReportData(clsHanryoku&, ResultReportData& data) override { automatic.push_back(data.AutomaticPrint); }
    void PrintReport(QWidget*, int buttonIndex, int kind) override { printed.emplace_back(buttonIndex, kind); }
    void StartWordReport(QWidget*, int kind, ResultReportData& data, const std::function<bool()>&) override
    {
        words.push_back(kind);
        // The fake leaves the flag set, so a test that finds it false afterwards knows that the
        // window reset it.
        data.WordCancelled = true; // the user stopped it
    }
    std::vector<bool> automatic;
    std::vector<std::pair<int, int>> printed;
    std::vector<int> words;
};

using testkit::RecordingEstimate;

class Res1Test : public testkit::ResultWindowFixture<FakeReports> {
protected:
    Res1Test()
    {
        HanryokuState& st = MutableState(lib);
        st.Tables.RebarTable = testbodies::threeBars();
        // Two rows of four limits each; within a row the last two values are a tenth of the first
        // two.
        st.Tables.SteelAllowableSS400 = {SteelAllowableRow{1400, 2100, 140, 210},
                                         SteelAllowableRow{800, 1200, 80, 120}};
        st.CurTekkinRange = std::make_shared<CDataTekkinRange>(testbodies::barRange());
        st.CurStirrupRange = std::make_shared<CDataStirrupRange>(testbodies::stirrups());
        st.CurDanmenCommon = std::make_shared<CDataDanmenCommon>(testbodies::sectionRules());
        // The member initializer has already created the estimate when this constructor body runs,
        // so no null pointer is handed over.
        connectEstimate(estimate);
        typHanInf rec = testbodies::flatPlateBlock(true);
        rec.Han_Title = "平板ブロック";
        // Runs last, when the tables, ranges and rules are in place. Windows in the tests show
        // this result unless a test calculates again.
        lib.RunBodyCalc(rec, typHan2Inf{});
    }
    widgets::SpreadGrid& grid(frmRes1& w, int g)
    {
        // Grids 0 and 1 belong to the two sections and grid 2 to double reinforcement.
        return *w.findChild<widgets::SpreadGrid*>(QStringLiteral("grdRes1_%1").arg(g));
    }

    std::shared_ptr<RecordingEstimate> estimate = std::make_shared<RecordingEstimate>();
};

TEST_F(Res1Test, ShowsTheRowsOfTheBarRangeAndNothingTicked)
{
    frmRes1 w(lib, 1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("反力体計算結果（許容応力度法）- 平板ブロック"));
    widgets::SpreadGrid& g = grid(w, 0);
    EXPECT_EQ(g.text(2, 1), QStringLiteral("D10"));
    EXPECT_EQ(g.text(2, 3), QStringLiteral("D16"));
    // The three bars fill rows 1 to 3 and the rest of the twelve bar rows are hidden. The filler
    // rows are therefore 13 to 21, which is why another test uses row 15 as one.
    for (int r = 4; r <= 12; ++r)
        EXPECT_TRUE(g.isRowHidden(r)) << r;
    EXPECT_EQ(g.maxRows(), 12 + 9); // three shown rows and nine filler rows
    EXPECT_FALSE(button(w, "cmdReport_0").isEnabled());
    EXPECT_FALSE(button(w, "cmdRES1_13").isEnabled());
    EXPECT_TRUE(button(w, "cmdReportList_0").isEnabled());
    // isHidden tells whether the widget itself was hidden. isVisible would be false for every
    // child here, as the window is not shown.
    EXPECT_TRUE(button(w, "CmdNELVO").isHidden()); // not a crib frame
}

// A group caption spans its columns, a lone caption the header rows below
// it, and every caption fits its column(s): none is cut at the default size.
TEST_F(Res1Test, HeaderCaptionsGroupTheirColumnsAndFit)
{
    frmRes1 w(lib, 1);
    // Shown first, so that the fonts and column widths measured below are the ones in use.
    w.show();
    widgets::SpreadGrid& g = grid(w, 0);
    const widgets::SpreadModel& m = g.model();
    EXPECT_EQ(m.headerSpan(0, 1).rowSpan, 2); // 対象
    EXPECT_EQ(m.headerSpan(0, 5).colSpan, 4); // 応力度 over σs σc τc τo
    EXPECT_EQ(m.headerSpan(0, 9).colSpan, 2); // スターラップ over 径 and 間隔
    const QFontMetrics metrics(g.view()->horizontalHeader()->font());
    // Adds up the widths of the columns that a caption spans: widthOf(5, 4) covers columns 5, 6, 7
    // and 8.
    const auto widthOf = [&](int first, int count) {
        int width = 0;
        for (int c = first; c < first + count; ++c)
            width += g.columnWidth(c);
        return width;
    };
    EXPECT_GE(widthOf(5, 4), metrics.horizontalAdvance(g.headerText(0, 5)));
    EXPECT_GE(widthOf(9, 2), metrics.horizontalAdvance(g.headerText(0, 9)));
    EXPECT_GE(widthOf(10, 1), metrics.horizontalAdvance(g.headerText(1, 10)));
}

TEST_F(Res1Test, TheChosenRebarTextIsTickedThroughTheTickHandling)
{
    // The old name must give way to D13, which shows that the preselected tick fills the record in
    // the same way as a tick by hand.
    ReportDataOf(lib).PrnHaikin[0].Chosen.TensionName = "D51"; // left by an earlier window
    MutableState(lib).SelectTekkin = "D13";
    frmRes1 w(lib, 0);
    EXPECT_TRUE(grid(w, 0).isChecked(1, 2));
    EXPECT_EQ(ReportDataOf(lib).PrnHaikin[0].Chosen.TensionName, "D13");
    // Section 0, row 2: D13 is the second bar after D10, and the record holds the calculated area
    // of that row.
    EXPECT_EQ(ReportDataOf(lib).PrnHaikin[0].Chosen.As, lib.HaikinRecord(0, 2).AsProvided);
    EXPECT_TRUE(button(w, "cmdReport_0").isEnabled());
    EXPECT_TRUE(button(w, "cmdRES1_13").isEnabled());
}

TEST_F(Res1Test, SectionCaptionsFollowTheUnitSystem)
{
    {
        // The scope ends the first window before the unit changes; the captions are read from a
        // second window built afterwards.
        frmRes1 w(lib, 1);
        EXPECT_EQ(w.findChild<QLabel*>("lblRES1_5_T")->text(), QStringLiteral("(mm)"));
    }
    MutableState(lib).UnitType = 0;
    frmRes1 w(lib, 1);
    EXPECT_EQ(w.findChild<QLabel*>("lblRES1_5_T")->text(), QStringLiteral("(cm)"));
    EXPECT_EQ(w.findChild<QLabel*>("lblRES1_2_T")->text(), QStringLiteral("(tf/本)"));
}

TEST_F(Res1Test, TicksStaySingleAndUntickingDisablesTheReports)
{
    frmRes1 w(lib, 1);
    widgets::SpreadGrid& g = grid(w, 0);
    g.setChecked(1, 1, true);
    // The cell is set first and the handler called second, as with a real click. The handler is
    // what clears the earlier tick.
    w.TickRow(0, 1, true);
    g.setChecked(1, 3, true);
    w.TickRow(0, 3, true);
    EXPECT_FALSE(g.isChecked(1, 1));
    EXPECT_EQ(w.Ticks().TickedRow(0), 3);
    // The filler row loses its tick again, and row 3 stays chosen, so the report button remains
    // enabled.
    g.setChecked(1, 15, true); // a filler row
    w.TickRow(0, 15, true);
    EXPECT_FALSE(g.isChecked(1, 15));
    EXPECT_TRUE(button(w, "cmdReport_0").isEnabled());
    g.setChecked(1, 3, false);
    w.TickRow(0, 3, false);
    EXPECT_FALSE(button(w, "cmdReport_0").isEnabled());
}

TEST_F(Res1Test, TheListFillsTheReportDataAndTheStandInSaysReportsAreMissing)
{
    // A leftover beyond the three rows of this result; the fill has to clear it, or a later list
    // could carry a bar that is not in the grid.
    ReportDataOf(lib).PrnHaikin[0].List[7].SingleName = "D51";
    SetResultReports(nullptr);
    frmRes1 w(lib, 1);
    button(w, "cmdReportList_1").click();
    const PrnHaikinDirection& d = ReportDataOf(lib).PrnHaikin[0];
    EXPECT_EQ(d.ListCount, 3);
    // The list counts from 0 and the grid from 1, so D13 of grid row 2 is entry 1.
    EXPECT_EQ(d.List[1].SingleName, "D13");
    EXPECT_EQ(d.List[7], PrnHaikinListEntry{});
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kReportsNotAvailableText);
}

TEST_F(Res1Test, AReportOfASearchResultAsksTheCautionFirst)
{
    MutableState(lib).SelectTekkin = "D13";
    // The 0 opens the window as a search result, which makes the report ask first. The wait window
    // test passes 1 with the same preselected bar and reaches its report without answering a
    // caution.
    frmRes1 w(lib, 0);
    // Must be called before the click, as the caution blocks until a button is pressed. The inner
    // lambda copies the pointer, which stays valid after answer returns because the callers pass
    // string literals.
    const auto answer = [](const char* buttonName) {
        QTimer::singleShot(0, [buttonName] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QStringLiteral("DlgCautionAutoCalc") && top->isVisible())
                    top->findChild<QPushButton*>(buttonName)->click();
        });
    };
    answer("CmdCancel");
    button(w, "cmdReport_0").click();
    EXPECT_TRUE(reports.printed.empty());
    answer("OKButton");
    button(w, "cmdReport_1").click();
    EXPECT_EQ(reports.printed, (std::vector<std::pair<int, int>>{{1, 1}}));
    // The flag is true while the data is loaded and false again after the output, so it does not
    // leak into the next report.
    EXPECT_EQ(reports.automatic, std::vector<bool>{true});
    EXPECT_FALSE(ReportDataOf(lib).AutomaticPrint);
    // the list never asks
    button(w, "cmdReportList_0").click();
    EXPECT_EQ(reports.printed.back(), std::make_pair(0, 2));
}

TEST_F(Res1Test, AStoppedWordOutputLeavesTheWindowUsable)
{
    frmRes1 w(lib, 1);
    button(w, "cmdReportList_2").click();
    EXPECT_EQ(reports.words, std::vector<int>{2});
    EXPECT_FALSE(w.IsBusy());
    // The fake had set this to true; the window clears it so that the next output starts fresh.
    EXPECT_FALSE(ReportDataOf(lib).WordCancelled);
    EXPECT_TRUE(w.findChild<QWidget*>("FrameButton")->isEnabled());
}

// An error of the reports is shown and ends the output; the window is neither
// left busy nor closed, and the flags of the run are reset.
TEST_F(Res1Test, AFailingReportIsShownAndTheWindowStaysUsable)
{
    // Derives from the fake so that loading the data still succeeds and the error comes from the
    // output step itself.
    class FailingReports : public FakeReports {
    public:
        void PrintReport(QWidget*, int, int) override { throw VbError(VbError::kSubscriptOutOfRange, "printer"); }
        void StartWordReport(QWidget*, int, ResultReportData&, const std::function<bool()>&) override
        {
            throw VbError(VbError::kSubscriptOutOfRange, "word");
        }
    };
    FailingReports failing;
    SetResultReports(&failing);
    frmRes1 w(lib, 1);
    const std::size_t before = sink.messages.size();
    button(w, "cmdReportList_0").click();
    button(w, "cmdReportList_2").click();
    // Put back before the first ASSERT, which would leave the test early and keep the driver
    // pointer on a local object that is gone.
    SetResultReports(&reports);
    ASSERT_EQ(sink.messages.size(), before + 2);
    EXPECT_NE(sink.messages[before].text.find("帳票を出力できませんでした。"), std::string::npos);
    // The text given to VbError appears in the message, so the user can see which output failed.
    EXPECT_NE(sink.messages[before + 1].text.find("word"), std::string::npos);
    EXPECT_FALSE(w.IsBusy());
    EXPECT_TRUE(w.findChild<QWidget*>("FrameButton")->isEnabled());
}

TEST_F(Res1Test, TheCostHandOffCarriesTheFlatPlateBlock)
{
    frmRes1 w(lib, 1);
    button(w, "cmdGaisan").click();
    ASSERT_EQ(estimate->contents.size(), 1u);
    const std::string& file = estimate->contents[0];
    // line 1 the unit flag, line 2 the body code of the flat plate block
    EXPECT_EQ(file.substr(0, 6), "1\r\n4\r\n");
}

TEST_F(Res1Test, ASearchResultOpensFromTheLibraryWithItsSizeTicked)
{
    HanryokuForms forms;
    // Gives the library the window layer, so that the calculation itself opens the result window;
    // the test does not create one.
    lib.SetWindows(&forms);
    bool seen = false;
    // Queued before ExecCalcFromAuto, which does not return until the window has closed. If no
    // window appears, seen stays false and the test fails.
    QTimer::singleShot(0, [&seen] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* w = qobject_cast<frmRes1*>(top);
            if (w == nullptr || !w->isVisible())
                continue;
            seen = true;
            EXPECT_EQ(w->Ticks().TickedRow(0), 2);
            // Closes the window and lets the library call return.
            w->findChild<QPushButton*>("cmdRES1_19")->click();
        }
    });
    ContenerObjects objects;
    objects.TekkinRange = std::make_shared<CDataTekkinRange>(testbodies::barRange());
    objects.StirrupRange = std::make_shared<CDataStirrupRange>(testbodies::stirrups());
    objects.DanmenCommon = std::make_shared<CDataDanmenCommon>(testbodies::sectionRules());
    objects.Uragome = std::make_shared<CDataUragome>();
    lib.ExecCalcFromAuto(testbodies::flatPlateBlock(true), typHan2Inf{}, "D13", objects, nullptr);
    EXPECT_TRUE(seen);
    EXPECT_EQ(ReportDataOf(lib).PrnHaikin[0].Chosen.TensionName, "D13");
}

void whileRebarDialogOpen(const std::function<void(QWidget&)>& act)
{
    // Takes act by value, because the timer fires after this function has returned. Call it before
    // the click that opens the dialog.
    QTimer::singleShot(0, [act] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("frmRes7") && top->isVisible())
                act(*top);
    });
}

TEST_F(Res1Test, ARebarChangeRefillsTheRowAndKeepsItTicked)
{
    frmRes1 w(lib, 1);
    widgets::SpreadGrid& g = grid(w, 0);
    g.setChecked(1, 2, true);
    w.TickRow(0, 2, true);
    // A copy, since the record it is compared with may be refilled in place.
    const PrnHaikinChosen before = ReportDataOf(lib).PrnHaikin[0].Chosen;
    // Cancel first: the record must come back unchanged.
    whileRebarDialogOpen([](QWidget& d) { d.findChild<QPushButton*>("cmdButton_1")->click(); });
    button(w, "cmdRES1_13").click();
    EXPECT_EQ(ReportDataOf(lib).PrnHaikin[0].Chosen, before);
    whileRebarDialogOpen([](QWidget& d) {
        auto& spd = *d.findChild<widgets::SpreadGrid*>("spd1");
        // The list index counts from 0, so 2 is the third bar.
        spd.setListIndex(1, 1, 2); // D16
        // Setting the cell from code does not report a user's entry, so the signal is raised by
        // hand; the dialog takes the new value from it.
        QMetaObject::invokeMethod(&spd, "changed", Q_ARG(int, 1), Q_ARG(int, 1));
        d.findChild<QPushButton*>("cmdButton_0")->click();
    });
    button(w, "cmdRES1_13").click();
    EXPECT_EQ(g.text(2, 2), QStringLiteral("D16")); // the row of D13 now holds D16 bars
    EXPECT_TRUE(g.isChecked(1, 2));
    EXPECT_EQ(w.Ticks().TickedRow(0), 2);
    EXPECT_EQ(ReportDataOf(lib).PrnHaikin[0].Chosen.TensionName, "D16");
    // The bar size counts from 1, so list index 2 of the dialog becomes size 3 here.
    EXPECT_EQ(lib.HaikinRecord(0, 2).BarSize, 3);
}

TEST_F(Res1Test, TwoSectionsShowTwoTabsAndNeedATickInEach)
{
    typHanInf rec = testbodies::flatPlateBlock(true);
    rec.Type_Danmen = 1;
    for (int i = 1; i <= 4; ++i)
        rec.DanmenKeijou(2, i) = rec.DanmenKeijou(1, i);
    // Replaces the one-section result of the fixture; the window has to be built after it.
    lib.RunBodyCalc(rec, typHan2Inf{});
    frmRes1 w(lib, 1);
    auto* tabs = w.findChild<QTabBar*>("tabRES1_9");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("横梁"));
    EXPECT_FALSE(w.findChild<QWidget*>("fraRes1_9_0")->isHidden());
    EXPECT_TRUE(w.findChild<QWidget*>("fraRes1_9_1")->isHidden());
    grid(w, 0).setChecked(1, 1, true);
    w.TickRow(0, 1, true);
    // One ticked section is not enough: the report needs a chosen row from both.
    EXPECT_FALSE(button(w, "cmdReport_0").isEnabled());
    // SelectTab counts from 1 while grids and frames count from 0, so tab 2 shows frame 1.
    w.SelectTab(2);
    EXPECT_FALSE(w.findChild<QWidget*>("fraRes1_9_1")->isHidden());
    // The rebar change follows the section on show, so the tick in the first section does not
    // enable it.
    EXPECT_FALSE(button(w, "cmdRES1_13").isEnabled());
    grid(w, 1).setChecked(1, 1, true);
    w.TickRow(1, 1, true);
    EXPECT_TRUE(button(w, "cmdReport_0").isEnabled());
}

class FakeSender : public NelvoSender {
public:
    // Reports itself as available so that the hand-off goes on to Send, where the data is copied
    // for the checks.
    bool Available() override { return true; }
    bool Send(const NelvoFrameMembers& m, bool) override
    {
        sent.push_back(m);
        return true;
    }
    std::vector<NelvoFrameMembers> sent;
};

TEST_F(Res1Test, ACribFrameHandsTheChosenRowToTheDrawingProgram)
{
    // Changes the input without calculating again: the bar rows are still those of the fixture's
    // result, while the window reads the new type and strength.
    typHanInf rec = lib.HanData();
    rec.Type_Han = 0;
    rec.WakuCalcType = 1;
    rec.Shiatsu[1] = 24;
    lib.HanData(rec);
    MutableState(lib).SelectTekkin = "D13";
    {
        frmRes1 w(lib, 1);
        ASSERT_FALSE(button(w, "CmdNELVO").isHidden());
        ASSERT_TRUE(button(w, "CmdNELVO").isEnabled());
        // No sender is set yet, so the default one answers with its message.
        button(w, "CmdNELVO").click(); // the shipped sender
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, kNelvoMissingText);
        FakeSender sender;
        SetNelvoSender(&sender);
        button(w, "CmdNELVO").click();
        // Reset before the ASSERT below can leave the test, as the sender is a local object.
        SetNelvoSender(nullptr);
        ASSERT_EQ(sender.sent.size(), 1u);
        EXPECT_EQ(sender.sent[0].MainBarName, "D13");
        // Built from the 24 set in Shiatsu[1] above.
        EXPECT_EQ(sender.sent[0].Strength, "f'ck=24N/mm2");
        EXPECT_EQ(sender.sent[0].MainBarCount, std::to_string(ReportDataOf(lib).PrnHaikin[0].Chosen.TensionCount));
    }
}

TEST_F(Res1Test, ARatioChangeOfDoubleBarsKeepsTheTickAndRefillsTheRecord)
{
    typHanInf rec = lib.HanData();
    rec.Type_Haikin = 1;
    lib.HanData(rec);
    frmRes1 w(lib, 1);
    EXPECT_FALSE(w.findChild<QWidget*>("fraHuku")->isHidden());
    EXPECT_FALSE(w.findChild<QWidget*>("fraRes1_9_2")->isHidden());
    // Double reinforcement has its own grid; its chosen row still goes to the record of section 0.
    widgets::SpreadGrid& g = grid(w, 2);
    g.setChecked(1, 2, true);
    w.TickRow(2, 2, true);
    // The new ratio refills the grid, so the tick has to be restored and the record written again,
    // now with a compression bar.
    w.ChangeTekkinHi(0.5);
    EXPECT_FLOAT_EQ(lib.HanData().TekkinHi, 0.5f);
    EXPECT_TRUE(g.isChecked(1, 2));
    EXPECT_EQ(w.Ticks().TickedRow(2), 2);
    EXPECT_EQ(ReportDataOf(lib).PrnHaikin[0].Chosen.CompressionName, "D13");
    w.ChangeTekkinHi(5.0); // outside the box's limits: ignored
    EXPECT_FLOAT_EQ(lib.HanData().TekkinHi, 0.5f);
}

// A Word report that the user stops from the wait window: the report sees
// the stop request, the window is busy meanwhile and usable afterwards.
class StoppedWord : public ResultReports {
public:
    void LoadReportData(clsHanryoku&, ResultReportData&) override {}
    void PrintReport(QWidget*, int, int) override {}
    void StartWordReport(QWidget* window, int, ResultReportData& data, const std::function<bool()>& stop) override
    {
        busyDuring = static_cast<frmRes1*>(window)->IsBusy();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* wait = qobject_cast<widgets::WaitWindow*>(top); wait != nullptr && wait->isVisible())
                wait->cancel();
        stopSeen = stop();
        data.WordCancelled = stopSeen; // status 2
    }
    bool busyDuring = false;
    bool stopSeen = false;
};

TEST_F(Res1Test, TheWaitWindowsCancelStopsTheWordOutput)
{
    StoppedWord word;
    SetResultReports(&word);
    MutableState(lib).SelectTekkin = "D13";
    frmRes1 w(lib, 1);
    button(w, "cmdReport_2").click();
    EXPECT_TRUE(word.busyDuring);
    EXPECT_TRUE(word.stopSeen);
    EXPECT_FALSE(w.IsBusy());
    // The report had set this flag to true, so false here means that the window cleared it.
    EXPECT_FALSE(ReportDataOf(lib).WordCancelled);
}

// The block belongs to its library: a new library, even one made where an
// earlier one lived, starts with nothing of the earlier windows' rows.
TEST(ReportDataBlock, ANewLibraryStartsWithAnEmptyBlock)
{
    // Declared before the library, so it is still alive when the library is destroyed.
    RecordingMessageSink sink;
    std::optional<clsHanryoku> lib;
    lib.emplace(sink);
    ReportDataOf(*lib).PrnHaikin[0].Chosen.TensionName = "D51";
    ReportDataOf(*lib).AutomaticPrint = true;
    // emplace destroys the first library and builds the next in the same storage. The address is
    // the same, so a block looked up by address alone would still hold D51.
    lib.emplace(sink);
    EXPECT_EQ(ReportDataOf(*lib).PrnHaikin[0].Chosen.TensionName, "");
    EXPECT_FALSE(ReportDataOf(*lib).AutomaticPrint);

    // Two libraries alive at once must not share a block either.
    clsHanryoku other{sink};
    ReportDataOf(other).PrnHaikin[1].Chosen.StirrupName = "D10";
    EXPECT_EQ(ReportDataOf(*lib).PrnHaikin[1].Chosen.StirrupName, "");
}

} // namespace
} // namespace tarvek::reaction::forms::res1_test

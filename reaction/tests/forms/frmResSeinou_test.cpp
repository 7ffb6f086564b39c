// The limit-state result window on a site-cast crib frame checked by the
// library: the rows and the conditions row, the tick from the chosen rebar
// text, the report data it copies, the drawing hand-off through a fake
// sender and the shipped one, and the cost hand-off.

#include "reaction/forms/results/frmResSeinou.h"

#include "common/MessageSink.h"
#include "common/NelvoData.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/results/ResultOutputs.h"
#include "reaction/tests/AllowableStressBodies.h"
#include "reaction/tests/HandCheckedCribReport.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "reaction/tests/forms/ResultWindowFixture.h"
#include "testsupport/ScratchDir.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tarvek::reaction::forms::resseinou_test {
namespace {

// Takes the place of report output so that nothing is printed or opened. Loads are only counted,
// print requests are kept as (buttonIndex, kind) pairs in call order, and the Word report returns
// without calling the function it was given.
class SilentReports : public ResultReports {
public:
    void LoadReportData(clsHanryoku&, ResultReportData&) override { ++loads; }
    void PrintReport(QWidget*, int buttonIndex, int kind) override { printed.emplace_back(buttonIndex, kind); }
    void StartWordReport(QWidget*, int, ResultReportData&, const std::function<bool()>&) override {}
    int loads = 0;
    std::vector<std::pair<int, int>> printed;
};

// Claims to be available and accepts whatever it gets, so a hand-off runs through to success. The
// members and the flag of one call share the same index in the two vectors.
class FakeSender : public NelvoSender {
public:
    bool Available() override { return true; }
    bool Send(const NelvoFrameMembers& m, bool fromCalcDialog) override
    {
        sent.push_back(m);
        flags.push_back(fromCalcDialog);
        return true;
    }
    std::vector<NelvoFrameMembers> sent;
    std::vector<bool> flags;
};

// The program's hand-over object: the anchor texts and the frame members.
class HandOver : public tarvek::NelvoData, public NelvoFrameData {
public:
    // The anchor texts are dropped because the tests here read back only the frame members.
    void SetAnchorTexts(const std::array<std::string, 6>&) override {}
    NelvoFrameMembers FrameMembers() const override { return members; }
    void SetFrameMembers(const NelvoFrameMembers& m) override { members = m; }
    NelvoFrameMembers members;
};

using testkit::RecordingEstimate;

class ResSeinouTest : public testkit::ResultWindowFixture<SilentReports> {
protected:
    ResSeinouTest()
    {
        HanryokuState& state = MutableState(lib);
        state.Tables.RebarTable = testbodies::threeBars();
        auto tekkin = std::make_shared<CDataTekkinRange>();
        // The range 2 to 3 takes in both ends and so leaves two of the bars: D13 ends up in grid
        // row 1 and D16 in row 2.
        tekkin->IndexMin = 2;
        tekkin->IndexMax = 3;
        auto danmen = std::make_shared<CDataDanmenCommon>();
        danmen->StirrupMarume = 10;
        danmen->SuiheiAki = 25;
        danmen->MinKaburi = 40;
        state.CurTekkinRange = tekkin;
        state.CurStirrupRange = std::make_shared<CDataStirrupRange>(testbodies::stirrups());
        state.CurDanmenCommon = danmen;
        connectEstimate(estimate);
        state.NelvoData = handOver;
        state.CurSeinouKeisuu = handcheckedcrib::LimitStateFactors(18, 22);
        state.CurAncNukikei = 100;
        typHanInf rec;
        rec.Type_Han = 0;
        rec.WakuCalcType = 0;
        rec.Han_Title = "現場打ち";
        rec.SekkeiAnchor = 150;
        // Both directions get the same section and forces. The 300 set here is what the drawing
        // hand-off later carries as the text "300" in Width.
        for (int dir = 1; dir <= 2; ++dir) {
            rec.DanmenKeijou(dir, 1) = 300;
            rec.DanmenKeijou(dir, 2) = 300;
            rec.DanmenKeijou(dir, 3) = 230;
            rec.HaitiLenKeijyou(dir, 1) = 200;
            rec.Mmax[dir] = 7.0f;
            rec.Smax[dir] = 40.0f;
            rec.WakuKeijou(dir, 1) = 2;
            rec.WakuKeijou(dir, 2) = 2.0f;
        }
        // The record goes to the library complete, before a test opens a window on it.
        lib.HanData(rec);
    }
    // A FakeSender lives in the body of its test and is gone when this destructor runs. Resetting
    // the pointer keeps the next test from calling a destroyed object and lets the shipped sender
    // answer again.
    ~ResSeinouTest() override { SetNelvoSender(nullptr); }

    widgets::SpreadGrid& grid(frmResSeinou& w) { return *w.findChild<widgets::SpreadGrid*>("SprdRes"); }

    std::shared_ptr<RecordingEstimate> estimate = std::make_shared<RecordingEstimate>();
    std::shared_ptr<HandOver> handOver = std::make_shared<HandOver>();
};

TEST_F(ResSeinouTest, ShowsOneRowPerSizeAndTheConditions)
{
    frmResSeinou w(lib, 1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("反力体計算結果（限界状態設計法）- 現場打ち"));
    widgets::SpreadGrid& g = grid(w);
    // Grid calls take the column first, then the row: column 2 holds the bar name, and row 13 is
    // the conditions row.
    EXPECT_EQ(g.text(2, 1), QStringLiteral("D13"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("D16"));
    EXPECT_EQ(g.text(1, 13), QStringLiteral("判定条件"));
    EXPECT_EQ(g.text(8, 13), QStringLiteral("≦1.00"));
    // No rebar text was chosen, so no row is ticked and the report button has nothing to print.
    // The next test shows it enabled once a row is ticked.
    EXPECT_FALSE(button(w, "cmdReport_0").isEnabled());
    EXPECT_FALSE(button(w, "CmdTekkinChange").isEnabled());
    EXPECT_FALSE(button(w, "CmdNELVO").isHidden());
}

TEST_F(ResSeinouTest, TheChosenSizeIsTickedAndEmptyRowsAreUndone)
{
    // The text has to be set before the window is built, since the tick is looked for on opening.
    // "D16" matches row 2.
    MutableState(lib).SelectTekkin = "D16";
    frmResSeinou w(lib, 0);
    EXPECT_TRUE(grid(w).isChecked(1, 2));
    EXPECT_EQ(w.TickedRow(), 2);
    EXPECT_TRUE(button(w, "cmdReport_0").isEnabled());
    // Setting the box and calling TickRow together play a user's click. Row 5 lies past the two
    // result rows, so the window takes the tick back and row 2 stays the chosen one.
    grid(w).setChecked(1, 5, true);
    w.TickRow(5, true);
    EXPECT_FALSE(grid(w).isChecked(1, 5));
    EXPECT_EQ(w.TickedRow(), 2);
}

TEST_F(ResSeinouTest, TheListCopiesTheResultsForTheReport)
{
    frmResSeinou w(lib, 1);
    button(w, "cmdReportList_0").click();
    ASSERT_NE(ReportDataOf(lib).SeinouList, nullptr);
    EXPECT_EQ(ReportDataOf(lib).SeinouList->Count(), 2);
    // The pair is button index 0 and kind 2, in the order PrintReport receives them.
    EXPECT_EQ(reports.printed.back(), std::make_pair(0, 2));
}

TEST_F(ResSeinouTest, TheDrawingHandOffSendsTheTickedRowAndTheCallerKeepsIt)
{
    FakeSender sender;
    // The setter gets the address of a local object, so the sender stays owned by this test and
    // must be in place before the click.
    SetNelvoSender(&sender);
    frmResSeinou w(lib, 1);
    grid(w).setChecked(1, 1, true);
    w.TickRow(1, true);
    button(w, "CmdNELVO").click();
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.flags[0], true);
    EXPECT_EQ(sender.sent[0].MainBarName, "D13");
    EXPECT_EQ(sender.sent[0].Width, "300");
    EXPECT_EQ(sender.sent[0].Material, "コンクリート");
    // After a successful send the hand-over object holds the same members that went out, so the
    // caller can keep them.
    EXPECT_EQ(handOver->members, sender.sent[0]);
    EXPECT_EQ(ReportDataOf(lib).SeinouItem->ResTekkinInf()->Yobikei(), "D13");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ResSeinouTest, TheShippedSenderSaysTheDrawingProgramIsMissing)
{
    // No sender is set here, which leaves the shipped one to answer the click.
    frmResSeinou w(lib, 1);
    grid(w).setChecked(1, 1, true);
    w.TickRow(1, true);
    button(w, "CmdNELVO").click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "のり枠作図プログラム（NELVO）が見つからないため作図できません。");
    // A failed send must not touch the hand-over object: its members still equal a default-made
    // set.
    EXPECT_EQ(handOver->members, NelvoFrameMembers{});
}

TEST_F(ResSeinouTest, TheCostHandOffCarriesTheFrame)
{
    frmResSeinou w(lib, 1);
    button(w, "cmdGaisan").click();
    // Five one-digit fields, each followed by CR and LF, give 5 x 3 = 15 characters, the length
    // compared below. No row is ticked, so the cost hand-off does not depend on one.
    ASSERT_EQ(estimate->contents.size(), 1u);
    // unit flag, body code 1, standard 1, second standard 0, columns ln(2) + 1 = 3
    EXPECT_EQ(estimate->contents[0].substr(0, 15), "1\r\n1\r\n1\r\n0\r\n3\r\n");
}

} // namespace
} // namespace tarvek::reaction::forms::resseinou_test

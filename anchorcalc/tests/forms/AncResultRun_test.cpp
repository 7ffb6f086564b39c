// The result dialog on a real calculation over small catalogues: the load,
// stepping the specifications and "最適", the way the library opens it
// (clsAnchor::ExecCalc through AnchorForms), the other members of
// the windows.

#include "anchorcalc/forms/AnchorForms.h"
#include "anchorcalc/forms/cdlgResult.h"

#include "anchorcalc/forms/AnchorReportOutput.h"
#include "anchorcalc/tests/forms/ResultFormsTestSupport.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"
#include "testsupport/DocxReadBack.h"

#include <QLabel>
#include <QPushButton>

namespace tarvek::anchor::forms {
namespace {

using testing::WhenModalOpens;

// Runs the calculation over the fixture's small catalogues, drives the result dialog through its
// grid and buttons, and compares the cells and the shared state with fixed values. calculated()
// has to come before any look at the grid, because the dialog is built on rows the session has
// already produced. tick() and click() then act as the user. Where an AnchorForms is installed on
// the library, the library call itself opens the window, so the handler that answers it is
// registered before the call.
class AncResultRun : public testing::CalculatedResults {
protected:
    static void tick(cdlgResult& d, int row)
    {
        // The mark is flipped before the signal goes out, so the dialog's handler finds the new
        // state in the cell.
        d.grid()->setChecked(1, row, !d.grid()->isChecked(1, row));
        emit d.grid()->buttonClicked(1, row);
    }

    // Qt ignores click() on a disabled button, so a step that has no effect may mean that the
    // button was not enabled.
    static void click(cdlgResult& d, const char* name) { d.findChild<QPushButton*>(QString::fromUtf8(name))->click(); }

    // The library calculates; the dialog shows the finished rows.
    std::unique_ptr<cdlgResult> calculated()
    {
        session.Calculate();
        return std::make_unique<cdlgResult>(nullptr, session);
    }
};

TEST_F(AncResultRun, LoadCalculatesAndShowsTheRows)
{
    auto calculation = calculated();
    cdlgResult& d = *calculation;
    EXPECT_TRUE(d.tag().isEmpty());
    EXPECT_EQ(lib.ResultCount(), 3);
    ASSERT_EQ(d.grid()->maxRows(), 3);
    const char* angles[3] = {"20.0", "30.0", "40.0"};
    const char* tds[3] = {"159.7", "173.2", "195.9"};
    const char* bodies[3] = {"3.5", "3.5", "4.0"};
    // Grid rows count from 1, with the headers in row 0, while the arrays count from 0.
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(d.grid()->text(2, row), angles[row - 1]);
        EXPECT_EQ(d.grid()->text(3, row), tds[row - 1]);
        EXPECT_EQ(d.grid()->text(5, row), "1-1-0-1");
        EXPECT_EQ(d.grid()->text(8, row), bodies[row - 1]);
    }
    // 2 stands here with the dialog built and no row chosen; the ExecCalc test expects 3 once row
    // 3 is handed back.
    EXPECT_EQ(state().Closed1, 2);
}

TEST_F(AncResultRun, RunWithoutRowsIsMarkedEnd)
{
    state().CurrentAncData.sngIncLow = 50.0f; // above the last angle: no rows can be walked
    auto calculation = calculated();
    cdlgResult& d = *calculation;
    EXPECT_EQ(d.tag(), "END");
    EXPECT_EQ(d.grid()->maxRows(), 0);
    EXPECT_FALSE(d.findChild<QPushButton*>("cmdSort")->isEnabled());
}

TEST_F(AncResultRun, StepUpThenBestAgainKeepsMarksAndFreeLengths)
{
    auto calculation = calculated();
    cdlgResult& d = *calculation;
    // Row 2 is marked while row 1 is the one stepped, so a mark that moved to the stepped row
    // would show.
    tick(d, 2);
    d.grid()->setText(9, 1, "10");
    emit d.grid()->changed(9, 1);
    // The anchor length is the free length plus the body length of the row: 10 + 3.5 = 13.50.
    ASSERT_EQ(d.grid()->text(10, 1), "13.50");

    click(d, "cmdSpin_1");
    EXPECT_EQ(d.grid()->text(5, 1), "1-1-0-2");
    EXPECT_EQ(d.grid()->foreColor(5, 1), QColor(0, 0, 255)); // changed specification
    EXPECT_TRUE(d.grid()->isChecked(1, 2));
    EXPECT_EQ(d.grid()->text(9, 1), "10.00");

    click(d, "cmdSpin_2");
    EXPECT_EQ(d.grid()->text(5, 1), "1-1-0-1");
    EXPECT_EQ(d.grid()->foreColor(5, 1), QColor(0, 0, 0));
    EXPECT_TRUE(d.grid()->isChecked(1, 2));
    EXPECT_FALSE(d.grid()->isChecked(1, 1));
    EXPECT_EQ(d.grid()->text(9, 1), "10.00"); // kept through the new run
    EXPECT_EQ(d.grid()->text(10, 1), "13.50");
    EXPECT_TRUE(d.findChild<QPushButton*>("cmdCal")->isEnabled());
}

TEST_F(AncResultRun, StepDownButtonIsOfferedAndStepsBack)
{
    auto calculation = calculated();
    cdlgResult& d = *calculation;
    // The dialog is not shown in this test, so isVisible() would be false for every button;
    // isHidden() tells whether this one was hidden explicitly.
    ASSERT_FALSE(d.findChild<QPushButton*>("cmdSpin_0")->isHidden());
    click(d, "cmdSpin_1");
    ASSERT_EQ(d.grid()->text(5, 1), "1-1-0-2");
    click(d, "cmdSpin_0");
    EXPECT_EQ(d.grid()->text(5, 1), "1-1-0-1");
}

TEST_F(AncResultRun, ExecCalcShowsTheDialogAndHandsBackTheChoice)
{
    AnchorForms windows(lib);
    lib.SetWindows(&windows);
    WhenModalOpens([](QWidget* modal) {
        auto* d = qobject_cast<cdlgResult*>(modal);
        // A failed ASSERT leaves only this lambda; the test body goes on after ExecCalc.
        ASSERT_NE(d, nullptr);
        // Row 3 is the only row with a body length of 4.0, so the quantities below cannot come
        // from row 1 or 2.
        tick(*d, 3);
        click(*d, "CmdAncSuuryouList");
    });
    typ_Anc quantities;
    lib.ExecCalc(state().CurrentAncData, 0, 0, nullptr, nullptr, quantities);
    EXPECT_EQ(lib.Closed1(), 3);
    EXPECT_EQ(lib.PosCheckNo(), 3);
    EXPECT_FLOAT_EQ(quantities.Sgl_FixL, 4.0f);
    EXPECT_EQ(quantities.Int_Stdd2, 2);
    EXPECT_EQ(quantities.Int_DigFAI, 135);
    std::vector<TypKekka> rows;
    lib.MVkekka(rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[2].Kettei_La, 4.0f);
}

TEST_F(AncResultRun, ReportOfAnAutomaticDesignOpensTheLengthDialog)
{
    AnchorForms windows(lib);
    lib.SetWindows(&windows);
    session.Calculate(); // rows to report on
    QString title;
    WhenModalOpens([&title](QWidget* modal) {
        title = modal->windowTitle();
        modal->findChild<QPushButton*>("CancelButton")->click();
    });
    // Starts at a value other than the expected 1, which proves that the call writes the flag.
    std::int16_t outFlag = 2;
    lib.DataSet_hanRept(state().CurrentAncData, 1, {12.5, 13.0, 0.0}, outFlag);
    EXPECT_EQ(outFlag, 1);
    EXPECT_EQ(title, "報告書出力 (Microsoft Word)");
    // Of the three lengths passed, 12.5 and 13.0 count and the trailing 0.0 does not.
    EXPECT_EQ(state().FreeLengthCount, 2);
}

// Without a calculation there is no row to report on: no empty preview, and
// no document saved that would pass for a report.
TEST(AncResultWindows, AReportWithoutARowSaysSoAndSavesNoDocument)
{
    RecordingMessageSink sink;
    clsAnchor lib(sink);
    AnchorForms windows(lib);
    {
        testing::ModalCloser previews;
        windows.ShowReportPreview(lib);
        EXPECT_TRUE(previews.titles.isEmpty()); // no empty preview
        ASSERT_FALSE(sink.messages.empty());
        EXPECT_EQ(sink.messages.back().text, AnchorReportOutput::kNoPagesText);
    }
    sink.messages.clear();
    test_support::KeepingDelivery documents;
    // The override holds while this object lives, so a document handed out by the next call would
    // be counted in documents.calls.
    AnchorReportOutput::DeliveryOverride delivering(documents);
    EXPECT_EQ(windows.OutputReportDoc(lib, 0), 0);
    EXPECT_EQ(documents.calls, 0);
    EXPECT_EQ(sink.messages.size(), 1u);
}

} // namespace
} // namespace tarvek::anchor::forms

// The precast product result window on a library whose catalogue is set up
// in memory: the grid of the family, the single tick, the preselected
// product, the report through a fake report driver, the bearing pressure it
// writes, the refused withdrawn family and the cost hand-off to a fake
// estimate.

#include "reaction/forms/results/frmResSec.h"

#include "common/MessageSink.h"
#include "common/NotAvailable.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/forms/results/ResultOutputs.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "reaction/tests/forms/ResultWindowFixture.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tarvek::reaction::forms::ressec_test {
namespace {

// Sets up a catalogue of 54 invented products in memory and checks the precast result window on
// it. A tick selects a product by column pair and row, and report and cost hand-off work from that
// selection. The report double copies the product block at load time, so a test sees what the
// report was given. Later tests open the window through the library, where timers queued
// beforehand operate the blocking windows. State has to be set before a window is created, since
// the preselected product is ticked on opening.
class FakeReports : public ResultReports {
public:
    void LoadReportData(clsHanryoku&, ResultReportData& data) override { loaded.push_back(data.SelectedProduct); }
    void PrintReport(QWidget*, int buttonIndex, int kind) override { printed.emplace_back(buttonIndex, kind); }
    void StartWordReport(QWidget*, int kind, ResultReportData& data, const std::function<bool()>&) override
    {
        words.push_back(kind);
        // A normal output by default; a test can set cancelWord to play a stopped one.
        data.WordCancelled = cancelWord;
    }
    std::vector<productresult::SelectedProductBlock> loaded;
    std::vector<std::pair<int, int>> printed;
    std::vector<int> words;
    bool cancelWord = false;
};

using testkit::RecordingEstimate;

// Splits at each CR LF and keeps empty lines, so indexes match line positions in the file. Text
// after the last line end is dropped, and empty input gives an empty list. For example
// "1\r\n6\r\n" becomes two entries, "1" and "6".
std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos)
            break;
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

class ResSecTest : public testkit::ResultWindowFixture<FakeReports> {
protected:
    ResSecTest()
    {
        HanryokuState& st = MutableState(lib);
        st.HanInf.Type_Han = 6;
        // Chooses the second group of 18 products, PC-19 to PC-36, which is why the grid below
        // starts at PC-19.
        st.HanInf.Type_PC[0] = 1;
        st.HanInf.Han_Title = "PCフレーム";
        // The two forces differ on purpose, so a test can tell which one a result was worked out
        // from.
        st.HanInf.HoseiAnchor = 100.0f;
        st.HanInf.SekkeiAnchor = 120.0f;
        auto& pc = st.Tables.product(NijiProduct::PC);
        pc.resize(54);
        // Counts from 1 to match the product names; the vector index is one less.
        for (int i = 1; i <= 54; ++i) {
            NijiProductRow& r = pc[static_cast<std::size_t>(i - 1)];
            r.Name = "PC-" + std::to_string(i);
            r.Dim1 = 150;
            r.Dim2 = 160;
            r.Dim4 = 20;
            r.A = 0.36;
            r.Ta = i % 6 == 0 ? 90 : 200; // the sixth class of each group carries too little
            r.W = 0.4;
        }
    }
    widgets::SpreadGrid& grid(frmResSec& w) { return *w.findChild<widgets::SpreadGrid*>("grdP1_4"); }
};

TEST_F(ResSecTest, OpensWithTheFamilyGridAndNothingTicked)
{
    frmResSec w(lib);
    EXPECT_EQ(w.findChild<QGroupBox*>("fraNijiseihin")->title(), QStringLiteral("PCフレーム (セミスクエア タイプ)"));
    widgets::SpreadGrid& g = grid(w);
    EXPECT_EQ(g.maxCols(), 7);
    EXPECT_EQ(g.maxRows(), 25);
    // Names stand in columns 3, 5 and 7 with six rows each, and the tick column is left of each
    // name. Column 7, row 6 is 18 + 12 + 6 = 36.
    EXPECT_EQ(g.text(3, 1), QStringLiteral("PC-19"));
    EXPECT_EQ(g.text(7, 6), QStringLiteral("PC-36"));
    EXPECT_EQ(g.foreColor(3, 1), QColor(0, 0, 255));
    // Row 6 holds PC-24. 24 divides by 6, so it was given 90, too little for the force, and is
    // red.
    EXPECT_EQ(g.foreColor(3, 6), QColor(255, 0, 0));
    // The grid has 25 rows but six products, so rows from 7 on carry nothing that can be chosen.
    EXPECT_EQ(w.ProductRowCount(), 6);
    EXPECT_FALSE(button(w, "cmdnijibutton_0").isEnabled());
    EXPECT_FALSE(button(w, "cmdGaisan").isEnabled());
    EXPECT_FALSE(w.findChild<QCheckBox*>("CheckHanReport")->isEnabled());
    EXPECT_TRUE(w.findChild<QPushButton*>("TvFlatBtn")->isHidden());
}

// The area caption stands over every size, each size over its pair of
// columns, the force caption over both header rows: none is cut.
TEST_F(ResSecTest, TheSizeHeadersGroupTheirColumns)
{
    frmResSec w(lib);
    const widgets::SpreadModel& m = grid(w).model();
    EXPECT_EQ(m.headerSpan(0, 1).rowSpan, 2);
    // Three sizes of two columns each, tick and name, make the six.
    EXPECT_EQ(m.headerSpan(0, 2).colSpan, 6);
    EXPECT_EQ(m.headerSpan(1, 2).colSpan, 2);
    EXPECT_EQ(m.headerSpan(1, 6).colSpan, 2);
}

TEST_F(ResSecTest, APreselectedProductIsTickedAndTheTicksStaySingle)
{
    MutableState(lib).SelectTekkin = "PC-27"; // group 2, row 3
    frmResSec w(lib);
    widgets::SpreadGrid& g = grid(w);
    // 27 = 18 + 6 + 3: second size, third row. The tick column of the second size is 4.
    EXPECT_TRUE(g.isChecked(4, 3));
    EXPECT_TRUE(button(w, "cmdnijibutton_0").isEnabled());
    EXPECT_FALSE(w.findChild<QPushButton*>("TvFlatBtn")->isHidden());
    g.setChecked(2, 1, true);
    w.SelectProductCell(2, 1, true);
    EXPECT_FALSE(g.isChecked(4, 3));
    // The column is kept as the grid's tick column, 2, 4 or 6, not as the number of the size.
    EXPECT_EQ(w.Selection().CheckedCol(), 2);
    // a row below the products is undone and the selection stays
    g.setChecked(2, 9, true);
    w.SelectProductCell(2, 9, true);
    EXPECT_FALSE(g.isChecked(2, 9));
    EXPECT_EQ(w.Selection().CheckedRow(), 1);
    EXPECT_TRUE(button(w, "cmdGaisan").isEnabled());
    g.setChecked(2, 1, false);
    w.SelectProductCell(2, 1, false);
    EXPECT_FALSE(button(w, "cmdGaisan").isEnabled());
}

TEST_F(ResSecTest, TheReportFillsTheProductBlockAndWritesQ)
{
    MutableState(lib).SelectTekkin = "PC-27";
    frmResSec w(lib);
    // Ends up as SelectionSheet in the product block, so it has to be set before the report button
    // is clicked.
    w.findChild<QCheckBox*>("CheckHanReport")->setChecked(true);
    button(w, "cmdnijibutton_1").click();
    ASSERT_EQ(reports.loaded.size(), 1u);
    EXPECT_EQ(reports.loaded[0].ProductName, "PC-27");
    EXPECT_EQ(reports.loaded[0].SubTypeText, "セミスクエア");
    EXPECT_TRUE(reports.loaded[0].SelectionSheet);
    EXPECT_EQ(reports.printed, (std::vector<std::pair<int, int>>{{1, 1}}));
    // 100 / 0.36 = 277.8 shows that the value comes from HoseiAnchor; the 120 of SekkeiAnchor
    // would give 334.
    EXPECT_EQ(lib.HanData().q, 278.0f); // 100 / 0.36 rounded up
    button(w, "cmdnijibutton_2").click();
    EXPECT_EQ(reports.words, std::vector<int>{1});
    EXPECT_FALSE(w.IsBusy());
    // The window must be free to close again once the Word output has ended.
    EXPECT_TRUE(button(w, "cmdButton").isEnabled());
}

TEST_F(ResSecTest, WithoutReportsTheStandInSaysSo)
{
    SetResultReports(nullptr);
    MutableState(lib).SelectTekkin = "PC-27";
    frmResSec w(lib);
    button(w, "cmdnijibutton_0").click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kReportsNotAvailableText);
    // The block is filled before the driver is asked, so it holds the product although nothing was
    // printed.
    EXPECT_EQ(ReportDataOf(lib).SelectedProduct.ProductName, "PC-27");
}

TEST_F(ResSecTest, AWithdrawnFamilyIsRefusedForReportAndEstimate)
{
    HanryokuState& st = MutableState(lib);
    st.HanInf.Type_Han = 13;
    st.HanInf.Type_DCR = 0;
    auto& dcr = st.Tables.product(NijiProduct::DCR);
    // All 15 rows are alike and strong enough, so the refusal comes from the family and not from
    // the product's values.
    dcr.assign(15, NijiProductRow{"DCR", 1, 1, 0, 1, 0.3, 200, 0.1});
    frmResSec w(lib);
    widgets::SpreadGrid& g = *w.findChild<widgets::SpreadGrid*>("SprdDCR");
    g.setChecked(1, 1, true);
    w.SelectProductCell(1, 1, true);
    w.findChild<QPushButton*>("cmdnijibutton_0")->click();
    w.findChild<QPushButton*>("cmdGaisan")->click();
    // The refusal comes before any report data is loaded; each of the two buttons gives its own
    // message.
    EXPECT_TRUE(reports.loaded.empty());
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, productresult::kWithdrawnProductText);
}

// The note of the selection sheets is the GRASP window's, left of the button.
TEST_F(ResSecTest, TheSelectionSheetNoteOpensLeftOfItsButton)
{
    MutableState(lib).SelectTekkin = "PC-27";
    frmResSec w(lib);
    w.show();
    QPushButton* explain = w.findChild<QPushButton*>("TvFlatBtn");
    // 680 / 15 is integer division and gives 45, so the note is expected 150 to the left of the
    // button and 45 below its top. The window must be shown first for its frame position to count.
    const QPoint expected = w.frameGeometry().topLeft() + explain->mapTo(&w, QPoint(0, 0)) + QPoint(-150, 680 / 15);
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* note = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves just this lambda; opened then stays false and the check after the
        // click fails too.
        ASSERT_NE(note, nullptr);
        opened = note->objectName() == QStringLiteral("frmHosokuDlg");
        EXPECT_EQ(note->pos(), expected);
        note->close();
    });
    explain->click();
    EXPECT_TRUE(opened);
}

TEST_F(ResSecTest, TheCostHandOffCarriesOnlyThisProduct)
{
    auto estimate = std::make_shared<RecordingEstimate>();
    connectEstimate(estimate);
    HanGaisanValues earlier; // an earlier GRASP hand-off
    earlier.Grasp.intGRASPTekkin = 7;
    // The first hand-off fills contents[0], so the one under test is contents[1].
    ASSERT_TRUE(lib.SendToCostEstimate(earlier));
    MutableState(lib).SelectTekkin = "PC-27";
    frmResSec w(lib);
    button(w, "cmdGaisan").click();
    ASSERT_EQ(estimate->contents.size(), 2u);
    const std::vector<std::string> lines = linesOf(estimate->contents[1]);
    // Guards the index 18 used below.
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines[1], "6");  // intNo
    EXPECT_EQ(lines[2], "5");  // intStdd1: column 4 / 2 + 3 × 1
    // The tick column 4 gives size 2, and group index 1 adds three sizes: 2 + 3 = 5.
    EXPECT_EQ(lines[3], "3");  // intStdd2: the row
    EXPECT_EQ(lines[18], "0"); // intGRASPTekkin of the earlier hand-off is not sent
}

TEST_F(ResSecTest, AFailedHandOffShowsItsMessageAndKeepsTheWindow)
{
    MutableState(lib).SelectTekkin = "PC-27";
    frmResSec w(lib);
    // Shown so that isVisible at the end can tell an open window from a closed one.
    w.show();
    button(w, "cmdGaisan").click(); // no estimate object
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("概算工事費設定ファイル書き込みエラー"), std::string::npos);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ResSecTest, ASearchResultOpensFromTheLibraryWithItsProductTicked)
{
    HanryokuForms forms;
    lib.SetWindows(&forms);
    bool seen = false;
    // Queued ahead of the library call, which blocks while the result window is open; the click on
    // cmdButton ends it.
    QTimer::singleShot(0, [&seen] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* w = qobject_cast<frmResSec*>(top);
            if (w == nullptr || !w->isVisible())
                continue;
            seen = true;
            EXPECT_EQ(w->Selection().CheckedCol(), 4);
            EXPECT_EQ(w->Selection().CheckedRow(), 3);
            EXPECT_TRUE(w->findChild<QPushButton*>("cmdGaisan")->isEnabled());
            w->findChild<QPushButton*>("cmdButton")->click();
        }
    });
    // A copy, because the call works on the same state that a reference would point into.
    const typHanInf rec = lib.State().HanInf;
    lib.ExecCalcFromAuto(rec, typHan2Inf{}, "PC-27", {}, nullptr);
    EXPECT_TRUE(seen);
}

TEST_F(ResSecTest, TheCalculationDialogOpensItWithNothingTickedAndTakesBackQ)
{
    HanryokuForms forms;
    lib.SetWindows(&forms);
    // Must not be ticked this time: a calculation from the dialog starts without a preselection,
    // unlike ExecCalcFromAuto.
    MutableState(lib).SelectTekkin = "PC-27"; // left by a search result
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        QWidget* calc = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("frmCalc6") && top->isVisible())
                calc = top;
        ASSERT_NE(calc, nullptr);
        // The second timer is queued before the dialog's buttons are clicked, because the result
        // window opens within such a click and blocks it. It fires inside that window's event
        // loop.
        QTimer::singleShot(0, [&seen] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* w = qobject_cast<frmResSec*>(top);
                if (w == nullptr || !w->isVisible())
                    continue;
                seen = true;
                EXPECT_FALSE(w->Selection().IsProductChecked());
                auto& g = *w->findChild<widgets::SpreadGrid*>("grdP1_4");
                // Column 2, row 2 is 18 + 0 + 2, which is PC-20.
                g.setChecked(2, 2, true);
                w->SelectProductCell(2, 2, true);
                // This report writes its own q to the library, which the last check expects to be
                // gone.
                w->findChild<QPushButton*>("cmdnijibutton_1")->click();
                w->findChild<QPushButton*>("cmdButton")->click();
            }
        });
        calc->findChild<QPushButton*>("cmdButton_0")->click();
        // Ends the calculation dialog after the result window has closed, so that ExecCalc can
        // return.
        calc->findChild<QPushButton*>("cmdButton_2")->click();
    });
    typHanInf rec = lib.State().HanInf;
    rec.SekkeiAnchor = 100.0f;
    // A value that the report's rounding up does not give here, so the last check can tell the
    // dialog's q from the report's.
    rec.q = 12.0f;
    typHan2Inf rec2{};
    lib.ExecCalc(rec, rec2, {}, nullptr);
    EXPECT_TRUE(seen);
    ASSERT_EQ(reports.loaded.size(), 1u);
    EXPECT_EQ(reports.loaded[0].ProductName, "PC-20");
    EXPECT_EQ(lib.HanData().q, 12.0f); // the dialog's copy again
}

} // namespace
} // namespace tarvek::reaction::forms::ressec_test

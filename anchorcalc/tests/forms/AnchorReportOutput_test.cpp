// The list of all rows through the outputs on a library with a calculation
// of 68 rows (three list pages) and the shipped page forms: the preview
// shows the list's pages drawn by the list run, printing from the preview
// prints the range the print dialog chose at full size, and the report
// settings of the library are the same after every run.

#include "anchorcalc/forms/AnchorReportOutput.h"

#include "anchorcalc/engine/ResultSession.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "anchorcalc/forms/cdlgPreview.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "common/MessageSink.h"
#include "testsupport/RecordingReportDevices.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvek::anchor::forms::report_output_test {
namespace {

class AnchorReportOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AnchorState& state = MutableState(lib);
        state.DataPath = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova";
        state.UnitFlag = 0;
        state.PrintPageNumbers = true;
        typTMSTINF head;
        head.strMeName = "ＳＴＫ  ";
        typTMSTINF method;
        method.strMeName = "ＳＴＫ－１ ";
        method.intStaNum = 2;
        method.usrSta[1].strStaName = "ストランド  ";
        method.usrSta[1].strSakuF = "2";
        state.TmstCache = {head, method};
        typTENDONINF tendon;
        tendon.strName = "ＳＴＫ－Ｆ２３０";
        tendon.sngDiameter = 12.7f;
        tendon.intSaku = {90, 115, 135, 0, 0};
        state.TendonCache = {tendon};
        state.IncAngles = {45.0f};
        for (int i = 0; i < 68; ++i) {
            typCALRES r;
            r.intTmstHead = 0;
            r.intTmstMethod = 1;
            r.usrTendon.intStaNo = 1;
            r.usrTendon.strAncName = "ＳＴＫ";
            r.sngTd = static_cast<float>(i + 1);
            r.sngLsa = 2.5f;
            r.sngLa = 4.0f;
            r.sngLaDes = 4.5f;
            state.CalcRows.push_back(r);
        }
        state.CalcRowCount = 68;
        // as the result dialog leaves them for a list preview
        state.DialogMode = basReport::kModePreview;
        state.PreviewZoom = 80;
        state.PreviewIsReport = 0;
    }

    void expectSettingsKept() const
    {
        EXPECT_EQ(lib.State().DialogMode, basReport::kModePreview);
        EXPECT_EQ(lib.State().PreviewZoom, 80);
    }

    RecordingMessageSink sink;
    clsAnchor lib{sink};
    test_support::RecordingJobs jobs;
};

TEST_F(AnchorReportOutputTest, ThePreviewShowsTheListsPagesAndPrintsAtFullSize)
{
    ResultSession session = lib.Results();
    AnchorReportOutput::LibraryPages pages(session);
    cdlgPreview dialog(pages, basReport::kKindList, sink, nullptr, &jobs);
    dialog.show();
    QApplication::processEvents();
    ASSERT_TRUE(sink.messages.empty()) << sink.messages[0].text;
    EXPECT_EQ(dialog.Pages(), 3);
    EXPECT_FALSE(dialog.PageImage().isNull()) << "page 1 drawn";
    expectSettingsKept();

    dialog.SelectZoomChoice(5); // 25 %
    dialog.NextButton()->click();
    dialog.NextButton()->click();
    EXPECT_EQ(dialog.PageLabel()->text(), QStringLiteral("P.3"));
    EXPECT_FALSE(dialog.PageImage().isNull()) << "page 3 drawn";
    const int smallWidth = dialog.PageImage().width();

    jobs.fromPage = 2;
    jobs.toPage = 3;
    dialog.PrintButton()->click();
    ASSERT_TRUE(sink.messages.empty()) << sink.messages[0].text;
    EXPECT_EQ(jobs.asked.maxPage, 3);
    EXPECT_EQ(jobs.printed, 2);
    EXPECT_TRUE(jobs.finished);
    ASSERT_FALSE(jobs.sheets.empty());
    EXPECT_EQ(dialog.Zoom(), 25);
    EXPECT_EQ(dialog.Page(), 3);
    expectSettingsKept();

    dialog.PreviousButton()->click();
    EXPECT_EQ(dialog.PageImage().width(), smallWidth) << "back at 25 %";
}

TEST_F(AnchorReportOutputTest, PrintingTheListPrintsTheChosenRange)
{
    ResultSession session = lib.Results();
    jobs.fromPage = 3;
    jobs.toPage = 3;
    AnchorReportOutput::PrintPages(nullptr, session, basReport::kKindList, &jobs);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages[0].text;
    EXPECT_EQ(jobs.printed, 1);
    EXPECT_TRUE(jobs.finished);
    expectSettingsKept();

    jobs.cancel = true; // a cancelled print dialog ends silently
    jobs.printed = 0;
    AnchorReportOutput::PrintPages(nullptr, session, basReport::kKindList, &jobs);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(jobs.printed, 0);
    expectSettingsKept();
}

} // namespace
} // namespace tarvek::anchor::forms::report_output_test

// The list of all rows through the outputs on a library with a calculation
// of 68 rows (three list pages) and the shipped page forms: the preview
// shows the list's pages drawn by the list run, printing from the preview
// prints the range the print dialog chose at full size, and the report
// settings of the library are the same after every run. The Word documents
// of the list and the report from every window that asks for them reach the
// delivery; a cancel saves nothing and gives 1; a failure is said once.

#include "anchorcalc/forms/AnchorReportOutput.h"

#include "anchorcalc/engine/ResultSession.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "anchorcalc/forms/AnchorForms.h"
#include "anchorcalc/forms/cdlgLength.h"
#include "anchorcalc/forms/cdlgPreview.h"
#include "anchorcalc/forms/cdlgResult.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "anchorcalc/tests/forms/ResultFormsTestSupport.h"
#include "common/MessageSink.h"
#include "platform/docx/WordOutput.h"
#include "platform/widgets/WaitWindow.h"
#include "testsupport/RecordingReportDevices.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvek::anchor::forms::report_output_test {
namespace {

// Keeps what the writer hands over and answers as told; notes whether the
// window that asked for the document could take input meanwhile.
class KeptDocuments : public docx::DocumentDelivery {
public:
    bool CanDeliver() const override { return available; }
    std::string UnavailableText() const override { return "出力先がありません。"; }
    Result Deliver(std::string_view package, const std::string& suggestedName) override
    {
        ++calls;
        bytes.assign(package);
        name = suggestedName;
        if (asking)
            askingTookInput = asking->isEnabled();
        return answer;
    }

    Result answer;
    bool available = true;
    int calls = 0;
    std::string bytes;
    std::string name;
    QPointer<QWidget> asking;
    bool askingTookInput = true;
};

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

// ---- the Word documents ------------------------------------------------------

class AnchorDocumentOutputTest : public AnchorReportOutputTest {
protected:
    void SetUp() override
    {
        AnchorReportOutputTest::SetUp();
        AnchorState& state = MutableState(lib);
        state.PosCheckNo = 1;
        state.ReportWithTendonSheet = 0;
        state.ReportWithCalcReport = 1;
        button = new QPushButton(QStringLiteral("Word出力"), &owner);
        documents.asking = button;
    }

    enum class Kind { List, Report };
    std::int16_t write(Kind kind)
    {
        return kind == Kind::List ? AnchorReportOutput::ListToDocument(&owner, lib)
                                  : AnchorReportOutput::ReportToDocument(&owner, lib);
    }

    // Presses the wait window's cancel as soon as it shows.
    void cancelOnceShown()
    {
        QTimer::singleShot(0, &owner, [this] {
            if (auto* wait = owner.findChild<widgets::WaitWindow*>())
                wait->cancel();
        });
    }

    QWidget owner;
    QPushButton* button = nullptr;
    KeptDocuments documents;
    AnchorReportOutput::DeliveryOverride delivering{documents};
};

TEST_F(AnchorDocumentOutputTest, TheListAndTheReportReachTheDelivery)
{
    const struct {
        const char* what;
        Kind kind;
        std::int16_t sheet;
        std::int16_t calc;
        std::string_view name;
    } cases[] = {
        {"list", Kind::List, 0, 1, AnchorReportOutput::kListDocumentName},
        {"report", Kind::Report, 0, 1, AnchorReportOutput::kReportDocumentName},
        {"sheet and report", Kind::Report, 1, 1, AnchorReportOutput::kReportDocumentName},
        // a method without a selection sheet: no sheet, still a document
        {"sheet alone", Kind::Report, 1, 0, AnchorReportOutput::kSheetDocumentName},
    };
    for (const auto& c : cases) {
        documents = {};
        documents.asking = button;
        sink.messages.clear();
        MutableState(lib).ReportWithTendonSheet = c.sheet;
        MutableState(lib).ReportWithCalcReport = c.calc;
        EXPECT_EQ(write(c.kind), 0) << c.what;
        ASSERT_TRUE(sink.messages.empty()) << c.what << ": " << sink.messages[0].text;
        EXPECT_EQ(documents.calls, 1) << c.what;
        EXPECT_EQ(documents.name, c.name) << c.what;
        EXPECT_EQ(documents.bytes.rfind("PK", 0), 0u) << c.what << ": a .docx package";
        // no second document can be asked for while one is written
        EXPECT_FALSE(documents.askingTookInput) << c.what;
        EXPECT_TRUE(button->isEnabled()) << c.what;
        EXPECT_TRUE(owner.findChildren<widgets::WaitWindow*>().isEmpty() ||
                    owner.findChild<widgets::WaitWindow*>()->isHidden())
            << c.what;
    }
}

// The wait window's cancel and the save dialog's cancel both stop the
// document: nothing is saved, nothing is said, and the caller gets 1.
TEST_F(AnchorDocumentOutputTest, ACancelSavesNothingAndGivesOne)
{
    for (const Kind kind : {Kind::List, Kind::Report}) {
        documents.calls = 0;
        cancelOnceShown();
        EXPECT_EQ(write(kind), 1);
        EXPECT_EQ(documents.calls, 0);
        EXPECT_TRUE(sink.messages.empty()) << sink.messages[0].text;

        documents.answer = {docx::DocumentDelivery::Outcome::Cancelled, {}};
        EXPECT_EQ(write(kind), 1);
        EXPECT_EQ(documents.calls, 1);
        EXPECT_TRUE(sink.messages.empty()) << sink.messages[0].text;
        documents.answer = {};
    }
}

// A document that cannot be started or saved is said once, with the reason,
// and never passes for written.
TEST_F(AnchorDocumentOutputTest, ADocumentThatCannotBeSavedIsSaidOnce)
{
    const struct {
        bool available;
        const char* reason;
    } cases[] = {
        {true, "/x/アンカーの設計計算報告書.docx"},
        {false, "出力先がありません。"},
    };
    for (const Kind kind : {Kind::List, Kind::Report}) {
        for (const auto& c : cases) {
            sink.messages.clear();
            documents.available = c.available;
            documents.answer = {docx::DocumentDelivery::Outcome::Failed,
                                std::string("文書を保存できませんでした。\r") + c.reason};
            EXPECT_EQ(write(kind), 0) << c.reason;
            ASSERT_EQ(sink.messages.size(), 1u) << c.reason;
            EXPECT_NE(sink.messages[0].text.find(c.reason), std::string::npos) << sink.messages[0].text;
            EXPECT_TRUE(button->isEnabled());
        }
    }
}

// Every window that asks for a document reaches the writer: the library's
// report entry (Quel3DReportOut's Word path), the result dialog's list
// button and the length dialog's Word output (which the results window's
// anchor report opens through DataSet_hanRept).
TEST_F(AnchorDocumentOutputTest, EveryCallerReachesTheDelivery)
{
    AnchorForms windows(lib);
    EXPECT_EQ(windows.OutputReportDoc(lib, 0), 0);
    EXPECT_EQ(documents.calls, 1);
    EXPECT_EQ(documents.name, AnchorReportOutput::kReportDocumentName);

    ResultSession session = lib.Results();
    session.ShowLastCalculation();
    {
        cdlgResult result(nullptr, session);
        result.findChild<QPushButton*>(QStringLiteral("cmdListOutWord"))->click();
        EXPECT_EQ(documents.calls, 2);
        EXPECT_EQ(documents.name, AnchorReportOutput::kListDocumentName);
    }
    {
        cdlgLength length(nullptr, session, 1, 0);
        ASSERT_TRUE(length.FormLoad());
        length.OKButton_Click();
        EXPECT_EQ(documents.calls, 3);
        EXPECT_EQ(documents.name, AnchorReportOutput::kReportDocumentName);
        EXPECT_EQ(length.result(), QDialog::Accepted);
    }

    // The results window's anchor report of kind 2: the library opens the
    // length dialog for Word, whose output writes the report.
    lib.SetWindows(&windows);
    anchor::testing::WhenModalOpens([](QWidget* modal) { modal->findChild<QPushButton*>("OKButton")->click(); });
    std::int16_t outFlag = 2;
    lib.DataSet_hanRept(lib.State().CurrentAncData, 1, {0.0}, outFlag);
    lib.SetWindows(nullptr);
    EXPECT_EQ(documents.calls, 4);
    EXPECT_EQ(documents.name, AnchorReportOutput::kReportDocumentName);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages[0].text;
}

} // namespace
} // namespace tarvek::anchor::forms::report_output_test

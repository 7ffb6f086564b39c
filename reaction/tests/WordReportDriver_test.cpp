// The Word report driver on the real document writer: the setters'
// placeholders and number texts, the dispatch by body and the ends of a run
// (delivered, stopped, failed), read back from the kept package.

#include "common/NotAvailable.h"
#include "common/VbError.h"
#include "platform/docx/TemplateSource.h"
#include "reaction/engine/reports/WordReportDriver.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports::wordreportdriver {
namespace {

namespace fs = std::filesystem;
using test_support::KeepingDelivery;
using test_support::ReadBack;

void WriteTemplate(const fs::path& folder, const std::string& name, const std::string& body)
{
    const std::string source = "<template font=\"mincho\" size=\"10.5\">" + body + "</template>";
    std::ofstream out(folder / (name + ".docx"), std::ios::binary);
    out << docx::BuildTemplate(source, name);
}

class WordReportDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() /
               ("h41-wordreport-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "HanData" / "Form");
        const fs::path form = root / "HanData" / "Form";
        WriteTemplate(form, "Nums", "<p>#V#</p><p>#V#</p><p>#V#</p><p>#V#</p>");
        WriteTemplate(form, "Chapter", "<p>A#節#</p><p>B#節_1#</p><p>C#節_2#</p>");
        WriteTemplate(form, "First", "<p>first page</p>");
        WriteTemplate(form, "Last", "<p>last page</p>");
        lib.DataPath = root / "HanData";
        lib.HanInf.Type_Han = 0;
        lib.UnitType = 1;
    }
    void TearDown() override { fs::remove_all(root); }

    WordReportRun Run()
    {
        WordReportRun run{lib, state, out, sink, {}, {}, {}, {}, {}, {}};
        run.loadReportData = [this] { ++loads; };
        run.stopRequested = [this] { return ++asks > stopAfter; };
        return run;
    }

    std::vector<std::string> Paragraphs() const { return ReadBack(delivery.bytes).Paragraphs(); }

    fs::path root;
    HanryokuState lib;
    ReportState state;
    KeepingDelivery delivery;
    docx::WordOutput out{&delivery};
    RecordingMessageSink sink;
    int loads = 0;
    int asks = 0;
    int stopAfter = 1000;
};

TEST_F(WordReportDriverTest, NumbersFillTheSinglePlaceholdersInOrderByTheirPicture)
{
    struct Case {
        double value;
        const char* picture;
        const char* text;
    };
    const std::vector<Case> cases = {
        {12.36, "###0.0", "12.4"}, {3, "0.00", "3.00"}, {350.4, "###0", "350"}, {0.05, "#0.0", "0.1"}};
    WordReportRun run = Run();
    run.cribFrameReport = [&](PrnRtnDoc& doc, ReportState&) {
        doc.InsertWordTemplate("Nums.doc");
        for (const Case& c : cases)
            doc.SetWordNum("V", c.value, c.picture);
        doc.SetWordNum("V", 99, "#0"); // nothing left to fill
    };
    StartWordReport(run, 1);
    ASSERT_EQ(delivery.calls, 1);
    const std::vector<std::string> expected = {"12.4", "3.00", "350", "0.1"};
    EXPECT_EQ(Paragraphs(), expected);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(state.PrintKind, 1);
    EXPECT_EQ(state.PrintUnit, 2);
    EXPECT_EQ(state.FormPath, (root / "HanData" / "Form" / "").string());
}

TEST_F(WordReportDriverTest, ChapterNumberToEveryNumberedPlaceholderSparesTheSingleOne)
{
    WordReportRun run = Run();
    run.cribFrameReport = [](PrnRtnDoc& doc, ReportState&) {
        doc.InsertWordTemplate("Chapter.doc");
        doc.SetWordFieldAll("節", "5");
    };
    StartWordReport(run, 2);
    ASSERT_EQ(delivery.calls, 1);
    // The single placeholder is left to its own setter (and blanked at the end).
    const std::vector<std::string> expected = {"A", "B5", "C5"};
    EXPECT_EQ(Paragraphs(), expected);
}

TEST_F(WordReportDriverTest, AStopEndsTheRunAsACancelWithNothingDelivered)
{
    struct Case {
        const char* what;
        int stopAfter; // asks answered false before the first true
    };
    // Asked before each of the two templates and once after the last.
    for (const Case c : {Case{"between the templates", 1}, Case{"during the last template", 2}}) {
        SCOPED_TRACE(c.what);
        asks = 0;
        stopAfter = c.stopAfter;
        delivery.calls = 0;
        WordReportRun run = Run();
        run.cribFrameReport = [](PrnRtnDoc& doc, ReportState&) {
            doc.InsertWordTemplate("First.doc");
            doc.InsertWordTemplate("Last.doc");
        };
        EXPECT_NO_THROW(StartWordReport(run, 1));
        EXPECT_EQ(state.WordCanceled, -1);
        EXPECT_EQ(delivery.calls, 0);
        EXPECT_EQ(out.Status(), docx::status::kCancelled);
        EXPECT_TRUE(sink.messages.empty());
    }
}

TEST_F(WordReportDriverTest, ACancelledSaveIsACancel)
{
    delivery.answer.outcome = docx::DocumentDelivery::Outcome::Cancelled;
    WordReportRun run = Run();
    run.cribFrameReport = [](PrnRtnDoc& doc, ReportState&) { doc.InsertWordTemplate("First.doc"); };
    EXPECT_NO_THROW(StartWordReport(run, 1));
    EXPECT_EQ(state.WordCanceled, -1);
}

TEST_F(WordReportDriverTest, AnUnknownBodyTypeGivesAnEmptyDocument)
{
    for (const int type : {24, -1}) {
        SCOPED_TRACE(type);
        lib.HanInf.Type_Han = static_cast<std::int16_t>(type);
        delivery.calls = 0;
        loads = 0;
        WordReportRun run = Run();
        StartWordReport(run, 1);
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(delivery.calls, 1);
        EXPECT_TRUE(sink.messages.empty());
    }
}

TEST_F(WordReportDriverTest, BodiesWithoutAWordReportSaySoAndDeliverNothing)
{
    for (const int type : {4}) {
        SCOPED_TRACE(type);
        lib.HanInf.Type_Han = static_cast<std::int16_t>(type);
        sink.messages.clear();
        WordReportRun run = Run();
        EXPECT_NO_THROW(StartWordReport(run, 1));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, std::string(kReportsNotAvailableText));
        EXPECT_EQ(delivery.calls, 0);
        EXPECT_EQ(state.WordCanceled, 0);
    }
}

TEST_F(WordReportDriverTest, ThePrecastProductsRunTheSelectionReport)
{
    for (const int type : {6, 23}) {
        SCOPED_TRACE(type);
        lib.HanInf.Type_Han = static_cast<std::int16_t>(type);
        sink.messages.clear();
        WordReportRun run = Run();
        int ran = 0;
        run.selectionReport = [&ran](PrnRtnDoc&, ReportState&) { ++ran; };
        run.blockReport = [](PrnRtnDoc&, ReportState&) { FAIL() << "a block's writer ran"; };
        run.cribFrameReport = [](PrnRtnDoc&, ReportState&) { FAIL() << "the crib frame's writer ran"; };
        EXPECT_NO_THROW(StartWordReport(run, 1));
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(sink.messages.empty());
    }
}

TEST_F(WordReportDriverTest, TheBlocksRunTheirReports)
{
    for (const int type : {2, 3}) {
        SCOPED_TRACE(type);
        lib.HanInf.Type_Han = static_cast<std::int16_t>(type);
        sink.messages.clear();
        WordReportRun run = Run();
        int ran = 0;
        run.blockReport = [&ran](PrnRtnDoc&, ReportState&) { ++ran; };
        run.selectionReport = [](PrnRtnDoc&, ReportState&) { FAIL() << "the selection report ran"; };
        EXPECT_NO_THROW(StartWordReport(run, 1));
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(sink.messages.empty());
    }
}

TEST_F(WordReportDriverTest, TheSteelWaleReportLoadsNoReportData)
{
    lib.IsSteelWaleReport = true;
    WordReportRun run = Run();
    run.cribFrameReport = [](PrnRtnDoc&, ReportState&) { FAIL() << "the body's writer ran"; };
    int asked = 0;
    run.steelWaleValues = [&asked] {
        ++asked;
        SteelWaleReportValues none;
        none.Kind = 9; // no chapter
        return none;
    };
    EXPECT_NO_THROW(StartWordReport(run, 1));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(state.SteelWaleReport, -1);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(WordReportDriverTest, FailuresThrowTheirTextAndDeliverNoPartialReport)
{
    struct Case {
        const char* what;
        std::function<void(PrnRtnDoc&, ReportState&)> writer;
        bool deliverable;
        std::string text; // the start of the error's text
        int status;
    };
    const std::string missing(kWordFilesMissingText);
    const std::vector<Case> cases = {
        {"a missing template", [](PrnRtnDoc& d, ReportState&) { d.InsertWordTemplate("Nowhere.doc"); }, true,
         missing + "\r\n", docx::status::kMissingFileShown},
        {"a writer's own error after a page",
         [](PrnRtnDoc& d, ReportState&) {
             d.InsertWordTemplate("First.doc");
             throw VbError(9, "添字が範囲外です。");
         },
         true, missing + "\r\n添字が範囲外です。", docx::status::kMissingFileShown},
        {"no document can be started", [](PrnRtnDoc&, ReportState&) { FAIL() << "the writer ran"; }, false,
         "文書を出力できません。", docx::status::kCannotStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delivery.calls = 0;
        delivery.available = c.deliverable;
        loads = 0;
        WordReportRun run = Run();
        run.cribFrameReport = c.writer;
        try {
            StartWordReport(run, 1);
            ADD_FAILURE() << "no error";
        } catch (const VbError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.text, 0), 0u) << e.what();
        }
        EXPECT_EQ(delivery.calls, 0);
        EXPECT_EQ(out.Status(), c.status);
        EXPECT_EQ(state.WordCanceled, 0);
        EXPECT_EQ(loads, c.deliverable ? 1 : 0);
    }
}

TEST_F(WordReportDriverTest, AFailedSaveThrowsItsText)
{
    delivery.answer.outcome = docx::DocumentDelivery::Outcome::Failed;
    delivery.answer.errorText = "保存できませんでした。";
    WordReportRun run = Run();
    run.cribFrameReport = [](PrnRtnDoc& doc, ReportState&) { doc.InsertWordTemplate("First.doc"); };
    EXPECT_THROW(StartWordReport(run, 1), VbError);
    EXPECT_EQ(state.WordCanceled, 0);
}

} // namespace
} // namespace tarvek::reaction::bodyreports::wordreportdriver

#include "main/results/forms/frmPreview.h"

#include "main/results/engine/tests/ResultsFixture.h"
#include "main/results/forms/frmKekka.h"
#include "platform/reports/engine/ReportDocument.h"
#include "platform/reports/forms/ReportPreviewWindow.h"
#include "testsupport/ScratchDir.h"

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarvek::results {
namespace {

using test_support::ScratchDir;

// A report of `pages` pages, one text on each.
std::shared_ptr<reports::ReportDocument> FixtureReport(int pages, reports::Orientation orientation)
{
    auto document = std::make_shared<reports::ReportDocument>();
    for (int i = 1; i <= pages; ++i) {
        reports::Sheet sheet;
        sheet.orientation = orientation;
        reports::TextItem text;
        text.box = reports::Box{1000, 1000, 12000, 2000};
        text.text = "工事費一覧表 " + std::to_string(i);
        sheet.items.emplace_back(text);
        document->sheets.push_back(sheet);
    }
    return document;
}

class FixtureBuilders : public MainReportBuilders {
public:
    std::shared_ptr<const reports::ReportDocument> Build(const MainReportRequest& request) override
    {
        requests.push_back(request);
        if (request.listTexts != nullptr) {
            listRows = request.listTexts->empty() ? 0 : static_cast<int>((*request.listTexts)[2].size());
        }
        return FixtureReport(pages, request.kind == MainReportKind::CostList ? reports::Orientation::Landscape
                                                                             : reports::Orientation::Portrait);
    }
    bool DocumentCostList(const std::string& title, int listKind, const std::vector<std::vector<std::string>>&,
                          DocumentStop& stop) override
    {
        documentTitle = title;
        documentKind = listKind;
        if (stopAtOnce) {
            stop.requested = true;
        }
        return !stop.requested;
    }
    bool DocumentSelectionConditions(DocumentStop&) override
    {
        throw std::runtime_error("文書テンプレートが読めません。");
    }
    bool DocumentPlacementRangeSheet(int sheetType, const RangeReportData&, DocumentStop& stop) override
    {
        documentKind = sheetType;
        return !stop.requested;
    }

    int pages = 3;
    bool stopAtOnce = false;
    std::vector<MainReportRequest> requests;
    int listRows = -1;
    std::string documentTitle;
    int documentKind = -1;
};

TEST(PreviewFit, ThePortraitPageFitsSixtyByWidthAndFortyTwoWhole)
{
    // a viewer of 7485 x 7365 twips
    const reports::PreviewFit portrait = PreviewFitOf(true);
    EXPECT_EQ(reports::FitZoom(7485, 7365, portrait, reports::ZoomChoice::Kind::PageWidth), 60);
    EXPECT_EQ(reports::FitZoom(7485, 7365, portrait, reports::ZoomChoice::Kind::WholePage), 42);
    // wider than 150 % of the page width
    EXPECT_EQ(reports::FitZoom(30000, 40000, portrait, reports::ZoomChoice::Kind::PageWidth), 150);
    const reports::PreviewFit landscape = PreviewFitOf(false);
    EXPECT_DOUBLE_EQ(landscape.paperWidthTwips, portrait.paperHeightTwips);
    EXPECT_EQ(reports::FitZoom(2000, 2000, landscape, reports::ZoomChoice::Kind::WholePage), 25);
}

TEST(frmPreview, AThreePageReportOpensOnPageOneAndPrintsEveryPageLeavingTheWindowOpen)
{
    ScratchDir scratch;
    FixtureBuilders builders;
    const std::filesystem::path pdf = scratch / "list.pdf";
    bool checked = false;
    frmPreview::Hooks hooks;
    hooks.chooser = [&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    };
    hooks.shown = [&](reports::ReportPreviewWindow& window) {
        checked = true;
        EXPECT_EQ(window.objectName(), QStringLiteral("frmPreview"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("印刷プレビュー"));
        EXPECT_EQ(window.PageLabelText(), QStringLiteral("P.1/3"));
        EXPECT_FALSE(window.PreviousButton()->isEnabled());
        EXPECT_TRUE(window.NextButton()->isEnabled());
        EXPECT_EQ(window.ScaleBox()->currentText(), QStringLiteral("ページ全体を表示"));
        window.NextButton()->click();
        window.NextButton()->click();
        EXPECT_EQ(window.PageLabelText(), QStringLiteral("P.3/3"));
        EXPECT_FALSE(window.NextButton()->isEnabled());
        window.PrintButton()->click();
        EXPECT_TRUE(window.isVisible()) << "printing leaves the window open";
    };
    frmPreview::ShowForm(nullptr, builders, true, {MainReportKind::SelectionConditions, 0, 0, 100, nullptr}, hooks);
    EXPECT_TRUE(checked);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    ASSERT_EQ(builders.requests.size(), 1u);
    EXPECT_EQ(builders.requests[0].kind, MainReportKind::SelectionConditions);
}

TEST(frmPreview, DirectPrintingBuildsOnceAtFullSizeAndNeverShows)
{
    FixtureBuilders builders;
    int printed = 0;
    frmPreview::Hooks hooks;
    hooks.chooser = [&printed](QPrinter& printer) {
        ++printed;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        return false; // nothing to print to: the print is not made
    };
    hooks.shown = [](reports::ReportPreviewWindow&) { FAIL() << "shown"; };
    EXPECT_FALSE(frmPreview::NotShowForm(nullptr, builders, {MainReportKind::CostList, 1, 0, 80, nullptr}, hooks));
    EXPECT_EQ(printed, 1);
    ASSERT_EQ(builders.requests.size(), 1u);
    EXPECT_EQ(builders.requests[0].scalePercent, 100);
    EXPECT_EQ(builders.requests[0].number, 1);
}

TEST(frmPreview, WithoutBuildersNothingIsShownAndTheReportsSaySo)
{
    RecordingMessageSink sink;
    MainReportBuildersStandIn standIn(sink);
    frmPreview::Hooks hooks;
    hooks.shown = [](reports::ReportPreviewWindow&) { FAIL() << "shown"; };
    frmPreview::ShowForm(nullptr, standIn, true, {}, hooks);
    EXPECT_FALSE(frmPreview::NotShowForm(nullptr, standIn, {}, hooks));
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, "帳票出力はまだ使用できません。");
}

// ----- the list commands of the results window -----

class ListPartners : public ResultsPartners {
public:
    void ShowPattern(int) override {}
    bool ChooseSortKeys(std::array<std::int16_t, 3>&, std::array<std::int16_t, 3>&) override { return false; }
    void ShowExplanation(std::string_view) override {}
    void OpenMaintenancePage() override {}
    void HandOverToDetailedCalculation() override {}
    void ShowAnchorReport(int, int) override {}
};

struct ListWindow {
    ListWindow()
    {
        test::MakeSearch(tables, std::vector<test::FixturePattern>(5), false);
        setup.options.days = true;
    }
    layout::LayoutSearchTables tables;
    ResultsSessionSetup setup;
    NoPatternCosts costs;
    ListPartners partners;
    RecordingMessageSink sink;
    LaterWindowsStandIn later{sink};
};

TEST(frmKekkaLists, SixListButtonsSayTheReportsAreNotThereAndLeaveTheWindowIdle)
{
    ListWindow f;
    ResultsSession session(f.tables, f.setup, f.costs, f.partners, f.later, f.sink);
    session.Load();
    frmKekka window(session, {}, f.sink);
    window.show();
    for (const char* name : {"CmdIchiranPrinter", "CmdIchiranPreview", "CmdIchiranWord", "CmdAncJyouken0",
                             "CmdAncJyouken1", "CmdAncJyouken2"}) {
        f.sink.messages.clear();
        window.findChild<QPushButton*>(name)->click();
        ASSERT_EQ(f.sink.messages.size(), 1u) << name;
        EXPECT_EQ(f.sink.messages[0].text, "帳票出力はまだ使用できません。") << name;
        EXPECT_TRUE(window.isVisible()) << name;
        EXPECT_TRUE(window.isEnabled()) << name;
        EXPECT_FALSE(session.IsOutputRunning()) << name;
    }
}

TEST(frmKekkaLists, TheCostListTakesTheListAndItsKindAndAFailedDocumentIsSaid)
{
    ListWindow f;
    ResultsSession session(f.tables, f.setup, f.costs, f.partners, f.later, f.sink);
    session.Load();
    frmKekka window(session, ResultsWindowLabels{250.0, "現場吹付法枠", false, 0.0, true}, f.sink);
    FixtureBuilders builders;
    frmPreview::Hooks hooks;
    hooks.shown = [](reports::ReportPreviewWindow& preview) { preview.CloseButton()->click(); };
    window.SetReports(&builders, hooks);
    window.show();

    window.findChild<QRadioButton*>("OptIchiranType1")->setChecked(true);
    window.findChild<QPushButton*>("CmdIchiranPreview")->click();
    ASSERT_EQ(builders.requests.size(), 1u);
    EXPECT_EQ(builders.requests[0].kind, MainReportKind::CostList);
    EXPECT_EQ(builders.requests[0].number, 1) << "amounts and days";
    EXPECT_EQ(builders.listRows, 5);

    window.findChild<QPushButton*>("CmdIchiranWord")->click();
    EXPECT_EQ(builders.documentTitle, "現場吹付法枠");
    EXPECT_EQ(builders.documentKind, 1);
    EXPECT_TRUE(f.sink.messages.empty());
    EXPECT_FALSE(session.IsOutputRunning());

    window.findChild<QPushButton*>("CmdAncJyouken0")->click();
    ASSERT_EQ(f.sink.messages.size(), 1u);
    EXPECT_EQ(f.sink.messages[0].text, "文書テンプレートが読めません。");
    EXPECT_FALSE(session.IsOutputRunning()) << "idle again";
    EXPECT_TRUE(window.findChild<QWidget*>("Frame")->isEnabled());
}

TEST(frmKekkaLists, AStoppedDocumentEndsIdleWithoutAMessage)
{
    ListWindow f;
    ResultsSession session(f.tables, f.setup, f.costs, f.partners, f.later, f.sink);
    session.Load();
    frmKekka window(session, {}, f.sink);
    FixtureBuilders builders;
    builders.stopAtOnce = true;
    window.SetReports(&builders);
    window.show();
    window.findChild<QPushButton*>("CmdIchiranWord")->click();
    EXPECT_EQ(builders.documentKind, 0) << "amounts only";
    EXPECT_TRUE(f.sink.messages.empty());
    EXPECT_FALSE(session.IsOutputRunning());
    EXPECT_TRUE(window.findChild<QWidget*>("CmdClose")->isEnabled());
}

} // namespace
} // namespace tarvek::results

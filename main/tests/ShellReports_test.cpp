// "印刷設定" of the main window reaches the program's reports: with page
// numbers switched off the cost list's pages carry an empty stamp and its
// document no page-number footer; switched on again, both have them.

#include "main/data/DesignCase.h"
#include "main/reports/engine/tests/CostListFixture.h"
#include "main/shell/MainWindowPieces.h"
#include "main/shell/ProgramCase.h"
#include "main/shell/Startup.h"
#include "main/shell/frmMainMenu.h"
#include "main/tests/ShellReportsTestSupport.h"
#include "platform/reports/engine/ReportDocument.h"
#include "testsupport/ScratchDir.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvek::shell {
namespace {

// Sets the dialog's box as asked once it is up and presses OK.
void AnswerPrintSettings(bool pageNumbers)
{
    // The zero timer is posted before the dialog exists and fires inside the dialog's own event
    // loop. Call this just before the action that opens the dialog, because that trigger does not
    // return until OK has been clicked here.
    QTimer::singleShot(0, [pageNumbers] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->windowTitle(), QStringLiteral("印刷設定"));
        dialog->findChild<QCheckBox*>(QStringLiteral("ChkPageNO"))->setChecked(pageNumbers);
        dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
}

TEST(ShellReports, ThePrintSettingsSwitchThePageNumbersOfTheReports)
{
    prepareApplication();
    test_support::ScratchDir root;
    AppPaths paths(root / "bin", TARVEK_FACTORY_DATA_DIR, root / "user", root.path());
    StartResult started = startProgram(paths);
    ASSERT_TRUE(started.mainWindow) << started.environmentError.toStdString();
    RecordingMessageSink sink;
    started.mainWindow->setCommandMessages(&sink);
    mainreports::forms::MainReportOutputs& outputs = started.windowPieces->ReportsPartner().Outputs();
    test_support::KeepingDelivery kept;
    // From here on a finished document ends up in kept instead of asking for a file name. The hook
    // holds a reference to kept, so kept has to stay alive for as long as outputs makes documents.
    reports_test::KeepDocuments(outputs, kept);
    QAction* printSettings = started.mainWindow->findChild<QAction*>(QStringLiteral("mnuPrint"));
    ASSERT_NE(printSettings, nullptr);

    // Eleven rows are enough to need a second page, so the stamps of two pages can be compared.
    const mainreports::cost_list_test::ListTexts texts = mainreports::cost_list_test::PricedList(11);
    struct Step {
        bool pageNumbers;
        std::vector<std::string> stamps; // the stamp of pages 1 and 2
        bool footer;
    };
    // Off comes first and on second, so the second step also shows that the earlier choice does
    // not stick.
    for (const Step& step : {Step{false, {"", ""}, false}, Step{true, {"1", "2"}, true}}) {
        SCOPED_TRACE(step.pageNumbers);
        AnswerPrintSettings(step.pageNumbers);
        printSettings->trigger();
        // The setting is kept as -1 for on and 0 for off, not as 1 and 0.
        EXPECT_EQ(started.windowPieces->Commands()->PageNoSetting(), step.pageNumbers ? -1 : 0);

        results::MainReportRequest request;
        request.kind = results::MainReportKind::CostList;
        request.listTexts = &texts;
        const auto pages = outputs.Build(request);
        ASSERT_NE(pages, nullptr) << (sink.messages.empty() ? std::string() : sink.messages.back().text);
        ASSERT_EQ(pages->PageCount(), 2);
        for (int p = 1; p <= 2; ++p)
            EXPECT_EQ(mainreports::cost_list_test::FieldText(pages->Page(p), "ページ.jfm", "ページ", 0),
                      step.stamps[static_cast<std::size_t>(p - 1)])
                << "page " << p;

        // Emptied in place because the delivery hook still points at this object. The count of one
        // below then belongs to this step alone.
        kept = test_support::KeepingDelivery{};
        results::DocumentStop stop;
        ASSERT_TRUE(outputs.DocumentCostList("吹付枠", 0, texts, stop));
        ASSERT_EQ(kept.calls, 1);
        const test_support::ReadBack doc(kept.bytes);
        // With the numbers off the package has no footer part at all, rather than an empty one.
        EXPECT_EQ(doc.parts.count("word/footer1.xml") > 0, step.footer);
    }
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
}

} // namespace
} // namespace tarvek::shell

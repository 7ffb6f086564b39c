// A finished search of 36 patterns through the results window: the cost list
// previewed, printed to PDF through the preview's print button and read
// back as a reader sees it, and the same list as a Word document.

#include "main/data/DesignCase.h"
#include "main/reports/engine/basWordOutCostList.h"
#include "main/reports/forms/MainReportOutputs.h"
#include "main/results/engine/ResultsSession.h"
#include "main/results/engine/tests/ResultsFixture.h"
#include "main/results/forms/frmKekka.h"
#include "platform/reports/engine/ReportDocument.h"
#include "platform/reports/forms/ReportPreviewWindow.h"
#include "platform/widgets/WaitWindow.h"
#include "testsupport/DocxReadBack.h"
#include "testsupport/ScratchDir.h"

#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::mainreports::forms {
namespace {

namespace fs = std::filesystem;
using test_support::KeepingDelivery;
using test_support::ReadBack;

// Runs pdftotext and returns its standard output, which the "-" argument selects in place of a
// file. With -layout the cells of one table row stay on one line, which the row patterns below
// depend on. Each page ends with a form feed, so callers split the text on '\f' to get sheets.
QString E2ePdfText(const fs::path& pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), "-"});
    // A tool that cannot be started and one still running after 30 seconds both give an empty
    // string, so callers assert on the text or on the number of sheets before they index anything.
    if (!tool.waitForFinished(30000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The page sizes pdfinfo reads ("841.89 x 595.28" for A4 across), in order.
QStringList E2ePdfPageSizes(const fs::path& pdf)
{
    QProcess tool;
    // Giving a page range makes pdfinfo write one size line for each page instead of a single one
    // for the whole file. The pattern below needs the page number in that line, so without -f and
    // -l it would match nothing.
    tool.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                           QStringLiteral("999"), QString::fromStdString(pdf.string())});
    if (!tool.waitForFinished(30000))
        return {};
    QStringList sizes;
    // Taken from a line such as "Page    1 size:  841.89 x 595.28 pts (A4)", the capture is
    // "841.89 x 595.28". The unit and the paper name stay out of it.
    const QRegularExpression size(QStringLiteral("^Page\\s+\\d+ size:\\s+(\\S+ x \\S+)"));
    for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split(QChar('\n')))
        if (const QRegularExpressionMatch m = size.match(line); m.hasMatch())
            sizes << m.captured(1);
    return sizes;
}

// MainReportOutputs gets a delivery of its own through a unique_ptr, while the tests need the
// delivered bytes afterwards. This forwards each call to the fixture's KeepingDelivery, which it
// doesn't own and which must outlive it.
class E2eDelivery : public docx::DocumentDelivery {
public:
    explicit E2eDelivery(KeepingDelivery& to) : to_(&to) {}
    Result Deliver(std::string_view package, const std::string& suggestedName) override
    {
        return to_->Deliver(package, suggestedName);
    }

private:
    KeepingDelivery* to_;
};

// Stands in for the windows the results session can call on. Nothing here acts, and ChooseSortKeys
// returns false with both key arrays left as they were.
class E2ePartners : public results::ResultsPartners {
public:
    void ShowPattern(int) override {}
    bool ChooseSortKeys(std::array<std::int16_t, 3>&, std::array<std::int16_t, 3>&) override { return false; }
    void ShowExplanation(std::string_view) override {}
    void OpenMaintenancePage() override {}
    void HandOverToDetailedCalculation() override {}
    void ShowAnchorReport(int, int) override {}
};

// 36 patterns of a crib frame, pattern j's anchors costing 1,000,000 +
// 1,000 j yen and its frames 500,000 yen: pattern j totals 1,500 + j
// thousand yen.
class CostListEndToEnd : public ::testing::Test {
protected:
    // Fills the search tables and the design case first, then builds the outputs. A test may still
    // change tables or c in its body, as long as it does so before session.Load() or the button
    // that reads them.
    CostListEndToEnd()
    {
        std::vector<results::test::FixturePattern> patterns(36);
        // Only the anchor cost varies, so each row can be told from its total: j = 0 gives
        // 1,000,000 + 500,000 yen, printed as 1,500, and j = 35 gives 1,035,000 + 500,000 yen,
        // printed as 1,535.
        for (int j = 0; j < 36; ++j)
            patterns[static_cast<std::size_t>(j)].ancYen = 1000000 + 1000 * j;
        results::test::MakeSearch(tables, patterns, false);
        c.AnchorDesign.strDistName = "北地区";
        c.AnchorDesign.strLineName = "No.3測線";
        c.AnchorDesign.strNote = "終端試験";
        c.HanDesign.Type_Han = 0;
        c.RodoChoice.IsIjikanri = 0;

        MainReportSources s;
        s.factoryDataDir = fs::path(TARVEK_FACTORY_DATA_DIR);
        s.temporaryDir = scratch.path();
        s.pageNumbers = [] { return true; };
        // Hands out the address of the fixture's own case, not a copy, so values a test sets after
        // this constructor still reach the reports.
        s.designCase = [this]() -> casedata::DesignCase* { return &c; };
        s.anchorResults = [] { return std::pair<int, std::string>{1, "SEEE F-UA"}; };
        // Nothing to pump by default; the cancel test replaces this hook through
        // outputs->Sources().
        s.pumpEvents = [] {};
        // Makes a new forwarder whenever a delivery is asked for; they all write into the same
        // fixture member, so its call count covers the whole test.
        s.delivery = [this](QWidget*, MessageSink&) { return std::make_unique<E2eDelivery>(delivery); };
        outputs = std::make_unique<MainReportOutputs>(std::move(s), sink);
    }

    // The preview's hooks that print to `pdf` as a user choosing a PDF
    // printer in the print dialog does.
    static results::frmPreview::Hooks PrintingTo(const fs::path& pdf)
    {
        // The path is captured by value because the hooks are kept and called after this function
        // has returned. Returning true stands for the user accepting the print dialog.
        results::frmPreview::Hooks hooks;
        hooks.chooser = [pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf.string()));
            return true;
        };
        return hooks;
    }

    // Members are destroyed in reverse order. outputs comes last and so goes first, while the
    // case, scratch directory, sink and delivery its hooks refer to still exist. sink must also
    // stay above later, which is built from it.
    test_support::ScratchDir scratch;
    layout::LayoutSearchTables tables;
    casedata::DesignCase c;
    results::ResultsSessionSetup setup;
    results::NoPatternCosts costs;
    E2ePartners partners;
    RecordingMessageSink sink;
    results::LaterWindowsStandIn later{sink};
    KeepingDelivery delivery;
    std::unique_ptr<MainReportOutputs> outputs;
};

// The rows of the three sheets as pdftotext lays them out: 10, 25 and 1 of
// them, each starting with its number and ending with its total, pattern n
// at 1,499 + n thousand yen; the page number last on each sheet. Spacing,
// inclination and Td print as the Word list's cells do (2.5 m as "2.50",
// 20° as "20.0", 300 kN as "300.0"), the anchors' 1,000 + n - 1 thousand yen
// grouped.
void ExpectListSheets(const QStringList& sheets)
{
    // Title lines and the page number don't fit this pattern and are passed over. The middle ".*"
    // is greedy, so the second capture is the last cell of the line, the total. The caller must
    // already have checked that there are three sheets, since they are indexed directly.
    const QRegularExpression rowLine(
        QStringLiteral("^\\s*(\\d+)\\s+3\\s+2\\.50\\s+20\\.0\\s+300\\.0\\s.*\\s(\\S+)\\s*$"));
    const int perPage[] = {10, 25, 1};
    // Counts on across the sheets and isn't reset, so sheet 2 has to start at 11 and sheet 3 at
    // 36. A row lost or doubled shifts every later comparison.
    int number = 0;
    for (int p = 0; p < 3; ++p) {
        int rows = 0;
        QString last;
        for (const QString& line : sheets[p].split(QChar('\n'))) {
            // After the loop this holds the lowest line with text on it, which is where the page
            // number is expected.
            if (!line.trimmed().isEmpty())
                last = line.trimmed();
            const QRegularExpressionMatch m = rowLine.match(line);
            if (!m.hasMatch())
                continue;
            ++rows;
            ++number;
            EXPECT_EQ(m.captured(1).toInt(), number) << line.toStdString();
            // Totals run from 1,500 to 1,535, so a fixed "1," before 499 + number is enough:
            // number 1 gives "1,500" and number 36 gives "1,535".
            EXPECT_EQ(m.captured(2), QStringLiteral("1,%1").arg(499 + number)) << line.toStdString();
            // The prefix supplies the zeros that keep three digits after the comma: number 10
            // gives "1,00" + "9" = "1,009", number 11 gives "1,0" + "10" = "1,010".
            const QString anchors =
                (number - 1 < 10 ? QStringLiteral("1,00") : QStringLiteral("1,0")) + QString::number(number - 1);
            // The blanks on both sides make this match a whole cell, not digits inside a longer
            // amount.
            EXPECT_TRUE(line.contains(QStringLiteral(" %1 ").arg(anchors))) << line.toStdString();
        }
        EXPECT_EQ(rows, perPage[p]) << "sheet " << p + 1;
        EXPECT_EQ(last, QString::number(p + 1)) << "the page number closes sheet " << p + 1;
    }
}

TEST_F(CostListEndToEnd, PreviewPrintedToPdfHasThreePagesOfTheList)
{
    results::ResultsSession session(tables, setup, costs, partners, later, sink);
    session.Load();
    ASSERT_EQ(session.List().RowCount(), 36);
    results::frmKekka window(session, results::ResultsWindowLabels{250.0, "吹付枠", false, 0.0, true}, sink);
    const fs::path pdf = scratch / "工事費一覧表.pdf";
    int pages = 0;
    QString label;
    results::frmPreview::Hooks hooks = PrintingTo(pdf);
    // Runs while the preview is up, inside the click below. It reads the page count and label
    // first and then presses print, so the PDF is written before that click returns.
    hooks.shown = [&](reports::ReportPreviewWindow& preview) {
        pages = preview.PageCount();
        label = preview.PageLabelText();
        preview.PrintButton()->click();
    };
    window.SetReports(outputs.get(), hooks);
    window.show();
    window.findChild<QPushButton*>("CmdIchiranPreview")->click();
    // The streamed text is evaluated only when the assertion fails, that is when there is a
    // message, so front() is never called on an empty list.
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(label, QStringLiteral("P.1/3"));
    ASSERT_TRUE(fs::exists(pdf));

    const QString text = E2ePdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
    QStringList sheets = text.split(QChar('\f'));
    // The form feed after the last page leaves an empty piece at the end of the split, four pieces
    // for three pages. A blank last sheet would be dropped here too, but the page sizes below
    // still count it.
    while (!sheets.isEmpty() && sheets.back().trimmed().isEmpty())
        sheets.removeLast();
    ASSERT_EQ(sheets.size(), 3);
    ExpectListSheets(sheets);
    // A4 across, every sheet
    EXPECT_EQ(E2ePdfPageSizes(pdf), QStringList(3, QStringLiteral("841.89 x 595.28")));
    EXPECT_TRUE(sheets[0].contains(QStringLiteral("工事費一覧表")));
    for (const char* header : {"北地区", "No.3測線", "終端試験", "SEEE F-UA", "吹付枠"})
        EXPECT_TRUE(sheets[0].contains(QString::fromUtf8(header))) << header;
    EXPECT_FALSE(sheets[1].contains(QStringLiteral("地区名"))) << "the header on the first page only";
}

TEST_F(CostListEndToEnd, TheListsPrintButtonPrintsTheSameThreePagesWithoutShowingThem)
{
    results::ResultsSession session(tables, setup, costs, partners, later, sink);
    session.Load();
    results::frmKekka window(session, results::ResultsWindowLabels{250.0, "吹付枠", false, 0.0, true}, sink);
    const fs::path pdf = scratch / "printed.pdf";
    results::frmPreview::Hooks hooks = PrintingTo(pdf);
    // Printing directly must not open the preview. FAIL() returns only from this lambda, so the
    // test body goes on, but the test is marked as failed.
    hooks.shown = [](reports::ReportPreviewWindow&) { FAIL() << "shown"; };
    window.SetReports(outputs.get(), hooks);
    window.show();
    window.findChild<QPushButton*>("CmdIchiranPrinter")->click();
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    // The window has to take input again once the print run is over.
    EXPECT_TRUE(window.isEnabled());
    QStringList sheets = E2ePdfText(pdf).split(QChar('\f'));
    while (!sheets.isEmpty() && sheets.back().trimmed().isEmpty())
        sheets.removeLast();
    ASSERT_EQ(sheets.size(), 3);
    ExpectListSheets(sheets);
    EXPECT_EQ(E2ePdfPageSizes(pdf), QStringList(3, QStringLiteral("841.89 x 595.28")));
}

// The data rows of a title table (its rows from the first data row on).
std::vector<std::vector<std::string>> E2eDataRows(pugi::xml_node table)
{
    std::vector<std::vector<std::string>> rows;
    int n = 0;
    // Rows are counted from 1, so the title rows numbered below kCostListFirstTableRow are
    // skipped. A table with no more than its title rows gives an empty result.
    for (auto tr = table.child("w:tr"); tr; tr = tr.next_sibling("w:tr")) {
        if (++n < kCostListFirstTableRow)
            continue;
        std::vector<std::string> cells;
        for (auto tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
            cells.push_back(ReadBack::CellText(tc));
        rows.push_back(cells);
    }
    return rows;
}

TEST_F(CostListEndToEnd, TheSameListAsADocument)
{
    results::ResultsSession session(tables, setup, costs, partners, later, sink);
    session.Load();
    results::frmKekka window(session, results::ResultsWindowLabels{250.0, "吹付枠", false, 0.0, true}, sink);
    window.SetReports(outputs.get());
    window.show();
    window.findChild<QPushButton*>("CmdIchiranWord")->click();
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    ASSERT_EQ(delivery.calls, 1);
    EXPECT_EQ(delivery.name, "工事費一覧表.docx");
    const ReadBack doc(delivery.bytes);
    // Three pages need two breaks, as the first page starts without one.
    EXPECT_EQ(doc.document.select_nodes("//w:pageBreakBefore").size(), 2u);
    const auto tablesOfDoc = doc.Tables();
    ASSERT_EQ(tablesOfDoc.size(), 4u); // the header and one title table a page
    std::string text;
    for (const std::string& p : doc.Paragraphs())
        text += p + "\n";
    for (const char* header : {"北地区", "No.3測線", "終端試験", "SEEE F-UA", "吹付枠"})
        EXPECT_NE(text.find(header), std::string::npos) << header;
    const std::size_t perPage[] = {10, 25, 1};
    int number = 0;
    for (std::size_t p = 0; p < 3; ++p) {
        // Table 0 is the header, so the list table of page p, counted from 0, is at p + 1.
        const auto rows = E2eDataRows(tablesOfDoc[p + 1]);
        ASSERT_EQ(rows.size(), perPage[p]) << "page " << p + 1;
        for (const auto& row : rows) {
            ++number;
            // front() and back() on an empty row would be undefined, so this must stop the test
            // first.
            ASSERT_FALSE(row.empty());
            EXPECT_EQ(row.front(), std::to_string(number));
            EXPECT_EQ(row.back(), "1," + std::to_string(499 + number)) << "pattern " << number;
            // the anchors' thousand yen, grouped in the document
            const std::string anchors = (number - 1 < 10 ? "1,00" : "1,0") + std::to_string(number - 1);
            EXPECT_NE(std::find(row.begin(), row.end(), anchors), row.end()) << "pattern " << number;
        }
    }
}

// The printed list and the Word list of one search, read back: a pattern's
// spacing, inclination, Td and amounts print alike in both, as the Word
// row's cells format them: Td to 0.1 kN (352.34 → 352.3, 98.76 → 98.8,
// 1234.56 → 1234.6, 300 → 300.0), spacing to 0.01 m (2.5 → 2.50),
// inclination to 0.1° (20 → 20.0), the anchors' thousand yen grouped
// (1,000 + j).
TEST_F(CostListEndToEnd, PrintedAndWordListsPrintARowAlike)
{
    const float td[] = {352.34f, 98.76f, 1234.56f};
    // Set before Load() so the session reads the changed values. Only patterns 1 to 3 change;
    // pattern 4 keeps the fixture's 300 kN and covers a whole number.
    for (int j = 0; j < 3; ++j)
        tables.Result(j).AncRyoku = td[j];
    struct Expected {
        const char* spacing;
        const char* inclination;
        const char* td;
        const char* anchors;
    };
    const Expected expected[] = {
        {"2.50", "20.0", "352.3", "1,000"},
        {"2.50", "20.0", "98.8", "1,001"},
        {"2.50", "20.0", "1234.6", "1,002"},
        {"2.50", "20.0", "300.0", "1,003"},
    };

    results::ResultsSession session(tables, setup, costs, partners, later, sink);
    session.Load();
    results::frmKekka window(session, results::ResultsWindowLabels{250.0, "吹付枠", false, 0.0, true}, sink);
    const fs::path pdf = scratch / "printed.pdf";
    results::frmPreview::Hooks hooks = PrintingTo(pdf);
    window.SetReports(outputs.get(), hooks);
    window.show();
    // Both buttons act on the same window and the same loaded session, so any difference between
    // the lists comes from how they are written.
    window.findChild<QPushButton*>("CmdIchiranPrinter")->click();
    window.findChild<QPushButton*>("CmdIchiranWord")->click();
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;

    // Printed: the first sheet's lines of patterns 1 to 4, cut at blanks
    // (number, rows, spacing, inclination, Td, tendon, ...).
    const QString sheet = E2ePdfText(pdf).split(QChar('\f')).value(0);
    ASSERT_FALSE(sheet.isEmpty()) << "pdftotext read nothing";
    std::vector<QStringList> printedRows;
    for (const QString& line : sheet.split(QChar('\n'))) {
        const QStringList cells = line.split(QChar(' '), Qt::SkipEmptyParts);
        // Takes a line only if it starts with the next number wanted: with no rows yet that is
        // "1", after one row "2". The cell count keeps out short lines, such as the page number
        // "1" at the foot of the sheet.
        if (cells.size() > 10 && cells[0] == QString::number(printedRows.size() + 1) && printedRows.size() < 4)
            printedRows.push_back(cells);
    }
    ASSERT_EQ(printedRows.size(), 4u) << sheet.toStdString();

    // Word: the first title table's data rows, one cell a column.
    const ReadBack doc(delivery.bytes);
    const auto tablesOfDoc = doc.Tables();
    ASSERT_GE(tablesOfDoc.size(), 2u);
    const auto wordRows = E2eDataRows(tablesOfDoc[1]);
    ASSERT_GE(wordRows.size(), 4u);

    for (std::size_t r = 0; r < 4; ++r) {
        const Expected& e = expected[r];
        const QStringList& p = printedRows[r];
        // The first five cells hold no blanks, so their positions survive the cut. A later cell
        // with a blank in it would split and shift those after it, which is why the anchors'
        // amount is looked for anywhere in the row.
        EXPECT_EQ(p[2].toStdString(), e.spacing) << "printed pattern " << r + 1;
        EXPECT_EQ(p[3].toStdString(), e.inclination) << "printed pattern " << r + 1;
        EXPECT_EQ(p[4].toStdString(), e.td) << "printed pattern " << r + 1;
        EXPECT_TRUE(p.contains(QString::fromUtf8(e.anchors))) << "printed pattern " << r + 1;
        const auto& w = wordRows[r];
        // Cells 2 to 4 are indexed below, so the row must have at least five.
        ASSERT_GT(w.size(), 4u);
        EXPECT_EQ(w[2], e.spacing) << "Word pattern " << r + 1;
        EXPECT_EQ(w[3], e.inclination) << "Word pattern " << r + 1;
        EXPECT_EQ(w[4], e.td) << "Word pattern " << r + 1;
        EXPECT_NE(std::find(w.begin(), w.end(), e.anchors), w.end()) << "Word pattern " << r + 1;
    }
}

TEST_F(CostListEndToEnd, TheSelectionConditionsButtonsReachTheReports)
{
    // One tendon is chosen, in entry 0. The outputs already exist here, but they get at the case
    // through its address and see these values.
    c.AnchorDesign.intTendonNum = 1;
    c.AnchorDesign.usrTENDON[0].intCode = 1;
    c.AnchorDesign.usrTENDON[0].intMeCode = 1;
    c.AnchorDesign.usrTENDON[0].strAncName = "SEEEグラウンドアンカー";
    c.AnchorDesign.usrTENDON[0].strStaName = "F-TA";
    results::ResultsSession session(tables, setup, costs, partners, later, sink);
    session.Load();
    results::frmKekka window(session, results::ResultsWindowLabels{250.0, "吹付枠", false, 0.0, true}, sink);
    int pages = 0;
    bool listed = false;
    int printed = 0;
    results::frmPreview::Hooks hooks;
    // Only text items are compared; get_if gives null for the other kinds. The expected line joins
    // the two names set above, the second in square brackets, and listed stays true once it is
    // found.
    hooks.shown = [&](reports::ReportPreviewWindow& preview) {
        pages = preview.PageCount();
        for (const auto& item : preview.Document()->Page(1).items)
            if (const auto* t = std::get_if<reports::TextItem>(&item))
                listed = listed || t->text == "・SEEEグラウンドアンカー [F-TA]";
    };
    // Counts the times a printer is asked for. The preview button never presses print here, so the
    // one call comes from the print button.
    hooks.chooser = [&](QPrinter& printer) {
        ++printed;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((scratch / "conditions.pdf").string()));
        return true;
    };
    window.SetReports(outputs.get(), hooks);
    window.show();
    // The three buttons share a name and differ in the digit: 1 previews, 2 prints and 0 delivers
    // the document.
    window.findChild<QPushButton*>("CmdAncJyouken1")->click();
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(listed);
    window.findChild<QPushButton*>("CmdAncJyouken2")->click();
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(E2ePdfText(scratch / "conditions.pdf").contains(QStringLiteral("アンカー選定条件")));
    EXPECT_EQ(E2ePdfPageSizes(scratch / "conditions.pdf"), QStringList{QStringLiteral("595.28 x 841.89")})
        << "A4 upright";
    window.findChild<QPushButton*>("CmdAncJyouken0")->click();
    // The count covers the preview and the print run as well, so it also shows that neither of
    // them delivered a document.
    ASSERT_EQ(delivery.calls, 1);
    std::string text;
    for (const std::string& p : ReadBack(delivery.bytes).Paragraphs())
        text += p + "\n";
    EXPECT_NE(text.find("・SEEEグラウンドアンカー [F-TA]"), std::string::npos) << text;
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
}

} // namespace
} // namespace tarvek::mainreports::forms

namespace tarvek::mainreports::forms {
namespace {

// The results window's wait window: its cancel, pressed while the list is
// written, ends the run between two templates; nothing is saved, nothing
// is said and the window is idle again.
TEST_F(CostListEndToEnd, TheWaitWindowsCancelStopsTheListDocument)
{
    results::ResultsSession session(tables, setup, costs, partners, later, sink);
    session.Load();
    results::frmKekka window(session, results::ResultsWindowLabels{250.0, "吹付枠", false, 0.0, true}, sink);
    int cancels = 0;
    // Replaces the fixture's empty hook before the run starts. It captures locals of this test by
    // reference, so no run may pump events after the test body ends.
    outputs->Sources().pumpEvents = [&window, &cancels] {
        // Pumping can happen many times in one run. The check on isCancelled() keeps the button
        // from being pressed again, and the search finds only wait windows that are descendants of
        // the results window.
        for (auto* wait : window.findChildren<widgets::WaitWindow*>())
            if (wait->isVisible() && !wait->isCancelled()) {
                ++cancels;
                wait->cancelButton()->click();
            }
    };
    window.SetReports(outputs.get());
    window.show();
    window.findChild<QPushButton*>("CmdIchiranWord")->click();
    // Exactly one press shows that the wait window did appear and that the run got as far as
    // pumping events; without it, the empty delivery below would prove nothing.
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(delivery.calls, 0);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    EXPECT_FALSE(session.IsOutputRunning());
    EXPECT_TRUE(window.findChild<QWidget*>("CmdClose")->isEnabled());
}

} // namespace
} // namespace tarvek::mainreports::forms

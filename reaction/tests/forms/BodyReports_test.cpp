// The result windows' reports on the screen, the printer and the desktop:
// the preview window, the print dialog, the Word output's save and cancel,
// and the note beside the selection-sheet buttons. The engine's report runs
// are fakes here: a page-form run hands back finished sheets, a Word run
// writes no template and asks to go on before each one.

#include "reaction/forms/reports/BodyReports.h"

#include "common/MessageSink.h"
#include "common/NotAvailable.h"
#include "platform/docx/WordOutput.h"
#include "platform/reports/forms/ReportPreviewWindow.h"
#include "platform/widgets/WaitWindow.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/results/ResultWindowKit.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvek::reaction::forms {
namespace {

// Builds a document of `count` sheets, each holding one text item numbered from 1, so Sheets(2)
// carries "のり枠 1" and "のり枠 2". A count of zero gives an empty document, not a null pointer.
std::shared_ptr<reports::ReportDocument> Sheets(int count, reports::PaperSize paper = reports::kPaperA4)
{
    auto document = std::make_shared<reports::ReportDocument>();
    for (int i = 1; i <= count; ++i) {
        reports::Sheet sheet;
        sheet.paper = paper;
        reports::TextItem text;
        text.box = reports::Box{1000, 1000, 10000, 2000};
        text.text = "のり枠 " + std::to_string(i);
        sheet.items.emplace_back(text);
        document->sheets.push_back(sheet);
    }
    return document;
}

// Shared state for the report tests. The fakes capture `this` and read pages, paper, templates and
// saveAs when they run, so a test can change these after construction and still affect the next
// report. Hooks and entries are set before make() is called.
class BodyReportsTest : public ::testing::Test {
protected:
    BodyReportsTest()
    {
        entries.runReport = [this](clsHanryoku&, int kind) -> std::shared_ptr<const reports::ReportDocument> {
            kinds.push_back(kind);
            return Sheets(pages, paper);
        };
        // Stands in for the Word writer. A cancel reaches it only as a non-zero Status() after
        // betweenTemplates(), so the check must sit between that call and the count. With three
        // templates and a cancel at the third ask, templatesWritten ends at 2. EndDocument() is
        // reached on the cancelled path too.
        entries.startWordReport = [this](clsHanryoku&, int kind, docx::WordOutput& word,
                                         const std::function<void()>& betweenTemplates) {
            kinds.push_back(kind);
            word.SetDocumentName("のり枠.docx");
            word.BeginDocument();
            for (int t = 1; t <= templates; ++t) {
                betweenTemplates();
                if (word.Status() != 0)
                    break;
                ++templatesWritten;
            }
            word.EndDocument();
        };
        // Records the name the save dialog would offer and answers with saveAs. An empty saveAs
        // plays the part of a cancelled dialog.
        hooks.desktop.chooseFile = [this](QWidget*, const QString& proposed) {
            proposedNames.push_back(proposed);
            return saveAs;
        };
        // Only notes the file and reports success, so no desktop program is started by a test run.
        hooks.desktop.openFile = [this](const QString& file) {
            opened.push_back(file);
            return true;
        };
    }

    BodyReports make() { return BodyReports(lib, entries, hooks); }

    test_support::ScratchDir scratch;
    // Declared before lib, which is built from a reference to it. Members are constructed in
    // declaration order and destroyed in reverse, so the sink outlives the library object.
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    ReportEntries entries;
    BodyReports::Hooks hooks;
    ResultReportData data;

    int pages = 1;
    reports::PaperSize paper = reports::kPaperA4;
    int templates = 3;
    // Adds up over runs, as do kinds, proposedNames and opened. A test that loops over cases has
    // to reset the ones it checks.
    int templatesWritten = 0;
    std::vector<int> kinds;
    // The initializer reads scratch, so scratch has to stay declared above this member.
    QString saveAs = QString::fromStdString((scratch.path() / "のり枠.docx").string());
    std::vector<QString> proposedNames;
    std::vector<QString> opened;
};

TEST_F(BodyReportsTest, ThePreviewShowsTheReportOnItsWholePage)
{
    // The expectations on the window sit inside the hook and would pass unnoticed if it never ran.
    // This flag proves that it did.
    bool shown = false;
    hooks.shown = [&](reports::ReportPreviewWindow& w) {
        shown = true;
        EXPECT_EQ(w.objectName(), QStringLiteral("frmPreview"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("印刷プレビュー"));
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
        const char* const choices[] = {"150%", "100%", "75%", "50%", "25%", "ページ幅を基準に", "ページ全体を表示"};
        // A wrong count leaves the lambda here, before the loop asks for entries that do not
        // exist.
        ASSERT_EQ(w.ScaleBox()->count(), 7);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(w.ScaleBox()->itemText(i), QString::fromUtf8(choices[i])) << i;
        // Index 6 is the last choice, the whole page. Indexes 0 to 4 are the fixed percentages and
        // 5 is the page width.
        EXPECT_EQ(w.ZoomChoiceIndex(), 6);
        // A one-page report: nothing to page to.
        EXPECT_EQ(w.PageLabelText(), QStringLiteral("P.1/1"));
        EXPECT_FALSE(w.PreviousButton()->isEnabled());
        EXPECT_FALSE(w.NextButton()->isEnabled());
    };
    BodyReports reports = make();
    // The second argument picks the route, 1 for the preview and 0 for the print dialog. The third
    // is the report kind, which has to arrive unchanged at runReport.
    reports.PrintReport(nullptr, 1, 2);
    EXPECT_TRUE(shown);
    EXPECT_EQ(kinds, std::vector<int>{2});
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(BodyReportsTest, TheFitsStayWithin25And150Percent)
{
    struct Case {
        const char* what;
        // PaperSize counts tenths of a millimetre here: 20000 is the 2 m sheet and 500 by 700 the
        // 50 x 70 mm one.
        reports::PaperSize paper;
        int width, height;
        int zoom;
    };
    // The window cannot be narrower than its buttons, so the narrow case is
    // a sheet 2 m across (113386 twips) in a window of 400 pixels: a few
    // percent, raised to 25. A 50 x 70 mm sheet in a window 3000 pixels
    // across fits at several hundred percent, lowered to 150.
    const Case cases[] = {
        {"narrow", reports::PaperSize{20000, 28000}, 400, 300, 25},
        {"large window, small paper", reports::PaperSize{500, 700}, 3000, 2400, 150},
    };
    // At 15 twips to a pixel the wide sheet is about 7559 pixels across, so 400 pixels would fit
    // it at about 5 percent. The window could grow to some 1880 pixels for its buttons and the fit
    // would still fall below 25.
    for (const Case& c : cases) {
        paper = c.paper;
        int zoom = 0;
        hooks.shown = [&](reports::ReportPreviewWindow& w) {
            // The preview opens maximized, so it is put back to a normal window before a size of
            // its own is asked for.
            w.setWindowState(Qt::WindowNoState);
            w.resize(c.width, c.height);
            // Lets the pending resize and layout events through, so that the fits below are worked
            // out from the new size.
            QApplication::processEvents();
            w.SelectZoomChoice(5);
            EXPECT_EQ(w.Zoom(), c.zoom) << c.what << " page width";
            w.SelectZoomChoice(6);
            // Copied out so that the check after PrintReport does not need the window any more.
            zoom = w.Zoom();
        };
        BodyReports reports = make();
        reports.PrintReport(nullptr, 1, 1);
        EXPECT_EQ(zoom, c.zoom) << c.what;
    }
}

TEST_F(BodyReportsTest, PrintingFromThePreviewPrintsAtFullSizeAndReturnsToItsZoom)
{
    pages = 2;
    const std::filesystem::path pdf = scratch.path() / "preview.pdf";
    // The chooser is handed only the printer, so the shown hook leaves the window here for it.
    // That hook must set the pointer before it clicks the print button.
    reports::ReportPreviewWindow* window = nullptr;
    int zoomWhilePrinting = 0;
    hooks.chooser = [&](QPrinter& printer) {
        zoomWhilePrinting = window->Zoom();
        // Sends the output to a PDF in the scratch folder, so the test needs no real printer.
        // Returning true means the dialog was accepted.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    };
    hooks.shown = [&](reports::ReportPreviewWindow& w) {
        window = &w;
        EXPECT_TRUE(w.NextButton()->isEnabled());
        // Choice 4 is 25%, well away from 100, so both the change to full size during printing and
        // the return afterwards can be seen.
        w.SelectZoomChoice(4);
        w.PrintButton()->click();
        EXPECT_EQ(zoomWhilePrinting, 100);
        EXPECT_EQ(w.Zoom(), 25);
    };
    BodyReports reports = make();
    reports.PrintReport(nullptr, 1, 1);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // The size check catches a file that was created but holds no real output.
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

TEST_F(BodyReportsTest, ThePrintButtonGoesStraightToThePrintDialog)
{
    const std::filesystem::path pdf = scratch.path() / "report.pdf";
    int asked = 0;
    hooks.chooser = [&](QPrinter& printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    };
    bool previewed = false;
    hooks.shown = [&](reports::ReportPreviewWindow&) { previewed = true; };
    BodyReports reports = make();
    reports.PrintReport(nullptr, 0, 1);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(previewed);
    EXPECT_EQ(kinds, std::vector<int>{1});
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);

    // A cancelled dialog prints nothing and says nothing.
    std::filesystem::remove(pdf);
    // Returning false is the cancelled dialog. The PDF of the first run was removed just before,
    // so a file found afterwards could only come from this second run.
    hooks.chooser = [](QPrinter&) { return false; };
    BodyReports again = make();
    again.PrintReport(nullptr, 0, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(BodyReportsTest, AFailedRunShowsNothingAndTheWindowSaysWhy)
{
    entries.runReport = [](clsHanryoku&, int) -> std::shared_ptr<const reports::ReportDocument> {
        throw std::runtime_error("ページフォーム \"N111.jfm\" がありません。");
    };
    bool shown = false;
    hooks.shown = [&](reports::ReportPreviewWindow&) { shown = true; };
    BodyReports reports = make();
    // PrintReport lets the exception through. RunReportOutput turns it into a false result and one
    // message in the sink.
    EXPECT_FALSE(RunReportOutput(lib, [&] { reports.PrintReport(nullptr, 1, 1); }));
    EXPECT_FALSE(shown);
    ASSERT_EQ(sink.messages.size(), 1u);
    // Looks only for the form's file name, so the words around it are free to change.
    EXPECT_NE(sink.messages[0].text.find("N111.jfm"), std::string::npos);
}

TEST_F(BodyReportsTest, TheWordReportReachesTheSaveDialogAndTheDesktop)
{
    data.WordCancelled = true; // left from an earlier cancelled run
    int asks = 0;
    BodyReports reports = make();
    // The callback is the cancel question, and false means go on. It is asked once before each
    // template, hence three asks for three templates.
    reports.StartWordReport(nullptr, 1, data, [&] {
        ++asks;
        return false;
    });
    EXPECT_EQ(asks, 3);
    EXPECT_EQ(templatesWritten, 3);
    EXPECT_FALSE(data.WordCancelled);
    ASSERT_EQ(proposedNames.size(), 1u);
    // Only the end is compared, because a folder may stand in front of the proposed name.
    EXPECT_TRUE(proposedNames[0].endsWith(QStringLiteral("のり枠.docx")));
    ASSERT_EQ(opened.size(), 1u);
    // The file opened is the one the dialog returned, not the name proposed to it.
    EXPECT_EQ(opened[0], saveAs);
    EXPECT_TRUE(std::filesystem::exists(scratch.path() / "のり枠.docx"));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(BodyReportsTest, TheSaveDialogOffersTheReportAndTheListUnderTheirOwnNames)
{
    // A writer that names nothing: the document keeps the name of its kind.
    entries.startWordReport = [](clsHanryoku&, int, docx::WordOutput& word, const std::function<void()>&) {
        word.BeginDocument();
        word.EndDocument();
    };
    for (const auto& [kind, name] :
         {std::pair{1, "反力体の設計計算書.docx"}, std::pair{2, "反力体の設計計算一覧表.docx"}}) {
        proposedNames.clear();
        BodyReports reports = make();
        reports.StartWordReport(nullptr, kind, data, [] { return false; });
        ASSERT_EQ(proposedNames.size(), 1u) << kind;
        EXPECT_TRUE(proposedNames[0].endsWith(QString::fromUtf8(name))) << proposedNames[0].toStdString();
    }
}

TEST_F(BodyReportsTest, ACancelEndsTheWordReportWithoutADocument)
{
    struct Case {
        const char* what;
        // Compared with a counter that is raised before the comparison and so starts at 1, which
        // is why 0 never matches.
        int stopAtAsk; // 0: never
        bool saveCancelled;
        // Stopping at ask n leaves n - 1 templates written: ask 1 gives 0 and ask 3 gives 2. A
        // cancel in the save dialog comes after all 3.
        int written;
    };
    const Case cases[] = {
        {"cancel on the first template", 1, false, 0},
        {"cancel on the last template", 3, false, 2},
        {"save dialog cancelled", 0, true, 3},
    };
    for (const Case& c : cases) {
        templatesWritten = 0;
        proposedNames.clear();
        opened.clear();
        saveAs = c.saveCancelled ? QString() : QString::fromStdString((scratch.path() / "のり枠.docx").string());
        std::filesystem::remove(scratch.path() / "のり枠.docx");
        // Cleared for each case, so that a true left by the case before cannot satisfy the check
        // below.
        data.WordCancelled = false;
        int asks = 0;
        BodyReports reports = make();
        reports.StartWordReport(nullptr, 2, data, [&] { return ++asks == c.stopAtAsk; });
        EXPECT_TRUE(data.WordCancelled) << c.what;
        EXPECT_EQ(templatesWritten, c.written) << c.what;
        // A cancel between templates ends the run before the save dialog, so no name is proposed.
        // Only the last case gets as far as asking once.
        EXPECT_EQ(proposedNames.size(), c.saveCancelled ? 1u : 0u) << c.what;
        EXPECT_TRUE(opened.empty()) << c.what;
        EXPECT_FALSE(std::filesystem::exists(scratch.path() / "のり枠.docx")) << c.what;
        EXPECT_TRUE(sink.messages.empty()) << c.what;
    }
}

TEST_F(BodyReportsTest, AWordRunThatFailedSilentlyIsNotPassedOffAsAReport)
{
    entries.startWordReport = [](clsHanryoku&, int, docx::WordOutput& word, const std::function<void()>&) {
        word.BeginDocument();
        // A non-zero status with no message shown. The run has to come out as a failure with one
        // message, and not as a user's cancel, so WordCancelled stays false.
        word.SetStatus(5);
        word.EndDocument();
    };
    BodyReports reports = make();
    EXPECT_FALSE(RunReportOutput(lib, [&] { reports.StartWordReport(nullptr, 1, data, [] { return false; }); }));
    EXPECT_FALSE(data.WordCancelled);
    EXPECT_TRUE(proposedNames.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
}

TEST_F(BodyReportsTest, TheResultWindowsWordPathDeliversOrStopsOnTheWaitWindowsCancel)
{
    struct Case {
        const char* what;
        int cancelAfterTemplate; // 0: never pressed
        int written;
        std::size_t delivered;
    };
    const Case cases[] = {
        {"not cancelled", 0, 3, 1},
        {"cancel pressed after the first template", 1, 1, 0},
    };
    for (const Case& c : cases) {
        kinds.clear();
        opened.clear();
        templatesWritten = 0;
        std::filesystem::remove(scratch.path() / "のり枠.docx");
        QWidget window;
        // The user presses the wait window's cancel while a template is
        // written; the run sees it before the next one.
        entries.startWordReport = [&](clsHanryoku&, int kind, docx::WordOutput& word,
                                      const std::function<void()>& betweenTemplates) {
            kinds.push_back(kind);
            word.BeginDocument();
            for (int t = 1; t <= templates; ++t) {
                betweenTemplates();
                if (word.Status() != 0)
                    break;
                ++templatesWritten;
                // Pressed during template 1, the cancel is noticed at the question before template
                // 2, so one template is written and nothing is delivered. The wait window is
                // looked up among the children of the result window.
                if (t == c.cancelAfterTemplate)
                    window.findChild<widgets::WaitWindow*>()->cancelButton()->click();
            }
            word.EndDocument();
        };
        BodyReports reports = make();
        // RunWordOutput takes no reports object and uses the one registered here. The pointer
        // refers to a local, so it is taken back before that local goes out of scope.
        SetResultReports(&reports);
        std::vector<bool> busy;
        RunWordOutput(&window, lib, 1, [&](bool b) { busy.push_back(b); });
        SetResultReports(nullptr);
        // The window is marked busy once and released once, on the cancelled path as well.
        EXPECT_EQ(busy, (std::vector<bool>{true, false})) << c.what;
        EXPECT_EQ(kinds, std::vector<int>{1}) << c.what;
        EXPECT_EQ(templatesWritten, c.written) << c.what;
        EXPECT_EQ(opened.size(), c.delivered) << c.what;
        // The window takes the flag back once it has come to the front.
        EXPECT_FALSE(lib.ReportData().WordCancelled) << c.what;
        EXPECT_TRUE(sink.messages.empty()) << c.what;
    }
}

TEST_F(BodyReportsTest, UntilTheEngineDrivesThemReportsSaySoOnce)
{
    // Built directly, not through make(), because the fixture's fake entries have to be left out.
    BodyReports reports(lib, ReportEntriesNotAvailable(), hooks);
    bool shown = false;
    hooks.shown = [&](reports::ReportPreviewWindow&) { shown = true; };
    for (int index : {0, 1}) {
        sink.messages.clear();
        // Called without RunReportOutput around it, so the message has to be shown by the call
        // itself and no exception may escape. Both routes, dialog and preview, are tried.
        reports.PrintReport(nullptr, index, 1);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, std::string(kReportsNotAvailableText));
    }
    sink.messages.clear();
    reports.StartWordReport(nullptr, 1, data, [] { return false; });
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, std::string(kReportsNotAvailableText));
    EXPECT_FALSE(shown);
    EXPECT_TRUE(proposedNames.empty());
}

// A Word report that showed its own failure (the status the drivers leave
// after their message) saves nothing and is not reported a second time.
TEST_F(BodyReportsTest, AWordFailureTheReportShowedIsSaidOnce)
{
    entries.startWordReport = [](clsHanryoku& lib, int, docx::WordOutput& word, const std::function<void()>&) {
        word.BeginDocument();
        // The parameter hides the fixture's lib but its sink is the same recording one, so this
        // message counts as the first and only one expected.
        lib.Sink().show(Message{"報告書をWordに出力できませんでした。"});
        word.SetStatus(1);
        word.EndDocument();
    };
    BodyReports reports = make();
    SetResultReports(&reports);
    QWidget window;
    // Wrapped in RunReportOutput as well, so that a second message from either layer would show up
    // in the count.
    RunReportOutput(lib, [&] { RunWordOutput(&window, lib, 1, [](bool) {}); });
    SetResultReports(nullptr);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "報告書をWordに出力できませんでした。");
    EXPECT_TRUE(proposedNames.empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(lib.ReportData().WordCancelled);
}

// The note beside the selection-sheet buttons: its text and close button,
// and a place partly off the screen is kept, not moved into view.
TEST(SelectionSheetNote, ShowsTheNoteWhereItIsPutAndClosesOnItsButton)
{
    QWidget window;
    window.move(0, 0);
    auto* button = new QPushButton(QStringLiteral("?"), &window);
    button->move(10, 10);
    window.show();
    QApplication::processEvents();
    bool opened = false;
    QPoint expected;
    // Queued before the note is opened, because the call that shows it returns only after the note
    // is closed. The timer fires inside the note's own event loop.
    QTimer::singleShot(0, [&] {
        auto* note = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(note, nullptr);
        opened = true;
        EXPECT_EQ(note->objectName(), QStringLiteral("frmHosokuDlg"));
        EXPECT_TRUE(note->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(note->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                  QString::fromUtf8(kSelectionSheetNoteText));
        auto* close = note->findChild<QPushButton*>(QStringLiteral("OKButton"));
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
        // Read while the note is still open, since the click below closes it.
        expected = note->pos();
        close->click();
    });
    // The precast window's offset: 2250 twips to the left of its button,
    // past the screen's left edge here.
    ShowSelectionSheetNote(*button, 680, -2250);
    ASSERT_TRUE(opened);
    // The offsets are twips at 15 to a pixel: -2250 gives -150 and 680 gives 45 after integer
    // division. With the button at (10, 10), the note belongs at (-140, 55) from the window
    // frame's corner.
    const QPoint place =
        window.frameGeometry().topLeft() + button->mapTo(&window, QPoint(0, 0)) + QPoint(-2250 / 15, 680 / 15);
    // Makes sure the place really is off the left edge. Otherwise the next check would not show
    // that the note is left unmoved.
    EXPECT_LT(place.x(), 0);
    EXPECT_EQ(expected, place);
}

} // namespace
} // namespace tarvek::reaction::forms

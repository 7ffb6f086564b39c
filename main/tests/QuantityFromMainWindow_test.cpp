// The quantity calculation from the running program's main window,
// offscreen: "数量計算 (アンカー工)" opens the conditions on the user's copies
// of the factory catalogues; three anchor types make the lists, which are
// paged, re-headed, copied and written as both workbooks; OK hands the
// conditions to the case.

#include "common/MessageSink.h"
#include "main/data/DesignCase.h"
#include "main/shell/MainWindowPieces.h"
#include "main/shell/ProgramCase.h"
#include "main/shell/Startup.h"
#include "main/shell/frmMainMenu.h"
#include "platform/reports/engine/ReportDocument.h"
#include "platform/reports/forms/ReportPreviewWindow.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/xlsx/tests/XlsxTestKit.h"
#include "testsupport/ScratchDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tarvek::shell {
namespace {

// Finds the button by object name at any depth below w and runs its slots inside click(), so a
// press that opens a modal window comes back only after that window has closed. A name that is not
// found records the failure and leaves this helper alone; the calling lambda goes on.
void Press(QWidget& w, const char* name)
{
    auto* b = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

// Picks an item by its exact text. An item missing from the list fails the test with its text and
// leaves the combo box as it was.
void Choose(QWidget& w, const char* combo, const QString& text)
{
    auto* box = w.findChild<QComboBox*>(QString::fromLatin1(combo));
    ASSERT_NE(box, nullptr) << combo;
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    // setCurrentIndex reports only the index change. Qt sends activated for a choice made by the
    // user, so it is emitted by hand for handlers connected to that signal.
    emit box->activated(i);
}

// Sets the text straight into the box, without key events or a change of focus; RoadDriver's
// type() is the helper that works by keys.
void Type(QWidget& w, const char* field, const QString& text)
{
    auto* box = w.findChild<widgets::NumberBox*>(QString::fromLatin1(field));
    ASSERT_NE(box, nullptr) << field;
    box->setText(text);
}

TEST(QuantityFromMainWindow, ConditionsListsAndWorkbooks)
{
    prepareApplication();
    test_support::ScratchDir root;
    // Apart from the factory data, which comes from the build's own directory, all paths lie in
    // the scratch directory, so a run starts without user data from an earlier one.
    AppPaths paths(root / "bin", TARVEK_FACTORY_DATA_DIR, root / "user", root.path());
    StartResult started = startProgram(paths);
    ASSERT_TRUE(started.mainWindow);
    RecordingMessageSink sink;
    started.mainWindow->setCommandMessages(&sink);
    auto& context = started.windowPieces->QuantityPartner().Context();
    std::vector<std::filesystem::path> opened;
    int saved = 0;
    // Takes the place of the file dialog. The counter goes in front of the proposed name, as in
    // "book1-" and "book2-", so two exports never share a file even if the same name is proposed.
    context.ChooseFile = [&](QWidget*, const QString& proposed) {
        return QString::fromStdString((root / ("book" + std::to_string(++saved) + "-")).string()) + proposed;
    };
    // Notes the workbook instead of starting a spreadsheet program. The order in opened is the
    // order of the exports, which the checks at the end rely on.
    context.OpenFile = [&](const std::filesystem::path& file) {
        opened.push_back(file);
        return true;
    };

    // The list window's previews and prints reach the program's reports.
    std::vector<std::pair<std::string, int>> previews; // first title, pages
    int printed = 0;
    mainreports::forms::MainReportSources& reports = started.windowPieces->ReportsPartner().Outputs().Sources();
    // The title is the first text on page 1 that contains 表 or 書; once title is filled, later
    // texts are passed over. Title and page count are copied here because the preview window need
    // not outlive the hook.
    reports.previewHooks.shown = [&previews](tarvek::reports::ReportPreviewWindow& preview) {
        std::string title;
        for (const auto& item : preview.Document()->Page(1).items)
            if (const auto* t = std::get_if<tarvek::reports::TextItem>(&item); t != nullptr && title.empty())
                if (t->text.find("表") != std::string::npos || t->text.find("書") != std::string::npos)
                    title = t->text;
        previews.emplace_back(title, preview.PageCount());
    };
    // Takes the place of the printer dialog: each job goes to a PDF file of its own, printed1.pdf
    // and then printed2.pdf, and the same counter later tells how many jobs ran.
    reports.previewHooks.chooser = [&printed, &root](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(
            QString::fromStdString((root / ("printed" + std::to_string(++printed) + ".pdf")).string()));
        return true;
    };
    // These are filled while the list window is open and checked after it has closed, when its
    // widgets can no longer be asked.
    QString position;
    QString overviewHeading;
    std::string clip;
    // Queued before the click that opens the conditions window, because that click does not return
    // while the window is up. The window's own event loop runs this block, and the captured locals
    // stay alive since the test is still inside the click.
    QTimer::singleShot(0, [&] {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->objectName(), QStringLiteral("frmSuuryouJyouken"));
        Choose(*form, "CmbKouzai", QStringLiteral("PC鋼線より線"));
        Choose(*form, "CmbKouhouName", QStringLiteral("SSL-CE型永久アンカー"));
        Choose(*form, "CmbKikaku", QStringLiteral("CE5"));
        // The third entry is taken by position, so the test does not depend on how the catalogue
        // words it.
        Choose(*form, "CmbYobina", form->findChild<QComboBox*>(QStringLiteral("CmbYobina"))->itemText(2));
        Type(*form, "imNTd", QStringLiteral("400"));
        Type(*form, "imNYotyou", QStringLiteral("1.25"));
        Type(*form, "imNLa", QStringLiteral("5.0"));
        Type(*form, "imNSakukoukei", QStringLiteral("115"));
        Type(*form, "imNPlateH", QStringLiteral("250"));
        Type(*form, "imNPlateThick", QStringLiteral("30"));
        Type(*form, "imNExtenshion", QStringLiteral("1"));
        Type(*form, "imNIsetu", QStringLiteral("2"));
        Type(*form, "imNAshiba", QStringLiteral("20"));
        for (const char* combo : {"CmbSakukouType", "CmbKumitate", "CmbTeityaku", "CmbKakudoDaiza"})
            form->findChild<QComboBox*>(QString::fromLatin1(combo))->setCurrentIndex(0);
        // Two additions serve three types: the loop below fills rows 1 to 3 and the case must end
        // with three, so one row is there already.
        Press(*form, "CmdAdd");
        Press(*form, "CmdAdd");
        auto* grid = form->findChild<widgets::SpreadGrid*>(QStringLiteral("SprdAnchorInf"));
        // Each row gets its own name, count and length, so that a mix-up between types shows in
        // the results. Row 1 is T1 with 4 anchors and 7.0, row 3 is T3 with 6 anchors and 9.0.
        for (int r = 1; r <= 3; ++r) {
            grid->setText(1, r, QStringLiteral("T%1").arg(r));
            grid->setText(2, r, QString::number(r + 3));
            grid->setText(6, r, QStringLiteral("0.5"));
            grid->setText(8, r, QString::number(6 + r) + QStringLiteral(".0"));
            grid->setText(12, r, QStringLiteral("1.5"));
        }
        // The same arrangement one level deeper: queued now, run by the list window's event loop
        // once CmdMakeSuuryouList has opened it.
        QTimer::singleShot(0, [&] {
            QWidget* list = QApplication::activeModalWidget();
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->objectName(), QStringLiteral("frmSuuryouList"));
            auto* tabs = list->findChild<QTabWidget*>(QStringLiteral("SSTab"));
            tabs->setCurrentIndex(1);
            Press(*list, "CmdNext1");
            position = list->findChild<QLineEdit*>(QStringLiteral("imTAncNo"))->text();
            Press(*list, "CmdExcel");
            tabs->setCurrentIndex(3);
            // The heading type has to be set before the heading is read, copied and exported,
            // since all three are checked against it, and so is the value 0 stored in the case.
            Press(*list, "OptHeaderType0");
            overviewHeading = list->findChild<widgets::SpreadGrid*>(QStringLiteral("SprdList3"))->headerText(0, 6);
            Press(*list, "CmdCopy");
            clip = QApplication::clipboard()->text().toStdString();
            Press(*list, "CmdExcelIchiran");
            Press(*list, "CmdPreviewIchiran");
            Press(*list, "CmdPrinterIchiran");
            // The overview was previewed first and the sheet follows from this tab; the expected
            // list of previews has the same order.
            tabs->setCurrentIndex(1);
            Press(*list, "CmdPreview");
            Press(*list, "CmdPrinter");
            Press(*list, "CancelButton");
        });
        // Returns only when CancelButton has closed the list window, so CmdOK is pressed with the
        // conditions window in front again.
        Press(*form, "CmdMakeSuuryouList");
        Press(*form, "CmdOK");
    });
    // The whole scenario runs inside this click. The checks below see the state after both windows
    // have closed.
    started.mainWindow->findChild<QAbstractButton*>(QStringLiteral("cmdSuuryouList"))->click();

    // Exactly one message: the copy reports itself, while the exports, previews and prints must
    // send nothing to this sink.
    ASSERT_EQ(sink.messages.size(), 1u) << sink.messages.front().text;
    EXPECT_EQ(sink.messages[0].text, "クリップボードにコピーしました。");
    EXPECT_EQ(position, QStringLiteral("2 / 3"));
    // T3: 0.5 + 9.0 + 1.5 = 11.0 m anchor length, 6 anchors.
    EXPECT_EQ(overviewHeading, QStringLiteral("No.3\n11.0m\n6本"));
    // The length row as the clipboard carries it, cells parted by tabs: 0.5 + 7.0 + 1.5 = 9.0 for
    // T1, then 10.0 for T2 and 11.0 for T3.
    EXPECT_NE(clip.find("\t\t\t9.0m\t10.0m\t11.0m\t\r"), std::string::npos) << clip;

    const casedata::CDataSuuryouJyouken& q = *started.programCase->Case().DesignQuantityConditions;
    EXPECT_EQ(q.Td, 400.0f);
    ASSERT_EQ(q.AnctyouList->Count(), 3);
    // Item counts from 1, so Item(3) is the last of the three types.
    EXPECT_EQ(q.AnctyouList->Item(3)->AncName, "T3");
    EXPECT_EQ(q.IchiranHeaderType, 0);

    // the list of three types on one page; the sheet: the summary, a page
    // for each of the three types and the tally
    EXPECT_EQ(previews,
              (std::vector<std::pair<std::string, int>>{{"アンカー設置 数量計算一覧表", 1}, {"アンカー工 総括表", 5}}));
    EXPECT_EQ(printed, 2);
    for (int n = 1; n <= 2; ++n)
        EXPECT_TRUE(std::filesystem::exists(root / ("printed" + std::to_string(n) + ".pdf"))) << n;

    ASSERT_EQ(opened.size(), 2u);
    // The first file is from CmdExcel, the second from CmdExcelIchiran.
    const auto book = xlsx::test_kit::Unzip(opened[0]);
    const auto calc = xlsx::test_kit::ReadSheetXml(book, 2);
    EXPECT_EQ(calc.values.at("B1"), "アンカー設置 (T1) 計算書");
    // Page breaks are not cell values, so they are looked for in the raw XML; the check is that
    // there are some, not where they fall.
    EXPECT_NE(book.at("xl/worksheets/sheet2.xml").find("<rowBreaks"), std::string::npos);
    const auto overview = xlsx::test_kit::Unzip(opened[1]);
    const auto sheet = xlsx::test_kit::ReadSheetXml(overview, 1);
    EXPECT_EQ(sheet.values.at("Q2"), "合計") << "three types: the total in the last block's column 17";
    // Column F is the sixth column, the same one whose heading was read from the grid as column 6.
    EXPECT_EQ(sheet.values.at("F2"), "No.3\n11.0m\n6本");
}

} // namespace
} // namespace tarvek::shell

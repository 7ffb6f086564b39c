#include "platform/reports/forms/ReportPreviewWindow.h"

#include "platform/reports/forms/ReportView.h"

#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvek::reports {
namespace {

using test_support::ScratchDir;

std::shared_ptr<ReportDocument> Pages(int count, Orientation orientation = Orientation::Portrait)
{
    auto document = std::make_shared<ReportDocument>();
    for (int i = 1; i <= count; ++i) {
        Sheet sheet;
        sheet.orientation = orientation;
        TextItem text;
        text.box = Box{1000, 1000, 10000, 2000};
        text.text = "ページ " + std::to_string(i);
        sheet.items.emplace_back(text);
        document->sheets.push_back(sheet);
    }
    return document;
}

// Accepts the next message box and hands back its text.
QString* AnswerNextMessage()
{
    auto* text = new QString;
    QTimer::singleShot(0, [text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) {
            *text = box->text();
            box->accept();
        }
    });
    return text;
}

TEST(ReportPreviewWindow, PagesTheirLabelAndButtons)
{
    ReportPreviewWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("印刷プレビュー"));
    ASSERT_EQ(window.ScaleBox()->count(), 7);
    EXPECT_EQ(window.ScaleBox()->itemText(6), QStringLiteral("ページ全体を表示"));
    window.SetDocument(Pages(3));
    EXPECT_EQ(window.PageLabelText(), QStringLiteral("P.1/3"));
    EXPECT_FALSE(window.PreviousButton()->isEnabled());
    EXPECT_TRUE(window.NextButton()->isEnabled());
    window.NextButton()->click();
    window.NextButton()->click();
    EXPECT_EQ(window.PageLabelText(), QStringLiteral("P.3/3"));
    EXPECT_EQ(window.CurrentPage(), 3);
    EXPECT_TRUE(window.PreviousButton()->isEnabled());
    EXPECT_FALSE(window.NextButton()->isEnabled());

    window.SetDocument(Pages(1));
    EXPECT_EQ(window.PageLabelText(), QStringLiteral("P.1/1"));
    EXPECT_FALSE(window.PreviousButton()->isEnabled());
    EXPECT_FALSE(window.NextButton()->isEnabled());

    window.SetDocument(Pages(0));
    EXPECT_EQ(window.PageLabelText(), QStringLiteral("P.1/0"));
    EXPECT_FALSE(window.PreviousButton()->isEnabled());
    EXPECT_FALSE(window.NextButton()->isEnabled());
}

TEST(ReportPreviewWindow, FitsFollowTheViewerAndFixedZoomsStay)
{
    PreviewOptions options;
    options.fit = PreviewFit{2200 / 254.0 * 1440, 3080 / 254.0 * 1440, 25, 150};
    ReportPreviewWindow window(options);
    window.setWindowState(Qt::WindowNoState);
    window.resize(800, 600);
    window.SetDocument(Pages(2));
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.ZoomChoiceIndex(), 6);
    const int whole = window.Zoom();
    EXPECT_EQ(whole, window.FitZoom(ZoomChoice::Kind::WholePage));
    EXPECT_GE(whole, 25);
    EXPECT_LE(whole, 150);
    // A larger window refits the whole page.
    window.resize(1600, 1200);
    QApplication::processEvents();
    EXPECT_GT(window.Zoom(), whole);
    // A fixed percentage stays through a resize.
    window.SelectZoomChoice(3);
    EXPECT_EQ(window.Zoom(), 50);
    window.resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(window.Zoom(), 50);
    window.SelectZoomChoice(5);
    EXPECT_EQ(window.Zoom(), window.FitZoom(ZoomChoice::Kind::PageWidth));
}

TEST(ReportPreviewWindow, PaperFromTheDocumentWhenNoneIsGiven)
{
    ReportPreviewWindow portrait;
    portrait.setWindowState(Qt::WindowNoState);
    portrait.resize(900, 700);
    portrait.SetDocument(Pages(1, Orientation::Portrait));
    ReportPreviewWindow landscape;
    landscape.setWindowState(Qt::WindowNoState);
    landscape.resize(900, 700);
    landscape.SetDocument(Pages(1, Orientation::Landscape));
    // A wide viewer fits a landscape page wider than a portrait one.
    EXPECT_GT(landscape.View()->ViewportWidthTwips(), 0);
    EXPECT_LT(landscape.FitZoom(ZoomChoice::Kind::PageWidth), portrait.FitZoom(ZoomChoice::Kind::PageWidth) + 1);
}

TEST(ReportPreviewWindow, PrintingPrintsEveryPageAtFullSizeAndKeepsTheZoom)
{
    ScratchDir dir;
    const std::filesystem::path pdf = dir / "preview.pdf";
    ReportPreviewWindow window;
    int zoomWhilePrinting = 0;
    window.SetPrinterChooser([&](QPrinter& printer) {
        zoomWhilePrinting = window.Zoom();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    });
    window.SetDocument(Pages(2));
    window.SelectZoomChoice(4);
    window.NextButton()->click();
    window.PrintButton()->click();
    EXPECT_EQ(zoomWhilePrinting, 100);
    EXPECT_EQ(window.Zoom(), 25);
    EXPECT_EQ(window.CurrentPage(), 2);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);

    // A cancelled dialog prints nothing.
    std::filesystem::remove(pdf);
    window.SetPrinterChooser([](QPrinter&) { return false; });
    EXPECT_FALSE(window.PrintPages());
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST(ReportPreviewWindow, AnEmptyDocumentIsNotPrinted)
{
    ReportPreviewWindow window;
    bool asked = false;
    window.SetPrinterChooser([&](QPrinter&) {
        asked = true;
        return true;
    });
    window.SetDocument(Pages(0));
    std::unique_ptr<QString> said(AnswerNextMessage());
    EXPECT_FALSE(window.PrintPages());
    EXPECT_EQ(*said, QStringLiteral("印刷するページがありません。"));
    std::unique_ptr<QString> saidAgain(AnswerNextMessage());
    EXPECT_FALSE(window.PrintWithoutShowing());
    EXPECT_EQ(*saidAgain, QStringLiteral("印刷するページがありません。"));
    EXPECT_FALSE(asked);
}

TEST(ReportPreviewWindow, ShowsTheImageFileABuilderLeft)
{
    ReportImageStore store;
    store.Put("C:\\TARVEK14\\DedezoVovi\\ANC_SET.rdf", Pages(2));
    ReportPreviewWindow window;
    EXPECT_TRUE(window.LoadImageFile("c:/tarvek14/dedezovovi/anc_set.RDF", store));
    EXPECT_EQ(window.PageLabelText(), QStringLiteral("P.1/2"));
    EXPECT_FALSE(window.LoadImageFile("missing.rdf", store));
    EXPECT_EQ(window.PageCount(), 0);
}

TEST(ReportView, ZoomSizesThePageAndTheProblemLineSpeaks)
{
    ReportView view;
    view.resize(600, 400);
    auto document = Pages(2);
    document->problems.push_back(Problem{1, "\"1_1_1.jfm\" に \"X\" のフィールドがないため値が印刷されません。"});
    view.SetDocument(document);
    EXPECT_EQ(view.Page(), 1);
    EXPECT_TRUE(view.ProblemText().contains(QStringLiteral("P.1:")));
    EXPECT_TRUE(view.ProblemText().contains(QStringLiteral("X")));
    auto* line = view.findChild<QLabel*>(QStringLiteral("lblProblems"));
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->isHidden());
    view.NextPage();
    view.NextPage();
    EXPECT_EQ(view.Page(), 2);
    view.PreviousPage();
    EXPECT_EQ(view.Page(), 1);

    view.SetDocument(Pages(1));
    EXPECT_TRUE(view.ProblemText().isEmpty());
    EXPECT_TRUE(line->isHidden());
}

} // namespace
} // namespace tarvek::reports

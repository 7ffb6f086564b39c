// The renderer's outputs read back by the tools a user would trust: the
// PDF through poppler (text in its lines, the embedded face, the paper),
// pictures by their pixels.
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ReportFonts.h"
#include "platform/reports/forms/ReportDevices.h"
#include "platform/reports/forms/ReportPreviewWindow.h"
#include "platform/reports/forms/ReportRenderer.h"

#include "testsupport/ScratchDir.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvek::reports {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

// Runs a command-line tool and returns what it printed. A tool that cannot start, takes over 30
// seconds or exits with a code other than 0 adds a failure and yields an empty string; the test
// goes on, since GoogleTest's fatal assertions cannot be used in a function that returns a value.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The summary of an all-steps estimate on the shipped forms, built as the
// estimate report builds it; and a landscape sheet with the script l.
class ReportOutput : public ::testing::Test {
protected:
    // Runs before each test and leaves two finished documents, one portrait and one landscape.
    // Device 5 records the sheets in the process-wide image store under the given file name, so
    // each document is fetched from there after End.
    void SetUp() override
    {
        control.FormPath((fs::path(TARVEK_SOURCE_DIR) / "data" / "DirOrov" / "Form").string());
        control.OutDevice(5);
        control.ImageFileName((dir / "DIROROV.RDF").string());
        control.FormName("Title.jfm");
        control.TopMargin(1000);
        control.CharOverFlow(1);
        control.PrintMode(2);
        control.Start();
        // The form is named again in other letter case than before Start; nothing was drawn under
        // the first name or at its margin of 1000.
        control.FormName("TITLE.jfm");
        control.TopMargin(700);
        control.SetFieldText("TITLE", "アンカー工  総括表");
        control.SetFieldText("SUBTITLE", "アラミドFRPグラウンドアンカー");
        control.SetFieldText("ATARI", "(アンカー1本当り参考工費)");
        control.DrawForm();
        control.FormName("RowTitle.jfm");
        control.TopMargin(2900);
        control.DrawForm();
        // Positions are in hundredths of a millimetre. Each row steps on by 700 before it is
        // drawn, so the rows stand at 3700 and 4400 and the closing Sen.jfm at 5100.
        int position = 3000;
        const char* rows[][5] = {{"削孔工", "φ135", "m", "  12.500", "1,234,567"},
                                 {"テンドン組立工", "SEEE F70TA", "本", "   4.000", "98,765"}};
        for (const auto& row : rows) {
            position += 700;
            control.FormName("1_1_1.jfm");
            control.TopMargin(position);
            control.SetFieldText("NAME_1", row[0]);
            control.SetFieldText("KIKAKU_1", row[1]);
            control.SetFieldText("TAN_1", row[2]);
            control.SetFieldText("RYO_1", row[3]);
            control.SetFieldText("PRICE_1", row[4]);
            control.DrawForm();
        }
        control.FormName("Sen.jfm");
        control.TopMargin(position + 700);
        control.DrawForm();
        control.NewPage();
        control.End();
        // The shared pointer keeps the document alive after the store drops its entry, so nothing
        // stays behind in the store for the next test.
        summary = ReportImageStore::Process().Find((dir / "DIROROV.RDF").string());
        ReportImageStore::Process().Remove((dir / "DIROROV.RDF").string());
        // A fatal failure here ends SetUp and skips the test body, so the tests can dereference
        // summary without a check of their own.
        ASSERT_NE(summary, nullptr);

        // This file stays in the scratch folder for every test of the fixture;
        // APdfIsWrittenWholeOrNotAtAll counts it among the files it expects.
        dir.put("Ell.jfm", R"(<pageform version="1"><page>
  <text box="1000 1000 10000 1600" font="ＭＳ ゴシック" size="120">横置きの表</text>
  <field name="エル" box="1000 2000 1500 2500" size="105" align="center"/>
  <field name="La" box="1600 2000 5000 2500" size="105"/>
</page></pageform>)");
        ReportControl landscape;
        landscape.FormPath(dir.path().string());
        landscape.OutDevice(5);
        landscape.ImageFileName((dir / "ANC_SET.rdf").string());
        landscape.SetPrinter(1);
        landscape.SetPrinter(3);
        // The mode has to be set before Start. It makes the sheet 2970 x 2100 tenths of a
        // millimetre, although the form itself asks for no orientation.
        landscape.PrinterDevMode("2,9,2970,2100,,,1,,1,,,1,");
        landscape.FormName("Ell.jfm");
        landscape.Start();
        landscape.FontName("MT Extra");
        // The field gets a blank, and the letter is then drawn over it by hand: fieldname selects
        // the field whose corners FieldSx to FieldEy return, and the 2 passed to DrawText centres
        // the letter in that box.
        landscape.SetFieldText("エル", " ");
        landscape.fieldname("エル");
        landscape.FontSize(80);
        landscape.DrawText(landscape.FieldSx(), landscape.FieldSy(), landscape.FieldEx(), landscape.FieldEy(), 0, 0, 2,
                           0, 0, 0, 0, "l");
        // MT Extra is wanted for the one letter only, so the face is set back before the next
        // value is written.
        landscape.FontName("ＭＳ 明朝");
        landscape.SetFieldText("La", "a = 6.50 m");
        landscape.DrawForm();
        landscape.NewPage();
        landscape.End();
        ell = ReportImageStore::Process().Find((dir / "ANC_SET.rdf").string());
        ReportImageStore::Process().Remove((dir / "ANC_SET.rdf").string());
    }

    // Declared first and therefore destroyed last, after the control that works with paths inside
    // it.
    ScratchDir dir;
    ReportControl control;
    std::shared_ptr<const ReportDocument> summary;
    std::shared_ptr<const ReportDocument> ell;
};

TEST_F(ReportOutput, PdfTextSitsInItsLines)
{
    const fs::path pdf = dir / "summary.pdf";
    ReportRenderer::WritePdf(*summary, pdf);
    // With -layout, pdftotext keeps texts that share a height on one output line, which the row
    // checks below rely on; the final "-" sends the result to standard output.
    const QString text = RunTool("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    const QStringList lines = text.split('\n');
    // Returns the first line holding the needle, or an empty string. A text missing from the PDF
    // thus fails the expectation that uses it instead of stopping the test.
    auto lineWith = [&](const QString& needle) {
        for (const QString& line : lines) {
            if (line.contains(needle)) {
                return line;
            }
        }
        return QString();
    };
    // The title's two blanks stay a gap between its words on their line.
    EXPECT_TRUE(
        lineWith(QStringLiteral("アンカー工")).contains(QRegularExpression(QStringLiteral("アンカー工 {2,}総括表"))))
        << text.toStdString();
    EXPECT_FALSE(lineWith(QStringLiteral("アラミドFRPグラウンドアンカー")).isEmpty());
    // Each row's texts on one line, in column order.
    const QString first = lineWith(QStringLiteral("削孔工"));
    // Only the order and some gap between columns are required, as the number of blanks depends on
    // the layout. The blanks that pad "  12.500" merge into that gap.
    EXPECT_TRUE(first.contains(QRegularExpression(QStringLiteral("削孔工\\s+φ135\\s+m\\s+12\\.500\\s+1,234,567"))))
        << first.toStdString();
    const QString second = lineWith(QStringLiteral("テンドン組立工"));
    EXPECT_TRUE(second.contains(QRegularExpression(QStringLiteral("SEEE F70TA\\s+本\\s+4\\.000\\s+98,765"))))
        << second.toStdString();
    EXPECT_TRUE(lineWith(QStringLiteral("1,234,567")).indexOf(QStringLiteral("1,234,567")) >
                lineWith(QStringLiteral("削孔工")).indexOf(QStringLiteral("削孔工")));

    // These are the faces the font table puts first for ＭＳ 明朝 and ＭＳ ゴシック, so the sheet has to use
    // both.
    const QString fonts = RunTool("pdffonts", {QString::fromStdString(pdf.string())});
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAMincho"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAGothic"))) << fonts.toStdString();

    const QString info = RunTool("pdfinfo", {QString::fromStdString(pdf.string())});
    // The line end in the pattern matters: without it a count of 10 would match as well.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    // A4 in points: 210 / 25.4 * 72 is 595.28 and 297 / 25.4 * 72 is 841.89.
    EXPECT_TRUE(info.contains(QStringLiteral("595.28 x 841.89 pts (A4)"))) << info.toStdString();
}

TEST_F(ReportOutput, PrinterModeLandscapeAndTheScriptL)
{
    // SetUp asserts the summary but not this document, so it is checked here before it is
    // dereferenced.
    ASSERT_NE(ell, nullptr);
    const fs::path pdf = dir / "ell.pdf";
    ReportRenderer::WritePdf(*ell, pdf);
    const QString info = RunTool("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_TRUE(info.contains(QStringLiteral("841.89 x 595.28"))) << info.toStdString();
    const QString text = RunTool("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    EXPECT_TRUE(text.contains(QStringLiteral("ℓ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("横置きの表")));
    // No blank is demanded between the two, because their boxes lie only 100 units, or 1 mm,
    // apart.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("ℓ\\s*a = 6.50 m")))) << text.toStdString();
}

TEST_F(ReportOutput, EveryFilledFieldBoxHasInk)
{
    const Sheet& sheet = summary->Page(1);
    const double dpi = 150;
    const QImage image = ReportRenderer::ToImage(sheet, dpi);
    // Boxes are in hundredths of a millimetre, so at 150 dpi one unit is about 0.059 pixels and a
    // box 500 high covers some 29 rows.
    const double pixelsPerUnit = dpi / 25.4 / 100.0;
    int boxes = 0;
    for (const SheetItem& item : sheet.items) {
        const auto* text = std::get_if<TextItem>(&item);
        // Texts made up of blanks alone leave no ink and are passed over, as are lines, boxes and
        // pictures.
        if (text == nullptr || text->text.find_first_not_of(' ') == std::string::npos) {
            continue;
        }
        ++boxes;
        int ink = 0;
        for (int y = static_cast<int>(text->box.top * pixelsPerUnit);
             y < static_cast<int>(text->box.bottom * pixelsPerUnit); ++y) {
            for (int x = static_cast<int>(text->box.left * pixelsPerUnit);
                 x < static_cast<int>(text->box.right * pixelsPerUnit); ++x) {
                ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        // More than ten dark pixels are asked for, so that a stray dot does not pass for a printed
        // text.
        EXPECT_GT(ink, 10) << text->text;
    }
    // Title, subtitle, per text; seven column headings; five texts a row.
    EXPECT_EQ(boxes, 3 + 7 + 2 * 5);
    // Outside the table, the sheet is white.
    EXPECT_EQ(qGray(image.pixel(5, 5)), 255);
}

TEST_F(ReportOutput, PicturesDrawAndOneThatDoesNotReadIsCrossedOut)
{
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString((dir / "red.png").string())));
    dir.put("broken.png", "not a picture");
    Sheet sheet;
    // The document keeps the bytes: the file may be gone when it is drawn.
    sheet.items.emplace_back(
        PictureItem{Box{1000, 1000, 5000, 3000}, "red.png", ReadPictureBytes((dir / "red.png").string())});
    // Removed before the sheet is drawn, so the red below can only come from the bytes held in the
    // item.
    fs::remove(dir / "red.png");
    sheet.items.emplace_back(
        PictureItem{Box{6000, 1000, 10000, 3000}, "broken.png", ReadPictureBytes((dir / "broken.png").string())});
    const double pixelsPerUnit = 100 / 25.4 / 100.0;
    const QImage image = ReportRenderer::ToImage(sheet, 100);
    const auto at = [&](int x, int y) {
        return image.pixel(static_cast<int>(x * pixelsPerUnit), static_cast<int>(y * pixelsPerUnit));
    };
    // The centre of the first box: halfway from 1000 to 5000 across and from 1000 to 3000 down.
    EXPECT_EQ(qRed(at(3000, 2000)), 255);
    EXPECT_LT(qGreen(at(3000, 2000)), 50);
    // The broken one: its diagonals cross in the middle, the rest is white.
    EXPECT_LT(qGray(at(8000, 2000)), 128);
    // A quarter of the way across, the diagonals run at heights 1500 and 2500, so the point at
    // 2000 lies 5 mm clear of both.
    EXPECT_EQ(qGray(at(7000, 2000)), 255);
}

// A figure asked for as a metafile prints from the SVG drawn beside its
// bitmap: lines and letters in the PDF, not pixels; without an SVG the
// bitmap of the same name prints as before.
TEST_F(ReportOutput, AFigureWithAnSvgBesideItsBitmapPrintsAsVectors)
{
    // The box is 80 x 60 mm, the same 4:3 shape as the bitmap and the SVG's view box, so positions
    // in the figure carry over to the page by plain proportion.
    dir.put("Fig.jfm", R"(<pageform version="1"><page>
  <imagefield name="Zu" box="1000 1000 9000 7000"/>
</page></pageform>)");
    // The bitmap is red and the SVG's lines are blue, so the colour found on the page tells which
    // of the two was printed.
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    for (const char* name : {"Plate.png", "Bare.png"})
        ASSERT_TRUE(red.save(QString::fromStdString((dir / name).string())));
    dir.put("Plate.svg", R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600" viewBox="0 0 800 600">
  <path d="M 100 500 L 700 500 L 700 100 Z" fill="none" stroke="#0000ff" stroke-width="8"/>
  <text x="380" y="560" font-family="IPAexGothic" font-size="40">支圧板幅</text>
</svg>)");
    // Prints one figure through a control of its own and returns the PDF's path. Both runs use the
    // same image file name, so the entry is removed as soon as the document is in hand. No .emf
    // file exists in the folder; the name serves only to find the files of the same stem.
    const auto print = [&](const std::string& figure) {
        ReportControl rpt;
        rpt.FormPath(dir.path().string());
        rpt.OutDevice(5);
        rpt.ImageFileName((dir / "FIG.rdf").string());
        rpt.FormName("Fig.jfm");
        rpt.Start();
        rpt.SetFieldImage("Zu", (dir / figure).string());
        rpt.DrawForm();
        rpt.NewPage();
        rpt.End();
        const auto document = ReportImageStore::Process().Find((dir / "FIG.rdf").string());
        ReportImageStore::Process().Remove((dir / "FIG.rdf").string());
        const fs::path pdf = dir / (figure + ".pdf");
        ReportRenderer::WritePdf(*document, pdf);
        return pdf;
    };
    const fs::path vector = print("Plate.emf");
    // No bitmap in the file, and the figure's blue line is on the page.
    const QString images = RunTool("pdfimages", {"-list", QString::fromStdString(vector.string())});
    EXPECT_EQ(images.count(QLatin1Char('\n')), 2) << images.toStdString(); // the two heading lines alone
    // With -singlefile the tool adds ".png" to the given name but no page number, which is why the
    // picture is read back as vector.png.
    RunTool("pdftoppm", {"-r", "50", "-png", "-singlefile", QString::fromStdString(vector.string()),
                         QString::fromStdString((dir / "vector").string())});
    const QImage page(QString::fromStdString((dir / "vector.png").string()));
    ASSERT_FALSE(page.isNull());
    // The figure's box starts 10 mm in and is 80 x 60 mm; its foot line runs
    // along 5/6 of its height, from 1/8 to 7/8 of its width.
    const double perMm = 50 / 25.4;
    // Halfway along the foot line, 50 mm across and 60 mm down, which is pixel 98, 118 at 50 dpi.
    // The stroke is 0.8 mm, about one and a half pixels, so its edges blend with the paper and the
    // colours are compared with thresholds.
    const QRgb foot = page.pixel(static_cast<int>((10 + 40) * perMm), static_cast<int>((10 + 50) * perMm));
    EXPECT_GT(qBlue(foot), 200);
    EXPECT_LT(qRed(foot), 100);
    const fs::path bitmap = print("Bare.emf");
    const QString bitmapImages = RunTool("pdfimages", {"-list", QString::fromStdString(bitmap.string())});
    // One line more than the headings: the bitmap itself.
    EXPECT_EQ(bitmapImages.count(QLatin1Char('\n')), 3) << bitmapImages.toStdString();
}

TEST_F(ReportOutput, PicturesByTheirExtension)
{
    const fs::path png = ReportRenderer::WriteImage(*summary, 1, dir / "page.EMF", 50);
    // A metafile name is answered with a PNG, so a caller has to go on with the returned path, not
    // the one it passed.
    EXPECT_EQ(png, dir / "page.png");
    EXPECT_EQ(QImage(QString::fromStdString(png.string())).format() != QImage::Format_Invalid, true);
    for (const char* name : {"page.jpg", "page.bmp"}) {
        const fs::path file = ReportRenderer::WriteImage(*summary, 1, dir / name, 50);
        const QImage read(QString::fromStdString(file.string()));
        ASSERT_FALSE(read.isNull()) << name;
        // An A4 width at 50 dpi is 210 * 50 / 25.4, about 413.4 pixels; the tolerance of one
        // leaves the rounding open.
        EXPECT_NEAR(read.width(), 210 * 50 / 25.4, 1.0) << name;
    }
    EXPECT_THROW(ReportRenderer::WriteImage(*summary, 1, dir / "page.gif"), ReportError);
}

TEST_F(ReportOutput, APdfIsWrittenWholeOrNotAtAll)
{
    const fs::path pdf = dir / "kept.pdf";
    // An earlier file stands under the target name, so a writer that opened it before finding out
    // that there are no pages would be caught by the comparison below.
    dir.put("kept.pdf", "the earlier print");
    const ReportDocument empty;
    try {
        ReportRenderer::WritePdf(empty, pdf);
        FAIL();
    } catch (const ReportError& e) {
        EXPECT_EQ(e.number(), ReportError::kNoPages);
        EXPECT_STREQ(e.what(), "印刷するページがありません。");
    }
    EXPECT_EQ(ScratchDir::read(pdf), "the earlier print");
    // A missing target folder is an error, and the folder is not created on the way.
    EXPECT_THROW(ReportRenderer::WritePdf(*summary, dir / "no folder" / "x.pdf"), VbError);
    EXPECT_FALSE(fs::exists(dir / "no folder"));
    // Nothing but the file itself is left in the folder.
    ReportRenderer::WritePdf(*summary, pdf);
    // Counting the files shows whether a successful write leaves a temporary file beside the PDF.
    // A further file put into the folder by SetUp would change the expected number.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) {
        ++files;
    }
    EXPECT_EQ(files, 2); // kept.pdf and Ell.jfm
}

TEST_F(ReportOutput, TheWindowDeviceAndThePrinterDevice)
{
    // Output device 1: one page into a picture at half size.
    ImageCanvas canvas(96);
    // Uses a control of its own and borrows only the form folder from the fixture's.
    ReportControl window;
    window.FormPath(control.FormPath());
    window.OutDevice(1);
    window.WinHdc(&canvas);
    window.FormScale(50);
    window.FormName("TITLE.jfm");
    window.Start();
    // FormScale shrinks what a form draws but not the margin, so the caller halves its usual 700
    // itself.
    window.TopMargin(350);
    window.SetFieldText("TITLE", "アンカー工");
    window.DrawForm();
    window.NewPage();
    window.End();
    EXPECT_EQ(canvas.SheetsDrawn(), 1);
    // The picture keeps the full A4 width at 96 dpi, about 794 pixels; the scale of 50 acts on the
    // forms, not on the canvas.
    EXPECT_NEAR(canvas.Image().width(), 210 / 25.4 * 96, 1.0);

    // Output device 2: the chooser prints to a PDF file; pages from 3.
    const fs::path pdf = dir / "printed.pdf";
    // The callback stands in for the print dialog: it sets up the printer and returns true to
    // accept. It chooses pages 3 to 4 out of the 1 to 5 offered below.
    QtPrintJobs jobs(nullptr, [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        printer.setFromTo(3, 4);
        return true;
    });
    ReportControl printer;
    printer.FormPath(control.FormPath());
    printer.OutDevice(2);
    printer.UsePrintJobs(&jobs);
    printer.FormName("TITLE.jfm");
    printer.MinPage(1);
    printer.MaxPage(5);
    printer.Start();
    // The range is known only after Start, which asks the chooser; the loop therefore reads
    // FromPage and ToPage from the control.
    EXPECT_EQ(printer.FromPage(), 3);
    for (int page = printer.FromPage(); page <= printer.ToPage(); ++page) {
        printer.TopMargin(700);
        printer.SetFieldText("TITLE", "ページ " + std::to_string(page));
        printer.DrawForm();
        printer.NewPage();
    }
    printer.End();
    const QString text = RunTool("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    EXPECT_TRUE(text.contains(QStringLiteral("ページ 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("ページ 4")));
    // Two pages come out, not five: the caller draws only the chosen range, and each NewPage
    // closes one sheet.
    EXPECT_TRUE(RunTool("pdfinfo", {QString::fromStdString(pdf.string())})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));

    // A chooser that returns false makes Start throw kCancelled, so nothing is drawn for this job.
    QtPrintJobs cancelling(nullptr, [](QPrinter&) { return false; });
    printer.UsePrintJobs(&cancelling);
    try {
        printer.Start();
        FAIL();
    } catch (const ReportError& e) {
        EXPECT_EQ(e.number(), ReportError::kCancelled);
    }
}

TEST_F(ReportOutput, TheBuildersImageFilePreviewsAndPrintsToPdf)
{
    // The summary above, kept under its image file as a builder leaves it,
    // shown by the shared preview window and printed to a file from it.
    ReportImageStore::Process().Put((dir / "Dirorov" / "DIROROV.rdf").string(), summary);
    ReportPreviewWindow window;
    // Loaded under other letter case than it was stored; the store ignores case in names, and no
    // such file or folder exists on disk.
    ASSERT_TRUE(window.LoadImageFile((dir / "DIROROV" / "DIROROV.RDF").string()));
    // With the entry gone before printing, the window has to print from the document it took over
    // when loading.
    ReportImageStore::Process().Remove((dir / "Dirorov" / "DIROROV.rdf").string());
    EXPECT_EQ(window.PageLabelText(), QStringLiteral("P.1/1"));
    // A file name outside ASCII, so the path's conversion to QString and back by the printer is
    // exercised as well.
    const fs::path pdf = dir / "総括表.pdf";
    window.SetPrinterChooser([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    });
    ASSERT_TRUE(window.PrintPages());
    const QString text = RunTool("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("アンカー工 {2,}総括表")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1,234,567")));
}

TEST(ReportFaces, TheTableDrawsWithInstalledFaces)
{
    // The answers depend on the machine: the IPA faces must be installed for this test to pass. MT
    // Extra has no face of its own here and is drawn with the Mincho one.
    EXPECT_EQ(ReportRenderer::Family("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    EXPECT_EQ(ReportRenderer::Family("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    EXPECT_EQ(ReportRenderer::Family("MT Extra"), QStringLiteral("IPAMincho"));
    EXPECT_THROW(ReportRenderer::Family("Comic Sans"), ReportError);
}

TEST(ReportFaces, NoInstalledFaceNamesThePackages)
{
    const ReportFont& mincho = *ReportFonts::Find("ＭＳ 明朝");
    // The installed families are passed in, so this case does not depend on the machine. The first
    // family in the list is not simply taken; the match is IPAexMincho, although the table's first
    // choice, IPAMincho, is absent.
    EXPECT_EQ(ReportRenderer::FamilyAmong(mincho, {"Noto Serif CJK JP", "IPAexMincho"}), QStringLiteral("IPAexMincho"));
    try {
        ReportRenderer::FamilyAmong(mincho, {"DejaVu Sans"});
        FAIL();
    } catch (const ReportError& e) {
        EXPECT_EQ(e.number(), ReportError::kNoFace);
        // The message has to name both the package to install and the report font that lacks a
        // face, so that a user can act on it.
        EXPECT_NE(std::string(e.what()).find("fonts-ipafont-mincho"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("ＭＳ 明朝"), std::string::npos);
    }
}

} // namespace
} // namespace tarvek::reports

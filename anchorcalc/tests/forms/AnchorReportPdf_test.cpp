// The printed report end to end: a calculation of the factory catalogues
// over every method a search compares, each row's design report composed on
// the shipped forms, and the report of a general row with free lengths, the
// report of a KTB row and the list printed to PDF through the print dialog's
// printer, read back with pdftotext.

#include "anchorcalc/engine/MethodKinds.h"
#include "anchorcalc/engine/ResultSession.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "anchorcalc/engine/reports/basReportDoc.h"
#include "anchorcalc/forms/AnchorReportOutput.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "anchorcalc/tests/LayoutSearchCase.h"
#include "common/MessageSink.h"
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ScriptEll.h"
#include "platform/reports/forms/ReportDevices.h"
#include "testsupport/DocxReadBack.h"
#include "testsupport/RecordingReportDevices.h"
#include "testsupport/ScratchDir.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace tarvek::anchor::forms::report_pdf_test {
namespace {

namespace fs = std::filesystem;

QString PdfText(const fs::path& pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), "-"});
    if (!tool.waitForFinished(30000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

class AnchorReportPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova", dir / "DividoDova", fs::copy_options::recursive);
        lib.MainEXEPath(dir.path());
        lib.DataPath(dir / "DividoDova");
        lib.DatabaseFolder("AncDB00");
        ASSERT_TRUE(lib.DataInit_LoadAnchorMDB());
        lib.Set_pintUnit(1);
        // The script l's faces, as the program's start hands them over.
        const reports::EllFontFlags fonts = reports::EllFontFlags::Available();
        lib.Set_Flag(fonts.mtExtra ? 1 : 0, fonts.times ? 1 : 0);
        const typANCINF c = anchor::testing::LayoutSearchCase(MutableState(lib).Methods);
        lib.ExecCalcA(c, 0, 0, std::make_shared<CDataCheck>());
        ASSERT_GT(lib.ResultCount(), 0);
        AnchorState& s = MutableState(lib);
        s.PrintPageNumbers = true;
        s.ReportWithCalcReport = 1;
        s.ReportWithTendonSheet = 1;
        sink.messages.clear();
    }

    AnchorState& State() { return MutableState(lib); }

    // The displayed row (sort order of the result list) of the first row of
    // method kind `kind` that has an adopted La.
    int DisplayedRowOf(std::int16_t kind)
    {
        AnchorState& s = State();
        for (int shown = 1; shown <= static_cast<int>(s.CalcRows.size()); ++shown) {
            const int index = basCal::GetResultIndex(s, s.ResultSortMode, static_cast<std::int16_t>(shown));
            const typCALRES& r = s.CalcRows[static_cast<std::size_t>(index)];
            if (r.intMethodKind == kind && r.intTenStatus >= 0 && r.sngLaDes > 0.0f)
                return shown;
        }
        return 0;
    }

    // Prints the report of displayed row `shown` (kind 1) or the list
    // (kind 0) to a PDF file as the print dialog would; returns its text.
    QString PrintToPdf(int kind, int shown, const std::string& name)
    {
        State().PosCheckNo = static_cast<std::int16_t>(shown);
        const fs::path pdf = dir / name;
        reports::QtPrintJobs jobs(nullptr, [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf.string()));
            return true;
        });
        ResultSession session = lib.Results();
        AnchorReportOutput::PrintPages(nullptr, session, kind, &jobs);
        EXPECT_TRUE(fs::exists(pdf)) << name;
        return PdfText(pdf);
    }

    // Writes the report of displayed row `shown` (kind 1) or the list (kind
    // 0) as a .docx and returns its text, a paragraph a line.
    std::string WriteDocx(int kind, int shown)
    {
        State().PosCheckNo = static_cast<std::int16_t>(shown);
        test_support::KeepingDelivery delivery;
        docx::WordOutput wd(&delivery);
        basReportDoc::DocRun run{wd, sink, {}};
        ResultSession session = lib.Results();
        const std::int16_t result = kind == 1 ? session.WriteReportDocument(run) : session.WriteListDocument(run);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(delivery.calls, 1);
        if (delivery.bytes.empty())
            return {};
        std::string text;
        for (const auto& p : test_support::ReadBack(delivery.bytes).Paragraphs())
            text += p + "\n";
        return text;
    }

    test_support::ScratchDir dir;
    RecordingMessageSink sink;
    clsAnchor lib{sink};
};

// Every row of every method comes to a report that draws on the shipped
// forms without an error, and prints the pages it counted.
TEST_F(AnchorReportPdfTest, EveryRowsReportPrintsItsCountedPages)
{
    AnchorState& s = State();
    std::map<std::int16_t, int> kinds;
    for (int shown = 1; shown <= static_cast<int>(s.CalcRows.size()); ++shown) {
        SCOPED_TRACE(shown);
        s.PosCheckNo = static_cast<std::int16_t>(shown);
        ResultSession session = lib.Results();
        reports::ReportControl counter;
        const std::int16_t pages = session.CountReportPages(counter, basReport::kKindReport);
        ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
        ASSERT_GT(pages, 0);

        test_support::RecordingJobs jobs;
        jobs.fromPage = 0;
        jobs.toPage = 0;
        reports::ReportControl control;
        control.UsePrintJobs(&jobs);
        control.OutDevice(5);
        control.ImageFileName("ANCHOR.RDF");
        session.RunReport(control, basReport::kKindReport, 0, basReport::kModePrint, 100);
        ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
        EXPECT_EQ(static_cast<int>(control.Document().sheets.size()), pages);
        for (const auto& problem : control.Document().problems)
            ADD_FAILURE() << problem.text;
        const int index = basCal::GetResultIndex(s, s.ResultSortMode, static_cast<std::int16_t>(shown));
        ++kinds[s.CalcRows[static_cast<std::size_t>(index)].intMethodKind];
    }
    // The case reaches the chapters of many methods, KTB's among them.
    EXPECT_GE(kinds.size(), 8u);
    EXPECT_TRUE(kinds.count(kKindKtb));
}

TEST_F(AnchorReportPdfTest, AGeneralRowWithFreeLengthsPrintsToPdf)
{
    const int shown = DisplayedRowOf(kKindOther);
    ASSERT_GT(shown, 0);
    AnchorState& s = State();
    s.IsFreeLengthInput = 1;
    // As the length dialog fills them: L = La + Lf of each construction row.
    const float la = s.CalcRows[static_cast<std::size_t>(
                                    basCal::GetResultIndex(s, s.ResultSortMode, static_cast<std::int16_t>(shown)))]
                         .sngLaDes;
    s.FreeLengthRows = {{1, 2.5f, la + 2.5f}, {2, 3.0f, la + 3.0f}};
    const QString text = PrintToPdf(basReport::kKindReport, shown, "general.pdf");
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    EXPECT_TRUE(text.contains(QStringLiteral("アンカーの設計計算報告書"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ℓ"))) << text.toStdString();
    // Chapters numbered in full-width points, the free lengths per row
    // with their total.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\d．\\d")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("各段の自由長を考慮した場合のアンカー長は以下の通りとなる。")))
        << text.toStdString();
    const QString total = QString::number(2.0 * la + 5.5, 'f', 2);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("合\\s*計\\s+") + QRegularExpression::escape(total))))
        << text.toStdString();
}

TEST_F(AnchorReportPdfTest, AKtbRowPrintsItsLoadBearingBodies)
{
    const int shown = DisplayedRowOf(kKindKtb);
    ASSERT_GT(shown, 0);
    const QString text = PrintToPdf(basReport::kKindReport, shown, "ktb.pdf");
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    EXPECT_TRUE(text.contains(QStringLiteral("アンカーの設計計算報告書"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("lab")) || text.contains(QStringLiteral("ℓab"))) << text.toStdString();
}

TEST_F(AnchorReportPdfTest, TheListPrintsToPdf)
{
    AnchorState& s = State();
    s.CalcRows[0].intLsaErr = 1; // a row whose lsa could not be computed
    const QString text = PrintToPdf(basReport::kKindList, 1, "list.pdf");
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    EXPECT_TRUE(text.contains(QStringLiteral("アンカーの設計計算一覧表"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("計算不能"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ℓ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Td (kN/本)"))) << text.toStdString();
}

// The general row's Word report says what its printed report says: the
// row's Td, La and the anchor lengths of its construction rows read alike in
// the .docx and in the PDF, as the calculation gave them.
TEST_F(AnchorReportPdfTest, AGeneralRowsWordReportReadsAsItsPrintedReport)
{
    const int shown = DisplayedRowOf(kKindOther);
    ASSERT_GT(shown, 0);
    AnchorState& s = State();
    const typCALRES& r = s.CalcRows[static_cast<std::size_t>(
        basCal::GetResultIndex(s, s.ResultSortMode, static_cast<std::int16_t>(shown)))];
    s.IsFreeLengthInput = 1;
    s.FreeLengthRows = {{1, 2.5f, r.sngLaDes + 2.5f}, {2, 3.0f, r.sngLaDes + 3.0f}};
    const QString pdf = PrintToPdf(basReport::kKindReport, shown, "general.pdf");
    const QString docx = QString::fromStdString(WriteDocx(1, shown));
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;

    // In SI: Td in kN with one decimal, lengths in m.
    const QString td = QString::number(r.sngTd, 'f', 1);
    const QString la = QString::number(r.sngLaDes, 'f', 1);
    const QString l1 = QString::number(r.sngLaDes + 2.5, 'f', 2);
    const QString l2 = QString::number(r.sngLaDes + 3.0, 'f', 2);
    const QString total = QString::number(2.0 * r.sngLaDes + 5.5, 'f', 2);
    for (const QString& value : {td, la, l1, l2, total}) {
        EXPECT_TRUE(pdf.contains(value)) << value.toStdString() << " in the PDF";
        EXPECT_TRUE(docx.contains(value)) << value.toStdString() << " in the .docx";
    }
    EXPECT_TRUE(docx.contains(QStringLiteral("アンカーの設計計算報告書")));
    EXPECT_TRUE(
        docx.contains(QStringLiteral("1本当たりの設計アンカー力 (Td) は、 ") + td + QStringLiteral(" kN/本 となる。")))
        << docx.toStdString();
    EXPECT_TRUE(docx.contains(QStringLiteral("切り上げ ") + la + QStringLiteral(" m とする。"))) << docx.toStdString();
    EXPECT_TRUE(docx.contains(QStringLiteral("アンカー長の合計　ΣL (m)：") + total)) << docx.toStdString();
    // Nothing of the templates is left unfilled.
    EXPECT_FALSE(docx.contains(QRegularExpression(QStringLiteral("#[^#\\s]+#")))) << docx.toStdString();
}

TEST_F(AnchorReportPdfTest, AKtbRowsWordReportShowsItsLoadBearingBodies)
{
    const int shown = DisplayedRowOf(kKindKtb);
    ASSERT_GT(shown, 0);
    const QString docx = QString::fromStdString(WriteDocx(1, shown));
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    EXPECT_TRUE(docx.contains(QStringLiteral("アンカーの設計計算報告書")));
    EXPECT_TRUE(docx.contains(QStringLiteral("lab"))) << docx.toStdString();
}

TEST_F(AnchorReportPdfTest, TheWordListHasEveryRow)
{
    AnchorState& s = State();
    s.CalcRows[0].intLsaErr = 1; // a row whose lsa could not be computed
    const QString docx = QString::fromStdString(WriteDocx(0, 1));
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    EXPECT_TRUE(docx.contains(QStringLiteral("アンカーの設計計算一覧表"))) << docx.toStdString();
    EXPECT_TRUE(docx.contains(QStringLiteral("計算不能"))) << docx.toStdString();
    // Every row's Td in the list's picture.
    for (const typCALRES& r : s.CalcRows)
        EXPECT_TRUE(docx.contains(QString::number(r.sngTd, 'f', 1))) << r.sngTd;
}

} // namespace
} // namespace tarvek::anchor::forms::report_pdf_test

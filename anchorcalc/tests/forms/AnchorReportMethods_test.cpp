// The design report of every method, end to end: the factory catalogues
// calculated over the layout search case (in SI and in gravitational units),
// the report of a row printed to PDF through the print dialog's printer and
// read back with pdftotext, and written as a .docx read back as a word
// processor reads it. The lines the SSL, RSI and bearing pages derive are
// checked against the rule worked out from the row's own inputs, and no page
// of any method's report, with or without a specification, shows a template
// key.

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
#include "testsupport/OfficePdf.h"
#include "testsupport/RecordingReportDevices.h"
#include "testsupport/ReportGallery.h"
#include "testsupport/ScratchDir.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace tarvek::anchor::forms::report_methods_test {
namespace {

namespace fs = std::filesystem;

QString PdfText(const fs::path& pdf)
{
    return QString::fromStdString(test_support::PdfText(pdf));
}

// A text without its blanks: the printed pages place a formula's texts and
// values in boxes of their own, so pdftotext spaces them as the boxes fall.
QString Squeezed(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// Whether one line of the PDF's text reads `line` (blanks aside).
bool PdfHasLine(const QString& pdf, const QString& line)
{
    const QString wanted = Squeezed(line);
    for (const QString& l : pdf.split(QLatin1Char('\n')))
        if (Squeezed(l).contains(wanted))
            return true;
    return false;
}

QString F(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// A template key as the Word templates and the page forms name their fields.
const QRegularExpression kTemplateKey(QStringLiteral("#[^#\\s]+#"));

class AnchorReportMethodsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova", dir / "DividoDova", fs::copy_options::recursive);
        lib.MainEXEPath(dir.path());
        lib.DataPath(dir / "DividoDova");
        lib.DatabaseFolder("AncDB00");
        ASSERT_TRUE(lib.DataInit_LoadAnchorMDB());
        const reports::EllFontFlags fonts = reports::EllFontFlags::Available();
        lib.Set_Flag(fonts.mtExtra ? 1 : 0, fonts.times ? 1 : 0);
    }

    // Calculates the layout search case in `unit` (0 gravitational, 1 SI)
    // after `adjust`.
    void Calculate(std::int16_t unit, const std::function<void(typANCINF&)>& adjust = {})
    {
        lib.Set_pintUnit(unit);
        typANCINF c = anchor::testing::LayoutSearchCase(MutableState(lib).Methods);
        if (unit == 0) {
            // The same case in tf and kgf/cm2: 30 tf per anchor, τ 8 kgf/cm2.
            c.usrHor[0].sngHori = 30.0f;
            c.usrCond[0].sngResFri = 8.0f;
        }
        if (adjust)
            adjust(c);
        lib.ExecCalcA(c, 0, 0, std::make_shared<CDataCheck>());
        ASSERT_GT(lib.ResultCount(), 0);
        AnchorState& s = State();
        s.PrintPageNumbers = true;
        s.ReportWithCalcReport = 1;
        s.ReportWithTendonSheet = 1;
        sink.messages.clear();
    }

    AnchorState& State() { return MutableState(lib); }

    const typCALRES& RowShown(int shown)
    {
        AnchorState& s = State();
        const int index = basCal::GetResultIndex(s, s.ResultSortMode, static_cast<std::int16_t>(shown));
        return s.CalcRows[static_cast<std::size_t>(index)];
    }

    const typTENDONINF& TendonOf(const typCALRES& r)
    {
        return State().TendonCache[static_cast<std::size_t>(r.intTendonNo)];
    }

    // The displayed row of the first row of `kind` that `pick` takes.
    int DisplayedRowOf(std::int16_t kind, const std::function<bool(const typCALRES&)>& pick = {})
    {
        for (int shown = 1; shown <= static_cast<int>(State().CalcRows.size()); ++shown) {
            const typCALRES& r = RowShown(shown);
            if (r.intMethodKind != kind)
                continue;
            if (pick ? pick(r) : r.intTenStatus >= 0 && r.sngLaDes > 0.0f)
                return shown;
        }
        return 0;
    }

    // Calls `visit` on the first displayed row of every method the last
    // calculation found a specification for (or, `with_specification`
    // false, of every method it found none for); stops at a fatal failure.
    void ForFirstRowOfEachMethod(const std::function<void(int shown, const typCALRES&)>& visit,
                                 bool with_specification = true)
    {
        std::set<std::int16_t> seen;
        for (int shown = 1; shown <= static_cast<int>(State().CalcRows.size()) && !HasFatalFailure(); ++shown) {
            const typCALRES& r = RowShown(shown);
            if ((r.intTenStatus >= 0) == with_specification && seen.insert(r.intMethodKind).second)
                visit(shown, r);
        }
    }

    // The same over the case calculated in SI and then in gravitational
    // units.
    void
    ForFirstRowOfEachMethodInBothUnits(const std::function<void(std::int16_t unit, int shown, const typCALRES&)>& visit)
    {
        for (const std::int16_t unit : {std::int16_t{1}, std::int16_t{0}}) {
            Calculate(unit);
            ForFirstRowOfEachMethod([&](int shown, const typCALRES& r) { visit(unit, shown, r); });
        }
    }

    // A force no specification carries (9000 kN per anchor).
    void CalculateWithoutSpecification()
    {
        Calculate(1, [](typANCINF& c) { c.usrHor[1].sngHori = 9000.0f; });
    }

    // The displayed row of QSA's first row with a specification whose
    // standard bearing body falls short of the length the ground asks for
    // (OUT): the case on a ground so weak (τ 0.1) that it must.
    int QsaRowOut()
    {
        Calculate(1, [](typANCINF& c) { c.usrCond[1].sngResFri = 0.1f; });
        return DisplayedRowOf(kKindQsa, [this](const typCALRES& r) {
            return r.intTenStatus >= 0 && r.sngLreq > static_cast<float>(TendonOf(r).intSslL3);
        });
    }

    QString PrintToPdf(int shown, const std::string& name) { return PrintToPdfAt(shown, dir / name); }

    QString PrintToPdfAt(int shown, const fs::path& pdf)
    {
        State().PosCheckNo = static_cast<std::int16_t>(shown);
        const std::string name = pdf.filename().string();
        reports::QtPrintJobs jobs(nullptr, [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf.string()));
            return true;
        });
        ResultSession session = lib.Results();
        AnchorReportOutput::PrintPages(nullptr, session, basReport::kKindReport, &jobs);
        EXPECT_TRUE(fs::exists(pdf)) << name;
        return PdfText(pdf);
    }

    // The report of displayed row `shown` as the bytes of a .docx.
    std::string DocxBytes(int shown)
    {
        State().PosCheckNo = static_cast<std::int16_t>(shown);
        test_support::KeepingDelivery delivery;
        docx::WordOutput wd(&delivery);
        basReportDoc::DocRun run{wd, sink, {}};
        ResultSession session = lib.Results();
        EXPECT_EQ(session.WriteReportDocument(run), 0);
        return delivery.bytes;
    }

    // The report of displayed row `shown` as a .docx, a paragraph a line.
    QString WriteDocx(int shown)
    {
        const std::string bytes = DocxBytes(shown);
        if (bytes.empty())
            return {};
        QStringList lines;
        for (const auto& p : test_support::ReadBack(bytes).Paragraphs())
            lines << QString::fromStdString(p);
        return lines.join(QLatin1Char('\n'));
    }

    // Every text of every page of the report of displayed row `shown`, as
    // the printer gets them.
    QStringList PrintedTexts(int shown)
    {
        State().PosCheckNo = static_cast<std::int16_t>(shown);
        ResultSession session = lib.Results();
        test_support::RecordingJobs jobs;
        reports::ReportControl control;
        control.UsePrintJobs(&jobs);
        control.OutDevice(5);
        control.ImageFileName("ANCHOR.RDF");
        session.RunReport(control, basReport::kKindReport, 0, basReport::kModePrint, 100);
        QStringList texts;
        for (const auto& sheet : control.Document().sheets)
            for (const auto& item : sheet.items)
                if (const auto* text = std::get_if<reports::TextItem>(&item))
                    texts << QString::fromStdString(text->text);
        return texts;
    }

    // No template key on any page of the row's report, printed or Word.
    void ExpectNoTemplateKeys(int shown, const std::string& what)
    {
        SCOPED_TRACE(what);
        for (const QString& text : PrintedTexts(shown))
            EXPECT_FALSE(text.contains(kTemplateKey)) << text.toStdString();
        const QString docx = WriteDocx(shown);
        const auto found = kTemplateKey.match(docx);
        EXPECT_FALSE(found.hasMatch()) << found.captured().toStdString() << "\n" << docx.toStdString();
        ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    }

    // The line in both targets.
    void ExpectLine(const QString& pdf, const QString& docx, const QString& line)
    {
        EXPECT_TRUE(PdfHasLine(pdf, line)) << line.toStdString() << "\nnot in the PDF:\n" << pdf.toStdString();
        EXPECT_TRUE(docx.split(QLatin1Char('\n')).contains(line)) << line.toStdString() << "\nnot in the .docx:\n"
                                                                  << docx.toStdString();
    }

    // A part of a line in both targets (the legends name a value with other
    // values beside it).
    void ExpectFragment(const QString& pdf, const QString& docx, const QString& fragment)
    {
        EXPECT_TRUE(PdfHasLine(pdf, fragment)) << fragment.toStdString() << "\nnot in the PDF:\n" << pdf.toStdString();
        EXPECT_TRUE(Squeezed(docx).contains(Squeezed(fragment))) << fragment.toStdString() << "\nnot in the .docx:\n"
                                                                 << docx.toStdString();
    }

    test_support::ScratchDir dir;
    RecordingMessageSink sink;
    clsAnchor lib{sink};
};

// SSL-M and SSL-P: the body length is the bearing part plus the adopted
// closure length, both shown with their values.
TEST_F(AnchorReportMethodsTest, SslBodyLengthShowsBothTermsOfItsSum)
{
    Calculate(1);
    struct Case {
        std::int16_t kind;
        const char* symbol;
        int decimals; // LM1 and La to 0.001 (SSL-M), Lp and La to 0.1 (SSL-P)
    };
    // The symbols are the result table's ("LM1, Lp：支圧体長").
    for (const Case& c : {Case{kKindSslM, "LM1", 3}, Case{kKindSslP, "Lp", 1}}) {
        SCOPED_TRACE(c.symbol);
        const int shown =
            DisplayedRowOf(c.kind, [](const typCALRES& r) { return r.intTenStatus >= 0 && r.sngExpLen > 0; });
        ASSERT_GT(shown, 0);
        const typCALRES& r = RowShown(shown);
        const float bearing = TendonOf(r).sngSslShiatutai;
        const float hr = r.sngExpLen;
        // La = bearing part + hr, e.g. 1.000 + 1.0 = 2.000.
        const QString line = QStringLiteral("La = %1 + hr = %2 + %3 = %4 (m)")
                                 .arg(QString::fromLatin1(c.symbol), F(bearing, c.decimals), F(hr, 1),
                                      F(static_cast<double>(bearing) + hr, c.decimals));
        const QString pdf = PrintToPdf(shown, std::string(c.symbol) + ".pdf");
        const QString docx = WriteDocx(shown);
        ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
        ExpectLine(pdf, docx, line);
    }
}

// RSI: τ is τR times the skin friction, both printed; la to the centimetre,
// as the result table prints it.
TEST_F(AnchorReportMethodsTest, RsiPrintsItsSkinFrictionAndLaAsItsTable)
{
    Calculate(1);
    const int shown = DisplayedRowOf(kKindRsi);
    ASSERT_GT(shown, 0);
    const typCALRES& r = RowShown(shown);
    const QString pdf = PrintToPdf(shown, "rsi.pdf");
    const QString docx = WriteDocx(shown);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    // The case: τR 1.5, skin friction 0.80 N/mm2 (地盤工学会): 1.5 × 0.80 = 1.20
    // N/mm2, with its unit.
    ExpectLine(pdf, docx, QStringLiteral("τ = τR × (地盤の周面摩擦抵抗) = 1.5 × 0.80 = 1.20 (N/mm²)"));
    // la (whole mm and m to 0.01) and the three lengths compared.
    const QString la = F(r.sngLa, 2);
    ExpectLine(pdf, docx, QStringLiteral("= %1  (mm)  =  %2 (m)").arg(r.lngLa).arg(la));
    const QString largest =
        QStringLiteral("max(%1 , %2 , %3) = %4 (m)").arg(F(r.sngLsa, 2), F(r.sngLt, 2), la, F(r.sngLaReq, 2));
    EXPECT_TRUE(PdfHasLine(pdf, largest)) << largest.toStdString() << "\n" << pdf.toStdString();
    EXPECT_TRUE(docx.contains(QStringLiteral("max(%1 , %2 , %3)").arg(F(r.sngLsa, 2), F(r.sngLt, 2), la)))
        << docx.toStdString();
    // The reference table under the tendon's τb holds the tendon's values
    // (仮設 1.50, 永久 1.00): it is captioned as the tendon's, and the pipe's
    // τta is named only further on, after the skin friction.
    ExpectFragment(pdf, docx, QStringLiteral("テンドンとグラウトの許容付着応力度"));
    for (const QString& target : {Squeezed(pdf), Squeezed(docx)}) {
        const qsizetype tendonTable = target.indexOf(QStringLiteral("テンドンとグラウトの許容付着応力度"));
        const qsizetype friction = target.indexOf(QStringLiteral("地盤の種類に応じて下表を参考に定める"));
        const qsizetype pipe = target.indexOf(QStringLiteral("注入管とグラウトの許容付着応力度"));
        ASSERT_GE(tendonTable, 0) << target.toStdString();
        EXPECT_LT(tendonTable, friction) << target.toStdString();
        EXPECT_GT(pipe, friction) << target.toStdString();
    }
}

// KTB and SuperMC: the tensile check "0.60・(Tus・n)" puts in the Tus of a
// load-bearing body and the n of the legend, and the legend states that Tus
// and n; their product is the whole tendon's load the check multiplies (the
// page put in 4 × 183 kN under a legend of 183 kN a pair and 2 bodies).
TEST_F(AnchorReportMethodsTest, BearingBodyTensionCheckReadsWithItsLegend)
{
    Calculate(1);
    for (const std::int16_t kind : {kKindKtb, kKindSuperMc}) {
        SCOPED_TRACE(kind);
        const int shown = DisplayedRowOf(kind);
        ASSERT_GT(shown, 0);
        const typTENDONINF& tendon = TendonOf(RowShown(shown));
        const double whole = tendon.lngTenLd[1] / 1000.0;
        const QString pdf = PrintToPdf(shown, "bearing-" + std::to_string(kind) + ".pdf");
        const QString docx = WriteDocx(shown);
        ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
        const QRegularExpression check(
            QStringLiteral("([0-9.]+)・\\(Tus・n\\) = ([0-9.]+)×\\(([0-9.]+)×([0-9]+)\\) = ([0-9.]+) \\(kN\\)"));
        const QRegularExpression bodies(QStringLiteral("耐荷体配置数[（(]\\s*([0-9]+)\\s*個[）)]"));
        const QRegularExpression legend(QStringLiteral("Tus\\s*[：:]\\s*引張強度.*あたり ([0-9.]+) kN"));
        for (const QString& target : {pdf, docx}) {
            const auto c = check.match(target);
            const auto n = bodies.match(target);
            const auto l = legend.match(target);
            ASSERT_TRUE(c.hasMatch()) << target.toStdString();
            ASSERT_TRUE(n.hasMatch()) << target.toStdString();
            ASSERT_TRUE(l.hasMatch()) << target.toStdString();
            // The legend's Tus and n are the ones put in.
            EXPECT_EQ(c.captured(3), l.captured(1));
            EXPECT_EQ(c.captured(4), n.captured(1));
            EXPECT_EQ(n.captured(1).toInt(), tendon.intN);
            // Tus·n is the whole tendon's load, and the factor times it the
            // allowable force printed.
            const double product = c.captured(3).toDouble() * c.captured(4).toDouble();
            EXPECT_NEAR(product, whole, 0.0005 * tendon.intN);
            EXPECT_NEAR(c.captured(2).toDouble() * whole, c.captured(5).toDouble(), 0.0006);
        }
    }
}

// SSL-CE and QSA name the bond check that gives L2+L3 (L2), a section the
// report has.
TEST_F(AnchorReportMethodsTest, SslCeAndQsaNameTheCheckTheirLengthComesFrom)
{
    Calculate(1);
    struct Case {
        std::int16_t kind;
        const char* sentence;
        const char* title;
    };
    for (const Case& c :
         {Case{kKindSslCe, "後述の「固定金具付着長の検討」より求まる、アンカー体長の長さ (L2+L3) = %1 (m)",
               "固定金具付着長の検討"},
          Case{kKindQsa, "後述の「耐荷体付着長の検討」より求まる、耐荷体の長さ (L2) = %1 (m)", "耐荷体付着長の検討"}}) {
        SCOPED_TRACE(c.title);
        const int shown = DisplayedRowOf(c.kind);
        ASSERT_GT(shown, 0);
        const typCALRES& r = RowShown(shown);
        const QString pdf = PrintToPdf(shown, std::string(c.title) + ".pdf");
        const QString docx = WriteDocx(shown);
        ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
        ExpectLine(pdf, docx, QString::fromUtf8(c.sentence).arg(F(r.sngLsa, 2)));
        // The section named is on the report's pages, numbered as the
        // sections before it ("1．5"), and no other is.
        const QRegularExpression numbered(QStringLiteral("^[\\s　]*1．[0-9]+[\\s　]*") + QString::fromUtf8(c.title) +
                                          QStringLiteral("[\\s　]*$"));
        for (const QString& target : {pdf, docx}) {
            bool found = false;
            for (const QString& l : target.split(QLatin1Char('\n')))
                found = found || numbered.match(l).hasMatch();
            EXPECT_TRUE(found) << target.toStdString();
        }
        EXPECT_FALSE(pdf.contains(QStringLiteral("1.5 グラウトの圧縮応力度の検討")));
        EXPECT_FALSE(docx.contains(QStringLiteral("1.5 グラウトの圧縮応力度の検討")));
    }
}

// In gravitational units the SSL-CE la is worked in kN and N/mm2: the page
// prints the formula with those values, and they give the la it prints.
TEST_F(AnchorReportMethodsTest, GravitationalSslCeShowsTheValuesItsLaWasWorkedWith)
{
    Calculate(0);
    const int shown = DisplayedRowOf(kKindSslCe);
    ASSERT_GT(shown, 0);
    const typCALRES& r = RowShown(shown);
    const QString pdf = PrintToPdf(shown, "ssl-ce-gravitational.pdf");
    const QString docx = WriteDocx(shown);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    // Td tf x 9.80665 = kN; τ 8.00 kgf/cm2 x 0.0980665 = 0.784532 N/mm2,
    // printed 0.7845.
    const double tdKn = r.sngTd * 9.80665;
    const double tau = 8.0 * 0.0980665;
    const int dA = static_cast<int>(basCal::DrillDiameterMm(State(), r));
    const QString formula =
        QStringLiteral("ℓa = 1000 × %1 × 2.5 / (π × %2 × %3)").arg(F(tdKn, 2)).arg(dA).arg(QStringLiteral("0.7845"));
    ExpectLine(pdf, docx, formula);
    ExpectLine(pdf, docx, QStringLiteral("Td = %1 (kN)").arg(F(tdKn, 2)));
    ExpectLine(pdf, docx, QStringLiteral("τ = 0.7845 (N/mm²)"));
    ExpectLine(pdf, docx,
               QStringLiteral("※ Td = %1 tf、τ = 8.00 kgf/cm² を SI に換算して計算する（1 tf = 9.80665 kN、1 kgf/cm² "
                              "= 0.0980665 N/mm²）。")
                   .arg(F(r.sngTd, 1)));
    // la = Td Fs / (π dA τ) in metres from those values, rounded up to 0.01.
    const double la = tdKn * 2.5 / (3.14159265358979 * dA * tau);
    EXPECT_NEAR(r.sngLa, la, 0.0101) << la;
    EXPECT_TRUE(PdfHasLine(pdf, QStringLiteral("→ %1 (m)").arg(F(r.sngLa, 2)))) << pdf.toStdString();
    // The length in mm the line prints is what its printed values give, to
    // the millimetre (with τ to 0.001 they gave 2 mm less than it printed).
    const auto printed = QRegularExpression(QStringLiteral("=\\s*(\\d+)\\s*\\(mm\\)\\s*→")).match(pdf);
    ASSERT_TRUE(printed.hasMatch()) << pdf.toStdString();
    const double fromLine = 1000.0 * F(tdKn, 2).toDouble() * 2.5 / (3.14159265358979 * dA * 0.7845);
    EXPECT_NEAR(printed.captured(1).toDouble(), fromLine, 1.0) << fromLine;
}

// The note of a gravitational page: the case's own Td and stress, taken
// into SI by the factors it names.
QString ConversionNote(double td, const char* symbol, double stress)
{
    return QStringLiteral("※ Td = %1 tf、%2 = %3 kgf/cm² を SI に換算して計算する（1 tf = 9.80665 kN、1 kgf/cm² "
                          "= 0.0980665 N/mm²）。")
        .arg(F(td, 1), QString::fromUtf8(symbol), F(stress, 2));
}

// In gravitational units the RSI lsa and lsa' are worked in kN and N/mm2,
// la in tf, kgf/cm2 and dA in cm: each formula line prints the values its
// result was worked with, and the result follows from them.
TEST_F(AnchorReportMethodsTest, GravitationalRsiShowsTheValuesItsLengthsWereWorkedWith)
{
    Calculate(0);
    const int shown = DisplayedRowOf(kKindRsi);
    ASSERT_GT(shown, 0);
    const typCALRES& r = RowShown(shown);
    const typTENDONINF& tendon = TendonOf(r);
    const QString pdf = PrintToPdf(shown, "rsi-gravitational.pdf");
    const QString docx = WriteDocx(shown);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    constexpr double kPi = 3.14159265358979;

    // lsa = 1000 Td / (U τb) mm, Td tf x 9.80665 = kN, τb kgf/cm2 x
    // 0.0980665 = N/mm2, printed to 0.01 kN and 0.0001 N/mm2: the line's
    // values give its result to the millimetre.
    const QString td = F(r.sngTd * 9.80665, 2);
    const QString taub = F(r.usrTendon.sngStrsAdh[0] * 0.0980665, 4);
    const QString u = F(tendon.sngSyutyou, 1);
    ExpectLine(pdf, docx, QStringLiteral("= 1000 × %1 / (%2 × %3)").arg(td, u, taub));
    ExpectLine(pdf, docx, QStringLiteral("= %1  (mm)  =  %2 (m)").arg(r.lngLsa).arg(F(r.sngLsa, 2)));
    const double lsa = 1000.0 * td.toDouble() / (u.toDouble() * taub.toDouble());
    EXPECT_NEAR(lsa, r.lngLsa, 1.0) << lsa; // worked up to the millimetre
    ExpectFragment(pdf, docx, QStringLiteral("Td：設計アンカー力 (kN)"));
    ExpectFragment(pdf, docx, QStringLiteral("τb：テンドンの許容付着応力度 %1 (N/mm²)").arg(taub));
    ExpectLine(pdf, docx, ConversionNote(r.sngTd, "τb", r.usrTendon.sngStrsAdh[0]));

    // lsa' = 1000 Td / (dt π τta) mm, τta SI in both systems.
    const QString dt = F(tendon.sngRsiDt, 1);
    const QString tauTa = F(r.usrDetail.RSI_TauTa, 2);
    ExpectLine(pdf, docx, QStringLiteral("= 1000 × %1 / (%2 × π × %3)").arg(td, dt, tauTa));
    ExpectLine(pdf, docx, QStringLiteral("= %1  (mm)  =  %2 (m)").arg(r.lngLt).arg(F(r.sngLt, 2)));
    const double lt = 1000.0 * td.toDouble() / (dt.toDouble() * kPi * tauTa.toDouble());
    EXPECT_NEAR(lt, r.lngLt, 0.002 * r.lngLt) << lt;
    ExpectFragment(pdf, docx, QStringLiteral("τta：注入管とグラウトの許容付着応力度 %1 (N/mm²)").arg(tauTa));
    // The conditions page prints τta in the unit it was entered and worked
    // in, beside τb in kgf/cm2.
    const QString tauTaCondition = QStringLiteral("注入管の許容付着応力度 τta ＝ %1 N/mm²").arg(tauTa);
    ExpectFragment(pdf, docx, tauTaCondition);
    for (const QString& target : {Squeezed(pdf), Squeezed(docx)})
        EXPECT_FALSE(target.contains(Squeezed(QStringLiteral("τta ＝ %1 kgf/cm²").arg(tauTa))));

    // la = 1000 Td Fs / (π dA τ) cm in the case's own units: Td tf, τ =
    // 1.5 x 8.00 = 12.00 kgf/cm2, dA mm / 10 = cm.
    const QString tdTf = F(r.sngTd, 1);
    const double dAcm = basCal::DrillDiameterMm(State(), r) / 10.0;
    ExpectLine(pdf, docx, QStringLiteral("τ = τR × (地盤の周面摩擦抵抗) = 1.5 × 8.00 = 12.00 (kgf/cm²)"));
    ExpectLine(pdf, docx, QStringLiteral("= 1000 × %1 × 2.5 / (π × %2 × 12.00)").arg(tdTf, F(dAcm, 1)));
    ExpectLine(pdf, docx, QStringLiteral("= %1  (cm)  =  %2 (m)").arg(r.lngLa).arg(F(r.sngLa, 2)));
    const double la = 1000.0 * tdTf.toDouble() * 2.5 / (kPi * dAcm * 12.0);
    EXPECT_NEAR(la, r.lngLa, 1.0) << la;
    ExpectFragment(pdf, docx, QStringLiteral("Td：設計アンカー力 (tf)"));
    ExpectFragment(pdf, docx, QStringLiteral("dA：削孔径 %1 (cm)").arg(F(dAcm, 1)));
    ExpectFragment(pdf, docx, QStringLiteral("τ：地盤とグラウトの周面摩擦抵抗 (kgf/cm²)"));
}

// In gravitational units the wedge's la1 and la2 are worked in kN and
// N/mm2 (qu = 10 τ of the N/mm2 value): the page prints those values, and
// the lengths follow from them.
TEST_F(AnchorReportMethodsTest, GravitationalWedgeShowsTheValuesItsLengthsWereWorkedWith)
{
    Calculate(0);
    const int shown = DisplayedRowOf(kKindWedge, [](const typCALRES& r) {
        return r.intTenStatus >= 0 && r.sngWedgeLa1Mm > 0 && r.sngWedgeLa2Mm > 0;
    });
    ASSERT_GT(shown, 0);
    const typCALRES& r = RowShown(shown);
    const QString pdf = PrintToPdf(shown, "wedge-gravitational.pdf");
    const QString docx = WriteDocx(shown);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    constexpr double kPi = 3.14159265358979;

    // τ 8.00 kgf/cm2 x 0.0980665 = 0.784532 N/mm2, printed 0.7845; qu = 10
    // x 0.7845 = 7.8 (to 0.1).
    ExpectFragment(pdf, docx, QStringLiteral("τ = 0.7845 (N/mm²)"));
    ExpectFragment(pdf, docx, QStringLiteral("qu = 10 × τ = 7.8"));
    EXPECT_NEAR(10.0 * 0.7845, 7.8, 0.051);
    ExpectLine(pdf, docx, ConversionNote(r.sngTd, "τ", 8.0));
    const QString td = F(r.sngTd * 9.80665, 2);
    ExpectFragment(pdf, docx, QStringLiteral("Td = %1 (kN)").arg(td));

    const QString tauW = F(r.sngWedgeP, 2);
    const int dA = static_cast<int>(basCal::DrillDiameterMm(State(), r));
    // la1 = 1000 Td Fs / (τw dA π) mm.
    ExpectLine(pdf, docx, QStringLiteral("= 1000 × %1 × 2.5 / (%2 × %3 × π)").arg(td, tauW).arg(dA));
    ExpectLine(
        pdf, docx,
        QStringLiteral("= %1  (mm)  =  %2  (m)").arg(static_cast<int>(r.sngWedgeLa1Mm)).arg(F(r.sngWedgeLa1, 2)));
    const double la1 = 1000.0 * td.toDouble() * 2.5 / (tauW.toDouble() * dA * kPi);
    EXPECT_NEAR(la1, r.sngWedgeLa1Mm, 0.002 * r.sngWedgeLa1Mm) << la1;
    // la2 = 1000 Td 3 / (qu dA π) mm.
    ExpectLine(pdf, docx, QStringLiteral("= 1000 × %1 × 3 / (7.8 × %2 × π)").arg(td).arg(dA));
    ExpectLine(
        pdf, docx,
        QStringLiteral("= %1  (mm)  =  %2  (m)").arg(static_cast<int>(r.sngWedgeLa2Mm)).arg(F(r.sngWedgeLa2, 2)));
    const double la2 = 1000.0 * td.toDouble() * 3.0 / (7.8 * dA * kPi);
    EXPECT_NEAR(la2, r.sngWedgeLa2Mm, 0.002 * r.sngWedgeLa2Mm) << la2;
}

// In gravitational units the SSL-M and SSL-P fracture load and closure
// length are worked in kN (qu is N/mm2 in both systems): the pages print Td,
// Pmax and P0 in kN, with the note that Td was converted, and the results
// follow from the printed values (they printed Td 32.00 tf beside a formula
// worked with 313.81 kN, and Pmax "× 8.000 × 1000 = 142.41 (tf)").
TEST_F(AnchorReportMethodsTest, GravitationalSslShowsTheForcesItsBearingAndClosureWereWorkedWith)
{
    Calculate(0);
    for (const std::int16_t kind : {kKindSslM, kKindSslP}) {
        SCOPED_TRACE(kind);
        const int shown = DisplayedRowOf(kind);
        ASSERT_GT(shown, 0);
        const typCALRES& r = RowShown(shown);
        const TypDetailItemInf& d = r.usrDetail;
        const QString pdf = PrintToPdf(shown, "ssl-" + std::to_string(kind) + "-gravitational.pdf");
        const QString docx = WriteDocx(shown);
        ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
        // Td 32.0 tf x 9.80665 = 313.81 kN.
        const double td = r.sngTd * 9.80665;
        ExpectFragment(pdf, docx, QStringLiteral("Td = %1 (kN)").arg(F(td, 2)));
        ExpectLine(pdf, docx,
                   QStringLiteral("※ Td = %1 tf を SI に換算して計算する（1 tf = 9.80665 kN）。").arg(F(r.sngTd, 1)));
        // Pmax = (0.065825 ln(A / 10000) + 0.451012) qu 1000 kN from the
        // printed A (cm2) and qu (N/mm2); P0 = Pmax / Fs.
        const double area = TendonOf(r).sngSslF;
        const double pmax = (0.065825 * std::log(area / 10000.0) + 0.451012) * d.sngqu * 1000.0;
        // Each target's Pmax line ("= 1396.53 (kN)", after the formula) and
        // P0 line, the values read back.
        const QRegularExpression pmaxLine(
            QStringLiteral("Pmax = \\(0\\.065825[^\\n]*\\n(?:[^\\n]*0\\.065825[^\\n]*\\n)?"
                           "[\\s　]*=\\s*([0-9.]+)\\s*\\(kN\\)"));
        const QRegularExpression p0Line(QStringLiteral("P0 = Pmax / Fs =[^\\n]*?([0-9.]+)\\s*\\(kN\\)"));
        for (const QString& target : {pdf, docx}) {
            const auto pm = pmaxLine.match(target);
            const auto p0 = p0Line.match(target);
            ASSERT_TRUE(pm.hasMatch() && p0.hasMatch()) << target.toStdString();
            EXPECT_NEAR(pm.captured(1).toDouble(), pmax, 0.011) << pm.captured(0).toStdString();
            EXPECT_NEAR(p0.captured(1).toDouble(), pm.captured(1).toDouble() / d.sngHakaiAnzenritu, 0.006)
                << p0.captured(0).toStdString();
        }
        if (kind == kKindSslM) {
            // hr = √(3 Fh Td / (π qu 1000 k tan²φ)), k = ν / (1 − ν), with the
            // printed Td in kN.
            const double k = d.sngPoason / (1.0 - d.sngPoason);
            const double t = std::tan(d.sngFai * 3.14159265358979 / 180.0);
            const double hr =
                std::sqrt(3.0 * d.sngHeisokuAnzenritu * td / (3.14159265358979 * d.sngqu * 1000.0 * k * t * t));
            EXPECT_NEAR(hr, r.sngLa, 0.006) << hr;
            EXPECT_TRUE(
                PdfHasLine(pdf, QStringLiteral("hr = √(3 × %1 × %2 /").arg(F(d.sngHeisokuAnzenritu, 1), F(td, 2))))
                << pdf.toStdString();
        }
    }
}

// A stress unit prints in one piece on every page of every method's report,
// "N/mm²" in SI and "kgf/cm²" in gravitational units, also where a chapter
// sets it through a field beside the form's "²" (the conditions page printed
// "1.0 N /mm ²", the tables "( N /mm²)", gravitational "kgf/cm ²"); every
// line of τb, the tendon's allowable bond stress, carries it (but for a dash, where the method has
// none: "τb ＝ － N/mm²" put a unit to no value). Both rules of the ground (ultimate
// skin friction and allowable friction stress) are written.
TEST_F(AnchorReportMethodsTest, StressUnitsPrintInOnePiece)
{
    struct Unit {
        std::int16_t flag;
        const char* text;
        const char* loose; // the unit with blanks allowed anywhere inside it
    };
    for (const Unit u : {Unit{1, "N/mm²", "N\\s*/\\s*mm\\s*²"}, Unit{0, "kgf/cm²", "kgf\\s*/\\s*cm\\s*²"}}) {
        const QRegularExpression loose(QString::fromUtf8(u.loose));
        const QString unit = QString::fromUtf8(u.text);
        for (const std::uint8_t assType : {std::uint8_t{0}, std::uint8_t{1}}) {
            Calculate(u.flag, [assType](typANCINF& c) { c.bytAssType = assType; });
            ForFirstRowOfEachMethod([&](int shown, const typCALRES& r) {
                SCOPED_TRACE("unit " + std::to_string(u.flag) + " standard " + std::to_string(assType) + " method " +
                             std::to_string(r.intMethodKind));
                const QString pdf = PrintToPdf(shown, "units.pdf");
                int units = 0;
                for (auto m = loose.globalMatch(pdf); m.hasNext();) {
                    const QString found = m.next().captured();
                    EXPECT_EQ(found.toStdString(), unit.toStdString());
                    ++units;
                }
                EXPECT_GT(units, 0);
                bool taub = false;
                for (const QString& line : pdf.split(QLatin1Char('\n')))
                    if (line.contains(QStringLiteral("テンドンの許容付着応力度")) &&
                        line.contains(QStringLiteral("＝")) && line.contains(QStringLiteral("τb"))) {
                        taub = true;
                        // A method without a bond stress prints a dash, and
                        // no unit after it.
                        const bool dash = line.section(QStringLiteral("＝"), 1).trimmed() == QStringLiteral("－");
                        EXPECT_EQ(line.contains(unit), !dash) << line.toStdString();
                    }
                EXPECT_TRUE(taub) << pdf.left(2000).toStdString();
            });
        }
    }
}

// The result table of every method names Td's unit in its heading, the
// unit system's force per anchor: "Td (kN/本)" in SI, "Td (tf/本)" in
// gravitational units (the SSL, wedge and RSI tables said "Td (1本当り)").
TEST_F(AnchorReportMethodsTest, EveryResultTableNamesTheUnitOfTd)
{
    ForFirstRowOfEachMethodInBothUnits([this](std::int16_t unit, int shown, const typCALRES& r) {
        const QString heading = unit == 1 ? QStringLiteral("Td (kN/本)") : QStringLiteral("Td (tf/本)");
        SCOPED_TRACE("unit " + std::to_string(unit) + " method " + std::to_string(r.intMethodKind));
        const QStringList texts = PrintedTexts(shown);
        EXPECT_TRUE(texts.contains(heading)) << texts.join(QLatin1Char('|')).left(600).toStdString();
        EXPECT_FALSE(texts.contains(QStringLiteral("Td (1本当り)")));
    });
}

// A QSA row whose bearing body falls short of its bond length (L2n > L2s,
// OUT): the result table marks the row's La OUT and says which check
// fails, the sentence that takes L2 from that check names it OUT, and the
// check's conclusion says OUT; the result table read as a normal result and
// the conclusion as no conclusion. A row that passes shows none of it.
TEST_F(AnchorReportMethodsTest, AFailedBondCheckShowsInTheResultTableAndInItsConclusion)
{
    const int out = QsaRowOut();
    ASSERT_GT(out, 0);
    const typCALRES& r = RowShown(out);
    const QString la = F(r.sngLaDes, 1);
    const QString l2n = QString::number(static_cast<double>(r.sngLreq));
    const QString l2s = QString::number(TendonOf(r).intSslL3);
    const QString pdf = PrintToPdf(out, "qsa-out.pdf");
    const QString docx = WriteDocx(out);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    ExpectFragment(pdf, docx, la + QStringLiteral(" OUT"));
    ExpectFragment(
        pdf, docx,
        QStringLiteral(
            "※ 耐荷体付着長の検討で、必要耐荷体付着長 L2n ＝ %1 mm ＞ 標準耐荷体付着長 L2s ＝ %2 mm ・・・ OUT")
            .arg(l2n, l2s));
    ExpectFragment(pdf, docx,
                   QStringLiteral("耐荷体の長さ (L2) = %1 (m)（同検討は L2n ＞ L2s ・・・ OUT）").arg(F(r.sngLsa, 2)));
    ExpectFragment(pdf, docx, QStringLiteral("付着長が不足するため、設計条件を見直す必要がある。・・・ OUT"));
    // The printed sentence reads without a gap inside it (as the page lays
    // it out, where a gap shows as a run of blanks).
    for (const std::string& page : test_support::gallery::PageTexts(dir / "qsa-out.pdf"))
        EXPECT_FALSE(
            QString::fromStdString(page).contains(QRegularExpression(QStringLiteral("不足するため、\\s{2,}設計条件"))))
            << page;

    Calculate(1);
    const int ok = DisplayedRowOf(kKindQsa);
    ASSERT_GT(ok, 0);
    ASSERT_LE(RowShown(ok).sngLreq, static_cast<float>(TendonOf(RowShown(ok)).intSslL3));
    for (const QString& target : {PrintToPdf(ok, "qsa-ok.pdf"), WriteDocx(ok)})
        EXPECT_FALSE(Squeezed(target).contains(QStringLiteral("OUT"))) << target.toStdString();
}

// No page of any method's report shows a template key: a row of every
// method with a specification, a row of every method without one, and a QSA
// row whose bearing body is too short (OUT).
TEST_F(AnchorReportMethodsTest, NoReportPageShowsATemplateKey)
{
    std::set<std::int16_t> kinds;
    ForFirstRowOfEachMethodInBothUnits([&](std::int16_t unit, int shown, const typCALRES& r) {
        kinds.insert(r.intMethodKind);
        ExpectNoTemplateKeys(shown, "unit " + std::to_string(unit) + " method " + std::to_string(r.intMethodKind));
    });
    // The case reaches every method the catalogue compares.
    EXPECT_GE(kinds.size(), 14u);

    CalculateWithoutSpecification();
    std::set<std::int16_t> without;
    ForFirstRowOfEachMethod(
        [&](int shown, const typCALRES& r) {
            without.insert(r.intMethodKind);
            ExpectNoTemplateKeys(shown, "no specification, method " + std::to_string(r.intMethodKind));
        },
        false);
    EXPECT_EQ(without, kinds);

    const int out = QsaRowOut();
    ASSERT_GT(out, 0);
    ExpectNoTemplateKeys(out, "QSA OUT");
    EXPECT_TRUE(WriteDocx(out).contains(QStringLiteral("・・・　OUT")));
}

// The gallery of the anchor-works report: one row of every method, in SI
// and in gravitational units, one without a specification, a QSA row that
// is OUT, printed to PDF and written as a .docx that
// LibreOffice converts, all into the gallery folder; every page of either
// target passes the page checks, but for the faults still listed as left
// (gallery-faults-left.txt beside this test): what is left to mend.
TEST_F(AnchorReportMethodsTest, GalleryOfEveryMethodInBothUnitsPassesThePageChecks)
{
    const fs::path left = fs::path(TARVEK_SOURCE_DIR) / "anchorcalc" / "tests" / "forms" / "gallery-faults-left.txt";
    const fs::path folder = test_support::gallery::Folder("anchor-works");
    std::vector<fs::path> printed, documents;
    std::set<std::int16_t> kinds;
    const auto add = [&](int shown, const std::string& name) {
        printed.push_back(folder / (name + ".pdf"));
        PrintToPdfAt(shown, printed.back());
        documents.push_back(folder / (name + ".docx"));
        test_support::gallery::Write(documents.back(), DocxBytes(shown));
        ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    };
    ForFirstRowOfEachMethodInBothUnits([&](std::int16_t unit, int shown, const typCALRES& r) {
        kinds.insert(r.intMethodKind);
        add(shown, std::string(unit == 1 ? "si" : "gravitational") + "-kind" + std::to_string(r.intMethodKind));
    });
    if (HasFatalFailure())
        return;
    EXPECT_GE(kinds.size(), 14u);
    // Rows of every method without a fitting specification (a force none
    // carries), and a QSA row whose bearing body falls short (OUT).
    CalculateWithoutSpecification();
    ForFirstRowOfEachMethod(
        [&](int shown, const typCALRES& r) {
            add(shown, "si-kind" + std::to_string(r.intMethodKind) + "-no-specification");
        },
        false);
    const int out = QsaRowOut();
    ASSERT_GT(out, 0);
    add(out, "si-kind23-out");
    for (const fs::path& pdf : printed) {
        const std::string why = test_support::gallery::FaultsLeftFailure(pdf, left);
        EXPECT_TRUE(why.empty()) << why;
    }
    if (!test_support::HasOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: the printed pages are checked, the .docx files are "
                        "written but not converted (scripts/install-deps.sh installs it)";
    for (const fs::path& pdf : test_support::ConvertToPdf(
             documents, test_support::gallery::Folder("anchor-works/from-docx"), dir / "profile")) {
        const std::string why = test_support::gallery::FaultsLeftFailure(pdf, left);
        EXPECT_TRUE(why.empty()) << why;
    }
}

} // namespace
} // namespace tarvek::anchor::forms::report_methods_test

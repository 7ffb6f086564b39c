// The result windows' report buttons end to end in the program's wiring
// (BodyReportRuns.h): the preview shows the report's first page, the print
// button prints to a PDF, the Word button saves a .docx, each read back and
// held against the case's figures worked by hand.

#include "common/MessageSink.h"
#include "reaction/engine/reports/PrnNoriDoc.h"
#include "reaction/forms/designtables/TableEditor.h"
#include "reaction/forms/designtables/frmGRRes3.h"
#include "reaction/forms/results/frmResSec.h"
#include "reaction/tests/forms/BodyReportRuns.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::reaction::forms::body_reports_end_to_end_test {
namespace {

namespace fs = std::filesystem;
using namespace bodyreportruns;

// The numbered headings of a printed report in order: the lines that begin
// with a chapter number ("４．", "４．２") or an item number ("(1)"), each
// with its blanks run together.
std::vector<QString> Headings(const QString& text)
{
    static const QRegularExpression numbered(QStringLiteral("^([０-９]+．|\\([0-9]+\\) )"));
    std::vector<QString> headings;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.simplified();
        if (numbered.match(line).hasMatch())
            headings.push_back(line);
    }
    return headings;
}

void ExpectHeadings(const QString& text, const std::vector<QString>& expected)
{
    const std::vector<QString> headings = Headings(text);
    QStringList seen;
    for (const QString& h : headings)
        seen << h;
    EXPECT_EQ(headings, expected) << seen.join(QLatin1Char('\n')).toStdString();
}

// The printed pages' texts (pdftotext ends each page with a form feed).
QStringList Pages(const QString& text)
{
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Every page holds more than a heading, and none ends with one.
void ExpectNoHeadingAlone(const QStringList& pages)
{
    for (qsizetype i = 0; i < pages.size(); ++i) {
        QStringList lines;
        for (const QString& line : pages[i].split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        EXPECT_GE(lines.size(), 3) << "page " << i + 1 << ":\n" << pages[i].toStdString();
        if (!lines.isEmpty()) {
            EXPECT_TRUE(Headings(lines.last()).empty())
                << "page " << i + 1 << " ends with " << lines.last().toStdString();
        }
    }
}

TEST_F(GraspReportEndToEnd, ThePreviewShowsTheSummaryPageFirst)
{
    frmGRRes3 window(lib);
    const PreviewSeen seen = run.Preview(Button(window, "cmdGRRES1_14_1"));
    ExpectNoMessages();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.currentPage, 1);
    EXPECT_TRUE(seen.pageLabel.startsWith(QStringLiteral("P.1/"))) << seen.pageLabel.toStdString();
    for (const char* text : {"北地区", "No.3", "RC-1530", "BP4016", "敷板A", "1588.8", "90.7"})
        EXPECT_TRUE(Contains(seen.firstPageTexts, text)) << text;
    // The window put its own record back.
    EXPECT_FLOAT_EQ(lib.State().HanInf.q, 0.0f);
}

TEST_F(GraspReportEndToEnd, ThePrintedReportHoldsTheChecksAndTheirVerdicts)
{
    frmGRRes3 window(lib);
    const QString text = run.Print(Button(window, "cmdGRRES1_14_0"), "grasp");
    ExpectNoMessages();
    ASSERT_FALSE(text.isEmpty());
    // q = Td / A = 300 / 2.25 = 133.3, rounded up to 134; w = Td / B = 200,
    // M1 = w·a1²/2 = 200 · 0.55² / 2 = 30.25, S1 = w·a1 = 110; the bearing
    // check makes the RC plate chapter 3 and the section check 4, the steel
    // plate's bearing 5 and the steel plate 6;
    // qt = Tt / A2 = 240 / 0.16 = 1500; w2 = qt·b = 600, M2 = w2·a2²/2 = 3.00,
    // S2 = w2·a2 = 60; σs1 = M2·10⁶ / (400 · 16² / 6) = 175.8,
    // τs1 = S2·10³ / (400 · 16) = 9.38.
    ExpectLinesInOrder(text,
                       {
                           QStringLiteral("ＧＲＡＳＰ受圧板 設計計算書（設計概要）"),
                           QStringLiteral("地区名：北地区"),
                           QStringLiteral("測線名：No.3"),
                           QStringLiteral("設計アンカー力 Td ＝ 300.0 kN/本"),
                           QStringLiteral("RC受圧板 RC-1530 辺長 B ＝ 1500 mm 厚さ h ＝ 300 mm"),
                           QStringLiteral("ベースプレート BP4016 辺長 b ＝ 400 mm 厚さ t ＝ 16 mm"),
                           QStringLiteral("下部敷板 敷板A 辺長 D ＝ 200 mm"),
                           QStringLiteral("主鉄筋 D16 × 8本 As ＝ 1588.8 (mm )"),
                           // The summary checks each stress as the chapters do and
                           // says what the checks come to.
                           QStringLiteral("σs ＝ 90.7 N/mm ＞ σsa ＝ 90.0 N/mm …OUT"),
                           QStringLiteral("σc ＝ 2.67 N/mm ≦ σca ＝ 8.0 N/mm …OK"),
                           QStringLiteral("τs1 ＝ 9.38 N/mm ≦ τsa1 ＝ 80.0 N/mm …OK"),
                           QStringLiteral("以上より、σs が許容値を満足しないため、この部材の組合せは使用できない。"),
                           QStringLiteral("有効高 d ＝ h － c - 0.016 = 0.234 m"),
                           QStringLiteral("２．地盤の支持力の照査"),
                           QStringLiteral("Td ＝ 300.0 (kN/本)"), // the anchor force with its unit
                           QStringLiteral("地盤反力度 q ＝ Td ／A ＝ 300.0 ／ 2.25 ＝ 134 (kN/m 、端数切上げ)"),
                           QStringLiteral("q ＝ 134 ≦ qa ＝ 200 (kN/m )…OK"),
                           QStringLiteral("３．RC受圧板の断面力"),
                           QStringLiteral("w ＝ Td ／B ＝ 300.0 ／ 1.500 ＝ 200.00 (kN/m)"),
                           QStringLiteral("Mmax ＝ w・a1 ／2 ＝ 30.25 (kN·m)"),
                           QStringLiteral("Smax ＝ w・a1 ＝ 110.00 (kN)"),
                           QStringLiteral("４．断面の照査（単鉄筋）"),
                           // p = 1588.8／(1500·234) = 0.0045, j = 1 − 0.306／3 =
                           // 0.898, m = k／(2p) = 0.306／0.0090 = 34.00; σs =
                           // 30.25×10⁶／(1588.8·0.898·234) = 90.6 -> 90.7 (rounded
                           // up), σc = σs／m = 2.67, τc = 110.00×10³／(1500·234) =
                           // 0.314, τo = 110.00×10³／(8·50·0.898·234) = 1.309.
                           QStringLiteral("断面 b ＝ 1500 mm h ＝ 300 mm d ＝ 234 mm"),
                           QStringLiteral("引張鉄筋 D16 × 8 本 As ＝ 1588.8 (mm )（1本 as ＝ 198.60 (mm )）"),
                           QStringLiteral("鉄筋比 p ＝ As／(b・d) ＝ 0.0045"),
                           QStringLiteral("j ＝ 1 － k／3 ＝ 0.898 m ＝ k／(2・p) ＝ 34.00"),
                           QStringLiteral("σs ＝ 90.7 (N/mm )＞ σsa ＝ 90.0 (N/mm ) … OUT"),
                           QStringLiteral("σc ＝ σs／m ＝ 90.7 ／ 34.00 ＝ 2.67 (N/mm )"),
                           QStringLiteral("σc ＝ 2.67 (N/mm )≦ σca ＝ 8.0 (N/mm ) … OK"),
                           QStringLiteral("τc ＝ 0.314 (N/mm )≦ τca ＝ 0.390 (N/mm ) … OK"),
                           QStringLiteral("τo ＝ 1.309 (N/mm )≦ τoa ＝ 1.40 (N/mm ) … OK"),
                           QStringLiteral("５．ベースプレートの支持力の照査"),
                           QStringLiteral("初期緊張力 Tt ＝ Td × 80 ％ ＝ 300.0 × 0.80 ＝ 240.0 (kN/本)"),
                           QStringLiteral("qt ＝ 1500 ≦ qu ＝ 1500 (kN/m )…OK"),
                           QStringLiteral("６．ベースプレートの照査"),
                           QStringLiteral("wt ＝ qt × b ＝ 600.00 (kN/m)"),
                           QStringLiteral("Mmax ＝ wt・a2 ／2 ＝ 600.00 × 0.100 ／2 ＝ 3.00 (kN·m)"),
                           QStringLiteral("Smax ＝ wt・a2 ＝ 60.00 (kN)"),
                           QStringLiteral("σs1 ＝ 175.8 (N/mm )≦ σsa1 ＝ 175.8 (N/mm )…OK"),
                           QStringLiteral("τs1 ＝ 9.38 (N/mm )≦ τsa1 ＝ 80.0 (N/mm )…OK"),
                           QStringLiteral("７．照査のまとめ"),
                           QStringLiteral("以上より、σs が許容値を満足しないため、この部材の組合せは使用できない。"),
                       });
    // Without "受圧板選定書" ticked the selection sheets are not printed.
    EXPECT_FALSE(text.contains(QStringLiteral("選定書")));
}

TEST_F(GraspReportEndToEnd, TheWordReportIsSaved)
{
    frmGRRes3 window(lib);
    const std::string text = run.Word(Button(window, "cmdGRRES1_14_2"), "grasp");
    ExpectNoMessages();
    ASSERT_FALSE(text.empty());
    ExpectLinesInOrder(QString::fromStdString(text),
                       {
                           QStringLiteral("北地区"),
                           QStringLiteral("RC-1530"),
                           QStringLiteral("σs ＝ 90.7 N/mm2 ＞ σsa ＝ 90.0 N/mm2… OUT"),
                           QStringLiteral("以上より、σs が許容値を満足しないため、この部材の組合せは使用できない。"),
                           QStringLiteral("q ＝ 134 ≦ qa ＝ 200 (kN/m2)… OK"),
                           // The RC plate's moment is not reduced: Mmax (it read M'max).
                           QStringLiteral("σs ＝ Mmax／(As・j・d) ＝ 30.25×106／(1588.8×0.898×234) ＝ 90.7 (N/mm2)"),
                           QStringLiteral("σs ＝ 90.7 (N/mm2) ＞ σsa ＝ 90.0 (N/mm2)　…　OUT"),
                           QStringLiteral("σc ＝ σs／m ＝ 90.7／34.00 ＝ 2.67 (N/mm2)"),
                           QStringLiteral("σc ＝ 2.67 (N/mm2) ≦ σca ＝ 8.0 (N/mm2)　…　OK"),
                           QStringLiteral("τc ＝ 0.314 (N/mm2) ≦ τca ＝ 0.390 (N/mm2)　…　OK"),
                           QStringLiteral("τo ＝ 1.309 (N/mm2) ≦ τoa ＝ 1.40 (N/mm2)　…　OK"),
                           QStringLiteral("qt ＝ 1500 ≦ qu ＝ 1500 (kN/m2)… OK"),
                           QStringLiteral("σs1 ＝ 175.8 (N/mm2) ≦ σsa1 ＝ 175.8 (N/mm2)… OK"),
                           QStringLiteral("τs1 ＝ 9.38 (N/mm2) ≦ τsa1 ＝ 80.0 (N/mm2)… OK"),
                           QStringLiteral("以上より、σs が許容値を満足しないため、この部材の組合せは使用できない。"),
                       });
}

// The steel plate's shear is Smax in kN over b·t in mm²: 60.00×10³／(400
// × 16) = 9.38 N/mm2 (the page printed ×10⁶ beside 9.38).
TEST_F(GraspReportEndToEnd, TheWordSteelPlateShearTakesTheThirdPower)
{
    frmGRRes3 window(lib);
    const std::string text = run.Word(Button(window, "cmdGRRES1_14_2"), "grasp");
    ExpectNoMessages();
    ExpectLinesInOrder(QString::fromStdString(text),
                       {QStringLiteral("σs1 ＝ Mmax × 106／( 400 × 16 2／6) ＝ 175.8 (N/mm2)"),
                        QStringLiteral("τs1 ＝ Smax × 103／( 400 × 16 ) ＝ 9.38 (N/mm2)")});
}

// The same check in gravitational units, its values a tenth of the SI
// case's: Td = Td' = 30 tf, Tt = 24 tf, qa 20, qu 150 tf/m2, σck 240, σca
// 80, τca 3.9, τoa 14, σsa 900, σsa1 1758, τsa1 800 kgf/cm2. By hand:
//   w = 30／1.5 = 20.000 tf/m; M1 = 20.000·0.55²／2 = 3.025 tf･m, S1 = 11.000 tf
//   qt = 24／0.16 = 150 tf/m2; wt = 150·0.4 = 60.000 tf/m; M2 = 60.000·0.1²／2
//   = 0.300 tf･m, S2 = 6.000 tf
//   σs1 = 0.300×10⁵ kgf･cm／(40.0·1.6²／6 cm³) = 1757.81 -> 1757.9 kgf/cm2
//   (the stress rounded up)
//   τs1 = 6.000×10³ kgf／(40.0·1.6 cm²) = 93.75 -> 93.8 kgf/cm2
// The Word report printed kN, kN･m and N/mm2 beside these, the sixth power
// and t = 2 (1.6 cm under the SI picture).
TEST_F(GraspReportEndToEnd, TheGravitationalWordReportStatesItsUnits)
{
    UseGravitationalUnits();
    frmGRRes3 window(lib);
    const std::string text = run.Word(Button(window, "cmdGRRES1_14_2"), "grasp-grav");
    ExpectNoMessages();
    ExpectLinesInOrder(
        QString::fromStdString(text),
        {
            QStringLiteral("設計アンカー力　Td ＝ 30.00 tf/本"),
            QStringLiteral("コンクリートの設計基準強度　σck ＝ 240 (kgf/cm2)"),
            QStringLiteral("RC受圧板　Mmax ＝ 3.025 tf･m 　Smax ＝ 11.000 tf"),
            QStringLiteral("ベースプレート　Mmax ＝ 0.300 tf･m 　Smax ＝ 6.000 tf"),
            QStringLiteral("ベースプレートの曲げ引張応力度　σs1 ＝ 1757.9 kgf/cm2 ≦ σsa1 ＝ 1758 kgf/cm2… OK"),
            QStringLiteral("ベースプレートのせん断応力度　τs1 ＝ 93.8 kgf/cm2 ≦ τsa1 ＝ 800 kgf/cm2… OK"),
            QStringLiteral("設計アンカー力　Td ＝ 30.00 (tf/本)"),
            QStringLiteral("単位幅当りの荷重　w ＝ Td ／B ＝ 30.00 ／ 1.500 ＝ 20.000 (tf/m)"),
            QStringLiteral("最大曲げモーメント　Mmax ＝ w・a12／2 ＝ 3.025 (tf･m)"),
            QStringLiteral("最大せん断力　Smax ＝ w・a1 ＝ 11.000 (tf)"),
            QStringLiteral("地盤反力度　qt ＝ Tt／A2 ＝ 150 (tf/m2、端数切上げ)"),
            QStringLiteral("単位幅当りの荷重　wt ＝ qt × b ＝ 60.000 (tf/m)"),
            QStringLiteral("Mmax ＝ wt・a22／2 ＝ 60.000 × 0.100 2／2 ＝ 0.300 (tf･m)"),
            QStringLiteral("σs1 ＝ Mmax × 105／( 40.0 × 1.6 2／6) ＝ 1757.9 (kgf/cm2)"),
            QStringLiteral("τs1 ＝ Smax × 103／( 40.0 × 1.6 ) ＝ 93.8 (kgf/cm2)"),
        });
    for (const char* si : {"kN", "N/mm", "mm2"})
        EXPECT_EQ(text.find(si), std::string::npos) << si;
}

// Factory members of representative values are said so under the members
// of the summary, printed and in Word; the fixture's own members (no marked
// rows) get no such line.
TEST_F(GraspReportEndToEnd, RepresentativeMembersAreSaidSoUnderTheMembers)
{
    const QString note =
        QStringLiteral("※ 選定した製品の諸元は代表値です。メーカーの最新のカタログで確認してください。");
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked);
        GraspMemberTables& members = MutableState(lib).GraspMembers;
        members = GraspMemberTables{};
        if (marked) {
            RCPlateRow rc;
            rc.Hen = 1500;
            rc.Atsusa = 300;
            rc.Representative = true;
            members.RCPlateTable = {rc};
        }
        frmGRRes3 window(lib);
        const QString printed = run.Print(Button(window, "cmdGRRES1_14_0"), marked ? "grasp-marked" : "grasp-own");
        const QString word = QString::fromStdString(
            run.Word(Button(window, "cmdGRRES1_14_2"), marked ? "grasp-marked-w" : "grasp-own-w"));
        ExpectNoMessages();
        ASSERT_FALSE(printed.isEmpty());
        ASSERT_FALSE(word.isEmpty());
        if (marked) {
            ExpectLinesInOrder(
                printed, {QStringLiteral("下部敷板 敷板A 辺長 D ＝ 200 mm"), note, QStringLiteral("３．許容応力度")});
            ExpectLinesInOrder(
                word, {QStringLiteral("下部敷板　 敷板A 辺長 D ＝ 200 mm"), note, QStringLiteral("３．許容応力度")});
        }
        EXPECT_EQ(printed.count(note), marked ? 1 : 0);
        EXPECT_EQ(word.count(note), marked ? 1 : 0);
    }
}

TEST_F(SteelWaleReportEndToEnd, ThePreviewShowsTheFirstPage)
{
    frmKHRes1 window(lib, windows);
    Choose(window);
    const PreviewSeen seen = run.Preview(Button(window, "cmdKHRES1_26_1"));
    ExpectNoMessages();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.currentPage, 1);
    EXPECT_TRUE(Contains(seen.firstPageTexts, "腹起こし地区"));
    EXPECT_FALSE(lib.State().IsSteelWaleReport);
}

TEST_F(SteelWaleReportEndToEnd, ThePrintedReportAndList)
{
    frmKHRes1 window(lib, windows);
    Choose(window);
    const QString report = run.Print(Button(window, "cmdKHRES1_26_0"), "wale");
    ExpectNoMessages();
    ASSERT_FALSE(report.isEmpty());
    // H-400×400×13×21 in SI: Zx 3330000, Zy 1120000 mm³; Aw = (400 − 2·21)·13
    // = 4654, Af = 2·400·21 = 16800 mm². The check rounds its stresses up:
    // σx = 38.97·10⁶ / 3330000 = 11.70 → 11.8; σ = 11.70 + 75.00·10⁶ /
    // 1120000 = 78.67 → 78.7; τx = 97.43·10³ / 4654 = 20.93 → 20.94;
    // τy = 75.00·10³ / 16800 = 4.46 → 4.47.
    ExpectLinesInOrder(
        report, {
                    QStringLiteral("鋼製腹起こしの設計計算書（設計概要）"),
                    QStringLiteral("地区名：腹起こし地区"),
                    QStringLiteral("設計アンカー力 Td ＝ 300.0 kN/本"),
                    QStringLiteral("上部腹起こし材 Mxmax ＝ 38.97 kN·m Sxmax ＝ 97.43 kN"),
                    QStringLiteral("下部腹起こし材 Mxmax ＝ 38.97 kN·m Sxmax ＝ 97.43 kN"),
                    QStringLiteral("Mymax ＝ 75.00 kN·m Symax ＝ 75.00 kN"),
                    QStringLiteral("H ×B ×t1 ×t2 ＝ 400 × 400 × 13.0 × 21.0 mm 質量 W ＝ 172.00 kg/m"),
                    // Each check with its allowable and verdict.
                    QStringLiteral("上部腹起こし材 曲げ σx 11.8 140.0 OK"),
                    QStringLiteral("せん断 τx 20.94 80.0 OK"),
                    QStringLiteral("下部腹起こし材 曲げ σ 78.7 140.0 OK"),
                    QStringLiteral("せん断 τx 20.94 80.0 OK"),
                    QStringLiteral("せん断 τy 4.47 80.0 OK"),
                    QStringLiteral("以上より、腹起こし材 H－400×400×13.0×21.0（2本1組）は許容応力度を満足する。"),
                    QStringLiteral("＝ (400.0 － 2 × 21.0) × 13.0 ＝ 4654 mm"),
                    QStringLiteral("＝ 2 × 21.0 × 400.0 ＝ 16800 mm"),
                    QStringLiteral("水平分力 Tdx ＝ Td・cosα ＝ 300.0 × cos30.0° ＝ 259.81 kN"),
                    QStringLiteral("鉛直分力 Tdy ＝ Td・sinα ＝ 300.0 × sin30.0° ＝ 150.00 kN"),
                    // The anchors' three shares spread over the wale's
                    // 2 × 2.00 + 0.50 + 0.50 m: w = 259.81 · 300/600 ·
                    // 3/5.00 = 77.94 (the formula printed gave 64.95).
                    QStringLiteral("＝ 259.81 × 300／600 × 3／(2 × 2.00 ＋ 0.50 ＋ 0.50) ＝ 77.94 kN/m"),
                    QStringLiteral("＝ 77.94 × 2.00²／8 ＝ 38.97 kN·m"),
                    QStringLiteral("＝ 77.94 × 0.50²／2 ＝ 9.74 kN·m"),
                    QStringLiteral("最大曲げモーメント Mxmax ＝ max(M1, M2) ＝ 38.97 kN·m"),
                    // w·la = 77.94 · 0.50 at the cantilever, 5/8·w·l =
                    // 5/8 · 77.94 · 2.00 at the support.
                    QStringLiteral("＝ 77.94 × 0.50 ＝ 38.97 kN"),
                    QStringLiteral("＝ 5／8 × 77.94 × 2.00 ＝ 97.43 kN"),
                    QStringLiteral("最大せん断力 Sxmax ＝ 97.43 kN"),
                    QStringLiteral("w ＝ Tdx・n／(n＋m)・(N＋1)"),
                    QStringLiteral("＝ 259.81 × 300／600 × 3／(2 × 2.00 ＋ 0.50 ＋ 0.50) ＝ 77.94 kN/m"),
                    QStringLiteral("最大曲げモーメント Mymax ＝ lB・Py／4 ＝ 2.00 × 150.00／4 ＝ 75.00 kN·m"),
                    QStringLiteral("最大せん断力 Symax ＝ Py／2 ＝ 150.00／2 ＝ 75.00 kN"),
                    // The stresses with their powers of ten and their
                    // rounding up: 38.97·10⁶/3330000 = 11.70 → 11.8.
                    QStringLiteral("＝ 38.97 × 10 ／ 3330000 ＝ 11.8 N/mm （小数第2位切上げ）"),
                    QStringLiteral("σ ＝ 11.8 N/mm ＜ σsa ＝ 140.0 N/mm"),
                    QStringLiteral("＝ 97.43 × 10 ／ 4654 ＝ 20.94 N/mm （小数第3位切上げ）"),
                    QStringLiteral("τ ＝ 20.94 N/mm ＜ τsa ＝ 80.0 N/mm"),
                    QStringLiteral("＝ 11.70 ＋ 66.96 ＝ 78.7 N/mm （小数第2位切上げ）"),
                    QStringLiteral("σ ＝ 78.7 N/mm ＜ σsa ＝ 140.0 N/mm"),
                    // 75.00·10³/16800 = 4.464 → 4.47.
                    QStringLiteral("＝ 75.00 × 10 ／ 16800 ＝ 4.47 N/mm （小数第3位切上げ）"),
                    QStringLiteral("τy ＝ 4.47 N/mm ＜ τsa ＝ 80.0 N/mm"),
                    QStringLiteral("７．まとめ"),
                    QStringLiteral("を使用すれば許容応力度を満足することができる。"),
                });

    // The list: every candidate of the grid, the failing ones too. For
    // H-300×300×10×15 (Zx 1360000, Zy 450000, Aw 2700, Af 9000):
    // σx = 28.65 → 28.7, σ = 28.65 + 166.67 = 195.32 → 195.4,
    // τx = 36.09, τy = 8.33 → 8.34.
    const QString list = run.Print(Button(window, "cmdKHRES1_25_0"), "wale-list");
    ExpectNoMessages();
    ExpectLinesInOrder(list, {
                                 QStringLiteral("鋼製腹起こしの設計計算一覧表"),
                                 QStringLiteral("地区名：腹起こし地区"),
                                 QStringLiteral("鋼製腹起こしの部材候補一覧"),
                                 QStringLiteral("300 × 300 × 10.0 × 15.0 - - 300 300 28.7 36.09 195.4 36.09 8.34"),
                                 QStringLiteral("400 × 400 × 13.0 × 21.0 - - 300 300 11.8 20.94 78.7 20.94 4.47"),
                             });
    // The report's calculation pages are not part of the list.
    EXPECT_FALSE(list.contains(QStringLiteral("７．まとめ")));
}

TEST_F(SteelWaleReportEndToEnd, TheWordReportIsSaved)
{
    frmKHRes1 window(lib, windows);
    Choose(window);
    const std::string text = run.Word(Button(window, "cmdKHRES1_26_2"), "wale");
    ExpectNoMessages();
    ASSERT_FALSE(text.empty());
    // The same figures as the printed report.
    ExpectLinesInOrder(
        QString::fromStdString(text),
        {
            QStringLiteral("鋼製腹起こしの設計計算書（設計概要）"),
            QStringLiteral("地区名： 腹起こし地区"),
            QStringLiteral("上部腹起こし材　Mxmax ＝ 38.97"),
            QStringLiteral("H ×B ×t1 ×t2 ＝ 400 × 400 × 13.0 × 21.0 mm　質量　W ＝ 172.00 kg/m"),
            QStringLiteral("以上より、腹起こし材 H－400×400×13.0×21.0（2本1組）は許容応力度を満足する。"),
            // The section page names the shape with the catalogue's dimensions.
            QStringLiteral("Ｈ形鋼　カタログ寸法　H ＝ 400 mm　B ＝ 400 mm　t1 ＝ 13.0 mm　t2 ＝ 21.0 mm"),
            QStringLiteral("水平分力　Tdx ＝ Td・cosα ＝ 300.0 × cos30.0° ＝ 259.81 kN"),
            QStringLiteral("＝ 259.81 × 300／600 × 3／(2 × 2.00 ＋ 0.50 ＋ 0.50) ＝ 77.94 kN/m"),
            QStringLiteral("＝ 5／8 × 77.94 × 2.00 ＝ 97.43 kN"),
            QStringLiteral("σ ＝ 11.8 N/mm2 < σsa ＝ 140.0 N/mm2"),
            QStringLiteral("σ ＝ 78.7 N/mm2 < σsa ＝ 140.0 N/mm2"),
            QStringLiteral("τy ＝ 4.47 N/mm2 < τsa ＝ 80.0 N/mm2"),
            QStringLiteral("以上より、腹起こし材 H－ 400 × 400 × 13.0 × 21.0 （ 2 本1組）"),
        });
    EXPECT_FALSE(lib.State().IsSteelWaleReport);
}

TEST_F(CribFrameReportEndToEnd, ThePreviewShowsTheTitlePage)
{
    frmRes1 window(lib, 1);
    ChooseD16FourAndFour(window);
    const PreviewSeen seen = run.Preview(Button(window, "cmdReport_1"));
    ExpectNoMessages();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.currentPage, 1);
    EXPECT_TRUE(Contains(seen.firstPageTexts, "検算地区"));
}

TEST_F(CribFrameReportEndToEnd, ThePrintedReportAndList)
{
    frmRes1 window(lib, 1);
    ChooseD16FourAndFour(window);
    const QString report = run.Print(Button(window, "cmdReport_0"), "crib");
    ExpectNoMessages();
    ASSERT_FALSE(report.isEmpty());
    ExpectLinesInOrder(report,
                       {
                           QStringLiteral("のり枠工の設計計算報告書"),
                           QStringLiteral("検算地区"),
                           QStringLiteral("Mmax ＝ 25.00 (kN·m) Smax ＝ 55.00 (kN)"),
                           QStringLiteral("必要鉄筋量 As ＝ 721.5"),
                           QStringLiteral("判定 OK"),
                           QStringLiteral("のり枠の形状寸法"),
                           QStringLiteral("使用材料および許容応力度"),
                           // 200.0／1.11 = 180.2, rounded up to 181.
                           QStringLiteral("地盤反力度 q ＝ Td ／A ＝ 200.0 ／ 1.11 ＝ 181 (kN/m )"),
                           QStringLiteral("q ＝ 181 (kN/m )≦ qa ＝ 300 (kN/m ) … OK"),
                           // 200.0／(2.00 + 2.00) = 50.00; 50.00·2.00²／8 =
                           // 25.00, 50.00·0.50²／2 = 6.25; 5／8·50.00·2.00 −
                           // 50.00·0.150 = 55.00, 50.00·0.50 − 7.50 = 17.50.
                           QStringLiteral("w1 ＝ w2 ＝ Td ／(lh＋lw) ＝ 200.0 ／( 2.00 ＋ 2.00 ) ＝ 50.00 (kN/m)"),
                           QStringLiteral("Mc ＝ 1 ／ 8 ・w・ ℓ 1 ＝ 1 ／ 8 × 50.00 × 2.00 ＝ 25.00 (kN·m)"),
                           QStringLiteral("Ma ＝ w・ ℓ 1ａ ／2 ＝ 50.00 × 0.50 ／2 ＝ 6.25 (kN·m)"),
                           QStringLiteral("50.00 × 2.00 － 50.00 ×0.150 ＝ 55.00 (kN)"),
                           QStringLiteral("50.00 × 0.50 － 50.00 ×0.150 ＝ 17.50 (kN)"),
                           QStringLiteral("断面の照査（複鉄筋）"),
                           QStringLiteral("引張鉄筋 D16 × 4 本 As ＝ 794.4 (mm )（1本 as ＝ 198.60 (mm )）"),
                           QStringLiteral("x ＝ k・d ＝ 87.1 (mm)"),
                           QStringLiteral("σc ＝ 7.45 (N/mm )≦ σca ＝ 8.0 (N/mm ) … OK"),
                           QStringLiteral("σs ＝ 170.5 (N/mm )≦ σsa ＝ 180.0 (N/mm ) … OK"),
                           QStringLiteral("τo ＝ 0.720 (N/mm )≦ τoa ＝ 1.40 (N/mm ) … OK"),
                           QStringLiteral("As ＝ 142.66 (mm )≧ asbar ＝ 127.52 (mm ) … OK"),
                           QStringLiteral("支圧応力度の照査"),
                           QStringLiteral("σb ＝ 6.08 (N/mm )≦ σba ＝ 9.28 (N/mm ) … OK"),
                           QStringLiteral("鉄筋の継手"),
                       });
    // The summary gives every stress its unit (its superscript 2 reads
    // beside or above it): the materials, σs, σc, τc, τo and σs'.
    ExpectLinesInOrder(report, {
                                   QStringLiteral("σck ＝ 24.0 (N/mm"),
                                   QStringLiteral("σca ＝ 8.0 (N/mm"),
                                   QStringLiteral("τca ＝ 0.390 (N/mm"),
                                   QStringLiteral("τoa ＝ 1.40 (N/mm"),
                                   QStringLiteral("σsa ＝ 180.0 (N/mm"),
                                   QStringLiteral("σs ＝ 170.5 (N/mm"),
                                   QStringLiteral("σc ＝ 7.45 (N/mm"),
                                   QStringLiteral("τc ＝ 0.834 (N/mm"),
                                   QStringLiteral("τo ＝ 0.720 (N/mm"),
                                   QStringLiteral("σs' ＝ 47.62 (N/mm"),
                                   QStringLiteral("２．のり枠の形状寸法"),
                               });

    const QString list = run.Print(Button(window, "cmdReportList_0"), "crib-list");
    ExpectNoMessages();
    ExpectLinesInOrder(list, {
                                 QStringLiteral("のり枠工の設計計算一覧表"),
                                 QStringLiteral("Mmax ＝ 25.00 (kN·m) Smax ＝ 55.00 (kN)"),
                                 QStringLiteral("設計計算一覧表"),
                                 // σs' stands with the other stresses, the two
                                 // bar areas side by side.
                                 QStringLiteral("170.5 7.45 0.834 0.720 47.62 D16 4 D16 4 794.4 794.4 D10 100 ※ OK"),
                             });
    EXPECT_FALSE(list.contains(QStringLiteral("支圧応力度の照査")));
}

// The chapters by the frame's chapter order: design conditions (1), shape
// with the materials as its third section (2), the ground's bearing (3, as
// the bearing check is on), loads and forces (4), the section (5), the
// bearing stress (6), the joints (7); each section under its own chapter's
// number. The sizes of the bearing chapter stand once each, and the
// summary's anchor force carries its unit.
TEST_F(CribFrameReportEndToEnd, ThePrintedHeadingsAreNumberedByTheirChapters)
{
    frmRes1 window(lib, 1);
    ChooseD16FourAndFour(window);
    const QString report = run.Print(Button(window, "cmdReport_0"), "crib-headings");
    ExpectNoMessages();
    ASSERT_FALSE(report.isEmpty());
    ExpectHeadings(report, {
                               QStringLiteral("１．のり枠工の設計計算"),
                               QStringLiteral("１．１ 計算方法"),
                               QStringLiteral("１．２ 荷重の分担"),
                               QStringLiteral("１．３ 設計方法"),
                               QStringLiteral("２．のり枠の形状寸法"),
                               QStringLiteral("２．１ 設計アンカー力"),
                               QStringLiteral("２．２ のり枠の形状と断面"),
                               QStringLiteral("２．３ 使用材料および許容応力度"),
                               QStringLiteral("３．地盤の支持力"),
                               QStringLiteral("４．荷重と断面力"),
                               QStringLiteral("４．１ 荷重"),
                               QStringLiteral("４．２ 最大曲げモーメント・最大せん断力"),
                               QStringLiteral("(1) 縦梁"),
                               QStringLiteral("(2) 横梁"),
                               QStringLiteral("(3) 設計断面力（縦梁、横梁のうち大きい方の値を用いる）"),
                               QStringLiteral("５．断面の照査（複鉄筋）"),
                               QStringLiteral("５．１ 曲げ応力度の照査"),
                               QStringLiteral("５．２ せん断応力度および付着応力度の照査"),
                               QStringLiteral("５．３ スターラップの照査"),
                               QStringLiteral("６．支圧応力度の照査"),
                               QStringLiteral("６．１ 支圧面積"),
                               QStringLiteral("６．２ 支圧応力度"),
                               QStringLiteral("７．鉄筋の継手"),
                           });
    ExpectLinesInOrder(report, {
                                   QStringLiteral("設計アンカー力 Td ＝ 200.0 kN"),
                                   QStringLiteral("支圧板の辺長 u ＝ 200 mm 孔径 D ＝ 95 mm"),
                                   QStringLiteral("部材幅 b ＝ 300 mm（縦梁 b1 ＝ 300 mm，横梁 b2 ＝ 300 mm）"),
                               });
    // No size followed by a bare copy of itself.
    EXPECT_FALSE(report.contains(QRegularExpression(QStringLiteral("＝\\s*(\\d+)\\s*mm\\s+\\1\\b"))));
    EXPECT_FALSE(report.contains(QRegularExpression(QStringLiteral("＝\\s*(\\d+)\\s+\\1\\s"))));
    // The loads and the ground name the anchor force once: its label
    // ("Td", or "Td'" when corrected) is the field before "＝".
    EXPECT_FALSE(report.contains(QRegularExpression(QStringLiteral("Td'?\\s+Td\\s*＝")))) << report.toStdString();
    // The body's name ends the line it stands on (its field runs to the
    // margin), so a short name leaves no blank inside a sentence.
    // The calculated member names the frame's kind (a site-cast frame here),
    // which the body word alone does not tell.
    ExpectLinesInOrder(
        report, {QStringLiteral("１．１ 計算方法"), QStringLiteral("計算する部材：のり枠（現場打コンクリート枠）")});
    ExpectLinesInOrder(report, {QStringLiteral("４．１ 荷重"), QStringLiteral("アンカー力 Td ＝ 200.0 (kN)"),
                                QStringLiteral("荷重の作用する部材：のり枠")});
}

// The 2 × 2-span frame on A4: each chapter begins a sheet, and a page that
// goes on a chapter takes the room left on the sheet before it when the
// whole page fits there. So:
//   1 title and summary          2 chapter 1 (111 with 113 under it)
//   3 chapter 2: 121, and the materials (its section 2.3) under it
//   4 chapter 3, the ground       5 chapter 4: loads, both beams' forces and
//                                   the design forces (down to 22.5 cm)
//   6 chapter 5: the section's bars with its drawing
//   7 the stresses with their figure, the shear at its place under them and
//     the stirrups under the shear
//   8 chapter 6, the bearing stress    9 chapter 7, the joints
// nine pages, where each page form used to take a sheet of its own (14).
TEST_F(CribFrameReportEndToEnd, ThePrintedReportFillsItsPages)
{
    frmRes1 window(lib, 1);
    ChooseD16FourAndFour(window);
    const QString report = run.Print(Button(window, "cmdReport_0"), "crib-pages");
    ExpectNoMessages();
    const QStringList pages = Pages(report);
    // The section's sizes with its drawing, then its stresses with theirs,
    // the shear and the stirrups below them on one sheet.
    ASSERT_EQ(pages.size(), 9) << report.toStdString();
    ExpectNoHeadingAlone(pages);
    EXPECT_TRUE(pages[2].contains(QStringLiteral("２．２")) && pages[2].contains(QStringLiteral("２．３")));
    for (const char* heading : {"４．１", "(1) 縦梁", "(2) 横梁", "設計断面力"})
        EXPECT_TRUE(pages[4].contains(QString::fromUtf8(heading))) << heading;
    EXPECT_TRUE(pages[6].contains(QStringLiteral("５．１")) && pages[6].contains(QStringLiteral("５．２")) &&
                pages[6].contains(QStringLiteral("５．３")));
}

TEST_F(CribFrameReportEndToEnd, TheWordReportIsSaved)
{
    frmRes1 window(lib, 1);
    ChooseD16FourAndFour(window);
    const std::string text = run.Word(Button(window, "cmdReport_2"), "crib");
    ExpectNoMessages();
    ASSERT_FALSE(text.empty());
    ExpectLinesInOrder(
        QString::fromStdString(text),
        {
            QStringLiteral("検算地区"),
            QStringLiteral("Mmax ＝ 25.00 (kN･m)　Smax ＝ 55.00 (kN)"),
            QStringLiteral("引張鉄筋 D16 × 4 本 ＝ 794.4 (mm2)"),
            QStringLiteral("1.　のり枠工の設計計算"),
            QStringLiteral("1.1　計算方法"),
            QStringLiteral("計算する部材：のり枠（現場打コンクリート枠）"),
            QStringLiteral("2.　のり枠の形状寸法"),
            QStringLiteral("2.1　設計アンカー力"),
            QStringLiteral("3.　地盤の支持力"),
            QStringLiteral("地盤反力度　q ＝ Td／A ＝ 200.0／1.11 ＝ 181 (kN/m2)"),
            QStringLiteral("q ＝ 181 (kN/m2) ≦ qa ＝ 300 (kN/m2)　…　OK"),
            QStringLiteral("4.　荷重と断面力"),
            QStringLiteral("w1 ＝ w2 ＝ Td／(lh＋lw) ＝ 200.0／(2.00＋2.00) ＝ 50.00 (kN/m)"),
            QStringLiteral("支間部　Mc ＝ 1／8・w・ℓ12 ＝ 1／8×50.00×2.002 ＝ 25.00 (kN･m)"),
            QStringLiteral("支間部　Sc ＝ 5／8・w・ℓ1－w・x ＝ 5／8×50.00×2.00－50.00×0.150 ＝ 55.00 (kN)"),
            QStringLiteral("5.　断面の照査（複鉄筋）"),
            QStringLiteral("5.1　曲げ応力度の照査"),
            // 25.00×10⁶／(300·220²·0.2311) = 7.45.
            QStringLiteral("σc ＝ 25.00×106／(300×2202×0.2311) ＝ 7.45 (N/mm2)"),
            QStringLiteral("σc ＝ 7.45 (N/mm2) ≦ σca ＝ 8.0 (N/mm2)　…　OK"),
            QStringLiteral("σs ＝ 170.5 (N/mm2) ≦ σsa ＝ 180.0 (N/mm2)　…　OK"),
            QStringLiteral("τc ＝ Smax／(b・d) ＝ 55.00×103／(300×220) ＝ 0.834 (N/mm2)"),
            QStringLiteral("τc ＝ 0.834 (N/mm2) ＞ τca ＝ 0.390 (N/mm2)　…　スターラップで受ける"),
            QStringLiteral("6.　支圧応力度の照査"),
            QStringLiteral("σb ＝ 6.08 (N/mm2) ≦ σba ＝ 9.28 (N/mm2)　…　OK"), // with its units
            QStringLiteral("7.　鉄筋の継手"),
        });
    EXPECT_FALSE(text.find('#') != std::string::npos) << text;
}

TEST_F(LimitStateCribReportEndToEnd, ThePrintedReportAndList)
{
    frmResSeinou window(lib, 1);
    TickD13(window);
    const QString report = run.Print(Button(window, "cmdReport_0"), "crib-ls");
    ExpectNoMessages();
    ASSERT_FALSE(report.isEmpty());
    ExpectLinesInOrder(report, {
                                   QStringLiteral("のり枠工の設計計算報告書"),
                                   QStringLiteral("限界状態地区"),
                                   QStringLiteral("D13 2 D10 300 0.00367 0.41 56.25 0.72 0.94 1.00 OK"),
                                   QStringLiteral("１．のり枠工の設計計算"),
                                   QStringLiteral("荷重の作用する部材：のり枠"),
                                   QStringLiteral("Md ＝ 7.00 kN·m Vd ＝ 40.00 kN"),
                                   QStringLiteral("p ＝ 0.00367 ≦ 0.75pb ＝ 0.01372"),
                                   QStringLiteral("Mu ＝ 19.01 kN·m Mud ＝ Mu／γb ＝ 17.28 kN·m"),
                                   QStringLiteral("＝ 0.41 ≦ 1.0 OK"),
                                   QStringLiteral("Vyd ＝ Vcd ＋ Vsd ＝ 26.41 ＋ 29.84 ＝ 56.25 kN"),
                                   QStringLiteral("＝ 0.72 ≦ 1.0 OK"),
                                   QStringLiteral("＝ 0.299 mm"),
                                   QStringLiteral("＝ 0.94 ≦ 1.0 OK"),
                                   QStringLiteral("支圧応力度の照査"),
                                   // (0.25 + 0.05·90000／32912)·18.0 = 6.96; 150.0×10³／32912 = 4.56.
                                   QStringLiteral("σba ＝ min(σba1，σba2) ＝ 6.96 (N/mm )"),
                                   QStringLiteral("σb ＝ 4.56 (N/mm )≦ σba ＝ 6.96 (N/mm ) … OK"),
                                   QStringLiteral("鉄筋の継手"),
                                   // 0.28·18^⅔／1.30 = 0.28·6.868／1.30 = 1.479.
                                   QStringLiteral("／γc ＝ 0.28× 18 ／ 1.30 ＝ 1.479 N/mm"),
                               });

    const QString list = run.Print(Button(window, "cmdReportList_0"), "crib-ls-list");
    ExpectNoMessages();
    ExpectLinesInOrder(list, {
                                 QStringLiteral("のり枠工の設計計算一覧表"),
                                 QStringLiteral("照査結果"),
                                 QStringLiteral("D13 2 D10 300 0.00367 0.41 56.25 0.72 0.94 1.00 OK"),
                                 QStringLiteral("D16 2 D10 300 0.00576"),
                             });
}

TEST_F(LimitStateCribReportEndToEnd, TheWordReportIsSaved)
{
    frmResSeinou window(lib, 1);
    TickD13(window);
    const std::string text = run.Word(Button(window, "cmdReport_2"), "crib-ls");
    ExpectNoMessages();
    ASSERT_FALSE(text.empty());
    ExpectLinesInOrder(
        QString::fromStdString(text),
        {
            QStringLiteral("限界状態地区"),
            QStringLiteral("D13 2 D10 300 0.00367 0.41 56.25 0.72 0.94 1.00 OK"),
            QStringLiteral("1.3　設計方法"),
            QStringLiteral("Mu ＝ 19.01 kN･m　Mud ＝ Mu／γb ＝ 17.28 kN･m"),
            QStringLiteral("γi･Md／Mud ＝ 1.00 × 7.00 ／ 17.28 ＝ 0.41 ≦ 1.0　 OK"),
            QStringLiteral("Vyd ＝ Vcd ＋ Vsd ＝ 26.41 ＋ 29.84 ＝ 56.25 kN"),
            QStringLiteral("Vyd ＝ 56.25 kN ≦ Vwcd"),
            QStringLiteral("γi･Vd／Vyd ＝ 1.00 × 40.00 ／ 56.25 ＝ 0.72 ≦ 1.0　 OK"),
            QStringLiteral("＝ 0.299 mm"),
            QStringLiteral("σb ＝ Td／Aa ＝ 150.0×103／32912 ＝ 4.56 (N/mm2)"),
            QStringLiteral("σb ＝ 4.56 (N/mm2) ≦ σba ＝ 6.96 (N/mm2)　…　OK"),
            QStringLiteral("6.　鉄筋の継手"),
            // 0.6·345·12.7／(4·1.479) = 444.4 -> 445 mm.
            QStringLiteral("重ね継手長　ℓd ＝ α・fyd・φ／(4・fbod) ＝ 0.6×345×12.7／(4×1.479) ＝ 445 mm"),
        });
    EXPECT_FALSE(text.find("Vwcd ＝Vwcd") != std::string::npos);
    EXPECT_FALSE(text.find('#') != std::string::npos) << text;
}

// ---- A precast product: the KTB plate "KTB-SS-20" (semi-square, catalogue
// row 14: 100 × 100 × 2.2 cm, A = 0.81 m2, Ta = 350 kN, W = 0.0452 t)
// chosen in the product result window with its catalogue pages, SI,
// Td = Td' = 300 kN, ground bearing checked against qa = 400 kN/m2:
// T = 300 ≦ Ta = 350 OK; q = 300 / 0.81 = 370.4 -> 371 ≦ 400 OK.
class ProductReportEndToEnd : public BodyReportsEndToEnd {
protected:
    ProductReportEndToEnd()
    {
        HanryokuState& st = MutableState(lib);
        typHanInf& h = st.HanInf;
        h.Type_Han = 12;
        h.Type_KTB = 1;
        h.Han_Title = "スーパーメタルフレーム";
        h.Chikumei = "検算地区";
        h.IsSiji = -1;
        h.SekkeiAnchor = 300.0f;
        h.HoseiAnchor = 300.0f;
        h.Siji = 400.0f;
        auto& ktb = st.Tables.product(NijiProduct::KTB);
        ktb.resize(20);
        for (std::size_t i = 0; i < ktb.size(); ++i)
            ktb[i].Name = "KTB-" + std::to_string(i + 1);
        NijiProductRow& row = ktb[13];
        row = {"KTB-SS-20", 100, 100, 0, 2.2, 0.81, 350, 0.0452};
        st.SelectTekkin = "KTB-SS-20";
    }
};

TEST_F(ProductReportEndToEnd, TheSelectionReportWithItsCataloguePages)
{
    frmResSec window(lib);
    window.findChild<QCheckBox*>(QStringLiteral("CheckHanReport"))->setChecked(true);
    const QString report = run.Print(Button(window, "cmdnijibutton_0"), "ktb");
    ExpectNoMessages();
    ASSERT_FALSE(report.isEmpty());
    ExpectLinesInOrder(report,
                       {
                           QStringLiteral("受圧板選定書（スーパーメタルフレーム）"),
                           QStringLiteral("スーパーメタルフレームの規格"),
                           QStringLiteral("スーパーメタルフレームの設計計算報告書"),
                           QStringLiteral("検算地区"),
                           QStringLiteral("KTB-SS-20"),
                           QStringLiteral("1.00 × 1.00 × 0.022 m"),
                           QStringLiteral("q ＝ Td／A ＝ 300.0 ／ 0.810 ＝ 371 (kN/m"),
                           QStringLiteral("q ＝ Td ／A ＝ 300.0 ／ 0.810 ＝ 371 ≦ qa ＝ 400 (kN/m"),
                           QStringLiteral("したがって、スーパーメタルフレーム セミスクエア KTB-SS-20 を採用する。"),
                       });
    const std::string word = run.Word(Button(window, "cmdnijibutton_2"), "ktb");
    ExpectNoMessages();
    ASSERT_FALSE(word.empty());
    // The catalogue's pages are titled and headed as the printed ones; the
    // check of the force gives the unit of both its sides: Td = 300 ≦ Ta =
    // 350 (kN/本).
    ExpectLinesInOrder(QString::fromStdString(word),
                       {
                           QStringLiteral("受圧板選定書（スーパーメタルフレーム）"),
                           QStringLiteral("スーパーメタルフレームの形状と主な寸法"),
                           QStringLiteral("スーパーメタルフレームの規格"),
                           QStringLiteral("KTB-SS-20"),
                           QStringLiteral("Td ＝ 300.0 ≦ Ta ＝ 350.0 (kN/本)… OK"),
                           QStringLiteral("したがって、スーパーメタルフレーム セミスクエア KTB-SS-20 を採用する。"),
                       });
    EXPECT_FALSE(word.find('#') != std::string::npos) << word;
}

// ---- The precast verdicts in both unit systems, in the result window and
// in the selection report it previews: one case, Td = Td' = 294.2 kN in SI
// and 30.0 tf in gravitational units (30.0 × 9.80665 = 294.1995 kN), the
// ground bearing checked against qa = 300 kN/m2 (30.6 tf/m2). The
// catalogues give Ta in kN in both unit systems. The products of each
// family's first sub-type take these Ta in turn (A = 1.00 m2 for all):
//   200, 294.1, 294.19 kN: below 294.2 and below 294.1995, the force fails:
//     red in the window, "OUT" and "は使用できない。" in the report;
//   294.2, 300, 400 kN: at least 294.2 and at least 294.1995, it passes:
//     blue, "OK" and "を採用する。".
// The ground bearing passes under every product: q = 294.2 / 1.00 = 294.2
// -> 295 ≦ 300 kN/m2; 30.0 / 1.00 = 30.0 ≦ 30.6 tf/m2.
struct VerdictProduct {
    double ta; // kN
    bool passes;
};
constexpr VerdictProduct kVerdictProducts[] = {{200, false},  {294.1, false}, {294.19, false},
                                               {294.2, true}, {300, true},    {400, true}};
constexpr int kVerdictProductCount = 6;

struct VerdictFamily {
    std::int16_t typeHan;
    NijiProduct table;
    int tableRows;
    const char* code;  // product names: code-1, code-2, ... by catalogue row
    const char* title; // Han_Title
    const char* grid;
    const char* typeText; // of sub-type 0 in the verdict
    bool matrix;          // force classes down, three sizes across
};
// A size matrix and three list grids, one without sub-types.
const VerdictFamily kVerdictFamilies[] = {
    {6, NijiProduct::PC, 54, "PC", "PCフレーム", "grdP1_4", "クロス", true},
    {11, NijiProduct::FFU, 56, "FFU", "FFU受圧板", "grdFFU1_4", "クロス", false},
    {12, NijiProduct::KTB, 67, "KTB", "スーパーメタルフレーム", "grdKTB1_4", "クロス", false},
    {20, NijiProduct::APL, 27, "APL", "アンカーパネル", "SprdAPL", "", false},
};

class ProductVerdictsInBothUnits : public BodyReportsEndToEnd {
protected:
    // The case of the family in one unit system; catalogue row i takes the
    // (i − 1) mod 6th Ta, so each force class of the size matrix and each
    // run of six list rows meets all six.
    void SetCase(const VerdictFamily& f, bool si)
    {
        lib.SIunit(si);
        HanryokuState& st = MutableState(lib);
        typHanInf h{};
        h.Type_Han = f.typeHan;
        h.Han_Title = f.title;
        h.Chikumei = "検算地区";
        h.SekkeiAnchor = si ? 294.2f : 30.0f;
        h.HoseiAnchor = h.SekkeiAnchor;
        h.IsSiji = -1;
        h.Siji = si ? 300.0f : 30.6f;
        st.HanInf = h;
        st.SelectTekkin.clear();
        auto& rows = st.Tables.product(f.table);
        rows.assign(static_cast<std::size_t>(f.tableRows), NijiProductRow{});
        for (int i = 1; i <= f.tableRows; ++i) {
            NijiProductRow& r = rows[static_cast<std::size_t>(i - 1)];
            r.Name = std::string(f.code) + "-" + std::to_string(i);
            r.Dim1 = 100;
            r.Dim2 = 100;
            r.Dim4 = 20;
            r.A = 1.0;
            r.Ta = kVerdictProducts[(i - 1) % kVerdictProductCount].ta;
            r.W = 0.5;
        }
    }

    // What the user sees of product k (0-based) of the first size or the
    // list: does the window colour it as passing, and does its previewed
    // report adopt it with "OK" on the force (the ground bearing's "OK"
    // aside).
    struct Seen {
        std::vector<bool> windowPasses; // every product cell of the grid
        std::vector<bool> reportAdopts; // the first six products
        std::vector<bool> reportForceOk;
    };

    Seen Open(const VerdictFamily& f)
    {
        Seen seen;
        frmResSec window(lib);
        auto& g = *window.findChild<widgets::SpreadGrid*>(QString::fromLatin1(f.grid));
        const QColor blue(0, 0, 255);
        const int rows = window.ProductRowCount();
        for (int r = 1; r <= rows; ++r) {
            if (f.matrix) {
                for (int group = 1; group <= 3; ++group)
                    seen.windowPasses.push_back(g.foreColor(2 * group + 1, r) == blue);
            } else {
                seen.windowPasses.push_back(g.foreColor(3, r) == blue);
                EXPECT_EQ(g.foreColor(4, r), blue) << "the ground bearing of row " << r;
            }
        }
        const int checkColumn = f.matrix ? 2 : 1;
        for (int r = 1; r <= kVerdictProductCount; ++r) {
            g.setChecked(checkColumn, r, true);
            window.SelectProductCell(checkColumn, r, true);
            const PreviewSeen page = run.Preview(Button(window, "cmdnijibutton_1"));
            EXPECT_TRUE(page.shown);
            const std::string name = std::string(f.code) + "-" + std::to_string(r);
            const std::string adopted =
                "したがって、" + std::string(f.title) + " " + f.typeText + " " + name + " を採用する。";
            const std::string rejected =
                "したがって、" + std::string(f.title) + " " + f.typeText + " " + name + " は使用できない。";
            const auto count = [&page](const std::string& text) {
                return std::count(page.firstPageTexts.begin(), page.firstPageTexts.end(), text);
            };
            EXPECT_EQ(count(adopted) + count(rejected), 1) << name;
            seen.reportAdopts.push_back(count(adopted) == 1);
            // The force's "OK" and the ground bearing's, or the force's "OUT".
            EXPECT_EQ(count("OK") + count("OUT"), 2) << name;
            seen.reportForceOk.push_back(count("OUT") == 0);
        }
        ExpectNoMessages();
        return seen;
    }
};

TEST_F(ProductVerdictsInBothUnits, EveryProductHasTheSameVerdictInSiAndInGravitationalUnits)
{
    for (const VerdictFamily& f : kVerdictFamilies) {
        SCOPED_TRACE(f.title);
        SetCase(f, true);
        const Seen si = Open(f);
        SetCase(f, false);
        const Seen grav = Open(f);

        // The grid's products in order: the matrix's rows hold the force
        // classes (its three sizes side by side), the list's rows one
        // product each.
        std::vector<bool> expectedWindow;
        for (std::size_t k = 0; k < si.windowPasses.size(); ++k) {
            const std::size_t product = f.matrix ? k / 3 : k;
            expectedWindow.push_back(kVerdictProducts[product % kVerdictProductCount].passes);
        }
        std::vector<bool> expectedReport;
        for (const VerdictProduct& p : kVerdictProducts)
            expectedReport.push_back(p.passes);

        EXPECT_GE(si.windowPasses.size(), 6u);
        EXPECT_EQ(si.windowPasses, expectedWindow) << "SI";
        EXPECT_EQ(grav.windowPasses, expectedWindow) << "gravitational";
        EXPECT_EQ(si.reportAdopts, expectedReport) << "SI";
        EXPECT_EQ(grav.reportAdopts, expectedReport) << "gravitational";
        EXPECT_EQ(si.reportForceOk, expectedReport) << "SI";
        EXPECT_EQ(grav.reportForceOk, expectedReport) << "gravitational";
    }
}

TEST_F(RepresentativeProductEndToEnd, TheFactoryRowIsSaidSoInTheWindowAndOnThePage)
{
    frmResSec window(lib);
    auto* grid = window.findChild<widgets::SpreadGrid*>(QStringLiteral("grdFIT1_4"));
    ASSERT_NE(grid, nullptr);
    // Sizes across (240 and 290 cm: the names in columns 3 and 5), forces down.
    EXPECT_EQ(grid->text(3, 1), QStringLiteral("FIT25N-480 ※"));
    EXPECT_EQ(grid->text(5, 4), QStringLiteral("FIT30N-1200 ※"));
    auto* note = window.findChild<QLabel*>(QStringLiteral("lblDaihyouchi"));
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(),
              QStringLiteral("※ 印の製品の諸元は代表値です。メーカーの最新のカタログで確認してください。"));
    ASSERT_TRUE(grid->isChecked(2, 1)); // preselected by its name
    const QString report = run.Print(Button(window, "cmdnijibutton_0"), "fit");
    ExpectNoMessages();
    ExpectLinesInOrder(report, {QStringLiteral("FIT25N-480"), QString::fromUtf8(kVerdict), QString::fromUtf8(kNote)});
    const std::string word = run.Word(Button(window, "cmdnijibutton_2"), "fit");
    ExpectNoMessages();
    EXPECT_NE(word.find(std::string(kVerdict) + "\n" + kNote + "\n"), std::string::npos) << word;
}

TEST_F(RepresentativeProductEndToEnd, ARowTheUserHasEditedIsHisAndTheLineGoes)
{
    editTaOfTheFirstRow(QStringLiteral("500"));
    EXPECT_FALSE(MutableState(lib).Tables.product(NijiProduct::FIT)[0].Representative);
    EXPECT_TRUE(MutableState(lib).Tables.product(NijiProduct::FIT)[1].Representative);
    frmResSec window(lib);
    auto* grid = window.findChild<widgets::SpreadGrid*>(QStringLiteral("grdFIT1_4"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->text(3, 1), QStringLiteral("FIT25N-480"));
    EXPECT_EQ(grid->text(3, 2), QStringLiteral("FIT25N-770 ※"));
    ASSERT_TRUE(grid->isChecked(2, 1));
    const QString report = run.Print(Button(window, "cmdnijibutton_0"), "fit-edited");
    ExpectNoMessages();
    ExpectLinesInOrder(report, {QString::fromUtf8(kVerdict)});
    EXPECT_FALSE(report.contains(QStringLiteral("代表値"))) << report.toStdString();
    const std::string word = run.Word(Button(window, "cmdnijibutton_2"), "fit-edited");
    ExpectNoMessages();
    EXPECT_NE(word.find(kVerdict), std::string::npos) << word;
    EXPECT_EQ(word.find("代表値"), std::string::npos) << word;
}

// ---- A cross block (AllowableStressBodies.h, SI): beam model, one 300 × 300
// section, double reinforcement, ground bearing checked; calculated as the
// calculation dialog runs it, the D13 row ticked in the result window.
// By hand: L1 = 0.70 + 0.70 = 1.40 m, L2 = 0.50 + 0.50 = 1.00 m,
// A = (1.40 + 1.00 − 0.30)·0.30 = 0.63 m2, q = 200 / 0.63 = 317.5 -> 318 kN/m2
// ≦ qa 400; Mmax1 = 12.60 kN·m.
class CrossBlockReportEndToEnd : public BodyReportsEndToEnd {
protected:
    CrossBlockReportEndToEnd()
    {
        handcheckedcrib::PrepareCase(lib, true);
        typHanInf rec = testbodies::crossBlock(true);
        rec.IsSiji = -1;
        rec.Type_Haikin = 1;
        rec.Han_Title = "十字ブロック";
        rec.Chikumei = "十字地区";
        typHan2Inf rec2;
        rec.PHaba = rec.Shiatsu[2];
        lib.RunPlateChecks(rec, rec2);
        lib.RunBodyCalc(rec, rec2);
    }
};

TEST_F(CrossBlockReportEndToEnd, ThePrintedReportAndTheWordReport)
{
    frmRes1 window(lib, 1);
    constexpr int kGrid = 2; // double reinforcement, the one section
    constexpr int kD13 = 2;
    auto* grid = window.findChild<widgets::SpreadGrid*>(QStringLiteral("grdRes1_%1").arg(kGrid));
    ASSERT_NE(grid, nullptr);
    grid->setChecked(1, kD13, true);
    window.TickRow(kGrid, kD13, true);
    const QString report = run.Print(Button(window, "cmdReport_0"), "cross");
    ExpectNoMessages();
    ASSERT_FALSE(report.isEmpty());
    ExpectLinesInOrder(report, {
                                   QStringLiteral("十字ブロック工の設計計算報告書"),
                                   QStringLiteral("十字地区"),
                                   QStringLiteral("設計アンカー力 Td ＝ 200.0 kN"),
                                   QStringLiteral("L1 ＝ 1.40 m"),
                                   QStringLiteral("＝ 0.63 m"),
                                   QStringLiteral("318"),
                                   QStringLiteral("qa ＝ 400"),
                                   QStringLiteral("Mmax1 ＝ 12.60"),
                               });
    // The cross block's own chapters and the crib frame's, numbered in one
    // sequence: design conditions (1), shape with the materials (2), the
    // ground (3), the loads (4), the forces (5), the section (6), the
    // bearing stress (7).
    ExpectHeadings(report, {
                               QStringLiteral("１．設計条件"),
                               QStringLiteral("１．１ 設計方針"),
                               QStringLiteral("１．２ 荷重の負担"),
                               QStringLiteral("１．３ 設計方法"),
                               QStringLiteral("２．十字ブロックの形状寸法"),
                               QStringLiteral("２．１ 設計アンカー力"),
                               QStringLiteral("２．２ 十字ブロックの形状と断面"),
                               QStringLiteral("２．３ 使用材料および許容応力度"),
                               QStringLiteral("３．地盤の支持力の照査"),
                               QStringLiteral("４．最大曲げモーメント・最大せん断力の計算"),
                               QStringLiteral("４．１ 作用荷重"),
                               QStringLiteral("５．最大曲げモーメント・最大せん断力"),
                               QStringLiteral("５．１ 縦梁の最大曲げモーメント・最大せん断力"),
                               QStringLiteral("５．２ 横梁の最大曲げモーメント・最大せん断力"),
                               // Numbered on from the beams' sections.
                               QStringLiteral("５．３ 設計断面力（縦梁、横梁のうち大きい方の値を用いる）"),
                               QStringLiteral("６．断面の照査（複鉄筋）"),
                               QStringLiteral("６．１ 曲げ応力度の照査"),
                               QStringLiteral("６．２ せん断応力度および付着応力度の照査"),
                               QStringLiteral("６．３ スターラップの照査"),
                               QStringLiteral("７．支圧応力度の照査"),
                               QStringLiteral("７．１ 支圧面積"),
                               QStringLiteral("７．２ 支圧応力度"),
                           });
    EXPECT_FALSE(report.contains(QRegularExpression(QStringLiteral("＝\\s*(\\d+)\\s*mm\\s+\\1\\b"))));
    // Seven sheets (13 before): title and summary, chapter 1, chapter 2 with
    // the materials under the shape, the ground and the loads under them,
    // the forces of both beams with the design forces under them, the
    // section's bars with its drawing, the stresses with theirs and the
    // shear and the stirrups under them, the bearing stress.
    const QStringList pages = Pages(report);
    EXPECT_EQ(pages.size(), 7);
    EXPECT_TRUE(pages[2].contains(QStringLiteral("３．地盤の支持力の照査")) &&
                pages[2].contains(QStringLiteral("４．最大曲げモーメント・最大せん断力の計算")))
        << pages[2].toStdString();
    ExpectNoHeadingAlone(pages);
    const std::string word = run.Word(Button(window, "cmdReport_2"), "cross");
    ExpectNoMessages();
    ASSERT_FALSE(word.empty());
    ExpectLinesInOrder(QString::fromStdString(word), {
                                                         QStringLiteral("十字地区"),
                                                         QStringLiteral("＝ 0.63 m2"),
                                                         QStringLiteral("＝ 318 (kN/m2)"),
                                                         QStringLiteral("Mmax1 ＝ 12.60"),
                                                     });
    EXPECT_FALSE(word.find('#') != std::string::npos) << word;
}

} // namespace
} // namespace tarvek::reaction::forms::body_reports_end_to_end_test

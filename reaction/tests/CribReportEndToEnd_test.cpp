// The crib-frame report on page forms from the library's state, end to end:
// the hand-checked frame through the allowable-stress calculation and the
// result window's chosen row, then the page-form driver on the real
// ReportControl over the shipped forms; the document's text against the
// hand calculation.

#include "common/MessageSink.h"
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "reaction/engine/reports/PageFormDriver.h"
#include "reaction/tests/HandCheckedCribReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace tarvek::reaction::bodyreports::cribendtoend_test {
namespace {

// The document's texts, sheet by sheet, each line the texts of one height
// from left to right.
std::vector<std::string> DocumentLines(const reports::ReportDocument& doc)
{
    std::vector<std::string> lines;
    for (const reports::Sheet& sheet : doc.sheets) {
        std::map<int, std::map<int, std::string>> rows;
        for (const reports::SheetItem& item : sheet.items)
            if (const auto* text = std::get_if<reports::TextItem>(&item))
                if (!text->text.empty())
                    rows[text->box.top][text->box.left] += text->text;
        for (const auto& [top, row] : rows) {
            std::string line;
            for (const auto& [left, text] : row)
                line += (line.empty() ? "" : " ") + text;
            lines.push_back(line);
        }
        lines.push_back("----");
    }
    return lines;
}

struct CribPrint {
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    reports::ReportImageStore store;
    reports::ReportControl control{store};

    std::shared_ptr<const reports::ReportDocument> Print(int kind)
    {
        PageFormDriver driver{control, MutableState(lib), sink, store};
        driver.SetReportSettings(kind);
        return driver.RunReport();
    }
};

// The top of the first text that is `text`, or -1.
int TopOf(const reports::ReportDocument& doc, const std::string& text)
{
    for (const reports::Sheet& sheet : doc.sheets)
        for (const reports::SheetItem& item : sheet.items)
            if (const auto* t = std::get_if<reports::TextItem>(&item))
                if (t->text == text)
                    return t->box.top;
    return -1;
}

// Each expected text lies in a line at or after the line of the one before.
// With CRIB_LINES_DUMP set the lines are written to that file to read.
void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected)
{
    if (const char* dump = std::getenv("CRIB_LINES_DUMP")) {
        std::ofstream out(dump, std::ios::app);
        for (const std::string& line : lines)
            out << line << "\n";
        out << "====\n";
    }
    std::size_t at = 0;
    for (const std::string& text : expected) {
        const auto found = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end(),
                                        [&](const std::string& line) { return line.find(text) != std::string::npos; });
        EXPECT_NE(found, lines.end()) << "missing or out of order: " << text;
        if (found != lines.end())
            at = static_cast<std::size_t>(found - lines.begin());
    }
}

// Hand calculation of the section check, D16 × 4 tension and 4 compression
// bars (one bar 1.986 cm2, perimeter 5.0 cm), b = 30, d = 22, d' = 5 cm:
//   As = As' = 7.944 cm2; p = p' = 7.944 / 660 = 0.012036 -> 0.0120
//   k = √(225·0.024² + 30·(0.012 + 0.012·5/22)) - 15·0.024 = 0.75592 - 0.36 -> 0.396
//   j = 1 - 0.396/3 = 0.868;  x = 22·0.396 = 8.712 -> 8.71 cm  [87.1 mm]
//   lever = (0.396 - 0.22727)·(15·0.012/0.396)·(1 - 0.22727) + 0.396/2·0.868 = 0.231127
//   σc = 1e5·2.5 / (30·22²·0.231127) = 74.49 -> 74.5 ≦ 80      [7.4494 -> 7.45 ≦ 8.0]
//   σs = 15·74.5·(1 - 0.396)/0.396 = 1704.47 -> 1704.5 ≦ 1800   [15·7.45·… = 170.45 -> 170.5]
//   σs' = 15·74.5·(1 - 0.22727/0.396) = 476.14 -> 476.2         [47.614 -> 47.62]
//   τc = 5500 / 660 = 8.333 -> 8.34 > 3.90: the stirrups carry the shear
//                                                               [55000/66000 = 0.8333 -> 0.834]
//   τo = 5500 / (4·5.0·22·0.868) / 2 = 7.2005 -> 7.21 ≦ 14.0
//        [55000 / (4·50·220·0.868) / 2 = 0.72005: the value held to four
//         decimals first (0.7200), then rounded up -> 0.720 ≦ 1.40]
//   Sc = 3.9·30·22·0.868/2 = 1117.1 kgf; Sv = 5500 - 1117.1 = 4382.9 [11171 N, 43829]
//   spacing 2·0.7133·1800·22·0.868/4382.9 = 11.19 cm = 111 mm -> by 50 mm: 100 mm = 10 cm
//   asbar = 10·4382.9 / (0.868·1800·22) = 1.27511, held to four decimals
//           and rounded up: 1.2751 ≦ 2·0.7133 = 1.4266 cm2   [127.52 ≦ 142.66 mm2]
// Bearing under the plate: A = 300² = 90000 mm2 (900 cm2), Aa = 200² - π·95²/4
//   = 32912 mm2 (329.12 cm2); σba1 = (0.25 + 0.05·90000/32912)·240 = 92.81,
//   σba2 = 120; σb = 20000 / 329.12 = 60.77 ≦ 92.81   [6.08 ≦ 9.28]
// Lap length ld = 1800·15.9 / (4·14) = 511.07 -> 512 mm (SI the same).
struct AllowableCase {
    const char* name;
    bool si;
    int kind;
    std::vector<std::string> expected;
};

// Every stress of the check pages stands with its unit (they printed one
// unit line under the stresses).
const AllowableCase kAllowableCases[] = {
    {"GravitationalReport",
     false,
     1,
     {"のり枠工の設計計算報告書", "地区名： 検算地区", "設計アンカー力　Td ＝ 20.00",
      "Mmax ＝ 2.500  (tf･m) 　Smax ＝ 5.500  (tf)", "必要鉄筋量 As ＝ 7.215", "圧縮鉄筋量 As' ＝ 7.215",
      // Each stress of the summary with its unit.
      "σs ＝ 1704.5 (kgf/cm 2 )", "σc ＝ 74.5 (kgf/cm 2 )", "τc ＝ 8.34 (kgf/cm 2 )", "τo ＝ 7.21 (kgf/cm 2 )",
      "引張鉄筋 D16 × 4 本", "圧縮鉄筋 D16 × 4 本", "σs' ＝ 476.2",
      // The spacing of 100 mm worked above, with its unit (it stood bare).
      "スターラップ D10 ctc 100 mm", "判定　 OK", "１． のり枠工の設計計算", "２． のり枠の形状寸法",
      "使用材料および許容応力度", "許容支持力度　qa ＝ 30.0",
      // A = (2.00 + 2.00 − 0.300) × 0.300 = 1.11; q = 20.00 / 1.11 = 18.02,
      // rounded up to the tenth.
      "接地面積　A ＝ ( ℓ 1＋ ℓ 2－b)・b ＝ ( 2.00 ＋ 2.00 － 0.300 )× 0.300 ＝ 1.11 m 2",
      "q ＝  Td ／A ＝ 20.00 ／ 1.11 ＝ 18.1 (tf/m 2 )", "q ＝ 18.1 (tf/m 2 ) ≦ qa ＝ 30.0  (tf/m 2 ) 　…　 OK",
      "４ ．１　荷重", "w1 ＝ w2 ＝  Td ／(lh＋lw) ＝ 20.00 ／( 2.00 ＋ 2.00 ) ＝ 5.000 (tf/m)",
      "最大曲げモーメント・最大せん断力",
      // Mc = 5.000 × 2.00² / 8 = 2.500; Sc = 5/8 × 5.000 × 2.00 − 5.000 × 0.150
      // = 6.250 − 0.750 = 5.500.
      "Mc ＝ 1 ／ 8 ・w・ ℓ 1 2  ＝ 1 ／ 8 × 5.000 × 2.00 2 ＝ 2.500 (tf･m)",
      "Sc ＝ 5 ／ 8 ・w・ ℓ 1 －w・x  ＝ 5 ／ 8 × 5.000 × 2.00 － 5.000 × 0.150 ＝ 5.500 (tf)", "Mmax ＝ 2.500 (tf･m)",
      "Smax ＝ 5.500 (tf)", "断面の照査（複鉄筋）", "引張鉄筋　 D16 × 4 本　As ＝ 7.944 (cm 2 )",
      "p ＝ As／(b・d) ＝ 0.0120 　p' ＝ As'／(b・d) ＝ 0.0120", "＝ 0.396 （n ＝ 15）",
      "中立軸　x ＝ k・d ＝ 8.71 (cm) 　j ＝ 1 － k／3 ＝ 0.868",
      "σc ＝ 2.500 ×10 5 ／( 30.0 × 22.0 2 × 0.2311 ) ＝ 74.5 (kgf/cm 2 )",
      "σc ＝ 74.5 (kgf/cm 2 ) ≦ σca ＝ 80 (kgf/cm 2 ) 　…　 OK", "＝ 476.2 (kgf/cm 2 )",
      "σs ＝ 1704.5 (kgf/cm 2 ) ≦ σsa ＝ 1800 (kgf/cm 2 ) 　…　 OK",
      // τc = 5500 / (30.0 × 22.0) = 8.33 -> 8.34 > 3.90: the stirrups carry
      // the shear.
      "τc ＝ Smax／(b・d) ＝ 5.500 ×10 3 ／( 30.0 × 22.0 ) ＝ 8.34 (kgf/cm 2 )",
      "τc ＝ 8.34 (kgf/cm 2 ) ＞ τca ＝ 3.90 (kgf/cm 2 ) 　…　 スターラップで受ける",
      "引張鉄筋の周長　U ＝ 5.0 (cm) 　本数　n ＝ 4 本", "τo ＝ 7.21 (kgf/cm 2 ) ≦ τoa ＝ 14.0 (kgf/cm 2 ) 　…　 OK",
      "スターラップの照査",
      // Sc = 3.90 × 30.0 × 0.868 × 22.0 / 2 = 1117.1; Sv = 5500 − 1117.1 = 4382.9.
      "Sc ＝ τca・b・j・d／2 ＝ 3.90 × 30.0 × 0.868 × 22.0 ／2 ＝ 1117.1 (kgf)",
      "Sv ＝ Smax － Sc ＝ 5.500 ×10 3 － 1117.1 ＝ 4382.9 (kgf)",
      "As ＝ 1.4266 (cm 2 ) ≧ asbar ＝ 1.2751 (cm 2 ) 　…　 OK", "支圧応力度の照査",
      // The areas in cm2 from the sizes in cm: A = 30.0 × 30.0 = 900.00, Aa =
      // 20.0² − π × 9.5² / 4 = 400 − 70.88 = 329.12.
      "全面積 A ＝ b1・b2 ＝ 30.0 × 30.0 ＝ 900.00 (cm 2 )",
      "Aa ＝ u 2 －π・D 2 ／4 ＝ 20.0 2 －π× 9.5 2 ／4 ＝ 329.12 (cm 2 )",
      // σba1 = (0.25 + 0.05 × 900.00 / 329.12) × 240 = 92.8; σb = 20000 /
      // 329.12 = 60.8.
      "＝ (0.25＋0.05× 900.00 ／ 329.12 )× 240 ＝ 92.8 (kgf/cm 2 )", "σba ＝ min(σba1，σba2) ＝ 92.8 (kgf/cm 2 )",
      "σb ＝ 60.8 (kgf/cm 2 ) ≦ σba ＝ 92.8 (kgf/cm 2 ) 　…　 OK", "鉄筋の継手", "鉄筋径　φ ＝ 15.9 mm",
      // ℓd = 1800.0 × 15.9 / (4 × 14.00) = 511.1, rounded up to 512.
      "ℓ d ＝ σsa・φ／(4・τoa) ＝ 1800.0 × 15.9 ／(4× 14.00 ) ＝ 512 mm"}},
    {"SiReport",
     true,
     1,
     {"のり枠工の設計計算報告書", "設計アンカー力　Td ＝ 200.0", "Mmax ＝ 25.00   (kN･m) 　Smax ＝ 55.00   (kN)",
      "必要鉄筋量 As ＝ 721.5", "σs ＝ 170.5 (N/mm 2 )", "σc ＝ 7.45 (N/mm 2 )", "τc ＝ 0.834 (N/mm 2 )",
      "τo ＝ 0.720 (N/mm 2 )", "スターラップ D10 ctc 100 mm", "判定　 OK", "１． のり枠工の設計計算",
      "２． のり枠の形状寸法", "使用材料および許容応力度", "許容支持力度　qa ＝ 300",
      // q = 200.0 / 1.11 = 180.2, rounded up to 181.
      "q ＝  Td ／A ＝ 200.0 ／ 1.11 ＝ 181 (kN/m 2 )", "q ＝ 181 (kN/m 2 ) ≦ qa ＝ 300   (kN/m 2 ) 　…　 OK",
      "４ ．１　荷重", "w1 ＝ w2 ＝  Td ／(lh＋lw) ＝ 200.0 ／( 2.00 ＋ 2.00 ) ＝ 50.00 (kN/m)",
      "最大曲げモーメント・最大せん断力", "Mc ＝ 1 ／ 8 ・w・ ℓ 1 2  ＝ 1 ／ 8 × 50.00 × 2.00 2 ＝ 25.00 (kN･m)",
      "Ma ＝ w・ ℓ 1ａ 2 ／2 ＝ 50.00 × 0.50 2 ／2 ＝ 6.25 (kN･m)",
      "Sc ＝ 5 ／ 8 ・w・ ℓ 1 －w・x  ＝ 5 ／ 8 × 50.00 × 2.00 － 50.00 × 0.150 ＝ 55.00 (kN)",
      "Sa ＝ w・ ℓ 1ａ －w・x  ＝ 50.00 × 0.50 － 50.00 × 0.150 ＝ 17.50 (kN)", "Mmax ＝ 25.00 (kN･m)",
      "Smax ＝ 55.00 (kN)", "断面の照査（複鉄筋）", "As ＝ 794.4 (mm 2 )",
      "中立軸　x ＝ k・d ＝ 87.1 (mm) 　j ＝ 1 － k／3 ＝ 0.868",
      "σc ＝ 25.00 ×10 6 ／( 300 × 220 2 × 0.2311 ) ＝ 7.45 (N/mm 2 )",
      "σc ＝ 7.45 (N/mm 2 ) ≦ σca ＝ 8.0 (N/mm 2 ) 　…　 OK",
      "＝ 15× 7.45 ×(1－ 50 ／( 0.396 × 220 )) ＝ 47.62 (N/mm 2 )",
      "σs ＝ 170.5 (N/mm 2 ) ≦ σsa ＝ 180.0 (N/mm 2 ) 　…　 OK", "引張鉄筋の周長　U ＝ 50 (mm) 　本数　n ＝ 4 本",
      "τo ＝ 0.720 (N/mm 2 ) ≦ τoa ＝ 1.40 (N/mm 2 ) 　…　 OK",
      "Sc ＝ τca・b・j・d／2 ＝ 0.390 × 300 × 0.868 × 220 ／2 ＝ 11171 (N)",
      "Sv ＝ Smax － Sc ＝ 55.00 ×10 3 － 11171 ＝ 43829 (N)", "スターラップの間隔　s ＝ 100 mm",
      "＝ 100 × 43829 ／( 180.0 × 0.868 × 220 ) ＝ 127.52 (mm 2 )",
      "As ＝ 142.66 (mm 2 ) ≧ asbar ＝ 127.52 (mm 2 ) 　…　 OK", "支圧応力度の照査",
      "全面積 A ＝ b1・b2 ＝ 300 × 300 ＝ 90000 (mm 2 )",
      "Aa ＝ u 2 －π・D 2 ／4 ＝ 200 2 －π× 95 2 ／4 ＝ 32912 (mm 2 )", "σba ＝ min(σba1，σba2) ＝ 9.28 (N/mm 2 )",
      "σb ＝ 6.08 (N/mm 2 ) ≦ σba ＝ 9.28 (N/mm 2 ) 　…　 OK", "鉄筋の継手",
      "ℓ d ＝ σsa・φ／(4・τoa) ＝ 180.0 × 15.9 ／(4× 1.40 ) ＝ 512 mm"}},
    // The list: the opening pages without the stresses page, then one row
    // per arrangement of the window's list, σs' beside the other stresses.
    {"GravitationalList",
     false,
     2,
     {"のり枠工の設計計算一覧表", "Mmax ＝ 2.500  (tf･m) 　Smax ＝ 5.500  (tf)", "必要鉄筋量 As ＝ 7.215",
      // The stirrups of 100 mm stand as 10.0 under the list's (cm) heading.
      "設計計算一覧表", "D10 4", "D13 4", "1704.5 74.5 8.34 7.21 476.2 D16 4 D16 4", "D10 10.0 ※ OK",
      "※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。"}},
    {"SiList",
     true,
     2,
     {"のり枠工の設計計算一覧表", "Mmax ＝ 25.00   (kN･m) 　Smax ＝ 55.00   (kN)", "設計計算一覧表",
      "170.5 7.45 0.834 0.720 47.62 D16 4 D16 4 794.4 794.4 D10 100 ※ OK"}},
};

class AllowableStressCrib : public ::testing::TestWithParam<AllowableCase> {};

TEST_P(AllowableStressCrib, PrintsTheHandCheckedFrame)
{
    const AllowableCase& c = GetParam();
    CribPrint run;
    handcheckedcrib::RunAllowableStress(run.lib, c.si);
    const auto doc = run.Print(c.kind);
    ASSERT_NE(doc, nullptr);
    const std::vector<std::string> lines = DocumentLines(*doc);
    ExpectInOrder(lines, c.expected);
    // The list has no section-check chapters, the report no list.
    const bool hasChapters = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("５ ．断面の照査") != std::string::npos;
    });
    EXPECT_EQ(hasChapters, c.kind == 1);
    // The frame's dimensions stand below the title block, at 4800.
    const int dimensions = TopOf(*doc, "設計条件");
    EXPECT_GE(dimensions, 4800);
    EXPECT_LT(dimensions, 5800);
    for (const reports::Problem& problem : doc->problems)
        ADD_FAILURE() << "sheet " << problem.sheet << ": " << problem.text;
}

INSTANTIATE_TEST_SUITE_P(BothUnitsBothKinds, AllowableStressCrib, ::testing::ValuesIn(kAllowableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit-state frame's D13 row is the worked section of the limit-state
// check (every figure worked there): p = 253.4 / (300·230) = 0.00367 ≦
// 0.75pb = 0.01372; Mu = 19.01, Mud = 17.28 kN·m, 7.00 / 17.28 = 0.41;
// Vcd = 26.41, Vsd = 29.84, Vyd = 56.25 ≦ Vwcd = 246.81 kN, 40.00 / 56.25 =
// 0.72; w = 0.299 ≦ wa = 0.005·64 = 0.320 mm, 0.94; σwpd = (40.00 − 28.62)
// × 10³ × 300 / (142.7 × 200.0) = 3414000 / 28540 = 119.62, / 120 =
// 0.9968 -> 1.00. With f'ck = 18: α = 0.88 − 0.072 = 0.808 -> 0.81, held to
// 0.68; ε'cu = 137 / 30000 = 0.00457 -> 0.0046, held to 0.0035; k1 = 1 −
// 0.054 = 0.946 -> 0.95, held to 0.85; f'cd = 18 / 1.30 = 13.85. One layer
// of bars: k3 = 5·3 / 15 = 1.0. fbod = 0.28·18^(2/3)/1.3 = 1.479, kc 5.601, α 0.6, ld 445.
// D16 (2 bars, 397.2 mm2): p = 397.2 / 69000 = 0.00576.
// Bearing under the plate as for the allowable-stress frame with σck 180
// [18] and Td' 15 tf [150 kN]: σba1 = 0.38673·180 = 69.61 [6.96], σba2 = 90
// [9.00]; σb = 15000 / 329.12 = 45.58 [150000 / 32912 = 4.56].
struct LimitStateCase {
    const char* name;
    bool si;
    int kind;
    std::vector<std::string> expected;
};

// The sheets open their chapter with its own heading, so that 4.1 follows
// a 4 (the loads are 3).
const std::vector<std::string> kLimitStateSheets = {"４ ．断面の性能照査",
                                                    "４ ．１　設計条件",
                                                    "材質・呼び径 SD345  D13",
                                                    "本数 n ＝ 2 本　鉄筋量 As ＝ 253.4",
                                                    "間隔 s ＝ 300 mm",
                                                    "かぶり c ＝ 64 mm",
                                                    "４ ．２　安全係数",
                                                    "４ ．３　設計断面力",
                                                    "Md ＝ 7.00 kN･m　Vd ＝ 40.00 kN",
                                                    "４ ．４　終局限界状態（曲げ）",
                                                    "α ＝ 0.88－0.004･f'ck ＝ 0.88－0.004× 18 ＝ 0.81 ∴α=0.68",
                                                    "α ＝ 0.68 （α は 0.68 を上限とする）",
                                                    "ε'cu ＝ (155－f'ck)／30000 ＝ (155－ 18 )／30000 ＝ 0.0046",
                                                    "ε'cu ＝ 0.0035 （0.0025 ≦ ε'cu ≦ 0.0035 とする）",
                                                    "f'cd ＝ f'ck／γc ＝ 18 ／ 1.30 ＝ 13.85 N/mm 2",
                                                    "p ＝ 0.00367 ≦ 0.75pb ＝ 0.01372",
                                                    "k1 ＝ 1－0.003･f'ck ＝ 1－0.003× 18 ＝ 0.95",
                                                    "k1 ＝ 0.85 （k1 は 0.85 を上限とする）",
                                                    "Mu ＝ 19.01 kN･m　Mud ＝ Mu／γb ＝ 17.28 kN･m",
                                                    "＝ 0.41 ≦ 1.0　 OK",
                                                    "４ ．５　終局限界状態（せん断）",
                                                    "Vcd ＝ βd･βp･fvcd･b･d／γb ＝ 26.41 kN",
                                                    "Vsd ＝ Aw･fwyd･z／s／γb ＝ 29.84 kN",
                                                    "Vyd ＝ Vcd ＋ Vsd ＝ 26.41 ＋ 29.84 ＝ 56.25 kN",
                                                    "Vyd ＝ 56.25 kN ≦ Vwcd ＝ 246.81 kN",
                                                    "＝ 0.72 ≦ 1.0　 OK",
                                                    "４ ．６　使用限界状態（曲げひび割れ幅）",
                                                    "wa ＝ 0.0050 × 64 ＝ 0.320 mm",
                                                    "σse ＝ Md／(As･j･d) ＝ 129.98",
                                                    "k3 ＝ 5(n＋2)／(7n＋8) ＝ 5×(1＋2)／(7×1＋8) ＝ 1.0",
                                                    "＝ 0.299 mm",
                                                    "＝ 0.94 ≦ 1.0　 OK",
                                                    "４ ．７　使用限界状態（せん断ひび割れ）",
                                                    "Vcd ＝ βd･βp･fvcd･b･d／γb ＝ 28.62 kN",
                                                    "σwpd ＝ (Vd－Vcd)×10 3 ･s／(Aw･z)",
                                                    "＝ ( 40.00 － 28.62 )×10 3 × 300 ／( 142.7 × 200.0 )",
                                                    "＝ 119.62 N/mm 2",
                                                    "＝ 1.00 ≦ 1.0　 OK",
                                                    "５ ．支圧応力度の照査"};

std::vector<std::string> Joined(std::vector<std::string> head, const std::vector<std::string>& middle,
                                const std::vector<std::string>& tail)
{
    head.insert(head.end(), middle.begin(), middle.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

const std::vector<std::string> kLimitStateRows = {"照査結果", "D13 2 D10 300 0.00367 0.41 56.25 0.72 0.94 1.00 OK"};

std::vector<LimitStateCase> LimitStateCases()
{
    const std::vector<std::string> opening = {"のり枠工の設計計算報告書", "地区名： 限界状態地区", "f'ck ＝ 18",
                                              "γc ＝ 1.30 ／ 1.00",
                                              "設計曲げモーメント　Md ＝ 7.00 kN･m（終局）　 7.00 kN･m（使用）"};
    // No ground-bearing chapter: the loads are numbered 3, the sheets 4.
    const std::vector<std::string> loads = {"３ ．１　荷重", "３ ．２　最大曲げモーメント・最大せん断力"};
    // fbod = 0.28 × 18^(2/3) / 1.30 = 1.479; kc = 64 / 12.7 + 15 × 142.7 /
    // (300 × 12.7) = 5.039 + 0.562 = 5.601 > 2.5, so α = 0.6; ℓd = 0.6 × 345
    // × 12.7 / (4 × 1.479) = 444.4, rounded up to 445.
    const std::vector<std::string> joints = {"鉄筋の継手",
                                             "軸方向鉄筋　 D13 × 2 本　φ ＝ 12.7 mm",
                                             "かぶり　c ＝ 64 mm　鉄筋のあき　a ＝ 174 mm",
                                             "＝ 1.479 N/mm 2",
                                             "＝ 64 ／ 12.7 ＋15× 142.7 ／( 300 × 12.7 ) ＝ 5.601",
                                             "α ＝ 0.6 （kc ＝ 5.601",
                                             "＝ 0.6 × 345 × 12.7 ／(4× 1.479 ) ＝ 445 mm"};
    const std::vector<std::string> listed = {"のり枠工の設計計算一覧表",
                                             "γc ＝ 1.30 ／ 1.00",
                                             "照査結果",
                                             "D13 2 D10 300 0.00367 0.41 56.25 0.72 0.94 1.00 OK",
                                             "D16 2 D10 300 0.00576",
                                             "制限値 ≦0.01372 ≦246.81"};
    auto report = [&](bool si) {
        std::vector<std::string> bearing =
            si ? std::vector<std::string>{"σba ＝ min(σba1，σba2) ＝ 6.96 (N/mm 2 )",
                                          "σb ＝ 4.56 (N/mm 2 ) ≦ σba ＝ 6.96 (N/mm 2 ) 　…　 OK"}
               : std::vector<std::string>{"σba ＝ min(σba1，σba2) ＝ 69.6 (kgf/cm 2 )",
                                          "σb ＝ 45.6 (kgf/cm 2 ) ≦ σba ＝ 69.6 (kgf/cm 2 ) 　…　 OK"};
        bearing.insert(bearing.end(), joints.begin(), joints.end());
        return Joined(Joined(Joined(opening, kLimitStateRows, {"制限値 ≦0.01372"}), loads, {}), kLimitStateSheets,
                      bearing);
    };
    return {{"GravitationalReport", false, 1, report(false)},
            {"SiReport", true, 1, report(true)},
            {"GravitationalList", false, 2, listed},
            {"SiList", true, 2, listed}};
}

class LimitStateCrib : public ::testing::TestWithParam<LimitStateCase> {};

TEST_P(LimitStateCrib, PrintsTheWorkedSection)
{
    const LimitStateCase& c = GetParam();
    CribPrint run;
    handcheckedcrib::RunLimitState(run.lib, c.si);
    const auto doc = run.Print(c.kind);
    ASSERT_NE(doc, nullptr);
    const std::vector<std::string> lines = DocumentLines(*doc);
    ExpectInOrder(lines, c.expected);
    const bool hasSheets = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("４ ．１　設計条件") != std::string::npos;
    });
    EXPECT_EQ(hasSheets, c.kind == 1);
    // The first result row stands at 13900 on the sheet of the factors.
    const int row = TopOf(*doc, "D13");
    EXPECT_GE(row, 13900);
    EXPECT_LT(row, 14530);
    // Twelve list rows and the range row stay on the sheet.
    for (const reports::Problem& problem : doc->problems)
        ADD_FAILURE() << "sheet " << problem.sheet << ": " << problem.text;
}

INSTANTIATE_TEST_SUITE_P(BothUnitsBothKinds, LimitStateCrib, ::testing::ValuesIn(LimitStateCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvek::reaction::bodyreports::cribendtoend_test

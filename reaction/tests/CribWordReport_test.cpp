// The whole crib-frame Word report on the real WordOutput over the shipped
// templates: the report and the list of the hand-checked frame by allowable
// stress and by limit state, read back from the delivered document; every
// write finding its placeholder; every placeholder of the chapters' own
// templates filled by some case.

#include "RecordingReportDrivers.h"
#include "ReportFileDrivers.h"
#include "common/MessageSink.h"
#include "common/VbError.h"
#include "platform/reports/engine/ReportControl.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/CResSeinou.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/reports/PrnNoriDocEntry.h"
#include "reaction/engine/reports/WordReportDriver.h"
#include "reaction/tests/HandCheckedCribReport.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports::crib_word_report_test {
namespace {

namespace fs = std::filesystem;
using test_support::KeepingDelivery;
using test_support::ReadBack;

// The bar table the results name their bars from: row 1 D13.
const RebarTableRows& Bars()
{
    static const RebarTableRows rows{RebarRow{true, "D13", 0.995, 13, 1.267, 4.0}};
    return rows;
}

// A result of the limit-state check with every check reached and
// satisfied, stirrups placed.
std::shared_ptr<CResSeinouItem> LimitStateItem(const char* stirrup, float spacing)
{
    auto item = std::make_shared<CResSeinouItem>(&Bars());
    item->InitData();
    item->setIsSougouHantei(true);
    auto& t = *item->ResTekkinInf();
    t.setYobikeiIndex(1);
    t.setZaishitu("SD345");
    t.setn(3);
    t.setHaitiLen(1800);
    t.setc(40);
    t.setcs(100);
    t.seta(50);
    auto& st = *item->ResStirrupInf();
    st.setZaishitu("SD295A");
    st.setYobikei(stirrup);
    st.setPhaiw(10);
    st.setnw(2);
    st.sets(spacing);
    st.setStirrupAs(142.7f);
    auto& m = *item->ResMoment();
    m.setAlphaCalc(0.6f);
    m.setAlpha(0.6f);
    m.setEcuCalc(0.003f);
    m.setEcu(0.003f);
    m.setfcd(13.85f);
    m.setfyd(345);
    m.setp(0.00612f);
    m.setpb(0.0281f);
    m.setpb75(0.02108f);
    m.setSyousa_p_Hantei(1);
    m.setbeta(0.8f);
    m.setk1Calc(0.8f);
    m.setk1(0.8f);
    m.setk2(0.4f);
    m.setMu(95.2f);
    m.setMud(86.55f);
    m.setSyousa_Mud(0.52f);
    m.setSyousa_Mud_Fugou("≦");
    m.setSyousa_Mud_Hantei(1);
    auto& v = *item->ResSendan();
    v.setfvcdCalc(0.48f);
    v.setfvcd(0.48f);
    v.setBetadCalc(1.1f);
    v.setBetad(1.1f);
    v.setBetapCalc(0.85f);
    v.setBetap(0.85f);
    v.setVcd(60.1f);
    v.setfwyd(295);
    v.setZ(269.6f);
    v.setVsd(51.9f);
    v.setVyd(112.0f);
    v.setfwcdCalc(4.65f);
    v.setfwcd(4.65f);
    v.setVwcd(465.3f);
    v.setSyousaVwcdFugou("≦");
    v.setSyousaVwcdHantei(1);
    v.setSyousaVd(0.61f);
    v.setSyousaVdFugou("≦");
    v.setSyousaVdHantei(1);
    auto& h = *item->ResMageHibi();
    h.setwaBikou("を用いて、「一般の環境」として求める。");
    h.setwa(0.2f);
    h.setwaKeisuu(0.005f);
    h.setnDash(8);
    h.setK(0.27f);
    h.setj(0.91f);
    h.setSigmase(152.4f);
    h.setw(0.152f);
    h.setSyousaw(0.76f);
    h.setSyousaFugou("≦");
    h.setSyousaHantei(1);
    auto& sh = *item->ResSendanHibi();
    sh.setfvcdCalc(0.5f);
    sh.setfcd(18.46f);
    sh.setfvcd(0.5f);
    sh.setVcd(65.4f);
    sh.setVcd7(45.78f);
    sh.setVcd7Fugou("≧");
    sh.setVcd7Hantei(1);
    sh.setSigmawpd(88.0f);
    sh.setSyousaSigmawpd(0.73f);
    sh.setSyousaSigmawpdFugou("≦");
    sh.setSyousaSigmawpdHantei(1);
    auto& j = *item->ResTugite();
    j.setfbodCalc(1.85f);
    j.setfbod(1.846f);
    j.setc(40);
    j.setkc(1.5f);
    j.setAlpha(0.8f);
    j.setld(485);
    return item;
}

// The hand-checked crib frame of the body calculation in SI units: site-cast,
// continuous beams on the anchors in both directions, two spans of 2.0 m and
// overhangs of 0.5 m, one 300 × 300 section (d 220, d' 50), double bars,
// bearing checked, Td 200 kN. By hand (see the body calculation's test):
// A = 1.11 m2, q = 200 / 1.11 = 180.18 -> 181 kN/m2 ≦ qa 300; w = 200 / 4.0
// = 50 kN/m; Mmax = w·l²/8 = 25 kN·m, Ma = 6.25; x = 0.15 m, Smax = 5/8·w·l
// − x·w = 55 kN, Sa = 17.5. The ticked bars and their stresses are the
// fixture's: τc = Smax/(b·d) = 55000 / 66000 = 0.833 N/mm2 > τca 0.39.
struct CribFrameCase {
    HanryokuState lib;
    ReportState state;

    explicit CribFrameCase(bool limitState)
    {
        lib.DataPath = fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData";
        lib.UnitType = 1;
        lib.IsPrintPageNo = true;
        typHanInf& h = lib.HanInf;
        h.Type_Han = 0;
        h.WakuCalcType = limitState ? 0 : 1;
        h.Kouzou = 0;
        h.Buntan = 0;
        h.IsSiji = -1;
        lib.Han2Inf.PlateType = 0;

        ResultReportData& rd = lib.ReportData;
        rd.rdChikumei = "試験地区";
        rd.rdSokusenmei = "No.1";
        rd.rdBodyType = 1;
        rd.rdFrameMaterial = "コンクリート";
        rd.rdIsSiji = -1;
        rd.rdTd = rd.rdTdDash = 200;
        rd.rdHoseiCode = 1;
        rd.rdStructCode = 1;
        rd.rdRebarCode = 2;
        rd.rdShareCode = 1;
        rd.rdSectionCode = 1;
        rd.rdLhCode = rd.rdLwCode = 2;
        rd.rdWCode = 1;
        rd.rdLoadShareCode = 1;
        rd.rdShearStressCode = 1;
        rd.rdAreaCode = 1;
        rd.rdSendanCode = 1;
        rd.rdMmaxCode = rd.rdSmaxCode = 1;
        rd.rdMmaxHoseiCode = 2;
        rd.rdMmaxHoseiLimitCode = 2;
        rd.rdPlateCode = 1;
        rd.rdPIsCalc = 0;
        rd.rdSpanCount1 = rd.rdSpanCount2 = 2;
        rd.rdSpan1 = rd.rdSpan2 = 2.0;
        rd.rdOverhangA1 = rd.rdOverhangB1 = rd.rdOverhangA2 = rd.rdOverhangB2 = 0.5;
        rd.rdB = {300, 300, 300};
        rd.rdH = {300, 300, 300};
        rd.rdD = {220, 220, 220};
        rd.rdDc = {50, 50, 50};
        rd.rdSigmaCk = 18;
        rd.rdSigmaCa = 6;
        rd.rdTauCa = 0.39;
        rd.rdTauOa = 1.2;
        rd.rdSigmaSa = 180;
        rd.rdSiji = 300;
        rd.rdQ = 181;
        rd.rdSekimen = 1.11;
        rd.rdLh = rd.rdLw = 2.0;
        rd.rdW1 = rd.rdW2 = 50;
        rd.rdMmaxc = {25, 25, 25};
        rd.rdMmaxa = {6.25, 6.25, 6.25};
        rd.rdSmaxc = {55, 55, 55};
        rd.rdSmaxa = {17.5, 17.5, 17.5};
        rd.rdXs = {0.15, 0.15, 0.15};
        rd.rdMmax = {25, 25, 25};
        rd.rdSmax = {55, 55, 55};
        rd.rdAs1 = {721.5, 721.5, 0};
        rd.rdAs2 = {721.5, 721.5, 0}; // compression bars at the ratio 1.0
        // Bearing under a 200 mm square plate with a 95 mm box-out, at the
        // crossing of the 300 mm beams: A = 300 × 300 = 90000 mm2, Aa = 200²
        // − π × 95²／4 = 40000 − 7088 = 32912 mm2; σba1 = (0.25 + 0.05 ×
        // 90000／32912) × 18 = 6.96, σba2 = 0.5 × 18 = 9.0, σba = 6.96;
        // σb = 200 × 10³／32912 = 6.08 N/mm2 ≦ σba.
        rd.rdShiatsu2 = 200;
        rd.rdShiatsu3 = 95;
        rd.rdPunchA = 90000;
        rd.rdAa = 32912;
        rd.rdSba1 = 6.96;
        rd.rdSba2 = 9.0;
        rd.rdSigmaBa = 6.96;
        rd.rdSigmaB = 6.08;

        for (PrnHaikinDirection& d : rd.PrnHaikin) {
            PrnHaikinChosen& c = d.Chosen;
            c.TensionName = "D16";
            c.TensionCount = 3;
            c.As = 595.8f;
            c.TensionBarArea = 198.6f;
            c.TensionBarPerimeter = 50;
            c.CompressionName = "D13";
            c.CompressionCount = 2;
            c.As2 = 253.4f;
            c.CompressionBarArea = 126.7f;
            c.SigmaS = 152.3f;
            c.SigmaS2 = 40.1f;
            c.SigmaC = 4.82f;
            c.TauC = 0.833f;
            c.TauO = 1.19f;
            c.StirrupName = "D10";
            c.StirrupLegs = 2;
            c.StirrupBarArea = 71.33f;
            c.StirrupSpacing = 150;
            c.ShearConcrete = 22600;
            c.ShearStirrups = 32400;
            c.StirrupArea = 142.66f;
            c.StirrupAreaNeeded = 110.5f;
            c.AsOverB = 0.009f;
            c.P = 0.0038f;
            c.K = 0.348f;
            c.J = 0.884f;
            c.KOver2p = 19.33f;
            c.DepthX = 76.6f; // k・d = 0.348 × 220
            c.BarDiameter = 16;
            c.AnchorageLength = 640;
            c.OverallPasses = true;
            c.ShearReinforced = true;
            PrnHaikinListEntry& first = d.List[0];
            first.DoubleName = "D16";
            first.DoubleCount = 3;
            first.DoubleAs = 595.8;
            first.CompressionName = "D13";
            first.CompressionCount = 2;
            first.CompressionAs = 253.4;
            first.SigmaS = 152.3;
            first.SigmaS2 = 40.1;
            first.SigmaC = 4.82;
            first.TauC = 0.833;
            first.TauO = 1.19;
            first.StirrupText = "D10";
            first.SpacingText = "150(200)";
            first.ShearReinforced = true;
            first.OverallPasses = true;
            PrnHaikinListEntry& second = d.List[1];
            second = first;
            second.DoubleName = "D13";
            second.DoubleCount = 4;
            second.SigmaS = 196.4;
            second.SpacingText = "配置不可";
            second.OverallPasses = false;
            d.ListCount = 2;
        }

        auto stirrups = std::make_shared<CDataStirrupRange>();
        stirrups->IsSelect = -1;
        lib.CurStirrupRange = stirrups;
        auto keisuu = std::make_shared<CDataSeinouKeisuu>();
        keisuu->InitData();
        keisuu->fck = 24;
        keisuu->Ec = 25;
        keisuu->fyk = 345;
        keisuu->Es = 200;
        keisuu->fwyk = 295;
        auto& g = *keisuu->GammaKeisuu();
        for (int i = 1; i <= 2; ++i) {
            g.setGammaC(i, 1.3f);
            g.setGammaS(i, 1.0f);
            g.setGammaf(i, 1.0f);
            g.setGammaa(i, 1.0f);
            g.setGammai(i, 1.0f);
        }
        for (int i = 1; i <= 5; ++i)
            g.setGammab(i, 1.1f);
        lib.CurSeinouKeisuu = keisuu;
        auto run = std::make_shared<CResSeinou>();
        run->InitData();
        run->WakuInfo()->setb(300);
        run->WakuInfo()->seth(300);
        run->WakuInfo()->setd(220);
        run->setMd_Moment(25);
        run->setVd_Sendan(55);
        run->setMd_MageHibi(25);
        run->setVd_SendanHibi(55);
        lib.CurResSeinou = run;
        rd.SeinouItem = LimitStateItem("D10", 200);
        rd.SeinouList = std::make_shared<CResSeinouList>();
        rd.SeinouList->Add(LimitStateItem("D10", 200));
        rd.SeinouList->Add(LimitStateItem("D13", 0));
    }
};

// The writer on the test's own driver, whose faults are the writes that
// found no placeholder; texts written both ways fault only when neither
// kind is there.
class CheckedOutput : public reportfiles::OutputPrnRtnDoc {
public:
    using OutputPrnRtnDoc::OutputPrnRtnDoc;
    explicit CheckedOutput(docx::WordOutput& word) : OutputPrnRtnDoc(word), word_(word) {}
    bool InsertWordTemplate(std::string_view file) override
    {
        current_ = fs::path(file).stem().string();
        return OutputPrnRtnDoc::InsertWordTemplate(file);
    }
    void SetWordFieldBoth(std::string_view name, std::string_view text) override
    {
        const std::string single = "#" + std::string(name) + "#";
        const std::string numbered = "#" + std::string(name) + "_*#";
        const long first = word_.ReplaceField(single, text, false);
        const long all = word_.ReplaceField(numbered, text, true);
        if (first == 0 && all == 0)
            faults.push_back(current_ + ": no placeholder " + single + " or " + numbered);
        if (first != 0)
            written[current_].insert(single);
        if (all != 0)
            written[current_].insert(numbered);
    }
    void ReplaceLabel(std::string_view placeholder, std::string_view text) override
    {
        OutputPrnRtnDoc::ReplaceLabel(placeholder, text);
        written[current_].insert(std::string(placeholder));
    }

private:
    docx::WordOutput& word_;
    std::string current_;
};

struct Delivered {
    std::vector<std::string> paragraphs;
    std::map<std::string, std::string> parts;
    // Each row of the body's tables, its cells' texts joined by "|".
    std::vector<std::string> tableRows;
};

std::vector<std::string> TableRows(const ReadBack& back)
{
    std::vector<std::string> rows;
    for (const pugi::xml_node& table : back.Tables())
        for (pugi::xml_node tr = table.child("w:tr"); tr; tr = tr.next_sibling("w:tr")) {
            std::string row;
            for (pugi::xml_node tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
                row += (row.empty() && tc == tr.child("w:tc") ? "" : "|") + ReadBack::CellText(tc);
            rows.push_back(row);
        }
    return rows;
}

// The report through the Word driver's entry, delivered.
Delivered DeliveredReport(CribFrameCase& c, int kind)
{
    KeepingDelivery delivery;
    docx::WordOutput word(&delivery);
    RecordingMessageSink sink;
    WordReportRun run{.lib = c.lib, .state = c.state, .out = word, .sink = sink};
    StartWordReport(run, kind);
    EXPECT_EQ(delivery.calls, 1);
    EXPECT_TRUE(sink.messages.empty());
    const ReadBack back(delivery.bytes);
    if (const char* dump = std::getenv("CRIB_WORD_DUMP")) {
        std::ofstream out(std::string(dump) + std::to_string(kind) + (c.lib.HanInf.WakuCalcType == 0 ? "L" : "A"));
        for (const std::string& p : back.Paragraphs())
            out << p << "\n";
    }
    return {back.Paragraphs(), back.parts, TableRows(back)};
}

std::string Text(const std::vector<std::string>& paragraphs)
{
    std::string all;
    for (const std::string& p : paragraphs)
        all += p + "\n";
    return all;
}

// Each line appears in order, each after the one before.
void ExpectInOrder(const std::vector<std::string>& paragraphs, const std::vector<std::string>& lines)
{
    auto from = paragraphs.begin();
    for (const std::string& line : lines) {
        const auto found = std::find(from, paragraphs.end(), line);
        EXPECT_NE(found, paragraphs.end()) << "missing or out of order: " << line;
        if (found != paragraphs.end())
            from = found + 1;
    }
}

void ExpectNoPlaceholderLeft(const std::vector<std::string>& paragraphs)
{
    const std::regex placeholder("#[^#\\s]+#");
    for (const std::string& p : paragraphs)
        EXPECT_FALSE(std::regex_search(p, placeholder)) << p;
}

// Every write of the report finds its placeholder in the shipped templates.
void ExpectEveryWriteFound(CribFrameCase& c, int kind)
{
    reportfiles::KeepDocument keep;
    docx::WordOutput word(&keep);
    word.BeginDocument();
    word.SetTemplateFolder(c.lib.DataPath / "Form");
    c.state.PrintKind = static_cast<std::int16_t>(kind);
    c.state.PrintUnit = 2;
    c.state.FormPath = (c.lib.DataPath / "Form" / "").string();
    CheckedOutput out(word);
    RecordingMessageSink sink;
    PrnNoriDocReport::PrintCribFrameReport(out, c.state, c.lib, sink);
    EXPECT_EQ(word.Status(), 0) << word.ErrorText();
    EXPECT_EQ(out.faults, std::vector<std::string>{});
}

TEST(CribWordReport, AllowableStressReportInChapterOrderWithTheHandCheckedValues)
{
    CribFrameCase c(false);
    const Delivered doc = DeliveredReport(c, 1);
    const std::vector<std::string>& p = doc.paragraphs;
    ExpectInOrder(p, {
                         "のり枠工の設計計算報告書",
                         "Mmax ＝ 25.00 (kN･m)　Smax ＝ 55.00 (kN)",
                         "必要鉄筋量 As ＝ 721.5 (mm2)　圧縮鉄筋量 As' ＝ 721.5 (mm2)",
                         // Each chapter under its own title, its sections after it,
                         // headed as the printed report heads them.
                         "1.　のり枠工の設計計算",
                         "1.1　計算方法",
                         "1.3　設計方法",
                         "2.　のり枠の形状寸法",
                         "2.1　設計アンカー力",
                         "設計アンカー力　Td ＝ 200.0 (kN/本)",
                         "2.2　のり枠の形状と断面",
                         "2.3　使用材料および許容応力度",
                         "3.　地盤の支持力",
                         // A = (2.00 + 2.00 − 0.300) × 0.300 = 1.11 m²; q = 200.0 / 1.11
                         // = 180.2, rounded up to 181 as the page says.
                         "接地面積　A ＝ (ℓ1＋ℓ2－b)・b ＝ (2.00＋2.00－0.300)×0.300 ＝ 1.11 m2",
                         "地盤反力度　q ＝ Td／A ＝ 200.0／1.11 ＝ 181 (kN/m2)",
                         "（q は 小数点以下を切り上げる。）",
                         "q ＝ 181 (kN/m2) ≦ qa ＝ 300 (kN/m2)　…　OK",
                         "4.1　荷重",
                         // Both beams share the load: w = 200.0 / (2.00 + 2.00) = 50.00.
                         "w1 ＝ w2 ＝ Td／(lh＋lw) ＝ 200.0／(2.00＋2.00) ＝ 50.00 (kN/m)",
                         // Mc = 50.00 × 2.00² / 8 = 25.00; Ma = 50.00 × 0.50² / 2 = 6.25;
                         // Sc = 5/8 × 50.00 × 2.00 − 50.00 × 0.150 = 62.50 − 7.50 = 55.00.
                         "支間部　Mc ＝ 1／8・w・ℓ12 ＝ 1／8×50.00×2.002 ＝ 25.00 (kN･m)",
                         "張出し部　Ma ＝ w・ℓ1a2／2 ＝ 50.00×0.502／2 ＝ 6.25 (kN･m)",
                         "支間部　Sc ＝ 5／8・w・ℓ1－w・x ＝ 5／8×50.00×2.00－50.00×0.150 ＝ 55.00 (kN)",
                         "Mmax ＝ 25.00 (kN･m)",
                         "Smax ＝ 55.00 (kN)",
                         "5.　断面の照査（複鉄筋）",
                         "5.1　曲げ応力度の照査",
                         "σs ＝ 152.3 (N/mm2) ≦ σsa ＝ 180.0 (N/mm2)　…　OK",
                         // τc = 55.00 × 10³ / (300 × 220) = 0.833 > 0.390: the stirrups
                         // carry the shear, checked in 5.3.
                         "τc ＝ Smax／(b・d) ＝ 55.00×103／(300×220) ＝ 0.833 (N/mm2)",
                         "τc ＝ 0.833 (N/mm2) ＞ τca ＝ 0.390 (N/mm2)　…　スターラップで受ける",
                         "5.3　スターラップの照査",
                         // Sv = 55000 − 22600 = 32400 with the run's Sc.
                         "スターラップの負担するせん断力　Sv ＝ Smax － Sc ＝ 55.00×103－22600 ＝ 32400 (N)",
                         "6.　支圧応力度の照査",
                         "6.1　支圧面積",
                         "支圧面積　Aa ＝ u2－π・D2／4 ＝ 2002－π×952／4 ＝ 32912 (mm2)",
                         "σb ＝ 6.08 (N/mm2) ≦ σba ＝ 6.96 (N/mm2)　…　OK", // each with its unit
                         "7.　鉄筋の継手",
                         // ℓd = 180.0 × 16.0 / (4 × 1.20) = 640.
                         "重ね継手長　ℓd ＝ σsa・φ／(4・τoa) ＝ 180.0×16.0／(4×1.20) ＝ 640 mm",
                     });
    ExpectNoPlaceholderLeft(p);
    EXPECT_TRUE(std::any_of(doc.parts.begin(), doc.parts.end(),
                            [](const auto& part) { return part.first.find("footer") != std::string::npos; }));
    ExpectEveryWriteFound(c, 1);
}

// The same frame in gravitational units (1 tf = 10 kN): q = 20 / 1.11 =
// 18.02 -> 18.1 tf/m2, w = 5.0 tf/m, Mmax = 2.5 tf·m, Smax = 5.5 tf, each
// with its gravitational unit; the section check prints the section in cm.
TEST(CribWordReport, GravitationalReportPrintsTheHandCheckedValuesAndSectionsInCentimetres)
{
    CribFrameCase c(false);
    c.lib.UnitType = 0;
    ResultReportData& rd = c.lib.ReportData;
    rd.rdTd = rd.rdTdDash = 20;
    rd.rdSiji = 30;
    rd.rdQ = 18.1;
    rd.rdW1 = rd.rdW2 = 5;
    rd.rdMmaxc = rd.rdMmax = {2.5, 2.5, 2.5};
    rd.rdMmaxa = {0.625, 0.625, 0.625};
    rd.rdSmaxc = rd.rdSmax = {5.5, 5.5, 5.5};
    rd.rdSmaxa = {1.75, 1.75, 1.75};
    rd.rdAs1 = {7.215, 7.215, 0};
    rd.rdAs2 = {7.215, 7.215, 0};
    const Delivered doc = DeliveredReport(c, 1);
    ExpectInOrder(doc.paragraphs, {
                                      "設計アンカー力　Td ＝ 20.0 (tf/本)",
                                      "地盤反力度　q ＝ Td／A ＝ 20.0／1.11 ＝ 18.1 (tf/m2)",
                                      "q ＝ 18.1 (tf/m2) ≦ qa ＝ 30.0 (tf/m2)　…　OK",
                                      "w1 ＝ w2 ＝ Td／(lh＋lw) ＝ 20.0／(2.00＋2.00) ＝ 5.00 (tf/m)",
                                      "支間部　Mc ＝ 1／8・w・ℓ12 ＝ 1／8×5.00×2.002 ＝ 2.50 (tf･m)",
                                      "張出し部　Ma ＝ w・ℓ1a2／2 ＝ 5.00×0.502／2 ＝ 0.63 (tf･m)",
                                      "支間部　Sc ＝ 5／8・w・ℓ1－w・x ＝ 5／8×5.00×2.00－5.00×0.150 ＝ 5.50 (tf)",
                                      "5.1　曲げ応力度の照査",
                                      "b ＝ 30.0 (cm)　d ＝ 22.0 (cm)　d' ＝ 5.0 (cm)",
                                  });
    ExpectNoPlaceholderLeft(doc.paragraphs);
}

TEST(CribWordReport, AllowableStressListRowsAndVerdicts)
{
    CribFrameCase c(false);
    const Delivered doc = DeliveredReport(c, 2);
    const std::string text = Text(doc.paragraphs);
    EXPECT_NE(text.find("のり枠工の設計計算一覧表"), std::string::npos);
    // No chapter of the report follows the list.
    EXPECT_EQ(text.find("鉄筋応力度の照査"), std::string::npos);
    // Double bars on one section: one row per arrangement, pictures of the
    // SI page; the second row's stirrups fit nowhere. The columns: the
    // stresses (σs' with them), both bars, both areas, the stirrups.
    ExpectInOrder(doc.tableRows, {"σs|σc|τc|τo|σs'|引張鉄筋|圧縮鉄筋|鉄筋量|スター|間隔|判定",
                                  "|||||鉄筋径|本数|鉄筋径|本数|引張|圧縮|ラップ||", "(N/mm2)|||||(mm2)||(mm)|",
                                  "152.3|4.82|0.833|1.190|40.10|D16|3|D13|2|595.8|253.4|D10|150※|OK",
                                  "196.4|4.82|0.833|1.190|40.10|D13|4|D13|2|595.8|253.4|D10|不可|OUT"});
    ExpectInOrder(doc.paragraphs,
                  {"※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。"});
    ExpectNoPlaceholderLeft(doc.paragraphs);
    ExpectEveryWriteFound(c, 2);
}

TEST(CribWordReport, LimitStateReportInChapterOrder)
{
    CribFrameCase c(true);
    const Delivered doc = DeliveredReport(c, 1);
    const std::vector<std::string>& p = doc.paragraphs;
    const std::string text = Text(p);
    // No allowable-stress chapter: the sheets take its place.
    EXPECT_EQ(text.find("2.2　許容応力度"), std::string::npos);
    EXPECT_EQ(text.find("2.3　許容応力度"), std::string::npos);
    EXPECT_EQ(text.find("鉄筋応力度の照査"), std::string::npos);
    ExpectInOrder(p, {
                         "のり枠工の設計計算報告書",
                         "1.3　設計方法",
                         "3.　地盤の支持力",
                         "q ＝ 181 (kN/m2) ≦ qa ＝ 300 (kN/m2)　…　OK",
                         "4.1　荷重",
                         // The sheets' chapter opens with its heading.
                         "5.　断面の性能照査",
                         "5.1　設計条件",
                         "コンクリートの設計基準強度(圧縮強度の特性値)　f'ck ＝ 24 N/mm2",
                         "6.　支圧応力度の照査",
                         "6.1　支圧面積",
                         "コンクリートの設計基準強度　f'ck ＝ 18.0 (N/mm2)",
                         "7.　鉄筋の継手",
                         "(1) 軸方向鉄筋　D13×3 本　φ ＝ 13.0 mm",
                         "重ね継手長　ℓd ＝ α・fyd・φ／(4・fbod) ＝ 0.8×345×13.0／(4×1.846) ＝ 485 mm",
                     });
    // The frame material stands wherever the sheets name it, however often
    // a sheet does: never a line opening with the word that follows the
    // name ("の設計圧縮強度", "が負担する…", "腹部の…").
    ExpectInOrder(p, {"コンクリートが負担する設計せん断耐力 Vcd は、以下のように計算できる。",
                      "コンクリートの設計圧縮強度　f'cd ＝ f'ck／γc ＝ 24 ／ 1.30 ＝ 18.46 N/mm2"});
    for (const std::string& line : p)
        for (const std::string_view after : {"の設計", "のせん断", "のヤング", "の終局", "が負担", "腹部"})
            EXPECT_FALSE(line.starts_with(after)) << "the material's name left out: " << line;
    ExpectNoPlaceholderLeft(p);
    ExpectEveryWriteFound(c, 1);
}

TEST(CribWordReport, LimitStateListHoldsEveryResult)
{
    CribFrameCase c(true);
    const Delivered doc = DeliveredReport(c, 2);
    const std::string text = Text(doc.paragraphs);
    // Item 1: stirrups every 200 mm, every check reached; item 2: no
    // spacing works, so only its bars and verdict. The range row is item 1's,
    // its numbers as the result holds them.
    // Each value in its column; the limits under the columns they limit.
    ExpectInOrder(doc.tableRows,
                  {"鉄筋径|本数|スター|間隔|鉄筋比|曲げ|斜め|せん断|曲げ|せん断|判定",
                   "||ラップ||||圧縮||ひび割れ|ひび割れ|", "D13|3|D10|200|0.00612|0.52|112.00|0.61|0.76|0.73|OK",
                   "D13|3|D13|配置不可|||||||OK", "制限値|≦0.02108||≦465.3||||"});
    EXPECT_EQ(text.find("5.1　設計条件"), std::string::npos);
    ExpectNoPlaceholderLeft(doc.paragraphs);
    ExpectEveryWriteFound(c, 2);
}

// The chapter number a template prints: the first "節" written after it
// (empty when it prints none, "-" when the template is not there).
std::string ChapterOf(const recording::Log& log, const std::string& templ)
{
    auto it = std::find(log.begin(), log.end(), "template " + templ);
    if (it == log.end())
        return "-";
    for (++it; it != log.end() && it->rfind("template ", 0) != 0; ++it) {
        for (const char* op : {"wfield 節=", "wfieldall 節=", "wfieldboth 節="})
            if (it->rfind(op, 0) == 0)
                return it->substr(std::string(op).size());
    }
    return "";
}

TEST(CribWordReport, ChaptersUnderTheirConditionsWithTheirNumbers)
{
    struct Case {
        const char* what;
        std::function<void(CribFrameCase&)> change;
        // Chapter numbers of the loads, the section check, the bearing
        // stress, the anchor plate and the joints ("-": not written).
        const char* loads;
        const char* section;
        const char* section2;
        const char* punching;
        const char* plate;
        const char* joints;
    };
    const Case cases[] = {
        {"bearing checked", [](CribFrameCase&) {}, "4", "5", "-", "6", "-", "7"},
        {"no bearing check",
         [](CribFrameCase& c) {
             c.lib.HanInf.IsSiji = 0;
             c.lib.ReportData.rdIsSiji = 0;
         },
         "3", "4", "-", "5", "-", "6"},
        {"a section per direction", [](CribFrameCase& c) { c.lib.ReportData.rdSectionCode = 2; }, "4", "5", "6", "7",
         "-", "8"},
        {"printed after the automatic calculation's caution",
         [](CribFrameCase& c) { c.lib.ReportData.AutomaticPrint = true; }, "4", "5", "-", "-", "-", "6"},
        {"a calculated steel plate", [](CribFrameCase& c) { c.lib.ReportData.rdPIsCalc = -1; }, "4", "5", "-", "6", "7",
         "8"},
        {"a calculated SSL plate has no bearing-stress chapter",
         [](CribFrameCase& c) {
             c.lib.ReportData.rdPIsCalc = -1;
             c.lib.ReportData.rdPlateCode = 4;
         },
         "4", "5", "-", "-", "6", "7"},
        {"bars handed in by the automatic design",
         [](CribFrameCase& c) {
             c.lib.ReportData.rdPIsCalc = -1;
             c.lib.SelectTekkin = "D13";
         },
         "4", "5", "-", "6", "-", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CribFrameCase frame(false);
        c.change(frame);
        recording::Log log;
        recording::RecordingPrnRtnDoc out(log);
        RecordingMessageSink sink;
        frame.state.PrintKind = 1;
        PrnNoriDocReport::PrintCribFrameReport(out, frame.state, frame.lib, sink);
        const auto loads = std::find_if(log.begin(), log.end(),
                                        [](const std::string& l) { return l.rfind("template N141_", 0) == 0; });
        ASSERT_NE(loads, log.end());
        EXPECT_EQ(ChapterOf(log, loads->substr(std::string("template ").size())), c.loads);
        const bool separate = frame.lib.ReportData.rdSectionCode == 2;
        EXPECT_EQ(ChapterOf(log, "N152_2.doc"), c.section);
        if (separate) {
            // The horizontal beams' pages follow the vertical ones'.
            const auto second = std::find(std::find(log.begin(), log.end(), "template N152_2.doc") + 1, log.end(),
                                          "template N152_2.doc");
            ASSERT_NE(second, log.end());
            EXPECT_EQ(ChapterOf(recording::Log(second, log.end()), "N152_2.doc"), c.section2);
        }
        EXPECT_EQ(ChapterOf(log, "N171_1_1.doc"), c.punching);
        const std::string plate = frame.lib.ReportData.rdPlateCode == 4 ? "N191_SSLAncPlate2.doc" : "N191_1.doc";
        EXPECT_EQ(ChapterOf(log, plate), c.plate);
        EXPECT_EQ(ChapterOf(log, "NTugite.doc"), c.joints);
        EXPECT_EQ(log.back(), "pagenumbers 1 0");
        EXPECT_EQ(frame.state.BodyName, "のり枠");
        EXPECT_EQ(frame.state.PlateName, "のり枠");
    }
}

TEST(CribWordReport, LimitStateFrameTakesTheSheetsAndNoAllowableStresses)
{
    CribFrameCase frame(true);
    frame.lib.IsPrintPageNo = false;
    recording::Log log;
    recording::RecordingPrnRtnDoc out(log);
    RecordingMessageSink sink;
    frame.state.PrintKind = 1;
    PrnNoriDocReport::PrintCribFrameReport(out, frame.state, frame.lib, sink);
    EXPECT_EQ(std::count(log.begin(), log.end(), "template N123.doc"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "template N152_2.doc"), 0);
    EXPECT_EQ(ChapterOf(log, "N15S01_1.doc"), "5");
    EXPECT_EQ(ChapterOf(log, "N171_1_1.doc"), "6");
    EXPECT_EQ(ChapterOf(log, "NTugiteSeinou1.doc"), "7");
    EXPECT_EQ(std::count(log.begin(), log.end(), "pagenumbers 1 0"), 0);
}

TEST(CribWordReport, UnknownBeamChoiceStopsBeforeAnyPage)
{
    CribFrameCase frame(false);
    frame.lib.HanInf.Buntan = 3;
    recording::Log log;
    recording::RecordingPrnRtnDoc out(log);
    RecordingMessageSink sink;
    EXPECT_THROW(PrnNoriDocReport::PrintCribFrameReport(out, frame.state, frame.lib, sink), VbError);
    EXPECT_TRUE(log.empty());
}

// Every placeholder of the templates the chapters insert is filled by some
// case, in both unit systems.
TEST(CribWordReport, ChapterTemplatesHoldOnlyPlaceholdersTheChaptersFill)
{
    reportfiles::KeepDocument keep;
    docx::WordOutput word(&keep);
    CheckedOutput out(word);
    std::set<std::string> used;
    docx::WriteTrace trace;
    word.SetTrace(&trace);
    struct Scenario {
        std::int16_t unit, structure, rebar, section, share, loadShare, reduction, limit, stress, sendan;
        bool limitState, stirrups;
        double x, fbodCalc;
    };
    const Scenario scenarios[] = {
        {1, 2, 1, 1, 1, 1, 2, 2, 1, 1, false, true, 0.15, 1.8}, {2, 2, 2, 2, 1, 2, 1, 2, 2, 2, false, true, 0, 1.8},
        {2, 2, 1, 1, 2, 3, 2, 1, 1, 1, false, false, 0.2, 1.8}, {1, 1, 2, 2, 3, 1, 1, 1, 2, 1, false, false, 0, 1.8},
        {2, 1, 2, 1, 1, 1, 1, 1, 1, 1, true, true, 0.15, 3.4},  {1, 2, 1, 1, 1, 1, 1, 1, 1, 1, true, false, 0.15, 1.8},
        {1, 2, 1, 2, 1, 1, 1, 1, 1, 1, false, true, 0.15, 1.8}, {2, 2, 2, 1, 1, 1, 1, 1, 1, 1, false, true, 0.15, 1.8},
    };
    for (const Scenario& s : scenarios) {
        CribFrameCase c(s.limitState);
        c.lib.UnitType = static_cast<std::int16_t>(s.unit - 1);
        c.lib.HanInf.Kouzou = static_cast<std::int16_t>(s.structure - 1);
        c.lib.HanInf.Buntan = static_cast<std::int16_t>(s.share - 1);
        c.lib.ReportElasticLength = 0.45f;
        ResultReportData& rd = c.lib.ReportData;
        rd.rdStructCode = s.structure;
        rd.rdRebarCode = s.rebar;
        rd.rdSectionCode = s.section;
        rd.rdShareCode = s.share;
        rd.rdLoadShareCode = s.loadShare;
        rd.rdMmaxHoseiCode = s.reduction;
        rd.rdMmaxHoseiLimitCode = s.limit;
        rd.rdShearStressCode = s.stress;
        rd.rdSendanCode = s.sendan;
        rd.rdXs = {s.x, s.x, s.x};
        rd.rdP1 = 180;
        rd.rdP2 = 120;
        if (!s.stirrups) {
            for (PrnHaikinDirection& d : rd.PrnHaikin)
                d.Chosen.StirrupName = "";
            c.lib.CurStirrupRange->IsSelect = 0;
        }
        rd.SeinouItem->ResTugite()->setfbodCalc(static_cast<float>(s.fbodCalc));
        for (const int kind : {1, 2}) {
            word.BeginDocument();
            word.SetTemplateFolder(c.lib.DataPath / "Form");
            c.state.PrintKind = static_cast<std::int16_t>(kind);
            c.state.PrintUnit = s.unit;
            c.state.FormPath = (c.lib.DataPath / "Form" / "").string();
            RecordingMessageSink sink;
            trace.templates.clear();
            PrnNoriDocReport::PrintCribFrameReport(out, c.state, c.lib, sink);
            EXPECT_EQ(word.Status(), 0) << word.ErrorText();
            for (const std::string& t : trace.templates)
                used.insert(fs::path(t).stem().string());
        }
    }
    word.SetTrace(nullptr);
    EXPECT_EQ(out.faults, std::vector<std::string>{});
    // The templates of these chapters, all of which the cases reach; the
    // list pages hold more rows than the cases fill.
    std::vector<std::string> pages;
    for (const char* page :
         {"NS141_2",        "NS141_3",        "NS141_4",        "NS142_1",        "NS142_2",        "NS142_3",
          "NS143_1",        "NS143_2",        "N152_1",         "N152_2",         "N152_3",         "N153_1",
          "N15X_1",         "N15X_2",         "N15X_3",         "N15X_4",         "N15y_1",         "N15y_2",
          "NTugiteSeinou1", "NTugiteSeinou2", "NTugiteSeinou3", "NTugiteSeinou4", "NTugiteSeinou5", "NTugiteSeinou6",
          "F100_1T_4",      "F100_1S_1",      "F100_1S_2"}) {
        EXPECT_EQ(used.count(page), 1u) << page << " never inserted";
        pages.emplace_back(page);
    }
    for (const char* page : {"I_1", "I_3", "I_5", "I_7", "F100_5_3", "F100_5_4"})
        EXPECT_EQ(used.count(page), 1u) << page << " never inserted";
    reportfiles::ExpectPlaceholdersFilled(pages, out);
}

// ---------------------------------------------------------------------------
// The hand-checked frame calculated as the program runs it (by allowable
// stress, SI) and reported through the library's own runs, each of which
// loads the report data block from the calculated records.

struct CalculatedCrib {
    RecordingMessageSink sink;
    clsHanryoku lib{sink};

    std::vector<std::string> Word()
    {
        KeepingDelivery delivery;
        docx::WordOutput word(&delivery);
        lib.RunWordReport(word, 1, {});
        EXPECT_EQ(delivery.calls, 1);
        if (delivery.calls != 1)
            return {};
        return ReadBack(delivery.bytes).Paragraphs();
    }

    // The printed report's texts, each line the texts of one height from
    // left to right.
    std::vector<std::string> Printed()
    {
        reports::ReportControl control;
        const auto doc = lib.RunPageFormReport(control, 1);
        std::vector<std::string> lines;
        if (doc == nullptr) {
            ADD_FAILURE() << "no printed report";
            return lines;
        }
        for (const reports::Sheet& sheet : doc->sheets) {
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
        }
        return lines;
    }
};

// The SS400 allowables of the plate checks, long-term: σsa 140, τsa 80 N/mm2.
void GiveSteelAllowables(clsHanryoku& lib)
{
    MutableState(lib).Tables.SteelAllowableSS400 = {SteelAllowableRow{1400, 2100, 140, 210},
                                                    SteelAllowableRow{800, 1200, 80, 120}};
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool HasText(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The plate of a case calculated by allowable stress, with D2 = 60, c =
// 40, t = 25 mm and the SS400 allowables.
void CalculatePlate(CalculatedCrib& c, bool si, std::int16_t plate)
{
    GiveSteelAllowables(c.lib);
    handcheckedcrib::RunAllowableStress(c.lib, si, [plate](typHanInf& rec) {
        rec.PPlate = plate;
        rec.PIsCalc = -1;
        rec.PKyoyou = 0;
        rec.PNut = 60;
        rec.PAtsusa = 25;
        rec.PAna = 40;
        if (plate == 3) {
            rec.PSayou = 150;
            rec.PAncplateAna = 40;
            rec.PPoason = 0.3f;
        }
    });
}

// The paragraphs of the chapter whose heading holds `title`, up to the
// joints that follow it.
std::vector<std::string> PlateChapter(const std::vector<std::string>& paragraphs, const std::string& title)
{
    const auto from = std::find_if(paragraphs.begin(), paragraphs.end(),
                                   [&](const std::string& p) { return p.find(title) != std::string::npos; });
    const auto to = std::find_if(from, paragraphs.end(),
                                 [](const std::string& p) { return p.find("鉄筋の継手") != std::string::npos; });
    return {from, to};
}

// No SI label is left beside the gravitational values of a plate chapter.
void ExpectNoSiLabel(const std::vector<std::string>& chapter)
{
    EXPECT_FALSE(chapter.empty());
    for (const std::string& p : chapter)
        for (const char* si : {"kN", "N/mm", "N･mm"})
            EXPECT_EQ(p.find(si), std::string::npos) << si << " in: " << p;
}

// KTB plate, D2 = 60, t = 25, c = 40, u = 200, D1 = 95 mm, Td = 200 kN:
//   U = π·60 = 188.5 mm; As = 188.5·25 = 4712.5 -> 4713 mm2
//   τ = 200000 / 4713 = 42.44 -> 42.5 (rounded up) ≦ τsa 80
//   M = 200000 / 4 · (95 − 60) / 2 = 875000 N·mm; Z = 25²·(200 − 40) / 6 = 16666 mm3
//   σ = 875000 / 16666 = 52.502 -> 52.6 (rounded up) ≦ σsa 140
// In gravitational units, Td = 20 tf, τsa 800, σsa 1400 kgf/cm2:
//   τ = 20.0×10³ kgf / 4713 mm2 = 4.2436 kgf/mm2 = 424.36 -> 424.4 kgf/cm2
//   M = 20.0×10³ / 4 · (9.5 − 6.0) / 2 = 8750 kgf·cm (= 87500 kgf·mm)
//   σ = 87500 / 16666 = 5.2502 kgf/mm2 = 525.02 -> 525.1 kgf/cm2
// The Word page printed them beside "kN" and "N/mm2", M and Z without units
// and τsa a second time on the bending check without one; the printed page M,
// Z, U and As without units.
TEST(CribWordReportCalculated, KtbPlateChapterPrintsTheCalculatedPlate)
{
    struct Case {
        bool si;
        std::vector<std::string> word, printed;
    };
    // The printed pages read their superscripts apart ("mm 2" is mm²).
    const Case cases[] = {
        {true,
         {"Td ＝ 200.0 (kN)　σsa ＝ 140.0 (N/mm2)", "(1) せん断に対する検討　τsa ＝ 80.0 (N/mm2)",
          "U ＝ π・D2 ＝ π×60 ＝ 188.5 mm　As ＝ U・t ＝ 188.5×25 ＝ 4713 mm2",
          "τ ＝ Td／As ＝ 200.0 ×10³／4713 ＝ 42.5 (N/mm2)≦ τsa ＝ 80.0 (N/mm2)　…　OK",
          "Z ＝ t2・(u－c)／6 ＝ 252×(200－40)／6 ＝ 16666 mm3",
          "σ ＝ M／Z ＝ 875000 ／16666 ＝ 52.6 (N/mm2)≦ σsa ＝ 140.0 (N/mm2)　…　OK"},
         {"Td ＝ 200.0 (kN) 　σsa ＝ 140.0 (N/mm 2 )", "188.5 mm　As ＝ U・t ＝ 188.5 × 25 ＝ 4713 mm 2",
          "＝ 42.5 (N/mm 2 ) ≦ τsa ＝ 80.0 (N/mm 2 ) 　…　 OK", "／4×( 95 － 60 )／2  ＝ 875000 (N･mm)",
          "σ ＝ M／Z ＝ 875000 ／ 16666 ＝ 52.6 (N/mm 2 ) ≦ σsa ＝ 140.0 (N/mm 2 ) 　…　 OK"}},
        {false,
         {"Td ＝ 20.0 (tf)　σsa ＝ 1400.0 (kgf/cm2)", "(1) せん断に対する検討　τsa ＝ 800.0 (kgf/cm2)",
          "U ＝ π・D2 ＝ π×60 ＝ 188.5 mm　As ＝ U・t ＝ 188.5×25 ＝ 4713 mm2",
          "τ ＝ Td／As ＝ 20.0 ×10⁵／4713 ＝ 424.4 (kgf/cm2)≦ τsa ＝ 800.0 (kgf/cm2)　…　OK",
          "Z ＝ t2・(u－c)／6 ＝ 252×(200－40)／6 ＝ 16666 mm3",
          "σ ＝ M／Z ＝ 8750 ×10³／16666 ＝ 525.1 (kgf/cm2)≦ σsa ＝ 1400.0 (kgf/cm2)　…　OK"},
         {"Td ＝ 20.0 (tf) 　σsa ＝ 1400   (kgf/cm 2 )", "188.5 mm　As ＝ U・t ＝ 188.5 × 25 ＝ 4713 mm 2",
          "＝ 424.4 (kgf/cm 2 ) ≦ τsa ＝ 800   (kgf/cm 2 ) 　…　 OK", "／2 ／10  ＝ 8750 (kgf･cm)",
          "σ ＝ M／Z ＝ 8750 ×10³ ／ 16666 ＝ 525.1 (kgf/cm 2 ) ≦ σsa ＝ 1400   (kgf/cm 2 ) 　…　 OK"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.si ? "SI" : "gravitational");
        CalculatedCrib c;
        CalculatePlate(c, k.si, 2);
        const std::vector<std::string> word = c.Word();
        ExpectInOrder(word, k.word);
        if (!k.si)
            ExpectNoSiLabel(PlateChapter(word, "アンカープレートの照査（ＫＴＢ）"));
        // The printed stresses with their unit, Td, M, Z and the sizes with theirs.
        const std::vector<std::string> printed = c.Printed();
        for (const std::string& text : k.printed)
            EXPECT_TRUE(HasText(printed, text)) << text;
    }
}

// With the anchor force corrected for a skew of 30° (Td' = 200·cos 30° =
// 173.2 kN) the steel plate works with Td': Px = 173.2×10³/2 = 86600 N,
// M = 86600×95/4 = 2056750 N·mm, t' = √(6×2056750/(200×140.0)) = √440.7 =
// 20.99 -> 21.0 mm. The KTB check works with Td itself (τ = 200000/4713 =
// 42.5 N/mm2): its page names it Td (it called the value Td').
TEST(CribWordReportCalculated, CorrectedForceNamesTheForceEachPlateWorksWith)
{
    struct Case {
        std::int16_t plate;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0,
         {"設計アンカー力　Td' ＝ 173.2 (kN)　鋼材の許容曲げ応力度　σsa ＝ 140.0 (N/mm2)",
          "Px ＝ Td'／2 ＝ 173.2×103／2 ＝ 86600 (N)", "M ＝ Px・D1／4 ＝ 86600×95／4 ＝ 2056750 (N･mm)",
          "t' ＝ √(6・M／(u・σsa)) ＝ √(6×2056750／(200×140.0))", "＝ 21.0 (mm)",
          "決定厚　t ＝ 25 mm ≧ t' ＝ 21.0 mm 　…　OK"}},
        {2,
         {"Td ＝ 200.0 (kN)　σsa ＝ 140.0 (N/mm2)",
          "τ ＝ Td／As ＝ 200.0 ×10³／4713 ＝ 42.5 (N/mm2)≦ τsa ＝ 80.0 (N/mm2)　…　OK"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("plate " + std::to_string(k.plate));
        CalculatedCrib c;
        GiveSteelAllowables(c.lib);
        handcheckedcrib::RunAllowableStress(c.lib, true, [&](typHanInf& rec) {
            rec.PPlate = k.plate;
            rec.PIsCalc = -1;
            rec.PKyoyou = 0;
            rec.PNut = 60;
            rec.PAtsusa = 25;
            rec.PAna = 40;
            rec.Hosei = 1;
            rec.Hosei_H = 30;
            rec.Hosei_V = 0;
        });
        const std::vector<std::string> word = c.Word();
        ExpectInOrder(word, k.lines);
        if (k.plate == 2)
            EXPECT_FALSE(HasText(word, "Td' ＝ 200.0")) << "Td's value named Td'";
    }
}

// The Word steel-plate chapter of the same plate (u = 200, D1 = 95, D2 = 60,
// c = 40, t = 25 mm), each formula with the values it works with, worked in
// N and mm in SI and in kgf and cm in gravitational units (superscripts
// read back as plain digits: 10³ reads "103"):
//   association, SI: Px = Td'/2 = 200.0×10³/2 = 100000 N;
//     M = Px·D1/4 = 100000×95/4 = 2375000 N·mm;
//     t' = √(6×2375000/(200×140.0)) = √508.9 = 22.56 -> 22.6 mm
//   association, gravitational: Px = 20.0×10³/2 = 10000 kgf;
//     M = 10000×9.5/4 = 23750 kgf·cm; t' = √(6×23750/(20.0×1400.0)) =
//     √5.089 = 2.256 -> 2.26 cm, shown 2.3
//   SEEE, SI: Px = Td'/4 = 50000 N; M = Px/2·(D1 − D2) = 25000×35 = 875000
//     N·mm; t' = √(6×875000/((200 − 40)×140.0)) = √234.4 = 15.31 -> 15.4 mm
//   SEEE, gravitational: Px = 5000 kgf; M = 2500×(9.5 − 6.0) = 8750 kgf·cm;
//     t' = √(6×8750/((20.0 − 4.0)×1400.0)) = √2.344 = 1.531 -> 1.54 cm,
//     shown 1.5
// The page printed "Px ＝ Td／u2 ＝ 10000 ×103" and "M ＝ 23750" without a
// unit, t' in "(mm)" where it is worked in cm, "kN" and "N/mm2" beside tf and
// kgf/cm2, and the plate side five times ("u ＝ 200 mm ＝ 20.0　u ＝ 200　200
// 200").
TEST(CribWordReportCalculated, SteelPlateWordChapterWorksItsFormulasInTheCaseUnits)
{
    struct Case {
        bool si;
        std::int16_t plate;
        std::vector<std::string> lines;
    };
    // Association plate: Px = 200000 / 2 = 100000, M = 100000 × 95 / 4 =
    // 2375000, t' = √(6 × 2375000 / (200 × 140.0)) = √508.9 = 22.56 -> 22.6
    // mm (2.26 cm where it is worked in cm). SEEE plate: Px = 50000, M = 50000
    // × (95 − 60) / 2 = 875000, t' = √(6 × 875000 / (160 × 140.0)) = √234.4 =
    // 15.31 -> 15.4 mm (1.54 cm). t = 25 mm passes both.
    const Case cases[] = {
        {true,
         0,
         {"設計アンカー力　Td ＝ 200.0 (kN)　鋼材の許容曲げ応力度　σsa ＝ 140.0 (N/mm2)", "孔径　D1 ＝ 95 mm ",
          "Px ＝ Td／2 ＝ 200.0×103／2 ＝ 100000 (N)", "M ＝ Px・D1／4 ＝ 100000×95／4 ＝ 2375000 (N･mm)",
          "t' ＝ √(6・M／(u・σsa)) ＝ √(6×2375000／(200×140.0))", "＝ 22.6 (mm)",
          "決定厚　t ＝ 25 mm ≧ t' ＝ 22.6 mm 　…　OK"}},
        {false,
         0,
         {"設計アンカー力　Td ＝ 20.0 (tf)　鋼材の許容曲げ応力度　σsa ＝ 1400.0 (kgf/cm2)",
          "孔径　D1 ＝ 95 mm （9.5 cm）", "Px ＝ Td／2 ＝ 20.0×103／2 ＝ 10000 (kgf)",
          "M ＝ Px・D1／4 ＝ 10000×9.5／4 ＝ 23750 (kgf･cm)", "t' ＝ √(6・M／(u・σsa)) ＝ √(6×23750／(20.0×1400))",
          "＝ 2.26 (cm)", "決定厚　t ＝ 25 mm ≧ t' ＝ 22.6 mm 　…　OK"}},
        {true,
         1,
         {"設計アンカー力　Td ＝ 200.0 (kN)　鋼材の許容曲げ応力度　σsa ＝ 140.0 (N/mm2)",
          "ナット径　D2 ＝ 60 mm  　プレートの孔　c ＝ 40 mm ", "Px ＝ Td／4 ＝ 200.0×103／4 ＝ 50000 (N)",
          "M ＝ Px・(D1－D2)／2 ＝ 50000×(95－60)／2 ＝ 875000 (N･mm)",
          "t' ＝ √(6・M／((u－c)・σsa)) ＝ √(6×875000／((200－40)×140.0))", "＝ 15.4 (mm)",
          "決定厚　t ＝ 25 mm ≧ t' ＝ 15.4 mm 　…　OK"}},
        {false,
         1,
         {"設計アンカー力　Td ＝ 20.0 (tf)　鋼材の許容曲げ応力度　σsa ＝ 1400.0 (kgf/cm2)",
          "ナット径　D2 ＝ 60 mm （6.0 cm） 　プレートの孔　c ＝ 40 mm （4.0 cm）",
          "Px ＝ Td／4 ＝ 20.0×103／4 ＝ 5000 (kgf)", "M ＝ Px・(D1－D2)／2 ＝ 5000×(9.5－6.0)／2 ＝ 8750 (kgf･cm)",
          "t' ＝ √(6・M／((u－c)・σsa)) ＝ √(6×8750／((20.0－4.0)×1400))", "＝ 1.54 (cm)",
          "決定厚　t ＝ 25 mm ≧ t' ＝ 15.4 mm 　…　OK"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.si ? "SI" : "gravitational") + " plate " + std::to_string(k.plate));
        CalculatedCrib c;
        CalculatePlate(c, k.si, k.plate);
        const std::vector<std::string> word = c.Word();
        ExpectInOrder(word, k.lines);
        if (!k.si)
            ExpectNoSiLabel(PlateChapter(word, "アンカープレートの照査"));
    }
}

// SSL plate: loaded square 150 mm, hole 40 mm, ν 0.3, box-out 95 mm (a/2
// = 48, b/2 = 20 mm), Td = 200 kN:
//   p = 200000 / (150² − π·20²) = 200000 / 21243.4 = 9.415 N/mm2
//   at r = b/2 = 20 (a² = 2304, b² = r² = 400, ln(a/b) = 0.87547):
//     k = 1.3·p·400·0.87547 / (4·400·4.76) = 0.5628
//     Mt = p·(3.3·(921600 + 400·2704) − 1.9·400²) / (16·400)
//          − 1.3·p·100·0.87547 − 0.7·p·100 − k·2704
//        = 9277.5 − 1071.5 − 659.1 − 1521.8 = 6025 N·mm/mm
//   t = √(6 × 6025 × 1.5 / 140) = 19.68 -> 20 mm (rounded up), 25 chosen
TEST(CribWordReportCalculated, SslPlateChapterPrintsTheCalculatedPlate)
{
    CalculatedCrib c;
    GiveSteelAllowables(c.lib);
    handcheckedcrib::RunAllowableStress(c.lib, true, [](typHanInf& rec) {
        rec.PPlate = 3;
        rec.PIsCalc = -1;
        rec.PKyoyou = 0;
        rec.PSayou = 150;
        rec.PAncplateAna = 40;
        rec.PPoason = 0.3f;
        rec.PAtsusa = 25;
    });
    const std::vector<std::string> word = c.Word();
    const std::vector<std::string> printed = c.Printed();
    ExpectInOrder(word, {"作用範囲 ＝ 150 mm　等分布荷重 p ＝ 9.415 (N/mm2)", "ポアソン比 ν ＝ 0.30 　辺長 ＝ 200 mm",
                         "外径 a ＝ 95 mm　ra ＝ a/2 ＝ 48 mm　孔径 b ＝ 40 mm　rb ＝ b/2 ＝ 20 mm",
                         "鋼材の許容曲げ応力度 σsa ＝ 140 (N/mm2)", "Mmax ＝ 6025 (N･mm/mm)",
                         "t' ＝ √(6・Mmax・1.5／σsa) ＝ √（6 × 6025　×　1.5／140）＝ 20 mm",
                         "決定厚　t ＝ 25 mm ≧ t' ＝ 20 mm 　…　OK"});
    EXPECT_TRUE(HasText(printed, "t' ＝ √(6・Mmax・1.5／σsa) ＝ √（ 6 × 6025　×　1.5 ／ 140 ）＝ 20 mm"));
    EXPECT_TRUE(HasText(printed, "鋼材の許容曲げ応力度 σsa ＝ 140 (N/mm 2 )"));
    // (Mr)max as the printed report states it, with the hand-worked (Mt)max.
    std::smatch m;
    const std::regex moments("\\(Mr\\)max ＝ ([0-9]+) 　\\(Mt\\)max ＝ ([0-9]+)");
    const auto line = std::find_if(printed.begin(), printed.end(),
                                   [&](const std::string& l) { return std::regex_search(l, m, moments); });
    ASSERT_NE(line, printed.end());
    EXPECT_EQ(m[2].str(), "6025");
    EXPECT_NE(m[1].str(), "0");
    EXPECT_TRUE(HasLine(word, "(Mr)max ＝ " + m[1].str() + " 　(Mt)max ＝ 6025 (N･mm/mm)"));
    EXPECT_TRUE(HasLine(word, "(Mr)max ＝ " + m[1].str() + " ＜(Mt)max ＝ 6025 より"));

    // The moment page states each value once, where it enters the formulas
    // (superscripts read back as plain digits: 20² reads "202", 20⁴ "204"),
    // each formula wrapping over lines: the tangential moment at r = 20 with
    // p = 9.415, ν = 0.30, ra = 95/2 -> 48, rb = 40/2 = 20, k worked again
    // at that r: 1.3·9.415·400·0.87547／(4·400·4.76) = 0.5628 -> 0.563.
    const auto joined = [](const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& l : lines)
            for (std::size_t i = 0; i < l.size();) {
                if (l[i] == ' ') {
                    ++i;
                } else if (l.compare(i, 3, "　") == 0) {
                    i += 3;
                } else {
                    all += l[i];
                    ++i;
                }
            }
        return all;
    };
    // The radial moment at the r its sentence names, with the same values.
    std::smatch at;
    const std::regex radial("r は、([0-9]+) mm であり、その時\\(Mr\\)max");
    ASSERT_TRUE(
        std::any_of(word.begin(), word.end(), [&](const std::string& l) { return std::regex_search(l, at, radial); }));
    const std::string r = at[1].str();
    const std::vector<std::string> formulas = {
        "k＝(0.30＋1)×9.415×202×ln(48／20)／{4×202×(482／202－1)}＝0.563",
        "＝－9.415×{(3×0.30＋1)×204－(482×202＋202×(482＋202))×(0.30＋3)}／(16×202)"
        "－(0.30＋1)×9.415×202／4×ln(48／20)－(1－0.30)×9.415×202／4－0.563×(202＋482)＝6025",
        "＝(0.30＋1)×9.415×202×ln(48／20)／{4×" + r + "2×(482／202－1)}＝",
        "＝－(0.30＋3)×9.415×(" + r + "2－202)×(" + r + "2－482)／(16×" + r + "2)－(0.30＋1)×9.415×202／4×ln(48／" + r +
            ")－"};
    // Word and the printed page alike, and no value in a row of its copies.
    for (const std::string& page : {joined(word), joined(printed)}) {
        for (const std::string& f : formulas)
            EXPECT_NE(page.find(f), std::string::npos) << f << "\n" << page;
        EXPECT_EQ(page.find("9.4159.415"), std::string::npos) << page;
    }
    for (const char* twice : {"9.415　9.415", "0.30　0.30", "48　48", "20　20"})
        EXPECT_FALSE(HasText(word, twice)) << twice;
}

// The SSL plate above in gravitational units, Td = 20 tf, σsa 1400 kgf/cm2:
//   p = 20.0×10³ kgf / 21243.4 mm2 = 0.94147 kgf/mm2 = 94.147 kgf/cm2
//   with p per cm2 the radii are taken in cm: ra = 4.8, rb = 2.0, the
//   radial maximum at r = 31 mm = 3.1 cm, the tangential at r = 2.0 cm; each
//   term is the SI one × (94.147 / 9.415) / 10², in kgf·cm/cm:
//     Mt = 927.7 − 107.2 − 65.9 − 152.2 = 602.5 -> 603 (Mr 1301.9 -> 130.2, 130)
//   k goes with p alone (its radii cancel): 10 × the SI one, 2.342 at r =
//   3.1 cm and 5.628 at r = 2.0 cm
//   t = √(6 × 603 × 1.5 / 1400) = √3.876 = 1.969 -> 2.0 cm (rounded up to the
//   mm), 25 mm chosen
// The Word pages printed p and σsa beside "N/mm2", the moments beside
// "N･mm/mm"; both targets the radii in mm under p per cm2 (the formulas gave
// a hundred times the moment printed) and "t ＝ … ＝ 2 mm" for 2.0 cm.
TEST(CribWordReportCalculated, GravitationalSslPlateWorksItsMomentsInKgfAndCentimetres)
{
    CalculatedCrib c;
    CalculatePlate(c, false, 3);
    const std::vector<std::string> word = c.Word();
    ExpectInOrder(word, {
                            "作用範囲 ＝ 150 mm　等分布荷重 p ＝ 94.147 (kgf/cm2)",
                            "外径 a ＝ 95 mm　ra ＝ a/2 ＝ 48 mm　孔径 b ＝ 40 mm　rb ＝ b/2 ＝ 20 mm",
                            "鋼材の許容曲げ応力度 σsa ＝ 1400 (kgf/cm2)",
                            "r：プレート抜き穴中心からの距離（ra，rb，r (cm)）",
                            "＝ (0.30＋1)×94.147×2.02×ln(4.8／2.0)／{4×3.12×(4.82／2.02－1)} ＝ 2.342",
                            "＝－(0.30＋3)×94.147×(3.12－2.02)×(3.12－4.82)／(16×3.12)",
                            "－(0.30＋1)×94.147×2.02／4×ln(4.8／3.1)－2.342×(3.12－4.82) ＝ 130",
                            "k ＝ (0.30＋1)×94.147×2.02×ln(4.8／2.0)／{4×2.02×(4.82／2.02－1)} ＝ 5.628",
                            "＝－94.147×{(3×0.30＋1)×2.04－(4.82×2.02＋2.02×(4.82＋2.02))",
                            "×(0.30＋3)}／(16×2.02)－(0.30＋1)×94.147×2.02／4×ln(4.8／2.0)",
                            "－(1－0.30)×94.147×2.02／4－5.628×(2.02＋4.82) ＝ 603",
                            "(Mr)max ＝ 130 　(Mt)max ＝ 603 (kgf･cm/cm)",
                            "(Mr)max ＝ 130 ＜(Mt)max ＝ 603 より",
                            "Mmax ＝ 603 (kgf･cm/cm)",
                            "t' ＝ √(6・Mmax・1.5／σsa) ＝ √（6 × 603　×　1.5／1400）＝ 2.0 cm",
                            "決定厚　t ＝ 25 mm ≧ t' ＝ 20 mm 　…　OK",
                        });
    ExpectNoSiLabel(PlateChapter(word, "アンカープレートの照査（ＳＳＬ）"));
    // The printed pages the same way (their superscripts stand apart:
    // "3.1 2" is 3.1²); the moment formulas read without blanks.
    const std::vector<std::string> printed = c.Printed();
    for (const char* line : {"r：プレート抜き穴中心からの距離（ra，rb，r  (cm) ）", "Mmax ＝ 603 (kgf･cm / cm )",
                             "t' ＝ √(6・Mmax・1.5／σsa) ＝ √（ 6 × 603　×　1.5 ／ 1400 ）＝ 2.0 cm"})
        EXPECT_TRUE(HasLine(printed, line)) << line;
    std::string page;
    for (const std::string& l : printed)
        for (const char ch : l)
            if (ch != ' ')
                page += ch;
    for (const char* f : {"＝－(0.30＋3)×94.147×(3.12－2.02)×(3.12－4.82)／(16×3.12)",
                          "k＝(0.30＋1)×94.147×2.02×ln(4.8／2.0)／{4×2.02×(4.82／2.02－1)}＝5.628"})
        EXPECT_NE(page.find(f), std::string::npos) << f;
}

// The printed steel-plate chapter, u = 200, D1 = 95, D2 = 60, c = 40,
// t = 25 mm, σsa 140 N/mm2 (1400 kgf/cm2), Td' = 200 kN (20 tf):
//   association: Px = Td'/2 = 100000 N, M = Px·D1/4 = 2375000 N·mm,
//     t' = √(6·2375000/(200·140)) = 22.56 -> 22.6 mm; gravitational Px =
//     10000 kgf, M = 10000·9.5/4 = 23750 kgf·cm, t' = √(6·23750/(20·1400))
//     = 2.256 -> 2.26 cm
//   SEEE: Px = Td'/4 = 50000 N, M = Px/2·(95 − 60) = 875000 N·mm,
//     t' = √(6·875000/(160·140)) = 15.31 -> 15.4 mm; gravitational Px =
//     5000 kgf, M = 2500·3.5 = 8750 kgf·cm, t' = √(6·8750/(16·1400)) =
//     1.531 -> 1.54 cm
// The plate side stands once in each place it is used, never as bare
// copies beside itself; sizes in mm in both systems, with the value in cm
// the gravitational check works with beside the given sizes (u = 200 mm is
// 20.0 cm, D1 = 95 mm 9.5 cm, D2 = 60 mm 6.0 cm, c = 40 mm 4.0 cm), never
// the same mm again in brackets.
TEST(CribWordReportCalculated, SteelPlatePrintedChapterStatesEachSizeWhereItIsUsed)
{
    struct Case {
        bool si;
        int plate;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {true,
         0,
         {"プレート辺長　u ＝ 200 mm 　プレートの大きさ　u × u ＝ 200 mm × 200 mm", "孔径　D1 ＝ 95 mm",
          "Px ＝  Td ／2 ＝ 200.0 ×10 3 ／2 ＝ 100000 (N)", "M ＝ Px・D1／4 ＝ 100000 × 95 ／4 ＝ 2375000 (N･mm)",
          "曲げに抵抗する幅　u ＝ 200 mm", "t' ＝ √(6・M／(u・σsa))  ＝ √(6×2375000／(200×140.0))", "　 ＝ 22.6 (mm)",
          "決定厚　t ＝ 25 mm ≧ t' ＝ 22.6 mm 　…　 OK"}},
        {true,
         1,
         {"プレート辺長　u ＝ 200 mm 　プレートの大きさ　u × u ＝ 200 mm × 200 mm", "孔径　D1 ＝ 95 mm",
          "ナット径　D2 ＝ 60 mm 　プレートの孔　c ＝ 40 mm", "Px ＝  Td ／4 ＝ 200.0 ×10 3 ／4 ＝ 50000 (N)",
          "M ＝ Px・(D1－D2)／2 ＝ 50000 ×( 95 － 60 )／2 ＝ 875000 (N･mm)",
          "曲げに抵抗する幅　u－c（u ＝ 200 mm から孔 c を除く）",
          "t' ＝ √(6・M／((u－c)・σsa))  ＝ √(6×875000／((200－40)×140.0))", "　 ＝ 15.4 (mm)",
          "決定厚　t ＝ 25 mm ≧ t' ＝ 15.4 mm 　…　 OK"}},
        {false,
         0,
         {"プレート辺長　u ＝ 200 mm （20.0 cm） 　プレートの大きさ　u × u ＝ 200 mm × 200 mm",
          "孔径　D1 ＝ 95 mm （9.5 cm）", "Px ＝  Td ／2 ＝ 20.00 ×10 3 ／2 ＝ 10000 (kgf)",
          "M ＝ Px・D1／4 ＝ 10000 × 9.5 ／4 ＝ 23750 (kgf･cm)", "曲げに抵抗する幅　u ＝ 200 mm",
          "t' ＝ √(6・M／(u・σsa))  ＝ √(6×23750／(20.0×1400))", "　 ＝ 2.26 (cm)",
          "決定厚　t ＝ 25 mm ≧ t' ＝ 22.6 mm 　…　 OK"}},
        {false,
         1,
         {"プレート辺長　u ＝ 200 mm （20.0 cm） 　プレートの大きさ　u × u ＝ 200 mm × 200 mm",
          "孔径　D1 ＝ 95 mm （9.5 cm）", "ナット径　D2 ＝ 60 mm （6.0 cm） 　プレートの孔　c ＝ 40 mm （4.0 cm）",
          "Px ＝  Td ／4 ＝ 20.00 ×10 3 ／4 ＝ 5000 (kgf)",
          "M ＝ Px・(D1－D2)／2 ＝ 5000 ×( 9.5 － 6.0 )／2 ＝ 8750 (kgf･cm)",
          "曲げに抵抗する幅　u－c（u ＝ 200 mm から孔 c を除く）",
          "t' ＝ √(6・M／((u－c)・σsa))  ＝ √(6×8750／((20.0－4.0)×1400))", "　 ＝ 1.54 (cm)",
          "決定厚　t ＝ 25 mm ≧ t' ＝ 15.4 mm 　…　 OK"}},
    };
    const std::regex bareCopies("＝ ([0-9.]+) 　 \\1( |$)");
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.si ? "SI" : "gravitational") + " plate " + std::to_string(k.plate));
        CalculatedCrib c;
        GiveSteelAllowables(c.lib);
        handcheckedcrib::RunAllowableStress(c.lib, k.si, [&](typHanInf& rec) {
            rec.PPlate = static_cast<std::int16_t>(k.plate);
            rec.PIsCalc = -1;
            rec.PKyoyou = 0;
            rec.PNut = 60;
            rec.PAna = 40;
            rec.PAtsusa = 25;
        });
        const std::vector<std::string> printed = c.Printed();
        for (const std::string& line : k.lines)
            EXPECT_TRUE(HasLine(printed, line)) << line;
        for (const std::string& line : printed)
            EXPECT_FALSE(std::regex_search(line, bareCopies)) << line;
    }
}

// Headings "n.m　…" and "n.　…" come in sequence: each chapter one more
// than the one before, its sections from 1 without a gap.
void ExpectSectionsInSequence(const std::vector<std::string>& paragraphs)
{
    const std::regex heading("^([0-9]+)\\.([0-9]*)　.*");
    int chapter = 0;
    int section = 0;
    int seen = 0;
    for (const std::string& p : paragraphs) {
        std::smatch m;
        if (!std::regex_match(p, m, heading))
            continue;
        ++seen;
        const int n = std::stoi(m[1].str());
        const int s = m[2].str().empty() ? 0 : std::stoi(m[2].str());
        if (n != chapter) {
            EXPECT_EQ(n, chapter + 1) << p;
            EXPECT_LE(s, 1) << p;
            chapter = n;
        } else {
            EXPECT_EQ(s, section + 1) << p;
        }
        section = s;
    }
    EXPECT_GE(seen, 8);
}

// The calculated frame's bearing chapter: u = 200, D = 95 mm, A = 300² =
// 90000 mm2, Aa = 200² − π·95²/4 = 32912 mm2, σb = 200.0 × 10³ / 32912 =
// 6.08 N/mm2 (superscripts read back as plain digits).
TEST(CribWordReportCalculated, BearingChapterStatesEachValueOnceAndSectionsRunInSequence)
{
    CalculatedCrib c;
    handcheckedcrib::RunAllowableStress(c.lib, true);
    const std::vector<std::string> word = c.Word();
    // σba1 = (0.25 + 0.05 × 90000 / 32912) × 24.0 = 0.3867 × 24.0 = 9.28,
    // σba2 = 24.0 × 0.5 = 12.00, σba the smaller.
    ExpectInOrder(word,
                  {"コンクリートの設計基準強度　σck ＝ 24.0 (N/mm2)", "支圧板の辺長　u ＝ 200 mm　孔径　D ＝ 95 mm",
                   "部材幅　b ＝ 300 mm（縦梁 b1 ＝ 300 mm，横梁 b2 ＝ 300 mm）",
                   "コンクリート面の全面積　A ＝ b1・b2 ＝ 300×300 ＝ 90000 (mm2)",
                   "支圧面積　Aa ＝ u2－π・D2／4 ＝ 2002－π×952／4 ＝ 32912 (mm2)",
                   "σck ＝ 24.0 (N/mm2)　A ＝ 90000 (mm2)　Aa ＝ 32912 (mm2)",
                   "＝ (0.25＋0.05×90000／32912)×24.0 ＝ 9.28 (N/mm2)", "σba2 ＝ σck×0.5 ＝ 24.0×0.5 ＝ 12.00 (N/mm2)",
                   "σba ＝ min(σba1，σba2) ＝ 9.28 (N/mm2)", "σb ＝ Td／Aa ＝ 200.0×103／32912 ＝ 6.08 (N/mm2)",
                   "σb ＝ 6.08 (N/mm2) ≦ σba ＝ 9.28 (N/mm2)　…　OK"});
    // The bearing check names the frame's material before σck; no line
    // opens on a blank.
    EXPECT_FALSE(HasLine(word, "　σck ＝ 24.0 (N/mm2)"));
    EXPECT_FALSE(HasText(word, "記号"));
    EXPECT_EQ(std::count(word.begin(), word.end(), "部材幅　b ＝ 300 mm（縦梁 b1 ＝ 300 mm，横梁 b2 ＝ 300 mm）"), 1);
    EXPECT_FALSE(HasText(word, "u ＝ 200　D ＝ 95　D ＝ 95"));
    for (const char* heading :
         {"1.3　設計方法", "2.3　使用材料および許容応力度", "5.3　スターラップの照査", "6.2　支圧応力度"})
        EXPECT_TRUE(HasLine(word, heading)) << heading;
    ExpectSectionsInSequence(word);
}

TEST(CribWordReportCalculated, HandSetFramesNumberTheirSectionsInSequence)
{
    for (const bool limitState : {false, true})
        for (const bool elasticFloor : {false, true}) {
            SCOPED_TRACE(std::string(limitState ? "limit state" : "allowable stress") +
                         (elasticFloor ? ", elastic floor" : ", beams"));
            CribFrameCase c(limitState);
            if (elasticFloor) {
                c.lib.HanInf.Kouzou = 1;
                c.lib.ReportData.rdStructCode = 2;
            }
            const std::vector<std::string> p = DeliveredReport(c, 1).paragraphs;
            ExpectSectionsInSequence(p);
            // The ground constants follow the anchor force and the shape
            // (2.1, 2.2) and the allowable stresses (2.3), which a
            // limit-state frame does not print.
            if (elasticFloor)
                EXPECT_TRUE(HasLine(p, limitState ? "2.3　のり枠の設計条件" : "2.4　のり枠の設計条件"));
        }
}

// The hand-checked frame in gravitational units: Td = 20 tf, qa = 30 tf/m2,
// σck 240, σca 80, τca 3.9, τoa 14, σsa 1800 kgf/cm2 (the record's values).
//   A = 0.300·(2.00 + 2.00) − 0.300² = 1.11 m2; q = 20.0 / 1.11 = 18 tf/m2
//   w1 = w2 = 20.0 / 2.00 = 5.00 tf/m
//   Mc = 1/8·5.00·2.00² = 2.50 tf·m; Ma = 5.00·0.50²/2 = 0.63 tf·m
//   Sc = 5/8·5.00·2.00 − 5.00·0.150 = 5.50 tf; Sa = 5.00·(0.50 − 0.150) = 1.75 tf
// The summary and the chapters printed these beside SI labels ("Td ＝ 20.0 kN",
// "σca ＝ 80.0 N/mm2", "q ＝ … 18 kN/m2", "Mmax ＝ 2.50 kN･m").
TEST(CribWordReportCalculated, GravitationalChaptersStateTheUnitsOfTheirValues)
{
    CalculatedCrib c;
    handcheckedcrib::RunAllowableStress(c.lib, false);
    const std::vector<std::string> word = c.Word();
    ExpectInOrder(word, {
                            "設計アンカー力　Td ＝ 20.0 tf",      // the summary
                            "設計アンカー力　Td ＝ 20.0 (tf/本)", // 2.1
                            "コンクリートの設計基準強度　σck ＝ 240.0 (kgf/cm2)",
                            "コンクリートの許容曲げ圧縮応力度　σca ＝ 80.0 (kgf/cm2)",
                            "コンクリートの許容せん断応力度　τca ＝ 3.900 (kgf/cm2)",
                            "鉄筋とコンクリートの許容付着応力度　τoa ＝ 14.00 (kgf/cm2)",
                            "鉄筋の許容引張応力度　σsa ＝ 1800.0 (kgf/cm2)",
                            "許容支持力度　qa ＝ 30.0 (tf/m2)",
                            // 20.0 / 1.11 = 18.02, rounded up to the tenth.
                            "地盤反力度　q ＝ Td／A ＝ 20.0／1.11 ＝ 18.1 (tf/m2)",
                            "q ＝ 18.1 (tf/m2) ≦ qa ＝ 30.0 (tf/m2)　…　OK",
                            "w1 ＝ w2 ＝ Td／(lh＋lw) ＝ 20.0／(2.00＋2.00) ＝ 5.00 (tf/m)",
                            "スパン長　ℓ1 ＝ 2.00 m　w1 ＝ 5.00 (tf/m)",
                            "支間部　Mc ＝ 1／8・w・ℓ12 ＝ 1／8×5.00×2.002 ＝ 2.50 (tf･m)",
                            "張出し部　Ma ＝ w・ℓ1a2／2 ＝ 5.00×0.502／2 ＝ 0.63 (tf･m)",
                            "支間部　Sc ＝ 5／8・w・ℓ1－w・x ＝ 5／8×5.00×2.00－5.00×0.150 ＝ 5.50 (tf)",
                            "張出し部　Sa ＝ w・ℓ1a－w・x ＝ 5.00×0.50－5.00×0.150 ＝ 1.75 (tf)",
                            "Mmax ＝ 2.50 (tf･m)",
                            "Smax ＝ 5.50 (tf)",
                            // The moment is not reduced (it was named M'max).
                            "Mmax ＝ 2.50 (tf･m)（＝ 2.50×105(kgf･cm)）",
                            // The bearing check: σck and σba in kgf/cm2.
                            "コンクリートの設計基準強度　σck ＝ 240.0 (kgf/cm2)",
                            "σck ＝ 240.0 (kgf/cm2)　A ＝ 900.00 (cm2)　Aa ＝ 329.12 (cm2)",
                            "σba2 ＝ σck×0.5 ＝ 240.0×0.5 ＝ 120.00 (kgf/cm2)",
                            "σba ＝ min(σba1，σba2) ＝ 92.81 (kgf/cm2)",
                            // A = 300² mm2 = 900.00 cm2; Aa = 200² − π·95²/4 = 32912 mm2 = 329.12 cm2;
                            // σba1 = (0.25 + 0.05·900／329.12)·240 = 92.81;
                            // σb = 20.0×10³ kgf／329.12 cm2 = 60.77 kgf/cm2 (it printed ／32912).
                            "σb ＝ Td／Aa ＝ 20.0×103／329.12 ＝ 60.77 (kgf/cm2)",
                            "σb ＝ 60.77 (kgf/cm2) ≦ σba ＝ 92.81 (kgf/cm2)　…　OK",
                        });
}

// The section check of the same frame in gravitational units works in kgf
// and cm: D16 as = 1.986 cm2, 4 bars As = 7.944 -> 7.94 cm2 (it printed
// "7.9 mm2"); Mmax = 2.50 tf･m = 2.50×10⁵ kgf･cm (it printed "kN･m (×10⁶
// N･mm)"); Smax = 5.50 tf = 5.50×10³ kgf; U = π·1.6 = 5.0 cm (it printed
// "5 mm"); stirrups: Sv = 5500 − 1117 = 4383 kgf, asbar = 4383·10 /
// (1800·0.868·22.0) = 1.275 -> 1.28 cm2, D10 as = 0.71 cm2, 2 legs 1.43 cm2,
// at the spacing of 100 mm = 10 cm (it stood without its unit, "Sp ＝ 10").
// With one layer of bars the stress page gave b = 300 mm and d = 220 mm beside
// As = 7.94 under "mm2": now b = 30.0 cm, d = 22.0 cm, and
// σs = 2.50×10⁵ / (7.944·0.851·22.0) = 1681.0 kgf/cm2.
TEST(CribWordReportCalculated, GravitationalSectionCheckWorksInKgfAndCentimetres)
{
    struct Case {
        int rebar; // the record's Type_Haikin: 0 one layer, 1 two
        std::vector<std::string> lines;
    };
    // One layer: σs = 2.50×10⁵／(7.94·0.851·22.0) = 1681.0, m = k／(2p) =
    // 0.446／0.0240 = 18.58, σc = σs／m = 90.5; Sc = 3.9·30·0.851·22.0／2 =
    // 1095, Sv = 5500 − 1095 = 4405, asbar = 10·4405／(1800·0.851·22.0) =
    // 1.307 -> 1.31 cm2.
    const Case cases[] = {
        {1,
         {"圧縮鉄筋　D16×4 本　As' ＝ 7.94 (cm2)（1本 as' ＝ 1.99 (cm2)）",
          "引張鉄筋　D16×4 本　As ＝ 7.94 (cm2)（1本 as ＝ 1.99 (cm2)）", "Mmax ＝ 2.50 (tf･m)（＝ 2.50×105(kgf･cm)）",
          "σc ＝ 74.50 (kgf/cm2) ≦ σca ＝ 80.0 (kgf/cm2)　…　OK",
          "＝ 15×74.50×(1－5.0／(0.396×22.0)) ＝ 476.20 (kgf/cm2)",
          "σs ＝ 1704.5 (kgf/cm2) ≦ σsa ＝ 1800.0 (kgf/cm2)　…　OK",
          "b ＝ 30.0 (cm)　d ＝ 22.0 (cm)　j ＝ 0.868 　Smax ＝ 5.50 (tf)（＝ 5.50×103(kgf)）",
          "τc ＝ Smax／(b・d) ＝ 5.50×103／(30.0×22.0) ＝ 8.340 (kgf/cm2)",
          "τc ＝ 8.340 (kgf/cm2) ＞ τca ＝ 3.900 (kgf/cm2)　…　スターラップで受ける",
          "引張鉄筋の周長　U ＝ 5.0 (cm)　本数　n ＝ 4 本", "τo ＝ 7.210 (kgf/cm2) ≦ τoa ＝ 14.00 (kgf/cm2)　…　OK",
          "b ＝ 30.0 (cm)　d ＝ 22.0 (cm)　j ＝ 0.868 　τca ＝ 3.900 (kgf/cm2)",
          "Sc ＝ τca・b・j・d／2 ＝ 3.900×30.0×0.868×22.0／2 ＝ 1117 (kgf)",
          "スターラップの負担するせん断力　Sv ＝ Smax － Sc ＝ 5.50×103－1117 ＝ 4383 (kgf)",
          "スターラップの間隔　s ＝ 10 cm　鉄筋の許容引張応力度　σsa ＝ 1800.0 (kgf/cm2)",
          "＝ 10×4383／(1800.0×0.868×22.0) ＝ 1.28 (cm2)",
          "スターラップ　D10 　as ＝ 0.71 (cm2)×2 本　As ＝ 1.43 (cm2)",
          "As ＝ 1.43 (cm2) ≧ asbar ＝ 1.28 (cm2)　…　OK"}},
        {0,
         {"引張鉄筋　D16×4 本　As ＝ 7.94 (cm2)（1本 as ＝ 1.99 (cm2)）",
          "b ＝ 30.0 (cm)　d ＝ 22.0 (cm)　As ＝ 7.94 (cm2)　j ＝ 0.851 　m ＝ 18.58",
          "Mmax ＝ 2.50 (tf･m)（＝ 2.50×105(kgf･cm)）",
          "σs ＝ Mmax／(As・j・d) ＝ 2.50×105／(7.94×0.851×22.0) ＝ 1681.0 (kgf/cm2)",
          "σs ＝ 1681.0 (kgf/cm2) ≦ σsa ＝ 1800.0 (kgf/cm2)　…　OK", "σc ＝ σs／m ＝ 1681.0／18.58 ＝ 90.50 (kgf/cm2)",
          "σc ＝ 90.50 (kgf/cm2) ＞ σca ＝ 80.0 (kgf/cm2)　…　OUT",
          "Sc ＝ τca・b・j・d／2 ＝ 3.900×30.0×0.851×22.0／2 ＝ 1095 (kgf)",
          "＝ 10×4405／(1800.0×0.851×22.0) ＝ 1.31 (cm2)"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rebar == 0 ? "one layer" : "two layers");
        CalculatedCrib c;
        handcheckedcrib::RunAllowableStress(c.lib, false, [&](typHanInf& rec) { rec.Type_Haikin = k.rebar; });
        ExpectInOrder(c.Word(), k.lines);
    }
}

// The summary pages that open the hand-checked frame's report state each
// value in the unit its label names. Gravitational: the record's σck 240,
// σca 80, τca 3.90, τoa 14.0, σsa 1800 kgf/cm2; Mmax = 1/8·5.00·2.00² =
// 2.500 tf･m, Smax = 5/8·5.00·2.00 − 5.00·0.150 = 5.500 tf; As = M/(σsa·j·d)
// = 2.500×10⁵／(1800·7/8·22.0) = 7.215 cm2; D16 × 4 = 4·1.986 = 7.94 cm2.
// They printed "As ＝ 7.2 (mm2)", "σck ＝ 240.0 (N/mm2)", "Mmax ＝ 2.50 (kN･m)".
// SI as before: 24.0 N/mm2, 25.00 kN･m, 55.00 kN, 7.215 cm2 = 721.5 mm2.
TEST(CribWordReportCalculated, SummaryPagesStateTheUnitsOfTheCase)
{
    struct Case {
        bool si;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {false,
         {"コンクリートの設計基準強度　σck ＝ 240 (kgf/cm2)", "コンクリートの許容曲げ圧縮応力度　σca ＝ 80 (kgf/cm2)",
          "コンクリートの許容せん断応力度　τca ＝ 3.90 (kgf/cm2)",
          "コンクリートの許容付着応力度　τoa ＝ 14.0 (kgf/cm2)", "鉄筋の許容引張応力度　σsa ＝ 1800 (kgf/cm2)",
          "Mmax ＝ 2.500 (tf･m)　Smax ＝ 5.500 (tf)", "必要鉄筋量 As ＝ 7.215 (cm2)　圧縮鉄筋量 As' ＝ 7.215 (cm2)",
          "σs ＝ 1704.5 (kgf/cm2)　σc ＝ 74.5 (kgf/cm2)", "τc ＝ 8.34 (kgf/cm2)　τo ＝ 7.21 (kgf/cm2)",
          "引張鉄筋 D16 × 4 本 ＝ 7.94 (cm2)", "圧縮鉄筋 D16 × 4 本 ＝ 7.94 (cm2)　σs' ＝ 476.2 (kgf/cm2)"}},
        {true,
         {"コンクリートの設計基準強度　σck ＝ 24.0 (N/mm2)", "鉄筋の許容引張応力度　σsa ＝ 180.0 (N/mm2)",
          "Mmax ＝ 25.00 (kN･m)　Smax ＝ 55.00 (kN)", "必要鉄筋量 As ＝ 721.5 (mm2)　圧縮鉄筋量 As' ＝ 721.5 (mm2)",
          "σs ＝ 170.5 (N/mm2)　σc ＝ 7.45 (N/mm2)", "引張鉄筋 D16 × 4 本 ＝ 794.4 (mm2)"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.si ? "SI" : "gravitational");
        CalculatedCrib c;
        handcheckedcrib::RunAllowableStress(c.lib, k.si);
        const std::vector<std::string> word = c.Word();
        ExpectInOrder(word, k.lines);
        // The summary runs from the materials to the first chapter.
        const auto first = std::find(word.begin(), word.end(), "使用材料");
        const auto last = std::find(first, word.end(), "1.　のり枠工の設計計算");
        ASSERT_NE(last, word.end());
        const std::vector<std::string> summary(first, last);
        for (const char* other :
             k.si ? std::vector<const char*>{"kgf", "tf"} : std::vector<const char*>{"N/mm", "kN", "mm2"})
            EXPECT_FALSE(HasText(summary, other)) << "a label of the other unit system: " << other;
    }
}

// The frame on an elastic floor, K = 2.0 and E = 2.0 as the record holds
// them: kgf/cm3 and ×10⁵ kgf/cm2 in gravitational units, ×10⁴ kN/m3 and
// ×10⁷ kN/m2 in SI. The gravitational summary printed the SI powers and
// units beside them ("2.0 ×10 4kN/m3", "2.0 ×107kN/m2"), then with three
// blanks for the empty power ("2.0   kgf/cm3"). The ground chapter states
// them again, with the derived K = Jiban (gravitational 2.0 kgf/cm3; SI
// 2.0 × 10⁴ = 20000 kN/m3): it printed K and E with no unit at all.
TEST(CribWordReportCalculated, ElasticFloorSummaryStatesTheConstantsInTheUnitsOfTheCase)
{
    struct Case {
        bool si;
        const char *k, *e, *groundK, *derivedK, *groundE, *section, *printedK, *printedDerivedK, *printedE,
            *printedSection;
    };
    // β = (K·b／(4·E·I))^¼: gravitational (2.0·30／(4·2.0×10⁵·67500))^¼ =
    // (1.111×10⁻⁹)^¼ = 0.0058 /cm; SI (20000·0.3／(4·2.0×10⁷·0.000675))^¼ =
    // 0.1111^¼ = 0.58 /m.
    const Case cases[] = {{false, "地盤反力係数　K ＝ 2.0 kgf/cm3", "弾性係数　E ＝ 2.0 ×105kgf/cm2",
                           "K  ＝ 2.0 (kgf/cm3)", "K ＝ 2.0 (kgf/cm3)　K ＝ 2.0 (kgf/cm3)", "E ＝ 2.0×105(kgf/cm2)",
                           "b ＝ 30.0 (cm)　h ＝ 30.0 (cm)　I ＝ 0.68×105(cm4)　β ＝ 0.0058", "K  ＝ 2.0 (kgf/cm 3 )",
                           "K ＝ 2.0 (kgf/cm 3 )　K ＝ 2.0 (kgf/cm 3 )", "E ＝ 2.0 ×10 5 (kgf/cm 2 )",
                           "b ＝ 30.0 (cm ) 　h ＝ 30.0 (cm ) 　I ＝ 0.68 ×10 5 (cm 4 ) 　β ＝ 0.0058"},
                          {true, "地盤反力係数　K ＝ 2.0 ×104kN/m3", "弾性係数　E ＝ 2.0 ×107kN/m2",
                           "K  ＝ 2.0 ×104(kN/m3)", "K ＝ 20000 (kN/m3)　K ＝ 20000 (kN/m3)", "E ＝ 2.0×107(kN/m2)",
                           "b ＝ 0.300 (m)　h ＝ 0.300 (m)　I ＝ 0.68×10-3(m4)　β ＝ 0.58", "K  ＝ 2.0 ×10 4 (kN/m 3 )",
                           "K ＝ 20000 (kN/m 3 )　K ＝ 20000 (kN/m 3 )", "E ＝ 2.0 ×10 7 (kN/m 2 )",
                           "b ＝ 0.300 (m ) 　h ＝ 0.300 (m ) 　I ＝ 0.68 ×10 -3 (m 4 ) 　β ＝ 0.58"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.si ? "SI" : "gravitational");
        CalculatedCrib c;
        handcheckedcrib::RunAllowableStress(c.lib, k.si, [](typHanInf& rec) {
            rec.Kouzou = 1;
            rec.Jiban = 2.0f;
            rec.HariDan = 2.0f;
            rec.KajuuBuntan = 0;
        });
        ExpectInOrder(c.Word(), {k.k, k.e, "(1) 地盤反力係数", k.groundK, k.derivedK, k.groundE, k.section});
        // The printed summary names the same unit (it printed kN/m).
        const std::vector<std::string> printed = c.Printed();
        const auto line = std::find_if(printed.begin(), printed.end(), [](const std::string& l) {
            return l.find("地盤反力係数　K ＝") != std::string::npos;
        });
        ASSERT_NE(line, printed.end());
        EXPECT_NE(line->find(k.si ? "kN/m" : "kgf/cm"), std::string::npos) << *line;
        EXPECT_EQ(line->find(k.si ? "kgf" : "kN"), std::string::npos) << *line;
        // The printed ground chapter: K's power of ten beside the K it
        // scales and the derived K in whole kN/m3 (it printed "K ＝ 20000
        // ×10 4", ten thousand times too much, and E bare); the section
        // b = h = 30 cm, I = b·h³／12 = 30·30³／12 = 67500 cm4 = 0.68 ×10⁵
        // [0.3·0.3³／12 = 0.000675 m4 = 0.68 ×10⁻³].
        ExpectInOrder(printed, {k.printedK, k.printedDerivedK, k.printedE, k.printedSection});
    }
}

// The joint chapter of the hand-checked frame: D16 (nominal 15.9 mm),
// ld = σsa・φ／(4τoa) = 1800·15.9／(4·14.00) = 511.1 -> 512 mm, rounded up
// [SI 180.0·15.9／(4·1.40) the same]. The gravitational chapter printed
// N/mm2 beside σsa 1800.0 and τoa 14.00 kgf/cm2.
TEST(CribWordReportCalculated, JointChapterStatesTheStressesInTheUnitsOfTheCase)
{
    struct Case {
        bool si;
        const char *stresses, *bond, *length;
    };
    // D16 is 15.9 mm across: ℓd = 1800×15.9／(4×14.00) = 511.1 -> 512 mm
    // (180.0 and 1.40 in SI alike).
    const Case cases[] = {{false, "鉄筋の許容引張応力度　σsa ＝ 1800.0 (kgf/cm2)　鉄筋径　φ ＝ 15.9 mm",
                           "鉄筋とコンクリートの許容付着応力度　τoa ＝ 14.00 (kgf/cm2)",
                           "重ね継手長　ℓd ＝ σsa・φ／(4・τoa) ＝ 1800.0×15.9／(4×14.00) ＝ 512 mm"},
                          {true, "鉄筋の許容引張応力度　σsa ＝ 180.0 (N/mm2)　鉄筋径　φ ＝ 15.9 mm",
                           "鉄筋とコンクリートの許容付着応力度　τoa ＝ 1.40 (N/mm2)",
                           "重ね継手長　ℓd ＝ σsa・φ／(4・τoa) ＝ 180.0×15.9／(4×1.40) ＝ 512 mm"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.si ? "SI" : "gravitational");
        CalculatedCrib c;
        handcheckedcrib::RunAllowableStress(c.lib, k.si);
        ExpectInOrder(c.Word(), {"7.　鉄筋の継手", k.bond, k.stresses, k.length});
    }
}

// The frame on an elastic floor with its moment reduced for the anchor's
// plate (the record's reduction on, its limit off), gravitational: p = 0.500
// · 20.0 = 10.000 tf, β = 0.58 /m; Mmax = 10.000／(4×0.58) = 4.310 tf･m;
// ΔM = p・h／8 = 10.000×0.300／8 = 0.375 tf･m; M'max = 4.310 − 0.375 = 3.935
// tf･m. The Word page showed the reduction only where the calculation made
// none, and to two decimals ("4.31 － 0.38 ＝ 3.94").
// The governing forces and the section check take up the same M'max and
// Smax ＝ p／2・e^(−βx)・cos βx at x = 0.150 m, βx = 0.58·0.150 = 0.087:
// 5.000·0.91667·0.99622 = 4.566 tf; 1 tf･m = 10⁵ kgf･cm, 1 tf = 10³ kgf.
// They printed "M'max ＝ 3.93" and "Smax ＝ 4.57" (the float 3.935 cut to
// two decimals below the reduction page's 3.935).
TEST(CribWordReportCalculated, ElasticFloorReducedMomentWorksOutOnThePage)
{
    CalculatedCrib c;
    handcheckedcrib::RunAllowableStress(c.lib, false, [](typHanInf& rec) {
        rec.Kouzou = 1;
        rec.Jiban = 2.0f;
        rec.HariDan = 2.0f;
        rec.KajuuBuntan = 0;
        rec.MmaxHosei = 1;
        rec.MmaxHoseiLimit = 0;
    });
    ExpectInOrder(c.Word(), {"p ＝ 10.000 (tf)　β ＝ 0.58 m-1", "Mmax ＝ p／(4β) ＝ 10.000／(4×0.58) ＝ 4.310 (tf･m)",
                             "アンカー頭部の支圧板の幅を考慮して曲げモーメントを低減する。",
                             "梁高　h ＝ 300 mm ＝ 0.300 m", "ΔM ＝ p・h／8 ＝ 10.000×0.300／8 ＝ 0.375 (tf･m)",
                             "M'max ＝ Mmax － ΔM ＝ 4.310－0.375 ＝ 3.935 (tf･m)", "βx ＝ 0.58×0.150 ＝ 0.087",
                             "Smax ＝ p／2・e-βx・cos βx ＝ 10.000／2×e-0.087×cos 0.087 ＝ 4.566 (tf)",
                             // The governing forces of both directions.
                             "M'max ＝ 3.935 (tf･m)", "Smax ＝ 4.566 (tf)",
                             // The section check.
                             "M'max ＝ 3.935 (tf･m)（＝ 3.935×105(kgf･cm)）",
                             "b ＝ 30.0 (cm)　d ＝ 22.0 (cm)　j ＝ 0.868 　Smax ＝ 4.566 (tf)（＝ 4.566×103(kgf)）",
                             "τc ＝ Smax／(b・d) ＝ 4.566×103／(30.0×22.0) ＝ 6.920 (kgf/cm2)"});
}

} // namespace
} // namespace tarvek::reaction::bodyreports::crib_word_report_test

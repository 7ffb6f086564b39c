// The steel wale report's shipped page forms and Word templates hold every
// field the report writes, and nothing it never fills: the writers run over
// the shipped files through the drivers of ReportFileDrivers.h, in every load
// case, member, bracket, weld and plate model and in both unit systems.

#include "ReportFileDrivers.h"
#include "reaction/engine/reports/basPrnHara.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports::steelwalefiles {
namespace {

using namespace reportfiles;

// The pages the tool writes (and nothing else of its kind).
std::vector<std::string> ShippedPages()
{
    // A page counts as shipped when its XML file exists and its quoted name stands in the text of
    // the tool's script, so form sources belonging to other reports are left out.
    std::vector<std::string> pages;
    // If the script cannot be opened the text stays empty and no page matches; the minimum page
    // count in the form test then fails.
    std::ifstream in(fs::path(TARVEK_SOURCE_DIR) / "reaction" / "tools" / "make_steelwale_report_forms.py");
    std::stringstream text;
    text << in.rdbuf();
    for (const auto& entry : fs::directory_iterator(SourceData() / "form-src")) {
        const std::string stem = entry.path().stem().string();
        // The quotes are part of the search, so a short page name does not match inside a longer
        // one.
        if (entry.path().extension() == ".xml" && text.str().find('"' + stem + '"') != std::string::npos)
            pages.push_back(stem);
    }
    return pages;
}

// The widest texts and numbers the pages have to hold.
SteelWaleReportValues Widest()
{
    // The figures need not agree with one another as a calculation. The references below write
    // straight into v, which is why nothing is assigned back.
    SteelWaleReportValues v;
    typHanInf& r = v.Rec;
    r.Chikumei = "北海道○○地区法面対策工事　第１工区";
    r.Sokusenmei = "No.125+15.50 右側";
    r.Bikou = "アンカー工併用、鋼製腹起こしは H 形鋼 2 本 1 組とする。";
    r.KH_Td = 1234.5f, r.KH_ln = 12, r.KH_l = 12.5f, r.KH_ll = 2.5f, r.KH_lr = 1.25f, r.KH_alfa = 45.5f;
    r.KH_LB = 12.5f, r.KH_Sabishiro = 1.5f, r.KH_d3 = 1250, r.KH_YoyuuNaga = 1.5f;
    v.Rec2.KH_S_lr = 10.5f, v.Rec2.KH_S_LB = 12.5f;
    r.BR_typYousetsu = 1, r.BR_Kyokutyou = 12, r.BR_TdKeiSuu = 1.5f, r.BR_InputYousetsu = 1234.5f, r.BR_NB1 = 12,
    r.BR_NB2 = 12;
    // These arrays are indexed by bracket number from 1, so slot 0 is not set here.
    for (int j = 1; j <= 2; ++j) {
        r.BR_AB[j] = 1250, r.BR_BC[j] = 1250, r.BR_W[j] = 125, r.BR_PLt[j] = 25,
        r.BR_Futanritu[j] = static_cast<std::int16_t>(j == 1 ? 0 : 100);
    }
    r.KD_t1 = 25, r.KD_a = 1250, r.KD_b = 1250, r.KD_h1 = 1250, r.KD_h2 = 1250, r.KD_h3 = 1250, r.KD_Dr = 125;
    r.KD_G = 1250, r.KD_D = 125, r.KD_u = 1250, r.KD_t2 = 125, r.KD_uDash = 1250;
    WaleMemberValues& k = v.Sel;
    k.H = 900, k.B = 300, k.t1 = 16, k.t2 = 28, k.W = 243, k.SigmaSa = 210, k.TauSa = 120, k.n = 1250, k.m = 1250;
    k.d2 = 1250, k.d1 = 125.5, k.Hc = 898, k.Bc = 298, k.t1c = 14, k.t2c = 26;
    k.Zx = 10900000, k.Zy = 842000, k.Awebmm = 14400, k.Aframm = 16800, k.Awebcm = 144, k.Afracm = 168;
    k.Tdx = 1234.56, k.Tdy = 1234.56, k.w1 = 123.45, k.P1 = 1234.5, k.M1a = 1234.56, k.M1b = 1234.5;
    k.S1a = 1234.56, k.S1b = 1234.5, k.w2 = 123.45, k.P2 = 1234.5, k.M2a = 1234.56, k.M2b = 1234.5;
    k.S2a = 1234.56, k.S2b = 1234.5, k.SyA = 1234.5, k.SyB = 1234.5;
    k.Mx1max = 1234.56, k.Sx1max = 1234.56, k.Mx2max = 1234.56, k.Sx2max = 1234.56, k.Mymax = 123.45, k.Symax = 123.45;
    k.Sigma1 = 12345.6, k.Tau1 = 1234.56, k.Sigma2 = 12345.6, k.TauX2 = 1234.56, k.TauY2 = 1234.56;
    // Copies the member just filled in, so it must follow the assignments to k. Three records
    // beyond kCandidateRows make the list longer than that constant.
    v.List.assign(kCandidateRows + 3, k);
    BracketReportValues& b = v.Bracket;
    b.Theta = {45.5, 45.5}, b.DB1 = {1250, 1250}, b.DB2 = {1250, 1250}, b.Pa = {1234.56, 1234.56};
    b.WDash = {1.2345, 1.2345}, b.N1 = {123.4, 123.4}, b.N2 = {1234.5, 1234.5};
    b.Z = {1234567, 1234567}, b.Ap = {123456, 123456}, b.M = {1234567, 1234567}, b.S = {1234.5, 1234.5};
    b.Sigma = {1234.5, 1234.5}, b.Tau = {1234.5, 1234.5}, b.RA = {1234.5, 1234.5}, b.NAB = {1234.5, 1234.5};
    b.NAC = {1234.5, 1234.5}, b.SigmaT = {1234.5, 1234.5}, b.Ld = {1768, 1768}, b.Lambda = {18, 92};
    b.SigmaCa = {140, 113.7}, b.SigmaCas = {210, 170.5}, b.SigmaCau = {210, 170.5}, b.SigmaC = {1234.5, 1234.5};
    b.H = {150, 150}, b.B = {90, 90}, b.t = {12, 12}, b.A = {2574, 2574}, b.ix = {47.5, 47.5};
    b.SigmaSa = 210, b.TauSa = 120, b.Sigma0 = 140, b.TauaTable = 120, b.TauaDash = 144, b.Throat = 8;
    b.ZDash = 1234567, b.ADash = 123456, b.Mw = 1234567, b.Sw = 1234.5, b.SigmaW = 1234.56, b.TauW = 1234.56;
    b.SigmaR = 1234.56;
    PedestalReportValues& p = v.Pedestal;
    p.Mmax = 123456789, p.SA = 1234567, p.SB = 1234567, p.h1Req = 1234.5, p.h2Req = 1234.5, p.h3Req = 1234.5;
    p.SigmaSa = 210, p.TauSa = 120, p.X = 562.5, p.bes = 1234.5, p.bes2 = 2469, p.lr = 1250, p.t2ShearReq = 123.4;
    p.XDash = 625, p.DrXDash = 750, p.beM = 1234.5, p.MmaxPlate = 123456789, p.t2BendReq = 123.4;
    p.w = 1234.5, p.Bload = 1250, p.M = 1234567, p.S = 123456, p.Z = 1234567, p.A = 123456, p.Sigma = 123.4;
    p.Tau = 123.4;
    return v;
}

// One path through the report's branches. The table below fills the fields by position, so
// inserting or reordering a field shifts the meaning of the numbers after it.
struct Scenario {
    // unit is 1 for gravitational units and 2 for SI, not the 0 and 1 that the calculation
    // functions take.
    std::int16_t kind, printKind, unit;
    std::int16_t sayou, ln;
    float ll, lr;
    std::int16_t kouzai;
    float sabishiro;
    std::int16_t nmCalc, bracketSteel, shearOnly, kyoyou, model;
    double lambda, x;
    float uDash;
};

// Between them every page, every field condition and both unit systems.
const Scenario kScenarios[] = {
    {3, 1, 2, 0, 2, 0.5f, 0.5f, 0, 1.0f, 1, 0, 0, 0, 0, 18, 10, 1250},
    {3, 1, 1, 1, 1, 0.5f, 0.5f, 1, 0, 0, 1, 1, 1, 1, 92, 10, 1250},
    {1, 1, 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 92.1, 10, 1250},
    {3, 1, 1, 0, 1, 1.5f, 1.5f, 0, 1.0f, 1, 0, 0, 0, 0, 18, 0, 1250},
    {0, 1, 2, 0, 1, 2, 1, 0, 0, 1, 0, 0, 0, 0, 18, 0, 1250},
    {0, 1, 1, 0, 3, 0.5f, 0.5f, 0, 0, 1, 0, 0, 0, 0, 18, 0, 1250},
    {0, 2, 2, 0, 2, 0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0, 18, 0, 1250},
    {0, 2, 1, 1, 1, 0.5f, 0.5f, 1, 0, 1, 0, 0, 0, 0, 18, 0, 1250},
    {2, 1, 2, 1, 1, 0.5f, 0.5f, 0, 0, 1, 1, 0, 0, 0, 18, 0, 1250},
    {2, 1, 2, 0, 2, 0.5f, 0.5f, 0, 0, 1, 0, 0, 1, 0, 18, 0, 1250},
    {4, 1, 2, 0, 2, 0.5f, 0.5f, 0, 0, 1, 0, 0, 0, 1, 18, 0, 625},
    {4, 1, 2, 0, 2, 0.5f, 0.5f, 1, 0, 1, 0, 0, 0, 2, 18, 0, 625},
};

// Keeps the widest values and replaces just the fields that decide which pages and lines are
// printed. unit and printKind are not used here; the callers put them into ReportState.
SteelWaleReportValues Of(const Scenario& s)
{
    SteelWaleReportValues v = Widest();
    v.Kind = s.kind;
    typHanInf& r = v.Rec;
    r.KH_Sayou = s.sayou, r.KH_ln = s.ln, r.KH_ll = s.ll, r.KH_lr = s.lr, r.KH_Kouzai = s.kouzai;
    r.KH_Sabishiro = s.sabishiro, r.KH_nmCalcType = s.nmCalc, r.BR_KouzaiType = s.bracketSteel;
    r.BR_SyousaType = s.shearOnly, r.KH_Kyoyou = s.kyoyou, r.KD_CalcType = s.model, r.KD_uDash = s.uDash;
    // Up to 18 the second bracket gets 92, so one scenario prints two different values: 18 gives
    // 18 and 92. Above that both share the value, as with 92.1.
    v.Bracket.Lambda = {s.lambda, s.lambda <= 18 ? 92 : s.lambda};
    v.Pedestal.X = s.x;
    return v;
}

TEST(SteelWaleReportFiles, PageFormsHoldEveryFieldAndNoOther)
{
    // One control and one recorder serve the whole loop. A single scenario fills just some of the
    // fields, so the comparison with the forms makes sense only for the scenarios taken together.
    reports::ReportControl control;
    StartFormControl(control, "steelwale-forms-test.rdf", "KD_1.jfm");
    ControlPrnRtn out(control);
    for (const Scenario& s : kScenarios) {
        // A fresh state for each run keeps anything a report stores there from reaching the next
        // scenario.
        ReportState state;
        state.FormPath = (SourceData() / "Form").string() + "/";
        state.PrintUnit = s.unit;
        state.PrintKind = s.printKind;
        RecordingMessageSink sink;
        EXPECT_TRUE(basPrnHara::PrintSteelWaleReport(out, state, Of(s), SourceData().string() + "/", sink));
        EXPECT_TRUE(sink.messages.empty()) << (sink.messages.empty() ? "" : sink.messages[0].text);
    }
    EndFormControl(control, "steelwale-forms-test.rdf", out);
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the faults themselves.
    EXPECT_EQ(out.faults, std::vector<std::string>{});

    const std::vector<std::string> pages = ShippedPages();
    // Guards the comparison below, which would have little or nothing to compare if the page
    // search came back short.
    EXPECT_GE(pages.size(), 57u);
    ExpectFormFieldsWritten(pages, out);
}

TEST(SteelWaleReportFiles, WordTemplatesHoldEveryPlaceholderAndNoOther)
{
    // WordOutput holds its address, so it is declared first and outlives the writer.
    KeepDocument keep;
    docx::WordOutput word(&keep);
    OutputPrnRtnDoc out(word);
    for (const Scenario& s : kScenarios) {
        // Each scenario starts a new document on the same writer, while out goes on collecting the
        // placeholders for the check after the loop.
        word.BeginDocument();
        word.SetTemplateFolder(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form");
        ReportState state;
        state.PrintUnit = s.unit;
        state.PrintKind = s.printKind;
        state.PrintPageNo = -1;
        RecordingMessageSink sink;
        EXPECT_TRUE(basPrnHaraDoc::PrintSteelWaleReport(out, state, Of(s), SourceData().string() + "/", sink));
        EXPECT_TRUE(sink.messages.empty()) << (sink.messages.empty() ? "" : sink.messages[0].text);
        // Status is read after every scenario, so an error is reported against the run that caused
        // it.
        EXPECT_EQ(word.Status(), 0) << word.ErrorText();
    }
    EXPECT_EQ(out.faults, std::vector<std::string>{});

    ExpectPlaceholdersFilled(ShippedPages(), out);
}

// The wale chapter's values stand in the report's unit system, and in Word
// so do their units: Td 1234.5 in tf per anchor is "(tf/本)", not the
// "(kN/本)" the templates printed beside it in either system.
TEST(SteelWaleReportFiles, WordUnitsAreThoseOfTheValues)
{
    struct Case {
        std::int16_t unit, printKind;
        // Fragments that must occur in the finished text, each joining a value to its unit.
        std::vector<std::string> shown;
        // Searched for in the whole document, so a single leftover unit of the other system in any
        // paragraph fails the case. The plain mm is not listed for gravitational units.
        std::vector<std::string> never;
    };
    // Both unit systems in both print kinds. The numbers are the same throughout, because the
    // report prints the values it is given and converts nothing; just the units differ.
    const Case cases[] = {
        {1,
         1,
         {"設計アンカー力　Td ＝ 1234.5 tf/本",
          "許容曲げ応力度　σsa ＝ 210.0 kgf/cm2 許容せん断応力度　τsa ＝ 120.0 kgf/cm2", "Zy ＝ 842000 (cm3)",
          "＝ 123.45 tf/m", "最大曲げモーメント　Mxmax ＝ max(M1, M2) ＝ 1234.56 tf･m",
          "最大せん断力　Sxmax ＝ 1234.56 tf"},
         {"kN", "N/mm", "mm3"}},
        {2,
         1,
         {"設計アンカー力　Td ＝ 1234.5 kN/本",
          "許容曲げ応力度　σsa ＝ 210.0 N/mm2 許容せん断応力度　τsa ＝ 120.0 N/mm2", "Zy ＝ 842000 (mm3)",
          "＝ 123.45 kN/m", "最大曲げモーメント　Mxmax ＝ max(M1, M2) ＝ 1234.56 kN･m",
          "最大せん断力　Sxmax ＝ 1234.56 kN"},
         {"tf", "kgf", "cm3"}},
        {1,
         2,
         {"設計アンカー力　Td ＝ 1234.5 tf/本", "曲げ　σsa ＝ 210.0 kgf/cm2",
          "上部腹起こし材　Mxmax ＝ 1234.56 tf･m　Sxmax ＝ 1234.56 tf", "単位(kgf/cm2)　長さ(cm)　w：tf/m"},
         {"kN", "N/mm"}},
        {2,
         2,
         {"設計アンカー力　Td ＝ 1234.5 kN/本", "曲げ　σsa ＝ 210.0 N/mm2",
          "上部腹起こし材　Mxmax ＝ 1234.56 kN･m　Sxmax ＝ 1234.56 kN", "単位(N/mm2)　長さ(mm)　w：kN/m"},
         {"tf", "kgf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.printKind));
        // A new delivery for each case, so the call count and the bytes read below belong to this
        // document alone.
        test_support::KeepingDelivery delivery;
        docx::WordOutput word(&delivery);
        OutputPrnRtnDoc out(word);
        word.BeginDocument();
        word.SetTemplateFolder(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form");
        ReportState state;
        // The unit comes from the case, not from the scenario copied below, whose own unit and
        // print kind have no effect on the values.
        state.PrintUnit = c.unit;
        state.PrintKind = c.printKind;
        Scenario s = kScenarios[0];
        s.kind = 0; // the wale chapter alone (the brackets are SI's)
        RecordingMessageSink sink;
        EXPECT_TRUE(basPrnHaraDoc::PrintSteelWaleReport(out, state, Of(s), SourceData().string() + "/", sink));
        // The document is handed to the delivery at this point, so reading it back has to wait
        // until after this call.
        word.EndDocument();
        ASSERT_EQ(delivery.calls, 1);
        // Paragraphs are joined with a line break, so a fragment cannot match across the end of
        // one and the start of the next.
        std::string text;
        for (const std::string& p : test_support::ReadBack(delivery.bytes).Paragraphs())
            text += p + "\n";
        for (const std::string& shown : c.shown)
            EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
        for (const std::string& never : c.never)
            EXPECT_EQ(text.find(never), std::string::npos) << never;
    }
}

} // namespace
} // namespace tarvek::reaction::bodyreports::steelwalefiles

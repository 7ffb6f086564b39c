// The GRASP and steel-wale report values taken from the library as the
// result windows leave it, and the drivers' dispatch running the program's
// writers on them over the shipped page forms and templates.
//
// The GRASP case is the result window's hand-checked check of RC-1530 /
// BP4016 over a 200 mm lower plate with eight D16 bars (SI): B 1.5, h 0.3,
// d 0.234, a1 0.55, b 0.4, t 0.016, D 0.2, a2 0.1 (m); A = B² = 2.25 m²,
// A2 = b² = 0.16 m²; q 134, w1 = q·B = 201, M1 30.25, S1 110; As 1588.8
// (8 · 198.6), σs 90.7, σc 2.67, τ 0.314, τ0 1.309; qt 1500,
// w2 = qt·b = 600, M2 3, S2 60, σs1 175.8, τs1 9.38. The window hands it
// over through its own hand-over (WriteReportHandOver), as it does before
// every output.

#include "reaction/engine/reports/ReportValues.h"

#include "common/MessageSink.h"
#include "platform/docx/WordOutput.h"
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "reaction/engine/GraspResultModel.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/engine/reports/PageFormDriver.h"
#include "reaction/engine/reports/WordReportDriver.h"
#include "reaction/tests/GraspHandCase.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "reaction/tests/RecordingReportDrivers.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace tarvek::reaction::bodyreports::report_values_test {
namespace {

namespace fs = std::filesystem;

fs::path FactoryHanData()
{
    return fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "";
}

// Every text drawn on every sheet, in drawing order.
std::vector<std::string> DocumentTexts(const reports::ReportDocument& doc)
{
    std::vector<std::string> texts;
    for (int p = 1; p <= doc.PageCount(); ++p)
        for (const reports::SheetItem& item : doc.Page(p).items)
            if (const auto* t = std::get_if<reports::TextItem>(&item); t != nullptr && !t->text.empty())
                texts.push_back(t->text);
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text)
{
    for (const std::string& t : texts)
        if (t.find(text) != std::string::npos)
            return true;
    return false;
}

// The library as the GRASP result window leaves it while its output runs.
void SetUpGraspWindowHandOver(HanryokuState& st, bool selectionSheets = true)
{
    st.DataPath = FactoryHanData();
    st.UnitType = 1;
    testbodies::graspBarsAndCover(st);

    typHanInf& rec = st.HanInf;
    testbodies::graspHandRecord(rec);
    rec.Chikumei = "北地区";
    rec.Sokusenmei = "No.3";
    rec.Bikou = "試験";
    rec.Hosei = 0;
    rec.Shiatsu[1] = 24;
    rec.Kyoyou[6] = 180;

    basCalcGRASP::GraspCheckResult r;
    r.Computed = true;
    r.RcSide = 1.5f;
    r.RcThickness = 0.3f;
    r.EffectiveDepth = 0.234f;
    r.PlateSide = 0.4f;
    r.PlateThickness = 0.016f;
    r.LowerPlateSide = 0.2f;
    r.LowerPlateHalf = 0.1f;
    r.RcOverhang = 0.55f;
    r.PlateOverhang = 0.1f;
    r.RcArea = 2.25f;
    r.RcPressure = 134;
    r.RcLineLoad = 201;
    r.RcMoment = 30.25f;
    r.RcShear = 110;
    r.RequiredRebarArea = 1100;
    r.BarCount = 8;
    r.RebarArea = 1588.8f;
    r.RebarRatio = 0.0045f;
    r.NeutralAxisRatio = 0.306f;
    r.LeverArmRatio = 0.898f;
    r.StressRatio = 34.0f;
    r.RebarStress = 90.7f;
    r.ConcreteStress = 2.67f;
    r.ShearStress = 0.314f;
    r.BondStress = 1.309f;
    r.PlateArea = 0.16f;
    r.PlatePressure = 1500;
    r.PlateLineLoad = 600;
    r.PlateMoment = 3;
    r.PlateShear = 60;
    r.PlateBendingStress = 175.8f;
    r.PlateShearStress = 9.38f;
    st.GraspResult = r;

    graspresult::GraspSelection s;
    s.RcSide = 1500;
    s.RcThickness = 300;
    s.PlateSide = 400;
    s.PlateThickness = 16;
    s.LowerPlateName = "敷板A";
    s.LowerPlateSide = 200;
    s.Bars = 8;
    graspresult::WriteReportHandOver(st.HanInf, st.ReportData, r, graspresult::NamesOf(s), s,
                                     graspresult::D16Row(st.Tables.RebarTable), st.UnitType, selectionSheets);
}

TEST(GraspReportValuesOf, TakeTheRecordAndTheResultWindowsHandOver)
{
    HanryokuState st;
    SetUpGraspWindowHandOver(st);
    const GraspReportValues v = GraspReportValuesOf(st);

    EXPECT_EQ(v.Chikumei, "北地区");
    EXPECT_EQ(v.Sokusenmei, "No.3");
    EXPECT_EQ(v.Bikou, "試験");
    EXPECT_EQ(v.RcName, "RC-1530");
    EXPECT_EQ(v.BasePlateName, "BP4016");
    EXPECT_EQ(v.LowerPlateName, "敷板A");
    EXPECT_EQ(v.BarName, "D16");
    EXPECT_EQ(v.StirrupName, ""); // the window hands no stirrup over
    EXPECT_TRUE(v.SelectionSheet);
    EXPECT_TRUE(v.IsSiji);
    EXPECT_FALSE(v.Corrected);
    EXPECT_EQ(v.Grasp_dType, 0);

    struct Case {
        const char* what;
        double value;
        double expected;
    };
    const Case cases[] = {
        {"Td", v.Td, 300},
        {"Td'", v.TdDash, 300},
        {"Tt", v.Tt, 240},
        {"Tt %", v.TtPercent, 80},
        {"B", v.B, 1.5},
        {"B/2", v.BHalf, 0.75},
        {"a1", v.A1, 0.55},
        {"h", v.H, 0.3},
        {"d", v.D, 0.234},
        {"c mm", v.Grasp_c, 50},
        {"b", v.PlateB, 0.4},
        {"b/2", v.PlateBHalf, 0.2},
        {"t", v.PlateT, 0.016},
        {"D", v.LowerD, 0.2},
        {"D/2", v.LowerDHalf, 0.1},
        {"a2", v.A2Overhang, 0.1},
        {"B mm", v.BMm, 1500},
        {"h mm", v.HMm, 300},
        {"b mm", v.PlateBMm, 400},
        {"t mm", v.PlateTMm, 16},
        {"D mm", v.LowerDMm, 200},
        {"A", v.Area, 2.25},
        {"A2", v.PlateArea, 0.16},
        {"qa", v.Qa, 200},
        {"q", v.Q, 134},
        {"w1", v.W1, 201},
        {"M1", v.M1, 30.25},
        {"S1", v.S1, 110},
        {"As,req", v.AsReq, 1100},
        {"n", v.BarCount, 8},
        {"As", v.As, 1588.8},
        {"σs", v.SigmaS, 90.7},
        {"σc", v.SigmaC, 2.67},
        {"τ", v.Tau, 0.314},
        {"τ0", v.Tau0, 1.309},
        {"qu", v.Qu, 1500},
        {"qt", v.Qt, 1500},
        {"w2", v.W2, 600},
        {"M2", v.M2, 3},
        {"S2", v.S2, 60},
        {"σs1", v.SigmaS1, 175.8},
        {"τs1", v.TauS1, 9.38},
        {"σck", v.SigmaCk, 24},
        {"σca", v.SigmaCa, 8},
        {"τa", v.TauA, 0.39},
        {"τ0a", v.Tau0A, 1.4},
        {"σsa", v.SigmaSa, 180},
        {"σsa1", v.SigmaSa1, 175.8},
        {"τsa1", v.TauSa1, 80},
        {"φ D16", v.BarDiameterMm, 16},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-4) << c.what;
}

TEST(GraspReportValuesOf, ACorrectedForceAndNoGroundCheckAreTheRecords)
{
    HanryokuState st;
    SetUpGraspWindowHandOver(st, false);
    st.HanInf.Hosei = 1;
    st.HanInf.HoseiAnchor = 282.5f;
    st.HanInf.Hosei_H = 5;
    st.HanInf.Hosei_V = 10;
    st.HanInf.IsSiji = 0;
    const GraspReportValues v = GraspReportValuesOf(st);
    EXPECT_TRUE(v.Corrected);
    EXPECT_FALSE(v.IsSiji);
    EXPECT_FALSE(v.SelectionSheet);
    EXPECT_NEAR(v.TdDash, 282.5, 1e-4);
    EXPECT_NEAR(v.Zeta, 5, 1e-6);
    EXPECT_NEAR(v.Phi, 10, 1e-6);
    // No D16 row: the bar's standard 16 mm stays.
    st.Tables.RebarTable.clear();
    EXPECT_EQ(GraspReportValuesOf(st).BarDiameterMm, 16);
}

// The steel-wale windows' results as they stand when a report starts: a
// chosen member, two candidates, both brackets (the lower one's weld) and
// the pedestal; every value distinct.
void SetUpSteelWaleResults(HanryokuState& st, std::int16_t kind)
{
    st.DataPath = FactoryHanData();
    st.UnitType = 1;
    st.IsSteelWaleReport = true;
    st.SteelWaleReportKind = kind;
    st.HanInf.Chikumei = "腹起こし地区";
    st.HanInf.KH_Td = 300;
    st.HanInf.KH_alfa = 30;
    st.Han2Inf.KH_S_lr = 0.5f;
    st.KHKekkaSel.H = 400;
    st.KHKekkaSel.Tdx = 259.81f;
    st.KHKekkaSel.Mx1max = 38.97f;
    typKHKekka first;
    first.H = 300;
    first.Sigma1 = 101.5f;
    typKHKekka second;
    second.H = 350;
    second.Sigma1 = 88.25f;
    st.KHKekkaList = {first, second};

    BracketValues& b = st.Bracket;
    b.Angle[0] = 31.0f;
    b.Angle[1] = 32.0f;
    b.WeightLeverArm[0] = 450;
    b.WeightLeverArm[1] = 250;
    b.AnchorLeverArm[0] = 451;
    b.AnchorLeverArm[1] = 452;
    b.AnchorLoad[1] = 75.0f;
    b.WaleUnitWeight[0] = 1.6867f;
    b.WaleWeightShare[1] = 4.2f;
    b.AnchorLoadShare[1] = 37.5f;
    b.Slenderness[0] = 92.1f; // the lower bracket's is not computable
    b.CompressionAllowableUsed[0] = 120.5f;
    b.BendingAllowable = 140;
    b.ShearAllowable = 80;
    b.WeldTableShear = 80;
    b.WeldAllowableShear[0] = 77;
    b.WeldAllowableShear[1] = 72; // the lower bracket's weld
    b.WeldThroat = 4.2f;
    b.WeldCombinedStress = 65.4f;

    PedestalResults& p = st.Pedestal;
    p.Mmax = 25981;
    p.h1Req = 120.5f; // h2 cannot be worked out
    p.X = 35.5f;
    p.t2ShearReq0 = 12.25f;
    p.t2BendReq0 = 30.75f;
    p.MmaxPlate = 1234567.0;
    p.sigma = 98.5f;
}

TEST(SteelWaleReportValuesOf, TakeTheKindTheMembersTheBracketsAndThePedestal)
{
    HanryokuState st;
    SetUpSteelWaleResults(st, 3);
    const SteelWaleReportValues v = SteelWaleReportValuesOf(st);
    EXPECT_EQ(v.Kind, 3);
    EXPECT_EQ(v.Rec.Chikumei, "腹起こし地区");
    EXPECT_FLOAT_EQ(static_cast<float>(v.Rec2.KH_S_lr), 0.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(v.Sel.H), 400);
    EXPECT_FLOAT_EQ(static_cast<float>(v.Sel.Tdx), 259.81f);
    EXPECT_FLOAT_EQ(static_cast<float>(v.Sel.Mx1max), 38.97f);
    ASSERT_EQ(v.List.size(), 2u); // grid order
    EXPECT_FLOAT_EQ(static_cast<float>(v.List[0].H), 300);
    EXPECT_FLOAT_EQ(static_cast<float>(v.List[1].Sigma1), 88.25f);

    struct Case {
        const char* what;
        double value;
        double expected;
    };
    const BracketReportValues& b = v.Bracket;
    const PedestalReportValues& p = v.Pedestal;
    const Case cases[] = {
        {"θ upper", b.Theta[0], 31},
        {"θ lower", b.Theta[1], 32},
        {"DB1 upper", b.DB1[0], 450},
        {"DB1 lower", b.DB1[1], 250},
        {"DB2 lower", b.DB2[1], 452},
        {"Pa lower", b.Pa[1], 75},
        {"w' upper", b.WDash[0], 1.6867},
        {"N1 lower", b.N1[1], 4.2},
        {"N2 lower", b.N2[1], 37.5},
        {"λ upper", b.Lambda[0], 92.1},
        {"λ lower (not computable)", b.Lambda[1], 0},
        {"σcau upper", b.SigmaCau[0], 120.5},
        {"σsa", b.SigmaSa, 140},
        {"τsa", b.TauSa, 80},
        {"τa table", b.TauaTable, 80},
        {"τa' of the lower bracket's weld", b.TauaDash, 72},
        {"a", b.Throat, 4.2},
        {"σr", b.SigmaR, 65.4},
        {"pedestal σsa", p.SigmaSa, 140},
        {"pedestal τsa", p.TauSa, 80},
        {"Mmax", p.Mmax, 25981},
        {"h1 req", p.h1Req, 120.5},
        {"h2 req (not computable)", p.h2Req, 0},
        {"X", p.X, 35.5},
        {"t2 shear req", p.t2ShearReq, 12.25},
        {"t2 bend req", p.t2BendReq, 30.75},
        {"plate Mmax", p.MmaxPlate, 1234567},
        {"σ", p.Sigma, 98.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-4) << c.what;
}

// The page-form dispatch with no writer of the caller's runs the program's
// GRASP and steel-wale writers on the library's values, over the shipped
// page forms.
class ProgramWritersTest : public ::testing::Test {
protected:
    std::shared_ptr<const reports::ReportDocument> RunPageForms(HanryokuState& st, int kind)
    {
        PageFormDriver driver(control, st, sink, store);
        driver.SetReportSettings(kind);
        return driver.RunReport();
    }

    RecordingMessageSink sink;
    reports::ReportImageStore store;
    reports::ReportControl control{store};
};

TEST_F(ProgramWritersTest, TheGraspReportPrintsTheHandOverThroughItsSectionCheck)
{
    HanryokuState st;
    SetUpGraspWindowHandOver(st, false);
    const auto doc = RunPageForms(st, 1);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(sink.messages.empty());
    const std::vector<std::string> texts = DocumentTexts(*doc);
    // G100's summary, the section check's rebar pages (one common section
    // of eight D16 bars, As 1588.8 mm²), G162's plate stresses.
    // p, k, j appear on the rebar pages alone.
    for (const char* text :
         {"北地区", "RC-1530", "BP4016", "敷板A", "1588.8", "90.7", "0.0045", "0.306", "0.898", "175.8", "9.38"})
        EXPECT_TRUE(Has(texts, text)) << text;
    // The selection sheets are off: the report starts with G100.
    EXPECT_FALSE(Has(texts, "受圧板選定書"));
    // Every field written was on its form.
    for (const reports::Problem& p : doc->problems)
        ADD_FAILURE() << p.text;
}

TEST_F(ProgramWritersTest, TheTickedSelectionSheetsComeFirstWithTheirFigures)
{
    HanryokuState without;
    SetUpGraspWindowHandOver(without, false);
    const auto plain = RunPageForms(without, 1);
    HanryokuState with;
    SetUpGraspWindowHandOver(with, true);
    const auto sheets = RunPageForms(with, 1);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(sheets, nullptr);
    EXPECT_TRUE(sink.messages.empty());
    // The two pages of the selection sheet's form on one sheet (the second
    // below the first), their figures found.
    EXPECT_EQ(sheets->PageCount(), plain->PageCount() + 1);
    for (const reports::Problem& p : sheets->problems)
        ADD_FAILURE() << p.text;
    int pictures = 0;
    for (const reports::SheetItem& item : sheets->Page(1).items)
        pictures += std::holds_alternative<reports::PictureItem>(item) ? 1 : 0;
    EXPECT_EQ(pictures, 3); // GRASP1, GRASP21, GRASP22
}

TEST_F(ProgramWritersTest, TheSteelWaleReportOfThePedestalAlone)
{
    HanryokuState st;
    SetUpSteelWaleResults(st, 4);
    st.HanInf.KD_CalcType = 0;
    const auto doc = RunPageForms(st, 1);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_GE(doc->PageCount(), 2); // KD_1, KD_2 and the plate pages
    const std::vector<std::string> texts = DocumentTexts(*doc);
    EXPECT_TRUE(Has(texts, "35.5")) << "X of the bearing plate";
    // The wale chapter is not part of kind 4.
    EXPECT_FALSE(Has(texts, "腹起こし地区"));
}

// The Word dispatch likewise: the steel wale's list from the candidates.
TEST(ProgramWordWriters, TheSteelWaleListComesFromTheCandidates)
{
    HanryokuState st;
    SetUpSteelWaleResults(st, 0);
    ReportState state;
    test_support::KeepingDelivery delivery;
    docx::WordOutput out(&delivery);
    RecordingMessageSink sink;
    WordReportRun run{.lib = st, .state = state, .out = out, .sink = sink};
    StartWordReport(run, 2);
    ASSERT_EQ(delivery.calls, 1);
    for (const Message& m : sink.messages)
        ADD_FAILURE() << m.text;
    std::string text;
    for (const std::string& line : test_support::ReadBack(delivery.bytes).Paragraphs())
        text += line + "\n";
    EXPECT_NE(text.find("腹起こし地区"), std::string::npos);
    EXPECT_NE(text.find("101.5"), std::string::npos) << text;
    EXPECT_NE(text.find("88.3"), std::string::npos) << text;
}

} // namespace
} // namespace tarvek::reaction::bodyreports::report_values_test

namespace tarvek::reaction::bodyreports::report_values_test {
namespace {

// The library's report runs, as the result windows' entries call them.
class LibraryReportRuns : public ::testing::Test {
protected:
    LibraryReportRuns() { SetUpSteelWaleResults(MutableState(lib), 0); }

    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    reports::ReportImageStore store;
};

TEST_F(LibraryReportRuns, APageFormRunGivesTheFinishedDocumentOrThrowsAndKeepsNone)
{
    reports::ReportControl control{store};
    const auto list = lib.RunPageFormReport(control, 2, store);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->PageCount(), 2); // the list's heading page and the candidates
    EXPECT_EQ(lib.State().Report.PrintKind, 2);

    // Without the form folder the report cannot be made: the writer says
    // so once, and no document is left for a preview to show.
    MutableState(lib).DataPath = fs::temp_directory_path() / "h41-no-such-data" / "";
    reports::ReportControl second{store};
    EXPECT_EQ(lib.RunPageFormReport(second, 1, store), nullptr);
    EXPECT_EQ(store.Find(kReportWorkFile), nullptr);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text.rfind(basPrnHara::kFormFailedText, 0), 0u) << sink.messages[0].text;
}

TEST_F(LibraryReportRuns, TheWordRunAsksTheHookBetweenTemplatesAndAStopSavesNothing)
{
    struct Case {
        const char* what;
        int stopAt; // the hook's call that stops the output; 0 never
        int delivered;
        std::int16_t cancelled;
    };
    const Case cases[] = {
        {"never stopped", 0, 1, 0},
        {"stopped at the second template", 2, 0, -1},
    };
    for (const Case& c : cases) {
        test_support::KeepingDelivery delivery;
        docx::WordOutput word(&delivery);
        int calls = 0;
        lib.RunWordReport(word, 1, [&] {
            if (++calls == c.stopAt)
                word.SetStatus(docx::status::kCancelled);
        });
        // Every template asks until the stop; nothing asks after it.
        if (c.stopAt == 0)
            EXPECT_GT(calls, 2) << c.what;
        else
            EXPECT_EQ(calls, c.stopAt) << c.what;
        EXPECT_EQ(delivery.calls, c.delivered) << c.what;
        EXPECT_EQ(lib.State().Report.WordCanceled, c.cancelled) << c.what;
        EXPECT_TRUE(sink.messages.empty()) << c.what;
    }
}

TEST_F(LibraryReportRuns, TheWordRunTakesThePageNumberSwitch)
{
    for (const bool on : {true, false}) {
        lib.PrintPageNo(on);
        test_support::KeepingDelivery delivery;
        docx::WordOutput word(&delivery);
        lib.RunWordReport(word, 2, {});
        EXPECT_EQ(delivery.calls, 1);
        EXPECT_EQ(lib.State().Report.PrintPageNo, on ? -1 : 0);
    }
}

} // namespace
} // namespace tarvek::reaction::bodyreports::report_values_test

namespace tarvek::reaction::bodyreports::report_values_test {
namespace {

bool HasField(const std::vector<std::string>& texts, const std::string& text)
{
    for (std::string t : texts) {
        while (!t.empty() && t.back() == ' ')
            t.pop_back();
        while (!t.empty() && t.front() == ' ')
            t.erase(t.begin());
        if (t == text)
            return true;
    }
    return false;
}

// The bracket chapter from what the bracket conditions leave in the
// library. Angle brackets on H-400 (SI, Td 300 kN, α 30°), fillers w 50
// and 30 mm, DB1 = H + w (BR_DB1Type 0):
//   upper: AB 500, BC 150: θ = atan(150/500) = 16.7°; DB1 = DB2 = 450;
//          share 40 %: Pa = 0.40 · 300 · sin 30° = 60.00 kN
//   lower: AB 500, BC 300: θ = atan(300/500) = 31.0°; DB1 = DB2 = 430;
//          share 60 %: Pa = 90.00 kN
//   weld: SS400 long-term τa = 80, factor 0.9: τa' = 72.0 N/mm².
TEST(ProgramBracketChapter, PrintsTheBracketConditionsTheLibraryKeeps)
{
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    HanryokuState& st = MutableState(lib);
    st.DataPath = FactoryHanData();
    st.UnitType = 1;
    st.Tables.SteelAllowableSS400 = {SteelAllowableRow{1400, 2100, 140, 210}, SteelAllowableRow{800, 1200, 80, 120}};
    typHanInf rec{};
    rec.KH_Td = 300;
    rec.KH_alfa = 30;
    rec.KH_l = 2;
    rec.BR_KouzaiType = 0;
    rec.BR_DB1Type = 0;
    rec.BR_W[1] = 50;
    rec.BR_W[2] = 30;
    rec.BR_AB[1] = rec.BR_AB[2] = 500;
    rec.BR_BC[1] = 150;
    rec.BR_BC[2] = 300;
    rec.BR_Futanritu[1] = 40;
    rec.BR_Futanritu[2] = 60;
    rec.BR_TdKeiSuu = 0.9f;
    rec.BR_Kyokutyou = 6;
    lib.StoreFromDialog(rec, typHan2Inf{}, DialogExit::Ok);
    BracketWaleMember member;
    member.H = 400;
    member.B = 400;
    member.t1 = 13;
    member.t2 = 21;
    member.W = 172;
    lib.SetBracketConditions(lib.State().HanInf, member);
    lib.SetBracketAllowables();
    st.KHKekkaSel.H = 400;

    std::shared_ptr<const reports::ReportDocument> doc;
    reports::ReportImageStore store;
    lib.RunSteelWaleReport(2, [&] {
        reports::ReportControl control{store};
        doc = lib.RunPageFormReport(control, 1, store);
    });
    ASSERT_NE(doc, nullptr);
    for (const Message& m : sink.messages)
        ADD_FAILURE() << m.text;
    const std::vector<std::string> texts = DocumentTexts(*doc);
    for (const char* field : {"16.7", "31.0", "450", "430", "60.00", "90.00", "72.0", "上部", "下部"})
        EXPECT_TRUE(HasField(texts, field)) << field;
    EXPECT_FALSE(lib.State().IsSteelWaleReport);
}

} // namespace
} // namespace tarvek::reaction::bodyreports::report_values_test

namespace tarvek::reaction::bodyreports::report_values_test {
namespace {

// The Word section check reads its selectors from the report data block:
// the GRASP report's one common section of single reinforcement replaces
// what a crib-frame report left there, and the plate width is the
// section's.
TEST(GraspSectionCheckDoc, TheChapterReadsTheReportsSettingsFromTheBlock)
{
    HanryokuState st;
    SetUpGraspWindowHandOver(st, false);
    st.ReportData.rdRebarCode = 2;
    st.ReportData.rdShareCode = 3;
    st.ReportData.rdSectionCode = 2;
    recording::Log log;
    recording::RecordingPrnRtnDoc out(log);
    ReportState state;
    SectionCheckSettings settings;
    settings.LoadSharingWidthMm = 1500;
    GraspSectionCheckDoc chapter(out, state, st, settings);
    try {
        chapter.WriteSectionCheck();
    } catch (const std::exception&) {
        // The chapter's own failure is the report's to show.
    }
    EXPECT_EQ(st.ReportData.rdRebarCode, 1);
    EXPECT_EQ(st.ReportData.rdShareCode, 1);
    EXPECT_EQ(st.ReportData.rdSectionCode, 1);
    EXPECT_DOUBLE_EQ(st.ReportData.rdB[0], 1500);
}

} // namespace
} // namespace tarvek::reaction::bodyreports::report_values_test

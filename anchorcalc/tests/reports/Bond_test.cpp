// The wedge and RSI body length chapters and the tendon bond length chapter,
// drawn on the real control over the shipped forms.

#include "anchorcalc/engine/CatalogCache.h"
#include "anchorcalc/engine/CatalogSchemas.h"
#include "anchorcalc/engine/basDB_TENDON.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/tests/CatalogFixture.h"
#include "anchorcalc/tests/reports/AnchorReportFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::anchor::basReport::bond_test {

using namespace test_fixture;
using Writer = std::int16_t (*)(AnchorState&, ReportControl&, std::int16_t&);

int CountOf(const Sheet& sheet, const std::string& text)
{
    const auto texts = TextsOf(sheet);
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

class BondChapterTest : public AnchorReportTest {
protected:
    void SetUp() override
    {
        AnchorReportTest::SetUp();
        MakeRows(1);
        state.PosCheckNo = 1;
        state.ReportWithCalcReport = 1;
        state.TendonCache[0].sngSyutyou = 47.1f;
        state.TendonCache[0].sngRsiDt = 20.0f;
        auto& cond = state.CurrentAncData.usrCond;
        cond[0] = {2.0f, 1.5f, 2.5f, 0.5f};
        cond[1] = {0.2f, 0.15f, 9.9f, 1.0f};
        typCALRES& r = Res();
        r.sngTd = 312.5f;
        r.usrTendon.sngStrsAdh = {8.0f, 0.8f};
    }

    typCALRES& Res() { return state.CalcRows[0]; }

    // Runs one writer as the frame runs it, on page 1 with chapter 4 open:
    // preview of page `start`, or a count.
    std::int16_t Run(Writer writer, std::int16_t mode = kModePreview, std::int16_t start = 1)
    {
        state.DialogMode = mode;
        PrepareReportTexts(state, 0);
        ReportFrameState& f = state.ReportFrame;
        f.intSection = {4, 0, 0};
        f.intPageNo = 1;
        f.intStartPage = start;
        if (mode != kModeCount) {
            rpt.FormPath(FormFolder(state));
            rpt.Start();
            ReportPages::DrawHeader(state, rpt, start);
        }
        std::int16_t row = 0;
        const std::int16_t result = writer(state, rpt, row);
        if (mode != kModeCount) {
            rpt.End();
            for (const auto& problem : rpt.Document().problems)
                ADD_FAILURE() << problem.text;
        }
        return result;
    }

    const Sheet& Page() { return rpt.Document().Page(1); }

    void WedgeRow(float laMax, float la, float resHr, float hr)
    {
        typCALRES& r = Res();
        r.intMethodKind = 22;
        r.sngTau10 = 15.0f;
        r.sngWedgeK = 1196.07f;
        r.sngWedgeK375 = 448.5f;
        r.sngWedgeC1 = 2.0f;
        r.sngWedgeC2 = 0.375f;
        r.sngWedgeP = 2.24f;
        r.sngWedgeLa1Mm = 1234.0f;
        r.sngWedgeLa1 = 1.24f;
        r.sngWedgeLa2Mm = 1100.0f;
        r.sngWedgeLa2 = 1.10f;
        r.sngWedgeLa = laMax;
        r.sngWedgeLaStep = la;
        r.sngWedgeTipCalc = resHr;
        r.sngWedgeTip = hr;
        r.sngWedgeTotal = la + hr;
        r.sngLaDes = la + hr;
    }

    void RsiRow(float laMax, float laRounded)
    {
        typCALRES& r = Res();
        r.intMethodKind = 20;
        r.usrDetail.RSI_TauR = 1.5f;
        r.usrDetail.RSI_TauTa = 1.0f;
        r.lngLsa = 2345;
        r.sngLsa = 2.35f;
        r.lngLt = 1234;
        r.sngLt = 1.24f;
        r.lngLa = state.UnitFlag == 1 ? 2370 : 237;
        r.sngLa = 2.37f;
        r.sngLaReq = laMax;
        r.sngLaRnd = laRounded;
        r.sngLaDes = laRounded;
        state.Criteria.pusrIniM2.sngLow = 3.0f;
        state.Criteria.pusrIniM2.sngUpp = 10.0f;
    }

    void BondRow(std::int16_t method, std::int16_t form, std::int32_t whole, float metres, std::int16_t error = 0)
    {
        typCALRES& r = Res();
        r.intMethodKind = method;
        r.intLsaCase = form;
        r.lngLsa = whole;
        r.sngLsa = metres;
        r.intLsaErr = error;
    }
};

// ---- every chapter ------------------------------------------------------------

// Counting, or a page before the start page: the numbers the drawn page
// writes advance, the pages are counted as drawn ones are, nothing is drawn.
TEST_F(BondChapterTest, PagesNotDrawnAdvanceTheSameNumbers)
{
    struct Case {
        const char* name;
        std::int16_t method;
        Writer writer;
        int pages; // pages the chapter breaks
    };
    const std::vector<Case> cases = {{"wedge", 22, &WriteWedgeBodyLength, 1}, {"RSI", 20, &WriteRsiBodyLength, 1},
                                     {"general", 0, &WriteTendonBond, 0},     {"OPC", 11, &WriteTendonBond, 1},
                                     {"SEEE", 2, &WriteTendonBond, 1},        {"KTB", 3, &WriteTendonBond, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Res().intMethodKind = c.method;
        Res().usrTendon.intStaNo = 1;
        Run(c.writer, kModePreview, 1);
        const auto drawnSections = state.ReportFrame.intSection;
        const auto drawnPageNo = state.ReportFrame.intPageNo;

        EXPECT_EQ(Run(c.writer, kModeCount), 0);
        EXPECT_EQ(state.ReportFrame.intSection, drawnSections);
        EXPECT_EQ(state.ReportFrame.intPageNo, drawnPageNo);
        EXPECT_EQ(state.ReportFrame.intPageNo, 1 + c.pages);

        EXPECT_EQ(Run(c.writer, kModePreview, 2), 0);
        EXPECT_EQ(state.ReportFrame.intSection, drawnSections);
        EXPECT_EQ(TextsOf(Page()), std::vector<std::string>{"2"}); // the header alone
    }
}

// A row that points outside the tendon list ends the report run in the
// print error, shown once, nothing printed.
TEST_F(BondChapterTest, AnIndexOutsideItsListIsThePrintErrorOnce)
{
    for (const std::int16_t method : {22, 20, 0, 2, 3}) {
        SCOPED_TRACE(method);
        sink.messages.clear();
        Res().intMethodKind = method;
        Res().usrTendon.intStaNo = 1;
        Res().intTendonNo = 5;
        state.DialogMode = kModePreview;
        std::int16_t start = 1;
        PrintReport(state, rpt, sink, start);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].caption, "環境エラー");
        EXPECT_NE(sink.messages[0].text.find("TendonCache(5)"), std::string::npos);
        EXPECT_FALSE(rpt.Running());
    }
}

// ---- wedge ----------------------------------------------------------------------

TEST_F(BondChapterTest, WedgeLaSentenceAndHr)
{
    const std::string range = "m となるが、1.0 m 以上 3.0 m 以下の範囲で";
    const std::string step = "0.2 m 丸めとされているため";
    const std::string kome = "※ hr ≧ 1.0 m より、hr = 1.0 m とする。";
    struct Case {
        const char* name;
        float laMax, la, resHr, hr;
        std::string rangeText; // "laCommentRange"
        std::string comment;   // "laComment", "" not set
        std::string resLa;
        std::string resHrText;
        bool note; // "kome" carries the note
    };
    const std::vector<Case> cases = {
        {"la is the largest length", 1.4f, 1.4f, 1.6f, 1.6f, "m とする。", "", "1.4  +  1.6   =  3.0  (m)",
         "3.0  -  1.4  =  1.6 (m) ", false},
        {"rounded up to 0.2 m", 1.33f, 1.4f, 1.6f, 1.6f, range, "1.4 m とする。", "1.4  +  1.6   =  3.0  (m)",
         "3.0  -  1.4  =  1.6 (m) ", false},
        {"below 1.0 m", 0.8f, 1.0f, 2.0f, 2.0f, range, "1.0 m とする。", "1.0  +  2.0   =  3.0  (m)",
         "3.0  -  1.0  =  2.0 (m) ", false},
        {"above 3.0 m", 3.1f, 3.2f, -0.2f, 1.0f, range, "配置できない。", "3.2  +  1.0   =  4.2  (m)",
         "3.0  -  3.2  =  -0.2 (m) ", true},
        {"exactly 3.0 m", 2.9f, 3.0f, 0.0f, 1.0f, range, "3.0 m とする。", "3.0  +  1.0   =  4.0  (m)",
         "3.0  -  3.0  =  0.0 (m) ", true},
        {"hr 0.6 taken as 1.0", 2.3f, 2.4f, 0.6f, 1.0f, range, "2.4 m とする。", "2.4  +  1.0   =  3.4  (m)",
         "3.0  -  2.4  =  0.6 (m) ", true},
        {"hr exactly 1.0", 1.9f, 2.0f, 1.0f, 1.0f, range, "2.0 m とする。", "2.0  +  1.0   =  3.0  (m)",
         "3.0  -  2.0  =  1.0 (m) ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WedgeRow(c.laMax, c.la, c.resHr, c.hr);
        EXPECT_EQ(Run(&WriteWedgeBodyLength), 1);
        EXPECT_EQ(state.ReportFrame.intPageNo, 2);
        const Sheet& page = Page();
        EXPECT_TRUE(Has(page, "4．1"));
        EXPECT_TRUE(Has(page, "4．1．1"));
        EXPECT_TRUE(Has(page, "4．1．2"));
        EXPECT_TRUE(Has(page, c.rangeText));
        EXPECT_EQ(Has(page, step), !c.comment.empty());
        if (!c.comment.empty()) {
            EXPECT_TRUE(Has(page, c.comment));
        }
        EXPECT_TRUE(Has(page, c.resLa));
        EXPECT_TRUE(Has(page, c.resHrText));
        EXPECT_EQ(Has(page, kome), c.note);
        EXPECT_EQ(CountOf(page, "l"), 9); // eight on the page, one in the hr block
    }
}

TEST_F(BondChapterTest, WedgeValuesByUnitSystem)
{
    for (const std::int16_t unit : {0, 1}) {
        SCOPED_TRACE(unit);
        state.UnitFlag = unit;
        WedgeRow(1.4f, 1.4f, 1.6f, 1.6f);
        Run(&WriteWedgeBodyLength);
        const Sheet& page = Page();
        // la1 and la2 take Td and τ in kN and N/mm2 in both systems, and so
        // does the page: in gravitational units τ 2.00 kgf/cm2 x 0.0980665 =
        // 0.196133 N/mm2, printed 0.1961, and Td 312.5 tf x 9.80665 = 3064.58 kN, with the case's
        // own values in the note (the page printed 2.0 and 312.5).
        EXPECT_TRUE(Has(page, unit == 1 ? "0.20" : "0.1961"));        // τ of the unit system
        EXPECT_EQ(CountOf(page, "2.5"), 2);                           // Fs of the first entry, twice
        EXPECT_EQ(CountOf(page, unit == 1 ? "312.5" : "3064.58"), 3); // Td, in the formulas and beside Fs
        EXPECT_EQ(Has(page, "※ Td = 312.5 tf、τ = 2.00 kgf/cm² を SI に換算して計算する（1 tf = 9.80665 kN、1 "
                            "kgf/cm² = 0.0980665 N/mm²）。"),
                  unit == 0);
        EXPECT_EQ(CountOf(page, "15.0"), 2); // qu
        // qu with its unit, as τ beside it: la2's formula takes it in N/mm².
        EXPECT_TRUE(Has(page, " (N/mm²)     一軸圧縮強度  qu = 10 × τ = "));
        EXPECT_EQ(CountOf(page, " (N/mm²)"), 2);                                            // after qu and after τw
        EXPECT_EQ(CountOf(page, "2.24"), 2);                                                // τw
        EXPECT_EQ(CountOf(page, "135"), 3);                                                 // dA of the drilling class
        EXPECT_TRUE(Has(page, "1234  (mm)  =  1.24  (m)"));                                 // la1
        EXPECT_TRUE(Has(page, "1100  (mm)  =  1.10  (m)"));                                 // la2
        EXPECT_TRUE(Has(page, "1.40  (m)"));                                                // the larger
        EXPECT_TRUE(Has(page, "1196.07"));                                                  // k computed ...
        EXPECT_TRUE(Has(page, "k は qu から次式で求める。  k = 253.95 × ln(qu) + 508.38")); // ... and how
        // The length is named as the Word report and the method's settings
        // name it, the anchor body's restraint length.
        for (const char* text : {"アンカー体拘束具長（", "(1) 周面摩擦抵抗から求まる拘束具長",
                                 "(2) 一軸圧縮強度から求まる拘束具長", "拘束具長の決定とアンカー体長（La）"})
            EXPECT_TRUE(Has(page, text)) << text;
    }
}

TEST_F(BondChapterTest, WedgeGivenKFixedLaAndMissingValues)
{
    const std::string kForm = "k は qu から次式で求める。  k = 253.95 × ln(qu) + 508.38";
    // A given k is printed, without the block that computes it.
    WedgeRow(1.4f, 1.4f, 1.6f, 1.6f);
    Res().usrDetail.KUSABI_k_type = 1;
    Res().usrDetail.KUSABI_k = 1500.0f;
    Run(&WriteWedgeBodyLength);
    EXPECT_TRUE(Has(Page(), "1500.00"));
    EXPECT_FALSE(Has(Page(), "1196.07"));
    EXPECT_FALSE(Has(Page(), kForm));

    // La fixed by the user: the sum and hr follow it; the la sentence does not.
    Res().usrDetail.KUSABI_k_type = 0;
    state.IsLaSpecified = 1;
    state.SpecifiedLa = 3.5f;
    Run(&WriteWedgeBodyLength);
    EXPECT_TRUE(Has(Page(), "1.4  +  2.1   =  3.5  (m)"));
    EXPECT_TRUE(Has(Page(), "拘束具埋設区間長(hr)は、余裕を考慮した上、2.1 m とする。"));
    EXPECT_TRUE(Has(Page(), "m とする。"));
    EXPECT_EQ(CountOf(Page(), "l"), 8);

    // No drilling diameter anywhere, la1 not computable.
    state.IsLaSpecified = 0;
    state.TendonCache[0].intSaku = {};
    Res().sngWedgeLa1Mm = 0.0f;
    Res().sngWedgeLa1 = 0.0f;
    Run(&WriteWedgeBodyLength);
    EXPECT_EQ(CountOf(Page(), "0"), 3);
    EXPECT_TRUE(Has(Page(), "計算不可能"));
    EXPECT_TRUE(Has(Page(), "0.00")); // la1

    // A diameter given in the case stands for the catalogue's.
    state.CurrentAncData.intGSakukouType = 1;
    state.CurrentAncData.intGSakukou = 150;
    Run(&WriteWedgeBodyLength);
    EXPECT_EQ(CountOf(Page(), "150"), 3);
}

// ---- RSI ------------------------------------------------------------------------

TEST_F(BondChapterTest, RsiBodyLengthSentence)
{
    const std::string head = "アンカー体長（La）は ";
    struct Case {
        const char* name;
        float laMax, laRounded, low;
        std::int16_t fixed;
        std::string sentence;
    };
    const std::vector<Case> cases = {
        {"below the lower limit", 2.37f, 2.5f, 3.0f, 0,
         head + "La = 2.37 m となるが、3.0 m 以上10.0 m 以下の範囲とされているため 3.0 m とする。"},
        {"rounded up", 4.21f, 4.5f, 3.0f, 0, head + "La = 4.21 m となるが、0.5 m 単位で切り上げ 4.5 m とする。"},
        {"already a multiple", 4.5f, 4.5f, 3.0f, 0, head + "La = 4.50 m とする。"},
        {"already a multiple, La fixed", 4.5f, 4.5f, 3.0f, 1, head + "La = 4.50 m とする。"},
        {"La fixed", 4.21f, 4.5f, 3.0f, 1, head + "La = 4.21 m となるが、余裕を考慮した上 5.0 m とする。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RsiRow(c.laMax, c.laRounded);
        state.Criteria.pusrIniM2.sngLow = c.low;
        state.IsLaSpecified = c.fixed;
        state.SpecifiedLa = 5.0f;
        EXPECT_EQ(Run(&WriteRsiBodyLength), 1);
        EXPECT_EQ(state.ReportFrame.intPageNo, 2);
        EXPECT_TRUE(Has(Page(), c.sentence));
        // The decision is numbered on as the third subsection of chapter 4．1,
        // not as a third item under the first's two.
        EXPECT_TRUE(Has(Page(), "4．1．3"));
        EXPECT_TRUE(Has(Page(), "アンカー体長の決定"));
        EXPECT_FALSE(Has(Page(), "(3) アンカー体長"));
    }
}

// In gravitational units the ground bond length is whole centimetres: the
// page says so (it said millimetres).
TEST_F(BondChapterTest, RsiLengthsAndUnitsByUnitSystem)
{
    struct Case {
        std::int16_t unit;
        std::string tau; // τR x the skin friction of the unit system
        std::string la;
        std::string taub;
        std::string friction; // the skin friction τ is τR times
        std::string tdSi;     // Td of lsa and lsa', in kN
        std::string dA;       // dA of la, in the case's unit
    };
    // la 2.37 m to the centimetre, as the result table prints it (the page
    // printed 2.4); τ = 1.5 x 2.00 = 3.00 (kgf/cm2) and 1.5 x 0.20 = 0.30
    // (N/mm2), its skin friction printed beside τR. lsa and lsa' take Td
    // and τb in kN and N/mm2 in both systems, and so does the page: in
    // gravitational units 312.5 tf x 9.80665 = 3064.58 kN and 8.0 kgf/cm2 x
    // 0.0980665 = 0.784532 N/mm2, to 0.0001 as lsa takes it (it printed
    // 312.5 and 8.0), la keeps the case's tf and prints dA in cm as it was
    // worked (135 mm = 13.5 cm).
    const std::vector<Case> cases = {{0, "3.00", "237  (cm)  =  2.37 (m)", "0.7845", "2.00", "3064.58", "13.5"},
                                     {1, "0.30", "2370  (mm)  =  2.37 (m)", "0.80", "0.20", "312.5", "135"}};
    const std::string note = "※ Td = 312.5 tf、τb = 8.00 kgf/cm² を SI に換算して計算する（1 tf = 9.80665 kN、1 "
                             "kgf/cm² = 0.0980665 N/mm²）。";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        state.UnitFlag = c.unit;
        RsiRow(4.21f, 4.5f);
        Run(&WriteRsiBodyLength);
        const Sheet& page = Page();
        EXPECT_TRUE(Has(page, "4．1"));
        EXPECT_TRUE(Has(page, "4．1．2"));
        EXPECT_TRUE(Has(page, "2345  (mm)  =  2.35 (m)"));
        EXPECT_TRUE(Has(page, "1234  (mm)  =  1.24 (m)"));
        EXPECT_TRUE(Has(page, c.la));
        EXPECT_FALSE(Has(page, c.unit == 0 ? "237  (mm)  =  2.37 (m)" : "2370  (cm)  =  2.37 (m)"));
        EXPECT_TRUE(Has(page, "2.35 , 1.24 , 2.37"));
        EXPECT_TRUE(Has(page, c.friction));
        EXPECT_TRUE(Has(page, "4.21 (m)"));
        EXPECT_EQ(CountOf(page, c.tau), 2);
        EXPECT_EQ(CountOf(page, c.taub), 2);
        EXPECT_EQ(CountOf(page, c.tdSi), c.unit == 1 ? 3 : 2);
        EXPECT_EQ(CountOf(page, "312.5"), c.unit == 1 ? 3 : 1); // Td of la in the case's unit
        EXPECT_EQ(CountOf(page, "2.5"), 2);                     // Fs of the first entry
        EXPECT_EQ(CountOf(page, "47.1"), 2);
        EXPECT_EQ(CountOf(page, "20.0"), 2);     // dt
        EXPECT_TRUE(Has(page, "1.5"));           // τR
        EXPECT_EQ(CountOf(page, c.dA), 2);       // dA
        EXPECT_EQ(Has(page, note), c.unit == 0); // the gravitational case's own values
        EXPECT_EQ(CountOf(page, "l"), 6);
    }
}

TEST_F(BondChapterTest, RsiBuildingStandardAndNoDrillingDiameter)
{
    // 日本建築学会: τ from the allowable friction stress, the rounding unit
    // of the second entry.
    state.CurrentAncData.bytAssType = 1;
    RsiRow(4.21f, 5.0f);
    Run(&WriteRsiBodyLength);
    EXPECT_EQ(CountOf(Page(), "2.25"), 2); // 1.5 x 1.5
    EXPECT_TRUE(Has(Page(), "アンカー体長（La）は La = 4.21 m となるが、1.0 m 単位で切り上げ 5.0 m とする。"));

    // Neither given nor in the tendon table: "dA" stays empty.
    state.TendonCache[0].intSaku = {};
    Run(&WriteRsiBodyLength);
    EXPECT_FALSE(Has(Page(), "135"));
    EXPECT_FALSE(Has(Page(), "0"));
}

// ---- tendon bond length ------------------------------------------------------------

TEST_F(BondChapterTest, TendonBondPagesByUnitSystem)
{
    struct Case {
        std::int16_t unit;
        std::uint8_t standard;
        std::vector<std::string> texts; // all on the page
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        // A stress to 0.01 in both unit systems, as every page prints it.
        {0,
         0,
         {"2.00", "2.5", "(kgf/cm", "8.00", "47.1", "135", "312.50", "4.71×8.00", "1234 (cm) = 12.34 (m)",
          "テンドンの周長"},
         {"0.20", "9.9", "312.5", "1.50"}},
        {1,
         0,
         {"0.20", "2.5", "(N/mm", "0.80", "47.1", "135", "312.5", "47.1×0.80", "1234 (mm) = 12.34 (m)"},
         {"2.0", "0.2", "9.9", "312.50", "0.8"}},
        {0, 1, {"1.50", "(kgf/cm", "8.00", "312.50"}, {"2.5", "2.00"}},
        {1, 1, {"0.15", "(N/mm", "0.80", "312.5"}, {"2.5", "9.9", "0.2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + "/" + std::to_string(c.standard));
        state.UnitFlag = c.unit;
        state.CurrentAncData.bytAssType = c.standard;
        BondRow(0, 1, 1234, 12.34f);
        EXPECT_EQ(Run(&WriteTendonBond), 0);
        EXPECT_EQ(state.ReportFrame.intPageNo, 1); // the body length chapter goes on on this page
        const Sheet& page = Page();
        for (const auto& t : c.texts)
            EXPECT_TRUE(Has(page, t)) << t;
        for (const auto& t : c.absent)
            EXPECT_FALSE(Has(page, t)) << t;
        EXPECT_TRUE(Has(page, "4．1"));
        EXPECT_TRUE(Has(page, "4．1．1"));
        EXPECT_TRUE(Has(page, "4．1．2"));
        EXPECT_TRUE(Has(page, "sa"));
        EXPECT_EQ(CountOf(page, "l"), 1);
    }
}

TEST_F(BondChapterTest, TendonBondLengthTexts)
{
    struct Case {
        const char* name;
        std::int16_t unit, form, error;
        std::int32_t whole;
        float metres;
        std::string minus; // "" none
        std::string res;
    };
    const std::vector<Case> cases = {
        {"plain", 0, 1, 0, 1234, 12.34f, "", "1234 (cm) = 12.34 (m)"},
        {"deduction", 0, 2, 0, 934, 9.34f, " - 300", " - 300 = 934 (cm) = 9.34 (m)"},
        {"deduction SI", 1, 2, 0, 9340, 9.34f, " - 3000", " - 3000 = 9340 (mm) = 9.34 (m)"},
        {"not computable", 0, 1, 1, 0, 0.0f, "", "計算不可能"},
        {"not computable after the deduction", 1, 2, 1, 0, 0.0f, " - 3000", " - 3000 = 計算不可能"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.UnitFlag = c.unit;
        BondRow(0, c.form, c.whole, c.metres, c.error);
        Run(&WriteTendonBond);
        EXPECT_TRUE(Has(Page(), c.res));
        if (c.minus.empty()) {
            EXPECT_FALSE(Has(Page(), " - 300"));
            EXPECT_FALSE(Has(Page(), " - 3000"));
        } else {
            EXPECT_TRUE(Has(Page(), c.minus));
        }
    }
}

TEST_F(BondChapterTest, TendonBondPerimeterAndDrillingDiameter)
{
    // No perimeter: "ds" stays empty, the denominator shows 0.
    for (const std::int16_t unit : {0, 1}) {
        state.UnitFlag = unit;
        state.TendonCache[0].sngSyutyou = 0.0f;
        BondRow(0, 1, 1234, 12.34f);
        Run(&WriteTendonBond);
        EXPECT_TRUE(Has(Page(), unit == 0 ? "0.00×8.00" : "0×0.80")) << unit;
        EXPECT_FALSE(Has(Page(), "0.0")) << unit;
    }
    // A diameter given in the case, none in the catalogue.
    state.TendonCache[0].intSaku = {};
    Run(&WriteTendonBond);
    EXPECT_FALSE(Has(Page(), "135"));
    EXPECT_FALSE(Has(Page(), "0"));
    state.CurrentAncData.intGSakukouType = 1;
    state.CurrentAncData.intGSakukou = 150;
    Run(&WriteTendonBond);
    EXPECT_TRUE(Has(Page(), "150"));
}

TEST_F(BondChapterTest, TendonBondBreaksThePageForSeeeAndOpcOnly)
{
    const std::vector<std::pair<std::int16_t, std::int16_t>> cases = {{0, 0}, {11, 1}, {5, 0}, {2, 1}};
    for (const auto& [method, result] : cases) {
        SCOPED_TRACE(method);
        BondRow(method, 1, 1234, 12.34f);
        Res().usrTendon.intStaNo = 1; // a SEEE type without a list
        EXPECT_EQ(Run(&WriteTendonBond), result);
        EXPECT_EQ(state.ReportFrame.intPageNo, 1 + result);
    }
}

TEST_F(BondChapterTest, KtbValuesPage)
{
    struct Case {
        std::int16_t unit;
        std::uint8_t standard;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {{0, 0, {"2.00", "2.5", "(kgf/cm", "135"}},
                                     {1, 0, {"0.20", "2.5", "(N/mm", "135"}},
                                     {0, 1, {"1.50", "(kgf/cm", "135"}},
                                     {1, 1, {"0.15", "(N/mm", "135"}}};
    for (const auto method : {3, 8}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(method) + "/" + std::to_string(c.unit) + "/" + std::to_string(c.standard));
            state.UnitFlag = c.unit;
            state.CurrentAncData.bytAssType = c.standard;
            Res().intMethodKind = static_cast<std::int16_t>(method);
            EXPECT_EQ(Run(&WriteTendonBond), 0);
            EXPECT_EQ(state.ReportFrame.intPageNo, 1);
            for (const auto& t : c.texts)
                EXPECT_TRUE(Has(Page(), t)) << t;
            EXPECT_TRUE(Has(Page(), "4．1"));
            EXPECT_TRUE(Has(Page(), "4．1．1"));
            EXPECT_TRUE(Has(Page(), "4．1．2"));
            EXPECT_FALSE(Has(Page(), "テンドンの周長"));
        }
    }
}

// ---- SEEE -------------------------------------------------------------------------

class BondSeeeTest : public BondChapterTest {
protected:
    static testing::Row Spec(int type, int num, const std::string& name, int man, int fix, int rng)
    {
        return {{"TD_CODE", 2},   {"TD_MECODE", 1},     {"TD_STCODE", type},  {"TD_NUM", num},
                {"TD_FLG", "1"},  {"TD_NAME", name},    {"TD_MAN1", man},     {"TD_FIX1", fix},
                {"TD_RNG1", rng}, {"TD_MAN2", man / 2}, {"TD_FIX2", fix / 2}, {"TD_RNG2", rng / 2}};
    }

    void SetUp() override
    {
        BondChapterTest::SetUp();
        testing::createCatalogue(dir.path(), kTendonFileName, TendonSchema(),
                                 {Spec(2, 0, "ＴＡ－１", 100, 2000, 50), Spec(2, 1, "ＴＡ－２", 200, 3000, 60),
                                  Spec(2, 2, "ＴＡ－３", 0, 0, 0), Spec(3, 0, "ＵＡ－１", 300, 4000, 70)});
        testing::createCatalogue(dir.path(), kTmstFileName, TmstSchema(),
                                 {{{"MT_CODE", 2}, {"MT_MECODE", 1}, {"MT_MENAME", "ＳＥＥＥ"}}});
        state.Catalogs = &cache;
        typCALRES& r = Res();
        r.intMethodKind = 2;
        r.usrTendon.intStaNo = 2;
        r.intTdNum = 1;
        r.usrLsaBond = {1, 1234, 12.34f, 0};
        r.sngLsaMin = 3.26f;
    }

    testing::ScratchFolder dir;
    RecordingMessageSink catalogSink;
    CatalogCache cache{dir.path(), catalogSink, &state.CatalogChanges};
};

TEST_F(BondSeeeTest, MinimumLengthsOfTheType)
{
    struct Case {
        const char* name;
        std::int16_t type;
        std::uint8_t bind;
        std::int16_t tdNum;
        std::vector<std::string> texts;
        std::vector<std::string> absent;
        int stars;
    };
    const std::vector<Case> cases = {
        {"TA large",
         2,
         0,
         1,
         {"Ｆ－ＴＡ型アンカー体最低長一覧表", "マンション", "（大）", "ＴＡ－１", "2150", "ＴＡ－２", "3260"},
         {"ＴＡ－３", "ＵＡ－１"},
         1},
        {"TA small", 2, 1, 0, {"（小）", "1075", "1630"}, {"2150"}, 1},
        {"UA", 3, 0, 0, {"Ｆ－ＵＡ型アンカー体最低長一覧表", "下部マンション", "ＵＡ－１", "4370"}, {"ＴＡ－１"}, 1},
        {"the row's specification has no length", 2, 0, 2, {"ＴＡ－１"}, {"ＴＡ－３"}, 0},
        {"the row's specification is not listed", 2, 0, 7, {"ＴＡ－２"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Res().usrTendon.intStaNo = c.type;
        Res().intTdNum = c.tdNum;
        state.CurrentAncData.bytBindType = c.bind;
        EXPECT_EQ(Run(&WriteTendonBond), 1);
        EXPECT_EQ(state.ReportFrame.intPageNo, 2);
        const Sheet& page = Page();
        for (const auto& t : c.texts)
            EXPECT_TRUE(Has(page, t)) << t;
        for (const auto& t : c.absent)
            EXPECT_FALSE(Has(page, t)) << t;
        EXPECT_EQ(CountOf(page, "★"), c.stars);
        EXPECT_TRUE(Has(page, "テンドンの定着体の周長"));
        EXPECT_TRUE(Has(page, "sa'"));
        EXPECT_TRUE(Has(page, "1234 (cm) 　= 　12.34 (m)"));
        EXPECT_TRUE(Has(page, "4．1．2"));
    }
    EXPECT_TRUE(catalogSink.messages.empty());
}

TEST_F(BondSeeeTest, LsaDashAgainstTheMinimumLength)
{
    struct Case {
        const char* name;
        float minimum;
        std::string first, second; // the texts of the two sentences
        int ells;
    };
    const std::vector<Case> cases = {
        {"longer", 3.26f, "12.34 m", "3.26 m", 1 + 3 + 2 + 1},
        {"equal", 12.34f, "12.34 m", "12.34 m", 1 + 3 + 2 + 1},
        {"shorter", 12.35f, "12.35 m", "12.34 m", 1 + 1 + 3 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Res().sngLsaMin = c.minimum;
        Run(&WriteTendonBond);
        const Sheet& page = Page();
        EXPECT_EQ(Has(page, " であるから、"), c.minimum <= 12.34f);
        EXPECT_EQ(Has(page, " を下回るため、"), c.minimum > 12.34f);
        EXPECT_TRUE(Has(page, "Ｆ－ＴＡ型"));
        EXPECT_TRUE(Has(page, c.first));
        EXPECT_TRUE(Has(page, c.second));
        EXPECT_TRUE(Has(page, "とする。"));
        EXPECT_EQ(CountOf(page, "l"), c.ells);
    }
    // In SI the bond length is whole millimetres.
    state.UnitFlag = 1;
    Run(&WriteTendonBond);
    EXPECT_TRUE(Has(Page(), "1234 (mm) 　= 　12.34 (m)"));
    EXPECT_TRUE(Has(Page(), "312.5"));
}

// The list of specifications follows the catalogue: an edit is in the next
// report (the list used to be read once and kept).
TEST_F(BondSeeeTest, AnEditOfTheCatalogueIsInTheNextReport)
{
    Run(&WriteTendonBond);
    EXPECT_TRUE(Has(Page(), "ＴＡ－２"));
    EXPECT_FALSE(Has(Page(), "ＴＡ－４"));

    basDB_TENDON::TendonDb db(dir.path(), catalogSink, &state.CatalogChanges);
    ASSERT_TRUE(db.OpenTendonDB());
    typTENDONINF added;
    added.intCode = 2;
    added.intMeCode = 1;
    added.intStCode = 2;
    added.intNum = 3;
    added.strFlg = "1";
    added.strName = "ＴＡ－４";
    added.usrMinLen[0] = {400, 5000, 80};
    ASSERT_EQ(db.SaveTendon(added), 0);
    ASSERT_TRUE(db.CloseTendonDB());

    Run(&WriteTendonBond);
    EXPECT_TRUE(Has(Page(), "ＴＡ－４"));
    EXPECT_TRUE(Has(Page(), "5480"));
    EXPECT_TRUE(catalogSink.messages.empty());
}

// The report reads the library's own snapshot, also after the data folder
// has moved.
TEST(BondCatalogueTest, TheLibraryHandsItsSnapshotToTheReport)
{
    RecordingMessageSink sink;
    clsAnchor lib(sink);
    EXPECT_EQ(lib.State().Catalogs, &lib.Catalogs());
    lib.DataPath(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova");
    EXPECT_EQ(lib.State().Catalogs, &lib.Catalogs());
    lib.DatabaseFolder("AncDB00");
    EXPECT_EQ(lib.State().Catalogs, &lib.Catalogs());
}

// Without the catalogue the table is left out; the sentences and the page
// break stay.
TEST_F(BondSeeeTest, WithoutTheCatalogueTheTableIsLeftOut)
{
    state.Catalogs = nullptr;
    EXPECT_EQ(Run(&WriteTendonBond), 1);
    EXPECT_TRUE(Has(Page(), "とする。"));
    EXPECT_FALSE(Has(Page(), "Ｆ－ＴＡ型アンカー体最低長一覧表"));
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace tarvek::anchor::basReport::bond_test

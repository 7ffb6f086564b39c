// The anchor body length chapter on the shipped forms: the ground-bond
// formula and the decision of La, and the load-bearing body check of KTB and
// SuperMC rows with its continuation on a page of its own.

#include "anchorcalc/engine/MethodKinds.h"
#include "anchorcalc/tests/reports/AnchorReportFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::anchor::basReport {
namespace body_length_test {

using namespace test_fixture;
using reports::Sheet;

// Everything printed on a sheet, joined, for messages.
std::string Dump(const Sheet& sheet)
{
    std::string all;
    for (const auto& t : TextsOf(sheet))
        all += "[" + t + "]";
    return all;
}

bool HasPart(const Sheet& sheet, const std::string& part)
{
    for (const auto& t : TextsOf(sheet))
        if (t.find(part) != std::string::npos)
            return true;
    return false;
}

// Criteria, a method with a strand sub-type, two KTB specifications (the
// final one first) and one result row whose lengths tell the cases apart.
class BodyLengthTest : public AnchorReportTest {
protected:
    void SetUp() override
    {
        state = AnchorState{};
        sink.messages.clear();
        AnchorReportTest::SetUp();
        typTMSTSTA& strand = state.TmstCache[1].usrSta[1];
        strand.lngTenLd = {50000, 490000};
        strand.lngSurLd = {42500, 416500};
        typTENDONINF& adopted = state.TendonCache[0];
        adopted.strName = "ＫＴＢ－３  ";
        adopted.intN = 3;
        adopted.lngTenLd = {200000, 1960000};
        adopted.lngSurLd = {170000, 1666000};
        typTENDONINF first = adopted;
        first.strName = "ＫＴＢ－２  ";
        first.intN = 2;
        first.lngTenLd = {150000, 1470000};
        first.lngSurLd = {120000, 1176000};
        state.TendonCache.push_back(first);

        CriteriaTables& k = state.Criteria;
        k.pusrIniKTB = {1.5f, 3.0f};
        k.pusrIniSUPERMC = {1.0f, 2.0f};
        k.pusrIniSK5[0].sngFactor = {{{0.60f, 0.65f, 0.75f}, {0.80f, 0.80f, 0.90f}}};
        k.pusrIniSK5[1].sngFactor = {{{0.0f, 0.55f, 0.70f}, {0.0f, 0.75f, 0.85f}}};
        k.pusrIniM2.sngLow = 3.0f;
        k.pusrIniM2.sngUpp = 10.0f;

        typANCINF& c = state.CurrentAncData;
        c.bytAssType = 0;
        c.bytTensType = 1;
        c.usrCond[0] = {3.0f, 8.0f, 2.5f, 0.5f};
        c.usrCond[1] = {0.30f, 0.80f, 9.9f, 1.0f};

        MakeRows(1);
        typCALRES& r = Row();
        r.sngTd = 12.5f;
        r.intLaCase = 1;
        r.lngLa = 235;
        r.sngLa = 2.35f;
        r.sngLsa = 2.5f;
        r.sngLaReq = 2.5f;
        r.sngLaDes = 3.0f;
    }

    typCALRES& Row() { return state.CalcRows[0]; }

    void Unit(std::int16_t unit)
    {
        state.UnitFlag = unit;
        if (unit == 1)
            Row().lngLa = 2345;
    }

    // A KTB-family row of the final specification (entry 0), first tried
    // with entry 1 when the case is 2.
    void MakeUnitRow(std::int16_t method, std::int16_t labCase)
    {
        typCALRES& r = Row();
        r.intMethodKind = method;
        r.intAdjust = labCase;
        r.intTendonNo = 0;
        r.sngLaReq = 4.37f;
        r.sngLaDes = 4.5f;
        r.sngLsa = 1.5f; // lab of the adopted La
        if (labCase != 0) {
            r.intTendonNoOrg = labCase == 2 ? 1 : 0;
            r.usrLaOrg = {1, 198, 1.98f, 0, 1.98f, 2.0f, 3.0f};
            r.usrLsaOrg.sngLsa = labCase == 1 ? 1.0f : 1.5f;
        }
    }

    // The frame's steps around the chapter: texts of row 0, the page range,
    // the job, the header of the first page drawn; then the chapter.
    // Preview: `start` the page shown. Print: pages 1 to `toPage`. With
    // `valuesPage` the bond chapter's page comes first, as the report runs
    // the two.
    std::int16_t RunChapter(std::int16_t mode, std::int16_t start, int toPage = 9, bool valuesPage = false)
    {
        PrepareReportTexts(state, 0);
        state.DialogMode = mode;
        ReportFrameState& f = state.ReportFrame;
        f.intSection = {};
        f.intPageNo = 1;
        f.intStartPage = mode == kModePrint ? 1 : start;
        if (mode != kModeCount) {
            rpt.MinPage(1);
            rpt.MaxPage(toPage);
            rpt.FromPage(1);
            rpt.ToPage(toPage);
            rpt.FormPath(FormFolder(state));
            rpt.Start();
            ReportPages::DrawHeader(state, rpt, f.intStartPage);
        }
        std::int16_t row = 0;
        if (valuesPage)
            WriteTendonBond(state, rpt, row);
        const std::int16_t result = WriteBodyLength(state, rpt, row);
        if (mode != kModeCount)
            rpt.End();
        return result;
    }

    const Sheet& Page(int n) const { return rpt.Document().Page(n); }

    // Problems of the run other than the long lines of the one-line
    // sentence form, which it prints condensed.
    std::vector<std::string> Problems() const
    {
        std::vector<std::string> out;
        for (const auto& p : rpt.Document().problems)
            if (p.text.find("\"文.jfm\" の \"文\" は幅に入りきらない") == std::string::npos)
                out.push_back(p.text);
        return out;
    }
};

// ---- the ground-bond formula ---------------------------------------------------------

struct FormulaCase {
    const char* name;
    std::int16_t unit;
    std::int16_t form;
    std::int16_t laErr;
    std::vector<std::string> shown;
    std::vector<std::string> missing;
};

// Each form writes only the fields its form holds (any other field is
// error 1043); Fs always comes from the first ground-bond entry, the
// friction from the unit system's; la in centimetres under gravitational
// units.
TEST_F(BodyLengthTest, FormulaByFormAndUnitSystem)
{
    const std::vector<FormulaCase> cases = {
        {"form 1", 0, 1, 0, {"π×13.5×3.00", "2.5", "12.50", "235 (cm) 　= 　2.35 (m)"}, {}},
        {"form 1 SI", 1, 1, 0, {"π×135×0.30", "2.5", "12.5", "2345 (mm) 　= 　2.35 (m)"}, {"9.9"}},
        {"form 2", 0, 2, 0, {"π×13.5×8.00", "235 (cm) 　= 　2.35 (m)"}, {"2.5"}},
        {"form 2 SI", 1, 2, 0, {"π×135×0.80"}, {"2.5"}},
        {"form 3", 0, 3, 0, {"3×π×13.5×8.00", " - 200", " - 200 = 235 (cm) 　= 　2.35 (m)"}, {}},
        {"form 3 SI", 1, 3, 0, {"3×π×135×0.80", " - 2000", " - 2000 = 2345 (mm) 　= 　2.35 (m)"}, {}},
        {"form 3 not computable", 0, 3, 1, {" - 200 = 計算不可能"}, {"アンカー体長の決定"}},
        {"form 3 SI not computable", 1, 3, 1, {" - 2000 = 計算不可能"}, {"アンカー体長の決定"}},
        {"form 1 not computable", 1, 1, 1, {"計算不可能"}, {"アンカー体長の決定"}},
        {"no formula", 1, 0, 0, {"2345 (mm) 　= 　2.35 (m)", "アンカー体長の決定"}, {"π×135×0.30"}},
        {"unknown formula", 0, 7, 0, {"235 (cm) 　= 　2.35 (m)"}, {"π×13.5×3.00"}},
    };
    for (const auto& c : cases) {
        SetUp();
        Unit(c.unit);
        Row().intLaCase = c.form;
        Row().intLaErr = c.laErr;
        EXPECT_EQ(RunChapter(kModePreview, 1), 1) << c.name;
        ASSERT_EQ(rpt.Document().PageCount(), 1) << c.name;
        const Sheet& page = Page(1);
        for (const auto& text : c.shown)
            EXPECT_TRUE(Has(page, text)) << c.name << ": " << text << "\n" << Dump(page);
        for (const auto& text : c.missing)
            EXPECT_FALSE(Has(page, text)) << c.name << ": " << text;
        // la and the deduction in the length unit of the unit system.
        EXPECT_FALSE(HasPart(page, c.unit == 1 ? " (cm) " : " (mm) ")) << c.name;
        if (c.unit == 1)
            EXPECT_FALSE(Has(page, " - 200")) << c.name;
        else
            EXPECT_FALSE(HasPart(page, " - 2000")) << c.name;
        EXPECT_TRUE(Has(page, "グラウトと地盤の摩擦から求まるアンカー体長")) << c.name;
        // The drilling diameter keeps the symbol dA of the values above it,
        // in the formula and in its legend.
        if (c.form >= 1 && c.form <= 3) {
            EXPECT_TRUE(HasPart(page, "π・dA・τ")) << c.name << "\n" << Dump(page);
            EXPECT_TRUE(HasPart(page, "dA：削孔径 (")) << c.name;
            EXPECT_FALSE(HasPart(page, "D：")) << c.name;
        }
        EXPECT_TRUE(Problems().empty()) << c.name << ": " << Problems().front();
    }
}

// A diameter entered for the case is written with one blank before it, a
// catalogue one without; both in the length unit of la.
TEST_F(BodyLengthTest, DrillDiameterOfTheDenominator)
{
    struct Case {
        std::int16_t unit;
        std::int16_t entered; // 0: the catalogue's 135 mm
        const char* denominator;
    };
    const std::vector<Case> cases = {
        {0, 0, "π×13.5×3.00"}, {1, 0, "π×135×0.30"}, {0, 120, "π× 12.0×3.00"}, {1, 120, "π× 120×0.30"}};
    for (const auto& c : cases) {
        SetUp();
        Unit(c.unit);
        state.CurrentAncData.intGSakukouType = c.entered != 0 ? 1 : 0;
        state.CurrentAncData.intGSakukou = c.entered;
        RunChapter(kModePreview, 1);
        EXPECT_TRUE(Has(Page(1), c.denominator)) << c.denominator << "\n" << Dump(Page(1));
    }
}

// ---- the decision ----------------------------------------------------------------------

TEST_F(BodyLengthTest, DecisionSentence)
{
    struct Case {
        const char* name;
        float before;  // La before the decision
        float decided; // the row's La, or the one given in the length dialog
        bool fixed;
        std::uint8_t basis;
        std::string sentence;
    };
    const std::string head = "　アンカー体長（La）は La = ";
    const std::vector<Case> cases = {
        {"equal", 4.5f, 4.5f, false, 0, head + "4.50 m とする。"},
        {"equal although fixed and below the limit", 2.0f, 2.0f, true, 0, head + "2.00 m とする。"},
        {"fixed", 4.37f, 6.0f, true, 0, head + "4.37 m となるが、余裕を考慮した上 6.0 m とする。"},
        {"fixed below the limit", 2.21f, 2.5f, true, 0, head + "2.21 m となるが、余裕を考慮した上 2.5 m とする。"},
        {"below the limit", 2.21f, 7.0f, false, 0,
         head + "2.21 m となるが、3.0 m 以上10.0 m 以下の範囲とされているため 3.0 m とする。"},
        {"rounded", 4.37f, 4.5f, false, 0, head + "4.37 m となるが、0.5 m 単位で切り上げ 4.5 m とする。"},
        {"above the limit is rounded", 10.37f, 10.5f, false, 0,
         head + "10.37 m となるが、0.5 m 単位で切り上げ 10.5 m とする。"},
        {"rounding unit of the building basis", 4.37f, 5.0f, false, 1,
         head + "4.37 m となるが、1.0 m 単位で切り上げ 5.0 m とする。"},
    };
    for (const auto& c : cases) {
        SetUp();
        Row().sngLaReq = c.before;
        Row().sngLaDes = c.fixed ? 9.0f : c.decided;
        state.IsLaSpecified = c.fixed ? 1 : 0;
        state.SpecifiedLa = c.decided;
        state.CurrentAncData.bytAssType = c.basis;
        RunChapter(kModePreview, 1);
        EXPECT_TRUE(Has(Page(1), c.sentence)) << c.name << "\n" << Dump(Page(1));
    }
}

// An ordinary row compares lsa with la under its decision and numbers its
// blocks as subsections; the KTB family never compares, and numbers its
// blocks (1)/(2) under the tendon's name.
TEST_F(BodyLengthTest, HeadingsAndComparisonByMethod)
{
    struct Case {
        std::int16_t method;
        float lsa;
        std::vector<std::string> shown;
        std::vector<std::string> missing;
    };
    const std::vector<Case> cases = {
        // An ordinary row numbers its two blocks on as subsections (the
        // bond length's chapter numbers none in this run).
        {0,
         2.5f,
         {"0．0．1", "アンカー体長の算出", "0．0．2", " ≧ ", "2.50", "2.35"},
         {"（1）", "（2）", "を使用した場合"}},
        {0, 2.0f, {" ＜ ", "2.00"}, {" ≧ "}},
        {0, 2.35f, {" ≧ "}, {" ＜ "}},
        {kKindKtb,
         1.5f,
         {"（1）", "ＫＴＢ－３を使用した場合", "（2）"},
         {"（3）", " ≧ ", " ＜ ", "アンカー体長の算出"}},
        {kKindSuperMc, 1.5f, {"（1）", "ＫＴＢ－３を使用した場合", "（2）"}, {"（3）", " ≧ "}},
    };
    for (const auto& c : cases) {
        SetUp();
        Row().intMethodKind = c.method;
        Row().sngLsa = c.lsa;
        RunChapter(kModePreview, 1);
        for (const auto& text : c.shown)
            EXPECT_TRUE(Has(Page(1), text)) << c.method << ": " << text << "\n" << Dump(Page(1));
        for (const auto& text : c.missing)
            EXPECT_FALSE(Has(Page(1), text)) << c.method << ": " << text;
    }
}

// The body length chapter of a KTB-family row begins under the heading of
// the values page before it ("アンカー体長と耐荷体の検討", which the values
// page draws and the chapter fills), with either design standard's page.
TEST_F(BodyLengthTest, TheBodyCheckBeginsUnderTheValuesPagesHeading)
{
    const auto top = [](const Sheet& sheet, const std::string& text) -> const TextItem* {
        for (const auto& item : sheet.items)
            if (const auto* t = std::get_if<TextItem>(&item); t != nullptr && t->text == text)
                return t;
        return nullptr;
    };
    for (const std::int16_t method : {kKindKtb, kKindSuperMc}) {
        for (const std::uint8_t standard : {0, 1}) {
            SCOPED_TRACE(std::to_string(method) + "/" + std::to_string(standard));
            SetUp();
            Row().intMethodKind = method;
            state.CurrentAncData.bytAssType = standard;
            RunChapter(kModePreview, 1, 9, true);
            const TextItem* heading = top(Page(1), "アンカー体長と耐荷体の検討");
            const TextItem* first = top(Page(1), "（1）");
            ASSERT_NE(heading, nullptr) << Dump(Page(1));
            ASSERT_NE(first, nullptr) << Dump(Page(1));
            EXPECT_GE(first->box.top, heading->box.bottom);
        }
    }
}

// The formula and the decision step down by their heights in the run's
// zoom; a not computable la stops after the formula, and the continuation
// draws its formula over its heading.
TEST_F(BodyLengthTest, AdvancesOfTheDecisionBlocks)
{
    struct Case {
        std::int16_t zoom;
        std::int16_t method;
        std::int16_t laErr;
        int advance;
    };
    const std::vector<Case> cases = {
        {100, 0, 0, 7200}, {50, 0, 0, 3600}, {100, 0, 1, 1000}, {100, -1, 0, 6200}, {50, -1, 1, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        state.PreviewZoom = c.zoom;
        PrepareReportTexts(state, 0);
        rpt.FormPath(FormFolder(state));
        rpt.Start();
        rpt.TopMargin(1000);
        typCALRES record = Row();
        record.intMethodKind = c.method;
        record.intLaErr = c.laErr;
        WriteBodyLengthDecision(state, rpt, record, 3.0f);
        EXPECT_EQ(rpt.TopMargin(), 1000 + c.advance) << c.zoom << " " << c.method << " " << c.laErr;
        rpt.End();
    }
}

// ---- the load-bearing body check --------------------------------------------------------

// Within the body spacing: one page with the tension check, lab of the
// printed La and the closing sentence; the check's verdicts and units.
// A body's share of 200 tf over 3 bodies is printed 66.6667: 3 × 66.667
// would be 200.001 beside the whole 200.000 the check puts in.
TEST_F(BodyLengthTest, UnitTypeWithinTheSpacing)
{
    struct Case {
        const char* name;
        std::int16_t unit;
        std::int16_t method;
        std::uint8_t rank;
        float td;
        std::vector<std::string> shown;
    };
    const std::string sp10(10, ' ');
    const std::vector<Case> cases = {
        {"KTB",
         0,
         kKindKtb,
         1,
         12.5f,
         {"　ＫＴＢ－３の許容引張力は、引張強度（Tus）、降伏強度（Tys）に対して以下のように計算できる。",
          "　0.65・(Tus・n) = 0.65×(66.6667×3) = 130.000 (tf) ≧ 12.50 (tf/本)・・・OK",
          "　0.80・(Tys・n) = 0.80×(56.6667×3) = 136.000 (tf) ≧ 12.50 (tf/本)・・・OK",
          sp10 + "n  ：耐荷体配置数（ 3 個）", sp10 + "Tus：引張強度　　（より線1対あたり 66.6667 tf）",
          sp10 + "Tys：降伏強度　　（より線1対あたり 56.6667 tf）",
          "　以上より、ＫＴＢ－３は、設計アンカー力に対して安全である。", "　したがって、ＫＴＢ－３ を使用する。"}},
        {"an allowable force equal to Td is OK",
         0,
         kKindKtb,
         2,
         150.0f,
         {"　0.75・(Tus・n) = 0.75×(66.6667×3) = 150.000 (tf) ≧ 150.00 (tf/本)・・・OK",
          "　0.90・(Tys・n) = 0.90×(56.6667×3) = 153.000 (tf) ≧ 150.00 (tf/本)・・・OK",
          "　以上より、ＫＴＢ－３は、設計アンカー力に対して安全である。"}},
        {"one below Td is OUT",
         0,
         kKindKtb,
         1,
         133.0f,
         {"　0.65・(Tus・n) = 0.65×(66.6667×3) = 130.000 (tf) ＜ 133.00 (tf/本)・・・OUT",
          "　0.80・(Tys・n) = 0.80×(56.6667×3) = 136.000 (tf) ≧ 133.00 (tf/本)・・・OK",
          "　以上より、ＫＴＢ－３は、設計アンカー力に対して安全でない。"}},
        {"SuperMC in SI",
         1,
         kKindSuperMc,
         1,
         122.6f,
         {"　0.65・(Tus・n) = 0.65×(653.3333×3) = 1274.000 (kN) ≧ 122.6 (kN/本)・・・OK",
          sp10 + "Tus：引張強度　　（耐荷体1個あたり 653.3333 kN）",
          sp10 + "Tys：降伏強度　　（耐荷体1個あたり 555.3333 kN）"}},
    };
    for (const auto& c : cases) {
        SetUp();
        Unit(c.unit);
        MakeUnitRow(c.method, 0);
        Row().sngTd = c.td;
        state.CurrentAncData.bytTensType = c.rank;
        EXPECT_EQ(RunChapter(kModePreview, 1), 1) << c.name;
        ASSERT_EQ(rpt.Document().PageCount(), 1) << c.name;
        const Sheet& page = Page(1);
        for (const auto& text : c.shown)
            EXPECT_TRUE(Has(page, text)) << c.name << ": " << text << "\n" << Dump(page);
        // KTB6: the printed La and the row's lab; no limit page. Its
        // sentence and legend write lab with the script l of its formula.
        EXPECT_TRUE(Has(page, "4.5")) << c.name;
        EXPECT_TRUE(Has(page, "1.50")) << c.name;
        EXPECT_TRUE(HasPart(page, "耐荷体1個当りのアンカー体長（ℓab）は、")) << c.name;
        EXPECT_TRUE(Has(page, "ℓab：耐荷体1個当りのアンカー体長 (m)")) << c.name;
        EXPECT_FALSE(HasPart(page, "これを満足しない")) << c.name;
        EXPECT_TRUE(Problems().empty()) << c.name << ": " << Problems().front();
    }
}

// 60.007 tf over 3 bodies: 20.0023 × 3 = 60.0069 gives the whole, but
// 0.65 × 60.0069 = 39.0045 reads 39.004 against the 39.005 of 0.65 × 60.007;
// 20.00233 × 3 = 60.00699 and 0.65 × 60.00699 = 39.00454 give both.
TEST_F(BodyLengthTest, BodyShareAgreesWithTheCheckItIsPutInto)
{
    MakeUnitRow(kKindKtb, 0);
    state.TendonCache[0].lngTenLd = {60007, 588470};
    state.TendonCache[0].lngSurLd = {51000, 500139};
    state.CurrentAncData.bytTensType = 1; // 0.65 on Tus, 0.80 on Tys
    RunChapter(kModePreview, 1);
    const std::string sp10(10, ' ');
    for (const std::string& text :
         {std::string("　0.65・(Tus・n) = 0.65×(20.00233×3) = 39.005 (tf) ≧ 12.50 (tf/本)・・・OK"),
          std::string("　0.80・(Tys・n) = 0.80×(17.000×3) = 40.800 (tf) ≧ 12.50 (tf/本)・・・OK"),
          sp10 + "Tus：引張強度　　（より線1対あたり 20.00233 tf）",
          sp10 + "Tys：降伏強度　　（より線1対あたり 17.000 tf）"})
        EXPECT_TRUE(Has(Page(1), text)) << text << "\n" << Dump(Page(1));
}

// The factor pair by design basis and anchor rank; a pair the criteria do
// not hold is 0, 0 and fails both lines.
TEST_F(BodyLengthTest, TensileFactorsFromTheCriteria)
{
    struct Case {
        std::uint8_t basis;
        std::uint8_t rank;
        const char* tus;
        const char* safe;
    };
    const std::vector<Case> cases = {
        {0, 0, "　0.60・(Tus・n) = 0.60×(66.6667×3) = 120.000 (tf) ≧ 12.50 (tf/本)・・・OK", "ある。"},
        {0, 2, "　0.75・(Tus・n) = 0.75×(66.6667×3) = 150.000 (tf) ≧ 12.50 (tf/本)・・・OK", "ある。"},
        {1, 0, "　0.70・(Tus・n) = 0.70×(66.6667×3) = 140.000 (tf) ≧ 12.50 (tf/本)・・・OK", "ある。"},
        {0, 3, "　0.00・(Tus・n) = 0.00×(66.6667×3) = 0.000 (tf) ＜ 12.50 (tf/本)・・・OUT", "ない。"},
    };
    for (const auto& c : cases) {
        SetUp();
        MakeUnitRow(kKindKtb, 0);
        state.CurrentAncData.bytAssType = c.basis;
        state.CurrentAncData.bytTensType = c.rank;
        RunChapter(kModePreview, 1);
        EXPECT_TRUE(Has(Page(1), c.tus)) << c.tus << "\n" << Dump(Page(1));
        EXPECT_TRUE(HasPart(Page(1), std::string("設計アンカー力に対して安全で") + c.safe)) << c.tus;
    }
}

// La lengthened to the shortest body spacing: the first try and the limit
// page with the product on page 1, the final lengths on page 2.
TEST_F(BodyLengthTest, UnitTypeWithLaLengthened)
{
    struct Case {
        bool laGiven; // La given in the length dialog (5.0 m)
        bool extraSentence;
        const char* printedLab;
    };
    for (const Case& c : {Case{false, false, "1.50"}, Case{true, true, "1.67"}}) {
        SetUp();
        MakeUnitRow(kKindKtb, 1);
        state.IsLaSpecified = c.laGiven ? 1 : 0;
        state.SpecifiedLa = 5.0f;
        RunChapter(kModePrint, 0, 2);
        ASSERT_EQ(rpt.Document().PageCount(), 2);
        const Sheet& first = Page(1);
        // The first try: its ground bond and its decided length.
        EXPECT_TRUE(Has(first, "（1）"));
        EXPECT_TRUE(Has(first, "ＫＴＢ－３を使用した場合"));
        EXPECT_TRUE(Has(first, "198 (cm) 　= 　1.98 (m)")) << Dump(first);
        EXPECT_TRUE(Has(first, c.laGiven
                                   ? "　アンカー体長（La）は La = 1.98 m となるが、余裕を考慮した上 3.0 m とする。"
                                   : "　アンカー体長（La）は La = 1.98 m となるが、3.0 m 以上10.0 m "
                                     "以下の範囲とされているため 3.0 m とする。"))
            << Dump(first);
        EXPECT_TRUE(Has(first, "3.0")); // KTB6: the first try's La
        EXPECT_TRUE(Has(first, "1.00"));
        EXPECT_TRUE(Has(first, "　耐荷体1個当りのアンカー体長の制限値は、1.5 m ≦ lab ≦ 3.0 m であり、"));
        EXPECT_TRUE(Has(first, "これを満足しない。"));
        EXPECT_TRUE(Has(first, "　したがって、lab ≧ 1.5 m となるように、アンカー体長（La）を伸ばすこととする。"));
        EXPECT_TRUE(Has(first, "La = n・lab"));
        EXPECT_TRUE(Has(first, "   = 3×1.50 = 4.5 m"));
        EXPECT_EQ(Has(first, "　アンカー体長（la）より La = 4.5 m となるが、安全を考慮し 5.0 m とする。"),
                  c.extraSentence);
        EXPECT_FALSE(HasPart(first, "したがって、ＫＴＢ"));

        const Sheet& second = Page(2);
        EXPECT_TRUE(Has(second, "2")) << Dump(second); // the header of page 2
        EXPECT_FALSE(Has(second, "（3）"));
        EXPECT_TRUE(Has(second, c.laGiven ? "5.0" : "4.5"));
        EXPECT_TRUE(Has(second, c.printedLab)) << Dump(second);
        EXPECT_TRUE(Has(second, "　したがって、ＫＴＢ－３ を使用する。"));
        EXPECT_EQ(state.ReportFrame.intPageNo, 3);
        EXPECT_TRUE(Problems().empty()) << Problems().front();
    }
}

// Another tendon: page 1 speaks of the tendon tried first, names the final
// one in the limit page; page 2 repeats the formula and decision for the
// final tendon as (3)/(4), without the formula's title.
TEST_F(BodyLengthTest, UnitTypeWithAnotherTendon)
{
    for (const std::int16_t unit : {0, 1}) {
        SetUp();
        Unit(unit);
        MakeUnitRow(kKindSuperMc, 2);
        RunChapter(kModePrint, 0, 2);
        ASSERT_EQ(rpt.Document().PageCount(), 2);
        const Sheet& first = Page(1);
        EXPECT_TRUE(Has(first, "ＫＴＢ－２を使用した場合"));
        EXPECT_TRUE(Has(first, unit == 1 ? "198 (mm) 　= 　1.98 (m)" : "198 (cm) 　= 　1.98 (m)"));
        EXPECT_TRUE(HasPart(first, "ＫＴＢ－２の許容引張力は"));
        EXPECT_TRUE(Has(first, std::string(10, ' ') + "n  ：耐荷体配置数（ 2 個）"));
        EXPECT_TRUE(Has(first, "　耐荷体1個当りのアンカー体長の制限値は、1.0 m ≦ lab ≦ 2.0 m であり、"));
        EXPECT_TRUE(Has(first, "　したがって、lab ≦ 2.0 m となるように、ＫＴＢ－３を使用する。"));
        EXPECT_FALSE(Has(first, "La = n・lab"));
        EXPECT_TRUE(Has(first, "2")); // KTB6: n of the first tendon
        EXPECT_TRUE(Has(first, "グラウトと地盤の摩擦から求まるアンカー体長"));

        const Sheet& second = Page(2);
        EXPECT_TRUE(Has(second, "（3）")) << Dump(second);
        EXPECT_TRUE(Has(second, "ＫＴＢ－３を使用した場合"));
        EXPECT_TRUE(Has(second, "（4）"));
        EXPECT_FALSE(Has(second, "グラウトと地盤の摩擦から求まるアンカー体長"));
        EXPECT_TRUE(Has(second, unit == 1 ? "2345 (mm) 　= 　2.35 (m)" : "235 (cm) 　= 　2.35 (m)"));
        EXPECT_TRUE(Has(second, "　アンカー体長（La）は La = 4.37 m となるが、0.5 m 単位で切り上げ 4.5 m とする。"));
        EXPECT_FALSE(HasPart(second, " ≧ "));
        EXPECT_TRUE(Has(second, "3")); // KTB6: n of the final tendon
        EXPECT_TRUE(Has(second, "　したがって、ＫＴＢ－３ を使用する。"));
        EXPECT_TRUE(Problems().empty()) << Problems().front();
    }
}

// The page protocol: counting draws nothing but breaks the page inside the
// chapter when the body spacing changed something; a preview of the first
// page ends the report there (1 at once), one of the second page draws
// only the final part; a print that ends with page 1 stops after it.
TEST_F(BodyLengthTest, PagesInEveryMode)
{
    struct Case {
        std::int16_t method;
        std::int16_t labCase;
        std::int16_t mode;
        std::int16_t start;
        int toPage;
        std::int16_t result;
        int pagesAfter; // intPageNo - 1 after the chapter
        int sheets;
        const char* onLastSheet;
    };
    const std::vector<Case> cases = {
        {0, 0, kModeCount, 0, 9, 0, 1, 0, nullptr},
        {kKindKtb, 0, kModeCount, 0, 9, 0, 1, 0, nullptr},
        {kKindKtb, 1, kModeCount, 0, 9, 0, 2, 0, nullptr},
        {kKindSuperMc, 2, kModeCount, 0, 9, 0, 2, 0, nullptr},
        {kKindKtb, 0, kModePreview, 1, 9, 1, 1, 1, "　したがって、ＫＴＢ－３ を使用する。"},
        {kKindKtb, 1, kModePreview, 1, 9, 1, 1, 1, "これを満足しない。"},
        {kKindKtb, 2, kModePreview, 1, 9, 1, 1, 1, "これを満足しない。"},
        {kKindKtb, 2, kModePreview, 2, 9, 1, 2, 1, "（4）"},
        {kKindKtb, 0, kModePreview, 2, 9, 0, 1, 1, "2"}, // the chapter lies before the page shown
        {kKindKtb, 1, kModePrint, 0, 1, 0, 2, 1, "これを満足しない。"},
        {kKindKtb, 1, kModePrint, 0, 2, 1, 2, 2, "　したがって、ＫＴＢ－３ を使用する。"},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.method != 0)
            MakeUnitRow(c.method, c.labCase);
        const std::string name = std::to_string(c.method) + "/" + std::to_string(c.labCase) + " mode " +
                                 std::to_string(c.mode) + " page " + std::to_string(c.start);
        EXPECT_EQ(RunChapter(c.mode, c.start, c.toPage), c.result) << name;
        EXPECT_EQ(state.ReportFrame.intPageNo - 1, c.pagesAfter) << name;
        if (c.mode == kModeCount) {
            EXPECT_FALSE(rpt.Running()) << name;
            continue;
        }
        ASSERT_EQ(rpt.Document().PageCount(), c.sheets) << name;
        const Sheet& last = Page(c.sheets);
        EXPECT_TRUE(Has(last, c.onLastSheet)) << name << "\n" << Dump(last);
        EXPECT_TRUE(Has(last, std::to_string(c.mode == kModePreview ? c.start : c.sheets))) << name;
    }
    // The preview of page 2 draws nothing of page 1.
    SetUp();
    MakeUnitRow(kKindKtb, 2);
    RunChapter(kModePreview, 2);
    EXPECT_FALSE(HasPart(Page(1), "これを満足しない"));
    EXPECT_FALSE(Has(Page(1), "（1）"));
}

// ---- bad data ---------------------------------------------------------------------------

// An index outside its list is the error naming it: nothing is read past a
// list, and the report's frame shows it once and ends the run.
TEST_F(BodyLengthTest, AnIndexOutsideItsListIsThePrintError)
{
    struct Case {
        const char* name;
        void (*spoil)(AnchorState&);
        const char* named;
    };
    const std::vector<Case> cases = {
        {"tendon", [](AnchorState& s) { s.CalcRows[0].intTendonNo = 9; }, "TendonCache(9)"},
        {"first tendon",
         [](AnchorState& s) {
             s.CalcRows[0].intMethodKind = kKindKtb;
             s.CalcRows[0].intAdjust = 2;
             s.CalcRows[0].intTendonNoOrg = 7;
         },
         "TendonCache(7)"},
        {"drilling class", [](AnchorState& s) { s.TmstCache[1].usrSta[1].strSakuF = "6"; }, "intSaku(6)"},
        {"design basis",
         [](AnchorState& s) {
             s.CurrentAncData.bytAssType = 2;
             s.CalcRows[0].sngLaReq = 4.37f; // the rounding sentence
             s.CalcRows[0].sngLaDes = 4.5f;
         },
         "usrCond(2)"},
    };
    for (const auto& c : cases) {
        SetUp();
        c.spoil(state);
        try {
            RunChapter(kModePreview, 1);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange) << c.name;
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.name << ": " << e.what();
        }
        if (rpt.Running())
            rpt.AbortDoc();

        // Through the whole report, every page printed (earlier chapters
        // draw pages of their own): the print error once, the job given up.
        state.PosCheckNo = 1;
        state.ReportWithCalcReport = 1;
        state.ReportPageCount = 99;
        state.DialogMode = kModePrint;
        rpt.OutDevice(2);
        jobs.fromPage = 0;
        jobs.toPage = 0;
        std::int16_t start = 0;
        PrintReport(state, rpt, sink, start);
        ASSERT_EQ(sink.messages.size(), 1u) << c.name;
        EXPECT_EQ(sink.messages[0].caption, "環境エラー") << c.name;
        EXPECT_FALSE(rpt.Running()) << c.name;
        sink.messages.clear();
    }
}

} // namespace body_length_test
} // namespace tarvek::anchor::basReport

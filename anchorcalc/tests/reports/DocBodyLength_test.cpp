// The Word report's anchor body length: the ground-bond formula and the
// decision of La, the load-bearing bodies of KTB and SuperMC with the page
// of the final state, and the anchor length by row, on the real writer over
// the built templates, read back as a word processor reads the .docx.

#include "anchorcalc/engine/MethodKinds.h"
#include "anchorcalc/tests/reports/AnchorDocFixture.h"
#include "common/VbError.h"
#include "common/vbformat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tarvek::anchor::basReportDoc {
namespace doc_body_length_test {

using namespace test_fixture;

// Whether `expected` appear as paragraphs of the document in this order
// (others may lie between them).
::testing::AssertionResult InOrder(const ReadBack& doc, const std::vector<std::string>& expected)
{
    // Held in a local because the search below keeps iterators into the list across the whole
    // loop.
    const auto paragraphs = doc.Paragraphs();
    auto at = paragraphs.begin();
    for (const auto& e : expected) {
        // The search resumes where the last match ended, so a text listed twice must occur twice,
        // and a text that stands only before an earlier match counts as missing.
        at = std::find(at, paragraphs.end(), e);
        if (at == paragraphs.end())
            return ::testing::AssertionFailure() << "missing in order: [" << e << "]\n" << AllText(doc);
        // Steps past the match; without it two equal expected texts in a row would both be met by
        // one paragraph.
        ++at;
    }
    return ::testing::AssertionSuccess();
}

// Counts page breaks by plain text search in the raw document part, so a document that stays on
// its first page gives 0 and one of three pages gives 2.
int PageBreaks(const ReadBack& doc)
{
    const std::string& xml = doc.parts.at("word/document.xml");
    int n = 0;
    for (auto p = xml.find("w:pageBreakBefore"); p != std::string::npos; p = xml.find("w:pageBreakBefore", p + 1))
        ++n;
    return n;
}

// A general method's row, two KTB specifications (the final one, then the
// first try), criteria and conditions in both unit systems.
class DocBodyLengthTest : public AnchorDocTest {
protected:
    void SetUp() override
    {
        AnchorDocTest::SetUp();
        // Each load pair holds the gravitational value in kgf first, then the SI value in N. Four
        // times this strand gives the first try's tendon below: 4 × 65250 = 261000 N and 4 × 5650
        // = 22600 kgf.
        typTMSTSTA& strand = state.TmstCache[1].usrSta[1];
        strand.lngTenLd = {6650, 65250};
        strand.lngSurLd = {5650, 55500};
        typTENDONINF& finalTendon = state.TendonCache[0];
        // The names carry trailing spaces on purpose: the expected sentences read "ＫＴＢ－Ａの", so the
        // writer has to trim them.
        finalTendon.strName = "ＫＴＢ－Ｂ  ";
        finalTendon.intN = 5;
        finalTendon.lngTenLd = {33200, 326000};
        finalTendon.lngSurLd = {28200, 277000};
        // Starts as a copy of the final specification, so the two differ only in name, number of
        // bodies and loads.
        typTENDONINF first = finalTendon;
        first.strName = "ＫＴＢ－Ａ  ";
        first.intN = 4;
        first.lngTenLd = {26600, 261000};
        first.lngSurLd = {22600, 222000};
        // Lands at index 1, which is why the KTB tests use tendon number 1 for the first try and 0
        // for the final one. The reference finalTendon should not be used after this, as growing
        // the list may move its entries.
        state.TendonCache.push_back(first);

        CriteriaTables& k = state.Criteria;
        // Lower and upper limit of the length per bearing body in metres, printed by the
        // lengthening test as "1.5 m ≦ lab ≦ 3.0 m".
        k.pusrIniKTB = {1.5f, 3.0f};
        k.pusrIniSUPERMC = {1.0f, 2.0f};
        // The reports expect the second value of each row: 0.65 on the tensile strength and 0.60
        // on the yield strength. The neighbours differ from these within their row, so reading the
        // wrong column changes the printed text.
        k.pusrIniSK5[0].sngFactor = {{{0.60f, 0.65f, 0.75f}, {0.80f, 0.60f, 0.90f}}};
        // The range of La quoted in the decision sentence, 3.0 m to 10.0 m.
        k.pusrIniM2.sngLow = 3.0f;
        k.pusrIniM2.sngUpp = 10.0f;

        typANCINF& c = state.CurrentAncData;
        c.bytAssType = 0;
        c.bytTensType = 1;
        // One entry per unit system: the friction values τ and τa, the safety factor Fs, then the
        // rounding step of La in metres.
        c.usrCond[0] = {2.0f, 5.0f, 2.5f, 0.5f};
        // The friction values follow the unit flag, but the SI cases still expect Fs 2.5 and a
        // step of 0.5 m. The 9.9 here would show up in the formula line if Fs were picked by unit.
        // The step of 1.0 m is expected only when bytAssType is 1.
        c.usrCond[1] = {0.20f, 0.50f, 9.9f, 1.0f};

        // The row has to exist before Row() refers to it.
        MakeRows(1);
        typCALRES& r = Row();
        r.intTendonNo = 0;
        r.sngTd = 30.0f;
        r.sngLsa = 2.5f;
        // In order: formula form, la in the small unit (cm or mm), la in metres, the flag for a
        // length that cannot be computed, the length the decision sentence starts from, and the
        // rounded length twice. The writer prints these figures; the tests do not run the
        // calculation that would produce them.
        SetLa(r, {1, 885, 8.85f, 0, 8.85f, 9.0f, 9.0f});
    }

    typCALRES& Row() { return state.CalcRows[0]; }

    static void SetLa(typCALRES& r, const typLaGroup& g) { SetLaGroup(r, g); }

    // The report's texts of the row as the frame prepares them, set by hand.
    void Start(std::int16_t unit, float reportLa)
    {
        // Any value other than 1 takes the gravitational texts below, so a test of an unknown flag
        // has to set it after this call.
        state.UnitFlag = unit;
        Begin(0);
        auto& d = state.ReportDoc;
        if (unit == 1) {
            d.UnitTexts = {"kN", " N/mm", "N"};
            // The first format is the one for forces: Td 294.2 kN keeps one decimal in SI, while
            // 30.00 tf keeps two.
            d.UnitFormats = {"0.0", "0.00"};
        } else {
            d.UnitTexts = {"tf", "kgf/cm", "kgf"};
            d.UnitFormats = {"0.00", "0.00"}; // as PrepareReportTexts sets them
        }
        d.TendonColumn = 2;
        d.ReportLa = reportLa;
        // Chapter 5 of the report.
        d.HeadingCounters = {5, 0, 0};
    }

    // The row made a KTB one: Td 150.0 kN against the first try's tendon.
    void MakeKtb(std::int16_t method, std::int16_t adjust)
    {
        typCALRES& r = Row();
        r.intMethodKind = method;
        // 0 leaves the first try as it is, 1 means La was lengthened with the same tendon, 2 means
        // another tendon was chosen. Cases 1 and 2 also read the first try's values from the
        // fields ending in Org, which their tests fill in.
        r.intAdjust = adjust;
        r.sngTd = 150.0f;
        r.intTendonNo = 1;
        r.intTendonNoOrg = 1;
        // The length per body, La over the number of bodies: 10.4 ／ 4 = 2.60 m, inside the KTB
        // limits of 1.5 m to 3.0 m.
        r.sngLsa = 2.60f;
        SetLa(r, {1, 4421, 4.43f, 0, 4.43f, 10.4f, 10.4f});
    }
};

// ---- the body length from ground friction ------------------------------------

struct FormulaCase {
    const char* name;
    std::int16_t unit;
    std::int16_t form;
    float td;
    // Its figures have to agree with the expected text by hand. For form 1 in SI, 1000×294.2×2.5 ／
    // (π×135×0.20) gives 8671 mm, shown rounded up as 8.68 m.
    typLaGroup la;
    std::int16_t fixedDrill; // a drilling diameter the case fixes (mm), 0 none
    std::vector<std::string> expected;
    // False for the cases that cannot be computed: without a length there is nothing to decide,
    // yet the section still succeeds.
    bool decided; // the decision part follows
};

// Runs each formula form through the whole section writer. The unset form has no formula to print
// and shows Td and the resulting length instead.
TEST_F(DocBodyLengthTest, FormulaOfEachFormInBothUnitSystems)
{
    const std::vector<FormulaCase> cases = {
        {"form 1, gravitational",
         0,
         1,
         30.0f,
         {1, 885, 8.85f, 0, 8.85f, 9.0f, 9.0f},
         0,
         {"5．0．1　アンカー体長の算出", "グラウトと地盤の摩擦から求まるアンカー体長",
          "la = 1000・Td・Fs ／ (π・dA・τ)", "　 = 1000×30.00×2.5 ／ (π×13.5×2.00) = 885 (cm) = 8.85 (m)",
          "5．0．2　アンカー体長の決定", "lsa = 2.50 m ＜ la = 8.85 m"},
         true},
        {"form 1, SI",
         1,
         1,
         294.2f,
         {1, 8671, 8.68f, 0, 8.68f, 9.0f, 9.0f},
         0,
         {"5．0．1　アンカー体長の算出", "la = 1000・Td・Fs ／ (π・dA・τ)",
          "　 = 1000×294.2×2.5 ／ (π×135×0.20) = 8671 (mm) = 8.68 (m)", "5．0．2　アンカー体長の決定",
          "lsa = 2.50 m ＜ la = 8.68 m"},
         true},
        {"form 2, SI",
         1,
         2,
         294.2f,
         {2, 1388, 1.39f, 0, 3.0f, 3.0f, 3.0f},
         0,
         {"la = 1000・Td ／ (π・dA・τa)", "　 = 1000×294.2 ／ (π×135×0.50) = 1388 (mm) = 1.39 (m)",
          "lsa = 2.50 m ≧ la = 1.39 m"},
         true},
        // The third form deducts 2 m in the unit la comes in.
        {"form 3, SI",
         1,
         3,
         700.0f,
         {3, 3502, 3.51f, 0, 3.51f, 4.0f, 4.0f},
         0,
         {"la = 5・1000・Td ／ (3・π・dA・τa) - 2000",
          "　 = 5×1000×700.0 ／ (3×π×135×0.50) - 2000 = 3502 (mm) = 3.51 (m)"},
         true},
        {"form 3, gravitational: centimetres",
         0,
         3,
         70.0f,
         {3, 351, 3.51f, 0, 3.51f, 4.0f, 4.0f},
         0,
         {"la = 5・1000・Td ／ (3・π・dA・τa) - 200",
          "　 = 5×1000×70.00 ／ (3×π×13.5×5.00) - 200 = 351 (cm) = 3.51 (m)"},
         true},
        {"form 3, not computable",
         1,
         3,
         700.0f,
         {3, 0, 0.0f, 1, 0.0f, 0.0f, 0.0f},
         0,
         {"la = 5・1000・Td ／ (3・π・dA・τa) - 2000", "　 = 5×1000×700.0 ／ (3×π×135×0.50) - 2000 = 計算不可能"},
         false},
        {"form 1, not computable",
         0,
         1,
         30.0f,
         {1, 0, 0.0f, 1, 0.0f, 0.0f, 0.0f},
         0,
         {"　 = 1000×30.00×2.5 ／ (π×13.5×2.00) = 計算不可能"},
         false},
        {"form unset",
         1,
         0,
         294.2f,
         {0, 8671, 8.68f, 0, 8.68f, 9.0f, 9.0f},
         0,
         {"設計アンカー力　Td = 294.2 (kN/本)", "la = 8671 (mm) = 8.68 (m)", "5．0．2　アンカー体長の決定"},
         true},
        // A diameter the case fixes is in mm like the catalogue's: in cm
        // under gravitational units, as the formula's other values.
        {"fixed drilling, gravitational",
         0,
         1,
         30.0f,
         {1, 818, 8.18f, 0, 8.18f, 8.5f, 8.5f},
         146,
         {"　 = 1000×30.00×2.5 ／ (π×14.6×2.00) = 818 (cm) = 8.18 (m)"},
         true},
        {"fixed drilling, SI",
         1,
         1,
         294.2f,
         {1, 8018, 8.02f, 0, 8.02f, 8.5f, 8.5f},
         146,
         {"　 = 1000×294.2×2.5 ／ (π×146×0.20) = 8018 (mm) = 8.02 (m)"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on each pass, so that a fixed diameter does not carry over into a later case. With 0
        // the catalogue's diameter of 135 mm applies.
        state.CurrentAncData.intGSakukouType = c.fixedDrill != 0 ? 1 : 0;
        state.CurrentAncData.intGSakukou = c.fixedDrill;
        typCALRES& r = Row();
        r.sngTd = c.td;
        SetLa(r, c.la);
        // Begins a new document for each case; the row has to be filled before the writer runs,
        // not before this call.
        Start(c.unit, c.la.sngLaDes);
        EXPECT_TRUE(WriteBodyLengthSections(state, wd, 0));
        const ReadBack doc = Finish();
        EXPECT_TRUE(InOrder(doc, c.expected));
        EXPECT_EQ(Contains(doc, "アンカー体長の決定"), c.decided) << AllText(doc);
        // A "#" in the text would be a template placeholder that was never filled.
        EXPECT_EQ(Contains(doc, "#"), false) << AllText(doc);
    }
}

struct DecisionCase {
    const char* name;
    // The length before rounding. It goes into the fifth value of the group, while the la of the
    // formula stays at 8.85 m, so the sentence must take its figure from there.
    float calculated;
    float reportLa;
    std::int16_t specified;
    // Chooses the rounding step through bytAssType: 0 gives 0.5 m, 1 gives 1.0 m.
    std::uint8_t basis;
    std::string sentence;
};

TEST_F(DocBodyLengthTest, DecisionSentenceByCase)
{
    // The reason given depends on the case: none when both lengths agree, a margin when the user
    // gave La, the permitted range when the length falls short of 3.0 m, otherwise rounding.
    // Exceeding 10.0 m does not cut La back: 10.30 m still becomes 10.5 m.
    const std::vector<DecisionCase> cases = {
        {"equal: no reason given", 9.0f, 9.0f, 0, 0, "　アンカー体長(La)は La = 9.00 m とする。"},
        {"rounded up", 8.85f, 9.0f, 0, 0,
         "アンカー体長(La)は La = 8.85 m となるが、0.5 m 単位で切り上げ 9.0 m とする。"},
        {"rounding unit of the building basis", 8.85f, 9.0f, 0, 1,
         "アンカー体長(La)は La = 8.85 m となるが、1.0 m 単位で切り上げ 9.0 m とする。"},
        {"given by the user", 8.85f, 9.5f, 1, 0,
         "アンカー体長(La)は La = 8.85 m となるが、余裕を考慮した上 9.5 m とする。"},
        {"below the lower limit", 2.35f, 3.0f, 0, 0,
         "アンカー体長(La)は La = 2.35 m となるが、3.0 m 以上10.0 m 以下の範囲とされているため 3.0 m とする。"},
        {"above the upper limit: rounded", 10.3f, 10.5f, 0, 0,
         "アンカー体長(La)は La = 10.30 m となるが、0.5 m 単位で切り上げ 10.5 m とする。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are written on each pass, since the user's choice or the other basis would
        // otherwise last into the following cases.
        state.IsLaSpecified = c.specified;
        state.CurrentAncData.bytAssType = c.basis;
        SetLa(Row(), {1, 885, 8.85f, 0, c.calculated, c.reportLa, c.reportLa});
        Start(0, c.reportLa);
        EXPECT_TRUE(WriteBodyLengthSections(state, wd, 0));
        const ReadBack doc = Finish();
        EXPECT_TRUE(HasParagraph(doc, c.sentence)) << AllText(doc);
    }
}

TEST_F(DocBodyLengthTest, FailuresEndTheSection)
{
    // A tendon outside the list: the formula's writer throws to its caller,
    // the section returns false naming itself.
    Row().intTendonNo = 7;
    // The row points at tendon 7 while the list holds entries 0 and 1.
    Start(0, 9.0f);
    float reference = 9.0f;
    EXPECT_THROW(WriteFrictionBodyLength(state, wd, Row(), reference), VbError);
    // The same fault through the outer writer: the exception stops there and becomes a false
    // return with the section's name left in the report state.
    EXPECT_FALSE(WriteBodyLengthSections(state, wd, 0));
    EXPECT_EQ(state.ReportDoc.FailedSection, "アンカー体長");

    // A formula form the calculation does not know asks for a template of
    // that number, which the form folder does not hold: the writer names
    // it and the section fails.
    Row().intTendonNo = 0;
    Row().intLaCase = 4;
    // A new start gives the writer a document untouched by the failed attempt above.
    Start(1, 9.0f);
    EXPECT_FALSE(WriteBodyLengthSections(state, wd, 0));
    EXPECT_EQ(wd.Status(), docx::status::kFileMissing);
    // The template name is built from the form number and the unit system, here 4 and SI, so the
    // message tells which file was asked for.
    EXPECT_NE(wd.ErrorText().find("共通Q-4_SI"), std::string::npos) << wd.ErrorText();
    Row().intLaCase = 1;

    // A unit flag with no entry of the two-entry records.
    Row().intTendonNo = 0;
    Start(0, 9.0f);
    // Changed only after the start, so the document opens with a valid unit and the failure arises
    // in the formula's writer.
    state.UnitFlag = 2;
    EXPECT_THROW(WriteFrictionBodyLength(state, wd, Row(), reference), VbError);
}

TEST_F(DocBodyLengthTest, SkippedOutsideThePageFilter)
{
    Start(0, 9.0f);
    state.ReportDoc.OutputMode = 2;
    // Being skipped counts as success; false is kept for sections that failed.
    EXPECT_TRUE(WriteBodyLengthSections(state, wd, 0));
    const ReadBack doc = Finish();
    EXPECT_FALSE(Contains(doc, "アンカー体長"));
}

// ---- KTB and SuperMC ---------------------------------------------------------------

TEST_F(DocBodyLengthTest, BearingBodiesWithinTheirLimits)
{
    MakeKtb(kKindKtb, 0);
    Start(1, 10.4f);
    // The result is a number, not a flag of success alone: 1 when the section was written, 0 when
    // the page filter left it out.
    EXPECT_EQ(WriteBearingBodySections(state, wd, 0, kKindKtb), 1);
    EXPECT_EQ(state.ReportDoc.PageCounter, 1);
    const ReadBack doc = Finish();
    EXPECT_TRUE(InOrder(
        doc,
        {"なお、本アンカーでは耐荷体からグラウトへは支圧と付着によりテンドンの引張力が伝達されるから、グラウトとテンド"
         "ンの間の付着によるアンカー体長は計算しない。",
         "　ＫＴＢ－Ａの許容引張力は、引張強度(Tus)、降伏強度(Tys)に対して以下のように計算できる。",
         "　0.65・(Tus・n) = 0.65×(65.250×4) = 169.650 (kN) ≧ 150.0 (kN/本) ・・・ OK",
         "　0.60・(Tys・n) = 0.60×(55.500×4) = 133.200 (kN) ＜ 150.0 (kN/本) ・・・ OUT",
         "          n   : 耐荷体配置数(4 個)", "          Tus : 引張強度　　(より線1対あたり 65.250 kN)",
         "          Tys : 降伏強度　　(より線1対あたり 55.500 kN)",
         "　以上より、ＫＴＢ－Ａは、設計アンカー力に対して安全でない。", "lab = La ／ n = 10.4 ／ 4 = 2.60 (m)",
         "　したがって、ＫＴＢ－Ａ を使用する。"}));
    // A length per body within the limits needs no second try, so everything stays on one page and
    // the limits are not mentioned. The failed strength check does not change this: the report
    // still ends by adopting the tendon.
    EXPECT_EQ(PageBreaks(doc), 0);
    EXPECT_FALSE(Contains(doc, "制限値"));
    EXPECT_FALSE(Contains(doc, "#"));
}

TEST_F(DocBodyLengthTest, BearingBodyCheckInGravitationalUnitsAndForSuperMc)
{
    MakeKtb(kKindSuperMc, 0);
    // Lies between the two allowable loads of the first try, 0.65×26.600 = 17.290 tf and
    // 0.60×22.600 = 13.560 tf, so one check passes and the other does not. SuperMC differs in
    // wording: its strengths are given per bearing body, not per pair of strands.
    Row().sngTd = 15.3f;
    Start(0, 10.4f);
    EXPECT_EQ(WriteBearingBodySections(state, wd, 0, kKindSuperMc), 1);
    const ReadBack doc = Finish();
    EXPECT_TRUE(InOrder(doc, {"　0.65・(Tus・n) = 0.65×(6.650×4) = 17.290 (tf) ≧ 15.30 (tf/本) ・・・ OK",
                              "　0.60・(Tys・n) = 0.60×(5.650×4) = 13.560 (tf) ＜ 15.30 (tf/本) ・・・ OUT",
                              "          Tus : 引張強度　　(耐荷体1個あたり 6.650 tf)",
                              "          Tys : 降伏強度　　(耐荷体1個あたり 5.650 tf)"}));
}

TEST_F(DocBodyLengthTest, BearingBodyConclusionNeedsBothChecks)
{
    struct Case {
        float onTus, onTys;
        const char* conclusion;
    };
    // Tus 261 kN and Tys 222 kN against Td 150 kN.
    const std::vector<Case> cases = {
        {0.65f, 0.70f, "　以上より、ＫＴＢ－Ａは、設計アンカー力に対して安全である。"}, // 169.65, 155.4
        {0.65f, 0.60f, "　以上より、ＫＴＢ－Ａは、設計アンカー力に対して安全でない。"}, // 169.65, 133.2
        // A tendon short of its tensile strength is not safe for its yield
        // strength alone.
        {0.50f, 0.75f, "　以上より、ＫＴＢ－Ａは、設計アンカー力に対して安全でない。"}, // 130.5, 166.5
    };
    MakeKtb(kKindKtb, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.conclusion);
        // Only the second column is changed, the one the printed factors come from.
        state.Criteria.pusrIniSK5[0].sngFactor[0][1] = c.onTus;
        state.Criteria.pusrIniSK5[0].sngFactor[1][1] = c.onTys;
        Start(1, 10.4f);
        WriteBearingBodySections(state, wd, 0, kKindKtb);
        EXPECT_TRUE(HasParagraph(Finish(), c.conclusion));
    }
}

TEST_F(DocBodyLengthTest, KtbBodyLengthenedWithTheSameTendon)
{
    MakeKtb(kKindKtb, 1);
    typCALRES& r = Row();
    // The first try: la 4.43 m rounded up to 4.5 m, which over 4 bodies gives 1.125 m, shown as
    // 1.13 m and below the limit of 1.5 m.
    r.usrLaOrg = {1, 4421, 4.43f, 0, 4.43f, 4.5f, 4.5f};
    r.usrLsaOrg.sngLsa = 1.13f;
    // The lengthened state: 4 bodies at the lower limit of 1.5 m need La = 6.0 m. The friction
    // length stays at 4.43 m because tendon and Td are unchanged.
    SetLa(r, {1, 4421, 4.43f, 0, 4.43f, 6.0f, 6.0f});
    r.sngLsa = 1.50f;

    struct Case {
        float reportLa;
        bool safetySentence;
    };
    // La equal to the required 6.0 m needs no further reason; 6.5 m goes beyond it and calls for
    // the sentence on extra safety.
    for (const Case c : {Case{6.0f, false}, Case{6.5f, true}}) {
        SCOPED_TRACE(c.reportLa);
        Start(1, c.reportLa);
        EXPECT_TRUE(WriteBodyLengthSections(state, wd, 0));
        // The first try takes one page and the final state a second one.
        EXPECT_EQ(state.ReportDoc.PageCounter, 2);
        const ReadBack doc = Finish();
        // The first section shows the first try: its La rounded up, not
        // the lengthened one.
        EXPECT_TRUE(
            InOrder(doc, {"(1)　ＫＴＢ－Ａを使用した場合", "グラウトと地盤の摩擦から求まるアンカー体長",
                          "　 = 1000×150.0×2.5 ／ (π×135×0.20) = 4421 (mm) = 4.43 (m)", "(2)　アンカー体長の決定",
                          "アンカー体長(La)は La = 4.43 m となるが、0.5 m 単位で切り上げ 4.5 m とする。",
                          "　ＫＴＢ－Ａの許容引張力は、引張強度(Tus)、降伏強度(Tys)に対して以下のように計算できる。",
                          "lab = La ／ n = 4.5 ／ 4 = 1.13 (m)", "　耐荷体1個当りのアンカー体長の制限値は、",
                          "1.5 m ≦ lab ≦ 3.0 m", "であり、これを満足しない。",
                          "　したがって、lab ≧ 1.5 m となるように、アンカー体長(La)を伸ばすこととする。",
                          "La   =  n・lab", "  =  4×1.50  =  6.0 m"}));
        const std::string safety = "アンカー体長(la)より La = 6.0 m となるが、安全を考慮し 6.5 m とする。";
        EXPECT_EQ(HasParagraph(doc, safety), c.safetySentence);
        // A separate ordered search, starting at the lengthening formula, so that the final length
        // per body is looked for after it and not matched to the line of the first try.
        EXPECT_TRUE(
            InOrder(doc, {"La   =  n・lab",
                          "lab = La ／ n = " + std::string(c.safetySentence ? "6.5" : "6.0") + " ／ 4 = 1.50 (m)",
                          "　したがって、ＫＴＢ－Ａ を使用する。"}));
        EXPECT_EQ(PageBreaks(doc), 1);
        // With the same tendon the friction formula is not repeated, so the numbering of parts
        // stops at (2).
        EXPECT_FALSE(Contains(doc, "(3)　"));
        EXPECT_FALSE(Contains(doc, "#")) << AllText(doc);
    }
}

TEST_F(DocBodyLengthTest, KtbTendonChosenAgain)
{
    MakeKtb(kKindKtb, 2);
    typCALRES& r = Row();
    r.intTendonNo = 0;    // ＫＴＢ－Ｂ, 5 bodies
    r.intTendonNoOrg = 1; // ＫＴＢ－Ａ, 4 bodies
    // The two states carry different lengths, 9.88 m and 9.52 m, so a section that reads the wrong
    // one shows in the text.
    r.usrLaOrg = {1, 9876, 9.88f, 0, 9.88f, 10.0f, 10.0f};
    r.usrLsaOrg.sngLsa = 2.50f;
    SetLa(r, {1, 9512, 9.52f, 0, 9.52f, 10.0f, 10.0f});
    r.sngLsa = 2.00f;
    // Narrowed so that the first try fails on the upper side: 10.0 ／ 4 = 2.50 m exceeds 2.0 m,
    // while the final tendon with 10.0 ／ 5 = 2.00 m sits exactly on the limit and is accepted.
    state.Criteria.pusrIniKTB = {1.0f, 2.0f};
    for (std::int16_t unit : {0, 1}) {
        SCOPED_TRACE(unit);
        Start(unit, 10.0f);
        EXPECT_TRUE(WriteBodyLengthSections(state, wd, 0));
        const ReadBack doc = Finish();
        EXPECT_TRUE(
            InOrder(doc, {"(1)　ＫＴＢ－Ａを使用した場合", "(2)　アンカー体長の決定",
                          "アンカー体長(La)は La = 9.88 m となるが、0.5 m 単位で切り上げ 10.0 m とする。",
                          "　ＫＴＢ－Ａの許容引張力は、引張強度(Tus)、降伏強度(Tys)に対して以下のように計算できる。",
                          "          n   : 耐荷体配置数(4 個)", "lab = La ／ n = 10.0 ／ 4 = 2.50 (m)",
                          "1.0 m ≦ lab ≦ 2.0 m", "　したがって、lab ≦ 2.0 m となるように、ＫＴＢ－Ｂを使用する。",
                          "(3)　ＫＴＢ－Ｂを使用した場合", "(4)　アンカー体長の決定",
                          "アンカー体長(La)は La = 9.52 m となるが、0.5 m 単位で切り上げ 10.0 m とする。",
                          "lab = La ／ n = 10.0 ／ 5 = 2.00 (m)", "　したがって、ＫＴＢ－Ｂ を使用する。"}));
        // The hand-set figures are the same in both passes; only the label of the small unit
        // changes with the flag.
        EXPECT_TRUE(Contains(doc, unit == 1 ? " = 9876 (mm) = 9.88 (m)" : " = 9876 (cm) = 9.88 (m)"));
        EXPECT_TRUE(Contains(doc, unit == 1 ? " = 9512 (mm) = 9.52 (m)" : " = 9512 (cm) = 9.52 (m)"));
        // Choosing another tendon replaces the lengthening, so its formula must not appear.
        EXPECT_FALSE(Contains(doc, "La   =  n・lab"));
        EXPECT_EQ(PageBreaks(doc), 1);
        // The second section's title line and the formula lines of the
        // lengthening stay empty instead of showing their placeholders.
        EXPECT_FALSE(Contains(doc, "#")) << AllText(doc);
    }
}

TEST_F(DocBodyLengthTest, BearingBodiesOnlyCountedOutsideThePageFilter)
{
    for (std::int16_t adjust : {0, 1, 2}) {
        SCOPED_TRACE(adjust);
        MakeKtb(kKindKtb, adjust);
        Start(1, 10.4f);
        // Leaves the pages of this row out of the output, yet they still have to be counted so
        // that the page numbers of what follows stay right.
        state.ReportDoc.OutputMode = 2;
        EXPECT_EQ(WriteBearingBodySections(state, wd, 0, kKindKtb), 0);
        EXPECT_EQ(state.ReportDoc.PageCounter, adjust == 0 ? 1 : 2);
        EXPECT_TRUE(WriteBodyLengthSections(state, wd, 0));
        // The counter runs on from the call above, as there is no new start between them. A second
        // page adds one step each time, giving 2 and then 3; with adjust 0 there is no second page
        // and it stays at 1.
        EXPECT_EQ(state.ReportDoc.PageCounter, adjust == 0 ? 1 : 3);
        EXPECT_FALSE(Contains(Finish(), "ＫＴＢ"));
    }
}

// ---- the anchor length by row --------------------------------------------------------

TEST_F(DocBodyLengthTest, OneFreeLength)
{
    // Lengths are in metres under both unit systems, so the expected text is the same.
    for (std::int16_t unit : {0, 1}) {
        SCOPED_TRACE(unit);
        Row().sngFreeLen = 10.25f;
        Start(unit, 8.5f);
        EXPECT_TRUE(OutputAnchorLengthDoc(state, wd, 0));
        const ReadBack doc = Finish();
        EXPECT_TRUE(
            InOrder(doc, {"5．1　アンカー長", "アンカー自由長(Lf)を 10.25 m とすると、アンカー長(L)[余長を除く] は、",
                          "　　　L = La + Lf = 8.5 + 10.25 = 18.75 (m)", "となる。"}));
    }
    // A La the user gave to the centimetre shows its second decimal, so
    // that the sum reads right.
    Start(0, 8.25f);
    EXPECT_TRUE(OutputAnchorLengthDoc(state, wd, 0));
    EXPECT_TRUE(HasParagraph(Finish(), "　　　L = La + Lf = 8.25 + 10.25 = 18.50 (m)"));
}

TEST_F(DocBodyLengthTest, NoFreeLengthWritesNothing)
{
    Row().sngFreeLen = 0.0f;
    Start(0, 8.5f);
    EXPECT_TRUE(OutputAnchorLengthDoc(state, wd, 0));
    // A section left out must not use up a heading number, or the next one would skip 5．1.
    EXPECT_EQ(state.ReportDoc.HeadingCounters, (std::array<std::int16_t, 3>{5, 0, 0}));
    EXPECT_FALSE(Contains(Finish(), "アンカー長"));
}

// The free lengths per row: entry i has Lf 5.00 + i/100 and L = La + Lf.
class DocRowLengthTest : public DocBodyLengthTest {
protected:
    void Entries(int count, float la)
    {
        // Selects the table of lengths per row instead of the single free length.
        state.IsFreeLengthInput = 1;
        state.FreeLengthRows.clear();
        for (int i = 0; i < count; ++i) {
            // A different Lf for each entry lets a test tell from one cell which line it is
            // looking at.
            const float lf = 5.0f + static_cast<float>(i) / 100.0f;
            state.FreeLengthRows.push_back({static_cast<std::int16_t>(i + 1), lf, la + lf});
        }
        // Both counts are kept equal to the size of the list.
        state.FreeLengthRowCount = static_cast<std::int16_t>(count);
        state.FreeLengthCount = static_cast<std::int16_t>(count);
    }

    // The line tables (table 2 of each page), in order.
    static std::vector<pugi::xml_node> LineTables(const ReadBack& doc)
    {
        std::vector<pugi::xml_node> out;
        // A line table has three rows before its first line, so smaller tables, which belong to
        // the rest of the page, are passed over.
        for (const auto& t : doc.Tables())
            if (Rows(t).size() >= 3)
                out.push_back(t);
        return out;
    }

    static std::vector<pugi::xml_node> Rows(pugi::xml_node table)
    {
        std::vector<pugi::xml_node> out;
        for (auto tr = table.child("w:tr"); tr; tr = tr.next_sibling("w:tr"))
            out.push_back(tr);
        return out;
    }

    static std::string Cell(pugi::xml_node table, int row, int column)
    {
        // Row and column count from 1. A row the table lacks throws, which ends the test at once
        // instead of comparing against nothing.
        auto tc = Rows(table).at(static_cast<std::size_t>(row - 1)).child("w:tc");
        for (int c = 1; c < column; ++c)
            tc = tc.next_sibling("w:tc");
        return ReadBack::CellText(tc);
    }
};

TEST_F(DocRowLengthTest, FortyLinesAPage)
{
    struct Case {
        int entries;
        std::vector<int> lines; // per page
    };
    // Covers a single line, a page exactly full, one line over, and a middle page that is full:
    // 101 = 40 + 40 + 21.
    const std::vector<Case> cases = {{1, {1}}, {40, {40}}, {41, {40, 1}}, {101, {40, 40, 21}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        Entries(c.entries, 10.0f);
        Start(0, 10.0f);
        EXPECT_TRUE(OutputAnchorLengthDoc(state, wd, 0));
        EXPECT_EQ(state.ReportDoc.PageCounter, static_cast<int>(c.lines.size()));
        const ReadBack doc = Finish();
        EXPECT_TRUE(InOrder(doc, {"5．1　アンカー長", "各段の自由長を考慮した場合のアンカー長は以下の通りとなる。"}));
        const auto tables = LineTables(doc);
        // Has to stop the test on a mismatch, since the loop below indexes the lines per page by
        // table.
        ASSERT_EQ(tables.size(), c.lines.size());
        int first = 1;
        for (std::size_t page = 0; page < tables.size(); ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(Rows(tables[page]).size(), static_cast<std::size_t>(3 + c.lines[page]));
            // Each page's lines continue the numbering, Lf and La and L
            // in their columns.
            const float lf = 5.0f + static_cast<float>(first - 1) / 100.0f;
            // Row 4 is the first line of the page. On the second page it is entry 41 with Lf 5.40
            // and L 15.40, on the third entry 81 with Lf 5.80.
            EXPECT_EQ(Cell(tables[page], 4, 1), std::to_string(first));
            EXPECT_EQ(Cell(tables[page], 4, 2), vb::Format(lf, "0.00"));
            EXPECT_EQ(Cell(tables[page], 4, 3), "10.0");
            EXPECT_EQ(Cell(tables[page], 4, 4), vb::Format(10.0f + lf, "0.00"));
            first += c.lines[page];
        }
        EXPECT_EQ(PageBreaks(doc), static_cast<int>(c.lines.size()) - 1);
        // Pages the table goes on from say so where the total stands.
        int continued = 0;
        // The last page carries the real total, so the notice is expected once less than there are
        // pages.
        for (const auto& p : doc.Paragraphs())
            continued += p == "アンカー長の合計　ΣL (m)：次頁に続く" ? 1 : 0;
        EXPECT_EQ(continued, static_cast<int>(c.lines.size()) - 1);
        EXPECT_FALSE(Contains(doc, "#")) << AllText(doc);
    }
}

TEST_F(DocRowLengthTest, TotalKeptToTwoDecimalsAsItGrows)
{
    // Two lines of 10.004 m: 10.00 after the first, 20.00 after the second,
    // not the 20.01 of the unrounded sum.
    Entries(2, 5.0f);
    // Overrides the sum from Entries. Rounding after each line gives 10.00, then 20.004 and so
    // 20.00; the plain sum 20.008 would print as 20.01.
    state.FreeLengthRows[0].sngL = 10.004f;
    state.FreeLengthRows[1].sngL = 10.004f;
    Start(1, 5.0f);
    EXPECT_TRUE(OutputAnchorLengthDoc(state, wd, 0));
    EXPECT_TRUE(HasParagraph(Finish(), "アンカー長の合計　ΣL (m)：20.00"));

    // 101 lines of 15.00 m (La 10.0, Lf 5.00): 1515.00 on the last page.
    Entries(101, 10.0f);
    // The same length on each line makes the total easy to check, 101 × 15.00, and it has to be
    // carried across three pages.
    for (auto& e : state.FreeLengthRows)
        e.sngL = 15.0f;
    Start(0, 10.0f);
    EXPECT_TRUE(OutputAnchorLengthDoc(state, wd, 0));
    EXPECT_TRUE(HasParagraph(Finish(), "アンカー長の合計　ΣL (m)：1515.00"));
}

TEST_F(DocRowLengthTest, LinesOfNoLengthStillBreakThePage)
{
    // The page break follows the count of lines, not the running total.
    Entries(41, 0.0f);
    for (auto& e : state.FreeLengthRows)
        e.sngL = 0.0f;
    Start(0, 0.0f);
    EXPECT_TRUE(OutputAnchorLengthDoc(state, wd, 0));
    EXPECT_EQ(state.ReportDoc.PageCounter, 2);
    const ReadBack doc = Finish();
    EXPECT_EQ(LineTables(doc).size(), 2u);
    EXPECT_TRUE(HasParagraph(doc, "アンカー長の合計　ΣL (m)：0.00"));
}

TEST_F(DocRowLengthTest, WedgeNoteOnTheDrillingLength)
{
    struct Case {
        std::int16_t method;
        float tip;
        const char* note; // nullptr: none
    };
    // The last two cases share or vary only what matters: the note needs the wedge method, not
    // just a tip length, and a whole number of millimetres is printed without a decimal.
    const std::vector<Case> cases = {
        {kKindWedge, 1000.0f, "   ※削孔長は別途、先端固定長(1000 mm)を考慮する必要がある。"},
        {kKindWedge, 850.5f, "   ※削孔長は別途、先端固定長(850.5 mm)を考慮する必要がある。"},
        {kKindOther, 1000.0f, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        Entries(3, 10.0f);
        Row().intMethodKind = c.method;
        // Entry 0 is the tendon the row points to.
        state.TendonCache[0].sngKusabiSentanLen = c.tip;
        Start(0, 10.0f);
        EXPECT_TRUE(OutputAnchorLengthDoc(state, wd, 0));
        const ReadBack doc = Finish();
        // The note follows the total, here 15.00 + 15.01 + 15.02 = 45.03 m.
        if (c.note)
            EXPECT_TRUE(InOrder(doc, {"アンカー長の合計　ΣL (m)：45.03", c.note}));
        else
            EXPECT_FALSE(Contains(doc, "※削孔長"));
    }
}

TEST_F(DocRowLengthTest, NoEntriesLeaveNoTable)
{
    // The input switch stays on while the list is empty, and the writer still reports success.
    Entries(0, 10.0f);
    Start(0, 10.0f);
    EXPECT_TRUE(OutputAnchorLengthDoc(state, wd, 0));
    const ReadBack doc = Finish();
    EXPECT_TRUE(LineTables(doc).empty());
    EXPECT_FALSE(Contains(doc, "合計"));
}

TEST_F(DocRowLengthTest, OnlyCountedOutsideThePageFilter)
{
    Entries(101, 10.0f);
    Start(0, 10.0f);
    state.ReportDoc.OutputMode = 2;
    EXPECT_TRUE(OutputAnchorLengthDoc(state, wd, 0));
    // The same three pages as when the table is written, although the document holds none of them.
    EXPECT_EQ(state.ReportDoc.PageCounter, 3);
    EXPECT_FALSE(Contains(Finish(), "アンカー長"));
}

} // namespace doc_body_length_test
} // namespace tarvek::anchor::basReportDoc

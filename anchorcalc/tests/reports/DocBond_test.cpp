// The Word report's bond length sections (friction and bond stress, tendon
// perimeter, bond length lsa, the KTB values page) and the SEEE sections
// (lsa' against the minimum length, the table of minimum lengths read from
// the catalogue snapshot), written on the real writer over the factory
// templates and read back.

#include "anchorcalc/engine/CatalogCache.h"
#include "anchorcalc/engine/CatalogSchemas.h"
#include "anchorcalc/engine/basDB_TENDON.h"
#include "anchorcalc/tests/CatalogFixture.h"
#include "anchorcalc/tests/reports/AnchorDocFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::anchor::basReportDoc::doc_bond_test {

using namespace test_fixture;

// Shared state for the bond length tests: one result row whose fields a test changes through Res()
// before it calls Write(), which begins a document, runs the section and reads the result back. A
// test that must change ReportDoc itself calls Start() and the section separately, because Start()
// sets the texts, formats and tendon column afresh.
class DocBondTest : public AnchorDocTest {
protected:
    void SetUp() override
    {
        AnchorDocTest::SetUp();
        // The row must exist before Res() is used below, since at(0) throws on an empty vector.
        MakeRows(1);
        auto& cond = state.CurrentAncData.usrCond;
        // Index 0 holds the gravitational values and index 1 the SI ones: 2.0 is printed as 2.00
        // kgf/cm2 and 0.2 as 0.20 N/mm2. The safety factor is the exception. The tests expect 2.5
        // from index 0 in both unit systems, and the different 3.0 at index 1 would show a read
        // from the wrong entry.
        cond[0] = {2.0f, 1.5f, 2.5f, 0.5f};
        cond[1] = {0.2f, 0.15f, 3.0f, 1.0f};
        typCALRES& r = Res();
        r.intTendonNo = 0;
        r.sngTd = 12.5f;
        // The bond stress is indexed by unit system as well: 10.00 kgf/cm2 with UnitFlag 0, 1.00
        // N/mm2 with UnitFlag 1.
        r.usrTendon.sngStrsAdh = {10.0f, 1.0f};
        // Case 1 is the plain formula, case 2 the one with the 3 m deduction, and 0 means that no
        // formula was set.
        r.intLsaCase = 1;
        r.lngLsa = 123;
        r.sngLsa = 1.23f;
    }

    // Returns a reference, so a change made through it stays in the row for the following Write()
    // calls of the same test.
    typCALRES& Res() { return state.CalcRows.at(0); }

    // Begin() and the report texts of the unit system as the frame prepares
    // them (drilling column 2 of the fixture's method: 135 mm).
    void Start()
    {
        Begin(0);
        auto& d = state.ReportDoc;
        // The unit system is read here, so UnitFlag has to be set before Start() or Write().
        // Changing it later would leave texts and formats of the other system.
        if (state.UnitFlag == 1) {
            // The stress text ends before the exponent; the finished page reads N/mm2 or kgf/cm2.
            d.UnitTexts = {"kN", " N/mm", "N"};
            d.UnitFormats = {"0.0", "0.00"};
        } else {
            d.UnitTexts = {"tf", "kgf/cm", "kgf"};
            d.UnitFormats = {"0.00", "0.00"}; // as PrepareReportTexts sets them
        }
        // Written on each Start(), so a test that wants another drilling column has to set it
        // after this call.
        d.TendonColumn = 2;
    }

    // Every call produces a new document from the current state, which lets a table test call it
    // once per case.
    ReadBack Write()
    {
        Start();
        // EXPECT rather than ASSERT: the function returns a value, and the document is still
        // finished and read back when the section reports failure.
        EXPECT_TRUE(WriteBondLengthSections(state, wd, 0));
        return Finish();
    }

    // The paragraph after the one that reads `text`, "" when there is none.
    static std::string After(const ReadBack& doc, const std::string& text)
    {
        // Finds the first match only. The bound i + 1 < size() keeps ps[i + 1] inside the vector
        // and also holds for an empty document, where size() - 1 would wrap round.
        const auto ps = doc.Paragraphs();
        for (std::size_t i = 0; i + 1 < ps.size(); ++i)
            if (ps[i] == text)
                return ps[i + 1];
        return {};
    }
};

// No key of either unit system is left in the document.
void ExpectNoKeysLeft(const ReadBack& doc, const std::vector<std::string>& keys)
{
    // The key is searched with both of its # signs, so looking for "τ" does not hit "#τb#" and a
    // plain τ in the running text does not count.
    for (const auto& key : keys)
        EXPECT_FALSE(Contains(doc, "#" + key + "#")) << key;
}

// ---- the bond length lsa ------------------------------------------------------------

TEST_F(DocBondTest, BondLengthWorkingInBothUnitSystems)
{
    // The two expected lines are the formula in symbols and the same formula with numbers. A
    // nonzero failed flag replaces the result by 計算不可能, whatever the whole and metres fields hold.
    struct Case {
        const char* name;
        std::int16_t unit;
        std::int16_t formula;
        std::int32_t whole;
        float metres;
        std::int16_t failed;
        float td;
        std::string formulaLine; // the paragraph of the formula
        std::string working;     // the paragraph with the numbers
    };
    // The results come from the row and are not worked out again: 1000 × 12.50 ／ (7.98 × 10.00)
    // would give about 156.6, yet the expected line reads 123. The perimeter of 79.8 mm is shown
    // as 7.98 cm in gravitational units, and the deduction of 3 m as 3000 mm or 300 cm.
    const std::vector<Case> cases = {
        {"SI, deduction, not computable", 1, 2, 0, 0.0f, 1, 125.0f, "lsa ＝ 2 × 1000 × Td ／ ( U × τb ) - 3000",
         "　　 ＝ 2 × 1000 × 125.0 ／ ( 79.8×1.00 ) - 3000 = 計算不可能"},
        {"SI, plain, not computable", 1, 1, 0, 0.0f, 1, 125.0f, "lsa ＝ 1000 × Td ／ ( U × τb )",
         "　　 ＝ 1000 × 125.0 ／ ( 79.8×1.00 ) ＝ 計算不可能"},
        {"SI, plain", 1, 1, 1234, 1.24f, 0, 125.0f, "lsa ＝ 1000 × Td ／ ( U × τb )",
         "　　 ＝ 1000 × 125.0 ／ ( 79.8×1.00 ) ＝ 1234 (mm) = 1.24 (m)"},
        {"gravitational, plain", 0, 1, 123, 1.23f, 0, 12.5f, "lsa ＝ 1000 × Td ／ ( U × τb )",
         "　　 ＝ 1000 × 12.50 ／ ( 7.98×10.00 ) ＝ 123 (cm) = 1.23 (m)"},
        {"gravitational, deduction", 0, 2, 512, 5.12f, 0, 12.5f, "lsa ＝ 2 × 1000 × Td ／ ( U × τb ) - 300",
         "　　 ＝ 2 × 1000 × 12.50 ／ ( 7.98×10.00 ) - 300 = 512 (cm) = 5.12 (m)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // State carries over from one case to the next, so each field that a case depends on is
        // set again in every round.
        state.UnitFlag = c.unit;
        Res().intLsaCase = c.formula;
        Res().lngLsa = c.whole;
        // The metres are a field of their own. With 1234 mm and 1.24 m the page must read 1.24,
        // which a division of the whole number would turn into 1.23.
        Res().sngLsa = c.metres;
        Res().intLsaErr = c.failed;
        Res().sngTd = c.td;
        const ReadBack doc = Write();
        EXPECT_TRUE(HasParagraph(doc, c.formulaLine)) << AllText(doc);
        EXPECT_TRUE(HasParagraph(doc, c.working)) << AllText(doc);
        // The passage on the part beyond 3 m belongs to the deduction formula, so it must be
        // present with formula 2 and absent with formula 1.
        EXPECT_EQ(Contains(doc, "3 m を超える部分"), c.formula == 2);
        EXPECT_TRUE(HasParagraph(doc, c.unit == 1 ? "ここに　Td：設計アンカー力 (kN)　　U：テンドンの周長 (mm)"
                                                  : "ここに　Td：設計アンカー力 (tf)　　U：テンドンの周長 (cm)"));
        EXPECT_TRUE(Contains(doc, c.unit == 1 ? "(N/mm2)" : "(kgf/cm2)"));
        // Both the plain and the _SI form of each key are checked in either unit system, because
        // the form that is not used has to be gone too.
        ExpectNoKeysLeft(doc, {"Td", "Td_SI", "lsa", "分母", "Res", "minus", "τb", "τb_SI", "τ", "τ_SI", "力単位",
                               "長さ単位", "応力単位_1", "応力単位_2"});
    }
}

// A bond length formula the calculation did not set inserts no working; the
// friction and perimeter pages stay.
TEST_F(DocBondTest, NoFormulaNoWorking)
{
    Res().intLsaCase = 0;
    const ReadBack doc = Write();
    // Both the heading and the formula are looked for, so neither an empty section nor a formula
    // without its heading would pass.
    EXPECT_FALSE(Contains(doc, "テンドンとグラウトの付着長"));
    EXPECT_FALSE(Contains(doc, "1000 × Td"));
    EXPECT_TRUE(HasParagraph(doc, "テンドンの周長"));
    // This method adds no page end, so the counter keeps the value 1.
    EXPECT_EQ(state.ReportDoc.PageCounter, 1);
    // The bond length's heading number is still taken.
    EXPECT_EQ(state.ReportDoc.HeadingCounters, (std::array<std::int16_t, 3>{0, 1, 2}));
}

// ---- friction, bond stress and perimeter ------------------------------------------------

TEST_F(DocBondTest, FrictionAndBondStressByStandardAndUnit)
{
    // Standard 0 prints the friction resistance τ with the safety factor Fs. Standard 1 prints the
    // allowable stress τa and no Fs line, which is why the absent texts differ.
    struct Case {
        const char* name;
        std::uint8_t standard;
        std::int16_t unit;
        std::vector<std::string> paragraphs;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {"geotechnical, gravitational",
         0,
         0,
         {"地盤とグラウトの周面摩擦抵抗　　τ ＝ 2.00 kgf/cm2", "安全率　　Fs ＝ 2.5",
          "テンドンとグラウトの許容付着応力度　　τb ＝ 10.00 kgf/cm2"},
         {"許容周面摩擦応力度"}},
        {"geotechnical, SI",
         0,
         1,
         {"地盤とグラウトの周面摩擦抵抗　　τ ＝ 0.20 N/mm2", "安全率　　Fs ＝ 2.5",
          "テンドンとグラウトの許容付着応力度　　τb ＝ 1.00 N/mm2"},
         {"許容周面摩擦応力度"}},
        {"architectural, gravitational",
         1,
         0,
         {"地盤とグラウトの許容周面摩擦応力度　　τa ＝ 1.50 kgf/cm2",
          "テンドンとグラウトの許容付着応力度　　τb ＝ 10.00 kgf/cm2"},
         {"安全率　　Fs ＝ 2.5"}},
        {"architectural, SI",
         1,
         1,
         {"地盤とグラウトの許容周面摩擦応力度　　τa ＝ 0.15 N/mm2",
          "テンドンとグラウトの許容付着応力度　　τb ＝ 1.00 N/mm2"},
         {"安全率　　Fs ＝ 2.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.CurrentAncData.bytAssType = c.standard;
        state.UnitFlag = c.unit;
        // The force follows the unit system, so its number of decimals can be told apart further
        // down: 125.0 in kN, 12.50 in tf.
        Res().sngTd = c.unit == 1 ? 125.0f : 12.5f;
        const ReadBack doc = Write();
        for (const auto& p : c.paragraphs)
            EXPECT_TRUE(HasParagraph(doc, p)) << p << "\n" << AllText(doc);
        // The texts of the other standard must be missing; without this check a page that printed
        // both standards would pass.
        for (const auto& p : c.absent)
            EXPECT_FALSE(Contains(doc, p)) << p;
        // The perimeter page stays in millimetres in both unit systems, while the working of the
        // bond length shows centimetres in gravitational units.
        EXPECT_TRUE(HasParagraph(doc, "U ＝ 79.8 (mm)"));
        // The diameter is that of drilling column 2, chosen in Start(), and is in millimetres
        // whichever unit system is set.
        EXPECT_TRUE(HasParagraph(doc, "削孔径　　dA ＝ 135 (mm)"));
        // In SI the force takes "####0.0", in gravitational units "###0.00".
        EXPECT_TRUE(Contains(doc, c.unit == 1 ? "1000 × 125.0 ／" : "1000 × 12.50 ／"));
        ExpectNoKeysLeft(doc, {"τ", "τ_SI", "τa", "τa_SI", "τb", "τb_SI", "Fs", "TITLE", "ds", "dA"});
    }
}

// The Fs of the friction page is formatted "##0.0#"; the KTB page takes the
// number as it is.
TEST_F(DocBondTest, SafetyFactorFormattedHereAsANumberOnTheKtbPage)
{
    // A whole number is needed to tell the two formats apart: 2.5 would read the same on both
    // pages, while 3 reads 3.0 on one and 3 on the other.
    state.CurrentAncData.usrCond[0].sngDSafetyFac = 3.0f;
    EXPECT_TRUE(HasParagraph(Write(), "安全率　　Fs ＝ 3.0"));
    // Kind 3 takes the values page instead of the friction page, with the same safety factor still
    // in the state.
    Res().intMethodKind = 3;
    EXPECT_TRUE(HasParagraph(Write(), "安全率　　Fs ＝ 3"));
}

// Covers where the two lengths on the page come from and what is printed when they are missing.
// Zero is the mark for missing: a perimeter of 0 reads － on its page but 0.00 in the denominator,
// and the working is still written.
TEST_F(DocBondTest, PerimeterAndDrillingDiameterOrTheKeysStay)
{
    struct Case {
        const char* name;
        std::int16_t method;
        float perimeter;
        std::int16_t column;    // the tendon's drilling column
        std::int16_t caseDrill; // the case's own drilling diameter, 0 none
        // An empty denominator means that the case does not check it.
        std::string title, ds, dA, denominator;
    };
    // Column 2 has the 135 mm of the fixture's method and column 3 has no diameter. The last case
    // also uses column 3, so its 150 can only come from the case's own diameter.
    const std::vector<Case> cases = {
        {"general", 0, 79.8f, 2, 0, "テンドンの周長", "U ＝ 79.8 (mm)", "削孔径　　dA ＝ 135 (mm)", "( 7.98×10.00 )"},
        {"SEEE title", 2, 79.8f, 2, 0, "テンドンの定着体の周長", "U ＝ 79.8 (mm)", "削孔径　　dA ＝ 135 (mm)", ""},
        // No template key reaches the page: a value the tendon lacks reads "－".
        {"no perimeter", 0, 0.0f, 2, 0, "テンドンの周長", "U ＝ － (mm)", "削孔径　　dA ＝ 135 (mm)", "( 0.00×10.00 )"},
        {"no diameter in the column", 0, 79.8f, 3, 0, "テンドンの周長", "U ＝ 79.8 (mm)", "削孔径　　dA ＝ － (mm)",
         "( 7.98×10.00 )"},
        {"the case's diameter", 0, 79.8f, 3, 150, "テンドンの周長", "U ＝ 79.8 (mm)", "削孔径　　dA ＝ 150 (mm)",
         "( 7.98×10.00 )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Res().intMethodKind = c.method;
        Res().usrTendon.intStaNo = 5; // SEEE without a type: no catalogue needed
        state.TendonCache[0].sngSyutyou = c.perimeter;
        // The type is the switch and intGSakukou the value. Both are rewritten in each round, so a
        // diameter of one case does not reach the next.
        state.CurrentAncData.intGSakukouType = c.caseDrill != 0 ? 1 : 0;
        state.CurrentAncData.intGSakukou = c.caseDrill;
        // Start() and the section are called separately here because Write() would call Start()
        // again and put the column back to 2.
        Start();
        state.ReportDoc.TendonColumn = c.column;
        EXPECT_TRUE(WriteBondLengthSections(state, wd, 0));
        const ReadBack doc = Finish();
        EXPECT_TRUE(HasParagraph(doc, c.title)) << AllText(doc);
        EXPECT_TRUE(HasParagraph(doc, c.ds));
        EXPECT_TRUE(HasParagraph(doc, c.dA));
        if (!c.denominator.empty()) {
            EXPECT_TRUE(Contains(doc, c.denominator));
        }
    }
}

// ---- KTB and SuperMC ---------------------------------------------------------------------

TEST_F(DocBondTest, KtbValuesPageWithoutAPageEnd)
{
    // Kinds 3 and 8 share a single values page holding friction, Fs where the standard has it, and
    // the drilling diameter.
    struct Case {
        const char* name;
        std::int16_t method;
        std::uint8_t standard;
        std::int16_t unit;
        std::vector<std::string> paragraphs;
    };
    const std::vector<Case> cases = {
        {"KTB, geotechnical, SI",
         3,
         0,
         1,
         {"地盤とグラウトの周面摩擦抵抗　　τ ＝ 0.20 N/mm2", "安全率　　Fs ＝ 2.5", "削孔径　　dA ＝ 135 (mm)"}},
        {"SuperMC, architectural, gravitational",
         8,
         1,
         0,
         {"地盤とグラウトの許容周面摩擦応力度　　τa ＝ 1.50 kgf/cm2", "削孔径　　dA ＝ 135 (mm)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Res().intMethodKind = c.method;
        state.CurrentAncData.bytAssType = c.standard;
        state.UnitFlag = c.unit;
        const ReadBack doc = Write();
        for (const auto& p : c.paragraphs)
            EXPECT_TRUE(HasParagraph(doc, p)) << p << "\n" << AllText(doc);
        // These two checks tell the values page from the general pages, which print the bond
        // stress and the perimeter.
        EXPECT_FALSE(Contains(doc, "テンドンとグラウトの許容付着応力度"));
        EXPECT_FALSE(Contains(doc, "テンドンの周長"));
        // Still 1 after the section: unlike kinds 2 and 11, these kinds do not end a page here.
        EXPECT_EQ(state.ReportDoc.PageCounter, 1);
        ExpectNoKeysLeft(doc, {"τ", "τ_SI", "τa", "τa_SI", "Fs", "dA", "応力単位_1"});
    }
}

// ---- page ends and the page filter -----------------------------------------------------------

TEST_F(DocBondTest, PageEndsOnlyForSeeeAndOpcWrittenOrSkipped)
{
    // A first page of 0 writes the section. A first page of 5 lies beyond the pages counted here,
    // so the section is skipped.
    struct Case {
        std::int16_t method;
        std::int16_t firstPage;
        int pageCounter;
    };
    // Kinds 2 and 11 take the counter from 1 to 2, kinds 0 and 3 leave it at 1. For 0, 2 and 11
    // the outcome is the same with first page 5: a skipped page end is still counted, otherwise
    // the page filter would lose its place.
    const std::vector<Case> cases = {{0, 0, 1}, {2, 0, 2}, {11, 0, 2}, {3, 0, 1}, {0, 5, 1}, {2, 5, 2}, {11, 5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << c.method << " first page " << c.firstPage);
        Res().intMethodKind = c.method;
        Res().usrTendon.intStaNo = 5;
        Start();
        // Set after Start() and before the section, which is the point where the filter is needed.
        state.ReportDoc.FirstOutputPage = c.firstPage;
        EXPECT_TRUE(WriteBondLengthSections(state, wd, 0));
        EXPECT_EQ(state.ReportDoc.PageCounter, c.pageCounter);
        // The document is ended directly and read back only where needed, since a skipped section
        // may deliver no bytes at all.
        wd.EndDocument();
        if (c.firstPage > 1) {
            // The test for empty bytes has to come first, so that ReadBack is not built from
            // nothing.
            EXPECT_TRUE(delivery.bytes.empty() || !Contains(ReadBack(delivery.bytes), "アンカー体長の算出"));
        }
        // Cleared so that the next round cannot look at the document of this one.
        delivery.bytes.clear();
    }
}

// The heading numbers advance alike whether the section writes or is
// skipped, so the later numbers of a report do not depend on the filter.
TEST_F(DocBondTest, HeadingNumbersAdvanceAlikeWrittenOrSkipped)
{
    // The counters are the three levels of the heading number. From {4, 3, 1} the section goes to
    // {4, 4, 2}: the second level moves from 3 to 4, the third starts over and is taken twice, for
    // 4．4．1 and 4．4．2. Without the restart it would end at 3.
    struct Case {
        const char* name;
        std::int16_t method;
        std::int16_t firstPage;
        std::array<std::int16_t, 3> counters;
    };
    const std::vector<Case> cases = {
        {"written", 0, 0, {4, 4, 2}},     {"skipped", 0, 9, {4, 4, 2}},     {"SEEE written", 2, 0, {4, 4, 2}},
        {"KTB written", 3, 0, {4, 4, 2}}, {"KTB skipped", 3, 9, {4, 4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Res().intMethodKind = c.method;
        Res().usrTendon.intStaNo = 5;
        Start();
        // An uneven start shows both the step of the second level and the restart of the third,
        // which a start from zeros would hide.
        state.ReportDoc.HeadingCounters = {4, 3, 1};
        state.ReportDoc.FirstOutputPage = c.firstPage;
        EXPECT_TRUE(WriteBondLengthSections(state, wd, 0));
        EXPECT_EQ(state.ReportDoc.HeadingCounters, c.counters);
        wd.EndDocument();
    }
    // The last case of the loop left kind 3 in the row. The headings below belong to the general
    // method, so the kind is set back.
    Res().intMethodKind = 0;
    Start();
    state.ReportDoc.HeadingCounters = {4, 3, 1};
    EXPECT_TRUE(WriteBondLengthSections(state, wd, 0));
    const ReadBack doc = Finish();
    // The printed numbers have to agree with the counters checked above: 4．4 for the section, then
    // its two subsections.
    EXPECT_TRUE(HasParagraph(doc, "4．4　アンカー体長の算出")) << AllText(doc);
    EXPECT_TRUE(HasParagraph(doc, "4．4．1　設計に用いる周面摩擦抵抗と付着応力度"));
    EXPECT_TRUE(HasParagraph(doc, "4．4．2　テンドンとグラウトの付着長"));
}

// ---- SEEE ------------------------------------------------------------------------------------

class DocSeeeTest : public DocBondTest {
protected:
    // One catalogue row for a tendon type and number. The columns ending in 1 are the large
    // variant and those ending in 2 the small one, filled with half of each value by integer
    // division: 100, 2000, 50 gives 50, 1000, 25. An odd argument would lose its half.
    static tarvek::anchor::testing::Row Spec(int type, int num, const std::string& name, int man, int fix, int rng)
    {
        return {{"TD_CODE", 2},   {"TD_MECODE", 1},     {"TD_STCODE", type},  {"TD_NUM", num},
                {"TD_FLG", "1"},  {"TD_NAME", name},    {"TD_MAN1", man},     {"TD_FIX1", fix},
                {"TD_RNG1", rng}, {"TD_MAN2", man / 2}, {"TD_FIX2", fix / 2}, {"TD_RNG2", rng / 2}};
    }

    void SetUp() override
    {
        // The base builds the result row first; the lines further down turn that row into a kind 2
        // row.
        DocBondTest::SetUp();
        namespace t = tarvek::anchor::testing;
        // Type 2 has three specifications, the third with zero lengths, and type 3 has one with a
        // name too long for the list. The tests rely on these numbers and on their order.
        t::createCatalogue(dir.path(), kTendonFileName, TendonSchema(),
                           {Spec(2, 0, "ＴＡ－１", 100, 2000, 50), Spec(2, 1, "ＴＡ－２", 200, 3000, 60),
                            Spec(2, 2, "ＴＡ－３", 0, 0, 0), Spec(3, 0, "ＵＡ－1050", 300, 4000, 70)});
        // MT_MECODE 1 is the maker code that Spec() writes into every tendon row.
        t::createCatalogue(dir.path(), kTmstFileName, TmstSchema(),
                           {{{"MT_CODE", 2}, {"MT_MECODE", 1}, {"MT_MENAME", "ＳＥＥＥ"}}});
        // The state holds only the address of the fixture's cache, so a test can take the
        // catalogue away by setting it to null.
        state.Catalogs = &cache;
        typCALRES& r = Res();
        r.intMethodKind = 2;
        r.usrTendon.intStaNo = 2;
        r.intTdNum = 1;
        // In order: formula case, whole length, length in metres, error flag. These are the values
        // of lsa', held apart from intLsaCase, lngLsa and sngLsa, which the base sets.
        r.usrLsaBond = {1, 1234, 12.34f, 0};
        // Agrees with the chosen tendon, number 1: 200 + 3000 + 60 = 3260 mm, or 3.26 m.
        r.sngLsaMin = 3.26f;
    }

    // The tendon catalogue made anew with these rows only.
    void Recreate(const std::vector<tarvek::anchor::testing::Row>& rows)
    {
        // The old file is removed so that none of its rows remain, and the cache is invalidated
        // afterwards so that the next report reads the new file.
        std::filesystem::remove(dir.path() / kTendonFileName);
        tarvek::anchor::testing::createCatalogue(dir.path(), kTendonFileName, TendonSchema(), rows);
        cache.Invalidate();
    }

    // The rows of the list (table 3 of SEEE2, the document's last table)
    // from its first data row on, their cells joined by "|".
    static std::vector<std::string> ListRows(const ReadBack& doc)
    {
        std::vector<std::string> out;
        const auto tables = doc.Tables();
        // back() on an empty vector is undefined, so a document without tables returns no rows.
        if (tables.empty())
            return out;
        // Counts the table rows from 1. The first five are heads, so the data begin with the
        // sixth.
        int k = 0;
        for (auto tr = tables.back().child("w:tr"); tr; tr = tr.next_sibling("w:tr")) {
            if (++k < 6)
                continue;
            std::string row;
            // The bar goes before every cell but the first, so a row of six empty cells gives five
            // bars.
            for (auto tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
                row += (tc == tr.child("w:tc") ? "" : "|") + ReadBack::CellText(tc);
            out.push_back(row);
        }
        return out;
    }

    // The order of these members matters: cache is constructed from dir and catalogSink, so both
    // must be declared before it. All three exist before SetUp() writes the catalogue files into
    // the folder.
    tarvek::anchor::testing::ScratchFolder dir;
    RecordingMessageSink catalogSink;
    CatalogCache cache{dir.path(), catalogSink, &state.CatalogChanges};
};

// Compares the whole list, so an extra, missing or reordered row fails as well as a wrong number.
TEST_F(DocSeeeTest, MinimumLengthTableOfTheType)
{
    // bind selects the large (0) or small (1) lengths and with them the end of the title. tdNum is
    // the number of the chosen tendon, whose row carries the ★.
    struct Case {
        const char* name;
        std::int16_t type;
        std::uint8_t bind;
        std::int16_t tdNum;
        std::string title;
        std::string partA;
        std::vector<std::string> rows;
    };
    // The last column is the sum of the three before it: 100 + 2000 + 50 = 2150 for the large
    // variant, 50 + 1000 + 25 = 1075 for the small one.
    const std::vector<Case> cases = {
        {"F-TA, large",
         2,
         0,
         1,
         "F-TA型アンカー体最低長一覧表(大)",
         "マンション",
         {"  |ＴＡ－１|100|2000|50|2150", "★|ＴＡ－２|200|3000|60|3260"}},
        {"F-TA, small",
         2,
         1,
         0,
         "F-TA型アンカー体最低長一覧表(小)",
         "マンション",
         {"★|ＴＡ－１|50|1000|25|1075", "  |ＴＡ－２|100|1500|30|1630"}},
        // The name is cut to 9 Shift-JIS bytes.
        {"F-UA", 3, 0, 0, "F-UA型アンカー体最低長一覧表(大)", "下部マンション", {"★|ＵＡ－105|300|4000|70|4370"}},
        // A specification whose a + b + c is 0 gives no row, the chosen one
        // included.
        {"chosen without a length",
         2,
         0,
         2,
         "F-TA型アンカー体最低長一覧表(大)",
         "マンション",
         {"  |ＴＡ－１|100|2000|50|2150", "  |ＴＡ－２|200|3000|60|3260"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Res().usrTendon.intStaNo = c.type;
        Res().intTdNum = c.tdNum;
        state.CurrentAncData.bytBindType = c.bind;
        const ReadBack doc = Write();
        EXPECT_TRUE(HasParagraph(doc, c.title)) << AllText(doc);
        EXPECT_TRUE(HasParagraph(doc, c.partA));
        EXPECT_EQ(ListRows(doc), c.rows);
        EXPECT_TRUE(HasParagraph(doc, "テンドンの定着体の周長"));
        EXPECT_EQ(state.ReportDoc.PageCounter, 2);
    }
    // Reading the catalogue for all the cases must not have raised a message.
    EXPECT_TRUE(catalogSink.messages.empty());
}

// lsa' stays at 12.34 m and only the minimum moves around it. Equal lengths count as long enough:
// 12.34 against 12.34 keeps lsa', while a minimum of 12.35 makes l the anchor body length.
TEST_F(DocSeeeTest, LsaDashAgainstTheMinimumLength)
{
    struct Case {
        const char* name;
        float minimum;
        std::string first, second;
    };
    const std::vector<Case> cases = {
        {"longer", 3.26f, "F-TA型のアンカー体最低長 l と比較すると、lsa' ≧ l であるから、",
         "アンカー体長は lsa' ＝ 12.34 m （≧ l ＝ 3.26 m）"},
        {"equal", 12.34f, "F-TA型のアンカー体最低長 l と比較すると、lsa' ≧ l であるから、",
         "アンカー体長は lsa' ＝ 12.34 m （≧ l ＝ 12.34 m）"},
        {"shorter", 12.35f, "F-TA型のアンカー体最低長 l を lsa' が下回るため、",
         "アンカー体長は l ＝ 12.35 m （lsa' ＝ 12.34 m ＜ l）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Res().sngLsaMin = c.minimum;
        const ReadBack doc = Write();
        EXPECT_TRUE(HasParagraph(doc, c.first)) << AllText(doc);
        // Following each sentence to the next one checks their order, which three separate
        // searches would not do.
        EXPECT_EQ(After(doc, c.first), c.second);
        EXPECT_EQ(After(doc, c.second), "　とする。");
    }
}

// lsa' takes the force as the number itself (12.5, not 12.50).
TEST_F(DocSeeeTest, LsaDashWorkingInBothUnitSystems)
{
    // td is given in the unit of the case, and bond replaces the whole group of lsa' values.
    struct Case {
        const char* name;
        std::int16_t unit;
        typLsaGroup bond;
        float td;
        std::string formulaLine, working;
    };
    const std::vector<Case> cases = {
        {"gravitational",
         0,
         {1, 1234, 12.34f, 0},
         12.5f,
         "lsa' ＝ 1000 × Td ／ ( U × τb )",
         "　　 ＝ 1000 × 12.5 ／ ( 7.98×10.00 ) ＝ 1234 (cm) = 12.34 (m)"},
        {"SI",
         1,
         {1, 12340, 12.34f, 0},
         125.0f,
         "lsa' ＝ 1000 × Td ／ ( U × τb )",
         "　　 ＝ 1000 × 125 ／ ( 79.8×1.00 ) ＝ 12340 (mm) = 12.34 (m)"},
        {"SI, deduction, not computable",
         1,
         {2, 0, 0.0f, 1},
         125.0f,
         "lsa' ＝ 2 × 1000 × Td ／ ( U × τb ) - 3000",
         "　　 ＝ 2 × 1000 × 125 ／ ( 79.8×1.00 ) - 3000 = 計算不可能"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.UnitFlag = c.unit;
        // Assigning the whole group also resets the error flag, so no field of an earlier case is
        // left in it.
        Res().usrLsaBond = c.bond;
        Res().sngTd = c.td;
        const ReadBack doc = Write();
        EXPECT_TRUE(HasParagraph(doc, c.formulaLine)) << AllText(doc);
        EXPECT_TRUE(HasParagraph(doc, c.working));
        // Besides the keys of the working, this covers those of the comparison sentences, the two
        // titles and part a, which a known type has to fill.
        ExpectNoKeysLeft(doc, {"Td", "Td_SI", "lsa", "Res", "minus", "文", "文_1", "文_2", "TITLE1", "TITLE2", "a"});
    }
}

// A type other than F-TA and F-UA: no type text, the title and the name of
// part a stay as the template has them, the list has no rows.
TEST_F(DocSeeeTest, AnotherTypeLeavesTheTitleAndAnEmptyList)
{
    // The type is neither 2 nor 3, while the kind and the lsa' values stay as SetUp() left them,
    // so the comparison sentence is still written.
    Res().usrTendon.intStaNo = 1;
    const ReadBack doc = Write();
    EXPECT_TRUE(HasParagraph(doc, "のアンカー体最低長 l と比較すると、lsa' ≧ l であるから、")) << AllText(doc);
    EXPECT_TRUE(HasParagraph(doc, "#TITLE1#(大)"));
    EXPECT_TRUE(HasParagraph(doc, "#a#"));
    // The single data row of the template remains with its six cells empty, which ListRows()
    // returns as one entry of five bars.
    EXPECT_EQ(ListRows(doc), std::vector<std::string>{"|||||"});
}

// Without the catalogue the section ends after the sentences: no list.
TEST_F(DocSeeeTest, WithoutTheCatalogueNoList)
{
    // The comparison sentences take their numbers from the result row, so they are still written
    // without a catalogue.
    state.Catalogs = nullptr;
    const ReadBack doc = Write();
    EXPECT_TRUE(HasParagraph(doc, "　とする。"));
    EXPECT_FALSE(Contains(doc, "アンカー体最低長一覧表"));
    EXPECT_FALSE(Contains(doc, "アンカー体最低長の内訳"));
    // The page end does not depend on the list: the counter reaches 2 as it does with the
    // catalogue.
    EXPECT_EQ(state.ReportDoc.PageCounter, 2);

    // A type without rows in the catalogue: the same.
    state.Catalogs = &cache;
    // Type 3 is asked for while the new catalogue holds a single row of type 2.
    Res().usrTendon.intStaNo = 3;
    Recreate({Spec(2, 0, "ＴＡ－１", 100, 2000, 50)});
    EXPECT_FALSE(Contains(Write(), "アンカー体最低長の内訳"));
}

// The list follows the catalogue: an edit is in the next report, and a
// report while nothing changed reads no file.
TEST_F(DocSeeeTest, AnEditOfTheCatalogueIsInTheNextReport)
{
    EXPECT_EQ(ListRows(Write()).size(), 2u);
    // Taken after the first report, which may have loaded the files; from here on the count must
    // stand still.
    const auto loads = cache.LoadCount();
    EXPECT_EQ(ListRows(Write()).size(), 2u);
    EXPECT_EQ(cache.LoadCount(), loads);

    // The database object gets the same CatalogChanges as the cache, which is the link between a
    // save here and the next report.
    basDB_TENDON::TendonDb db(dir.path(), catalogSink, &state.CatalogChanges);
    ASSERT_TRUE(db.OpenTendonDB());
    typTENDONINF added;
    added.intCode = 2;
    added.intMeCode = 1;
    added.intStCode = 2;
    // The next free number of type 2, whose rows 0 to 2 come from SetUp().
    added.intNum = 3;
    added.strFlg = "1";
    added.strName = "ＴＡ－４";
    // Index 0 is the large variant, the one this report lists.
    added.usrMinLen[0] = {400, 5000, 80};
    ASSERT_EQ(db.SaveTendon(added), 0);
    ASSERT_TRUE(db.CloseTendonDB());

    // There is no Invalidate() here, unlike in Recreate(): the report has to notice the saved
    // tendon by itself.
    const auto rows = ListRows(Write());
    ASSERT_EQ(rows.size(), 3u);
    // 400 + 5000 + 80 = 5480. The row has no ★, since the chosen tendon is still number 1.
    EXPECT_EQ(rows.back(), "  |ＴＡ－４|400|5000|80|5480");
    EXPECT_TRUE(catalogSink.messages.empty());
}

// a + b + c beyond the catalogue's integers stops the section.
TEST_F(DocSeeeTest, AnOverflowingMinimumLengthFailsTheSection)
{
    // Each part fits a signed 16-bit integer, but 20000 + 20000 + 0 = 40000 exceeds its largest
    // value, 32767. The row has number 0 and the chosen tendon number 1, so a row that is merely
    // listed is enough to stop the section.
    Recreate({Spec(2, 0, "ＴＡ－１", 20000, 20000, 0)});
    // Write() expects the section to succeed, so the steps are called one by one here.
    Start();
    EXPECT_FALSE(WriteBondLengthSections(state, wd, 0));
    EXPECT_FALSE(state.ReportDoc.FailedSection.empty());
}

} // namespace tarvek::anchor::basReportDoc::doc_bond_test

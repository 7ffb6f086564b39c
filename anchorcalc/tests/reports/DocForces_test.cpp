// The Word report's design force sections: the external force with the
// anchor's design conditions and bond-stress table, the ground friction with
// the safety factor and drilling diameter, and the design anchor force, on
// the real writer over the factory templates, read back as a .docx.

#include "anchorcalc/tests/reports/AnchorDocFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tarvek::anchor::basReportDoc {
namespace DocForces_test {

using namespace test_fixture;

using CaseSetup = std::function<void(AnchorState&)>;
using Section = bool (*)(AnchorState&, WordOutput&, std::int16_t);

// One row of a table test. Check builds a fresh state for it, writes one section under the given
// unit system and compares the document with the texts and placeholders listed here.
struct Case {
    const char* name;
    // 0 is the gravitational system and 1 is SI. The same number indexes the two-element value
    // arrays of the state, so {20.0f, 200.0f} reads as 20 tf or 200 kN.
    std::int16_t unit;
    // Runs after the fixture's defaults and before the document is begun. A null setup leaves the
    // defaults as they are.
    CaseSetup setup;
    std::vector<std::string> present; // texts some paragraph holds
    std::vector<std::string> absent;  // texts no paragraph holds
    // Compared as a whole set, so the empty default demands that every key is replaced. A key
    // listed here must still stand in the document, or the case fails too.
    std::set<std::string> left = {};  // placeholders the section leaves
};

// The placeholders left in the document, but for the heading numbers, which
// the frame fills.
std::set<std::string> Leftovers(const ReadBack& doc)
{
    // A key is 1 to 64 characters between two number signs, without whitespace. The bound and the
    // whitespace rule keep two unrelated signs in running text from being read as one long key.
    static const std::regex key("#[^#\\s]{1,64}#");
    std::set<std::string> out;
    // Keys are searched within one paragraph's text at a time, so a key broken over two paragraphs
    // would not be seen. The rfind with position 0 is a starts-with test for the heading keys.
    for (const auto& p : doc.Paragraphs())
        for (std::sregex_iterator it(p.begin(), p.end(), key), end; it != end; ++it)
            if (it->str().rfind("#IND", 0) != 0)
                out.insert(it->str());
    return out;
}

// The text of cell (row, column) of the first table whose first cell reads
// `head` (0-based rows and cells).
std::string CellOf(const ReadBack& doc, const std::string& head, std::size_t row, std::size_t column)
{
    // The head must match the whole cell text. An empty head is allowed and picks the first table
    // whose top left cell is empty, which the RSI and KP tables rely on.
    for (const auto& table : doc.Tables()) {
        std::vector<pugi::xml_node> rows;
        for (auto tr = table.child("w:tr"); tr; tr = tr.next_sibling("w:tr"))
            rows.push_back(tr);
        // The check for no rows has to come first, because rows[0] is read right after it.
        if (rows.empty() || ReadBack::CellText(rows[0].child("w:tc")) != head)
            continue;
        // The bracketed markers keep a missing row, cell or table apart from a cell that is there
        // but empty. Several tests expect "" for a blank value, and they would pass on a missing
        // cell if this returned an empty string.
        if (row >= rows.size())
            return "<no row>";
        // Counts the cell elements of this row, not grid columns, so a horizontally merged cell
        // takes one index however wide it is.
        std::size_t i = 0;
        for (auto tc = rows[row].child("w:tc"); tc; tc = tc.next_sibling("w:tc"), ++i)
            if (i == column)
                return ReadBack::CellText(tc);
        return "<no cell>";
    }
    return "<no table>";
}

// A landslide case over one friction-tension row at α 45°, β 35.5°, with
// criteria whose values print apart from each other.
class DocForcesTest : public AnchorDocTest {
protected:
    // GoogleTest runs this once before a test, and Check and the loops below call it again for
    // each document. It must therefore rebuild everything from an empty state, and changes made to
    // the state before such a call are lost.
    void SetUp() override
    {
        // The cases of a table run one after another on this fixture.
        state = AnchorState{};
        AnchorDocTest::SetUp();
        MakeRows(1);
        typCALRES& r = state.CalcRows[0];
        r.dblAngle = 35.5;
        // The calculated force and the adopted force are two fields. They are equal here, so the
        // note that Po was raised to Pr stays out unless a case changes one of them.
        r.sngForceMCalc = 180.0f;
        r.sngForceM = 180.0f;
        // Stored by hand and not worked out from the other inputs: 180.0 × 2.50 / 3 would be 150,
        // while the report is expected to print 7.2. The tests thus show that the writer prints
        // the row's result and does not calculate it again.
        r.sngTd = 7.2f;
        // Gravitational value first, then SI: the report shows 8.00 kgf/cm² or 0.80 N/mm².
        r.usrTendon.sngStrsAdh = {8.0f, 0.8f};
        r.intTendonNo = 0;

        typANCINF& inf = state.CurrentAncData;
        inf.bytExtType = 0;
        inf.bytAssType = 0;
        inf.sngGRest = {20.0f, 200.0f};
        inf.sngGrade = 12.0f;
        inf.sngGHInterval = 2.5f;
        inf.intGPlateNum = 3;
        inf.sngPSafetyFac = 1.2f;
        inf.sngAngFri = 0.4f;
        // Both elements hold the same safety factors, but the stresses differ tenfold. The Fs 2.6
        // case changes element 0 alone and expects it in an SI report, so the factor is taken from
        // element 0 in either system while the friction stress follows the unit.
        inf.usrCond[0] = {1.5f, 0.6f, 2.5f, 0.5f};
        inf.usrCond[1] = {0.15f, 0.06f, 2.5f, 0.5f};

        CriteriaTables& t = state.Criteria;
        for (std::size_t u = 0; u < 2; ++u)
            for (std::size_t c = 0; c < 5; ++c) {
                // The text names its own indexes: "Fc10" is unit system 1, strength 0. A table
                // that reads the wrong unit or row shows it at once.
                t.pusrIniSK00.strKyodo[u][c] = "Fc" + std::to_string(u) + std::to_string(c);
                // The stress encodes its indexes as well. Unit 1, strength 0, case 3 gives 2 + 0.0
                // + 0.03 = 2.03, which BondStressTables looks for in the last column.
                for (std::size_t k = 0; k < 4; ++k)
                    t.pusrIniSK00.sngTau[u][c][k] =
                        static_cast<float>(u + 1) + 0.1f * static_cast<float>(c) + 0.01f * static_cast<float>(k);
            }
        t.pusrIniSK00.strRef = {"グラウンドアンカー設計・施工基準", "(2012)"};
        // The zero in fourth place tests an N value that is not given; the friction table must
        // print "N値 " with nothing after it.
        t.pusrIniSK1.intN = {10, 20, 30, 0, 50};
        for (std::size_t row = 0; row < 14; ++row)
            for (std::size_t u = 0; u < 2; ++u) {
                // Lower bounds start at 10 or 1 and upper bounds at 20 or 2, each growing by one
                // per row. Row index 4 in SI therefore reads 5.00 to 6.00, and a shift by one row
                // changes both ends.
                t.pusrIniSK1.sngFric[0][row][u] = (u == 0 ? 10.0f : 1.0f) + static_cast<float>(row);
                t.pusrIniSK1.sngFric[1][row][u] = (u == 0 ? 20.0f : 2.0f) + static_cast<float>(row);
            }
        t.pusrIniSK1.sngCohesion = 1.0f;
        t.pusrIniSK1.strRef = {{{"重力文献", "重力版"}, {"SI文献", "SI版"}}};
        t.pusrIniSK3.sngFs = {1.5f, 2.5f, 1.5f, 2.0f};
        t.pusrIniSK3.strRef = {"安全率文献", "(版)"};
    }

    // The document of one section after the frame's texts of the unit
    // system (as PrepareReportTexts sets them).
    ReadBack Write(Section section, std::int16_t unit, const CaseSetup& setup)
    {
        // Set before the setup runs, so a setup sees the unit system of its case.
        state.UnitFlag = unit;
        if (setup)
            setup(state);
        Begin(0);
        ReportDocState& d = state.ReportDoc;
        d.UnitTexts = unit == 1 ? std::array<std::string, 3>{"kN", " N/mm", "N"}
                                : std::array<std::string, 3>{"tf", "kgf/cm", "kgf"};
        // The first format is for forces and the second for stresses. SI forces get one decimal,
        // as in 180.0, and gravitational ones two, as in 180.00; the expected texts depend on
        // this.
        d.UnitFormats =
            unit == 1 ? std::array<std::string, 2>{"0.0", "0.00"} : std::array<std::string, 2>{"0.00", "0.00"};
        d.TendonNameText = "ＳＴＫ－１(ＳＴＫ) ストランド";
        d.AnchorRankText = "永久アンカー（常時）";
        d.EffectText = "引き止め効果";
        // Selects which drilling diameter of the tendon is used. The case that sets intSaku[2] to
        // 0 relies on this 2 to reach the missing diameter.
        d.TendonColumn = 2;
        // EXPECT and not ASSERT, because an ASSERT macro returns without a value and does not
        // compile in a function that returns a ReadBack. After a failure the document is still
        // finished and read, so the caller's messages can show its text.
        EXPECT_TRUE(section(state, wd, 0));
        return Finish();
    }

    // Runs a table of cases against one section. The failure messages carry the whole document
    // text, since a missing text alone seldom tells what was written in its place.
    void Check(Section section, const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Setups change the shared state, so each case starts anew. Without this a bytEffClamp
            // of 1 from one case would add the tightening texts to the next.
            SetUp();
            const ReadBack doc = Write(section, c.unit, c.setup);
            for (const auto& text : c.present)
                EXPECT_TRUE(Contains(doc, text)) << "missing: " << text << "\n" << AllText(doc);
            for (const auto& text : c.absent)
                EXPECT_FALSE(Contains(doc, text)) << "unexpected: " << text << "\n" << AllText(doc);
            // Checks the whole document and not just the texts of the case, so a key forgotten in
            // any part of the section's templates is caught by every case.
            EXPECT_EQ(Leftovers(doc), c.left) << AllText(doc);
        }
    }
};

// ---- design external force and criteria --------------------------------------------

TEST_F(DocForcesTest, ExternalForceOfTheCaseKinds)
{
    // The item numbers in the texts are part of what is checked. They move with the items present:
    // the planned safety factor takes (3) when it is shown, and the friction angle of the slip
    // surface is (6) or (7) depending on how Pr is given.
    const std::vector<Case> cases = {
        {"landslide, Pr per metre, SI",
         1,
         nullptr,
         {"Pr = 200.0 (kN/m)", "θ = 12.00 °", "a = 2.50 m", "m = 3 段", "α = 45.0 °", "β = 35.50 °", "　(5)　抑止機能",
          "引き止め効果"},
         {"計画安全率", "tanφ", "アンカー本数"}},
        {"landslide, gravitational units", 0, nullptr, {"Pr = 20.0 (tf/m)"}, {}},
        {"Pr shared by n anchors: no /m, a zero spacing and row count blank",
         1,
         [](AnchorState& s) {
             // With Pr shared by n anchors the force per anchor is Po / n, which uses neither
             // spacing nor row count. A zero in either is then left blank, while the next case,
             // per metre, must print the zeros.
             s.CurrentAncData.intPrType = 1;
             s.CurrentAncData.sngAncNum = 12.5f;
             s.CurrentAncData.sngGHInterval = 0.0f;
             s.CurrentAncData.intGPlateNum = 0;
         },
         {"Pr = 200.0 (kN)", "n = 12.500 本", "a =  m", "m =  段"},
         {"/m)"}},
        {"Pr per metre: a zero spacing and row count are written",
         0,
         [](AnchorState& s) {
             s.CurrentAncData.sngGHInterval = 0.0f;
             s.CurrentAncData.intGPlateNum = 0;
         },
         {"a = 0.00 m", "m = 0 段"},
         {}},
        {"planned safety factor",
         1,
         [](AnchorState& s) { s.CurrentAncData.bytCalType = 0; },
         {"　(3)　計画安全率", "PFs = 1.20"},
         {}},
        {"tightening effect",
         1,
         [](AnchorState& s) {
             s.CurrentAncData.bytEffClamp = 1;
             // The angle is derived from the entered tangent: atan(0.5) = 26.565°. The case after
             // it keeps the fixture's 0.4, which gives 21.801°.
             s.CurrentAncData.sngAngFri = 0.5f;
         },
         {"　(6)　すべり面の内部摩擦角", "tanφ = 0.50000　(φ=26.565°)"},
         {}},
        {"tightening effect, Pr shared",
         1,
         [](AnchorState& s) {
             // The number of anchors n is an extra item here, so the friction angle moves from (6)
             // to (7).
             s.CurrentAncData.bytEffClamp = 1;
             s.CurrentAncData.intPrType = 1;
         },
         {"　(7)　すべり面の内部摩擦角", "tanφ = 0.40000　(φ=21.801°)"},
         {}},
        {"Td given: only the layout",
         1,
         [](AnchorState& s) {
             // With a given Td the force, the slip angle and the friction angle are left out. The
             // tightening effect is switched on to show that even then tanφ is not printed.
             s.CurrentAncData.IsFixTd = -1;
             s.CurrentAncData.bytEffClamp = 1;
         },
         {"a = 2.50 m", "m = 3 段", "α = 45.0 °", "設計アンカー力 Td は指定値による。"},
         {"Pr =", "β =", "tanφ"}},
        {"slip surface not entered",
         1,
         [](AnchorState& s) { s.CurrentAncData.sngGrade = kNotEnteredSingle; },
         {"θ =  °"},
         {}},
        {"horizontal force per metre, gravitational units",
         0,
         [](AnchorState& s) {
             s.CurrentAncData.bytExtType = 1;
             // Unit code 0 with 15.0 in the gravitational element. Code 0 means a force per metre,
             // so the spacing is an item of its own and the anchor angle becomes item (3).
             s.CurrentAncData.usrHor[0] = {0, 15.0f};
             s.CurrentAncData.sngHInterval = 2.0f;
         },
         {"Po = 15.00 (tf/m)", "　(2)　水平間隔", "a = 2.00 m", "　(3)　アンカー傾角", "α = 45.0 °"},
         {"Pr ="}},
        {"horizontal force per anchor, SI keeps a second decimal",
         1,
         [](AnchorState& s) {
             s.CurrentAncData.bytExtType = 1;
             // The unit code is set in element 0 although the report is in SI, and the force in
             // element 1. The code is thus read from the first element in both unit systems, and
             // the force from the element of the current one.
             s.CurrentAncData.usrHor[0].bytHorUnit = 1;
             s.CurrentAncData.usrHor[1].sngHori = 150.25f;
         },
         {"Po = 150.25 (kN/本)", "　(2)　アンカー傾角", "α = 45.0 °"},
         {"水平間隔"}},
        {"horizontal force of an unknown unit: no unit, no layout",
         1,
         [](AnchorState& s) {
             s.CurrentAncData.bytExtType = 1;
             // Neither per metre (0) nor per anchor (1). The force still prints, but without a
             // unit and without the items on the arrangement, and no placeholder may remain.
             s.CurrentAncData.usrHor[0].bytHorUnit = 2;
             s.CurrentAncData.usrHor[1].sngHori = 150.0f;
         },
         {"Po = 150.0"},
         {"(kN", "水平間隔", "アンカー傾角"}},
    };
    Check(&OutputExternalForceDoc, cases);
}

// The method code decides the support type, whether τb is listed and which bond-stress table
// follows; the standard decides the name of the society and the anchor rank line. The absent texts
// matter as much as the present ones, as they show that no second table slipped in.
TEST_F(DocForcesTest, DesignCriteriaByMethodAndStandard)
{
    const auto method = [](std::int16_t code) {
        // The code is captured by value, because the returned setup runs long after this call has
        // ended.
        return [code](AnchorState& s) { s.CalcRows[0].intMethodKind = code; };
    };
    const std::vector<Case> cases = {
        {"common method, geotechnical standard",
         1,
         nullptr,
         {"地盤工学会", "摩擦引張型", "ＳＴＫ－１(ＳＴＫ) ストランド", "永久アンカー（常時）",
          "　(4)　テンドンの許容付着応力度", "τb = 0.80 N/mm²", "テンドンとグラウトの許容付着応力度　(N/mm²)",
          "出典:グラウンドアンカー設計・施工基準"},
         {}},
        {"gravitational τb", 0, nullptr, {"τb = 8.00 kgf/cm²", "(kgf/cm²)"}, {}},
        {"wedge: load-distributed, no τb", 1, method(22), {"地盤工学会", "荷重分散型"}, {"テンドンの許容付着応力度"}},
        {"KTB: no τb", 1, method(3), {"荷重分散型"}, {"τb"}},
        {"SSL-CE", 1, method(4), {"SSLアンカー協会", "周面摩擦先端圧縮型", "テンドンとグラウトの付着応力度"}, {}},
        {"SSL-M", 1, method(17), {"SSLアンカー協会", "拡孔支圧型"}, {}},
        {"SEEE", 1, method(2), {"摩擦圧縮型", "定着体とグラウトの許容付着応力度"}, {}},
        {"SuperMC", 1, method(8), {"スパイラル補強圧縮型"}, {"τb"}},
        {"method 11: compression, no table", 1, method(11), {"圧縮型", "τb = 0.80"}, {"許容付着応力度　("}},
        {"RSI: geotechnical in either standard",
         1,
         [](AnchorState& s) {
             // The fixture's standard is replaced by the building one, yet the geotechnical
             // society must still be named. The rank line goes, as it does for other methods under
             // that standard.
             s.CalcRows[0].intMethodKind = 20;
             s.CurrentAncData.bytAssType = 1;
         },
         {"地盤工学会"},
         {"永久アンカー（常時）", "注入管とグラウトの許容付着応力度", "テンドンとグラウトの許容付着応力度"}},
        {"RSI: the reference table under τb is the tendon's",
         1,
         method(20),
         {"　(4)　テンドンの許容付着応力度", "テンドンとグラウトの許容付着応力度　(N/mm²)", "仮設アンカー"},
         {"注入管とグラウトの許容付着応力度", "グラウトの設計基準強度"}},
        {"building standard",
         1,
         [](AnchorState& s) { s.CurrentAncData.bytAssType = 1; },
         {"日本建築学会", "τb = 0.80"},
         {"永久アンカー（常時）", "テンドンとグラウトの許容付着応力度"}},
        {"no standard: none named, no template for it",
         1,
         [](AnchorState& s) { s.CurrentAncData.bytAssType = 2; },
         {"τb = 0.80"},
         {"地盤工学会", "支持方式"}},
    };
    Check(&OutputExternalForceDoc, cases);
}

// Each block fills the criteria of one method and reads single cells back. The order is SetUp,
// then the criteria, then Write: Write does not reset the state, and a SetUp after the criteria
// would wipe them.
TEST_F(DocForcesTest, BondStressTables)
{
    // The common table: strengths down, the four cases across; a zero is an
    // empty cell and the fifth strength is not shown.
    state.Criteria.pusrIniSK00.sngTau[1][1][2] = 0.0f;
    ReadBack doc = Write(&OutputExternalForceDoc, 1, nullptr);
    // This table has two heading rows, so strength 0 stands in row 2 and strength 3 in row 5. The
    // value zeroed above, strength 1 and case 2, is found at row 3, column 3.
    EXPECT_EQ(CellOf(doc, "グラウトの設計基準強度", 2, 0), "Fc10");
    EXPECT_EQ(CellOf(doc, "グラウトの設計基準強度", 2, 1), "2.00");
    EXPECT_EQ(CellOf(doc, "グラウトの設計基準強度", 2, 4), "2.03");
    EXPECT_EQ(CellOf(doc, "グラウトの設計基準強度", 3, 3), "");
    EXPECT_EQ(CellOf(doc, "グラウトの設計基準強度", 5, 0), "Fc13");
    EXPECT_FALSE(Contains(doc, "Fc14"));

    // SEEE writes a zero; SSL-CE and QSA leave it empty.
    SetUp();
    state.Criteria.pusrIniSK4.strKyodo[1] = {"Fc24", "Fc30", "Fc40", "小さい地盤"};
    // Ordered by strength and then by unit, unlike the common table, which has the unit first.
    // With one heading row, row 1 in SI reads the second number of the first pair, 1.00.
    state.Criteria.pusrIniSK4.sngTau = {{{10.0f, 1.0f}, {0.0f, 0.0f}, {12.0f, 1.2f}, {13.0f, 1.3f}}};
    doc = Write(&OutputExternalForceDoc, 1, [](AnchorState& s) { s.CalcRows[0].intMethodKind = 2; });
    EXPECT_EQ(CellOf(doc, "グラウトの設計基準強度", 1, 1), "1.00");
    EXPECT_EQ(CellOf(doc, "グラウトの設計基準強度", 2, 1), "0.00");
    EXPECT_EQ(CellOf(doc, "グラウトの設計基準強度", 4, 0), "小さい地盤");

    for (const std::int16_t code : {4, 23}) {
        SCOPED_TRACE(code);
        SetUp();
        // Both methods share one criteria type but keep separate instances. The reference is taken
        // after SetUp and written through, so the values land in the state that Write uses.
        typIniSK03& k = code == 4 ? state.Criteria.pusrIniSK03 : state.Criteria.pusrIniSK09;
        k.strKyodo[0] = {"15", "18", "24", "30", "40以上"};
        // Zeros lie on both sides of the value 16, so an empty cell must keep its row: 16.00 is
        // expected in row 3 beside "24", not moved up to row 1.
        k.sngTau[0] = {0.0f, 0.0f, 16.0f, 0.0f, 20.5f};
        k.strRef = {"指針", "(平成27年)"};
        doc = Write(&OutputExternalForceDoc, 0, [code](AnchorState& s) { s.CalcRows[0].intMethodKind = code; });
        EXPECT_EQ(CellOf(doc, "グラウトの設計基準強度", 1, 1), "");
        EXPECT_EQ(CellOf(doc, "グラウトの設計基準強度", 3, 1), "16.00");
        EXPECT_EQ(CellOf(doc, "グラウトの設計基準強度", 5, 0), "40以上");
        EXPECT_EQ(CellOf(doc, "グラウトの設計基準強度", 5, 1), "20.50");
        EXPECT_TRUE(HasParagraph(doc, "出典:指針"));
        EXPECT_TRUE(HasParagraph(doc, "(平成27年)"));
        EXPECT_TRUE(Leftovers(doc).empty()) << AllText(doc);
    }

    // The QSA criteria file holds SI places only (its built-in τb3 1.6):
    // a gravitational report shows them in N/mm² rather than an empty table.
    SetUp();
    state.Criteria.pusrIniSK09 = {};
    state.Criteria.pusrIniSK09.strKyodo[1] = {"15", "18", "24", "30", "40以上"};
    // Only the SI element holds values, and the report is asked for in gravitational units. The
    // strengths, the stress and the unit in the table's title must all come from SI together; 1.60
    // under a kgf/cm² title would be wrong by about a factor of ten.
    state.Criteria.pusrIniSK09.sngTau[1] = {0.0f, 0.0f, 1.6f, 0.0f, 0.0f};
    state.Criteria.pusrIniSK09.strRef = {"QSA指針", "(平成27年1月)"};
    doc = Write(&OutputExternalForceDoc, 0, [](AnchorState& s) { s.CalcRows[0].intMethodKind = 23; });
    EXPECT_EQ(CellOf(doc, "グラウトの設計基準強度", 3, 0), "24");
    EXPECT_EQ(CellOf(doc, "グラウトの設計基準強度", 3, 1), "1.60");
    EXPECT_EQ(CellOf(doc, "グラウトの設計基準強度", 5, 0), "40以上");
    EXPECT_TRUE(Contains(doc, "(N/mm²)")) << AllText(doc);
    EXPECT_TRUE(Leftovers(doc).empty()) << AllText(doc);

    // SHS: soil row then rock row, by sheath.
    SetUp();
    // The array is ordered by sheath and then ground, but the table has grounds down and sheaths
    // across. Row 2, column 2 is ground 1 and sheath 1: 2 + 0.1 = 2.1.
    for (std::size_t sheath = 0; sheath < 3; ++sheath)
        for (std::size_t ground = 0; ground < 2; ++ground)
            state.Criteria.pusrIniSK06.sngTau[1][sheath][ground] =
                static_cast<float>(ground + 1) + 0.1f * static_cast<float>(sheath);
    state.Criteria.pusrIniSK06.strRef = {"SHS指針", "2020年4月"};
    doc = Write(&OutputExternalForceDoc, 1, [](AnchorState& s) { s.CalcRows[0].intMethodKind = 15; });
    EXPECT_EQ(CellOf(doc, "シースの種類", 1, 1), "1.0");
    EXPECT_EQ(CellOf(doc, "シースの種類", 1, 3), "1.2");
    EXPECT_EQ(CellOf(doc, "シースの種類", 2, 2), "2.1");
    EXPECT_TRUE(HasParagraph(doc, "出典:SHS指針"));
    EXPECT_TRUE(HasParagraph(doc, "2020年4月"));

    // RSI and KP: one set of values in N/mm².
    SetUp();
    state.Criteria.pusrIniSK07 = {{0.8f, 0.6f}, {"RSI指針", "2019"}};
    doc = Write(&OutputExternalForceDoc, 0, [](AnchorState& s) { s.CalcRows[0].intMethodKind = 20; });
    // The table has an empty top left cell, hence the empty head. Unit 0 is used on purpose: the
    // values must come out unchanged, 0.80 and 0.60, with no conversion.
    EXPECT_EQ(CellOf(doc, "", 1, 1), "0.80");
    EXPECT_EQ(CellOf(doc, "", 1, 2), "0.60");
    EXPECT_TRUE(HasParagraph(doc, "出典:RSI指針"));
    SetUp();
    state.Criteria.pusrIniSK08 = {1.0f, {"KP指針", "2018"}};
    doc = Write(&OutputExternalForceDoc, 0, [](AnchorState& s) { s.CalcRows[0].intMethodKind = 21; });
    EXPECT_EQ(CellOf(doc, "", 1, 1), "1.00");
    EXPECT_TRUE(Leftovers(doc).empty()) << AllText(doc);
}

// ---- ground friction and safety factors ---------------------------------------------

TEST_F(DocForcesTest, FrictionSectionsByStandard)
{
    // Numbering goes on from the design conditions. It starts at (5) after a τb item (4), and at
    // (4) for KTB and wedge anchors, which have no τb. The building standard has no safety factor
    // item, and without a standard the drilling diameter is the first item.
    const std::vector<Case> cases = {
        {"geotechnical standard, Fs 2.5 shows the standard's factors",
         1,
         nullptr,
         {"　(5)　周面摩擦抵抗", "τ = 0.15 N/mm²", "　(6)　引抜きに対する設計安全率", "Fs = 2.5", "　(7)　削孔径",
          "dA = 135 mm", "出典:SI文献SI版", "出典:安全率文献(版)", "1.5　～　2.0"},
         {"繰り返し注入", "注入管"}},
        {"Fs 2.6: no table of factors",
         1,
         [](AnchorState& s) { s.CurrentAncData.usrCond[0].sngDSafetyFac = 2.6f; },
         {"Fs = 2.6"},
         {"安全率文献"}},
        // Stresses to 0.01 in both unit systems, as every page prints them.
        {"gravitational stresses keep two decimals", 0, nullptr, {"τ = 1.50 kgf/cm²", "(kgf/cm²)"}, {}},
        {"SI stresses keep two decimals",
         1,
         [](AnchorState& s) { s.CurrentAncData.usrCond[1].sngResFri = 1.5f; },
         {"τ = 1.50 N/mm²"},
         {}},
        {"gravitational stresses keep a second decimal",
         0,
         [](AnchorState& s) { s.CurrentAncData.usrCond[0].sngResFri = 1.25f; },
         {"τ = 1.25 kgf/cm²"},
         {}},
        {"building standard",
         1,
         [](AnchorState& s) { s.CurrentAncData.bytAssType = 1; },
         {"　(5)　許容摩擦応力度", "τa = 0.06 N/mm²", "　(6)　削孔径", "dA = 135 mm"},
         {"周面摩擦抵抗", "Fs"}},
        {"no standard: only the drilling diameter",
         1,
         [](AnchorState& s) { s.CurrentAncData.bytAssType = 2; },
         {"　(5)　削孔径", "dA = 135 mm"},
         {"周面摩擦抵抗", "許容摩擦応力度", "Fs"}},
        {"KTB numbers from 4",
         1,
         [](AnchorState& s) { s.CalcRows[0].intMethodKind = 3; },
         {"　(4)　周面摩擦抵抗", "　(5)　引抜きに対する設計安全率", "　(6)　削孔径"},
         {}},
        {"wedge and no standard",
         1,
         [](AnchorState& s) {
             // Two reductions at once: no τb moves the start to (4), and no standard drops the
             // friction and safety items, so the diameter itself is (4).
             s.CalcRows[0].intMethodKind = 22;
             s.CurrentAncData.bytAssType = 2;
         },
         {"　(4)　削孔径"},
         {}},
        {"the case's own drilling diameter",
         1,
         [](AnchorState& s) {
             // Type 1 takes the diameter from the case, 146, in place of the tendon's 135.
             s.CurrentAncData.intGSakukouType = 1;
             s.CurrentAncData.intGSakukou = 146;
         },
         {"dA = 146 mm"},
         {}},
        // No template key reaches the page: without a diameter it reads "－"
        // and why, with no unit after the dash.
        {"no tendon chosen: no diameter",
         1,
         [](AnchorState& s) { s.CalcRows[0].intTenStatus = -1; },
         {"dA = － （規格なしのため求まらない）"},
         {"135", "－ mm"},
         {}},
        {"a tendon without a diameter of its column: no diameter",
         1,
         [](AnchorState& s) { s.TendonCache[0].intSaku[2] = 0; },
         {"dA = － （規格に削孔径の記載なし）"},
         {"－ mm"},
         {}},
        {"no tendon chosen, the case's own drilling diameter",
         1,
         [](AnchorState& s) {
             // The case's own diameter needs no tendon, so it must win over the missing one and
             // the dash with its reason must not appear.
             s.CalcRows[0].intTenStatus = -1;
             s.CurrentAncData.intGSakukouType = 1;
             s.CurrentAncData.intGSakukou = 146;
         },
         {"dA = 146 mm"},
         {},
         {}},
        {"RSI, geotechnical standard",
         1,
         [](AnchorState& s) {
             s.CalcRows[0].intMethodKind = 20;
             // The rate multiplies the friction stress before printing: 0.15 × 1.5 = 0.225, shown
             // as 0.23. The rate itself stands in brackets behind it.
             s.CalcRows[0].usrDetail.RSI_TauR = 1.5f;
             s.CalcRows[0].usrDetail.RSI_TauTa = 0.5f;
         },
         {"τ = 0.23 N/mm²　[増加率：1.5]",
          "※ 周面摩擦抵抗は、下表から地盤の種類によって求められる数値に、繰り返し注入による増加率を乗じた数値である。",
          "　(8)　注入管とグラウトの許容付着応力度", "τta = 0.50 N/mm²"},
         {}},
        {"RSI, building standard",
         0,
         [](AnchorState& s) {
             s.CalcRows[0].intMethodKind = 20;
             // Here the rate applies to the allowable stress in gravitational units, 0.6 × 1.5 =
             // 0.90. The adhesion of the injection pipe is (7) and not (8), as there is no safety
             // factor item.
             s.CalcRows[0].usrDetail.RSI_TauR = 1.5f;
             s.CalcRows[0].usrDetail.RSI_TauTa = 0.5f;
             s.CurrentAncData.bytAssType = 1;
         },
         {"　(5)　許容摩擦応力度", "τa = 0.90 kgf/cm²　[増加率：1.5]",
          "※ "
          "許容摩擦応力度は、下表から地盤の種類によって求められる数値に、繰り返し注入による増加率を乗じた数値である。",
          // τta is worked in N/mm2 in gravitational units too.
          "　(6)　削孔径", "　(7)　注入管とグラウトの許容付着応力度", "τta = 0.50 N/mm²"},
         {}},
    };
    Check(&WriteFrictionSections, cases);
}

TEST_F(DocForcesTest, FrictionTableShowsTheUnitSystemsValues)
{
    for (const std::int16_t unit : {0, 1}) {
        SCOPED_TRACE(unit);
        SetUp();
        const ReadBack doc = Write(&WriteFrictionSections, unit, nullptr);
        const char* const head = "地盤の種類";
        // Table row r shows index r − 1 of the criteria, lower bound to upper bound. Row 14 is
        // index 13, so SI gives 1 + 13 = 14 to 2 + 13 = 15 and gravitational units 10 + 13 = 23 to
        // 20 + 13 = 33.
        EXPECT_EQ(CellOf(doc, head, 1, 2), unit == 1 ? "1.00　～　2.00" : "10.00　～　20.00"); // hard rock
        EXPECT_EQ(CellOf(doc, head, 5, 1), "N値 10");
        EXPECT_EQ(CellOf(doc, head, 5, 2), unit == 1 ? "5.00　～　6.00" : "14.00　～　24.00");    // gravel N1
        EXPECT_EQ(CellOf(doc, head, 8, 1), "N値 ");                                               // an N value of 0
        EXPECT_EQ(CellOf(doc, head, 14, 2), unit == 1 ? "14.00　～　15.00" : "23.00　～　33.00"); // sand N5
        // Clay has a multiple of the cohesion c in place of a range. The factor has no unit and
        // reads 1.0 in both systems.
        EXPECT_EQ(CellOf(doc, head, 15, 2), "1.0 c　（c：粘着力）");
        // The SI edition's source in both systems.
        EXPECT_TRUE(HasParagraph(doc, "出典:SI文献SI版"));
    }
}

TEST_F(DocForcesTest, FrictionSectionsEndTheirPage)
{
    struct PageCase {
        const char* name;
        std::int16_t outputMode;
        std::uint8_t extType;
        std::int16_t method;
        // Expected value of the page counter: 2 when the section has ended its page, 1 when it
        // leaves the page open for what follows.
        std::int16_t pagesAfter;
    };
    // Only KTB together with a horizontal force keeps the page open. The last two cases change one
    // of the two conditions each, so neither is enough alone. The counting run must arrive at the
    // same page number as the written one.
    const PageCase cases[] = {
        {"written", 1, 0, 0, 2},
        {"counted only", 2, 0, 0, 2},
        {"KTB of an insufficient horizontal force", 1, 1, 3, 1},
        {"KTB of a landslide force", 1, 0, 3, 2},
        {"another method of an insufficient horizontal force", 1, 1, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        state.CurrentAncData.bytExtType = c.extType;
        state.CalcRows[0].intMethodKind = c.method;
        Begin(0);
        state.ReportDoc.OutputMode = c.outputMode;
        EXPECT_TRUE(WriteFrictionSections(state, wd, 0));
        EXPECT_EQ(state.ReportDoc.PageCounter, c.pagesAfter);
        // Compares two truth values, so it fails both when the counting run inserts a table and
        // when the writing run inserts none.
        EXPECT_EQ(wd.TableCount() == 0, c.outputMode == 2);
    }
}

// ---- design anchor force -------------------------------------------------------------

TEST_F(DocForcesTest, LandslideAnchorForceFormulas)
{
    // Arguments are the restraining effect, the tightening effect and the calculation type, where
    // type 0 brings in PFs. Restraining adds cos β to the denominator, multiplied by PFs for type
    // 0, and tightening adds sin β・tanφ.
    const auto effects = [](std::uint8_t pul, std::uint8_t clamp, std::uint8_t calType) {
        return [=](AnchorState& s) {
            s.CurrentAncData.bytEffPul = pul;
            s.CurrentAncData.bytEffClamp = clamp;
            s.CurrentAncData.bytCalType = calType;
        };
    };
    const std::string withPFs = "計画安全率 PFs を見込んで、次式による。";
    // The result line is the row's stored force and not the value of the formula: with these
    // inputs 200 / (1.20 × cos 35.5° + 0.4 × sin 35.5°) is about 165, but 180.0 is expected.
    // Tightening alone ignores PFs even for type 0.
    const std::vector<Case> cases = {
        {"restraining and tightening with PFs",
         1,
         effects(1, 1, 0),
         {withPFs, "Po = Pr / (PFs・cos β ＋ sin β・tanφ)", "= 200.0 / (1.20×cos(35.50)+sin(35.50)×0.40000)",
          "= 180.0 (kN/m)"},
         {}},
        {"restraining and tightening",
         1,
         effects(1, 1, 1),
         {"Po = Pr / (cos β ＋ sin β・tanφ)", "= 200.0 / (cos(35.50)+sin(35.50)×0.40000)"},
         {withPFs}},
        {"restraining with PFs", 1, effects(1, 0, 0), {withPFs, "Po = Pr / (PFs・cos β)", "(1.20×cos(35.50))"}, {}},
        {"restraining",
         0,
         effects(1, 0, 1),
         {"Po = Pr / cos β", "= 20.00 / (cos(35.50))", "= 180.00 (tf/m)"},
         {withPFs}},
        {"tightening alone takes the general mechanism",
         1,
         effects(0, 1, 0),
         {"Po = Pr / (sin β・tanφ)", "(sin(35.50)×0.40000)"},
         {withPFs}},
        {"no effect: no formula, Td still written",
         1,
         effects(0, 0, 0),
         {withPFs, "Td = Po × a / m", "以上より、1本当たりの設計アンカー力 (Td) は、 7.2 kN/本 となる。"},
         {"= 200.0 /"}},
    };
    Check(&OutputAnchorForceDoc, cases);
}

TEST_F(DocForcesTest, LandslideAnchorForcePerAnchor)
{
    // Raises the adopted force to Pr = 200 and leaves the calculated 180 alone. The formula must
    // still end in 180.0, while Td goes on from 200.0, so each line has to read its own field.
    const auto raised = [](AnchorState& s) { s.CalcRows[0].sngForceM = 200.0f; };
    // The first case has a calculated force of 180 below Pr = 200 and yet no note. What brings the
    // note is the adopted force differing from the calculated one, not a new comparison with Pr.
    const std::vector<Case> cases = {
        {"Po per metre over m rows",
         1,
         nullptr,
         {"Td = Po × a / m", "= 180.0×2.50 / 3", "= 7.2 (kN/本)", "ここに、a：水平間隔(m)、m：段数"},
         {"Po<Pr"}},
        {"gravitational units",
         0,
         nullptr,
         {"= 180.00×2.50 / 3", "= 7.20 (tf/本)", "以上より、1本当たりの設計アンカー力 (Td) は、 7.20 tf/本 となる。"},
         {}},
        {"Po shared by n anchors",
         1,
         [](AnchorState& s) {
             s.CurrentAncData.intPrType = 1;
             s.CurrentAncData.sngAncNum = 3.0f;
         },
         {"Td = Po / n", "= 180.0 / 3.000", "= 180.0 (kN)"},
         {"(kN/m)"}},
        {"raised to Pr", 1, raised, {"= 200.0×2.50 / 3", "= 180.0 (kN/m)"}, {}},
    };
    Check(&OutputAnchorForceDoc, cases);

    SetUp();
    const ReadBack doc = Write(&OutputAnchorForceDoc, 1, raised);
    EXPECT_TRUE(Contains(doc, "　ここで Po<Pr となるので、安全をみて Po = Pr = 200.0 kN/m とする。")) << AllText(doc);

    // The note keeps "/m" also when Pr is shared by n anchors.
    SetUp();
    const ReadBack shared = Write(&OutputAnchorForceDoc, 0, [](AnchorState& s) {
        // The fixture's forces are SI sized. These two are set to suit the gravitational Pr of 20,
        // so that the note's "Po = Pr = 20.00" holds.
        s.CalcRows[0].sngForceM = 20.0f;
        s.CalcRows[0].sngForceMCalc = 18.0f;
        s.CurrentAncData.intPrType = 1;
    });
    EXPECT_TRUE(Contains(shared, "　ここで Po<Pr となるので、安全をみて Po = Pr = 20.00 tf/m とする。"))
        << AllText(shared);
}

TEST_F(DocForcesTest, HorizontalAnchorForce)
{
    // Code 0 is a force per metre, multiplied by the spacing, and code 1 a force per anchor. Po is
    // read from the row's adopted force here, not from usrHor as in the external force section.
    const auto horizontal = [](std::uint8_t horUnit) {
        return [=](AnchorState& s) {
            s.CurrentAncData.bytExtType = 1;
            s.CurrentAncData.usrHor[0].bytHorUnit = horUnit;
            s.CurrentAncData.sngHInterval = 2.5f;
            s.CalcRows[0].sngForceM = 15.0f;
            // Fits the per metre case, as 15 × 2.5 / cos 45° is about 53.03. Per anchor 15 / cos
            // 45° would be about 21.2, but 53.0 is still expected, because Td is printed as
            // stored.
            s.CalcRows[0].sngTd = 53.0f;
        };
    };
    const std::vector<Case> cases = {
        {"per metre, gravitational units",
         0,
         horizontal(0),
         {"Td = Po・a / cos α", "= 15.00×2.50 / cos(45.0)", "= 53.00 (tf/本)",
          "以上より、1本当たりの設計アンカー力 (Td) は、 53.00 tf/本 となる。"},
         {}},
        {"per anchor, SI",
         1,
         horizontal(1),
         {"Td = Po / cos α", "= 15.0 / cos(45.0)", "= 53.0 (kN/本)", "(Td) は、 53.0 kN/本 となる。"},
         {}},
        {"unknown unit: no formula text", 1, horizontal(2), {"= 53.0 (kN/本)"}, {}, {"#式#", "#分子#"}},
    };
    Check(&OutputAnchorForceDoc, cases);
}

TEST_F(DocForcesTest, AnchorForceOfAnotherCaseKindWritesNothing)
{
    // A kind that is neither landslide (0) nor horizontal (1). The section has nothing to say and
    // reports success, so the rest of the report can go on.
    state.CurrentAncData.bytExtType = 2;
    Begin(0);
    EXPECT_TRUE(OutputAnchorForceDoc(state, wd, 0));
    EXPECT_EQ(wd.TableCount(), 0);
    EXPECT_TRUE(wd.Package().find("設計アンカー力") == std::string::npos);
}

// ---- heading numbers of written and skipped sections -------------------------------------

TEST_F(DocForcesTest, SkippedSectionsCountTheirHeadings)
{
    using Counters = std::array<std::int16_t, 3>;
    struct HeadingCase {
        const char* name;
        Section section;
        std::uint8_t extType;
        // Counters of heading levels one to three after the section, starting from zero. {1, 1, 3}
        // stands for the headings 1, 1．1 and 1．1．1 to 1．1．3.
        Counters counted;
    };
    const HeadingCase cases[] = {
        {"external force, landslide", &OutputExternalForceDoc, 0, {1, 1, 3}},
        {"external force, horizontal", &OutputExternalForceDoc, 1, {1, 1, 2}},
        {"external force, another kind", &OutputExternalForceDoc, 2, {0, 0, 1}},
        {"anchor force, landslide", &OutputAnchorForceDoc, 0, {0, 1, 2}},
        {"anchor force, horizontal", &OutputAnchorForceDoc, 1, {0, 0, 1}},
        {"anchor force, another kind", &OutputAnchorForceDoc, 2, {0, 0, 0}},
        {"friction leaves them", &WriteFrictionSections, 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Mode 2 counts pages without writing and mode 1 writes. Both must leave the same
        // counters, or headings after a skipped section would be numbered differently.
        for (const std::int16_t mode : {2, 1}) {
            SCOPED_TRACE(mode);
            SetUp();
            state.CurrentAncData.bytExtType = c.extType;
            Begin(0);
            state.ReportDoc.OutputMode = mode;
            EXPECT_TRUE(c.section(state, wd, 0));
            // Written or skipped, the counters stand alike afterwards.
            EXPECT_EQ(state.ReportDoc.HeadingCounters, c.counted);
        }
    }

    // Before the first page to write: nothing is inserted.
    SetUp();
    Begin(0);
    // The current page lies before the first one wanted, so both sections are skipped although the
    // mode was not changed.
    state.ReportDoc.FirstOutputPage = 3;
    EXPECT_TRUE(OutputExternalForceDoc(state, wd, 0));
    EXPECT_TRUE(OutputAnchorForceDoc(state, wd, 0));
    EXPECT_EQ(wd.TableCount(), 0);
    // The two sections run on one state. The first leaves {1, 1, 3}; the second opens 1．2, which
    // starts the third level again, and adds two headings: {1, 2, 2}.
    EXPECT_EQ(state.ReportDoc.HeadingCounters, (Counters{1, 2, 2}));
}

// Covers what Leftovers passes over: the heading keys must be replaced by real numbers. The three
// lowest headings agree with the {1, 1, 3} counted above.
TEST_F(DocForcesTest, WrittenHeadingsAreNumbered)
{
    const ReadBack doc = Write(&OutputExternalForceDoc, 1, nullptr);
    EXPECT_TRUE(HasParagraph(doc, "1　設計条件")) << AllText(doc);
    EXPECT_TRUE(HasParagraph(doc, "1．1　設計外力"));
    EXPECT_TRUE(HasParagraph(doc, "1．1．1　地すべり力"));
    EXPECT_TRUE(HasParagraph(doc, "1．1．2　アンカーの配置と抑止機能"));
    EXPECT_TRUE(HasParagraph(doc, "1．1．3　アンカーの設計条件"));
}

// ---- failures ----------------------------------------------------------------------------

TEST_F(DocForcesTest, AFailureEndsTheSectionWithFalse)
{
    // A unit system that indexes no value, and a row that is not there.
    for (const Section section : {&OutputExternalForceDoc, &WriteFrictionSections, &OutputAnchorForceDoc}) {
        SetUp();
        Begin(0);
        // The value arrays have two elements, so 2 is one past the end. It is set after Begin, so
        // the failure comes from the section and not from preparing the document.
        state.UnitFlag = 2;
        EXPECT_FALSE(section(state, wd, 0));
        // The section must not let an exception out; it returns false and leaves its name in the
        // state for the caller.
        EXPECT_FALSE(state.ReportDoc.FailedSection.empty());
        // A fresh state clears the first failure, so the text checked below can come only from the
        // missing row.
        SetUp();
        Begin(0);
        EXPECT_FALSE(section(state, wd, 5));
        // One row was made, so row 5 does not exist. The text must name the array that was
        // indexed, which tells this failure from others.
        EXPECT_NE(state.ReportDoc.FailureText.find("CalcRows"), std::string::npos) << state.ReportDoc.FailureText;
    }
}

} // namespace DocForces_test
} // namespace tarvek::anchor::basReportDoc

// The design conditions at the head of the Word report and list, and the
// result table under them, written on the real writer over the factory
// templates and read back. Every case also checks which "#key#" texts are
// left in the document: none but those the design leaves open on purpose,
// so a template lacking a key (nothing replaced) or a twin key left behind
// (a gravitational report showing "#Pr_SI#") shows up.

#include "AnchorDocFixture.h"

#include "anchorcalc/engine/MethodKinds.h"
#include "anchorcalc/engine/reports/ReportDocRows.h"
#include "common/VbError.h"
#include "common/notentered.h"

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tarvek::anchor::basReportDoc {
namespace doc_conditions_test {

using namespace test_fixture;

// The "#key#" texts still in the document.
std::set<std::string> Leftovers(const ReadBack& doc)
{
    // Matches a # pair with no space and no further # between, so a lone # or a phrase with blanks
    // is not taken for a key. Being static, the pattern is built once for all the calls.
    static const std::regex key("#[^#\\s]+#");
    // A set holds a key once however many paragraphs show it, and keeps the keys sorted.
    std::set<std::string> out;
    for (const auto& p : doc.Paragraphs())
        for (std::sregex_iterator it(p.begin(), p.end(), key), end; it != end; ++it)
            out.insert(it->str());
    return out;
}

// Turns the keys into a single text for the comparison in Check(). Sets are walked in sorted
// order, so equal sets give equal texts.
std::string Joined(const std::set<std::string>& keys)
{
    std::string out;
    for (const auto& k : keys)
        out += k + " ";
    return out;
}

// One table entry for Check(). setUp changes a fresh copy of the base state, so an entry lists
// only what differs from the default case, and the entries do not depend on their order.
struct Case {
    const char* name;
    std::int16_t unit;
    std::function<void(AnchorState&)> setUp;
    std::vector<std::string> paragraphs; // cells and lines read exactly so
    std::vector<std::string> absent;     // texts no paragraph holds
    std::set<std::string> leftovers;     // keys the design leaves in place
};

// SetUp() builds a complete default case and keeps it in base. Check() goes back to that copy for
// each entry, writes the document through the function it is given, and compares paragraphs,
// absent texts and leftover keys.
class DocConditionsTest : public AnchorDocTest {
protected:
    void SetUp() override
    {
        AnchorDocTest::SetUp();
        // Two rows, so that a test can tell the displayed row from the first one.
        MakeRows(2);
        state.TendonCache[0].strName = "STK-F230";
        // The expected table texts show these values: 4 as the n of the kKindKtb row, and 1.25
        // below as 1.250 or 1.3 depending on the table.
        state.TendonCache[0].intN = 4;
        state.TendonCache[0].sngSslShiatutai = 1.25f;
        typANCINF& inf = state.CurrentAncData;
        inf.strDistName = "○○地区";
        inf.strLineName = "No.3 測線";
        inf.strNote = "計画";
        inf.bytExtType = 0;
        inf.IsFixTd = 0;
        inf.bytEffClamp = 0;
        inf.bytCalType = 0;
        inf.intPrType = 0;
        // Index 0 is the gravitational value and index 1 the SI one: 12.50 tf/m or 100.0 kN/m.
        inf.sngGRest = {12.5f, 100.0f};
        inf.sngGrade = 25.0f;
        inf.sngPSafetyFac = 1.2f;
        inf.sngGHInterval = 2.5f;
        inf.intGPlateNum = 3;
        inf.bytAssType = 0;
        inf.intTendonNum = 1;
        // The friction values are equal in both entries, so the reports read 0.30 in either unit
        // system. A case that needs to know which entry was read has to change one of them.
        inf.usrCond[0].sngResFri = 0.3f;
        inf.usrCond[1].sngResFri = 0.3f;
        inf.usrCond[0].sngStrsFri = 0.2f;
        inf.usrCond[1].sngStrsFri = 0.2f;
        // Set in entry 0 alone; the SI report is expected to show the same 2.5.
        inf.usrCond[0].sngDSafetyFac = 2.5f;
        // Both rows get the same values, so a case that changes one row makes visible which of
        // them was read.
        for (auto& r : state.CalcRows) {
            r.usrTendon.sngStrsAdh = {8.0f, 0.8f};
            r.sngTd = 7.2f;
            // An SSL body that carries Td, with a closure length: the checks
            // of an SSL row pass.
            r.sngPa = 100.0f;
            r.sngExpLen = 1.0f;
        }
        state.PosCheckNo = 1;
        // Has to stay the last step: whatever is set after this copy is lost as soon as Check()
        // restores the state.
        base = state;
    }

    // The report texts the frame prepares for the row before its sections.
    void Texts(std::int16_t unit)
    {
        // Sets the unit flag together with its texts and formats, so the three cannot disagree
        // unless a case changes one of them afterwards.
        state.UnitFlag = unit;
        auto& d = state.ReportDoc;
        d.UnitTexts = unit == 0 ? std::array<std::string, 3>{"tf", "kgf/cm", "kgf"}
                                : std::array<std::string, 3>{"kN", " N/mm", "N"};
        d.UnitFormats =
            unit == 0 ? std::array<std::string, 2>{"0.00", "0.00"} : std::array<std::string, 2>{"0.0", "0.00"};
        // Fixed texts stand in for those the frame would build, so these tests cover how the
        // section places them and not how they are made.
        d.TendonNameText = "ＳＴＫ－１(ストランド)";
        d.AnchorRankText = "ランクA(常時)";
        d.EffectText = "引き止め効果";
        d.TendonColumn = 2;
        // The 4.5 expected in the result tables. FreeLength() and some of the cases overwrite it.
        d.ReportLa = 4.5f;
    }

    void Check(const Case& c, const std::function<void()>& write)
    {
        SCOPED_TRACE(c.name);
        // Restores the whole state, so nothing a previous entry changed is carried over.
        state = base;
        Begin(0);
        Texts(c.unit);
        // Runs after Begin() and Texts() so that a case can override what they set. In the
        // opposite order Texts() would put ReportLa back to 4.5 and undo FreeLength().
        c.setUp(state);
        write();
        const ReadBack doc = Finish();
        for (const auto& p : c.paragraphs)
            EXPECT_TRUE(HasParagraph(doc, p)) << "no paragraph \"" << p << "\" in\n" << AllText(doc);
        for (const auto& a : c.absent)
            EXPECT_FALSE(Contains(doc, a)) << "\"" << a << "\" in\n" << AllText(doc);
        // Compared for equality, so a key that was expected to stay but got replaced fails just as
        // an unexpected leftover does.
        EXPECT_EQ(Joined(Leftovers(doc)), Joined(c.leftovers)) << AllText(doc);
    }

    AnchorState base; // the case every table entry starts from
};

// ---- design conditions ---------------------------------------------------------

const char* const kLandslide = "■ 設計外力（地すべり力）";
// The two force headings exclude each other: bytExtType 0 gives the landslide block and 1 the
// horizontal one, and the cases name the other heading as absent.
const char* const kHorizontal = "■ 設計外力（不足水平力）";
const char* const kLayout = "■ アンカーの配置";

// Each entry starts from the landslide case under standard 0. The checks look for whole cells or
// lines and not for their positions, so a short text such as "3" or "-" proves that some cell
// reads so, not which one.
TEST_F(DocConditionsTest, DesignConditionsWriteTheCaseInEitherFormAndUnitSystem)
{
    const std::vector<Case> cases = {
        {"report, landslide force, gravitational",
         0,
         [](AnchorState&) {},
         {"アンカーの設計計算報告書", "○○地区", "No.3 測線", "計画", kLandslide, "12.50", "tf/m", "25.00", kLayout,
          "2.50", "3", "45.0", "引き止め効果", "1.20", "ＳＴＫ－１(ストランド)", "ランクA(常時)",
          // Stresses to 0.01 in both unit systems, as every page prints them.
          "8.00", "0.30", "kgf/cm²", "2.5", "■ 計算結果"},
         {"一覧表"},
         {}},
        {"report, landslide force, SI",
         1,
         [](AnchorState&) {},
         {"100.0", "kN/m", "0.80", "0.30", " N/mm²", "2.5"},
         {},
         {}},
        {"list: its title, a dash for the inclination",
         0,
         [](AnchorState&) {},
         {"アンカーの設計計算一覧表", "-", "ＳＴＫ－１(ストランド)"},
         {"報告書", "45.0"},
         {}},
        {"inclination 27.25 keeps its second decimal",
         0,
         [](AnchorState& s) { s.IncAngles = {27.25f}; },
         {"27.25"},
         {},
         {}},
        {"Td given: only the layout of 地すべり2-3 with m a plain integer",
         0,
         [](AnchorState& s) { s.CurrentAncData.IsFixTd = -1; },
         {"　設計アンカー力 Td は、指定された値とする。", "2.50", "3"},
         {kLandslide, "抑止効果", "計画安全率"},
         {}},
        {"force shared by n anchors without spacing or rows leaves a and m",
         1,
         [](AnchorState& s) {
             // Type 1 shares the force among n anchors, so the unit is kN without a length and n
             // is printed as 12.000. With spacing and rows at 0 there is nothing to put in for a
             // and m, and their keys are the leftovers named here.
             s.CurrentAncData.intPrType = 1;
             s.CurrentAncData.sngGHInterval = 0.0f;
             s.CurrentAncData.intGPlateNum = 0;
             s.CurrentAncData.sngAncNum = 12.0f;
         },
         {"kN", "12.000", "　地すべり力 Pr は、n 本のアンカーで分担する。"},
         {"kN/m"},
         {"#a#", "#m#"}},
        {"tightening effect: tanφ and φ",
         0,
         [](AnchorState& s) {
             // tanφ = 0.5 is printed to five decimals, together with the angle worked out from it:
             // arctan 0.5 = 26.565°.
             s.CurrentAncData.bytEffClamp = 1;
             s.CurrentAncData.sngAngFri = 0.5f;
         },
         {"0.50000", "(φ=26.565°)"},
         {},
         {}},
        {"formula without the planned safety factor",
         0,
         [](AnchorState& s) { s.CurrentAncData.bytCalType = 1; },
         {kLayout},
         {"計画安全率", "PFs"},
         {}},
        {"slip-surface angle not entered is blank",
         0,
         [](AnchorState& s) { s.CurrentAncData.sngGrade = kNotEnteredSingle; },
         {kLandslide},
         {"E+"},
         {}},
        {"insufficient horizontal force per metre",
         1,
         [](AnchorState& s) {
             // The kind of unit is read from entry 0 even in SI, while the force comes from the
             // entry of the unit system, here entry 1 with 100.0.
             s.CurrentAncData.bytExtType = 1;
             s.CurrentAncData.usrHor[0].bytHorUnit = 0;
             s.CurrentAncData.usrHor[1].sngHori = 100.0f;
             s.CurrentAncData.sngHInterval = 2.0f;
         },
         {kHorizontal, "100.0", "kN/m", "2.00", "45.0"},
         {kLandslide},
         {}},
        {"insufficient horizontal force per anchor writes no spacing",
         0,
         [](AnchorState& s) {
             // Per anchor there is no horizontal spacing to print, and the unit reads tf/本. The
             // force comes from entry 0, the gravitational one.
             s.CurrentAncData.bytExtType = 1;
             s.CurrentAncData.usrHor[0].bytHorUnit = 1;
             s.CurrentAncData.usrHor[0].sngHori = 10.0f;
         },
         {kHorizontal, "10.00", "tf/本"},
         {"水平間隔"},
         {}},
        {"an unknown force unit writes no force, the criteria follow",
         0,
         [](AnchorState& s) {
             // 2 is neither per metre nor per anchor. The force block is left out with its
             // heading, and the section goes on to the criteria.
             s.CurrentAncData.bytExtType = 1;
             s.CurrentAncData.usrHor[0].bytHorUnit = 2;
         },
         {"■ アンカーの仕様と設計基準（地盤工学会基準：周面摩擦抵抗と安全率）"},
         {kHorizontal, kLandslide},
         {}},
        {"RSI: the raised friction and its increase rate",
         0,
         [](AnchorState& s) {
             // The printed friction is the entered value times the increase rate: 0.2 × 1.5 =
             // 0.30. The 0.2 is set below for this purpose, since the default 0.3 would give 0.45.
             for (auto& r : s.CalcRows) {
                 r.intMethodKind = kKindRsi;
                 r.usrDetail.RSI_TauR = 1.5f;
                 r.usrDetail.RSI_TauTa = 6.0f;
             }
             s.CurrentAncData.usrCond[0].sngResFri = 0.2f;
         },
         {"0.30", "kgf/cm²　[増加率：1.5]", "8.00", "6.00", "ＳＴＫ－１(ストランド)", "2.5"},
         {},
         {}},
        {"RSI allowable friction stress in SI",
         1,
         [](AnchorState& s) {
             // Standard 1 uses the allowable friction stress in place of the resistance: 0.2 × 1.5
             // = 0.30 in SI. The rank and the safety factor against pull-out do not appear under
             // this standard.
             s.CurrentAncData.bytAssType = 1;
             for (auto& r : s.CalcRows) {
                 r.intMethodKind = kKindRsi;
                 r.usrDetail.RSI_TauR = 1.5f;
                 r.usrDetail.RSI_TauTa = 0.6f;
             }
         },
         {"0.30", " N/mm²　[増加率：1.5]", "0.80", "0.60"},
         {"アンカーランク", "引抜きに対する安全率"},
         {}},
        {"list of two tendons names none: dashes for the tendon and τb",
         0,
         [](AnchorState& s) { s.CurrentAncData.intTendonNum = 2; },
         {"-", "0.30"},
         {"ＳＴＫ－１", "8.00"},
         {}},
        {"list of two RSI tendons marks the tendon full-width",
         0,
         [](AnchorState& s) {
             // With more than one tendon no single name applies. For this kind the mark is the
             // full-width －, whereas the general list above uses the half-width one.
             s.CurrentAncData.intTendonNum = 2;
             for (auto& r : s.CalcRows)
                 r.intMethodKind = kKindRsi;
         },
         {"－"},
         {"ＳＴＫ－１"},
         {}},
        {"KTB has no tendon bond stress",
         1,
         [](AnchorState& s) {
             // The bond stress becomes a dash even though the row still holds 0.80, so it is the
             // method that decides and not a missing value.
             s.CurrentAncData.bytAssType = 1;
             for (auto& r : s.CalcRows)
                 r.intMethodKind = kKindKtb;
         },
         {"-", "0.20", "ＳＴＫ－１(ストランド)"},
         {"0.80", "アンカーランク"},
         {}},
        {"an unknown design standard writes no criteria",
         0,
         [](AnchorState& s) { s.CurrentAncData.bytAssType = 2; },
         {kLayout, "■ 計算結果"},
         {"■ アンカーの仕様と設計基準"},
         {}},
    };
    // A case whose name begins with "list" writes the list's form (0), the
    // others the report's (1).
    for (const auto& c : cases) {
        // rfind with position 0 tests for a prefix. The name of a case therefore decides which
        // form is written, and renaming one can change what it tests.
        const bool list = std::string(c.name).rfind("list", 0) == 0;
        // The last argument is the display row, counted from 1, and 0 is the value returned on
        // success.
        Check(c, [&] { EXPECT_EQ(WriteDesignConditions(state, wd, list ? 0 : 1, 1), 0); });
    }
}

TEST_F(DocConditionsTest, DesignConditionsReadTheDisplayedRow)
{
    // Display row 2 in calculation order is result row 1.
    Case c{"second row", 0,        [](AnchorState& s) { s.CalcRows[1].usrTendon.sngStrsAdh = {6.5f, 0.65f}; },
           {"6.50"},     {"8.00"}, {}};
    Check(c, [&] { WriteDesignConditions(state, wd, 1, 2); });
}

// ---- result tables ----------------------------------------------------------------

const char* const kGeneral = "一般のアンカー（SSL-CE は L2＋L3、QSA は L2 をテンドン拘束長とする）";
// The headings tell which table was chosen. This one is for rows with a free length, including the
// wedge and kKindRsi rows that have tables of their own without it.
const char* const kGeneralLf = "自由長を示すアンカー（KTB・SuperMC・SSL-M・SSL-P を除く）";
// The table with free length; the same kinds without it use the next heading, which they share
// with the wedge anchor.
const char* const kSsl = "SSL-M・SSL-P（拡孔支圧型）";
const char* const kSslWedge = "SSL-M・SSL-P（拡孔支圧型）、くさび型アンカー";
const char* const kRsi = "RSI（繰り返し注入）アンカー";
const char* const kKtb = "KTB・SuperMC（荷重分散型）";

// Sets all rows alike, so the kind does not depend on which row the section reads.
void Method(AnchorState& s, std::int16_t kind)
{
    for (auto& r : s.CalcRows)
        r.intMethodKind = kind;
}

// Lf goes into the rows but La into ReportDoc, which Texts() also writes, so this has to run after
// Texts(). The tables print the sum as the total length: 1.5 + 6.0 = 7.50.
void FreeLength(AnchorState& s, float lf, float la)
{
    for (auto& r : s.CalcRows)
        r.sngFreeLen = lf;
    s.ReportDoc.ReportLa = la;
}

// Each entry names the heading of the table it should get, so the choice by method and free length
// is checked along with the cells. Unlike WriteDesignConditions(), WriteResultTables() returns 1
// on success and 0 on error.
TEST_F(DocConditionsTest, ResultTableOfTheRowsMethod)
{
    const std::vector<Case> cases = {
        {"general row",
         0,
         [](AnchorState&) {},
         {kGeneral, "Td (tf/本)", "見かけ周長", "lsa", "45.0", "7.20", "STK-F230", "79.8", "135", "2.50", "4.00",
          "4.5"},
         {"#"},
         {}},
        {"general row in SI, tendon code 2 heads the perimeter",
         1,
         [](AnchorState& s) { s.CalcRows[0].usrTendon.intCode = 2; },
         {kGeneral, "Td (kN/本)", "周長", "7.2"},
         {"見かけ周長"},
         {}},
        {"SSL-CE: L2+L3 and no perimeter",
         0,
         [](AnchorState& s) { Method(s, kKindSslCe); },
         {kGeneral, "L2+L3", "-", "135"},
         {"79.8"},
         {}},
        {"QSA: L2", 1, [](AnchorState& s) { Method(s, kKindQsa); }, {"L2"}, {}, {}},
        {"bond lengths not computable",
         0,
         [](AnchorState& s) {
             // Two separate flags, one for lsa and one for La; either one prints 計算不能 in place of
             // a number.
             s.CalcRows[0].intLsaErr = 1;
             s.CalcRows[0].intLaErr = 1;
         },
         {"計算不能"},
         {},
         {}},
        {"free lengths per row go to their own table",
         0,
         [](AnchorState& s) {
             // The lengths are the same as in the free-length cases, but with this flag the
             // general table is used and the total of 7.50 must not appear.
             FreeLength(s, 1.5f, 6.0f);
             s.IsFreeLengthInput = 1;
         },
         {kGeneral, "6.0"},
         {"7.50"},
         {}},
        // No template key reaches the page: the cells after 規格 stay empty,
        // as the list leaves them.
        {"no specification: the cells after 規格 stay empty",
         0,
         [](AnchorState& s) { s.CalcRows[0].intTenStatus = -1; },
         {kGeneral, "規格なし", "45.0", "7.20", "lsa", "見かけ周長"},
         {"STK-F230", "4.5"},
         {}},
        {"drilling diameter of the case",
         0,
         [](AnchorState& s) {
             // The column's own diameter is set to 0 as well, so the 150 can only come from the
             // case.
             s.CurrentAncData.intGSakukouType = 1;
             s.CurrentAncData.intGSakukou = 150;
             s.TendonCache[0].intSaku[2] = 0;
         },
         {"150"},
         {"135"},
         {}},
        {"no drilling diameter anywhere leaves dA's cell empty",
         1,
         [](AnchorState& s) { s.TendonCache[0].intSaku[2] = 0; },
         {kGeneral},
         {"135"},
         {}},
        {"no perimeter leaves ds's cell empty",
         0,
         [](AnchorState& s) { s.TendonCache[0].sngSyutyou = 0.0f; },
         {},
         {"79.8"},
         {}},
        {"SSL-M with free length",
         0,
         [](AnchorState& s) {
             // With a free length this kind gets kSsl instead of the table shared with the wedge.
             // The 1.25 of the tendon is printed to three decimals as 1.250.
             Method(s, kKindSslM);
             FreeLength(s, 1.5f, 6.0f);
             s.CalcRows[0].sngExpLen = 1.5f;
         },
         {kSsl, "LM1", "Td (tf/本)", "45.0", "7.20", "1.5", "1.250", "6.0", "7.50"},
         {},
         {}},
        {"SSL-P with free length in SI",
         1,
         [](AnchorState& s) {
             // This kind heads its column Lp instead of LM1 and rounds the same 1.25 to one
             // decimal, 1.3.
             Method(s, kKindSslP);
             FreeLength(s, 1.5f, 6.0f);
         },
         {kSsl, "Lp", "Td (kN/本)", "1.3", "7.50"},
         {},
         {}},
        {"SSL-M without free length",
         1,
         [](AnchorState& s) {
             // No free length is set, so the kind falls back to kSslWedge and La stays at the 4.5
             // of Texts().
             Method(s, kKindSslM);
             s.CalcRows[0].sngExpLen = 1.0f;
         },
         {kSslWedge, "LM1", "7.2", "135", "1.0", "1.250", "4.5"},
         {},
         {}},
        {"wedge with La specified: hr 6.0 - 2.5 = 3.5",
         0,
         [](AnchorState& s) {
             // With La specified, hr is La less the step. The row's own tip of 1.8 is set too and
             // must not be printed, which shows that the difference takes precedence.
             Method(s, kKindWedge);
             s.IsLaSpecified = 1;
             s.ReportDoc.ReportLa = 6.0f;
             s.CalcRows[0].sngWedgeLaStep = 2.5f;
             s.CalcRows[0].sngWedgeTip = 1.8f;
         },
         {kSslWedge, "la", "3.5", "4.0", "6.0"},
         {"1.8"},
         {}},
        {"wedge: its own hr",
         0,
         [](AnchorState& s) {
             // Without IsLaSpecified the same field is printed directly as hr.
             Method(s, kKindWedge);
             s.CalcRows[0].sngWedgeTip = 1.8f;
         },
         {"1.8"},
         {},
         {}},
        {"SSL without specification: the heads and keys before 規格 are filled, the cells after it empty",
         0,
         [](AnchorState& s) {
             Method(s, kKindSslP);
             s.CalcRows[0].intTenStatus = -1;
         },
         {kSslWedge, "Lp", "Td (tf/本)", "45.0", "7.20", "規格なし"},
         {"135", "1.3"},
         {}},
        {"RSI row",
         0,
         [](AnchorState& s) {
             Method(s, kKindRsi);
             s.CalcRows[0].sngLt = 3.25f;
         },
         // la to the centimetre, as the printed table shows it.
         {kRsi, "79.8", "135", "2.50", "3.25", "4.00", "4.5"},
         {},
         {}},
        {"RSI row without lsa has no lsa' either",
         1,
         [](AnchorState& s) {
             // One flag is enough to make both lsa and lsa' not computable, while the 4.00 stays
             // on the page.
             Method(s, kKindRsi);
             s.CalcRows[0].intLsaErr = 1;
         },
         {kRsi, "計算不能", "4.00"},
         {},
         {}},
        {"KTB without free length: n and dA",
         0,
         [](AnchorState& s) {
             // The third decimal is not printed, so the two-decimal 1.13 appears unchanged.
             Method(s, kKindKtb);
             s.CalcRows[0].sngLsa = 1.13f;
         },
         {kKtb, "Td (tf/本)", "7.20", "4", "135", "4.00", "4.5", "1.13"},
         {},
         {}},
        {"SuperMC with free length in SI: Lf and L, no n or dA",
         1,
         [](AnchorState& s) {
             // An error flag on La marks its own cell and does not suppress Lf or the total, which
             // are still read as 1.50 and 7.50.
             Method(s, kKindSuperMc);
             FreeLength(s, 1.5f, 6.0f);
             s.CalcRows[0].intLaErr = 1;
         },
         {kKtb, "Td (kN/本)", "計算不能", "1.50", "7.50"},
         {"(本)", "135"},
         {}},
        {"wedge with free length takes the general free-length table",
         0,
         [](AnchorState& s) {
             // A free length outweighs the kind here: the wedge leaves kSslWedge for the general
             // table with Lf.
             Method(s, kKindWedge);
             FreeLength(s, 1.5f, 6.0f);
         },
         {kGeneralLf},
         {kSslWedge},
         {}},
        {"RSI with free length takes the general free-length table",
         1,
         [](AnchorState& s) {
             // The same rule for kKindRsi, whose own heading must then be missing.
             Method(s, kKindRsi);
             FreeLength(s, 1.5f, 6.0f);
         },
         {kGeneralLf, "Td (kN/本)"},
         {kRsi},
         {}},
    };
    // Result row 0 is written for each entry; unlike the display row above, this index counts from
    // 0.
    for (const auto& c : cases)
        Check(c, [&] { EXPECT_EQ(WriteResultTables(state, wd, 0), 1); });
}

// The free-length table is filled through the table-row object: its cells
// come from the row's layout 5.
TEST_F(DocConditionsTest, FreeLengthTableRow)
{
    Begin(0);
    Texts(0);
    // Has to follow Texts(), which would otherwise put La back to 4.5.
    FreeLength(state, 1.5f, 6.0f);
    ASSERT_EQ(WriteResultTables(state, wd, 0), 1);
    const ReadBack doc = Finish();
    const auto tables = doc.Tables();
    // An ASSERT, because the index size() - 2 below would wrap round if there were fewer than two
    // tables.
    ASSERT_GE(tables.size(), 4u);
    // Tables of the page: the result table is the third of the last four.
    const auto table = tables[tables.size() - 2];
    std::vector<std::string> cells;
    // Counts the rows of the table from 1; the eighth is the data row, below the heads.
    int n = 0;
    for (auto tr = table.child("w:tr"); tr; tr = tr.next_sibling("w:tr"))
        if (++n == 8)
            for (auto tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
                cells.push_back(ReadBack::CellText(tc));
    // The order of the cells is checked too. The last three are La, Lf and their sum: 6.0 + 1.50 =
    // 7.50.
    const std::vector<std::string> expected{"45.0", "7.20", "STK-F230", "2.50", "4.00", "6.0", "1.50", "7.50"};
    EXPECT_EQ(cells, expected);
}

// A row or unit system the section cannot read ends it with 0, the frame
// told which section failed; nothing is written after the error.
TEST_F(DocConditionsTest, AnErrorEndsTheSectionWithZero)
{
    // setUp brings in the fault and row is the result row asked for, counted from 0.
    struct Failure {
        const char* name;
        std::function<void(AnchorState&)> setUp;
        std::int16_t row;
    };
    // MakeRows(2) created rows 0 and 1, so 5 is outside. The other two use a valid row and fail on
    // the unit flag or on the inclination number held in the row.
    const std::vector<Failure> failures = {
        {"row outside the results", [](AnchorState&) {}, 5},
        {"unit system 2", [](AnchorState& s) { s.UnitFlag = 2; }, 0},
        {"inclination outside the run's", [](AnchorState& s) { s.CalcRows[0].intIncNo = 3; }, 0},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        // Without this the unit flag or inclination number of one failure would remain in the
        // state and could cause the next one.
        state = base;
        Begin(0);
        Texts(0);
        // Runs after Texts(), which writes UnitFlag itself and would replace the 2 by 0.
        f.setUp(state);
        EXPECT_EQ(WriteResultTables(state, wd, f.row), 0);
        // All three failures report the same section name. Both this and the failure text have to
        // be filled, since the return value alone does not tell what went wrong.
        EXPECT_EQ(state.ReportDoc.FailedSection, "設計条件と計算結果の表");
        EXPECT_FALSE(state.ReportDoc.FailureText.empty());
    }
}

// A run that only counts goes through the section without inserting anything, so it must succeed
// while leaving the document empty.
TEST_F(DocConditionsTest, CountRunInsertsNothing)
{
    Begin(0);
    Texts(0);
    // Set after Begin() and before the section is called.
    state.ReportDoc.OutputMode = 2;
    EXPECT_EQ(WriteResultTables(state, wd, 0), 1);
    const ReadBack doc = Finish();
    // The block headings of the section begin with ■, so one search covers them all.
    EXPECT_FALSE(Contains(doc, "■")) << AllText(doc);
    EXPECT_TRUE(doc.Tables().empty());
}

} // namespace doc_conditions_test
} // namespace tarvek::anchor::basReportDoc

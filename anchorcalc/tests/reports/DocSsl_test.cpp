// The Word report's SSL sections on the real writer over the factory
// templates: the fracture load and closure length of SSL-M and SSL-P, the
// restraint length of SSL-CE and QSA, and the tendon selection sheets.

#include "AnchorDocFixture.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tarvek::anchor::basReportDoc::doc_ssl_test {

using namespace test_fixture;

namespace {

constexpr std::int16_t kSslCe = 4;
constexpr std::int16_t kSslM = 17;
constexpr std::int16_t kSslP = 18;
constexpr std::int16_t kQsa = 23;

// The first two end a comparison line; the other two are whole sentences. The 1.5 m limit is
// expected for SSL-M with tendon type 0, the 2.0 m one for type 1 and for SSL-P.
const std::string kOk = "となるため定着可能。・・・　OK";
const std::string kOut = "となるため定着不可能。・・・OUT";
const std::string kOut15 = "芯抜き閉塞長 hr は 1.5 m 以下とするため採用できない。・・・ OUT";
const std::string kOut20 = "芯抜き閉塞長 hr は 2.0 m 以下とするため採用できない。・・・ OUT";

// Placeholders left in the document; with `headings` false the heading keys
// aside (those are the frame's to fill).
std::set<std::string> PlaceholdersIn(const ReadBack& doc, bool headings)
{
    std::set<std::string> out;
    const std::string all = AllText(doc);
    // The line end is shut out so that a lone # in one paragraph cannot pair with a # in a later
    // one.
    const std::regex key("#[^#\n]+#");
    // The iterator keeps pointers into the text and to the regex, so both are named locals that
    // outlive the loop.
    for (auto it = std::sregex_iterator(all.begin(), all.end(), key); it != std::sregex_iterator(); ++it)
        if (headings || it->str().rfind("#節", 0) != 0)
            out.insert(it->str());
    return out;
}

// Runs one report section at a time on a single result row. A test fills the row with SslRow or
// CeRow, opens a document with Start, calls the section and reads the document back with Finish.
// The state lives through the whole test, so loops refill the row and call Start again for each
// case.
class DocSslTest : public AnchorDocTest {
protected:
    void SetUp() override
    {
        AnchorDocTest::SetUp();
        MakeRows(1);
        state.TmstCache[1].strMeName = "ＳＳＬ－ＣＥ ";
        state.TmstCache[1].usrSta[1].strStaTitl = "タイプＡ ";
        typTENDONINF& tendon = state.TendonCache[0];
        // Shown as LM1 = 1.850 by SSL-M and, with one decimal, as Lp = 1.9 by SSL-P.
        tendon.sngSslShiatutai = 1.85f;
        // SSL-CE takes the 1000 as its standard length L2s and the 1200 as L3; QSA shows no L3 and
        // takes the 1200 as its L2s.
        tendon.intSslL2 = 1000;
        tendon.intSslL3 = 1200;
        tendon.sngSslDs = 50.0f;
        typANCINF& inf = state.CurrentAncData;
        inf.bytAssType = 0;
        // UnitFlag indexes these entries: 0 holds the friction in kgf/cm², 1 in N/mm². There is no
        // entry 2, which a test below relies on.
        inf.usrCond[0].sngResFri = 4.0f;
        inf.usrCond[1].sngResFri = 0.4f;
        inf.usrCond[0].sngDSafetyFac = 2.5f;
        inf.usrCond[0].sngRndUnit = 0.5f;
        state.Criteria.pusrIniM2.sngLow = 3.0f;
        state.Criteria.pusrIniM2.sngUpp = 10.0f;
    }

    typCALRES& Res() { return state.CalcRows[0]; }

    // What a section left unfilled (the heading keys count once the frame
    // numbers them).
    std::set<std::string> LeftPlaceholders(const ReadBack& doc) { return PlaceholdersIn(doc, true); }

    // Begin, with the unit texts the frame prepares for `unit`.
    void Start(std::int16_t unit = 1)
    {
        // Each call starts the report afresh: the tests expect page 1 and counters from zero after
        // it, even in the middle of a loop. Whatever a test puts into ReportDoc must therefore be
        // set after Start, not before.
        state.UnitFlag = unit;
        Begin(0);
        state.ReportDoc.UnitTexts = unit == 1 ? std::array<std::string, 3>{"kN", " N/mm", "N"}
                                              : std::array<std::string, 3>{"tf", "kgf/cm", "kgf"};
    }

    void SslRow(std::int16_t method)
    {
        // The sections print these stored results instead of working the formulas out again, so a
        // test may change one value and find just that one on the page. Pmax 625 over the safety
        // factor 2.5 gives the P0 of 250.
        typCALRES& r = Res();
        r.intMethodKind = method;
        r.sngTd = 200.0f;
        r.sngPuCalc = 625.0f;
        r.sngPa = 250.0f;
        r.sngSslF = 176.71f;
        r.sngLa = 1.234f; // the calculated closure length in SSL rows
        r.sngExpLen = 1.5f;
        r.sngLaDes = 3.5f;
        TypDetailItemInf& d = r.usrDetail;
        d.sngqu = 3.5f;
        d.sngHakaiAnzenritu = 2.5f;
        d.sngHeisokuAnzenritu = 1.5f;
        d.sngk0 = 0.5f;
        d.sngPoason = 0.3f;
        d.sngFai = 30.0f;
        d.sngC = 20.0f;
    }

    void CeRow(std::int16_t method)
    {
        // 1000 × 300 × 2.5 / (π × 135 × 0.40) = 4421 mm, or 4.42 m, raised to 4.5 m in steps of
        // 0.5. The required 1234.5 mm exceeds SSL-CE's standard 1000, so one step of 500 gives a
        // body of 1500, and with L3 1200 a total of 2700 mm.
        typCALRES& r = Res();
        r.intMethodKind = method;
        r.sngTd = 300.0f;
        r.lngLa = 4421;
        r.sngLa = 4.42f;
        r.sngLsa = 2.3f;
        r.sngLaReq = 4.42f;
        r.sngLaDes = 4.5f;
        r.bytAddStep = 1;
        r.sngBearArea = 9876.4f;
        r.sngLreq = 1234.5f;
        r.sngLbody = 1500.0f;
        r.sngLtotal = 2700.0f;
        r.usrDetail.sngSigmaca = 12.0f;
    }
};

// ---- fracture load -------------------------------------------------------------

struct FractureCase {
    const char* name;
    // 1 makes the section use the test force Tt in place of the calculated Pmax.
    std::int16_t pullOut;
    // 0 is a pull-out test that reached the ultimate force, 1 one that did not.
    std::int16_t ultimate;
    float p0;
    std::vector<std::string> paragraphs;
    std::vector<std::string> absent;
};

TEST_F(DocSslTest, FractureLoadVerdictAndTemplateByPullOutTest)
{
    // Equality passes: P0 200.00 against Td 200.00 is OK, 199.99 is OUT. The second case also
    // shows that P0 is read from the row, as the line still divides 625.000 by 2.5.
    const std::vector<FractureCase> cases = {
        {"P0 equal to Td",
         0,
         0,
         200.0f,
         {"Td = 200.00 (kN)", "qu = 3.500 (N/mm²)", "A = 176.71 (cm²)", "Fs = 2.5",
          "　　 = (0.065825 × ln(176.71 / 10000) + 0.451012) × 3.500 × 1000", "　　 = 625.000 (kN)",
          "P0 = Pmax / Fs = 625.000 / 2.5 = 200.00 (kN)", "P0 = 200.00 (kN)　≧　Td = 200.00 (kN)　　" + kOk},
         {"#定着土質コメント#"}},
        {"P0 below Td",
         0,
         0,
         199.99f,
         {"P0 = Pmax / Fs = 625.000 / 2.5 = 199.99 (kN)", "P0 = 199.99 (kN)　＜　Td = 200.00 (kN)　　" + kOut},
         {}},
        {"pull-out test without the ultimate force",
         1,
         1,
         250.0f,
         {"Tt = 625.00 (kN)", "(極限引抜き力を得ていない)", "P0 = Tt / Fs = 625.00 / 2.5 = 250.00 (kN)",
          "P0 = 250.00 (kN)　≧　Td = 200.00 (kN)　　" + kOk},
         {"　　 = 625.000 (kN)"}},
        {"pull-out test reaching the ultimate force",
         1,
         0,
         150.0f,
         {"(極限引抜き力を得ている)", "P0 = 150.00 (kN)　＜　Td = 200.00 (kN)　　" + kOut},
         {}},
    };
    for (const FractureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SslRow puts 250 into sngPa, so the case's own P0 has to be set after it.
        SslRow(kSslM);
        Res().sngPa = c.p0;
        Res().usrDetail.IntGenbaHikinuki = c.pullOut;
        Res().usrDetail.IntKyokugen = c.ultimate;
        Res().usrDetail.sngMaxKajyuu = 625.0f;
        Start(1);
        EXPECT_TRUE(WriteSslFractureLoad(state, wd, 0));
        EXPECT_EQ(state.ReportDoc.PageCounter, 1); // the tendon's section goes on under it
        const ReadBack doc = Finish();
        for (const std::string& p : c.paragraphs)
            EXPECT_TRUE(HasParagraph(doc, p)) << p << "\n" << AllText(doc);
        for (const std::string& p : c.absent)
            EXPECT_FALSE(Contains(doc, p)) << p;
        EXPECT_TRUE(LeftPlaceholders(doc).empty()) << AllText(doc);
        // The formula's lines stay on one page: each but its last keeps
        // with the next.
        if (c.pullOut == 0) {
            std::vector<bool> keeps;
            for (const auto& node : doc.document.select_nodes("//w:p")) {
                // Word may split one paragraph's text over several runs, so the pieces are joined
                // before the text is compared.
                std::string text;
                for (const auto& t : node.node().select_nodes(".//w:t"))
                    text += t.node().text().get();
                // Both lookups give a null node when the element is absent, and that reads as
                // false, so a paragraph without properties needs no check of its own.
                if (text.rfind("Pmax = (0.065825", 0) == 0 || text.rfind("　　 = ", 0) == 0)
                    keeps.push_back(static_cast<bool>(node.node().child("w:pPr").child("w:keepNext")));
            }
            // The three entries are the formula, the line with the values put in and the result.
            // The result must not keep with the next, or the block would pull the following
            // paragraph along.
            EXPECT_EQ(keeps, (std::vector<bool>{true, true, false}));
        }
        // A sentence that introduces a formula or a comparison keeps with it,
        // not left alone at the foot of a page.
        for (const auto& node : doc.document.select_nodes("//w:p")) {
            std::string text;
            for (const auto& t : node.node().select_nodes(".//w:t"))
                text += t.node().text().get();
            if (text.ends_with("求める。") || text.ends_with("とを比べる。"))
                EXPECT_TRUE(static_cast<bool>(node.node().child("w:pPr").child("w:keepNext"))) << text;
        }
    }
}

TEST_F(DocSslTest, FractureLoadInGravitationalUnits)
{
    // The same section serves SSL-P. The row's forces are in tf now, with 62.5 / 2.5 = 25, while
    // qu stays in N/mm².
    SslRow(kSslP);
    Res().sngTd = 20.0f;
    Res().sngPuCalc = 62.5f;
    Res().sngPa = 25.0f;
    Start(0);
    EXPECT_TRUE(WriteSslFractureLoad(state, wd, 0));
    const ReadBack doc = Finish();
    // Pmax and P0 are worked in kN (qu is N/mm2), and the page says so:
    // Td 20 tf x 9.80665 = 196.13 kN, P0 25 tf = 245.17 kN.
    EXPECT_TRUE(HasParagraph(doc, "Td = 196.13 (kN)")) << AllText(doc);
    // Pmax 62.5 tf = 612.916 kN, over Fs 2.5.
    EXPECT_TRUE(HasParagraph(doc, "P0 = Pmax / Fs = 612.916 / 2.5 = 245.17 (kN)")) << AllText(doc);
    EXPECT_TRUE(HasParagraph(doc, "※ Td = 20.0 tf を SI に換算して計算する（1 tf = 9.80665 kN）。"));
    EXPECT_TRUE(HasParagraph(doc, "P0 = 245.17 (kN)　≧　Td = 196.13 (kN)　　" + kOk));
}

// ---- closure length and anchor body length ---------------------------------------

struct ClosureCase {
    const char* name;
    std::int16_t method;
    // Goes into intStaNo; for SSL-M it picks the limit on hr, 1.5 m for type 0 and 2.0 m for type
    // 1.
    std::int16_t tendonType;
    std::int16_t ground; // SSL-P: 0 clay-like, else weathered rock
    // 0 means that no length could be adopted: the limit sentence is printed and the body length
    // subsection left out.
    float hr;
    std::vector<std::string> paragraphs;
    std::vector<std::string> absent;
};

TEST_F(DocSslTest, ClosureLengthByMethodGroundAndAdoptedLength)
{
    const std::string adopt15 = "よって、採用する芯抜き閉塞長 hr は、1.5 m とする。";
    // Both methods reach hr = 1.5 m from the same 1.234 m, but by different rules. SSL-M exceeds
    // its standard 1.0 m and goes up to the next 0.5 m step; SSL-P falls short of its standard 1.5
    // m and takes that.
    const std::string commentM =
        "ただし、SSL-M型の標準芯抜き閉塞長は 1.0m であるが､算出した芯抜き閉塞長が標準タイプに満たない"
        "場合は hr = 1.0m とする。また、標準タイプを超える場合は、0.5m単位で増すものとする。";
    const std::string commentP =
        "ただし、SSL-P型の標準芯抜き閉塞長は 1.5m であるが､算出した芯抜き閉塞長が標準タイプに満たない"
        "場合は hr = 1.5m とする。また、標準タイプを超える場合は、0.5m単位で増すものとする。";
    // SSL-M shows its lengths with three decimals, 1.850 + 1.5 = 3.350, SSL-P with one, 1.9 + 1.5
    // = 3.4; both end at 3.5 m. The ground headings marked ◆ belong to SSL-P.
    const std::vector<ClosureCase> cases = {
        {"SSL-M adopted",
         kSslM,
         0,
         0,
         1.5f,
         {commentM, "Td = 200.00 (kN)", "qu = 3.500 (N/mm²)", "Fh = 1.5", "k0 = 0.500", "ν = 0.30", "φ = 30.00 (°)",
          // The formula with its values put in, then its result; the body
          // length numbered on after the closure's two subsections.
          "hr = √(3 × 1.5 × 200.00 / (π × 3.500 × 1000 × 0.500 × tan² 30.00))", "　 = 1.23 (m)", adopt15,
          "0．1．3　アンカー体長の決定", "LM1 = 1.850 (m)", "hr = 1.5 (m)", "La = LM1 + hr = 1.850 + 1.5 = 3.350 (m)",
          "アンカー体長は 0.5 m 単位で切り上げ 3.5 m とする。"},
         {"◆"}},
        {"SSL-M type 0 above the limit", kSslM, 0, 0, 0.0f, {kOut15}, {"アンカー体長の決定", "LM1"}},
        {"SSL-M type 1 above the limit", kSslM, 1, 0, 0.0f, {kOut20}, {"アンカー体長の決定"}},
        {"SSL-P clay",
         kSslP,
         0,
         0,
         1.5f,
         {"◆ 定着地盤が完全に粘土状の場合", "c = 20.0 (kN/m²)", commentP, adopt15, "Lp = 1.9 (m)",
          "La = Lp + hr = 1.9 + 1.5 = 3.4 (m)", "アンカー体長は 0.5 m 単位で切り上げ 3.5 m とする。"},
         {"LM1"}},
        {"SSL-P weathered rock",
         kSslP,
         0,
         1,
         1.5f,
         {"◆ 定着地盤が風化岩で岩芯が残っている場合", commentP, adopt15, "La = Lp + hr = 1.9 + 1.5 = 3.4 (m)"},
         {"粘着力"}},
        {"SSL-P above the limit, whatever the type", kSslP, 0, 1, 0.0f, {kOut20}, {"アンカー体長の決定"}},
    };
    for (const ClosureCase& c : cases) {
        SCOPED_TRACE(c.name);
        SslRow(c.method);
        Res().usrTendon.intStaNo = c.tendonType;
        Res().usrDetail.intDoshitu = c.ground;
        Res().sngExpLen = c.hr;
        Start(1);
        const bool done =
            c.method == kSslM ? WriteSslmClosureLength(state, wd, 0) : WriteSslpClosureLength(state, wd, 0);
        // An hr above the limit is a result, not a failure, so the section still reports success.
        EXPECT_TRUE(done);
        EXPECT_EQ(state.ReportDoc.PageCounter, 1); // the driver breaks the page after it
        const ReadBack doc = Finish();
        for (const std::string& p : c.paragraphs)
            EXPECT_TRUE(HasParagraph(doc, p)) << p << "\n" << AllText(doc);
        for (const std::string& p : c.absent)
            EXPECT_FALSE(Contains(doc, p)) << p;
        // SSL-M's formula comment is replaced by an empty text.
        EXPECT_TRUE(LeftPlaceholders(doc).empty()) << AllText(doc);
    }
}

TEST_F(DocSslTest, ClosureLengthInGravitationalUnits)
{
    SslRow(kSslM);
    Res().sngTd = 20.0f;
    Start(0);
    EXPECT_TRUE(WriteSslmClosureLength(state, wd, 0));
    // hr is worked with Td in kN: 20 tf x 9.80665 = 196.13 kN.
    const ReadBack doc = Finish();
    EXPECT_TRUE(HasParagraph(doc, "Td = 196.13 (kN)")) << AllText(doc);
    EXPECT_TRUE(HasParagraph(doc, "※ Td = 20.0 tf を SI に換算して計算する（1 tf = 9.80665 kN）。"));
}

// ---- SSL-CE and QSA restraint length ------------------------------------------------

struct DecisionCase {
    const char* name;
    // 1 marks an La given beforehand; the sentence then speaks of a margin instead of rounding up.
    std::int16_t laSpecified;
    float laCalc;
    float la;
    std::string sentence;
};

TEST_F(DocSslTest, RestraintLengthDecisionOnLa)
{
    // The wording follows how La came about: 4.42 is rounded up to 4.5, 4.50 already sits on a 0.5
    // step, and 2.20 lies under the minimum and becomes 3.0.
    const std::vector<DecisionCase> cases = {
        {"rounded up", 0, 4.42f, 4.5f,
         "アンカー体長(La)は La = 4.42 (m) となるが、0.5 (m) 単位で切り上げ 4.5 (m) とする。"},
        {"as calculated", 0, 4.5f, 4.5f, "アンカー体長(La)は La = 4.50 (m) とする。"},
        {"below the lower limit", 0, 2.2f, 3.0f,
         "アンカー体長(La)は La = 2.20 (m) となるが、3.0 (m) 以上 10.0 (m) 以下 の範囲とされているため 3.0 (m) "
         "とする。"},
        {"specified La shows the row's own", 1, 4.42f, 4.5f,
         "アンカー体長(La)は La = 4.42 (m) となるが、余裕を考慮した上 4.5 (m) とする。"},
    };
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        CeRow(kSslCe);
        Res().sngLaReq = c.laCalc;
        Res().sngLaDes = c.la;
        state.IsLaSpecified = c.laSpecified;
        // A value unlike the row's 4.5, so that printing this one in place of the row's would fail
        // the case.
        state.SpecifiedLa = 6.0f;
        Start(1);
        state.ReportDoc.ReportLa = c.la;
        EXPECT_TRUE(WriteSslRestraintLength(state, wd, 0));
        const ReadBack doc = Finish();
        EXPECT_TRUE(HasParagraph(doc, c.sentence)) << AllText(doc);
    }
}

TEST_F(DocSslTest, RestraintLengthByMethod)
{
    struct Case {
        const char* name;
        std::int16_t method;
        std::int16_t unit;
        std::vector<std::string> paragraphs;
        // The exact set of keys expected to remain. A method without its own wording keeps #bun1#,
        // and the comparison fails as well if that key disappears.
        std::set<std::string> left;
    };
    const std::vector<Case> cases = {
        {"SSL-CE",
         kSslCe,
         1,
         {"Td = 300.0 (kN)", "Fs = 2.5", "dA = 135 (mm)", "τ = 0.40 (N/mm²)",
          "ℓa = 1000 × 300.0 × 2.5 / (π × 135 × 0.40)", "　 = 4421 (mm)　→　4.42 (m)",
          "後述の「固定金具付着長の検討」より求まる、アンカー体長の長さ (L2+L3) = 2.30 (m)",
          "ℓa = 4.42 (m)　＞　L2+L3 = 2.30 (m)"},
         {}},
        {"QSA in gravitational units",
         kQsa,
         0,
         // la is worked in kN and N/mm2: 300 tf x 9.80665 = 2941.995 kN and
         // 4.00 kgf/cm2 x 0.0980665 = 0.3923 N/mm2, the case's values noted.
         {"Td = 2942.00 (kN)", "τ = 0.3923 (N/mm²)", "ℓa = 1000 × 2942.00 × 2.5 / (π × 135 × 0.3923)",
          "※ Td = 300.0 tf、τ = 4.00 kgf/cm² を SI に換算して計算する（1 tf = 9.80665 kN、1 kgf/cm² = 0.0980665 "
          "N/mm²）。",
          // The row's bearing body falls short of its bond length (L2n 1234.5
          // > L2s 1200): the sentence that names the check says so.
          "後述の「耐荷体付着長の検討」より求まる、耐荷体の長さ (L2) = 2.30 (m)（同検討は L2n ＞ L2s ・・・ OUT）",
          "ℓa = 4.42 (m)　＞　L2 = 2.30 (m)"},
         {}},
        {"another method: no symbol, no first sentence", 5, 1, {"ℓa = 4.42 (m)　＞　 = 2.30 (m)"}, {"#bun1#"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CeRow(c.method);
        Start(c.unit);
        state.ReportDoc.ReportLa = 4.5f;
        EXPECT_TRUE(WriteSslRestraintLength(state, wd, 0));
        const ReadBack doc = Finish();
        for (const std::string& p : c.paragraphs)
            EXPECT_TRUE(HasParagraph(doc, p)) << p << "\n" << AllText(doc);
        EXPECT_EQ(LeftPlaceholders(doc), c.left) << AllText(doc);
    }
}

TEST_F(DocSslTest, RestraintLengthNotAboveGroutLength)
{
    CeRow(kSslCe);
    // Both sides now hold 4.42, so this is the equal case: the sign turns to ＞ only when ℓa is
    // truly longer.
    Res().sngLsa = 4.42f;
    Start(1);
    EXPECT_TRUE(WriteSslRestraintLength(state, wd, 0));
    EXPECT_TRUE(HasParagraph(Finish(), "ℓa = 4.42 (m)　≦　L2+L3 = 4.42 (m)"));
}

TEST_F(DocSslTest, AnchorTypeBySslCeOrQsa)
{
    struct Case {
        std::int16_t method;
        std::vector<std::string> paragraphs;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {kSslCe,
         {"ＳＳＬ－ＣＥ タイプＡ  周面摩擦先端圧縮型", "ＳＴＫ－Ｆ２３０ (アンカー材:アンボンドPC鋼より線)",
          "標準固定金具付着長", "L2s = 1000 (mm)", "L3 = 1200 (mm)", "σca = 12.0 (N/mm²)"},
         {"標準耐荷体付着長"}},
        {kQsa,
         {"ＳＳＬ－ＣＥ   周面摩擦先端圧縮型", "標準耐荷体付着長", "L2s = 1200 (mm)", "σca = 12.0 (N/mm²)"},
         {"L3 = "}},
        {5, {"標準耐荷体付着長", "L2s = 1200 (mm)"}, {"標準固定金具付着長"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        CeRow(c.method);
        Start(1);
        EXPECT_TRUE(WriteSslAnchorType(state, wd, 0));
        const ReadBack doc = Finish();
        for (const std::string& p : c.paragraphs)
            EXPECT_TRUE(HasParagraph(doc, p)) << p << "\n" << AllText(doc);
        for (const std::string& p : c.absent)
            EXPECT_FALSE(Contains(doc, p)) << p;
        EXPECT_TRUE(LeftPlaceholders(doc).empty()) << AllText(doc);
        // The fracture-shape drawing travels inside the document.
        int media = 0;
        // A .docx is a package of named parts, and pictures lie under word/media/. Counting them
        // catches a drawing that is lost as well as one stored twice.
        for (const auto& [name, data] : doc.parts)
            media += name.rfind("word/media/", 0) == 0 ? 1 : 0;
        EXPECT_EQ(media, 1);
    }
}

struct BondCase {
    const char* name;
    std::int16_t method;
    // Goes into sngLreq and is checked against L2s, which is 1000 for SSL-CE and 1200 for QSA.
    float l2n;
    std::vector<std::string> paragraphs;
    std::set<std::string> left;
};

TEST_F(DocSslTest, BondCheckAgainstStandardLength)
{
    // A required length equal to the standard is enough for either method. When short, SSL-CE adds
    // kits of 500 mm, 1234.5 against 1000 giving one kit and 1500, while QSA has no such step and
    // ends in OUT. SSL-CE shows whole millimetres, 1235, where QSA keeps the half in 1250.5.
    const std::vector<BondCase> cases = {
        {"SSL-CE short: extension kits",
         kSslCe,
         1234.5f,
         {"Ds = 50 (mm)", "A = π / 4 × (135² − 50²) = 9876 (mm²)", "　　= 1235 (mm)",
          "この結果、標準固定金具付着長 L2sが 1000 (mm) であるから L2n ＞ L2sとなり、必要固定金具付着長 L2n "
          "よりも不足しているため、500 (mm) 単位で加算を行う。よって、エキステンションキットを1 (本) 使用し、L2 は "
          "1500 (mm) とする。",
          "L2 + L3 = 1500 + 1200 = 2700 (mm)", "　　= (300.0 × 1000 − 12.0 × 9876) / (π × 135 × 0.40) − 1200"},
         {}},
        {"SSL-CE enough: the standard L2s",
         kSslCe,
         1000.0f,
         {"この結果、標準固定金具付着長 L2sが 1000 (mm) であるから L2n ≦ L2sとなり、必要固定金具付着長 L2n "
          "を満たしている。よって、L2 は 1000 (mm) とする。"},
         {}},
        {"QSA equal: OK",
         kQsa,
         1200.0f,
         {"Ds = 50.0 (mm)", "　　= 1200  (mm)  ≦  L2s  =  1200  (mm)   ・・・　OK",
          "この結果、標準耐荷体付着長 L2sが 1200 (mm) であるから L2n ≦ L2s となり、必要耐荷体付着長 L2n "
          "を満たしている。よって、耐荷体の長さ L2 は 1200 (mm) とする。",
          "以上より、", "耐荷体の長さ　=　L2 =  2700  (mm)"},
         {}},
        {"QSA short: OUT",
         kQsa,
         1250.5f,
         {"　　= 1250.5  (mm)  ＞  L2s  =  1200  (mm)   ・・・　OUT",
          "この結果、標準耐荷体付着長 L2sが 1200 (mm) であるから L2n ＞ L2s となり、必要耐荷体付着長 L2n "
          "よりも不足しているため、設計条件（設計アンカー力、削孔径など）を見直す必要がある。"},
         // No length is adopted: its lines stay empty, no key reaches the page.
         {}},
        {"another method: QSA's check", 5, 1200.0f, {"　　= 1200  (mm)  ≦  L2s  =  1200  (mm)   ・・・　OK"}, {}},
    };
    for (const BondCase& c : cases) {
        SCOPED_TRACE(c.name);
        CeRow(c.method);
        Res().sngLreq = c.l2n;
        Start(1);
        EXPECT_TRUE(WriteSslBondCheck(state, wd, 0));
        const ReadBack doc = Finish();
        for (const std::string& p : c.paragraphs)
            EXPECT_TRUE(HasParagraph(doc, p)) << p << "\n" << AllText(doc);
        EXPECT_EQ(LeftPlaceholders(doc), c.left) << AllText(doc);
    }
}

// ---- skipped sections ---------------------------------------------------------

TEST_F(DocSslTest, SkippedSectionsWriteNothingAndCountAsAFullReport)
{
    struct Case {
        const char* name;
        bool (*section)(AnchorState&, WordOutput&, std::int16_t);
        std::int16_t method;
        std::int16_t pages;                  // the page counter's advance
        std::array<std::int16_t, 3> skipped; // heading counters after a skipped run
        std::array<std::int16_t, 3> written; // and after a written one
    };
    // The middle counter is the section's own number and goes to 1 whether the section is written
    // or skipped. The last counts subsections: a skipped run leaves it at 0, a written one at the
    // number of its subsections, 2 or 3, or 0 where it has none.
    const std::vector<Case> cases = {
        // The fracture load goes on into the tendon's section on its page.
        {"fracture load", WriteSslFractureLoad, kSslM, 0, {0, 1, 0}, {0, 1, 2}},
        // The closure's body length is numbered on after its two subsections.
        {"SSL-M closure", WriteSslmClosureLength, kSslM, 0, {0, 1, 0}, {0, 1, 3}},
        {"SSL-P closure", WriteSslpClosureLength, kSslP, 0, {0, 1, 0}, {0, 1, 3}},
        {"restraint length", WriteSslRestraintLength, kSslCe, 0, {0, 1, 0}, {0, 1, 2}},
        {"anchor type", WriteSslAnchorType, kSslCe, 0, {0, 1, 0}, {0, 1, 0}},
        {"bond check", WriteSslBondCheck, kSslCe, 0, {0, 1, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // CeRow runs over SslRow's values and replaces the shared fields such as sngTd and sngLa,
        // so an SSL-CE section sees its own figures.
        SslRow(c.method);
        if (c.method == kSslCe)
            CeRow(c.method);
        Start(1);
        // In this mode the section prints nothing but must still count its heading and report
        // success.
        state.ReportDoc.OutputMode = 2;
        EXPECT_TRUE(c.section(state, wd, 0));
        EXPECT_EQ(state.ReportDoc.PageCounter, 1 + c.pages);
        EXPECT_EQ(state.ReportDoc.HeadingCounters, c.skipped);
        const ReadBack skipped = Finish();
        EXPECT_EQ(AllText(skipped).find_first_not_of('\n'), std::string::npos) << AllText(skipped);

        // Before the first output page: the same counting.
        Start(1);
        // The counter stands at 1, below 5, so the page is not yet to be printed.
        state.ReportDoc.FirstOutputPage = 5;
        EXPECT_TRUE(c.section(state, wd, 0));
        EXPECT_EQ(state.ReportDoc.PageCounter, 1 + c.pages);
        Finish();

        // The plain run. Nothing here sets OutputMode or FirstOutputPage back, so it depends on
        // Start to do so.
        Start(1);
        EXPECT_TRUE(c.section(state, wd, 0));
        EXPECT_EQ(state.ReportDoc.HeadingCounters, c.written);
        // The next section's number is the same either way.
        EXPECT_EQ(state.ReportDoc.HeadingCounters[1], c.skipped[1]);
        Finish();
    }
}

// ---- failures -------------------------------------------------------------------

TEST_F(DocSslTest, FailuresAreRecordedForTheDriver)
{
    struct Case {
        const char* name;
        bool (*section)(AnchorState&, WordOutput&, std::int16_t);
        std::int16_t method;
        bool printError;
    };
    const std::vector<Case> cases = {
        {"fracture load", WriteSslFractureLoad, kSslM, true},
        {"SSL-M closure", WriteSslmClosureLength, kSslM, true},
        {"SSL-P closure", WriteSslpClosureLength, kSslP, true},
        {"restraint length", WriteSslRestraintLength, kSslCe, false},
        {"anchor type", WriteSslAnchorType, kSslCe, false},
        {"bond check", WriteSslBondCheck, kSslCe, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SslRow(c.method);
        if (c.method == kSslCe)
            CeRow(c.method);

        // A row outside the result rows.
        Start(1);
        // The fixture makes one row, so index 3 lies outside. The section must catch this, return
        // false and leave the place in FailureText for its caller, not throw.
        EXPECT_FALSE(c.section(state, wd, 3));
        EXPECT_FALSE(state.ReportDoc.FailedSection.empty());
        EXPECT_NE(state.ReportDoc.FailureText.find("CalcRows(3)"), std::string::npos) << state.ReportDoc.FailureText;
        EXPECT_EQ(state.ReportDoc.FailureIsPrintError, c.printError);
        wd.EndDocument();

        // A template missing from the form folder: status 5 naming it.
        Start(1);
        // The change comes after Start and the row is a valid one, so the missing template is the
        // one fault left in this run.
        wd.SetTemplateFolder(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "no-such-folder");
        EXPECT_FALSE(c.section(state, wd, 0));
        EXPECT_EQ(wd.Status(), docx::status::kFileMissing);
        wd.EndDocument();
    }
}

TEST_F(DocSslTest, UnitSystemWithoutAnEntryFails)
{
    CeRow(kSslCe);
    Start(1);
    // Changed after Start, so the document opens with valid SI settings and the failure comes from
    // the section's own look-up.
    state.UnitFlag = 2;
    EXPECT_FALSE(WriteSslRestraintLength(state, wd, 0));
    EXPECT_NE(state.ReportDoc.FailureText.find("usrCond(2)"), std::string::npos) << state.ReportDoc.FailureText;
    wd.EndDocument();
}

// ---- tendon selection sheets -----------------------------------------------------

TEST(DocSslSelectionSheets, EveryTableSheetIsABuiltTemplateWithItsDrawings)
{
    struct Sheet {
        const char* name;
        int pictures;
    };
    // The sheets of the method table (method codes 2 TA/UA, 3, 4, 5, 7, 8,
    // 10, 13 to 18, 20 to 23) and the drawings on their two pages.
    const std::vector<Sheet> sheets = {
        {"R_SEEETA", 2},  {"R_SEEEUA", 2}, {"R_KTB", 2}, {"R_SSLCE", 3}, {"R_NM", 4},     {"R_KTBSC", 2},
        {"R_SUPERMC", 2}, {"R_EHD", 2},    {"R_OPS", 2}, {"R_VSL", 2},   {"R_SHS", 2},    {"R_SFL", 2},
        {"R_SSLM", 2},    {"R_SSLP", 2},   {"R_RSI", 3}, {"R_KPANC", 2}, {"R_Kusabi", 3}, {"R_QSA", 3},
    };
    // Ties the list to the method table named above: a sheet dropped from the list would otherwise
    // go unchecked without notice.
    ASSERT_EQ(sheets.size(), 18u);
    const auto folder = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "Form";
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / (std::string(s.name) + ".docx")));
        // The writer is given a pointer to the delivery, so the delivery is declared first and
        // outlives it.
        KeepingDelivery delivery;
        WordOutput wd{&delivery};
        wd.BeginDocument();
        wd.SetTemplateFolder(folder);
        // The name asked for ends in .doc while the file on disk is .docx; the writer has to find
        // the one from the other.
        wd.InsertTemplate(std::string(s.name) + ".doc");
        wd.EndDocument();
        // Stops here on an error, as the delivered bytes read back next might not be a whole
        // document.
        ASSERT_EQ(wd.Status(), 0) << wd.ErrorText();
        const ReadBack doc(delivery.bytes);
        int media = 0;
        for (const auto& [name, data] : doc.parts)
            media += name.rfind("word/media/", 0) == 0 ? 1 : 0;
        EXPECT_EQ(media, s.pictures);
        // The page marks 1/2 and 2/2 show that both pages of the sheet arrived.
        EXPECT_TRUE(HasParagraph(doc, "（1／2）"));
        EXPECT_TRUE(HasParagraph(doc, "（2／2）"));
        EXPECT_TRUE(Contains(doc, "工法の概要") || Contains(doc, "アンカーの概要")) << AllText(doc);
        EXPECT_TRUE(Contains(doc, "　アンカー体の構造"));
    }
}

} // namespace

} // namespace tarvek::anchor::basReportDoc::doc_ssl_test

// The SSL chapters of the design report on the shipped forms: the fracture
// load of SSL-M and SSL-P, the restraint length of SSL-CE and QSA and the
// closure length of SSL-M and SSL-P.

#include "anchorcalc/tests/reports/AnchorReportFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::anchor::basReport {
namespace ssl_test {

using namespace test_fixture;

using Writer = std::int16_t (*)(AnchorState&, ReportControl&, std::int16_t&);

// One SSL row over the fixture's method and tendon entries (drilling class 2:
// dA = 135 mm), with the criteria the restraint length reads.
class SslReportTest : public AnchorReportTest {
protected:
    void SetUp() override
    {
        AnchorReportTest::SetUp();
        MakeRows(1);
        state.TmstCache[1].strMeName = "ＳＳＬ－ＣＥ  ";
        state.TmstCache[1].usrSta[1].strStaTitl = "Ａタイプ  ";
        typTENDONINF& t = state.TendonCache[0];
        t.strName = "ＳＳＬ－３";
        t.intSslL2 = 1500;
        t.intSslL3 = 600;
        t.sngSslDs = 24.6f;
        t.sngSslShiatutai = 2.0f;
        typANCINF& inf = state.CurrentAncData;
        inf.IsFixTd = -1;
        inf.usrCond[0] = typCOND{5.0f, 0.0f, 2.5f, 0.5f};
        inf.usrCond[1] = typCOND{0.5f, 0.0f, 3.0f, 1.0f};
        state.Criteria.pusrIniM2.sngLow = 3.0f;
        state.Criteria.pusrIniM2.sngUpp = 10.0f;

        typCALRES& r = Row();
        r.intMethodKind = 4;
        r.sngTd = 300.0f;
        r.lngLa = 4226;
        r.sngLa = 4.23f;
        r.sngLsa = 2.1f;
        r.sngLaReq = 4.23f;
        r.sngLaDes = 4.5f;
        r.bytAddStep = 1;
        r.sngBearArea = 13838.0f;
        r.sngLreq = 1850.0f;
        r.sngLbody = 2000.0f;
        r.sngLtotal = 2600.0f;
        r.usrDetail.sngSigmaca = 8.0f;
    }

    typCALRES& Row() { return state.CalcRows[0]; }

    void MakeSslMP(std::int16_t method)
    {
        typCALRES& r = Row();
        r.intMethodKind = method;
        r.sngTd = 250.0f;
        r.sngLa = 1.23f;
        r.sngExpLen = 1.5f;
        r.sngLaDes = 3.5f;
        r.usrDetail.sngqu = 2.5f;
        r.usrDetail.sngHeisokuAnzenritu = 1.5f;
        r.usrDetail.sngk0 = 0.5f;
        r.usrDetail.sngPoason = 0.3f;
        r.usrDetail.sngFai = 30.0f;
        r.usrDetail.sngC = 20.0f;
        r.usrDetail.sngHakaiAnzenritu = 2.0f;
    }

    // The chapter as the frame runs it on page 1 of a preview, under
    // chapter 3: the header, the writer, the end of the job.
    const Sheet& Draw(Writer writer)
    {
        PrepareReportTexts(state, 0);
        state.DialogMode = kModePreview;
        ReportFrameState& f = state.ReportFrame;
        f.intSection = {3, 0, 0};
        f.intPageNo = 1;
        f.intStartPage = 1;
        rpt.FormPath(FormFolder(state));
        rpt.Start();
        ReportPages::DrawHeader(state, rpt, 1);
        std::int16_t row = 0;
        result = writer(state, rpt, row);
        rpt.End();
        EXPECT_EQ(result, 1);
        EXPECT_EQ(rpt.Document().PageCount(), 1);
        EXPECT_TRUE(rpt.Document().problems.empty()) << rpt.Document().problems.front().text;
        return rpt.Document().Page(1);
    }

    // The writer in a count run: what it did to the page and chapter
    // counters, with nothing drawn (the control is not even started).
    void Count(Writer writer)
    {
        PrepareReportTexts(state, 0);
        state.DialogMode = kModeCount;
        state.ReportFrame.intSection = {3, 4, 5};
        state.ReportFrame.intPageNo = 7;
        std::int16_t row = 0;
        result = writer(state, rpt, row);
    }

    std::int16_t result = -1;
};

// ---- Fracture load ---------------------------------------------------------------

TEST_F(SslReportTest, FractureLoadVerdictComparesTheStoredValues)
{
    struct Case {
        float p0;
        float td;
        std::int16_t pullOut;
        const char* sign;
        const char* verdict;
        const char* p0Text;
        const char* tdText;
    };
    // The page works in kN (qu is N/mm2): 120 tf x 9.80665 = 1176.80 kN,
    // 120.004 tf = 1176.84 kN, 150 tf = 1471.00 kN.
    const std::vector<Case> cases = {
        {120.0f, 120.0f, 0, "≧", "となるため定着可能。 ・・・　OK", "1176.80", "1176.80"},
        {120.0f, 120.004f, 0, "＜", "となるため定着不可能。 ・・・　OUT", "1176.80", "1176.84"},
        {150.0f, 120.0f, 1, "≧", "となるため定着可能。 ・・・　OK", "1471.00", "1176.80"},
        {120.0f, 120.004f, 1, "＜", "となるため定着不可能。・・・　OUT", "1176.80", "1176.84"},
    };
    for (const Case& c : cases) {
        MakeSslMP(17);
        Row().sngPa = c.p0;
        Row().sngTd = c.td;
        Row().usrDetail.IntGenbaHikinuki = c.pullOut;
        const Sheet& page = Draw(&WriteSslFractureLoad);
        EXPECT_TRUE(Has(page, c.sign)) << c.td;
        EXPECT_TRUE(Has(page, c.verdict)) << c.td;
        // Equal texts, yet a verdict of their own.
        EXPECT_TRUE(Has(page, c.p0Text)) << c.td;
        EXPECT_TRUE(Has(page, c.tdText)) << c.td; // Td
        // The verdict line puts both values in.
        EXPECT_TRUE(Has(page, std::string("P0 = ") + c.p0Text + " (kN)")) << c.td;
        EXPECT_TRUE(Has(page, std::string("Td = ") + c.tdText + " (kN)")) << c.td;
        EXPECT_TRUE(Has(page, "※ Td = 120.0 tf を SI に換算して計算する（1 tf = 9.80665 kN）。")) << c.td;
        EXPECT_TRUE(Has(page, "3．1")) << c.td;
        EXPECT_TRUE(Has(page, "3．1．1"));
        EXPECT_TRUE(Has(page, "3．1．2"));
    }
}

// A = 200 cm², qu = 8.000 N/mm²: (0.065825 × ln(0.02) + 0.451012) × 8000 =
// 1548.0247 kN, which the calculation keeps as 1548.025. Printed to 0.01
// again it read 1548.03, against the 1548.02 its formula gives.
TEST_F(SslReportTest, FractureLoadPrintsPmaxAsTheCalculationKeepsIt)
{
    MakeSslMP(18);
    Row().sngSslF = 200.0f;
    Row().usrDetail.sngqu = 8.0f;
    Row().sngPuCalc = static_cast<float>(1548.025 / 9.80665);
    Row().sngPa = static_cast<float>(619.21 / 9.80665);
    const Sheet& page = Draw(&WriteSslFractureLoad);
    EXPECT_TRUE(Has(page, "1548.025"));
    EXPECT_FALSE(Has(page, "1548.03"));
}

TEST_F(SslReportTest, FractureLoadVariants)
{
    MakeSslMP(18);
    Row().sngPa = 140.0f;
    Row().sngPuCalc = 280.0f;
    Row().sngSslF = 452.39f;
    const Sheet& byStrength = Draw(&WriteSslFractureLoad);
    EXPECT_TRUE(Has(byStrength, "2.500"));    // qu
    EXPECT_TRUE(Has(byStrength, "452.39"));   // bearing area
    EXPECT_TRUE(Has(byStrength, "2745.862")); // Pmax: 280 tf x 9.80665 = 2745.862 kN, as it was worked
    EXPECT_TRUE(Has(byStrength, "2.0"));      // safety factor
    EXPECT_TRUE(Has(byStrength, "(kN)"));
    EXPECT_FALSE(Has(byStrength, "(tf)"));

    struct Case {
        std::int16_t kyokugen;
        const char* comment;
    };
    for (const Case& c : {Case{0, "(極限引抜き力を得ている)"}, Case{1, "(極限引抜き力を得ていない)"}}) {
        Row().usrDetail.IntGenbaHikinuki = 1;
        Row().usrDetail.IntKyokugen = c.kyokugen;
        Row().usrDetail.sngMaxKajyuu = 310.0f;
        state.UnitFlag = 1;
        const Sheet& pullOut = Draw(&WriteSslFractureLoad);
        EXPECT_TRUE(Has(pullOut, c.comment));
        EXPECT_TRUE(Has(pullOut, "310.00"));
        EXPECT_FALSE(Has(pullOut, "280.00")); // no Pmax from qu in this variant
        EXPECT_TRUE(Has(pullOut, "(kN)"));
    }
}

// ---- Page protocol of every SSL writer ------------------------------------------------

// Counting: one page, and the counters each writer advances without
// writing (one section each: the bond check of page 3 is a section too).
TEST_F(SslReportTest, CountingAdvancesOnePageAndTheSectionOnly)
{
    struct Case {
        const char* name;
        Writer writer;
        std::array<std::int16_t, 3> sections;
    };
    const std::vector<Case> cases = {
        {"fracture", &WriteSslFractureLoad, {3, 5, 0}},        {"restraint 1", &WriteSslRestraintLength1, {3, 5, 0}},
        {"restraint 2", &WriteSslRestraintLength2, {3, 5, 0}}, {"restraint 3", &WriteSslRestraintLength3, {3, 5, 0}},
        {"closure M", &WriteSslClosureLengthM, {3, 5, 0}},     {"closure P", &WriteSslClosureLengthP, {3, 5, 0}},
    };
    for (const Case& c : cases) {
        Count(c.writer);
        EXPECT_EQ(result, 0) << c.name;
        EXPECT_EQ(state.ReportFrame.intPageNo, 8) << c.name;
        EXPECT_EQ(state.ReportFrame.intSection, c.sections) << c.name;
    }
    EXPECT_FALSE(rpt.Running());
}

// ---- Restraint length: page 1 ------------------------------------------------------------

TEST_F(SslReportTest, LaSentenceByHowLaWasFixed)
{
    struct Case {
        const char* name;
        std::int16_t fixed;
        float laMax;
        float la;
        std::uint8_t assType;
        const char* sentence;
    };
    const std::vector<Case> cases = {
        {"equal", 0, 4.5f, 4.5f, 0, "アンカー体長(La)は La = 4.50 (m) とする。"},
        {"fixed, even when equal", 1, 4.5f, 4.5f, 0,
         "アンカー体長(La)は La = 4.50 (m) となるが、余裕を考慮した上 4.5 (m) とする。"},
        {"fixed, the row's own La", 1, 4.23f, 4.5f, 0,
         "アンカー体長(La)は La = 4.23 (m) となるが、余裕を考慮した上 4.5 (m) とする。"},
        {"rounded", 0, 4.23f, 4.5f, 0,
         "アンカー体長(La)は La = 4.23 (m) となるが、0.5 (m) 単位で切り上げ 4.5 (m) とする。"},
        {"rounded by the design standard's unit", 0, 4.23f, 5.0f, 1,
         "アンカー体長(La)は La = 4.23 (m) となるが、1.0 (m) 単位で切り上げ 5.0 (m) とする。"},
        {"above the upper limit: no special case", 0, 12.34f, 12.5f, 0,
         "アンカー体長(La)は La = 12.34 (m) となるが、0.5 (m) 単位で切り上げ 12.5 (m) とする。"},
        {"below the lower limit", 0, 2.4f, 2.5f, 0,
         "アンカー体長(La)は La = 2.40 (m) となるが、3.0 (m) 以上 10.0 (m) 以下 の範囲とされているため 3.0 (m) "
         "とする。"},
    };
    for (const Case& c : cases) {
        state.IsLaSpecified = c.fixed;
        state.SpecifiedLa = 6.0f;
        state.CurrentAncData.bytAssType = c.assType;
        Row().sngLaReq = c.laMax;
        Row().sngLaDes = c.la;
        const Sheet& page = Draw(&WriteSslRestraintLength1);
        EXPECT_TRUE(Has(page, c.sentence)) << c.name;
    }
}

TEST_F(SslReportTest, RestraintPageOneByMethodAndUnits)
{
    struct Case {
        std::int16_t method;
        std::int16_t unit;
        float la;
        const char* sentence;
        const char* symbol;
        const char* sign;
        const char* tau;
        const char* stressUnit;
        const char* td;
        const char* note;
        float l2n = 1850.0f; // the bond check's required length
    };
    // la is worked in kN and N/mm2 in both systems, and the page shows the
    // values it was worked with: in gravitational units Td = 300.0 tf x
    // 9.80665 = 2941.995 kN ("2942.00") and tau = 5.00 kgf/cm2 x 0.0980665 =
    // 0.4903325 N/mm2 ("0.4903"), the case's own values in the note. L2+L3 (L2)
    // comes from the bond check on the third page.
    const std::vector<Case> cases = {
        {4, 0, 4.23f, "後述の「固定金具付着長の検討」より求まる、アンカー体長の長さ (L2+L3) = 2.10 (m)", "L2+L3", "＞",
         "0.4903", "(N/mm²)", "2942.00",
         "※ Td = 300.0 tf、τ = 5.00 kgf/cm² を SI に換算して計算する（1 tf = 9.80665 kN、1 kgf/cm² = 0.0980665 "
         "N/mm²）。"},
        {23, 1, 2.1f, "後述の「耐荷体付着長の検討」より求まる、耐荷体の長さ (L2) = 2.10 (m)", "L2", "≦", "0.50",
         "(N/mm²)", "300.0", "", 500.0f},
        // A bearing body short of its bond length (L2n 1850 > L2s 600): the
        // sentence that names the check says it is OUT.
        {23, 1, 2.1f,
         "後述の「耐荷体付着長の検討」より求まる、耐荷体の長さ (L2) = 2.10 (m)（同検討は L2n ＞ L2s ・・・ OUT）", "L2",
         "≦", "0.50", "(N/mm²)", "300.0", "", 1850.0f},
    };
    for (const Case& c : cases) {
        Row().intMethodKind = c.method;
        Row().sngLreq = c.l2n;
        Row().sngLa = c.la;
        state.UnitFlag = c.unit;
        const Sheet& page = Draw(&WriteSslRestraintLength1);
        EXPECT_TRUE(Has(page, c.sentence)) << c.method;
        EXPECT_TRUE(Has(page, c.symbol)) << c.method;
        EXPECT_TRUE(Has(page, c.sign)) << c.method;
        EXPECT_TRUE(Has(page, c.tau)) << c.method;
        EXPECT_TRUE(Has(page, c.stressUnit)) << c.method;
        EXPECT_FALSE(Has(page, "(kgf/cm²)")) << c.method;
        EXPECT_TRUE(Has(page, c.td)) << c.method;
        if (*c.note != '\0')
            EXPECT_TRUE(Has(page, c.note)) << c.method;
        EXPECT_TRUE(Has(page, "135"));  // dA of drilling class 2
        EXPECT_TRUE(Has(page, "4226")); // la in mm
        EXPECT_TRUE(Has(page, "3．1．2"));
    }
    // An entered drilling diameter replaces the tendon's.
    state.CurrentAncData.intGSakukouType = 1;
    state.CurrentAncData.intGSakukou = 146;
    EXPECT_TRUE(Has(Draw(&WriteSslRestraintLength1), "146"));
}

// ---- Restraint length: pages 2 and 3 ---------------------------------------------------

TEST_F(SslReportTest, RestraintPageTwoShowsTheCatalogueLengths)
{
    const Sheet& ce = Draw(&WriteSslRestraintLength2);
    EXPECT_TRUE(Has(ce, "ＳＳＬ－ＣＥ Ａタイプ  周面摩擦先端圧縮型"));
    EXPECT_TRUE(Has(ce, "ＳＳＬ－３ (アンカー材：アンボンドPC鋼より線)"));
    EXPECT_TRUE(Has(ce, "1500")); // standard L2, not the adopted 2000
    EXPECT_FALSE(Has(ce, "2000"));
    EXPECT_TRUE(Has(ce, "600"));
    EXPECT_TRUE(Has(ce, "8.0"));
    EXPECT_TRUE(Has(ce, "3．1"));
    const auto pictures = [](const Sheet& sheet) {
        int n = 0;
        for (const auto& item : sheet.items)
            n += std::holds_alternative<reports::PictureItem>(item) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(pictures(ce), 1);

    Row().intMethodKind = 23;
    const Sheet& qsa = Draw(&WriteSslRestraintLength2);
    EXPECT_TRUE(Has(qsa, "ＳＳＬ－ＣＥ   周面摩擦先端圧縮型"));
    EXPECT_TRUE(Has(qsa, "600")); // L2 of QSA is the catalogue's L3
    EXPECT_FALSE(Has(qsa, "1500"));
    EXPECT_EQ(pictures(qsa), 1);
}

TEST_F(SslReportTest, RestraintPageThreeSslCe)
{
    struct Case {
        float l2n;
        float l2;
        std::uint8_t kits;
        const char* sentence;
    };
    const std::vector<Case> cases = {
        {1850.0f, 2000.0f, 1,
         "この結果、標準固定金具付着長 L2sが 1500 (mm) であるから L2n ＞ L2sとなり、必要固定金具付着長 L2n "
         "よりも不足しているため、500 (mm) 単位で加算を行う。よって、エキステンションキットを1 (本) 使用し、L2 は "
         "2000 (mm) とする。"},
        {1500.0f, 1500.0f, 0,
         "この結果、標準固定金具付着長 L2sが 1500 (mm) であるから L2n ≦ L2sとなり、必要固定金具付着長 L2n "
         "を満たしている。よって、L2 は 1500 (mm) とする。"},
    };
    for (const Case& c : cases) {
        Row().sngLreq = c.l2n;
        Row().sngLbody = c.l2;
        Row().bytAddStep = c.kits;
        const Sheet& page = Draw(&WriteSslRestraintLength3);
        EXPECT_TRUE(HasParagraph(page, c.sentence)) << c.l2n;
        EXPECT_TRUE(Has(page, c.l2 == 2000.0f ? "2000" : "1500")) << c.l2n;
        EXPECT_TRUE(Has(page, "25")); // sheath 24.6 without decimals
        EXPECT_FALSE(Has(page, "24.6"));
        EXPECT_TRUE(Has(page, "13838"));
        EXPECT_TRUE(Has(page, "2600"));
        EXPECT_FALSE(Has(page, "以上より、"));
    }
}

TEST_F(SslReportTest, RestraintPageThreeQsa)
{
    struct Case {
        float l2n;
        bool ok;
        const char* sentence;
        const char* verdict;
    };
    const std::vector<Case> cases = {
        {600.0f, true,
         "この結果、標準耐荷体付着長 L2sが 600 (mm) であるから L2n ≦ L2s となり、必要耐荷体付着長 L2n "
         "を満たしている。よって、耐荷体の長さ L2 は 600 (mm) とする。",
         "600   (mm)    ≦  L2s  =  600   (mm)   ・・・　OK"},
        {742.0f, false,
         "この結果、標準耐荷体付着長 L2sが 600 (mm) であるから L2n ＞ L2s となり、必要耐荷体付着長 L2n "
         "よりも不足しているため、設計条件（設計アンカー力、削孔径など）を見直す必要がある。",
         "742   (mm)    ＞  L2s  =  600   (mm)   ・・・　OUT"},
    };
    for (const Case& c : cases) {
        Row().intMethodKind = 23;
        Row().sngLreq = c.l2n;
        Row().sngLtotal = 600.0f;
        state.UnitFlag = 1;
        const Sheet& page = Draw(&WriteSslRestraintLength3);
        EXPECT_TRUE(HasParagraph(page, c.sentence)) << c.l2n;
        EXPECT_TRUE(Has(page, c.verdict)) << c.l2n;
        EXPECT_TRUE(Has(page, "24.6")); // sheath with one decimal
        // The conclusion adopts L2 when the body suffices, and says OUT
        // when it does not, as one sentence (split over the boxes of L2's
        // name and value it stood with a gap inside).
        EXPECT_EQ(Has(page, "以上より、"), c.ok) << c.l2n;
        EXPECT_EQ(Has(page, "耐荷体の長さ　=　L2"), c.ok) << c.l2n;
        EXPECT_EQ(Has(page, "=  600  (mm)"), c.ok) << c.l2n;
        EXPECT_EQ(Has(page, "以上より、付着長が不足するため、設計条件を見直す必要がある。・・・ OUT"), !c.ok) << c.l2n;
        // A section of its own.
        EXPECT_TRUE(Has(page, "3．1")) << c.l2n;
    }
}

// ---- Closure length ---------------------------------------------------------------------

TEST_F(SslReportTest, ClosureWithoutAnAdoptableLength)
{
    struct Case {
        std::int16_t method;
        std::int16_t subType;
        const char* limit;
    };
    const std::vector<Case> cases = {
        {17, 0, "芯抜き閉塞長 hr は 1.5 m 以下とするため採用できない。・・・ OUT"},
        {17, 1, "芯抜き閉塞長 hr は 2.0 m 以下とするため採用できない。・・・ OUT"},
        {18, 0, "芯抜き閉塞長 hr は 2.0 m 以下とするため採用できない。・・・ OUT"},
        {18, 1, "芯抜き閉塞長 hr は 2.0 m 以下とするため採用できない。・・・ OUT"},
    };
    for (const Case& c : cases) {
        MakeSslMP(c.method);
        Row().sngExpLen = 0.0f;
        state.TmstCache[1].usrSta[c.subType].strSakuF = "2";
        Row().usrTendon.intStaNo = c.subType;
        const Sheet& page = Draw(c.method == 17 ? &WriteSslClosureLengthM : &WriteSslClosureLengthP);
        EXPECT_TRUE(Has(page, c.limit)) << c.method << " " << c.subType;
        EXPECT_FALSE(Has(page, "アンカー体長の決定")) << c.method; // no body length page
        EXPECT_TRUE(Has(page, "1.23"));                            // the computed length
    }
}

TEST_F(SslReportTest, ClosureOfSslMWithItsBodyLength)
{
    MakeSslMP(17);
    Row().intTendonNo = 0;
    state.CurrentAncData.bytAssType = 1; // rounding unit 1.0 m, not the unit system's
    const Sheet& page = Draw(&WriteSslClosureLengthM);
    EXPECT_TRUE(Has(page, "よって、採用する芯抜き閉塞長 hr は、1.5 m とする。"));
    EXPECT_TRUE(HasParagraph(
        page, "ただし、SSL-M型の標準芯抜き閉塞長は 1.0m であるが､算出した芯抜き閉塞長が標準タイプに満たない"
              "場合は hr = 1.0m とする。また、標準タイプを超える場合は、0.5m単位で増すものとする。"));
    EXPECT_FALSE(Has(page, "◆ 定着地盤が完全に粘土状の場合"));
    EXPECT_FALSE(Has(page, "◆ 定着地盤が風化岩で岩芯が残っている場合"));
    EXPECT_TRUE(Has(page, "2451.66")); // Td 250 tf x 9.80665 kN, as hr is worked
    EXPECT_TRUE(Has(page, "※ Td = 250.0 tf を SI に換算して計算する（1 tf = 9.80665 kN）。"));
    EXPECT_TRUE(Has(page, "0.500")); // k0
    EXPECT_TRUE(Has(page, "0.30"));  // Poisson ratio
    EXPECT_TRUE(Has(page, "30.00"));
    // Body length: three decimals, not rounded; the rounded La follows.
    EXPECT_TRUE(Has(page, "アンカー体長の決定"));
    EXPECT_TRUE(Has(page, "2.000"));
    EXPECT_TRUE(Has(page, "3.500"));
    EXPECT_TRUE(Has(page, "1.0 m 単位で切り上げ 3.5 m とする。"));
}

// On either ground the calculation takes hr in 0.5 m steps above the
// standard 1.5 m (here 2.0): both sentences say so, as the Word report does.
TEST_F(SslReportTest, ClosureOfSslPByGround)
{
    struct Case {
        std::int16_t ground;
        const char* formula;
        const char* comment;
        bool cohesion;
    };
    const std::vector<Case> cases = {
        {0, "◆ 定着地盤が完全に粘土状の場合",
         "ただし、SSL-P型の標準芯抜き閉塞長は 1.5m であるが､算出した芯抜き閉塞長が標準タイプに満たない場合は hr = 1.5m "
         "とする。また、標準タイプを超える場合は、0.5m単位で増すものとする。",
         true},
        {1, "◆ 定着地盤が風化岩で岩芯が残っている場合",
         "ただし、SSL-P型の標準芯抜き閉塞長は 1.5m であるが､算出した芯抜き閉塞長が標準タイプに満たない場合は hr = 1.5m "
         "とする。また、標準タイプを超える場合は、0.5m単位で増すものとする。",
         false},
    };
    for (const Case& c : cases) {
        MakeSslMP(18);
        Row().usrDetail.intDoshitu = c.ground;
        Row().sngExpLen = 2.0f;
        Row().sngLaDes = 4.0f;
        state.TendonCache[0].sngSslShiatutai = 1.75f;
        const Sheet& page = Draw(&WriteSslClosureLengthP);
        EXPECT_TRUE(Has(page, c.formula)) << c.ground;
        EXPECT_TRUE(HasParagraph(page, c.comment)) << c.ground;
        EXPECT_EQ(Has(page, "20.0"), c.cohesion) << c.ground;
        EXPECT_EQ(Has(page, "定着地盤の粘着力"), c.cohesion) << c.ground;
        // Body length with one decimal, not rounded to the unit: 1.75 + 2.0.
        EXPECT_TRUE(Has(page, "3.8")) << c.ground;
        EXPECT_TRUE(Has(page, "0.5 m 単位で切り上げ 4.0 m とする。")) << c.ground;
        EXPECT_TRUE(Has(page, "2.0")) << c.ground;
        // The bearing part is named as the result table names it.
        EXPECT_TRUE(Has(page, "La = Lp + hr =")) << c.ground;
        EXPECT_TRUE(Has(page, "Lp =")) << c.ground;
        EXPECT_TRUE(Has(page, "アンカー体長 La は、支圧体の長さ Lp と芯抜き閉塞長 hr との和とする。")) << c.ground;
    }
}

// ---- Failures ---------------------------------------------------------------------------

// A tendon entry or drilling class outside its list is an error naming it;
// the frame turns it into the print error (below).
TEST_F(SslReportTest, AnIndexOutsideItsListIsAnErrorNamingIt)
{
    struct Case {
        const char* name;
        Writer writer;
        std::int16_t method;
        const char* named;
    };
    const std::vector<Case> cases = {
        {"restraint 1", &WriteSslRestraintLength1, 4, "TendonCache(5)"},
        {"restraint 2", &WriteSslRestraintLength2, 23, "TendonCache(5)"},
        {"restraint 3", &WriteSslRestraintLength3, 4, "TendonCache(5)"},
        {"closure M", &WriteSslClosureLengthM, 17, "TendonCache(5)"},
        {"closure P", &WriteSslClosureLengthP, 18, "TendonCache(5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.method == 17 || c.method == 18)
            MakeSslMP(c.method);
        Row().intMethodKind = c.method;
        Row().intTendonNo = 5;
        PrepareReportTexts(state, 0);
        state.DialogMode = kModePreview;
        state.ReportFrame.intPageNo = 1;
        state.ReportFrame.intStartPage = 1;
        rpt.FormPath(FormFolder(state));
        rpt.Start();
        std::int16_t row = 0;
        try {
            c.writer(state, rpt, row);
            ADD_FAILURE() << "no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
        rpt.AbortDoc();
        Row().intTendonNo = 0;
    }

    // A design standard with no ground-bond entry of its own (the rounding
    // unit of La).
    state.CurrentAncData.bytAssType = 2;
    Row().intMethodKind = 17;
    Row().sngExpLen = 1.5f;
    PrepareReportTexts(state, 0);
    rpt.Start();
    try {
        std::int16_t closureRow = 0;
        WriteSslClosureLengthM(state, rpt, closureRow);
        ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find("usrCond(2)"), std::string::npos) << e.what();
    }
    rpt.AbortDoc();
    state.CurrentAncData.bytAssType = 0;

    // A drilling class the tendon has no diameter for.
    state.TmstCache[1].usrSta[1].strSakuF = "7";
    Row().intMethodKind = 4;
    PrepareReportTexts(state, 0);
    rpt.Start();
    std::int16_t row = 0;
    EXPECT_THROW(
        {
            try {
                WriteSslRestraintLength1(state, rpt, row);
            } catch (const VbError& e) {
                EXPECT_NE(std::string(e.what()).find("intSaku(7)"), std::string::npos) << e.what();
                throw;
            }
        },
        VbError);
    rpt.AbortDoc();
}

TEST_F(SslReportTest, AMissingTendonEndsTheReportRunOnce)
{
    state.PosCheckNo = 1;
    state.ReportWithCalcReport = 1;
    Row().intTendonNo = 3;
    // Counting composes the pages without reading the tendon.
    const std::int16_t pages = GetPageCount(state, rpt, sink, kKindReport);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    ASSERT_GE(pages, 3);
    // The preview of the restraint length's first page meets it.
    state.DialogMode = kModePreview;
    std::int16_t start = static_cast<std::int16_t>(pages - 2);
    PrintReport(state, rpt, sink, start);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "環境エラー");
    EXPECT_NE(sink.messages[0].text.find("TendonCache(3)"), std::string::npos) << sink.messages[0].text;
    EXPECT_FALSE(rpt.Running());
}

// The whole SSL-CE report prints its three restraint pages in order, the
// section numbers running on.
TEST_F(SslReportTest, SslCeReportPrintsItsThreePages)
{
    state.PosCheckNo = 1;
    state.ReportWithCalcReport = 1;
    const std::int16_t pages = GetPageCount(state, rpt, sink, kKindReport);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    ASSERT_GE(pages, 3);
    state.ReportPageCount = pages;
    state.DialogMode = kModePrint;
    rpt.OutDevice(2);
    jobs.fromPage = pages - 2;
    jobs.toPage = pages;
    std::int16_t start = 0;
    PrintReport(state, rpt, sink, start);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    ASSERT_EQ(jobs.printed, 3);
    EXPECT_TRUE(jobs.finished);
    const auto& sheets = jobs.sheets;
    const std::size_t n = sheets.size();
    EXPECT_TRUE(Has(sheets[n - 3], "アンカー体長の検討"));
    EXPECT_TRUE(Has(sheets[n - 2], "アンカー体の構造と破壊形状"));
    EXPECT_TRUE(Has(sheets[n - 1], "固定金具付着長の検討"));
    EXPECT_TRUE(Has(sheets[n - 1], std::to_string(pages)));
}

} // namespace ssl_test
} // namespace tarvek::anchor::basReport

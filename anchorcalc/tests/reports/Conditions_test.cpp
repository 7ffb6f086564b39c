// The design conditions at the head of the report and the list, the
// required restraint force and the design anchor force, drawn on the real
// report control over the shipped forms.

#include "anchorcalc/tests/reports/AnchorReportFixture.h"
#include "common/VbError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::anchor::basReport {
namespace Conditions_test {

using namespace test_fixture;
using reports::Box;

std::optional<Box> BoxOf(const Sheet& sheet, const std::string& text)
{
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<TextItem>(&item); t != nullptr && t->text == text)
            return t->box;
    return std::nullopt;
}

int CountOf(const Sheet& sheet, const std::string& text)
{
    const auto texts = TextsOf(sheet);
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// The page numbers printed in the header's corner.
int PageNumbersOn(const Sheet& sheet)
{
    int n = 0;
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<TextItem>(&item); t != nullptr && t->box.left == 17500 && t->box.top == 300)
            ++n;
    return n;
}

using Setup = std::function<void(AnchorState&)>;

// A landslide case and one row of a friction-tension method at α 45° with
// values that print apart from each other.
class ConditionsTest : public AnchorReportTest {
protected:
    void SetUp() override
    {
        AnchorReportTest::SetUp();
        state.CurrentAncData = typANCINF{};
        sink.messages.clear();
        MakeRows(1);
        state.PosCheckNo = 1;
        typANCINF& inf = state.CurrentAncData;
        inf.strDistName = "北山地区";
        inf.strLineName = "Ｎｏ．３測線";
        inf.strNote = "抑止工";
        inf.sngGRest = {50.0f, 490.0f};
        inf.sngGrade = 30.0f;
        inf.sngGHInterval = 2.5f;
        inf.intGPlateNum = 3;
        inf.sngPSafetyFac = 1.2f;
        inf.sngAngFri = 0.5f;
        inf.usrHor[0] = {0, 10.0f};
        inf.usrHor[1] = {0, 98.0f};
        inf.sngHInterval = 2.0f;
        inf.usrCond[0] = {5.0f, 4.0f, 2.5f, 0.5f};
        inf.usrCond[1] = {0.5f, 0.4f, 0.0f, 0.5f};
        inf.intTendonNum = 1;
        inf.sngAncNum = 2.0f;
        typCALRES& r = state.CalcRows[0];
        r.usrTendon.sngStrsAdh = {8.0f, 0.8f};
        r.dblAngle = 75.0;
        r.sngForceM = 60.0f;
        r.sngForceMCalc = 60.0f;
        r.sngTd = 50.0f;
        r.usrDetail.RSI_TauR = 1.3f;
        r.usrDetail.RSI_TauTa = 0.9f;
    }

    // Opens a run as the frame does: the texts of the row, the counters,
    // and unless counting the job with the first page's header when
    // `headed`.
    void Open(std::int16_t mode = kModePreview, std::int16_t start = 1, bool headed = true)
    {
        state.DialogMode = mode;
        PrepareReportTexts(state, 0);
        ReportFrameState& f = state.ReportFrame;
        f.intSection = {};
        f.intHeaderHeight = kHeaderHeight;
        f.intHeaderPage = 0;
        f.intStartPage = start;
        f.intPageNo = 1;
        if (mode == kModeCount)
            return;
        rpt.FormPath(FormFolder(state));
        rpt.Start();
        if (headed)
            ReportPages::DrawHeader(state, rpt, start);
    }

    void Close()
    {
        if (rpt.Running())
            rpt.End();
    }

    const Sheet& Page1() { return rpt.Document().Page(1); }

    // The design conditions of the report (kind 1) or the list (kind 0) on
    // a sheet of their own; the top margin where the next form would go.
    int Conditions(std::int16_t kind, bool headed = false)
    {
        Open(kModePreview, 1, headed);
        std::int16_t row = 0;
        EXPECT_EQ(WriteDesignConditions(state, rpt, kind, row), 0);
        const int top = rpt.TopMargin();
        Close();
        return top;
    }

    void ExpectClean()
    {
        for (const auto& p : rpt.Document().problems)
            ADD_FAILURE() << p.text;
    }
};

// ---- Design conditions -------------------------------------------------------

struct ConditionsCase {
    const char* name;
    Setup setup;
    int end; // top margin after the heading of the results, at 100 %
    std::vector<std::string> present;
    std::array<std::vector<std::string>, 2> presentByUnit;
    std::vector<std::string> absent;
};

TEST_F(ConditionsTest, DesignConditionsChooseTheirFormsInBothUnitSystems)
{
    // Cover 1000 + 4000, then the basis forms, the heading of the criteria
    // (600) over their form, then 500 + 510 around the results' heading.
    const std::vector<ConditionsCase> cases = {
        {"landslide per metre",
         [](AnchorState&) {},
         5000 + 2000 + 2000 + 600 + 2500 + 1010,
         {"アンカーの設計計算報告書", "30.00", "2.50", "3", "45.0", "引き止め効果", "ランクA(常時)",
          "ＳＴＫ(ＳＴＫ－１) ストランド", "■ 設計条件",
          "■ アンカーの仕様と設計基準（地盤工学会基準：周面摩擦抵抗と安全率）", "■ 計算結果"},
         {{{"tf/m", "50.00", "kgf/cm²", "8.00", "5.00", "2.5"}, {"kN/m", "490.0", "N/mm²", "0.80", "0.50", "2.5"}}},
         {"計画安全率", "－"}},
        {"slip angle not entered: left blank",
         [](AnchorState& s) { s.CurrentAncData.sngGrade = kNotEnteredSingle; },
         5000 + 2000 + 2000 + 600 + 2500 + 1010,
         {"2.50"},
         {},
         {"30.00"}},
        {"fixed Td: the layout alone",
         [](AnchorState& s) {
             s.CurrentAncData.IsFixTd = -1;
             s.CurrentAncData.bytEffClamp = 1;
             s.CurrentAncData.bytCalType = 0;
             s.CurrentAncData.intPrType = 1;
         },
         5000 + 2500 + 600 + 2500 + 1010,
         {"2.50", "3", "45.0"},
         {},
         {"■ 設計外力（地すべり力）", "抑止効果", "計画安全率", "2.0"}},
        {"tightening 2: no force form, still the layout",
         [](AnchorState& s) {
             s.CurrentAncData.bytEffClamp = 2;
             s.CurrentAncData.bytCalType = 0;
         },
         5000 + 2500 + 600 + 2500 + 1010,
         {"計画安全率", "1.20"},
         {},
         {"■ 設計外力（地すべり力）"}},
        {"tightening: friction of the slip surface",
         [](AnchorState& s) { s.CurrentAncData.bytEffClamp = 1; },
         5000 + 2500 + 2000 + 600 + 2500 + 1010,
         {"0.500", "(φ=26.565°)", "締め付け＋引き止め効果"},
         {},
         {}},
        {"shared force with PFs: zero a and m unwritten",
         [](AnchorState& s) {
             s.CurrentAncData.bytCalType = 0;
             s.CurrentAncData.intPrType = 1;
             s.CurrentAncData.sngGHInterval = 0.0f;
             s.CurrentAncData.intGPlateNum = 0;
         },
         5000 + 2000 + 3000 + 600 + 2500 + 1010,
         {"2.0", "1.20"},
         {{{"tf"}, {"kN"}}},
         {"0.00", "0", "tf/m", "kN/m"}},
        {"shared force without PFs",
         [](AnchorState& s) {
             s.CurrentAncData.intPrType = 1;
             s.CurrentAncData.sngGHInterval = 0.0f;
             s.CurrentAncData.intGPlateNum = 0;
         },
         5000 + 2000 + 2500 + 600 + 2500 + 1010,
         {"2.0"},
         {},
         {"0.00", "0"}},
        {"per metre: zeros are printed",
         [](AnchorState& s) {
             s.CurrentAncData.sngGHInterval = 0.0f;
             s.CurrentAncData.intGPlateNum = 0;
         },
         5000 + 2000 + 2000 + 600 + 2500 + 1010,
         {"0.00", "0"},
         {},
         {}},
        {"horizontal force per metre",
         [](AnchorState& s) { s.CurrentAncData.bytExtType = 1; },
         5000 + 3000 + 600 + 2500 + 1010,
         {"2.00", "45.0"},
         {{{"tf/m", "10.00"}, {"kN/m", "98.0"}}},
         {"引き止め効果"}},
        {"horizontal force per anchor",
         [](AnchorState& s) {
             s.CurrentAncData.bytExtType = 1;
             s.CurrentAncData.usrHor[0].bytHorUnit = 1;
         },
         // The force per anchor takes no interval line: 2400.
         5000 + 2400 + 600 + 2500 + 1010,
         {"45.0"},
         {{{"tf/本"}, {"kN/本"}}},
         {"2.00"}},
        {"horizontal force of unit 2: no basis form",
         [](AnchorState& s) {
             s.CurrentAncData.bytExtType = 1;
             s.CurrentAncData.usrHor[0].bytHorUnit = 2;
         },
         5000 + 600 + 2500 + 1010,
         {},
         {},
         {"45.0", "■ 設計外力（不足水平力）"}},
        {"external force kind 2: no basis form",
         [](AnchorState& s) { s.CurrentAncData.bytExtType = 2; },
         5000 + 600 + 2500 + 1010,
         {},
         {},
         {"45.0", "■ 設計外力（地すべり力）"}},
        {"allowable friction standard",
         [](AnchorState& s) { s.CurrentAncData.bytAssType = 1; },
         5000 + 4000 + 600 + 2000 + 1010,
         {"許容摩擦応力度", "■ アンカーの仕様と設計基準（日本建築学会指針：許容摩擦応力度）"},
         {{{"4.00", "8.00"}, {"0.40", "0.80"}}},
         {"ランクA(常時)", "2.5"}},
        {"standard 2: no friction form",
         [](AnchorState& s) { s.CurrentAncData.bytAssType = 2; },
         5000 + 4000 + 1010,
         {"■ 計算結果"},
         {},
         {"ＳＴＫ(ＳＴＫ－１) ストランド", "■ アンカーの仕様と設計基準（地盤工学会基準：周面摩擦抵抗と安全率）"}},
        {"RSI on ultimate friction: plain names",
         [](AnchorState& s) { s.CalcRows[0].intMethodKind = 20; },
         5000 + 4000 + 600 + 4000 + 1010,
         {"[増加率：1.3]", "0.90", "ランクA(常時)"},
         {{{"6.50", "8.00"}, {"0.65", "0.80"}}},
         {}},
        {"RSI on allowable friction: plain names",
         [](AnchorState& s) {
             s.CalcRows[0].intMethodKind = 20;
             s.CurrentAncData.bytAssType = 1;
         },
         5000 + 4000 + 600 + 3500 + 1010,
         {"[増加率：1.3]"},
         {{{"5.20", "8.00"}, {"0.52", "0.80"}}},
         {"ランクA(常時)"}},
        {"KTB: no tendon bond stress",
         [](AnchorState& s) { s.CalcRows[0].intMethodKind = 3; },
         5000 + 2000 + 2000 + 600 + 2500 + 1010,
         // A bond stress the method does not use is a dash without a unit.
         {"－", "ＳＴＫ(ＳＴＫ－１) ストランド"},
         {{{"kgf/cm²"}, {"N/mm²"}}},
         {"8.00", "0.80"}},
    };
    for (std::int16_t unit : {0, 1}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (unit == 1 ? " (SI)" : ""));
            SetUp();
            state.UnitFlag = unit;
            c.setup(state);
            EXPECT_EQ(Conditions(1), c.end);
            ASSERT_TRUE(sink.messages.empty());
            ASSERT_EQ(rpt.Document().PageCount(), 1);
            const Sheet& page = Page1();
            for (const auto& text : c.present)
                EXPECT_TRUE(Has(page, text)) << text;
            for (const auto& text : c.presentByUnit[static_cast<std::size_t>(unit)])
                EXPECT_TRUE(Has(page, text)) << text;
            for (const auto& text : c.absent)
                EXPECT_FALSE(Has(page, text)) << text;
            ExpectClean();
        }
    }
}

// The list covers rows of every angle and, with several tendon kinds, of
// every kind: those fields carry "－".
TEST_F(ConditionsTest, TheListShowsNoAngleAndNoTendonOfSeveralKinds)
{
    Conditions(0);
    EXPECT_TRUE(Has(Page1(), "アンカーの設計計算一覧表"));
    EXPECT_EQ(CountOf(Page1(), "－"), 1);
    EXPECT_FALSE(Has(Page1(), "45.0"));
    EXPECT_TRUE(Has(Page1(), "ＳＴＫ(ＳＴＫ－１) ストランド"));
    EXPECT_TRUE(Has(Page1(), "8.00"));

    state.CurrentAncData.intTendonNum = 2;
    Conditions(0);
    EXPECT_EQ(CountOf(Page1(), "－"), 3);
    EXPECT_FALSE(Has(Page1(), "ＳＴＫ(ＳＴＫ－１) ストランド"));
    EXPECT_FALSE(Has(Page1(), "8.00"));

    // The report names the row's tendon whatever the case holds.
    Conditions(1);
    EXPECT_TRUE(Has(Page1(), "ＳＴＫ(ＳＴＫ－１) ストランド"));
    EXPECT_TRUE(Has(Page1(), "45.0"));
    EXPECT_FALSE(Has(Page1(), "－"));
    ExpectClean();
}

TEST_F(ConditionsTest, SiteTextsArePaddedOrCutTo70Bytes)
{
    state.CurrentAncData.strNote = std::string(40, 'x') + "あいうえおかきくけこさしすせそたちつてと";
    Conditions(1);
    EXPECT_TRUE(Has(Page1(), "北山地区" + std::string(62, ' ')));
    EXPECT_TRUE(Has(Page1(), std::string(40, 'x') + "あいうえおかきくけこさしすせそ"));
    ExpectClean();
}

TEST_F(ConditionsTest, AtZoom50EveryStepIsHalved)
{
    const int end100 = Conditions(1);
    const int title100 = BoxOf(Page1(), "アンカーの設計計算報告書")->top;
    const int results100 = BoxOf(Page1(), "■ 計算結果")->top;
    state.PreviewZoom = 50;
    const int end50 = Conditions(1);
    const int title50 = BoxOf(Page1(), "アンカーの設計計算報告書")->top;
    const int results50 = BoxOf(Page1(), "■ 計算結果")->top;
    // A form's place at 100 % is twice the shift between the two zooms.
    EXPECT_EQ(2 * (title100 - title50), 1000);
    EXPECT_EQ(title50 - (title100 - 1000), 500);
    EXPECT_EQ(2 * (results100 - results50), 12600);
    EXPECT_EQ(end50, 6555);
    EXPECT_EQ(end100, 13110);
}

// Drawn on a sheet the report's run has already headed, the conditions add
// no second header; the list's sheet, not headed yet, gets its own.
TEST_F(ConditionsTest, OneHeaderPerSheet)
{
    Conditions(1, /*headed*/ true);
    EXPECT_EQ(PageNumbersOn(Page1()), 1);
    Conditions(0, /*headed*/ false);
    EXPECT_EQ(PageNumbersOn(Page1()), 1);
    EXPECT_TRUE(Has(Page1(), "1"));

    // A report shown before the list does not keep the list from heading
    // its first sheet.
    state.ReportWithCalcReport = 1;
    std::int16_t start = 1;
    state.DialogMode = kModePreview;
    PrintReport(state, rpt, sink, start);
    PrintList(state, rpt, sink, start);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    EXPECT_EQ(PageNumbersOn(Page1()), 1);
    EXPECT_TRUE(Has(Page1(), "アンカーの設計計算一覧表"));
}

TEST_F(ConditionsTest, AUnitSystemOutsideItsListIsThePrintErrorOnce)
{
    MakeRows(3);
    state.UnitFlag = 2;
    PrintListPages(0, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "環境エラー");
    EXPECT_NE(sink.messages[0].text.find("pintUnit(2)"), std::string::npos);
    EXPECT_EQ(jobs.printed, 0);
    EXPECT_TRUE(jobs.aborted);
}

// The simple report of the automatic design draws some of these forms too
// and fills fields of its own choosing: each form carries them all.
TEST_F(ConditionsTest, TheFormsCarryTheSimpleReportsFields)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> forms = {
        {"地すべり1-1.jfm", {"単位", "Pr_SI", "θ"}},
        {"地すべり1-2.jfm", {"単位", "Pr_SI", "θ", "tanφ", "φ"}},
        {"地すべり2-1.jfm", {"PFs", "a", "m", "α", "効果"}},
        {"地すべり2-2.jfm", {"a", "m", "α", "効果"}},
        {"共通B-RSI1.jfm",
         {"アンカーランク", "τ", "Fs", "テンドンタイプ", "記号1", "記号2", "記号3", "τb", "τta", "τR"}},
        {"共通B-RSI2.jfm", {"τa", "テンドンタイプ", "記号1", "記号2", "記号3", "τb", "τta", "τR"}},
        {"共通B-1.jfm", {"アンカーランク", "τ_SI", "Fs", "τb_SI", "τb_なし", "テンドンタイプ", "記号1", "記号2"}},
        {"共通B-2.jfm", {"τa_SI", "τb_SI", "τb_なし", "テンドンタイプ", "記号1", "記号2"}},
        {"共通C.jfm", {}},
    };
    rpt.FormPath(FormFolder(state));
    rpt.Start();
    for (const auto& [name, fields] : forms) {
        rpt.FormName(name);
        for (const auto& field : fields)
            EXPECT_NO_THROW(rpt.SetFieldText(field, "1")) << name << " " << field;
        EXPECT_NO_THROW(rpt.DrawForm()) << name;
    }
    rpt.End();
}

// ---- Required restraint force --------------------------------------------------

struct RequiredCase {
    const char* name;
    Setup setup;
    int end; // top margin after the chapter under the allowable-friction standard
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

TEST_F(ConditionsTest, RequiredForceFormsAndSteps)
{
    const std::vector<RequiredCase> cases = {
        {"landslide",
         [](AnchorState&) {},
         1000 + 5000 + 5500 + 3400 + 800,
         {"1", "1．1", "1．1．1", "1．1．2", "1．1．3", "50.00", "(tf/m)", "30.00", "2.50", "3", "45.0", "75.00",
          "引き止め効果", "日本建築学会", "摩擦引張型", "（4）", "8.00"},
         {"計画安全率", "すべり面の内部摩擦角", "ランクA(常時)"}},
        {"with the planned safety factor",
         [](AnchorState& s) { s.CurrentAncData.bytCalType = 0; },
         1000 + 5800 + 5500 + 3400 + 800,
         {"（3）", "計画安全率", "PFs", "=", "1.20"},
         {}},
        {"tightening adds the friction line",
         [](AnchorState& s) { s.CurrentAncData.bytEffClamp = 1; },
         1000 + 5000 + 6300 + 3400 + 800,
         {"（6）", "すべり面の内部摩擦角", "tanφ", "0.500", "(φ=26.565°)"},
         {"（7）"}},
        {"shared force: zero a and m unwritten",
         [](AnchorState& s) {
             s.CurrentAncData.intPrType = 1;
             s.CurrentAncData.bytEffClamp = 1;
             s.CurrentAncData.sngGHInterval = 0.0f;
             s.CurrentAncData.intGPlateNum = 0;
         },
         1000 + 5000 + 7100 + 3400 + 800,
         {"（7）", "2.0", "(tf)"},
         {"0.00", "0", "(tf/m)"}},
        {"slip angle not entered: left blank",
         [](AnchorState& s) { s.CurrentAncData.sngGrade = kNotEnteredSingle; },
         1000 + 5000 + 5500 + 3400 + 800,
         {"50.00"},
         {"30.00"}},
        {"fixed Td",
         [](AnchorState& s) { s.CurrentAncData.IsFixTd = -1; },
         1000 + 6000 + 3400 + 800,
         {"1．1．1", "1．1．2", "2.50", "3", "45.0"},
         {"1．1．3", "50.00"}},
        {"horizontal force per metre",
         [](AnchorState& s) { s.CurrentAncData.bytExtType = 1; },
         1000 + 3800 + 2200 + 3400 + 800,
         {"1．1．2", "10.00", "(tf/m)", "2.00", "45.0"},
         {"1．1．3"}},
        {"horizontal force per anchor",
         [](AnchorState& s) {
             s.CurrentAncData.bytExtType = 1;
             s.CurrentAncData.usrHor[0].bytHorUnit = 1;
         },
         1000 + 3800 + 1400 + 3400 + 800,
         {"(tf/本)", "45.0"},
         {"2.00"}},
        {"horizontal force of unit 2: empty unit, no layout form",
         [](AnchorState& s) {
             s.CurrentAncData.bytExtType = 1;
             s.CurrentAncData.usrHor[0].bytHorUnit = 2;
         },
         1000 + 3800 + 3400 + 800,
         {"10.00"},
         {"(tf/m)", "(tf/本)", "45.0"}},
        {"KTB: no tendon bond stress",
         [](AnchorState& s) { s.CalcRows[0].intMethodKind = 3; },
         1000 + 5000 + 5500 + 3400,
         {"荷重分散型", "日本建築学会"},
         {"テンドンの許容付着応力度"}},
        {"SSL-CE: the association's standard",
         [](AnchorState& s) { s.CalcRows[0].intMethodKind = 4; },
         1000 + 5000 + 5500 + 3400 + 800,
         {"SSLアンカー協会", "周面摩擦先端圧縮型"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        state.CurrentAncData.bytAssType = 1;
        c.setup(state);
        Open();
        std::int16_t row = 0;
        // Under the allowable-friction standard the next chapter goes on on
        // the same sheet.
        EXPECT_EQ(WriteRequiredForce(state, rpt, row), 0);
        EXPECT_EQ(rpt.TopMargin(), c.end);
        EXPECT_EQ(state.ReportFrame.intPageNo, 1);
        Close();
        ASSERT_TRUE(sink.messages.empty());
        for (const auto& text : c.present)
            EXPECT_TRUE(Has(Page1(), text)) << text;
        for (const auto& text : c.absent)
            EXPECT_FALSE(Has(Page1(), text)) << text;
        ExpectClean();
    }
}

TEST_F(ConditionsTest, RequiredForceUnderSiWritesTheSiFields)
{
    state.UnitFlag = 1;
    state.CurrentAncData.bytAssType = 1;
    Open();
    std::int16_t row = 0;
    WriteRequiredForce(state, rpt, row);
    Close();
    for (const char* text : {"490.0", "(kN/m)", "0.80", "(N/mm"})
        EXPECT_TRUE(Has(Page1(), text)) << text;

    state.CurrentAncData.bytExtType = 1;
    Open();
    WriteRequiredForce(state, rpt, row);
    Close();
    EXPECT_TRUE(Has(Page1(), "98.0"));
    EXPECT_TRUE(Has(Page1(), "(kN/m)"));
    ExpectClean();
}

// Under the ultimate-friction standard the chapter ends its sheet, whose
// tendon bond stress table fills it. A wedge, KTB or SuperMC row has no
// such table: under an insufficient horizontal force (a few lines) its
// friction basis goes on under the conditions, which else stood alone on a
// sheet a third full; under a landslide force the sheet is full. Counting
// breaks the same pages.
TEST_F(ConditionsTest, TheUltimateStandardEndsTheSheet)
{
    struct Case {
        std::int16_t method;
        std::uint8_t extType;
        bool ends;
        // A SuperMC row with Td given has no anchor force chapter to share
        // the friction's next page with: its friction basis fills that one.
        std::int16_t fixTd = 0;
    };
    for (const Case& c : {Case{0, 0, true}, Case{3, 0, true}, Case{8, 0, true}, Case{22, 0, true}, Case{0, 1, true},
                          Case{3, 1, false}, Case{8, 1, false}, Case{22, 1, false}, Case{8, 1, true, -1}}) {
        SCOPED_TRACE(std::to_string(c.method) + "/" + std::to_string(c.extType) + "/" + std::to_string(c.fixTd));
        state.CalcRows[0].intMethodKind = c.method;
        state.CurrentAncData.bytExtType = c.extType;
        state.CurrentAncData.IsFixTd = c.fixTd;
        Open();
        std::int16_t row = 0;
        EXPECT_EQ(WriteRequiredForce(state, rpt, row), c.ends ? 1 : 0);
        EXPECT_EQ(state.ReportFrame.intPageNo, c.ends ? 2 : 1);
        Close();
        EXPECT_EQ(rpt.Document().PageCount(), 1);
        EXPECT_TRUE(Has(Page1(), "地盤工学会"));
        EXPECT_TRUE(Has(Page1(), "ランクA(常時)"));
        EXPECT_EQ(Has(Page1(), "テンドンの許容付着応力度"), c.method == 0);

        Open(kModeCount);
        EXPECT_EQ(WriteRequiredForce(state, rpt, row), 0);
        EXPECT_EQ(state.ReportFrame.intPageNo, c.ends ? 2 : 1);
    }
}

class ConditionsTablesTest : public ConditionsTest {
protected:
    void SetUp() override
    {
        ConditionsTest::SetUp();
        CriteriaTables& t = state.Criteria;
        for (std::size_t u = 0; u < 2; ++u) {
            const std::string prefix = u == 0 ? "g" : "s";
            for (std::size_t i = 0; i < 5; ++i) {
                const float base = u == 0 ? 10.0f : 1.0f;
                t.pusrIniSK00.strKyodo[u][i] = prefix + "強度" + std::to_string(i);
                t.pusrIniSK03.strKyodo[u][i] = prefix + "強度" + std::to_string(i);
                t.pusrIniSK09.strKyodo[u][i] = prefix + "強度" + std::to_string(i);
                t.pusrIniSK03.sngTau[u][i] = base + 0.25f * static_cast<float>(i);
                t.pusrIniSK09.sngTau[u][i] = base + 0.25f * static_cast<float>(i);
                for (std::size_t j = 0; j < 4; ++j)
                    t.pusrIniSK00.sngTau[u][i][j] = base + static_cast<float>(i) + 0.25f * static_cast<float>(j);
            }
            for (std::size_t i = 0; i < 4; ++i) {
                t.pusrIniSK4.strKyodo[u][i] = prefix + "強度" + std::to_string(i);
                t.pusrIniSK4.sngTau[i][u] = (u == 0 ? 10.0f : 1.0f) + static_cast<float>(i);
            }
            for (std::size_t sheath = 0; sheath < 3; ++sheath)
                for (std::size_t ground = 0; ground < 2; ++ground)
                    t.pusrIniSK06.sngTau[u][sheath][ground] =
                        (u == 0 ? 10.0f : 1.0f) + static_cast<float>(sheath) + 0.5f * static_cast<float>(ground);
        }
        // One empty cell per table.
        t.pusrIniSK00.sngTau[0][3][3] = 0.0f;
        t.pusrIniSK03.sngTau[0][4] = 0.0f;
        t.pusrIniSK09.sngTau[0][4] = 0.0f;
        t.pusrIniSK4.sngTau[3][0] = 0.0f;
        t.pusrIniSK06.sngTau[0][2][1] = 0.0f;
        t.pusrIniSK07.sngTau = {1.5f, 1.0f};
        t.pusrIniSK08.sngTau = 1.25f;
        for (auto* ref : {&t.pusrIniSK00.strRef, &t.pusrIniSK03.strRef, &t.pusrIniSK09.strRef, &t.pusrIniSK4.strRef,
                          &t.pusrIniSK06.strRef, &t.pusrIniSK07.strRef, &t.pusrIniSK08.strRef})
            *ref = {"グラウンドアンカー設計・施工基準", "平成24年版"};
    }

    const Sheet& Draw(std::int16_t method)
    {
        state.CalcRows[0].intMethodKind = method;
        state.CurrentAncData.bytEffClamp = 1;
        state.CurrentAncData.intPrType = 1;
        state.CurrentAncData.bytCalType = 0;
        Open();
        std::int16_t row = 0;
        EXPECT_EQ(WriteRequiredForce(state, rpt, row), 1);
        Close();
        return Page1();
    }
};

struct TableCase {
    std::int16_t method;
    std::vector<std::string> present;
    bool zeroWritten; // the empty cell prints "0.00"
};

TEST_F(ConditionsTablesTest, ReferenceTablesOfTheUltimateStandard)
{
    const std::vector<TableCase> cases = {
        // Every value to 0.01, as the pages print every stress, but SHS.
        {2, {"g強度0", "g強度3", "10.00", "12.00", "(kgf/cm"}, true},
        {4, {"g強度4", "10.00", "10.75", "(kgf/cm"}, false},
        {23, {"g強度4", "10.00", "10.75"}, false},
        // SHS to 0.1, as the Word report's table prints the association's
        // values (its empty cell "0.0").
        {15, {"10.0", "10.5", "12.0", "0.0", "(kgf/cm"}, false},
        {20, {"1.50", "1.00"}, false},
        {21, {"1.25"}, false},
        {5, {"g強度0", "g強度3", "10.00", "13.50", "(kgf/cm"}, false},
        {18, {"g強度3", "13.25"}, false},
        // A method with a bond stress but no table of its own shows the
        // general one, as the Word report does.
        {0, {"g強度0", "g強度3", "10.00", "13.50", "(kgf/cm"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        const Sheet& page = Draw(c.method);
        for (const auto& text : c.present)
            EXPECT_TRUE(Has(page, text)) << text;
        EXPECT_EQ(Has(page, "0.00"), c.zeroWritten);
        EXPECT_TRUE(Has(page, "出典：グラウンドアンカー設計・施工基準"));
        EXPECT_TRUE(Has(page, "平成24年版"));
        ExpectClean();
    }
    // Method 11 has none.
    const Sheet& page = Draw(11);
    EXPECT_FALSE(Has(page, "出典：グラウンドアンカー設計・施工基準"));
    EXPECT_FALSE(Has(page, "g強度0"));
}

// The QSA criteria file holds SI values only (its built-in τb3 1.6 N/mm²):
// a gravitational report shows them with their unit instead of a table of
// empty cells under "(kgf/cm²)".
TEST_F(ConditionsTablesTest, QsaTableOfSiValuesOnlyInAGravitationalReport)
{
    typIniSK03& k = state.Criteria.pusrIniSK09;
    k.strKyodo[0] = {};
    k.sngTau[0] = {};
    k.strKyodo[1] = {"15", "18", "24", "30", "40以上"};
    k.sngTau[1] = {0.0f, 0.0f, 1.6f, 0.0f, 0.0f};
    const Sheet& page = Draw(23);
    for (const char* text : {"15", "24", "40以上", "1.60", "(N/mm"})
        EXPECT_TRUE(Has(page, text)) << text;
    ExpectClean();
}

TEST_F(ConditionsTablesTest, UnderSiTheTablesKeepTheirNamesAndTakeTheSiValues)
{
    state.UnitFlag = 1;
    const Sheet& page = Draw(5);
    EXPECT_TRUE(Has(page, "s強度0"));
    EXPECT_FALSE(Has(page, "g強度0"));
    EXPECT_TRUE(Has(page, "1.00"));
    EXPECT_TRUE(Has(page, "4.75"));
    EXPECT_TRUE(Has(page, "(N/mm"));
    ExpectClean();
}

// ---- Numbering on pages that are not drawn -------------------------------------

TEST_F(ConditionsTest, PagesNotDrawnNumberAsDrawnOnes)
{
    for (std::int16_t fixed : {0, -1}) {
        for (std::uint8_t ext : {0, 1}) {
            SCOPED_TRACE(std::to_string(ext) + (fixed != 0 ? " fixed Td" : ""));
            SetUp();
            state.CurrentAncData.bytExtType = ext;
            state.CurrentAncData.IsFixTd = fixed;
            std::int16_t row = 0;
            Open();
            WriteRequiredForce(state, rpt, row);
            const auto drawn = state.ReportFrame.intSection;
            Close();
            Open(kModeCount);
            EXPECT_EQ(WriteRequiredForce(state, rpt, row), 0);
            EXPECT_EQ(state.ReportFrame.intSection, drawn);
            EXPECT_EQ(state.ReportFrame.intPageNo, 2);
        }
    }

    // The second page of a preview carries the numbers of a full run.
    SetUp();
    Open(kModePreview, 2);
    std::int16_t row = 0;
    EXPECT_EQ(WriteRequiredForce(state, rpt, row), 0);
    EXPECT_EQ(WriteDesignAnchorForce(state, rpt, row), 1);
    Close();
    ASSERT_EQ(rpt.Document().PageCount(), 1);
    for (const char* text : {"2", "1．2", "1．2．1", "1．2．2"})
        EXPECT_TRUE(Has(Page1(), text)) << text;
    EXPECT_FALSE(Has(Page1(), "1．1．3"));
}

// ---- Design anchor force ---------------------------------------------------------

struct AnchorForceCase {
    const char* name;
    Setup setup;
    int end;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

TEST_F(ConditionsTest, DesignAnchorForceFormsAndSteps)
{
    const std::string general = "引き止め効果：Po・cos(α＋θ)　締め付け効果：Po・sin(α＋θ)・tanφ";
    const std::string td = "　以上より、１本当たりの設計アンカー力（Td）は、 50.00 tf/本 となる。";
    const std::string raised = "　ここで Po＜Pr となるので、安全をみて Po = Pr = 60.00 tf/m とする。";
    const std::vector<AnchorForceCase> cases = {
        {"restraining effect, no PFs",
         [](AnchorState&) {},
         1000 + 11000 + 5000 + 500 + 5000,
         {general, "cos(75.00)", "50.0", "60.00", "(tf/m)", "60.00×2.50", "3", "50.00", "(tf/本)", td, "1．2",
          "1．2．1", "1．2．2"},
         {raised}},
        {"Po raised to Pr",
         [](AnchorState& s) { s.CalcRows[0].sngForceMCalc = 40.0f; },
         1000 + 11000 + 5000 + 500 + 500 + 500 + 5000,
         {raised, "40.00", td},
         {}},
        {"Po raised to Pr, force shared by n anchors",
         [](AnchorState& s) {
             s.CalcRows[0].sngForceMCalc = 40.0f;
             s.CurrentAncData.intPrType = 1;
         },
         1000 + 11000 + 5000 + 500 + 500 + 500 + 5000,
         {raised, "(tf)", "60.00", "2.000"},
         {"(tf/m)", "60.00×2.50"}},
        {"restraining with PFs",
         [](AnchorState& s) { s.CurrentAncData.bytCalType = 0; },
         1000 + 10500 + 5000 + 500 + 5000,
         {"1.20×cos(75.00)", "Po ＝ Pr ／ {PFs・cos(α＋θ) ＋ sin(α＋θ)・tanφ}"},
         {general}},
        {"both effects with PFs",
         [](AnchorState& s) {
             s.CurrentAncData.bytCalType = 0;
             s.CurrentAncData.bytEffClamp = 1;
         },
         1000 + 10500 + 5000 + 500 + 5000,
         {"1.20×cos(75.00)＋sin(75.00)×0.50000"},
         {}},
        {"both effects",
         [](AnchorState& s) { s.CurrentAncData.bytEffClamp = 1; },
         1000 + 11000 + 5000 + 500 + 5000,
         {"cos(75.00)＋sin(75.00)×0.50000"},
         {}},
        {"tightening alone takes the general mechanism",
         [](AnchorState& s) {
             s.CurrentAncData.bytCalType = 0;
             s.CurrentAncData.bytEffClamp = 1;
             s.CurrentAncData.bytEffPul = 0;
         },
         1000 + 11000 + 5000 + 500 + 5000,
         {general, "sin(75.00)×0.50000"},
         {}},
        {"horizontal force per metre",
         [](AnchorState& s) {
             s.CurrentAncData.bytExtType = 1;
             s.CalcRows[0].sngForceM = 10.0f;
         },
         1000 + 6500,
         {"1．1．3", "Po・a", "10.00×2.00", "cos(45.0)", "50.00", "(tf/本)", "tf/本"},
         {general}},
        {"horizontal force per anchor",
         [](AnchorState& s) {
             s.CurrentAncData.bytExtType = 1;
             s.CurrentAncData.usrHor[0].bytHorUnit = 1;
             s.CalcRows[0].sngForceM = 10.0f;
         },
         1000 + 6500,
         {"Po", "10.00", "cos(45.0)"},
         {"Po・a"}},
        {"horizontal force of unit 2",
         [](AnchorState& s) {
             s.CurrentAncData.bytExtType = 1;
             s.CurrentAncData.usrHor[0].bytHorUnit = 2;
             s.CalcRows[0].sngForceM = 10.0f;
         },
         1000 + 6500,
         {"cos(45.0)", "50.00", "(tf/本)"},
         {"Po", "Po・a", "10.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setup(state);
        Open();
        // As the required force chapter leaves the numbers.
        state.ReportFrame.intSection = {1, 1, static_cast<std::int16_t>(state.CurrentAncData.bytExtType == 1 ? 2 : 3)};
        std::int16_t row = 0;
        // The row is an ordinary one with its specification: the tendon's
        // chapter follows, and a horizontal force's few lines go on into it
        // half a line below, on the same page.
        const bool goesOn = state.CurrentAncData.bytExtType == 1;
        EXPECT_EQ(WriteDesignAnchorForce(state, rpt, row), goesOn ? 0 : 1);
        EXPECT_EQ(rpt.TopMargin(), c.end + (goesOn ? 500 : 0));
        EXPECT_EQ(state.ReportFrame.intPageNo, goesOn ? 1 : 2);
        Close();
        ASSERT_TRUE(sink.messages.empty());
        ASSERT_EQ(rpt.Document().PageCount(), 1);
        for (const auto& text : c.present)
            EXPECT_TRUE(Has(Page1(), text)) << text;
        for (const auto& text : c.absent)
            EXPECT_FALSE(Has(Page1(), text)) << text;
        ExpectClean();
    }
}

// The insufficient horizontal force goes on into the chapter after it when
// that is the short chapter that checks Td (the tendon's allowable tension,
// or the SSL fracture load); it ends its page before the bond chapter of
// KTB and SuperMC, before the end of a row without a specification, and
// the landslide's force always. Page and chapter numbers are the same when
// the page is counted.
TEST_F(ConditionsTest, AHorizontalForceGoesOnIntoTheChapterThatChecksTd)
{
    struct Case {
        const char* name;
        std::uint8_t extType;
        std::int16_t method;
        std::int16_t tenStatus;
        bool goesOn;
    };
    const Case cases[] = {
        {"ordinary row", 1, 0, 0, true},
        {"ordinary row without a specification", 1, 0, -1, false},
        {"KTB", 1, 3, 0, false},
        {"SuperMC", 1, 8, 0, false},
        {"SSL-M: the fracture load follows", 1, 17, 0, true},
        {"SSL-P without a specification", 1, 18, -1, false},
        {"wedge", 1, 22, 0, true},
        {"landslide force", 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::int16_t mode : {kModePreview, kModeCount}) {
            SetUp();
            state.CurrentAncData.bytExtType = c.extType;
            typCALRES& r = state.CalcRows[0];
            r.intMethodKind = c.method;
            r.intTenStatus = c.tenStatus;
            r.sngLaDes = 4.0f;
            Open(mode);
            std::int16_t row = 0;
            const std::int16_t drawn = mode == kModeCount ? 0 : 1;
            EXPECT_EQ(WriteDesignAnchorForce(state, rpt, row), c.goesOn ? 0 : drawn);
            EXPECT_EQ(state.ReportFrame.intPageNo, c.goesOn ? 1 : 2);
            Close();
        }
    }
}

// The calculation takes Td up to 0.1 of its unit: where the formula's own
// result, from the printed values, reads otherwise, the result line says
// so. Po 30.00 tf per anchor at 20°: 30.00 / cos 20° = 31.925, Td 32.0; in
// SI 300.0 kN: 319.25, Td 319.3; Po 10.00 tf at 0°: 10.00, Td 10.0, no note;
// a landslide force 60.00 tf/m × 2.50 m over 3 rows: 50.00, Td 50.0, none;
// over 4 rows 37.50, Td 37.5, none; over 7 rows 21.428..., Td 21.5.
TEST_F(ConditionsTest, ARoundedDesignAnchorForceSaysSoBesideItsFormula)
{
    struct Case {
        const char* name;
        std::int16_t unit;
        std::uint8_t extType;
        float angle;
        float po;
        float td;
        std::int16_t rows;
        const char* note; // nullptr: none
    };
    const Case cases[] = {
        {"per anchor, gravitational", 0, 1, 20.0f, 30.0f, 32.0f, 3, "※ 31.93 tf/本 を 0.1 tf 単位に切り上げ"},
        {"per anchor, SI", 1, 1, 20.0f, 300.0f, 319.3f, 3, "※ 319.25 kN/本 を 0.1 kN 単位に切り上げ"},
        {"per anchor, nothing rounded", 0, 1, 0.0f, 10.0f, 10.0f, 3, nullptr},
        {"landslide, nothing rounded", 0, 0, 20.0f, 60.0f, 50.0f, 3, nullptr},
        {"landslide over four rows", 0, 0, 20.0f, 60.0f, 37.5f, 4, nullptr},
        {"landslide rounded up", 0, 0, 20.0f, 60.0f, 21.5f, 7, "※ 21.43 tf/本 を 0.1 tf 単位に切り上げ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        state.UnitFlag = c.unit;
        state.IncAngles = {c.angle};
        typANCINF& inf = state.CurrentAncData;
        inf.bytExtType = c.extType;
        inf.usrHor[0].bytHorUnit = 1;
        inf.intGPlateNum = c.rows;
        typCALRES& r = state.CalcRows[0];
        r.sngForceM = c.po;
        r.sngForceMCalc = c.po;
        r.sngTd = c.td;
        Open();
        std::int16_t row = 0;
        WriteDesignAnchorForce(state, rpt, row);
        Close();
        int notes = 0;
        for (const std::string& text : TextsOf(Page1()))
            if (text.find("単位に") != std::string::npos) {
                ++notes;
                EXPECT_TRUE(c.note != nullptr && text == c.note) << text;
            }
        EXPECT_EQ(notes, c.note != nullptr ? 1 : 0);
    }
}

TEST_F(ConditionsTest, DesignAnchorForcePatternsUnderSi)
{
    state.UnitFlag = 1;
    state.CalcRows[0].sngForceMCalc = 40.0f;
    Open();
    std::int16_t row = 0;
    WriteDesignAnchorForce(state, rpt, row);
    Close();
    for (const char* text :
         {"490.0", "40.0", "60.0×2.50", "(kN/m)", "　ここで Po＜Pr となるので、安全をみて Po = Pr = 60.0 kN/m とする。",
          "　以上より、１本当たりの設計アンカー力（Td）は、 50.0 kN/本 となる。"})
        EXPECT_TRUE(Has(Page1(), text)) << text;

    state.CurrentAncData.bytExtType = 1;
    state.CalcRows[0].sngForceM = 98.0f;
    Open();
    WriteDesignAnchorForce(state, rpt, row);
    Close();
    EXPECT_TRUE(Has(Page1(), "98.0×2.00"));
    EXPECT_TRUE(Has(Page1(), "kN/本"));
    EXPECT_EQ(CountOf(Page1(), "50.0"), 2);
    ExpectClean();
}

// An external force of kind 2 has no derivation: a drawn run leaves a
// headed sheet, a count run one page.
TEST_F(ConditionsTest, AnUnknownExternalForceBreaksAnEmptyPage)
{
    state.CurrentAncData.bytExtType = 2;
    Open();
    std::int16_t row = 0;
    EXPECT_EQ(WriteDesignAnchorForce(state, rpt, row), 1);
    Close();
    ASSERT_EQ(rpt.Document().PageCount(), 1);
    EXPECT_EQ(TextsOf(Page1()), std::vector<std::string>{"1"});

    Open(kModeCount);
    EXPECT_EQ(WriteDesignAnchorForce(state, rpt, row), 0);
    EXPECT_EQ(state.ReportFrame.intPageNo, 2);
    EXPECT_EQ(state.ReportFrame.intSection, (std::array<std::int16_t, 3>{}));
}

// A row whose angle lies outside the angle list ends the report in one
// print error naming it.
TEST_F(ConditionsTest, AnAngleOutsideItsListIsThePrintErrorOnce)
{
    state.CalcRows[0].intIncNo = 5;
    // Each writer leaves the error naming the list to the run.
    const std::vector<std::pair<const char*, std::function<void()>>> writers = {
        {"conditions",
         [&] {
             std::int16_t row = 0;
             WriteDesignConditions(state, rpt, 1, row);
         }},
        {"required force",
         [&] {
             std::int16_t row = 0;
             WriteRequiredForce(state, rpt, row);
         }},
        {"design anchor force",
         [&] {
             std::int16_t row = 0;
             WriteDesignAnchorForce(state, rpt, row);
         }},
    };
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        state.CurrentAncData.bytExtType = 1;
        Open();
        try {
            write();
            ADD_FAILURE() << "no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kSubscriptOutOfRange);
            EXPECT_NE(std::string(e.what()).find("IncAngles(5)"), std::string::npos);
        }
        rpt.AbortDoc();
    }

    // The run shows it once and ends.
    state.CurrentAncData.bytExtType = 0;
    state.ReportWithCalcReport = 1;
    state.DialogMode = kModePreview;
    std::int16_t start = 1;
    PrintReport(state, rpt, sink, start);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "環境エラー");
    EXPECT_NE(sink.messages[0].text.find("IncAngles(5)"), std::string::npos);
    EXPECT_FALSE(rpt.Running());
}

} // namespace Conditions_test
} // namespace tarvek::anchor::basReport

// The result tables under the design conditions and the skin friction
// chapter, drawn on the real control over the shipped forms (a field a form
// lacks is error 1043, so every run checks its forms too).

#include "AnchorReportFixture.h"

#include "anchorcalc/engine/MethodKinds.h"
#include "anchorcalc/engine/basAncIni.h"
#include "common/VbError.h"
#include "platform/reports/engine/PageForm.h"

#include <functional>
#include <optional>

namespace tarvek::anchor::basReport {
namespace result_tables_test {

using namespace test_fixture;
using reports::LineItem;

using Writer = std::function<std::int16_t(AnchorState&, ReportControl&, std::int16_t&)>;

// The top of the first text `text` on the sheet.
std::optional<int> TopOf(const Sheet& sheet, const std::string& text)
{
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<TextItem>(&item); t != nullptr && t->text == text)
            return t->box.top;
    return std::nullopt;
}

// The top of the lowest text `text` on the sheet (the result table stands
// under the design conditions).
std::optional<int> LowestTopOf(const Sheet& sheet, const std::string& text)
{
    std::optional<int> top;
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<TextItem>(&item); t != nullptr && t->text == text)
            if (!top || t->box.top > *top)
                top = t->box.top;
    return top;
}

// Whether the result table (the texts at and below its head "傾角") holds
// `text`: the design conditions above it print values of their own.
bool TableHas(const Sheet& sheet, const std::string& text)
{
    const auto head = LowestTopOf(sheet, "傾角");
    if (!head)
        return false;
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<TextItem>(&item); t != nullptr && t->text == text && t->box.top >= *head)
            return true;
    return false;
}

// The heights of the heavy rules across the whole body at or below `top`:
// table tops and the rules that close a table.
std::vector<int> HeavyRulesBelow(const Sheet& sheet, int top)
{
    std::vector<int> ys;
    for (const auto& item : sheet.items)
        if (const auto* l = std::get_if<LineItem>(&item);
            l != nullptr && l->y1 == l->y2 && l->x1 == 1000 && l->x2 == 20000 && l->width == 20 && l->y1 >= top)
            ys.push_back(l->y1);
    return ys;
}

// One row of a calculation with its tendon entry, over the factory criteria.
class ResultTablesTest : public AnchorReportTest {
protected:
    void SetUp() override
    {
        AnchorReportTest::SetUp();
        ASSERT_TRUE(basAncIni::LoadAllIni(state.Criteria, state.DataPath, sink));
        MakeRows(1);
        typCALRES& r = Row();
        r.sngTd = 12.34f;
        r.sngLt = 3.25f;    // RSI: lsa'
        r.sngExpLen = 2.0f; // SSL-M, SSL-P: hr
        r.sngPa = 100.0f;   // SSL-M, SSL-P: the body carries Td
        r.sngWedgeLaStep = 1.6f;
        r.sngWedgeTip = 1.4f;
        r.usrDetail.RSI_TauR = 1.5f;
        r.usrDetail.RSI_TauTa = 0.8f;
        typTENDONINF& t = state.TendonCache[0];
        t.sngSyutyou = 40.0f;
        t.intN = 3;
        t.sngSslShiatutai = 1.2f;
        typANCINF& inf = state.CurrentAncData;
        inf.usrCond[0].sngResFri = 8.0f;
        inf.usrCond[1].sngResFri = 0.8f;
        inf.usrCond[0].sngStrsFri = 4.0f;
        inf.usrCond[1].sngStrsFri = 0.4f;
        inf.usrCond[0].sngDSafetyFac = 2.5f;
    }

    typCALRES& Row() { return state.CalcRows[0]; }

    // Runs `writer` for row 0 as the frame runs it: the row's texts, page 1
    // in preview (or counted), the header drawn. Returns the writer's result.
    std::int16_t Run(const Writer& writer, std::int16_t mode = kModePreview, std::int16_t startPage = 1)
    {
        PrepareReportTexts(state, 0);
        state.DialogMode = mode;
        ReportFrameState& f = state.ReportFrame;
        f.intHeaderHeight = kHeaderHeight;
        f.intPageNo = 1;
        f.intStartPage = startPage;
        rpt.FormPath(FormFolder(state));
        if (mode != kModeCount) {
            rpt.Start();
            ReportPages::DrawHeader(state, rpt, f.intStartPage);
        }
        std::int16_t row = 0;
        std::int16_t result = 0;
        try {
            result = writer(state, rpt, row);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        if (mode != kModeCount) {
            rpt.End();
            // Every value fits its field.
            for (const auto& problem : rpt.Document().problems)
                ADD_FAILURE() << problem.text;
        }
        return result;
    }

    const Sheet& Page1() { return rpt.Document().Page(1); }

    // The texts of the sheet, for failure messages.
    std::string Dump()
    {
        std::string all;
        for (const auto& t : TextsOf(Page1()))
            all += "[" + t + "]";
        return all;
    }
};

// --- Result tables --------------------------------------------------------------

TEST_F(ResultTablesTest, PagesBelowTheStartOrCountedAreOnlyNumbered)
{
    for (const auto& [mode, start] : {std::pair<std::int16_t, std::int16_t>{kModeCount, 0}, {kModePreview, 2}}) {
        rpt.OutDevice(5);
        EXPECT_EQ(Run(WriteResultTables, mode, start), 0) << mode;
        EXPECT_EQ(state.ReportFrame.intPageNo, 2) << mode;
        EXPECT_TRUE(rpt.Document().Empty() || rpt.Document().Page(1).items.size() <= 3) << mode;
    }
    // A drawn page is closed and reported drawn.
    EXPECT_EQ(Run(WriteResultTables), 1);
    EXPECT_EQ(state.ReportFrame.intPageNo, 2);
    EXPECT_TRUE(rpt.Document().problems.empty());
}

struct LayoutCase {
    const char* name;
    std::int16_t method;
    float freeLength;
    bool perRowFreeLengths;
    bool tdPerUnit; // the form has "Td" and "Td_SI" (else one "Td")
    bool unitField; // the force unit comes in "単位"
    std::vector<std::string> has;
    std::vector<std::string> lacks;
};

TEST_F(ResultTablesTest, LayoutByMethodAndFreeLength)
{
    // Values of the row: La 4.5 (to 0.1 m, as it is rounded), la 4.00, lsa 2.50 (lab of KTB), lsa' 3.25,
    // dA 135 (drilling class 2), ds 40.0, n 3, bearing body 1.2, hr 2.0;
    // wedge: la 1.6, tip 1.4.
    const std::vector<LayoutCase> cases = {
        {"KTB", kKindKtb, 0.0f, false, true, true, {"(個)", "3", "135", "4.00", "4.5", "2.50"}, {"Lf", "7.00"}},
        {"KTB with Lf", kKindKtb, 2.5f, false, true, true, {"Lf", "2.50", "7.00", "4.00"}, {"(個)", "135"}},
        {"KTB, free lengths per row", kKindKtb, 2.5f, true, true, true, {"(個)", "135"}, {"Lf", "7.00"}},
        {"SuperMC with Lf", kKindSuperMc, 2.5f, false, true, true, {"Lf", "7.00"}, {"(個)"}},
        {"wedge with Lf", kKindWedge, 2.5f, false, true, true, {"Lf", "7.00", "4.00", "2.50"}, {"支圧体長"}},
        {"wedge", kKindWedge, 0.0f, false, false, false, {"支圧体長", "la", "4.0", "1.4", "135", "4.5"}, {"Lf"}},
        {"SSL-M", kKindSslM, 0.0f, false, false, false, {"LM1", "1.200", "2.0", "135"}, {"Lf", "1.2"}},
        {"SSL-P", kKindSslP, 0.0f, false, false, false, {"Lp", "1.2", "2.0"}, {"Lf", "1.200"}},
        {"SSL-M with Lf", kKindSslM, 2.5f, false, true, true, {"LM1", "1.200", "2.0", "2.50", "7.00"}, {"135"}},
        {"SSL-P, free lengths per row", kKindSslP, 2.5f, true, false, false, {"Lp", "1.2"}, {"Lf"}},
        {"RSI", kKindRsi, 0.0f, false, false, false, {"sa'", "40.0", "135", "2.50", "3.25", "4.00", "4.5"}, {"Lf"}},
        {"RSI with Lf", kKindRsi, 2.5f, false, true, true, {"Lf", "7.00"}, {"sa'", "3.25"}},
        {"general", kKindOther, 0.0f, false, true, false, {"見かけ周長", "sa", "40.0", "135", "2.50", "4.00"}, {"Lf"}},
        {"general with Lf", kKindOther, 2.5f, false, true, true, {"Lf", "2.50", "7.00"}, {"見かけ周長", "135"}},
        {"general, free lengths per row", kKindOther, 2.5f, true, true, false, {"見かけ周長"}, {"Lf", "7.00"}},
    };
    for (const std::int16_t unit : {0, 1}) {
        for (const LayoutCase& c : cases) {
            const std::string what = std::string(c.name) + (unit == 1 ? " (SI)" : "");
            state.UnitFlag = unit;
            Row().intMethodKind = c.method;
            Row().sngFreeLen = c.freeLength;
            state.IsFreeLengthInput = c.perRowFreeLengths ? 1 : 0;
            Run(WriteResultTables);
            ASSERT_TRUE(sink.messages.empty()) << what;
            ASSERT_TRUE(rpt.Document().problems.empty()) << what << ": " << rpt.Document().problems[0].text;
            const Sheet& page = Page1();
            for (const auto& text : c.has)
                EXPECT_TRUE(Has(page, text)) << what << ": " << text << " in " << Dump();
            for (const auto& text : c.lacks)
                EXPECT_FALSE(Has(page, text)) << what << ": " << text;
            // Td under its unit system's name, or the one "Td", in the unit
            // system's format: 0.01 tf, 0.1 kN.
            const std::string td = unit == 1 ? "12.3" : "12.34";
            EXPECT_TRUE(Has(page, td)) << what;
            if (c.unitField) {
                EXPECT_TRUE(Has(page, unit == 1 ? "Td (kN/本)" : "Td (tf/本)")) << what;
            }
        }
    }
}

TEST_F(ResultTablesTest, GeneralTableHeadAndMarks)
{
    struct Case {
        const char* name;
        std::int16_t method;
        std::int16_t code;
        std::int16_t lsaErr;
        std::vector<std::string> has;
        std::vector<std::string> lacks;
    };
    const std::vector<Case> cases = {
        {"SSL-CE", kKindSslCe, 1, 0, {"L2+L3", "－", "見かけ周長", "2.50"}, {"sa", "40.0"}},
        {"QSA", kKindQsa, 1, 0, {"L2", "－", "2.50"}, {"sa", "L2+L3", "40.0"}},
        {"composite strand", kKindSeee, 2, 0, {"周長", "sa", "40.0"}, {"見かけ周長", "－"}},
        {"lsa not computable", kKindOther, 1, 1, {"計算不能", "4.00"}, {"2.50"}},
    };
    for (const Case& c : cases) {
        Row().intMethodKind = c.method;
        Row().usrTendon.intCode = c.code;
        Row().intLsaErr = c.lsaErr;
        Run(WriteResultTables);
        ASSERT_TRUE(sink.messages.empty()) << c.name;
        for (const auto& text : c.has)
            EXPECT_TRUE(Has(Page1(), text)) << c.name << ": " << text << " in " << Dump();
        for (const auto& text : c.lacks)
            EXPECT_FALSE(Has(Page1(), text)) << c.name << ": " << text;
    }
}

TEST_F(ResultTablesTest, NoSpecificationEndsTheTable)
{
    struct Case {
        const char* name;
        std::int16_t method;
        float freeLength;
    };
    for (const Case& c : {Case{"general", kKindOther, 0.0f}, Case{"general with Lf", kKindOther, 2.5f},
                          Case{"KTB", kKindKtb, 0.0f}, Case{"wedge", kKindWedge, 0.0f}, Case{"RSI", kKindRsi, 0.0f}}) {
        Row().intMethodKind = c.method;
        Row().sngFreeLen = c.freeLength;
        Row().intTenStatus = -1;
        // The tendon entry is not read for a row without a specification.
        Row().intTendonNo = 7;
        EXPECT_EQ(Run(WriteResultTables), 1) << c.name;
        ASSERT_TRUE(sink.messages.empty()) << c.name;
        const Sheet& page = Page1();
        EXPECT_TRUE(Has(page, "規格なし")) << c.name;
        for (const char* after : {"4.00", "4.50", "2.50", "135"})
            EXPECT_FALSE(Has(page, after)) << c.name << ": " << after;
        // Only the table's top rule: no closing form under the row.
        const auto head = LowestTopOf(page, "傾角");
        ASSERT_TRUE(head.has_value()) << c.name;
        EXPECT_EQ(HeavyRulesBelow(page, *head - 100).size(), c.method == kKindKtb || c.method == kKindRsi ? 2u : 1u)
            << c.name;
    }
}

TEST_F(ResultTablesTest, FormsStackByTheZoom)
{
    // Head 1000, the column numbers and sources 800, row 500, then the
    // closing rule: at 50 % half of each.
    for (const std::int16_t zoom : {100, 50}) {
        state.PreviewZoom = zoom;
        Run(WriteResultTables);
        const Sheet& page = Page1();
        const auto head = LowestTopOf(page, "傾角");
        ASSERT_TRUE(head.has_value());
        const int top = *head - 40; // the caption stands in its cell
        EXPECT_EQ(HeavyRulesBelow(page, top), (std::vector<int>{top, top + zoom * 23})) << zoom;
    }
}

TEST_F(ResultTablesTest, DrillingDiameterAndPerimeter)
{
    struct Case {
        const char* name;
        float perimeter;
        std::int16_t standard; // drilling class 2
        std::int16_t caseDiameter;
        std::vector<std::string> has;
        std::vector<std::string> lacks;
    };
    const std::vector<Case> cases = {
        {"standard", 40.0f, 135, 0, {"40.0", "135"}, {}},
        {"zero perimeter", 0.0f, 135, 0, {"135"}, {"40.0", "0.0"}},
        {"zero standard diameter", 40.0f, 0, 0, {"40.0"}, {"135", "0"}},
        {"the case's diameter", 40.0f, 135, 150, {"150"}, {"135"}},
    };
    for (const Case& c : cases) {
        state.TendonCache[0].sngSyutyou = c.perimeter;
        state.TendonCache[0].intSaku[2] = c.standard;
        state.CurrentAncData.intGSakukouType = c.caseDiameter != 0 ? 1 : 0;
        state.CurrentAncData.intGSakukou = c.caseDiameter;
        for (const std::int16_t method : {kKindOther, kKindRsi}) {
            Row().intMethodKind = method;
            Run(WriteResultTables);
            ASSERT_TRUE(sink.messages.empty()) << c.name;
            for (const auto& text : c.has)
                EXPECT_TRUE(TableHas(Page1(), text)) << c.name << " " << method << ": " << text;
            for (const auto& text : c.lacks)
                EXPECT_FALSE(TableHas(Page1(), text)) << c.name << " " << method << ": " << text;
        }
    }
}

TEST_F(ResultTablesTest, WedgeClosureLengthFollowsAGivenLength)
{
    Row().intMethodKind = kKindWedge;
    // Calculated: the tip length of the row.
    Run(WriteResultTables);
    EXPECT_TRUE(Has(Page1(), "1.4"));
    // Given La 5.0: what is left of it after the bond length 1.6.
    state.IsLaSpecified = 1;
    state.SpecifiedLa = 5.0f;
    Run(WriteResultTables);
    EXPECT_TRUE(Has(Page1(), "3.4"));
    EXPECT_TRUE(Has(Page1(), "5.0"));
    EXPECT_FALSE(Has(Page1(), "1.4"));
}

TEST_F(ResultTablesTest, KtbBodyLengthFollowsAGivenLength)
{
    Row().intMethodKind = kKindKtb;
    state.IsLaSpecified = 1;
    state.SpecifiedLa = 6.0f; // three bodies
    Run(WriteResultTables);
    EXPECT_TRUE(Has(Page1(), "2.00"));
    EXPECT_TRUE(Has(Page1(), "6.0"));
    EXPECT_FALSE(Has(Page1(), "2.50"));
}

// An index outside its list ends the report run in the print error, shown
// once, nothing printed.
TEST_F(ResultTablesTest, AnIndexOutsideItsListIsThePrintErrorOnce)
{
    struct Case {
        const char* name;
        std::function<void(typCALRES&)> spoil;
        const char* names;
    };
    const std::vector<Case> cases = {
        {"tendon", [](typCALRES& r) { r.intTendonNo = 7; }, "TendonCache(7)"},
        {"inclination", [](typCALRES& r) { r.intIncNo = 3; }, "IncAngles(3)"},
    };
    for (const Case& c : cases) {
        MakeRows(1);
        c.spoil(Row());
        state.PosCheckNo = 1;
        state.ReportWithCalcReport = 1;
        state.ReportPageCount = 3;
        sink.messages.clear();
        jobs = RecordingJobs{};
        jobs.fromPage = 0; // the whole report
        jobs.toPage = 0;
        rpt.OutDevice(2);
        state.DialogMode = kModePrint;
        std::int16_t start = 0;
        PrintReport(state, rpt, sink, start);
        ASSERT_EQ(sink.messages.size(), 1u) << c.name;
        EXPECT_EQ(sink.messages[0].caption, "環境エラー");
        EXPECT_NE(sink.messages[0].text.find(c.names), std::string::npos) << sink.messages[0].text;
        EXPECT_EQ(jobs.printed, 0) << c.name;
        EXPECT_FALSE(rpt.Running());
    }
}

// The main program's simple report draws the same table forms and fills
// them under its own names: every field it writes is on the form, in both
// unit systems' files.
TEST_F(ResultTablesTest, TheSimpleReportsFieldsAreOnTheForms)
{
    const std::vector<std::pair<const char*, std::vector<const char*>>> forms = {
        {"KTB1-2", {"エル", "エル_2", "単位", "傾角", "Td_SI", "規格", "n", "dA", "la", "La", "lab"}},
        {"共通C-21", {"エル_1", "エル_2", "周長", "LsaSoeji", "LsaSoeji2"}},
        {"共通C-22", {"傾角", "Td_SI", "規格", "ds", "ds_なし", "dA", "lsa", "la", "La"}},
        {"共通C-41", {"支圧体長"}},
        {"共通C-42", {"傾角", "Td", "規格", "dA", "hr", "Shiatu", "La"}},
        {"共通C-RSI1", {"エル_1", "エル_2", "エル_3"}},
        {"共通C-RSI2", {"傾角", "Td", "規格", "ds", "dA", "lsa", "lsaDash", "la", "La"}},
    };
    const std::filesystem::path folder = state.DataPath / "Form";
    rpt.Start();
    for (const auto& [form, fields] : forms) {
        for (const auto& path : {folder, folder / "SI"}) {
            rpt.FormPath(path.string() + "/");
            const std::string name = std::string(form) + ".jfm";
            rpt.FormName(name);
            for (const std::string field : fields) {
                // The script l's fields hold one letter.
                const char* value = field.starts_with("エル") ? "l" : "1.0";
                EXPECT_NO_THROW(rpt.SetFieldText(field, value)) << name << ": " << field;
            }
            EXPECT_NO_THROW(rpt.DrawForm()) << name;
        }
    }
    rpt.End();
    for (const auto& problem : rpt.Document().problems)
        ADD_FAILURE() << problem.text;
}

// --- Skin friction ----------------------------------------------------------------

struct FrictionCase {
    const char* name;
    std::uint8_t basis; // bytAssType
    std::int16_t method;
    float fs;
    std::vector<std::string> numbers; // the table numbers, top to bottom
    bool table;                       // 共通F-1表SI
    bool factors;                     // 共通G'
};

TEST_F(ResultTablesTest, SkinFrictionFormsByBasis)
{
    const std::vector<FrictionCase> cases = {
        {"friction", 0, kKindOther, 2.5f, {"（5）", "（6）", "（7）"}, true, true},
        {"friction, Fs 2.0", 0, kKindOther, 2.0f, {"（5）", "（6）", "（7）"}, true, true},
        {"friction, Fs 3.0", 0, kKindOther, 3.0f, {"（5）", "（6）", "（7）"}, true, false},
        {"friction, KTB", 0, kKindKtb, 2.5f, {"（4）", "（5）", "（6）"}, true, true},
        {"friction, RSI", 0, kKindRsi, 2.5f, {"（5）", "（6）", "（7）", "（8）"}, true, true},
        {"allowable stress", 1, kKindOther, 2.5f, {"（5）", "（6）"}, false, false},
        {"allowable stress, SuperMC", 1, kKindSuperMc, 2.5f, {"（4）", "（5）"}, false, false},
        {"allowable stress, wedge", 1, kKindWedge, 2.5f, {"（4）", "（5）"}, false, false},
        {"neither", 2, kKindOther, 2.5f, {"（5）"}, false, false},
        {"neither, RSI", 2, kKindRsi, 2.5f, {"（5）", "（6）"}, false, false},
    };
    for (const FrictionCase& c : cases) {
        state.CurrentAncData.bytAssType = c.basis;
        state.CurrentAncData.usrCond[0].sngDSafetyFac = c.fs;
        Row().intMethodKind = c.method;
        EXPECT_EQ(Run(WriteSkinFriction), 1) << c.name;
        ASSERT_TRUE(sink.messages.empty()) << c.name;
        ASSERT_TRUE(rpt.Document().problems.empty()) << c.name << ": " << rpt.Document().problems[0].text;
        const Sheet& page = Page1();
        std::optional<int> previous;
        for (const auto& number : c.numbers) {
            const auto top = TopOf(page, number);
            ASSERT_TRUE(top.has_value()) << c.name << ": " << number << " in " << Dump();
            if (previous) {
                EXPECT_GE(*top, *previous) << c.name << ": " << number;
            }
            previous = top;
        }
        const std::string next = "（" + std::to_string(4 + (c.numbers.front() == "（5）") + c.numbers.size()) + "）";
        EXPECT_FALSE(Has(page, next)) << c.name;
        EXPECT_EQ(Has(page, "地盤の種類"), c.table) << c.name;
        EXPECT_EQ(Has(page, "アンカーの種類"), c.factors) << c.name;
        EXPECT_EQ(Has(page, "135"), true) << c.name;
    }
}

TEST_F(ResultTablesTest, SkinFrictionSteps)
{
    // The drilling diameter stands below the safety factor by the factors'
    // table (750 + 4500) or by 1500 without it; below τa by 800; right on
    // the form before it when the standard states neither.
    struct Case {
        const char* name;
        std::uint8_t basis;
        float fs;
        std::int16_t method;
        const char* above;
        const char* below;
        int step;
    };
    for (const Case& c : {Case{"factors", 0, 2.5f, kKindOther, "（6）", "（7）", 5250},
                          Case{"no factors", 0, 3.0f, kKindOther, "（6）", "（7）", 1500},
                          Case{"allowable stress", 1, 2.5f, kKindOther, "（5）", "（6）", 800},
                          Case{"neither, RSI", 2, 2.5f, kKindRsi, "（5）", "（6）", 0}}) {
        for (const std::int16_t zoom : {100, 50}) {
            state.PreviewZoom = zoom;
            state.CurrentAncData.bytAssType = c.basis;
            state.CurrentAncData.usrCond[0].sngDSafetyFac = c.fs;
            Row().intMethodKind = c.method;
            Run(WriteSkinFriction);
            const auto above = TopOf(Page1(), c.above);
            const auto below = TopOf(Page1(), c.below);
            ASSERT_TRUE(above && below) << c.name;
            EXPECT_EQ(*below - *above, c.step * zoom / 100) << c.name << " at " << zoom;
        }
    }
}

TEST_F(ResultTablesTest, RsiFrictionIsRaisedByTheIncreaseRate)
{
    Row().intMethodKind = kKindRsi;
    state.CurrentAncData.bytAssType = 0;
    for (const std::int16_t unit : {0, 1}) {
        state.UnitFlag = unit;
        Run(WriteSkinFriction);
        const Sheet& page = Page1();
        // τ 8.0 (gravitational) or 0.80 (SI) raised by 1.5.
        EXPECT_TRUE(Has(page, unit == 1 ? "1.20" : "12.00")) << Dump();
        EXPECT_TRUE(Has(page, "[増加率：1.5]"));
        const auto first = TopOf(page, "　　　※ 周面摩擦抵抗は、下表から地盤の種類によって求められる数値に、");
        const auto second = TopOf(page, "　　　　 繰り返し注入による増加率を乗じた数値である。");
        ASSERT_TRUE(first && second);
        EXPECT_EQ(*second - *first, 400);
        EXPECT_LT(*TopOf(page, "（5）"), *first);
        EXPECT_GT(*TopOf(page, "地盤の種類"), *second);
        // The last form: τta with two decimals, numbered after the diameter.
        EXPECT_TRUE(Has(page, "0.80"));
        EXPECT_GT(*TopOf(page, "（8）"), *TopOf(page, "（7）"));
    }

    // On the allowable-stress basis τa goes as a number: the field's format
    // writes 0.4 × 1.5 as 0.60.
    state.UnitFlag = 1;
    state.CurrentAncData.bytAssType = 1;
    Run(WriteSkinFriction);
    EXPECT_TRUE(Has(Page1(), "0.60")) << Dump();
    EXPECT_TRUE(Has(Page1(), "[増加率：1.5]"));
    EXPECT_TRUE(Has(Page1(), "　　　※ 許容摩擦応力度は、下表から地盤の種類によって求められる数値に、"));
    EXPECT_TRUE(Has(Page1(), "　　　　 繰り返し注入による増加率を乗じた数値である。"));

    // Other methods state the plain value and no notes.
    Row().intMethodKind = kKindOther;
    Run(WriteSkinFriction);
    EXPECT_TRUE(Has(Page1(), "0.40"));
    EXPECT_FALSE(Has(Page1(), "[増加率：1.5]"));
    EXPECT_FALSE(Has(Page1(), "　　　　 繰り返し注入による増加率を乗じた数値である。"));
}

TEST_F(ResultTablesTest, FrictionTableByUnitSystem)
{
    // The shipped criteria (SK_1.ini, SK_3.ini); the gravitational source of
    // the friction table made different so that the SI one shows.
    state.Criteria.pusrIniSK1.strRef[0][0] = "重力単位の文献";
    state.CurrentAncData.bytAssType = 0;
    const std::string source = "出典：グラウンドアンカー設計・施工基準，同解説(JGS 4101-2012　平成24年　地盤工学会)";
    struct Case {
        std::int16_t unit;
        std::vector<std::string> has;
        std::vector<std::string> lacks;
    };
    const std::vector<Case> cases = {
        // Every value to 0.01, as the pages print every stress.
        {0, {"(kgf/cm", "15.00", "25.00", "1.70", "2.50", "4.50", "7.00", "1.40"}, {"(N/mm", "0.17", "0.70"}},
        {1, {"(N/mm", "1.50", "2.50", "0.17", "0.25", "0.45", "0.70", "0.14"}, {"(kgf/cm", "1.70", "15.00"}},
    };
    for (const Case& c : cases) {
        state.UnitFlag = c.unit;
        Run(WriteSkinFriction);
        const Sheet& page = Page1();
        for (const auto& text : c.has)
            EXPECT_TRUE(Has(page, text)) << c.unit << ": " << text << " in " << Dump();
        for (const auto& text : c.lacks)
            EXPECT_FALSE(Has(page, text)) << c.unit << ": " << text;
        // N-value classes of both ground kinds, the clay factor, the sources.
        for (const char* n : {"10", "20", "30", "40", "50"})
            EXPECT_TRUE(Has(page, n)) << n;
        EXPECT_TRUE(Has(page, "1.0"));
        EXPECT_TRUE(Has(page, source));
        EXPECT_FALSE(Has(page, "出典：重力単位の文献(JGS 4101-2012　平成24年　地盤工学会)"));
        // Safety factors 1.5, 2.5, 1.5 ～ 2.0 and Fs 2.5.
        EXPECT_TRUE(Has(page, "2.0"));
    }
}

TEST_F(ResultTablesTest, SkinFrictionPageClose)
{
    struct Case {
        const char* name;
        std::uint8_t external;
        std::int16_t method;
        std::int16_t mode;
        std::int16_t result;
        std::int16_t pageAfter;
    };
    for (const Case& c : {Case{"landslide KTB", 0, kKindKtb, kModePreview, 1, 2},
                          Case{"horizontal force, general", 1, kKindOther, kModePreview, 1, 2},
                          // The page shown ends under the friction table;
                          // the chapter's last page goes on.
                          Case{"horizontal force, KTB", 1, kKindKtb, kModePreview, 1, 2},
                          Case{"horizontal force, KTB counted", 1, kKindKtb, kModeCount, 0, 2},
                          // SuperMC as KTB: its bond chapter fills the next page.
                          Case{"horizontal force, SuperMC", 1, kKindSuperMc, kModePreview, 1, 2},
                          Case{"horizontal force, SuperMC counted", 1, kKindSuperMc, kModeCount, 0, 2},
                          Case{"landslide SuperMC", 0, kKindSuperMc, kModePreview, 1, 2}}) {
        state.CurrentAncData.bytExtType = c.external;
        Row().intMethodKind = c.method;
        EXPECT_EQ(Run(WriteSkinFriction, c.mode), c.result) << c.name;
        EXPECT_EQ(state.ReportFrame.intPageNo, c.pageAfter) << c.name;
    }
}

// An insufficient-horizontal-force KTB or SuperMC row: its conditions
// take a third of their page and the friction basis goes on under them,
// with the anchor force after the drilling diameter; all of it is more than
// a page. The friction table ends the first page, the safety factor and the
// diameter begin the next. A preview of the first page stops there, one of
// the second draws only the second part, counting breaks the same page.
TEST_F(ResultTablesTest, AKtbFrictionTableEndsItsPage)
{
    state.CurrentAncData.bytExtType = 1;
    for (const std::int16_t method : {kKindKtb, kKindSuperMc}) {
        SCOPED_TRACE(method);
        Row().intMethodKind = method;
        rpt.MinPage(1);
        rpt.MaxPage(9);
        rpt.FromPage(1);
        rpt.ToPage(9);
        EXPECT_EQ(Run(WriteSkinFriction, kModePrint), 0);
        EXPECT_EQ(state.ReportFrame.intPageNo, 2);
        ASSERT_EQ(rpt.Document().PageCount(), 2);
        const Sheet& first = rpt.Document().Page(1);
        const Sheet& second = rpt.Document().Page(2);
        EXPECT_TRUE(Has(first, "（4）"));
        EXPECT_TRUE(Has(first, "地盤の種類"));
        EXPECT_FALSE(Has(first, "（5）"));
        EXPECT_FALSE(Has(first, "アンカーの種類"));
        for (const char* text : {"（5）", "アンカーの種類", "（6）", "135"})
            EXPECT_TRUE(Has(second, text)) << text;
        EXPECT_FALSE(Has(second, "（4）"));
        EXPECT_FALSE(Has(second, "地盤の種類"));

        EXPECT_EQ(Run(WriteSkinFriction, kModePreview, 1), 1);
        EXPECT_EQ(state.ReportFrame.intPageNo, 2);
        EXPECT_EQ(rpt.Document().PageCount(), 1);
        EXPECT_FALSE(Has(Page1(), "（5）"));

        EXPECT_EQ(Run(WriteSkinFriction, kModePreview, 2), 0);
        EXPECT_EQ(rpt.Document().PageCount(), 1);
        EXPECT_TRUE(Has(Page1(), "（5）"));
        EXPECT_TRUE(Has(Page1(), "（6）"));
        EXPECT_FALSE(Has(Page1(), "（4）"));

        EXPECT_EQ(Run(WriteSkinFriction, kModeCount), 0);
        EXPECT_EQ(state.ReportFrame.intPageNo, 2);
    }
}

TEST_F(ResultTablesTest, SkinFrictionWithoutSpecificationHasNoDiameter)
{
    Row().intTenStatus = -1;
    Run(WriteSkinFriction);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(Has(Page1(), "135"));
    EXPECT_TRUE(Has(Page1(), "（7）"));
    // A dash in the value's place and why, no unit.
    EXPECT_TRUE(Has(Page1(), "－"));
    EXPECT_TRUE(Has(Page1(), "（規格なしのため求まらない）"));
    EXPECT_FALSE(Has(Page1(), "mm"));

    // With a specification the tendon entry is read, checked.
    Row().intTenStatus = 0;
    Row().intTendonNo = 4;
    PrepareReportTexts(state, 0);
    state.DialogMode = kModeCount;
    std::int16_t row = 0;
    EXPECT_NO_THROW(WriteSkinFriction(state, rpt, row)); // nothing is drawn when counting
    state.DialogMode = kModePreview;
    state.ReportFrame.intPageNo = 1;
    state.ReportFrame.intStartPage = 1;
    rpt.FormPath(FormFolder(state));
    rpt.Start();
    try {
        WriteSkinFriction(state, rpt, row);
        ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find("TendonCache(4)"), std::string::npos) << e.what();
    }
    rpt.AbortDoc();
}

// A case that gives its own drilling diameter prints it, with a tendon
// chosen or without one: the diameter does not come from a specification.
TEST_F(ResultTablesTest, SkinFrictionPrintsTheCasesOwnDiameterWithoutSpecification)
{
    for (const std::int16_t status : {0, -1}) {
        SCOPED_TRACE(status);
        Row().intTenStatus = status;
        state.CurrentAncData.intGSakukouType = 1;
        state.CurrentAncData.intGSakukou = 146;
        Run(WriteSkinFriction);
        EXPECT_TRUE(Has(Page1(), "146"));
        EXPECT_TRUE(Has(Page1(), "mm"));
        EXPECT_FALSE(Has(Page1(), "（規格なしのため求まらない）"));
    }
}

// A value of a result or list row set against a column's rule stands at
// least a millimetre from it in every row form of both unit systems: the
// drilling angle and Td ended on the rule and the specification began on
// it, so that "162.5|KTB5-2" read as one (1 mm is 100 in the forms' units).
TEST(ResultRowForms, ValuesStandApartFromTheColumnRules)
{
    const std::filesystem::path forms = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "Form";
    constexpr int kApart = 100;
    int checked = 0;
    for (const char* folder : {"", "SI"}) {
        for (const char* name : {"KTB1-1.jfm", "KTB1-2.jfm", "共通C-12.jfm", "共通C-22.jfm", "共通C-32.jfm",
                                 "共通C-42.jfm", "共通C-RSI2.jfm", "一覧C-12.jfm", "一覧C-22.jfm", "一覧C-32.jfm"}) {
            const reports::PageForm form = reports::LoadPageForm(forms / folder / name);
            for (const reports::FormPage& page : form.pages) {
                for (const reports::FormField& f : page.fields) {
                    if (f.align == reports::HAlign::Center)
                        continue;
                    for (const auto& item : page.items) {
                        const auto* rule = std::get_if<LineItem>(&item);
                        if (rule == nullptr || rule->x1 != rule->x2 || std::max(rule->y1, rule->y2) <= f.box.top ||
                            std::min(rule->y1, rule->y2) >= f.box.bottom)
                            continue;
                        // The rule on the side the value is set against.
                        const int gap =
                            f.align == reports::HAlign::Left ? f.box.left - rule->x1 : rule->x1 - f.box.right;
                        if (gap >= 0 && gap < kApart)
                            ADD_FAILURE() << folder << "/" << name << " " << f.name << ": " << gap
                                          << " from the rule at " << rule->x1;
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace result_tables_test
} // namespace tarvek::anchor::basReport

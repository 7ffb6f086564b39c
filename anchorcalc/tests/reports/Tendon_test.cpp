// The tendon allowable tension chapter and the chapter of the free lengths
// per row, on the real report control over the shipped forms.

#include "anchorcalc/tests/reports/AnchorReportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvek::anchor::basReport {
namespace tendon_test {

using namespace test_fixture;
using reports::Sheet;
using reports::TextItem;

// The text items of a sheet whose text is `text`.
std::vector<TextItem> ItemsWith(const Sheet& sheet, const std::string& text)
{
    std::vector<TextItem> found;
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<TextItem>(&item); t != nullptr && t->text == text)
            found.push_back(*t);
    return found;
}

// The page number the header of a sheet shows ("" when none).
std::string PageNumberOf(const Sheet& sheet)
{
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<TextItem>(&item);
            t != nullptr && t->align == reports::HAlign::Right && t->box.bottom <= kHeaderHeight)
            return t->text;
    return "";
}

// The texts of a sheet that begin with `prefix`, in drawing order.
std::vector<std::string> TextsStartingWith(const Sheet& sheet, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const std::string& text : TextsOf(sheet))
        if (text.rfind(prefix, 0) == 0)
            found.push_back(text);
    return found;
}

using Writer = std::int16_t (*)(AnchorState&, ReportControl&, std::int16_t&);

// One chapter written as the frame writes it: the texts of the row
// prepared, the job opened unless counting, the header of the first page
// drawn, the chapter numbered on from chapter 3; in print the dialog's
// range (jobs.fromPage..toPage) decides the first page drawn.
class ChapterTest : public AnchorReportTest {
protected:
    void SetUp() override
    {
        AnchorReportTest::SetUp();
        MakeRows(1);
        // The shipped allowable tension factors: (on Tus, on Tys) by rank
        // under the geotechnical standard, at tensioning (1) and after
        // anchoring (2) under the building standard.
        auto& sk5 = state.Criteria.pusrIniSK5;
        sk5[0].sngFactor = {{{0.65f, 0.60f, 0.75f}, {0.80f, 0.75f, 0.90f}}};
        sk5[1].sngFactor = {{{0.0f, 0.80f, 0.70f}, {0.0f, 0.90f, 0.80f}}};
        typTENDONINF& tendon = state.TendonCache[0];
        tendon.strName = "F100-7";
        tendon.lngTenLd = {100000, 980700};
        tendon.lngSurLd = {80000, 784500};
        tendon.sngKusabiSentanLen = 500.0f;
        typTMSTSTA& sub = state.TmstCache[1].usrSta[1];
        sub.lngTenLd = {18300, 183000};
        sub.lngSurLd = {15600, 156000};
        state.CurrentAncData.bytAssType = 0;
        state.CurrentAncData.bytTensType = 1;
    }

    typCALRES& Row() { return state.CalcRows[0]; }

    std::int16_t Run(Writer writer, std::int16_t mode, std::int16_t start = 1)
    {
        state.DialogMode = mode;
        PrepareReportTexts(state, 0);
        ReportFrameState& f = state.ReportFrame;
        f.intSection = {3, 0, 0};
        f.intHeaderHeight = kHeaderHeight;
        f.intStartPage = start;
        f.intPageNo = 1;
        if (mode != kModeCount) {
            if (mode == kModePrint) {
                rpt.OutDevice(2);
                rpt.MinPage(1);
                rpt.MaxPage(99);
                rpt.FromPage(1);
                rpt.ToPage(99);
            }
            rpt.FormPath(FormFolder(state));
            rpt.Start();
            if (mode == kModePrint)
                f.intStartPage = static_cast<std::int16_t>(rpt.FromPage());
            ReportPages::DrawHeader(state, rpt, f.intStartPage);
        }
        std::int16_t row = 0;
        const std::int16_t result = writer(state, rpt, row);
        if (mode != kModeCount)
            rpt.End();
        return result;
    }

    // The one page of a preview of the chapter's first page, which every
    // form reaches with every value. (The longest introduction of the
    // tension check is a little wider than the line form and printed
    // narrowed: that is no fault of the chapter.)
    const Sheet& Preview(Writer writer)
    {
        Run(writer, kModePreview);
        for (const reports::Problem& problem : rpt.Document().problems)
            EXPECT_NE(problem.text.find("縮めて"), std::string::npos) << problem.text;
        return rpt.Document().Page(1);
    }

    // The lines of the tension check under the heading (the texts after the
    // tendon specification).
    std::vector<std::string> TensionLines()
    {
        const Sheet& page = Preview(&WriteTendonCheck);
        std::vector<std::string> texts = TextsOf(page);
        const auto spec = std::find(texts.begin(), texts.end(), state.TendonCache[0].strName);
        EXPECT_NE(spec, texts.end());
        return spec == texts.end() ? std::vector<std::string>{} : std::vector<std::string>(spec + 1, texts.end());
    }
};

// ---- Tendon allowable tension ------------------------------------------------

TEST_F(ChapterTest, TendonCheckOfAStrandTendonUnderTheGeotechnicalStandard)
{
    Row().usrTendon.intCode = 1;
    Row().sngTd = 55.0f;
    const std::vector<std::string> lines = TensionLines();
    const std::vector<std::string> expected = {
        "　上の場合の許容引張力は、引張強度（Tus）、降伏強度（Tys）に対してそれぞれ以下のように計算できる。",
        "　0.60・(Tus・N) = 0.60×100.000 = 60.000 (tf) ≧ 55.00 (tf/本)・・・OK",
        "　0.75・(Tys・N) = 0.75×80.000 = 60.000 (tf) ≧ 55.00 (tf/本)・・・OK",
        "          N  ：PC鋼より線本数（ 7 本）",
        "          Tus：引張強度　　　（より線1本あたり 18.300 tf）",
        "          Tys：降伏強度　　　（より線1本あたり 15.600 tf）",
        "　以上より、F100-7 は、設計アンカー力に対して安全である。"};
    EXPECT_EQ(lines, expected);

    // The heading: the section numbered on, the tendon kind and the
    // specification as stored.
    const Sheet& page = rpt.Document().Page(1);
    EXPECT_TRUE(Has(page, "3．1"));
    EXPECT_TRUE(Has(page, "ＳＴＫ(ＳＴＫ－１) ストランド"));
    EXPECT_TRUE(Has(page, "テンドンの許容引張力"));
}

// The factory catalogue rounds a tendon and its strand to a whole kgf each
// (○5-3 55982 kgf, its strand 18661 kgf): the legend's strand share is
// printed so that N times it gives the tendon's load the check puts in.
TEST_F(ChapterTest, TendonCheckLegendMultipliesToTheTendonsLoad)
{
    struct Case {
        const char* name;
        std::int16_t unit;
        std::array<std::int32_t, 2> tendonTus, tendonTys, strandTus, strandTys;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        // 3 × 18.661 = 55.983 and 3 × 15.908 = 47.724 would miss the tendon;
        // 3 × 18.6607 = 55.9821 and 3 × 15.9077 = 47.7231 give it.
        {"○5-3",
         0,
         {55982, 549000},
         {47723, 468000},
         {18661, 183000},
         {15908, 156000},
         {"　0.60・(Tus・N) = 0.60×55.982 = 33.589 (tf) ≧ 30.00 (tf/本)・・・OK",
          "　0.75・(Tys・N) = 0.75×47.723 = 35.792 (tf) ≧ 30.00 (tf/本)・・・OK",
          "          N  ：PC鋼より線本数（ 3 本）", "          Tus：引張強度　　　（より線1本あたり 18.6607 tf）",
          "          Tys：降伏強度　　　（より線1本あたり 15.9077 tf）"}},
        // 5 × 18661 = 93305 against 93304: 93304 / 5 = 18660.8; 79538 / 5 = 15907.6.
        {"○5-5",
         0,
         {93304, 915000},
         {79538, 780000},
         {18661, 183000},
         {15908, 156000},
         {"          Tus：引張強度　　　（より線1本あたり 18.6608 tf）",
          "          Tys：降伏強度　　　（より線1本あたり 15.9076 tf）"}},
        // In N the tendon is its strands exactly.
        {"○5-3",
         1,
         {55982, 549000},
         {47723, 468000},
         {18661, 183000},
         {15908, 156000},
         {"          Tus：引張強度　　　（より線1本あたり 183.000 kN）",
          "          Tys：降伏強度　　　（より線1本あたり 156.000 kN）"}},
    };
    Row().usrTendon.intCode = 1;
    for (const Case& c : cases) {
        state.UnitFlag = c.unit;
        state.ReportFrame.strUnit[0] = c.unit == 1 ? "kN" : "tf";
        Row().sngTd = c.unit == 1 ? 300.0f : 30.0f;
        typTENDONINF& tendon = state.TendonCache[0];
        tendon.strName = c.name;
        tendon.lngTenLd = c.tendonTus;
        tendon.lngSurLd = c.tendonTys;
        typTMSTSTA& sub = state.TmstCache[1].usrSta[1];
        sub.lngTenLd = c.strandTus;
        sub.lngSurLd = c.strandTys;
        const std::vector<std::string> lines = TensionLines();
        for (const std::string& text : c.shown)
            EXPECT_NE(std::find(lines.begin(), lines.end(), text), lines.end()) << c.name << ": " << text;
    }
}

TEST_F(ChapterTest, TendonCheckInSiUnderTheBuildingStandard)
{
    state.UnitFlag = 1;
    state.CurrentAncData.bytAssType = 1;
    Row().usrTendon.intCode = 2;
    Row().sngTd = 600.0f;
    const std::vector<std::string> lines = TensionLines();
    const std::vector<std::string> expected = {
        "　上の場合の定着完了時における許容引張力は、引張強度（Tus）、降伏強度（Tys）に対してそれぞれ以下のように"
        "計算できる。",
        "　0.70・Tus = 0.70×980.700 = 686.490 (kN) ≧ 600.0 (kN/本)・・・OK",
        "　0.80・Tys = 0.80×784.500 = 627.600 (kN) ≧ 600.0 (kN/本)・・・OK",
        "          Tus：引張強度（= 980.700 kN）",
        "          Tys：降伏強度（= 784.500 kN）",
        "　以上より、F100-7 は、設計アンカー力に対して安全である。",
        "　なお、緊張力導入時の許容引張力は以下のとおりである。",
        "　0.80・Tus = 0.80×980.700 = 784.560（kN）",
        "　0.90・Tys = 0.90×784.500 = 706.050 (kN)",
        "　したがって初期緊張力の上限は 706.050 (kN/本) となる。"};
    EXPECT_EQ(lines, expected);
}

// Which writer and which form of the lines a row gets: materials 4 and 5
// with method 1 prove the tensile load alone; a strand tendon is checked
// strand by strand except under the methods with a load-bearing body of
// their own, and the stressing section (building standard only) excludes a
// narrower list.
TEST_F(ChapterTest, TendonCheckLinesByMaterialMethodAndStandard)
{
    struct Case {
        std::int16_t code, meCode, method;
        std::uint8_t standard;
        bool tys, strandCheck, stressing, strandStressing;
    };
    const std::vector<Case> cases = {
        {4, 1, 0, 0, false, false, false, false}, {5, 1, 0, 1, false, false, true, false},
        {4, 2, 0, 0, true, false, false, false},  {5, 0, 0, 1, true, false, true, false},
        {1, 1, 0, 0, true, true, false, false},   {1, 1, 0, 1, true, true, true, true},
        {1, 1, 18, 1, true, false, true, true},   {1, 1, 22, 1, true, false, true, true},
        {1, 1, 23, 1, true, false, true, true},   {1, 1, 17, 1, true, false, true, true},
        {1, 1, 20, 1, true, false, true, true},   {1, 1, 4, 1, true, false, true, false},
        {2, 1, 0, 1, true, false, true, false},
    };
    for (const Case& c : cases) {
        Row().usrTendon.intCode = c.code;
        Row().usrTendon.intMeCode = c.meCode;
        Row().intMethodKind = c.method;
        state.CurrentAncData.bytAssType = c.standard;
        const std::vector<std::string> lines = TensionLines();
        const auto count = [&](const std::string& part) {
            return std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.find(part) != std::string::npos; });
        };
        const std::string at = std::to_string(c.code) + "/" + std::to_string(c.meCode) + " method " +
                               std::to_string(c.method) + " standard " + std::to_string(c.standard);
        EXPECT_EQ(count("Tys"), c.tys ? (c.stressing ? 4 : 3) : 0) << at;
        EXPECT_EQ(count("・・・"), c.tys ? 2 : 1) << at;
        EXPECT_EQ(count("・(Tus・N) = "), (c.strandCheck ? 1 : 0) + (c.strandStressing ? 1 : 0)) << at;
        EXPECT_EQ(count("PC鋼より線本数"), c.strandCheck ? 1 : 0) << at;
        EXPECT_EQ(count("緊張力導入時"), c.stressing ? 1 : 0) << at;
        EXPECT_EQ(count("初期緊張力の上限"), c.stressing ? 1 : 0) << at;
    }
}

TEST_F(ChapterTest, TendonCheckVerdicts)
{
    struct Case {
        float td;
        std::uint8_t rank;
        std::vector<std::string> verdicts;
        std::string ending;
    };
    // Allowable 0.60 x 100 = 60 on Tus and 0.75 x 80 = 60 on Tys (rank 1),
    // 0.65 x 100 = 65 and 0.80 x 80 = 64 (rank 0).
    const std::vector<Case> cases = {
        {60.0f, 1, {"OK", "OK"}, "ある。"}, // equal to Td passes
        {60.01f, 1, {"OUT", "OUT"}, "ない。"},
        {64.5f, 0, {"OK", "OUT"}, "ない。"},
        {64.0f, 0, {"OK", "OK"}, "ある。"},
        // A rank the criteria have no factors for: 0.00 and OUT, unless Td is 0.
        {1.0f, 3, {"OUT", "OUT"}, "ない。"},
        {0.0f, 3, {"OK", "OK"}, "ある。"},
    };
    for (const Case& c : cases) {
        Row().sngTd = c.td;
        state.CurrentAncData.bytTensType = c.rank;
        const std::vector<std::string> lines = TensionLines();
        std::vector<std::string> verdicts;
        for (const std::string& l : lines)
            if (const auto at = l.rfind("・・・"); at != std::string::npos)
                verdicts.push_back(l.substr(at + std::string("・・・").size()));
        EXPECT_EQ(verdicts, c.verdicts) << c.td << " rank " << int(c.rank);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().substr(lines.back().size() - std::string("ある。").size()), c.ending) << c.td;
        if (c.rank == 3) {
            EXPECT_EQ(lines[1].rfind("　0.00・Tus = 0.00×", 0), 0u) << lines[1];
        }
    }
}

// The tensile-load check alone, in both unit systems.
TEST_F(ChapterTest, TendonCheckOnTheTensileLoadAlone)
{
    Row().usrTendon.intCode = 4;
    Row().usrTendon.intMeCode = 1;
    Row().sngTd = 70.0f;
    EXPECT_EQ(TensionLines(),
              (std::vector<std::string>{"　上の場合の許容引張力は、引張強度（Tus）に対して以下のように計算できる。",
                                        "　0.60・Tus = 0.60×100.000 = 60.000 (tf) ＜ 70.00 (tf/本)・・・OUT",
                                        "          Tus：引張強度（= 100.000 tf）",
                                        "　以上より、F100-7 は、設計アンカー力に対して安全でない。"}));

    state.UnitFlag = 1;
    state.CurrentAncData.bytAssType = 1;
    Row().sngTd = 686.0f;
    EXPECT_EQ(
        TensionLines(),
        (std::vector<std::string>{
            "　上の場合の定着完了時における許容引張力は、引張強度（Tus）に対して以下のように計算"
            "できる。",
            "　0.70・Tus = 0.70×980.700 = 686.490 (kN) ≧ 686.0 (kN/本)・・・OK",
            "          Tus：引張強度（= 980.700 kN）", "　以上より、F100-7 は、設計アンカー力に対して安全である。",
            "　なお、緊張力導入時の許容引張力は以下のとおりである。", "　0.80・Tus = 0.80×980.700 = 784.560（kN）",
            "　したがって初期緊張力の上限は 784.560 (kN/本) となる。"}));

    // A standard outside the two: no introduction and no place kept for it.
    state.CurrentAncData.bytAssType = 2;
    const std::vector<std::string> lines = TensionLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("　0.00・Tus = ", 0), 0u) << lines[0];
    const auto first = ItemsWith(rpt.Document().Page(1), lines[0]);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].box.top, 1000 + 2500);
}

TEST_F(ChapterTest, StrandCountOfTheSpecificationName)
{
    Row().usrTendon.intCode = 1;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"F100-7", " 7"}, {"F100-12", "12"}, {"F-123", "12"}, {"F100", "**"}, {"ＳＴＫ－７", "**"}, {"F100-7  ", " 7"}};
    for (const auto& [name, count] : cases) {
        state.TendonCache[0].strName = name;
        const std::vector<std::string> lines = TensionLines();
        const std::string expected = "          N  ：PC鋼より線本数（" + count + " 本）";
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << name;
    }
}

// The lines step down by their own heights under the 2500 of the heading;
// nothing reaches past the form of the line before.
TEST_F(ChapterTest, TendonCheckLinesStepByTheirHeights)
{
    Row().usrTendon.intCode = 1;
    state.CurrentAncData.bytAssType = 1;
    const std::vector<std::string> lines = TensionLines();
    ASSERT_EQ(lines.size(), 11u);
    const std::vector<int> steps = {1500, 500, 1000, 500, 500, 1000, 1500, 1000, 500, 1000};
    int top = 1000 + 2500;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto items = ItemsWith(rpt.Document().Page(1), lines[i]);
        ASSERT_EQ(items.size(), 1u) << lines[i];
        EXPECT_EQ(items[0].box.top, top) << lines[i];
        EXPECT_LE(items[0].box.height(), i < steps.size() ? steps[i] : 1000) << lines[i];
        EXPECT_GE(items[0].condense, 0.9) << lines[i]; // the line fits its form, or nearly
        if (i < steps.size())
            top += steps[i];
    }
    // Under the heading: its fields stay inside its 2500.
    for (const std::string& text : {std::string("ＳＴＫ(ＳＴＫ－１) ストランド"), std::string("F100-7")}) {
        const auto items = ItemsWith(rpt.Document().Page(1), text);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_LE(items[0].box.bottom, 1000 + 2500);
    }
}

// Counting, and a preview of a later page: nothing drawn, one section and
// one page on.
TEST_F(ChapterTest, TendonCheckOnAPageNotDrawn)
{
    for (const std::int16_t mode : {kModeCount, kModePreview}) {
        EXPECT_EQ(Run(&WriteTendonCheck, mode, 2), 0) << mode;
        EXPECT_EQ(state.ReportFrame.intPageNo, 2) << mode;
        EXPECT_EQ(state.ReportFrame.intSection, (std::array<std::int16_t, 3>{3, 1, 0})) << mode;
        if (mode == kModePreview) {
            ASSERT_EQ(rpt.Document().PageCount(), 1);
            EXPECT_FALSE(Has(rpt.Document().Page(1), "F100-7"));
        } else {
            EXPECT_TRUE(rpt.Document().Empty());
        }
    }
    // Drawn, the chapter is one page and ends it.
    EXPECT_EQ(Run(&WriteTendonCheck, kModePreview, 1), 1);
    EXPECT_EQ(state.ReportFrame.intPageNo, 2);
}

// The check of an SSL-M or SSL-P row goes on into their closure length
// chapter on its page, drawn or counted; any other row's ends the page.
TEST_F(ChapterTest, TendonCheckOfTheClosureMethodsGoesOnOnItsPage)
{
    for (const std::int16_t method : {0, 4, 17, 18, 22}) {
        const bool goesOn = method == 17 || method == 18;
        state.CalcRows[0].intMethodKind = method;
        for (const std::int16_t mode : {kModePreview, kModeCount}) {
            SCOPED_TRACE(std::to_string(method) + "/" + std::to_string(mode));
            EXPECT_EQ(Run(&WriteTendonCheck, mode, 1), goesOn || mode == kModeCount ? 0 : 1);
            EXPECT_EQ(state.ReportFrame.intPageNo, goesOn ? 1 : 2);
        }
    }
}

// ---- Free lengths per row ----------------------------------------------------

class FreeLengthTest : public ChapterTest {
protected:
    // Rows 1..n with Lf 2.00 + 0.01 i under La 6.0.
    void EnterRows(int n, float la = 6.0f)
    {
        state.IsLaSpecified = 1;
        state.SpecifiedLa = la;
        state.IsFreeLengthInput = 1;
        state.FreeLengthRows.clear();
        for (int i = 1; i <= n; ++i) {
            const float lf = 2.0f + 0.01f * static_cast<float>(i);
            state.FreeLengthRows.push_back({static_cast<std::int16_t>(i), lf, la + lf});
        }
        state.FreeLengthRowCount = static_cast<std::int16_t>(n);
    }

    // The row numbers of the table on a sheet.
    static std::vector<int> RowNumbers(const Sheet& sheet)
    {
        std::vector<int> rows;
        for (const auto& item : sheet.items)
            if (const auto* t = std::get_if<TextItem>(&item);
                t != nullptr && t->align == reports::HAlign::Center && !t->text.empty() &&
                std::all_of(t->text.begin(), t->text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                t->box.left > 1000)
                rows.push_back(std::stoi(t->text));
        return rows;
    }

    static std::vector<int> Range(int from, int to)
    {
        std::vector<int> r;
        for (int i = from; i <= to; ++i)
            r.push_back(i);
        return r;
    }

    int CountPages()
    {
        Run(&WriteRowFreeLengths, kModeCount);
        return state.ReportFrame.intPageNo - 1;
    }

    // Prints pages from..to of the chapter; the sheets printed.
    const std::vector<Sheet>& Print(int from, int to)
    {
        jobs = RecordingJobs{};
        jobs.fromPage = from;
        jobs.toPage = to;
        Run(&WriteRowFreeLengths, kModePrint);
        EXPECT_TRUE(rpt.Document().problems.empty()) << rpt.Document().problems.front().text;
        return jobs.sheets;
    }
};

TEST_F(FreeLengthTest, PagesOfTheTable)
{
    const std::vector<std::pair<int, int>> cases = {{0, 1},  {1, 1},  {39, 1}, {40, 1},
                                                    {41, 2}, {80, 2}, {81, 3}, {101, 3}};
    for (const auto& [rows, pages] : cases) {
        EnterRows(rows);
        EXPECT_EQ(CountPages(), pages) << rows;
        EXPECT_EQ(state.ReportFrame.intSection, (std::array<std::int16_t, 3>{3, 1, 0})) << rows;
    }
    // Rows of no length (La and Lf 0) still fill a page at 40.
    EnterRows(41, 0.0f);
    for (typFreeLengthRow& r : state.FreeLengthRows) {
        r.sngLf = 0.0f;
        r.sngL = 0.0f;
    }
    EXPECT_EQ(CountPages(), 2);
    EXPECT_EQ(Print(1, 2).size(), 2u);
}

// The benchmark case: 101 rows print on three pages of 40, 40 and 21 rows,
// the later pages with the table head at 3000 under their header, and the
// total of the lengths La + Lf = 8.01 .. 9.01 (859.51) under the last.
TEST_F(FreeLengthTest, HundredAndOneRowsBreakAfterEveryFortieth)
{
    EnterRows(101);
    const std::vector<Sheet>& sheets = Print(1, 3);
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(RowNumbers(sheets[0]), Range(1, 40));
    EXPECT_EQ(RowNumbers(sheets[1]), Range(41, 80));
    EXPECT_EQ(RowNumbers(sheets[2]), Range(81, 101));

    EXPECT_TRUE(Has(sheets[0], "3．1"));
    EXPECT_TRUE(Has(sheets[0], "　各段の自由長を考慮した場合のアンカー長は以下の通りとなる。"));
    for (int page = 1; page <= 3; ++page) {
        const Sheet& sheet = sheets[static_cast<std::size_t>(page - 1)];
        EXPECT_EQ(PageNumberOf(sheet), std::to_string(page));
        const auto head = ItemsWith(sheet, "段");
        ASSERT_EQ(head.size(), 1u) << page;
        // The head's caption sits inside its form, whose top is 3000: on the
        // first page under the heading and the sentence, on a continued page
        // in their place.
        EXPECT_EQ(head[0].box.top - 40, 3000) << page;
        EXPECT_EQ(Has(sheet, "合　計"), page == 3) << page;
        EXPECT_EQ(TextsStartingWith(sheet, "　各段").size(), page == 1 ? 1u : 0u) << page;
    }
    // Row 1: Lf 2.01, La 6.00, L 8.01; row 101: Lf 3.01, L 9.01.
    EXPECT_TRUE(Has(sheets[0], "2.01"));
    EXPECT_TRUE(Has(sheets[0], "6.00"));
    EXPECT_TRUE(Has(sheets[0], "8.01"));
    EXPECT_TRUE(Has(sheets[2], "9.01"));
    EXPECT_TRUE(Has(sheets[2], "859.51"));
    EXPECT_TRUE(jobs.finished);
}

TEST_F(FreeLengthTest, FortyRowsKeepTheTotalOnTheFirstPage)
{
    EnterRows(40);
    const std::vector<Sheet>& sheets = Print(1, 1);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(RowNumbers(sheets[0]), Range(1, 40));
    // 40 x 8 + 0.01 x 820
    EXPECT_TRUE(Has(sheets[0], "328.20"));

    EnterRows(41);
    EXPECT_EQ(Print(1, 2).size(), 2u);
    EXPECT_EQ(RowNumbers(jobs.sheets[1]), (std::vector<int>{41}));
}

// A later page in preview or print: the earlier rows composed but not
// drawn, the page beginning with its table head.
TEST_F(FreeLengthTest, ALaterPageAlone)
{
    EnterRows(101);
    EXPECT_EQ(Run(&WriteRowFreeLengths, kModePreview, 2), 1);
    ASSERT_EQ(rpt.Document().PageCount(), 1);
    const Sheet& page = rpt.Document().Page(1);
    EXPECT_EQ(RowNumbers(page), Range(41, 80));
    EXPECT_FALSE(Has(page, "3．1"));
    EXPECT_FALSE(Has(page, "合　計"));
    EXPECT_EQ(state.ReportFrame.intPageNo, 3); // the run stops after the page shown

    // At 50 % the head of the continued page is drawn at half the 3000.
    state.PreviewZoom = 50;
    Run(&WriteRowFreeLengths, kModePreview, 3);
    const auto head = ItemsWith(rpt.Document().Page(1), "段");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].box.top - 40, 1500);
    EXPECT_EQ(RowNumbers(rpt.Document().Page(1)), Range(81, 101));
    state.PreviewZoom = 100;

    // Print of page 2 alone: the same page, then the chapter stops.
    const std::vector<Sheet>& sheets = Print(2, 2);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(RowNumbers(sheets[0]), Range(41, 80));
    EXPECT_EQ(PageNumberOf(sheets[0]), "2");
    EXPECT_EQ(state.ReportFrame.intPageNo, 3);
}

TEST_F(FreeLengthTest, TwoRowsAndTheirTotal)
{
    state.IsLaSpecified = 1;
    state.SpecifiedLa = 6.0f;
    state.IsFreeLengthInput = 1;
    state.FreeLengthRows = {{1, 2.5f, 8.5f}, {2, 3.0f, 9.0f}};
    for (const std::int16_t unit : {0, 1}) {
        state.UnitFlag = unit;
        const Sheet& page = Preview(&WriteRowFreeLengths);
        EXPECT_EQ(RowNumbers(page), (std::vector<int>{1, 2}));
        for (const char* text : {"2.50", "3.00", "6.00", "8.50", "9.00", "17.50"})
            EXPECT_TRUE(Has(page, text)) << text << " unit " << unit;
    }
}

// A wedge anchor's table ends with the note on its tip fixing length; other
// methods have none.
TEST_F(FreeLengthTest, TheWedgeRowNotesItsTipLength)
{
    const std::string note = "　　　※削孔長は別途、先端固定長(500 mm)を考慮する必要がある。";
    EnterRows(3);
    for (const std::int16_t method : {22, 0, 20}) {
        Row().intMethodKind = method;
        const Sheet& page = Preview(&WriteRowFreeLengths);
        const auto items = ItemsWith(page, note);
        ASSERT_EQ(items.size(), method == 22 ? 1u : 0u) << method;
        if (method == 22) {
            // 500 under the total line, which follows the third row.
            EXPECT_EQ(items[0].box.top, 1000 + 1000 + 1000 + 1000 + 3 * 500 + 500);
        }
    }
    state.TendonCache[0].sngKusabiSentanLen = 1250.5f;
    Row().intMethodKind = 22;
    EXPECT_TRUE(Has(Preview(&WriteRowFreeLengths), "　　　※削孔長は別途、先端固定長(1250.5 mm)を考慮する必要がある。"));
}

// Without lengths per row: the formula of the row's own free length. La is
// printed with one decimal, or two when it has a second.
TEST_F(FreeLengthTest, TheFormulaOfTheRowsFreeLength)
{
    struct Case {
        float la, lf;
        std::string first, formula;
    };
    const std::vector<Case> cases = {
        {6.0f, 2.5f, "　アンカー自由長(Lf)を 2.50 m とすると、アンカー長(L)[余長を除く]は、",
         "　　　L = La + Lf = 6.0 + 2.50 = 8.50 (m)"},
        {12.5f, 10.25f, "　アンカー自由長(Lf)を 10.25 m とすると、アンカー長(L)[余長を除く]は、",
         "　　　L = La + Lf = 12.5 + 10.25 = 22.75 (m)"},
        {6.25f, 2.5f, "　アンカー自由長(Lf)を 2.50 m とすると、アンカー長(L)[余長を除く]は、",
         "　　　L = La + Lf = 6.25 + 2.50 = 8.75 (m)"},
    };
    for (const std::int16_t unit : {0, 1}) {
        state.UnitFlag = unit;
        for (const Case& c : cases) {
            state.IsLaSpecified = 1;
            state.SpecifiedLa = c.la;
            Row().sngFreeLen = c.lf;
            const Sheet& page = Preview(&WriteRowFreeLengths);
            EXPECT_TRUE(Has(page, "3．1")) << c.formula;
            const std::vector<std::string> texts = TextsOf(page);
            const auto first = std::find(texts.begin(), texts.end(), c.first);
            ASSERT_NE(first, texts.end()) << c.first;
            ASSERT_GE(texts.end() - first, 3);
            EXPECT_EQ(*(first + 1), c.formula);
            EXPECT_EQ(*(first + 2), "となる。");
            // Four forms of 1000 under the page header.
            EXPECT_EQ(ItemsWith(page, "となる。").at(0).box.top, 1000 + 3 * 1000);
        }
    }
    // Counting: one page, one section.
    EXPECT_EQ(CountPages(), 1);
    EXPECT_EQ(state.ReportFrame.intSection, (std::array<std::int16_t, 3>{3, 1, 0}));
}

// ---- Failures ----------------------------------------------------------------

// A row whose tendon lies outside the tendon list is the print error, once,
// naming the list; nothing is printed and the job is given up.
TEST_F(ChapterTest, ATendonOutsideItsListIsThePrintErrorOnce)
{
    state.PosCheckNo = 1;
    state.ReportWithCalcReport = 1;
    state.CurrentAncData.IsFixTd = 1;
    state.ReportPageCount = 5;
    state.IsFreeLengthInput = 1;
    state.FreeLengthRows = {{1, 2.5f, 8.5f}};
    Row().intTendonNo = 4;
    jobs.fromPage = 1;
    jobs.toPage = 5;
    state.DialogMode = kModePrint;
    rpt.OutDevice(2);
    std::int16_t start = 0;
    PrintReport(state, rpt, sink, start);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "環境エラー");
    EXPECT_NE(sink.messages[0].text.find("TendonCache(4)"), std::string::npos) << sink.messages[0].text;
    EXPECT_EQ(jobs.printed, 0);
    EXPECT_TRUE(jobs.aborted);
    EXPECT_FALSE(rpt.Running());

    // The wedge row's note reads the tendon too: the error goes up to the
    // frame instead of being read past the list.
    Row().intMethodKind = 22;
    rpt.OutDevice(5);
    EXPECT_THROW(Run(&WriteRowFreeLengths, kModePreview), VbError);
}

} // namespace tendon_test
} // namespace tarvek::anchor::basReport

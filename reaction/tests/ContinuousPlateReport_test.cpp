// The continuous plate's report in both targets: its own pages on the
// recording drivers (the load-sharing sentences and where the safety
// statement lands, the bearing page, the summary forms of both beam
// models), the Word report's stop on a failing page, and the whole report
// of a continuous plate worked through the library on the real
// ReportControl and WordOutput over the shipped forms and templates.

#include "RecordingReportDrivers.h"
#include "ReportFileDrivers.h"
#include "common/MessageSink.h"
#include "common/VbError.h"
#include "reaction/engine/reports/CribRunSource.h"
#include "reaction/engine/reports/ReportData.h"
#include "reaction/engine/reports/basRen.h"
#include "reaction/tests/BeamWidthFormulaPages.h"
#include "reaction/tests/BlockReportCases.h"
#include "reaction/tests/HandCheckedCribReport.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports::plate_report_test {
namespace {

using recording::Log;

bool Has(const Log& log, const std::string& line)
{
    return std::find(log.begin(), log.end(), line) != log.end();
}

bool HasPrefix(const Log& log, const std::string& prefix)
{
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// The blocks' pages as names in the log; they write nothing.
class NamedBlockPages final : public PlateBorrowedPages {
public:
    explicit NamedBlockPages(Log& log) : log_(log) {}
    void WriteAllowableStresses(const std::string& prefix) override { log_.push_back("block H124 " + prefix); }
    void WriteVirtualBeamWidth() override { log_.push_back("block H141"); }
    void WritePunchingShear() override { log_.push_back("block H181"); }
    long WriteElasticSummary(long top) override
    {
        log_.push_back("block JJ100_1S " + std::to_string(top));
        return 1250;
    }

private:
    Log& log_;
};

class NamedBlockPagesDoc final : public PlateBorrowedPagesDoc {
public:
    explicit NamedBlockPagesDoc(Log& log) : log_(log) {}
    void WriteAllowableStresses(const std::string& prefix) override { log_.push_back("block H124 " + prefix); }
    void WriteVirtualBeamWidth() override { log_.push_back("block H141"); }
    void WritePunchingShear() override { log_.push_back("block H181"); }
    void WriteJJ100_1S() override { log_.push_back("block JJ100_1S"); }

private:
    Log& log_;
};

// A page-form run over a bare data block.
struct PageRun {
    Log log;
    recording::RecordingPrnRtn out{log};
    ReportState state;
    ResultReportData data;
    NamedBlockPages blocks{log};
    CribRun crib{out, state, data, CribSelectors{}, nullptr, "", {}, {}, nullptr, nullptr, nullptr};
    PlateRun run{out, state, data, crib, blocks};

    PageRun()
    {
        state.FormPath = "F/";
        crib.Sel.Type_Han = 4;
        data.rdShareCode = 1;
        data.rdWCode = 1;
        data.rdStructCode = 1;
        data.rdRebarCode = 2;
        data.rdHoseiCode = 1;
    }
};

// ---- Load sharing -----------------------------------------------------------

struct SharingCase {
    const char* name;
    std::int16_t share, w, lh, lw;
    const char* form;
    long safetyAt;
    // The field and text of the last sentence written, and the first field
    // left empty ("" none).
    const char* lastField;
    const char* lastText;
    const char* emptyField;
};

const SharingCase kSharing[] = {
    {"OneAnchorsLength", 1, 1, 1, 1, "R111_1", 19000, "負担1",
     "アンカー１本あたりの荷重を負担する仮想梁長で均等配分する。", ""},
    {"OneAnchorsArea", 1, 2, 1, 1, "R111_1", 19000, "負担1",
     "アンカー１本あたりの荷重を負担する仮想梁面積で均等配分する。", ""},
    {"BothWaysBothContinuous", 1, 3, 2, 2, "R111_0", 13000, "荷重負担4", "均等配分する。", ""},
    {"TwoWaysVerticalEven", 1, 4, 1, 2, "R111_0", 13000, "荷重負担4",
     "作用荷重は連続梁と考え、１本のアンカー力をスパン長で均等配分する。", ""},
    {"VerticalOnlyEven", 2, 1, 1, 2, "R111_0", 12000, "荷重負担3", "全アンカー力を仮想梁長で均等配分する。",
     "荷重負担4"},
    {"HorizontalOnlyContinuous", 3, 1, 1, 2, "R111_0", 12000, "荷重負担3",
     "連続梁と考え、１本のアンカー力をスパン長で均等配分する。", "荷重負担4"},
};

class PlateLoadSharingPage : public ::testing::TestWithParam<SharingCase> {};

TEST_P(PlateLoadSharingPage, WritesTheSentencesAndStacksTheSafetyStatement)
{
    const SharingCase& c = GetParam();
    PageRun r;
    r.data.rdShareCode = c.share;
    r.data.rdWCode = c.w;
    r.data.rdLhCode = c.lh;
    r.data.rdLwCode = c.lw;
    basRen::WriteLoadSharing(r.run);
    EXPECT_EQ(r.log.front(), std::string("start F/") + c.form + ".jfm ");
    EXPECT_TRUE(Has(r.log, "start F/N113.jfm  -1 " + std::to_string(c.safetyAt)));
    EXPECT_TRUE(Has(r.log, std::string("text ") + c.lastField + "=" + c.lastText));
    const bool single = std::string(c.lastField) == "負担1";
    // One sentence alone, or the numbered ones and never "負担1".
    EXPECT_EQ(HasPrefix(r.log, "text 荷重負担"), !single);
    EXPECT_EQ(HasPrefix(r.log, "text 負担1="), single);
    if (*c.emptyField != '\0') {
        EXPECT_TRUE(Has(r.log, std::string("text ") + c.emptyField + "="));
    }
    EXPECT_EQ(r.log.back(), "break");
}

INSTANTIATE_TEST_SUITE_P(ShareCodes, PlateLoadSharingPage, ::testing::ValuesIn(kSharing),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlateLoadSharing, AnUnknownShareCodeStops)
{
    ResultReportData d;
    d.rdShareCode = 0;
    EXPECT_THROW(PlateLoadSharingOf(d), VbError);
}

TEST(PlateLoadSharing, WordSentencesTakeAsciiDigitsForTheDirections)
{
    EXPECT_EQ(WordDigits("ただし、アンカー荷重は縦、あるいは横の１方向の仮想梁で負担するものとし、"),
              "ただし、アンカー荷重は縦、あるいは横の1方向の仮想梁で負担するものとし、");
    EXPECT_EQ(WordDigits("縦、および横の２方向"), "縦、および横の2方向");
}

// ---- Bearing page -------------------------------------------------------------

TEST(PlateBearingPage, CountsTheAnchorsAndComparesWithTheBearing)
{
    // Two spans in direction 1: three anchors; q = 7.2 > qa = 7.0.
    PageRun r;
    r.data.rdHonsuu1 = 3;
    r.data.rdSpanCount1 = 2;
    r.data.rdSpanCount2 = 3;
    r.data.rdQ = 7.2;
    r.data.rdSiji = 7.0;
    r.data.rdHoseiCode = 2;
    r.data.rdTdDash = 18.5;
    basRen::WriteBearingCheck(r.run);
    EXPECT_EQ(r.log.front(), "start F/R131_2.jfm ");
    EXPECT_TRUE(Has(r.log, "num 本数=3 [#0]"));
    // The anchors across: the area is the plate's over both counts.
    EXPECT_TRUE(Has(r.log, "num 本数2=4 [#0]"));
    EXPECT_TRUE(Has(r.log, "text Td名=Td'"));
    EXPECT_TRUE(Has(r.log, "unit Td=18.5 [##0.00|###0.0]"));
    EXPECT_TRUE(Has(r.log, "text 比較1=＞"));
    EXPECT_TRUE(Has(r.log, "text OK1=OUT"));

    r.log.clear();
    r.data.rdQ = 7.0; // equal passes
    r.data.rdStructCode = 2;
    basRen::WriteBearingCheck(r.run);
    EXPECT_EQ(r.log.front(), "start F/R131_4.jfm ");
    EXPECT_TRUE(Has(r.log, "text 比較1=≦"));
    EXPECT_TRUE(Has(r.log, "text OK1=OK"));
}

// ---- Summary forms ----------------------------------------------------------

TEST(PlateSummaryForm, BeamModelStacksOneFormOfItsHeight)
{
    PageRun r;
    r.data.rdRebarCode = 1;
    EXPECT_EQ(basRen::WriteSummaryForm(r.run, 4800), 4800 + 7000);
    EXPECT_EQ(r.log.front(), "start F/RR100_1T_1.jfm  -1 4800");
    EXPECT_FALSE(HasPrefix(r.log, "num d’=")); // no compression bars
    r.log.clear();
    r.data.rdRebarCode = 2;
    EXPECT_EQ(basRen::WriteSummaryForm(r.run, 4800), 4800 + 7600);
    EXPECT_TRUE(HasPrefix(r.log, "num d’="));
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "end"), 1);
}

TEST(PlateSummaryForm, ElasticFloorCarriesKAndEAndTheCrossBlocksForm)
{
    for (const bool si : {false, true}) {
        PageRun r;
        r.state.PrintUnit = si ? 2 : 1;
        r.data.rdStructCode = 2;
        r.data.rdRebarCode = 1;
        r.data.rdJiban = 3.5;
        r.data.rdHariDan = 2.1;
        // RR100_1S_1 is 4450 high; the cross block's form below it adds its own.
        EXPECT_EQ(basRen::WriteSummaryForm(r.run, 4800), 4800 + 4450 + 1250);
        const Log expected = {
            "start F/RR100_1S_1.jfm  -1 4800", "unit Td=0 [##0.00  |###0.0   ]", "num b=0 [###0]", "num h=0 [###0]",
            "num d=0 [###0     ]", "num l1=0 [#0.00  ]", "num l2=0 [#0.00  ]", "num K=3.5 [###0.0   ]",
            si ? "text フィールド=×10" : "text フィールド=", si ? "text 乗=４" : "text 乗=", "num E=2.1 [#0.0   ]",
            si ? "text Eべき乗=７" : "text Eべき乗=５", "label （tf）",
            // K's and E's unit (kgf/cm or kN/m; they stood bare).
            "label kgf／cm1", "ell エル", "end", "block JJ100_1S 9250", "end"};
        EXPECT_EQ(r.log, expected);
    }
    PageRun r;
    r.data.rdStructCode = 2;
    r.data.rdRebarCode = 2;
    EXPECT_EQ(basRen::WriteSummaryForm(r.run, 4800), 4800 + 5100 + 1250);
    EXPECT_EQ(r.log.front(), "start F/RR100_1S_2.jfm  -1 4800");
}

// ---- The continuous plate worked through the library ---------------------------
//
// The hand-checked crib frame as a continuous plate (Type_Han 4): two spans
// of 2.0 m and 0.5 m ends each way, Td = 20 tf (200 kN), the plate 300 mm
// thick with d = 220, d' = 50 mm, plate width u = 200 mm, qa = 30 tf/m2
// (300 kN/m2), the load shared by both directions, each anchor's load over
// its virtual beam length (Type_w 0 -> "負担1" alone). By hand:
//   anchors in direction 1: 2 spans + 1 = 3 (本数)
//   plate lengths l1 = l2 = 2·2.0 + 0.5 + 0.5 = 5.00 m
//   area per anchor A = 5.00·5.00 / (3·3) = 2.778 -> 2.78 m2
//   q = 20 / 2.78 = 7.19 -> 7.2 tf/m2 (rounded up) ≦ qa = 30.0   [200/2.78 = 71.9 -> 72 ≦ 300]
//   virtual beam width b = u + d = 200 + 220 = 420 mm
//   w = 20 / (2.0 + 2.0) = 5.0 tf/m; Mmax = 5·2.0²/8 = 2.5 tf·m    [25 kN·m]
using blockreportcases::RunContinuousPlate;

struct WholeCase {
    const char* name;
    bool si;
    int kind;
    bool elastic;
    std::vector<std::string> pageTexts; // texts the page-form document holds
    std::vector<std::string> wordTexts; // paragraphs the Word document holds
};

const WholeCase kWhole[] = {
    {"GravitationalReport",
     false,
     1,
     false,
     {"連続板の設計計算報告書", "アンカー１本あたりの荷重を負担する仮想梁長で均等配分する。", "3", "2.78", "7.2",
      "30.0", "≦", "OK", "420"},
     // In the units of the case: Td = 20 tf, q = 7.2 -> "7" tf/m2, qa 30.
     {"アンカー１本あたりの荷重を負担する仮想梁長で均等配分する。",
      // The area is worked from the plate's lengths and both anchor counts,
      // qa with its unit (the page printed "A ＝ 2.78 m2" alone under
      // "仮想梁長 ℓ1 ＝ 5.00 m", and "qa ＝ 30" bare).
      "板の全長（スパン長 × スパン数 ＋ 張出し長）　L1 ＝ 5.00 m　L2 ＝ 5.00 m",
      "アンカー本数（スパン数 ＋ １）　縦方向 n1 ＝ 3 本　横方向 n2 ＝ 3 本",
      "A ＝ L1 × L2 ／（n1 × n2） ＝ 5.00 × 5.00 ／（ 3 × 3 ） ＝ 2.78 m2", "設計アンカー力　Td ＝ 20.0 (tf/本)",
      "q ＝ Td ／A ＝ 7 (tf/m2) ≦ qa ＝ 30 (tf/m2)… OK"}},
    {"SiReport",
     true,
     1,
     false,
     // The test driver writes the gravitational picture last, so SI numbers
     // are read in the Word document.
     {"連続板の設計計算報告書", "3", "2.78", "≦", "OK", "420"},
     {"アンカー本数（スパン数 ＋ １）　縦方向 n1 ＝ 3 本　横方向 n2 ＝ 3 本",
      "q ＝ Td ／A ＝ 72 (kN/m2) ≦ qa ＝ 300 (kN/m2)… OK"}},
    {"GravitationalList", false, 2, false, {"連続板の設計計算一覧表", "420"}, {}},
    {"SiList", true, 2, false, {"連続板の設計計算一覧表", "420"}, {}},
    // On the elastic floor the summary sheet carries K and E twice: on the
    // plate's own form and on the cross block's below it.
    // The loads and forces of the elastic floor in the units of the case:
    // p = Dv・Td = 0.500・20.0 = 10.000 tf; β = 0.0058 per cm = 0.58 per m
    // (1/β = 1.72 m); Mmax = p／(4β) = 10.000／(4×0.58) = 4.310 tf･m;
    // Smax = p／2・e^(−βx)・cos βx at x = 0.210 m, βx = 0.58·0.210 = 0.122:
    // 5.000·0.88533·0.99259 = 4.394 tf (tf to the three decimals the
    // calculation keeps). [SI: 100.00 kN, 43.10 kN･m, 43.94 kN.]
    // They printed kN beside tf, "β ＝ 0.01" (the per-cm value) with
    // 10.00／(4×0.01) ＝ 4.31, the shear with the moment's factor
    // (cos βx − sin βx), and the reduction ΔM of a moment never reduced.
    {"GravitationalElasticFloorReport",
     false,
     1,
     true,
     {"連続板の設計計算報告書", "2.0"},
     // K = 2.0 kgf/cm3, E = 2.0 ×10⁵ kgf/cm2 (they printed kN/m3, kN/m2;
     // then K with three blanks for its empty power, "2.0   kgf/cm3").
     {"地盤反力係数　K ＝ 2.0 kgf/cm3", "梁の弾性係数　E ＝ 2.0 ×105kgf/cm2", "アンカー力　Td ＝ 20.0 tf",
      "縦梁に作用する荷重　p1 ＝ Dv・Td ＝ 0.500・20.0 ＝ 10.000 tf", "p ＝ 10.000 tf　β ＝ 0.58 m-1",
      "Mmax ＝ p／(4β) ＝ 10.000／(4×0.58) ＝ 4.310 tf･m", "照査位置　x ＝ 0.210 m　β ＝ 0.58 m-1",
      "Smax ＝ p／2・e-βx・cos βx　(x ＝ 0.210)", "Smax ＝ 4.394 tf"}},
    {"SiElasticFloorReport",
     true,
     1,
     true,
     {"連続板の設計計算報告書", "７"},
     {"地盤反力係数　K ＝ 2.0 ×104kN/m3", "梁の弾性係数　E ＝ 2.0 ×107kN/m2", "アンカー力　Td ＝ 200.0 kN",
      "p ＝ 100.00 kN　β ＝ 0.58 m-1", "Mmax ＝ p／(4β) ＝ 100.00／(4×0.58) ＝ 43.10 kN･m",
      "Smax ＝ p／2・e-βx・cos βx　(x ＝ 0.210)", "Smax ＝ 43.94 kN"}},
};

std::vector<std::string> SheetTexts(const reports::ReportDocument& doc)
{
    std::vector<std::string> texts;
    for (const reports::Sheet& sheet : doc.sheets)
        for (const reports::SheetItem& item : sheet.items)
            if (const auto* t = std::get_if<reports::TextItem>(&item))
                texts.push_back(t->text);
    return texts;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A text of the sheets that reads `text` once its padding blanks are off.
bool ContainsTrimmed(const std::vector<std::string>& texts, const std::string& text)
{
    return std::any_of(texts.begin(), texts.end(), [&](std::string t) {
        while (!t.empty() && t.front() == ' ')
            t.erase(t.begin());
        while (!t.empty() && t.back() == ' ')
            t.pop_back();
        return t == text;
    });
}

// The punching-shear figures are drawn for the block reports and shipped
// beside the forms; until they are, the page-form run notes the empty image
// field and the Word run leaves the blocks' pages out.
bool PunchingFiguresShipped()
{
    return std::filesystem::exists(reportfiles::SourceData() / "Form" / "OshinukiS.png") &&
           std::filesystem::exists(reportfiles::SourceData() / "Form" / "OshinukiC.png");
}

std::vector<std::string> WithoutMissingFigures(std::vector<std::string> faults)
{
    if (!PunchingFiguresShipped())
        faults.erase(std::remove_if(faults.begin(), faults.end(),
                                    [](const std::string& f) { return f.find("Oshinuki") != std::string::npos; }),
                     faults.end());
    return faults;
}

class ContinuousPlateWholeReport : public ::testing::TestWithParam<WholeCase> {};

TEST_P(ContinuousPlateWholeReport, OnPageFormsOverTheShippedForms)
{
    const WholeCase& c = GetParam();
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    RunContinuousPlate(lib, c.si, c.elastic);
    HanryokuState& st = MutableState(lib);
    LoadReportData(st, st.ReportData);
    st.Report.PrintKind = static_cast<std::int16_t>(c.kind);
    st.Report.PrintUnit = c.si ? 2 : 1;
    st.Report.FormPath = (reportfiles::SourceData() / "Form" / "").string();

    reports::ReportImageStore store;
    reports::ReportControl control{store};
    const std::string image = std::string("plate-") + c.name;
    reportfiles::StartFormControl(control, image, "Title.jfm");
    reportfiles::ControlPrnRtn out(control);
    basRen::PrintContinuousPlateReport(out, st);
    const std::vector<std::string> texts = SheetTexts(control.Document());
    // On the elastic floor the summary sheet states K and E twice, the
    // plate's form and the cross block's below it, each with its unit label
    // in the case's system: four labels (the plate's two stood bare).
    if (c.elastic && c.kind == 1 && !control.Document().sheets.empty()) {
        reports::ReportDocument first;
        first.sheets.push_back(control.Document().sheets.front());
        const std::vector<std::string> summary = SheetTexts(first);
        // (This test driver fills a unit label with its SI text in both systems.)
        EXPECT_EQ(std::count_if(summary.begin(), summary.end(),
                                [](const std::string& t) { return t == "kN/m" || t == "kgf/cm"; }),
                  4);
    }
    reportfiles::EndFormControl(control, image, out);
    EXPECT_EQ(WithoutMissingFigures(out.faults), std::vector<std::string>{});
    for (const std::string& text : c.pageTexts)
        EXPECT_TRUE(ContainsTrimmed(texts, text)) << text;
    // Beam model, bearing checked (chapter 4), then forces, section check,
    // bearing stress and punching shear.
    if (c.kind == 1 && !c.elastic) {
        EXPECT_EQ(st.Report.ChapterNo, 4 + 1 + 1 + 1 + 1);
    }
}

TEST_P(ContinuousPlateWholeReport, InWordOverTheShippedTemplates)
{
    const WholeCase& c = GetParam();
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    RunContinuousPlate(lib, c.si, c.elastic);
    HanryokuState& st = MutableState(lib);
    LoadReportData(st, st.ReportData);
    ReportState state;
    state.PrintKind = static_cast<std::int16_t>(c.kind);
    state.PrintUnit = c.si ? 2 : 1;
    state.FormPath = (st.DataPath / "Form" / "").string();

    test_support::KeepingDelivery delivery;
    docx::WordOutput word(&delivery);
    word.BeginDocument();
    word.SetTemplateFolder(st.DataPath / "Form");
    reportfiles::OutputPrnRtnDoc out(word);
    Log blocks;
    NamedBlockPagesDoc named(blocks);
    if (PunchingFiguresShipped())
        basRenDoc::PrintContinuousPlateReport(out, state, st, sink);
    else
        basRenDoc::PrintContinuousPlateReport(out, state, st, named);
    EXPECT_EQ(word.Status(), 0) << word.ErrorText();
    EXPECT_EQ(out.faults, std::vector<std::string>{});
    // The plate's own templates are filled whole; the shared pages' unused
    // rows are blanked as the Word driver does at the end.
    if (c.elastic)
        reportfiles::ExpectPlaceholdersFilled({"RR100_1S_2", "R131_4"}, out);
    else if (c.kind == 1)
        reportfiles::ExpectPlaceholdersFilled({"RR100_1T_2", "R111_1", "R121_7", "R131_2"}, out);
    else
        reportfiles::ExpectPlaceholdersFilled({"RR100_1T_2"}, out);
    word.ClearFields(1);
    word.EndDocument();
    ASSERT_EQ(delivery.calls, 1);
    const test_support::ReadBack back(delivery.bytes);
    const std::vector<std::string> paragraphs = back.Paragraphs();
    const std::regex placeholder("#[^#\\s]+#");
    for (const std::string& p : paragraphs)
        EXPECT_FALSE(std::regex_search(p, placeholder)) << p;
    for (const std::string& text : c.wordTexts)
        EXPECT_TRUE(Contains(paragraphs, text)) << text;
    // The case's moment is not reduced (the record's reduction is off).
    for (const std::string& p : paragraphs)
        EXPECT_EQ(p.find("ΔM"), std::string::npos) << p;
    EXPECT_TRUE(Contains(paragraphs, c.kind == 1 ? "連続板の設計計算報告書" : "連続板の設計計算一覧表"));
}

INSTANTIATE_TEST_SUITE_P(BothUnitsBothKinds, ContinuousPlateWholeReport, ::testing::ValuesIn(kWhole),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The width page of each beam-width formula ---------------------------------

// The plate calculated with each formula and reported in both targets: the
// page shows the formula the case chose and the width it worked. By hand,
// with u = 200, d = 220, h = 300 mm and L = 2 × 2.0 + 0.5 + 0.5 = 5.0 m in
// both directions, b (m, "0.000") of formula 0 to 8:
const std::array<const char*, 9> kPlateWidths = {"0.420", "0.640", "0.500", "0.800", "0.220",
                                                 "0.440", "0.300", "0.600", "5.000"};

TEST(ContinuousPlateBeamWidthPage, EachFormulaOfTheCasePrintsItsOwnFormulaInBothTargets)
{
    const auto has = [](const std::vector<std::string>& all, const std::string& text) {
        return std::any_of(all.begin(), all.end(),
                           [&](const std::string& t) { return beamwidthpages::TrimBlanks(t) == text; });
    };
    for (const beamwidthpages::FormulaLines& c : beamwidthpages::kFormulaLines) {
        SCOPED_TRACE(c.line);
        const std::string width = kPlateWidths[static_cast<std::size_t>(c.formula)];
        RecordingMessageSink sink;
        clsHanryoku lib{sink};
        RunContinuousPlate(lib, false, false, c.formula);
        HanryokuState& st = MutableState(lib);
        LoadReportData(st, st.ReportData);
        st.Report.PrintKind = 1;
        st.Report.PrintUnit = 1;
        st.Report.FormPath = (reportfiles::SourceData() / "Form" / "").string();

        reports::ReportImageStore store;
        reports::ReportControl control{store};
        const std::string image = "plate-beamwidth-" + std::to_string(c.formula);
        reportfiles::StartFormControl(control, image, "Title.jfm");
        reportfiles::ControlPrnRtn out(control);
        basRen::PrintContinuousPlateReport(out, st);
        const std::vector<std::string> texts = SheetTexts(control.Document());
        reportfiles::EndFormControl(control, image, out);
        EXPECT_TRUE(has(texts, c.line));
        EXPECT_TRUE(has(texts, c.worked));
        EXPECT_TRUE(has(texts, width));
        for (const beamwidthpages::FormulaLines& other : beamwidthpages::kFormulaLines)
            if (other.formula != c.formula)
                EXPECT_FALSE(has(texts, other.line)) << other.line;

        ReportState state;
        state.PrintKind = 1;
        state.PrintUnit = 1;
        state.FormPath = (st.DataPath / "Form" / "").string();
        test_support::KeepingDelivery delivery;
        docx::WordOutput word(&delivery);
        word.BeginDocument();
        word.SetTemplateFolder(st.DataPath / "Form");
        reportfiles::OutputPrnRtnDoc doc(word);
        Log blocks;
        NamedBlockPagesDoc named(blocks);
        if (PunchingFiguresShipped())
            basRenDoc::PrintContinuousPlateReport(doc, state, st, sink);
        else
            basRenDoc::PrintContinuousPlateReport(doc, state, st, named);
        EXPECT_EQ(word.Status(), 0) << word.ErrorText();
        word.ClearFields(1);
        word.EndDocument();
        ASSERT_EQ(delivery.calls, 1);
        const std::vector<std::string> paragraphs = test_support::ReadBack(delivery.bytes).Paragraphs();
        EXPECT_TRUE(has(paragraphs, c.line));
        EXPECT_TRUE(has(paragraphs, std::string(c.worked) + " " + width + " m"));
        for (const beamwidthpages::FormulaLines& other : beamwidthpages::kFormulaLines)
            if (other.formula != c.formula)
                EXPECT_FALSE(has(paragraphs, other.line)) << other.line;
    }
}

// ---- Word: a failing page stops the report and names it -----------------------

TEST(ContinuousPlateWord, AFailingTemplateStopsTheReportNamingItsPage)
{
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    RunContinuousPlate(lib, false);
    HanryokuState& st = MutableState(lib);
    LoadReportData(st, st.ReportData);
    ReportState state;
    state.PrintKind = 1;
    Log log;
    recording::RecordingPrnRtnDoc out(log);
    out.failingTemplate = "R131_2.doc";
    Log blocks;
    NamedBlockPagesDoc borrowed(blocks);
    try {
        basRenDoc::PrintContinuousPlateReport(out, state, st, borrowed);
        FAIL() << "the report went on";
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find("地盤の支持力"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("R131_2.doc"), std::string::npos) << e.what();
    }
    // Nothing after the failed page.
    EXPECT_EQ(std::find(blocks.begin(), blocks.end(), "block H141"), blocks.end());
}

TEST(ContinuousPlateWord, TheBlocksPagesInOrderAndNoPunchingAfterTheAutomaticCalculation)
{
    for (const bool automatic : {false, true}) {
        RecordingMessageSink sink;
        clsHanryoku lib{sink};
        RunContinuousPlate(lib, true);
        HanryokuState& st = MutableState(lib);
        LoadReportData(st, st.ReportData);
        st.ReportData.AutomaticPrint = automatic;
        st.IsPrintPageNo = true;
        ReportState state;
        state.PrintKind = 1;
        state.PrintUnit = 2;
        Log log;
        recording::RecordingPrnRtnDoc out(log);
        NamedBlockPagesDoc blocks(log);
        basRenDoc::PrintContinuousPlateReport(out, state, st, blocks);
        const auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
        // The allowables are section 2.3, under the plate's sizes.
        EXPECT_LT(at("template R121_7.doc"), at("block H124 2.3"));
        EXPECT_LT(at("block H124 2.3"), at("template R131_2.doc"));
        EXPECT_LT(at("template R131_2.doc"), at("block H141"));
        EXPECT_EQ(Has(log, "block H181"), !automatic);
        if (!automatic) {
            EXPECT_LT(at("block H141"), at("block H181"));
        }
        EXPECT_EQ(log.back(), "pagenumbers 1 0");
        // Bearing (4), forces, section check, then bearing stress and
        // punching shear unless the automatic calculation ran.
        EXPECT_EQ(state.ChapterNo, automatic ? 6 : 8);
    }
}

TEST(ContinuousPlateWord, AFailingBorrowedPageIsNamedToo)
{
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    RunContinuousPlate(lib, true);
    HanryokuState& st = MutableState(lib);
    LoadReportData(st, st.ReportData);
    ReportState state;
    state.PrintKind = 1;
    state.PrintUnit = 2;
    Log log;
    recording::RecordingPrnRtnDoc out(log);
    out.failingTemplate = "H181.doc";
    try {
        basRenDoc::PrintContinuousPlateReport(out, state, st, sink);
        FAIL() << "the report went on";
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find("押し抜きせん断"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(HasPrefix(log, "pagenumbers"));
}

} // namespace
} // namespace tarvek::reaction::bodyreports::plate_report_test

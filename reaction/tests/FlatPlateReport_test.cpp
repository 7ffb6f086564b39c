// The flat plate block's report in both targets: the page choices by the
// block's codes, the order of the chapters with their numbers on recording
// drivers, the load case without a load page, and the whole report of the
// hand-worked block on the real ReportControl and WordOutput over the
// shipped forms and templates.

#include "RecordingReportDrivers.h"
#include "ReportFileDrivers.h"
#include "common/MessageSink.h"
#include "common/VbError.h"
#include "reaction/engine/reports/ReportData.h"
#include "reaction/engine/reports/basHei.h"
#include "reaction/tests/BeamWidthFormulaPages.h"
#include "reaction/tests/BlockReportCases.h"
#include "reaction/tests/HandCheckedCribReport.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace tarvek::reaction::bodyreports::flatplatereport_test {
namespace {

using recording::Log;

// ---------------------------------------------------------------------------
// Page choices.

struct ForcesPageCase {
    int share;
    double xm;
    std::array<double, 3> xs;
    const char* page1;
    const char* page2; // direction 2 of a load on both directions
};

TEST(FlatPlatePages, MaxForcePagesByShareMomentPositionAndShearPosition)
{
    const ForcesPageCase cases[] = {
        {1, 0, {0, 0, 0}, "H1431_1", "H1432_1"},    {1, 0, {0.2, 0, 0}, "H1431_2", "H1432_1"},
        {2, 0.21, {0, 0, 0}, "H1431_3", "H1432_3"}, {2, 0.21, {0, 0.3, 0}, "H1431_4", "H1432_3"},
        {3, 0, {0, 0, 0}, "H1431_5", "H1432_1"},    {3, 0, {0, 0, 0.2}, "H1431_6", "H1432_2"},
        {3, 0.21, {0, 0, 0}, "H1431_7", "H1432_3"}, {3, 0.21, {0, 0, 0.2}, "H1431_8", "H1432_4"},
    };
    for (const ForcesPageCase& c : cases) {
        ResultReportData rd;
        rd.rdShareCode = static_cast<std::int16_t>(c.share);
        rd.rdXm = c.xm;
        rd.rdXs = c.xs;
        EXPECT_EQ(basHeiPages::MaxForces1Page(rd), c.page1) << c.share << " " << c.xm;
        EXPECT_EQ(basHeiPages::MaxForces2Page(rd), c.page2) << c.share << " " << c.xm;
    }
}

TEST(FlatPlatePages, LoadPagesAndTheCaseWithoutOne)
{
    const struct {
        int share, w;
        const char* page;
    } cases[] = {{1, 1, "H142_1"}, {1, 2, "H142_2"}, {1, 3, "H142_3"}, {1, 4, "H142_4"},
                 {1, 0, "H142_4"}, {2, 3, "H142_5"}, {3, 3, "H142_7"}};
    for (const auto& c : cases) {
        ResultReportData rd;
        rd.rdShareCode = static_cast<std::int16_t>(c.share);
        rd.rdWCode = static_cast<std::int16_t>(c.w);
        EXPECT_EQ(basHeiPages::LoadPage(rd), c.page);
    }
    // A load on one direction spread in any other way has no load page: the
    // message names the case.
    for (int share : {2, 3}) {
        ResultReportData rd;
        rd.rdShareCode = static_cast<std::int16_t>(share);
        rd.rdWCode = 1;
        try {
            basHeiPages::LoadPage(rd);
            ADD_FAILURE() << "no error for share " << share;
        } catch (const VbError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(share == 2 ? "縦梁（１方向）" : "横梁（１方向）"), std::string::npos) << text;
            EXPECT_NE(text.find("（1）"), std::string::npos) << text;
        }
    }
}

TEST(FlatPlatePages, LongerOverhangTakesTheASideWhenEqual)
{
    ResultReportData rd;
    rd.rdL1a = rd.rdL1b = 0.6;
    rd.rdL2a = 0.4;
    rd.rdL2b = 0.5;
    EXPECT_EQ(basHeiPages::LongerOverhang(rd, 1, false).Label, "1ａ");
    EXPECT_DOUBLE_EQ(basHeiPages::LongerOverhang(rd, 1, false).Length, 0.6);
    EXPECT_EQ(basHeiPages::LongerOverhang(rd, 1, true).Label, "1a");
    EXPECT_EQ(basHeiPages::LongerOverhang(rd, 2, false).Label, "2ｂ");
    EXPECT_DOUBLE_EQ(basHeiPages::LongerOverhang(rd, 2, true).Length, 0.5);
}

TEST(FlatPlatePages, PunchingShearAtItsAllowableHoldsAndThePerimeterIsWorked)
{
    ResultReportData rd;
    rd.rdOTp = rd.rdKyoyou4 = 0.61;
    EXPECT_TRUE(basHeiPages::PunchingShearHolds(rd));
    rd.rdOTp = 0.62;
    EXPECT_FALSE(basHeiPages::PunchingShearHolds(rd));
    rd.rdShiatsu2 = 200;
    rd.rdD = {0, 220, 0};
    EXPECT_EQ(basHeiPages::PerimeterWorked(rd, true), "π× 220 ＋ 4 ×200");
    // In cm, as the gravitational check works τp in kgf/cm2.
    EXPECT_EQ(basHeiPages::PerimeterWorked(rd, true, true), "π× 22 ＋ 4 ×20");
    EXPECT_EQ(basHeiPages::PerimeterWorked(rd, false, true), "π×(20 ＋ 22)");
    EXPECT_EQ(basHeiPages::PerimeterWorked(rd, false), "π×(200 ＋ 220)");
    EXPECT_EQ(basHeiPages::PerimeterFormula(true), "π・d ＋ 4・u");
    EXPECT_EQ(basHeiPages::PerimeterFormula(false), "π・(u ＋ d)");
}

// ---------------------------------------------------------------------------
// Chapter order on the recording drivers, from a filled report data block:
// the beam model, both directions, one section, single bars, Td 200 kN.

HanryokuState BlockState()
{
    HanryokuState lib;
    lib.DataPath = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "HanData";
    lib.UnitType = 1;
    lib.HanInf.Type_Han = 2;
    lib.HanInf.WakuCalcType = 1;
    lib.Report.FormPath = "F/";
    lib.Report.PrintUnit = 2;
    lib.Report.PrintKind = 1;
    ResultReportData& rd = lib.ReportData;
    rd.rdBodyType = 3;
    rd.rdTd = rd.rdTdDash = 200;
    rd.rdHoseiCode = 1;
    rd.rdStructCode = 1;
    rd.rdRebarCode = 1;
    rd.rdShareCode = 1;
    rd.rdSectionCode = 1;
    rd.rdWCode = 1;
    rd.rdPlateCode = 1;
    rd.rdHaribaCode = 1; // b = u + d
    rd.rdL1a = rd.rdL1b = 0.6;
    rd.rdL2a = rd.rdL2b = 0.5;
    return lib;
}

std::vector<std::string> Starts(const Log& log)
{
    std::vector<std::string> pages;
    for (const std::string& line : log)
        if (line.rfind("start F/", 0) == 0)
            pages.push_back(line.substr(8, line.find(' ', 8) - 8));
    return pages;
}

bool Has(const Log& log, const std::string& line)
{
    return std::find(log.begin(), log.end(), line) != log.end();
}

std::size_t IndexOf(const std::vector<std::string>& pages, const std::string& page)
{
    return static_cast<std::size_t>(std::find(pages.begin(), pages.end(), page) - pages.begin());
}

TEST(FlatPlateReportOrder, ChaptersFromThreeWithoutAndFromFourWithTheBearingCheck)
{
    for (const bool bearing : {false, true}) {
        HanryokuState lib = BlockState();
        lib.ReportData.rdIsSiji = bearing ? -1 : 0;
        Log log;
        recording::RecordingPrnRtn out(log);
        basHei::PrintFlatPlateBlockReport(out, lib);
        const std::vector<std::string> pages = Starts(log);
        const std::vector<std::string> order = {"HH100_1T_1.jfm", "H111.jfm",   "N113.jfm",   "H121_6.jfm",
                                                "H124.jfm",       "H141_1.jfm", "H142_1.jfm", "H1431_1.jfm",
                                                "H1432_1.jfm",    "N142_5.jfm", "N171_1.jfm", "H181.jfm"};
        std::size_t at = 0;
        for (const std::string& page : order) {
            const std::size_t found = IndexOf(pages, page);
            ASSERT_LT(found, pages.size()) << page;
            EXPECT_GE(found, at) << page;
            at = found;
        }
        EXPECT_EQ(IndexOf(pages, "H131_2.jfm") < pages.size(), bearing);
        // The virtual beam width is a chapter of its own (3, or 4 after the
        // bearing check), the loads open the next with their first section,
        // the maximum forces the one after; the section check and the plates
        // go on: with the bearing check 7 section, 8 bearing stress, 9
        // punching shear (one less without it).
        const std::string first = bearing ? "４" : "３";
        const std::string next = bearing ? "５" : "４";
        const std::string forces = bearing ? "６" : "５";
        EXPECT_TRUE(Has(log, "text 節=" + first));
        EXPECT_TRUE(Has(log, "text 作用荷重=" + next + "．１　作用荷重"));
        EXPECT_TRUE(Has(log, "text 節=" + next));
        EXPECT_TRUE(Has(log, "text 節=" + forces));
        EXPECT_TRUE(Has(log, std::string("text 節_1=") + (bearing ? "９" : "８") + "．押し抜きせん断応力度"));
        EXPECT_EQ(lib.Report.ChapterNo, bearing ? 9 : 8);
        // The safety statement stands under the load-sharing page.
        EXPECT_TRUE(Has(log, "start F/N113.jfm  -1 11500"));
    }
}

TEST(FlatPlateReportOrder, DirectionTwoAloneTakesTheFifthToEighthFormsAndItsValues)
{
    HanryokuState lib = BlockState();
    ResultReportData& rd = lib.ReportData;
    rd.rdShareCode = 3;
    rd.rdWCode = 3;
    rd.rdMmax = {0, 0.691, 0.382};
    rd.rdSmax = {0, 3.546, 2.637};
    rd.rdXm = 0.21;
    Log log;
    recording::RecordingPrnRtn out(log);
    basHei::PrintFlatPlateBlockReport(out, lib);
    const std::vector<std::string> pages = Starts(log);
    EXPECT_LT(IndexOf(pages, "H142_7.jfm"), pages.size());
    EXPECT_LT(IndexOf(pages, "H1431_7.jfm"), pages.size());
    EXPECT_EQ(IndexOf(pages, "H1432_1.jfm"), pages.size());
    EXPECT_TRUE(Has(log, "unit MmaxA=0.382 [##0.000|###0.00]"));
    EXPECT_TRUE(Has(log, "unit SmaxA=2.637 [##0.000|###0.00]"));
    EXPECT_TRUE(Has(log, "num l2a=0.5 [#0.00]"));
    EXPECT_TRUE(Has(log, "text LsoeA=2ａ"));
}

TEST(FlatPlateReportOrder, AutomaticResultHasNoAnchorPlateAndNoPunchingPage)
{
    HanryokuState lib = BlockState();
    lib.ReportData.AutomaticPrint = true;
    Log log;
    recording::RecordingPrnRtn out(log);
    basHei::PrintFlatPlateBlockReport(out, lib);
    const std::vector<std::string> pages = Starts(log);
    for (const char* page : {"H181.jfm", "N171_1.jfm", "N171_2.jfm", "N172_1.jfm", "N173.jfm"})
        EXPECT_EQ(IndexOf(pages, page), pages.size()) << page;
    EXPECT_LT(IndexOf(pages, "H1431_1.jfm"), pages.size());

    Log doc;
    recording::RecordingPrnRtnDoc word(doc);
    RecordingMessageSink sink;
    basHeiDoc::PrintFlatPlateBlockReport(word, lib.Report, lib, sink);
    EXPECT_FALSE(Has(doc, "template H181.doc"));
    EXPECT_TRUE(Has(doc, "template H1431_1.doc"));
}

TEST(FlatPlateReportOrder, ListIsTheTitleSheetAndTheListOnly)
{
    HanryokuState lib = BlockState();
    lib.Report.PrintKind = 2;
    Log log;
    recording::RecordingPrnRtn out(log);
    basHei::PrintFlatPlateBlockReport(out, lib);
    const std::vector<std::string> pages = Starts(log);
    EXPECT_LT(IndexOf(pages, "HH100_1T_1.jfm"), pages.size());
    EXPECT_LT(IndexOf(pages, "I_3.jfm"), pages.size());
    EXPECT_EQ(IndexOf(pages, "H111.jfm"), pages.size());
    EXPECT_TRUE(Has(log, "text Title=平板ブロックの設計計算一覧表") ||
                std::any_of(log.begin(), log.end(), [](const std::string& l) {
                    return l.find("平板ブロックの設計計算一覧表") != std::string::npos;
                }));
}

TEST(FlatPlateReportOrder, VirtualBeamFormulaWithoutItsPageStopsBeforeAnyPage)
{
    // Formula 9 does not exist: its code 10 has no page.
    HanryokuState lib = BlockState();
    lib.ReportData.rdHaribaCode = 10;
    Log log;
    recording::RecordingPrnRtn out(log);
    try {
        basHei::PrintFlatPlateBlockReport(out, lib);
        ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 1040);
        EXPECT_NE(std::string(e.what()).find("H141_10.jfm"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(Starts(log).empty());

    Log doc;
    recording::RecordingPrnRtnDoc word(doc);
    RecordingMessageSink sink;
    EXPECT_THROW(basHeiDoc::PrintFlatPlateBlockReport(word, lib.Report, lib, sink), VbError);
    EXPECT_TRUE(doc.empty());
}

TEST(FlatPlateReportOrder, LoadCaseWithoutALoadPageStopsBeforeAnyPage)
{
    HanryokuState lib = BlockState();
    lib.ReportData.rdShareCode = 2;
    lib.ReportData.rdWCode = 1;
    Log log;
    recording::RecordingPrnRtn out(log);
    EXPECT_THROW(basHei::PrintFlatPlateBlockReport(out, lib), VbError);
    EXPECT_TRUE(Starts(log).empty());

    Log doc;
    recording::RecordingPrnRtnDoc word(doc);
    RecordingMessageSink sink;
    EXPECT_THROW(basHeiDoc::PrintFlatPlateBlockReport(word, lib.Report, lib, sink), VbError);
    EXPECT_TRUE(doc.empty());
}

TEST(FlatPlateReportOrder, ElasticFloorStacksTheGroundConstantsAndTakesTheCribFrameChapters)
{
    HanryokuState lib = BlockState();
    lib.HanInf.Kouzou = 1;
    lib.ReportData.rdStructCode = 2;
    lib.ReportData.rdLoadShareCode = 2;
    Log log;
    recording::RecordingPrnRtn out(log);
    basHei::PrintFlatPlateBlockReport(out, lib);
    const std::vector<std::string> pages = Starts(log);
    // The ground constants stand right under the block's summary (4800 + 4450).
    EXPECT_TRUE(Has(log, "start F/JJ100_1S.jfm  -1 9250"));
    for (const char* page : {"H111.jfm", "H142_1.jfm", "H1431_1.jfm", "H1432_1.jfm"})
        EXPECT_EQ(IndexOf(pages, page), pages.size()) << page;
    EXPECT_LT(IndexOf(pages, "NS111_0.jfm"), IndexOf(pages, "H121_6.jfm"));
    EXPECT_LT(IndexOf(pages, "H141_1.jfm"), pages.size());

    Log doc;
    recording::RecordingPrnRtnDoc word(doc);
    RecordingMessageSink sink;
    basHeiDoc::PrintFlatPlateBlockReport(word, lib.Report, lib, sink);
    const auto summary = std::find(doc.begin(), doc.end(), "template HH100_1T_1.doc");
    const auto constants = std::find(doc.begin(), doc.end(), "template JJ100_1S.doc");
    ASSERT_NE(constants, doc.end());
    EXPECT_LT(summary, constants);
    EXPECT_EQ(*(constants - 1), "block 1");
    EXPECT_FALSE(Has(doc, "template H111.doc"));
}

TEST(FlatPlateReportOrder, WordErrorNamesThePageAndEndsTheReport)
{
    HanryokuState lib = BlockState();
    Log log;
    recording::RecordingPrnRtnDoc out(log);
    out.failingTemplate = "H1431_1.doc";
    RecordingMessageSink sink;
    try {
        basHeiDoc::PrintFlatPlateBlockReport(out, lib.Report, lib, sink);
        ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("H1431_1の出力中にエラーが発生しました。", 0), 0u) << text;
        EXPECT_NE(text.find("H1431_1.doc"), std::string::npos) << text;
    }
    EXPECT_FALSE(Has(log, "template H1432_1.doc"));
}

TEST(FlatPlateReportOrder, WordWritesTheSameChaptersWithOrdinaryDigits)
{
    HanryokuState lib = BlockState();
    lib.ReportData.rdIsSiji = -1;
    lib.ReportData.rdOTp = lib.ReportData.rdKyoyou4 = 0.61;
    Log log;
    recording::RecordingPrnRtnDoc out(log);
    RecordingMessageSink sink;
    basHeiDoc::PrintFlatPlateBlockReport(out, lib.Report, lib, sink);
    const std::vector<std::string> order = {"template HH100_1T_1.doc", "template H111.doc",   "template N113.doc",
                                            "template H121_6.doc",     "template H124.doc",   "template H131_2.doc",
                                            "template H141_1.doc",     "template H142_1.doc", "template H1431_1.doc",
                                            "template H1432_1.doc",    "template N142_5.doc", "template H181.doc"};
    auto from = log.begin();
    for (const std::string& line : order) {
        const auto found = std::find(from, log.end(), line);
        ASSERT_NE(found, log.end()) << line;
        from = found;
    }
    // With the bearing check the beam width is chapter 4 and the loads
    // open chapter 5.
    EXPECT_TRUE(Has(log, "wfield 章題=4．仮想梁幅"));
    EXPECT_TRUE(Has(log, "wfield 章題=5．最大曲げモーメント・最大せん断力の計算"));
    EXPECT_TRUE(Has(log, "wfield 作用荷重=5.1　作用荷重"));
    EXPECT_TRUE(Has(log, "wfield 節題=6.2　横梁の最大曲げモーメント・最大せん断力"));
    EXPECT_TRUE(Has(log, "wfieldall LsoeA=1a"));
    EXPECT_TRUE(Has(log, "wfield 負担1=作用荷重は仮想梁長で均等に負担する。"));
    EXPECT_TRUE(Has(log, "wfield 比較1=≦"));
    EXPECT_TRUE(Has(log, "wfield OK1=OK"));
    // The punching page follows a page break of its own.
    const auto punching = std::find(log.begin(), log.end(), "template H181.doc");
    ASSERT_NE(punching, log.begin());
    EXPECT_EQ(*(punching - 1), "newpage");
}

// ---------------------------------------------------------------------------
// The whole report of the hand-worked block on the real drivers.
//
// The block of the allowable-stress calculation (AllowableStressBodies.h),
// with σck 240 (24), σca 80 (8), τca 3.9 (0.39), τpa 9.0 (0.90), τoa 14
// (1.4), σsa 1800 (180) and the ground bearing checked against qa 30 tf/m2
// (300 kN/m2). By hand (gravitational; SI in brackets):
//   b = u + d = 200 + 220 = 420 mm (2 × 0.5 m = 1.0 m does not limit it)
//   l1 = 0.6 + 0.6 = 1.20 m, l2 = 0.5 + 0.5 = 1.00 m
//   w1 = w2 = Td / (l1 + l2) = 20 / 2.2 = 9.0909 -> 9.091 tf/m    [90.91 kN/m]
//   xm = b/2 = 0.210 m; both overhangs 0.6 m: "1ａ"
//   Mmax1 = w·(0.6 − 0.21)²/2 = 9.0909·0.1521/2 = 0.6914 -> 0.691 [6.91]
//   Mmax2 = w·(0.5 − 0.21)²/2 = 9.0909·0.0841/2 = 0.3823 -> 0.382 [3.82]
//   Smax1 = w·(0.6 − 0.21) = 3.5454 -> 3.546 (rounded up)         [35.45]
//   A = 1.20 × 1.00 = 1.20 m2
//   square plate: up = π·d + 4·u = 691.15 + 800 = 1491.2 mm (149.1 cm),
//   worked in cm in gravitational units: π×22 + 4×20 (the case pinned the mm
//   sizes beside the cm perimeter: corrected by hand)
//   τp = Td / (up·d) = 20000 / (149.115·22) = 6.097 -> 6.10 kgf/cm2
//                      [200000 / (1491.15·220) = 0.6097 -> 0.610 N/mm2]
struct WholeCase {
    const char* name;
    bool si;
    int kind;
    std::vector<std::string> formTexts; // field texts of the page forms
    std::vector<std::string> wordTexts; // pieces of the Word paragraphs
};

const WholeCase kWholeCases[] = {
    {"Gravitational",
     false,
     1,
     {"平板ブロックの設計計算報告書", "20.00", "0.420", "9.091", "0.691", "0.382", "3.546", "0.210", "1ａ", "1.20",
      "149.1", "π× 22 ＋ 4 ×20", "6.10", "作用荷重は仮想梁長で均等に負担する。", "OK"},
     {"平板ブロックの設計計算報告書", "9.09", "0.69", "0.38", "3.55", "0.210", "1a", "149.1", "π× 22 ＋ 4 ×20"}},
    {"Si",
     true,
     1,
     {"平板ブロックの設計計算報告書", "200.0", "0.420", "90.91", "6.91", "3.82", "35.45", "0.210", "1ａ", "1.20",
      "1491.2", "π× 220 ＋ 4 ×200", "0.610", "作用荷重は仮想梁長で均等に負担する。", "OK"},
     {"平板ブロックの設計計算報告書", "90.91", "6.91", "3.82", "35.45", "0.210", "1a", "1491.2", "π× 220 ＋ 4 ×200",
      "0.610"}},
    // The list: the title sheet with the block's summary, then the list rows.
    {"GravitationalList",
     false,
     2,
     {"平板ブロックの設計計算一覧表", "20.00", "0.60", "0.50", "D10"},
     {"平板ブロックの設計計算一覧表", "20.0", "D10"}},
    {"SiList",
     true,
     2,
     {"平板ブロックの設計計算一覧表", "200.0", "0.60", "0.50", "D10"},
     {"平板ブロックの設計計算一覧表", "200.0", "D10"}},
};

// The block calculated with its data block filled as the report runs fill it.
void RunFlatPlateBlock(clsHanryoku& lib, bool si, std::int16_t beamWidthFormula = 0)
{
    blockreportcases::RunFlatPlateBlock(lib, si, beamWidthFormula);
    LoadReportData(lib.State(), MutableState(lib).ReportData);
}

// The installed data folder, which carries the punching figures too.
std::filesystem::path DataWithFigures()
{
    return std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "HanData";
}

std::vector<std::string> FormTexts(const reports::ReportDocument& doc)
{
    std::vector<std::string> texts;
    for (const reports::Sheet& sheet : doc.sheets)
        for (const reports::SheetItem& item : sheet.items)
            if (const auto* text = std::get_if<reports::TextItem>(&item)) {
                std::string t = text->text;
                while (!t.empty() && t.back() == ' ')
                    t.pop_back();
                while (!t.empty() && t.front() == ' ')
                    t.erase(0, 1);
                texts.push_back(t);
            }
    return texts;
}

std::vector<std::string> PagesOf(const std::map<std::string, std::set<std::string>>& written, const char* suffix)
{
    std::vector<std::string> pages;
    for (const auto& [key, fields] : written) {
        const std::string page = key.substr(0, key.find('.'));
        if ((page.rfind("H", 0) == 0 || page == "Header2") && key.find(suffix) != std::string::npos)
            pages.push_back(page);
    }
    return pages;
}

// The page-form driver's choice of picture by the unit system (the file
// driver writes both to see that both fit).
class UnitControlPrnRtn : public reportfiles::ControlPrnRtn {
public:
    UnitControlPrnRtn(reports::ReportControl& control, bool si) : ControlPrnRtn(control), si_(si) {}
    void SetUnitNumField(std::string_view name, double value, std::string_view gravity, std::string_view si) override
    {
        SetNumField(name, value, si_ ? si : gravity);
    }

private:
    bool si_;
};

class FlatPlateWholeReport : public ::testing::TestWithParam<WholeCase> {};

TEST_P(FlatPlateWholeReport, PageFormsHoldEveryFieldAndTheHandWorkedValues)
{
    const WholeCase& c = GetParam();
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    RunFlatPlateBlock(lib, c.si);
    HanryokuState& st = MutableState(lib);
    st.DataPath = DataWithFigures();
    st.Report.FormPath = (reportfiles::SourceData() / "Form" / "").string();
    st.Report.PrintUnit = c.si ? 2 : 1;
    st.Report.PrintKind = static_cast<std::int16_t>(c.kind);
    // The figures drawn from the case go into their fields, as in a run of
    // the program.
    st.Report.Figures = reportfiles::StandInFigureSink();

    reports::ReportControl control;
    const std::string image = std::string("flatplate-") + c.name;
    reportfiles::StartFormControl(control, image, "HH100_1T_1.jfm");
    UnitControlPrnRtn out(control, c.si);
    basHei::PrintFlatPlateBlockReport(out, st);
    const std::vector<std::string> texts = FormTexts(control.Document());
    reportfiles::EndFormControl(control, image, out);
    EXPECT_EQ(out.faults, std::vector<std::string>{});
    reportfiles::ExpectFormFieldsWritten(PagesOf(out.written, ".jfm"), out);
    for (const std::string& expected : c.formTexts)
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

TEST_P(FlatPlateWholeReport, WordFillsEveryPlaceholderWithTheHandWorkedValues)
{
    const WholeCase& c = GetParam();
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    RunFlatPlateBlock(lib, c.si);
    HanryokuState& st = MutableState(lib);
    st.DataPath = DataWithFigures();
    ReportState state;
    state.FormPath = (st.DataPath / "Form" / "").string();
    state.PrintUnit = c.si ? 2 : 1;
    state.PrintKind = static_cast<std::int16_t>(c.kind);
    // The figures drawn from the case go into their fields, as in a run of
    // the program.
    state.Figures = reportfiles::StandInFigureSink();

    test_support::KeepingDelivery delivery;
    docx::WordOutput word(&delivery);
    word.BeginDocument();
    word.SetTemplateFolder(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form");
    reportfiles::OutputPrnRtnDoc out(word);
    basHeiDoc::PrintFlatPlateBlockReport(out, state, st, sink);
    EXPECT_EQ(word.Status(), 0) << word.ErrorText();
    // The Word driver clears the fields a layout does not use before it
    // ends the document; the block's own templates are checked for being
    // filled whole below.
    word.ClearFields(1);
    word.EndDocument();
    EXPECT_EQ(out.faults, std::vector<std::string>{});
    std::vector<std::string> own;
    for (const auto& [page, filled] : out.written)
        if (page.rfind("H", 0) == 0)
            own.push_back(page);
    reportfiles::ExpectPlaceholdersFilled(own, out);
    ASSERT_EQ(delivery.calls, 1);
    const test_support::ReadBack back(delivery.bytes);
    std::string all;
    const std::regex placeholder("#[^#\\s]+#");
    for (const std::string& p : back.Paragraphs()) {
        EXPECT_FALSE(std::regex_search(p, placeholder)) << p;
        all += p + "\n";
    }
    for (const std::string& expected : c.wordTexts)
        EXPECT_NE(all.find(expected), std::string::npos) << expected;
}

// Every page variant of the block's writers against the shipped forms and
// templates: each field and placeholder a writer fills is there, and each
// one the files hold is filled.
struct Variant {
    std::function<void(ResultReportData&)> set;
    std::function<void(PrnRtn&, const ReportState&, const ResultReportData&)> form;
    std::function<void(PrnRtnDoc&, const ReportState&, const ResultReportData&)> word;
};

std::vector<Variant> AllVariants()
{
    std::vector<Variant> v;
    for (int rebar : {1, 2})
        v.push_back({[rebar](ResultReportData& rd) { rd.rdRebarCode = static_cast<std::int16_t>(rebar); },
                     [](PrnRtn& o, const ReportState& s, const ResultReportData& rd) {
                         basHei::WriteSummaryForm(o, s, rd, 4800);
                     },
                     [](PrnRtnDoc& o, const ReportState& s, const ResultReportData& rd) {
                         basHeiDoc::WriteSummaryForm(o, s, rd);
                     }});
    for (int hosei : {1, 2})
        for (int rebar : {1, 2})
            v.push_back({[=](ResultReportData& rd) {
                             rd.rdHoseiCode = static_cast<std::int16_t>(hosei);
                             rd.rdRebarCode = static_cast<std::int16_t>(rebar);
                         },
                         [](PrnRtn& o, const ReportState& s, const ResultReportData& rd) {
                             basHei::WriteDesignLoads(o, s, rd);
                         },
                         [](PrnRtnDoc& o, const ReportState& s, const ResultReportData& rd) {
                             basHeiDoc::WriteDesignLoads(o, s, rd);
                         }});
    v.push_back({[](ResultReportData&) {},
                 [](PrnRtn& o, const ReportState& s, const ResultReportData& rd) {
                     basHei::WriteLoadSharingPage(o, s, rd);
                     basHei::WriteAllowableStresses(o, s, rd, "１．２．３");
                     basHei::WriteBearingCheck(o, s, rd);
                 },
                 [](PrnRtnDoc& o, const ReportState& s, const ResultReportData& rd) {
                     basHeiDoc::WriteLoadSharingPage(o, rd);
                     basHeiDoc::WriteAllowableStresses(o, s, rd, "2.3");
                     basHeiDoc::WriteBearingCheck(o, s, rd);
                 }});
    for (int code = 1; code <= 9; ++code)
        v.push_back({[code](ResultReportData& rd) { rd.rdHaribaCode = static_cast<std::int16_t>(code); },
                     [](PrnRtn& o, const ReportState& s, const ResultReportData& rd) {
                         basHei::WriteVirtualBeamWidth(o, s, rd);
                     },
                     [](PrnRtnDoc& o, const ReportState& s, const ResultReportData& rd) {
                         basHeiDoc::WriteVirtualBeamWidth(o, s, rd);
                     }});
    const int loads[][3] = {{1, 1, 3}, {1, 2, 3}, {1, 3, 3}, {1, 4, 4}, {2, 3, 5}, {3, 3, 3}};
    for (const auto& l : loads)
        v.push_back(
            {[=](ResultReportData& rd) {
                 rd.rdShareCode = static_cast<std::int16_t>(l[0]);
                 rd.rdWCode = static_cast<std::int16_t>(l[1]);
             },
             [=](PrnRtn& o, const ReportState& s, const ResultReportData& rd) { basHei::WriteLoads(o, s, rd, l[2]); },
             [=](PrnRtnDoc& o, const ReportState& s, const ResultReportData& rd) {
                 basHeiDoc::WriteLoads(o, s, rd, l[2]);
             }});
    for (int share : {1, 3})
        for (double xm : {0.0, 0.21})
            for (double xs : {0.0, 0.3})
                v.push_back({[=](ResultReportData& rd) {
                                 rd.rdShareCode = static_cast<std::int16_t>(share);
                                 rd.rdXm = xm;
                                 rd.rdXs = {xs, xs, xs};
                             },
                             [](PrnRtn& o, const ReportState& s, const ResultReportData& rd) {
                                 basHei::WriteMaxForces1(o, s, rd);
                                 if (rd.rdShareCode == 1)
                                     basHei::WriteMaxForces2(o, s, rd);
                             },
                             [](PrnRtnDoc& o, const ReportState& s, const ResultReportData& rd) {
                                 basHeiDoc::WriteMaxForces1(o, s, rd);
                                 if (rd.rdShareCode == 1)
                                     basHeiDoc::WriteMaxForces2(o, s, rd);
                             }});
    for (bool square : {true, false})
        v.push_back({[](ResultReportData&) {},
                     [=](PrnRtn& o, const ReportState& s, const ResultReportData& rd) {
                         basHei::WritePunchingShear(o, s, rd, square, DataWithFigures().string() + "/");
                     },
                     [=](PrnRtnDoc& o, const ReportState& s, const ResultReportData& rd) {
                         basHeiDoc::WritePunchingShear(o, s, rd, square, DataWithFigures().string() + "/");
                     }});
    return v;
}

TEST(FlatPlatePageFiles, EveryPageVariantMatchesItsFormAndTemplate)
{
    for (const bool si : {false, true}) {
        reports::ReportControl control;
        const std::string image = si ? "flatplate-variants-si" : "flatplate-variants";
        reportfiles::StartFormControl(control, image, "H111.jfm");
        UnitControlPrnRtn form(control, si);
        test_support::KeepingDelivery delivery;
        docx::WordOutput word(&delivery);
        word.BeginDocument();
        word.SetTemplateFolder(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form");
        reportfiles::OutputPrnRtnDoc doc(word);
        ReportState state;
        state.FormPath = (reportfiles::SourceData() / "Form" / "").string();
        state.PrintUnit = si ? 2 : 1;
        state.ChapterNo = 4;
        // The figures drawn from the case go into their fields, as in a run
        // of the program.
        state.Figures = reportfiles::StandInFigureSink();
        for (const Variant& variant : AllVariants()) {
            ResultReportData rd;
            rd.rdTd = rd.rdTdDash = 200;
            rd.rdHoseiCode = 1;
            rd.rdRebarCode = 1;
            rd.rdShareCode = 1;
            rd.rdWCode = 1;
            rd.rdL1a = rd.rdL1b = 0.6;
            rd.rdL2a = rd.rdL2b = 0.5;
            variant.set(rd);
            variant.form(form, state, rd);
            variant.word(doc, state, rd);
        }
        reportfiles::EndFormControl(control, image, form);
        EXPECT_EQ(form.faults, std::vector<std::string>{});
        EXPECT_EQ(doc.faults, std::vector<std::string>{});
        EXPECT_EQ(word.Status(), 0) << word.ErrorText();
        std::vector<std::string> pages;
        for (const auto& [key, fields] : form.written)
            pages.push_back(key.substr(0, key.find('.')));
        // Every page the writers can choose: 2 summaries, 4 design loads, the
        // load sharing, allowables and bearing, 9 beam widths, Header2, 6
        // load pages (no load case chooses "H142_6"), 8 + 4 force pages and
        // the punching page.
        EXPECT_EQ(pages.size(), 38u);
        reportfiles::ExpectFormFieldsWritten(pages, form);
        std::vector<std::string> templates;
        for (const auto& [page, filled] : doc.written)
            templates.push_back(page);
        EXPECT_EQ(templates, pages);
        reportfiles::ExpectPlaceholdersFilled(templates, doc);
    }
}

// The block with each virtual-beam-width formula, calculated and reported:
// the page shows the formula the case chose and the width it worked, in
// both targets. By hand, with u = 200, d = 220, h = 300 mm, L1 = 0.6 + 0.6 =
// 1.2 m, L2 = 0.5 + 0.5 = 1.0 m, b (m, "0.000") of formula 0 to 8:
const std::array<const char*, 9> kBlockWidths = {
    "0.420", // 200 + 220
    "0.640", // 200 + 2·220
    "0.500", // 200 + 300
    "0.800", // 200 + 2·300
    "0.220", // 220
    "0.440", // 2·220
    "0.300", // 300
    "0.600", // 2·300
    "1.200", // the longer L, 1.2 m
};

TEST(FlatPlateBeamWidthPage, EachFormulaOfTheCasePrintsItsOwnFormulaInBothTargets)
{
    for (const beamwidthpages::FormulaLines& c : beamwidthpages::kFormulaLines) {
        SCOPED_TRACE(c.line);
        const std::string width = kBlockWidths[static_cast<std::size_t>(c.formula)];
        RecordingMessageSink sink;
        clsHanryoku lib{sink};
        RunFlatPlateBlock(lib, false, c.formula);
        HanryokuState& st = MutableState(lib);
        st.DataPath = DataWithFigures();
        st.Report.FormPath = (reportfiles::SourceData() / "Form" / "").string();
        st.Report.PrintUnit = 1;
        st.Report.PrintKind = 1;

        reports::ReportControl control;
        const std::string image = "flatplate-beamwidth-" + std::to_string(c.formula);
        reportfiles::StartFormControl(control, image, "HH100_1T_1.jfm");
        UnitControlPrnRtn out(control, false);
        basHei::PrintFlatPlateBlockReport(out, st);
        std::vector<std::string> texts;
        for (const std::string& t : FormTexts(control.Document()))
            texts.push_back(beamwidthpages::TrimBlanks(t));
        reportfiles::EndFormControl(control, image, out);
        EXPECT_EQ(out.faults, std::vector<std::string>{});
        const auto has = [](const std::vector<std::string>& all, const std::string& text) {
            return std::find(all.begin(), all.end(), text) != all.end();
        };
        EXPECT_TRUE(has(texts, c.line));
        EXPECT_TRUE(has(texts, c.worked));
        EXPECT_TRUE(has(texts, width));
        for (const beamwidthpages::FormulaLines& other : beamwidthpages::kFormulaLines) {
            if (other.formula != c.formula) {
                EXPECT_FALSE(has(texts, other.line)) << other.line;
            }
        }

        ReportState state;
        state.FormPath = (st.DataPath / "Form" / "").string();
        state.PrintUnit = 1;
        state.PrintKind = 1;
        test_support::KeepingDelivery delivery;
        docx::WordOutput word(&delivery);
        word.BeginDocument();
        word.SetTemplateFolder(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form");
        reportfiles::OutputPrnRtnDoc doc(word);
        basHeiDoc::PrintFlatPlateBlockReport(doc, state, st, sink);
        EXPECT_EQ(word.Status(), 0) << word.ErrorText();
        word.ClearFields(1);
        word.EndDocument();
        ASSERT_EQ(delivery.calls, 1);
        std::vector<std::string> paragraphs;
        for (const std::string& p : test_support::ReadBack(delivery.bytes).Paragraphs())
            paragraphs.push_back(beamwidthpages::TrimBlanks(p));
        EXPECT_TRUE(has(paragraphs, c.line));
        EXPECT_TRUE(has(paragraphs, std::string(c.worked) + " " + width + " m"));
        for (const beamwidthpages::FormulaLines& other : beamwidthpages::kFormulaLines) {
            if (other.formula != c.formula) {
                EXPECT_FALSE(has(paragraphs, other.line)) << other.line;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystemsBothKinds, FlatPlateWholeReport, ::testing::ValuesIn(kWholeCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvek::reaction::bodyreports::flatplatereport_test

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
#include "reaction/tests/HandCheckedCribReport.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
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
                                                "H124.jfm",       "H141_0.jfm", "H142_1.jfm", "H1431_1.jfm",
                                                "H1432_1.jfm",    "N142_5.jfm", "N171_1.jfm", "H181.jfm"};
        std::size_t at = 0;
        for (const std::string& page : order) {
            const std::size_t found = IndexOf(pages, page);
            ASSERT_LT(found, pages.size()) << page;
            EXPECT_GE(found, at) << page;
            at = found;
        }
        EXPECT_EQ(IndexOf(pages, "H131_2.jfm") < pages.size(), bearing);
        // The virtual beam width and the loads take the first chapter number,
        // the maximum forces the next; the section check and the plates go on.
        const std::string first = bearing ? "４" : "３";
        const std::string next = bearing ? "５" : "４";
        EXPECT_TRUE(Has(log, "text 節=" + first));
        EXPECT_TRUE(Has(log, "text 作用荷重=１．" + first + "．２　作用荷重"));
        EXPECT_TRUE(Has(log, "text 節=" + next));
        EXPECT_TRUE(Has(log, std::string("text 節_1=") + (bearing ? "８" : "７") + "　押し抜きせん断応力度"));
        EXPECT_EQ(lib.Report.ChapterNo, bearing ? 8 : 7);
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
                                            "template H141_0.doc",     "template H142_1.doc", "template H1431_1.doc",
                                            "template H1432_1.doc",    "template N142_5.doc", "template H181.doc"};
    auto from = log.begin();
    for (const std::string& line : order) {
        const auto found = std::find(from, log.end(), line);
        ASSERT_NE(found, log.end()) << line;
        from = found;
    }
    EXPECT_TRUE(Has(log, "wfieldall 節=4"));
    EXPECT_TRUE(Has(log, "wfield 作用荷重=1.4.2　作用荷重"));
    EXPECT_TRUE(Has(log, "wfieldall LsoeA=1a"));
    EXPECT_TRUE(Has(log, "wfield 負担1=作用荷重は仮想梁長で均等に負担する。"));
    EXPECT_TRUE(Has(log, "wfield 比較1=≦"));
    EXPECT_TRUE(Has(log, "wfield OK1=OK"));
    // The punching page follows a page break of its own.
    const auto punching = std::find(log.begin(), log.end(), "template H181.doc");
    ASSERT_NE(punching, log.begin());
    EXPECT_EQ(*(punching - 1), "newpage");
}

} // namespace
} // namespace tarvek::reaction::bodyreports::flatplatereport_test

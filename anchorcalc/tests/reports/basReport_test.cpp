#include "anchorcalc/tests/reports/AnchorReportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace tarvek::anchor::basReport {
namespace {

using namespace test_fixture;
using reports::ReportError;
using reports::Sheet;

TEST(ListPageCountTest, TwentyTwoRowsThenFortyFive)
{
    const std::vector<std::pair<int, int>> cases = {{0, 1},      {1, 1},   {22, 1},  {23, 2}, {67, 2},
                                                    {68, 2 + 1}, {112, 3}, {113, 4}, {157, 4}};
    for (const auto& [rows, pages] : cases)
        EXPECT_EQ(ListPageCount(rows), pages) << rows;
}

TEST(ReportTextsTest, RankAndEffect)
{
    EXPECT_EQ(GetAnchorRankText(0), "ランクB");
    EXPECT_EQ(GetAnchorRankText(1), "ランクA(常時)");
    EXPECT_EQ(GetAnchorRankText(2), "ランクA(地震時)");
    EXPECT_EQ(GetAnchorRankText(3), "");
    EXPECT_EQ(GetEffectText(1, 1), "締め付け＋引き止め効果");
    EXPECT_EQ(GetEffectText(1, 0), "締め付け効果");
    EXPECT_EQ(GetEffectText(0, 1), "引き止め効果");
    EXPECT_EQ(GetEffectText(0, 0), "");
    EXPECT_EQ(GetEffectText(2, 2), "");
    EXPECT_EQ(SiFormName("Td", 1), "Td_SI");
    EXPECT_EQ(SiFormName("Td", 0), "Td");
}

// The result row under the layouts' names, from a worked row of the
// calculation.
TEST(ReportRowsTest, MapsAWorkedRow)
{
    typCALRES r;
    r.intTenStatus = -1;
    r.intIncNo = 2;
    r.intTmstHead = 3;
    r.intTmstMethod = 4;
    r.intTendonNo = 5;
    r.intMethodKind = 17;
    r.usrTendon.intStaNo = 6;
    r.usrTendon.intCode = 2;
    r.sngTd = 312.5f;
    r.sngLsa = 1.5f;
    r.intLsaErr = 1;
    r.sngLa = 6.25f;
    r.intLaErr = 0;
    r.sngLaDes = 7.0f;
    r.sngFreeLen = 9.5f;
    const ReportRows::AncResultRow a = ReportRows::ToAncResultRow(r);
    EXPECT_EQ(a.intKekka, -1);
    EXPECT_EQ(a.intKeikakuIdx, 2);
    EXPECT_EQ(a.intKouhouIdx0, 3);
    EXPECT_EQ(a.intKouhouIdx, 4);
    EXPECT_EQ(a.intTendonIdx, 5);
    EXPECT_EQ(a.intMethod, 17);
    EXPECT_EQ(a.intStaNo, 6);
    EXPECT_EQ(a.intCode, 2);
    EXPECT_EQ(a.sngTd, 312.5f);
    EXPECT_EQ(a.sngLsa, 1.5f);
    EXPECT_EQ(a.intLsaErr, 1);
    EXPECT_EQ(a.sngLaG, 6.25f);
    EXPECT_EQ(a.intLaErr, 0);
    EXPECT_EQ(a.sngLA, 7.0f);
    EXPECT_EQ(a.sngLf, 9.5f);
}

TEST_F(AnchorReportTest, RowTextsByUnitSystem)
{
    MakeRows(1);
    state.CalcRows[0].sngFreeLen = 0.0f;
    state.CurrentAncData.bytEffClamp = 1;
    state.CurrentAncData.bytEffPul = 0;
    state.CurrentAncData.bytTensType = 2;
    PrepareReportTexts(state, 0);
    const ReportFrameState& f = state.ReportFrame;
    EXPECT_EQ(f.strTendonName, "ＳＴＫ(ＳＴＫ－１) ストランド");
    EXPECT_EQ(f.strUnit[1], "kgf/cm");
    EXPECT_EQ(f.strFormat[0], "0.00");
    EXPECT_EQ(f.strEffectText, "締め付け効果");
    EXPECT_EQ(f.strRankText, "ランクA(地震時)");
    EXPECT_EQ(f.intDrillClass, 2);
    EXPECT_EQ(f.sngPrintLa, 4.5f);
    EXPECT_EQ(f.intFreeLengthChapter, 0);

    state.UnitFlag = 1;
    state.IsLaSpecified = 1;
    state.SpecifiedLa = 6.0f;
    state.CalcRows[0].sngFreeLen = 3.0f;
    PrepareReportTexts(state, 0);
    // the SI stress unit as it prints, without the blanks that padded it
    EXPECT_EQ(f.strUnit[1], "N/mm");
    EXPECT_EQ(f.strFormat[0], "0.0");
    EXPECT_EQ(f.sngPrintLa, 6.0f);
    EXPECT_EQ(f.intFreeLengthChapter, 1);
}

TEST_F(AnchorReportTest, SectionNumbersAdvanceWithoutWriting)
{
    SetSectionNumber(state, rpt, 0, 0, "");
    SetSectionNumber(state, rpt, 0, 1, "");
    SetSectionNumber(state, rpt, 0, 2, "");
    SetSectionNumber(state, rpt, 0, 2, "");
    EXPECT_EQ(state.ReportFrame.intSection, (std::array<std::int16_t, 3>{1, 1, 2}));
    SetSectionNumber(state, rpt, 0, 1, "");
    EXPECT_EQ(state.ReportFrame.intSection, (std::array<std::int16_t, 3>{1, 2, 0}));
    SetSectionNumber(state, rpt, 0, 0, "");
    EXPECT_EQ(state.ReportFrame.intSection, (std::array<std::int16_t, 3>{2, 0, 0}));

    // Written, the number text goes into the field.
    rpt.FormPath((state.DataPath / "Form").string() + "/");
    rpt.Start();
    rpt.FormName("PG.jfm");
    SetSectionNumber(state, rpt, 1, 1, "PG");
    rpt.DrawForm();
    rpt.End();
    EXPECT_TRUE(Has(rpt.Document().Page(1), "2．1"));
}

// A writer of `pages` pages that keeps the page protocol, as the chapters
// do: each page drawn shows its number through the header and one body
// form; the stop rule after every break.
std::int16_t WritePages(AnchorState& state, ReportControl& rpt, int pages)
{
    std::int16_t result = 0;
    for (int i = 0; i < pages; ++i) {
        const std::int16_t drawn = ReportPages::Drawing(state) ? 1 : 0;
        SetSectionNumber(state, rpt, 0, 1, "");
        if (drawn == 1) {
            rpt.FormName("一覧C-3.jfm");
            rpt.DrawForm();
        }
        result = BreakPage(state, rpt, drawn);
        if (ReportPages::Stop(state, rpt, result))
            return result;
    }
    return result;
}

// Runs the frame's steps around WritePages in `mode`: count, preview of
// `start` or print of the dialog's range.
int RunFrame(AnchorState& state, ReportControl& rpt, std::int16_t mode, std::int16_t start)
{
    state.DialogMode = mode;
    ReportFrameState& f = state.ReportFrame;
    f.intSection = {};
    f.intStartPage = start;
    f.intPageNo = 1;
    if (mode != kModeCount) {
        if (mode == kModePrint) {
            rpt.MinPage(1);
            rpt.MaxPage(5);
            rpt.FromPage(1);
            rpt.ToPage(5);
        }
        rpt.FormPath((state.DataPath / "Form").string() + "/");
        rpt.Start();
        if (mode == kModePrint)
            f.intStartPage = static_cast<std::int16_t>(rpt.FromPage());
        ReportPages::DrawHeader(state, rpt, f.intStartPage);
    }
    WritePages(state, rpt, 5);
    if (mode != kModeCount)
        rpt.End();
    return f.intPageNo - 1;
}

TEST_F(AnchorReportTest, PagesAreNumberedAlikeInEveryMode)
{
    // Count: five pages composed, nothing drawn, the chapter numbers advanced.
    EXPECT_EQ(RunFrame(state, rpt, kModeCount, 0), 5);
    EXPECT_EQ(state.ReportFrame.intSection[1], 5);

    // Preview of page 3: its header numbered 3 and that page only.
    RunFrame(state, rpt, kModePreview, 3);
    ASSERT_EQ(rpt.Document().PageCount(), 1);
    EXPECT_TRUE(Has(rpt.Document().Page(1), "3"));
    EXPECT_EQ(state.ReportFrame.intPageNo, 4);
    EXPECT_EQ(state.ReportFrame.intSection[1], 3);

    // Print from page 3 to 4: pages 1 and 2 composed without drawing; the
    // first sheet is page 3.
    rpt.OutDevice(2);
    jobs.fromPage = 3;
    jobs.toPage = 4;
    RunFrame(state, rpt, kModePrint, 0);
    ASSERT_EQ(jobs.printed, 2);
    EXPECT_TRUE(Has(jobs.sheets[0], "3"));
    EXPECT_TRUE(Has(jobs.sheets[1], "4"));
    EXPECT_EQ(state.ReportFrame.intPageNo, 5);
}

TEST_F(AnchorReportTest, ListPagesFollowTheRows)
{
    const std::vector<std::pair<int, int>> cases = {{22, 1}, {23, 2}, {67, 2}, {68, 3}};
    for (const auto& [rows, pages] : cases) {
        MakeRows(rows);
        jobs = RecordingJobs{};
        PrintListPages(0, 0);
        ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
        EXPECT_EQ(jobs.printed, pages) << rows;
        EXPECT_EQ(state.ReportFrame.intPreviewPages, pages) << rows;
        EXPECT_TRUE(jobs.finished);
        const std::string last = std::to_string(rows) + ".00";
        EXPECT_TRUE(Has(jobs.sheets.back(), last)) << rows;
    }
    // 23 rows: page 2 holds the last row under a head of its own.
    MakeRows(23);
    jobs = RecordingJobs{};
    PrintListPages(0, 0);
    ASSERT_EQ(jobs.sheets.size(), 2u);
    EXPECT_TRUE(Has(jobs.sheets[1], "23.00"));
    EXPECT_TRUE(Has(jobs.sheets[1], "2"));
    EXPECT_FALSE(Has(jobs.sheets[1], "22.00"));
    EXPECT_TRUE(Has(jobs.sheets[1], "設計アンカー力"));
}

TEST_F(AnchorReportTest, ListPreviewOfPageThreeShowsPositions68To112)
{
    MakeRows(120);
    state.DialogMode = kModePreview;
    std::int16_t start = 3;
    PrintList(state, rpt, sink, start);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    ASSERT_EQ(rpt.Document().PageCount(), 1);
    const Sheet& page = rpt.Document().Page(1);
    EXPECT_TRUE(Has(page, "3"));
    EXPECT_FALSE(Has(page, "67.00"));
    for (int position = 68; position <= 112; ++position)
        EXPECT_TRUE(Has(page, std::to_string(position) + ".00")) << position;
    EXPECT_FALSE(Has(page, "113.00"));

    // Printing from page 3 draws the same page first.
    PrintListPages(3, 3);
    ASSERT_EQ(jobs.printed, 1);
    EXPECT_TRUE(Has(jobs.sheets[0], "68.00"));
    EXPECT_TRUE(Has(jobs.sheets[0], "112.00"));
}

TEST_F(AnchorReportTest, ListRowFieldsByLayout)
{
    MakeRows(3);
    state.CalcRows[1].intTenStatus = -1;
    state.CalcRows[2].intLsaErr = 1;
    state.CalcRows[2].sngFreeLen = 10.0f;
    state.CurrentAncData.intTendonNum = 2;
    state.DialogMode = kModePreview;
    std::int16_t start = 1;
    PrintList(state, rpt, sink, start);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    const Sheet& page = rpt.Document().Page(1);
    EXPECT_TRUE(Has(page, "規格なし"));
    EXPECT_TRUE(Has(page, "計算不能"));
    EXPECT_TRUE(Has(page, "14.50")); // L = Lf + La of the row with a free length
    EXPECT_TRUE(Has(page, "ストランド"));
    EXPECT_TRUE(rpt.Document().problems.empty());
}

// A report error is shown once and ends the run: the job aborted, nothing
// printed, and no fatal exit that would close the library's windows.
TEST_F(AnchorReportTest, AReportErrorEndsTheRunOnce)
{
    MakeRows(30);
    state.DataPath = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "NoSuchFolder";
    PrintListPages(0, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "環境エラー");
    EXPECT_NE(sink.messages[0].text.find("(1040)"), std::string::npos);
    EXPECT_EQ(jobs.printed, 0);
    EXPECT_TRUE(jobs.aborted);
    EXPECT_FALSE(rpt.Running());
}

TEST_F(AnchorReportTest, AReportErrorEndsTheReportRunOnce)
{
    MakeRows(1);
    state.PosCheckNo = 1;
    state.DataPath = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "NoSuchFolder";
    state.DialogMode = kModePreview;
    std::int16_t start = 1;
    PrintReport(state, rpt, sink, start);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("PG.jfm"), std::string::npos);
    EXPECT_FALSE(rpt.Running());
}

// Every shipped form of the report reads and draws, in both unit systems:
// each form of the gravitational folder has its SI twin of the same name.
TEST_F(AnchorReportTest, TheShippedFormsDraw)
{
    const std::filesystem::path folder = state.DataPath / "Form";
    int forms = 0;
    for (const std::filesystem::path& path : {folder, folder / "SI"}) {
        rpt.FormPath(path.string() + "/");
        rpt.Start();
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (entry.path().extension() != ".jfm")
                continue;
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
            EXPECT_TRUE(std::filesystem::exists(folder / "SI" / name)) << name;
            rpt.FormName(name);
            EXPECT_NO_THROW(rpt.DrawForm()) << name;
            rpt.NewPage();
            ++forms;
        }
        rpt.End();
        EXPECT_TRUE(rpt.Document().problems.empty());
    }
    EXPECT_GE(forms, 2 * 11);
}

// The list's captions state the units of the case's system.
TEST_F(AnchorReportTest, ListCaptionsFollowTheUnitSystem)
{
    const std::vector<std::tuple<std::int16_t, std::string, std::string>> cases = {{0, "Td (tf/本)", "Td (kN/本)"},
                                                                                   {1, "Td (kN/本)", "Td (tf/本)"}};
    for (const auto& [unit, shown, absent] : cases) {
        state.UnitFlag = unit;
        MakeRows(3);
        state.DialogMode = kModePreview;
        rpt.OutDevice(5);
        std::int16_t start = 1;
        PrintList(state, rpt, sink, start);
        ASSERT_FALSE(rpt.Document().sheets.empty()) << unit;
        EXPECT_TRUE(Has(rpt.Document().sheets[0], shown)) << unit;
        EXPECT_FALSE(Has(rpt.Document().sheets[0], absent)) << unit;
        // ds is the tendon's apparent perimeter, never its strand diameter.
        EXPECT_TRUE(Has(rpt.Document().sheets[0], "79.8")) << unit;
        EXPECT_FALSE(Has(rpt.Document().sheets[0], "12.7")) << unit;
    }
    EXPECT_TRUE(sink.messages.empty());
}

// A row that points outside the method list is the print error naming the
// list, not a read past it.
TEST_F(AnchorReportTest, AnIndexOutsideItsListIsThePrintError)
{
    MakeRows(2);
    state.CalcRows[1].intTmstMethod = 7;
    PrintListPages(0, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("TmstCache(7)"), std::string::npos);
    EXPECT_EQ(jobs.printed, 0);

    sink.messages.clear();
    state.PosCheckNo = 5; // no such row
    std::int16_t pages = GetPageCount(state, rpt, sink, kKindReport);
    EXPECT_EQ(pages, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("CalcRows(4)"), std::string::npos);
    EXPECT_EQ(state.DialogMode, kModePrint); // restored
}

TEST_F(AnchorReportTest, ACancelledPrintEndsSilently)
{
    MakeRows(5);
    jobs.cancel = true;
    PrintListPages(0, 0);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(jobs.printed, 0);
}

} // namespace
} // namespace tarvek::anchor::basReport

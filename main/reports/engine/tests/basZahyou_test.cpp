// The coordinate tables: the page model worked by hand for the layouts of
// the section (point counts, page breaks, continuation blocks, the strata
// table), then the same sections drawn on the real ReportControl over the
// shipped "Zahyou2.jfm" and written by the real WordOutput from the shipped
// templates, with the preview's page count against the Word document's
// page breaks.

#include "main/reports/engine/basZahyou.h"

#include "common/VbError.h"
#include "main/reports/engine/tests/SlopeReferenceSection.h"
#include "main/reports/engine/tests/SlopeSectionFixture.h"
#include "platform/reports/engine/ReportImageStore.h"
#include "testsupport/DocxReadBack.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvek::mainreports {
namespace {

using section::SlopeSection;
using slope_fixture::EveryTable;
using slope_fixture::SetLine;
using slope_fixture::SetStratum;
using Kind = CoordinateLine::Kind;

// ---------------------------------------------------------------------------
// Sections.

// The numbers of the cell groups of a row, 0 for an empty group.
std::vector<int> Numbers(const CoordinateLine& row)
{
    std::vector<int> out;
    for (const auto& cell : row.cells)
        out.push_back(cell.number);
    return out;
}

// Rows of every block of the model, in order, as (page index, rows).
std::vector<std::pair<int, int>> Blocks(const CoordinatePages& model)
{
    std::vector<std::pair<int, int>> out;
    for (std::size_t p = 0; p < model.pages.size(); ++p)
        for (const auto& line : model.pages[p].lines) {
            if (line.kind == Kind::Title)
                out.emplace_back(static_cast<int>(p), 0);
            else
                ++out.back().second;
        }
    return out;
}

std::vector<std::string> Titles(const CoordinatePages& model)
{
    std::vector<std::string> out;
    for (const auto& page : model.pages)
        for (const auto& line : page.lines)
            if (line.kind == Kind::Title)
                out.push_back(line.title);
    return out;
}

// Every point number listed, in order of the rows, column by column.
std::vector<int> ListedPoints(const CoordinatePages& model)
{
    std::vector<int> out;
    for (const auto& page : model.pages)
        for (const auto& line : page.lines)
            for (const auto& cell : line.cells)
                if (cell.number != 0)
                    out.push_back(cell.number);
    std::sort(out.begin(), out.end());
    return out;
}

// ---------------------------------------------------------------------------
// The page model.

TEST(CoordinatePages, NothingEnteredIsOnePageWithTheHeaderOnly)
{
    const CoordinatePages model = BuildCoordinatePages(SlopeSection{});
    ASSERT_EQ(model.pages.size(), 1u);
    EXPECT_TRUE(model.pages[0].lines.empty());
}

TEST(CoordinatePages, RowsOfASmallLineHoldOnePointEach)
{
    struct Case {
        int points;
        std::vector<std::vector<int>> rows;
    };
    const Case cases[] = {
        {1, {{1, 0, 0}}},
        {2, {{1, 0, 0}, {2, 0, 0}}},
        {5, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}},
        // from 6 points on: n / 3 rows rounded up, down the columns
        {6, {{1, 3, 5}, {2, 4, 6}}},
        {7, {{1, 4, 7}, {2, 5, 0}, {3, 6, 0}}},
        {8, {{1, 4, 7}, {2, 5, 8}, {3, 6, 0}}},
        {9, {{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}},
    };
    for (const Case& c : cases) {
        SlopeSection s;
        SetLine(s, section::kGroundSurfaceLine, c.points);
        const CoordinatePages model = BuildCoordinatePages(s);
        ASSERT_EQ(model.pages.size(), 1u) << c.points;
        const auto& lines = model.pages[0].lines;
        ASSERT_EQ(lines.size(), c.rows.size() + 1) << c.points;
        EXPECT_EQ(lines[0].kind, Kind::Title);
        EXPECT_EQ(lines[0].title, "地表面");
        EXPECT_EQ(lines[0].firstLine, 3); // below the two header lines
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(Numbers(lines[r + 1]), c.rows[r]) << c.points << " row " << r + 1;
            EXPECT_EQ(lines[r + 1].firstLine, static_cast<int>(6 + r));
            EXPECT_EQ(lines[r + 1].closesBlock, r + 1 == c.rows.size());
        }
    }
}

TEST(CoordinatePages, CellsCarryThePointsCoordinatesAndShapes)
{
    SlopeSection s;
    SetLine(s, section::kSlipSurfaceLine, 7);
    for (int k = 0; k < 7; ++k)
        s.SlipPointKinds[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k == 6 ? 7 : k);
    const CoordinatePages model = BuildCoordinatePages(s);
    const auto& lines = model.pages.at(0).lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].title, "すべり面");
    EXPECT_EQ(lines[0].table, CoordinateTable::Shaped);
    // row 1: points 1, 4, 7; row 3: points 3, 6
    EXPECT_EQ(lines[1].cells[0], (CoordinateCell{1, 1.5, -1.0, "直線", ""}));
    EXPECT_EQ(lines[1].cells[1], (CoordinateCell{4, 4.5, -4.0, "円B", ""}));
    // shape code 7 has no name
    EXPECT_EQ(lines[1].cells[2], (CoordinateCell{7, 7.5, -7.0, "", ""}));
    EXPECT_EQ(lines[2].cells[0].shape, "円E");
    EXPECT_EQ(lines[2].cells[1].shape, "円C");
    EXPECT_EQ(lines[3].cells[0].shape, "円A");
    EXPECT_EQ(lines[3].cells[1].shape, "円D");
    EXPECT_EQ(lines[3].cells[2].number, 0);
}

TEST(CoordinatePages, TablesComeInTheirOrderAndEmptyLinesAreLeftOut)
{
    SlopeSection s;
    SetLine(s, section::kAnchorageGroundLine, 2);
    SetLine(s, section::kSlipSurfaceLine, 2);
    SetLine(s, section::kLastStrataLine, 1);
    SetLine(s, 4, 1); // strata line ②
    SetLine(s, section::kGroundSurfaceLine, 3);
    SetStratum(s, 1, 2, "粘性土層");
    const CoordinatePages model = BuildCoordinatePages(s);
    EXPECT_EQ(Titles(model), (std::vector<std::string>{"地表面", "地層線②", "地層線⑳", "すべり面", "定着地盤", ""}));
    std::vector<CoordinateTable> tables;
    for (const auto& line : model.pages.at(0).lines)
        if (line.kind == Kind::Title)
            tables.push_back(line.table);
    EXPECT_EQ(tables, (std::vector<CoordinateTable>{CoordinateTable::Line, CoordinateTable::Line, CoordinateTable::Line,
                                                    CoordinateTable::Shaped, CoordinateTable::Shaped,
                                                    CoordinateTable::Strata}));
}

TEST(CoordinatePages, ALongLineRunsOnInBlocksOf32And34Rows)
{
    SlopeSection s;
    SetLine(s, section::kGroundSurfaceLine, 300); // 100 rows
    const CoordinatePages model = BuildCoordinatePages(s);
    // the third block fills its page exactly: no empty page after it
    ASSERT_EQ(model.pages.size(), 3u);
    EXPECT_EQ(Blocks(model), (std::vector<std::pair<int, int>>{{0, 32}, {1, 34}, {2, 34}}));
    std::vector<int> all(300);
    for (int k = 0; k < 300; ++k)
        all[static_cast<std::size_t>(k)] = k + 1;
    EXPECT_EQ(ListedPoints(model), all);
    // block 2 (34 rows after 96 points): row 1 holds 97, 131, 165
    const auto& page2 = model.pages[1].lines;
    // a page without the header is filled from its first line
    EXPECT_EQ(page2[0].firstLine, 1);
    EXPECT_EQ(Numbers(page2[1]), (std::vector<int>{97, 131, 165}));
    EXPECT_EQ(Numbers(page2[34]), (std::vector<int>{130, 164, 198}));
    EXPECT_EQ(page2[34].firstLine, 37);
    // block 3: 199 .. 300
    EXPECT_EQ(Numbers(model.pages[2].lines[1]), (std::vector<int>{199, 233, 267}));
    EXPECT_EQ(Numbers(model.pages[2].lines[34]), (std::vector<int>{232, 266, 300}));
}

TEST(CoordinatePages, AContinuationOfFiveOrFewerPointsListsOneAPoint)
{
    SlopeSection s;
    SetLine(s, section::kGroundSurfaceLine, 100); // 34 rows: 32 on page 1 (96 points), 4 left
    const CoordinatePages model = BuildCoordinatePages(s);
    ASSERT_EQ(model.pages.size(), 2u);
    EXPECT_EQ(Blocks(model), (std::vector<std::pair<int, int>>{{0, 32}, {1, 4}}));
    const auto& page2 = model.pages[1].lines;
    EXPECT_EQ(page2[0].title, "地表面");
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(Numbers(page2[static_cast<std::size_t>(k)]), (std::vector<int>{96 + k, 0, 0}));
}

TEST(CoordinatePages, ATableThatDoesNotFitBelowLine30StartsOnTheNextPage)
{
    struct Case {
        int groundPoints; // rows + 5 is the line counter after the ground surface
        int nextPoints;   // strata line ①
        std::vector<std::pair<int, int>> blocks;
        std::size_t pages;
    };
    const Case cases[] = {
        // counter 30, 5 rows: a break first, the table on page 2 with room for 32
        {75, 15, {{0, 25}, {1, 5}}, 2},
        {75, 96, {{0, 25}, {1, 32}}, 2},
        // counter 30, 4 rows fit below it
        {75, 12, {{0, 25}, {0, 4}}, 1},
        // counter 29, space 5: the table begins on page 1 and goes on on page 2
        {72, 30, {{0, 24}, {0, 5}, {1, 5}}, 2},
        // counter 29 and 5 points: one a row, exactly to line 37
        {72, 5, {{0, 24}, {0, 5}}, 1},
    };
    for (const Case& c : cases) {
        SlopeSection s;
        SetLine(s, section::kGroundSurfaceLine, c.groundPoints);
        SetLine(s, section::kFirstStrataLine, c.nextPoints);
        const CoordinatePages model = BuildCoordinatePages(s);
        EXPECT_EQ(Blocks(model), c.blocks) << c.groundPoints << "/" << c.nextPoints;
        EXPECT_EQ(model.pages.size(), c.pages) << c.groundPoints << "/" << c.nextPoints;
        // no line runs past the page
        for (const auto& page : model.pages) {
            for (const auto& line : page.lines) {
                EXPECT_LE(line.firstLine + (line.kind == Kind::Title ? 2 : 0), kCoordinatePageLines);
            }
        }
        // a later page has no header: its lines begin at the top
        if (model.pages.size() > 1) {
            EXPECT_EQ(model.pages[1].lines.at(0).firstLine, 1);
        }
    }
    // 72 + 30 points: block 1 (5 rows) lists 1, 6, 11 in row 1; block 2 goes on from 16
    SlopeSection s;
    SetLine(s, section::kGroundSurfaceLine, 72);
    SetLine(s, section::kFirstStrataLine, 30);
    const CoordinatePages model = BuildCoordinatePages(s);
    const auto& first = model.pages[0].lines;
    EXPECT_EQ(first[25].title, "地層線①");
    EXPECT_EQ(first[25].firstLine, 30);
    EXPECT_EQ(Numbers(first[26]), (std::vector<int>{1, 6, 11}));
    EXPECT_EQ(Numbers(model.pages[1].lines[1]), (std::vector<int>{16, 21, 26}));
    EXPECT_EQ(Numbers(model.pages[1].lines[5]), (std::vector<int>{20, 25, 30}));
}

TEST(CoordinatePages, ATableFillingThePageExactlyEndsThereWithoutAnEmptyTitle)
{
    SlopeSection s;
    SetLine(s, section::kGroundSurfaceLine, 96); // 32 rows: lines 3 to 37
    CoordinatePages model = BuildCoordinatePages(s);
    ASSERT_EQ(model.pages.size(), 1u);
    EXPECT_EQ(Blocks(model), (std::vector<std::pair<int, int>>{{0, 32}}));
    EXPECT_EQ(model.pages[0].lines.back().firstLine, 37);
    // what follows begins the next page
    SetLine(s, section::kSlipSurfaceLine, 2);
    model = BuildCoordinatePages(s);
    ASSERT_EQ(model.pages.size(), 2u);
    EXPECT_EQ(Blocks(model), (std::vector<std::pair<int, int>>{{0, 32}, {1, 2}}));
    EXPECT_EQ(model.pages[1].lines[0].title, "すべり面");
    EXPECT_EQ(model.pages[1].lines[0].firstLine, 1);
}

TEST(CoordinatePages, StrataTableListsTheEntriesInUseByTheirPositions)
{
    struct Case {
        std::vector<int> positions;
        std::vector<std::vector<int>> rows;
    };
    const Case cases[] = {
        {{1, 3}, {{1, 0, 0, 0}, {3, 0, 0, 0}}},
        {{1, 2, 3, 4, 5}, {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}}},
        // 6 entries: 2 rows, down the columns
        {{2, 4, 6, 8, 10, 12}, {{2, 6, 10, 0}, {4, 8, 12, 0}}},
        // 9 entries: 3 rows, the fourth column empty
        {{1, 2, 3, 4, 5, 6, 7, 8, 21}, {{1, 4, 7, 0}, {2, 5, 8, 0}, {3, 6, 21, 0}}},
    };
    for (const Case& c : cases) {
        SlopeSection s;
        for (int p : c.positions)
            SetStratum(s, p, static_cast<std::int16_t>(p % 10 + 1), "層" + std::to_string(p));
        // a name without a soil class is not listed
        if (std::find(c.positions.begin(), c.positions.end(), 20) == c.positions.end())
            SetStratum(s, 20, 0, "使わない");
        const CoordinatePages model = BuildCoordinatePages(s);
        const auto& lines = model.pages.at(0).lines;
        ASSERT_EQ(lines.size(), c.rows.size() + 1);
        EXPECT_EQ(lines[0].table, CoordinateTable::Strata);
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(Numbers(lines[r + 1]), c.rows[r]);
            for (const auto& cell : lines[r + 1].cells) {
                if (cell.number != 0) {
                    EXPECT_EQ(cell.name, "層" + std::to_string(cell.number));
                }
            }
        }
        EXPECT_TRUE(lines.back().closesBlock);
    }
}

TEST(CoordinatePages, AFullStrataTableThatWouldRunPastThePageGoesToTheNext)
{
    // counter 29 (24 rows of ground surface): five lines are left below a
    // title, the 21 strata take six rows
    SlopeSection s;
    SetLine(s, section::kGroundSurfaceLine, 72);
    for (int p = 1; p <= 21; ++p)
        SetStratum(s, p, 3, "砂" + std::to_string(p));
    CoordinatePages model = BuildCoordinatePages(s);
    ASSERT_EQ(model.pages.size(), 2u);
    EXPECT_EQ(Blocks(model), (std::vector<std::pair<int, int>>{{0, 24}, {1, 6}}));
    EXPECT_EQ(Numbers(model.pages[1].lines[1]), (std::vector<int>{1, 7, 13, 19}));
    EXPECT_EQ(Numbers(model.pages[1].lines[6]), (std::vector<int>{6, 12, 18, 0}));
    // 20 entries take five rows: they fit
    SetStratum(s, 21, 0, "");
    model = BuildCoordinatePages(s);
    EXPECT_EQ(Blocks(model), (std::vector<std::pair<int, int>>{{0, 24}, {0, 5}}));
}

TEST(CoordinatePages, ADamagedPointCountIsRefusedBeforeAnythingIsDrawn)
{
    SlopeSection s;
    s.SectionLineCounts[section::kSlipSurfaceLine] = 502;
    EXPECT_THROW(BuildCoordinatePages(s), VbError);
    s.SectionLineCounts[section::kSlipSurfaceLine] = -1;
    EXPECT_THROW(BuildCoordinatePages(s), VbError);
}

// ---------------------------------------------------------------------------
// The two targets over the shipped forms and templates.

std::filesystem::path FactoryForms()
{
    return std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DedezoVovi" / "Form";
}

// The preview's form folder: the factory's when it has the page stamp
// "ページ.jfm" (the cost list's), else a copy of "Zahyou2.jfm" beside a
// stamp of our own.
class FormFolder {
public:
    FormFolder()
    {
        if (std::filesystem::exists(FactoryForms() / std::filesystem::u8path("ページ.jfm"))) {
            folder_ = FactoryForms();
            return;
        }
        folder_ = scratch_.path();
        std::filesystem::copy_file(FactoryForms() / "Zahyou2.jfm", folder_ / "Zahyou2.jfm");
        std::ofstream out(folder_ / std::filesystem::u8path("ページ.jfm"));
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            << "<pageform version=\"1\" paper=\"A4\" orientation=\"landscape\">\n"
            << "  <page number=\"1\">\n"
            << "    <field name=\"ページ\" box=\"13850 19500 15850 20200\" font=\"ＭＳ 明朝\" size=\"105\" "
               "align=\"center\"/>\n"
            << "  </page>\n</pageform>\n";
    }
    const std::filesystem::path& path() const { return folder_; }

private:
    test_support::ScratchDir scratch_;
    std::filesystem::path folder_;
};

std::vector<std::string> SheetTexts(const reports::Sheet& sheet)
{
    std::vector<std::string> texts;
    for (const auto& item : sheet.items)
        if (const auto* text = std::get_if<reports::TextItem>(&item))
            texts.push_back(text->text);
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The top of the box of the first text `text` on the sheet.
int TopOf(const reports::Sheet& sheet, const std::string& text)
{
    for (const auto& item : sheet.items)
        if (const auto* t = std::get_if<reports::TextItem>(&item); t != nullptr && t->text == text)
            return t->box.top;
    return -1;
}

struct PreviewRun {
    reports::ReportImageStore store;
    reports::ReportControl rpt{store};
    int pages = 0;
};

std::unique_ptr<PreviewRun> Preview(const SlopeSection& s, const std::filesystem::path& forms, bool pageNumbers = true)
{
    auto run = std::make_unique<PreviewRun>();
    PreviewSettings settings{forms, pageNumbers, {}};
    run->pages = PreviewCoordinateTables(run->rpt, settings, s);
    return run;
}

struct ZahyouWordResult {
    WordRunOutcome outcome = WordRunOutcome::Done;
    std::string bytes;
    docx::WriteTrace trace;
};

ZahyouWordResult Word(const SlopeSection& s, bool pageNumbers = true)
{
    test_support::KeepingDelivery delivery;
    docx::WordOutput out(&delivery);
    ZahyouWordResult result;
    out.SetTrace(&result.trace);
    WordRun run(out, WordSettings{FactoryForms(), {}, pageNumbers});
    result.outcome = WordCoordinateTables(run, s);
    result.bytes = delivery.bytes;
    return result;
}

int PageBreaks(const test_support::ReadBack& doc)
{
    return static_cast<int>(doc.document.select_nodes("//w:pageBreakBefore").size());
}

TEST(CoordinateTablesPreview, EveryPartAndFieldIsOnTheShippedForm)
{
    FormFolder forms;
    // a missing part or field would throw (1043 for a field)
    const auto run = Preview(EveryTable(), forms.path());
    EXPECT_EQ(run->pages, 1);
    const reports::ReportDocument& doc = run->rpt.Document();
    EXPECT_TRUE(doc.problems.empty()) << doc.problems.front().text;
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_TRUE(run->store.Exists(kWorkFile));
    const auto texts = SheetTexts(doc.sheets[0]);
    for (const char* t : {"座　標　一　覧　表", "地表面", "地層線①", "地層線⑳", "すべり面", "定着地盤", "地層名一覧",
                          "粘性土層", "軟岩層", "直線", "円E", "円A", "円B", "円C", "円D"})
        EXPECT_TRUE(Has(texts, t)) << t;
    // X and Y to the millimetre, as the document prints them
    EXPECT_TRUE(Has(texts, "7.500"));
    EXPECT_TRUE(Has(texts, "-7.000"));
    EXPECT_FALSE(Has(texts, "7.5"));
    // the page stamp with its number
    EXPECT_TRUE(Has(texts, "1"));
    EXPECT_EQ(doc.sheets[0].orientation, reports::Orientation::Landscape);
}

TEST(CoordinateTablesPreview, PartsArePlacedOnTheirLines)
{
    FormFolder forms;
    SlopeSection s;
    SetLine(s, section::kGroundSurfaceLine, 6);
    s.SectionLines(0, 0) = {12.25, 3.0};
    const auto run = Preview(s, forms.path());
    const reports::Sheet& sheet = run->rpt.Document().sheets.at(0);
    // line L begins at 10 mm + 4.3 mm x (L - 1): the title on line 3 at
    // 18.6 mm, the rows on lines 6 and 7 at 31.5 and 35.8 mm (their fields
    // 0.2 mm lower)
    EXPECT_EQ(TopOf(sheet, "地表面"), 1860);
    EXPECT_EQ(TopOf(sheet, "12.250"), 3170);
    EXPECT_EQ(TopOf(sheet, "2.500"), 3600);
    EXPECT_EQ(TopOf(sheet, "座　標　一　覧　表"), 1000);
}

TEST(CoordinateTablesPreview, TheStampIsOnEveryPageWithItsNumberOnlyWhenAskedFor)
{
    FormFolder forms;
    SlopeSection s;
    SetLine(s, section::kGroundSurfaceLine, 300);
    for (bool numbers : {true, false}) {
        const auto run = Preview(s, forms.path(), numbers);
        ASSERT_EQ(run->pages, 3);
        ASSERT_EQ(run->rpt.Document().PageCount(), 3);
        for (int p = 1; p <= 3; ++p) {
            const auto texts = SheetTexts(run->rpt.Document().Page(p));
            // the stamp's number is the only text "p" besides point numbers
            // above 3 (pages 2 and 3 list from 97 and 199)
            if (p > 1) {
                EXPECT_EQ(Has(texts, std::to_string(p)), numbers) << p;
            }
        }
        EXPECT_TRUE(run->rpt.Document().problems.empty());
    }
}

TEST(CoordinateTablesPreview, NothingEnteredIsOnePageWithHeaderAndStamp)
{
    FormFolder forms;
    const auto run = Preview(SlopeSection{}, forms.path());
    EXPECT_EQ(run->pages, 1);
    EXPECT_EQ(SheetTexts(run->rpt.Document().sheets.at(0)), (std::vector<std::string>{"座　標　一　覧　表", "1"}));
}

TEST(CoordinateTablesPreview, ALongNameIsPrintedCondensedNotRefused)
{
    FormFolder forms;
    SlopeSection s;
    SetStratum(s, 1, 2, std::string(60, 'W'));
    SetLine(s, section::kGroundSurfaceLine, 1);
    s.SectionLines(0, 0) = {-123456.789012345, 0.000123456789012345};
    const auto run = Preview(s, forms.path());
    EXPECT_EQ(run->pages, 1);
    const auto texts = SheetTexts(run->rpt.Document().sheets.at(0));
    EXPECT_TRUE(Has(texts, std::string(60, 'W')));
    EXPECT_TRUE(Has(texts, "-123456.789"));
    EXPECT_TRUE(Has(texts, "0.000"));
}

TEST(CoordinateTablesPreview, AMissingFormEndsTheRunWithoutKeepingPages)
{
    test_support::ScratchDir empty;
    reports::ReportImageStore store;
    reports::ReportControl rpt(store);
    PreviewSettings settings{empty.path(), true, {}};
    SlopeSection s;
    SetLine(s, section::kGroundSurfaceLine, 3);
    EXPECT_ANY_THROW(PreviewCoordinateTables(rpt, settings, s));
    EXPECT_FALSE(store.Exists(kWorkFile));
    EXPECT_FALSE(rpt.Running());
}

TEST(CoordinateTablesWord, EveryTemplateAndPlaceholderIsThere)
{
    const ZahyouWordResult result = Word(EveryTable());
    ASSERT_EQ(result.outcome, WordRunOutcome::Done);
    EXPECT_TRUE(result.trace.missedFields.empty()) << result.trace.missedFields.front();
    EXPECT_TRUE(result.trace.tableMisfits.empty());
    std::set<std::string> used(result.trace.templates.begin(), result.trace.templates.end());
    EXPECT_EQ(used, (std::set<std::string>{"Zahyou2_Header.doc", "Zahyou2_Title.doc", "Zahyou2_Gyou.doc",
                                           "Zahyou2_TitleEnko.doc", "Zahyou2_GyouEnko.doc", "Zahyou2_TitleTisou.doc",
                                           "Zahyou2_GyouTisou.doc"}));
    const test_support::ReadBack doc(result.bytes);
    // no placeholder is left, also not in the empty cell groups
    for (const auto& p : doc.Paragraphs()) {
        EXPECT_EQ(p.find('#'), std::string::npos) << p;
    }
    EXPECT_EQ(PageBreaks(doc), 0);
    // one table a block: the column heads and its rows
    const auto tables = doc.Tables();
    ASSERT_EQ(tables.size(), 6u);
    const std::vector<std::size_t> rows = {1 + 3, 1 + 2, 1 + 2, 1 + 3, 1 + 3, 1 + 2};
    for (std::size_t t = 0; t < tables.size(); ++t)
        EXPECT_EQ(tables[t].select_nodes("w:tr").size(), rows[t]) << t;
}

TEST(CoordinateTablesWord, CellsHoldThreeDecimalsRoundedHalfAwayFromZeroAsFormatDoes)
{
    SlopeSection s;
    SetLine(s, section::kSlipSurfaceLine, 5);
    // 0.0625 = 1/16 and 0.4375 = 7/16 are exact: 0.062|5 -> 0.063, 0.437|5
    // -> 0.438, each half away from zero. 1.0005 and 2.4445 are not exact
    // (the nearest doubles lie a hair below), but the picture rounds their
    // 15-digit decimal forms 1.00050000000000 and 2.44450000000000, on the
    // half: 1.001 and 2.445.
    s.SectionLines(0, 1) = {0.0625, -0.0625};
    s.SectionLines(1, 1) = {1.0005, 2.4445};
    s.SectionLines(2, 1) = {0.4375, 1234.5};
    s.SectionLines(3, 1) = {-0.0004, 99999999}; // no minus before 0.000
    s.SectionLines(4, 1) = {1.0, 2.1};
    s.SlipPointKinds[2] = 2;
    s.SlipPointKinds[3] = 9;
    const ZahyouWordResult result = Word(s);
    const test_support::ReadBack doc(result.bytes);
    const auto tables = doc.Tables();
    ASSERT_EQ(tables.size(), 1u);
    std::vector<std::vector<std::string>> cells;
    for (const auto& tr : tables[0].select_nodes("w:tr")) {
        std::vector<std::string> row;
        for (const auto& tc : tr.node().select_nodes("w:tc"))
            row.push_back(test_support::ReadBack::CellText(tc.node()));
        cells.push_back(row);
    }
    ASSERT_EQ(cells.size(), 6u);
    using R = std::vector<std::string>;
    EXPECT_EQ(cells[1], (R{"1", "0.063", "-0.063", "直線", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(cells[2], (R{"2", "1.001", "2.445", "直線", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(cells[3], (R{"3", "0.438", "1234.500", "円A", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(cells[4], (R{"4", "0.000", "99999999.000", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(cells[5], (R{"5", "1.000", "2.100", "直線", "", "", "", "", "", "", "", ""}));
    // the closing rule under the last row
    const auto last = tables[0].select_nodes("w:tr")[5].node();
    EXPECT_STREQ(last.select_node("w:tc/w:tcPr/w:tcBorders/w:bottom").node().attribute("w:sz").value(), "6");
}

TEST(CoordinateTablesWord, PageSetUpAndPageNumbers)
{
    for (bool numbers : {true, false}) {
        const ZahyouWordResult result = Word(EveryTable(), numbers);
        const test_support::ReadBack doc(result.bytes);
        const auto sect = doc.body().child("w:sectPr");
        EXPECT_STREQ(sect.child("w:pgSz").attribute("w:w").value(), "16838");
        EXPECT_STREQ(sect.child("w:pgSz").attribute("w:h").value(), "11906");
        EXPECT_STREQ(sect.child("w:pgMar").attribute("w:top").value(), "1134");
        EXPECT_STREQ(sect.child("w:pgMar").attribute("w:left").value(), "850");
        EXPECT_EQ(static_cast<bool>(sect.child("w:footerReference")), numbers);
        EXPECT_EQ(doc.parts.count("word/footer1.xml"), numbers ? 1u : 0u);
    }
}

TEST(CoordinateTablesWord, NothingEnteredHoldsOnlyTheHeader)
{
    const ZahyouWordResult result = Word(SlopeSection{});
    EXPECT_EQ(result.trace.templates, (std::vector<std::string>{"Zahyou2_Header.doc"}));
    const test_support::ReadBack doc(result.bytes);
    EXPECT_TRUE(doc.Tables().empty());
    const auto paragraphs = doc.Paragraphs();
    EXPECT_TRUE(Has(paragraphs, "座　標　一　覧　表"));
}

TEST(CoordinateTablesWord, AStopBetweenTemplatesDeliversNothing)
{
    test_support::KeepingDelivery delivery;
    docx::WordOutput out(&delivery);
    int asked = 0;
    WordRun run(out, WordSettings{FactoryForms(), {}, true}, [&] { return ++asked > 3; });
    EXPECT_EQ(WordCoordinateTables(run, EveryTable()), WordRunOutcome::Cancelled);
    EXPECT_EQ(delivery.calls, 0);
    EXPECT_EQ(asked, 4);
}

TEST(CoordinateTablesWord, WithoutAPlaceToDeliverNothingIsWrittenAndTheRunFails)
{
    test_support::KeepingDelivery delivery;
    delivery.available = false;
    docx::WordOutput out(&delivery);
    docx::WriteTrace trace;
    out.SetTrace(&trace);
    WordRun run(out, WordSettings{FactoryForms(), {}, true});
    EXPECT_THROW(WordCoordinateTables(run, EveryTable()), VbError);
    EXPECT_TRUE(trace.templates.empty());
    EXPECT_EQ(delivery.calls, 0);
}

TEST(CoordinateTablesWord, MissingTemplatesFailNamingTheFile)
{
    test_support::ScratchDir empty;
    test_support::KeepingDelivery delivery;
    docx::WordOutput out(&delivery);
    WordRun run(out, WordSettings{empty.path(), {}, true});
    try {
        WordCoordinateTables(run, EveryTable());
        ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find("Zahyou2_Header"), std::string::npos) << e.what();
    }
    EXPECT_EQ(delivery.calls, 0);
}

// The preview and Word break the pages at the same places.
TEST(CoordinateTables, PreviewPagesAreTheWordPageBreaksPlusOne)
{
    FormFolder forms;
    struct Case {
        const char* what;
        std::map<int, int> lines; // line -> points
        int strata;               // entries 1 .. strata in use
        int pages;
    };
    const Case cases[] = {
        {"nothing", {}, 0, 1},
        {"6 points", {{0, 6}}, 0, 1},
        {"300 points", {{0, 300}}, 0, 3},
        {"300 points and strata", {{0, 300}}, 3, 4},
        {"exact page and a slip surface", {{0, 96}, {1, 2}}, 0, 2},
        {"break before a table at line 30", {{0, 75}, {3, 15}}, 0, 2},
        {"full strata table at line 29", {{0, 72}}, 21, 2},
        {"every line long", {{0, 501}, {1, 501}, {2, 501}, {3, 200}, {22, 100}}, 21, 0},
    };
    for (const Case& c : cases) {
        SlopeSection s;
        for (const auto& [line, points] : c.lines)
            SetLine(s, line, points);
        for (int p = 1; p <= c.strata; ++p)
            SetStratum(s, p, 2, "層" + std::to_string(p));
        const auto preview = Preview(s, forms.path());
        EXPECT_EQ(preview->rpt.Document().PageCount(), preview->pages) << c.what;
        if (c.pages > 0) {
            EXPECT_EQ(preview->pages, c.pages) << c.what;
        }
        EXPECT_TRUE(preview->rpt.Document().problems.empty()) << c.what;
        const ZahyouWordResult word = Word(s);
        ASSERT_EQ(word.outcome, WordRunOutcome::Done) << c.what;
        EXPECT_TRUE(word.trace.missedFields.empty()) << c.what;
        const test_support::ReadBack doc(word.bytes);
        EXPECT_EQ(PageBreaks(doc) + 1, preview->pages) << c.what;
    }
}

} // namespace

// The pages and the document of the reference section print the same
// texts: every coordinate to the millimetre (the surveyed "100.000" beside
// "102.350", the slip circle's crossings worked out to "8.849"), and the
// legend of the shape names beside the titles of the two shaped tables only.
TEST(CoordinateTables, ThePagesPrintWhatTheDocumentDoes)
{
    FormFolder forms;
    const SlopeSection s = slope_reference::Section();
    const auto preview = Preview(s, forms.path(), false);
    ASSERT_EQ(preview->pages, 2);
    std::vector<std::string> printed;
    for (const auto& sheet : preview->rpt.Document().sheets)
        for (const std::string& t : SheetTexts(sheet))
            printed.push_back(t);
    const ZahyouWordResult word = Word(s, false);
    ASSERT_EQ(word.outcome, WordRunOutcome::Done);
    const std::string legend = "形状：直線＝次の点まで直線、円E＝3点を通る円弧、円A＝点→接線の円弧、"
                               "円B＝接線→点の円弧、円C・円D＝接線→接線の円弧";
    std::vector<std::string> written;
    for (const std::string& t : test_support::ReadBack(word.bytes).Paragraphs()) {
        if (t.empty())
            continue;
        // the document writes the legend into the title's paragraph
        const std::size_t at = t.find("　　" + legend);
        if (at != std::string::npos) {
            written.push_back(t.substr(0, at));
            written.push_back(legend);
        } else {
            written.push_back(t);
        }
    }
    std::sort(printed.begin(), printed.end());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(printed, written);
    for (const char* t : {"100.000", "102.350", "8.849", "103.106", "36.086", "109.641", "54.768", "130.509"})
        EXPECT_TRUE(Has(printed, t)) << t;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), legend), 2);
}

} // namespace tarvek::mainreports

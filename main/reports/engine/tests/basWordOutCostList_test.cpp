#include "main/reports/engine/basWordOutCostList.h"

#include "common/VbError.h"
#include "main/reports/engine/tests/CostListFixture.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvek::mainreports::cost_list_test {
namespace {

using test_support::KeepingDelivery;
using test_support::ReadBack;

TEST(basWordOutCostList, PageCount)
{
    const std::vector<std::pair<int, int>> cases{{0, 1}, {10, 1}, {11, 2}, {35, 2}, {36, 3}, {60, 3}, {61, 4}};
    for (const auto& [patterns, pages] : cases)
        EXPECT_EQ(CostListPageCount(patterns), pages) << patterns;
}

TEST(basWordOutCostList, TemplateByBodyTypeDaysAndMaintenance)
{
    struct Case {
        int typeHan;
        bool maintenance;
        int dayFlag;
        std::string file;
        long layout;
        int fields;
    };
    const std::vector<Case> cases{
        {6, true, 0, "List_Title_Niji.doc", 2, 17},      {23, false, 0, "List_Title_Niji0.doc", 2, 17},
        {7, true, 1, "List_Title_Niji_Day.doc", 6, 17},  {6, false, 1, "List_Title_Niji0_Day.doc", 6, 17},
        {5, true, 0, "List_Title_GRASP.doc", 4, 18},     {5, false, 0, "List_Title_GRASP0.doc", 4, 18},
        {5, true, 1, "List_Title_GRASP_Day.doc", 7, 18}, {5, false, 1, "List_Title_GRASP0_Day.doc", 7, 18},
        {0, true, 0, "List_Title_Genba.doc", 1, 19},     {4, false, 0, "List_Title_Genba0.doc", 1, 19},
        {1, true, 1, "List_Title_Genba_Day.doc", 5, 19}, {3, false, 2, "List_Title_Genba0_Day.doc", 5, 19},
    };
    for (const auto& c : cases) {
        const CostListTemplate t = CostListTemplateOf(c.typeHan, c.maintenance, c.dayFlag);
        EXPECT_EQ(t.file, c.file);
        EXPECT_EQ(t.layout, c.layout) << c.file;
        EXPECT_EQ(t.fields, c.fields) << c.file;
    }
}

struct WordList {
    WordRunOutcome outcome = WordRunOutcome::Done;
    KeepingDelivery delivery;
    docx::WriteTrace trace;
};

std::unique_ptr<WordList> Write(const CostListInputs& in, int dayFlag, std::function<bool()> stop = {},
                                bool pageNumbers = true)
{
    auto w = std::make_unique<WordList>();
    docx::WordOutput out(&w->delivery);
    out.SetTrace(&w->trace);
    WordRun run(out, FactoryWord(pageNumbers), std::move(stop));
    w->outcome = WordCostList(run, in.kindName, dayFlag, in);
    return w;
}

// The data rows of a title table (its rows from 6 on), as cell texts.
std::vector<std::vector<std::string>> DataRows(pugi::xml_node table)
{
    std::vector<std::vector<std::string>> rows;
    int n = 0;
    for (auto tr = table.child("w:tr"); tr; tr = tr.next_sibling("w:tr")) {
        if (++n < kCostListFirstTableRow)
            continue;
        std::vector<std::string> cells;
        for (auto tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
            cells.push_back(ReadBack::CellText(tc));
        rows.push_back(cells);
    }
    return rows;
}

int PageBreaks(const ReadBack& doc)
{
    return static_cast<int>(doc.document.select_nodes("//w:pageBreakBefore").size());
}

TEST(basWordOutCostList, ThirtySixPatternsOnThreePages)
{
    const ListTexts texts = PricedList(36);
    const auto w = Write(Inputs(texts), 0);
    ASSERT_EQ(w->outcome, WordRunOutcome::Done);
    ASSERT_EQ(w->delivery.calls, 1);
    EXPECT_EQ(w->delivery.name, "工事費一覧表.docx");
    EXPECT_TRUE(w->trace.missedFields.empty()) << w->trace.missedFields.front();
    EXPECT_TRUE(w->trace.tableMisfits.empty()) << w->trace.tableMisfits.front();
    EXPECT_EQ(w->trace.templates, (std::vector<std::string>{"List_Header.doc", "List_Title_Genba.doc",
                                                            "List_Title_Genba.doc", "List_Title_Genba.doc"}));
    const ReadBack doc(w->delivery.bytes);
    EXPECT_EQ(PageBreaks(doc), 2);
    const auto tables = doc.Tables();
    ASSERT_EQ(tables.size(), 4u); // the header and a title per page
    const std::vector<std::size_t> rowsPerPage{10, 25, 1};
    int number = 0;
    for (std::size_t p = 0; p < 3; ++p) {
        const auto rows = DataRows(tables[p + 1]);
        ASSERT_EQ(rows.size(), rowsPerPage[p]) << "page " << p + 1;
        for (const auto& row : rows) {
            ++number;
            ASSERT_EQ(row.size(), 19u);
            EXPECT_EQ(row[0], std::to_string(number));
            EXPECT_EQ(row[18], "1,234," + std::to_string(567 + number - 1));
        }
    }
    // the first row, cell by cell
    const auto first = DataRows(tables[1]).front();
    EXPECT_EQ(first, (std::vector<std::string>{"1", "3", "2.50", "30.0", "352.3", "F100UA", "6.0", "12.50", "18.00",
                                               "30.50", "122.00", "1,234", "2.00", "2.50", "300×300", "15.33", "567",
                                               "45", "1,234,567"}));
    // the kind's name on every page and no placeholder left anywhere
    const auto paragraphs = doc.Paragraphs();
    EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "反力体名：現場吹付法枠"), 3);
    for (const auto& p : paragraphs)
        EXPECT_EQ(p.find('#'), std::string::npos) << p;
    // A4 landscape, page numbers in the footer
    const auto size = doc.document.select_node("//w:sectPr/w:pgSz").node();
    EXPECT_EQ(size.attribute("w:orient").value(), std::string("landscape"));
    EXPECT_GT(size.attribute("w:w").as_int(), size.attribute("w:h").as_int());
    EXPECT_TRUE(doc.document.select_node("//w:sectPr/w:footerReference"));
}

TEST(basWordOutCostList, RowsPerPage)
{
    struct Case {
        int patterns;
        std::vector<std::size_t> rows; // data rows of each page's table
    };
    // a page without patterns keeps the template's one empty data row
    const std::vector<Case> cases{{0, {1}}, {10, {10}}, {11, {10, 1}}, {35, {10, 25}}, {36, {10, 25, 1}}};
    for (const auto& c : cases) {
        const ListTexts texts = PricedList(c.patterns);
        const auto w = Write(Inputs(texts), 0);
        ASSERT_EQ(w->outcome, WordRunOutcome::Done);
        const ReadBack doc(w->delivery.bytes);
        const auto tables = doc.Tables();
        ASSERT_EQ(tables.size(), c.rows.size() + 1) << c.patterns;
        EXPECT_EQ(PageBreaks(doc), static_cast<int>(c.rows.size()) - 1) << c.patterns;
        for (std::size_t p = 0; p < c.rows.size(); ++p)
            EXPECT_EQ(DataRows(tables[p + 1]).size(), c.rows[p]) << c.patterns << " page " << p + 1;
    }
}

TEST(basWordOutCostList, HeaderTakesTheSiEntries)
{
    const ListTexts texts = PricedList(1);
    const auto w = Write(Inputs(texts), 0);
    ASSERT_EQ(w->outcome, WordRunOutcome::Done);
    const ReadBack doc(w->delivery.bytes);
    std::vector<std::string> cells;
    for (const auto& tc : doc.Tables().front().select_nodes(".//w:tc"))
        cells.push_back(ReadBack::CellText(tc.node()));
    for (const char* expected :
         {"北地区", "No.3測線", "試験", "250.0", "1.20", "アンカー体の周面摩擦抵抗 τ", "0.20", "26.57", "0.36397",
          "引き止め効果　+　締め付け効果", "1.20", "2.5", "SEEE F-UA", "ランクA（常時）"})
        EXPECT_NE(std::find(cells.begin(), cells.end(), expected), cells.end()) << expected;

    CostListInputs other = Inputs(texts);
    other.slopeCase.bytAssType = 1;
    other.resultCount = 2;
    other.slipAngleMode = 2;
    other.slopeCase.bytEffClamp = 0;
    other.slopeCase.bytCalType = 1;
    const auto w2 = Write(other, 0);
    const ReadBack doc2(w2->delivery.bytes);
    cells.clear();
    for (const auto& tc : doc2.Tables().front().select_nodes(".//w:tc"))
        cells.push_back(ReadBack::CellText(tc.node()));
    for (const char* expected : {"定着地盤の許容摩擦応力度 τa", "0.30", "引き止め効果"})
        EXPECT_NE(std::find(cells.begin(), cells.end(), expected), cells.end()) << expected;
    // "-" where a value does not apply: bond stress, angle, tanφ, both safety factors, tendon type
    EXPECT_TRUE(w2->trace.missedFields.empty()) << w2->trace.missedFields.front();
    EXPECT_EQ(std::count(cells.begin(), cells.end(), "-"), 6);
}

TEST(basWordOutCostList, NoPatternGivesTheHeaderAndAnEmptyTable)
{
    const ListTexts texts = PricedList(0);
    const auto w = Write(Inputs(texts), 0);
    ASSERT_EQ(w->outcome, WordRunOutcome::Done);
    const ReadBack doc(w->delivery.bytes);
    EXPECT_EQ(PageBreaks(doc), 0);
    ASSERT_EQ(doc.Tables().size(), 2u);
    const auto rows = DataRows(doc.Tables()[1]);
    ASSERT_EQ(rows.size(), 1u); // the template's own data row, empty
    EXPECT_EQ(rows[0][0], "");
}

TEST(basWordOutCostList, DaysWithoutMaintenance)
{
    const ListTexts texts = ListOf({PricedRow(0), With(PricedRow(1), {{14, ""}})});
    const auto w = Write(Inputs(texts, 0, false), 1);
    ASSERT_EQ(w->outcome, WordRunOutcome::Done);
    EXPECT_EQ(w->trace.templates.back(), "List_Title_Genba0_Day.doc");
    const ReadBack doc(w->delivery.bytes);
    const auto rows = DataRows(doc.Tables()[1]);
    ASSERT_EQ(rows.size(), 2u);
    // layout 5: no per-section lengths, days after each amount; the
    // maintenance cell keeps the template's mark
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"1", "3", "2.50", "30.0", "352.3", "F100UA", "6.0", "122.00", "1,234", "12.3",
                                        "2.00", "2.50", "300×300", "15.33", "567", "8.4", "－", "1,234,567", "20.7"}));
    // not estimated: amounts and days empty, the sizes still there
    EXPECT_EQ(rows[1], (std::vector<std::string>{"2", "3", "2.50", "30.0", "352.3", "F100UA", "6.0", "", "", "", "2.00",
                                                 "2.50", "300×300", "", "", "", "－", "", ""}));
}

TEST(basWordOutCostList, BodyDesignations)
{
    struct Case {
        std::string name;
        int typeHan;
        Row row;
        std::size_t column; // 0-based table column
        std::string text;
    };
    const std::vector<Case> cases{
        {"GRASP, plate and base plate", 5, With(PricedRow(0), {{31, "RC3015,BP4016"}}), 12, "RC3015"},
        {"GRASP, base plate", 5, With(PricedRow(0), {{31, "RC3015,BP4016"}}), 13, "BP4016"},
        {"GRASP, halves of different lengths", 5, With(PricedRow(0), {{31, "RC30,BP401619"}}), 13, "BP401619"},
        {"GRASP without section: the text whole", 5, With(PricedRow(0), {{22, "0"}, {31, "RC3015,BP4016"}}), 12,
         "RC3015,BP4016"},
        {"precast product", 6, PricedRow(0), 12, "PC-クロス1400"},
        // a product has no beam section: its count prints all the same
        {"precast product, its count", 6, With(PricedRow(0), {{22, "0"}, {23, "0"}}), 13, "15.33"},
        {"site-cast without section, a text", 0, With(PricedRow(0), {{22, "0"}, {31, "試験枠"}}), 14, "試験枠"},
        {"site-cast without section, no text", 0, With(PricedRow(0), {{22, "0"}, {17, ""}}), 14, "-"},
        {"site-cast without section, an amount: no quantity", 0, With(PricedRow(0), {{22, "0"}}), 15, "-"},
        {"no section values", 0, With(PricedRow(0), {{11, ""}}), 12, ""},
        // a size the list holds as a word: no size, and the list goes on
        {"a size that is no number", 0, With(PricedRow(0), {{20, "―"}, {21, "x"}}), 12, ""},
        {"a size that is no number, the total", 0, With(PricedRow(0), {{20, "―"}, {21, "x"}}), 18, "1,234,567"},
    };
    for (const auto& c : cases) {
        const ListTexts texts = ListOf({c.row});
        const auto w = Write(Inputs(texts, c.typeHan), 0);
        ASSERT_EQ(w->outcome, WordRunOutcome::Done) << c.name;
        const ReadBack doc(w->delivery.bytes);
        const auto rows = DataRows(doc.Tables()[1]);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].at(c.column), c.text) << c.name;
    }
}

// The heading row that carries the units (row 5) and the spacing titles (row 4).
std::string UnitsOf(const ReadBack& doc)
{
    std::string all;
    for (const auto& p : doc.Paragraphs())
        all += p + "\n";
    return all;
}

TEST(basWordOutCostList, UnitsByBodyType)
{
    struct Case {
        int typeHan;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases{
        {0, {"(m)", "縦間隔", "横間隔"}, {"(m2)", "縦長"}},
        {2, {"(基)", "縦長", "横長"}, {"縦間隔"}},
        {4, {"(m2)", "縦間隔"}, {"縦長"}},
        {5, {"(基)", "RC受圧板"}, {"縦間隔", "縦長"}},
        {9, {"(基)", "呼び名"}, {"縦間隔", "縦長"}},
    };
    const ListTexts texts = PricedList(1);
    for (const auto& c : cases) {
        const auto w = Write(Inputs(texts, c.typeHan), 0);
        ASSERT_EQ(w->outcome, WordRunOutcome::Done);
        EXPECT_TRUE(w->trace.missedFields.empty()) << c.typeHan << " " << w->trace.missedFields.front();
        const std::string all = UnitsOf(ReadBack(w->delivery.bytes));
        for (const auto& t : c.present)
            EXPECT_NE(all.find(t), std::string::npos) << c.typeHan << " " << t;
        for (const auto& t : c.absent)
            EXPECT_EQ(all.find(t), std::string::npos) << c.typeHan << " " << t;
        EXPECT_EQ(all.find('#'), std::string::npos) << c.typeHan;
    }
}

TEST(basWordOutCostList, KindNameWithItsSuffixOnEveryPage)
{
    const ListTexts texts = PricedList(11);
    CostListInputs in = Inputs(texts, 6);
    in.kindName = "PC受圧板";
    in.kindSuffix = "(クロス)";
    const auto w = Write(in, 0);
    const ReadBack doc(w->delivery.bytes);
    const auto paragraphs = doc.Paragraphs();
    EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "反力体名：PC受圧板(クロス)"), 2);
}

TEST(basWordOutCostList, AStopBetweenPagesDeliversNothing)
{
    const ListTexts texts = PricedList(60);
    int asked = 0;
    const auto w = Write(Inputs(texts), 0, [&] { return ++asked >= 3; });
    EXPECT_EQ(w->outcome, WordRunOutcome::Cancelled);
    EXPECT_EQ(w->delivery.calls, 0);
}

TEST(basWordOutCostList, WithoutPageNumbersNoFooter)
{
    const ListTexts texts = PricedList(3);
    const auto w = Write(Inputs(texts), 0, {}, false);
    const ReadBack doc(w->delivery.bytes);
    EXPECT_FALSE(doc.document.select_node("//w:sectPr/w:footerReference"));
}

TEST(basWordOutCostList, AMissingTemplateFailsWithNothingDelivered)
{
    const ListTexts texts = PricedList(3);
    KeepingDelivery delivery;
    docx::WordOutput out(&delivery);
    WordSettings settings = FactoryWord();
    settings.templateFolder = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov" / "Form";
    WordRun run(out, settings);
    const CostListInputs in = Inputs(texts);
    try {
        WordCostList(run, in.kindName, 0, in);
        ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find("List_Header"), std::string::npos) << e.what();
    }
    EXPECT_EQ(delivery.calls, 0);
}

} // namespace
} // namespace tarvek::mainreports::cost_list_test

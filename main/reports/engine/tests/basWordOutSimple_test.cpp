// The simple report as a Word document on the real document writer against
// the shipped templates (DedezoVovi/Form and the anchor report's
// DividoDova/Form), read back from the delivered package: the row tables
// of 37 rows a page with the row after them removed where a page continues,
// the totals and the explanation, page 1 by method kind with every
// placeholder found, the SI entries, the run's start failure and cancel.

#include "main/reports/engine/basWordOutSimple.h"

#include "common/VbError.h"
#include "main/reports/engine/tests/SimpleReportFixture.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvek::mainreports {
namespace {

using simple_fixture::Fixture;
using simple_fixture::Row;
using simple_fixture::Rows;
using test_support::KeepingDelivery;
using test_support::ReadBack;

// The templates come from two such folders: the report's own, and the one of the anchor report,
// whose method pages are shared.
std::filesystem::path FactoryForms(const char* folder)
{
    return std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / folder / "Form";
}

// GoogleTest makes a new object of this class for each test, so state carries over only between
// the cases of a loop inside one test. out works through the addresses of delivery and trace, so
// those loops reset both by assignment, which keeps the objects in place.
class SimpleReportWordTest : public ::testing::Test {
protected:
    SimpleReportWordTest() { out.SetTrace(&trace); }

    // Also used directly by the tests that expect an error or a cancel. They build their own
    // WordRun, because Run() insists on a finished and delivered document.
    WordSettings Settings() const { return WordSettings{FactoryForms("DedezoVovi"), FactoryForms("DividoDova"), true}; }

    // Runs the report; the document read back.
    ReadBack Run(bool pageNumbers = true)
    {
        WordSettings settings = Settings();
        settings.pageNumbers = pageNumbers;
        WordRun run(out, settings);
        // These are EXPECTs because an ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(WordSimpleReport(run, f.data), WordRunOutcome::Done);
        // Exactly one call is expected, so a test that runs the report twice has to assign a fresh
        // KeepingDelivery first.
        EXPECT_EQ(delivery.calls, 1);
        EXPECT_EQ(delivery.name, "簡易報告書.docx");
        return ReadBack(delivery.bytes);
    }

    Fixture f;
    KeepingDelivery delivery;
    docx::WordOutput out{&delivery};
    docx::WriteTrace trace;
};

bool HasParagraph(const ReadBack& doc, std::string_view text)
{
    const auto ps = doc.Paragraphs();
    return std::find(ps.begin(), ps.end(), text) != ps.end();
}

// The row tables: those whose first cell is the row number's head.
std::vector<pugi::xml_node> RowTables(const ReadBack& doc)
{
    // The nodes returned point into doc, so doc must live as long as they are used. A table
    // belongs here when its first cell reads 段, which leaves out the other tables of the report.
    std::vector<pugi::xml_node> out;
    for (const auto& t : doc.Tables())
        if (ReadBack::CellText(t.child("w:tr").child("w:tc")) == "段")
            out.push_back(t);
    return out;
}

std::vector<pugi::xml_node> TableRowsOf(pugi::xml_node table)
{
    std::vector<pugi::xml_node> rows;
    for (auto tr = table.child("w:tr"); tr; tr = tr.next_sibling("w:tr"))
        rows.push_back(tr);
    return rows;
}

std::vector<std::string> CellTexts(pugi::xml_node tr)
{
    std::vector<std::string> out;
    for (auto tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
        out.push_back(ReadBack::CellText(tc));
    return out;
}

// True when at least one cell of the row sets this edge itself with a single line. Borders that
// come from the table or its style are not seen. The edge is the tail of the element name, such as
// top or bottom.
bool HasBorder(pugi::xml_node tr, const char* edge)
{
    return tr.select_node((std::string("w:tc/w:tcPr/w:tcBorders/w:") + edge + "[@w:val='single']").c_str());
}

// A page that continues drops the totals after its 37 rows; the page of
// the totals drops the data rows it leaves empty, so its totals and the
// method of the mean gradient follow its last row (the table stood over the
// page with dozens of empty rows).
TEST_F(SimpleReportWordTest, ThirtySevenRowsAPageAndTheRowsAfterThemGoWhereAPageContinues)
{
    // The row counts include one head row, and two closing rows in the last table. 3 rows give 1 +
    // 3 + 2 = 6, and 37 still fit one table with 40. With 38 rows the first table has 1 + 37 and
    // the second 1 + 1 + 2 = 4.
    struct Case {
        int rows;
        std::vector<std::size_t> tableRows; // per table: head, the rows, the totals and the method
        std::vector<int> firstNumbers;
    };
    const Case cases[] = {
        {3, {6}, {1}},
        {37, {40}, {1}},
        {38, {38, 4}, {1, 38}},
        {75, {38, 38, 4}, {1, 38, 75}},
    };
    for (const Case& c : cases) {
        f.SetRows(Rows(c.rows));
        // A fresh delivery for each case, as Run() expects exactly one call on it.
        delivery = KeepingDelivery();
        const ReadBack doc = Run();
        const auto tables = RowTables(doc);
        ASSERT_EQ(tables.size(), c.tableRows.size()) << c.rows;
        // Runs on through all tables of a case, because the row numbers do not start again on a
        // new page. The inner loop moves it forward.
        int number = 1;
        for (std::size_t t = 0; t < tables.size(); ++t) {
            const auto rows = TableRowsOf(tables[t]);
            EXPECT_EQ(rows.size(), c.tableRows[t]) << c.rows << " table " << t;
            EXPECT_EQ(CellTexts(rows[1])[0], std::to_string(c.firstNumbers[t])) << c.rows << " table " << t;
            const bool last = t + 1 == tables.size();
            // The data rows this table must hold. For 75 rows the third table starts with number
            // 75, so min(37, 75 - 75 + 1) leaves one.
            const std::size_t written = std::min<std::size_t>(37, static_cast<std::size_t>(c.rows - number + 1));
            for (std::size_t k = 0; k < written; ++k, ++number) {
                // row n: 5 + (n - 1), body 6.25, 11 + (n - 1), 20 + (n - 1) / 100
                const std::vector<std::string> expected{std::to_string(number), std::to_string(4 + number) + ".00",
                                                        "6.3", std::to_string(10 + number) + ".00",
                                                        number - 1 < 10 ? "20.0" + std::to_string(number - 1)
                                                                        : "20." + std::to_string(number - 1)};
                // k + 1 steps over the head row. Row 12, for example, must read 12, 16.00, 6.3,
                // 22.00 and 20.11.
                EXPECT_EQ(CellTexts(rows[k + 1]), expected) << c.rows << " row " << number;
            }
            // the totals and the method end the last table only
            EXPECT_EQ(CellTexts(rows.back())[0] == "平均すべり面勾配の算出方法", last) << c.rows << " table " << t;
            EXPECT_EQ(CellTexts(rows[rows.size() - 2])[0] == "合計", last) << c.rows << " table " << t;
            if (last) {
                // The lines have to survive the removal of empty rows: above the first data row,
                // above the totals and below the method row.
                EXPECT_TRUE(HasBorder(rows[1], "top"));
                EXPECT_TRUE(HasBorder(rows[rows.size() - 2], "top"));
                EXPECT_TRUE(HasBorder(rows.back(), "bottom"));
            }
        }
        // the explanation once, under the last table; the others emptied
        const auto ps = doc.Paragraphs();
        EXPECT_EQ(std::count(ps.begin(), ps.end(), std::string(kDrawnMeanText)), 1) << c.rows;
        // GoogleTest evaluates the streamed text only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(trace.missedFields.empty()) << c.rows << ": " << trace.missedFields.front();
        EXPECT_TRUE(trace.tableMisfits.empty()) << c.rows;
        // Emptied in place, so that a miss in one case is not reported again for the next.
        trace = {};
    }
}

TEST_F(SimpleReportWordTest, TotalsGradientAndExplanation)
{
    // In the first case the lengths add up to 5 + 6 + 7 = 18 and 11 + 12 + 13 = 36, and the body
    // is 3 x 6.25 = 18.75, shown as 18.8. The second case uses halves: 8.125 is expected as 8.12,
    // 14.375 as 14.38 and 2 x 1.125 = 2.25 as 2.2. The mark ※ goes with the two modes that have an
    // explanation.
    struct Case {
        std::vector<section::PatternRow> rows;
        double body;
        std::string mode;
        std::vector<std::string> totals; // the totals row's cells 1 to 4
        std::string gradient;
        std::string methodLine; // the method and its mark
        std::string explanation;
    };
    const Case cases[] = {
        {Rows(3),
         6.25,
         "作図平均",
         {"合計", "18.00", "18.8", "36.00"},
         "26.50",
         "作図平均　※",
         std::string(kDrawnMeanText)},
        {{Row(8.125, 14.375, 20.0), Row(0.0, 0.0, 20.0)},
         1.125,
         "単純平均",
         {"合計", "8.12", "2.2", "14.38"},
         "26.50",
         "単純平均　※",
         std::string(kSimpleMeanText)},
        {Rows(3), 6.25, "角度固定", {"合計", "18.00", "18.8", "36.00"}, "26.50", "角度固定", ""},
        {{}, 6.25, "", {"合計", "0.00", "0.0", "0.00"}, "0.00", "", ""},
    };
    for (const Case& c : cases) {
        f.SetRows(c.rows);
        f.data.shown.BodyLength = c.body;
        f.data.shown.Totals.ThetaModeName = c.mode;
        delivery = KeepingDelivery();
        const ReadBack doc = Run();
        const auto tables = RowTables(doc);
        // Also holds for the case without rows: the table is still written, with its totals at
        // zero.
        ASSERT_EQ(tables.size(), 1u);
        const auto rows = TableRowsOf(tables[0]);
        ASSERT_GE(rows.size(), 3u);
        // The totals are found from the end of the table, second to last, so the check works for
        // any number of data rows.
        auto cells = CellTexts(rows[rows.size() - 2]);
        ASSERT_EQ(cells.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 4), c.totals) << c.mode;
        EXPECT_EQ(cells[4], c.gradient) << c.mode;
        // the method under the gradient, with its label
        EXPECT_EQ(CellTexts(rows.back()), (std::vector<std::string>{"平均すべり面勾配の算出方法", c.methodLine}))
            << c.mode;
        // Each explanation must be there exactly when its mode is shown. For the fixed angle and
        // for the empty mode both must be absent.
        EXPECT_EQ(HasParagraph(doc, kDrawnMeanText), c.explanation == kDrawnMeanText) << c.mode;
        EXPECT_EQ(HasParagraph(doc, kSimpleMeanText), c.explanation == kSimpleMeanText) << c.mode;
        // nothing of a placeholder is left, explained or not
        for (const auto& p : doc.Paragraphs())
            EXPECT_EQ(p.find('#'), std::string::npos) << c.mode << ": " << p;
    }
}

// Runs each kind with both values of bytAssType and bytCalType, 40 documents in all. Several kinds
// share a method page and differ in labels: kinds 1, 2, 7 and 8 use 共通C-21.doc, where kind 1
// prints 周長 and kind 2 見かけ周長.
TEST_F(SimpleReportWordTest, EveryMethodKindFindsItsPlaceholdersInTheSharedTemplates)
{
    struct Case {
        int kind;
        const char* method; // the method page inserted, null: none
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {0, "KTB1-2.doc", {"Td (kN/本)", "350.3", "F70TA", "2", "135", "3.75", "4.5", "2.13"}},
        {1, "共通C-21.doc", {"周長", "lsa", "45.5", "2.13", "3.75", "4.5"}},
        {2, "共通C-21.doc", {"見かけ周長"}},
        {7, "共通C-21.doc", {"L2", "1.50"}},
        {8, "共通C-21.doc", {"L2+L3"}},
        {3, "共通C-41.doc", {"LM1", "1.250", "350.25", "0.5"}},
        {4, "共通C-41.doc", {"Lp", "1.3"}},
        {6, "共通C-41.doc", {"la", "3.8"}},
        {5, "共通C-RSI.doc", {"N/mm²　[増加率：1.5]", "0.75", "0.25", "350.25"}},
        {9, nullptr, {}},
    };
    for (const Case& c : cases) {
        for (std::uint8_t ass : {0, 1}) {
            for (std::uint8_t calc : {0, 1}) {
                f.data.result.intKekkaType = static_cast<std::int16_t>(c.kind);
                f.data.anchor.bytAssType = ass;
                f.data.anchor.bytCalType = calc;
                // Both are reset before every run, so the template list and the missed fields
                // belong to this combination alone.
                trace = {};
                delivery = KeepingDelivery();
                const ReadBack doc = Run();
                const std::string what = std::to_string(c.kind) + "/" + std::to_string(ass) + std::to_string(calc);
                EXPECT_TRUE(trace.missedFields.empty()) << what << ": " << trace.missedFields.front();
                EXPECT_TRUE(trace.tableMisfits.empty()) << what;
                const auto& used = trace.templates;
                // The null test must come first, because comparing a std::string with a null
                // pointer is undefined. For kind 9 this makes methodThere false, so the line below
                // does not test that no method page was used.
                const bool methodThere =
                    c.method != nullptr && std::find(used.begin(), used.end(), c.method) != used.end();
                EXPECT_EQ(methodThere, c.method != nullptr) << what;
                // the lead-in of the results always
                EXPECT_NE(std::find(used.begin(), used.end(), "共通C.doc"), used.end()) << what;
                // The two pages of the report itself frame all the others, whatever the kind.
                EXPECT_EQ(used.front(), "簡易報告書1.doc");
                EXPECT_EQ(used.back(), "簡易報告書2.doc");
                for (const auto& text : c.texts)
                    EXPECT_TRUE(HasParagraph(doc, text)) << what << " " << text;
                for (const auto& p : doc.Paragraphs())
                    EXPECT_EQ(p.find('#'), std::string::npos) << what << ": " << p;
            }
        }
    }
}

TEST_F(SimpleReportWordTest, PageOneTakesTheSiEntriesThePictureAndTheSite)
{
    const ReadBack doc = Run();
    // Pr 125.5 of the SI entry, τ 0.50, τb of method 0 1.00, Fs 2.5 of entry 0
    for (const char* text : {"北山地区", "No.3測線", "簡易報告書の試験", "125.5", "kN/m", "27.50", "0.50", "1.00",
                             "2.5", "1.2", "2.50", "3", "30.0", "締め付け効果"})
        EXPECT_TRUE(HasParagraph(doc, text)) << text;
    // Holds beside the 125.5 above, since only a paragraph that reads 12.5 and nothing else would
    // count.
    EXPECT_FALSE(HasParagraph(doc, "12.5"));
    // The picture needs two things in the package: the drawing in the text and the image part
    // under word/media. rfind with position 0 tests for the prefix.
    EXPECT_TRUE(doc.document.select_node("//w:drawing"));
    EXPECT_TRUE(std::any_of(doc.parts.begin(), doc.parts.end(),
                            [](const auto& part) { return part.first.rfind("word/media/", 0) == 0; }));
    // A4 portrait, page numbers in the footer
    const auto size = doc.document.select_node("//w:sectPr/w:pgSz").node();
    EXPECT_STREQ(size.attribute("w:w").value(), "11906");
    EXPECT_STREQ(size.attribute("w:h").value(), "16838");
    EXPECT_TRUE(std::any_of(doc.parts.begin(), doc.parts.end(),
                            [](const auto& part) { return part.first.rfind("word/footer", 0) == 0; }));
}

// The settings are the same apart from pageNumbers, and no footer part under any number may
// remain.
TEST_F(SimpleReportWordTest, NoPageNumbersWhenTheSettingIsOff)
{
    const ReadBack doc = Run(false);
    EXPECT_FALSE(std::any_of(doc.parts.begin(), doc.parts.end(),
                             [](const auto& part) { return part.first.rfind("word/footer", 0) == 0; }));
}

// The angle and its tangent are printed as two separate texts: tan 26.565° is 0.5.
TEST_F(SimpleReportWordTest, TheTighteningEffectAndTheRsiStresses)
{
    f.data.anchor.bytEffClamp = 1;
    f.data.result.intKekkaType = 5;
    f.data.anchor.bytAssType = 1;
    const ReadBack doc = Run();
    EXPECT_TRUE(HasParagraph(doc, "(φ=26.565°)"));
    EXPECT_TRUE(HasParagraph(doc, "0.5")); // tanφ as the number
    // τa: 0.75 through "0.0" is 0.8, times 1.50: 1.2
    EXPECT_TRUE(HasParagraph(doc, "1.2"));
    EXPECT_TRUE(HasParagraph(doc, "1.00")); // τb
}

// With Tei_la at 0 the report prints 計算不能 where the length would stand. The text must go into the
// regular placeholder, which the empty list of missed fields confirms.
TEST_F(SimpleReportWordTest, KtbWithoutLaAndTheTendonEntryOfTheShownNumber)
{
    f.data.result.Tei_la = 0.0f;
    f.data.shown.Pattern = 5; // (5 - 1) mod 3 = 1: τb 1.25
    const ReadBack doc = Run();
    EXPECT_TRUE(HasParagraph(doc, "計算不能"));
    EXPECT_TRUE(HasParagraph(doc, "1.25"));
    EXPECT_TRUE(trace.missedFields.empty());
}

// A value of bytCalType outside the 0 and 1 used above is no error: Run() still expects Done, no
// template with 地すべり in its name is used, and the row table follows as usual.
TEST_F(SimpleReportWordTest, ALandslidePageOfAnUnknownKindIsLeftOutAndTheRestWritten)
{
    f.data.anchor.bytEffClamp = 2;
    f.data.anchor.bytCalType = 2;
    const ReadBack doc = Run();
    for (const auto& t : trace.templates)
        EXPECT_EQ(t.find("地すべり"), std::string::npos) << t;
    EXPECT_TRUE(HasParagraph(doc, "計算結果") || !RowTables(doc).empty());
    EXPECT_EQ(RowTables(doc).size(), 1u);
}

TEST_F(SimpleReportWordTest, AnOutputThatCannotStartWritesNothingAndSaysSo)
{
    // out was built with this delivery already, so the refusal has to be noticed when the report
    // starts. The trace must then be empty, as no template may be touched before that.
    delivery.available = false;
    WordRun run(out, Settings());
    EXPECT_THROW(WordSimpleReport(run, f.data), VbError);
    EXPECT_EQ(delivery.calls, 0);
    EXPECT_TRUE(trace.templates.empty());
}

// The first three questions are answered with no and the fourth with yes, so the run stops with
// work already done. A cancel comes back as an outcome, not as an exception, and the partial
// document is dropped.
TEST_F(SimpleReportWordTest, AStopBetweenTemplatesDeliversNothing)
{
    int asked = 0;
    WordRun run(out, Settings(), [&] { return ++asked > 3; });
    EXPECT_EQ(WordSimpleReport(run, f.data), WordRunOutcome::Cancelled);
    EXPECT_EQ(delivery.calls, 0);
}

// Unlike a cancel, a picture file that cannot be found ends the run with a VbError, and nothing is
// handed over.
TEST_F(SimpleReportWordTest, AMissingPictureFailsTheRunWithNothingDelivered)
{
    f.data.picture = f.scratch.path() / "gone.png";
    WordRun run(out, Settings());
    EXPECT_THROW(WordSimpleReport(run, f.data), VbError);
    EXPECT_EQ(delivery.calls, 0);
}

// The texts are asked for with an index from 0, while the columns they go to count from 1.
TEST(SimpleReportRow, KeepsFiveTextsInColumnsOneToFive)
{
    const auto made = SimpleReportRow(12, 8.125, 6.25, 14.375, 26.625);
    const clsAnchorList& row = *made;
    // All four lengths and angles are exact halves in binary, so they show the rounding. With two
    // decimals a half goes to the even digit, 8.125 to 8.12 and 14.375 to 14.38, while the body
    // with one decimal goes up, 6.25 to 6.3.
    const std::vector<std::string> expected{"12", "8.12", "6.3", "14.38", "26.62"};
    for (long i = 0; i < 5; ++i) {
        EXPECT_EQ(row.Colums(i), i + 1);
        EXPECT_EQ(row.Values(i), expected[static_cast<std::size_t>(i)]);
    }
    // An index behind the last text is allowed and answers with column 0 and kNoCellText, so a
    // reader can tell the end of the row from a cell that is empty.
    EXPECT_EQ(row.Colums(5), 0);
    EXPECT_EQ(row.Values(5), docx::kNoCellText);
}

} // namespace
} // namespace tarvek::mainreports

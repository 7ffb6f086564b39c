// The printed estimate tables laid out on a recording page-form sink: head
// texts and step suffixes, the step ranges of the all-steps prints, 32 rows
// a page, the page-break rule of the sub-breakdowns, the row forms by byte
// lengths, units with carets, the number texts and the errors.

#include "estimate/engine/settings/clsPrintAmount.h"

#include "SummaryLines.h"
#include "common/MessageSink.h"
#include "common/VbError.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/settings/PageFormSink.h"
#include "estimate/engine/settings/ReportControlSink.h"
#include "platform/reports/engine/ReportControl.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace print_amount_test {

using summary_lines::SummaryLines;

// One drawn form as it stood at DrawForm. A field that was not set, or whose setting threw, has no
// key in the map, so tests can tell "left out" from "printed empty" with count().
struct Drawn {
    std::string form;
    int top = 0;
    int page = 1;
    std::map<std::string, std::string> fields;
};

// Keeps the page-form calls in memory instead of printing. The working order is FormName,
// TopMargin and SetFieldText in any order, then DrawForm, which turns the collected fields into
// one Drawn record.
class RecordingSink : public PageFormSink {
public:
    void Start(const std::string& folder, const std::string& first, const std::string& image) override
    {
        // Thrown before anything is recorded, so a failed start leaves `started` and `name` as
        // they were.
        if (failStart)
            throw VbError(1040, "Title.jfm がありません。");
        started = folder + "|" + first + "|" + image;
        name = first;
    }
    void FormName(std::string_view n) override
    {
        name = n;
        // A row given up after an error has fields set but is not drawn. Without this clearing
        // they would turn up in the next form's record.
        pending.clear();
    }
    std::string FormName() const override { return name; }
    void TopMargin(int p) override { top = p; }
    int TopMargin() const override { return top; }
    void SetFieldText(std::string_view field, std::string_view text) override
    {
        // The two error numbers stand for different cases: after 1043 the report is expected to go
        // on with the row, after 1040 to leave the whole row out.
        if (field == missingField)
            throw VbError(1043, "no field");
        if (field == brokenField)
            throw VbError(1040, "broken");
        pending[std::string(field)] = text;
    }
    void DrawForm() override
    {
        drawn.push_back({name, top, page, pending});
        pending.clear();
    }
    // The top margin is kept over the page change, so the tops recorded on a new page are those
    // the report sets itself.
    void NewPage() override { ++page; }
    void End() override { ended = true; }

    // The pointers lead into `drawn` and are valid until the next DrawForm, which may move the
    // records. Call this after Indicate has returned.
    std::vector<const Drawn*> of(std::string_view form) const
    {
        std::vector<const Drawn*> out;
        for (const Drawn& d : drawn)
            if (d.form == form)
                out.push_back(&d);
        return out;
    }

    std::string started, name, missingField, brokenField;
    bool failStart = false;
    int top = 0;
    int page = 1;
    bool ended = false;
    std::map<std::string, std::string> pending;
    std::vector<Drawn> drawn;
};

// Order within a test: fill `lines` first (Steps or emplace), then call report(), then Indicate.
// The messages are shared by all reports of one test.
class PrintAmount : public ::testing::Test {
protected:
    // With kind of works 1 this name is expected as the SUBTITLE of the title block.
    PrintAmount() { state.ReportProductName = "SSL-CE型永久アンカー"; }

    // The report of table `type` on `totalDan` steps, printing step `curDan`
    // (0 the whole estimate).
    clsPrintAmount report(int type, int totalDan, int curDan, int kind = 1)
    {
        clsPrintAmount p(state, messages);
        // `lines` must hold a value here; dereferencing the empty optional is undefined behaviour.
        p.PrintAmountCol(*lines->col);
        p.RodoTableType = type;
        p.RodoKind = kind;
        p.TotalDan = totalDan;
        p.CurDan = curDan;
        p.AncAtari = "(アンカー1本";
        // Appears in the closing form of the day print as 1.500.
        p.ExchangeRate = 1.5f;
        return p;
    }
    // Steps of one general line with `items` item lines (the last one closes
    // it) and the two closing lines, and the whole-estimate lines.
    void Steps(std::int16_t steps, std::int16_t items)
    {
        // Replaces any lines of an earlier call, so a test starts from an empty set.
        lines.emplace(steps);
        for (std::int16_t s = 1; s <= steps; ++s) {
            // The key is {step, general line, item, sub-line}, with 0 for the levels below the
            // line's own; step 0 is the whole estimate. The last argument is the number of lines
            // beneath, so it has to agree with the loop that adds them.
            lines->add({s, 1, 0, 0}, "削孔工", items);
            for (std::int16_t i = 1; i <= items; ++i)
                lines->add({s, 1, i, 0}, i == items ? "計" : "項目" + std::to_string(i));
            lines->add({s, 2, 0, 0}, "諸経費");
            lines->add({s, 3, 0, 0}, std::string(kTotal));
        }
        lines->add({0, 1, 0, 0}, "全段削孔工", steps);
        lines->add({0, 2, 0, 0}, std::string(kTotal), steps);
    }
    static constexpr std::string_view kTotal = "      合　計";

    RodoState state;
    RecordingMessageSink messages;
    RecordingSink sink;
    std::optional<SummaryLines> lines;
};

TEST_F(PrintAmount, NumberTexts)
{
    // Quantities are padded on the left to eight characters. Both 10000.000 and -1000.000 would
    // need nine, so they become number signs instead of a cut and misleading figure.
    EXPECT_EQ(PrintQuantityText(12.5f), "  12.500");
    EXPECT_EQ(PrintQuantityText(9999.999f), "9999.999");
    EXPECT_EQ(PrintQuantityText(10000.0f), "####.###");
    EXPECT_EQ(PrintQuantityText(-1000.0f), "####.###");
    EXPECT_EQ(PrintQuantityText(kNoSingle), "");
    EXPECT_EQ(PrintUnitPriceText(1234567), "1,234,567");
    // 10,000,000 needs ten characters where the mask has nine.
    EXPECT_EQ(PrintUnitPriceText(10000000), "#,###,###");
    EXPECT_EQ(PrintUnitPriceText(kNoYen), "");
    EXPECT_EQ(PrintAmountText(999999999), "999,999,999");
    EXPECT_EQ(PrintAmountText(1000000000), "###,###,###");
    // The minus sign counts as well: -100,000,000 takes twelve characters against the eleven of
    // the mask.
    EXPECT_EQ(PrintAmountText(-100000000), "###,###,###");
    EXPECT_EQ(PrintDayText(-1.0f, "0.000", "  -  "), "  -  ");
    // 2.25 is exact in binary, so this pins the rounding of a true half: away from zero to 2.3,
    // not to the even 2.2.
    EXPECT_EQ(PrintDayText(2.25f, "0.0", "  -  "), "2.3");
    // A value not entered gives an empty text, not the dash used for -1.
    EXPECT_EQ(PrintDayText(kNoSingle, "0.0", "  -  "), "");
}

TEST_F(PrintAmount, HeadTextsAndSubtitlesByKindOfWorks)
{
    EXPECT_EQ(TableHeadOf(1).Head, "アンカー工 ");
    EXPECT_FALSE(TableHeadOf(5).SetsProductName);
    EXPECT_EQ(TableHeadOf(3).ProductName, "NMグラウンドアンカー");
    EXPECT_EQ(TableHeadOf(4).ProductName, "アラミドFRPグラウンドアンカー");
    EXPECT_EQ(TableHeadOf(28).Head, "維持管理工 ");
    EXPECT_EQ(TableHeadOf(28).ProductName, "");
    EXPECT_EQ(TableHeadOf(7).Head, "反力体工 ");
    EXPECT_EQ(TableHeadOf(7).ProductName, "現場打ちコンクリート枠");
    EXPECT_EQ(StepSuffix(2, 3), "(2段/3段)");
    // An estimate of a single step needs no "step of steps" mark, so the suffix is empty.
    EXPECT_EQ(StepSuffix(1, 1), "");
}

TEST_F(PrintAmount, OneStepHasNoSuffixAndItsAllStepsPrintHasNoTotal)
{
    Steps(1, 2);
    clsPrintAmount p = report(5, 1, 0);
    ASSERT_TRUE(p.Indicate(sink));
    EXPECT_TRUE(sink.ended);
    const auto titles = sink.of("TITLE.jfm");
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles[0]->fields.at("TITLE"), "アンカー工 ");
    EXPECT_EQ(titles[0]->fields.at("SUBTITLE"), "SSL-CE型永久アンカー");
    for (const Drawn* t : titles) {
        // Breakdown heads are drawn on the same form with UtiwakeTitle instead of TITLE, and at()
        // throws on a missing key.
        if (t->fields.count("TITLE")) {
            EXPECT_EQ(t->fields.at("TITLE").find("総括表"), std::string::npos);
        }
    }
}

TEST_F(PrintAmount, ThreeStepsAllPrintedGiveTheTotalThenEachStepWithItsBreakdowns)
{
    Steps(3, 2);
    clsPrintAmount p = report(5, 3, 0);
    ASSERT_TRUE(p.Indicate(sink));
    std::vector<std::string> titles;
    for (const Drawn* t : sink.of("TITLE.jfm"))
        titles.push_back(t->fields.count("TITLE") ? t->fields.at("TITLE") : "[" + t->fields.at("UtiwakeTitle") + "]");
    // Ten title forms on seven pages: one for the total, then three for each step. A step's title
    // comes twice because its breakdown starts on a page of its own, with the page header first
    // and the bracketed breakdown title under it.
    EXPECT_EQ(titles, (std::vector<std::string>{"アンカー工  総括表", "アンカー工 (1段/3段)", "アンカー工 (1段/3段)",
                                                "[削孔工]", "アンカー工 (2段/3段)", "アンカー工 (2段/3段)", "[削孔工]",
                                                "アンカー工 (3段/3段)", "アンカー工 (3段/3段)", "[削孔工]"}));
    // Every page with a title block or page header is numbered, in order.
    std::vector<std::string> numbers;
    for (const Drawn* n : sink.of("Page.jfm"))
        numbers.push_back(n->fields.at("Page"));
    // 1 total page + 3 steps x 2 pages (table and breakdown) = 7.
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(sink.started.substr(sink.started.rfind('|') + 1), "DIROROV.RDF");
}

TEST_F(PrintAmount, TheDayPrintOfEveryStepHasNoBreakdowns)
{
    Steps(3, 2);
    clsPrintAmount p = report(6, 3, 0);
    ASSERT_TRUE(p.Indicate(sink));
    // One table for the total and one for each of the three steps; the breakdown pages of the
    // print above are missing.
    EXPECT_EQ(sink.of("TITLE.jfm").size(), 4u);
    EXPECT_EQ(sink.of("RowTitleCalenderDay.jfm").size(), 4u);
    const auto closing = sink.of("Sen.jfm");
    ASSERT_FALSE(closing.empty());
    EXPECT_EQ(closing[0]->fields.at("Comment"), "暦日換算率：1.500");
    // The two item lines of each step are not among the rows: a step counts 削孔工, 諸経費 and the total
    // line, so 3 x 3 + 2 = 11.
    EXPECT_EQ(sink.of("Day1_1_1.jfm").size(), 3u * 3u + 2u); // three lines a step, two of the whole
}

TEST_F(PrintAmount, ThirtyThreeRowsTakeTwoPages)
{
    lines.emplace(1);
    // One row more than a page holds, so the break must fall between rows[31] and rows[32].
    for (std::int16_t g = 1; g <= 33; ++g)
        lines->add({1, g, 0, 0}, "行" + std::to_string(g));
    lines->add({0, 1, 0, 0}, "全段", 1);
    clsPrintAmount p = report(1, 1, 1);
    ASSERT_TRUE(p.Indicate(sink));
    const auto rows = sink.of("1_1_1.jfm");
    ASSERT_EQ(rows.size(), 33u);
    EXPECT_EQ(rows[31]->page, 1);
    EXPECT_EQ(rows[0]->top, 700 + 2200 + 100 + 700);
    // The same as the first row's 3700 plus 31 row heights of 700, which is 25400.
    EXPECT_EQ(rows[31]->top, 3000 + 32 * 700);
    EXPECT_EQ(rows[32]->page, 2);
    // 700 higher than the first row of page 1, because the title block is not repeated.
    EXPECT_EQ(rows[32]->top, 2200 + 100 + 700);
    const auto headings = sink.of("RowTitle.jfm");
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[1]->page, 2);
    EXPECT_EQ(headings[1]->top, 2200);
    EXPECT_EQ(sink.of("TITLE.jfm").size(), 1u) << "continuation pages carry no title block";
    const auto closing = sink.of("Sen.jfm");
    // Each of the two pages gets its closing form, the full one too.
    ASSERT_EQ(closing.size(), 2u);
    EXPECT_EQ(closing[0]->page, 1);
}

TEST_F(PrintAmount, ASubBreakdownThatDoesNotFitStartsANewPageUnderThePageHeader)
{
    // Item 1 has 30 sub-lines; before it the breakdown of 3 items ends at
    // 800 + 2200 + 100 + 3 x 700 + 700 = 5900 > 5000, and 5900 + 21000 + 3200 > 27000.
    lines.emplace(1);
    lines->add({1, 1, 0, 0}, "削孔工", 3);
    // The 30 sub-lines at 700 each make the 21000 of the sum above.
    lines->add({1, 1, 1, 0}, "労務費", 30);
    for (std::int16_t c = 1; c <= 30; ++c)
        lines->add({1, 1, 1, c}, "作業員" + std::to_string(c));
    lines->add({1, 1, 2, 0}, "材料費");
    auto closing = lines->add({1, 1, 3, 0}, "計");
    // Quantity and unit of the closing line are what the breakdown's ATARI text is made from: 12.5
    // and m^2 give "12.5㎡".
    closing->sglSuryo = 12.5f;
    closing->strTani = "m^2";
    lines->add({1, 2, 0, 0}, "諸経費");
    lines->add({1, 3, 0, 0}, std::string(kTotal));
    lines->add({0, 1, 0, 0}, "全段", 1);
    clsPrintAmount p = report(2, 1, 1);
    p.CurRow = 1;
    ASSERT_TRUE(p.Indicate(sink));
    const auto titles = sink.of("TITLE.jfm");
    ASSERT_EQ(titles.size(), 4u);
    EXPECT_EQ(titles[0]->fields.at("TITLE"), "アンカー工 ");
    EXPECT_EQ(titles[0]->top, 400);
    EXPECT_EQ(titles[1]->fields.at("UtiwakeTitle"), "削孔工");
    EXPECT_EQ(titles[1]->fields.at("ATARI"), "(12.5㎡当り参考工費)");
    EXPECT_EQ(titles[2]->page, 2) << "page header of the new page";
    EXPECT_EQ(titles[2]->fields.at("TITLE"), "アンカー工 ");
    EXPECT_EQ(titles[3]->fields.at("UtiwakeTitle"), "労務費");
    // A breakdown at the head of a page starts at 800, the same start the sum above uses.
    EXPECT_EQ(titles[3]->top, 800);
}

TEST_F(PrintAmount, RowFormsUnitsAndTheTotalRow)
{
    lines.emplace(1);
    auto g = lines->add({1, 1, 0, 0}, "アンカー工アンカー工アン", 0); // 12 full-width: 24 bytes
    g->strTani = "m^3";
    g->sglSuryo = 12.5f;
    auto short11 = lines->add({1, 2, 0, 0}, "アンカー工アンカー工ア", 0); // 22 bytes
    short11->strKikaku = "1234567890123";                                 // 13 bytes
    auto total = lines->add({1, 3, 0, 0}, std::string(kTotal), 0);
    // Unit and quantity are filled on purpose: their absence from the printed row then shows that
    // the total row withholds them, while its amount still prints.
    total->strTani = "m";
    total->sglSuryo = 3.0f;
    total->lngKingaku = 1000;
    lines->add({0, 1, 0, 0}, "全段", 1);
    clsPrintAmount p = report(1, 1, 1);
    ASSERT_TRUE(p.Indicate(sink));
    // The row with the caret unit and the 24-byte name. The unit is split at the caret, "m" to
    // TAN_1 and the raised "3" to RUBI_1.
    const auto caret = sink.of("R2_1_1.jfm");
    ASSERT_EQ(caret.size(), 1u);
    EXPECT_EQ(caret[0]->fields.at("TAN_1"), "m");
    EXPECT_EQ(caret[0]->fields.at("RUBI_1"), "3");
    EXPECT_EQ(caret[0]->fields.at("RYO_1"), "  12.500");
    // The 22-byte name with the 13-byte standard text. Full-width characters count two bytes, so
    // 11 of them make 22.
    ASSERT_EQ(sink.of("1_2_1.jfm").size(), 1u);
    const auto totals = sink.of("1_1_1.jfm");
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0]->fields.count("TAN_1"), 0u);
    EXPECT_EQ(totals[0]->fields.count("RYO_1"), 0u);
    EXPECT_EQ(totals[0]->fields.at("PRICE_1"), "1,000");
    EXPECT_EQ(clsPrintAmount::LenMbcs("アンカー工"), 10u);
    // Five bytes would cut the third character in half, so the result stops at the four bytes of
    // two whole ones.
    EXPECT_EQ(clsPrintAmount::LeftMbcs("アンカー工", 5), "アン");
    EXPECT_EQ(clsPrintAmount::LeftMbcs("ab工", 3), "ab");
    // A character the code page lacks is the one byte "?" it prints as; the
    // row form is still chosen instead of the report failing.
    EXPECT_EQ(clsPrintAmount::LenMbcs("a\xF0\xA0\xAE\xB7"), 2u);
    EXPECT_EQ(clsPrintAmount::LeftMbcs("\xF0\xA0\xAE\xB7工", 3), "?工");
}

TEST_F(PrintAmount, AMissingFieldIsPassedOverAnotherErrorLeavesTheRowOutAFailedStartIsReported)
{
    Steps(1, 2);
    sink.missingField = "MEMO_1";
    clsPrintAmount p = report(1, 1, 1);
    ASSERT_TRUE(p.Indicate(sink));
    // The three general lines of the step are all drawn although MEMO_1 was refused on each.
    EXPECT_EQ(sink.of("1_1_1.jfm").size(), 3u);

    RecordingSink broken;
    broken.brokenField = "KIKAKU_1";
    clsPrintAmount q = report(1, 1, 1);
    // Rows that fail do not fail the report: it still returns true and closes the page.
    ASSERT_TRUE(q.Indicate(broken));
    EXPECT_TRUE(broken.of("1_1_1.jfm").empty());
    EXPECT_EQ(broken.of("Sen.jfm").size(), 1u);

    RecordingSink failing;
    failing.failStart = true;
    EXPECT_FALSE(q.Indicate(failing));
    // Exactly one message, so the refused fields and dropped rows of the two prints before
    // reported nothing.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].text.find("Title.jfm がありません。"), std::string::npos);
}

// The shipped page forms take every field the tables fill.
TEST_F(PrintAmount, TheShippedFormsTakeTheWholeReportOfThreeSteps)
{
    Steps(3, 2);
    state.FactoryDirOrov = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov";
    reports::ReportImageStore store;
    reports::ReportControl control(store);
    ReportControlSink real(control);
    // Both reports go through the same control. The second must count 4 pages, not 7 + 4 = 11, so
    // each print has to begin a new document.
    for (int type : {5, 6}) {
        clsPrintAmount p = report(type, 3, 0);
        ASSERT_TRUE(p.Indicate(real)) << type;
        const reports::ReportDocument& doc = control.Document();
        EXPECT_EQ(doc.PageCount(), type == 5 ? 7 : 4) << type;
        // Adds a failure for each problem without stopping, so one run lists all the fields the
        // forms refuse.
        for (const reports::Problem& problem : doc.problems)
            ADD_FAILURE() << "sheet " << problem.sheet << ": " << problem.text;
    }
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace print_amount_test
} // namespace tarvek::estimate

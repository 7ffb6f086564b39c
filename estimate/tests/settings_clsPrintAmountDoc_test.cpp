// The estimate tables as a document, on a recording document sink: the
// templates in order, the placeholders, the table fills, the 42-line rule of
// the breakdowns, the superscripts of the per texts, the row cells, the
// state codes and the failure path; and once on the shipped templates.

#include "estimate/engine/settings/clsPrintAmountDoc.h"

#include "SummaryLines.h"
#include "common/MessageSink.h"
#include "common/VbError.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/settings/WordOutputDocSink.h"
#include "estimate/engine/settings/WordOutputSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::estimate {
namespace print_amount_doc_test {

using summary_lines::SummaryLines;

class RecordingDoc : public WordOutputSink {
public:
    void Begin() override { calls.push_back("Begin"); }
    int State() const override { return state; }
    void SetState(int s) override { state = s; }
    void TemplateFolder(const std::filesystem::path&) override {}
    void InsertTemplate(std::string_view name) override
    {
        if (missing == name) {
            state = failState;
            throw VbError(53, "missing");
        }
        calls.push_back("+" + std::string(name));
    }
    void Replace(std::string_view p, std::string_view v) override
    {
        calls.push_back(std::string(p) + "=" + std::string(v));
    }
    void FillTable(const std::vector<WordTableRow>& rows, int fields, int count, int firstRow) override
    {
        calls.push_back("Fill " + std::to_string(count) + " from " + std::to_string(firstRow) + " fields " +
                        std::to_string(fields));
        tables.push_back(rows);
    }
    void TableBorder(int edge, int width) override
    {
        calls.push_back("Border " + std::to_string(edge) + " " + std::to_string(width));
    }
    void PageBreak() override { calls.push_back("Break"); }
    void CloseBlock(int mode) override { calls.push_back("Close " + std::to_string(mode)); }
    void PageNumbers(int, int) override { calls.push_back("Numbers"); }
    void ClearLeftovers() override { calls.push_back("Clear"); }
    void PageSetup(double, double, double, double, double, double, double, double) override
    {
        calls.push_back("Setup");
    }
    std::string ErrorText() const override { return errorText; }
    void CompletionCode(long code) override { codes.push_back(code); }
    void End() override { calls.push_back("End"); }

    std::vector<std::string> calls;
    std::vector<std::vector<WordTableRow>> tables;
    std::vector<long> codes;
    int state = 0;
    int failState = 0;
    std::string missing, errorText;

    std::size_t count(std::string_view call) const
    {
        std::size_t n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }
};

class PrintAmountDoc : public ::testing::Test {
protected:
    clsPrintAmountDoc doc(int type, int dan = 1, int total = 1)
    {
        clsPrintAmountDoc d(state, messages);
        d.PrintAmountCol(*lines->col);
        d.RodoTableType = type;
        d.RodoKind = 1;
        d.CurDan = dan;
        d.TotalDan = total;
        d.CurRow = 1;
        d.AncAtari = "(アンカー1本";
        d.ExchangeRate = 1.5f;
        return d;
    }
    RodoState state;
    RecordingMessageSink messages;
    RecordingDoc out;
    std::optional<SummaryLines> lines;
};

TEST_F(PrintAmountDoc, ASummaryOfFortyRowsIsOneTableWithoutABreak)
{
    lines.emplace(1);
    for (std::int16_t g = 1; g <= 40; ++g)
        lines->add({1, g, 0, 0}, "行" + std::to_string(g));
    lines->add({0, 1, 0, 0}, "全段", 1);
    clsPrintAmountDoc d = doc(1);
    ASSERT_TRUE(d.Indicate(out));
    const std::vector<std::string> expected{"Begin",
                                            "+TITLE.doc",
                                            "#TITLE#=アンカー工 ",
                                            "#SUBTITLE#=",
                                            "#ATARI#=(アンカー1本",
                                            "#AtariBikou#=参考工費",
                                            "+RowTitle.doc",
                                            "Fill 40 from 2 fields 8",
                                            "Border -3 8",
                                            "Clear",
                                            "Setup",
                                            "End"};
    EXPECT_EQ(out.calls, expected);
    ASSERT_EQ(out.tables.size(), 1u);
    EXPECT_EQ(out.tables[0].size(), 40u);
    EXPECT_EQ(out.tables[0][39].Cells.size(), 8u);
}

TEST_F(PrintAmountDoc, ASubBreakdownPastTheFortySecondLineStartsANewPage)
{
    lines.emplace(1);
    lines->add({1, 1, 0, 0}, "削孔工", 30);
    lines->add({1, 1, 1, 0}, "労務費", 5);
    for (std::int16_t c = 1; c <= 5; ++c)
        lines->add({1, 1, 1, c}, "作業員");
    lines->add({1, 1, 2, 0}, "機械運転費", 2);
    for (std::int16_t c = 1; c <= 2; ++c)
        lines->add({1, 1, 2, c}, "機械");
    for (std::int16_t i = 3; i <= 29; ++i)
        lines->add({1, 1, i, 0}, "項目");
    auto last = lines->add({1, 1, 30, 0}, "計");
    last->sglSuryo = 2.0f;
    last->strTani = "m^3";
    lines->add({1, 2, 0, 0}, "諸経費");
    lines->add({1, 3, 0, 0}, "合計");
    lines->add({0, 1, 0, 0}, "全段", 1);
    clsPrintAmountDoc d = doc(2);
    ASSERT_TRUE(d.Indicate(out));
    // 30 + 5 + 4 = 39 lines, then 39 + 6 = 45 > 42: a break and the page
    // title; the count restarts and is 4 after the table, so the second
    // sub-breakdown (4 + 3 = 7) follows under its own title.
    std::vector<std::string> shape;
    for (const std::string& c : out.calls)
        if (c == "Break" || c == "+TITLE.doc" || c == "+UtiwakeTitle.doc" || c.rfind("Fill", 0) == 0 ||
            c.rfind("#ATARI", 0) == 0 || c.rfind("#UtiwakeTitle#", 0) == 0)
            shape.push_back(c);
    const std::vector<std::string> expected{"+TITLE.doc",
                                            "#UtiwakeTitle#=削孔工",
                                            "#ATARI#=(2m",
                                            "#ATARIRubi#=3",
                                            "Fill 30 from 2 fields 8",
                                            "Break",
                                            "+TITLE.doc",
                                            "#UtiwakeTitle#=労務費",
                                            "#ATARI#=(",
                                            "Fill 5 from 2 fields 8",
                                            "+UtiwakeTitle.doc",
                                            "#UtiwakeTitle#=機械運転費",
                                            "#ATARI#=(",
                                            "Fill 2 from 2 fields 8"};
    EXPECT_EQ(shape, expected);
    EXPECT_EQ(out.count("Close 2"), 1u);
    EXPECT_EQ(out.count("Numbers"), 1u);
}

TEST_F(PrintAmountDoc, ADaySummaryHasNineCellsAndTheRateComment)
{
    lines.emplace(1);
    auto g = lines->add({1, 1, 0, 0}, "削孔工");
    g->sglDay = -1.0f;
    g->sglConstruct = 2.25f;
    g->sglCalendar = kNoSingle;
    g->strBikou = "備考";
    auto total = lines->add({1, 2, 0, 0}, "      合　計");
    total->strTani = "m";
    total->sglSuryo = 3.0f;
    lines->add({0, 1, 0, 0}, "全段", 1);
    clsPrintAmountDoc d = doc(3);
    ASSERT_TRUE(d.Indicate(out));
    EXPECT_EQ(out.count("+RowTitleCalenderDay.doc"), 1u);
    EXPECT_EQ(out.count("#Comment#=暦日換算率：1.500"), 1u);
    EXPECT_EQ(out.count("#AtariBikou#=施工日数"), 1u);
    EXPECT_EQ(out.count("Fill 2 from 3 fields 9"), 1u);
    ASSERT_EQ(out.tables.size(), 1u);
    const std::vector<std::string> row = out.tables[0][0].Cells;
    EXPECT_EQ(row, (std::vector<std::string>{"削孔工", "", "", "", "", "-    ", "2.3", "", "備考"}));
    EXPECT_EQ(out.tables[0][1].Cells[2], "") << "the total row has no unit";
    EXPECT_EQ(out.tables[0][1].Cells[4], "") << "nor quantity";
}

TEST_F(PrintAmountDoc, NothingIsWrittenWhenTheOutputCannotStart)
{
    lines.emplace(1);
    lines->add({1, 1, 0, 0}, "削孔工");
    clsPrintAmountDoc d = doc(1);
    out.state = 3;
    ASSERT_TRUE(d.Indicate(out));
    EXPECT_EQ(out.calls, (std::vector<std::string>{"Begin", "End"}));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PrintAmountDoc, AFailureWhileStoppedSaysTheFilesAreMissingAndMarksTheStop)
{
    lines.emplace(1);
    lines->add({1, 1, 0, 0}, "削孔工");
    clsPrintAmountDoc d = doc(1);
    out.missing = "RowTitle.doc";
    out.failState = 2;
    EXPECT_FALSE(d.Indicate(out));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text,
              "Word出力に必要なファイルがありません。\rアプリケーションの再インストールを行ってください。");
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(d.LBoNormalEndFlg);
    EXPECT_EQ(out.codes, (std::vector<long>{1, 0}));
    EXPECT_EQ(out.calls.back(), "End");
    EXPECT_EQ(out.count("Setup"), 0u);

    // A failure the platform names is said with its text.
    RecordingDoc named;
    named.missing = "RowTitle.doc";
    named.failState = 5;
    named.errorText = "RowTitle.docx がありません。";
    messages.messages.clear();
    EXPECT_FALSE(d.Indicate(named));
    EXPECT_FALSE(d.LBoNormalEndFlg);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].text.find("RowTitle.docx がありません。"), std::string::npos);
}

class KeepingDelivery : public docx::DocumentDelivery {
public:
    Result Deliver(std::string_view package, const std::string& name) override
    {
        bytes = package;
        suggested = name;
        return {};
    }
    std::string bytes, suggested;
};

TEST_F(PrintAmountDoc, TheShippedTemplatesTakeEveryStepWithItsBreakdowns)
{
    lines.emplace(3);
    for (std::int16_t s = 1; s <= 3; ++s) {
        lines->add({s, 1, 0, 0}, "削孔工", 2);
        lines->add({s, 1, 1, 0}, "労務費", 2);
        lines->add({s, 1, 1, 1}, "世話役");
        lines->add({s, 1, 1, 2}, "計");
        lines->add({s, 1, 2, 0}, "計");
        lines->add({s, 2, 0, 0}, "諸経費");
        lines->add({s, 3, 0, 0}, "      合　計");
    }
    lines->add({0, 1, 0, 0}, "全段", 3);
    lines->add({0, 2, 0, 0}, "      合　計", 3);
    state.FactoryDirOrov = std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov";
    KeepingDelivery delivery;
    docx::WordOutput word(&delivery);
    WordOutputDocSink sink(word);
    clsPrintAmountDoc d = doc(5, 0, 3);
    ASSERT_TRUE(d.Indicate(sink)) << word.ErrorText();
    EXPECT_EQ(word.Status(), 0) << word.ErrorText();
    EXPECT_FALSE(delivery.bytes.empty());
    EXPECT_EQ(delivery.suggested.substr(delivery.suggested.size() - 5), ".docx");
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace print_amount_doc_test
} // namespace tarvek::estimate

// The breakdown table: the item lines of a general line, the class lines of
// the items of one kind on the other tabs, day columns, labels and the copied
// text; items of one kind listed one after another and breakdowns longer than
// the grid.

#include "estimate/engine/settings/BreakdownTable.h"

#include "SummaryLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace breakdown_table_test {

using summary_lines::Codes;
using summary_lines::SummaryLines;

std::shared_ptr<clsAmount> set(std::shared_ptr<clsAmount> line, std::string unit, float quantity, Yen price, Yen amount)
{
    line->strTani = std::move(unit);
    line->sglSuryo = quantity;
    line->lngTanka = price;
    line->lngKingaku = amount;
    return line;
}

// Step 1 of two: a drilling line of labour, machine and wear items, then the
// closing lines of the step.
class Drilling : public testing::Test {
protected:
    Drilling() : lines(2)
    {
        lines.add({1, 1, 0, 0}, "削孔工", 4);
        set(lines.add({1, 1, 1, 0}, "労務費", 2), "式", 1.0f, kNoYen, 12500);
        auto foreman = set(lines.add({1, 1, 1, 1}, "世話役"), "人", 0.5f, 25000, 12500);
        foreman->strKikaku = "普通";
        foreman->sglDay = -1.0f;
        foreman->sglConstruct = 0.125f;
        foreman->strBikou = "日当";
        set(lines.add({1, 1, 1, 2}, "計"), "m", 1.0f, kNoYen, 12500);
        set(lines.add({1, 1, 2, 0}, "機械運転費", 2), "式", 1.0f, kNoYen, 12345000);
        set(lines.add({1, 1, 2, 1}, "ボーリングマシン運転"), "時間", 1234.5f, 10000, 12345000);
        set(lines.add({1, 1, 2, 2}, "計"), "時間", 10.0f, kNoYen, 12345000);
        set(lines.add({1, 1, 3, 0}, "損耗費", 1), "式", 1.0f, kNoYen, 0);
        lines.add({1, 1, 3, 1}, "計");
        set(lines.add({1, 1, 4, 0}, "計"), "m", 12.5f, 1000000, 1234567);
        lines.add({1, 2, 0, 0}, "諸経費");
        lines.add({1, 3, 0, 0}, "合計");
        lines.add({2, 1, 0, 0}, "削孔工");
        lines.add({0, 1, 0, 0}, "全段合計", 2);
    }

    BreakdownTable table(int kind = 1, bool day = false, int row = 1)
    {
        return BreakdownTable(lines.col, 1, 2, row, kind, day);
    }

    static BreakdownTable::Row row(std::vector<std::string> cells)
    {
        BreakdownTable::Row r;
        for (std::size_t i = 0; i < cells.size(); ++i)
            r[i] = cells[i];
        return r;
    }

    SummaryLines lines;
};

TEST_F(Drilling, FirstTabListsTheItemsAndLeavesTheClosingLineWithoutQuantity)
{
    const BreakdownTable t = table();
    EXPECT_EQ(t.Title(), "削孔工");
    EXPECT_EQ(t.Tab(), 1);
    ASSERT_EQ(t.Rows().size(), 30u);
    EXPECT_EQ(t.Rows()[0], row({"労務費", "", "式", "1.000", "", "12,500", "", "", ""}));
    EXPECT_EQ(t.Rows()[1], row({"機械運転費", "", "式", "1.000", "", "12,345,000"}));
    EXPECT_EQ(t.Rows()[3], row({"計", "", "", "", "1,000,000", "1,234,567"}));
    EXPECT_EQ(t.Rows()[4], BreakdownTable::Row{});
    EXPECT_EQ(t.AmountCaption(), "金額 1,234,567 円");
    EXPECT_EQ(t.AtariCaption(), "(12.5 m 当り参考工費)");
}

TEST_F(Drilling, OtherTabsListTheClassLinesWithoutThousandsSeparatorInTheQuantity)
{
    BreakdownTable t = table();
    t.SelectTab(3);
    EXPECT_EQ(t.Rows()[0], row({"ボーリングマシン運転", "", "時間", "1234.500", "10,000", "12,345,000"}));
    EXPECT_EQ(t.Rows()[1], row({"計", "", "", "", "", "12,345,000"}));
    // Nothing of the first tab's four rows stays.
    EXPECT_EQ(t.Rows()[2], BreakdownTable::Row{});
    EXPECT_EQ(t.Rows()[3], BreakdownTable::Row{});
    EXPECT_EQ(t.AmountCaption(), "金額 12,345,000 円");
    EXPECT_EQ(t.AtariCaption(), "(10.000 時間 当り参考工費)");
}

TEST_F(Drilling, ATabWithoutMatchingItemsIsEmpty)
{
    BreakdownTable t = table();
    t.SelectTab(4); // "材料": the wear item is named otherwise
    for (const auto& r : t.Rows())
        EXPECT_EQ(r, BreakdownTable::Row{});
    EXPECT_EQ(t.AmountCaption(), "");
    EXPECT_EQ(t.AtariCaption(), "(  当り参考工費)");
}

TEST_F(Drilling, DaysWrittenOnlyWithDaysAndColumnsOnlyForSiteCastBodies)
{
    BreakdownTable anchor = table(1, true);
    anchor.SelectTab(2);
    EXPECT_FALSE(anchor.DayColumns());
    EXPECT_EQ(anchor.Rows()[0],
              row({"世話役", "普通", "人", "0.500", "25,000", "12,500", "-  \u3000", "0.125", "日当"}));

    BreakdownTable noDays = table(7, false);
    noDays.SelectTab(2);
    EXPECT_FALSE(noDays.DayColumns());
    EXPECT_EQ(noDays.Rows()[0][6], "");
    EXPECT_EQ(noDays.Rows()[0][7], "");

    for (int kind : {7, 9, 10, 11})
        EXPECT_TRUE(BreakdownShowsDayColumns(kind, true)) << kind;
    for (int kind : {1, 3, 8, 12, 28})
        EXPECT_FALSE(BreakdownShowsDayColumns(kind, true)) << kind;
}

TEST_F(Drilling, CopyOfAnAnchorBreakdownHasSevenFields)
{
    BreakdownTable t = table(1, true);
    t.SelectTab(2);
    const std::string expected = "削孔工 内訳表\n"
                                 "労務費\n"
                                 "\t\t\t\t\t\t(1.000 m 当り参考工費)\n"
                                 "名称\t規格\t単位\t数量\t単価(円)\t金額(円)\t摘要\t\n"
                                 "世話役\t普通\t人\t0.500\t25,000\t12,500\t日当\t\n"
                                 "計\t\t\t\t\t12,500\t\t\n";
    EXPECT_EQ(t.ClipboardText(), expected);
}

TEST_F(Drilling, CopyOfASiteCastBreakdownHasTheDayColumns)
{
    BreakdownTable t = table(7, true);
    t.SelectTab(2);
    const std::string expected = "削孔工 内訳表\n"
                                 "労務費\n"
                                 "\t\t\t\t\t\t\t\t(1.000 m 当り参考工費)\n"
                                 "名称\t規格\t単位\t数量\t単価(円)\t金額(円)\t単位日数\t施工日数\t摘要\t\n"
                                 "世話役\t普通\t人\t0.500\t25,000\t12,500\t-  \u3000\t0.125\t日当\t\n"
                                 "計\t\t\t\t\t12,500\t\t\t\t\n";
    EXPECT_EQ(t.ClipboardText(), expected);
}

TEST_F(Drilling, AGeneralRowBeyondTheStepLeavesTheGridEmpty)
{
    const BreakdownTable t = table(1, false, 4);
    EXPECT_EQ(t.Title(), "");
    EXPECT_EQ(t.Rows()[0], BreakdownTable::Row{});
}

TEST(BreakdownTableGap, AGeneralRowMissingWithinTheStepLeavesTheGridEmpty)
{
    // General lines 1 and 3 only: row 2 lies within the step's count but has
    // no line of its own.
    SummaryLines lines(1);
    lines.add({1, 1, 0, 0}, "削孔工", 1);
    lines.add({1, 1, 1, 0}, "計");
    lines.add({1, 3, 0, 0}, "合計");
    ASSERT_EQ(lines.col->GeneCount(1), 3);
    BreakdownTable t(lines.col, 1, 1, 2, 1, false);
    EXPECT_EQ(t.Title(), "");
    for (const auto& r : t.Rows())
        EXPECT_EQ(r, BreakdownTable::Row{});
    t.SelectTab(2);
    EXPECT_EQ(t.Rows()[0], BreakdownTable::Row{});
}

TEST(BreakdownTableKinds, TwoItemsOfOneKindAreListedOneAfterAnother)
{
    SummaryLines lines(1);
    lines.add({1, 1, 0, 0}, "削孔工", 3);
    lines.add({1, 1, 1, 0}, "労務費", 2);
    set(lines.add({1, 1, 1, 1}, "普通作業員"), "人", 2.0f, 20000, 40000);
    lines.add({1, 1, 1, 2}, "計");
    lines.add({1, 1, 2, 0}, "労務費(割増)", 2);
    set(lines.add({1, 1, 2, 1}, "特殊作業員"), "人", 1.0f, 30000, 30000);
    set(lines.add({1, 1, 2, 2}, "計"), "日", 3.0f, kNoYen, 30000);
    lines.add({1, 1, 3, 0}, "計");
    lines.add({1, 2, 0, 0}, "合計");
    BreakdownTable t(lines.col, 1, 1, 1, 1, false);
    t.SelectTab(2);
    std::vector<std::string> names;
    for (const auto& r : t.Rows())
        if (!r[0].empty())
            names.push_back(r[0]);
    EXPECT_EQ(names, (std::vector<std::string>{"普通作業員", "計", "特殊作業員", "計"}));
    EXPECT_EQ(t.AmountCaption(), "金額 30,000 円");
    EXPECT_EQ(t.AtariCaption(), "(3.000 日 当り参考工費)");
}

TEST(BreakdownTableLength, MoreThanThirtyLinesGrowTheGridAndAreAllCopied)
{
    SummaryLines lines(1);
    lines.add({1, 1, 0, 0}, "材料工", 2);
    lines.add({1, 1, 1, 0}, "材料費", 35);
    for (std::int16_t c = 1; c <= 35; ++c)
        set(lines.add({1, 1, 1, c}, "部材" + std::to_string(c)), "個", 1.0f, 100, 100);
    lines.add({1, 1, 2, 0}, "計");
    lines.add({1, 2, 0, 0}, "合計");
    BreakdownTable t(lines.col, 1, 1, 1, 1, false);
    t.SelectTab(4);
    ASSERT_EQ(t.Rows().size(), 35u);
    EXPECT_EQ(t.Rows()[34][0], "部材35");
    const std::string text = *t.ClipboardText();
    // Three title lines, the heading and 35 data lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 39);
    t.SelectTab(1); // back to the short view: the grid's own rows again
    EXPECT_EQ(t.Rows().size(), 30u);
}

TEST(BreakdownTableEmpty, CopiesNothing)
{
    const BreakdownTable t(std::make_shared<clsAmountCol>(), 1, 1, 1, 1, false);
    EXPECT_FALSE(t.ClipboardText().has_value());
    EXPECT_EQ(BreakdownTabKey(1), "");
    EXPECT_EQ(BreakdownTabKey(2), "労");
    EXPECT_EQ(BreakdownTabKey(3), "運転");
    EXPECT_EQ(BreakdownTabKey(4), "材料");
}

} // namespace breakdown_table_test
} // namespace tarvek::estimate

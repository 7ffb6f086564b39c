#include "main/quantity/engine/QuantityListRules.h"

#include "main/quantity/engine/tests/QuantityListFixture.h"

#include <gtest/gtest.h>

namespace tarvek::quantity {
namespace {

using test_lists::MakeLists;

TEST(QuantityListSession, PagingThroughTheAnchorTypes)
{
    auto l = MakeLists(5, 3);
    QuantityListSession s(l->refs(), false, 1);
    EXPECT_EQ(s.PositionText(), "1 / 5");
    EXPECT_FALSE(s.PreviousEnabled());
    EXPECT_TRUE(s.NextEnabled());
    for (int i = 0; i < 6; ++i)
        s.Next(1);
    EXPECT_EQ(s.PositionText(), "5 / 5") << "paging stops at the last type";
    EXPECT_FALSE(s.NextEnabled());
    EXPECT_TRUE(s.PreviousEnabled());
    EXPECT_EQ(s.AnchorNameLabel(), "　アンカータイプ ： T5");
    s.Next(0);
    EXPECT_EQ(s.CurrentAnchor(), 4);

    auto one = MakeLists(1, 3);
    QuantityListSession single(one->refs(), false, 0);
    EXPECT_EQ(single.PositionText(), "1 / 1");
    EXPECT_FALSE(single.PreviousEnabled());
    EXPECT_FALSE(single.NextEnabled());
    EXPECT_EQ(single.GridOfPage(kPageIchiran).Headings.size(), 6u) << "one type: six columns";
}

TEST(QuantityListSession, AShorterGroupLeavesNoStaleRows)
{
    auto l = MakeLists(2, 4);
    l->keisan.Item(2)->Clear();
    test_lists::AddRows(*l->keisan.Item(2), 2, "短");
    QuantityListSession s(l->refs(), false, 0);
    EXPECT_EQ(s.KeisanGrid().Rows.size(), 4u);
    s.Next(1);
    EXPECT_EQ(s.KeisanGrid().Rows.size(), 2u);
}

TEST(QuantityListSession, QuantitiesAlignByWhetherTheyAreNumbers)
{
    auto l = MakeLists(1, 3);
    const ListGrid g = FillListGrid(l->soukatu);
    EXPECT_EQ(g.Rows[0][3], (ListCell{"1.50", CellAlign::Right}));
    EXPECT_EQ(g.Rows[1][3], (ListCell{"－", CellAlign::Centre}));
}

TEST(QuantityListSession, TheOverviewHeadingsFollowTheHeaderKind)
{
    auto l = MakeLists(2, 3);
    QuantityListSession s(l->refs(), false, 1);
    EXPECT_EQ(s.GridOfPage(kPageIchiran).Headings[3], "No.1\n12.5m\n1本");
    s.SetHeaderKind(0);
    const ListGrid g = s.GridOfPage(kPageIchiran);
    EXPECT_EQ(g.Headings[3], "No.1\n11.0m\n1本");
    EXPECT_EQ(g.Headings[5], "合計");
    EXPECT_EQ(g.Headings[6], "備考");
    EXPECT_EQ(g.Rows[0][5].Text, "1.50") << "the tally's quantity in the total column";
    EXPECT_EQ(g.Rows[0][6].Text, "備考1");
}

struct ButtonCase {
    int page;
    bool lists;
};

TEST(QuantityListSession, OutputButtonsByPage)
{
    auto l = MakeLists(1, 1);
    QuantityListSession s(l->refs(), true, 0);
    for (const ButtonCase c : {ButtonCase{0, true}, {1, true}, {2, true}, {3, false}}) {
        s.SetPage(c.page);
        const auto b = s.EnabledOutputs();
        EXPECT_EQ(b.ListCommands, c.lists) << c.page;
        EXPECT_EQ(b.Bulk, c.lists) << c.page;
        EXPECT_EQ(b.IchiranCommands, !c.lists) << c.page;
    }
}

TEST(QuantityListSession, PrintFlagsByBulkFlagAndPage)
{
    auto l = MakeLists(5, 2);
    QuantityListSession s(l->refs(), false, 0);
    s.SetPage(kPageKeisan);
    s.SetPrintFlags();
    EXPECT_FALSE(l->soukatu.IsPrintOut);
    EXPECT_FALSE(l->syuukei.IsPrintOut);
    for (const auto& g : l->keisan)
        EXPECT_TRUE(g->IsPrintOut) << "every anchor type, not only the one shown";
    s.SetPage(kPageIchiran);
    s.SetPrintFlags();
    EXPECT_FALSE(l->keisan.Item(1)->IsPrintOut);
    s.SetBulk(true);
    s.SetPrintFlags();
    EXPECT_TRUE(l->soukatu.IsPrintOut && l->syuukei.IsPrintOut && l->keisan.Item(5)->IsPrintOut);
}

TEST(QuantityListSession, ClipboardOfAListPage)
{
    auto l = MakeLists(1, 2, 2);
    QuantityListSession s(l->refs(), true, 0);
    EXPECT_EQ(s.ClipboardText(), "種別\t細別\t単位\t数量\t備考\r"
                                 "項目1\t総括\tm\t1.50\t備考1\t\r"
                                 "項目2\t総括\tm\t－\t備考2\t\r");
}

TEST(QuantityListSession, ClipboardOfTheOverview)
{
    auto l = MakeLists(2, 1);
    QuantityListSession s(l->refs(), true, 1);
    s.SetPage(kPageIchiran);
    const std::string expected = "種別\t細別\t単位\tNo.1\tNo.2\t合計\t備考\r"
                                 "\t\t\t12.5m\t13.5m\t\r"
                                 "\t\t\t1本\t2本\t\r"
                                 "項目1\t一覧\tm\t1.50\t1.50\t1.50\t備考1\t\r";
    EXPECT_EQ(s.ClipboardText(), expected);
    s.SetHeaderKind(0);
    EXPECT_NE(s.ClipboardText().find("\t\t\t11.0m\t12.0m\t\r"), std::string::npos) << "anchor lengths for kind 0";
    EXPECT_EQ(s.ClipboardText().find('\n'), std::string::npos) << "no line feed anywhere";
}

} // namespace
} // namespace tarvek::quantity

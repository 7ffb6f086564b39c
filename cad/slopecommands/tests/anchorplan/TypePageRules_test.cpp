// The type table page's rules: the cells it shows, locks and tint, the
// order it keeps, moves, naming, the checks before a merge, the batch merge,
// undoing the merges and the names typed or deleted in column 1.

#include "cad/slopecommands/engine/anchorplan/TypePageRules.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "cad/slopecommands/tests/anchorplan/PlanFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

constexpr double kTypePageTestUnset = kUnsetDouble;

// A type of `count` anchors of one soil: sums are count times the values.
std::unique_ptr<CAncType> typePageTestType(const std::string& name, int count, double ancLen, double thickness)
{
    return plan_fixtures::EqualAnchorsType(name, count, ancLen, thickness);
}

class TypePageTest : public ::testing::Test {
protected:
    TypePageTest()
    {
        anchors.m_dYotyou = 1.5;
        plan_fixtures::PlainTypeNaming(settings);
        rules.SetAncData(anchors, types, settings);
    }

    void Add(const std::string& name, int count, double ancLen, double thickness = 0.5)
    {
        types.Add(typePageTestType(name, count, ancLen, thickness));
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < types.GetSize(); ++i) {
            names.push_back(types.GetType(i).m_strTypeName);
        }
        return names;
    }
    std::vector<double> Lengths() const
    {
        std::vector<double> lengths;
        for (int i = 0; i < types.GetSize(); ++i) {
            lengths.push_back(types.GetType(i).m_dAncLen);
        }
        return lengths;
    }

    CAncArray anchors;
    CAncTypeArray types;
    CAncSettei settings;
    TypePageRules rules;
};

TEST(TypePageCells, SumThenPerAnchorInBracketsLeavingUnsetPartsOut)
{
    struct Case {
        double sum, each;
        int decimals;
        const char* text;
    };
    const std::vector<Case> cases = {
        {150.0, 15.0, 1, "150.0 (15.0)"},     {27.0, 13.5, 2, "27.00 (13.50)"},
        {4.125, 4.125, 3, "4.125 (4.125)"},   {kTypePageTestUnset, 2.0, 1, "(2.0)"},
        {4.0, kTypePageTestUnset, 1, "4.0 "}, {kTypePageTestUnset, kTypePageTestUnset, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TypePairText(c.sum, c.each, c.decimals), c.text);
    }
}

TEST_F(TypePageTest, RowsShowEveryColumnWithTheTendonDecimalsOfThePlan)
{
    anchors.m_dYotyou = 1.25; // two decimals in the tendon lengths
    Add("12.0m", 2, 12.0);
    // 12.0 + 1.25 = 13.25 a tendon, 26.5 the pair.
    types.GetType(0).m_dZentyou = 13.25;
    types.GetType(0).m_dZentyouSum = 26.5;
    const TypePageRow expected = {
        "12.0m", "2", "26.50 (13.25)", "24.0 (12.0)", "1.0 (0.5)", "23.0 (11.5)", "23.0 (11.5)", "", "", "", ""};
    EXPECT_EQ(rules.RowTexts(1), expected);
    EXPECT_EQ(TypeHeadingsFirst()[6], "削孔土質 (m)");
    EXPECT_EQ(TypeHeadingsSecond()[10], "硬岩");
}

TEST_F(TypePageTest, TheTotalRowIsTheTypeSetsTotalEachNumberWithASpace)
{
    Add("a", 3, 10.0);
    types.m_total.m_nHonsu = 3;
    types.m_total.m_dZentyouSum = 34.5;
    types.m_total.m_dAncLenSum = 30.0;
    types.m_total.m_dHanAtusaSum = 1.5;
    types.m_total.m_dSakukoutyouSum = 28.5;
    types.m_total.m_dSoilSum = {28.5, 0.0, kTypePageTestUnset, kTypePageTestUnset, kTypePageTestUnset};
    const TypePageRow expected = {"合　計", "3 ", "34.5 ", "30.0 ", "1.5 ", "28.5 ", "28.5 ", "0.0 ", "", "", ""};
    EXPECT_EQ(rules.TotalTexts(), expected);
}

TEST_F(TypePageTest, OnlyColumnOneIsOpenAndTheTintNeedsTwoRows)
{
    EXPECT_FALSE(TypePageRules::IsLocked(1));
    for (int col = 2; col <= kTypePageColumns; ++col) {
        EXPECT_TRUE(TypePageRules::IsLocked(col)) << col;
    }
    Add("a", 1, 10.0);
    EXPECT_FALSE(rules.IsTinted(2));
    Add("b", 1, 12.0);
    EXPECT_FALSE(rules.IsTinted(1));
    EXPECT_TRUE(rules.IsTinted(2));
    EXPECT_TRUE(rules.IsTinted(11));
}

TEST_F(TypePageTest, OpeningPutsTheTypesInTheKeptOrder)
{
    struct Case {
        int sortJun;
        std::vector<double> lengths;
    };
    const std::vector<Case> cases = {
        {TypePageRules::kSortAscending, {10.0, 12.0, 14.0}},
        {TypePageRules::kSortDescending, {14.0, 12.0, 10.0}},
        {TypePageRules::kSortByHand, {12.0, 10.0, 14.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sortJun);
        types.DeleteAll();
        Add("a", 1, 12.0);
        Add("b", 1, 10.0);
        Add("c", 1, 14.0);
        rules.m_nSortJun = c.sortJun;
        rules.InitialSort();
        EXPECT_EQ(Lengths(), c.lengths);
    }
}

TEST_F(TypePageTest, SortButtonsReadTheNamesBackUnlessTheOrderIsAlreadyThat)
{
    Add("a", 1, 14.0);
    Add("b", 1, 10.0);
    // Descending already: 降順 does nothing, not even read the names.
    EXPECT_FALSE(rules.SortDescending({"typed", "typed"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));

    EXPECT_TRUE(rules.SortAscending({"A14", "B10"}));
    EXPECT_EQ(rules.m_nSortJun, TypePageRules::kSortAscending);
    EXPECT_EQ(Names(), (std::vector<std::string>{"B10", "A14"}));
    EXPECT_FALSE(rules.SortAscending({"x", "y"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"B10", "A14"}));

    EXPECT_TRUE(rules.SortDescending({"B10", "A14"}));
    EXPECT_EQ(rules.m_nSortJun, TypePageRules::kSortDescending);
    EXPECT_EQ(Lengths(), (std::vector<double>{14.0, 10.0}));
}

TEST_F(TypePageTest, MovesStopAtTheEndsAndRememberTheManualOrder)
{
    Add("a", 1, 14.0);
    Add("b", 1, 12.0);
    Add("c", 1, 10.0);
    struct Case {
        bool up;
        int active;
        int result;
    };
    // The first row up, the last row down, no row, a row beyond: nothing.
    for (const Case& c : std::vector<Case>{{true, 1, 0}, {false, 3, 0}, {true, 0, 0}, {false, 0, 0}, {true, 4, 0}}) {
        SCOPED_TRACE(c.active);
        const int moved = c.up ? rules.MoveUp({"x", "y", "z"}, c.active) : rules.MoveDown({"x", "y", "z"}, c.active);
        EXPECT_EQ(moved, c.result);
        EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(rules.m_nSortJun, TypePageRules::kSortDescending);
    }
    EXPECT_EQ(rules.MoveUp({"A", "B", "C"}, 3), 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(rules.m_nSortJun, TypePageRules::kSortByHand);
    EXPECT_EQ(rules.MoveDown({"A", "C", "B"}, 1), 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"C", "A", "B"}));

    // A later naming run sorts descending after a manual order.
    rules.NameAll();
    EXPECT_EQ(Lengths(), (std::vector<double>{14.0, 12.0, 10.0}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"14.0m", "12.0m", "10.0m"}));
}

TEST_F(TypePageTest, BranchNumbersCountInAscendingOrderAndThePageKeepsItsOwnOrder)
{
    settings.m_bYobinaEda = 1;
    settings.m_strYobinaSuffix = "A";
    Add("", 1, 10.0);
    Add("", 1, 12.0);
    Add("", 2, 10.0);
    // Ascending, equal lengths by count down: 10.0 (2) is "－1", 10.0 (1) "－2".
    rules.m_nSortJun = TypePageRules::kSortAscending;
    rules.NameAll();
    EXPECT_EQ(Names(), (std::vector<std::string>{"10.0mA－1", "10.0mA－2", "12.0mA"}));
    // Descending, equal lengths by count up.
    rules.m_nSortJun = TypePageRules::kSortDescending;
    rules.NameAll();
    EXPECT_EQ(Names(), (std::vector<std::string>{"12.0mA", "10.0mA－2", "10.0mA－1"}));
}

TEST_F(TypePageTest, MergeChecksRefuseOneRowAndDifferentLengths)
{
    Add("a", 1, 12.5);
    Add("b", 2, 12.5);
    Add("c", 1, 13.0);
    struct Case {
        int r1, r2;
        TypePageRules::MergeCheck check;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        // One row: refused before the names are read.
        {2, 2, TypePageRules::MergeCheck::SelectSeveral, {"a", "b", "c"}},
        {1, 2, TypePageRules::MergeCheck::Open, {"x", "y", "z"}},
        // Different lengths: refused after the names were stored.
        {2, 3, TypePageRules::MergeCheck::DifferentLengths, {"x", "y", "z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.r1) + ".." + std::to_string(c.r2));
        for (int i = 0; i < types.GetSize(); ++i) {
            types.GetType(i).m_strTypeName = std::string(1, static_cast<char>('a' + i));
        }
        EXPECT_EQ(rules.CheckMerge({"x", "y", "z"}, c.r1, c.r2), c.check);
        EXPECT_EQ(Names(), c.names);
    }
    EXPECT_STREQ(TypePageRules::MergeRefusal(TypePageRules::MergeCheck::SelectSeveral),
                 "複数のアンカータイプを選択してください。");
    EXPECT_STREQ(
        TypePageRules::MergeRefusal(TypePageRules::MergeCheck::DifferentLengths),
        "選択している範囲に、異なった長さのアンカー長(1本当たり)が含まれています。\nもう一度確認してください。");
}

TEST_F(TypePageTest, BatchMergeFollowsTheSettingsAndKeepsTheOrder)
{
    struct Case {
        int keepThickness;
        std::vector<int> counts;
    };
    for (const Case& c : std::vector<Case>{{0, {1, 3}}, {1, {1, 1, 2}}}) {
        SCOPED_TRACE(c.keepThickness);
        types.DeleteAll();
        Add("a", 1, 8.0);
        Add("b", 1, 10.0, 0.3);
        Add("c", 2, 10.0, 0.5);
        settings.m_bTogoHanAtusa = c.keepThickness;
        rules.MergeAll();
        std::vector<int> counts;
        for (int i = 0; i < types.GetSize(); ++i) {
            counts.push_back(types.GetType(i).m_nHonsu);
        }
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(types.GetType(0).m_dAncLen, 8.0);
    }
}

TEST_F(TypePageTest, UndoingTheMergesRebuildsUnnamedTypesAndKeepsTheOrderFlag)
{
    plan_fixtures::FillTwoColumnPlan(anchors, 2);
    types.MakeType(anchors);
    rules.MergeAll();
    ASSERT_EQ(types.GetSize(), 1);
    rules.NameAll();
    EXPECT_EQ(types.GetType(0).m_strTypeName, "12.0m");
    rules.m_nSortJun = TypePageRules::kSortByHand;
    rules.UndoMerges();
    EXPECT_EQ(Names(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(rules.m_nSortJun, TypePageRules::kSortByHand);
}

TEST_F(TypePageTest, NamesAreStoredOnLeavingEveryRowAndEmptiedByDelete)
{
    Add("a", 1, 14.0);
    Add("b", 1, 12.0);
    Add("c", 1, 10.0);
    // The first row too.
    rules.StoreName(1, "first");
    rules.StoreName(3, "third");
    rules.StoreName(4, "beyond");
    rules.StoreName(0, "before");
    EXPECT_EQ(Names(), (std::vector<std::string>{"first", "b", "third"}));

    struct Case {
        int col1, row1, col2, row2;
        bool whole;
        std::vector<int> cleared;
    };
    const std::vector<Case> cases = {
        {2, 1, 5, 3, false, {}},        // column 1 not in the block
        {1, 1, 11, 3, true, {}},        // whole rows or columns
        {1, 2, 1, 2, false, {2}},       // one cell
        {1, 3, 4, 1, false, {1, 2, 3}}, // a block dragged upwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cleared.size());
        for (int i = 0; i < types.GetSize(); ++i) {
            types.GetType(i).m_strTypeName = "n";
        }
        EXPECT_EQ(rules.DeleteNames(c.col1, c.row1, c.col2, c.row2, c.whole), c.cleared);
        for (int row = 1; row <= 3; ++row) {
            const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), row) != c.cleared.end();
            EXPECT_EQ(types.GetType(row - 1).m_strTypeName, cleared ? "" : "n") << row;
        }
    }
}

} // namespace
} // namespace tarvek::cad::slope

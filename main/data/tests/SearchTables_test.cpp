#include "main/data/SearchTables.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvek::layout {
namespace {

TEST(SearchTables, ResultCodeTexts)
{
    const std::string tendon = "F100TA";
    EXPECT_EQ(ResultCodeText(1, tendon), "Td範囲外");
    EXPECT_EQ(ResultCodeText(2, tendon), "計算不能");
    EXPECT_EQ(ResultCodeText(3, tendon), "配置不可2");
    EXPECT_EQ(ResultCodeText(4, tendon), "配置不可1");
    EXPECT_EQ(ResultCodeText(5, tendon), "ﾃﾝﾄﾞﾝなし");
    EXPECT_EQ(ResultCodeText(5, ""), "ﾃﾝﾄﾞﾝなし");
    EXPECT_EQ(ResultCodeText(6, tendon), "La範囲外");
    EXPECT_EQ(ResultCodeText(7, tendon), tendon);
    EXPECT_EQ(ResultCodeText(9, tendon), tendon);
    EXPECT_EQ(ResultCodeText(0, ""), "");
}

TEST(SearchTables, ResultChecksReplaceOnlyUsableOrAngleOut)
{
    EXPECT_EQ(ApplyResultCheckCode(0, 5), 5);
    EXPECT_EQ(ApplyResultCheckCode(7, 9), 9);
    EXPECT_EQ(ApplyResultCheckCode(3, 5), 3);
    EXPECT_EQ(ApplyResultCheckCode(6, 8), 6);
}

TEST(SearchTables, ASearchStartsFromEmptyTablesEvenTheFixedOnes)
{
    LayoutSearchTables t;
    t.StartSearch(4);
    t.BodySummary(3).BodyText = "RC0305";
    t.RangeRowCount(3, 2) = 5;
    t.PatternAnchorRows[3].Int_Stdd1 = 2;
    t.Result(3).Tendon = "F100TA";
    t.ResultCounter = 4;
    t.FinishSearch();

    t.StartSearch(2);
    EXPECT_EQ(t.PatternResults.size(), 3u);
    EXPECT_EQ(t.BodySummary(3), typPatternBodySummary{});
    EXPECT_EQ(t.RangeRowCount(3, 2), 0);
    EXPECT_EQ(t.PatternAnchorRows[3], anchor::typ_Anc{});
    EXPECT_EQ(t.ResultCounter, 0);
}

TEST(SearchTables, FinishCopiesTheWorkingTablesOnlyWhenSomethingWasStored)
{
    LayoutSearchTables t;
    t.StartSearch(2);
    t.FinishSearch();
    EXPECT_EQ(t.StoredResultCount, 0);
    EXPECT_EQ(t.CurrentResultIndex, -1);
    ASSERT_EQ(t.PatternResultsSaved.size(), 3u);
    EXPECT_EQ(t.PatternResultsSaved[0], anchor::TypKekka{});

    t.StartSearch(2);
    t.Result(0).ErrNo = 3;
    t.Detail(1).BondLengthTotal = 30;
    t.ResultCounter = 2;
    t.PatternAnchorRowsStored = 2;
    t.FinishSearch();
    EXPECT_EQ(t.StoredResultCount, 2);
    EXPECT_EQ(t.CurrentResultIndex, 1);
    EXPECT_EQ(t.PatternResultsSaved[0].ErrNo, 3);
    EXPECT_EQ(t.PatternDetailsSaved[1].BondLengthTotal, 30);
    EXPECT_EQ(t.PatternAnchorRowsStored, 0);
}

TEST(SearchTables, ClearingTheListLeavesOneEmptyEntryAndNothingOfTheSearch)
{
    LayoutSearchTables t;
    t.StartSearch(5);
    t.Result(2).Tendon = "F100TA";
    t.FreeLengths(2)[0] = 6.5;
    t.RangeBodies(2)[0].RangeCount = 2;
    t.BodySummary(2).BodyText = "RC0305";
    t.RangeRowCount(2, 0) = 3;
    t.PatternAnchorRows[2].TDCODENUM = 3;
    t.ResultCounter = 3;
    t.FinishSearch();
    t.ClearResultList();
    EXPECT_EQ(t.PatternResults.size(), 1u);
    EXPECT_EQ(t.PatternDetailsSaved.size(), 1u);
    EXPECT_EQ(t.PatternResultsSaved[0], anchor::TypKekka{});
    EXPECT_EQ(t.ResultCounter, 0);
    EXPECT_EQ(t.StoredResultCount, 0);
    EXPECT_EQ(t.CurrentResultIndex, -1);
    // what the cost bridge and the quantity transfer read by pattern number
    EXPECT_EQ(t.PatternFreeLengths.size(), 1u);
    EXPECT_EQ(t.PatternRangeBodies.size(), 1u);
    EXPECT_EQ(t.PatternStrataLengths.size(), 1u);
    EXPECT_EQ(t.BodySummary(2), typPatternBodySummary{});
    EXPECT_EQ(t.RangeRowCount(2, 0), 0);
    EXPECT_EQ(t.PatternAnchorRows[2], anchor::typ_Anc{});
}

TEST(SearchTables, NoReadOutsideATable)
{
    LayoutSearchTables t;
    t.StartSearch(2);
    EXPECT_THROW(t.Result(3), VbError);
    EXPECT_THROW(t.Result(-1), VbError);
    EXPECT_THROW(t.BodySummary(501), VbError);
    EXPECT_THROW(t.RangeRowCount(0, 11), VbError);
    EXPECT_THROW(t.StrataLengths(0).Length(101, 0), VbError);
    EXPECT_THROW(t.StrataLengths(0).Length(0, 11), VbError);
}

TEST(SearchTables, StrataLengthsRunRowFastest)
{
    typPatternStrataLengths s;
    s.Length(2, 1) = 4.5;
    EXPECT_EQ(s.StrataLength[101 + 2], 4.5);
}

} // namespace
} // namespace tarvek::layout

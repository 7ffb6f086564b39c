/*
 * Tests the step that turns one pattern's anchor record and its cost rows into the quantity
 * conditions of a design case. A fixture fills both sides for pattern number 4; a test changes
 * what it needs, runs the transfer, then reads the conditions, the anchor type list or the
 * recorded messages. The expected lengths are rounded to 0.1 m in such a way that the parts still
 * add up to the rounded total.
 */
#include "main/results/engine/ResultTransfer.h"

#include "common/notentered.h"
#include "main/data/DesignCase.h"
#include "main/data/SearchTables.h"

#include <gtest/gtest.h>

namespace tarvek::results {
namespace {

// The constant 7 comes back as BousyokuType, which shows that the callback's answer is what gets
// stored.
std::int16_t FixedCorrosionType(std::int16_t, std::int16_t, std::int16_t)
{
    return 7;
}

double ClassLength(const casedata::CDataAncTyouItem& row, int drillClass)
{
    // Classes count from 1 and the list from 0, so class 4 is read at position 3.
    return (*row.SakukouList())[static_cast<std::size_t>(drillClass - 1)];
}

struct TransferFixture {
    TransferFixture()
    {
        anchor::typ_Anc& a = tables.PatternAnchorRows[3]; // pattern number 4
        a.Int_StepNumAnc = 1;
        a.TDCODENUM = 2;
        a.TDMECODENUM = 1;
        a.TDSTCODE = 3;
        a.Int_Stdd2 = 5;
        a.Sgl_Td = {300.0f, 305.5f};
        a.Sgl_RestL = 1500.0f;
        a.Sgl_FixL = 4.5f;
        a.Int_DigFAI = 135;
        a.KUSABI_la = 0.4f;
        c.DesignQuantityConditions->LossRitu = 3.5f;
        // the worked row: 0.24 m body, 3.04 m in soil kind 2 (class 1), 5.04 m in soil kind 8 (class 4)
        Row(1, 0.24f, {{2, 3.04f}, {8, 5.04f}});
    }
    void Row(int k, float thickness, std::initializer_list<std::pair<int, float>> soils)
    {
        estimate::typCOND_ANC& r = c.CostCondRecords[k];
        r.sglFrameThick = thickness;
        // Soil kinds 1 to 10 are cleared first, so a test that rewrites row 1 does not keep the
        // 3.04 and 5.04 m set by the constructor.
        for (int s = 1; s <= 10; ++s) {
            r.usrDigL.sglLength[s] = 0.0f;
        }
        for (const auto& [soil, length] : soils) {
            r.usrDigL.sglLength[soil] = length;
        }
    }
    bool Transfer(int pattern = 4) { return TransferResultToQuantity(c, tables, pattern, FixedCorrosionType, sink); }

    casedata::DesignCase c = casedata::NewDesignCase(nullptr);
    layout::LayoutSearchTables tables;
    RecordingMessageSink sink;
};

TEST(ResultTransfer, RoundingGivesTheLargestClassTheDifference)
{
    TransferFixture f;
    ASSERT_TRUE(f.Transfer());
    const auto& list = *f.c.DesignQuantityConditions->AnctyouList;
    ASSERT_EQ(list.Count(), 1);
    const auto& row = *list.Item(1);
    // 0.24 + 3.04 + 5.04 = 8.32, named 8.3. Rounded one by one the parts give 0.2 + 3.0 + 5.0 =
    // 8.2, so the missing 0.1 goes to the longest, class 4, which becomes 5.1.
    EXPECT_EQ(row.AncName, "8.3m タイプ");
    EXPECT_DOUBLE_EQ(row.HanPlateAtusa, 0.2);
    EXPECT_DOUBLE_EQ(ClassLength(row, 1), 3.0);
    EXPECT_DOUBLE_EQ(ClassLength(row, 4), 5.1);
    EXPECT_TRUE(isNotEntered(ClassLength(row, 2)));
}

TEST(ResultTransfer, MembersFromTheAnchorRecordAndTheCase)
{
    TransferFixture f;
    f.c.RodoChoice.IsDaiza = -1;
    f.c.HanDesign.Type_Han = 12;
    ASSERT_TRUE(f.Transfer());
    const casedata::CDataSuuryouJyouken& q = *f.c.DesignQuantityConditions;
    EXPECT_EQ(q.KouzaiIndex, 2);
    EXPECT_EQ(q.KouhouIndex, 1);
    EXPECT_EQ(q.KikakuIndex, 3);
    // Stored one lower than Int_Stdd2, which is 5; Td below is the second entry of Sgl_Td, and
    // yotyou is Sgl_RestL divided by 1000.
    EXPECT_EQ(q.YobinaIndex, 4);
    EXPECT_EQ(q.Td, 305.5f);
    EXPECT_DOUBLE_EQ(q.yotyou, 1.5);
    EXPECT_DOUBLE_EQ(q.fai, 135.0);
    EXPECT_EQ(q.BousyokuType, 7);
    EXPECT_EQ(q.IsDaiza, 0);
    EXPECT_EQ(q.HanryokuType, 1);
    EXPECT_TRUE(isNotEntered(q.PlateHaba));
    EXPECT_EQ(q.Ashiba, kNotEnteredSingle);
    EXPECT_EQ(q.LossRitu, 3.5f) << "a member the transfer does not name keeps its value";
}

TEST(ResultTransfer, ThreeRowsSameClassSumsAndNoDrillingSoil)
{
    TransferFixture f;
    f.tables.PatternAnchorRows[3].Int_StepNumAnc = 3;
    f.Row(2, 0.24f, {{2, 3.04f}, {8, 5.04f}});         // the same length as row 1: its own row
    f.Row(3, 0.3f, {{1, 0.5f}, {4, 2.0f}, {5, 1.0f}}); // soil 1 to the body; soils 4 and 5 both class 2
    ASSERT_TRUE(f.Transfer());
    const auto& list = *f.c.DesignQuantityConditions->AnctyouList;
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(2)->AncName, "8.3m タイプ");
    const auto& third = *list.Item(3);
    EXPECT_EQ(third.AncName, "3.8m タイプ");
    // 0.3 m of body plus 0.5 m of soil kind 1; kinds 4 and 5 add up to 3.0 in class 2, which makes
    // the total 3.8.
    EXPECT_DOUBLE_EQ(third.HanPlateAtusa, 0.8);
    EXPECT_DOUBLE_EQ(ClassLength(third, 2), 3.0);
}

TEST(ResultTransfer, EqualLargestClassesTheLowerTakesTheDifference)
{
    TransferFixture f;
    f.Row(1, 0.0f, {{2, 2.04f}, {4, 2.04f}}); // classes 1 and 2, 4.08 -> 4.1
    ASSERT_TRUE(f.Transfer());
    const auto& row = *f.c.DesignQuantityConditions->AnctyouList->Item(1);
    // Each class rounds to 2.0, 0.1 short of the total of 4.1; on a tie the lower class number
    // takes it.
    EXPECT_DOUBLE_EQ(ClassLength(row, 1), 2.1);
    EXPECT_DOUBLE_EQ(ClassLength(row, 2), 2.0);
}

TEST(ResultTransfer, APatternPastTheRecordTableIsRefusedAndChangesNothing)
{
    TransferFixture f;
    const std::int16_t before = f.c.DesignQuantityConditions->KouzaiIndex;
    EXPECT_FALSE(f.Transfer(501));
    EXPECT_EQ(f.sink.messages.size(), 1u);
    EXPECT_EQ(f.c.DesignQuantityConditions->KouzaiIndex, before);
}

} // namespace
} // namespace tarvek::results

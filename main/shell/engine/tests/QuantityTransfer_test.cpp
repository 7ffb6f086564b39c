#include "main/shell/engine/QuantityTransfer.h"

#include "anchorcalc/engine/AncResultRecords.h"
#include "common/VbError.h"
#include "main/data/DesignCase.h"
#include "main/quantity/engine/CostBridge.h"

#include <gtest/gtest.h>

namespace tarvek::shell {
namespace {

class QuantityTransferTest : public ::testing::Test {
protected:
    QuantityTransferTest()
    {
        row.TDCODENUM = 1;
        row.TDMECODENUM = 3;
        row.TDSTCODE = 2;
        row.Int_Stdd2 = 5;
        row.Sgl_Td[1] = 412.5f;
        row.Sgl_RestL = 1500.0f;
        row.Sgl_FixL = 4.5f;
        row.Int_DigFAI = 135;
        row.intTdPltLeg = 300;
        row.Sgl_PlateThick = 25.0f;
        row.byt_Extention = 2;
        row.sngHeisoku = 0.75f;
        c.RodoChoice.bytDigTypeANC = 0;
        c.RodoChoice.bytAssembleType = 1;
        c.RodoChoice.TeityakuMethod = 1;
        c.Layout.LayoutConditions.RsiInjectionType = 0;
        c.AnchorDesign.bytBindType = 1;
        c.HanDesign.Type_Han = 12;
    }

    const casedata::CDataSuuryouJyouken& q() const { return *c.DesignQuantityConditions; }
    std::vector<double> lengthsOfRow(std::int16_t position) const
    {
        return *q().AnctyouList->Item(position)->SakukouList();
    }

    casedata::DesignCase c;
    anchor::typ_Anc row;
};

TEST_F(QuantityTransferTest, TendonValuesAndChoicesOfTheCase)
{
    TransferDesignToQuantity(c, row, 0);
    EXPECT_EQ(row.Int_StepNumAnc, 0);
    EXPECT_EQ(q().KouzaiIndex, 1);
    EXPECT_EQ(q().KouhouIndex, 3);
    EXPECT_EQ(q().KikakuIndex, 2);
    EXPECT_EQ(q().YobinaIndex, 4);
    EXPECT_EQ(q().Td, 412.5f);
    EXPECT_DOUBLE_EQ(q().yotyou, 1.5);
    EXPECT_DOUBLE_EQ(q().La, 4.5);
    EXPECT_DOUBLE_EQ(q().fai, 135.0);
    EXPECT_DOUBLE_EQ(q().PlateHaba, 300.0);
    EXPECT_DOUBLE_EQ(q().PlateAtusa, 25.0);
    EXPECT_EQ(q().SEEEKousoku, 1);
    EXPECT_EQ(q().SSLExtention, 2);
    EXPECT_DOUBLE_EQ(q().SSLHeisoutyou, 0.75);
    EXPECT_EQ(q().BousyokuType, 1); // method 3
    EXPECT_EQ(q().KumitateType, 1);
    EXPECT_EQ(q().TeityakuMethodType, 1);
    EXPECT_EQ(q().RSITyuunyuuType, 0);
    EXPECT_EQ(q().HanryokuType, 1); // super-metal frame
    // No rows: the list is empty and the drilling type is the estimate's.
    EXPECT_EQ(q().AnctyouList->Count(), 0);
    EXPECT_EQ(q().Sakukoutype, 0);
}

TEST_F(QuantityTransferTest, SoilCodesOfOneClassAddUpAndTheRowIsNamedByItsLength)
{
    // Row 1: clay 3 m and sand 2.5 m (both class 1), 0.4 m without drilling
    // in front of a 0.3 m frame. Row 2: nothing drilled, no thickness.
    estimate::typCOND_ANC& first = c.CostCondRecords[1];
    first.usrDigL.sglLength[2] = 3.0f;
    first.usrDigL.sglLength[3] = 2.5f;
    first.usrDigL.sglLength[4] = 6.25f; // class 2
    first.usrDigL.sglLength[1] = 0.4f;
    first.sglFrameThick = 0.3f;
    c.CostCondRecords[2].sglFrameThick = 0.0f;
    TransferDesignToQuantity(c, row, 2);

    EXPECT_EQ(row.Int_StepNumAnc, 2);
    ASSERT_EQ(q().AnctyouList->Count(), 2);
    const std::vector<double> lengths = lengthsOfRow(1);
    EXPECT_NEAR(lengths[0], 5.5, 1e-9);
    EXPECT_NEAR(lengths[1], 6.25, 1e-9);
    const auto& r = *q().AnctyouList->Item(1);
    EXPECT_NEAR(r.HanPlateAtusa, 0.7, 1e-6);
    // 5.5 + 6.25 + 0.7 = 12.45 drilled and thickness
    EXPECT_EQ(r.AncName, "12.5m タイプ");
    EXPECT_EQ(q().AnctyouList->Item(2)->AncName, "");
    EXPECT_EQ(q().Sakukoutype, 0); // nothing in rock
}

TEST_F(QuantityTransferTest, WithoutRowsTheListEmptiesAndTheDrillingTypeIsTheEstimates)
{
    c.CostCondRecords[1].usrDigL.sglLength[2] = 3.0f;
    TransferDesignToQuantity(c, row, 1);
    ASSERT_EQ(q().AnctyouList->Count(), 1);
    c.RodoChoice.bytDigTypeANC = 1;
    TransferDesignToQuantity(c, row, 0);
    EXPECT_EQ(q().AnctyouList->Count(), 0);
    EXPECT_EQ(q().Sakukoutype, 1);
}

TEST_F(QuantityTransferTest, RockMakesTheDrillingDoubleTube)
{
    c.CostCondRecords[1].usrDigL.sglLength[8] = 1.0f; // soft rock
    TransferDesignToQuantity(c, row, 1);
    EXPECT_EQ(q().Sakukoutype, 1);

    // Soil code 7 counts as rock only for tendon steel 4.
    c.CostCondRecords[1].usrDigL.sglLength[8] = 0.0f;
    c.CostCondRecords[1].usrDigL.sglLength[7] = 1.0f;
    TransferDesignToQuantity(c, row, 1);
    EXPECT_EQ(q().Sakukoutype, 0);
    row.TDCODENUM = 4;
    TransferDesignToQuantity(c, row, 1);
    EXPECT_EQ(q().Sakukoutype, 1);
}

TEST_F(QuantityTransferTest, ReactionBodyKindOfTheKtbAnchor)
{
    c.HanDesign.Type_Han = 6;
    TransferDesignToQuantity(c, row, 0);
    EXPECT_EQ(q().HanryokuType, 0);
    c.HanDesign.Type_Han = 0;
    TransferDesignToQuantity(c, row, 0);
    EXPECT_EQ(q().HanryokuType, 2);
}

TEST_F(QuantityTransferTest, MoreRowsThanTheTableIsRefused)
{
    EXPECT_THROW(TransferDesignToQuantity(c, row, 501), VbError);
}

TEST(BousyokuType, ByTendonSteelMethodAndSpecification)
{
    EXPECT_EQ(quantity::BousyokuTypeOf(-1, 1, 0), -1);
    EXPECT_EQ(quantity::BousyokuTypeOf(1, -1, 0), -1);
    EXPECT_EQ(quantity::BousyokuTypeOf(1, 1, 5), 0);
    EXPECT_EQ(quantity::BousyokuTypeOf(3, 1, 5), 0);
    EXPECT_EQ(quantity::BousyokuTypeOf(2, 1, 1), 0);
    EXPECT_EQ(quantity::BousyokuTypeOf(2, 1, 2), 1);
    EXPECT_EQ(quantity::BousyokuTypeOf(2, 1, 4), -1);
    // Only steel 2 with an unknown specification has no type under method 1.
    EXPECT_EQ(quantity::BousyokuTypeOf(0, 1, 0), 1);
    EXPECT_EQ(quantity::BousyokuTypeOf(0, 2, 0), 1);
}

} // namespace
} // namespace tarvek::shell

// The reaction-body estimator's core: the step loop and its rows, the
// frame-number table, and the library's families on the shipped files.
//
// The rate and price data are the small fixture of ReactionBodyFixture.h, so
// that the loop is checked on its own; every expected amount is worked out
// by hand in the comment beside it.

#include "estimate/tests/ReactionBodyFixture.h"

#include <gtest/gtest.h>

namespace tarvek::estimate {
namespace {

using namespace reactionbody_fixture;

// ---- the step loop ------------------------------------------------------------------

TEST_F(FrameWorks, APlateStepAddsItsItemsAndItsMiscItem)
{
    const clsRodoFrame& f = Run({PlateRow()});
    EXPECT_EQ(f.StepKingaku(1), kPlateStep);
    EXPECT_FLOAT_EQ(f.StepDay(1), 3.6f);
    EXPECT_EQ(f.TotalKingaku(), kPlateStep);
    EXPECT_FLOAT_EQ(f.TotalDay(), 3.6f);
    EXPECT_FLOAT_EQ(f.sglFrameSuryo(), 12.0f);
    EXPECT_EQ(f.Base().RodoKind, 12);
    // The labour detail line of the common labourers: 2 persons at 18,000
    // (the special worker is not listed).
    const auto detail = Lines(1, kClassLevel);
    ASSERT_GE(detail.size(), 3u);
    EXPECT_EQ(detail[0]->strName, "世話役");
    EXPECT_EQ(detail[1]->strName, "普通作業員");
    EXPECT_FLOAT_EQ(detail[1]->sglSuryo, 2.0f);
    EXPECT_EQ(detail[1]->lngKingaku, 36000);
    EXPECT_EQ(detail[2]->strName, kItemNameTotal);
    EXPECT_EQ(detail[2]->lngKingaku, 61000);
    // The item line: 12 plates at 25,420.
    const auto items = Lines(1, kGeneralLevel);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0]->strName, "据付工");
    EXPECT_EQ(items[0]->lngTanka, 25420);
    EXPECT_EQ(items[0]->lngKingaku, 305040);
}

TEST_F(FrameWorks, StepsAreKeptByRowAndARowWithoutWorksCostsNothing)
{
    const clsRodoFrame& f = Run({PlateRow(), Idle(PlateRow()), PlateRow(10.0f)});
    EXPECT_EQ(f.StepKingaku(1), kPlateStep);
    EXPECT_EQ(f.StepKingaku(2), 0);
    EXPECT_FLOAT_EQ(f.StepDay(2), 0.0f);
    EXPECT_FLOAT_EQ(f.StepSuryoOf(2), 0.0f);
    EXPECT_EQ(f.StepKingaku(3), kTenPlateStep);
    EXPECT_EQ(f.TotalKingaku(), kPlateStep + kTenPlateStep);
    EXPECT_FLOAT_EQ(f.sglFrameSuryo(), 22.0f);
    EXPECT_EQ(f.StepKingaku(4), kNoYen);
}

TEST_F(FrameWorks, FramesNoLongerPricedHaveNoValueRatherThanNoCost)
{
    for (const std::int16_t no : {9, 10, 14, 25}) {
        typCOND_FRAME row = PlateRow();
        row.intNo = no;
        const clsRodoFrame& f = Run({PlateRow(), row});
        SCOPED_TRACE(no);
        EXPECT_EQ(f.StepKingaku(1), kPlateStep);
        EXPECT_EQ(f.StepKingaku(2), kNoYen);
        EXPECT_EQ(f.StepDay(2), kNoSingle);
        EXPECT_EQ(f.StepSuryoOf(2), kNoSingle);
        EXPECT_EQ(f.TotalKingaku(), kNoYen);
        EXPECT_EQ(f.TotalDay(), kNoSingle);
        EXPECT_EQ(f.sglFrameSuryo(), kNoSingle);
        // No line belongs to the unpriced step.
        EXPECT_TRUE(Lines(2).empty());
    }
}

TEST_F(FrameWorks, AKindWithoutAHandlerHasNoValue)
{
    typCOND_FRAME row = PlateRow();
    row.intNo = 11; // FFU, not wired in the fixture
    const clsRodoFrame& f = Run({row});
    EXPECT_EQ(f.StepKingaku(1), kNoYen);
    EXPECT_EQ(f.TotalKingaku(), kNoYen);
    EXPECT_EQ(f.Base().RodoKind, 17);
}

TEST_F(FrameWorks, WithoutRowsTheTotalsAreZero)
{
    const clsRodoFrame& f = Run({});
    EXPECT_EQ(f.TotalKingaku(), 0);
    EXPECT_EQ(f.lngKingakuIn(), 0);
    EXPECT_EQ(f.lngKingakuKobari(), 0);
    EXPECT_FLOAT_EQ(f.sglFrameSuryo(), 0.0f);
}

TEST_F(FrameWorks, TheSummaryAndKindFollowTheLastPricedStep)
{
    const clsRodoFrame& f = Run({SiteCastRow(), Idle(SiteCastRow())});
    EXPECT_EQ(f.Base().RodoKind, 7);
    // The step-by-step summary of the site-cast frame ran: its grand total
    // closes the lines.
    const auto last = Last();
    EXPECT_EQ(last->intStepCode, 0);
    EXPECT_EQ(last->strName, kItemNameTotal);
}

TEST_F(FrameWorks, PricePositionsAreLookedUpWhenTheProductOrStandardsChange)
{
    // KOALA of standard 1 has the crane, standard 2 no machine. The same
    // product with another standard finds its standard and its own machines
    // again: a one-piece plate after an assembled one must not keep the crane.
    typCOND_FRAME first = PlateRow();
    first.intNo = 17;
    first.intStdd2 = 0;
    typCOND_FRAME second = first;
    second.intStdd1 = 2;
    const clsRodoFrame& f = Run({first, second});
    ASSERT_EQ(f.Machines.size(), 2u);
    EXPECT_EQ(f.Machines[1].MtCode, 0);
    EXPECT_EQ(f.Base().AncStddIndex, 0); // (67, 2, 0) is not in the fixture
    // Back to standard 1: the crane again.
    const clsRodoFrame& g = Run({second, first});
    ASSERT_EQ(g.Machines.size(), 2u);
    EXPECT_EQ(g.Machines[1].MtCode, 45);
    EXPECT_EQ(g.Machines[1].StddCode, 2);
    // Another product in between looks everything up again.
    typCOND_FRAME plate = PlateRow();
    const clsRodoFrame& h = Run({first, plate, second});
    ASSERT_EQ(h.Machines.size(), 2u);
    EXPECT_EQ(h.Machines[1].MtCode, 0);
}

TEST_F(FrameWorks, RowsAreCountedUpToTheCallersFiveHundred)
{
    const clsRodoFrame& f = Run(std::vector<typCOND_FRAME>(500, Idle(PlateRow())));
    EXPECT_EQ(f.StepNum(), 500);
    EXPECT_EQ(f.TotalKingaku(), 0);
    std::vector<typCOND_FRAME> tooMany(501, PlateRow());
    comm.intStepNumFrame = 501;
    clsRodoFrame other(state, hooks);
    EXPECT_THROW(other.SetCond(choice, comm, tooMany, 1), VbError);
}

TEST_F(FrameWorks, SetCondNormalisesTheCallersRowsAndKeepsEarlierRows)
{
    typCOND_FRAME row = PlateRow();
    row.usrMainSize.sglSpanL1 = -2.0f;
    row.usrMainSize.sglWidth = 0.0f;
    row.intStdd2 = -5;
    row.usrMainSize.intGRASPTekkin = 0;
    row.lngTankaIn = -1;
    std::vector<typCOND_FRAME> caller{row};
    comm.intStepNumFrame = 1;
    clsRodoFrame f(state, hooks);
    f.SetCond(choice, comm, caller, 1);
    for (const typCOND_FRAME& r : {caller[0], f.Rows()[0]}) {
        EXPECT_EQ(r.usrMainSize.sglSpanL1, kNoSingle);
        EXPECT_EQ(r.usrMainSize.sglWidth, kNoSingle);
        EXPECT_EQ(r.intStdd2, -1);
        EXPECT_EQ(r.usrMainSize.intGRASPTekkin, -1);
        EXPECT_EQ(r.lngTankaIn, kNoLong);
    }
    comm.intStepNumFrame = 0;
    f.SetCond(choice, comm, {}, 1);
    EXPECT_EQ(f.StepNum(), 1);
}

TEST_F(FrameWorks, WithoutCostLinesTheAmountsAreTheSame)
{
    typCOND_FRAME backfilled = PlateRow();
    backfilled.IsUragome = -1;
    backfilled.UragomeRitu = 50;
    const std::vector<typCOND_FRAME> steps{PlateRow(), backfilled, SiteCastRow()};
    const clsRodoFrame& with = Run(steps, 1);
    const Yen total = with.TotalKingaku();
    const float days = with.TotalDay();
    const std::vector<Yen> perStep{with.StepKingaku(1), with.StepKingaku(2), with.StepKingaku(3)};
    EXPECT_GT(with.Base().GetAmtCol()->Count(), 0);
    EXPECT_NE(total, kNoYen);
    const clsRodoFrame& without = Run(steps, 0);
    EXPECT_EQ(without.Base().GetAmtCol()->Count(), 0);
    EXPECT_EQ(without.TotalKingaku(), total);
    EXPECT_FLOAT_EQ(without.TotalDay(), days);
    for (int step = 1; step <= 3; ++step)
        EXPECT_EQ(without.StepKingaku(step), perStep[static_cast<std::size_t>(step - 1)]);
}

TEST_F(FrameWorks, MoneyAboveTwoToTheTwentyFourIsExactAndTooLargeIsNoValue)
{
    // 1,234.5 x 15,125 = 18,671,812.5, half up 18,671,813 (a Single product
    // would give 18,671,812).
    typCOND_FRAME row = SiteCastRow();
    row.sglSuryoIn = 1234.5f;
    row.lngTankaIn = 15125;
    const clsRodoFrame& f = Run({row});
    EXPECT_EQ(f.lngKingakuIn(), 18671813);
    // Step: 10,000 + 2,500 + 18,671,813 = 18,684,313, misc 10 %: 1,868,431.3
    // -> 1,868,431; 20,552,744.
    EXPECT_EQ(f.StepKingaku(1), 20552744);

    // Three steps of 999,999,999 yen each: each fits, the total does not.
    typCOND_FRAME big = SiteCastRow();
    big.sglSuryoIn = 1.0f;
    big.lngTankaIn = 900000000;
    const clsRodoFrame& g = Run({big, big, big});
    EXPECT_NE(g.StepKingaku(1), kNoYen);
    EXPECT_EQ(g.TotalKingaku(), kNoYen);
}

TEST_F(FrameWorks, TheSmallBeamAmountSumsItemTwoOfTheSiteCastSteps)
{
    EXPECT_EQ(Run({SiteCastRow(), PlateRow(), SiteCastRow()}).lngKingakuKobari(), 5000);
    EXPECT_EQ(Run({PlateRow()}).lngKingakuKobari(), 0);
}

TEST_F(FrameWorks, TheDriverRunsTheBodyEstimateByRow)
{
    state.Estimators.RegisterFrameWorks([this](RodoState& s) { return std::make_unique<clsRodoFrame>(s, hooks); });
    clsRodoCalc calc(state);
    state.PriceInfo = FixturePrices();
    state.BugaData = FixtureRates();
    std::vector<typCOND_FRAME> steps{PlateRow(), Idle(PlateRow()), SiteCastRow()};
    comm.intStepNumFrame = 3;
    const typRODO_RESULT res = calc.Keisan(choice, comm, {}, steps, 1);
    EXPECT_EQ(res.bytRodoKind, 7);
    ASSERT_EQ(res.lngSumFrameStep.Size(), 3);
    EXPECT_EQ(res.lngSumFrameStep(1), kPlateStep);
    EXPECT_EQ(res.lngSumFrameStep(2), 0);
    // 10,000 + 2,500 + 600 = 13,100, misc 1,310: 14,410.
    EXPECT_EQ(res.lngSumFrameStep(3), 14410);
    EXPECT_EQ(res.lngSumFrame, kPlateStep + 14410);
    EXPECT_EQ(res.lngSumFHari, 2500);
    EXPECT_EQ(res.lngSumFIn, 600);
    EXPECT_FLOAT_EQ(res.sglSuryoFrame, 22.0f);
    EXPECT_TRUE(calc.GetFrameRodoAmtCol());
}

TEST(FrameWorksRegistration, TheLibraryMakesTheReactionBodyEstimator)
{
    RodoState state;
    ASSERT_TRUE(state.Estimators.IsRegistered(EstimatorKind::FrameWorks));
    const std::unique_ptr<FrameWorksEstimator> made = state.Estimators.MakeFrameWorks(state);
    EXPECT_NE(dynamic_cast<clsRodoFrame*>(made.get()), nullptr);
}

// ---- the frame-number table ---------------------------------------------------------

struct FrameNoCase {
    std::int16_t no;
    std::uint8_t kind;
    std::int16_t mtCode;
    int items; // 0: not priced
};

class FrameNumbers : public ::testing::TestWithParam<FrameNoCase> {};

TEST_P(FrameNumbers, KindMaterialCodeAndItems)
{
    const FrameNoCase c = GetParam();
    EXPECT_EQ(FrameKindOfNo(c.no), c.kind);
    EXPECT_EQ(FrameMtCode(c.no), c.mtCode);
    FrameItemList list;
    typCOND_FRAME row;
    row.intNo = c.no;
    row.intStdd1 = 1;
    EXPECT_EQ(MakeFrameItemList(list, c.no, row, typBUGA_DATA{}), c.items != 0);
    EXPECT_EQ(list.Count, c.items);
    if (c.items != 0) {
        EXPECT_EQ(GeneralItemCount(c.kind), c.items);
        EXPECT_EQ(list.Name[static_cast<std::size_t>(c.items)], kItemNameTotal);
        EXPECT_EQ(list.Name[static_cast<std::size_t>(c.items - 3)], kItemNameMisc);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllFrames, FrameNumbers,
    ::testing::Values(FrameNoCase{1, 7, 19, 7}, FrameNoCase{2, 8, 20, 7}, FrameNoCase{3, 9, 19, 6},
                      FrameNoCase{4, 10, 19, 6}, FrameNoCase{5, 11, 19, 6}, FrameNoCase{6, 12, 58, 8},
                      FrameNoCase{7, 13, 22, 8}, FrameNoCase{8, 14, 23, 8}, FrameNoCase{9, 15, 24, 0},
                      FrameNoCase{10, 16, 25, 0}, FrameNoCase{11, 17, 26, 6}, FrameNoCase{12, 18, 27, 14},
                      FrameNoCase{13, 19, 57, 7}, FrameNoCase{14, 20, 60, 0}, FrameNoCase{15, 21, 65, 7},
                      FrameNoCase{16, 22, 66, 7}, FrameNoCase{17, 23, 67, 8}, FrameNoCase{18, 24, 68, 7},
                      FrameNoCase{19, 25, 69, 7}, FrameNoCase{20, 26, 75, 7}, FrameNoCase{21, 27, 76, 8},
                      FrameNoCase{22, 29, 90, 7}, FrameNoCase{23, 30, 91, 7}, FrameNoCase{24, 31, 92, 7},
                      FrameNoCase{0, 0, 0, 0}, FrameNoCase{25, 0, 0, 0}),
    [](const ::testing::TestParamInfo<FrameNoCase>& info) { return "Frame" + std::to_string(info.param.no); });

TEST(FrameItemLists, ItemsUnitQuantitiesAndFlags)
{
    typBUGA_DATA rates;
    rates.PC.Work.TaniSuryo = 10;
    rates.KAL.Kimen[1].TaniSuryo = 100;
    rates.APL.Sheet.TaniSuryo = 50;
    FrameItemList list;
    typCOND_FRAME row;
    row.strNameIn = "追加";
    row.strTaniIn = "式";
    ASSERT_TRUE(MakeFrameItemList(list, 6, row, rates));
    EXPECT_EQ(list.Name[1], "据付工");
    EXPECT_EQ(list.TaniSuryo[1], 10);
    EXPECT_EQ(list.Class[3], item_class::kLumpSum);
    EXPECT_EQ(list.Name[4], "追加");
    EXPECT_EQ(list.Tani[4], "式");
    EXPECT_EQ(list.Name[6], "      小　計");
    EXPECT_EQ(list.Name[7], "ざぶとんわく裏込め工");
    EXPECT_EQ(list.Name[8], "      合　計");
    EXPECT_EQ((std::array<std::uint8_t, 11>{1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0}), list.RoumuFlagA);

    // The anchor panel without its sheet keeps 8 items; item 1 is empty.
    ASSERT_TRUE(MakeFrameItemList(list, 21, row, rates));
    EXPECT_EQ(list.Count, 8);
    EXPECT_EQ(list.Name[1], "");
    EXPECT_EQ(list.Class[1], 0);
    EXPECT_EQ(list.TaniSuryo[1], 0);
    row.IsAPLSheetRodo = -1;
    ASSERT_TRUE(MakeFrameItemList(list, 21, row, rates));
    EXPECT_EQ(list.Name[1], "透水シート敷設工");
    EXPECT_EQ(list.TaniSuryo[1], 50);

    // KOALA of standard 4: no installation quantity, flags A as they were;
    // soil 1: base shaping of soft rock and flags B 1, 1, 1.
    row = typCOND_FRAME{};
    row.intStdd1 = 4;
    row.intKoalaDoshitu = 1;
    list.RoumuFlagA = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    ASSERT_TRUE(MakeFrameItemList(list, 17, row, rates));
    EXPECT_EQ(list.TaniSuryo[1], 0);
    EXPECT_EQ(list.TaniSuryo[2], 100);
    EXPECT_EQ(list.RoumuFlagA[8], 1);
    EXPECT_EQ((std::array<std::uint8_t, 11>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}), list.RoumuFlagB);
}

TEST(FrameMachineLists, MachinesOfTheKindAreLookedUp)
{
    const typPRICEINFO prices = FixturePrices();
    std::vector<FrameMachine> machines(1);
    ASSERT_TRUE(MakeFrameMachineList(machines, 18, typCOND_FRAME{}, prices));
    ASSERT_EQ(machines.size(), 8u);
    EXPECT_EQ(machines[4].MtCode, 35);
    EXPECT_EQ(machines[5].DayUnit, 2);
    ASSERT_TRUE(MakeFrameMachineList(machines, 24, typCOND_FRAME{}, prices));
    ASSERT_EQ(machines.size(), 3u);
    EXPECT_EQ(machines[1].MtCode, 45);
    EXPECT_NE(machines[1].PriceIndex, 0);
    EXPECT_EQ(machines[2].PriceIndex, 0);
}

// ---- the library's families on the shipped files ---------------------------------------

// Every priced frame number once, a row without works and a frame no longer
// priced, through the driver and the library's own hooks on the shipped rate
// and price files. The rows here do not carry the standards the cost bridge
// makes, so amounts may have no value (the factory cost checks price the
// bridge's rows); what holds whatever the rows ask: every family runs, the
// rows stay the rows, and the amounts do not depend on whether cost lines are
// kept.
TEST(FrameWorksOnTheShippedFiles, EveryFamilyRunsByRowAndPricesTheSameWithoutLines)
{
    RodoState state;
    state.MainEXEPath = TARVEK_FACTORY_DATA_DIR;
    state.AncDBDataPath = "DividoDova\\AncDB00\\";
    const typCOND_CHOICE choice = MakeDefaultCondChoice(false);
    std::vector<typCOND_FRAME> rows;
    for (const std::int16_t no : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}) {
        typCOND_FRAME row = no == 1 || no == 2 || no == 5 ? SiteCastRow() : PlateRow();
        row.intNo = no;
        row.usrMainSize.intSpanNum = 3;
        row.usrMainSize.intGRASPTekkin = 6;
        row.usrMainSize.sglBP_t = 0.016f;
        row.GRASP_c = 50.0;
        row.IsUragome = rows.size() % 2 == 0 ? -1 : 0;
        row.UragomeRitu = 50;
        rows.push_back(row);
    }
    rows.push_back(Idle(PlateRow()));
    typCOND_FRAME unpriced = PlateRow();
    unpriced.intNo = 14;
    rows.push_back(unpriced);
    const int n = static_cast<int>(rows.size());

    typCOND_COMM comm;
    comm.bytBroadKind = broad_kind::kFrame;
    comm.intStepNumFrame = static_cast<std::int16_t>(n);
    std::vector<typCOND_FRAME> withRows = rows;
    clsRodoCalc withLines(state);
    const typRODO_RESULT with = withLines.Keisan(choice, comm, {}, withRows, 1);
    ASSERT_EQ(state.PriceStatus, 0);
    ASSERT_EQ(state.BugaStatus, 0);
    ASSERT_TRUE(withLines.GetFrameRodoAmtCol());
    EXPECT_GT(withLines.GetFrameRodoAmtCol()->Count(), 0);

    std::vector<typCOND_FRAME> withoutRows = rows;
    clsRodoCalc withoutLines(state);
    const typRODO_RESULT without = withoutLines.Keisan(choice, comm, {}, withoutRows, 0);
    EXPECT_EQ(withoutLines.GetFrameRodoAmtCol()->Count(), 0);

    ASSERT_EQ(with.lngSumFrameStep.Size(), n);
    EXPECT_EQ(with.lngSumFrameStep(n - 1), 0);
    EXPECT_EQ(with.lngSumFrameStep(n), kNoYen);
    EXPECT_EQ(with.bytRodoKind, 31); // the last priced row: ESCON
    for (int step = 1; step <= n; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(without.lngSumFrameStep(step), with.lngSumFrameStep(step));
        EXPECT_EQ(without.sglSumFrameStepDay(step), with.sglSumFrameStepDay(step));
    }
    EXPECT_EQ(without.lngSumFrame, with.lngSumFrame);
    EXPECT_EQ(without.lngSumFHari, with.lngSumFHari);
    EXPECT_EQ(without.sglSuryoFrame, with.sglSuryoFrame);
}

} // namespace
} // namespace tarvek::estimate

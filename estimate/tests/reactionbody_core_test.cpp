// The reaction-body estimator's core: the step loop and its rows, the
// frame-number table, the cost, misc and closing lines, product and part
// lines, the backfill items and the summary after the steps.
//
// The rate and price data are a small fixture written here. The body
// families are stand-ins built the way a family handler is (installation
// breakdown, product line, user item, misc item, closing items), so that the
// loop and the shared lines are checked on their own; every expected amount is
// worked out by hand in the comment beside it.

#include "common/VbError.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/clsRodoCalc.h"
#include "estimate/engine/reactionbody/FrameItems.h"
#include "estimate/engine/reactionbody/clsRodoFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace {

// ---- the fixture data -------------------------------------------------------------

typPRICE_TANKA Prices(std::int16_t code, std::int16_t s1, std::int16_t s2,
                      std::initializer_list<std::pair<int, std::int32_t>> columns)
{
    typPRICE_TANKA t;
    t.intMtCode = code;
    t.intStddCode1 = s1;
    t.intStddCode2 = s2;
    for (const auto& [column, price] : columns)
        t.price(column + 1) = price;
    return t;
}

typBUGA_VAL List(std::vector<float> values)
{
    typBUGA_VAL v;
    v.intMax = static_cast<std::int16_t>(values.size() - 1);
    v.sglVal = std::move(values);
    return v;
}

// Labour 25,000 / 22,000 / 18,000 a day (categories 0..2); concrete 15,000
// a m3; the 25 t crane 60,000 a day (time unit 10: column 9); the PC frame
// C-1 45,000, the GET plate 30,000; GRASP base plates by side in column 8 (0.3
// m) 7,000; backfill of shape 1 in four size classes (100, 150, an empty
// class, 200 cm) followed by a row of shape 2 whose size is no number.
typPRICEINFO FixturePrices()
{
    typPRICEINFO info;
    info.usrAnc.assign({{58, "PC", "PCフレーム"},
                        {45, "クレーン", "ラフテレーンクレーン"},
                        {66, "GET", "GET受圧板"},
                        {27, "GRASP", "GRASP"},
                        {28, "労務", "労務"},
                        {30, "注入材", "注入材"}});
    info.usrStdd.assign({{58, 1, 1, "C-1", "クロス C-1"},
                         {45, 3, 0, "25t", "25t吊"},
                         {66, 1, 0, "P", "ポリゴン"},
                         {87, 1, 1, "100", "100"},
                         {87, 1, 2, "150", "150"},
                         {87, 1, 3, "", ""},
                         {87, 1, 4, "200", "200"},
                         {87, 2, 1, "abc", "abc"}});
    info.usrItem.assign({{28, 1, "世話役", "世話役", "人"},
                         {28, 2, "特殊作業員", "特殊作業員", "人"},
                         {28, 3, "普通作業員", "普通作業員", "人"},
                         {30, 1, "コンクリート", "コンクリート", "m3"},
                         {27, 3, "", "鋼製支圧板", "枚"},
                         {27, 7, "", "ベースプレート材", "枚"},
                         {87, 1, "5", "裏込め5", "基"},
                         {87, 2, "10", "裏込め10", "基"}});
    info.usrTanka.assign({Prices(28, 0, 0, {{0, 25000}, {1, 22000}, {2, 18000}}), Prices(30, 0, 0, {{0, 15000}}),
                          Prices(45, 3, 0, {{9, 60000}}), Prices(58, 1, 1, {{0, 45000}}),
                          Prices(66, 1, 0, {{0, 30000}}), Prices(27, 1, 0, {{2, 2000}, {8, 7000}}),
                          Prices(87, 1, 1, {{0, 3000}, {1, 3500}}), Prices(87, 1, 2, {{0, 4000}, {1, 4500}}),
                          Prices(87, 1, 3, {{0, 4800}}), Prices(87, 1, 4, {{0, 5000}, {1, 5500}}),
                          Prices(87, 2, 1, {{0, 9000}})});
    return info;
}

// The PC frame installs 10 plates with a crew of 1 + 1 + 2 in 2.0 days and the 25 t crane (machine 1) for the same 2.0
// days; its breakdown misc is 10 % of labour, the step's misc 5 % of everything. The site-cast frame's step misc is 10
// % of everything. Backfill of shape 1: 10, 8, 6 and 5 bodies a day for sizes up to 100, 150, 200 and 250 cm (mortar
// class 0).
typBUGA_DATA FixtureRates()
{
    typBUGA_DATA data;
    data.AncA1.Sakukou.intMax = 1; // loaded
    typBUGA_PC& pc = data.PC;
    pc.Work.Hensei = List({1.0f, 1.0f, 2.0f});
    pc.Work.Zappi = {1, 10.0f};
    pc.Work.TaniSuryo = 10;
    pc.Work.TaniName = "基";
    pc.ZappiItem = {7, 5.0f};
    data.Genba.ZappiItem = {7, 10.0f};
    data.Zabuton.Kind[0].sglSize = {100.0f, 150.0f, 200.0f, 250.0f};
    data.Zabuton.Kind[0].sglDayQty = {{10.0f, 9.0f}, {8.0f, 7.0f}, {6.0f, 5.0f}, {5.0f, 4.0f}};
    return data;
}

// ---- stand-in families ------------------------------------------------------------

// A precast plate family as the families build it: installation (labour and
// crane over 10 plates), the product, the user item, the misc item and the
// closing items. The PC frame's labour flags list the foreman and the common
// labourers only: 25,000 + 2 x 18,000 = 61,000 a day. Per plate: (2.0 x
// 61,000 + 2.0 x 60,000 + 10 % of 122,000) / 10 = (122,000 + 120,000 +
// 12,200) / 10 = 25,420 yen and 0.2 days.
void PlateFamily(clsRodoFrame& f)
{
    const typBUGA_PC& pc = f.Rates().PC;
    f.StepSuryo = f.StepAncNum;

    f.CurItemNo = 1;
    f.ClearClassKingaku();
    const Yen crewDay = f.AddRoumuAmt(pc.Work, "", kNoSingle);
    f.Base().AddAmt(2, IsInZappiBase(pc.Work.Zappi, 1), "労務費", "", "日", 2.0f, crewDay, kNoYen, "", kNoSingle,
                    kNoSingle);
    f.ClassKingaku[1] = CalcKingaku(2.0f, crewDay);
    const int crane[] = {1};
    const float craneDays[] = {2.0f};
    const Yen machineDay = f.AddSonmoAmt(0, crane, craneDays, "", kNoSingle);
    f.Base().AddAmt(2, IsInZappiBase(pc.Work.Zappi, 2), "機械運転・損料", "", "日", 1.0f, machineDay, kNoYen, "",
                    kNoSingle, kNoSingle);
    f.ClassKingaku[2] = machineDay;
    f.AddZappiAmt(2, pc.Work.Zappi, 0, "諸雑費");
    f.ClassKingaku[4] = f.ZappiKingaku(pc.Work.Zappi);
    f.AddTotalAmt(2, "基", 10.0f, "", 1);
    const Yen unitPrice = DivRound(Divisor(10.0f), YenAmount(f.SumClassKingaku()));
    f.AddItemAmt("", f.StepAncNum, unitPrice, kNoYen, "", 0.2f);
    f.ItemKingaku[1] = CalcKingaku(f.StepAncNum, unitPrice);
    f.ItemDay[1] = f.CalcItemDay(f.StepAncNum, 0.2f);

    f.AddProductAmt(1, f.StepAncNum, 2);
    f.AddInputItemAmt(4);
    f.ItemKingaku[5] = f.ItemZappiKingaku(pc.ZappiItem);
    f.AddUragomeAmt(pc.ZappiItem, 5, 6, 7, 8);
}

// A site-cast frame: 10 m of frame at 1,000 yen (0.1 days a metre), 5 m of
// small beam at 500 yen, the user item, 10 % misc and the closing items.
void SiteCastFamily(clsRodoFrame& f)
{
    f.StepSuryo = 10.0f;
    f.CurItemNo = 1;
    f.AddItemAmt("", 10.0f, 1000, kNoYen, "", 0.1f);
    f.ItemKingaku[1] = CalcKingaku(10.0f, 1000);
    f.ItemDay[1] = f.CalcItemDay(10.0f, 0.1f);
    f.CurItemNo = 2;
    f.AddItemAmt("", 5.0f, 500, kNoYen, "", 0.1f);
    f.ItemKingaku[2] = CalcKingaku(5.0f, 500);
    f.ItemDay[2] = f.CalcItemDay(5.0f, 0.1f);
    f.AddInputItemAmt(3);
    f.ItemKingaku[4] = f.ItemZappiKingaku(f.Rates().Genba.ZappiItem);
    f.AddUragomeAmt(f.Rates().Genba.ZappiItem, 4, 5, 6, 7);
}

FrameWorksHooks FixtureHooks()
{
    FrameWorksHooks hooks;
    hooks.Set(7, &SiteCastFamily);
    hooks.Set(12, &PlateFamily);
    hooks.Set(22, &PlateFamily);
    return hooks;
}

// ---- rows -------------------------------------------------------------------------

// A PC frame step (frame 6, C-1) of `plates` plates of 1.5 m.
typCOND_FRAME PlateRow(float plates = 12.0f)
{
    typCOND_FRAME row;
    row.intNo = 6;
    row.intStdd1 = 1;
    row.intStdd2 = 1;
    row.usrMainSize.sglVert = 1.5f;
    row.usrMainSize.sglHorz = 1.5f;
    row.usrMainSize.sglWidth = 0.3f;
    row.usrMainSize.sglHeight = 0.3f;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = plates;
    return row;
}

// A site-cast frame step with a user item of 2 at 300 yen.
typCOND_FRAME SiteCastRow()
{
    typCOND_FRAME row;
    row.intNo = 1;
    row.usrMainSize.sglSpanL1 = 2.0f;
    row.usrMainSize.sglSpanL2 = 2.0f;
    row.usrMainSize.sglWidth = 0.3f;
    row.usrMainSize.sglHeight = 0.3f;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 9.0f;
    row.strNameIn = "追加工";
    row.strTaniIn = "式";
    row.sglSuryoIn = 2.0f;
    row.lngTankaIn = 300;
    row.sglDayIn = 0.0f;
    return row;
}

typCOND_FRAME Idle(typCOND_FRAME row)
{
    row.usrComm.bytIsWork = 0;
    return row;
}

class FrameWorks : public ::testing::Test {
protected:
    FrameWorks()
    {
        state.PriceInfo = FixturePrices();
        state.BugaData = FixtureRates();
        choice = MakeDefaultCondChoice(false); // 30 calendar days per 20 work days: 1.5
        comm.bytBroadKind = broad_kind::kFrame;
    }

    clsRodoFrame& Run(std::vector<typCOND_FRAME> rowsIn, std::uint8_t withItem = 1)
    {
        rows = std::move(rowsIn);
        comm.intStepNumFrame = static_cast<std::int16_t>(rows.size());
        frame = std::make_unique<clsRodoFrame>(state, hooks);
        frame->SetCond(choice, comm, rows, withItem);
        frame->Rodo();
        return *frame;
    }

    // An estimator standing in step 1 of one row, its price positions found,
    // for the line routines on their own.
    clsRodoFrame& InStep(typCOND_FRAME row, std::uint8_t rodoKind, std::uint8_t withItem = 1)
    {
        rows = {row};
        comm.intStepNumFrame = 1;
        frame = std::make_unique<clsRodoFrame>(state, hooks);
        frame->SetCond(choice, comm, rows, withItem);
        clsRodoBase& base = frame->Base();
        base.Rodo();
        base.SetAmountColStep(1);
        base.curstep(1);
        base.RodoKind = rodoKind;
        frame->CurFrame = rows[0];
        frame->StepAncNum = RoundOff(rows[0].usrComm.sglAncNum, 0.01f);
        frame->MtCode = FrameMtCode(row.intNo);
        MakeFrameItemList(frame->Items, row.intNo, row, state.BugaData);
        base.PriceInfoIndexMt(frame->MtCode);
        base.PriceInfoIndexStdd(frame->MtCode, row.intStdd1, row.intStdd2);
        MakeFrameMachineList(frame->Machines, rodoKind, row, state.PriceInfo);
        return *frame;
    }

    std::vector<std::shared_ptr<clsAmount>> Lines(int step, int level = -1) const
    {
        std::vector<std::shared_ptr<clsAmount>> found;
        for (const auto& line : *frame->Base().GetAmtCol()) {
            if (line->intStepCode == step && (level < 0 || line->ItemKind() == level))
                found.push_back(line);
        }
        return found;
    }

    std::shared_ptr<clsAmount> Last() const { return frame->Base().GetAmtCol()->LastItem(); }

    RodoState state;
    FrameWorksHooks hooks = FixtureHooks();
    typCOND_CHOICE choice;
    typCOND_COMM comm;
    std::vector<typCOND_FRAME> rows;
    std::unique_ptr<clsRodoFrame> frame;
};

// ---- the step loop ------------------------------------------------------------------

// 12 plates: installation 12 x 25,420 = 305,040; product 12 x 45,000 =
// 540,000; misc 5 % of 845,040 = 42,252; step 887,292. Days: 12 x 0.2 = 2.4
// work days, x 1.5 = 3.6 calendar days.
constexpr Yen kPlateStep = 887292;
// 10 plates: 254,200 + 450,000 = 704,200, misc 35,210: 739,410.
constexpr Yen kTenPlateStep = 739410;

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

// ---- cost lines --------------------------------------------------------------------

TEST_F(FrameWorks, CrewLinesPriceADayOrAUnitAndPassOverEmptyCategories)
{
    clsRodoFrame& f = InStep(PlateRow(), 12);
    typBUGA_RATE crew;
    crew.Hensei = List({1.0f, 0.0f, 2.0f}); // no special worker
    // 25,000 + 36,000 = 61,000 a day; the total line of one day.
    EXPECT_EQ(f.AddRoumuAmt(crew, "", kNoSingle), 61000);
    EXPECT_EQ(Last()->strTani, "日");
    EXPECT_FLOAT_EQ(Last()->sglSuryo, 1.0f);
    EXPECT_EQ(f.LineKingaku[2], 0);
    EXPECT_EQ(Lines(1, kClassLevel).size(), 3u); // two categories and the total
    // Per 100 m3: 610 yen.
    EXPECT_EQ(f.AddRoumuAmt(crew, "m3", 100.0f), 610);
    EXPECT_FLOAT_EQ(Last()->sglSuryo, 100.0f);
    // A divisor of 0 is 1.0, in the caller's variable too (flags B: none set).
    float divisor = 0.0f;
    f.Items.RoumuFlagB = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(f.AddRoumuAmtDiv(crew, divisor, "", kNoSingle), 61000);
    EXPECT_FLOAT_EQ(divisor, 1.0f);
    // Persons without value: a line without amount, and no crew price.
    crew.Hensei = List({1.0f, kNoSingle, 2.0f});
    f.Items.RoumuFlagA[1] = 1;
    EXPECT_EQ(f.AddRoumuAmt(crew, "", kNoSingle), kNoYen);
}

TEST_F(FrameWorks, MachineTimeUnitsChooseUnitTextAndPriceColumn)
{
    struct Case {
        std::int16_t code;
        const char* unit;
        int column;
    };
    for (const Case c : {Case{1, "供用日", 0}, Case{2, "日", 1}, Case{6, "h", 5}, Case{10, "日", 9}, Case{14, "h", 13},
                         Case{17, "h", 16}, Case{0, "", -1}, Case{18, "", -1}}) {
        EXPECT_EQ(clsRodoFrame::DayUnitName(c.code), c.unit) << c.code;
        EXPECT_EQ(clsRodoFrame::DayUnitColumn(c.code), c.column) << c.code;
    }
    clsRodoFrame& f = InStep(PlateRow(), 12);
    const int machines[] = {1, 7};
    const float qty[] = {2.0f, 1.0f};
    // Crane: 2 days at 60,000; machine 7 is not in the list: no price.
    EXPECT_EQ(f.AddSonmoAmt(0, machines, qty, "", kNoSingle), 120000);
    EXPECT_EQ(f.AddSonmoAmt(1, machines, qty, "", kNoSingle), kNoYen);
    // A price column outside the 50 prices is no price.
    EXPECT_EQ(f.PriceColumn(f.Base().AncPriceIndex, 50), kNoYen);
    EXPECT_EQ(f.PriceColumn(f.Base().AncPriceIndex, -1), kNoYen);
    EXPECT_EQ(f.PriceColumn(f.Base().AncPriceIndex, 0), 45000);
}

TEST_F(FrameWorks, TheMaterialLineTakesTheUnitQuantityWithoutFactor)
{
    clsRodoFrame& f = InStep(PlateRow(), 12);
    typBUGA_RATE con;
    con.TaniSuryo = 10;
    con.TaniName = "m3";
    con.Zappi = {3, 5.0f};
    f.AddZairyouAmt(con, 0.0f);
    // No material record: concrete (kind 1), 10 m3 at 15,000.
    EXPECT_EQ(f.ClassKingaku[3], 150000);
    EXPECT_EQ(Last()->strBikou, "コンクリート");
    EXPECT_EQ(Last()->bytZappi, 1);
    f.AddZairyouAmt(con, 1.05f);
    EXPECT_FLOAT_EQ(Last()->sglSuryo, 10.5f);
}

TEST_F(FrameWorks, ItemDaysAreWorkDaysThenCalendarDays)
{
    clsRodoFrame& f = InStep(PlateRow(), 12);
    // 3 x 0.25 = 0.75 -> 0.8 work days; x 1.5 = 1.2 calendar days.
    EXPECT_FLOAT_EQ(f.CalcItemDay(3.0f, 0.25f), 1.2f);
    EXPECT_FLOAT_EQ(RoundOff(3.0f * 0.25f, 0.1f), 0.8f);
    EXPECT_EQ(f.CalcItemDay(kNoSingle, 0.25f), kNoSingle);
    EXPECT_EQ(f.CalcItemDay(3.0f, kNoSingle), kNoSingle);
    EXPECT_FLOAT_EQ(clsRodoFrame::MulRound3(0.3333f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Reciprocal3(8.0f), 0.125f);
    EXPECT_EQ(Reciprocal3(0.0f), kNoSingle);
}

TEST_F(FrameWorks, AUserItemWithoutNameAddsNothing)
{
    typCOND_FRAME row = PlateRow();
    clsRodoFrame& f = InStep(row, 12);
    const int before = f.Base().GetAmtCol()->Count();
    f.AddInputItemAmt(4);
    EXPECT_EQ(f.Base().GetAmtCol()->Count(), before);
    EXPECT_EQ(f.ItemKingaku[4], 0);
    EXPECT_EQ(f.lngKingakuIn(), kNoYen);
}

// ---- misc and closing lines ------------------------------------------------------------

TEST_F(FrameWorks, TheMiscLineIsARateOfItsFlaggedLines)
{
    struct Case {
        typBUGA_ZAPPI zappi;
        Yen amount;
        const char* remark;
    };
    // Labour 12,345 (flag 1) and machine 5,000 (flag 0).
    for (const Case& c : {Case{{1, 10.0f}, 1234, "労務費の10%"}, Case{{7, 2.5f}, 309, "全体の2.5%"},
                          Case{{0, -1.0f}, kNoYen, ""}, Case{{2, -1.0f}, kNoYen, "機械運転費・損料の-1%"}}) {
        clsRodoFrame& f = InStep(PlateRow(), 12);
        clsRodoBase& base = f.Base();
        base.AddAmt(1, 1, "据付工", "", "基", 1.0f, kNoYen, 17345, "", kNoSingle, kNoSingle);
        base.AddAmt(2, 1, "労務費", "", "日", 1.0f, 12345, kNoYen, "", kNoSingle, kNoSingle);
        base.AddAmt(2, 0, "機械運転・損料", "", "日", 1.0f, 5000, kNoYen, "", kNoSingle, kNoSingle);
        f.AddZappiAmt(2, c.zappi, 0, "諸雑費");
        SCOPED_TRACE(c.remark);
        EXPECT_EQ(Last()->lngKingaku, c.amount);
        EXPECT_EQ(Last()->strBikou, c.remark);
        EXPECT_EQ(Last()->sglConstruct, kDaysNotApplicable);
    }
}

TEST_F(FrameWorks, TotalLinesShowThePricePerUnitAndTheirCodes)
{
    clsRodoFrame& f = InStep(PlateRow(), 12);
    clsRodoBase& base = f.Base();
    base.AddAmt(1, 1, "据付工", "", "基", 1.0f, kNoYen, 123450, "", kNoSingle, kNoSingle);
    base.AddAmt(2, 1, "労務費", "", "日", 1.0f, 123450, kNoYen, "", kNoSingle, kNoSingle);
    f.AddTotalAmt(2, "m", 10.0f, "", 0);
    EXPECT_EQ(Last()->lngKingaku, 123450);
    EXPECT_EQ(Last()->strBikou, "1m当り=12,345円");
    f.AddTotalAmt(2, "m", 1.0f, "", 0);
    EXPECT_EQ(Last()->strBikou, "");
    const Yen perUnit = f.AddZappiTotalAmt(2, {1, 10.0f}, "m3", 100.0f, "", 0);
    const auto lines = *base.GetAmtCol();
    const auto misc = lines.Item(lines.Count() - 1);
    EXPECT_EQ(misc->strName, "諸雑費");
    EXPECT_EQ(misc->intKouhiCode, 0);
    EXPECT_EQ(Last()->intKouhiCode, 1);
    EXPECT_TRUE(Last()->strBikou.starts_with("1m3当り="));
    EXPECT_EQ(perUnit, KoujiTanka(Last()->lngKingaku, 100.0f));
}

TEST_F(FrameWorks, MiscAmountsOfTheClassesAndOfTheItems)
{
    clsRodoFrame& f = InStep(PlateRow(), 12, 0);
    f.ClassKingaku[1] = 12345;
    f.ClassKingaku[2] = 5000;
    f.ClassKingaku[3] = 1000;
    EXPECT_EQ(f.ZappiKingaku({1, 10.0f}), 1234);
    EXPECT_EQ(f.ZappiKingaku({4, 10.0f}), 1734); // 1,734.5 to the even yen
    EXPECT_EQ(f.ZappiKingaku({6, 10.0f}), 600);
    EXPECT_EQ(f.ZappiKingaku({7, 10.0f}), 1834);
    EXPECT_EQ(f.ZappiKingaku({1, kNoSingle}), kNoYen);
    f.ClassKingaku[1] = kNoYen;
    EXPECT_EQ(f.ZappiKingaku({4, 10.0f}), kNoYen);
    f.ItemKingaku[1] = 30000001;
    EXPECT_EQ(f.ItemZappiKingaku({7, 5.0f}), 1500000); // 1,500,000.05
    // Without cost lines the closing lines add nothing and give 0.
    EXPECT_EQ(f.AddZappiTotalAmt(1, {7, 5.0f}, "", 1.0f, "", 0), 0);
    EXPECT_EQ(f.Base().GetAmtCol()->Count(), 0);
}

// ---- product and part lines ------------------------------------------------------------

TEST_F(FrameWorks, TheProductLinePricesTheStepsBodies)
{
    clsRodoFrame& f = InStep(PlateRow(), 12);
    f.AddProductAmt(1, f.StepAncNum, 2);
    EXPECT_EQ(f.ItemKingaku[2], 540000); // 12 x 45,000
    EXPECT_EQ(Last()->strName, "PCフレーム");
    EXPECT_EQ(Last()->strKikaku, "クロス C-1");
    EXPECT_EQ(Last()->strBikou, "クロス");
    EXPECT_EQ(Last()->sglConstruct, kDaysNotApplicable);

    typCOND_FRAME get = PlateRow();
    get.intNo = 16;
    get.intStdd2 = 0;
    clsRodoFrame& g = InStep(get, 22);
    g.AddProductAmt(1, g.StepAncNum, 2);
    EXPECT_EQ(Last()->strBikou, "ポリゴンタイプ   (球座ｾｯﾄ価格)");
    EXPECT_EQ(g.ItemKingaku[2], 360000);
}

TEST_F(FrameWorks, GraspPartsAndTheBasePlate)
{
    typCOND_FRAME row = PlateRow(1.0f);
    row.intNo = 12;
    row.intStdd1 = 1;
    row.intStdd2 = 0;
    row.usrMainSize.sglHorz = 0.3f;
    row.usrMainSize.sglBP_t = 0.016f;
    row.usrMainSize.intGRASPTekkin = 6;
    clsRodoFrame& f = InStep(row, 18);
    const std::uint8_t parts[] = {3, 4, 5, 6, 7, 8, 9, 10};
    f.AddPartsAmt(7, parts, "基");
    // The fixture names parts 3 and 7 only: the parts without an item row
    // have no name and so no line, but their amounts count.
    const auto detail = Lines(1, kClassLevel);
    ASSERT_EQ(detail.size(), 4u);
    EXPECT_EQ(detail[0]->strName, "鋼製支圧板");
    EXPECT_EQ(detail[0]->lngKingaku, 2000); // part 2: 1.0 at column 2
    EXPECT_EQ(detail[1]->strName, "ベースプレート");
    EXPECT_EQ(detail[1]->strKikaku, "BP3016");
    EXPECT_EQ(detail[1]->lngTanka, 7000); // column 8
    EXPECT_EQ(detail[2]->strName, "ベースプレート材");
    EXPECT_FLOAT_EQ(detail[2]->sglSuryo, 3.0f); // quantity of part 7
    EXPECT_EQ(f.LineKingaku[5], 7000);
    EXPECT_EQ(f.LineKingaku[6], 0);

    // Bar group 5: 4 bars below 6 bars, 8 for a side below 2.0 m, else 12.
    EXPECT_EQ(GraspGroup5Bars(2.0f, 6.0f), 12);
    EXPECT_EQ(GraspGroup5Bars(2.0f, 4.0f), 4);
    EXPECT_EQ(GraspGroup5Bars(1.5f, 6.0f), 8);
    // Side 2.0 m, height 0.3 m, cover 50 mm, 6 bars (mm, kg):
    //   2,100 x 0.995 x 12 = 25.074      2,242 x 1.56 x 6 = 20.98512
    //   2,300 x 1.56 x 6 = 21.528        2,016 x 0.995 x 8 = 16.04736
    //   427.5 x 0.995 x 12 = 5.10435     sum 88.73883 -> 88.739
    EXPECT_FLOAT_EQ(GraspRebarWeight(2.0f, 0.3f, 50.0, 6.0f), 88.739f);
    EXPECT_EQ(GraspRebarWeight(kNoSingle, 0.3f, 50.0, 6.0f), kNoSingle);
    EXPECT_EQ(GraspRebarWeight(2.0f, 0.3f, 50.0, -1.0f), kNoSingle);

    // A side whose column lies beyond the 50 prices has no price.
    f.CurFrame.usrMainSize.sglHorz = 5.0f;
    f.AddPartsAmt(4, parts, "基");
    EXPECT_EQ(f.LineKingaku[5], kNoYen);
}

TEST_F(FrameWorks, PartsPerUnitByKind)
{
    clsRodoFrame& f = InStep(PlateRow(), 14);
    EXPECT_FLOAT_EQ(f.PartsPerUnit(1), 1.0f);
    EXPECT_EQ(f.PartsPerUnit(2), kNoSingle);
    f.Base().RodoKind = 27;
    EXPECT_FLOAT_EQ(f.PartsPerUnit(5), 1.0f);
    f.Base().RodoKind = 12;
    EXPECT_EQ(f.PartsPerUnit(0), kNoSingle);
    f.Base().RodoKind = 18;
    EXPECT_FLOAT_EQ(f.PartsPerUnit(7), 3.0f);
    EXPECT_FLOAT_EQ(f.PartsPerUnit(1), 4.0f * 1.5f * 0.3f);
}

// ---- backfill ----------------------------------------------------------------------------

TEST_F(FrameWorks, BackfillOfHalfThePlatesByTheSizeClass)
{
    typCOND_FRAME row = PlateRow();
    row.IsUragome = -1;
    row.UragomeRitu = 50;
    row.MortarHIndex = 0;
    const clsRodoFrame& f = Run({row});
    // 12 x 50 % = 6.0 bodies; L 150 cm: class 150, 4,000 yen; 1 / 8 = 0.125
    // days a body: 0.75 -> 0.8 work days, 1.2 calendar days.
    const auto items = Lines(1, kGeneralLevel);
    std::shared_ptr<clsAmount> backfill;
    for (const auto& line : items) {
        if (line->strName == kItemNameBackfill)
            backfill = line;
    }
    ASSERT_TRUE(backfill);
    EXPECT_FLOAT_EQ(backfill->sglSuryo, 6.0f);
    EXPECT_EQ(backfill->lngTanka, 4000);
    EXPECT_EQ(backfill->lngKingaku, 24000);
    EXPECT_EQ(backfill->strKikaku, "t=5cm");
    EXPECT_EQ(backfill->strBikou, "L=150cm以下、施工率50%");
    EXPECT_EQ(f.StepKingaku(1), kPlateStep + 24000);
    EXPECT_FLOAT_EQ(f.StepDay(1), 3.6f + 1.2f);
}

TEST_F(FrameWorks, BackfillSizeClasses)
{
    struct Case {
        float side;
        std::int16_t thickness;
        Yen price;
        const char* size;
        float dayPerUnit;
    };
    // 1.0 m is exactly the first class; 1.8 m passes over the empty class to
    // 200; 2.01 m runs past the four rows of shape 1 into shape 2: no class.
    for (const Case c : {Case{1.0f, 0, 3000, "100", 0.1f}, Case{1.0f, 1, 3500, "100", 0.111f},
                         Case{1.8f, 0, 5000, "200", 0.167f}, Case{2.01f, 0, kNoYen, "", 0.2f}}) {
        typCOND_FRAME row = PlateRow();
        row.usrMainSize.sglVert = c.side;
        row.usrMainSize.sglHorz = c.side;
        row.MortarHIndex = c.thickness;
        clsRodoFrame& f = InStep(row, 12);
        std::string size;
        std::string spec;
        SCOPED_TRACE(c.side);
        EXPECT_EQ(f.UragomeTankaOf(size, spec), c.price);
        EXPECT_EQ(size, c.size);
        EXPECT_FLOAT_EQ(f.UragomeDayOf(), c.dayPerUnit);
    }
    // Shape 2 (PC frame standard 4): a size that is no number has no class.
    typCOND_FRAME row = PlateRow();
    row.intStdd1 = 4;
    clsRodoFrame& f = InStep(row, 12);
    std::string size;
    std::string spec;
    EXPECT_EQ(f.UragomeTankaOf(size, spec), kNoYen);
    EXPECT_EQ(size, "");
}

// When the size rows of the shape end the price list, a plate larger than
// every class runs past the list: no class and no value, not an error.
TEST_F(FrameWorks, BackfillRowsEndingThePriceListFindNoClassPastThem)
{
    std::vector<typPRICE_STDD> standards = state.PriceInfo.usrStdd.records();
    ASSERT_EQ(standards.back().intMtCode, 87);
    ASSERT_EQ(standards.back().intStddCode1, 2);
    standards.pop_back();
    state.PriceInfo.usrStdd.assign(std::move(standards));
    for (const float side : {2.0f, 2.01f}) {
        typCOND_FRAME row = PlateRow();
        row.usrMainSize.sglVert = side;
        row.usrMainSize.sglHorz = side;
        clsRodoFrame& f = InStep(row, 12);
        std::string size;
        std::string spec;
        SCOPED_TRACE(side);
        EXPECT_EQ(f.UragomeTankaOf(size, spec), side == 2.0f ? Yen{5000} : kNoYen);
        EXPECT_EQ(size, side == 2.0f ? "200" : "");
    }
}

TEST_F(FrameWorks, BackfillOfTheRowsOwnTable)
{
    typCOND_FRAME row = PlateRow();
    row.UragomeTankaType = 1;
    row.MortarH = 7;
    for (int k = 1; k <= 5; ++k) {
        row.UragomeSize[k] = tarvek::kNotEnteredLong;
        row.UragomeTanka[k] = tarvek::kNotEnteredLong;
        row.UragomeDayConstruct[k] = tarvek::kNotEnteredSingle;
    }
    row.UragomeSize[3] = 200;
    row.UragomeTanka[3] = 6000;
    row.UragomeDayConstruct[3] = 4.0f;
    clsRodoFrame& f = InStep(row, 12);
    std::string size;
    std::string spec;
    EXPECT_EQ(f.UragomeTankaOf(size, spec), 6000);
    EXPECT_EQ(size, "200");
    EXPECT_EQ(spec, "t=7cm");
    EXPECT_FLOAT_EQ(f.UragomeDayOf(), 0.25f);

    f.CurFrame.UragomeTanka[3] = tarvek::kNotEnteredLong;
    size.clear();
    spec.clear();
    EXPECT_EQ(f.UragomeTankaOf(size, spec), kNoYen);
    EXPECT_EQ(size, "");
    f.CurFrame.usrMainSize.sglVert = kNoSingle;
    EXPECT_EQ(f.UragomeTankaOf(size, spec), kNoYen);
    EXPECT_EQ(f.UragomeDayOf(), kNoSingle);
}

TEST_F(FrameWorks, WithoutBackfillTheStepClosesWithMiscAndTotal)
{
    Run({PlateRow()});
    const auto items = Lines(1, kGeneralLevel);
    ASSERT_GE(items.size(), 2u);
    const auto& misc = items[items.size() - 2];
    const auto& total = items.back();
    EXPECT_EQ(misc->strName, kItemNameMisc);
    EXPECT_EQ(misc->intKouhiCode, 5);
    EXPECT_EQ(misc->lngKingaku, 42252);
    EXPECT_EQ(total->strName, kItemNameTotal);
    EXPECT_EQ(total->intKouhiCode, 6);
    EXPECT_EQ(total->lngKingaku, kPlateStep);
}

// ---- summary ----------------------------------------------------------------------------

TEST_F(FrameWorks, AThreeStepSiteCastSummaryListsEveryStep)
{
    const clsRodoFrame& f = Run({SiteCastRow(), SiteCastRow(), SiteCastRow()});
    const auto summary = Lines(0);
    std::vector<std::string> names;
    std::vector<std::string> remarks;
    for (const auto& line : summary) {
        names.push_back(line->strName);
        remarks.push_back(line->strBikou);
    }
    const std::string frameItem = "現場打コンクリート枠工";
    const std::string sum = "       (計)";
    EXPECT_EQ(names, (std::vector<std::string>{frameItem, frameItem, frameItem, sum, "小梁工", "小梁工", "小梁工", sum,
                                               "追加工", "追加工", "追加工", sum, kItemNameMisc, kItemNameTotal}));
    EXPECT_EQ(remarks[0], "1段/3段");
    EXPECT_EQ(remarks[2], "3段/3段");
    EXPECT_EQ(summary[3]->lngKingaku, 30000);
    EXPECT_EQ(summary[12]->lngKingaku, 3930);  // misc 1,310 a step
    EXPECT_EQ(summary[13]->lngKingaku, 43230); // 3,930 + 3 x 13,100
    EXPECT_EQ(f.TotalKingaku(), 43230);
}

TEST_F(FrameWorks, TheStepSummaryPassesOverStepsWithoutTheItem)
{
    // Step 2 has no works, step 3 is a plate (another kind): neither repeats
    // step 1 in the summary.
    const clsRodoFrame& f = Run({SiteCastRow(), Idle(SiteCastRow()), PlateRow(), SiteCastRow()});
    const auto summary = Lines(0);
    ASSERT_FALSE(summary.empty());
    EXPECT_EQ(summary[0]->strBikou, "1段/4段");
    EXPECT_EQ(summary[1]->strBikou, "4段/4段");
    EXPECT_EQ(summary[2]->strName, "       (計)");
    EXPECT_EQ(summary[2]->lngKingaku, 20000);
    EXPECT_EQ(summary.back()->lngKingaku, 2 * 14410);
    EXPECT_EQ(f.TotalKingaku(), 2 * 14410 + kPlateStep);
}

TEST_F(FrameWorks, AnEmptyUserItemInTheLastRowLeavesItOut)
{
    typCOND_FRAME last = SiteCastRow();
    last.strNameIn.clear();
    Run({SiteCastRow(), SiteCastRow(), last});
    for (const auto& line : Lines(0))
        EXPECT_NE(line->strName, "追加工");
}

TEST_F(FrameWorks, ThePlateSummaryHasOneLinePerItem)
{
    Run({PlateRow(), PlateRow(10.0f)});
    const auto summary = Lines(0);
    // Installation, product, royalty (no lines: no value), misc, total.
    ASSERT_EQ(summary.size(), 5u);
    EXPECT_EQ(summary[0]->strName, "据付工");
    EXPECT_FLOAT_EQ(summary[0]->sglSuryo, 22.0f);
    EXPECT_EQ(summary[0]->lngKingaku, 305040 + 254200);
    EXPECT_EQ(summary[1]->lngKingaku, 540000 + 450000);
    EXPECT_EQ(summary[2]->strName, "特許権使用料");
    EXPECT_EQ(summary[2]->lngKingaku, kNoYen);
    EXPECT_EQ(summary[3]->strName, kItemNameMisc);
    EXPECT_EQ(summary[3]->sglConstruct, kDaysNotApplicable);
    // The total item shows what the subtotal item's lines (the step totals)
    // left.
    EXPECT_EQ(summary[4]->strName, kItemNameTotal);
    EXPECT_EQ(summary[4]->lngKingaku, kPlateStep + kTenPlateStep);
}

} // namespace
} // namespace tarvek::estimate

namespace tarvek::estimate {
namespace {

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

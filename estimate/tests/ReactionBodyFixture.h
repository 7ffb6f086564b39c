// The reaction-body estimator's small fixture: rate and price data written
// here, stand-in body families built the way a family handler is
// (installation breakdown, product line, user item, misc item, closing
// items), the rows that use them and the estimator on them.
#pragma once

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
#include "estimate/tests/BugaSample.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvek::estimate::reactionbody_fixture {

// ---- the fixture data -------------------------------------------------------------

inline typPRICE_TANKA Prices(std::int16_t code, std::int16_t s1, std::int16_t s2,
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

// Labour 25,000 / 22,000 / 18,000 a day (categories 0..2); concrete 15,000
// a m3; the 25 t crane 60,000 a day (time unit 10: column 9); the PC frame
// C-1 45,000, the GET plate 30,000; GRASP base plates by side in column 8 (0.3
// m) 7,000; backfill of shape 1 in four size classes (100, 150, an empty
// class, 200 cm) followed by a row of shape 2 whose size is no number.
inline typPRICEINFO FixturePrices()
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
inline typBUGA_DATA FixtureRates()
{
    typBUGA_DATA data;
    data.AncA1.Sakukou.intMax = 1; // loaded
    typBUGA_PC& pc = data.PC;
    pc.Work.Hensei = test::Val({1.0f, 1.0f, 2.0f});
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
inline void PlateFamily(clsRodoFrame& f)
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
inline void SiteCastFamily(clsRodoFrame& f)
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

inline FrameWorksHooks FixtureHooks()
{
    FrameWorksHooks hooks;
    hooks.Set(7, &SiteCastFamily);
    hooks.Set(12, &PlateFamily);
    hooks.Set(22, &PlateFamily);
    return hooks;
}

// ---- rows -------------------------------------------------------------------------

// A PC frame step (frame 6, C-1) of `plates` plates of 1.5 m.
inline typCOND_FRAME PlateRow(float plates = 12.0f)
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
inline typCOND_FRAME SiteCastRow()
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

inline typCOND_FRAME Idle(typCOND_FRAME row)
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

// 12 plates: installation 12 x 25,420 = 305,040; product 12 x 45,000 =
// 540,000; misc 5 % of 845,040 = 42,252; step 887,292. Days: 12 x 0.2 = 2.4
// work days, x 1.5 = 3.6 calendar days.
constexpr Yen kPlateStep = 887292;
// 10 plates: 254,200 + 450,000 = 704,200, misc 35,210: 739,410.
constexpr Yen kTenPlateStep = 739410;

} // namespace tarvek::estimate::reactionbody_fixture

// The body families' handlers on the estimator: the lines, days and amounts
// each family writes on small rate and price records written here. Every
// expected value is a published worked value or is worked by hand in the
// comment beside it.

#include "estimate/engine/reactionbody/AnchorPanel.h"
#include "estimate/engine/reactionbody/Blocks.h"
#include "estimate/engine/reactionbody/FitFrame.h"
#include "estimate/engine/reactionbody/Grasp.h"
#include "estimate/engine/reactionbody/Koala.h"
#include "estimate/engine/reactionbody/PrecastInstall.h"
#include "estimate/engine/reactionbody/Shotcrete.h"
#include "estimate/engine/reactionbody/SiteCast.h"

#include "estimate/engine/BugaData.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/PriceInfo.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/reactionbody/clsRodoFrame.h"
#include "estimate/tests/BugaSample.h"
#include "estimate/tests/PriceSample.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::estimate {
namespace reactionbody_kinds_step_test {

using namespace bodies;

// ---- the handlers on the estimator ---------------------------------------------------------

// Labour: categories 0, 2 and 5 at 30,000, 30,000 and 20,000 yen a day; the
// site-cast classes at 15,000 yen/m^3, 5,000 yen/m^2 and 100,000 yen/t; the
// PUC plate (22, 3, 0) at 30,000 yen and the crane (45, 3, 0) at 60,000 yen a
// day (time unit 10: price column 9).
typPRICEINFO KindPrices()
{
    typPRICEINFO info;
    info.usrAnc.assign({{19, "現場打ち", "現場打ち"},
                        {21, "ACRフレーム", "ACRフレーム"},
                        {22, "PUC受圧板", "PUC受圧板"},
                        {28, "労務", "労務"},
                        {30, "注入材", "注入材"},
                        {45, "クレーン", "ラフテレーンクレーン"},
                        {67, "コアラ受圧板", "コアラ受圧板"}});
    info.usrStdd.assign({{22, 3, 0, "P3", "PUC-3"}, {45, 3, 0, "25t", "25t吊"}, {45, 2, 0, "16t", "16t吊"}});
    info.usrItem.assign({{19, 1, "コンクリート", "コンクリート", "m3"},
                         {19, 2, "型枠", "型枠", "m2"},
                         {19, 3, "鉄筋", "鉄筋", "t"},
                         {28, 1, "世話役", "世話役", "人"},
                         {28, 2, "特殊作業員", "特殊作業員", "人"},
                         {28, 3, "普通作業員", "普通作業員", "人"},
                         {28, 4, "とび工", "とび工", "人"},
                         {28, 5, "溶接工", "溶接工", "人"},
                         {28, 6, "運転手", "運転手", "人"}});
    typPRICE_ANCINFO fit; // the Fit frame of standard 1-0 holds 0.35 m^3 of concrete
    fit.intMtCode = 23;
    fit.bytKind = static_cast<std::uint8_t>(AncInfoKind::Standard);
    fit.intStddCode1 = 1;
    fit.intStddCode2 = 0;
    fit.value(1) = 0.35f;
    info.usrAncInfo.assign({fit});
    info.usrTanka.assign(
        {test::PriceRow(28, 0, 0, {{1, 30000}, {3, 30000}, {6, 20000}}), test::PriceRow(30, 0, 0, {{1, 16000}}),
         test::PriceRow(19, 1, 1, {{1, 15000}, {2, 5000}, {3, 100000}}), test::PriceRow(22, 3, 0, {{1, 30000}}),
         test::PriceRow(45, 3, 0, {{10, 60000}}), test::PriceRow(45, 2, 0, {{10, 50000}}),
         test::PriceRow(20, 1, 1, {{1, 8000}}), test::PriceRow(20, 1, 0, {{1, 3000}})});
    return info;
}

typBUGA_RATE Work(std::vector<float> crew, std::vector<float> outputs, typBUGA_ZAPPI zappi)
{
    typBUGA_RATE w;
    w.Hensei = test::Val(std::move(crew));
    w.intNouritsuMax = static_cast<std::int16_t>(outputs.size() - 1);
    w.Nouritsu = std::move(outputs);
    w.Zappi = zappi;
    w.TaniSuryo = 1;
    w.TaniName = "基";
    return w;
}

typBUGA_DATA KindRates()
{
    typBUGA_DATA d;
    d.AncA1.Sakukou.intMax = 6; // loaded
    d.Genba.Hosei = test::Val({1.0f, 1.0f, 1.0f});
    d.Genba.TekkinRitu = test::Val({0.1f});
    d.Genba.Sekouryou = {20.0f, 40.0f, 2.0f};
    d.Genba.ZappiItem = {7, 10.0f};
    d.Juji = d.Genba;
    d.Renzoku = d.Genba;
    d.Fuki.Sekouryou = {30.0f, 35.0f, 40.0f, 45.0f, 50.0f, 55.0f};
    d.Fuki.ZappiItem = {7, 0.0f};
    d.GRASP.Hosei = test::Val({1.1f, 1.2f, 1.0f, 1.0f});
    d.GRASP.Sekouryou = {10.0f, 10.0f, 10.0f, 10.0f, 1.5f, 50.0f, 20.0f};
    for (typBUGA_RATE* w :
         {&d.GRASP.Pipe, &d.GRASP.Base, &d.GRASP.Plate, &d.GRASP.Protect, &d.GRASP.Basket, &d.GRASP.Waku, &d.GRASP.RC})
        *w = Work({1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {1, 10.0f});
    d.APL.Sheet = Work({0.01f, 0.0f, 0.0f, 0.02f}, {0.0f}, {1, 10.0f});
    d.APL.Sheet.TaniName = "m2";
    d.APL.Work = Work({0.1f, 0.1f, 0.1f}, {0.1234f}, {1, 10.0f});
    d.APL.SheetSekouryou = 200.0f;
    d.APL.SetSekouryou = 20.0f;
    // PUC: crew of categories 0, 2, 5 (80,000 yen a day), 8 plates a day in
    // class 3, labour misc 10 %, royalty 5 % of the plate price, items misc 2 %.
    d.PUC.Work = Work({1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 8.0f}, {1, 10.0f});
    d.PUC.SetCorr = {0.5f, 0.0f, 0.2f};
    d.PUC.Tokkyo = {3, 5.0f};
    d.PUC.ZappiItem = {7, 2.0f};
    // ACR: three classes only.
    d.ACR.Work = Work({1.0f, 0.0f, 1.0f}, {4.0f, 5.0f, 8.0f}, {1, 10.0f});
    d.ACR.ZappiItem = {7, 2.0f};
    // Fit frame: placing by a crew of 3 + 2 persons per 100 m^3, 20 m^3 a day.
    d.FF.Work = Work({1.0f, 1.0f, 1.0f}, {4.0f}, {1, 10.0f});
    d.FF.Con = Work({3.0f, 0.0f, 2.0f}, {5.0f}, {1, 10.0f});
    d.FF.Con.TaniSuryo = 100;
    d.FF.Con.TaniName = "m3";
    d.FF.ConZairyou = test::Val({1.02f});
    d.FF.ConSekouryou = 20.0f;
    d.KAL.WorkA = Work({1.0f, 1.0f, 1.0f}, {0.0f, 0.5f, 0.4f}, {1, 10.0f});
    d.KAL.WorkB = Work({1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.5f}, {1, 10.0f});
    d.KAL.Kimen[0] = Work({2.0f, 0.0f, 4.0f}, {0.0f}, {1, 5.0f});
    d.KAL.Kimen[1] = Work({2.0f, 1.0f, 4.0f}, {0.0f}, {1, 5.0f});
    d.KAL.KimenSekouryou = {100.0f, 50.0f};
    d.KAL.ZappiItem = {7, 2.0f};
    return d;
}

FrameWorksHooks KindHooks()
{
    FrameWorksHooks h;
    RegisterSiteCast(h);
    RegisterShotcrete(h);
    RegisterBlocks(h);
    RegisterGrasp(h);
    RegisterPrecastInstall(h);
    RegisterFitFrame(h);
    RegisterKoala(h);
    RegisterAnchorPanel(h);
    return h;
}

typCOND_FRAME BodyRow(std::int16_t frameNo, std::int16_t stdd1, std::int16_t stdd2, float anchors)
{
    typCOND_FRAME row;
    row.intNo = frameNo;
    row.intStdd1 = stdd1;
    row.intStdd2 = stdd2;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = anchors;
    return row;
}

// The worked frame of 69 m per 10 m, without small beams.
typCOND_FRAME SiteCastRow()
{
    typCOND_FRAME row = BodyRow(1, 1, 1, 12.0f);
    row.usrMainSize.intSpanNum = 3;
    row.usrMainSize.sglSpanL1 = 2.0f;
    row.usrMainSize.sglSpanL2 = 2.0f;
    row.usrMainSize.sglTopHari1 = 0.5f;
    row.usrMainSize.sglBtmHari1 = 0.5f;
    row.usrMainSize.sglWidth = 0.3f;
    row.usrMainSize.sglHeight = 0.3f;
    return row;
}

class KindHandlers : public ::testing::Test {
protected:
    KindHandlers()
    {
        state.PriceInfo = KindPrices();
        state.BugaData = KindRates();
        choice = MakeDefaultCondChoice(false); // 1.5 calendar days per work day
        comm.bytBroadKind = broad_kind::kFrame;
        comm.bytUnit = 1; // per 10 m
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

    // The lines of a step with the name at a level.
    std::vector<std::shared_ptr<clsAmount>> Lines(int step, std::string_view name, std::uint8_t level) const
    {
        std::vector<std::shared_ptr<clsAmount>> found;
        for (const auto& line : *frame->Base().GetAmtCol()) {
            if (line->intStepCode == step && line->strName == name && line->ItemKind() == level)
                found.push_back(line);
        }
        return found;
    }

    RodoState state;
    FrameWorksHooks hooks = KindHooks();
    typCOND_CHOICE choice;
    typCOND_COMM comm;
    std::vector<typCOND_FRAME> rows;
    std::unique_ptr<clsRodoFrame> frame;
};

TEST_F(KindHandlers, SiteCastFramePricedPerMetreFromItsThreeClasses)
{
    const clsRodoFrame& f = Run({SiteCastRow()});
    // Per metre: concrete 0.09 m^3 x 15,000 = 1,350; formwork 58.5 / 69 =
    // 0.848 m^2 x 5,000 = 4,240; rebar 0.009 t x 100,000 = 900: 6,490 yen/m.
    // 69.00 m x 6,490 = 447,810; misc 10 % of the items 44,781.
    const auto item = Lines(1, "現場打コンクリート枠工", 1);
    ASSERT_EQ(item.size(), 1u);
    EXPECT_FLOAT_EQ(item[0]->sglSuryo, 69.0f);
    EXPECT_EQ(item[0]->strKikaku, "300×300");
    EXPECT_EQ(item[0]->lngTanka, 6490);
    EXPECT_EQ(item[0]->lngKingaku, 447810);
    // Days per metre: 0.09 / 20 -> 0.005, 0.848 / 40 -> 0.021, 0.009 / 2 -> 0.005.
    EXPECT_FLOAT_EQ(item[0]->sglDay, 0.031f);
    const auto formwork = Lines(1, "型枠", 2);
    ASSERT_EQ(formwork.size(), 1u);
    EXPECT_FLOAT_EQ(formwork[0]->sglSuryo, 0.848f);
    EXPECT_EQ(f.StepKingaku(1), 447810 + 44781);
    EXPECT_FLOAT_EQ(f.sglFrameSuryo(), 69.0f);
    // No small beams: item 2 at 0 yen, and so the small-beam amount.
    EXPECT_EQ(f.lngKingakuKobari(), 0);
}

TEST_F(KindHandlers, PucInstallationProductRoyaltyAndMisc)
{
    const clsRodoFrame& f = Run({BodyRow(7, 3, 0, 12.0f)});
    // One installation: 1 / 8 = 0.125 days. Labour 0.125 x 80,000 = 10,000
    // (the crew's lines: 30,000 + 30,000 + 20,000); crane 0.125 x 60,000 =
    // 7,500; misc 10 % of labour 1,000: 18,500 yen per plate.
    const auto labour = Lines(1, "労務費", 2);
    ASSERT_EQ(labour.size(), 1u);
    EXPECT_FLOAT_EQ(labour[0]->sglSuryo, 0.125f);
    EXPECT_EQ(labour[0]->lngTanka, 80000);
    EXPECT_EQ(labour[0]->lngKingaku, 10000);
    const auto install = Lines(1, "据付工", 1);
    ASSERT_EQ(install.size(), 1u);
    EXPECT_EQ(install[0]->lngTanka, 18500);
    EXPECT_EQ(install[0]->lngKingaku, 222000);
    // 12 plates at 30,000, named by the product; royalty 5 % of the plate
    // price for 12 plates.
    const auto product = Lines(1, "PUC受圧板", 1);
    ASSERT_EQ(product.size(), 1u);
    EXPECT_EQ(product[0]->lngKingaku, 360000);
    EXPECT_EQ(product[0]->strKikaku, "PUC-3");
    const auto royalty = Lines(1, "特許権使用料", 1);
    ASSERT_EQ(royalty.size(), 1u);
    EXPECT_EQ(royalty[0]->lngKingaku, 18000);
    EXPECT_EQ(royalty[0]->strBikou, "受圧板価格の5%");
    // Misc 2 % of 600,000.
    EXPECT_EQ(f.StepKingaku(1), 222000 + 360000 + 18000 + 12000);
    // 12 x 0.125 = 1.5 work days, 2.25 -> 2.3 calendar days.
    EXPECT_FLOAT_EQ(f.StepDay(1), 2.3f);
}

TEST_F(KindHandlers, WithoutCostLinesTheAmountsAreTheSame)
{
    const std::vector<typCOND_FRAME> steps{SiteCastRow(), BodyRow(7, 3, 0, 12.0f)};
    const Yen withLines = Run(steps, 1).TotalKingaku();
    const Yen without = Run(steps, 0).TotalKingaku();
    EXPECT_EQ(withLines, 491591 + 1000 + 612000);
    EXPECT_EQ(without, withLines);
}

TEST_F(KindHandlers, EveryFamilyPricesTheSameWithAndWithoutCostLines)
{
    typCOND_FRAME shotcrete = SiteCastRow();
    shotcrete.intNo = 2;
    typCOND_FRAME grasp = BodyRow(12, 1, 1, 12.0f);
    grasp.usrMainSize.sglVert = 1.2f;
    grasp.usrMainSize.sglHeight = 0.25f;
    grasp.usrMainSize.intGRASPTekkin = 4;
    typCOND_FRAME koala = BodyRow(17, 1, 1, 3.0f);
    koala.sngKoalaKimenMenseki = 25.0f;
    typCOND_FRAME panel = BodyRow(21, 1, 1, 10.0f);
    panel.IsAPLSheetRodo = 1;
    panel.sngSheetMenseki = 2.5f;
    const std::vector<typCOND_FRAME> steps{
        SiteCastRow(), shotcrete, BodyRow(7, 3, 0, 12.0f), BodyRow(8, 1, 0, 10.0f), grasp,
        koala,         panel,     BodyRow(15, 1, 2, 12.0f)};
    std::vector<Yen> amounts;
    std::vector<float> days;
    const clsRodoFrame& with = Run(steps, 1);
    for (int s = 1; s <= 8; ++s) {
        amounts.push_back(with.StepKingaku(s));
        days.push_back(with.StepDay(s));
    }
    const clsRodoFrame& without = Run(steps, 0);
    for (int s = 1; s <= 8; ++s) {
        EXPECT_EQ(without.StepKingaku(s), amounts[static_cast<std::size_t>(s - 1)]) << "step " << s;
        EXPECT_EQ(without.StepDay(s), days[static_cast<std::size_t>(s - 1)]) << "step " << s;
    }
}

TEST_F(KindHandlers, AnOutputClassBeyondTheListIsNoValueAndTheRunGoesOn)
{
    // ACR standard 2 with 3: class 16 of a list of three.
    const clsRodoFrame& f = Run({BodyRow(15, 2, 3, 12.0f), BodyRow(7, 3, 0, 12.0f)});
    EXPECT_EQ(f.StepKingaku(1), kNoYen);
    EXPECT_EQ(f.StepKingaku(2), 612000);
}

TEST_F(KindHandlers, KoalaOfAnUnknownTypeOrSoilIsNoValueAndTheRunGoesOn)
{
    typCOND_FRAME unknownType = BodyRow(17, 4, 0, 3.0f);
    unknownType.sngKoalaKimenMenseki = 25.0f;
    typCOND_FRAME unknownSoil = BodyRow(17, 1, 0, 3.0f);
    unknownSoil.intKoalaDoshitu = 2;
    unknownSoil.sngKoalaKimenMenseki = 25.0f;
    const clsRodoFrame& f = Run({unknownType, unknownSoil, BodyRow(7, 3, 0, 12.0f)});
    EXPECT_EQ(f.StepKingaku(1), kNoYen);
    EXPECT_EQ(f.StepKingaku(2), kNoYen);
    EXPECT_EQ(f.StepKingaku(3), 612000);
}

TEST_F(KindHandlers, KoalaAssembledCrossDaysAndBaseShaping)
{
    typCOND_FRAME row = BodyRow(17, 2, 0, 3.0f);
    row.sngKoalaUnpan = 1.2f;
    row.sngKoalaKoubai = 1.1f;
    row.sngKoalaKimenMenseki = 25.0f;
    row.usrMainSize.sglVert = 2.4f;
    row.usrMainSize.sglHorz = 2.4f;
    Run({row});
    const auto labour = Lines(1, "労務費", 2);
    ASSERT_EQ(labour.size(), 2u);
    EXPECT_FLOAT_EQ(labour[0]->sglSuryo, 0.66f); // 0.5 x 1.2 x 1.1
    EXPECT_EQ(labour[0]->strBikou, "横持補正:1.2　　勾配補正:1.1");
    EXPECT_TRUE(Lines(1, "機械運転・賃料", 2).empty());
    const auto shaping = Lines(1, "基面整形工", 1);
    ASSERT_EQ(shaping.size(), 1u);
    EXPECT_FLOAT_EQ(shaping[0]->sglSuryo, 25.0f);
    EXPECT_EQ(shaping[0]->strKikaku, "2.500×10");
    EXPECT_EQ(shaping[0]->strBikou, "礫質土、砂及び砂質土、粘性土");
}

TEST_F(KindHandlers, FitFrameConcretePlacing)
{
    Run({BodyRow(8, 1, 0, 10.0f)});
    // 0.35 m^3 per frame x 10 frames.
    const auto placing = Lines(1, "コンクリート打設工", 1);
    ASSERT_EQ(placing.size(), 1u);
    EXPECT_FLOAT_EQ(placing[0]->sglSuryo, 3.5f);
    EXPECT_FLOAT_EQ(placing[0]->sglDay, 0.05f); // 1 / 20
    // Labour per 100 m^3: 3 x 30,000 + 2 x 30,000 = 150,000, 1,500 per m^3.
    const auto labour = Lines(1, "労務費", 2);
    ASSERT_EQ(labour.size(), 2u); // installation, then placing
    EXPECT_FLOAT_EQ(labour[1]->sglSuryo, 100.0f);
    EXPECT_EQ(labour[1]->lngTanka, 1500);
    EXPECT_EQ(labour[1]->lngKingaku, 150000);
}

TEST_F(KindHandlers, ShotcreteBeamsAtThePriceOfTheirSize)
{
    typCOND_FRAME row = SiteCastRow();
    row.intNo = 2;
    row.usrChildSize.sglWidth = 0.15f;
    row.usrChildSize.sglHeight = 0.15f;
    row.sglChildSetWidth = 1.0f;
    const clsRodoFrame& f = Run({row});
    // 69.00 m at 8,000 yen, 1 / 40 days per metre of 300 mm beam.
    const auto beams = Lines(1, "吹付枠工", 1);
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams[0]->lngKingaku, 552000);
    EXPECT_FLOAT_EQ(beams[0]->sglDay, 0.025f);
    // 100 m of 150 x 150 small beams at the price of size class 1.
    const auto small = Lines(1, "小梁工", 1);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0]->strKikaku, "150×150");
    EXPECT_EQ(small[0]->lngKingaku, 300000);
    EXPECT_FLOAT_EQ(small[0]->sglDay, 0.033f);
    EXPECT_EQ(f.lngKingakuKobari(), 300000);
    EXPECT_EQ(f.StepKingaku(1), 852000);
}

TEST_F(KindHandlers, ContinuousPlatePer10m)
{
    typCOND_FRAME row = BodyRow(5, 1, 1, 12.0f);
    row.usrMainSize.intSpanNum = 3;
    row.usrMainSize.sglSpanL1 = row.usrMainSize.sglSpanL2 = 2.0f;
    row.usrMainSize.sglTopHari1 = row.usrMainSize.sglBtmHari1 = 0.5f;
    row.usrMainSize.sglTopHari2 = row.usrMainSize.sglBtmHari2 = 0.5f;
    row.sglColNum = 6.0f;
    row.usrMainSize.sglHeight = 0.2f;
    row.usrMainSize.sglWidth = 0.2f;
    const clsRodoFrame& f = Run({row});
    const auto plate = Lines(1, "連続板工", 1);
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_FLOAT_EQ(plate[0]->sglSuryo, 70.0f);
    // Form 84.2 m^2 over 77 m^2 of face: 1.094 m^2 per m^2.
    const auto formwork = Lines(1, "型枠", 2);
    ASSERT_EQ(formwork.size(), 1u);
    EXPECT_FLOAT_EQ(formwork[0]->sglSuryo, 1.094f);
    EXPECT_FLOAT_EQ(f.sglFrameSuryo(), 70.0f);
}

TEST_F(KindHandlers, GraspQuantitiesAndSpecifications)
{
    typCOND_FRAME row = BodyRow(12, 1, 1, 12.0f);
    row.usrMainSize.sglVert = 1.2f;
    row.usrMainSize.sglHeight = 0.25f;
    row.usrMainSize.sglHorz = 0.4f;
    row.usrMainSize.sglBP_t = 0.012f;
    row.usrMainSize.intGRASPTekkin = 4;
    row.GRASP_c = 50.0;
    Run({row});
    const auto rc = Lines(1, "RC受圧板吹付け工", 1);
    ASSERT_EQ(rc.size(), 1u);
    EXPECT_FLOAT_EQ(rc[0]->sglSuryo, 4.752f); // 1.2 x 1.2 x 0.25 x 1.1 x 12
    EXPECT_EQ(rc[0]->strKikaku, "RC-1225");
    const auto mesh = Lines(1, "金網型枠組立据付工", 1);
    ASSERT_EQ(mesh.size(), 1u);
    EXPECT_FLOAT_EQ(mesh[0]->sglSuryo, 14.4f); // 4 x 1.2 x 0.25 x 12
    const auto plate = Lines(1, "鋼製支圧板設置工", 1);
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_EQ(plate[0]->strKikaku, "BP4012");
    // The materials have no days.
    const auto cage = Lines(1, "GRASP鉄筋籠材料", 1);
    ASSERT_EQ(cage.size(), 1u);
    EXPECT_FLOAT_EQ(cage[0]->sglDay, -1.0f);
}

TEST_F(KindHandlers, AnchorPanelSheetAndMachineDays)
{
    typCOND_FRAME row = BodyRow(21, 1, 1, 10.0f);
    row.IsAPLSheetRodo = 1;
    row.sngSheetMenseki = 2.5f;
    Run({row});
    const auto sheet = Lines(1, "透水シート敷設工", 1);
    ASSERT_EQ(sheet.size(), 1u);
    EXPECT_FLOAT_EQ(sheet[0]->sglSuryo, 25.0f);
    EXPECT_FLOAT_EQ(sheet[0]->sglDay, 0.005f); // 1 / 200
    const auto crane = Lines(1, "ラフテレーンクレーン", 3);
    ASSERT_EQ(crane.size(), 1u);
    EXPECT_FLOAT_EQ(crane[0]->sglSuryo, 0.123f);
}

TEST_F(KindHandlers, CrossBlockWithoutArmsIsNoValue)
{
    typCOND_FRAME row = BodyRow(3, 1, 1, 12.0f);
    row.usrMainSize.sglTopHari1 = row.usrMainSize.sglTopHari2 = 0.25f;
    row.usrMainSize.sglBtmHari1 = row.usrMainSize.sglBtmHari2 = 0.25f;
    row.usrMainSize.sglWidth = 1.0f;
    row.usrMainSize.sglHeight = 0.3f;
    const clsRodoFrame& f = Run({row});
    EXPECT_EQ(f.StepKingaku(1), kNoYen);
    EXPECT_EQ(f.StepDay(1), kNoSingle);
}

} // namespace reactionbody_kinds_step_test
} // namespace tarvek::estimate

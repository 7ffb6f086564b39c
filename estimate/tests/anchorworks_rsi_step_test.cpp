// One RSI step on in-test rate and price records: the work items, the
// repeated injection and the material item of an RSI row, and the material
// of the class rules and the SSL family. Expected values are worked by hand
// in the comments.

#include "estimate/engine/anchorworks/ProductParts.h"

#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/ItemsRSI.h"
#include "estimate/engine/anchorworks/MaterialCosts.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/tests/BugaSample.h"
#include "estimate/tests/PriceSample.h"

#include "testsupport/CaseName.h"
#include "testsupport/FactoryAnchorRows.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace rsi_step_test {

typBUGA_VAL Soils(float value)
{
    return test::Val(std::vector<float>(11, value));
}

std::vector<std::vector<float>> Table(int rows, int columns, float value)
{
    return std::vector<std::vector<float>>(static_cast<std::size_t>(rows),
                                           std::vector<float>(static_cast<std::size_t>(columns), value));
}

typPRICE_ITEM Item(std::int16_t code, std::int16_t no, std::string name, std::string unit)
{
    return typPRICE_ITEM{code, no, name, name, std::move(unit)};
}

// The RSI section of the rates: every crew 1 + 2 + 1 persons of labour kinds
// 0, 1, 2 (87,000 yen a day at the wages below) unless stated.
typBUGA_ANC6 RsiRates()
{
    typBUGA_ANC6 r;
    const typBUGA_VAL crew = test::Val({1.0f, 2.0f, 1.0f});
    const typBUGA_ZAPPI labourFive{1, 5.0f};

    r.Sakukou.intMax = 4;
    r.Sakukou.Hensei = std::vector<typBUGA_VAL>(5, crew);
    r.Sakukou.Buga = std::vector<std::array<typBUGA_VAL, 2>>(5, {Soils(2.0f), Soils(2.5f)});
    typBUGA_VALPAIR wear;
    wear.Val = {{Soils(0.25f), Soils(0.5f)}};
    r.Sakukou.Sonmou.Pair = {wear};
    r.Sakukou.Zappi = labourFive;
    r.Sakukou.Per = {10, "式"};

    r.Kumitate.intMax = 29;
    r.Kumitate.Hensei = std::vector<typBUGA_VAL>(30, crew);
    r.Kumitate.intRowMax = 4;
    r.Kumitate.intColMax = 29;
    r.Kumitate.Buga = Table(5, 30, 1.0f);
    r.Kumitate.intHoseiMax = 3;
    r.Kumitate.Hosei = {0.0f, 0.1f, 0.2f, 0.3f};
    r.Kumitate.Zappi = labourFive;
    r.Kumitate.Per = {10, "本"};

    r.Chunyu.Hensei = crew;
    r.Chunyu.sglNouritsu = 8.0f;
    r.Chunyu.Warimashi = Soils(1.2f);
    r.Chunyu.Zappi = labourFive;
    r.Chunyu.Per = {1, "m^3"};

    r.Kinchou.intMax = 29;
    r.Kinchou.Hensei = std::vector<typBUGA_VAL>(30, crew);
    r.Kinchou.intRowMax = 4;
    r.Kinchou.intColMax = 29;
    r.Kinchou.Buga = Table(5, 30, 0.8f);
    r.Kinchou.Zappi = labourFive;
    r.Kinchou.Per = {10, "本"};

    r.InjPipe.Hensei = crew;
    r.InjPipe.sglBuga = {0.5f, 0.6f};
    r.InjPipe.sglHosei = {0.0f, 0.05f, 0.1f, 0.15f};
    r.InjPipe.Per = {10, "本"};
    r.InjPipe.Zappi = labourFive;

    r.RepeatPour.Hensei = test::Val({1.0f, 1.0f, 1.0f});
    for (auto& a : r.RepeatPour.sglBuga)
        for (auto& b : a)
            for (auto& c : b)
                c.fill(2.0f);
    r.RepeatPour.sglHosei = 1.0f;
    r.RepeatPour.Per = {10, "m^3"};
    r.RepeatPour.Zappi = labourFive;

    r.Isetsu.Hensei = crew;
    r.Isetsu.sglNouritsu = 2.0f;
    r.Isetsu.Zappi = labourFive;
    r.Isetsu.Per = {1, "回"};

    r.Ashiba.Hensei = test::Val({1.0f, 0.0f, 2.0f, 0.0f, 3.0f});
    r.Ashiba.sglCrane = 0.5f;
    r.Ashiba.sglSekouryou = 100.0f;
    r.Ashiba.Zappi = labourFive;
    r.Ashiba.Per = {100, "空m^3"};

    r.Zappi = {7, 3.0f};
    return r;
}

// The machines of rate kind 6 (product / standard 1 / price kind), each at
// 1,000 yen a day.
const std::array<std::array<std::int16_t, 3>, 10> kMachines = {{{31, 1, 2},
                                                                {41, 1, 2},
                                                                {32, 1, 2},
                                                                {34, 1, 2},
                                                                {80, 1, 2},
                                                                {81, 1, 2},
                                                                {82, 1, 2},
                                                                {83, 1, 2},
                                                                {36, 1, 2},
                                                                {45, 3, 10}}};

void FillPrices(typPRICEINFO& info)
{
    std::vector<typPRICE_ANC> products = {{77, "RSI-F-U", "RSIグラウンドアンカー RSI-F-U"},
                                          {28, "労務", "労務"},
                                          {29, "損耗", "損耗"},
                                          {30, "生コン", "生コン"},
                                          {79, "繰返し損耗", "繰返し損耗"}};
    std::vector<typPRICE_STDD> standards = {{77, 1, 2, "RSI-F-U 2", "RSI-F-U 2本"}};
    std::vector<typPRICE_ITEM> items;
    std::vector<typPRICE_TANKA> prices;
    for (const auto& [code, s1, kind] : kMachines) {
        products.push_back({code, "機械" + std::to_string(code), "機械" + std::to_string(code)});
        standards.push_back({code, s1, 0, "規格", "規格" + std::to_string(code)});
        typPRICE_TANKA t = test::PriceRowFromItem1(code, s1, 0, {});
        t.price(kind) = 1000;
        prices.push_back(t);
    }
    // Wages of labour kinds 0 .. 10: 25,000 22,000 18,000, とび工 (4) 24,000.
    for (std::int16_t k = 0; k <= 10; ++k)
        items.push_back(Item(28, k + 1, "労務" + std::to_string(k), "人"));
    prices.push_back(test::PriceRowFromItem1(
        28, 0, 0, {25000, 22000, 18000, 20000, 24000, 20000, 20000, 20000, 20000, 30000, 30000}));
    for (std::int16_t i = 1; i <= 10; ++i)
        items.push_back(Item(29, i, "ビット" + std::to_string(i), "個"));
    prices.push_back(test::PriceRowFromItem1(29, 2, 0, std::vector<std::int32_t>(10, 5000)));
    const char* grouts[] = {"コンクリート",       "モルタル(反力体)", "セメントペースト",
                            "モルタル(アンカー)", "セメント",         "混和剤"};
    for (std::int16_t i = 1; i <= 6; ++i)
        items.push_back(Item(30, i, grouts[i - 1], "m3"));
    prices.push_back(test::PriceRowFromItem1(30, 0, 0, {15000, 16000, 17000, 18000, 12000, 300}));
    for (std::int16_t i = 1; i <= 7; ++i)
        items.push_back(Item(79, i, "繰返し損耗" + std::to_string(i), "個"));
    prices.push_back(test::PriceRowFromItem1(79, 0, 0, {1000, 2000, 3000, 4000, 5000, 6000, 7000}));
    // Product 77: part p at 1,000 p yen.
    std::vector<std::int32_t> parts;
    for (std::int16_t p = 1; p <= 19; ++p) {
        items.push_back(Item(77, p, "部品" + std::to_string(p), "個"));
        parts.push_back(1000 * p);
    }
    prices.push_back(test::PriceRowFromItem1(77, 1, 2, parts));

    typPRICE_ANCINFO common;
    common.intMtCode = 77;
    common.bytKind = static_cast<std::uint8_t>(AncInfoKind::Common);
    common.intStddCode1 = 0;
    common.intStddCode2 = 0;
    common.value(1) = 4.0f; // mortar for anchors
    for (int k = 2; k <= 5; ++k)
        common.value(k) = 1.0f;
    for (int k = 8; k <= 15; ++k)
        common.value(k) = 20.0f; // litres of one injection step
    typPRICE_ANCINFO standard;
    standard.intMtCode = 77;
    standard.bytKind = static_cast<std::uint8_t>(AncInfoKind::Standard);
    standard.intStddCode1 = 1;
    standard.intStddCode2 = 2;
    standard.value(1) = 0.8f; // kg of rust protection

    info.usrAnc.assign(std::move(products));
    info.usrStdd.assign(std::move(standards));
    info.usrItem.assign(std::move(items));
    info.usrTanka.assign(std::move(prices));
    info.usrAncInfo.assign({common, standard});
}

class RsiStep : public testing::Test {
protected:
    RsiStep()
    {
        FillPrices(state.PriceInfo);
        state.BugaData.AncA1.Sakukou.intMax = 1; // the rate record counts as loaded
        state.BugaData.AncRSI = RsiRates();
        choice.ExchangeRateType = 1;
        choice.ExchangeRate = 1.5f;
        rows = {factory_rows::RsiAnchorRow(2)};
    }

    // One run of the estimator on the rows; the cost lines stay readable.
    std::unique_ptr<clsRodoAnc> Run(std::uint8_t withItem = 1)
    {
        auto anc = std::make_unique<clsRodoAnc>(state, hooks);
        typCOND_COMM comm;
        comm.intStepNumAnc = static_cast<std::int16_t>(rows.size());
        std::vector<typCOND_ANC> copy = rows;
        anc->SetCond(choice, comm, copy, withItem);
        anc->InjectionType(1);
        anc->RepeatPourNum(3);
        anc->IsIsetu(isetu);
        anc->IsetuEntyou(10.0);
        anc->IsAshiba(false);
        anc->Rodo();
        return anc;
    }

    // The work-item line (level 1) of a name, none when absent.
    static std::shared_ptr<clsAmount> ItemLine(clsRodoAnc& anc, std::string_view name)
    {
        for (const auto& line : *anc.Base().GetAmtCol()) {
            if (line->strName == name && line->ItemKind() == kGeneralLevel)
                return line;
        }
        return nullptr;
    }

    RodoState state;
    typCOND_CHOICE choice;
    // The library's own hooks: rate kind 6 is priced by the RSI driver.
    AnchorWorksHooks hooks = DefaultAnchorWorksHooks();
    std::vector<typCOND_ANC> rows;
    bool isetu = false;
};

TEST_F(RsiStep, PricesEveryItemWithoutAMissingValue)
{
    const auto anc = Run();
    EXPECT_EQ(anc->Base().RodoKind, 6);
    EXPECT_NE(anc->StepKingaku(1), kNoYen);
    EXPECT_GT(anc->StepKingaku(1), 0);
    EXPECT_NE(anc->StepDay(1), kNoSingle);
    EXPECT_EQ(anc->TotalKingaku(), anc->StepKingaku(1));
    for (const auto& line : *anc->Base().GetAmtCol()) {
        if (line->ItemKind() == kGeneralLevel && line->intStepCode == 1)
            EXPECT_NE(line->lngKingaku, kNoYen) << line->strName;
    }
}

TEST_F(RsiStep, InjectionPipeLineByHand)
{
    // Rate 0.5 ("40,50タイプ", dt 55) + 0.05 (length class 1) = 0.55 days per
    // 10 pipes; crew 25,000 + 2 x 22,000 + 18,000 = 87,000 a day: labour
    // 47,850; misc 5 % of labour 2,392.5 -> 2,392 (halves to even); 50,242
    // per 10 pipes -> 5,024 a pipe; 10 pipes 50,240 yen.
    const auto anc = Run();
    const auto pipe = ItemLine(*anc, "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工");
    ASSERT_TRUE(pipe);
    EXPECT_EQ(pipe->strKikaku, "IP50(B)");
    EXPECT_EQ(pipe->strBikou, "削孔長≦10m");
    EXPECT_EQ(pipe->intGeoCode, 1);
    EXPECT_EQ(pipe->lngTanka, 5024);
    EXPECT_EQ(pipe->lngKingaku, 50240);
    EXPECT_EQ(anc->Amounts.SlotKingaku[30], 50240);
}

TEST_F(RsiStep, RepeatedInjectionLineByHand)
{
    // 6 m / 0.5 m x 0.001 x 20 l x 3 x 10 anchors = 7.2 m3. Per 10 m3: rate
    // 2.0 days; labour 2 x 65,000 = 130,000; eight machines of 1,000 a day:
    // 2 x 8,000 = 16,000; mortar for anchors 10 x 18,000 = 180,000; wear
    // 1,000 + ... + 7,000 = 28,000 per m3 x 10 = 280,000; 606,000 / 10 =
    // 60,600 per m3; 7.2 m3 = 436,320 yen. Free length 4 m: class 1.
    const auto anc = Run();
    const auto pour = ItemLine(*anc, "繰り返し注入工");
    ASSERT_TRUE(pour);
    EXPECT_FLOAT_EQ(pour->sglSuryo, 7.2f);
    EXPECT_EQ(pour->strKikaku, "注入回数：3");
    EXPECT_EQ(pour->strBikou, "自由長≦10m");
    EXPECT_EQ(pour->lngTanka, 60600);
    EXPECT_EQ(pour->lngKingaku, 436320);
    EXPECT_EQ(anc->Amounts.SlotKingaku[35], 436320);
}

TEST_F(RsiStep, MaterialOfOneAnchorByHand)
{
    // Parts of RSI-F-U (hole type B; L 11.5, Lb 6, Lf 4) at 1,000 p yen:
    // 11.5 x 1 + 5 x 2 + 3 + 4 + 5 + 4 x 6 + 7 + 8 + 0.8 x 9 + 0 x 11 + 2 x 13 +
    // 15 + 0 x 16 + 2 x 17 = 154.7 thousand yen an anchor; 10 anchors
    // 1,547,000 yen.
    const auto anc = Run();
    const auto material = ItemLine(*anc, "材料費");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->strKikaku, "RSI-F-U 2本");
    EXPECT_EQ(material->lngTanka, 154700);
    EXPECT_EQ(material->lngKingaku, 1547000);
    EXPECT_EQ(anc->Amounts.SlotKingaku[28], 1547000);
    EXPECT_EQ(state.ReportProductName, "RSIグラウンドアンカー RSI-F-U");
}

TEST_F(RsiStep, WithoutCostLinesTheAmountsAreTheSame)
{
    isetu = true;
    const auto with = Run(1);
    const auto without = Run(0);
    EXPECT_EQ(without->Base().GetAmtCol()->Count(), 0);
    EXPECT_EQ(without->StepKingaku(1), with->StepKingaku(1));
    EXPECT_EQ(without->StepDay(1), with->StepDay(1));
    EXPECT_EQ(without->TotalKingaku(), with->TotalKingaku());
}

TEST_F(RsiStep, DiameterClassZeroGivesNoValueAndTheRunGoesOn)
{
    rows[0].intDigFAI = 0;
    const auto anc = Run();
    const auto drilling = ItemLine(*anc, "削孔工(砂質土)");
    ASSERT_TRUE(drilling);
    EXPECT_FLOAT_EQ(drilling->sglSuryo, 80.0f);
    EXPECT_EQ(drilling->lngTanka, kNoYen);
    EXPECT_EQ(drilling->sglDay, kNoSingle);
    // No diameter, no hole volume: the grouting has no quantity.
    const auto grouting = ItemLine(*anc, "注入打設工(砂質土)");
    ASSERT_TRUE(grouting);
    EXPECT_EQ(grouting->sglSuryo, kNoSingle);
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
    EXPECT_TRUE(ItemLine(*anc, "材料費"));
}

TEST_F(RsiStep, GroutingOutputOfNoValueGivesNoDays)
{
    state.BugaData.AncRSI.Chunyu.sglNouritsu = kNoSingle;
    const auto anc = Run();
    const auto grouting = ItemLine(*anc, "注入打設工(砂質土)");
    ASSERT_TRUE(grouting);
    EXPECT_EQ(grouting->sglDay, kNoSingle);
    EXPECT_EQ(anc->StepDay(1), kNoSingle);
}

TEST_F(RsiStep, SoilOutsideTheSurchargesGivesNoQuantity)
{
    state.BugaData.AncRSI.Chunyu.Warimashi = test::Val({1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f});
    const auto anc = Run();
    const auto sand = ItemLine(*anc, "注入打設工(砂質土)");
    const auto rock = ItemLine(*anc, "注入打設工(軟岩)");
    ASSERT_TRUE(sand && rock);
    EXPECT_NE(sand->sglSuryo, kNoSingle);
    EXPECT_EQ(rock->sglSuryo, kNoSingle);
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
}

TEST_F(RsiStep, ProductClassOutsideTheSteelTableGivesNoPrice)
{
    auto& steel = state.BugaData.AncRSI.Kumitate;
    steel.intMax = 20;
    steel.Hensei.resize(21);
    steel.intColMax = 20;
    steel.Buga = Table(5, 21, 1.0f);
    const auto anc = Run();
    const auto line = ItemLine(*anc, "鋼材組立加工・挿入工");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->lngTanka, kNoYen);
    EXPECT_EQ(line->sglDay, kNoSingle);
    EXPECT_NE(ItemLine(*anc, "緊張・定着・頭部処理工")->lngTanka, kNoYen);
}

TEST_F(RsiStep, RelocationWithoutTiersGivesNoQuantity)
{
    isetu = true;
    rows[0].usrComm.intSekouDan = 0;
    const auto anc = Run();
    const auto line = ItemLine(*anc, "ボーリングマシン移設");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->sglSuryo, kNoSingle);
    EXPECT_EQ(line->strBikou, "実施施工延長10.0m毎");
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
}

TEST_F(RsiStep, LoadAndLengthClassesOfTheSteelAndTensioningLines)
{
    // Td 45 tf is load class 2; the drilled length of exactly 10 m length
    // class 1 (steel slot 13, pipe slot 30).
    const auto anc = Run();
    const auto steel = ItemLine(*anc, "鋼材組立加工・挿入工");
    ASSERT_TRUE(steel);
    EXPECT_EQ(steel->strKikaku, "130tf未満");
    EXPECT_EQ(steel->strBikou, "削孔長≦10m");
    EXPECT_NE(anc->Amounts.SlotKingaku[13], 0);
    EXPECT_EQ(ItemLine(*anc, "緊張・定着・頭部処理工")->strKikaku, "130tf未満");

    // 10.01 m drilled: length class 2, slots 31 and 14.
    rows[0].usrDigL.sglLength[8] = 2.01f;
    const auto longer = Run();
    EXPECT_EQ(ItemLine(*longer, "鋼材組立加工・挿入工")->strBikou, "10m＜削孔長≦20m");
    EXPECT_EQ(longer->Amounts.SlotKingaku[13], 0);
    EXPECT_NE(longer->Amounts.SlotKingaku[14], 0);
    EXPECT_EQ(longer->Amounts.SlotKingaku[30], 0);
    EXPECT_NE(longer->Amounts.SlotKingaku[31], 0);
}

TEST_F(RsiStep, DiameterClassFiveKeepsQuantitiesWithoutTables)
{
    rows[0].intDigFAI = 165;
    const auto anc = Run();
    const auto drilling = ItemLine(*anc, "削孔工(砂質土)");
    ASSERT_TRUE(drilling);
    EXPECT_FLOAT_EQ(drilling->sglSuryo, 80.0f);
    EXPECT_EQ(drilling->lngTanka, kNoYen);
    // Neither the drilling nor the repeated injection writes its table (the
    // only wear-material sub-lines of the step).
    for (const auto& line : *anc->Base().GetAmtCol())
        EXPECT_NE(line->strName, "損耗材料費");
    EXPECT_EQ(ItemLine(*anc, "繰り返し注入工")->sglSuryo, kNoSingle);
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
}

TEST_F(RsiStep, RepeatedInjectionHasNoMiscCostAndSkipsUnusedWear)
{
    // "接続アダプタ" (common value 3) -1.0: that wear line is left out, 2,000
    // yen less per m3: (130,000 + 16,000 + 180,000 + 260,000) / 10 = 58,600.
    state.PriceInfo.usrAncInfo.update(1, [](typPRICE_ANCINFO& r) { r.value(3) = -1.0f; });
    const auto anc = Run();
    const auto& lines = *anc->Base().GetAmtCol();
    int wearLines = 0;
    bool inTable = false;
    for (const auto& line : lines) {
        // The table follows the injection-pipe item line.
        if (line->strName == "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工") {
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        if (line->strName == "繰り返し注入工")
            break;
        EXPECT_EQ(line->bytZappi, 0) << line->strName;
        EXPECT_NE(line->strName, "諸雑費");
        if (line->strName.rfind("繰返し損耗", 0) == 0)
            ++wearLines;
    }
    EXPECT_EQ(wearLines, 6);
    EXPECT_EQ(ItemLine(*anc, "繰り返し注入工")->lngTanka, 58600);
}

TEST_F(RsiStep, RepeatedInjectionByFreeLengthClass)
{
    rows[0].sglFreeL = 30.01f;
    const auto anc = Run();
    const auto pour = ItemLine(*anc, "繰り返し注入工");
    EXPECT_EQ(pour->strBikou, "30m＜自由長");
    EXPECT_EQ(pour->intGeoCode, 4);
    EXPECT_NE(anc->Amounts.SlotKingaku[38], 0);
}

TEST_F(RsiStep, ScaffoldOfNoAreaStillGivesItsLine)
{
    rows[0].AshibaArea = 0.0;
    auto anc = std::make_unique<clsRodoAnc>(state, hooks);
    typCOND_COMM comm;
    comm.intStepNumAnc = 1;
    anc->SetCond(choice, comm, rows, 1);
    anc->IsAshiba(true);
    anc->AshibaHaba(4.5);
    anc->Rodo();
    const auto scaffold = ItemLine(*anc, "足場工");
    ASSERT_TRUE(scaffold);
    EXPECT_EQ(scaffold->sglSuryo, 0.0f);
    EXPECT_EQ(scaffold->strBikou, "足場幅4.5m");
}

TEST_F(RsiStep, ProductWithoutPartsHasNoMaterialPrice)
{
    std::vector<typPRICE_ITEM> items;
    for (const auto& item : state.PriceInfo.usrItem)
        if (item.intMtCode != 77)
            items.push_back(item);
    state.PriceInfo.usrItem.assign(items);
    const auto anc = Run();
    EXPECT_EQ(ItemLine(*anc, "材料費")->lngTanka, kNoYen);
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
}

// A class rule whose first parts test the rounding and the cleaning of
// negatives: 2.0004 -> 2.0, 2.0005 -> 2.001, -0.5 -> 0, -1.0 not written.
PartQuantity RoundingRule(std::uint8_t part, const PartInputs&)
{
    const float values[] = {2.0004f, 2.0005f, -0.5f, -1.0f};
    return PartQuantity{part < 4 ? values[part] : 0.0f, "", ""};
}

TEST_F(RsiStep, MaterialOfClassRulesRoundsToThousandths)
{
    // 2.0 x 1,000 + 2.001 x 2,000 + 0 + (part 4 out) + 0 ... = 6,002 yen.
    const auto anc = Run();
    anc->Row.ProductClass = 11;
    anc->CurItem = 9;
    const int before = anc->Base().GetAmtCol()->Count();
    EXPECT_EQ(RodoZairyou(*anc, &RoundingRule), 6002);
    // 18 part lines and the total line.
    EXPECT_EQ(anc->Base().GetAmtCol()->Count() - before, 19);
    // Without the quantity list's rules every part has no value.
    EXPECT_EQ(RodoZairyou(*anc, nullptr), kNoYen);
}

TEST_F(RsiStep, MaterialOfTheSslFamilyFromItsPartTable)
{
    // QSA parts at the prices of the fixture's record (1,000 p yen), L 11.5,
    // no packer, no pedestal, standard code 2 of 2: 11.5 x 1 + (2 + 3 + 4 + 5
    // + 6) + plate 250 x 250 x 19 mm x 7.85 = 9.321875 kg x 7 = 65.253 + 0.7 x
    // 8 + 0.2 x 9 + 11.5 x 10 thousand yen = 219,153 yen.
    const auto anc = Run();
    anc->CurAnc.intNo = kProductQSA;
    anc->CurItem = 9;
    EXPECT_EQ(RodoZairyouSSL(*anc), 219153);
    anc->CurAnc.intNo = 77;
    EXPECT_EQ(RodoZairyouSSL(*anc), kNoYen);
}

TEST_F(RsiStep, NoDrilledLengthGivesTwoEmptyLinesAndNoValue)
{
    rows[0].usrDigL.sglLength[3] = 0.0f;
    rows[0].usrDigL.sglLength[8] = 0.0f;
    const auto anc = Run();
    for (const char* name : {"削孔工", "注入打設工"}) {
        const auto line = ItemLine(*anc, name);
        ASSERT_TRUE(line) << name;
        EXPECT_EQ(line->sglSuryo, kNoSingle) << name;
        EXPECT_EQ(line->lngKingaku, kNoYen) << name;
    }
    EXPECT_EQ(anc->StepKingaku(1), kNoYen);
    EXPECT_EQ(anc->StepDay(1), kNoSingle);
}

TEST_F(RsiStep, KsAnchorPricesItsSpacers)
{
    // RSI-KS (product 78, class 29) on the same prices: spacers at a 2 m pitch
    // along the 6 m bond length, 3 and 6 of parts 6 and 7.
    FillPrices(state.PriceInfo);
    std::vector<typPRICE_ANC> products(state.PriceInfo.usrAnc.begin(), state.PriceInfo.usrAnc.end());
    products.push_back({78, "RSI-KS", "RSIグラウンドアンカー RSI-KS"});
    state.PriceInfo.usrAnc.assign(products);
    std::vector<typPRICE_ITEM> items(state.PriceInfo.usrItem.begin(), state.PriceInfo.usrItem.end());
    for (std::int16_t p = 1; p <= 19; ++p)
        items.push_back(Item(78, p, "KS部品" + std::to_string(p), "個"));
    state.PriceInfo.usrItem.assign(items);
    std::vector<typPRICE_TANKA> prices(state.PriceInfo.usrTanka.begin(), state.PriceInfo.usrTanka.end());
    prices.push_back(test::PriceRowFromItem1(78, 1, 2, std::vector<std::int32_t>(19, 100)));
    state.PriceInfo.usrTanka.assign(prices);
    typPRICE_ANCINFO common = state.PriceInfo.usrAncInfo(1);
    common.intMtCode = 78;
    common.value(2) = 2.0f;
    state.PriceInfo.usrAncInfo.append(common);
    rows[0].intNo = 78;

    const auto anc = Run();
    EXPECT_EQ(anc->Row.ProductClass, kClassRSIKS);
    const auto& lines = *anc->Base().GetAmtCol();
    float spacers = 0.0f;
    for (const auto& line : lines) {
        if (line->strName == "KS部品6" || line->strName == "KS部品7")
            spacers += line->sglSuryo;
    }
    EXPECT_EQ(spacers, 9.0f);
    // No per-standard record: part 9 has no value, so neither has the anchor.
    EXPECT_EQ(ItemLine(*anc, "材料費")->lngTanka, kNoYen);
}

} // namespace rsi_step_test
} // namespace tarvek::estimate

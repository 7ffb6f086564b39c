// The anchor-works estimator's core: the step loop and its rows, the rate
// kinds and work-item lists, misc costs, totals and summary lines, the crew,
// machine and wear sub-lines, the unit-price table and the MLIT work items.
//
// The rate and price data are a small fixture written here (the factory
// files do not carry the kind-1 rates yet); every expected amount is worked
// out by hand in the comment beside it.

#include "common/VbError.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/ItemsMLIT.h"
#include "estimate/engine/anchorworks/RateKinds.h"
#include "estimate/engine/anchorworks/UnitPriceTable.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/clsRodoCalc.h"
#include "estimate/tests/BugaSample.h"
#include "estimate/tests/PriceSample.h"
#include "testsupport/FactoryAnchorRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace {

using factory_rows::Product1Row;

// ---- the fixture data -------------------------------------------------------------

// A soil list 0..10 with values at some soil codes, 0 elsewhere.
typBUGA_VAL Soils(std::initializer_list<std::pair<int, float>> values)
{
    std::vector<float> list(11, 0.0f);
    for (const auto& [soil, value] : values)
        list[static_cast<std::size_t>(soil)] = value;
    return test::Val(list);
}

// Crew: 1 foreman (25,000), 1 special worker (22,000), 2 common labourers
// (18,000): 25,000 + 22,000 + 36,000 = 83,000 yen a day.
const typBUGA_VAL kCrew = test::Val({1.0f, 1.0f, 2.0f});
constexpr Yen kCrewPerDay = 83000;

// Prices of product 1 ("テストアンカー", standard 1-1), the labour, wear
// (diameter class 3, φ135), grout and the two kind-1 machines.
typPRICEINFO FixturePrices()
{
    typPRICEINFO info;
    info.usrAnc.assign({{1, "テストアンカー", "テストアンカー"},
                        {28, "労務", "労務"},
                        {29, "損耗", "損耗"},
                        {30, "注入材", "注入材"},
                        {31, "ボーリングマシン", "ボーリングマシン"},
                        {45, "クレーン", "ラフテレーンクレーン"},
                        {87, "未対応", "未対応"}});
    info.usrStdd.assign({{1, 1, 1, "E5-4", "E5-4"}, {31, 1, 0, "RPD", "RPD-75"}, {45, 3, 0, "25t", "25t吊"}});
    info.usrItem.assign({{28, 1, "世話役", "世話役", "人"},
                         {28, 2, "特殊作業員", "特殊作業員", "人"},
                         {28, 3, "普通作業員", "普通作業員", "人"},
                         {28, 5, "とび工", "とび工", "人"},
                         {29, 1, "ビット", "ビット", "個"},
                         {30, 3, "セメントペースト", "セメントペースト", "m3"}});
    info.usrTanka.assign({test::PriceRow(28, 0, 0, {{1, 25000}, {2, 22000}, {3, 18000}, {5, 20000}}),
                          test::PriceRow(29, 3, 0, {{1, 20000}}), test::PriceRow(30, 0, 0, {{3, 15125}}),
                          test::PriceRow(31, 1, 0, {{2, 40000}}), test::PriceRow(45, 3, 0, {{10, 60000}}),
                          test::PriceRow(1, 1, 1, {{1, 1000}})});
    typPRICE_ANCINFO common;
    common.intMtCode = 1;
    common.bytKind = static_cast<std::uint8_t>(AncInfoKind::Common);
    common.intStddCode1 = 0;
    common.intStddCode2 = 0;
    common.value(1) = 3.0f; // grout: cement paste
    info.usrAncInfo.assign({common});
    return info;
}

// The kind-1 section: drilling 0.5 days per 10 m in clay and 1.2 in soft
// rock (single tube), wear material 0 at 0.25 per 10 m of clay, labour misc
// 5 %; assembly 2.0 days per 10 anchors for site assembly below 40 tf, +0.2
// above 10 m of drilling; grouting 8 m3 a day; tensioning 1.5 days per 10
// anchors; relocation twice a day; anchor-works misc 10 %.
typBUGA_DATA FixtureRates()
{
    typBUGA_DATA data;
    typBUGA_ANC1& a = data.AncA1;
    a.Sakukou.intMax = 6;
    a.Sakukou.Hensei.assign(7, kCrew);
    a.Sakukou.Buga.assign(7, {Soils({}), Soils({})});
    a.Sakukou.Buga[3][0] = Soils({{2, 0.5f}, {8, 1.2f}});
    a.Sakukou.Buga[3][1] = Soils({{2, 0.6f}, {8, 1.4f}});
    a.Sakukou.Sonmou.Pair[0].intMax = 0;
    a.Sakukou.Sonmou.Pair[0].Val[0] = {Soils({{2, 0.25f}, {8, 0.5f}}), Soils({{2, 0.3f}, {8, 0.6f}})};
    a.Sakukou.Zappi = {1, 5.0f};
    a.Sakukou.Per = {10, "式"};

    a.Kumitate.intMax = 1;
    a.Kumitate.Hensei.assign(2, kCrew);
    a.Kumitate.intRowMax = 9;
    a.Kumitate.intColMax = 1;
    a.Kumitate.Buga.assign(10, std::vector<float>(2, 3.0f));
    a.Kumitate.Buga[1][1] = 2.0f;
    a.Kumitate.intHoseiMax = 3;
    a.Kumitate.Hosei = {0.0f, 0.0f, 0.2f, 0.5f};
    a.Kumitate.Zappi = {1, 3.0f};
    a.Kumitate.Per = {10, "本"};

    a.Chunyu.Hensei = kCrew;
    a.Chunyu.sglNouritsu = 8.0f;
    a.Chunyu.Warimashi = Soils({{2, 1.3f}, {8, 1.1f}});
    a.Chunyu.Zappi = {7, 2.0f};
    a.Chunyu.Per = {1, "m3"};

    a.Kinchou.intMax = 1;
    a.Kinchou.Hensei.assign(2, kCrew);
    a.Kinchou.intRowMax = 4;
    a.Kinchou.intColMax = 1;
    a.Kinchou.Buga.assign(5, std::vector<float>(2, 1.5f));
    a.Kinchou.Zappi = {1, 5.0f};
    a.Kinchou.Per = {10, "本"};

    a.Isetsu.Hensei = kCrew;
    a.Isetsu.sglNouritsu = 2.0f;
    a.Isetsu.Zappi = {4, 3.0f};
    a.Isetsu.Per = {1, "回"};

    a.Ashiba.Hensei = test::Val({1.0f, 0.0f, 2.0f, 0.0f, 3.0f});
    a.Ashiba.sglCrane = 0.5f;
    a.Ashiba.sglSekouryou = 50.0f;
    a.Ashiba.Zappi = {1, 5.0f};
    a.Ashiba.Per = {100, "空m3"};

    a.Zappi = {0, 10.0f};
    return data;
}

// Material of one anchor: the parts of the anchor are another branch's
// item; here a fixed price stands in for them.
constexpr Yen kMaterialPerAnchor = 50000;

AnchorWorksHooks FixtureHooks()
{
    AnchorWorksHooks hooks = DefaultAnchorWorksHooks();
    hooks.Zairyou = [](clsRodoAnc&) -> Yen { return kMaterialPerAnchor; };
    return hooks;
}

typCOND_ANC IdleRow()
{
    typCOND_ANC row = Product1Row({{2, 10.0f}});
    row.usrComm.bytIsWork = 0;
    return row;
}

class AnchorWorks : public ::testing::Test {
protected:
    AnchorWorks()
    {
        state.PriceInfo = FixturePrices();
        state.BugaData = FixtureRates();
        choice = MakeDefaultCondChoice(false); // 30 calendar days per 20 work days: 1.5
        choice.bytDigTypeANC = 0;              // single tube but in rock
        choice.bytAssembleType = 0;            // site assembly
        choice.IsIsetu = 0;
        choice.IsAshiba = 0;
        comm.bytBroadKind = broad_kind::kAnchor;
    }

    // Runs an estimator on the rows; the estimator stays for the checks.
    clsRodoAnc& Run(std::vector<typCOND_ANC> rowsIn, std::uint8_t withItem = 1)
    {
        rows = std::move(rowsIn);
        comm.intStepNumAnc = static_cast<std::int16_t>(rows.size());
        anc = std::make_unique<clsRodoAnc>(state, hooks);
        anc->SetCond(choice, comm, rows, withItem);
        anc->IsIsetu(isetu);
        anc->IsetuEntyou(10.0);
        anc->IsAshiba(ashiba);
        anc->AshibaHaba(4.5);
        anc->Rodo();
        return *anc;
    }

    // The work-item lines (level 1) of a step with the name.
    std::vector<std::shared_ptr<clsAmount>> LinesOfStep(int step, std::string_view name) const
    {
        std::vector<std::shared_ptr<clsAmount>> found;
        for (const auto& line : *anc->Base().GetAmtCol()) {
            if (line->intStepCode == step && line->strName == name && line->ItemKind() == kGeneralLevel)
                found.push_back(line);
        }
        return found;
    }

    RodoState state;
    AnchorWorksHooks hooks = FixtureHooks();
    typCOND_CHOICE choice;
    typCOND_COMM comm;
    std::vector<typCOND_ANC> rows;
    std::unique_ptr<clsRodoAnc> anc;
    bool isetu = false;
    bool ashiba = false;
};

// ---- the MLIT works, end to end ------------------------------------------------------

TEST_F(AnchorWorks, AThreeStepMlitCaseHasAHandCheckedDrillingLineAndTotalsThatSumTheSteps)
{
    const clsRodoAnc& est =
        Run({Product1Row({{2, 10.0f}}), Product1Row({{2, 10.0f}, {8, 2.0f}}), Product1Row({{2, 12.0f}})});
    EXPECT_EQ(est.Base().RodoKind, 1);

    // Step 1, drilling in clay: 10 m x 5 anchors = 50.000 m. Its table for
    // 10 m: labour 0.5 days x 83,000 = 41,500; machine 0.5 days x 40,000 =
    // 20,000; wear 10 m x 500 yen/m (0.25 x 20,000 per 10 m) = 5,000; misc
    // 5 % of labour = 2,075. Total 68,575 / 10 m = 6,857.5, half up 6,858
    // yen/m. Line: 50 x 6,858 = 342,900 yen; 0.05 days/m gives 2.5 days,
    // x 1.5 = 3.75, to 3.8 calendar days.
    const auto drilling = LinesOfStep(1, "削孔工(粘性土)");
    ASSERT_EQ(drilling.size(), 1u);
    EXPECT_EQ(drilling[0]->strKikaku, "φ135");
    EXPECT_EQ(drilling[0]->strBikou, "ロータリーパーカッション式");
    EXPECT_FLOAT_EQ(drilling[0]->sglSuryo, 50.0f);
    EXPECT_EQ(drilling[0]->lngTanka, 6858);
    EXPECT_EQ(drilling[0]->lngKingaku, 342900);
    EXPECT_FLOAT_EQ(drilling[0]->sglDay, 0.05f);
    EXPECT_FLOAT_EQ(drilling[0]->sglCalendar, 3.8f);
    EXPECT_EQ(drilling[0]->intKouhiCode, 1);
    EXPECT_EQ(drilling[0]->intGeoCode, 2);

    // Soft rock makes step 2 a double-tube step.
    EXPECT_EQ(LinesOfStep(2, "削孔工(軟岩)").size(), 1u);

    Yen sum = 0;
    float days = 0.0f;
    for (int s = 1; s <= 3; ++s) {
        const auto total = LinesOfStep(s, kTotalLineName);
        ASSERT_FALSE(total.empty());
        // The step total line closes the step: its amount is the step amount.
        EXPECT_EQ(total.back()->lngKingaku, est.StepKingaku(s)) << "step " << s;
        EXPECT_GT(est.StepKingaku(s), 0);
        sum += est.StepKingaku(s);
        days += est.StepDay(s);
    }
    EXPECT_EQ(est.TotalKingaku(), sum);
    EXPECT_FLOAT_EQ(est.TotalDay(), days);
    EXPECT_EQ(state.ReportProductName, "テストアンカー");
    EXPECT_FLOAT_EQ(est.sglFreeTyo(), 8.0f);
}

TEST_F(AnchorWorks, StepOneAddsUpItemByItem)
{
    const clsRodoAnc& est = Run({Product1Row({{2, 10.0f}})});
    // Drilling 342,900 (above). Assembly: 2.0 days x 83,000 = 166,000 + 3 %
    // = 4,980; 170,980 / 10 = 17,098 x 5 = 85,490. Grouting in clay:
    // 0.135^2 x 0.7853982 x 50 m x 1.3 = 0.930 m3; its table for 1 m3:
    // labour 0.125 x 83,000 = 10,375, cement paste 1 x 15,125, misc 2 % of
    // all 25,500 = 510: 26,010 yen/m3; 0.93 x 26,010 = 24,189.3 -> 24,189.
    // Tensioning: 1.5 x 83,000 = 124,500 + 5 % 6,225 = 130,725 / 10 =
    // 13,072.5 -> 13,073 x 5 = 65,365. Material 5 x 50,000 = 250,000.
    // Works misc 10 % of 767,944 = 76,794.4 -> 76,794. Step 844,738.
    const auto grouting = LinesOfStep(1, "注入打設工(粘性土)");
    ASSERT_EQ(grouting.size(), 1u);
    EXPECT_FLOAT_EQ(grouting[0]->sglSuryo, 0.93f);
    EXPECT_EQ(grouting[0]->lngTanka, 26010);
    EXPECT_EQ(grouting[0]->lngKingaku, 24189);
    const auto assembly = LinesOfStep(1, "アンカー加工・組立、挿入工");
    ASSERT_EQ(assembly.size(), 1u);
    EXPECT_EQ(assembly[0]->lngKingaku, 85490);
    EXPECT_EQ(assembly[0]->strKikaku, "40tf未満");
    EXPECT_EQ(assembly[0]->strBikou, "削孔長≦10m");
    EXPECT_EQ(assembly[0]->intGeoCode, 1) << "the drilled-length class stands in the soil field";
    EXPECT_EQ(LinesOfStep(1, "緊張・定着・頭部処理工").at(0)->lngKingaku, 65365);
    EXPECT_EQ(LinesOfStep(1, "材料費").at(0)->lngKingaku, 250000);
    const auto misc = LinesOfStep(1, "諸雑費");
    ASSERT_FALSE(misc.empty());
    EXPECT_EQ(misc.back()->lngKingaku, 76794);
    EXPECT_EQ(misc.back()->intKouhiCode, 8);
    EXPECT_EQ(est.StepKingaku(1), 844738);
    EXPECT_EQ(est.TotalKingaku(), 844738);
}

TEST_F(AnchorWorks, WithoutCostLinesTheAmountsAreTheSame)
{
    isetu = true;
    const std::vector<typCOND_ANC> steps{Product1Row({{2, 10.0f}}), Product1Row({{2, 10.0f}, {8, 2.0f}}),
                                         Product1Row({{2, 12.0f}})};
    const clsRodoAnc& with = Run(steps, 1);
    const Yen total = with.TotalKingaku();
    const float days = with.TotalDay();
    std::vector<Yen> stepAmounts;
    for (int s = 1; s <= 3; ++s)
        stepAmounts.push_back(with.StepKingaku(s));

    const clsRodoAnc& without = Run(steps, 0);
    EXPECT_EQ(without.Base().GetAmtCol()->Count(), 0);
    EXPECT_EQ(without.TotalKingaku(), total);
    EXPECT_FLOAT_EQ(without.TotalDay(), days);
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(without.StepKingaku(s), stepAmounts[static_cast<std::size_t>(s - 1)]) << "step " << s;
}

TEST_F(AnchorWorks, TheSummaryLinesSumTheStepsPerSoil)
{
    Run({Product1Row({{2, 10.0f}}), Product1Row({{2, 10.0f}, {8, 2.0f}})});
    std::vector<std::shared_ptr<clsAmount>> summary;
    for (const auto& line : *anc->Base().GetAmtCol()) {
        if (line->intStepCode == 0)
            summary.push_back(line);
    }
    const auto named = [&](std::string_view name) -> std::shared_ptr<clsAmount> {
        for (const auto& line : summary) {
            if (line->strName == name)
                return line;
        }
        return nullptr;
    };
    const auto clay = named("削孔工(粘性土)");
    ASSERT_TRUE(clay);
    EXPECT_FLOAT_EQ(clay->sglSuryo, 100.0f) << "50 m of each step";
    ASSERT_TRUE(named("削孔工(軟岩)"));
    EXPECT_FALSE(named("削孔工(砂質土)")) << "a soil without lines gives no line";
    const auto total = named(kTotalLineName);
    ASSERT_TRUE(total);
    EXPECT_EQ(total->lngKingaku, anc->TotalKingaku());
    // Anchor length 12 m (4 m bond + 8 m free) x 5 anchors per step.
    EXPECT_EQ(total->strBikou, "総アンカー長120.00m");
}

// ---- the mends -----------------------------------------------------------------------

TEST_F(AnchorWorks, StepsAreKeptByRowAndARowWithoutWorksCostsNothing)
{
    const Yen first = Run({Product1Row({{2, 10.0f}})}).StepKingaku(1);
    const Yen third = Run({Product1Row({{2, 12.0f}})}).StepKingaku(1);

    const clsRodoAnc& est = Run({Product1Row({{2, 10.0f}}), IdleRow(), Product1Row({{2, 12.0f}})});
    EXPECT_EQ(est.StepKingaku(1), first);
    EXPECT_EQ(est.StepKingaku(2), 0);
    EXPECT_EQ(est.StepDay(2), 0.0f);
    EXPECT_EQ(est.StepKingaku(3), third);
    EXPECT_EQ(est.TotalKingaku(), first + third);
    EXPECT_EQ(est.StepKingaku(4), -9999999) << "outside the rows";
}

TEST_F(AnchorWorks, TheDriverHandsTheStepsOnByRow)
{
    const Yen first = Run({Product1Row({{2, 10.0f}})}).StepKingaku(1);
    state.Estimators.RegisterAnchorWorks([this](RodoState& s) { return std::make_unique<clsRodoAnc>(s, hooks); });
    clsRodoCalc calc(state);
    // The new driver marks the data not loaded; the fixture stands in for the
    // files.
    state.PriceInfo = FixturePrices();
    state.BugaData = FixtureRates();
    std::vector<typCOND_ANC> steps{Product1Row({{2, 10.0f}}), IdleRow(), Product1Row({{2, 10.0f}}), IdleRow()};
    comm.intStepNumAnc = 4;
    const typRODO_RESULT res = calc.Keisan(choice, comm, steps, {}, 1);
    EXPECT_EQ(res.bytRodoKind, 1);
    ASSERT_EQ(res.lngSumAncStep.Size(), 4);
    EXPECT_EQ(res.lngSumAncStep(1), first);
    EXPECT_EQ(res.lngSumAncStep(2), 0);
    EXPECT_EQ(res.lngSumAncStep(3), first);
    EXPECT_EQ(res.lngSumAncStep(4), 0);
    EXPECT_EQ(res.lngSumAnc, 2 * first);
    EXPECT_FLOAT_EQ(res.sglFreeL, 8.0f);
    EXPECT_TRUE(calc.GetDirOrovAmtCol());
}

TEST(AnchorWorksRegistration, TheLibraryMakesTheAnchorWorksEstimator)
{
    RodoState state;
    ASSERT_TRUE(state.Estimators.IsRegistered(EstimatorKind::AnchorWorks));
    const std::unique_ptr<AnchorWorksEstimator> made = state.Estimators.MakeAnchorWorks(state);
    EXPECT_NE(dynamic_cast<clsRodoAnc*>(made.get()), nullptr);
    EXPECT_TRUE(state.Estimators.IsRegistered(EstimatorKind::Maintenance));
    const AnchorWorksHooks& hooks = DefaultAnchorWorksHooks();
    EXPECT_EQ(hooks.Drivers[rate_kind::kMLIT], &RodoAncKijun);
    for (const std::uint8_t kind : {rate_kind::kNM, rate_kind::kSSL, rate_kind::kRSI})
        EXPECT_NE(hooks.Drivers[kind], nullptr) << "kind " << int(kind);
    for (const std::uint8_t kind : {rate_kind::kNone, rate_kind::kJAA, rate_kind::kAramid})
        EXPECT_EQ(hooks.Drivers[kind], nullptr) << "kind " << int(kind);
    EXPECT_NE(hooks.Zairyou, nullptr);
    EXPECT_NE(hooks.MakeListAncSuuryou, nullptr);
}

TEST_F(AnchorWorks, TheKindOfTheLastEstimatedRowStandsAfterTrailingRowsWithoutWorks)
{
    const clsRodoAnc& est = Run({Product1Row({{2, 10.0f}}), IdleRow()});
    EXPECT_EQ(est.Base().RodoKind, 1) << "not 0 (未対応材料)";
    bool summaryWritten = false;
    for (const auto& line : *est.Base().GetAmtCol())
        summaryWritten = summaryWritten || line->intStepCode == 0;
    EXPECT_TRUE(summaryWritten);
}

TEST_F(AnchorWorks, KindsThatPriceNothingReportNoValueAndNoSummary)
{
    struct Case {
        const char* what;
        std::int16_t product;
        std::uint8_t method;
        std::uint8_t kind;
    };
    for (const Case c :
         {Case{"product 87", 87, 0, 0}, Case{"association rates", 1, 1, 2}, Case{"aramid FRP", 18, 0, 4}}) {
        choice.bytMethodANC = c.method;
        typCOND_ANC row = Product1Row({{2, 10.0f}});
        row.intNo = c.product;
        const clsRodoAnc& est = Run({row});
        EXPECT_EQ(est.Base().RodoKind, c.kind) << c.what;
        EXPECT_EQ(est.StepKingaku(1), -9999999) << c.what;
        EXPECT_EQ(est.StepDay(1), -9.0e10f) << c.what;
        EXPECT_EQ(est.TotalKingaku(), -9999999) << c.what;
        EXPECT_EQ(est.Base().GetAmtCol()->Count(), 0) << c.what;
    }
}

TEST_F(AnchorWorks, AKindWhoseItemsAreNotWiredGivesNoValue)
{
    typCOND_ANC row = Product1Row({{2, 10.0f}});
    row.intNo = 17; // the NM anchor
    hooks.Drivers[rate_kind::kNM] = nullptr;
    const clsRodoAnc& est = Run({row});
    EXPECT_EQ(est.Base().RodoKind, 3);
    EXPECT_EQ(est.TotalKingaku(), -9999999);
}

TEST_F(AnchorWorks, RowsAreCountedUpToTheCallersFiveHundred)
{
    const clsRodoAnc& est = Run(std::vector<typCOND_ANC>(300, IdleRow()));
    EXPECT_EQ(est.StepNum(), 300);
    EXPECT_EQ(est.StepKingaku(300), 0);
    EXPECT_EQ(est.TotalKingaku(), 0);

    std::vector<typCOND_ANC> tooMany(501, IdleRow());
    clsRodoAnc other(state, hooks);
    try {
        other.SetCondAnc(tooMany, 501);
        ADD_FAILURE() << "501 rows were taken";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kOverflow);
    }
}

TEST_F(AnchorWorks, ZeroTiersOrIntervalGiveTheRelocationLineNoValue)
{
    isetu = true;
    typCOND_ANC row = Product1Row({{2, 10.0f}});
    row.usrComm.intSekouDan = 0;
    const clsRodoAnc& est = Run({row});
    const auto relocation = LinesOfStep(1, "ボーリングマシン移設");
    ASSERT_EQ(relocation.size(), 1u);
    EXPECT_EQ(relocation[0]->sglSuryo, -9.0e10f);
    EXPECT_EQ(est.StepKingaku(1), -9999999);
}

TEST_F(AnchorWorks, ADrilledRowWithoutADiameterClassHasNoValue)
{
    typCOND_ANC row = Product1Row({{2, 10.0f}});
    row.intDigFAI = 0;
    const clsRodoAnc& est = Run({row});
    EXPECT_EQ(est.Row.DigFaiKind, 0);
    EXPECT_EQ(LinesOfStep(1, "削孔工(粘性土)").at(0)->lngTanka, -9999999);
    EXPECT_EQ(LinesOfStep(1, "注入打設工(粘性土)").at(0)->sglSuryo, -9.0e10f);
    EXPECT_EQ(est.StepKingaku(1), -9999999);
}

TEST_F(AnchorWorks, StepsAndTotalsTooLargeForAStoredLongHaveNoValue)
{
    // Each line is within the 999,999,999 cap; a step of three such lines is
    // not a Long, nor are two steps of 1.5 billion together.
    hooks.Drivers[rate_kind::kMLIT] = [](clsRodoAnc& a) {
        a.Amounts.SlotKingaku[1] = 999999999;
        a.Amounts.SlotKingaku[2] = a.GetAncNum() > 6.0f ? 999999999 : 500000001;
        a.Amounts.SlotKingaku[3] = a.GetAncNum() > 6.0f ? 999999999 : 0;
    };
    typCOND_ANC big = Product1Row({{2, 10.0f}});
    big.usrComm.sglAncNum = 7.0f;
    const clsRodoAnc& est = Run({big, Product1Row({{2, 10.0f}}), Product1Row({{2, 10.0f}})});
    EXPECT_EQ(est.StepKingaku(1), -9999999);
    EXPECT_EQ(est.StepKingaku(2), 1500000000);
    EXPECT_EQ(est.TotalKingaku(), -9999999);

    const clsRodoAnc& two = Run({Product1Row({{2, 10.0f}}), Product1Row({{2, 10.0f}})});
    EXPECT_EQ(two.TotalKingaku(), -9999999) << "3,000,000,000 does not fit";
}

TEST_F(AnchorWorks, MoneyIsFormedInDoubleAndRoundedOnce)
{
    Run({IdleRow()});
    anc->Base().curstep(1);
    anc->CurItem = 1;
    anc->Items.Name[1] = "削孔工";
    // 1234.5 m at 15,125 yen = 18,671,812.5, half up 18,671,813 (a Single
    // product would lose the last yen).
    EXPECT_EQ(anc->AddItemLine("", 1234.5f, 15125, "", kNoSingle, -1), 18671813);
}

// ---- rows ---------------------------------------------------------------------------------

TEST_F(AnchorWorks, DiameterClassesOfTheDrillingDiameter)
{
    struct Case {
        std::int16_t diameter;
        std::uint8_t kind;
        std::int16_t size;
    };
    for (const Case c : {Case{102, 1, 90}, Case{103, 2, 115}, Case{135, 3, 135}, Case{176, 6, 999}, Case{0, 0, -1}}) {
        typCOND_ANC row = Product1Row({{2, 10.0f}});
        row.intNo = 87; // priced by no kind: only the row is prepared
        row.intDigFAI = c.diameter;
        const clsRodoAnc& est = Run({row});
        EXPECT_EQ(est.Row.DigFaiKind, c.kind) << c.diameter;
        EXPECT_EQ(est.Row.DigFaiSize, c.size) << c.diameter;
    }
}

TEST_F(AnchorWorks, SetCondNormalisesTheCallersRows)
{
    typCOND_ANC row = Product1Row({{2, -3.0f}});
    row.intStdd2 = -7;
    row.sglFreeL = 0.0f;
    std::vector<typCOND_ANC> caller{row};
    comm.intStepNumAnc = 1;
    clsRodoAnc est(state, hooks);
    est.SetCond(choice, comm, caller, 1);
    EXPECT_EQ(caller[0].usrDigL.sglLength[2], -9.0e10f);
    EXPECT_EQ(caller[0].intStdd2, -1);
    EXPECT_EQ(caller[0].sglFreeL, -9.0e10f);
}

TEST_F(AnchorWorks, AMissingFreeLengthComesFromTheHole)
{
    typCOND_ANC row = Product1Row({{2, 10.0f}});
    row.sglFreeL = 0.0f; // becomes no value
    const clsRodoAnc& est = Run({row});
    // 0.5 m frame + 10 m hole - 4 m bond = 6.5 m.
    EXPECT_FLOAT_EQ(est.sglFreeTyo(), 6.5f);
    EXPECT_FLOAT_EQ(est.Row.AncLen, 10.5f);
    EXPECT_FLOAT_EQ(est.Row.TendonLen, 11.5f);
}

// ---- rate kinds and work-item lists ----------------------------------------------------

TEST(RateKinds, ProductClassesAndRateKinds)
{
    struct Case {
        std::int16_t product;
        std::uint8_t method;
        std::uint8_t productClass;
        std::uint8_t kind;
    };
    for (const Case c :
         {Case{85, 0, 11, 1}, Case{11, 0, 11, 1}, Case{87, 0, 31, 0}, Case{17, 0, 17, 3}, Case{17, 1, 17, 3},
          Case{1, 1, 1, 2}, Case{1, 2, 1, 0}, Case{5, 0, 5, 5}, Case{70, 1, 26, 5}, Case{89, 0, 33, 5},
          Case{77, 0, 28, 6}, Case{78, 0, 29, 6}, Case{18, 0, 18, 4}, Case{300, 0, 0, 0}}) {
        const std::uint8_t productClass = ProductClassOf(c.product);
        EXPECT_EQ(productClass, c.productClass) << c.product;
        EXPECT_EQ(RateKindOf(productClass, c.method), c.kind) << c.product << " method " << int(c.method);
    }
}

TEST_F(AnchorWorks, ItemListsFollowTheConditions)
{
    isetu = false;
    Run({Product1Row({{2, 10.0f}})});
    EXPECT_EQ(anc->Items.Count, 9);
    EXPECT_EQ(anc->Items.Name[5], "") << "relocation not counted";
    EXPECT_EQ(anc->Items.Name[9], kTotalLineName);
    EXPECT_EQ(anc->Items.TableQty[1], 10);
    EXPECT_EQ(anc->Items.SumKind[2], 6);
    const std::array<std::uint8_t, 10> single{1, 0, 0, 1, 1, 1, 0, 1, 0, 0};
    EXPECT_EQ(anc->Items.SonmoUse, single);

    Run({Product1Row({{2, 10.0f}, {9, 1.0f}})});
    const std::array<std::uint8_t, 10> doubleTube{1, 1, 1, 0, 1, 0, 1, 1, 1, 1};
    EXPECT_EQ(anc->Row.DigType, 1);
    EXPECT_EQ(anc->Items.SonmoUse, doubleTube);
    EXPECT_EQ(anc->Machines.size(), 3u);
    EXPECT_EQ(anc->Machines[2].PriceKind, 10);
    EXPECT_NE(anc->Machines[2].PriceIndex, 0);
}

TEST_F(AnchorWorks, CobblesMakeADoubleTubeStepOnlyForTheNmAnchor)
{
    hooks.Drivers[rate_kind::kNM] = [](clsRodoAnc&) {};
    typCOND_ANC row = Product1Row({{7, 3.0f}});
    EXPECT_EQ(Run({row}).Row.DigType, 0);
    row.intNo = 17;
    EXPECT_EQ(Run({row}).Row.DigType, 1);
}

TEST_F(AnchorWorks, TheSslFamilyNamesItsItemsByProduct)
{
    hooks.Drivers[rate_kind::kSSL] = [](clsRodoAnc&) {};
    isetu = ashiba = true;
    typCOND_ANC row = Product1Row({{2, 10.0f}});
    row.intNo = 89;
    Run({row});
    EXPECT_EQ(anc->Items.Name[2], "");
    EXPECT_EQ(anc->Items.Name[5], "");
    EXPECT_EQ(anc->Items.SlotMap[3], 11);
    row.intNo = 70;
    Run({row});
    for (int i = 1; i <= 12; ++i)
        EXPECT_FALSE(anc->Items.Name[static_cast<std::size_t>(i)].empty()) << i;
    EXPECT_EQ(anc->Items.SlotMap[4], 13);
}

// ---- misc costs, totals --------------------------------------------------------------

class TableLines : public AnchorWorks {
protected:
    TableLines()
    {
        Run({IdleRow()});
        anc->Base().SetAmountColStep(0);
        anc->Base().curstep(1);
        anc->Base().RoumuPriceIndex = FindPriceIndex(state.PriceInfo, kMtCodeLabour, 0, 0);
    }
    Yen LastAmount() const { return anc->Base().GetAmtCol()->LastItem()->lngKingaku; }
    std::string LastRemarks() const { return anc->Base().GetAmtCol()->LastItem()->strBikou; }
};

TEST_F(TableLines, TheMiscLineIsARateOfItsBase)
{
    anc->Base().AddAmt(2, 1, "労務費", "", "日", 1.0f, 10000, kNoYen, "", kNoSingle, kNoSingle);
    anc->AddZappiLine(2, {1, 5.0f}, 0);
    EXPECT_EQ(LastAmount(), 500);
    EXPECT_EQ(LastRemarks(), "労務費の5%");
    anc->AddZappiLine(2, {0, -1.0f}, 0);
    EXPECT_EQ(LastAmount(), -9999999);
    EXPECT_EQ(LastRemarks(), "");
}

TEST(HalfEvenYen, HalvesGoToTheEvenYen)
{
    EXPECT_EQ(HalfEvenYen(308.625), 309);
    EXPECT_EQ(HalfEvenYen(0.5), 0);
    EXPECT_EQ(HalfEvenYen(1.5), 2);
    EXPECT_EQ(HalfEvenYen(2.5), 2);
}

TEST_F(TableLines, ClassAndStepMiscAmounts)
{
    anc->Amounts.ClassKingaku[1] = 12345;
    EXPECT_EQ(anc->CalcZappiByClass({1, 2.5f}), 309) << "308.625";
    anc->Amounts.ClassKingaku[1] = 20;
    EXPECT_EQ(anc->CalcZappiByClass({1, 2.5f}), 0) << "0.5";
    anc->Amounts.ClassKingaku[1] = 60;
    EXPECT_EQ(anc->CalcZappiByClass({1, 2.5f}), 2) << "1.5";
    EXPECT_EQ(anc->CalcZappiByClass({1, kNoSingle}), -9999999);
    anc->Amounts.ClassKingaku[2] = 40;
    anc->Amounts.ClassKingaku[3] = 1000;
    EXPECT_EQ(anc->CalcZappiByClass({4, 10.0f}), 10) << "labour + machine";
    EXPECT_EQ(anc->CalcZappiByClass({0, 10.0f}), 0) << "no base";
    anc->Amounts.SlotKingaku[1] = 1000;
    anc->Amounts.SlotKingaku[7] = 3000;
    EXPECT_EQ(anc->CalcZappiByStep({0, 10.0f}), 400);
    anc->Amounts.SlotKingaku[9] = kNoYen;
    EXPECT_EQ(anc->CalcZappiByStep({0, 10.0f}), -9999999);
}

TEST_F(TableLines, TheTotalLineShowsThePricePerUnit)
{
    anc->Base().AddAmt(2, 1, "労務費", "", "日", 1.0f, 123456, kNoYen, "", kNoSingle, kNoSingle);
    anc->AddTotalLine(2, "m", 10.0f, "", 1);
    EXPECT_EQ(LastRemarks(), "1m当り=12,346円");
    EXPECT_EQ(LastAmount(), 123456);
}

TEST_F(TableLines, TheStepTotalLineShowsTheTotalAnchorLength)
{
    comm.bytUnit = estimate_unit::kPer10m;
    anc->Base().SetCondComm(comm);
    anc->Row.AncLen = 12.5f;
    anc->CurAnc.usrComm.sglHorzSpace = 2.5f;
    anc->Base().AddAmt(1, 1, "削孔工", "", "m", 1.0f, 1000, kNoYen, "", kNoSingle, kNoSingle);
    anc->AddTotalLine(1, "", 1.0f, "", 9);
    EXPECT_EQ(LastRemarks(), "総アンカー長50.00m");
    anc->CurAnc.usrComm.sglHorzSpace = 0.0f;
    anc->AddTotalLine(1, "", 1.0f, "", 9);
    EXPECT_EQ(LastRemarks(), "総アンカー長12.50m");
}

TEST_F(TableLines, SlotSumsStopAtTheMarkers)
{
    anc->Amounts.SlotDay[1] = 2.0f;
    anc->Amounts.SlotDay[4] = -1.0f;
    EXPECT_EQ(anc->SumSlotDay(), -1.0f);
    anc->Amounts.SlotDay[4] = 1.5f;
    EXPECT_FLOAT_EQ(anc->SumSlotDay(), 3.5f);
    anc->Amounts.SlotKingaku[2] = kNoYen;
    EXPECT_EQ(anc->SumSlotKingaku(), -9999999);
}

TEST_F(TableLines, ClosingATableGivesItsLinesTheirKinds)
{
    anc->Base().AddAmt(1, 1, "削孔工", "", "m", 1.0f, 1000, kNoYen, "", kNoSingle, kNoSingle);
    anc->CloseItemTable(1, {7, 10.0f}, "", 1.0f, "", 8);
    const auto& lines = *anc->Base().GetAmtCol();
    const int n = lines.Count();
    EXPECT_EQ(lines.Item(n - 1)->intKouhiCode, 8);
    EXPECT_EQ(lines.Item(n - 1)->lngKingaku, 100);
    EXPECT_EQ(lines.Item(n)->intKouhiCode, 9);
    EXPECT_EQ(lines.Item(n)->lngKingaku, 1100);

    anc->Base().WithItem(0);
    EXPECT_EQ(anc->CloseItemTable(1, {7, 10.0f}, "", 1.0f, "", 8), 0);
    EXPECT_EQ(anc->CloseItemTableNoZappi(2, "", 1.0f, ""), 0);
    EXPECT_EQ(anc->Base().GetAmtCol()->Count(), n);
}

// ---- crew, machine and wear sub-lines ------------------------------------------------

TEST_F(TableLines, ACrewPricesItsDayOrItsTableUnit)
{
    // 1 foreman at 25,000... here: kinds 0 and 1 at 12,000 and 10,000.
    state.PriceInfo.usrTanka.update(FindPriceIndex(state.PriceInfo, kMtCodeLabour, 0, 0), [](typPRICE_TANKA& t) {
        t.price(1) = 12000;
        t.price(2) = 10000;
    });
    anc->Items.RoumuUse.fill(0);
    anc->Items.RoumuUse[0] = anc->Items.RoumuUse[1] = 1;
    const typBUGA_VAL crew = test::Val({1.0f, 2.0f});
    EXPECT_EQ(anc->AddRoumuLines(crew), 32000);
    EXPECT_EQ(anc->Amounts.SubKingaku[1], 12000);
    EXPECT_EQ(anc->Amounts.SubKingaku[2], 20000);
    // The sub-line the crew prices closes its detail lines.
    anc->Base().AddAmt(2, 1, "労務費", "", "日", 1.0f, 32000, kNoYen, "", kNoSingle, kNoSingle);
    EXPECT_EQ(anc->AddRoumuLines(crew, "本", 10.0f), 3200);
    EXPECT_EQ(LastRemarks(), "1本当り=3,200円");
    EXPECT_EQ(anc->AddRoumuLines(crew, "本", 0.0f), -9999999) << "a table quantity of 0 prices nothing";
}

TEST_F(TableLines, WearMaterialsPriceAMetre)
{
    anc->Row.DigFaiKind = 3;
    anc->Row.DigType = 0;
    anc->Base().PriceInfoIndexFai(3);
    anc->Items.SonmoUse.fill(0);
    anc->Items.SonmoUse[0] = 1;
    typBUGA_VALPAIR table;
    table.Val[0] = {Soils({{2, 0.25f}}), Soils({})};
    // 0.25 x 20,000 = 5,000 for 10 m: 500 yen a metre.
    EXPECT_EQ(anc->AddSonmoLines(2, table, 1.0f), 500);
    EXPECT_EQ(anc->Amounts.SubKingaku[1], 5000);
}

TEST_F(TableLines, MachinePriceKindsAndUnits)
{
    EXPECT_EQ(clsRodoAnc::KikaiTaniName(1), "供用日");
    EXPECT_EQ(clsRodoAnc::KikaiTaniName(2), "日");
    EXPECT_EQ(clsRodoAnc::KikaiTaniName(6), "h");
    EXPECT_EQ(clsRodoAnc::KikaiTaniName(13), "日");
    EXPECT_EQ(clsRodoAnc::KikaiTaniName(17), "h");
    EXPECT_EQ(clsRodoAnc::KikaiTaniName(0), "");
    anc->Base().RodoKind = rate_kind::kMLIT;
    anc->Base().PriceInfoIndexMt(1);
    SetKikaiList(anc->Machines, rate_kind::kMLIT, state.PriceInfo);
    const std::array<int, 2> machines{1, 2};
    const std::array<float, 2> quantities{1.0f, 0.5f};
    // 40,000 + 0.5 x 60,000.
    EXPECT_EQ(anc->KikaiDayTanka(machines, quantities), 70000);
    EXPECT_EQ(anc->KikaiTanka(machines, quantities, "空m^3", 100), 700);
}

TEST(CrewLines, DrilledLengthClasses)
{
    EXPECT_EQ(clsRodoAnc::GetSakukouLengthClass(10.0f), 1);
    EXPECT_EQ(clsRodoAnc::GetSakukouLengthClass(10.01f), 2);
    EXPECT_EQ(clsRodoAnc::GetSakukouLengthClass(20.0f), 2);
    EXPECT_EQ(clsRodoAnc::GetSakukouLengthClass(20.5f), 3);
    EXPECT_EQ(clsRodoAnc::GetSakukouLengthClass(0.0f), 0);
    EXPECT_EQ(clsRodoAnc::SakukouLengthClassText(2), "10m＜削孔長≦20m");
}

// ---- the unit-price table --------------------------------------------------------------

TEST_F(TableLines, TheTablePricesFromItsClassAmountsWithOrWithoutLines)
{
    for (const std::uint8_t withItem : {1, 0}) {
        anc->Base().WithItem(withItem);
        UnitPriceTable table(*anc, {1, 5.0f});
        table.Labour(0.5f, 83000);
        table.Machine(0.5f, 40000);
        table.Material("損耗材料費", "", "式", 10.0f, 500);
        // 41,500 + 20,000 + 5,000 + 5 % of 41,500 = 68,575 / 10 = 6,857.5.
        EXPECT_EQ(table.Close("m", 10.0f, ""), 6858) << int(withItem);
        EXPECT_EQ(table.ClassAmount(kClassMisc), 2075);
    }
}

// ---- MLIT items ---------------------------------------------------------------------------

TEST_F(AnchorWorks, LoadClassesOfTheDesignForce)
{
    struct Case {
        std::uint8_t si;
        std::uint8_t assembly;
        float td;
        std::uint8_t loadClass;
        std::uint8_t assemblyClass;
        const char* text;
    };
    for (const Case c : {Case{0, 0, 40.0f, 2, 2, "130tf未満"}, Case{0, 0, 39.99f, 1, 1, "40tf未満"},
                         Case{0, 0, 0.0f, 0, 0, ""}, Case{0, 1, 150.0f, 3, 8, "200tf未満"}, Case{0, 1, 0.0f, 0, 5, ""},
                         Case{1, 0, 400.0f, 2, 2, "1300kN未満"}, Case{1, 0, 2000.0f, 4, 4, "2000kN以上"}}) {
        comm.bytSI = c.si;
        choice.bytAssembleType = c.assembly;
        typCOND_ANC row = Product1Row({{2, 10.0f}});
        row.intNo = 87;
        row.usrComm.sglTd[c.si] = c.td;
        Run({row});
        EXPECT_EQ(anc->GetDesignLoadClass(), c.loadClass) << c.td;
        EXPECT_EQ(GetKumitateLoadClass(*anc), c.assemblyClass) << c.td;
        EXPECT_EQ(LoadClassText(c.assemblyClass, c.si), c.text) << c.td;
        EXPECT_EQ(state.CurAssembleType, c.assembly);
    }
}

TEST_F(AnchorWorks, RelocationsPerIntervalOfTiers)
{
    isetu = true;
    comm.bytUnit = estimate_unit::kPer10m;
    Run({Product1Row({{2, 10.0f}})});
    // 4/3 x 10 m / 10 m.
    EXPECT_FLOAT_EQ(LinesOfStep(1, "ボーリングマシン移設").at(0)->sglSuryo, 1.333f);
    EXPECT_EQ(LinesOfStep(1, "ボーリングマシン移設").at(0)->strBikou, "実施施工延長10.0m毎");
    comm.bytUnit = estimate_unit::kOneAnchor;
    Run({Product1Row({{2, 10.0f}})});
    // 4/3 x 2.5 m / 10 m.
    EXPECT_FLOAT_EQ(LinesOfStep(1, "ボーリングマシン移設").at(0)->sglSuryo, 0.333f);
}

TEST_F(AnchorWorks, TheScaffoldIsPricedPerAirCubicMetreWithItsOwnCrew)
{
    ashiba = true;
    typCOND_ANC row = Product1Row({{2, 10.0f}});
    row.AshibaArea = 4.0;
    Run({row});
    // 4.0 m2 x 2.5 m spacing = 10.000 空m3. Its crew (kinds 0, 2 and 4 for
    // the rest of the step): 1 x 25,000 + 2 x 18,000 + 3 x 20,000 = 121,000
    // per 100 空m3 = 1,210; crane 0.5 x 60,000 / 100 = 300; misc 5 % of
    // labour 60.5, to the even yen 60. 1,570 yen/空m3 x 10 = 15,700.
    const auto scaffold = LinesOfStep(1, "足場工");
    ASSERT_EQ(scaffold.size(), 1u);
    EXPECT_FLOAT_EQ(scaffold[0]->sglSuryo, 10.0f);
    EXPECT_EQ(scaffold[0]->lngTanka, 1570);
    EXPECT_EQ(scaffold[0]->lngKingaku, 15700);
    EXPECT_FLOAT_EQ(scaffold[0]->sglDay, 0.02f);
    EXPECT_EQ(scaffold[0]->strBikou, "足場幅4.5m");
    EXPECT_EQ(anc->Items.RoumuUse[1], 0);
    EXPECT_EQ(anc->Items.RoumuUse[4], 1);

    row.AshibaArea = 0.0;
    Run({row});
    EXPECT_TRUE(LinesOfStep(1, "足場工").empty());
}

TEST_F(AnchorWorks, WithoutRowsTheTotalIsZero)
{
    clsRodoAnc est(state, hooks);
    comm.intStepNumAnc = 0;
    est.SetCond(choice, comm, {}, 1);
    est.Rodo();
    EXPECT_EQ(est.TotalKingaku(), 0);
    EXPECT_EQ(est.Base().GetAmtCol()->Count(), 0);
}

TEST_F(AnchorWorks, TheInjectionSettingsAreTheDataKeepersValues)
{
    clsRodoAnc est(state, hooks);
    est.InjectionType(2);
    est.RepeatPourNum(3);
    DataKeeperForRodoDll keeper(state.DataKeeper);
    EXPECT_EQ(keeper.RSIInjectionType(), 2);
    EXPECT_EQ(keeper.RSIRepeatPourNum(), 3);
    keeper.RSIInjectionType(1);
    EXPECT_EQ(est.InjectionType(), 1);
}

TEST_F(AnchorWorks, ARowWithoutDrilledLengthHasEmptyLinesAndNoValue)
{
    const clsRodoAnc& est = Run({Product1Row({})});
    const auto drilling = LinesOfStep(1, "削孔工");
    ASSERT_EQ(drilling.size(), 1u);
    EXPECT_EQ(drilling[0]->sglSuryo, -9.0e10f);
    EXPECT_EQ(LinesOfStep(1, "注入打設工").size(), 1u);
    EXPECT_EQ(LinesOfStep(1, "アンカー加工・組立、挿入工").at(0)->strBikou, "");
    EXPECT_EQ(est.StepKingaku(1), -9999999);
}

} // namespace
} // namespace tarvek::estimate

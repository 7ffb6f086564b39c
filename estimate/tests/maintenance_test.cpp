// The maintenance-works estimator: quantities of the two works, the unit-price
// tables of the maintenance rates and a run through the driver.

#include "estimate/engine/maintenance/IjikanriSettings.h"
#include "estimate/engine/maintenance/clsRodoIjikanri.h"

#include "common/VbError.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/clsRodoCalc.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tarvek::estimate {
namespace maintenance_test {

constexpr std::int32_t kNoExtent = std::numeric_limits<std::int32_t>::min();

struct QuantityCase {
    const char* name;
    std::int16_t calcType;
    double ritu;
    std::int16_t perExtent;
    std::int32_t extent;
    std::int16_t count;
    float spacing;
    std::int16_t rows;
    float anchors;
    bool fixing;
    float quantity;
    const char* remarks;
};

const QuantityCase kQuantityCases[] = {
    // 5 of (10 / 2) x 2 = 10 anchors: 50 %, of 10 anchors once.
    {"count method half the anchors", 1, kNoDouble, 5, 10, 1, 2.0f, 2, 10.0f, false, 5.0f,
     "本数5本(延長10m)、実施回数1回"},
    // 20 of (10 / 2) x 1 = 5 anchors is 400 %, limited to 100 %.
    {"count method limited to all anchors", 1, kNoDouble, 20, 10, 1, 2.0f, 1, 10.0f, false, 10.0f,
     "本数20本(延長10m)、実施回数1回"},
    {"rate method of the re-tensioning", 0, 100.0, kNoInteger, 10, 1, 2.0f, 1, 12.5f, true, 12.5f,
     "実施率100%, 実施回数1回"},
    {"rate method of the lift-off test", 0, 10.0, kNoInteger, 10, 2, 2.0f, 1, 12.5f, false, 2.5f,
     "実施率10%、実施回数2回"},
    {"rate of 12.5 percent", 0, 12.5, kNoInteger, 10, 1, 2.0f, 1, 8.0f, false, 1.0f, "実施率12.5%、実施回数1回"},
    {"no anchors no quantity", 0, 100.0, kNoInteger, 10, 1, 2.0f, 1, 0.0f, false, 0.0f, "実施率100%、実施回数1回"},
    // The settings the count method cannot use give no value, not a division by 0.
    {"spacing 0", 1, kNoDouble, 5, 10, 1, 0.0f, 2, 10.0f, false, kNoSingle, "本数5本(延長10m)、実施回数1回"},
    {"spacing missing", 1, kNoDouble, 5, 10, 1, kNoSingle, 2, 10.0f, false, kNoSingle, "本数5本(延長10m)、実施回数1回"},
    {"extent 0", 1, kNoDouble, 5, 0, 1, 2.0f, 2, 10.0f, false, kNoSingle, "本数5本(延長0m)、実施回数1回"},
    {"extent not entered", 1, kNoDouble, 5, kNoExtent, 1, 2.0f, 2, 10.0f, false, kNoSingle,
     "本数5本(延長m)、実施回数1回"},
    {"rows 0", 1, kNoDouble, 5, 10, 1, 2.0f, 0, 10.0f, false, kNoSingle, "本数5本(延長10m)、実施回数1回"},
    {"anchors per extent not entered", 1, kNoDouble, kNoInteger, 10, 1, 2.0f, 2, 10.0f, false, kNoSingle,
     "本数本(延長10m)、実施回数1回"},
    // An empty number of executions is no value, never a negative quantity.
    {"executions not entered by count", 1, kNoDouble, 5, 10, kNoInteger, 2.0f, 2, 10.0f, false, kNoSingle,
     "本数5本(延長10m)、実施回数回"},
    {"executions not entered by rate", 0, 100.0, kNoInteger, 10, kNoInteger, 2.0f, 2, 10.0f, true, kNoSingle,
     "実施率100%, 実施回数回"},
    {"rate not entered", 0, kNoDouble, kNoInteger, 10, 1, 2.0f, 2, 10.0f, false, kNoSingle, "実施率%、実施回数1回"},
};

class WorkQuantityCases : public testing::TestWithParam<QuantityCase> {};

TEST_P(WorkQuantityCases, GiveTheAnchorsTouchedAndTheRemarks)
{
    const QuantityCase& c = GetParam();
    const IjikanriQuantity q = IjikanriWorkQuantity(c.calcType, c.ritu, c.perExtent, c.extent, c.count, c.spacing,
                                                    c.rows, c.anchors, c.fixing);
    EXPECT_EQ(q.quantity, c.quantity);
    EXPECT_EQ(q.remarks, c.remarks);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkQuantityCases, testing::ValuesIn(kQuantityCases),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

// The default button's values are those of new conditions: lift-off by count,
// re-tensioning at 100 %, one execution each, 10 m, wedge heads, the jig off
// and unpriced; the consider-maintenance flag and other fields stay.
TEST(Ijikanri, DefaultsRestoreEveryMaintenanceFieldOnly)
{
    typCOND_CHOICE c;
    c.IsIjikanri = -1;
    c.WorkDay = 250;
    c.LiftoffCalcType = 0;
    c.FixCalcType = 1;
    c.LiftoffHonsu = 3;
    c.FixHonsu = 4;
    c.SekouEntyou = 55;
    c.LiftoffCount = 7;
    c.FixCount = 8;
    c.LiftoffRitu = 12.5;
    c.FixRitu = 30.0;
    c.LiftoffHead = 0;
    c.FixHead = -1;
    c.IsLiftoffZairyou = -1;
    c.LiftoffZairyoumei = "専用ジャッキ";
    c.LiftoffZairyouTanka = 4500;
    c.Liftoffkusabi = 0;
    c.Liftoffnut = -1;
    c.Liftoffkusabinut = -1;
    SetIjikanriDefaults(c);
    EXPECT_EQ(c.LiftoffCalcType, 1);
    EXPECT_EQ(c.FixCalcType, 0);
    EXPECT_EQ(c.LiftoffHonsu, -32768);
    EXPECT_EQ(c.FixHonsu, -32768);
    EXPECT_EQ(c.SekouEntyou, 10);
    EXPECT_EQ(c.LiftoffCount, 1);
    EXPECT_EQ(c.FixCount, 1);
    EXPECT_EQ(c.LiftoffRitu, -1E+308);
    EXPECT_EQ(c.FixRitu, 100.0);
    EXPECT_EQ(c.LiftoffHead, 1);
    EXPECT_EQ(c.FixHead, 1);
    EXPECT_EQ(c.IsLiftoffZairyou, 0);
    EXPECT_EQ(c.LiftoffZairyoumei, "緊張用治具");
    EXPECT_EQ(c.LiftoffZairyouTanka, -9999999);
    EXPECT_EQ(c.Liftoffkusabi, -1);
    EXPECT_EQ(c.Liftoffnut, 0);
    EXPECT_EQ(c.Liftoffkusabinut, 0);
    EXPECT_EQ(c.IsIjikanri, -1);
    EXPECT_EQ(c.WorkDay, 250);
}

TEST(Ijikanri, RowsAreCleanedInTheCallersArray)
{
    typCOND_ANC row;
    row.intNo = -5;
    row.sglFixL = -1.0f;
    row.sglFreeL = 0.0f;
    row.usrDigL.sglLength[4] = -2.0f;
    row.usrComm.sglHorzSpace = -0.5f;
    row.sglRestL = 0.0f;
    NormalizeCondAnc(row);
    EXPECT_EQ(row.intNo, -1);
    EXPECT_EQ(row.sglFixL, kNoSingle);
    EXPECT_EQ(row.sglFreeL, kNoSingle);
    EXPECT_EQ(row.usrDigL.sglLength[4], kNoSingle);
    EXPECT_EQ(row.usrComm.sglHorzSpace, kNoSingle);
    EXPECT_EQ(row.sglRestL, 0.0f);
}

// The wages of labour kinds 0, 1, 2, 9, 10 (price k + 1 of record 28) and
// the maintenance section of the rate record, in memory:
//  lift-off crew 世話役 1, 特殊作業員 1, 普通作業員 2, 技師B 0, 技術員 1:
//    20000 + 18000 + 2 x 15000 + 25000 = 93000 yen a day;
//  re-tensioning crew 1, 2, 1, 0.5 and 技術員 1 (never priced):
//    20000 + 36000 + 15000 + 15000 = 86000 yen a day;
//  rates of load class 2: lift-off wedge 0.05, re-tensioning nut 0.1 days per anchor;
//  misc 5 % and 10 % of labour; the step's misc 2 % of all.
class MaintenanceRun : public testing::Test {
protected:
    MaintenanceRun()
    {
        typPRICEINFO& info = state.PriceInfo;
        std::vector<typPRICE_ANC> products;
        for (std::int16_t code = 1; code <= 30; ++code)
            products.push_back({code, "p", "p"});
        info.usrAnc.assign(std::move(products));
        const char* names[] = {"世話役", "特殊作業員", "普通作業員", "k3",    "とび工", "k5",
                               "k6",     "k7",         "k8",         "技師B", "技術員"};
        std::vector<typPRICE_ITEM> items;
        for (int k = 0; k <= 10; ++k)
            items.push_back({kMtCodeLabour, static_cast<std::int16_t>(k + 1), names[k], names[k], "人"});
        info.usrItem.assign(std::move(items));
        typPRICE_TANKA wages;
        wages.intMtCode = kMtCodeLabour;
        wages.intStddCode1 = 0;
        wages.intStddCode2 = 0;
        wages.price(1) = 20000;
        wages.price(2) = 18000;
        wages.price(3) = 15000;
        wages.price(10) = 30000;
        wages.price(11) = 25000;
        info.usrTanka.assign({wages});

        typBUGA_IJI& iji = state.BugaData.Iji;
        iji.LiftOff = Table({1.0f, 1.0f, 2.0f, 0, 0, 0, 0, 0, 0, 0.0f, 1.0f}, 2, 1, 0.05f, {1, 5.0f});
        iji.Saikinchou = Table({1.0f, 2.0f, 1.0f, 0, 0, 0, 0, 0, 0, 0.5f, 1.0f}, 2, 2, 0.1f, {1, 10.0f});
        iji.Zappi = {7, 2.0f};
        state.BugaData.AncA1.Sakukou.intMax = 1; // loaded

        choice.LiftoffCalcType = 1;
        choice.LiftoffHonsu = 5;
        choice.SekouEntyou = 10;
        choice.LiftoffCount = 1;
        choice.FixCalcType = 0;
        choice.FixRitu = 100.0;
        choice.FixCount = 1;
        choice.LiftoffZairyoumei = "緊張用治具";
        comm.bytBroadKind = broad_kind::kMaintenance;
        comm.bytUnit = 0;
        comm.intStepNumAnc = 2;
        comm.intStepNumFrame = 2;
        comm.Td = 500.0;
        comm.LiftoffTeityakuType = 0;
        comm.FixingTeityakuType = 1;
        for (int i = 0; i < 2; ++i) {
            typCOND_ANC row;
            row.intNo = 1;
            row.usrComm.bytIsWork = 1;
            row.usrComm.sglAncNum = 10.0f;
            row.usrComm.sglHorzSpace = 2.0f;
            rows.push_back(row);
        }
        RegisterMaintenanceEstimator(state.Estimators);
    }

    static typBUGA_TABLE Table(std::vector<float> crew, int loadClass, int anchorage, float rate, typBUGA_ZAPPI zappi)
    {
        typBUGA_TABLE t;
        t.intMax = 0;
        t.Hensei.assign(1, typBUGA_VAL{10, std::move(crew)});
        t.intRowMax = 4;
        t.intColMax = 2;
        t.Buga.assign(5, std::vector<float>(3, 0.0f));
        t.Buga[static_cast<std::size_t>(loadClass)][static_cast<std::size_t>(anchorage)] = rate;
        t.Zappi = zappi;
        t.Per = {1, "本"};
        return t;
    }

    typRODO_RESULT Run(std::uint8_t withItem)
    {
        // A new driver marks the data not loaded; the run takes them from memory.
        const typPRICEINFO kept = state.PriceInfo;
        clsRodoCalc calc(state);
        state.PriceInfo = kept;
        state.BugaData.AncA1.Sakukou.intMax = 1;
        const typRODO_RESULT result = calc.Keisan3(choice, comm, rows, withItem);
        lines = calc.GetIjikanriRodoAmtCol();
        return result;
    }

    RodoState state;
    typCOND_CHOICE choice = MakeDefaultCondChoice();
    typCOND_COMM comm;
    std::vector<typCOND_ANC> rows;
    std::shared_ptr<clsAmountCol> lines;
};

// Lift-off: 0.05 x 93000 = 4650 labour, misc 5 % = 232.5 -> 232 (to even), 4882
// per anchor, 5 anchors: 24410. Re-tensioning: 0.1 x 86000 = 8600, misc 860,
// 9460 per anchor, 10 anchors: 94600. Step misc 2 % of 119010 = 2380.2 -> 2380.
TEST_F(MaintenanceRun, PricesEachStepByHand)
{
    const typRODO_RESULT result = Run(1);
    EXPECT_EQ(result.bytRodoKind, 28);
    ASSERT_EQ(result.lngSumIjikanriStep.Size(), 2);
    EXPECT_EQ(result.lngSumIjikanriStep(1), 121390);
    EXPECT_EQ(result.lngSumIjikanriStep(2), 121390);
    EXPECT_EQ(result.lngSumIjikanri, 242780);

    const auto liftoff = lines->SearchGeneGeoItem(1, 1, -1);
    ASSERT_TRUE(liftoff);
    EXPECT_EQ(liftoff->strName, "リフトオフ試験工");
    EXPECT_EQ(liftoff->strKikaku, "1300kN未満");
    EXPECT_EQ(liftoff->sglSuryo, 5.0f);
    EXPECT_EQ(liftoff->lngTanka, 4882);
    EXPECT_EQ(liftoff->lngKingaku, 24410);
    EXPECT_EQ(liftoff->strBikou, "本数5本(延長10m)、実施回数1回");
    const auto fix = lines->SearchGeneGeoItem(2, 2, -1);
    ASSERT_TRUE(fix);
    EXPECT_EQ(fix->lngTanka, 9460);
    EXPECT_EQ(fix->strBikou, "実施率100%, 実施回数1回");
    const auto misc = lines->SearchGeneGeoItem(1, 3, -1);
    ASSERT_TRUE(misc);
    EXPECT_EQ(misc->lngKingaku, 2380);
    EXPECT_EQ(misc->strBikou, "全体の2%");

    // The summary after the last step: the works over both steps.
    int summaries = 0;
    for (const auto& line : *lines) {
        if (line->intStepCode != 0)
            continue;
        ++summaries;
        if (line->intKouhiCode == 1) {
            EXPECT_EQ(line->sglSuryo, 10.0f);
            EXPECT_EQ(line->lngKingaku, 48820);
        }
        if (line->intKouhiCode == 4)
            EXPECT_EQ(line->lngKingaku, 242780);
    }
    EXPECT_EQ(summaries, 4);
}

TEST_F(MaintenanceRun, WithoutCostLinesTheAmountsAreTheSame)
{
    const typRODO_RESULT with = Run(1);
    const typRODO_RESULT without = Run(0);
    EXPECT_EQ(without.lngSumIjikanri, with.lngSumIjikanri);
    EXPECT_EQ(without.lngSumIjikanriStep(1), with.lngSumIjikanriStep(1));
    EXPECT_EQ(lines->Count(), 0);
}

// The jig of a wedge head counts as machine cost: 4650 + 3000 + 232 (misc of
// labour only) = 7882 per anchor; with the wedge-nut head it is not priced.
TEST_F(MaintenanceRun, TheJigIsPricedForItsHeadTypes)
{
    choice.IsLiftoffZairyou = -1;
    choice.LiftoffZairyouTanka = 3000;
    choice.Liftoffkusabi = -1;
    comm.AnchorHead = 0;
    Run(1);
    EXPECT_EQ(lines->SearchGeneGeoItem(1, 1, -1)->lngTanka, 7882);
    comm.AnchorHead = 2;
    Run(1);
    EXPECT_EQ(lines->SearchGeneGeoItem(1, 1, -1)->lngTanka, 4882);
}

// A misc rate that a Single cannot hold exactly still rounds its half to the
// even yen: 0.1 % of all of 4650 labour + 1850 jig = 6.5 -> 6, 6506 per
// anchor (not 6507).
TEST_F(MaintenanceRun, AMiscOfHalfAYenGoesToTheEvenYen)
{
    state.BugaData.Iji.LiftOff.Zappi = {7, 0.1f};
    choice.IsLiftoffZairyou = -1;
    choice.LiftoffZairyouTanka = 1850;
    choice.Liftoffkusabi = -1;
    comm.AnchorHead = 0;
    Run(1);
    EXPECT_EQ(lines->SearchGeneGeoItem(1, 1, -1)->lngTanka, 6506);
}

// A jig without a name writes no line, but its price still counts.
TEST_F(MaintenanceRun, AJigWithoutANameStillCounts)
{
    choice.IsLiftoffZairyou = -1;
    choice.LiftoffZairyoumei.clear();
    choice.LiftoffZairyouTanka = 3000;
    choice.Liftoffkusabi = -1;
    Run(1);
    EXPECT_EQ(lines->SearchGeneGeoItem(1, 1, -1)->lngTanka, 7882);
    for (const auto& line : *lines)
        EXPECT_NE(line->lngTanka, 3000) << "a jig line: " << line->strName;
}

// A misc rate the rate file leaves without a value prices nothing: the
// printed misc line and the step have no value, never a huge negative amount.
TEST_F(MaintenanceRun, AMiscRateWithoutAValuePricesNothing)
{
    state.BugaData.Iji.Zappi = {7, kNoSingle};
    state.BugaData.Iji.LiftOff.Zappi = {1, kNoSingle};
    const typRODO_RESULT result = Run(1);
    EXPECT_EQ(result.lngSumIjikanriStep(1), kNoYen);
    const auto misc = lines->SearchGeneGeoItem(1, 3, -1);
    ASSERT_TRUE(misc);
    EXPECT_EQ(misc->lngKingaku, kNoYen);
    EXPECT_EQ(misc->strBikou, "全体の%");
    EXPECT_EQ(lines->SearchGeneGeoItem(1, 1, -1)->lngTanka, kNoYen);
}

// A misc rate of -1.0 (left empty in the rate editor) adds no misc cost to
// the amounts, not -1 %: lift-off 4,650 per anchor, 5 anchors 23,250.
TEST_F(MaintenanceRun, AnEmptyMiscRateAddsNoMiscCostNotANegativeOne)
{
    state.BugaData.Iji.LiftOff.Zappi = {1, -1.0f};
    Run(1);
    const auto liftoff = lines->SearchGeneGeoItem(1, 1, -1);
    ASSERT_TRUE(liftoff);
    EXPECT_EQ(liftoff->lngTanka, 4650);
    EXPECT_EQ(liftoff->lngKingaku, 23250);
}

TEST_F(MaintenanceRun, AnEmptyNumberOfExecutionsGivesNoValueInsteadOfANegativeQuantity)
{
    choice.FixCount = kNoInteger;
    const typRODO_RESULT result = Run(1);
    EXPECT_EQ(result.lngSumIjikanriStep(1), kNoYen);
    EXPECT_EQ(result.lngSumIjikanri, kNoYen);
    EXPECT_EQ(lines->SearchGeneGeoItem(1, 2, -1)->sglSuryo, kNoSingle);
}

TEST_F(MaintenanceRun, ASpacingOf0GivesNoValueForItsLineAndTheRunGoesOn)
{
    rows[0].usrComm.sglHorzSpace = 0.0f;
    const typRODO_RESULT result = Run(1);
    EXPECT_EQ(result.lngSumIjikanriStep(1), kNoYen);
    EXPECT_EQ(result.lngSumIjikanriStep(2), 121390);
    EXPECT_EQ(result.lngSumIjikanri, kNoYen);
}

// Steps are counted beyond a Byte, up to the callers' 500 rows.
TEST_F(MaintenanceRun, ThreeHundredStepsEachKeepTheirOwnLines)
{
    rows.assign(300, rows[0]);
    comm.intStepNumAnc = 300;
    comm.intStepNumFrame = 2;
    const typRODO_RESULT result = Run(1);
    ASSERT_EQ(result.lngSumIjikanriStep.Size(), 300);
    EXPECT_EQ(result.lngSumIjikanriStep(300), 121390);
    EXPECT_EQ(result.lngSumIjikanri, 300 * 121390);
    const auto last = lines->SearchGeneGeoItem(300, 1, -1);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->lngKingaku, 24410);
}

TEST_F(MaintenanceRun, MoreRowsThanTheCallersHoldAreAnError)
{
    clsRodoIjikanri estimator(state);
    rows.assign(501, rows[0]);
    EXPECT_THROW(estimator.SetCondAnc(rows, 501, 1), VbError);
}

// 100,000 anchors a step: lift-off 50,000 x 4,882 = 244,100,000, re-tensioning
// 100,000 x 9,460 = 946,000,000, misc 2 % 23,802,000: 1,213,902,000 a step.
// Two steps, 2,427,804,000, do not fit a stored Long: the total has no value.
TEST_F(MaintenanceRun, ATotalTooLargeForAStoredLongHasNoValue)
{
    for (auto& row : rows)
        row.usrComm.sglAncNum = 100000.0f;
    const typRODO_RESULT result = Run(0);
    EXPECT_EQ(result.lngSumIjikanriStep(1), 1213902000);
    EXPECT_EQ(result.lngSumIjikanriStep(2), 1213902000);
    EXPECT_EQ(result.lngSumIjikanri, kNoYen);
}

TEST_F(MaintenanceRun, NoStepsGiveATotalOf0AndStepsOutsideAreAnError)
{
    clsRodoIjikanri estimator(state);
    comm.intStepNumAnc = 0;
    estimator.SetCond(choice, comm, rows, 1);
    estimator.Rodo();
    EXPECT_EQ(estimator.TotalKingaku(), 0);
    EXPECT_THROW(estimator.StepKingaku(1), VbError);
}

TEST_F(MaintenanceRun, TheAssemblyTypeReadBecomesTheLibrarys)
{
    clsRodoIjikanri estimator(state);
    choice.bytAssembleType = 1;
    estimator.SetCond(choice, comm, rows, 1);
    EXPECT_EQ(estimator.RodoAssembleType(), 1);
    EXPECT_EQ(state.CurAssembleType, 1);
}

} // namespace maintenance_test
} // namespace tarvek::estimate

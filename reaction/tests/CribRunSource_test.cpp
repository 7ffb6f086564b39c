// The crib-frame run taken from the library's state: what the check
// chapters read from the chosen rows and the ticked limit-state item, in the
// units the pages print; 1/β of the load sharing on elastic ground on its
// page; the chapters refusing a run without their values.

#include "reaction/engine/reports/CribRunSource.h"

#include "reaction/engine/CDataGammaKeisuu.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/HanryokuState.h"
#include "reaction/engine/reports/ReportData.h"
#include "reaction/tests/AllowableStressBodies.h"
#include "reaction/tests/CribReportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace tarvek::reaction::bodyreports::cribrunsource_test {
namespace {

// Builds a chosen rebar row for the tests to compare against. The numeric fields all differ, so a
// reader that takes the wrong field fails an expectation. Some values hang together: As is 4 bars
// of 1.986, which gives 7.944, and J is 1 - K/3, which is 1 - 0.132 = 0.868. Keep such pairs in
// step when changing one.
PrnHaikinChosen ChosenRow()
{
    PrnHaikinChosen c;
    c.TensionName = "D16";
    c.TensionCount = 4;
    c.As = 7.944f;
    c.TensionBarArea = 1.986f;
    c.TensionBarPerimeter = 5.0f;
    c.AsOverB = 0.0120f; // p of a double reinforcement, As/b of a single one
    c.P = 0.0121f;       // p' of a double reinforcement, p of a single one
    c.K = 0.396f;
    c.J = 0.868f;
    // Follows from K and AsOverB: 0.396 / (2 × 0.0120) = 16.5. Using P instead would give about
    // 16.36.
    c.KOver2p = 16.5f;
    c.DepthX = 8.71f;
    c.StirrupName = "D10";
    c.StirrupLegs = 2;
    c.StirrupBarArea = 0.7133f;
    c.StirrupSpacing = 100; // mm
    c.ShearConcrete = 1117.1f;
    c.ShearStirrups = 4382.9f;
    c.StirrupAreaNeeded = 1.2751f;
    c.BarDiameter = 16;
    c.AnchorageLength = 512;
    return c;
}

// Fills the state, loads the report data from it, then reads the check values back. Each case
// varies only the unit type and the reinforcement type, so a difference between cases comes from
// one of these two.
TEST(CribRunSource, CheckValuesInThePrintedUnits)
{
    struct Case {
        std::int16_t unit, haikin;
        double pd, ps, sp, area, aa;
    };
    // Bearing areas 90000 and 32912 mm2 as the calculation keeps them.
    const Case cases[] = {{0, 1, 0.0120, 0.0121, 10, 900, 329.12},
                          {0, 0, 0.0121, 0.0121, 10, 900, 329.12},
                          {1, 1, 0.0120, 0.0121, 100, 90000, 32912}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " haikin " << c.haikin);
        HanryokuState lib;
        lib.UnitType = c.unit;
        lib.HanInf.Type_Haikin = c.haikin;
        lib.HanInf.S_A = 90000;
        lib.HanInf.S_AA = 32912;
        lib.HanInf.Mmax[0] = 2.5f;
        lib.ReportData.PrnHaikin[0].Chosen = ChosenRow();
        // Only the name is set in the second row, enough to show that Rebar[1] reads index 1 and
        // not the first row again.
        lib.ReportData.PrnHaikin[1].Chosen.TensionName = "D13";
        // The state's own ReportData is the target, and the chosen rows set above have to survive
        // the load because the expectations below read them.
        LoadReportData(lib, lib.ReportData);
        const CribCheckValues v = CribCheckValuesOf(lib);
        const RebarCheckValues& r = v.Rebar[0];
        // The row keeps floats, and 0.0120f widened to double is not the double 0.0120, so both
        // sides are compared at float precision.
        EXPECT_FLOAT_EQ(static_cast<float>(r.Pd), static_cast<float>(c.pd));
        EXPECT_FLOAT_EQ(static_cast<float>(r.Ps), static_cast<float>(c.ps));
        EXPECT_DOUBLE_EQ(r.Sp, c.sp);
        EXPECT_NEAR(v.S_A, c.area, 1e-9);
        EXPECT_NEAR(v.S_AA, c.aa, 1e-9);
        // The perimeter of one bar is passed on as it stands; multiplied by the 4 bars it would be
        // 20.
        EXPECT_FLOAT_EQ(static_cast<float>(r.U), 5.0f);
        EXPECT_FLOAT_EQ(static_cast<float>(r.M), 16.5f);
        EXPECT_FLOAT_EQ(static_cast<float>(r.X), 8.71f);
        EXPECT_FLOAT_EQ(static_cast<float>(r.AsBar), 1.2751f);
        // Stays 512 in both unit types, unlike the spacing, which is converted.
        EXPECT_DOUBLE_EQ(r.Ld, 512);
        EXPECT_DOUBLE_EQ(v.Mmax[0], 2.5);
        EXPECT_EQ(v.Rebar[1].TensionName, "D13");
        EXPECT_EQ(v.FrameMaterial, "コンクリート");
    }
}

TEST(CribRunSource, JointValuesOfTheTickedItem)
{
    // The item is built on this table's address. Declared first, the table is destroyed last,
    // after the item and the state that shares it.
    const std::vector<RebarRow> table = testbodies::threeBars();
    auto item = std::make_shared<CResSeinouItem>(&table);
    // The index picks the table row. The name D13 and the diameter 12.7 expected below are not set
    // on the item by hand; they follow from this choice.
    item->ResTekkinInf()->setYobikeiIndex(2);
    item->ResTekkinInf()->setn(2);
    item->ResTekkinInf()->setc(64.0f);
    item->ResTekkinInf()->seta(174.3f);
    item->ResStirrupInf()->setYobikei("D10");
    item->ResStirrupInf()->setnw(2);
    item->ResStirrupInf()->setStirrupAs(142.7f);
    item->ResStirrupInf()->sets(300.0f);
    item->ResMoment()->setfyd(345.0f);
    item->ResTugite()->setfbodCalc(1.479f);
    item->ResTugite()->setfbod(1.479f);
    item->ResTugite()->setc(64.0f);
    item->ResTugite()->setkc(5.601f);
    item->ResTugite()->setAlpha(0.6f);
    item->ResTugite()->setld(445.0f);
    HanryokuState lib;
    // Selects design by limit state, the case in which the joint values are read from the ticked
    // item.
    lib.HanInf.WakuCalcType = 0;
    lib.ReportData.SeinouItem = item;
    auto keisuu = std::make_shared<CDataSeinouKeisuu>();
    keisuu->fck = 18;
    keisuu->GammaKeisuu()->setGammaC(1, 1.3f);
    lib.CurSeinouKeisuu = keisuu;
    lib.CurStirrupRange = std::make_shared<CDataStirrupRange>(testbodies::stirrups());
    // LoadReportData is not called here, so the joint values have to come straight from the ticked
    // item, the current coefficients and the stirrup range.
    const JointLimitStateValues j = CribCheckValuesOf(lib).Joint;
    EXPECT_EQ(j.TekkinName, "D13");
    EXPECT_DOUBLE_EQ(j.n, 2);
    EXPECT_FLOAT_EQ(static_cast<float>(j.Phai), 12.7f);
    EXPECT_FLOAT_EQ(static_cast<float>(j.a), 174.3f);
    EXPECT_EQ(j.StirrupName, "D10");
    EXPECT_FLOAT_EQ(static_cast<float>(j.StirrupAs), 142.7f);
    EXPECT_DOUBLE_EQ(j.s, 300);
    EXPECT_DOUBLE_EQ(j.fyd, 345);
    EXPECT_FLOAT_EQ(static_cast<float>(j.fbodCalc), 1.479f);
    EXPECT_FLOAT_EQ(static_cast<float>(j.kc), 5.601f);
    EXPECT_DOUBLE_EQ(j.ld, 445);
    EXPECT_DOUBLE_EQ(j.fck, 18);
    EXPECT_FLOAT_EQ(static_cast<float>(j.GammaC), 1.3f);
    EXPECT_TRUE(j.StirrupsPlaced);
}

// Elastic ground, the anchor force shared by ratios: 1/β = 1.25 m kept by
// the calculation caps the 1.5 m overhang on the page.
TEST(CribRunSource, OneOverBetaReachesTheSharedLoadPage)
{
    // Kouzou 1 is elastic ground and KajuuBuntan 0 shares the load by ratios. The two WakuKeijou
    // entries are the lengths that 1/β may cap.
    HanryokuState lib;
    lib.HanInf.Kouzou = 1;
    lib.HanInf.KajuuBuntan = 0;
    lib.HanInf.WakuKeijou(1, 3) = 1.5f;
    lib.HanInf.WakuKeijou(1, 4) = 1.0f;
    lib.ReportElasticLength = 1.25f;
    LoadReportData(lib, lib.ReportData);
    // The load carries ReportElasticLength into the field the page prints from, so a failure here
    // separates a lost value from a wrong page.
    EXPECT_DOUBLE_EQ(lib.ReportData.rdResInvBeta, 1.25);

    cribtest::CribFixture f;
    // The run mixes two sources: output and print state come from the fixture, report data and
    // selectors from the library state. What the page writes therefore ends up in f.log.
    CribRun run{f.out, f.state, lib.ReportData, CribSelectorsOf(lib), &f.common, "コンクリート", {}, {}, nullptr};
    prnNori::WriteNS141(run);
    const auto has = [&](const std::string& entry) {
        return std::find(f.log.begin(), f.log.end(), entry) != f.log.end();
    };
    EXPECT_TRUE(has("num 1／β=1.25 [#0.00]"));
    // l1a is the smaller of 1.5 and 1.25, so it is capped; l1b is the smaller of 1.0 and 1.25 and
    // keeps its length. The log holds the raw number with its format in brackets, hence "1" and
    // not "1.00".
    EXPECT_TRUE(has("num l1a=1.25 [#0.00]"));
    EXPECT_TRUE(has("num l1b=1 [#0.00]"));
}

TEST(CribRunSource, ChaptersRefuseARunWithoutTheirValues)
{
    cribtest::CribFixture f;
    // The empty braces and the null pointer leave out the values these chapters need.
    CribRun run{f.out, f.state, f.data, {}, &f.common, "コンクリート", {}, {}, nullptr};
    EXPECT_THROW(prnNori::Write152(run, 0, 1), std::logic_error);
    EXPECT_THROW(prnNori::Write171(run), std::logic_error);
    EXPECT_THROW(prnNori::Write191(run), std::logic_error);
    EXPECT_THROW(prnNori::WriteTugite(run), std::logic_error);
    EXPECT_THROW(prnNori::WriteN15S(run), std::logic_error);
    // The chapters must check for their values before they write; a throw after the first output
    // would leave a half-written page and an entry in the log.
    EXPECT_TRUE(f.log.empty());
}

// The GRASP report's section-check chapter on a run over the state: the
// rebar stresses of the chosen row of direction 1.
TEST(CribRunSource, TheSectionCheckOfAnotherBodyReadsTheChosenRow)
{
    HanryokuState lib;
    lib.HanInf.Type_Han = 5;
    lib.UnitType = 1;
    lib.Report.FormPath = "/f/";
    lib.ReportData.PrnHaikin[0].Chosen = ChosenRow();
    LoadReportData(lib, lib.ReportData);
    recording::Log log;
    recording::RecordingPrnRtn out{log};
    // Built after the rows are set and the data is loaded, so the run is made from a complete
    // state.
    StateCribRun run(out, lib);
    PrnNoriPages pages(run.Run());
    pages.WriteSectionCheck();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "start /f/N152_1.jfm ");
    EXPECT_NE(std::find(log.begin(), log.end(), "text 引張鉄筋径=D16"), log.end());
}

} // namespace
} // namespace tarvek::reaction::bodyreports::cribrunsource_test

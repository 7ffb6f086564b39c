// The calculation run over small catalogues: inclination rows, the
// specification search, the verdicts, the run status, the report-job variant
// and the stepping of specifications. Expected lengths are worked out by
// hand (pi = 3.1415926535897).
//
// The catalogue (see StandardTendonRows): method (1, 1), tendon type 0 with
// capacities min(0.6 Tus, 0.75 Tys) of 120, 240, 360 kN and perimeters 30,
// 60, 90 mm; type 1 with 480 and 600 kN, perimeters 120 and 150 mm; every
// drilling diameter 135 mm. Ground: tau 0.3 N/mm2, Fs 2.5, step 0.5 m,
// minimum body length 3.0 m.

#include "anchorcalc/engine/basCal.h"

#include <gtest/gtest.h>

#include "anchorcalc/tests/basCalFixture.h"
#include "common/notentered.h"

namespace tarvek::anchor {
namespace {

using testing::AddEntry;
using testing::RunFixture;
using testing::SiHorizontalCase;
using testing::StandardTendonRows;
using testing::StandardTmstRows;

// ---- Inclination rows and method kinds -------------------------------------------

TEST(BasCalIncAngles, RowsFromTheRange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float low, upp, step;
        bool ok;
        std::vector<float> angles;
    } cases[] = {
        {20, 45, 10, true, {20, 30, 40, 45}},
        {20, 40, 10, true, {20, 30, 40}},
        {30, 30, 10, true, {30}},
        {30, 30, 0, true, {30}},                            // one row needs no step
        {20.5f, 21.0f, 0.25f, true, {20.5f, 20.8f, 21.0f}}, // 20.75 -> 20.8 as a row and as the next start
        {45, 20, 10, false, {}},                            // inverted
        {20, 45, -5, false, {}},                            // negative step
        {20, 45, 0, false, {}},                             // no progress
        {20, 45, 0.04f, false, {}},                         // 20.04 formats back to 20.0
        {kNotEnteredSingle, 45, 10, false, {}},             // unset range
        {kNotEnteredSingle, kNotEnteredSingle, kNotEnteredSingle, false, {}},
        {20, nan, 10, false, {}},
        {0, 4000, 0.1f, false, {}}, // beyond 32767 rows
    };
    for (const auto& c : cases) {
        std::vector<float> angles{99.0f};
        EXPECT_EQ(basCal::BuildIncAngles(angles, c.low, c.upp, c.step), c.ok) << c.low << ".." << c.upp;
        EXPECT_EQ(angles, c.angles) << c.low << ".." << c.upp << " by " << c.step;
    }
}

TEST(BasCalMethodKind, KindOfEveryMethod)
{
    const struct {
        std::int16_t code, me, type, kind;
    } cases[] = {
        {2, 1, 0, 1},
        {2, 1, 4, 1},
        {2, 1, 2, 2},
        {2, 1, 3, 2},
        {1, 6, 0, 3},
        {1, 7, 0, 4},
        {4, 1, 0, 5},
        {5, 1, 0, 6},
        {1, 8, 0, 7},
        {1, 9, 0, 8},
        {1, 10, 0, 10},
        {1, 11, 0, 11},
        {1, 12, 0, 12},
        {1, 13, 0, 13},
        {1, 14, 0, 14},
        {1, 2, 0, 15},
        {1, 5, 0, 16},
        {1, 15, 0, 17},
        {1, 16, 0, 18},
        {3, 4, 0, 19},
        {1, 17, 0, 20},
        {1, 18, 0, 21},
        {1, 19, 0, 22},
        {1, 20, 0, 23},
        {1, 1, 0, 0},
        {1, 3, 0, 0},
        {1, 4, 0, 0},
        {3, 1, 0, 0},
        {9, 1, 0, 0},
        {1, 21, 0, 0},
        // codes outside the master: no method of its own
        {0, 6, 0, 0},
        {1, -1, 0, 0},
        {-1, 6, 0, 0},
        {2, 1, -1, 1},
        {1, 32767, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(basCal::MethodKindOf(c.code, c.me, c.type), c.kind) << c.code << "/" << c.me << "/" << c.type;
}

// ---- The run ------------------------------------------------------------------------

class BasCalRun : public RunFixture {
protected:
    // H per anchor in kN over the range; entries (1, 1, type).
    void horizontal(float h, float low, float upp, float step, std::initializer_list<std::int16_t> types = {0})
    {
        state.CurrentAncData = SiHorizontalCase(h, low, upp, step);
        for (std::int16_t t : types)
            AddEntry(state.CurrentAncData, 1, 1, t);
    }

    // Landslide, tightening effect only: D = tan(phi) sin(beta) with
    // tan(phi) 1.0, theta -20, so alpha 20, 30, 40 give beta 0, 10, 20.
    // Pr 30 kN/m, spacing 2.0 m, one row:
    //   beta 0:  D = 0 -> no Td
    //   beta 10: T = 30 / 0.17365 = 172.76 -> 172.8; Td = 345.6 (spec 2)
    //   beta 20: T = 30 / 0.34202 = 87.71 -> 87.8;  Td = 175.6 (spec 1)
    void landslide()
    {
        typANCINF c = SiHorizontalCase(0.0f, 0.0f, 0.0f, 0.0f);
        c.bytExtType = 0;
        c.sngGIncLow = 20.0f;
        c.sngGIncUpp = 40.0f;
        c.sngGIncInt = 10.0f;
        c.sngGrade = -20.0f;
        c.bytEffPul = 0;
        c.bytEffClamp = 1;
        c.sngAngFri = 1.0f;
        c.sngGRest = {3.06f, 30.0f};
        c.sngGHInterval = 2.0f;
        c.intGPlateNum = 1;
        AddEntry(c, 1, 1, 0);
        state.CurrentAncData = c;
    }

    const typCALRES& row(std::size_t i) const { return state.CalcRows.at(i); }
};

TEST_F(BasCalRun, FirstSpecificationThatPassesForEveryAngle)
{
    // Td = 150 / cos(alpha): 20 -> 159.63 -> 159.7; 30 -> 173.21 -> 173.2;
    // 40 -> 195.81 -> 195.9. Spec 0 (120 kN) fails, spec 1 (240 kN, U 60)
    // passes:
    //   lsa = 1000 Td / 60: 2661.67 -> 2.67; 2886.67 -> 2.89; 3265.0 -> 3.27
    //   la = 2500 Td / (0.3 pi 135): 3137.91 -> 3.14; 3403.16 -> 3.41;
    //        3849.19 -> 3.85
    //   La (step 0.5): 3.5, 3.5, 4.0
    makeCatalogue(StandardTmstRows("0"), StandardTendonRows());
    horizontal(150.0f, 20.0f, 40.0f, 10.0f);
    ASSERT_EQ(run(), 3);
    EXPECT_EQ(state.CalcStatus, basCal::kStatusAllRows);
    EXPECT_EQ(state.IncAngles, (std::vector<float>{20.0f, 30.0f, 40.0f}));

    const struct {
        float td;
        std::int32_t lsaMm;
        float lsa;
        std::int32_t laMm;
        float la, body;
    } expected[] = {{159.7f, 2662, 2.67f, 3138, 3.14f, 3.5f},
                    {173.2f, 2887, 2.89f, 3403, 3.41f, 3.5f},
                    {195.9f, 3265, 3.27f, 3849, 3.85f, 4.0f}};
    for (std::size_t i = 0; i < 3; ++i) {
        const typCALRES& r = row(i);
        const auto& e = expected[i];
        EXPECT_EQ(r.intIncNo, static_cast<std::int16_t>(i));
        EXPECT_EQ(r.intTenStatus, 0);
        EXPECT_EQ(r.intTdNum, 1);
        EXPECT_EQ(state.TendonCache.at(r.intTendonNo).intNum, 1);
        EXPECT_EQ(state.TmstCache.at(r.intTmstHead).intMeCode, 0);
        EXPECT_EQ(state.TmstCache.at(r.intTmstMethod).intMeCode, 1);
        EXPECT_FLOAT_EQ(r.sngTd, e.td) << i;
        EXPECT_FLOAT_EQ(r.sngForceM, 150.0f);
        EXPECT_EQ(r.intLsaCase, 1);
        EXPECT_EQ(r.lngLsa, e.lsaMm) << i;
        EXPECT_FLOAT_EQ(r.sngLsa, e.lsa) << i;
        EXPECT_EQ(r.intLaCase, 1);
        EXPECT_EQ(r.lngLa, e.laMm) << i;
        EXPECT_FLOAT_EQ(r.sngLa, e.la) << i;
        EXPECT_FLOAT_EQ(r.sngLaDes, e.body) << i;
    }
    EXPECT_EQ(state.SortKeys,
              (std::vector<std::string>{"001001000001:0000", "001001000001:0001", "001001000001:0002"}));
    // The rows reached the main program's arrays.
    EXPECT_EQ(state.KekkaRows.size(), 3u);
}

TEST_F(BasCalRun, NoSpecificationPassesIsOut)
{
    // Td 500 at alpha 0 exceeds 360 kN, the largest of type 0.
    makeCatalogue(StandardTmstRows("0"), StandardTendonRows());
    horizontal(500.0f, 0.0f, 0.0f, 5.0f);
    ASSERT_EQ(run(), 1);
    const typCALRES& r = row(0);
    EXPECT_EQ(r.intTenStatus, basCal::kTenNoSpec);
    EXPECT_EQ(r.intLaErr, 1);
    EXPECT_FLOAT_EQ(r.sngLaDes, 0.0f);
    EXPECT_FLOAT_EQ(r.sngTd, 500.0f);
    EXPECT_EQ(r.usrTendon.intStaNo, 0);
    EXPECT_EQ(state.SortKeys, (std::vector<std::string>{"001001009999:0000"}));
}

TEST_F(BasCalRun, SearchRunsOnIntoTheNextTypeWhenTheMethodSaysSo)
{
    // Td 500: type 1 spec 0 (480) fails, spec 1 (600) passes:
    //   lsa = 500000 / 150 = 3333.33 -> 3.34
    //   la = 1250000 / (0.3 pi 135) = 9824.38 -> 9.83 -> La 10.0
    makeCatalogue(StandardTmstRows("1"), StandardTendonRows());
    horizontal(500.0f, 0.0f, 0.0f, 5.0f);
    ASSERT_EQ(run(), 1);
    const typCALRES& r = row(0);
    EXPECT_EQ(r.intTenStatus, 0);
    EXPECT_EQ(r.usrTendon.intStaNo, 1);
    EXPECT_EQ(r.intTdNum, 1);
    EXPECT_FLOAT_EQ(r.sngLsa, 3.34f);
    EXPECT_FLOAT_EQ(r.sngLa, 9.83f);
    EXPECT_FLOAT_EQ(r.sngLaDes, 10.0f);
    EXPECT_EQ(state.SortKeys, (std::vector<std::string>{"001001010001:0000"}));
}

TEST_F(BasCalRun, OutRowKeepsPointingAtTheLastSpecificationOfItsType)
{
    // Entry 0 (type 1) reads (1,1,1,0) and (1,1,1,1) into the cache first.
    // Entry 1 (type 0) then fails all of type 0 and reads (1,1,1,0) again,
    // which is cache entry 0: the row must point at (1,1,0,2), not at the
    // entry before the one just read.
    makeCatalogue(StandardTmstRows("0"), StandardTendonRows());
    horizontal(500.0f, 0.0f, 0.0f, 5.0f, {1, 0});
    ASSERT_EQ(run(), 2);
    EXPECT_EQ(row(0).intTenStatus, 0);
    EXPECT_EQ(row(1).intTenStatus, basCal::kTenNoSpec);
    EXPECT_EQ(KeyOf(state.TendonCache.at(row(1).intTendonNo)), (typTENDONKEY{1, 1, 0, 2}));
}

TEST_F(BasCalRun, FixedTdGivesOneRowAtTheFirstAngle)
{
    makeCatalogue(StandardTmstRows("0"), StandardTendonRows());
    landslide();
    state.CurrentAncData.IsFixTd = -1;
    state.CurrentAncData.sngFixTd = 200.0f;
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(state.IncAngles, (std::vector<float>{20.0f}));
    EXPECT_FLOAT_EQ(row(0).sngTd, 200.0f);
    EXPECT_EQ(row(0).intTdNum, 1);
}

TEST_F(BasCalRun, InvalidTdSkipsTheAngleRow)
{
    // alpha 20 (beta 0) has no Td; alpha 30 and 40 are computed.
    makeCatalogue(StandardTmstRows("0"), StandardTendonRows());
    landslide();
    ASSERT_EQ(run(), 2);
    EXPECT_EQ(state.CalcStatus, basCal::kStatusInvalidTd);
    EXPECT_EQ(row(0).intIncNo, 1);
    EXPECT_FLOAT_EQ(row(0).sngTd, 345.6f);
    EXPECT_EQ(row(0).intTdNum, 2);
    EXPECT_DOUBLE_EQ(row(0).dblAngle, 10.0);
    EXPECT_FLOAT_EQ(row(0).sngForceMCalc, 172.8f);
    EXPECT_EQ(row(1).intIncNo, 2);
    EXPECT_FLOAT_EQ(row(1).sngTd, 175.6f);
    EXPECT_EQ(row(1).intTdNum, 1);
}

TEST_F(BasCalRun, AutomaticDesignStopsAtTheFirstRowOverTheTdLimit)
{
    // Td 159.7, 173.2, 195.9 with the limit 170: the 173.2 row is computed,
    // the 195.9 row is not.
    makeCatalogue(StandardTmstRows("0"), StandardTendonRows());
    horizontal(150.0f, 20.0f, 40.0f, 10.0f, {0, 1});
    state.AutoCalcMode = true;
    state.CurrentAncData.IsTdLimit = -1;
    state.CurrentAncData.sngTdLimit = 170.0f;
    ASSERT_EQ(run(), 4);
    EXPECT_EQ(state.CalcStatus, basCal::kStatusTdLimit);
    EXPECT_EQ(row(3).intIncNo, 1);

    // A skipped row before the stop: the stop wins.
    landslide();
    state.CurrentAncData.IsTdLimit = -1;
    state.CurrentAncData.sngTdLimit = 300.0f;
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(state.CalcStatus, basCal::kStatusTdLimit);
    EXPECT_FLOAT_EQ(row(0).sngTd, 345.6f);
}

TEST_F(BasCalRun, ReportJobVariant)
{
    makeCatalogue(StandardTmstRows("0"), StandardTendonRows());
    landslide();
    AddEntry(state.CurrentAncData, 1, 1, 1);
    state.CalcStatus = 7;
    state.SortKeys = {"stale"};
    ASSERT_EQ(basCal::subCalcQuel3D(state, cache, sink), 4);
    EXPECT_EQ(state.CalcStatus, 7);
    EXPECT_TRUE(state.SortKeys.empty());
    EXPECT_EQ(row(0).intIncNo, 1);
    EXPECT_FLOAT_EQ(row(0).sngTd, 345.6f);

    // A fixed Td does not shorten the range here: every angle is computed.
    state.CurrentAncData.IsFixTd = -1;
    state.CurrentAncData.sngFixTd = 500.0f;
    ASSERT_EQ(basCal::subCalcQuel3D(state, cache, sink), 6);
    EXPECT_EQ(state.IncAngles.size(), 3u);
    // Type 0 has nothing for 500 kN: the row is kept without the no-spec marks.
    EXPECT_EQ(row(0).intTenStatus, 0);
    EXPECT_EQ(row(0).intLaErr, 0);
    EXPECT_EQ(row(1).intTenStatus, 0);
    EXPECT_EQ(row(1).intTdNum, 1);
}

TEST_F(BasCalRun, FreeLengthsKeptBeforeTheRunComeBack)
{
    makeCatalogue(StandardTmstRows("0"), StandardTendonRows());
    horizontal(150.0f, 20.0f, 40.0f, 10.0f);
    state.KeptFreeLengths = std::vector<float>{12.5f, 13.0f, 13.5f};
    ASSERT_EQ(run(), 3);
    EXPECT_FLOAT_EQ(row(0).sngFreeLen, 12.5f);
    EXPECT_FLOAT_EQ(row(2).sngFreeLen, 13.5f);
}

TEST_F(BasCalRun, Failures)
{
    makeCatalogue(StandardTmstRows("0"), StandardTendonRows());

    // Inverted range.
    horizontal(150.0f, 40.0f, 20.0f, 10.0f);
    EXPECT_EQ(run(), basCal::kRunFailed);

    // A method the master does not have: the rows before it stay.
    horizontal(150.0f, 20.0f, 20.0f, 10.0f);
    AddEntry(state.CurrentAncData, 1, 5, 0);
    EXPECT_EQ(run(), basCal::kRunFailed);
    EXPECT_EQ(state.CalcRowCount, 1);
    EXPECT_TRUE(sink.messages.empty());
}

TEST(BasCalRunCatalogue, MissingCatalogueFailsWithTheDatabaseBox)
{
    testing::ScratchFolder dir;
    RecordingMessageSink sink;
    CatalogCache cache(dir.path(), sink);
    AnchorState state;
    state.UnitFlag = 1;
    state.CurrentAncData = SiHorizontalCase(150.0f, 20.0f, 20.0f, 10.0f);
    AddEntry(state.CurrentAncData, 1, 1, 0);
    EXPECT_EQ(basCal::subCalc(state, cache, sink), basCal::kRunFailed);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "ＤＢエラー");
}

// ---- Stepping specifications -------------------------------------------------------

class BasCalStep : public BasCalRun {
protected:
    // One row: Td 159.7 at alpha 20 on spec 1 (lsa 2.67, La 3.5).
    void start(const std::string& intFlg)
    {
        makeCatalogue(StandardTmstRows(intFlg), StandardTendonRows());
        horizontal(150.0f, 20.0f, 20.0f, 10.0f);
        ASSERT_EQ(run(), 1);
    }

    bool step(std::int16_t direction) { return basCal::StepSpecs(state, cache, sink, direction); }
};

TEST_F(BasCalStep, UpToTheLargestOfTheTypeAndDownAgain)
{
    start("0");
    // Up: spec 2 (U 90): lsa = 159700 / 90 = 1774.44 -> 1.78; la 3.14 -> 3.5
    EXPECT_FALSE(step(basCal::kForward));
    EXPECT_EQ(row(0).intTdNum, 2);
    EXPECT_EQ(row(0).intSpecShift, 1);
    EXPECT_EQ(row(0).intTenStatus, 0);
    EXPECT_FLOAT_EQ(row(0).sngLsa, 1.78f);
    EXPECT_FLOAT_EQ(row(0).sngLaDes, 3.5f);
    EXPECT_EQ(state.SortKeys, (std::vector<std::string>{"001001000002:0000"}));

    // Up at the largest of the type: marked, unchanged; again: nothing.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(step(basCal::kForward));
        EXPECT_EQ(row(0).intTdNum, 2);
        EXPECT_EQ(row(0).intSpecShift, 1);
        EXPECT_EQ(row(0).intTenStatus, basCal::kTenLargest);
    }

    // Down: spec 1 again; the mark is cleared.
    EXPECT_FALSE(step(basCal::kBackward));
    EXPECT_EQ(row(0).intTdNum, 1);
    EXPECT_EQ(row(0).intSpecShift, 0);
    EXPECT_EQ(row(0).intTenStatus, 0);
    EXPECT_FLOAT_EQ(row(0).sngLsa, 2.67f);

    // Down: spec 0 (120 kN) cannot carry 159.7 kN: the row stays.
    EXPECT_FALSE(step(basCal::kBackward));
    EXPECT_EQ(row(0).intTdNum, 1);
    EXPECT_EQ(row(0).intSpecShift, 0);
    EXPECT_EQ(row(0).intTenStatus, 0);
    EXPECT_EQ(state.SortKeys, (std::vector<std::string>{"001001000001:0000"}));
}

TEST_F(BasCalStep, UpFromTheLargestRunsIntoTheNextTypeWhenTheMethodSaysSo)
{
    start("1");
    EXPECT_FALSE(step(basCal::kForward));
    EXPECT_FALSE(step(basCal::kForward));
    EXPECT_EQ(row(0).usrTendon.intStaNo, 1);
    EXPECT_EQ(row(0).intTdNum, 0);
    EXPECT_EQ(row(0).intSpecShift, 2);
    EXPECT_EQ(row(0).intTenStatus, 0);
    EXPECT_EQ(state.SortKeys, (std::vector<std::string>{"001001010000:0000"}));
}

TEST_F(BasCalStep, OutRowsStayAndAMissingCatalogueFails)
{
    start("0");
    state.CalcRows[0].intTenStatus = basCal::kTenNoSpec;
    EXPECT_FALSE(step(basCal::kForward));
    EXPECT_EQ(row(0).intTdNum, 1);
    EXPECT_EQ(state.SortKeys, (std::vector<std::string>{"001001009999:0000"}));

    std::filesystem::remove(dir.file(kTendonFileName));
    state.CalcRows[0].intTenStatus = 0;
    EXPECT_TRUE(step(basCal::kForward));
    EXPECT_EQ(row(0).intTdNum, 1);
}

} // namespace
} // namespace tarvek::anchor

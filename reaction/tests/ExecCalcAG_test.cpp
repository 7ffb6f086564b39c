// The automatic sizing of a GRASP body for one pattern of the layout search,
// on member tables built in memory, with the values worked by hand, and once
// end to end on the factory tables with the lower base plates filled in.

#include "reaction/engine/clsHanryoku.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "reaction/engine/basCalcGRASP.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace tarvek::reaction {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

// ---- the record ----------------------------------------------------------------

// Offsets of the stored record (16-bit fields on 2-byte boundaries, all
// others on 4), as the layout search keeps it.
TEST(typHanAutoGLayout, FieldsLieAtTheirStoredOffsetsIn76Bytes)
{
    struct Expected {
        const char* name;
        std::size_t offset;
    };
    const std::vector<Expected> expected = {
        {"Haridashi", 0}, {"l", 4},          {"l", 8},           {"Condition", 12},     {"Koteichi", 14},
        {"Koteichi", 16}, {"value", 20},     {"value", 24},      {"AnchorPow", 28},     {"HanOK", 32},
        {"HanIndex", 34}, {"HanYobina", 36}, {"HanHaba", 40},    {"HanTakasa", 44},     {"Bars", 48},
        {"BarCnt", 52},   {"Stirrup", 56},   {"StirrupSpc", 60}, {"BasePlateHaba", 64}, {"BasePlateAtusa", 68},
        {"BaseSaku", 72},
    };
    std::vector<Expected> got;
    std::size_t stored = 0;
    const typHanAutoG rec;
    forEachField(rec, [&](const char* name, const auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        const std::size_t size = std::is_same_v<T, std::int16_t> ? 2 : 4;
        const std::size_t align = std::is_same_v<T, std::int16_t> ? 2 : 4;
        stored = (stored + align - 1) / align * align;
        got.push_back({name, stored});
        stored += size;
    });
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_STREQ(got[i].name, expected[i].name) << i;
        EXPECT_EQ(got[i].offset, expected[i].offset) << expected[i].name;
    }
    EXPECT_EQ((stored + 3) / 4 * 4, 76u);
}

// ---- the sizing on tables in memory ----------------------------------------------

RCPlateRow rcPlate(float side)
{
    RCPlateRow r;
    r.Hen = side;
    r.Atsusa = 300;
    return r;
}

BasePlateRow basePlate(float side)
{
    BasePlateRow r;
    r.Hen = side;
    r.Atsusa1 = 16;
    r.Atsusa2 = 19;
    r.Atsusa3 = 22;
    return r;
}

// The outcome of a sizing that found a body.
typHanAutoG body(float haba, float takasa, float plate, float thickness, std::int16_t bars)
{
    typHanAutoG r;
    r.HanOK = -1;
    r.HanIndex = 1;
    r.HanHaba = haba;
    r.HanTakasa = takasa;
    r.Bars = "D16";
    r.BarCnt = bars;
    r.BasePlateHaba = plate;
    r.BasePlateAtusa = thickness;
    return r;
}

// The case in SI: Td 300 kN on ground of qa 200 kN/m2 (so the plate needs
// ⌈√1.5⌉ = 1.3 m), Tt 30 %, RC plates of 1000 to 3000 mm, base plates of 400
// to 800 mm, lower plates of 300 and 350 mm, D16 at 70 mm to their centre.
//
// On a trial size of 1.5 m the RC plate is the row of 1500 mm and the base
// plates give the overhangs 350, 300, 250, 200 and 150 mm, so the bar counts
// 8–8, 6–8, 6–8, 6–6 and 6–6. The first combination, base plate 400, RC
// plate 300 thick, base plate 16 thick, 8 bars, works out by hand as: a1 =
// 0.55, M1 = 30.25, S1 = 110, σs = ⌈30250/(0.894·1588.8·0.214)⌉ = 99.6,
// σc = 3.08, τ = ⌈110/321⌉ = 0.343, τ0 = ⌈110/(8·50·0.214·0.894)⌉ = 1.438;
// qt = ⌈90/0.16⌉ = 563, a2 = 0.05, M2 = 0.28, σs1 = ⌈1.68/0.1024⌉ = 16.5,
// τs1 = ⌈11.25/6.4⌉ = 1.76: every check passes.
class ExecCalcAGTest : public ::testing::Test {
protected:
    ExecCalcAGTest()
    {
        lib.SIunit(true);
        HanryokuState& st = MutableState(lib);
        st.Tables.RebarTable[2] = RebarRow{true, "D16", 1.56, 16, 1.986, 5};
        for (int side = 1000; side <= 3000; side += 100)
            st.GraspMembers.RCPlateTable.push_back(rcPlate(static_cast<float>(side)));
        for (int side = 400; side <= 800; side += 100)
            st.GraspMembers.BasePlateTable.push_back(basePlate(static_cast<float>(side)));
        LowerBasePlateRow lower;
        lower.Hen = 300;
        st.GraspMembers.LowerBasePlateTable.push_back(lower);
        lower.Hen = 350;
        st.GraspMembers.LowerBasePlateTable.push_back(lower);

        han.Type_Han = 5;
        han.IsSiji = -1;
        han.Siji = 200.0f;
        han.G_Jiban = 600.0f;
        han.Kyoyou[2] = 8.0f;
        han.Kyoyou[3] = 0.39f;
        han.Kyoyou[5] = 1.6f;
        han.Kyoyou[6] = 180.0f;
        han.G_Ouryokudo[1] = 140.0f;
        han.G_Ouryokudo[2] = 80.0f;
        han.G_TL_X = 30;
        han2.Grasp_c = 70.0;
        pattern.value[1] = 1.5f;
        pattern.value[2] = 1.5f;
        pattern.AnchorPow = 300.0f;
        pattern.HanYobina = "carried";
        pattern.BaseSaku = 3;
    }

    typHanAutoG run()
    {
        rec = han;
        rec2 = han2;
        return lib.ExecCalcAG(rec, rec2, pattern);
    }

    // The pattern's own fields with the given outcome.
    typHanAutoG withOutcome(const typHanAutoG& outcome) const
    {
        typHanAutoG r = outcome;
        r.value = pattern.value;
        r.AnchorPow = pattern.AnchorPow;
        r.HanYobina = pattern.HanYobina;
        r.BaseSaku = pattern.BaseSaku;
        return r;
    }

    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    typHanInf han;
    typHan2Inf han2;
    typHanAutoG pattern;
    typHanInf rec;
    typHan2Inf rec2;
};

TEST_F(ExecCalcAGTest, FindsTheFirstPassingBodyAndHandsBothRecordsBack)
{
    const typHanAutoG before = pattern;
    const typHanAutoG out = run();
    EXPECT_EQ(out, withOutcome(body(1.5f, 0.3f, 0.4f, 0.016f, 8)));
    EXPECT_EQ(pattern, before); // only read
    EXPECT_EQ(lib.State().HanAutoG, out);

    typHanInf expected = han;
    expected.SekkeiAnchor = 300.0f;
    expected.HoseiAnchor = 300.0f;
    expected.G_TL = 90.0f;
    expected.G_TekkinNum = "8";
    expected.G_Tekkin[1] = 1588.8f; // 8 × 198.6 mm2
    EXPECT_EQ(rec, expected);
    EXPECT_EQ(rec2, han2);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(lib.TakeGraspSizingFailure(), "");
}

// The search order: the smallest base plate, then the thinnest RC plate,
// then the first base-plate thickness, then the fewest bars; the first body
// that passes is kept, never a later one.
struct OrderCase {
    const char* name;
    std::function<void(typHanInf&)> tighten;
    typHanAutoG outcome;
};

void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

class GraspSearchOrder : public ExecCalcAGTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(GraspSearchOrder, KeepsTheFirstBodyThatPasses)
{
    GetParam().tighten(han);
    EXPECT_EQ(run(), withOutcome(GetParam().outcome));
    EXPECT_EQ(rec.G_TekkinNum, std::to_string(GetParam().outcome.BarCnt));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GraspSearchOrder,
    ::testing::Values(
        // Base plate 16 thick: σs1 16.5 > 12; 19 thick: ⌈1.68/0.1444⌉ = 11.7.
        OrderCase{"a thicker base plate before a thicker RC plate", [](typHanInf& h) { h.G_Ouryokudo[1] = 12.0f; },
                  body(1.5f, 0.3f, 0.4f, 0.019f, 8)},
        // τ0 1.438 > 1.2 with the RC plate 300 thick; 400 thick: d = 0.314,
        // p = 0.0034, k = 0.272, j = 0.909, τ0 = ⌈110/(400·0.314·0.909)⌉ = 0.964.
        OrderCase{"a thicker RC plate before a larger base plate", [](typHanInf& h) { h.Kyoyou[5] = 1.2f; },
                  body(1.5f, 0.4f, 0.4f, 0.016f, 8)},
        // qt 563 > 400 fails every 400 plate; on the 500 plate (qt 360) six
        // bars give τ0 = ⌈100/(6·50·0.214·0.906)⌉ = 1.72 > 1.6, eight bars
        // ⌈100/(8·50·0.214·0.894)⌉ = 1.307.
        OrderCase{"more bars before a thicker plate", [](typHanInf& h) { h.G_Jiban = 400.0f; },
                  body(1.5f, 0.3f, 0.5f, 0.016f, 8)}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return test_support::CaseName(info.param.name); });

TEST_F(ExecCalcAGTest, ATrialSizeSmallerThanTheRequiredSideInBothDirectionsChangesOnlyTheForces)
{
    pattern.value[1] = 1.2f; // the plate needs 1.3 m
    pattern.value[2] = 1.2f;
    han.G_TekkinNum = "6";
    EXPECT_EQ(run(), withOutcome(typHanAutoG{}));
    typHanInf expected = han;
    expected.SekkeiAnchor = 300.0f;
    expected.HoseiAnchor = 300.0f;
    expected.G_TL = 90.0f;
    EXPECT_EQ(rec, expected);

    // One direction is enough, and the larger trial size is the side.
    pattern.value[2] = 1.3f;
    EXPECT_EQ(run().HanHaba, 1.3f);
}

TEST_F(ExecCalcAGTest, ARequiredSideLargerThanEveryRcPlateGivesOnlyTheSideTried)
{
    pattern.value[1] = 3.5f;
    pattern.value[2] = 3.5f;
    typHanAutoG side;
    side.HanHaba = 3.5f;
    EXPECT_EQ(run(), withOutcome(side));
}

// Without the ground check the smallest RC plate (1.0 m) is the side needed.
// On 1.0 m only the 400 plate leaves an overhang (100 mm: 4 bars). RC plate
// 300 thick: τ = ⌈90/214⌉ = 0.421 > 0.39. 400 thick: d = 0.314, p = 0.0025,
// k = 0.239, j = 0.920, τ = 0.287, σs = ⌈13500/(0.92·794.4·0.314)⌉ = 58.9,
// τ0 = ⌈90/(4·50·0.314·0.92)⌉ = 1.558: it passes.
TEST_F(ExecCalcAGTest, WithoutTheGroundCheckTheSmallestRcPlateIsTheRequiredSide)
{
    han.IsSiji = 0;
    pattern.value[1] = 0.9f;
    pattern.value[2] = 0.9f;
    EXPECT_EQ(run(), withOutcome(typHanAutoG{}));
    pattern.value[1] = 1.0f;
    EXPECT_EQ(run(), withOutcome(body(1.0f, 0.4f, 0.4f, 0.016f, 4)));
}

// The first tensioning load follows the force acting on the body: Td'·30 %,
// or Td' itself when no percentage is given; Hosei 1 reduces Td by the skew
// angles (300·cos 30° = 259.8076 → 259.8 kN).
TEST_F(ExecCalcAGTest, TheFirstTensioningLoadFollowsTheForceOnTheBody)
{
    han.G_TL_X = 0;
    run();
    EXPECT_EQ(rec.G_TL, 300.0f);

    han.Hosei = 1;
    han.Hosei_H = 30.0f;
    run();
    EXPECT_FLOAT_EQ(rec.SekkeiAnchor, 300.0f);
    EXPECT_FLOAT_EQ(rec.HoseiAnchor, 259.8f);
    EXPECT_FLOAT_EQ(rec.G_TL, 259.8f);

    han.G_TL_X = 30;
    run();
    EXPECT_FLOAT_EQ(rec.G_TL, 77.94f);
}

// When nothing passes, nothing of an earlier pattern stays: no bars, no
// stirrups, no sizes but the side tried, whatever the record brought along.
// The case's own bar count is left as the caller gave it.
TEST_F(ExecCalcAGTest, WhenNothingPassesNoEarlierPatternsBarsStay)
{
    const typHanAutoG earlier = run();
    ASSERT_EQ(earlier.HanOK, -1);
    pattern = earlier;
    pattern.Stirrup = "D10";
    pattern.StirrupSpc = 150;
    han = rec; // G_TekkinNum "8" from the body found
    han.G_Jiban = 1.0f;

    typHanAutoG side;
    side.HanHaba = 1.5f;
    EXPECT_EQ(run(), withOutcome(side));
    EXPECT_EQ(rec.G_TekkinNum, "8");
}

// The search works each half of the check once per combination it depends
// on; it must keep exactly the body that checking every combination in full,
// in the search order, finds first. A grid of forces, trial sizes and
// allowables, in both unit systems, against that plain walk.
TEST_F(ExecCalcAGTest, KeepsTheBodyThatAFullWalkOfEveryCombinationFindsFirst)
{
    const HanryokuState& st = lib.State();
    int found = 0;
    int none = 0;
    for (const std::int16_t unit : {std::int16_t{1}, std::int16_t{0}}) {
        lib.SIunit(unit == 1);
        const float g = unit == 1 ? 1.0f : 0.1f; // forces in tf, stresses in kgf/cm2 below
        const float sigma = unit == 1 ? 1.0f : 10.0f;
        for (const float force : {150.0f, 300.0f, 600.0f, 1000.0f}) {
            for (const float trial : {1.2f, 1.6f, 2.1f, 2.7f}) {
                for (const float tau0a : {0.9f, 1.6f}) {
                    for (const float qu : {300.0f, 600.0f}) {
                        han.IsSiji = 0;
                        han.Kyoyou[5] = tau0a * sigma;
                        han.Kyoyou[6] = 180.0f * sigma;
                        han.Kyoyou[2] = 8.0f * sigma;
                        han.Kyoyou[3] = 0.39f * sigma;
                        han.G_Ouryokudo[1] = 140.0f * sigma;
                        han.G_Ouryokudo[2] = 80.0f * sigma;
                        han.G_Jiban = qu * g;
                        pattern.AnchorPow = force * g;
                        pattern.value[1] = trial;
                        pattern.value[2] = trial;
                        const typHanAutoG out = run();

                        // The plain walk on the records the sizing left.
                        typHanInf walkRec = rec;
                        typHanAutoG walkAuto = pattern;
                        basCalcGRASP::GraspCheckResult result;
                        basCalcGRASP::GraspVerdicts ng{};
                        basCalcGRASP::GraspCase c{walkRec, rec2, unit, st.Tables.RebarTable, walkAuto, result, ng};
                        const float side = static_cast<float>(
                            std::find_if(st.GraspMembers.RCPlateTable.begin(), st.GraspMembers.RCPlateTable.end(),
                                         [&](const RCPlateRow& r) { return r.Hen >= trial * 1000.0f - 0.5f; })
                                ->Hen);
                        typHanAutoG walked;
                        for (int k = 1; k <= 5 && walked.HanOK == 0; ++k) {
                            const float plate = 300.0f + 100.0f * k;
                            std::int16_t fewest = 0;
                            std::int16_t most = 0;
                            if (!basCalcGRASP::BarCountsForLoad(basCalcGRASP::OverhangLength(side, plate), fewest,
                                                                most))
                                continue;
                            for (const float h : {300.0f, 400.0f, 500.0f, 600.0f}) {
                                for (const float t : {16.0f, 19.0f, 22.0f}) {
                                    for (int n = fewest; n <= most && walked.HanOK == 0; n += 2) {
                                        if (basCalcGRASP::CalcGrasp(c, trial * 1000.0f, h, plate, t, 300.0f,
                                                                    static_cast<std::int16_t>(n)))
                                            walked = body(trial, h / 1000.0f, plate / 1000.0f, t / 1000.0f,
                                                          static_cast<std::int16_t>(n));
                                    }
                                    if (walked.HanOK != 0)
                                        break;
                                }
                                if (walked.HanOK != 0)
                                    break;
                            }
                        }
                        if (walked.HanOK == 0)
                            walked.HanHaba = trial;
                        EXPECT_EQ(out, withOutcome(walked)) << "unit " << unit << " force " << force << " trial "
                                                            << trial << " tau0a " << tau0a << " qu " << qu;
                        ++(walked.HanOK != 0 ? found : none);
                    }
                }
            }
        }
    }
    // The grid holds both outcomes.
    EXPECT_GT(found, 10);
    EXPECT_GT(none, 10);
}

// ---- cases and tables that do not allow the sizing -------------------------------

struct RefusedCase {
    const char* name;
    std::function<void(typHanInf&, typHanAutoG&, HanryokuState&)> spoil;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class GraspSizingRefused : public ExecCalcAGTest, public ::testing::WithParamInterface<RefusedCase> {};

// No body, a reason for the search to show once, no message box, and the
// records handed back as for any pattern.
TEST_P(GraspSizingRefused, GivesNoBodyAndAReasonNeverABox)
{
    GetParam().spoil(han, pattern, MutableState(lib));
    typHanAutoG out;
    ASSERT_NO_THROW(out = run());
    EXPECT_EQ(out, withOutcome(typHanAutoG{}));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_NE(lib.TakeGraspSizingFailure(), "");
    EXPECT_EQ(rec.SekkeiAnchor, pattern.AnchorPow);
    EXPECT_EQ(rec.G_TekkinNum, han.G_TekkinNum);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GraspSizingRefused,
    ::testing::Values(
        RefusedCase{"ground bearing capacity 0 while checked",
                    [](typHanInf& h, typHanAutoG&, HanryokuState&) { h.Siji = 0.0f; }},
        RefusedCase{"no RC plates",
                    [](typHanInf&, typHanAutoG&, HanryokuState& s) { s.GraspMembers.RCPlateTable.clear(); }},
        RefusedCase{"no base plates",
                    [](typHanInf&, typHanAutoG&, HanryokuState& s) { s.GraspMembers.BasePlateTable.clear(); }},
        RefusedCase{"four base plates",
                    [](typHanInf&, typHanAutoG&, HanryokuState& s) { s.GraspMembers.BasePlateTable.pop_back(); }},
        RefusedCase{"no lower base plates",
                    [](typHanInf&, typHanAutoG&, HanryokuState& s) { s.GraspMembers.LowerBasePlateTable.clear(); }},
        RefusedCase{"drilling class past the lower base plates",
                    [](typHanInf& h, typHanAutoG&, HanryokuState&) { h.G_Type_Saku = 2; }},
        RefusedCase{"negative drilling class", [](typHanInf& h, typHanAutoG&, HanryokuState&) { h.G_Type_Saku = -1; }},
        RefusedCase{"no D16 bar",
                    [](typHanInf&, typHanAutoG&, HanryokuState& s) { s.Tables.RebarTable[2] = RebarRow{}; }},
        RefusedCase{"no allowable rebar stress", [](typHanInf& h, typHanAutoG&, HanryokuState&) { h.Kyoyou[6] = 0; }},
        RefusedCase{"no design force", [](typHanInf&, typHanAutoG& p, HanryokuState&) { p.AnchorPow = 0; }}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return test_support::CaseName(info.param.name); });

TEST_F(ExecCalcAGTest, TheReasonIsOfferedOncePerSearch)
{
    MutableState(lib).GraspMembers.RCPlateTable.clear();
    run();
    run();
    const std::string reason = lib.TakeGraspSizingFailure();
    EXPECT_NE(reason, "");
    run();
    EXPECT_EQ(lib.TakeGraspSizingFailure(), "");
    lib.ExecCalcAEnd(5);
    run();
    EXPECT_EQ(lib.TakeGraspSizingFailure(), reason); // the next search is told again
}

TEST_F(ExecCalcAGTest, IsAutoCalcIsFalseOnEveryWayOut)
{
    MutableState(lib).IsAutoCalc = true;
    run();
    EXPECT_FALSE(lib.State().IsAutoCalc);

    // A force beyond what the rounding holds is an error of the call.
    MutableState(lib).IsAutoCalc = true;
    pattern.AnchorPow = 1.0e35f;
    EXPECT_THROW(run(), VbError);
    EXPECT_FALSE(lib.State().IsAutoCalc);
}

// Before the GRASP dialog opens, the check is told that it no longer runs for
// the sizing: it then leaves the automatic record alone.
TEST_F(ExecCalcAGTest, TheGraspDialogTurnsTheSizingOff)
{
    run();
    ASSERT_EQ(lib.State().HanAutoG.AnchorPow, 300.0f);
    MutableState(lib).Tables.GraspTable.assign(14, GraspRow{});
    typHan2Inf r2 = han2;
    lib.ExecCalc(rec, r2, {}, nullptr); // no windows: says so, after the preparation
    const typHanAutoG after = lib.State().HanAutoG;
    EXPECT_EQ(after.AnchorPow, 0.0f);
    EXPECT_FALSE(lib.CalcGrasp(1500, 300, 400, 16, 300, 8));
    EXPECT_TRUE(lib.State().GraspResult.Computed);
    EXPECT_EQ(lib.State().HanAutoG, after);
}

// ---- end to end ---------------------------------------------------------------

// A fresh library reads the factory tables (the lower base plates filled in
// through the editor's save, over the factory rows), and sizes a
// body with its data folder gone: the call reads only what is in memory.
TEST(ExecCalcAGEndToEnd, SizesOnTheFactoryTablesWithoutOpeningAFile)
{
    ScratchDir scratch;
    const fs::path folder = scratch / "HanData";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData"))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), folder / entry.path().filename());
    {
        RecordingMessageSink sink;
        clsHanryoku editor(sink);
        editor.DataPath(folder);
        editor.DataInitNijiData();
        ASSERT_TRUE(editor.SaveLowerBasePlates({{"敷板A", 300.0f}, {"敷板B", 350.0f}}));
    }

    RecordingMessageSink sink;
    clsHanryoku lib(sink);
    lib.DataPath(folder);
    typHanInf han;
    typHan2Inf han2;
    lib.DataInit(han, han2);
    lib.SIunit(true);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text;
    fs::remove_all(folder);

    han.Type_Han = 5;
    han.Hosei = 0;
    han.IsSiji = -1;
    han.Siji = 200.0f;
    han.G_Jiban = 600.0f;
    han.Kyoyou[2] = 8.0f;
    han.Kyoyou[3] = 0.39f;
    han.Kyoyou[5] = 1.6f;
    han.Kyoyou[6] = 180.0f;
    han.G_Ouryokudo[1] = 140.0f;
    han.G_Ouryokudo[2] = 80.0f;
    han.G_TL_X = 30;
    han.G_Type_Saku = 0;
    han2.Grasp_dType = 0;
    han2.Grasp_c = 70.0;
    typHanAutoG pattern;
    pattern.value[1] = 1.5f;
    pattern.value[2] = 1.5f;
    pattern.AnchorPow = 300.0f;

    // The factory RC plate of 1500 mm, base plate BP40 (400, 16/19/22) and
    // D16 of the factory rebar table: the body of the hand calculation above.
    const typHanAutoG out = lib.ExecCalcAG(han, han2, pattern);
    EXPECT_EQ(out.HanOK, -1);
    EXPECT_FLOAT_EQ(out.HanHaba, 1.5f);
    EXPECT_FLOAT_EQ(out.HanTakasa, 0.3f);
    EXPECT_FLOAT_EQ(out.BasePlateHaba, 0.4f);
    EXPECT_FLOAT_EQ(out.BasePlateAtusa, 0.016f);
    EXPECT_EQ(out.Bars, "D16");
    EXPECT_EQ(out.BarCnt, 8);
    EXPECT_EQ(han.G_TekkinNum, "8");
    EXPECT_FLOAT_EQ(han.G_TL, 90.0f);
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace
} // namespace tarvek::reaction

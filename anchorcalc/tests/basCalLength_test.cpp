// Design force Td and the common lengths, each expected value worked out by
// hand from the design formulas (pi = 3.1415926535897, angles in degrees).

#include "anchorcalc/engine/basCal.h"

#include <gtest/gtest.h>

#include "anchorcalc/tests/basCalFixture.h"
#include "common/notentered.h"

namespace tarvek::anchor {
namespace {

using testing::FormulaFixture;

// ---- Rounding idioms -------------------------------------------------------------

TEST(BasCalRounding, ForceRoundsUpToOneDecimalExceptTinyExcess)
{
    // Format(Td + 0.04, "0000.0"): an excess of 0.01 or more rounds up, a
    // smaller one is dropped.
    const struct {
        float td;
        float expected;
    } cases[] = {
        {12.31f, 12.4f},     // 12.35 -> 12.4
        {12.305f, 12.3f},    // 12.345 -> 12.3
        {12.3f, 12.3f},      // 12.34 -> 12.3
        {107.18f, 107.2f},   // 107.22 -> 107.2
        {9999.95f, 10000.0f} // 9999.99 -> 10000.0
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(basCal::RoundUpForce(c.td), c.expected) << c.td;
}

TEST(BasCalRounding, LengthsRoundUpToHundredthsAndSteps)
{
    const struct {
        float x;
        float expected;
    } hundredths[] = {
        {6.667f, 6.67f},   // 6.671 -> 6.67
        {10.333f, 10.34f}, // 10.337 -> 10.34
        {6.6f, 6.6f},      // exactly on the step: no extra 0.01 although 6.6 is not exact in binary
        {6.601f, 6.61f},   // 6.605 -> 6.60, remainder 0.001 -> 6.61
        {1.572f, 1.58f},   // 1.576 -> 1.58
        {0.0f, 0.0f},
    };
    for (const auto& c : hundredths)
        EXPECT_FLOAT_EQ(basCal::RoundUpHundredth(c.x), c.expected) << c.x;

    const struct {
        float x, step, expected;
    } steps[] = {
        {7.63f, 0.5f, 8.0f}, // 15 steps = 7.5 < 7.63 -> 16 steps
        {7.5f, 0.5f, 7.5f},  // exactly 15 steps
        {0.6f, 0.2f, 0.6f},  // 3 steps although 0.6 / 0.2 is not exact in binary
        {2.53f, 0.2f, 2.6f}, // 12 steps = 2.4 -> 13 steps
        {6.67f, 1.0f, 7.0f},
    };
    for (const auto& c : steps)
        EXPECT_FLOAT_EQ(basCal::RoundUpToStep(c.x, c.step), c.expected) << c.x << " / " << c.step;

    EXPECT_FLOAT_EQ(basCal::RoundProduct2(1.234f, 2.0f), 2.47f); // 2.468 -> 2.47
}

// ---- Design force ------------------------------------------------------------------

class BasCalDesignForce : public ::testing::Test {
protected:
    // The landslide example: alpha 30 + theta 30 = beta 60, tan(phi) 0.5,
    // Pr 100 kN/m, spacing 2.0 m, 2 rows, both effects, formula 1.
    void SetUp() override
    {
        typANCINF& c = f.data();
        c.bytExtType = 0;
        c.sngGrade = 30.0f;
        c.sngAngFri = 0.5f;
        c.sngGRest = {10.2f, 100.0f};
        c.sngGHInterval = 2.0f;
        c.intGPlateNum = 2;
        c.bytEffPul = 1;
        c.bytEffClamp = 1;
        c.bytCalType = 1;
    }

    std::int16_t calc()
    {
        row = typCALRES{};
        return basCal::CalcDesignForce(f.state, row);
    }

    FormulaFixture f{1};
    typCALRES row;
};

TEST_F(BasCalDesignForce, LandslideExample)
{
    // D = cos 60 + 0.5 sin 60 = 0.5 + 0.4330 = 0.9330
    // T = 100 / 0.9330 = 107.180 -> Format(107.220, "0000.0") = 107.2
    // Td = 107.2 x 2.0 / 2 = 107.2 -> Format(107.24) = 107.2 kN
    EXPECT_EQ(calc(), basCal::kTdOk);
    EXPECT_DOUBLE_EQ(row.dblAngle, 60.0);
    EXPECT_FLOAT_EQ(row.sngForceMCalc, 107.2f);
    EXPECT_FLOAT_EQ(row.sngForceM, 107.2f);
    EXPECT_FLOAT_EQ(row.sngTd, 107.2f);
}

TEST_F(BasCalDesignForce, FormulaZeroUsesThePlannedSafetyFactor)
{
    // D = 0.5 sin 60 + 1.2 cos 60 = 0.4330 + 0.6 = 1.0330
    // T = 100 / 1.0330 = 96.804 -> 96.844 -> 96.8; Td = 96.8 x 2 / 2 = 96.8
    f.data().bytCalType = 0;
    f.data().sngPSafetyFac = 1.2f;
    EXPECT_EQ(calc(), basCal::kTdOk);
    EXPECT_FLOAT_EQ(row.sngTd, 96.8f);
}

TEST_F(BasCalDesignForce, RequiredForceFloorAndTotalForce)
{
    // theta 0, tan(phi) 1.0: D = cos 30 + sin 30 = 1.3660; T = 100 / 1.3660
    // = 73.205 -> 73.245 -> 73.2.
    f.data().sngGrade = 0.0f;
    f.data().sngAngFri = 1.0f;
    EXPECT_EQ(calc(), basCal::kTdOk);
    EXPECT_FLOAT_EQ(row.sngForceMCalc, 73.2f);
    EXPECT_FLOAT_EQ(row.sngTd, 73.2f); // 73.2 x 2 / 2

    // With the floor option T is raised to Pr = 100: Td = 100 x 2 / 2.
    f.state.Criteria.pintIniM1 = 1;
    EXPECT_EQ(calc(), basCal::kTdOk);
    EXPECT_FLOAT_EQ(row.sngForceMCalc, 73.2f);
    EXPECT_FLOAT_EQ(row.sngForceM, 100.0f);
    EXPECT_FLOAT_EQ(row.sngTd, 100.0f);

    // Pr as a total for 4 anchors: Td = 100 / 4 = 25.0.
    f.data().intPrType = 1;
    f.data().sngAncNum = 4.0f;
    EXPECT_EQ(calc(), basCal::kTdOk);
    EXPECT_FLOAT_EQ(row.sngTd, 25.0f);
    // ... and with no anchor count there is no Td.
    f.data().sngAncNum = 0.0f;
    EXPECT_EQ(calc(), basCal::kTdInvalid);
}

TEST_F(BasCalDesignForce, WithoutEffectOrSlipAngleThereIsNoTd)
{
    f.data().bytEffPul = 0;
    f.data().bytEffClamp = 0;
    EXPECT_EQ(calc(), basCal::kTdInvalid); // D = 0
    EXPECT_FLOAT_EQ(row.sngTd, 0.0f);

    f.data().bytEffPul = 1;
    f.data().sngGrade = kNotEnteredSingle;
    EXPECT_EQ(calc(), basCal::kTdInvalid);
}

TEST_F(BasCalDesignForce, HorizontalForceReadsTheEntryOfTheUnitInForce)
{
    // 5.1 tf/m and 50 kN/m, spacing 2.5 m, alpha 30:
    //   SI:  50 x 2.5 / cos 30 = 144.338 -> 144.378 -> 144.4 kN
    //   grav: 5.1 x 2.5 / cos 30 = 14.722 -> 14.762 -> 14.8 tf
    typANCINF& c = f.data();
    c.bytExtType = 1;
    c.usrHor[0] = {0, 5.1f};
    c.usrHor[1] = {0, 50.0f};
    c.sngHInterval = 2.5f;
    EXPECT_EQ(calc(), basCal::kTdOk);
    EXPECT_FLOAT_EQ(row.sngForceM, 50.0f);
    EXPECT_FLOAT_EQ(row.sngTd, 144.4f);

    f.state.UnitFlag = 0;
    EXPECT_EQ(calc(), basCal::kTdOk);
    EXPECT_FLOAT_EQ(row.sngForceM, 5.1f);
    EXPECT_FLOAT_EQ(row.sngTd, 14.8f);
}

TEST_F(BasCalDesignForce, HorizontalForcePerAnchorAtOrPastVertical)
{
    typANCINF& c = f.data();
    c.bytExtType = 1;
    c.usrHor[0].bytHorUnit = 1;
    c.usrHor[1].sngHori = 150.0f;
    f.state.IncAngles = {90.0f, 100.0f, 0.0f};
    for (std::int16_t i : {0, 1}) {
        row = typCALRES{};
        row.intIncNo = i;
        EXPECT_EQ(basCal::CalcDesignForce(f.state, row), basCal::kTdInvalid) << i;
    }
    EXPECT_FLOAT_EQ(row.sngTd, 0.0f); // cos 100 < 0: Td stays 0
    row = typCALRES{};
    row.intIncNo = 2;
    EXPECT_EQ(basCal::CalcDesignForce(f.state, row), basCal::kTdOk);
    EXPECT_FLOAT_EQ(row.sngTd, 150.0f);
}

TEST_F(BasCalDesignForce, FixedTdAndTheTdLimit)
{
    typANCINF& c = f.data();
    c.IsFixTd = -1;
    c.sngFixTd = 150.0f;
    EXPECT_EQ(calc(), basCal::kTdOk);
    EXPECT_FLOAT_EQ(row.sngTd, 150.0f);
    EXPECT_DOUBLE_EQ(row.dblAngle, 0.0);

    c.sngFixTd = 9999.95f; // rounds to 10000.0
    EXPECT_EQ(calc(), basCal::kTdInvalid);
    EXPECT_FLOAT_EQ(row.sngTd, 10000.0f);

    // Pr as a total ignores the fixed Td, and so does the automatic design.
    c.intPrType = 1;
    c.sngAncNum = 1.0f;
    EXPECT_EQ(calc(), basCal::kTdOk);
    EXPECT_FLOAT_EQ(row.sngTd, 107.2f);
    c.intPrType = 0;
    f.state.AutoCalcMode = true;
    EXPECT_EQ(calc(), basCal::kTdOk);
    EXPECT_FLOAT_EQ(row.sngTd, 107.2f);

    c.IsTdLimit = -1;
    c.sngTdLimit = 107.2f; // equal is not over
    EXPECT_EQ(calc(), basCal::kTdOk);
    c.sngTdLimit = 100.0f;
    EXPECT_EQ(calc(), basCal::kTdOverLimit);
    EXPECT_FLOAT_EQ(row.sngTd, 107.2f);
    f.state.AutoCalcMode = false; // the limit belongs to the automatic design
    c.IsFixTd = 0;
    EXPECT_EQ(calc(), basCal::kTdOk);
}

// ---- Tendon bond length --------------------------------------------------------

TEST(BasCalTendonBond, SiGroundAndBuildingBasis)
{
    // U = 30 mm, tau_ba = 1.0 N/mm2, Td = 200 kN:
    //   L = 1000 x 200 / (30 x 1.0) = 6666.67 mm -> 6667 mm -> lsa 6.67 m
    //   building, L > 3 m: 2 x 6666.67 - 3000 = 10333.3 -> 10333 -> 10.34 m
    FormulaFixture f(1);
    f.row.sngTd = 200.0f;
    typLsaGroup g = basCal::CalcTendonBondLength(f.state, f.row);
    EXPECT_EQ(g, (typLsaGroup{1, 6667, 6.67f, 0}));

    f.data().bytAssType = 1;
    g = basCal::CalcTendonBondLength(f.state, f.row);
    EXPECT_EQ(g, (typLsaGroup{2, 10333, 10.34f, 0}));

    // Below 3 m the building basis uses the plain formula: Td 60 ->
    // 2000 mm, 2.00 m.
    f.row.sngTd = 60.0f;
    g = basCal::CalcTendonBondLength(f.state, f.row);
    EXPECT_EQ(g, (typLsaGroup{1, 2000, 2.0f, 0}));
}

TEST(BasCalTendonBond, BuildingBasisFromJustPastThreeMetres)
{
    // U = 30 mm, tau_ba = 1.0 N/mm2: L = 1000 Td / 30 mm, no pi, so 3 m is
    // reached exactly. The doubled formula starts only past 3 m:
    //   Td 90:   L = 3000 exactly -> plain formula, 3000 mm, 3.00 m
    //   Td 90.1: L = 3003.33 -> 2 x 3003.33 - 3000 = 3006.67 -> 3007 -> 3.01 m
    //   Td 100:  L = 3333.33 -> 6666.67 - 3000 = 3666.67 -> 3667 -> 3.67 m
    const struct {
        float td;
        typLsaGroup expected;
    } cases[] = {
        {90.0f, {1, 3000, 3.0f, 0}},
        {90.1f, {2, 3007, 3.01f, 0}},
        {100.0f, {2, 3667, 3.67f, 0}},
    };
    for (const auto& c : cases) {
        FormulaFixture f(1);
        f.data().bytAssType = 1;
        f.row.sngTd = c.td;
        EXPECT_EQ(basCal::CalcTendonBondLength(f.state, f.row), c.expected) << c.td;
    }
}

TEST(BasCalTendonBond, GravitationalRoundsUpToWholeCentimetres)
{
    // U' = 30 / 10 = 3.0 cm, tau_ba = 10 kgf/cm2:
    //   Td 20 tf: L = 20000 / 30 = 666.67 cm -> 667 cm -> 6.67 m
    //   Td 20.1 tf: L = 670.0 cm exactly -> 670 cm -> 6.70 m (no extra cm)
    //   Td 20.01 tf: L = 667.0 cm -> 667 cm
    //   Td 20.02 tf: L = 667.33 cm -> 668 cm -> 6.68 m
    FormulaFixture f(0);
    const struct {
        float td;
        std::int32_t cm;
        float m;
    } cases[] = {{20.0f, 667, 6.67f}, {20.1f, 670, 6.7f}, {20.01f, 667, 6.67f}, {20.02f, 668, 6.68f}};
    for (const auto& c : cases) {
        f.row.sngTd = c.td;
        const typLsaGroup g = basCal::CalcTendonBondLength(f.state, f.row);
        EXPECT_EQ(g.lngLsa, c.cm) << c.td;
        EXPECT_FLOAT_EQ(g.sngLsa, c.m) << c.td;
    }
}

TEST(BasCalTendonBond, SslCeTakesTheSpecificationAndMissingDataMarksAnError)
{
    FormulaFixture f(1, 7);
    f.row.sngTd = 200.0f;
    f.spec().intSslLsa = 2500;
    EXPECT_EQ(basCal::CalcTendonBondLength(f.state, f.row), (typLsaGroup{0, 0, 2.5f, 0}));

    FormulaFixture g(1);
    g.row.sngTd = 200.0f;
    g.spec().sngSyutyou = 0.0f;
    EXPECT_EQ(basCal::CalcTendonBondLength(g.state, g.row), (typLsaGroup{1, 0, 0.0f, 1}));
    g.spec().sngSyutyou = 30.0f;
    g.row.usrTendon.sngStrsAdh[1] = 0.0f;
    EXPECT_EQ(basCal::CalcTendonBondLength(g.state, g.row).intLsaErr, 1);
}

// ---- Ground bond length -------------------------------------------------------

TEST(BasCalGroundBond, GeotechnicalBasisBothUnits)
{
    // Td 200 kN, Fs 2.5, tau 0.3 N/mm2, dA 135 mm:
    //   L = 1000 x 200 x 2.5 / (0.3 x pi x 135) = 500000 / 127.23 = 3929.75 mm
    //   -> 3930 mm -> 3.93 m
    FormulaFixture f(1);
    f.row.sngTd = 200.0f;
    basCal::CalcGroundBondLength(f.state, f.row, 1.0f);
    EXPECT_EQ(GetLaGroup(f.row), (typLaGroup{1, 3930, 3.93f, 0, 0, 0, 0}));

    // Gravitational: Td 20 tf, tau 3 kgf/cm2, dA 13.5 cm:
    //   L = 50000 / (3 x pi x 13.5) = 392.98 cm -> 393 cm -> 3.93 m
    FormulaFixture g(0);
    g.row.sngTd = 20.0f;
    basCal::CalcGroundBondLength(g.state, g.row, 1.0f);
    EXPECT_EQ(GetLaGroup(g.row), (typLaGroup{1, 393, 3.93f, 0, 0, 0, 0}));

    // p divides the friction: p = 2 halves la: 1964.88 -> 1965 mm -> 1.97 m.
    basCal::CalcGroundBondLength(f.state, f.row, 2.0f);
    EXPECT_EQ(f.row.lngLa, 1965);
    EXPECT_FLOAT_EQ(f.row.sngLa, 1.97f);
}

TEST(BasCalGroundBond, BuildingBasisBelowAndBeyondThreeMetres)
{
    // Td 200, dA 135:
    //   tau_a 0.3: L = 200000 / (0.3 pi 135) = 1571.90 mm -> 1572 -> 1.58 m
    //   tau_a 0.15: L = 3143.80 mm >= 3 m, so
    //     L = 5 x 200000 / (0.15 x 3 pi x 135) - 2000 = 5239.67 - 2000
    //       = 3239.67 -> 3240 mm -> 3.24 m
    FormulaFixture f(1);
    f.data().bytAssType = 1;
    f.row.sngTd = 200.0f;
    f.data().usrCond[1].sngStrsFri = 0.3f;
    basCal::CalcGroundBondLength(f.state, f.row, 1.0f);
    EXPECT_EQ(GetLaGroup(f.row), (typLaGroup{2, 1572, 1.58f, 0, 0, 0, 0}));
    f.data().usrCond[1].sngStrsFri = 0.15f;
    basCal::CalcGroundBondLength(f.state, f.row, 1.0f);
    EXPECT_EQ(GetLaGroup(f.row), (typLaGroup{3, 3240, 3.24f, 0, 0, 0, 0}));
}

TEST(BasCalGroundBond, BuildingBasisAroundThreeMetres)
{
    // dA 135 mm (13.5 cm), tau_a 0.1 N/mm2 (1.0 kgf/cm2), p 1:
    //   pi dA tau_a = 42.4115 N/mm (kgf/cm), L = 1000 Td / 42.4115
    //   from 3 m on: L' = 5/3 L - 2 m (the friction beyond 3 m counts 60 %)
    // SI (nearest mm):
    //   Td 127.2:    L = 2999.19 < 3000 -> 2999 mm -> 3.00 m (2.999 up)
    //   Td 127.2345: L = 3000.00, the boundary as near as a Td comes (pi
    //                stands in the divisor); both formulas give 3000 there
    //                (5/3 x 3000 - 2000 = 3000), so either case -> 3.00 m
    //   Td 127.3:    L = 3001.54 -> L' = 5002.57 - 2000 = 3002.57 -> 3003 mm
    //                -> 3.01 m (the plain formula would give 3.00)
    //   Td 135:      L = 3183.10 -> L' = 5305.16 - 2000 = 3305.16 -> 3305 mm
    //                -> 3.31 m (la between 3 and 3.5 m)
    //   Td 140:      L = 3300.99 -> L' = 5501.65 - 2000 = 3501.65 -> 3502 mm
    //                -> 3.51 m
    // Gravitational (whole cm, rounded up):
    //   Td 12.72 tf: L = 299.92 cm -> 300 cm -> 3.00 m
    //   Td 12.73 tf: L = 300.15 -> L' = 500.26 - 200 = 300.26 -> 301 cm -> 3.01 m
    //   Td 13.5 tf:  L = 318.31 -> L' = 530.52 - 200 = 330.52 -> 331 cm -> 3.31 m
    constexpr std::int16_t kEitherCase = -1;
    const struct {
        std::int16_t unit;
        float td;
        std::int16_t laCase;
        std::int32_t whole; // mm or cm
        float la;
    } cases[] = {
        {1, 127.2f, 2, 2999, 3.0f},  {1, 127.2345f, kEitherCase, 3000, 3.0f},
        {1, 127.3f, 3, 3003, 3.01f}, {1, 135.0f, 3, 3305, 3.31f},
        {1, 140.0f, 3, 3502, 3.51f}, {0, 12.72f, 2, 300, 3.0f},
        {0, 12.73f, 3, 301, 3.01f},  {0, 13.5f, 3, 331, 3.31f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "unit " << c.unit << ", Td " << c.td);
        FormulaFixture f(c.unit);
        f.data().bytAssType = 1;
        f.data().usrCond[0].sngStrsFri = 1.0f;
        f.data().usrCond[1].sngStrsFri = 0.1f;
        f.row.sngTd = c.td;
        basCal::CalcGroundBondLength(f.state, f.row, 1.0f);
        if (c.laCase == kEitherCase) {
            EXPECT_TRUE(f.row.intLaCase == 2 || f.row.intLaCase == 3) << f.row.intLaCase;
        } else {
            EXPECT_EQ(f.row.intLaCase, c.laCase);
        }
        EXPECT_EQ(f.row.lngLa, c.whole);
        EXPECT_FLOAT_EQ(f.row.sngLa, c.la);
        EXPECT_EQ(f.row.intLaErr, 0);
    }
}

TEST(BasCalGroundBond, DrillingDiameterChoice)
{
    // An entered diameter of 150 mm: L = 500000 / (0.3 pi 150) = 3536.78
    // -> 3537 mm -> 3.54 m. The automatic design reads its own fields.
    FormulaFixture f(1);
    f.row.sngTd = 200.0f;
    f.data().intHSakukouType = 1;
    f.data().intHSakukou = 150;
    basCal::CalcGroundBondLength(f.state, f.row, 1.0f);
    EXPECT_EQ(f.row.lngLa, 3537);
    EXPECT_FLOAT_EQ(f.row.sngLa, 3.54f);

    f.state.AutoCalcMode = true; // intASakukouType 0: the spec's 135 mm
    basCal::CalcGroundBondLength(f.state, f.row, 1.0f);
    EXPECT_EQ(f.row.lngLa, 3930);
}

TEST(BasCalGroundBond, MissingDataMarksAnErrorThatTheNextSpecificationClears)
{
    FormulaFixture f(1);
    f.row.sngTd = 200.0f;
    f.spec().intSaku[0] = 0; // no diameter of this kind
    basCal::CalcGroundBondLength(f.state, f.row, 1.0f);
    EXPECT_EQ(f.row.intLaErr, 1);
    EXPECT_EQ(f.row.lngLa, 0);
    EXPECT_FLOAT_EQ(f.row.sngLa, 0.0f);

    f.spec().intSaku[0] = 135;
    basCal::CalcGroundBondLength(f.state, f.row, 1.0f);
    EXPECT_EQ(f.row.intLaErr, 0);
    EXPECT_FLOAT_EQ(f.row.sngLa, 3.93f);

    f.state.TmstCache[1].usrSta[0].strSakuF = "-1"; // no drilling kind
    basCal::CalcGroundBondLength(f.state, f.row, 1.0f);
    EXPECT_EQ(f.row.intLaErr, 1);
    EXPECT_FLOAT_EQ(f.row.sngLa, 0.0f);
}

// ---- Body length --------------------------------------------------------------

TEST(BasCalBodyLength, LargerLengthRoundedToTheStepAndAtLeastTheMinimum)
{
    // Td 200: lsa 6.67, la 3.93 -> La' 6.67 -> step 0.5 -> 7.0
    FormulaFixture f(1);
    f.row.sngTd = 200.0f;
    EXPECT_EQ(basCal::CheckStandardAnchor(f.state, f.row), basCal::kSpecAdopted);
    EXPECT_FLOAT_EQ(f.row.sngLsa, 6.67f);
    EXPECT_FLOAT_EQ(f.row.sngLa, 3.93f);
    EXPECT_FLOAT_EQ(f.row.sngLaReq, 6.67f);
    EXPECT_FLOAT_EQ(f.row.sngLaRnd, 7.0f);
    EXPECT_FLOAT_EQ(f.row.sngLaDes, 7.0f);

    // Rounding step 0 (of the design basis in force): La' unrounded.
    f.data().usrCond[0].sngRndUnit = 0.0f;
    EXPECT_EQ(basCal::CalcBodyLength(f.state, f.row, false), basCal::kSpecAdopted);
    EXPECT_FLOAT_EQ(f.row.sngLaRnd, 6.67f);
    EXPECT_FLOAT_EQ(f.row.sngLaDes, 6.67f);

    // Td 60: lsa 2.00, la 1.18 (1178.93 mm -> 1179) -> 2.0 raised to the
    // minimum body length 3.0.
    f.data().usrCond[0].sngRndUnit = 0.5f;
    f.row.sngTd = 60.0f;
    EXPECT_EQ(basCal::CheckStandardAnchor(f.state, f.row), basCal::kSpecAdopted);
    EXPECT_FLOAT_EQ(f.row.sngLa, 1.18f);
    EXPECT_FLOAT_EQ(f.row.sngLaRnd, 2.0f);
    EXPECT_FLOAT_EQ(f.row.sngLaDes, 3.0f);

    // la only (unit types).
    EXPECT_EQ(basCal::CalcBodyLength(f.state, f.row, true), basCal::kSpecAdopted);
    EXPECT_FLOAT_EQ(f.row.sngLaReq, 1.18f);
}

TEST(BasCalBodyLength, RecalculationOptionRejectsWhenLsaGoverns)
{
    // Td 200: la = 3.93. With the option on, lsa = la exactly is rejected.
    FormulaFixture f(1);
    f.state.Criteria.pusrIniM2.intReCal = 1;
    f.row.sngTd = 200.0f;
    f.row.sngLsa = 3.93f;
    EXPECT_EQ(basCal::CalcBodyLength(f.state, f.row, false), basCal::kSpecRejected);
    f.row.sngLsa = 3.92f;
    EXPECT_EQ(basCal::CalcBodyLength(f.state, f.row, false), basCal::kSpecAdopted);
    EXPECT_FLOAT_EQ(f.row.sngLaDes, 4.0f);
}

// ---- Strength ------------------------------------------------------------------

TEST(BasCalStrength, AllowableTensileForceByBasisAndRank)
{
    // Tus 1000 kN, Tys 800 kN:
    //   temporary 0.65 Tus = 650, 0.8 Tys = 640 -> 640
    //   permanent 0.6 Tus = 600, 0.75 Tys = 600 -> 600
    //   seismic 0.75 Tus = 750, 0.9 Tys = 720 -> 720
    //   building 0.7 Tus = 700, 0.8 Tys = 640 -> 640
    FormulaFixture f(1);
    f.spec().lngTenLd = {102000, 1000000};
    f.spec().lngSurLd = {82000, 800000};
    const struct {
        std::uint8_t basis, rank;
        float td;
        std::int16_t expected;
    } cases[] = {
        {0, 0, 640.0f, 0}, {0, 0, 640.1f, 1}, {0, 1, 600.0f, 0}, {0, 1, 600.1f, 1}, {0, 2, 720.0f, 0},
        {0, 2, 720.1f, 1}, {1, 0, 640.0f, 0}, {1, 2, 640.1f, 1}, {0, 3, 0.1f, 1}, // no factors
    };
    for (const auto& c : cases) {
        f.data().bytAssType = c.basis;
        f.data().bytTensType = c.rank;
        f.row.sngTd = c.td;
        EXPECT_EQ(basCal::CheckTensileForce(f.state, f.row), c.expected)
            << int(c.basis) << "/" << int(c.rank) << " " << c.td;
    }

    // Gravitational units read the kgf entries: 102 tf x 0.6 = 61.2 tf and
    // 82 tf x 0.75 = 61.5 tf.
    f.state.UnitFlag = 0;
    f.data().bytAssType = 0;
    f.data().bytTensType = 1;
    f.row.sngTd = 61.2f;
    EXPECT_EQ(basCal::CheckTensileForce(f.state, f.row), 0);
}

TEST(BasCalStrength, NmAndFrpMethodsCheckTusOnly)
{
    // Tus 1000 kN, Tys 500 kN, permanent: Td 500 exceeds 0.75 x 500 = 375
    // but not 0.6 x 1000 = 600.
    FormulaFixture f(1);
    f.spec().lngTenLd[1] = 1000000;
    f.spec().lngSurLd[1] = 500000;
    f.row.sngTd = 500.0f;
    EXPECT_EQ(basCal::CheckStandardAnchor(f.state, f.row), basCal::kSpecRejected);
    f.row.intMethodKind = 5;
    EXPECT_EQ(basCal::CheckStandardAnchor(f.state, f.row), basCal::kSpecAdopted);
    f.row.intMethodKind = 6;
    EXPECT_EQ(basCal::CheckUltimateForce(f.state, f.row), 0);
    f.row.sngTd = 600.1f;
    EXPECT_EQ(basCal::CheckUltimateForce(f.state, f.row), 1);
}

} // namespace
} // namespace tarvek::anchor

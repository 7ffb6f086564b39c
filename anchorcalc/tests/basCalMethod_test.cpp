// The method-specific checks, each expected value worked out by hand from
// the method's formulas (SI: kN, N/mm2, mm; pi = 3.1415926535897).

#include "anchorcalc/engine/basCal.h"

#include <gtest/gtest.h>

#include "anchorcalc/tests/basCalFixture.h"
#include "common/VbError.h"

namespace tarvek::anchor {
namespace {

using testing::FormulaFixture;
using testing::Row;
using testing::RunFixture;
using testing::TendonRow;
using testing::TmstRow;

// ---- SEEE and OPC ----------------------------------------------------------------

TEST(BasCalSeee, MinimumLengthFromTheSpecificationGoverns)
{
    // Td 60, U 30 mm, tau_ba 1.0: bond lsa = 60000 / 30 = 2000 mm = 2.00 m.
    // Parts a + b + c = 1500 + 2000 + 500 = 4000 mm -> 4.00 m > 2.00.
    // la = 150000 / (0.3 pi 135) = 1178.93 -> 1.18; La' = 4.00 -> 4.0.
    FormulaFixture f(1, 1, 2, 2);
    EXPECT_EQ(f.row.intMethodKind, 2);
    f.row.sngTd = 60.0f;
    f.spec().usrMinLen[0] = {1500, 2000, 500};
    f.spec().usrMinLen[1] = {3000, 3000, 500};
    EXPECT_EQ(basCal::CheckSeeeAnchor(f.state, f.row), basCal::kSpecAdopted);
    EXPECT_EQ(f.row.usrLsaBond, (typLsaGroup{1, 2000, 2.0f, 0}));
    EXPECT_FLOAT_EQ(f.row.sngLsaMin, 4.0f);
    EXPECT_FLOAT_EQ(f.row.sngLsa, 4.0f);
    EXPECT_EQ(f.row.lngLsa, 0); // the row's own group keeps its other fields
    EXPECT_FLOAT_EQ(f.row.sngLa, 1.18f);
    EXPECT_FLOAT_EQ(f.row.sngLaDes, 4.0f);

    // The long restraint type takes variant 1: 6500 mm -> 6.50 -> La 6.5.
    f.data().bytBindType = 1;
    EXPECT_EQ(basCal::CheckSeeeAnchor(f.state, f.row), basCal::kSpecAdopted);
    EXPECT_FLOAT_EQ(f.row.sngLsa, 6.5f);
    EXPECT_FLOAT_EQ(f.row.sngLaDes, 6.5f);
}

TEST(BasCalSeee, SpecificationWithoutMinimumLengthIsRejected)
{
    FormulaFixture f(1, 1, 2, 3);
    f.row.sngTd = 60.0f;
    EXPECT_EQ(basCal::CheckSeeeAnchor(f.state, f.row), basCal::kSpecRejected);

    // The sum is a 16-bit integer in the catalogue's world.
    f.spec().usrMinLen[0] = {20000, 20000, 1};
    try {
        basCal::CheckSeeeAnchor(f.state, f.row);
        ADD_FAILURE() << "no overflow";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kOverflow);
    }
}

TEST(BasCalSeee, UsableSpecificationsOfTypesThreeAndFour)
{
    AnchorState state;
    typTENDONINF spec;
    spec.intCode = 2;
    spec.intMeCode = 1;
    spec.intStCode = 3;
    spec.usrMinLen[0] = {1500, 0, 500};
    EXPECT_FALSE(basCal::IsSpecUsable(state, spec));
    spec.usrMinLen[0].intFix = 2000;
    EXPECT_TRUE(basCal::IsSpecUsable(state, spec));
    state.CurrentAncData.bytBindType = 1; // variant 1 is empty
    EXPECT_FALSE(basCal::IsSpecUsable(state, spec));
    spec.intStCode = 2; // other types are always usable
    EXPECT_TRUE(basCal::IsSpecUsable(state, spec));
    spec.intCode = 1;
    spec.intStCode = 4;
    EXPECT_TRUE(basCal::IsSpecUsable(state, spec));
}

TEST(BasCalOpc, BodyLengthOfTheNValueClassIsTheMinimum)
{
    // Td 60: bond lsa 2.00, la 1.18. N class 0: 3500 mm -> 3.50 governs;
    // N class 1: 1500 mm < 2.00, lsa stays, La 2.0 raised to 3.0.
    FormulaFixture f(1, 11);
    EXPECT_EQ(f.row.intMethodKind, 11);
    f.row.sngTd = 60.0f;
    f.spec().intOpcL = 3500;
    f.spec().intOpcS = 1500;
    EXPECT_EQ(basCal::CheckOpcAnchor(f.state, f.row), basCal::kSpecAdopted);
    EXPECT_FLOAT_EQ(f.row.sngLsaMin, 3.5f);
    EXPECT_FLOAT_EQ(f.row.sngLsa, 3.5f);
    EXPECT_FLOAT_EQ(f.row.sngLaDes, 3.5f);

    f.data().bytNType = 1;
    EXPECT_EQ(basCal::CheckOpcAnchor(f.state, f.row), basCal::kSpecAdopted);
    EXPECT_FLOAT_EQ(f.row.sngLsaMin, 1.5f);
    EXPECT_FLOAT_EQ(f.row.sngLsa, 2.0f);
    EXPECT_FLOAT_EQ(f.row.sngLaDes, 3.0f);
}

// ---- KTB (unit lengths) through the run ------------------------------------------

// KTB specifications of tendon type 0: number 0 with 2 units, number 1 with
// 3 units but not usable, number 2 with 3 units; all 135 mm, ample strength.
class BasCalKtb : public RunFixture {
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        makeCatalogue({{{"MT_CODE", 1}, {"MT_MECODE", 0}, {"MT_MENAME", "PC"}}, TmstRow(1, 6, "KTB")},
                      {TendonRow(1, 6, 0, 0, 30.0, 2000, 1700, 135, "1", {{"TD_N", 2}}),
                       TendonRow(1, 6, 0, 1, 30.0, 2000, 1700, 135, "0", {{"TD_N", 3}}),
                       TendonRow(1, 6, 0, 2, 30.0, 2000, 1700, 135, "1", {{"TD_N", 3}})});
        state.Criteria.pusrIniKTB = {2.0f, 3.0f};
    }

    // One row at alpha 0, so Td = H; tau = 0.25 N/mm2.
    const typCALRES& runWith(float h)
    {
        state.CurrentAncData = testing::SiHorizontalCase(h, 0.0f, 0.0f, 10.0f);
        state.CurrentAncData.usrCond[1].sngResFri = 0.25f;
        testing::AddEntry(state.CurrentAncData, 1, 6, 0);
        EXPECT_EQ(run(), 1);
        return state.CalcRows.at(0);
    }
};

TEST_F(BasCalKtb, UnitsTooLongMoveToTheNextUsableSpecificationWithMoreUnits)
{
    // Td 300: la = 750000 / (0.25 pi 135) = 7073.55 -> 7.08 -> La 7.5.
    // 2 units: 7.5 / 2 = 3.75 > 3.0; number 1 is not usable; number 2 has
    // 3 units: 7.5 / 3 = 2.50.
    const typCALRES& r = runWith(300.0f);
    EXPECT_EQ(r.intMethodKind, 3);
    EXPECT_EQ(r.intTenStatus, 0);
    EXPECT_EQ(r.intAdjust, 2);
    EXPECT_EQ(r.intTdNum, 2);
    EXPECT_FLOAT_EQ(r.sngLsa, 2.5f);
    EXPECT_FLOAT_EQ(r.sngLaDes, 7.5f);
    EXPECT_FLOAT_EQ(r.usrLaOrg.sngLaDes, 7.5f);
    EXPECT_FLOAT_EQ(r.usrLaOrg.sngLa, 7.08f);
    EXPECT_EQ(state.TendonCache.at(r.intTendonNoOrg).intNum, 0);
}

TEST_F(BasCalKtb, UnitsTooShortLengthenTheBody)
{
    // Td 120: la = 300000 / (0.25 pi 135) = 2829.42 -> 2.83 -> La 3.0.
    // 2 units: 1.50 < 2.0 -> La = 2.0 x 2 = 4.0, unit 2.00.
    const typCALRES& r = runWith(120.0f);
    EXPECT_EQ(r.intAdjust, 1);
    EXPECT_EQ(r.intTdNum, 0);
    EXPECT_FLOAT_EQ(r.sngLaDes, 4.0f);
    EXPECT_FLOAT_EQ(r.sngLsa, 2.0f);
    EXPECT_FLOAT_EQ(r.usrLsaOrg.sngLsa, 1.5f);
    EXPECT_FLOAT_EQ(r.usrLaOrg.sngLaDes, 3.0f);
}

TEST_F(BasCalKtb, NoSpecificationWithEnoughUnitsIsOut)
{
    // Td 400: la = 9431.40 -> 9.44 -> La 9.5; 2 units 4.75, 3 units 3.17,
    // nothing larger.
    const typCALRES& r = runWith(400.0f);
    EXPECT_EQ(r.intTenStatus, basCal::kTenNoSpec);
    EXPECT_FLOAT_EQ(r.sngLaDes, 0.0f);
    EXPECT_EQ(state.SortKeys.at(0), "001006009999:0000");
}

// ---- SSL-CE and QSA ------------------------------------------------------------

class BasCalBearing : public ::testing::Test {
protected:
    // Td 600, Fs 2.5, tau 0.4, dA 135, ds 50, sigma_ca 2, L2 1500, L3 1000.
    void setUp(FormulaFixture& f)
    {
        f.row.sngTd = 600.0f;
        f.data().usrCond[1].sngResFri = 0.4f;
        f.row.usrDetail.sngSigmaca = 2.0f;
        f.spec().sngSslDs = 50.0f;
        f.spec().intSslL2 = 1500;
        f.spec().intSslL3 = 1000;
    }
};

TEST_F(BasCalBearing, SslCeAddsSteps)
{
    // la = 600 x 2.5 / (135 pi 0.4) = 8.8419 -> 8.842 m, lngLa 8842,
    //   sngLa = Format(8.846, "0.00") = 8.85
    // area = (135^2 - 50^2) pi / 4 = 12350.39 -> 12350 mm2
    // Lreq = (600000 - 2 x 12350) / (135 pi 0.4) - 1000 = 3391.18 - 1000
    //      = 2391.18 -> 2391 > L2 1500: 1500 + 500 = 2000 < 2391,
    //      1500 + 1000 = 2500 >= 2391 -> 2 additions, 1000 mm
    // body 2500, total 3500 -> lsa 3.50; LaReq 8.85 -> La 9.0
    FormulaFixture f(1, 7);
    setUp(f);
    EXPECT_EQ(f.row.intMethodKind, 4);
    EXPECT_EQ(basCal::CheckBearingAnchor(f.state, f.row, 4), basCal::kSpecAdopted);
    EXPECT_EQ(f.row.lngLa, 8842);
    EXPECT_FLOAT_EQ(f.row.sngLa, 8.85f);
    EXPECT_FLOAT_EQ(f.row.sngBearArea, 12350.0f);
    EXPECT_FLOAT_EQ(f.row.sngLreq, 2391.0f);
    EXPECT_EQ(f.row.bytAddStep, 2);
    EXPECT_EQ(f.row.lngAddLen, 1000);
    EXPECT_FLOAT_EQ(f.row.sngLbody, 2500.0f);
    EXPECT_FLOAT_EQ(f.row.sngLtotal, 3500.0f);
    EXPECT_FLOAT_EQ(f.row.sngLsa, 3.5f);
    EXPECT_FLOAT_EQ(f.row.sngLaReq, 8.85f);
    EXPECT_FLOAT_EQ(f.row.sngLaDes, 9.0f);
}

TEST_F(BasCalBearing, SslCeWithinTheFittingLength)
{
    // Td 400, sigma_ca 10: la = 5.8946 -> 5.895, sngLa 5.90;
    // Lreq = (400000 - 123500) / 169.646 - 1000 = 629.87 -> 630 <= 1500:
    // no addition, body 1500, total 2500, lsa 2.50; La = 6.0.
    FormulaFixture f(1, 7);
    setUp(f);
    f.row.sngTd = 400.0f;
    f.row.usrDetail.sngSigmaca = 10.0f;
    EXPECT_EQ(basCal::CheckBearingAnchor(f.state, f.row, 4), basCal::kSpecAdopted);
    EXPECT_EQ(f.row.lngLa, 5895);
    EXPECT_FLOAT_EQ(f.row.sngLa, 5.9f);
    EXPECT_FLOAT_EQ(f.row.sngLreq, 630.0f);
    EXPECT_EQ(f.row.bytAddStep, 0);
    EXPECT_FLOAT_EQ(f.row.sngLbody, 1500.0f);
    EXPECT_FLOAT_EQ(f.row.sngLsa, 2.5f);
    EXPECT_FLOAT_EQ(f.row.sngLaDes, 6.0f);
}

TEST_F(BasCalBearing, QsaKeepsTheBodyAndReportsTheRequiredLength)
{
    // Td 600, L3 3000: Lreq = 577300 / 169.646 = 3391.18 -> 3391 (> L3, the
    // table judges it); body = total = 3000, lsa 3.00; La from la 8.85 -> 9.0.
    FormulaFixture f(1, 20);
    setUp(f);
    f.spec().intSslL3 = 3000;
    EXPECT_EQ(f.row.intMethodKind, 23);
    EXPECT_EQ(basCal::CheckBearingAnchor(f.state, f.row, 23), basCal::kSpecAdopted);
    EXPECT_FLOAT_EQ(f.row.sngLreq, 3391.0f);
    EXPECT_FLOAT_EQ(f.row.sngLbody, 3000.0f);
    EXPECT_FLOAT_EQ(f.row.sngLtotal, 3000.0f);
    EXPECT_EQ(f.row.lngLsa, 3000);
    EXPECT_FLOAT_EQ(f.row.sngLsa, 3.0f);
    EXPECT_FLOAT_EQ(f.row.sngLaDes, 9.0f);
}

// ---- SSL-M and SSL-P -----------------------------------------------------------

class BasCalExpansion : public ::testing::Test {
protected:
    // Fh 3, qu 1, nu 0.5 (K = 1.000), phi 45 (tan 1), site test 2000 kN with
    // Fb 2 (Pa 1000); bearing body 1.0 m.
    //   R = sqrt(3 x 3 x Td / (1 x 1 x pi x 1000 x 1)):
    //   Td 502.7: sqrt(1.44013) = 1.2001 -> 1.20
    //   Td 893.6: sqrt(2.55998) = 1.59999 -> 1.60
    //   Td 2000:  sqrt(5.72958) = 2.39 -> 2.39
    FormulaFixture make(std::int16_t meCode, std::int16_t type, float td)
    {
        FormulaFixture f(1, meCode, 1, type);
        f.row.sngTd = td;
        TypDetailItemInf& d = f.row.usrDetail;
        d.sngHeisokuAnzenritu = 3.0f;
        d.sngqu = 1.0f;
        d.sngPoason = 0.5f;
        d.sngk0 = 1.0f;
        d.sngFai = 45.0f;
        d.IntGenbaHikinuki = 1;
        d.sngMaxKajyuu = 2000.0f;
        d.sngHakaiAnzenritu = 2.0f;
        d.intDoshitu = 1;
        f.spec().sngSslShiatutai = 1.0f;
        f.spec().sngSslF = 300.0f;
        return f;
    }
};

TEST_F(BasCalExpansion, ExpansionLengthByRequiredRatio)
{
    const struct {
        std::int16_t meCode, type;
        float td;
        std::int16_t result;
        float ratio, expansion, body;
    } cases[] = {
        // SSL-M type 0: 1.0 / 1.5; type 1 also 2.0.
        {15, 0, 502.7f, 0, 1.2f, 1.5f, 2.5f},
        // R up to 1.0 gives E = 1.0 for both types, R = 1.00 itself included:
        //   Td 300: R = sqrt(2700 / 3141.593) = sqrt(0.859437) = 0.92706 -> 0.93
        //   Td 349: R = sqrt(3141 / 3141.593) = sqrt(0.999811) = 0.99991 -> 1.00
        //   Td 356: R = sqrt(3204 / 3141.593) = sqrt(1.019865) = 1.00988 -> 1.01,
        //           just past it: E = 1.5
        // Body = 1.0 + E. Other tendon types take no expansion length (E 0).
        {15, 0, 300.0f, 0, 0.93f, 1.0f, 2.0f},
        {15, 0, 349.0f, 0, 1.0f, 1.0f, 2.0f},
        {15, 1, 349.0f, 0, 1.0f, 1.0f, 2.0f},
        {15, 0, 356.0f, 0, 1.01f, 1.5f, 2.5f},
        {15, 2, 300.0f, 0, 0.93f, 0.0f, 1.0f},
        {15, 0, 893.6f, 1, 1.6f, 0.0f, 0.0f},
        {15, 1, 893.6f, 0, 1.6f, 2.0f, 3.0f},
        // SSL-P: 1.5 / 2.0.
        {16, 0, 502.7f, 0, 1.2f, 1.5f, 2.5f},
        {16, 0, 893.6f, 0, 1.6f, 2.0f, 3.0f},
        {16, 0, 2000.0f, 1, 2.39f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        FormulaFixture f = make(c.meCode, c.type, c.td);
        EXPECT_EQ(f.row.intMethodKind, c.meCode == 15 ? 17 : 18);
        EXPECT_EQ(basCal::CheckExpansionAnchor(f.state, f.row, f.row.intMethodKind), c.result)
            << c.meCode << "/" << c.type << " " << c.td;
        EXPECT_FLOAT_EQ(f.row.sngLa, c.ratio) << c.meCode << " " << c.td;
        EXPECT_FLOAT_EQ(f.row.sngExpLen, c.expansion) << c.meCode << " " << c.td;
        EXPECT_FLOAT_EQ(f.row.sngLaDes, c.body) << c.meCode << " " << c.td;
        EXPECT_FLOAT_EQ(f.row.sngPa, 1000.0f);
        if (c.result == 0) {
            EXPECT_FLOAT_EQ(f.row.sngLsa, -1.0f);
        }
    }
}

TEST_F(BasCalExpansion, PullOutForceByFormulaAndTheAllowableForce)
{
    // Pu = (0.065825 ln(300 / 10000) + 0.451012) x 1 x 1000
    //    = (-0.230819 + 0.451012) x 1000 = 220.193; Pa = 110.0965 < Td.
    FormulaFixture f = make(15, 0, 502.7f);
    f.row.usrDetail.IntGenbaHikinuki = 0;
    EXPECT_EQ(basCal::CheckExpansionAnchor(f.state, f.row, 17), basCal::kSpecRejected);
    EXPECT_FLOAT_EQ(f.row.sngPuCalc, 220.193f);
    EXPECT_FLOAT_EQ(f.row.sngPa, 220.193f / 2.0f);
    EXPECT_FLOAT_EQ(f.row.sngSslF, 300.0f);

    // SSL-P on cohesive soil (class 0) with c = 100:
    //   R = sqrt(9 x 502.7 x cos45 / ((1000 x tan45 x cos45 + 300) tan45 pi))
    //     = sqrt(3199.1 / 3163.9) = 1.0056 -> 1.01 -> E 1.5
    FormulaFixture p = make(16, 0, 502.7f);
    p.row.usrDetail.intDoshitu = 0;
    p.row.usrDetail.sngC = 100.0f;
    EXPECT_EQ(basCal::CheckExpansionAnchor(p.state, p.row, 18), basCal::kSpecAdopted);
    EXPECT_FLOAT_EQ(p.row.sngLa, 1.01f);
    EXPECT_FLOAT_EQ(p.row.sngExpLen, 1.5f);
}

// ---- RSI -----------------------------------------------------------------------

TEST(BasCalRsi, GoverningLengthOfBondInjectionPipeAndGround)
{
    // Td 300, U 40, tau_ba 1.0: lsa = 300000 / 40 = 7500 mm -> 7.50
    // dt 20, tau_ta 1.2: Lt = 300000 / (20 pi 1.2) = 3978.87 -> 3979 -> 3.98
    // tau 0.1, tau_R 1.5: la = 750000 / (0.1 pi 135 x 1.5) = 11789.25
    //   -> 11789 -> 11.79
    // LaReq = max(7.50, 3.98, 11.79) = 11.79 -> 12.0
    FormulaFixture f(1, 17);
    EXPECT_EQ(f.row.intMethodKind, 20);
    f.row.sngTd = 300.0f;
    f.spec().sngSyutyou = 40.0f;
    f.spec().sngRsiDt = 20.0f;
    f.row.usrDetail.RSI_TauTa = 1.2f;
    f.row.usrDetail.RSI_TauR = 1.5f;
    f.data().usrCond[1].sngResFri = 0.1f;
    f.row.intLsaErr = 1;
    EXPECT_EQ(basCal::CheckRsiAnchor(f.state, f.row), basCal::kSpecAdopted);
    EXPECT_EQ(f.row.intLsaErr, 0);
    EXPECT_EQ(f.row.lngLsa, 7500);
    EXPECT_FLOAT_EQ(f.row.sngLsa, 7.5f);
    EXPECT_EQ(f.row.lngLt, 3979);
    EXPECT_FLOAT_EQ(f.row.sngLt, 3.98f);
    EXPECT_EQ(f.row.lngLa, 11789);
    EXPECT_FLOAT_EQ(f.row.sngLa, 11.79f);
    EXPECT_FLOAT_EQ(f.row.sngLaReq, 11.79f);
    EXPECT_FLOAT_EQ(f.row.sngLaRnd, 12.0f);
    EXPECT_FLOAT_EQ(f.row.sngLaDes, 12.0f);

    f.spec().sngSyutyou = 0.0f;
    EXPECT_EQ(basCal::CheckRsiAnchor(f.state, f.row), basCal::kSpecRejected);
    EXPECT_EQ(f.row.intLsaErr, 1);
}

// ---- Wedge type ----------------------------------------------------------------

class BasCalWedge : public ::testing::Test {
protected:
    // k entered as 400: 0.375 k = 150.0, p = 150.0 / 2 / 100 = 0.75;
    // tau 0.5 -> 10 tau = 5.0; dA 100; Fs 2.5.
    FormulaFixture make(float td)
    {
        FormulaFixture f(1, 19);
        f.row.sngTd = td;
        f.spec().intSaku[0] = 100;
        f.data().usrCond[1].sngResFri = 0.5f;
        f.row.usrDetail.KUSABI_k_type = 1;
        f.row.usrDetail.KUSABI_k = 400.0f;
        return f;
    }
};

TEST_F(BasCalWedge, ShortBondTakesTheLongerTip)
{
    // la1 = 1000 x 75.4 x 2.5 / (0.75 pi 100) = 800.02 -> 800 mm -> 0.80
    // la2 = 3000 x 75.4 / (5.0 pi 100) = 144.00 -> 144 mm -> 0.15
    // la = 0.80 <= 1 -> step 1; tip 3 - 1 = 2.0; La = 3.0
    FormulaFixture f = make(75.4f);
    EXPECT_EQ(f.row.intMethodKind, 22);
    EXPECT_EQ(basCal::CheckWedgeAnchor(f.state, f.row), basCal::kSpecAdopted);
    EXPECT_FLOAT_EQ(f.row.sngTau10, 5.0f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeK, 400.0f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeK375, 150.0f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeP, 0.75f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeC1, 2.0f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeC2, 0.375f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeLa1Mm, 800.0f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeLa1, 0.8f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeLa2Mm, 144.0f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeLa2, 0.15f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeLa, 0.8f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeLaStep, 1.0f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeTipCalc, 2.0f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeTip, 2.0f);
    EXPECT_FLOAT_EQ(f.row.sngLaReq, 0.8f);
    EXPECT_FLOAT_EQ(f.row.sngLa, 1.0f);
    EXPECT_FLOAT_EQ(f.row.sngLaDes, 3.0f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeTotal, 3.0f);
    EXPECT_EQ(f.row.intLsaErr, 0);
}

TEST_F(BasCalWedge, LongBondKeepsTheMinimumTip)
{
    // la1 = 1000 x 238.4 x 2.5 / (0.75 pi 100) = 2529.50 -> 2530 -> 2.53
    // la2 = 3000 x 238.4 / (5 pi 100) = 455.31 -> 455 -> 0.46
    // step: 2.53 / 0.2 = 12.65 -> 13 x 0.2 = 2.6; tip 3 - 2.6 = 0.4 -> 1.0
    // La = 1.0 + 2.6 = 3.6
    FormulaFixture f = make(238.4f);
    EXPECT_EQ(basCal::CheckWedgeAnchor(f.state, f.row), basCal::kSpecAdopted);
    EXPECT_FLOAT_EQ(f.row.sngWedgeLa1Mm, 2530.0f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeLa, 2.53f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeLa2, 0.46f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeLaStep, 2.6f);
    EXPECT_NEAR(f.row.sngWedgeTipCalc, 0.4f, 1e-6f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeTip, 1.0f);
    EXPECT_FLOAT_EQ(f.row.sngLaDes, 3.6f);
}

TEST_F(BasCalWedge, CoefficientFromTheFrictionAndMissingFriction)
{
    // k = 253.95 ln 5.0 + 508.38 = 917.097 -> 917.10; 0.375 k = 343.91
    // -> 343.9; p = 343.9 / 200 = 1.7195 -> 1.72
    FormulaFixture f = make(75.4f);
    f.row.usrDetail.KUSABI_k_type = 0;
    EXPECT_EQ(basCal::CheckWedgeAnchor(f.state, f.row), basCal::kSpecAdopted);
    EXPECT_FLOAT_EQ(f.row.sngWedgeK, 917.1f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeK375, 343.9f);
    EXPECT_FLOAT_EQ(f.row.sngWedgeP, 1.72f);
    EXPECT_FLOAT_EQ(basCal::WedgeFriction(0.5f, 917.1f), 1.72f);

    // tau 0: p = 0, adopted with the error mark and no lengths.
    f.data().usrCond[1].sngResFri = 0.0f;
    f.row.sngLaDes = 0.0f;
    EXPECT_EQ(basCal::CheckWedgeAnchor(f.state, f.row), basCal::kSpecAdopted);
    EXPECT_EQ(f.row.intLsaErr, 1);
    EXPECT_FLOAT_EQ(f.row.sngWedgeP, 0.0f);
    EXPECT_FLOAT_EQ(f.row.sngLaDes, 0.0f);

    // Negative friction: rejected.
    f.data().usrCond[1].sngResFri = -0.1f;
    EXPECT_EQ(basCal::CheckWedgeAnchor(f.state, f.row), basCal::kSpecRejected);
    EXPECT_EQ(f.row.intLsaErr, 1);
}

} // namespace
} // namespace tarvek::anchor

// The limit-state check of crib-frame beams: the worked row of one section
// to the printed digits, the coefficients and limits of each step, the size
// loop, and what a missing value or a zero divisor does.

#include "reaction/engine/basCalcSeinou.h"

#include "reaction/engine/clsHanryoku.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "reaction/tests/AllowableStressBodies.h"
#include "reaction/tests/HandCheckedCribReport.h"
#include "reaction/tests/HanryokuStateAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

namespace tarvek::reaction {
namespace {

using basCalcSeinou::SectionStatus;

// The worked section: b = h = 300, d = 230, l = 200 mm entered, box-out
// 100 mm, 25 mm clear between bars; D13 main bars (φ 12.7, 1.267 cm2), two
// legs of D10 stirrups (φw 9.53, 0.7133 cm2); M = 7.00 kN·m, S = 40.00 kN,
// every γf and γa 1.0; f'ck 18, fyk = fwyk = 345, σa = 120 N/mm2; Es 200,
// Ec 22 kN/mm2; k1 1.0, k2 0.9, ε'csd 150; general environment; γc 1.3/1.0,
// γs 1.0, γb 1.1, 1.3, 1.1, 1.3, 1.3, γi 1.0; cover 40, step 10, spacing 100
// to 300 mm.
class WorkedSection : public ::testing::Test {
protected:
    // The range holds one size and both beams get the same section and forces, so a plain run
    // leaves exactly one row and tests can change one input at a time. Values set here reach a
    // check only when run() or checkHandRow() is called.
    WorkedSection()
    {
        // Sizes are numbered from 1 while the table vector counts from 0: size 2 is table[1], the
        // D13 row that later tests alter.
        tekkin.IndexMin = 2;
        tekkin.IndexMax = 2;
        danmen.StirrupMarume = 10;
        danmen.SuiheiAki = 25;
        danmen.MinKaburi = 40;
        seinou.fck = 18;
        seinou.fyk = 345;
        seinou.fwyk = 345;
        seinou.Sigmaa = 120;
        seinou.Es = 200;
        seinou.Ec = 22;
        seinou.k1 = 1.0f;
        seinou.k2 = 0.9f;
        seinou.Ecsd = 150;
        seinou.TypeWa = 0;
        seinou.Tekkin = "SD345";
        seinou.Stirrup = "SD345";
        CDataGammaKeisuu& g = *seinou.GammaKeisuu();
        // Index 1 belongs to the ultimate state and index 2 to serviceability. With γc 1.3 and
        // 1.0, f'cd is 18 / 1.3 = 13.85 for strength but 18 / 1.0 = 18.00 for the shear crack
        // check.
        for (int i = 1; i <= 2; ++i) {
            g.setGammaf(i, 1.0f);
            g.setGammaa(i, 1.0f);
            g.setGammai(i, 1.0f);
            g.setGammaS(i, 1.0f);
        }
        g.setGammaC(1, 1.3f);
        g.setGammaC(2, 1.0f);
        // The 1.1 and 1.3 show up directly in the expected values: Mud is 19.01 / 1.1 = 17.28, and
        // Vwcd is 4.65 × 300 × 230 / 1.3 = 246.81 kN.
        const float gammab[] = {1.1f, 1.3f, 1.1f, 1.3f, 1.3f};
        for (int i = 1; i <= 5; ++i)
            g.setGammab(i, gammab[i - 1]);
        for (int dir = 1; dir <= 2; ++dir) {
            rec.DanmenKeijou(dir, 1) = 300;
            rec.DanmenKeijou(dir, 2) = 300;
            rec.DanmenKeijou(dir, 3) = 230;
            // The entered length runs over the outer edges of the bars: two D13 bars lie 200 −
            // 12.7 = 187.3 mm apart between centres.
            rec.HaitiLenKeijyou(dir, 1) = 200;
        }
        setForces(7.00f, 40.00f);
    }

    // Fills the value of each beam and the maxima over both, because the driver takes one or the
    // other depending on Type_Danmen and Buntan. Hand-made rows do not see these forces; they use
    // md, vd, mds and vds.
    void setForces(float M, float S)
    {
        work.Mmax[1] = work.Mmax[2] = work.MmaxMax = M;
        work.Smax[1] = work.Smax[2] = work.SmaxMax = S;
    }

    // Built anew for each call, so whatever a test changed in the fixture before the call takes
    // part in the next check.
    basCalcSeinou::SeinouInputs inputs(bool autoCalc = false)
    {
        return basCalcSeinou::SeinouInputs{rec, work, unitType, table, tekkin, stirrup, danmen, seinou, D0, autoCalc};
    }

    // Goes through the size loop, which chooses the bar count itself. With recheck the rows
    // already in the tree are checked again with the count they hold, and no row is added.
    basCalcSeinou::CheckSummary run(bool recheck = false, bool autoCalc = false)
    {
        return basCalcSeinou::CheckAllRebarSizes(tree, inputs(autoCalc), recheck, autoResult);
    }

    // A row set up by hand the way the driver leaves it before a check.
    CResSeinouItem& handRow(std::int16_t size = 2, std::int16_t n = 2)
    {
        // Section and forces are copied into the tree here, so a test has to change rec, md, vd,
        // mds or vds before it calls handRow(); a later change would not reach the check.
        tree.WakuInfo()->setb(rec.DanmenKeijou(1, 1));
        tree.WakuInfo()->seth(rec.DanmenKeijou(1, 2));
        tree.WakuInfo()->setd(rec.DanmenKeijou(1, 3));
        tree.setMd_Moment(md);
        tree.setVd_Sendan(vd);
        tree.setMd_MageHibi(mds);
        tree.setVd_SendanHibi(vds);
        // The new row goes to the end of the list. A second handRow() in one test therefore makes
        // item 2 and leaves the results of item 1 to compare with.
        auto row = tree.ResSeinouList()->AddNew();
        CResTekkinInf& tek = *row->ResTekkinInf();
        tek.setYobikeiIndex(size);
        tek.setn(n);
        // Length, cover and stirrup area are fixed here, not derived. A test that changes d or φ
        // still checks with c = 64, unless it sets another value on the returned row.
        tek.setHaitiLen(200.0f);
        tek.setc(64.0f);
        CResStirrupInf& st = *row->ResStirrupInf();
        st.setPhaiw(9.53f);
        st.setnw(2);
        st.setStirrupAs(142.7f);
        return *row;
    }

    // Checks only the last row, with the bar count that row holds. No other count or size is
    // tried, which lets a test look at the values of a failing section.
    SectionStatus checkHandRow() { return basCalcSeinou::CheckSection(tree, tree.ResSeinouList()->Count(), inputs()); }

    // The table must stay declared before the tree, which is built with its address. Tests may
    // replace the contents of the vector, since the address of the vector itself does not change.
    std::vector<RebarRow> table = testbodies::threeBars(); // D10, D13, D16
    CDataTekkinRange tekkin;
    CDataStirrupRange stirrup = testbodies::stirrups(); // two legs of D10, 100 to 300 mm
    CDataDanmenCommon danmen;
    CDataSeinouKeisuu seinou;
    typHanInf rec;
    calcprep::RebarWork work;
    std::int16_t unitType = 1;
    float D0 = 100.0f;
    // md and vd are the ultimate design forces, mds and vds those of the crack checks. They are
    // separate so that a test can lower one state and keep the other, as the spacing tests do with
    // vd alone.
    float md = 7.00f, vd = 40.00f, mds = 7.00f, vds = 40.00f;
    CResSeinou tree{&table};
    rebar::AutoResult autoResult;
};

// Follows one row through the whole check in calculation order. Most values are rounded before
// they enter the next step, so a change in one rounding can move several of the later digits.
TEST_F(WorkedSection, TheWorkedRowToThePrintedDigits)
{
    const auto summary = run();
    EXPECT_TRUE(summary.anyPassed);
    EXPECT_FALSE(summary.anyNotComputed);
    ASSERT_EQ(tree.ResSeinouList()->Count(), 1);
    const CResSeinouItem& row = *tree.ResSeinouList()->item(1);
    const CResTekkinInf& tek = *row.ResTekkinInf();
    const CResStirrupInf& st = *row.ResStirrupInf();
    // what the driver sets
    EXPECT_EQ(tek.YobikeiIndex(), 2);
    // Room for bars: (200 − 100)/2 − 12.7 = 37.3 mm on each side of the box-out, at a pitch of
    // 12.7 + 25 = 37.7 mm. Int((37.3/37.7 + 1) × 2) = Int(3.98) = 3; only even counts are tried,
    // so n is 2.
    EXPECT_EQ(tek.nMax(), 3);
    EXPECT_EQ(tek.n(), 2);
    // Cover from the bar surface to the edge: 300 − (12.7/2 + 230) = 63.65, kept as a whole 64.
    EXPECT_FLOAT_EQ(tek.c(), 64.0f);
    EXPECT_FLOAT_EQ(tek.HaitiLen(), 200.0f);
    EXPECT_EQ(tek.Zaishitu(), "SD345");
    EXPECT_EQ(st.Yobikei(), "D10");
    EXPECT_EQ(st.nw(), 2);
    // Two legs of 0.7133 cm2 give 142.66 mm2, kept to one decimal.
    EXPECT_FLOAT_EQ(st.StirrupAs(), 142.7f);
    EXPECT_FLOAT_EQ(tree.Md_Moment(), 7.00f);
    EXPECT_FLOAT_EQ(tree.Vd_SendanHibi(), 40.00f);
    EXPECT_FLOAT_EQ(tree.WakuInfo()->d(), 230.0f);
    // bending
    const CResMoment& mo = *row.ResMoment();
    // Table areas are in cm2 and results in mm2: 2 × 1.267 × 100 = 253.4.
    EXPECT_FLOAT_EQ(tek.TekkinAs(), 253.4f);
    EXPECT_FLOAT_EQ(mo.AlphaCalc(), 0.81f);
    EXPECT_FLOAT_EQ(mo.Alpha(), 0.68f);
    EXPECT_FLOAT_EQ(mo.EcuCalc(), 0.0046f);
    EXPECT_FLOAT_EQ(mo.Ecu(), 0.0035f);
    EXPECT_FLOAT_EQ(mo.fyd(), 345.0f);
    EXPECT_FLOAT_EQ(mo.fcd(), 13.85f);
    // 253.4 / (300 × 230) = 0.003672, kept to five decimals. The crack width and shear steps use
    // this rounded ratio as well.
    EXPECT_FLOAT_EQ(mo.p(), 0.00367f);
    // Balanced ratio: 0.68 × 0.0035 / (0.0035 + 345/200000) × 13.85 / 345 = 0.01829. The limit is
    // 75 % of the rounded value, 0.01372.
    EXPECT_FLOAT_EQ(mo.pb(), 0.01829f);
    EXPECT_FLOAT_EQ(mo.pb75(), 0.01372f);
    EXPECT_EQ(mo.Syousa_p_Fugou(), "≦");
    EXPECT_EQ(mo.Syousa_p_Hantei(), 1);
    EXPECT_FLOAT_EQ(mo.beta(), 0.8f);
    EXPECT_FLOAT_EQ(mo.k1Calc(), 0.946f);
    EXPECT_FLOAT_EQ(mo.k1(), 0.85f);
    EXPECT_FLOAT_EQ(mo.k2(), 0.4f);
    // Comes from the rounded p, not from As: 300 × 230² × 0.00367 × 345 = 20.09 kN·m, times 1 −
    // 0.4/(0.8 × 0.85) × 0.00367 × 345/13.85 = 0.946, gives 19.01. Starting from As = 253.4 would
    // give 19.03.
    EXPECT_FLOAT_EQ(mo.Mu(), 19.01f);
    EXPECT_FLOAT_EQ(mo.Mud(), 17.28f);
    // 1.0 × 7.00 / 17.28 = 0.405, rounded up to 0.41. Ratios go up, never to the nearest, so that
    // rounding cannot turn a failure into a pass.
    EXPECT_FLOAT_EQ(mo.Syousa_Mud(), 0.41f);
    EXPECT_EQ(mo.Syousa_Mud_Fugou(), "≦");
    EXPECT_EQ(mo.Syousa_Mud_Hantei(), 1);
    EXPECT_EQ(mo.fydCalc(), -1.0E+38f); // not written
    // crack width
    const CResMageHibi& mh = *row.ResMageHibi();
    // Centre spacing (200 − 12.7) / (2 − 1) = 187.3, kept as a whole millimetre.
    EXPECT_FLOAT_EQ(tek.cs(), 187.0f);
    EXPECT_FLOAT_EQ(mh.nDash(), 9.09f);
    // n'p = 9.09 × 0.00367 = 0.03336, so K = √(2 × 0.03336 + 0.03336²) − 0.03336 = 0.227, and j =
    // 1 − 0.227/3 = 0.924.
    EXPECT_FLOAT_EQ(mh.K(), 0.227f);
    EXPECT_FLOAT_EQ(mh.j(), 0.924f);
    // 7.00 × 10⁶ / (253.4 × 0.924 × 230) = 129.98 N/mm2, with the rounded j.
    EXPECT_FLOAT_EQ(mh.Sigmase(), 129.98f);
    // 1.1 × 1.0 × 0.9 × (4 × 64 + 0.7 × (187 − 12.7)) × (129.98/200000 + 150 × 10⁻⁶) = 0.299 mm.
    // Es is entered in kN/mm2 and ε'csd in millionths, so both need scaling here.
    EXPECT_FLOAT_EQ(mh.w(), 0.299f);
    EXPECT_FLOAT_EQ(mh.waKeisuu(), 0.005f);
    EXPECT_EQ(mh.waBikou(), "を用いて、「一般の環境」として求める。");
    // Factor times cover, 0.005 × 64 = 0.320 mm; the ratio 0.299 / 0.320 = 0.934 then goes up to
    // 0.94.
    EXPECT_FLOAT_EQ(mh.wa(), 0.320f);
    EXPECT_FLOAT_EQ(mh.Syousaw(), 0.94f);
    EXPECT_EQ(mh.SyousaFugou(), "≦");
    EXPECT_EQ(mh.SyousaHantei(), 1);
    // shear
    const CResSendan& se = *row.ResSendan();
    EXPECT_FLOAT_EQ(se.fvcdCalc(), 0.48f);
    EXPECT_FLOAT_EQ(se.fvcd(), 0.48f);
    // (1000/230)^¼ = 1.44 for the depth and (100 × 0.00367)^⅓ = 0.72 for the bar ratio; both lie
    // under the limit of 1.5.
    EXPECT_FLOAT_EQ(se.Betad(), 1.44f);
    EXPECT_FLOAT_EQ(se.Betap(), 0.72f);
    // 1.44 × 0.72 × 0.48 × 300 × 230 / 1.3 = 26.41 kN. The serviceability value below has the same
    // form with fvcd 0.52, which makes it 28.62.
    EXPECT_FLOAT_EQ(se.Vcd(), 26.41f);
    EXPECT_FLOAT_EQ(se.fwyd(), 345.0f);
    // The lever arm for shear is d / 1.15 = 230 / 1.15 = 200, separate from the j of the crack
    // step.
    EXPECT_FLOAT_EQ(se.Z(), 200.0f);
    const CResSendanHibi& sh = *row.ResSendanHibi();
    EXPECT_FLOAT_EQ(sh.fcd(), 18.00f);
    EXPECT_FLOAT_EQ(sh.fvcd(), 0.52f);
    EXPECT_FLOAT_EQ(sh.Vcd(), 28.62f);
    EXPECT_FLOAT_EQ(sh.Vcd7(), 20.03f);
    // This flag is no verdict: 1 says that the shear force, 40, is at or above 0.7 × 28.62 =
    // 20.03, so that the stirrup stress has to be checked. The row still passes.
    EXPECT_EQ(sh.Vcd7Hantei(), 1);
    EXPECT_EQ(sh.Vcd7Fugou(), "≧");
    // The smallest of three spacings, then rounded down to the step: 658 from the ultimate state,
    // 300 from the allowable stirrup stress and 300 as the largest in the range.
    EXPECT_FLOAT_EQ(st.s(), 300.0f);
    // 142.7 × 345 × 200 / 300 / 1.1 = 29.84 kN. Together with Vcd 26.41 it makes the Vyd of 56.25,
    // and 40 / 56.25 = 0.711 becomes 0.72.
    EXPECT_FLOAT_EQ(se.Vsd(), 29.84f);
    EXPECT_FLOAT_EQ(se.Vyd(), 56.25f);
    EXPECT_FLOAT_EQ(se.fwcdCalc(), 4.65f);
    EXPECT_FLOAT_EQ(se.fwcd(), 4.65f);
    EXPECT_FLOAT_EQ(se.Vwcd(), 246.81f);
    EXPECT_EQ(se.SyousaVwcdFugou(), "≦");
    EXPECT_EQ(se.SyousaVwcdHantei(), 1);
    EXPECT_FLOAT_EQ(se.SyousaVd(), 0.72f);
    EXPECT_EQ(se.SyousaVdHantei(), 1);
    // (40 − 28.62) × 300 / (142.7 × 200) = 119.62 N/mm2. Only the share above the concrete's 28.62
    // goes to the stirrups.
    EXPECT_FLOAT_EQ(sh.Sigmawpd(), 119.62f);
    EXPECT_FLOAT_EQ(sh.SyousaSigmawpd(), 1.00f); // 0.9968 rounded up
    EXPECT_EQ(sh.SyousaSigmawpdFugou(), "≦");
    EXPECT_EQ(sh.SyousaSigmawpdHantei(), 1);
    // anchorage
    const CResTugite& tu = *row.ResTugite();
    // Clear distance between bars, from the rounded centre spacing: 187 − 12.7 = 174.3.
    EXPECT_FLOAT_EQ(tek.a(), 174.3f);
    EXPECT_FLOAT_EQ(tu.fbodCalc(), 1.479f);
    EXPECT_FLOAT_EQ(tu.fbod(), 1.479f);
    // The smaller of the cover, 64, and half the clear distance, 87.15.
    EXPECT_FLOAT_EQ(tu.c(), 64.0f);
    // 64/12.7 + 15 × 142.7 / (300 × 12.7) = 5.039 + 0.562 = 5.601. It needs the final stirrup
    // spacing, so the anchorage step has to come after the shear step.
    EXPECT_FLOAT_EQ(tu.kc(), 5.601f);
    EXPECT_FLOAT_EQ(tu.Alpha(), 0.6f);
    // 0.6 × 345 / (4 × 1.479) × 12.7 = 444.4 mm, rounded up so that the length shown is not too
    // short.
    EXPECT_FLOAT_EQ(tu.ld(), 445.0f);
    EXPECT_TRUE(row.IsSougouHantei());
}

// A gravitational case gives the chain's moment and shear in tf·m and tf;
// they are taken into kN·m and kN with g = 9.80665 before the check, so the
// same beam gives the same row.
TEST_F(WorkedSection, AGravitationalCaseIsConvertedWithStandardGravity)
{
    unitType = 0;
    setForces(0.7138f, 4.0789f); // 7.0000 kN·m and 40.0000 kN
    run();
    EXPECT_FLOAT_EQ(tree.Mdash_Moment(), 7.00f);
    EXPECT_FLOAT_EQ(tree.Vd_Sendan(), 40.00f);
    const CResSeinouItem& row = *tree.ResSeinouList()->item(1);
    EXPECT_FLOAT_EQ(row.ResMoment()->Syousa_Mud(), 0.41f);
    EXPECT_FLOAT_EQ(row.ResSendanHibi()->Sigmawpd(), 119.62f);
    EXPECT_TRUE(row.IsSougouHantei());
}

// ---- bending: the coefficients by f'ck ------------------------------------------

struct StrengthCase {
    // The "Calc" values are those before the limits are applied; the names without it are what the
    // later steps use.
    float fck;
    float alphaCalc, alpha, ecuCalc, ecu, beta, k1Calc, k1, k2;
};

class ByConcreteStrength : public WorkedSection, public ::testing::WithParamInterface<StrengthCase> {};

TEST_P(ByConcreteStrength, CoefficientsAndTheirLimits)
{
    const StrengthCase& c = GetParam();
    seinou.fck = c.fck;
    handRow();
    checkHandRow();
    const CResMoment& mo = *tree.ResSeinouList()->item(1)->ResMoment();
    EXPECT_FLOAT_EQ(mo.AlphaCalc(), c.alphaCalc);
    EXPECT_FLOAT_EQ(mo.Alpha(), c.alpha);
    EXPECT_FLOAT_EQ(mo.EcuCalc(), c.ecuCalc);
    EXPECT_FLOAT_EQ(mo.Ecu(), c.ecu);
    EXPECT_FLOAT_EQ(mo.beta(), c.beta);
    EXPECT_FLOAT_EQ(mo.k1Calc(), c.k1Calc);
    EXPECT_FLOAT_EQ(mo.k1(), c.k1);
    EXPECT_FLOAT_EQ(mo.k2(), c.k2);
}

// The three strengths reach different limits. At 24 the upper limits 0.68, 0.0035 and 0.85 hold;
// at 60 the computed values stand; at 100 the strain (155 − 100)/30000 = 0.0018 is raised to
// 0.0025. β comes from the limited, rounded strain: 0.52 + 80 × 0.0032 = 0.776 at 60.
INSTANTIATE_TEST_SUITE_P(Fck, ByConcreteStrength,
                         ::testing::Values(StrengthCase{24, 0.78f, 0.68f, 0.0044f, 0.0035f, 0.8f, 0.928f, 0.85f, 0.4f},
                                           StrengthCase{60, 0.64f, 0.64f, 0.0032f, 0.0032f, 0.776f, 0.82f, 0.82f, 0.4f},
                                           StrengthCase{100, 0.48f, 0.48f, 0.0018f, 0.0025f, 0.72f, 0.7f, 0.7f, 0.4f}),
                         [](const ::testing::TestParamInfo<StrengthCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the strength is cut to a whole number; two cases with the
                             // same whole part would clash.
                             return "Fck" + std::to_string(static_cast<int>(info.param.fck));
                         });

// A ratio is rounded up to two decimals before it meets 1.0: exactly 1.00
// passes, 1.0004 does not.
TEST_F(WorkedSection, ARatioJustAboveOneIsRoundedUpAndFails)
{
    md = 17.28f; // Mud of the worked row
    handRow();
    checkHandRow();
    const CResMoment& passing = *tree.ResSeinouList()->item(1)->ResMoment();
    EXPECT_FLOAT_EQ(passing.Syousa_Mud(), 1.00f);
    EXPECT_EQ(passing.Syousa_Mud_Fugou(), "≦");
    EXPECT_EQ(passing.Syousa_Mud_Hantei(), 1);

    // 1.0004 × 17.28 / 17.28 = 1.0004 becomes 1.01. Rounded to the nearest it would be 1.00 and
    // pass.
    seinou.GammaKeisuu()->setGammai(1, 1.0004f);
    handRow();
    checkHandRow();
    const CResSeinouItem& row = *tree.ResSeinouList()->item(2);
    EXPECT_FLOAT_EQ(row.ResMoment()->Syousa_Mud(), 1.01f);
    EXPECT_EQ(row.ResMoment()->Syousa_Mud_Fugou(), "＞");
    EXPECT_EQ(row.ResMoment()->Syousa_Mud_Hantei(), 0);
    EXPECT_FALSE(row.IsSougouHantei());
}

TEST_F(WorkedSection, PAtTheLimitPasses)
{
    // p = pb75 exactly: 0.01372 with d = 230 and b = 300 needs As = 946.7 mm2.
    table[1].As = 9.467 / 2.0; // two bars
    handRow();
    checkHandRow();
    const CResMoment& mo = *tree.ResSeinouList()->item(1)->ResMoment();
    ASSERT_FLOAT_EQ(mo.p(), 0.01372f);
    ASSERT_FLOAT_EQ(mo.pb75(), 0.01372f);
    EXPECT_EQ(mo.Syousa_p_Fugou(), "≦");
    EXPECT_EQ(mo.Syousa_p_Hantei(), 1);
}

// ---- the allowable crack width ----------------------------------------------------

TEST(CrackWidthTest, FactorsAndRemarksByEnvironment)
{
    EXPECT_FLOAT_EQ(basCalcSeinou::CrackWidthFactor(0), 0.005f);
    EXPECT_FLOAT_EQ(basCalcSeinou::CrackWidthFactor(1), 0.004f);
    EXPECT_FLOAT_EQ(basCalcSeinou::CrackWidthFactor(2), 0.0035f);
    // Type 3 takes its factor from the user's k4, not from this table, so the lookup gives 0 for
    // it just as for an unknown type. Only the remark tells the two apart.
    EXPECT_EQ(basCalcSeinou::CrackWidthFactor(3), 0.0f);
    EXPECT_EQ(basCalcSeinou::CrackWidthFactor(-1), 0.0f);
    EXPECT_EQ(basCalcSeinou::CrackWidthRemark(1), "を用いて、「腐食性環境」として求める。");
    EXPECT_EQ(basCalcSeinou::CrackWidthRemark(2), "を用いて、「特に厳しい腐食性環境」として求める。");
    EXPECT_EQ(basCalcSeinou::CrackWidthRemark(3), "とする。");
    EXPECT_EQ(basCalcSeinou::CrackWidthRemark(4), "");
}

struct CrackCase {
    const char* name;
    std::int16_t typeWa;
    // Read for type 3 only; the other cases leave it at 0 and still get their width from the
    // table.
    float k4;
    float wa;
    const char* remark;
};

class ByEnvironment : public WorkedSection, public ::testing::WithParamInterface<CrackCase> {};

TEST_P(ByEnvironment, AllowableCrackWidthOnACoverOf50)
{
    const CrackCase& c = GetParam();
    seinou.TypeWa = c.typeWa;
    seinou.k4 = c.k4;
    // The cover is replaced after handRow() has set it to 64 and before the check reads it: 0.005
    // × 50 = 0.250 and 0.004 × 50 = 0.200.
    handRow().ResTekkinInf()->setc(50.0f);
    const SectionStatus status = checkHandRow();
    const CResSeinouItem& row = *tree.ResSeinouList()->item(1);
    EXPECT_FLOAT_EQ(row.ResMageHibi()->wa(), c.wa);
    EXPECT_EQ(row.ResMageHibi()->waBikou(), c.remark);
    EXPECT_NE(row.ResMageHibi()->w(), -1.0E+38f);
    // An allowable width of 0 would be the divisor of the ratio. The crack width itself is already
    // written, while the verdict and the steps after it keep their unset marks, -32768 for
    // integers and -1.0E+38 for floats.
    if (c.wa == 0.0f) {
        // no allowable width: the check ends there, failed
        EXPECT_EQ(status, SectionStatus::Failed);
        EXPECT_EQ(row.ResMageHibi()->SyousaHantei(), -32768);
        EXPECT_EQ(row.ResSendanHibi()->Vcd(), -1.0E+38f);
    }
}

INSTANTIATE_TEST_SUITE_P(TypeWa, ByEnvironment,
                         ::testing::Values(CrackCase{"UserFactor", 3, 0.004f, 0.200f, "とする。"},
                                           CrackCase{"General", 0, 0.0f, 0.250f,
                                                     "を用いて、「一般の環境」として求める。"},
                                           CrackCase{"Unknown", 5, 0.0f, 0.0f, ""}),
                         [](const ::testing::TestParamInfo<CrackCase>& info) { return info.param.name; });

// ---- shear, diagonal compression, anchorage ---------------------------------------

struct ShearStrengthCase {
    const char* name;
    float fck; // with γc(1) = 1.0, f'cd = f'ck
    float fvcdCalc, fvcd, fwcdCalc, fwcd;
};

class ByDesignStrength : public WorkedSection, public ::testing::WithParamInterface<ShearStrengthCase> {};

TEST_P(ByDesignStrength, ShearStrengthsAndTheirLimits)
{
    const ShearStrengthCase& c = GetParam();
    seinou.fck = c.fck;
    seinou.GammaKeisuu()->setGammaC(1, 1.0f);
    handRow();
    checkHandRow();
    const CResSendan& se = *tree.ResSeinouList()->item(1)->ResSendan();
    EXPECT_FLOAT_EQ(se.fvcdCalc(), c.fvcdCalc);
    EXPECT_FLOAT_EQ(se.fvcd(), c.fvcd);
    EXPECT_FLOAT_EQ(se.fwcdCalc(), c.fwcdCalc);
    EXPECT_FLOAT_EQ(se.fwcd(), c.fwcd);
}

// fvcd is 0.2 × f'cd^⅓ with a limit of 0.72, fwcd is 1.25 × √f'cd with a limit of 9.8. At 60 only
// the first is cut, 0.78 to 0.72; at 64 the second is cut too, 1.25 × 8 = 10.00 to 9.8.
INSTANTIATE_TEST_SUITE_P(Fcd, ByDesignStrength,
                         ::testing::Values(ShearStrengthCase{"Fcd40", 40, 0.68f, 0.68f, 7.91f, 7.91f},
                                           ShearStrengthCase{"Fcd60", 60, 0.78f, 0.72f, 9.68f, 9.68f},
                                           ShearStrengthCase{"Fcd64", 64, 0.8f, 0.72f, 10.00f, 9.8f}),
                         [](const ::testing::TestParamInfo<ShearStrengthCase>& info) { return info.param.name; });

TEST_F(WorkedSection, BetaDByDepthAndBetaPByRatio)
{
    // (1000/200)^¼ = 1.495 shows as 1.50, just at the limit; with d = 150 it is 1.61 and is cut to
    // 1.5. At p = 0.01 the other factor is the cube root of 100p = 1, exactly 1.00.
    rec.DanmenKeijou(1, 3) = 200;
    handRow();
    checkHandRow();
    EXPECT_FLOAT_EQ(tree.ResSeinouList()->item(1)->ResSendan()->BetadCalc(), 1.50f);
    EXPECT_FLOAT_EQ(tree.ResSeinouList()->item(1)->ResSendan()->Betad(), 1.5f);
    rec.DanmenKeijou(1, 3) = 150;
    handRow();
    checkHandRow();
    EXPECT_FLOAT_EQ(tree.ResSeinouList()->item(2)->ResSendan()->BetadCalc(), 1.61f);
    EXPECT_FLOAT_EQ(tree.ResSeinouList()->item(2)->ResSendan()->Betad(), 1.5f);
    // p = 0.01: 690 mm2 over 300 × 230
    rec.DanmenKeijou(1, 3) = 230;
    table[1].As = 3.45;
    handRow();
    checkHandRow();
    EXPECT_FLOAT_EQ(tree.ResSeinouList()->item(3)->ResMoment()->p(), 0.01f);
    EXPECT_FLOAT_EQ(tree.ResSeinouList()->item(3)->ResSendan()->BetapCalc(), 1.00f);
}

TEST_F(WorkedSection, BondStrengthAndHalfTheClearSpacing)
{
    seinou.fck = 24;
    // φ 13 at 58 mm centres: a = 45, a/2 = 22.5 shown as 23, below the cover 64
    table[1].Phai = 13.0;
    // 71 − 13 = 58 between centres. Half the clear distance now governs instead of the cover, the
    // opposite of the worked row.
    handRow().ResTekkinInf()->setHaitiLen(71.0f);
    checkHandRow();
    const CResSeinouItem& row = *tree.ResSeinouList()->item(1);
    EXPECT_FLOAT_EQ(row.ResTugite()->fbodCalc(), 1.792f);
    EXPECT_FLOAT_EQ(row.ResTekkinInf()->a(), 45.0f);
    EXPECT_FLOAT_EQ(row.ResTugite()->c(), 23.0f);
}

TEST_F(WorkedSection, WithoutStirrupsTheShearForceMustStayBelowSeventyPercent)
{
    stirrup.IsSelect = 0;
    handRow();
    EXPECT_EQ(checkHandRow(), SectionStatus::Failed); // V'd,s 40 ≥ 0.7·Vcd,s 20.03
    const CResSeinouItem& failing = *tree.ResSeinouList()->item(1);
    EXPECT_EQ(failing.ResSendanHibi()->Vcd7Fugou(), "≧");
    // Without stirrups the diagonal compression check does not apply: it counts as met and its
    // sign stays empty, so it cannot be what fails the row.
    EXPECT_EQ(failing.ResSendan()->SyousaVwcdHantei(), 1);
    EXPECT_EQ(failing.ResSendan()->SyousaVwcdFugou(), "");
    EXPECT_FLOAT_EQ(failing.ResSendan()->Vsd(), 0.0f);
    EXPECT_EQ(failing.ResSendanHibi()->Sigmawpd(), -1.0E+38f);

    // Both forces go down because both states must hold: 20 stays below 0.7·Vcd,s = 20.03 and
    // below the concrete's Vcd of 26.41.
    vd = vds = 20.0f;
    handRow();
    EXPECT_EQ(checkHandRow(), SectionStatus::Passed);
    const CResSeinouItem& passing = *tree.ResSeinouList()->item(2);
    EXPECT_EQ(passing.ResSendanHibi()->Vcd7Hantei(), 0);
    EXPECT_EQ(passing.ResSendanHibi()->Vcd7Fugou(), "＜");
    EXPECT_TRUE(passing.IsSougouHantei());
}

TEST(StirrupStepTest, RoundDownToTheStep)
{
    EXPECT_DOUBLE_EQ(basCalcSeinou::RoundDownToStep(95, 10), 90);
    EXPECT_DOUBLE_EQ(basCalcSeinou::RoundDownToStep(658, 10), 650);
    // A spacing smaller than the step is kept. Rounding it down would give 0, and the spacing
    // divides in later formulas.
    EXPECT_DOUBLE_EQ(basCalcSeinou::RoundDownToStep(8, 10), 8);
    EXPECT_DOUBLE_EQ(basCalcSeinou::RoundDownToStep(10, 10), 10);
    // no step: the spacing as computed
    EXPECT_DOUBLE_EQ(basCalcSeinou::RoundDownToStep(658, 0), 658);
    EXPECT_DOUBLE_EQ(basCalcSeinou::RoundDownToStep(658, -5), 658);
}

TEST(AnchorageFactorTest, AlphaByKc)
{
    // Each upper bound belongs to the larger factor: 1.5 still gives 0.9 and 1.501 gives 0.8. The
    // pairs sit on both sides of the bounds, where a < in place of ≤ would shorten the anchorage.
    const std::pair<float, float> cases[] = {{0.5f, 1.0f}, {1.0f, 1.0f}, {1.2f, 0.9f}, {1.5f, 0.9f},   {1.501f, 0.8f},
                                             {2.0f, 0.8f}, {2.3f, 0.7f}, {2.5f, 0.7f}, {2.501f, 0.6f}, {5.601f, 0.6f}};
    for (const auto& [kc, alpha] : cases)
        EXPECT_FLOAT_EQ(basCalcSeinou::AnchorageFactor(kc), alpha) << kc;
}

// γi(1)·Vd below Vcd asks for no stirrups at the ultimate state: su becomes
// the largest spacing and ss decides.
TEST_F(WorkedSection, BelowTheConcreteShareTheServiceabilitySpacingDecides)
{
    vd = 20.0f;
    // Raised above 300 so that the expected 300 can only come from ss, not from the largest
    // spacing allowed. vds stays at 40; only the ultimate shear is lowered.
    stirrup.MaxLen = 400;
    handRow();
    checkHandRow();
    // ss: 142.7 × 120 × 200 / (1000 × 11.38) = 300.95 -> 300
    EXPECT_FLOAT_EQ(tree.ResSeinouList()->item(1)->ResStirrupInf()->s(), 300.0f);
}

// ---- the size loop ---------------------------------------------------------------------

// From the centre cover: b − 2 × 56.35 + φ = 300 − 112.7 + 12.7 = 200, the
// worked row's entered length.
TEST_F(WorkedSection, ThePlacementLengthFromTheCentreCover)
{
    rec.Type_CalcHaitiLen = 1;
    // An obviously wrong entered length: it must be ignored while the type is 1 and come back once
    // the type is 0 again.
    rec.HaitiLenKeijyou(1, 1) = 999;
    rec.HaitiLenKeijyou(1, 2) = 56.35f;
    EXPECT_FLOAT_EQ(basCalcSeinou::GetPlacementLength(inputs(), 0, 2), 200.0f);
    // Grows with the bar, since the cover is measured to the bar centre: for D16, 300 − 112.7 +
    // 15.9 = 203.2. A size outside the table has no diameter and gives 0.
    EXPECT_FLOAT_EQ(basCalcSeinou::GetPlacementLength(inputs(), 0, 3), 203.2f);
    EXPECT_EQ(basCalcSeinou::GetPlacementLength(inputs(), 0, 13), 0.0f);
    run();
    EXPECT_FLOAT_EQ(tree.ResSeinouList()->item(1)->ResTekkinInf()->HaitiLen(), 200.0f);
    EXPECT_TRUE(tree.ResSeinouList()->item(1)->IsSougouHantei());
    rec.Type_CalcHaitiLen = 0;
    EXPECT_FLOAT_EQ(basCalcSeinou::GetPlacementLength(inputs(), 0, 2), 999.0f);
}

TEST_F(WorkedSection, OneRowPerUsableSizeOfTheRange)
{
    table = std::vector<RebarRow>(12);
    for (int i = 0; i < 12; ++i)
        table[i] = {true, "D" + std::to_string(10 + 3 * i), 1.0, 9.53 + i, 0.7133 + 0.3 * i, 3.0};
    // Index 3 is size 4, in the middle of the range 3 to 5. It is skipped without a row, so item 2
    // of the list is size 5: a row's position does not tell its size.
    table[3].IsSelect = false;
    tekkin.IndexMin = 3;
    tekkin.IndexMax = 5;
    run();
    ASSERT_EQ(tree.ResSeinouList()->Count(), 2);
    EXPECT_EQ(tree.ResSeinouList()->item(1)->ResTekkinInf()->YobikeiIndex(), 3);
    EXPECT_EQ(tree.ResSeinouList()->item(2)->ResTekkinInf()->YobikeiIndex(), 5);
}

TEST_F(WorkedSection, TheCountLimitCapsTheBarsTried)
{
    // room for 8 bars of D13 on b = 500: (360 − 100)/2 − 12.7 = 117.3 and
    // Int((117.3/37.7 + 1) × 2) = 8
    rec.HaitiLenKeijyou(1, 1) = 360;
    rec.DanmenKeijou(1, 1) = 500;
    setForces(60.0f, 40.0f); // no count passes the bending check
    tekkin.MaxNum = 5;
    run();
    const CResTekkinInf& tek = *tree.ResSeinouList()->item(1)->ResTekkinInf();
    EXPECT_EQ(tek.nMax(), 5);
    EXPECT_EQ(tek.n(), 4); // 2 and 4 tried, the largest kept
    EXPECT_FALSE(tree.ResSeinouList()->item(1)->IsSougouHantei());
}

// Room for more bars than a 16-bit count holds: nMax stops at 32767 and
// the even counts up to 32766 are tried, none of which fits the width.
TEST_F(WorkedSection, AVeryWideLayerIsCountedWithoutWrappingRound)
{
    // (3000000 − 100)/2 − 12.7 = 1499937.3 mm on each side holds about 79574 bars, which would
    // wrap in a 16-bit integer. The loop also has to end at 32766, because the next even count no
    // longer fits the type.
    rec.HaitiLenKeijyou(1, 1) = 3.0e6f;
    run();
    const CResTekkinInf& tek = *tree.ResSeinouList()->item(1)->ResTekkinInf();
    EXPECT_EQ(tek.nMax(), 32767);
    EXPECT_EQ(tek.n(), 32766);
    EXPECT_FALSE(tree.ResSeinouList()->item(1)->IsSougouHantei());
}

TEST_F(WorkedSection, FewerThanTwoBarsGiveNoCheck)
{
    // half the length outside the box-out, 45, shorter than a φ of 50
    rec.HaitiLenKeijyou(1, 1) = 190;
    table[1].Phai = 50.0;
    run();
    const CResSeinouItem& row = *tree.ResSeinouList()->item(1);
    // (190 − 100)/2 − 50 = −5, and Int((−5/75 + 1) × 2) = 1. With fewer than two bars nothing is
    // calculated: n is 0 and the results keep their unset marks.
    EXPECT_LT(row.ResTekkinInf()->nMax(), 2);
    EXPECT_EQ(row.ResTekkinInf()->n(), 0);
    EXPECT_EQ(row.ResMoment()->Mud(), -1.0E+38f);
    EXPECT_FALSE(row.IsSougouHantei());
    EXPECT_FALSE(autoResult.HanOK);
}

TEST_F(WorkedSection, ALayerOfZeroPointSixSpacingsTakesThreeBarsAndTriesTwo)
{
    // (l − 100)/2 − 12.7 = 0.6 × 37.7 = 22.62: l = 170.64
    rec.HaitiLenKeijyou(1, 1) = 170.64f;
    setForces(60.0f, 40.0f);
    run();
    const CResTekkinInf& tek = *tree.ResSeinouList()->item(1)->ResTekkinInf();
    // Int((0.6 + 1) × 2) = 3. Cutting each side to whole bars before doubling would give only 2.
    EXPECT_EQ(tek.nMax(), 3);
    EXPECT_EQ(tek.n(), 2);
}

TEST_F(WorkedSection, BothBeamsWithOneSectionTakeTheLargerMomentAndTheLargerShear)
{
    // The moment governs on one beam and the shear on the other. As they share a section, one
    // check with both maxima covers the two beams.
    work.Mmax[1] = 7.0f;
    work.Mmax[2] = 5.0f;
    work.Smax[1] = 30.0f;
    work.Smax[2] = 40.0f;
    work.MmaxMax = 7.0f;
    work.SmaxMax = 40.0f;
    run();
    EXPECT_FLOAT_EQ(tree.Md_Moment(), 7.0f);
    EXPECT_FLOAT_EQ(tree.Vd_Sendan(), 40.0f);
}

TEST_F(WorkedSection, TheBeamToCheckFollowsTheLoadSharing)
{
    work.Mmax[1] = 7.0f;
    work.Smax[1] = 40.0f;
    work.Mmax[2] = 5.0f;
    work.Smax[2] = 30.0f;
    rec.DanmenKeijou(2, 1) = 350;
    rec.DanmenKeijou(2, 2) = 320;
    rec.DanmenKeijou(2, 3) = 250;
    // With different sections the maxima over both beams no longer apply. The forces and the
    // section must come from the same beam, so each choice below is tested on both.
    rec.Type_Danmen = 1;
    rec.Buntan = 1; // 縦のみ
    run();
    EXPECT_FLOAT_EQ(tree.Md_Moment(), 7.0f);
    EXPECT_FLOAT_EQ(tree.WakuInfo()->b(), 300.0f);
    tree.InitData();
    rec.Buntan = 2; // 横のみ
    run();
    EXPECT_FLOAT_EQ(tree.Md_Moment(), 5.0f);
    EXPECT_FLOAT_EQ(tree.Vd_Sendan(), 30.0f);
    EXPECT_FLOAT_EQ(tree.WakuInfo()->b(), 350.0f);
    EXPECT_FLOAT_EQ(tree.WakuInfo()->h(), 320.0f);
    EXPECT_FLOAT_EQ(tree.WakuInfo()->d(), 250.0f);
    tree.InitData();
    rec.Buntan = 0; // both beams, different sections: the horizontal one
    run();
    EXPECT_FLOAT_EQ(tree.Md_Moment(), 5.0f);
    EXPECT_FLOAT_EQ(tree.WakuInfo()->d(), 250.0f);
}

// D10 × 2 fails the crack width (σse about 227 N/mm2 over 190 mm centres
// gives w near 0.49 > 0.320), D10 × 4 passes: the run ends at the first size.
TEST_F(WorkedSection, AnAutomaticRunStopsAtTheFirstPassingSize)
{
    tekkin.IndexMin = 1;
    tekkin.IndexMax = 3;
    // D10 has room for four bars where D13 has room for three: Int((40.47/34.53 + 1) × 2) = 4. So
    // the smaller size passes with 4 after failing with 2.
    run(false, true);
    ASSERT_EQ(tree.ResSeinouList()->Count(), 1);
    EXPECT_TRUE(autoResult.HanOK);
    EXPECT_EQ(autoResult.Bars, "D10");
    EXPECT_EQ(autoResult.BarCnt, 4);
    EXPECT_EQ(autoResult.Stirrup, "D10");
    EXPECT_EQ(autoResult.StirrupSpc, tree.ResSeinouList()->item(1)->ResStirrupInf()->s());
    // a manual run goes on through every size
    tree.InitData();
    run();
    EXPECT_EQ(tree.ResSeinouList()->Count(), 3);
}

// When no size passes, an automatic run leaves no bars of an earlier
// pattern behind.
TEST_F(WorkedSection, AnAutomaticRunWithoutAPassingSizeClearsTheBars)
{
    // Stands for the result of an earlier pattern; each field differs from what a run without a
    // pass leaves, so a field that is not cleared shows up.
    autoResult = rebar::AutoResult{true, "D16", 4, "D10", 150};
    setForces(60.0f, 40.0f);
    run(false, true);
    EXPECT_FALSE(autoResult.HanOK);
    EXPECT_EQ(autoResult.Bars, "");
    EXPECT_EQ(autoResult.BarCnt, 0);
    EXPECT_EQ(autoResult.Stirrup, "");
    EXPECT_EQ(autoResult.StirrupSpc, 0);
    // a manual run writes only the verdict
    autoResult = rebar::AutoResult{true, "D16", 4, "D10", 150};
    tree.InitData();
    run();
    EXPECT_FALSE(autoResult.HanOK);
    EXPECT_EQ(autoResult.Bars, "D16");
}

TEST_F(WorkedSection, ARecheckRunsTheUsersCountOnce)
{
    run();
    // The recheck works on the row in place, so this reference stays valid and shows the new
    // results. The count set here is kept and not replaced by the largest that fits, even when a
    // single bar cannot pass.
    CResTekkinInf& tek = *tree.ResSeinouList()->item(1)->ResTekkinInf();
    tek.setn(1);
    run(true);
    EXPECT_EQ(tree.ResSeinouList()->Count(), 1);
    EXPECT_EQ(tek.n(), 1);
    EXPECT_FALSE(tree.ResSeinouList()->item(1)->IsSougouHantei());
    tek.setn(2);
    run(true);
    EXPECT_TRUE(tree.ResSeinouList()->item(1)->IsSougouHantei());
}

TEST_F(WorkedSection, BarsThatDoNotFitTheCoverShowNoSpacing)
{
    // With the usual 40 the same sum is 2 × 49.53 + 200 = 299.06, which just fits in 300; with 60
    // it is 339.06. A spacing of 0 marks bars that do not fit.
    danmen.MinKaburi = 60; // 2 × (60 + 9.53) + 200 > 300
    run();
    const CResSeinouItem& row = *tree.ResSeinouList()->item(1);
    EXPECT_EQ(row.ResStirrupInf()->s(), 0.0f);
    EXPECT_FALSE(row.IsSougouHantei());
    EXPECT_EQ(row.ResTekkinInf()->n(), 2); // 3 fits at most: 2 was the largest even count
}

// ---- missing values and zero divisors -------------------------------------------------

template <class R> void expectNoNaN(const R& r, const char* what)
{
    R::forEachField([&](auto, auto get) {
        using T = std::remove_cvref_t<decltype((r.*get)())>;
        if constexpr (std::is_same_v<T, float>) {
            EXPECT_TRUE(std::isfinite((r.*get)())) << what;
        }
        return true;
    });
}

struct MissingCase {
    const char* name;
    // Changes one input after the fixture has filled in valid ones. A plain function pointer is
    // enough because the lambdas capture nothing.
    void (*spoil)(CDataSeinouKeisuu&, typHanInf&, CDataDanmenCommon&);
};

class WithAMissingValue : public WorkedSection, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(WithAMissingValue, TheRowIsNotComputableAndNotPassed)
{
    GetParam().spoil(seinou, rec, danmen);
    const auto summary = run();
    EXPECT_TRUE(summary.anyNotComputed);
    EXPECT_FALSE(summary.anyPassed);
    ASSERT_EQ(tree.ResSeinouList()->Count(), 1);
    const CResSeinouItem& row = *tree.ResSeinouList()->item(1);
    EXPECT_FALSE(row.IsSougouHantei());
    expectNoNaN(*row.ResMoment(), "moment");
    expectNoNaN(*row.ResSendan(), "shear");
    expectNoNaN(*row.ResMageHibi(), "crack");
    expectNoNaN(*row.ResSendanHibi(), "shear crack");
    expectNoNaN(*row.ResTugite(), "joint");
    expectNoNaN(*row.ResStirrupInf(), "stirrup");
}

// The mark of an empty input. It is an ordinary finite float, so unless it is tested for it would
// go through the formulas and give plausible-looking numbers.
constexpr float kMissing = -1.0E+38f;

INSTANTIATE_TEST_SUITE_P(Inputs, WithAMissingValue,
                         ::testing::Values(MissingCase{"Fck", [](CDataSeinouKeisuu& m, typHanInf&,
                                                                 CDataDanmenCommon&) { m.fck = kMissing; }},
                                           MissingCase{"FykZero", [](CDataSeinouKeisuu& m, typHanInf&,
                                                                     CDataDanmenCommon&) { m.fyk = 0; }},
                                           MissingCase{"EsZero", [](CDataSeinouKeisuu& m, typHanInf&,
                                                                    CDataDanmenCommon&) { m.Es = 0; }},
                                           MissingCase{"Ec", [](CDataSeinouKeisuu& m, typHanInf&,
                                                                CDataDanmenCommon&) { m.Ec = kMissing; }},
                                           MissingCase{"Ecsd", [](CDataSeinouKeisuu& m, typHanInf&,
                                                                  CDataDanmenCommon&) { m.Ecsd = kMissing; }},
                                           MissingCase{"Fwyk", [](CDataSeinouKeisuu& m, typHanInf&,
                                                                  CDataDanmenCommon&) { m.fwyk = kMissing; }},
                                           MissingCase{"SigmaaZero", [](CDataSeinouKeisuu& m, typHanInf&,
                                                                        CDataDanmenCommon&) { m.Sigmaa = 0; }},
                                           MissingCase{"K4OfAUserFactor",
                                                       [](CDataSeinouKeisuu& m, typHanInf&, CDataDanmenCommon&) {
                                                           // The type has to change with it: k4 is not used for
                                                           // types 0 to 2, and its absence would go unnoticed.
                                                           m.TypeWa = 3;
                                                           m.k4 = kMissing;
                                                       }},
                                           MissingCase{"GammaC1",
                                                       [](CDataSeinouKeisuu& m, typHanInf&, CDataDanmenCommon&) {
                                                           m.GammaKeisuu()->setGammaC(1, kMissing);
                                                       }},
                                           MissingCase{"GammaS1Zero",
                                                       [](CDataSeinouKeisuu& m, typHanInf&, CDataDanmenCommon&) {
                                                           m.GammaKeisuu()->setGammaS(1, 0);
                                                       }},
                                           MissingCase{"Gammab3Zero",
                                                       [](CDataSeinouKeisuu& m, typHanInf&, CDataDanmenCommon&) {
                                                           m.GammaKeisuu()->setGammab(3, 0);
                                                       }},
                                           MissingCase{"Gammai2",
                                                       [](CDataSeinouKeisuu& m, typHanInf&, CDataDanmenCommon&) {
                                                           m.GammaKeisuu()->setGammai(2, kMissing);
                                                       }},
                                           MissingCase{"Gammaf1",
                                                       [](CDataSeinouKeisuu& m, typHanInf&, CDataDanmenCommon&) {
                                                           m.GammaKeisuu()->setGammaf(1, kMissing);
                                                       }},
                                           MissingCase{"FydRoundsToZero",
                                                       [](CDataSeinouKeisuu& m, typHanInf&, CDataDanmenCommon&) {
                                                           // 345 / 10000 = 0.0345 is not zero, but it is once
                                                           // rounded. The divisor has to be tested after
                                                           // rounding, since the rounded fyd is what the
                                                           // formulas divide by.
                                                           m.GammaKeisuu()->setGammaS(1, 1e4f);
                                                       }},
                                           MissingCase{"StirrupStep",
                                                       [](CDataSeinouKeisuu&, typHanInf&, CDataDanmenCommon& d) {
                                                           d.StirrupMarume = kMissing;
                                                       }},
                                           MissingCase{"WidthZero",
                                                       [](CDataSeinouKeisuu&, typHanInf& r, CDataDanmenCommon&) {
                                                           // Only the first beam is changed: with one section
                                                           // for both beams the dimensions are read from row 1.
                                                           r.DanmenKeijou(1, 1) = 0;
                                                           r.HaitiLenKeijyou(1, 1) = 200;
                                                       }},
                                           MissingCase{"DepthZero",
                                                       [](CDataSeinouKeisuu&, typHanInf& r, CDataDanmenCommon&) {
                                                           r.DanmenKeijou(1, 3) = 0;
                                                       }}),
                         [](const ::testing::TestParamInfo<MissingCase>& info) { return info.param.name; });

// γi(1)·Vd equal to Vcd with γi(1) ≠ 1 is no share beyond the concrete's:
// the ultimate state asks for the largest spacing, as Vd = Vcd does, instead
// of dividing by zero.
TEST_F(WorkedSection, AnUltimateShareOfZeroIsTheLargestSpacing)
{
    // With a γi(1) other than 1, comparing Vd with Vcd would not find this case: 52.82 is well
    // above 26.41, yet the stirrups' share γi(1)·Vd − Vcd is 0.
    seinou.GammaKeisuu()->setGammai(1, 0.5f);
    vd = 52.82f; // 0.5 × 52.82 = 26.41 = Vcd
    stirrup.MaxLen = 1000;
    // ss becomes 142.7 × 1000 × 200 / (1000 × 11.38) = 2508 mm, above the largest spacing of 1000.
    seinou.Sigmaa = 1000; // ss far beyond: su decides
    handRow();
    EXPECT_NO_THROW(checkHandRow());
    EXPECT_FLOAT_EQ(tree.ResSeinouList()->item(1)->ResStirrupInf()->s(), 1000.0f);
}

// A step of 0 is no step rounding.
TEST_F(WorkedSection, AStepOfZeroLeavesTheSpacingAsComputed)
{
    stirrup.MaxLen = 1000;
    seinou.Sigmaa = 1000; // ss far beyond: su = 658 decides
    danmen.StirrupMarume = 0;
    handRow();
    checkHandRow();
    // 142.7 × 345 × 200 / (1.1 × 1000 × (40 − 26.41)) = 658.66, cut to whole millimetres even
    // without a step; rounding up would put the stirrups too far apart.
    EXPECT_FLOAT_EQ(tree.ResSeinouList()->item(1)->ResStirrupInf()->s(), 658.0f);
    danmen.StirrupMarume = 10;
    handRow();
    checkHandRow();
    EXPECT_FLOAT_EQ(tree.ResSeinouList()->item(2)->ResStirrupInf()->s(), 650.0f);
}

} // namespace
} // namespace tarvek::reaction

// ---- through the library --------------------------------------------------------------

namespace tarvek::reaction {
namespace {

// The worked section as a case of the library: a site-cast crib frame by
// the limit-state method in SI, its moment and shear as the chain left them.
class LimitStateLibrary : public ::testing::Test {
protected:
    // Puts the tables, ranges and factors in place first and hands over the case record last, so
    // each test starts with a case that is ready to check.
    void SetUp() override
    {
        HanryokuState& state = MutableState(lib);
        state.UnitType = 1;
        state.Tables.RebarTable = testbodies::threeBars();
        auto tekkin = std::make_shared<CDataTekkinRange>();
        tekkin->IndexMin = 2;
        tekkin->IndexMax = 2;
        auto danmen = std::make_shared<CDataDanmenCommon>();
        danmen->StirrupMarume = 10;
        danmen->SuiheiAki = 25;
        danmen->MinKaburi = 40;
        state.CurTekkinRange = tekkin;
        state.CurStirrupRange = std::make_shared<CDataStirrupRange>(testbodies::stirrups());
        state.CurDanmenCommon = danmen;
        state.CurSeinouKeisuu = handcheckedcrib::LimitStateFactors(18, 22);
        state.CurAncNukikei = 100;
        typHanInf rec;
        rec.Type_Han = 0;
        rec.WakuCalcType = 0;
        for (int dir = 1; dir <= 2; ++dir) {
            rec.DanmenKeijou(dir, 1) = 300;
            rec.DanmenKeijou(dir, 2) = 300;
            rec.DanmenKeijou(dir, 3) = 230;
            rec.HaitiLenKeijyou(dir, 1) = 200;
            rec.Mmax[dir] = 7.0f;
            rec.Smax[dir] = 40.0f;
        }
        lib.HanData(rec);
    }

    RecordingMessageSink sink;
    // Declared after the sink it is built with: members are constructed in this order and
    // destroyed in reverse, so the sink outlives the library.
    clsHanryoku lib{sink};
};

TEST_F(LimitStateLibrary, TheWindowOpensOnTheWorkedRowAndChecksTheUsersChoice)
{
    auto summary = lib.OpenLimitStateCheck();
    EXPECT_TRUE(summary.anyPassed);
    const auto tree = lib.LimitStateResult();
    ASSERT_EQ(tree->ResSeinouList()->Count(), 1);
    // The changes below are made in this same row, so the reference shows the new values and the
    // list keeps its one entry.
    const CResSeinouItem& row = *tree->ResSeinouList()->item(1);
    EXPECT_FLOAT_EQ(row.ResMoment()->Mud(), 17.28f);
    EXPECT_FLOAT_EQ(row.ResTugite()->ld(), 445.0f);
    EXPECT_TRUE(row.IsSougouHantei());
    // one bar is never passed; D16 × 2 is checked with its own diameter
    summary = lib.ChangeLimitStateRebar(1, 2, 1);
    EXPECT_FALSE(summary.anyPassed);
    EXPECT_FALSE(row.IsSougouHantei());
    lib.ChangeLimitStateRebar(1, 3, 2);
    EXPECT_EQ(row.ResTekkinInf()->Yobikei(), "D16");
    // 2 × 1.986 cm2. Area and cover must both follow the new size; keeping the cover of 64 from
    // D13 would change the crack width and the anchorage.
    EXPECT_FLOAT_EQ(row.ResTekkinInf()->TekkinAs(), 397.2f);
    EXPECT_FLOAT_EQ(row.ResTekkinInf()->c(), 62.0f); // 300 − (7.95 + 230) = 62.05
    EXPECT_EQ(tree->ResSeinouList()->Count(), 1);
    // The list holds one row, so row 2 is refused with an error instead of a new row being made.
    EXPECT_THROW(lib.ChangeLimitStateRebar(2, 2, 2), VbError);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(LimitStateLibrary, AnAutomaticRunLeavesItsBarsInTheLibrary)
{
    // Set in the state directly, because the automatic mode is chosen by the caller; the same call
    // without it would leave the bars out of the result.
    MutableState(lib).IsAutoCalc = true;
    const auto summary = lib.ArrangeAllRebar();
    EXPECT_TRUE(summary.anyPassed);
    const rebar::AutoResult result = lib.AutoResult();
    EXPECT_TRUE(result.HanOK);
    EXPECT_EQ(result.Bars, "D13");
    EXPECT_EQ(result.BarCnt, 2);
    EXPECT_EQ(result.Stirrup, "D10");
    EXPECT_EQ(result.StirrupSpc, 300);
    // the check reads IsAutoCalc and leaves it to the caller
    EXPECT_TRUE(lib.State().IsAutoCalc);
}

} // namespace
} // namespace tarvek::reaction

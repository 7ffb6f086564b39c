#include "reaction/engine/PedestalCalc.h"

#include "reaction/engine/HanDefaults.h"

#include <gtest/gtest.h>

#include <cmath>

// The steel pedestal, its bearing plate by the three models, the checks
// before the report and the automatic dimensions, against hand-worked cases.

namespace tarvek::reaction::pedestal {
namespace {

typHanInf Complete()
{
    typHanInf rec{};
    typHan2Inf rec2{};
    MakeDefaultRecords(rec, rec2);
    rec.KH_Td = 300;
    rec.KD_t1 = 12;
    rec.KD_a = 300;
    rec.KD_b = 300;
    rec.KD_h1 = rec.KD_h2 = rec.KD_h3 = 200;
    rec.KD_Dr = 100;
    rec.KD_G = 200;
    rec.KD_D = 50;
    rec.KD_u = 300;
    rec.KD_t2 = 40;
    rec.KD_CalcType = 0;
    return rec;
}

TEST(PedestalHeights, WorkedCaseAndRequirementsEmptyWithoutInputs)
{
    typHanInf rec = Complete();
    PedestalResults r;
    // P = 259.81: k = 150, Mmax = 38971500; SA = SB = 129905;
    // h1 = 129905/(2·12·80) = 67.7; h3 = √(3·38971500/(140·12)) = 263.8.
    const HeightLabels labels = CalcPedestalHeights(r, rec, 259.81f, 140, 80, 1);
    EXPECT_EQ(r.Mmax, 38971500);
    EXPECT_FLOAT_EQ(r.SA, 129905);
    EXPECT_FLOAT_EQ(*r.h1Req, 67.7f);
    EXPECT_FLOAT_EQ(*r.h2Req, 67.7f);
    EXPECT_FLOAT_EQ(*r.h3Req, 263.8f);
    EXPECT_EQ(labels.h1, "(mm) (h1≧67.7)");
    EXPECT_EQ(labels.h3, "(mm) (h3≧263.8)");
    EXPECT_EQ(CalcPedestalHeights(r, rec, 259.81f, 140, 80, 0).h1, "(h1≧67.70)(cm)");

    // An emptied a: b not entered, the requirements empty, the output refused.
    rec.KD_a = kNotEnteredSingle;
    rec.KD_b = PointB(rec.KD_a, 300, 300);
    EXPECT_EQ(rec.KD_b, kNotEnteredSingle);
    const HeightLabels none = CalcPedestalHeights(r, rec, 259.81f, 140, 80, 1);
    EXPECT_EQ(none.h1, "");
    EXPECT_FALSE(r.h1Req);
    EXPECT_EQ(ValidateInputs(rec, r), "未入力の項目があります。入力して下さい。");
}

TEST(PedestalHeights, AEqualToLGivesBZeroAndTheOutputIsRefused)
{
    EXPECT_FLOAT_EQ(PointB(200, 300, 300), 400);
    typHanInf rec = Complete();
    rec.KD_a = 600;
    rec.KD_b = PointB(600, 300, 300);
    EXPECT_FLOAT_EQ(rec.KD_b, 0);
    PedestalResults r;
    CalcPedestalHeights(r, rec, 259.81f, 140, 80, 1);
    EXPECT_FALSE(r.h3Req);
    EXPECT_EQ(ValidateInputs(rec, r), "未入力の項目があります。入力して下さい。");
    EXPECT_EQ(PointB(601, 300, 300), kNotEnteredSingle);
}

TEST(BearingPlate, AssociationModelWorkedByHand)
{
    typHanInf rec = Complete();
    PedestalResults r;
    // X = 50, bes = 200, 2bes = 400, lr = 314, l = 314;
    // t2 shear = 300000/(80·314) = 11.94 → 12.0; X' = 100, Dr + X' = 200,
    // u req = 200; beM = 150; M = 300·1000/2·50 = 7500000;
    // t2 bend = √(6·7500000/(140·150)) = 46.29 → 46.3.
    const PlateOutcome out = CalcBearingPlate(r, rec, 140, 80, 1);
    EXPECT_FLOAT_EQ(r.X, 50);
    EXPECT_FLOAT_EQ(r.lr, 314);
    EXPECT_FLOAT_EQ(*r.t2ShearReq0, 12.0f);
    EXPECT_FLOAT_EQ(r.t2BendReq0, 46.3f);
    EXPECT_EQ(out.uLabel, "(mm) (u ≧200.0)");
    EXPECT_EQ(out.t2Label, "(mm) (t2≧46.3)");
    EXPECT_EQ(out.xLabel, "50.0");
    EXPECT_FALSE(out.messageVisible);
    EXPECT_EQ(ValidateInputs(rec, r), std::nullopt);
    EXPECT_EQ(ListUnmetConditions(rec, r), "・t2 ： プレート厚さ\r");
    rec.KD_t2 = 46.3f; // equal is met
    EXPECT_EQ(ListUnmetConditions(rec, r), "");
    EXPECT_EQ(UnmetQuestion("・u  ： プレート辺長\r"),
              "以下の条件が満足していません。\r\r-----------------------\r・u  ： プレート辺長\r"
              "-----------------------\r\r計算を続けますか？");
}

TEST(BearingPlate, AssociationModelEdges)
{
    typHanInf rec = Complete();
    PedestalResults r;
    rec.KD_Dr = 200; // X ≤ 0
    PlateOutcome out = CalcBearingPlate(r, rec, 140, 80, 1);
    EXPECT_TRUE(out.messageVisible);
    EXPECT_FALSE(out.sizeEnabled);
    EXPECT_EQ(out.uLabel, "(mm) (u ≧***)");
    EXPECT_EQ(out.t2Label, "(mm) (t2≧***)");
    EXPECT_EQ(ListUnmetConditions(rec, r), "");

    rec = Complete();
    rec.KD_D = 200; // beM ≤ 0 with X > 0
    out = CalcBearingPlate(r, rec, 140, 80, 1);
    EXPECT_EQ(out.t2Label, "(mm) (t2≧***)");
    EXPECT_EQ(ValidateInputs(rec, r), "計算不能の値があります。入力し直して下さい。");

    // A nut whose circumference rounds to 0 (conventional units): no
    // punching length, "***" and the output refused, not a division by 0.
    rec = Complete();
    rec.KD_Dr = 0.1f;
    rec.KD_G = 20;
    rec.KD_D = 0.05f;
    out = CalcBearingPlate(r, rec, 140, 80, 0);
    EXPECT_FLOAT_EQ(r.lr, 0);
    EXPECT_FALSE(r.t2ShearReq0);
    EXPECT_EQ(out.t2Label, "(mm) (t2≧***)");
    EXPECT_EQ(ValidateInputs(rec, r), "計算不能の値があります。入力し直して下さい。");

    rec = Complete();
    rec.KD_G = 0;
    out = CalcBearingPlate(r, rec, 140, 80, 1);
    EXPECT_EQ(out.xLabel, "***");
    EXPECT_EQ(ValidateInputs(rec, r), "未入力の項目があります。入力して下さい。");
}

TEST(BearingPlate, UniformAndConcentratedModels)
{
    typHanInf rec = Complete();
    rec.KD_CalcType = 1;
    rec.KD_uDash = 250; // u' ≥ G: B = G
    PedestalResults r;
    CalcBearingPlate(r, rec, 140, 80, 1);
    EXPECT_FLOAT_EQ(r.w, 1200);
    EXPECT_FLOAT_EQ(r.Bload, 200);
    EXPECT_FLOAT_EQ(r.M, 6000000); // (200 − 100)·(200·1200/4)
    EXPECT_FLOAT_EQ(r.S, 120000);
    rec.KD_uDash = 150; // u' < G: B = u'
    CalcBearingPlate(r, rec, 140, 80, 1);
    EXPECT_FLOAT_EQ(r.Bload, 150);

    rec.KD_CalcType = 2;
    rec.KD_t2 = kNotEnteredSingle; // no t2: t2 req still computed, Z and σ kept
    const float zBefore = r.Z;
    const PlateOutcome out = CalcBearingPlate(r, rec, 140, 80, 1);
    EXPECT_FLOAT_EQ(r.M, 15000000); // 300000·200/4
    EXPECT_FLOAT_EQ(r.Z, zBefore);
    // bend √(6·15000000/(140·300)) = 46.29 → 46.3; shear 150000/(80·300) = 6.25 → 6.3
    EXPECT_FLOAT_EQ(r.t2Req, 46.3f);
    EXPECT_EQ(out.t2Label, "(mm) (t2≧46.3)");
    EXPECT_EQ(ValidateInputs(rec, r), "未入力の項目があります。入力して下さい。");

    rec.KD_CalcType = 1;
    rec.KD_t2 = 50;
    rec.KD_u = 100;
    rec.KD_uDash = 150;
    EXPECT_EQ(ValidateInputs(rec, r), "間違った入力項目があります。入力値を見直して下さい。");
}

TEST(Dimensions, AZeroInclinationAndTheRoundingOptions)
{
    DaizaInputs in{100, 80, 150, 120, 200, 300, 300, 0, 0};
    auto d = CalcDimensions(in);
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(d->h1, 150);
    EXPECT_FLOAT_EQ(d->h3, 150);
    EXPECT_EQ(d->a, 300);
    // ((700)·120 − 120·200 + 150·80)/(80 + 700 − 200) = 72000/580 = 124.14
    EXPECT_FLOAT_EQ(d->h2, 124);
    in.rounding = 1;
    d = CalcDimensions(in);
    EXPECT_FLOAT_EQ(d->h2, 124.1f);
    EXPECT_EQ(d->a, 300);
    EXPECT_TRUE(DimensionsAcceptable(*d));
}

TEST(Dimensions, NothingWhenAnInputIsMissingOrTheFormulaBreaksDown)
{
    DaizaInputs in{0, 80, 150, 120, 200, 300, 300, 30, 0};
    EXPECT_FALSE(CalcDimensions(in));
    in.G1 = kNotEnteredSingle;
    EXPECT_FALSE(CalcDimensions(in));
    // G2 + n + G1 + m − D·cos 0 = 0: the h2 denominator vanishes.
    in = DaizaInputs{100, 100, 150, 120, 800, 300, 300, 0, 0};
    EXPECT_FALSE(CalcDimensions(in));
    // a beyond the 16-bit range.
    in = DaizaInputs{1, 1, 1, 1, 1, 40000, 0, 0, 0};
    EXPECT_FALSE(CalcDimensions(in));
    // A negative result is shown but not accepted.
    in = DaizaInputs{100, 80, 150, 120, 200, 10, 300, 60, 0};
    const auto d = CalcDimensions(in);
    ASSERT_TRUE(d);
    EXPECT_LT(d->a, 0);
    EXPECT_FALSE(DimensionsAcceptable(*d));
}

} // namespace
} // namespace tarvek::reaction::pedestal

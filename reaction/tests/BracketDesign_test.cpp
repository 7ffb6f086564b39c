#include "reaction/engine/BracketDesign.h"

#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/HanTables.h"

#include <gtest/gtest.h>

#include <cmath>

// The steel wale's brackets: conditions, checks, the member check by plate
// and angle, the angle catalogue and the weld, against hand-worked cases.

namespace tarvek::reaction::bracket {
namespace {

typHanInf NewCase()
{
    typHanInf rec{};
    typHan2Inf rec2{};
    MakeDefaultRecords(rec, rec2);
    return rec;
}

// A case whose input check passes: angle brackets, both-sided weld 200 mm,
// leg 6 mm, uniform load over 3.0 m.
typHanInf CompleteCase()
{
    typHanInf rec = NewCase();
    rec.KH_Td = 300;
    rec.KH_alfa = 30;
    rec.KH_l = 3.0f;
    rec.KH_Sayou = 0;
    rec.BR_W[1] = rec.BR_W[2] = 10;
    rec.BR_AB[1] = rec.BR_AB[2] = 400;
    rec.BR_BC[1] = rec.BR_BC[2] = 200;
    rec.BR_Kyokutyou = 6;
    rec.BR_TdKeiSuu = 0.8f;
    rec.BR_InputYousetsu = 200;
    return rec;
}

HanTables Ss400Tables()
{
    HanTables t;
    t.SteelAllowableSS400[0] = {1400, 2100, 140, 210};
    t.SteelAllowableSS400[1] = {800, 1200, 80, 120};
    return t;
}

BracketWaleMember Member()
{
    BracketWaleMember m;
    m.H = 300;
    m.B = 300;
    m.t1 = 10;
    m.t2 = 15;
    m.W = 94;
    m.L = 700;
    return m;
}

TEST(BracketInputCheck, ANewCaseStopsAtTheFillerThicknessAndEachGapIsNamedInOrder)
{
    EXPECT_EQ(BracketInputCheck(NewCase()), "充填材の厚さが入力されていません。");

    struct Case {
        const char* name;
        void (*spoil)(typHanInf&);
        const char* message;
    };
    const Case cases[] = {
        {"NB1", [](typHanInf& r) { r.BR_NB1 = kNotEnteredInteger; },
         "腹起こし自重を負担するブラケット枚数(アンカー1スパン分)が入力されていません。"},
        {"NB2", [](typHanInf& r) { r.BR_NB2 = 0; },
         "アンカー荷重を負担するブラケット枚数(アンカー1スパン分)が入力されていません。"},
        {"AB below 1", [](typHanInf& r) { r.BR_AB[2] = 0.5f; }, "上弦材の長さが入力されていません。"},
        {"BC angle", [](typHanInf& r) { r.BR_BC[1] = kNotEnteredSingle; }, "縦材の長さが入力されていません。"},
        {"BC plate",
         [](typHanInf& r) {
             r.BR_KouzaiType = 1;
             r.BR_BC[1] = 0;
         },
         "鋼板の長さが入力されていません。"},
        {"plate t",
         [](typHanInf& r) {
             r.BR_KouzaiType = 1;
             r.BR_PLt[1] = 12;
             r.BR_PLt[2] = 0;
         },
         "鋼板の厚さが入力されていません。"},
        {"pile",
         [](typHanInf& r) {
             r.BR_KouzaiType = 1;
             r.BR_PLt[1] = r.BR_PLt[2] = 12;
             r.BR_KuiAtu = kNotEnteredSingle;
         },
         "鋼管杭の厚さが入力されていません。"},
        {"leg", [](typHanInf& r) { r.BR_Kyokutyou = 0; }, "脚長が入力されていません。"},
        {"factor", [](typHanInf& r) { r.BR_TdKeiSuu = 0.05f; }, "見込み許容せん断応力度の係数が入力されていません。"},
        {"overhang",
         [](typHanInf& r) {
             r.KH_Sayou = 1;
             r.KH_YoyuuNaga = kNotEnteredSingle;
         },
         "腹起こし余裕長(片側)が入力されていません。"},
        {"weld", [](typHanInf& r) { r.BR_InputYousetsu = kNotEnteredSingle; }, "溶接長が入力されていません。"},
        {"weld too long",
         [](typHanInf& r) {
             r.BR_IsSameBC = 0;
             r.BR_InputYousetsu = 201;
         },
         "溶接長が入力範囲を超えています。見直してください。"},
    };
    for (const Case& c : cases) {
        typHanInf rec = CompleteCase();
        c.spoil(rec);
        EXPECT_EQ(BracketInputCheck(rec), c.message) << c.name;
    }
    typHanInf tied = CompleteCase();
    tied.BR_InputYousetsu = 250; // tied to BC: the weld length is not compared
    EXPECT_EQ(BracketInputCheck(tied), std::nullopt);
}

TEST(BracketGeometryCheck, BcOfTheUpperBracketMayEqualLMinusBButNotExceedIt)
{
    typHanInf rec = CompleteCase();
    BracketWaleMember m = Member();
    rec.BR_BC[1] = m.L - m.B; // 400
    EXPECT_EQ(BracketGeometryCheck(rec, m), std::nullopt);
    rec.BR_BC[1] = m.L - m.B + 1;
    EXPECT_EQ(BracketGeometryCheck(rec, m), "縦材の長さ(上部)BCは、BC≦(L-B)となるように入力してください。\n\n"
                                            "  L ： H鋼の中心間隔 700(mm)    B ： H鋼幅 300(mm)");
    // Entered eccentricities give L = n + m.
    rec.KH_nmCalcType = 1;
    rec.KH_n = rec.KH_m = 400;
    EXPECT_EQ(BracketGeometryCheck(rec, m), std::nullopt);

    rec = CompleteCase();
    rec.BR_AB[2] = 309; // H + w = 310
    rec.BR_KouzaiType = 1;
    EXPECT_EQ(BracketGeometryCheck(rec, m), "鋼板の幅(下部)AB≧DB2となるように入力してください。");
    rec.BR_AB[1] = 309;
    EXPECT_EQ(BracketGeometryCheck(rec, m), "鋼板の幅(上部)AB≧DB2となるように入力してください。");
}

TEST(LegLengthRange, FollowsTheThinnerAndThickerWallOfPlateBrackets)
{
    typHanInf rec = CompleteCase();
    rec.BR_KouzaiType = 1;
    rec.BR_PLt[2] = 12;
    rec.BR_KuiAtu = 9; // t1 9, t2 12, √24 = 4.9 < 9
    auto r = LegLengthRangeOf(rec);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Text, "(4.9 ≦ D ＜ 9.0)");
    rec.BR_Kyokutyou = 9;
    EXPECT_FALSE(LegLengthInRange(rec)); // the upper bound is excluded
    rec.BR_Kyokutyou = 5;
    EXPECT_TRUE(LegLengthInRange(rec));
    rec.BR_Kyokutyou = 4;
    EXPECT_FALSE(LegLengthInRange(rec));

    rec.BR_KuiAtu = 3; // √24 ≥ 3: 2 ≤ D < 4.9
    r = LegLengthRangeOf(rec);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Text, "(D ＜ 4.9)");
    rec.BR_Kyokutyou = 2;
    EXPECT_TRUE(LegLengthInRange(rec));
    rec.BR_Kyokutyou = 5;
    EXPECT_FALSE(LegLengthInRange(rec));

    rec.BR_KouzaiType = 0; // angles: no range
    EXPECT_FALSE(LegLengthRangeOf(rec));
    EXPECT_TRUE(LegLengthInRange(rec));
}

TEST(BracketConditions, LeverArmsAnglesLoadsAndTheWeldAllowable)
{
    typHanInf rec = CompleteCase();
    rec.BR_DB1Type = 1;
    rec.BR_W[1] = kNotEnteredSingle;
    BracketValues v;
    SetBracketConditions(v, rec, Member(), Ss400Tables(), 1);
    EXPECT_FLOAT_EQ(v.WeightLeverArm[0], 0); // w not entered
    EXPECT_FLOAT_EQ(v.AnchorLeverArm[0], 0);
    EXPECT_FLOAT_EQ(v.WeightLeverArm[1], 160); // H/2 + w
    EXPECT_FLOAT_EQ(v.AnchorLeverArm[1], 310); // H + w
    EXPECT_FLOAT_EQ(v.Angle[1], 26.6f);
    EXPECT_FLOAT_EQ(v.AnchorLoad[0], 0);      // share 0 %
    EXPECT_FLOAT_EQ(v.AnchorLoad[1], 150.0f); // 300 · sin 30°
    EXPECT_FLOAT_EQ(v.WeldTableShear, 80);
    EXPECT_FLOAT_EQ(v.WeldAllowableShear[1], 64); // 80 × 0.8
    EXPECT_FLOAT_EQ(v.WeldThroat, 4);
    SetBracketAllowables(v, Ss400Tables(), 1);
    EXPECT_FLOAT_EQ(v.BendingAllowable, 210);
    EXPECT_FLOAT_EQ(v.ShearAllowable, 120);

    EXPECT_EQ(BracketFigureNumber(0, 0, 0), 1);
    EXPECT_EQ(BracketFigureNumber(1, 1, 1), 8);
    EXPECT_EQ(BracketFigureNumber(0, 1, 0), 3);
    EXPECT_EQ(WeldFigureNumber(1, 0), 3);
    EXPECT_EQ(WaleMemberLabel(0, Member()), "腹起こし材:Ｈ－300 * 300 * 10.0 * 15.0");
    EXPECT_EQ(WaleMemberLabel(1, Member()), "腹起こし材:溝－300 * 300 * 10.0 * 15.0");
    EXPECT_EQ(ThroatLabel(4), "( のど厚  α ＝ 4 (mm) )");
    EXPECT_EQ(ThroatLabel(-1), "");
}

TEST(BracketWeld, PreviewsTheLowerWeldOnlyOnceTheInputsAreComplete)
{
    typHanInf rec = CompleteCase();
    BracketValues v;
    SetBracketConditions(v, rec, Member(), Ss400Tables(), 1);
    rec.BR_W[2] = kNotEnteredSingle;
    EXPECT_FALSE(PreviewBracketWeld(v, rec, Member(), 1));

    rec = CompleteCase();
    SetBracketConditions(v, rec, Member(), Ss400Tables(), 1);
    const auto verdict = PreviewBracketWeld(v, rec, Member(), 1);
    ASSERT_TRUE(verdict);
    // a = 4, both sides, L = 200: Z' = 53333, A' = 1600.
    EXPECT_FLOAT_EQ(v.WeldSectionModulus, 53333);
    EXPECT_FLOAT_EQ(v.WeldThroatArea, 1600);
    // N1 = 1.4, N2 = 75.0; M = 1.4·310 + 75·310 = 23684; S = 76.4;
    // σw = 23684000/53333 = 444.08, τw = 47.75, σr = 446.64 > τa' 64;
    // L'req = √(S² + √(S⁴ + (12·0.064·M·4·2)²)) / (0.064·√2·4·2) = 537.50.
    EXPECT_FLOAT_EQ(v.WeldMoment, 23684);
    ASSERT_TRUE(verdict->Stress);
    EXPECT_FLOAT_EQ(*verdict->Stress, 446.64f);
    EXPECT_FALSE(verdict->Ok);
    EXPECT_EQ(WeldPreviewLine(v, *verdict), "τ ＝ 446.64 ＞ τa ＝ 64.0 ･･･ OUT");
    EXPECT_EQ(WeldLengthLabel(*verdict), "(mm) (L'≧537.5)");

    // Equal to τa' is OK.
    v.WeldAllowableShear[1] = *verdict->Stress;
    EXPECT_TRUE(WeldVerdictOf(v, 0).Ok);
    EXPECT_NE(WeldPreviewLine(v, WeldVerdictOf(v, 0)).find("≦"), std::string::npos);
}

TEST(BracketWeld, AWeldThatCannotBeComputedShowsNothingInsteadOfAnEarlierSizesValues)
{
    typHanInf rec = CompleteCase();
    BracketValues v;
    SetBracketConditions(v, rec, Member(), Ss400Tables(), 1);
    ASSERT_TRUE(PreviewBracketWeld(v, rec, Member(), 1)->Stress);
    rec.BR_Kyokutyou = 1; // a = 0: no throat, nothing divides
    const auto verdict = PreviewBracketWeld(v, rec, Member(), 1);
    ASSERT_TRUE(verdict);
    EXPECT_FALSE(verdict->Stress);
    EXPECT_FALSE(verdict->Required);
    EXPECT_FALSE(verdict->Ok);
    EXPECT_FLOAT_EQ(v.WeldCombinedStress, 0);
    EXPECT_EQ(WeldPreviewLine(v, *verdict), "");
    EXPECT_EQ(WeldLengthLabel(*verdict), "(mm)");
}

TEST(BracketLoads, TheWorkedCaseOfANinetyFourKilogramWale)
{
    typHanInf rec = CompleteCase();
    BracketValues v;
    SetBracketConditions(v, rec, Member(), Ss400Tables(), 1);
    CheckBracketMember(v, rec, 94, 140, 1, 1, {});
    EXPECT_FLOAT_EQ(v.WaleUnitWeight[1], 0.9218f);
    EXPECT_FLOAT_EQ(v.WaleWeightShare[1], 1.4f);
    EXPECT_FLOAT_EQ(v.AnchorLoad[1], 150.0f);
    EXPECT_FLOAT_EQ(v.AnchorLoadShare[1], 75.0f);
}

TEST(CompressionAllowable, FollowsTheSlendernessBands)
{
    struct Case {
        float lambda, expected;
    };
    for (const Case c : {Case{10, 140}, Case{18, 140}, Case{50, 113.7f}, Case{92, 79.3f}, Case{100, 71.8f}})
        EXPECT_FLOAT_EQ(CompressionAllowableOf(140, c.lambda), c.expected) << c.lambda;
}

TEST(BracketMember, PlateStressesAndVerdictsStrictlyBelowTheAllowable)
{
    typHanInf rec = CompleteCase();
    rec.BR_KouzaiType = 1;
    rec.BR_PLt[1] = rec.BR_PLt[2] = 12;
    BracketValues v;
    SetBracketConditions(v, rec, Member(), Ss400Tables(), 1);
    SetBracketAllowables(v, Ss400Tables(), 0);
    CheckBracketMember(v, rec, 94, 140, 1, 1, {200, 400, 12, 0, 0, 0, 0});
    // Z = 200²·12/6 = 80000, Ap = 2400, M = 75·310 + 1.4·310 = 23684, S = 76.4.
    EXPECT_FLOAT_EQ(v.PlateModulus[1], 80000);
    EXPECT_FLOAT_EQ(v.PlateArea[1], 2400);
    EXPECT_FLOAT_EQ(v.PlateMoment[1], 23684);
    EXPECT_FLOAT_EQ(v.PlateShear[1], 76.4f);
    EXPECT_FLOAT_EQ(*v.PlateBending[1], 296.1f);
    EXPECT_FLOAT_EQ(*v.PlateShearStress[1], 31.8f);
    MemberVerdict verdict = MemberVerdictOf(v, 1, 1);
    EXPECT_FALSE(verdict.First);
    EXPECT_TRUE(verdict.Second);
    v.BendingAllowable = 296.1f; // equal is OUT
    EXPECT_FALSE(MemberVerdictOf(v, 1, 1).First);
    v.BendingAllowable = 296.2f;
    EXPECT_TRUE(MemberVerdictOf(v, 1, 1).Ok());
}

TEST(BracketMember, AnAngleWithoutAreaOrRadiusIsNotComputedAndOut)
{
    typHanInf rec = CompleteCase();
    BracketValues v;
    SetBracketConditions(v, rec, Member(), Ss400Tables(), 1);
    SetBracketAllowables(v, Ss400Tables(), 0);
    CheckBracketMember(v, rec, 94, 140, 1, 1, {90, 90, 10, 1700, 13.3f, 0, 0});
    EXPECT_TRUE(v.ChordStress[1]);
    EXPECT_FALSE(v.Slenderness[1]);
    EXPECT_FALSE(v.CompressionAllowableUsed[1]);
    EXPECT_FALSE(MemberVerdictOf(v, 0, 1).Second);
    // A later size with no area clears what the earlier one left.
    CheckBracketMember(v, rec, 94, 140, 1, 1, {90, 90, 10, 0, 13.3f, 27.4f, 27.4f});
    EXPECT_FALSE(v.ChordStress[1]);
    EXPECT_FALSE(v.DiagonalStress[1]);
    EXPECT_TRUE(v.Slenderness[1]);
    EXPECT_FALSE(MemberVerdictOf(v, 0, 1).Ok());
}

TEST(BracketMember, AngleTrussWorkedByHand)
{
    typHanInf rec = CompleteCase();
    rec.KH_Kyoyou = 1;
    BracketValues v;
    SetBracketConditions(v, rec, Member(), Ss400Tables(), 1);
    SetBracketAllowables(v, Ss400Tables(), 1);
    // θ = 26.6° (sin 0.44776, cos 0.89415), RA = 23684/400 = 59.2,
    // NAC = 59.2/sin = 132.21 → 132.2, NAB = 132.21·cos = 118.2;
    // A = 1700: σt = 69.53 → 69.6, σc = 77.76 → 77.8 (rounded up);
    // Ld = 400/cos 26.6° = 447; ix = 27.4: λ = 16.3 → σca = 140, σcas = 210.
    CheckBracketMember(v, rec, 94, 140, 1, 1, {90, 90, 10, 1700, 13.3f, 27.4f, 27.4f});
    EXPECT_FLOAT_EQ(v.EndForce[1], 59.2f);
    EXPECT_FLOAT_EQ(v.ChordForce[1], 118.2f);
    EXPECT_FLOAT_EQ(v.DiagonalForce[1], 132.2f);
    EXPECT_FLOAT_EQ(*v.ChordStress[1], 69.6f);
    EXPECT_FLOAT_EQ(*v.DiagonalStress[1], 77.8f);
    EXPECT_FLOAT_EQ(v.DiagonalLength[1], 447);
    EXPECT_FLOAT_EQ(*v.Slenderness[1], 16.3f);
    EXPECT_FLOAT_EQ(*v.CompressionAllowable[1], 140);
    EXPECT_FLOAT_EQ(*v.CompressionAllowableShort[1], 210);
    EXPECT_FLOAT_EQ(*v.CompressionAllowableUsed[1], 210);
    EXPECT_TRUE(MemberVerdictOf(v, 0, 1).Ok());
}

TEST(AngleGrid, ListsMarkedSizesAndOutOnesOnlyOnRequest)
{
    typHanInf rec = CompleteCase();
    HanTables t = Ss400Tables();
    t.EqualAngleTable.clear();
    AngleRow big{true, {90, 90, 10, 17.0, 13.3, 0, 0, 2.74, 2.74, 0, 0}};
    AngleRow small{true, {40, 40, 3, 2.336, 1.83, 0, 0, 1.21, 1.21, 0, 0}};
    AngleRow unmarked{false, {90, 90, 10, 17.0, 13.3, 0, 0, 2.74, 2.74, 0, 0}};
    t.EqualAngleTable = {big, small, unmarked};
    BracketValues v;
    SetBracketConditions(v, rec, Member(), t, 1);
    SetBracketAllowables(v, t, 0);
    auto rows = FillAngleGrid(v, rec, t, false, false, 94, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FLOAT_EQ(rows[0].Section.A, 1700);
    EXPECT_FLOAT_EQ(rows[0].Section.ix, 27.4f);
    EXPECT_FALSE(rows[0].ThinLeg); // t 10 ≥ D 6
    rows = FillAngleGrid(v, rec, t, false, true, 94, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[1].Ok);
    EXPECT_TRUE(rows[1].ThinLeg); // t 3 < D 6 with both-sided welds
    // The values are those of the last size, and the weld ran.
    EXPECT_FLOAT_EQ(v.t[1], 3);
    EXPECT_TRUE(NeedsLegLengthQuestion(rec, v));
    rec.BR_typYousetsu = 0;
    EXPECT_FALSE(NeedsLegLengthQuestion(rec, v));
    EXPECT_FLOAT_EQ(v.WeldSectionModulus, 53333);
}

} // namespace
} // namespace tarvek::reaction::bracket

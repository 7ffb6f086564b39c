/*
 * Pins down the steel wale calculation from the entered settings to the chosen member, against
 * numbers worked by hand. Most cases start from one settings record and one H-300 member and
 * change just the fields under test. The order follows the data: settings are derived and checked,
 * beam formulas turn a line load into moments and shears, the forces become a member's stresses
 * and verdicts, and the members fill a grid. The last test runs the same path through the library
 * object, where order matters: state is filled first, then the results are opened, the list is
 * filled and a row is chosen from it.
 */
#include "reaction/engine/SteelWaleCalc.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "common/notentered.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/tests/HanryokuStateAccess.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// The steel wale's settings rules and member check, against cases worked by
// hand.

namespace tarvek::reaction {
namespace steel_wale_calc_test {

using namespace steelwale;

// The hand-checked wale: SI, uniform load, 2 spans of 2.00 m, overhangs 0.50,
// bracket spacing 2.00 m, α 30°, Td 300 kN, n = m = 300 mm entered.
typHanInf HandCase()
{
    // KH_Honsuu stays at its default. The passing cases expect an empty message, so that default
    // must not be 1, which CheckSettings answers with a notice.
    typHanInf rec;
    rec.KH_Td = 300.0f;
    // 0 is the uniform load, 1 the concentrated one. Under 1, KH_ll is the left spacing inside the
    // span KH_l instead of an overhang, and KH_ln, KH_lr and KH_LB are not asked for.
    rec.KH_Sayou = 0;
    rec.KH_ln = 2;
    rec.KH_l = 2.0f;
    rec.KH_ll = 0.5f;
    rec.KH_lr = 0.5f;
    rec.KH_LB = 2.0f;
    rec.KH_alfa = 30.0f;
    // 1 takes KH_n and KH_m as entered; 0 works them out from KH_d3 and the member's own size.
    // KH_d3 therefore changes no result until a test switches this to 0.
    rec.KH_nmCalcType = 1;
    rec.KH_n = 300.0f;
    rec.KH_m = 300.0f;
    rec.KH_d3 = 100.0f;
    // 0 is an H-section, 1 a channel. The choice decides whether the corrosion allowance counts
    // and which width the eccentricity starts from.
    rec.KH_Kouzai = 0;
    rec.KH_Sabishiro = 0.0f;
    // Picks the column within the allowable pair: 0 gives 140 N/mm² from the table used below, 1
    // gives 210.
    rec.KH_Kyoyou = 0;
    rec.KH_KouzaiType = 0;
    // The range 0 to 45 includes both ends and leaves the 30° above well inside, so a limit case
    // has to move just one bound.
    rec.AlfaLimit1 = 0.0f;
    rec.AlfaLimit2 = 45.0f;
    return rec;
}

// H-300×300×10×15, r 18, Zx 1360 cm³, Zy 450 cm³, 94.0 kg/m.
CatalogueMember H300()
{
    // Sizes are in mm but the moduli in cm³, as a catalogue gives them. CalcSection multiplies the
    // moduli by 1000 for SI, so 1360 becomes 1360000 mm³.
    CatalogueMember m;
    m.NominalHeight = 300;
    m.NominalSide = 300;
    m.H = 300;
    m.B = 300;
    m.t1 = 10;
    m.t2 = 15;
    m.r = 18;
    m.A = 119.8f;
    m.W = 94.0f;
    m.Zx = 1360;
    m.Zy = 450;
    return m;
}

// ---- the settings dialog ------------------------------------------------------

TEST(SteelWaleSpacings, FollowTheSpanAndTheLeftSpacingUnderAConcentratedLoad)
{
    // KH_S_lr is the span less the left spacing, held at zero: 4 − 5 = −1 gives 0. KH_S_LB takes
    // the span itself, 4.
    typHanInf rec;
    rec.KH_Sayou = 1;
    typHan2Inf rec2;
    rec.KH_l = 4.0f;
    rec.KH_ll = 5.0f;
    DeriveConcentratedSpacings(rec, rec2);
    EXPECT_EQ(rec2.KH_S_lr, 0.0f);
    EXPECT_EQ(rec2.KH_S_LB, 4.0f);
    rec.KH_ll = 1.5f;
    DeriveConcentratedSpacings(rec, rec2);
    EXPECT_EQ(rec2.KH_S_lr, 2.5f);
    // A missing left spacing blanks just the remainder that depends on it. The marker must not
    // enter the subtraction, or it would come out as an ordinary-looking length.
    rec.KH_ll = kNotEnteredSingle;
    DeriveConcentratedSpacings(rec, rec2);
    EXPECT_TRUE(isNotEntered(rec2.KH_S_lr));
    EXPECT_EQ(rec2.KH_S_LB, 4.0f);
    // Without a span neither value can be derived, so both get the marker even though KH_ll is
    // entered.
    rec.KH_l = kNotEnteredSingle;
    rec.KH_ll = 1.0f;
    DeriveConcentratedSpacings(rec, rec2);
    EXPECT_TRUE(isNotEntered(rec2.KH_S_lr));
    EXPECT_TRUE(isNotEntered(rec2.KH_S_LB));

    // A uniform load leaves the derived spacings as they were.
    rec.KH_Sayou = 0;
    // A derivation would now store 3 in KH_S_LB. The marker left by the previous call proves that
    // nothing was written.
    rec.KH_l = 3.0f;
    DeriveConcentratedSpacings(rec, rec2);
    EXPECT_TRUE(isNotEntered(rec2.KH_S_LB));
}

TEST(SteelWaleSettings, AnEmptiedBoxStoresTheNotEnteredMarker)
{
    // Both variables start with real values, so the markers checked below must have been written
    // by StoreEntry.
    float single = 1.0f;
    std::int16_t integer = 3;
    StoreEntry(single, std::nullopt);
    StoreEntry(integer, std::nullopt);
    EXPECT_TRUE(isNotEntered(single));
    EXPECT_TRUE(isNotEnteredInteger(integer));
    // 2.25 is exact in single precision, so the stored value can be compared without a tolerance.
    StoreEntry(single, 2.25);
    StoreEntry(integer, 4.0);
    EXPECT_EQ(single, 2.25f);
    EXPECT_EQ(integer, 4);
}

// One departure from the hand case and the answer it must give. The name becomes part of the
// test's name, so it has to be unique and made of letters, digits or underscores. The change is a
// plain function pointer, so its lambda cannot capture anything.
struct CheckCase {
    const char* name;
    void (*change)(typHanInf&);
    const char* message; // nullptr: passes
};

// Messages are compared whole, including the padding blanks and the \r characters. Where a case
// empties two fields, the expected text shows which one is tested first.
const CheckCase kCheckCases[] = {
    {"ZeroTd", [](typHanInf& r) { r.KH_Td = 0; }, "設計アンカー力が入力されていません。"},
    {"EmptyTdBeforeEmptyCorrosion",
     [](typHanInf& r) {
         // Both values are missing and the answer names Td, so the anchor force is checked ahead
         // of the corrosion allowance.
         r.KH_Td = kNotEnteredSingle;
         r.KH_Sabishiro = kNotEnteredSingle;
     },
     "設計アンカー力が入力されていません。"},
    {"EmptyCorrosionOfAnHSection", [](typHanInf& r) { r.KH_Sabishiro = kNotEnteredSingle; },
     "腐食しろが入力されていません。"},
    {"EmptyCorrosionOfAChannelPasses",
     [](typHanInf& r) {
         // The allowance is required for H-sections alone; CalcSection ignores it for a channel.
         r.KH_Kouzai = 1;
         r.KH_Sabishiro = kNotEnteredSingle;
     },
     nullptr},
    {"EmptySpanCount", [](typHanInf& r) { r.KH_ln = kNotEnteredInteger; }, "スパン数は1以上を入力してください"},
    {"StoredSpanCountZero", [](typHanInf& r) { r.KH_ln = 0; }, "スパン数は1以上を入力してください"},
    {"EmptySpanCountUnderAConcentratedLoadPasses",
     [](typHanInf& r) {
         // The span count has no part in a single pile spacing, so its marker is accepted here
         // while the uniform load refuses it.
         r.KH_Sayou = 1;
         r.KH_ln = kNotEnteredInteger;
     },
     nullptr},
    {"EmptySpan", [](typHanInf& r) { r.KH_l = kNotEnteredSingle; }, "スパン長を入力してください"},
    {"StoredSpanZero", [](typHanInf& r) { r.KH_l = 0; }, "スパン長を入力してください"},
    {"StoredSpanNegative", [](typHanInf& r) { r.KH_l = -1.0f; }, "スパン長を入力してください"},
    {"EmptyLeftSpacing",
     [](typHanInf& r) {
         // The empty bracket spacing is there to show it is not asked for: the complaint is about
         // the left spacing.
         r.KH_Sayou = 1;
         r.KH_ll = kNotEnteredSingle;
         r.KH_LB = kNotEnteredSingle;
     },
     "左間隔長が入力されていません。"},
    {"LeftSpacingBeyondTheSpan",
     [](typHanInf& r) {
         // 2.5 m against the hand case's 2.0 m span puts the anchor outside it. The next case, at
         // exactly 2.0, still passes.
         r.KH_Sayou = 1;
         r.KH_ll = 2.5f;
     },
     "左間隔長がスパン長を超えています。"},
    {"LeftSpacingEqualToTheSpanPasses",
     [](typHanInf& r) {
         r.KH_Sayou = 1;
         r.KH_ll = 2.0f;
     },
     nullptr},
    {"ConcentratedLoadSkipsOverhangsAndBracketSpacing",
     [](typHanInf& r) {
         // Right overhang and bracket spacing are both empty, yet the first complaint is the empty
         // inclination. The check must have passed over them to get that far.
         r.KH_Sayou = 1;
         r.KH_lr = kNotEnteredSingle;
         r.KH_LB = kNotEnteredSingle;
         r.KH_alfa = kNotEnteredSingle;
     },
     "アンカー傾角が入力されていません。"},
    {"EmptyLeftOverhang", [](typHanInf& r) { r.KH_ll = kNotEnteredSingle; }, "左張出し長が入力されていません。"},
    {"EmptyRightOverhang", [](typHanInf& r) { r.KH_lr = kNotEnteredSingle; }, "右張出し長が入力されていません。"},
    {"EmptyBracketSpacing", [](typHanInf& r) { r.KH_LB = kNotEnteredSingle; }, "ブラケット間隔が入力されていません。"},
    {"EmptyInclination", [](typHanInf& r) { r.KH_alfa = kNotEnteredSingle; }, "アンカー傾角が入力されていません。"},
    {"InclinationAtTheLowerLimitPasses",
     [](typHanInf& r) {
         // 30° equals the lower limit here, and the upper limit in the next case; both ends belong
         // to the permitted range.
         r.AlfaLimit1 = 30.0f;
         r.AlfaLimit2 = 40.0f;
     },
     nullptr},
    {"InclinationAtTheUpperLimitPasses", [](typHanInf& r) { r.AlfaLimit2 = 30.0f; }, nullptr},
    {"InclinationJustAboveTheUpperLimit",
     [](typHanInf& r) {
         // The limits appear in the message with one decimal, so 10 is written as 10.0. The 30° of
         // the hand case exceeds 29.9 by a tenth.
         r.AlfaLimit1 = 10.0f;
         r.AlfaLimit2 = 29.9f;
     },
     "アンカー傾角が制限範囲を超えています。 \r入力範囲：  10.0°～ 29.9° \r\r※アンカー傾角の制限はメニュー[アンカー"
     "情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。"},
    {"InclinationJustBelowTheLowerLimit", [](typHanInf& r) { r.AlfaLimit1 = 30.1f; },
     "アンカー傾角が制限範囲を超えています。 \r入力範囲：  30.1°～ 45.0° \r\r※アンカー傾角の制限はメニュー[アンカー"
     "情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。"},
    {"EnteredEccentricityMissing", [](typHanInf& r) { r.KH_m = kNotEnteredSingle; },
     "作用点の偏心距離が入力されていません。"},
    {"GapMissingForTheAutomaticEccentricity",
     [](typHanInf& r) {
         // With the automatic eccentricity, d3 is the required input and the entered n is not
         // looked at, so the message names d3 although both are empty.
         r.KH_nmCalcType = 0;
         r.KH_d3 = kNotEnteredSingle;
         r.KH_n = kNotEnteredSingle;
     },
     "d3が入力されていません。"},
};

// Carries no state of its own; it exists to bind the parameter type to the parameterised test.
class SteelWaleCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SteelWaleCheck, RefusesTheFirstMissingValueInItsOrder)
{
    // CheckSettings may write to the record, so each case changes a fresh copy of the hand case.
    typHanInf rec = HandCase();
    GetParam().change(rec);
    const SettingsCheck check = CheckSettings(rec);
    // A passing check may still carry a notice, so the empty message is tested along with the
    // verdict.
    if (GetParam().message == nullptr) {
        EXPECT_TRUE(check.Passed) << check.Message;
        EXPECT_EQ(check.Message, "");
    } else {
        EXPECT_FALSE(check.Passed);
        EXPECT_EQ(check.Message, GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, SteelWaleCheck, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

// CheckSettings takes the record by reference and sets KH_Honsuu from 1 to 0 while passing. The
// notice thus appears once: the second call finds 0 and stays silent.
TEST(SteelWaleSettings, SingleMemberDataIsConvertedToASetOfTwoOnce)
{
    typHanInf rec = HandCase();
    rec.KH_Honsuu = 1;
    SettingsCheck check = CheckSettings(rec);
    EXPECT_TRUE(check.Passed);
    EXPECT_EQ(check.Message, kOneMemberNotice);
    EXPECT_EQ(rec.KH_Honsuu, 0);
    check = CheckSettings(rec);
    EXPECT_TRUE(check.Passed);
    EXPECT_EQ(check.Message, "");

    // A refused check converts nothing.
    rec.KH_Honsuu = 1;
    // Td is missing as well, and the refusal must leave KH_Honsuu at 1. Otherwise the notice would
    // be lost by the time the settings are corrected.
    rec.KH_Td = 0;
    EXPECT_FALSE(CheckSettings(rec).Passed);
    EXPECT_EQ(rec.KH_Honsuu, 1);
}

// ---- beam formulas ------------------------------------------------------------

struct BeamCase {
    const char* name;
    bool moment;
    // Its meaning depends on the formula. For a moment, 0 is the span and 1 the cantilever; for a
    // shear, 0 is the cantilever and 1 the span.
    int selector;
    // Also chooses the coefficient: 1, 2 and 3 spans have their own moment formula, while 4 and 5
    // both give wl²/9.
    std::int16_t spans;
    float l, ll, lr;
    float expected; // w = 10
};

// Worked by hand with w = 10 kN/m.
const BeamCase kBeamCases[] = {
    // One span of 4 m, overhangs 0.5 each: wl²/8 − wa²/2 = 20 − 1.25.
    {"OneSpanEqualOverhangsMoment", true, 0, 1, 4.0f, 0.5f, 0.5f, 18.75f},
    // Overhangs 1.5 and 0.5 either way round: (2.5² − 0.5²)(5.5² − 0.5²)·10/(8·16) = 6·30·10/128.
    {"OneSpanLongLeftOverhangMoment", true, 0, 1, 4.0f, 1.5f, 0.5f, 14.0625f},
    {"OneSpanLongRightOverhangMoment", true, 0, 1, 4.0f, 0.5f, 1.5f, 14.0625f},
    {"TwoSpansMoment", true, 0, 2, 2.0f, 0.5f, 0.5f, 5.0f},                        // wl²/8
    {"ThreeSpansMoment", true, 0, 3, 2.0f, 0.5f, 0.5f, 4.0f},                      // wl²/10
    {"FiveSpansMoment", true, 0, 5, 2.0f, 0.5f, 0.5f, 40.0f / 9.0f},               // wl²/9
    {"FourSpansMoment", true, 0, 4, 2.0f, 0.5f, 0.5f, 40.0f / 9.0f},               // any other count: wl²/9
    {"CantileverMomentOfTheLongerOverhang", true, 1, 2, 2.0f, 1.5f, 0.5f, 11.25f}, // w·1.5²/2
    {"CantileverShear", false, 0, 2, 2.0f, 0.5f, 1.5f, 15.0f},                     // w·1.5
    {"OneSpanEqualOverhangsShear", false, 1, 1, 4.0f, 1.0f, 1.0f, 20.0f},          // wl/2
    // (l² + 1.5² − 0.5²)·w/(2l) = 18·10/8.
    {"OneSpanUnequalOverhangsShear", false, 1, 1, 4.0f, 1.5f, 0.5f, 22.5f},
    {"TwoSpansShear", false, 1, 2, 4.0f, 0.5f, 0.5f, 25.0f},                  // 5wl/8
    {"ThreeSpansShear", false, 1, 3, 4.0f, 0.5f, 0.5f, 24.0f},                // 3wl/5
    {"FiveSpansShear", false, 1, 5, 4.0f, 0.5f, 0.5f, 17.0f * 40.0f / 28.0f}, // 17wl/28
};

class SteelWaleBeam : public ::testing::TestWithParam<BeamCase> {};

TEST_P(SteelWaleBeam, GivesTheHandWorkedValue)
{
    const BeamCase& c = GetParam();
    // Lengths go in as span, left overhang, right overhang. The unequal cases would still pass
    // with the overhangs swapped if the formula takes the longer one, so both orders are in the
    // table.
    const float v = c.moment ? BeamMoment(c.selector, c.spans, 10.0f, c.l, c.ll, c.lr)
                             : BeamShear(c.selector, c.spans, 10.0f, c.l, c.ll, c.lr);
    // The tolerance is for values such as 40/9 that single precision cannot hold. It is tight
    // enough to show that the formulas do not round: 4.44 would miss 4.4444 by 0.0044.
    EXPECT_NEAR(v, c.expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Formulas, SteelWaleBeam, ::testing::ValuesIn(kBeamCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- forces -------------------------------------------------------------------

TEST(SteelWaleForces, HandCheckedUniformLoadCase)
{
    // Tdx = 300·cos 30° = 259.8076 → 259.81; Tdy = 300·sin 30° = 150.00.
    // n = m: each wale takes half of Tdx, spread over the whole wale by
    // (N + 1)/(N·l + ll + lr) = 3/5: w = 129.905·0.6 = 77.943 → 77.94.
    // Span moment wl²/8 = 77.94·4/8 = 38.97; cantilever w·0.5²/2 = 9.7425 → 9.74.
    // Cantilever shear w·0.5 = 38.97; span shear 5wl/8 = 97.425 → 97.43.
    // My = LB/4·Tdy = 0.5·150 = 75.00; Sy = Tdy/2 = 75.00.
    typKHKekka k;
    // The empty second record is enough here, because derived spacings belong to the concentrated
    // load. The 1 selects SI; the two 300s are the eccentricities.
    CalcWaleForces(HandCase(), typHan2Inf{}, 1, 300.0f, 300.0f, k);
    EXPECT_FLOAT_EQ(k.Tdx, 259.81f);
    EXPECT_FLOAT_EQ(k.Tdy, 150.0f);
    // The total load on one wale is 129.905·3/2 = 194.86 kN, and its length is 2·2 + 0.5 + 0.5 = 5
    // m, hence 77.94 kN/m after the preceding halving and the two-decimal rounding.
    EXPECT_FLOAT_EQ(k.w1, 77.94f);
    EXPECT_FLOAT_EQ(k.w2, 77.94f);
    EXPECT_FLOAT_EQ(k.M1a, 38.97f);
    EXPECT_FLOAT_EQ(k.M1b, 9.74f);
    // The design moment is the larger of span and cantilever: 38.97 against 9.74.
    EXPECT_FLOAT_EQ(k.Mx1max, 38.97f);
    // The suffixes swap roles between moment and shear: M1a is the span moment, but S1a is the
    // cantilever shear and S1b the span shear.
    EXPECT_FLOAT_EQ(k.S1a, 38.97f);
    EXPECT_FLOAT_EQ(k.S1b, 97.43f);
    EXPECT_FLOAT_EQ(k.Sx1max, 97.43f);
    // With n = m the lower wale carries the same load, so its maxima repeat those of the upper
    // one.
    EXPECT_FLOAT_EQ(k.Mx2max, 38.97f);
    EXPECT_FLOAT_EQ(k.Sx2max, 97.43f);
    EXPECT_FLOAT_EQ(k.Mymax, 75.0f);
    EXPECT_FLOAT_EQ(k.SyA, 75.0f);
    EXPECT_FLOAT_EQ(k.Symax, 75.0f);
}

TEST(SteelWaleForces, TheLeverRuleGivesTheNearerWaleTheLargerShare)
{
    // m = 200, n = 100: the upper wale takes 2/3 of Tdx, the lower 1/3.
    typHanInf rec = HandCase();
    // With a horizontal anchor Tdx is the full 300 kN, which leaves the lever rule as the one
    // thing that changes the loads.
    rec.KH_alfa = 0.0f;
    typKHKekka k;
    // The upper wale's share is the first distance over the sum: 300·200/300 = 200 kN, then
    // 200·3/5 = 120 kN/m. Exchanging the two arguments would exchange w1 and w2.
    CalcWaleForces(rec, typHan2Inf{}, 1, 200.0f, 100.0f, k);
    EXPECT_FLOAT_EQ(k.w1, 120.0f); // 300·2/3·0.6
    EXPECT_FLOAT_EQ(k.w2, 60.0f);
}

TEST(SteelWaleForces, ALongOverhangGovernsTheUpperMoment)
{
    typHanInf rec = HandCase();
    // The wale is now 4 + 2 + 0.5 = 6.5 m long, so w = 129.905·3/6.5 = 59.96. The cantilever gives
    // 59.96·4/2 = 119.92 and the span 59.96·4/8 = 29.98.
    rec.KH_ll = 2.0f; // cantilever w·2²/2 exceeds the span moment w·2²/8
    typKHKekka k;
    CalcWaleForces(rec, typHan2Inf{}, 1, 300.0f, 300.0f, k);
    EXPECT_GT(k.M1b, k.M1a);
    // Exact equality holds because the maximum is one of the two stored values, not a separate
    // calculation.
    EXPECT_EQ(k.Mx1max, k.M1b);
}

TEST(SteelWaleForces, AConcentratedLoadAtMidSpanGivesPlOver4AndHalfReactions)
{
    // Td 100 kN horizontal, pile spacing 4 m, anchor at 2 m: P1 = 50,
    // M = P·l/4 = 50, reactions 25 and 25.
    typHanInf rec = HandCase();
    rec.KH_Sayou = 1;
    rec.KH_Td = 100.0f;
    rec.KH_alfa = 0.0f;
    rec.KH_l = 4.0f;
    rec.KH_ll = 2.0f;
    typHan2Inf rec2;
    // The spacings must be derived before the forces: rec2 then holds 4 − 2 = 2 for the right part
    // and 4 for the pile spacing.
    DeriveConcentratedSpacings(rec, rec2);
    typKHKekka k;
    CalcWaleForces(rec, rec2, 1, 300.0f, 300.0f, k);
    // Half of the 100 kN goes to each wale since both distances are 300.
    EXPECT_FLOAT_EQ(k.P1, 50.0f);
    EXPECT_FLOAT_EQ(k.Mx1max, 50.0f);
    EXPECT_FLOAT_EQ(k.S1a, 25.0f);
    EXPECT_FLOAT_EQ(k.S1b, 25.0f);
    EXPECT_FLOAT_EQ(k.Sx1max, 25.0f);
    // A horizontal anchor has no vertical part, so there is nothing to bend the wale about its
    // weak axis.
    EXPECT_FLOAT_EQ(k.Mymax, 0.0f);
}

TEST(SteelWaleForces, GravitationalUnitsKeepThreeDecimalsOfTheLoads)
{
    // Td 30 tf: Tdx = 25.98076 → 25.981; w = 25.981/2·0.6 = 7.7943 → 7.794;
    // span moment 7.794·4/8 = 3.897 → 3.90; span shear 5·7.794·2/8 = 9.7425 → 9.74.
    typHanInf rec = HandCase();
    rec.KH_Td = 30.0f;
    typKHKekka k;
    // 0 selects gravitational units. Loads then keep three decimals, moments and shears still two.
    CalcWaleForces(rec, typHan2Inf{}, 0, 300.0f, 300.0f, k);
    EXPECT_FLOAT_EQ(k.Tdx, 25.981f);
    EXPECT_FLOAT_EQ(k.w1, 7.794f);
    EXPECT_FLOAT_EQ(k.Mx1max, 3.90f);
    EXPECT_FLOAT_EQ(k.Sx1max, 9.74f);
    // LB/4·Tdy = 2/4 · 30·sin 30° = 0.5·15 = 7.5 tf·m.
    EXPECT_FLOAT_EQ(k.Mymax, 7.5f);
}

// ---- eccentricities and sections ----------------------------------------------

TEST(SteelWaleEccentricity, FollowsTheMembersInclinedDepth)
{
    // H 300, α 30°: d2 = 300·tan 30° = 173.2 → 173; d1 = (100 − 173)/2 = −36.5;
    // H-section: L = B + d3 = 400, n = 150 − 36.5 = 113.5 → 114, m = 286.
    const Eccentricity h = CalcEccentricity(0, 300, 300, 10, 100, 30);
    EXPECT_FLOAT_EQ(h.d2, 173.0f);
    // d1 is taken from the rounded d2: (100 − 173)/2 = −36.5, where the unrounded 173.205 would
    // give −36.6. A negative d1 is acceptable as long as n stays positive.
    EXPECT_FLOAT_EQ(h.d1, -36.5f);
    EXPECT_FLOAT_EQ(h.L, 400.0f);
    EXPECT_FLOAT_EQ(h.n, 114.0f);
    // m is the rest of L after n has been rounded: 400 − 114 = 286. Rounding 286.5 separately
    // would give 287 and break n + m = L.
    EXPECT_FLOAT_EQ(h.m, 286.0f);
    // Channel 200×80×7.5: d2 = 200·tan 30° = 115.5 → 115 (whole mm, half up
    // only at .5 of the first decimal: 115.47); d1 = (300 − 115)/2 = 92.5;
    // L = 7.5 + 300 = 307.5 → 308; n = 3.75 + 92.5 = 96.25 → 96; m = 212.
    const Eccentricity c = CalcEccentricity(1, 200, 80, 7.5f, 300, 30);
    EXPECT_FLOAT_EQ(c.d2, 115.0f);
    EXPECT_FLOAT_EQ(c.d1, 92.5f);
    EXPECT_FLOAT_EQ(c.L, 308.0f);
    EXPECT_FLOAT_EQ(c.n, 96.0f);
    // Here too m comes from rounded values, 308 − 96 = 212; the raw 307.5 − 96.25 = 211.25 would
    // round to 211.
    EXPECT_FLOAT_EQ(c.m, 212.0f);
}

TEST(SteelWaleSection, CorrodedHSectionWorkedAgainStepByStep)
{
    // H-200×200×8×12, r 13, c 1.0: Bc = Hc = 198, t1c = 6, t2c = 10, hw = 178,
    // rc = 14, af = 0.2146·196 = 42.0616, bo = 192.
    // Ix = 198·198³/12 − 192·178³/12 + 4(0.0075·14⁴ + 42.0616(89 − 3.1276)²)
    //    = 39085249.06 → 39085249; Zx = Ix/99 = 394800.5 → 394800.
    // Iy = 198·198³/12 − 2((96³·178/12) + (96·178)(3 + 48)²) + 4(288.12 + 42.0616(3 + 3.1276)²)
    //    = 12947993.71 → 12947994; Zy = Iy/99 = 130787.8 → 130788.
    // Aweb = (198 − 20)·6 = 1068; Afra = 2·10·198 = 3960.
    CatalogueMember h;
    h.H = 200;
    h.B = 200;
    h.t1 = 8;
    h.t2 = 12;
    h.r = 13;
    // These are the catalogue moduli of the uncorroded section. The corroded results must come
    // from the reduced shape instead, 394.8 cm³ rather than 472.
    h.Zx = 472;
    h.Zy = 160;
    const SectionValues si = CalcSection(0, h, 1.0f, 1);
    EXPECT_TRUE(si.Corroded);
    // The allowance is lost on both faces, so 1 mm takes 2 mm off each thickness and outer size:
    // 200 to 198, 8 to 6, 12 to 10.
    EXPECT_FLOAT_EQ(si.Bc, 198.0f);
    EXPECT_FLOAT_EQ(si.t1c, 6.0f);
    EXPECT_FLOAT_EQ(si.t2c, 10.0f);
    // 39085249/99 = 394800.49, just under the half, so it rounds down.
    EXPECT_FLOAT_EQ(si.Zx, 394800.0f);
    EXPECT_FLOAT_EQ(si.Zy, 130788.0f);
    EXPECT_FLOAT_EQ(si.Aweb, 1068.0f);
    EXPECT_FLOAT_EQ(si.Afra, 3960.0f);
    // Gravitational units: Ix = 3908.52 cm⁴, Zx = 39085.2/99 = 394.80;
    // Iy = 1294.80 cm⁴, Zy = 12948/99 = 130.79.
    const SectionValues grav = CalcSection(0, h, 1.0f, 0);
    // The same shape in cm³ keeps two decimals, where the SI value in mm³ is whole.
    EXPECT_FLOAT_EQ(grav.Zx, 394.8f);
    EXPECT_FLOAT_EQ(grav.Zy, 130.79f);

    // Without corrosion, and for a channel whatever the allowance, the
    // catalogue's moduli (mm³ in SI) and the plain shear areas.
    const SectionValues plain = CalcSection(0, h, 0.0f, 1);
    EXPECT_FALSE(plain.Corroded);
    EXPECT_FLOAT_EQ(plain.Zx, 472000.0f);
    EXPECT_FLOAT_EQ(plain.Aweb, 1408.0f); // (200 − 24)·8
    EXPECT_FLOAT_EQ(plain.Afra, 4800.0f);
    // The 1 mm allowance is passed but ignored for a channel. The modulus stays at 472 because
    // gravitational units need no factor of 1000.
    const SectionValues channel = CalcSection(1, h, 1.0f, 0);
    EXPECT_FALSE(channel.Corroded);
    EXPECT_FLOAT_EQ(channel.Zx, 472.0f);
}

// ---- one member ---------------------------------------------------------------

TEST(SteelWaleMember, HandCheckedStressesAndVerdicts)
{
    // Forces of the hand case; H-300×300×10×15 without corrosion:
    // Aweb = 270·10 = 2700, Afra = 2·15·300 = 9000.
    // σ1 = 38.97e6/1360e3 = 28.654 → 28.7; τ1 = 97430/2700 = 36.085 → 36.09;
    // σ2 = 28.654 + 75e6/450e3 = 195.321 → 195.4; τy = 75000/9000 = 8.334 → 8.34.
    const MemberResult r = CalcMember(HandCase(), typHan2Inf{}, 1, SteelAllowables{140, 80}, H300());
    // The stresses below have no meaning for a member that cannot be computed, so the test stops
    // here in that case.
    ASSERT_TRUE(r.Computable);
    const typKHKekka& k = r.Kekka;
    EXPECT_FLOAT_EQ(k.n, 300.0f);
    EXPECT_FLOAT_EQ(k.Awebmm, 2700.0f);
    EXPECT_FLOAT_EQ(k.Sigma1, 28.7f);
    EXPECT_FLOAT_EQ(k.Tau1, 36.09f);
    // Stresses are rounded up, not to the nearest digit: 195.321 would be 195.3 by ordinary
    // rounding and is 195.4 here. In SI, bending stresses keep one decimal and shear stresses two.
    EXPECT_FLOAT_EQ(k.Sigma2, 195.4f);
    EXPECT_FLOAT_EQ(k.TauX2, 36.09f);
    EXPECT_FLOAT_EQ(k.TauY2, 8.34f);
    // The allowable is stored next to the stresses, so the record shows what they were judged
    // against.
    EXPECT_FLOAT_EQ(k.SigmaSa, 140.0f);
    EXPECT_TRUE(r.Ok.Sigma1);
    EXPECT_FALSE(r.Ok.Sigma2);
    EXPECT_TRUE(r.Ok.Tau1);
    // One failing stress is enough: σ2 is 195.4 against 140 while σ1 and τ1 pass.
    EXPECT_FALSE(r.Ok.AllOk());
}

TEST(SteelWaleMember, AStressEqualToItsAllowableIsOut)
{
    // Zx 389.7 cm³: σ1 = 38.97e6/389.7e3 = 100.0 exactly.
    CatalogueMember m = H300();
    m.Zx = 389.7f;
    // 100000 cm³ is 1e8 mm³, so vertical bending adds 75e6/1e8 = 0.75 N/mm².
    m.Zy = 100000; // keeps σ2 close to σ1
    const MemberResult at = CalcMember(HandCase(), typHan2Inf{}, 1, SteelAllowables{100.0, 80}, m);
    // Rounding up must leave an exact tenth alone. A trace of floating-point excess carried
    // upwards would show 100.1.
    EXPECT_FLOAT_EQ(at.Kekka.Sigma1, 100.0f);
    EXPECT_FALSE(at.Ok.Sigma1);
    const MemberResult above = CalcMember(HandCase(), typHan2Inf{}, 1, SteelAllowables{100.1, 80}, m);
    EXPECT_TRUE(above.Ok.Sigma1);
    // τ1 = 36.09: an allowable of 36.09 is OUT as well.
    EXPECT_FALSE(CalcMember(HandCase(), typHan2Inf{}, 1, SteelAllowables{200, 36.09}, m).Ok.Tau1);
}

TEST(SteelWaleMember, GravitationalUnitsJudgeInKgfPerCm2WithOneDecimal)
{
    // Td 30 tf: Mx1 = 3.90 tf·m, Sx1 = 9.74 tf. σ1 = 3.90e5/1360 = 286.76 → 286.8;
    // Aweb = 27 cm²: τ1 = 9740/27 = 360.74 → 360.8.
    typHanInf rec = HandCase();
    rec.KH_Td = 30.0f;
    const MemberResult r = CalcMember(rec, typHan2Inf{}, 0, SteelAllowables{1400, 800}, H300());
    EXPECT_FLOAT_EQ(r.Kekka.Awebcm, 27.0f);
    EXPECT_FLOAT_EQ(r.Kekka.Sigma1, 286.8f);
    // 360.74 goes up to 360.8. In these units the shear stress has one decimal, unlike the two it
    // keeps in SI.
    EXPECT_FLOAT_EQ(r.Kekka.Tau1, 360.8f);
    EXPECT_TRUE(r.Ok.Sigma1);
    EXPECT_TRUE(r.Ok.Tau1);
}

TEST(SteelWaleMember, AllowablesFollowTheUnitSystemOfTheCase)
{
    // The steel tables hold both pairs; a case in gravitational units must
    // judge kgf/cm² stresses against the kgf/cm² pair, not the N/mm² one.
    HanTables t;
    // The first row is bending and the second shear. Within a row the first two figures are
    // kgf/cm² and the last two N/mm²; KH_Kyoyou picks within each pair.
    t.SteelAllowableSS400 = {SteelAllowableRow{1400, 2100, 140, 210}, SteelAllowableRow{800, 1200, 80, 120}};
    typHanInf rec = HandCase();
    EXPECT_EQ(WaleAllowables(t, rec, 1), (SteelAllowables{140, 80}));
    EXPECT_EQ(WaleAllowables(t, rec, 0), (SteelAllowables{1400, 800}));
    rec.KH_Kyoyou = 1;
    EXPECT_EQ(WaleAllowables(t, rec, 0), (SteelAllowables{2100, 1200}));
}

TEST(SteelWaleMember, AGapTooSmallForTheInclinedDepthIsNotComputable)
{
    // H 400, B 100, α 45°, d3 10: d2 = 400, d1 = −195, n = 50 − 195 = −145.
    typHanInf rec = HandCase();
    rec.KH_nmCalcType = 0;
    rec.KH_d3 = 10.0f;
    rec.KH_alfa = 45.0f;
    CatalogueMember m = H300();
    m.H = 400;
    m.B = 100;
    // Allowables of 1e6 rule out failure by stress, so the OUT verdict can come from nothing but
    // the negative n.
    const MemberResult r = CalcMember(rec, typHan2Inf{}, 1, SteelAllowables{1e6, 1e6}, m);
    EXPECT_FALSE(r.Computable);
    EXPECT_FALSE(r.Ok.AllOk());
    // The impossible value is still recorded, so the record shows why the member was refused.
    EXPECT_FLOAT_EQ(r.Kekka.n, -145.0f);

    // At 90° the inclined depth has no bound: not computable either, rather
    // than an error out of the result window.
    rec.KH_alfa = 90.0f;
    // The tangent of 90° in floating point is a huge finite number, not an error value, so the
    // calculation has to recognise the case itself.
    rec.KH_d3 = 100.0f;
    EXPECT_FALSE(CalcMember(rec, typHan2Inf{}, 1, SteelAllowables{1e6, 1e6}, m).Computable);
}

// ---- the member grid ----------------------------------------------------------

HanTables Catalogue()
{
    HanTables t;
    const auto row = [](double h, double b, double t1, double t2, double zx, double zy, double w) {
        HSectionRow r;
        r.IsSelect = true;
        // The slots are positional: index 3 is B, index 8 the weight and indexes 11 and 12 Zx and
        // Zy. A later test changes B through index 3.
        r.Values = {h, b, h, b, t1, t2, 13, 0, w, 0, 0, zx, zy};
        return r;
    };
    t.HSectionTable[0] = row(200, 200, 8, 12, 472, 160, 49.9);     // σ2 far beyond 140: OUT
    t.HSectionTable[1] = row(300, 300, 10, 15, 1360, 450, 94.0);   // σ2 195.4: OUT
    // σ2 = 38.97/3.33 + 75/1.12 = 11.70 + 66.96 = 78.67, well under 140.
    t.HSectionTable[2] = row(400, 400, 13, 21, 3330, 1120, 172.0); // passes
    t.HSectionTable[3] = row(400, 400, 13, 21, 3330, 1120, 172.0);
    // Same sizes as the passing row above, so its absence from the grid can come from the missing
    // mark alone.
    t.HSectionTable[3].IsSelect = false;
    // The count takes in the unmarked row; it is the mark, not the count, that keeps it out.
    t.SteelSectionCount = {4, 0};
    t.SteelAllowableSS400 = {SteelAllowableRow{1400, 2100, 140, 210}, SteelAllowableRow{800, 1200, 80, 120}};
    return t;
}

TEST(SteelWaleGrid, UnTickingOutDropsFailingMembersAndRenumbersTheList)
{
    const HanTables t = Catalogue();
    const typHanInf rec = HandCase();
    std::vector<typKHKekka> list;
    const SteelAllowables allow = WaleAllowables(t, rec, 1);
    // The flag true also lists members that are OUT. The records behind the rows are returned
    // through list.
    const auto all = BuildMemberRows(t, rec, typHan2Inf{}, 1, allow, true, list);
    ASSERT_EQ(all.size(), 3u); // the unmarked row is never listed
    EXPECT_EQ(list.size(), 3u);
    // Column 15 holds σ2 and column 13 σ1. The OUT mark belongs to the single cell, not to the
    // whole row.
    EXPECT_TRUE(all[1].Cells[15].Out);
    EXPECT_FALSE(all[1].Cells[13].Out);
    EXPECT_FLOAT_EQ(*all[1].Cells[15].Number, 195.4f);
    // Entered n and m: d1 and d2 are dashes, L = n + m.
    EXPECT_EQ(all[1].Cells[8].Text, "-");
    EXPECT_EQ(all[1].Cells[9].Text, "-");
    EXPECT_EQ(*all[1].Cells[10].Number, 600.0);
    EXPECT_FLOAT_EQ(*all[1].Cells[18].Number, 94.0f);

    // The same list goes in again with three records in it. It must be replaced, not extended, to
    // end with one.
    const auto passing = BuildMemberRows(t, rec, typHan2Inf{}, 1, allow, false, list);
    ASSERT_EQ(passing.size(), 1u);
    // CatalogueRow counts from 1 in the catalogue and does not change when rows are hidden, while
    // the list is numbered afresh: here catalogue row 3 is list entry 1.
    EXPECT_EQ(passing[0].CatalogueRow, 3);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FLOAT_EQ(list[0].H, 400.0f);
}

TEST(SteelWaleGrid, AutomaticEccentricityRowsShowD1AndD2AndUnComputableOnesAreDashesAndOut)
{
    HanTables t = Catalogue();
    typHanInf rec = HandCase();
    rec.KH_nmCalcType = 0;
    rec.KH_d3 = 100.0f;
    std::vector<typKHKekka> list;
    const auto rows = BuildMemberRows(t, rec, typHan2Inf{}, 1, SteelAllowables{1e6, 1e6}, true, list);
    ASSERT_EQ(rows.size(), 3u);
    // H 300, α 30°, d3 100: d1 −36.5, d2 173 (worked above).
    EXPECT_EQ(rows[1].Cells[8].Text, "-36.5");
    EXPECT_EQ(rows[1].Cells[9].Text, "173");
    EXPECT_TRUE(rows[1].Selectable);

    // H 400, B 100 with d3 10 at 45°: n < 0, never a pass, not selectable.
    t.HSectionTable[2].Values[3] = 100;
    // H-200 and H-300 stay computable: n = 100 + (10 − 200)/2 = 5 and 150 + (10 − 300)/2 = 5. The
    // narrowed third row gets 50 − 195 = −145.
    rec.KH_d3 = 10.0f;
    rec.KH_alfa = 45.0f;
    const auto shown = BuildMemberRows(t, rec, typHan2Inf{}, 1, SteelAllowables{1e6, 1e6}, true, list);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown[2].Selectable);
    // Columns 13 to 17 are the stress cells. They show dashes but are still marked OUT, so a blank
    // is not taken for a pass.
    for (int col = 13; col <= 17; ++col) {
        EXPECT_EQ(shown[2].Cells[static_cast<std::size_t>(col)].Text, "-");
        EXPECT_TRUE(shown[2].Cells[static_cast<std::size_t>(col)].Out);
    }
    // Hiding failed members must drop the uncomputable row too, although allowables of 1e6 would
    // let any stress through.
    const auto hidden = BuildMemberRows(t, rec, typHan2Inf{}, 1, SteelAllowables{1e6, 1e6}, false, list);
    for (const MemberRow& r : hidden)
        EXPECT_NE(r.CatalogueRow, 3);
}

TEST(SteelWaleGrid, ForceTextsAreDashesWithoutAMember)
{
    for (const std::string& s : MemberForceTexts(nullptr))
        EXPECT_EQ(s, "-  ");
    // Gives the forces from the settings alone, without a catalogue member, since n and m are
    // entered here.
    const typKHKekka k = DirectForces(HandCase(), typHan2Inf{}, 1);
    const auto texts = MemberForceTexts(&k);
    EXPECT_EQ(texts[0], "38.97");
    EXPECT_EQ(texts[1], "97.43");
    EXPECT_EQ(texts[2], "38.97");
    EXPECT_EQ(texts[3], "97.43");
    EXPECT_EQ(texts[4], "75.00");
    EXPECT_EQ(texts[5], "75.00");
}

// ---- the library's operations -------------------------------------------------

TEST(SteelWaleLibrary, ChoosingARowCopiesItsRecordAndTheReportFlagsAlwaysReset)
{
    // Declared ahead of the library that is built on it, so it is destroyed after it.
    RecordingMessageSink sink;
    clsHanryoku lib(sink);
    HanryokuState& st = MutableState(lib);
    st.UnitType = 1;
    st.Tables = Catalogue();
    st.HanInf = HandCase();
    // Needs the unit, tables and settings set above. It returns the allowables and also writes
    // them to the selected record, as the next check shows.
    const SteelAllowables allow = lib.OpenSteelWaleResults();
    EXPECT_EQ(allow, (SteelAllowables{140, 80}));
    EXPECT_FLOAT_EQ(lib.State().KHKekkaSel.SigmaSa, 140.0f);
    const auto rows = lib.FillSteelWaleMembers(true);
    ASSERT_EQ(lib.State().KHKekkaList.size(), rows.size());
    // Rows are chosen by their position in the list, counted from 1, so 2 is the H-300. Three are
    // listed, which makes 4 and 0 the nearest invalid choices on either side.
    lib.ChooseSteelWaleMember(2);
    EXPECT_FLOAT_EQ(lib.State().KHKekkaSel.H, 300.0f);
    EXPECT_FLOAT_EQ(lib.State().KHKekkaSel.Sigma2, 195.4f);
    EXPECT_THROW(lib.ChooseSteelWaleMember(4), VbError);
    EXPECT_THROW(lib.ChooseSteelWaleMember(0), VbError);

    // The flag can be observed only from inside the callback, as it is cleared again before
    // RunSteelWaleReport returns.
    bool seen = false;
    lib.RunSteelWaleReport(0, [&] { seen = lib.State().IsSteelWaleReport; });
    EXPECT_TRUE(seen);
    EXPECT_FALSE(lib.State().IsSteelWaleReport);
    // The exception reaches the caller unchanged, but the flag and the report kind are reset on
    // the way out. Left set, they would mark a report as running after it had failed.
    EXPECT_THROW(lib.RunSteelWaleReport(2, [] { throw std::runtime_error("printer"); }), std::runtime_error);
    EXPECT_FALSE(lib.State().IsSteelWaleReport);
    EXPECT_EQ(lib.State().SteelWaleReportKind, 0);
}

} // namespace steel_wale_calc_test
} // namespace tarvek::reaction

#pragma once
// The GRASP body: a square precast RC plate (side B, thickness h, D16 main
// bars) on a square steel base plate (side b, thickness t) over a lower base
// plate (side D). The check of one member combination by allowable stresses,
// the overhang and bar-count rules that give the candidates, and the
// automatic sizing of the layout search that walks those candidates.

#include "common/VbArray.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/HanTables.h"
#include "reaction/engine/dbHanryoku.h"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace tarvek::reaction {

// The automatic record of GRASP bodies (76 bytes stored). 16-bit booleans
// hold -1 or 0.
struct typHanAutoG {
    // carried for the caller
    float Haridashi{};
    VbArray<float, 1, 2> l{};
    std::int16_t Condition{};
    VbArray<std::int16_t, 1, 2> Koteichi{};
    // trial plate size per direction (m); the layout search passes the same in both
    VbArray<float, 1, 2> value{};
    // design anchor force Td; not 0 also tells the check that it runs for the sizing
    float AnchorPow{};
    // out: a passing body was found
    std::int16_t HanOK{};
    // out: 1 once a check of the sizing ran
    std::int16_t HanIndex{};
    // carried for the caller
    std::string HanYobina{};
    // out: RC plate side and thickness (m)
    float HanHaba{};
    float HanTakasa{};
    // out: bar designation "D16" and the number of main bars
    std::string Bars{};
    std::int16_t BarCnt{};
    // out: "" and 0 (the plate has no stirrups)
    std::string Stirrup{};
    std::int16_t StirrupSpc{};
    // out: base plate side and thickness (m)
    float BasePlateHaba{};
    float BasePlateAtusa{};
    // carried for the caller
    std::int16_t BaseSaku{};

    bool operator==(const typHanAutoG&) const = default;
};

// The fields in stored order, arrays element by element.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typHanAutoG>
void forEachField(R& r, V&& visit)
{
    visit("Haridashi", r.Haridashi);
    for (auto& v : r.l)
        visit("l", v);
    visit("Condition", r.Condition);
    for (auto& v : r.Koteichi)
        visit("Koteichi", v);
    for (auto& v : r.value)
        visit("value", v);
    visit("AnchorPow", r.AnchorPow);
    visit("HanOK", r.HanOK);
    visit("HanIndex", r.HanIndex);
    visit("HanYobina", r.HanYobina);
    visit("HanHaba", r.HanHaba);
    visit("HanTakasa", r.HanTakasa);
    visit("Bars", r.Bars);
    visit("BarCnt", r.BarCnt);
    visit("Stirrup", r.Stirrup);
    visit("StirrupSpc", r.StirrupSpc);
    visit("BasePlateHaba", r.BasePlateHaba);
    visit("BasePlateAtusa", r.BasePlateAtusa);
    visit("BaseSaku", r.BaseSaku);
}

namespace basCalcGRASP {

// What one check worked out; lengths in m, forces and stresses in the
// library's unit system. Overwritten by every check.
struct GraspCheckResult {
    float RcSide = 0;             // B
    float RcThickness = 0;        // h
    float EffectiveDepth = 0;     // d, three decimals
    float PlateSide = 0;          // b
    float LowerPlateHalf = 0;     // D/2
    float LowerPlateSide = 0;     // D
    float PlateThickness = 0;     // t
    float RcOverhang = 0;         // a1 = (B − b)/2
    float PlateOverhang = 0;      // a2 = b/2 − D/2
    float RcArea = 0;             // A, m2
    float RcPressure = 0;         // q
    float RcLineLoad = 0;         // w1
    float RcMoment = 0;           // M1
    float RcShear = 0;            // S1
    float RequiredRebarArea = 0;  // As,req
    std::int16_t BarCount = 0;    // n
    float RebarArea = 0;          // As
    float RebarRatio = 0;         // p
    float NeutralAxisRatio = 0;   // k
    float LeverArmRatio = 0;      // j
    float StressRatio = 0;        // k/(2p)
    float RebarStress = 0;        // σs
    float ConcreteStress = 0;     // σc
    float ShearStress = 0;        // τ
    float BondStress = 0;         // τ0
    float PlateArea = 0;          // A2, m2
    float PlatePressure = 0;      // qt
    float PlateLineLoad = 0;      // w2
    float PlateMoment = 0;        // M2
    float PlateShear = 0;         // S2
    float PlateBendingStress = 0; // σs1
    float PlateShearStress = 0;   // τs1
    // False when the sizes or the case leave a value that cannot be worked
    // out (a side, thickness or depth not above 0, no D16 bar in the rebar
    // table, no allowable rebar stress): only B, h, d, b, D/2, D, t, a1 and
    // a2 are then set, everything else is 0 and every verdict is NG.
    bool Computed = false;

    bool operator==(const GraspCheckResult&) const = default;
};

// Verdicts of the check, true = NG: 0 q > qa (only when the ground's
// bearing capacity is checked), 1 σs > σsa, 2 σc > σca, 3 τ > τa, 4 τ0 > τ0a,
// 5 qt > qu, 6 σs1 > σsa1, 7 τs1 > τsa1; 8 to 10 unused. A value equal to
// its allowable passes.
using GraspVerdicts = std::array<bool, 11>;

// What the check reads and writes of the library.
struct GraspCase {
    // Reads Td' (HoseiAnchor), Tt (G_TL), qa and its switch (Siji, IsSiji),
    // qu (G_Jiban), σca, τa, τ0a, σsa (Kyoyou 2, 3, 5, 6), the shear rule
    // (Type_SendanOuryoku) and σsa1, τsa1 (G_Ouryokudo); writes As into
    // G_Tekkin(1) and 0 into G_Space(1).
    typHanInf& Han;
    // Grasp_dType and Grasp_c: the effective depth.
    const typHan2Inf& Han2;
    std::int16_t UnitType; // 1 SI, 0 gravitational units
    // Row 3 is the D16 bar.
    const std::vector<RebarRow>& RebarTable;
    // AnchorPow not 0: the check runs for the automatic sizing and writes
    // its outcome here.
    typHanAutoG& AutoG;
    GraspCheckResult& Result;
    GraspVerdicts& Verdicts;
};

// The overhang of the RC plate past the base plate, mm: (RC side − base side
// − 80 − 320) / 2, in single precision as stored.
float OverhangLength(float rcSide, float baseSide);

// The smallest and largest number of bars for an overhang x (mm). An
// overhang of 50 mm or less needs no bars: false, with both counts 0. Up to
// 100 mm, 4 and 4; beyond, 2·⌈x/300⌉ + 4 and 2·⌈x/200⌉ + 4, the ceiling
// taken by CommonEvent::RoundUpDigits (a quotient within 0.00005 of a whole
// number counts as that number). A count past 16 bits (or an overhang that
// is no number) is VbError 6.
bool BarCountsForLoad(float x, std::int16_t& smallest, std::int16_t& largest);

// Checks one member combination (sides and thicknesses in mm, barCount D16
// bars) and fills c.Result and c.Verdicts. Interactively (AnchorPow of
// c.AutoG is 0) it returns false; for the automatic sizing it writes the
// combination into c.AutoG (HanOK -1, the combination was checked, HanIndex
// 1, HanHaba, HanTakasa, "D16", BarCnt, no stirrups) and returns true when no
// verdict is NG; SizeGraspBody sets the HanOK of the pattern. A combination that cannot be worked out (see
// GraspCheckResult::Computed) returns false and writes nothing but the
// result and the verdicts.
bool CalcGrasp(GraspCase& c, float rcSide, float rcThickness, float plateSide, float plateThickness,
               float lowerPlateSide, std::int16_t barCount);

// The automatic sizing of one pattern on the working copies: c.AutoG is the
// caller's record, whose results are cleared first and then written. Sets
// SekkeiAnchor (= AnchorPow), HoseiAnchor and G_TL of c.Han, decides
// whether the required plate side fits the trial size, and walks the base
// plates 400 to 800 mm, the RC thicknesses 300 to 600 mm, the three base
// plate thicknesses and the bar counts (in that nesting, smallest first)
// until a check passes; the body found sets G_TekkinNum. The outcome is that
// of checking every combination in that order, but each half of the check
// (RC plate with its bars, steel plate) is worked out only once per
// combination it depends on, and a search that finds nothing ends on the
// check of its last combination. When nothing
// passes, HanOK is 0 and no bar, stirrup or size of an earlier pattern
// stays (HanHaba is the side tried). Returns "" when the sizing ran; when
// the tables or the case do not allow it (no RC plate, fewer than five base
// plates, no lower base plate of the drilling class, no D16 bar, a ground
// bearing capacity not above 0 while it is checked, a design force not
// above 0) HanOK is 0 and the reason is returned.
std::string SizeGraspBody(GraspCase& c, const GraspMemberTables& members);

} // namespace basCalcGRASP

} // namespace tarvek::reaction

#pragma once
// The arithmetic the bracket forms of the steel wale share: the angle of a
// bracket's diagonal member, the loads one bracket takes from the wale's
// self-weight and from the anchor force, and the fillet weld of the lower
// bracket. The loads and the weld values stay in the library
// (HanryokuState::Bracket) for the bracket forms and the steel-wale report.

#include "common/VbArray.h"

#include <cstdint>
#include <optional>

namespace tarvek::reaction {

// Element 0 is the upper bracket (上部), element 1 the lower (下部).
struct BracketValues {
    // ---- written by CalcBracketLoads
    VbArray<float, 0, 1> WaleUnitWeight{};  // self-weight W' of the wale per metre (kN/m, or tf/m)
    VbArray<float, 0, 1> WaleWeightShare{}; // self-weight one bracket carries (kN, or tf)
    VbArray<float, 0, 1> AnchorLoadShare{}; // anchor load one bracket carries (kN, or tf)
    // ---- written by CalcBracketWeld (the lower bracket)
    float WeldSectionModulus = 0; // Z' (mm3), report field "Zdash"
    float WeldThroatArea = 0;     // A' (mm2), report field "Adash"
    float WeldMoment = 0;         // M (kN·mm)
    float WeldShear = 0;          // S (kN)
    float WeldBendingStress = 0;  // τb (N/mm2), report field "Taub"
    float WeldShearStress = 0;    // τs (N/mm2), report field "Taus"
    float WeldCombinedStress = 0; // τ (N/mm2), report field "Tau"
    float WeldRequiredLength = 0; // the weld length at which τ (or τs) reaches τa (mm)
    // ---- set by the bracket form before the weld is calculated
    VbArray<float, 0, 1> WeightLeverArm{};     // lever arm of the self-weight share about the weld (mm)
    VbArray<float, 0, 1> AnchorLeverArm{};     // lever arm of the anchor-load share about the weld (mm)
    VbArray<float, 0, 1> WeldAllowableShear{}; // assumed allowable shear stress τa of the weld (N/mm2), "Taua"

    // ---- set by the bracket conditions before the results are shown
    float BendingAllowable = 0;        // σsa of the bracket steel (SS400, N/mm2)
    float ShearAllowable = 0;          // τsa of the bracket steel (SS400, N/mm2)
    float WeldTableShear = 0;          // τa of the steel table before the factor (case's units)
    float WeldThroat = 0;              // throat a of the weld (mm)
    VbArray<float, 0, 1> Angle{};      // θ of the diagonal (degrees), also kept for plates
    VbArray<float, 0, 1> AnchorLoad{}; // Pa: the anchor load on the bracket (kN)
    // ---- written by the member check of one bracket (cleared before it)
    VbArray<float, 0, 1> H{}, B{}, t{}; // angle H, B, t; plate BC, AB, t (mm)
    VbArray<float, 0, 1> A{}, W{};      // angle area (mm2) and mass (kg/m); 0 for plates
    VbArray<float, 0, 1> ix{}, iy{};    // angle radii of gyration (mm); 0 for plates
    // plate: Z (mm3), Ap (mm2), M (kN·mm), S (kN)
    VbArray<float, 0, 1> PlateModulus{}, PlateArea{}, PlateMoment{}, PlateShear{};
    // plate stresses σ, τ (N/mm2); empty when not computable
    VbArray<std::optional<float>, 0, 1> PlateBending{}, PlateShearStress{};
    // angle: RA, NAB, NAC (kN), Ld (mm)
    VbArray<float, 0, 1> EndForce{}, ChordForce{}, DiagonalForce{}, DiagonalLength{};
    // angle: σt, λ, σca, σcas, σcau, σc; empty when not computable
    VbArray<std::optional<float>, 0, 1> ChordStress{}, Slenderness{};
    VbArray<std::optional<float>, 0, 1> CompressionAllowable{}, CompressionAllowableShort{}, CompressionAllowableUsed{};
    VbArray<std::optional<float>, 0, 1> DiagonalStress{};

    bool operator==(const BracketValues&) const = default;
};
// The bracket values by the name the steel wale's windows and reports give them.
using BracketResults = BracketValues;

namespace mSubHanryoku {

// The angle of the diagonal member of a bracket with top chord a and
// vertical member b, in degrees to one decimal; 0 when a is not above 0.
float CalcAngleDeg(float a, float b);

// The loads of one bracket at position index (0 upper, 1 lower): W' from
// the wale's mass per metre unitMass (kg/m), in kN/m in SI (unitType 1) and
// in tf/m otherwise, to 4 decimals; the self-weight of one span (the span
// plus the extra length on both sides when bothSides is nonzero) shared by
// weightBrackets, and anchorLoad shared by anchorBrackets, each to one
// decimal. A bracket count of 0 is VbError 11; an index other than 0 or 1
// VbError 9.
void CalcBracketLoads(BracketValues& values, std::int16_t unitType, std::int16_t bothSides, std::int16_t index,
                      float unitMass, float spanLength, std::int16_t weightBrackets, std::int16_t anchorBrackets,
                      float anchorLoad, float extraLength);

// The fillet weld of the lower bracket with weld length weldLength and leg
// legLength (mm), welded on both sides when bothSides is nonzero, from the
// lower bracket's loads and lever arms: Z', A', M, S, the stresses and the
// required length (shear force alone when shearOnly is nonzero). A stress
// whose divisor is not above 0, and the required length without a throat
// or an allowable stress, keep their previous values.
void CalcBracketWeld(BracketValues& values, std::int16_t bothSides, float weldLength, float legLength,
                     std::int16_t shearOnly);

// The throat thickness of a fillet weld with leg legLength: legLength·cos 45°
// rounded down to whole mm (6 gives 4, 8 gives 5, 10 gives 7).
float WeldThroat(float legLength);

} // namespace mSubHanryoku

} // namespace tarvek::reaction

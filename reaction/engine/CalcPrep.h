#pragma once
// What the allowable-stress chain, the rebar arrangement and the limit-state
// check share before they start: the anchor force reduced for the anchor's
// two skew angles, and RebarWork, the working values that the arrangement and
// the limit-state check read instead of the body record. The half-up rounding
// of these calculations is tarvek::basKikaku::RoundHalfUp (common/); this
// namespace is not called basKikaku so that it does not hide it.

#include "reaction/engine/HanRecords.h"

#include <cstdint>

namespace tarvek::reaction::calcprep {

// The working values of one body, per beam direction 1 (vertical) and 2
// (horizontal). Section sizes are in cm in gravitational units and in mm in
// SI, so that the arrangement works in the length unit of its bar areas.
struct RebarWork {
    float Td{}; // the anchor force used (SekkeiAnchor, or HoseiAnchor when Hosei is set)
    VbArray<float, 1, 2> Mmax{};
    float MmaxMax{};
    VbArray<float, 1, 2> Smax{};
    float SmaxMax{};
    VbArray<float, 1, 2> As1{}; // required tension bar area
    VbArray<float, 1, 2> As2{}; // required compression bar area
    VbArray<float, 1, 2> b{};
    VbArray<float, 1, 2> h{};
    VbArray<float, 1, 2> d{};
    VbArray<float, 1, 2> dc{}; // depth of the compression bars
    float SigmaCa{};
    float TauCa{};
    float TauOa{};
    float SigmaSa{};

    bool operator==(const RebarWork&) const = default;
};

// The working values of rec; unitType 1 is SI, 0 gravitational units. A
// section size below 0 (not entered) becomes 0. With one section for both
// beams the section of the computed beam (direction 2 when only horizontal
// beams carry, else direction 1) is taken for both directions.
RebarWork PrepareCalcValues(const typHanInf& rec, std::int16_t unitType);

// Td·cos ψ·cos ζ (angles in degrees), rounded half up to 2 decimals of tf in
// gravitational units and to 1 decimal of kN in SI. VbError::kOverflow when
// the force is beyond the range the rounding can hold.
float CorrectAnchorForce(float td, float psi, float zeta, std::int16_t unitType);

} // namespace tarvek::reaction::calcprep

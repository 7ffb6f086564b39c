#pragma once

// The units the body reports' Word templates name by their kind, filled for
// the report's unit system (the block pages, the crib frame's chapters and
// section check).

#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/WordReport.h"

#include <initializer_list>

namespace tarvek::reaction::bodyreports::basHeiDoc {

// The units the block reports' Word templates name by their kind
// ("#単位力本_1#"), written in the report's unit system: the values stand in
// that system (the templates' own labels would be SI's alone).
// The "Bare…" kinds stand without brackets ("Td ＝ 20.0 tf", the crib
// frame's chapters); a pressure or stress takes its exponent from the page.
enum class WordUnit {
    ForcePerAnchor,
    Pressure,
    LineLoad,
    Moment,
    Force,
    BareForce,
    Stress,
    Length,
    BarePressure,
    BareLineLoad,
    BareMoment,
    BareStress,
    // The section check's working units ("×10⁶ N･mm", "×10³ N").
    BareSectionMoment,
    BareSectionForce,
    // The elastic floor's constants K and E ("kN/m" or "kgf/cm" before the
    // page's exponent).
    BareModulus
};
void SetWordUnits(PrnRtnDoc& out, const ReportState& state, std::initializer_list<WordUnit> units);

} // namespace tarvek::reaction::bodyreports::basHeiDoc

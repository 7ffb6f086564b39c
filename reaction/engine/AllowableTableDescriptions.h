#pragma once
// The three allowable-value editors as table descriptions: the steel
// allowable stresses (frmKyoyoKo: SS400 and SS490 side by side), the
// allowable bearing capacity of the ground (frmKyoyoJi: one page of ten
// ground types per guideline) and the allowable stresses of concrete
// (frmKyoyoCon: one page of ten strengths per guideline, one column page per
// unit system). Each is edited from the menu and picked from in the settings
// dialog ("参考値").
//
// What a pick hands back: the steel table σsa and τsa of the active cell's
// column of SS400 (the SS490 grid is for reference only); the ground table
// the number of a bearing cell (columns 1 and 2; the guide values of columns
// 3 and 4 are no bearing capacities and give nothing); the concrete table
// the six numbers of the chosen row on the shown unit page, never the
// remark. The steel table is in N/mm2 and the ground table in kN/m2 whatever
// the case's units, so a case in gravitational units is told that the unit
// system differs and takes nothing; the concrete table always shows the
// case's unit page.

#include "reaction/engine/TableDescription.h"

#include <cstdint>

namespace tarvek::reaction {

// The τca note's button of the concrete table opens this explanation page
// (frmHosokuHTML's index).
inline constexpr int kTauCaExplanation = 1;

TableDescription SteelAllowableDescription();    // frmKyoyoKo
TableDescription GroundBearingDescription();     // frmKyoyoJi
TableDescription ConcreteAllowableDescription(); // frmKyoyoCon

// The guideline page the concrete table opens on in the settings dialog:
// the road-bridge concrete volume (7) for the plate and block bodies (body
// types 2 to 5), the crib-frame guideline (0) otherwise.
int ConcreteAllowableStartPage(std::int16_t bodyType);

} // namespace tarvek::reaction

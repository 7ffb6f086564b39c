#pragma once
// The costs of a pattern's placement ranges for the list by range: the
// reaction-body and maintenance amounts of each range and the anchor-works
// amount of every anchor row of it, taken from the estimate of the pattern
// (its per-step lists, one step per range or per anchor row).

#include "main/data/SearchTables.h"

#include <cstdint>

namespace tarvek::estimate {
struct typRODO_RESULT;
}
namespace tarvek::anchor {
struct typANCINF;
}
namespace tarvek {
class NelvoData;
}

namespace tarvek::results {

// Writes BodyCost, MaintCost and RowCosts of the ranges in use of `bodies`
// (RangeCount of the first record) for pattern `patternIndex`, the anchor
// rows of all ranges numbered on in range order (any number of them).
// Returns the maintenance total the list by range shows (0 when
// maintenance is not estimated).
std::int32_t FillRangeCosts(layout::RangeBodyTable& bodies, layout::LayoutSearchTables& tables, int patternIndex,
                            const estimate::typRODO_RESULT& anchor, const estimate::typRODO_RESULT& frame,
                            const estimate::typRODO_RESULT& maintenance, bool maintenanceOn);

// The texts of pattern `patternIndex` that the reaction-body calculation of
// a range hands to the crib-frame drawing program: steel kind, tendon,
// inclination, drilling diameter (the automatic design's fixed one when it
// used one) and design anchor force, numbers as plain decimal texts. A
// pattern outside the tables is run-time error 9.
void SetNelvoPattern(NelvoData& nelvo, const layout::LayoutSearchTables& tables, int patternIndex,
                     const anchor::typANCINF& anchorDesign);

} // namespace tarvek::results

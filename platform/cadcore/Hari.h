#pragma once
// The outline of a beam along a centre line (a crib frame's beam of width w).

#include "platform/cadcore/Line.h"

#include <memory>

namespace tarvek::cad {

// The closed polyline enclosing `line` at w/2 on each side: flat ends square to
// the end segments, mitred corners (bevelled only where a corner is sharper
// than about 11.5°, the mitre then reaching ten times w/2), the outline as
// Polygons.h hands outlines out (counter-clockwise from its lowest-leftmost
// vertex, no repeated vertex) with the line's attributes. Null for a width of
// 0 or less, a line without a segment of any length, or a closed line (whose
// band is a ring with a hole, no single outline). Where the line loops back on
// itself the outline is the band's outer boundary. A non-finite width or
// point is CadError (NonFinite) before GEOS sees it.
std::unique_ptr<CLine> CreateHari(const CLine& line, double w);

} // namespace tarvek::cad

#pragma once
// Where the drawing window puts a command's point (no Qt: plain geometry on
// the document).
//
// Our reading of a command's auto-set flag: 1 means the command takes points,
// so the window moves the cursor onto the drawing before handing it on, by
// the snap kinds the user switched on; 0 means the command picks entities and
// gets the cursor as it is. Of the kinds found within the aperture the
// points of an entity (end, mid, centre, crossing) win over a point on its
// curve (nearest), the nearest of them first; the grid answers only when no
// entity does. Entities on hidden layers give no points.

#include "platform/cadcore/Layer.h"
#include "platform/cadcore/ObjManage.h"

namespace tarvek::cad {

namespace view_snap {
inline constexpr unsigned kEnd = 1u;      // a vertex, an arc's or an open curve's ends, a point mark
inline constexpr unsigned kMid = 2u;      // the middle of the segment under the cursor, of an arc
inline constexpr unsigned kNearest = 4u;  // the nearest point of the curve
inline constexpr unsigned kCrossing = 8u; // where two entities near the cursor cross
inline constexpr unsigned kCentre = 16u;  // a circle's, an arc's or an ellipse's centre
inline constexpr unsigned kGrid = 32u;    // the nearest grid point
inline constexpr unsigned kOff = 0u;
inline constexpr unsigned kDefault = kEnd | kMid | kCrossing | kCentre;
} // namespace view_snap

enum class SnapKind { None, End, Mid, Nearest, Crossing, Centre, Grid };

struct SnapResult {
    CDPoint point;
    SnapKind kind = SnapKind::None;
};

struct SnapSettings {
    unsigned modes = view_snap::kDefault;
    // Paper millimetres between grid points, from the sheet's lower-left
    // corner (gridOrigin); at or below 0 no grid.
    double gridPitch = 5.0;
    CDPoint gridOrigin;
};

// The snapped point for the cursor p with an aperture of `aperture` mm;
// kind None (point p) when nothing answers.
SnapResult FindSnap(const CObjManage& manage, const CLayerActivation* layers, const CDPoint& p, double aperture,
                    const SnapSettings& settings);

// Shift's constraint: p moved onto the horizontal or the vertical through
// origin, whichever lies nearer.
CDPoint ShiftConstrain(const CDPoint& p, const CDPoint& origin);

} // namespace tarvek::cad

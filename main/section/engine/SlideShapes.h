#pragma once
// Slide shapes: the slip surface and the anchorage-ground line resolved from
// their points and point shape codes into straight parts and circular arcs.
// The section view draws them, the CAD link maps the same drawing, and the
// layout search crosses its anchors with them. The search takes them from
// the section (SlipSlideShape, AnchorageSlideShape) each time, never from the
// last drawing, so an edit made after the last redraw still counts.
//
// A resolved line is a list of slide points; the part from point e to point
// e + 1 is an arc when point e's ArcStart is non-zero (its Arc holds the
// circle and the angles between which the arc runs counter-clockwise,
// whichever way the line travels), straight otherwise. The resolved points
// are the entered points except where a construction moves or drops one
// (codes 1, 4 and 5 below), so there are never more of them than entered
// points.
//
// The codes of a point and what the part of the line from that point is
// (travel runs from point i to point i + 1; "the preceding segment" is the
// straight line through points i - 1 and i, "the following segment" the one
// through points i + 1 and i + 2, taken as they stand after the constructions
// before them):
//   0 "直線"  straight to the next point.
//   1 "円E"   the arc through points i, i + 1 and i + 2 (their circumcircle),
//             from i to i + 2; point i + 1 only fixes the circle and is not a
//             resolved point, and the line goes on from point i + 2.
//   2 "円A"   the arc from point i to point i + 1 that meets the following
//             segment at i + 1 as its tangent: the centre is where the normal
//             of the following segment at i + 1 meets the perpendicular
//             bisector of i and i + 1.
//   3 "円B"   the arc that leaves the preceding segment at point i as its
//             tangent and runs to point i + 1: the centre is where the normal
//             of the preceding segment at i meets the perpendicular bisector
//             of i and i + 1.
//   4 "円C"   the arc tangent to the preceding segment at point i and to the
//             line of the following segment; the tangent point on the
//             following line moves: it replaces point i + 1 (the foot of the
//             centre on that line), and the following part starts there. The
//             centre lies on the normal of the preceding segment at i, on the
//             side the line turns to, as far from the following line as from
//             point i.
//   5 "円D"   the arc tangent to the line of the preceding segment and to
//             the following segment at point i + 1; the tangent point on the
//             preceding line moves: it replaces point i (the foot of the
//             centre on that line), so the preceding part ends there. The
//             centre lies on the normal of the following segment at i + 1,
//             as far from the preceding line as from point i + 1.
// Every arc is the one the line travels without a kink at its tangent
// points. A construction that cannot be made stays a straight part to the
// next point: points that coincide or lie on one line (1, 2, 3), parallel
// preceding and following segments (4, 5), or a missing neighbour at a line
// end (no point i + 2 for 1, 2, 4, 5; no point i - 1 for 3, 4, 5). Any other
// code is straight as well.

#include "main/data/PlaneRecords.h"
#include "main/geometry/DisplayList.h"
#include "main/geometry/PlaneGeometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tarvek::section {

struct SlopeSection;

struct typSlidePoint {
    double X = 0.0;
    double Y = 0.0;
    std::int16_t ArcStart = 0; // non-zero: an arc runs from this point to the next
    typArc2D Arc{};

    bool operator==(const typSlidePoint&) const = default;
};

// The codes of the point kinds.
enum class PointShape : std::int16_t {
    Straight = 0,         // 直線
    ThreePoints = 1,      // 円E
    ToTangent = 2,        // 円A
    FromTangent = 3,      // 円B
    TangentsMoveNext = 4, // 円C
    TangentsMovePrev = 5, // 円D
};

// The line of the points with their codes (kinds[i] for points[i]; missing
// codes count as 0) resolved as above.
std::vector<typSlidePoint> ResolveSlideShape(std::span<const typPoint2D> points, std::span<const std::int16_t> kinds);

// Lines 1 and 2 of the section with their point kinds, resolved.
std::vector<typSlidePoint> SlipSlideShape(const SlopeSection& section);
std::vector<typSlidePoint> AnchorageSlideShape(const SlopeSection& section);

// The drawing of a resolved line in the given colour: straight parts as thick
// solid lines (width 12), each arc as a thick solid arc with thin dotted
// radii (width 1) from its start point to the centre and from the centre to
// its end point. A line of one point draws nothing.
DisplayList DrawSlideShape(const std::vector<typSlidePoint>& shape, std::uint32_t colour);

} // namespace tarvek::section

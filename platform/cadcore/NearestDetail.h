#pragma once
// The nearest-point, inside and crossing measures the entities share.
// Internal to the CAD core.

#include "platform/cadcore/Geometry.h"

#include <span>

namespace tarvek::cad::nearest_detail {

// The point of the segment a-b nearest to p (flag 0); *t its place from a
// (0) to b (1). A zero-length segment answers a.
CDPoint OnSegment(const CDPoint& a, const CDPoint& b, const CDPoint& p, double* t = nullptr);

// The point of the polyline nearest to p and its distance; the closing
// segment last when closed. *index: the segment (the earlier one of equal
// distance), -1 for a single point. +infinity and nothing written when
// empty.
double OnPolyline(std::span<const CDPoint> pts, bool closed, const CDPoint& p, CDPoint& nearest, int* index = nullptr);

// The point of the arc about c of radius r, from `start` counter-clockwise
// through `sweep` (2 pi or more: the circle), nearest to p: on the arc where
// p's direction falls inside the sweep, else the nearer end (the start when
// both are as near). p at the centre answers the start point.
double OnArc(const CDPoint& c, double r, double start, double sweep, const CDPoint& p, CDPoint& nearest);

// The polygon of the points (closed from the last back to the first): 1
// inside, 0 outside; a point within kOnEdge of an edge counts as inside.
// Fewer than three points: 0.
inline constexpr double kOnEdge = 1e-9;
int InPolygon(std::span<const CDPoint> pts, const CDPoint& p);

// As OnPolyline of the closed outline, but 0 (nearest := p) inside it.
double ToFilledOutline(std::span<const CDPoint> pts, const CDPoint& p, CDPoint& nearest);

// Whether segment a-b has a point on segment c-d farther than `tolerance`
// from both c and d (IsStrokeCross's rule; a tolerance below a billionth of
// c-d's length counts as that, against rounding at the ends).
bool MeetsInside(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d, double tolerance);
bool PolylineMeetsInside(std::span<const CDPoint> pts, bool closed, const CVect& seg, double tolerance);

// Whether the arc (as OnArc's) has a point on c-d farther than `tolerance`
// from both of its ends.
bool ArcMeetsInside(const CDPoint& centre, double r, double start, double sweep, const CVect& seg, double tolerance);

} // namespace tarvek::cad::nearest_detail

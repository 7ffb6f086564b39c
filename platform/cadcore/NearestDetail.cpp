/*
 * Finds the nearest point on segments, polylines, arcs and filled outlines, and tells whether such
 * a shape meets a segment away from that segment's ends. The functions keep no state, and the
 * distance ones hand back the point through a reference. OnSegment carries OnPolyline, which in
 * turn serves the polygon test and the filled outline. MeetsInside does the same for polylines in
 * the second group, while arcs solve a quadratic of their own.
 */
#include "platform/cadcore/NearestDetail.h"

#include "platform/cadcore/CurveDetail.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvek::cad::nearest_detail {

// Projects p on the line and clamps the fraction u to the segment. From (0,0) to (10,0), the point
// (3,4) gives u = 30 / 100 = 0.3 and the answer (3,0); (12,5) gives 1.2, clamped to 1, and answers
// b.
CDPoint OnSegment(const CDPoint& a, const CDPoint& b, const CDPoint& p, double* t)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // Equal ends would divide by zero; u = 0 makes a the answer.
    double u = len2 == 0.0 ? 0.0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
    u = std::clamp(u, 0.0, 1.0);
    if (t)
        *t = u;
    // The ends exactly, so that a point beyond an end answers that vertex.
    if (u == 0.0)
        return {a.x, a.y};
    if (u == 1.0)
        return {b.x, b.y};
    return {a.x + u * dx, a.y + u * dy};
}

double OnPolyline(std::span<const CDPoint> pts, bool closed, const CDPoint& p, CDPoint& nearest, int* index)
{
    // An empty outline leaves nearest and index untouched, so the caller must look at the infinite
    // distance before using them.
    if (pts.empty())
        return std::numeric_limits<double>::infinity();
    const std::size_t n = pts.size();
    if (n == 1) {
        nearest = CDPoint(pts[0].x, pts[0].y);
        if (index)
            *index = -1;
        return Hypot(pts[0], p);
    }
    // A closed outline has one more segment, from the last point back to the first, which the
    // modulo below supplies.
    const std::size_t segments = closed ? n : n - 1;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < segments; ++i) {
        const CDPoint q = OnSegment(pts[i], pts[(i + 1) % n], p);
        const double d = Hypot(q, p);
        // Strictly less keeps the first segment on a tie: when the nearest point is the vertex
        // shared by segments 0 and 1, the index is 0.
        if (d < best) {
            best = d;
            nearest = q;
            if (index)
                *index = static_cast<int>(i);
        }
    }
    return best;
}

double OnArc(const CDPoint& c, double r, double start, double sweep, const CDPoint& p, CDPoint& nearest)
{
    const CDPoint s(c.x + r * std::cos(start), c.y + r * std::sin(start));
    // From the centre every point of the arc is equally far and there is no direction to follow; d
    // below would be zero. The start point is the agreed answer.
    if (p.x == c.x && p.y == c.y) {
        nearest = s;
        return r;
    }
    const double angle = MyAtan(c, p);
    if (sweep >= curve_detail::kTwoPi || curve_detail::AngleOnSweep(angle, start, sweep)) {
        const double d = Hypot(c, p);
        // Stretches the vector from the centre to p to length r. With centre (0,0), r = 5 and p =
        // (6,8), d is 10 and the point is (3,4).
        nearest = CDPoint(c.x + r * (p.x - c.x) / d, c.y + r * (p.y - c.y) / d);
        return std::fabs(d - r);
    }
    // When p's direction misses the sweep, the nearest point is one of the two ends; the start
    // wins a tie.
    const CDPoint e(c.x + r * std::cos(start + sweep), c.y + r * std::sin(start + sweep));
    const double ds = Hypot(s, p);
    const double de = Hypot(e, p);
    nearest = de < ds ? e : s;
    return std::min(ds, de);
}

int InPolygon(std::span<const CDPoint> pts, const CDPoint& p)
{
    const std::size_t n = pts.size();
    if (n < 3)
        return 0;
    CDPoint unused;
    // The edge is settled by distance first, since rounding could tip the crossing count either
    // way for a point on it. Such points count as inside.
    if (OnPolyline(pts, true, p, unused) <= kOnEdge)
        return 1;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const CDPoint& a = pts[i];
        const CDPoint& b = pts[j];
        // Counts crossings to the right of p. Treating each end as above or not above counts a
        // vertex level with p once for a line passing through it, and skips horizontal edges, so
        // the division below never meets b.y equal to a.y.
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x)
                inside = !inside;
        }
    }
    return inside ? 1 : 0;
}

// A point in the fill is its own nearest point at distance 0. Fewer than three points enclose
// nothing and are measured as an outline.
double ToFilledOutline(std::span<const CDPoint> pts, const CDPoint& p, CDPoint& nearest)
{
    if (pts.size() >= 3 && InPolygon(pts, p) == 1) {
        nearest = CDPoint(p.x, p.y);
        return 0.0;
    }
    return OnPolyline(pts, true, p, nearest);
}

namespace {

// Zero for parallel vectors, positive when b lies counter-clockwise from a.
double NearestCross(const CDPoint& a, const CDPoint& b)
{
    return a.x * b.y - a.y * b.x;
}

// Whether the stretch [from, to] of c-d's length (any order) reaches into
// (tol, len - tol).
bool NearestReachesInside(double from, double to, double len, double tol)
{
    if (from > to)
        std::swap(from, to);
    // The last condition requires a segment longer than twice tol. Without it, a length of 1 and a
    // tol of 0.8 would let the stretch 0 to 1 pass although nothing lies between the margins.
    return to > tol && from < len - tol && len - tol > tol;
}

} // namespace

// The two segments are not interchangeable: a touch at an end of a-b counts, one at an end of c-d
// does not.
bool MeetsInside(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d, double tolerance)
{
    const CDPoint cd(d.x - c.x, d.y - c.y);
    const double len = std::hypot(cd.x, cd.y);
    if (len == 0.0)
        return false;
    // The floor, relative to the length, keeps the ends of c-d excluded even with a tolerance of
    // 0.
    const double tol = std::max(tolerance, 1e-9 * len);
    const CDPoint ab(b.x - a.x, b.y - a.y);
    const CDPoint ca(a.x - c.x, a.y - c.y);
    const double den = NearestCross(cd, ab);
    const double scale = len * std::hypot(ab.x, ab.y);
    if (std::fabs(den) <= 1e-12 * scale || scale == 0.0) {
        // Parallel (or a point): they meet only when a-b lies on c-d's line.
        if (std::fabs(NearestCross(cd, ca)) > 1e-12 * len * std::max(len, std::hypot(ca.x, ca.y)))
            return false;
        // Positions of a and b along c-d, in drawing units from c.
        const double ta = (ca.x * cd.x + ca.y * cd.y) / len;
        const double tb = ((b.x - c.x) * cd.x + (b.y - c.y) * cd.y) / len;
        return NearestReachesInside(ta, tb, len, tol);
    }
    // a + u (b - a) = c + t (d - c).
    const double u = NearestCross(cd, ca) / den * -1.0;
    // Crossing the equation with cd removes t, and with ab removes u. For c (0,0), d (10,0), a
    // (4,-1), b (4,1), den is 20, u is 0.5 and t is 0.4, so the lines meet 4 units from c.
    const double t = NearestCross(ab, ca) / den * -1.0;
    const double slack = 1e-12;
    if (u < -slack || u > 1.0 + slack)
        return false;
    const double along = t * len;
    return along > tol && along < len - tol;
}

bool PolylineMeetsInside(std::span<const CDPoint> pts, bool closed, const CVect& seg, double tolerance)
{
    const std::size_t n = pts.size();
    // A single point goes in as a segment of no length, which MeetsInside handles in its parallel
    // branch.
    if (n == 1)
        return MeetsInside(pts[0], pts[0], seg.start, seg.end, tolerance);
    const std::size_t segments = n < 2 ? 0 : (closed ? n : n - 1);
    for (std::size_t i = 0; i < segments; ++i)
        if (MeetsInside(pts[i], pts[(i + 1) % n], seg.start, seg.end, tolerance))
            return true;
    return false;
}

bool ArcMeetsInside(const CDPoint& centre, double r, double start, double sweep, const CVect& seg, double tolerance)
{
    const CDPoint cd(seg.end.x - seg.start.x, seg.end.y - seg.start.y);
    const double len = std::hypot(cd.x, cd.y);
    if (len == 0.0)
        return false;
    const double tol = std::max(tolerance, 1e-9 * len);
    // |start + t u - centre| = r with u the unit direction.
    const CDPoint u(cd.x / len, cd.y / len);
    const CDPoint f(seg.start.x - centre.x, seg.start.y - centre.y);
    // With u of length 1 the equation becomes t² + 2bt + c = 0, and t is a distance from the
    // segment's start. For r = 5 around (0,0) and a segment from (-10,3) to (10,3), b is -10, c is
    // 84 and the roots are 6 and 14, the points (-4,3) and (4,3).
    const double b = f.x * u.x + f.y * u.y;
    const double c = f.x * f.x + f.y * f.y - r * r;
    const double disc = b * b - c;
    // Below zero the line misses the circle. Exactly zero is a tangent, which counts as meeting.
    if (disc < 0.0)
        return false;
    const double root = std::sqrt(disc);
    for (const double t : {-b - root, -b + root}) {
        if (!(t > tol && t < len - tol))
            continue;
        const CDPoint q(seg.start.x + t * u.x, seg.start.y + t * u.y);
        // The roots lie on the full circle, so each must also fall on the arc's sweep unless the
        // arc is a whole turn.
        if (sweep >= curve_detail::kTwoPi || curve_detail::AngleOnSweep(MyAtan(centre, q), start, sweep))
            return true;
    }
    return false;
}

} // namespace tarvek::cad::nearest_detail

#pragma once
// The plane geometry of the CAD core: segments and the free functions the
// entities and the commands measure and construct with. Paper millimetres,
// y up; angles in radians, counter-clockwise from the +x axis.
//
// Bad input: every function here throws CadError (kind NonFinite) when a
// coordinate, distance, angle or tolerance handed to it is NaN or infinite,
// or when a result would overflow to one, before it writes any output. A
// non-finite number therefore never comes back as a result nor lands in an
// out parameter, and the result codes below mean geometry only.
//
// Result codes of the functions that answer one: test them against the values
// given (== 1, == 3, < 0), not for truth, since the degenerate cases answer -1.

#include "platform/cadcore/CDPoint.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace tarvek::cad {

// A segment from start to end. It doubles as a box: start holds the minimum x
// and y, end the maximum (EmptyBox, ExtendBox).
class CVect {
public:
    CDPoint start;
    CDPoint end;

    CVect() = default;
    CVect(const CDPoint& s, const CDPoint& e) : start(s), end(e) {}
    CVect(double x1, double y1, double x2, double y2) : start(x1, y1), end(x2, y2) {}

    // Direction from start to end, -pi < angle <= pi (MyAtan); 0 for a
    // zero-length segment.
    double GetAngle() const;
    double GetLength() const;
    double GetWidth() const;     // |end.x - start.x|
    double GetHeigt() const;     // |end.y - start.y|
    CDPoint GetMidPoint() const; // flag of start
    void Reverse();
    // Distance from p to the nearest point of the segment (not of its line).
    double GetDistance(const CDPoint& p) const;

    CVect& operator+=(const CDPoint& d);
    CVect& operator-=(const CDPoint& d);
    // Both ends equal, in the same order (CDPoint ==, flags left out).
    bool operator==(const CVect& o) const { return start == o.start && end == o.end; }

    // The box that holds nothing yet: start (9e20, 9e20), end (-9e20, -9e20),
    // single-precision values widened as the drawings' extents have always
    // started.
    static CVect EmptyBox();
    bool IsEmptyBox() const { return start.x > end.x || start.y > end.y; }
    // Asked for at every point of every entity's box: compiled into the
    // caller, the refusal kept out of the way (RequireFinite).
    inline void ExtendBox(const CDPoint& p);
    void ExtendBox(const CVect& box);
    // Edges count as inside.
    bool BoxContains(const CDPoint& p) const;
    bool BoxIntersects(const CVect& box) const;
};

// CadError (NonFinite) naming `function` when the value or point is NaN or
// infinite: what every entity and command checks before it stores a value.
// The checks are compiled into their callers, which ask them millions of
// times; the refusal is not.
[[noreturn]] void RefuseNonFinite(const char* function);
inline void RequireFinite(const char* function, double v)
{
    if (!std::isfinite(v))
        RefuseNonFinite(function);
}
inline void RequireFinite(const char* function, const CDPoint& p)
{
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        RefuseNonFinite(function);
}

inline void CVect::ExtendBox(const CDPoint& p)
{
    RequireFinite("CVect::ExtendBox", p);
    start.x = std::min(start.x, p.x);
    start.y = std::min(start.y, p.y);
    end.x = std::max(end.x, p.x);
    end.y = std::max(end.y, p.y);
}

// Distance between two points.
double Hypot(const CDPoint& a, const CDPoint& b);

// Direction from a to b, -pi < angle <= pi; 0 when a equals b. A level
// direction to the left is +pi whatever the sign of its zero dy.
double MyAtan(const CDPoint& a, const CDPoint& b);

// The angle brought into one turn, 0 <= result < 2 pi.
double NormalizeAngle(double angle);

// The counter-clockwise turn about centre from the direction of `from` to the
// direction of `to`, 0 <= result < 2 pi (so a quarter turn clockwise is 3/2 pi).
double GetSubAngle(const CDPoint& centre, const CDPoint& from, const CDPoint& to);

// p turned about centre by angle, counter-clockwise when positive; p's flag.
CDPoint Rotate(const CDPoint& p, double angle, const CDPoint& centre);

// Distance from p to the straight line through the segment, which runs on
// beyond both ends; to the point itself for a zero-length segment.
double GetDistLP(const CVect& line, const CDPoint& p);
double GetDistLP(const CDPoint& a, const CDPoint& b, const CDPoint& p);

// The foot of the perpendicular from p onto the line through the segment, in
// foot (flag 0). 1: the foot lies on the segment, its ends included; 0: on the
// line beyond an end; -1: zero-length segment, foot := its start.
int CrossLP(const CVect& line, const CDPoint& p, CDPoint& foot);
int CrossLP(const CDPoint& a, const CDPoint& b, const CDPoint& p, CDPoint& foot);

// The crossing of the lines through two segments, in cross (flag 0). The
// result is a set of bits:
//   1  the crossing lies on the first segment,
//   2  the crossing lies on the second segment,
// so 3 is a crossing of both segments, 1 or 3 a crossing on the first, 0 a
// crossing of the two lines beyond both segments. An end counts as on its
// segment; tolerance (mm, along the segment) widens each segment by that much
// at both ends, a negative one narrows it. -1: no single crossing point (the
// segments are parallel or collinear, or one has zero length); cross is left
// unchanged then.
int CrossLL(double tolerance, const CVect& first, const CVect& second, CDPoint& cross);
int CrossLL(double tolerance, const CDPoint& a1, const CDPoint& a2, const CDPoint& b1, const CDPoint& b2,
            CDPoint& cross);

// The crossings of the circles about c1 with radius r1 and about c2 with r2.
// 2: two points; first is the one left of the direction c1 -> c2 (c1, c2,
// first counter-clockwise), second the one right of it. 1: the circles touch,
// within rounding; both outputs hold the touching point. 0: no crossing (apart,
// one inside the other, or concentric with different radii). -1: the same
// circle twice, or a negative radius. Outputs carry flag 0 and are left
// unchanged when the result is below 1.
int CrossAA(const CDPoint& c1, double r1, const CDPoint& c2, double r2, CDPoint& first, CDPoint& second);

// The point at distance d from the start towards the end, in out (flag 0);
// d may be negative (before the start) or beyond the length. 1: the point
// lies on the segment, its ends included; 0: beyond an end; -1: zero-length
// segment, out := its start.
int OnLineP(const CVect& seg, double d, CDPoint& out);
int OnLineP(const CDPoint& a, const CDPoint& b, double d, CDPoint& out);

// 1 when p lies within tolerance (mm) of the segment, else 0.
int IsPointInVect(const CVect& seg, const CDPoint& p, double tolerance);

// Which of p1 and p2 lies nearer to ref: 1 or 2; 0 when both are as near.
int NearDist(const CDPoint& ref, const CDPoint& p1, const CDPoint& p2);

// Signed area of the polygon of the first n points, closed from the last back
// to the first (a repeated first point changes nothing): positive when they
// run counter-clockwise, negative when clockwise, 0 for fewer than three
// points or when all lie on one line.
double CoordArea(const CDPoint* points, int n);
double CoordArea(std::span<const CDPoint> points);

// The parallel of a polyline at signed distance d: +d lies left of the
// direction of travel (above a line running in +x), -d right of it. Each
// segment is moved along its normal; neighbouring moved segments meet at
// their crossing (mitred corners), a straight run keeps one vertex, and a
// turn back on itself keeps both moved ends. A polyline whose last point
// equals its first is closed and its first corner is mitred too. Repeated
// points are passed over. Every vertex keeps the flag of the vertex it comes
// from. Returns 1 with dst replaced by the parallel, 0 with dst emptied when
// src has fewer than two distinct points.
int ConnectPara(double d, std::span<const CDPoint> src, std::vector<CDPoint>& dst);

} // namespace tarvek::cad

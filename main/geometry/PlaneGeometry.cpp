/*
 * Computes crossings, feet, offsets and directions for the section from plain coordinates, without
 * shared state. VectorAngle is the base for most directions: the offsets, the point along a
 * segment and the rounded angle functions go through it. Some results pass through text rounding
 * and others stay raw, and the two kinds are not interchangeable where a caller compares values
 * exactly. Functions that return a code or count may write their output points even when the
 * result is 0, so the return value has to be read first.
 */
#include "main/geometry/PlaneGeometry.h"

#include "common/CommonEvent.h"
#include "common/VbError.h"
#include "common/vb.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace tarvek::section {

namespace {

bool nearlyEqual(double a, double b)
{
    return CommonEvent::CompareWithOperator(a, "=", b);
}

bool strictlyBetween(double v, double a, double b)
{
    return std::min(a, b) < v && v < std::max(a, b);
}

bool between(double v, double a, double b)
{
    return std::min(a, b) <= v && v <= std::max(a, b);
}

} // namespace

double RoundThroughText(double v)
{
    return vb::CDbl(vb::CStr(v));
}

namespace QstbIn {

double VectorAngle(double dy, double dx)
{
    // The arctangent covers only the right half plane, so the quadrant is restored afterwards. For
    // dy = 1 and dx = -1 it gives -pi/4, and adding pi yields 3 pi/4. A downward vector to the
    // right gets a full turn instead, to stay non-negative.
    double angle = 0.0;
    if (dx != 0.0)
        angle = std::atan(dy / dx);
    else
        angle = dy > 0.0 ? kSectionHalfPi : 3.0 * kSectionHalfPi;
    if (dx > 0.0 && dy < 0.0)
        angle += kSectionTwoPi;
    else if (dx < 0.0)
        angle += kSectionPi;
    return angle;
}

double PointAngle(const typPoint2D& from, const typPoint2D& to)
{
    return RoundThroughText(VectorAngle(to.Y - from.Y, to.X - from.X));
}

double SegmentAngle(const typSegment2D& segment)
{
    return RoundThroughText(VectorAngle(segment.Y2 - segment.Y1, segment.X2 - segment.X1));
}

int SegmentArcIntersection(const typArc2D& arc, const typSegment2D& s, typPoint2D& p1, typPoint2D& p2)
{
    // A segment without length has no direction, and the divisions by length below need one.
    if (nearlyEqual(s.X1, s.X2) && nearlyEqual(s.Y1, s.Y2))
        return 0;
    const double dx = s.X2 - s.X1;
    const double dy = s.Y2 - s.Y1;
    const double length = RoundThroughText(std::sqrt(dx * dx + dy * dy));
    // h is the distance from the centre to the segment's line. Rounding it keeps a touching line
    // from missing the arc through noise in the last binary digits, and the test against R keeps
    // the square root below from going negative.
    const double h = RoundThroughText(std::abs((arc.CY - s.Y1) * dx / length - (arc.CX - s.X1) * dy / length));
    if (h > arc.R)
        return 0;
    const double halfChord = std::sqrt(arc.R * arc.R - h * h);
    // t is the distance along the line from the first end to the foot of the centre. The two
    // candidates lie half a chord before and after that foot, so the first is the one met earlier
    // along the segment.
    const double t = (arc.CY - s.Y1) * dy / length + (arc.CX - s.X1) * dx / length;
    const double fx = s.X1 + dx * t / length;
    const double fy = s.Y1 + dy * t / length;
    const typPoint2D candidates[2] = {
        {RoundThroughText(fx - dx * halfChord / length), RoundThroughText(fy - dy * halfChord / length)},
        {RoundThroughText(fx + dx * halfChord / length), RoundThroughText(fy + dy * halfChord / length)}};

    double start = arc.StartAngle;
    double end = arc.EndAngle;
    // VectorAngle yields no negative angles, so negative arc limits are lifted by one turn to be
    // comparable with it.
    if (start < 0.0)
        start += kSectionTwoPi;
    if (end < 0.0)
        end += kSectionTwoPi;
    // The position is tested on the axis where the segment is longer. On a nearly level segment
    // the Y range is so thin that the rounding of a candidate could push it outside.
    const bool steep = std::abs(dy) >= std::abs(dx);
    auto valid = [&](const typPoint2D& c) {
        const bool onSegment = steep ? between(c.Y, s.Y1, s.Y2) : between(c.X, s.X1, s.X2);
        const double angle = VectorAngle(c.Y - arc.CY, c.X - arc.CX);
        // When start is not below end, the arc runs through angle 0: from 5 to 1 it accepts 5.5
        // and 0.5 but not 3. Equal limits accept every angle.
        const bool onArc = start < end ? (start <= angle && angle <= end) : (angle >= start || angle <= end);
        return onSegment && onArc;
    };
    const bool first = valid(candidates[0]);
    const bool second = valid(candidates[1]);
    // Both points are written even when neither candidate is valid, so only the returned count
    // tells whether they mean anything.
    p1 = first ? candidates[0] : candidates[1];
    p2 = candidates[1];
    return (first ? 1 : 0) + (second ? 1 : 0);
}

} // namespace QstbIn

namespace MathModule {

int SegmentIntersection(int mode, const typSegment2D& a, const typSegment2D& b, typPoint2D& out)
{
    const typPoint2D a1{a.X1, a.Y1};
    const typPoint2D a2{a.X2, a.Y2};
    const typPoint2D b1{b.X1, b.Y1};
    const typPoint2D b2{b.X2, b.Y2};
    // A shared end is settled before any arithmetic, so rounding cannot turn it into a near miss.
    // Mode 0 returns 0 here but still writes the point.
    if (a1 == b1 || a1 == b2) {
        out = a1;
        return mode * 3;
    }
    if (a2 == b1 || a2 == b2) {
        out = a2;
        return mode * 3;
    }
    if ((a.X1 == a.X2 && b.X1 == b.X2) || (a.Y1 == a.Y2 && b.Y1 == b.Y2))
        return 0;

    // c1 and c2 tell on which side of a's line the ends of b lie, c3 and c4 the same for a against
    // b's line. A negative product means opposite sides. For a from (0, 0) to (4, 0) and b from
    // (1, 1) to (1, 3), p is 48 and q is -12, so the code is 2 and the meeting point is (1, 0).
    const double c1 = (a.X2 - a.X1) * (b.Y1 - a.Y1) - (b.X1 - a.X1) * (a.Y2 - a.Y1);
    const double c2 = (a.X2 - a.X1) * (b.Y2 - a.Y1) - (b.X2 - a.X1) * (a.Y2 - a.Y1);
    const double c3 = (b.X2 - b.X1) * (a.Y1 - b.Y1) - (a.X1 - b.X1) * (b.Y2 - b.Y1);
    const double c4 = (b.X2 - b.X1) * (a.Y2 - b.Y1) - (a.X2 - b.X1) * (b.Y2 - b.Y1);
    const double p = c1 * c2;
    const double q = c3 * c4;
    int code = 0;
    if (mode == 0) {
        if (p < 0 && q < 0)
            code = 3;
        else if (p > 0 && q < 0)
            code = 2;
        else if (p < 0 && q > 0)
            code = 1;
    } else if (mode == 1) {
        // A product of 0 means an end lies on the other line, which this mode accepts as reaching
        // it.
        if (p <= 0 && q <= 0)
            code = 3;
        else if (p > 0 && q <= 0)
            code = 2;
        else if (p <= 0 && q > 0)
            code = 1;
    }

    // Vertical segments have no finite slope, so the meeting point is read off the other line at
    // their X. The code is already decided and is not changed by this.
    const bool aVertical = nearlyEqual(a.X1, a.X2);
    const bool bVertical = nearlyEqual(b.X1, b.X2);
    if (aVertical && bVertical)
        return 0;
    if (aVertical) {
        const double mB = (b.Y2 - b.Y1) / (b.X2 - b.X1);
        out = {a.X1, mB * a.X1 + b.Y1 - mB * b.X1};
        return code;
    }
    if (bVertical) {
        const double mA = (a.Y2 - a.Y1) / (a.X2 - a.X1);
        out = {b.X1, mA * b.X1 + a.Y1 - mA * a.X1};
        return code;
    }
    const double mA = (a.Y2 - a.Y1) / (a.X2 - a.X1);
    const double mB = (b.Y2 - b.Y1) / (b.X2 - b.X1);
    // Nearly equal slopes return 0 whatever code was found above, since the division by their
    // difference would throw the point far away.
    if (nearlyEqual(mA, mB))
        return 0;
    const double kA = a.Y1 - mA * a.X1;
    const double kB = b.Y1 - mB * b.X1;
    const double x = (kB - kA) / (mA - mB);
    out = {x, mA * x + kA};
    return code;
}

int PerpendicularFoot(const typPoint2D& p, const typSegment2D& s, typPoint2D& foot)
{
    // Upright and level segments are handled apart because the slope m, or its perpendicular -1 /
    // m, would divide by zero or nearly so.
    if (nearlyEqual(s.X1, s.X2)) {
        foot = {s.X1, p.Y};
        return strictlyBetween(p.Y, s.Y1, s.Y2) ? 1 : 0;
    }
    if (nearlyEqual(s.Y1, s.Y2)) {
        foot = {p.X, s.Y1};
        return strictlyBetween(p.X, s.X1, s.X2) ? 1 : 0;
    }
    const double m = (s.Y2 - s.Y1) / (s.X2 - s.X1);
    const double n = -1.0 / m;
    const double k1 = s.Y1 - m * s.X1;
    const double k2 = p.Y - n * p.X;
    const double x = (k2 - k1) / (m - n);
    foot = {x, m * x + k1};
    // The segment is neither upright nor level here, so X alone decides whether the foot lies
    // inside.
    return strictlyBetween(x, s.X1, s.X2) ? 1 : 0;
}

double PointDistance(const typPoint2D& p, const typPoint2D& q)
{
    const double dx = q.X - p.X;
    const double dy = q.Y - p.Y;
    return RoundThroughText(std::sqrt(dx * dx + dy * dy));
}

double SegmentLength(const typSegment2D& s)
{
    const double dx = std::abs(s.X2 - s.X1);
    const double dy = std::abs(s.Y2 - s.Y1);
    return std::sqrt(dx * dx + dy * dy);
}

void OffsetSegment(const typSegment2D& source, typSegment2D& moved, double d)
{
    // A quarter turn counter-clockwise points to the left: a segment from (0, 0) to (10, 0) with d
    // = 2 moves up to y = 2. A negative d moves it to the right.
    const double a = QstbIn::VectorAngle(source.Y2 - source.Y1, source.X2 - source.X1) + kSectionHalfPi;
    const double mx = d * std::cos(a);
    const double my = d * std::sin(a);
    moved = {source.X1 + mx, source.Y1 + my, source.X2 + mx, source.Y2 + my};
}

int OffsetPolyline(std::span<const typPoint2D> points, double d, int side, std::span<typPoint2D> out)
{
    std::vector<typPoint2D> kept;
    // A repeated point would form a segment without length, whose direction defaults to straight
    // down and would spoil the corners next to it.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (i == 0 || points[i].X != points[i - 1].X || points[i].Y != points[i - 1].Y)
            kept.push_back(points[i]);
    const int k = static_cast<int>(kept.size());
    if (k < 2)
        return k;
    if (out.size() < kept.size())
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");

    const double sign = side == 1 ? 1.0 : -1.0;
    std::vector<typSegment2D> moved;
    for (int i = 0; i + 1 < k; ++i) {
        const typPoint2D& p = kept[static_cast<std::size_t>(i)];
        const typPoint2D& q = kept[static_cast<std::size_t>(i) + 1];
        const double a = NormalizeAngle(QstbIn::VectorAngle(q.Y - p.Y, q.X - p.X) + kSectionHalfPi);
        const double vx = d * sign * std::cos(a);
        const double vy = d * sign * std::sin(a);
        moved.push_back({p.X + vx, p.Y + vy, q.X + vx, q.Y + vy});
    }
    out[0] = {moved.front().X1, moved.front().Y1};
    // The crossing code is ignored because a corner needs the meeting point of the lines even
    // where the moved segments stop short. For (0, 0), (10, 0), (10, 10) moved left by 1, the
    // lines y = 1 and x = 9 meet at (9, 1).
    for (std::size_t i = 0; i + 1 < moved.size(); ++i)
        SegmentIntersection(1, moved[i], moved[i + 1], out[i + 1]);
    out[static_cast<std::size_t>(k) - 1] = {moved.back().X2, moved.back().Y2};
    return k;
}

double NormalizeAngle(double a)
{
    while (a < 0.0)
        a += kSectionTwoPi;
    while (a >= kSectionTwoPi)
        a -= kSectionTwoPi;
    return a;
}

typPoint2D PolarPoint(const typPoint2D& origin, double a, double d)
{
    return {origin.X + d * std::cos(a), origin.Y - d * std::sin(a)};
}

typPoint2D PointAlongSegment(const typSegment2D& s, double d)
{
    const double a = QstbIn::VectorAngle(s.Y2 - s.Y1, s.X2 - s.X1);
    // PolarPoint measures clockwise and VectorAngle counter-clockwise, hence the sign change.
    return PolarPoint({s.X1, s.Y1}, -a, d);
}

std::array<typPoint2D, 4> BarRectangle(const typPoint2D& start, double a, double w, double L)
{
    const typPoint2D end{start.X + L * std::cos(a), start.Y - L * std::sin(a)};
    // (cos b, sin b) equals (sin a, cos a), which is perpendicular to the bar's direction (cos a,
    // -sin a). With a = 0, w = 2 and L = 5 from (0, 0), the corners are (0, 1), (0, -1), (5, -1)
    // and (5, 1), in order round the outline.
    const double b = kSectionHalfPi - a;
    const double vx = w / 2.0 * std::cos(b);
    const double vy = w / 2.0 * std::sin(b);
    return {typPoint2D{start.X + vx, start.Y + vy}, typPoint2D{start.X - vx, start.Y - vy},
            typPoint2D{end.X - vx, end.Y - vy}, typPoint2D{end.X + vx, end.Y + vy}};
}

bool RayArcIntersection(const typPoint2D& origin, double a, const typArc2D& arc, int side, typPoint2D& point,
                        double& tangentAngle)
{
    // Taking pi - a mirrors the ray about the vertical: it drops just as steeply but runs to the
    // left.
    const double rayAngle = side == 1 ? a : kSectionPi - a;
    const typPoint2D far = PolarPoint(origin, rayAngle, 10000.0);
    const typSegment2D ray{origin.X, origin.Y, far.X, far.Y};
    typPoint2D p1{};
    typPoint2D p2{};
    if (QstbIn::SegmentArcIntersection(arc, ray, p1, p2) != 1)
        return false;
    point = p1;
    const double c = QstbIn::PointAngle({arc.CX, arc.CY}, p1);
    // u is how far the radius to the crossing dips below the horizontal on the ray's side. A
    // crossing at 7 pi/4 on side 1, or at 5 pi/4 on the other, gives u = pi/4 and a tangent angle
    // of pi/4.
    const double u = side == 1 ? kSectionTwoPi - c : c - kSectionPi;
    tangentAngle = kSectionHalfPi - u;
    return true;
}

} // namespace MathModule

} // namespace tarvek::section

#pragma once
// Plane geometry of the slope section: crossings of segments and arcs,
// perpendicular feet, distances, parallel offsets, polar points and the bar
// outline of an anchor. The section input, the layout search and the CAD
// link all call these, and their results (drawn points, free lengths, the
// crossing numbering the user picks from) depend on the exact formulas,
// argument orders and rounding kept here, so nothing is "improved":
//
// - pi is the 15-digit 3.14159265358979 the original used, not M_PI;
// - where a result is "rounded" it is passed through its 15-significant-digit
//   text and read back (RoundThroughText);
// - tolerant comparisons use 1e-6 through CommonEvent::CompareWithOperator;
// - angles are radians counter-clockwise from +x unless a function says
//   otherwise (PolarPoint and BarRectangle measure clockwise, y up, as the
//   anchor code expects).
//
// Coordinates are section metres, x to the right, y up. Nothing keeps state.

#include "main/data/PlaneRecords.h"

#include <array>
#include <span>
#include <type_traits>

namespace tarvek::section {

// A segment from (X1, Y1) to (X2, Y2); its direction runs from the first end
// to the second.
struct typSegment2D {
    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;

    bool operator==(const typSegment2D&) const = default;
};

// A circular arc: centre, radius and the angles between which it runs
// counter-clockwise from StartAngle to EndAngle (radians from +x).
struct typArc2D {
    double CX = 0.0;
    double CY = 0.0;
    double R = 0.0;
    double StartAngle = 0.0;
    double EndAngle = 0.0;

    bool operator==(const typArc2D&) const = default;
};

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typSegment2D>
void forEachField(R& r, V&& visit)
{
    visit("X1", r.X1);
    visit("Y1", r.Y1);
    visit("X2", r.X2);
    visit("Y2", r.Y2);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, typArc2D>
void forEachField(R& r, V&& visit)
{
    visit("CX", r.CX);
    visit("CY", r.CY);
    visit("R", r.R);
    visit("StartAngle", r.StartAngle);
    visit("EndAngle", r.EndAngle);
}

inline constexpr double kSectionPi = 3.14159265358979;
inline constexpr double kSectionHalfPi = kSectionPi / 2.0; // 1.570796326794895
inline constexpr double kSectionTwoPi = kSectionPi * 2.0;  // 6.28318530717958

// The Double through its 15-significant-digit text and back.
double RoundThroughText(double v);

// The angle and arc helpers the polygon module carried.
namespace QstbIn {

// Direction of the vector (dx, dy) in [0, 2 pi), dy first. A vertical or zero
// vector with dy <= 0 is 3 pi / 2. Not rounded.
double VectorAngle(double dy, double dx);
// VectorAngle of to - from, rounded.
double PointAngle(const typPoint2D& from, const typPoint2D& to);
// VectorAngle of the segment's direction, rounded.
double SegmentAngle(const typSegment2D& segment);

// Crossings of the segment with the arc (an arc from 0 to 2 pi, or any arc
// whose angles meet, is the full circle): 0, 1 or 2. With 1 the crossing is
// in p1; with 2 the one nearer the segment's first end is p1. A touching
// segment gives two equal crossings. A segment shorter than 1e-6 both ways,
// or a line farther than R from the centre, gives 0 and writes nothing.
int SegmentArcIntersection(const typArc2D& arc, const typSegment2D& segment, typPoint2D& p1, typPoint2D& p2);

} // namespace QstbIn

namespace MathModule {

// Crossing code of two segments, and the meeting point of their carrier lines
// in out:
//   3 the segments cross, 2 the line of b crosses a but b stops short,
//   1 the line of a crosses b but a stops short, 0 neither.
// Mode 1 counts touching ends (every caller of the system passes 1), mode 0
// does not; another mode gives 0. Segments sharing an end exactly give
// mode * 3 with that end. Parallel lines (slopes equal within 1e-6), or two
// exactly vertical or exactly horizontal segments, give 0 and leave out
// unchanged. Segments whose lines meet outside both still get the point.
int SegmentIntersection(int mode, const typSegment2D& a, const typSegment2D& b, typPoint2D& out);

// Foot of the perpendicular from p onto the segment's line, written always;
// 1 when it lies strictly inside the segment, 0 on an end or beyond.
int PerpendicularFoot(const typPoint2D& p, const typSegment2D& segment, typPoint2D& foot);

// Distance of two points, rounded.
double PointDistance(const typPoint2D& p, const typPoint2D& q);
// Length of the segment, not rounded.
double SegmentLength(const typSegment2D& segment);

// The segment moved by d to the left of its direction.
void OffsetSegment(const typSegment2D& source, typSegment2D& moved, double d);

// The polyline moved parallel by d: to the left of its direction when side is
// 1, to the right otherwise. Consecutive points that are exactly equal are
// dropped first; corners are the meeting points of successive moved
// segments. out receives the k kept points (out[0] the moved start) and must
// hold them (else run-time error 9); a corner whose moved segments are
// parallel keeps what the caller left in out. Returns k (1 when every point
// coincides: nothing is written then; 0 for no points).
int OffsetPolyline(std::span<const typPoint2D> points, double d, int side, std::span<typPoint2D> out);

// The angle brought into [0, 2 pi).
double NormalizeAngle(double a);

// (origin.X + d cos a, origin.Y - d sin a): a is measured clockwise.
typPoint2D PolarPoint(const typPoint2D& origin, double a, double d);

// The point at distance d from the segment's first end towards its second
// (a negative d lies behind the first end; a zero-length segment points
// straight down).
typPoint2D PointAlongSegment(const typSegment2D& segment, double d);

// Outline of a bar of width w and length L from start in the clockwise
// direction a: start + v, start - v, end - v, end + v.
std::array<typPoint2D, 4> BarRectangle(const typPoint2D& start, double a, double w, double L);

// The ray of 10000 m from origin at angle a below the horizontal (to the
// right for side 1, to the left otherwise) against the arc. True only when it
// meets the arc exactly once; then point is the crossing and tangentAngle the
// arc's tangent angle there. Otherwise point and tangentAngle are unchanged.
bool RayArcIntersection(const typPoint2D& origin, double a, const typArc2D& arc, int side, typPoint2D& point,
                        double& tangentAngle);

} // namespace MathModule

} // namespace tarvek::section

// The crossing points of two entities: what cutting a line at the other
// lines, placing anchor marks at the frame's crossings and probing for a
// boundary work with. Both entities are taken apart into segments and circle
// arcs; each pair of pieces gives its points.

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/CurveDetail.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Spline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvek::cad {
namespace {

// Points this close (mm) count as one: the crossing at a shared vertex of two
// segments is found on both.
constexpr double kCrossPointsSame = 1e-9;

struct CrossPointsPiece {
    bool arc = false;
    CDPoint a; // segment start
    CDPoint b; // segment end
    CDPoint centre;
    double radius = 0.0;
    double start = 0.0;
    double sweep = 0.0;
    CDPoint arcStart;
    CDPoint arcEnd;
};

void CrossPointsAddChain(const std::vector<CDPoint>& points, bool closed, std::vector<CrossPointsPiece>& out)
{
    const std::size_t n = points.size();
    if (n < 2)
        return;
    const std::size_t segments = closed && n >= 3 ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const CDPoint& a = points[i];
        const CDPoint& b = points[(i + 1) % n];
        if (a == b)
            continue;
        CrossPointsPiece piece;
        piece.a = a;
        piece.b = b;
        out.push_back(piece);
    }
}

std::vector<CrossPointsPiece> CrossPointsPieces(const CStroke& s)
{
    std::vector<CrossPointsPiece> out;
    if (const auto* curve = dynamic_cast<const CCurveLine*>(&s)) {
        CrossPointsAddChain(curve->GetCurvePoints(), false, out);
    } else if (const auto* line = dynamic_cast<const CLine*>(&s)) {
        CrossPointsAddChain(line->GetPointArray(), line->IsClosed(), out);
    } else if (const auto* arc = dynamic_cast<const CArc*>(&s)) {
        if (arc->GetRad() > 0.0) {
            CrossPointsPiece piece;
            piece.arc = true;
            piece.centre = arc->GetOri();
            piece.radius = arc->GetRad();
            piece.start = arc->GetAngleS();
            piece.sweep = arc->GetSweep();
            piece.arcStart = arc->GetStartPoint();
            piece.arcEnd = arc->GetEndPoint();
            out.push_back(piece);
        }
    } else if (const auto* ellipse = dynamic_cast<const CEllipse*>(&s)) {
        CrossPointsAddChain(ellipse->GetCurvePoints(), false, out);
    }
    return out;
}

bool CrossPointsOnArc(const CrossPointsPiece& arc, const CDPoint& p)
{
    if (Hypot(p, arc.arcStart) <= kCrossPointsSame || Hypot(p, arc.arcEnd) <= kCrossPointsSame)
        return true;
    return curve_detail::AngleOnSweep(MyAtan(arc.centre, p), arc.start, arc.sweep);
}

void CrossPointsAdd(const CDPoint& p, std::vector<CDPoint>& out)
{
    for (const CDPoint& q : out)
        if (Hypot(q, p) <= kCrossPointsSame)
            return;
    out.emplace_back(p.x, p.y);
}

void CrossPointsSegSeg(const CrossPointsPiece& s, const CrossPointsPiece& t, std::vector<CDPoint>& out)
{
    CDPoint x;
    if (CrossLL(0.0, s.a, s.b, t.a, t.b, x) == 3)
        CrossPointsAdd(x, out);
}

// The segment's points on the circle, along the segment from its start.
void CrossPointsSegArc(const CrossPointsPiece& s, const CrossPointsPiece& arc, std::vector<CDPoint>& out)
{
    const double len = Hypot(s.a, s.b);
    const CDPoint dir = (s.b - s.a) / len;
    CDPoint foot;
    CrossLP(s.a, s.b, arc.centre, foot);
    const double h = Hypot(foot, arc.centre);
    const double r = arc.radius;
    const double slack = kCrossPointsSame * std::max(1.0, r);
    if (h > r + slack)
        return;
    const double half = std::sqrt(std::max(0.0, r * r - h * h));
    CDPoint candidates[2] = {foot - dir * half, foot + dir * half};
    const int count = half <= slack ? 1 : 2;
    if (count == 1)
        candidates[0] = foot;
    for (int i = 0; i < count; ++i) {
        const CDPoint& p = candidates[i];
        const double along = (p.x - s.a.x) * dir.x + (p.y - s.a.y) * dir.y;
        if (along < -kCrossPointsSame || along > len + kCrossPointsSame)
            continue;
        if (CrossPointsOnArc(arc, p))
            CrossPointsAdd(p, out);
    }
}

void CrossPointsArcArc(const CrossPointsPiece& u, const CrossPointsPiece& v, std::vector<CDPoint>& out)
{
    CDPoint first;
    CDPoint second;
    const int found = CrossAA(u.centre, u.radius, v.centre, v.radius, first, second);
    if (found < 1)
        return;
    if (CrossPointsOnArc(u, first) && CrossPointsOnArc(v, first))
        CrossPointsAdd(first, out);
    if (found == 2 && CrossPointsOnArc(u, second) && CrossPointsOnArc(v, second))
        CrossPointsAdd(second, out);
}

std::vector<CDPoint> CrossPointsOf(const CStroke& one, const CStroke& other)
{
    std::vector<CDPoint> out;
    if (&one == &other)
        return out;
    const std::vector<CrossPointsPiece> mine = CrossPointsPieces(one);
    const std::vector<CrossPointsPiece> theirs = CrossPointsPieces(other);
    for (const CrossPointsPiece& p : mine) {
        std::vector<CDPoint> found;
        for (const CrossPointsPiece& q : theirs) {
            if (!p.arc && !q.arc)
                CrossPointsSegSeg(p, q, found);
            else if (!p.arc)
                CrossPointsSegArc(p, q, found);
            else if (!q.arc)
                CrossPointsSegArc(q, p, found);
            else
                CrossPointsArcArc(p, q, found);
        }
        // In the order the piece runs: from its start along a segment, from
        // the start angle round an arc.
        const auto along = [&p](const CDPoint& x) {
            if (!p.arc)
                return Hypot(p.a, x);
            // The start itself by rounding just below it would sort last.
            return Hypot(p.arcStart, x) <= kCrossPointsSame ? 0.0 : NormalizeAngle(MyAtan(p.centre, x) - p.start);
        };
        std::stable_sort(found.begin(), found.end(),
                         [&along](const CDPoint& x, const CDPoint& y) { return along(x) < along(y); });
        for (const CDPoint& x : found)
            CrossPointsAdd(x, out);
    }
    return out;
}

} // namespace

std::vector<CDPoint> CLine::MakeCrossPointArray(const CStroke& other) const
{
    return CrossPointsOf(*this, other);
}

std::vector<CDPoint> CArc::MakeCrossPointArray(const CStroke& other) const
{
    return CrossPointsOf(*this, other);
}

} // namespace tarvek::cad

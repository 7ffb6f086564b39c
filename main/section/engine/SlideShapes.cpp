#include "main/section/engine/SlideShapes.h"

#include "main/data/SectionData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace tarvek::section {

namespace {

struct Vec {
    double x = 0.0;
    double y = 0.0;
};

Vec operator-(const typPoint2D& a, const typPoint2D& b)
{
    return {a.X - b.X, a.Y - b.Y};
}

typPoint2D operator+(const typPoint2D& p, const Vec& v)
{
    return {p.X + v.x, p.Y + v.y};
}

Vec scaled(const Vec& v, double s)
{
    return {v.x * s, v.y * s};
}

double dot(const Vec& a, const Vec& b)
{
    return a.x * b.x + a.y * b.y;
}

double cross(const Vec& a, const Vec& b)
{
    return a.x * b.y - a.y * b.x;
}

double length(const Vec& v)
{
    return std::hypot(v.x, v.y);
}

// Directions closer than this (as the sine of the angle between them) count
// as one line: the construction would put the centre out of all proportion.
constexpr double kStraightSine = 1e-9;

std::optional<Vec> unit(const Vec& v)
{
    const double l = length(v);
    if (l == 0.0)
        return std::nullopt;
    return Vec{v.x / l, v.y / l};
}

// The left normal of a direction.
Vec leftNormal(const Vec& t)
{
    return {-t.y, t.x};
}

double angleOf(const typPoint2D& centre, const typPoint2D& p)
{
    return QstbIn::VectorAngle(p.Y - centre.Y, p.X - centre.X);
}

// The arc record of the travel from `from` to `to` round centre, counter-
// clockwise when ccw, else clockwise (then the record runs from `to` back).
typArc2D arcOf(const typPoint2D& centre, double radius, const typPoint2D& from, const typPoint2D& to, bool ccw)
{
    const double a = angleOf(centre, from);
    const double b = angleOf(centre, to);
    return ccw ? typArc2D{centre.X, centre.Y, radius, a, b} : typArc2D{centre.X, centre.Y, radius, b, a};
}

// The travel round centre at p, leaving p in direction t: counter-clockwise
// when the centre lies to the left of t.
bool travelsCounterClockwise(const typPoint2D& centre, const typPoint2D& p, const Vec& t)
{
    return cross(t, centre - p) > 0.0;
}

bool nearlyParallel(const Vec& a, const Vec& b)
{
    return std::abs(cross(a, b)) <= kStraightSine * length(a) * length(b);
}

// 1: the circumcircle of a, b, c.
std::optional<typSlidePoint> threePointArc(const typPoint2D& a, const typPoint2D& b, const typPoint2D& c)
{
    const Vec ab = b - a;
    const Vec bc = c - b;
    const Vec ac = c - a;
    if (length(ab) == 0.0 || length(bc) == 0.0 || length(ac) == 0.0 || nearlyParallel(ab, bc))
        return std::nullopt;
    const double d = 2.0 * cross(ab, ac);
    const double ab2 = dot(ab, ab);
    const double ac2 = dot(ac, ac);
    const Vec offset{(ac.y * ab2 - ab.y * ac2) / d, (ab.x * ac2 - ac.x * ab2) / d};
    const typPoint2D centre = a + offset;
    const bool ccw = cross(ab, bc) > 0.0;
    return typSlidePoint{a.X, a.Y, 1, arcOf(centre, length(offset), a, c, ccw)};
}

// 2: from p to q, tangent at q to the direction t of the following segment.
std::optional<typSlidePoint> arcToTangent(const typPoint2D& p, const typPoint2D& q, const Vec& following)
{
    const auto t = unit(following);
    const Vec d = q - p;
    if (!t || length(d) == 0.0 || nearlyParallel(d, *t))
        return std::nullopt;
    const Vec n = leftNormal(*t);
    const double s = -dot(d, d) / (2.0 * dot(n, d));
    const typPoint2D centre = q + scaled(n, s);
    // arriving at q in direction t: counter-clockwise when the centre is left of t
    const bool ccw = s > 0.0;
    return typSlidePoint{p.X, p.Y, 1, arcOf(centre, std::abs(s), p, q, ccw)};
}

// 3: from p, tangent there to the direction t of the preceding segment, to q.
std::optional<typSlidePoint> arcFromTangent(const typPoint2D& p, const typPoint2D& q, const Vec& preceding)
{
    const auto t = unit(preceding);
    const Vec d = q - p;
    if (!t || length(d) == 0.0 || nearlyParallel(d, *t))
        return std::nullopt;
    const Vec n = leftNormal(*t);
    const double s = dot(d, d) / (2.0 * dot(n, d));
    const typPoint2D centre = p + scaled(n, s);
    return typSlidePoint{p.X, p.Y, 1, arcOf(centre, std::abs(s), p, q, travelsCounterClockwise(centre, p, *t))};
}

// The circle tangent to the line with direction `fixedDir` at `fixed`, and to
// the other line through `onOther` with direction `otherDir`; the centre is
// fixed + s * leftNormal(fixedDir) and the tangent point on the other line
// is returned in `touch`. Both lines are taken in the direction of travel.
std::optional<double> tangentCircle(const typPoint2D& fixed, const Vec& fixedDir, const typPoint2D& onOther,
                                    const Vec& otherDir, typPoint2D& touch)
{
    const auto t1 = unit(fixedDir);
    const auto t2 = unit(otherDir);
    if (!t1 || !t2 || nearlyParallel(*t1, *t2))
        return std::nullopt;
    const Vec n1 = leftNormal(*t1);
    const Vec n2 = leftNormal(*t2);
    // the centre keeps the same side of both lines, at the distance |s|
    const double s = dot(n2, fixed - onOther) / (1.0 - dot(n1, n2));
    if (s == 0.0 || !std::isfinite(s))
        return std::nullopt;
    const typPoint2D centre = fixed + scaled(n1, s);
    touch = centre + scaled(n2, -s);
    return s;
}

} // namespace

std::vector<typSlidePoint> ResolveSlideShape(std::span<const typPoint2D> points, std::span<const std::int16_t> kinds)
{
    std::vector<typPoint2D> p(points.begin(), points.end());
    const std::size_t n = p.size();
    auto kindAt = [&](std::size_t i) {
        return i < kinds.size() ? static_cast<PointShape>(kinds[i]) : PointShape::Straight;
    };

    std::vector<typSlidePoint> shape;
    std::size_t i = 0;
    while (i < n) {
        const bool hasPrev = i >= 1;
        const bool hasNext = i + 1 < n;
        const bool hasNextNext = i + 2 < n;
        std::optional<typSlidePoint> arc;
        std::size_t next = i + 1;
        switch (kindAt(i)) {
        case PointShape::ThreePoints:
            if (hasNextNext) {
                arc = threePointArc(p[i], p[i + 1], p[i + 2]);
                if (arc)
                    next = i + 2;
            }
            break;
        case PointShape::ToTangent:
            if (hasNextNext)
                arc = arcToTangent(p[i], p[i + 1], p[i + 2] - p[i + 1]);
            break;
        case PointShape::FromTangent:
            if (hasPrev && hasNext)
                arc = arcFromTangent(p[i], p[i + 1], p[i] - p[i - 1]);
            break;
        case PointShape::TangentsMoveNext:
            if (hasPrev && hasNextNext) {
                typPoint2D touch{};
                const Vec preceding = p[i] - p[i - 1];
                if (const auto s = tangentCircle(p[i], preceding, p[i + 1], p[i + 2] - p[i + 1], touch)) {
                    const typPoint2D centre = p[i] + scaled(leftNormal(*unit(preceding)), *s);
                    arc = typSlidePoint{p[i].X, p[i].Y, 1, arcOf(centre, std::abs(*s), p[i], touch, *s > 0.0)};
                    p[i + 1] = touch;
                }
            }
            break;
        case PointShape::TangentsMovePrev:
            if (hasPrev && hasNextNext) {
                typPoint2D touch{};
                const Vec following = p[i + 2] - p[i + 1];
                // seen backwards from i + 1 the following line is the fixed one
                const Vec back{-following.x, -following.y};
                const Vec precedingBack = p[i - 1] - p[i];
                if (const auto s = tangentCircle(p[i + 1], back, p[i], precedingBack, touch)) {
                    const typPoint2D centre = p[i + 1] + scaled(leftNormal(*unit(back)), *s);
                    // backwards counter-clockwise is forwards clockwise
                    arc = typSlidePoint{touch.X, touch.Y, 1, arcOf(centre, std::abs(*s), touch, p[i + 1], *s < 0.0)};
                    p[i] = touch;
                }
            }
            break;
        default:
            break;
        }
        shape.push_back(arc && hasNext ? *arc : typSlidePoint{p[i].X, p[i].Y, 0, {}});
        i = next;
    }
    return shape;
}

namespace {

std::vector<typSlidePoint> lineShape(const SlopeSection& section, int line,
                                     const std::array<std::int16_t, kSectionPointCount>& kinds)
{
    const int count =
        std::max(0, std::min<int>(section.SectionLineCounts[static_cast<std::size_t>(line)], kSectionPointCount));
    std::vector<typPoint2D> points;
    for (int i = 0; i < count; ++i)
        points.push_back(section.SectionLines(i, line));
    return ResolveSlideShape(points, std::span<const std::int16_t>(kinds.data(), static_cast<std::size_t>(count)));
}

} // namespace

std::vector<typSlidePoint> SlipSlideShape(const SlopeSection& section)
{
    return lineShape(section, kSlipSurfaceLine, section.SlipPointKinds);
}

std::vector<typSlidePoint> AnchorageSlideShape(const SlopeSection& section)
{
    return lineShape(section, kAnchorageGroundLine, section.AnchorageLinePointKinds);
}

DisplayList DrawSlideShape(const std::vector<typSlidePoint>& shape, std::uint32_t colour)
{
    const DrawPen thick{colour, 12.0, PenStyle::Solid};
    const DrawPen thin{colour, 1.0, PenStyle::Dot};
    DisplayList list;
    for (std::size_t i = 0; i + 1 < shape.size(); ++i) {
        const typSlidePoint& from = shape[i];
        const typSlidePoint& to = shape[i + 1];
        if (from.ArcStart == 0) {
            list.add(DrawLine{{from.X, from.Y}, {to.X, to.Y}, thick});
            continue;
        }
        const typPoint2D centre{from.Arc.CX, from.Arc.CY};
        list.add(DrawLine{{from.X, from.Y}, centre, thin});
        DrawCircle arc;
        arc.centre = centre;
        arc.radius = from.Arc.R;
        arc.isArc = true;
        arc.startAngle = from.Arc.StartAngle;
        arc.endAngle = from.Arc.EndAngle;
        arc.pen = thick;
        list.add(arc);
        list.add(DrawLine{centre, {to.X, to.Y}, thin});
    }
    return list;
}

} // namespace tarvek::section

#include "platform/cadcore/Geometry.h"

#include "platform/cadcore/CadError.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace tarvek::cad {

namespace {

constexpr double kGeomTwoPi = 2.0 * std::numbers::pi;
// Below this sine of the angle between two directions they count as parallel:
// a crossing further away than about 1e12 segment lengths is no crossing a
// drawing can use.
constexpr double kGeomParallelSine = 1e-12;

void geomRequire(const char* function, double v)
{
    RequireFinite(function, v);
}

void geomRequire(const char* function, const CDPoint& p)
{
    RequireFinite(function, p);
}

template <typename... Args> void geomRequireAll(const char* function, const Args&... args)
{
    (geomRequire(function, args), ...);
}

// b - a, refused when the difference of two finite coordinates overflows.
CDPoint geomDiff(const char* function, const CDPoint& a, const CDPoint& b)
{
    geomRequireAll(function, a, b);
    const CDPoint d(b.x - a.x, b.y - a.y);
    geomRequire(function, d);
    return d;
}

double geomCross(const CDPoint& u, const CDPoint& v)
{
    return u.x * v.y - u.y * v.x;
}

double geomDot(const CDPoint& u, const CDPoint& v)
{
    return u.x * v.x + u.y * v.y;
}

bool geomParallel(const CDPoint& r, const CDPoint& s)
{
    return std::abs(geomCross(r, s)) <= kGeomParallelSine * std::hypot(r.x, r.y) * std::hypot(s.x, s.y);
}

} // namespace

// ---- CVect

double CVect::GetAngle() const
{
    return MyAtan(start, end);
}

double CVect::GetLength() const
{
    return Hypot(start, end);
}

double CVect::GetWidth() const
{
    return std::abs(geomDiff("CVect::GetWidth", start, end).x);
}

double CVect::GetHeigt() const
{
    return std::abs(geomDiff("CVect::GetHeigt", start, end).y);
}

CDPoint CVect::GetMidPoint() const
{
    geomRequireAll("CVect::GetMidPoint", start, end);
    // Halves first: the sum of two large coordinates could overflow.
    return {start.x * 0.5 + end.x * 0.5, start.y * 0.5 + end.y * 0.5, start.GetFlag()};
}

void CVect::Reverse()
{
    std::swap(start, end);
}

double CVect::GetDistance(const CDPoint& p) const
{
    const CDPoint r = geomDiff("CVect::GetDistance", start, end);
    const CDPoint q = geomDiff("CVect::GetDistance", start, p);
    const double len2 = geomDot(r, r);
    if (len2 == 0.0) {
        return std::hypot(q.x, q.y);
    }
    const double t = std::clamp(geomDot(q, r) / len2, 0.0, 1.0);
    const double dist = std::hypot(q.x - r.x * t, q.y - r.y * t);
    geomRequire("CVect::GetDistance", dist);
    return dist;
}

CVect& CVect::operator+=(const CDPoint& d)
{
    start += d;
    end += d;
    return *this;
}

CVect& CVect::operator-=(const CDPoint& d)
{
    start -= d;
    end -= d;
    return *this;
}

CVect CVect::EmptyBox()
{
    constexpr double big = static_cast<double>(9e20f);
    return {CDPoint(big, big), CDPoint(-big, -big)};
}

void CVect::ExtendBox(const CVect& box)
{
    if (box.IsEmptyBox()) {
        return;
    }
    ExtendBox(box.start);
    ExtendBox(box.end);
}

bool CVect::BoxContains(const CDPoint& p) const
{
    geomRequireAll("CVect::BoxContains", start, end, p);
    return p.x >= start.x && p.x <= end.x && p.y >= start.y && p.y <= end.y;
}

bool CVect::BoxIntersects(const CVect& box) const
{
    geomRequireAll("CVect::BoxIntersects", start, end, box.start, box.end);
    return start.x <= box.end.x && box.start.x <= end.x && start.y <= box.end.y && box.start.y <= end.y;
}

// ---- free functions

double Hypot(const CDPoint& a, const CDPoint& b)
{
    const CDPoint d = geomDiff("Hypot", a, b);
    const double len = std::hypot(d.x, d.y);
    geomRequire("Hypot", len);
    return len;
}

double MyAtan(const CDPoint& a, const CDPoint& b)
{
    const CDPoint d = geomDiff("MyAtan", a, b);
    // Adding +0 turns a -0 difference into +0, so a level direction to the
    // left is +pi and never -pi.
    return std::atan2(d.y + 0.0, d.x + 0.0);
}

double NormalizeAngle(double angle)
{
    geomRequire("NormalizeAngle", angle);
    double r = std::fmod(angle, kGeomTwoPi);
    if (r < 0.0) {
        r += kGeomTwoPi;
    }
    // A tiny negative remainder plus 2 pi rounds to 2 pi itself.
    if (r >= kGeomTwoPi) {
        r = 0.0;
    }
    return r + 0.0;
}

double GetSubAngle(const CDPoint& centre, const CDPoint& from, const CDPoint& to)
{
    return NormalizeAngle(MyAtan(centre, to) - MyAtan(centre, from));
}

CDPoint Rotate(const CDPoint& p, double angle, const CDPoint& centre)
{
    geomRequire("Rotate", angle);
    const CDPoint d = geomDiff("Rotate", centre, p);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const CDPoint r(centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c, p.GetFlag());
    geomRequire("Rotate", r);
    return r;
}

double GetDistLP(const CVect& line, const CDPoint& p)
{
    return GetDistLP(line.start, line.end, p);
}

double GetDistLP(const CDPoint& a, const CDPoint& b, const CDPoint& p)
{
    const CDPoint r = geomDiff("GetDistLP", a, b);
    const CDPoint q = geomDiff("GetDistLP", a, p);
    const double len = std::hypot(r.x, r.y);
    if (len == 0.0) {
        return std::hypot(q.x, q.y);
    }
    // The cross product is exact for points on the line; only when it
    // overflows is the direction made a unit one first.
    const double c = geomCross(q, r);
    const double dist = std::isfinite(c) ? std::abs(c) / len : std::abs(q.x * (r.y / len) - q.y * (r.x / len));
    geomRequire("GetDistLP", dist);
    return dist;
}

int CrossLP(const CVect& line, const CDPoint& p, CDPoint& foot)
{
    return CrossLP(line.start, line.end, p, foot);
}

int CrossLP(const CDPoint& a, const CDPoint& b, const CDPoint& p, CDPoint& foot)
{
    const CDPoint r = geomDiff("CrossLP", a, b);
    const CDPoint q = geomDiff("CrossLP", a, p);
    const double len2 = geomDot(r, r);
    if (len2 == 0.0) {
        foot = CDPoint(a.x, a.y);
        return -1;
    }
    const double t = geomDot(q, r) / len2;
    // At t = 1 the end itself: a + (b - a) need not give b back exactly.
    const CDPoint f = t == 1.0 ? CDPoint(b.x, b.y) : CDPoint(a.x + r.x * t, a.y + r.y * t);
    geomRequire("CrossLP", f);
    foot = f;
    return t >= 0.0 && t <= 1.0 ? 1 : 0;
}

int CrossLL(double tolerance, const CVect& first, const CVect& second, CDPoint& cross)
{
    return CrossLL(tolerance, first.start, first.end, second.start, second.end, cross);
}

int CrossLL(double tolerance, const CDPoint& a1, const CDPoint& a2, const CDPoint& b1, const CDPoint& b2,
            CDPoint& cross)
{
    geomRequire("CrossLL", tolerance);
    const CDPoint r = geomDiff("CrossLL", a1, a2);
    const CDPoint s = geomDiff("CrossLL", b1, b2);
    const CDPoint q = geomDiff("CrossLL", a1, b1);
    const double lenR = std::hypot(r.x, r.y);
    const double lenS = std::hypot(s.x, s.y);
    if (lenR == 0.0 || lenS == 0.0 || geomParallel(r, s)) {
        return -1;
    }
    const double denom = geomCross(r, s);
    const double t = geomCross(q, s) / denom;
    const double u = geomCross(q, r) / denom;
    if (!std::isfinite(t) || !std::isfinite(u)) {
        return -1;
    }
    // A crossing at an end is that end exactly, so that a figure closed on
    // a crossing point meets its own vertex.
    CDPoint c;
    if (t == 0.0) {
        c = CDPoint(a1.x, a1.y);
    } else if (t == 1.0) {
        c = CDPoint(a2.x, a2.y);
    } else if (u == 0.0) {
        c = CDPoint(b1.x, b1.y);
    } else if (u == 1.0) {
        c = CDPoint(b2.x, b2.y);
    } else {
        c = CDPoint(a1.x + r.x * t, a1.y + r.y * t);
    }
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) {
        return -1;
    }
    const double slackR = tolerance / lenR;
    const double slackS = tolerance / lenS;
    const bool onFirst = t >= -slackR && t <= 1.0 + slackR;
    const bool onSecond = u >= -slackS && u <= 1.0 + slackS;
    cross = c;
    return (onFirst ? 1 : 0) | (onSecond ? 2 : 0);
}

int CrossAA(const CDPoint& c1, double r1, const CDPoint& c2, double r2, CDPoint& first, CDPoint& second)
{
    geomRequireAll("CrossAA", r1, r2);
    const CDPoint v = geomDiff("CrossAA", c1, c2);
    if (r1 < 0.0 || r2 < 0.0) {
        return -1;
    }
    const double d = std::hypot(v.x, v.y);
    geomRequire("CrossAA", d);
    if (d == 0.0) {
        return r1 == r2 ? -1 : 0;
    }
    // a: distance from c1 to the chord along c1 -> c2; h2: half the chord,
    // squared. The circles touch when h2 is zero within its rounding, which
    // is a few units of the last place of the largest square taking part.
    const double a = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
    const double h2 = r1 * r1 - a * a;
    geomRequireAll("CrossAA", a, h2);
    const double slack = 1e-14 * std::max({r1 * r1, r2 * r2, d * d});
    if (h2 < -slack) {
        return 0;
    }
    const CDPoint u(v.x / d, v.y / d);
    const CDPoint base(c1.x + u.x * a, c1.y + u.y * a);
    if (h2 <= slack) {
        geomRequire("CrossAA", base);
        first = base;
        second = base;
        return 1;
    }
    const double h = std::sqrt(h2);
    // (-u.y, u.x) points left of c1 -> c2.
    const CDPoint left(base.x - u.y * h, base.y + u.x * h);
    const CDPoint right(base.x + u.y * h, base.y - u.x * h);
    geomRequireAll("CrossAA", left, right);
    first = left;
    second = right;
    return 2;
}

int OnLineP(const CVect& seg, double d, CDPoint& out)
{
    return OnLineP(seg.start, seg.end, d, out);
}

int OnLineP(const CDPoint& a, const CDPoint& b, double d, CDPoint& out)
{
    geomRequire("OnLineP", d);
    const CDPoint r = geomDiff("OnLineP", a, b);
    const double len = std::hypot(r.x, r.y);
    geomRequire("OnLineP", len);
    if (len == 0.0) {
        out = CDPoint(a.x, a.y);
        return -1;
    }
    const double k = d / len;
    const CDPoint p = k == 1.0 ? CDPoint(b.x, b.y) : CDPoint(a.x + r.x * k, a.y + r.y * k);
    geomRequire("OnLineP", p);
    out = p;
    return d >= 0.0 && d <= len ? 1 : 0;
}

int IsPointInVect(const CVect& seg, const CDPoint& p, double tolerance)
{
    geomRequire("IsPointInVect", tolerance);
    return seg.GetDistance(p) <= tolerance ? 1 : 0;
}

int NearDist(const CDPoint& ref, const CDPoint& p1, const CDPoint& p2)
{
    const double d1 = Hypot(ref, p1);
    const double d2 = Hypot(ref, p2);
    if (d1 < d2) {
        return 1;
    }
    return d2 < d1 ? 2 : 0;
}

double CoordArea(const CDPoint* points, int n)
{
    if (points == nullptr || n < 3) {
        return 0.0;
    }
    return CoordArea(std::span<const CDPoint>(points, static_cast<std::size_t>(n)));
}

double CoordArea(std::span<const CDPoint> points)
{
    for (const CDPoint& p : points) {
        geomRequire("CoordArea", p);
    }
    if (points.size() < 3) {
        return 0.0;
    }
    // Fanned from the first point: the same signed sum as the shoelace, with
    // smaller products, so less rounding far from the origin.
    const CDPoint& o = points[0];
    double twice = 0.0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        twice += geomCross(geomDiff("CoordArea", o, points[i]), geomDiff("CoordArea", o, points[i + 1]));
    }
    const double area = twice / 2.0 + 0.0;
    geomRequire("CoordArea", area);
    return area;
}

namespace {

// The crossing of the line through p along r with the line through q along s
// (not parallel).
CDPoint paraMeet(const CDPoint& p, const CDPoint& r, const CDPoint& q, const CDPoint& s)
{
    const double t = geomCross(CDPoint(q.x - p.x, q.y - p.y), s) / geomCross(r, s);
    return {p.x + r.x * t, p.y + r.y * t};
}

} // namespace

int ConnectPara(double d, std::span<const CDPoint> src, std::vector<CDPoint>& dst)
{
    geomRequire("ConnectPara", d);
    std::vector<CDPoint> pts;
    pts.reserve(src.size());
    for (const CDPoint& p : src) {
        geomRequire("ConnectPara", p);
        if (pts.empty() || !(pts.back() == p)) {
            pts.push_back(p);
        }
    }
    if (pts.size() < 2) {
        dst.clear();
        return 0;
    }
    const bool closed = pts.size() >= 4 && pts.front() == pts.back();
    const std::size_t segs = pts.size() - 1;

    // Segment i moved: from pts[i] + n[i] along dir[i].
    std::vector<CDPoint> dir(segs);
    std::vector<CDPoint> nrm(segs);
    for (std::size_t i = 0; i < segs; ++i) {
        dir[i] = geomDiff("ConnectPara", pts[i], pts[i + 1]);
        const double len = std::hypot(dir[i].x, dir[i].y);
        geomRequire("ConnectPara", len);
        // Left of the direction: the direction turned a quarter turn
        // counter-clockwise.
        nrm[i] = CDPoint(-dir[i].y / len * d, dir[i].x / len * d);
    }
    const auto movedStart = [&](std::size_t i) { return CDPoint(pts[i].x + nrm[i].x, pts[i].y + nrm[i].y); };
    const auto movedEnd = [&](std::size_t i) { return CDPoint(pts[i + 1].x + nrm[i].x, pts[i + 1].y + nrm[i].y); };

    std::vector<CDPoint> out;
    out.reserve(pts.size() + 2);
    // The corner at vertex v between segment prev and segment next.
    const auto corner = [&](std::size_t prev, std::size_t next, int flag) {
        if (geomParallel(dir[prev], dir[next])) {
            CDPoint e = movedEnd(prev);
            e.SetFlag(flag);
            out.push_back(e);
            if (geomDot(dir[prev], dir[next]) < 0.0) {
                CDPoint s = movedStart(next);
                s.SetFlag(flag);
                out.push_back(s);
            }
            return;
        }
        CDPoint m = paraMeet(movedStart(prev), dir[prev], movedStart(next), dir[next]);
        m.SetFlag(flag);
        out.push_back(m);
    };

    if (closed) {
        corner(segs - 1, 0, pts.front().GetFlag());
    } else {
        CDPoint s = movedStart(0);
        s.SetFlag(pts.front().GetFlag());
        out.push_back(s);
    }
    for (std::size_t v = 1; v < segs; ++v) {
        corner(v - 1, v, pts[v].GetFlag());
    }
    if (closed) {
        CDPoint last = out.front();
        last.SetFlag(pts.back().GetFlag());
        out.push_back(last);
    } else {
        CDPoint e = movedEnd(segs - 1);
        e.SetFlag(pts.back().GetFlag());
        out.push_back(e);
    }
    for (const CDPoint& p : out) {
        geomRequire("ConnectPara", p);
    }
    dst = std::move(out);
    return 1;
}

void RefuseNonFinite(const char* function)
{
    throw CadError(CadError::Kind::NonFinite, std::string(function) + ": a coordinate or value is not a finite number");
}

} // namespace tarvek::cad

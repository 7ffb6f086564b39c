// The lines and curves: LINE, LWPOLYLINE and POLYLINE (their bulges as
// points along the arcs), CIRCLE and ARC, ELLIPSE, and SPLINE (ours as
// Bezier spans with fit points, another program's sampled).

#include "platform/cadhost/engine/DxfStrokeKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace tarvek::cad::dxfst {

namespace {

// Drops a point equal to the one just before it, and for a closed curve also a last point that
// repeats the first. A, A, B, A closed gives A, B; open it gives A, B, A, since repeats that are
// not neighbours stay.
std::vector<CDPoint> dxfStDistinct(const std::vector<CDPoint>& pts, bool closed)
{
    std::vector<CDPoint> out;
    for (const CDPoint& p : pts) {
        if (out.empty() || !(out.back() == p)) {
            out.push_back(p);
        }
    }
    if (closed && out.size() > 1 && out.front() == out.back()) {
        out.pop_back();
    }
    return out;
}

} // namespace

// The class picks the form: a CBezeirCurve goes out as one span over its own points, the rest as
// joined cubic spans with the points repeated as fit points. The tag passed to dxfStBeginData is
// what dxfStReadSpline later uses to tell the forms apart.
void dxfStWriteSpline(const DxfStWriter& w, const CCurveLine& s)
{
    const bool closed = dynamic_cast<const CClosedSpline*>(&s) != nullptr;
    const bool bezier = dynamic_cast<const CBezeirCurve*>(&s) != nullptr;
    const std::vector<CDPoint> pts = dxfStDistinct(s.GetPointArray(), closed);
    // One distinct point makes no curve, so no entity is pushed at all.
    if (pts.size() < 2) {
        return;
    }
    std::vector<CDPoint> ctrl;
    std::vector<double> knots;
    int degree = 3;
    if (bezier) {
        ctrl = pts;
        // A single Bezier span has degree one below its point count, and its knots are degree + 1
        // zeros and as many ones. Four points give degree 3 and 8 knots, which is 4 + 3 + 1 as a
        // B-spline demands.
        degree = static_cast<int>(pts.size()) - 1;
        for (int i = 0; i <= degree; ++i) {
            knots.push_back(0.0);
        }
        for (int i = 0; i <= degree; ++i) {
            knots.push_back(1.0);
        }
    } else {
        // The Catmull-Rom spans as cubic Bezier spans: the curve exactly.
        const std::size_t n = pts.size();
        // A closed curve has one more span, from the last point back to the first.
        const std::size_t spans = closed ? n : n - 1;
        auto at = [&](long long i) -> CDPoint {
            const long long m = static_cast<long long>(n);
            if (closed) {
                // The remainder of a negative number is negative in C++, hence the added m: with 4
                // points, i = -1 gives -1 + 4 = 3, the last point.
                return pts[static_cast<std::size_t>(((i % m) + m) % m)];
            }
            // An open curve has no neighbour beyond its ends, so the second point is mirrored
            // through the first. The first span's p2 - p0 then becomes twice pts[1] - pts[0], and
            // its first handle lies a third of the way to the next point.
            if (i < 0) {
                return pts[0] * 2.0 - pts[1];
            }
            if (i >= m) {
                return pts[n - 1] * 2.0 - pts[n - 2];
            }
            return pts[static_cast<std::size_t>(i)];
        };
        // The start point goes in once, then each span adds two handles and its end, which also
        // serves as the start of the next span. That makes 3 * spans + 1 control points; the knots
        // below must keep to that count.
        ctrl.push_back(pts[0]);
        for (std::size_t k = 0; k < spans; ++k) {
            const long long i = static_cast<long long>(k);
            const CDPoint p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
            ctrl.push_back(p1 + (p2 - p0) / 6.0);
            ctrl.push_back(p2 - (p3 - p1) / 6.0);
            ctrl.push_back(p2);
        }
        // End knots stand four times so that the curve touches its end points, inner ones three
        // times so that the spans join at the fit points. Three open points give 2 spans, 7
        // control points and the 11 knots 0 0 0 0 1 1 1 2 2 2 2.
        for (int i = 0; i < 4; ++i) {
            knots.push_back(0.0);
        }
        for (std::size_t k = 1; k < spans; ++k) {
            for (int i = 0; i < 3; ++i) {
                knots.push_back(static_cast<double>(k));
            }
        }
        for (int i = 0; i < 4; ++i) {
            knots.push_back(static_cast<double>(spans));
        }
    }
    DxfStEntity e(w, s, "SPLINE");
    e.Add(100, "AcDbSpline");
    e.AddPoint3(210, 0.0, 0.0, 1.0);
    // Bit 8 marks the curve as planar. The closed bit is not set even for a closed spline; that
    // fact travels in the CLOSED tag.
    e.AddInt(70, 8);
    e.AddInt(71, degree);
    e.AddInt(72, static_cast<long long>(knots.size()));
    e.AddInt(73, static_cast<long long>(ctrl.size()));
    // A Bezier announces no fit points and writes none below, which sends dxfStReadSpline to the
    // control points.
    e.AddInt(74, bezier ? 0 : static_cast<long long>(pts.size()));
    e.AddNumber(42, 1e-10);
    e.AddNumber(43, 1e-10);
    e.AddNumber(44, 1e-10);
    for (double k : knots) {
        e.AddNumber(40, k);
    }
    for (const CDPoint& p : ctrl) {
        w.Point(e, 10, p);
    }
    if (!bezier) {
        for (const CDPoint& p : pts) {
            w.Point(e, 11, p);
        }
    }
    dxfStBeginData(e, s, bezier ? "BEZIER" : (closed ? "CLOSED" : "SPLINE"));
    e.Push();
}

// The points of the arc a bulge makes from p to q (the bulge the tangent of
// a quarter of the included angle, + counter-clockwise), q excluded, close
// enough that no chord leaves the arc by more than kChordTolerance.
void dxfStBulge(std::vector<CDPoint>& out, const CDPoint& p, const CDPoint& q, double bulge)
{
    // The start goes out before the tests, so a straight or zero-length segment still yields its
    // one point.
    out.push_back(p);
    const double chord = std::hypot(q.x - p.x, q.y - p.y);
    // Written as a negated comparison so that a NaN chord stops here too; the divisions by chord
    // below rely on this.
    if (bulge == 0.0 || !(chord > 0.0)) {
        return;
    }
    // Bulge 1 gives theta = pi, a half circle; with a chord of 2 the radius is then 2 / (2 * 1) =
    // 1.
    const double theta = 4.0 * std::atan(bulge);
    const double radius = chord / (2.0 * std::fabs(std::sin(theta / 2.0)));
    // The centre lies on the chord's normal, at the signed distance that
    // puts p and q on the circle.
    const CDPoint mid = (p + q) / 2.0;
    // This normal points to the left of the way from p to q. For a quarter turn counter-clockwise
    // from (0,0) to (2,0) the radius is 1.414 and d is 1, so the centre is (1,1). Past a half turn
    // the cosine goes negative and moves the centre to the other side.
    const CDPoint normal(-(q.y - p.y) / chord, (q.x - p.x) / chord);
    const double d = radius * std::cos(theta / 2.0) * (theta > 0.0 ? 1.0 : -1.0);
    const CDPoint centre = mid + normal * d;
    // A chord over the angle step strays from the arc by radius * (1 - cos(step / 2)); this solves
    // that for the tolerance. At a radius no larger than the tolerance the formula can leave the
    // range of acos, so quarter turns are used.
    const double step =
        radius > CStroke::kChordTolerance ? 2.0 * std::acos(1.0 - CStroke::kChordTolerance / radius) : kDxfStPi / 2.0;
    // Rounded up so that the pieces are no wider than step, with a ceiling of 4096 pieces. A half
    // circle at step 0.3 gives 10.47, so 11 pieces and 10 points between the ends.
    const int n = std::clamp(static_cast<int>(std::ceil(std::fabs(theta) / step)), 1, 4096);
    const double start = std::atan2(p.y - centre.y, p.x - centre.x);
    for (int k = 1; k < n; ++k) {
        const double a = start + theta * k / n;
        out.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
}

namespace {

// An LWPOLYLINE's vertices with their bulges (42 follows its vertex).
std::vector<std::pair<CDPoint, double>> dxfStLwVertices(const DxfStReader& r, const DxfEntity& e)
{
    std::vector<std::pair<CDPoint, double>> out;
    double x = 0.0;
    bool haveX = false;
    for (const DxfGroup& g : e.groups) {
        // Group 1001 opens the extended data, which holds no vertices.
        if (g.code == 1001) {
            break;
        }
        if (g.code == 10) {
            x = dxfStNum(g.value);
            haveX = true;
        } else if (g.code == 20 && haveX) {
            out.emplace_back(r.xf.Apply(x, dxfStNum(g.value)), 0.0);
            haveX = false;
        } else if (g.code == 42 && !out.empty()) {
            out.back().second = dxfStNum(g.value);
        }
    }
    return out;
}

} // namespace

// Gathers vertices with their bulges from the three entity kinds, then flattens them in one loop.
// The -1 returns all come before the line is touched, so a refused entity leaves it as it was.
int dxfStReadLine(const DxfStReader& r, CLine& line, const DxfStIn& in)
{
    const DxfEntity& e = in.e;
    std::vector<std::pair<CDPoint, double>> verts;
    bool closed = false;
    if (in.kind == DxfStType::kLine) {
        verts = {{r.P(e, 10), 0.0}, {r.P(e, 11), 0.0}};
    } else if (in.kind == DxfStType::kLwPolyline) {
        verts = dxfStLwVertices(r, e);
        closed = (e.GetInt(70, 0) & 1) != 0;
    } else if (in.kind == DxfStType::kPolyline) {
        const long long flags = e.GetInt(70, 0);
        // Bits 16 and 64 mark polygon and polyface meshes, whose vertices do not form one path.
        if ((flags & (16 | 64)) != 0) {
            return -1;
        }
        closed = (flags & 1) != 0;
        for (const DxfEntity& v : e.children) {
            // Such a vertex is a control point of a spline's frame and does not lie on the drawn
            // path.
            if ((v.GetInt(70, 0) & 16) != 0) {
                continue;
            }
            verts.emplace_back(r.P(v, 10), v.GetDouble(42, 0.0));
        }
    } else {
        return -1;
    }
    if (verts.empty()) {
        return -1;
    }
    // Arcs of bulged segments become points along them: a CLine has only
    // straight segments. A mirroring insert turns the bulges round.
    const double sign = r.xf.Mirrored() ? -1.0 : 1.0;
    std::vector<CDPoint> pts;
    pts.reserve(verts.size());
    for (std::size_t i = 0; i < verts.size(); ++i) {
        const bool last = i + 1 == verts.size();
        // In an open polyline the last vertex starts no segment, so a bulge stored on it is
        // ignored.
        if (last && !closed) {
            pts.push_back(verts[i].first);
            break;
        }
        const CDPoint& q = verts[last ? 0 : i + 1].first;
        // The closing side is left to SetClosed when straight. When bulged it goes through
        // dxfStBulge, which stops short of the first vertex, so that vertex is not repeated at the
        // end.
        if (last && verts[i].second == 0.0) {
            pts.push_back(verts[i].first);
            break;
        }
        dxfStBulge(pts, verts[i].first, q, sign * verts[i].second);
    }
    line.Reserve(static_cast<std::size_t>(line.GetSize()) + pts.size());
    for (const CDPoint& p : pts) {
        line.AddPt(p);
    }
    line.SetClosed(closed);
    return 0;
}

int dxfStReadArc(const DxfStReader& r, CArc& arc, const DxfStIn& in)
{
    const DxfEntity& e = in.e;
    arc.SetOri(r.P(e, 10));
    arc.SetRad(std::fabs(r.xf.Length(e.GetDouble(40))));
    if (in.kind == DxfStType::kCircle) {
        arc.SetArcFlag(0);
        arc.SetStart(0.0);
        arc.SetEnd(2.0 * kDxfStPi);
    } else {
        double s = dxfStRad(e.GetDouble(50));
        double t = dxfStRad(e.GetDouble(51));
        // Unturned: the angles exactly as written.
        if (!(r.xf.a == r.xf.d && r.xf.b == 0.0 && r.xf.c == 0.0 && r.xf.a > 0.0)) {
            s = r.xf.Angle(s);
            t = r.xf.Angle(t);
            // Arcs run counter-clockwise from start to end, and mirroring reverses that. Flipped
            // in x, an arc from 0 to 90 degrees turns to 180 and 90, which swapped is 90 to 180.
            if (r.xf.Mirrored()) {
                std::swap(s, t);
            }
        }
        arc.SetArcFlag(1);
        arc.SetStart(s);
        arc.SetEnd(t);
    }
    arc.Calc3Points();
    return 0;
}

int dxfStReadEllipse(const DxfStReader& r, CEllipse& el, const DxfStIn& in)
{
    const DxfEntity& e = in.e;
    const CDPoint major = r.xf.Vector(e.GetDouble(11), e.GetDouble(21));
    const double len = std::hypot(major.x, major.y);
    const double ratio = e.GetDouble(40, 1.0);
    // The negated tests refuse a zero or negative length or ratio, and NaN as well.
    if (!(len > 0.0) || !(ratio > 0.0)) {
        return -1;
    }
    double rot = std::atan2(major.y, major.x);
    double s = e.GetDouble(41, 0.0);
    double t = e.GetDouble(42, 2.0 * kDxfStPi);
    // Mirroring reverses the sense of the parameters, so the range s to t becomes -t to -s: 0 to
    // pi/2 turns into -pi/2 to 0. The old t must be saved before it is overwritten.
    if (r.xf.Mirrored()) {
        const double s2 = -t;
        t = -s;
        s = s2;
    }
    double r1 = len;
    double r2 = len * ratio;
    DxfStData d(in);
    int arcFlag = std::fabs(t - s - 2.0 * kDxfStPi) < 1e-9 ? 0 : 1;
    if (d.Text() == "ELLIPSE") {
        // These four values are read only to move the cursor on to the swap flag.
        d.Int();
        d.Int();
        d.Int();
        d.Text();
        if (d.Int(0) != 0) {
            // The file's axis of group 11 is our second radius here. Exchanging radii, turning
            // back a quarter and advancing the parameters a quarter describes the same points: 5
            // and 2 at rotation 0 become 2 and 5 at -pi/2.
            std::swap(r1, r2);
            rot -= kDxfStPi / 2.0;
            s += kDxfStPi / 2.0;
            t += kDxfStPi / 2.0;
        }
        arcFlag = static_cast<int>(d.Int(arcFlag));
    }
    el.SetOri(r.P(e, 10));
    el.SetRad1(r1);
    el.SetRad2(r2);
    el.SetAngleO(rot);
    el.SetStart(s);
    el.SetEnd(t);
    el.SetArcFlag(arcFlag);
    return 0;
}

namespace {

// Points on a B-spline of the degree, knots and control points (weights
// when given, all 1 else), kSamples in every knot span, by de Boor's
// algorithm; empty when the knots do not fit the control points.
std::vector<CDPoint> dxfStSampleBSpline(int degree, const std::vector<double>& knots, const std::vector<CDPoint>& ctrl,
                                        std::vector<double> weights)
{
    constexpr int kSamples = 8;
    const std::size_t n = ctrl.size();
    const std::size_t p = static_cast<std::size_t>(degree);
    // The degree is tested first because a negative one makes p a huge unsigned number. The knot
    // count must be exact, or the indexing below would run off the array.
    if (degree < 1 || degree > 11 || n <= p || knots.size() != n + p + 1) {
        return {};
    }
    for (std::size_t i = 1; i < knots.size(); ++i) {
        if (knots[i] < knots[i - 1]) {
            return {};
        }
    }
    if (weights.size() != n) {
        weights.assign(n, 1.0);
    }
    auto at = [&](std::size_t span, double t) {
        // Homogeneous de Boor over the p + 1 points of the span.
        std::vector<std::array<double, 3>> dp(p + 1);
        for (std::size_t j = 0; j <= p; ++j) {
            // Needs p <= span < n, which keeps k between 0 and n - 1; both callers loop within
            // that range.
            const std::size_t k = span - p + j;
            dp[j] = {ctrl[k].x * weights[k], ctrl[k].y * weights[k], weights[k]};
        }
        for (std::size_t rr = 1; rr <= p; ++rr) {
            // Runs downwards because dp[j - 1] must still hold the previous round's value when
            // dp[j] is replaced.
            for (std::size_t j = p; j >= rr; --j) {
                const std::size_t i = span - p + j;
                const double den = knots[i + p + 1 - rr] - knots[i];
                const double alpha = den > 0.0 ? (t - knots[i]) / den : 0.0;
                for (int c = 0; c < 3; ++c) {
                    dp[j][static_cast<std::size_t>(c)] = (1.0 - alpha) * dp[j - 1][static_cast<std::size_t>(c)] +
                                                         alpha * dp[j][static_cast<std::size_t>(c)];
                }
            }
        }
        const double w = dp[p][2] != 0.0 ? dp[p][2] : 1.0;
        return CDPoint(dp[p][0] / w, dp[p][1] / w);
    };
    std::vector<CDPoint> out;
    for (std::size_t span = p; span < n; ++span) {
        const double a = knots[span];
        const double b = knots[span + 1];
        if (!(b > a)) {
            continue;
        }
        // The span's end is left out since the next span starts there; the loop further down adds
        // the final one. Two spans with length give 8 + 8 + 1 = 17 points.
        for (int k = 0; k < kSamples; ++k) {
            out.push_back(at(span, a + (b - a) * k / kSamples));
        }
    }
    // The end of the last span that has length.
    for (std::size_t span = n; span-- > p;) {
        if (knots[span + 1] > knots[span]) {
            out.push_back(at(span, knots[span + 1]));
            break;
        }
    }
    return out;
}

} // namespace

// Fit points are preferred, then control points. Returns 0 for an open spline, 2 for a closed one
// and -1 when fewer than two points are found. With our tag and no fit points, as for BEZIER, the
// control points are taken as they are.
int dxfStReadSpline(const DxfStReader& r, CSpline& spline, const DxfEntity& e)
{
    std::vector<CDPoint> pts = dxfStPoints(r, e, 11);
    DxfStData d(e);
    const std::string tag = d.Text();
    if (pts.empty()) {
        pts = dxfStPoints(r, e, 10);
        if (tag.empty()) {
            // Another program's spline of control points alone: our curves
            // pass through their points, so through points of its curve.
            std::vector<double> knots;
            std::vector<double> weights;
            for (const DxfGroup& g : e.groups) {
                if (g.code == 1001) {
                    break;
                }
                if (g.code == 40) {
                    knots.push_back(dxfStNum(g.value));
                } else if (g.code == 41) {
                    weights.push_back(dxfStNum(g.value));
                }
            }
            std::vector<CDPoint> samples =
                dxfStSampleBSpline(static_cast<int>(e.GetInt(71, 3)), knots, pts, std::move(weights));
            // When sampling fails the control points themselves stay in use, a rougher shape but
            // not a lost one.
            if (samples.size() >= 2) {
                pts = std::move(samples);
            }
        }
    }
    if (pts.size() < 2) {
        return -1;
    }
    for (const CDPoint& p : pts) {
        spline.AddPt(p);
    }
    // Our tag outranks the closed bit, which counts only in a file without the tag.
    if (tag == "CLOSED" || (tag.empty() && (e.GetInt(70, 0) & 1) != 0)) {
        return 2;
    }
    return 0;
}

} // namespace tarvek::cad::dxfst

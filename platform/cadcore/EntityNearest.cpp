// The nearest points of the entity kinds besides lines and arcs, which the
// pick measures with.
#include "platform/cadcore/Block.h"
#include "platform/cadcore/CurveDetail.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/NearestDetail.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvek::cad {

// Works in two stages: the polyline finds the right part of the curve cheaply, then a search on
// the parameter finds the point on the curve itself. The result is a point of PointAt, so it can
// differ from the polyline's nearest point.
double CEllipse::GetNearestPoint(const CDPoint& p, CDPoint& nearest) const
{
    const std::vector<CDPoint> curve = GetCurvePoints();
    CDPoint onPolyline;
    int index = -1;
    const double coarse = nearest_detail::OnPolyline(curve, false, p, onPolyline, &index);
    if (curve.size() < 2 || index < 0) {
        nearest = onPolyline;
        return coarse;
    }
    // The drawn spans are even steps of the parameter: the nearest point lies
    // within a span either side of the nearest span.
    const double sweep = GetSweep();
    const double from = arcFlag_ == 0 ? 0.0 : start_;
    const int spans = static_cast<int>(curve.size()) - 1;
    const double step = sweep / spans;
    // The range covers three spans, from one before the nearest to one after it. On a closed
    // ellipse lo may be negative or hi pass 2 pi, which is harmless because PointAt is periodic;
    // an arc is clamped so the search cannot leave its ends.
    double lo = from + step * (index - 1);
    double hi = from + step * (index + 2);
    if (arcFlag_ != 0) {
        lo = std::max(lo, from);
        hi = std::min(hi, from + sweep);
    }
    // Squared distance is enough for comparing, as it orders points the same way and saves a root.
    const auto dist2 = [&](double t) {
        const CDPoint q = PointAt(t);
        return (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
    };
    // Golden-section search: the distance has one minimum this close.
    const double g = 0.6180339887498949;
    double a = hi - g * (hi - lo);
    double b = lo + g * (hi - lo);
    double fa = dist2(a);
    double fb = dist2(b);
    // Each pass keeps 0.618 of the interval and reuses one of the two probes, so it costs one new
    // evaluation. After 80 passes the width has shrunk by a factor of about 2e-17, finer than a
    // double resolves.
    for (int i = 0; i < 80; ++i) {
        if (fa < fb) {
            hi = b;
            b = a;
            fb = fa;
            a = hi - g * (hi - lo);
            fa = dist2(a);
        } else {
            lo = a;
            a = b;
            fa = fb;
            b = lo + g * (hi - lo);
            fb = dist2(b);
        }
    }
    // The curve's own point, even where a chord of the polyline passes
    // nearer: the chords lie inside the curve.
    const CDPoint refined = PointAt((lo + hi) / 2.0);
    nearest = refined;
    return Hypot(refined, p);
}

// GetNearestPoint does not check p itself, so the finiteness check here has to come first. The
// index pointer may be null, and the segment argument is left untouched.
int CEllipse::GetOnlineNear(const CDPoint& p, CDPoint& nearest, double& distance, CVect*, int* index) const
{
    RequireFinite("CEllipse::GetOnlineNear", p);
    distance = GetNearestPoint(p, nearest);
    if (index)
        *index = -1;
    return 1;
}

int CEllipse::IsStrokeCross(const CVect& segment, double tolerance) const
{
    RequireFinite("CEllipse::IsStrokeCross", segment.start);
    RequireFinite("CEllipse::IsStrokeCross", segment.end);
    RequireFinite("CEllipse::IsStrokeCross", tolerance);
    // Tests the full-resolution polyline, not the coarser one a device tolerance may give, so the
    // answer does not depend on the canvas.
    return nearest_detail::PolylineMeetsInside(GetCurvePoints(), false, segment, tolerance) ? 1 : 0;
}

double CEllipse::GetArea() const
{
    // Decided by the arc flag alone: an open arc that spans a whole turn still has area 0,
    // although Cut treats it as closed.
    return arcFlag_ == 0 ? curve_detail::kTwoPi / 2.0 * r1_ * r2_ : 0.0;
}

// Turns each point into a parameter offset from the start, sorts and thins the offsets, then makes
// one arc between each neighbouring pair. Points off the curve, or at the ends of an open arc, are
// skipped; null comes back when no cut remains. A non-finite point throws.
std::unique_ptr<CMyObList> CEllipse::Cut(std::span<const CDPoint> points) const
{
    const double sweep = GetSweep();
    const bool closed = arcFlag_ == 0 || sweep >= curve_detail::kTwoPi;
    const double from = arcFlag_ == 0 ? 0.0 : start_;
    if (r1_ <= 0.0 || r2_ <= 0.0 || points.empty())
        return nullptr;
    // The tolerance along the curve as a parameter step where the curve runs
    // fastest (along the longer semi-axis), so points farther apart than the
    // tolerance are never taken as one.
    const double slack = kCutTolerance / std::max(r1_, r2_);
    std::vector<double> cuts;
    const double c = std::cos(rotation_);
    const double s = std::sin(rotation_);
    for (const CDPoint& p : points) {
        RequireFinite("CEllipse::Cut", p);
        const double lx = (p.x - centre_.x) * c + (p.y - centre_.y) * s;
        const double ly = -(p.x - centre_.x) * s + (p.y - centre_.y) * c;
        if (lx == 0.0 && ly == 0.0)
            continue;
        const double t = std::atan2(ly / r2_, lx / r1_);
        // PointAt(t) lies on the ray from the centre through p, so this measures how far p is off
        // the curve along that ray.
        if (Hypot(PointAt(t), p) > kCutTolerance)
            continue;
        double at = NormalizeAngle(t - from);
        // An offset just below a full turn is the start reached from the other side, so it is
        // folded to 0; an open arc then drops it as an end point.
        if (at >= curve_detail::kTwoPi - slack)
            at = 0.0;
        if (!closed && (at <= slack || at >= sweep - slack))
            continue;
        cuts.push_back(at);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [slack](double a, double b) { return b - a <= slack; }),
               cuts.end());
    // Sorting puts cuts on either side of the seam at opposite ends of the list, where unique
    // cannot compare them. If the last one plus slack reaches the first one a turn later, they are
    // the same cut.
    if (closed && cuts.size() >= 2 && cuts.back() >= curve_detail::kTwoPi - slack + cuts.front())
        cuts.pop_back();
    if (cuts.empty())
        return nullptr;
    if (!closed) {
        cuts.insert(cuts.begin(), 0.0);
        cuts.push_back(sweep);
    } else {
        // Repeats the first cut one turn later so that the last piece runs across the seam. Cuts
        // at 1 and 3 become 1, 3, 7.283 and give two pieces; a single cut gives one piece of a
        // full turn.
        cuts.push_back(cuts.front() + curve_detail::kTwoPi);
    }
    auto pieces = std::make_unique<CMyObList>();
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        // Copying the whole object carries over centre, axes and rotation; the snap and both IDs
        // are then reset so the piece does not inherit them.
        auto piece = std::make_unique<CEllipse>(*this);
        piece->SetSnap(0);
        piece->SetAddID(0);
        piece->SetDelID(0);
        piece->arcFlag_ = 1;
        piece->start_ = NormalizeAngle(from + cuts[k]);
        // Built from the normalized start, so the end may exceed 2 pi but the piece keeps its
        // exact run.
        piece->end_ = piece->start_ + (cuts[k + 1] - cuts[k]);
        pieces->AddTail(std::move(piece));
    }
    return pieces;
}

double CText::GetNearestPoint(const CDPoint& p, CDPoint& nearest) const
{
    // Text is measured by its rectangle, not its characters. The rectangle stays in a named local
    // because its points are read in the next statement.
    const std::unique_ptr<CLine> rect = GetRect();
    return nearest_detail::ToFilledOutline(rect->GetPointArray(), p, nearest);
}

double CImageObject::GetNearestPoint(const CDPoint& p, CDPoint& nearest) const
{
    return nearest_detail::ToFilledOutline(GetEdgeCoord(), p, nearest);
}

// Takes the closest of the members' own answers; on a tie the earlier member wins. An empty block
// returns infinity and leaves nearest unset, so check the distance before using the point.
double CBlock::GetNearestPoint(const CDPoint& p, CDPoint& nearest) const
{
    double best = std::numeric_limits<double>::infinity();
    for (const auto& member : members_) {
        CDPoint at;
        const double d = member->GetNearestPoint(p, at);
        if (d < best) {
            best = d;
            nearest = at;
        }
    }
    return best;
}

int CBlock::IsStrokeCross(const CVect& segment, double tolerance) const
{
    for (const auto& member : members_)
        if (member->IsStrokeCross(segment, tolerance) == 1)
            return 1;
    return 0;
}

double CPulloutLine::GetNearestPoint(const CDPoint& p, CDPoint& nearest) const
{
    return leader_.GetNearestPoint(p, nearest);
}

// Starts from the leader's distance and lets the circle replace it only when strictly closer. A
// balloon without a positive radius is measured by its leader alone.
double CPulloutBalloon::GetNearestPoint(const CDPoint& p, CDPoint& nearest) const
{
    double best = CPulloutLine::GetNearestPoint(p, nearest);
    if (radius_ > 0.0) {
        CDPoint at;
        const double d = nearest_detail::OnArc(centre_, radius_, 0.0, curve_detail::kTwoPi, p, at);
        if (d < best) {
            best = d;
            nearest = at;
        }
    }
    return best;
}

// Measures the lines first and then the arcs with one running best. If there are neither, the
// result is infinity and nearest is not written.
double CSizeObj::GetNearestPoint(const CDPoint& p, CDPoint& nearest) const
{
    double best = std::numeric_limits<double>::infinity();
    for (const auto& line : GetLines()) {
        CDPoint at;
        const double d = nearest_detail::OnPolyline(line, false, p, at);
        if (d < best) {
            best = d;
            nearest = at;
        }
    }
    for (const ArcPiece& arc : GetArcs()) {
        CDPoint at;
        // OnArc takes a run, not an end angle, so the pair is converted: an arc from 3 to 1
        // radians has a sweep of about 4.283, not -2.
        const double d =
            nearest_detail::OnArc(arc.centre, arc.radius, arc.start, curve_detail::Sweep(arc.start, arc.end), p, at);
        if (d < best) {
            best = d;
            nearest = at;
        }
    }
    return best;
}

double CHatch::GetNearestPoint(const CDPoint& p, CDPoint& nearest) const
{
    if (holes_.empty())
        return nearest_detail::ToFilledOutline(outline_.GetPointArray(), p, nearest);
    // Inside the hatched area by the rings' even-odd rule, as the lines are
    // clipped; else the nearest point of any ring.
    const auto& outline = outline_.GetPointArray();
    // Each hole containing p flips the state. In the outline and one hole p is outside the
    // hatching; in a second hole nested in the first it is inside again. An outline of fewer than
    // three points starts as outside.
    int inside = outline.size() >= 3 && nearest_detail::InPolygon(outline, p) == 1 ? 1 : 0;
    for (const CLine& h : holes_)
        if (nearest_detail::InPolygon(h.GetPointArray(), p) == 1)
            inside ^= 1;
    if (inside == 1) {
        nearest = CDPoint(p.x, p.y);
        return 0.0;
    }
    // Reached when p is not on hatched area, including inside a hole, where the hole's own edge
    // may be the nearest ring.
    double best = nearest_detail::OnPolyline(outline, true, p, nearest);
    for (const CLine& h : holes_) {
        CDPoint q;
        const double d = nearest_detail::OnPolyline(h.GetPointArray(), true, p, q);
        if (d < best) {
            best = d;
            nearest = q;
        }
    }
    return best;
}

} // namespace tarvek::cad

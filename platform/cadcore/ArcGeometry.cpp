/*
 * Measures an arc and constructs parallels, cut pieces and common tangents from it. Nearest points
 * and crossings pass the sweep to the shared helpers, so circles and open arcs take one path.
 * MakePara overwrites this arc from its source, while Cut leaves it alone and returns new arcs.
 * For a tangent, mKatamuki finds the normal angle first and Setten then turns it into a touching
 * point on each circle.
 */
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/CurveDetail.h"
#include "platform/cadcore/NearestDetail.h"
#include "platform/cadcore/ObList.h"

#include <algorithm>
#include <cmath>

namespace tarvek::cad {

namespace {

struct ArcGeomCut {
    double at; // turn from the start angle
    double angle;
};

} // namespace

double CArc::GetNearestPoint(const CDPoint& p, CDPoint& nearest) const
{
    return nearest_detail::OnArc(centre_, radius_, start_, GetSweep(), p, nearest);
}

int CArc::GetOnlineNear(const CDPoint& p, CDPoint& nearest, double& distance, CVect*, int* index) const
{
    RequireFinite("CArc::GetOnlineNear", p);
    distance = GetNearestPoint(p, nearest);
    if (index)
        *index = -1;
    return 1;
}

int CArc::MakePara(const CStroke& source, const CDPoint* side, const CVect*, std::optional<double> distance)
{
    const auto* arc = dynamic_cast<const CArc*>(&source);
    if (!arc)
        return 0;
    double radius = arc->radius_;
    if (!side) {
        if (!distance)
            return 0;
        RequireFinite("CArc::MakePara", *distance);
        // Signed here: radius 10 with distance 3 gives 7, with -3 gives 13.
        radius -= *distance;
    } else {
        RequireFinite("CArc::MakePara", *side);
        const double fromCentre = Hypot(arc->centre_, *side);
        double magnitude = std::fabs(fromCentre - arc->radius_);
        if (distance) {
            RequireFinite("CArc::MakePara", *distance);
            magnitude = std::fabs(*distance);
        }
        // The side alone picks the direction, so the distance's sign is dropped. With radius 10
        // and side 6 from the centre, distance 3 gives 7; without a distance the new arc passes
        // through side, at 6. A side exactly on the circle counts as outside.
        radius += fromCentre < arc->radius_ ? -magnitude : magnitude;
    }
    // Refused before any member is written, so this arc stays unchanged.
    if (!(radius > 0.0))
        return 0;
    centre_ = arc->centre_;
    arcFlag_ = arc->arcFlag_;
    start_ = arc->start_;
    end_ = arc->end_;
    radius_ = radius;
    Calc3Points();
    return 1;
}

std::unique_ptr<CMyObList> CArc::Cut(std::span<const CDPoint> points) const
{
    const double sweep = GetSweep();
    const bool circle = sweep >= curve_detail::kTwoPi;
    if (radius_ <= 0.0 || points.empty() || sweep * radius_ <= kCutTolerance)
        return nullptr;
    // The tolerance along the arc as a turn.
    const double slack = kCutTolerance / radius_;
    std::vector<ArcGeomCut> cuts;
    for (const CDPoint& p : points) {
        RequireFinite("CArc::Cut", p);
        if (std::fabs(Hypot(centre_, p) - radius_) > kCutTolerance || p == centre_)
            continue;
        const double angle = MyAtan(centre_, p);
        if (!circle && !curve_detail::AngleOnSweep(angle, start_, sweep))
            continue;
        double at = NormalizeAngle(angle - start_);
        // A point at the start can round to just under a full turn and would sort last; it is
        // brought back to 0.
        if (at >= curve_detail::kTwoPi - slack)
            at = 0.0;
        // A cut at either end of an open arc would leave a piece of almost no length.
        if (!circle && (at <= slack || at >= sweep - slack))
            continue;
        cuts.push_back({at, angle});
    }
    std::sort(cuts.begin(), cuts.end(), [](const ArcGeomCut& a, const ArcGeomCut& b) { return a.at < b.at; });
    cuts.erase(std::unique(cuts.begin(), cuts.end(),
                           [slack](const ArcGeomCut& a, const ArcGeomCut& b) { return b.at - a.at <= slack; }),
               cuts.end());
    if (circle && cuts.size() >= 2 && cuts.back().at >= curve_detail::kTwoPi - slack + cuts.front().at)
        cuts.pop_back();
    if (cuts.empty())
        return nullptr;
    if (!circle) {
        cuts.insert(cuts.begin(), {0.0, start_});
        cuts.push_back({sweep, start_ + sweep});
    } else {
        // The first cut again, one turn on, closes the ring: cuts at pi/2 and pi give pieces of
        // pi/2 and 3 pi/2, the second running through the start angle.
        cuts.push_back({cuts.front().at + curve_detail::kTwoPi, cuts.front().angle});
    }
    auto pieces = std::make_unique<CMyObList>();
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        auto piece = std::make_unique<CArc>(*this);
        piece->SetSnap(0);
        piece->SetAddID(0);
        piece->SetDelID(0);
        piece->arcFlag_ = 1;
        piece->start_ = NormalizeAngle(start_ + cuts[k].at);
        piece->end_ = piece->start_ + (cuts[k + 1].at - cuts[k].at);
        piece->Calc3Points();
        pieces->AddTail(std::move(piece));
    }
    return pieces;
}

int CArc::IsStrokeCross(const CVect& segment, double tolerance) const
{
    RequireFinite("CArc::IsStrokeCross", segment.start);
    RequireFinite("CArc::IsStrokeCross", segment.end);
    RequireFinite("CArc::IsStrokeCross", tolerance);
    return nearest_detail::ArcMeetsInside(centre_, radius_, start_, GetSweep(), segment, tolerance) ? 1 : 0;
}

double CArc::GetArea() const
{
    return arcFlag_ == 0 ? curve_detail::kTwoPi / 2.0 * radius_ * radius_ : 0.0;
}

int CArc::mKatamuki(const CArc& other, int s1, int s2, double& slope) const
{
    const double d = Hypot(centre_, other.centre_);
    if (d == 0.0)
        return 0;
    const double a = s1 < 0 ? -1.0 : 1.0;
    const double b = s2 < 0 ? -1.0 : 1.0;
    // n . (c2 - c1) = (s1 s2) r1 - s1 r2 for the normal n at the slope.
    const double c = a * (b * radius_ - other.radius_) / d;
    // c is the cosine of the angle between the normal and the line of centres. Radii 3 and 1 with
    // centres 4 apart give 0.5 for the signs (1, 1), a normal pi/3 off that line. For (-1, -1)
    // they give 1, the circles just touching; the margin and the clamp keep rounding there from
    // losing the tangent or making acos NaN.
    if (c > 1.0 + 1e-12 || c < -1.0 - 1e-12)
        return 0;
    slope = MyAtan(centre_, other.centre_) + std::acos(std::clamp(c, -1.0, 1.0));
    return 1;
}

CDPoint CArc::Setten(double slope, int sign, const CArc&) const
{
    RequireFinite("CArc::Setten", slope);
    const double s = sign < 0 ? -1.0 : 1.0;
    return {centre_.x + s * radius_ * std::cos(slope), centre_.y + s * radius_ * std::sin(slope)};
}

} // namespace tarvek::cad

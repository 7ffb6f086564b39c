/*
 * Turns the cursor's paper position into the point a command receives, trying three stages in
 * falling priority. FindSnap gathers the visible entities around the cursor once, and the later
 * stages share that list. Entity points and crossings compete in one ViewSnapBest by distance;
 * points on curves are tried only when that stays empty, and the grid last. ShiftConstrain stands
 * apart and needs no drawing.
 */
#include "platform/cadhost/forms/ViewSnap.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/Line.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tarvek::cad {

namespace {

// Crossings are searched among this many entities near the cursor: pairs
// grow with its square, and a denser spot is zoomed into anyway.
constexpr std::size_t kViewSnapCrossingLimit = 24;

// Keeps the nearest candidate offered so far. The infinite start lets the first one within the
// aperture in, and kind None means that nothing was accepted.
struct ViewSnapBest {
    double distance = std::numeric_limits<double>::infinity();
    SnapResult result;

    void Offer(const CDPoint& cursor, const CDPoint& at, SnapKind kind, double aperture)
    {
        if (!std::isfinite(at.x) || !std::isfinite(at.y))
            return;
        const double d = Hypot(cursor, at);
        // The aperture's rim counts as inside. On equal distances the earlier offer stays, so a
        // vertex that is also a crossing reports End, since crossings are offered last.
        if (d <= aperture && d < distance) {
            distance = d;
            result = SnapResult{CDPoint(at.x, at.y), kind};
        }
    }
};

void viewSnapPointsOf(const CStroke& s, const CDPoint& p, double aperture, unsigned modes, ViewSnapBest& best)
{
    const auto* line = dynamic_cast<const CLine*>(&s);
    const auto* arc = dynamic_cast<const CArc*>(&s);
    const auto* ellipse = dynamic_cast<const CEllipse*>(&s);
    if ((modes & view_snap::kEnd) != 0) {
        if (line != nullptr) {
            for (const CDPoint& v : line->GetPointArray())
                best.Offer(p, v, SnapKind::End, aperture);
        } else if (arc != nullptr) {
            if (arc->GetArcFlag() != 0) {
                best.Offer(p, arc->GetStartPoint(), SnapKind::End, aperture);
                best.Offer(p, arc->GetEndPoint(), SnapKind::End, aperture);
            }
        } else if (ellipse != nullptr) {
            if (ellipse->GetArcFlag() != 0) {
                best.Offer(p, ellipse->PointAt(ellipse->GetAngleS()), SnapKind::End, aperture);
                best.Offer(p, ellipse->PointAt(ellipse->GetAngleS() + ellipse->GetSweep()), SnapKind::End, aperture);
            }
        } else if (s.GetStrokeType() == stroke_type::kPointMark) {
            best.Offer(p, s.GetMidPoint(), SnapKind::End, aperture);
        } else {
            // The index stays at -1 unless a vertex is found; without this test an unset point
            // could be offered.
            int index = -1;
            const CDPoint v = s.GetOldPoint(p, index);
            if (index >= 0)
                best.Offer(p, v, SnapKind::End, aperture);
        }
    }
    if ((modes & view_snap::kMid) != 0) {
        CDPoint nearest;
        double distance = 0.0;
        CVect segment;
        int index = -1;
        // The middle is that of the segment under the cursor, and must itself lie within the
        // aperture: with aperture 2 on a segment from x = 0 to 10, a cursor at 4 snaps to 5, one
        // at 2 does not.
        if (s.GetOnlineNear(p, nearest, distance, &segment, &index) == 1 && index >= 0)
            best.Offer(p, segment.GetMidPoint(), SnapKind::Mid, aperture);
        else if ((arc != nullptr && arc->GetArcFlag() != 0) || (ellipse != nullptr && ellipse->GetArcFlag() != 0))
            best.Offer(p, s.GetMidPoint(), SnapKind::Mid, aperture);
    }
    if ((modes & view_snap::kCentre) != 0) {
        if (arc != nullptr)
            best.Offer(p, arc->GetOri(), SnapKind::Centre, aperture);
        else if (ellipse != nullptr)
            best.Offer(p, ellipse->GetOri(), SnapKind::Centre, aperture);
    }
}

} // namespace

SnapResult FindSnap(const CObjManage& manage, const CLayerActivation* layers, const CDPoint& p, double aperture,
                    const SnapSettings& settings)
{
    SnapResult none{p, SnapKind::None};
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(aperture) || aperture < 0.0)
        return none;
    const unsigned modes = settings.modes;
    std::vector<const CStroke*> near;
    if ((modes & ~view_snap::kGrid) != 0) {
        // The box reaches past the aperture's circle at its corners; Offer's distance test drops
        // what lies there.
        for (const CStroke* s : manage.QueryBox(CVect(p.x - aperture, p.y - aperture, p.x + aperture, p.y + aperture)))
            if (layers == nullptr || layers->IsVisible(s->GetLayer()) != 0)
                near.push_back(s);
    }
    ViewSnapBest points;
    for (const CStroke* s : near)
        viewSnapPointsOf(*s, p, aperture, modes, points);
    if ((modes & view_snap::kCrossing) != 0) {
        // Entities past the limit still give their own points, only no crossings. 24 entities make
        // at most 276 pairs, each tested once.
        const std::size_t n = std::min(near.size(), kViewSnapCrossingLimit);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j)
                for (const CDPoint& c : near[i]->MakeCrossPointArray(*near[j]))
                    points.Offer(p, c, SnapKind::Crossing, aperture);
    }
    // Returning here lets a vertex win even over a curve point closer to the cursor.
    if (points.result.kind != SnapKind::None)
        return points.result;
    if ((modes & view_snap::kNearest) != 0) {
        ViewSnapBest curve;
        for (const CStroke* s : near) {
            CDPoint at;
            double distance = 0.0;
            if (s->GetOnlineNear(p, at, distance) == 1)
                curve.Offer(p, at, SnapKind::Nearest, aperture);
            else if (std::isfinite(s->GetNearestPoint(p, at)))
                curve.Offer(p, at, SnapKind::Nearest, aperture);
        }
        if (curve.result.kind != SnapKind::None)
            return curve.result;
    }
    // The grid ignores the aperture, so it answers at any distance. With pitch 5 and origin 0, x =
    // 12.6 gives round(2.52) = 3 and so 15. A zero pitch must not reach the division.
    if ((modes & view_snap::kGrid) != 0 && settings.gridPitch > 0.0 && std::isfinite(settings.gridPitch)) {
        const double g = settings.gridPitch;
        const CDPoint& o = settings.gridOrigin;
        return SnapResult{CDPoint(o.x + std::round((p.x - o.x) / g) * g, o.y + std::round((p.y - o.y) / g) * g),
                          SnapKind::Grid};
    }
    return none;
}

CDPoint ShiftConstrain(const CDPoint& p, const CDPoint& origin)
{
    // A tie goes to the horizontal. From origin (10, 10), p = (14, 12) is 4 across and 2 up,
    // giving (14, 10).
    if (std::abs(p.x - origin.x) >= std::abs(p.y - origin.y))
        return CDPoint(p.x, origin.y);
    return CDPoint(origin.x, p.y);
}

} // namespace tarvek::cad

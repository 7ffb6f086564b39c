/*
 * Turns the stored points of a curve into the polyline that stands for it, then draws and measures
 * that polyline. Each GetCurvePoints starts from DistinctPoints; the two splines add neighbour
 * points at both ends and let SplineAppendSpans sample the chain, while the Bezier kind blends all
 * its points for each sample. Nothing is cached here, so a box, length or drawing computes the
 * curve anew and changed points need no invalidation.
 */
#include "platform/cadcore/Spline.h"

#include <cstddef>

namespace tarvek::cad {

namespace {

// The uniform Catmull-Rom span from p1 to p2 at t in 0..1.
CDPoint SplineCatmullRom(const CDPoint& p0, const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, double t)
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    const auto axis = [&](double a, double b, double c, double d) {
        // The weights give b at t = 0 and c at t = 1, so neighbouring spans meet at their shared
        // point; a and d only shape the path between.
        return 0.5 *
               (2.0 * b + (c - a) * t + (2.0 * a - 5.0 * b + 4.0 * c - d) * t2 + (3.0 * b - a - 3.0 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

// Appends the spans between consecutive points of `chain` from index 1 to
// size - 2, each sampled without its end (the next span starts there).
void SplineAppendSpans(const std::vector<CDPoint>& chain, std::vector<CDPoint>& out)
{
    // Written as i + 2 because size() - 2 would wrap round for a chain shorter than two. A chain
    // of four gives one span.
    for (std::size_t i = 1; i + 2 < chain.size(); ++i) {
        for (int k = 0; k < CCurveLine::kSegmentsPerSpan; ++k)
            out.push_back(SplineCatmullRom(chain[i - 1], chain[i], chain[i + 1], chain[i + 2],
                                           static_cast<double>(k) / CCurveLine::kSegmentsPerSpan));
    }
}

} // namespace

std::vector<CDPoint> CCurveLine::DistinctPoints() const
{
    std::vector<CDPoint> points;
    for (const CDPoint& p : GetPointArray()) {
        // Compares with the last point kept, so A, A, B, A becomes A, B, A: a return to an earlier
        // point stays.
        if (points.empty() || !(points.back() == p))
            points.emplace_back(p.x, p.y);
    }
    return points;
}

CLine CCurveLine::CurveAsLine() const
{
    CLine line(GetLineType(), GetLayer(), GetScale(), GetGroupID());
    line.CopyData(*this);
    for (const CDPoint& p : GetCurvePoints())
        line.AddPt(p);
    return line;
}

std::optional<CVect> CCurveLine::GetBox() const
{
    const std::vector<CDPoint> curve = GetCurvePoints();
    if (curve.empty())
        return std::nullopt;
    CVect box = CVect::EmptyBox();
    for (const CDPoint& p : curve)
        box.ExtendBox(p);
    return box;
}

void CCurveLine::Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    std::vector<CDPoint> curve = GetCurvePoints();
    if (curve.size() < 2)
        return;
    canvas.SetMode(mode);
    canvas.SetPen(pen);
    // The curve is a local copy, so shifting it leaves the entity in place, and the contour number
    // below follows the offset.
    for (CDPoint& p : curve)
        p += offset;
    canvas.Polyline(curve);
    if (mode == DrawMode::Final && HasElevation())
        DrawContourNumber(canvas, curve, GetElevation(), canvas.GetContourNumberHeight(GetLineType()));
}

std::unique_ptr<CStroke> CCurveLine::GetEdgeLine() const
{
    return std::make_unique<CLine>(CurveAsLine());
}

double CCurveLine::GetLength() const
{
    return CurveAsLine().GetLength();
}

int CCurveLine::GetOnlineAtDistance(double distance, CDPoint& point) const
{
    return CurveAsLine().GetOnlineAtDistance(distance, point);
}

CDPoint CCurveLine::GetMidPoint() const
{
    return CurveAsLine().GetMidPoint();
}

std::vector<CDPoint> CSpline::GetCurvePoints() const
{
    const std::vector<CDPoint> points = DistinctPoints();
    if (points.size() < 2)
        return points;
    std::vector<CDPoint> chain;
    chain.reserve(points.size() + 2);
    // For points at x = 0 and 10 the chain is -10, 0, 10, 20: the square and cubic terms cancel
    // and x = 10t, an evenly sampled straight line.
    chain.push_back(points[0] * 2.0 - points[1]);
    chain.insert(chain.end(), points.begin(), points.end());
    chain.push_back(points.back() * 2.0 - points[points.size() - 2]);
    std::vector<CDPoint> out;
    out.reserve((points.size() - 1) * kSegmentsPerSpan + 1);
    SplineAppendSpans(chain, out);
    // The spans leave out their ends, so the final point is added here: three points give 2 * 16 +
    // 1 = 33.
    out.push_back(points.back());
    return out;
}

CClosedSpline::CClosedSpline(const CSpline& open) : CCurveLine(open.GetLineType(), open.GetLayer(), open.GetScale())
{
    CopyData(open);
    for (const CDPoint& p : open.GetPointArray())
        AddPt(p);
}

std::vector<CDPoint> CClosedSpline::GetCurvePoints() const
{
    std::vector<CDPoint> points = DistinctPoints();
    // DistinctPoints keeps a closing point, since its equal lies at the other end. Left in, it
    // would add a span from that point to itself.
    if (points.size() >= 2 && points.back() == points.front())
        points.pop_back();
    if (points.size() < 2)
        return points;
    const std::size_t n = points.size();
    // The last point before the first and the first two after the last, so
    // that every span, the closing one too, has its neighbours.
    std::vector<CDPoint> chain;
    chain.reserve(n + 3);
    chain.push_back(points[n - 1]);
    chain.insert(chain.end(), points.begin(), points.end());
    chain.push_back(points[0]);
    chain.push_back(points[1]);
    std::vector<CDPoint> out;
    out.reserve(n * kSegmentsPerSpan + 1);
    SplineAppendSpans(chain, out);
    out.push_back(points[0]);
    return out;
}

int CClosedSpline::IsPolygon() const
{
    std::vector<CDPoint> points = DistinctPoints();
    if (points.size() >= 2 && points.back() == points.front())
        points.pop_back();
    return points.size() >= 3 ? 1 : 0;
}

std::vector<CDPoint> CBezeirCurve::GetCurvePoints() const
{
    const std::vector<CDPoint> points = DistinctPoints();
    if (points.size() < 2)
        return points;
    const int segments = static_cast<int>(points.size() - 1) * kSegmentsPerSpan;
    std::vector<CDPoint> out;
    out.reserve(static_cast<std::size_t>(segments) + 1);
    std::vector<CDPoint> work(points.size());
    for (int k = 0; k <= segments; ++k) {
        const double t = static_cast<double>(k) / segments;
        // Blending overwrites work, so each sample starts from the points again. In the inner loop
        // i must rise, because work[i + 1] still has to hold the previous level's value. At t =
        // 0.5 the values 0, 10, 0 become 5, 5 and then 5.
        work = points;
        for (std::size_t level = work.size() - 1; level > 0; --level) {
            for (std::size_t i = 0; i < level; ++i)
                work[i] = work[i] * (1.0 - t) + work[i + 1] * t;
        }
        out.emplace_back(work[0].x, work[0].y);
    }
    return out;
}

} // namespace tarvek::cad

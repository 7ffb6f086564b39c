/*
 * Lays out slope hachures by walking a distance t along the top line, probing at each stop for the
 * foot line and appending strokes to the caller's list. KebaTopWalk turns a distance into a point
 * and a segment index, KebaWalk turns those into a probe along the normal, and KebaFoot answers
 * the probe from a grid built once in its constructor. The length of each hachure feeds back
 * through lastStep, which sets the next stride, the range of the vertex smoothing and the centring
 * between neighbours, so hachures must be made in walking order.
 */
#include "cad/drawcommands/engine/terrain/KebaShapes.h"

#include "platform/cadcore/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvek::cad::draw {

namespace {

constexpr double kKebaRightAngle = 1.570796327;
// The grid holds at most this many cells per segment.
constexpr std::size_t kKebaCellsPerSegment = 4;

// A closed line gets its first point again at the end, so that the closing edge becomes a segment
// like the others: 4 points give 5 entries and 4 segments.
std::vector<CDPoint> kebaPath(const CLine& line)
{
    std::vector<CDPoint> path = line.GetPointArray();
    if (line.IsClosed() && path.size() >= 2)
        path.push_back(path.front());
    return path;
}

// The top line's vertices and the lengths walked to each, taken once per
// set of hachures.
class KebaTopWalk {
public:
    // walked_[i] is the length from the start to vertex i, so it never falls and At can use a
    // binary search. Vertices (0, 0), (10, 0) and (10, 15) give 0, 10, 25. An empty path still
    // gets the one 0, so Total and At look at the path's size first.
    explicit KebaTopWalk(const CLine& top) : path_(kebaPath(top))
    {
        walked_.push_back(0.0);
        for (std::size_t i = 1; i < path_.size(); ++i)
            walked_.push_back(walked_.back() + Hypot(path_[i - 1], path_[i]));
    }

    double Total() const { return path_.size() < 2 ? 0.0 : walked_.back(); }
    int PointCount() const { return static_cast<int>(path_.size()); }
    const CDPoint& Pt(int i) const { return path_[static_cast<std::size_t>(i)]; }

    // The point at `distance` along the top and the segment it lies on (the
    // first one reaching it); -1 before the start or past the end.
    int At(double distance, CDPoint& point) const
    {
        if (path_.size() < 2 || distance < 0.0 || distance > walked_.back())
            return -1;
        // The search starts at entry 1, so i - 1 is a valid segment. With lengths 0, 10, 25 a
        // distance of 10 stays on segment 0 with t = 1, and 16 falls on segment 1 with t = 6 / 15
        // = 0.4.
        const auto reach = std::lower_bound(walked_.begin() + 1, walked_.end(), distance);
        auto i = static_cast<std::size_t>(reach - walked_.begin());
        // A segment of no length has no direction: the next one that has.
        while (i + 1 < walked_.size() && walked_[i] == walked_[i - 1])
            ++i;
        const double seg = walked_[i] - walked_[i - 1];
        const double t = seg == 0.0 ? 0.0 : (distance - walked_[i - 1]) / seg;
        const CDPoint& a = path_[i - 1];
        const CDPoint& b = path_[i];
        point = CDPoint(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
        return static_cast<int>(i - 1);
    }

private:
    std::vector<CDPoint> path_;
    std::vector<double> walked_;
};

// The state of one walk. It holds references to the top walk and the foot, so both must outlive
// it.
class KebaWalk {
public:
    KebaWalk(const KebaTopWalk& top, const KebaFoot& foot) : top_(top), foot_(foot) {}

    // The spacing the latest AddKeba returned, stored by MakeKebaShapes; while it is 0, before the
    // first hachure, there is no smoothing and no centring.
    double lastStep = 0.0;

    // The direction of the hachure at p on segment i: the segment's normal,
    // near a vertex the mean with the neighbour's.
    double Angle(int i, const CDPoint& p) const
    {
        if (i < 0)
            return 0.0;
        double a = MyAtan(top_.Pt(i), top_.Pt(i + 1)) + kKebaRightAngle;
        // Near means within a fifth of the last spacing: after a step of 15, within 3 of the
        // vertex.
        if (lastStep > 0.0) {
            if (i > 0 && Hypot(top_.Pt(i), p) < 0.2 * lastStep)
                a = (a + MyAtan(top_.Pt(i - 1), top_.Pt(i)) + kKebaRightAngle) / 2.0;
            if (i < top_.PointCount() - 2 && Hypot(top_.Pt(i + 1), p) < 0.2 * lastStep)
                a = (a + MyAtan(top_.Pt(i + 1), top_.Pt(i + 2)) + kKebaRightAngle) / 2.0;
        }
        return a;
    }

    bool Probe(int i, const CDPoint& p, CDPoint& foot) const
    {
        // The probe runs both ways from p because the normal does not tell on which side the foot
        // lies; the nearest crossing decides.
        const double a = Angle(i, p);
        const CDPoint reach(kKebaReach * std::cos(a), kKebaReach * std::sin(a));
        return foot_.NearestCrossing(CDPoint(p.x + reach.x, p.y + reach.y), CDPoint(p.x - reach.x, p.y - reach.y), p,
                                     foot);
    }

    // The spacing a hachure at p would ask for.
    double NextDt(int i, const CDPoint& p) const
    {
        if (i < 0)
            return 1.0;
        CDPoint q;
        // A probe that misses counts as length 0 and so asks for the minimum of 1; a foot 20 away
        // asks for 15.
        const double d = Probe(i, p, q) ? Hypot(p, q) : 0.0;
        const double dt = kKebaSpacingRatio * d;
        return dt < 1.0 ? 1.0 : dt;
    }

private:
    const KebaTopWalk& top_;
    const KebaFoot& foot_;
};

} // namespace

// Keeps a pointer to the stroke and copies its segments, so the stroke must outlive this object,
// and later changes to its points do not reach the grid.
KebaFoot::KebaFoot(const CStroke& foot) : foot_(&foot)
{
    const auto* line = dynamic_cast<const CLine*>(&foot);
    if (!line)
        return;
    const std::vector<CDPoint> path = kebaPath(*line);
    for (std::size_t i = 1; i < path.size(); ++i)
        segments_.push_back({path[i - 1], path[i]});
    // Set even for a line without segments: NearestCrossing then answers false before it touches
    // the grid.
    indexed_ = true;
    if (segments_.empty())
        return;
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = maxX;
    minX_ = std::numeric_limits<double>::infinity();
    minY_ = minX_;
    for (const CDPoint& p : path) {
        minX_ = std::min(minX_, p.x);
        minY_ = std::min(minY_, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // The cell size aims at the root of the segment count per side: 100 segments in a box of 200
    // by 50 give cells of 20 and a grid of 11 by 3. The added column and row take points on the
    // far edge. When all points coincide, a cell of 1 avoids a division by zero.
    const double side = std::max(maxX - minX_, maxY - minY_);
    const double perSide = std::ceil(std::sqrt(static_cast<double>(segments_.size())));
    cell_ = side > 0.0 ? side / perSide : 1.0;
    const std::size_t most = kKebaCellsPerSegment * segments_.size() + 16;
    for (;;) {
        const double cols = std::floor((maxX - minX_) / cell_) + 1.0;
        const double rows = std::floor((maxY - minY_) / cell_) + 1.0;
        if (cols * rows <= static_cast<double>(most)) {
            cols_ = static_cast<int>(cols);
            rows_ = static_cast<int>(rows);
            break;
        }
        cell_ *= 2.0;
    }
    cells_.resize(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_));
    const auto column = [&](double x) { return std::clamp(static_cast<int>((x - minX_) / cell_), 0, cols_ - 1); };
    const auto row = [&](double y) { return std::clamp(static_cast<int>((y - minY_) / cell_), 0, rows_ - 1); };
    // A segment is listed in every cell its bounding box touches, not just those it passes
    // through, so a probe may meet it needlessly but does not miss it.
    for (std::size_t s = 0; s < segments_.size(); ++s) {
        const Segment& g = segments_[s];
        for (int r = row(std::min(g.a.y, g.b.y)); r <= row(std::max(g.a.y, g.b.y)); ++r)
            for (int c = column(std::min(g.a.x, g.b.x)); c <= column(std::max(g.a.x, g.b.x)); ++c)
                cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(c)]
                    .push_back(static_cast<int>(s));
    }
    // query_ is raised before it is compared, so a mark of 0 means not seen yet.
    seen_.assign(segments_.size(), 0);
}

// Writes nearest on a hit alone, and keeps the first of two equally near crossings. Although
// const, an indexed call changes seen_ and query_, so one object must not serve two threads at
// once.
bool KebaFoot::NearestCrossing(const CDPoint& a, const CDPoint& b, const CDPoint& p, CDPoint& nearest) const
{
    double best = std::numeric_limits<double>::infinity();
    const auto take = [&](const CDPoint& x) {
        const double d = Hypot(p, x);
        if (d < best) {
            best = d;
            nearest = CDPoint(x.x, x.y);
        }
    };
    if (!indexed_) {
        CLine probe;
        probe.AddPt(a);
        probe.AddPt(b);
        for (const CDPoint& x : foot_->MakeCrossPointArray(probe))
            take(x);
        return std::isfinite(best);
    }
    if (segments_.empty())
        return false;
    const double lowX = std::min(a.x, b.x);
    const double highX = std::max(a.x, b.x);
    const double lowY = std::min(a.y, b.y);
    const double highY = std::max(a.y, b.y);
    const double maxX = minX_ + cell_ * cols_;
    const double maxY = minY_ + cell_ * rows_;
    // Without this test the clamps below would send a probe lying wholly outside to the edge
    // cells.
    if (highX < minX_ || lowX > maxX || highY < minY_ || lowY > maxY)
        return false;
    const auto column = [&](double x) { return std::clamp(static_cast<int>((x - minX_) / cell_), 0, cols_ - 1); };
    const auto row = [&](double y) { return std::clamp(static_cast<int>((y - minY_) / cell_), 0, rows_ - 1); };
    const double ux = b.x - a.x;
    const double uy = b.y - a.y;
    const double probeLength = std::abs(ux) + std::abs(uy);
    // Once the counter wraps to 0, old marks could equal new numbers, so they are wiped and
    // counting restarts at 1.
    if (++query_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0U);
        query_ = 1;
    }
    for (int r = row(lowY); r <= row(highY); ++r)
        for (int c = column(lowX); c <= column(highX); ++c)
            for (int s :
                 cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(c)]) {
                if (seen_[static_cast<std::size_t>(s)] == query_)
                    continue;
                seen_[static_cast<std::size_t>(s)] = query_;
                const Segment& g = segments_[static_cast<std::size_t>(s)];
                // Both ends clearly on one side of the probe's line: no
                // crossing, without the full test (most of the cell's).
                const double da = ux * (g.a.y - a.y) - uy * (g.a.x - a.x);
                // The signs of da and db tell the side of the probe's line. For a probe from (0,
                // -100) to (0, 100), a segment from (5, 1) to (8, 3) gives -1000 and -1600 and is
                // skipped. The margin grows with the distances involved and leaves near touches to
                // CrossLL.
                const double db = ux * (g.b.y - a.y) - uy * (g.b.x - a.x);
                const double margin = 1e-9 * probeLength *
                                      (std::abs(g.a.x - a.x) + std::abs(g.a.y - a.y) + std::abs(g.b.x - a.x) +
                                       std::abs(g.b.y - a.y) + 1.0);
                if ((da > margin && db > margin) || (da < -margin && db < -margin))
                    continue;
                CDPoint x;
                if (CrossLL(0.0, g.a, g.b, a, b, x) == 3)
                    take(x);
            }
    return std::isfinite(best);
}

double AddKeba(const CDPoint& p, const CDPoint& q, CMyObList& list)
{
    const double length = Hypot(p, q);
    // The 5 becomes the walk's next stride although no stroke was added.
    if (length > kKebaReach)
        return 5.0;
    const auto add = [&](const CDPoint& from, const CDPoint& to) {
        auto line = std::make_unique<CLine>();
        line->AddPt(from);
        line->AddPt(to);
        list.AddTail(std::move(line));
    };
    if (length > 3.0) {
        const double b = MyAtan(p, q) + kKebaRightAngle;
        CDPoint c;
        // For a length of 30 the ticks sit 0.5, 3.5 and 6.5 from p, with half widths of 5, 3.33
        // and 1.67. After the loop c is still the last tick's centre, where the tail starts.
        for (int i = 0; i < 3; ++i) {
            OnLineP(p, q, i * (length / 10.0) + kKebaFirstTickOffset, c);
            const double w = (length / 6.0) * ((3.0 - i) / 3.0);
            add(CDPoint(c.x + w * std::cos(b), c.y + w * std::sin(b)),
                CDPoint(c.x - w * std::cos(b), c.y - w * std::sin(b)));
        }
        add(c, q);
    } else {
        add(p, q);
    }
    const double step = kKebaSpacingRatio * length;
    return step < 1.0 ? 1.0 : step;
}

double MakeKebaShapes(const CLine& top, const KebaFoot& foot, CMyObList& list)
{
    const KebaTopWalk walk(top);
    KebaWalk keba(walk, foot);
    const double total = walk.Total();
    double t = 0.0;
    // The walk stops short of the total, which on a closed top is the starting point again. A top
    // with fewer than two points has a total of 0 and gets nothing.
    while (t < total) {
        CDPoint point;
        int index = walk.At(t, point);
        if (index != -1) {
            if (keba.lastStep != 0.0) {
                const double dt = keba.NextDt(index, point);
                if (dt > 0.0) {
                    CDPoint centred;
                    // With a last spacing of 15 and a dt of 9 at t = 15, the hachure goes to 0 +
                    // 12 = 12. t itself stays 15, so these shifts do not add up along the line. If
                    // the centred distance is off the line, the first point is kept.
                    const int again = walk.At(t - keba.lastStep + (keba.lastStep + dt) / 2.0, centred);
                    if (again != -1) {
                        index = again;
                        point = centred;
                    }
                }
            }
            CDPoint q;
            if (keba.Probe(index, point, q))
                keba.lastStep = AddKeba(point, q, list);
        }
        // After a miss the previous spacing is used again, or 1 before the first hachure, so t
        // advances on every pass.
        t += keba.lastStep > 0.001 ? keba.lastStep : 1.0;
    }
    return keba.lastStep;
}

} // namespace tarvek::cad::draw

#include "platform/polygon/PolygonLibrary.h"

#include "common/VbError.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace tarvek::polygon {

namespace {

// Crossings closer than this along a line are one crossing: GEOS may give the
// node where several edges meet once per edge, a hair apart.
constexpr double kSamePointTolerance = 1e-7;

// Directions closer than this (as the sine of their angle) are parallel.
constexpr double kParallelSine = 1e-12;

// The depth of a face no way from the surface leads to: after all others.
constexpr int kUnreached = 1 << 30;

std::vector<Point> withoutRepeats(std::span<const Point> points)
{
    std::vector<Point> kept;
    for (const Point& p : points)
        if (kept.empty() || kept.back() != p)
            kept.push_back(p);
    return kept;
}

// Even-odd rule: also right for a ring that crosses itself (a ground line that
// dips below the bottom), where GEOS would call the polygon invalid.
bool insideRing(const std::vector<Point>& ring, double x, double y)
{
    bool inside = false;
    const std::size_t n = ring.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = ring[i];
        const Point& b = ring[j];
        if ((a.y > y) != (b.y > y)) {
            const double cx = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x < cx)
                inside = !inside;
        }
    }
    return inside;
}

double signedArea(const std::vector<Point>& ring)
{
    double twice = 0.0;
    const std::size_t n = ring.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++)
        twice += (ring[j].x * ring[i].y) - (ring[i].x * ring[j].y);
    return twice / 2.0;
}

// Whether the point lies on the polyline (within kSamePointTolerance).
bool onLine(const std::vector<Point>& line, const Point& q)
{
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Point& a = line[i];
        const Point& b = line[i + 1];
        const double ex = b.x - a.x;
        const double ey = b.y - a.y;
        const double lengthSquared = ex * ex + ey * ey;
        const double t =
            lengthSquared == 0.0 ? 0.0 : std::clamp(((q.x - a.x) * ex + (q.y - a.y) * ey) / lengthSquared, 0.0, 1.0);
        if (std::hypot(a.x + t * ex - q.x, a.y + t * ey - q.y) <= kSamePointTolerance)
            return true;
    }
    return false;
}

// Counter-clockwise, starting at the leftmost vertex (of two, the upper).
void normaliseOutline(std::vector<Point>& ring)
{
    if (ring.size() < 3)
        return;
    if (signedArea(ring) < 0.0)
        std::reverse(ring.begin(), ring.end());
    const auto first = std::min_element(ring.begin(), ring.end(), [](const Point& a, const Point& b) {
        return a.x < b.x || (a.x == b.x && a.y > b.y);
    });
    std::rotate(ring.begin(), first, ring.end());
}

} // namespace

struct PolygonLibrary::Impl {
    GEOSContextHandle_t ctx = nullptr;
    std::string lastError;

    std::vector<Point> ground;
    std::vector<std::vector<Point>> boundaries;

    struct Face {
        std::vector<Point> outline;
        std::optional<Point> inner;
        GEOSGeometry* geometry = nullptr; // the face with its holes
        const GEOSPreparedGeometry* prepared = nullptr;
        int level = 0;
        double minX = 0.0;
    };
    std::vector<Face> faces;
    // every polygon edge once (an edge two polygons share is one), as the
    // noded linework gave it
    struct Segment {
        Point a;
        Point b;
    };
    std::vector<Segment> edges;

    // Owns one geometry of this context for the length of a scope.
    class Owned {
    public:
        Owned(Impl& impl, GEOSGeometry* g) : impl_(impl), g_(impl.check(g)) {}
        ~Owned()
        {
            if (g_ != nullptr)
                GEOSGeom_destroy_r(impl_.ctx, g_);
        }
        Owned(const Owned&) = delete;
        Owned& operator=(const Owned&) = delete;
        GEOSGeometry* get() const { return g_; }

    private:
        Impl& impl_;
        GEOSGeometry* g_;
    };

    Impl()
    {
        ctx = GEOS_init_r();
        if (ctx == nullptr)
            throw VbError(VbError::kInvalidArgument, "GEOS could not be started");
        GEOSContext_setErrorMessageHandler_r(
            ctx, [](const char* message, void* self) { static_cast<Impl*>(self)->lastError = message; }, this);
    }

    ~Impl()
    {
        dropPolygons();
        GEOS_finish_r(ctx);
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    [[noreturn]] void fail() const
    {
        throw VbError(VbError::kInvalidArgument,
                      "GEOS: " + (lastError.empty() ? std::string("the operation failed") : lastError));
    }

    template <class T> T* check(T* p) const
    {
        if (p == nullptr)
            fail();
        return p;
    }

    void dropPolygons()
    {
        for (Face& f : faces) {
            if (f.prepared != nullptr)
                GEOSPreparedGeom_destroy_r(ctx, f.prepared);
            if (f.geometry != nullptr)
                GEOSGeom_destroy_r(ctx, f.geometry);
        }
        faces.clear();
        edges.clear();
    }

    GEOSGeometry* lineString(const std::vector<Point>& points)
    {
        GEOSCoordSequence* seq = check(GEOSCoordSeq_create_r(ctx, static_cast<unsigned>(points.size()), 2));
        for (std::size_t i = 0; i < points.size(); ++i)
            GEOSCoordSeq_setXY_r(ctx, seq, static_cast<unsigned>(i), points[i].x, points[i].y);
        return check(GEOSGeom_createLineString_r(ctx, seq));
    }

    std::vector<Point> ringPoints(const GEOSGeometry* ring) const
    {
        const GEOSCoordSequence* seq = check(GEOSGeom_getCoordSeq_r(ctx, ring));
        unsigned size = 0;
        GEOSCoordSeq_getSize_r(ctx, seq, &size);
        std::vector<Point> points;
        for (unsigned i = 0; i < size; ++i) {
            Point p;
            GEOSCoordSeq_getXY_r(ctx, seq, i, &p.x, &p.y);
            points.push_back(p);
        }
        return points;
    }

    // Every ring of a face (its outline and its holes) as points.
    std::vector<std::vector<Point>> ringsOf(const GEOSGeometry* face) const
    {
        std::vector<std::vector<Point>> rings;
        rings.push_back(ringPoints(check(GEOSGetExteriorRing_r(ctx, face))));
        const int holes = GEOSGetNumInteriorRings_r(ctx, face);
        for (int h = 0; h < holes; ++h)
            rings.push_back(ringPoints(check(GEOSGetInteriorRingN_r(ctx, face, h))));
        return rings;
    }

    // The edges of the faces, which share the noded linework's coordinates
    // exactly, give the polygons' neighbours, the polygons under the ground
    // surface and the edge list of the crossings; then each face's depth: 0
    // under the surface, one more for each boundary line crossed on the
    // shortest way up to it.
    void collectEdgesAndLevels(const std::vector<Point>& surface)
    {
        using Key = std::tuple<double, double, double, double>;
        std::vector<std::pair<Key, std::size_t>> owned;
        for (std::size_t f = 0; f < faces.size(); ++f)
            for (const auto& ring : ringsOf(faces[f].geometry))
                for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
                    Point a = ring[i];
                    Point b = ring[i + 1];
                    if (std::tie(b.x, b.y) < std::tie(a.x, a.y))
                        std::swap(a, b);
                    owned.push_back({Key{a.x, a.y, b.x, b.y}, f});
                }
        std::sort(owned.begin(), owned.end());

        const std::size_t n = faces.size();
        std::vector<std::vector<std::size_t>> next(n);
        std::vector<bool> underSurface(n, false);
        for (std::size_t i = 0; i < owned.size();) {
            std::size_t j = i;
            while (j < owned.size() && owned[j].first == owned[i].first)
                ++j;
            const auto& [ax, ay, bx, by] = owned[i].first;
            edges.push_back({{ax, ay}, {bx, by}});
            for (std::size_t k = i; k < j; ++k)
                for (std::size_t m = k + 1; m < j; ++m)
                    if (owned[k].second != owned[m].second) {
                        next[owned[k].second].push_back(owned[m].second);
                        next[owned[m].second].push_back(owned[k].second);
                    }
            if (onLine(surface, {(ax + bx) / 2.0, (ay + by) / 2.0}))
                for (std::size_t k = i; k < j; ++k)
                    underSurface[owned[k].second] = true;
            i = j;
        }

        std::vector<std::size_t> queue;
        for (std::size_t f = 0; f < n; ++f) {
            faces[f].level = underSurface[f] ? 0 : kUnreached;
            if (underSurface[f])
                queue.push_back(f);
        }
        for (std::size_t k = 0; k < queue.size(); ++k)
            for (std::size_t j : next[queue[k]])
                if (faces[j].level == kUnreached) {
                    faces[j].level = faces[queue[k]].level + 1;
                    queue.push_back(j);
                }
    }

    int build(double bottom)
    {
        dropPolygons();
        const std::vector<Point> surface = withoutRepeats(ground);
        if (surface.size() < 2)
            return 0;

        // The region: the ground closed by verticals down to the bottom.
        std::vector<Point> region = surface;
        region.push_back({surface.back().x, bottom});
        region.push_back({surface.front().x, bottom});
        std::vector<Point> closed = withoutRepeats(region);
        if (closed.size() > 1 && closed.front() == closed.back())
            closed.pop_back();
        if (closed.size() < 3 || signedArea(closed) == 0.0)
            return 0;
        closed.push_back(closed.front());

        std::vector<std::vector<Point>> lines;
        for (const auto& b : boundaries) {
            std::vector<Point> kept = withoutRepeats(b);
            if (kept.size() >= 2)
                lines.push_back(std::move(kept));
        }

        std::vector<GEOSGeometry*> parts;
        parts.push_back(lineString(closed));
        for (const auto& l : lines)
            parts.push_back(lineString(l));
        // The collection takes the parts over.
        Owned all(*this, GEOSGeom_createCollection_r(ctx, GEOS_MULTILINESTRING, parts.data(),
                                                     static_cast<unsigned>(parts.size())));
        // Union nodes the linework where lines cross and merges shared runs.
        Owned noded(*this, GEOSUnaryUnion_r(ctx, all.get()));
        const GEOSGeometry* nodedPtr = noded.get();
        Owned faceSet(*this, GEOSPolygonize_r(ctx, &nodedPtr, 1));

        region.assign(closed.begin(), closed.end() - 1);
        const int n = GEOSGetNumGeometries_r(ctx, faceSet.get());
        for (int i = 0; i < n; ++i) {
            const GEOSGeometry* g = GEOSGetGeometryN_r(ctx, faceSet.get(), i);
            double area = 0.0;
            if (GEOSisEmpty_r(ctx, g) != 0 || GEOSArea_r(ctx, g, &area) == 0 || area == 0.0)
                continue;
            Owned surfacePoint(*this, GEOSPointOnSurface_r(ctx, g));
            Point inner;
            GEOSGeomGetX_r(ctx, surfacePoint.get(), &inner.x);
            GEOSGeomGetY_r(ctx, surfacePoint.get(), &inner.y);
            // faces above the ground or outside the verticals are not strata,
            // nor is the space between the bottom and a ground that dips below it
            if (!insideRing(region, inner.x, inner.y) || inner.y <= bottom)
                continue;
            Face face;
            face.outline = ringPoints(check(GEOSGetExteriorRing_r(ctx, g)));
            if (face.outline.size() > 1)
                face.outline.pop_back();
            normaliseOutline(face.outline);
            face.inner = inner;
            face.geometry = check(GEOSGeom_clone_r(ctx, g));
            face.minX = face.outline.empty() ? inner.x : face.outline.front().x;
            faces.push_back(face);
            faces.back().prepared = check(GEOSPrepare_r(ctx, faces.back().geometry));
        }
        collectEdgesAndLevels(surface);
        std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) {
            return std::make_tuple(a.level, a.minX, -a.inner->y, a.inner->x) <
                   std::make_tuple(b.level, b.minX, -b.inner->y, b.inner->x);
        });

        return static_cast<int>(faces.size());
    }

    const Face& face(int index) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= faces.size())
            throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
        return faces[static_cast<std::size_t>(index)];
    }
};

PolygonLibrary::PolygonLibrary() : impl_(std::make_unique<Impl>()) {}

PolygonLibrary::~PolygonLibrary() = default;

void PolygonLibrary::AddShape(LineKind kind, std::span<const Point> points)
{
    if (kind == LineKind::Ground)
        impl_->ground.assign(points.begin(), points.end());
    else
        impl_->boundaries.emplace_back(points.begin(), points.end());
}

int PolygonLibrary::CreatePolygon(double bottom)
{
    return impl_->build(bottom);
}

int PolygonLibrary::PolygonCount() const
{
    return static_cast<int>(impl_->faces.size());
}

const std::vector<Point>& PolygonLibrary::Polygon(int index) const
{
    return impl_->face(index).outline;
}

std::optional<Point> PolygonLibrary::PolyInner(int index) const
{
    return impl_->face(index).inner;
}

int PolygonLibrary::FindPolygon(double x, double y) const
{
    Impl& impl = *impl_;
    if (impl.faces.empty())
        return -1;
    Impl::Owned point(impl, GEOSGeom_createPointFromXY_r(impl.ctx, x, y));
    for (std::size_t i = 0; i < impl.faces.size(); ++i) {
        const char covers = GEOSPreparedCovers_r(impl.ctx, impl.faces[i].prepared, point.get());
        if (covers == 2)
            impl.fail();
        if (covers == 1)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<Point> PolygonLibrary::GetCrossPointsByPolygon(double x1, double y1, double x2, double y2) const
{
    const Point p{x1, y1};
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0.0)
        return {};
    const double length = std::sqrt(lengthSquared);

    std::vector<double> along; // positions on the line, 0 at (x1, y1) and 1 at (x2, y2)
    for (const Impl::Segment& e : impl_->edges) {
        const double ex = e.b.x - e.a.x;
        const double ey = e.b.y - e.a.y;
        const double edgeLength = std::hypot(ex, ey);
        const double wx = e.a.x - p.x;
        const double wy = e.a.y - p.y;
        const double denominator = dx * ey - dy * ex;
        if (std::abs(denominator) > kParallelSine * length * edgeLength) {
            const double t = (wx * ey - wy * ex) / denominator;
            const double u = (wx * dy - wy * dx) / denominator;
            const double slackT = kSamePointTolerance / length;
            const double slackU = kSamePointTolerance / edgeLength;
            if (t >= -slackT && t <= 1.0 + slackT && u >= -slackU && u <= 1.0 + slackU)
                along.push_back(std::clamp(t, 0.0, 1.0));
            continue;
        }
        // parallel: only an edge on the line itself meets it, over the
        // stretch both share, whose ends count
        if (std::abs(wx * dy - wy * dx) > kSamePointTolerance * length)
            continue;
        const double ta = (wx * dx + wy * dy) / lengthSquared;
        const double tb = ((e.b.x - p.x) * dx + (e.b.y - p.y) * dy) / lengthSquared;
        const double from = std::max(0.0, std::min(ta, tb));
        const double to = std::min(1.0, std::max(ta, tb));
        if (from <= to) {
            along.push_back(from);
            along.push_back(to);
        }
    }
    std::sort(along.begin(), along.end());
    std::vector<Point> ordered;
    for (const double t : along) {
        const Point q{x1 + t * dx, y1 + t * dy};
        if (ordered.empty() || std::hypot(q.x - ordered.back().x, q.y - ordered.back().y) > kSamePointTolerance)
            ordered.push_back(q);
    }
    return ordered;
}

void PolygonLibrary::Clear()
{
    impl_->dropPolygons();
    impl_->ground.clear();
    impl_->boundaries.clear();
}

} // namespace tarvek::polygon

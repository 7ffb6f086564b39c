#include "platform/polygon/PolygonLibrary.h"

#include "common/VbError.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

namespace tarvek::polygon {

namespace {

// Crossings closer than this along a line are one crossing: GEOS may give the
// node where several edges meet once per edge, a hair apart.
constexpr double kSamePointTolerance = 1e-7;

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
    GEOSGeometry* edges = nullptr; // every polygon edge once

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
        GEOSGeometry* release() { return std::exchange(g_, nullptr); }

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
        if (edges != nullptr)
            GEOSGeom_destroy_r(ctx, edges);
        edges = nullptr;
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

    // Every coordinate of a geometry and its parts.
    void collectCoordinates(const GEOSGeometry* g, std::vector<Point>& into) const
    {
        if (GEOSisEmpty_r(ctx, g) != 0)
            return;
        switch (GEOSGeomTypeId_r(ctx, g)) {
        case GEOS_POINT: {
            Point p;
            GEOSGeomGetX_r(ctx, g, &p.x);
            GEOSGeomGetY_r(ctx, g, &p.y);
            into.push_back(p);
            return;
        }
        case GEOS_LINESTRING:
        case GEOS_LINEARRING: {
            const std::vector<Point> points = ringPoints(g);
            into.insert(into.end(), points.begin(), points.end());
            return;
        }
        default: {
            const int n = GEOSGetNumGeometries_r(ctx, g);
            for (int i = 0; i < n; ++i)
                collectCoordinates(GEOSGetGeometryN_r(ctx, g, i), into);
            return;
        }
        }
    }

    // How many boundary lines lie straight above (x, y) inside the region.
    int levelOf(const Point& p, const std::vector<std::vector<Point>>& lines, const std::vector<Point>& region) const
    {
        int level = 0;
        for (const auto& line : lines)
            for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                const Point& a = line[i];
                const Point& b = line[i + 1];
                // half-open in x, so a line through a vertex above counts once
                if (std::min(a.x, b.x) <= p.x && p.x < std::max(a.x, b.x)) {
                    const double y = a.y + (p.x - a.x) * (b.y - a.y) / (b.x - a.x);
                    if (y > p.y && insideRing(region, p.x, y))
                        ++level;
                }
            }
        return level;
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
            // faces above the ground or outside the verticals are not strata
            if (!insideRing(region, inner.x, inner.y))
                continue;
            Face face;
            face.outline = ringPoints(check(GEOSGetExteriorRing_r(ctx, g)));
            if (face.outline.size() > 1)
                face.outline.pop_back();
            normaliseOutline(face.outline);
            face.inner = inner;
            face.geometry = check(GEOSGeom_clone_r(ctx, g));
            face.level = levelOf(inner, lines, region);
            face.minX = face.outline.empty() ? inner.x : face.outline.front().x;
            faces.push_back(face);
            faces.back().prepared = check(GEOSPrepare_r(ctx, faces.back().geometry));
        }
        std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) {
            return std::make_tuple(a.level, a.minX, -a.inner->y, a.inner->x) <
                   std::make_tuple(b.level, b.minX, -b.inner->y, b.inner->x);
        });

        if (!faces.empty()) {
            std::vector<GEOSGeometry*> rims;
            for (const Face& f : faces)
                rims.push_back(check(GEOSBoundary_r(ctx, f.geometry)));
            Owned rimSet(*this, GEOSGeom_createCollection_r(ctx, GEOS_GEOMETRYCOLLECTION, rims.data(),
                                                            static_cast<unsigned>(rims.size())));
            edges = check(GEOSUnaryUnion_r(ctx, rimSet.get()));
        }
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
    Impl& impl = *impl_;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double lengthSquared = dx * dx + dy * dy;
    if (impl.edges == nullptr || lengthSquared == 0.0)
        return {};
    Impl::Owned line(impl, impl.lineString({{x1, y1}, {x2, y2}}));
    Impl::Owned met(impl, GEOSIntersection_r(impl.ctx, line.get(), impl.edges));
    std::vector<Point> points;
    impl.collectCoordinates(met.get(), points);

    auto along = [&](const Point& p) { return ((p.x - x1) * dx + (p.y - y1) * dy) / lengthSquared; };
    std::sort(points.begin(), points.end(), [&](const Point& a, const Point& b) { return along(a) < along(b); });
    std::vector<Point> ordered;
    for (const Point& p : points)
        if (ordered.empty() || std::hypot(p.x - ordered.back().x, p.y - ordered.back().y) > kSamePointTolerance)
            ordered.push_back(p);
    return ordered;
}

void PolygonLibrary::Clear()
{
    impl_->dropPolygons();
    impl_->ground.clear();
    impl_->boundaries.clear();
}

} // namespace tarvek::polygon

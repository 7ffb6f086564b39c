/*
 * Wraps a GEOS context for one operation and converts between CDPoint lists and GEOS geometries.
 * The constructor opens the context, the builders and Points work through it, and the destructor
 * closes it. Failures reach Fail, which throws CadError with the last message GEOS reported. The
 * free functions need no context: they bring vertex lists into one canonical form, so that
 * outlines can be compared and ordered.
 */
#include "platform/cadcore/GeosSession.h"

#include "platform/cadcore/Geometry.h"

#include <algorithm>
#include <tuple>

namespace tarvek::cad::detail {

// The name is kept as a pointer, not copied, so it must outlive the session.
GeosSession::GeosSession(const char* function) : function_(function)
{
    ctx_ = GEOS_init_r();
    if (ctx_ == nullptr)
        throw CadError(CadError::Kind::InvalidArgument, std::string(function_) + ": GEOS could not be started");
    // GEOS keeps `this` for its callback, so the session must stay at one address while the
    // context lives.
    GEOSContext_setErrorMessageHandler_r(
        ctx_, [](const char* message, void* self) { static_cast<GeosSession*>(self)->lastError_ = message; }, this);
}

// Every Geom's deleter uses this context, so Geoms must be destroyed before the session.
GeosSession::~GeosSession()
{
    GEOS_finish_r(ctx_);
}

void GeosSession::Fail() const
{
    throw CadError(CadError::Kind::InvalidArgument,
                   std::string(function_) +
                       ": GEOS: " + (lastError_.empty() ? std::string("the operation failed") : lastError_));
}

GEOSGeometry* GeosSession::LineString(const std::vector<CDPoint>& points) const
{
    GEOSCoordSequence* seq = Check(GEOSCoordSeq_create_r(ctx_, static_cast<unsigned>(points.size()), 2));
    for (std::size_t i = 0; i < points.size(); ++i)
        GEOSCoordSeq_setXY_r(ctx_, seq, static_cast<unsigned>(i), points[i].x, points[i].y);
    // The line string takes over the sequence, so it is not destroyed here.
    return Check(GEOSGeom_createLineString_r(ctx_, seq));
}

GEOSGeometry* GeosSession::Polygon(const std::vector<CDPoint>& ring) const
{
    GEOSCoordSequence* seq = Check(GEOSCoordSeq_create_r(ctx_, static_cast<unsigned>(ring.size()), 2));
    for (std::size_t i = 0; i < ring.size(); ++i)
        GEOSCoordSeq_setXY_r(ctx_, seq, static_cast<unsigned>(i), ring[i].x, ring[i].y);
    GEOSGeometry* shell = Check(GEOSGeom_createLinearRing_r(ctx_, seq));
    GEOSGeometry* polygon = GEOSGeom_createPolygon_r(ctx_, shell, nullptr, 0);
    if (polygon == nullptr) {
        GEOSGeom_destroy_r(ctx_, shell);
        Fail();
    }
    return polygon;
}

GeosSession::Geom GeosSession::Collection(int kind, std::vector<Geom>& members) const
{
    std::vector<GEOSGeometry*> raw;
    raw.reserve(members.size());
    for (Geom& m : members)
        raw.push_back(m.get());
    GEOSGeometry* c = GEOSGeom_createCollection_r(ctx_, kind, raw.data(), static_cast<unsigned>(raw.size()));
    if (c == nullptr)
        Fail();
    // The collection owns the members now.
    for (Geom& m : members)
        static_cast<void>(m.release());
    // The emptied vector shows the caller that its handles were given up.
    members.clear();
    return Geom(c, Deleter{ctx_});
}

std::vector<CDPoint> GeosSession::Points(const GEOSGeometry* lineOrRing) const
{
    // The sequence still belongs to the geometry and must not be destroyed here.
    const GEOSCoordSequence* seq = Check(GEOSGeom_getCoordSeq_r(ctx_, lineOrRing));
    unsigned size = 0;
    if (GEOSCoordSeq_getSize_r(ctx_, seq, &size) == 0)
        Fail();
    std::vector<CDPoint> points;
    points.reserve(size);
    for (unsigned i = 0; i < size; ++i) {
        double x = 0.0;
        double y = 0.0;
        if (GEOSCoordSeq_getXY_r(ctx_, seq, i, &x, &y) == 0)
            Fail();
        const CDPoint p(x, y);
        RequireFinite(function_, p);
        points.push_back(p);
    }
    return points;
}

// Compares with the last kept point only: A A B A becomes A B A, so a closing vertex survives.
// Flags are not carried over.
std::vector<CDPoint> GeosWithoutRepeats(const std::vector<CDPoint>& points)
{
    std::vector<CDPoint> kept;
    kept.reserve(points.size());
    for (const CDPoint& p : points)
        if (kept.empty() || kept.back() != p)
            kept.push_back(CDPoint(p.x, p.y));
    return kept;
}

std::vector<CDPoint> GeosOutline(std::vector<CDPoint> ring, bool counterClockwise)
{
    ring = GeosWithoutRepeats(ring);
    while (ring.size() > 1 && ring.front() == ring.back())
        ring.pop_back();
    // A vertex between two segments of one direction adds nothing to the
    // outline; GEOS leaves one wherever an input vertex or a node fell there.
    bool dropped = true;
    // Removing a vertex gives its neighbours new neighbours, so passes repeat until one drops
    // nothing; three vertices always stay.
    while (dropped && ring.size() > 3) {
        dropped = false;
        for (std::size_t i = 0; i < ring.size() && ring.size() > 3; ++i) {
            const CDPoint& a = ring[(i + ring.size() - 1) % ring.size()];
            const CDPoint& b = ring[i];
            const CDPoint& c = ring[(i + 1) % ring.size()];
            const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            const double dot = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
            // For (0,0), (5,0), (10,0) cross is 0 and dot 25, so the middle goes. With (2,0) as
            // third point dot is -15: the line turns back and the vertex stays.
            if (cross == 0.0 && dot > 0.0) {
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
                // The next vertex has moved into slot i; at 0 the unsigned index wraps and ++i
                // brings it back to 0.
                --i;
            }
        }
    }
    if (ring.size() < 3)
        return ring;
    if ((CoordArea(ring) > 0.0) != counterClockwise)
        std::reverse(ring.begin(), ring.end());
    const auto first = std::min_element(ring.begin(), ring.end(), [](const CDPoint& a, const CDPoint& b) {
        return std::tie(a.x, a.y) < std::tie(b.x, b.y);
    });
    // Comes after the reversal, which would move the start vertex; rotating keeps the direction.
    std::rotate(ring.begin(), first, ring.end());
    return ring;
}

// An outline that is a prefix of another sorts first, and equal outlines compare false both ways,
// as std::sort requires.
bool GeosOutlineBefore(const std::vector<CDPoint>& a, const std::vector<CDPoint>& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](const CDPoint& p, const CDPoint& q) {
        return std::tie(p.x, p.y) < std::tie(q.x, q.y);
    });
}

} // namespace tarvek::cad::detail

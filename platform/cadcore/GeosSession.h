#pragma once
// Internal to the CAD core: one GEOS reentrant context for the length of one
// operation, so that two documents (or a command and a background export)
// never share GEOS state. GEOS's failures become CadError with its message.

#include "platform/cadcore/CDPoint.h"
#include "platform/cadcore/CadError.h"

#include <geos_c.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::detail {

class GeosSession {
public:
    struct Deleter {
        GEOSContextHandle_t ctx = nullptr;
        void operator()(GEOSGeometry* g) const noexcept { GEOSGeom_destroy_r(ctx, g); }
    };
    using Geom = std::unique_ptr<GEOSGeometry, Deleter>;

    explicit GeosSession(const char* function);
    ~GeosSession();
    GeosSession(const GeosSession&) = delete;
    GeosSession& operator=(const GeosSession&) = delete;

    GEOSContextHandle_t ctx() const noexcept { return ctx_; }

    [[noreturn]] void Fail() const;
    template <class T> T* Check(T* p) const
    {
        if (p == nullptr)
            Fail();
        return p;
    }
    // Takes ownership of a geometry GEOS created; a null one is a failure.
    Geom Own(GEOSGeometry* g) const { return Geom(Check(g), Deleter{ctx_}); }

    // The caller owns the result (or hands it to a collection).
    GEOSGeometry* LineString(const std::vector<CDPoint>& points) const;
    // `ring` is closed (its last point repeats the first).
    GEOSGeometry* Polygon(const std::vector<CDPoint>& ring) const;
    // A collection of `kind` that takes the members over.
    Geom Collection(int kind, std::vector<Geom>& members) const;

    // The vertices of a line string or ring, each checked finite.
    std::vector<CDPoint> Points(const GEOSGeometry* lineOrRing) const;

private:
    const char* function_;
    GEOSContextHandle_t ctx_ = nullptr;
    std::string lastError_;
};

// A closed outline as the CAD core hands it out: no repeated closing vertex,
// no vertex where it runs straight on, counter-clockwise (or clockwise for a
// hole), starting at its lowest-leftmost vertex (smallest x, then smallest y).
std::vector<CDPoint> GeosOutline(std::vector<CDPoint> ring, bool counterClockwise);

// Orders outlines by their first vertices (x, then y), then vertex by vertex.
bool GeosOutlineBefore(const std::vector<CDPoint>& a, const std::vector<CDPoint>& b);

// The vertices without consecutive repeats.
std::vector<CDPoint> GeosWithoutRepeats(const std::vector<CDPoint>& points);

} // namespace tarvek::cad::detail

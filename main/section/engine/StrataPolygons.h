#pragma once
// The strata polygons of the section: the ground line and the strata
// boundary lines handed to the polygon library, and the polygons it forms,
// each with its outline and a point inside it. Strata recognition, the
// terrain XML writer and the layout search use them; the polygon library
// (platform/polygon) says how the region is closed and in which order the
// polygons come, which is the order the strata settings are kept by.

#include "main/data/PlaneRecords.h"

#include <vector>

namespace tarvek::polygon {
class PolygonLibrary;
}

namespace tarvek::section {

struct SlopeSection;
struct typDrawRange;

struct StrataPolygonSet {
    std::vector<std::vector<typPoint2D>> Vertices; // outline of polygon i, section metres
    std::vector<typPoint2D> Inner;                 // a point inside polygon i (its name goes there)

    int PolygonCount() const { return static_cast<int>(Vertices.size()); }
    bool operator==(const StrataPolygonSet&) const = default;
};

// The strata boundary lines handed to the library: strata lines 1 to 20 in
// this order, each with at least two points; the others are skipped, so the
// lines close up (strata lines 2 and 5 alone become boundary lines 0 and 1).
std::vector<std::vector<typPoint2D>> StrataBoundaryLines(const SlopeSection& section);

// The bottom the polygons are closed at: the lower y bound of the display
// range.
double StrataBottom(const typDrawRange& range);

// Hands the ground line and the boundary lines to a library session (what it
// held before is dropped), forms the polygons down to bottom and reads them
// into out. The session keeps them, so the caller can go on asking it which
// polygon holds a point or where a line crosses them (the layout search).
// Returns the polygon count.
int CreateStrataPolygons(polygon::PolygonLibrary& library, const SlopeSection& section, double bottom,
                         StrataPolygonSet& out);

// The same in a session of its own. A ground line of fewer than two points
// gives 0 and an empty set without starting a session.
int BuildStrataPolygons(const SlopeSection& section, double bottom, StrataPolygonSet& out);

} // namespace tarvek::section

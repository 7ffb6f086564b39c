#pragma once
// The strata polygons of a slope section, built on GEOS's reentrant C API.
//
// One PolygonLibrary object is one session: the old library's Init/Exit
// bracket is the object's life, and each object owns its GEOS context, so
// two sessions (the section window and a running layout search) never share
// state. The section hands over its ground line and its strata boundary lines
// (AddShape), has the polygons built down to a bottom elevation
// (CreatePolygon) and then asks for outlines, inner points, the polygon that
// holds a point (FindPolygon) and where a line crosses the polygon edges
// (GetCrossPointsByPolygon).
//
// The region and the order of the polygons:
// - the region is the ground line closed by verticals from its two ends down
//   to the bottom elevation and the bottom line between them;
// - boundary lines are clipped to the region; a line or a part of one above
//   the ground or beyond the verticals is ignored, and a line that ends
//   inside the region without reaching another line splits nothing (no caps
//   are added but the region's own);
// - the faces of the noded linework inside the region are the polygons; where
//   the ground dips below the bottom, what lies between them is no polygon;
// - polygons are ordered from the surface down, then left to right: first by
//   depth (0 for every polygon whose outline runs along the ground surface,
//   then one more for each boundary line to cross on the shortest way from
//   polygon to polygon up to such a one), then by the smallest x of the
//   outline, then by the inner point's y from the top. Editing one part of a
//   section therefore does not renumber polygons elsewhere, and the
//   strata settings kept by polygon index stay with their strata.
// Each outline runs counter-clockwise from its leftmost vertex (of two, the
// upper) and does not repeat its first vertex. A hole in a face is not part of
// its outline; what fills the hole is a polygon of its own.
//
// A failure inside GEOS throws tarvek::VbError (number 5) with GEOS's message.

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tarvek::polygon {

struct Point {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Point&) const = default;
};

enum class LineKind {
    Ground = 0,   // the ground surface; a second one replaces the first
    Boundary = 1, // a strata boundary line; each call adds one
};

class PolygonLibrary {
public:
    PolygonLibrary();
    ~PolygonLibrary();
    PolygonLibrary(const PolygonLibrary&) = delete;
    PolygonLibrary& operator=(const PolygonLibrary&) = delete;

    // A line for polygon forming, its points in entry order. Lines of fewer
    // than two points are kept but take no part.
    void AddShape(LineKind kind, std::span<const Point> points);

    // Forms the polygons of the lines added so far, closed at the bottom
    // elevation, replacing those of an earlier call. Returns their count: 0
    // without a ground line of two points, or when the ground does not lie
    // above the bottom anywhere.
    int CreatePolygon(double bottom);

    int PolygonCount() const;
    // Outline of polygon index (0-based, in the order above); run-time error 9
    // outside.
    const std::vector<Point>& Polygon(int index) const;
    // A point strictly inside polygon index (the label point of a stratum).
    std::optional<Point> PolyInner(int index) const;

    // Index of the first polygon that holds the point (its edges included),
    // -1 when none does.
    int FindPolygon(double x, double y) const;

    // The points where the line from (x1, y1) to (x2, y2) meets the polygon
    // edges, in order along the line from (x1, y1). An edge two polygons share
    // counts once, and a line running along an edge gives the edge's ends
    // there. Ends of the line that lie on an edge are included.
    std::vector<Point> GetCrossPointsByPolygon(double x1, double y1, double x2, double y2) const;

    // Drops the lines and the polygons: the session starts over.
    void Clear();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tarvek::polygon

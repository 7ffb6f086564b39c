/*
 * Merges closed polylines, cuts lines to an outline and forms faces from lines by handing point
 * lists to GEOS and building CLine objects from what comes back. The three operations share one
 * course: check the coordinates, reduce each input to a ring or path, run GEOS, collect the wanted
 * geometry type, sort, and copy the attributes on. The vector overloads only build a pointer list
 * and call the span ones. A call's GEOS session must outlive the geometries made in it, so it is
 * declared before them.
 */
#include "platform/cadcore/Polygons.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/GeosSession.h"

#include <algorithm>
#include <utility>

namespace tarvek::cad {

namespace {

using PolygonsGeom = detail::GeosSession::Geom;

// The pointers refer into the caller's vector and hold only while that vector is neither changed
// nor destroyed.
std::vector<const CLine*> PolygonsPointers(const std::vector<CLine>& lines)
{
    std::vector<const CLine*> pointers;
    pointers.reserve(lines.size());
    for (const CLine& l : lines)
        pointers.push_back(&l);
    return pointers;
}

void PolygonsRequireFinite(const char* function, std::span<const CLine* const> lines)
{
    for (const CLine* line : lines)
        if (line != nullptr)
            for (const CDPoint& p : line->GetPointArray())
                RequireFinite(function, p);
}

bool PolygonsIsClosed(const CLine& line)
{
    // The end points are compared exactly: a gap of any size leaves an unflagged line open.
    const auto& pts = line.GetPointArray();
    return line.IsClosed() || (pts.size() >= 2 && pts.front() == pts.back());
}

// Whether some vertex lies off the line through the first two: a signed area
// of 0 would also drop a figure eight, whose two loops enclose area.
bool PolygonsOffOneLine(const std::vector<CDPoint>& ring)
{
    // Needs at least three points, and the first two must differ, or every product would be 0. For
    // the figure eight (0,0), (2,2), (2,0), (0,2) the signed area is 0, but the third point gives
    // 2*0 - 2*2 = -4, so it is kept.
    const CDPoint& a = ring[0];
    const CDPoint& b = ring[1];
    return std::any_of(ring.begin() + 2, ring.end(),
                       [&](const CDPoint& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) != 0.0; });
}

// The closed ring of a closed polyline enclosing some area (its last point
// repeating the first), or empty.
std::vector<CDPoint> PolygonsRing(const CLine& line)
{
    if (!PolygonsIsClosed(line))
        return {};
    std::vector<CDPoint> ring = detail::GeosWithoutRepeats(line.GetPointArray());
    // Every closing repeat goes before the count below, so that a line out and back, such as A, B,
    // A, counts as two points and is dropped. A square stored with five points is cut to four here
    // and gets its one closing point back at the end.
    while (ring.size() > 1 && ring.front() == ring.back())
        ring.pop_back();
    if (ring.size() < 3 || !PolygonsOffOneLine(ring))
        return {};
    ring.push_back(ring.front());
    return ring;
}

// The segments of a polyline as a path (a closed one returns to its start), or
// empty when it has no segment of any length.
std::vector<CDPoint> PolygonsPath(const CLine& line)
{
    std::vector<CDPoint> path = detail::GeosWithoutRepeats(line.GetPointArray());
    if (path.size() < 2)
        return {};
    // Only a flagged line needs the point added; one that already ends on its start has its
    // closing segment.
    if (line.IsClosed() && path.front() != path.back())
        path.push_back(path.front());
    return path;
}

CLine PolygonsOutline(const CLine& attributes, const std::vector<CDPoint>& points, bool closed)
{
    // A closed outline expects points without the first repeated, since the flag set at the end
    // stands for the closing segment.
    CLine out;
    out.CopyData(attributes);
    for (const CDPoint& p : points)
        out.AddPt(p);
    out.SetClosed(closed);
    return out;
}

// Every polygon (or line string) inside a result, collections opened.
void PolygonsCollect(const detail::GeosSession& geos, const GEOSGeometry* g, int wanted,
                     std::vector<const GEOSGeometry*>& out)
{
    // The pointers collected are borrowed from g, so the result that owns it must stay alive while
    // they are used. Other types are dropped without an error: a mere touching point in a clip
    // result, for instance, never reaches the output.
    const int type = GEOSGeomTypeId_r(geos.ctx(), geos.Check(g));
    if (type == wanted) {
        if (GEOSisEmpty_r(geos.ctx(), g) == 0)
            out.push_back(g);
        return;
    }
    if (type == GEOS_MULTIPOLYGON || type == GEOS_MULTILINESTRING || type == GEOS_GEOMETRYCOLLECTION) {
        const int n = GEOSGetNumGeometries_r(geos.ctx(), g);
        for (int i = 0; i < n; ++i)
            PolygonsCollect(geos, GEOSGetGeometryN_r(geos.ctx(), g, i), wanted, out);
    }
}

} // namespace

std::vector<CLine> MakeBoolList(std::span<const CLine* const> polygons)
{
    static constexpr const char* kFunction = "MakeBoolList";
    PolygonsRequireFinite(kFunction, polygons);
    const CLine* attributes = nullptr;
    detail::GeosSession geos(kFunction);
    std::vector<PolygonsGeom> parts;
    for (const CLine* line : polygons) {
        if (line == nullptr)
            continue;
        const std::vector<CDPoint> ring = PolygonsRing(*line);
        if (ring.empty())
            continue;
        // Set only once a ring has passed, so an open or flat line at the head of the list does
        // not lend its attributes.
        if (attributes == nullptr)
            attributes = line;
        const PolygonsGeom raw = geos.Own(geos.Polygon(ring));
        // A self-crossing outline is invalid to GEOS's overlay; made valid it
        // is the areas its edges enclose.
        parts.push_back(geos.Own(GEOSMakeValid_r(geos.ctx(), raw.get())));
    }
    if (parts.empty())
        return {};
    const PolygonsGeom all = geos.Collection(GEOS_GEOMETRYCOLLECTION, parts);
    // One union over all parts at once dissolves overlaps and shared edges. Two rectangles of
    // equal height, spanning x 0 to 2 and 1 to 3, become one spanning 0 to 3.
    const PolygonsGeom merged = geos.Own(GEOSUnaryUnion_r(geos.ctx(), all.get()));

    std::vector<const GEOSGeometry*> faces;
    PolygonsCollect(geos, merged.get(), GEOS_POLYGON, faces);
    std::vector<std::pair<std::vector<CDPoint>, std::vector<std::vector<CDPoint>>>> ordered;
    for (const GEOSGeometry* face : faces) {
        std::vector<CDPoint> outer =
            detail::GeosOutline(geos.Points(geos.Check(GEOSGetExteriorRing_r(geos.ctx(), face))), true);
        std::vector<std::vector<CDPoint>> holes;
        const int n = GEOSGetNumInteriorRings_r(geos.ctx(), face);
        for (int h = 0; h < n; ++h)
            holes.push_back(
                detail::GeosOutline(geos.Points(geos.Check(GEOSGetInteriorRingN_r(geos.ctx(), face, h))), false));
        // Holes are sorted within their own face, then the faces by outer boundary. Each pair
        // moves as a whole, so a hole stays behind the boundary it belongs to, and the output does
        // not depend on the order GEOS returns.
        std::sort(holes.begin(), holes.end(), detail::GeosOutlineBefore);
        ordered.emplace_back(std::move(outer), std::move(holes));
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return detail::GeosOutlineBefore(a.first, b.first); });

    std::vector<CLine> result;
    for (const auto& [outer, holes] : ordered) {
        result.push_back(PolygonsOutline(*attributes, outer, true));
        for (const auto& hole : holes)
            result.push_back(PolygonsOutline(*attributes, hole, true));
    }
    return result;
}

std::vector<CLine> MakeBoolList(const std::vector<CLine>& polygons)
{
    const std::vector<const CLine*> pointers = PolygonsPointers(polygons);
    return MakeBoolList(std::span<const CLine* const>(pointers));
}

std::vector<CLine> MakeClipList(std::span<const CLine* const> lines, const CLine& polygon)
{
    static constexpr const char* kFunction = "MakeClipList";
    PolygonsRequireFinite(kFunction, lines);
    for (const CDPoint& p : polygon.GetPointArray())
        RequireFinite(kFunction, p);
    const std::vector<CDPoint> ring = PolygonsRing(polygon);
    if (ring.empty())
        throw CadError(CadError::Kind::InvalidArgument, "MakeClipList: the clip outline encloses no area");

    detail::GeosSession geos(kFunction);
    const PolygonsGeom raw = geos.Own(geos.Polygon(ring));
    const PolygonsGeom area = geos.Own(GEOSMakeValid_r(geos.ctx(), raw.get()));
    // Preparing the area once speeds up the test made for each line. The prepared form refers to
    // the area, so it has to be destroyed first; its owner is declared after both area and
    // session, and destructors run in reverse order.
    const GEOSPreparedGeometry* prepared = geos.Check(GEOSPrepare_r(geos.ctx(), area.get()));
    struct PreparedOwner {
        const detail::GeosSession& geos;
        const GEOSPreparedGeometry* p;
        ~PreparedOwner() { GEOSPreparedGeom_destroy_r(geos.ctx(), p); }
    } preparedOwner{geos, prepared};

    std::vector<CLine> result;
    for (const CLine* line : lines) {
        if (line == nullptr)
            continue;
        const std::vector<CDPoint> path = PolygonsPath(*line);
        if (path.empty())
            continue;
        const PolygonsGeom source = geos.Own(geos.LineString(path));
        const char hit = GEOSPreparedIntersects_r(geos.ctx(), prepared, source.get());
        // GEOS answers 0 for no, 1 for yes and 2 for an error, so 2 must be caught before the
        // answer is read as a yes.
        if (hit == 2)
            geos.Fail();
        if (hit == 0)
            continue;
        const PolygonsGeom cut = geos.Own(GEOSIntersection_r(geos.ctx(), source.get(), area.get()));
        std::vector<const GEOSGeometry*> strings;
        PolygonsCollect(geos, cut.get(), GEOS_LINESTRING, strings);
        if (strings.empty())
            continue;
        // A closed line's run through its first vertex comes back as two
        // pieces meeting there; joined (keeping their direction) they are one.
        std::vector<PolygonsGeom> copies;
        // The strings still belong to the cut geometry, so the new collection is built from
        // copies.
        for (const GEOSGeometry* s : strings)
            copies.push_back(geos.Own(GEOSGeom_clone_r(geos.ctx(), s)));
        const PolygonsGeom lineal = geos.Collection(GEOS_MULTILINESTRING, copies);
        const PolygonsGeom joined = geos.Own(GEOSLineMergeDirected_r(geos.ctx(), lineal.get()));
        std::vector<const GEOSGeometry*> runs;
        PolygonsCollect(geos, joined.get(), GEOS_LINESTRING, runs);

        std::vector<std::pair<double, std::vector<CDPoint>>> pieces;
        for (const GEOSGeometry* run : runs) {
            std::vector<CDPoint> points = detail::GeosWithoutRepeats(geos.Points(run));
            if (points.size() < 2)
                continue;
            const PolygonsGeom start =
                geos.Own(GEOSGeom_createPointFromXY_r(geos.ctx(), points.front().x, points.front().y));
            // Pieces are ordered by how far along the source line they start. Take the closed
            // square (0,0), (4,0), (4,4), (0,4) clipped to the box from (-1,-1) to (1,1): the
            // joined piece runs (0,1), (0,0), (1,0) and starts at distance 15 of 16, so it would
            // follow any piece starting earlier.
            const double along = GEOSProject_r(geos.ctx(), source.get(), start.get());
            pieces.emplace_back(along, std::move(points));
        }
        std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [along, points] : pieces) {
            // A flagged line that comes back as a ring loses its repeated point and is flagged
            // closed again. One closed only by its repeated last point keeps that point and stays
            // unflagged.
            const bool ringInside = line->IsClosed() && points.size() > 2 && points.front() == points.back();
            if (ringInside)
                points.pop_back();
            result.push_back(PolygonsOutline(*line, points, ringInside));
        }
    }
    return result;
}

std::vector<CLine> MakeClipList(const std::vector<CLine>& lines, const CLine& polygon)
{
    const std::vector<const CLine*> pointers = PolygonsPointers(lines);
    return MakeClipList(std::span<const CLine* const>(pointers), polygon);
}

std::vector<CLine> MakePolygon(std::span<const CLine* const> lines)
{
    static constexpr const char* kFunction = "MakePolygon";
    PolygonsRequireFinite(kFunction, lines);
    const CLine* attributes = nullptr;
    detail::GeosSession geos(kFunction);
    std::vector<PolygonsGeom> strings;
    for (const CLine* line : lines) {
        if (line == nullptr)
            continue;
        const std::vector<CDPoint> path = PolygonsPath(*line);
        if (path.empty())
            continue;
        // The first line with any length lends its attributes, even if it ends up bounding no
        // face.
        if (attributes == nullptr)
            attributes = line;
        strings.push_back(geos.Own(geos.LineString(path)));
    }
    if (strings.empty())
        return {};
    const PolygonsGeom all = geos.Collection(GEOS_MULTILINESTRING, strings);
    // The union nodes the lines at every crossing and merges overlaps, which
    // polygonizing needs: it only closes faces at shared vertices.
    const PolygonsGeom noded = geos.Own(GEOSUnaryUnion_r(geos.ctx(), all.get()));
    const GEOSGeometry* input[] = {noded.get()};
    // Lines that close nothing yield no polygon, so their loose ends vanish here.
    const PolygonsGeom faces = geos.Own(GEOSPolygonize_r(geos.ctx(), input, 1));

    std::vector<const GEOSGeometry*> polygons;
    PolygonsCollect(geos, faces.get(), GEOS_POLYGON, polygons);
    std::vector<std::vector<CDPoint>> outlines;
    for (const GEOSGeometry* face : polygons) {
        // Only the outer ring is read. A square inside a larger one gives two outlines: the larger
        // without its hole, and the smaller as a face of its own.
        std::vector<CDPoint> outline =
            detail::GeosOutline(geos.Points(geos.Check(GEOSGetExteriorRing_r(geos.ctx(), face))), true);
        if (outline.size() >= 3)
            outlines.push_back(std::move(outline));
    }
    // Sorted by first vertex, so the order of faces does not hang on how GEOS walked the lines.
    std::sort(outlines.begin(), outlines.end(), detail::GeosOutlineBefore);
    std::vector<CLine> result;
    for (const auto& outline : outlines)
        result.push_back(PolygonsOutline(*attributes, outline, true));
    return result;
}

std::vector<CLine> MakePolygon(const std::vector<CLine>& lines)
{
    const std::vector<const CLine*> pointers = PolygonsPointers(lines);
    return MakePolygon(std::span<const CLine* const>(pointers));
}

} // namespace tarvek::cad

#pragma once
// Unions, clips and faces of polylines, on GEOS (frame outlines merged into
// clipping polygons, lines cut to an outline, outlines formed from lines).
//
// What every function here holds to:
// - An outline it returns is a closed CLine (IsClosed), its first vertex not
//   repeated and no vertex where it runs straight on, starting at its
//   lowest-leftmost vertex (smallest x, then smallest y); an outer boundary
//   runs counter-clockwise (CoordArea > 0), a hole clockwise (CoordArea < 0).
// - A result takes its attributes (CopyData) from the input it comes from, or
//   from the first input taking part where several merge; points carry flag 0.
// - A polyline is closed when IsClosed or when its last point repeats its
//   first; a closed one's closing segment counts as one of its segments.
// - A non-finite coordinate in any input is CadError (NonFinite) before GEOS
//   sees anything; a failure inside GEOS is CadError (InvalidArgument) with
//   GEOS's message. Null pointers in a list are skipped.
// - Each call runs on its own GEOS context: no state is kept between calls.

#include "platform/cadcore/Line.h"

#include <span>
#include <vector>

namespace tarvek::cad {

// The union of the closed polylines: for each part, its outer boundary followed
// by one outline per hole. Parts in the order of their outer boundaries, holes
// in theirs (first vertex x, then y). A self-crossing polygon counts as the
// areas its edges enclose; open polylines and closed ones enclosing no area
// take no part. Parts that only touch at a point stay apart.
std::vector<CLine> MakeBoolList(std::span<const CLine* const> polygons);
std::vector<CLine> MakeBoolList(const std::vector<CLine>& polygons);

// The pieces of the lines inside `polygon` (a closed polyline enclosing some
// area, else CadError InvalidArgument); its edges count as inside, so a line
// running along an edge keeps that piece and one only touching at a point
// gives nothing. Pieces run in their line's direction, by line in input order,
// then in order along it; a closed line lying wholly inside comes back closed.
std::vector<CLine> MakeClipList(std::span<const CLine* const> lines, const CLine& polygon);
std::vector<CLine> MakeClipList(const std::vector<CLine>& lines, const CLine& polygon);

// The bounded faces of the lines once they are noded at every crossing and
// touch: one outline per face, in the order of their first vertices (x, then
// y). A face's holes are not part of its outline: what fills a hole is a face
// of its own (or nothing, where no line closes it). Lines ending in the open
// bound nothing; attributes are the first line's.
std::vector<CLine> MakePolygon(std::span<const CLine* const> lines);
std::vector<CLine> MakePolygon(const std::vector<CLine>& lines);

} // namespace tarvek::cad

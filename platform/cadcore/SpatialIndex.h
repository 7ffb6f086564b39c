#pragma once
// An R-tree of entity boxes: the object manager finds what lies in a view or
// under a pick without walking every entity of a large drawing. The index
// holds the entities by address only; their owner inserts, moves and removes
// them. Boost.Geometry stays behind this header.

#include "platform/cadcore/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tarvek::cad {

class CStroke;

class SpatialIndex {
public:
    SpatialIndex();
    ~SpatialIndex();
    SpatialIndex(const SpatialIndex&) = delete;
    SpatialIndex& operator=(const SpatialIndex&) = delete;

    // Indexes the entity under its current box. An entity without a box (an
    // empty line) is left out and answers false; a box with a non-finite
    // corner is CadError and leaves the index unchanged. An entity already
    // indexed is re-indexed under its current box.
    bool Insert(const CStroke& stroke);
    // Insert with a key of the owner's kept beside the entity (the object
    // manager's drawing order), answered by QueryBoxKeyed; Insert without
    // one keeps the key of an entity already indexed, 0 for a new one.
    bool Insert(const CStroke& stroke, std::uint64_t key);
    // Insert with the entity's current box as the caller has just worked it
    // out and checked it: entering a drawing entity by entity then computes
    // each box once.
    bool Insert(const CStroke& stroke, std::uint64_t key, const std::optional<CVect>& box);
    // Asks for the place where Insert looks the entity up to be brought into
    // the cache while the caller works out its box.
    void Prefetch(const CStroke* stroke) const noexcept;
    // Insert for many entities at once, as a whole drawing or a large list
    // comes in: all boxes are checked before any goes in, and a batch at
    // least as large as the index rebuilds the tree packed, which is several
    // times faster than inserting one by one. Returns how many were indexed.
    std::size_t InsertMany(const std::vector<const CStroke*>& strokes);
    // InsertMany with each entity's key (keys[i] for strokes[i]; the sizes
    // must agree, CadError otherwise).
    std::size_t InsertMany(const std::vector<const CStroke*>& strokes, const std::vector<std::uint64_t>& keys);
    // Takes the entity out; false when it was not indexed.
    bool Remove(const CStroke& stroke);
    // Remove, then Insert under the same key: after the entity's geometry
    // changed.
    bool Update(const CStroke& stroke);
    bool Contains(const CStroke& stroke) const;
    void Clear();
    // Room for n entities in all without growing, as a drawing of a known
    // size comes in.
    void Reserve(std::size_t n);
    std::size_t Size() const;

    // Every entity whose box meets `box` (edges touching count), in no
    // particular order.
    std::vector<const CStroke*> QueryBox(const CVect& box) const;
    // QueryBox with each entity's key, in no particular order: sorting by
    // the key needs no look-up per entity.
    std::vector<std::pair<std::uint64_t, const CStroke*>> QueryBoxKeyed(const CVect& box) const;
    // The same into `found` (cleared first), whose storage a caller drawing
    // picture after picture keeps.
    void QueryBoxKeyed(const CVect& box, std::vector<std::pair<std::uint64_t, const CStroke*>>& found) const;
    // Visits the entities whose box lies within maxDistance of p (+infinity:
    // all), by increasing distance from p to their box (0 inside it), until
    // `visit` answers false: the caller measures each candidate exactly and
    // stops once the box distance exceeds its best. A non-finite p, or a NaN
    // or negative maxDistance, is CadError.
    void VisitNearest(const CDPoint& p, double maxDistance,
                      const std::function<bool(const CStroke&, double boxDistance)>& visit) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tarvek::cad

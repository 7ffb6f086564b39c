#include "platform/cadcore/SpatialIndex.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/PointerMap.h"
#include "platform/cadcore/Stroke.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace tarvek::cad {

namespace spatial_index_detail {

// The entity with its owner's key: the tree removes by value, so the key
// goes with the box wherever the entity is held. Named, not anonymous: the
// index's Impl holds them.
struct SpatialIndexEntry {
    const CStroke* stroke = nullptr;
    std::uint64_t key = 0;
    bool operator==(const SpatialIndexEntry&) const = default;
};

struct SpatialIndexHeld {
    boost::geometry::model::box<boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>> box;
    std::uint64_t key = 0;
    // Still waiting in the pending batch, not yet in the tree.
    bool pending = false;
};

} // namespace spatial_index_detail

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using SpatialIndexPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using SpatialIndexBox = bg::model::box<SpatialIndexPoint>;
using spatial_index_detail::SpatialIndexEntry;
using spatial_index_detail::SpatialIndexHeld;
using SpatialIndexValue = std::pair<SpatialIndexBox, SpatialIndexEntry>;

SpatialIndexBox SpatialIndexToBox(const CVect& box)
{
    return {SpatialIndexPoint(box.start.x, box.start.y), SpatialIndexPoint(box.end.x, box.end.y)};
}

} // namespace

struct SpatialIndex::Impl {
    // The quadratic split keeps inserting 100,000 entities well inside the
    // time one full entry of a drawing may take.
    bgi::rtree<SpatialIndexValue, bgi::quadratic<16>> tree;
    // The box each entity was indexed under: the tree removes by value, and
    // the entity's box has changed by the time it is re-indexed.
    // A flat table, as the object manager's order: no node per entity.
    PointerMap<CStroke, SpatialIndexHeld> boxes;
    // Entities inserted one at a time wait here until the next query: a
    // drawing entered entity by entity (the drawing control's host enters
    // tens of thousands) then goes into the tree as one batch, packed when
    // the batch is at least as large as the tree, which costs a fraction of
    // inserting them one by one. Their boxes wait in `boxes`, so that the
    // batch holds no second copy of them.
    std::vector<const CStroke*> pending;
    std::atomic<bool> hasPending{false};
    // The picture's bands query from several threads at once: the first of
    // them puts the batch in, the others wait for it. Writers never run
    // while a picture is drawn.
    std::mutex flushMutex;

    void PutPendingIntoTree();
    void Flush()
    {
        if (!hasPending.load(std::memory_order_acquire))
            return;
        const std::lock_guard<std::mutex> lock(flushMutex);
        if (!hasPending.load(std::memory_order_relaxed))
            return;
        PutPendingIntoTree();
        hasPending.store(false, std::memory_order_release);
    }
};

void SpatialIndex::Impl::PutPendingIntoTree()
{
    if (pending.size() >= tree.size()) {
        std::vector<SpatialIndexValue> all;
        all.reserve(boxes.size());
        boxes.for_each([&all](const CStroke* stroke, SpatialIndexHeld& held) {
            held.pending = false;
            all.emplace_back(held.box, SpatialIndexEntry{stroke, held.key});
        });
        tree = decltype(tree)(all.begin(), all.end());
    } else {
        for (const CStroke* stroke : pending) {
            SpatialIndexHeld& held = *boxes.find(stroke);
            tree.insert(SpatialIndexValue{held.box, SpatialIndexEntry{stroke, held.key}});
            held.pending = false;
        }
    }
    pending.clear();
    pending.shrink_to_fit();
}

SpatialIndex::SpatialIndex() : impl_(std::make_unique<Impl>()) {}

SpatialIndex::~SpatialIndex() = default;

bool SpatialIndex::Insert(const CStroke& stroke)
{
    const SpatialIndexHeld* held = impl_->boxes.find(&stroke);
    return Insert(stroke, held == nullptr ? 0 : held->key);
}

bool SpatialIndex::Insert(const CStroke& stroke, std::uint64_t key)
{
    return Insert(stroke, key, stroke.GetBox());
}

bool SpatialIndex::Insert(const CStroke& stroke, std::uint64_t key, const std::optional<CVect>& box)
{
    if (box) {
        RequireFinite("SpatialIndex::Insert", box->start);
        RequireFinite("SpatialIndex::Insert", box->end);
    }
    if (!box) {
        Remove(stroke);
        return false;
    }
    const SpatialIndexBox b = SpatialIndexToBox(*box);
    const SpatialIndexHeld fresh{b, key, true};
    // One look-up for an entity new to the index, the usual case; one held
    // already leaves the tree under the box it was indexed under first.
    const auto [held, added] = impl_->boxes.try_emplace(&stroke, fresh);
    if (!added) {
        if (held->pending)
            impl_->Flush();
        impl_->tree.remove(SpatialIndexValue{held->box, SpatialIndexEntry{&stroke, held->key}});
        *held = fresh;
    }
    impl_->pending.push_back(&stroke);
    impl_->hasPending.store(true, std::memory_order_release);
    return true;
}

void SpatialIndex::Prefetch(const CStroke* stroke) const noexcept
{
    impl_->boxes.prefetch(stroke);
}

std::size_t SpatialIndex::InsertMany(const std::vector<const CStroke*>& strokes)
{
    std::vector<std::uint64_t> keys;
    keys.reserve(strokes.size());
    for (const CStroke* s : strokes) {
        const SpatialIndexHeld* held = impl_->boxes.find(s);
        keys.push_back(held == nullptr ? 0 : held->key);
    }
    return InsertMany(strokes, keys);
}

std::size_t SpatialIndex::InsertMany(const std::vector<const CStroke*>& strokes, const std::vector<std::uint64_t>& keys)
{
    if (keys.size() != strokes.size())
        throw CadError(CadError::Kind::InvalidArgument, "SpatialIndex::InsertMany: a key for each entity");
    std::vector<SpatialIndexValue> fresh;
    fresh.reserve(strokes.size());
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const CStroke* s = strokes[i];
        const std::optional<CVect> box = s->GetBox();
        if (!box)
            continue;
        RequireFinite("SpatialIndex::InsertMany", box->start);
        RequireFinite("SpatialIndex::InsertMany", box->end);
        fresh.emplace_back(SpatialIndexToBox(*box), SpatialIndexEntry{s, keys[i]});
    }
    for (const CStroke* s : strokes)
        Remove(*s);
    impl_->Flush();
    impl_->boxes.reserve(impl_->boxes.size() + fresh.size());
    for (const SpatialIndexValue& v : fresh)
        impl_->boxes.try_emplace(v.second.stroke, SpatialIndexHeld{v.first, v.second.key});
    if (fresh.size() >= impl_->tree.size()) {
        std::vector<SpatialIndexValue> all;
        all.reserve(impl_->boxes.size());
        impl_->boxes.for_each([&all](const CStroke* stroke, const SpatialIndexHeld& held) {
            all.emplace_back(held.box, SpatialIndexEntry{stroke, held.key});
        });
        impl_->tree = decltype(impl_->tree)(all.begin(), all.end());
    } else {
        for (const SpatialIndexValue& v : fresh)
            impl_->tree.insert(v);
    }
    return fresh.size();
}

bool SpatialIndex::Remove(const CStroke& stroke)
{
    const SpatialIndexHeld* held = impl_->boxes.find(&stroke);
    if (held == nullptr)
        return false;
    if (held->pending)
        impl_->Flush();
    impl_->tree.remove(SpatialIndexValue{held->box, SpatialIndexEntry{&stroke, held->key}});
    impl_->boxes.erase(&stroke);
    return true;
}

bool SpatialIndex::Update(const CStroke& stroke)
{
    return Insert(stroke);
}

bool SpatialIndex::Contains(const CStroke& stroke) const
{
    return impl_->boxes.contains(&stroke);
}

void SpatialIndex::Clear()
{
    impl_->tree.clear();
    impl_->boxes.clear();
    impl_->pending.clear();
    impl_->hasPending.store(false, std::memory_order_release);
}

void SpatialIndex::Reserve(std::size_t n)
{
    impl_->boxes.reserve(n);
    if (n > impl_->boxes.size())
        impl_->pending.reserve(impl_->pending.size() + (n - impl_->boxes.size()));
}

std::size_t SpatialIndex::Size() const
{
    return impl_->boxes.size();
}

std::vector<const CStroke*> SpatialIndex::QueryBox(const CVect& box) const
{
    RequireFinite("SpatialIndex::QueryBox", box.start);
    RequireFinite("SpatialIndex::QueryBox", box.end);
    std::vector<const CStroke*> found;
    if (box.IsEmptyBox())
        return found;
    impl_->Flush();
    std::vector<SpatialIndexValue> hits;
    impl_->tree.query(bgi::intersects(SpatialIndexToBox(box)), std::back_inserter(hits));
    found.reserve(hits.size());
    for (const SpatialIndexValue& v : hits)
        found.push_back(v.second.stroke);
    return found;
}

std::vector<std::pair<std::uint64_t, const CStroke*>> SpatialIndex::QueryBoxKeyed(const CVect& box) const
{
    std::vector<std::pair<std::uint64_t, const CStroke*>> found;
    QueryBoxKeyed(box, found);
    return found;
}

void SpatialIndex::QueryBoxKeyed(const CVect& box, std::vector<std::pair<std::uint64_t, const CStroke*>>& found) const
{
    RequireFinite("SpatialIndex::QueryBoxKeyed", box.start);
    RequireFinite("SpatialIndex::QueryBoxKeyed", box.end);
    found.clear();
    if (box.IsEmptyBox())
        return;
    impl_->Flush();
    // Straight into the answer: a view's query hands back most of a drawing.
    const SpatialIndexBox b = SpatialIndexToBox(box);
    impl_->tree.query(bgi::intersects(b), boost::make_function_output_iterator([&found](const SpatialIndexValue& v) {
                          found.emplace_back(v.second.key, v.second.stroke);
                      }));
}

void SpatialIndex::VisitNearest(const CDPoint& p, double maxDistance,
                                const std::function<bool(const CStroke&, double boxDistance)>& visit) const
{
    RequireFinite("SpatialIndex::VisitNearest", p);
    if (std::isnan(maxDistance) || maxDistance < 0.0)
        throw CadError(CadError::Kind::InvalidArgument, "SpatialIndex::VisitNearest: distance below 0 or NaN");
    impl_->Flush();
    if (impl_->tree.empty())
        return;
    const SpatialIndexPoint q(p.x, p.y);
    using Candidate = std::pair<double, const CStroke*>;
    std::vector<Candidate> candidates;
    auto byDistance = [](const Candidate& a, const Candidate& b) { return a.first < b.first; };
    std::vector<SpatialIndexValue> hits;
    if (std::isfinite(maxDistance)) {
        // A pick aperture: only the boxes meeting the square around it.
        const SpatialIndexBox around(SpatialIndexPoint(p.x - maxDistance, p.y - maxDistance),
                                     SpatialIndexPoint(p.x + maxDistance, p.y + maxDistance));
        impl_->tree.query(bgi::intersects(around), std::back_inserter(hits));
        for (const SpatialIndexValue& v : hits) {
            const double d = bg::distance(q, v.first);
            if (d <= maxDistance)
                candidates.emplace_back(d, v.second.stroke);
        }
        std::sort(candidates.begin(), candidates.end(), byDistance);
        for (const Candidate& c : candidates)
            if (!visit(*c.second, c.first))
                return;
        return;
    }
    // No limit: ask for the k nearest boxes, and twice as many while the
    // caller goes on. The tree's incremental nearest iterator would do the
    // same but costs time in proportion to the whole tree when k is.
    const std::size_t total = impl_->tree.size();
    // The k nearest hold the k / 2 visited before, though boxes equally far
    // may change places between batches: what was visited is skipped by
    // name, not by position.
    std::unordered_set<const CStroke*> seen;
    for (std::size_t k = 16;; k *= 2) {
        k = std::min(k, total);
        hits.clear();
        impl_->tree.query(bgi::nearest(q, static_cast<unsigned>(k)), std::back_inserter(hits));
        candidates.clear();
        for (const SpatialIndexValue& v : hits)
            if (!seen.contains(v.second.stroke))
                candidates.emplace_back(bg::distance(q, v.first), v.second.stroke);
        std::sort(candidates.begin(), candidates.end(), byDistance);
        for (const Candidate& c : candidates) {
            if (!visit(*c.second, c.first))
                return;
            seen.insert(c.second);
        }
        if (k == total)
            return;
    }
}

} // namespace tarvek::cad

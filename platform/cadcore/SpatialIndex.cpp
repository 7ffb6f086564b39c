#include "platform/cadcore/SpatialIndex.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Stroke.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <iterator>
#include <unordered_map>
#include <utility>

namespace tarvek::cad {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using SpatialIndexPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using SpatialIndexBox = bg::model::box<SpatialIndexPoint>;
using SpatialIndexValue = std::pair<SpatialIndexBox, const CStroke*>;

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
    std::unordered_map<const CStroke*, SpatialIndexBox> boxes;
};

SpatialIndex::SpatialIndex() : impl_(std::make_unique<Impl>()) {}

SpatialIndex::~SpatialIndex() = default;

bool SpatialIndex::Insert(const CStroke& stroke)
{
    const std::optional<CVect> box = stroke.GetBox();
    if (box) {
        RequireFinite("SpatialIndex::Insert", box->start);
        RequireFinite("SpatialIndex::Insert", box->end);
    }
    Remove(stroke);
    if (!box)
        return false;
    const SpatialIndexBox b = SpatialIndexToBox(*box);
    impl_->tree.insert({b, &stroke});
    impl_->boxes.emplace(&stroke, b);
    return true;
}

bool SpatialIndex::Remove(const CStroke& stroke)
{
    const auto it = impl_->boxes.find(&stroke);
    if (it == impl_->boxes.end())
        return false;
    impl_->tree.remove(SpatialIndexValue{it->second, &stroke});
    impl_->boxes.erase(it);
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
}

std::size_t SpatialIndex::Size() const
{
    return impl_->tree.size();
}

std::vector<const CStroke*> SpatialIndex::QueryBox(const CVect& box) const
{
    RequireFinite("SpatialIndex::QueryBox", box.start);
    RequireFinite("SpatialIndex::QueryBox", box.end);
    std::vector<const CStroke*> found;
    if (box.IsEmptyBox())
        return found;
    std::vector<SpatialIndexValue> hits;
    impl_->tree.query(bgi::intersects(SpatialIndexToBox(box)), std::back_inserter(hits));
    found.reserve(hits.size());
    for (const SpatialIndexValue& v : hits)
        found.push_back(v.second);
    return found;
}

void SpatialIndex::VisitNearest(const CDPoint& p,
                                const std::function<bool(const CStroke&, double boxDistance)>& visit) const
{
    RequireFinite("SpatialIndex::VisitNearest", p);
    if (impl_->tree.empty())
        return;
    const SpatialIndexPoint q(p.x, p.y);
    // The nearest-query iterator hands out values by increasing distance, so
    // stopping early costs only what was visited.
    for (auto it = impl_->tree.qbegin(bgi::nearest(q, static_cast<unsigned>(impl_->tree.size())));
         it != impl_->tree.qend(); ++it) {
        if (!visit(*it->second, bg::distance(q, it->first)))
            return;
    }
}

} // namespace tarvek::cad

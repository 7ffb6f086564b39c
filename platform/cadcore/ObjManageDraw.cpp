#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/ObjManage.h"

#include <algorithm>
#include <utility>

namespace tarvek::cad {

namespace {

using ObjManageDrawKeyed = std::vector<std::pair<std::uint64_t, const CStroke*>>;

// Sorts by key in passes of 11 bits, as many as the largest key needs: a
// view's query hands back up to the whole drawing, whose entry sequences
// two passes cover up to four million entities, where a comparison sort
// costs as much as drawing a fifth of them. Keys are unique: the order of
// equal ones does not arise.
void ObjManageDrawSortByKey(ObjManageDrawKeyed& keyed, ObjManageDrawKeyed& spare)
{
    if (keyed.size() < 256) {
        std::sort(keyed.begin(), keyed.end());
        return;
    }
    std::uint64_t largest = 0;
    for (const auto& k : keyed)
        largest = std::max(largest, k.first);
    constexpr int kBits = 11;
    constexpr std::size_t kBuckets = std::size_t{1} << kBits;
    spare.resize(keyed.size());
    std::vector<std::size_t> counts(kBuckets);
    for (int shift = 0; shift < 64 && (largest >> shift) != 0; shift += kBits) {
        std::fill(counts.begin(), counts.end(), 0);
        for (const auto& k : keyed)
            ++counts[(k.first >> shift) & (kBuckets - 1)];
        std::size_t at = 0;
        for (std::size_t& c : counts)
            at += std::exchange(c, at);
        for (const auto& k : keyed)
            spare[counts[(k.first >> shift) & (kBuckets - 1)]++] = k;
        keyed.swap(spare);
    }
}

} // namespace

int CObjManage::DrawView(Canvas& canvas, const CViewInfo& view, const CLayerActivation* layers) const
{
    const std::optional<CVect> area = ViewPaperArea(view);
    if (!area)
        return 0;
    // The index hands the entry sequence back with each entity: a sort on
    // plain numbers, without a look-up per entity (a paint runs on every
    // scroll step, and the look-ups cost more than the sort).
    // Kept per thread (the host draws a picture's bands on threads of its
    // own that stay): a view of a large drawing needs buffers big enough to
    // be mapped and unmapped afresh on every picture, and each unmapping
    // stops every thread of the program.
    thread_local ObjManageDrawKeyed keptOrdered;
    thread_local ObjManageDrawKeyed keptSpare;
    thread_local bool keptInUse = false;
    // A drawing drawn from within another's entities (or its canvas) on the
    // same thread takes buffers of its own: the outer one is still walking
    // the kept ones.
    ObjManageDrawKeyed ownOrdered;
    ObjManageDrawKeyed ownSpare;
    const bool nested = keptInUse;
    ObjManageDrawKeyed& ordered = nested ? ownOrdered : keptOrdered;
    ObjManageDrawKeyed& spare = nested ? ownSpare : keptSpare;
    struct Release {
        bool nested;
        ~Release()
        {
            if (!nested)
                keptInUse = false;
        }
    } release{nested};
    keptInUse = true;
    index_.QueryBoxKeyed(*area, ordered);
    ObjManageDrawSortByKey(ordered, spare);
    // A highlight marks a pick on screen; paper gets the plain drawing.
    const bool showHilight = view.GetDcType() == 0;
    int drawn = 0;
    // Erased and hidden ones are passed over here rather than before the
    // sort: an entity's fields are read once, in drawing order, which is
    // near the order they lie in memory.
    for (const auto& [sequence, s] : ordered) {
        if (IsErased(*s) || (layers != nullptr && layers->IsVisible(s->GetLayer()) == 0))
            continue;
        ++drawn;
        if (showHilight && s->IsHilight() != 0) {
            canvas.SelectPen(HilightPen(canvas, s->SelectPen(canvas, view, 0)));
            s->Draw(canvas, view, 0, CDPoint(), 0);
        } else {
            s->Draw(canvas, view, 0, CDPoint(), 1);
        }
    }
    return drawn;
}

} // namespace tarvek::cad

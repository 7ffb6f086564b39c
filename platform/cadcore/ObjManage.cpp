/*
 * Keeps a drawing's entities in one list, with a table giving each entity's entry number and a
 * spatial index holding the live ones by box. Adding an entity feeds all three; erasing takes it
 * out of the index but leaves it in the list and the table, so a restore puts it back at its old
 * place in the drawing order. Picks and box queries start from the index and use the entry numbers
 * for ties and order, while selection and group work walks the list. The table is keyed by
 * address, so an entity must keep its address for as long as it is held.
 */
#include "platform/cadcore/ObjManage.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Line.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace tarvek::cad {

namespace {

// Refuses an entity the index could not hold: CadError before anything moves.
// Answers the box it checked, so that a caller indexing the entity next
// need not work it out again (a text's box is dear).
std::optional<CVect> ObjManageRequireAcceptable(const CStroke* stroke, const char* function)
{
    if (!stroke)
        throw CadError(CadError::Kind::InvalidArgument, std::string(function) + ": no entity");
    std::optional<CVect> box = stroke->GetBox();
    // An entity without a box passes: there are no corners to check, and the empty optional goes
    // back to the caller.
    if (box) {
        RequireFinite(function, box->start);
        RequireFinite(function, box->end);
    }
    return box;
}

// The nearest point of the entity to p and its distance, each kind by its
// own curve (CStroke::GetNearestPoint).
double ObjManageMeasure(const CStroke& stroke, const CDPoint& p, CDPoint& nearest)
{
    return stroke.GetNearestPoint(p, nearest);
}

} // namespace

CObjManage::CObjManage()
{
    // The array has no initialiser of its own, so without this its entries would be indeterminate.
    snapFilter_.fill(1);
}

CStroke& CObjManage::AddTail(std::unique_ptr<CStroke>&& stroke)
{
    // The two tables' slots for the entity are far from the last one's:
    // fetched while its box is worked out, they are at hand when looked up.
    order_.prefetch(stroke.get());
    index_.Prefetch(stroke.get());
    // Checked while the caller still owns the entity: a throw here leaves the unique_ptr, the
    // list, the table and the index as they were.
    const std::optional<CVect> box = ObjManageRequireAcceptable(stroke.get(), "CObjManage::AddTail");
    CStroke& held = strokes_.AddTail(std::move(stroke));
    // The counter never goes back, so numbers freed by a drop leave gaps; only their relative
    // order matters.
    const std::uint64_t sequence = nextOrder_++;
    order_.try_emplace(&held, sequence);
    // An entity that arrives already erased is still listed and numbered, which RestoreStroke
    // relies on to index it later.
    if (!IsErased(held)) {
        ++liveCount_;
        index_.Insert(held, sequence, box);
    }
    return held;
}

void CObjManage::Prefetch(const CStroke* stroke) const noexcept
{
    order_.prefetch(stroke);
    index_.Prefetch(stroke);
}

void CObjManage::Reserve(std::size_t n)
{
    strokes_.Reserve(n);
    order_.reserve(n);
    index_.Reserve(n);
}

void CObjManage::AddTailList(CMyObList& list)
{
    for (const CStroke& s : list)
        ObjManageRequireAcceptable(&s, "CObjManage::AddTailList");
    std::vector<const CStroke*> live;
    std::vector<std::uint64_t> sequences;
    live.reserve(static_cast<std::size_t>(list.GetCount()));
    sequences.reserve(static_cast<std::size_t>(list.GetCount()));
    order_.reserve(order_.size() + static_cast<std::size_t>(list.GetCount()));
    // Numbers are worked out on a local counter, and nextOrder_ advances only once the index has
    // taken the batch. With nextOrder_ at 10 and a list A, B (erased), C, the index gets A as 10
    // and C as 12; the second walk then gives the table 10, 11 and 12, so both agree.
    std::uint64_t next = nextOrder_;
    for (const CStroke& s : list) {
        if (!IsErased(s)) {
            live.push_back(&s);
            sequences.push_back(next);
        }
        ++next;
    }
    index_.InsertMany(live, sequences);
    for (const CStroke& s : list)
        order_.try_emplace(&s, nextOrder_++);
    liveCount_ += static_cast<int>(live.size());
    strokes_.AddTailList(list);
}

int CObjManage::GetMaxGroupID() const
{
    int maxGroup = 0;
    for (const CStroke& s : strokes_)
        maxGroup = std::max(maxGroup, s.GetGroupID());
    return maxGroup;
}

int CObjManage::TidyGroupID()
{
    // Maps each old number to its new one in order of first meeting: groups 7, 0, 3, 7 become 1,
    // 0, 2, 1 and the result is 2. Erased entities are renumbered too, so one that is restored
    // still belongs with its group.
    std::map<int, int> renumbered;
    int next = 0;
    for (CStroke& s : strokes_) {
        const int group = s.GetGroupID();
        if (group == 0)
            continue;
        auto [it, fresh] = renumbered.try_emplace(group, next + 1);
        if (fresh)
            ++next;
        s.SetGroupID(it->second);
    }
    return next;
}

namespace {

// The non-const queries answer what their const forms find: the entities are
// the manager's own, so a non-const manager may hand them out for editing.
template <class T> std::vector<T*> ObjManageUnconst(const std::vector<const T*>& found)
{
    std::vector<T*> out;
    out.reserve(found.size());
    for (const T* s : found)
        out.push_back(const_cast<T*>(s));
    return out;
}

} // namespace

std::vector<CStroke*> CObjManage::GetGroupMembers(int group)
{
    // as_const picks the const overload; without it this call would recurse into itself.
    return ObjManageUnconst(std::as_const(*this).GetGroupMembers(group));
}

std::vector<CStroke*> CObjManage::QueryBox(const CVect& box)
{
    return ObjManageUnconst(std::as_const(*this).QueryBox(box));
}

CStroke* CObjManage::GetSnapedStroke(const CDPoint& p, CDPoint& nearest, double& distance, double aperture,
                                     const SnapFilter* filter)
{
    return const_cast<CStroke*>(std::as_const(*this).GetSnapedStroke(p, nearest, distance, aperture, filter));
}

std::vector<const CStroke*> CObjManage::GetGroupMembers(int group) const
{
    std::vector<const CStroke*> members;
    if (group == 0)
        return members;
    for (const CStroke& s : strokes_)
        if (!IsErased(s) && s.GetGroupID() == group)
            members.push_back(&s);
    return members;
}

int CObjManage::IsSnaped() const
{
    for (const CStroke& s : strokes_)
        if (!IsErased(s) && s.GetSnap() != 0)
            return 1;
    return 0;
}

bool CObjManage::Selectable(const CStroke& stroke, const SnapFilter& filter) const
{
    const int type = stroke.GetStrokeType();
    // The range test must come before the lookup: a type of -1 or 12 counts as not selectable
    // instead of reading outside the filter.
    return !IsErased(stroke) && type >= 0 && type < static_cast<int>(filter.size()) &&
           filter[static_cast<std::size_t>(type)] != 0;
}

const CStroke* CObjManage::GetSnapedStroke(const CDPoint& p, CDPoint& nearest, double& distance, double aperture,
                                           const SnapFilter* filter) const
{
    RequireFinite("CObjManage::GetSnapedStroke", p);
    if (std::isnan(aperture) || aperture < 0.0)
        throw CadError(CadError::Kind::InvalidArgument, "CObjManage::GetSnapedStroke: aperture below 0 or NaN");
    const SnapFilter& types = filter ? *filter : snapFilter_;
    const CStroke* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    std::uint64_t bestOrder = 0;
    CDPoint bestPoint;
    index_.VisitNearest(p, aperture, [&](const CStroke& s, double boxDistance) {
        // A box farther than the best hit, or than the aperture, holds no
        // nearer entity, and nor does any box after it.
        if (boxDistance > aperture || boxDistance > bestDistance)
            return false;
        if (!Selectable(s, types))
            return true;
        CDPoint at;
        const double d = ObjManageMeasure(s, p, at);
        // The box distance is only a lower bound. Picking at the centre of a circle of radius 10
        // is inside its box, yet the curve is 10 away, so an aperture of 3 rejects it.
        if (d > aperture)
            return true;
        const std::uint64_t order = order_.at(&s);
        // On a tie the later entry wins: with a best of 2.0 at order 5, an entity at 2.0 with
        // order 9 replaces it.
        if (d < bestDistance || (d == bestDistance && order > bestOrder)) {
            best = &s;
            bestDistance = d;
            bestOrder = order;
            bestPoint = at;
        }
        return true;
    });
    if (!best)
        return nullptr;
    nearest = bestPoint;
    distance = bestDistance;
    return best;
}

std::vector<const CStroke*> CObjManage::QueryBox(const CVect& box) const
{
    std::vector<std::pair<std::uint64_t, const CStroke*>> keyed = index_.QueryBoxKeyed(box);
    // A delete id can be set on the entity directly, without the index hearing of it, so the hits
    // are tested again here.
    std::erase_if(keyed, [](const auto& k) { return IsErased(*k.second); });
    // Pairs compare by entry number first, and these are unique, so the addresses never decide the
    // order.
    std::sort(keyed.begin(), keyed.end());
    std::vector<const CStroke*> hits;
    hits.reserve(keyed.size());
    for (const auto& k : keyed)
        hits.push_back(k.second);
    return hits;
}

std::unique_ptr<CMyObList> CObjManage::MakeGroupFromSnap(const CDPoint& origin) const
{
    RequireFinite("CObjManage::MakeGroupFromSnap", origin);
    auto group = std::make_unique<CMyObList>();
    for (const CStroke& s : strokes_) {
        if (IsErased(s) || s.GetSnap() == 0)
            continue;
        std::unique_ptr<CStroke> copy = s.Clone();
        copy->SetSnap(0);
        copy->SetAddID(0);
        copy->SetDelID(0);
        // With origin (10, 5), a point at (12, 5) lands on (2, 0). Only the copy moves; the
        // selected entity stays put.
        copy->Move(-origin);
        group->AddTail(std::move(copy));
    }
    return group;
}

int CObjManage::EraseId() const noexcept
{
    // Keeps the low 16 bits. A result of 0 would mean "not erased", so counts of 0 and 65536 both
    // give 1.
    const int id = operationCount_ & 0xFFFF;
    return id == 0 ? 1 : id;
}

bool CObjManage::EraseStroke(CStroke& stroke)
{
    RequireHeld(stroke, "CObjManage::EraseStroke");
    if (IsErased(stroke))
        return false;
    stroke.SetDelID(EraseId());
    // Neither selected nor highlighted when an undo brings it back.
    stroke.SetSnap(0);
    stroke.CancelHilight();
    // The entry in order_ stays, since RestoreStroke needs the old number.
    index_.Remove(stroke);
    --liveCount_;
    return true;
}

int CObjManage::EraseSnapedStroke()
{
    int erased = 0;
    // Erasing during the walk is sound because EraseStroke takes nothing out of strokes_.
    for (CStroke& s : strokes_)
        if (!IsErased(s) && s.GetSnap() != 0 && EraseStroke(s))
            ++erased;
    return erased;
}

bool CObjManage::RestoreStroke(CStroke& stroke)
{
    RequireHeld(stroke, "CObjManage::RestoreStroke");
    if (!IsErased(stroke))
        return false;
    // Checked before the id is cleared, so an entity refused for its box stays erased.
    ObjManageRequireAcceptable(&stroke, "CObjManage::RestoreStroke");
    stroke.SetDelID(0);
    index_.Insert(stroke, order_.at(&stroke));
    ++liveCount_;
    return true;
}

int CObjManage::DropErased()
{
    // Table entries go first, while the entities still exist. A stale one would give its old
    // number to a new entity allocated at the same address, as try_emplace keeps what it finds.
    // The index is not touched here, so an entity must have left it before being dropped, as
    // EraseStroke ensures.
    for (const CStroke& s : strokes_)
        if (IsErased(s))
            order_.erase(&s);
    return strokes_.DeleteIf([](const CStroke& s) { return IsErased(s); });
}

int CObjManage::DropErasedWithId(int delId)
{
    // Live entities carry id 0, so without this test the call would free the whole live drawing.
    if (delId == 0)
        return 0;
    for (const CStroke& s : strokes_)
        if (s.GetDelID() == delId)
            order_.erase(&s);
    return strokes_.DeleteIf([delId](const CStroke& s) { return s.GetDelID() == delId; });
}

void CObjManage::ResetSnapAll()
{
    for (CStroke& s : strokes_)
        s.SetSnap(0);
}

int CObjManage::ResetSnapByType(int type)
{
    int kept = 0;
    for (CStroke& s : strokes_) {
        if (s.GetSnap() == 0)
            continue;
        // A selected but erased entity of the wanted type keeps its flag and is left out of the
        // count.
        if (s.GetStrokeType() != type)
            s.SetSnap(0);
        else if (!IsErased(s))
            ++kept;
    }
    return kept;
}

int CObjManage::SetSnapFromName(const std::string& name)
{
    if (name.empty())
        return 0;
    int selected = 0;
    for (CStroke& s : strokes_) {
        if (!IsErased(s) && s.GetEntName() == name) {
            s.SetSnap(1);
            ++selected;
        }
    }
    return selected;
}

int CObjManage::SelectGroup(int group)
{
    const std::vector<CStroke*> members = GetGroupMembers(group);
    for (CStroke* s : members)
        s->SetSnap(1);
    return static_cast<int>(members.size());
}

void CObjManage::RequireHeld(const CStroke& stroke, const char* function) const
{
    // Looks up the address alone, so erased entities pass as held until they are dropped.
    if (!order_.contains(&stroke))
        throw CadError(CadError::Kind::InvalidArgument, std::string(function) + ": the entity is not the drawing's");
}

void CObjManage::MoveStroke(CStroke& stroke, const CDPoint& d)
{
    RequireHeld(stroke, "CObjManage::MoveStroke");
    RequireFinite("CObjManage::MoveStroke", d);
    // Both checks come before the move. An erased entity may be moved too: UpdateIndex then keeps
    // it out of the index, and a later restore indexes it where it now lies.
    stroke.Move(d);
    UpdateIndex(stroke);
}

int CObjManage::MoveSnapedStroke(const CDPoint& d)
{
    RequireFinite("CObjManage::MoveSnapedStroke", d);
    int moved = 0;
    for (CStroke& s : strokes_) {
        if (IsErased(s) || s.GetSnap() == 0)
            continue;
        s.Move(d);
        // Indexed again under its existing number, so a move does not change its place in the
        // drawing order.
        index_.Insert(s, order_.at(&s));
        ++moved;
    }
    return moved;
}

void CObjManage::UpdateIndex(const CStroke& stroke)
{
    RequireHeld(stroke, "CObjManage::UpdateIndex");
    if (IsErased(stroke))
        index_.Remove(stroke);
    else
        index_.Insert(stroke, order_.at(&stroke));
}

void CObjManage::Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    // Walks the list instead of the index, so the order needs no sorting and entities without a
    // box are drawn as well.
    for (const CStroke& s : strokes_)
        if (!IsErased(s))
            s.Draw(canvas, mode, offset, pen);
}

} // namespace tarvek::cad

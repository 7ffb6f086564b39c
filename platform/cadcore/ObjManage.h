#pragma once
// The document's object manager: the drawing's entities in drawing order, the
// selection on them, an R-tree of their boxes for picks and views, and the
// operation and undo counts.
//
// Ownership: the manager owns every entity handed to it (AddTail,
// AddTailList); queries hand out pointers that stay valid until the entity is
// dropped (DropErased) or the manager is destroyed, const ones from a const
// manager.
//
// Erasing keeps the entity, hidden: its delete id is set (non-zero means
// erased), it leaves the index, and every query, selection and drawing here
// passes it over until RestoreStroke brings it back or DropErased frees it.
// The add and delete ids are otherwise the undo steps' to set.
//
// Geometry changes must go through MoveStroke / MoveSnapedStroke, or be
// followed by UpdateIndex, so that the index follows the entity.

#include "platform/cadcore/Layer.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/PointerMap.h"
#include "platform/cadcore/SpatialIndex.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::cad {

class CObjManage {
public:
    // One entry per stroke type (0 base to 11 image); non-zero: selectable.
    using SnapFilter = std::array<int, 12>;

    CObjManage();
    CObjManage(const CObjManage&) = delete;
    CObjManage& operator=(const CObjManage&) = delete;

    // The drawing's entities in drawing order (erased ones included: test
    // IsErased); changes go through the manager.
    const CMyObList& GetStrokeList() const noexcept { return strokes_; }
    // A second list the document keeps beside the drawing; not indexed, not
    // drawn, not selected here.
    CMyObList& GetRgnList() noexcept { return rgn_; }
    const CMyObList& GetRgnList() const noexcept { return rgn_; }
    int CanClose() const noexcept { return rgn_.CanClose(); }
    void SetCanClose(int n) noexcept { rgn_.SetCanClose(n); }
    void SetStop(int n) noexcept { rgn_.SetStop(n); }

    static bool IsErased(const CStroke& stroke) noexcept { return stroke.GetDelID() != 0; }
    // Entities not erased.
    int GetLiveCount() const noexcept { return liveCount_; }

    // Takes the entity over and appends it to the drawing, indexed under its
    // box unless erased or without one. Refused with CadError, the caller
    // keeping the entity: a null entity, or a box with a non-finite corner.
    CStroke& AddTail(std::unique_ptr<CStroke>&& stroke);
    // Asks for the places where AddTail looks the entity up to be brought
    // into the cache, for a caller that hands it over some time later (the
    // tables of a large drawing are far larger than the cache). Changes
    // nothing.
    void Prefetch(const CStroke* stroke) const noexcept;
    // Moves every entity of the list, in its order, to the end of the drawing;
    // the list is left empty. All or nothing: when one entity is refused (as
    // AddTail) none moves and the list keeps them all.
    void AddTailList(CMyObList& list);
    // Room for n entities in all, erased ones included, without growing:
    // a load that knows how many entities its file holds makes its list,
    // its order table and its index once instead of doubling each many
    // times over. What is held stays as it is.
    void Reserve(std::size_t n);

    // The largest group number held (erased entities included, so that an
    // undone erase cannot meet a reused number); 0 for none.
    int GetMaxGroupID() const;
    // Renumbers the groups 1, 2, ... in drawing order of their first entity;
    // group 0 (no group) stays. Returns the new largest number.
    int TidyGroupID();
    // The live entities of a group, in drawing order; none for group 0.
    std::vector<const CStroke*> GetGroupMembers(int group) const;
    std::vector<CStroke*> GetGroupMembers(int group);

    // The counts each start at 0. Setters store values below 0 as 0; Add
    // returns the new value; Sub decrements when above 0 and returns the new
    // value (0 otherwise).
    int GetOperationCount() const noexcept { return operationCount_; }
    void SetOperationCount(int n) noexcept { operationCount_ = n < 0 ? 0 : n; }
    int AddOperationCount() noexcept { return ++operationCount_; }
    int SubOperationCount() noexcept { return operationCount_ > 0 ? --operationCount_ : 0; }
    int GetUndoCount() const noexcept { return undoCount_; }
    void SetUndoCount(int n) noexcept { undoCount_ = n < 0 ? 0 : n; }
    int AddUndoCount() noexcept { return ++undoCount_; }
    int SubUndoCount() noexcept { return undoCount_ > 0 ? --undoCount_ : 0; }

    // The selection level the pickers read; stored only.
    int GetSnapLev() const noexcept { return snapLev_; }
    void SetSnapLev(int n) noexcept { snapLev_ = n; }

    // The stroke types a pick may catch; all by default.
    const SnapFilter& GetSnapFilter() const noexcept { return snapFilter_; }
    void SetSnapFilter(const SnapFilter& filter) noexcept { snapFilter_ = filter; }

    // --- selection -------------------------------------------------------
    // 1 when a live entity is selected (snap non-zero), else 0.
    int IsSnaped() const;
    // The live selectable entity nearest to p within `aperture` mm (distance
    // <= aperture; +infinity: any distance), with its nearest point and the
    // distance; null when none, the outputs then unchanged. `filter` (or the
    // manager's when null) says which stroke types count. Of entities at the
    // same distance the one drawn last (on top) wins. Each kind is measured
    // to its own curve (CStroke::GetNearestPoint: a circle to its
    // circumference, a text to its outline). A non-finite p, or a NaN or
    // negative aperture, is CadError.
    const CStroke* GetSnapedStroke(const CDPoint& p, CDPoint& nearest, double& distance, double aperture,
                                   const SnapFilter* filter = nullptr) const;
    CStroke* GetSnapedStroke(const CDPoint& p, CDPoint& nearest, double& distance, double aperture,
                             const SnapFilter* filter = nullptr);
    // The live entities whose box meets `box`, in drawing order.
    std::vector<const CStroke*> QueryBox(const CVect& box) const;
    std::vector<CStroke*> QueryBox(const CVect& box);
    // Copies of the selected live entities in drawing order, moved by -origin
    // (origin lands on (0, 0)), unselected and with ids 0; the caller owns
    // them. Empty list when nothing is selected.
    std::unique_ptr<CMyObList> MakeGroupFromSnap(const CDPoint& origin) const;
    // Erases the selected live entities (delete id := the operation count,
    // at least 1, within 16 bits) and clears their selection; returns how
    // many.
    int EraseSnapedStroke();
    // Erases one held entity as EraseSnapedStroke does; false when it was
    // already erased.
    bool EraseStroke(CStroke& stroke);
    // Clears the delete id and indexes the entity again; false when it was
    // not erased.
    bool RestoreStroke(CStroke& stroke);
    // Frees the erased entities; returns how many.
    int DropErased();
    // Frees the erased entities whose delete id is delId (those no step can
    // bring back); returns how many.
    int DropErasedWithId(int delId);
    // Clears every entity's selection.
    void ResetSnapAll();
    // Keeps selected only the entities of stroke type `type`; returns how
    // many stay selected.
    int ResetSnapByType(int type);
    // Selects the live entities named `name` (adding to the selection);
    // returns how many. An empty name selects nothing.
    int SetSnapFromName(const std::string& name);
    // Selects the live entities of a group; returns how many (0 for group 0).
    int SelectGroup(int group);

    // --- geometry through the manager ---------------------------------------
    // Moves a held entity by d and re-indexes it; a non-finite d is CadError
    // and moves nothing; an entity the manager does not hold is CadError.
    void MoveStroke(CStroke& stroke, const CDPoint& d);
    // Moves the selected live entities by d; returns how many.
    int MoveSnapedStroke(const CDPoint& d);
    // Re-indexes a held entity after its geometry changed.
    void UpdateIndex(const CStroke& stroke);

    // Draws the live entities in drawing order.
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const;

    // --- drawing through a view ------------------------------------------------
    // The document as the host paints it: the live entities whose box meets
    // the paper area the view shows (ViewPaperArea of Drawing.h), found
    // through the index, in drawing order, for good, each with its own pen,
    // highlighted ones in the highlight pen (on screen only: a printer view,
    // GetDcType() != 0, prints them plain). With a layer set, entities on a
    // hidden layer (and on none) are left out. Returns how many were drawn;
    // a view with no client area shows nothing.
    int DrawView(Canvas& canvas, const CViewInfo& view, const CLayerActivation* layers = nullptr) const;

private:
    void RequireHeld(const CStroke& stroke, const char* function) const;
    bool Selectable(const CStroke& stroke, const SnapFilter& filter) const;
    int EraseId() const noexcept;

    CMyObList strokes_;
    CMyObList rgn_;
    SpatialIndex index_;
    // Entry sequence of each held entity: drawing order for query results
    // and ties, without a walk of the list. A flat table: one node per
    // entity cost most of the time of entering a drawing one by one.
    PointerMap<CStroke, std::uint64_t> order_;
    std::uint64_t nextOrder_ = 0;
    int liveCount_ = 0;
    int operationCount_ = 0;
    int undoCount_ = 0;
    int snapLev_ = 0;
    SnapFilter snapFilter_;
};

} // namespace tarvek::cad

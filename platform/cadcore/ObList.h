#pragma once
// An entity list: a group of entities built, previewed and handed on together
// (a table, a development drawing, a selection's copies).
//
// The list owns what it holds: destroying it or DeleteAll frees the entities,
// and a hand-over (AddTailList, the document's AddTailList) moves them, so an
// entity never has two owners and none is left behind without one. Iteration
// hands out references to the entities, valid while the list keeps them.

#include "platform/cadcore/Canvas.h"
#include "platform/cadcore/Stroke.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace tarvek::cad {

class CMyObList {
    using Storage = std::vector<std::unique_ptr<CStroke>>;

    // Walks the owning pointers and yields the entities themselves.
    template <class Base, class Value> class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Value>;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iter() = default;
        explicit Iter(Base it) : it_(it) {}
        reference operator*() const { return **it_; }
        pointer operator->() const { return it_->get(); }
        Iter& operator++()
        {
            ++it_;
            return *this;
        }
        Iter operator++(int)
        {
            Iter old = *this;
            ++it_;
            return old;
        }
        bool operator==(const Iter& o) const { return it_ == o.it_; }

    private:
        Base it_{};
    };

public:
    using iterator = Iter<Storage::iterator, CStroke>;
    using const_iterator = Iter<Storage::const_iterator, const CStroke>;

    CMyObList() = default;
    ~CMyObList() = default;
    CMyObList(CMyObList&&) noexcept = default;
    CMyObList& operator=(CMyObList&&) noexcept = default;
    // One owner per entity: a list is copied only entity by entity (Clone).
    CMyObList(const CMyObList&) = delete;
    CMyObList& operator=(const CMyObList&) = delete;

    // Appends and takes ownership; a null entity is CadError and adds nothing.
    // Returns the entity, which the list now owns.
    CStroke& AddTail(std::unique_ptr<CStroke> stroke);
    // Moves every entity of `other`, in its order, to the end of this list;
    // `other` is left empty. Handing a list to itself changes nothing.
    void AddTailList(CMyObList& other);
    // Frees every entity; the list stays usable, empty.
    void DeleteAll();
    // Takes entity i (0-based) out of the list and hands it to the caller;
    // an index outside the list is CadError.
    std::unique_ptr<CStroke> RemoveAt(int i);
    // Frees the entities `drop` answers true for, keeping the others in their
    // order; returns how many were freed.
    int DeleteIf(const std::function<bool(const CStroke&)>& drop);

    int GetCount() const noexcept { return static_cast<int>(strokes_.size()); }
    bool IsEmpty() const noexcept { return strokes_.empty(); }
    // Entity i (0-based); an index outside the list is CadError.
    CStroke& GetAt(int i);
    const CStroke& GetAt(int i) const;

    iterator begin() { return iterator(strokes_.begin()); }
    iterator end() { return iterator(strokes_.end()); }
    const_iterator begin() const { return const_iterator(strokes_.begin()); }
    const_iterator end() const { return const_iterator(strokes_.end()); }

    // The box of all entities as they are now; nullopt when none has a box
    // (an empty list, or only empty lines).
    std::optional<CVect> GetMinMax() const;
    // Stores GetMinMax as the list's extents (GetExtents), which a list built
    // for placing carries so its placer need not walk it again.
    std::optional<CVect> SetMinMax();
    const std::optional<CVect>& GetExtents() const noexcept { return extents_; }

    // Moves every entity: by -p when `minus` is 1 (so the point p of the list
    // lands on the origin, as placing a table at a click does), by +p when it
    // is 0. The stored extents move with them. A non-finite p is CadError and
    // moves nothing.
    void Offset(const CDPoint& p, int minus);
    // Every entity gets the group.
    void SetGroupID(int group);

    // Entities per layer number, for the layers that hold any.
    std::map<int, int> CountStrokeEachLayer() const;
    // The distinct font names of the entities that have one (texts), in the
    // order they first occur.
    std::vector<std::string> ListupUsedFontName() const;

    // Flags the list carries for its users; the list itself does nothing with
    // them.
    int CanClose() const noexcept { return canClose_; }
    void SetCanClose(int n) noexcept { canClose_ = n; }
    int CanStop() const noexcept { return stop_; }
    void SetStop(int n) noexcept { stop_ = n; }

    // Draws every entity in list order, moved by `offset`, with `pen`.
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const;

    // --- drawing through a view ------------------------------------------------
    // Every entity in list order through CStroke's view drawing: moved by
    // `offset`, mode 1 XOR (any other value for good), flag 1 each with its
    // own pen, 0 all with the pen selected on the canvas.
    void Draw(Canvas& canvas, const CViewInfo& view, const CDPoint& offset, int mode, int flag) const;

private:
    void RequireIndex(int i) const;

    Storage strokes_;
    std::optional<CVect> extents_;
    int canClose_ = 0;
    int stop_ = 0;
};

} // namespace tarvek::cad

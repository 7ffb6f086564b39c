#pragma once
// An entity list: a group of entities built, previewed and handed on together
// (a table, a development drawing, a selection's copies).
//
// The list owns what it holds: destroying it or DeleteAll frees the entities,
// and a hand-over (AddTailList, the document's AddTailList) moves them, so an
// entity never has two owners and none is left behind without one. Iteration
// hands out references to the entities, valid while the list keeps them.

#include "platform/cadcore/Canvas.h"
#include "platform/cadcore/ProgressDlg.h"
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
    // Room for n entities in all without growing (a load that knows its
    // count); what is held stays.
    void Reserve(std::size_t n) { strokes_.reserve(n); }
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

    // mode 1: moves every entity by -p (so the point p of the list lands on
    // the origin, as placing a table at a click does), the stored extents
    // with them. mode 0: moves only the captured vertices (CDPoint flag 1) of
    // each entity by -p, as dragging picked points does; the stored extents
    // are then taken again. A non-finite p is CadError and moves nothing.
    void Offset(const CDPoint& p, int mode);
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

    // --- copies, transformations and derived lists (ObListOps.cpp,
    // ObListConnect.cpp) --------------------------------------------------------
    // Every operation that answers a list answers a new one the caller owns,
    // holding new entities; this list and its entities stay as they were
    // unless the operation says it changes them in place. A new list carries
    // no extents and none of the flags.

    // Copies of every entity, moved by -p (a selection taken at its base point
    // lands with that point on -p; Copy(-destination) places it there). A
    // non-finite p is CadError.
    std::unique_ptr<CMyObList> Copy(const CDPoint& p) const;
    // In place: turns every entity by `angle` radians about `centre`; mirrors
    // every entity in the line through a and b (the axis). Stored extents are
    // taken again afterwards, since a turned box is not the turned entities'
    // box. Bad arguments are CadError before anything changes.
    void Rot(const CDPoint& centre, double angle);
    void Mirror(const CDPoint& a, const CDPoint& b);
    void Mirror(const CVect& axis) { Mirror(axis.start, axis.end); }
    // Copies scaled about `centre` by ratio.x across and ratio.y up. Lines,
    // the curves' points and point marks scale point by point; a circle or
    // arc scaled by one ratio stays one, by two becomes the CEllipse through
    // the scaled points (its parameters are the arc's angles); an ellipse
    // stays the ellipse through the scaled points, with new axes, rotation
    // and parameters when it is turned and the ratios differ (the parameter
    // of a point then changes, its place does not); a text's place scales,
    // and its width, height and spacing too when `textSize` is 1 (by
    // ratio.x, ratio.y and ratio.x). Every other kind is copied and moved as
    // its box centre moves. Ratios of 0 or less, or non-finite values, are
    // CadError.
    std::unique_ptr<CMyObList> CopyMagnify(const CDPoint& ratio, const CDPoint& centre, int textSize) const;
    // In place: gives the groups of the list new numbers above `maxGroupID`
    // (the document's highest), so copies never join the groups they were
    // copied from: each distinct group other than 0, in the order it first
    // occurs, takes the next number; ungrouped entities (0) stay ungrouped.
    // Returns the highest number given, or maxGroupID when none was. Numbers
    // past the int range are CadError and nothing changes.
    int SetAnotherGroupID(int maxGroupID);
    // Every entity gets property `kind` (0 line type, 1 layer, 2 scale) =
    // value. ChangeProperty does the same and answers how many entities held
    // another value, so a caller can tell whether anything changed.
    void SetProperty(int kind, int value);
    int ChangeProperty(int kind, int value);
    // Every entity gets the snap (selection) mark n.
    void SetSnapAll(int n);
    // The first entity, null when the list is empty.
    CStroke* GetFirstStroke() noexcept;
    const CStroke* GetFirstStroke() const noexcept;

    // Every entity's TransformIntoLines, in list order; entities that give
    // none are left out.
    std::unique_ptr<CMyObList> TransformIntoLines() const;
    // Each segment of every polyline (stroke type 1; the closing segment of a
    // closed one included) as a two-point CLine with the polyline's
    // attributes; zero-length segments are left out. Other entities, curves
    // included, are copied as they are, so nothing of the list is lost.
    std::unique_ptr<CMyObList> MakeSeparateLines() const;
    // In place: frees every entity that repeats the shape of an earlier one,
    // keeping the first; returns how many went. Same shape: the same kind and
    // points within kSameShapeTolerance of each other: lines with the same
    // closed flag and vertices in the same order (with `reversed` 1 also in
    // the opposite order, and for closed lines from any starting vertex),
    // arcs and circles with the same centre, radius and ends. Attributes are
    // not compared; other kinds are never the same.
    int RemoveSameShape(int reversed);
    static constexpr double kSameShapeTolerance = 1e-6;
    // The crossings of every pair of the list's entities (each entity's
    // MakeCrossPointArray with every later one, asked of the later one when
    // the earlier is not a line, curve or arc), in list order; repeated
    // points are kept.
    std::vector<CDPoint> MakeCrossPointArray() const;
    // The crossings of `other` with every entity of the list, in list order
    // (each entity's MakeCrossPointArray with `other`).
    std::vector<CDPoint> MakeCrossPointArray(const CStroke& other) const;

    // Joins the open lines (stroke type 1) and open arcs whose ends meet into
    // chains: a chain grows from the first free entity in list order, at its
    // end and then at its start, each time by the free entity with the
    // nearest end within `tolerance` (the earlier in the list on a tie; at a
    // branch the others start chains of their own). Ends closer than
    // kConnectEpsilon always meet, so 0.0 joins ends that are equal but for
    // rounding (an arc's end computed from its angles, a crossing computed
    // twice). A chain of two or more entities becomes one CLine with the
    // first entity's attributes, its arcs within kChordTolerance, a vertex
    // repeated where pieces meet taken once and collinear vertices kept; one
    // whose ends meet becomes a closed CLine (IsPolygon 1 from three
    // vertices). An entity that joins nothing is copied as it is, unless it
    // closes on itself (a polyline ending on its start), which gives a closed
    // CLine.
    // Closed lines, circles and other kinds are copied as they are.
    //
    // The window, when given, is moved for each entity of the list in turn to
    // from + i (to - from) / n (truncated; n the count, i from 0), and after
    // each move a cancel (CheckCancelButton 1) ends the operation: what was
    // built is freed and the answer is null. At the end it is moved to `to`.
    // A negative or non-finite tolerance is CadError.
    std::unique_ptr<CMyObList> MakeConnectList(CProgressDlg* progress, int from, int to, double tolerance) const;
    static constexpr double kConnectEpsilon = 1e-6;

private:
    void RequireIndex(int i) const;

    Storage strokes_;
    std::optional<CVect> extents_;
    int canClose_ = 0;
    int stop_ = 0;
};

} // namespace tarvek::cad

#pragma once
// The entity base of the drawings. Every entity kind derives from CStroke and
// answers its stroke type; the attributes common to all of them live here.
//
// Ownership: an entity belongs to exactly one list or document at a time;
// lists hold std::unique_ptr<CStroke> and hand entities over by moving them.
// Queries hand out references that stay valid while the owner keeps the entity.

#include "platform/cadcore/Canvas.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/SharedName.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvek::cad {

class CViewInfo;

class CMyObList;

// The stroke types the drawings, the files and the commands tell entities
// apart by.
namespace stroke_type {
inline constexpr int kStroke = 0;
inline constexpr int kLine = 1;
inline constexpr int kArc = 2;
inline constexpr int kEllipse = 3;
inline constexpr int kSpline = 4; // CSpline, CClosedSpline, CBezeirCurve
inline constexpr int kText = 5;
inline constexpr int kPullout = 6; // CPulloutLine, CPulloutIron, CPulloutBalloon
inline constexpr int kSize = 7;    // the dimensions
inline constexpr int kHatch = 8;
inline constexpr int kPointMark = 9;
inline constexpr int kBlock = 10;
inline constexpr int kImage = 11;
} // namespace stroke_type

// The properties GetProperty / SetProperty take.
namespace stroke_property {
inline constexpr int kLineType = 0;
inline constexpr int kLayer = 1;
inline constexpr int kScale = 2;
} // namespace stroke_property

// What a stroke made without properties takes: while a command runs, the
// drawing's current line type, layer and scale (the host sets them for the
// call), so that what a command builds lies on the chosen layer and measures
// at the drawing's scale; else line type 0, layer 0, scale 1.
struct StrokeDefaults {
    int lineType = 0;
    int layer = 0;
    int scale = 1;
};
StrokeDefaults CurrentStrokeDefaults() noexcept;

// Sets the defaults for its lifetime and gives the earlier ones back after.
class ScopedStrokeDefaults {
public:
    explicit ScopedStrokeDefaults(const StrokeDefaults& defaults) noexcept;
    ~ScopedStrokeDefaults();
    ScopedStrokeDefaults(const ScopedStrokeDefaults&) = delete;
    ScopedStrokeDefaults& operator=(const ScopedStrokeDefaults&) = delete;

private:
    StrokeDefaults saved_;
};

class CStroke {
public:
    // The current defaults (CurrentStrokeDefaults), group 0.
    CStroke();
    explicit CStroke(int lineType, int layer = 0, int scale = 1, int group = 0);
    virtual ~CStroke() = default;

    // The entity kind (stroke_type); each kind overrides it.
    virtual int GetStrokeType() const { return stroke_type::kStroke; }

    // A copy of the whole entity (the same kind, every value).
    virtual std::unique_ptr<CStroke> Clone() const = 0;

    // --- common attributes ---------------------------------------------------
    // Copies the first attribute word, the group, line type, scale, layer,
    // fill colour and entity name of `other`; not its snap, index or ids.
    void CopyData(const CStroke& other);

    // The add and delete ids are the two 16-bit halves of one word; each
    // setter keeps the other half.
    int GetAddID() const noexcept { return static_cast<int>((ids_ >> 16) & 0xFFFFu); }
    void SetAddID(int id) noexcept;
    int GetDelID() const noexcept { return static_cast<int>(ids_ & 0xFFFFu); }
    void SetDelID(int id) noexcept;

    std::uint32_t GetAttribute() const noexcept { return attribute_; }
    void SetAttribute(std::uint32_t word) noexcept { attribute_ = word; }
    int GetGroupID() const noexcept { return group_; }
    void SetGroupID(int group) noexcept { group_ = group; }
    int GetIndex() const noexcept { return index_; }
    void SetIndex(int index) noexcept { index_ = index; }
    int GetLineType() const noexcept { return lineType_; }
    void SetLineType(int lineType) noexcept { lineType_ = lineType; }
    int GetLayer() const noexcept { return layer_; }
    void SetLayer(int layer) noexcept { layer_ = layer; }
    // Values below 1 are stored as 1.
    int GetScale() const noexcept { return scale_; }
    void SetScale(int scale) noexcept { scale_ = scale < 1 ? 1 : scale; }
    int GetSnap() const noexcept { return snap_; }
    void SetSnap(int snap) noexcept { snap_ = snap; }
    // -1: not filled.
    int GetFillColor() const noexcept { return fillColor_; }
    void SetFillColor(int colour) noexcept { fillColor_ = colour; }
    const std::string& GetEntName() const noexcept { return entName_.str(); }
    void SetEntName(const std::string& name) { entName_ = SharedName(name); }

    // kind 0 line type, 1 layer, 2 scale; any other kind reads -1 and sets
    // nothing.
    int GetProperty(int kind) const noexcept;
    void SetProperty(int kind, int value) noexcept;

    // --- geometry --------------------------------------------------------------
    // The smallest box around the entity; nullopt for an entity without
    // extent (an empty line), which is then never indexed.
    virtual std::optional<CVect> GetBox() const = 0;
    // Moves by d, turns by `angle` radians around `origin`, mirrors in the
    // line through a and b. A non-finite argument is CadError and changes
    // nothing.
    virtual void Move(const CDPoint& d) = 0;
    virtual void Rotate(const CDPoint& origin, double angle) = 0;
    virtual void Mirror(const CDPoint& a, const CDPoint& b) = 0;
    // Draws the entity, moved by `offset`, in `mode` with the pen `pen`.
    virtual void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const = 0;

    // --- members with defaults the kinds override where they apply -----------
    // The outline at `distance` each side (a crib frame's beam); none here.
    virtual std::unique_ptr<CStroke> CreateHari(double distance) const;
    virtual int Get2ndProperty(int kind) const;
    virtual void Set2ndProperty(int kind, int value);
    // The entity's edge as a polyline (a CLine); none here.
    virtual std::unique_ptr<CStroke> GetEdgeLine() const;
    virtual std::string GetFontName() const { return {}; }
    virtual CDPoint GetMidPoint() const { return {}; }
    // The point `distance` along the entity from its start into `point`: 1,
    // or -1 when the entity has no such point.
    virtual int GetOnlineAtDistance(double distance, CDPoint& point) const;
    virtual int IsPolygon() const { return 0; }
    // The crossing points with `other`; none here.
    virtual std::vector<CDPoint> MakeCrossPointArray(const CStroke& other) const;

    // --- conversion into lines -------------------------------------------------
    // The entity as polylines, in a new list the caller owns; the entity
    // stays as it is. A line gives a plain CLine copy of itself (closed stays
    // closed); arcs, ellipses and the curves give one CLine through points of
    // the curve, which lies within kChordTolerance of the curve for arcs and
    // ellipses (a curve gives the polyline it is drawn as); a closed curve
    // gives a closed CLine. Null here: texts, dimensions, marks and the other
    // kinds have no lines of their own to give.
    virtual std::unique_ptr<CMyObList> TransformIntoLines() const;
    // The farthest a chord of a converted arc or ellipse lies from the curve
    // (paper mm): far below a pen's width, so the lines draw as the curve did.
    static constexpr double kChordTolerance = 0.01;

    // --- drawing through a view ------------------------------------------------
    // What the commands and the host draw with; each ends in the kind's own
    // Draw above. The pen comes from the canvas's window (LineTypePen of
    // Drawing.h with the entity's line type). The kinds override the
    // primitive Draw, which hides this overload behind a kind's type: call it
    // through a CStroke reference.
    //
    // Flag 1 (any non-zero) sets the entity's pen on the canvas
    // (Canvas::SelectPen) and returns it; flag 0 only returns it, leaving the
    // canvas's pen as it is.
    CanvasPen SelectPen(Canvas& canvas, const CViewInfo& view, int flag) const;
    // Mode 1 draws in XOR (a preview a second drawing takes away), any other
    // value for good. Flag 1 (any non-zero) draws with the entity's own pen
    // (SelectPen with 1, so it stays selected); 0 with the pen already
    // selected on the canvas (the host's rubber-band pen, a highlight pen).
    void Draw(Canvas& canvas, const CViewInfo& view, int mode, const CDPoint& offset, int flag) const;
    // Marks the entity highlighted, which the document drawing shows in the
    // highlight pen; flag 1 (any non-zero) also draws it at once, for good,
    // in the highlight pen (leaving that pen selected). A copy (Clone) starts
    // plain, so copies made of a picked entity do not stay highlighted in the
    // drawing.
    void Hilight(Canvas& canvas, const CViewInfo& view, int flag);
    // Clears the mark only: there is no canvas to draw on, and the highlight
    // stays on screen until the host's next repaint draws the plain entity.
    void CancelHilight() noexcept { hilight_.on = false; }
    // 1 while marked highlighted.
    int IsHilight() const noexcept { return hilight_.on ? 1 : 0; }

    // --- geometry members the commands measure and construct with ---------
    // The point of the entity nearest to p into `nearest`; returns its
    // distance, +infinity (nearest unchanged) for an entity without extent.
    // Here: the entity's box (0 inside it), which point marks keep; lines,
    // arcs, ellipses and curves measure to their curve, texts, images and
    // hatches to their outline (0 inside), blocks to their members,
    // dimensions and pull-outs to their lines (a balloon's circle too). The
    // pick (CObjManage::GetSnapedStroke) measures with it; every nearest
    // point lies in the entity's box, which the pick's index relies on.
    virtual double GetNearestPoint(const CDPoint& p, CDPoint& nearest) const;
    // The point of the entity's curve nearest to p, its distance, and for a
    // kind made of straight segments that segment (from its vertex `index`
    // to the next, the closing segment of a closed line last) and its index.
    // At a vertex two segments share, the earlier one answers; beyond an end
    // the end itself. Curves (arcs, ellipses, splines) report no segment:
    // *index := -1, *segment unchanged. Returns 1 with every output written,
    // 0 when the entity has no curve (here, texts and the other kinds; an
    // empty line), the outputs then unchanged.
    virtual int GetOnlineNear(const CDPoint& p, CDPoint& nearest, double& distance, CVect* segment = nullptr,
                              int* index = nullptr) const;
    // The straight segment under p (GetOnlineNear's); none for curves and
    // kinds without segments.
    virtual std::optional<CVect> SectionPicup(const CDPoint& p) const;
    // The vertex nearest to p, its index into `index`; p itself and -1 for
    // kinds without vertices (here). Of vertices as near the first wins.
    virtual CDPoint GetOldPoint(const CDPoint& p, int& index) const;
    // The vertices GetOldPoint numbers, each with its capture flag: a line's
    // points, a leader's points, a picture's four frame corners; none here.
    virtual std::vector<CDPoint> GetVertices() const { return {}; }
    // Sets the capture flag of vertex `index` (1 captured, 0 not); an index
    // that is no vertex changes nothing.
    virtual void SetPointCapture(int /*index*/, int /*flag*/) {}
    // Clears the capture flag (CDPoint flag) of every vertex; nothing here.
    virtual void ResetPointCapture() {}
    // mode 1: moves the whole entity by -p; mode 0: moves only the captured
    // vertices (flag 1) by -p, which kinds without vertices (here) have none
    // of, so they stay. A non-finite p is CadError and moves nothing.
    virtual void Offset(const CDPoint& p, int mode);
    // This entity (a copy of `source`, or one of its kind) becomes the
    // parallel of `source`. Without `side`: at the signed `distance`, +
    // left of the direction of travel (ConnectPara's side; an arc runs
    // counter-clockwise, so + goes towards its centre). With `side`: on the
    // side of `source` where `side` lies (of `segment`'s line when given,
    // else of the nearest part of `source`; a point on the line counts as
    // left), |distance| away, or through `side` when no distance is given.
    // 1 when made; 0 and this unchanged when the kinds differ, the kind
    // offers no parallel (here, ellipses, curves, texts and the rest), the
    // source has no direction, or an arc's radius would not stay above 0.
    virtual int MakePara(const CStroke& source, const CDPoint* side, const CVect* segment,
                         std::optional<double> distance);
    // The entity split at the points that lie on it (within kCutTolerance):
    // the pieces in their order along it, new entities with this one's
    // attributes, snap and ids 0, owned by the caller. Points off the entity,
    // at an open entity's ends, or repeated are passed over; null when no
    // point cuts it. Lines, arcs and ellipses are cut; curves (their shape
    // would change), texts and the other kinds are not (null, here).
    static constexpr double kCutTolerance = 1e-4;
    virtual std::unique_ptr<CMyObList> Cut(std::span<const CDPoint> points) const;
    // 1 when the entity has a point on `segment` farther than `tolerance`
    // from both of its ends (so a segment from a vertex of the entity, or
    // ending on it, does not cross it; running along it does), else 0. Here
    // and for texts, images, marks, pull-outs and dimensions: 0.
    virtual int IsStrokeCross(const CVect& segment, double tolerance) const;
    // Signed area (CoordArea's signs: negative clockwise); 0 here, for open
    // arcs and elliptic arcs; a line's from its vertices, closed or not.
    virtual double GetArea() const { return 0.0; }
    // A copy moved by -offset (offset lands on (0, 0)), owned by the caller.
    std::unique_ptr<CStroke> Copy(const CDPoint& offset) const;
    void Rot(const CDPoint& origin, double angle) { Rotate(origin, angle); }
    std::optional<CVect> GetMinMax() const { return GetBox(); }

protected:
    CStroke(const CStroke&) = default;
    CStroke& operator=(const CStroke&) = default;

private:
    std::uint32_t attribute_ = 0;
    std::uint32_t ids_ = 0;
    int group_ = 0;
    int index_ = 0;
    int lineType_ = 0;
    int layer_ = 0;
    int scale_ = 1;
    int snap_ = 0;
    int fillColor_ = -1;
    SharedName entName_;

    // The highlight mark: display state of the entity on screen, which a
    // copy or an assignment never carries over.
    struct HilightMark {
        bool on = false;
        HilightMark() = default;
        HilightMark(const HilightMark&) noexcept {}
        HilightMark& operator=(const HilightMark&) noexcept { return *this; }
    };
    HilightMark hilight_;
};

} // namespace tarvek::cad

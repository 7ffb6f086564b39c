#pragma once
// A polyline: the drawings' commonest entity (frames, leaders, outlines).
// An empty line, as some commands enter one before its points come, has no
// box and draws nothing.

#include "common/notentered.h"
#include "platform/cadcore/Stroke.h"

#include <span>
#include <string>
#include <vector>

namespace tarvek::cad {

class CLine : public CStroke {
public:
    using CStroke::CStroke;
    CLine(const CLine&) = default;
    CLine& operator=(const CLine&) = default;

    int GetStrokeType() const override { return stroke_type::kLine; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CLine>(*this); }

    // Appends a vertex; a non-finite point is CadError and adds nothing.
    void AddPt(const CDPoint& p);
    // Room for n vertices in all without growing, for a reader that knows
    // how many come; the vertices held stay.
    void Reserve(std::size_t n) { points_.reserve(n); }
    int GetSize() const noexcept { return static_cast<int>(points_.size()); }
    // Vertex i (0-based); an index outside the line is CadError.
    const CDPoint& GetPt(int i) const;
    void SetPt(int i, const CDPoint& p);
    const std::vector<CDPoint>& GetPointArray() const noexcept { return points_; }
    // Closed: the last vertex joins the first when drawn and measured.
    bool IsClosed() const noexcept { return closed_; }
    void SetClosed(bool closed) noexcept { closed_ = closed; }
    // The contour elevation in metres; kNotEnteredDouble (not entered) for
    // every line the contour command has not given one.
    double GetElevation() const noexcept { return elevation_; }
    bool HasElevation() const noexcept { return !isNotEntered(elevation_); }
    // A finite value, or kNotEnteredDouble to clear; anything else is
    // CadError and changes nothing.
    void SetElevation(double elevation);
    void ClearElevation() noexcept { elevation_ = kNotEnteredDouble; }
    // 1 for a closed line of three or more vertices.
    int IsPolygon() const override { return closed_ && points_.size() >= 3 ? 1 : 0; }

    std::optional<CVect> GetBox() const override;
    void Move(const CDPoint& d) override;
    void Rotate(const CDPoint& origin, double angle) override;
    void Mirror(const CDPoint& a, const CDPoint& b) override;
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const override;
    // The view form (pen by line type, highlight) stays callable on the kind.
    using CStroke::Draw;

    // --- conversion into lines and crossings -----------------------------------
    // A plain CLine copy; null for fewer than two points (TransformLines.cpp).
    std::unique_ptr<CMyObList> TransformIntoLines() const override;
    // The points where the line's segments (the closing one included when
    // closed) cross or touch `other`: a line's or curve's segments, an arc or
    // circle, an ellipse's drawn polyline; none with other kinds. Along this
    // line's segments in order, along each from its start, each point once;
    // overlapping collinear segments give no point (CrossPoints.cpp).
    std::vector<CDPoint> MakeCrossPointArray(const CStroke& other) const override;

    // The outline of a beam of width `w` along the line (flat ends, mitred
    // corners); null for a closed line, no segment or a width of 0 or less.
    std::unique_ptr<CStroke> CreateHari(double w) const override;
    // The line itself as its edge.
    std::unique_ptr<CStroke> GetEdgeLine() const override { return Clone(); }
    // Length along the vertices (the closing segment included when closed).
    double GetLength() const;
    // The point `distance` from the first vertex along the line: 1, or -1
    // beyond either end or on an empty line.
    int GetOnlineAtDistance(double distance, CDPoint& point) const override;
    // The middle of the length along the line; (0, 0) for an empty line.
    CDPoint GetMidPoint() const override;

    // --- measures and constructions (LineGeometry.cpp) -------------------
    // To the segments, the closing one included when closed.
    double GetNearestPoint(const CDPoint& p, CDPoint& nearest) const override;
    // A one-point line answers its point and no segment (index -1).
    int GetOnlineNear(const CDPoint& p, CDPoint& nearest, double& distance, CVect* segment = nullptr,
                      int* index = nullptr) const override;
    CDPoint GetOldPoint(const CDPoint& p, int& index) const override;
    std::vector<CDPoint> GetVertices() const override { return points_; }
    void SetPointCapture(int index, int flag) override;
    void ResetPointCapture() override;
    void Offset(const CDPoint& p, int mode) override;
    // The parallel by ConnectPara (mitred corners; a closed line stays
    // closed); `source` must be a CLine itself, not a curve.
    int MakePara(const CStroke& source, const CDPoint* side, const CVect* segment,
                 std::optional<double> distance) override;
    // Open: k cutting points give k + 1 lines; closed: k lines, each open,
    // from one cutting point to the next, the last one round past vertex 0
    // (one point gives one line starting and ending there). A piece starts
    // and ends on the cutting points as given.
    std::unique_ptr<CMyObList> Cut(std::span<const CDPoint> points) const override;
    int IsStrokeCross(const CVect& segment, double tolerance) const override;
    // CoordArea of the vertices, closed or not.
    double GetArea() const override;
    // n vertices: the first n kept, new ones (0, 0); a negative n is CadError.
    void SetSize(int n);
    // The polygon of the vertices (closed from the last to the first): 1
    // inside or on an edge (within 1e-9 mm), 0 outside or with fewer than
    // three vertices.
    int PolyRgn(const CDPoint& p) const;
    // The centroid of the polygon's area; of no area (all on one line), the
    // mean of the vertices (a last vertex repeating the first counted once);
    // (0, 0) for an empty line.
    CDPoint GetJuushin() const;
    // The vertices in the opposite order.
    void ReversePoints();
    // The polygon with every corner cut off by a haunch: the corner gives way
    // to the two points `haunch` along each of its edges (at most half of
    // either edge). Corners lying on `clip` (within 1e-6 mm), the range edge
    // rather than a frame corner, and straight vertices stay; the last two
    // values are taken for the callers' form and change nothing. Closed
    // result with this line's attributes; null for a haunch of 0 or less or
    // fewer than three distinct vertices.
    std::unique_ptr<CLine> CreateKado(double haunch, const CLine* clip, double pitch, double width) const;

private:
    std::vector<CDPoint> points_;
    bool closed_ = false;
    double elevation_ = kNotEnteredDouble;
};

// Draws an elevation at the middle of the length of the drawn polyline
// `drawn` (offset applied), along the segment there, `height` mm tall and
// centred on the line; nothing for a height of 0 or less, a non-entered
// elevation or a polyline of no length. Every kind of line calls it after
// drawing itself for good, with Canvas::GetContourNumberHeight.
void DrawContourNumber(Canvas& canvas, std::span<const CDPoint> drawn, double elevation, double height);
// The text of an elevation, as CStr writes a Double ("105", "102.5", "-3",
// and "0.3" for 0.1 + 0.2).
std::string ContourNumberText(double elevation);

} // namespace tarvek::cad

#pragma once
// A hatch: parallel lines clipped to a closed outline and its holes.
//
// Values: the angle in degrees (counter-clockwise from +x), the spacing in mm
// between neighbouring lines, and the offset in mm by which the family of
// lines is moved across itself. The lines of one family are those whose
// distance from the family's base point, measured along the normal (the
// direction turned a quarter turn counter-clockwise), is offset + k x
// spacing for a whole k; the base point is (0, 0) of the sheet and moves with
// the hatch, so neighbouring hatches line up and a moved hatch keeps its
// lines.
//
// The cross patterns:
//   "_NORMAL_CROSS"  one family at the angle,
//   "_DOUBLE_CROSS"  families at the angle and at minus the angle,
//   "_RECT_CROSS"    families at 0 and 90 degrees whatever the angle,
//   "_DIAMOND_CROSS" families at the angle and at the angle + 90 degrees.
// Any other name (the host's named patterns) hatches as "_NORMAL_CROSS".
//
// Clipping is even-odd on the vertices of the outline and of its holes (the
// inner boundaries, each a closed ring): a line is inside where it has
// crossed the rings an odd number of times, so a hole is left bare, an
// island inside a hole is hatched again, and a self-crossing outline hatches
// its odd parts. A vertex lying on a line counts as below it (on the
// side against the normal): a line through a corner is cut there once, a line
// touching a corner from outside gives nothing, and a line along an edge is
// kept when the outline lies above it and dropped when the outline lies below.

#include "platform/cadcore/Line.h"
#include "platform/cadcore/Stroke.h"

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::cad {

class CHatch : public CStroke {
public:
    using CStroke::CStroke;
    CHatch(const CHatch&) = default;
    CHatch& operator=(const CHatch&) = default;

    int GetStrokeType() const override { return stroke_type::kHatch; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CHatch>(*this); }

    // Appends a vertex to the outline (as the host enters one point by one);
    // a non-finite point is CadError and adds nothing.
    void AddPt(const CDPoint& p);
    const CLine& GetOutline() const noexcept { return outline_; }
    // The holes: the inner boundaries, each closed, none by default. Setting
    // them makes the lines anew with the values the hatch has; a hole of
    // fewer than three vertices or a non-finite vertex is CadError
    // (InvalidArgument), and so is what Create refuses; neither changes the
    // hatch. Create and RestoreStored keep them.
    void SetHoles(std::vector<CLine> holes);
    const std::vector<CLine>& GetHoles() const noexcept { return holes_; }

    // Computes the hatch lines. `outline` null keeps the outline entered with
    // AddPt; otherwise the outline becomes the edge line of `outline`
    // (GetEdgeLine). Returns the number of lines made; 0 when the outline has
    // fewer than three vertices or no edge line, and the hatch then holds no
    // lines. A non-finite value is CadError, and so is a spacing that is not
    // above 0 or that would make more than a million lines (InvalidArgument);
    // neither changes the hatch.
    int Create(const CStroke* outline, std::string pattern, double angleDegrees, double spacing, double offset);

    const std::string& GetPatternName() const noexcept { return pattern_; }
    // The angle of the first family, degrees; after Rotate or Mirror the
    // turned angle, in [0, 360).
    double GetHatchAngle() const noexcept { return angle_; }
    double GetSpacing() const noexcept { return spacing_; }
    double GetOffset() const noexcept { return offset_; }
    const CDPoint& GetBasePoint() const noexcept { return base_; }
    const std::vector<CVect>& GetHatchLines() const noexcept { return lines_; }

    // --- the stored form (the drawing files) ---------------------------------
    // Each family's direction (radians) and offset, as turns and mirrors
    // left them.
    std::vector<std::pair<double, double>> GetFamilyValues() const;
    // The hatch as GetFamilyValues and the getters above describe it, its
    // lines made anew: what a file read brings back equal to what was
    // written. Refused (CadError, the hatch unchanged) as Create refuses.
    void RestoreStored(CLine outline, std::string pattern, double angleDegrees, double spacing, double offset,
                       std::span<const std::pair<double, double>> families, const CDPoint& base);

    // Whether the pattern is the solid fill ("SOLID", any case): drawn as
    // its area filled in the pen's colour (the holes left out), not as
    // lines, except as a preview (XOR), where its lines are drawn.
    bool IsSolidFill() const;

    // Non-zero: the outline and the holes are drawn with the lines (the
    // default: no).
    void SetShowEdge(int show) noexcept { showEdge_ = show; }
    int GetShowEdge() const noexcept { return showEdge_; }

    // The outline, closed.
    std::unique_ptr<CStroke> GetEdgeLine() const override { return outline_.Clone(); }
    int IsPolygon() const override { return outline_.GetSize() >= 3 ? 1 : 0; }

    // The box of the outline and the holes; none for an empty outline.
    std::optional<CVect> GetBox() const override;
    // To the nearest ring, 0 inside the hatched area (inside the outline,
    // outside the holes); crossing by any ring (EntityNearest.cpp).
    double GetNearestPoint(const CDPoint& p, CDPoint& nearest) const override;
    int IsStrokeCross(const CVect& segment, double tolerance) const override;
    // Outline, holes, lines, base point and angle move together, so the
    // hatch lines stay what Create on the moved outline would make.
    void Move(const CDPoint& d) override;
    void Rotate(const CDPoint& origin, double angle) override;
    void Mirror(const CDPoint& a, const CDPoint& b) override;
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const override;
    // The view form (pen by line type, highlight) stays callable on the kind.
    using CStroke::Draw;

private:
    CLine outline_;
    std::vector<CLine> holes_;
    std::string pattern_ = "_NORMAL_CROSS";
    double angle_ = 0.0;
    double spacing_ = 1.0;
    double offset_ = 0.0;
    // Each family's direction (radians) and offset, kept apart from the
    // values so that a mirror, which turns the families the opposite ways,
    // leaves every family where its mirrored lines are.
    struct Family {
        double angle;
        double offset;
    };
    std::vector<Family> families_;
    CDPoint base_;
    int showEdge_ = 0;
    std::vector<CVect> lines_;

    void MakeLines(CLine outline, std::vector<CLine> holes, const CDPoint& base, std::vector<Family> families);
};

// The lines at `angleRadians`, spacing and offset from `base`, clipped to
// the polygon (closed from the last vertex to the first), in order of
// increasing distance along the normal and, on one line, along the direction.
std::vector<CVect> ClipHatchFamily(std::span<const CDPoint> polygon, double angleRadians, double spacing, double offset,
                                   const CDPoint& base);
// The same clipped even-odd to several rings at once (the outline first, then
// its holes), each closed from its last vertex to its first: none for an
// outline of fewer than three vertices; a hole of fewer is passed over.
std::vector<CVect> ClipHatchFamily(std::span<const std::span<const CDPoint>> rings, double angleRadians, double spacing,
                                   double offset, const CDPoint& base);

} // namespace tarvek::cad

#pragma once
// Dimensions: a measured value drawn with its dimension line, extension
// lines, end marks and text.
//
// Our choices, shared by every kind:
// - Every kind is defined by points only (arcs by centre, start and end
//   point, counter-clockwise), so moving, turning and mirroring move points;
//   a mirror swaps an arc's ends to keep it counter-clockwise.
// - The value is real: paper mm x the entity's scale (CStroke::GetScale),
//   so a 15 mm line at 1:100 measures 1500; angles measure in degrees.
//   GetScaleStr writes it rounded half up to a whole number ("1500"), a
//   radius with "R" before it ("R250"), an angle with "°" after it ("90°").
// - End marks (MarkRefresh) are open arrows at the ends of the dimension
//   line pointing outwards, their wings `mark size` mm (3 by default) at 15
//   degrees; mark kind 0 leaves an end without one. A chained dimension
//   marks each of its points with a 45-degree tick instead, `mark size` long.
// - SetTextAuto places the text as the drawing control does: one mm off the
//   middle of the dimension line, on its left, along its readable direction
//   (GetSizeLineAngle), placement code 14 (its lower edge's middle there).
//   Arc and angle dimensions put it one mm outside the arc's middle, along
//   the tangent made readable. The text is drawn when it is not empty.

#include "platform/cadcore/Stroke.h"
#include "platform/cadcore/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad {

class CSizeObj : public CStroke {
public:
    CSizeObj(const CSizeObj&) = default;
    CSizeObj& operator=(const CSizeObj&) = default;

    int GetStrokeType() const override { return stroke_type::kSize; }

    // The defining points (see each kind for their meaning).
    const std::vector<CDPoint>& GetPoints() const noexcept { return pts_; }
    CText& GetText() noexcept { return text_; }
    const CText& GetText() const noexcept { return text_; }

    // The measured value (see the file comment) and its text.
    virtual double GetValue() const = 0;
    virtual std::string GetScaleStr() const;
    // Sets the text to GetScaleStr and puts it in its automatic place.
    void SetTextAuto();

    // 1 the given text, 2 or 3 the measured value (3: equal text width);
    // kept for the files and the host.
    int GetTextMode() const noexcept { return textMode_; }
    void SetTextMode(int mode) noexcept { textMode_ = mode; }
    int GetTextPosCode() const noexcept { return textPosCode_; }
    void SetTextPosCode(int code) noexcept { textPosCode_ = code; }
    int GetStyle() const noexcept { return style_; }
    void SetStyle(int style) noexcept { style_ = style; }
    double GetStoredValue() const noexcept { return stored_; }
    void SetStoredValue(double value);
    // The end marks: kind (0 none, 1 arrow) of mark 0 or 1, and their size.
    int GetMarkKind(int which) const;
    void SetMarkKind(int which, int kind);
    double GetMarkSize() const noexcept { return markSize_; }
    void SetMarkSize(double size);
    // Both kinds and the size at once, the marks made once: a file read
    // gives all three for every dimension. Checked as the setters check
    // them, all before anything changes.
    void SetMarks(int firstKind, int secondKind, double size);
    // The three of SetMarks, for a dimension made with them: its marks are
    // made once, not made for the defaults and then again. The defaults
    // are a dimension's own.
    struct MarkSet {
        int first = 1;
        int second = 1;
        double size = 3.0;
    };
    // Recomputes the end marks from the points; every change of points or
    // marks does it too.
    void MarkRefresh();
    const std::vector<std::vector<CDPoint>>& GetMarks() const noexcept { return marks_; }

    // The lines drawn besides marks, arcs and text.
    virtual std::vector<std::vector<CDPoint>> GetLines() const = 0;

    std::optional<CVect> GetBox() const override;
    // To the dimension's lines and arcs; texts and arrows do not count
    // (EntityNearest.cpp).
    double GetNearestPoint(const CDPoint& p, CDPoint& nearest) const override;
    void Move(const CDPoint& d) override;
    void Rotate(const CDPoint& origin, double angle) override;
    void Mirror(const CDPoint& a, const CDPoint& b) override;
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const override;
    // The view form (pen by line type, highlight) stays callable on the kind.
    using CStroke::Draw;

protected:
    explicit CSizeObj(std::vector<CDPoint> points);
    // The size checked as SetMarks checks it.
    CSizeObj(std::vector<CDPoint> points, const MarkSet& marks);

    struct ArcPiece {
        CDPoint centre;
        double radius;
        double start;
        double end;
    };
    virtual std::vector<ArcPiece> GetArcs() const { return {}; }
    // Extends the box by every point of GetLines in its order; a kind may
    // do it without making the lines, as a box is asked for at every entry
    // of a dimension into the drawing.
    virtual void ExtendBoxByLines(CVect& box) const;
    // Where the arrows go: tip and the point the arrow opens towards.
    struct MarkPlace {
        CDPoint tip;
        CDPoint from;
    };
    virtual std::vector<MarkPlace> GetMarkPlaces() const = 0;
    virtual std::vector<std::vector<CDPoint>> MakeMarks() const;
    // The automatic text origin and angle.
    virtual void AutoTextPlace(CDPoint& origin, double& angle) const = 0;
    virtual void AfterMirror() {}
    // The scaled value rounded half up to a whole number.
    std::string WholeValue(double value) const;

    std::vector<CDPoint> pts_;

private:
    CText text_;
    int textMode_ = 2;
    int textPosCode_ = 0;
    int style_ = 0;
    double stored_ = 0.0;
    int markKind_[2] = {1, 1};
    double markSize_ = 3.0;
    std::vector<std::vector<CDPoint>> marks_;
};

// A linear dimension. Points: P1 and P2 the ends of the dimension line, P3
// and P4 the measured points its extension lines start from; each extension
// line runs from P3 (P4) through P1 (P2) and `extension` mm beyond, its
// first `gap` mm (none by default) left out, so that it stands clear of
// the outline it measures.
class CSizeLine : public CSizeObj {
public:
    CSizeLine(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, const CDPoint& p4, const MarkSet& marks = {});
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CSizeLine>(*this); }

    // Both are CadError when not finite.
    void SetExtension(double first, double second);
    double GetExtension(int which) const { return which == 0 ? ext_[0] : ext_[1]; }
    // CadError when not finite or below 0; a gap as long as the way to the
    // dimension line or longer starts the line there.
    void SetGap(double first, double second);
    double GetGap(int which) const { return which == 0 ? gap_[0] : gap_[1]; }

    // |P1 P2| x scale.
    double GetValue() const override;
    std::vector<std::vector<CDPoint>> GetLines() const override;

protected:
    void ExtendBoxByLines(CVect& box) const override;
    std::vector<MarkPlace> GetMarkPlaces() const override;
    void AutoTextPlace(CDPoint& origin, double& angle) const override;

private:
    // The far end of extension line i (0 or 1), `extension` mm beyond its
    // end of the dimension line; false when the line has no direction (its
    // foot on the dimension line).
    bool ExtensionEnd(int i, CDPoint& far) const;
    // Where extension line i (0 or 1) is drawn from: its measured point
    // moved towards the dimension line by its gap.
    CDPoint ExtensionStart(int i) const;

    double ext_[2] = {2.0, 2.0};
    double gap_[2] = {0.0, 0.0};
};

// A radius: points the centre and the point on the circle; the dimension
// line joins them, one arrow at the point on the circle.
class CSizeRadius : public CSizeObj {
public:
    CSizeRadius(const CDPoint& centre, const CDPoint& onCircle, const MarkSet& marks = {});
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CSizeRadius>(*this); }

    // The direction from p1 to p2 turned half a turn when a text along it
    // would stand on its head: -pi/2 < result <= pi/2; 0 when p1 equals p2.
    static double GetSizeLineAngle(const CDPoint& p1, const CDPoint& p2);

    double GetValue() const override;
    std::string GetScaleStr() const override;
    std::vector<std::vector<CDPoint>> GetLines() const override;

protected:
    std::vector<MarkPlace> GetMarkPlaces() const override;
    void AutoTextPlace(CDPoint& origin, double& angle) const override;
};

// An arc length: points the centre, the start and the end of the arc
// (counter-clockwise, the radius that of the start); arrows at both ends
// along the tangent.
class CSizeArc : public CSizeObj {
public:
    CSizeArc(const CDPoint& centre, const CDPoint& start, const CDPoint& end, const MarkSet& marks = {});
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CSizeArc>(*this); }

    // Radius x the counter-clockwise sweep x scale.
    double GetValue() const override;
    std::vector<std::vector<CDPoint>> GetLines() const override { return {}; }
    double GetSweep() const;

protected:
    std::vector<ArcPiece> GetArcs() const override;
    std::vector<MarkPlace> GetMarkPlaces() const override;
    void AutoTextPlace(CDPoint& origin, double& angle) const override;
    void AfterMirror() override;
};

// An angle: points the centre, the arc's start and end (counter-clockwise),
// and the two leg points; each leg line joins a leg point to its arc end.
class CSizeAngle : public CSizeArc {
public:
    CSizeAngle(const CDPoint& centre, const CDPoint& start, const CDPoint& end, const CDPoint& leg1,
               const CDPoint& leg2, const MarkSet& marks = {});
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CSizeAngle>(*this); }

    // The sweep in degrees; the scale does not enter.
    double GetValue() const override;
    std::string GetScaleStr() const override;
    std::vector<std::vector<CDPoint>> GetLines() const override;

protected:
    void AfterMirror() override;
};

// A chained dimension: the points on one dimension line, each span between
// neighbours measured with its own text (GetSpanText) and every point
// ticked. Two points or more.
class CSizeJntLine : public CSizeObj {
public:
    // Fewer than two points is CadError (InvalidArgument).
    explicit CSizeJntLine(std::vector<CDPoint> points);
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CSizeJntLine>(*this); }

    // The whole length x scale.
    double GetValue() const override;
    std::vector<std::vector<CDPoint>> GetLines() const override { return {pts_}; }
    // Span i's value text, placed as SetTextAuto places a CSizeLine's.
    CText GetSpanText(int i) const;
    int GetSpanCount() const noexcept { return static_cast<int>(pts_.size()) - 1; }
    std::optional<CVect> GetBox() const override;
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const override;
    // The view form (pen by line type, highlight) stays callable on the kind.
    using CStroke::Draw;

protected:
    std::vector<MarkPlace> GetMarkPlaces() const override { return {}; }
    std::vector<std::vector<CDPoint>> MakeMarks() const override;
    void AutoTextPlace(CDPoint& origin, double& angle) const override;
};

} // namespace tarvek::cad

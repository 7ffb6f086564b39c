#pragma once
// A circle or an arc of one (stroke type 2). Arc flag 0 is a closed circle
// whatever its angles; 1 an open arc running counter-clockwise from the start
// angle to the end angle (radians). Angles a whole turn apart (6.283185308 as
// the files write 2 pi) make a full turn; equal angles an arc of no length.
//
// Besides its circle the arc keeps three points, start, middle and end, that
// the commands and the files read: `Calc3Points` and `P3toArc` set them; the
// transformations carry them along.

#include "platform/cadcore/Stroke.h"

namespace tarvek::cad {

class CArc : public CStroke {
public:
    // A full circle of radius 0 about (0, 0), arc flag 0.
    CArc() = default;
    // Centre, radius, arc flag (0 circle, 1 arc), start and end angle; the
    // three points are left at the centre until Calc3Points. Non-finite values
    // and a negative radius are CadError.
    CArc(const CDPoint& centre, double radius, int arcFlag, double start, double end);
    CArc(const CArc&) = default;
    CArc& operator=(const CArc&) = default;

    int GetStrokeType() const override { return stroke_type::kArc; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CArc>(*this); }

    const CDPoint& GetOri() const noexcept { return centre_; }
    void SetOri(const CDPoint& centre);
    double GetRad() const noexcept { return radius_; }
    // A negative radius is CadError.
    void SetRad(double radius);
    double GetAngleS() const noexcept { return start_; }
    double GetAngleE() const noexcept { return end_; }
    void SetStart(double angle);
    void SetEnd(double angle);
    int GetArcFlag() const noexcept { return arcFlag_; }
    // Any value other than 0 is stored as 1.
    void SetArcFlag(int flag) noexcept { arcFlag_ = flag == 0 ? 0 : 1; }
    // 1 for a closed circle (arc flag 0).
    int IsPolygon() const override { return arcFlag_ == 0 ? 1 : 0; }

    // The counter-clockwise turn the arc runs, 0..2 pi; 2 pi for a circle.
    double GetSweep() const;
    // The points of the circle at the start and the end angle (for a circle
    // both at the start angle).
    CDPoint GetStartPoint() const;
    CDPoint GetEndPoint() const;
    // The point halfway along the arc (opposite the start on a circle).
    CDPoint GetMidPoint() const override;

    // The three kept points.
    const CDPoint& GetStartPt() const noexcept { return startPt_; }
    const CDPoint& GetMidPt() const noexcept { return midPt_; }
    const CDPoint& GetEndPt() const noexcept { return endPt_; }
    void SetStartPt(const CDPoint& p);
    void SetMidPt(const CDPoint& p);
    void SetEndPt(const CDPoint& p);
    // The three kept points from the circle: start, middle and end point.
    void Calc3Points();
    // The arc from `first` through `through` to `last` (arc flag 1, running
    // from first to last by way of through; the kept points are the three
    // given). 1; 0 and nothing changed when two points coincide or all three
    // lie on one line.
    int P3toArc(const CDPoint& first, const CDPoint& through, const CDPoint& last);

    // The crossings of the two circles (the free CrossAA), whatever the arcs'
    // angles: 2 points in that function's order, 1, 0 or -1.
    int CrossAA(const CArc& other, CDPoint& first, CDPoint& second) const;

    // --- conversion into lines and crossings -----------------------------------
    // One CLine from the start to the end point within kChordTolerance, a
    // circle a closed one (TransformLines.cpp).
    std::unique_ptr<CMyObList> TransformIntoLines() const override;
    // The points of the arc that lie on `other` (as CLine's), round the arc
    // from its start; arcs on one circle give none (CrossPoints.cpp).
    std::vector<CDPoint> MakeCrossPointArray(const CStroke& other) const override;

    // Length along the arc.
    double GetLength() const { return radius_ * GetSweep(); }
    // The point `distance` along the arc from its start: 1, or -1 beyond
    // either end.
    int GetOnlineAtDistance(double distance, CDPoint& point) const override;

    // A circle's box is its square; an arc's holds its ends and the extreme
    // points of the circle (0, pi/2, pi, 3 pi/2) it passes.
    std::optional<CVect> GetBox() const override;
    void Move(const CDPoint& d) override;
    // Turns the centre and the kept points; the start angle turns by `angle`
    // into 0..2 pi and the end stays as far after it as before.
    void Rotate(const CDPoint& origin, double angle) override;
    // A mirrored arc runs the other way: start and end swap and reflect in
    // the mirror line's direction (the start into 0..2 pi, the end as far
    // after it as before), the kept start and end points swap.
    void Mirror(const CDPoint& a, const CDPoint& b) override;
    // One canvas arc from the start angle through the sweep (0..2 pi for a
    // circle).
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const override;
    // The view form (pen by line type, highlight) stays callable on the kind.
    using CStroke::Draw;

    // --- measures and constructions (ArcGeometry.cpp) --------------------
    // To the arc (a circle: its circumference, so its centre is a radius
    // away); beyond an open arc's sweep, its nearer end. No segment
    // (index -1).
    double GetNearestPoint(const CDPoint& p, CDPoint& nearest) const override;
    int GetOnlineNear(const CDPoint& p, CDPoint& nearest, double& distance, CVect* segment = nullptr,
                      int* index = nullptr) const override;
    // The concentric arc of the same angles, `source` a CArc: + towards the
    // centre (left of the counter-clockwise run); with `side`, towards the
    // centre when side lies inside the circle. The three kept points are
    // computed anew (Calc3Points).
    int MakePara(const CStroke& source, const CDPoint* side, const CVect* segment,
                 std::optional<double> distance) override;
    // Open arc: k cutting points give k + 1 arcs; circle: k arcs (arc flag
    // 1) from one cutting point counter-clockwise to the next, the last past
    // the start angle; one point gives one full-turn arc from it. Each piece
    // has its three points computed.
    std::unique_ptr<CMyObList> Cut(std::span<const CDPoint> points) const override;
    int IsStrokeCross(const CVect& segment, double tolerance) const override;
    // A circle's area, pi r^2 (counter-clockwise, positive); 0 for an arc.
    double GetArea() const override;
    // The common tangents with `other`, whatever either arc's angles: the
    // tangent line touches this circle at centre + (s1 s2) r n and the other
    // at its centre + s1 r' n, n the unit normal at the angle `slope`
    // (Setten's). The sign pairs (1, 1) and (-1, 1) give the two outer
    // tangents, (-1, -1) and (1, -1) the two inner ones. 1 with `slope` set;
    // 0 (slope unchanged) when the pair has none (circles inside each other
    // for the outer ones, overlapping for the inner ones) or the centres
    // coincide.
    int mKatamuki(const CArc& other, int s1, int s2, double& slope) const;
    // The touching point of the tangent of normal angle `slope` on this
    // circle: centre + sign r (cos slope, sin slope). `other` is the circle
    // the tangent runs to, taken for the callers' form.
    CDPoint Setten(double slope, int sign, const CArc& other) const;

private:
    CDPoint centre_;
    double radius_ = 0.0;
    int arcFlag_ = 0;
    double start_ = 0.0;
    double end_ = 0.0;
    CDPoint startPt_;
    CDPoint midPt_;
    CDPoint endPt_;
};

} // namespace tarvek::cad

#pragma once
// An ellipse or an elliptical arc (stroke type 3). Its first semi-axis lies
// along the rotation angle, its second at the rotation + pi/2. Arc flag 0 is
// the closed ellipse whatever its angles; 1 an open arc counter-clockwise
// from the start to the end angle. The angles are the ellipse's parameter t
// (the point centre + R(rotation) (r1 cos t, r2 sin t)), as DXF writes them;
// on a circle they are the plain directions.

#include "platform/cadcore/Stroke.h"

#include <vector>

namespace tarvek::cad {

class CEllipse : public CStroke {
public:
    // Segments a full turn is drawn with; an arc gets its share, at least one.
    static constexpr int kSegmentsPerTurn = 64;

    CEllipse() = default;
    // Centre, the two semi-axes, rotation, start and end angle, arc flag;
    // non-finite values and negative semi-axes are CadError.
    CEllipse(const CDPoint& centre, double r1, double r2, double rotation, double start, double end, int arcFlag);
    CEllipse(const CEllipse&) = default;
    CEllipse& operator=(const CEllipse&) = default;

    int GetStrokeType() const override { return stroke_type::kEllipse; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CEllipse>(*this); }

    const CDPoint& GetOri() const noexcept { return centre_; }
    void SetOri(const CDPoint& centre);
    double GetRad1() const noexcept { return r1_; }
    double GetRad2() const noexcept { return r2_; }
    // Negative semi-axes are CadError.
    void SetRad1(double r);
    void SetRad2(double r);
    double GetAngleO() const noexcept { return rotation_; }
    void SetAngleO(double rotation);
    // Rotation := the direction of p from the centre; p at the centre changes
    // nothing and returns 0, else 1.
    int SetAngleO(const CDPoint& p);
    double GetAngleS() const noexcept { return start_; }
    double GetAngleE() const noexcept { return end_; }
    void SetStart(double angle);
    void SetEnd(double angle);
    // End angle := the parameter of the ellipse point in the direction of p
    // from the centre, in 0..2 pi; p at the centre or a flat ellipse (a zero
    // semi-axis) changes nothing and returns 0, else 1.
    int SetEnd(const CDPoint& p);
    int GetArcFlag() const noexcept { return arcFlag_; }
    // Any value other than 0 is stored as 1.
    void SetArcFlag(int flag) noexcept { arcFlag_ = flag == 0 ? 0 : 1; }
    // 1 for the closed ellipse (arc flag 0).
    int IsPolygon() const override { return arcFlag_ == 0 ? 1 : 0; }

    // The quarter arc between two corners, axes level and upright: centre
    // (second.x, first.y), semi-axes |first.x - second.x| and
    // |first.y - second.y|, rotation 0, arc flag 1, running counter-clockwise
    // a quarter turn between the two. 1; 0 and nothing changed when the
    // corners share an x or a y.
    int SetQuarterEllipse(const CDPoint& first, const CDPoint& second);

    // The counter-clockwise parameter turn, 0..2 pi; 2 pi when closed.
    double GetSweep() const;
    // The point of parameter t.
    CDPoint PointAt(double t) const;
    // The polyline Draw draws: kSegmentsPerTurn segments a full turn, the
    // arc's share rounded up (at least one); the closed ellipse ends on its
    // first point.
    std::vector<CDPoint> GetCurvePoints() const;
    // The polyline Draw draws on a device that allows chords `tolerance` mm
    // off the curve (Canvas::GetCurveTolerance): as few segments as keep to
    // it, never more than GetCurvePoints has; tolerance 0 is GetCurvePoints.
    std::vector<CDPoint> GetCurvePoints(double tolerance) const;
    // The point halfway along the parameter run.
    CDPoint GetMidPoint() const override { return PointAt(start_ + GetSweep() / 2.0); }

    // From the extreme points of the curve it passes and its ends.
    std::optional<CVect> GetBox() const override;
    // --- measures (EntityNearest.cpp) ------------------------------------
    // To the curve itself: the drawn polyline's nearest span refined on the
    // parameter. No segment (index -1).
    double GetNearestPoint(const CDPoint& p, CDPoint& nearest) const override;
    int GetOnlineNear(const CDPoint& p, CDPoint& nearest, double& distance, CVect* segment = nullptr,
                      int* index = nullptr) const override;
    // On the drawn polyline.
    int IsStrokeCross(const CVect& segment, double tolerance) const override;
    // The closed ellipse's pi r1 r2; 0 for an arc.
    double GetArea() const override;
    // As an arc is cut, on the parameter: an open one at k points gives k + 1
    // elliptic arcs, the closed ellipse k (arc flag 1, the last past
    // parameter 0). A flat ellipse (a semi-axis of 0) is not cut.
    std::unique_ptr<CMyObList> Cut(std::span<const CDPoint> points) const override;
    void Move(const CDPoint& d) override;
    // The centre turns; the rotation turns by `angle`; the parameters stay.
    void Rotate(const CDPoint& origin, double angle) override;
    // A mirrored ellipse runs the other way: the rotation reflects in the
    // mirror line's direction and each parameter t becomes -t, so the start
    // is the negated end (into 0..2 pi) and the end lies one sweep after it.
    void Mirror(const CDPoint& a, const CDPoint& b) override;
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const override;
    // The view form (pen by line type, highlight) stays callable on the kind.
    using CStroke::Draw;

    // --- conversion into lines ---------------------------------------------------
    // One CLine within kChordTolerance, the closed ellipse a closed one
    // (TransformLines.cpp).
    std::unique_ptr<CMyObList> TransformIntoLines() const override;

private:
    CDPoint centre_;
    double r1_ = 0.0;
    double r2_ = 0.0;
    double rotation_ = 0.0;
    double start_ = 0.0;
    double end_ = 6.283185308;
    int arcFlag_ = 0;
};

} // namespace tarvek::cad

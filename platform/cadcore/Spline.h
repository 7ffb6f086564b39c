#pragma once
// The smooth curves (stroke type 4): point chains like CLine, each drawing its
// own curve from its points. Their points are what the commands and files
// hold; the curve is computed from them whenever it is drawn or measured.
// Repeated consecutive points count once (a press lands the floating point on
// the point just fixed). Moving, turning and mirroring the points moves,
// turns and mirrors the curve, since all three methods are affine.
//
// - CSpline: the uniform Catmull-Rom spline through every point, its ends
//   continued by a point mirrored through each end (2 P0 - P1), so that two
//   points give their straight segment.
// - CClosedSpline: the closed uniform Catmull-Rom spline through every point,
//   the last span returning to the first; a last point equal to the first (the
//   commands' closing point) counts once.
// - CBezeirCurve: one Bezier curve with the points as its control polygon
//   (de Casteljau): it starts at the first point, ends at the last and is
//   drawn towards the others.
//
// Each span between two points (for the Bezier curve each side of the
// control polygon) is drawn with kSegmentsPerSpan segments.

#include "platform/cadcore/Line.h"

#include <vector>

namespace tarvek::cad {

// What the three curves share: the curve's polyline and every measure taken
// on it rather than on the points.
class CCurveLine : public CLine {
public:
    static constexpr int kSegmentsPerSpan = 16;

    using CLine::CLine;

    int GetStrokeType() const override { return stroke_type::kSpline; }

    // The polyline the curve is drawn as: empty without points, one point for
    // a single distinct point.
    virtual std::vector<CDPoint> GetCurvePoints() const = 0;

    // The box of the drawn polyline, which a spline may take beyond its points;
    // none without points.
    std::optional<CVect> GetBox() const override;
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const override;
    // The view form (pen by line type, highlight) stays callable on the kind.
    using CStroke::Draw;
    // The drawn polyline as a CLine with this curve's attributes.
    std::unique_ptr<CStroke> GetEdgeLine() const override;
    // An open curve encloses nothing, whatever the line's closed flag.
    int IsPolygon() const override { return 0; }

    // --- conversion into lines ---------------------------------------------------
    // The polyline the curve is drawn as (GetEdgeLine), closed for a closed
    // curve; null without points (TransformLines.cpp).
    std::unique_ptr<CMyObList> TransformIntoLines() const override;

    // Length, points along and middle on the drawn polyline.
    double GetLength() const;
    int GetOnlineAtDistance(double distance, CDPoint& point) const override;
    CDPoint GetMidPoint() const override;

    // --- measures on the drawn polyline (LineGeometry.cpp) ---------------
    // No segment is reported (index -1): the curve is no straight run.
    double GetNearestPoint(const CDPoint& p, CDPoint& nearest) const override;
    int GetOnlineNear(const CDPoint& p, CDPoint& nearest, double& distance, CVect* segment = nullptr,
                      int* index = nullptr) const override;
    int IsStrokeCross(const CVect& segment, double tolerance) const override;
    // The drawn polyline's area when the curve encloses one, else 0.
    double GetArea() const override;
    // Curves give no parallel and are not cut: 0 and null.
    int MakePara(const CStroke& source, const CDPoint* side, const CVect* segment,
                 std::optional<double> distance) override;
    std::unique_ptr<CMyObList> Cut(std::span<const CDPoint> points) const override;

protected:
    CCurveLine(const CCurveLine&) = default;
    CCurveLine& operator=(const CCurveLine&) = default;
    // The points with repeated consecutive ones taken once.
    std::vector<CDPoint> DistinctPoints() const;

private:
    CLine CurveAsLine() const;
};

class CSpline : public CCurveLine {
public:
    using CCurveLine::CCurveLine;
    CSpline(const CSpline&) = default;
    CSpline& operator=(const CSpline&) = default;
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CSpline>(*this); }
    std::vector<CDPoint> GetCurvePoints() const override;
};

class CClosedSpline : public CCurveLine {
public:
    using CCurveLine::CCurveLine;
    CClosedSpline(const CClosedSpline&) = default;
    CClosedSpline& operator=(const CClosedSpline&) = default;
    // The open spline's points and attributes, closed (a file's closed
    // spline arrives as an open one first).
    explicit CClosedSpline(const CSpline& open);
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CClosedSpline>(*this); }
    std::vector<CDPoint> GetCurvePoints() const override;
    // 1 once it encloses an area: three or more distinct points.
    int IsPolygon() const override;
};

class CBezeirCurve : public CCurveLine {
public:
    using CCurveLine::CCurveLine;
    CBezeirCurve(const CBezeirCurve&) = default;
    CBezeirCurve& operator=(const CBezeirCurve&) = default;
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CBezeirCurve>(*this); }
    std::vector<CDPoint> GetCurvePoints() const override;
};

} // namespace tarvek::cad

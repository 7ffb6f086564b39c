// The entities turned into polylines: what the conversion command hands the
// document, and what the joining and the frame builders work on.

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/CurveDetail.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/Spline.h"

#include <algorithm>
#include <cmath>

namespace tarvek::cad {
namespace {

// A whole turn is never cut finer than this: a huge radius would otherwise ask
// for millions of points, where a few thousand already draw a straight run.
constexpr int kTransformLinesMaxPerTurn = 8192;

// Segments for a parameter run of `sweep` on a curve whose second derivative
// is at most `reach` (the radius, the larger semi-axis): a chord over dt lies
// within reach dt^2 / 8 of the curve, so dt = sqrt(8 tol / reach) keeps the
// tolerance.
int TransformLinesSegments(double sweep, double reach, bool closed)
{
    const double dt = std::sqrt(8.0 * CStroke::kChordTolerance / reach);
    double n = std::ceil(sweep / dt);
    const double cap = std::ceil(kTransformLinesMaxPerTurn * sweep / curve_detail::kTwoPi);
    n = std::min(n, cap);
    const double least = closed ? 4.0 : 1.0;
    return static_cast<int>(std::max(n, least));
}

std::unique_ptr<CMyObList> TransformLinesSingle(std::unique_ptr<CLine> line)
{
    auto list = std::make_unique<CMyObList>();
    list->AddTail(std::move(line));
    return list;
}

} // namespace

std::unique_ptr<CMyObList> CStroke::TransformIntoLines() const
{
    return nullptr;
}

std::unique_ptr<CMyObList> CLine::TransformIntoLines() const
{
    if (GetSize() < 2)
        return nullptr;
    // A plain CLine whatever the kind derived from it, so the copy draws and
    // measures as a polyline.
    return TransformLinesSingle(std::make_unique<CLine>(*this));
}

std::unique_ptr<CMyObList> CCurveLine::TransformIntoLines() const
{
    std::vector<CDPoint> curve = GetCurvePoints();
    if (curve.size() < 2)
        return nullptr;
    auto line = std::make_unique<CLine>(GetLineType(), GetLayer(), GetScale(), GetGroupID());
    line->CopyData(*this);
    const bool closed = IsPolygon() == 1;
    // A closed curve's polyline ends on its first point; the closed line
    // joins them itself.
    if (closed && curve.size() > 1 && curve.back() == curve.front())
        curve.pop_back();
    for (const CDPoint& p : curve)
        line->AddPt(p);
    line->SetClosed(closed);
    return TransformLinesSingle(std::move(line));
}

std::unique_ptr<CMyObList> CArc::TransformIntoLines() const
{
    if (GetRad() <= 0.0)
        return nullptr;
    const bool closed = GetArcFlag() == 0;
    const double sweep = GetSweep();
    if (!closed && sweep <= 0.0)
        return nullptr;
    const int n = TransformLinesSegments(sweep, GetRad(), closed);
    auto line = std::make_unique<CLine>(GetLineType(), GetLayer(), GetScale(), GetGroupID());
    line->CopyData(*this);
    const CDPoint& c = GetOri();
    const double start = GetAngleS();
    const int last = closed ? n - 1 : n;
    for (int i = 0; i <= last; ++i) {
        // The ends exactly as the arc answers them, so a line that ends on the
        // arc's end still meets the converted arc there.
        if (!closed && i == 0) {
            line->AddPt(GetStartPoint());
            continue;
        }
        if (!closed && i == n) {
            line->AddPt(GetEndPoint());
            continue;
        }
        const double a = start + sweep * i / n;
        line->AddPt(CDPoint(c.x + GetRad() * std::cos(a), c.y + GetRad() * std::sin(a)));
    }
    line->SetClosed(closed);
    return TransformLinesSingle(std::move(line));
}

std::unique_ptr<CMyObList> CEllipse::TransformIntoLines() const
{
    const double reach = std::max(GetRad1(), GetRad2());
    if (reach <= 0.0)
        return nullptr;
    const bool closed = GetArcFlag() == 0;
    const double sweep = GetSweep();
    if (!closed && sweep <= 0.0)
        return nullptr;
    const int n = TransformLinesSegments(sweep, reach, closed);
    auto line = std::make_unique<CLine>(GetLineType(), GetLayer(), GetScale(), GetGroupID());
    line->CopyData(*this);
    const double start = closed ? 0.0 : GetAngleS();
    const int last = closed ? n - 1 : n;
    for (int i = 0; i <= last; ++i)
        line->AddPt(PointAt(start + sweep * i / n));
    line->SetClosed(closed);
    return TransformLinesSingle(std::move(line));
}

} // namespace tarvek::cad

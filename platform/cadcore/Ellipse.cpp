/*
 * Holds an ellipse or elliptical arc as centre, semi-axes, rotation and a run of the parameter,
 * and derives points, box and drawing from them. Numeric setters check their input before storing
 * it, so a rejected value leaves the object unchanged. Start and end are stored as given when set
 * directly, and GetSweep is what turns them into a usable run. Sampling and box code therefore
 * pair GetSweep with a starting parameter of start_ for an arc and 0 for a closed ellipse.
 */
#include "platform/cadcore/Ellipse.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/CurveDetail.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tarvek::cad {

namespace {

void EllipseRequireAxis(const char* function, double r)
{
    RequireFinite(function, r);
    if (r < 0.0)
        throw CadError(CadError::Kind::InvalidArgument, std::string(function) + ": negative semi-axis");
}

} // namespace

CEllipse::CEllipse(const CDPoint& centre, double r1, double r2, double rotation, double start, double end, int arcFlag)
{
    RequireFinite("CEllipse", centre);
    EllipseRequireAxis("CEllipse", r1);
    EllipseRequireAxis("CEllipse", r2);
    RequireFinite("CEllipse", rotation);
    RequireFinite("CEllipse", start);
    RequireFinite("CEllipse", end);
    centre_ = centre;
    r1_ = r1;
    r2_ = r2;
    rotation_ = rotation;
    start_ = start;
    end_ = end;
    SetArcFlag(arcFlag);
}

void CEllipse::SetOri(const CDPoint& centre)
{
    RequireFinite("CEllipse::SetOri", centre);
    centre_ = centre;
}

void CEllipse::SetRad1(double r)
{
    EllipseRequireAxis("CEllipse::SetRad1", r);
    r1_ = r;
}

void CEllipse::SetRad2(double r)
{
    EllipseRequireAxis("CEllipse::SetRad2", r);
    r2_ = r;
}

void CEllipse::SetAngleO(double rotation)
{
    RequireFinite("CEllipse::SetAngleO", rotation);
    rotation_ = rotation;
}

int CEllipse::SetAngleO(const CDPoint& p)
{
    RequireFinite("CEllipse::SetAngleO", p);
    if (p == centre_)
        return 0;
    rotation_ = MyAtan(centre_, p);
    return 1;
}

void CEllipse::SetStart(double angle)
{
    RequireFinite("CEllipse::SetStart", angle);
    start_ = angle;
}

void CEllipse::SetEnd(double angle)
{
    RequireFinite("CEllipse::SetEnd", angle);
    end_ = angle;
}

int CEllipse::SetEnd(const CDPoint& p)
{
    RequireFinite("CEllipse::SetEnd", p);
    // Besides having no direction at the centre, a zero semi-axis would make the scaling below
    // divide by zero.
    if (p == centre_ || r1_ == 0.0 || r2_ == 0.0)
        return 0;
    // Into the ellipse's own axes, then scaled onto the unit circle.
    const double c = std::cos(rotation_);
    const double s = std::sin(rotation_);
    const double dx = p.x - centre_.x;
    const double dy = p.y - centre_.y;
    const double u = dx * c + dy * s;
    const double v = -dx * s + dy * c;
    // Dividing by the semi-axes gives the parameter, not the plain direction. With rotation 0, r1
    // 4, r2 2 and p at (4,2) from the centre this is atan2(1,1) = pi/4, while the direction of p
    // is about 0.46.
    end_ = NormalizeAngle(std::atan2(v / r2_, u / r1_));
    return 1;
}

// The arc must run counter-clockwise, so it starts at whichever corner has the other one a quarter
// turn ahead. For first (0,0) and second (4,3) the centre is (4,0), a1 is pi and a2 is pi/2; a2 -
// a1 normalizes to 3 pi/2, so the arc starts at second and runs from pi/2 to pi.
int CEllipse::SetQuarterEllipse(const CDPoint& first, const CDPoint& second)
{
    RequireFinite("CEllipse::SetQuarterEllipse", first);
    RequireFinite("CEllipse::SetQuarterEllipse", second);
    if (first.x == second.x || first.y == second.y)
        return 0;
    // Half of pi, that is a quarter turn; 2.0 * half below is therefore pi.
    const double half = curve_detail::kTwoPi / 4.0;
    // first lies level with the centre, second straight above or below it.
    const double a1 = first.x > second.x ? 0.0 : 2.0 * half;
    const double a2 = second.y > first.y ? half : 3.0 * half;
    const bool fromFirst = NormalizeAngle(a2 - a1) < 2.0 * half;
    centre_ = CDPoint(second.x, first.y);
    r1_ = std::fabs(first.x - second.x);
    r2_ = std::fabs(first.y - second.y);
    rotation_ = 0.0;
    arcFlag_ = 1;
    start_ = fromFirst ? a1 : a2;
    end_ = start_ + half;
    return 1;
}

double CEllipse::GetSweep() const
{
    return arcFlag_ == 0 ? curve_detail::kTwoPi : curve_detail::Sweep(start_, end_);
}

CDPoint CEllipse::PointAt(double t) const
{
    const double u = r1_ * std::cos(t);
    const double v = r2_ * std::sin(t);
    const double c = std::cos(rotation_);
    const double s = std::sin(rotation_);
    return {centre_.x + u * c - v * s, centre_.y + u * s + v * c};
}

std::vector<CDPoint> CEllipse::GetCurvePoints() const
{
    const double sweep = GetSweep();
    const double from = arcFlag_ == 0 ? 0.0 : start_;
    // The small deduction absorbs rounding, so a quarter arc whose share comes out a hair above 16
    // still gets 16 segments and not 17. A zero sweep gives 0 here and is raised to 1, which
    // yields two coincident points.
    int segments = static_cast<int>(std::ceil(kSegmentsPerTurn * sweep / curve_detail::kTwoPi - 1e-9));
    if (segments < 1)
        segments = 1;
    std::vector<CDPoint> points;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i)
        points.push_back(PointAt(from + sweep * i / segments));
    // PointAt(2 pi) can differ from PointAt(0) in the last digits, so the first point is copied to
    // close the curve exactly.
    if (arcFlag_ == 0)
        points.back() = points.front();
    return points;
}

std::vector<CDPoint> CEllipse::GetCurvePoints(double tolerance) const
{
    const double rMax = std::max(r1_, r2_);
    // Written as a negated comparison so that a NaN tolerance also takes the full-resolution path.
    if (!(tolerance > 0.0) || !std::isfinite(tolerance) || rMax <= 0.0)
        return GetCurvePoints();
    const double sweep = GetSweep();
    const double from = arcFlag_ == 0 ? 0.0 : start_;
    const int finest = std::max(1, static_cast<int>(std::ceil(kSegmentsPerTurn * sweep / curve_detail::kTwoPi - 1e-9)));
    // The step whose chord on the circle of the larger semi-axis strays by
    // the tolerance: on the ellipse a chord strays at most step^2 rMax / 8
    // (the second derivative is at most rMax long), the same to first order.
    // At least an eighth of the finest count, so that a curve near the
    // tolerance's size still reads as round.
    const double step = tolerance < rMax ? 2.0 * std::acos(1.0 - tolerance / rMax) : sweep;
    const int coarsest = std::max(1, (finest + 7) / 8);
    // For a closed ellipse with a larger semi-axis of 10 and a tolerance of 0.1, the step is about
    // 0.283 and 2 pi / 0.283 rounds up to 23 segments, between the limits 8 and 64.
    const int segments = std::clamp(static_cast<int>(std::ceil(sweep / step - 1e-9)), coarsest, finest);
    if (segments == finest)
        return GetCurvePoints();
    std::vector<CDPoint> points;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    // One turn of the parameter per point instead of a sine and cosine each.
    const double c = std::cos(rotation_);
    const double s = std::sin(rotation_);
    const double stepCos = std::cos(sweep / segments);
    const double stepSin = std::sin(sweep / segments);
    double cu = std::cos(from);
    double su = std::sin(from);
    for (int i = 0; i < segments; ++i) {
        const double u = r1_ * cu;
        const double v = r2_ * su;
        points.push_back({centre_.x + u * c - v * s, centre_.y + u * s + v * c});
        // Held in a temporary because the new sine still needs the old cosine; assigning cu first
        // would spoil the rotation.
        const double nc = cu * stepCos - su * stepSin;
        su = cu * stepSin + su * stepCos;
        cu = nc;
    }
    // The end exactly where the geometry has it, so that a closed one closes.
    points.push_back(arcFlag_ == 0 ? points.front() : PointAt(from + sweep));
    return points;
}

std::optional<CVect> CEllipse::GetBox() const
{
    const double sweep = GetSweep();
    const double from = arcFlag_ == 0 ? 0.0 : start_;
    const double c = std::cos(rotation_);
    const double s = std::sin(rotation_);
    // Where dx/dt and dy/dt vanish: the leftmost, rightmost, lowest and
    // highest points of the whole curve.
    const double tx = std::atan2(-r2_ * s, r1_ * c);
    const double ty = std::atan2(r2_ * c, r1_ * s);
    const double half = curve_detail::kTwoPi / 2.0;
    CVect box = CVect::EmptyBox();
    box.ExtendBox(PointAt(from));
    box.ExtendBox(PointAt(from + sweep));
    for (double t : {tx, tx + half, ty, ty + half}) {
        // An arc may miss some extremes, and those must not widen the box. A quarter of a circle
        // of radius 5 from 0 to pi/2 gets a 5 by 5 box, not 10 by 10.
        if (curve_detail::AngleOnSweep(t, from, sweep))
            box.ExtendBox(PointAt(t));
    }
    return box;
}

void CEllipse::Move(const CDPoint& d)
{
    RequireFinite("CEllipse::Move", d);
    centre_ += d;
}

void CEllipse::Rotate(const CDPoint& origin, double angle)
{
    RequireFinite("CEllipse::Rotate", origin);
    RequireFinite("CEllipse::Rotate", angle);
    // The cad:: qualifier is needed because the member Rotate hides the free function of the same
    // name.
    centre_ = cad::Rotate(centre_, angle, origin);
    rotation_ = NormalizeAngle(rotation_ + angle);
}

void CEllipse::Mirror(const CDPoint& a, const CDPoint& b)
{
    curve_detail::RequireMirrorLine("CEllipse::Mirror", a, b);
    // Read before start_ changes, since both the new start and the new end depend on the old run.
    // An arc from 0 to pi/2 has span pi/2 and becomes 3 pi/2 to 2 pi.
    const double span = arcFlag_ == 0 ? end_ - start_ : GetSweep();
    centre_ = curve_detail::MirrorPoint(centre_, a, b);
    rotation_ = NormalizeAngle(2.0 * MyAtan(a, b) - rotation_);
    start_ = NormalizeAngle(-(start_ + span));
    end_ = start_ + span;
}

void CEllipse::Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    canvas.SetMode(mode);
    canvas.SetPen(pen);
    // A local copy, so adding the offset shifts only what is drawn and leaves the entity in place.
    std::vector<CDPoint> points = GetCurvePoints(canvas.GetCurveTolerance());
    for (CDPoint& p : points)
        p += offset;
    canvas.Polyline(points);
}

} // namespace tarvek::cad

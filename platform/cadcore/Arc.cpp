/*
 * Derives a circle or arc's points, length, box and drawing from its centre, radius, flag and two
 * angles. GetSweep turns flag and angles into one counter-clockwise turn, and the middle and end
 * points are measured from the start by it. The three kept points are separate state: SetOri,
 * SetRad, SetStart and SetEnd leave them as they were, so Calc3Points must follow if they are to
 * match the circle again. Move, Rotate and Mirror carry them along instead of recomputing them.
 */
#include "platform/cadcore/Arc.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/CurveDetail.h"

#include <cmath>
#include <string>

namespace tarvek::cad {

namespace {

void ArcRequireRadius(const char* function, double radius)
{
    // Has to come before the comparison, which a NaN would pass. Radius 0 is accepted.
    RequireFinite(function, radius);
    if (radius < 0.0)
        throw CadError(CadError::Kind::InvalidArgument, std::string(function) + ": negative radius");
}

CDPoint ArcPointAt(const CDPoint& centre, double radius, double angle)
{
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

} // namespace

CArc::CArc(const CDPoint& centre, double radius, int arcFlag, double start, double end)
{
    RequireFinite("CArc", centre);
    ArcRequireRadius("CArc", radius);
    RequireFinite("CArc", start);
    RequireFinite("CArc", end);
    centre_ = centre;
    radius_ = radius;
    SetArcFlag(arcFlag);
    start_ = start;
    end_ = end;
    startPt_ = midPt_ = endPt_ = centre;
}

void CArc::SetOri(const CDPoint& centre)
{
    RequireFinite("CArc::SetOri", centre);
    centre_ = centre;
}

void CArc::SetRad(double radius)
{
    ArcRequireRadius("CArc::SetRad", radius);
    radius_ = radius;
}

void CArc::SetStart(double angle)
{
    RequireFinite("CArc::SetStart", angle);
    start_ = angle;
}

void CArc::SetEnd(double angle)
{
    RequireFinite("CArc::SetEnd", angle);
    end_ = angle;
}

void CArc::SetStartPt(const CDPoint& p)
{
    RequireFinite("CArc::SetStartPt", p);
    startPt_ = p;
}

void CArc::SetMidPt(const CDPoint& p)
{
    RequireFinite("CArc::SetMidPt", p);
    midPt_ = p;
}

void CArc::SetEndPt(const CDPoint& p)
{
    RequireFinite("CArc::SetEndPt", p);
    endPt_ = p;
}

double CArc::GetSweep() const
{
    return arcFlag_ == 0 ? curve_detail::kTwoPi : curve_detail::Sweep(start_, end_);
}

CDPoint CArc::GetStartPoint() const
{
    return ArcPointAt(centre_, radius_, start_);
}

CDPoint CArc::GetEndPoint() const
{
    // Goes by the sweep rather than end_, so that a circle ends where it starts whatever its end
    // angle.
    return ArcPointAt(centre_, radius_, start_ + GetSweep());
}

CDPoint CArc::GetMidPoint() const
{
    // Half the sweep, not the mean of the angles: from 6 to 1 the sweep is about 1.28 and the
    // middle about 6.64, while the mean, 3.5, lies off the arc.
    return ArcPointAt(centre_, radius_, start_ + GetSweep() / 2.0);
}

void CArc::Calc3Points()
{
    startPt_ = GetStartPoint();
    midPt_ = GetMidPoint();
    endPt_ = GetEndPoint();
}

int CArc::P3toArc(const CDPoint& first, const CDPoint& through, const CDPoint& last)
{
    RequireFinite("CArc::P3toArc", first);
    RequireFinite("CArc::P3toArc", through);
    RequireFinite("CArc::P3toArc", last);
    if (first == through || through == last || first == last)
        return 0;
    const double bx = through.x - first.x;
    const double by = through.y - first.y;
    const double cx = last.x - first.x;
    const double cy = last.y - first.y;
    const double cross = bx * cy - by * cx;
    // Relative to the sides, so that the test does not depend on the scale.
    if (std::fabs(cross) <= 1e-12 * std::hypot(bx, by) * std::hypot(cx, cy))
        return 0;
    const double b2 = bx * bx + by * by;
    const double c2 = cx * cx + cy * cy;
    // The centre relative to first, equally far from all three points. For (1, 0), (0, 1), (-1,
    // 0): b = (-1, 1), c = (-2, 0), cross = 2, so u = (-1, 0) and the centre is (0, 0).
    const double ux = (cy * b2 - by * c2) / (2.0 * cross);
    const double uy = (bx * c2 - cx * b2) / (2.0 * cross);
    const CDPoint centre(first.x + ux, first.y + uy);
    // A small cross can make the division overflow; checked here, before the first member is
    // written, a refusal leaves the arc as it was.
    RequireFinite("CArc::P3toArc", centre);
    centre_ = centre;
    radius_ = std::hypot(ux, uy);
    arcFlag_ = 1;
    // Counter-clockwise through the middle point from first to last; when the
    // three turn clockwise the arc runs from last to first instead.
    const bool ccw = cross > 0.0;
    const CDPoint& s = ccw ? first : last;
    const CDPoint& e = ccw ? last : first;
    start_ = NormalizeAngle(MyAtan(centre_, s));
    end_ = NormalizeAngle(MyAtan(centre_, e));
    startPt_ = s;
    midPt_ = through;
    endPt_ = e;
    return 1;
}

int CArc::CrossAA(const CArc& other, CDPoint& first, CDPoint& second) const
{
    return cad::CrossAA(centre_, radius_, other.centre_, other.radius_, first, second);
}

int CArc::GetOnlineAtDistance(double distance, CDPoint& point) const
{
    RequireFinite("CArc::GetOnlineAtDistance", distance);
    if (distance < 0.0 || distance > GetLength())
        return -1;
    // On radius 2 a distance of pi is a turn of pi/2. With radius 0 the length is 0, so just
    // distance 0 gets here, and the test avoids dividing 0 by 0.
    const double angle = radius_ == 0.0 ? start_ : start_ + distance / radius_;
    point = ArcPointAt(centre_, radius_, angle);
    return 1;
}

std::optional<CVect> CArc::GetBox() const
{
    const double sweep = GetSweep();
    if (sweep >= curve_detail::kTwoPi)
        return CVect(centre_.x - radius_, centre_.y - radius_, centre_.x + radius_, centre_.y + radius_);
    CVect box = CVect::EmptyBox();
    box.ExtendBox(GetStartPoint());
    box.ExtendBox(GetEndPoint());
    // The ends alone miss any bulge between them: a unit arc about (0, 0) from 0 to pi ends at (1,
    // 0) and (-1, 0), and quarter 1 adds (0, 1).
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double angle = quarter * (curve_detail::kTwoPi / 4.0);
        if (curve_detail::AngleOnSweep(angle, start_, sweep)) {
            // The extreme points exactly, not by cos and sin of a rounded pi/2.
            const double ex[4] = {1.0, 0.0, -1.0, 0.0};
            const double ey[4] = {0.0, 1.0, 0.0, -1.0};
            box.ExtendBox(CDPoint(centre_.x + radius_ * ex[quarter], centre_.y + radius_ * ey[quarter]));
        }
    }
    return box;
}

void CArc::Move(const CDPoint& d)
{
    RequireFinite("CArc::Move", d);
    centre_ += d;
    startPt_ += d;
    midPt_ += d;
    endPt_ += d;
}

void CArc::Rotate(const CDPoint& origin, double angle)
{
    RequireFinite("CArc::Rotate", origin);
    RequireFinite("CArc::Rotate", angle);
    // Taken before start_ changes, since GetSweep reads both angles. A circle keeps its raw
    // difference, as its sweep is 2 pi whatever the angles. An arc from 6 to 1 turned by 1 runs
    // from about 0.72 to 2.
    const double span = arcFlag_ == 0 ? end_ - start_ : GetSweep();
    centre_ = cad::Rotate(centre_, angle, origin);
    startPt_ = cad::Rotate(startPt_, angle, origin);
    midPt_ = cad::Rotate(midPt_, angle, origin);
    endPt_ = cad::Rotate(endPt_, angle, origin);
    start_ = NormalizeAngle(start_ + angle);
    // The end follows the start by the same span, so a full turn stays one.
    end_ = start_ + span;
}

void CArc::Mirror(const CDPoint& a, const CDPoint& b)
{
    curve_detail::RequireMirrorLine("CArc::Mirror", a, b);
    const double axis = MyAtan(a, b);
    // Reflection takes an angle t to 2 axis - t and reverses the run. In the x axis, an arc from 0
    // to pi/2 becomes one from 3 pi/2 to 2 pi.
    const double span = arcFlag_ == 0 ? end_ - start_ : GetSweep();
    centre_ = curve_detail::MirrorPoint(centre_, a, b);
    const CDPoint oldStart = curve_detail::MirrorPoint(startPt_, a, b);
    midPt_ = curve_detail::MirrorPoint(midPt_, a, b);
    endPt_ = curve_detail::MirrorPoint(endPt_, a, b);
    startPt_ = endPt_;
    endPt_ = oldStart;
    // The reflected end becomes the start; the arc keeps its span.
    start_ = NormalizeAngle(2.0 * axis - (start_ + span));
    end_ = start_ + span;
}

void CArc::Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    canvas.SetMode(mode);
    canvas.SetPen(pen);
    // Added to start_ for the canvas, because end_ may be the smaller angle.
    const double sweep = GetSweep();
    if (arcFlag_ == 0)
        canvas.Arc(centre_ + offset, radius_, 0.0, curve_detail::kTwoPi);
    else
        canvas.Arc(centre_ + offset, radius_, start_, start_ + sweep);
}

} // namespace tarvek::cad

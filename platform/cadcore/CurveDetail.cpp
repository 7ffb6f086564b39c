/*
 * Validates mirror lines, reflects points in them and works with counter-clockwise sweeps;
 * RequireMirrorLine has to pass before MirrorPoint divides by the line's squared length, and
 * AngleOnSweep expects a run as Sweep returns it.
 */
#include "platform/cadcore/CurveDetail.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Geometry.h"

#include <cmath>
#include <string>

namespace tarvek::cad::curve_detail {

void RequireMirrorLine(const char* function, const CDPoint& a, const CDPoint& b)
{
    RequireFinite(function, a);
    RequireFinite(function, b);
    if (a.x == b.x && a.y == b.y)
        throw CadError(CadError::Kind::InvalidArgument, std::string(function) + ": the mirror line has no direction");
}

CDPoint MirrorPoint(const CDPoint& p, const CDPoint& a, const CDPoint& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // t places the foot of the perpendicular from p along a to b: with a (0,0), b (2,0) and p
    // (1,3) it is 0.5, so the foot is (1,0) and the image (1,-3).
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    CDPoint m = p;
    m.SetXY(2.0 * (a.x + t * dx) - p.x, 2.0 * (a.y + t * dy) - p.y);
    return m;
}

double Sweep(double start, double end)
{
    const double d = end - start;
    if (d == 0.0)
        return 0.0;
    // Without this test, 0 to 6.283185308 would normalize to a sweep of about 8e-10 instead of a
    // full turn.
    const double turns = std::round(d / kTwoPi);
    if (turns != 0.0 && std::fabs(d - turns * kTwoPi) <= kFullTurnSlack)
        return kTwoPi;
    return NormalizeAngle(d);
}

bool AngleOnSweep(double angle, double start, double sweep)
{
    if (sweep >= kTwoPi)
        return true;
    const double from = NormalizeAngle(angle - start);
    // A direction just below the start by rounding counts as the start.
    return from <= sweep + 1e-12 || from >= kTwoPi - 1e-12;
}

} // namespace tarvek::cad::curve_detail

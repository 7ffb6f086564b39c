// Lines, polylines, circles, arcs, ellipses and splines.

#include "platform/sxf/P21Writing.h"

namespace tarvek::sxf::p21write {

// Writes a full circle and returns its id; arc, arcDimension and leader build on it. The centre
// and the placement go out first because the later records refer to them by id.
long P21Writer::circle(double cx, double cy, double r)
{
    const long centre = point(cx, cy);
    // The $ leaves the reference direction unset, which in STEP means the x axis, so trim angles
    // on this circle count from there.
    const long axis = line("AXIS2_PLACEMENT_2D(' ',", Ref{centre}, ",$)");
    return line("CIRCLE(' ',", Ref{axis}, ',', Len{r}, ')');
}

long P21Writer::ellipse(double cx, double cy, double rx, double ry, double rotation)
{
    // The rotation lives in the placement, so the ellipse's own parameter angles start from the
    // turned rx axis.
    const long at = axis(cx, cy, rotation);
    return line("ELLIPSE(' ',", Ref{at}, ',', Len{rx}, ',', Len{ry}, ')');
}

long P21Writer::curve(const Polyline& f)
{
    const std::string list = pointList(f.points);
    return line("POLYLINE(' ',(", list, "))");
}

long P21Writer::curve(const Arc& f)
{
    const long basis = circle(f.cx, f.cy, f.radius);
    return trimmed(basis, f.startAngle, f.endAngle, f.direction);
}

long P21Writer::curve(const EllipseArc& f)
{
    const long basis = ellipse(f.cx, f.cy, f.rx, f.ry, f.rotation);
    return trimmed(basis, f.startAngle, f.endAngle, f.direction);
}

long P21Writer::curve(const Spline& f)
{
    const std::string list = pointList(f.points);
    // The control points go in as they stand, with degree 3. An openClose of 0 gives .T. for
    // closed, another value .F.
    return emit("BEZIER_CURVE(' ',3,(" + list + "),.UNSPECIFIED.," + (f.openClose == 0 ? ".T." : ".F.") + ",.U.)");
}

// The clothoid's name carries its direction, the trimmed curve's its
// two lengths; the trims are lengths along it.
long P21Writer::curve(const Clothoid& f)
{
    const long at = axis(f.bx, f.by, f.angle);
    const long clothoid =
        emit("CLOTHOID('" + std::to_string(f.direction) + "'," + ref(at) + "," + formatLength(f.parameter) + ")");
    // Lengths 0 to 50 give .T., 50 to 0 give .F.; equal lengths also give .F.
    return emit("TRIMMED_CURVE('" + formatLength(f.startLength) + "," + formatLength(f.endLength) + "'," +
                ref(clothoid) + ",(PARAMETER_VALUE(" + formatLength(f.startLength) + ")),(PARAMETER_VALUE(" +
                formatLength(f.endLength) + "))," + (f.startLength < f.endLength ? ".T." : ".F.") + ",.PARAMETER.)");
}

} // namespace tarvek::sxf::p21write

// Lines, polylines, circles, arcs, ellipses and splines.

#include "platform/sxf/P21Reading.h"

namespace tarvek::sxf::p21read {

// Takes the single value of a parameter trim, used for clothoid lengths and arc angles alike; the
// caller converts it.
double P21Reader::parameter(const StepInstance& inst, const StepValue& trim) const
{
    const Values t = list(inst, trim, 1);
    if (t.size() != 1) {
        fail(inst, "a trim of more than one value");
    }
    return typed(inst, t[0], "PARAMETER_VALUE");
}

// Picks the feature by the item's entity type; what is none of the four untrimmed kinds has to be
// a TRIMMED_CURVE. Composite curves, dimensions and leaders pass their curves through here as
// well, with the attributes to put into the feature.
SxfFeature P21Reader::curve(const StepInstance& item, const CurveAttr& attr) const
{
    if (isA(item, "POLYLINE")) {
        return Polyline{attr, points(item, simple(item, "POLYLINE", 2)[1], 2)};
    }
    if (isA(item, "BEZIER_CURVE")) {
        const Values b = simple(item, "BEZIER_CURVE", 6);
        if (b[1].kind != Kind::Integer || b[1].integer != 3) {
            fail(item, "a BEZIER_CURVE not of degree 3");
        }
        // The file says whether the curve is closed, the feature holds the reverse: closed gives
        // 0, open 1.
        return Spline{attr, logical(item, b[4]) ? 0 : 1, points(item, b[2], 4)};
    }
    if (isA(item, "CIRCLE")) {
        const Values c = simple(item, "CIRCLE", 3);
        const Axis axis = axisOf(item, c[1]);
        return Circle{attr, axis.at.x, axis.at.y, real(item, c[2])};
    }
    if (isA(item, "ELLIPSE")) {
        const Values c = simple(item, "ELLIPSE", 4);
        const Axis axis = axisOf(item, c[1]);
        return Ellipse{attr, axis.at.x, axis.at.y, real(item, c[2]), real(item, c[3]), axis.degrees()};
    }
    const Values t = simple(item, "TRIMMED_CURVE", 6);
    const StepInstance& basis = deref(item, t[1]);
    const StepValue& how = t[5];
    if (how.kind == Kind::Enumeration && file_.text(how) == "CARTESIAN") {
        const Values line = simple(basis, "LINE", 3);
        const Values from = list(item, t[2], 1);
        const Values to = list(item, t[3], 1);
        // The start must be the very instance the line refers to, so a second point with equal
        // coordinates is refused. The size and kind tests come first because the last comparison
        // reads from[0] and its reference.
        if (from.size() != 1 || to.size() != 1 || !logical(item, t[4]) || from[0].kind != Kind::Reference ||
            line[1].kind != Kind::Reference || from[0].first != line[1].first) {
            fail(item, "a line trimmed other than from its own start point");
        }
        const SxfPoint s = point(item, from[0]);
        const SxfPoint end = point(item, to[0]);
        return Line{attr, s.x, s.y, end.x, end.y};
    }
    if (how.kind != Kind::Enumeration || file_.text(how) != "PARAMETER") {
        fail(item, "a TRIMMED_CURVE trimmed neither .CARTESIAN. nor .PARAMETER.");
    }
    const bool sense = logical(item, t[4]);
    if (isA(basis, "CLOTHOID")) {
        const Values c = simple(basis, "CLOTHOID", 3);
        // The clothoid's turning direction is carried in its name, as the text 0 or 1.
        const std::string_view direction = text(basis, c[0]);
        if (direction != "0" && direction != "1") {
            fail(basis, "a clothoid turning neither 0 nor 1");
        }
        const Axis axis = axisOf(basis, c[1]);
        const double start = asLength(parameter(item, t[2]));
        const double end = asLength(parameter(item, t[3]));
        // Sense is true just when the lengths rise: 10 to 50 needs true, 50 to 10 false, and equal
        // lengths false too.
        if (sense != (start < end)) {
            fail(item, "a clothoid's sense that does not follow its lengths");
        }
        return Clothoid{attr,           axis.at.x, axis.at.y, real(basis, c[2]), direction == "1" ? 1 : 0,
                        axis.degrees(), start,     end};
    }
    // What remains are arcs, whose trims are angles. Sense true gives direction 0, the one
    // dimension() requires of its arc.
    const int direction = sense ? 0 : 1;
    const double start = angleOf(item, parameter(item, t[2]));
    const double end = angleOf(item, parameter(item, t[3]));
    if (isA(basis, "CIRCLE")) {
        const Values c = simple(basis, "CIRCLE", 3);
        const Axis axis = axisOf(basis, c[1]);
        return Arc{attr, axis.at.x, axis.at.y, real(basis, c[2]), direction, start, end};
    }
    // A basis that is neither CLOTHOID nor CIRCLE is read as an ELLIPSE.
    const Values c = simple(basis, "ELLIPSE", 4);
    const Axis axis = axisOf(basis, c[1]);
    return EllipseArc{attr,           axis.at.x, axis.at.y, real(basis, c[2]), real(basis, c[3]), direction,
                      axis.degrees(), start,     end};
}

} // namespace tarvek::sxf::p21read

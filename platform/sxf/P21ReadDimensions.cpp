// Dimensions, leaders and balloons.

#include "platform/sxf/P21Reading.h"

namespace tarvek::sxf::p21read {

// A dimension's value callout stands in the item lists beside the
// dimension's own callout, which holds the value too.
bool P21Reader::valueCallout(const StepInstance& inst) const
{
    return inst.complex && has(inst, "STRUCTURED_DIMENSION_CALLOUT");
}

DimText P21Reader::dimText(const StepInstance& occ, int color) const
{
    int layer = 0;
    int textColor = 0;
    // textOf fills layer and textColor, so the colour can be compared only after this. The 1 is
    // the text flag, set because an occurrence exists.
    DimText t{1, textOf(occ, layer, textColor)};
    (void)layer;
    if (textColor != color) {
        fail(occ, "a dimension's or leader's text of another colour than its lines");
    }
    return t;
}

// Sorts the callout's items into slots, each filled once at most. Only the curve is required here;
// dimension() and leader() decide which of the other slots may be empty or filled.
P21Reader::CalloutParts P21Reader::parts(const StepInstance& callout) const
{
    CalloutParts p;
    const Values items = list(callout, partial(callout, "DRAUGHTING_CALLOUT", 1)[0], 1);
    auto once = [&](const StepInstance*& slot, const StepInstance& inst) {
        if (slot != nullptr) {
            fail(callout, "a callout holding two items of one kind (#" + std::to_string(inst.id) + ")");
        }
        slot = &inst;
    };
    for (const StepValue& v : items) {
        const StepInstance& inst = deref(callout, v);
        if (!inst.complex) {
            fail(inst, "an annotation occurrence expected, not " + describe(inst));
        }
        // The order of these tests matters: in AP202 dimension, leader and projection curves are
        // annotation curve occurrences too, so the general test comes last. Placed earlier, it
        // would take them for a balloon's circle.
        if (has(inst, "DIMENSION_CURVE") || has(inst, "LEADER_CURVE")) {
            once(p.curve, inst);
        } else if (has(inst, "PROJECTION_CURVE")) {
            const std::string_view name = text(inst, partial(inst, "REPRESENTATION_ITEM", 1)[0]);
            once(p.ext[name == "$$SXF_prj_2" ? 1 : 0], inst);
        } else if (has(inst, "ANNOTATION_TEXT_OCCURRENCE")) {
            once(p.text, inst);
        } else if (has(inst, "DIMENSION_CURVE_TERMINATOR")) {
            const StepValue& role = partial(inst, "DIMENSION_CURVE_TERMINATOR", 1)[0];
            // TARGET is the arrow at the curve's end, slot 1; any other role goes to slot 0, which
            // a leader's arrow uses too.
            once(p.arrow[file_.text(role) == "TARGET" ? 1 : 0], inst);
        } else if (has(inst, "LEADER_TERMINATOR")) {
            once(p.arrow[0], inst);
        } else if (has(inst, "ANNOTATION_CURVE_OCCURRENCE")) {
            once(p.circle, inst);
        } else {
            fail(inst, "the chain " + describe(inst) + " is not one of a dimension or a leader");
        }
    }
    if (p.curve == nullptr) {
        fail(callout, "a callout without its dimension or leader curve");
    }
    return p;
}

// An arrow: code, scale and place from its symbol; in/out from whether
// it points along `u` (outward) or against it.
Arrow P21Reader::arrow(const StepInstance* occ, std::pair<double, double> u) const
{
    if (occ == nullptr) {
        return {};
    }
    const StepInstance& item = deref(*occ, partial(*occ, "STYLED_ITEM", 2)[1]);
    const Placed p = defined(item);
    const std::string_view name = text(*p.symbol, simple(*p.symbol, "PRE_DEFINED_TERMINATOR_SYMBOL", 1)[0]);
    // Codes count from 1 in table order, so "filled arrow" is 6, and 0 means not found.
    const int code = codeOfName(kTerminatorNames, name);
    if (code == 0) {
        fail(*p.symbol, "\"" + std::string(name) + "\" is not an arrow");
    }
    // The sign of the dot product decides: with u (1, 0) an axis of (1, 0) gives 1 and so 1, while
    // (-1, 0) gives -1 and so 2. A right angle gives 0 and counts as outward.
    const int inOut = p.axis.dx * u.first + p.axis.dy * u.second >= 0 ? 1 : 2;
    return {code, inOut, p.axis.at.x, p.axis.at.y, p.scaleX};
}

ExtensionLine P21Reader::extension(const StepInstance* occ) const
{
    if (occ == nullptr) {
        return {};
    }
    const StepInstance& item = deref(*occ, partial(*occ, "STYLED_ITEM", 2)[1]);
    const Values t = simple(item, "TRIMMED_CURVE", 6);
    const StepInstance& line = deref(item, t[1]);
    // The line's own point is the base, and the trims give the start and end of the drawn part, so
    // the base can lie off it.
    const SxfPoint base = point(line, simple(line, "LINE", 3)[1]);
    const Values from = list(item, t[2], 1);
    const Values to = list(item, t[3], 1);
    const SxfPoint s = point(item, from[0]);
    const SxfPoint e = point(item, to[0]);
    return {1, base.x, base.y, s.x, s.y, e.x, e.y};
}

// The dimension's curve and its style and layer.
SxfFeature P21Reader::dimensionCurve(const CalloutParts& p, CurveAttr& attr) const
{
    const Values styled = partial(*p.curve, "STYLED_ITEM", 2);
    // attr is filled before curve() puts it into the feature; the caller then uses it for the text
    // colour check and its own result.
    attr = styleOf(*p.curve, styled);
    attr.layer = layerOf(*p.curve);
    return curve(deref(*p.curve, styled[1]), attr);
}

SxfFeature P21Reader::dimension(const StepInstance& callout) const
{
    const CalloutParts p = parts(callout);
    CurveAttr attr;
    const SxfFeature c = dimensionCurve(p, attr);
    const DimText text = p.text != nullptr ? dimText(*p.text, attr.color) : noText();
    // These point into c and are null for another kind of curve, so need() must come before either
    // is read.
    const auto* line = std::get_if<Line>(&c);
    const auto* arc = std::get_if<Arc>(&c);
    auto need = [&](bool ok, const char* what) {
        if (!ok) {
            fail(callout, what);
        }
    };
    if (has(callout, "LINEAR_DIMENSION") || has(callout, "DIAMETER_DIMENSION")) {
        need(line != nullptr, "a linear or diameter dimension whose curve is no line");
        // u points from the end to the start, outward at the start, and is turned round for the
        // other arrow. For a line from (0, 0) to (10, 0), outward is (-1, 0) for the first arrow
        // and (1, 0) for the second.
        const auto u = unitVector(line->sx - line->ex, line->sy - line->ey);
        const Arrow a1 = arrow(p.arrow[0], u);
        const Arrow a2 = arrow(p.arrow[1], {-u.first, -u.second});
        if (has(callout, "DIAMETER_DIMENSION")) {
            return DiameterDim{attr, line->sx, line->sy, line->ex, line->ey, a1, a2, text};
        }
        return LinearDim{attr, line->sx, line->sy, line->ex, line->ey, extension(p.ext[0]), extension(p.ext[1]),
                         a1,   a2,       text};
    }
    if (has(callout, "RADIUS_DIMENSION")) {
        need(line != nullptr, "a radius dimension whose curve is no line");
        // A radius dimension's one arrow stands in slot 1, at the line's end, so u below runs from
        // start to end.
        need(p.arrow[0] == nullptr, "a radius dimension with two arrows");
        const auto u = unitVector(line->ex - line->sx, line->ey - line->sy);
        return RadiusDim{attr, line->sx, line->sy, line->ex, line->ey, arrow(p.arrow[1], u), text};
    }
    const bool angular = has(callout, "ANGULAR_DIMENSION");
    need(angular || has(callout, "CURVE_DIMENSION"), "a dimension of no kind SXF has");
    need(arc != nullptr && arc->direction == 0, "an angular or arc-length dimension whose curve is no arc");
    const double a0 = arc->startAngle * std::numbers::pi / 180.0;
    const double a1 = arc->endAngle * std::numbers::pi / 180.0;
    // The directions given to arrow() are the tangents leading out of the arc at its ends. For 0
    // to 90 degrees the start gives (0, -1) and the end (-1, 0), both away from the arc.
    DimArcBody b{attr,
                 arc->cx,
                 arc->cy,
                 arc->radius,
                 arc->startAngle,
                 arc->endAngle,
                 extension(p.ext[0]),
                 extension(p.ext[1]),
                 arrow(p.arrow[0], {std::sin(a0), -std::cos(a0)}),
                 arrow(p.arrow[1], {-std::sin(a1), std::cos(a1)}),
                 text};
    if (angular) {
        AngularDim d;
        // Both kinds share the DimArcBody base, so the body is moved into that part and only the
        // type differs.
        static_cast<DimArcBody&>(d) = std::move(b);
        return d;
    }
    CurveDim d;
    static_cast<DimArcBody&>(d) = std::move(b);
    return d;
}

SxfFeature P21Reader::leader(const StepInstance& callout) const
{
    const CalloutParts p = parts(callout);
    if (p.arrow[0] == nullptr || p.arrow[1] != nullptr || p.ext[0] != nullptr || p.ext[1] != nullptr) {
        fail(callout, "a leader without its one arrow");
    }
    CurveAttr attr;
    const SxfFeature c = dimensionCurve(p, attr);
    const auto* line = std::get_if<Polyline>(&c);
    if (line == nullptr) {
        fail(callout, "a leader whose curve is no polyline");
    }
    const DimText text = p.text != nullptr ? dimText(*p.text, attr.color) : noText();
    // The direction passed does not matter here: a leader keeps only code and scale, not whether
    // the arrow points in or out.
    const Arrow a = arrow(p.arrow[0], {1, 0});
    if (p.circle == nullptr) {
        return Label{attr, line->points, a.code, a.scale, text};
    }
    const Values styled = partial(*p.circle, "STYLED_ITEM", 2);
    // Only the circle's centre and radius are used; the balloon's style and layer stay those of
    // the leader curve.
    const SxfFeature round = curve(deref(*p.circle, styled[1]), attr);
    const auto* circle = std::get_if<Circle>(&round);
    if (circle == nullptr) {
        fail(*p.circle, "a balloon whose circle is no circle");
    }
    return Balloon{attr, line->points, circle->cx, circle->cy, circle->radius, a.code, a.scale, text};
}

} // namespace tarvek::sxf::p21read

// Dimensions, leaders and balloons.

#include "platform/sxf/P21Writing.h"

namespace tarvek::sxf::p21write {

// An arrow at (x, y) pointing along `u`, terminating `curve`; `role` is
// DIMENSION_CURVE_TERMINATOR(.ORIGIN.|.TARGET.) or LEADER_TERMINATOR().
long P21Writer::terminator(long psa, double x, double y, std::pair<double, double> u, int code, double scale,
                           std::string_view role, std::string_view name, long curve)
{
    const long dir = unitDirection(u);
    const long at = point(x, y);
    const long placement = refs("AXIS2_PLACEMENT_2D(' ',", {at, dir});
    // Codes count from 1, so code 1 takes entry 0. Code 0 becomes a huge index once cast, and at()
    // throws for it.
    const long symbol =
        line("PRE_DEFINED_TERMINATOR_SYMBOL('", kTerminatorNames.at(static_cast<std::size_t>(code - 1)), "')");
    const long defined = definedSymbol(symbol, placement, scale, scale);
    // The three partials share parts_: up to itemEnd, from there to styledEnd, and the
    // terminator's own after that. The borders are kept as offsets, because an append can move the
    // buffer; the views are cut only once the last put is done.
    const std::size_t itemEnd = styledParts(name, psa, defined);
    const std::size_t styledEnd = parts_.size();
    put(parts_, "TERMINATOR_SYMBOL(");
    putRef(parts_, curve);
    put(parts_, ')');
    const std::string_view all(parts_);
    return emitComplex({"ANNOTATION_OCCURRENCE()", "ANNOTATION_SYMBOL_OCCURRENCE()", role,
                        "DRAUGHTING_ANNOTATION_OCCURRENCE()", "GEOMETRIC_REPRESENTATION_ITEM()", all.substr(0, itemEnd),
                        all.substr(itemEnd, styledEnd - itemEnd), all.substr(styledEnd)});
}

// Returns the occurrence without putting it on a layer; dimension does that with its own layer.
long P21Writer::projection(long psa, const ExtensionLine& e, std::string_view name)
{
    const SxfPoint base{e.x0, e.y0};
    const long piece = straight(e.x1, e.y1, e.x2, e.y2, &base);
    return curveItem(psa, piece, "PROJECTION_CURVE()", name);
}

// The common end of linear, arc, radius and diameter dimensions. The caller has already written
// the style and the bare curve; this adds extension lines, text and arrows and gathers their ids
// in `parts` for one callout, whose id it returns. The curve's occurrence must come first, since
// both arrows refer to it.
long P21Writer::dimension(long psa, long dimCurve, const DimParts& d)
{
    const int layer = d.attr.layer;
    const long curveOcc = curveItem(psa, dimCurve, "DIMENSION_CURVE()");
    onLayer(layer, curveOcc);
    std::vector<long> parts{curveOcc};
    // Radius and diameter dimensions pass null here, and a flag other than 1 also leaves the
    // extension line out.
    if (d.ext1 != nullptr && d.ext1->flag == 1) {
        parts.push_back(projection(psa, *d.ext1, "'$$SXF_prj_1'"));
        onLayer(layer, parts.back());
    }
    if (d.ext2 != nullptr && d.ext2->flag == 1) {
        parts.push_back(projection(psa, *d.ext2, "'$$SXF_prj_2'"));
        onLayer(layer, parts.back());
    }
    long textOcc = 0;
    if (d.text.flag == 1) {
        // No onLayer call follows as it does for the lines above, because text puts its occurrence
        // on the layer itself. A textOcc of 0 goes on meaning that the dimension has no text.
        textOcc = text(layer, d.attr.color, d.text.text, "'dimension value'");
        parts.push_back(textOcc);
    }
    long arrowStyle = 0;
    // Writes one arrowhead, or nothing for a null arrow or an inOut of 0. The symbol style is
    // written at the first arrow that needs it and shared with the second, so a dimension without
    // arrows leaves no unused style in the file.
    auto arrow = [&](const Arrow* a, std::pair<double, double> u, std::string_view role, std::string_view name) {
        if (a == nullptr || a->inOut == 0) {
            return;
        }
        if (arrowStyle == 0) {
            arrowStyle = symbolStyle(d.attr.color);
        }
        // An inOut of 1 keeps the direction given by the caller, other nonzero values turn it
        // round: u of (1, 0) becomes (-1, 0).
        const std::pair<double, double> along = a->inOut == 1 ? u : std::pair<double, double>{-u.first, -u.second};
        parts.push_back(terminator(arrowStyle, a->x, a->y, along, a->code, a->scale, role, name, curveOcc));
    };
    arrow(d.arrow1, d.u1, "DIMENSION_CURVE_TERMINATOR(.ORIGIN.)", "'$$SXF_arw_1'");
    arrow(d.arrow2, d.u2, "DIMENSION_CURVE_TERMINATOR(.TARGET.)", "'$$SXF_arw_2'");
    long structured = 0;
    if (textOcc != 0) {
        // A second callout that holds the text alone. The text is also in `parts`, so the main
        // callout lists it too.
        structured = emitComplex({"DRAUGHTING_CALLOUT((" + ref(textOcc) + "))", "DRAUGHTING_ELEMENTS()",
                                  "GEOMETRIC_REPRESENTATION_ITEM()", "REPRESENTATION_ITEM(' ')",
                                  "STRUCTURED_DIMENSION_CALLOUT()"});
    }
    std::string list;
    // The curve's occurrence is in `parts` from the start, so the list cannot be empty.
    for (long id : parts) {
        list += (list.empty() ? "" : ",") + ref(id);
    }
    const long callout = emitComplex({"DIMENSION_CURVE_DIRECTED_CALLOUT()", "DRAUGHTING_CALLOUT((" + list + "))",
                                      "DRAUGHTING_ELEMENTS()", "GEOMETRIC_REPRESENTATION_ITEM()", std::string(d.kind),
                                      "REPRESENTATION_ITEM(' ')"});
    // The relationship names both callouts and so has to follow them. Without a text there is
    // neither a relationship nor a new valueCallout_, which then keeps the value it had.
    if (structured != 0) {
        emit("DIMENSION_CALLOUT_RELATIONSHIP('primary',' '," + ref(callout) + "," + ref(structured) + ")");
        valueCallout_ = structured;
    }
    return callout;
}

long P21Writer::feature(const LinearDim& f)
{
    const long psa = curveStyle(f.attr.color, f.attr.type, f.attr.width);
    const long piece = straight(f.x1, f.y1, f.x2, f.y2);
    // The vector runs from the second end to the first, so both arrows point away from the middle.
    // For a line from (0, 0) to (10, 0) arrow1 gets (-1, 0) and arrow2 gets (1, 0).
    const auto u = unitVector(f.x1 - f.x2, f.y1 - f.y2);
    return dimension(
        psa, piece,
        {f.attr, &f.ext1, &f.ext2, &f.arrow1, &f.arrow2, u, {-u.first, -u.second}, f.text, "LINEAR_DIMENSION()"});
}

// The dimension arc runs anticlockwise from angle0 to angle1; its arrows
// point outward along its tangents.
long P21Writer::arcDimension(const DimArcBody& f, std::string_view kind)
{
    const long psa = curveStyle(f.attr.color, f.attr.type, f.attr.width);
    // The last argument, 0, is the anticlockwise direction. The circle is written whole and then
    // cut to the two angles, which stay in degrees here; the radians below serve only the arrow
    // directions.
    const long piece = trimmed(circle(f.cx, f.cy, f.radius), f.angle0, f.angle1, 0);
    const double a0 = radians(f.angle0);
    const double a1 = radians(f.angle1);
    // The first direction is the anticlockwise tangent reversed, the second the tangent itself.
    // With angle0 at 0 the first arrow points along (0, -1); with angle1 at 90 the second points
    // along (-1, 0), each leading off its end of the arc.
    return dimension(psa, piece,
                     {f.attr,
                      &f.ext1,
                      &f.ext2,
                      &f.arrow1,
                      &f.arrow2,
                      {std::sin(a0), -std::cos(a0)},
                      {-std::sin(a1), std::cos(a1)},
                      f.text,
                      kind});
}

long P21Writer::feature(const RadiusDim& f)
{
    const long psa = curveStyle(f.attr.color, f.attr.type, f.attr.width);
    const long piece = straight(f.x1, f.y1, f.x2, f.y2);
    // Here the vector runs from the first point to the second, the opposite of the linear case.
    // The single arrow takes the second slot, so it is written with the .TARGET. role and the name
    // ending in arw_2; the first u goes unused because arrow1 is null.
    const auto u = unitVector(f.x2 - f.x1, f.y2 - f.y1);
    return dimension(psa, piece, {f.attr, nullptr, nullptr, nullptr, &f.arrow, u, u, f.text, "RADIUS_DIMENSION()"});
}

long P21Writer::feature(const DiameterDim& f)
{
    const long psa = curveStyle(f.attr.color, f.attr.type, f.attr.width);
    const long piece = straight(f.x1, f.y1, f.x2, f.y2);
    // Directions are chosen as for a linear dimension, each arrow pointing outward past its own
    // end, but there are no extension lines.
    const auto u = unitVector(f.x1 - f.x2, f.y1 - f.y2);
    return dimension(
        psa, piece,
        {f.attr, nullptr, nullptr, &f.arrow1, &f.arrow2, u, {-u.first, -u.second}, f.text, "DIAMETER_DIMENSION()"});
}

// A leader: its line, its text when the flag is set, its arrow at the
// first vertex pointing to the second, and for a balloon the circle.
long P21Writer::leader(const CurveAttr& attr, const std::vector<SxfPoint>& vertices, int arrowCode, double arrowScale,
                       const DimText& t, const Circle* balloon)
{
    const long psa = curveStyle(attr.color, attr.type, attr.width);
    // The line is written before the rest because the arrow's terminator refers to its id.
    const long line = curveItem(psa, emit("POLYLINE(' ',(" + pointList(vertices) + "))"), "LEADER_CURVE()");
    onLayer(attr.layer, line);
    std::vector<long> parts{line};
    if (balloon != nullptr) {
        // The circle shares the leader line's style, so it has the same colour, line type and
        // width.
        parts.push_back(curveItem(psa, circle(balloon->cx, balloon->cy, balloon->radius)));
        onLayer(attr.layer, parts.back());
    }
    if (t.flag == 1) {
        parts.push_back(text(attr.layer, attr.color, t.text, "'dimension value'"));
    }
    // At least one vertex is required, as front() on an empty vector is undefined. With a single
    // vertex a second is made one unit to the right, (5, 5) giving (6, 5), so that the arrow still
    // has a direction, (1, 0).
    const SxfPoint first = vertices.front();
    const SxfPoint second = vertices.size() > 1 ? vertices[1] : SxfPoint{first.x + 1, first.y};
    parts.push_back(terminator(symbolStyle(attr.color), first.x, first.y,
                               unitVector(second.x - first.x, second.y - first.y), arrowCode, arrowScale,
                               "LEADER_TERMINATOR()", "' '", line));
    std::string list;
    for (long id : parts) {
        list += (list.empty() ? "" : ",") + ref(id);
    }
    // Line, circle, text and arrow all go into one callout; unlike a dimension, a leader writes no
    // separate callout for its text.
    return emitComplex({"DRAUGHTING_CALLOUT((" + list + "))", "DRAUGHTING_ELEMENTS()",
                        "GEOMETRIC_REPRESENTATION_ITEM()", "LEADER_DIRECTED_CALLOUT()", "REPRESENTATION_ITEM(' ')"});
}

long P21Writer::feature(const Balloon& f)
{
    // leader reads only the centre and radius from this circle; the style and the layer come from
    // f.attr.
    const Circle c{f.attr, f.cx, f.cy, f.radius};
    return leader(f.attr, f.vertices, f.arrowCode, f.arrowScale, f.text, &c);
}

} // namespace tarvek::sxf::p21write

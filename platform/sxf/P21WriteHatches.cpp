// The four kinds of hatch.

#include "platform/sxf/P21Writing.h"

namespace tarvek::sxf::p21write {

// The point a fill occurrence names: the mean of the outline's vertices.
SxfPoint P21Writer::outlineMean(int outline) const
{
    double x = 0, y = 0;
    int n = 0;
    auto add = [&](double px, double py) {
        x += px;
        y += py;
        ++n;
    };
    // Outline numbers count from 1, so outline 3 is the assembly at index 2; at() throws for a
    // number with no assembly.
    for (const SxfFeature& m : doc_.assemblies.at(static_cast<std::size_t>(outline - 1)).members) {
        // Polylines and splines give all their points, arcs and ellipse arcs their centre,
        // clothoids their base point, and other kinds nothing. Points are not weighted by length,
        // and a repeated closing point counts twice: (0,0), (10,0), (10,10), (0,10), (0,0) sum to
        // 20 and 20 over 5 points, giving (4, 4).
        if (const auto* p = std::get_if<Polyline>(&m)) {
            for (const SxfPoint& q : p->points) {
                add(q.x, q.y);
            }
        } else if (const auto* s = std::get_if<Spline>(&m)) {
            for (const SxfPoint& q : s->points) {
                add(q.x, q.y);
            }
        } else if (const auto* a = std::get_if<Arc>(&m)) {
            add(a->cx, a->cy);
        } else if (const auto* e = std::get_if<EllipseArc>(&m)) {
            add(e->cx, e->cy);
        } else if (const auto* c = std::get_if<Clothoid>(&m)) {
            add(c->bx, c->by);
        }
    }
    // An outline that gave no points yields a default point instead of a division of zero by zero.
    return n == 0 ? SxfPoint{} : SxfPoint{x / n, y / n};
}

// The common end of all four hatches. `styles` are ids of fill styles already written and `at` the
// id of the point the occurrence names. The outline and its holes become the area, the styles are
// wrapped twice, and the styled item joins the two.
long P21Writer::fill(int layer, const HatchBoundary& b, const std::vector<long>& styles, long at)
{
    // The outline comes first, then the holes. The composite curves must be on record by now,
    // which is why body() writes the assemblies before the sheet's members; at() throws for a
    // number that has none.
    std::string area = ref(compositeCurves_.at(b.outline));
    for (int hole : b.holes) {
        area += "," + ref(compositeCurves_.at(hole));
    }
    const long fillArea = emit("ANNOTATION_FILL_AREA(' ',(" + area + "))");
    std::string list;
    for (long id : styles) {
        list += (list.empty() ? "" : ",") + ref(id);
    }
    const long style = emit("FILL_AREA_STYLE(' ',(" + list + "))");
    const long psa = emit("PRESENTATION_STYLE_ASSIGNMENT((" + ref(style) + "))");
    const long occurrence =
        emitComplex({"ANNOTATION_FILL_AREA_OCCURRENCE(" + ref(at) + ")", "ANNOTATION_OCCURRENCE()",
                     "DRAUGHTING_ANNOTATION_OCCURRENCE()", "GEOMETRIC_REPRESENTATION_ITEM()",
                     "REPRESENTATION_ITEM(' ')", "STYLED_ITEM((" + ref(psa) + ")," + ref(fillArea) + ")"});
    onLayer(layer, occurrence);
    return occurrence;
}

long P21Writer::feature(const FillColour& f)
{
    const SxfPoint m = outlineMean(f.boundary.outline);
    const long at = point(m.x, m.y);
    const long style = emit("FILL_AREA_STYLE_COLOUR(' '," + ref(colour(f.color)) + ")");
    return fill(f.layer, f.boundary, {style}, at);
}

long P21Writer::feature(const ExternalHatch& f)
{
    const SxfPoint m = outlineMean(f.boundary.outline);
    const long at = point(m.x, m.y);
    const long style =
        emit("EXTERNALLY_DEFINED_HATCH_STYLE(IDENTIFIER(" + str(f.name) + ")," + ref(source()) + ",' ')");
    return fill(f.layer, f.boundary, {style}, at);
}

// The patterns in reverse order, as the standards body's library lists
// them; each line family's repeat runs across it, (−sin a, cos a).
long P21Writer::feature(const FillHatching& f)
{
    std::vector<long> styles;
    long first = 0;
    for (const HatchPattern& p : f.patterns) {
        const long start = point(p.x, p.y);
        // Keeps the point of the first pattern in the document's order, untouched by the reversal
        // below. The fill occurrence names this point, where colour fills and external hatches
        // name the outline's mean.
        first = first == 0 ? start : first;
        const double a = radians(p.angle);
        // An angle of 0 gives (0, 1), so horizontal lines repeat upward; 90 gives (-1, 0). The
        // vector's length is then the distance from one line to the next.
        const long dir = unitDirection({-std::sin(a), std::cos(a)});
        const long vector = emit("VECTOR(' '," + ref(dir) + "," + formatLength(p.spacing) + ")");
        const long repeat = emit("ONE_DIRECTION_REPEAT_FACTOR(' '," + ref(vector) + ")");
        // The line type and width are looked up by code in what tables() wrote, and at() throws
        // for a code that was not written there.
        const long style = emit("CURVE_STYLE(' '," + ref(types_.at(p.type)) + "," + ref(widths_.at(p.width)) + "," +
                                ref(colour(p.color)) + ")");
        // The same point serves twice, as the reference point of the hatch line and as the start
        // of its pattern. The angle passed on is already in radians.
        styles.push_back(emit("FILL_AREA_STYLE_HATCHING(' '," + ref(style) + "," + ref(repeat) + "," + ref(start) +
                              "," + ref(start) + "," + formatAngle(a) + ")"));
    }
    std::reverse(styles.begin(), styles.end());
    return fill(f.layer, f.boundary, styles, first);
}

// Takes the angle in degrees and hands it to direction as it is, so callers must not convert it
// first.
long P21Writer::vector(double length, double degrees)
{
    const long dir = direction(degrees);
    return emit("VECTOR(' '," + ref(dir) + "," + formatLength(length) + ")");
}

// A tile: the named symbol at the pattern's point, turned and scaled,
// repeated along two vectors.
long P21Writer::feature(const FillTiles& f)
{
    const long at = axis(f.patternX, f.patternY, f.patternAngle);
    const long symbol = definedSymbol(externalSymbol(f.name), at, f.scaleX, f.scaleY);
    // The symbol's occurrence is not put on a layer here; it belongs to the tile, and fill puts
    // the finished hatch on the layer.
    const long occurrence = symbolOccurrence(symbolStyle(f.color), symbol);
    const long tile = emit("FILL_AREA_STYLE_TILE_SYMBOL_WITH_STYLE(' '," + ref(occurrence) + ")");
    const long v1 = vector(f.vector1, f.vector1Angle);
    const long v2 = vector(f.vector2, f.vector2Angle);
    const long repeat = emit("TWO_DIRECTION_REPEAT_FACTOR(' '," + ref(v1) + "," + ref(v2) + ")");
    const long tiles = emit("FILL_AREA_STYLE_TILES(' '," + ref(repeat) + ",(" + ref(tile) + "),1.00000000000000)");
    return fill(f.layer, f.boundary, {tiles}, point(f.patternX, f.patternY));
}

} // namespace tarvek::sxf::p21write

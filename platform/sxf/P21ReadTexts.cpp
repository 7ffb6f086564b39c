// Texts, point markers and external symbols.

#include "platform/sxf/P21Reading.h"

namespace tarvek::sxf::p21read {

// A text occurrence: its block, layer and colour.
TextBlock P21Reader::textOf(const StepInstance& occ, int& layer, int& color) const
{
    const Values styled = partial(occ, "STYLED_ITEM", 2);
    const StepInstance& item = deref(occ, styled[1]);
    const Values lit = simple(item, "TEXT_LITERAL_WITH_EXTENT", 7);
    const std::string_view rowColumn = text(item, lit[0]);
    // "$$SXF_" and a row and a column with one space between: no
    // row's name holds a space, so the first one ends it.
    int basePoint = 0;
    // basePoint stays 0 until both names are found, so a missing prefix, row or column ends in the
    // same refusal below.
    if (rowColumn.starts_with("$$SXF_")) {
        const std::string_view rest = rowColumn.substr(6);
        const std::size_t space = rest.find(' ');
        const auto row = std::find(kTextRows.begin(), kTextRows.end(), rest.substr(0, space));
        // Without a space the whole rest is tried as the row, and the column counts as not found.
        const auto column = space == std::string_view::npos
                                ? kTextColumns.end()
                                : std::find(kTextColumns.begin(), kTextColumns.end(), rest.substr(space + 1));
        if (row != kTextRows.end() && column != kTextColumns.end()) {
            // Base points count from 1, row by row with three columns each: row index 2 and column
            // index 1 give 2 * 3 + 1 + 1 = 8.
            basePoint =
                static_cast<int>(row - kTextRows.begin()) * 3 + static_cast<int>(column - kTextColumns.begin()) + 1;
        }
    }
    if (basePoint == 0) {
        fail(item, "\"" + std::string(rowColumn) + "\" is not a text base point");
    }
    // layer and color are handed back through the parameters because TextBlock is filled apart
    // from them; member joins the three in a TextString.
    layer = layerOf(occ);
    TextBlock b;
    b.str = std::string(text(item, lit[1]));
    b.basePoint = basePoint;
    const StepValue& path = lit[4];
    const std::string_view p = file_.text(path);
    // The kind is tested along with the text, so a value that merely spells RIGHT without being an
    // enumeration is refused.
    if (path.kind != Kind::Enumeration || (p != "RIGHT" && p != "DOWN")) {
        fail(item, "a text path other than .RIGHT. or .DOWN.");
    }
    b.direction = p == "DOWN" ? 2 : 1;
    b.font = declared(item, Table::Font, lit[5], "text font");
    const StepInstance& extent = deref(item, lit[6]);
    const Values ex = simple(extent, "PLANAR_EXTENT", 3);
    b.width = real(extent, ex[1]);
    b.height = real(extent, ex[2]);
    const Axis axis = axisOf(item, lit[2]);
    b.angle = axis.degrees();
    // Back from the point the file moved the text to (see the writer).
    const int row = (basePoint - 1) / 3;
    // The distance to move back, by row: half the height for the first, minus half for the second,
    // minus the whole for the third. basePoint 8 has row (8 - 1) / 3 = 2, so a height of 10 gives
    // -10.
    const double shift = row == 0 ? b.height / 2 : row == 1 ? -b.height / 2 : -b.height;
    const double a = b.angle * std::numbers::pi / 180.0;
    // Moves at right angles to the text's direction. In the first row with height 10 the shift is
    // 5: at 0° y falls by 5, at 90° x grows by 5. A point moved beyond the number forms ends as
    // std::invalid_argument, which readStep turns into a file error.
    b.x = asLength(axis.at.x + std::sin(a) * shift);
    b.y = asLength(axis.at.y - std::cos(a) * shift);
    const StepInstance& ts = style(occ, styled);
    // The text style is a complex instance: colour, box and spacing are each read from a different
    // partial of it.
    const Values tsf = partial(ts, "TEXT_STYLE", 2);
    const StepInstance& forFont = deref(ts, tsf[1]);
    color = declared(forFont, Table::Colour, simple(forFont, "TEXT_STYLE_FOR_DEFINED_FONT", 1)[0], "colour");
    const Values box = list(ts, partial(ts, "TEXT_STYLE_WITH_BOX_CHARACTERISTICS", 1)[0], 4);
    if (box.size() != 4) {
        fail(ts, "a text box of other than four characteristics");
    }
    // A slant leans either way, −85° to 85°.
    b.slant = angleOf(ts, typed(ts, box[2], "BOX_SLANT_ANGLE"));
    // Brings an angle above 180 back to its negative form: 340 becomes -20, while 20 stays.
    b.slant = b.slant > 180 ? asAngle(b.slant - 360) : b.slant;
    b.spacing = typed(ts, partial(ts, "TEXT_STYLE_WITH_SPACING", 1)[0], "LENGTH_MEASURE");
    return b;
}

// Follows a SYMBOL_STYLE to its SYMBOL_COLOUR and on to the colour table; also used for the symbol
// of a tiled hatch.
int P21Reader::symbolColour(const StepInstance& ss) const
{
    const StepInstance& sc = deref(ss, simple(ss, "SYMBOL_STYLE", 2)[1]);
    return declared(sc, Table::Colour, simple(sc, "SYMBOL_COLOUR", 1)[0], "colour");
}

// Tells a point marker from an external symbol by the entity of the placed symbol; what is no
// marker is read as EXTERNALLY_DEFINED_SYMBOL.
SxfFeature P21Reader::symbol(const StepInstance& occ, Values styled, const StepInstance& item) const
{
    const Placed p = defined(item);
    const StepInstance& sym = *p.symbol;
    if (isA(sym, "PRE_DEFINED_POINT_MARKER_SYMBOL")) {
        const std::string_view name = text(sym, simple(sym, "PRE_DEFINED_POINT_MARKER_SYMBOL", 1)[0]);
        const int marker = codeOfName(kMarkerNames, name);
        // Marker codes start at 1, so 0 means the name is not in kMarkerNames.
        if (marker == 0) {
            fail(sym, "\"" + std::string(name) + "\" is not a point marker");
        }
        return PointMarker{
            layerOf(occ), symbolColour(style(occ, styled)), p.axis.at.x, p.axis.at.y, marker, p.axis.degrees(),
            p.scaleX};
    }
    const Values e = simple(sym, "EXTERNALLY_DEFINED_SYMBOL", 2);
    ExternalSymbol s;
    s.layer = layerOf(occ);
    s.name = std::string(identifier(sym, e[0]));
    const StepValue& sv = styleValue(occ, styled);
    // A reference is a colour given with the placement. For another value, such as NULL_STYLE,
    // colorFlag and color keep their initial values and no colour is looked up.
    if (sv.kind == Kind::Reference) {
        s.colorFlag = 1;
        s.color = symbolColour(deref(occ, sv));
    }
    s.x = p.axis.at.x;
    s.y = p.axis.at.y;
    s.angle = p.axis.degrees();
    // One scale is kept here, the one along x, whereas a tiled hatch takes both.
    s.scale = p.scaleX;
    return s;
}

} // namespace tarvek::sxf::p21read

// Texts, point markers and external symbols.

#include "platform/sxf/P21Writing.h"

namespace tarvek::sxf::p21write {

// A text and its style; `name` is 'dimension value' inside dimensions
// and leaders.
long P21Writer::text(int layer, int color, const TextBlock& t, std::string_view name)
{
    const long extent = line("PLANAR_EXTENT(' ',", Len{t.width}, ',', Len{t.height}, ')');
    const long dir = direction(t.angle);
    const double a = radians(t.angle);
    const double shift = rowShift(t.basePoint, t.height);
    // Moves the base point at right angles to the text's direction by the amount rowShift gives.
    // With a shift of 2, a text at 0 degrees moves by (0, 2) and one at 90 degrees by (-2, 0).
    const long base = point(t.x - std::sin(a) * shift, t.y + std::cos(a) * shift);
    const long axis = refs("AXIS2_PLACEMENT_2D(' ',", {base, dir});
    // Base points count from 1, three to a row: base point 6 gives column index 2 and row index 1.
    // These lookups are unchecked, so the number must be in range before it gets here.
    const std::string_view column = kTextColumns[static_cast<std::size_t>((t.basePoint - 1) % 3)];
    const std::string_view row = kTextRows[static_cast<std::size_t>((t.basePoint - 1) / 3)];
    const std::string literalText = str(t.str);
    // Font codes count from 1; at() throws for one that tables() did not write.
    const long font = fonts_.at(static_cast<std::size_t>(t.font - 1));
    // The alignment names only the column and always the baseline. The row acts through the
    // shifted point above and is otherwise kept only in the literal's name. A direction of 2
    // writes the text downward, others to the right.
    const long literal =
        line("TEXT_LITERAL_WITH_EXTENT('$$SXF_", row, ' ', column, "',", literalText, ',', Ref{axis}, ",'baseline ",
             column, "',", t.direction == 2 ? ".DOWN." : ".RIGHT.", ',', Ref{font}, ',', Ref{extent}, ')');
    const long forFont = line("TEXT_STYLE_FOR_DEFINED_FONT(", Ref{colour(color)}, ')');
    // The partials of the style, then of the occurrence, one after the
    // other in one buffer.
    parts_.clear();
    put(parts_, "TEXT_STYLE_WITH_BOX_CHARACTERISTICS((BOX_HEIGHT(");
    put(parts_, Len{t.height});
    put(parts_, "),BOX_WIDTH(");
    // The character box is 0.8 times as wide as it is high, so a height of 5 gives a width of 4.
    put(parts_, Len{0.8 * t.height});
    put(parts_, "),BOX_SLANT_ANGLE(");
    put(parts_, Ang{radians(t.slant)});
    put(parts_, "),BOX_ROTATE_ANGLE(");
    put(parts_, Ang{a});
    put(parts_, ")))");
    // Offsets mark where each partial ends; views taken this early could dangle when the buffer
    // grows.
    const std::size_t boxEnd = parts_.size();
    put(parts_, "TEXT_STYLE_WITH_SPACING(LENGTH_MEASURE(");
    put(parts_, Len{t.spacing});
    put(parts_, "))");
    const std::size_t spacingEnd = parts_.size();
    put(parts_, "TEXT_STYLE(' ',");
    putRef(parts_, forFont);
    put(parts_, ')');
    const std::string_view all(parts_);
    // The buffer holds box, spacing and plain style in that order, but the plain style is emitted
    // first: STEP wants the partials of a complex record in alphabetical order.
    const long textStyle =
        emitComplex({all.substr(spacingEnd), all.substr(0, boxEnd), all.substr(boxEnd, spacingEnd - boxEnd)});
    const long psa = refs("PRESENTATION_STYLE_ASSIGNMENT((", {textStyle}, "))");
    // parts_ is used again here for the occurrence, so the text style must already be emitted and
    // `all` no longer read; a new view is taken afterwards.
    const std::size_t itemEnd = styledParts(name, psa, literal);
    const std::string_view occurrenceParts(parts_);
    const long occurrence = emitComplex({"ANNOTATION_OCCURRENCE()", "ANNOTATION_TEXT_OCCURRENCE()",
                                         "DRAUGHTING_ANNOTATION_OCCURRENCE()", "GEOMETRIC_REPRESENTATION_ITEM()",
                                         occurrenceParts.substr(0, itemEnd), occurrenceParts.substr(itemEnd)});
    onLayer(layer, occurrence);
    return occurrence;
}

// Writes a new chain of colour, symbol style and assignment at each call, with no sharing between
// calls; dimension keeps the id to use it for both its arrows.
long P21Writer::symbolStyle(int color)
{
    const long sc = line("SYMBOL_COLOUR(", Ref{colour(color)}, ')');
    const long ss = line("SYMBOL_STYLE(' ',", Ref{sc}, ')');
    return refs("PRESENTATION_STYLE_ASSIGNMENT((", {ss}, "))");
}

// A symbol placed at (x, y), turned and scaled: its DEFINED_SYMBOL.
long P21Writer::definedSymbol(long symbol, long at, double scaleX, double scaleY)
{
    // Ang here only formats the two scale factors; they are plain ratios, not angles.
    const long target = line("SYMBOL_TARGET(' ',", Ref{at}, ',', Ang{scaleX}, ',', Ang{scaleY}, ')');
    return line("DEFINED_SYMBOL(' ',", Ref{symbol}, ',', Ref{target}, ')');
}

long P21Writer::symbolOccurrence(long psa, long symbol)
{
    // parts_ is shared by the whole writer and overwritten here. Both ids come in as finished
    // numbers, so what built them has already emitted its use of the buffer.
    parts_.clear();
    put(parts_, "STYLED_ITEM((");
    putRef(parts_, psa);
    put(parts_, "),");
    putRef(parts_, symbol);
    put(parts_, ')');
    return emitComplex({"ANNOTATION_OCCURRENCE()", "ANNOTATION_SYMBOL_OCCURRENCE()",
                        "DRAUGHTING_ANNOTATION_OCCURRENCE()", "GEOMETRIC_REPRESENTATION_ITEM()",
                        "REPRESENTATION_ITEM(' ')", parts_});
}

long P21Writer::feature(const PointMarker& f)
{
    const long at = axis(f.x, f.y, f.angle);
    // Marker codes count from 1, and at() throws for one outside the table.
    const long marker = emit("PRE_DEFINED_POINT_MARKER_SYMBOL('" +
                             std::string(kMarkerNames.at(static_cast<std::size_t>(f.marker - 1))) + "')");
    const long symbol = definedSymbol(marker, at, f.scale, f.scale);
    const long occurrence = symbolOccurrence(symbolStyle(f.color), symbol);
    onLayer(f.layer, occurrence);
    return occurrence;
}

long P21Writer::externalSymbol(std::string_view name)
{
    // Writes only the reference to the named symbol. Placing and scaling it is left to
    // definedSymbol, so that external symbols and hatch tiles can both use this.
    return emit("EXTERNALLY_DEFINED_SYMBOL(IDENTIFIER(" + str(name) + ")," + ref(source()) + ")");
}

// Without its colour flag a symbol takes no colour of its own.
long P21Writer::feature(const ExternalSymbol& f)
{
    const long at = axis(f.x, f.y, f.angle);
    const long symbol = definedSymbol(externalSymbol(f.name), at, f.scale, f.scale);
    // A style assignment is needed even then, since the styled item refers to one, so a null style
    // fills the place.
    const long psa =
        f.colorFlag == 1 ? symbolStyle(f.color) : emit("PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.)))");
    const long occurrence = symbolOccurrence(psa, symbol);
    onLayer(f.layer, occurrence);
    return occurrence;
}

} // namespace tarvek::sxf::p21write

// The tables, the layers and the styles the features take from them.

#include "platform/sxf/P21Reading.h"

namespace tarvek::sxf::p21read {

// Builds the lookup state the other readers share: table codes in codeOf_, layers in layerOf_,
// hidden flags in hidden_ and composite curve codes in curveCode_, each keyed by an instance's
// place in the file. tables() and layers() fill the first three in passes over notable_, and
// keepCurveCode adds curves as they are made. Features then ask declared, layerOf and curveCodeOf,
// which must come after the filling; declared and layerOf refuse what was not recorded, while
// curveCodeOf answers 0. The style functions walk from an occurrence to its style entity and turn
// what that names into codes.
void P21Reader::tables()
{
    // Places of the width instances, index for index with doc_.widths; their codes are given after
    // the loop.
    std::vector<std::size_t> widthAt;
    for (const StepInstance* notable : notable_) {
        const StepInstance& inst = *notable;
        if (inst.complex) {
            continue;
        }
        const std::string_view e = head(inst);
        if (e == "DRAUGHTING_PRE_DEFINED_COLOUR") {
            const std::string name(text(inst, simple(inst, "DRAUGHTING_PRE_DEFINED_COLOUR", 1)[0]));
            const int code = preColourCode(name);
            // Codes 1 to 8 belong to this entity. Higher ones must come as a COLOUR_RGB with the
            // "$$SXF_" prefix, which refuses codes up to 8 in turn.
            if (code == 0 || code > 8) {
                fail(inst, "\"" + name + "\" is not a pre-defined colour of this form");
            }
            // Both forms of pre-defined colour go into doc_.preColours and so share the limit of
            // 16.
            room(inst, doc_.preColours, 16, "pre-defined colours");
            doc_.preColours.push_back(name);
            // The table's base is added to the code so that one vector can serve several tables;
            // declared subtracts it again.
            keepCode(inst, static_cast<int>(Table::Colour) + code);
        } else if (e == "COLOUR_RGB") {
            const Values c = simple(inst, "COLOUR_RGB", 4);
            const std::string name(text(inst, c[0]));
            int rgb[3];
            for (std::size_t k = 0; k < 3; ++k) {
                const double v = real(inst, c[k + 1]);
                // Negated so that a NaN is refused as well.
                if (!(v >= 0 && v <= 1)) {
                    fail(inst, "a colour component outside 0 to 1");
                }
                // Scales 0 to 1 onto 0 to 255 with rounding: 0.5 gives 127.5 and so 128.
                rgb[k] = static_cast<int>(std::lround(v * 255));
            }
            // The name decides the kind: the prefix marks a pre-defined colour, an empty name a
            // user colour, and another name is refused. For a pre-defined colour the components
            // are checked but not stored.
            if (name.starts_with("$$SXF_")) {
                const std::string pre = name.substr(6);
                const int code = preColourCode(pre);
                if (code <= 8) {
                    fail(inst, "\"" + name + "\" is not a pre-defined colour of this form");
                }
                room(inst, doc_.preColours, 16, "pre-defined colours");
                doc_.preColours.push_back(pre);
                keepCode(inst, static_cast<int>(Table::Colour) + code);
            } else if (name.empty()) {
                room(inst, doc_.userColours, kMaxUserColours, "user colours");
                doc_.userColours.push_back({rgb[0], rgb[1], rgb[2]});
                // User colours are numbered after the 16 pre-defined places. The size is read
                // after the push, so the first one gets 17.
                keepCode(inst, static_cast<int>(Table::Colour) + 16 + static_cast<int>(doc_.userColours.size()));
            } else {
                fail(inst, "a colour named \"" + name + "\"");
            }
        } else if (e == "DRAUGHTING_PRE_DEFINED_CURVE_FONT") {
            const std::string name(text(inst, simple(inst, "DRAUGHTING_PRE_DEFINED_CURVE_FONT", 1)[0]));
            const int code = preLineTypeCode(name);
            if (code == 0) {
                fail(inst, "\"" + name + "\" is not a pre-defined line type");
            }
            room(inst, doc_.preLineTypes, 15, "pre-defined line types");
            doc_.preLineTypes.push_back(name);
            keepCode(inst, static_cast<int>(Table::LineType) + code);
        } else if (e == "CURVE_STYLE_FONT") {
            const Values f = simple(inst, "CURVE_STYLE_FONT", 2);
            room(inst, doc_.userLineTypes, kMaxUserLineTypes, "user line types");
            const Values patterns = list(inst, f[1], 1);
            if (patterns.size() > 4) {
                fail(inst, "a line type of more than 4 dash-gap pairs");
            }
            SxfUserLineType t{std::string(text(inst, f[0])), {}};
            for (const StepValue& p : patterns) {
                const StepInstance& pattern = deref(inst, p);
                const Values pe = simple(pattern, "CURVE_STYLE_FONT_PATTERN", 2);
                // Dashes and gaps are stored flat in turn, so two patterns give four pitches.
                t.pitches.push_back(real(pattern, pe[0]));
                t.pitches.push_back(real(pattern, pe[1]));
            }
            doc_.userLineTypes.push_back(std::move(t));
            // As with colours, user line types start at 17, whatever number of pre-defined ones
            // the file declares.
            keepCode(inst, static_cast<int>(Table::LineType) + 16 + static_cast<int>(doc_.userLineTypes.size()));
        } else if (e == "LENGTH_MEASURE_WITH_UNIT") {
            const Values w = simple(inst, "LENGTH_MEASURE_WITH_UNIT", 2);
            unit(inst, w[1], "LENGTH_UNIT");
            room(inst, doc_.widths, 16, "line widths");
            doc_.widths.push_back(typed(inst, w[0], "POSITIVE_LENGTH_MEASURE"));
            widthAt.push_back(at(inst));
        } else if (e == "EXTERNALLY_DEFINED_TEXT_FONT") {
            const Values f = simple(inst, "EXTERNALLY_DEFINED_TEXT_FONT", 2);
            room(inst, doc_.fonts, kMaxFonts, "text fonts");
            doc_.fonts.emplace_back(identifier(inst, f[0]));
            // A font's code is its position counted from 1, as the size is taken after the entry
            // is added.
            keepCode(inst, static_cast<int>(Table::Font) + static_cast<int>(doc_.fonts.size()));
        }
    }
    // Built once the loop has collected the widths, because it takes its codes from the document's
    // tables. Building it earlier would give codes from an unfinished list.
    const SxfCodes codes(doc_);
    for (std::size_t i = 0; i < widthAt.size(); ++i) {
        keepCode(file_.instances[widthAt[i]], static_cast<int>(Table::Width) + codes.widthCode(i));
    }
}

// Layers in their order, the placements' dummy layer aside (layer 0);
// hidden layers and hidden composite curves from INVISIBILITY.
void P21Reader::layers()
{
    // Hidden flags are collected in a pass of their own, since an INVISIBILITY may stand after the
    // layer it hides.
    std::vector<bool> hidden(file_.instances.size(), false);
    for (const StepInstance* notable : notable_) {
        const StepInstance& inst = *notable;
        if (isA(inst, "INVISIBILITY")) {
            for (const StepValue& v : list(inst, simple(inst, "INVISIBILITY", 1)[0], 1)) {
                hidden[at(deref(inst, v))] = true;
            }
        }
    }
    // Has to be set before the second pass, which reads it for each layer's visibility.
    hidden_ = std::move(hidden);
    for (const StepInstance* notable : notable_) {
        const StepInstance& inst = *notable;
        if (!isA(inst, "PRESENTATION_LAYER_ASSIGNMENT")) {
            continue;
        }
        const Values a = simple(inst, "PRESENTATION_LAYER_ASSIGNMENT", 3);
        const std::string_view name = text(inst, a[0]);
        // 0 stays the code of the dummy layer, which is not added to doc_.layers; the others count
        // from 1 in file order.
        int code = 0;
        if (name != kDummyLayer) {
            room(inst, doc_.layers, kMaxLayers, "layers");
            doc_.layers.push_back({std::string(name), !hidden_[at(inst)]});
            code = static_cast<int>(doc_.layers.size());
        }
        for (const StepValue& v : list(inst, a[2], 0)) {
            // A reference into layerOf_, so the assignment below records the layer. -1 means none
            // yet; an instance listed twice is therefore refused even when both entries are in one
            // assignment.
            std::int16_t& layer = layerOf_[at(deref(inst, v))];
            if (layer != -1) {
                fail(inst, "#" + std::to_string(file_.referenced(v).id) + " is on two layers");
            }
            layer = static_cast<std::int16_t>(code);
        }
    }
}

// A table entry's code, kept in a vector as long as the last entry's
// place: the tables stand at the file's head, and the places beyond them
// are never touched.
void P21Reader::keepCode(const StepInstance& inst, int code)
{
    const std::size_t i = at(inst);
    // The vector only grows, and new places hold 0, which declared reads as no entry.
    if (i >= codeOf_.size()) {
        codeOf_.resize(i + 1, 0);
    }
    codeOf_[i] = static_cast<std::int16_t>(code);
}

// The assembly codes of composite curves by their places, in the order
// of places: a file's curves come in that order, each after the last.
// Of two occurrences of one curve the later's code is kept.
void P21Reader::keepCurveCode(const StepInstance& item, int code)
{
    const std::size_t i = at(item);
    // Appending keeps the vector sorted without a search. Only a strictly later place may take
    // this path; an equal one must reach the search below to be overwritten.
    if (curveCode_.empty() || curveCode_.back().first < i) {
        curveCode_.emplace_back(i, code);
        return;
    }
    // With places 4 and 9 kept, place 7 is inserted between them, while a second 9 replaces the
    // code of the first. The order has to hold because curveCodeOf searches by halves.
    const auto it = std::lower_bound(curveCode_.begin(), curveCode_.end(), i,
                                     [](const std::pair<std::size_t, int>& e, std::size_t k) { return e.first < k; });
    if (it != curveCode_.end() && it->first == i) {
        it->second = code;
    } else {
        curveCode_.emplace(it, i, code);
    }
}

// The assembly code of a composite curve made so far (0 for an instance
// that is none).
int P21Reader::curveCodeOf(const StepInstance& item) const
{
    const std::size_t i = at(item);
    const auto it = std::lower_bound(curveCode_.begin(), curveCode_.end(), i,
                                     [](const std::pair<std::size_t, int>& e, std::size_t k) { return e.first < k; });
    // lower_bound may stop at the next larger place, so the place itself is compared before its
    // code is trusted.
    return it != curveCode_.end() && it->first == i ? it->second : 0;
}

// Gives an occurrence's layer as a code from 1 up. Both -1, on no layer, and 0, the dummy layer,
// are refused, except that zeroAllowed lets 0 through.
int P21Reader::layerOf(const StepInstance& inst, bool zeroAllowed) const
{
    const int layer = layerOf_[at(inst)];
    if (layer == -1 || (layer == 0 && !zeroAllowed)) {
        fail(inst, layer == -1 ? "an occurrence on no layer" : "an occurrence on the placements' dummy layer");
    }
    return layer;
}

// The code of a table entry a style names.
int P21Reader::declared(const StepInstance& from, Table table, const StepValue& v, std::string_view what) const
{
    const std::size_t entry = at(deref(from, v));
    // codeOf_ ends at the last table entry, so an instance beyond it counts as 0 and is not
    // indexed.
    const int stored = entry < codeOf_.size() ? codeOf_[entry] : 0;
    // Checks that the entry belongs to the table asked for: with a base B, a stored B + 17 gives
    // 17, while a value outside B + 1 to B + 999 gives 0. A colour named where a line type is due
    // is refused this way.
    const int c = stored > static_cast<int>(table) && stored < static_cast<int>(table) + 1000
                      ? stored - static_cast<int>(table)
                      : 0;
    if (c == 0) [[unlikely]] {
        notDeclared(from, v, what);
    }
    return c;
}

// declared has already followed v with deref when it calls this, so v is a reference whose id can
// be shown.
[[noreturn, gnu::cold, gnu::noinline]] void P21Reader::notDeclared(const StepInstance& from, const StepValue& v,
                                                                   std::string_view what) const
{
    fail(from, "#" + std::to_string(file_.referenced(v).id) + " is not a " + std::string(what) + " of the tables");
}

// The one style a styled item's PRESENTATION_STYLE_ASSIGNMENT holds: a
// reference, or NULL_STYLE(.NULL.).
const StepValue& P21Reader::styleValue(const StepInstance& occ, Values styled) const
{
    const Values styles = list(occ, styled[0], 1);
    if (styles.size() != 1) {
        fail(occ, "a styled item with more than one style");
    }
    const StepInstance& psa = deref(occ, styles[0]);
    const Values in = list(psa, simple(psa, "PRESENTATION_STYLE_ASSIGNMENT", 1)[0], 1);
    if (in.size() != 1) {
        fail(psa, "a style assignment with more than one style");
    }
    return in[0];
}

// For callers that need a style entity. symbol asks styleValue itself, because its style may be
// something other than a reference.
const StepInstance& P21Reader::style(const StepInstance& occ, Values styled) const
{
    return deref(occ, styleValue(occ, styled));
}

CurveAttr P21Reader::curveStyle(const StepInstance& cs) const
{
    const Values c = simple(cs, "CURVE_STYLE", 4);
    // The layer is left at 0 for the caller to set, as a curve style carries none. The parameters
    // are reordered to colour, line type, width: c[3], c[1], c[2].
    return {0, declared(cs, Table::Colour, c[3], "colour"), declared(cs, Table::LineType, c[1], "line type"),
            declared(cs, Table::Width, c[2], "width")};
}

} // namespace tarvek::sxf::p21read

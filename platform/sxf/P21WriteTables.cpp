// The tables and the layers.

#include "platform/sxf/P21Writing.h"

namespace tarvek::sxf::p21write {

// Must run before assemblies and sheet members: features do not write their colours, line types,
// widths and fonts themselves but refer to the ids stored here under the codes they use.
void P21Writer::tables()
{
    for (const std::string& name : doc_.preColours) {
        const int code = preColourCode(name);
        const PreColour& c = kPreColours[static_cast<std::size_t>(code - 1)];
        // Codes up to 8 are written by name as STEP's predefined colours. Higher ones go out as
        // RGB values, with the SXF name kept behind a prefix.
        colours_[code] = code <= 8
                             ? emit("DRAUGHTING_PRE_DEFINED_COLOUR(" + str(name) + ")")
                             : emit("COLOUR_RGB(" + str("$$SXF_" + name) + "," + rgb(c.red, c.green, c.blue) + ")");
    }
    for (std::size_t i = 0; i < doc_.userColours.size(); ++i) {
        const SxfRgb& c = doc_.userColours[i];
        // User colours are numbered from 17 in document order, so the third one has code 19. User
        // line types below follow the same rule.
        colours_[17 + static_cast<int>(i)] = emit("COLOUR_RGB(''," + rgb(c.red, c.green, c.blue) + ")");
    }
    for (const std::string& name : doc_.preLineTypes) {
        types_[preLineTypeCode(name)] = emit("DRAUGHTING_PRE_DEFINED_CURVE_FONT(" + str(name) + ")");
    }
    for (std::size_t i = 0; i < doc_.userLineTypes.size(); ++i) {
        const SxfUserLineType& t = doc_.userLineTypes[i];
        std::string patterns;
        // Pitches are taken in pairs, one pattern to a pair: 6, 1.5, 0.25, 1.5 give (6, 1.5) and
        // (0.25, 1.5). A last pitch without a partner is left out.
        for (std::size_t k = 0; k + 1 < t.pitches.size(); k += 2) {
            const long p = emit("CURVE_STYLE_FONT_PATTERN(" + formatLength(t.pitches[k]) + "," +
                                formatLength(t.pitches[k + 1]) + ")");
            patterns += (patterns.empty() ? "" : ",") + ref(p);
        }
        types_[17 + static_cast<int>(i)] = emit("CURVE_STYLE_FONT(" + str(t.name) + ",(" + patterns + "))");
    }
    for (std::size_t i = 0; i < doc_.widths.size(); ++i) {
        // #10 is the millimetre unit that body() writes just before calling this; the two must
        // keep the same number.
        widths_[codes_.widthCode(i)] =
            emit("LENGTH_MEASURE_WITH_UNIT(POSITIVE_LENGTH_MEASURE(" + formatLength(doc_.widths[i]) + "),#10)");
    }
    if (!doc_.fonts.empty()) {
        for (const std::string& name : doc_.fonts) {
            // Fonts are stored by position, not by code, so their order must stay that of the
            // document: text looks up font n at index n - 1.
            fonts_.push_back(emit("EXTERNALLY_DEFINED_TEXT_FONT(IDENTIFIER(" + str(name) + ")," + ref(source()) + ")"));
        }
    }
}

void P21Writer::layers()
{
    // Writes one layer with its items and ties it to the sheet. It reads sheetRevision_, so
    // sheet() must have run.
    auto assign = [&](std::string_view name, const std::vector<long>& items) {
        std::string list;
        for (long id : items) {
            list += (list.empty() ? "" : ",") + ref(id);
        }
        const long assignment = emit("PRESENTATION_LAYER_ASSIGNMENT(" + str(name) + ",' ',(" + list + "))");
        emit("PRESENTATION_LAYER_USAGE(" + ref(assignment) + "," + ref(sheetRevision_) + ")");
        return assignment;
    };
    if (!dummyItems_.empty()) {
        assign(kDummyLayer, dummyItems_);
    }
    // Starts from the curves that are hidden one by one. A layer that is not shown adds the id of
    // its assignment, which hides it as a whole without listing its items.
    std::vector<long> hidden = hiddenCurves_;
    for (std::size_t i = 0; i < doc_.layers.size(); ++i) {
        // body() sizes layerItems_ to the number of layers, so the index fits both vectors.
        const long assignment = assign(doc_.layers[i].name, layerItems_[i]);
        if (!doc_.layers[i].shown) {
            hidden.push_back(assignment);
        }
    }
    if (!hidden.empty()) {
        std::string list;
        for (long id : hidden) {
            list += (list.empty() ? "" : ",") + ref(id);
        }
        emit("INVISIBILITY((" + list + "))");
    }
}

} // namespace tarvek::sxf::p21write

// Composite curves, composite figures and the placements of figures.

#include "platform/sxf/P21Writing.h"

namespace tarvek::sxf::p21write {

// The prefix is picked by the figure's kind, counted from 1: kind 1 takes entry 0 and kind 2 entry
// 1. assembly() must have recorded the kind under this name first, or the lookup throws; a kind of
// 0 wraps to a huge index and throws as well.
std::string P21Writer::figureName(const std::string& name) const
{
    return std::string(kFigurePrefixes.at(static_cast<std::size_t>(figureKinds_.at(name) - 1))) + name;
}

// Places a figure that assembly() has already written: its map is looked up by name, and a name
// not yet there throws. Figures must therefore be written before whatever places them.
long P21Writer::feature(const SfigLocate& f)
{
    const long at = axis(f.x, f.y, f.angle);
    const long target =
        emit("SYMBOL_TARGET(' '," + ref(at) + "," + formatAngle(f.ratioX) + "," + formatAngle(f.ratioY) + ")");
    const long mapped = emitComplex({"ANNOTATION_SYMBOL()", "GEOMETRIC_REPRESENTATION_ITEM()",
                                     "MAPPED_ITEM(" + ref(figureMaps_.at(f.name)) + "," + ref(target) + ")",
                                     "REPRESENTATION_ITEM(' ')"});
    const long psa = emit("PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.)))");
    const long occurrence =
        emitComplex({"ANNOTATION_OCCURRENCE()", "ANNOTATION_SUBFIGURE_OCCURRENCE()", "ANNOTATION_SYMBOL_OCCURRENCE()",
                     "DRAUGHTING_ANNOTATION_OCCURRENCE()", "GEOMETRIC_REPRESENTATION_ITEM()",
                     "REPRESENTATION_ITEM(" + str(figureName(f.name)) + ")",
                     "STYLED_ITEM((" + ref(psa) + ")," + ref(mapped) + ")"});
    onLayer(f.layer, occurrence);
    return occurrence;
}

// The title block belongs to the drawing, not to a list of items: it is
// written with the sheet.
long P21Writer::feature(const DrawingAttribute& f)
{
    // Only the address is kept, so the feature must stay alive and unmoved until the sheet is
    // written.
    if (title_ != nullptr) {
        throw VbError(VbError::kInvalidArgument,
                      "The drawing cannot be written as SXF (.p21): a second title block (the file holds one)");
    }
    title_ = &f;
    // 0 stands for no instance, and members() leaves it out of the list.
    return 0;
}

std::vector<long> P21Writer::members(const std::vector<SxfFeature>& list)
{
    std::vector<long> items;
    items.reserve(list.size() + 1);
    for (const SxfFeature& f : list) {
        // Besides returning its own id, the call may leave a second one in valueCallout_. It is
        // taken and cleared before the next feature, which would otherwise list it again.
        const long id = std::visit([&](const auto& x) { return feature(x); }, f);
        // The value's callout is listed before the dimension's, as the
        // standards body's library lists it.
        if (valueCallout_ != 0) {
            items.push_back(valueCallout_);
            valueCallout_ = 0;
        }
        if (id != 0) {
            items.push_back(id);
        }
    }
    return items;
}

// A member of a composite curve: the curve alone, styled by the whole.
long P21Writer::segmentCurve(const SxfFeature& f)
{
    return std::visit(
        [&](const auto& x) -> long {
            // Decided by type when compiled: a feature type with a curve() overload is accepted,
            // and one without throws under its kName. A new overload thus also admits its type to
            // composite curves.
            if constexpr (requires { curve(x); }) {
                return curve(x);
            } else {
                throw VbError(VbError::kInvalidArgument, "The drawing cannot be written as SXF: " +
                                                             std::string(x.kName) + " in a composite curve");
            }
        },
        f);
}

// Each call emits a fresh context with its own two units. P21Reader::context() refuses other than
// two dimensions, millimetres and radians.
long P21Writer::context()
{
    const long angle = emitComplex({"NAMED_UNIT(*)", "PLANE_ANGLE_UNIT()", "SI_UNIT($,.RADIAN.)"});
    const long length = emitComplex({"LENGTH_UNIT()", "NAMED_UNIT(*)", "SI_UNIT(.MILLI.,.METRE.)"});
    return emitComplex({"GEOMETRIC_REPRESENTATION_CONTEXT(2)",
                        "GLOBAL_UNIT_ASSIGNED_CONTEXT((" + ref(angle) + "," + ref(length) + "))",
                        "REPRESENTATION_CONTEXT('ID1','2D')"});
}

void P21Writer::assembly(const SxfAssembly& a, int code)
{
    if (a.kind == SxfAssembly::Kind::CompositeCurve) {
        std::string segments;
        for (const SxfFeature& m : a.members) {
            const long piece = segmentCurve(m);
            segments += (segments.empty() ? "" : ",") +
                        ref(emit("COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.," + ref(piece) + ")"));
        }
        const long whole = emit("COMPOSITE_CURVE(' ',(" + segments + "),.T.)");
        compositeCurves_[code] = whole;
        const long occurrence = curveItem(curveStyle(a.color, a.type, a.width), whole);
        if (a.flag == 0) {
            hiddenCurves_.push_back(occurrence);
        }
        return;
    }
    // Recorded before figureName() needs it below, whereas the map is stored last, so a figure
    // that places itself finds no entry and throws.
    figureKinds_[a.name] = a.figureKind;
    std::vector<long> items = members(a.members);
    // A list with members can still come out empty here, since a title block yields no id.
    if (items.empty()) {
        throw VbError(VbError::kInvalidArgument, "The drawing cannot be written as SXF (.p21): composite figure " +
                                                     std::to_string(code) +
                                                     " holds nothing but the title block, which the file "
                                                     "keeps with the sheet");
    }
    const long ctx = context();
    const long origin = point(0, 0);
    // With its direction unset, the reader takes this axis as +X. The one instance serves twice,
    // as the figure's last item and as the origin of its map.
    const long at = emit("AXIS2_PLACEMENT_2D(' '," + ref(origin) + ",$)");
    std::string list;
    for (long id : items) {
        list += ref(id) + ",";
    }
    // Closes the list after the loop's trailing comma: items 40 and 52 with axis 60 give the
    // references to 40, 52 and 60.
    list += ref(at);
    const long dsr =
        emit("DRAUGHTING_SUBFIGURE_REPRESENTATION(" + str(figureName(a.name)) + ",(" + list + ")," + ref(ctx) + ")");
    figureMaps_[a.name] = emit("SYMBOL_REPRESENTATION_MAP(" + ref(at) + "," + ref(dsr) + ")");
}

} // namespace tarvek::sxf::p21write

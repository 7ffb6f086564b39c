// Composite curves, composite figures and the placements of figures.

#include "platform/sxf/P21Reading.h"

namespace tarvek::sxf::p21read {

// Composite curves and composite-figure definitions in file order: the
// order of their assembly codes.
void P21Reader::assemblies()
{
    for (const StepInstance* notable : notable_) {
        const StepInstance& inst = *notable;
        // Ordinary styled curves match this test too, so the styled item decides: only a
        // COMPOSITE_CURVE becomes an assembly here.
        if (inst.complex && has(inst, "ANNOTATION_CURVE_OCCURRENCE") && has(inst, "STYLED_ITEM")) {
            const StepInstance& item = deref(inst, partial(inst, "STYLED_ITEM", 2)[1]);
            if (isA(item, "COMPOSITE_CURVE")) {
                compositeCurve(inst, item);
            }
        } else if (isA(inst, "DRAUGHTING_SUBFIGURE_REPRESENTATION")) {
            figure(inst);
        }
    }
}

void P21Reader::compositeCurve(const StepInstance& occ, const StepInstance& item)
{
    if (layerOf_[at(occ)] != -1) {
        fail(occ, "a composite curve on a layer (its members carry none)");
    }
    const CurveAttr attr = styleOf(occ, partial(occ, "STYLED_ITEM", 2));
    SxfAssembly a;
    a.kind = SxfAssembly::Kind::CompositeCurve;
    a.color = attr.color;
    a.type = attr.type;
    a.width = attr.width;
    a.flag = hidden_[at(occ)] ? 0 : 1;
    const Values c = simple(item, "COMPOSITE_CURVE", 3);
    const Values segments = list(item, c[1], 1);
    a.members.reserve(segments.size());
    for (const StepValue& v : segments) {
        const StepInstance& seg = deref(item, v);
        const Values s = simple(seg, "COMPOSITE_CURVE_SEGMENT", 3);
        // Members get a default CurveAttr: colour, type and width stand on the assembly, taken
        // from the occurrence's style above.
        a.members.push_back(curve(deref(seg, s[2]), CurveAttr{}));
    }
    doc_.assemblies.push_back(std::move(a));
    // The code is the assembly's position from 1, so the size is read after the push. Figures
    // share the count: a curve stored after two figures gets 3.
    keepCurveCode(item, static_cast<int>(doc_.assemblies.size()));
}

void P21Reader::figure(const StepInstance& dsr)
{
    const Values d = simple(dsr, "DRAUGHTING_SUBFIGURE_REPRESENTATION", 3);
    const std::string_view full = text(dsr, d[0]);
    SxfAssembly a;
    a.kind = SxfAssembly::Kind::Figure;
    // The prefix gives the kind and the rest the name: "$$SXF_G_A1" is kind 3, name "A1". No
    // prefix begins another, so at most one matches. With none, or with nothing after it, the name
    // stays empty and is refused below.
    for (std::size_t k = 0; k < kFigurePrefixes.size(); ++k) {
        if (full.starts_with(kFigurePrefixes[k])) {
            a.figureKind = static_cast<int>(k) + 1;
            a.name = std::string(full.substr(kFigurePrefixes[k].size()));
        }
    }
    if (a.name.empty()) {
        fail(dsr, "\"" + std::string(full) + "\" is not the name of a composite figure");
    }
    // The last item is the figure's own axis placement, checked next and then left out of the
    // members, so the loop stops one short.
    const Values items = list(dsr, d[1], 2);
    (void)simple(deref(dsr, items.back()), "AXIS2_PLACEMENT_2D", 3);
    context(dsr, d[2]);
    a.members.reserve(items.size() - 1);
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        const StepInstance& item = deref(dsr, items[i]);
        if (!valueCallout(item)) {
            a.members.push_back(member(item));
        }
    }
    // Entered only after the members are read, so a placement inside a figure finds just the
    // figures finished before it, not itself. The name is copied before a is moved away.
    figureAt_[at(dsr)] = a.name;
    doc_.assemblies.push_back(std::move(a));
}

P21Reader::Placed P21Reader::defined(const StepInstance& item) const
{
    const Values d = simple(item, "DEFINED_SYMBOL", 3);
    const StepInstance& target = deref(item, d[2]);
    const Values t = simple(target, "SYMBOL_TARGET", 4);
    return {&deref(item, d[1]), axisOf(target, t[1]), asAngle(real(target, t[2])), asAngle(real(target, t[3]))};
}

// Goes from the mapped item through its map to the figure definition, and looks up the name that
// figure() kept under that definition, so the figure has to be read first.
SxfFeature P21Reader::placement(const StepInstance& occ, const StepInstance& item) const
{
    const Values m = partial(item, "MAPPED_ITEM", 2);
    const StepInstance& map = deref(item, m[0]);
    const StepInstance& dsr = deref(map, simple(map, "SYMBOL_REPRESENTATION_MAP", 2)[1]);
    const auto it = figureAt_.find(at(dsr));
    if (it == figureAt_.end()) {
        fail(occ, "a placement of a composite figure not defined before it");
    }
    const StepInstance& target = deref(item, m[1]);
    const Values t = simple(target, "SYMBOL_TARGET", 4);
    const Axis axis = axisOf(target, t[1]);
    return SfigLocate{
        layerOf(occ, true),         it->second, axis.at.x, axis.at.y, axis.degrees(), asAngle(real(target, t[2])),
        asAngle(real(target, t[3]))};
}

} // namespace tarvek::sxf::p21read

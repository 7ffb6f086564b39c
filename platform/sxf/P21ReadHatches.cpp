// The four kinds of hatch and their boundaries.

#include "platform/sxf/P21Reading.h"

namespace tarvek::sxf::p21read {

// Turns a fill-area occurrence into one of four hatch features, chosen by the entity of its first
// fill style. The boundary is resolved first, as codes of composite curves kept earlier by
// keepCurveCode, so those curves must be read before the hatches that use them. Layer, boundary
// and style are then gathered into the feature, and the boundary is moved into whichever kind is
// returned. Colours, line types and widths come out as table codes through declared, which needs
// tables() to have run.
HatchBoundary P21Reader::boundary(const StepInstance& area) const
{
    const Values curves = list(area, simple(area, "ANNOTATION_FILL_AREA", 2)[1], 1);
    HatchBoundary b;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const StepInstance& c = deref(area, curves[i]);
        const int code = curveCodeOf(c);
        if (code == 0) {
            fail(area, "#" + std::to_string(c.id) + " is no composite curve defined before the hatch");
        }
        // The position in the list decides the role: curves with codes 5, 6 and 7 give outline 5
        // and holes 6 and 7.
        if (i == 0) {
            b.outline = code;
        } else {
            b.holes.push_back(code);
        }
    }
    return b;
}

SxfFeature P21Reader::hatch(const StepInstance& occ, Values styled, const StepInstance& item) const
{
    const int layer = layerOf(occ);
    HatchBoundary b = boundary(item);
    const StepInstance& fas = style(occ, styled);
    const Values styles = list(fas, simple(fas, "FILL_AREA_STYLE", 2)[1], 1);
    const StepInstance& first = deref(fas, styles[0]);
    // The first style alone picks the branch; the loop then asks each style for the same entity
    // through simple.
    if (isA(first, "FILL_AREA_STYLE_HATCHING")) {
        // The message spells out the 4, so it has to change together with kMaxHatchPatterns.
        if (styles.size() > kMaxHatchPatterns) {
            fail(fas, "more than 4 hatch patterns");
        }
        FillHatching h{layer, {}, std::move(b)};
        h.patterns.reserve(styles.size());
        // Patterns are taken from last to first, so three styles are read at 2, 1, 0. The
        // decrement sits in the condition because an unsigned i could not count below zero to end
        // the loop.
        for (std::size_t i = styles.size(); i-- > 0;) {
            const StepInstance& s = deref(fas, styles[i]);
            const Values p = simple(s, "FILL_AREA_STYLE_HATCHING", 6);
            const CurveAttr attr = curveStyle(deref(s, p[1]));
            const StepInstance& repeat = deref(s, p[2]);
            const StepInstance& vector = deref(repeat, simple(repeat, "ONE_DIRECTION_REPEAT_FACTOR", 2)[1]);
            const SxfPoint start = point(s, p[3]);
            // The distance is the third parameter of the repeat's VECTOR, while the angle comes
            // from the style's own p[5]; the vector's direction is not read.
            h.patterns.push_back({attr.color, attr.type, attr.width, start.x, start.y,
                                  real(vector, simple(vector, "VECTOR", 3)[2]), angleOf(s, real(s, p[5]))});
        }
        return h;
    }
    // From here on a single style is required, so first stands for the whole fill.
    if (styles.size() != 1) {
        fail(fas, "a fill of more than one style that is no user hatching");
    }
    if (isA(first, "FILL_AREA_STYLE_COLOUR")) {
        return FillColour{layer,
                          declared(first, Table::Colour, simple(first, "FILL_AREA_STYLE_COLOUR", 2)[1], "colour"),
                          std::move(b)};
    }
    if (isA(first, "EXTERNALLY_DEFINED_HATCH_STYLE")) {
        return ExternalHatch{
            layer, std::string(identifier(first, simple(first, "EXTERNALLY_DEFINED_HATCH_STYLE", 3)[0])), std::move(b)};
    }
    if (!isA(first, "FILL_AREA_STYLE_TILES")) {
        fail(first, "a fill style " + describe(first) + " that is no SXF hatch");
    }
    const Values t = simple(first, "FILL_AREA_STYLE_TILES", 4);
    const Values tiles = list(first, t[2], 1);
    if (tiles.size() != 1) {
        fail(first, "tiles of more than one symbol");
    }
    const StepInstance& tile = deref(first, tiles[0]);
    const StepInstance& symOcc = deref(tile, simple(tile, "FILL_AREA_STYLE_TILE_SYMBOL_WITH_STYLE", 2)[1]);
    const Values symStyled = partial(symOcc, "STYLED_ITEM", 2);
    const Placed p = defined(deref(symOcc, symStyled[1]));
    FillTiles f;
    f.layer = layer;
    f.name = std::string(identifier(*p.symbol, simple(*p.symbol, "EXTERNALLY_DEFINED_SYMBOL", 2)[0]));
    f.color = symbolColour(style(symOcc, symStyled));
    f.patternX = p.axis.at.x;
    f.patternY = p.axis.at.y;
    f.patternAngle = p.axis.degrees();
    f.scaleX = p.scaleX;
    f.scaleY = p.scaleY;
    const StepInstance& repeat = deref(first, t[1]);
    const Values r = simple(repeat, "TWO_DIRECTION_REPEAT_FACTOR", 3);
    // Splits a VECTOR into angle and length: the angle comes from its direction's components, the
    // length from its own third parameter, so a direction that is not of unit length does not
    // change the length.
    auto vec = [&](const StepValue& v, double& length, double& angle) {
        const StepInstance& vi = deref(repeat, v);
        const Values e = simple(vi, "VECTOR", 3);
        const auto [dx, dy] = vector2(deref(vi, e[1]));
        angle = directionDegrees(dx, dy);
        length = real(vi, e[2]);
    };
    vec(r[1], f.vector1, f.vector1Angle);
    vec(r[2], f.vector2, f.vector2Angle);
    f.boundary = std::move(b);
    return f;
}

} // namespace tarvek::sxf::p21read

// What DxfStroke.h declares beside the entities: the placement, and the
// line types and layers (our dash patterns by name, another program's line
// types kept by name and dashes, the layer table read into the drawing's
// layers). The entities themselves are written and read by
// DxfStrokeKinds.cpp and the file of each family (DxfStrokeKit.h): those
// share private parts built on this header, which this file therefore does
// not include.

#include "platform/cadhost/engine/DxfStroke.h"

#include "platform/cadcore/CoreSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace tarvek::cad::dxfst {

// Declared in DxfStrokeKit.h for the blocks; defined here for the line
// types' names, which take the same characters.
// A block's name as DXF takes it: the characters symbol names may not hold
// as '_'.
std::string dxfStBlockName(const std::string& given)
{
    // Replacement is one '_' for one byte, so the length stays the same: "A/B*" becomes "A_B_".
    // Different names can meet in one result ("A/B" and "A:B" both give "A_B"), so the result
    // alone does not tell two names apart.
    std::string name;
    for (char c : given) {
        // The cast matters for bytes from 0x80 up: where char is signed they are negative, and
        // without it the test against 0x20 would turn each byte of a Japanese name into '_'.
        name += (c == '<' || c == '>' || c == '/' || c == '\\' || c == '"' || c == ':' || c == ';' || c == '?' ||
                 c == '*' || c == '|' || c == '=' || c == '`' || static_cast<unsigned char>(c) < 0x20)
                    ? '_'
                    : c;
    }
    return name;
}

} // namespace tarvek::cad::dxfst

namespace tarvek::cad {

using dxfst::dxfStBlockName;

DxfPlacement DxfPlacement::Of(const CoreSettings& settings, double scale, const CDPoint& paperOrigin,
                              const CDPoint& realOrigin)
{
    DxfPlacement p;
    p.scale = scale;
    p.paperOrigin = paperOrigin;
    p.realOrigin = realOrigin;
    p.divisor = settings.dxf_mm_m();
    // 1e-10 paper millimetres in the file's units, rounded down to a power
    // of ten.
    const double step = 1e-10 * p.Factor();
    // A factor that is zero, negative or not finite leaves the grid at 0, with which Snap gives
    // values back unchanged.
    if (std::isfinite(step) && step > 0.0) {
        // Worked through: scale 50 over divisor 1000 is a factor of 0.05, the step is 5e-12,
        // -log10 of it about 11.3, rounded up to 12, so the grid is 1e12 steps to the unit.
        // Rounding up keeps the grid at least as fine as the step.
        const double k = std::ceil(-std::log10(step));
        // Within these bounds the power of ten is neither infinite nor zero as a double.
        if (k >= -300.0 && k <= 300.0) {
            p.grid = std::pow(10.0, k);
        }
    }
    return p;
}

std::string GetLinTypeToDxf(int pattern, int what)
{
    static const char* const names[] = {"Continuous", "DASHED", "DOT", "DASHDOT", "DIVIDE"};
    static const char* const comments[] = {
        "Solid line",
        "- - - - - - - - - - - - - - - - - - - - -",
        "\xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5",
        "- \xEF\xBD\xA5 - \xEF\xBD\xA5 - \xEF\xBD\xA5 - \xEF\xBD\xA5 - \xEF\xBD\xA5 -",
        "- \xEF\xBD\xA5\xEF\xBD\xA5 - \xEF\xBD\xA5\xEF\xBD\xA5 - \xEF\xBD\xA5\xEF\xBD\xA5 -",
    };
    const int i = (pattern >= 0 && pattern <= 4) ? pattern : 0;
    return what == 1 ? comments[i] : names[i];
}

DxfLineType DxfLineTypeOfPattern(int pattern)
{
    // A throwaway line type, made only to ask the core for the dashes of the pattern, so that the
    // lengths are kept in one place.
    CLineType2 t("", pattern, 1, 0, 0, 0);
    DxfLineType lt;
    lt.name = GetLinTypeToDxf(pattern, 0);
    lt.description = GetLinTypeToDxf(pattern, 1);
    const auto segs = t.GetSegments();
    for (std::size_t i = 0; i < segs.size(); ++i) {
        // Segments alternate dash and gap, starting with a dash, all as plain lengths; DXF tells a
        // gap by its minus sign, so 6, 2 becomes 6, -2.
        lt.dashes.push_back(i % 2 == 0 ? segs[i] : -segs[i]);
    }
    return lt;
}

int DxfPatternOf(const DxfDatabase& db, const std::string& name)
{
    // Our names are tried before the file's table, so a file that defines DASHED with other dashes
    // still gets pattern 1.
    for (int p = 0; p <= 4; ++p) {
        if (DxfNameEqual(name, GetLinTypeToDxf(p, 0))) {
            return p;
        }
    }
    const DxfLineType* lt = db.FindLineType(name);
    // A name the file does not define, or one without dashes, is drawn solid.
    if (lt == nullptr || lt->dashes.empty()) {
        return 0;
    }
    const std::size_t n = lt->dashes.size();
    if (n <= 2) {
        const double dash = std::fabs(lt->dashes[0]);
        // A single dash counts as its own gap, which makes it pattern 2. With two, 12 and -3 give
        // 12 > 6 and pattern 1, while 3 and -3 give pattern 2, as does a dash of exactly twice its
        // gap.
        const double gap = n > 1 ? std::fabs(lt->dashes[1]) : dash;
        return dash > 2.0 * gap ? 1 : 2;
    }
    return n <= 4 ? 3 : 4;
}

int DxfLineWeightOf(const CLineType2& lineType)
{
    // Width numbers start at 1, the widths they index at 0. The small addition guards the cut to
    // an integer: 0.29 * 100 is 28.999999999999996 as a double and would otherwise come out as 28.
    return static_cast<int>(CLineType2::GetLogWidth(lineType.GetWidth() - 1) * 100.0 + 0.000001);
}

int DxfFindLineType(CLTypeArray& lineTypes, int pattern, int colorIndex, int lineWeight, const DxfLineType* foreign)
{
    const int width = lineWeight >= 0 ? CLineType2::WidthNumberFromMm(lineWeight / 100.0) : 1;
    std::vector<double> segments;
    if (foreign != nullptr) {
        // The drawing's line types hold gaps without a sign, so the signs go before comparing and
        // before a new entry is made.
        for (double d : foreign->dashes) {
            segments.push_back(std::fabs(d));
        }
    }
    for (int i = 0; i < lineTypes.GetSize(); ++i) {
        const CLineType2* t = lineTypes.GetLtype(i);
        const ColorRef c = t->GetColorSwitch() != 0 ? t->GetDispColor() : t->GetPrintColor();
        if (t->GetPattern() != pattern || t->GetWidth() != width || GetRGBToDxf(c) != colorIndex) {
            continue;
        }
        // The pattern number alone is not enough: a line type kept from another file also carries
        // one of the five numbers. Without `foreign`, only an entry that would be written under
        // the pattern's name is taken, so a plain DASHDOT does not pick up a CENTER.
        if (foreign == nullptr
                ? DxfLineTypeName(*t) == GetLinTypeToDxf(pattern, 0)
                : (t->GetName() == foreign->name &&
                   std::equal(segments.begin(), segments.end(), t->GetSegments().begin(), t->GetSegments().end()))) {
            return i;
        }
    }
    static const char* const names[] = {"直線", "破線", "点線", "1点鎖線", "2点鎖線"};
    const ColorRef rgb = CLineType::GetDxfRGB(colorIndex == 7 ? 7 : colorIndex);
    // 7 is black on paper and white on screen.
    const ColorRef print = colorIndex == 7 ? 0x000000 : rgb;
    if (foreign != nullptr) {
        return lineTypes.AddLineType(CLineType2(foreign->name, pattern, width, CLineType2::GetLogWidth(width - 1),
                                                print, rgb, static_cast<int>(segments.size()), segments, 0));
    }
    return lineTypes.AddLineType(
        CLineType2(names[pattern >= 0 && pattern <= 4 ? pattern : 0], pattern, width, print, rgb, 0));
}

std::string DxfLineTypeName(const CLineType2& lineType)
{
    const std::string ofPattern = GetLinTypeToDxf(lineType.GetPattern(), 0);
    if (lineType.GetName().empty()) {
        return ofPattern;
    }
    // The dashes of the five patterns, made once: every entity asks.
    static const std::array<std::vector<double>, 5> patterns = [] {
        std::array<std::vector<double>, 5> out;
        for (int p = 0; p <= 4; ++p) {
            const CLineType2 plain("", p, 1, 0, 0, 0);
            out[static_cast<std::size_t>(p)].assign(plain.GetSegments().begin(), plain.GetSegments().end());
        }
        return out;
    }();
    const int p = lineType.GetPattern() >= 0 && lineType.GetPattern() <= 4 ? lineType.GetPattern() : 0;
    const auto own = lineType.GetSegments();
    const std::vector<double>& plain = patterns[static_cast<std::size_t>(p)];
    // Lengths and values must match exactly; a line type with the pattern's own dashes is written
    // under the pattern's name, whatever it is called here.
    if (std::equal(own.begin(), own.end(), plain.begin(), plain.end())) {
        return ofPattern;
    }
    return dxfStBlockName(lineType.GetName());
}

DxfLineType DxfLineTypeOf(const CLineType2& lineType)
{
    const std::string name = DxfLineTypeName(lineType);
    // The name tells which case DxfLineTypeName chose, so the entry and the name on the entities
    // agree.
    if (name == GetLinTypeToDxf(lineType.GetPattern(), 0)) {
        return DxfLineTypeOfPattern(lineType.GetPattern());
    }
    DxfLineType lt;
    lt.name = name;
    const auto segs = lineType.GetSegments();
    for (std::size_t i = 0; i < segs.size(); ++i) {
        lt.dashes.push_back(i % 2 == 0 ? segs[i] : -segs[i]);
    }
    return lt;
}

const DxfLineType* DxfForeignLineType(const DxfDatabase& db, const std::string& name)
{
    for (int p = 0; p <= 4; ++p) {
        if (DxfNameEqual(name, GetLinTypeToDxf(p, 0))) {
            return nullptr;
        }
    }
    const DxfLineType* lt = db.FindLineType(name);
    // For a line type with too many dashes the null makes DxfFindLineType fall back to the plain
    // pattern that DxfPatternOf picks.
    if (lt == nullptr || lt->dashes.empty() || lt->dashes.size() > static_cast<std::size_t>(CLineType2::kMaxSegments)) {
        return nullptr;
    }
    return lt;
}

int SetFromDxf(CLayerActivation& layers, const DxfDatabase& db, CLTypeArray& lineTypes, int maxLayers)
{
    const int limit = std::min(maxLayers, layers.GetCount());
    std::vector<int> slotOf(db.layers.size(), -1);
    std::vector<bool> taken(static_cast<std::size_t>(layers.GetCount()), false);
    // Matches by name come first, over the whole table. With file layers A, B and a drawing whose
    // layer 0 is B, B keeps 0 and A takes 1; in a single pass A could take 0 before B is looked
    // at.
    for (std::size_t i = 0; i < db.layers.size(); ++i) {
        const int k = layers.GetLayerIndex(db.layers[i].name);
        // A second file layer matching the same slot, or a match at or beyond the limit, is left
        // for the next pass.
        if (k >= 0 && k < limit && !taken[static_cast<std::size_t>(k)]) {
            slotOf[i] = k;
            taken[static_cast<std::size_t>(k)] = true;
        }
    }
    int free = 0;
    for (std::size_t i = 0; i < db.layers.size(); ++i) {
        if (slotOf[i] >= 0) {
            continue;
        }
        while (free < limit && taken[static_cast<std::size_t>(free)]) {
            ++free;
        }
        // Slots have run out: the remaining unmatched layers keep -1, are skipped below and are
        // not counted.
        if (free >= limit) {
            break;
        }
        slotOf[i] = free;
        taken[static_cast<std::size_t>(free)] = true;
    }
    int count = 0;
    // Names are changed only now, after all lookups, since GetLayerIndex searches the very names
    // that SetLayerName replaces.
    for (std::size_t i = 0; i < db.layers.size(); ++i) {
        if (slotOf[i] < 0) {
            continue;
        }
        const DxfLayer& l = db.layers[i];
        const int k = slotOf[i];
        layers.SetLayerName(k, l.name, l.name);
        layers.SetVisible(k, (l.off || l.frozen) ? 0 : 1);
        layers.SetEnable(k, l.locked ? 0 : 1);
        // This may add to lineTypes; a later layer of the same line type, colour and width can
        // then find that entry instead of adding another.
        layers.SetDependLinetypeId(k, DxfFindLineType(lineTypes, DxfPatternOf(db, l.lineType), l.color, l.lineWeight,
                                                      DxfForeignLineType(db, l.lineType)));
        ++count;
    }
    return count;
}

} // namespace tarvek::cad

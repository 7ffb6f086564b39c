// A .p21 drawing read: its notable instances found, each feature told
// apart by its chain and handed to the reading of its kind.

#include "platform/sxf/P21File.h"
#include "platform/sxf/P21Reading.h"

namespace tarvek::sxf::p21read {

SxfDocument P21Reader::run()
{
    doc_.header = file_.header;
    tables();
    const StepInstance* sheet = nullptr;
    for (const StepInstance* notable : notable_) {
        const StepInstance& inst = *notable;
        if (isA(inst, "DRAWING_SHEET_REVISION")) {
            if (sheet != nullptr) {
                fail(inst, "a second DRAWING_SHEET_REVISION (a drawing has one sheet)");
            }
            sheet = &inst;
        }
    }
    if (sheet == nullptr) {
        fail(file_.instances.empty() ? nullptr : &file_.instances.back(), "no DRAWING_SHEET_REVISION");
    }
    layers();
    assemblies();
    readSheet(*sheet);
    titleBlock(*sheet);
    if (const std::optional<SxfBreach> breach = checkDocument(doc_)) {
        fail(sheet, breach->what);
    }
    return std::move(doc_);
}

// The refusals are kept out of the way of the checks that make them,
// which a walk of a large file asks millions of times: the checks stay
// small enough to be compiled into their callers.
[[noreturn, gnu::cold, gnu::noinline]] void P21Reader::fail(const StepInstance* inst, const std::string& what) const
{
    std::string message = "STEP file " + std::string(name_);
    if (inst != nullptr) {
        message += ", line " + std::to_string(inst->line) + ", #" + std::to_string(inst->id);
    }
    throw VbError(VbError::kInvalidFileFormat, message + ": " + what);
}

[[noreturn, gnu::cold, gnu::noinline]] void P21Reader::fail(const StepInstance& inst, const std::string& what) const
{
    fail(&inst, what);
}

[[noreturn, gnu::cold, gnu::noinline]] void P21Reader::fail(const StepInstance& inst, const char* what) const
{
    fail(&inst, std::string(what));
}

[[noreturn, gnu::cold, gnu::noinline]] void P21Reader::notA(const StepInstance& inst, Asked entity) const
{
    fail(inst, "a " + std::string(entity.text()) + " expected, not " + describe(inst));
}

[[noreturn, gnu::cold, gnu::noinline]] void P21Reader::paramCount(const StepInstance& inst, Asked entity,
                                                                  std::size_t count, std::size_t params) const
{
    fail(inst, std::string(entity.text()) + " with " + std::to_string(count) + " parameters, where it has " +
                   std::to_string(params));
}

// The instances the passes over the whole file look at, in file order:
// the simple ones of the entities they look for and the complex ones
// holding a curve occurrence. Of two million instances some hundred
// thousand; the passes then walk these alone and decide as before.
//
// The walk reads the entity table alone, which holds the instances'
// entities in their order: an entity of a name looked for is then
// placed in its instance, which a drawing's hundred thousand such
// entities find at once (see instanceOf), and the instance table's
// millions of rows are left untouched.
void P21Reader::notables()
{
    static constexpr std::string_view kLookedFor[] = {"DRAWING_SHEET_REVISION",
                                                      "DRAUGHTING_PRE_DEFINED_COLOUR",
                                                      "COLOUR_RGB",
                                                      "DRAUGHTING_PRE_DEFINED_CURVE_FONT",
                                                      "CURVE_STYLE_FONT",
                                                      "LENGTH_MEASURE_WITH_UNIT",
                                                      "EXTERNALLY_DEFINED_TEXT_FONT",
                                                      "INVISIBILITY",
                                                      "PRESENTATION_LAYER_ASSIGNMENT",
                                                      "DRAUGHTING_SUBFIGURE_REPRESENTATION",
                                                      "DRAUGHTING_TITLE",
                                                      "CONTRACT",
                                                      "CALENDAR_DATE",
                                                      "DRAUGHTING_ORGANIZATION_ASSIGNMENT"};
    // By name: 1 kept as a simple instance's, 2 kept in a complex one.
    constexpr char kSimple = 1;
    constexpr char kInComplex = 2;
    std::vector<char> wanted(file_.names.size(), 0);
    for (std::size_t k = 0; k < file_.names.size(); ++k) {
        for (const std::string_view name : kLookedFor) {
            wanted[k] = wanted[k] != 0 || file_.names[k] == name ? kSimple : 0;
        }
        if (file_.names[k] == "ANNOTATION_CURVE_OCCURRENCE") {
            wanted[k] = kInComplex;
        }
    }
    const std::vector<StepEntity>& entities = file_.entityStore;
    std::size_t next = 0;   // the first instance past the last entity placed
    std::size_t nextAt = 0; // and its first entity
    const StepInstance* last = nullptr;
    auto place = [&](std::size_t j, char w) {
        if (w == 0) {
            return;
        }
        if (j >= nextAt) {
            next = instanceOf(j, next, nextAt) + 1;
            nextAt = file_.instances[next - 1].firstEntity + std::size_t{file_.instances[next - 1].entityCount};
        }
        const StepInstance& i = file_.instances[next - 1];
        if (i.complex ? w == kInComplex && last != &i : w == kSimple) {
            notable_.push_back(&i);
            last = &i;
        }
    };
    // Four entities a step: of a drawing's some thirty entities one is
    // looked for, and most steps ask one question for four.
    const std::size_t n = entities.size();
    std::size_t j = 0;
    for (; j + 4 <= n; j += 4) {
        const char w0 = wanted[entities[j].name];
        const char w1 = wanted[entities[j + 1].name];
        const char w2 = wanted[entities[j + 2].name];
        const char w3 = wanted[entities[j + 3].name];
        if ((w0 | w1 | w2 | w3) == 0) [[likely]] {
            continue;
        }
        place(j, w0);
        place(j + 1, w1);
        place(j + 2, w2);
        place(j + 3, w3);
    }
    for (; j < n; ++j) {
        place(j, wanted[entities[j].name]);
    }
}

// The place of the instance holding entity `j`, the last whose entities
// start at or before it, looked for from place `from` on, where the
// instances start at entity `fromEntity`. Each instance holds one
// entity or more, so the instance is at most as many places on as the
// entity: with no complex instance between, exactly there.
std::size_t P21Reader::instanceOf(std::size_t j, std::size_t from, std::size_t fromEntity) const
{
    const std::vector<StepInstance>& all = file_.instances;
    auto startsAfter = [&](std::size_t k) { return all[k].firstEntity > j; };
    std::size_t hi = std::min(all.size(), from + (j - fromEntity) + 1); // the target is below hi
    const std::size_t guess = hi - 1;
    if (!startsAfter(guess) && (guess + 1 == all.size() || startsAfter(guess + 1))) {
        return guess;
    }
    std::size_t lo = from;
    if (!startsAfter(guess)) {
        lo = guess + 1; // only where an instance held no entity
        hi = all.size();
    }
    // The first place in [lo, hi) whose entities start after j, less one.
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (startsAfter(mid)) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo - 1;
}

// A member of the sheet or of a composite figure, by the partials of its
// occurrence or callout.
SxfFeature P21Reader::member(const StepInstance& occ)
{
    if (!occ.complex) {
        fail(occ, "an annotation occurrence expected, not " + describe(occ));
    }
    if (has(occ, "DRAUGHTING_CALLOUT")) {
        if (has(occ, "LEADER_DIRECTED_CALLOUT")) {
            return leader(occ);
        }
        if (has(occ, "DIMENSION_CURVE_DIRECTED_CALLOUT")) {
            return dimension(occ);
        }
        fail(occ, "the callout " + describe(occ) + " is not one of a dimension or a leader");
    }
    const std::size_t partials = occ.entityCount;
    const Values styled = partial(occ, "STYLED_ITEM", 2);
    const StepInstance& item = deref(occ, styled[1]);
    if (partials == 6 && has(occ, "ANNOTATION_CURVE_OCCURRENCE")) {
        CurveAttr attr = styleOf(occ, styled);
        attr.layer = layerOf(occ);
        if (isA(item, "COMPOSITE_CURVE")) {
            fail(occ, "a composite curve among the members of a figure or the sheet");
        }
        return curve(item, attr);
    }
    if (partials == 6 && has(occ, "ANNOTATION_TEXT_OCCURRENCE")) {
        int layer = 0;
        int color = 0;
        TextBlock b = textOf(occ, layer, color);
        return TextString{layer, color, std::move(b)};
    }
    if (partials == 6 && has(occ, "ANNOTATION_FILL_AREA_OCCURRENCE")) {
        return hatch(occ, styled, item);
    }
    if (partials == 7 && has(occ, "ANNOTATION_SUBFIGURE_OCCURRENCE")) {
        return placement(occ, item);
    }
    if (partials == 6 && has(occ, "ANNOTATION_SYMBOL_OCCURRENCE")) {
        return symbol(occ, styled, item);
    }
    fail(occ, "the chain " + describe(occ) + " is not one of an SXF feature");
}

} // namespace tarvek::sxf::p21read

namespace tarvek::sxf {

namespace {

using p21read::P21Reader;

SxfDocument readStep(StepFile file, std::string_view fileName)
{
    try {
        return P21Reader(std::move(file), fileName).run();
    } catch (const std::invalid_argument& e) {
        // A value the reader's checks let through but no drawing holds (a
        // text's base point moved beyond the number forms).
        throw VbError(VbError::kInvalidFileFormat, "STEP file " + std::string(fileName) + ": " + e.what());
    }
}

} // namespace

SxfDocument readP21(std::string_view bytes, std::string_view fileName)
{
    return readStep(readStepFile(bytes, fileName), fileName);
}

SxfDocument loadP21(const std::filesystem::path& path, std::string_view fileName)
{
    return readStep(loadStepFile(path, fileName), fileName);
}

SxfDocument loadP21(const std::filesystem::path& path)
{
    return loadP21(path, path.string());
}

} // namespace tarvek::sxf

#include "platform/sxf/P21File.h"
#include "platform/sxf/P21Names.h"
#include "platform/sxf/StepFile.h"
#include "platform/sxf/SxfNumbers.h"
#include "platform/sxf/SxfRules.h"

#include "common/VbError.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

namespace tarvek::sxf {

namespace {

using Kind = StepValue::Kind;

// The number a text of n / 10^decimals reads back as: both exact doubles
// (n below 2^50, 10^decimals to 10^22), so the one rounding of the
// division is the one rounding of the decimal reading.
double readBack(bool negative, std::uint64_t n, int decimals)
{
    const double r = static_cast<double>(n) / kTens[static_cast<std::size_t>(decimals)];
    return negative && n != 0 ? -r : r;
}

// A value in the form the feature-comment file would give it, so that the
// two files of one drawing read into equal documents: the number its text
// reads back as, worked out without the text for the numbers of a drawing
// (the text's own way for the rest, and for the refusal of a number beyond
// any drawing).
double asLength(double v)
{
    std::uint64_t n = 0;
    if (std::fabs(v) < kMaxMagnitude && scaledDigits(std::fabs(v), 6, n)) {
        return readBack(std::signbit(v), n, 6);
    }
    return *parseReal(formatLength(v));
}
double asAngle(double v)
{
    constexpr int kDigits = 15;
    const double a = std::fabs(v);
    if (a < kMaxMagnitude) {
        int whole = 1;
        for (double m = a; m >= 10 && whole < kDigits; m /= 10) {
            ++whole;
        }
        // Where rounding carries into one more integer digit (9.99… to
        // 10.0…), the text has a decimal fewer, but its number is the same
        // power of ten.
        const int decimals = kDigits - whole;
        std::uint64_t n = 0;
        if (scaledDigits(a, decimals, n)) {
            return readBack(std::signbit(v), n, decimals);
        }
    }
    return *parseReal(formatAngle(v));
}

double normalised(double d)
{
    if (d < 0 && d > -1e-9) {
        return 0;
    }
    return d < 0 ? d + 360 : d;
}

// The file keeps an angle in radians to fifteen digits, fewer than the
// degrees of the feature-comment file need; of the degree values the
// radians could have come from, the one of fewest decimals is the one the
// writer had (30° is written 0.52359877559830 and read back as 30, not
// 30.0000000000001).
template <class Reproduces> double snapped(double d, Reproduces reproduces)
{
    for (int decimals = 0; decimals <= 13; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const double c = asAngle(normalised(std::round(d * scale) / scale));
        if (reproduces(c * std::numbers::pi / 180.0)) {
            return c;
        }
    }
    return asAngle(normalised(d));
}

// A drawing holds a few angles many thousand times over (texts square to
// the sheet, arcs of one template), and the snapping above formats each
// candidate: the answers for the last angles seen are kept by their bits.
// The functions are pure, so a kept answer is the answer.
template <std::size_t N> struct AngleMemo {
    struct Slot {
        std::uint64_t a = 0, b = 0;
        double degrees = 0;
        bool kept = false;
    };
    std::array<Slot, N> slots{};
    template <class Work> double operator()(double x, double y, Work work)
    {
        const auto a = std::bit_cast<std::uint64_t>(x);
        const auto b = std::bit_cast<std::uint64_t>(y);
        Slot& slot =
            slots[((a ^ (a >> 29) ^ (b * 0x9E3779B97F4A7C15ULL) ^ (b >> 31)) * 0xBF58476D1CE4E5B9ULL >> 40) % N];
        if (!slot.kept || slot.a != a || slot.b != b) {
            slot = {a, b, work(), true};
        }
        return slot.degrees;
    }
};

double degreesOnce(double radians)
{
    const std::string written = formatAngle(radians);
    return snapped(radians * 180.0 / std::numbers::pi, [&](double r) {
        return formatAngle(r) == written || formatAngle(r - 2 * std::numbers::pi) == written;
    });
}

double degrees(double radians)
{
    thread_local AngleMemo<256> memo;
    return memo(radians, 0.0, [&] { return degreesOnce(radians); });
}

// The angle of a direction written as its cosine and sine. Where no angle
// of the forms snapped tries writes the file's digits (a direction another
// program wrote, or one changed by hand: a cosine near 1 moves less than
// its last digit for the last digit of the degrees), the angle is the one
// that the direction it writes reads back as, so that the drawing saved
// and read again keeps its angles and writes the same file.
constexpr int kSettles = 3;

double directionDegreesOnce(double cosine, double sine)
{
    double d = 0;
    for (int settle = 0; settle < kSettles; ++settle) {
        const std::string c = formatAngle(cosine);
        const std::string s = formatAngle(sine);
        auto reproduces = [&](double r) { return formatAngle(std::cos(r)) == c && formatAngle(std::sin(r)) == s; };
        d = snapped(std::atan2(sine, cosine) * 180.0 / std::numbers::pi, reproduces);
        const double r = d * std::numbers::pi / 180.0;
        if (reproduces(r)) {
            break;
        }
        cosine = std::cos(r);
        sine = std::sin(r);
    }
    return d;
}

double directionDegrees(double cosine, double sine)
{
    thread_local AngleMemo<256> memo;
    return memo(cosine, sine, [&] { return directionDegreesOnce(cosine, sine); });
}

using Values = std::span<const StepValue>;

// An axis placement: its location and its direction as written (+X where
// it has none).
struct Axis {
    SxfPoint at;
    double dx = 1, dy = 0;
    bool directed = false;
    double degrees() const { return directed ? directionDegrees(dx, dy) : 0.0; }
};

// The text a dimension or leader carries when its flag is 0: no font, no
// string, as the standards body's library writes it.
DimText noText()
{
    DimText t;
    t.text.font = -1;
    return t;
}

// The tables an entry's code belongs to, kept apart in one vector by
// thousands.
enum class Table { Colour = 0, LineType = 1000, Width = 2000, Font = 3000 };

// The entities and types the reader asks for. A name in the reader's calls
// is its place in this table, found as the reader is compiled, and a file's
// code for it is looked up once: the millions of questions a walk of a
// large file asks are then answered by comparing numbers, not names.
inline constexpr std::array<std::string_view, 93> kAskedNames = {
    "ANGULAR_DIMENSION",
    "ANNOTATION_CURVE_OCCURRENCE",
    "ANNOTATION_FILL_AREA",
    "ANNOTATION_FILL_AREA_OCCURRENCE",
    "ANNOTATION_SUBFIGURE_OCCURRENCE",
    "ANNOTATION_SYMBOL_OCCURRENCE",
    "ANNOTATION_TEXT_OCCURRENCE",
    "AXIS2_PLACEMENT_2D",
    "BEZIER_CURVE",
    "BOX_SLANT_ANGLE",
    "CALENDAR_DATE",
    "CARTESIAN_POINT",
    "CIRCLE",
    "CLOTHOID",
    "COLOUR_RGB",
    "COMPOSITE_CURVE",
    "COMPOSITE_CURVE_SEGMENT",
    "CONTRACT",
    "CONTRACT_TYPE",
    "CURVE_DIMENSION",
    "CURVE_STYLE",
    "CURVE_STYLE_FONT",
    "CURVE_STYLE_FONT_PATTERN",
    "DEFINED_SYMBOL",
    "DIAMETER_DIMENSION",
    "DIMENSION_CURVE",
    "DIMENSION_CURVE_DIRECTED_CALLOUT",
    "DIMENSION_CURVE_TERMINATOR",
    "DIRECTION",
    "DRAUGHTING_CALLOUT",
    "DRAUGHTING_DRAWING_REVISION",
    "DRAUGHTING_ORGANIZATION_ASSIGNMENT",
    "DRAUGHTING_PRE_DEFINED_COLOUR",
    "DRAUGHTING_PRE_DEFINED_CURVE_FONT",
    "DRAUGHTING_SUBFIGURE_REPRESENTATION",
    "DRAUGHTING_TITLE",
    "DRAWING_DEFINITION",
    "DRAWING_SHEET_REVISION",
    "ELLIPSE",
    "EXTERNALLY_DEFINED_HATCH_STYLE",
    "EXTERNALLY_DEFINED_SYMBOL",
    "EXTERNALLY_DEFINED_TEXT_FONT",
    "FILL_AREA_STYLE",
    "FILL_AREA_STYLE_COLOUR",
    "FILL_AREA_STYLE_HATCHING",
    "FILL_AREA_STYLE_TILES",
    "FILL_AREA_STYLE_TILE_SYMBOL_WITH_STYLE",
    "GEOMETRIC_REPRESENTATION_CONTEXT",
    "GLOBAL_UNIT_ASSIGNED_CONTEXT",
    "IDENTIFIER",
    "INVISIBILITY",
    "LEADER_CURVE",
    "LEADER_DIRECTED_CALLOUT",
    "LEADER_TERMINATOR",
    "LENGTH_MEASURE",
    "LENGTH_MEASURE_WITH_UNIT",
    "LENGTH_UNIT",
    "LINE",
    "LINEAR_DIMENSION",
    "MAPPED_ITEM",
    "NAMED_UNIT",
    "ONE_DIRECTION_REPEAT_FACTOR",
    "ORGANIZATION",
    "ORGANIZATION_ROLE",
    "PARAMETER_VALUE",
    "PLANAR_BOX",
    "PLANAR_EXTENT",
    "PLANE_ANGLE_UNIT",
    "POLYLINE",
    "POSITIVE_LENGTH_MEASURE",
    "PRESENTATION_LAYER_ASSIGNMENT",
    "PRESENTATION_STYLE_ASSIGNMENT",
    "PRE_DEFINED_POINT_MARKER_SYMBOL",
    "PRE_DEFINED_TERMINATOR_SYMBOL",
    "PROJECTION_CURVE",
    "RADIUS_DIMENSION",
    "REPRESENTATION_CONTEXT",
    "REPRESENTATION_ITEM",
    "SI_UNIT",
    "STRUCTURED_DIMENSION_CALLOUT",
    "STYLED_ITEM",
    "SYMBOL_COLOUR",
    "SYMBOL_REPRESENTATION_MAP",
    "SYMBOL_STYLE",
    "SYMBOL_TARGET",
    "TEXT_LITERAL_WITH_EXTENT",
    "TEXT_STYLE",
    "TEXT_STYLE_FOR_DEFINED_FONT",
    "TEXT_STYLE_WITH_BOX_CHARACTERISTICS",
    "TEXT_STYLE_WITH_SPACING",
    "TRIMMED_CURVE",
    "TWO_DIRECTION_REPEAT_FACTOR",
    "VECTOR",
};

consteval std::uint32_t askedIndex(std::string_view name)
{
    for (std::size_t i = 0; i < kAskedNames.size(); ++i) {
        if (kAskedNames[i] == name) {
            return static_cast<std::uint32_t>(i);
        }
    }
    throw "a name missing from kAskedNames"; // stops the compiler
}

// A name the reader asks for, written as its literal at the call.
struct Asked {
    std::uint32_t index;
    consteval Asked(const char* name) : index(askedIndex(name)) {} // NOLINT(google-explicit-constructor)
    std::string_view text() const { return kAskedNames[index]; }
};

class P21Reader {
public:
    P21Reader(StepFile file, std::string_view fileName) : file_(std::move(file)), name_(fileName)
    {
        const std::size_t n = file_.instances.size();
        layerOf_.assign(n, -1);
        asked_.fill(StepFile::kNoInstance);
        for (std::size_t k = 0; k < file_.names.size(); ++k) {
            for (std::size_t i = 0; i < kAskedNames.size(); ++i) {
                if (file_.names[k] == kAskedNames[i]) {
                    asked_[i] = static_cast<std::uint32_t>(k);
                }
            }
        }
        notables();
    }

    SxfDocument run()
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

private:
    // The refusals are kept out of the way of the checks that make them,
    // which a walk of a large file asks millions of times: the checks stay
    // small enough to be compiled into their callers.
    [[noreturn, gnu::cold, gnu::noinline]] void fail(const StepInstance* inst, const std::string& what) const
    {
        std::string message = "STEP file " + std::string(name_);
        if (inst != nullptr) {
            message += ", line " + std::to_string(inst->line) + ", #" + std::to_string(inst->id);
        }
        throw VbError(VbError::kInvalidFileFormat, message + ": " + what);
    }
    [[noreturn, gnu::cold, gnu::noinline]] void fail(const StepInstance& inst, const std::string& what) const
    {
        fail(&inst, what);
    }
    [[noreturn, gnu::cold, gnu::noinline]] void fail(const StepInstance& inst, const char* what) const
    {
        fail(&inst, std::string(what));
    }
    [[noreturn, gnu::cold, gnu::noinline]] void notA(const StepInstance& inst, Asked entity) const
    {
        fail(inst, "a " + std::string(entity.text()) + " expected, not " + describe(inst));
    }
    [[noreturn, gnu::cold, gnu::noinline]] void paramCount(const StepInstance& inst, Asked entity, std::size_t count,
                                                           std::size_t params) const
    {
        fail(inst, std::string(entity.text()) + " with " + std::to_string(count) + " parameters, where it has " +
                       std::to_string(params));
    }

    std::size_t at(const StepInstance& inst) const { return file_.indexOf(inst); }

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
    void notables()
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
    std::size_t instanceOf(std::size_t j, std::size_t from, std::size_t fromEntity) const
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

    // The name of an instance's first (for a simple one, only) entity.
    std::string_view head(const StepInstance& inst) const { return file_.name(file_.entities(inst)[0]); }

    // The file's code for a name (kNoInstance, no name's, where the file
    // holds none of it).
    std::uint32_t code(Asked name) const { return asked_[name.index]; }

    // Whether an instance is simple and of this entity.
    bool isA(const StepInstance& inst, Asked entity) const
    {
        return !inst.complex && file_.entities(inst)[0].name == code(entity);
    }

    bool has(const StepInstance& inst, Asked entity) const
    {
        for (const StepEntity& e : file_.entities(inst)) {
            if (e.name == code(entity)) {
                return true;
            }
        }
        return false;
    }

    // The parameters of an instance's one simple entity, of this name and count.
    Values simple(const StepInstance& inst, Asked entity, std::size_t params) const
    {
        if (!isA(inst, entity)) [[unlikely]] {
            notA(inst, entity);
        }
        const Values p = file_.params(file_.entities(inst)[0]);
        if (p.size() != params) [[unlikely]] {
            paramCount(inst, entity, p.size(), params);
        }
        return p;
    }

    Values partial(const StepInstance& inst, Asked entity, std::size_t params) const
    {
        for (const StepEntity& e : file_.entities(inst)) {
            if (e.name == code(entity)) {
                const Values p = file_.params(e);
                if (p.size() != params) [[unlikely]] {
                    paramCount(inst, entity, p.size(), params);
                }
                return p;
            }
        }
        notA(inst, entity);
    }

    std::string describe(const StepInstance& inst) const
    {
        std::string s;
        for (const StepEntity& e : file_.entities(inst)) {
            s += (s.empty() ? "" : " ") + std::string(file_.name(e));
        }
        return inst.complex ? "(" + s + ")" : s;
    }

    const StepInstance& deref(const StepInstance& from, const StepValue& v) const
    {
        if (v.kind != Kind::Reference) {
            fail(from, "a reference expected");
        }
        return file_.referenced(v);
    }

    // A unit that the widths and the contexts name is the one complex
    // instance of three parts the format gives it, millimetres or radians:
    // one that has lost a part, or gained one, no longer says what the
    // numbers measure in.
    void unit(const StepInstance& from, const StepValue& v, Asked kind) const
    {
        const StepInstance& u = deref(from, v);
        const bool length = kind.index == Asked("LENGTH_UNIT").index;
        const char* const whole = length ? "(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.))"
                                         : "(NAMED_UNIT(*) PLANE_ANGLE_UNIT() SI_UNIT($,.RADIAN.))";
        auto enumerated = [&](const StepValue& e, std::string_view name) {
            return e.kind == Kind::Enumeration && file_.text(e) == name;
        };
        const bool sound = u.complex && file_.entities(u).size() == 3 && has(u, kind) && has(u, "NAMED_UNIT") &&
                           has(u, "SI_UNIT") && partial(u, kind, 0).empty() &&
                           partial(u, "NAMED_UNIT", 1)[0].kind == Kind::Derived;
        if (!sound) {
            fail(u, std::string("a unit that is not ") + whole + ", but " + describe(u));
        }
        const Values si = partial(u, "SI_UNIT", 2);
        const bool named = length ? enumerated(si[0], "MILLI") && enumerated(si[1], "METRE")
                                  : si[0].kind == Kind::Unset && enumerated(si[1], "RADIAN");
        if (!named) {
            fail(u, std::string("a unit that is not ") + whole);
        }
    }

    // A figure's or the sheet's context: two dimensions, in one unit of
    // angle and one of length.
    void context(const StepInstance& from, const StepValue& v) const
    {
        const StepInstance& c = deref(from, v);
        const Values g = partial(c, "GEOMETRIC_REPRESENTATION_CONTEXT", 1);
        if (g[0].kind != Kind::Integer || g[0].integer != 2) {
            fail(c, "a context of other than two dimensions");
        }
        (void)partial(c, "REPRESENTATION_CONTEXT", 2);
        const Values units = list(c, partial(c, "GLOBAL_UNIT_ASSIGNED_CONTEXT", 1)[0], 2);
        if (units.size() != 2) {
            fail(c, "a context of " + std::to_string(units.size()) + " units, not an angle's and a length's");
        }
        // The library writes the angle's first; either order says the same.
        const bool lengthFirst = has(deref(c, units[0]), "LENGTH_UNIT");
        unit(c, units[lengthFirst ? 1 : 0], "PLANE_ANGLE_UNIT");
        unit(c, units[lengthFirst ? 0 : 1], "LENGTH_UNIT");
    }

    // Beyond kMaxMagnitude no coordinate, length or scale is a drawing's.
    double real(const StepInstance& inst, const StepValue& v) const
    {
        double r = 0;
        if (v.kind == Kind::Real) {
            r = v.real;
        } else if (v.kind == Kind::Integer) {
            r = static_cast<double>(v.integer);
        } else {
            fail(inst, "a number expected");
        }
        if (!(std::fabs(r) < kMaxMagnitude)) {
            fail(inst, "a number beyond any drawing");
        }
        return r;
    }

    // Degrees from radians of one turn at most either way.
    double angleOf(const StepInstance& inst, double radians) const
    {
        if (!(std::fabs(radians) <= 2 * std::numbers::pi + 1e-9)) {
            fail(inst, "an angle of more than one turn");
        }
        return degrees(radians);
    }

    int integer(const StepInstance& inst, const StepValue& v) const
    {
        if (v.kind != Kind::Integer || v.integer < -1000000 || v.integer > 1000000) {
            fail(inst, "a whole number expected");
        }
        return static_cast<int>(v.integer);
    }

    std::string_view text(const StepInstance& inst, const StepValue& v) const
    {
        if (v.kind != Kind::String) {
            fail(inst, "a string expected");
        }
        return file_.text(v);
    }

    [[noreturn, gnu::cold, gnu::noinline]] void notAList(const StepInstance& inst, std::size_t min) const
    {
        fail(inst, "a list of at least " + std::to_string(min) + " values expected");
    }
    Values list(const StepInstance& inst, const StepValue& v, std::size_t min) const
    {
        const Values items = file_.items(v);
        if (v.kind != Kind::List || items.size() < min) [[unlikely]] {
            notAList(inst, min);
        }
        return items;
    }

    // The value of a typed parameter such as POSITIVE_LENGTH_MEASURE(0.25).
    [[noreturn, gnu::cold, gnu::noinline]] void notTyped(const StepInstance& inst, Asked type) const
    {
        fail(inst, "a " + std::string(type.text()) + " expected");
    }
    double typed(const StepInstance& inst, const StepValue& v, Asked type) const
    {
        if (v.kind != Kind::Typed || v.type != code(type)) [[unlikely]] {
            notTyped(inst, type);
        }
        return real(inst, file_.items(v)[0]);
    }

    std::string_view identifier(const StepInstance& inst, const StepValue& v) const
    {
        if (v.kind != Kind::Typed || v.type != code("IDENTIFIER")) {
            fail(inst, "an IDENTIFIER expected");
        }
        return text(inst, file_.items(v)[0]);
    }

    bool logical(const StepInstance& inst, const StepValue& v) const
    {
        const std::string_view t = file_.text(v);
        if (v.kind != Kind::Enumeration || (t != "T" && t != "F")) {
            fail(inst, ".T. or .F. expected");
        }
        return t == "T";
    }

    // A table may not grow beyond its limit; checked before the entry is kept.
    template <class T>
    void room(const StepInstance& inst, const std::vector<T>& table, std::size_t limit, std::string_view what) const
    {
        if (table.size() >= limit) {
            fail(inst, "more than " + std::to_string(limit) + " " + std::string(what));
        }
    }

    void tables()
    {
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
                if (code == 0 || code > 8) {
                    fail(inst, "\"" + name + "\" is not a pre-defined colour of this form");
                }
                room(inst, doc_.preColours, 16, "pre-defined colours");
                doc_.preColours.push_back(name);
                keepCode(inst, static_cast<int>(Table::Colour) + code);
            } else if (e == "COLOUR_RGB") {
                const Values c = simple(inst, "COLOUR_RGB", 4);
                const std::string name(text(inst, c[0]));
                int rgb[3];
                for (std::size_t k = 0; k < 3; ++k) {
                    const double v = real(inst, c[k + 1]);
                    if (!(v >= 0 && v <= 1)) {
                        fail(inst, "a colour component outside 0 to 1");
                    }
                    rgb[k] = static_cast<int>(std::lround(v * 255));
                }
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
                    t.pitches.push_back(real(pattern, pe[0]));
                    t.pitches.push_back(real(pattern, pe[1]));
                }
                doc_.userLineTypes.push_back(std::move(t));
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
                keepCode(inst, static_cast<int>(Table::Font) + static_cast<int>(doc_.fonts.size()));
            }
        }
        const SxfCodes codes(doc_);
        for (std::size_t i = 0; i < widthAt.size(); ++i) {
            keepCode(file_.instances[widthAt[i]], static_cast<int>(Table::Width) + codes.widthCode(i));
        }
    }

    // Layers in their order, the placements' dummy layer aside (layer 0);
    // hidden layers and hidden composite curves from INVISIBILITY.
    void layers()
    {
        std::vector<bool> hidden(file_.instances.size(), false);
        for (const StepInstance* notable : notable_) {
            const StepInstance& inst = *notable;
            if (isA(inst, "INVISIBILITY")) {
                for (const StepValue& v : list(inst, simple(inst, "INVISIBILITY", 1)[0], 1)) {
                    hidden[at(deref(inst, v))] = true;
                }
            }
        }
        hidden_ = std::move(hidden);
        for (const StepInstance* notable : notable_) {
            const StepInstance& inst = *notable;
            if (!isA(inst, "PRESENTATION_LAYER_ASSIGNMENT")) {
                continue;
            }
            const Values a = simple(inst, "PRESENTATION_LAYER_ASSIGNMENT", 3);
            const std::string_view name = text(inst, a[0]);
            int code = 0;
            if (name != kDummyLayer) {
                room(inst, doc_.layers, kMaxLayers, "layers");
                doc_.layers.push_back({std::string(name), !hidden_[at(inst)]});
                code = static_cast<int>(doc_.layers.size());
            }
            for (const StepValue& v : list(inst, a[2], 0)) {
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
    void keepCode(const StepInstance& inst, int code)
    {
        const std::size_t i = at(inst);
        if (i >= codeOf_.size()) {
            codeOf_.resize(i + 1, 0);
        }
        codeOf_[i] = static_cast<std::int16_t>(code);
    }

    // The assembly codes of composite curves by their places, in the order
    // of places: a file's curves come in that order, each after the last.
    // Of two occurrences of one curve the later's code is kept.
    void keepCurveCode(const StepInstance& item, int code)
    {
        const std::size_t i = at(item);
        if (curveCode_.empty() || curveCode_.back().first < i) {
            curveCode_.emplace_back(i, code);
            return;
        }
        const auto it =
            std::lower_bound(curveCode_.begin(), curveCode_.end(), i,
                             [](const std::pair<std::size_t, int>& e, std::size_t k) { return e.first < k; });
        if (it != curveCode_.end() && it->first == i) {
            it->second = code;
        } else {
            curveCode_.emplace(it, i, code);
        }
    }

    // The assembly code of a composite curve made so far (0 for an instance
    // that is none).
    int curveCodeOf(const StepInstance& item) const
    {
        const std::size_t i = at(item);
        const auto it =
            std::lower_bound(curveCode_.begin(), curveCode_.end(), i,
                             [](const std::pair<std::size_t, int>& e, std::size_t k) { return e.first < k; });
        return it != curveCode_.end() && it->first == i ? it->second : 0;
    }

    // Composite curves and composite-figure definitions in file order: the
    // order of their assembly codes.
    void assemblies()
    {
        for (const StepInstance* notable : notable_) {
            const StepInstance& inst = *notable;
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

    void compositeCurve(const StepInstance& occ, const StepInstance& item)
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
            a.members.push_back(curve(deref(seg, s[2]), CurveAttr{}));
        }
        doc_.assemblies.push_back(std::move(a));
        keepCurveCode(item, static_cast<int>(doc_.assemblies.size()));
    }

    void figure(const StepInstance& dsr)
    {
        const Values d = simple(dsr, "DRAUGHTING_SUBFIGURE_REPRESENTATION", 3);
        const std::string_view full = text(dsr, d[0]);
        SxfAssembly a;
        a.kind = SxfAssembly::Kind::Figure;
        for (std::size_t k = 0; k < kFigurePrefixes.size(); ++k) {
            if (full.starts_with(kFigurePrefixes[k])) {
                a.figureKind = static_cast<int>(k) + 1;
                a.name = std::string(full.substr(kFigurePrefixes[k].size()));
            }
        }
        if (a.name.empty()) {
            fail(dsr, "\"" + std::string(full) + "\" is not the name of a composite figure");
        }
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
        figureAt_[at(dsr)] = a.name;
        doc_.assemblies.push_back(std::move(a));
    }

    void readSheet(const StepInstance& sheet)
    {
        const Values rev = simple(sheet, "DRAWING_SHEET_REVISION", 4);
        context(sheet, rev[2]);
        const std::string size(text(sheet, rev[0]));
        const Values items = list(sheet, rev[1], 1);
        const StepInstance& boxInst = deref(sheet, items.back());
        const Values box = simple(boxInst, "PLANAR_BOX", 4);
        SxfSheet& s = doc_.sheet;
        const double w = real(boxInst, box[1]);
        const double h = real(boxInst, box[2]);
        if (!(w >= 1 && w <= 1e6 && h >= 1 && h <= 1e6) || w != std::floor(w) || h != std::floor(h)) {
            fail(boxInst, "a sheet size that is not whole millimetres");
        }
        s.width = static_cast<int>(w);
        s.height = static_cast<int>(h);
        if (size == "FREE") {
            s.paper = 9;
            s.orient = 1; // the structure carries no orientation for a free size
        } else if (size.size() > 3 && size[0] == 'A' && size[1] >= '0' && size[1] <= '4' &&
                   (size.substr(2) == "_horizontal" || size.substr(2) == "_vertical")) {
            s.paper = size[1] - '0';
            s.orient = size.substr(2) == "_horizontal" ? 1 : 0;
        } else {
            fail(sheet, "\"" + size + "\" is not a sheet size");
        }
        s.members.reserve(items.size());
        for (std::size_t i = 0; i + 1 < items.size(); ++i) {
            const StepInstance& item = deref(sheet, items[i]);
            if (!valueCallout(item)) {
                s.members.push_back(member(item));
            }
        }
    }

    // The drawing's title; with a contract, the title block (図面表題欄),
    // which the library writes with the sheet: its title is the sheet's name.
    void titleBlock(const StepInstance& sheet)
    {
        const StepInstance* title = nullptr;
        const StepInstance* contract = nullptr;
        const StepInstance* date = nullptr;
        std::vector<const StepInstance*> organizations;
        for (const StepInstance* notable : notable_) {
            const StepInstance& inst = *notable;
            if (inst.complex) {
                continue;
            }
            const std::string_view e = head(inst);
            if (e == "DRAUGHTING_TITLE") {
                if (title != nullptr) {
                    fail(inst, "a second DRAUGHTING_TITLE");
                }
                title = &inst;
            } else if (e == "CONTRACT") {
                contract = contract == nullptr ? &inst : (fail(inst, "a second CONTRACT"), nullptr);
            } else if (e == "CALENDAR_DATE") {
                date = date == nullptr ? &inst : (fail(inst, "a second CALENDAR_DATE"), nullptr);
            } else if (e == "DRAUGHTING_ORGANIZATION_ASSIGNMENT") {
                organizations.push_back(&inst);
            }
        }
        if (title == nullptr) {
            fail(sheet, "no DRAUGHTING_TITLE");
        }
        const Values t = simple(*title, "DRAUGHTING_TITLE", 3);
        doc_.sheet.name = std::string(text(*title, t[2]));
        if (contract == nullptr) {
            return;
        }
        DrawingAttribute a;
        a.title = doc_.sheet.name;
        const Values items = list(*title, t[0], 1);
        const StepInstance& revision = deref(*title, items[0]);
        const Values r = simple(revision, "DRAUGHTING_DRAWING_REVISION", 3);
        a.scale = std::string(text(revision, r[2]));
        const StepInstance& definition = deref(revision, r[1]);
        const Values d = simple(definition, "DRAWING_DEFINITION", 2);
        a.number = std::string(text(definition, d[0]));
        a.kind = std::string(text(definition, d[1]));
        const Values c = simple(*contract, "CONTRACT", 3);
        a.contractName = std::string(text(*contract, c[0]));
        a.projectName = std::string(text(*contract, c[1]));
        const StepInstance& type = deref(*contract, c[2]);
        a.contractType = std::string(text(type, simple(type, "CONTRACT_TYPE", 1)[0]));
        if (date == nullptr) {
            fail(*contract, "a title block without its CALENDAR_DATE");
        }
        const Values cd = simple(*date, "CALENDAR_DATE", 3);
        a.year = integer(*date, cd[0]);
        a.day = integer(*date, cd[1]);
        a.month = integer(*date, cd[2]);
        for (const StepInstance* o : organizations) {
            const Values oa = simple(*o, "DRAUGHTING_ORGANIZATION_ASSIGNMENT", 3);
            const StepInstance& org = deref(*o, oa[0]);
            const StepInstance& role = deref(*o, oa[1]);
            const std::string_view roleName = text(role, simple(role, "ORGANIZATION_ROLE", 1)[0]);
            const std::string name(text(org, simple(org, "ORGANIZATION", 3)[1]));
            if (roleName == "creator") {
                a.contractor = name;
            } else if (roleName == "owner") {
                a.owner = name;
            } else {
                fail(role, "an organization role other than creator or owner");
            }
        }
        doc_.sheet.members.push_back(std::move(a));
    }

    int layerOf(const StepInstance& inst, bool zeroAllowed = false) const
    {
        const int layer = layerOf_[at(inst)];
        if (layer == -1 || (layer == 0 && !zeroAllowed)) {
            fail(inst, layer == -1 ? "an occurrence on no layer" : "an occurrence on the placements' dummy layer");
        }
        return layer;
    }

    // The code of a table entry a style names.
    int declared(const StepInstance& from, Table table, const StepValue& v, std::string_view what) const
    {
        const std::size_t entry = at(deref(from, v));
        const int stored = entry < codeOf_.size() ? codeOf_[entry] : 0;
        const int c = stored > static_cast<int>(table) && stored < static_cast<int>(table) + 1000
                          ? stored - static_cast<int>(table)
                          : 0;
        if (c == 0) [[unlikely]] {
            notDeclared(from, v, what);
        }
        return c;
    }
    [[noreturn, gnu::cold, gnu::noinline]] void notDeclared(const StepInstance& from, const StepValue& v,
                                                            std::string_view what) const
    {
        fail(from, "#" + std::to_string(file_.referenced(v).id) + " is not a " + std::string(what) + " of the tables");
    }

    // The one style a styled item's PRESENTATION_STYLE_ASSIGNMENT holds: a
    // reference, or NULL_STYLE(.NULL.).
    const StepValue& styleValue(const StepInstance& occ, Values styled) const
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

    const StepInstance& style(const StepInstance& occ, Values styled) const
    {
        return deref(occ, styleValue(occ, styled));
    }

    CurveAttr curveStyle(const StepInstance& cs) const
    {
        const Values c = simple(cs, "CURVE_STYLE", 4);
        return {0, declared(cs, Table::Colour, c[3], "colour"), declared(cs, Table::LineType, c[1], "line type"),
                declared(cs, Table::Width, c[2], "width")};
    }

    CurveAttr styleOf(const StepInstance& occ, Values styled) const { return curveStyle(style(occ, styled)); }

    // A dimension's value callout stands in the item lists beside the
    // dimension's own callout, which holds the value too.
    bool valueCallout(const StepInstance& inst) const
    {
        return inst.complex && has(inst, "STRUCTURED_DIMENSION_CALLOUT");
    }

    // A member of the sheet or of a composite figure, by the partials of its
    // occurrence or callout.
    SxfFeature member(const StepInstance& occ)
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

    SxfPoint point(const StepInstance& from, const StepValue& v) const
    {
        const StepInstance& p = deref(from, v);
        const Values xy = list(p, simple(p, "CARTESIAN_POINT", 2)[1], 2);
        if (xy.size() != 2) {
            fail(p, "a point of " + std::to_string(xy.size()) + " coordinates in a 2D drawing");
        }
        return {real(p, xy[0]), real(p, xy[1])};
    }

    std::vector<SxfPoint> points(const StepInstance& from, const StepValue& v, std::size_t min) const
    {
        const Values l = list(from, v, min);
        std::vector<SxfPoint> out;
        out.reserve(l.size());
        for (const StepValue& p : l) {
            out.push_back(point(from, p));
        }
        return out;
    }

    std::pair<double, double> vector2(const StepInstance& d) const
    {
        const Values r = list(d, simple(d, "DIRECTION", 2)[1], 2);
        if (r.size() != 2) {
            fail(d, "a direction of other than two values in a 2D drawing");
        }
        return {real(d, r[0]), real(d, r[1])};
    }

    Axis axisOf(const StepInstance& from, const StepValue& v) const
    {
        const StepInstance& a = deref(from, v);
        const Values e = simple(a, "AXIS2_PLACEMENT_2D", 3);
        Axis axis;
        axis.at = point(a, e[1]);
        if (e[2].kind != Kind::Unset) {
            std::tie(axis.dx, axis.dy) = vector2(deref(a, e[2]));
            axis.directed = true;
        }
        return axis;
    }

    double parameter(const StepInstance& inst, const StepValue& trim) const
    {
        const Values t = list(inst, trim, 1);
        if (t.size() != 1) {
            fail(inst, "a trim of more than one value");
        }
        return typed(inst, t[0], "PARAMETER_VALUE");
    }

    SxfFeature curve(const StepInstance& item, const CurveAttr& attr) const
    {
        if (isA(item, "POLYLINE")) {
            return Polyline{attr, points(item, simple(item, "POLYLINE", 2)[1], 2)};
        }
        if (isA(item, "BEZIER_CURVE")) {
            const Values b = simple(item, "BEZIER_CURVE", 6);
            if (b[1].kind != Kind::Integer || b[1].integer != 3) {
                fail(item, "a BEZIER_CURVE not of degree 3");
            }
            return Spline{attr, logical(item, b[4]) ? 0 : 1, points(item, b[2], 4)};
        }
        if (isA(item, "CIRCLE")) {
            const Values c = simple(item, "CIRCLE", 3);
            const Axis axis = axisOf(item, c[1]);
            return Circle{attr, axis.at.x, axis.at.y, real(item, c[2])};
        }
        if (isA(item, "ELLIPSE")) {
            const Values c = simple(item, "ELLIPSE", 4);
            const Axis axis = axisOf(item, c[1]);
            return Ellipse{attr, axis.at.x, axis.at.y, real(item, c[2]), real(item, c[3]), axis.degrees()};
        }
        const Values t = simple(item, "TRIMMED_CURVE", 6);
        const StepInstance& basis = deref(item, t[1]);
        const StepValue& how = t[5];
        if (how.kind == Kind::Enumeration && file_.text(how) == "CARTESIAN") {
            const Values line = simple(basis, "LINE", 3);
            const Values from = list(item, t[2], 1);
            const Values to = list(item, t[3], 1);
            if (from.size() != 1 || to.size() != 1 || !logical(item, t[4]) || from[0].kind != Kind::Reference ||
                line[1].kind != Kind::Reference || from[0].first != line[1].first) {
                fail(item, "a line trimmed other than from its own start point");
            }
            const SxfPoint s = point(item, from[0]);
            const SxfPoint end = point(item, to[0]);
            return Line{attr, s.x, s.y, end.x, end.y};
        }
        if (how.kind != Kind::Enumeration || file_.text(how) != "PARAMETER") {
            fail(item, "a TRIMMED_CURVE trimmed neither .CARTESIAN. nor .PARAMETER.");
        }
        const bool sense = logical(item, t[4]);
        if (isA(basis, "CLOTHOID")) {
            const Values c = simple(basis, "CLOTHOID", 3);
            const std::string_view direction = text(basis, c[0]);
            if (direction != "0" && direction != "1") {
                fail(basis, "a clothoid turning neither 0 nor 1");
            }
            const Axis axis = axisOf(basis, c[1]);
            const double start = asLength(parameter(item, t[2]));
            const double end = asLength(parameter(item, t[3]));
            if (sense != (start < end)) {
                fail(item, "a clothoid's sense that does not follow its lengths");
            }
            return Clothoid{attr,           axis.at.x, axis.at.y, real(basis, c[2]), direction == "1" ? 1 : 0,
                            axis.degrees(), start,     end};
        }
        const int direction = sense ? 0 : 1;
        const double start = angleOf(item, parameter(item, t[2]));
        const double end = angleOf(item, parameter(item, t[3]));
        if (isA(basis, "CIRCLE")) {
            const Values c = simple(basis, "CIRCLE", 3);
            const Axis axis = axisOf(basis, c[1]);
            return Arc{attr, axis.at.x, axis.at.y, real(basis, c[2]), direction, start, end};
        }
        const Values c = simple(basis, "ELLIPSE", 4);
        const Axis axis = axisOf(basis, c[1]);
        return EllipseArc{attr,           axis.at.x, axis.at.y, real(basis, c[2]), real(basis, c[3]), direction,
                          axis.degrees(), start,     end};
    }

    // A text occurrence: its block, layer and colour.
    TextBlock textOf(const StepInstance& occ, int& layer, int& color) const
    {
        const Values styled = partial(occ, "STYLED_ITEM", 2);
        const StepInstance& item = deref(occ, styled[1]);
        const Values lit = simple(item, "TEXT_LITERAL_WITH_EXTENT", 7);
        const std::string_view rowColumn = text(item, lit[0]);
        // "$$SXF_" and a row and a column with one space between: no
        // row's name holds a space, so the first one ends it.
        int basePoint = 0;
        if (rowColumn.starts_with("$$SXF_")) {
            const std::string_view rest = rowColumn.substr(6);
            const std::size_t space = rest.find(' ');
            const auto row = std::find(kTextRows.begin(), kTextRows.end(), rest.substr(0, space));
            const auto column = space == std::string_view::npos
                                    ? kTextColumns.end()
                                    : std::find(kTextColumns.begin(), kTextColumns.end(), rest.substr(space + 1));
            if (row != kTextRows.end() && column != kTextColumns.end()) {
                basePoint =
                    static_cast<int>(row - kTextRows.begin()) * 3 + static_cast<int>(column - kTextColumns.begin()) + 1;
            }
        }
        if (basePoint == 0) {
            fail(item, "\"" + std::string(rowColumn) + "\" is not a text base point");
        }
        layer = layerOf(occ);
        TextBlock b;
        b.str = std::string(text(item, lit[1]));
        b.basePoint = basePoint;
        const StepValue& path = lit[4];
        const std::string_view p = file_.text(path);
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
        const double shift = row == 0 ? b.height / 2 : row == 1 ? -b.height / 2 : -b.height;
        const double a = b.angle * std::numbers::pi / 180.0;
        b.x = asLength(axis.at.x + std::sin(a) * shift);
        b.y = asLength(axis.at.y - std::cos(a) * shift);
        const StepInstance& ts = style(occ, styled);
        const Values tsf = partial(ts, "TEXT_STYLE", 2);
        const StepInstance& forFont = deref(ts, tsf[1]);
        color = declared(forFont, Table::Colour, simple(forFont, "TEXT_STYLE_FOR_DEFINED_FONT", 1)[0], "colour");
        const Values box = list(ts, partial(ts, "TEXT_STYLE_WITH_BOX_CHARACTERISTICS", 1)[0], 4);
        if (box.size() != 4) {
            fail(ts, "a text box of other than four characteristics");
        }
        // A slant leans either way, −85° to 85°.
        b.slant = angleOf(ts, typed(ts, box[2], "BOX_SLANT_ANGLE"));
        b.slant = b.slant > 180 ? asAngle(b.slant - 360) : b.slant;
        b.spacing = typed(ts, partial(ts, "TEXT_STYLE_WITH_SPACING", 1)[0], "LENGTH_MEASURE");
        return b;
    }

    DimText dimText(const StepInstance& occ, int color) const
    {
        int layer = 0;
        int textColor = 0;
        DimText t{1, textOf(occ, layer, textColor)};
        (void)layer;
        if (textColor != color) {
            fail(occ, "a dimension's or leader's text of another colour than its lines");
        }
        return t;
    }

    // DEFINED_SYMBOL(' ', symbol, SYMBOL_TARGET(' ', axis, scale x, scale y)).
    struct Placed {
        const StepInstance* symbol;
        Axis axis;
        double scaleX, scaleY;
    };

    Placed defined(const StepInstance& item) const
    {
        const Values d = simple(item, "DEFINED_SYMBOL", 3);
        const StepInstance& target = deref(item, d[2]);
        const Values t = simple(target, "SYMBOL_TARGET", 4);
        return {&deref(item, d[1]), axisOf(target, t[1]), asAngle(real(target, t[2])), asAngle(real(target, t[3]))};
    }

    int symbolColour(const StepInstance& ss) const
    {
        const StepInstance& sc = deref(ss, simple(ss, "SYMBOL_STYLE", 2)[1]);
        return declared(sc, Table::Colour, simple(sc, "SYMBOL_COLOUR", 1)[0], "colour");
    }

    SxfFeature symbol(const StepInstance& occ, Values styled, const StepInstance& item) const
    {
        const Placed p = defined(item);
        const StepInstance& sym = *p.symbol;
        if (isA(sym, "PRE_DEFINED_POINT_MARKER_SYMBOL")) {
            const std::string_view name = text(sym, simple(sym, "PRE_DEFINED_POINT_MARKER_SYMBOL", 1)[0]);
            const int marker = codeOfName(kMarkerNames, name);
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
        if (sv.kind == Kind::Reference) {
            s.colorFlag = 1;
            s.color = symbolColour(deref(occ, sv));
        }
        s.x = p.axis.at.x;
        s.y = p.axis.at.y;
        s.angle = p.axis.degrees();
        s.scale = p.scaleX;
        return s;
    }

    SxfFeature placement(const StepInstance& occ, const StepInstance& item) const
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

    HatchBoundary boundary(const StepInstance& area) const
    {
        const Values curves = list(area, simple(area, "ANNOTATION_FILL_AREA", 2)[1], 1);
        HatchBoundary b;
        for (std::size_t i = 0; i < curves.size(); ++i) {
            const StepInstance& c = deref(area, curves[i]);
            const int code = curveCodeOf(c);
            if (code == 0) {
                fail(area, "#" + std::to_string(c.id) + " is no composite curve defined before the hatch");
            }
            if (i == 0) {
                b.outline = code;
            } else {
                b.holes.push_back(code);
            }
        }
        return b;
    }

    SxfFeature hatch(const StepInstance& occ, Values styled, const StepInstance& item) const
    {
        const int layer = layerOf(occ);
        HatchBoundary b = boundary(item);
        const StepInstance& fas = style(occ, styled);
        const Values styles = list(fas, simple(fas, "FILL_AREA_STYLE", 2)[1], 1);
        const StepInstance& first = deref(fas, styles[0]);
        if (isA(first, "FILL_AREA_STYLE_HATCHING")) {
            if (styles.size() > kMaxHatchPatterns) {
                fail(fas, "more than 4 hatch patterns");
            }
            FillHatching h{layer, {}, std::move(b)};
            h.patterns.reserve(styles.size());
            for (std::size_t i = styles.size(); i-- > 0;) {
                const StepInstance& s = deref(fas, styles[i]);
                const Values p = simple(s, "FILL_AREA_STYLE_HATCHING", 6);
                const CurveAttr attr = curveStyle(deref(s, p[1]));
                const StepInstance& repeat = deref(s, p[2]);
                const StepInstance& vector = deref(repeat, simple(repeat, "ONE_DIRECTION_REPEAT_FACTOR", 2)[1]);
                const SxfPoint start = point(s, p[3]);
                h.patterns.push_back({attr.color, attr.type, attr.width, start.x, start.y,
                                      real(vector, simple(vector, "VECTOR", 3)[2]), angleOf(s, real(s, p[5]))});
            }
            return h;
        }
        if (styles.size() != 1) {
            fail(fas, "a fill of more than one style that is no user hatching");
        }
        if (isA(first, "FILL_AREA_STYLE_COLOUR")) {
            return FillColour{layer,
                              declared(first, Table::Colour, simple(first, "FILL_AREA_STYLE_COLOUR", 2)[1], "colour"),
                              std::move(b)};
        }
        if (isA(first, "EXTERNALLY_DEFINED_HATCH_STYLE")) {
            return ExternalHatch{layer,
                                 std::string(identifier(first, simple(first, "EXTERNALLY_DEFINED_HATCH_STYLE", 3)[0])),
                                 std::move(b)};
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

    // The parts of a callout: its items by their partials.
    struct CalloutParts {
        const StepInstance* curve = nullptr; // the dimension's or leader's curve
        const StepInstance* circle = nullptr;
        const StepInstance* text = nullptr;
        const StepInstance* ext[2] = {nullptr, nullptr};
        const StepInstance* arrow[2] = {nullptr, nullptr}; // origin, target (a leader's in [0])
    };

    CalloutParts parts(const StepInstance& callout) const
    {
        CalloutParts p;
        const Values items = list(callout, partial(callout, "DRAUGHTING_CALLOUT", 1)[0], 1);
        auto once = [&](const StepInstance*& slot, const StepInstance& inst) {
            if (slot != nullptr) {
                fail(callout, "a callout holding two items of one kind (#" + std::to_string(inst.id) + ")");
            }
            slot = &inst;
        };
        for (const StepValue& v : items) {
            const StepInstance& inst = deref(callout, v);
            if (!inst.complex) {
                fail(inst, "an annotation occurrence expected, not " + describe(inst));
            }
            if (has(inst, "DIMENSION_CURVE") || has(inst, "LEADER_CURVE")) {
                once(p.curve, inst);
            } else if (has(inst, "PROJECTION_CURVE")) {
                const std::string_view name = text(inst, partial(inst, "REPRESENTATION_ITEM", 1)[0]);
                once(p.ext[name == "$$SXF_prj_2" ? 1 : 0], inst);
            } else if (has(inst, "ANNOTATION_TEXT_OCCURRENCE")) {
                once(p.text, inst);
            } else if (has(inst, "DIMENSION_CURVE_TERMINATOR")) {
                const StepValue& role = partial(inst, "DIMENSION_CURVE_TERMINATOR", 1)[0];
                once(p.arrow[file_.text(role) == "TARGET" ? 1 : 0], inst);
            } else if (has(inst, "LEADER_TERMINATOR")) {
                once(p.arrow[0], inst);
            } else if (has(inst, "ANNOTATION_CURVE_OCCURRENCE")) {
                once(p.circle, inst);
            } else {
                fail(inst, "the chain " + describe(inst) + " is not one of a dimension or a leader");
            }
        }
        if (p.curve == nullptr) {
            fail(callout, "a callout without its dimension or leader curve");
        }
        return p;
    }

    // An arrow: code, scale and place from its symbol; in/out from whether
    // it points along `u` (outward) or against it.
    Arrow arrow(const StepInstance* occ, std::pair<double, double> u) const
    {
        if (occ == nullptr) {
            return {};
        }
        const StepInstance& item = deref(*occ, partial(*occ, "STYLED_ITEM", 2)[1]);
        const Placed p = defined(item);
        const std::string_view name = text(*p.symbol, simple(*p.symbol, "PRE_DEFINED_TERMINATOR_SYMBOL", 1)[0]);
        const int code = codeOfName(kTerminatorNames, name);
        if (code == 0) {
            fail(*p.symbol, "\"" + std::string(name) + "\" is not an arrow");
        }
        const int inOut = p.axis.dx * u.first + p.axis.dy * u.second >= 0 ? 1 : 2;
        return {code, inOut, p.axis.at.x, p.axis.at.y, p.scaleX};
    }

    ExtensionLine extension(const StepInstance* occ) const
    {
        if (occ == nullptr) {
            return {};
        }
        const StepInstance& item = deref(*occ, partial(*occ, "STYLED_ITEM", 2)[1]);
        const Values t = simple(item, "TRIMMED_CURVE", 6);
        const StepInstance& line = deref(item, t[1]);
        const SxfPoint base = point(line, simple(line, "LINE", 3)[1]);
        const Values from = list(item, t[2], 1);
        const Values to = list(item, t[3], 1);
        const SxfPoint s = point(item, from[0]);
        const SxfPoint e = point(item, to[0]);
        return {1, base.x, base.y, s.x, s.y, e.x, e.y};
    }

    // The dimension's curve and its style and layer.
    SxfFeature dimensionCurve(const CalloutParts& p, CurveAttr& attr) const
    {
        const Values styled = partial(*p.curve, "STYLED_ITEM", 2);
        attr = styleOf(*p.curve, styled);
        attr.layer = layerOf(*p.curve);
        return curve(deref(*p.curve, styled[1]), attr);
    }

    SxfFeature dimension(const StepInstance& callout) const
    {
        const CalloutParts p = parts(callout);
        CurveAttr attr;
        const SxfFeature c = dimensionCurve(p, attr);
        const DimText text = p.text != nullptr ? dimText(*p.text, attr.color) : noText();
        const auto* line = std::get_if<Line>(&c);
        const auto* arc = std::get_if<Arc>(&c);
        auto need = [&](bool ok, const char* what) {
            if (!ok) {
                fail(callout, what);
            }
        };
        if (has(callout, "LINEAR_DIMENSION") || has(callout, "DIAMETER_DIMENSION")) {
            need(line != nullptr, "a linear or diameter dimension whose curve is no line");
            const auto u = unitVector(line->sx - line->ex, line->sy - line->ey);
            const Arrow a1 = arrow(p.arrow[0], u);
            const Arrow a2 = arrow(p.arrow[1], {-u.first, -u.second});
            if (has(callout, "DIAMETER_DIMENSION")) {
                return DiameterDim{attr, line->sx, line->sy, line->ex, line->ey, a1, a2, text};
            }
            return LinearDim{attr, line->sx, line->sy, line->ex, line->ey, extension(p.ext[0]), extension(p.ext[1]),
                             a1,   a2,       text};
        }
        if (has(callout, "RADIUS_DIMENSION")) {
            need(line != nullptr, "a radius dimension whose curve is no line");
            need(p.arrow[0] == nullptr, "a radius dimension with two arrows");
            const auto u = unitVector(line->ex - line->sx, line->ey - line->sy);
            return RadiusDim{attr, line->sx, line->sy, line->ex, line->ey, arrow(p.arrow[1], u), text};
        }
        const bool angular = has(callout, "ANGULAR_DIMENSION");
        need(angular || has(callout, "CURVE_DIMENSION"), "a dimension of no kind SXF has");
        need(arc != nullptr && arc->direction == 0, "an angular or arc-length dimension whose curve is no arc");
        const double a0 = arc->startAngle * std::numbers::pi / 180.0;
        const double a1 = arc->endAngle * std::numbers::pi / 180.0;
        DimArcBody b{attr,
                     arc->cx,
                     arc->cy,
                     arc->radius,
                     arc->startAngle,
                     arc->endAngle,
                     extension(p.ext[0]),
                     extension(p.ext[1]),
                     arrow(p.arrow[0], {std::sin(a0), -std::cos(a0)}),
                     arrow(p.arrow[1], {-std::sin(a1), std::cos(a1)}),
                     text};
        if (angular) {
            AngularDim d;
            static_cast<DimArcBody&>(d) = std::move(b);
            return d;
        }
        CurveDim d;
        static_cast<DimArcBody&>(d) = std::move(b);
        return d;
    }

    SxfFeature leader(const StepInstance& callout) const
    {
        const CalloutParts p = parts(callout);
        if (p.arrow[0] == nullptr || p.arrow[1] != nullptr || p.ext[0] != nullptr || p.ext[1] != nullptr) {
            fail(callout, "a leader without its one arrow");
        }
        CurveAttr attr;
        const SxfFeature c = dimensionCurve(p, attr);
        const auto* line = std::get_if<Polyline>(&c);
        if (line == nullptr) {
            fail(callout, "a leader whose curve is no polyline");
        }
        const DimText text = p.text != nullptr ? dimText(*p.text, attr.color) : noText();
        const Arrow a = arrow(p.arrow[0], {1, 0});
        if (p.circle == nullptr) {
            return Label{attr, line->points, a.code, a.scale, text};
        }
        const Values styled = partial(*p.circle, "STYLED_ITEM", 2);
        const SxfFeature round = curve(deref(*p.circle, styled[1]), attr);
        const auto* circle = std::get_if<Circle>(&round);
        if (circle == nullptr) {
            fail(*p.circle, "a balloon whose circle is no circle");
        }
        return Balloon{attr, line->points, circle->cx, circle->cy, circle->radius, a.code, a.scale, text};
    }

    StepFile file_;
    std::string_view name_;
    SxfDocument doc_;
    // By place in the file's instances: the codes of the tables' entries
    // (each table's kind its own thousands, see Table), the
    // layer of each occurrence (-1 none, 0 the placements' dummy layer), the
    // assembly code of each composite curve.
    // The codes and layers fit in sixteen bits (kMaxFonts, kMaxLayers): a
    // table an instance of the file is fresh memory a load faults in.
    std::vector<std::int16_t> codeOf_, layerOf_;
    std::vector<std::pair<std::size_t, int>> curveCode_;
    std::vector<bool> hidden_;
    std::vector<const StepInstance*> notable_;
    std::array<std::uint32_t, kAskedNames.size()> asked_{};
    std::unordered_map<std::size_t, std::string> figureAt_;
};

} // namespace

namespace {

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

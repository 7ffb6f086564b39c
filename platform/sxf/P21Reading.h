#pragma once
// The reader of .p21 drawings, shared by the files that hold its parts:
// the drawing walked and its features told apart (P21Reader.cpp), the
// tables, layers and styles (P21ReadTables.cpp), curves, texts and
// markers, dimensions and leaders, hatches, assemblies and placements, the
// sheet and title block (P21Read*.cpp). The reading of single values each
// feature passes through is kept inline here.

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

namespace tarvek::sxf::p21read {

using Kind = StepValue::Kind;

// The number a text of n / 10^decimals reads back as: both exact doubles
// (n below 2^50, 10^decimals to 10^22), so the one rounding of the
// division is the one rounding of the decimal reading.
inline double readBack(bool negative, std::uint64_t n, int decimals)
{
    const double r = static_cast<double>(n) / kTens[static_cast<std::size_t>(decimals)];
    return negative && n != 0 ? -r : r;
}

// A value in the form the feature-comment file would give it, so that the
// two files of one drawing read into equal documents: the number its text
// reads back as, worked out without the text for the numbers of a drawing
// (the text's own way for the rest, and for the refusal of a number beyond
// any drawing).
inline double asLength(double v)
{
    std::uint64_t n = 0;
    if (std::fabs(v) < kMaxMagnitude && scaledDigits(std::fabs(v), 6, n)) {
        return readBack(std::signbit(v), n, 6);
    }
    return *parseReal(formatLength(v));
}
inline double asAngle(double v)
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

inline double normalised(double d)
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

inline double degreesOnce(double radians)
{
    const std::string written = formatAngle(radians);
    return snapped(radians * 180.0 / std::numbers::pi, [&](double r) {
        return formatAngle(r) == written || formatAngle(r - 2 * std::numbers::pi) == written;
    });
}

inline double degrees(double radians)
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

inline double directionDegreesOnce(double cosine, double sine)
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

inline double directionDegrees(double cosine, double sine)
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
inline DimText noText()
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

    SxfDocument run();

private:
    [[noreturn, gnu::cold, gnu::noinline]] void fail(const StepInstance* inst, const std::string& what) const;
    [[noreturn, gnu::cold, gnu::noinline]] void fail(const StepInstance& inst, const std::string& what) const;
    [[noreturn, gnu::cold, gnu::noinline]] void fail(const StepInstance& inst, const char* what) const;
    [[noreturn, gnu::cold, gnu::noinline]] void notA(const StepInstance& inst, Asked entity) const;
    [[noreturn, gnu::cold, gnu::noinline]] void paramCount(const StepInstance& inst, Asked entity, std::size_t count,
                                                           std::size_t params) const;
    std::size_t at(const StepInstance& inst) const { return file_.indexOf(inst); }

    void notables();
    std::size_t instanceOf(std::size_t j, std::size_t from, std::size_t fromEntity) const;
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

    void tables();
    void layers();
    void keepCode(const StepInstance& inst, int code);
    void keepCurveCode(const StepInstance& item, int code);
    int curveCodeOf(const StepInstance& item) const;
    void assemblies();
    void compositeCurve(const StepInstance& occ, const StepInstance& item);
    void figure(const StepInstance& dsr);
    void readSheet(const StepInstance& sheet);
    void titleBlock(const StepInstance& sheet);
    int layerOf(const StepInstance& inst, bool zeroAllowed = false) const;
    int declared(const StepInstance& from, Table table, const StepValue& v, std::string_view what) const;
    [[noreturn, gnu::cold, gnu::noinline]] void notDeclared(const StepInstance& from, const StepValue& v,
                                                            std::string_view what) const;
    const StepValue& styleValue(const StepInstance& occ, Values styled) const;
    const StepInstance& style(const StepInstance& occ, Values styled) const;
    CurveAttr curveStyle(const StepInstance& cs) const;
    CurveAttr styleOf(const StepInstance& occ, Values styled) const { return curveStyle(style(occ, styled)); }

    bool valueCallout(const StepInstance& inst) const;
    SxfFeature member(const StepInstance& occ);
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

    double parameter(const StepInstance& inst, const StepValue& trim) const;
    SxfFeature curve(const StepInstance& item, const CurveAttr& attr) const;
    TextBlock textOf(const StepInstance& occ, int& layer, int& color) const;
    DimText dimText(const StepInstance& occ, int color) const;
    // DEFINED_SYMBOL(' ', symbol, SYMBOL_TARGET(' ', axis, scale x, scale y)).
    struct Placed {
        const StepInstance* symbol;
        Axis axis;
        double scaleX, scaleY;
    };

    Placed defined(const StepInstance& item) const;
    int symbolColour(const StepInstance& ss) const;
    SxfFeature symbol(const StepInstance& occ, Values styled, const StepInstance& item) const;
    SxfFeature placement(const StepInstance& occ, const StepInstance& item) const;
    HatchBoundary boundary(const StepInstance& area) const;
    SxfFeature hatch(const StepInstance& occ, Values styled, const StepInstance& item) const;
    // The parts of a callout: its items by their partials.
    struct CalloutParts {
        const StepInstance* curve = nullptr; // the dimension's or leader's curve
        const StepInstance* circle = nullptr;
        const StepInstance* text = nullptr;
        const StepInstance* ext[2] = {nullptr, nullptr};
        const StepInstance* arrow[2] = {nullptr, nullptr}; // origin, target (a leader's in [0])
    };

    CalloutParts parts(const StepInstance& callout) const;
    Arrow arrow(const StepInstance* occ, std::pair<double, double> u) const;
    ExtensionLine extension(const StepInstance* occ) const;
    SxfFeature dimensionCurve(const CalloutParts& p, CurveAttr& attr) const;
    SxfFeature dimension(const StepInstance& callout) const;
    SxfFeature leader(const StepInstance& callout) const;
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

} // namespace tarvek::sxf::p21read

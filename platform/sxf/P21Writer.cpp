#include "platform/sxf/P21File.h"
#include "platform/sxf/P21Names.h"
#include "platform/sxf/SxfHeader.h"
#include "platform/sxf/SxfNumbers.h"
#include "platform/sxf/SxfRules.h"

#include "common/AtomicFile.h"
#include "common/VbError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <unordered_map>

namespace tarvek::sxf {

namespace {

constexpr std::string_view kP21Eol = "\r\n";

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// "#120": short enough to stay inside the string, no allocation.
std::string ref(long id)
{
    char buffer[24];
    buffer[0] = '#';
    const auto [end, ec] = std::to_chars(buffer + 1, buffer + sizeof buffer, id);
    return std::string(buffer, end);
}

void putRef(std::string& out, long id)
{
    char buffer[24];
    buffer[0] = '#';
    const auto [end, ec] = std::to_chars(buffer + 1, buffer + sizeof buffer, id);
    out.append(buffer, end);
}

// The pieces an instance is written from, each put straight into the file:
// a reference, a length, an angle or scale, a text.
struct Ref {
    long id;
};
struct Len {
    double v;
};
struct Ang {
    double v;
};

void put(std::string& out, std::string_view text)
{
    out += text;
}
void put(std::string& out, char c)
{
    out += c;
}
void put(std::string& out, Ref r)
{
    putRef(out, r.id);
}
void put(std::string& out, Len l)
{
    char buffer[kMaxNumberChars];
    out.append(buffer, writeLength(buffer, l.v));
}
void put(std::string& out, Ang a)
{
    char buffer[kMaxNumberChars];
    out.append(buffer, writeAngle(buffer, a.v));
}

std::string str(std::string_view utf8)
{
    return "'" + encodeStepString(utf8) + "'";
}

// The base point the library moves a text to: along the text's up direction
// by half its height for the bottom row, back by half for the middle row and
// by the whole height for the top row (base-point codes 1-3, 4-6, 7-9).
double rowShift(int basePoint, double height)
{
    const int row = (basePoint - 1) / 3;
    return row == 0 ? height / 2 : row == 1 ? -height / 2 : -height;
}

class P21Writer {
public:
    // The header apart from the document's, so that a save gives the file
    // its own name and time without copying the whole drawing.
    P21Writer(const SxfDocument& doc, const SxfHeader& header) : doc_(doc), header_(header), codes_(doc) {}

    // The whole file as one text.
    std::string run()
    {
        start();
        out_.reserve(estimatedSize());
        body();
        return std::move(out_);
    }

    // The whole file into `file` a block at a time: a file of a hundred
    // megabytes is never held whole, and the block written next reuses the
    // memory of the block before, where fresh memory costs more than the
    // writing. What a drawing cannot be written for is found before the
    // file is made, as for the text.
    void run(const std::filesystem::path& path)
    {
        start();
        AtomicFile file(path);
        file_ = &file;
        out_.reserve(kBlock + kBlock / 4);
        body();
        file.append(out_);
        file.commit();
    }

private:
    // What a save hands to its file at once: large enough that the calls
    // are few, small enough to stay in the processor's cache.
    static constexpr std::size_t kBlock = 256 * 1024;

    void start()
    {
        if (const std::optional<SxfBreach> breach = checkDocument(doc_)) {
            throw VbError(VbError::kInvalidArgument, "The drawing cannot be written as SXF: " +
                                                         describePlace(breach->place, doc_) + ": " + breach->what);
        }
        SxfHeader header = header_;
        header.mode = "AP202_mode";
        try {
            out_ = writeHeader(header, kP21Eol, "\t\t");
        } catch (const std::invalid_argument& e) {
            throw VbError(VbError::kInvalidArgument, std::string("The drawing cannot be written as SXF: ") + e.what());
        }
    }

    void body()
    {
        out_ += "#10=(\r\nLENGTH_UNIT()\r\nNAMED_UNIT(*)\r\nSI_UNIT(.MILLI.,.METRE.)\r\n);\r\n";
        tables();
        layerItems_.resize(doc_.layers.size());
        for (std::size_t i = 0; i < doc_.assemblies.size(); ++i) {
            assembly(doc_.assemblies[i], static_cast<int>(i) + 1);
        }
        const std::vector<long> items = members(doc_.sheet.members);
        sheet(items);
        layers();
        out_ += "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    }

    // Room for the whole file at once, so that the buffer never grows: a
    // growth copies what is written and leaves a buffer of twice the size
    // to fill, for a drawing of a hundred megabytes more time than writing
    // it. A feature's chains run 700 bytes for a line to 4,000 for a
    // dimension, 1,300 on average in a section drawing; a point of a
    // polyline 50. Room not written is never touched, so it costs no memory.
    std::size_t estimatedSize() const
    {
        std::size_t n = 0;
        auto add = [&](const std::vector<SxfFeature>& members) {
            for (const SxfFeature& f : members) {
                n += 2048;
                if (const auto* p = std::get_if<Polyline>(&f)) {
                    n += p->points.size() * 64;
                } else if (const auto* s = std::get_if<Spline>(&f)) {
                    n += s->points.size() * 64;
                } else if (const auto* l = std::get_if<Label>(&f)) {
                    n += l->vertices.size() * 64;
                } else if (const auto* b = std::get_if<Balloon>(&f)) {
                    n += b->vertices.size() * 64;
                }
            }
        };
        add(doc_.sheet.members);
        for (const SxfAssembly& a : doc_.assemblies) {
            add(a.members);
        }
        return 4096 + n;
    }

    // "#<id>=" for the next instance; its number.
    long begin()
    {
        // Instances are whole when one begins: the block so far goes to
        // the file.
        if (file_ != nullptr && out_.size() >= kBlock) {
            file_->append(out_);
            out_.clear();
        }
        const long id = next_;
        next_ += 10;
        out_ += ref(id);
        out_ += '=';
        return id;
    }

    long emit(std::string_view body)
    {
        const long id = begin();
        out_ += body;
        out_ += ";\r\n";
        return id;
    }

    // An instance written piece by piece, without a text built first.
    template <class... Pieces> long line(const Pieces&... pieces)
    {
        const long id = begin();
        (put(out_, pieces), ...);
        out_ += ";\r\n";
        return id;
    }

    // Partials in alphabetical order, one a line.
    long emitComplex(std::initializer_list<std::string_view> partials)
    {
        std::array<std::string_view, 10> sorted{};
        const std::size_t n = std::min(partials.size(), sorted.size());
        std::copy_n(partials.begin(), n, sorted.begin());
        std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(n));
        const long id = begin();
        out_ += "(\r\n";
        for (std::size_t k = 0; k < n; ++k) {
            out_ += sorted[k];
            out_ += kP21Eol;
        }
        out_ += ");\r\n";
        return id;
    }

    void tables()
    {
        for (const std::string& name : doc_.preColours) {
            const int code = preColourCode(name);
            const PreColour& c = kPreColours[static_cast<std::size_t>(code - 1)];
            colours_[code] = code <= 8
                                 ? emit("DRAUGHTING_PRE_DEFINED_COLOUR(" + str(name) + ")")
                                 : emit("COLOUR_RGB(" + str("$$SXF_" + name) + "," + rgb(c.red, c.green, c.blue) + ")");
        }
        for (std::size_t i = 0; i < doc_.userColours.size(); ++i) {
            const SxfRgb& c = doc_.userColours[i];
            colours_[17 + static_cast<int>(i)] = emit("COLOUR_RGB(''," + rgb(c.red, c.green, c.blue) + ")");
        }
        for (const std::string& name : doc_.preLineTypes) {
            types_[preLineTypeCode(name)] = emit("DRAUGHTING_PRE_DEFINED_CURVE_FONT(" + str(name) + ")");
        }
        for (std::size_t i = 0; i < doc_.userLineTypes.size(); ++i) {
            const SxfUserLineType& t = doc_.userLineTypes[i];
            std::string patterns;
            for (std::size_t k = 0; k + 1 < t.pitches.size(); k += 2) {
                const long p = emit("CURVE_STYLE_FONT_PATTERN(" + formatLength(t.pitches[k]) + "," +
                                    formatLength(t.pitches[k + 1]) + ")");
                patterns += (patterns.empty() ? "" : ",") + ref(p);
            }
            types_[17 + static_cast<int>(i)] = emit("CURVE_STYLE_FONT(" + str(t.name) + ",(" + patterns + "))");
        }
        for (std::size_t i = 0; i < doc_.widths.size(); ++i) {
            widths_[codes_.widthCode(i)] =
                emit("LENGTH_MEASURE_WITH_UNIT(POSITIVE_LENGTH_MEASURE(" + formatLength(doc_.widths[i]) + "),#10)");
        }
        if (!doc_.fonts.empty()) {
            for (const std::string& name : doc_.fonts) {
                fonts_.push_back(
                    emit("EXTERNALLY_DEFINED_TEXT_FONT(IDENTIFIER(" + str(name) + ")," + ref(source()) + ")"));
            }
        }
    }

    // The one EXTERNAL_SOURCE of fonts, symbols and hatch styles.
    long source()
    {
        if (source_ == 0) {
            source_ = emit("EXTERNAL_SOURCE(IDENTIFIER('scadec'))");
        }
        return source_;
    }

    static std::string rgb(int r, int g, int b)
    {
        return formatAngle(r / 255.0) + "," + formatAngle(g / 255.0) + "," + formatAngle(b / 255.0);
    }

    long point(double x, double y) { return line("CARTESIAN_POINT(' ',(", Len{x}, ',', Len{y}, "))"); }

    long direction(double degrees)
    {
        const double a = radians(degrees);
        return unitDirection({std::cos(a), std::sin(a)});
    }

    long unitDirection(std::pair<double, double> u)
    {
        return line("DIRECTION(' ',(", Ang{u.first}, ',', Ang{u.second}, "))");
    }

    // The references of an instance's parameters after a head such as
    // "AXIS2_PLACEMENT_2D(' '," and before its tail.
    long refs(std::string_view head, std::initializer_list<long> ids, std::string_view tail = ")")
    {
        const long id = begin();
        out_ += head;
        bool first = true;
        for (long r : ids) {
            if (!first) {
                out_ += ',';
            }
            first = false;
            putRef(out_, r);
        }
        out_ += tail;
        out_ += ";\r\n";
        return id;
    }

    long axis(double x, double y, double degrees)
    {
        const long dir = direction(degrees);
        const long at = point(x, y);
        return refs("AXIS2_PLACEMENT_2D(' ',", {at, dir});
    }

    long colour(int code) const { return colours_.at(code); }

    long curveStyle(int color, int type, int width)
    {
        const long style = refs("CURVE_STYLE(' ',", {types_.at(type), widths_.at(width), colour(color)});
        return refs("PRESENTATION_STYLE_ASSIGNMENT((", {style}, "))");
    }

    // The partials REPRESENTATION_ITEM(name) and STYLED_ITEM((psa),item) of
    // an occurrence, in parts_ (emptied first); the first one's length.
    std::size_t styledParts(std::string_view name, long psa, long item)
    {
        parts_.clear();
        put(parts_, "REPRESENTATION_ITEM(");
        put(parts_, name);
        put(parts_, ')');
        const std::size_t itemEnd = parts_.size();
        put(parts_, "STYLED_ITEM((");
        putRef(parts_, psa);
        put(parts_, "),");
        putRef(parts_, item);
        put(parts_, ')');
        return itemEnd;
    }

    // A styled curve; `role` is the partial a dimension's or leader's
    // curve adds, `name` its item name.
    long curveItem(long psa, long curve, std::string_view role = {}, std::string_view name = "' '")
    {
        const std::size_t itemLength = styledParts(name, psa, curve);
        const std::string_view item(parts_.data(), itemLength);
        const std::string_view styled(parts_.data() + itemLength, parts_.size() - itemLength);
        if (role.empty()) {
            return emitComplex({"ANNOTATION_CURVE_OCCURRENCE()", "ANNOTATION_OCCURRENCE()",
                                "DRAUGHTING_ANNOTATION_OCCURRENCE()", "GEOMETRIC_REPRESENTATION_ITEM()", item, styled});
        }
        return emitComplex({"ANNOTATION_CURVE_OCCURRENCE()", "ANNOTATION_OCCURRENCE()",
                            "DRAUGHTING_ANNOTATION_OCCURRENCE()", "GEOMETRIC_REPRESENTATION_ITEM()", item, styled,
                            role});
    }

    long curveOccurrence(const CurveAttr& attr, long curve)
    {
        const long occurrence = curveItem(curveStyle(attr.color, attr.type, attr.width), curve);
        onLayer(attr.layer, occurrence);
        return occurrence;
    }

    void onLayer(int layer, long occurrence)
    {
        if (layer == 0) {
            dummyItems_.push_back(occurrence);
        } else {
            layerItems_.at(static_cast<std::size_t>(layer - 1)).push_back(occurrence);
        }
    }

    long trimmed(long basis, double start, double end, int direction)
    {
        return line("TRIMMED_CURVE(' ',", Ref{basis}, ",(PARAMETER_VALUE(", Ang{radians(start)}, ")),(PARAMETER_VALUE(",
                    Ang{radians(end)}, ")),", direction == 0 ? ".T." : ".F.", ",.PARAMETER.)");
    }

    std::string pointList(const std::vector<SxfPoint>& points)
    {
        std::string list;
        for (const SxfPoint& p : points) {
            if (!list.empty()) {
                list += ',';
            }
            putRef(list, point(p.x, p.y));
        }
        return list;
    }

    // A straight piece from (sx, sy) to (ex, ey) on a line through `base`.
    long straight(double sx, double sy, double ex, double ey, const SxfPoint* base = nullptr)
    {
        const long end = point(ex, ey);
        const long start = point(sx, sy);
        const long dir = line("DIRECTION(' ',(", Len{ex - sx}, ',', Len{ey - sy}, "))");
        const long vector = refs("VECTOR(' ',", {dir}, ",1.000000)");
        const long through = base == nullptr ? start : point(base->x, base->y);
        const long basis = refs("LINE(' ',", {through, vector});
        return line("TRIMMED_CURVE(' ',", Ref{basis}, ",(", Ref{start}, "),(", Ref{end}, "),.T.,.CARTESIAN.)");
    }

    long circle(double cx, double cy, double r)
    {
        const long centre = point(cx, cy);
        const long axis = line("AXIS2_PLACEMENT_2D(' ',", Ref{centre}, ",$)");
        return line("CIRCLE(' ',", Ref{axis}, ',', Len{r}, ')');
    }

    long ellipse(double cx, double cy, double rx, double ry, double rotation)
    {
        const long at = axis(cx, cy, rotation);
        return line("ELLIPSE(' ',", Ref{at}, ',', Len{rx}, ',', Len{ry}, ')');
    }

    // The curves themselves, as composite curves hold them and occurrences
    // style them.
    long curve(const Line& f) { return straight(f.sx, f.sy, f.ex, f.ey); }
    long curve(const Polyline& f)
    {
        const std::string list = pointList(f.points);
        return line("POLYLINE(' ',(", list, "))");
    }
    long curve(const Circle& f) { return circle(f.cx, f.cy, f.radius); }
    long curve(const Arc& f)
    {
        const long basis = circle(f.cx, f.cy, f.radius);
        return trimmed(basis, f.startAngle, f.endAngle, f.direction);
    }
    long curve(const Ellipse& f) { return ellipse(f.cx, f.cy, f.rx, f.ry, f.rotation); }
    long curve(const EllipseArc& f)
    {
        const long basis = ellipse(f.cx, f.cy, f.rx, f.ry, f.rotation);
        return trimmed(basis, f.startAngle, f.endAngle, f.direction);
    }
    long curve(const Spline& f)
    {
        const std::string list = pointList(f.points);
        return emit("BEZIER_CURVE(' ',3,(" + list + "),.UNSPECIFIED.," + (f.openClose == 0 ? ".T." : ".F.") + ",.U.)");
    }
    // The clothoid's name carries its direction, the trimmed curve's its
    // two lengths; the trims are lengths along it.
    long curve(const Clothoid& f)
    {
        const long at = axis(f.bx, f.by, f.angle);
        const long clothoid =
            emit("CLOTHOID('" + std::to_string(f.direction) + "'," + ref(at) + "," + formatLength(f.parameter) + ")");
        return emit("TRIMMED_CURVE('" + formatLength(f.startLength) + "," + formatLength(f.endLength) + "'," +
                    ref(clothoid) + ",(PARAMETER_VALUE(" + formatLength(f.startLength) + ")),(PARAMETER_VALUE(" +
                    formatLength(f.endLength) + "))," + (f.startLength < f.endLength ? ".T." : ".F.") +
                    ",.PARAMETER.)");
    }

    long feature(const Line& f) { return curveOccurrence(f.attr, curve(f)); }
    long feature(const Polyline& f) { return curveOccurrence(f.attr, curve(f)); }
    long feature(const Circle& f) { return curveOccurrence(f.attr, curve(f)); }
    long feature(const Arc& f) { return curveOccurrence(f.attr, curve(f)); }
    long feature(const Ellipse& f) { return curveOccurrence(f.attr, curve(f)); }
    long feature(const EllipseArc& f) { return curveOccurrence(f.attr, curve(f)); }
    long feature(const Spline& f) { return curveOccurrence(f.attr, curve(f)); }
    long feature(const Clothoid& f) { return curveOccurrence(f.attr, curve(f)); }

    // A text and its style; `name` is 'dimension value' inside dimensions
    // and leaders.
    long text(int layer, int color, const TextBlock& t, std::string_view name = "' '")
    {
        const long extent = line("PLANAR_EXTENT(' ',", Len{t.width}, ',', Len{t.height}, ')');
        const long dir = direction(t.angle);
        const double a = radians(t.angle);
        const double shift = rowShift(t.basePoint, t.height);
        const long base = point(t.x - std::sin(a) * shift, t.y + std::cos(a) * shift);
        const long axis = refs("AXIS2_PLACEMENT_2D(' ',", {base, dir});
        const std::string_view column = kTextColumns[static_cast<std::size_t>((t.basePoint - 1) % 3)];
        const std::string_view row = kTextRows[static_cast<std::size_t>((t.basePoint - 1) / 3)];
        const std::string literalText = str(t.str);
        const long font = fonts_.at(static_cast<std::size_t>(t.font - 1));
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
        put(parts_, Len{0.8 * t.height});
        put(parts_, "),BOX_SLANT_ANGLE(");
        put(parts_, Ang{radians(t.slant)});
        put(parts_, "),BOX_ROTATE_ANGLE(");
        put(parts_, Ang{a});
        put(parts_, ")))");
        const std::size_t boxEnd = parts_.size();
        put(parts_, "TEXT_STYLE_WITH_SPACING(LENGTH_MEASURE(");
        put(parts_, Len{t.spacing});
        put(parts_, "))");
        const std::size_t spacingEnd = parts_.size();
        put(parts_, "TEXT_STYLE(' ',");
        putRef(parts_, forFont);
        put(parts_, ')');
        const std::string_view all(parts_);
        const long textStyle =
            emitComplex({all.substr(spacingEnd), all.substr(0, boxEnd), all.substr(boxEnd, spacingEnd - boxEnd)});
        const long psa = refs("PRESENTATION_STYLE_ASSIGNMENT((", {textStyle}, "))");
        const std::size_t itemEnd = styledParts(name, psa, literal);
        const std::string_view occurrenceParts(parts_);
        const long occurrence = emitComplex({"ANNOTATION_OCCURRENCE()", "ANNOTATION_TEXT_OCCURRENCE()",
                                             "DRAUGHTING_ANNOTATION_OCCURRENCE()", "GEOMETRIC_REPRESENTATION_ITEM()",
                                             occurrenceParts.substr(0, itemEnd), occurrenceParts.substr(itemEnd)});
        onLayer(layer, occurrence);
        return occurrence;
    }

    long feature(const TextString& f) { return text(f.layer, f.color, f.text); }

    long symbolStyle(int color)
    {
        const long sc = line("SYMBOL_COLOUR(", Ref{colour(color)}, ')');
        const long ss = line("SYMBOL_STYLE(' ',", Ref{sc}, ')');
        return refs("PRESENTATION_STYLE_ASSIGNMENT((", {ss}, "))");
    }

    // A symbol placed at (x, y), turned and scaled: its DEFINED_SYMBOL.
    long definedSymbol(long symbol, long at, double scaleX, double scaleY)
    {
        const long target = line("SYMBOL_TARGET(' ',", Ref{at}, ',', Ang{scaleX}, ',', Ang{scaleY}, ')');
        return line("DEFINED_SYMBOL(' ',", Ref{symbol}, ',', Ref{target}, ')');
    }

    long symbolOccurrence(long psa, long symbol)
    {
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

    long feature(const PointMarker& f)
    {
        const long at = axis(f.x, f.y, f.angle);
        const long marker = emit("PRE_DEFINED_POINT_MARKER_SYMBOL('" +
                                 std::string(kMarkerNames.at(static_cast<std::size_t>(f.marker - 1))) + "')");
        const long symbol = definedSymbol(marker, at, f.scale, f.scale);
        const long occurrence = symbolOccurrence(symbolStyle(f.color), symbol);
        onLayer(f.layer, occurrence);
        return occurrence;
    }

    long externalSymbol(std::string_view name)
    {
        return emit("EXTERNALLY_DEFINED_SYMBOL(IDENTIFIER(" + str(name) + ")," + ref(source()) + ")");
    }

    // Without its colour flag a symbol takes no colour of its own.
    long feature(const ExternalSymbol& f)
    {
        const long at = axis(f.x, f.y, f.angle);
        const long symbol = definedSymbol(externalSymbol(f.name), at, f.scale, f.scale);
        const long psa =
            f.colorFlag == 1 ? symbolStyle(f.color) : emit("PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.)))");
        const long occurrence = symbolOccurrence(psa, symbol);
        onLayer(f.layer, occurrence);
        return occurrence;
    }

    // An arrow at (x, y) pointing along `u`, terminating `curve`; `role` is
    // DIMENSION_CURVE_TERMINATOR(.ORIGIN.|.TARGET.) or LEADER_TERMINATOR().
    long terminator(long psa, double x, double y, std::pair<double, double> u, int code, double scale,
                    std::string_view role, std::string_view name, long curve)
    {
        const long dir = unitDirection(u);
        const long at = point(x, y);
        const long placement = refs("AXIS2_PLACEMENT_2D(' ',", {at, dir});
        const long symbol =
            line("PRE_DEFINED_TERMINATOR_SYMBOL('", kTerminatorNames.at(static_cast<std::size_t>(code - 1)), "')");
        const long defined = definedSymbol(symbol, placement, scale, scale);
        const std::size_t itemEnd = styledParts(name, psa, defined);
        const std::size_t styledEnd = parts_.size();
        put(parts_, "TERMINATOR_SYMBOL(");
        putRef(parts_, curve);
        put(parts_, ')');
        const std::string_view all(parts_);
        return emitComplex({"ANNOTATION_OCCURRENCE()", "ANNOTATION_SYMBOL_OCCURRENCE()", role,
                            "DRAUGHTING_ANNOTATION_OCCURRENCE()", "GEOMETRIC_REPRESENTATION_ITEM()",
                            all.substr(0, itemEnd), all.substr(itemEnd, styledEnd - itemEnd), all.substr(styledEnd)});
    }

    // The parts every dimension shares once its curve is written: extension
    // lines, the value, the arrows (pointing along u1 and u2 when outward,
    // against them when inward; none for in/out 0) and the callouts.
    struct DimParts {
        const CurveAttr& attr;
        const ExtensionLine* ext1;
        const ExtensionLine* ext2;
        const Arrow* arrow1;
        const Arrow* arrow2;
        std::pair<double, double> u1, u2;
        const DimText& text;
        std::string_view kind;
    };

    long projection(long psa, const ExtensionLine& e, std::string_view name)
    {
        const SxfPoint base{e.x0, e.y0};
        const long piece = straight(e.x1, e.y1, e.x2, e.y2, &base);
        return curveItem(psa, piece, "PROJECTION_CURVE()", name);
    }

    long dimension(long psa, long dimCurve, const DimParts& d)
    {
        const int layer = d.attr.layer;
        const long curveOcc = curveItem(psa, dimCurve, "DIMENSION_CURVE()");
        onLayer(layer, curveOcc);
        std::vector<long> parts{curveOcc};
        if (d.ext1 != nullptr && d.ext1->flag == 1) {
            parts.push_back(projection(psa, *d.ext1, "'$$SXF_prj_1'"));
            onLayer(layer, parts.back());
        }
        if (d.ext2 != nullptr && d.ext2->flag == 1) {
            parts.push_back(projection(psa, *d.ext2, "'$$SXF_prj_2'"));
            onLayer(layer, parts.back());
        }
        long textOcc = 0;
        if (d.text.flag == 1) {
            textOcc = text(layer, d.attr.color, d.text.text, "'dimension value'");
            parts.push_back(textOcc);
        }
        long arrowStyle = 0;
        auto arrow = [&](const Arrow* a, std::pair<double, double> u, std::string_view role, std::string_view name) {
            if (a == nullptr || a->inOut == 0) {
                return;
            }
            if (arrowStyle == 0) {
                arrowStyle = symbolStyle(d.attr.color);
            }
            const std::pair<double, double> along = a->inOut == 1 ? u : std::pair<double, double>{-u.first, -u.second};
            parts.push_back(terminator(arrowStyle, a->x, a->y, along, a->code, a->scale, role, name, curveOcc));
        };
        arrow(d.arrow1, d.u1, "DIMENSION_CURVE_TERMINATOR(.ORIGIN.)", "'$$SXF_arw_1'");
        arrow(d.arrow2, d.u2, "DIMENSION_CURVE_TERMINATOR(.TARGET.)", "'$$SXF_arw_2'");
        long structured = 0;
        if (textOcc != 0) {
            structured = emitComplex({"DRAUGHTING_CALLOUT((" + ref(textOcc) + "))", "DRAUGHTING_ELEMENTS()",
                                      "GEOMETRIC_REPRESENTATION_ITEM()", "REPRESENTATION_ITEM(' ')",
                                      "STRUCTURED_DIMENSION_CALLOUT()"});
        }
        std::string list;
        for (long id : parts) {
            list += (list.empty() ? "" : ",") + ref(id);
        }
        const long callout = emitComplex({"DIMENSION_CURVE_DIRECTED_CALLOUT()", "DRAUGHTING_CALLOUT((" + list + "))",
                                          "DRAUGHTING_ELEMENTS()", "GEOMETRIC_REPRESENTATION_ITEM()",
                                          std::string(d.kind), "REPRESENTATION_ITEM(' ')"});
        if (structured != 0) {
            emit("DIMENSION_CALLOUT_RELATIONSHIP('primary',' '," + ref(callout) + "," + ref(structured) + ")");
            valueCallout_ = structured;
        }
        return callout;
    }

    long feature(const LinearDim& f)
    {
        const long psa = curveStyle(f.attr.color, f.attr.type, f.attr.width);
        const long piece = straight(f.x1, f.y1, f.x2, f.y2);
        const auto u = unitVector(f.x1 - f.x2, f.y1 - f.y2);
        return dimension(
            psa, piece,
            {f.attr, &f.ext1, &f.ext2, &f.arrow1, &f.arrow2, u, {-u.first, -u.second}, f.text, "LINEAR_DIMENSION()"});
    }

    // The dimension arc runs anticlockwise from angle0 to angle1; its arrows
    // point outward along its tangents.
    long arcDimension(const DimArcBody& f, std::string_view kind)
    {
        const long psa = curveStyle(f.attr.color, f.attr.type, f.attr.width);
        const long piece = trimmed(circle(f.cx, f.cy, f.radius), f.angle0, f.angle1, 0);
        const double a0 = radians(f.angle0);
        const double a1 = radians(f.angle1);
        return dimension(psa, piece,
                         {f.attr,
                          &f.ext1,
                          &f.ext2,
                          &f.arrow1,
                          &f.arrow2,
                          {std::sin(a0), -std::cos(a0)},
                          {-std::sin(a1), std::cos(a1)},
                          f.text,
                          kind});
    }

    long feature(const AngularDim& f) { return arcDimension(f, "ANGULAR_DIMENSION()"); }
    long feature(const CurveDim& f) { return arcDimension(f, "CURVE_DIMENSION()"); }

    long feature(const RadiusDim& f)
    {
        const long psa = curveStyle(f.attr.color, f.attr.type, f.attr.width);
        const long piece = straight(f.x1, f.y1, f.x2, f.y2);
        const auto u = unitVector(f.x2 - f.x1, f.y2 - f.y1);
        return dimension(psa, piece, {f.attr, nullptr, nullptr, nullptr, &f.arrow, u, u, f.text, "RADIUS_DIMENSION()"});
    }

    long feature(const DiameterDim& f)
    {
        const long psa = curveStyle(f.attr.color, f.attr.type, f.attr.width);
        const long piece = straight(f.x1, f.y1, f.x2, f.y2);
        const auto u = unitVector(f.x1 - f.x2, f.y1 - f.y2);
        return dimension(
            psa, piece,
            {f.attr, nullptr, nullptr, &f.arrow1, &f.arrow2, u, {-u.first, -u.second}, f.text, "DIAMETER_DIMENSION()"});
    }

    // A leader: its line, its text when the flag is set, its arrow at the
    // first vertex pointing to the second, and for a balloon the circle.
    long leader(const CurveAttr& attr, const std::vector<SxfPoint>& vertices, int arrowCode, double arrowScale,
                const DimText& t, const Circle* balloon)
    {
        const long psa = curveStyle(attr.color, attr.type, attr.width);
        const long line = curveItem(psa, emit("POLYLINE(' ',(" + pointList(vertices) + "))"), "LEADER_CURVE()");
        onLayer(attr.layer, line);
        std::vector<long> parts{line};
        if (balloon != nullptr) {
            parts.push_back(curveItem(psa, circle(balloon->cx, balloon->cy, balloon->radius)));
            onLayer(attr.layer, parts.back());
        }
        if (t.flag == 1) {
            parts.push_back(text(attr.layer, attr.color, t.text, "'dimension value'"));
        }
        const SxfPoint first = vertices.front();
        const SxfPoint second = vertices.size() > 1 ? vertices[1] : SxfPoint{first.x + 1, first.y};
        parts.push_back(terminator(symbolStyle(attr.color), first.x, first.y,
                                   unitVector(second.x - first.x, second.y - first.y), arrowCode, arrowScale,
                                   "LEADER_TERMINATOR()", "' '", line));
        std::string list;
        for (long id : parts) {
            list += (list.empty() ? "" : ",") + ref(id);
        }
        return emitComplex({"DRAUGHTING_CALLOUT((" + list + "))", "DRAUGHTING_ELEMENTS()",
                            "GEOMETRIC_REPRESENTATION_ITEM()", "LEADER_DIRECTED_CALLOUT()",
                            "REPRESENTATION_ITEM(' ')"});
    }

    long feature(const Label& f) { return leader(f.attr, f.vertices, f.arrowCode, f.arrowScale, f.text, nullptr); }

    long feature(const Balloon& f)
    {
        const Circle c{f.attr, f.cx, f.cy, f.radius};
        return leader(f.attr, f.vertices, f.arrowCode, f.arrowScale, f.text, &c);
    }

    // The point a fill occurrence names: the mean of the outline's vertices.
    SxfPoint outlineMean(int outline) const
    {
        double x = 0, y = 0;
        int n = 0;
        auto add = [&](double px, double py) {
            x += px;
            y += py;
            ++n;
        };
        for (const SxfFeature& m : doc_.assemblies.at(static_cast<std::size_t>(outline - 1)).members) {
            if (const auto* p = std::get_if<Polyline>(&m)) {
                for (const SxfPoint& q : p->points) {
                    add(q.x, q.y);
                }
            } else if (const auto* s = std::get_if<Spline>(&m)) {
                for (const SxfPoint& q : s->points) {
                    add(q.x, q.y);
                }
            } else if (const auto* a = std::get_if<Arc>(&m)) {
                add(a->cx, a->cy);
            } else if (const auto* e = std::get_if<EllipseArc>(&m)) {
                add(e->cx, e->cy);
            } else if (const auto* c = std::get_if<Clothoid>(&m)) {
                add(c->bx, c->by);
            }
        }
        return n == 0 ? SxfPoint{} : SxfPoint{x / n, y / n};
    }

    long fill(int layer, const HatchBoundary& b, const std::vector<long>& styles, long at)
    {
        std::string area = ref(compositeCurves_.at(b.outline));
        for (int hole : b.holes) {
            area += "," + ref(compositeCurves_.at(hole));
        }
        const long fillArea = emit("ANNOTATION_FILL_AREA(' ',(" + area + "))");
        std::string list;
        for (long id : styles) {
            list += (list.empty() ? "" : ",") + ref(id);
        }
        const long style = emit("FILL_AREA_STYLE(' ',(" + list + "))");
        const long psa = emit("PRESENTATION_STYLE_ASSIGNMENT((" + ref(style) + "))");
        const long occurrence =
            emitComplex({"ANNOTATION_FILL_AREA_OCCURRENCE(" + ref(at) + ")", "ANNOTATION_OCCURRENCE()",
                         "DRAUGHTING_ANNOTATION_OCCURRENCE()", "GEOMETRIC_REPRESENTATION_ITEM()",
                         "REPRESENTATION_ITEM(' ')", "STYLED_ITEM((" + ref(psa) + ")," + ref(fillArea) + ")"});
        onLayer(layer, occurrence);
        return occurrence;
    }

    long feature(const FillColour& f)
    {
        const SxfPoint m = outlineMean(f.boundary.outline);
        const long at = point(m.x, m.y);
        const long style = emit("FILL_AREA_STYLE_COLOUR(' '," + ref(colour(f.color)) + ")");
        return fill(f.layer, f.boundary, {style}, at);
    }

    long feature(const ExternalHatch& f)
    {
        const SxfPoint m = outlineMean(f.boundary.outline);
        const long at = point(m.x, m.y);
        const long style =
            emit("EXTERNALLY_DEFINED_HATCH_STYLE(IDENTIFIER(" + str(f.name) + ")," + ref(source()) + ",' ')");
        return fill(f.layer, f.boundary, {style}, at);
    }

    // The patterns in reverse order, as the standards body's library lists
    // them; each line family's repeat runs across it, (−sin a, cos a).
    long feature(const FillHatching& f)
    {
        std::vector<long> styles;
        long first = 0;
        for (const HatchPattern& p : f.patterns) {
            const long start = point(p.x, p.y);
            first = first == 0 ? start : first;
            const double a = radians(p.angle);
            const long dir = unitDirection({-std::sin(a), std::cos(a)});
            const long vector = emit("VECTOR(' '," + ref(dir) + "," + formatLength(p.spacing) + ")");
            const long repeat = emit("ONE_DIRECTION_REPEAT_FACTOR(' '," + ref(vector) + ")");
            const long style = emit("CURVE_STYLE(' '," + ref(types_.at(p.type)) + "," + ref(widths_.at(p.width)) + "," +
                                    ref(colour(p.color)) + ")");
            styles.push_back(emit("FILL_AREA_STYLE_HATCHING(' '," + ref(style) + "," + ref(repeat) + "," + ref(start) +
                                  "," + ref(start) + "," + formatAngle(a) + ")"));
        }
        std::reverse(styles.begin(), styles.end());
        return fill(f.layer, f.boundary, styles, first);
    }

    long vector(double length, double degrees)
    {
        const long dir = direction(degrees);
        return emit("VECTOR(' '," + ref(dir) + "," + formatLength(length) + ")");
    }

    // A tile: the named symbol at the pattern's point, turned and scaled,
    // repeated along two vectors.
    long feature(const FillTiles& f)
    {
        const long at = axis(f.patternX, f.patternY, f.patternAngle);
        const long symbol = definedSymbol(externalSymbol(f.name), at, f.scaleX, f.scaleY);
        const long occurrence = symbolOccurrence(symbolStyle(f.color), symbol);
        const long tile = emit("FILL_AREA_STYLE_TILE_SYMBOL_WITH_STYLE(' '," + ref(occurrence) + ")");
        const long v1 = vector(f.vector1, f.vector1Angle);
        const long v2 = vector(f.vector2, f.vector2Angle);
        const long repeat = emit("TWO_DIRECTION_REPEAT_FACTOR(' '," + ref(v1) + "," + ref(v2) + ")");
        const long tiles = emit("FILL_AREA_STYLE_TILES(' '," + ref(repeat) + ",(" + ref(tile) + "),1.00000000000000)");
        return fill(f.layer, f.boundary, {tiles}, point(f.patternX, f.patternY));
    }

    std::string figureName(const std::string& name) const
    {
        return std::string(kFigurePrefixes.at(static_cast<std::size_t>(figureKinds_.at(name) - 1))) + name;
    }

    long feature(const SfigLocate& f)
    {
        const long at = axis(f.x, f.y, f.angle);
        const long target =
            emit("SYMBOL_TARGET(' '," + ref(at) + "," + formatAngle(f.ratioX) + "," + formatAngle(f.ratioY) + ")");
        const long mapped = emitComplex({"ANNOTATION_SYMBOL()", "GEOMETRIC_REPRESENTATION_ITEM()",
                                         "MAPPED_ITEM(" + ref(figureMaps_.at(f.name)) + "," + ref(target) + ")",
                                         "REPRESENTATION_ITEM(' ')"});
        const long psa = emit("PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.)))");
        const long occurrence =
            emitComplex({"ANNOTATION_OCCURRENCE()", "ANNOTATION_SUBFIGURE_OCCURRENCE()",
                         "ANNOTATION_SYMBOL_OCCURRENCE()", "DRAUGHTING_ANNOTATION_OCCURRENCE()",
                         "GEOMETRIC_REPRESENTATION_ITEM()", "REPRESENTATION_ITEM(" + str(figureName(f.name)) + ")",
                         "STYLED_ITEM((" + ref(psa) + ")," + ref(mapped) + ")"});
        onLayer(f.layer, occurrence);
        return occurrence;
    }

    // The title block belongs to the drawing, not to a list of items: it is
    // written with the sheet.
    long feature(const DrawingAttribute& f)
    {
        if (title_ != nullptr) {
            throw VbError(VbError::kInvalidArgument,
                          "The drawing cannot be written as SXF (.p21): a second title block (the file holds one)");
        }
        title_ = &f;
        return 0;
    }

    std::vector<long> members(const std::vector<SxfFeature>& list)
    {
        std::vector<long> items;
        items.reserve(list.size() + 1);
        for (const SxfFeature& f : list) {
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
    long segmentCurve(const SxfFeature& f)
    {
        return std::visit(
            [&](const auto& x) -> long {
                if constexpr (requires { curve(x); }) {
                    return curve(x);
                } else {
                    throw VbError(VbError::kInvalidArgument, "The drawing cannot be written as SXF: " +
                                                                 std::string(x.kName) + " in a composite curve");
                }
            },
            f);
    }

    long context()
    {
        const long angle = emitComplex({"NAMED_UNIT(*)", "PLANE_ANGLE_UNIT()", "SI_UNIT($,.RADIAN.)"});
        const long length = emitComplex({"LENGTH_UNIT()", "NAMED_UNIT(*)", "SI_UNIT(.MILLI.,.METRE.)"});
        return emitComplex({"GEOMETRIC_REPRESENTATION_CONTEXT(2)",
                            "GLOBAL_UNIT_ASSIGNED_CONTEXT((" + ref(angle) + "," + ref(length) + "))",
                            "REPRESENTATION_CONTEXT('ID1','2D')"});
    }

    void assembly(const SxfAssembly& a, int code)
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
        figureKinds_[a.name] = a.figureKind;
        std::vector<long> items = members(a.members);
        if (items.empty()) {
            throw VbError(VbError::kInvalidArgument, "The drawing cannot be written as SXF (.p21): composite figure " +
                                                         std::to_string(code) +
                                                         " holds nothing but the title block, which the file "
                                                         "keeps with the sheet");
        }
        const long ctx = context();
        const long origin = point(0, 0);
        const long at = emit("AXIS2_PLACEMENT_2D(' '," + ref(origin) + ",$)");
        std::string list;
        for (long id : items) {
            list += ref(id) + ",";
        }
        list += ref(at);
        const long dsr = emit("DRAUGHTING_SUBFIGURE_REPRESENTATION(" + str(figureName(a.name)) + ",(" + list + ")," +
                              ref(ctx) + ")");
        figureMaps_[a.name] = emit("SYMBOL_REPRESENTATION_MAP(" + ref(at) + "," + ref(dsr) + ")");
    }

    void sheet(const std::vector<long>& items)
    {
        const SxfSheet& s = doc_.sheet;
        if (title_ != nullptr) {
            const DrawingAttribute& t = *title_;
            const long definition = emit("DRAWING_DEFINITION(" + str(t.number) + "," + str(t.kind) + ")");
            drawingRevision_ = emit("DRAUGHTING_DRAWING_REVISION('01'," + ref(definition) + "," + str(t.scale) + ")");
            emit("DRAUGHTING_TITLE((" + ref(drawingRevision_) + "),'JAPANESE'," + str(t.title) + ")");
        } else {
            const long definition = emit("DRAWING_DEFINITION('01',$)");
            drawingRevision_ = emit("DRAUGHTING_DRAWING_REVISION('01'," + ref(definition) + ",$)");
            emit("DRAUGHTING_TITLE((" + ref(drawingRevision_) + "),'JAPANESE'," + str(s.name) + ")");
        }
        const long dir = emit("DIRECTION(' ',(1.00000000000000,0.00000000000000))");
        const long origin = point(0, 0);
        const long axis = emit("AXIS2_PLACEMENT_2D(' '," + ref(origin) + "," + ref(dir) + ")");
        const long box =
            emit("PLANAR_BOX(' '," + formatLength(s.width) + "," + formatLength(s.height) + "," + ref(axis) + ")");
        const long ctx = context();
        std::string list;
        for (long id : items) {
            list += ref(id) + ",";
        }
        list += ref(box);
        const std::string name = s.paper == 9
                                     ? std::string("FREE")
                                     : "A" + std::to_string(s.paper) + (s.orient == 1 ? "_horizontal" : "_vertical");
        sheetRevision_ = emit("DRAWING_SHEET_REVISION('" + name + "',(" + list + ")," + ref(ctx) + ",'01')");
        emit("DRAWING_SHEET_REVISION_USAGE(" + ref(sheetRevision_) + "," + ref(drawingRevision_) + ",'01')");
        emit("PRESENTATION_SIZE(" + ref(sheetRevision_) + "," + ref(box) + ")");
        if (title_ != nullptr) {
            titleBlock(*title_);
        }
    }

    void titleBlock(const DrawingAttribute& t)
    {
        const std::string revision = "(" + ref(drawingRevision_) + ")";
        const long type = emit("CONTRACT_TYPE(" + str(t.contractType) + ")");
        const long contract =
            emit("CONTRACT(" + str(t.contractName) + "," + str(t.projectName) + "," + ref(type) + ")");
        emit("DRAUGHTING_CONTRACT_ASSIGNMENT(" + ref(contract) + "," + revision + ")");
        const long status = emit("APPROVAL_STATUS(' ')");
        const long approval = emit("APPROVAL(" + ref(status) + ",' ')");
        const long date = emit("CALENDAR_DATE(" + std::to_string(t.year) + "," + std::to_string(t.day) + "," +
                               std::to_string(t.month) + ")");
        emit("APPROVAL_DATE_TIME(" + ref(date) + "," + ref(approval) + ")");
        emit("DRAUGHTING_APPROVAL_ASSIGNMENT(" + ref(approval) + "," + revision + ")");
        const std::pair<const char*, const std::string*> organizations[] = {{"creator", &t.contractor},
                                                                            {"owner", &t.owner}};
        for (const auto& [role, name] : organizations) {
            const long r = emit(std::string("ORGANIZATION_ROLE('") + role + "')");
            const long o = emit("ORGANIZATION($," + str(*name) + ",' ')");
            emit("DRAUGHTING_ORGANIZATION_ASSIGNMENT(" + ref(o) + "," + ref(r) + "," + revision + ")");
        }
    }

    void layers()
    {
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
        std::vector<long> hidden = hiddenCurves_;
        for (std::size_t i = 0; i < doc_.layers.size(); ++i) {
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

    const SxfDocument& doc_;
    const SxfHeader& header_;
    SxfCodes codes_;
    std::string out_;
    std::string parts_;          // a complex instance's partials being made
    AtomicFile* file_ = nullptr; // a save's file, written as out_ fills
    long next_ = 20;
    long source_ = 0;
    std::unordered_map<int, long> colours_, types_, widths_;
    std::vector<long> fonts_;
    std::vector<std::vector<long>> layerItems_;
    std::vector<long> dummyItems_;
    std::vector<long> hiddenCurves_;
    std::unordered_map<int, long> compositeCurves_; // by assembly code
    std::unordered_map<std::string, long> figureMaps_;
    std::unordered_map<std::string, int> figureKinds_;
    const DrawingAttribute* title_ = nullptr;
    long valueCallout_ = 0;
    long sheetRevision_ = 0;
    long drawingRevision_ = 0;
};

} // namespace

std::string writeP21(const SxfDocument& doc)
{
    return P21Writer(doc, doc.header).run();
}

void saveP21(const std::filesystem::path& path, const SxfDocument& doc)
{
    const SxfHeader header = headerForSave(doc.header, path);
    P21Writer(doc, header).run(path);
}

} // namespace tarvek::sxf

#pragma once
// The writer of .p21 drawings, shared by the files that hold its parts:
// the file begun, counted and written out (P21Writer.cpp), the tables and
// layers (P21WriteTables.cpp), curves, texts and markers, dimensions and
// leaders, hatches, assemblies and placements, the sheet and title block
// (P21Write*.cpp). The writing of single instances and values every
// feature passes through is kept inline here.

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

namespace tarvek::sxf::p21write {

inline constexpr std::string_view kP21Eol = "\r\n";

inline double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// "#120": short enough to stay inside the string, no allocation.
inline std::string ref(long id)
{
    char buffer[24];
    buffer[0] = '#';
    const auto [end, ec] = std::to_chars(buffer + 1, buffer + sizeof buffer, id);
    return std::string(buffer, end);
}

inline void putRef(std::string& out, long id)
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

inline void put(std::string& out, std::string_view text)
{
    out += text;
}
inline void put(std::string& out, char c)
{
    out += c;
}
inline void put(std::string& out, Ref r)
{
    putRef(out, r.id);
}
inline void put(std::string& out, Len l)
{
    char buffer[kMaxNumberChars];
    out.append(buffer, writeLength(buffer, l.v));
}
inline void put(std::string& out, Ang a)
{
    char buffer[kMaxNumberChars];
    out.append(buffer, writeAngle(buffer, a.v));
}

inline std::string str(std::string_view utf8)
{
    return "'" + encodeStepString(utf8) + "'";
}

// The base point the library moves a text to: along the text's up direction
// by half its height for the bottom row, back by half for the middle row and
// by the whole height for the top row (base-point codes 1-3, 4-6, 7-9).
inline double rowShift(int basePoint, double height)
{
    const int row = (basePoint - 1) / 3;
    return row == 0 ? height / 2 : row == 1 ? -height / 2 : -height;
}

class P21Writer {
public:
    // The header apart from the document's, so that a save gives the file
    // its own name and time without copying the whole drawing.
    P21Writer(const SxfDocument& doc, const SxfHeader& header) : doc_(doc), header_(header), codes_(doc) {}

    std::string run();
    void run(const std::filesystem::path& path);

private:
    // What a save hands to its file at once: large enough that the calls
    // are few, small enough to stay in the processor's cache.
    static constexpr std::size_t kBlock = 256 * 1024;

    void start();
    void body();
    std::size_t estimatedSize() const;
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
        out_.append(head_.data(), headSize_);
        countUp();
        return id;
    }

    // The next instance's "#<id>=" counted up by ten in place: a large
    // drawing's two million instances are each begun so, and the digits
    // change at their tens but once in ten.
    void countUp()
    {
        std::size_t k = headSize_ - 3; // the tens, before the units' 0 and '='
        while (k >= 1 && head_[k] == '9') {
            head_[k] = '0';
            --k;
        }
        if (k >= 1) {
            ++head_[k];
            return;
        }
        std::copy_backward(head_.begin() + 1, head_.begin() + static_cast<std::ptrdiff_t>(headSize_),
                           head_.begin() + static_cast<std::ptrdiff_t>(headSize_) + 1);
        head_[1] = '1';
        ++headSize_;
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

    void tables();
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

    long circle(double cx, double cy, double r);
    long ellipse(double cx, double cy, double rx, double ry, double rotation);
    // The curves themselves, as composite curves hold them and occurrences
    // style them.
    long curve(const Line& f) { return straight(f.sx, f.sy, f.ex, f.ey); }
    long curve(const Polyline& f);
    long curve(const Circle& f) { return circle(f.cx, f.cy, f.radius); }
    long curve(const Arc& f);
    long curve(const Ellipse& f) { return ellipse(f.cx, f.cy, f.rx, f.ry, f.rotation); }
    long curve(const EllipseArc& f);
    long curve(const Spline& f);
    long curve(const Clothoid& f);
    long feature(const Line& f) { return curveOccurrence(f.attr, curve(f)); }
    long feature(const Polyline& f) { return curveOccurrence(f.attr, curve(f)); }
    long feature(const Circle& f) { return curveOccurrence(f.attr, curve(f)); }
    long feature(const Arc& f) { return curveOccurrence(f.attr, curve(f)); }
    long feature(const Ellipse& f) { return curveOccurrence(f.attr, curve(f)); }
    long feature(const EllipseArc& f) { return curveOccurrence(f.attr, curve(f)); }
    long feature(const Spline& f) { return curveOccurrence(f.attr, curve(f)); }
    long feature(const Clothoid& f) { return curveOccurrence(f.attr, curve(f)); }

    long text(int layer, int color, const TextBlock& t, std::string_view name = "' '");
    long feature(const TextString& f) { return text(f.layer, f.color, f.text); }

    long symbolStyle(int color);
    long definedSymbol(long symbol, long at, double scaleX, double scaleY);
    long symbolOccurrence(long psa, long symbol);
    long feature(const PointMarker& f);
    long externalSymbol(std::string_view name);
    long feature(const ExternalSymbol& f);
    long terminator(long psa, double x, double y, std::pair<double, double> u, int code, double scale,
                    std::string_view role, std::string_view name, long curve);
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

    long projection(long psa, const ExtensionLine& e, std::string_view name);
    long dimension(long psa, long dimCurve, const DimParts& d);
    long feature(const LinearDim& f);
    long arcDimension(const DimArcBody& f, std::string_view kind);
    long feature(const AngularDim& f) { return arcDimension(f, "ANGULAR_DIMENSION()"); }
    long feature(const CurveDim& f) { return arcDimension(f, "CURVE_DIMENSION()"); }

    long feature(const RadiusDim& f);
    long feature(const DiameterDim& f);
    long leader(const CurveAttr& attr, const std::vector<SxfPoint>& vertices, int arrowCode, double arrowScale,
                const DimText& t, const Circle* balloon);
    long feature(const Label& f) { return leader(f.attr, f.vertices, f.arrowCode, f.arrowScale, f.text, nullptr); }

    long feature(const Balloon& f);
    SxfPoint outlineMean(int outline) const;
    long fill(int layer, const HatchBoundary& b, const std::vector<long>& styles, long at);
    long feature(const FillColour& f);
    long feature(const ExternalHatch& f);
    long feature(const FillHatching& f);
    long vector(double length, double degrees);
    long feature(const FillTiles& f);
    std::string figureName(const std::string& name) const;
    long feature(const SfigLocate& f);
    long feature(const DrawingAttribute& f);
    std::vector<long> members(const std::vector<SxfFeature>& list);
    long segmentCurve(const SxfFeature& f);
    long context();
    void assembly(const SxfAssembly& a, int code);
    void sheet(const std::vector<long>& items);
    void titleBlock(const DrawingAttribute& t);
    void layers();
    const SxfDocument& doc_;
    const SxfHeader& header_;
    SxfCodes codes_;
    std::string out_;
    std::string parts_;          // a complex instance's partials being made
    AtomicFile* file_ = nullptr; // a save's file, written as out_ fills
    long next_ = 20;
    std::array<char, 24> head_{'#', '2', '0', '='}; // "#<next_>="
    std::size_t headSize_ = 4;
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

} // namespace tarvek::sxf::p21write

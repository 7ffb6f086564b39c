#include "cad/drawingcontrol/engine/DrawingSxf.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/Text.h"
#include "platform/cadhost/engine/CadFileError.h"
#include "platform/sxf/P21File.h"
#include "platform/sxf/SfcFile.h"
#include "platform/sxf/SxfHeader.h"
#include "platform/sxf/SxfRules.h"

#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/basUnicode.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace tarvek::cad {
namespace {

using namespace tarvek::sxf;

template <class... F> struct SxfOverloaded : F... {
    using F::operator()...;
};
template <class... F> SxfOverloaded(F...) -> SxfOverloaded<F...>;

constexpr double kSxfPi = std::numbers::pi;

double sxfDeg(double radians)
{
    double d = std::fmod(radians * 180.0 / kSxfPi, 360.0);
    if (d < 0.0) {
        d += 360.0;
    }
    // A turn a hair short of 360 reads back as 360 from its 15 digits and
    // would leave the range.
    return d >= 360.0 - 1e-12 ? 0.0 : d;
}

double sxfRad(double degrees)
{
    return degrees * kSxfPi / 180.0;
}

int sxfRed(ColorRef c)
{
    return static_cast<int>(c & 0xFFu);
}
int sxfGreen(ColorRef c)
{
    return static_cast<int>((c >> 8) & 0xFFu);
}
int sxfBlue(ColorRef c)
{
    return static_cast<int>((c >> 16) & 0xFFu);
}
ColorRef sxfColorRef(int r, int g, int b)
{
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) | (static_cast<ColorRef>(b) << 16);
}

// The pattern numbers of our line types and the SXF line types they are.
// SXF has more dashed forms than we draw; each reads as the one of ours it
// looks most like.
constexpr std::string_view kSxfTypeOfPattern[5] = {"continuous", "dashed", "dotted", "chain", "chain double dash"};

int sxfPatternOfType(std::string_view name)
{
    static const std::map<std::string_view, int> patterns = {
        {"continuous", 0},
        {"dashed", 1},
        {"dashed spaced", 1},
        {"long dashed dotted", 3},
        {"long dashed double-dotted", 4},
        {"long dashed triplicate-dotted", 4},
        {"dotted", 2},
        {"chain", 3},
        {"chain double dash", 4},
        {"dashed dotted", 3},
        {"double-dashed dotted", 3},
        {"dashed double-dotted", 4},
        {"double-dashed double-dotted", 4},
        {"dashed triplicate-dotted", 4},
        {"double-dashed triplicate-dotted", 4},
    };
    const auto it = patterns.find(name);
    return it == patterns.end() ? 0 : it->second;
}

// Our text placement code (Text.h) as the SXF base point 1-9 and back.
int sxfBasePointOfCode(unsigned code)
{
    const unsigned h = code & 6u;
    const int column = h == 0 ? 0 : (h == 2 ? 2 : 1);
    const unsigned v = code & 24u;
    const int row = v == 0 ? 6 : (v == 8 ? 0 : 3);
    return row + column + 1;
}

unsigned sxfCodeOfBasePoint(int basePoint)
{
    const int b = std::clamp(basePoint, 1, 9) - 1;
    const int row = b / 3;
    const int column = b % 3;
    const unsigned v = row == 0 ? 8u : (row == 1 ? 16u : 0u);
    const unsigned h = column == 0 ? 0u : (column == 1 ? 6u : 2u);
    return v | h;
}

// Our mark types (PointMark.h) and the SXF marker codes.
int sxfMarkerOfType(int type)
{
    switch (type) {
    case 1:
        return 7; // x
    case 2:
        return 2; // circle
    case 3:
    case 4:
        return 5; // square (SXF has no filled one)
    default:
        return 4; // plus
    }
}

int sxfTypeOfMarker(int marker)
{
    switch (marker) {
    case 1:
    case 7:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4; // a dot: the filled square
    case 5:
    case 6:
        return 3;
    default:
        return 0;
    }
}

// A text on one row (a dimension's or a leader's, which SXF gives one
// text): the rows of a text of several rows joined by a blank.
std::string sxfOneRow(const CText& t)
{
    std::string out;
    bool first = true;
    for (const std::string& row : t.GetRows()) {
        if (!first) {
            out += ' ';
        }
        out += row;
        first = false;
    }
    return out;
}

// Multiplies every length of a feature by k: a placement's ratio on the
// members of its figure.
struct SxfScaler {
    double k;
    void integer(int&) {}
    void text(std::string&) {}
    void length(double& v) { v *= k; }
    void angle(double&) {}
    void ratio(double&) {}
    void points(std::vector<SxfPoint>& pts, int)
    {
        for (SxfPoint& p : pts) {
            p.x *= k;
            p.y *= k;
        }
    }
    void lengths(std::vector<double>& values)
    {
        for (double& v : values) {
            v *= k;
        }
    }
    void patterns(std::vector<HatchPattern>& ps)
    {
        for (HatchPattern& p : ps) {
            p.x *= k;
            p.y *= k;
            p.spacing *= k;
        }
    }
    void boundary(HatchBoundary&) {}
};

SxfFeature sxfScaled(const SxfFeature& f, double k)
{
    SxfFeature copy = f;
    if (k != 1.0) {
        SxfScaler s{k};
        std::visit([&](auto& x) { std::decay_t<decltype(x)>::fields(x, s); }, copy);
    }
    return copy;
}

// --- writing ----------------------------------------------------------------------

// The codes of one line type of the drawing in the file.
struct SxfStyle {
    int color = 1;
    int type = 1;
    double widthMm = 0.13;
};

class SxfWriter {
public:
    explicit SxfWriter(const DrawingData& d) : d_(d) {}

    SxfDocument Run()
    {
        const CPaperSpec& paper = d_.papers.GetActive();
        origin_ = CDPoint(paper.originX, paper.originY);
        // The fonts of the file the drawing was read from, in its order, so
        // that its texts keep their codes; else the default font first.
        fonts_ = d_.sxfFonts;
        if (fonts_.empty()) {
            fonts_.push_back(kSxfDefaultFont);
        }
        for (const CStroke& s : d_.Manage().GetStrokeList()) {
            if (!CObjManage::IsErased(s)) {
                Survey(s);
            }
        }
        MakeTables();
        // One feature an entity mostly: the sheet grows once, not by
        // moving 100,000 features at every doubling.
        doc_.sheet.members.reserve(static_cast<std::size_t>(d_.Manage().GetStrokeList().GetCount()));
        for (const CStroke& s : d_.Manage().GetStrokeList()) {
            if (!CObjManage::IsErased(s)) {
                Convert(s, origin_, doc_.sheet.members);
            }
        }
        // The title block of the file the drawing was read from, last on
        // the sheet as the file had it.
        if (d_.sxfTitleBlock) {
            doc_.sheet.members.emplace_back(*d_.sxfTitleBlock);
        }
        MakeSheet(paper);
        return std::move(doc_);
    }

private:
    const DrawingData& d_;
    SxfDocument doc_;
    CDPoint origin_;
    std::set<int> layersUsed_;
    std::set<int> lineTypesUsed_;       // with a line type and width in the file
    std::set<int> colourOnlyUsed_;      // a colour only (texts, marks)
    std::vector<ColorRef> fillColours_; // fill colours of closed lines
    std::vector<std::string> fonts_;
    std::map<int, int> layerCode_;
    std::map<int, SxfStyle> styles_;
    std::map<ColorRef, int> colourCode_;
    std::unique_ptr<SxfCodes> codes_;
    // Figures written so far, by name: their members, so that blocks of one
    // name and the same members share one definition.
    std::map<std::string, std::vector<std::tuple<std::vector<SxfFeature>, std::string, int>>> figures_;
    std::set<std::string> figureNames_;
    bool figureTitleWritten_ = false;
    std::vector<int> enclosingKinds_;    // of the figures being written, outermost first
    std::vector<double> enclosingRatio_; // their ratios, the same way
    int blockDepth_ = 0;

    const CLineType2& LineType(int n) const
    {
        static const CLineType2 fallback{"", 0, 1, 0x000000, 0xFFFFFF, 0};
        const CLineType2* t = d_.lineTypes.GetLtype(n);
        if (t == nullptr) {
            t = d_.lineTypes.GetLtype(0);
        }
        return t != nullptr ? *t : fallback;
    }

    static ColorRef Colour(const CLineType2& t)
    {
        return t.GetColorSwitch() != 0 ? t.GetDispColor() : t.GetPrintColor();
    }

    void Survey(const CStroke& s)
    {
        const int type = s.GetStrokeType();
        // A figure placed on no layer, as its file placed it, gives its
        // layer nothing to carry.
        const auto* block = type == stroke_type::kBlock ? static_cast<const CBlock*>(&s) : nullptr;
        if (block == nullptr || !(block->GetInsert().onNoLayer && block->GetLayer() == 0 && PlacedFigure(*block))) {
            layersUsed_.insert(s.GetLayer());
        }
        if (type == stroke_type::kText || type == stroke_type::kPointMark) {
            colourOnlyUsed_.insert(s.GetLineType());
        } else if (type != stroke_type::kBlock && type != stroke_type::kImage) {
            lineTypesUsed_.insert(s.GetLineType());
        }
        if (type == stroke_type::kLine && s.IsPolygon() != 0 && s.GetFillColor() != -1) {
            fillColours_.push_back(static_cast<ColorRef>(s.GetFillColor()));
        }
        auto font = [&](const CText& t) {
            std::string f = t.GetFontName();
            if (f.empty()) {
                f = kSxfDefaultFont;
            }
            if (std::find(fonts_.begin(), fonts_.end(), f) == fonts_.end()) {
                fonts_.push_back(f);
            }
        };
        // A dimension's or a leader's text is written only when it holds
        // one: an empty one names no font.
        auto fontIfAny = [&](const CText& t) {
            if (!t.GetString().empty()) {
                font(t);
            }
        };
        if (const auto* t = dynamic_cast<const CText*>(&s)) {
            font(*t);
        } else if (const auto* z = dynamic_cast<const CSizeObj*>(&s)) {
            fontIfAny(z->GetText());
        } else if (const auto* p = dynamic_cast<const CPulloutLine*>(&s)) {
            fontIfAny(p->GetLineText());
            if (const auto* b = dynamic_cast<const CPulloutBalloon*>(&s)) {
                fontIfAny(b->GetBalloonText());
            }
        } else if (const auto* b = dynamic_cast<const CBlock*>(&s)) {
            for (int i = 0; i < b->GetCount(); ++i) {
                Survey(b->GetAt(i));
            }
        }
    }

    int ColourCode(ColorRef c)
    {
        if (const auto it = colourCode_.find(c); it != colourCode_.end()) {
            return it->second;
        }
        int code = 0;
        for (std::size_t i = 0; i < kPreColours.size(); ++i) {
            const PreColour& p = kPreColours[i];
            if (p.red == sxfRed(c) && p.green == sxfGreen(c) && p.blue == sxfBlue(c)) {
                doc_.preColours.emplace_back(p.name);
                code = static_cast<int>(i) + 1;
                break;
            }
        }
        if (code == 0) {
            if (doc_.userColours.size() < kMaxUserColours) {
                doc_.userColours.push_back({sxfRed(c), sxfGreen(c), sxfBlue(c)});
                code = 16 + static_cast<int>(doc_.userColours.size());
            } else {
                // Beyond the user colours the file holds: the nearest
                // pre-defined one.
                long best = -1;
                for (std::size_t i = 0; i < kPreColours.size(); ++i) {
                    const PreColour& p = kPreColours[i];
                    const long dr = p.red - sxfRed(c), dg = p.green - sxfGreen(c), db = p.blue - sxfBlue(c);
                    const long dist = dr * dr + dg * dg + db * db;
                    if (best < 0 || dist < best) {
                        best = dist;
                        code = static_cast<int>(i) + 1;
                    }
                }
                const std::string name(kPreColours[static_cast<std::size_t>(code - 1)].name);
                if (std::find(doc_.preColours.begin(), doc_.preColours.end(), name) == doc_.preColours.end()) {
                    doc_.preColours.push_back(name);
                }
            }
        }
        colourCode_[c] = code;
        return code;
    }

    // A line type whose dashes are its own (not its pattern's) as a user
    // line type, its code; 0 for one SXF's pre-defined type carries, or one
    // SXF cannot (an odd count or more than eight dashes and gaps, or the
    // sixteen user line types used up).
    int UserLineType(const CLineType2& t, int pattern)
    {
        CLineType2 plain(t.GetName(), pattern, t.GetWidth(), t.GetPrintColor(), t.GetDispColor(), 0);
        plain.SetDefaultSegment();
        const auto own = t.GetSegments();
        const auto usual = plain.GetSegments();
        if (pattern == 0 || own.empty() || std::equal(own.begin(), own.end(), usual.begin(), usual.end())) {
            return 0;
        }
        if (own.size() % 2 != 0 || own.size() > 8 ||
            std::any_of(own.begin(), own.end(), [](double v) { return !(v > 0.0) || !std::isfinite(v); })) {
            return 0;
        }
        const std::vector<double> pitches(own.begin(), own.end());
        for (std::size_t i = 0; i < doc_.userLineTypes.size(); ++i) {
            if (doc_.userLineTypes[i].pitches == pitches) {
                return 17 + static_cast<int>(i);
            }
        }
        if (doc_.userLineTypes.size() >= kMaxUserLineTypes) {
            return 0;
        }
        std::string base = t.GetName().empty() ? std::string("linetype") : t.GetName();
        std::string name = base;
        for (int n = 2; std::any_of(doc_.userLineTypes.begin(), doc_.userLineTypes.end(),
                                    [&](const SxfUserLineType& u) { return u.name == name; });
             ++n) {
            name = base + "_" + std::to_string(n);
        }
        doc_.userLineTypes.push_back({name, pitches});
        return 16 + static_cast<int>(doc_.userLineTypes.size());
    }

    void MakeTables()
    {
        // Layers: one for every export name that carries entities, in
        // layer-set order.
        std::map<std::string, int> byName;
        for (int i : layersUsed_) {
            const CLayer* layer = d_.layers.GetLayer(i);
            std::string name = layer != nullptr ? layer->GetExportName() : std::string();
            if (name.empty() && layer != nullptr) {
                name = layer->GetName();
            }
            if (name.empty()) {
                name = "LAYER" + std::to_string(i);
            }
            auto [it, fresh] = byName.emplace(name, static_cast<int>(doc_.layers.size()) + 1);
            if (fresh) {
                doc_.layers.push_back({name, layer == nullptr || layer->GetDispState() != 0});
            }
            layerCode_[i] = it->second;
        }
        // Colours, line types and widths of the line types in use.
        std::vector<double> userWidths;
        auto declareWidth = [&](double mm) -> double {
            if (const int pre = preWidthCode(mm); pre != 0) {
                const double w = kPreWidths[static_cast<std::size_t>(pre - 1)];
                if (std::find(doc_.widths.begin(), doc_.widths.end(), w) == doc_.widths.end()) {
                    doc_.widths.push_back(w);
                }
                return w;
            }
            for (double u : userWidths) {
                if (std::fabs(u - mm) < 5e-7) {
                    return u;
                }
            }
            if (userWidths.size() < kMaxUserWidths && mm > 0.0 && std::isfinite(mm)) {
                userWidths.push_back(mm);
                doc_.widths.push_back(mm);
                return mm;
            }
            // Beyond the user widths the file holds: the width number's own.
            const double w = CLineType2::GetLogWidth(CLineType2::WidthNumberFromMm(mm) - 1);
            if (std::find(doc_.widths.begin(), doc_.widths.end(), w) == doc_.widths.end()) {
                doc_.widths.push_back(w);
            }
            return w;
        };
        for (int n : lineTypesUsed_) {
            const CLineType2& t = LineType(n);
            SxfStyle st;
            st.color = ColourCode(Colour(t));
            const int pattern = t.GetPattern() >= 0 && t.GetPattern() <= 4 ? t.GetPattern() : 0;
            if (const int user = UserLineType(t, pattern); user != 0) {
                st.type = user;
            } else {
                const std::string name(kSxfTypeOfPattern[pattern]);
                if (std::find(doc_.preLineTypes.begin(), doc_.preLineTypes.end(), name) == doc_.preLineTypes.end()) {
                    doc_.preLineTypes.push_back(name);
                }
                st.type = preLineTypeCode(name);
            }
            st.widthMm = declareWidth(t.GetWidthMm());
            styles_[n] = st;
        }
        for (int n : colourOnlyUsed_) {
            if (!styles_.contains(n)) {
                SxfStyle st;
                st.color = ColourCode(Colour(LineType(n)));
                st.type = 0;
                styles_[n] = st;
            }
        }
        for (ColorRef c : fillColours_) {
            ColourCode(c);
        }
        doc_.fonts = fonts_;
        codes_ = std::make_unique<SxfCodes>(doc_);
    }

    void MakeSheet(const CPaperSpec& paper)
    {
        SxfSheet& sh = doc_.sheet;
        sh.name = d_.texts[1];
        const bool landscape = paper.width >= paper.height;
        // A size number of A0 to A4 whose sheet is not that size (a sheet
        // resized by hand) is written as the free size it is: the file's
        // standard size would move every entity on reading.
        auto standard = [&](int n) {
            const PaperSize& p = kPaperSizes[static_cast<std::size_t>(n)];
            const double l = std::max(paper.width, paper.height), s = std::min(paper.width, paper.height);
            return std::fabs(l - p.longSide) < 0.5 && std::fabs(s - p.shortSide) < 0.5;
        };
        if (paper.sizeNo >= 0 && paper.sizeNo <= 4 && standard(paper.sizeNo)) {
            const PaperSize& p = kPaperSizes[static_cast<std::size_t>(paper.sizeNo)];
            sh.paper = paper.sizeNo;
            sh.orient = landscape ? 1 : 0;
            sh.width = landscape ? p.longSide : p.shortSide;
            sh.height = landscape ? p.shortSide : p.longSide;
        } else {
            sh.paper = 9;
            sh.orient = landscape ? 1 : 0;
            sh.width = std::max(1, static_cast<int>(paper.width));
            sh.height = std::max(1, static_cast<int>(paper.height));
        }
    }

    int LayerCode(const CStroke& s) const
    {
        const auto it = layerCode_.find(s.GetLayer());
        return it == layerCode_.end() ? 1 : it->second;
    }

    CurveAttr Attr(const CStroke& s) const
    {
        const SxfStyle& st = styles_.at(s.GetLineType());
        return {LayerCode(s), st.color, st.type, codes_->widthCodeFor(st.widthMm)};
    }

    int ColourOf(const CStroke& s) const { return styles_.at(s.GetLineType()).color; }

    int FontCode(const CText& t) const
    {
        const std::string f = t.GetFontName();
        const auto it = std::find(fonts_.begin(), fonts_.end(), f.empty() ? std::string(kSxfDefaultFont) : f);
        return it == fonts_.end() ? 1 : static_cast<int>(it - fonts_.begin()) + 1;
    }

    static void Finite(const CDPoint& p)
    {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            throw CadFileError({}, "座標が正しくない図形は SXF に書き出せません。");
        }
    }

    // A member of a block stands at its place from the block's base point,
    // which paper coordinates give with a rounding of their own for each
    // placement: taken to the six decimals the file holds, the members of
    // equal blocks are equal, and share one figure definition.
    SxfPoint Pt(const CDPoint& p, const CDPoint& o) const
    {
        Finite(p);
        if (blockDepth_ == 0) {
            return {p.x - o.x, p.y - o.y};
        }
        auto written = [](double v) { return std::abs(v) < 1e9 ? std::round(v * 1e6) / 1e6 : v; };
        return {written(p.x - o.x), written(p.y - o.y)};
    }

    TextBlock Text(const CText& t, const CDPoint& o) const
    {
        TextBlock b;
        b.font = FontCode(t);
        b.str = sxfOneRow(t);
        const SxfPoint p = Pt(t.GetOrg(), o);
        b.x = p.x;
        b.y = p.y;
        // A text made without measures (a dimension's or a leader's before
        // the host sized it) takes the drawing's dimension text size: SXF
        // has no text without a size, and dropping it would lose the value.
        const DimensionDefaults& dims = d_.settings.dimensions;
        const double height = t.GetHeight() > 0.0 ? t.GetHeight() : dims.defTextYSize;
        const double width = t.GetWidth() > 0.0 ? t.GetWidth() : dims.defTextXSize;
        b.height = height;
        // An empty text (a title not typed yet) stays an entity, as in the
        // drawing's other files: its box is one character wide.
        b.width = b.str.empty() ? width : TextRowLength(b.str, width, t.GetSpacing());
        b.spacing = t.GetSpacing();
        b.angle = sxfDeg(t.GetAngle());
        // A lean either way, -85 to 85 degrees as the file holds it.
        b.slant = std::clamp(t.GetSlant() * 180.0 / kSxfPi, -85.0, 85.0);
        b.basePoint = sxfBasePointOfCode(t.GetPosition());
        b.direction = t.IsVertical() ? 2 : 1;
        return b;
    }

    static bool Writable(const TextBlock& b) { return b.height > 0.0 && b.width > 0.0; }

    DimText DimTextOf(const CText& t, const CDPoint& o) const
    {
        DimText d;
        d.text = Text(t, o);
        d.flag = Writable(d.text) && !d.text.str.empty() ? 1 : 0;
        if (d.flag == 0) {
            d.text = TextBlock{};
        }
        return d;
    }

    // A leader's text; a leader without one names the font -1, as the
    // files of other programs do.
    DimText LeaderTextOf(const CText& t, const CDPoint& o) const
    {
        DimText d = DimTextOf(t, o);
        if (d.flag == 0) {
            d.text.font = -1;
        }
        return d;
    }

    void TextFeature(const CStroke& owner, const CText& t, const CDPoint& o, std::vector<SxfFeature>& out) const
    {
        const std::vector<std::string> rows = t.GetRows();
        if (rows.size() > 1 && t.GetHeight() > 0.0) {
            // An SXF text is one row: a text of several rows is written as
            // one text a row, each centred on its row's middle line where
            // the drawing shows it (rows 1.5 heights apart, the outline's
            // point of the placement code at the origin).
            const double h = t.GetHeight();
            const double whole = h * (1.0 + 1.5 * static_cast<double>(rows.size() - 1));
            const unsigned v = t.GetPosition() & 24u;
            const double anchor = v == 0 ? whole : (v == 8 ? 0.0 : whole / 2.0);
            // A vertical text's rows run down the page, and follow one
            // another leftwards.
            const double rowAngle = t.IsVertical() ? t.GetAngle() - kSxfPi / 2.0 : t.GetAngle();
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const double up = whole - h / 2.0 - 1.5 * h * static_cast<double>(i) - anchor;
                CText row(t);
                row.SetString(rows[i]);
                row.SetOrg(CDPoint(t.GetOrg().x - up * std::sin(rowAngle), t.GetOrg().y + up * std::cos(rowAngle)));
                row.SetPosition((t.GetPosition() & 6u) | 16u);
                TextFeature(owner, row, o, out);
            }
            return;
        }
        TextString ts;
        ts.layer = LayerCode(owner);
        ts.color = ColourOf(owner);
        ts.text = Text(t, o);
        if (Writable(ts.text)) {
            out.emplace_back(std::move(ts));
        }
    }

    // An extension line drawn from `f` to `t` (its start point is the foot).
    static ExtensionLine ExtensionFromTo(const SxfPoint& f, const SxfPoint& t)
    {
        ExtensionLine e;
        e.flag = 1;
        e.x0 = f.x;
        e.y0 = f.y;
        e.x1 = f.x;
        e.y1 = f.y;
        e.x2 = t.x;
        e.y2 = t.y;
        return e;
    }

    Arrow ArrowAt(const CDPoint& p, const CDPoint& o, int kind, double size, int code = 9) const
    {
        Arrow a;
        const SxfPoint q = Pt(p, o);
        a.x = q.x;
        a.y = q.y;
        a.code = code;
        a.inOut = kind != 0 ? 1 : 0;
        a.scale = size > 0.0 ? size / 3.0 : 1.0;
        return a;
    }

    // The outline as a composite curve of its own; its assembly code.
    int CompositeCurve(const CStroke& s, const std::vector<CDPoint>& outline, const CDPoint& o, int shown)
    {
        Polyline member;
        for (const CDPoint& p : outline) {
            const SxfPoint q = Pt(p, o);
            if (member.points.empty() || !(member.points.back() == q)) {
                member.points.push_back(q);
            }
        }
        if (member.points.size() >= 2 && !(member.points.front() == member.points.back())) {
            member.points.push_back(member.points.front());
        }
        if (member.points.size() < 3) {
            return 0;
        }
        SxfAssembly a;
        a.kind = SxfAssembly::Kind::CompositeCurve;
        const CurveAttr attr = Attr(s);
        a.color = attr.color;
        a.type = attr.type;
        a.width = attr.width;
        a.flag = shown != 0 ? 1 : 0;
        a.members.emplace_back(std::move(member));
        doc_.assemblies.push_back(std::move(a));
        return static_cast<int>(doc_.assemblies.size());
    }

    void ConvertLine(const CLine& l, const CDPoint& o, std::vector<SxfFeature>& out)
    {
        std::vector<SxfPoint> pts;
        for (const CDPoint& p : l.GetPointArray()) {
            const SxfPoint q = Pt(p, o);
            if (pts.empty() || !(pts.back() == q)) {
                pts.push_back(q);
            }
        }
        if (l.IsClosed() && pts.size() >= 2 && !(pts.front() == pts.back())) {
            pts.push_back(pts.front());
        }
        if (pts.size() < 2) {
            return;
        }
        if (l.IsPolygon() != 0 && l.GetFillColor() != -1) {
            if (const int code = CompositeCurve(l, l.GetPointArray(), o, 1); code != 0) {
                FillColour f;
                f.layer = LayerCode(l);
                f.color = colourCode_.at(static_cast<ColorRef>(l.GetFillColor()));
                f.boundary.outline = code;
                out.emplace_back(std::move(f));
                return;
            }
        }
        if (pts.size() == 2) {
            out.emplace_back(Line{Attr(l), pts[0].x, pts[0].y, pts[1].x, pts[1].y});
        } else {
            out.emplace_back(Polyline{Attr(l), std::move(pts)});
        }
    }

    void ConvertSize(const CSizeObj& z, const CDPoint& o, std::vector<SxfFeature>& out)
    {
        const std::vector<CDPoint>& p = z.GetPoints();
        const double mark = z.GetMarkSize();
        auto sp = [&](const CDPoint& q) { return Pt(q, o); };
        if (const auto* line = dynamic_cast<const CSizeLine*>(&z); line != nullptr && p.size() >= 4) {
            LinearDim d;
            d.attr = Attr(z);
            const SxfPoint a = sp(p[0]), b = sp(p[1]);
            d.x1 = a.x;
            d.y1 = a.y;
            d.x2 = b.x;
            d.y2 = b.y;
            // From the measured point, the line drawn from its gap on.
            auto ext = [&](const CDPoint& end, const CDPoint& foot, double beyond, double gap) {
                ExtensionLine e;
                const double len = std::hypot(end.x - foot.x, end.y - foot.y);
                if (len == 0.0) {
                    return e;
                }
                e = ExtensionFromTo(sp(foot), sp(CDPoint(end.x + (end.x - foot.x) * beyond / len,
                                                         end.y + (end.y - foot.y) * beyond / len)));
                const double k = std::min(gap / len, 1.0);
                const SxfPoint start = sp(CDPoint(foot.x + (end.x - foot.x) * k, foot.y + (end.y - foot.y) * k));
                e.x1 = start.x;
                e.y1 = start.y;
                return e;
            };
            d.ext1 = ext(p[0], p[2], line->GetExtension(0), line->GetGap(0));
            d.ext2 = ext(p[1], p[3], line->GetExtension(1), line->GetGap(1));
            d.arrow1 = ArrowAt(p[0], o, z.GetMarkKind(0), mark);
            d.arrow2 = ArrowAt(p[1], o, z.GetMarkKind(1), mark);
            d.text = DimTextOf(z.GetText(), o);
            out.emplace_back(std::move(d));
        } else if (dynamic_cast<const CSizeRadius*>(&z) != nullptr && p.size() >= 2) {
            RadiusDim d;
            d.attr = Attr(z);
            const SxfPoint a = sp(p[0]), b = sp(p[1]);
            d.x1 = a.x;
            d.y1 = a.y;
            d.x2 = b.x;
            d.y2 = b.y;
            d.arrow = ArrowAt(p[1], o, z.GetMarkKind(0), mark);
            d.text = DimTextOf(z.GetText(), o);
            out.emplace_back(std::move(d));
        } else if (dynamic_cast<const CSizeArc*>(&z) != nullptr && p.size() >= 3) {
            DimArcBody body;
            body.attr = Attr(z);
            const SxfPoint c = sp(p[0]);
            body.cx = c.x;
            body.cy = c.y;
            body.radius = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
            body.angle0 = sxfDeg(std::atan2(p[1].y - p[0].y, p[1].x - p[0].x));
            body.angle1 = sxfDeg(std::atan2(p[2].y - p[0].y, p[2].x - p[0].x));
            body.arrow1 = ArrowAt(p[1], o, z.GetMarkKind(0), mark);
            body.arrow2 = ArrowAt(p[2], o, z.GetMarkKind(1), mark);
            body.text = DimTextOf(z.GetText(), o);
            if (dynamic_cast<const CSizeAngle*>(&z) != nullptr && p.size() >= 5) {
                auto leg = [&](const CDPoint& from, const CDPoint& to) {
                    if (from.x == to.x && from.y == to.y) {
                        return ExtensionLine{};
                    }
                    return ExtensionFromTo(sp(from), sp(to));
                };
                body.ext1 = leg(p[3], p[1]);
                body.ext2 = leg(p[4], p[2]);
                AngularDim d;
                static_cast<DimArcBody&>(d) = body;
                out.emplace_back(std::move(d));
            } else {
                CurveDim d;
                static_cast<DimArcBody&>(d) = body;
                out.emplace_back(std::move(d));
            }
        } else if (const auto* chain = dynamic_cast<const CSizeJntLine*>(&z)) {
            // SXF has no chained dimension: one linear dimension a span,
            // each with its ticks and its text.
            for (int i = 0; i < chain->GetSpanCount(); ++i) {
                LinearDim d;
                d.attr = Attr(z);
                const SxfPoint a = sp(p[static_cast<std::size_t>(i)]), b = sp(p[static_cast<std::size_t>(i) + 1]);
                d.x1 = a.x;
                d.y1 = a.y;
                d.x2 = b.x;
                d.y2 = b.y;
                d.arrow1 = ArrowAt(p[static_cast<std::size_t>(i)], o, 1, mark, 10);
                d.arrow2 = ArrowAt(p[static_cast<std::size_t>(i) + 1], o, 1, mark, 10);
                d.text = DimTextOf(chain->GetSpanText(i), o);
                out.emplace_back(std::move(d));
            }
        }
    }

    void ConvertPullout(const CPulloutLine& l, const CDPoint& o, std::vector<SxfFeature>& out)
    {
        std::vector<SxfPoint> vertices;
        for (const CDPoint& p : l.GetLeader().GetPointArray()) {
            vertices.push_back(Pt(p, o));
        }
        if (vertices.empty()) {
            return;
        }
        const double scale = l.GetFirstMark() > 0.0 ? l.GetFirstMark() / 3.0 : 1.0;
        if (const auto* b = dynamic_cast<const CPulloutBalloon*>(&l); b != nullptr && b->GetBalloonRadius() > 0.0) {
            Balloon f;
            f.attr = Attr(l);
            f.vertices = std::move(vertices);
            const SxfPoint c = Pt(b->GetBalloonCentre(), o);
            f.cx = c.x;
            f.cy = c.y;
            f.radius = b->GetBalloonRadius();
            f.arrowCode = 9;
            f.arrowScale = scale;
            f.text = LeaderTextOf(b->GetBalloonText(), o);
            out.emplace_back(std::move(f));
            // The balloon carries one text; the shelf's goes beside it.
            if (!l.GetLineText().GetString().empty()) {
                TextFeature(l, l.GetLineText(), o, out);
            }
            return;
        }
        Label f;
        f.attr = Attr(l);
        f.vertices = std::move(vertices);
        f.arrowCode = 9;
        f.arrowScale = scale;
        f.text = LeaderTextOf(l.GetLineText(), o);
        out.emplace_back(std::move(f));
        if (const auto* iron = dynamic_cast<const CPulloutIron*>(&l)) {
            for (const CText* mark : {&iron->GetLargeMark(), &iron->GetSmallMark()}) {
                if (!mark->GetString().empty()) {
                    TextFeature(l, *mark, o, out);
                }
            }
        }
    }

    void ConvertHatch(const CHatch& h, const CDPoint& o, std::vector<SxfFeature>& out)
    {
        const int code = CompositeCurve(h, h.GetOutline().GetPointArray(), o, h.GetShowEdge());
        if (code == 0) {
            return;
        }
        // Each hole a composite curve of its own, shown as the outline is.
        HatchBoundary boundary;
        boundary.outline = code;
        for (const CLine& hole : h.GetHoles()) {
            if (const int holeCode = CompositeCurve(h, hole.GetPointArray(), o, h.GetShowEdge()); holeCode != 0) {
                boundary.holes.push_back(holeCode);
            }
        }
        // A solid fill is SXF's colour fill, in the hatch's colour.
        if (h.IsSolidFill()) {
            FillColour f;
            f.layer = LayerCode(h);
            f.color = Attr(h).color;
            f.boundary = std::move(boundary);
            out.emplace_back(std::move(f));
            return;
        }
        const std::vector<std::pair<double, double>> families = h.GetFamilyValues();
        if (families.empty()) {
            ExternalHatch e;
            e.layer = LayerCode(h);
            e.name = h.GetPatternName();
            e.boundary = std::move(boundary);
            out.emplace_back(std::move(e));
            return;
        }
        FillHatching f;
        f.layer = LayerCode(h);
        const CurveAttr attr = Attr(h);
        for (std::size_t i = 0; i < families.size() && i < kMaxHatchPatterns; ++i) {
            const auto& [angle, offset] = families[i];
            HatchPattern p;
            p.color = attr.color;
            p.type = attr.type;
            p.width = attr.width;
            // A point of the family's first line: the base point moved along
            // the normal by the offset.
            const SxfPoint s = Pt(
                CDPoint(h.GetBasePoint().x - std::sin(angle) * offset, h.GetBasePoint().y + std::cos(angle) * offset),
                o);
            p.x = s.x;
            p.y = s.y;
            p.spacing = h.GetSpacing();
            p.angle = sxfDeg(angle);
            f.patterns.push_back(p);
        }
        f.boundary = std::move(boundary);
        out.emplace_back(std::move(f));
    }

    // The figure a block read from an SXF file was placed from, when it is
    // still the one its members show (a mirror turns it over, which no
    // SXF placement does); null for any other block.
    static const CBlock* PlacedFigure(const CBlock& b)
    {
        const CBlock::Insert& ins = b.GetInsert();
        if (!ins.definition || ins.figureKind < 1 || ins.figureKind > 4 || !(ins.scaleX > 0.0) || !(ins.scaleY > 0.0) ||
            !std::isfinite(ins.scaleX) || !std::isfinite(ins.scaleY) || !std::isfinite(ins.angle) ||
            ins.definition->GetCount() != b.GetCount()) {
            return nullptr;
        }
        for (int i = 0; i < b.GetCount(); ++i) {
            if (b.GetAt(i).GetStrokeType() != ins.definition->GetAt(i).GetStrokeType()) {
                return nullptr;
            }
        }
        return ins.definition.get();
    }

    // The kind a figure is written as: its own where it may stand there
    // (a sub-figure placed once and on the sheet, a drawing group once and
    // not inside a drawing part), else a drawing part, which may stand
    // anywhere and any number of times.
    int KindHere(int kind, const std::string& name) const
    {
        if (kind < 1 || kind > 3) {
            return static_cast<int>(FigureKind::DrawingPart);
        }
        const bool placedBefore = figureNames_.contains(name);
        const bool inFigure = !enclosingKinds_.empty();
        const bool inPart = std::find(enclosingKinds_.begin(), enclosingKinds_.end(),
                                      static_cast<int>(FigureKind::DrawingPart)) != enclosingKinds_.end();
        if (placedBefore || (kind <= 2 && inFigure) || (kind == 3 && inPart)) {
            return static_cast<int>(FigureKind::DrawingPart);
        }
        return kind;
    }

    void ConvertBlock(const CBlock& b, const CDPoint& o, std::vector<SxfFeature>& out)
    {
        const CBlock* figure = PlacedFigure(b);
        const CBlock::Insert& ins = b.GetInsert();
        const std::string base = b.GetBlockName().empty() ? std::string("BLOCK") : b.GetBlockName();
        const int kind = figure != nullptr ? KindHere(ins.figureKind, base) : static_cast<int>(FigureKind::DrawingPart);
        // A figure's members in its own frame, about its base point; any
        // other block's as they stand, about the block's.
        // A figure's members are the block's taken back to the figure's own
        // frame (unturned, at its own lengths), so that what they derive at
        // the drawing's scale (a leader's text beside its line) stays as the
        // file had it.
        const double ratio = figure != nullptr ? ins.scaleX : 1.0;
        std::vector<SxfFeature> members;
        ++blockDepth_;
        enclosingKinds_.push_back(kind);
        enclosingRatio_.push_back(ratio);
        for (int i = 0; i < b.GetCount(); ++i) {
            if (figure == nullptr) {
                Convert(b.GetAt(i), b.GetBasePoint(), members);
                continue;
            }
            std::unique_ptr<CStroke> m = b.GetAt(i).Clone();
            if (ins.angle != 0.0) {
                m->Rotate(b.GetBasePoint(), -ins.angle);
            }
            const std::size_t first = members.size();
            Convert(*m, b.GetBasePoint(), members);
            for (std::size_t n = first; n < members.size(); ++n) {
                members[n] = sxfScaled(members[n], 1.0 / ratio);
            }
        }
        enclosingRatio_.pop_back();
        enclosingKinds_.pop_back();
        --blockDepth_;
        // A sub-figure's title block, as its file had it, unless the drawing
        // has one already: an AP202 file holds one title block.
        if (const auto title = d_.sxfFigureTitleBlocks.find(base); !d_.sxfTitleBlock && !figureTitleWritten_ &&
                                                                   figure != nullptr && (kind == 1 || kind == 2) &&
                                                                   title != d_.sxfFigureTitleBlocks.end()) {
            members.emplace_back(title->second);
            figureTitleWritten_ = true;
        }
        if (members.empty()) {
            return;
        }
        std::string name;
        for (const auto& [kept, keptName, keptKind] : figures_[base]) {
            // Sub-figures and drawing groups are placed once: never shared.
            if (keptKind == kind && kind == static_cast<int>(FigureKind::DrawingPart) && kept == members) {
                name = keptName;
                break;
            }
        }
        if (name.empty()) {
            name = base;
            for (int n = 2; figureNames_.contains(name); ++n) {
                name = base + "_" + std::to_string(n);
            }
            figureNames_.insert(name);
            figures_[base].emplace_back(members, name, kind);
            SxfAssembly a;
            a.kind = SxfAssembly::Kind::Figure;
            a.name = name;
            a.figureKind = kind;
            a.members = std::move(members);
            doc_.assemblies.push_back(std::move(a));
        }
        SfigLocate at;
        at.layer = figure != nullptr && ins.onNoLayer && b.GetLayer() == 0 ? 0 : LayerCode(b);
        at.name = name;
        const SxfPoint p = Pt(b.GetBasePoint(), o);
        at.x = p.x;
        at.y = p.y;
        if (figure != nullptr) {
            // The ratio within the figures that hold it, whose own are
            // taken out of its members' lengths.
            double outer = 1.0;
            for (const double r : enclosingRatio_) {
                outer *= r;
            }
            at.angle = sxfDeg(ins.angle);
            at.ratioX = ins.scaleX / outer;
            at.ratioY = ins.scaleY / outer;
        }
        out.emplace_back(std::move(at));
    }

    void Convert(const CStroke& s, const CDPoint& o, std::vector<SxfFeature>& out)
    {
        switch (s.GetStrokeType()) {
        case stroke_type::kLine:
            ConvertLine(static_cast<const CLine&>(s), o, out);
            break;
        case stroke_type::kArc: {
            const auto& a = static_cast<const CArc&>(s);
            const SxfPoint c = Pt(a.GetOri(), o);
            const double start = sxfDeg(a.GetAngleS());
            const double end = sxfDeg(a.GetAngleE());
            if (!(a.GetRad() > 0.0)) {
                break;
            }
            if (a.GetArcFlag() == 0 || start == end) {
                out.emplace_back(Circle{Attr(a), c.x, c.y, a.GetRad()});
            } else {
                out.emplace_back(Arc{Attr(a), c.x, c.y, a.GetRad(), 0, start, end});
            }
            break;
        }
        case stroke_type::kEllipse: {
            const auto& e = static_cast<const CEllipse&>(s);
            if (!(e.GetRad1() > 0.0) || !(e.GetRad2() > 0.0)) {
                break;
            }
            const SxfPoint c = Pt(e.GetOri(), o);
            const double start = sxfDeg(e.GetAngleS());
            const double end = sxfDeg(e.GetAngleE());
            if (e.GetArcFlag() == 0 || start == end) {
                out.emplace_back(Ellipse{Attr(e), c.x, c.y, e.GetRad1(), e.GetRad2(), sxfDeg(e.GetAngleO())});
            } else {
                out.emplace_back(
                    EllipseArc{Attr(e), c.x, c.y, e.GetRad1(), e.GetRad2(), 0, sxfDeg(e.GetAngleO()), start, end});
            }
            break;
        }
        case stroke_type::kSpline: {
            const auto& c = static_cast<const CCurveLine&>(s);
            Spline sp;
            sp.attr = Attr(c);
            sp.openClose = dynamic_cast<const CClosedSpline*>(&c) != nullptr ? 0 : 1;
            for (const CDPoint& p : c.GetPointArray()) {
                sp.points.push_back(Pt(p, o));
            }
            if (sp.points.size() >= 4) {
                out.emplace_back(std::move(sp));
            } else {
                // Too few points for an SXF spline: the curve as drawn.
                Polyline pl;
                pl.attr = sp.attr;
                for (const CDPoint& p : c.GetCurvePoints()) {
                    const SxfPoint q = Pt(p, o);
                    if (pl.points.empty() || !(pl.points.back() == q)) {
                        pl.points.push_back(q);
                    }
                }
                if (pl.points.size() >= 2) {
                    out.emplace_back(std::move(pl));
                }
            }
            break;
        }
        case stroke_type::kText:
            TextFeature(s, static_cast<const CText&>(s), o, out);
            break;
        case stroke_type::kPullout:
            if (const auto* l = dynamic_cast<const CPulloutLine*>(&s)) {
                ConvertPullout(*l, o, out);
            }
            break;
        case stroke_type::kSize:
            if (const auto* z = dynamic_cast<const CSizeObj*>(&s)) {
                ConvertSize(*z, o, out);
            }
            break;
        case stroke_type::kHatch:
            ConvertHatch(static_cast<const CHatch&>(s), o, out);
            break;
        case stroke_type::kPointMark: {
            const auto& m = static_cast<const CPointMark&>(s);
            const SxfPoint p = Pt(m.GetPoint(0), o);
            PointMarker f;
            f.layer = LayerCode(m);
            f.color = ColourOf(m);
            f.x = p.x;
            f.y = p.y;
            f.marker = sxfMarkerOfType(m.GetMarkType());
            f.scale =
                m.GetMarkSize10() > 0 ? m.GetMarkSize10() / static_cast<double>(CPointMark::kDefaultMarkSize10) : 1.0;
            out.emplace_back(f);
            break;
        }
        case stroke_type::kBlock:
            ConvertBlock(static_cast<const CBlock&>(s), o, out);
            break;
        default:
            // Pictures: SXF carries no raster of ours.
            break;
        }
    }
};

// --- reading ----------------------------------------------------------------------

class SxfReader {
public:
    SxfReader(const SxfDocument& doc, const DrawingData& current, LoadProgress* progress)
        : doc_(doc), codes_(doc), progress_(progress)
    {
        d_ = std::make_unique<DrawingData>();
        d_->versionText = current.versionText;
        d_->texts = current.texts;
        d_->papers = current.papers;
        d_->paperOrigin = current.paperOrigin;
        d_->realOrigin = current.realOrigin;
        d_->com105 = current.com105;
        d_->settings = current.settings;
        for (std::size_t i = 0; i < doc.widths.size(); ++i) {
            widthOfCode_[codes_.widthCode(i)] = doc.widths[i];
        }
        for (const SxfAssembly& a : doc.assemblies) {
            if (a.kind == SxfAssembly::Kind::Figure) {
                figures_[a.name] = &a;
            }
        }
        referenced_.assign(doc.assemblies.size() + 1, 0);
    }

    std::unique_ptr<DrawingData> Run()
    {
        Layers();
        d_->sxfFonts = doc_.fonts;
        // A sub-figure's title block, which no entity holds, by the
        // figure's name: written again inside the figure.
        for (const SxfAssembly& a : doc_.assemblies) {
            if (a.kind != SxfAssembly::Kind::Figure) {
                continue;
            }
            for (const SxfFeature& m : a.members) {
                if (const auto* title = std::get_if<DrawingAttribute>(&m)) {
                    d_->sxfFigureTitleBlocks[a.name] = *title;
                }
            }
        }
        d_->lineTypes.InitLType();
        Sheet();
        // The line types with a line type and width first, in file order,
        // so that texts and marks take the colour of one of them.
        for (const SxfAssembly& a : doc_.assemblies) {
            if (a.kind == SxfAssembly::Kind::CompositeCurve) {
                Style(a.color, a.type, a.width);
            } else {
                for (const SxfFeature& f : a.members) {
                    SurveyStyle(f);
                }
            }
        }
        for (const SxfFeature& f : doc_.sheet.members) {
            SurveyStyle(f);
        }
        MarkReferencedCurves(doc_.sheet.members);
        for (const SxfAssembly& a : doc_.assemblies) {
            if (a.kind == SxfAssembly::Kind::Figure) {
                MarkReferencedCurves(a.members);
            }
        }
        // Composite curves shown and used by no hatch stand in the drawing.
        for (std::size_t i = 0; i < doc_.assemblies.size(); ++i) {
            const SxfAssembly& a = doc_.assemblies[i];
            if (a.kind == SxfAssembly::Kind::CompositeCurve && a.flag == 1 && referenced_[i + 1] == 0) {
                std::vector<std::unique_ptr<CStroke>> out;
                for (const SxfFeature& m : a.members) {
                    ConvertCurve(m, CurveAttr{1, a.color, a.type, a.width}, out);
                }
                Place(out);
            }
        }
        const std::size_t total = doc_.sheet.members.size();
        // The sheet's features are most of the drawing, one entity each but
        // for the few that make several: the list, its order and its index
        // are made once for them.
        d_->Manage().Reserve(static_cast<std::size_t>(d_->Manage().GetStrokeList().GetCount()) + total);
        std::vector<std::unique_ptr<CStroke>> out;
        for (std::size_t i = 0; i < total; ++i) {
            Convert(doc_.sheet.members[i], 1.0, out, true);
            Place(out);
            if (progress_ != nullptr) {
                progress_->At(total + i + 1);
            }
        }
        Finish();
        return std::move(d_);
    }

private:
    const SxfDocument& doc_;
    SxfCodes codes_;
    std::unique_ptr<DrawingData> d_;
    CDPoint origin_;
    std::map<int, double> widthOfCode_;
    std::map<std::tuple<int, int, int>, int> styles_;
    std::tuple<int, int, int> lastKey_;
    int lastStyle_ = -1;
    std::map<std::string, const SxfAssembly*> figures_;
    std::map<const SxfAssembly*, std::shared_ptr<const CBlock>> definitions_;
    std::vector<char> referenced_;        // by assembly code: an outline of a hatch
    std::vector<const CStroke*> inPlace_; // of the strokes Place is handed next, those made at their place
    int depth_ = 0;
    LoadProgress* progress_;

    void Layers()
    {
        for (std::size_t i = 0; i < doc_.layers.size() && i < CLayerActivation::kLayerCount; ++i) {
            const int n = static_cast<int>(i);
            d_->layers.SetLayerName(n, doc_.layers[i].name, doc_.layers[i].name);
            d_->layers.SetVisible(n, doc_.layers[i].shown ? 1 : 0);
        }
    }

    void Sheet()
    {
        const SxfSheet& sh = doc_.sheet;
        CPaperSpec& paper = d_->papers.GetActive();
        double w = sh.width;
        double h = sh.height;
        if (sh.paper >= 0 && sh.paper <= 4) {
            const PaperSize& p = kPaperSizes[static_cast<std::size_t>(sh.paper)];
            const bool landscape = sh.orient != 0;
            w = landscape ? p.longSide : p.shortSide;
            h = landscape ? p.shortSide : p.longSide;
            paper.sizeNo = sh.paper;
        } else {
            paper.sizeNo = 13;
        }
        paper.width = w;
        paper.height = h;
        // The sheet's name is the drawing's second text, which a save as SXF
        // names the sheet by again.
        if (!sh.name.empty()) {
            d_->texts[1] = sh.name;
        }
        paper.originX = -w / 2.0;
        paper.originY = -h / 2.0;
        origin_ = CDPoint(paper.originX, paper.originY);
    }

    ColorRef Rgb(int code) const
    {
        if (code >= 1 && code <= 16) {
            const PreColour& p = kPreColours[static_cast<std::size_t>(code - 1)];
            return sxfColorRef(p.red, p.green, p.blue);
        }
        const std::size_t u = static_cast<std::size_t>(code - 17);
        if (code >= 17 && u < doc_.userColours.size()) {
            const SxfRgb& c = doc_.userColours[u];
            return sxfColorRef(c.red, c.green, c.blue);
        }
        return 0;
    }

    // The line type of a colour, line type and width code; added at first use.
    int Style(int color, int type, int width)
    {
        // Features come in runs of one style: the last one asked is kept.
        const auto key = std::make_tuple(color, type, width);
        if (lastStyle_ >= 0 && key == lastKey_) {
            return lastStyle_;
        }
        if (const auto it = styles_.find(key); it != styles_.end()) {
            lastKey_ = key;
            lastStyle_ = it->second;
            return it->second;
        }
        const ColorRef rgb = Rgb(color);
        const auto wit = widthOfCode_.find(width);
        const double mm = wit != widthOfCode_.end()
                              ? wit->second
                              : (width >= 1 && width <= 9 ? kPreWidths[static_cast<std::size_t>(width - 1)] : 0.13);
        std::string name;
        int pattern = 0;
        std::vector<double> segments;
        if (type >= 1 && type <= 15) {
            name = std::string(kPreLineTypes[static_cast<std::size_t>(type - 1)]);
            pattern = sxfPatternOfType(name);
        } else if (type >= 17 && static_cast<std::size_t>(type - 17) < doc_.userLineTypes.size()) {
            const SxfUserLineType& u = doc_.userLineTypes[static_cast<std::size_t>(type - 17)];
            name = u.name;
            // Our patterns by their count of dashes and gaps: two a dash,
            // four a one-dot chain, more a two-dot chain.
            pattern = u.pitches.size() <= 2 ? 1 : (u.pitches.size() == 4 ? 3 : 4);
            segments = u.pitches;
        } else {
            name = "continuous";
        }
        CLineType2 t(name, pattern, CLineType2::WidthNumberFromMm(mm), rgb, rgb, 0);
        t.SetWidthMm(mm);
        if (!segments.empty()) {
            t = CLineType2(name, pattern, CLineType2::WidthNumberFromMm(mm), mm, rgb, rgb,
                           static_cast<int>(segments.size()), segments, 0);
        }
        const int n = d_->lineTypes.AddLineType(std::move(t));
        styles_[key] = n;
        return n;
    }

    // The line type of a feature that gives a colour only (texts, marks): the
    // first one of that colour, else a thin solid one.
    int ColourStyle(int color)
    {
        for (const auto& [key, n] : styles_) {
            if (std::get<0>(key) == color) {
                int first = n;
                for (const auto& [k2, n2] : styles_) {
                    if (std::get<0>(k2) == color) {
                        first = std::min(first, n2);
                    }
                }
                return first;
            }
        }
        return Style(color, 1, 1);
    }

    void SurveyStyle(const SxfFeature& f)
    {
        std::visit(
            [&](const auto& x) {
                if constexpr (requires { x.attr.color; }) {
                    Style(x.attr.color, x.attr.type, x.attr.width);
                }
                if constexpr (requires { x.patterns; }) {
                    if (!x.patterns.empty()) {
                        Style(x.patterns.front().color, x.patterns.front().type, x.patterns.front().width);
                    }
                }
            },
            f);
    }

    void MarkReferencedCurves(const std::vector<SxfFeature>& members)
    {
        for (const SxfFeature& f : members) {
            std::visit(
                [&](const auto& x) {
                    if constexpr (requires { x.boundary; }) {
                        auto mark = [&](int code) {
                            if (code >= 1 && static_cast<std::size_t>(code) < referenced_.size()) {
                                referenced_[static_cast<std::size_t>(code)] = 1;
                            }
                        };
                        mark(x.boundary.outline);
                        for (const int hole : x.boundary.holes) {
                            mark(hole);
                        }
                    }
                },
                f);
        }
    }

    // Hands the entities made to the drawing, moved by the sheet's origin
    // (but for those made there already), and leaves `strokes` empty, its
    // room kept for the next feature's.
    void Place(std::vector<std::unique_ptr<CStroke>>& strokes)
    {
        for (auto& s : strokes) {
            if (std::find(inPlace_.begin(), inPlace_.end(), s.get()) == inPlace_.end()) {
                s->Move(origin_);
            }
            d_->Manage().AddTail(std::move(s));
        }
        strokes.clear();
        inPlace_.clear();
    }

    // A feature of the sheet whose entity keeps its points as they are
    // given, and works out what it derives from them again when moved (a
    // hatch its lines, a dimension its arrows), is made at its place in the
    // drawing: each point moved by the origin as the entity's own move would
    // move it, so that the entity is the one made and moved, without the work
    // done twice.
    CDPoint At(CDPoint p, bool inPlace) const
    {
        if (inPlace) {
            p += origin_;
        }
        return p;
    }
    void Keep(std::vector<std::unique_ptr<CStroke>>& out, std::unique_ptr<CStroke> s, bool inPlace)
    {
        if (inPlace) {
            inPlace_.push_back(s.get());
        }
        out.push_back(std::move(s));
    }

    static CDPoint P(const SxfPoint& p) { return {p.x, p.y}; }
    static CDPoint P(double x, double y) { return {x, y}; }

    template <class S> static void Attr(S& s, int layer, int lineType)
    {
        s.SetLayer(layer >= 1 ? layer - 1 : 0);
        s.SetLineType(lineType);
    }

    std::string FontName(int code) const
    {
        if (code >= 1 && static_cast<std::size_t>(code) <= doc_.fonts.size()) {
            return doc_.fonts[static_cast<std::size_t>(code - 1)];
        }
        return kSxfDefaultFont;
    }

    void SetText(CText& t, const TextBlock& b) const
    {
        const int n = tarvek::basUnicode::AnsiLen(b.str);
        double width = n > 0 ? (b.width - (n - 1) * b.spacing) * 2.0 / n : b.width;
        if (!(width > 0.0) || !std::isfinite(width)) {
            width = b.height;
        }
        t.SetString(b.str);
        t.SetSize(width, std::max(0.0, b.height), std::max(0.0, b.spacing));
        t.SetOrg(P(b.x, b.y));
        t.SetAngle(sxfRad(b.angle));
        t.SetSlant(b.slant * kSxfPi / 180.0);
        t.SetVertical(b.direction == 2);
        t.SetPosition(sxfCodeOfBasePoint(b.basePoint));
        t.addStyle(FontName(b.font), 128);
    }

    std::unique_ptr<CLine> LineOf(const std::vector<SxfPoint>& pts, bool inPlace = false) const
    {
        auto l = std::make_unique<CLine>();
        l->Reserve(pts.size());
        for (const SxfPoint& p : pts) {
            l->AddPt(At(P(p), inPlace));
        }
        return l;
    }

    // A member of a composite curve (or the curve itself standing in the
    // drawing) with the curve's codes.
    void ConvertCurve(const SxfFeature& f, const CurveAttr& a, std::vector<std::unique_ptr<CStroke>>& out)
    {
        // A composite curve's members stand in the drawing: made at their place.
        SxfFeature g = f;
        std::visit(
            [&](auto& x) {
                if constexpr (requires { x.attr.color; }) {
                    x.attr = a;
                }
            },
            g);
        Convert(g, 1.0, out, true);
    }

    // The outline of a hatch: the points of its composite curve's members,
    // scaled as the hatch is.
    CLine Outline(int code, double k) const
    {
        CLine outline;
        if (code < 1 || static_cast<std::size_t>(code) > doc_.assemblies.size()) {
            return outline;
        }
        const SxfAssembly& a = doc_.assemblies[static_cast<std::size_t>(code - 1)];
        // The points gathered first, each unless it repeats the last, and
        // the line made of them once.
        std::vector<CDPoint> pts;
        auto add = [&](const CDPoint& p) {
            if (pts.empty() || !(pts.back().x == p.x && pts.back().y == p.y)) {
                pts.push_back(p);
            }
        };
        auto addList = [&](const std::unique_ptr<CMyObList>& list) {
            if (!list) {
                return;
            }
            for (const CStroke& s : *list) {
                if (const auto* l = dynamic_cast<const CLine*>(&s)) {
                    for (const CDPoint& p : l->GetPointArray()) {
                        add(p);
                    }
                }
            }
        };
        for (const SxfFeature& m : a.members) {
            std::optional<SxfFeature> scaled;
            if (k != 1.0) {
                scaled.emplace(sxfScaled(m, k));
            }
            const SxfFeature& f = scaled ? *scaled : m;
            if (const auto* pl = std::get_if<sxf::Polyline>(&f)) {
                for (const SxfPoint& p : pl->points) {
                    add(P(p));
                }
            } else {
                std::vector<std::unique_ptr<CStroke>> strokes;
                const_cast<SxfReader*>(this)->Convert(f, 1.0, strokes);
                for (const auto& s : strokes) {
                    addList(s->TransformIntoLines());
                }
            }
        }
        if (pts.size() >= 2 && pts.front().x == pts.back().x && pts.front().y == pts.back().y) {
            pts.pop_back();
        }
        outline.Reserve(pts.size());
        for (const CDPoint& p : pts) {
            outline.AddPt(p);
        }
        outline.SetClosed(true);
        return outline;
    }

    const SxfAssembly* Curve(int code) const
    {
        if (code < 1 || static_cast<std::size_t>(code) > doc_.assemblies.size()) {
            return nullptr;
        }
        const SxfAssembly& a = doc_.assemblies[static_cast<std::size_t>(code - 1)];
        return a.kind == SxfAssembly::Kind::CompositeCurve ? &a : nullptr;
    }

    // A dimension's end marks from its arrows, given as it is made so that
    // they are made once: an end without an arrow of the file (a radius's
    // first) and an arrow without a scale keep a dimension's own.
    static CSizeObj::MarkSet Marks(const Arrow& a1, const Arrow* a2)
    {
        const CSizeObj::MarkSet own;
        return {a1.inOut != 0 ? 1 : 0, a2 != nullptr ? (a2->inOut != 0 ? 1 : 0) : own.second,
                a1.scale > 0.0 && std::isfinite(a1.scale) ? a1.scale * 3.0 : own.size};
    }

    void Dim(CSizeObj& z, const CurveAttr& a, const DimText& text, bool inPlace)
    {
        Attr(z, a.layer, Style(a.color, a.type, a.width));
        if (text.flag == 1) {
            SetText(z.GetText(), text.text);
        } else {
            z.GetText().SetString({});
        }
        z.SetTextMode(1);
        // The text moves with the dimension, whether it has a string or not.
        z.GetText().SetOrg(At(z.GetText().GetOrg(), inPlace));
    }

    // `inPlace`: a feature of the sheet, whose entity Place moves by the
    // sheet's origin (see At); false for a figure's members and an outline's.
    // A composite figure's members in its own frame, about (0, 0), made
    // once for every placement of it.
    std::shared_ptr<const CBlock> Definition(const SxfAssembly& figure)
    {
        if (const auto it = definitions_.find(&figure); it != definitions_.end()) {
            return it->second;
        }
        auto definition = std::make_shared<CBlock>(figure.name);
        std::vector<std::unique_ptr<CStroke>> members;
        for (const SxfFeature& m : figure.members) {
            Convert(m, 1.0, members);
        }
        for (auto& m : members) {
            definition->AddTail(std::move(m));
        }
        definitions_.emplace(&figure, definition);
        return definition;
    }

    void Convert(const SxfFeature& feature, double k, std::vector<std::unique_ptr<CStroke>>& out, bool inPlace = false)
    {
        // A feature at its own size (every one on the sheet) is read as it
        // stands: a copy of each cost a heap block or more per entity.
        std::optional<SxfFeature> scaled;
        if (k != 1.0) {
            scaled.emplace(sxfScaled(feature, k));
        }
        const SxfFeature& f = scaled ? *scaled : feature;
        std::visit(
            SxfOverloaded{
                [&](const PointMarker& m) {
                    auto s = std::make_unique<CPointMark>();
                    Attr(*s, m.layer, ColourStyle(m.color));
                    s->SetPoint(0, P(m.x, m.y));
                    s->SetMarkType(sxfTypeOfMarker(m.marker));
                    s->SetMarkSize10(std::max(1, static_cast<int>(std::lround(m.scale * 20.0))));
                    out.push_back(std::move(s));
                },
                [&](const sxf::Line& l) {
                    auto s = std::make_unique<CLine>();
                    Attr(*s, l.attr.layer, Style(l.attr.color, l.attr.type, l.attr.width));
                    s->Reserve(2);
                    s->AddPt(At(P(l.sx, l.sy), inPlace));
                    s->AddPt(At(P(l.ex, l.ey), inPlace));
                    Keep(out, std::move(s), inPlace);
                },
                [&](const sxf::Polyline& l) {
                    // SXF has no closed polyline: one that ends where it
                    // starts stays so, as other programs read it.
                    auto s = LineOf(l.points, inPlace);
                    Attr(*s, l.attr.layer, Style(l.attr.color, l.attr.type, l.attr.width));
                    Keep(out, std::move(s), inPlace);
                },
                [&](const sxf::Circle& c) {
                    auto s = std::make_unique<CArc>(P(c.cx, c.cy), c.radius, 0, 0.0, 2.0 * kSxfPi);
                    Attr(*s, c.attr.layer, Style(c.attr.color, c.attr.type, c.attr.width));
                    out.push_back(std::move(s));
                },
                [&](const sxf::Arc& a) {
                    // Ours run counter-clockwise: a clockwise arc from
                    // start to end is the counter-clockwise one back.
                    const double s0 = sxfRad(a.direction == 0 ? a.startAngle : a.endAngle);
                    const double s1 = sxfRad(a.direction == 0 ? a.endAngle : a.startAngle);
                    auto s = std::make_unique<CArc>(P(a.cx, a.cy), a.radius, 1, s0, s1);
                    Attr(*s, a.attr.layer, Style(a.attr.color, a.attr.type, a.attr.width));
                    out.push_back(std::move(s));
                },
                [&](const sxf::Ellipse& e) {
                    auto s =
                        std::make_unique<CEllipse>(P(e.cx, e.cy), e.rx, e.ry, sxfRad(e.rotation), 0.0, 2.0 * kSxfPi, 0);
                    Attr(*s, e.attr.layer, Style(e.attr.color, e.attr.type, e.attr.width));
                    out.push_back(std::move(s));
                },
                [&](const EllipseArc& e) {
                    const double s0 = sxfRad(e.direction == 0 ? e.startAngle : e.endAngle);
                    const double s1 = sxfRad(e.direction == 0 ? e.endAngle : e.startAngle);
                    auto s = std::make_unique<CEllipse>(P(e.cx, e.cy), e.rx, e.ry, sxfRad(e.rotation), s0, s1, 1);
                    Attr(*s, e.attr.layer, Style(e.attr.color, e.attr.type, e.attr.width));
                    out.push_back(std::move(s));
                },
                [&](const TextString& t) {
                    auto s = std::make_unique<CText>();
                    Attr(*s, t.layer, ColourStyle(t.color));
                    SetText(*s, t.text);
                    out.push_back(std::move(s));
                },
                [&](const sxf::Spline& sp) {
                    std::unique_ptr<CCurveLine> s;
                    if (sp.openClose == 0) {
                        s = std::make_unique<CClosedSpline>();
                    } else if ((sp.points.size() - 1) % 3 == 0) {
                        s = std::make_unique<CBezeirCurve>();
                    } else {
                        s = std::make_unique<CSpline>();
                    }
                    Attr(*s, sp.attr.layer, Style(sp.attr.color, sp.attr.type, sp.attr.width));
                    for (const SxfPoint& p : sp.points) {
                        s->AddPt(P(p));
                    }
                    out.push_back(std::move(s));
                },
                [&](const Clothoid& c) {
                    // No clothoid of ours: the polyline through points
                    // of it, its length in 64 equal steps.
                    const double a2 = c.parameter * c.parameter;
                    const double sign = c.direction == 0 ? 1.0 : -1.0;
                    const double theta0 = sxfRad(c.angle);
                    const int steps = 64;
                    const double l0 = std::min(c.startLength, c.endLength);
                    const double l1 = std::max(c.startLength, c.endLength);
                    const double ds = (l1 - l0) / steps;
                    // The base point is where the curve's length is
                    // 0; the first point is reached by walking there.
                    auto dir = [&](double l) { return theta0 + sign * l * l / (2.0 * a2); };
                    CDPoint q(c.bx, c.by);
                    const int lead = 64;
                    for (int i = 0; i < lead; ++i) {
                        const double l = l0 * (i + 0.5) / lead;
                        q.x += std::cos(dir(l)) * l0 / lead;
                        q.y += std::sin(dir(l)) * l0 / lead;
                    }
                    auto s = std::make_unique<CLine>();
                    Attr(*s, c.attr.layer, Style(c.attr.color, c.attr.type, c.attr.width));
                    s->AddPt(q);
                    for (int i = 0; i < steps; ++i) {
                        const double l = l0 + ds * (i + 0.5);
                        q.x += std::cos(dir(l)) * ds;
                        q.y += std::sin(dir(l)) * ds;
                        s->AddPt(q);
                    }
                    out.push_back(std::move(s));
                },
                [&](const SfigLocate& at) {
                    const auto it = figures_.find(at.name);
                    if (it == figures_.end() || depth_ > 32) {
                        return;
                    }
                    auto block = std::make_unique<CBlock>(at.name);
                    ++depth_;
                    std::vector<std::unique_ptr<CStroke>> members;
                    // The figure's lengths at the placement's ratio within the frame
                    // that holds it, itself at k.
                    const double ratio = k * at.ratioX;
                    for (const SxfFeature& m : it->second->members) {
                        Convert(m, ratio, members);
                    }
                    const std::shared_ptr<const CBlock> definition = Definition(*it->second);
                    --depth_;
                    for (auto& m : members) {
                        if (at.angle != 0.0) {
                            m->Rotate(CDPoint(0, 0), sxfRad(at.angle));
                        }
                        m->Move(P(at.x, at.y));
                        block->AddTail(std::move(m));
                    }
                    block->SetBasePoint(P(at.x, at.y));
                    block->SetLayer(at.layer >= 1 ? at.layer - 1 : 0);
                    // The figure as the file defines it, its kind and its
                    // placement: written again as it was placed, not as a
                    // drawing part of its members at their ratio.
                    CBlock::Insert insert;
                    insert.definition = definition;
                    insert.angle = sxfRad(at.angle);
                    insert.scaleX = ratio;
                    insert.scaleY = k * at.ratioY;
                    insert.figureKind = it->second->figureKind;
                    insert.onNoLayer = at.layer == 0;
                    block->SetInsert(std::move(insert));
                    out.push_back(std::move(block));
                },
                [&](const ExternalSymbol& e) {
                    auto s = std::make_unique<CPointMark>();
                    Attr(*s, e.layer, e.colorFlag == 1 ? ColourStyle(e.color) : ColourStyle(1));
                    s->SetPoint(0, P(e.x, e.y));
                    s->SetMarkSize10(std::max(1, static_cast<int>(std::lround(e.scale * 20.0))));
                    out.push_back(std::move(s));
                },
                [&](const LinearDim& d) {
                    // An extension line stands from its measured point, its
                    // line drawn from where the file starts it: a gap before
                    // it when that lies on the way to the dimension line;
                    // else the line's start is taken for the measured point.
                    struct Leg {
                        CDPoint foot;
                        double gap = 0.0;
                    };
                    auto leg = [](const ExtensionLine& e, double x, double y) {
                        if (e.flag != 1) {
                            return Leg{P(x, y)};
                        }
                        const double vx = x - e.x0, vy = y - e.y0;
                        const double len = std::hypot(vx, vy);
                        const double wx = e.x1 - e.x0, wy = e.y1 - e.y0;
                        if (len > 0.0) {
                            const double along = (wx * vx + wy * vy) / len;
                            const double across = std::fabs(wx * vy - wy * vx) / len;
                            if (along > 0.0 && along < len && across <= 1e-6 * (1.0 + len)) {
                                return Leg{P(e.x0, e.y0), along};
                            }
                        }
                        return Leg{P(e.x1, e.y1)};
                    };
                    const Leg leg1 = leg(d.ext1, d.x1, d.y1), leg2 = leg(d.ext2, d.x2, d.y2);
                    auto s = std::make_unique<CSizeLine>(At(P(d.x1, d.y1), inPlace), At(P(d.x2, d.y2), inPlace),
                                                         At(leg1.foot, inPlace), At(leg2.foot, inPlace),
                                                         Marks(d.arrow1, &d.arrow2));
                    auto beyond = [](const ExtensionLine& e, double x, double y) {
                        return e.flag == 1 ? std::hypot(e.x2 - x, e.y2 - y) : 0.0;
                    };
                    s->SetExtension(beyond(d.ext1, d.x1, d.y1), beyond(d.ext2, d.x2, d.y2));
                    s->SetGap(leg1.gap, leg2.gap);
                    Dim(*s, d.attr, d.text, inPlace);
                    Keep(out, std::move(s), inPlace);
                },
                [&](const CurveDim& d) {
                    const CDPoint c = P(d.cx, d.cy);
                    auto at = [&](double deg) {
                        return P(d.cx + d.radius * std::cos(sxfRad(deg)), d.cy + d.radius * std::sin(sxfRad(deg)));
                    };
                    auto s = std::make_unique<CSizeArc>(At(c, inPlace), At(at(d.angle0), inPlace),
                                                        At(at(d.angle1), inPlace), Marks(d.arrow1, &d.arrow2));
                    Dim(*s, d.attr, d.text, inPlace);
                    Keep(out, std::move(s), inPlace);
                },
                [&](const AngularDim& d) {
                    const CDPoint c = P(d.cx, d.cy);
                    auto at = [&](double deg) {
                        return P(d.cx + d.radius * std::cos(sxfRad(deg)), d.cy + d.radius * std::sin(sxfRad(deg)));
                    };
                    const CDPoint s0 = at(d.angle0), s1 = at(d.angle1);
                    auto leg = [](const ExtensionLine& e, const CDPoint& end) {
                        return e.flag == 1 ? P(e.x1, e.y1) : end;
                    };
                    auto s = std::make_unique<CSizeAngle>(At(c, inPlace), At(s0, inPlace), At(s1, inPlace),
                                                          At(leg(d.ext1, s0), inPlace), At(leg(d.ext2, s1), inPlace),
                                                          Marks(d.arrow1, &d.arrow2));
                    Dim(*s, d.attr, d.text, inPlace);
                    Keep(out, std::move(s), inPlace);
                },
                [&](const RadiusDim& d) {
                    auto s = std::make_unique<CSizeRadius>(At(P(d.x1, d.y1), inPlace), At(P(d.x2, d.y2), inPlace),
                                                           Marks(d.arrow, nullptr));
                    Dim(*s, d.attr, d.text, inPlace);
                    Keep(out, std::move(s), inPlace);
                },
                [&](const DiameterDim& d) {
                    // No diameter dimension of ours: a linear one
                    // across, with its text.
                    auto s = std::make_unique<CSizeLine>(At(P(d.x1, d.y1), inPlace), At(P(d.x2, d.y2), inPlace),
                                                         At(P(d.x1, d.y1), inPlace), At(P(d.x2, d.y2), inPlace),
                                                         Marks(d.arrow1, &d.arrow2));
                    s->SetExtension(0.0, 0.0);
                    Dim(*s, d.attr, d.text, inPlace);
                    Keep(out, std::move(s), inPlace);
                },
                [&](const Label& l) {
                    // A leader places its text from its points, so that one
                    // made at its place is the one moved there; but for one of
                    // no points, whose text only a move would move.
                    const bool here = inPlace && !l.vertices.empty();
                    auto line = LineOf(l.vertices, here);
                    auto s =
                        std::make_unique<CPulloutLine>(line.get(), l.text.flag == 1 ? l.text.text.str : std::string());
                    Leader(*s, l.attr, l.arrowScale, l.text, here);
                    Keep(out, std::move(s), here);
                },
                [&](const Balloon& b) {
                    auto line = LineOf(b.vertices);
                    auto s = std::make_unique<CPulloutBalloon>(line.get(), 0, "",
                                                               b.text.flag == 1 ? b.text.text.str : std::string(), "");
                    Leader(*s, b.attr, b.arrowScale, DimText{});
                    if (b.text.flag == 1) {
                        SetText(s->GetBalloonText(), b.text.text);
                    }
                    s->SetBalloonCircle(P(b.cx, b.cy), b.radius);
                    out.push_back(std::move(s));
                },
                [&](const ExternalHatch& h) { Hatch(h.layer, h.boundary, k, h.name, {}, out, inPlace); },
                [&](const FillColour& h) {
                    const SxfAssembly* c = Curve(h.boundary.outline);
                    if (c == nullptr) {
                        return;
                    }
                    if (!h.boundary.holes.empty()) {
                        // A fill with holes: a solid hatch, which leaves them
                        // bare, in the fill's colour.
                        Hatch(h.layer, h.boundary, k, "SOLID", {}, out, inPlace);
                        if (!out.empty() && out.back()->GetStrokeType() == stroke_type::kHatch) {
                            Attr(*out.back(), h.layer, Style(h.color, c->type, c->width));
                        }
                        return;
                    }
                    auto s = std::make_unique<CLine>(Outline(h.boundary.outline, k));
                    Attr(*s, h.layer, Style(c->color, c->type, c->width));
                    s->SetFillColor(static_cast<int>(Rgb(h.color)));
                    out.push_back(std::move(s));
                },
                [&](const FillHatching& h) { Hatch(h.layer, h.boundary, k, {}, h.patterns, out, inPlace); },
                [&](const FillTiles& h) { Hatch(h.layer, h.boundary, k, h.name, {}, out, inPlace); },
                [&](const DrawingAttribute& a) {
                    // The sheet's title block, kept for the file written
                    // again (a sub-figure's are kept by Run).
                    if (depth_ == 0) {
                        d_->sxfTitleBlock = a;
                    }
                },
            },
            f);
    }

    template <class L>
    void Leader(L& s, const CurveAttr& a, double arrowScale, const DimText& text, bool inPlace = false)
    {
        Attr(s, a.layer, Style(a.color, a.type, a.width));
        if (arrowScale > 0.0 && std::isfinite(arrowScale)) {
            s.SetFirstMark(arrowScale * 3.0);
        }
        if (text.flag == 1) {
            const int n = tarvek::basUnicode::AnsiLen(text.text.str);
            double width = n > 0 ? (text.text.width - (n - 1) * text.text.spacing) * 2.0 / n : text.text.height;
            if (!(width > 0.0) || !std::isfinite(width)) {
                width = text.text.height;
            }
            s.GetLineText().SetSize(width, std::max(0.0, text.text.height), std::max(0.0, text.text.spacing));
            s.GetLineText().addStyle(FontName(text.text.font), 128);
            // The text where the file puts it: its lower-left corner from the
            // shelf's left end, along the shelf and across it.
            s.SetTextInset(0.0);
            s.SetTextOffset(0.0);
            const int points = s.GetLeader().GetSize();
            if (points >= 2 && !(s.GetLeader().GetPt(points - 2) == s.GetLeader().GetPt(points - 1))) {
                const CDPoint left = s.GetLineText().GetOrg();
                const double angle = s.GetLineText().GetAngle();
                CText file;
                SetText(file, text.text);
                const CDPoint corner = At(file.GetLowerLeft(), inPlace);
                const double dx = corner.x - left.x, dy = corner.y - left.y;
                s.SetTextInset(dx * std::cos(angle) + dy * std::sin(angle));
                s.SetTextOffset(-dx * std::sin(angle) + dy * std::cos(angle));
            }
        }
    }

    // The boundary's hatch. The pattern lines (each with its point, spacing
    // and angle) become families of one hatch; their spacing is the first's.
    void Hatch(int layer, const HatchBoundary& b, double k, const std::string& name,
               const std::vector<HatchPattern>& patterns, std::vector<std::unique_ptr<CStroke>>& out, bool inPlace)
    {
        const SxfAssembly* c = Curve(b.outline);
        if (c == nullptr) {
            return;
        }
        // The curve is defined apart from the hatch: scaled as the hatch is.
        CLine outline = Outline(b.outline, k);
        if (inPlace) {
            outline.Move(origin_);
        }
        // The holes are composite curves as the outline is, each left out of
        // the hatched area.
        std::vector<CLine> holes;
        for (const int code : b.holes) {
            if (Curve(code) == nullptr) {
                continue;
            }
            CLine hole = Outline(code, k);
            if (inPlace) {
                hole.Move(origin_);
            }
            holes.push_back(std::move(hole));
        }
        auto s = std::make_unique<CHatch>();
        // Kept by the restore below, which makes the lines once.
        s->SetHoles(std::move(holes));
        if (!patterns.empty()) {
            Attr(*s, layer, Style(patterns.front().color, patterns.front().type, patterns.front().width));
            const CDPoint base(patterns.front().x, patterns.front().y);
            std::vector<std::pair<double, double>> families;
            for (const HatchPattern& p : patterns) {
                const double a = sxfRad(p.angle);
                const double offset = -(p.x - base.x) * std::sin(a) + (p.y - base.y) * std::cos(a);
                families.emplace_back(a, offset);
            }
            std::string pattern = "_NORMAL_CROSS";
            if (families.size() >= 2) {
                const double d = std::fmod(std::fabs(patterns[1].angle - patterns[0].angle), 180.0);
                pattern = std::fabs(d - 90.0) < 1e-9 ? "_DIAMOND_CROSS" : "_DOUBLE_CROSS";
            }
            const double spacing = patterns.front().spacing > 0.0 ? patterns.front().spacing : 1.0;
            if (inPlace) {
                // A hatch moved keeps the angle and offset of its first
                // family, the angle in degrees of the turn's normal form.
                const double angle = NormalizeAngle(families.front().first) / (std::numbers::pi / 180.0);
                s->RestoreStored(std::move(outline), pattern, angle, spacing, families.front().second, families,
                                 At(base, true));
            } else {
                s->RestoreStored(std::move(outline), pattern, patterns.front().angle, spacing, 0.0, families, base);
            }
        } else {
            Attr(*s, layer, Style(c->color, c->type, c->width));
            s->RestoreStored(std::move(outline), name, 0.0, 1.0, 0.0, {}, At(CDPoint(0, 0), inPlace));
        }
        s->SetShowEdge(c->flag == 1 ? 1 : 0);
        Keep(out, std::move(s), inPlace);
    }

    void Finish()
    {
        if (d_->lineTypes.GetSize() == 0) {
            d_->lineTypes.SetDefaultLType();
        }
        DimensionDefaults& dims = d_->settings.dimensions;
        if (dims.defSizeLTypeL >= d_->lineTypes.GetSize()) {
            dims.defSizeLTypeL = 0;
        }
        if (dims.defSizeLTypeM >= d_->lineTypes.GetSize()) {
            dims.defSizeLTypeM = 0;
        }
        d_->lineTypes.SetSequentialID();
        for (int i = 0; i < d_->lineTypes.GetSize(); ++i) {
            CLineType2* t = d_->lineTypes.GetLtype(i);
            t->SetWidth(CLineType2::WidthNumberFromMm(t->GetWidthMm()));
        }
    }
};

std::string sxfExtension(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return ext;
}

// Header fields other readers split at commas, parentheses and quotes.
std::string sxfHeaderField(std::string s)
{
    for (char& c : s) {
        if (c == ',' || c == '(' || c == ')' || c == '\'') {
            c = '_';
        }
    }
    return s;
}

// SXF carries no picture: each picture's file goes beside the written file
// under its own name, replacing one of that name left from before, so that
// the drawing's receiver has it; a picture whose file is gone is written
// from the bytes the drawing holds. The receiver finds a picture by its
// name alone, so a second picture of a name already copied in this save
// (another file of the same name) is not copied over the first. Every
// picture that could not be put beside the file is kept in `notCopied`
// with the reason, for the user.
class SxfPictureCopy {
public:
    explicit SxfPictureCopy(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void Walk(const CStroke& s)
    {
        if (const auto* b = dynamic_cast<const CBlock*>(&s)) {
            for (int i = 0; i < b->GetCount(); ++i) {
                Walk(b->GetAt(i));
            }
            return;
        }
        const auto* image = dynamic_cast<const CImageObject*>(&s);
        if (image != nullptr && !image->GetPath().empty()) {
            Copy(*image);
        }
    }

    const std::vector<std::string>& NotCopied() const { return notCopied_; }

private:
    void Copy(const CImageObject& image)
    {
        const std::filesystem::path source(image.GetPath());
        const std::string name = source.filename().string();
        // The picture's path comes with the drawing: only a plain file name
        // is put in the folder, never a name that leads out of it.
        if (name.empty() || name == "." || name == "..") {
            notCopied_.push_back(image.GetPath() + "（画像ファイルの名前がありません）");
            return;
        }
        const std::filesystem::path target = folder_ / source.filename();
        std::error_code ec;
        const bool present = std::filesystem::exists(source, ec);
        const auto& held = image.GetImageBytes();
        const std::string bytes = present ? std::string() : std::string(held.begin(), held.end());
        if (const auto done = copied_.find(name); done != copied_.end()) {
            std::error_code sameEc;
            const bool same =
                present ? done->second.fromFile && std::filesystem::equivalent(done->second.source, source, sameEc)
                        : !done->second.fromFile && done->second.bytes == bytes;
            if (!same) {
                notCopied_.push_back(name + "（同じ名前の別の画像が先にあります）");
            }
            return;
        }
        if (present) {
            if (!std::filesystem::equivalent(source, target, ec)) {
                std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, ec);
                if (ec) {
                    notCopied_.push_back(name + "（" + ec.message() + "）");
                    return;
                }
            }
        } else if (held.empty()) {
            notCopied_.push_back(name + "（画像ファイルがありません）");
            return;
        } else {
            try {
                AtomicFile::write(target, bytes);
            } catch (const std::exception& e) {
                notCopied_.push_back(name + "（" + e.what() + "）");
                return;
            }
        }
        copied_.emplace(name, Copied{present, source, bytes});
    }

    struct Copied {
        bool fromFile;
        std::filesystem::path source;
        std::string bytes;
    };
    std::filesystem::path folder_;
    std::map<std::string, Copied> copied_;
    std::vector<std::string> notCopied_;
};

} // namespace

sxf::SxfDocument DrawingToSxf(const DrawingData& drawing)
{
    sxf::SxfDocument doc = SxfWriter(drawing).Run();
    doc.header.author = sxfHeaderField(drawing.texts[2]);
    doc.header.organization = sxfHeaderField(drawing.texts[3]);
    doc.header.originatingSystem = "TARVEK14";
    return doc;
}

std::unique_ptr<DrawingData> DrawingFromSxf(const sxf::SxfDocument& doc, const DrawingData& current, int scale,
                                            LoadProgress* progress)
{
    const ScopedStrokeDefaults defaults(StrokeDefaults{0, 0, scale});
    return SxfReader(doc, current, progress).Run();
}

std::string SaveDrawingSxf(const DrawingData& drawing, const std::string& path)
{
    const std::string ext = sxfExtension(path);
    try {
        sxf::SxfDocument doc = DrawingToSxf(drawing);
        // Each writer writes its own format's mode into the header, and the
        // save the file's name and the time now.
        if (ext == ".p21") {
            // Into the file a block at a time, never held whole.
            sxf::saveP21(path, doc);
        } else {
            // What saveSfc does, on this document of our own rather than on
            // a copy of its 100,000 features.
            doc.header = sxf::headerForSave(std::move(doc.header), path);
            AtomicFile::write(path, sxf::writeSfc(doc));
        }
        SxfPictureCopy pictures(std::filesystem::absolute(path).parent_path());
        for (const CStroke& s : drawing.Manage().GetStrokeList()) {
            if (!CObjManage::IsErased(s)) {
                pictures.Walk(s);
            }
        }
        const auto& left = pictures.NotCopied();
        if (left.empty()) {
            return {};
        }
        std::string notice = std::filesystem::path(path).filename().string() + " の画像 " +
                             std::to_string(left.size()) + " 個を保存先にコピーできませんでした:";
        for (const std::string& item : left) {
            notice += "\n" + item;
        }
        return notice;
    } catch (const CadFileError& e) {
        throw CadFileError(path, path + ": " + e.what());
    } catch (const std::exception& e) {
        throw CadFileError(path, path + ": " + e.what());
    }
}

std::unique_ptr<DrawingData> LoadDrawingSxf(const std::string& path, const DrawingData& current, int scale,
                                            CProgressDlg* progress)
{
    const std::string ext = sxfExtension(path);
    const std::string name = std::filesystem::path(path).filename().string();
    auto refused = [&](const std::string& why) {
        return CadFileError(path, "SXFファイルを読み込めません: " + path + " (" + why + ")");
    };
    sxf::SxfDocument doc;
    std::optional<LoadProgress> shown;
    try {
        if (ext == ".p21") {
            // A block at a time: the file of a large drawing is never held whole.
            doc = sxf::loadP21(path, name);
        } else {
            doc = sxf::readSfc(readFileBytes(path), name);
        }
    } catch (const std::exception& e) {
        throw refused(e.what());
    }
    // The parse is the first half of the work, each feature of the sheet
    // one unit of the second.
    const std::size_t features = doc.sheet.members.size();
    shown.emplace(progress, path, "SXFファイルを読み込んでいます: " + path, 2 * features + 1);
    shown->At(features);
    std::unique_ptr<DrawingData> drawing;
    try {
        drawing = DrawingFromSxf(doc, current, scale, &*shown);
    } catch (const CadLoadCancelled&) {
        throw;
    } catch (const std::exception& e) {
        throw refused(e.what());
    }
    shown->Finish();
    return drawing;
}

} // namespace tarvek::cad

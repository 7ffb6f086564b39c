// The drawing as an SXF document: its tables and sheet, and each stroke as
// the features SXF gives it. One class, kept whole in one file, as its
// members share the tables and figures written so far.

#include "cad/drawingcontrol/engine/DrawingSxf.h"
#include "cad/drawingcontrol/engine/DrawingSxfKit.h"

namespace tarvek::cad {
namespace {

using namespace tarvek::sxf;
using namespace tarvek::cad::sxfdc;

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
        // Each kind's class asked for under its own type alone: a cast that
        // fails walks the class tree, four of them for every line of a
        // large drawing.
        if (const auto* t = type == stroke_type::kText ? dynamic_cast<const CText*>(&s) : nullptr) {
            font(*t);
        } else if (const auto* z = type == stroke_type::kSize ? dynamic_cast<const CSizeObj*>(&s) : nullptr) {
            fontIfAny(z->GetText());
        } else if (const auto* p = type == stroke_type::kPullout ? dynamic_cast<const CPulloutLine*>(&s) : nullptr) {
            fontIfAny(p->GetLineText());
            if (const auto* b = dynamic_cast<const CPulloutBalloon*>(&s)) {
                fontIfAny(b->GetBalloonText());
            }
        } else if (const auto* b = type == stroke_type::kBlock ? dynamic_cast<const CBlock*>(&s) : nullptr) {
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

} // namespace

sxf::SxfDocument DrawingToSxf(const DrawingData& drawing)
{
    sxf::SxfDocument doc = SxfWriter(drawing).Run();
    doc.header.author = sxfHeaderField(drawing.texts[2]);
    doc.header.organization = sxfHeaderField(drawing.texts[3]);
    doc.header.originatingSystem = "TARVEK14";
    return doc;
}

} // namespace tarvek::cad

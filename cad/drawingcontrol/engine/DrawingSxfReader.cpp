// An SXF document as a drawing: its tables, sheet and features read back
// into strokes. One class, kept whole in one file, as its members share
// the tables and figures read so far.

#include "cad/drawingcontrol/engine/DrawingSxf.h"
#include "cad/drawingcontrol/engine/DrawingSxfKit.h"

namespace tarvek::cad {
namespace {

using namespace tarvek::sxf;
using namespace tarvek::cad::sxfdc;

// --- reading ----------------------------------------------------------------------

class SxfReader {
public:
    SxfReader(const SxfDocument& doc, const DrawingData& current, LoadProgress* progress,
              SxfMemberQueue* sheetMembers = nullptr)
        : doc_(doc), codes_(doc), sheetMembers_(sheetMembers), progress_(progress)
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
        if (sheetMembers_ != nullptr) {
            sheetMembers_->visitEach([&](const auto& f) { SurveyStyleOf(f); });
            sheetMembers_->visitEach([&](const auto& f) { MarkReferencedCurvesOf(f); });
        } else {
            for (const SxfFeature& f : doc_.sheet.members) {
                SurveyStyle(f);
            }
            MarkReferencedCurves(doc_.sheet.members);
        }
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
        const std::size_t total = sheetMembers_ != nullptr ? sheetMembers_->size() : doc_.sheet.members.size();
        // The sheet's features are most of the drawing, one entity each but
        // for the few that make several: the list, its order and its index
        // are made once for them.
        d_->Manage().Reserve(static_cast<std::size_t>(d_->Manage().GetStrokeList().GetCount()) + total);
        std::vector<std::unique_ptr<CStroke>> out;
        for (std::size_t i = 0; i < total; ++i) {
            if (sheetMembers_ != nullptr) {
                // Each member held apart is freed once its entity is made,
                // so that the drawing grows into the room the members leave.
                Convert(sheetMembers_->take_front(), 1.0, out, true);
            } else {
                Convert(doc_.sheet.members[i], 1.0, out, true);
            }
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
    SxfMemberQueue* sheetMembers_; // the sheet's members when held apart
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
        std::visit([&](const auto& x) { SurveyStyleOf(x); }, f);
    }

    template <class T> void SurveyStyleOf(const T& x)
    {
        if constexpr (requires { x.attr.color; }) {
            Style(x.attr.color, x.attr.type, x.attr.width);
        }
        if constexpr (requires { x.patterns; }) {
            if (!x.patterns.empty()) {
                Style(x.patterns.front().color, x.patterns.front().type, x.patterns.front().width);
            }
        }
    }

    template <class T> void MarkReferencedCurvesOf(const T& x)
    {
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
    }

    void MarkReferencedCurves(const std::vector<SxfFeature>& members)
    {
        for (const SxfFeature& f : members) {
            std::visit([&](const auto& x) { MarkReferencedCurvesOf(x); }, f);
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

} // namespace

std::unique_ptr<DrawingData> DrawingFromSxf(const sxf::SxfDocument& doc, const DrawingData& current, int scale,
                                            LoadProgress* progress)
{
    const ScopedStrokeDefaults defaults(StrokeDefaults{0, 0, scale});
    return SxfReader(doc, current, progress).Run();
}

std::unique_ptr<DrawingData> DrawingFromSxf(const sxf::SxfDocument& doc, sxf::SxfMemberQueue& sheetMembers,
                                            const DrawingData& current, int scale, LoadProgress* progress)
{
    const ScopedStrokeDefaults defaults(StrokeDefaults{0, 0, scale});
    return SxfReader(doc, current, progress, &sheetMembers).Run();
}

} // namespace tarvek::cad

/*
 * Draws the report's engineering figures to scale and puts them into the output documents. Each
 * public builder makes a ReportFigure of the requested size in millimetres, takes one scale from
 * the tighter of the width and height limits (the stress figure from its height alone), draws
 * shapes, then dimensions and captions, and returns it. SetFigureField and SetWordFigure then have
 * state.Figures turn a finished figure into a picture file and enter that in the document.
 * Coordinates grow to the right and downwards, and later shapes cover earlier ones, so drawing
 * order matters. Nothing is kept between calls; the builders share only constants and the helpers
 * for spans, chains and marks.
 */
#include "reaction/engine/reports/CribFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tarvek::reaction::bodyreports {

namespace {

constexpr int kBeamGrey = 215;
constexpr int kLoadedGrey = 150;
constexpr double kLabel = 2.8; // mm

// Span and bar counts arrive as doubles and are rounded to the nearest whole number: 2.6 gives 3
// and 0.4 gives 0. Zero, negative and NaN values give 0, so loops built on the result simply do
// not run.
int Count(double spans)
{
    return spans > 0 ? static_cast<int>(std::lround(spans)) : 0;
}

// The positions along a beam of its anchors (m from its start): the first
// after the overhang la, one a span further each.
std::vector<double> Anchors(double spans, double l, double la)
{
    std::vector<double> at;
    // The bound is inclusive because n spans have n + 1 anchors: 2 spans of 3 m after an overhang
    // of 1 m give 1, 4 and 7. Even with no spans one anchor results, and callers rely on that when
    // they call back() on the list without a test.
    for (int i = 0; i <= Count(spans); ++i)
        at.push_back(la + i * l);
    return at;
}

// The whole beam in metres, with the same rounding of the spans as Anchors uses, so the last
// anchor lies exactly lb before the end. With 2 spans of 3 m and overhangs of 1 m and 1.5 m the
// length is 8.5 m and the last anchor is at 7 m.
double Length(double spans, double l, double la, double lb)
{
    return la + Count(spans) * l + lb;
}

// A chain of dimension lines along a beam: the parts between the marks
// `at` (figure mm), each with its label; a part too short for its label
// goes without it.
struct Part {
    double from;
    double to;
    std::string label;
    std::string subscript;
};

void VerticalChain(ReportFigure& f, double x, const std::vector<Part>& parts)
{
    for (const Part& p : parts) {
        // The whole part is dropped here, end ticks included, so an overhang of 0 leaves no trace
        // in the chain. A part whose end lies before its start is dropped by the same test.
        if (p.to - p.from <= 0.2)
            continue;
        // Neighbouring parts share a mark, so its tick is drawn twice at the same place; that lets
        // each part be drawn without knowing whether the next one is skipped.
        f.Line({x - 1.2, p.from}, {x + 1.2, p.from}, 0.18);
        f.Line({x - 1.2, p.to}, {x + 1.2, p.to}, 0.18);
        f.Dimension({x, p.from}, {x, p.to}, p.label, p.subscript, {-1.0, 0});
    }
}

void HorizontalChain(ReportFigure& f, double y, const std::vector<Part>& parts)
{
    for (const Part& p : parts) {
        if (p.to - p.from <= 0.2)
            continue;
        f.Line({p.from, y - 1.2}, {p.from, y + 1.2}, 0.18);
        f.Line({p.to, y - 1.2}, {p.to, y + 1.2}, 0.18);
        f.Dimension({p.from, y}, {p.to, y}, p.label, p.subscript, {0, 0.8});
    }
}

// A light disc with a dark dot of 45 % of its radius. It has to be drawn after the beams, or they
// would cover it.
void AnchorMark(ReportFigure& f, FigurePoint at, double r = 1.1)
{
    f.Circle(at, r, 255, 0.3);
    f.Circle(at, r * 0.45, 0, 0);
}

// A small section b × h at (left, top) in `box` mm square at most, with the
// depths of the bars as dashed lines.
void SectionSketch(ReportFigure& f, double left, double top, double boxW, double boxH, double b, double h, double d,
                   double dDash)
{
    if (b <= 0 || h <= 0)
        return;
    // One scale for both directions keeps the proportions: 400 × 500 in a box of 22 × 50 mm allows
    // 0.055 and 0.1, so 0.055 is used and the sketch becomes 22 × 27.5 mm. It is centred across
    // the box but stays at its top.
    const double s = std::min(boxW / b, boxH / h);
    const double w = b * s;
    const double hh = h * s;
    const double x = left + (boxW - w) / 2;
    f.Rect({x, top}, w, hh, 235, 0.35);
    // A depth outside the section is left out instead of being drawn beyond its edge. The d
    // dimension stands 3 mm to the right and the d' dimension 8 mm, so the two do not overlap when
    // both are present.
    if (d > 0 && d < h) {
        f.Line({x, top + d * s}, {x + w, top + d * s}, 0.18, true);
        f.Dimension({x + w + 3, top}, {x + w + 3, top + d * s}, "d", "", {1.0, 0});
    }
    if (dDash > 0 && dDash < h) {
        f.Line({x, top + dDash * s}, {x + w, top + dDash * s}, 0.18, true);
        f.Dimension({x + w + 8, top}, {x + w + 8, top + dDash * s}, "d'", "", {1.0, 0});
    }
    f.Dimension({x, top + hh + 2.5}, {x + w, top + hh + 2.5}, "b", "", {0, 0.6});
    f.Dimension({x - 2.5, top}, {x - 2.5, top + hh}, "h", "", {-1.0, 0});
}

} // namespace

// Without a picture maker, or when it returns no file name, the field is left exactly as it was.
// SetWordFigure differs here: it empties the field in both cases.
void SetFigureField(PrnRtn& out, const ReportState& state, std::string_view field, const ReportFigure& figure)
{
    if (state.Figures == nullptr)
        return;
    const std::string file = state.Figures->PictureFile(figure, field);
    if (!file.empty())
        out.SetImageField(field, file);
}

// The picture is placed at the figure's own size, so the millimetres used while drawing are also
// those handed to the document. Without a file the field is set to empty text so that no
// placeholder remains.
void SetWordFigure(PrnRtnDoc& out, const ReportState& state, std::string_view field, const ReportFigure& figure)
{
    const std::string file = state.Figures == nullptr ? std::string() : state.Figures->PictureFile(figure, field);
    if (file.empty())
        out.SetWordField(field, "");
    else
        out.SetWordPicture(field, file, figure.Width(), figure.Height());
}

// Skips to the first digit and reads the number from there, stopping at the first character that
// does not belong to it: "D22" gives 22. A name without digits gives 0, which the section figures
// take as "no stirrup" and, for main bars, raise to a minimum size.
double BarDiameter(const std::string& name)
{
    std::size_t i = 0;
    while (i < name.size() && !(name[i] >= '0' && name[i] <= '9'))
        ++i;
    return i < name.size() ? std::atof(name.c_str() + i) : 0.0;
}

// Direction 1 runs down the page and direction 2 across it. The anchors of direction 1 therefore
// give the rows where the horizontal beams lie, and those of direction 2 the columns of the
// vertical beams.
ReportFigure FrameFigure(const FrameFigureValues& v, double widthMm, double heightMm)
{
    ReportFigure f(widthMm, heightMm);
    const bool sketch = v.H > 0 && v.B > 0;
    const double left = 16;
    const double top = 2;
    // Room is kept on the left for the vertical chain and on the right for the section sketch, or
    // just for the beam caption when there is no sketch. A width of 160 mm with the sketch leaves
    // 160 - 16 - 56 = 88 mm for the plan.
    const double planW = widthMm - left - (sketch ? 56 : 12);
    const double planH = heightMm - top - 11;
    double wm = 0;
    double hm = 0;
    std::vector<double> cols;
    std::vector<double> rows;
    if (v.ElasticFloor) {
        // One crossing on the elastic floor: the beams of lengths L1, L2.
        hm = v.L1 > 0 ? v.L1 : 1;
        wm = v.L2 > 0 ? v.L2 : 1;
        rows = {hm / 2};
        cols = {wm / 2};
    } else {
        hm = Length(v.Spans1, v.L1, v.La1, v.Lb1);
        wm = Length(v.Spans2, v.L2, v.La2, v.Lb2);
        rows = Anchors(v.Spans1, v.L1, v.La1);
        cols = Anchors(v.Spans2, v.L2, v.La2);
        // A frame without length would make the scale below divide by zero, so it is treated as 1
        // m long.
        if (hm <= 0)
            hm = 1;
        if (wm <= 0)
            wm = 1;
    }
    // The tighter direction decides: 88 mm for 8.8 m allows 10 and 87 mm for 5.8 m allows 15, so
    // 10 mm per metre is used. The offsets below centre the plan in what is left over.
    const double s = std::min(planW / wm, planH / hm); // mm per m
    const double x0 = left + (planW - wm * s) / 2;
    const double y0 = top + (planH - hm * s) / 2;
    // The beam widths are divided by 1000 to match the metres of the plan, then limited so that
    // they stay visible without hiding the plan. At 10 mm per metre a width of 300 gives 3 mm,
    // while 500 would give 5 mm and is drawn as 3.5 mm.
    const double bw1 = std::clamp(v.B1 / 1000 * s, 0.9, 3.5);
    const double bw2 = std::clamp(v.B2 / 1000 * s, 0.9, 3.5);
    // The horizontal beams (横梁) first, the vertical ones (縦梁) over them.
    for (double r : rows)
        f.Rect({x0, y0 + r * s - bw2 / 2}, wm * s, bw2, kBeamGrey, 0.25);
    for (double c : cols)
        f.Rect({x0 + c * s - bw1 / 2, y0}, bw1, hm * s, kBeamGrey, 0.25);
    // The marks come after both sets of beams, since each one sits on a crossing and would
    // otherwise be hidden.
    for (double r : rows)
        for (double c : cols)
            AnchorMark(f, {x0 + c * s, y0 + r * s});
    const double lastCol = x0 + cols.back() * s;
    f.Text({lastCol + bw1 / 2 + 1.2, y0 + 0.2}, "縦梁", "", 2.6, FigureAlign::Start, FigureAlign::Start);
    f.Text({x0 + wm * s + 1.2, y0 + rows.back() * s}, "横梁", "", 2.6, FigureAlign::Start);

    std::vector<Part> down;
    std::vector<Part> across;
    if (v.ElasticFloor) {
        down.push_back({y0, y0 + hm * s, "L", "1"});
        across.push_back({x0, x0 + wm * s, "L", "2"});
    } else {
        down.push_back({y0, y0 + v.La1 * s, "上", ""});
        // Comparing i + 1 with the size gives one part per span and none for a single anchor. The
        // overhangs before and after are added separately, so the chain runs from one beam end to
        // the other.
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
            down.push_back({y0 + rows[i] * s, y0 + rows[i + 1] * s, "ℓ", "1"});
        down.push_back({y0 + rows.back() * s, y0 + hm * s, "下", ""});
        across.push_back({x0, x0 + v.La2 * s, "左", ""});
        for (std::size_t i = 0; i + 1 < cols.size(); ++i)
            across.push_back({x0 + cols[i] * s, x0 + cols[i + 1] * s, "ℓ", "2"});
        across.push_back({x0 + cols.back() * s, x0 + wm * s, "右", ""});
    }
    VerticalChain(f, x0 - 6, down);
    HorizontalChain(f, y0 + hm * s + 3.5, across);

    if (sketch) {
        const double sx = widthMm - 50;
        f.Text({sx + 22, top}, "断面", "", kLabel, FigureAlign::Centre, FigureAlign::Start);
        SectionSketch(f, sx + 6, top + 5, 22, heightMm - top - 13, v.B, v.H, v.D, v.DDash);
        // The legend of the anchor marks.
        AnchorMark(f, {sx - 4, heightMm - 2.5});
        f.Text({sx - 2, heightMm - 2.5}, "アンカー（梁の支点）", "", 2.5, FigureAlign::Start);
    } else {
        AnchorMark(f, {widthMm - 36, heightMm - 2.5});
        f.Text({widthMm - 34, heightMm - 2.5}, "アンカー（梁の支点）", "", 2.5, FigureAlign::Start);
    }
    return f;
}

namespace {

// A beam in elevation from x to x + length (mm) at y, its supports at
// `supports` and a uniform load over its whole length with its label.
void LoadedBeam(ReportFigure& f, double x, double y, double length, const std::vector<double>& supports,
                const std::string& load, const std::string& loadSub)
{
    f.Rect({x, y - 1.0}, length, 2.0, kBeamGrey, 0.3);
    for (double at : supports)
        f.Support({at, y + 1.0});
    // The load: arrows onto the beam over its length.
    const int arrows = std::max(3, static_cast<int>(length / 5));
    f.Line({x, y - 6}, {x + length, y - 6}, 0.25);
    // The count is of gaps, so one arrow more is drawn and both beam ends get one: a 72 mm beam
    // has 14 gaps and 15 arrows. The minimum of 3 gaps also keeps the division from meeting zero
    // on short beams.
    for (int i = 0; i <= arrows; ++i) {
        const double ax = x + length * i / arrows;
        f.Arrow({ax, y - 6}, {ax, y - 1.1}, 0.2);
    }
    f.Text({x + length / 2, y - 6.8}, load, loadSub, kLabel, FigureAlign::Centre, FigureAlign::End, true);
}

// The beam of one direction, its spans and overhangs, in elevation.
void DirectionElevation(ReportFigure& f, double x, double y, double width, double spans, double l, double la, double lb,
                        const std::string& dir, const std::string& load, const std::string& loadSub,
                        const std::string& title)
{
    // A direction without length draws nothing at all, not even its title, and the division for
    // the scale is not reached.
    const double total = Length(spans, l, la, lb);
    if (total <= 0)
        return;
    // The beam is stretched to the full width given, so each elevation has a scale of its own: 8 m
    // in 100 mm is 12.5 mm per metre. Two elevations in one figure cannot be compared by length.
    const double s = width / total;
    std::vector<double> supports;
    for (double at : Anchors(spans, l, la))
        supports.push_back(x + at * s);
    f.Text({x, y - 11}, title, "", kLabel, FigureAlign::Start, FigureAlign::End);
    LoadedBeam(f, x, y, width, supports, load, loadSub);
    std::vector<Part> parts;
    parts.push_back({x, x + la * s, "ℓ", dir + "a"});
    for (std::size_t i = 0; i + 1 < supports.size(); ++i)
        parts.push_back({supports[i], supports[i + 1], "ℓ", dir});
    parts.push_back({supports.back(), x + width, "ℓ", dir + "b"});
    HorizontalChain(f, y + 6, parts);
}

// One anchor's share of the frame in plan: the crossing, the beams of both
// directions to the neighbouring anchors, the tributary lengths lh and lw
// (or the area they span) marked.
void TributaryPlan(ReportFigure& f, double cx, double cy, double s, const LoadFigureValues& v)
{
    // Where a span is missing, the tributary length takes its place, so the crossing beams still
    // get a length to be drawn with.
    const double l1 = v.L1 > 0 ? v.L1 : v.Lh;
    const double l2 = v.L2 > 0 ? v.L2 : v.Lw;
    // Each beam reaches three quarters of the larger length to either side, 1.5 times it in all.
    // LoadFigure computes its scale from the same 1.5, so the two factors must be changed together
    // or the plan leaves its box.
    const double halfV = std::max(l1, v.Lh) * 0.75;
    const double halfH = std::max(l2, v.Lw) * 0.75;
    const double bw = 1.6;
    // The area is shaded for TypeW 1 alone and is drawn first, so that the beams and their darker
    // loaded parts lie over it. The other types show just the loaded lengths.
    if (v.TypeW == 1)
        f.Rect({cx - v.Lw / 2 * s, cy - v.Lh / 2 * s}, v.Lw * s, v.Lh * s, 235, 0.2);
    f.Rect({cx - halfH * s, cy - bw / 2}, 2 * halfH * s, bw, kBeamGrey, 0.25);
    f.Rect({cx - bw / 2, cy - halfV * s}, bw, 2 * halfV * s, kBeamGrey, 0.25);
    // The share of this anchor.
    f.Rect({cx - v.Lw / 2 * s, cy - bw / 2}, v.Lw * s, bw, kLoadedGrey, 0.25);
    f.Rect({cx - bw / 2, cy - v.Lh / 2 * s}, bw, v.Lh * s, kLoadedGrey, 0.25);
    AnchorMark(f, {cx, cy}, 1.3);
    for (int side : {-1, 1}) {
        // A neighbouring anchor is marked only if the drawn beam reaches it: a span of 2 m with lh
        // = 3 m is drawn 2.25 m each way and gets its marks.
        if (l1 <= halfV)
            AnchorMark(f, {cx, cy + side * l1 * s}, 1.0);
        if (l2 <= halfH)
            AnchorMark(f, {cx + side * l2 * s, cy}, 1.0);
    }
    VerticalChain(f, cx - halfH * s - 3, {{cy - v.Lh / 2 * s, cy + v.Lh / 2 * s, "lh", ""}});
    HorizontalChain(f, cy + halfV * s + 2.5, {{cx - v.Lw / 2 * s, cx + v.Lw / 2 * s, "lw", ""}});
    f.Text({cx + bw, cy - halfV * s + 0.3}, "縦梁", "", 2.5, FigureAlign::Start, FigureAlign::Start);
    f.Text({cx + halfH * s, cy - bw / 2 - 0.4}, "横梁", "", 2.5, FigureAlign::End, FigureAlign::End);
}

// The beam on the elastic floor under its anchor's load p.
void ElasticBeam(ReportFigure& f, double x, double y, double width, const std::string& title, const std::string& load)
{
    f.Text({x, y - 13}, title, "", kLabel, FigureAlign::Start, FigureAlign::End);
    f.Rect({x, y - 1.2}, width, 2.4, kBeamGrey, 0.3);
    // The floor's springs under the beam.
    const int springs = std::max(4, static_cast<int>(width / 6));
    for (int i = 0; i <= springs; ++i) {
        const double sx = x + width * i / springs;
        // The zigzag starts at the beam's underside, 1.2 mm below its centre line, and makes four
        // kinks 1.1 mm apart, the last at 5.6 mm. It ends at 6.6 mm, the height of the ground line
        // drawn below; the two values must stay equal for the springs to stand on it.
        std::vector<FigurePoint> zig{{sx, y + 1.2}};
        for (int k = 1; k <= 4; ++k)
            zig.push_back({sx + (k % 2 == 1 ? 0.9 : -0.9), y + 1.2 + k * 1.1});
        zig.push_back({sx, y + 6.6});
        for (std::size_t k = 0; k + 1 < zig.size(); ++k)
            f.Line(zig[k], zig[k + 1], 0.2);
    }
    f.Line({x - 2, y + 6.6}, {x + width + 2, y + 6.6}, 0.35);
    f.Text({x + width + 3, y + 4}, "K", "", kLabel, FigureAlign::Start);
    // The anchor's load at the crossing.
    const double mid = x + width / 2;
    f.Arrow({mid, y - 10}, {mid, y - 1.3}, 0.35);
    f.Text({mid + 1.5, y - 8}, load, "", kLabel, FigureAlign::Start);
}

} // namespace

// Chooses among three layouts: the beam on an elastic floor (Kouzou 1), one anchor's share in plan
// beside one loaded beam (Buntan 0 with TypeW 0 or 1), or otherwise an elevation for each
// direction to be shown. The first match returns, so the elastic floor takes precedence over the
// load selectors.
ReportFigure LoadFigure(const LoadFigureValues& v, double widthMm, double heightMm)
{
    ReportFigure f(widthMm, heightMm);
    if (v.Kouzou == 1) {
        const std::string load = v.KajuuBuntan == 0 ? "p（＝分担率×Td）" : "p";
        ElasticBeam(f, 14, heightMm * 0.55, widthMm - 40, "弾性床上の梁（アンカー位置に集中荷重 p）", load);
        return f;
    }
    const double top = 14;
    if (v.Buntan == 0 && (v.TypeW == 0 || v.TypeW == 1)) {
        // The share of one anchor in plan (left), the loaded beam (right).
        const double planW = 48;
        const double planH = heightMm - 10;
        // These are the full extents TributaryPlan will draw, including its replacement of a
        // missing span. With 4 m across and 3 m down they are 6 m and 4.5 m; a figure 80 mm high
        // then allows 48 / 6 = 8 and 70 / 4.5 = 15.6, so the scale is 8 mm per metre. An extent of
        // 0 is replaced by 1 before dividing.
        const double ext1 = std::max(v.L1 > 0 ? v.L1 : v.Lh, v.Lh) * 1.5;
        const double ext2 = std::max(v.L2 > 0 ? v.L2 : v.Lw, v.Lw) * 1.5;
        const double s = std::min(planW / (ext2 > 0 ? ext2 : 1), planH / (ext1 > 0 ? ext1 : 1));
        TributaryPlan(f, 8 + planW / 2, 2 + planH / 2, s, v);
        const std::string share = v.TypeW == 0 ? "w ＝ Td／(lh＋lw)" : "w ＝ Td／(lh＋lw－b)";
        // One elevation stands for both directions here, as its title says, and it is drawn with
        // the values of direction 1.
        DirectionElevation(f, 72, top + 6, widthMm - 80, v.Spans1, v.L1, v.La1, v.Lb1, "1", share, "",
                           "縦梁（横梁も同じ）");
        return f;
    }
    // Builds the load formula from two independent choices: TypeW 3 halves Td, and type 0 adds the
    // remark that the load is spread over the whole length. TypeW 3 with type 1 and "lh" gives "w
    // ＝ Td／2／lh".
    const auto loadOf = [&](int type, const std::string& l) {
        const std::string half = v.TypeW == 3 ? "／2" : "";
        return type == 0 ? "w ＝ Td" + half + "／" + l + "（全長で均等）" : "w ＝ Td" + half + "／" + l;
    };
    // Buntan 1 leaves out the horizontal beam and 2 the vertical one; other values show both.
    const bool vertical = v.Buntan != 2;
    const bool horizontal = v.Buntan != 1;
    const double width = widthMm - 24;
    double y = top;
    if (vertical) {
        DirectionElevation(f, 12, y, width, v.Spans1, v.L1, v.La1, v.Lb1, "1", loadOf(v.TypeLh, "lh"), "", "縦梁");
        // The position moves down only after a vertical beam was drawn, so a lone horizontal beam
        // takes the upper place. At a height of 80 mm the two beams lie at 14 and 54 mm.
        y += heightMm / 2;
    }
    if (horizontal)
        DirectionElevation(f, 12, y, width, v.Spans2, v.L2, v.La2, v.Lb2, "2", loadOf(v.TypeLw, "lw"), "", "横梁");
    return f;
}

ReportFigure SectionFigure(const SectionFigureValues& v, double widthMm, double heightMm)
{
    ReportFigure f(widthMm, heightMm);
    // A section without width or height gives a blank figure of the requested size, not an error.
    if (v.B <= 0 || v.H <= 0)
        return f;
    const double boxH = heightMm - 10;
    const double boxW = 55;
    const double s = std::min(boxW / v.B, boxH / v.H);
    const double w = v.B * s;
    const double h = v.H * s;
    const double x = 16 + (boxW - w) / 2;
    const double y = 3;
    f.Rect({x, y}, w, h, 235, 0.4);

    // A bar whose name holds no number is still drawn, as if 6 mm thick.
    const double phi = std::max(BarDiameter(v.TensionName), 6.0);
    const double stirrup = BarDiameter(v.StirrupName);
    const bool withStirrup = stirrup > 0;
    // The bars lie inside the stirrup as far from the sides as from the
    // face they are nearest to.
    const double cover = std::max(v.H - v.D, 20.0);
    // The distance from the concrete face to the near side of the tension bars, which is also
    // where the stirrup's inner edge lies. With H = 500, D = 430 and a bar of 22, cover is 70 and
    // inner is 70 - 11 = 59.
    const double inner = cover - phi / 2;
    // Draws one row of bars and returns their centres. An empty result means that nothing was
    // drawn, and the captions below are left out on that basis.
    const auto layer = [&](double depth, double count, double diameter) {
        std::vector<FigurePoint> at;
        const int n = Count(count);
        if (n <= 0 || depth <= 0)
            return at;
        const double from = x + (inner + diameter / 2) * s;
        const double to = x + w - (inner + diameter / 2) * s;
        // The bars are spread evenly from the first to the last position: 4 bars between 20 and 50
        // mm lie at 20, 30, 40 and 50. A single bar goes in the middle, which also avoids dividing
        // by n - 1 = 0.
        for (int i = 0; i < n; ++i)
            at.push_back({n == 1 ? (from + to) / 2 : from + (to - from) * i / (n - 1), y + depth * s});
        for (const FigurePoint& p : at)
            f.Circle(p, std::max(diameter / 2 * s, 0.7), 0, 0);
        return at;
    };
    if (withStirrup) {
        // The offset is to the centre line of the stirrup, half its thickness outside the bars:
        // with inner = 59 and a stirrup of 13 it is 52.5 in section units, before scaling.
        const double off = (inner - stirrup / 2) * s;
        f.Rect({x + off, y + off}, w - 2 * off, h - 2 * off, -1, std::max(stirrup * s * 0.6, 0.35));
    }
    const auto tension = layer(v.D, v.TensionCount, phi);
    const bool doubleBars = v.DDash > 0;
    const double phiC = std::max(BarDiameter(v.CompressionName), 6.0);
    const auto compression = doubleBars ? layer(v.DDash, v.CompressionCount, phiC) : std::vector<FigurePoint>{};

    // The sizes: b under the section, h left of it, d and d' right of it.
    f.Dimension({x, y + h + 3}, {x + w, y + h + 3}, "b", "", {0, 0.6});
    f.Dimension({x - 4, y}, {x - 4, y + h}, "h", "", {-1.0, 0});
    f.Line({x + w + 1, y + v.D * s}, {x + w + 5, y + v.D * s}, 0.15);
    f.Dimension({x + w + 4, y}, {x + w + 4, y + v.D * s}, "d", "", {1.0, 0});
    if (doubleBars) {
        // This extension line is longer than the one for d because the d' dimension stands further
        // out, at 10 mm instead of 4 mm.
        f.Line({x + w + 1, y + v.DDash * s}, {x + w + 11, y + v.DDash * s}, 0.15);
        f.Dimension({x + w + 10, y}, {x + w + 10, y + v.DDash * s}, "d'", "", {1.0, 0});
    }
    // The bars named where they lie.
    const double labelX = x + w + 20;
    const auto name = [](const std::string& bar, double count) {
        return bar + "×" + std::to_string(Count(count)) + "本";
    };
    if (!tension.empty()) {
        // The last bar is the rightmost, nearest to the captions. The tension caption is placed at
        // the bottom, the compression one at the top and the stirrup one halfway, so they stay
        // apart whatever the bar depths are.
        const FigurePoint at = tension.back();
        f.Line({at.x, at.y}, {labelX - 1, y + h - 2}, 0.18);
        f.Text({labelX, y + h - 2}, "引張鉄筋 As：" + name(v.TensionName, v.TensionCount), "", kLabel,
               FigureAlign::Start);
    }
    if (!compression.empty()) {
        const FigurePoint at = compression.back();
        f.Line({at.x, at.y}, {labelX - 1, y + 2}, 0.18);
        f.Text({labelX, y + 2}, "圧縮鉄筋 As'：" + name(v.CompressionName, v.CompressionCount), "", kLabel,
               FigureAlign::Start);
    }
    if (withStirrup) {
        // The same offset as when the stirrup was drawn, so that this leader starts on its right
        // leg. A change to one must be made to the other.
        const double off = (inner - stirrup / 2) * s;
        f.Line({x + w - off, y + h / 2}, {labelX - 1, y + h / 2}, 0.18);
        f.Text({labelX, y + h / 2}, "スターラップ " + v.StirrupName, "", kLabel, FigureAlign::Start);
    }
    return f;
}

// The plan and the section each have their own scale and their own test for missing sizes, so
// either half can stay empty while the other is drawn.
ReportFigure BlockSizesFigure(const BlockSizesFigureValues& v, double widthMm, double heightMm)
{
    ReportFigure f(widthMm, heightMm);
    constexpr double kSmall = 2.4; // mm
    // The plan in the left half, to scale: the anchor where its sides'
    // lengths put it.
    const double across = v.Left + v.Right, along = v.Up + v.Down;
    const double half = widthMm / 2;
    if (across > 0 && along > 0) {
        const double boxW = half - 12, boxH = heightMm - 14;
        // With a width of 150 mm and a height of 74 mm, a block of 1 + 2 m across and 2 m along
        // allows 63 / 3 = 21 and 60 / 2 = 30. The scale is 21 and the anchor lies 21 mm from the
        // left edge.
        const double s = std::min(boxW / across, boxH / along);
        const double w = across * s, h = along * s;
        const double x = 8 + (boxW - w) / 2, y = 5;
        f.Text({x + w / 2, 2}, "平面", "", kSmall);
        f.Rect({x, y}, w, h, kBeamGrey, 0.35);
        const FigurePoint anchor{x + v.Left * s, y + v.Up * s};
        AnchorMark(f, anchor, 1.0);
        f.Line({x - 5, anchor.y}, {x, anchor.y}, 0.15);
        f.Line({anchor.x, y + h}, {anchor.x, y + h + 5}, 0.15);
        f.Dimension({x - 3.5, y}, {x - 3.5, anchor.y}, "上", "", {-2.2, 0});
        f.Dimension({x - 3.5, anchor.y}, {x - 3.5, y + h}, "下", "", {-2.2, 0});
        f.Dimension({x, y + h + 3.5}, {anchor.x, y + h + 3.5}, "左", "", {0, 2.2});
        f.Dimension({anchor.x, y + h + 3.5}, {x + w, y + h + 3.5}, "右", "", {0, 2.2});
    }
    // The section in the right half, to scale, with its bars spread over
    // the width as far from the sides as from the face they are nearest to.
    const SectionFigureValues& c = v.Section;
    if (c.B <= 0 || c.H <= 0)
        return f;
    // Unlike SectionFigure, this also asks for a compression bar name; without one the d'
    // dimension, the second row of bars and their caption all disappear together.
    const bool doubleBars = c.DDash > 0 && !c.CompressionName.empty();
    const double labelRows = doubleBars ? 2 : 1;
    // Each caption row under the section takes 3.2 mm from its height: a figure 80 mm high leaves
    // 60.8 mm with one row and 57.6 mm with two.
    const double boxW = half - 18, boxH = heightMm - 16 - labelRows * 3.2;
    const double s = std::min(boxW / c.B, boxH / c.H);
    const double w = c.B * s, h = c.H * s;
    const double x = half + 5 + (boxW - w) / 2, y = 5;
    f.Text({x + w / 2, 2}, v.SectionTitle, "", kSmall);
    f.Rect({x, y}, w, h, kBeamGrey, 0.35);
    const double phi = std::max(BarDiameter(c.TensionName), 6.0);
    const double cover = std::max(c.H - c.D, 20.0);
    const double inner = cover - phi / 2;
    const auto layer = [&](double depth, double count, double diameter) {
        const int n = Count(count);
        if (n <= 0 || depth <= 0 || depth >= c.H)
            return;
        // The inset stops at half the width, so in a narrow section the first and last bars meet
        // in the middle instead of changing sides: an inset of 70 in a width of 100 becomes 50.
        // Rows at or below the bottom face were already left out above.
        const double from = x + std::min(inner + diameter / 2, c.B / 2) * s;
        const double to = x + w - std::min(inner + diameter / 2, c.B / 2) * s;
        for (int i = 0; i < n; ++i)
            f.Circle({n == 1 ? (from + to) / 2 : from + (to - from) * i / (n - 1), y + depth * s},
                     std::max(diameter / 2 * s, 0.55), 0, 0);
    };
    const double stirrup = BarDiameter(c.StirrupName);
    if (stirrup > 0) {
        // Thick bars close to the face can make the offset negative, which would put the stirrup
        // outside the concrete. Cover 20 with a bar of 32 gives inner 4, and a stirrup of 13 then
        // gives -2.5, drawn as 0.
        const double off = std::max(inner - stirrup / 2, 0.0) * s;
        f.Rect({x + off, y + off}, w - 2 * off, h - 2 * off, -1, 0.2);
    }
    layer(c.D, c.TensionCount, phi);
    if (doubleBars)
        layer(c.DDash, c.CompressionCount, std::max(BarDiameter(c.CompressionName), 6.0));
    f.Dimension({x, y + h + 3}, {x + w, y + h + 3}, "b", "", {0, 2.0});
    f.Dimension({x - 3, y}, {x - 3, y + h}, "h", "", {-2.0, 0});
    f.Line({x + w, y + c.D * s}, {x + w + 3.5, y + c.D * s}, 0.15);
    f.Dimension({x + w + 2.5, y}, {x + w + 2.5, y + c.D * s}, "d", "", {1.2, 0});
    if (doubleBars) {
        f.Line({x + w, y + c.DDash * s}, {x + w + 7, y + c.DDash * s}, 0.15);
        f.Dimension({x + w + 6, y}, {x + w + 6, y + c.DDash * s}, "d'", "", {1.2, 0});
    }
    // The bars as the summary's rows name them.
    const auto name = [](const std::string& bar, double count) {
        return bar + "×" + std::to_string(Count(count)) + "本";
    };
    double row = y + h + 10;
    if (Count(c.TensionCount) > 0 && !c.TensionName.empty()) {
        f.Text({x + w / 2, row}, (doubleBars ? "引張 " : "") + name(c.TensionName, c.TensionCount), "", kSmall);
        // The row moves on only when a tension caption was written, so a compression caption
        // standing alone takes the first place.
        row += 3.2;
    }
    if (doubleBars && Count(c.CompressionCount) > 0)
        f.Text({x + w / 2, row}, "圧縮 " + name(c.CompressionName, c.CompressionCount), "", kSmall);
    return f;
}

ReportFigure StressFigure(const StressFigureValues& v, double widthMm, double heightMm)
{
    ReportFigure f(widthMm, heightMm);
    // The neutral axis depth is needed as well as the section sizes; if one of the three is not
    // positive, the figure stays blank.
    if (v.H <= 0 || v.D <= 0 || v.X <= 0)
        return f;
    // Only depths are to scale. The section's width below is derived from its drawn height and
    // limited to 20 mm, and the stress lengths are constants, so the figure shows where the
    // stresses act but not how large they are.
    const double s = (heightMm - 6) / v.H;
    const double y = 3;
    const double h = v.H * s;
    // The section's depth on the left, the stresses beside it.
    const double sx = 40;
    const double sw = std::min(h * 0.7, 20.0);
    f.Rect({sx, y}, sw, h, 235, 0.35);
    // Depths are measured from the compressed top face: with H = 500 drawn 50 mm high, X = 180
    // puts the axis 18 mm below that face.
    const double axis = y + v.X * s;
    const double at = y + v.D * s;
    const double dx = sx + sw + 36; // the stresses' base line
    f.Line({sx - 2, axis}, {dx + 30, axis}, 0.2, true);
    f.Text({dx + 31, axis}, "中立軸", "", 2.5, FigureAlign::Start);
    f.Line({dx, y}, {dx, y + h}, 0.3);
    // The concrete in compression: σc at the top, nothing at the axis.
    const double peak = 20;
    f.Polygon({{dx, y}, {dx - peak, y}, {dx, axis}}, 225, true, 0.3);
    f.Text({dx - peak - 1.2, y}, "σc", "", kLabel, FigureAlign::End, FigureAlign::Start);
    // The bars: σs' at d' in compression, σs at d in tension.
    if (v.DDash > 0 && v.DDash < v.X) {
        // Reached only for bars above the neutral axis, where the section is compressed. Their
        // arrow points towards the base line, while the one for the tension bars points away from
        // it.
        const double c = y + v.DDash * s;
        f.Line({sx, c}, {sx + sw, c}, 0.15, true);
        f.Arrow({dx + 12, c}, {dx + 0.3, c}, 0.35);
        f.Text({dx + 13, c}, "σs'", "", kLabel, FigureAlign::Start);
    }
    f.Line({sx, at}, {sx + sw, at}, 0.15, true);
    f.Arrow({dx, at}, {dx + 18, at}, 0.35);
    f.Text({dx + 19, at}, "σs", "", kLabel, FigureAlign::Start);
    // x and d from the compressed face.
    f.Dimension({sx - 4, y}, {sx - 4, axis}, "x", "", {-1.0, 0});
    f.Dimension({sx - 12, y}, {sx - 12, at}, "d", "", {-1.0, 0});
    // These extend the top face and the tension bar level to the left, just past the d dimension
    // at 12 mm, and so serve as its end marks.
    f.Line({sx - 13.5, y}, {sx, y}, 0.15);
    f.Line({sx - 13.5, at}, {sx, at}, 0.15);
    return f;
}

} // namespace tarvek::reaction::bodyreports

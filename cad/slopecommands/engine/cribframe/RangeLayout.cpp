/*
 * Lays out a crib frame over a picked boundary: beams, drain lines, anchor marks and centre lines
 * on a turned grid. The boundary is a ring whose last point repeats the first, and each point's
 * flag stands for the line type of the edge starting there, so the flags must be set before the
 * perimeter lines are made. Grid work is done with the range turned by -angle about the origin,
 * and results are turned back by +angle. The builders each make the grid anew and keep nothing
 * between calls, so their parts line up only when given the same range, origin, angle and frame.
 */
#include "cad/slopecommands/engine/cribframe/RangeLayout.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Polygons.h"

#include <cmath>
#include <numbers>

namespace tarvek::cad::slope {

namespace {

constexpr double kRangeHalfPi = 1.570796327;

// The edge from a to b moved by d along its left normal.
CVect rangeMovedEdge(const CDPoint& a, const CDPoint& b, double d, double& normal)
{
    // The normal's direction also goes back to the caller, which compares two of them to tell
    // whether neighbouring edges are parallel. A negative d moves the edge to the right instead.
    normal = MyAtan(a, b) + kRangeHalfPi;
    const CDPoint shift(d * std::cos(normal), d * std::sin(normal));
    return {CDPoint(a.x + shift.x, a.y + shift.y), CDPoint(b.x + shift.x, b.y + shift.y)};
}

bool rangeSameSegment(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d)
{
    // Either direction matches, since a picked line may run against the joined range.
    return (a == c && b == d) || (a == d && b == c);
}

bool rangeLineHasSegment(const CLine& line, const CDPoint& a, const CDPoint& b)
{
    const auto& pts = line.GetPointArray();
    for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
        if (rangeSameSegment(pts[k], pts[k + 1], a, b))
            return true;
    }
    // A closed line doesn't store its last edge as a point pair, so the edge from the last point
    // back to the first needs its own test.
    if (line.IsClosed() && pts.size() >= 2 && rangeSameSegment(pts.back(), pts.front(), a, b))
        return true;
    return false;
}

} // namespace

// Gives the grid positions between lo and hi, each with its number of steps from c. The steps are
// counted without sign, so odd and even still alternate across c, which the staggered marks rely
// on. With c 0, p 1500, lo -2000 and hi 3200 the result is -1500 (1), 0 (0), 1500 (1), 3000 (2):
// first downwards, then upwards, not sorted.
std::vector<RangeGridValue> RangeGridWalk(double c, double p, double lo, double hi)
{
    std::vector<RangeGridValue> out;
    // A pitch of 0 or less would never reach the bounds, and a non-finite number could keep the
    // loops from ending, so both give an empty list.
    if (!(p > 0.0) || !std::isfinite(p) || !std::isfinite(c) || !std::isfinite(lo) || !std::isfinite(hi))
        return out;
    double v = c - p;
    // Steps outside the bounds are still counted, so the index stays tied to c even when c lies
    // outside the box.
    for (int k = 1; v > lo; ++k, v -= p) {
        if (v <= hi)
            out.push_back({v, k});
    }
    v = c;
    for (int k = 0; v < hi; ++k, v += p) {
        if (v >= lo)
            out.push_back({v, k});
    }
    return out;
}

// Joins the picked lines and takes the first joined stroke only; the result is null when that
// isn't a line or has too few points. The caller owns the new ring.
std::unique_ptr<CLine> MakeRangeFromPicked(const CMyObList& picked)
{
    const std::unique_ptr<CMyObList> joined = picked.MakeConnectList(nullptr, 0, 100, 0.0);
    if (!joined || joined->IsEmpty())
        return nullptr;
    const CStroke& first = joined->GetAt(0);
    if (first.GetStrokeType() != stroke_type::kLine)
        return nullptr;
    auto range = std::make_unique<CLine>(static_cast<const CLine&>(first));
    if (range->GetSize() < 3)
        return nullptr;
    // The ring is closed by repeating its first point and not by the closed flag, so n points mean
    // n - 1 edges and the last edge starts at n - 2. The functions below count on this.
    if (!(range->GetPt(0) == range->GetPt(range->GetSize() - 1)))
        range->AddPt(range->GetPt(0));
    range->SetClosed(false);
    // A triangle is a, b, c, a, hence four points. A line that runs out and back (a, b, a) has
    // three and is refused here.
    if (range->GetSize() < 4)
        return nullptr;
    return range;
}

std::optional<CVect> RangeGridBox(const CLine& range, const CDPoint& origin, double angle)
{
    // Only a copy is turned, so the range stays in drawing coordinates while the box is parallel
    // to the grid.
    CLine turned(range);
    turned.Rotate(origin, -angle);
    return turned.GetBox();
}

// Looks up each range edge among the picked lines and stores that line's type as a flag on the
// points. An edge has to match a whole segment end to end; one that merely overlaps isn't found.
void RangeSetEdgeFlags(CLine& range, const CMyObList& picked)
{
    const int n = range.GetSize();
    for (int i = 0; i + 1 < n; ++i) {
        const CDPoint a = range.GetPt(i);
        const CDPoint b = range.GetPt(i + 1);
        for (const CStroke& s : picked) {
            if (s.GetStrokeType() != stroke_type::kLine)
                continue;
            if (!rangeLineHasSegment(static_cast<const CLine&>(s), a, b))
                continue;
            const int t = s.GetProperty(stroke_property::kLineType);
            CDPoint pa = a;
            CDPoint pb = b;
            // Both ends get the flag, and a matched next edge then overwrites the shared point,
            // leaving each point with the type of the edge that starts there. The first match in
            // picked order wins.
            pa.SetFlag(t);
            pb.SetFlag(t);
            range.SetPt(i, pa);
            range.SetPt(i + 1, pb);
            break;
        }
    }
}

// Draws the ring parallel to the range, with a distance per edge. For a width of 300, mode 0 moves
// an edge by 300, or by 150 when its flag is innerLType; mode 1 moves it by 150, or by 0. An inner
// edge is shared with a neighbouring range, so the beam there is centred on the edge itself.
std::unique_ptr<CLine> RangeSpecialParaLine(const CLine& range, double width, int innerLType, int mode)
{
    const int n = range.GetSize();
    if (n < 4)
        return nullptr;
    // The sign of the area follows the drawing direction, so flipping the width keeps the offset
    // on the same side of the boundary whichever way the range runs.
    const double s = range.GetArea() > 0.0 ? width : -width;
    const auto dist = [&](int flag) {
        if (mode == 0)
            return flag == innerLType ? s / 2.0 : s;
        return flag == innerLType ? 0.0 : s / 2.0;
    };
    auto out = std::make_unique<CLine>();
    out->CopyData(range);
    for (int i = 0; i <= n - 2; ++i) {
        const CDPoint& c0 = range.GetPt(i);
        const CDPoint& c1 = range.GetPt(i + 1);
        // Point n - 1 repeats point 0, so the edge before the first one starts at n - 2; using n -
        // 1 would give an edge of no length.
        const CDPoint& p0 = range.GetPt(i == 0 ? n - 2 : i - 1);
        double nc = 0.0;
        double np = 0.0;
        const CVect cur = rangeMovedEdge(c0, c1, dist(c0.GetFlag()), nc);
        const CVect prev = rangeMovedEdge(p0, c0, dist(p0.GetFlag()), np);
        CDPoint cross;
        if (std::abs(nc - np) > 0.01 && CrossLL(0.0, prev, cur, cross) >= 0) {
            out->AddPt(cross);
        } else {
            // Nearly parallel edges have no usable crossing. If their flags differ, their
            // distances may too, so the second point adds the step from one offset to the other.
            out->AddPt(CDPoint(prev.end.x, prev.end.y));
            if (p0.GetFlag() != c0.GetFlag())
                out->AddPt(CDPoint(cur.start.x, cur.start.y));
        }
    }
    if (out->GetSize() > 0)
        out->AddPt(out->GetPt(0));
    return out;
}

// Makes the perimeter centre lines as separate open pieces, half a width from the range, leaving
// out inner edges. A piece ends before an inner edge, at a corner near a right angle, or at the
// last edge.
std::unique_ptr<CMyObList> RangeSpecialParaLine2(const CLine& range, double width, int innerLType, int centreLType,
                                                 int centreLayer)
{
    const int n = range.GetSize();
    if (n < 4)
        return nullptr;
    const double h = range.GetArea() > 0.0 ? width / 2.0 : -width / 2.0;
    auto out = std::make_unique<CMyObList>();
    std::unique_ptr<CLine> piece;
    const auto finish = [&] {
        piece->SetProperty(stroke_property::kLineType, centreLType);
        piece->SetProperty(stroke_property::kLayer, centreLayer);
        // The move leaves piece null, and the loop reads null as "no piece begun".
        out->AddTail(std::move(piece));
    };
    for (int i = 0; i <= n - 2; ++i) {
        const CDPoint& a0 = range.GetPt(i);
        const CDPoint& a1 = range.GetPt(i + 1);
        double na = 0.0;
        const CVect movedA = rangeMovedEdge(a0, a1, h, na);
        // The flag of a1 tells the type of the next edge. The last edge counts as an end too,
        // which also keeps the read of point i + 2 below within the ring.
        const bool endSide = a1.GetFlag() == innerLType || i == n - 2;
        const bool fromInner = a0.GetFlag() == innerLType;
        if (endSide) {
            if (fromInner)
                continue; // both ends on inner edges: no centre line here
            if (piece) {
                piece->AddPt(movedA.end);
            } else {
                piece = std::make_unique<CLine>();
                piece->AddPt(movedA.start);
                piece->AddPt(movedA.end);
            }
            finish();
            continue;
        }
        double nb = 0.0;
        const CVect movedB = rangeMovedEdge(a1, range.GetPt(i + 2), h, nb);
        if (fromInner) {
            piece = std::make_unique<CLine>();
            // This edge is inner and the next one isn't, so the piece begins with the next edge.
            piece->AddPt(movedB.start);
            continue;
        }
        if (!piece) {
            piece = std::make_unique<CLine>();
            piece->AddPt(movedA.start);
        }
        // The difference of the normals in degrees decides the joint: 0.5 runs straight on, 90
        // ends this piece and begins another, and 30 joins both edges at their crossing.
        const double d = std::abs(std::abs(na) - std::abs(nb)) * 180.0 / 3.141592654;
        if (d <= 1.0) {
            piece->AddPt(movedA.end);
        } else if (d > 45.0 && d < 135.0) {
            piece->AddPt(movedA.end);
            finish();
            piece = std::make_unique<CLine>();
            piece->AddPt(movedB.start);
        } else {
            CDPoint cross;
            if (CrossLL(0.0, movedA, movedB, cross) >= 0)
                piece->AddPt(cross);
            else
                piece->AddPt(movedA.end);
        }
    }
    return out;
}

std::unique_ptr<CStroke> RangeCreateAnc(double x, double y, double r, int lType)
{
    auto arc = std::make_unique<CArc>(CDPoint(x, y), r, 0, 0.0, 3.141592654);
    arc->SetProperty(stroke_property::kLineType, lType);
    return arc;
}

// Puts marks where one grid line crosses the outline, all in grid coordinates. Equal x values mean
// a column, different ones a row. With arrangement 0 all crossings get a mark; otherwise the marks
// continue the stagger of the inner ones.
std::unique_ptr<CMyObList> RangeCreateAncEdge(double x1, double y1, double x2, double y2, const CLine& outline,
                                              double r, int arrangement, const RangeAnchorGrid& grid)
{
    auto out = std::make_unique<CMyObList>();
    const bool row = x1 != x2;
    CLine probe;
    if (row) {
        // The probe reaches 1 past each end, so an outline that touches the very edge of the box
        // is still crossed.
        probe.AddPt(CDPoint(x1 - 1.0, y1));
        probe.AddPt(CDPoint(x2 + 1.0, y2));
    } else {
        probe.AddPt(CDPoint(x1, y1 - 1.0));
        probe.AddPt(CDPoint(x2, y2 + 1.0));
    }
    const std::vector<CDPoint> crossings = probe.MakeCrossPointArray(outline);
    if (arrangement == 0) {
        for (const CDPoint& c : crossings)
            out->AddTail(RangeCreateAnc(c.x, c.y, r, grid.lType));
        return out;
    }
    const CDPoint& p = grid.crossing;
    // The piece before the first crossing lies outside the outline; piece k
    // (from 2) starts at crossing k - 2.
    for (std::size_t j = 0; j < crossings.size(); ++j) {
        const int k = static_cast<int>(j) + 2;
        const CDPoint& c = crossings[j];
        bool skip = false;
        if (row) {
            // A crossing is skipped when the next grid point inside already has a mark. With pitch
            // 1500 and p.x 0 on the crossing's own row, a first crossing at 700 gives 150700 mod
            // 3000 = 700, so skip is set, then cleared because k is 2: it gets a mark, as the
            // point at 1500 has none. Starting 100 pitches back keeps the difference positive that
            // far to the left, and as 100 is even the phase doesn't change.
            skip = std::fmod(std::abs(c.x - (p.x - 100.0 * grid.pitchV)), 2.0 * grid.pitchV) < grid.pitchV;
            if (k % 2 == 0)
                skip = !skip;
            // Rows an odd number of pitches from the crossing have the opposite stagger; 0.01
            // absorbs rounding in the summed positions.
            if (std::fmod(std::abs(y1 - p.y), 2.0 * grid.pitchH) > 0.01)
                skip = !skip;
        } else {
            skip = std::fmod(std::abs(c.y - (p.y - 100.0 * grid.pitchH)), 2.0 * grid.pitchH) < grid.pitchH;
            if (k % 2 == 0)
                skip = !skip;
            if (std::fmod(std::abs(x1 - p.x), 2.0 * grid.pitchV) > 0.01)
                skip = !skip;
        }
        if (!skip)
            out->AddTail(RangeCreateAnc(c.x, c.y, r, grid.lType));
    }
    return out;
}

namespace {

CLine rangeTwoPoint(double x1, double y1, double x2, double y2)
{
    CLine line;
    line.AddPt(CDPoint(x1, y1));
    line.AddPt(CDPoint(x2, y2));
    return line;
}

// The centre lines of the horizontal frames (rows) or of the vertical
// frames (columns), turned back into the drawing.
std::vector<CLine> rangeCentreLines(const RangeGrid& g, bool rows, bool cols)
{
    std::vector<CLine> lines;
    if (rows) {
        // Each line spans the whole box, so it can reach beyond a range that isn't a rectangle
        // along the grid; callers clip where that matters.
        for (const RangeGridValue& y : g.rows)
            lines.push_back(rangeTwoPoint(g.box.start.x, y.value, g.box.end.x, y.value));
    }
    if (cols) {
        for (const RangeGridValue& x : g.cols)
            lines.push_back(rangeTwoPoint(x.value, g.box.start.y, x.value, g.box.end.y));
    }
    for (CLine& l : lines)
        l.Rotate(g.origin, g.angle);
    return lines;
}

std::unique_ptr<CLine> rangeParallel(const CLine& line, double d)
{
    std::vector<CDPoint> out;
    if (ConnectPara(d, line.GetPointArray(), out) != 1)
        return nullptr;
    auto para = std::make_unique<CLine>(line);
    // Copying the line and then emptying it keeps its properties, while the points come from the
    // parallel.
    para->SetSize(0);
    for (const CDPoint& p : out)
        para->AddPt(p);
    return para;
}

// The perimeter centre line in grid coordinates about the origin.
std::unique_ptr<CLine> rangeGridPerimeter(const CLine& range, const RangeGrid& g, const RangeFrame& frame)
{
    // Mode 1 gives the middle of the perimeter beam, which is where the edge marks sit.
    auto s = RangeSpecialParaLine(range, frame.width, frame.innerLType, 1);
    if (s)
        s->Rotate(g.origin, -g.angle);
    return s;
}

// The positions dividing each span of the columns into subAncCount + 1.
std::vector<double> rangeSubDivisions(const RangeGrid& g, const RangeFrame& frame)
{
    std::vector<double> out;
    const int m = frame.subAncCount + 1;
    const double p = frame.pitchV;
    // With no sub-anchors m is 1 and there is nothing to divide; the test also keeps m from being
    // 0 in the divisions below.
    if (!(p > 0.0) || m < 2)
        return out;
    const double xmin = g.box.start.x;
    const double xmax = g.box.end.x;
    // Unlike RangeGridWalk, both walks begin at the crossing: this one fills the span to the left
    // of each column, the other the span to the right, so no span is filled twice. With pitch 1500
    // and two sub-anchors, a column at 0 gives -500 and -1000 here, then 500 and 1000 below.
    for (double x = g.crossing.x; x > xmin; x -= p) {
        if (x <= xmax) {
            for (int i = 1; i <= m - 1; ++i)
                out.push_back(x - i * p / m);
        }
    }
    for (double x = g.crossing.x; x < xmax; x += p) {
        if (x >= xmin) {
            for (int i = 1; i <= m - 1; ++i)
                out.push_back(x + i * p / m);
        }
    }
    return out;
}

} // namespace

std::optional<RangeGrid> MakeRangeGrid(const CLine& range, const CDPoint& origin, double angle, const RangeFrame& frame,
                                       double shift)
{
    const auto box = RangeGridBox(range, origin, angle);
    if (!box)
        return std::nullopt;
    RangeGrid g;
    g.origin = CDPoint(origin.x, origin.y);
    g.angle = angle;
    g.box = *box;
    // The crossing lies half a width from the origin both ways, so one side of the first row and
    // column runs through the origin: with width 300 and no shift they are centred at 150 and
    // cover 0 to 300.
    g.crossing = CDPoint(origin.x + frame.width / 2.0 + shift, origin.y + frame.width / 2.0 + shift);
    // pitchH is the distance between rows and is measured along y; pitchV is the distance between
    // columns along x.
    g.rows = RangeGridWalk(g.crossing.y, frame.pitchH, box->start.y, box->end.y);
    g.cols = RangeGridWalk(g.crossing.x, frame.pitchV, box->start.x, box->end.x);
    return g;
}

// Collects a quick picture of the frame: both sides of each beam at plus and minus half a width,
// neither merged nor cut to the range. The clip line may be null, and marks are added only when
// stagger is 1.
std::unique_ptr<CMyObList> RangeMakePreview(const CLine& range, const CLine* clip, const CDPoint& origin, double angle,
                                            const RangeFrame& frame, int stagger, int arrangement)
{
    auto out = std::make_unique<CMyObList>();
    const auto g = MakeRangeGrid(range, origin, angle, frame);
    if (!g)
        return out;
    for (const CLine& l : rangeCentreLines(*g, true, true)) {
        for (const double d : {frame.width / 2.0, -frame.width / 2.0}) {
            if (auto para = rangeParallel(l, d))
                out->AddTail(std::move(para));
        }
    }
    if (clip)
        out->AddTail(clip->Clone());
    if (stagger == 1) {
        auto marks = RangeMakeAncMark(range, origin, angle, frame, arrangement);
        // The mark functions return an empty list and not null when no grid can be made, so the
        // result can be used without a test.
        out->AddTailList(*marks);
        auto edge = RangeMakeAncMarkEdge(range, origin, angle, frame, arrangement);
        out->AddTailList(*edge);
    }
    return out;
}

namespace {

std::unique_ptr<CMyObList> rangeBeams(const CLine& range, const CDPoint& origin, double angle, const RangeFrame& frame,
                                      bool rows, CMyObList* drains)
{
    auto out = std::make_unique<CMyObList>();
    // The small shift moves the beams off the grid used for marks and centre lines, so a beam side
    // that would run exactly through the origin doesn't.
    const auto g = MakeRangeGrid(range, origin, angle, frame, 0.0001);
    if (!g)
        return out;
    for (const CLine& l : rangeCentreLines(*g, rows, !rows)) {
        if (auto hari = l.CreateHari(frame.width))
            out->AddTail(std::move(hari));
        // Drain lines belong to row beams only. For width 300 and height 200 the line runs 350
        // from the centre, which is 200 beyond the beam's side.
        if (rows && drains && frame.drainHeight > 0.0 && frame.drain == 1) {
            if (auto para = rangeParallel(l, frame.width / 2.0 + frame.drainHeight))
                drains->AddTail(std::move(para));
        }
    }
    return out;
}

} // namespace

// Builds the beams along the rows, whereas RangeMakeH builds those along the columns. Drain lines
// go to the drains list, which may be null.
std::unique_ptr<CMyObList> RangeMakeV(const CLine& range, const CDPoint& origin, double angle, const RangeFrame& frame,
                                      CMyObList* drains)
{
    return rangeBeams(range, origin, angle, frame, true, drains);
}

std::unique_ptr<CMyObList> RangeMakeH(const CLine& range, const CDPoint& origin, double angle, const RangeFrame& frame)
{
    return rangeBeams(range, origin, angle, frame, false, nullptr);
}

std::unique_ptr<CMyObList> RangeMakeAncMark(const CLine& range, const CDPoint& origin, double angle,
                                            const RangeFrame& frame, int arrangement)
{
    auto out = std::make_unique<CMyObList>();
    const auto g = MakeRangeGrid(range, origin, angle, frame);
    if (!g)
        return out;
    const double r = frame.ancDia / 2.0;
    for (const RangeGridValue& y : g->rows) {
        for (const RangeGridValue& x : g->cols) {
            // Staggered marks sit where row and column steps add up to an even number, like a
            // chessboard; the crossing itself is 0 + 0 and so belongs to the marked ones.
            if (arrangement == 0 || (x.index + y.index) % 2 == 0)
                out->AddTail(RangeCreateAnc(x.value, y.value, r, frame.ancLType));
        }
    }
    // The marks were placed in grid coordinates over the whole box; turning comes last, and marks
    // outside the range remain until RangeClipAncMark drops them.
    out->Rot(g->origin, angle);
    return out;
}

std::unique_ptr<CMyObList> RangeMakeAncMarkEdge(const CLine& range, const CDPoint& origin, double angle,
                                                const RangeFrame& frame, int arrangement)
{
    auto out = std::make_unique<CMyObList>();
    const auto g = MakeRangeGrid(range, origin, angle, frame);
    if (!g)
        return out;
    const auto s = rangeGridPerimeter(range, *g, frame);
    if (!s)
        return out;
    const double r = frame.ancDia / 2.0;
    const RangeAnchorGrid ag{frame.pitchV, frame.pitchH, g->crossing, frame.ancLType};
    // Rows and columns both meet the perimeter, so each direction is probed in turn against the
    // same turned outline.
    for (const RangeGridValue& y : g->rows) {
        auto c = RangeCreateAncEdge(g->box.start.x, y.value, g->box.end.x, y.value, *s, r, arrangement, ag);
        out->AddTailList(*c);
    }
    for (const RangeGridValue& x : g->cols) {
        auto c = RangeCreateAncEdge(x.value, g->box.start.y, x.value, g->box.end.y, *s, r, arrangement, ag);
        out->AddTailList(*c);
    }
    out->Rot(g->origin, angle);
    return out;
}

void RangeClipAncMark(CMyObList& circles, const CLine& clip)
{
    circles.DeleteIf([&](const CStroke& s) {
        // Strokes other than arcs are kept, so the list may hold more than marks. An arc is judged
        // by its centre alone, and its circle may still cross the clip line.
        if (s.GetStrokeType() != stroke_type::kArc)
            return false;
        return clip.PolyRgn(static_cast<const CArc&>(s).GetOri()) == 0;
    });
}

std::unique_ptr<CMyObList> RangeMakeSubAnc(const CLine& range, const CDPoint& origin, double angle,
                                           const RangeFrame& frame)
{
    auto out = std::make_unique<CMyObList>();
    const auto g = MakeRangeGrid(range, origin, angle, frame);
    if (!g)
        return out;
    const std::vector<double> divisions = rangeSubDivisions(*g, frame);
    for (const RangeGridValue& y : g->rows) {
        // Sub-anchors ignore the stagger and stand on each row at all dividing positions, with a
        // fixed radius of 0.25; like the main marks they aren't clipped here.
        for (const double x : divisions)
            out->AddTail(RangeCreateAnc(x, y.value, 0.25, frame.ancLType));
    }
    out->Rot(g->origin, angle);
    return out;
}

std::unique_ptr<CMyObList> RangeMakeSubAncEdge(const CLine& range, const CDPoint& origin, double angle,
                                               const RangeFrame& frame)
{
    auto out = std::make_unique<CMyObList>();
    const auto g = MakeRangeGrid(range, origin, angle, frame);
    if (!g)
        return out;
    const auto s = rangeGridPerimeter(range, *g, frame);
    if (!s)
        return out;
    const RangeAnchorGrid ag{frame.pitchV, frame.pitchH, g->crossing, frame.ancLType};
    for (const double d : rangeSubDivisions(*g, frame)) {
        // Arrangement 0 marks every crossing, so of the anchor grid only the line type is used.
        auto c = RangeCreateAncEdge(d, g->box.start.y, d, g->box.end.y, *s, 0.25, 0, ag);
        out->AddTailList(*c);
    }
    out->Rot(g->origin, angle);
    return out;
}

// Returns the parts of the clip outline that no beam covers. The outline is cut wherever a beam
// crosses it, so a piece doesn't change between covered and free along its length and its midpoint
// can decide for the whole. Null means cancelled, which differs from an empty list, where beams
// cover everything.
std::unique_ptr<CMyObList> RangeMakeBoolListEdge(const CMyObList& horizontal, const CMyObList& vertical,
                                                 const CLine& clip, CProgressDlg* progress, int from, int to, int& pos)
{
    std::vector<CDPoint> cuts = vertical.MakeCrossPointArray(clip);
    const std::vector<CDPoint> more = horizontal.MakeCrossPointArray(clip);
    cuts.insert(cuts.end(), more.begin(), more.end());
    std::unique_ptr<CMyObList> pieces;
    // With no crossings the whole outline stays one piece, which the sweep can still remove if a
    // beam contains its midpoint.
    if (cuts.empty()) {
        pieces = std::make_unique<CMyObList>();
        pieces->AddTail(clip.Clone());
    } else {
        pieces = clip.Cut(cuts);
    }
    const int middle = from + (to - from) / 2;
    const auto sweep = [&](const CMyObList& beams, int a, int b) {
        const int n = beams.GetCount();
        for (int i = 0; i < n; ++i) {
            if (progress) {
                // Each sweep has half of the progress span: from 0 to 100, the sixth of ten
                // vertical beams (i = 5) shows 25. A count of 0 never reaches the division.
                pos = a + (b - a) * i / n;
                progress->SetPos(pos);
                if (progress->CheckCancelButton() == 1)
                    return false;
            }
            const CStroke& g = beams.GetAt(i);
            if (g.GetStrokeType() != stroke_type::kLine)
                continue;
            const auto& outline = static_cast<const CLine&>(g);
            pieces->DeleteIf([&](const CStroke& piece) { return outline.PolyRgn(piece.GetMidPoint()) == 1; });
        }
        return true;
    };
    if (!sweep(vertical, from, middle) || !sweep(horizontal, middle, to))
        return nullptr;
    pos = to;
    if (progress)
        progress->SetPos(to);
    return pieces;
}

void RangeDelSmallPoly(CMyObList& list, double limit)
{
    // The sign of an area depends on drawing direction, so its size is compared; a polygon of
    // exactly the limit stays.
    list.DeleteIf([&](const CStroke& s) { return std::abs(s.GetArea()) < limit; });
}

// Builds the skeleton: grid centre lines cut to the range, perimeter centre lines, and a circle of
// radius 2 at the crossings. Null is returned only on cancel, and what was built so far is then
// discarded.
std::unique_ptr<CMyObList> RangeMakeSkelton(const CLine& range, const CLine& clip, const CDPoint& origin, double angle,
                                            const RangeFrame& frame, const CObjManage* drawing, CProgressDlg* progress,
                                            int from, int to, int& pos)
{
    auto out = std::make_unique<CMyObList>();
    const auto g = MakeRangeGrid(range, origin, angle, frame);
    if (g) {
        std::vector<CLine> lines = rangeCentreLines(*g, true, true);
        for (CLine& l : lines) {
            l.SetProperty(stroke_property::kLineType, frame.centreLType);
            l.SetProperty(stroke_property::kLayer, frame.centreLayer);
        }
        for (CLine& piece : MakeClipList(lines, range))
            out->AddTail(std::make_unique<CLine>(std::move(piece)));
    }
    if (auto perimeter =
            RangeSpecialParaLine2(range, frame.width, frame.innerLType, frame.centreLType, frame.centreLayer))
        out->AddTailList(*perimeter);

    RangeFrame marks = frame;
    // Arrangement 0 takes all crossings, even for a staggered frame. The edge marks are added
    // after the clipping, so they aren't tested against the clip line.
    auto candidates = RangeMakeAncMark(range, origin, angle, marks, 0);
    RangeClipAncMark(*candidates, clip);
    auto edge = RangeMakeAncMarkEdge(range, origin, angle, marks, 0);
    candidates->AddTailList(*edge);

    const int n = candidates->GetCount();
    std::vector<bool> drop(static_cast<std::size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        if (progress) {
            // The search fills only the first half of the progress span; pos goes straight to the
            // end afterwards.
            pos = from + static_cast<int>((to - from) / 2.0 * i / n);
            progress->SetPos(pos);
            if (progress->CheckCancelButton() == 1)
                return nullptr;
        }
        if (!drawing)
            continue;
        const CDPoint c = static_cast<const CArc&>(candidates->GetAt(i)).GetOri();
        // An earlier run's mark has its centre within 0.5: its box meets
        // the candidate's 0.5 neighbourhood, so the index finds it.
        const CVect near(c.x - 0.5, c.y - 0.5, c.x + 0.5, c.y + 0.5);
        for (const CStroke* s : drawing->QueryBox(near)) {
            if (s->GetStrokeType() != stroke_type::kArc)
                continue;
            const auto& arc = static_cast<const CArc&>(*s);
            // The exact test for radius 2.0 works because the marks made below get exactly that
            // value. With line type and centre also compared, running again over the same range
            // doesn't stack circles.
            if (arc.GetLineType() == frame.centreLType && arc.GetRad() == 2.0 && Hypot(arc.GetOri(), c) < 0.5) {
                drop[static_cast<std::size_t>(i)] = true;
                break;
            }
        }
    }
    int k = 0;
    // The counter pairs each stroke with its entry in drop, so this needs one test per stroke in
    // list order, and nothing may be added or removed since the search.
    candidates->DeleteIf([&](const CStroke&) { return drop[static_cast<std::size_t>(k++)]; });
    for (CStroke& s : *candidates) {
        s.SetProperty(stroke_property::kLineType, frame.centreLType);
        s.SetProperty(stroke_property::kLayer, frame.centreLayer);
        // The cast holds because all candidates come from RangeCreateAnc, which makes arcs; the
        // anchor radius and line type they were made with are replaced here.
        static_cast<CArc&>(s).SetRad(2.0);
    }
    out->AddTailList(*candidates);
    pos = to;
    if (progress)
        progress->SetPos(to);
    return out;
}

} // namespace tarvek::cad::slope

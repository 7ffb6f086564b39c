#include "cad/slopecommands/engine/cribframe/RangeLayout.h"

#include "platform/cadcore/Arc.h"

#include <cmath>
#include <numbers>

namespace tarvek::cad::slope {

namespace {

constexpr double kRangeHalfPi = 1.570796327;

// The edge from a to b moved by d along its left normal.
CVect rangeMovedEdge(const CDPoint& a, const CDPoint& b, double d, double& normal)
{
    normal = MyAtan(a, b) + kRangeHalfPi;
    const CDPoint shift(d * std::cos(normal), d * std::sin(normal));
    return {CDPoint(a.x + shift.x, a.y + shift.y), CDPoint(b.x + shift.x, b.y + shift.y)};
}

bool rangeSameSegment(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d)
{
    return (a == c && b == d) || (a == d && b == c);
}

bool rangeLineHasSegment(const CLine& line, const CDPoint& a, const CDPoint& b)
{
    const auto& pts = line.GetPointArray();
    for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
        if (rangeSameSegment(pts[k], pts[k + 1], a, b))
            return true;
    }
    if (line.IsClosed() && pts.size() >= 2 && rangeSameSegment(pts.back(), pts.front(), a, b))
        return true;
    return false;
}

} // namespace

std::vector<RangeGridValue> RangeGridWalk(double c, double p, double lo, double hi)
{
    std::vector<RangeGridValue> out;
    if (!(p > 0.0) || !std::isfinite(p) || !std::isfinite(c) || !std::isfinite(lo) || !std::isfinite(hi))
        return out;
    double v = c - p;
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
    if (!(range->GetPt(0) == range->GetPt(range->GetSize() - 1)))
        range->AddPt(range->GetPt(0));
    range->SetClosed(false);
    if (range->GetSize() < 4)
        return nullptr;
    return range;
}

std::optional<CVect> RangeGridBox(const CLine& range, const CDPoint& origin, double angle)
{
    CLine turned(range);
    turned.Rotate(origin, -angle);
    return turned.GetBox();
}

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
            pa.SetFlag(t);
            pb.SetFlag(t);
            range.SetPt(i, pa);
            range.SetPt(i + 1, pb);
            break;
        }
    }
}

std::unique_ptr<CLine> RangeSpecialParaLine(const CLine& range, double width, int innerLType, int mode)
{
    const int n = range.GetSize();
    if (n < 4)
        return nullptr;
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
        const CDPoint& p0 = range.GetPt(i == 0 ? n - 2 : i - 1);
        double nc = 0.0;
        double np = 0.0;
        const CVect cur = rangeMovedEdge(c0, c1, dist(c0.GetFlag()), nc);
        const CVect prev = rangeMovedEdge(p0, c0, dist(p0.GetFlag()), np);
        CDPoint cross;
        if (std::abs(nc - np) > 0.01 && CrossLL(0.0, prev, cur, cross) >= 0) {
            out->AddPt(cross);
        } else {
            out->AddPt(CDPoint(prev.end.x, prev.end.y));
            if (p0.GetFlag() != c0.GetFlag())
                out->AddPt(CDPoint(cur.start.x, cur.start.y));
        }
    }
    if (out->GetSize() > 0)
        out->AddPt(out->GetPt(0));
    return out;
}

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
        out->AddTail(std::move(piece));
    };
    for (int i = 0; i <= n - 2; ++i) {
        const CDPoint& a0 = range.GetPt(i);
        const CDPoint& a1 = range.GetPt(i + 1);
        double na = 0.0;
        const CVect movedA = rangeMovedEdge(a0, a1, h, na);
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
            piece->AddPt(movedB.start);
            continue;
        }
        if (!piece) {
            piece = std::make_unique<CLine>();
            piece->AddPt(movedA.start);
        }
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

std::unique_ptr<CMyObList> RangeCreateAncEdge(double x1, double y1, double x2, double y2, const CLine& outline,
                                              double r, int arrangement, const RangeAnchorGrid& grid)
{
    auto out = std::make_unique<CMyObList>();
    const bool row = x1 != x2;
    CLine probe;
    if (row) {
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
            skip = std::fmod(std::abs(c.x - (p.x - 100.0 * grid.pitchV)), 2.0 * grid.pitchV) < grid.pitchV;
            if (k % 2 == 0)
                skip = !skip;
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

} // namespace tarvek::cad::slope

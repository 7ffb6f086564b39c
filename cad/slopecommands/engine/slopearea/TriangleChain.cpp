// The chain layout of a block's rows: every row stands on the top side of
// the row before it, its free vertex the crossing of two circles.

#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Line.h"

#include <algorithm>
#include <cmath>

namespace tarvek::cad::slope {

int CTriangleBlock::PlaceTriangle(int i, int mirror)
{
    CTriangle* t = GetTriangle(i);
    if (!t || (mirror != 0 && mirror != 1))
        return 0;
    try {
        CDPoint start = t->pt[static_cast<std::size_t>(mirror)];
        CDPoint end = t->pt[static_cast<std::size_t>(1 - mirror)];
        if (i == 0) {
            start = CDPoint(0.0, 0.0);
            end = CDPoint(0.0, -t->sideA);
            if (t->shapeFlag == 1 && t->sideA == 0.0) {
                // A trapezoid that starts from a point: its figure is fixed.
                t->pt[static_cast<std::size_t>(mirror)] = start;
                t->pt[static_cast<std::size_t>(1 - mirror)] = end;
                t->pt[2] = CDPoint(t->sideB, 0.0);
                t->pt[3] = CDPoint(t->sideB, t->sideC);
                return 1;
            }
        } else {
            const CTriangle& p = *GetTriangle(i - 1);
            switch (t->stepFlag) {
            case 0:
                start = p.pt[2];
                OnLineP(p.pt[2], p.pt[3], t->sideA, end);
                break;
            case 1:
                OnLineP(p.pt[3], p.pt[2], t->sideA, start);
                end = p.pt[3];
                break;
            case 2:
                start = p.pt[2];
                end = p.pt[3];
                break;
            default:
                break;
            }
        }
        t->pt[static_cast<std::size_t>(mirror)] = CDPoint(start.x, start.y);
        t->pt[static_cast<std::size_t>(1 - mirror)] = CDPoint(end.x, end.y);

        const double r0 = t->shapeFlag != 0 ? std::hypot(t->sideA, t->sideB) : t->sideC;
        CDPoint first;
        CDPoint second;
        if (CrossAA(t->pt[0], r0, t->pt[1], t->sideB, first, second) != 2)
            return 0;
        t->pt[2] = first;
        if (!CheckPlacement(i, *t)) {
            t->pt[2] = second;
            if (!CheckPlacement(i, *t))
                return 0;
        }
        if (t->shapeFlag == 0) {
            t->pt[3] = t->pt[0];
        } else {
            const double a = std::atan2(t->pt[0].y - t->pt[1].y, t->pt[0].x - t->pt[1].x);
            t->pt[3] = CDPoint(t->pt[2].x + t->sideC * std::cos(a), t->pt[2].y + t->sideC * std::sin(a));
        }
        return 1;
    } catch (const CadError&) {
        // Sides too large to place (an overflow in the geometry) stand nowhere.
        return 0;
    }
}

namespace {

// The box of a row's first three vertices (those IsApart looks at), widened
// a little so that rounding in the crossing tests never finds a crossing the
// box test missed.
struct ChainBox {
    double x0, y0, x1, y1;
};

ChainBox chainBoxOf(const CTriangle& t)
{
    ChainBox b{t.pt[0].x, t.pt[0].y, t.pt[0].x, t.pt[0].y};
    for (int v = 1; v < 3; ++v) {
        b.x0 = std::min(b.x0, t.pt[static_cast<std::size_t>(v)].x);
        b.y0 = std::min(b.y0, t.pt[static_cast<std::size_t>(v)].y);
        b.x1 = std::max(b.x1, t.pt[static_cast<std::size_t>(v)].x);
        b.y1 = std::max(b.y1, t.pt[static_cast<std::size_t>(v)].y);
    }
    const double e = 1e-9 * (1.0 + std::max({std::fabs(b.x0), std::fabs(b.y0), std::fabs(b.x1), std::fabs(b.y1)}));
    b.x0 -= e;
    b.y0 -= e;
    b.x1 += e;
    b.y1 += e;
    return b;
}

bool chainBoxesMeet(const ChainBox& a, const ChainBox& b)
{
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// Whether IsApart's ray from p to (p.x + 1000, p.y + 1000) meets the box.
bool chainRayMeets(const CDPoint& p, const ChainBox& b)
{
    const double c = p.y - p.x; // the ray runs along y = x + c
    const double lo = std::max({b.x0, b.y0 - c, p.x});
    const double hi = std::min({b.x1, b.y1 - c, p.x + 1000.0});
    return lo <= hi;
}

} // namespace

int CTriangleBlock::CheckPlacement(int i, const CTriangle& t) const
{
    // A row whose box neither the candidate's box nor its ray from P2 meets
    // cannot overlap it: IsApart's segments all lie in those. Passing such
    // rows over keeps a long block's layout linear in practice.
    const ChainBox own = chainBoxOf(t);
    for (int k = 0; k < i && k < GetSize(); ++k) {
        const CTriangle& other = *GetTriangle(k);
        const ChainBox box = chainBoxOf(other);
        if (!chainBoxesMeet(own, box) && !chainRayMeets(t.pt[2], box))
            continue;
        if (t.IsApart(other) != 1)
            return 0;
    }
    if (i > 0) {
        const CTriangle* p = GetTriangle(i - 1);
        if (p && (t.pt[2] == p->pt[0] || t.pt[2] == p->pt[1]))
            return 0;
    }
    return 1;
}

int CTriangleBlock::LayoutTriangles()
{
    laidOut_ = 0;
    for (int i = 0; i < GetSize(); ++i) {
        CTriangle& t = *GetTriangle(i);
        if (PlaceTriangle(i, 0) == 1) {
            if (t.GetOrientation() != t.dirFlag && PlaceTriangle(i, 1) == 0)
                return i;
        } else {
            if (PlaceTriangle(i, 1) == 0)
                return i;
            if (t.GetOrientation() != t.dirFlag)
                return i;
        }
        laidOut_ = i + 1;
    }
    return -1;
}

int CTriangleBlock::ReverseTriangles()
{
    std::reverse(rows_.begin(), rows_.end());
    for (auto& t : rows_) {
        std::swap(t->sideA, t->sideC);
        std::swap(t->kakkoA, t->kakkoC);
        t->dirFlag = t->dirFlag == 0 ? 1 : 0;
    }
    for (int i = GetSize() - 1; i >= 1; --i) {
        const int before = rows_[static_cast<std::size_t>(i - 1)]->stepFlag;
        rows_[static_cast<std::size_t>(i)]->stepFlag = before == 0 ? 1 : before == 1 ? 0 : before;
    }
    if (!rows_.empty())
        rows_.front()->stepFlag = 2;
    return LayoutTriangles();
}

void CTriangleBlock::SetAngleFromLine(const CLine& line)
{
    if (line.GetSize() < 2)
        return;
    blockAngle = NormalizeAngle(MyAtan(line.GetPt(0), line.GetPt(1)) + 1.570796327);
    const CTriangle* first = GetTriangle(0);
    if (first && first->dirFlag != 0)
        blockAngle = NormalizeAngle(blockAngle + 3.141592654);
}

void CTriangleBlock::SetAngleFromOutline(const CLine& first, const CLine& second)
{
    SetAngleFromLine(first);
    const CVect box = GetBoundRect();
    const CDPoint c = (box.start + box.end) / 2.0;
    LayoutTriangles();
    const auto copy = MakeRotatedCopy(c, blockAngle);
    if (copy->GetSize() == 0 || first.GetSize() < 2 || second.GetSize() < 2)
        return;

    CDPoint p(9e32, 9e32);
    for (int v = 0; v < 3; ++v) {
        const CDPoint& q = copy->GetTriangle(0)->pt[static_cast<std::size_t>(v)];
        if (std::fabs(q.x - p.x) > 0.0001 ? q.x < p.x : q.y < p.y)
            p = q;
    }
    CDPoint q(-9e32, -9e32);
    for (int v = 0; v < 3; ++v) {
        const CDPoint& w = copy->GetTriangle(copy->GetSize() - 1)->pt[static_cast<std::size_t>(v)];
        if (std::fabs(w.x - q.x) > 0.0001 ? w.x > q.x : w.y < q.y)
            q = w;
    }
    CDPoint r(9e32, 9e32);
    for (int k = 0; k + 1 < first.GetSize(); ++k) {
        const CDPoint& w = first.GetPt(k);
        if (w.x < r.x || (w.x == r.x && w.y < r.y))
            r = w;
    }
    CDPoint s(-9e32, -9e32);
    for (int k = 0; k + 1 < second.GetSize(); ++k) {
        const CDPoint& w = second.GetPt(k);
        if (w.x > s.x || (w.x == s.x && w.y < s.y))
            s = w;
    }
    blockAngle = blockAngle + NormalizeAngle(MyAtan(r, s) - MyAtan(p, q));
}

} // namespace tarvek::cad::slope

#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include "cad/slopecommands/engine/slopearea/RoundedNumber.h"

#include "platform/cadcore/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tarvek::cad::slope {

namespace {

// R of the area table: Marume45 at `decimals` decimals.
double slopeBlocksRound(double v, int decimals, int method, int fiveUnit)
{
    return tarvek::cad::Marume45(v, -decimals, method, fiveUnit);
}

// The ray test of IsInside/IsApart: proper crossings of p -> p + (1000, 1000).
int slopeBlocksRayCrossings(const CDPoint& p, const CDPoint* poly, int n)
{
    const CDPoint far(p.x + 1000.0, p.y + 1000.0);
    int count = 0;
    for (int i = 0; i < n; ++i) {
        CDPoint x;
        if (CrossLL(0.0, p, far, poly[i], poly[(i + 1) % n], x) == 3)
            ++count;
    }
    return count;
}

} // namespace

// --- CTriangle ----------------------------------------------------------------

CVect CTriangle::GetBoundRect() const
{
    CVect box(-kSlopeEmpty, -kSlopeEmpty, kSlopeEmpty, kSlopeEmpty);
    for (const CDPoint& p : pt) {
        box.start.x = std::min(box.start.x, p.x);
        box.start.y = std::min(box.start.y, p.y);
        box.end.x = std::max(box.end.x, p.x);
        box.end.y = std::max(box.end.y, p.y);
    }
    return box;
}

int CTriangle::GetOrientation() const
{
    const double a = CoordArea(pt.data(), 4);
    if (a < 0.0)
        return 1;
    if (a > 0.0)
        return 0;
    return -1;
}

int CTriangle::IsInside(const CDPoint& p) const
{
    return slopeBlocksRayCrossings(p, pt.data(), 4) % 2 == 1 ? 1 : 0;
}

int CTriangle::IsApart(const CTriangle& o) const
{
    CDPoint x;
    // 1. This row's median from P2 against the other's first two sides.
    const CDPoint mid = (pt[0] + pt[1]) / 2.0;
    if (CrossLL(0.0, pt[2], mid, o.pt[0], o.pt[1], x) == 3 || CrossLL(0.0, pt[2], mid, o.pt[1], o.pt[2], x) == 3)
        return 0;
    // 2. The two upper sides, unless the rows share this one's C as the other's A.
    if (sideC != o.sideA) {
        for (int os = 0; os < 2; ++os) {
            if (CrossLL(0.0, pt[2], pt[0], o.pt[os], o.pt[os + 1], x) == 3 && !(x == pt[0]))
                return 0;
            if (CrossLL(0.0, pt[2], pt[1], o.pt[os], o.pt[os + 1], x) == 3 && !(x == pt[1]))
                return 0;
        }
    }
    // 3. P2 inside the other's triangle.
    if (slopeBlocksRayCrossings(pt[2], o.pt.data(), 3) % 2 == 1)
        return 0;
    return 1;
}

bool CTriangle::GetRoundedArea(int bracketed, const CurrentDrawingSettings& cur, double& area) const
{
    double raw = 0.0;
    if (!RawArea(bracketed, cur, raw))
        return false;
    const int k = bracketed ? 2 : 0;
    area = slopeBlocksRound(raw, std::max(std::min(cur.curKeta1[k + 1], cur.curKeta2[k + 1]), 0), cur.curMarume[k + 1],
                            cur.curTan5[k + 1]);
    return true;
}

bool CTriangle::RawArea(int bracketed, const CurrentDrawingSettings& cur, double& area) const
{
    const int k = bracketed ? 2 : 0;
    double a = bracketed ? kakkoA : sideA;
    double b = bracketed ? kakkoB : sideB;
    double c = bracketed ? kakkoC : sideC;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
        return false;
    a = slopeBlocksRound(a, cur.curKeta2[k], cur.curMarume[k], cur.curTan5[k]);
    b = slopeBlocksRound(b, cur.curKeta2[k], cur.curMarume[k], cur.curTan5[k]);
    c = slopeBlocksRound(c, cur.curKeta2[k], cur.curMarume[k], cur.curTan5[k]);
    double v = 0.0;
    if (shapeFlag != 0) {
        v = (a + c) * b / 2.0;
    } else {
        double s = (a + b + c) / 2.0;
        if (cur.curSHidden == 1)
            s = slopeBlocksRound(s, cur.curKeta2[k] + 1, cur.curMarume[k], cur.curTan5[k]);
        const double radicand = (s - a) * s * (s - b) * (s - c);
        // Sides that do not close have no area: say so rather than print nan.
        if (!(radicand >= 0.0))
            return false;
        v = std::sqrt(radicand);
    }
    if (!std::isfinite(v))
        return false;
    area = v;
    return true;
}

std::string CTriangle::GetCellText(int column, int bracketed, int prevTrapezoid,
                                   const CurrentDrawingSettings& cur) const
{
    const int k = bracketed ? 2 : 0;
    const double v[3] = {bracketed ? kakkoA : sideA, bracketed ? kakkoB : sideB, bracketed ? kakkoC : sideC};
    if (column >= 0 && column <= 2) {
        if (!std::isfinite(v[column]))
            return {};
        return FormatRoundedNumber(v[column], cur.curKeta1[k], cur.curKeta2[k], cur.curMarume[k], cur.curTan5[k]);
    }
    if (column == 3) {
        if (shapeFlag != 0)
            return prevTrapezoid ? "〃" : "台形";
        double sum = 0.0;
        for (double side : v) {
            if (!std::isfinite(side))
                return {};
            sum += slopeBlocksRound(side, cur.curKeta2[k], cur.curMarume[k], cur.curTan5[k]);
        }
        return FormatRoundedNumber(sum / 2.0, cur.curKeta1[k] + 1, cur.curKeta2[k] + 1, cur.curMarume[k],
                                   cur.curTan5[k + 1]);
    }
    if (column == 4) {
        double area = 0.0;
        if (!RawArea(bracketed, cur, area))
            return kBadAreaText;
        return FormatRoundedNumber(area, cur.curKeta1[k + 1], cur.curKeta2[k + 1], cur.curMarume[k + 1],
                                   cur.curTan5[k + 1]);
    }
    return {};
}

// --- CTriangleBlock -------------------------------------------------------------

CTriangle* CTriangleBlock::GetTriangle(int i) noexcept
{
    return i >= 0 && i < GetSize() ? rows_[static_cast<std::size_t>(i)].get() : nullptr;
}

const CTriangle* CTriangleBlock::GetTriangle(int i) const noexcept
{
    return i >= 0 && i < GetSize() ? rows_[static_cast<std::size_t>(i)].get() : nullptr;
}

int CTriangleBlock::AddTriangle(std::unique_ptr<CTriangle> t)
{
    if (!t)
        t = std::make_unique<CTriangle>();
    rows_.push_back(std::move(t));
    return GetSize() - 1;
}

void CTriangleBlock::InsertTriangle(int i)
{
    if (i < 0 || i >= GetSize())
        return;
    rows_.insert(rows_.begin() + i, std::make_unique<CTriangle>());
    laidOut_ = std::min(laidOut_, i);
}

void CTriangleBlock::RemoveTriangle(int i)
{
    if (i < 0 || i >= GetSize())
        return;
    rows_.erase(rows_.begin() + i);
    laidOut_ = std::min(laidOut_, i);
}

std::unique_ptr<CTriangleBlock> CTriangleBlock::Clone() const
{
    auto b = std::make_unique<CTriangleBlock>();
    b->curTriangle = curTriangle;
    b->blockHead = blockHead;
    b->headFlag = headFlag;
    b->blockAngle = blockAngle;
    b->blockName = blockName;
    b->blockGroup = blockGroup;
    b->selectMark = selectMark;
    b->numSymbolCode = numSymbolCode;
    b->numMojiCode = numMojiCode;
    b->inputMode = inputMode;
    b->points = points;
    for (const auto& t : rows_)
        b->rows_.push_back(t->Clone());
    b->laidOut_ = laidOut_;
    return b;
}

CVect CTriangleBlock::GetBoundRect() const
{
    CVect box(-kSlopeEmpty, -kSlopeEmpty, kSlopeEmpty, kSlopeEmpty);
    for (const auto& t : rows_) {
        const CVect r = t->GetBoundRect();
        box.start.x = std::min(box.start.x, r.start.x);
        box.start.y = std::min(box.start.y, r.start.y);
        box.end.x = std::max(box.end.x, r.end.x);
        box.end.y = std::max(box.end.y, r.end.y);
    }
    return box;
}

std::unique_ptr<CTriangleBlock> CTriangleBlock::MakeRotatedCopy(const CDPoint& centre, double angle) const
{
    auto b = std::make_unique<CTriangleBlock>();
    for (const auto& t : rows_) {
        auto c = t->Clone();
        for (CDPoint& p : c->pt)
            p = Rotate(p, angle, centre);
        b->rows_.push_back(std::move(c));
    }
    return b;
}

// --- CBlockArray ----------------------------------------------------------------

CTriangleBlock* CBlockArray::GetBlock(int i) noexcept
{
    return i >= 0 && i < GetSize() ? blocks_[static_cast<std::size_t>(i)].get() : nullptr;
}

const CTriangleBlock* CBlockArray::GetBlock(int i) const noexcept
{
    return i >= 0 && i < GetSize() ? blocks_[static_cast<std::size_t>(i)].get() : nullptr;
}

int CBlockArray::AddBlock(std::unique_ptr<CTriangleBlock> b)
{
    if (!b)
        b = std::make_unique<CTriangleBlock>();
    blocks_.push_back(std::move(b));
    return GetSize() - 1;
}

int CBlockArray::InsertBlock(int i, std::unique_ptr<CTriangleBlock> b)
{
    if (i < 0 || i > GetSize())
        return -1;
    if (!b)
        b = std::make_unique<CTriangleBlock>();
    blocks_.insert(blocks_.begin() + i, std::move(b));
    return i;
}

void CBlockArray::RemoveBlock(int i)
{
    if (i < 0 || i >= GetSize())
        return;
    blocks_.erase(blocks_.begin() + i);
}

void CBlockArray::RemoveAllBlocks()
{
    blocks_.clear();
    outlineLines.clear();
    innerLines.clear();
    sourceGroup.reset();
}

int CBlockArray::RenumberBlocks()
{
    for (int i = 0; i < GetSize(); ++i) {
        CTriangleBlock& b = *blocks_[static_cast<std::size_t>(i)];
        if (b.headFlag != 1)
            continue;
        if (i == 0) {
            b.blockHead = 1;
        } else {
            const CTriangleBlock& prev = *blocks_[static_cast<std::size_t>(i - 1)];
            // A head near the int limit (from a file) stops there, not wraps.
            const long long head = static_cast<long long>(prev.blockHead) + prev.GetSize();
            b.blockHead = static_cast<int>(std::min<long long>(head, std::numeric_limits<int>::max()));
        }
    }
    return GetSize();
}

int CBlockArray::GetGroupTriangleCount(int start) const
{
    const CTriangleBlock* head = GetBlock(start);
    if (!head)
        return 0;
    int n = head->GetSize();
    for (int i = start + 1; i < GetSize(); ++i)
        if (blocks_[static_cast<std::size_t>(i)]->blockGroup == start)
            n += blocks_[static_cast<std::size_t>(i)]->GetSize();
    return n;
}

bool CBlockArray::LayoutGroup(int head, int& badBlock, int& badRow)
{
    badBlock = -1;
    badRow = -1;
    if (!GetBlock(head))
        return false;
    for (int i = head; i < GetSize(); ++i) {
        if (i != head && blocks_[static_cast<std::size_t>(i)]->blockGroup != head)
            continue;
        const int stop = blocks_[static_cast<std::size_t>(i)]->LayoutTriangles();
        if (stop >= 0) {
            badBlock = i;
            badRow = stop;
            return false;
        }
    }
    return true;
}

void CBlockArray::LoadDefaults(const SlopeAreaSettings& defaults, const CLTypeArray* table)
{
    static_cast<SlopeAreaSettings&>(*this) = defaults;
    lTypeTable = table;
}

void CBlockArray::CopyRoundingTo(CurrentDrawingSettings& cur) const
{
    cur.curKeta1 = keta1;
    cur.curKeta2 = keta2;
    cur.curMarume = marume;
    cur.curTan5 = tan5;
}

void CBlockArray::Swap(CBlockArray& other) noexcept
{
    std::swap(static_cast<SlopeAreaSettings&>(*this), static_cast<SlopeAreaSettings&>(other));
    std::swap(lTypeTable, other.lTypeTable);
    std::swap(curBlock, other.curBlock);
    std::swap(gbName, other.gbName);
    std::swap(gbScale, other.gbScale);
    std::swap(manage, other.manage);
    std::swap(groupId, other.groupId);
    std::swap(triNumber, other.triNumber);
    std::swap(firstBlock, other.firstBlock);
    std::swap(sourceGroup, other.sourceGroup);
    std::swap(outlineLines, other.outlineLines);
    std::swap(innerLines, other.innerLines);
    std::swap(blocks_, other.blocks_);
}

} // namespace tarvek::cad::slope

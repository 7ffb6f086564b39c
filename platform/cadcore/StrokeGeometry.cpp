/*
 * Gives box-based or empty default answers for stroke geometry, while Offset and Copy both shift
 * by the negated vector through Move.
 */
#include "platform/cadcore/Stroke.h"

#include "platform/cadcore/ObList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvek::cad {

double CStroke::GetNearestPoint(const CDPoint& p, CDPoint& nearest) const
{
    const std::optional<CVect> box = GetBox();
    // Without a box the distance is infinite and nearest is left untouched.
    if (!box)
        return std::numeric_limits<double>::infinity();
    // Clamping leaves a point inside the box where it is, so its distance is 0; for a box from (0,
    // 0) to (10, 10), p = (13, 14) gives (10, 10) and 5.
    const CDPoint q(std::clamp(p.x, box->start.x, box->end.x), std::clamp(p.y, box->start.y, box->end.y));
    nearest = q;
    return Hypot(q, p);
}

int CStroke::GetOnlineNear(const CDPoint&, CDPoint&, double&, CVect*, int*) const
{
    return 0;
}

std::optional<CVect> CStroke::SectionPicup(const CDPoint& p) const
{
    CDPoint nearest;
    double distance = 0.0;
    CVect segment;
    int index = -1;
    // A return of 1 is not enough: index starts at -1, so a hit that names no segment yields
    // nothing.
    if (GetOnlineNear(p, nearest, distance, &segment, &index) != 1 || index < 0)
        return std::nullopt;
    return segment;
}

CDPoint CStroke::GetOldPoint(const CDPoint& p, int& index) const
{
    index = -1;
    return p;
}

void CStroke::Offset(const CDPoint& p, int mode)
{
    RequireFinite("CStroke::Offset", p);
    if (mode == 1)
        Move(-p);
}

int CStroke::MakePara(const CStroke&, const CDPoint*, const CVect*, std::optional<double>)
{
    return 0;
}

std::unique_ptr<CMyObList> CStroke::Cut(std::span<const CDPoint>) const
{
    return nullptr;
}

int CStroke::IsStrokeCross(const CVect&, double) const
{
    return 0;
}

std::unique_ptr<CStroke> CStroke::Copy(const CDPoint& offset) const
{
    RequireFinite("CStroke::Copy", offset);
    std::unique_ptr<CStroke> copy = Clone();
    copy->Move(-offset);
    return copy;
}

} // namespace tarvek::cad

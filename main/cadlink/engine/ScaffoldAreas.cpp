#include "main/cadlink/engine/ScaffoldAreas.h"

#include "common/VbError.h"
#include "common/vbformat.h"
#include "estimate/engine/CondRecords.h"
#include "main/cadlink/engine/CadOutput.h"
#include "main/cadlink/engine/DrawAshiba.h"
#include "main/data/SectionData.h"
#include "main/geometry/PlaneGeometry.h"

#include <cmath>
#include <optional>

namespace tarvek::cadlink {

using section::typPoint2D;
using section::typSegment2D;
namespace MathModule = section::MathModule;

namespace {

typSegment2D segmentOf(const typPoint2D& a, const typPoint2D& b)
{
    return {a.X, a.Y, b.X, b.Y};
}

// The ground the scaffold stands on, from far out on the lower side of the
// slope toward the other end; straight ranges cut the ground points between
// their ends.
std::vector<typPoint2D> workingGround(const section::SlopeSection& section, bool directRight)
{
    const std::vector<typPoint2D> ground = section::LinePoints(section, section::kGroundSurfaceLine);
    std::vector<typPoint2D> line;
    if (ground.empty())
        return line;
    const bool forward = directRight ? ground.front().X < ground.back().X : ground.front().X >= ground.back().X;
    const typPoint2D& start = forward ? ground.front() : ground.back();
    line.push_back({directRight ? -9999.0 : 9999.0, start.Y});
    if (forward)
        line.insert(line.end(), ground.begin(), ground.end());
    else
        line.insert(line.end(), ground.rbegin(), ground.rend());

    const auto positionOf = [&](const typPoint2D& p, std::size_t from) -> std::optional<std::size_t> {
        for (std::size_t k = from; k < line.size(); ++k)
            if (line[k].X == p.X && line[k].Y == p.Y)
                return k;
        return std::nullopt;
    };
    for (int i = 0; i < section::kUserSlopeRangeCount; ++i) {
        const section::SlopeRange& range = section.SlopeRanges[static_cast<std::size_t>(i)];
        const int a = range.PointNo[0];
        const int b = range.PointNo[1];
        if (a == 0 || b == 0 || range.NoriType != 0 || a + 1 == b)
            continue;
        if (a < 1 || b < 1 || a > static_cast<int>(ground.size()) || b > static_cast<int>(ground.size()))
            continue; // ends that are no ground points cut nothing
        const auto pb = positionOf(ground[static_cast<std::size_t>(b - 1)], 0);
        if (!pb)
            continue;
        const auto pa = positionOf(ground[static_cast<std::size_t>(a - 1)], *pb);
        if (!pa || *pa <= *pb + 1)
            continue;
        line.erase(line.begin() + static_cast<std::ptrdiff_t>(*pb + 1),
                   line.begin() + static_cast<std::ptrdiff_t>(*pa));
    }
    return line;
}

// The first segment k (point k to k + 1) of the line on which p lies: its
// foot strictly inside and less than 0.00001 away.
std::optional<std::size_t> segmentHolding(const std::vector<typPoint2D>& line, const typPoint2D& p)
{
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        typPoint2D foot;
        if (MathModule::PerpendicularFoot(p, segmentOf(line[k], line[k + 1]), foot) == 1 &&
            std::hypot(p.X - foot.X, p.Y - foot.Y) < 0.00001)
            return k;
    }
    return std::nullopt;
}

} // namespace

double PolygonArea(std::span<const typPoint2D> points, std::int16_t directionFlag)
{
    if (points.empty())
        return 0.0;
    std::vector<typPoint2D> p(points.begin(), points.end());
    p.push_back(points.front());
    const std::size_t n = p.size();
    double s = 0.0;
    if (directionFlag == -1) {
        for (std::size_t i = 0; i + 1 < n; ++i)
            s += (p[i].X - p[i + 1].X) * (p[i].Y + p[i + 1].Y);
    } else {
        for (std::size_t i = n - 1; i >= 1; --i)
            s += (p[i].X - p[i - 1].X) * (p[i].Y + p[i - 1].Y);
    }
    return s / 2.0;
}

double DrawScaffoldAreas(SectionCanvas& view, layout::CadOutput* cad, layout::CadAnnotations* notes,
                         const ScaffoldCase& scaffoldCase, std::span<const typPoint2D> heads, int headCount,
                         double scale, bool draw, std::vector<ScaffoldTier>* tiersOut)
{
    const estimate::typCOND_CHOICE& cond = scaffoldCase.Conditions;
    if (cond.IsAshiba == 0)
        return 0.0;
    if (headCount < 0 || static_cast<std::size_t>(headCount) > heads.size())
        throw VbError(VbError::kSubscriptOutOfRange, "AnchorHeadPoints");

    if (cad != nullptr)
        cad->SetPropLayer(2);
    const bool directRight = !scaffoldCase.SlopeDownToRight;
    const std::int16_t directionFlag = directRight ? -1 : 0;
    const double w = scaffoldCase.SlopeDownToRight ? cond.AshibaHaba : -cond.AshibaHaba;
    const std::vector<typPoint2D> line = workingGround(scaffoldCase.Section, directRight);

    const auto drawLine = [&](const typPoint2D& a, const typPoint2D& b) {
        if (draw)
            DrawLine(view, a.X, a.Y, b.X, b.Y, scale);
    };

    std::vector<ScaffoldTier> tiers;
    std::optional<typSegment2D> previousTop;
    for (int h = headCount - 1; h >= 0; --h) {
        const typPoint2D& head = heads[static_cast<std::size_t>(h)];
        tiers.emplace_back();
        ScaffoldTier& tier = tiers.back();
        view.pen = section::DrawPen{kScaffoldColour, 1.0, section::PenStyle::Solid};

        const double level = head.Y - cond.AshibaHikou;
        const typSegment2D levelLine{-9999.999, level, 9999.999, level};
        std::optional<typPoint2D> p1;
        double nearest = 9999999.0;
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            typPoint2D meet;
            if (MathModule::SegmentIntersection(1, levelLine, segmentOf(line[k], line[k + 1]), meet) != 3)
                continue;
            const double d = MathModule::PointDistance(head, meet);
            if (d < nearest) {
                nearest = d;
                p1 = meet;
            }
        }
        // A level that meets the ground nowhere has no platform: the tier
        // stays empty and the platform above goes down past it.
        if (!p1)
            continue;

        const typPoint2D p2{p1->X + w, p1->Y};
        drawLine(*p1, p2);
        tier.Points = {*p1, p2};
        const typSegment2D down{p2.X, p2.Y, p2.X, -9999.0};
        typPoint2D meet;
        if (previousTop && MathModule::SegmentIntersection(1, down, *previousTop, meet) == 3) {
            drawLine(p2, meet);
            tier.Points.push_back(meet);
            tier.Points.push_back({previousTop->X1, previousTop->Y1});
        } else {
            for (std::size_t k = 0; k + 1 < line.size(); ++k) {
                if (MathModule::SegmentIntersection(1, down, segmentOf(line[k], line[k + 1]), meet) == 3) {
                    drawLine(p2, meet);
                    tier.Points.push_back(meet);
                    break;
                }
            }
        }
        previousTop = typSegment2D{p1->X, p1->Y, p2.X, p2.Y};

        const auto s = segmentHolding(line, tier.Points.front());
        const auto e = segmentHolding(line, tier.Points.back());
        if (e) {
            if (s && *s != *e) {
                for (std::size_t k = *e + 1; k <= *s; ++k) {
                    drawLine(tier.Points.back(), line[k]);
                    tier.Points.push_back(line[k]);
                }
            }
            tier.Area = PolygonArea(tier.Points, directionFlag);
        }
    }

    double total = 0.0;
    for (const ScaffoldTier& tier : tiers)
        if (tier.Area != -1E+308)
            total += tier.Area;
    total = vb::FormatPlainValue(total, "0.000");

    if (cad != nullptr && draw) {
        if (cad->LayerExported(2)) {
            for (const ScaffoldTier& tier : tiers) {
                cad->SetPropLineType(-1);
                cad->CreateLine();
                for (const typPoint2D& p : tier.Points)
                    cad->AddPoint(p.X, p.Y);
                if (!tier.Points.empty())
                    cad->AddPoint(tier.Points.front().X, tier.Points.front().Y);
                cad->EntryShape();
            }
        }
        if (cad->LayerExported(3) && notes != nullptr && !tiers.empty() && tiers.back().Points.size() >= 2) {
            const ScaffoldTier& top = tiers.back();
            layout::CadArrowItem leader;
            leader.x = top.Points[1].X;
            leader.Y = top.Points[1].Y;
            leader.offsetX = 2.0;
            leader.offsetY = 2.0;
            leader.TextAlignV = 0;
            leader.TextAlignH = scaffoldCase.SlopeDownToRight ? 1 : 0;
            leader.LayerNo = 3;
            leader.StringValue1 = "足場面積 " + vb::Format(total, "0.000") + " (m2)";
            notes->AddArrow(leader);
            layout::CadSizeLineItem width;
            width.X1 = top.Points[1].X;
            width.Y1 = top.Points[1].Y;
            width.X2 = top.Points[0].X;
            width.Y2 = top.Points[0].Y;
            width.dist = 1.0;
            width.Angle = 0.0;
            width.LayerNo = 3;
            notes->AddSizeLine(width);
        }
    }
    if (tiersOut != nullptr)
        *tiersOut = std::move(tiers);
    return total;
}

} // namespace tarvek::cadlink

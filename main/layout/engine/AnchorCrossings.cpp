/*
 * Traces one anchor line through the ground and records where it meets the slip surface and the
 * anchorage ground. MakeAnchorLineGround prepares both shapes once, and CrossAnchorLine then uses
 * them for a row, adding to the counters and arrays in PatternRows. The insertion margin enters at
 * one of two places: in the prepared polyline when taken perpendicular, or on the final crossing
 * when taken along the anchor. StratumPieceLength and DrawAnchorSegment work on points of such a
 * line and do not touch the rows.
 */
#include "main/layout/engine/AnchorCrossings.h"

#include "common/vb.h"
#include "main/cadlink/engine/CadOutput.h"
#include "main/data/LayoutConditions.h"
#include "main/data/SearchTables.h"
#include "main/data/SectionData.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/geometry/PlaneGeometry.h"
#include "main/layout/engine/PatternRows.h"
#include "platform/polygon/PolygonLibrary.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace tarvek::layout {

using section::typPoint2D;
using section::typSegment2D;
using section::typSlidePoint;
namespace MathModule = section::MathModule;

namespace {

// Straight elements are crossed with a finite segment of this length, so a crossing farther from
// the head is not found. Arcs use a ray from the head instead.
constexpr double kAnchorLineLength = 10000.0;

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

void fail(PatternRows& rows)
{
    rows.PatternPlaceable = 0;
    rows.PlacementCode = result_code::LineNotCrossed;
}

} // namespace

AnchorLineGround MakeAnchorLineGround(std::vector<typSlidePoint> slip, std::vector<typSlidePoint> anchorage,
                                      bool slopeDownToRight, bool anchorageRightToLeft, double insertionMargin,
                                      std::int16_t insertionMarginDirection)
{
    AnchorLineGround g;
    g.Slip = std::move(slip);
    g.Anchorage = std::move(anchorage);
    g.SlopeDownToRight = slopeDownToRight;
    g.SlopeFlag = slopeDownToRight;
    g.InsertionMargin = insertionMargin;
    g.InsertionMarginDirection = insertionMarginDirection;

    std::vector<typPoint2D> points;
    points.reserve(g.Anchorage.size());
    for (const typSlidePoint& p : g.Anchorage)
        points.push_back({p.X, p.Y});

    // Along the anchor the margin is added later, in CrossAnchorLine, so the points stay as they
    // are, repeats included, and element j pairs with shape element j.
    if (insertionMarginDirection == 1) {
        g.MovedAnchorage = points;
        for (std::size_t j = 0; j + 1 < points.size(); ++j)
            g.MovedSource.push_back(static_cast<int>(j));
        return g;
    }

    // The offset drops a point equal to the one before it; keep where each
    // kept point came from, so an element of the moved line can be paired
    // with the shape element that really runs to its next point.
    std::vector<int> kept;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (i == 0 || !(points[i] == points[i - 1]))
            kept.push_back(static_cast<int>(i));
    if (kept.size() < 2)
        return g;
    // Sized for the undropped points, because OffsetPolyline raises an error when its output is
    // too small.
    std::vector<typPoint2D> moved(points.size());
    const int side = anchorageRightToLeft ? 1 : 0;
    const int count = MathModule::OffsetPolyline(points, insertionMargin, side, moved);
    // If the offset kept a different number of points, the pairing below would be wrong. The moved
    // line stays empty, and CrossAnchorLine then reports a failure.
    if (count < 2 || static_cast<std::size_t>(count) != kept.size())
        return g;
    moved.resize(at(count));
    g.MovedAnchorage = std::move(moved);
    // An element starts at the last copy of a repeated point. For P0, P1, P1, P2 kept is 0, 1, 3
    // and the sources are 0 and 2: shape element 2 is the one that runs from P1 to P2.
    for (std::size_t j = 0; j + 1 < kept.size(); ++j)
        g.MovedSource.push_back(kept[j + 1] - 1);
    return g;
}

AnchorLineGround MakeAnchorLineGround(const section::SlopeSection& section, const typLayoutConditions& conditions)
{
    return MakeAnchorLineGround(section::SlipSlideShape(section), section::AnchorageSlideShape(section),
                                Anchor_DrawModule::IsSlopeDownToRight(section),
                                Anchor_DrawModule::IsLineRightToLeft(section, section::kAnchorageGroundLine),
                                conditions.InsertionMargin, conditions.InsertionMarginDirection);
}

void CrossAnchorLine(PatternRows& rows, const AnchorLineGround& ground, double x, double y, double theta, double alpha)
{
    // Turns the clockwise angle into a counter-clockwise one for cos and sin: theta 30 becomes 330
    // degrees, whose sine of -0.5 leads down into the ground.
    rows.AnchorDirectionAngle = Anchor_DrawModule::DegToRad(360.0 - theta);
    const typPoint2D head{x, y};
    const typSegment2D line{x, y, x + kAnchorLineLength * std::cos(rows.AnchorDirectionAngle),
                            y + kAnchorLineLength * std::sin(rows.AnchorDirectionAngle)};
    const double rayAngle = Anchor_DrawModule::DegToRad(alpha);
    const int side = ground.SlopeDownToRight ? 0 : 1;

    // Slip surface: the first element hit in shape order, not the nearest.
    bool slipHit = false;
    double slipAngle = 0.0;
    for (std::size_t e = 0; e + 1 < ground.Slip.size(); ++e) {
        const typSlidePoint& p = ground.Slip[e];
        const typSlidePoint& q = ground.Slip[e + 1];
        typPoint2D crossing;
        // A nonzero ArcStart marks the element from p to q as an arc. RayArcIntersection returns
        // false when the ray crosses the arc twice, so such an element is passed over.
        if (p.ArcStart != 0) {
            double tangent = 0.0;
            if (!MathModule::RayArcIntersection(head, rayAngle, p.Arc, side, crossing, tangent))
                continue;
            slipAngle = Anchor_DrawModule::RadToDeg(tangent);
        } else {
            if (MathModule::SegmentIntersection(1, line, {p.X, p.Y, q.X, q.Y}, crossing) != 3)
                continue;
            if (p.X == q.X) {
                slipAngle = 90.0;
            } else {
                // With SlopeFlag set, an element falling to the right gets a positive angle: from
                // (0, 0) to (4, -3) atan gives -36.87 degrees, stored as 36.87. Vertical elements
                // are handled above to avoid dividing by zero.
                double a = std::atan((p.Y - q.Y) / (p.X - q.X));
                if (ground.SlopeFlag)
                    a = -a;
                slipAngle = Anchor_DrawModule::RadToDeg(a);
            }
        }
        // A full array drops the point but still counts as a hit. The point is stored before the
        // anchorage ground is tried, so it remains even if that fails.
        if (rows.SlipCrossingCount < kLayoutRowCount)
            rows.SlipCrossingPoints[at(rows.SlipCrossingCount++)] = crossing;
        slipHit = true;
        break;
    }
    if (!slipHit) {
        fail(rows);
        return;
    }

    // Anchorage ground: every crossing, then the one farthest along the anchor.
    bool found = false;
    typPoint2D anchorage;
    const auto& g = ground.MovedAnchorage;
    for (std::size_t j = 0; j + 1 < g.size() && j < ground.MovedSource.size(); ++j) {
        const int e = ground.MovedSource[j];
        if (e < 0 || at(e) >= ground.Anchorage.size())
            continue;
        typPoint2D crossing;
        const typSlidePoint& source = ground.Anchorage[at(e)];
        if (source.ArcStart != 0) {
            section::typArc2D arc = source.Arc;
            // The source arc is still the unmoved one, so its radius grows by the margin here to
            // match the moved polyline.
            if (ground.InsertionMarginDirection == 0)
                arc.R += ground.InsertionMargin;
            double tangent = 0.0;
            if (!MathModule::RayArcIntersection(head, rayAngle, arc, side, crossing, tangent))
                continue;
        } else if (MathModule::SegmentIntersection(1, line, {g[j].X, g[j].Y, g[j + 1].X, g[j + 1].Y}, crossing) != 3) {
            continue;
        }
        // Anchors to the lower left go deeper as X falls, the others as X rises. On equal X the
        // earlier crossing stays.
        if (!found || (ground.SlopeDownToRight ? crossing.X < anchorage.X : crossing.X > anchorage.X))
            anchorage = crossing;
        found = true;
    }
    if (!found) {
        fail(rows);
        return;
    }
    // The negative distance leads away from the head. With the head at (0, 10), a crossing at (6,
    // 2) and a margin of 1, the end moves to (6.6, 1.2).
    if (ground.InsertionMarginDirection == 1)
        anchorage = MathModule::PointAlongSegment({anchorage.X, anchorage.Y, head.X, head.Y}, -ground.InsertionMargin);

    const int n = rows.PlacedRowCount;
    // A full table is not a failure: PatternPlaceable and PlacementCode stay as they are.
    if (n >= kLayoutRowCount)
        return;
    rows.RowFreeLength[at(n)] = Anchor_DrawModule::RoundedDistance(anchorage, head);
    rows.RowSlipAngle[at(n)] = slipAngle;
    rows.RowHeadPointsSorted[at(n)] = head;
    rows.RowHeadPoints[at(n)] = head;
    rows.SlipAngleSum += slipAngle;
    rows.PlacedRowCount = static_cast<std::int16_t>(n + 1);
}

StratumPiece StratumPieceLength(const polygon::PolygonLibrary& library, const section::StrataSettingsTable& strata,
                                const typPoint2D& a, const typPoint2D& b)
{
    StratumPiece piece;
    // The midpoint is tested because the ends lie on polygon borders, where the stratum would be
    // ambiguous.
    const int k = library.FindPolygon((a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0);
    piece.Stratum = (k < 0 || k >= section::kStrataEntryCount) ? std::int16_t{1} : strata.SoilClass[at(k)];
    if (piece.Stratum < 1)
        return piece;
    piece.Length = vb::CLng(Anchor_DrawModule::RoundedDistance(a, b) * 1000.0) / 1000.0;
    return piece;
}

AnchorSegment DrawAnchorSegment(const typPoint2D& head, const typPoint2D& toward, double length, CadOutput* cad)
{
    AnchorSegment s;
    s.End = MathModule::PointAlongSegment({head.X, head.Y, toward.X, toward.Y}, length);
    s.Line.from = head;
    s.Line.to = s.End;
    s.Line.pen = section::DrawPen{0xFF0000u, 1.0, section::PenStyle::Solid};
    if (cad != nullptr && cad->LayerExported(2)) {
        cad->SetPropLineType(-1);
        cad->CreateLine();
        cad->AddPoint(head.X, head.Y);
        cad->AddPoint(s.End.X, s.End.Y);
        cad->EntryShape();
    }
    return s;
}

} // namespace tarvek::layout

#include "main/layout/engine/RowPlacement.h"

#include "common/CommonEvent.h"
#include "common/VbSubscript.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/cadlink/engine/DrawAshiba.h"
#include "main/data/LayoutConditions.h"
#include "main/data/SearchTables.h"
#include "main/data/SectionData.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/geometry/PlaneGeometry.h"
#include "main/geometry/SectionFrame.h"
#include "main/layout/engine/AnchorCrossings.h"
#include "main/layout/engine/PatternRows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace tarvek::layout {

using section::typPoint2D;
using section::typSegment2D;
namespace MathModule = section::MathModule;
namespace QstbIn = section::QstbIn;
namespace Draw = Anchor_DrawModule;

namespace {

std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

double threeDecimals(double v)
{
    return vb::FormatPlainValue(v, "0.000");
}

double oneDecimal(double v)
{
    return vb::FormatPlainValue(v, "0.0");
}

const typPoint2D& groundPoint(const section::SlopeSection& section, int oneBased)
{
    return section.SectionLines(oneBased - 1, section::kGroundSurfaceLine);
}

// What one range works with.
struct RangeWork {
    const section::SlopeSection& section;
    const typLayoutConditions& conditions;
    const AnchorLineGround& ground;
    const PlacementPattern& pattern;
    PatternRows& rows;
};

// Rows that fit into the usable length D at spacing s: one more than the
// whole spacings, at least one; none without a spacing.
int rowsThatFit(double d, double s)
{
    if (s == 0.0)
        return 0;
    const double q = d / s;
    // beyond the 16 bits the old count held the range takes every row anyway
    if (q >= 32767.0)
        return 32767;
    if (q <= -32768.0)
        return 1;
    const int f = vb::CInt(CommonEvent::RoundDownDigits(vb::CSng(q), 0));
    return f > 0 ? f + 1 : 1;
}

void attachmentCheck(RangeWork& w, int range, int rowsLeft)
{
    const typLayoutConditions& c = w.conditions;
    if (rowsLeft > 0 && c.LimitAttachAngle == -1 &&
        CommonEvent::CompareWithOperator(std::fabs(w.rows.RangeAnchorFaceAngles[idx(range)]), ">",
                                         c.AttachAngleLimit)) {
        w.rows.PlacementCode = result_code::AttachAngleOut;
        w.rows.PatternPlaceable = 0;
    }
}

// One row at P on a range line whose direction angle is segmentAngle.
void placeRow(RangeWork& w, int range, const typPoint2D& p, double segmentAngle)
{
    PatternRows& rows = w.rows;
    if (rows.PlacedRowCount < kLayoutRowCount)
        rows.RowPlacementData[idx(rows.PlacedRowCount)] = {p.X, p.Y, segmentAngle, static_cast<std::int16_t>(range)};
    const double alpha = w.pattern.Inclination;
    const double theta = w.ground.SlopeFlag ? Draw::MirrorInclination(alpha) : alpha;
    CrossAnchorLine(rows, w.ground, p.X, p.Y, theta, alpha);
    rows.RangeRowPointLists[idx(range)].push_back(p);
}

int placeOnStraightRange(RangeWork& w, int range, double s, int rowsLeft, double a, double b)
{
    const section::SlopeRange& r = w.section.SlopeRanges[idx(range)];
    const typPoint2D& upper = groundPoint(w.section, r.PointNo[0]);
    const typPoint2D& lower = groundPoint(w.section, r.PointNo[1]);
    const double excludeUpper = r.Jyogai[0];
    const double excludeLower = r.Jyogai[1];
    const typPoint2D usableLower = MathModule::PointAlongSegment({lower.X, lower.Y, upper.X, upper.Y}, excludeLower);
    const typPoint2D usableUpper = MathModule::PointAlongSegment({upper.X, upper.Y, lower.X, lower.Y}, excludeUpper);

    double c = RangeLength(w.section, r.PointNo[0], r.PointNo[1], range);
    if (r.IsJyogai == 1)
        c = c - excludeUpper - excludeLower;
    const double d = c - a - b;
    int e = rowsThatFit(d, s);
    if (r.MaxAnc != section::kSlopeRangeNoLimit && r.MaxAnc < e)
        e = r.MaxAnc;
    attachmentCheck(w, range, rowsLeft);
    const int n = std::min(e, rowsLeft);

    typRangeRowOffsets& off = w.rows.RangeRowOffsets[idx(range)];
    off.UsableLength = c;
    if (c > 0.0 && n != 0)
        w.rows.RangeRowCounts[idx(range)] = static_cast<std::int16_t>(n);

    const double t = c - (n - 1) * s;
    const bool lowerEndHigher = lower.Y > upper.Y;
    switch (r.HaitiType) {
    case 0:
        off.UpperOffset = threeDecimals(t / 2.0);
        off.LowerOffset = threeDecimals(t - off.UpperOffset);
        break;
    case 1:
    case 3:
        // measured from the end point that lies higher
        off.UpperOffset = lowerEndHigher ? threeDecimals(t - a) : a;
        off.LowerOffset = lowerEndHigher ? a : threeDecimals(t - a);
        break;
    case 2:
    case 4:
        off.LowerOffset = lowerEndHigher ? threeDecimals(t - a) : a;
        off.UpperOffset = lowerEndHigher ? a : threeDecimals(t - a);
        break;
    default:
        break;
    }

    w.rows.RangeRowPointLists[idx(range)].clear();
    const typSegment2D usable{usableLower.X, usableLower.Y, usableUpper.X, usableUpper.Y};
    const double segmentAngle = oneDecimal(Draw::RadToDeg(QstbIn::SegmentAngle(usable)));
    for (int k = 1; k <= n; ++k) {
        const typPoint2D p = MathModule::PointAlongSegment(usable, off.LowerOffset + (k - 1) * s);
        placeRow(w, range, p, segmentAngle);
    }
    return rowsLeft - n;
}

int placeAlongGroundLine(RangeWork& w, int range, double s, int rowsLeft, double a, double b)
{
    const section::SlopeRange& r = w.section.SlopeRanges[idx(range)];
    const int u = r.PointNo[0];
    const int l = r.PointNo[1];
    double c = 0.0;
    for (int k = std::min(u, l); k <= std::max(u, l) - 1; ++k)
        c += RangeLength(w.section, k + 1, k, range);
    if (r.IsJyogai == 1)
        c = c - r.Jyogai[0] - r.Jyogai[1];
    const double d = c - a - b;
    typRangeRowOffsets& off = w.rows.RangeRowOffsets[idx(range)];
    if (s == 0.0) {
        // nothing placed and nothing passed on; the offsets stay as they were
        off.UsableLength = c;
        return 0;
    }

    int e = rowsThatFit(d, s);
    if (r.MaxAnc != section::kSlopeRangeNoLimit && r.MaxAnc < e)
        e = r.MaxAnc;
    w.rows.RangeAnchorFaceAngles[idx(range)] = 90.0 - (w.pattern.Inclination + w.rows.RangeSlopeAngles[idx(range)]);
    attachmentCheck(w, range, rowsLeft);
    const int n = std::min(e, rowsLeft);
    off.UsableLength = c;
    if (c > 0.0 && n != 0)
        w.rows.RangeRowCounts[idx(range)] = static_cast<std::int16_t>(n);

    const double t = c - (n - 1) * s;
    switch (r.HaitiType) {
    case 0:
        off.UpperOffset = threeDecimals(t / 2.0);
        off.LowerOffset = threeDecimals(t - off.UpperOffset);
        break;
    case 1:
    case 3:
        off.UpperOffset = a;
        off.LowerOffset = threeDecimals(t - a);
        break;
    case 2:
    case 4:
        off.UpperOffset = threeDecimals(t - a);
        off.LowerOffset = a;
        break;
    default:
        break;
    }

    // The ground points from the lower end point to the upper one, the lower
    // end cut by its exclusion.
    std::vector<typPoint2D> line;
    const int step = u >= l ? 1 : -1;
    for (int k = l;; k += step) {
        line.push_back(groundPoint(w.section, k));
        if (k == u)
            break;
    }
    double cut = r.Jyogai[1];
    std::size_t first = 0;
    for (; first + 1 < line.size(); ++first) {
        const double m = Draw::RoundedDistance(line[first], line[first + 1]);
        if (m > cut) {
            line[first] = MathModule::PointAlongSegment(
                {line[first].X, line[first].Y, line[first + 1].X, line[first + 1].Y}, cut);
            break;
        }
        cut -= m;
    }

    w.rows.RangeRowPointLists[idx(range)].clear();
    int remaining = n;
    double o = off.LowerOffset;
    for (std::size_t i = first; i + 1 < line.size() && remaining > 0; ++i) {
        const typSegment2D seg{line[i].X, line[i].Y, line[i + 1].X, line[i + 1].Y};
        const double m = Draw::RoundedDistance(line[i], line[i + 1]);
        const double segmentAngle = oneDecimal(Draw::RadToDeg(QstbIn::SegmentAngle(seg)));
        for (int j = 0; remaining > 0; ++j) {
            const double dist = threeDecimals(j * s + o);
            if (CommonEvent::CompareWithOperator(dist, ">", m)) {
                o = threeDecimals(dist - m);
                break;
            }
            placeRow(w, range, MathModule::PointAlongSegment(seg, dist), segmentAngle);
            --remaining;
        }
    }
    return rowsLeft - n;
}

} // namespace

double RangeLength(const section::SlopeSection& section, int a, int b, int rangeIndex)
{
    const section::SlopeRange& r = At(section.SlopeRanges, rangeIndex, "SlopeRanges");
    if (r.NoriType == 0)
        return Draw::RoundedDistance(groundPoint(section, a), groundPoint(section, b));
    double sum = 0.0;
    for (int k = b; k < a; ++k)
        sum += Draw::RoundedDistance(groundPoint(section, k), groundPoint(section, k + 1));
    return sum;
}

RowPlacementOutcome PlaceAnchorRows(PatternRows& rows, const section::SlopeSection& section,
                                    const typLayoutConditions& conditions, const AnchorLineGround& ground,
                                    const PlacementPattern& pattern)
{
    RangeWork w{section, conditions, ground, pattern, rows};
    const double s = pattern.VerticalSpacing;
    int rowsLeft = pattern.Rows;
    for (int i = 0; i < section::kUserSlopeRangeCount; ++i) {
        const section::SlopeRange& r = section.SlopeRanges[idx(i)];
        if (r.PointNo[0] <= 0 || r.PointNo[1] <= 0)
            continue;
        double beta = oneDecimal(
            Draw::RadToDeg(QstbIn::PointAngle(groundPoint(section, r.PointNo[1]), groundPoint(section, r.PointNo[0]))));
        if (beta > 90.0)
            beta = 180.0 - beta;
        rows.RangeSlopeAngles[idx(i)] = beta;
        rows.RangeAnchorFaceAngles[idx(i)] = 90.0 - (pattern.Inclination + beta);

        double a = 0.0;
        if (r.HaitiType == 1 || r.HaitiType == 2)
            a = r.Pich[idx(r.HaitiType)];
        else if (r.HaitiType == 3 || r.HaitiType == 4)
            a = s * r.Pich[idx(r.HaitiType)];
        double b = 0.0;
        switch (r.AncEndType) {
        case 0:
            b = a;
            break;
        case 1:
            b = s * r.AncEndRatio;
            break;
        case 2:
            b = r.AncEndLen;
            break;
        default:
            break;
        }
        if (r.HaitiType == 0)
            a = b;
        rowsLeft = r.NoriType == 0 ? placeOnStraightRange(w, i, s, rowsLeft, a, b)
                                   : placeAlongGroundLine(w, i, s, rowsLeft, a, b);
    }

    RowPlacementOutcome out;
    const int placed = std::clamp<int>(rows.PlacedRowCount, 0, kLayoutRowCount);
    std::vector<typPoint2D> sorted(rows.RowHeadPointsSorted.begin(), rows.RowHeadPointsSorted.begin() + placed);
    for (int j = 0; j + 1 < placed; ++j)
        for (int k = j + 1; k < placed; ++k)
            if (!(sorted[idx(j)].Y > sorted[idx(k)].Y))
                std::swap(sorted[idx(j)], sorted[idx(k)]);
    for (int j = 0; j < placed; ++j)
        out.Labels.push_back({sorted[idx(j)], " " + std::to_string(j + 1), ground.SlopeDownToRight});

    if (rowsLeft != 0) {
        rows.PatternPlaceable = 0;
        rows.PlacementCode = result_code::RowsNotPlaced;
    }
    out.AllRowsPlaced = rows.PlacedRowCount == pattern.Rows;
    if (!out.AllRowsPlaced)
        rows.PatternPlaceable = 0;
    return out;
}

RowLabelOffset RowLabelOffsetOf(const RowLabel& label, const RowLabelView& view)
{
    // the digits of the row's number, the leading blank not counted
    const auto digits = static_cast<double>(
        std::count_if(label.Text.begin(), label.Text.end(), [](char c) { return c >= '0' && c <= '9'; }));
    constexpr double kZoom = 100.0; // the view's scale; it cancels in the conversion below
    const float w = static_cast<float>(kZoom * (view.Width / 11805.0 * 0.98 * 100.0 * digits) / 100.0);
    const float h = static_cast<float>(kZoom * (view.Height / 11130.0 * 0.98 * 200.0) / 100.0);
    // The view turns (0, 0) and (w, h) into frame units; the offsets are the
    // distances between the two, and the frame box spans the zoomed page.
    const double framePerScreen =
        section::kFrameBox.Width / (section::FitViewPageSide(view.Width, view.Height) * kZoom / 100.0);
    const double dx = std::abs(static_cast<double>(w)) * framePerScreen;
    const double dy = std::abs(static_cast<double>(h)) * framePerScreen;
    return {label.ToTheRight ? dx : -dx, dy};
}

void DrawRowLabels(cadlink::SectionCanvas& canvas, const std::vector<RowLabel>& labels, const RowLabelView& view)
{
    constexpr std::int16_t kLabelAlignment = 2;
    for (const RowLabel& label : labels) {
        const RowLabelOffset offset = RowLabelOffsetOf(label, view);
        cadlink::DrawTextOffset(canvas, label.At.X, label.At.Y, offset.Dx, offset.Dy, label.Text, kLabelAlignment,
                                canvas.transform().Scale);
    }
}

} // namespace tarvek::layout

/*
 * Helpers for angles, slope direction, pattern counts and row order in the layout search, none of
 * which keeps state between calls. The slope test builds on the line direction test, and both read
 * points only up to the count stored for the line. Pattern counting works in doubles and narrows
 * to 16 bits only after a range check, so an oversized search comes back as a number the caller
 * can compare instead of an error. Row ordering moves the points itself and reports each exchange,
 * so that data held elsewhere can follow.
 */
#include "main/geometry/LayoutGeometry.h"

#include "common/CommonEvent.h"
#include "common/VbError.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/data/LayoutConditions.h"
#include "main/data/SectionData.h"
#include "main/geometry/PlaneGeometry.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace tarvek::layout::Anchor_DrawModule {

namespace {

// Values of a spacing or inclination range: the whole steps, and the end
// itself once more when the steps do not meet it exactly (compared exactly,
// as the count always was).
double stepCount(double start, double end, double step)
{
    if (step == 0.0)
        return 0.0;
    const double delta = end - start;
    if (delta == 0.0)
        return 1.0;
    // From 1 to 2.5 in steps of 1, delta is 1.5 and whole is 1. That gives 2 values, and since 1.5
    // differs from 1 the end value makes it 3.
    const double whole = vb::Int(delta / step);
    double c = whole + 1.0;
    if (delta != whole * step)
        c += 1.0;
    return c;
}

bool fitsSixteenBits(double v)
{
    // CInt rounds halves to even, so -32768.5 still becomes -32768 while 32767.5 would become
    // 32768. That is why only the lower bound is inclusive.
    return std::isfinite(v) && v >= -32768.5 && v < 32767.5;
}

} // namespace

double DegToRad(double degrees)
{
    return degrees * section::kSectionPi / 180.0;
}

double RadToDeg(double radians)
{
    return radians * 180.0 / section::kSectionPi;
}

double RoundedDistance(const section::typPoint2D& p, const section::typPoint2D& q)
{
    return vb::FormatPlainValue(section::MathModule::SegmentLength({p.X, p.Y, q.X, q.Y}), "####0.000");
}

bool IsLineRightToLeft(const section::SlopeSection& section, int line)
{
    if (line < 0 || line >= section::kSectionLineCount)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
    const int count = section.SectionLineCounts[static_cast<std::size_t>(line)];
    if (count < 1)
        return false;
    return section.SectionLines(count - 1, line).X < section.SectionLines(0, line).X;
}

bool IsSlopeDownToRight(const section::SlopeSection& section)
{
    const int count = section.SectionLineCounts[section::kSlipSurfaceLine];
    if (count < 1)
        return false;
    const section::typPoint2D& first = section.SectionLines(0, section::kSlipSurfaceLine);
    const section::typPoint2D& last = section.SectionLines(count - 1, section::kSlipSurfaceLine);
    // With points entered right to left, the last one is the left end, so the comparison turns
    // round: (20, 0) then (0, 10) falls to the right because 10 > 0.
    if (IsLineRightToLeft(section, section::kSlipSurfaceLine))
        return last.Y > first.Y;
    return last.Y < first.Y;
}

} // namespace tarvek::layout::Anchor_DrawModule

namespace tarvek::layout::Anchor_DrawModule {

double MirrorInclination(double degrees)
{
    return static_cast<double>(vb::CInt(180.0 - degrees));
}

double VerticalSpacing(const typLayoutConditions& conditions, double currentSpacing)
{
    if (conditions.VerticalSpacingMode != 0)
        return conditions.VerticalSpacingFixed;
    return conditions.VerticalSpacingRatio * currentSpacing;
}

int CountPatterns(const typLayoutRanges& ranges, int tendonCount)
{
    // Each range holds start, end and step, in that order.
    const auto& sp = ranges.SpacingRange;
    const auto& rw = ranges.RowRange;
    const auto& in = ranges.InclinationRange;
    for (double v : in)
        if (isNotEntered(v))
            return 0;

    const double c = stepCount(sp[0], sp[1], sp[2]);
    double d = 0.0;
    // A row step of 0 leaves d at 0, which later makes the product 0.
    if (rw[2] != 0.0) {
        if (rw[1] == rw[0]) {
            d = 1.0;
        } else {
            // Rows 3 to 6 in steps of 2 give (3 + 2) / 2 = 2.5, rounded up to 3 for the row counts
            // 3, 5 and 6.
            const double q = ((rw[1] - rw[0]) + rw[2]) / rw[2];
            // the rounding goes through the four-decimal fixed point, which a
            // count this large would overflow anyway
            if (!fitsSixteenBits(q))
                return kPatternCountOverflow;
            // Narrowing to single first drops a tiny excess left by the division, which rounding
            // up would otherwise turn into one more row count.
            d = CommonEvent::RoundUpDigits(vb::CSng(q), 0);
        }
    }
    if (in[2] == 0.0)
        return 0;
    const double e = stepCount(in[0], in[1], in[2]);
    // Each factor must pass before CInt narrows it. The product is then formed in double, so it
    // cannot wrap before its own check.
    if (!fitsSixteenBits(c) || !fitsSixteenBits(d) || !fitsSixteenBits(e) || !fitsSixteenBits(tendonCount))
        return kPatternCountOverflow;
    const double product =
        static_cast<double>(vb::CInt(c)) * vb::CInt(d) * vb::CInt(e) * static_cast<double>(tendonCount);
    if (!fitsSixteenBits(product))
        return kPatternCountOverflow;
    return static_cast<int>(product);
}

double AnchorLengthMinMax(int which, const RowLengths& rowTotalLength)
{
    double v = which == 0 ? 9999.0 : -1.0;
    for (double len : rowTotalLength) {
        // A zero marks the end of the rows, so lengths stored after it are ignored.
        if (len == 0.0)
            break;
        if (which == 0 ? len < v : len > v)
            v = len;
    }
    return v;
}

void OrderRowsTopFirst(std::span<section::typPoint2D> points, int n,
                       const std::function<void(std::size_t, std::size_t)>& exchange)
{
    // Checked before the first exchange, so a refused call leaves the rows as they were.
    if (n > static_cast<int>(points.size()))
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: RowHeadPointsSorted");
    // Three rows A, B, C at equal height become B A C, then C A B, then C B A.
    for (int i = 0; i <= n - 2; ++i) {
        for (int j = i + 1; j <= n - 1; ++j) {
            const auto a = static_cast<std::size_t>(i);
            const auto z = static_cast<std::size_t>(j);
            if (points[a].Y > points[z].Y)
                continue;
            // The companion data must be exchanged at once with the same two indexes, because
            // later comparisons already use the new positions.
            std::swap(points[a], points[z]);
            exchange(a, z);
        }
    }
}

} // namespace tarvek::layout::Anchor_DrawModule

#include "main/layout/engine/LayoutGeometry.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/section/SectionData.h"
#include "main/section/engine/PlaneGeometry.h"

#include <cstddef>

namespace tarvek::layout::Anchor_DrawModule {

namespace {

// The pair (a, b) widened to the grid g; each value keeps its field.
void snapPair(double& a, double& b, double g)
{
    if (!(g > 0.0))
        return;
    double& lo = a <= b ? a : b;
    double& hi = a <= b ? b : a;
    const double newLo = vb::Int(lo / g) * g;
    const double newHi = (vb::Int((hi - 0.05) / g) + 1.0) * g;
    lo = newLo;
    hi = newHi;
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
    if (IsLineRightToLeft(section, section::kSlipSurfaceLine))
        return last.Y > first.Y;
    return last.Y < first.Y;
}

void SnapRangeToGrid(section::typDrawRange& range)
{
    snapPair(range.XBoundA, range.XBoundB, range.GridX);
    snapPair(range.YBoundA, range.YBoundB, range.GridY);
}

} // namespace tarvek::layout::Anchor_DrawModule

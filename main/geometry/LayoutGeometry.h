#pragma once
// The small geometry helpers of the layout search that the section input,
// the project-file reader and the CAD link call as well: angle conversion,
// the slope direction, distances rounded the way the search rounds them, the
// snapping of the section's display range to its grid; and the search's own
// counting helpers: the mirrored inclination, the vertical spacing of a
// pattern, the number of patterns and the extreme anchor lengths of a drawn
// result. Callers compare their results with stored and printed values, so
// the constant is the 15-digit pi and the rounding goes through the number
// pictures.

#include "main/data/LayoutConditions.h"
#include "main/data/PlaneRecords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace tarvek::layout {
struct typLayoutConditions;
struct typLayoutRanges;
} // namespace tarvek::layout

namespace tarvek::section {
struct SlopeSection;
struct typDrawRange;
} // namespace tarvek::section

namespace tarvek::layout::Anchor_DrawModule {

// a * 3.14159265358979 / 180, multiplied first.
double DegToRad(double degrees);
// a * 180 / 3.14159265358979, multiplied first.
double RadToDeg(double radians);

// Distance of two points to three decimals (through "####0.000").
double RoundedDistance(const section::typPoint2D& p, const section::typPoint2D& q);

// True when line `line` of the section has a point and its last point lies
// strictly left of its first.
bool IsLineRightToLeft(const section::SlopeSection& section, int line);

// True when the right end of the slip surface lies strictly lower than its
// left end, whichever way its points were entered; false without points.
bool IsSlopeDownToRight(const section::SlopeSection& section);

// The inclination seen from the other side: 180 - a as a 16-bit whole
// number, halves to even (180 - 30.5 gives 150, 180 - 29.5 gives 150).
double MirrorInclination(double degrees);

// Vertical spacing of a pattern: the fixed value when the conditions fix it,
// else the ratio times the pattern's horizontal spacing.
double VerticalSpacing(const typLayoutConditions& conditions, double currentSpacing);

// The count CountPatterns gives when it does not fit into 16 bits: larger
// than any limit the conditions accept, so the check refuses the ranges.
inline constexpr int kPatternCountOverflow = 32767;

// Number of search results of the three ranges: spacing count x rows count x
// inclination count x tendons. 0 when the inclination is not entered or any
// step is 0. A count or product beyond 16 bits gives kPatternCountOverflow
// (the old code stopped with an overflow there).
int CountPatterns(const typLayoutRanges& ranges, int tendonCount);

// Over the rows' total lengths (0 after the last row): which = 0 the
// shortest before the first 0 (9999 when the
// first row is 0); otherwise the longest (-1 then).
double AnchorLengthMinMax(int which, const RowLengths& rowTotalLength);

// Puts the first n rows top first, the one order every result uses: for
// each pair i < j in turn, rows i and j are exchanged unless point i lies
// strictly higher (greater y) than point j, so rows at equal height end in
// reverse placement order. The points are exchanged here, and exchange(i, j)
// moves whatever else goes with the rows. More rows than points: error 9.
void OrderRowsTopFirst(std::span<section::typPoint2D> points, int n,
                       const std::function<void(std::size_t, std::size_t)>& exchange);

} // namespace tarvek::layout::Anchor_DrawModule

#pragma once
// The small geometry helpers of the layout search that the section input,
// the project-file reader and the CAD link call as well: angle conversion,
// the slope direction, distances rounded the way the search rounds them and
// the snapping of the section's display range to its grid. Callers compare
// their results with stored and printed values, so the constant is the
// 15-digit pi and the rounding goes through the number pictures.

#include "main/section/PlaneRecords.h"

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

// Widens the x and y bounds to whole grid intervals (GridX, GridY): the
// smaller bound down to a multiple, the larger up to the next multiple above
// bound - 0.05. Each value stays in its own field. An axis whose interval is
// not above 0 is left as it is (the old code divided by it).
void SnapRangeToGrid(section::typDrawRange& range);

} // namespace tarvek::layout::Anchor_DrawModule

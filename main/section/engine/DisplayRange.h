#pragma once
// The display range of the section drawing: the check of the display-range
// dialog, and the grid and axes drawn from the range.

#include "common/MessageSink.h"
#include "main/data/SectionData.h"
#include "main/geometry/DisplayList.h"
#include "main/geometry/SectionFrame.h"

namespace tarvek::section {

// Whether the dialog may store the range: width and height not 0, and each
// grid and label interval above 0. The drawing steps by the intervals, so a
// negative one is refused as well as 0.
bool IsDrawRangeAcceptable(const typDrawRange& range);

// The warning that refuses a range (no title of its own).
Message DrawRangeRefusal();

// The grid (when ShowGrid is 1) and the axes with their number labels (when
// ShowAxes is 1) over the ordered range of the transform, appended to list.
// A direction whose interval is not above 0 gets no grid lines or labels, and
// so does one that would need more than kMaxGridSteps of them.
inline constexpr int kMaxGridSteps = 10000;
void DrawGridAndAxes(DisplayList& list, const typDrawRange& range, const SectionViewTransform& transform);

// The marker of one point: a red circle of 20 frame units about (x, y).
void MarkPoint(DisplayList& list, const SectionViewTransform& transform, double x, double y);

} // namespace tarvek::section

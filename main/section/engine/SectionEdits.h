#pragma once
// The editing primitives of the section lines. Each keeps the rules of the
// section tables: no line past its last table position, kinds moving with the
// points of the slip surface and the anchorage ground, positions beyond a
// line's count left at (0, 0), and the slope-range point numbers following
// the ground points they name. Rows are 1-based point numbers.

#include "common/MessageSink.h"
#include "main/data/PlaneRecords.h"
#include "main/data/SectionData.h"

#include <optional>

namespace tarvek::section {

// What an edit did: whether the section changed, and the message to show
// when it refused.
struct EditOutcome {
    bool Changed = false;
    std::optional<Message> Refusal;
};

// The box that refuses a point past the table's last position.
Message LineFullMessage();

// A new point at row (1 .. count) of the line, the points from there on one
// row down. The new point is the midpoint of its neighbours (for row 1, of
// (0, 0) and the old first point). On the slip surface or the anchorage ground
// the new point and the one it pushed down both become straight (kind 0). On
// the ground surface the range point numbers at or after row move up by one,
// in the working and the stored ranges. A row outside the line changes
// nothing; a full line is refused.
EditOutcome InsertPoint(SlopeSection& section, int line, int row);

// Removes the point at row (1 .. count); the later points and their kinds
// move up one row and the freed last position becomes (0, 0). On the ground
// surface the range point numbers follow: a deleted end point moves a range's
// second number to the point before it and leaves the first on the point
// after it; a range that shrinks to nothing at the end of the line is
// cleared. Returns false (nothing changed) for a row outside the line.
bool DeletePoint(SlopeSection& section, int line, int row);

// Removes the last point of the line, if it has one.
bool DeleteLastPoint(SlopeSection& section, int line);

// A typed point at row: the point row - 1 takes p, and when row is past the
// count the count becomes row (the positions skipped, if any, hold (0, 0)).
// A row past the table is refused; a row below 1 changes nothing. Kinds are
// not touched.
EditOutcome StorePoint(SlopeSection& section, int line, int row, typPoint2D p);

// A point given by the mouse at the table's active row: a row within the line
// replaces that point (its kind stays); a row past the count appends a point
// after the last one, straight on the slip surface or the anchorage ground.
// WrittenRow is the row written (0 when refused or when nothing happened).
struct MousePointOutcome {
    EditOutcome Edit;
    int WrittenRow = 0;
};
MousePointOutcome AddPointByMouse(SlopeSection& section, int line, int activeRow, typPoint2D p);

// The anchorage ground takes the slip surface's count, points and kinds.
void CopySlipSurfaceToAnchorage(SlopeSection& section);

// The target line takes the source line's count and points; its positions past
// the new count become (0, 0). Kinds are not copied. The same line is a no-op.
void CopyLine(SlopeSection& section, int source, int target);

// The section as freshly started: every point (0, 0), every count and kind 0,
// the slope ranges reset with no point numbers in either table, the single
// circle not set, the strata settings cleared. The layout conditions and the
// results are reset by their owners.
void DeleteWholeSection(SlopeSection& section);

// The number of the first point (2-based numbering of the repeat) that equals
// the point before it, or nullopt when no two neighbours repeat.
std::optional<int> FirstRepeatedPoint(const SlopeSection& section, int line);

// The box that reports a repeated point.
Message RepeatedPointMessage(int pointNumber);

} // namespace tarvek::section

#pragma once
// Picking the top and bottom point of a slope-face range while the
// placement-range dialog is open: by a click on the section view (the nearest
// ground point) or by coordinates typed into the dialog's point table (a
// ground point with exactly those coordinates). The pick writes the range's
// working copy and the dialog's table, keeps the top point above the bottom
// point and refuses a range whose ends are one point. The dialog then
// redraws and shows the range's length.

#include "common/MessageSink.h"
#include "main/data/PlaneRecords.h"
#include "main/section/engine/SlopeRanges.h"

#include <array>
#include <cstddef>
#include <optional>

namespace tarvek::section {

// Rows 1 (top point) and 2 (bottom point) of the dialog's point table, x in
// column 1 and y in column 2; empty cells hold nothing.
struct PointTable {
    std::array<std::array<std::optional<double>, 2>, 2> Cells{};
    bool SlopeLengthEmptied = false; // the slope-length cell (row 3) was emptied
    int ActiveRow = 1;
    int ActiveCol = 1;

    std::optional<double>& Cell(int col, int row)
    {
        return Cells.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(col - 1));
    }
};

struct PickOutcome {
    // The active row moved to the other point row (the dialog marks it).
    bool ActiveRowMoved = false;
};

// A click at (x, y) (section metres, rounded down to 0.001 m) for the range
// being edited, into the table's active row. slopeDownToRight gives the scan
// order: from the last ground point to the first when true, so on a tie the
// point scanned first wins.
PickOutcome PickClickedPoint(SlopeRangeSession& session, int range, PointTable& table, double x, double y,
                             bool slopeDownToRight, MessageSink& sink);

// Coordinates typed into the active row (as the table's Singles).
PickOutcome PickTypedPoint(SlopeRangeSession& session, int range, PointTable& table, float x, float y,
                           bool slopeDownToRight, MessageSink& sink);

} // namespace tarvek::section

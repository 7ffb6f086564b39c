#pragma once
// The rows of a pattern on the slope ranges the user marked on the ground
// surface, range 0 first. Each range takes as many rows as fit between its
// start clearance and its end clearance at the vertical spacing (at most its
// largest anchor count); the rest go on to the next range. Every row's
// anchor line is crossed with the slip surface and the anchorage ground
// (CrossAnchorLine), which appends the row to the pattern's rows.

#include "main/data/PlaneRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::cadlink {
class SectionCanvas;
}
namespace tarvek::section {
struct SlopeSection;
}

namespace tarvek::layout {

struct PatternRows;
struct AnchorLineGround;
struct typLayoutConditions;

// The pattern as the placement sees it.
struct PlacementPattern {
    double Inclination = 0.0;     // α, degrees below the horizontal
    std::int16_t Rows = 0;        // construction rows to place
    double VerticalSpacing = 0.0; // s (m)
};

// The number of a placed row, top row first, drawn beside its head: " 1",
// " 2", ... to the right of the head when the slope falls to the right, to
// the left otherwise, always above it (the view turns its screen offset into
// metres at its own scale).
struct RowLabel {
    section::typPoint2D At;
    std::string Text;
    bool ToTheRight = false;

    bool operator==(const RowLabel&) const = default;
};

struct RowPlacementOutcome {
    std::vector<RowLabel> Labels;
    // every row placed: the rows field shows black, else red
    bool AllRowsPlaced = false;
};

// The section window's view the labels are sized for: its width and height
// (twips), by default those it was designed with.
struct RowLabelView {
    double Width = 11805.0;
    double Height = 11130.0;
};

// How far a label stands from its row's head, in frame units: a screen
// extent of the label's width (its digits) across and of one line's height
// up, turned into frame units through the view's page (the zoom cancels, as
// the view's own conversion applies it to both ends). Across it is to the
// right when the label is, else to the left.
struct RowLabelOffset {
    double Dx = 0.0;
    double Dy = 0.0;
};
RowLabelOffset RowLabelOffsetOf(const RowLabel& label, const RowLabelView& view);

// The labels drawn on the canvas, each at its head moved by its offset, with
// alignment code 2.
void DrawRowLabels(cadlink::SectionCanvas& canvas, const std::vector<RowLabel>& labels, const RowLabelView& view);

// Length of a range between the 1-based ground points a and b: the straight
// distance when the range is a single line, else the sum of the ground-line
// segments from point b to point a; each distance to three decimals.
double RangeLength(const section::SlopeSection& section, int a, int b, int rangeIndex);

// Places the rows of the pattern into rows (which the caller has given
// ResetForPattern). Leaves placement code 3 when rows are left over, 7 when
// a range with rows to place meets the slope beyond the attachment-angle
// limit, 4 from a row whose anchor line fails; the last one set stays.
RowPlacementOutcome PlaceAnchorRows(PatternRows& rows, const section::SlopeSection& section,
                                    const typLayoutConditions& conditions, const AnchorLineGround& ground,
                                    const PlacementPattern& pattern);

} // namespace tarvek::layout

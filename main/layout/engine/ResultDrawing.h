#pragma once
// The drawing of one stored layout result on the section, row by row: the
// anchor of each row (free length as a line, the bond length as a bar), the
// reaction body's section at its head, and during a CAD export the dimension
// lines of each anchor and the row numbers, the leader of the bottom row and
// the angle mark of the top row.
//
// These are the steps that need only the section and the rows of the pattern
// being drawn; rebuilding the pattern (placement, anchor calculation, sizing),
// the row length grids and the write-back into the result tables belong to
// the search's own driver, which calls these per row and once per pattern.

#include "anchorcalc/engine/AncResultRecords.h"
#include "main/data/PlaneRecords.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/layout/engine/AnchorRowDrawing.h"

#include <array>
#include <cstdint>
#include <functional>

namespace tarvek::cadlink {
struct ScaffoldCase;
}

namespace tarvek::layout {

struct PatternRows;
struct ReactionBodyCase;

// The design free length of a row from its measured length (face point to
// the anchorage crossing): with a rounding unit, measured + head offset
// rounded up to a whole number of units (a sum already on a unit stays);
// without one (unit 0) the measured length as it is. Below the lower limit
// (compared as a Single) it becomes the limit and counts as raised.
struct RoundedFreeLength {
    double Length = 0.0;
    bool Raised = false;
};
RoundedFreeLength RoundFreeLength(double measured, double headOffset, double unit, float lowerLimit);

// One row of the drawn result.
struct ResultRow {
    section::typPoint2D FacePoint{}; // the row's point on the slope face
    double FaceAngle = 0.0;          // slope-face angle at the row (degrees)
    double AnchorDirection = 0.0;    // radians, as the crossings left it
    double FreeLength = 0.0;         // design free length (m)
    double BondLength = 0.0;         // Kettei_La of the result (m)
    double HeadOffset = 0.0;         // body height + back-fill (+ other thickness) (m)
    double Backfill = 0.0;           // back-fill thickness (m)
    double BodyHeight = 0.0;         // body section height (m)
    double BodyWidth = 0.0;          // body section width (m)
    bool Sized = false;              // the reaction body of the result was sized
    float Inclination = 0.0f;        // Anckeikaku of the result (degrees)
};

// The anchor's points: head T (the head offset out from the face point
// against the anchor direction), end of the free length E, far end X.
struct ResultRowPoints {
    section::typPoint2D Head{};
    section::typPoint2D FreeEnd{};
    section::typPoint2D FarEnd{};
};

// Draws one row: the free length in blue, the bond length as a 0.2 m wide
// blue bar, the body's section at the head when sized, and during an export
// with the annotation layer on the three dimension lines (free length, bond
// length, anchor length). A structure-layer selection goes to the export's
// drawing control first, as for every row.
ResultRowPoints DrawResultRow(const BodyDrawing& drawing, const ResultRow& row, const DrawnRangeBody& body0);

// Orders the placed rows top first (highest face point first; equal heights
// exchanged too, as the old sort did): RowHeadPointsSorted, RowTotalLength,
// RowFreeLength, RowSlipAngle, the raised flags and the result's free
// lengths move together; RowHeadPoints and RowPlacementData keep the
// placement order.
void SortRowsTopFirst(PatternRows& rows, std::array<std::int16_t, kLayoutRowCount>& raised,
                      RowLengths& resultFreeLengths);

// The row annotations of a CAD export (annotation layer on), rows in top-
// first order: each row's number 0.3 m beyond its anchor's far end, the
// leader with the anchor's names and force on the bottom row (when it is not
// also the top row) and the inclination's angle mark on the top row.
// headOffset is that of the last row drawn.
void AddRowAnnotations(const BodyDrawing& drawing, const PatternRows& rows, const anchor::TypKekka& result,
                       double headOffset);

// Whether the result's anchor body length shows in black (else red): by the
// result's kind, the wedge limit, the QSA verdict or the body-length limit.
bool BondLengthWithinLimits(const anchor::TypKekka& result, float bodyLengthUpper, float wedgeUpper);

// The reaction body of one row as the sizing left it: whether the result's
// body was sized, and its section height and width in metres (for crib
// frames and plates the row's own section, else range 0's).
struct SizedRowBody {
    bool Sized = false;
    double Height = 0.0;
    double Width = 0.0;
};

// What the drawing of a stored result needs besides the section and the
// pattern's rows, all worked out by the search's driver for result N.
struct ResultPatternInputs {
    const anchor::TypKekka& Result;               // the stored result
    int ResultCount = 0;                          // rows of the pattern's anchor calculation
    double FreeLengthUnit = 0.0;                  // rounding unit of the free lengths (0: none)
    float FreeLengthLower = 0.0f;                 // lower limit of the free length
    double Backfill = 0.0;                        // back-fill thickness (m)
    double OtherThickness = 0.0;                  // the other thickness added to the head offset (m), 0 when off
    std::function<SizedRowBody(int row)> SizeRow; // sizes the result's body again for a row
    const ReactionBodyCase& Bodies;               // what the body outline reads
    const cadlink::ScaffoldCase& Scaffold;
    bool DrawScaffold = false; // the window's scaffold check box
};

// What the drawing leaves for the driver to store: the rows' raised flags
// (1 where the free length was raised to its limit), the result's free
// lengths in top-first order, and the scaffold area.
struct ResultPatternOutcome {
    std::array<std::int16_t, kLayoutRowCount> Raised{};
    RowLengths FreeLengths{};
    double ScaffoldArea = 0.0;
};

// Draws the placed rows of result N: every row's anchor and body section
// (when the anchor calculation gave rows), the rows put top first, the
// reaction bodies when the last row's body was sized, the scaffold areas,
// and the export's row annotations. rows holds the pattern as the placement
// left it; its row lengths become the design lengths.
ResultPatternOutcome DrawResultPattern(const BodyDrawing& drawing, PatternRows& rows, const ResultPatternInputs& in);

} // namespace tarvek::layout

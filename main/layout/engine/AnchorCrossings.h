#pragma once
// The anchor line of one row: from its head on the slope face into the
// ground at the pattern's inclination, crossed with the slip surface (where
// the row's slip angle is read) and with the anchorage ground moved by the
// insertion margin (where the free length ends). A row counts only when both
// crossings exist; otherwise the pattern is "配置不可1" (code 4).
//
// Also here: which stratum a piece of an anchor line lies in and how long it
// is, and the drawing of a given length of an anchor line.

#include "main/data/PlaneRecords.h"
#include "main/geometry/DisplayList.h"
#include "main/section/engine/SlideShapes.h"

#include <cstdint>
#include <vector>

namespace tarvek::polygon {
class PolygonLibrary;
}

namespace tarvek::section {
struct SlopeSection;
struct StrataSettingsTable;
} // namespace tarvek::section

namespace tarvek::layout {

struct PatternRows;
struct typLayoutConditions;
class CadOutput;

// The slip surface and the anchorage ground of one search, resolved once
// (their inputs cannot change during it), with the anchorage ground already
// moved by the insertion margin when the margin is taken perpendicular to it.
struct AnchorLineGround {
    std::vector<section::typSlidePoint> Slip;
    std::vector<section::typSlidePoint> Anchorage;
    bool SlopeDownToRight = false; // anchors point to the lower left
    bool SlopeFlag = false;        // the section window's Slope_flag, the same value once it drew the slope
    double InsertionMargin = 0.0;
    std::int16_t InsertionMarginDirection = 0; // 0 perpendicular to the anchorage line, 1 along the anchor

    // The anchorage polyline the anchors are crossed with: the shape's points
    // as they are (direction 1) or moved by the margin into the anchorage
    // ground (direction 0), repeated points dropped. Element j of it runs
    // from MovedAnchorage[j] to MovedAnchorage[j + 1] and is the moved copy
    // of shape element MovedSource[j]; the arc test reads that element, so a
    // shape with repeated points still pairs each arc with its own part.
    std::vector<section::typPoint2D> MovedAnchorage;
    std::vector<int> MovedSource;
};

// The ground of the section as the search crosses it, under the conditions'
// insertion margin.
AnchorLineGround MakeAnchorLineGround(const section::SlopeSection& section, const typLayoutConditions& conditions);
// The same from shapes already resolved (anchorageRightToLeft: the last point
// of the entered anchorage line lies strictly left of its first).
AnchorLineGround MakeAnchorLineGround(std::vector<section::typSlidePoint> slip,
                                      std::vector<section::typSlidePoint> anchorage, bool slopeDownToRight,
                                      bool anchorageRightToLeft, double insertionMargin,
                                      std::int16_t insertionMarginDirection);

// Crosses the anchor line from the head (x, y) in the direction theta
// (degrees clockwise from +x: the inclination for anchors to the lower right,
// 180 - inclination to the lower left) and appends the row to rows when both
// crossings exist; alpha is the pattern's inclination, the angle of the ray
// the arcs are crossed with. A failure sets PatternPlaceable 0 and the
// placement code 4. A pattern keeps at most 101 rows: a row beyond them is
// not recorded.
void CrossAnchorLine(PatternRows& rows, const AnchorLineGround& ground, double x, double y, double theta, double alpha);

struct StratumPiece {
    std::int16_t Stratum = 0; // stratum number (soil class of the polygon)
    double Length = 0.0;      // m, three decimals; 0 for a stratum below 1
};

// The piece of an anchor line between two successive crossings with the
// strata polygons: the stratum of the polygon holding its midpoint (1 when
// none holds it, and for a polygon beyond the 21 strata entries) and its
// length.
StratumPiece StratumPieceLength(const polygon::PolygonLibrary& library, const section::StrataSettingsTable& strata,
                                const section::typPoint2D& a, const section::typPoint2D& b);

struct AnchorSegment {
    section::typPoint2D End; // the end of the drawn part
    section::DrawLine Line;  // blue, width 1.0, solid
};

// The first `length` metres of the anchor line from `head` toward `toward`,
// as a line of the section drawing. While a CAD export runs (cad not null)
// and its layer 2 is exported, the line is also sent to it, solid.
AnchorSegment DrawAnchorSegment(const section::typPoint2D& head, const section::typPoint2D& toward, double length,
                                CadOutput* cad);

} // namespace tarvek::layout

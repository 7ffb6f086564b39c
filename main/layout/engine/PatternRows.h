#pragma once
// The rows of the pattern being placed: where each row's head lies on the
// slope face, what its anchor line met, and what each placement range took.
// Row placement and the anchor-line crossings fill it; the slip-surface
// angle, the result evaluation and the reaction-body sizing read it. The
// search starts every pattern from ResetForPattern.

#include "main/data/PlaneRecords.h"
#include "main/geometry/LayoutGeometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tarvek::layout {

inline constexpr int kRangeTableCount = 11; // placement ranges 0..10

// The slope-face point of a row and the range line it lies on.
struct typRowPlacement {
    double X = 0.0;
    double Y = 0.0;
    double SegmentAngle = 0.0; // degrees, one decimal, 0 <= a < 360, from the lower toward the upper end
    std::int16_t RangeIndex = 0;

    bool operator==(const typRowPlacement&) const = default;
};

// Room left free in a range (m).
struct typRangeRowOffsets {
    double UpperOffset = 0.0;  // upper end of the usable range line to the uppermost row
    double LowerOffset = 0.0;  // lower end to the lowest row
    double UsableLength = 0.0; // range length less the exclusions

    bool operator==(const typRangeRowOffsets&) const = default;
};

struct PatternRows {
    std::int16_t PlacedRowCount = 0;
    std::array<section::typPoint2D, kLayoutRowCount> RowHeadPoints{};
    std::array<section::typPoint2D, kLayoutRowCount> RowHeadPointsSorted{};
    std::array<typRowPlacement, kLayoutRowCount> RowPlacementData{};
    RowLengths RowFreeLength{}; // head to anchorage point (m, three decimals)
    RowLengths RowTotalLength{};
    RowLengths RowSlipAngle{}; // slip-surface angle at the row's crossing (degrees)

    std::array<section::typPoint2D, kLayoutRowCount> SlipCrossingPoints{};
    std::int16_t SlipCrossingCount = 0;
    double SlipAngleSum = 0.0;
    double AnchorDirectionAngle = 0.0; // radians, of the last row crossed

    std::array<double, kRangeTableCount> RangeSlopeAngles{};      // β (degrees)
    std::array<double, kRangeTableCount> RangeAnchorFaceAngles{}; // δ = 90 - (α + β)
    std::array<typRangeRowOffsets, kRangeTableCount> RangeRowOffsets{};
    std::array<std::int16_t, kRangeTableCount> RangeRowCounts = noRows(); // -1 = no rows
    // slope-face points of the rows placed in each range, lower end first
    std::array<std::vector<section::typPoint2D>, kRangeTableCount> RangeRowPointLists{};

    std::int16_t PatternPlaceable = -1; // 0 when the pattern cannot be laid out
    // the code the placement leaves for the anchor library's status (3, 4 or 7;
    // the last one set wins), 0 when none
    std::int16_t PlacementCode = 0;

    // The state the search gives a new pattern. RangeRowOffsets keep their
    // values (a ground-line range with no vertical spacing leaves them as the
    // last pattern did).
    void ResetForPattern()
    {
        const auto offsets = RangeRowOffsets;
        *this = PatternRows{};
        RangeRowOffsets = offsets;
    }

    static std::array<std::int16_t, kRangeTableCount> noRows()
    {
        std::array<std::int16_t, kRangeTableCount> r{};
        r.fill(-1);
        return r;
    }

    bool operator==(const PatternRows&) const = default;
};

} // namespace tarvek::layout

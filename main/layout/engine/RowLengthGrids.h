#pragma once
// The two grids under a result's figures on the section window: the row list
// (free length, anchor length and slip-surface angle of each placed row, top
// row first) and the totals (sums, the same per 10 m of slope width, θ and the
// name of its mode). The search fills them for the pattern just computed, the
// drawing of a stored result for the one drawn.

#include "main/geometry/LayoutGeometry.h"
#include "main/layout/engine/ResultEvaluation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::layout {

inline constexpr std::uint32_t kGridRed = 255;        // free length above its upper limit
inline constexpr std::uint32_t kGridBlack = 0;        // within the limits
inline constexpr std::uint32_t kGridBlue = 0xFF0000u; // raised to the lower limit

struct RowLengthLine {
    double FreeLength = 0.0;
    double AnchorLength = 0.0;
    double SlipAngle = 0.0;
    std::uint32_t FreeLengthColour = kGridBlack;

    bool operator==(const RowLengthLine&) const = default;
};

struct RowLengthTotals {
    double FreeLengthSum = 0.0;
    double AnchorLengthSum = 0.0;
    // per 10 m of slope width as the grid shows them: "0.00" texts, or "0"
    // when the spacing is 0
    std::string FreeLengthPer10m;
    std::string AnchorLengthPer10m;
    double Theta = 0.0;
    std::string ThetaModeName;

    bool operator==(const RowLengthTotals&) const = default;
};

struct RowLengthGrids {
    std::vector<RowLengthLine> Rows;
    RowLengthTotals Totals;
};

// The sum of the first count free lengths.
double SumFreeLengths(const RowLengths& freeLengths, int count);

// Both grids for the rows of `in` (slipAngles in the same order);
// freeLengthUpper is the anchor library's upper free-length limit, compared
// in single precision. Blue (raised) wins over red.
RowLengthGrids FillRowLengthGrids(const RowGridInput& in, const RowLengths& slipAngles, float freeLengthUpper);

} // namespace tarvek::layout

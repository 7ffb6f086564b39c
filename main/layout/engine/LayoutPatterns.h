#pragma once
// The patterns of the layout search: every combination of horizontal
// spacing (outer), construction rows (middle) and anchor inclination (inner)
// the three ranges give, in the order the search visits and numbers them.
//
// The loop values are four-decimal fixed point, so repeated steps such as
// 0.1 do not drift, and the last value of a range is its end even when the
// steps do not meet it: (2.0, 3.5, 1.0) gives 2.0, 3.0, 3.5. 9999 is the
// loops' end mark, so a value of 9999 or more is never visited.

#include <cstdint>
#include <vector>

namespace tarvek::layout {

struct typLayoutRanges;

struct LayoutPattern {
    double Spacing = 0.0;     // m
    std::int16_t Rows = 0;    // construction rows
    double Inclination = 0.0; // degrees below the horizontal

    bool operator==(const LayoutPattern&) const = default;
};

// How a loop recognises that its next value would have been the end plus a
// step: within 1e-6 (spacing, inclination) or exactly (rows).
enum class RangeEndTest { Tolerant, Exact };

// The values one range's loop visits. A step that is not above 0 never
// advances (the conditions check refuses it); such a range visits nothing.
std::vector<double> RangeLoopValues(double start, double end, double step, RangeEndTest test);

// Every pattern in visiting order.
std::vector<LayoutPattern> EnumeratePatterns(const typLayoutRanges& ranges);

} // namespace tarvek::layout

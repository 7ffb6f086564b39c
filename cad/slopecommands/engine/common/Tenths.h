#pragma once
// Lengths in this library are entered and rounded to 0.1 m, but a difference
// such as 8.2 - 3.2 lands just below the decimal (4.999999999999999). Any test
// of a length against a step in tenths goes through these helpers, so that the
// length counts as the tenths it stands for.

#include <cstdint>

namespace tarvek::cad::slope {

// value x 10 rounded to the nearest whole number (halves away from zero).
// A value whose tenths do not fit 64 bits (or a non-finite one) gives 0.
std::int64_t NearestTenths(double value) noexcept;

// True when the length is a whole number of steps, both counted in tenths
// rounded to the nearest. A step of less than half a tenth means no step and
// passes every length.
bool IsWholeStepsOfTenths(double length, double step) noexcept;

} // namespace tarvek::cad::slope

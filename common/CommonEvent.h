#pragma once
// The verdict comparison and the ceiling/floor at n decimals that every
// window and calculation of the main program and the reaction-body library
// shares, so that "OK"/"OUT" and rounded values agree everywhere.

#include <string_view>

namespace tarvek::CommonEvent {

// True when |a - b| < tolerance (strictly: a difference of exactly the
// tolerance is not "equal").
bool IsNearlyEqual(double a, double b, double tolerance);
bool IsWithinTolerance(double a, double b, double tolerance);

// a op b for op "<=", ">=", ">", "<" or "=", where values closer than 1e-6
// count as equal. The operator text must match exactly; anything else
// (" <=", "<>", "≦") gives false.
bool CompareWithOperator(double a, std::string_view op, double b);

// The ceiling and the floor of v at n decimals (n may be negative: -1 gives
// whole tens). The value and the product are first brought to four decimals
// in Currency, so a value closer than 0.00005 to a step counts as lying on
// it: RoundUpDigits(2.00004f, 2) is 2. VbError::kOverflow for values beyond
// the Currency range (the not-entered marker among them).
float RoundUpDigits(float v, int n);
float RoundDownDigits(float v, int n);

} // namespace tarvek::CommonEvent

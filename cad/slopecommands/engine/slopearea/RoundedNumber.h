#pragma once
// The one text form of every length and area the slope-area drawing, its
// tables and the frame-length labels write: the value rounded by the CAD
// core's decimal-safe Marume45, printed with a fixed count of decimals.

#include <string>

namespace tarvek::cad::slope {

// value rounded at the smaller of `shown` and `effective` decimals (method
// 0 up, 1 half up, 2 down; fiveUnit the five-unit option, both handed to
// Marume45 as they are), printed with `shown` decimals (none and no point for
// 0), in the C locale whatever the process's locale. So shown 3, effective 2
// prints 1.230 for 1.2345 half up. A negative count of decimals counts as 0.
// Throws CadError as Marume45 does (a NaN or infinite value, a bad method).
std::string FormatRoundedNumber(double value, int shown, int effective, int method, int fiveUnit);

} // namespace tarvek::cad::slope

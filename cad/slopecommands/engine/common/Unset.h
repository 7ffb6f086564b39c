#pragma once
// The markers of a value the user has not entered or that cannot be computed.
// They are kept, written to files and compared exactly as they are: never a
// tolerance, never NaN.

#include <climits>

namespace tarvek::cad::slope {

// A length, load or proportion that is not set.
inline constexpr double kUnsetDouble = -9e32;
// A row, column, diameter, angle or ratio that is not set.
inline constexpr int kUnsetInt = INT_MIN;

inline constexpr bool IsUnset(double value) noexcept
{
    return value == kUnsetDouble;
}
inline constexpr bool IsUnset(int value) noexcept
{
    return value == kUnsetInt;
}

} // namespace tarvek::cad::slope

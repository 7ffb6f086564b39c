#pragma once
// Values that mark a field as "not entered". They are written into the data
// files as they are, so every test against them is an exact comparison of the
// stored type: a Single marker compared as a Double, or a Long marker compared
// as an Integer, would silently never match.

#include <cstdint>
#include <limits>

namespace tarvek {

// Single fields of the calculation libraries and the main program.
inline constexpr float kNotEnteredSingle = -1.0E+38f;
// Integer fields of the reaction-body library, the main program and the cost estimate.
inline constexpr std::int16_t kNotEnteredInteger = std::numeric_limits<std::int16_t>::min();
// Long fields of the reaction-body library.
inline constexpr std::int32_t kNotEnteredLong = std::numeric_limits<std::int32_t>::min();
// Double fields of the main program and the cost estimate.
inline constexpr double kNotEnteredDouble = -1E+308;
// Long and Single fields of the cost records.
inline constexpr std::int32_t kNotEnteredCostLong = -9999999;
inline constexpr float kNotEnteredCostSingle = -9.0E+10f;

// Exact-type tests. The deleted templates reject any argument that would
// reach a test through an implicit conversion (an int passed to the Single
// test, a widened Single passed to the Double test ...).
constexpr bool isNotEntered(float v) noexcept
{
    return v == kNotEnteredSingle;
}
constexpr bool isNotEntered(double v) noexcept
{
    return v == kNotEnteredDouble;
}
template <class T> bool isNotEntered(T) = delete;

constexpr bool isNotEnteredInteger(std::int16_t v) noexcept
{
    return v == kNotEnteredInteger;
}
template <class T> bool isNotEnteredInteger(T) = delete;

constexpr bool isNotEnteredLong(std::int32_t v) noexcept
{
    return v == kNotEnteredLong;
}
template <class T> bool isNotEnteredLong(T) = delete;

constexpr bool isNotEnteredCostLong(std::int32_t v) noexcept
{
    return v == kNotEnteredCostLong;
}
template <class T> bool isNotEnteredCostLong(T) = delete;

constexpr bool isNotEnteredCostSingle(float v) noexcept
{
    return v == kNotEnteredCostSingle;
}
template <class T> bool isNotEnteredCostSingle(T) = delete;

} // namespace tarvek

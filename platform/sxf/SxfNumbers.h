#pragma once
// The number forms of SXF files: lengths in fixed point with six decimals,
// angles and ratios in fixed point with fifteen significant digits, never an
// exponent; and the strict reading of them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::sxf {

// "10.000000", "-30.500000". The value must be finite and below 1e15.
std::string formatLength(double v);
// "180.000000000000", "0.26666666666666", "0.00000000000000": as many
// decimals as leave fifteen digits, the integer part's counted (0 is one).
std::string formatAngle(double v);

// The same texts written at `out`, which has room for kMaxNumberChars;
// the end of what was written. A writer of millions of numbers puts them
// straight into its file so.
inline constexpr std::size_t kMaxNumberChars = 48;
char* writeLength(char* out, double v);
char* writeAngle(char* out, double v);

// An optional sign and digits, within 32 bits.
std::optional<int> parseInteger(std::string_view s);
// A decimal number: optional sign, digits with an optional fraction, an
// optional exponent; finite. Nothing before or after it.
std::optional<double> parseReal(std::string_view s);

} // namespace tarvek::sxf

#pragma once
// The number forms of SXF files: lengths in fixed point with six decimals,
// angles and ratios in fixed point with fifteen significant digits, never an
// exponent; and the strict reading of them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::sxf {

// The powers of ten below 10^16, each exact in a double, and below 10^17
// as whole numbers: the steps of the fixed-point forms both ways.
inline constexpr std::array<double, 16> kTens = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
inline constexpr std::array<std::uint64_t, 17> kWholeTens = {1ULL,
                                                             10ULL,
                                                             100ULL,
                                                             1000ULL,
                                                             10000ULL,
                                                             100000ULL,
                                                             1000000ULL,
                                                             10000000ULL,
                                                             100000000ULL,
                                                             1000000000ULL,
                                                             10000000000ULL,
                                                             100000000000ULL,
                                                             1000000000000ULL,
                                                             10000000000000ULL,
                                                             100000000000000ULL,
                                                             1000000000000000ULL,
                                                             10000000000000000ULL};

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

// |a| times 10^decimals (decimals below 16) rounded to the nearest whole
// number, a tie to the even one, in `n`: the digits the fixed-point forms
// write. False, nothing worked out, for a product of 2^50 or more.
bool scaledDigits(double a, int decimals, std::uint64_t& n);

// An optional sign and digits, within 32 bits.
std::optional<int> parseInteger(std::string_view s);
// A decimal number: optional sign, digits with an optional fraction, an
// optional exponent; finite. Nothing before or after it.
std::optional<double> parseReal(std::string_view s);

} // namespace tarvek::sxf

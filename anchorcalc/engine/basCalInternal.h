#pragma once
// Small number helpers shared by the calculation's source files. Not part of
// the library's interface.

#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarvek::anchor::basCal::detail {

// Format(x, picture) read back as a Double, and the same stored into a
// Single: the rounding idiom of the calculation. A Double is formatted with
// 15 significant digits, a Single with 7, as the old runtime did; which one
// applies follows the type the expression had there (a Single plus a
// decimal literal is a Double). The pictures are plain digit places, taken
// apart when the program is compiled.
inline double formatAndReadBack(double x, vb::PlainPicture picture)
{
    return vb::FormatPlainValue(x, picture);
}
inline double formatAndReadBack(float x, vb::PlainPicture picture)
{
    return vb::FormatPlainValue(x, picture);
}
inline float formatAndReadBackSingle(double x, vb::PlainPicture picture)
{
    return vb::CSng(formatAndReadBack(x, picture));
}
inline float formatAndReadBackSingle(float x, vb::PlainPicture picture)
{
    return vb::CSng(formatAndReadBack(x, picture));
}

// Val of a one-digit catalogue column (a flag such as strFlg or strIntFlg,
// a drilling kind strSakuF): the digit itself, without the general reader;
// any other text goes through vb::Val.
inline double digitValue(std::string_view text)
{
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        return text[0] - '0';
    return vb::Val(text);
}

// A subscript that the old arrays would have refused.
[[noreturn]] inline void subscriptError()
{
    throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
}

template <class C> auto& at(C& c, long i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= c.size())
        subscriptError();
    return c[static_cast<std::size_t>(i)];
}

// a / b where the old runtime stopped with "Division by zero".
inline double divide(double a, double b)
{
    if (b == 0.0)
        throw VbError(a == 0.0 ? VbError::kOverflow : VbError::kDivisionByZero,
                      a == 0.0 ? "Overflow" : "Division by zero");
    return a / b;
}

// Natural logarithm of the old runtime: not defined at or below 0.
inline double logOf(double x)
{
    if (!(x > 0.0))
        throw VbError(VbError::kInvalidArgument, "Invalid procedure call or argument");
    return std::log(x);
}

// A 16-bit signed count that would overflow.
inline std::int16_t toInteger(long v)
{
    if (v < -32768 || v > 32767)
        throw VbError(VbError::kOverflow, "Overflow");
    return static_cast<std::int16_t>(v);
}

} // namespace tarvek::anchor::basCal::detail

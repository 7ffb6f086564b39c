#pragma once
// A number written with a fixed count of decimals, as C's "%.Nf" writes it,
// but without the locale: every desktop reads "1.23". The one writer of such
// texts in the library's tables, labels and fields.

#include <string>

namespace tarvek::cad::slope {

// `decimals` below 0 counts as 0 and above 300 as 300; infinities and NaN
// come out as "inf", "-inf" and "nan".
std::string FixedText(double value, int decimals);

} // namespace tarvek::cad::slope

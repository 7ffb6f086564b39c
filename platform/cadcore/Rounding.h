#pragma once
// The CAD core's rounding of lengths and areas for display and tables.

namespace tarvek::cad {

// value rounded to a multiple of the step 10^power (power -1: 0.1, 0: 1, 2:
// 100), or of 0.5 x 10^power when fiveUnit is not 0 (power -1: 0.05).
// mode 0 rounds up, 1 half up, 2 down; each acts on the magnitude and the sign
// stays (so -2.45 half up gives -2.5, -2.41 up gives -2.5), and zero comes back
// as +0.
//
// Decimal-safe: the value is first taken to its 15 significant digits (all a
// double holds for certain), and the rounding is done on those decimal
// digits. So 2.45 half up at power -1 gives 2.5 and 1.005 at -2 gives 1.01,
// although their nearest doubles lie just below, and 0.1 + 0.2 rounded up at
// -1 stays 0.3. The result is the double nearest the rounded decimal.
//
// Throws CadError: NonFinite for a NaN or infinite value or a result that
// would not be finite; InvalidArgument for a mode other than 0, 1, 2.
double Marume45(double value, int power, int mode, int fiveUnit);

} // namespace tarvek::cad

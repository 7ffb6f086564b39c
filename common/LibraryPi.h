#pragma once
// The value of pi every formula of the libraries uses: 3.1415926535897, as
// the printed results were made with, not the double nearest to pi.

namespace tarvek {

inline constexpr double kLibraryPi = 3.1415926535897;

} // namespace tarvek

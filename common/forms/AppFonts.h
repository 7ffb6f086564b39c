#pragma once
// The windows were designed for the Windows Japanese fonts ("ＭＳ ゴシック" and
// friends); fixed-width layouts and grids depend on a monospaced font whose
// full-width glyphs are exactly two half-width cells. We map those names to the
// Japanese fonts available here so that forms can keep naming the originals.

#include <QString>

namespace tarvek::forms {

// Registers substitutes for the Windows Japanese font names. Call once after
// the QApplication exists.
void installJapaneseFontSubstitutes();

// The font the windows use unless they say otherwise ("ＭＳ ゴシック" 9 pt).
QString defaultFormFontFamily();

} // namespace tarvek::forms

#pragma once
// Pictures drawn on a key colour: the key-coloured pixels are replaced by a
// background colour, so that the figure stands on the window's face.

#include <QColor>
#include <QImage>

namespace tarvek::anchor::forms::basBitBLT {

// A copy of `source` in which every pixel of exactly `key` becomes `background`.
QImage ReplaceKeyColor(const QImage& source, const QColor& key, const QColor& background);

} // namespace tarvek::anchor::forms::basBitBLT

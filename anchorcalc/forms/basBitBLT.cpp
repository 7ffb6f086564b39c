/*
 * Recolours a keyed picture pixel by pixel on its own converted copy, so the caller's image stays
 * as it was.
 */
#include "anchorcalc/forms/basBitBLT.h"

namespace tarvek::anchor::forms::basBitBLT {

QImage ReplaceKeyColor(const QImage& source, const QColor& key, const QColor& background)
{
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    const QRgb keyRgb = key.rgb();
    const QRgb backRgb = background.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte on both sides, so red, green and blue alone decide.
            if ((line[x] & 0x00FFFFFFu) == (keyRgb & 0x00FFFFFFu)) {
                line[x] = backRgb;
            }
        }
    }
    return image;
}

} // namespace tarvek::anchor::forms::basBitBLT

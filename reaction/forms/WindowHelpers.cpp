#include "reaction/forms/WindowHelpers.h"

#include "platform/widgets/SpreadGrid.h"

#include <QImage>
#include <QPainter>

namespace tarvek::reaction::forms {

void SetBeamRowLabels(std::int16_t differentSections, widgets::SpreadGrid& grid)
{
    if (differentSections != 0) {
        grid.setText(1, 0, QString::fromUtf8("1：縦梁"));
        grid.setText(2, 0, QString::fromUtf8("2：横梁"));
    } else {
        grid.setText(1, 0, QString::fromUtf8("縦・横梁"));
        grid.setText(2, 0, QString::fromUtf8("縦・横梁"));
    }
}

QImage BlendPicture(const QImage& picture, const QImage& cover, bool enabled)
{
    constexpr int kEnabledAlpha = 255;
    constexpr int kDisabledAlpha = 100;
    const int coverOpacity = 255 - (enabled ? kEnabledAlpha : kDisabledAlpha);
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (coverOpacity == 0 || shown.isNull() || cover.isNull())
        return shown;
    QPainter painter(&shown);
    painter.setOpacity(coverOpacity / 255.0);
    // The cover's own alpha is ignored, as a constant-opacity blend does.
    painter.drawImage(shown.rect(), cover.convertToFormat(QImage::Format_RGB32));
    painter.end();
    return shown;
}

} // namespace tarvek::reaction::forms

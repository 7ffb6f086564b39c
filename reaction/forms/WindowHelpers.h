#pragma once
// Small window helpers every window of the reaction-body library uses alike:
// the column headers of the beam grid and the faded look of option pictures
// (bringing a window to the front is common/forms/WindowForeground.h).

#include <cstdint>

class QImage;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::reaction::forms {

// The headers of columns 1 and 2 of a beam grid: "1：縦梁" and "2：横梁" with
// two different sections (differentSections not 0), "縦・横梁" over both
// otherwise. The row headers stay.
void SetBeamRowLabels(std::int16_t differentSections, widgets::SpreadGrid& grid);

// An option picture as it shows: enabled, the picture itself; disabled, the
// picture covered by `cover` (scaled to the picture's size) at opacity
// 155 of 255, so that it looks faded. Always computed from the picture
// itself, so switching back and forth never accumulates.
QImage BlendPicture(const QImage& picture, const QImage& cover, bool enabled);

} // namespace tarvek::reaction::forms

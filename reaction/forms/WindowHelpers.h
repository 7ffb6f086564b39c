#pragma once
// Small window helpers every window of the reaction-body library uses alike:
// the column headers of the beam grid, the faded look of option pictures
// and bringing a window to the front.

#include <cstdint>

class QImage;
class QWidget;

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

// Brings one of our own windows to the front and gives it the focus (after
// a report has been written, say). The desktop does not let a program raise
// another program's windows (focus-stealing prevention), so the word
// processor's window is left to the desktop; this raises ours only.
void ForceForeground(QWidget& window);

} // namespace tarvek::reaction::forms

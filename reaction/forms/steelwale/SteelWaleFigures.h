#pragma once
// Our own drawings of the steel wale's brackets, welds, pedestal and bearing
// plate, as the bracket and pedestal windows show them.

#include <QImage>

class QLabel;

namespace tarvek::reaction::forms::steelwale {

// Bracket figure 1..8: 1 + 4·channel + 2·plate + (DB1 at H/2 + w).
QImage BracketFigure(int number);
// Weld figure 1..4: angle one side, angle both sides, plate one side, plate both sides.
QImage WeldFigure(int number);
// The plate brackets under an H-section (1) or a channel (2) wale.
QImage PlateBracketFigure(int number);
// Pedestal side view 1..4: H, channel, H with upper plate, channel with upper plate.
QImage PedestalFigure(int number);
// Bearing plate front view by model 0..2.
QImage BearingPlateFigure(int model);
// The outline of the automatic dimensions: H-sections (1) or channels (2).
QImage DaizaFigure(int number);

// Shows the picture on the label, faded while the label is disabled.
void ShowFigure(QLabel& label, const QImage& picture);

} // namespace tarvek::reaction::forms::steelwale

#pragma once
// The figures of the page controls and their explanation windows, drawn
// from what they show: the bearing plate (square or round, with the
// box-out), the anchor plate of each check rule (with Td or the corrected
// Td'), the beam section with its bars and stirrups, the crib-frame beam
// with its stirrups and the rebar placement length across a beam.

#include <QPixmap>
#include <QRectF>

class QPainter;

namespace tarvek::reaction::forms::figures {

// Image 1 square plate, 2 round plate, each with its central box-out.
void PaintBearingPlate(QPainter& p, const QRectF& r, int image);
// Images of the anchor-plate page: 1 + 2·rule for Td, 2 + 2·rule for Td'
// (rules 0 to 2); 7 the annular plate of the fourth rule.
void PaintAnchorPlate(QPainter& p, const QRectF& r, int image);
inline constexpr int kAnnularPlateImage = 7;
// Section figures 1 single / 2 double reinforcement, 3 / 4 the same with
// stirrups.
void PaintSection(QPainter& p, const QRectF& r, int figure);
// A crib-frame beam in elevation with its stirrups, their spacing and the
// main bars.
QPixmap StirrupBeamPicture();
// A beam section with the placement length between the outer bars' centres
// and the cover to the bar centre on both sides.
QPixmap PlacementLengthPicture();

} // namespace tarvek::reaction::forms::figures

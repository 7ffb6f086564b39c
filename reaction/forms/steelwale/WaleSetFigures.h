#pragma once
// The figures of the steel wale windows, drawn by the program: the two load
// models of the settings dialog, the wale set of each member type (settings
// dialog and result window) and the grey cover that fades an option picture.

#include <QImage>
#include <QPointF>

#include <cstdint>

class QPainter;

namespace tarvek::reaction::forms::walefigures {

// kind 0: the wale on sheet piles or a wall under the ground's uniform
// load, anchors as supports; 1: the wale between two piles with the anchor
// force as a concentrated load.
QImage LoadModelPicture(std::int16_t kind);
// kouzai 0: two H-sections, 1: two channels, the anchor between them with
// the eccentricities n and m.
QImage WaleSetPicture(std::int16_t kouzai);
// The cover a disabled option picture is faded with.
QImage FadeCover();

// A line from `from` with a filled head at `to`, in the pen's colour (the
// brush is left empty).
void Arrow(QPainter& p, QPointF from, QPointF to);

} // namespace tarvek::reaction::forms::walefigures

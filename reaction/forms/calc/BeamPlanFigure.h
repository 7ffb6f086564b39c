#pragma once
// The plan figures of the beam bodies' shape page: a frame or plate with its
// anchors, spans and overhangs (image 1, the support model), or the part
// around one anchor (image 2), with the names of the lengths the grid asks
// for. Drawn here, so that they scale with nothing but this code.

#include "reaction/engine/BeamCalcDialog.h"

class QPainter;
class QRectF;

namespace tarvek::reaction::forms {

// Draws figure `image` (1 or 2) of `family` into `r`.
void DrawBeamPlan(QPainter& p, const QRectF& r, int image, beamdialog::BeamFamily family);

} // namespace tarvek::reaction::forms

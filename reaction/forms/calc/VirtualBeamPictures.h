#pragma once
// The pictures of the eight models of the virtual beam width b of flat
// blocks and continuous plates: a section of the member under its plate
// (width u), the load spreading from the plate's edges down to the
// effective depth d or the beam height h, and b measured there. Drawn here,
// so that they scale with nothing but this code.

#include <QImage>
#include <QString>

namespace tarvek::reaction::forms {

inline constexpr int kVirtualBeamModels = 8;

// The model's formula as its option shows it ("b = u + d", ...); empty
// outside 0..7.
QString VirtualBeamFormula(int model);

// The picture of model 0..7 (a blank picture outside).
QImage VirtualBeamModelPicture(int model);

// What covers the models that are not chosen.
QImage VirtualBeamVeil();

} // namespace tarvek::reaction::forms

#pragma once
// The main dialog's schematic picture of the net: the main and auxiliary
// ropes, the extensions beyond the net and the turnbuckle places (1 m bars),
// not the parts. The settings fit the net and its extensions into the
// preview's client area with a margin of a tenth.
//
// The picture is drawn on a Canvas whose coordinates are the preview's own
// device pixels (x right, y down, from the client area's top-left corner):
// the dialog hands in a canvas on its painter, the tests a recording one.
// Every figure uses a black pen and a white fill, as a device context's
// defaults draw.

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"

namespace tarvek::cad {
class Canvas;
}

namespace tarvek::cad::slope {

struct RocknetDevicePoint {
    int x = 0;
    int y = 0;
    bool operator==(const RocknetDevicePoint&) const = default;
};

// The pixels per metre of the preview rectangle stored in the settings:
// min(w / (2 eM + W), h / (H + eV)) x 0.9, eV the effective vertical
// extension, eM the larger of the effective horizontal and top-row ones, W
// and H the net's width and height as RecalcArea gives them. Not finite when
// the net and its extensions have no extent either way.
double RocknetPreviewFactor(const CCom130Setting& setting);

// Field metres to preview pixels with `factor`: centre c of the stored
// rectangle, px = c.x + (x - W/2) k + 0.5 and py = c.y - (y - (H + eV)/2) k
// + 0.5, truncated toward zero (held within +-1e9).
RocknetDevicePoint RocknetRealToDevice(const CCom130Setting& setting, double factor, double x, double y);
// The same with the factor worked out again and stored as the settings'
// preview factor.
RocknetDevicePoint RealToDevice(CCom130Setting& setting, double x, double y);

// A straight line between the device points of two field points. Without a
// canvas: a plain two-point line (paper millimetres, no name) appended to
// the built list, when there is one.
void DrawLine(CCom130Setting& setting, Canvas* canvas, double x1, double y1, double x2, double y2);
// A 3 x 3 pixel square around the device point of a field point; nothing
// without a canvas.
void DrawPoint(CCom130Setting& setting, Canvas* canvas, double x, double y);
// A rectangle between the device points of two field points, widened by e
// pixels to both sides across the line (in y when x1 differs from x2, else
// in x); nothing without a canvas.
void DrawFillRect(CCom130Setting& setting, Canvas* canvas, double x1, double y1, double x2, double y2, int e);

// Draws the picture into `client` (its client area, left and top 0): stores
// the rectangle, fills it white, RecalcArea, then the ropes. Only the white
// ground when the picture cannot be drawn: a spacing that is not above 0, a
// factor that is not finite, or more lines than a thousand ropes a side give
// (a picture of settings the dialog refuses). True when the ropes were drawn.
bool ShowPreview(CCom130Setting& setting, Canvas& canvas, const RocknetPreviewRect& client);

} // namespace tarvek::cad::slope

#pragma once
// Drawing through a view: the pens of the line types, the drawing modes and
// the primitives the commands draw their previews and marks with.
//
// The canvas takes paper millimetres and maps them to its device itself, so
// the view given to MyLine and MyArc only stands where the commands pass it;
// it counts where a size is given in device pixels (Symbol) and where a
// printer view takes the print colours (LineTypePen).
//
// MyLine, MyArc and Symbol draw with the pen and in the mode already set on
// the canvas (CStroke::SelectPen or Canvas::SelectPen, XORmode or PSETmode),
// as the old DC kept them between calls.

#include "platform/cadcore/Canvas.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadcore/ViewInfo.h"

#include <optional>

namespace tarvek::cad {

// The pen where no line type answers (no table, or an empty one): a solid
// line of width number 1, white on screen and black on paper, the colours a
// line type starts with.
inline constexpr ColorRef kFallbackDispColor = 0xFFFFFF;
inline constexpr ColorRef kFallbackPrintColor = 0x000000;

// The pen of line type `lineType` of `table`: its print colour when
// `colorType` is 1 or the view is a printer's (GetDcType() != 0), else its
// display colour; its width in mm; its segments as the dashes (solid when it
// has none). A negative number counts as 0, as the window's answer always
// did; a number beyond the table also takes line type 0, the one every
// drawing has, so an entity of a line type since dropped still shows; with
// no line type at all the fallback pen above. The dashes point into the
// table and stay valid while it is unchanged.
CanvasPen LineTypePen(const CLTypeArray* table, int lineType, int colorType, const CViewInfo& view);
// The same with the table and the colour type the canvas's window answers.
CanvasPen LineTypePen(const Canvas& canvas, const CViewInfo& view, int lineType);
// `pen` in the canvas's highlight colour, keeping its width and dashes, so a
// highlighted dashed line still reads as dashed.
CanvasPen HilightPen(const Canvas& canvas, const CanvasPen& pen);

// The drawing modes: XOR for previews (drawn twice they leave nothing), PSET
// for what stays.
void XORmode(Canvas& canvas);
void PSETmode(Canvas& canvas);

// A segment from a to b; a zero-length one is handed on (the device sets its
// one pixel). A non-finite end draws nothing: a preview must never throw
// from a mouse move.
void MyLine(Canvas& canvas, const CViewInfo& view, const CDPoint& a, const CDPoint& b);
void MyLine(Canvas& canvas, const CViewInfo& view, const CVect& segment);

// An arc of the circle around `centre`, counter-clockwise from `start` to
// `end` radians. An end at or below the start is taken one turn on (so equal
// angles are the full circle, as the old DC's arc drew them); a sweep within
// 1e-6 of a turn or beyond it (0 to 6.283185308, which the commands pass) is
// the full circle, handed on as start to start + 2 pi. A radius at or below
// 0, or any non-finite value, draws nothing.
void MyArc(Canvas& canvas, const CViewInfo& view, const CDPoint& centre, double radius, double start, double end);

// The marks Symbol draws, centred on the point.
namespace symbol_kind {
inline constexpr int kCross = 0;         // "+": a horizontal and a vertical line
inline constexpr int kDiagonalCross = 1; // "x": the two diagonals of the square
inline constexpr int kCircle = 2;        // a full circle
inline constexpr int kSquare = 3;        // a closed square outline
} // namespace symbol_kind

// Device pixels as paper millimetres in this view: divided by the zoom on
// screen, by the print scale on a printer view.
double DevicePixelsToPaper(const CViewInfo& view, double pixels);

// The paper area the view shows: its client area around the origin, at the
// view's device pixels per millimetre (as DevicePixelsToPaper); nullopt
// while it has no client area (a window not yet shown).
std::optional<CVect> ViewPaperArea(const CViewInfo& view);

// A point mark `size` device pixels across (the cross's arms, the circle's
// diameter, the square's side), so it keeps its size on screen at every
// zoom: its paper size is DevicePixelsToPaper(view, size). Any other kind
// draws the cross; a size at or below 0 or a non-finite point draws nothing.
void Symbol(Canvas& canvas, const CViewInfo& view, const CDPoint& point, int kind, int size);

} // namespace tarvek::cad

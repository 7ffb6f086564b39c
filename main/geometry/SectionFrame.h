#pragma once
// How section metres become units of the section view's drawing frame.
//
// The larger extent of the display range spans kFrameExtent units whatever
// the range, so every size the drawing code gives in frame units (marker
// radii, pen widths, text size) looks the same at any range. The frame box
// that the view shows is fixed: a margin of 250 units on the left and at the
// bottom, y growing upward. Frame x = (x - XMin) × Scale, frame y =
// (y - YMin) × Scale.

#include "main/data/SectionData.h"

namespace tarvek::section {

inline constexpr double kFrameExtent = 5000.0;

// The view's scale box, in frame units: left edge, width, top edge and a
// negative height (y up).
struct FrameBox {
    double Left = -0.05 * kFrameExtent;  // -250
    double Width = 1.1 * kFrameExtent;   // 5500
    double Top = 1.05 * kFrameExtent;    // 5250
    double Height = -1.1 * kFrameExtent; // -5500
};
inline constexpr FrameBox kFrameBox{};

// Text size of the section drawing, in frame units.
inline constexpr double kFrameTextSize = kFrameExtent / 55.0;

// The scale of a range whose width and height are both zero.
inline constexpr double kDegenerateScale = 10.0;

// The ordered display range and the scale the section drawing uses; the
// drawing code, the layout search and the mouse input all go through it. A
// default-constructed transform is that of the range of a new case (0 to 100
// both ways).
struct SectionViewTransform {
    double XMin = 0.0;   // left end of the display range (m); frame x 0
    double XMax = 100.0; // right end (m)
    double YMin = 0.0;   // lower end (m); frame y 0
    double YMax = 100.0; // upper end (m)
    double Scale = 50.0; // frame units per metre

    double ToDrawX(double x) const { return (x - XMin) * Scale; }
    double ToDrawY(double y) const { return (y - YMin) * Scale; }
    double ToWorldX(double frameX) const { return frameX / Scale + XMin; }
    double ToWorldY(double frameY) const { return frameY / Scale + YMin; }

    bool operator==(const SectionViewTransform&) const = default;
};

// Puts both bound pairs of the range in order (written back into the record)
// and returns the transform of the ordered range: Scale = kFrameExtent / the
// larger extent, kDegenerateScale when both extents are zero.
SectionViewTransform SetViewRange(typDrawRange& range);

// The side of the square page the view lays the frame on: 0.98 of the
// smaller of the view's width and height.
double FitViewPageSide(double viewWidth, double viewHeight);

// Where a zoom step centred on a click scrolls the view to. zoomPercent is
// the view's zoom after the step (200, 300, ...); viewWidth and viewHeight the
// view's visible size; frameX and frameY the clicked point in frame units.
// The scroll position is measured the way the view measures it: in the
// zoomed page, from its left and top edges, in the units of viewWidth.
struct ZoomScroll {
    double Left = 0.0;
    double Top = 0.0;
};
ZoomScroll ZoomScrollTo(int zoomPercent, double viewWidth, double viewHeight, double frameX, double frameY);

} // namespace tarvek::section

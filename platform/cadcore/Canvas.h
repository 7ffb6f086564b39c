#pragma once
// What an entity draws on: the device context of the old core, reduced to
// what the drawings use. Coordinates are paper millimetres, y up; the host's
// canvas maps them to the device through its view. XOR mode draws a preview
// that a second identical drawing takes away again; PSET draws for good.

#include "platform/cadcore/CDPoint.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tarvek::cad {

enum class DrawMode {
    Final = 0, // PSETmode: the drawing as it stays
    Xor = 1,   // XORmode: a preview, drawn twice it leaves nothing
};

// A pen: colour as 0x00BBGGRR (the old COLORREF), width in mm (0 the finest
// line the device draws), dashes in mm (empty: solid).
struct CanvasPen {
    std::uint32_t colour = 0;
    double width = 0.0;
    std::span<const double> dashes;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetMode(DrawMode mode) = 0;
    virtual void SetPen(const CanvasPen& pen) = 0;
    // A polyline through the points (two or more).
    virtual void Polyline(std::span<const CDPoint> points) = 0;
    // An arc of the circle around `centre`, counter-clockwise from `start` to
    // `end` radians; a full circle when end - start is 2 pi.
    virtual void Arc(const CDPoint& centre, double radius, double start, double end) = 0;
    // A closed area in `colour` (0x00BBGGRR).
    virtual void FillPolygon(std::span<const CDPoint> points, std::uint32_t colour) = 0;
    // `text` (UTF-8) with its lower-left corner at `origin`, `height` mm tall,
    // each character `width` mm wide, turned by `angle` radians.
    virtual void Text(const CDPoint& origin, std::string_view text, std::string_view font, double height, double width,
                      double angle) = 0;
    // An image's encoded bytes stretched into the box from `lowerLeft` to
    // `upperRight`.
    virtual void Image(std::span<const std::uint8_t> bytes, const CDPoint& lowerLeft, const CDPoint& upperRight) = 0;
};

} // namespace tarvek::cad

#pragma once
// What the section drawing shows, as plain data: lines, polygons, circles,
// arcs and texts in section metres (x to the right, y up), each with the pen,
// brush or text settings the old drawing control took before the call. The
// engine builds these lists; the section view paints them, the layout search
// emits its patterns the same way, and the CAD link maps the same lists to
// entities. Nothing here knows about pixels or zoom.
//
// Colours are the old runtime's 32-bit &H00BBGGRR& values (platform/widgets
// VbColor.h turns them into Qt colours). Pen widths and text sizes keep the
// values the drawing code set, in the units of the drawing frame.

#include "main/data/PlaneRecords.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tarvek::section {

// Pen styles as the drawing control numbered them: 0 solid, 2 dotted (grid),
// 6 dash-dot (axes); the others the view draws as their nearest Qt style.
enum class PenStyle : std::int16_t {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Invisible = 5,
    Axis = 6
};

struct DrawPen {
    std::uint32_t colour = 0; // black
    double width = 0.0;       // 0: the thinnest line the device draws
    PenStyle style = PenStyle::Solid;
    bool operator==(const DrawPen&) const = default;
};

// Brush style 0 fills with the colour, 1 leaves the inside empty.
struct DrawBrush {
    std::uint32_t colour = 0xFFFFFFu;
    std::int16_t style = 1;
    bool operator==(const DrawBrush&) const = default;
};

struct DrawLine {
    typPoint2D from{};
    typPoint2D to{};
    DrawPen pen{};
    bool operator==(const DrawLine&) const = default;
};

// A closed polygon; the last vertex joins the first.
struct DrawPolygon {
    std::vector<typPoint2D> vertices;
    DrawPen pen{};
    DrawBrush brush{};
    bool operator==(const DrawPolygon&) const = default;
};

// A full circle when isArc is false; otherwise the arc counter-clockwise from
// startAngle to endAngle (radians, 0 along +x, y up). The radius is in
// section metres, or in drawing-frame units when radiusInFrameUnits is set
// (point markers keep their size whatever the scale).
struct DrawCircle {
    typPoint2D centre{};
    double radius = 0.0;
    bool radiusInFrameUnits = false;
    bool isArc = false;
    double startAngle = 0.0;
    double endAngle = 0.0;
    DrawPen pen{};
    DrawBrush brush{};
    bool operator==(const DrawCircle&) const = default;
};

// Text placed at a point: alignment 0 puts the point at the text's left end,
// 1 at its centre (the two the drawing code uses).
struct DrawText {
    typPoint2D at{};
    std::string text; // UTF-8
    std::uint32_t colour = 0;
    std::int16_t alignment = 0;
    float size = 0.0f;
    bool operator==(const DrawText&) const = default;
};

using DrawItem = std::variant<DrawLine, DrawPolygon, DrawCircle, DrawText>;

// One layer of the drawing, painted in the order its items were added.
class DisplayList {
public:
    void add(DrawItem item) { items_.push_back(std::move(item)); }
    void clear() { items_.clear(); }
    void append(const DisplayList& other) { items_.insert(items_.end(), other.items_.begin(), other.items_.end()); }

    const std::vector<DrawItem>& items() const { return items_; }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }

    bool operator==(const DisplayList&) const = default;

private:
    std::vector<DrawItem> items_;
};

} // namespace tarvek::section

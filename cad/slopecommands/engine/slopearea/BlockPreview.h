#pragma once
// The small picture of the current block in the slope-area dialog: the laid
// out chain turned by the block angle and fitted into the control, the
// selected row filled grey with its sides lettered A, B and C; and the
// inverse, the row under a click.
//
// The picture is plain data in the control's pixels (x right, y down, from
// the client area's top-left corner), in the order it is painted: the dialog
// paints it with its own painter, so the rules stay here and are tested
// without a window.

#include "platform/cadcore/CDPoint.h"
#include "platform/cadcore/Geometry.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::cad::slope {

class CTriangleBlock;

// How the picture draws, for the painter.
inline constexpr int kPreviewFillGrey = 192;  // red, green and blue of the selected row's fill
inline constexpr int kPreviewFontHeight = 16; // pixels, bold, face below
inline constexpr int kPreviewFontWidth = 8;   // pixels
inline constexpr const char* kPreviewFontFace = "ＭＳ ゴシック";
// The side letters are pure red on the picture, drawn without a background.

struct PreviewPixel {
    int x = 0;
    int y = 0;
    bool operator==(const PreviewPixel&) const = default;
};

struct PreviewPrimitive {
    enum class Kind {
        // The selected row: the polygon pts[0..3] filled grey, outlined with
        // the pen of `dotted`.
        Fill,
        // A one-pixel black line from pts[0] to pts[1], solid or dotted.
        Line,
        // `text` with its top-left corner at pts[0].
        Text,
    };
    Kind kind = Kind::Line;
    std::array<PreviewPixel, 4> pts{};
    bool dotted = false;
    std::string text;
};

// How model points of the turned copy map to pixels: (width / 2 +
// trunc((x - centre.x) x k), height / 2 - trunc((y - centre.y) x k)), width
// and height those of the client area less a pixel on every side.
struct PreviewMapping {
    int width = 0;
    int height = 0;
    CDPoint centre;
    double k = 0.0;

    PreviewPixel ToPixel(const CDPoint& p) const;
    CDPoint ToModel(int x, int y) const;
};

struct PreviewPicture {
    // The white ground: the client area less a pixel on every side.
    int left = 1;
    int top = 1;
    int width = 0;
    int height = 0;
    // In painting order; empty when there is nothing to draw.
    std::vector<PreviewPrimitive> items;
};

// The mapping for a turned copy in a client area of the given size; none
// when the area has no room or the copy no extent either way (a single point
// has no scale to fit it by). An extent of zero one way is fitted by the
// other alone.
std::optional<PreviewMapping> MakePreviewMapping(const CTriangleBlock& turned, int clientWidth, int clientHeight);

// The picture of the block's rows before `stopIndex` (-1 every row), turned
// by blockAngle about the centre of its extents and fitted into the client
// area.
PreviewPicture MakeBlockPreview(const CTriangleBlock& block, int clientWidth, int clientHeight, int stopIndex = -1);

// The index of the first row of the picture that holds the pixel (x, y), or
// -1 when none does (or the picture draws nothing).
int PickTriangle(const CTriangleBlock& block, int x, int y, int clientWidth, int clientHeight);

} // namespace tarvek::cad::slope

#include "cad/slopecommands/engine/slopearea/BlockPreview.h"

#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvek::cad::slope {
namespace {

bool previewFitsInt(double v)
{
    return std::isfinite(v) && v > static_cast<double>(std::numeric_limits<int>::min()) &&
           v < static_cast<double>(std::numeric_limits<int>::max());
}

// The four pixels of row t, or none when a vertex does not map to a pixel (a
// row whose vertices were never laid out to finite values).
std::optional<std::array<PreviewPixel, 4>> previewRowPixels(const PreviewMapping& map, const CTriangle& t)
{
    std::array<PreviewPixel, 4> p{};
    for (int v = 0; v < 4; ++v) {
        const double dx = (t.pt[v].x - map.centre.x) * map.k;
        const double dy = (t.pt[v].y - map.centre.y) * map.k;
        if (!previewFitsInt(dx) || !previewFitsInt(dy))
            return std::nullopt;
        p[v] = map.ToPixel(t.pt[v]);
    }
    return p;
}

PreviewPrimitive previewLine(PreviewPixel a, PreviewPixel b, bool dotted)
{
    PreviewPrimitive line;
    line.kind = PreviewPrimitive::Kind::Line;
    line.pts[0] = a;
    line.pts[1] = b;
    line.dotted = dotted;
    return line;
}

PreviewPrimitive previewLetter(const char* letter, PreviewPixel a, PreviewPixel b)
{
    PreviewPrimitive text;
    text.kind = PreviewPrimitive::Kind::Text;
    text.pts[0] = PreviewPixel{(a.x + b.x) / 2 - 4, (a.y + b.y) / 2 - 8};
    text.text = letter;
    return text;
}

} // namespace

PreviewPixel PreviewMapping::ToPixel(const CDPoint& p) const
{
    return PreviewPixel{width / 2 + static_cast<int>(std::trunc((p.x - centre.x) * k)),
                        height / 2 - static_cast<int>(std::trunc((p.y - centre.y) * k))};
}

CDPoint PreviewMapping::ToModel(int x, int y) const
{
    return CDPoint(static_cast<double>(x - width / 2) / k + centre.x,
                   static_cast<double>(height / 2 - y) / k + centre.y);
}

std::optional<PreviewMapping> MakePreviewMapping(const CTriangleBlock& turned, int clientWidth, int clientHeight)
{
    PreviewMapping map;
    map.width = clientWidth - 2;
    map.height = clientHeight - 2;
    if (map.width <= 0 || map.height <= 0 || turned.GetSize() == 0)
        return std::nullopt;
    const CVect e = turned.GetBoundRect();
    map.centre = (e.start + e.end) / 2.0;
    const double kx = map.width / (e.end.x - e.start.x);
    const double ky = map.height / (e.end.y - e.start.y);
    map.k = 0.95 * std::min(kx, ky);
    // Zero extents both ways leave an infinite factor (and a NaN for every
    // point on the centre): there is no size to fit, so nothing is drawn.
    if (!std::isfinite(map.k) || !(map.k > 0.0) || !std::isfinite(map.centre.x) || !std::isfinite(map.centre.y))
        return std::nullopt;
    return map;
}

PreviewPicture MakeBlockPreview(const CTriangleBlock& block, int clientWidth, int clientHeight, int stopIndex)
{
    PreviewPicture picture;
    picture.width = std::max(0, clientWidth - 2);
    picture.height = std::max(0, clientHeight - 2);
    if (block.GetSize() == 0)
        return picture;

    const CVect box = block.GetBoundRect();
    const std::unique_ptr<CTriangleBlock> copy = block.MakeRotatedCopy((box.start + box.end) / 2.0, block.blockAngle);
    const std::optional<PreviewMapping> map = MakePreviewMapping(*copy, clientWidth, clientHeight);
    if (!map)
        return picture;

    // The pen stays selected from one row to the next, as the outline of the
    // grey fill shows: solid before the first row, dotted after any row.
    bool dottedPen = false;
    for (int i = 0; i < copy->GetSize() && i != stopIndex; ++i) {
        const CTriangle& t = *copy->GetTriangle(i);
        const auto px = previewRowPixels(*map, t);
        if (!px)
            continue;
        const auto& p = *px;
        const bool selected = i == block.curTriangle;
        if (selected) {
            PreviewPrimitive fill;
            fill.kind = PreviewPrimitive::Kind::Fill;
            fill.pts = p;
            fill.dotted = dottedPen;
            picture.items.push_back(fill);
        }
        // The first row's base is the block's edge: solid. Every later base
        // is the row before's top side and is drawn dotted below.
        if (i == 0)
            picture.items.push_back(previewLine(p[0], p[1], false));
        picture.items.push_back(previewLine(p[1], p[2], false));
        picture.items.push_back(previewLine(p[3] == p[0] ? p[2] : p[3], p[0], false));
        if (i != 0)
            picture.items.push_back(previewLine(p[0], p[1], true));
        picture.items.push_back(previewLine(p[2], p[3], true));
        dottedPen = true;
        if (selected) {
            picture.items.push_back(previewLetter("A", p[0], p[1]));
            picture.items.push_back(previewLetter("B", p[1], p[2]));
            picture.items.push_back(previewLetter("C", p[2], p[3]));
        }
    }
    return picture;
}

int PickTriangle(const CTriangleBlock& block, int x, int y, int clientWidth, int clientHeight)
{
    if (block.GetSize() == 0)
        return -1;
    const CVect box = block.GetBoundRect();
    const std::unique_ptr<CTriangleBlock> copy = block.MakeRotatedCopy((box.start + box.end) / 2.0, block.blockAngle);
    const std::optional<PreviewMapping> map = MakePreviewMapping(*copy, clientWidth, clientHeight);
    if (!map)
        return -1;
    const CDPoint p = map->ToModel(x, y);
    for (int i = 0; i < copy->GetSize(); ++i) {
        if (copy->GetTriangle(i)->IsInside(p) != 0)
            return i;
    }
    return -1;
}

} // namespace tarvek::cad::slope

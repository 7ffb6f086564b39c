#pragma once
// A canvas of pixels for the drawing tests that must see what is on the
// sheet: XOR mode flips the pixels a stroke covers, Final mode sets them. A
// preview drawn twice in XOR leaves the canvas as it was. 10 pixels a
// millimetre, the sheet's origin at the canvas's centre; polylines, arcs and
// polygon outlines are rasterised as thin lines.

#include "platform/cadcore/Canvas.h"

#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace tarvek::cad::test_support {

class RasterCanvas : public Canvas {
public:
    RasterCanvas(int width = 2000, int height = 2000) : w_(width), h_(height), pixels_(width * height, 0) {}

    void SetMode(DrawMode mode) override { mode_ = mode; }
    void SetPen(const CanvasPen&) override {}
    void Polyline(std::span<const CDPoint> points) override
    {
        std::set<std::pair<int, int>> covered;
        for (std::size_t i = 1; i < points.size(); ++i)
            Segment(points[i - 1], points[i], covered);
        Apply(covered);
    }
    void Arc(const CDPoint& centre, double radius, double start, double end) override
    {
        std::set<std::pair<int, int>> covered;
        const int steps = 360;
        CDPoint prev(centre.x + radius * std::cos(start), centre.y + radius * std::sin(start));
        for (int k = 1; k <= steps; ++k) {
            const double a = start + (end - start) * k / steps;
            const CDPoint p(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
            Segment(prev, p, covered);
            prev = p;
        }
        Apply(covered);
    }
    void FillPolygon(std::span<const CDPoint> points, std::uint32_t) override
    {
        std::vector<CDPoint> closed(points.begin(), points.end());
        if (!closed.empty())
            closed.push_back(closed.front());
        Polyline(closed);
    }
    void Text(const CDPoint& origin, std::string_view, std::string_view, double height, double width, double) override
    {
        const CDPoint box[] = {origin, CDPoint(origin.x + width, origin.y),
                               CDPoint(origin.x + width, origin.y + height), CDPoint(origin.x, origin.y + height),
                               origin};
        Polyline(box);
    }
    void Image(std::span<const std::uint8_t>, const CDPoint& lowerLeft, const CDPoint& upperRight) override
    {
        const CDPoint box[] = {lowerLeft, CDPoint(upperRight.x, lowerLeft.y), upperRight,
                               CDPoint(lowerLeft.x, upperRight.y), lowerLeft};
        Polyline(box);
    }

    int SetPixels() const
    {
        int n = 0;
        for (char p : pixels_)
            n += p != 0;
        return n;
    }

    // The whole sheet, to compare before and after.
    const std::vector<char>& Pixels() const { return pixels_; }
    // Whether the pixel under a paper point is set.
    bool IsSet(const CDPoint& p) const
    {
        const auto [x, y] = Pixel(p);
        if (x < 0 || y < 0 || x >= w_ || y >= h_)
            return false;
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)] != 0;
    }

private:
    std::pair<int, int> Pixel(const CDPoint& p) const
    {
        return {static_cast<int>(std::lround(p.x * 10.0)) + w_ / 2, static_cast<int>(std::lround(p.y * 10.0)) + h_ / 2};
    }
    void Segment(const CDPoint& a, const CDPoint& b, std::set<std::pair<int, int>>& covered) const
    {
        auto [x0, y0] = Pixel(a);
        const auto [x1, y1] = Pixel(b);
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            covered.insert({x0, y0});
            if (x0 == x1 && y0 == y1)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    // A stroke covers each of its pixels once, however often its segments
    // meet there, as a device's XOR pen does.
    void Apply(const std::set<std::pair<int, int>>& covered)
    {
        for (const auto& [x, y] : covered) {
            if (x < 0 || y < 0 || x >= w_ || y >= h_)
                continue;
            char& p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)];
            p = mode_ == DrawMode::Xor ? static_cast<char>(p ^ 1) : static_cast<char>(1);
        }
    }

    int w_;
    int h_;
    std::vector<char> pixels_;
    DrawMode mode_ = DrawMode::Final;
};

} // namespace tarvek::cad::test_support

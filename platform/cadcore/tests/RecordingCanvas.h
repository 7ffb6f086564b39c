#pragma once
// A canvas that writes down what it is asked to draw, for the tests of the
// entities' drawing: one line of text per call, coordinates rounded to
// 0.001 mm so that the expected lines can be written by hand.

#include "platform/cadcore/Canvas.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace tarvek::cad::test_support {

class RecordingCanvas : public Canvas {
public:
    std::vector<std::string> calls;
    DrawMode mode = DrawMode::Final;

    static std::string N(double v)
    {
        char buf[64];
        const double r = std::round(v * 1000.0) / 1000.0;
        std::snprintf(buf, sizeof buf, "%.3f", r == 0.0 ? 0.0 : r);
        return buf;
    }
    static std::string P(const CDPoint& p) { return "(" + N(p.x) + "," + N(p.y) + ")"; }

    void SetMode(DrawMode m) override
    {
        mode = m;
        calls.push_back(m == DrawMode::Xor ? "mode xor" : "mode final");
    }
    void SetPen(const CanvasPen& pen) override
    {
        std::string line = "pen " + std::to_string(pen.colour) + " " + N(pen.width);
        for (double d : pen.dashes)
            line += " " + N(d);
        calls.push_back(line);
    }
    void Polyline(std::span<const CDPoint> points) override
    {
        std::string line = "polyline";
        for (const CDPoint& p : points)
            line += " " + P(p);
        calls.push_back(line);
    }
    void Arc(const CDPoint& centre, double radius, double start, double end) override
    {
        calls.push_back("arc " + P(centre) + " r" + N(radius) + " " + N(start) + ".." + N(end));
    }
    void FillPolygon(std::span<const CDPoint> points, std::uint32_t colour) override
    {
        std::string line = "fill " + std::to_string(colour);
        for (const CDPoint& p : points)
            line += " " + P(p);
        calls.push_back(line);
    }
    void Text(const CDPoint& origin, std::string_view text, std::string_view font, double height, double width,
              double angle) override
    {
        calls.push_back("text " + P(origin) + " " + std::string(text) + " " + std::string(font) + " h" + N(height) +
                        " w" + N(width) + " a" + N(angle));
    }
    void SlantedText(const CDPoint& origin, std::string_view text, std::string_view font, double height, double width,
                     double angle, double slant) override
    {
        calls.push_back("text " + P(origin) + " " + std::string(text) + " " + std::string(font) + " h" + N(height) +
                        " w" + N(width) + " a" + N(angle) + " s" + N(slant));
    }
    void Image(std::span<const std::uint8_t> bytes, const CDPoint& lowerLeft, const CDPoint& upperRight) override
    {
        calls.push_back("image " + std::to_string(bytes.size()) + " " + P(lowerLeft) + " " + P(upperRight));
    }

    // What the window behind the canvas answers, set by the test.
    const CLTypeArray* lineTypes = nullptr;
    int colorType = 0;
    const CLTypeArray* GetLineTypeTable() const override { return lineTypes; }
    int GetColorType() const override { return colorType; }
};

} // namespace tarvek::cad::test_support

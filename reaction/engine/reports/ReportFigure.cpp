#include "reaction/engine/reports/ReportFigure.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvek::reaction::bodyreports {

void ReportFigure::Line(FigurePoint from, FigurePoint to, double width, bool dashed)
{
    items_.emplace_back(FigureLine{from, to, {width, dashed}});
}

void ReportFigure::Rect(FigurePoint topLeft, double w, double h, int fill, double width)
{
    FigureShape s;
    s.points = {topLeft, {topLeft.x + w, topLeft.y}, {topLeft.x + w, topLeft.y + h}, {topLeft.x, topLeft.y + h}};
    s.fill = fill;
    s.stroke.width = width;
    s.outline = width > 0;
    items_.emplace_back(std::move(s));
}

void ReportFigure::Circle(FigurePoint centre, double radius, int fill, double width)
{
    FigureShape s;
    s.kind = FigureShape::Kind::Ellipse;
    s.points = {{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}};
    s.fill = fill;
    s.stroke.width = width;
    s.outline = width > 0;
    items_.emplace_back(std::move(s));
}

void ReportFigure::Polygon(std::vector<FigurePoint> points, int fill, bool outline, double width)
{
    FigureShape s;
    s.points = std::move(points);
    s.fill = fill;
    s.outline = outline;
    s.stroke.width = width;
    items_.emplace_back(std::move(s));
}

void ReportFigure::Text(FigurePoint at, std::string text, std::string subscript, double size, FigureAlign horizontal,
                        FigureAlign vertical, bool clear)
{
    items_.emplace_back(FigureText{at, std::move(text), std::move(subscript), size, horizontal, vertical, clear});
}

void ReportFigure::Arrow(FigurePoint from, FigurePoint to, double width)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length <= 0)
        return;
    const double ux = dx / length;
    const double uy = dy / length;
    const double head = std::min(1.8, length * 0.6);
    const FigurePoint base{to.x - ux * head, to.y - uy * head};
    Line(from, base, width);
    Polygon({to,
             {base.x - uy * head * 0.35, base.y + ux * head * 0.35},
             {base.x + uy * head * 0.35, base.y - ux * head * 0.35}},
            0, false);
}

void ReportFigure::Dimension(FigurePoint a, FigurePoint b, std::string label, std::string subscript, FigurePoint side)
{
    const FigurePoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    Arrow(mid, a, 0.18);
    Arrow(mid, b, 0.18);
    const bool horizontal = std::abs(b.y - a.y) < std::abs(b.x - a.x);
    FigureAlign h = FigureAlign::Centre;
    FigureAlign v = FigureAlign::Centre;
    if (horizontal)
        v = side.y < 0 ? FigureAlign::End : FigureAlign::Start;
    else
        h = side.x < 0 ? FigureAlign::End : FigureAlign::Start;
    Text({mid.x + side.x, mid.y + side.y}, std::move(label), std::move(subscript), 2.8, h, v, true);
}

void ReportFigure::Support(FigurePoint at, double size)
{
    Polygon({at, {at.x - size / 2, at.y + size}, {at.x + size / 2, at.y + size}}, 255, true, 0.25);
}

std::vector<std::string> ReportFigure::Labels() const
{
    std::vector<std::string> out;
    for (const FigureItem& item : items_)
        if (const auto* t = std::get_if<FigureText>(&item))
            out.push_back(t->text + t->subscript);
    return out;
}

} // namespace tarvek::reaction::bodyreports

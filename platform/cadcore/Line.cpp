#include "platform/cadcore/Line.h"

#include "common/vb.h"
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Geometry.h"

#include <cmath>
#include <string>

namespace tarvek::cad {

namespace {

void LineRequireIndex(const std::vector<CDPoint>& points, int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= points.size())
        throw CadError(CadError::Kind::InvalidArgument,
                       "CLine: vertex " + std::to_string(i) + " of " + std::to_string(points.size()));
}

// The mirror image of p in the line through a and b.
CDPoint LineMirrorPoint(const CDPoint& p, const CDPoint& a, const CDPoint& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
    const double fx = a.x + t * dx;
    const double fy = a.y + t * dy;
    CDPoint m = p;
    m.SetXY(2.0 * fx - p.x, 2.0 * fy - p.y);
    return m;
}

} // namespace

void CLine::AddPt(const CDPoint& p)
{
    RequireFinite("CLine::AddPt", p);
    points_.push_back(p);
}

const CDPoint& CLine::GetPt(int i) const
{
    LineRequireIndex(points_, i);
    return points_[static_cast<std::size_t>(i)];
}

void CLine::SetPt(int i, const CDPoint& p)
{
    LineRequireIndex(points_, i);
    RequireFinite("CLine::SetPt", p);
    points_[static_cast<std::size_t>(i)] = p;
}

std::optional<CVect> CLine::GetBox() const
{
    if (points_.empty())
        return std::nullopt;
    CVect box = CVect::EmptyBox();
    for (const CDPoint& p : points_)
        box.ExtendBox(p);
    return box;
}

// A move or turn of huge coordinates can overflow: the new vertices are
// checked before any replaces its old one, so a failure changes nothing.
void CLine::Move(const CDPoint& d)
{
    RequireFinite("CLine::Move", d);
    std::vector<CDPoint> moved = points_;
    for (CDPoint& p : moved) {
        p += d;
        RequireFinite("CLine::Move", p);
    }
    points_ = std::move(moved);
}

void CLine::Rotate(const CDPoint& origin, double angle)
{
    RequireFinite("CLine::Rotate", origin);
    RequireFinite("CLine::Rotate", angle);
    std::vector<CDPoint> turned = points_;
    for (CDPoint& p : turned)
        p = cad::Rotate(p, angle, origin);
    points_ = std::move(turned);
}

void CLine::Mirror(const CDPoint& a, const CDPoint& b)
{
    RequireFinite("CLine::Mirror", a);
    RequireFinite("CLine::Mirror", b);
    if (a.x == b.x && a.y == b.y)
        throw CadError(CadError::Kind::InvalidArgument, "CLine::Mirror: the mirror line has no direction");
    std::vector<CDPoint> mirrored = points_;
    for (CDPoint& p : mirrored) {
        p = LineMirrorPoint(p, a, b);
        RequireFinite("CLine::Mirror", p);
    }
    points_ = std::move(mirrored);
}

void CLine::Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    if (points_.size() < 2)
        return;
    canvas.SetMode(mode);
    canvas.SetPen(pen);
    std::vector<CDPoint> moved;
    moved.reserve(points_.size() + 1);
    for (const CDPoint& p : points_)
        moved.push_back(p + offset);
    if (closed_)
        moved.push_back(points_.front() + offset);
    // A closed polygon of a fill colour (an SXF drawing's colour fill) is
    // its area in that colour under its outline; a preview draws the
    // outline alone.
    if (mode == DrawMode::Final && IsPolygon() != 0 && GetFillColor() != -1)
        canvas.FillPolygon(moved, static_cast<std::uint32_t>(GetFillColor()) & 0xFFFFFFu);
    canvas.Polyline(moved);
    if (mode == DrawMode::Final && HasElevation())
        DrawContourNumber(canvas, moved, elevation_, canvas.GetContourNumberHeight(GetLineType()));
}

void CLine::SetElevation(double elevation)
{
    if (!isNotEntered(elevation))
        RequireFinite("CLine::SetElevation", elevation);
    elevation_ = elevation;
}

std::string ContourNumberText(double elevation)
{
    // As the runtime writes a Double: 15 significant digits, so a value
    // read back from a drawing with a stray last bit still reads "0.3".
    return vb::CStr(elevation);
}

void DrawContourNumber(Canvas& canvas, std::span<const CDPoint> drawn, double elevation, double height)
{
    if (!(height > 0.0) || isNotEntered(elevation) || !std::isfinite(elevation) || drawn.size() < 2)
        return;
    double total = 0.0;
    for (std::size_t i = 1; i < drawn.size(); ++i)
        total += Hypot(drawn[i - 1], drawn[i]);
    if (!(total > 0.0))
        return;
    // The segment holding the middle of the length, and the point there.
    double left = total / 2.0;
    std::size_t at = 1;
    for (; at + 1 < drawn.size(); ++at) {
        const double piece = Hypot(drawn[at - 1], drawn[at]);
        if (left <= piece)
            break;
        left -= piece;
    }
    const CDPoint& a = drawn[at - 1];
    const CDPoint& b = drawn[at];
    const double piece = Hypot(a, b);
    const double ux = piece > 0.0 ? (b.x - a.x) / piece : 1.0;
    const double uy = piece > 0.0 ? (b.y - a.y) / piece : 0.0;
    const CDPoint mid(a.x + ux * left, a.y + uy * left);
    const std::string text = ContourNumberText(elevation);
    // The number's characters (digits, sign, point) are all half-width: a
    // row of half the width each.
    const double width = height;
    const double row = static_cast<double>(text.size()) * width / 2.0;
    // The number reads along the line, its centre on the middle point.
    const CDPoint origin(mid.x - ux * row / 2.0 + uy * height / 2.0, mid.y - uy * row / 2.0 - ux * height / 2.0);
    canvas.Text(origin, text, "ＭＳ ゴシック", height, width, std::atan2(uy, ux));
}

double CLine::GetLength() const
{
    double length = 0.0;
    for (std::size_t i = 1; i < points_.size(); ++i)
        length += Hypot(points_[i - 1], points_[i]);
    if (closed_ && points_.size() >= 2)
        length += Hypot(points_.back(), points_.front());
    return length;
}

int CLine::GetOnlineAtDistance(double distance, CDPoint& point) const
{
    RequireFinite("CLine::GetOnlineAtDistance", distance);
    if (points_.empty() || distance < 0.0)
        return -1;
    std::vector<CDPoint> path = points_;
    if (closed_ && path.size() >= 2)
        path.push_back(points_.front());
    double walked = 0.0;
    if (path.size() == 1) {
        if (distance != 0.0)
            return -1;
        point = path.front();
        return 1;
    }
    for (std::size_t i = 1; i < path.size(); ++i) {
        const double seg = Hypot(path[i - 1], path[i]);
        if (walked + seg >= distance) {
            const double t = seg == 0.0 ? 0.0 : (distance - walked) / seg;
            CDPoint p = path[i - 1];
            p.SetXY(path[i - 1].x + t * (path[i].x - path[i - 1].x), path[i - 1].y + t * (path[i].y - path[i - 1].y));
            point = p;
            return 1;
        }
        walked += seg;
    }
    return -1;
}

CDPoint CLine::GetMidPoint() const
{
    if (points_.empty())
        return {};
    CDPoint mid;
    GetOnlineAtDistance(GetLength() / 2.0, mid);
    return mid;
}

} // namespace tarvek::cad

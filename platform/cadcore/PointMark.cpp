/*
 * Keeps a marker as one paper point plus a type and size, and builds the mark's shape afresh at
 * each draw. Moves, turns and mirrorings change the point alone, which is why the mark stays
 * upright. They check their input before assigning, so a refused call leaves the marker as it was.
 */
#include "platform/cadcore/PointMark.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/CurveDetail.h"

#include <array>

namespace tarvek::cad {

void CPointMark::SetMarkSize10(int size10)
{
    // Zero passes and gives a box of no extent.
    if (size10 < 0)
        throw CadError(CadError::Kind::InvalidArgument, "CPointMark::SetMarkSize10: negative size");
    markSize10_ = size10;
}

const CDPoint& CPointMark::GetPoint(int /*index*/) const noexcept
{
    return point_;
}

void CPointMark::SetPoint(int /*index*/, const CDPoint& p)
{
    RequireFinite("CPointMark::SetPoint", p);
    point_ = p;
}

std::optional<CVect> CPointMark::GetBox() const
{
    // Tenths of a millimetre to half the width: 20 gives 1.0, so the box is 2 mm wide.
    const double h = markSize10_ / 20.0;
    return CVect(point_.x - h, point_.y - h, point_.x + h, point_.y + h);
}

void CPointMark::Move(const CDPoint& d)
{
    RequireFinite("CPointMark::Move", d);
    point_ += d;
}

void CPointMark::Rotate(const CDPoint& origin, double angle)
{
    RequireFinite("CPointMark::Rotate", origin);
    RequireFinite("CPointMark::Rotate", angle);
    // The cad:: is needed: inside the class, the member Rotate hides the free function.
    point_ = cad::Rotate(point_, angle, origin);
}

void CPointMark::Mirror(const CDPoint& a, const CDPoint& b)
{
    curve_detail::RequireMirrorLine("CPointMark::Mirror", a, b);
    point_ = curve_detail::MirrorPoint(point_, a, b);
}

void CPointMark::Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    canvas.SetMode(mode);
    canvas.SetPen(pen);
    const double h = markSize10_ / 20.0;
    const double x = point_.x + offset.x;
    const double y = point_.y + offset.y;
    // The fifth corner repeats the first so that the polyline closes; the fill takes only the
    // first four.
    const std::array<CDPoint, 5> square{CDPoint(x - h, y - h), CDPoint(x + h, y - h), CDPoint(x + h, y + h),
                                        CDPoint(x - h, y + h), CDPoint(x - h, y - h)};
    switch (markType_) {
    case 1: {
        const std::array<CDPoint, 2> rising{CDPoint(x - h, y - h), CDPoint(x + h, y + h)};
        const std::array<CDPoint, 2> falling{CDPoint(x - h, y + h), CDPoint(x + h, y - h)};
        canvas.Polyline(rising);
        canvas.Polyline(falling);
        break;
    }
    case 2:
        canvas.Arc(CDPoint(x, y), h, 0.0, curve_detail::kTwoPi);
        break;
    case 3:
        canvas.Polyline(square);
        break;
    case 4:
        canvas.FillPolygon(std::span<const CDPoint>(square.data(), 4), pen.colour);
        break;
    // Type 0 lands here together with unknown types, since SetMarkType accepts any number.
    default: {
        const std::array<CDPoint, 2> level{CDPoint(x - h, y), CDPoint(x + h, y)};
        const std::array<CDPoint, 2> upright{CDPoint(x, y - h), CDPoint(x, y + h)};
        canvas.Polyline(level);
        canvas.Polyline(upright);
        break;
    }
    }
}

} // namespace tarvek::cad

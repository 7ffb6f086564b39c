#include "platform/cadhost/forms/ViewCanvas.h"

#include "common/basUnicode.h"
#include "common/forms/QtText.h"

#include <QByteArrayView>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvek::cad {

namespace {

// The farthest an arc's chords may stray from the circle on the device: a
// quarter pixel, so the polygon rasterises as the circle would.
constexpr double kViewCanvasChordPixels = 0.25;
constexpr int kViewCanvasMaxArcSegments = 4096;

QColor viewCanvasColour(std::uint32_t colourRef)
{
    return QColor(static_cast<int>(colourRef & 0xFFu), static_cast<int>((colourRef >> 8) & 0xFFu),
                  static_cast<int>((colourRef >> 16) & 0xFFu));
}

bool viewCanvasFinite(const CDPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

const QImage& ViewImageCache::Decode(std::span<const std::uint8_t> bytes)
{
    const QByteArrayView view(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    const quint64 key = static_cast<quint64>(qHash(view)) ^ (static_cast<quint64>(bytes.size()) * 0x9E3779B97F4A7C15ull);
    auto it = images_.find(key);
    if (it == images_.end()) {
        // Bounded: a drawing full of distinct images must not keep them all
        // decoded.
        if (images_.size() >= 256)
            images_.clear();
        it = images_.insert(key, QImage::fromData(view));
    }
    return *it;
}

ViewCanvas::ViewCanvas(QImage& target, const CViewInfo& view, const CLTypeArray* lineTypes, ViewImageCache* images)
    : target_(target), view_(view), lineTypes_(lineTypes), images_(images), offset_(DeviceOffset(view))
{
}

ViewCanvas::~ViewCanvas()
{
    Flush();
}

void ViewCanvas::SetClip(const QRect& clip)
{
    Flush();
    clip_ = clip;
    clipped_ = true;
}

void ViewCanvas::Flush()
{
    if (!painter_)
        return;
    FlushBatch();
    painter_->end();
    painter_.reset();
}

QPainter& ViewCanvas::Painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&target_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_->setCompositionMode(mode_ == DrawMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                            : QPainter::CompositionMode_SourceOver);
        if (clipped_)
            painter_->setClipRect(clip_);
    }
    return *painter_;
}

void ViewCanvas::SetMode(DrawMode mode)
{
    if (mode == mode_)
        return;
    FlushBatch();
    mode_ = mode;
    if (painter_)
        painter_->setCompositionMode(mode_ == DrawMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                            : QPainter::CompositionMode_SourceOver);
}

void ViewCanvas::SetPen(const CanvasPen& pen)
{
    const double zoom = view_.GetZoom();
    const QColor colour = viewCanvasColour(pen.colour);
    const double widthPx = std::isfinite(pen.width) && pen.width > 0.0 ? pen.width * zoom : 0.0;
    const bool wide = widthPx >= 1.5;
    QVector<qreal> pattern;
    if (!pen.dashes.empty()) {
        double period = 0.0;
        for (double d : pen.dashes)
            period += std::isfinite(d) && d > 0.0 ? d : 0.0;
        if (period * zoom >= 2.0) {
            // QPen counts dashes in pen widths; an odd count repeats, as a
            // pattern of dash, gap, dash runs on with a gap.
            const double unit = wide ? widthPx : 1.0;
            for (int round = 0; round < (pen.dashes.size() % 2 == 1 ? 2 : 1); ++round)
                for (double d : pen.dashes)
                    pattern.append(std::max(std::isfinite(d) && d > 0.0 ? d * zoom / unit : 0.0, 0.01));
        }
    }
    if (colour == colour_ && wide == wide_ && (!wide || widthPx == widthPx_) && pattern == dashPattern_)
        return;
    FlushBatch();
    colour_ = colour;
    widthPx_ = widthPx;
    wide_ = wide;
    dashPattern_ = std::move(pattern);
}

QPointF ViewCanvas::DeviceOffset(const CViewInfo& view)
{
    const double zoom = view.GetZoom();
    const CDPoint& o = view.GetOrigin();
    return QPointF(std::round((view.GetClientWidth() / 2.0 - o.x * zoom) * 256.0) / 256.0,
                   std::round((view.GetClientHeight() / 2.0 + o.y * zoom) * 256.0) / 256.0);
}

QPointF ViewCanvas::ToDevice(const CDPoint& p) const
{
    const double zoom = view_.GetZoom();
    return QPointF(p.x * zoom + offset_.x(), offset_.y() - p.y * zoom);
}

void ViewCanvas::FlushBatch()
{
    if (!painter_ || (lines_.isEmpty() && dots_.isEmpty() && path_.isEmpty())) {
        lines_.clear();
        dots_.clear();
        return;
    }
    QPainter& p = *painter_;
    p.setBrush(Qt::NoBrush);
    if (!lines_.isEmpty()) {
        // A flat cap leaves out a segment's last pixel, so the segments of a
        // polyline meet without XOR-ing their shared pixel away.
        QPen pen(colour_, 0.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.drawLines(lines_);
        lines_.clear();
    }
    if (!path_.isEmpty()) {
        QPen pen(colour_, wide_ ? widthPx_ : 0.0, Qt::SolidLine, wide_ ? Qt::RoundCap : Qt::FlatCap,
                 wide_ ? Qt::RoundJoin : Qt::MiterJoin);
        pen.setCosmetic(!wide_);
        if (!dashPattern_.isEmpty())
            pen.setDashPattern(dashPattern_);
        p.setPen(pen);
        p.drawPath(path_);
        path_.clear();
    }
    if (!dots_.isEmpty()) {
        QPen pen(colour_, 0.0);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.drawPoints(dots_.constData(), static_cast<int>(dots_.size()));
        dots_.clear();
    }
}

void ViewCanvas::Dot(const QPointF& p)
{
    Painter();
    dots_.append(p);
}

void ViewCanvas::AddPolyline(const QPointF* points, std::size_t count)
{
    if (count < 2)
        return;
    Painter();
    double minX = points[0].x();
    double maxX = minX;
    double minY = points[0].y();
    double maxY = minY;
    for (std::size_t i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x());
        maxX = std::max(maxX, points[i].x());
        minY = std::min(minY, points[i].y());
        maxY = std::max(maxY, points[i].y());
    }
    if (maxX - minX < 1.0 && maxY - minY < 1.0) {
        dots_.append(QPointF((minX + maxX) / 2.0, (minY + maxY) / 2.0));
        return;
    }
    if (!wide_ && dashPattern_.isEmpty()) {
        for (std::size_t i = 1; i < count; ++i)
            lines_.append(QLineF(points[i - 1], points[i]));
        return;
    }
    path_.moveTo(points[0]);
    for (std::size_t i = 1; i < count; ++i)
        path_.lineTo(points[i]);
}

void ViewCanvas::Polyline(std::span<const CDPoint> points)
{
    scratch_.clear();
    for (const CDPoint& p : points)
        if (viewCanvasFinite(p))
            scratch_.push_back(ToDevice(p));
    if (scratch_.size() == 1)
        Dot(scratch_.front());
    else
        AddPolyline(scratch_.data(), scratch_.size());
}

void ViewCanvas::Arc(const CDPoint& centre, double radius, double start, double end)
{
    if (!viewCanvasFinite(centre) || !std::isfinite(radius) || !std::isfinite(start) || !std::isfinite(end) ||
        radius <= 0.0)
        return;
    const double r = radius * view_.GetZoom();
    const QPointF c = ToDevice(centre);
    if (2.0 * r < 1.0) {
        Dot(c);
        return;
    }
    const double sweep = end - start;
    const double step = r > kViewCanvasChordPixels ? 2.0 * std::acos(1.0 - kViewCanvasChordPixels / r) : sweep;
    const int n = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / step)), 2, kViewCanvasMaxArcSegments);
    scratch_.resize(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k <= n; ++k) {
        const double a = start + sweep * k / n;
        scratch_[static_cast<std::size_t>(k)] = QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    }
    AddPolyline(scratch_.data(), scratch_.size());
}

void ViewCanvas::FillPolygon(std::span<const CDPoint> points, std::uint32_t colour)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const CDPoint& p : points)
        if (viewCanvasFinite(p))
            polygon.append(ToDevice(p));
    if (polygon.size() < 3)
        return;
    const QRectF box = polygon.boundingRect();
    QPainter& p = Painter();
    FlushBatch();
    if (box.width() < 1.0 && box.height() < 1.0) {
        QPen pen(viewCanvasColour(colour), 0.0);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.drawPoint(box.center());
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(viewCanvasColour(colour));
    p.drawPolygon(polygon, Qt::OddEvenFill);
    p.setBrush(Qt::NoBrush);
}

void ViewCanvas::Text(const CDPoint& origin, std::string_view text, std::string_view font, double height, double width,
                      double angle)
{
    if (!viewCanvasFinite(origin) || !std::isfinite(height) || !std::isfinite(width) || !std::isfinite(angle) ||
        text.empty())
        return;
    const double zoom = view_.GetZoom();
    const double heightPx = std::abs(height) * zoom;
    const double lengthPx = basUnicode::AnsiLen(text) * std::abs(width) * zoom;
    const QPointF at = ToDevice(origin);
    if (heightPx < 1.0 && lengthPx < 1.0) {
        Dot(at);
        return;
    }
    if (heightPx < kGreekPixels) {
        // Half way up the row, where the eye expects the text's weight.
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const QPointF mid(-s * heightPx / 2.0, -c * heightPx / 2.0);
        const QPointF ends[2] = {at + mid, at + mid + QPointF(c * lengthPx, -s * lengthPx)};
        AddPolyline(ends, 2);
        return;
    }
    QPainter& p = Painter();
    FlushBatch();
    const QString family = forms::qs(font);
    auto it = fonts_.find(family);
    if (it == fonts_.end()) {
        QFont f(family);
        f.setStyleStrategy(QFont::NoAntialias);
        it = fonts_.insert(family, f);
    }
    QFont f = *it;
    // The glyphs are drawn at a fixed size and stretched to the text's box:
    // the row is as long as its half-width cells say, whatever the font.
    constexpr int kBasePixels = 48;
    f.setPixelSize(kBasePixels);
    const QFontMetricsF metrics(f);
    const QString q = forms::qs(text);
    const double advance = metrics.horizontalAdvance(q);
    const double cell = metrics.ascent() + metrics.descent();
    if (advance <= 0.0 || cell <= 0.0)
        return;
    p.save();
    p.setFont(f);
    p.setPen(QPen(colour_));
    p.translate(at);
    p.rotate(-angle * 180.0 / std::numbers::pi);
    p.scale(lengthPx > 0.0 ? lengthPx / advance : heightPx / cell, heightPx / cell);
    p.drawText(QPointF(0.0, -metrics.descent()), q);
    p.restore();
}

void ViewCanvas::Image(std::span<const std::uint8_t> bytes, const CDPoint& lowerLeft, const CDPoint& upperRight)
{
    if (!viewCanvasFinite(lowerLeft) || !viewCanvasFinite(upperRight))
        return;
    const QPointF a = ToDevice(lowerLeft);
    const QPointF b = ToDevice(upperRight);
    const QRectF box = QRectF(a, b).normalized();
    if (box.width() < 1.0 && box.height() < 1.0) {
        Dot(box.center());
        return;
    }
    QPainter& p = Painter();
    FlushBatch();
    QImage decoded;
    const QImage* image = nullptr;
    if (images_ != nullptr) {
        image = &images_->Decode(bytes);
    } else {
        decoded = QImage::fromData(
            QByteArrayView(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
        image = &decoded;
    }
    if (image->isNull()) {
        // A picture that will not decode still shows where it stands.
        const QPointF corners[5] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(),
                                    box.topLeft()};
        AddPolyline(corners, 5);
        const QPointF cross1[2] = {box.topLeft(), box.bottomRight()};
        const QPointF cross2[2] = {box.topRight(), box.bottomLeft()};
        AddPolyline(cross1, 2);
        AddPolyline(cross2, 2);
        return;
    }
    p.drawImage(box, *image);
}

} // namespace tarvek::cad

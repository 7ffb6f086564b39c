#include "anchorcalc/forms/QtDrawSurface.h"

#include "platform/widgets/VbColor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QWidget>

namespace tarvek::anchor::forms {

namespace {

constexpr double kTwips = widgets::kTwipsPerPixel;

QPointF toPixels(double x, double y)
{
    return {x / kTwips, y / kTwips};
}

QRectF toPixels(double x1, double y1, double x2, double y2)
{
    return QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
}

QColor toColour(std::int32_t colour)
{
    return widgets::fromVbColor(static_cast<std::uint32_t>(colour));
}

Qt::PenStyle toPenStyle(std::int16_t style)
{
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

QString toText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QtDrawSurface::QtDrawSurface(QPainter& painter, const QFont& font)
    : painter_(painter), font_(font)
{
}

double QtDrawSurface::TextWidth(std::string_view text) const
{
    return QFontMetricsF(font_).horizontalAdvance(toText(text)) * kTwips;
}

double QtDrawSurface::TextHeight(std::string_view) const
{
    return QFontMetricsF(font_).height() * kTwips;
}

void QtDrawSurface::usePen(std::int32_t colour)
{
    QPen pen(toColour(colour));
    pen.setStyle(toPenStyle(lineStyle_));
    pen.setWidth(lineWidth_ > 1 ? lineWidth_ : 0);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

void QtDrawSurface::DrawLine(double x1, double y1, double x2, double y2, std::int32_t colour)
{
    usePen(colour);
    painter_.drawLine(toPixels(x1, y1), toPixels(x2, y2));
}

void QtDrawSurface::DrawBox(double x1, double y1, double x2, double y2, std::int32_t colour)
{
    usePen(colour);
    painter_.drawRect(toPixels(x1, y1, x2, y2));
}

void QtDrawSurface::FillBox(double x1, double y1, double x2, double y2, std::int32_t colour)
{
    painter_.fillRect(toPixels(x1, y1, x2, y2), toColour(colour));
}

void QtDrawSurface::SetCurrentPosition(double x, double y)
{
    x_ = x;
    y_ = y;
}

void QtDrawSurface::Print(std::string_view text)
{
    painter_.setFont(font_);
    painter_.setPen(toColour(fore_));
    const QFontMetricsF metrics(font_);
    const QPointF origin = toPixels(x_, y_);
    painter_.drawText(QPointF(origin.x(), origin.y() + metrics.ascent()), toText(text));
    y_ += metrics.height() * kTwips;
}

void QtDrawLabel::Move(double left, double top)
{
    label_.move(widgets::twipsToPixels(left), widgets::twipsToPixels(top));
}

double QtDrawLabel::Left() const
{
    return widgets::pixelsToTwips(label_.x());
}

double QtDrawLabel::Top() const
{
    return widgets::pixelsToTwips(label_.y());
}

double QtDrawLabel::Width() const
{
    return widgets::pixelsToTwips(label_.width());
}

double QtDrawLabel::Height() const
{
    return widgets::pixelsToTwips(label_.height());
}

} // namespace tarvek::anchor::forms

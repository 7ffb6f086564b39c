#include "main/section/forms/SectionPartners.h"

#include "common/forms/QtText.h"
#include "platform/widgets/VbColor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

namespace tarvek::section {

namespace {

Qt::PenStyle QtPenStyle(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash:
        return Qt::DashLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::DashDot:
    case PenStyle::Axis:
        return Qt::DashDotLine;
    case PenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case PenStyle::Invisible:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

QPen QtPen(const DrawPen& pen)
{
    QPen p(widgets::fromVbColor(pen.colour));
    p.setStyle(QtPenStyle(pen.style));
    p.setWidthF(1.0);
    return p;
}

QBrush QtBrush(const DrawBrush& brush)
{
    return brush.style == 0 ? QBrush(widgets::fromVbColor(brush.colour)) : QBrush(Qt::NoBrush);
}

} // namespace

LayerCanvas::LayerCanvas(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setMinimumSize(200, 200);
}

void LayerCanvas::setLayers(std::vector<const DisplayList*> layers)
{
    layers_ = std::move(layers);
    update();
}

void LayerCanvas::setTransform(const SectionViewTransform& transform)
{
    transform_ = transform;
    update();
}

void LayerCanvas::setZoom(int percent)
{
    zoom_ = std::max(100, percent);
    update();
}

double LayerCanvas::pageSide() const
{
    return FitViewPageSide(width(), height()) * zoom_ / 100.0;
}

QPointF LayerCanvas::frameToWidget(double fx, double fy) const
{
    const double side = pageSide();
    const double left = (width() - side) / 2.0;
    const double top = (height() - side) / 2.0;
    return {left + (fx - kFrameBox.Left) / kFrameBox.Width * side,
            top + (fy - kFrameBox.Top) / kFrameBox.Height * side};
}

QPointF LayerCanvas::toWidget(const typPoint2D& point) const
{
    return frameToWidget(transform_.ToDrawX(point.X), transform_.ToDrawY(point.Y));
}

typPoint2D LayerCanvas::toSection(const QPointF& position) const
{
    const double side = pageSide();
    const double left = (width() - side) / 2.0;
    const double top = (height() - side) / 2.0;
    const double fx = (position.x() - left) / side * kFrameBox.Width + kFrameBox.Left;
    const double fy = (position.y() - top) / side * kFrameBox.Height + kFrameBox.Top;
    return {transform_.ToWorldX(fx), transform_.ToWorldY(fy)};
}

void LayerCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double pixelsPerFrameUnit = pageSide() / kFrameBox.Width;
    QFont font = painter.font();
    for (const DisplayList* layer : layers_) {
        if (layer == nullptr)
            continue;
        for (const DrawItem& item : layer->items()) {
            if (const auto* line = std::get_if<DrawLine>(&item)) {
                painter.setPen(QtPen(line->pen));
                painter.drawLine(toWidget(line->from), toWidget(line->to));
            } else if (const auto* polygon = std::get_if<DrawPolygon>(&item)) {
                QPolygonF shape;
                for (const typPoint2D& v : polygon->vertices)
                    shape << toWidget(v);
                painter.setPen(QtPen(polygon->pen));
                painter.setBrush(QtBrush(polygon->brush));
                painter.drawPolygon(shape);
            } else if (const auto* circle = std::get_if<DrawCircle>(&item)) {
                const QPointF c = toWidget(circle->centre);
                const double r = circle->radiusInFrameUnits ? circle->radius * pixelsPerFrameUnit
                                                            : circle->radius * transform_.Scale * pixelsPerFrameUnit;
                painter.setPen(QtPen(circle->pen));
                const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
                if (!circle->isArc) {
                    painter.setBrush(QtBrush(circle->brush));
                    painter.drawEllipse(box);
                } else {
                    painter.setBrush(Qt::NoBrush);
                    const double start = circle->startAngle * 180.0 / std::numbers::pi;
                    double span = (circle->endAngle - circle->startAngle) * 180.0 / std::numbers::pi;
                    if (span < 0)
                        span += 360.0;
                    painter.drawArc(box, static_cast<int>(std::lround(start * 16)),
                                    static_cast<int>(std::lround(span * 16)));
                }
            } else if (const auto* text = std::get_if<DrawText>(&item)) {
                const double size = text->size > 0 ? text->size * pixelsPerFrameUnit : 10.0;
                font.setPixelSize(std::max(6, static_cast<int>(std::lround(size))));
                painter.setFont(font);
                painter.setPen(widgets::fromVbColor(text->colour));
                const QString s = tarvek::forms::qs(text->text);
                const QPointF at = toWidget(text->at);
                const double w = painter.fontMetrics().horizontalAdvance(s);
                const double x = text->alignment == 1 ? at.x() - w / 2.0 : at.x();
                painter.drawText(QPointF(x, at.y()), s);
            }
        }
    }
}

void LayerCanvas::mousePressEvent(QMouseEvent* event)
{
    const typPoint2D p = toSection(event->position());
    emit pressed(p.X, p.Y, event->button(), event->modifiers());
}

void LayerCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    const typPoint2D p = toSection(event->position());
    emit released(p.X, p.Y, event->button());
}

void LayerCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const typPoint2D p = toSection(event->position());
    emit moved(p.X, p.Y);
}

StrataCheck NoStrataRecognised(const SlopeSection& section, bool, DisplayList& strata)
{
    strata.clear();
    StrataCheck check;
    if (section.SectionLineCounts[kGroundSurfaceLine] < 2) {
        check.Message = "地表線が入力されていません。";
        check.Tab = SectionTab::Ground;
        return check;
    }
    check.MouseInputOff = true;
    return check;
}

} // namespace tarvek::section

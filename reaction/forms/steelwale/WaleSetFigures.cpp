#include "reaction/forms/steelwale/WaleSetFigures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tarvek::reaction::forms::walefigures {

namespace {

constexpr int kWidth = 220;
constexpr int kHeight = 110;

QImage Canvas(int width = kWidth, int height = kHeight)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void Support(QPainter& p, QPointF at)
{
    QPolygonF t;
    t << at << at + QPointF(-6, 10) << at + QPointF(6, 10);
    p.drawPolygon(t);
}

} // namespace

QImage LoadModelPicture(std::int16_t kind)
{
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    const double y = 62;
    p.drawLine(QPointF(15, y), QPointF(205, y)); // the wale
    if (kind == 0) {
        // Anchors as supports at equal spacing, the ground's reaction as a
        // uniform load along the whole wale.
        for (double x : {45.0, 110.0, 175.0})
            Support(p, QPointF(x, y));
        p.setPen(QPen(QColor(0, 70, 160), 1));
        for (double x = 20; x <= 200; x += 12)
            Arrow(p, QPointF(x, 30), QPointF(x, y - 2));
        p.drawLine(QPointF(20, 30), QPointF(200, 30));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 8, kWidth, 18), Qt::AlignCenter, QStringLiteral("w"));
    } else {
        // Two piles carry the wale, the anchor force acts between them.
        Support(p, QPointF(40, y));
        Support(p, QPointF(180, y));
        p.setPen(QPen(QColor(160, 40, 0), 2));
        Arrow(p, QPointF(95, 18), QPointF(95, y - 2));
        p.setPen(Qt::black);
        p.drawText(QRectF(100, 14, 40, 18), Qt::AlignLeft, QStringLiteral("P"));
        p.drawLine(QPointF(40, 92), QPointF(180, 92));
        p.drawText(QRectF(40, 92, 55, 16), Qt::AlignCenter, QStringLiteral("a"));
        p.drawText(QRectF(95, 92, 85, 16), Qt::AlignCenter, QStringLiteral("b"));
    }
    return image;
}

QImage WaleSetPicture(std::int16_t kouzai)
{
    QImage image = Canvas(150, 170);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(210, 210, 210));
    const auto member = [&](double top) {
        // Seen along the wale: an H lies on its side (flanges upright), a
        // channel with its back to the wall.
        if (kouzai == 1) {
            QPainterPath c;
            c.moveTo(40, top);
            c.lineTo(100, top);
            c.lineTo(100, top + 8);
            c.lineTo(48, top + 8);
            c.lineTo(48, top + 32);
            c.lineTo(100, top + 32);
            c.lineTo(100, top + 40);
            c.lineTo(40, top + 40);
            c.closeSubpath();
            p.drawPath(c);
        } else {
            p.drawRect(QRectF(40, top, 8, 40));
            p.drawRect(QRectF(92, top, 8, 40));
            p.drawRect(QRectF(48, top + 17, 44, 6));
        }
    };
    member(15);
    member(110);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(160, 40, 0), 2));
    Arrow(p, QPointF(15, 60), QPointF(130, 100)); // the anchor between the wales
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(125, 35), QPointF(125, 130));
    p.drawText(QRectF(128, 60, 20, 16), QStringLiteral("n"));
    p.drawText(QRectF(128, 100, 20, 16), QStringLiteral("m"));
    return image;
}

QImage FadeCover()
{
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(212, 208, 200));
    return image;
}

void Arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << to << to - u * 7 + n * 3.5 << to - u * 7 - n * 3.5;
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

} // namespace tarvek::reaction::forms::walefigures

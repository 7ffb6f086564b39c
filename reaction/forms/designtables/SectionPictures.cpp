#include "reaction/forms/designtables/SectionPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace tarvek::reaction::forms {

namespace {

constexpr int kWidth = 260;
constexpr int kHeight = 170;

// A dimension line between two points with its symbol beside the middle.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& symbol, QPointF textOffset)
{
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length > 0) {
        const QPointF u = d / length;
        const QPointF n(-u.y(), u.x());
        for (const auto& [tip, dir] : {std::pair{a, u}, std::pair{b, -u}}) {
            const QPointF back = tip + dir * 6.0;
            p.drawLine(tip, back + n * 3.0);
            p.drawLine(tip, back - n * 3.0);
        }
    }
    const QPointF mid = (a + b) / 2.0 + textOffset;
    p.drawText(QRectF(mid.x() - 20, mid.y() - 9, 40, 18), Qt::AlignCenter, symbol);
}

void label(QPainter& p, QPointF at, const QString& text)
{
    p.drawText(QRectF(at.x() - 20, at.y() - 9, 40, 18), Qt::AlignCenter, text);
}

QPainterPath hSection(double x, double y, double h, double b, double tw, double tf, double r)
{
    const double cx = x + b / 2;
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + b, y);
    path.lineTo(x + b, y + tf);
    path.lineTo(cx + tw / 2 + r, y + tf);
    path.quadTo(cx + tw / 2, y + tf, cx + tw / 2, y + tf + r);
    path.lineTo(cx + tw / 2, y + h - tf - r);
    path.quadTo(cx + tw / 2, y + h - tf, cx + tw / 2 + r, y + h - tf);
    path.lineTo(x + b, y + h - tf);
    path.lineTo(x + b, y + h);
    path.lineTo(x, y + h);
    path.lineTo(x, y + h - tf);
    path.lineTo(cx - tw / 2 - r, y + h - tf);
    path.quadTo(cx - tw / 2, y + h - tf, cx - tw / 2, y + h - tf - r);
    path.lineTo(cx - tw / 2, y + tf + r);
    path.quadTo(cx - tw / 2, y + tf, cx - tw / 2 - r, y + tf);
    path.lineTo(x, y + tf);
    path.closeSubpath();
    return path;
}

void drawHSection(QPainter& p)
{
    const double x = 70, y = 30, h = 120, b = 110, tw = 10, tf = 14, r = 8;
    p.setBrush(QColor(200, 200, 200));
    p.drawPath(hSection(x, y, h, b, tw, tf, r));
    p.setBrush(Qt::NoBrush);
    dimension(p, {x - 18, y}, {x - 18, y + h}, QStringLiteral("H"), {-12, 0});
    dimension(p, {x, y - 14}, {x + b, y - 14}, QStringLiteral("B"), {0, -10});
    dimension(p, {x + b + 18, y}, {x + b + 18, y + tf}, QStringLiteral("t2"), {16, 0});
    const double cx = x + b / 2;
    dimension(p, {cx - tw / 2, y + h / 2}, {cx + tw / 2, y + h / 2}, QString(), {0, 0});
    label(p, {cx + tw / 2 + 26, y + h / 2}, QStringLiteral("t1"));
    label(p, {cx + tw / 2 + r + 14, y + h - tf - r - 10}, QStringLiteral("r"));
}

void drawChannel(QPainter& p)
{
    const double x = 90, y = 30, h = 120, b = 70, tw = 12, tf = 14, r1 = 10, r2 = 5;
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + b - r2, y);
    path.quadTo(x + b, y, x + b, y + r2);
    path.lineTo(x + b, y + tf);
    path.lineTo(x + tw + r1, y + tf + 3);
    path.quadTo(x + tw, y + tf + 3, x + tw, y + tf + 3 + r1);
    path.lineTo(x + tw, y + h - tf - 3 - r1);
    path.quadTo(x + tw, y + h - tf - 3, x + tw + r1, y + h - tf - 3);
    path.lineTo(x + b, y + h - tf);
    path.lineTo(x + b, y + h - r2);
    path.quadTo(x + b, y + h, x + b - r2, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    p.setBrush(QColor(200, 200, 200));
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
    dimension(p, {x - 18, y}, {x - 18, y + h}, QStringLiteral("H"), {-12, 0});
    dimension(p, {x, y - 14}, {x + b, y - 14}, QStringLiteral("B"), {0, -10});
    dimension(p, {x + b + 18, y + h - tf}, {x + b + 18, y + h}, QStringLiteral("t2"), {16, 0});
    dimension(p, {x, y + h / 2}, {x + tw, y + h / 2}, QString(), {0, 0});
    label(p, {x + tw + 20, y + h / 2}, QStringLiteral("t1"));
    label(p, {x + tw + r1 + 16, y + tf + r1 + 12}, QStringLiteral("r1"));
    label(p, {x + b + 14, y + 4}, QStringLiteral("r2"));
}

void drawAngle(QPainter& p)
{
    const double x = 80, y = 20, h = 110, b = 120, t = 14;
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + t, y);
    path.lineTo(x + t, y + h - t);
    path.lineTo(x + b, y + h - t);
    path.lineTo(x + b, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    p.setBrush(QColor(200, 200, 200));
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
    dimension(p, {x - 18, y}, {x - 18, y + h}, QStringLiteral("H"), {-12, 0});
    dimension(p, {x, y + h + 14}, {x + b, y + h + 14}, QStringLiteral("B"), {0, 10});
    dimension(p, {x + b + 14, y + h - t}, {x + b + 14, y + h}, QStringLiteral("t"), {12, 0});
    // The half marks: the middles of the legs' lengths.
    QPen dashed = p.pen();
    dashed.setStyle(Qt::DashLine);
    p.save();
    p.setPen(dashed);
    p.drawLine(QPointF(x - 8, y + h / 2), QPointF(x + t + 8, y + h / 2));
    p.drawLine(QPointF(x + b / 2, y + h - t - 8), QPointF(x + b / 2, y + h + 8));
    p.restore();
    label(p, {x + t + 24, y + h / 2}, QStringLiteral("H/2"));
    label(p, {x + b / 2 + 4, y + h - t - 18}, QStringLiteral("B/2"));
}

} // namespace

QPixmap DrawTablePicture(TablePicture picture)
{
    if (picture == TablePicture::None)
        return {};
    QPixmap pixmap(kWidth, kHeight);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    switch (picture) {
    case TablePicture::HSection:
        drawHSection(p);
        break;
    case TablePicture::Channel:
        drawChannel(p);
        break;
    case TablePicture::Angle:
        drawAngle(p);
        break;
    case TablePicture::None:
        break;
    }
    return pixmap;
}

} // namespace tarvek::reaction::forms

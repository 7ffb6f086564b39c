#include "reaction/forms/calc/BeamPlanFigure.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace tarvek::reaction::forms {

using beamdialog::BeamFamily;

// The plan figures: a frame or plate with its anchors, spans and overhangs
// (image 1, the support model), or the part around one anchor (image 2).
void DrawBeamPlan(QPainter& p, const QRectF& r, int image, BeamFamily family)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = r.adjusted(20, 14, -20, -20);
    p.setPen(QPen(Qt::black, 1));
    const bool plate = family != BeamFamily::CribFrame;
    if (image == 2 || family == BeamFamily::CrossBlock || family == BeamFamily::FlatPlateBlock) {
        const QPointF c = area.center();
        const double half = std::min(area.width(), area.height()) / 2.0;
        if (family == BeamFamily::CrossBlock) {
            const double arm = half / 3.0;
            p.drawRect(QRectF(c.x() - half, c.y() - arm, 2 * half, 2 * arm));
            p.drawRect(QRectF(c.x() - arm, c.y() - half, 2 * arm, 2 * half));
        } else if (plate) {
            p.setPen(QPen(Qt::black, 1, image == 2 ? Qt::DashLine : Qt::SolidLine));
            p.drawRect(QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half));
            p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
            p.drawLine(QPointF(c.x() - half, c.y()), QPointF(c.x() + half, c.y()));
            p.drawLine(QPointF(c.x(), c.y() - half), QPointF(c.x(), c.y() + half));
        } else {
            p.drawLine(QPointF(c.x() - half, c.y()), QPointF(c.x() + half, c.y()));
            p.drawLine(QPointF(c.x(), c.y() - half), QPointF(c.x(), c.y() + half));
        }
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        p.drawEllipse(c, 3, 3);
        p.setBrush(Qt::NoBrush);
        p.drawText(QPointF(c.x() - half / 2 - 6, c.y() + half + 14), QStringLiteral("la"));
        p.drawText(QPointF(c.x() + half / 2 - 6, c.y() + half + 14), QStringLiteral("lb"));
        p.drawText(QPointF(area.left() - 16, c.y() - 4), QStringLiteral("l2"));
        p.drawText(QPointF(c.x() + 6, area.top() + 2), QStringLiteral("l1 = la + lb"));
        return;
    }
    // The support model: beams crossing at the anchors, spans and overhangs.
    const int cols = 3;
    const int rows = 2;
    const double over = area.width() / 10.0;
    const double dx = (area.width() - 2 * over) / (cols - 1);
    const double dy = (area.height() - 2 * over) / (rows - 1);
    if (plate)
        p.drawRect(area);
    for (int i = 0; i < cols; ++i) {
        const double x = area.left() + over + i * dx;
        if (!plate)
            p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        for (int j = 0; j < rows; ++j) {
            const double y = area.top() + over + j * dy;
            if (!plate && i == 0)
                p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(x, y), 3, 3);
            p.setBrush(Qt::NoBrush);
        }
    }
    p.drawText(QPointF(area.left(), area.bottom() + 14), QStringLiteral("la"));
    p.drawText(QPointF(area.center().x() - 6, area.bottom() + 14), QStringLiteral("l1"));
    p.drawText(QPointF(area.right() - 12, area.bottom() + 14), QStringLiteral("lb"));
    p.drawText(QPointF(area.left() - 16, area.center().y()), QStringLiteral("l2"));
}

} // namespace tarvek::reaction::forms

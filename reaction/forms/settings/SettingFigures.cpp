/*
 * Paints three independent fixed-size diagrams with QPainter. The setters store a choice and call
 * update(), and Qt later calls paintEvent, which redraws the whole widget from the stored fields.
 * The coordinates are plain pixels fitted to the sizes set in the constructors, so a size and its
 * drawing have to be changed together. ModelFigure also takes mouse input and reports it with a
 * signal.
 */
#include "reaction/forms/settings/SettingFigures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tarvek::reaction::forms {

ModelFigure::ModelFigure(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setFixedSize(180, 90);
    setCursor(Qt::PointingHandCursor);
}

void ModelFigure::setFaded(bool faded)
{
    faded_ = faded;
    update();
}

void ModelFigure::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const int y = height() / 2;
    const int left = 15;
    const int right = width() - 15;
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(left, y, right, y);
    p.setPen(QPen(Qt::black, 1));
    const int anchors[] = {left + 25, (left + right) / 2, right - 25};
    if (kind_ == Kind::Supports) {
        // Supports at the anchors.
        for (int x : anchors) {
            const QPoint tri[] = {{x, y + 2}, {x - 8, y + 16}, {x + 8, y + 16}};
            p.drawPolygon(tri, 3);
        }
    } else {
        // Springs of the ground under the whole beam, the anchor forces above.
        for (int x = left + 5; x <= right - 5; x += 12) {
            // Each spring swings 3 pixels to either side at 5, 9, 13 and 17 below the beam axis
            // and ends on the ground line at 22. The loop draws 12 of them, from x = 20 to 152.
            QPainterPath spring;
            spring.moveTo(x, y + 2);
            for (int k = 0; k < 4; ++k)
                spring.lineTo(x + (k % 2 == 0 ? 3 : -3), y + 5 + k * 4);
            spring.lineTo(x, y + 22);
            p.drawPath(spring);
        }
        p.drawLine(left, y + 22, right, y + 22);
        for (int x : anchors) {
            p.drawLine(x, y - 25, x, y - 4);
            const QPoint head[] = {{x, y - 3}, {x - 4, y - 10}, {x + 4, y - 10}};
            p.setBrush(Qt::black);
            p.drawPolygon(head, 3);
            p.setBrush(Qt::NoBrush);
        }
    }
    // The veil must come last to cover the finished drawing; its alpha of 155 out of 255 lets the
    // lines show through.
    if (faded_)
        p.fillRect(rect(), QColor(192, 192, 192, 155));
}

void ModelFigure::mouseReleaseEvent(QMouseEvent* event)
{
    // The figure does not change faded_ itself; whoever receives the signal has to call setFaded.
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

LoadSharingFigure::LoadSharingFigure(QWidget* parent) : QWidget(parent)
{
    setFixedSize(200, 120);
}

void LoadSharingFigure::setChoice(int typeLh, int typeLw)
{
    typeLh_ = typeLh;
    typeLw_ = typeLw;
    update();
}

void LoadSharingFigure::setPicture(int picture)
{
    picture_ = picture;
    update();
}

void LoadSharingFigure::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // A frame of three by three anchors; the shaded band is one anchor's share.
    const int x0 = 30;
    const int y0 = 15;
    const int step = 40;
    p.setPen(QPen(Qt::gray, 6));
    for (int i = 0; i < 3; ++i) {
        p.drawLine(x0 + i * step, y0 - 10, x0 + i * step, y0 + 2 * step + 10);
        p.drawLine(x0 - 10, y0 + i * step, x0 + 2 * step + 10, y0 + i * step);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            p.drawEllipse(QPoint(x0 + i * step, y0 + j * step), 3, 3);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::blue, 2));
    // lh: the span, or the whole beam shared by the anchors (overhang included).
    const int lh = typeLh_ == 1 ? step : (2 * step + 20) / 3;
    // Choice 1 gives one span, 40 pixels; any other value gives the whole beam with both overhangs
    // over three anchors, (80 + 20) / 3 = 33 in whole pixels.
    const int lw = typeLw_ == 1 ? step : (2 * step + 20) / 3;
    const int cx = x0 + step;
    const int cy = y0 + step;
    // Both lengths are centred on the middle anchor at (70, 55) and moved 10 pixels aside so that
    // they do not lie on the beams. With lh = 40 the line goes from y = 35 to 75.
    p.drawLine(cx + 10, cy - lh / 2, cx + 10, cy + lh / 2);
    p.drawLine(cx - lw / 2, cy + 10, cx + lw / 2, cy + 10);
    p.setPen(Qt::black);
    p.drawText(QPoint(x0 + 2 * step + 20, y0 + 10), QStringLiteral("lh"));
    p.drawText(QPoint(x0 + 2 * step + 20, y0 + 30), QStringLiteral("lw"));
}

DepthRuleFigure::DepthRuleFigure(QWidget* parent) : QWidget(parent)
{
    setFixedSize(340, 130);
}

void DepthRuleFigure::setImage(int image)
{
    image_ = image;
    update();
}

void DepthRuleFigure::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The RC plate: top face, lower face with the recess for the base plate.
    const int top = 20;
    const int bottom = 100;
    const int left = 20;
    const int right = 250;
    p.setPen(QPen(Qt::black, 2));
    QPolygon plate;
    // The corners must follow the outline in order; the four at x = 160 and 110 cut the recess 12
    // pixels into the lower face.
    plate << QPoint(left, top) << QPoint(right, top) << QPoint(right, bottom) << QPoint(160, bottom)
          << QPoint(160, bottom - 12) << QPoint(110, bottom - 12) << QPoint(110, bottom) << QPoint(left, bottom);
    p.drawPolygon(plate);
    // Bars along both faces.
    const int barLine = bottom - 22;
    p.setBrush(Qt::black);
    // Draws eight bars per face, x = 35 to 245. The lower ones reach down to y = 82 and so stay
    // clear of the recess, which begins at 88.
    for (int x = left + 15; x < right; x += 30) {
        p.drawEllipse(QPoint(x, top + 14), 4, 4);
        p.drawEllipse(QPoint(x, barLine), 4, 4);
    }
    p.setBrush(Qt::NoBrush);
    // Dimensions at the right: h whole, d to the bar line (less D16 in image 1), c below.
    p.setPen(QPen(Qt::blue, 1));
    // The parts add up to h = 80: in image 1, d is 50, the D16 strip 8 and c 22; otherwise d is 58
    // and c 22. The 8 equals the drawn bar diameter.
    const int dEnd = image_ == 1 ? barLine - 8 : barLine;
    p.drawLine(right + 15, top, right + 15, bottom);
    p.drawText(right + 19, (top + bottom) / 2, QStringLiteral("h"));
    p.drawLine(right + 45, top, right + 45, dEnd);
    p.drawText(right + 49, (top + dEnd) / 2, QStringLiteral("d"));
    p.drawLine(right + 75, barLine, right + 75, bottom);
    p.drawText(right + 79, (barLine + bottom) / 2 + 4, QStringLiteral("c"));
    if (image_ == 1) {
        p.fillRect(QRect(right + 40, dEnd, 10, barLine - dEnd), QColor(200, 200, 255));
        p.drawText(right + 52, barLine - 2, QStringLiteral("D16"));
    }
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    // Runs on to x = 330 so that the dimensions d and c can be read against the bar line.
    p.drawLine(left, barLine, right + 80, barLine);
}

} // namespace tarvek::reaction::forms

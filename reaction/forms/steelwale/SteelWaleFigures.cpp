#include "reaction/forms/steelwale/SteelWaleFigures.h"

#include "reaction/forms/WindowHelpers.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace tarvek::reaction::forms::steelwale {

namespace {

constexpr int kWidth = 260;
constexpr int kHeight = 200;

QImage Canvas()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// A wale member in section: an H lying on its side or a channel.
void DrawWale(QPainter& p, const QRect& r, bool channel)
{
    p.setBrush(QColor(200, 200, 200));
    const int f = 6;
    p.drawRect(r.left(), r.top(), f, r.height());
    if (!channel)
        p.drawRect(r.right() - f, r.top(), f, r.height());
    p.drawRect(r.left(), r.center().y() - f / 2, r.width(), f);
    if (channel)
        p.drawRect(r.left(), r.top(), r.width(), f), p.drawRect(r.left(), r.bottom() - f, r.width(), f);
}

void Label(QPainter& p, int x, int y, const QString& text)
{
    p.drawText(x, y, text);
}

} // namespace

QImage BracketFigure(int number)
{
    const int n = number - 1;
    const bool channel = (n & 4) != 0;
    const bool plate = (n & 2) != 0;
    const bool half = (n & 1) != 0;
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The pile face on the left, the bracket out to the right, the wale on it.
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(20, 10, 14, 180);
    const QPoint b(34, 110), a(200, 110), c(34, 180);
    p.setBrush(QColor(120, 160, 220));
    if (plate) {
        p.drawRect(QRect(b, QPoint(a.x(), c.y())));
    } else {
        p.setPen(QPen(Qt::black, 4));
        p.drawLine(b, a);
        p.drawLine(b, c);
        p.drawLine(a, c);
        p.setPen(Qt::black);
    }
    DrawWale(p, QRect(60, 40, 110, 64), channel);
    Label(p, a.x() + 4, a.y() + 4, QStringLiteral("A"));
    Label(p, b.x() + 4, b.y() - 4, QStringLiteral("B"));
    Label(p, c.x() + 4, c.y(), QStringLiteral("C"));
    // DB1 at the wale's far face or at its middle; DB2 at its far face.
    const int db1 = half ? 115 : 170;
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(db1, 20, db1, 104);
    p.setPen(QPen(Qt::darkGreen, 2));
    p.drawLine(174, 20, 174, 104);
    p.setPen(Qt::black);
    Label(p, db1 - 30, 16, QStringLiteral("DB1"));
    Label(p, 178, 16, QStringLiteral("DB2"));
    return image;
}

QImage WeldFigure(int number)
{
    const bool plate = number >= 3;
    const bool both = number % 2 == 0;
    QImage image = Canvas();
    QPainter p(&image);
    p.setBrush(QColor(170, 170, 170));
    p.drawEllipse(QPoint(130, 100), 80, 80);
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(130, 100), 70, 70);
    p.setBrush(QColor(120, 160, 220));
    const int t = plate ? 12 : 8;
    p.drawRect(130 - t / 2, 2, t, 28);
    p.setBrush(Qt::black);
    const auto fillet = [&p](int x, int dir) {
        const QPoint pts[3] = {{x, 30}, {x + dir * 8, 30}, {x, 22}};
        p.drawPolygon(pts, 3);
    };
    fillet(130 - t / 2, -1);
    if (both)
        fillet(130 + t / 2, 1);
    p.drawText(150, 20, both ? QStringLiteral("両側") : QStringLiteral("片側"));
    return image;
}

QImage PlateBracketFigure(int number)
{
    return BracketFigure(number == 2 ? 7 : 3);
}

QImage PedestalFigure(int number)
{
    const bool channel = number == 2 || number == 4;
    const bool upperPlate = number >= 3;
    QImage image = Canvas();
    QPainter p(&image);
    DrawWale(p, QRect(20, 30, 50, 40), channel);
    DrawWale(p, QRect(20, 130, 50, 40), channel);
    p.setBrush(QColor(120, 160, 220));
    const QPoint pts[4] = {{70, 20}, {150, 60}, {150, 150}, {70, 180}};
    p.drawPolygon(pts, 4);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(150, 70, 8, 70);
    if (upperPlate)
        p.drawRect(158, 85, 6, 40);
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(158, 105, 240, 105);
    p.setPen(Qt::black);
    p.drawText(76, 50, QStringLiteral("A"));
    p.drawText(76, 160, QStringLiteral("B"));
    p.drawText(200, 100, QStringLiteral("Td"));
    return image;
}

QImage BearingPlateFigure(int model)
{
    QImage image = Canvas();
    QPainter p(&image);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(50, 30, 160, 140);
    p.setBrush(QColor(120, 160, 220));
    p.drawRect(70, 20, 12, 160);
    p.drawRect(178, 20, 12, 160);
    p.setBrush(Qt::NoBrush);
    if (model == 0) {
        p.drawEllipse(QPoint(130, 100), 34, 34);
        p.drawEllipse(QPoint(130, 100), 14, 14);
        p.drawText(120, 150, QStringLiteral("Dr"));
        p.drawText(90, 195, QStringLiteral("X"));
    } else if (model == 1) {
        p.drawRect(105, 75, 50, 50);
        p.drawText(120, 70, QStringLiteral("u'"));
    } else {
        p.setBrush(Qt::black);
        p.drawEllipse(QPoint(130, 100), 4, 4);
    }
    p.drawText(125, 195, QStringLiteral("G"));
    p.drawText(215, 100, QStringLiteral("u"));
    return image;
}

QImage DaizaFigure(int number)
{
    QImage image = PedestalFigure(number == 2 ? 2 : 1);
    QPainter p(&image);
    p.drawText(80, 14, QStringLiteral("E1"));
    p.drawText(80, 196, QStringLiteral("E2"));
    p.drawText(2, 26, QStringLiteral("G1"));
    p.drawText(2, 190, QStringLiteral("G2"));
    p.drawText(162, 66, QStringLiteral("D"));
    return image;
}

void ShowFigure(QLabel& label, const QImage& picture)
{
    QImage cover(picture.size(), QImage::Format_ARGB32);
    cover.fill(Qt::white);
    label.setPixmap(QPixmap::fromImage(BlendPicture(picture, cover, label.isEnabled())));
}

} // namespace tarvek::reaction::forms::steelwale

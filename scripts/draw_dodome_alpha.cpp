// Draws data/Explanations/DodomeAlpha.png, the sketch of the anchor
// inclination pop-up ("アンカー傾角について"): a retaining wall, the ground
// behind it, an anchor through the wall into the ground and its angle α
// from the horizontal, counted positive downwards.
//
// Run once by hand when the drawing changes (not part of the build):
//   g++ -std=c++20 -fPIC scripts/draw_dodome_alpha.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_dodome_alpha
//   QT_QPA_PLATFORM=offscreen /tmp/draw_dodome_alpha data/Explanations/DodomeAlpha.png

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_dodome_alpha OUTPUT.png\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const int width = 380;
    const int height = 230;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const int groundTop = 40; // ground surface behind the wall
    const int wallLeft = 70;  // excavation side of the wall
    const int wallRight = 86; // ground side of the wall
    const int wallBottom = 215;
    const int excavation = 170; // excavation floor in front of the wall

    // The ground behind the wall, hatched, and in front below the floor.
    QPainterPath ground;
    ground.addRect(wallRight, groundTop, width - wallRight - 8, wallBottom - groundTop + 8);
    ground.addRect(8, excavation, wallLeft - 8, wallBottom - excavation + 8);
    p.save();
    p.setClipPath(ground);
    p.fillPath(ground, QColor(238, 230, 214));
    p.setPen(QPen(QColor(190, 170, 140), 1));
    for (int x = -height; x < width; x += 12) {
        p.drawLine(x, height, x + height, 0);
    }
    p.restore();
    p.setPen(QPen(QColor(120, 100, 70), 1.5));
    p.drawLine(wallRight, groundTop, width - 8, groundTop);
    p.drawLine(8, excavation, wallLeft, excavation);

    // The wall.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRect(wallLeft, groundTop - 10, wallRight - wallLeft, wallBottom - groundTop + 10));

    // The anchor: head on the wall face, free length, anchor body.
    const double alphaDeg = 25.0;
    const double a = alphaDeg * M_PI / 180.0;
    const QPointF head(wallLeft - 6, 85);
    const double freeLength = 150.0;
    const double bodyLength = 120.0;
    const QPointF bodyStart(head.x() + freeLength * std::cos(a), head.y() + freeLength * std::sin(a));
    const QPointF tip(bodyStart.x() + bodyLength * std::cos(a), bodyStart.y() + bodyLength * std::sin(a));
    p.setPen(QPen(QColor(30, 60, 160), 2.5));
    p.drawLine(head, tip);
    // The anchor body: a grout bulb around the last part.
    p.save();
    p.translate(bodyStart);
    p.rotate(alphaDeg);
    p.setBrush(QColor(150, 170, 220));
    p.setPen(QPen(QColor(30, 60, 160), 1.5));
    p.drawRoundedRect(QRectF(0, -7, bodyLength, 14), 7, 7);
    p.restore();
    // The anchor head plate.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(head.x() - 4, head.y() - 10, 6, 20));

    // The horizontal through the head and the angle α between it and the anchor.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(head.x(), head.y()), QPointF(head.x() + 215, head.y()));
    p.setPen(QPen(QColor(200, 0, 0), 1.5));
    p.setBrush(Qt::NoBrush);
    const double r = 120.0;
    p.drawArc(QRectF(head.x() - r, head.y() - r, 2 * r, 2 * r), 0, static_cast<int>(-alphaDeg * 16));
    // Arrow head at the anchor end of the arc: positive is downwards.
    const QPointF arcEnd(head.x() + r * std::cos(a), head.y() + r * std::sin(a));
    const QPointF along(-std::sin(a), std::cos(a)); // direction of the arc going down
    const QPointF across(std::cos(a), std::sin(a));
    QPolygonF arrow;
    arrow << arcEnd << arcEnd - 9 * along + 4 * across << arcEnd - 9 * along - 4 * across;
    p.setBrush(QColor(200, 0, 0));
    p.drawPolygon(arrow);

    QFont font(QStringLiteral("IPAexGothic"));
    font.setPixelSize(20);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(QColor(200, 0, 0));
    p.drawText(QPointF(head.x() + r + 8, head.y() + 24), QStringLiteral("α"));

    QFont small(QStringLiteral("IPAexGothic"));
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(Qt::black);
    p.drawText(QPointF(head.x() + 150, head.y() - 6), QStringLiteral("水平"));
    p.drawText(QPointF(wallRight + 6, groundTop - 8), QStringLiteral("地盤"));
    p.drawText(QPointF(wallLeft - 56, groundTop + 2), QStringLiteral("土留め壁"));
    p.drawText(QPointF(bodyStart.x() - 10, bodyStart.y() + 58), QStringLiteral("アンカー体"));
    p.end();

    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}

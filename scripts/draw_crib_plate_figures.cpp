// Draws the bearing-plate figures of the crib-frame report's punching-shear
// chapter into data/HanData/Form (our own schematic drawings, PNG, 800 x 560
// pixels; the report asks for ".emf" and the drivers read the ".png" of the
// same name):
//   PlateS   a square bearing plate (side u) on the beam crossing, the
//            punching perimeter at d/2 around it
//   PlateC   the same with a circular plate (diameter D)
//
// Run once by hand when a drawing changes (not part of the build):
//   g++ -std=c++20 -fPIC scripts/draw_crib_plate_figures.cpp $(pkg-config --cflags --libs Qt6Gui) -o
//   /tmp/draw_crib_plate_figures && QT_QPA_PLATFORM=offscreen /tmp/draw_crib_plate_figures data/HanData/Form

#include "report_figure_drawing.h"

#include <QGuiApplication>

namespace {

const QColor kConcrete(215, 215, 215);
const QColor kPlate(140, 160, 200);

void plate(QPainter& p, bool circular)
{
    // The crossing of a vertical and a horizontal beam, seen from the front.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(320, 40, 160, 480));
    p.drawRect(QRectF(80, 200, 640, 160));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(321, 201, 158, 158));
    // The punching perimeter.
    p.setPen(QPen(Qt::black, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    if (circular)
        p.drawEllipse(QPointF(400, 280), 95, 95);
    else
        p.drawRect(QRectF(305, 185, 190, 190));
    // The plate.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(kPlate);
    if (circular)
        p.drawEllipse(QPointF(400, 280), 55, 55);
    else
        p.drawRect(QRectF(345, 225, 110, 110));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(400, 280), 12, 12);
    figures::dimension(p, {345, 160}, {455, 160}, circular ? QStringLiteral("D") : QStringLiteral("u"), {40, 40});
    figures::dimension(p, {540, 200}, {540, 360}, QStringLiteral("b"), {40, 40});
    figures::text(p, QRectF(500, 400, 280, 30), QStringLiteral("押抜きせん断面"), 18, Qt::AlignLeft);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(500, 415), QPointF(circular ? 465 : 495, circular ? 350 : 370));
}

bool save(const QString& folder, const QString& name, bool circular)
{
    return figures::save(folder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG",
                         [=](QPainter& p) { plate(p, circular); });
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_crib_plate_figures FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    return save(out, QStringLiteral("PlateS"), false) && save(out, QStringLiteral("PlateC"), true) ? 0 : 1;
}

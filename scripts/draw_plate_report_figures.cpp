// Draws the figures of the crib-frame report's bearing-stress and anchor-plate
// chapters (our own schematic drawings; the report asks for ".emf" and the
// drivers read the ".png" of the same name):
//   HanData/Form:        PlateS, PlateC  the square / circular bearing plate on
//                                        the frame's crossing, with u, D, b1, b2
//                        SSL             the annular anchor plate with its radii
//                                        a = D/2, b = hole/2 and the load ps
//                        KTB1, KTB2      the KTB plate in section (Td, Td')
//   HanData/BMP/Report:  アンカー協会, SEEE and their primed variants: the
//                        anchor plate in section with u, D1, D2, t (Td, Td')
// 800 x 560 pixels, 8-bit PNG.
//
// Run once by hand when a drawing changes (not part of the build):
//   g++ -std=c++20 -fPIC scripts/draw_plate_report_figures.cpp $(pkg-config --cflags --libs Qt6Gui Qt6Svg) -o
//   /tmp/draw_plate_report_figures && QT_QPA_PLATFORM=offscreen /tmp/draw_plate_report_figures data/HanData

#include "report_figure_drawing.h"

#include <QGuiApplication>

namespace {

using figures::text;

const QColor kConcrete(210, 210, 210);
const QColor kSteel(150, 150, 170);
const QColor kEdge(50, 50, 50);

void dimension(QPainter& p, QPointF a, QPointF b, const QString& label, bool above = true)
{
    figures::dimension(p, a, b, label, {60, 80, above});
}

// Plan of the frame's crossing with the bearing plate on it.
void bearingPlate(QPainter& p, bool circular)
{
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(320, 40, 160, 480)); // vertical beam, width b1
    p.drawRect(QRectF(60, 200, 680, 160)); // horizontal beam, width b2
    p.setBrush(kSteel);
    const QRectF plate(300, 180, 200, 200);
    if (circular)
        p.drawEllipse(plate);
    else
        p.drawRect(plate);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(400, 280), 30, 30);
    dimension(p, QPointF(300, 160), QPointF(500, 160), QStringLiteral("u"));
    dimension(p, QPointF(370, 280), QPointF(430, 280), QStringLiteral("D"));
    dimension(p, QPointF(320, 530), QPointF(480, 530), QStringLiteral("b1"), false);
    dimension(p, QPointF(720, 200), QPointF(720, 360), QStringLiteral("b2"));
    text(p, QRectF(40, 20, 260, 30), circular ? QStringLiteral("円形支圧板") : QStringLiteral("角形支圧板"), 20,
         Qt::AlignLeft);
}

// The annular plate of the SSL anchor: outer radius a, hole radius b, the
// uniform load ps over it and the distance r of a section.
void sslPlate(QPainter& p)
{
    const QPointF c(400, 300);
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kSteel);
    p.drawEllipse(c, 200, 200);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 60, 60);
    dimension(p, c, QPointF(600, 300), QStringLiteral("a = D/2"));
    dimension(p, c, QPointF(400, 240), QStringLiteral("b"));
    p.setPen(QPen(kEdge, 1, Qt::DashLine));
    p.drawLine(c, QPointF(541, 159));
    text(p, QRectF(470, 190, 60, 30), QStringLiteral("r"));
    text(p, QRectF(20, 20, 360, 30), QStringLiteral("等分布荷重 ps"), 20, Qt::AlignLeft);
}

// The anchor plate in section: the plate of width u and thickness t on the
// bearing, the hole D1, the nut D2 and the anchor force, inclined when it is
// corrected.
void anchorPlate(QPainter& p, const QString& title, bool corrected, bool withHole)
{
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(120, 330, 560, 180)); // bearing body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(340, 330, 120, 180)); // hole D1 through the body
    p.setBrush(kSteel);
    p.drawRect(QRectF(220, 290, 360, 40)); // plate
    p.drawRect(QRectF(360, 240, 80, 50));  // nut D2
    if (withHole) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(385, 290, 30, 40)); // hole c of the plate
    }
    p.setPen(QPen(Qt::black, 3));
    const QPointF tip(400, 240);
    const QPointF tail = corrected ? QPointF(480, 80) : QPointF(400, 80);
    p.drawLine(tip, tail);
    text(p, QRectF(tail.x() + 10, tail.y() - 10, 80, 30), corrected ? QStringLiteral("Td'") : QStringLiteral("Td"), 22,
         Qt::AlignLeft);
    dimension(p, QPointF(220, 540), QPointF(580, 540), QStringLiteral("u"), false);
    dimension(p, QPointF(340, 520), QPointF(460, 520), QStringLiteral("D1"));
    dimension(p, QPointF(360, 225), QPointF(440, 225), QStringLiteral("D2"));
    dimension(p, QPointF(600, 290), QPointF(600, 330), QStringLiteral("t"));
    text(p, QRectF(20, 20, 400, 30), title, 20, Qt::AlignLeft);
}

bool save(const QString& folder, const QString& name, const std::function<void(QPainter&)>& draw)
{
    return figures::save(folder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG", draw);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_plate_report_figures HANDATA\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString form = data + QStringLiteral("/Form");
    const QString report = data + QStringLiteral("/BMP/Report");
    bool ok = save(form, QStringLiteral("PlateS"), [](QPainter& p) { bearingPlate(p, false); }) &&
              save(form, QStringLiteral("PlateC"), [](QPainter& p) { bearingPlate(p, true); }) &&
              save(form, QStringLiteral("SSL"), [](QPainter& p) { sslPlate(p); }) &&
              save(form, QStringLiteral("KTB1"),
                   [](QPainter& p) { anchorPlate(p, QStringLiteral("ＫＴＢプレート"), false, true); }) &&
              save(form, QStringLiteral("KTB2"),
                   [](QPainter& p) { anchorPlate(p, QStringLiteral("ＫＴＢプレート"), true, true); });
    for (bool corrected : {false, true}) {
        const QString prime = corrected ? QStringLiteral("'") : QString();
        ok = ok &&
             save(report, QStringLiteral("アンカー協会") + prime,
                  [=](QPainter& p) { anchorPlate(p, QStringLiteral("アンカープレート"), corrected, false); }) &&
             save(report, QStringLiteral("SEEE") + prime,
                  [=](QPainter& p) { anchorPlate(p, QStringLiteral("SEEEプレート"), corrected, true); });
    }
    return ok ? 0 : 1;
}

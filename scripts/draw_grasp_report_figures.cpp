// Draws the three figures of the GRASP report's selection sheet into
// data/HanData/BMP/Report (our own schematic drawings): GRASP1.bmp the
// section of the body (RC plate, steel base plate, lower base plate, anchor),
// GRASP21.bmp the plan of the members with the sizes the report prints,
// GRASP22.bmp the D16 bars of the RC plate. 8-bit bitmaps, 800 x 560 pixels.
//
// Run once by hand when a drawing changes (not part of the build):
//   g++ -std=c++20 -fPIC scripts/draw_grasp_report_figures.cpp $(pkg-config --cflags --libs Qt6Gui Qt6Svg) -o
//   /tmp/draw_grasp_report_figures && QT_QPA_PLATFORM=offscreen /tmp/draw_grasp_report_figures data/HanData/BMP/Report

#include "report_figure_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>

namespace {

const QColor kConcrete(200, 200, 200);
const QColor kEdge(60, 60, 60);
const QColor kSteel(90, 120, 170);
const QColor kLower(140, 160, 200);
const QColor kBar(170, 40, 40);
const QColor kGround(150, 120, 80);

using figures::text;

// The labels here are a letter or two.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& label, bool labelAbove = true)
{
    figures::dimension(p, a, b, label, {28, 80, labelAbove});
}

void anchorHead(QPainter& p, QPointF centre, double r)
{
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(centre, r, r);
}

// The section: ground, RC plate with its bars, steel plate, lower plate,
// anchor head and tendon.
void section(QPainter& p)
{
    const double groundTop = 380;
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(kGround, Qt::BDiagPattern));
    p.drawRect(QRectF(40, groundTop, 720, 120));
    p.setPen(QPen(kEdge, 2));
    p.drawLine(QPointF(40, groundTop), QPointF(760, groundTop));
    text(p, QRectF(600, groundTop + 70, 150, 30), QStringLiteral("地盤"));

    // tendon into the ground
    p.setPen(QPen(kEdge, 3, Qt::DashLine));
    p.drawLine(QPointF(400, 215), QPointF(400, 500));

    const QRectF rc(130, 300, 540, 80);
    p.setPen(QPen(kEdge, 2));
    p.setBrush(kConcrete);
    p.drawRect(rc);
    p.setPen(QPen(kBar, 3));
    p.setBrush(kBar);
    for (double x = 160; x <= 640; x += 40) {
        if (x > 300 && x < 500)
            continue; // under the steel plate
        p.drawEllipse(QPointF(x, 360), 4, 4);
    }
    const QRectF steel(280, 284, 240, 16);
    p.setPen(QPen(kEdge, 2));
    p.setBrush(kSteel);
    p.drawRect(steel);
    const QRectF lower(350, 264, 100, 20);
    p.setBrush(kLower);
    p.drawRect(lower);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(375, 230, 50, 34)); // anchor head
    text(p, QRectF(130, 40, 540, 30), QStringLiteral("断面"), 22);

    dimension(p, QPointF(130, 420 + 60), QPointF(670, 420 + 60), QStringLiteral("B"), false);
    dimension(p, QPointF(280, 205), QPointF(520, 205), QStringLiteral("b"));
    dimension(p, QPointF(350, 175), QPointF(450, 175), QStringLiteral("D"));
    dimension(p, QPointF(690, 300), QPointF(690, 380), QStringLiteral("h"));
    text(p, QRectF(540, 240, 200, 24), QStringLiteral("ベースプレート t"), 16, Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(470, 215, 200, 24), QStringLiteral("下部敷板"), 16, Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(140, 250, 140, 24), QStringLiteral("RC受圧板"), 16, Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(160, 330, 120, 24), QStringLiteral("D16"), 14, Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(410, 440, 120, 24), QStringLiteral("アンカー"), 16, Qt::AlignLeft | Qt::AlignVCenter);
}

// The plan of the three plates with the overhangs a1 and a2.
void members(QPainter& p)
{
    const QPointF c(330, 290);
    const double B = 220, b = 100, D = 45;
    p.setPen(QPen(kEdge, 2));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(c.x() - B, c.y() - B, 2 * B, 2 * B));
    p.setBrush(kSteel);
    p.drawRect(QRectF(c.x() - b, c.y() - b, 2 * b, 2 * b));
    p.setBrush(kLower);
    p.drawRect(QRectF(c.x() - D, c.y() - D, 2 * D, 2 * D));
    anchorHead(p, c, 14);

    dimension(p, QPointF(c.x() - B, c.y() + B + 25), QPointF(c.x() + B, c.y() + B + 25), QStringLiteral("B"), false);
    dimension(p, QPointF(c.x() - b, c.y() - B - 20), QPointF(c.x() + b, c.y() - B - 20), QStringLiteral("b"));
    dimension(p, QPointF(c.x() + B, c.y() - 120), QPointF(c.x() + b, c.y() - 120), QStringLiteral("a1"));
    dimension(p, QPointF(c.x() + b, c.y() + 70), QPointF(c.x() + D, c.y() + 70), QStringLiteral("a2"), false);
    dimension(p, QPointF(c.x() - D, c.y() + 20), QPointF(c.x() + D, c.y() + 20), QStringLiteral("D"), false);

    const double legendX = 600;
    const auto legend = [&](double y, const QColor& fill, const QString& name) {
        p.setPen(QPen(kEdge, 1.5));
        p.setBrush(fill);
        p.drawRect(QRectF(legendX, y, 30, 20));
        text(p, QRectF(legendX + 40, y - 2, 160, 24), name, 18, Qt::AlignLeft | Qt::AlignVCenter);
    };
    legend(200, kConcrete, QStringLiteral("RC受圧板"));
    legend(240, kSteel, QStringLiteral("ベースプレート"));
    legend(280, kLower, QStringLiteral("下部敷板"));
    text(p, QRectF(560, 340, 230, 60), QStringLiteral("a1 = (B − b) / 2\na2 = b / 2 − D / 2"), 16,
         Qt::AlignLeft | Qt::AlignTop);
}

// The D16 bars of the RC plate: a grid over the overhang, both ways.
void bars(QPainter& p)
{
    const QPointF c(330, 290);
    const double B = 220, b = 100, cover = 22;
    p.setPen(QPen(kEdge, 2));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(c.x() - B, c.y() - B, 2 * B, 2 * B));
    p.setPen(QPen(kSteel, 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(c.x() - b, c.y() - b, 2 * b, 2 * b));
    anchorHead(p, c, 14);

    p.setPen(QPen(kBar, 3));
    const double inner = B - cover;
    for (double off : {-inner, -inner + 50, -inner + 100, inner - 100, inner - 50, inner}) {
        p.drawLine(QPointF(c.x() - inner, c.y() + off), QPointF(c.x() + inner, c.y() + off));
        p.drawLine(QPointF(c.x() + off, c.y() - inner), QPointF(c.x() + off, c.y() + inner));
    }
    dimension(p, QPointF(c.x() + B, c.y() + B + 20), QPointF(c.x() + inner, c.y() + B + 20), QStringLiteral("c"),
              false);
    text(p, QRectF(560, 200, 230, 24), QStringLiteral("主鉄筋 D16（n 本）"), 18, Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(560, 240, 230, 24), QStringLiteral("破線：ベースプレート"), 18, Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(560, 280, 230, 24), QStringLiteral("c：かぶり（鉄筋中心）"), 18, Qt::AlignLeft | Qt::AlignVCenter);
}

bool save(const QString& folder, const QString& name, const std::function<void(QPainter&)>& draw)
{
    return figures::save(folder + QLatin1Char('/') + name, "BMP", draw);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_grasp_report_figures FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const bool ok = save(out, QStringLiteral("GRASP1.bmp"), section) &&
                    save(out, QStringLiteral("GRASP21.bmp"), members) && save(out, QStringLiteral("GRASP22.bmp"), bars);
    return ok ? 0 : 1;
}

// Draws the failure-shape figures of the anchor report's SSL-CE and QSA
// restraint-length chapter into data/DividoDova/Form (our own schematic
// drawings): 破壊形状図.bmp the anchor body of SSL-CE (fixing fitting L2 and
// load-bearing body L3 in the grout of the borehole), 破壊形状図QSA.bmp that
// of QSA (load-bearing body L2). Both show the grout pressed towards the tip
// and the skin friction along the borehole wall. 8-bit bitmaps, 800 x 560.
//
// Run once by hand when a drawing changes (not part of the build):
//   g++ -std=c++20 -fPIC scripts/draw_ssl_report_figures.cpp $(pkg-config --cflags --libs Qt6Gui Qt6Svg) -o
//   /tmp/draw_ssl_report_figures && QT_QPA_PLATFORM=offscreen /tmp/draw_ssl_report_figures data/DividoDova/Form

#include "report_figure_drawing.h"

#include <QGuiApplication>

namespace {

const QColor kGround(225, 205, 170);
const QColor kGrout(200, 200, 200);
const QColor kEdge(60, 60, 60);
const QColor kSheath(90, 120, 170);
const QColor kFitting(140, 60, 60);
const QColor kBody(170, 110, 60);

using figures::text;

void dimension(QPainter& p, QPointF a, QPointF b, const QString& label, bool above = true)
{
    figures::dimension(p, a, b, label, {70, 80, above});
}

void arrow(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(from, to);
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    QPolygonF head;
    if (dy == 0) {
        const double dir = dx > 0 ? -1 : 1;
        head << to << QPointF(to.x() + dir * 12, to.y() - 5) << QPointF(to.x() + dir * 12, to.y() + 5);
    } else {
        const double dir = dy > 0 ? -1 : 1;
        head << to << QPointF(to.x() - 5, to.y() + dir * 12) << QPointF(to.x() + 5, to.y() + dir * 12);
    }
    p.setBrush(Qt::black);
    p.drawPolygon(head);
}

// The borehole from the head side (left) to the tip (right), with the grout
// and the sheathed tendon; `parts` are the bodies at the tip: (width, colour,
// name) from the left.
struct Part {
    double width;
    QColor colour;
    QString name;
    QString symbol;
};

void anchorBody(QPainter& p, const QString& title, const std::vector<Part>& parts)
{
    text(p, QRectF(0, 10, 800, 36), title, 22);
    // Ground and borehole.
    p.fillRect(QRectF(20, 90, 760, 330), kGround);
    text(p, QRectF(30, 95, 120, 28), QStringLiteral("地盤"), 18, Qt::AlignLeft | Qt::AlignVCenter);
    const double top = 200;
    const double bottom = 310;
    const double tip = 700;
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kGrout);
    p.drawRect(QRectF(60, top, tip - 60, bottom - top));
    text(p, QRectF(70, top + 4, 140, 24), QStringLiteral("グラウト"), 16, Qt::AlignLeft | Qt::AlignVCenter);
    // The sheathed tendon up to the bodies.
    double x = tip - 20;
    for (const Part& part : parts)
        x -= part.width;
    const double mid = (top + bottom) / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(kSheath);
    p.drawRect(QRectF(20, mid - 9, x - 20, 18));
    text(p, QRectF(110, mid + 12, 200, 24), QStringLiteral("シース付きテンドン"), 16, Qt::AlignLeft | Qt::AlignVCenter);
    // The bodies and their lengths.
    for (const Part& part : parts) {
        p.setPen(QPen(kEdge, 1.5));
        p.setBrush(part.colour);
        p.drawRect(QRectF(x, mid - 28, part.width, 56));
        text(p, QRectF(x, mid - 12, part.width, 24), part.name, 16);
        dimension(p, QPointF(x, 150), QPointF(x + part.width, 150), part.symbol);
        p.setPen(QPen(kEdge, 1, Qt::DashLine));
        p.drawLine(QPointF(x, 150), QPointF(x, mid - 28));
        p.drawLine(QPointF(x + part.width, 150), QPointF(x + part.width, mid - 28));
        x += part.width;
    }
    // The bodies press the grout towards the head; the ground holds it by
    // skin friction along the wall.
    const double front = tip - 20 - [&] {
        double w = 0;
        for (const Part& part : parts)
            w += part.width;
        return w;
    }();
    for (double ay : {mid - 40, mid + 40})
        arrow(p, QPointF(front - 10, ay), QPointF(front - 70, ay));
    text(p, QRectF(front - 300, top + 4, 220, 26), QStringLiteral("グラウトの圧縮 σca"), 16,
         Qt::AlignRight | Qt::AlignVCenter);
    for (double ax = 300; ax < tip - 60; ax += 90) {
        arrow(p, QPointF(ax, top - 12), QPointF(ax + 50, top - 12));
        arrow(p, QPointF(ax, bottom + 12), QPointF(ax + 50, bottom + 12));
    }
    text(p, QRectF(300, bottom + 28, 300, 26), QStringLiteral("周面摩擦抵抗 τ"), 18);
    // Pull at the head and the drilling diameter.
    arrow(p, QPointF(120, mid), QPointF(30, mid));
    text(p, QRectF(20, mid - 40, 40, 26), QStringLiteral("Td"), 18);
    dimension(p, QPointF(tip + 40, top), QPointF(tip + 40, bottom), QStringLiteral("dA"));
    text(p, QRectF(20, 440, 760, 100),
         QStringLiteral(
             "引張力はテンドン先端の%1からグラウトに伝わり、\nグラウトは先端から圧縮され、地盤との周面摩擦で抵抗する。")
             .arg(parts.size() > 1 ? QStringLiteral("固定金具と耐荷体") : QStringLiteral("耐荷体")),
         17);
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
        std::fprintf(stderr, "usage: draw_ssl_report_figures <form folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const auto ce = [](QPainter& p) {
        anchorBody(p, QStringLiteral("周面摩擦先端圧縮型 (SSL-CE) の破壊形状"),
                   {{110, kFitting, QStringLiteral("固定金具"), QStringLiteral("L2")},
                    {150, kBody, QStringLiteral("耐荷体"), QStringLiteral("L3")}});
    };
    const auto qsa = [](QPainter& p) {
        anchorBody(p, QStringLiteral("周面摩擦先端圧縮型 (QSA) の破壊形状"),
                   {{200, kBody, QStringLiteral("耐荷体"), QStringLiteral("L2")}});
    };
    const bool ok =
        save(out, QStringLiteral("破壊形状図.bmp"), ce) && save(out, QStringLiteral("破壊形状図QSA.bmp"), qsa);
    return ok ? 0 : 1;
}

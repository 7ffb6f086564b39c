// Draws the load-sharing figures of the flat plate block, cross block and
// continuous plate reports (our own schematic drawings, with the symbols the
// pages' texts use):
//   HanData/Form  HeiKajuu: a block on its anchor in plan, the two virtual
//                 beams of width b crossing at the anchor (Td on the bearing
//                 plate u), their arms ℓ1a, ℓ1b, ℓ2a, ℓ2b, and one beam as
//                 the cantilevers the loads w1, w2 act on (page H111);
//                 JujiKajuu: the same for the cross block, whose two beams
//                 of width b are the block itself
//                 RenKajuu0, RenKajuu1: a continuous plate in plan, the
//                 anchors at the spans ℓ1, ℓ2 with the overhangs, the virtual
//                 beam length ℓ of one anchor (half the distances to its
//                 neighbours) and the continuous beam on the anchors under w
//                 (pages R111_0 and R111_1, drawn in their boxes' shapes)
// Each is drawn in the proportions of the box its page gives it, so that it
// is neither stretched nor cut; PNG, 8-bit, and the SVG beside it.
//
// Run once by hand when a drawing changes (not part of the build):
//   g++ -std=c++20 -fPIC scripts/draw_block_report_figures.cpp $(pkg-config --cflags --libs Qt6Gui Qt6Svg) -o
//   /tmp/draw_block_report_figures && QT_QPA_PLATFORM=offscreen /tmp/draw_block_report_figures data/HanData

#include "report_figure_drawing.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdio>

namespace {

using figures::text;

const QColor kEdge(51, 51, 51);
const QColor kConcrete(204, 204, 204);
const QColor kBeam(153, 153, 204);
const QColor kTendon(153, 0, 0);

void anchorHead(QPainter& p, QPointF c, double size)
{
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(QColor(102, 102, 102));
    p.drawRect(QRectF(c.x() - size, c.y() - size, 2 * size, 2 * size));
    p.setBrush(kTendon);
    p.drawEllipse(c, size * 0.45, size * 0.45);
}

void arrowDown(QPainter& p, QPointF tip, double length, const QColor& colour = Qt::black)
{
    p.setPen(QPen(colour, 1.5));
    p.drawLine(QPointF(tip.x(), tip.y() - length), tip);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF() << tip << QPointF(tip.x() - 5, tip.y() - 11) << QPointF(tip.x() + 5, tip.y() - 11));
}

void arrowUp(QPainter& p, QPointF tip, double length, const QColor& colour = Qt::black)
{
    p.setPen(QPen(colour, 1.5));
    p.drawLine(QPointF(tip.x(), tip.y() + length), tip);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF() << tip << QPointF(tip.x() - 5, tip.y() + 11) << QPointF(tip.x() + 5, tip.y() + 11));
}

// A line load w along y from x1 to x2: arrows from a line above onto the beam.
void lineLoad(QPainter& p, double x1, double x2, double beamY, const QString& label)
{
    const double top = beamY - 40;
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(x1, top), QPointF(x2, top));
    const int n = static_cast<int>((x2 - x1) / 22);
    for (int i = 0; i <= n; ++i) {
        const double x = x1 + (x2 - x1) * i / n;
        arrowDown(p, QPointF(x, beamY - 2), 38);
    }
    text(p, QRectF((x1 + x2) / 2 - 60, top - 28, 120, 24), label);
}

void support(QPainter& p, QPointF top)
{
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF() << top << QPointF(top.x() - 12, top.y() + 18) << QPointF(top.x() + 12, top.y() + 18));
    p.drawLine(QPointF(top.x() - 18, top.y() + 22), QPointF(top.x() + 18, top.y() + 22));
}

// The flat plate block (or cross block) in plan with its crossing virtual
// beams, and the beam of direction 1 as two cantilevers on the anchor.
void blockSharing(QPainter& p, bool plate)
{
    // plan: direction 1 (縦) runs down the page, direction 2 (横) across
    const QPointF c(250, 195);
    const double a1 = 130, b1 = 130, a2 = 170, b2 = 170, half = 34;
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kConcrete);
    if (plate)
        p.drawRect(QRectF(c.x() - a2, c.y() - a1, a2 + b2, a1 + b1));
    p.setBrush(kBeam);
    p.setPen(QPen(kEdge, 1, plate ? Qt::DashLine : Qt::SolidLine));
    p.drawRect(QRectF(c.x() - half, c.y() - a1, 2 * half, a1 + b1)); // beam of direction 1
    p.drawRect(QRectF(c.x() - a2, c.y() - half, a2 + b2, 2 * half)); // beam of direction 2
    anchorHead(p, c, 14);
    text(p, QRectF(c.x() + 18, c.y() - 40, 40, 22), QStringLiteral("Td"), 18, Qt::AlignLeft);
    figures::dimension(p, QPointF(c.x() - a2 - 30, c.y() - a1), QPointF(c.x() - a2 - 30, c.y()), QString(), {0, 0});
    figures::dimension(p, QPointF(c.x() - a2 - 30, c.y()), QPointF(c.x() - a2 - 30, c.y() + b1), QString(), {0, 0});
    text(p, QRectF(c.x() - a2 - 78, c.y() - a1 / 2 - 12, 44, 24), QStringLiteral("ℓ1a"), 18, Qt::AlignRight);
    text(p, QRectF(c.x() - a2 - 78, c.y() + b1 / 2 - 12, 44, 24), QStringLiteral("ℓ1b"), 18, Qt::AlignRight);
    figures::dimension(p, QPointF(c.x() - a2, c.y() + b1 + 30), QPointF(c.x(), c.y() + b1 + 30), QStringLiteral("ℓ2a"),
                       {50, 0, false});
    figures::dimension(p, QPointF(c.x(), c.y() + b1 + 30), QPointF(c.x() + b2, c.y() + b1 + 30), QStringLiteral("ℓ2b"),
                       {50, 0, false});
    figures::dimension(p, QPointF(c.x() - half, c.y() - a1 - 22), QPointF(c.x() + half, c.y() - a1 - 22),
                       QStringLiteral("b"), {24, 0});
    text(p, QRectF(c.x() + b2 + 8, c.y() - 12, 130, 24), QStringLiteral("横梁（2方向）"), 16, Qt::AlignLeft);
    text(p, QRectF(c.x() + 8, c.y() + b1 - 40, 130, 24), QStringLiteral("縦梁（1方向）"), 16, Qt::AlignLeft);
    text(p, QRectF(c.x() - 170, 398, 340, 24),
         plate ? QStringLiteral("平面図（b：仮想梁幅，u：支圧板の幅）")
               : QStringLiteral("平面図（b：梁幅，u：支圧板の幅）"),
         16);

    // the beam of direction 1: two cantilevers held at the anchor, Td on the
    // bearing plate u above, the line load w1 of the ground under them
    const double y = 200, left = 560, right = 960, mid = (left + right) / 2;
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kBeam);
    p.drawRect(QRectF(left, y, right - left, 16));
    p.setBrush(QColor(102, 102, 102));
    p.drawRect(QRectF(mid - 30, y - 8, 60, 8));
    arrowDown(p, QPointF(mid, y - 10), 70, kTendon);
    text(p, QRectF(mid + 8, y - 80, 40, 24), QStringLiteral("Td"), 18, Qt::AlignLeft);
    for (int i = 0; i <= 16; ++i) {
        const double x = left + (right - left) * i / 16.0;
        arrowUp(p, QPointF(x, y + 18), 30);
    }
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(left, y + 48), QPointF(right, y + 48));
    text(p, QRectF(mid - 100, y + 52, 200, 24), QStringLiteral("w1（地盤反力）"), 16);
    figures::dimension(p, QPointF(left, y + 110), QPointF(mid, y + 110), QStringLiteral("ℓ1a"), {50, 0});
    figures::dimension(p, QPointF(mid, y + 110), QPointF(right, y + 110), QStringLiteral("ℓ1b"), {50, 0});
    figures::dimension(p, QPointF(mid - 30, y - 30), QPointF(mid + 30, y - 30), QString(), {0, 0});
    text(p, QRectF(mid - 60, y - 44, 26, 24), QStringLiteral("u"), 18, Qt::AlignRight);
    text(p, QRectF(left - 20, 398, right - left + 40, 24),
         QStringLiteral("縦梁の計算モデル（横梁も同様に w2，ℓ2a，ℓ2b）"), 16);
}

// The continuous plate in plan: the anchors at the spans, the virtual beam
// length of one anchor, and below it the continuous beam on the anchors.
void plateSharing(QPainter& p, double width, double height)
{
    const bool tall = height > width * 0.6;
    // plan
    const double span = tall ? 150 : 110;
    const double over = span * 0.4;
    const QPointF o(tall ? 230 : 90, tall ? 60 : 55); // top left of the plate
    const double w = 2 * span + 2 * over;
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(o.x(), o.y(), w, w));
    // the virtual beam of the middle anchor, direction 2, and its length ℓ
    const QPointF mid(o.x() + over + span, o.y() + over + span);
    p.setBrush(kBeam);
    p.setPen(QPen(kEdge, 1, Qt::DashLine));
    p.drawRect(QRectF(mid.x() - span / 2, mid.y() - 18, span, 36));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            anchorHead(p, QPointF(o.x() + over + span * i, o.y() + over + span * j), 9);
    figures::dimension(p, QPointF(o.x() + over, o.y() - 20), QPointF(o.x() + over + span, o.y() - 20),
                       QStringLiteral("ℓ2"), {36, 0});
    figures::dimension(p, QPointF(o.x(), o.y() - 20), QPointF(o.x() + over, o.y() - 20), QStringLiteral("ℓ2a"),
                       {40, 0});
    figures::dimension(p, QPointF(o.x() + w + 20, o.y() + over), QPointF(o.x() + w + 20, o.y() + over + span),
                       QStringLiteral("ℓ1"), {0, 40});
    figures::dimension(p, QPointF(o.x() + w + 20, o.y()), QPointF(o.x() + w + 20, o.y() + over), QStringLiteral("ℓ1a"),
                       {0, 44});
    figures::dimension(p, QPointF(mid.x() - span / 2, mid.y() + 40), QPointF(mid.x() + span / 2, mid.y() + 40),
                       QStringLiteral("ℓ"), {24, 0, false});
    text(p, QRectF(o.x() - 40, o.y() + w + 14, w + 80, 24),
         QStringLiteral("平面図（ℓ ＝（隣り合うアンカーとの距離の和）／２）"), 16);

    // the continuous beam on the anchors under the line load w
    const double left = tall ? 130 : 560;
    const double right = tall ? 870 : 960;
    const double y = tall ? o.y() + w + 150 : 180;
    const double s = (right - left) / (2 + 0.8);
    const double first = left + 0.4 * s;
    lineLoad(p, left, right, y, QStringLiteral("w"));
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kBeam);
    p.drawRect(QRectF(left, y, right - left, 12));
    for (int i = 0; i < 3; ++i)
        support(p, QPointF(first + s * i, y + 12));
    figures::dimension(p, QPointF(left, y + 62), QPointF(first, y + 62), QStringLiteral("ℓ1a"), {44, 0, false});
    figures::dimension(p, QPointF(first, y + 62), QPointF(first + s, y + 62), QStringLiteral("ℓ1"), {36, 0, false});
    figures::dimension(p, QPointF(first + s, y + 62), QPointF(first + 2 * s, y + 62), QStringLiteral("ℓ1"),
                       {36, 0, false});
    figures::dimension(p, QPointF(first + 2 * s, y + 62), QPointF(right, y + 62), QStringLiteral("ℓ1b"),
                       {44, 0, false});
    text(p, QRectF(left, y + 100, right - left, 24),
         QStringLiteral("仮想梁の計算モデル（アンカー位置を支点とする連続梁）"), 16);
}

bool savePng(const QString& folder, const QString& name, int width, int height,
             const std::function<void(QPainter&)>& draw)
{
    const QImage image = figures::render(width, height, draw);
    const QString path = folder + QLatin1Char('/') + name;
    // The printed pages draw the vectors, the Word documents the bitmap.
    if (!figures::saveVector(path, width, height, draw))
        return false;
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: draw_block_report_figures <HanData folder>\n");
        return 2;
    }
    const QString form = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Form");
    // The boxes: 15000 x 5500 on H111, 15000 x 4900 on R111_0, 15000 x 11900
    // on R111_1 (hundredths of a millimetre); the wide ones drawn centred.
    bool ok = savePng(form, QStringLiteral("HeiKajuu.png"), 1165, 427, [](QPainter& p) {
        p.translate(82, 0);
        blockSharing(p, true);
    });
    ok = ok && savePng(form, QStringLiteral("JujiKajuu.png"), 1165, 427, [](QPainter& p) {
             p.translate(82, 0);
             blockSharing(p, false);
         });
    ok = ok && savePng(form, QStringLiteral("RenKajuu0.png"), 1224, 400, [](QPainter& p) {
             p.translate(112, 0);
             plateSharing(p, 1000, 400);
         });
    ok = ok &&
         savePng(form, QStringLiteral("RenKajuu1.png"), 1000, 793, [](QPainter& p) { plateSharing(p, 1000, 793); });
    return ok ? 0 : 1;
}

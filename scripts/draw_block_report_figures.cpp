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
//                 NSKajuu: the beams on the elastic floor (page NS111_0): the
//                 two beams crossing at the anchor, Td shared by Dv and Dh
//                 into p1 and p2, and one beam on the ground's springs K
//                 OshinukiC, OshinukiS: the punching shear under the
//                 circular and the square bearing plate, u, d, d/2 and the
//                 perimeter up in plan and in section (page H181)
// Each is drawn in the proportions of the box its page gives it, so that it
// is neither stretched nor cut; PNG, 8-bit, and the SVG beside it.
//
// Run once by hand when a drawing changes (not part of the build):
//   g++ -std=c++20 -fPIC scripts/draw_block_report_figures.cpp $(pkg-config --cflags --libs Qt6Gui Qt6Svg) -o
//   /tmp/draw_block_report_figures && QT_QPA_PLATFORM=offscreen /tmp/draw_block_report_figures data/HanData

#include "report_figure_drawing.h"

#include <QGuiApplication>
#include <QPainterPath>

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

// A spring of the elastic ground under a beam, from `top` down.
void spring(QPainter& p, QPointF top, double length)
{
    p.setPen(QPen(kEdge, 1.2));
    const double step = length / 7;
    QPolygonF zig;
    zig << top << QPointF(top.x(), top.y() + step);
    for (int i = 1; i <= 5; ++i)
        zig << QPointF(top.x() + (i % 2 ? 6 : -6), top.y() + step * (i + 0.5));
    zig << QPointF(top.x(), top.y() + step * 6) << QPointF(top.x(), top.y() + length);
    p.drawPolyline(zig);
}

// The beams on the elastic floor: the two beams crossing at the anchor in
// plan, the anchor force Td shared between them by Dv and Dh, and the beam
// of direction 1 on the springs of the ground under its share p1.
void elasticSharing(QPainter& p)
{
    const QPointF c(200, 190);
    const double a1 = 120, a2 = 150, half = 22;
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kBeam);
    p.drawRect(QRectF(c.x() - half, c.y() - a1, 2 * half, 2 * a1)); // beam of direction 1
    p.drawRect(QRectF(c.x() - a2, c.y() - half, 2 * a2, 2 * half)); // beam of direction 2
    anchorHead(p, c, 12);
    text(p, QRectF(c.x() + 16, c.y() - 46, 40, 22), QStringLiteral("Td"), 18, Qt::AlignLeft);
    text(p, QRectF(c.x() + 30, c.y() - a1 - 4, 280, 24), QStringLiteral("縦梁（1方向）p1 ＝ Dv・Td"), 16,
         Qt::AlignLeft);
    text(p, QRectF(c.x() + a2 + 8, c.y() - 12, 170, 24), QStringLiteral("横梁（2方向）"), 16, Qt::AlignLeft);
    text(p, QRectF(c.x() + a2 + 8, c.y() + 12, 170, 24), QStringLiteral("p2 ＝ Dh・Td"), 16, Qt::AlignLeft);
    text(p, QRectF(c.x() - 190, 360, 380, 24), QStringLiteral("平面図（Dv ＋ Dh ＝ 1：縦横の分担率）"), 16);

    // the beam of direction 1 on the springs of the ground, the point load
    // p1 on it at the anchor
    const double y = 200, left = 560, right = 1160, mid = 800;
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kBeam);
    p.drawRect(QRectF(left, y, right - left, 16));
    arrowDown(p, QPointF(mid, y - 2), 90, kTendon);
    text(p, QRectF(mid + 8, y - 94, 200, 24), QStringLiteral("p1（集中荷重）"), 16, Qt::AlignLeft);
    for (int i = 0; i <= 15; ++i)
        spring(p, QPointF(left + 10 + (right - left - 20) * i / 15.0, y + 16), 44);
    p.setPen(QPen(kEdge, 1.5));
    p.drawLine(QPointF(left - 10, y + 60), QPointF(right + 10, y + 60));
    for (double x = left - 4; x < right + 10; x += 14)
        p.drawLine(QPointF(x, y + 60), QPointF(x - 10, y + 72));
    text(p, QRectF(right - 210, y + 76, 220, 24), QStringLiteral("地盤反力係数 K"), 16, Qt::AlignRight);
    figures::dimension(p, QPointF(left, y + 120), QPointF(mid, y + 120), QStringLiteral("ℓ1a"), {50, 0});
    figures::dimension(p, QPointF(mid, y + 120), QPointF(right, y + 120), QStringLiteral("ℓ1b"), {50, 0});
    text(p, QRectF(left - 20, 360, right - left + 40, 24),
         QStringLiteral("縦梁の計算モデル：弾性床上の梁（横梁も同様に p2，ℓ2a，ℓ2b）"), 16);
}

// Punching shear of the block under the bearing plate (page H181): in plan
// the plate of width (diameter) u on the block and the perimeter up checked
// at d/2 from the plate's edge (a circle of diameter u + d, or the square's
// sides with quarter circles of radius d/2 at its corners), the formula of
// up under it as the page works it; in section the plate on the block of
// effective height d, Td on it and the cone the punching would shear out.
void punching(QPainter& p, bool circular)
{
    text(p, QRectF(20, 8, 1060, 34),
         circular ? QStringLiteral("押し抜きせん断の照査断面（円形支圧板）")
                  : QStringLiteral("押し抜きせん断の照査断面（角形支圧板）"),
         24, Qt::AlignLeft | Qt::AlignVCenter);

    // plan
    const QPointF c(250, 250);
    const double block = 170, u = 150, d = 110, r = (u + d) / 2;
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(c.x() - block, c.y() - block, 2 * block, 2 * block));
    p.setBrush(kBeam);
    if (circular)
        p.drawEllipse(c, u / 2, u / 2);
    else
        p.drawRect(QRectF(c.x() - u / 2, c.y() - u / 2, u, u));
    anchorHead(p, c, 12);
    p.setPen(QPen(kTendon, 2.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    if (circular) {
        p.drawEllipse(c, r, r);
    } else {
        QPainterPath path;
        path.addRoundedRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), d / 2, d / 2);
        p.drawPath(path);
    }
    // u above the plate, from its widest points
    const double uy = c.y() - u / 2 - 20;
    p.setPen(QPen(Qt::black, 0.8));
    for (const double x : {c.x() - u / 2, c.x() + u / 2})
        p.drawLine(QPointF(x, circular ? c.y() : c.y() - u / 2), QPointF(x, uy - 6));
    figures::dimension(p, QPointF(c.x() - u / 2, uy), QPointF(c.x() + u / 2, uy), QStringLiteral("u"), {30, 30});
    figures::dimension(p, QPointF(c.x() + u / 2, c.y() + 30), QPointF(c.x() + r, c.y() + 30), QStringLiteral("d/2"),
                       {44, 44, false});
    text(p, QRectF(c.x() - block + 10, c.y() - block + 8, 2 * block - 20, 26), QStringLiteral("照査断面の周長 up"), 20,
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(c.x() - 230, c.y() + block + 10, 460, 30),
         circular ? QStringLiteral("up ＝ π・(u ＋ d)") : QStringLiteral("up ＝ π・d ＋ 4・u"), 22);
    text(p, QRectF(c.x() - 230, c.y() + block + 40, 460, 30), QStringLiteral("平面図"), 20);

    // section
    const QPointF s(800, 240);
    const double half = 220, su = 150, sd = 130;
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(s.x() - half, s.y(), 2 * half, sd));
    p.setBrush(kBeam);
    p.drawRect(QRectF(s.x() - su / 2, s.y() - 14, su, 14));
    p.setPen(QPen(kTendon, 4));
    p.drawLine(QPointF(s.x(), s.y() - 14), QPointF(s.x(), s.y() + sd + 50));
    p.setPen(QPen(kTendon, 2.5, Qt::DashLine));
    p.drawLine(QPointF(s.x() - su / 2, s.y()), QPointF(s.x() - su / 2 - sd, s.y() + sd));
    p.drawLine(QPointF(s.x() + su / 2, s.y()), QPointF(s.x() + su / 2 + sd, s.y() + sd));
    p.setPen(QPen(kEdge, 1, Qt::DashDotLine));
    for (const double x : {s.x() - su / 2 - sd / 2, s.x() + su / 2 + sd / 2})
        p.drawLine(QPointF(x, s.y() - 24), QPointF(x, s.y() + sd + 24));
    figures::dimension(p, QPointF(s.x() - su / 2, s.y() - 40), QPointF(s.x() + su / 2, s.y() - 40), QStringLiteral("u"),
                       {30, 30});
    figures::dimension(p, QPointF(s.x() - half - 24, s.y()), QPointF(s.x() - half - 24, s.y() + sd), QString(), {0, 0});
    text(p, QRectF(s.x() - half - 70, s.y() + sd / 2 - 13, 40, 26), QStringLiteral("d"), 22,
         Qt::AlignRight | Qt::AlignVCenter);
    figures::dimension(p, QPointF(s.x() + su / 2, s.y() + sd + 36), QPointF(s.x() + su / 2 + sd / 2, s.y() + sd + 36),
                       QStringLiteral("d/2"), {44, 44, false});
    arrowDown(p, QPointF(s.x() + 40, s.y() - 50), 110);
    text(p, QRectF(s.x() + 50, s.y() - 160, 60, 28), QStringLiteral("Td"), 22, Qt::AlignLeft);
    text(p, QRectF(s.x() - 230, s.y() + sd + 80, 460, 30), QStringLiteral("断面図"), 20);
}

// The section of the beam the summary sizes: b wide, h high, the tension
// bars at the effective height d from the top, the compression bars at d'
// with the double reinforcement; `top` its top left corner.
void beamSection(QPainter& p, QPointF top, bool twoLayers)
{
    const double b = 170, h = 130, d = 104, dc = 26;
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(top.x(), top.y(), b, h));
    p.setBrush(kEdge);
    for (int i = 0; i < 4; ++i) {
        const double x = top.x() + 28 + (b - 56) * i / 3.0;
        p.drawEllipse(QPointF(x, top.y() + d), 6, 6);
        if (twoLayers)
            p.drawEllipse(QPointF(x, top.y() + dc), 6, 6);
    }
    figures::dimension(p, QPointF(top.x(), top.y() - 18), QPointF(top.x() + b, top.y() - 18), QStringLiteral("b"),
                       {30, 30});
    figures::dimension(p, QPointF(top.x() + b + 18, top.y()), QPointF(top.x() + b + 18, top.y() + h),
                       QStringLiteral("h"), {30, 30});
    figures::dimension(p, QPointF(top.x() - 18, top.y()), QPointF(top.x() - 18, top.y() + d), QString(), {0, 0});
    text(p, QRectF(top.x() - 62, top.y() + d / 2 - 12, 38, 24), QStringLiteral("d"), 18,
         Qt::AlignRight | Qt::AlignVCenter);
    if (twoLayers) {
        figures::dimension(p, QPointF(top.x() - 48, top.y()), QPointF(top.x() - 48, top.y() + dc), QString(), {0, 0});
        text(p, QRectF(top.x() - 92, top.y() + dc / 2 - 10, 38, 24), QStringLiteral("d'"), 18,
             Qt::AlignRight | Qt::AlignVCenter);
    }
    text(p, QRectF(top.x() - 40, top.y() + h + 14, b + 80, 24), QStringLiteral("断面"), 18);
}

// The sizes of the flat plate block's (or the cross block's) summary: the
// block in plan with the anchor and the lengths of its sides from it,
// 上 and 下 along direction 1, 左 and 右 along direction 2, and the section.
void blockSizes(QPainter& p, bool plate, bool twoLayers)
{
    const QPointF c(215, 165);
    const double up = 105, down = 105, left = 130, right = 130, half = 30;
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kConcrete);
    if (plate) {
        p.drawRect(QRectF(c.x() - left, c.y() - up, left + right, up + down));
    } else {
        p.setBrush(kBeam);
        QPainterPath beam1, beam2;
        beam1.addRect(QRectF(c.x() - half, c.y() - up, 2 * half, up + down));
        beam2.addRect(QRectF(c.x() - left, c.y() - half, left + right, 2 * half));
        p.drawPath(beam1.united(beam2));
    }
    anchorHead(p, c, 10);
    figures::dimension(p, QPointF(c.x() - left - 24, c.y() - up), QPointF(c.x() - left - 24, c.y()), QString(), {0, 0});
    figures::dimension(p, QPointF(c.x() - left - 24, c.y()), QPointF(c.x() - left - 24, c.y() + down), QString(),
                       {0, 0});
    text(p, QRectF(c.x() - left - 80, c.y() - up / 2 - 12, 50, 24), QStringLiteral("上"), 18, Qt::AlignRight);
    text(p, QRectF(c.x() - left - 80, c.y() + down / 2 - 12, 50, 24), QStringLiteral("下"), 18, Qt::AlignRight);
    figures::dimension(p, QPointF(c.x() - left, c.y() + down + 22), QPointF(c.x(), c.y() + down + 22),
                       QStringLiteral("左"), {30, 0, false});
    figures::dimension(p, QPointF(c.x(), c.y() + down + 22), QPointF(c.x() + right, c.y() + down + 22),
                       QStringLiteral("右"), {30, 0, false});
    text(p, plate ? QRectF(c.x() + 14, c.y() - 36, 70, 22) : QRectF(c.x() + half + 6, c.y() + half + 4, 70, 22),
         QStringLiteral("アンカー"), 14, Qt::AlignLeft);
    text(p, QRectF(c.x() - 150, 4, 300, 26),
         plate ? QStringLiteral("平面（縦方向：上・下，横方向：左・右）")
               : QStringLiteral("平面（縦梁：上・下，横梁：左・右）"),
         16);
    beamSection(p, QPointF(480, 110), twoLayers);
}

// The sizes of the continuous plate's summary: the plate in plan with its
// anchors at the spans ℓ1 (縦方向) and ℓ2 (横方向) and the overhangs 縦上,
// 縦下, 横左, 横右 beyond the outer anchors, and the section.
void plateSizes(QPainter& p, bool twoLayers)
{
    const double x0 = 120, y0 = 60, span2 = 110, span1 = 90, over = 40;
    const int n = 2;
    const double w = 2 * over + n * span2, h = 2 * over + n * span1;
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(x0, y0, w, h));
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            anchorHead(p, QPointF(x0 + over + j * span2, y0 + over + i * span1), 8);
    // direction 1 down the page on the left, direction 2 across below
    const double dx = x0 - 22;
    figures::dimension(p, QPointF(dx, y0), QPointF(dx, y0 + over), QString(), {0, 0});
    text(p, QRectF(dx - 60, y0 + over / 2 - 12, 52, 24), QStringLiteral("縦上"), 16, Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < n; ++i) {
        const double a = y0 + over + i * span1;
        figures::dimension(p, QPointF(dx, a), QPointF(dx, a + span1), QString(), {0, 0});
        text(p, QRectF(dx - 60, a + span1 / 2 - 12, 52, 24), QStringLiteral("ℓ1"), 18,
             Qt::AlignRight | Qt::AlignVCenter);
    }
    figures::dimension(p, QPointF(dx, y0 + h - over), QPointF(dx, y0 + h), QString(), {0, 0});
    text(p, QRectF(dx - 60, y0 + h - over / 2 - 12, 52, 24), QStringLiteral("縦下"), 16,
         Qt::AlignRight | Qt::AlignVCenter);
    const double dy = y0 + h + 22;
    figures::dimension(p, QPointF(x0, dy), QPointF(x0 + over, dy), QStringLiteral("横左"), {40, 0, false});
    for (int j = 0; j < n; ++j) {
        const double a = x0 + over + j * span2;
        figures::dimension(p, QPointF(a, dy), QPointF(a + span2, dy), QStringLiteral("ℓ2"), {30, 0, false});
    }
    figures::dimension(p, QPointF(x0 + w - over, dy), QPointF(x0 + w, dy), QStringLiteral("横右"), {40, 0, false});
    text(p, QRectF(x0 - 40, 8, w + 80, 26), QStringLiteral("平面（スパン数の例：縦横とも２）"), 16);
    beamSection(p, QPointF(x0 + w + 160, 130), twoLayers);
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
    // 15000 x 4600 on NS111_0, under the load-sharing sentences of the
    // beams on the elastic floor.
    ok = ok && savePng(form, QStringLiteral("NSKajuu.png"), 1304, 400, [](QPainter& p) {
             p.translate(-2, 0);
             elasticSharing(p);
         });
    // 13800 x 6300 on H181, under the plate's width and the block's
    // effective height: the report names them ".emf" and reads the ".png".
    ok = ok && savePng(form, QStringLiteral("OshinukiC.png"), 1100, 502, [](QPainter& p) { punching(p, true); }) &&
         savePng(form, QStringLiteral("OshinukiS.png"), 1100, 502, [](QPainter& p) { punching(p, false); });
    // The summaries' sketches beside their sizes: 7000 x 3600 on HH100_1T,
    // 6200 x 3400 on JJ100_1T, 9000 x 4200 on RR100_1T (and RR100_1S); 1
    // the single, 2 the double reinforcement.
    for (const bool two : {false, true}) {
        const QString k = two ? QStringLiteral("2") : QStringLiteral("1");
        ok = ok && savePng(form, QStringLiteral("HeiKeijou") + k + QStringLiteral(".png"), 700, 360,
                           [two](QPainter& p) { blockSizes(p, true, two); });
        ok = ok && savePng(form, QStringLiteral("JujiKeijou") + k + QStringLiteral(".png"), 700, 384,
                           [two](QPainter& p) { blockSizes(p, false, two); });
        ok = ok && savePng(form, QStringLiteral("RenKeijou") + k + QStringLiteral(".png"), 900, 420,
                           [two](QPainter& p) { plateSizes(p, two); });
    }
    return ok ? 0 : 1;
}

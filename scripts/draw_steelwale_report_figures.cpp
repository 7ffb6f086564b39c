// Draws the figures of the steel wale report into data/HanData/Form (our own
// schematic drawings, PNG at 150 dots per inch, so that a picture Word takes
// at its own size fits the page, and the same drawing as an SVG beside it for
// the printed pages; the report asks for ".emf" and the drivers read the
// ".svg" or the ".png" of the same name). Each is drawn in the shape of the place
// the report gives it (the page forms' image fields are as wide as the shape
// asks, the Word pictures fit their boxes), its labels the symbols the
// report's text uses:
//   IchiranH, IchiranMizo   the set of two wales with the anchor between them (list), 800 x 560
//   DaizaH2, DaizaMizo2     the same with the eccentricities n and m (design conditions), 640 x 640
//   ModelT, ModelS          the beam models of the wale: continuous over the anchors (uniform
//                           load) or simple between two piles (concentrated load), 800 x 400
//   DaizaH, DaizaMizo       the steel pedestal between the wales: A, B, a, b, L, h1, h2, h3, t1,
//                           P = Tdx, 660 x 900
//   DaizaPlateShear         the bearing plate's shear lines: G, Dr, X, bes, ℓ, 800 x 480
//   DaizaPlateBending       the bearing plate's bending: G, X', Dr, d, X, beM, Td/2, 800 x 480
//   H1, H2, 溝1, 溝2        the angle bracket (upper chord AB from the pile B to the end A,
//                           member BC, diagonal AC) under an H-section or channel wale,
//                           DB1 = H + w (1) or H/2 + w (2), 800 x 560
//   PLH1, PLH2, PL溝1, PL溝2 the same with a plate bracket
//   両方, 片方               the fillet weld of the lower bracket on both sides, one side, 800 x 560
//   B=G, B=u'               the load spread under the bearing plate, 400 x 600
//
// Run once by hand when a drawing changes (not part of the build):
//   g++ -std=c++20 -fPIC scripts/draw_steelwale_report_figures.cpp $(pkg-config --cflags --libs Qt6Gui Qt6Svg) -o
//   /tmp/draw_steelwale_report_figures && QT_QPA_PLATFORM=offscreen /tmp/draw_steelwale_report_figures
//   data/HanData/Form

#include "report_figure_drawing.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace {

const QColor kEdge(60, 60, 60);
const QColor kSteel(90, 120, 170);
const QColor kPlate(140, 160, 200);
const QColor kWeld(200, 90, 40);
const QColor kGround(150, 120, 80);
const QColor kConcrete(200, 200, 200);
const QColor kLoad(200, 30, 30);

using figures::text;

void dimension(QPainter& p, QPointF a, QPointF b, const QString& label)
{
    figures::dimension(p, a, b, label, {60, 90});
}

// A dimension line with its label in the given pixel size: horizontal ones
// carry it above, vertical ones beside.
void bigDimension(QPainter& p, QPointF a, QPointF b, const QString& label, int pixels)
{
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(a, b);
    const bool horizontal = std::abs(a.y() - b.y()) < 0.5;
    const auto arrow = [&](QPointF tip, double dir) {
        QPolygonF head;
        if (horizontal)
            head << tip << QPointF(tip.x() + dir * 12, tip.y() - 5) << QPointF(tip.x() + dir * 12, tip.y() + 5);
        else
            head << tip << QPointF(tip.x() - 5, tip.y() + dir * 12) << QPointF(tip.x() + 5, tip.y() + dir * 12);
        p.setBrush(Qt::black);
        p.drawPolygon(head);
    };
    arrow(a, a.x() < b.x() || a.y() < b.y() ? 1 : -1);
    arrow(b, a.x() < b.x() || a.y() < b.y() ? -1 : 1);
    const QPointF mid = (a + b) / 2;
    if (horizontal)
        text(p, QRectF(mid.x() - 120, mid.y() - pixels - 6, 240, pixels + 4), label, pixels);
    else
        text(p, QRectF(mid.x() + 6, mid.y() - pixels / 2.0 - 2, 200, pixels + 4), label, pixels,
             Qt::AlignLeft | Qt::AlignVCenter);
}

void arrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& colour)
{
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len == 0)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip - u * 14 + n * 6 << tip - u * 14 - n * 6;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

void loadArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour = kLoad, double width = 2.5)
{
    p.setPen(QPen(colour, width));
    p.drawLine(from, to);
    arrowHead(p, to, from, colour);
}

// A wale seen end on, its depth h horizontal (the strong axis takes the
// horizontal force) and its width b vertical: an H-section has its web at
// mid-height, a channel at the foot.
void wale(QPainter& p, QPointF centre, double h, double b, bool channel)
{
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kSteel);
    const double tf = 10, tw = 8;
    const double top = centre.y() - b / 2, left = centre.x() - h / 2;
    p.drawRect(QRectF(left, top, tf, b));
    p.drawRect(QRectF(left + h - tf, top, tf, b));
    p.drawRect(QRectF(left, channel ? top + b - tw : centre.y() - tw / 2, h, tw));
}

// Diagonal hatching inside `box`, drawn as lines (a pattern brush does not
// carry over into the SVG the printed pages draw).
void hatch(QPainter& p, const QRectF& box, const QColor& colour, double pitch = 9)
{
    // Each line rises at 45° from the foot of the box, cut to its sides
    // (a clip does not carry over into the SVG either).
    p.setPen(QPen(colour, 1));
    for (double x = box.left() - box.height(); x < box.right(); x += pitch) {
        const double from = std::max(x, box.left()), to = std::min(x + box.height(), box.right());
        if (from < to)
            p.drawLine(QPointF(from, box.bottom() - (from - x)), QPointF(to, box.bottom() - (to - x)));
    }
}

// The retaining wall (piles) with its face at x, the ground hatched behind it.
void wall(QPainter& p, double x, double top, double bottom, double thickness = 30)
{
    hatch(p, QRectF(10, top, x - thickness - 10, bottom - top), kGround);
    p.setPen(QPen(kEdge, 2));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(x - thickness, top, thickness, bottom - top));
}

// The anchor through the gap between the wales, falling towards the wall.
void anchor(QPainter& p, QPointF head, double toX, double slope = 0.58)
{
    p.setPen(QPen(kEdge, 3, Qt::DashLine));
    p.drawLine(head, QPointF(toX, head.y() + (head.x() - toX) * slope));
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(head.x(), head.y() - 25, 18, 50));
}

// The list's set of two wales with the gap d3 between them.
void waleSetList(QPainter& p, bool channel)
{
    wall(p, 260, 40, 520);
    const double h = 130, b = 120;
    const QPointF upper(340, 150), lower(340, 410);
    wale(p, upper, h, b, channel);
    wale(p, lower, h, b, channel);
    anchor(p, QPointF(420, 280), 60);
    text(p, QRectF(470, 90, 300, 30), QStringLiteral("上部腹起こし材"), 22, Qt::AlignLeft);
    text(p, QRectF(470, 460, 300, 30), QStringLiteral("下部腹起こし材"), 22, Qt::AlignLeft);
    text(p, QRectF(470, 265, 300, 30), QStringLiteral("アンカー（傾角 α）"), 22, Qt::AlignLeft);
    dimension(p, QPointF(620, upper.y() + b / 2), QPointF(620, lower.y() - b / 2), QStringLiteral("d3"));
}

// The design conditions' set of two wales with the eccentricities n and m,
// square, its labels large enough for the small picture Word gives it.
void waleSet(QPainter& p, bool channel)
{
    wall(p, 150, 30, 610);
    const double h = 130, b = 120;
    const QPointF upper(220, 170), lower(220, 470);
    wale(p, upper, h, b, channel);
    wale(p, lower, h, b, channel);
    const QPointF action(300, 320);
    anchor(p, action, 20, 0.45);
    text(p, QRectF(300, 60, 330, 40), QStringLiteral("上部腹起こし材"), 32, Qt::AlignLeft);
    text(p, QRectF(300, 545, 330, 40), QStringLiteral("下部腹起こし材"), 32, Qt::AlignLeft);
    text(p, QRectF(330, 250, 300, 40), QStringLiteral("アンカー"), 32, Qt::AlignLeft);
    text(p, QRectF(330, 290, 300, 40), QStringLiteral("作用点"), 28, Qt::AlignLeft);
    p.setPen(QPen(kEdge, 1.5, Qt::DotLine));
    p.drawLine(QPointF(285, upper.y()), QPointF(600, upper.y()));
    p.drawLine(QPointF(318, action.y()), QPointF(600, action.y()));
    p.drawLine(QPointF(285, lower.y()), QPointF(600, lower.y()));
    bigDimension(p, QPointF(560, upper.y()), QPointF(560, action.y()), QStringLiteral("n"), 40);
    bigDimension(p, QPointF(560, action.y()), QPointF(560, lower.y()), QStringLiteral("m"), 40);
}

void support(QPainter& p, QPointF at, const QColor& colour = kEdge)
{
    QPolygonF t;
    t << at << at + QPointF(-14, 24) << at + QPointF(14, 24);
    p.setPen(QPen(colour, 1.5));
    p.setBrush(Qt::white);
    p.drawPolygon(t);
    p.drawLine(at + QPointF(-20, 28), at + QPointF(20, 28));
}

// The wale as a beam: continuous over the anchors under the uniform load w
// (N spans ℓ, the overhangs at both ends), or simple between two piles under
// the point load P.
void beamModel(QPainter& p, bool uniform)
{
    const double y = 200;
    const auto beam = [&](double x1, double x2) {
        p.setPen(QPen(kSteel, 8));
        p.drawLine(QPointF(x1, y), QPointF(x2, y));
    };
    if (uniform) {
        text(p, QRectF(20, 10, 760, 36), QStringLiteral("等分布荷重：アンカー位置を支点とする連続ばり"), 26);
        for (double x = 40; x <= 760.1; x += 30) {
            if (x > 375 && x < 425)
                continue;
            loadArrow(p, QPointF(x, 110), QPointF(x, y - 6), kLoad, 1.8);
        }
        p.setPen(QPen(kLoad, 2));
        p.drawLine(QPointF(40, 110), QPointF(380, 110));
        p.drawLine(QPointF(420, 110), QPointF(760, 110));
        text(p, QRectF(560, 66, 220, 36), QStringLiteral("w（分担荷重）"), 24, Qt::AlignLeft);
        beam(40, 380);
        beam(420, 760);
        text(p, QRectF(370, y - 22, 60, 40), QStringLiteral("～"), 30);
        for (double x : {120.0, 290.0, 510.0, 680.0})
            support(p, QPointF(x, y + 5));
        bigDimension(p, QPointF(120, 280), QPointF(290, 280), QStringLiteral("ℓ"), 28);
        bigDimension(p, QPointF(510, 280), QPointF(680, 280), QStringLiteral("ℓ"), 28);
        bigDimension(p, QPointF(40, 280), QPointF(120, 280), QString(), 20);
        bigDimension(p, QPointF(680, 280), QPointF(760, 280), QString(), 20);
        text(p, QRectF(10, 288, 150, 28), QStringLiteral("張出し（左）"), 20);
        text(p, QRectF(640, 288, 150, 28), QStringLiteral("張出し（右）"), 20);
        text(p, QRectF(100, 340, 600, 36), QStringLiteral("N スパン（支点：アンカー N＋1 本）"), 24);
    } else {
        text(p, QRectF(20, 10, 760, 36), QStringLiteral("集中荷重：杭を支点とする単純ばり"), 26);
        beam(100, 700);
        support(p, QPointF(100, y + 5));
        support(p, QPointF(700, y + 5));
        loadArrow(p, QPointF(330, 70), QPointF(330, y - 6), kLoad, 3);
        text(p, QRectF(345, 70, 300, 36), QStringLiteral("P（アンカーの分担荷重）"), 24, Qt::AlignLeft);
        text(p, QRectF(40, 240, 120, 30), QStringLiteral("杭"), 24);
        text(p, QRectF(640, 240, 120, 30), QStringLiteral("杭"), 24);
        bigDimension(p, QPointF(100, 300), QPointF(330, 300), QStringLiteral("左間隔"), 24);
        bigDimension(p, QPointF(330, 300), QPointF(700, 300), QStringLiteral("右間隔"), 24);
        bigDimension(p, QPointF(100, 370), QPointF(700, 370), QStringLiteral("ℓ（杭の間隔）"), 24);
    }
}

// The steel pedestal seen from the side: two parallel plates (t1 each)
// against the front flanges of the wales, their back edge from A (the upper
// wale's axis) to B (the lower wale's), their front edge square to the
// anchor and carrying the bearing plate; the horizontal force P = Tdx acts a
// below A and b above B. h1, h2 and h3 are the plates' heights (depths from
// the back edge) at A, at B and at the load point.
void pedestal(QPainter& p, bool channel)
{
    wall(p, 90, 40, 860, 24);
    const double h = 110, b = 110;
    const double back = 90 + h; // the wales' front flanges
    const QPointF upper(90 + h / 2, 230), lower(90 + h / 2, 690);
    wale(p, upper, h, b, channel);
    wale(p, lower, h, b, channel);
    const double top = 130, bottom = 790, slope = 0.18; // the front edge leans out downwards
    const double frontTop = back + 150;
    const auto front = [&](double y) { return frontTop + (y - top) * slope; };
    p.setPen(QPen(kEdge, 2));
    p.setBrush(kPlate);
    QPolygonF plate;
    plate << QPointF(back, top) << QPointF(front(top), top) << QPointF(front(bottom), bottom) << QPointF(back, bottom);
    p.drawPolygon(plate);
    const double yA = upper.y(), yB = lower.y(), yP = 470;
    // the bearing plate on the front edge, the anchor square to it
    const QPointF head(front(yP) + 4, yP);
    p.save();
    p.translate(head);
    p.rotate(std::atan(slope) * -180.0 / 3.14159265358979);
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kSteel);
    p.drawRect(QRectF(0, -110, 18, 220));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(18, -24, 22, 48));
    p.restore();
    p.setPen(QPen(kEdge, 2.5, Qt::DashLine));
    p.drawLine(head + QPointF(40, -40 * slope), QPointF(30, yP + (head.x() - 30) * slope));
    // A, B and the load point on the back edge
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (double y : {yA, yB})
        p.drawEllipse(QPointF(back, y), 6, 6);
    text(p, QRectF(back - 46, yA - 44, 40, 36), QStringLiteral("A"), 30);
    text(p, QRectF(back - 46, yB + 8, 40, 36), QStringLiteral("B"), 30);
    // the heights
    bigDimension(p, QPointF(back, yA), QPointF(front(yA), yA), QStringLiteral("h1"), 28);
    bigDimension(p, QPointF(back, yB), QPointF(front(yB), yB), QStringLiteral("h2"), 28);
    bigDimension(p, QPointF(back, yP + 2), QPointF(front(yP + 2), yP + 2), QStringLiteral("h3"), 28);
    // P = Tdx at the load point, a and b beside
    loadArrow(p, QPointF(590, yP), QPointF(front(yP) + 48, yP), kLoad, 3);
    text(p, QRectF(470, yP - 44, 150, 34), QStringLiteral("P ＝ Tdx"), 28, Qt::AlignLeft);
    p.setPen(QPen(kEdge, 1, Qt::DotLine));
    for (double y : {yA, yB})
        p.drawLine(QPointF(front(y) + 4, y), QPointF(640, y));
    bigDimension(p, QPointF(620, yA), QPointF(620, yP), QStringLiteral("a"), 30);
    bigDimension(p, QPointF(620, yP), QPointF(620, yB), QStringLiteral("b"), 30);
    text(p, QRectF(150, 20, 430, 34), QStringLiteral("L ＝ a ＋ b（A・B：腹起こし材の中心）"), 22, Qt::AlignLeft);
    text(p, QRectF(140, 810, 450, 34), QStringLiteral("台座部材 2枚（厚さ t1）"), 26, Qt::AlignLeft);
    text(p, QRectF(140, 846, 450, 34), QStringLiteral("支圧板は前面に取り付ける"), 22, Qt::AlignLeft);
}

// The bearing plate seen from the front: the two pedestal members at the
// spacing G, the nut (Dr) in the middle with the plate's hole (d).
struct PlateView {
    double cx = 260, cy = 250, u = 330, g = 200, dr = 100, d = 40, t1 = 16;
};

void plateFront(QPainter& p, const PlateView& v)
{
    p.setPen(QPen(kEdge, 2));
    p.setBrush(kPlate);
    p.drawRect(QRectF(v.cx - v.u / 2, v.cy - v.u / 2, v.u, v.u));
    p.setBrush(kSteel);
    for (double x : {v.cx - v.g / 2, v.cx + v.g / 2})
        p.drawRect(QRectF(x - v.t1 / 2, v.cy - v.u / 2 - 20, v.t1, v.u + 40));
    p.setBrush(QColor(70, 70, 70));
    p.drawEllipse(QPointF(v.cx, v.cy), v.dr / 2, v.dr / 2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(v.cx, v.cy), v.d / 2, v.d / 2);
}

void plateShear(QPainter& p)
{
    const PlateView v;
    plateFront(p, v);
    // the nut's circumference and the two lines along the members
    p.setPen(QPen(kLoad, 3, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(v.cx, v.cy), v.dr / 2 + 6, v.dr / 2 + 6);
    const double bes = v.g; // Dr + 2·X
    p.setPen(QPen(kLoad, 4));
    for (double x : {v.cx - v.g / 2 + v.t1 / 2 + 3, v.cx + v.g / 2 - v.t1 / 2 - 3})
        p.drawLine(QPointF(x, v.cy - bes / 2), QPointF(x, v.cy + bes / 2));
    bigDimension(p, QPointF(v.cx - v.g / 2, 40), QPointF(v.cx + v.g / 2, 40), QStringLiteral("G"), 28);
    bigDimension(p, QPointF(v.cx - v.dr / 2, v.cy + 90), QPointF(v.cx + v.dr / 2, v.cy + 90), QStringLiteral("Dr"), 26);
    bigDimension(p, QPointF(v.cx - v.g / 2, v.cy - 40), QPointF(v.cx - v.dr / 2, v.cy - 40), QStringLiteral("X"), 26);
    bigDimension(p, QPointF(v.cx + v.dr / 2, v.cy - 40), QPointF(v.cx + v.g / 2, v.cy - 40), QStringLiteral("X"), 26);
    bigDimension(p, QPointF(v.cx + v.g / 2 + 30, v.cy - bes / 2), QPointF(v.cx + v.g / 2 + 30, v.cy + bes / 2),
                 QStringLiteral("bes"), 26);
    text(p, QRectF(470, 60, 320, 34), QStringLiteral("せん断線の長さ ℓ"), 28, Qt::AlignLeft);
    text(p, QRectF(470, 110, 320, 30), QStringLiteral("・ナットの周長 π・Dr（破線）"), 20, Qt::AlignLeft);
    text(p, QRectF(470, 145, 320, 30), QStringLiteral("・台座部材沿いの 2・bes（実線）"), 20, Qt::AlignLeft);
    text(p, QRectF(470, 180, 320, 30), QStringLiteral("ℓ ＝ 両者の小さい方"), 22, Qt::AlignLeft);
    text(p, QRectF(470, 250, 320, 30), QStringLiteral("X ＝ (G － Dr)／2"), 22, Qt::AlignLeft);
    text(p, QRectF(470, 285, 320, 30), QStringLiteral("bes ＝ Dr ＋ 2・X"), 22, Qt::AlignLeft);
    text(p, QRectF(470, 340, 320, 30), QStringLiteral("台座部材（間隔 G）"), 22, Qt::AlignLeft);
    text(p, QRectF(470, 375, 320, 30), QStringLiteral("ナット（径 Dr）"), 22, Qt::AlignLeft);
    text(p, QRectF(30, 440, 460, 30), QStringLiteral("支圧板（正面）"), 22, Qt::AlignLeft);
}

void plateBending(QPainter& p)
{
    PlateView v;
    v.cx = 230;
    plateFront(p, v);
    // the effective width beM along the member, the half span X'
    const double xDash = v.g / 2;
    const double beM = v.dr + xDash - v.d;
    p.setPen(QPen(kLoad, 4));
    const double xs = v.cx - v.g / 2 + v.t1 / 2 + 3;
    p.drawLine(QPointF(xs, v.cy - beM / 2), QPointF(xs, v.cy + beM / 2));
    bigDimension(p, QPointF(v.cx - v.g / 2 - 40, v.cy - beM / 2), QPointF(v.cx - v.g / 2 - 40, v.cy + beM / 2),
                 QString(), 24);
    text(p, QRectF(v.cx - v.g / 2 - 110, v.cy - 14, 64, 30), QStringLiteral("beM"), 24, Qt::AlignRight);
    bigDimension(p, QPointF(v.cx - v.g / 2, 40), QPointF(v.cx, 40), QStringLiteral("X'"), 26);
    bigDimension(p, QPointF(v.cx, 40), QPointF(v.cx + v.g / 2, 40), QStringLiteral("X'"), 26);
    bigDimension(p, QPointF(v.cx - v.dr / 2, v.cy + 100), QPointF(v.cx + v.dr / 2, v.cy + 100), QStringLiteral("Dr"),
                 26);
    bigDimension(p, QPointF(v.cx - v.d / 2, v.cy + 150), QPointF(v.cx + v.d / 2, v.cy + 150), QStringLiteral("d"), 26);
    text(p, QRectF(30, 440, 400, 30), QStringLiteral("支圧板（正面）　X' ＝ G／2"), 22, Qt::AlignLeft);
    // the plate as a cantilever of X from the member, Td/2 at the nut's edge
    const double x0 = 520, y0 = 220, len = 180;
    hatch(p, QRectF(x0 - 24, y0 - 60, 24, 120), kEdge, 7);
    p.setPen(QPen(kEdge, 2));
    p.drawLine(QPointF(x0, y0 - 60), QPointF(x0, y0 + 60));
    p.setPen(QPen(kSteel, 10));
    p.drawLine(QPointF(x0, y0), QPointF(x0 + len, y0));
    loadArrow(p, QPointF(x0 + len, y0 - 110), QPointF(x0 + len, y0 - 8), kLoad, 3);
    text(p, QRectF(x0 + len - 100, y0 - 150, 200, 34), QStringLiteral("Td／2"), 28);
    bigDimension(p, QPointF(x0, y0 + 40), QPointF(x0 + len, y0 + 40), QString(), 26);
    text(p, QRectF(x0 + len / 2 - 40, y0 + 44, 80, 34), QStringLiteral("X"), 28);
    text(p, QRectF(x0 - 70, y0 + 80, 120, 28), QStringLiteral("台座部材"), 20);
    text(p, QRectF(x0 + len - 70, y0 + 80, 140, 28), QStringLiteral("ナットの縁"), 20);
    text(p, QRectF(x0 - 60, y0 + 140, 320, 34), QStringLiteral("Mmax ＝ Td／2・X"), 24, Qt::AlignLeft);
    text(p, QRectF(x0 - 60, y0 + 180, 320, 34), QStringLiteral("beM ＝ Dr ＋ X' － d"), 24, Qt::AlignLeft);
}

// The bracket under the lower wale on the pile: angle (a truss with the
// upper chord AB from the pile face B to the end A, the member BC down the
// pile and the diagonal AC) or plate.
void bracket(QPainter& p, bool plate, bool channel, bool halfHeight)
{
    wall(p, 160, 20, 540);
    const QPointF b(160, 160), a(520, 160), c(160, 440);
    // The wale lies on the bracket with its depth H away from the pile
    // (web horizontal), behind the filler w.
    const double w = 28, depth = 120, width = 100;
    const double left = 160 + w, top = 160 - width;
    p.setPen(QPen(kEdge, 1));
    p.setBrush(QColor(230, 210, 150));
    p.drawRect(QRectF(160, top, w, width));
    wale(p, QPointF(left + depth / 2, top + width / 2), depth, width, channel);
    p.setPen(QPen(kEdge, 2));
    if (plate) {
        p.setBrush(kPlate);
        QPolygonF outline;
        outline << a << b << c;
        p.drawPolygon(outline);
    } else {
        p.setPen(QPen(kSteel, 10));
        p.drawLine(a, b);
        p.drawLine(b, c);
        p.drawLine(a, c);
        text(p, QRectF(a.x() - 110, a.y() + 14, 90, 28), QStringLiteral("θ"), 24, Qt::AlignRight);
    }
    text(p, QRectF(b.x() + 6, b.y() + 6, 30, 26), QStringLiteral("B"), 24);
    text(p, QRectF(a.x() + 4, a.y() + 6, 30, 26), QStringLiteral("A"), 24);
    text(p, QRectF(c.x() + 8, c.y() - 32, 30, 26), QStringLiteral("C"), 24);
    dimension(p, QPointF(b.x(), 500), QPointF(a.x(), 500), QStringLiteral("AB"));
    dimension(p, QPointF(60, b.y()), QPointF(60, c.y()), QStringLiteral("BC"));
    text(p, QRectF(164, top - 26, 40, 24), QStringLiteral("w"), 20);
    text(p, QRectF(left + 10, top + width / 2 - 12, depth - 20, 24), QStringLiteral("H"), 20);
    // the lever arms of the wale's weight (N1) and the anchor load (N2)
    const double db2 = left + depth;
    const double db1 = halfHeight ? left + depth / 2 : db2;
    dimension(p, QPointF(160, 22), QPointF(db1, 22), QStringLiteral("DB1"));
    dimension(p, QPointF(160, 50), QPointF(db2, 50), QStringLiteral("DB2"));
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(QPointF(db1, 120), QPointF(db1, 155));
    text(p, QRectF(db1 - 36, 124, 34, 24), QStringLiteral("N1"), 18, Qt::AlignRight);
    p.drawLine(QPointF(db2 + 4, 120), QPointF(db2 + 4, 155));
    text(p, QRectF(db2 + 8, 124, 40, 24), QStringLiteral("N2"), 18, Qt::AlignLeft);
    text(p, QRectF(560, 200, 230, 60),
         halfHeight ? QStringLiteral("DB1 ＝ H／2 ＋ w\nDB2 ＝ H ＋ w")
                    : QStringLiteral("DB1 ＝ H ＋ w\nDB2 ＝ H ＋ w"),
         22, Qt::AlignLeft);
    text(p, QRectF(560, 280, 230, 60),
         plate ? QStringLiteral("鋼板ブラケット\n（幅 AB、高さ BC）")
               : QStringLiteral("山形鋼ブラケット\n上弦材 AB、斜材 AC"),
         20, Qt::AlignLeft);
}

void weld(QPainter& p, bool both)
{
    wall(p, 300, 40, 520);
    p.setPen(QPen(kEdge, 2));
    p.setBrush(kPlate);
    const QRectF plate(300, 200, 360, 24);
    p.drawRect(plate);
    p.setBrush(kWeld);
    QPolygonF top;
    top << QPointF(300, 200) << QPointF(300, 170) << QPointF(330, 200);
    p.drawPolygon(top);
    if (both) {
        QPolygonF bottom;
        bottom << QPointF(300, 224) << QPointF(300, 254) << QPointF(330, 224);
        p.drawPolygon(bottom);
    }
    dimension(p, QPointF(300, 140), QPointF(330, 140), QStringLiteral("D"));
    text(p, QRectF(360, 300, 400, 60), both ? QStringLiteral("両側すみ肉溶接") : QStringLiteral("片側すみ肉溶接"), 26,
         Qt::AlignLeft);
    text(p, QRectF(360, 360, 400, 40), QStringLiteral("のど厚 a ＝ D・cos45°"), 22, Qt::AlignLeft);
    text(p, QRectF(360, 400, 420, 40), QStringLiteral("溶接長 L：鋼管杭に沿う長さ"), 22, Qt::AlignLeft);
    text(p, QRectF(40, 60, 240, 30), QStringLiteral("鋼管杭"), 22, Qt::AlignLeft);
}

void spread(QPainter& p, bool toG)
{
    const double g = 220, u = toG ? 300 : 150;
    const double cx = 200;
    p.setPen(QPen(kEdge, 2));
    p.setBrush(kSteel);
    p.drawRect(QRectF(cx - g / 2 - 24, 360, 24, 160));
    p.drawRect(QRectF(cx + g / 2, 360, 24, 160));
    p.setBrush(kPlate);
    p.drawRect(QRectF(cx - 170, 330, 340, 30));
    p.setBrush(kSteel);
    p.drawRect(QRectF(cx - u / 2, 300, u, 30));
    bigDimension(p, QPointF(cx - g / 2, 560), QPointF(cx + g / 2, 560), QStringLiteral("G"), 34);
    bigDimension(p, QPointF(cx - u / 2, 270), QPointF(cx + u / 2, 270), QStringLiteral("u'"), 34);
    const double bload = toG ? g : u;
    for (double x = cx - bload / 2; x <= cx + bload / 2 + 0.1; x += bload / 6)
        loadArrow(p, QPointF(x, 150), QPointF(x, 205), kLoad, 2);
    p.setPen(QPen(kLoad, 2));
    p.drawLine(QPointF(cx - bload / 2, 150), QPointF(cx + bload / 2, 150));
    text(p, QRectF(0, 20, 400, 44), toG ? QStringLiteral("u' ≧ G：B ＝ G") : QStringLiteral("u' ＜ G：B ＝ u'"), 34);
    text(p, QRectF(0, 80, 400, 44), QStringLiteral("B（分布幅）"), 30);
}

// A drawing of `width` x `height` pixels saved at 150 dots per inch, and as
// vectors beside it.
bool save(const QString& folder, const QString& name, int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage image = figures::render(width, height, draw);
    constexpr int kDotsPerMetre = 5906; // 150 dpi
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return figures::saveVector(path, width, height, draw);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_steelwale_report_figures FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (bool channel : {false, true}) {
        const QString shape = channel ? QStringLiteral("Mizo") : QStringLiteral("H");
        ok =
            ok && save(out, QStringLiteral("Ichiran") + shape, 800, 560, [=](QPainter& p) { waleSetList(p, channel); });
        ok = ok && save(out, QStringLiteral("Daiza") + shape + QStringLiteral("2"), 640, 640,
                        [=](QPainter& p) { waleSet(p, channel); });
        ok = ok && save(out, QStringLiteral("Daiza") + shape, 660, 900, [=](QPainter& p) { pedestal(p, channel); });
        for (bool plate : {false, true}) {
            for (bool half : {false, true}) {
                const QString name = (plate ? QStringLiteral("PL") : QString()) +
                                     (channel ? QStringLiteral("溝") : QStringLiteral("H")) +
                                     (half ? QStringLiteral("2") : QStringLiteral("1"));
                ok = ok && save(out, name, 800, 560, [=](QPainter& p) { bracket(p, plate, channel, half); });
            }
        }
    }
    ok = ok && save(out, QStringLiteral("ModelT"), 800, 400, [](QPainter& p) { beamModel(p, true); }) &&
         save(out, QStringLiteral("ModelS"), 800, 400, [](QPainter& p) { beamModel(p, false); }) &&
         save(out, QStringLiteral("DaizaPlateShear"), 800, 480, [](QPainter& p) { plateShear(p); }) &&
         save(out, QStringLiteral("DaizaPlateBending"), 800, 480, [](QPainter& p) { plateBending(p); }) &&
         save(out, QStringLiteral("両方"), 800, 560, [](QPainter& p) { weld(p, true); }) &&
         save(out, QStringLiteral("片方"), 800, 560, [](QPainter& p) { weld(p, false); }) &&
         save(out, QStringLiteral("B=G"), 400, 600, [](QPainter& p) { spread(p, true); }) &&
         save(out, QStringLiteral("B=u'"), 400, 600, [](QPainter& p) { spread(p, false); });
    return ok ? 0 : 1;
}

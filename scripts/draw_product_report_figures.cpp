// Draws the figures of the precast product selection report (our own
// schematic drawings of each product family's shape, never a maker's
// drawing; the report names ".bmp" and ".emf" files, and the report reads the
// ".png" of the same name for an ".emf"):
//   HanData/BMP/Report  <code>1 (and <code>11, <code>12 ...): the product in
//                       plan and section with the dimensions the selection
//                       page prints (縦, 横, 斜め, 厚さ; B1, B2 for the cross
//                       beam), the product laid on the slope with its anchor,
//                       or the anchor head in the product
//                       <code>2 (and DCR21 ... DCR24, KIT2, KIT3, ASRC3,
//                       ASRC4, the KTB2 pictures by sub-type): the sizes, one
//                       plan per sub-type with its dimensions and a section
//                       with the thickness
//   HanData/Form        OshinukiC, OshinukiS: the punching shear of a
//                       circular / square bearing plate on the block, plate u,
//                       thickness d and the perimeter at d/2 from the plate
// 800 x 560 pixels; bitmaps 8-bit and run-length compressed, PNG 8-bit.
//
// Run once by hand when a drawing changes (not part of the build):
//   g++ -std=c++20 -fPIC scripts/draw_product_report_figures.cpp $(pkg-config --cflags --libs Qt6Gui Qt6Svg) -o
//   /tmp/draw_product_report_figures && QT_QPA_PLATFORM=offscreen /tmp/draw_product_report_figures data/HanData

#include "report_figure_drawing.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using figures::text;

// Colours of the 6 x 6 x 6 cube, which the 8-bit images keep as they are.
const QColor kEdge(51, 51, 51);
const QColor kConcrete(204, 204, 204);
const QColor kSteel(153, 153, 204);
const QColor kResin(204, 204, 153);
const QColor kGround(204, 153, 102);
const QColor kSoil(255, 255, 204);
const QColor kTendon(153, 0, 0);

// What the product is made of and how its section is built: a solid
// concrete body, a hollow steel box, a steel or resin top plate on ribs, an
// open panel on ribs, or a concrete body over a steel plate.
enum class Build { Solid, HollowBox, Ribbed, ResinRibbed, Panel, Composite };

// The outline of the product in plan.
enum class Shape { Cross, SemiSquare, Square, Octagon, Circle, Polygon, Star, HollowCross, HollowSquare };

struct Product {
    QString title;
    Shape shape;
    Build build;
    // The plan's dimension labels; the cross beam prints B1 / B2 where the
    // others print 横 / 縦.
    QString across = QStringLiteral("横");
    QString along = QStringLiteral("縦");
    // An assembled body shows the joints between its segments; a smaller sub-type
    // of the same shape is drawn smaller beside the others.
    bool assembled = false;
    double scale = 1.0;
    // Hollows pressed into the arms' top (drawn dashed), the shell of a
    // formwork filled on site (a second outline inside), a cross laid as an
    // X within the same outer sizes.
    bool recessed = false;
    bool formwork = false;
    bool xShape = false;
};

QColor fillOf(Build b)
{
    switch (b) {
    case Build::Solid:
    case Build::Composite:
        return kConcrete;
    case Build::ResinRibbed:
        return kResin;
    default:
        return kSteel;
    }
}

// --- plan outlines about a centre c, half size h -------------------------

QPainterPath crossPath(QPointF c, double h, double arm)
{
    QPainterPath across;
    across.addRect(QRectF(c.x() - h, c.y() - arm, 2 * h, 2 * arm));
    QPainterPath along;
    along.addRect(QRectF(c.x() - arm, c.y() - h, 2 * arm, 2 * h));
    return across.united(along);
}

QPainterPath semiSquarePath(QPointF c, double h, double cut)
{
    QPolygonF poly;
    poly << QPointF(c.x() - h + cut, c.y() - h) << QPointF(c.x() + h - cut, c.y() - h)
         << QPointF(c.x() + h, c.y() - h + cut) << QPointF(c.x() + h, c.y() + h - cut)
         << QPointF(c.x() + h - cut, c.y() + h) << QPointF(c.x() - h + cut, c.y() + h)
         << QPointF(c.x() - h, c.y() + h - cut) << QPointF(c.x() - h, c.y() - h + cut);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath regularPath(QPointF c, double r, int sides, double turn, double inner = 0.0)
{
    QPolygonF poly;
    const int points = inner > 0.0 ? 2 * sides : sides;
    for (int i = 0; i < points; ++i) {
        const double radius = (inner > 0.0 && i % 2 == 1) ? inner : r;
        const double a = turn + 2.0 * std::numbers::pi * i / points - std::numbers::pi / 2;
        poly << QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath outline(Shape s, QPointF c, double h)
{
    QPainterPath path;
    switch (s) {
    case Shape::Cross:
    case Shape::HollowCross:
        return crossPath(c, h, h * 0.3);
    case Shape::SemiSquare:
        return semiSquarePath(c, h, h * 0.45);
    case Shape::Square:
    case Shape::HollowSquare:
        path.addRect(QRectF(c.x() - h, c.y() - h, 2 * h, 2 * h));
        return path;
    case Shape::Octagon:
        return semiSquarePath(c, h, h * 0.29);
    case Shape::Circle:
        path.addEllipse(c, h, h);
        return path;
    case Shape::Polygon:
        return regularPath(c, h, 12, std::numbers::pi / 12);
    case Shape::Star:
        return regularPath(c, h, 4, 0.0, h * 0.45);
    }
    return path;
}

void anchorHead(QPainter& p, QPointF c, double size)
{
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(QColor(153, 153, 153));
    p.drawRect(QRectF(c.x() - size, c.y() - size, 2 * size, 2 * size)); // bearing plate
    p.setBrush(kTendon);
    p.drawEllipse(c, size * 0.4, size * 0.4); // tendon
}

// The plan with what sets the build apart: the ribs or members under a
// plate (dashed), the openings of a panel, the hollows of a frame.
QPainterPath planOutline(const Product& prod, QPointF c, double h)
{
    if (!prod.xShape)
        return outline(prod.shape, c, h);
    // the arms' tips reach (h + arm) / sqrt 2 once turned: widen to fill 2h
    QTransform turn;
    turn.translate(c.x(), c.y());
    turn.rotate(45);
    turn.scale(std::numbers::sqrt2 / 1.3, std::numbers::sqrt2 / 1.3);
    turn.translate(-c.x(), -c.y());
    return turn.map(outline(prod.shape, c, h));
}

void plan(QPainter& p, const Product& prod, QPointF c, double h)
{
    const QPainterPath path = planOutline(prod, c, h);
    p.setPen(QPen(kEdge, 2));
    p.setBrush(fillOf(prod.build));
    p.drawPath(path);
    p.save();
    p.setClipPath(path);
    switch (prod.build) {
    case Build::HollowBox:
    case Build::Ribbed:
    case Build::ResinRibbed:
        p.setPen(QPen(kEdge, 1, Qt::DashLine));
        p.drawLine(QPointF(c.x() - h, c.y()), QPointF(c.x() + h, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - h), QPointF(c.x(), c.y() + h));
        if (prod.shape != Shape::Cross) {
            p.drawLine(QPointF(c.x() - h, c.y() - h), QPointF(c.x() + h, c.y() + h));
            p.drawLine(QPointF(c.x() - h, c.y() + h), QPointF(c.x() + h, c.y() - h));
        }
        break;
    case Build::Panel: {
        p.setPen(QPen(kEdge, 1));
        p.setBrush(Qt::white);
        const double step = h / 3.0;
        for (int i = -3; i < 3; ++i)
            for (int j = -3; j < 3; ++j) {
                if ((i == -1 || i == 0) && (j == -1 || j == 0))
                    continue; // the plate under the anchor head
                p.drawRect(
                    QRectF(c.x() + i * step + step * 0.2, c.y() + j * step + step * 0.2, step * 0.6, step * 0.6));
            }
        break;
    }
    default:
        break;
    }
    if (prod.shape == Shape::HollowCross || prod.shape == Shape::HollowSquare) {
        p.setPen(QPen(kEdge, 1.5));
        p.setBrush(kSoil);
        const double a = h * 0.3;
        if (prod.shape == Shape::HollowCross) {
            for (double dir : {-1.0, 1.0}) {
                p.drawRect(QRectF(c.x() + dir * h * 0.6 - h * 0.2, c.y() - a * 0.5, h * 0.4, a));
                p.drawRect(QRectF(c.x() - a * 0.5, c.y() + dir * h * 0.6 - h * 0.2, a, h * 0.4));
            }
        } else {
            for (double dx : {-1.0, 1.0})
                for (double dy : {-1.0, 1.0})
                    p.drawRect(
                        QRectF(c.x() + dx * h * 0.55 - h * 0.25, c.y() + dy * h * 0.55 - h * 0.25, h * 0.5, h * 0.5));
        }
    }
    if (prod.recessed) {
        p.setPen(QPen(kEdge, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        const double arm = h * 0.3;
        for (double dir : {-1.0, 1.0}) {
            p.drawRect(
                QRectF(dir > 0 ? c.x() + arm + 10 : c.x() - h + 10, c.y() - arm + 10, h - arm - 20, 2 * arm - 20));
            p.drawRect(
                QRectF(c.x() - arm + 10, dir > 0 ? c.y() + arm + 10 : c.y() - h + 10, 2 * arm - 20, h - arm - 20));
        }
    }
    if (prod.formwork) {
        p.setPen(QPen(kEdge, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline(prod.shape, c, h - 8));
    }
    if (prod.assembled) {
        p.setPen(QPen(kEdge, 2));
        const double j = h * 0.3;
        for (double dir : {-1.0, 1.0}) {
            p.drawLine(QPointF(c.x() + dir * j, c.y() - h), QPointF(c.x() + dir * j, c.y() + h));
            p.drawLine(QPointF(c.x() - h, c.y() + dir * j), QPointF(c.x() + h, c.y() + dir * j));
        }
    }
    p.restore();
    p.setPen(QPen(kEdge, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    anchorHead(p, c, std::max(8.0, h * 0.12));
}

// A dimension line at any slope with an arrow at each end and its label
// beside the middle.
void slantDimension(QPainter& p, QPointF a, QPointF b, const QString& label, QPointF labelOffset)
{
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    p.setBrush(Qt::black);
    for (const auto& [tip, dir] : {std::pair{a, 1.0}, std::pair{b, -1.0}}) {
        QPolygonF head;
        head << tip << tip + dir * 10 * u + 4 * n << tip + dir * 10 * u - 4 * n;
        p.drawPolygon(head);
    }
    const QPointF mid = (a + b) / 2 + labelOffset;
    text(p, QRectF(mid.x() - 30, mid.y() - 12, 60, 24), label);
}

// The plan's dimensions: across below, along at the left, and the cut edge
// of a semi-square (斜め).
void planDimensions(QPainter& p, const Product& prod, QPointF c, double h, bool diagonal)
{
    figures::dimension(p, QPointF(c.x() - h, c.y() + h + 30), QPointF(c.x() + h, c.y() + h + 30), prod.across,
                       {50, 50, false});
    p.setPen(QPen(kEdge, 0.8));
    p.drawLine(QPointF(c.x() - h, c.y() + h * 0.2), QPointF(c.x() - h, c.y() + h + 36));
    p.drawLine(QPointF(c.x() + h, c.y() + h * 0.2), QPointF(c.x() + h, c.y() + h + 36));
    const double x = c.x() - h - 30;
    figures::dimension(p, QPointF(x, c.y() - h), QPointF(x, c.y() + h), QString(), {50, 50});
    text(p, QRectF(x - 40, c.y() - 12, 34, 24), prod.along, 18, Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(QPen(kEdge, 0.8));
    p.drawLine(QPointF(x - 6, c.y() - h), QPointF(c.x() - h * 0.2, c.y() - h));
    p.drawLine(QPointF(x - 6, c.y() + h), QPointF(c.x() - h * 0.2, c.y() + h));
    if (diagonal && prod.shape == Shape::SemiSquare) {
        const double cut = h * 0.45;
        const QPointF a(c.x() + h - cut, c.y() - h);
        const QPointF b(c.x() + h, c.y() - h + cut);
        const QPointF n(14, -14);
        slantDimension(p, a + n, b + n, QStringLiteral("斜め"), QPointF(20, -16));
    }
}

// The section through the anchor: the body of thickness t by its build,
// the anchor head in it and the tendon below. Width w centred on c.x(), the
// top at c.y(). Returns the thickness drawn.
double section(QPainter& p, Build build, QPointF c, double w, bool withTendon = true)
{
    const double t = build == Build::Solid || build == Build::Composite ? 70 : 50;
    const double x0 = c.x() - w / 2;
    const double top = c.y();
    p.setPen(QPen(kEdge, 2));
    switch (build) {
    case Build::Solid: {
        p.setBrush(kConcrete);
        p.drawRect(QRectF(x0, top, w, t));
        p.setBrush(Qt::white);
        QPolygonF pocket; // the head's pocket, wider at the top
        pocket << QPointF(c.x() - 34, top) << QPointF(c.x() + 34, top) << QPointF(c.x() + 22, top + t * 0.55)
               << QPointF(c.x() - 22, top + t * 0.55);
        p.drawPolygon(pocket);
        break;
    }
    case Build::Composite:
        p.setBrush(kConcrete);
        p.drawRect(QRectF(x0, top, w, t - 10));
        p.setBrush(kSteel);
        p.drawRect(QRectF(x0 + w * 0.2, top + t - 10, w * 0.6, 10));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.x() - 22, top, 44, t * 0.5));
        break;
    case Build::HollowBox:
        p.setBrush(kSteel);
        p.drawRect(QRectF(x0, top, w, t));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x0 + 6, top + 6, w / 2 - 30, t - 12));
        p.drawRect(QRectF(c.x() + 24, top + 6, w / 2 - 30, t - 12));
        break;
    case Build::Ribbed:
    case Build::ResinRibbed:
    case Build::Panel: {
        p.setBrush(fillOf(build));
        p.drawRect(QRectF(x0, top, w, 8)); // top plate
        const int ribs = build == Build::Panel ? 7 : 5;
        for (int i = 0; i < ribs; ++i) {
            const double x = x0 + 4 + (w - 8) * i / (ribs - 1);
            p.drawRect(QRectF(x - 4, top + 8, 8, t - 8));
        }
        p.drawRect(QRectF(c.x() - 20, top + 8, 40, t - 8)); // the bearing tube
        break;
    }
    }
    if (withTendon) {
        p.setPen(QPen(kTendon, 5));
        p.drawLine(QPointF(c.x(), top + 6), QPointF(c.x(), top + t + 60));
        p.setPen(QPen(kEdge, 1.5));
        p.setBrush(QColor(153, 153, 153));
        p.drawRect(QRectF(c.x() - 20, top - 4, 40, 8));   // bearing plate
        p.drawRect(QRectF(c.x() - 10, top - 20, 20, 16)); // nut
    }
    return t;
}

void caption(QPainter& p, const QRectF& box, const QString& s)
{
    text(p, box, s, 18);
}

void title(QPainter& p, const QString& s)
{
    text(p, QRectF(20, 12, 760, 30), s, 22, Qt::AlignLeft | Qt::AlignVCenter);
}

// The product in plan and in section, with the dimensions the selection page
// prints.
void overview(QPainter& p, const Product& prod)
{
    title(p, prod.title);
    const QPointF c(250, 250);
    const double h = 150;
    plan(p, prod, c, h);
    planDimensions(p, prod, c, h, true);
    caption(p, QRectF(150, 480, 200, 28), QStringLiteral("平面図"));
    // the cut of the section
    p.setPen(QPen(kEdge, 1, Qt::DashDotLine));
    p.drawLine(QPointF(c.x() - h - 10, c.y()), QPointF(c.x() + h + 10, c.y()));
    text(p, QRectF(c.x() + h + 12, c.y() - 12, 30, 24), QStringLiteral("A"), 16);
    const QPointF s(600, 200);
    const double w = 240;
    const double t = section(p, prod.build, s, w);
    figures::dimension(p, QPointF(s.x() + w / 2 + 20, s.y()), QPointF(s.x() + w / 2 + 20, s.y() + t), QString(),
                       {40, 40});
    text(p, QRectF(s.x() + w / 2 + 26, s.y() + t / 2 - 12, 60, 24), QStringLiteral("厚さ"), 18, Qt::AlignLeft);
    figures::dimension(p, QPointF(s.x() - w / 2, s.y() - 40), QPointF(s.x() + w / 2, s.y() - 40), prod.across,
                       {50, 50});
    text(p, QRectF(s.x() + 12, s.y() + t + 30, 120, 24), QStringLiteral("アンカー"), 16, Qt::AlignLeft);
    caption(p, QRectF(s.x() - 100, 480, 200, 28), QStringLiteral("A－A 断面図"));
}

// The product on the slope with its anchor: the body along the slope, the
// tendon into the ground and the anchor force Td on the head.
void onSlope(QPainter& p, const Product& prod)
{
    title(p, prod.title + QStringLiteral("　設置図"));
    const double angle = -30.0; // the slope rises to the right
    QPolygonF ground;
    ground << QPointF(0, 560) << QPointF(0, 480) << QPointF(800, 480 - 800 * std::tan(30.0 * std::numbers::pi / 180))
           << QPointF(800, 560);
    p.setPen(QPen(kEdge, 2));
    p.setBrush(kGround);
    p.drawPolygon(ground);
    p.save();
    const QPointF on(400, 480 - 400 * std::tan(30.0 * std::numbers::pi / 180));
    p.translate(on);
    p.rotate(angle);
    // the body rests on the surface: its section stands above it
    const double w = 300;
    const double t = prod.build == Build::Solid || prod.build == Build::Composite ? 70 : 50;
    p.save();
    p.translate(0, -t);
    section(p, prod.build, QPointF(0, 0), w, false);
    p.restore();
    // the tendon into the ground, inclined below the slope's normal
    p.rotate(20);
    p.setPen(QPen(kTendon, 5));
    p.drawLine(QPointF(0, -t), QPointF(0, 260));
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(QColor(153, 153, 153));
    p.drawRect(QRectF(-20, -t - 8, 40, 8));
    p.drawRect(QRectF(-10, -t - 24, 20, 16));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(0, -t - 30), QPointF(0, -t - 150));
    p.setBrush(Qt::black);
    QPolygonF arrow;
    arrow << QPointF(0, -t - 28) << QPointF(-7, -t - 46) << QPointF(7, -t - 46);
    p.drawPolygon(arrow);
    text(p, QRectF(10, -t - 160, 60, 28), QStringLiteral("Td"), 22, Qt::AlignLeft);
    p.restore();
    p.save();
    p.translate(on);
    p.rotate(angle);
    figures::dimension(p, QPointF(-w / 2, 40), QPointF(w / 2, 40), prod.along, {50, 50, false});
    p.restore();
    text(p, QRectF(40, 500, 120, 28), QStringLiteral("地山"), 18, Qt::AlignLeft);
    text(p, QRectF(455, 430, 200, 28), QStringLiteral("アンカー"), 18, Qt::AlignLeft);
}

// The anchor head in the product enlarged: the body around it, the bearing
// plate, the nut, the cap over them and the tendon in its hole.
void headDetail(QPainter& p, const Product& prod)
{
    title(p, prod.title + QStringLiteral("　頭部詳細"));
    const QPointF c(400, 250);
    const double w = 600;
    p.save();
    p.translate(c);
    p.scale(2.0, 2.0);
    const double t = section(p, prod.build, QPointF(0, 0), w / 2);
    // the protective cap over the head
    p.setPen(QPen(kEdge, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-28, -32, 56, 32));
    p.restore();
    p.setPen(QPen(kEdge, 1));
    p.drawLine(QPointF(c.x() + 40, c.y() - 50), QPointF(c.x() + 140, c.y() - 110));
    text(p, QRectF(c.x() + 140, c.y() - 130, 200, 28), QStringLiteral("頭部キャップ"), 18, Qt::AlignLeft);
    p.drawLine(QPointF(c.x() + 22, c.y() - 24), QPointF(c.x() + 160, c.y() - 60));
    text(p, QRectF(c.x() + 160, c.y() - 76, 200, 28), QStringLiteral("ナット"), 18, Qt::AlignLeft);
    p.drawLine(QPointF(c.x() - 36, c.y()), QPointF(c.x() - 160, c.y() - 80));
    text(p, QRectF(c.x() - 320, c.y() - 100, 160, 28), QStringLiteral("支圧板"), 18, Qt::AlignRight);
    p.drawLine(QPointF(c.x() + 6, c.y() + 2 * t + 60), QPointF(c.x() + 120, c.y() + 2 * t + 80));
    text(p, QRectF(c.x() + 124, c.y() + 2 * t + 66, 200, 28), QStringLiteral("テンドン"), 18, Qt::AlignLeft);
    figures::dimension(p, QPointF(c.x() + w / 2 + 20, c.y()), QPointF(c.x() + w / 2 + 20, c.y() + 2 * t), QString(),
                       {40, 40});
    text(p, QRectF(c.x() + w / 2 + 26, c.y() + t - 12, 60, 24), QStringLiteral("厚さ"), 18, Qt::AlignLeft);
}

// The sizes: one plan per sub-type with its dimensions and, below, the
// section with the thickness.
void sizes(QPainter& p, const QString& heading, const std::vector<std::pair<QString, Product>>& kinds)
{
    title(p, heading + QStringLiteral("　規格"));
    const int n = static_cast<int>(kinds.size());
    const double cell = 760.0 / n;
    const double h = std::min(cell * 0.30, 95.0);
    for (int i = 0; i < n; ++i) {
        const Product& prod = kinds[static_cast<std::size_t>(i)].second;
        const QPointF c(20 + cell * (i + 0.5) + 16, 60 + h + 40);
        const double own = h * prod.scale;
        plan(p, prod, c, own);
        planDimensions(p, prod, c, own, true);
        caption(p, QRectF(c.x() - cell / 2, c.y() + h + 56, cell, 28), kinds[static_cast<std::size_t>(i)].first);
    }
    const Product& first = kinds.front().second;
    const QPointF s(400, 400);
    const double w = 320;
    const double t = section(p, first.build, s, w);
    figures::dimension(p, QPointF(s.x() + w / 2 + 20, s.y()), QPointF(s.x() + w / 2 + 20, s.y() + t), QString(),
                       {40, 40});
    text(p, QRectF(s.x() + w / 2 + 26, s.y() + t / 2 - 12, 60, 24), QStringLiteral("厚さ"), 18, Qt::AlignLeft);
    text(p, QRectF(40, s.y() + 10, 180, 28), QStringLiteral("断面"), 18, Qt::AlignLeft);
}

// Punching shear of the block under the bearing plate: the plate of width
// (diameter) u on the block of thickness d, and the perimeter checked at d/2
// from the plate's edge (a circle of diameter u + d, or the square's sides
// with quarter circles of radius d/2 at its corners).
void punching(QPainter& p, bool circular)
{
    title(p,
          circular ? QStringLiteral("押し抜きせん断（円形支圧板）") : QStringLiteral("押し抜きせん断（角形支圧板）"));
    const QPointF c(220, 280);
    const double u = 160;
    const double d = 100;
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(c.x() - 190, c.y() - 190, 380, 380));
    p.setBrush(kSteel);
    if (circular)
        p.drawEllipse(c, u / 2, u / 2);
    else
        p.drawRect(QRectF(c.x() - u / 2, c.y() - u / 2, u, u));
    anchorHead(p, c, 14);
    p.setPen(QPen(kTendon, 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    const double r = (u + d) / 2;
    if (circular) {
        p.drawEllipse(c, r, r);
    } else {
        QPainterPath path;
        path.addRoundedRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), d / 2, d / 2);
        p.drawPath(path);
    }
    figures::dimension(p, QPointF(c.x() - u / 2, c.y() - 30), QPointF(c.x() + u / 2, c.y() - 30), QStringLiteral("u"),
                       {30, 30});
    figures::dimension(p, QPointF(c.x() + u / 2, c.y() + 40), QPointF(c.x() + r, c.y() + 40), QStringLiteral("d/2"),
                       {40, 40, false});
    text(p, QRectF(c.x() - 190, c.y() + 195, 380, 28),
         circular ? QStringLiteral("照査周長 π・(u ＋ d)") : QStringLiteral("照査周長 π・d ＋ 4・u"), 18);

    // the section: the plate on the block and the cone of the punching
    const QPointF s(600, 230);
    const double su = 120;
    const double sd = 110;
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(s.x() - 180, s.y(), 360, sd));
    p.setBrush(kSteel);
    p.drawRect(QRectF(s.x() - su / 2, s.y() - 12, su, 12));
    p.setPen(QPen(kTendon, 4));
    p.drawLine(QPointF(s.x(), s.y() - 30), QPointF(s.x(), s.y() + sd + 50));
    p.setPen(QPen(kTendon, 2, Qt::DashLine));
    p.drawLine(QPointF(s.x() - su / 2, s.y()), QPointF(s.x() - su / 2 - sd, s.y() + sd));
    p.drawLine(QPointF(s.x() + su / 2, s.y()), QPointF(s.x() + su / 2 + sd, s.y() + sd));
    p.setPen(QPen(kEdge, 1, Qt::DashDotLine));
    p.drawLine(QPointF(s.x() - su / 2 - sd / 2, s.y() - 20), QPointF(s.x() - su / 2 - sd / 2, s.y() + sd + 20));
    p.drawLine(QPointF(s.x() + su / 2 + sd / 2, s.y() - 20), QPointF(s.x() + su / 2 + sd / 2, s.y() + sd + 20));
    figures::dimension(p, QPointF(s.x() - su / 2, s.y() - 40), QPointF(s.x() + su / 2, s.y() - 40), QStringLiteral("u"),
                       {30, 30});
    figures::dimension(p, QPointF(s.x() - 195, s.y()), QPointF(s.x() - 195, s.y() + sd), QString(), {20, 20});
    text(p, QRectF(s.x() - 235, s.y() + sd / 2 - 12, 34, 24), QStringLiteral("d"), 18,
         Qt::AlignRight | Qt::AlignVCenter);
    figures::dimension(p, QPointF(s.x() + su / 2, s.y() + sd + 30), QPointF(s.x() + su / 2 + sd / 2, s.y() + sd + 30),
                       QStringLiteral("d/2"), {40, 40, false});
    text(p, QRectF(s.x() - 160, s.y() + sd + 90, 320, 28), QStringLiteral("断面"), 18);
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(s.x() + 30, s.y() - 150), QPointF(s.x() + 30, s.y() - 60));
    p.setBrush(Qt::black);
    QPolygonF arrow;
    arrow << QPointF(s.x() + 30, s.y() - 56) << QPointF(s.x() + 23, s.y() - 74) << QPointF(s.x() + 37, s.y() - 74);
    p.drawPolygon(arrow);
    text(p, QRectF(s.x() + 40, s.y() - 150, 60, 28), QStringLiteral("Td"), 20, Qt::AlignLeft);
}

// The pictures' own size, 95 mm wide: the width the Word catalogue pages
// give the pictures they carry, and the size the KTB plate's sizes picture
// takes where the report sets it unscaled.
constexpr int kPixelsPerMetre = 8421; // 800 px / 0.095 m

// Writes the resolution into the header of the bitmap at `path`.
bool setBitmapResolution(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    char le[4];
    for (int i = 0; i < 4; ++i)
        le[i] = static_cast<char>((kPixelsPerMetre >> (8 * i)) & 0xff);
    // BITMAPINFOHEADER's biXPelsPerMeter and biYPelsPerMeter.
    for (const qint64 at : {38, 42})
        if (!file.seek(at) || file.write(le, 4) != 4)
            return false;
    return true;
}

// Saves one figure under the name the report gives it: ".bmp" as a
// bitmap, ".emf" as the ".png" of its name, and its drawing as vectors
// beside it.
bool save(const QString& folder, const QString& name, const std::function<void(QPainter&)>& draw)
{
    QImage image = figures::render(figures::kWidth, figures::kHeight, draw);
    // The product pictures only; the punching figures keep the shared size.
    const bool product = folder.endsWith(QStringLiteral("/Report"));
    if (product) {
        image.setDotsPerMeterX(kPixelsPerMetre);
        image.setDotsPerMeterY(kPixelsPerMetre);
    }
    const QString path = folder + QLatin1Char('/') + name;
    if (!figures::saveVector(path, figures::kWidth, figures::kHeight, draw))
        return false;
    if (name.endsWith(QStringLiteral(".bmp"))) {
        if (!figures::saveBitmap(path, image) || (product && !setBitmapResolution(path))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
        return true;
    }
    QString png = path;
    png.replace(QStringLiteral(".emf"), QStringLiteral(".png"));
    const bool ok = image.save(png, "PNG");
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
    return ok;
}

Product make(const QString& title, Shape shape, Build build)
{
    return Product{title, shape, build};
}

Product recessed(Product prod)
{
    prod.recessed = true;
    return prod;
}

Product formwork(Product prod)
{
    prod.formwork = true;
    return prod;
}

Product xShaped(Product prod)
{
    prod.xShape = true;
    return prod;
}

Product assembled(Product prod)
{
    prod.assembled = true;
    return prod;
}

Product smaller(Product prod)
{
    prod.scale = 0.7;
    return prod;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_product_report_figures HANDATA\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString report = data + QStringLiteral("/BMP/Report");
    using S = Shape;
    using B = Build;
    using Kinds = std::vector<std::pair<QString, Product>>;
    const auto crossSemiSquare = [](const QString& t, B b) {
        return Kinds{{QStringLiteral("クロス"), make(t, S::Cross, b)},
                     {QStringLiteral("セミスクエア"), make(t, S::SemiSquare, b)}};
    };
    const auto threeKinds = [](const QString& t, B b) {
        return Kinds{{QStringLiteral("クロス"), make(t, S::Cross, b)},
                     {QStringLiteral("セミスクエア"), make(t, S::SemiSquare, b)},
                     {QStringLiteral("スクエア"), make(t, S::Square, b)}};
    };
    const auto one = [&](const QString& file, const Product& prod) {
        return save(report, file, [=](QPainter& p) { overview(p, prod); });
    };
    const auto slope = [&](const QString& file, const Product& prod) {
        return save(report, file, [=](QPainter& p) { onSlope(p, prod); });
    };
    const auto head = [&](const QString& file, const Product& prod) {
        return save(report, file, [=](QPainter& p) { headDetail(p, prod); });
    };
    const auto table = [&](const QString& file, const QString& heading, const Kinds& kinds) {
        return save(report, file, [=](QPainter& p) { sizes(p, heading, kinds); });
    };

    const QString pc = QStringLiteral("PCフレーム");
    const QString puc = QStringLiteral("PUC受圧板");
    const QString fit = QStringLiteral("フィットフレーム");
    const QString cls = QStringLiteral("クロースビーム");
    const QString kke = QStringLiteral("KKE受圧板");
    const QString ffu = QStringLiteral("FFU受圧板");
    const QString ktb = QStringLiteral("スーパーメタルフレーム");
    const QString dcr = QStringLiteral("ダクタイルフレーム");
    const QString acr = QStringLiteral("ACRフレーム");
    const QString get = QStringLiteral("GET受圧板");
    const QString kal = QStringLiteral("コアラ受圧板");
    const QString rcc = QStringLiteral("RCクロアブロック");
    const QString kit = QStringLiteral("KIT受圧板");
    const QString dsc = QStringLiteral("D＆S円形受圧板");
    const QString apl = QStringLiteral("アンカーパネル");
    const QString as = QStringLiteral("AS鋼製受圧板");
    const QString asrc = QStringLiteral("ASRC受圧板");
    const QString escon = QStringLiteral("ESCON受圧板");

    Product clsBeam = make(cls, S::HollowCross, B::Solid);
    clsBeam.across = QStringLiteral("B1");
    clsBeam.along = QStringLiteral("B2");

    bool ok = true;
    ok = ok && one(QStringLiteral("PC1.bmp"), make(pc, S::Cross, B::Solid)) &&
         table(QStringLiteral("PC2.emf"), pc, threeKinds(pc, B::Solid));
    ok = ok && one(QStringLiteral("PUC1.emf"), recessed(make(puc, S::Cross, B::Solid))) &&
         table(QStringLiteral("PUC2.emf"), puc,
               Kinds{{QStringLiteral("クロス"), recessed(make(puc, S::Cross, B::Solid))},
                     {QStringLiteral("セミスクエア"), make(puc, S::SemiSquare, B::Solid)},
                     {QStringLiteral("スクエア"), make(puc, S::Square, B::Solid)}});
    ok = ok && one(QStringLiteral("FIT11.bmp"), formwork(make(fit, S::Cross, B::Solid))) &&
         slope(QStringLiteral("FIT12.bmp"), formwork(make(fit, S::Cross, B::Solid))) &&
         table(QStringLiteral("FIT2.emf"), fit,
               Kinds{{QStringLiteral("N型"), formwork(make(fit, S::Cross, B::Solid))},
                     {QStringLiteral("WEB型"), formwork(make(fit, S::SemiSquare, B::Solid))}});
    ok = ok && one(QStringLiteral("CLS1.emf"), clsBeam) &&
         table(QStringLiteral("CLS2.emf"), cls, Kinds{{QStringLiteral("クロス"), clsBeam}});
    ok = ok && one(QStringLiteral("KKE1.emf"), make(kke, S::HollowSquare, B::Solid)) &&
         table(QStringLiteral("KKE2.emf"), kke,
               Kinds{{QStringLiteral("スクエア"), make(kke, S::HollowSquare, B::Solid)}});
    ok = ok && one(QStringLiteral("FFU1.bmp"), make(ffu, S::Cross, B::ResinRibbed)) &&
         table(QStringLiteral("FFU2.emf"), ffu,
               Kinds{{QStringLiteral("クロス"), make(ffu, S::Cross, B::ResinRibbed)},
                     {QStringLiteral("スクエア"), make(ffu, S::Square, B::ResinRibbed)},
                     {QStringLiteral("RF受圧板"), make(ffu, S::Square, B::ResinRibbed)},
                     {QStringLiteral("複合タイプ"), make(ffu, S::Square, B::Composite)}});
    ok = ok && one(QStringLiteral("KTB1.bmp"), make(ktb, S::Cross, B::HollowBox)) &&
         table(QStringLiteral("KTB2.bmp"), ktb, crossSemiSquare(ktb, B::HollowBox)) &&
         table(QStringLiteral("KTB2スクエア.bmp"), ktb,
               Kinds{{QStringLiteral("スクエア（全面緑化型）"), make(ktb, S::Square, B::Panel)}}) &&
         table(QStringLiteral("KTB2オクト.bmp"), ktb,
               Kinds{{QStringLiteral("オクト（全面緑化型）"), make(ktb, S::Octagon, B::Panel)}});
    ok =
        ok && one(QStringLiteral("DCR1.bmp"), make(dcr, S::Cross, B::Ribbed)) &&
        table(QStringLiteral("DCR21.emf"), dcr, Kinds{{QStringLiteral("クロス"), make(dcr, S::Cross, B::Ribbed)}}) &&
        table(QStringLiteral("DCR22.emf"), dcr,
              Kinds{{QStringLiteral("セミスクエア"), make(dcr, S::SemiSquare, B::Ribbed)}}) &&
        table(QStringLiteral("DCR23.emf"), dcr, Kinds{{QStringLiteral("スクエア"), make(dcr, S::Square, B::Ribbed)}}) &&
        table(QStringLiteral("DCR24.emf"), dcr,
              Kinds{{QStringLiteral("スクエアミニ"), smaller(make(dcr, S::Square, B::Ribbed))}});
    ok = ok && one(QStringLiteral("ACR11.bmp"), make(acr, S::Cross, B::HollowBox)) &&
         slope(QStringLiteral("ACR12.bmp"), make(acr, S::Cross, B::HollowBox)) &&
         head(QStringLiteral("ACR13.bmp"), make(acr, S::Cross, B::HollowBox)) &&
         table(QStringLiteral("ACR2.bmp"), acr, crossSemiSquare(acr, B::HollowBox));
    ok = ok && one(QStringLiteral("GET1.emf"), make(get, S::Polygon, B::Ribbed)) &&
         table(QStringLiteral("GET2.bmp"), get,
               Kinds{{QStringLiteral("ポリゴンタイプ"), make(get, S::Polygon, B::Ribbed)},
                     {QStringLiteral("スタータイプ"), make(get, S::Star, B::Ribbed)}});
    ok = ok && one(QStringLiteral("KAL1.emf"), make(kal, S::Cross, B::Ribbed)) &&
         table(QStringLiteral("KAL2.emf"), kal,
               Kinds{{QStringLiteral("クロス[一体型]"), make(kal, S::Cross, B::Ribbed)},
                     {QStringLiteral("クロス[組立型]"), assembled(make(kal, S::Cross, B::Ribbed))},
                     {QStringLiteral("セミスクエア"), make(kal, S::SemiSquare, B::Ribbed)}});
    ok = ok && one(QStringLiteral("RCC1.bmp"), make(rcc, S::Cross, B::Solid)) &&
         table(QStringLiteral("RCC2.bmp"), rcc,
               Kinds{{QStringLiteral("クロス"), make(rcc, S::Cross, B::Solid)},
                     {QStringLiteral("スクエア"), make(rcc, S::Square, B::Solid)}});
    ok = ok && one(QStringLiteral("KIT1.bmp"), make(kit, S::Cross, B::HollowBox)) &&
         table(QStringLiteral("KIT2.bmp"), kit, Kinds{{QStringLiteral("クロス"), make(kit, S::Cross, B::HollowBox)}}) &&
         table(QStringLiteral("KIT3.bmp"), kit,
               Kinds{{QStringLiteral("セミスクエア"), make(kit, S::SemiSquare, B::HollowBox)}});
    ok = ok && one(QStringLiteral("DSC1.bmp"), make(dsc, S::Circle, B::Composite)) &&
         slope(QStringLiteral("DSC2.bmp"), make(dsc, S::Circle, B::Composite)) &&
         table(QStringLiteral("DSC3.bmp"), dsc,
               Kinds{{QStringLiteral("Dタイプ"), make(dsc, S::Circle, B::Composite)},
                     {QStringLiteral("DSタイプ"), make(dsc, S::Circle, B::Composite)}});
    ok = ok && one(QStringLiteral("APL1.bmp"), make(apl, S::Square, B::Panel)) &&
         slope(QStringLiteral("APL2.bmp"), make(apl, S::Square, B::Panel)) &&
         table(QStringLiteral("APL3.emf"), apl,
               Kinds{{QStringLiteral("アンカーパネル"), make(apl, S::Square, B::Panel)}});
    ok = ok && one(QStringLiteral("AS1_1.bmp"), make(as, S::Square, B::Ribbed)) &&
         slope(QStringLiteral("AS1_2.bmp"), make(as, S::Square, B::Ribbed)) &&
         table(QStringLiteral("AS2.emf"), as, Kinds{{QStringLiteral("スクエア"), make(as, S::Square, B::Ribbed)}});
    ok = ok && one(QStringLiteral("ASRC1.bmp"), xShaped(make(asrc, S::Cross, B::Solid))) &&
         slope(QStringLiteral("ASRC2.bmp"), xShaped(make(asrc, S::Cross, B::Solid))) &&
         table(QStringLiteral("ASRC3.emf"), asrc,
               Kinds{{QStringLiteral("クロス"), xShaped(make(asrc, S::Cross, B::Solid))}}) &&
         table(QStringLiteral("ASRC4.emf"), asrc, Kinds{{QStringLiteral("スクエア"), make(asrc, S::Square, B::Solid)}});
    ok = ok && one(QStringLiteral("ESCON1.bmp"), make(escon, S::Cross, B::Solid)) &&
         table(QStringLiteral("ESCON2.emf"), escon, crossSemiSquare(escon, B::Solid));

    const QString form = data + QStringLiteral("/Form");
    ok = ok && save(form, QStringLiteral("OshinukiC.emf"), [](QPainter& p) { punching(p, true); }) &&
         save(form, QStringLiteral("OshinukiS.emf"), [](QPainter& p) { punching(p, false); });
    return ok ? 0 : 1;
}

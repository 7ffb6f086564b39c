// Draws the figures of the anchor methods' description sheets into
// data/DividoDova/Form (our own schematic drawings of an anchor in section;
// the sheets name ".bmp", ".emf" and ".jpg" files, and the report reads the
// ".png" of the same name for an ".emf"):
//   <method>P1   the whole anchor: head on the structure, free length in its
//                sheath, the anchor body in the ground with what sets the
//                method apart (tendon, load-bearing bodies, the tip that
//                bears in compression, the closure, the wedge, the repeated
//                injection), the head and a section of the body below it
//   <method>P2   the anchor body enlarged with its parts and the symbols the
//                report's chapters use, a section and the relation of the
//                lengths
// A page of one picture is 800 x 1000 pixels, of two 800 x 500, of three
// 800 x 340 (the proportions of the sheet forms' image fields). Bitmaps are
// 8-bit and run-length compressed; PNG files are 8-bit.
//
// Run once by hand when a drawing changes (not part of the build):
//   g++ -std=c++20 -fPIC scripts/draw_anchor_method_figures.cpp $(pkg-config --cflags --libs Qt6Gui Qt6Svg) -o
//   /tmp/draw_anchor_method_figures && QT_QPA_PLATFORM=offscreen /tmp/draw_anchor_method_figures
//   data/DividoDova/Form

#include "report_figure_drawing.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using figures::text;

// Colours of the 6 x 6 x 6 cube, which the 8-bit images keep as they are.
const QColor kEdge(51, 51, 51);
const QColor kGround(153, 102, 51);
const QColor kSoil(255, 255, 204);
const QColor kConcrete(153, 153, 153);
const QColor kGrout(204, 204, 204);
const QColor kSheath(102, 153, 204);
const QColor kSteel(51, 51, 51);
const QColor kBearing(102, 102, 102);
const QColor kAccent(204, 51, 0);

constexpr int kFullHeight = 1000;
constexpr int kHalfHeight = 500;
constexpr int kThirdHeight = 340;

enum class Tendon { Strand, Composite, Carbon };
enum class Body { Tension, Units, Compression, Closure, Wedge, Injection };

// What the drawings of one method show.
struct Method {
    Tendon tendon = Tendon::Strand;
    Body body = Body::Tension;
    int strands = 3;         // tendons drawn in the section
    bool spacers = true;     // centring spacers along the body
    bool corrugated = false; // a ribbed sheath over the bond length
    int units = 3;           // load-bearing bodies (Units)
    QString tip = {};        // the part at the tip that bears (Compression)
    QString tendonName() const
    {
        switch (tendon) {
        case Tendon::Composite:
            return QStringLiteral("複合ＰＣ鋼より線");
        case Tendon::Carbon:
            return QStringLiteral("炭素繊維より線");
        default:
            return QStringLiteral("ＰＣ鋼より線");
        }
    }
};

void dimension(QPainter& p, QPointF a, QPointF b, const QString& label)
{
    figures::dimension(p, a, b, label, {70, 70});
}

// A label with a leader line to the part it names.
void callout(QPainter& p, QPointF at, QPointF label, const QString& s, Qt::Alignment align = Qt::AlignLeft)
{
    p.setPen(QPen(kEdge, 1));
    p.drawLine(at, label);
    p.setBrush(kEdge);
    p.drawEllipse(at, 2.5, 2.5);
    const double w = 200;
    const QRectF box = align & Qt::AlignRight ? QRectF(label.x() - w - 4, label.y() - 12, w, 24)
                                              : QRectF(label.x() + 4, label.y() - 12, w, 24);
    text(p, box, s, 17, align | Qt::AlignVCenter);
}

// The ground: a pale fill with short hatching along its left edge (the
// face the anchor enters by), kept plain so that the images stay small.
void ground(QPainter& p, const QRectF& r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kSoil);
    p.drawRect(r);
    p.setPen(QPen(kGround, 1.2));
    for (double y = r.top() + 8; y < r.bottom(); y += 16)
        p.drawLine(QPointF(r.left(), y + 8), QPointF(r.left() + 14, y - 6));
}

// The tendons between x1 and x2 about the axis cy, spread over `half`.
void tendons(QPainter& p, const Method& m, double x1, double x2, double cy, double half)
{
    const int n = m.tendon == Tendon::Composite ? 1 : std::min(m.strands, 4);
    for (int i = 0; i < n; ++i) {
        const double y = n == 1 ? cy : cy - half + 2 * half * i / (n - 1);
        switch (m.tendon) {
        case Tendon::Composite: {
            p.setPen(QPen(kSteel, 1));
            p.setBrush(QBrush(kSteel, Qt::DiagCrossPattern));
            p.drawRect(QRectF(x1, cy - half, x2 - x1, 2 * half));
            break;
        }
        case Tendon::Carbon:
            p.setPen(QPen(kSteel, 2.5, Qt::DashDotLine));
            p.drawLine(QPointF(x1, y), QPointF(x2, y));
            break;
        default:
            p.setPen(QPen(kSteel, 2.5));
            p.drawLine(QPointF(x1, y), QPointF(x2, y));
            break;
        }
    }
}

// The anchor body between x1 and x2 about cy, radius r, with what the
// method has inside it.
void body(QPainter& p, const Method& m, double x1, double x2, double cy, double r, bool labels)
{
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kGrout);
    switch (m.body) {
    case Body::Wedge: {
        // Narrow at the free length, widest at the tip.
        QPolygonF wedge;
        wedge << QPointF(x1, cy - r * 0.7) << QPointF(x2, cy - r * 1.5) << QPointF(x2, cy + r * 1.5)
              << QPointF(x1, cy + r * 0.7);
        p.drawPolygon(wedge);
        break;
    }
    case Body::Injection: {
        p.drawRect(QRectF(x1, cy - r, x2 - x1, 2 * r));
        // The bulbs the repeated pours press into the ground.
        const int bulbs = 4;
        for (int i = 0; i < bulbs; ++i) {
            const double cx = x1 + (x2 - x1) * (i + 0.5) / bulbs;
            p.drawEllipse(QPointF(cx, cy), (x2 - x1) / bulbs * 0.35, r * 1.45);
        }
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(x1 + 1, cy - r + 1, x2 - x1 - 2, 2 * r - 2));
        break;
    }
    default:
        p.drawRect(QRectF(x1, cy - r, x2 - x1, 2 * r));
        break;
    }
    const double half = r * 0.45;
    switch (m.body) {
    case Body::Units: {
        // Each load-bearing body takes its own tendon end; the tendons run
        // sheathed up to it.
        const double unit = (x2 - x1) / m.units;
        for (int i = 0; i < m.units; ++i) {
            const double end = x1 + unit * (i + 0.75);
            const double y = cy - half + 2 * half * i / std::max(1, m.units - 1);
            p.setPen(QPen(kSheath, 5, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(x1, y), QPointF(end, y));
            p.setPen(QPen(kSteel, 2));
            p.drawLine(QPointF(x1, y), QPointF(end, y));
            p.setPen(QPen(kEdge, 1));
            p.setBrush(kBearing);
            p.drawRect(QRectF(end, cy - r * 0.8, std::max(8.0, unit * 0.12), r * 1.6));
        }
        if (labels)
            text(p, QRectF(x1, cy + r + 4, x2 - x1, 22), QStringLiteral("耐荷体"), 16);
        break;
    }
    case Body::Compression: {
        // The tendon runs unbonded to the bearing part at the tip, which
        // presses on the grout.
        p.setPen(QPen(kSheath, 2 * half + 8, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x1 + 1, cy), QPointF(x2 - 16, cy));
        tendons(p, m, x1, x2 - 14, cy, half);
        p.setPen(QPen(kEdge, 1));
        p.setBrush(kBearing);
        p.drawRect(QRectF(x2 - 16, cy - r * 0.9, 14, r * 1.8));
        p.setPen(QPen(kAccent, 2));
        for (double x = x2 - 40; x > x1 + 20; x -= (x2 - x1) / 5) {
            p.drawLine(QPointF(x, cy - r * 0.65), QPointF(x - 18, cy - r * 0.65));
            p.drawLine(QPointF(x - 18, cy - r * 0.65), QPointF(x - 11, cy - r * 0.65 - 4));
            p.drawLine(QPointF(x - 18, cy - r * 0.65), QPointF(x - 11, cy - r * 0.65 + 4));
        }
        break;
    }
    case Body::Closure: {
        tendons(p, m, x1, x2, cy, half);
        const double hr = (x2 - x1) * 0.22;
        p.setPen(QPen(kEdge, 1.5));
        p.setBrush(kConcrete);
        p.drawRect(QRectF(x2 - hr, cy - r, hr, 2 * r));
        if (labels)
            text(p, QRectF(x2 - hr, cy + r + 4, hr, 22), QStringLiteral("閉塞部"), 16);
        break;
    }
    case Body::Wedge: {
        tendons(p, m, x1, x2 - 12, cy, half);
        const double hr = (x2 - x1) * 0.25;
        p.setPen(QPen(kEdge, 1));
        p.setBrush(kBearing);
        p.drawRect(QRectF(x2 - hr, cy - r * 0.5, hr - 4, r));
        if (labels)
            text(p, QRectF(x2 - hr - 20, cy + r * 1.5 + 2, hr + 20, 22), QStringLiteral("拘束具"), 16);
        break;
    }
    case Body::Injection: {
        tendons(p, m, x1, x2, cy, half);
        // The injection pipe with its ports.
        p.setPen(QPen(kAccent, 2, Qt::DashLine));
        p.drawLine(QPointF(x1 - 20, cy + r * 0.75), QPointF(x2 - 6, cy + r * 0.75));
        p.setPen(QPen(kAccent, 1));
        p.setBrush(kAccent);
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(x1 + (x2 - x1) * (i + 0.5) / 4, cy + r * 0.75), 4, 4);
        break;
    }
    default:
        tendons(p, m, x1, x2, cy, half);
        break;
    }
    if (m.spacers && m.body != Body::Units && m.body != Body::Compression) {
        p.setPen(QPen(kEdge, 1));
        for (int i = 1; i <= 3; ++i) {
            const double x = x1 + (x2 - x1) * i / 4.0 - 10;
            p.drawLine(QPointF(x, cy - r + 3), QPointF(x, cy + r - 3));
        }
    }
    if (m.corrugated) {
        p.setPen(QPen(kSheath, 1.5));
        for (double x = x1 + 6; x < x2 - 6; x += 10) {
            p.drawLine(QPointF(x, cy - half - 6), QPointF(x + 5, cy - half - 10));
            p.drawLine(QPointF(x, cy + half + 6), QPointF(x + 5, cy + half + 10));
        }
    }
}

// The head: the structure on the slope, the bearing plate, the anchor head
// with the tendons' anchorage and the cap.
void head(QPainter& p, double face, double cy, double h)
{
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(face - 44, cy - h, 44, 2 * h));
    p.setBrush(kBearing);
    p.drawRect(QRectF(face - 54, cy - h * 0.45, 10, h * 0.9));
    p.setBrush(kSteel);
    p.drawRect(QRectF(face - 80, cy - h * 0.25, 26, h * 0.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kEdge, 1.2, Qt::DashLine));
    p.drawRoundedRect(QRectF(face - 96, cy - h * 0.38, 44, h * 0.76), 8, 8);
}

// The whole anchor from the head to the tip, in `area`.
void overview(QPainter& p, const QRectF& area, const Method& m)
{
    const double w = area.width(), h = area.height();
    const double face = area.left() + 0.2 * w;
    const double freeEnd = area.left() + 0.5 * w;
    const double tip = area.right() - 40;
    const double top = area.top() + 34, bottom = area.bottom() - 70;
    const double cy = (top + bottom) / 2;
    const double r = std::max(10.0, (bottom - top) * 0.09);
    ground(p, QRectF(face, top, area.right() - face - 10, bottom - top));
    p.setPen(QPen(kEdge, 2));
    p.drawLine(QPointF(face, top), QPointF(face, bottom));
    // the drill hole filled with grout over the free length, the sheath in it
    p.setPen(QPen(kEdge, 1));
    p.setBrush(kGrout);
    p.drawRect(QRectF(face, cy - r * 0.8, freeEnd - face, 1.6 * r));
    p.setBrush(kSheath);
    p.drawRect(QRectF(face - 54, cy - r * 0.5, freeEnd - face + 54, r));
    tendons(p, m, face - 80, freeEnd, cy, r * 0.3);
    body(p, m, freeEnd, tip, cy, r, h > 400);
    head(p, face, cy, std::min(90.0, (bottom - top) * 0.4));
    text(p, QRectF(area.left(), area.top() + 4, face - area.left() + 20, 26), QStringLiteral("アンカー頭部"), 18);
    text(p, QRectF(face, area.top() + 4, freeEnd - face, 26), QStringLiteral("自由長部"), 18);
    text(p, QRectF(freeEnd, area.top() + 4, tip - freeEnd, 26), QStringLiteral("アンカー体"), 18);
    const double dimY = area.bottom() - 30;
    p.setPen(QPen(kEdge, 1, Qt::DotLine));
    for (double x : {face, freeEnd, tip})
        p.drawLine(QPointF(x, cy), QPointF(x, dimY + 8));
    dimension(p, QPointF(face, dimY), QPointF(freeEnd, dimY), QStringLiteral("ℓf"));
    if (m.body == Body::Wedge || m.body == Body::Closure) {
        const double hr = (tip - freeEnd) * (m.body == Body::Wedge ? 0.25 : 0.22);
        dimension(p, QPointF(freeEnd, dimY), QPointF(tip - hr, dimY), QStringLiteral("ℓa"));
        dimension(p, QPointF(tip - hr, dimY), QPointF(tip, dimY), QStringLiteral("hr"));
        text(p, QRectF(freeEnd, dimY - 54, tip - freeEnd, 22), QStringLiteral("La ＝ ℓa ＋ hr"), 16);
    } else {
        dimension(p, QPointF(freeEnd, dimY), QPointF(tip, dimY), QStringLiteral("La"));
    }
}

// The anchor head enlarged.
void headDetail(QPainter& p, const QRectF& area, const Method& m)
{
    const double face = area.left() + std::max(235.0, area.width() * 0.45);
    const double cy = area.center().y();
    const double h = area.height() * 0.3;
    ground(p, QRectF(face, area.top() + 30, area.right() - face - 10, area.height() - 60));
    p.setPen(QPen(kEdge, 1));
    p.setBrush(kSheath);
    p.drawRect(QRectF(face - 100, cy - h * 0.2, area.right() - face + 90, h * 0.4));
    tendons(p, m, face - 150, area.right() - 10, cy, h * 0.12);
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(face - 80, cy - h, 80, 2 * h));
    p.setBrush(kBearing);
    p.drawRect(QRectF(face - 100, cy - h * 0.6, 20, h * 1.2));
    p.setBrush(kSteel);
    p.drawRect(QRectF(face - 150, cy - h * 0.32, 50, h * 0.64));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kEdge, 1.5, Qt::DashLine));
    p.drawRoundedRect(QRectF(face - 175, cy - h * 0.45, 78, h * 0.9), 10, 10);
    callout(p, QPointF(face - 165, cy - h * 0.42), QPointF(face - 60, area.top() + 14), QStringLiteral("頭部キャップ"),
            Qt::AlignRight);
    callout(p, QPointF(face - 125, cy + h * 0.2), QPointF(face - 60, area.bottom() - 44),
            QStringLiteral("アンカーヘッド"), Qt::AlignRight);
    callout(p, QPointF(face - 90, cy + h * 0.5), QPointF(face - 60, area.bottom() - 16), QStringLiteral("支圧板"),
            Qt::AlignRight);
    callout(p, QPointF(face - 40, cy + h * 0.9), QPointF(face - 40, area.bottom() - 16), QStringLiteral("受圧構造物"));
    callout(p, QPointF(face + 60, cy - h * 0.2), QPointF(face + 90, area.top() + 20), QStringLiteral("シース"));
    callout(p, QPointF(face + 140, cy), QPointF(face + 100, area.bottom() - 16), m.tendonName());
}

// A section of the anchor body: the drill hole of diameter dA filled with
// grout, the tendons about the spacer.
void section(QPainter& p, const QRectF& area, const Method& m)
{
    const QPointF c(area.left() + area.width() * 0.3, area.center().y() + 10);
    const double r = std::min(area.width() * 0.2, area.height() * 0.3);
    const double labels = c.x() + r * 1.35 + 12;
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kSoil);
    p.drawEllipse(c, r * 1.35, r * 1.35);
    p.setBrush(kGrout);
    p.drawEllipse(c, r, r);
    if (m.body == Body::Compression || m.body == Body::Units) {
        p.setBrush(kSheath);
        p.drawEllipse(c, r * 0.55, r * 0.55);
    }
    const int n = m.tendon == Tendon::Composite ? 1 : m.strands;
    p.setPen(QPen(kEdge, 1));
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const QPointF at = n == 1 ? c : c + QPointF(std::cos(a), std::sin(a)) * r * 0.38;
        const double s = m.tendon == Tendon::Composite ? r * 0.32 : r * 0.1;
        p.setBrush(m.tendon == Tendon::Composite ? QBrush(kSteel, Qt::DiagCrossPattern) : QBrush(kSteel));
        p.drawEllipse(at, s, s);
    }
    dimension(p, QPointF(c.x() - r, area.top() + 34), QPointF(c.x() + r, area.top() + 34), QStringLiteral("dA"));
    text(p, QRectF(c.x() - r, area.bottom() - 26, 2 * r, 24), QStringLiteral("アンカー体の断面"), 17);
    callout(p, c + QPointF(r * 0.8, r * 0.3), QPointF(labels, c.y() + r * 0.6), QStringLiteral("グラウト"));
    callout(p, c + QPointF(r * 0.38, 0), QPointF(labels, c.y() - r * 0.6), m.tendonName());
}

// The anchor body enlarged with its parts and lengths.
void bodyDetail(QPainter& p, const QRectF& area, const Method& m)
{
    const double x1 = area.left() + 150, x2 = area.right() - 60;
    const double cy = area.top() + area.height() * 0.42;
    const double r = area.height() * 0.13;
    ground(p, QRectF(area.left() + 10, area.top() + 40, area.width() - 20, area.height() * 0.68));
    p.setPen(QPen(kEdge, 1));
    p.setBrush(kSheath);
    p.drawRect(QRectF(area.left() + 10, cy - r * 0.5, x1 - area.left() - 10, r));
    tendons(p, m, area.left() + 10, x1, cy, r * 0.3);
    body(p, m, x1, x2, cy, r, true);
    const double dimY = area.top() + area.height() * 0.86;
    const double dimY2 = area.top() + area.height() * 0.96;
    p.setPen(QPen(kEdge, 1, Qt::DotLine));
    for (double x : {x1, x2})
        p.drawLine(QPointF(x, cy), QPointF(x, dimY2 + 6));
    dimension(p, QPointF(x2 + 30, cy - r), QPointF(x2 + 30, cy + r), QStringLiteral("dA"));
    dimension(p, QPointF(x1, dimY2), QPointF(x2, dimY2), QStringLiteral("La"));
    switch (m.body) {
    case Body::Units: {
        const double unit = (x2 - x1) / m.units;
        for (int i = 0; i < m.units; ++i)
            dimension(p, QPointF(x1 + unit * i, dimY), QPointF(x1 + unit * (i + 1), dimY), QStringLiteral("ℓab"));
        break;
    }
    case Body::Compression:
        dimension(p, QPointF(x1, dimY), QPointF(x2, dimY), QStringLiteral("ℓa"));
        callout(p, QPointF(x2 - 8, cy - r * 0.9), QPointF(x2 - 80, area.top() + 22), m.tip, Qt::AlignRight);
        break;
    case Body::Closure:
    case Body::Wedge: {
        const double hr = (x2 - x1) * (m.body == Body::Wedge ? 0.25 : 0.22);
        dimension(p, QPointF(x1, dimY), QPointF(x2 - hr, dimY), QStringLiteral("ℓa"));
        dimension(p, QPointF(x2 - hr, dimY), QPointF(x2, dimY), QStringLiteral("hr"));
        break;
    }
    default:
        if (m.tendon == Tendon::Composite) {
            const double third = (x2 - x1 - 40) / 3;
            for (int i = 0; i < 3; ++i)
                dimension(p, QPointF(x1 + 20 + third * i, dimY), QPointF(x1 + 20 + third * (i + 1), dimY),
                          QString(QChar(u'a' + i)));
        } else {
            dimension(p, QPointF(x1 + 20, dimY), QPointF(x2 - 20, dimY), QStringLiteral("ℓsa"));
        }
        break;
    }
    callout(p, QPointF(x1 - 60, cy - r * 0.5), QPointF(area.left() + 40, area.top() + 22), QStringLiteral("シース"));
    callout(p, QPointF(x1 + (x2 - x1) * 0.3, cy - r + 2), QPointF(x1 + (x2 - x1) * 0.3 + 40, area.top() + 22),
            QStringLiteral("グラウト"));
    if (m.body == Body::Injection)
        callout(p, QPointF(x1 + (x2 - x1) * 0.625, cy + r * 0.75), QPointF(x1 + (x2 - x1) * 0.5, cy + r * 2.3),
                QStringLiteral("注入管・注入口"));
}

// A text block of a few lines: the relation of the lengths and the symbols.
void notes(QPainter& p, const QRectF& area, const QStringList& lines)
{
    double y = area.top() + 20;
    for (const QString& line : lines) {
        text(p, QRectF(area.left(), y, area.width(), 28), line, 19, Qt::AlignLeft | Qt::AlignVCenter);
        y += 34;
    }
}

// The forces on the anchor body: the tendon force at the head, the skin
// friction along the body, and (bearing at the tip) the compression it puts
// into the grout.
void forces(QPainter& p, const QRectF& area, const Method& m)
{
    const double x1 = area.left() + 180, x2 = area.right() - 60;
    const double cy = area.center().y() - 10;
    const double r = area.height() * 0.16;
    ground(p, QRectF(x1 - 20, area.top() + 30, x2 - x1 + 50, area.height() - 80));
    body(p, m, x1, x2, cy, r, false);
    p.setPen(QPen(kAccent, 3));
    p.drawLine(QPointF(area.left() + 30, cy), QPointF(x1 - 10, cy));
    p.drawLine(QPointF(area.left() + 30, cy), QPointF(area.left() + 44, cy - 7));
    p.drawLine(QPointF(area.left() + 30, cy), QPointF(area.left() + 44, cy + 7));
    text(p, QRectF(area.left() + 20, cy - 40, 150, 26), QStringLiteral("引張力 T"), 18, Qt::AlignLeft);
    p.setPen(QPen(kEdge, 1.5));
    for (int i = 0; i < 6; ++i) {
        const double x = x1 + (x2 - x1) * (i + 0.5) / 6;
        for (double side : {-1.0, 1.0}) {
            const double y = cy + side * (r + 10);
            p.drawLine(QPointF(x + 16, y), QPointF(x - 16, y));
            p.drawLine(QPointF(x + 16, y), QPointF(x + 8, y - 5));
            p.drawLine(QPointF(x + 16, y), QPointF(x + 8, y + 5));
        }
    }
    text(p, QRectF(x1, area.bottom() - 44, x2 - x1, 24),
         m.body == Body::Compression ? QStringLiteral("周面摩擦抵抗 τ ／ 先端からの圧縮でグラウトに力を伝える")
                                     : QStringLiteral("周面摩擦抵抗 τ"),
         17);
}

// The stages of the repeated injection: the first pour, then the pours
// through the ports that widen the body.
void injection(QPainter& p, const QRectF& area, const Method& m, bool repeated)
{
    Method first = m;
    first.body = repeated ? Body::Injection : Body::Tension;
    first.spacers = false;
    const double x1 = area.left() + 120, x2 = area.right() - 60;
    const double cy = area.center().y() - 10;
    const double r = area.height() * 0.13;
    ground(p, QRectF(area.left() + 10, area.top() + 40, area.width() - 20, area.height() - 110));
    body(p, first, x1, x2, cy, r, false);
    if (!repeated) {
        p.setPen(QPen(kAccent, 2, Qt::DashLine));
        p.drawLine(QPointF(x1 - 40, cy + r * 0.75), QPointF(x2 - 6, cy + r * 0.75));
    } else {
        p.setPen(QPen(kAccent, 2));
        for (int i = 0; i < 4; ++i) {
            const double x = x1 + (x2 - x1) * (i + 0.5) / 4;
            for (double side : {-1.0, 1.0}) {
                p.drawLine(QPointF(x, cy + side * r * 1.1), QPointF(x, cy + side * r * 2.0));
                p.drawLine(QPointF(x, cy + side * r * 2.0), QPointF(x - 5, cy + side * r * 1.7));
                p.drawLine(QPointF(x, cy + side * r * 2.0), QPointF(x + 5, cy + side * r * 1.7));
            }
        }
    }
    text(p, QRectF(area.left() + 10, area.top() + 6, area.width() - 20, 28),
         repeated ? QStringLiteral("２回目以降の注入：注入口から加圧し、アンカー体を押し広げる")
                  : QStringLiteral("１回目の注入：注入管からグラウトを満たす"),
         19, Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(area.left() + 10, area.bottom() - 60, area.width() - 20, 26),
         repeated ? QStringLiteral("周面摩擦抵抗の増加率 τR ：τ ＝ τR × 周面摩擦抵抗")
                  : QStringLiteral("注入管 (破線) はアンカー体の全長にわたる"),
         18, Qt::AlignLeft | Qt::AlignVCenter);
}

// The wedge at work: the pull draws the widening body against the ground.
void wedgeAction(QPainter& p, const QRectF& area, const Method& m)
{
    const double x1 = area.left() + 120, x2 = area.right() - 80;
    const double cy = area.center().y() - 10;
    const double r = area.height() * 0.14;
    ground(p, QRectF(area.left() + 10, area.top() + 30, area.width() - 20, area.height() - 100));
    body(p, m, x1, x2, cy, r, false);
    p.setPen(QPen(kAccent, 2));
    for (int i = 1; i <= 3; ++i) {
        const double x = x1 + (x2 - x1) * i / 4.0;
        const double half = r * (0.7 + 0.8 * i / 4.0);
        for (double side : {-1.0, 1.0}) {
            const QPointF from(x + 10, cy + side * (half + 40));
            const QPointF to(x, cy + side * (half + 6));
            p.drawLine(from, to);
            p.drawLine(to, to + QPointF(-2, side * 10));
            p.drawLine(to, to + QPointF(8, side * 6));
        }
    }
    text(p, QRectF(area.left() + 10, area.bottom() - 60, area.width() - 20, 26),
         QStringLiteral("引張力でくさび状のアンカー体が地盤に押し付けられ、地盤の反力で抵抗する"), 18,
         Qt::AlignLeft | Qt::AlignVCenter);
}

// The lengths of one method, for the notes under a detail.
QStringList lengthNotes(const Method& m)
{
    switch (m.body) {
    case Body::Units:
        return {QStringLiteral("La ＝ n・ℓab"), QStringLiteral("n ：耐荷体の数"),
                QStringLiteral("ℓab ：耐荷体１個あたりの長さ"), QStringLiteral("dA ：アンカー体の径")};
    case Body::Compression:
        return {QStringLiteral("ℓa ：地盤との付着長"), QStringLiteral("La ：アンカー体長"),
                QStringLiteral("σca ：グラウトの許容圧縮応力度"), QStringLiteral("dA ：アンカー体の径")};
    case Body::Closure:
        return {QStringLiteral("La ＝ ℓa ＋ hr"), QStringLiteral("hr ：芯抜き閉塞長"),
                QStringLiteral("ℓa ：地盤との付着長"), QStringLiteral("dA ：アンカー体の径")};
    case Body::Wedge:
        return {QStringLiteral("La ＝ ℓa ＋ hr"), QStringLiteral("hr ：拘束具埋設区間長"),
                QStringLiteral("ℓa ：地盤との付着長 (1.0 ～ 3.0 m)"), QStringLiteral("dA ：アンカー体の径")};
    case Body::Injection:
        return {QStringLiteral("ℓsa ：テンドンの拘束長"), QStringLiteral("ℓa ：地盤との付着長"),
                QStringLiteral("τ ＝ τR × 周面摩擦抵抗"), QStringLiteral("La ：アンカー体長")};
    default:
        if (m.tendon == Tendon::Composite)
            return {QStringLiteral("a ＋ b ＋ c ：規格による最小の拘束長"), QStringLiteral("ℓsa ：テンドンの拘束長"),
                    QStringLiteral("La ：アンカー体長"), QStringLiteral("dA ：アンカー体の径")};
        return {QStringLiteral("ℓsa ：テンドンの拘束長"), QStringLiteral("ℓa ：地盤との付着長"),
                QStringLiteral("La ：アンカー体長"), QStringLiteral("dA ：アンカー体の径")};
    }
}

// A first page of one picture: the whole anchor, the head and a section.
void firstPage(QPainter& p, const Method& m, const QString& caption)
{
    overview(p, QRectF(0, 0, 800, 520), m);
    headDetail(p, QRectF(0, 540, 450, 440), m);
    section(p, QRectF(440, 560, 360, 420), m);
    text(p, QRectF(440, 924, 360, 26), caption, 17);
}

// A second page of one picture: the body enlarged, a section, the lengths.
void secondPage(QPainter& p, const Method& m, const QString& caption)
{
    bodyDetail(p, QRectF(0, 0, 800, 540), m);
    section(p, QRectF(0, 580, 400, 400), m);
    notes(p, QRectF(420, 600, 370, 360), QStringList{caption} + lengthNotes(m));
}

// Saves one figure under the name the sheet gives it: ".bmp" as a bitmap,
// ".emf" as the ".png" of its name, ".jpg" as JPEG.
bool save(const QString& folder, const QString& name, int height, const std::function<void(QPainter&)>& draw)
{
    const QImage image = figures::render(800, height, draw);
    const QString path = folder + QLatin1Char('/') + name;
    if (!figures::saveVector(path, 800, height, draw))
        return false;
    if (name.endsWith(QStringLiteral(".bmp")))
        return figures::saveBitmap(path, image);
    if (name.endsWith(QStringLiteral(".jpg"))) {
        const bool ok = image.convertToFormat(QImage::Format_Grayscale8).save(path, "JPG", 80);
        if (!ok)
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return ok;
    }
    QString png = path;
    png.replace(QStringLiteral(".emf"), QStringLiteral(".png"));
    const bool ok = image.save(png, "PNG");
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
    return ok;
}

struct TwoPages {
    QString first;  // file of the first page (one picture)
    QString second; // file of the second page (one picture)
    Method method;
    QString caption;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_anchor_method_figures FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    bool ok = true;

    Method seee{Tendon::Composite, Body::Tension};
    Method ktb{Tendon::Strand, Body::Units, 4, false, false, 3};
    Method superMc{Tendon::Strand, Body::Units, 4, false, false, 4};
    Method sslCe{Tendon::Strand, Body::Compression, 3, false, false, 0, QStringLiteral("定着具")};
    Method qsa{Tendon::Strand, Body::Compression, 4, false, false, 0, QStringLiteral("耐荷体")};
    Method nm{Tendon::Carbon, Body::Tension, 3};
    Method closure{Tendon::Strand, Body::Closure, 3};
    Method rsi{Tendon::Strand, Body::Injection, 3};
    Method wedge{Tendon::Strand, Body::Wedge, 2};

    // The methods the calculation treats alike: strand anchors drawn with
    // their number of strands and sheath.
    const std::vector<TwoPages> plain = {
        {QStringLiteral("SEEETAP1.bmp"), QStringLiteral("SEEETAP2.bmp"), seee, QStringLiteral("テンドン形式 ＴＡ")},
        {QStringLiteral("SEEEUAP1.bmp"), QStringLiteral("SEEEUAP2.bmp"), seee, QStringLiteral("テンドン形式 ＵＡ")},
        {QStringLiteral("KTBP1.emf"), QStringLiteral("KTBP2.emf"), ktb, QStringLiteral("耐荷体 ３ 個の例")},
        {QStringLiteral("SUPERMCP1.emf"), QStringLiteral("SUPERMCP2.emf"), superMc, QStringLiteral("耐荷体 ４ 個の例")},
        {QStringLiteral("KTBSCP1.emf"), QStringLiteral("KTBSCP2.emf"), Method{Tendon::Strand, Body::Tension, 4, true},
         QStringLiteral("より線 ４ 本の例")},
        {QStringLiteral("EHDP1.emf"), QStringLiteral("EHDP2.emf"), Method{Tendon::Strand, Body::Tension, 3, true, true},
         QStringLiteral("より線 ３ 本の例")},
        {QStringLiteral("OPSP1.emf"), QStringLiteral("OPSP2.emf"), Method{Tendon::Strand, Body::Tension, 5, true},
         QStringLiteral("より線 ５ 本の例")},
        {QStringLiteral("VSLP1.bmp"), QStringLiteral("VSLP2.emf"), Method{Tendon::Strand, Body::Tension, 6, true, true},
         QStringLiteral("より線 ６ 本の例")},
        {QStringLiteral("SHSP1.bmp"), QStringLiteral("SHSP2.emf"), Method{Tendon::Strand, Body::Tension, 2, true},
         QStringLiteral("より線 ２ 本の例")},
        {QStringLiteral("SFLP1.emf"), QStringLiteral("SFLP2.emf"),
         Method{Tendon::Strand, Body::Tension, 4, false, true}, QStringLiteral("より線 ４ 本の例")},
        {QStringLiteral("KPANCP1.emf"), QStringLiteral("KPANCP2.emf"), Method{Tendon::Strand, Body::Tension, 3, false},
         QStringLiteral("より線 ３ 本の例")},
        {QStringLiteral("SSLCEP2.emf"), QString(), sslCe, QString()},
        {QStringLiteral("QSA2.emf"), QString(), qsa, QString()},
        {QStringLiteral("NMP2.emf"), QString(), nm, QStringLiteral("炭素繊維より線")},
        {QStringLiteral("SSLMPP1.emf"), QString(), closure, QString()},
        {QStringLiteral("RSI_1.bmp"), QString(), rsi, QString()},
        {QStringLiteral("KusabiP1.emf"), QString(), wedge, QString()},
    };
    for (const TwoPages& pages : plain) {
        // The second pages of the bearing-tip and carbon-fibre methods stand
        // alone: their first pages have several pictures.
        const bool detailOnly = pages.first == QStringLiteral("SSLCEP2.emf") ||
                                pages.first == QStringLiteral("QSA2.emf") || pages.first == QStringLiteral("NMP2.emf");
        if (detailOnly) {
            ok = ok &&
                 save(out, pages.first, kFullHeight, [&](QPainter& p) { secondPage(p, pages.method, pages.caption); });
            continue;
        }
        ok = ok && save(out, pages.first, kFullHeight, [&](QPainter& p) { firstPage(p, pages.method, pages.caption); });
        if (!pages.second.isEmpty())
            ok = ok &&
                 save(out, pages.second, kFullHeight, [&](QPainter& p) { secondPage(p, pages.method, pages.caption); });
    }

    // Bearing at the tip: the whole anchor over the forces on its body.
    ok = ok && save(out, QStringLiteral("SSLCEP1.bmp"), kHalfHeight,
                    [&](QPainter& p) { overview(p, QRectF(0, 0, 800, kHalfHeight), sslCe); });
    ok = ok && save(out, QStringLiteral("SSLCEP1.emf"), kHalfHeight,
                    [&](QPainter& p) { forces(p, QRectF(0, 0, 800, kHalfHeight), sslCe); });
    ok = ok && save(out, QStringLiteral("QSA11.emf"), kHalfHeight,
                    [&](QPainter& p) { overview(p, QRectF(0, 0, 800, kHalfHeight), qsa); });
    ok = ok && save(out, QStringLiteral("QSA12.emf"), kHalfHeight,
                    [&](QPainter& p) { forces(p, QRectF(0, 0, 800, kHalfHeight), qsa); });

    // Carbon-fibre strands: the anchor, its head, a section.
    ok = ok && save(out, QStringLiteral("NMP1_1.bmp"), kThirdHeight,
                    [&](QPainter& p) { overview(p, QRectF(0, 0, 800, kThirdHeight), nm); });
    ok = ok && save(out, QStringLiteral("NMP1_2.bmp"), kThirdHeight,
                    [&](QPainter& p) { headDetail(p, QRectF(60, 0, 680, kThirdHeight), nm); });
    ok = ok && save(out, QStringLiteral("NMP1_3.bmp"), kThirdHeight,
                    [&](QPainter& p) { section(p, QRectF(150, 0, 500, kThirdHeight), nm); });

    // The closure: the lengths with Poisson's ratio (M) or the earth
    // pressure at rest (P).
    ok = ok && save(out, QStringLiteral("SSLMP2.emf"), kFullHeight,
                    [&](QPainter& p) { secondPage(p, closure, QStringLiteral("hr はポアソン比 ν から求める")); });
    ok = ok && save(out, QStringLiteral("SSLPP2.emf"), kFullHeight,
                    [&](QPainter& p) { secondPage(p, closure, QStringLiteral("hr は静止土圧係数 K0 から求める")); });

    // Repeated injection: the two stages.
    ok = ok && save(out, QStringLiteral("RSI_2.bmp"), kHalfHeight,
                    [&](QPainter& p) { injection(p, QRectF(0, 0, 800, kHalfHeight), rsi, false); });
    ok = ok && save(out, QStringLiteral("RSI_3.bmp"), kHalfHeight,
                    [&](QPainter& p) { injection(p, QRectF(0, 0, 800, kHalfHeight), rsi, true); });

    // The wedge: its body and lengths, and how it bears.
    ok = ok && save(out, QStringLiteral("KusabiP21.jpg"), kHalfHeight,
                    [&](QPainter& p) { bodyDetail(p, QRectF(0, 0, 800, kHalfHeight), wedge); });
    ok = ok && save(out, QStringLiteral("KusabiP22.jpg"), kHalfHeight,
                    [&](QPainter& p) { wedgeAction(p, QRectF(0, 0, 800, kHalfHeight), wedge); });
    return ok ? 0 : 1;
}

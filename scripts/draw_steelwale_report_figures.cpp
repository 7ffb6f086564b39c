// Draws the figures of the steel wale report into data/HanData/Form (our own
// schematic drawings, PNG, 800 x 560 pixels; the report asks for ".emf" and
// the drivers read the ".png" of the same name):
//   IchiranH, IchiranMizo   the set of two wales with the anchor between them (list)
//   DaizaH2, DaizaMizo2     the same with the eccentricities n and m (design conditions)
//   DaizaH, DaizaMizo       the steel pedestal between the wales with a, b, t1, h1..h3
//   H1, H2, 溝1, 溝2        the angle bracket under an H-section or channel wale,
//                           DB1 = H + w (1) or H/2 + w (2)
//   PLH1, PLH2, PL溝1, PL溝2 the same with a plate bracket
//   両方, 片方               the fillet weld of the lower bracket on both sides, one side
//   B=G, B=u'               the load spread under the bearing plate
//
// Run once by hand when a drawing changes (not part of the build):
//   g++ -std=c++20 -fPIC scripts/draw_steelwale_report_figures.cpp $(pkg-config --cflags --libs Qt6Gui Qt6Svg) -o
//   /tmp/draw_steelwale_report_figures && QT_QPA_PLATFORM=offscreen /tmp/draw_steelwale_report_figures
//   data/HanData/Form

#include "report_figure_drawing.h"

#include <QGuiApplication>

namespace {

const QColor kEdge(60, 60, 60);
const QColor kSteel(90, 120, 170);
const QColor kPlate(140, 160, 200);
const QColor kWeld(200, 90, 40);
const QColor kGround(150, 120, 80);
const QColor kConcrete(200, 200, 200);

using figures::text;

void dimension(QPainter& p, QPointF a, QPointF b, const QString& label)
{
    figures::dimension(p, a, b, label, {60, 90});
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

// The retaining wall (piles) on the left, the ground hatched behind it.
void wall(QPainter& p, double x, double top, double bottom)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(kGround, Qt::BDiagPattern));
    p.drawRect(QRectF(20, top, x - 20, bottom - top));
    p.setPen(QPen(kEdge, 2));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(x - 30, top, 30, bottom - top));
}

// The anchor through the gap between the wales at the angle α.
void anchor(QPainter& p, QPointF head, double toX)
{
    p.setPen(QPen(kEdge, 3, Qt::DashLine));
    p.drawLine(head, QPointF(toX, head.y() + (head.x() - toX) * 0.58));
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(head.x(), head.y() - 25, 18, 50));
}

void waleSet(QPainter& p, bool channel, bool eccentricities)
{
    wall(p, 260, 40, 520);
    const double h = 130, b = 120;
    const QPointF upper(340, 150), lower(340, 410);
    wale(p, upper, h, b, channel);
    wale(p, lower, h, b, channel);
    const QPointF action(420, 280);
    anchor(p, action, 60);
    text(p, QRectF(470, 90, 300, 30), QStringLiteral("上部腹起こし材"), 20, Qt::AlignLeft);
    text(p, QRectF(470, 460, 300, 30), QStringLiteral("下部腹起こし材"), 20, Qt::AlignLeft);
    text(p, QRectF(470, 265, 300, 30), QStringLiteral("アンカー（傾角 α）"), 20, Qt::AlignLeft);
    if (eccentricities) {
        dimension(p, QPointF(700, upper.y()), QPointF(700, action.y()), QStringLiteral("n"));
        dimension(p, QPointF(700, action.y()), QPointF(700, lower.y()), QStringLiteral("m"));
        p.setPen(QPen(kEdge, 1, Qt::DotLine));
        p.drawLine(QPointF(400, upper.y()), QPointF(700, upper.y()));
        p.drawLine(QPointF(440, action.y()), QPointF(700, action.y()));
        p.drawLine(QPointF(400, lower.y()), QPointF(700, lower.y()));
    } else {
        dimension(p, QPointF(620, upper.y() + h / 2), QPointF(620, lower.y() - h / 2), QStringLiteral("d3"));
    }
}

void pedestal(QPainter& p, bool channel)
{
    wall(p, 200, 40, 520);
    const double h = 120, b = 110;
    wale(p, QPointF(270, 130), h, b, channel);
    wale(p, QPointF(270, 430), h, b, channel);
    // the pedestal: two side plates from the wales out to the bearing plate
    p.setPen(QPen(kEdge, 2));
    p.setBrush(kPlate);
    QPolygonF plate;
    plate << QPointF(325, 95) << QPointF(560, 200) << QPointF(560, 360) << QPointF(325, 465);
    p.drawPolygon(plate);
    p.setBrush(kSteel);
    p.drawRect(QRectF(560, 170, 24, 220));
    anchor(p, QPointF(584, 280), 60);
    dimension(p, QPointF(740, 130), QPointF(740, 280), QStringLiteral("a"));
    dimension(p, QPointF(740, 280), QPointF(740, 430), QStringLiteral("b"));
    dimension(p, QPointF(325, 520), QPointF(560, 520), QStringLiteral("h2"));
    text(p, QRectF(380, 260, 120, 30), QStringLiteral("t1"), 20);
    text(p, QRectF(420, 110, 120, 30), QStringLiteral("h1"), 20);
    text(p, QRectF(420, 420, 120, 30), QStringLiteral("h3"), 20);
    text(p, QRectF(600, 420, 180, 30), QStringLiteral("支圧板"), 20, Qt::AlignLeft);
}

// The bracket under the lower wale on the pile: angle (a truss A-B-C) or plate.
void bracket(QPainter& p, bool plate, bool channel, bool halfHeight)
{
    wall(p, 160, 20, 540);
    const QPointF a(160, 160), b(520, 160), c(160, 440);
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
    }
    text(p, QRectF(a.x() + 4, a.y() + 4, 30, 24), QStringLiteral("A"));
    text(p, QRectF(b.x() - 30, b.y() + 6, 30, 24), QStringLiteral("B"));
    text(p, QRectF(c.x() + 8, c.y() - 30, 30, 24), QStringLiteral("C"));
    dimension(p, QPointF(a.x(), 500), QPointF(b.x(), 500), QStringLiteral("AB"));
    dimension(p, QPointF(60, a.y()), QPointF(60, c.y()), QStringLiteral("BC"));
    // the lever arms of the wale's weight (N1) and the anchor load (N2)
    const double db2 = left + depth;
    const double db1 = halfHeight ? left + depth / 2 : db2;
    dimension(p, QPointF(160, 28), QPointF(db1, 28), QStringLiteral("DB1"));
    dimension(p, QPointF(160, 56), QPointF(db2, 56), QStringLiteral("DB2"));
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(QPointF(db1, 120), QPointF(db1, 155));
    text(p, QRectF(db1 - 36, 124, 34, 24), QStringLiteral("N1"), 18, Qt::AlignRight);
    p.drawLine(QPointF(db2 + 4, 120), QPointF(db2 + 4, 155));
    text(p, QRectF(db2 + 8, 124, 40, 24), QStringLiteral("N2"), 18, Qt::AlignLeft);
    text(p, QRectF(560, 200, 230, 60),
         halfHeight ? QStringLiteral("DB1 ＝ H／2 ＋ w\nDB2 ＝ H ＋ w")
                    : QStringLiteral("DB1 ＝ H ＋ w\nDB2 ＝ H ＋ w"),
         20, Qt::AlignLeft);
    text(p, QRectF(560, 280, 230, 60), plate ? QStringLiteral("鋼板ブラケット") : QStringLiteral("山形鋼ブラケット"),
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
    text(p, QRectF(360, 300, 400, 60), both ? QStringLiteral("両側すみ肉溶接") : QStringLiteral("片側すみ肉溶接"), 24,
         Qt::AlignLeft);
    text(p, QRectF(360, 360, 400, 60), QStringLiteral("のど厚 a ＝ D／√2"), 20, Qt::AlignLeft);
}

void spread(QPainter& p, bool toG)
{
    p.setPen(QPen(kEdge, 2));
    p.setBrush(kSteel);
    const double g = 300, u = toG ? 380 : 220;
    const double cx = 400;
    p.drawRect(QRectF(cx - g / 2 - 30, 300, 30, 200));
    p.drawRect(QRectF(cx + g / 2, 300, 30, 200));
    p.setBrush(kPlate);
    p.drawRect(QRectF(cx - 200, 270, 400, 30));
    p.setBrush(kSteel);
    p.drawRect(QRectF(cx - u / 2, 240, u, 30));
    dimension(p, QPointF(cx - g / 2, 530), QPointF(cx + g / 2, 530), QStringLiteral("G"));
    dimension(p, QPointF(cx - u / 2, 210), QPointF(cx + u / 2, 210), QStringLiteral("u'"));
    const double bload = toG ? g : u;
    p.setPen(QPen(Qt::red, 2));
    for (double x = cx - bload / 2; x <= cx + bload / 2 + 0.1; x += bload / 8)
        p.drawLine(QPointF(x, 120), QPointF(x, 160));
    p.drawLine(QPointF(cx - bload / 2, 120), QPointF(cx + bload / 2, 120));
    text(p, QRectF(cx - 200, 80, 400, 30), toG ? QStringLiteral("u' ≧ G：B ＝ G") : QStringLiteral("u' ＜ G：B ＝ u'"),
         22);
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
        std::fprintf(stderr, "usage: draw_steelwale_report_figures FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (bool channel : {false, true}) {
        const QString shape = channel ? QStringLiteral("Mizo") : QStringLiteral("H");
        ok = ok && save(out, QStringLiteral("Ichiran") + shape, [=](QPainter& p) { waleSet(p, channel, false); });
        ok = ok && save(out, QStringLiteral("Daiza") + shape + QStringLiteral("2"),
                        [=](QPainter& p) { waleSet(p, channel, true); });
        ok = ok && save(out, QStringLiteral("Daiza") + shape, [=](QPainter& p) { pedestal(p, channel); });
        for (bool plate : {false, true}) {
            for (bool half : {false, true}) {
                const QString name = (plate ? QStringLiteral("PL") : QString()) +
                                     (channel ? QStringLiteral("溝") : QStringLiteral("H")) +
                                     (half ? QStringLiteral("2") : QStringLiteral("1"));
                ok = ok && save(out, name, [=](QPainter& p) { bracket(p, plate, channel, half); });
            }
        }
    }
    ok = ok && save(out, QStringLiteral("両方"), [](QPainter& p) { weld(p, true); }) &&
         save(out, QStringLiteral("片方"), [](QPainter& p) { weld(p, false); }) &&
         save(out, QStringLiteral("B=G"), [](QPainter& p) { spread(p, true); }) &&
         save(out, QStringLiteral("B=u'"), [](QPainter& p) { spread(p, false); });
    return ok ? 0 : 1;
}

// Draws the figures of the CAD program's anchor plan explanation windows into
// data/DROVA5/System/Explanations (our own drawings, named in popups.json):
//   KaisetuItiran.png  the lengths of one anchor beside the four formulas of
//       the list page's 操作方法: total (tendon) length, tensioning extra,
//       anchor length, free length, bond length, thickness of the reaction
//       body, drilling length by soil
//   KaisetuHokan.png   an anchor layout in plan, columns 1 to 5: 1 and 4
//       entered, 2 and 3 interpolated, 5 on the corner past column 4
//
// Run once by hand from the tree's top when a drawing changes (not part of
// the build):
//   QTFLAGS=$(pkg-config --cflags --libs Qt6Gui)
//   g++ -std=c++20 -fPIC scripts/draw_plan_explanations.cpp $QTFLAGS -o /tmp/draw_plan
//   QT_QPA_PLATFORM=offscreen /tmp/draw_plan data/DROVA5/System/Explanations

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor kSoilA(238, 226, 196);
const QColor kSoilB(214, 200, 170);
const QColor kTendon(0, 70, 170);
const QColor kBody(60, 130, 220);
const QColor kInput(255, 200, 120);
const QColor kHokan(180, 255, 255);

bool save(const QString& folder, const char* name, int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(12);
    p.setFont(font);
    draw(p);
    p.end();
    const QString path = folder + QLatin1Char('/') + QString::fromLatin1(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

void arrowHead(QPainter& p, QPointF tip, QPointF from)
{
    const QLineF line(tip, from);
    for (double turn : {25.0, -25.0}) {
        QLineF wing(line);
        wing.setLength(6);
        wing.setAngle(line.angle() + turn);
        p.drawLine(wing);
    }
}

// A horizontal dimension from x1 to x2 at height y with extension lines down
// to `from` and its text above (or below when `below`).
void dimension(QPainter& p, double x1, double x2, double y, double from, const QString& text, bool below = false)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(x1, from), QPointF(x1, y + (y < from ? -4 : 4)));
    p.drawLine(QPointF(x2, from), QPointF(x2, y + (y < from ? -4 : 4)));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    arrowHead(p, QPointF(x1, y), QPointF(x2, y));
    arrowHead(p, QPointF(x2, y), QPointF(x1, y));
    const QRectF box = below ? QRectF(x1 - 40, y + 2, x2 - x1 + 80, 16) : QRectF(x1 - 40, y - 18, x2 - x1 + 80, 16);
    p.drawText(box, Qt::AlignCenter, text);
}

// One anchor laid out horizontally, the face on the left.
void drawLengths(QPainter& p)
{
    const double head = 20;        // tendon end
    const double plateLeft = 90;   // anchor head on the reaction body
    const double plateRight = 110; // drilling starts behind the body
    const double soilChange = 250;
    const double bodyStart = 290;
    const double end = 400;
    const double axis = 150;

    // The ground in two soils behind the reaction body.
    p.fillRect(QRectF(plateRight, axis - 45, soilChange - plateRight, 90), kSoilA);
    p.fillRect(QRectF(soilChange, axis - 45, end + 20 - soilChange, 90), kSoilB);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(soilChange, axis - 45), QPointF(soilChange, axis + 45));
    p.setPen(Qt::black);
    p.drawText(QRectF(plateRight, axis - 44, soilChange - plateRight, 16), Qt::AlignCenter, QStringLiteral("土質A"));
    p.drawText(QRectF(soilChange, axis - 44, end + 20 - soilChange, 16), Qt::AlignCenter, QStringLiteral("土質B"));

    // The drilled hole, the reaction body and the anchor body.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(plateRight, axis - 7, end - plateRight, 14));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(plateLeft, axis - 30, plateRight - plateLeft, 60));
    p.setBrush(kBody);
    p.drawRect(QRectF(bodyStart, axis - 7, end - bodyStart, 14));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kTendon, 3));
    p.drawLine(QPointF(head, axis), QPointF(end, axis));
    p.setPen(Qt::black);
    p.drawText(QRectF(plateLeft - 84, axis + 14, 80, 16), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("反力体"));

    // Above: the tendon's parts; below: the drilled parts.
    dimension(p, head, end, 30, axis - 8, QStringLiteral("全長(テンドン長)"));
    dimension(p, head, plateLeft, 70, axis - 8, QStringLiteral("緊張余長"));
    dimension(p, plateLeft, end, 70, axis - 32, QStringLiteral("アンカー長"));
    dimension(p, plateLeft, bodyStart, 96, axis - 32, QStringLiteral("自由長"));
    dimension(p, bodyStart, end, 96, axis - 8, QStringLiteral("アンカー体長"));
    dimension(p, plateLeft, plateRight, 215, axis + 32, QStringLiteral("反力体等の厚さ"), true);
    dimension(p, plateRight, end, 250, axis + 8, QStringLiteral("削孔長"), true);
    dimension(p, plateRight, soilChange, 215, axis + 46, QStringLiteral("土質A"), true);
    dimension(p, soilChange, end, 215, axis + 46, QStringLiteral("土質B"), true);
}

// The anchors of a slope face in plan: three rows, columns 1 to 4 along the
// face and column 5 on the wing that turns away past column 4.
void drawLayout(QPainter& p)
{
    const double left = 60;
    const double pitch = 70;
    const double top = 60;
    const double rowPitch = 50;
    const int rows = 3;
    const double turn = 30.0 * M_PI / 180.0; // the wing's turn

    auto position = [&](int col, int row) {
        const double y = top + rowPitch * (row - 1);
        if (col <= 4) {
            return QPointF(left + pitch * (col - 1), y);
        }
        const QPointF corner(left + pitch * 3.5, y);
        return corner + QPointF(std::cos(turn), std::sin(turn)) * (pitch * 0.5) +
               QPointF(std::cos(turn), std::sin(turn)) * 0.0;
    };

    // The face outline with the corner between columns 4 and 5.
    const QPointF cornerTop(left + pitch * 3.5, top - 25);
    const QPointF cornerBottom(left + pitch * 3.5, top + rowPitch * (rows - 1) + 25);
    const QPointF wing(std::cos(turn) * pitch, std::sin(turn) * pitch);
    QPolygonF face;
    face << QPointF(left - 35, top - 25) << cornerTop << cornerTop + wing << cornerBottom + wing << cornerBottom
         << QPointF(left - 35, cornerBottom.y());
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(245, 245, 235));
    p.drawPolygon(face);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(cornerTop, cornerBottom);

    // Each column's kind as a band, its heading and the anchors.
    for (int col = 1; col <= 5; ++col) {
        const bool input = col == 1 || col == 4;
        const QPointF first = position(col, 1);
        const QPointF last = position(col, rows);
        p.setPen(Qt::NoPen);
        p.setBrush(input ? kInput : kHokan);
        if (col <= 4) {
            p.drawRect(QRectF(first.x() - 18, first.y() - 18, 36, last.y() - first.y() + 36));
        } else {
            QPolygonF band;
            const QPointF side(std::cos(turn) * 18, std::sin(turn) * 18);
            band << first - side + QPointF(0, -18) << first + side + QPointF(0, -18) << last + side + QPointF(0, 18)
                 << last - side + QPointF(0, 18);
            p.drawPolygon(band);
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(first.x() - 30, 10, 60, 16), Qt::AlignCenter, QStringLiteral("列%1").arg(col));
        p.setPen(input ? QColor(255, 0, 0) : Qt::black);
        p.drawText(QRectF(last.x() - 35, cornerBottom.y() + (col == 5 ? wing.y() : 0) + 6, 70, 16), Qt::AlignCenter,
                   input ? QStringLiteral("[入力]") : QStringLiteral("[補間]"));
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        for (int row = 1; row <= rows; ++row) {
            p.drawEllipse(position(col, row), 5, 5);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    for (int row = 1; row <= rows; ++row) {
        p.drawText(QRectF(0, top + rowPitch * (row - 1) - 8, left - 38, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("段%1").arg(row));
    }
    p.drawText(QRectF(cornerTop.x() + 8, cornerBottom.y() + wing.y() + 26, 100, 16), Qt::AlignLeft,
               QStringLiteral("コーナー部"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_plan_explanations FOLDER\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = save(folder, "KaisetuItiran.png", 440, 280, drawLengths);
    ok = save(folder, "KaisetuHokan.png", 400, 300, drawLayout) && ok;
    return ok ? 0 : 1;
}

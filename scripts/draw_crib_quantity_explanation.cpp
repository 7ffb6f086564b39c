// Draws the figure of the CAD program's "控除延長の解説" window into
// data/DROVA5/System/Explanations (our own drawing):
//   KaisetuKoujo.png  a crib frame in front view with the drain-cut concrete
//       on the horizontal frames between the vertical ones, the top row of
//       horizontal frames not built and its five spans marked as the
//       deducted lengths ① to ⑤; beside it a section across the slope with
//       the triangular drain-cut concrete on the upper side of each
//       horizontal frame (frame height h, concrete height hw)
//
// Run once by hand from the tree's top when the drawing changes (not part of
// the build):
//   QTFLAGS=$(pkg-config --cflags --libs Qt6Gui)
//   g++ -std=c++20 -fPIC scripts/draw_crib_quantity_explanation.cpp $QTFLAGS -o /tmp/draw_crib_quantity
//   QT_QPA_PLATFORM=offscreen /tmp/draw_crib_quantity data/DROVA5/System/Explanations

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <cstdio>

namespace {

const QColor kSlope(236, 228, 204);
const QColor kFrame(170, 170, 170);
const QColor kFrameEdge(90, 90, 90);
const QColor kDrain(60, 130, 220);
const QColor kDeducted(220, 40, 40);

constexpr int kWidth = 600;
constexpr int kHeight = 320;

void arrowHead(QPainter& p, QPointF tip, QPointF from)
{
    const QLineF line(tip, from);
    for (double turn : {25.0, -25.0}) {
        QLineF wing(line);
        wing.setLength(5);
        wing.setAngle(line.angle() + turn);
        p.drawLine(wing);
    }
}

// A dimension between two points with its arrows and its text centred on
// `textBox`.
void dimension(QPainter& p, QPointF a, QPointF b, const QRectF& textBox, const QString& text, const QColor& colour)
{
    p.setPen(QPen(colour, 1));
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
    p.drawText(textBox, Qt::AlignCenter, text);
}

// The front view: six vertical frames, four rows of horizontal frames; the
// drain-cut concrete along the upper side of every horizontal frame but the
// top one, whose five spans are the deducted lengths.
void drawFront(QPainter& p)
{
    const double left = 20, top = 40, right = 370, bottom = 280;
    const int cols = 6, rows = 4;
    const double bar = 12;
    const double pitchX = (right - left - bar) / (cols - 1);
    const double pitchY = (bottom - top - bar) / (rows - 1);

    p.fillRect(QRectF(left - 10, top - 10, right - left + 20, bottom - top + 20), kSlope);
    p.setPen(Qt::black);
    p.drawText(QRectF(left - 10, 4, right - left + 20, 18), Qt::AlignCenter, QStringLiteral("正面図"));

    // Drain-cut concrete: a band on the upper side of each horizontal frame,
    // between the vertical frames (their widths not counted).
    const double band = 6;
    for (int r = 1; r < rows; ++r) {
        const double y = top + r * pitchY;
        for (int c = 0; c + 1 < cols; ++c) {
            const double x1 = left + c * pitchX + bar;
            const double x2 = left + (c + 1) * pitchX;
            p.fillRect(QRectF(x1, y - band, x2 - x1, band), kDrain);
        }
    }

    // The frames.
    p.setPen(QPen(kFrameEdge, 1));
    p.setBrush(kFrame);
    for (int r = 0; r < rows; ++r)
        p.drawRect(QRectF(left, top + r * pitchY, right - left, bar));
    for (int c = 0; c < cols; ++c)
        p.drawRect(QRectF(left + c * pitchX, top, bar, bottom - top));
    p.setBrush(Qt::NoBrush);

    // The top row gets no drain-cut concrete: its inner spans are the
    // deducted lengths ① to ⑤.
    const QString marks[] = {QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③"), QStringLiteral("④"),
                             QStringLiteral("⑤")};
    for (int c = 0; c + 1 < cols; ++c) {
        const double x1 = left + c * pitchX + bar;
        const double x2 = left + (c + 1) * pitchX;
        p.setPen(QPen(kDeducted, 1, Qt::DashLine));
        p.drawRect(QRectF(x1, top + bar, x2 - x1, band));
        dimension(p, QPointF(x1, top + bar + band + 9), QPointF(x2, top + bar + band + 9),
                  QRectF(x1, top + bar + band + 11, x2 - x1, 16), marks[c], kDeducted);
    }
    p.setPen(kDeducted);
    p.drawText(QRectF(left, bottom + 14, right - left, 16), Qt::AlignCenter,
               QStringLiteral("最上段の横枠：水切りコンクリートなし（控除延長 ①～⑤）"));

    // What the blue band is, pointed at on the second row.
    const double y2 = top + pitchY - band / 2;
    const QPointF at(left + 2.5 * pitchX + bar / 2, y2);
    const QPointF label(left + 2.5 * pitchX + 30, top + pitchY + 34);
    p.setPen(QPen(kDrain, 1));
    p.drawLine(label, at);
    arrowHead(p, at, label);
    p.drawText(QRectF(label.x() - 4, label.y(), 140, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("水切りコンクリート"));
    // The two kinds of frame, named beside one of each.
    p.setPen(Qt::black);
    p.drawText(QRectF(left + 3 * pitchX + bar + 6, top + 2 * pitchY + bar + 4, 60, 16), Qt::AlignLeft,
               QStringLiteral("↑横枠"));
    p.drawText(QRectF(left + pitchX + bar + 4, top + 2.5 * pitchY, 60, 16), Qt::AlignLeft, QStringLiteral("←縦枠"));
}

// The section across the slope: the slope line falling to the right, the
// horizontal frames as squares on it and the triangular drain-cut concrete
// on the upper side of each but the top one.
void drawSection(QPainter& p)
{
    const double x0 = 410, y0 = 60, x1 = 580, y1 = 280;
    p.setPen(Qt::black);
    p.drawText(QRectF(x0 - 10, 4, x1 - x0 + 20, 18), Qt::AlignCenter, QStringLiteral("断面図"));
    const QLineF slope(x0, y0, x1, y1);
    const QPointF along = (slope.p2() - slope.p1()) / slope.length();
    const QPointF out(along.y(), -along.x()); // away from the ground

    // The ground under the slope.
    QPolygonF ground{slope.p1(), slope.p2(), QPointF(x0, y1)};
    p.setPen(Qt::NoPen);
    p.setBrush(kSlope);
    p.drawPolygon(ground);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(slope);

    const double h = 18;
    const double side = 18;
    for (int i = 0; i < 4; ++i) {
        const QPointF foot = slope.p1() + along * (30 + i * 62.0);
        const QPolygonF frame{foot, foot + along * side, foot + along * side + out * h, foot + out * h};
        p.setPen(QPen(kFrameEdge, 1));
        p.setBrush(kFrame);
        p.drawPolygon(frame);
        if (i == 0)
            continue;
        // The concrete fills the corner between the frame's upper face and
        // the slope: height hw along the slope, h up the frame.
        const double hw = 26;
        const QPolygonF drain{foot, foot + out * h, foot - along * hw};
        p.setPen(QPen(kDrain, 1));
        p.setBrush(kDrain);
        p.drawPolygon(drain);
        if (i == 2) {
            p.setBrush(Qt::NoBrush);
            const QPointF hA = foot + along * (side + 8);
            dimension(p, hA, hA + out * h, QRectF(hA.x() + 8, hA.y() - 12, 20, 14), QStringLiteral("h"), Qt::black);
            const QPointF wA = foot - out * 8;
            dimension(p, wA - along * hw, wA, QRectF(wA.x() - 40, wA.y() - 2, 24, 14), QStringLiteral("hw"), kDrain);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(kDrain);
    p.drawText(QRectF(x0 - 6, y1 + 14, x1 - x0 + 12, 16), Qt::AlignCenter, QStringLiteral("断面積 hw×h/2"));
    p.setPen(kDeducted);
    const QPointF topFrame = slope.p1() + along * 30 + out * h;
    p.drawText(QRectF(topFrame.x() + 10, topFrame.y() - 30, 120, 16), Qt::AlignLeft, QStringLiteral("最上段：なし"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_crib_quantity_explanation FOLDER\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QImage image(kWidth, kHeight + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(12);
    p.setFont(font);
    drawFront(p);
    drawSection(p);
    p.end();
    const QString path = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/KaisetuKoujo.png");
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

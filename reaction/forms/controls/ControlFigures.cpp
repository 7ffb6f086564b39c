/*
 * Draws schematic figures with QPainter, sized from the given rectangle or from a fixed pixmap,
 * not from the dimensions of a real member. The Paint functions draw on the caller's painter and
 * leave their last pen and brush set on it; the Picture functions create and return their own
 * pixmap. Both build on Arrow and Dimension. Shapes are filled, so later ones cover earlier ones
 * and the order of drawing matters.
 */
#include "reaction/forms/controls/ControlFigures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tarvek::reaction::forms::figures {

namespace {

const QColor kConcrete(225, 225, 225);
const QColor kSteel(150, 150, 170);
const QColor kLoad(200, 0, 0);
const QColor kDimension(0, 0, 160);

void Arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = to - from;
    // The floor of 1 avoids a division by zero when both points coincide; the head then shrinks to
    // nothing.
    const double len = std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF u(d.x() / len, d.y() / len);
    const QPointF n(-u.y(), u.x());
    // The head is 7 long and 8 wide, built from the unit direction u and its normal n. An arrow
    // from (0,0) to (10,0) has u = (1,0) and n = (0,1), giving the corners (3,4) and (3,-4).
    const QPointF a = to - u * 7 + n * 4;
    const QPointF b = to - u * 7 - n * 4;
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(a);
    head.lineTo(b);
    head.closeSubpath();
    // Filled with the pen's colour, so the head matches its line whatever brush is set.
    p.fillPath(head, p.pen().color());
}

// A dimension line between two points with its text beside the middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& text, bool textBelow = false)
{
    // The pen is changed for the dimension only; save and restore give the caller's pen back.
    p.save();
    p.setPen(kDimension);
    const QPointF mid = (a + b) / 2;
    // Two arrows from the middle outwards make one line with a head at each end.
    Arrow(p, mid, a);
    Arrow(p, mid, b);
    const QRectF box(mid.x() - 40, textBelow ? mid.y() + 2 : mid.y() - 18, 80, 16);
    // A caption wider than its box is centred on it and drawn whole, not cut
    // at the box's edges.
    p.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
    p.restore();
}

} // namespace

void PaintBearingPlate(QPainter& p, const QRectF& r, int image)
{
    // Based on the shorter side so that the plate stays square, or circular, in an oblong area. An
    // area of 200 x 100 gives a side of 70 and a hole of 21.
    const double side = std::min(r.width(), r.height()) * 0.7;
    const QRectF plate(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    p.setPen(Qt::black);
    p.setBrush(kSteel);
    if (image == 2)
        p.drawEllipse(plate);
    else
        p.drawRect(plate);
    const double hole = side * 0.3;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(r.center().x() - hole / 2, r.center().y() - hole / 2, hole, hole));
    p.setBrush(Qt::NoBrush);
    Dimension(p, {plate.left(), plate.bottom() + 10}, {plate.right(), plate.bottom() + 10}, QStringLiteral("u"), true);
    Dimension(p, {r.center().x() - hole / 2, r.center().y()}, {r.center().x() + hole / 2, r.center().y()},
              QStringLiteral("D1"));
}

// All sizes are shares of r. For r = 200 x 100 the plate is 160 wide and 8 thick with its top at
// 45, and the box-out is 44.8 wide.
void PaintAnchorPlate(QPainter& p, const QRectF& r, int image)
{
    // A section through the plate resting on the body, the anchor head on
    // the plate and the anchor force pulling through the box-out.
    const bool annular = image == kAnnularPlateImage;
    // Even images carry the corrected force: image 4 is 2 + 2 * 1, rule 1 with Td'.
    const bool corrected = !annular && image % 2 == 0;
    const double w = r.width() * 0.8;
    const double left = r.center().x() - w / 2;
    const double plateTop = r.top() + r.height() * 0.45;
    const double t = r.height() * 0.08;
    const double hole = w * 0.28;
    const double cx = r.center().x();

    p.setPen(Qt::black);
    p.setBrush(kConcrete);
    // Two concrete blocks leave the box-out open between them. The 18 kept free below them takes
    // the dimension line for u, drawn 8 above the bottom edge.
    p.drawRect(QRectF(left, plateTop + t, cx - hole / 2 - left, r.bottom() - plateTop - t - 18));
    p.drawRect(QRectF(cx + hole / 2, plateTop + t, left + w - cx - hole / 2, r.bottom() - plateTop - t - 18));
    p.setBrush(kSteel);
    // The gap in the plate is half the box-out, and the nut 0.8 of it. With a box-out of 44.8 the
    // gap is 22.4 and the nut 35.84, so the nut rests on the plate by 6.72 on each side.
    const double c = hole * 0.5;
    p.drawRect(QRectF(left, plateTop, cx - c / 2 - left, t));
    p.drawRect(QRectF(cx + c / 2, plateTop, left + w - cx - c / 2, t));
    // A width of 0 marks the annular plate, which gets neither a nut nor its D2 dimension.
    const double nut = annular ? 0 : hole * 0.8;
    if (nut > 0)
        p.drawRect(QRectF(cx - nut / 2, plateTop - t * 1.6, nut, t * 1.6));
    p.setPen(kLoad);
    Arrow(p, {cx, plateTop - t * 1.6 - 4}, {cx, r.top() + 4});
    p.drawText(QRectF(cx + 6, r.top(), 60, 18), Qt::AlignLeft | Qt::AlignVCenter,
               corrected ? QStringLiteral("Td'") : QStringLiteral("Td"));
    p.setPen(Qt::black);
    Dimension(p, {left, r.bottom() - 8}, {left + w, r.bottom() - 8}, QStringLiteral("u"), false);
    Dimension(p, {cx - hole / 2, plateTop + t + 16}, {cx + hole / 2, plateTop + t + 16},
              annular ? QStringLiteral("2a") : QStringLiteral("D1"));
    if (nut > 0)
        Dimension(p, {cx - nut / 2, plateTop - t * 1.6 - 6}, {cx + nut / 2, plateTop - t * 1.6 - 6},
                  QStringLiteral("D2"));
    p.setPen(kDimension);
    p.drawText(QRectF(left + w + 2, plateTop - 2, 30, t + 4), Qt::AlignLeft | Qt::AlignVCenter,
               annular ? QStringLiteral("h") : QStringLiteral("t"));
}

void PaintSection(QPainter& p, const QRectF& r, int figure)
{
    // Figure 3 therefore has stirrups with one row of bars, and figure 4 has stirrups with both
    // rows.
    const bool doubleBars = figure == 2 || figure == 4;
    const bool stirrups = figure >= 3;
    const double h = r.height() * 0.78;
    const double b = std::min(r.width() * 0.5, h * 0.75);
    const QRectF beam(r.center().x() - b / 2, r.top() + 14, b, h);
    p.setPen(Qt::black);
    p.setBrush(kConcrete);
    p.drawRect(beam);
    const double cover = b * 0.16;
    const double bar = std::max(4.0, b * 0.09);
    if (stirrups) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 110, 0), 2));
        // The inset is 0.55 of the cover to the bar centres, so the stirrup runs outside the bars.
        // With b = 100 it lies 8.8 from the edge and the bar centres 16.
        p.drawRoundedRect(beam.adjusted(cover * 0.55, cover * 0.55, -cover * 0.55, -cover * 0.55), 4, 4);
        p.setPen(Qt::black);
    }
    p.setBrush(Qt::black);
    auto row = [&](double y) {
        for (int i = 0; i < 3; ++i) {
            // The three bars spread evenly between the covers: b = 100 gives a cover of 16 and
            // centres at 16, 50 and 84 from the left edge.
            const double x = beam.left() + cover + i * (b - 2 * cover) / 2;
            p.drawEllipse(QPointF(x, y), bar / 2, bar / 2);
        }
    };
    const double tensionY = beam.bottom() - cover;
    row(tensionY);
    const double compressionY = beam.top() + cover;
    if (doubleBars)
        row(compressionY);
    p.setBrush(Qt::NoBrush);
    Dimension(p, {beam.left(), beam.top() - 6}, {beam.right(), beam.top() - 6}, QStringLiteral("b"));
    Dimension(p, {beam.right() + 14, beam.top()}, {beam.right() + 14, beam.bottom()}, QStringLiteral("h"));
    // d ends at the centre of the lower bars, not at the beam's edge. It sits 14 to the left and
    // d' 34, so that the two lines do not overlap.
    Dimension(p, {beam.left() - 14, beam.top()}, {beam.left() - 14, tensionY}, QStringLiteral("d"));
    if (doubleBars)
        Dimension(p, {beam.left() - 34, beam.top()}, {beam.left() - 34, compressionY}, QStringLiteral("d'"));
}

QPixmap StirrupBeamPicture()
{
    QPixmap pic(440, 150);
    pic.fill(Qt::white);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF beam(20, 30, 400, 70);
    p.setPen(Qt::black);
    p.setBrush(kConcrete);
    p.drawRect(beam);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(beam.left(), beam.top() + 12), QPointF(beam.right(), beam.top() + 12));
    p.drawLine(QPointF(beam.left(), beam.bottom() - 12), QPointF(beam.right(), beam.bottom() - 12));
    p.setPen(QPen(QColor(0, 110, 0), 2));
    for (int i = 0; i < 8; ++i) {
        // Stirrups stand at x = 45, 95 and so on up to 395, inside the beam's 20 to 420.
        const double x = beam.left() + 25 + i * 50;
        p.drawLine(QPointF(x, beam.top() + 6), QPointF(x, beam.bottom() - 6));
    }
    p.setPen(Qt::black);
    p.drawText(QRectF(beam.left(), 4, 120, 18), Qt::AlignLeft, QStringLiteral("スターラップ"));
    Arrow(p, {beam.left() + 60, 20}, {beam.left() + 76, beam.top() + 8});
    // Spans the third and fourth stirrups, at x = 145 and 195. It repeats their offset and pitch
    // as plain numbers, so a change to the loop has to be made here too.
    Dimension(p, {beam.left() + 125, beam.bottom() + 12}, {beam.left() + 175, beam.bottom() + 12},
              QStringLiteral("スターラップ間隔"), true);
    p.drawText(QRectF(beam.right() - 80, 4, 80, 18), Qt::AlignRight, QStringLiteral("主鉄筋"));
    Arrow(p, {beam.right() - 40, 20}, {beam.right() - 50, beam.top() + 10});
    return pic;
}

QPixmap PlacementLengthPicture()
{
    QPixmap pic(360, 230);
    pic.fill(Qt::white);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF beam(60, 40, 240, 130);
    p.setPen(Qt::black);
    p.setBrush(kConcrete);
    p.drawRect(beam);
    const double cover = 36;
    const double bar = 12;
    const double y = beam.bottom() - cover;
    p.setBrush(Qt::black);
    for (int i = 0; i < 4; ++i) {
        // Four bars share three gaps of (240 - 72) / 3 = 56, which puts their centres at x = 96,
        // 152, 208 and 264.
        const double x = beam.left() + cover + i * (beam.width() - 2 * cover) / 3;
        p.drawEllipse(QPointF(x, y), bar / 2, bar / 2);
    }
    p.setBrush(Qt::NoBrush);
    Dimension(p, {beam.left(), beam.top() - 10}, {beam.right(), beam.top() - 10}, QStringLiteral("梁幅"));
    // Runs between the outer bar centres, 96 to 264, so the placement length is the beam width
    // less one cover on each side: 240 - 2 * 36 = 168.
    Dimension(p, {beam.left() + cover, y - 22}, {beam.right() - cover, y - 22}, QStringLiteral("鉄筋の配置長"));
    Dimension(p, {beam.left(), beam.bottom() + 14}, {beam.left() + cover, beam.bottom() + 14},
              QStringLiteral("芯かぶり"), true);
    Dimension(p, {beam.right() - cover, beam.bottom() + 14}, {beam.right(), beam.bottom() + 14},
              QStringLiteral("芯かぶり"), true);
    return pic;
}

} // namespace tarvek::reaction::forms::figures

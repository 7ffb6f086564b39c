/*
 * Paints the small section pictures for the virtual beam width options, and gives each option its
 * formula text. One table row per model supplies both the text and the numbers for the drawing, so
 * the same index must be used for both functions. The drawing runs from back to front: member, bar
 * level, load spread, plate, then the dimension lines.
 */
#include "reaction/forms/calc/VirtualBeamPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>

namespace tarvek::reaction::forms {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 112;
constexpr double kU = 30;   // plate width
constexpr double kD = 24;   // effective depth
constexpr double kH = 34;   // beam height
constexpr double kTop = 30; // top face of the member
constexpr double kCentre = kWidth / 2.0;

// One option: b is the plate width, if included, plus factor times the chosen depth.
struct Model {
    const char* formula;
    bool plate; // b includes the plate width u
    double factor;
    bool byHeight; // spreads to h, else to d
};

// The row order is the model number. With kU 30, kD 24 and kH 34, row 0 gives 30 + 24 = 54 pixels
// and row 3 gives 30 + 2 × 34 = 98. Fewer rows than kVirtualBeamModels would still compile and
// leave zeroed entries at the end.
constexpr std::array<Model, kVirtualBeamModels> kModels{{
    {"b = u + d", true, 1, false},
    {"b = u + 2・d", true, 2, false},
    {"b = u + h", true, 1, true},
    {"b = u + 2・h", true, 2, true},
    {"b = d", false, 1, false},
    {"b = 2・d", false, 2, false},
    {"b = h", false, 1, true},
    {"b = 2・h", false, 2, true},
}};

// Direction is 1 for a tip pointing right and -1 for left; the base lies 5 pixels behind the tip.
// The current brush fills the head, so callers set it along with the pen.
void arrowHead(QPainter& p, QPointF tip, double direction)
{
    const QPointF back(tip.x() - direction * 5, tip.y());
    p.drawPolygon(QPolygonF{tip, back + QPointF(0, -2.5), back + QPointF(0, 2.5)});
}

// A dimension line with arrows at both ends and its letter beside it.
void horizontalDimension(QPainter& p, double left, double right, double y, const QString& letter, bool above)
{
    p.drawLine(QPointF(left, y), QPointF(right, y));
    arrowHead(p, QPointF(left, y), -1);
    arrowHead(p, QPointF(right, y), 1);
    const QRectF box(left, above ? y - 14 : y + 1, right - left, 13);
    p.drawText(box, Qt::AlignCenter, letter);
}

void verticalDimension(QPainter& p, double x, double top, double bottom, const QString& letter)
{
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.drawPolygon(QPolygonF{QPointF(x, top), QPointF(x - 2.5, top + 5), QPointF(x + 2.5, top + 5)});
    p.drawPolygon(QPolygonF{QPointF(x, bottom), QPointF(x - 2.5, bottom - 5), QPointF(x + 2.5, bottom - 5)});
    p.drawText(QRectF(x - 16, (top + bottom) / 2 - 7, 13, 14), Qt::AlignCenter, letter);
}

} // namespace

QString VirtualBeamFormula(int model)
{
    if (model < 0 || model >= kVirtualBeamModels) {
        return {};
    }
    return QString::fromUtf8(kModels[static_cast<std::size_t>(model)].formula);
}

QImage VirtualBeamModelPicture(int model)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (model < 0 || model >= kVirtualBeamModels) {
        return image;
    }
    const Model& m = kModels[static_cast<std::size_t>(model)];
    const double depth = m.byHeight ? kH : kD;
    // Models without u can give a b smaller than the drawn plate: model 4 gives 24 against 30, and
    // the spread then narrows downwards.
    const double b = (m.plate ? kU : 0) + m.factor * depth;

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setItalic(true);
    p.setFont(font);

    // The member in section, and the level of the tension bars (depth d).
    const QRectF member(18, kTop, kWidth - 28, kH);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(215, 215, 215));
    p.drawRect(member);
    p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    p.drawLine(QPointF(member.left(), kTop + kD), QPointF(member.right(), kTop + kD));

    // The load spreading from the plate's edges to width b at its depth.
    const double plateLeft = kCentre - kU / 2;
    const double plateRight = kCentre + kU / 2;
    const QPolygonF spread{QPointF(plateLeft, kTop), QPointF(plateRight, kTop), QPointF(kCentre + b / 2, kTop + depth),
                           QPointF(kCentre - b / 2, kTop + depth)};
    p.setPen(QPen(QColor(0, 70, 170), 1.2));
    p.setBrush(QColor(150, 190, 255, 170));
    p.drawPolygon(spread);

    // The plate on the top face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(plateLeft, kTop - 6, kU, 6));

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    horizontalDimension(p, plateLeft, plateRight, kTop - 12, QStringLiteral("u"), true);
    // This puts the line at x = 26, left of the widest spread, which begins at 80 - 98 / 2 = 31.
    verticalDimension(p, member.left() - 6 + 14, kTop, kTop + depth,
                      m.byHeight ? QStringLiteral("h") : QStringLiteral("d"));
    p.setPen(QPen(QColor(0, 70, 170), 1));
    p.setBrush(QColor(0, 70, 170));
    horizontalDimension(p, kCentre - b / 2, kCentre + b / 2, kTop + kH + 10, QStringLiteral("b"), false);
    return image;
}

QImage VirtualBeamVeil()
{
    // Same size as the model pictures, so it covers one completely.
    QImage veil(kWidth, kHeight, QImage::Format_RGB32);
    veil.fill(QColor(192, 192, 192));
    return veil;
}

} // namespace tarvek::reaction::forms

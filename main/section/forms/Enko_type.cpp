#include "main/section/forms/Enko_type.h"

#include "common/forms/FormKit.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "main/data/SectionData.h"
#include "main/section/engine/SlideShapes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace tarvek::section {

namespace {

constexpr int kPictureWidth = 110;
constexpr int kPictureHeight = 100;
constexpr int kDrawingBottom = 78; // pixel row of the drawing's y = 0

struct Sample {
    std::vector<typPoint2D> points;
    std::vector<std::int16_t> kinds;
    int own;    // the point that carries the code (drawn red)
    int moving; // resolved point that moves (-1: none)
    const char* caption;
};

// Points in a 100 x 60 drawing, y up.
Sample sampleOf(int code)
{
    switch (code) {
    case 1:
        return {{{10, 15}, {50, 45}, {90, 15}}, {1, 1, 1}, 0, -1, "3点"};
    case 2:
        return {{{10, 45}, {60, 15}, {95, 15}}, {2, 0, 0}, 0, -1, "点→接線"};
    case 3:
        return {{{5, 45}, {40, 45}, {90, 15}}, {0, 3, 0}, 1, -1, "接線→点"};
    case 4:
        return {{{5, 45}, {35, 45}, {80, 30}, {95, 5}}, {0, 4, 0, 0}, 1, 2, "接線→接線 ①"};
    case 5:
        return {{{5, 50}, {30, 50}, {70, 35}, {85, 5}}, {0, 5, 0, 0}, 1, 1, "接線→接線 ②"};
    default:
        return {{{10, 15}, {90, 45}}, {0, 0}, 0, -1, "直線"};
    }
}

QPointF pixel(double x, double y)
{
    return {x + 5.0, kDrawingBottom - y};
}

void dot(QPainter& p, const typPoint2D& at, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(pixel(at.X, at.Y), 3.0, 3.0);
    p.setBrush(Qt::NoBrush);
}

void arrowHead(QPainter& p, const QPointF& tip, const QPointF& direction)
{
    const QPointF side(-direction.y(), direction.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - direction * 5.0 + side * 3.0);
    head.lineTo(tip - direction * 5.0 - side * 3.0);
    head.closeSubpath();
    p.fillPath(head, QColor(255, 220, 0));
}

} // namespace

QPixmap Enko_type::ShapePicture(int code)
{
    QPixmap picture(kPictureWidth, kPictureHeight);
    picture.fill(QColor(236, 236, 236));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = tarvek::forms::DialogFont();
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRectF(4, 1, kPictureWidth - 8, 16), Qt::AlignLeft | Qt::AlignVCenter,
               tarvek::forms::qs(PointKindName(static_cast<std::int16_t>(code))));

    const Sample sample = sampleOf(code);
    const std::vector<typSlidePoint> shape = ResolveSlideShape(sample.points, sample.kinds);
    const QPen straight(Qt::black, 2);
    const QPen arcPen(Qt::red, 2);
    const QPen radius(Qt::black, 1, Qt::DotLine);
    for (std::size_t i = 0; i + 1 < shape.size(); ++i) {
        const typSlidePoint& a = shape[i];
        const typSlidePoint& b = shape[i + 1];
        if (a.ArcStart == 0) {
            p.setPen(straight);
            p.drawLine(pixel(a.X, a.Y), pixel(b.X, b.Y));
            continue;
        }
        const QPointF centre = pixel(a.Arc.CX, a.Arc.CY);
        const double r = a.Arc.R;
        const double start = a.Arc.StartAngle * 180.0 / kSectionPi;
        double span = (a.Arc.EndAngle - a.Arc.StartAngle) * 180.0 / kSectionPi;
        if (span <= 0.0)
            span += 360.0;
        p.setPen(arcPen);
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), static_cast<int>(std::lround(start * 16)),
                  static_cast<int>(std::lround(span * 16)));
        if (code == 1) {
            p.setPen(radius);
            p.drawLine(pixel(a.X, a.Y), centre);
            p.drawLine(centre, pixel(b.X, b.Y));
            dot(p, {a.Arc.CX, a.Arc.CY}, Qt::black);
        }
    }
    for (std::size_t i = 0; i < sample.points.size(); ++i)
        dot(p, sample.points[i], static_cast<int>(i) == sample.own ? QColor(Qt::red) : QColor(Qt::black));
    if (sample.moving >= 0 && static_cast<std::size_t>(sample.moving) < shape.size()) {
        // the arrow runs along the line the tangent point slides on
        const typSlidePoint& t = shape[static_cast<std::size_t>(sample.moving)];
        const typPoint2D& along = code == 4 ? sample.points[3] : sample.points[0];
        QPointF direction = pixel(along.X, along.Y) - pixel(t.X, t.Y);
        direction /= std::hypot(direction.x(), direction.y());
        const QPointF at = pixel(t.X, t.Y);
        p.setPen(QPen(QColor(255, 220, 0), 2));
        p.drawLine(at - direction * 9.0, at + direction * 9.0);
        arrowHead(p, at + direction * 11.0, direction);
        arrowHead(p, at - direction * 11.0, -direction);
    }

    const QRectF box(4, kDrawingBottom + 3, kPictureWidth - 8, kPictureHeight - kDrawingBottom - 6);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.drawText(box, Qt::AlignCenter, QString::fromUtf8(sample.caption));
    return picture;
}

Enko_type::Enko_type(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("円弧のタイプ"));
    setObjectName(QStringLiteral("Enko_type"));
    setModal(true);
    setFont(tarvek::forms::DialogFont());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("円弧の形状を選択してください"), this));

    auto* grid = new QGridLayout;
    // two columns of three: 2 and 3, 4 and 5, 1 and 0
    const int places[6][2] = {{2, 1}, {2, 0}, {0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (int code = 0; code < 6; ++code) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(code));
        button->setProperty("index", code);
        const QPixmap picture = ShapePicture(code);
        button->setIcon(QIcon(picture));
        button->setIconSize(picture.size());
        button->setToolTip(QString::fromUtf8(sampleOf(code).caption));
        grid->addWidget(button, places[code][0], places[code][1]);
        buttons_[static_cast<std::size_t>(code)] = button;
        connect(button, &QToolButton::clicked, this, [this, code] {
            code_ = static_cast<std::int16_t>(code);
            ok_ = -1;
            accept();
        });
    }
    layout->addLayout(grid);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(cancel);
    layout->addLayout(row);

    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("Enko_type"));
}

std::int16_t Enko_type::ShowForm(QWidget* parent, std::int16_t& code)
{
    Enko_type dialog(parent);
    dialog.exec();
    if (dialog.okFlag() == -1)
        code = dialog.chosenCode();
    return dialog.okFlag();
}

} // namespace tarvek::section

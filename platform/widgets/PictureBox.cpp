#include "platform/widgets/PictureBox.h"

#include "platform/widgets/VbColor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace tarvek::widgets {

namespace {

constexpr double kTwips = widgets::kTwipsPerPixel;

double px(double twips)
{
    return twips / kTwips;
}

QColor colourOf(std::int32_t value)
{
    const QColor c = widgets::fromVbColor(static_cast<std::uint32_t>(value));
    return c.isValid() ? c : QColor(Qt::black);
}

Qt::PenStyle penStyle(std::int16_t style)
{
    switch (style) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QFont PictureBox::drawingFont() const
{
    QFont f = font();
    f.setBold(bold_);
    return f;
}

QImage& PictureBox::canvas()
{
    // Drawing happens before the box is shown, so the image follows the
    // box's geometry rather than its resize events.
    const QSize wanted = size().expandedTo(image_.size()).expandedTo(QSize(1, 1));
    if (image_.size() != wanted) {
        QImage grown(wanted, QImage::Format_RGB32);
        grown.fill(colourOf(back_));
        if (!image_.isNull()) {
            QPainter p(&grown);
            p.drawImage(0, 0, image_);
        }
        image_ = std::move(grown);
    }
    return image_;
}

void PictureBox::Clear()
{
    canvas().fill(colourOf(back_));
    printed_.clear();
    positions_.clear();
    x_ = 0.0;
    y_ = 0.0;
    update();
}

void PictureBox::SetBackColor(std::int32_t colour)
{
    back_ = colour;
    Clear();
}

double PictureBox::TextWidth(std::string_view text) const
{
    return QFontMetricsF(drawingFont()).horizontalAdvance(fromUtf8(text)) * kTwips;
}

double PictureBox::TextHeight(std::string_view) const
{
    return QFontMetricsF(drawingFont()).height() * kTwips;
}

void PictureBox::DrawLine(double x1, double y1, double x2, double y2, std::int32_t colour)
{
    QPainter p(&canvas());
    p.setPen(QPen(colourOf(colour), std::max<int>(1, lineWidth_), penStyle(lineStyle_)));
    p.drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
    update();
}

void PictureBox::DrawBox(double x1, double y1, double x2, double y2, std::int32_t colour)
{
    QPainter p(&canvas());
    p.setPen(QPen(colourOf(colour), std::max<int>(1, lineWidth_), penStyle(lineStyle_)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2))));
    update();
}

void PictureBox::FillBox(double x1, double y1, double x2, double y2, std::int32_t colour)
{
    QPainter p(&canvas());
    p.fillRect(QRectF(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2))), colourOf(colour));
    update();
}

void PictureBox::SetCurrentPosition(double x, double y)
{
    x_ = x;
    y_ = y;
}

void PictureBox::Print(std::string_view text)
{
    const QString t = fromUtf8(text);
    const QFont f = drawingFont();
    QPainter p(&canvas());
    p.setFont(f);
    p.setPen(colourOf(fore_));
    p.drawText(QPointF(px(x_), px(y_) + QFontMetricsF(f).ascent()), t);
    printed_.append(t);
    positions_.append(QPoint(static_cast<int>(std::lround(x_)), static_cast<int>(std::lround(y_))));
    // The next print starts on the next line, as printing on a form does.
    x_ = 0.0;
    y_ += TextHeight(text);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), colourOf(back_));
    if (!image_.isNull()) {
        p.drawImage(0, 0, image_);
    }
}

void WidgetLabel::Move(double left, double top)
{
    control_->move(static_cast<int>(std::lround(px(left))), static_cast<int>(std::lround(px(top))));
}

double WidgetLabel::Left() const
{
    return control_->x() * kTwips;
}

double WidgetLabel::Top() const
{
    return control_->y() * kTwips;
}

double WidgetLabel::Width() const
{
    return control_->width() * kTwips;
}

double WidgetLabel::Height() const
{
    return control_->height() * kTwips;
}

} // namespace tarvek::widgets

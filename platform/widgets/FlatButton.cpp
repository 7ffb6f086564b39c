#include "platform/widgets/FlatButton.h"

#include "platform/widgets/SpreadCell.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace tarvek::widgets {

FlatButton::FlatButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

FlatButton::FlatButton(const QString& caption, QWidget* parent) : FlatButton(parent)
{
    setText(caption);
}

void FlatButton::setFaceColor(const QColor& color)
{
    face_ = color;
    update();
}

void FlatButton::setTextColor(const QColor& color)
{
    text_ = color;
    update();
}

void FlatButton::setPressedTextColor(const QColor& color)
{
    pressedText_ = color;
    update();
}

void FlatButton::setBorderColor(const QColor& color)
{
    border_ = color;
    update();
}

void FlatButton::setBorderWidth(int pixels)
{
    borderWidth_ = std::max(0, pixels);
    update();
}

QSize FlatButton::sizeHint() const
{
    const QSize text = fontMetrics().size(0, displayLines(this->text()));
    return QSize(text.width() + 12 + 2 * borderWidth_, text.height() + 8 + 2 * borderWidth_);
}

void FlatButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), face_);
    if (borderWidth_ > 0) {
        painter.setPen(QPen(border_, borderWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        const qreal half = borderWidth_ / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
    QColor textColor = isDown() ? pressedText_ : text_;
    if (!isEnabled()) {
        textColor = palette().color(QPalette::Disabled, QPalette::WindowText);
    }
    painter.setPen(textColor);
    painter.setFont(font());
    const QRect inner = rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    // Held down, the caption sinks by a pixel as a pressed button's does.
    painter.drawText(isDown() ? inner.translated(1, 1) : inner, Qt::AlignCenter, displayLines(text()));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = inner.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace tarvek::widgets

#include "cad/slopecommands/forms/common/CColorTextButton.h"

#include <QPainter>
#include <QPen>

#include <cstdlib>
#include <utility>

namespace tarvek::cad::slope {

namespace {

// Rings of `width` (negative: sunk) inside `r`, each one pixel inside the
// last. Each edge stops one pixel before the next corner, so the raised
// bevel's light top and left meet its dark bottom and right cleanly.
void colorButtonBevel(QPainter& painter, const QRect& r, int width)
{
    const int rings = std::abs(width);
    for (int i = 0; i < rings; ++i) {
        // Exclusive right and bottom edges, as the pixels are counted here.
        const int left = r.left() + i;
        const int top = r.top() + i;
        const int right = r.left() + r.width() - i;
        const int bottom = r.top() + r.height() - i;
        if (right - left < 2 || bottom - top < 2) {
            break;
        }
        QColor topLeft = CColorTextButton::BevelLight(i, rings);
        QColor bottomRight = CColorTextButton::BevelDark(i, rings);
        if (width < 0) {
            std::swap(topLeft, bottomRight);
            if (rings > 1 && i == rings - 1) {
                bottomRight = QColor(1, 1, 1);
            }
        }
        painter.setPen(QPen(topLeft, 1, Qt::SolidLine));
        painter.drawLine(left, top, right - 1, top);
        painter.drawLine(left, top, left, bottom - 1);
        painter.setPen(QPen(bottomRight, 1, Qt::SolidLine));
        painter.drawLine(left + 1, bottom - 1, right - 1, bottom - 1);
        painter.drawLine(right - 1, top + 1, right - 1, bottom - 1);
    }
}

void colorButtonFocus(QPainter& painter, const QRect& focus)
{
    painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(focus.adjusted(0, 0, -1, -1));
}

} // namespace

CColorTextButton::CColorTextButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

int CColorTextButton::Attach(const QColor& back, const QColor& text, const QColor& disabledText, int frameWidth)
{
    if (!back.isValid() || !text.isValid() || !disabledText.isValid()) {
        return 0;
    }
    back_ = back;
    text_ = text;
    disabledText_ = disabledText;
    frameWidth_ = frameWidth;
    update();
    return 1;
}

QColor CColorTextButton::BevelLight(int ring, int rings)
{
    if (rings == 1) {
        return QColor(255, 255, 255);
    }
    const int grey = 63 / (ring + 1) + 192;
    return QColor(grey, grey, grey);
}

QColor CColorTextButton::BevelDark(int ring, int rings)
{
    if (rings == 1) {
        return QColor(128, 128, 128);
    }
    const int grey = 255 / (ring + 2);
    return QColor(grey, grey, grey);
}

void CColorTextButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    const QRect focus = r.adjusted(4, 4, -4, -4);
    const auto caption = [&](const QColor& color) {
        painter.setPen(color);
        painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text());
    };
    painter.fillRect(r, back_);
    colorButtonBevel(painter, r, frameWidth_);
    // A disabled button never has the focus; its caption is drawn once, in
    // the disabled colour, so no edge of the other colour shows through.
    const bool focused = hasFocus();
    caption(focused || isEnabled() ? text_ : disabledText_);
    if (focused) {
        colorButtonFocus(painter, focus);
        if (isDown()) {
            painter.fillRect(r, back_);
            colorButtonBevel(painter, r, -1);
            caption(text_);
            colorButtonFocus(painter, focus);
        }
    }
}

} // namespace tarvek::cad::slope

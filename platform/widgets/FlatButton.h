#pragma once
// The flat push button of the forms ("解説", "参考値" beside an input
// group): a caption on a plain face with a border of chosen colour and
// width, and its own text colour while held down. It raises clicked().

#include <QAbstractButton>
#include <QColor>

namespace tarvek::widgets {

class FlatButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit FlatButton(QWidget* parent = nullptr);
    explicit FlatButton(const QString& caption, QWidget* parent = nullptr);

    void setFaceColor(const QColor& color);
    QColor faceColor() const { return face_; }
    void setTextColor(const QColor& color);
    QColor textColor() const { return text_; }
    void setPressedTextColor(const QColor& color);
    QColor pressedTextColor() const { return pressedText_; }
    void setBorderColor(const QColor& color);
    QColor borderColor() const { return border_; }
    void setBorderWidth(int pixels);
    int borderWidth() const { return borderWidth_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_{240, 240, 240};
    QColor text_{0, 0, 0};
    QColor pressedText_{0, 0, 255};
    QColor border_{128, 128, 128};
    int borderWidth_ = 1;
};

} // namespace tarvek::widgets

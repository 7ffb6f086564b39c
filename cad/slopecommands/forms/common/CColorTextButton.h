#pragma once
// The help buttons of the library's dialogs ("操作方法", "補間方法について",
// "解説"): a push button painted in its own face and caption colours with a
// grey bevel of one or more rings, raised, and sunk while it is pressed.

#include <QColor>
#include <QPushButton>

namespace tarvek::cad::slope {

class CColorTextButton : public QPushButton {
    Q_OBJECT
public:
    // The colours every help button of the library carries.
    static inline const QColor kHelpBack{200, 255, 255};
    static inline const QColor kHelpText{0, 64, 255};
    static inline const QColor kHelpDisabledText{128, 128, 128};
    static constexpr int kHelpFrameWidth = 2;

    // Starts with the help colours.
    explicit CColorTextButton(const QString& caption = QString(), QWidget* parent = nullptr);

    // Takes the face, caption and disabled-caption colours and the number
    // of bevel rings (negative: sunk). An invalid colour is refused (0,
    // nothing changed); otherwise 1.
    int Attach(const QColor& back, const QColor& text, const QColor& disabledText, int frameWidth);

    QColor backColor() const { return back_; }
    QColor textColor() const { return text_; }
    QColor disabledTextColor() const { return disabledText_; }
    int frameWidth() const { return frameWidth_; }

    // The light and dark grey of bevel ring `ring` (from the outside, 0 on)
    // of a bevel of `rings` rings.
    static QColor BevelLight(int ring, int rings);
    static QColor BevelDark(int ring, int rings);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor back_ = kHelpBack;
    QColor text_ = kHelpText;
    QColor disabledText_ = kHelpDisabledText;
    int frameWidth_ = kHelpFrameWidth;
};

} // namespace tarvek::cad::slope

#pragma once
// Helpers of the widget tests: an active top-level window (focus moves
// only inside one) and typing of any text, full-width characters included.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarvek::widgets::testing {

// Types each character as its own key press and release, the way an input
// method delivers committed text.
inline void typeText(QWidget* target, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &release);
    }
}

// A shown, active window for tests in which the focus moves.
class ActiveWindow : public QWidget {
public:
    ActiveWindow()
    {
        resize(640, 480);
        show();
        activateWindow();
        QCoreApplication::processEvents();
    }

    bool isReallyActive() const { return QApplication::activeWindow() == this; }
};

} // namespace tarvek::widgets::testing

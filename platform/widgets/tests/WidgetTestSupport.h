#pragma once
// Helpers of the widget tests: an active top-level window (focus moves
// only inside one), typing of any text, full-width characters included, and
// typing into a grid's cell.

#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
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

// Types `text` into a grid's cell as the user does: F2, the text, Enter.
inline void typeIntoCell(SpreadGrid* grid, int col, int row, const QString& text)
{
    grid->setActiveCell(col, row);
    grid->view()->setFocus();
    QTest::keyClick(grid->view(), Qt::Key_F2);
    QLineEdit* entry = nullptr;
    for (QLineEdit* e : grid->view()->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            entry = e;
    ASSERT_NE(entry, nullptr);
    entry->selectAll();
    typeText(entry, text);
    QTest::keyClick(entry, Qt::Key_Return);
    QCoreApplication::processEvents();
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

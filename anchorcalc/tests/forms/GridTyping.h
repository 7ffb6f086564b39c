#pragma once
// Working a window as a user does: shown and active, and typing into a grid
// cell key by key (the first key opens the cell's entry, the rest go to the
// entry; any character, Japanese too).

#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QString>
#include <QTableView>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace tarvek::anchor::forms::testing {

// Shows the window and makes it the active one, as the user sees it: the
// checks on leaving a field need it.
inline void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &window);
}

// Types over the cell's text and leaves the entry open.
inline void TypeIntoCell(widgets::SpreadGrid& grid, int col, int row, const QString& text)
{
    grid.setActiveCell(col, row);
    QTest::keyClick(grid.view(), text.front().toLatin1());
    auto* editor = grid.view()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "typing did not open the cell";
    for (const QChar ch : text.mid(1)) {
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// The same, ending the entry with Return.
inline void EnterIntoCell(widgets::SpreadGrid& grid, int col, int row, const QString& text)
{
    TypeIntoCell(grid, col, row, text);
    if (auto* editor = grid.view()->findChild<QLineEdit*>()) {
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QCoreApplication::processEvents(); // the grid takes the entry just after the key
}

} // namespace tarvek::anchor::forms::testing

// The Enter rule of the dialogs' list boxes: Enter moves the focus on as in
// an entry field and never presses the default button.

#include "cad/slopecommands/forms/common/CT_Edit.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

void listEnterShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QCoreApplication::processEvents();
}

TEST(DialogKitListEnter, EnterOnAListMovesOnAndOnAButtonPressesIt)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QComboBox(&dialog);
    list->addItems({QStringLiteral("D10"), QStringLiteral("D13")});
    auto* editable = new QComboBox(&dialog);
    editable->setEditable(true);
    auto* field = new CT_Edit(CT_Edit::Kind::Number, &dialog);
    auto* button = new QPushButton(QStringLiteral("参考値"), &dialog);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    for (QWidget* w : {static_cast<QWidget*>(list), static_cast<QWidget*>(editable), static_cast<QWidget*>(field),
                       static_cast<QWidget*>(button), static_cast<QWidget*>(ok)})
        layout->addWidget(w);
    MoveOnEnter(*list);
    MoveOnEnter(*editable);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy pressed(button, &QPushButton::clicked);
    listEnterShowActive(dialog);
    if (QApplication::activeWindow() != &dialog) {
        GTEST_SKIP() << "the platform gives the window no focus";
    }

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), editable) << "an editable list takes the focus itself";
    QTest::keyClicks(editable, QStringLiteral("D16"));
    QTest::keyClick(editable, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), field->entry());
    QTest::keyClick(field->entry(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), button);
    EXPECT_EQ(accepted.count(), 0) << "no Enter so far pressed OK";
    EXPECT_EQ(list->currentIndex(), 0) << "Enter chose nothing";
    EXPECT_EQ(editable->currentText(), QStringLiteral("D16"));
    EXPECT_EQ(editable->count(), 0) << "Enter added no item";

    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1) << "Enter on a push button presses it";
    EXPECT_EQ(accepted.count(), 0);
}

} // namespace
} // namespace tarvek::cad::slope

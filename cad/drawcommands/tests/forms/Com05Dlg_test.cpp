// The one-side parallels' dialog offscreen: its inputs found by their
// captions, the placement's enabling, the up-down steps, a refused entry's
// one message, and the values handed back through the windows.
#include "cad/drawcommands/forms/DrawCommandDialogs.h"
#include "cad/drawcommands/forms/lines/Com05Dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

// The input whose caption label reads `caption`.
template <class Input> Input* parallelDlgInput(QWidget& dialog, const QString& caption)
{
    // The search goes through nested children and takes the first label with that caption. The
    // cast gives null when the buddy is another kind of widget, so asking for a QLineEdit where a
    // QComboBox sits fails the caller's null check.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == caption)
            return qobject_cast<Input*>(label->buddy());
    return nullptr;
}

// Finds by object name, not by the text on the button, so the radios, the up-down arrows and OK
// share one lookup. It gives null for an unknown name.
QAbstractButton* parallelDlgButton(QWidget& dialog, const QString& name)
{
    return dialog.findChild<QAbstractButton*>(name);
}

TEST(ParallelDialogTest, ThePlacementEnablesItsInputsAndARefusedCountSaysSoOnce)
{
    RecordingMessageSink sink;
    CCom05_Dlg dialog(nullptr, sink);
    dialog.SetCaption(QStringLiteral("平行線（片側）"));
    // The arguments run in the order value, unit, count, placement, the same order in which
    // ReadBack hands them out below.
    dialog.Initialise(25.0, 2, 3, 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("平行線（片側）"));

    auto* value = parallelDlgInput<QLineEdit>(dialog, QStringLiteral("間隔"));
    auto* unit = parallelDlgInput<QComboBox>(dialog, QStringLiteral("単位"));
    auto* count = parallelDlgInput<QLineEdit>(dialog, QStringLiteral("本数"));
    ASSERT_NE(value, nullptr);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(count, nullptr);
    // The double 25.0 shows without a decimal part.
    EXPECT_EQ(value->text(), QStringLiteral("25"));
    EXPECT_EQ(unit->currentIndex(), 2);
    EXPECT_EQ(unit->count(), 4);
    EXPECT_EQ(unit->itemText(1), QStringLiteral("原寸 M"));
    EXPECT_EQ(count->text(), QStringLiteral("3"));

    struct Row {
        const char* radio;
        bool value;
        bool unit;
        bool count;
    };
    // Placement 1 as initialised, then each clicked.
    EXPECT_TRUE(value->isEnabled());
    EXPECT_FALSE(count->isEnabled());
    // placement2 comes twice, once straight from the opening state and once after the others, so
    // the enabling has to follow the chosen radio and not the way it was reached. The last row
    // must leave a placement with the count open, because the steps below click and type in it.
    const Row rows[] = {{"placement2", false, false, true},
                        {"placement0", true, true, true},
                        {"placement1", true, true, false},
                        {"placement2", false, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.radio);
        QAbstractButton* radio = parallelDlgButton(dialog, QString::fromLatin1(row.radio));
        ASSERT_NE(radio, nullptr);
        radio->click();
        EXPECT_EQ(value->isEnabled(), row.value);
        EXPECT_EQ(unit->isEnabled(), row.unit);
        EXPECT_EQ(count->isEnabled(), row.count);
        // The arrow button has to be locked together with the box, or a closed count could still
        // be stepped.
        EXPECT_EQ(parallelDlgButton(dialog, QStringLiteral("countUp"))->isEnabled(), row.count);
    }

    // The up-down steps by one and stops at the range's ends.
    parallelDlgButton(dialog, QStringLiteral("countUp"))->click();
    EXPECT_EQ(count->text(), QStringLiteral("4"));
    parallelDlgButton(dialog, QStringLiteral("countDown"))->click();
    EXPECT_EQ(count->text(), QStringLiteral("3"));
    // The arrow keys in the count box step it as the buttons do.
    QTest::keyClick(count, Qt::Key_Up);
    EXPECT_EQ(count->text(), QStringLiteral("4"));
    QTest::keyClick(count, Qt::Key_Down);
    EXPECT_EQ(count->text(), QStringLiteral("3"));
    count->setText(QStringLiteral("10000"));
    // 10000 is the upper end of the range, so another step up leaves the text as it is.
    parallelDlgButton(dialog, QStringLiteral("countUp"))->click();
    EXPECT_EQ(count->text(), QStringLiteral("10000"));

    // A count out of range: one message, the dialog stays, the old count back.
    count->setText(QStringLiteral("3"));
    // Steps 3 down to 2 before the bad entry. The refused 0 must then bring back 2, the last good
    // count, and not the 3 given to Initialise.
    parallelDlgButton(dialog, QStringLiteral("countDown"))->click();
    count->setText(QStringLiteral("0"));
    QAbstractButton* ok = parallelDlgButton(dialog, QStringLiteral("OKButton"));
    ASSERT_NE(ok, nullptr);
    ok->click();
    // An ASSERT, because the next line indexes the first message and must not run on an empty
    // list.
    ASSERT_EQ(sink.messages.size(), 1U);
    EXPECT_EQ(sink.messages[0].text, "本数には 1 から 10000 までの整数を入力してください。");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(count->text(), QStringLiteral("2"));

    // The interval and unit are locked under placement 2, but setting them from code still works,
    // and ReadBack below is expected to return 12.5 and 3 all the same.
    value->setText(QStringLiteral("12.5"));
    unit->setCurrentIndex(3);
    ok->click();
    // A second OK on the accepted dialog must add no message and leave the result Accepted.
    ok->click();
    EXPECT_EQ(sink.messages.size(), 1U);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    double v = 0.0;
    // The integers start at -1, which differs from the expected 3, 2 and 2, so a value that
    // ReadBack left unwritten would show.
    int u = -1;
    int c = -1;
    int p = -1;
    dialog.ReadBack(v, u, c, p);
    EXPECT_EQ(v, 12.5);
    EXPECT_EQ(u, 3);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(p, 2);
}

TEST(ParallelDialogTest, TheWindowsHandTheValuesBackOnOkOnly)
{
    QWidget main;
    DrawCommandDialogWindows windows(&main, QStringLiteral("DROVA5"));
    // Both passes make the same edits and differ just in the button that closes the dialog, so a
    // difference in the settings comes from OK or cancel alone.
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "OK" : "cancel");
        CCom05Settings settings{1000.0, 0, 1, 0};
        QString shownTitle;
        // Queued before the call that blocks: RunCom05Dialog runs its own event loop, and the
        // timer fires inside it, once the modal dialog is up. The lambda holds references to this
        // pass's locals, which stay alive while the call runs.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shownTitle = dialog->windowTitle();
            parallelDlgInput<QLineEdit>(*dialog, QStringLiteral("本数"))->setText(QStringLiteral("5"));
            parallelDlgButton(*dialog, QStringLiteral("placement2"))->click();
            parallelDlgButton(*dialog, confirm ? QStringLiteral("OKButton") : QStringLiteral("CancelButton"))->click();
        });
        EXPECT_EQ(windows.RunCom05Dialog("平行線（片側）", settings), confirm);
        EXPECT_EQ(shownTitle, QStringLiteral("平行線（片側）"));
        // The order is value, unit, count, placement: OK turns {1000, 0, 1, 0} into {1000, 0, 5,
        // 2}, and cancel leaves it untouched. The parentheses keep the commas inside the braces
        // from splitting the macro's arguments.
        EXPECT_EQ(settings, confirm ? (CCom05Settings{1000.0, 0, 5, 2}) : (CCom05Settings{1000.0, 0, 1, 0}));
    }
}

} // namespace
} // namespace tarvek::cad::draw

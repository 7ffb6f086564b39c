/*
 * Exercises the print-settings dialog both as a plain object and through the blocking ShowForm
 * call. One test builds the dialog directly and checks its texts, size and window buttons. The
 * others go through Show, which queues the user's actions on the event loop before ShowForm
 * starts, then compare the returned code and the flag that was passed by reference. OK returns -1
 * and writes the box back as -1 or 0; leaving any other way tested here returns 0 and keeps the
 * flag as it was.
 */
#include "main/reports/forms/DlgPrintSet.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvek::mainreports::forms {
namespace {

QCheckBox* Box(QWidget& dialog)
{
    return dialog.findChild<QCheckBox*>(QStringLiteral("ChkPageNO"));
}

// Runs ShowForm on `flag` and lets `act` press what the user presses once
// the dialog is up.
std::int16_t Show(std::int16_t& flag, const std::function<void(DlgPrintSet&)>& act)
{
    // Must be queued before ShowForm, which returns only once the dialog is closed; its event loop
    // then fires the timer. The lambda holds its own copy of `act`.
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<DlgPrintSet*>(w); dialog != nullptr && dialog->isVisible()) {
                act(*dialog);
                return;
            }
    });
    return DlgPrintSet::ShowForm(nullptr, flag);
}

void Press(QWidget& dialog, const char* button)
{
    dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

TEST(DlgPrintSet, CaptionsAndLayout)
{
    DlgPrintSet dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("印刷設定"));
    ASSERT_NE(Box(dialog), nullptr);
    EXPECT_EQ(Box(dialog)->text(), QStringLiteral("ページ番号を表示する"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("CancelButton"))->text(), QStringLiteral("キャンセル"));
    // 3135 x 1650 twips at 15 twips a pixel
    EXPECT_EQ(dialog.size(), QSize(209, 110));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(DlgPrintSet, OkAndCancelOnTheFlagPassedIn)
{
    struct Case {
        const char* name;
        std::int16_t in;
        bool toggle; // the user clicks the box once
        const char* button;
        bool boxShown;
        std::int16_t result;
        std::int16_t out;
    };
    // Third row traced: -1 comes in, the box shows on, one click clears it, and OK returns -1 with
    // the flag now 0.
    const Case cases[] = {
        {"OK without change, on", -1, false, "OKButton", true, -1, -1},
        {"OK without change, off", 0, false, "OKButton", false, -1, 0},
        {"OK after switching off", -1, true, "OKButton", true, -1, 0},
        {"OK after switching on", 0, true, "OKButton", false, -1, -1},
        {"cancel after a change keeps the flag", -1, true, "CancelButton", true, 0, -1},
        {"cancel keeps an off flag", 0, true, "CancelButton", false, 0, 0},
        // anything but -1 shows the box cleared; OK then gives 0
        {"a flag other than -1 shows off", 1, false, "OKButton", false, -1, 0},
    };
    for (const Case& c : cases) {
        std::int16_t flag = c.in;
        bool shown = false;
        const std::int16_t result = Show(flag, [&](DlgPrintSet& d) {
            shown = Box(d)->isChecked();
            if (c.toggle)
                Box(d)->click();
            Press(d, c.button);
        });
        EXPECT_EQ(shown, c.boxShown) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(flag, c.out) << c.name;
    }
}

TEST(DlgPrintSet, TheCloseBoxIsACancel)
{
    std::int16_t flag = -1;
    const std::int16_t result = Show(flag, [](DlgPrintSet& d) {
        // The click makes a change that closing has to discard; without it an unchanged flag would
        // prove nothing.
        Box(d)->click();
        d.close();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(flag, -1);
}

} // namespace
} // namespace tarvek::mainreports::forms

// The resize's ratios dialog offscreen: its inputs found by their captions,
// the same-ratio box closing the Y ratio, a refused ratio's one message,
// and the ratios handed back through the windows on OK only.
#include "cad/drawcommands/forms/DrawCommandDialogs.h"
#include "cad/drawcommands/forms/transforms/Com51Dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

QLineEdit* ratioDlgInput(QWidget& dialog, const QString& caption)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == caption)
            return qobject_cast<QLineEdit*>(label->buddy());
    return nullptr;
}

QAbstractButton* ratioDlgButton(QWidget& dialog, const QString& text)
{
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text() == text || button->objectName() == text)
            return button;
    return nullptr;
}

TEST(RatioDialogTest, TheSameRatioClosesYAndARefusedRatioSaysSoOnce)
{
    RecordingMessageSink sink;
    CCom51Dlg dialog(nullptr, sink);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("拡大率"));
    QLineEdit* x = ratioDlgInput(dialog, QStringLiteral("X （横）"));
    QLineEdit* y = ratioDlgInput(dialog, QStringLiteral("Y （縦）"));
    QAbstractButton* same = ratioDlgButton(dialog, QStringLiteral("X-Y　同じ拡大率"));
    QAbstractButton* text = ratioDlgButton(dialog, QStringLiteral("文字サイズを変更する"));
    QAbstractButton* ok = ratioDlgButton(dialog, QStringLiteral("OKButton"));
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    ASSERT_NE(same, nullptr);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(ok, nullptr);
    // The defaults: 1, on, 1, on; Y closed.
    EXPECT_EQ(x->text(), QStringLiteral("1"));
    EXPECT_EQ(y->text(), QStringLiteral("1"));
    EXPECT_TRUE(text->isChecked());
    EXPECT_TRUE(same->isChecked());
    EXPECT_FALSE(y->isEnabled());
    same->click();
    EXPECT_TRUE(y->isEnabled());

    // 200 is out of range: one message, the dialog stays, the old ratio back.
    x->setText(QStringLiteral("200"));
    ok->click();
    ASSERT_EQ(sink.messages.size(), 1U);
    EXPECT_EQ(sink.messages[0].text, "X （横） には 0.01 から 100 までの数値を入力してください。");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(x->text(), QStringLiteral("1"));

    x->setText(QStringLiteral("2"));
    y->setText(QStringLiteral("0.5"));
    text->click();
    ok->click();
    ok->click();
    EXPECT_EQ(sink.messages.size(), 1U);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const Com51Ratios back = dialog.ReadBack();
    EXPECT_EQ(back.xRatio, 2.0);
    EXPECT_EQ(back.yRatio, 0.5);
    EXPECT_EQ(back.textSize, 0);
    EXPECT_EQ(back.sameRatio, 0);
    EXPECT_EQ(back.Y(), 0.5);
}

TEST(RatioDialogTest, TheWindowsHandTheRatiosBackOnOkOnly)
{
    QWidget main;
    DrawCommandDialogWindows windows(&main, QStringLiteral("DROVA5"));
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "OK" : "cancel");
        Com51Ratios ratios;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // With the same ratio set, Y follows X whatever its box holds.
            ratioDlgInput(*dialog, QStringLiteral("X （横）"))->setText(QStringLiteral("3"));
            ratioDlgButton(*dialog, confirm ? QStringLiteral("OKButton") : QStringLiteral("CancelButton"))->click();
        });
        EXPECT_EQ(windows.RunCom51Dialog(ratios), confirm);
        EXPECT_EQ(ratios.X(), confirm ? 3.0 : 1.0);
        EXPECT_EQ(ratios.Y(), confirm ? 3.0 : 1.0);
        EXPECT_EQ(ratios.yRatio, 1.0);
    }
}

} // namespace
} // namespace tarvek::cad::draw

// The leader text windows offscreen: their inputs found by their captions,
// the up-down steps, a refused entry's one message, the font entry shown,
// and the edited copy handed back on OK only.
#include "cad/drawcommands/forms/DrawCommandDialogs.h"
#include "cad/drawcommands/forms/leaders/SetPulloutDlgs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

// Follows the label's buddy link, so a test names an input by the caption the user reads and the
// link itself is checked on the way. The caption must match exactly and the first match decides.
// The result is null when no label has the caption, when the label has no buddy, or when the buddy
// is not an Input; one test relies on that null to show an input is absent.
template <class Input> Input* pulloutDlgInput(QWidget& dialog, const QString& caption)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == caption)
            return qobject_cast<Input*>(label->buddy());
    return nullptr;
}

// The ASSERT leaves only this helper when the button is missing; the calling test carries on with
// its next line.
void pulloutDlgClick(QWidget& dialog, const QString& name)
{
    auto* button = dialog.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    button->click();
}

// The tests compare combo box indexes with this order. "Noto Sans" stands after "Noto Sans CJK JP"
// on purpose: a search by beginning would stop at index 1, while the exact name is at index 2.
const std::vector<PulloutFont> kPulloutDlgFonts = {{"ＭＳ ゴシック", -1}, {"Noto Sans CJK JP", 128}, {"Noto Sans", 0}};

TEST(PulloutTextDialogTest, TheSurveyLabelsWindowStepsRefusesOnceAndHandsBackOnOk)
{
    RecordingMessageSink sink;
    // After the text come width 5.0, height 0.8 and spacing 0.05. The flag true goes with a
    // separation input, here 5.0, and the last string becomes the window title.
    const PulloutTextEdit opened{"NO.0 +0.00", 5.0, 0.8, 0.05, {"Noto Sans", 0}, true, 5.0, "測線の文字設定"};
    CSetPulloutTextDlg dialog(opened, sink, nullptr, kPulloutDlgFonts);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("測線の文字設定"));
    auto* text = pulloutDlgInput<QPlainTextEdit>(dialog, QStringLiteral("追加する文字"));
    auto* height = pulloutDlgInput<QLineEdit>(dialog, QStringLiteral("高さ"));
    auto* spacing = pulloutDlgInput<QLineEdit>(dialog, QStringLiteral("間隔"));
    auto* separation = pulloutDlgInput<QLineEdit>(dialog, QStringLiteral("はなれ"));
    auto* font = pulloutDlgInput<QComboBox>(dialog, QStringLiteral("フォント"));
    ASSERT_TRUE(text && height && spacing && separation && font);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("NO.0 +0.00"));
    EXPECT_EQ(font->currentIndex(), 2) << "the exact name, not the longer face it begins";
    EXPECT_EQ(font->count(), 3);

    // From 0.8 the step down lands on 0.5, and a second one stays there. The buttons thus stop
    // above the smallest height that may be typed, which is 0.1.
    pulloutDlgClick(dialog, QStringLiteral("heightDown"));
    EXPECT_EQ(height->text(), QStringLiteral("0.5"));
    pulloutDlgClick(dialog, QStringLiteral("heightDown"));
    EXPECT_EQ(height->text(), QStringLiteral("0.5"));
    // Spacing has a floor of its own: 0.05 steps down to 0, not below it.
    pulloutDlgClick(dialog, QStringLiteral("spacingDown"));
    EXPECT_EQ(spacing->text(), QStringLiteral("0"));
    // The new width is not read here; it shows up as 5.5 in the edit compared at the end.
    pulloutDlgClick(dialog, QStringLiteral("widthUp"));

    // 0.05 is under the 0.1 limit, so OK must give one message and leave the window unaccepted.
    height->setText(QStringLiteral("0.05"));
    pulloutDlgClick(dialog, QStringLiteral("OKButton"));
    ASSERT_EQ(sink.messages.size(), 1U);
    EXPECT_EQ(sink.messages[0].text, "高さには 0.1 から 9999 までの数値を入力してください。");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The refused entry is replaced by the last good height, so the next OK can pass without the
    // height being typed again.
    EXPECT_EQ(height->text(), QStringLiteral("0.5"));

    text->setPlainText(QStringLiteral("NO.3 +12.50"));
    // Zero is a valid separation, though it is refused as a height.
    separation->setText(QStringLiteral("0"));
    font->setCurrentIndex(0);
    pulloutDlgClick(dialog, QStringLiteral("OKButton"));
    // A repeated OK must neither add a message nor undo the acceptance.
    pulloutDlgClick(dialog, QStringLiteral("OKButton"));
    EXPECT_EQ(sink.messages.size(), 1U);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The whole edit is compared, so the flag and the title, which no input changes, must come
    // through as they were given.
    EXPECT_EQ(dialog.Edit(),
              (PulloutTextEdit{"NO.3 +12.50", 5.5, 0.5, 0.0, {"ＭＳ ゴシック", -1}, true, 0.0, "測線の文字設定"}));
}

TEST(PulloutTextDialogTest, TheLeadersWindowHasNoSeparation)
{
    RecordingMessageSink sink;
    // The flag false takes the separation input away, and the empty title falls back to the
    // window's own.
    CSetPulloutTextDlg dialog(PulloutTextEdit{"x", 2.5, 2.5, 0.0, {}, false, 0.0, ""}, sink, nullptr, kPulloutDlgFonts);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("引出の文字"));
    EXPECT_EQ(pulloutDlgInput<QLineEdit>(dialog, QStringLiteral("はなれ")), nullptr);
    EXPECT_EQ(pulloutDlgInput<QComboBox>(dialog, QStringLiteral("フォント"))->currentIndex(), 0)
        << "an empty face shows entry 0";
}

TEST(PulloutTextDialogTest, TheArrowLinesWindowStepsWholeNumbersAndTakesTwoCharacterMarks)
{
    RecordingMessageSink sink;
    // The two empty strings are the upper and lower marks; width, height and spacing follow them.
    CSetPulloutIronText dialog(PulloutIronEdit{"D13", "", "", 2.5, 2.5, 0.0, {"Noto Sans CJK JP", 128}}, sink, nullptr,
                               kPulloutDlgFonts);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("複数の矢印線の文字"));
    auto* large = pulloutDlgInput<QLineEdit>(dialog, QStringLiteral("上の記号"));
    auto* small = pulloutDlgInput<QLineEdit>(dialog, QStringLiteral("下の記号"));
    auto* width = pulloutDlgInput<QLineEdit>(dialog, QStringLiteral("幅"));
    ASSERT_TRUE(large && small && width);
    EXPECT_EQ(large->maxLength(), 2);
    EXPECT_EQ(pulloutDlgInput<QComboBox>(dialog, QStringLiteral("フォント"))->currentIndex(), 1);
    // From 2.5 the step up goes to 3, the next whole number, and not to 3.5.
    pulloutDlgClick(dialog, QStringLiteral("widthUp"));
    EXPECT_EQ(width->text(), QStringLiteral("3"));
    // Two characters just fit the limit, although they take six bytes in UTF-8. A limit counted in
    // bytes would cut the text.
    large->setText(QStringLiteral("鉄筋"));
    small->setText(QStringLiteral("1"));
    pulloutDlgClick(dialog, QStringLiteral("OKButton"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Edit(), (PulloutIronEdit{"D13", "鉄筋", "1", 3.0, 2.5, 0.0, {"Noto Sans CJK JP", 128}}));
}

TEST(PulloutTextDialogTest, TheBalloonWindowThroughTheWindowsHandsBackOnOkOnly)
{
    QWidget main;
    DrawCommandDialogWindows windows(&main, QStringLiteral("DROVA5"));
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "OK" : "cancel");
        const PulloutBalloonEdit opened{"", "", 2.0, 2.0, 0.05, {"ＭＳ ゴシック", -1}, 0};
        // The untouched original is kept beside the copy handed in, so the cancel run can show
        // that nothing leaked into the caller's edit.
        PulloutBalloonEdit edit = opened;
        QString shownTitle;
        // The call below blocks in the window's own event loop. The timer therefore has to be set
        // first; it fires once that loop runs and works the window from inside.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shownTitle = dialog->windowTitle();
            pulloutDlgInput<QPlainTextEdit>(*dialog, QStringLiteral("ライン上の文字"))->setPlainText("L-1");
            pulloutDlgInput<QLineEdit>(*dialog, QStringLiteral("バルーン内文字"))->setText(QStringLiteral("3"));
            pulloutDlgInput<QComboBox>(*dialog, QStringLiteral("バルーンの形状"))->setCurrentIndex(2);
            pulloutDlgClick(*dialog, QStringLiteral("spacingDown"));
            // Both runs make the same changes and differ only in the last button, so any
            // difference in the result comes from OK or cancel.
            pulloutDlgClick(*dialog, confirm ? QStringLiteral("OKButton") : QStringLiteral("CancelButton"));
        });
        EXPECT_EQ(windows.RunSetPulloutBalloonTextDlg(edit), confirm);
        EXPECT_EQ(shownTitle, QStringLiteral("引出（バルーン線）の文字"));
        // After OK the spacing has stepped from 0.05 to 0 and the shape is index 2; after cancel
        // the edit equals what was passed in.
        EXPECT_EQ(edit, confirm ? (PulloutBalloonEdit{"L-1", "3", 2.0, 2.0, 0.0, {"ＭＳ ゴシック", -1}, 2}) : opened);
    }
}

} // namespace
} // namespace tarvek::cad::draw

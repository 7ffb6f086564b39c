// The orthogonal rows' dialog offscreen: its inputs found by their
// captions (the lengths' as the base gave them), the extend flag's locks,
// a refused entry's one message, and the values handed back through the
// windows on OK only.
#include "cad/drawcommands/forms/DrawCommandDialogs.h"
#include "cad/drawcommands/forms/lines/Com54Dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

// The two length captions come from the dialog's data, so finding an input by them also proves
// that the given labels are on show.
template <class Input> Input* orthoDlgInput(QWidget& dialog, const QString& caption)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == caption)
            return qobject_cast<Input*>(label->buddy());
    return nullptr;
}

// A fresh copy for each use, with values that differ from one another, so that mixed-up fields
// would show. The extend flag is on, which means the lengths start locked.
CCom54DialogData orthoDlgData()
{
    CCom54DialogData data;
    data.extend = 1;
    data.pitch = 1000.0;
    data.length1 = 300.0;
    data.length2 = 700.0;
    data.unit = 2;
    data.label1 = "上の長さ";
    data.label2 = "下の長さ";
    return data;
}

TEST(OrthoDialogTest, TheExtendFlagLocksTheLengthsAndARefusedPitchSaysSoOnce)
{
    RecordingMessageSink sink;
    CCom54Dlg dialog(nullptr, sink, orthoDlgData());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("複数の直交線"));
    auto* pitch = orthoDlgInput<QLineEdit>(dialog, QStringLiteral("ピッチ"));
    auto* length1 = orthoDlgInput<QLineEdit>(dialog, QStringLiteral("上の長さ"));
    auto* length2 = orthoDlgInput<QLineEdit>(dialog, QStringLiteral("下の長さ"));
    auto* unit = orthoDlgInput<QComboBox>(dialog, QStringLiteral("数値の単位"));
    // The check box has no caption label, so it is found by its object name and its text is
    // checked separately.
    auto* extend = dialog.findChild<QCheckBox*>(QStringLiteral("extend"));
    ASSERT_NE(pitch, nullptr);
    ASSERT_NE(length1, nullptr);
    ASSERT_NE(length2, nullptr);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(extend, nullptr);
    EXPECT_EQ(extend->text(), QStringLiteral("選択した線まで伸ばす"));
    EXPECT_EQ(pitch->text(), QStringLiteral("1000"));
    EXPECT_EQ(length1->text(), QStringLiteral("300"));
    EXPECT_EQ(unit->currentIndex(), 2);
    EXPECT_EQ(unit->itemText(3), QStringLiteral("図上 M"));

    // The flag is on from the start, so the first row changes nothing and checks the lock as the
    // constructor left it. The next two rows check the change in each direction.
    const struct {
        bool checked;
        bool open;
    } rows[] = {{true, false}, {false, true}, {true, false}};
    for (const auto& row : rows) {
        extend->setChecked(row.checked);
        EXPECT_EQ(length1->isEnabled(), row.open);
        EXPECT_EQ(length2->isEnabled(), row.open);
    }

    // The last row left the flag on. Turning it off opens the lengths, so the refusal is tested
    // with the inputs unlocked.
    extend->setChecked(false);
    pitch->setText(QStringLiteral("1000000"));
    dialog.findChild<QAbstractButton*>(QStringLiteral("OKButton"))->click();
    ASSERT_EQ(sink.messages.size(), 1U);
    // Looks for the caption alone: the message has to name the refused input, while the rest of
    // its wording is left free.
    EXPECT_NE(sink.messages[0].text.find("ピッチ"), std::string::npos);
    // The refused 1000000 is replaced by the last good pitch, so the dialog stays open with a
    // usable value.
    EXPECT_EQ(pitch->text(), QStringLiteral("1000"));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST(OrthoDialogTest, TheWindowsHandTheValuesBackOnOkOnly)
{
    QWidget main;
    DrawCommandDialogWindows windows(&main, QStringLiteral("DROVA5"));
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "OK" : "cancel");
        // Built anew in each pass, so the values accepted under OK cannot leak into the cancel
        // pass.
        CCom54DialogData data = orthoDlgData();
        // Labels other than the helper's, to show that the captions follow the data and are not
        // fixed in the dialog.
        data.label1 = "一方の長さ";
        data.label2 = "他方の長さ";
        // Runs inside the event loop of the blocking call below, so it has to be queued first.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The flag goes off before the length is typed, the order a user would need, as the
            // length is locked while the flag is on.
            dialog->findChild<QCheckBox*>(QStringLiteral("extend"))->setChecked(false);
            orthoDlgInput<QLineEdit>(*dialog, QStringLiteral("他方の長さ"))->setText(QStringLiteral("25.5"));
            orthoDlgInput<QComboBox>(*dialog, QStringLiteral("数値の単位"))->setCurrentIndex(1);
            dialog->findChild<QAbstractButton*>(confirm ? QStringLiteral("OKButton") : QStringLiteral("CancelButton"))
                ->click();
        });
        EXPECT_EQ(windows.RunCom54Dialog(data), confirm);
        EXPECT_EQ(data.extend, confirm ? 0 : 1);
        // 25.5 has an exact binary form, so the doubles can be compared without a tolerance.
        EXPECT_EQ(data.length2, confirm ? 25.5 : 700.0);
        EXPECT_EQ(data.unit, confirm ? 1 : 2);
        // The pitch was not edited and stays 1000 in both passes, so OK must not disturb the
        // untouched values.
        EXPECT_EQ(data.pitch, 1000.0);
        EXPECT_EQ(data.label1, "一方の長さ");
    }
}

} // namespace
} // namespace tarvek::cad::draw

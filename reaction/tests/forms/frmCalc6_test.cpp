// The precast product calculation dialog through the library's ExecCalc:
// the corrected force shown as Td changes, "計算" storing the dialog's copy
// around the result list, a never-entered Td that stays empty and is refused,
// and the record each closing button hands back.

#include "reaction/forms/calc/frmCalc6.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "platform/widgets/NumberBox.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvek::reaction::forms::calc6_test {
namespace {

// The program's windows, with a result list that records the record it saw.
class RecordingForms : public HanryokuForms {
public:
    void ShowProductResult(clsHanryoku& lib) override
    {
        // Copies the library's record at the moment the list would open, which shows whether the
        // dialog stored its copy beforehand.
        seen.push_back(lib.State().HanInf);
        // Recorded before the throw, so a list that fails to open is still counted as called.
        if (failure)
            throw VbError(VbError::kSubscriptOutOfRange, failure);
    }
    std::vector<typHanInf> seen;
    // Null lets the list succeed; a text makes it fail with that text.
    const char* failure = nullptr;
};

class Calc6Test : public ::testing::Test {
protected:
    Calc6Test()
    {
        lib.SetWindows(&forms);
        lib.SIunit(true);
        rec.Type_Han = 6;
        // Correction on, with an angle of 30 and a force of 150; the corrected values expected
        // below follow from these.
        rec.Hosei = 1;
        rec.Hosei_H = 30.0f;
        rec.SekkeiAnchor = 150.0f;
        rec.Han_Title = "古い名前";
    }

    // Runs the calculation command with `act` working on the open dialog.
    typHanInf run(const std::function<void(frmCalc6&)>& act)
    {
        // Queued first, because ExecCalc returns only after the dialog has been closed. act must
        // therefore end by pressing a closing button.
        QTimer::singleShot(0, [act] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmCalc6*>(w); d != nullptr && d->isVisible())
                    act(*d);
        });
        typHan2Inf rec2{};
        return lib.ExecCalc(rec, rec2, {}, nullptr);
    }

    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    RecordingForms forms;
    typHanInf rec{};
};

// Index 0 calculates, 1 is OK, 2 is cancel and 3 leaves for the settings.
void press(frmCalc6& d, int index)
{
    d.findChild<QPushButton*>(QStringLiteral("cmdButton_%1").arg(index))->click();
}

widgets::NumberBox& box(frmCalc6& d, const char* name)
{
    return *d.findChild<widgets::NumberBox*>(QString::fromUtf8(name));
}

TEST_F(Calc6Test, CalculationStoresTheCopyAroundTheResultListAndCancelKeepsIt)
{
    const typHanInf back = run([](frmCalc6& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("反力体計算 - PCフレーム"));
        // 150 x cos 30 = 129.90
        EXPECT_EQ(box(d, "ImnHoseiAnchor").value(), 129.9);
        EXPECT_TRUE(d.findChild<QWidget*>(QStringLiteral("fraHosei"))->isVisible());
        press(d, 0);
        // The result list has already returned, so this cancel meets a record that is stored.
        press(d, 2);
    });
    ASSERT_EQ(forms.seen.size(), 1u);
    EXPECT_EQ(forms.seen[0].SekkeiAnchor, 150.0f);
    EXPECT_FLOAT_EQ(forms.seen[0].HoseiAnchor, 129.9f);
    // キャンセル after 計算 keeps what 計算 stored, the new title included.
    EXPECT_EQ(back.Han_Title, "PCフレーム");
    // The lowest bit of the return flag stands for the way to the settings; it is set after button
    // 3 and clear after OK or cancel.
    EXPECT_EQ(lib.ReturnFlag() & 1, 0);
}

TEST_F(Calc6Test, AForceTypedWithoutLeavingTheBoxIsTakenByOkAndTheWayToTheSettings)
{
    for (const int button : {1, 3}) {
        const typHanInf back = run([button](frmCalc6& d) {
            // The keys go to the inner line edit and no Enter or Tab follows. click() does not
            // move the focus, so the button's handler has to take the pending text itself.
            QLineEdit* edit = box(d, "imnSekkeiAnchor").lineEdit();
            edit->setFocus();
            // Selects the 150 so that the typed 200 replaces it and is not added to it.
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("200"));
            press(d, button);
        });
        EXPECT_EQ(back.SekkeiAnchor, 200.0f) << button;
        EXPECT_FLOAT_EQ(back.HoseiAnchor, 173.2f) << button; // 200 x cos 30
        EXPECT_EQ(lib.ReturnFlag() & 1, button == 3 ? 1 : 0) << button;
    }
}

TEST_F(Calc6Test, ANeverEnteredForceStaysEmptyAndIsRefused)
{
    // In this record 0 means never entered, and the box must show it as empty.
    rec.SekkeiAnchor = 0.0f;
    rec.HoseiAnchor = 0.0f;
    const typHanInf back = run([](frmCalc6& d) {
        EXPECT_EQ(box(d, "imnSekkeiAnchor").text(), QString());
        press(d, 0);
        // OK closes without the check, so the single message below comes from the calculation
        // button.
        press(d, 1);
    });
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "設計アンカー力を入力してください");
    EXPECT_EQ(sink.messages[0].caption, "入力条件エラー");
    EXPECT_TRUE(forms.seen.empty());
    EXPECT_EQ(back.SekkeiAnchor, 0.0f); // not the box's minimum 0.1
}

TEST_F(Calc6Test, DeleteEmptiesTheForceWhichIsThenRefused)
{
    const typHanInf back = run([](frmCalc6& d) {
        QLineEdit* edit = box(d, "imnSekkeiAnchor").lineEdit();
        edit->setFocus();
        // The test selects nothing beforehand: the one key press has to empty the whole box and
        // not remove a single character.
        QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_EQ(box(d, "imnSekkeiAnchor").text(), QString());
        // The corrected force is derived from the box above, so it goes empty with it and shows no
        // stale 129.9.
        EXPECT_EQ(box(d, "ImnHoseiAnchor").text(), QString());
        press(d, 0);
        press(d, 1);
    });
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "設計アンカー力を入力してください");
    EXPECT_TRUE(forms.seen.empty());
    // An emptied force goes back as 0, the same value as one that was never entered.
    EXPECT_EQ(back.SekkeiAnchor, 0.0f);
    EXPECT_EQ(back.HoseiAnchor, 0.0f);
}

TEST_F(Calc6Test, WithoutTheCorrectionTdPrimeIsHiddenAndFollowsTd)
{
    rec.Hosei = 0;
    const typHanInf back = run([](frmCalc6& d) {
        EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("fraHosei"))->isVisible());
        press(d, 1);
    });
    // Without the correction the force is taken over as it is, 150 and not 129.9, although the
    // angle of 30 is still in the record.
    EXPECT_EQ(back.HoseiAnchor, 150.0f);
}

TEST_F(Calc6Test, AResultListThatCannotOpenIsToldAndTheDialogStaysOpen)
{
    forms.failure = "製品の表を読めません";
    bool stillOpen = false;
    const typHanInf back = run([&stillOpen](frmCalc6& d) {
        // The press returns normally although the list throws, so the error is caught inside the
        // dialog and told as a message.
        press(d, 0);
        // Read before OK is pressed, since that closes the dialog.
        stillOpen = d.isVisible();
        press(d, 1);
    });
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(forms.seen.size(), 1u);
    ASSERT_EQ(sink.messages.size(), 1u);
    // The message joins a fixed first line with the text carried by the error, so the cause
    // reaches the user.
    EXPECT_EQ(sink.messages[0].text, "計算できませんでした。\n製品の表を読めません");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Critical);
    // The failed list does not spoil the record; OK still hands back the force.
    EXPECT_EQ(back.SekkeiAnchor, 150.0f);
}

} // namespace
} // namespace tarvek::reaction::forms::calc6_test

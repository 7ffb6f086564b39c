// The calendar-day conversion dialog offscreen: what it shows from the
// conditions, the rate it derives, what OK refuses and that only OK hands
// the values back.

#include "estimate/forms/DlgDay.h"

#include "common/MessageSink.h"
#include "common/notentered.h"
#include "platform/widgets/NumberBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace tarvek::estimate::forms {
namespace {

using widgets::NumberBox;

class CalendarDayDialog : public ::testing::Test {
protected:
    DlgDay& open()
    {
        dialog.emplace(nullptr, days, sink);
        dialog->show();
        QApplication::setActiveWindow(&*dialog);
        QTest::qWait(30);
        return *dialog;
    }
    template <class W> W* find(const char* name)
    {
        W* w = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    NumberBox* box(const char* name) { return find<NumberBox>(name); }
    void type(const char* name, const QString& text)
    {
        QLineEdit* edit = box(name)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void leave(const char* name)
    {
        QTest::keyClick(box(name)->lineEdit(), Qt::Key_Tab);
        QTest::qWait(30);
    }
    void pressOk() { QTest::mouseClick(find<QPushButton>("OKButton"), Qt::LeftButton); }

    RecordingMessageSink sink;
    DayValues days{0, 20, 30, kNotEnteredSingle};
    std::optional<DlgDay> dialog;
};

TEST_F(CalendarDayDialog, ShowsTheRateOfTheDefaultDaysAndOkKeepsThem)
{
    DlgDay& d = open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("暦日換算率の設定"));
    EXPECT_TRUE(find<QRadioButton>("OptExchangeRateType0")->isChecked());
    EXPECT_EQ(box("imNRateAns")->text(), QStringLiteral("1.500"));
    EXPECT_TRUE(box("imNRateAns")->isReadOnly());
    EXPECT_TRUE(box("imNExchangeRate")->isEmpty());
    EXPECT_FALSE(box("imNExchangeRate")->isEnabled());
    EXPECT_TRUE(box("imNWorkDay")->isEnabled());
    pressOk();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(d.Result(), -1);
    EXPECT_EQ(d.Working(), days);
}

TEST_F(CalendarDayDialog, LeavingTheCalendarDaysDerivesTheRate)
{
    DlgDay& d = open();
    type("imNCalendarDay", QStringLiteral("31"));
    leave("imNCalendarDay");
    EXPECT_EQ(box("imNRateAns")->text(), QStringLiteral("1.550"));
    pressOk();
    EXPECT_EQ(d.Result(), -1);
    EXPECT_EQ(d.Working().CalendarDay, 31);
}

TEST_F(CalendarDayDialog, OkWithoutLeavingTheLastBoxTakesTheTypedValue)
{
    DlgDay& d = open();
    type("imNWorkDay", QStringLiteral("25"));
    pressOk();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(d.Result(), -1);
    EXPECT_EQ(d.Working().WorkDay, 25);
    EXPECT_EQ(d.Working().CalendarDay, 30);
}

TEST_F(CalendarDayDialog, ASpecifiedRateMustBeEntered)
{
    DlgDay& d = open();
    find<QRadioButton>("OptExchangeRateType1")->click();
    EXPECT_TRUE(box("imNExchangeRate")->isEnabled());
    EXPECT_FALSE(box("imNWorkDay")->isEnabled());
    pressOk();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "暦日換算率の指定値が入力されていません。");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(d.Result(), 0);
    EXPECT_TRUE(d.isVisible());

    type("imNExchangeRate", QStringLiteral("1.2"));
    pressOk();
    EXPECT_EQ(d.Result(), -1);
    EXPECT_EQ(d.Working().ExchangeRateType, 1);
    EXPECT_FLOAT_EQ(d.Working().ExchangeRate, 1.2f);
}

TEST_F(CalendarDayDialog, DeleteEmptiesTheRateWhichOkThenLeavesUnentered)
{
    days = {0, 20, 30, 1.3f};
    DlgDay& d = open();
    EXPECT_EQ(box("imNExchangeRate")->text(), QStringLiteral("1.300"));
    find<QRadioButton>("OptExchangeRateType1")->click();
    box("imNExchangeRate")->lineEdit()->setFocus();
    QTest::keyClick(box("imNExchangeRate")->lineEdit(), Qt::Key_Delete);
    EXPECT_TRUE(box("imNExchangeRate")->isEmpty());
    find<QRadioButton>("OptExchangeRateType0")->click();
    pressOk();
    EXPECT_EQ(d.Result(), -1);
    EXPECT_EQ(d.Working().ExchangeRateType, 0);
    EXPECT_EQ(d.Working().ExchangeRate, kNotEnteredSingle);
}

TEST_F(CalendarDayDialog, NoWorkingDaysShowNoRateAndOkAsksForThem)
{
    days = {0, 0, 30, kNotEnteredSingle};
    DlgDay& d = open();
    EXPECT_TRUE(box("imNRateAns")->isEmpty());
    pressOk();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "稼動日を入力してください。");
    EXPECT_EQ(d.Result(), 0);

    // Emptying the working days is refused the same way.
    sink.messages.clear();
    type("imNWorkDay", QStringLiteral("20"));
    leave("imNWorkDay");
    EXPECT_EQ(box("imNRateAns")->text(), QStringLiteral("1.500"));
    box("imNWorkDay")->lineEdit()->setFocus();
    box("imNWorkDay")->lineEdit()->selectAll();
    QTest::keyClick(box("imNWorkDay")->lineEdit(), Qt::Key_Backspace);
    leave("imNWorkDay");
    EXPECT_TRUE(box("imNRateAns")->isEmpty());
    pressOk();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "稼動日を入力してください。");
    EXPECT_EQ(d.Result(), 0);
}

// Through ShowForm as the conditions form calls it: the user types 31
// calendar days into the modal dialog and presses a button.
std::int16_t ShowAndPress(DayValues& values, MessageSink& sink, const char* button)
{
    QTimer::singleShot(0, [button] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        QLineEdit* edit = modal->findChild<NumberBox*>(QStringLiteral("imNCalendarDay"))->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("31"));
        QTest::mouseClick(modal->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    });
    return DlgDay::ShowForm(nullptr, values, sink);
}

TEST_F(CalendarDayDialog, CancelLeavesTheCallersValuesAndOkWritesThem)
{
    DayValues mine = days;
    EXPECT_EQ(ShowAndPress(mine, sink, "CancelButton"), 0);
    EXPECT_EQ(mine, days);
    EXPECT_EQ(ShowAndPress(mine, sink, "OKButton"), -1);
    EXPECT_EQ(mine.CalendarDay, 31);
    EXPECT_EQ(mine.WorkDay, 20);
}

} // namespace
} // namespace tarvek::estimate::forms

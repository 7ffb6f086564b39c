#pragma once
// "暦日換算率の設定": the calendar-day conversion rate of the estimate
// conditions, derived from working and calendar days or entered directly.
// The dialog edits a copy of the four values; its rules are the engine's
// (CalendarRate.h).

#include "estimate/engine/settings/JoukenSession.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QRadioButton;

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::estimate::forms {

class DlgDay : public QDialog {
    Q_OBJECT
public:
    DlgDay(QWidget* parent, const DayValues& days, MessageSink& sink);

    // Shows the dialog modally: -1 after a valid OK, which alone writes the
    // values back into `days`; 0 after キャンセル or the close box.
    static std::int16_t ShowForm(QWidget* parent, DayValues& days, MessageSink& sink);

    std::int16_t Result() const { return result_; }
    const DayValues& Working() const { return working_; }

private:
    void applyOptionState();
    void showDerivedRate();
    void OKButton_Click();

    MessageSink& sink_;
    DayValues working_;
    std::int16_t result_ = 0;
    QRadioButton* optType_[2] = {};
    QLabel* lblRate_[4] = {};
    widgets::NumberBox* imNRateAns_ = nullptr;
    widgets::NumberBox* imNWorkDay_ = nullptr;
    widgets::NumberBox* imNCalendarDay_ = nullptr;
    widgets::NumberBox* imNExchangeRate_ = nullptr;
};

} // namespace tarvek::estimate::forms

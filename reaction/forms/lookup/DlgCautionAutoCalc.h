#pragma once
// The caution before a result of the automatic calculation is printed: such
// a report lacks three checks, and the user decides whether to print anyway.

#include <QDialog>

#include <cstdint>

namespace tarvek::reaction::forms {

class DlgCautionAutoCalc : public QDialog {
    Q_OBJECT
public:
    // -1 after "はい", 0 after "いいえ" or the close box; every showing answers
    // for itself.
    static std::int16_t ShowForm(QWidget* parent = nullptr);

    explicit DlgCautionAutoCalc(QWidget* parent = nullptr);
    std::int16_t Result() const { return result_; }

private:
    std::int16_t result_ = 0;
};

} // namespace tarvek::reaction::forms

#pragma once
// Keeps typing in a number cell or box to what can become a number of the
// field: a sign only where negatives are allowed, no more whole digits and
// decimals than the field has. Whether the value lies in the field's range
// is decided when the entry is finished, not per keystroke, so that the
// user can type through intermediate values.

#include <QValidator>

namespace tarvek::widgets {

class NumberValidator : public QValidator {
    Q_OBJECT
public:
    NumberValidator(int wholeDigits, int decimals, bool allowNegative, QObject* parent = nullptr);

    void setLimits(int wholeDigits, int decimals, bool allowNegative);

    // Full-width digits are turned into ASCII as they are typed.
    State validate(QString& input, int& pos) const override;

private:
    int wholeDigits_;
    int decimals_;
    bool allowNegative_;
};

} // namespace tarvek::widgets

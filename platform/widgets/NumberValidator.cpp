#include "platform/widgets/NumberValidator.h"

#include "platform/widgets/NumberText.h"

namespace tarvek::widgets {

NumberValidator::NumberValidator(int wholeDigits, int decimals, bool allowNegative, QObject* parent)
    : QValidator(parent), wholeDigits_(wholeDigits), decimals_(decimals), allowNegative_(allowNegative)
{
}

void NumberValidator::setLimits(int wholeDigits, int decimals, bool allowNegative)
{
    wholeDigits_ = wholeDigits;
    decimals_ = decimals;
    allowNegative_ = allowNegative;
    emit changed();
}

QValidator::State NumberValidator::validate(QString& input, int& /*pos*/) const
{
    // Same length, so the cursor position stays valid.
    input = NumberText::toHalfWidth(input);
    const QString t = input.trimmed();
    int i = 0;
    if (i < t.size() && t[i] == QLatin1Char('-')) {
        if (!allowNegative_) {
            return Invalid;
        }
        ++i;
    }
    int whole = 0;
    int decimals = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (ch.unicode() >= '0' && ch.unicode() <= '9') {
            ++(point ? decimals : whole);
        } else if (ch == QLatin1Char('.') && !point && decimals_ > 0) {
            point = true;
        } else {
            return Invalid;
        }
    }
    if (whole > wholeDigits_ || decimals > decimals_) {
        return Invalid;
    }
    if (whole + decimals == 0) {
        // Empty is a finished entry ("not entered"); a lone sign or point is not.
        return t.isEmpty() ? Acceptable : Intermediate;
    }
    return Acceptable;
}

} // namespace tarvek::widgets

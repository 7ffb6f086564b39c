#include "platform/widgets/ByteLengthValidator.h"

#include "common/basUnicode.h"

namespace tarvek::widgets {

int byteLength(const QString& text)
{
    return basUnicode::AnsiLen(text.toStdString());
}

QString cutToBytes(const QString& text, int maxBytes)
{
    if (maxBytes < 0 || byteLength(text) <= maxBytes) {
        return text;
    }
    return QString::fromStdString(basUnicode::AnsiLeft(text.toStdString(), maxBytes));
}

ByteLengthValidator::ByteLengthValidator(int maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}

void ByteLengthValidator::setMaxBytes(int maxBytes)
{
    maxBytes_ = maxBytes;
    emit changed();
}

QValidator::State ByteLengthValidator::validate(QString& input, int& /*pos*/) const
{
    if (maxBytes_ >= 0 && byteLength(input) > maxBytes_) {
        return Invalid;
    }
    return Acceptable;
}

} // namespace tarvek::widgets

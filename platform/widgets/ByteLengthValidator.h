#pragma once
// Refuses typing that would make a text longer than its limit in bytes of
// the Japanese code page (a half-width character is one byte, a full-width
// character two), the unit in which the stored layouts size their texts.

#include <QValidator>

namespace tarvek::widgets {

class ByteLengthValidator : public QValidator {
    Q_OBJECT
public:
    // maxBytes < 0: no limit.
    explicit ByteLengthValidator(int maxBytes, QObject* parent = nullptr);

    void setMaxBytes(int maxBytes);
    int maxBytes() const { return maxBytes_; }

    State validate(QString& input, int& pos) const override;

private:
    int maxBytes_;
};

// Length of a text in those bytes.
int byteLength(const QString& text);

// The longest head of the text that fits in maxBytes without splitting a
// double-byte character (the whole text when maxBytes < 0).
QString cutToBytes(const QString& text, int maxBytes);

} // namespace tarvek::widgets

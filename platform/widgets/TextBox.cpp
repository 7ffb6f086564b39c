#include "platform/widgets/TextBox.h"

#include "platform/widgets/ByteLengthValidator.h"
#include "platform/widgets/CommitOnAccept.h"
#include "platform/widgets/LeaveCheckGuard.h"

#include <QKeyEvent>

namespace tarvek::widgets {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), validator_(new ByteLengthValidator(-1, this))
{
    setValidator(validator_);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString cut = cutToBytes(text, validator_->maxBytes());
        if (cut != text) {
            QLineEdit::setText(cut);
        }
    });
    new LeaveCheckGuard(this, [this] { return !leaveCheck_ || leaveCheck_(*this); });
    InstallCommitOnAccept();
}

void TextBox::setMaxBytes(int maxBytes)
{
    validator_->setMaxBytes(maxBytes);
    setText(text());
}

int TextBox::maxBytes() const
{
    return validator_->maxBytes();
}

void TextBox::setText(const QString& text)
{
    QLineEdit::setText(cutToBytes(text, validator_->maxBytes()));
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    emit keyPressed(event->key(), event->modifiers());
    QLineEdit::keyPressEvent(event);
}

} // namespace tarvek::widgets

#include "platform/widgets/NumberBox.h"

#include "platform/widgets/CommitOnAccept.h"
#include "platform/widgets/LeaveCheckGuard.h"
#include "platform/widgets/NumberText.h"
#include "platform/widgets/NumberValidator.h"

#include "common/vbformat.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace tarvek::widgets {

NumberBox::NumberBox(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    setFocusProxy(edit_);
    setFocusPolicy(edit_->focusPolicy());
    edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    validator_ = new NumberValidator(9, 0, true, this);
    edit_->setValidator(validator_);
    updateLimits();
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textEdited, this, &NumberBox::typed);
    new LeaveCheckGuard(
        edit_, [this] { return checkEntry(); }, [this] { return commitEntry(); });
    InstallCommitOnAccept();
}

void NumberBox::setFormat(const QString& picture)
{
    format_ = picture;
    const NumberText::PictureDigits digits = NumberText::pictureDigits(picture);
    wholeDigits_ = std::max(1, digits.whole);
    decimals_ = digits.decimals;
    updateLimits();
    setValue(value_);
}

void NumberBox::setDisplayFormat(const QString& picture)
{
    displayFormat_ = picture;
    showValue();
}

void NumberBox::setDecimals(int decimals)
{
    decimals_ = std::max(0, decimals);
    updateLimits();
    setValue(value_);
}

void NumberBox::setRange(double minimum, double maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    updateLimits();
}

void NumberBox::updateLimits()
{
    const int whole = wholeDigits_ > 0 ? wholeDigits_ : NumberText::wholeDigits(minimum_, maximum_);
    validator_->setLimits(whole, decimals_, minimum_ < 0);
}

void NumberBox::setValue(std::optional<double> value)
{
    std::optional<double> next;
    if (value) {
        next = NumberText::rounded(*value, decimals_);
    }
    const bool differs = next != value_;
    value_ = next;
    edited_ = false;
    showValue();
    if (differs) {
        emit changed();
    }
}

QString NumberBox::text() const
{
    return edit_->text();
}

void NumberBox::setText(const QString& text)
{
    setValue(NumberText::parse(text));
}

QString NumberBox::editText() const
{
    return value_ ? NumberText::fixed(*value_, decimals_) : QString();
}

QString NumberBox::shownText() const
{
    if (!value_ || displayFormat_.isEmpty()) {
        return editText();
    }
    return QString::fromStdString(vb::Format(*value_, displayFormat_.toStdString()));
}

void NumberBox::showValue()
{
    edit_->setText(edit_->hasFocus() ? editText() : shownText());
}

void NumberBox::setAlignment(Qt::Alignment alignment)
{
    edit_->setAlignment(alignment);
}

void NumberBox::setReadOnly(bool readOnly)
{
    edit_->setReadOnly(readOnly);
}

bool NumberBox::isReadOnly() const
{
    return edit_->isReadOnly();
}

void NumberBox::typed(const QString& text)
{
    edited_ = true;
    const auto parsed = NumberText::parse(text);
    value_ = parsed ? std::optional<double>(NumberText::rounded(*parsed, decimals_)) : std::nullopt;
    emit changed();
}

bool NumberBox::refuse()
{
    if (sink_ && refusal_) {
        sink_->show(*refusal_);
    }
    emit entryRefused();
    return false;
}

bool NumberBox::checkEntry()
{
    if (edited_) {
        const QString typedText = edit_->text().trimmed();
        if (!typedText.isEmpty()) {
            const auto parsed = NumberText::parse(typedText);
            if (!parsed) {
                return refuse();
            }
            const double v = NumberText::rounded(*parsed, decimals_);
            if (v < minimum_ || v > maximum_) {
                return refuse();
            }
        }
    }
    markedRefused_ = false;
    if (leaveCheck_ && !leaveCheck_(*this)) {
        emit entryRefused();
        return false;
    }
    edited_ = false;
    showValue();
    return true;
}

bool NumberBox::commitEntry()
{
    return checkEntry() && !markedRefused_;
}

bool NumberBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            emit keyPressed(key->key(), key->modifiers());
            if (clearOnDelete_ && key->key() == Qt::Key_Delete && !edit_->isReadOnly()) {
                clear();
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
            if (!edited_) {
                edit_->setText(editText());
            }
            break;
        case QEvent::FocusOut:
            // An edited text waits for its check; an untouched one shows its picture at once.
            if (!edited_) {
                edit_->setText(shownText());
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tarvek::widgets

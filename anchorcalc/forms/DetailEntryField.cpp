/*
 * Checks a number typed into a text box and rewrites it in a fixed picture. check() does the work:
 * the box's leave guard runs it each time, checkIfEdited() only when edited_ says the user has
 * typed since the last check.
 */
#include "anchorcalc/forms/DetailEntryField.h"

#include "anchorcalc/engine/basAnchor.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/widgets/TextBox.h"

namespace tarvek::anchor::forms {
namespace {

// Counts the characters after the point: "0.00" has size 4 and its point at 1, so 4 - 1 - 1 = 2;
// "0" gives 0.
int decimalsOf(const std::string& picture)
{
    const auto point = picture.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(picture.size() - point - 1);
}

} // namespace

// The box is the QObject parent, so the field is deleted along with it.
DetailEntryField::DetailEntryField(widgets::TextBox* box, DetailEntryRule rule, clsAnchor& lib)
    : QObject(box), box_(box), rule_(std::move(rule)), session_(lib)
{
    // textEdited fires for typing but not for setText(), so texts written by check() or show() do
    // not count as edits.
    connect(box_, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    box_->setLeaveCheck([this](widgets::TextBox&) { return check() != EntryOutcome::Refused; });
}

bool DetailEntryField::isBlank() const
{
    return box_->text().trimmed().isEmpty();
}

QString DetailEntryField::formatted(double number) const
{
    if (rule_.plainFormat) {
        return QString::fromStdString(vb::Format(number, rule_.format));
    }
    return QString::fromStdString(basAnchor::FormatAligned(number, rule_.format, 1, decimalsOf(rule_.format)));
}

// edited_ is cleared even for a refusal, so the emptied field is not checked again by
// checkIfEdited() until something is typed. After Blank or Refused value_ still holds the earlier
// number; an onChecked handler has to look at the outcome first.
EntryOutcome DetailEntryField::check()
{
    edited_ = false;
    const std::string text = box_->text().toStdString();
    const std::int16_t result = session_.CheckInputValue(rule_.label, std::string_view(text), rule_.minimum,
                                                         rule_.maximum, rule_.showMessage ? 1 : 0, rule_.format);
    EntryOutcome outcome = EntryOutcome::Value;
    if (result != basAnchor::kInputValid) {
        box_->setText(QString());
        outcome = EntryOutcome::Refused;
    } else if (isBlank()) {
        box_->setText(QString());
        outcome = EntryOutcome::Blank;
    } else {
        // The value is what the re-written text says, so that field and
        // value never disagree.
        const QString shown = formatted(vb::CDbl(text));
        box_->setText(shown);
        value_ = basAnchor::ToSingle(std::string_view(shown.trimmed().toStdString()));
    }
    if (onChecked) {
        onChecked(outcome, value_);
    }
    return outcome;
}

bool DetailEntryField::checkIfEdited()
{
    if (!edited_) {
        return true;
    }
    if (check() == EntryOutcome::Refused) {
        box_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// Bypasses check(), so there is no range test and no onChecked call.
void DetailEntryField::show(float value, bool showZero)
{
    if (value == 0.0f && !showZero) {
        box_->setText(QString());
        return;
    }
    box_->setText(QString::fromStdString(vb::Format(value, rule_.format)));
    value_ = value;
}

} // namespace tarvek::anchor::forms

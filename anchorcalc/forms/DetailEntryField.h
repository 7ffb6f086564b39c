#pragma once
// A number typed into a text field of the method detail dialogs, checked
// as those dialogs check it: when the user leaves the field, and before OK
// acts when the field was typed into since its last check.
//
// The check (basAnchor::CheckInputValue with the field's name, range and
// picture): a text that is not a number or lies outside the range is
// refused with the check's message (when the rule asks for one) and the
// field is emptied and keeps the focus; a blank field is accepted as blank;
// any other entry is re-written in the field's picture and taken as that
// rounded value ("1.55" in a "0.0" field becomes "1.6" and 1.6).

#include "anchorcalc/engine/ConditionsSession.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace tarvek::widgets {
class TextBox;
}

namespace tarvek::anchor::forms {

struct DetailEntryRule {
    std::string label; // item name in the messages
    float minimum = 0.0f;
    float maximum = 0.0f;
    std::string format;       // "0.0", "0.00", "0.000"
    bool plainFormat = false; // re-written by Format alone, not aligned
    bool showMessage = true;
};

enum class EntryOutcome { Value, Blank, Refused };

class DetailEntryField : public QObject {
    Q_OBJECT
public:
    // The check is the library's (its last input message keeps a refusal,
    // its sink shows it).
    DetailEntryField(widgets::TextBox* box, DetailEntryRule rule, clsAnchor& lib);

    // Runs the check on what the field holds now. A refusal empties the
    // field but leaves the focus alone (the leave guard or the caller sends
    // it back).
    EntryOutcome check();
    // The check when the field was typed into since its last check; a
    // refusal also gives the field the focus. False after a refusal.
    bool checkIfEdited();
    // Shows a value from code in the field's picture (nothing for
    // `showZero` false and a value of 0); not an edit.
    void show(float value, bool showZero = false);

    // The value of the last accepted non-blank entry.
    float value() const { return value_; }
    widgets::TextBox* box() const { return box_; }
    bool isBlank() const;

    // Called after every check with its outcome and, for Value, the value.
    std::function<void(EntryOutcome, float)> onChecked;

private:
    QString formatted(double number) const;

    widgets::TextBox* box_;
    DetailEntryRule rule_;
    ConditionsSession session_;
    float value_ = 0.0f;
    bool edited_ = false;
};

} // namespace tarvek::anchor::forms

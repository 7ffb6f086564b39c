#pragma once
// The number entry field of the forms.
//
// Empty means "not entered": value() is then empty, not 0. While the box has
// the focus it shows the number plainly with its decimals; otherwise through
// its display picture (the pictures of the old Format, vb::Format), so that
// text() is what the user sees, as the forms compare it ("0.00").
//
// Typing is kept to what can become a number of the box (whole digits,
// decimals, a sign only when the minimum is negative). When the user leaves
// a box whose text was edited, an unreadable number or one outside
// [minimum, maximum] is refused: the box shows the caller's refusal message
// (through its MessageSink), keeps the typed text and takes the focus back.
// A form's own check (setLeaveCheck) runs on every leaving after that, as
// the old lost-focus handlers did, and may refuse as well.
//
// `changed` is raised whenever the text changes by typing and whenever code
// gives the box a different value; giving it the value it already holds
// raises nothing. Handlers that the old forms ran on every change (also
// while a form fills its boxes) connect here.

#include "common/MessageSink.h"
#include "platform/widgets/NumberText.h"

#include <QWidget>

#include <concepts>
#include <functional>
#include <optional>

class QLineEdit;

namespace tarvek::widgets {

class NumberValidator;

class NumberBox : public QWidget {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

    // An entry picture such as "###0.00": its whole-digit places and
    // decimals bound what can be typed.
    void setFormat(const QString& picture);
    QString format() const { return format_; }
    // How the value shows while the box has no focus; empty: plain, with
    // the box's decimals.
    void setDisplayFormat(const QString& picture);
    QString displayFormat() const { return displayFormat_; }
    void setDecimals(int decimals);
    int decimals() const { return decimals_; }
    void setRange(double minimum, double maximum);
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }

    // Rounded to the box's decimals; not checked against the range (code
    // may show any value, the range guards the user's entries).
    std::optional<double> value() const { return value_; }
    void setValue(std::optional<double> value);
    // A Single (a stored field) shows as it was typed: see
    // NumberText::fromSingle.
    template <std::same_as<float> F> void setValue(F value)
    {
        setValue(std::optional<double>(NumberText::fromSingle(value)));
    }
    template <std::same_as<float> F> void setValue(std::optional<F> value)
    {
        setValue(value ? std::optional<double>(NumberText::fromSingle(*value)) : std::nullopt);
    }
    bool isEmpty() const { return !value_.has_value(); }
    void clear() { setValue(std::nullopt); }
    QString text() const;
    // Read as a number; an empty or unreadable text empties the box.
    void setText(const QString& text);

    void setAlignment(Qt::Alignment alignment);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    // The Delete key empties the whole box instead of deleting a character.
    void setClearOnDelete(bool clear) { clearOnDelete_ = clear; }

    void setMessageSink(MessageSink* sink) { sink_ = sink; }
    void setRefusalMessage(const Message& message) { refusal_ = message; }
    // A form's check on leaving; true lets the focus go. It may set the
    // box's value (to put a stored value back, say).
    using LeaveCheck = std::function<bool(NumberBox&)>;
    void setLeaveCheck(LeaveCheck check) { leaveCheck_ = std::move(check); }
    // What leaving the box does, for a form that checks before it acts:
    // true when the entry is accepted (it is then shown in the display
    // picture when the box has no focus).
    bool checkEntry();
    // For a leave check that answers a wrong entry itself (a message, the
    // stored value put back) and still lets the focus go: the entry counts
    // as refused when its window is being accepted, which then stays open.
    void markRefused() { markedRefused_ = true; }
    // What a window accepting now runs: checkEntry, refusing also an entry
    // its leave check marked refused.
    bool commitEntry();

    QLineEdit* lineEdit() const { return edit_; }

signals:
    void changed();
    // A key pressed in the box, before the box acts on it.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void entryRefused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString editText() const;
    QString shownText() const;
    void showValue();
    void updateLimits();
    void typed(const QString& text);
    bool refuse();

    QLineEdit* edit_;
    NumberValidator* validator_;
    QString format_;
    QString displayFormat_;
    int wholeDigits_ = -1; // from the picture; -1: from the range
    int decimals_ = 0;
    double minimum_ = -999999999.0;
    double maximum_ = 999999999.0;
    std::optional<double> value_;
    bool edited_ = false; // typed into since the entry was last accepted or set
    bool clearOnDelete_ = false;
    bool markedRefused_ = false;
    MessageSink* sink_ = nullptr;
    std::optional<Message> refusal_;
    LeaveCheck leaveCheck_;
};

} // namespace tarvek::widgets

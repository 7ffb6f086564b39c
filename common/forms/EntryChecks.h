#pragma once
// The checked entry boxes of one dialog, kept honest:
// - A box is checked when the user leaves it and again before OK acts if
//   its text was never accepted; a refused entry shows the check's message
//   once (the check puts the box's previous value back).
// - Leaving a box for the dialog's Cancel button (or closing the window)
//   is never stopped by a check: Cancel always cancels.
// - One user action shows one message: when the press on OK has just made a
//   box or a grid cell refuse its entry, that OK does nothing more; the
//   next OK goes on with the value the field holds again.
// The dialog's check of a box shows its own message, returns whether it
// accepts the text and rewrites the box: an accepted text rounded and
// aligned, a refused one back to the previous value. The boxes' leave hooks
// call leave().

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

#include <QLineEdit>
class QWidget;

namespace tarvek::forms {

class EntryChecks : public QObject {
public:
    explicit EntryChecks(QObject* parent = nullptr);

    // A box and its check; the box's current text counts as not yet
    // accepted, so that OK checks it once (a blank required box is refused
    // there by name).
    void add(QLineEdit& box, std::function<bool()> check);

    // The box's leave hook: true lets the focus go.
    bool leave(QLineEdit& box);

    // A refusal made elsewhere (a grid cell's check, with its message
    // shown), so that the OK of the same click does nothing more.
    void refusedIn(QWidget& field);
    // The field has since accepted an entry.
    void acceptedIn(QWidget& field);

    // Before OK acts: false when the field holding the focus has just
    // refused its entry, or when a box whose text was not accepted yet
    // refuses it now (the box then has the focus).
    bool readyForOk();
    // The box readyForOk refused last (null when it refused none).
    QLineEdit* refusedBox() const { return refusedBox_; }

    // Whether the focus is going to (or is on) the Cancel button of the
    // field's window: a check must then let the user go.
    static bool leavingForCancel(const QWidget& field);

private:
    struct Box {
        QPointer<QLineEdit> box;
        std::function<bool()> check;
        QString accepted; // the text the box last had accepted
        bool verified = false;
    };
    Box* find(const QLineEdit& box);
    bool run(Box& b);

    std::vector<Box> boxes_;
    QPointer<QWidget> refused_; // field whose refusal the next OK swallows
    QPointer<QLineEdit> refusedBox_;
};

} // namespace tarvek::forms

#pragma once
// Runs an entry field's check when the user moves the focus away from it,
// and takes the focus back when the check refuses, so that a wrong entry
// cannot be left behind (the rule of the old forms' lost-focus checks).
//
// The check runs just after the focus change has finished, not inside it,
// so that a check may show a modal message. The focus the field takes back
// is not checked against the field it passes through on the way, and a
// focus lost to another window or a pop-up menu is no leaving.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tarvek::widgets {

class LeaveCheckGuard : public QObject {
    Q_OBJECT
public:
    // `check` returns true when the focus may leave.
    LeaveCheckGuard(QWidget* field, std::function<bool()> check);
    // `commit` is the check a window runs before it accepts (checkNow);
    // it may refuse where the leave check lets the focus go (an entry its
    // form answered with a message and the stored value put back).
    LeaveCheckGuard(QWidget* field, std::function<bool()> check, std::function<bool()> commit);

    // The focus has left and the check has not run yet.
    bool isPending() const { return queued_; }
    // Runs the check now (a window is about to act on the entry) instead of
    // when it would have run; a refusal takes the focus back as usual.
    bool checkNow();

    // Whether some field is taking its focus back right now.
    static bool restoringFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runCheck();
    void holdFocus();

    QPointer<QWidget> field_;
    std::function<bool()> check_;
    std::function<bool()> commit_;
    bool queued_ = false;
};

} // namespace tarvek::widgets

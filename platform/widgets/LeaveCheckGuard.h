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

    // Whether some field is taking its focus back right now.
    static bool restoringFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runCheck();

    QPointer<QWidget> field_;
    std::function<bool()> check_;
    bool queued_ = false;
};

} // namespace tarvek::widgets

#include "platform/widgets/LeaveCheckGuard.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace tarvek::widgets {
namespace {

QPointer<QWidget> g_restoring;

} // namespace

LeaveCheckGuard::LeaveCheckGuard(QWidget* field, std::function<bool()> check) : LeaveCheckGuard(field, check, check) {}

LeaveCheckGuard::LeaveCheckGuard(QWidget* field, std::function<bool()> check, std::function<bool()> commit)
    : QObject(field), field_(field), check_(std::move(check)), commit_(std::move(commit))
{
    field->installEventFilter(this);
}

bool LeaveCheckGuard::restoringFocus()
{
    return !g_restoring.isNull();
}

bool LeaveCheckGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (leaving && !restoringFocus() && !queued_) {
            queued_ = true;
            QMetaObject::invokeMethod(this, &LeaveCheckGuard::runCheck, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void LeaveCheckGuard::runCheck()
{
    if (!queued_) {
        return; // already checked when its window committed the entry
    }
    queued_ = false;
    // Back in the field already, or its window closed (a Cancel button):
    // nothing to hold the user to.
    if (!field_ || field_->hasFocus() || !field_->isVisible()) {
        return;
    }
    if (!check_()) {
        holdFocus();
    }
}

bool LeaveCheckGuard::checkNow()
{
    queued_ = false;
    if (!field_ || !field_->isVisible()) {
        return true;
    }
    if (commit_()) {
        return true;
    }
    holdFocus();
    return false;
}

void LeaveCheckGuard::holdFocus()
{
    g_restoring = field_;
    field_->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(field_->focusProxy() ? field_->focusProxy() : field_.data())) {
        line->selectAll();
    }
    g_restoring = nullptr;
}

} // namespace tarvek::widgets

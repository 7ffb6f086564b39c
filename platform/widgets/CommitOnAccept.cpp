#include "platform/widgets/CommitOnAccept.h"

#include "platform/widgets/LeaveCheckGuard.h"
#include "platform/widgets/SpreadGrid.h"

#include "common/forms/DialogButtons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace tarvek::widgets {
namespace {

bool isAcceptingButton(const QAbstractButton* button)
{
    if (button->property(tarvek::forms::kCommitsEditsProperty).toBool()) {
        return true;
    }
    const auto* push = qobject_cast<const QPushButton*>(button);
    return push != nullptr && push->isDefault();
}

bool hasDefaultButton(const QDialog* dialog)
{
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible() && button->isEnabled()) {
            return true;
        }
    }
    return false;
}

// The guard a field carries (a NumberBox's guard sits on its line edit).
LeaveCheckGuard* guardOf(QWidget* widget)
{
    return widget->findChild<LeaveCheckGuard*>(QString(), Qt::FindDirectChildrenOnly);
}

class CommitOnAcceptFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            // Return that no field used travels up to its dialog, which
            // presses the default button with it.
            const int key = static_cast<QKeyEvent*>(event)->key();
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter) && hasDefaultButton(dialog)) {
                return !CommitPendingEdits(dialog);
            }
            break;
        }
        case QEvent::KeyRelease: {
            auto* button = qobject_cast<QAbstractButton*>(watched);
            if (button != nullptr && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && button->isDown() &&
                isAcceptingButton(button)) {
                return refuseClick(button);
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* button = qobject_cast<QAbstractButton*>(watched);
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (button != nullptr && mouse->button() == Qt::LeftButton && button->isDown() &&
                button->rect().contains(mouse->position().toPoint()) && isAcceptingButton(button)) {
                return refuseClick(button);
            }
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool refuseClick(QAbstractButton* button)
    {
        if (CommitPendingEdits(button->window())) {
            if (button->isDown()) {
                return false;
            }
            // The check showed a message and accepted the entry: the message
            // box took the press away from the button, but the user's click
            // still stands.
            QMetaObject::invokeMethod(
                button,
                [target = QPointer<QAbstractButton>(button)] {
                    if (target != nullptr && target->isEnabled()) {
                        target->click();
                    }
                },
                Qt::QueuedConnection);
            return true;
        }
        button->setDown(false);
        return true;
    }
};

} // namespace

bool CommitPendingEdits(QWidget* window)
{
    if (window == nullptr) {
        return true;
    }
    // A field the user has just left, whose check has not run yet.
    for (LeaveCheckGuard* guard : window->findChildren<LeaveCheckGuard*>()) {
        if (guard->isPending() && !guard->checkNow()) {
            return false;
        }
    }
    // A grid entry still open although the focus has gone (the press on the
    // accepting button took it a moment ago and the grid has not closed the
    // entry yet).
    for (SpreadGrid* grid : window->findChildren<SpreadGrid*>()) {
        grid->commitEntry();
    }
    // The field being edited.
    QWidget* focus = window->focusWidget();
    for (QWidget* w = focus; w != nullptr && w != window; w = w->parentWidget()) {
        if (LeaveCheckGuard* guard = guardOf(w)) {
            return guard->checkNow();
        }
        if (auto* grid = qobject_cast<SpreadGrid*>(w)) {
            grid->commitEntry();
            return true;
        }
    }
    return true;
}

void MarkCommitsEdits(QAbstractButton* button)
{
    button->setProperty(tarvek::forms::kCommitsEditsProperty, true);
}

void InstallCommitOnAccept()
{
    static bool installed = false;
    if (installed || QCoreApplication::instance() == nullptr) {
        return;
    }
    installed = true;
    QCoreApplication::instance()->installEventFilter(new CommitOnAcceptFilter(QCoreApplication::instance()));
}

} // namespace tarvek::widgets

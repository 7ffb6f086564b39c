#include "common/forms/EntryChecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace tarvek::forms {

EntryChecks::EntryChecks(QObject* parent) : QObject(parent) {}

void EntryChecks::add(QLineEdit& box, std::function<bool()> check)
{
    boxes_.push_back({&box, std::move(check), box.text(), false});
}

EntryChecks::Box* EntryChecks::find(const QLineEdit& box)
{
    for (Box& b : boxes_) {
        if (b.box == &box) {
            return &b;
        }
    }
    return nullptr;
}

bool EntryChecks::run(Box& b)
{
    if (b.check()) {
        b.accepted = b.box->text();
        b.verified = true;
        return true;
    }
    return false;
}

bool EntryChecks::leave(QLineEdit& box)
{
    Box* b = find(box);
    if (b == nullptr || leavingForCancel(box)) {
        return true;
    }
    if (b->verified && box.text() == b->accepted) {
        // Nothing new to check: a field refused before may be left now.
        if (refused_ == &box) {
            refused_ = nullptr;
        }
        return true;
    }
    if (run(*b)) {
        return true;
    }
    refused_ = &box;
    return false;
}

void EntryChecks::refusedIn(QWidget& field)
{
    refused_ = &field;
}

void EntryChecks::acceptedIn(QWidget& field)
{
    if (refused_ == &field) {
        refused_ = nullptr;
    }
}

bool EntryChecks::readyForOk()
{
    refusedBox_ = nullptr;
    if (QWidget* refused = refused_) {
        refused_ = nullptr;
        const QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr && (focus == refused || refused->isAncestorOf(focus))) {
            // The press on OK made this field refuse; its message is out.
            return false;
        }
    }
    for (Box& b : boxes_) {
        if (b.box.isNull() || (b.verified && b.box->text() == b.accepted)) {
            continue;
        }
        if (!run(b)) {
            refusedBox_ = b.box;
            b.box->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

bool EntryChecks::leavingForCancel(const QWidget& field)
{
    const QWidget* focus = QApplication::focusWidget();
    const auto* button = qobject_cast<const QAbstractButton*>(focus);
    return button != nullptr && button->objectName() == QStringLiteral("CancelButton") &&
           button->window() == field.window();
}

} // namespace tarvek::forms

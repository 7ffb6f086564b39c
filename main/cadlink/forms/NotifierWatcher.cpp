/*
 * Ties the read notifiers of the Qt event loop to calls registered by descriptor: when one fires,
 * its descriptor number is looked up in the map that holds the notifier and the call together, and
 * that call runs on the thread of the loop.
 */
#include "main/cadlink/forms/NotifierWatcher.h"

#include <QSocketNotifier>

namespace tarvek::cadlink::forms {

NotifierWatcher::NotifierWatcher(QObject* parent) : QObject(parent) {}

NotifierWatcher::~NotifierWatcher()
{
    for (auto& [fd, entry] : watched_)
        delete entry.notifier;
}

void NotifierWatcher::Watch(int fd, std::function<void()> readable)
{
    // Watching a descriptor again replaces its earlier call. Without this the old notifier, which
    // has no parent, would be lost on overwriting the entry.
    Unwatch(fd);
    auto* notifier = new QSocketNotifier(static_cast<qintptr>(fd), QSocketNotifier::Read);
    connect(notifier, &QSocketNotifier::activated, this, [this, fd] { activated(fd); });
    watched_[fd] = Entry{notifier, std::make_shared<std::function<void()>>(std::move(readable))};
}

void NotifierWatcher::Unwatch(int fd)
{
    const auto found = watched_.find(fd);
    if (found == watched_.end())
        return;
    // It may be the notifier whose signal runs right now.
    found->second.notifier->setEnabled(false);
    found->second.notifier->deleteLater();
    watched_.erase(found);
}

void NotifierWatcher::activated(int fd)
{
    const auto found = watched_.find(fd);
    if (found == watched_.end())
        return;
    // The call may unwatch or re-watch its own descriptor.
    const std::shared_ptr<std::function<void()>> call = found->second.call;
    (*call)();
}

} // namespace tarvek::cadlink::forms

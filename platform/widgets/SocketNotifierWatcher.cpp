#include "platform/widgets/SocketNotifierWatcher.h"

#include <utility>

namespace tarvek::widgets {

SocketNotifierWatcher::SocketNotifierWatcher(QObject* parent) : QObject(parent) {}

SocketNotifierWatcher::~SocketNotifierWatcher()
{
    // The watcher may go inside one of its own calls (the program ending on
    // a command): the notifier whose signal runs must outlive it.
    for (auto* entries : {&watches_, &writable_}) {
        for (auto& [fd, entry] : *entries) {
            if (entry.notifier) {
                entry.notifier->setParent(nullptr);
                Retire(entry.notifier.data());
            }
        }
    }
}

void SocketNotifierWatcher::Retire(QSocketNotifier* notifier)
{
    if (notifier == nullptr)
        return;
    // Off before a new notifier for the same descriptor is made, deleted
    // later because the retired one may be the one whose signal runs now.
    notifier->setEnabled(false);
    notifier->deleteLater();
}

void SocketNotifierWatcher::Watch(int fd, std::function<void()> readable)
{
    if (fd < 0 || !readable)
        return;
    const auto found = watches_.find(fd);
    if (found != watches_.end()) {
        Retire(found->second.notifier.data());
        watches_.erase(found);
    }
    const std::uint64_t serial = nextSerial_++;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, fd, serial] { Activated(fd, serial); });
    watches_.emplace(fd, Entry{serial, notifier, std::make_shared<std::function<void()>>(std::move(readable))});
}

void SocketNotifierWatcher::Unwatch(int fd)
{
    const auto found = watches_.find(fd);
    if (found == watches_.end())
        return;
    Retire(found->second.notifier.data());
    watches_.erase(found);
}

void SocketNotifierWatcher::WatchWritableOnce(int fd, std::function<void()> writable)
{
    if (fd < 0 || !writable)
        return;
    UnwatchWritable(fd);
    const std::uint64_t serial = nextSerial_++;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, fd, serial] { ActivatedWritable(fd, serial); });
    writable_.emplace(fd, Entry{serial, notifier, std::make_shared<std::function<void()>>(std::move(writable))});
}

void SocketNotifierWatcher::UnwatchWritable(int fd)
{
    const auto found = writable_.find(fd);
    if (found == writable_.end())
        return;
    Retire(found->second.notifier.data());
    writable_.erase(found);
}

void SocketNotifierWatcher::ActivatedWritable(int fd, std::uint64_t serial)
{
    const auto found = writable_.find(fd);
    if (found == writable_.end() || found->second.serial != serial)
        return;
    // Once: the notifier goes before the call, which may arm a new one.
    const std::shared_ptr<std::function<void()>> writable = found->second.call;
    Retire(found->second.notifier.data());
    writable_.erase(found);
    (*writable)();
}

void SocketNotifierWatcher::Activated(int fd, std::uint64_t serial)
{
    const auto found = watches_.find(fd);
    if (found == watches_.end() || found->second.serial != serial)
        return;
    // The call may unwatch its descriptor; its copy lives until it returns.
    const std::shared_ptr<std::function<void()>> readable = found->second.call;
    (*readable)();
}

} // namespace tarvek::widgets

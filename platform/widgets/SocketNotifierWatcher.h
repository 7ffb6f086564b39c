#pragma once
// The local link's sockets watched by the Qt event loop: one read notifier a
// descriptor, and a write notifier while a sender waits for room. A call may unwatch its own descriptor and watch it
// again (the link's server does so around every callback); the old notifier is then switched off at once and deleted
// once the loop is back.

#include "platform/locallink/DescriptorWatcher.h"

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace tarvek::widgets {

class SocketNotifierWatcher final : public QObject, public locallink::DescriptorWatcher {
public:
    explicit SocketNotifierWatcher(QObject* parent = nullptr);
    ~SocketNotifierWatcher() override;

    void Watch(int fd, std::function<void()> readable) override;
    void Unwatch(int fd) override;
    void WatchWritableOnce(int fd, std::function<void()> writable) override;
    void UnwatchWritable(int fd) override;
    bool IsWatched(int fd) const { return watches_.count(fd) != 0; }

private:
    struct Entry {
        std::uint64_t serial = 0;
        QPointer<QSocketNotifier> notifier;
        std::shared_ptr<std::function<void()>> call;
    };
    void Activated(int fd, std::uint64_t serial);
    void ActivatedWritable(int fd, std::uint64_t serial);
    static void Retire(QSocketNotifier* notifier);

    std::map<int, Entry> watches_;
    std::map<int, Entry> writable_;
    std::uint64_t nextSerial_ = 1;
};

} // namespace tarvek::widgets

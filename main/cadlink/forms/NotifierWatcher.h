#pragma once
// The local link's descriptors watched by the program's event loop: one
// read notifier a descriptor, its call made whenever the descriptor has
// data or its peer has gone.

#include "platform/locallink/DescriptorWatcher.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

namespace tarvek::cadlink::forms {

class NotifierWatcher final : public QObject, public locallink::DescriptorWatcher {
public:
    explicit NotifierWatcher(QObject* parent = nullptr);
    ~NotifierWatcher() override;

    void Watch(int fd, std::function<void()> readable) override;
    void Unwatch(int fd) override;
    bool IsWatching(int fd) const { return watched_.count(fd) != 0; }

private:
    struct Entry {
        QSocketNotifier* notifier = nullptr;
        std::shared_ptr<std::function<void()>> call;
    };
    void activated(int fd);

    std::map<int, Entry> watched_;
};

} // namespace tarvek::cadlink::forms

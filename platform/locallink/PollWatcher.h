#pragma once
// A DescriptorWatcher over poll(2), for tests and for waits without an event
// loop: the calls run only while RunFor or RunUntil runs, on its thread.
// Calls may watch and unwatch descriptors, and may run the watcher again
// (a nested wait); a descriptor unwatched meanwhile is not called.

#include "platform/locallink/DescriptorWatcher.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace tarvek::locallink {

class PollWatcher final : public DescriptorWatcher {
public:
    void Watch(int fd, std::function<void()> readable) override;
    void Unwatch(int fd) override;
    void WatchWritableOnce(int fd, std::function<void()> writable) override;
    void UnwatchWritable(int fd) override;
    bool IsWatched(int fd) const { return watches_.count(fd) != 0; }
    bool IsWatchedWritable(int fd) const { return writable_.count(fd) != 0; }

    // Calls the readable descriptors' calls for `milliseconds` (0: those
    // readable now, once). Answers how many calls were made.
    int RunFor(int milliseconds);
    // Runs until `done` holds, at most `milliseconds`; answers `done`.
    bool RunUntil(const std::function<bool()>& done, int milliseconds);

private:
    struct Entry {
        std::uint64_t serial = 0;
        std::shared_ptr<std::function<void()>> call;
    };
    // One poll with the given time-out and the calls of what it found.
    int RunOnce(int timeoutMilliseconds);

    std::map<int, Entry> watches_;
    std::map<int, Entry> writable_;
    std::uint64_t nextSerial_ = 1;
};

} // namespace tarvek::locallink

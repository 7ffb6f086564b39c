#pragma once
// How the link learns that a socket has something to read: the program's
// event loop watches the descriptors (a Qt program through socket notifiers,
// platform/widgets), tests and waits without a loop through PollWatcher.

#include <functional>

namespace tarvek::locallink {

class DescriptorWatcher {
public:
    virtual ~DescriptorWatcher() = default;
    // Calls `readable` whenever `fd` has data or has been closed by the peer,
    // until Unwatch. Watching a descriptor again replaces its call.
    virtual void Watch(int fd, std::function<void()> readable) = 0;
    virtual void Unwatch(int fd) = 0;
    // Calls `writable` once, when `fd` has room to send again; the watch
    // ends with the call. A sender whose socket was full arms it so that
    // what waits goes out without waiting for the next frame in. A watcher
    // that cannot tell keeps the defaults; the link then sends what waits at
    // its next event or when it flushes.
    virtual void WatchWritableOnce(int fd, std::function<void()> writable)
    {
        (void)fd;
        (void)writable;
    }
    virtual void UnwatchWritable(int fd) { (void)fd; }
};

} // namespace tarvek::locallink

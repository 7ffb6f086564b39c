#include "platform/locallink/PollWatcher.h"

#include <poll.h>

#include <cerrno>
#include <chrono>
#include <utility>
#include <vector>

namespace tarvek::locallink {

void PollWatcher::Watch(int fd, std::function<void()> readable)
{
    if (fd < 0 || !readable)
        return;
    watches_[fd] = Entry{nextSerial_++, std::make_shared<std::function<void()>>(std::move(readable))};
}

void PollWatcher::Unwatch(int fd)
{
    watches_.erase(fd);
}

void PollWatcher::WatchWritableOnce(int fd, std::function<void()> writable)
{
    if (fd < 0 || !writable)
        return;
    writable_[fd] = Entry{nextSerial_++, std::make_shared<std::function<void()>>(std::move(writable))};
}

void PollWatcher::UnwatchWritable(int fd)
{
    writable_.erase(fd);
}

int PollWatcher::RunOnce(int timeoutMilliseconds)
{
    struct Polled {
        std::uint64_t readSerial = 0;
        std::uint64_t writeSerial = 0;
    };
    std::map<int, Polled> serials;
    for (const auto& [fd, entry] : watches_)
        serials[fd].readSerial = entry.serial;
    for (const auto& [fd, entry] : writable_)
        serials[fd].writeSerial = entry.serial;
    std::vector<pollfd> polled;
    polled.reserve(serials.size());
    for (const auto& [fd, serial] : serials) {
        const short events = static_cast<short>((serial.readSerial ? POLLIN : 0) | (serial.writeSerial ? POLLOUT : 0));
        polled.push_back(pollfd{fd, events, 0});
    }
    const int n = ::poll(polled.data(), polled.size(), timeoutMilliseconds);
    if (n <= 0)
        return 0;
    int calls = 0;
    for (const pollfd& p : polled) {
        if (p.revents == 0)
            continue;
        const Polled& serial = serials[p.fd];
        if (p.revents & POLLNVAL) {
            // Closed without being unwatched: it would be reported for ever.
            watches_.erase(p.fd);
            writable_.erase(p.fd);
            continue;
        }
        // Each call may unwatch (or watch anew) any descriptor: an entry is
        // called only while it is the one polled, and its copy lives until
        // the call returns.
        if (p.revents & (POLLOUT | POLLERR | POLLHUP)) {
            const auto found = writable_.find(p.fd);
            if (found != writable_.end() && found->second.serial == serial.writeSerial) {
                const std::shared_ptr<std::function<void()>> writable = found->second.call;
                writable_.erase(found);
                (*writable)();
                ++calls;
            }
        }
        if (p.revents & (POLLIN | POLLERR | POLLHUP)) {
            const auto found = watches_.find(p.fd);
            if (found != watches_.end() && found->second.serial == serial.readSerial) {
                const std::shared_ptr<std::function<void()>> readable = found->second.call;
                (*readable)();
                ++calls;
            }
        }
    }
    return calls;
}

int PollWatcher::RunFor(int milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds < 0 ? 0 : milliseconds);
    int calls = 0;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        calls += RunOnce(left > 0 ? static_cast<int>(left) : 0);
        if (left <= 0 || Clock::now() >= deadline)
            return calls;
    }
}

bool PollWatcher::RunUntil(const std::function<bool()>& done, int milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds < 0 ? 0 : milliseconds);
    for (;;) {
        if (done())
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return done();
        // Short rounds, so that a condition set by another thread is seen.
        RunOnce(static_cast<int>(left < 20 ? left : 20));
    }
}

} // namespace tarvek::locallink

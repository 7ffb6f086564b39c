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

int PollWatcher::RunOnce(int timeoutMilliseconds)
{
    std::vector<pollfd> polled;
    std::vector<std::uint64_t> serials;
    polled.reserve(watches_.size());
    for (const auto& [fd, entry] : watches_) {
        polled.push_back(pollfd{fd, POLLIN, 0});
        serials.push_back(entry.serial);
    }
    const int n = ::poll(polled.data(), polled.size(), timeoutMilliseconds);
    if (n <= 0)
        return 0;
    int calls = 0;
    for (std::size_t i = 0; i < polled.size(); ++i) {
        if (polled[i].revents == 0)
            continue;
        const auto found = watches_.find(polled[i].fd);
        // Unwatched or watched anew by an earlier call of this round.
        if (found == watches_.end() || found->second.serial != serials[i])
            continue;
        if (polled[i].revents & POLLNVAL) {
            // Closed without being unwatched: it would be reported for ever.
            watches_.erase(found);
            continue;
        }
        // The call may unwatch itself; its copy lives until it returns.
        const std::shared_ptr<std::function<void()>> readable = found->second.readable;
        (*readable)();
        ++calls;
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

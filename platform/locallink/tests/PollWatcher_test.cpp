/*
 * Drives the poll loop with real pipes, so readiness comes from the kernel and not from a stub.
 * The tests put a byte in the write end, run the watcher and check which calls were made, recorded
 * as the pipe's letter plus the byte taken. Between them they cover read watches, one-shot
 * writable watches, and changes made to the watch list from inside a call. A call has to take its
 * byte, or its pipe stays readable for the next round.
 */
#include "platform/locallink/PollWatcher.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace tarvek::locallink {
namespace {

// A pipe whose read end is watched.
struct PollTestPipe {
    PollTestPipe() { EXPECT_EQ(::pipe(fds), 0); }
    ~PollTestPipe()
    {
        for (int fd : fds)
            if (fd >= 0)
                ::close(fd);
    }
    void Put(char c) { EXPECT_EQ(::write(fds[1], &c, 1), 1); }
    char Take()
    {
        char c = 0;
        EXPECT_EQ(::read(fds[0], &c, 1), 1);
        return c;
    }
    // -1 marks an end that is not open; the destructor skips it.
    int fds[2] = {-1, -1};
};

TEST(PollWatcher, CallsOnlyWhatIsReadableAndStopsCallingAfterUnwatch)
{
    PollWatcher watcher;
    PollTestPipe a, b;
    std::vector<std::string> calls;
    watcher.Watch(a.fds[0], [&] { calls.push_back(std::string("a") + a.Take()); });
    watcher.Watch(b.fds[0], [&] { calls.push_back(std::string("b") + b.Take()); });
    EXPECT_EQ(watcher.RunFor(0), 0);
    b.Put('1');
    EXPECT_EQ(watcher.RunFor(0), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"b1"});

    a.Put('2');
    // The byte '2' is still in the pipe here, so the 0 below comes from the unwatch and not from a
    // lack of data.
    watcher.Unwatch(a.fds[0]);
    EXPECT_EQ(watcher.RunFor(0), 0);
    // Watching again replaces the call.
    watcher.Watch(b.fds[0], [&] { calls.push_back(std::string("B") + b.Take()); });
    b.Put('3');
    EXPECT_TRUE(watcher.RunUntil([&] { return calls.size() == 2; }, 1000));
    EXPECT_EQ(calls.back(), "B3");
}

TEST(PollWatcher, ACallMayUnwatchOthersRunTheLoopAgainOrCloseItsDescriptor)
{
    PollWatcher watcher;
    PollTestPipe a, b, c;
    std::vector<std::string> calls;
    // a unwatches b in the round both are readable: b is not called.
    watcher.Watch(a.fds[0], [&] {
        // The byte is taken before the nested wait, so a is no longer readable while that wait
        // polls.
        calls.push_back(std::string("a") + a.Take());
        watcher.Unwatch(b.fds[0]);
        // A nested wait serves c while a is being called.
        c.Put('c');
        watcher.RunUntil([&] { return calls.back() == "cc"; }, 1000);
    });
    watcher.Watch(b.fds[0], [&] { calls.push_back(std::string("b") + b.Take()); });
    watcher.Watch(c.fds[0], [&] { calls.push_back(std::string("c") + c.Take()); });
    a.Put('1');
    b.Put('2');
    watcher.RunFor(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "cc"}));

    // A descriptor closed while watched is dropped instead of reported for
    // ever.
    ::close(c.fds[0]);
    const int closed = c.fds[0];
    // Without this the destructor would close the same number a second time.
    c.fds[0] = -1;
    watcher.RunFor(0);
    EXPECT_FALSE(watcher.IsWatched(closed));
}

TEST(PollWatcher, AWritableWatchIsCalledOnceWhenThereIsRoom)
{
    PollWatcher watcher;
    PollTestPipe pipe;
    int calls = 0;
    watcher.WatchWritableOnce(pipe.fds[1], [&] { ++calls; });
    EXPECT_TRUE(watcher.IsWatchedWritable(pipe.fds[1]));
    watcher.RunFor(0);
    // The pipe still has room in this second round, so a count of 1 shows that the first call
    // ended the watch.
    watcher.RunFor(0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(watcher.IsWatchedWritable(pipe.fds[1]));

    watcher.WatchWritableOnce(pipe.fds[1], [&] { ++calls; });
    watcher.UnwatchWritable(pipe.fds[1]);
    watcher.RunFor(0);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace tarvek::locallink

#include "main/cadlink/forms/NotifierWatcher.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

namespace tarvek::cadlink::forms {
namespace {

class NotifierWatcherPair : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds), 0); }
    void TearDown() override
    {
        for (int& fd : fds) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    // Runs the event loop until `done` or a bounded number of rounds.
    template <class Done> void spin(Done done)
    {
        for (int i = 0; i < 200 && !done(); ++i)
            QTest::qWait(5);
    }
    int fds[2] = {-1, -1};
    NotifierWatcher watcher;
};

TEST_F(NotifierWatcherPair, CallsWhenDataArrivesAndStopsWhenUnwatched)
{
    int calls = 0;
    char byte = 0;
    watcher.Watch(fds[0], [&] {
        ++calls;
        ASSERT_EQ(::read(fds[0], &byte, 1), 1);
    });
    ASSERT_EQ(::write(fds[1], "a", 1), 1);
    spin([&] { return calls == 1; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(byte, 'a');
    watcher.Unwatch(fds[0]);
    EXPECT_FALSE(watcher.IsWatching(fds[0]));
    ASSERT_EQ(::write(fds[1], "b", 1), 1);
    QTest::qWait(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(NotifierWatcherPair, TheCallMayUnwatchItsOwnDescriptor)
{
    int calls = 0;
    watcher.Watch(fds[0], [&] {
        ++calls;
        watcher.Unwatch(fds[0]);
    });
    ::close(fds[1]);
    fds[1] = -1;
    spin([&] { return calls > 0; });
    QTest::qWait(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(NotifierWatcherPair, WatchingAgainReplacesTheCall)
{
    int first = 0;
    int second = 0;
    char byte = 0;
    watcher.Watch(fds[0], [&] { ++first; });
    watcher.Watch(fds[0], [&] {
        ++second;
        ASSERT_EQ(::read(fds[0], &byte, 1), 1);
    });
    ASSERT_EQ(::write(fds[1], "c", 1), 1);
    spin([&] { return second == 1; });
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

} // namespace
} // namespace tarvek::cadlink::forms

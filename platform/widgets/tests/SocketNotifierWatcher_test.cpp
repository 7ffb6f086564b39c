#include "platform/widgets/SocketNotifierWatcher.h"

#include "platform/locallink/LocalDdeClient.h"
#include "platform/locallink/LocalDdeServer.h"

#include "testsupport/ScratchDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

namespace tarvek::widgets {
namespace {

// Runs the event loop until `done` holds or two seconds have gone.
bool NotifierTestRunUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

struct NotifierTestPipe {
    NotifierTestPipe() { EXPECT_EQ(::pipe(fds), 0); }
    ~NotifierTestPipe()
    {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    void Put(char c) { EXPECT_EQ(::write(fds[1], &c, 1), 1); }
    char Take()
    {
        char c = 0;
        EXPECT_EQ(::read(fds[0], &c, 1), 1);
        return c;
    }
    int fds[2] = {-1, -1};
};

TEST(SocketNotifierWatcher, CallsWhileWatchedAndACallMayWatchItsDescriptorAnew)
{
    SocketNotifierWatcher watcher;
    NotifierTestPipe pipe;
    std::string calls;
    std::function<void()> call = [&] {
        calls.push_back(pipe.Take());
        // What the link's server does around its callback.
        watcher.Unwatch(pipe.fds[0]);
        watcher.Watch(pipe.fds[0], call);
    };
    watcher.Watch(pipe.fds[0], call);
    pipe.Put('a');
    ASSERT_TRUE(NotifierTestRunUntil([&] { return calls == "a"; }));
    pipe.Put('b');
    ASSERT_TRUE(NotifierTestRunUntil([&] { return calls == "ab"; }));

    watcher.Unwatch(pipe.fds[0]);
    EXPECT_FALSE(watcher.IsWatched(pipe.fds[0]));
    pipe.Put('c');
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(calls, "ab");

    // Room to write: called once, and again only when armed again.
    int writable = 0;
    watcher.WatchWritableOnce(pipe.fds[1], [&] { ++writable; });
    ASSERT_TRUE(NotifierTestRunUntil([&] { return writable == 1; }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(writable, 1);
    watcher.WatchWritableOnce(pipe.fds[1], [&] { ++writable; });
    watcher.UnwatchWritable(pipe.fds[1]);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(writable, 1);
}

TEST(SocketNotifierWatcher, MayBeDestroyedInsideItsOwnCall)
{
    NotifierTestPipe pipe;
    auto* watcher = new SocketNotifierWatcher;
    bool called = false;
    watcher->Watch(pipe.fds[0], [&] {
        called = true;
        delete watcher; // the program ending on a command
        watcher = nullptr;
    });
    pipe.Put('x');
    ASSERT_TRUE(NotifierTestRunUntil([&] { return called; }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(watcher, nullptr);
}

TEST(SocketNotifierWatcher, TheLinksServerAnswersThroughTheEventLoop)
{
    ::tarvek::test_support::ScratchDir scratch;
    const locallink::LinkPeerOptions options{locallink::LinkPlace{scratch.path(), {}}, std::nullopt};
    SocketNotifierWatcher watcher;
    locallink::LocalDdeServer server(watcher, options);
    std::vector<locallink::DdeTransactionType> seen;
    int depth = 0;
    int deepest = 0;
    ASSERT_TRUE(server.Initialize(
        [&](const locallink::DdeTransaction& t) -> locallink::DdeAnswer {
            seen.push_back(t.Type);
            ++depth;
            deepest = std::max(deepest, depth);
            if (t.Type == locallink::DdeTransactionType::Execute) {
                // A modal window's loop inside the callback.
                QEventLoop loop;
                QTimer::singleShot(50, &loop, &QEventLoop::quit);
                loop.exec();
            }
            --depth;
            if (t.Type == locallink::DdeTransactionType::Request)
                return {locallink::kDdeTrue, std::string("答え")};
            return {locallink::kDdeTrue, std::nullopt};
        },
        nullptr));
    ASSERT_TRUE(server.RegisterService("TarvekServer"));

    std::atomic<bool> finished{false};
    std::uint32_t executed = 0;
    std::string answer;
    std::thread client([&] {
        locallink::LocalDdeClient dde(options);
        if (dde.Connect("TarvekServer", "TarvekTopic")) {
            executed = dde.Execute("FOREGROUND");
            dde.Request("PRICE_RESULT", &answer);
            dde.Disconnect();
        }
        finished = true;
    });
    const bool done = NotifierTestRunUntil(
        [&] { return finished && !seen.empty() && seen.back() == locallink::DdeTransactionType::Disconnect; });
    client.join();
    ASSERT_TRUE(done);
    EXPECT_EQ(executed, locallink::kDdeTrue);
    EXPECT_EQ(answer, "答え");
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(seen, (std::vector<locallink::DdeTransactionType>{
                        locallink::DdeTransactionType::Connect, locallink::DdeTransactionType::Execute,
                        locallink::DdeTransactionType::Request, locallink::DdeTransactionType::Disconnect}));
    EXPECT_EQ(server.ConversationCount(), 0u);
}

} // namespace
} // namespace tarvek::widgets

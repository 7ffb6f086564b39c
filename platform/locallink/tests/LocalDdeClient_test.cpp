/*
 * The DDE client is run against a real server through a socket in a scratch folder: whole
 * conversations, late answers, refused connects, a server that goes away, and a server probing for
 * another. The server and its poll watcher live on a background thread, because the client's calls
 * block the test's thread until an answer comes or the wait runs out. What the server saw and the
 * tasks meant for it cross between the threads under one mutex.
 */
#include "platform/locallink/LocalDdeClient.h"

#include "platform/locallink/LocalDdeServer.h"
#include "platform/locallink/PollWatcher.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvek::locallink {
namespace {

using ::tarvek::test_support::ScratchDir;
using DdeClientTestType = DdeTransactionType;

// A server on a thread of its own, so that the client's waits have someone
// to answer them. The callback runs on the server's thread; `Seen` copies
// what it was given.
class DdeClientTestServer {
public:
    using Answer = std::function<DdeAnswer(const DdeTransaction&, LocalDdeServer&)>;

    // Returns after Run has tried to register the service, so Registered() is settled and a client
    // may connect at once. Waiting with a predicate also covers a thread that signals before the
    // wait begins.
    DdeClientTestServer(LinkPlace folder, Answer answer) : answer_(std::move(answer))
    {
        thread_ = std::thread([this, folder] { Run(folder); });
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return started_; });
    }
    // The loop ends after its current round, and Run then destroys the server and the watcher on
    // the thread that used them. An Answer still blocked at this point would hold up the join.
    ~DdeClientTestServer()
    {
        stop_ = true;
        thread_.join();
    }
    bool Registered() const { return registered_; }
    std::vector<DdeTransaction> Seen()
    {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    // Waits (on the test's thread) until the server has seen `count`
    // transactions.
    bool WaitSeen(std::size_t count)
    {
        // True as soon as enough transactions are in, false after three seconds without them.
        // Needed where the client does not wait for the server, as with the Disconnect at the end
        // of a conversation.
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(3), [&] { return seen_.size() >= count; });
    }
    // Runs `task` on the server's thread before its next round.
    void Post(std::function<void(LocalDdeServer&)> task)
    {
        // The server is not touched from the test's thread: the task is queued here and Run picks
        // it up after its current RunFor.
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }

private:
    void Run(const LinkPlace& folder)
    {
        // Declared before `server`, which refers to it and is therefore destroyed first.
        PollWatcher watcher;
        LocalDdeServer server(watcher, LinkPeerOptions{folder, std::nullopt});
        server.Initialize(
            [&](const DdeTransaction& transaction) {
                {
                    // Recorded before answering, so a client that holds its answer can rely on the
                    // transaction being in `seen_`. The lock ends before `answer_` runs: an answer
                    // may block, or call PostAdvise, which enters this callback again on the same
                    // thread and would deadlock on `mutex_`.
                    std::lock_guard lock(mutex_);
                    seen_.push_back(transaction);
                }
                changed_.notify_all();
                return answer_(transaction, server);
            },
            nullptr);
        // Set before `started_`, so the constructor cannot return with this still undecided.
        registered_ = server.RegisterService("TarvekServer");
        {
            // Changed under the mutex so that the notification cannot fall between the
            // constructor's check of `started_` and its going to sleep.
            std::lock_guard lock(mutex_);
            started_ = true;
        }
        changed_.notify_all();
        while (!stop_) {
            std::vector<std::function<void(LocalDdeServer&)>> tasks;
            {
                std::lock_guard lock(mutex_);
                // Taken out under the lock and run without it, since a task may cause callbacks
                // that need `mutex_`.
                tasks.swap(tasks_);
            }
            for (auto& task : tasks)
                task(server);
            watcher.RunFor(10);
        }
    }

    Answer answer_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;
    std::atomic<bool> registered_{false};
    std::atomic<bool> stop_{false};
    std::vector<DdeTransaction> seen_;
    std::vector<std::function<void(LocalDdeServer&)>> tasks_;
};

class DdeClientFixture : public ::testing::Test {
protected:
    LinkPeerOptions Options() const { return LinkPeerOptions{LinkPlace{scratch_.path(), {}}, std::nullopt}; }
    LinkPlace Folder() const { return LinkPlace{scratch_.path(), {}}; }
    ScratchDir scratch_;
};

TEST_F(DdeClientFixture, AConversationRunsEveryTransactionAndTakesAdviseData)
{
    DdeClientTestServer server(Folder(), [](const DdeTransaction& t, LocalDdeServer& s) -> DdeAnswer {
        switch (t.Type) {
        case DdeClientTestType::Execute:
            // Compares the beginning only, because the data carries a closing zero byte and would
            // not equal the bare command.
            return {t.Data.rfind("SET_TENDON", 0) == 0 ? kDdeTrue : kDdeFalse, std::nullopt};
        case DdeClientTestType::Poke:
            // The reply goes out on the item's loop before the poke is
            // answered, as the DDE window does.
            s.PostAdvise(t.Topic, "SET_TENDON");
            return {kDdeTrue, std::nullopt};
        case DdeClientTestType::AdviseRequest:
            return {kDdeTrue, std::string("ＰＣ鋼より線 , 工法 , 規格 , 呼び名 , 1500")};
        case DdeClientTestType::Request:
            return {kDdeFalse, std::nullopt};
        default:
            return {kDdeTrue, std::nullopt};
        }
    });
    ASSERT_TRUE(server.Registered());
    LocalDdeClient client(Options());
    std::string why;
    ASSERT_TRUE(client.Connect("TarvekServer", "TarvekTopic", &why)) << why;
    EXPECT_EQ(client.Execute("SET_TENDON"), kDdeTrue);
    EXPECT_EQ(client.Execute("UNKNOWN"), kDdeFalse);
    EXPECT_EQ(client.StartAdvise("SET_TENDON"), kDdeTrue);
    // Starting a loop brings no data by itself; that takes a posting.
    EXPECT_FALSE(client.HasAdviseData());
    // The callback posts the advise before it returns the poke's answer, so the client meets the
    // data frame first and has to set it aside while it goes on waiting.
    EXPECT_EQ(client.Poke("SET_TENDON", "鋼材,工法,規格,呼び名,"), kDdeTrue);
    const std::optional<DdeAdviseData> data = client.NextAdviseData();
    ASSERT_TRUE(data.has_value()) << "read while waiting for the poke's answer";
    EXPECT_EQ(data->Item, "SET_TENDON");
    EXPECT_EQ(data->Data, "ＰＣ鋼より線 , 工法 , 規格 , 呼び名 , 1500");
    EXPECT_FALSE(client.NextAdviseData().has_value());
    std::string text = "unchanged";
    EXPECT_EQ(client.Request("TENDON_KIKAKU", &text), kDdeFalse);
    // A refused request leaves the caller's string as it was.
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(client.StopAdvise("SET_TENDON"), kDdeTrue);
    client.Disconnect();
    EXPECT_FALSE(client.IsConnected());
    // Nine are the connect, two executes, the advise start, the poke, the advise request it
    // causes, the request, the advise stop and the disconnect.
    ASSERT_TRUE(server.WaitSeen(9));
    const std::vector<DdeTransaction> seen = server.Seen();
    std::vector<DdeClientTestType> types;
    for (const DdeTransaction& t : seen)
        types.push_back(t.Type);
    // AdviseRequest stands after Poke because it is made from inside the poke's callback, which
    // had been recorded already.
    EXPECT_EQ(types, (std::vector<DdeClientTestType>{
                         DdeClientTestType::Connect, DdeClientTestType::Execute, DdeClientTestType::Execute,
                         DdeClientTestType::AdviseStart, DdeClientTestType::Poke, DdeClientTestType::AdviseRequest,
                         DdeClientTestType::Request, DdeClientTestType::AdviseStop, DdeClientTestType::Disconnect}));
    // `sizeof` counts the literal's own closing zero, so the expected data is the text plus one
    // zero byte.
    EXPECT_EQ(seen[4].Data, std::string("鋼材,工法,規格,呼び名,\0", sizeof("鋼材,工法,規格,呼び名,")));
}

TEST_F(DdeClientFixture, AnAnswerAfterTheWaitIsNotTakenForTheNextOne)
{
    // Declared before the server, so the gate outlives the thread whose callback holds references
    // to it.
    std::mutex gate;
    std::condition_variable opened;
    bool open = false;
    DdeClientTestServer server(Folder(), [&](const DdeTransaction& t, LocalDdeServer&) -> DdeAnswer {
        // Blocks the server's whole thread, so later frames stay unread until the gate opens.
        if (t.Type == DdeClientTestType::Execute) {
            // Answers only once the client has given up waiting.
            std::unique_lock lock(gate);
            opened.wait(lock, [&] { return open; });
            return {kDdeTrue, std::nullopt};
        }
        if (t.Type == DdeClientTestType::Request)
            return {kDdeTrue, std::string("the request's own")};
        return {kDdeTrue, std::nullopt};
    });
    LocalDdeClient client(Options());
    ASSERT_TRUE(client.Connect("TarvekServer", "TarvekTopic"));
    // A missing answer gives the same result as a refusal; IsConnected is what tells the two apart
    // here.
    EXPECT_EQ(client.Execute("JUNBI_GAISAN_KOHI"), kDdeFalse) << "no answer within the second";
    EXPECT_TRUE(client.IsConnected()) << "a slow server is not a broken one";
    {
        std::lock_guard lock(gate);
        open = true;
    }
    opened.notify_all();
    // The execute's acknowledgement comes first now and is dropped; the
    // request gets its own answer.
    std::string text;
    EXPECT_EQ(client.Request("PRICE_RESULT", &text), kDdeTrue);
    EXPECT_EQ(text, "the request's own");
    // A further transaction shows that answers stay paired after the late one was dropped.
    EXPECT_EQ(client.Poke("GAISAN_KOHI", "x"), kDdeTrue);
}

TEST_F(DdeClientFixture, ConnectFailsWithoutAServerOrWhenRefused)
{
    // One client goes through all the failed connects and succeeds at the end, so a failed Connect
    // must leave it fit for another try.
    LocalDdeClient client(Options());
    std::string why;
    EXPECT_FALSE(client.Connect("TarvekServer", "TarvekTopic", &why)) << "nobody serves yet";
    EXPECT_NE(why, "");
    // Such a name would lead out of the link folder, so it is refused as a service name.
    EXPECT_FALSE(client.Connect("../x", "TarvekTopic", &why));

    DdeClientTestServer server(Folder(), [](const DdeTransaction& t, LocalDdeServer&) -> DdeAnswer {
        return {t.Topic == "TarvekTopic" ? kDdeTrue : kDdeFalse, std::nullopt};
    });
    EXPECT_FALSE(client.Connect("TarvekServer", "OtherTopic", &why));
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(client.Execute("X"), kDdeFalse) << "nothing runs unconnected";

    // A client that expects another user takes this server for a stranger's.
    LocalDdeClient wary(LinkPeerOptions{Folder(), ::getuid() + 1});
    EXPECT_FALSE(wary.Connect("TarvekServer", "TarvekTopic", &why));

    EXPECT_TRUE(client.Connect("TarvekServer", "TarvekTopic", &why)) << why;
}

TEST_F(DdeClientFixture, TheServersEndEndsTheConversation)
{
    DdeClientTestServer server(Folder(), [](const DdeTransaction&, LocalDdeServer&) {
        return DdeAnswer{kDdeTrue, {}};
    });
    LocalDdeClient client(Options());
    ASSERT_TRUE(client.Connect("TarvekServer", "TarvekTopic"));
    // Uninitialize has to run on the server's own thread, while the client sits idle with no
    // transaction under way.
    server.Post([](LocalDdeServer& s) { s.Uninitialize(); });
    // Up to 300 rounds of 10 ms, about three seconds. Pump lets the client notice the closed
    // conversation without sending anything.
    for (int i = 0; i < 300 && client.IsConnected(); ++i) {
        client.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(client.Execute("FOREGROUND"), kDdeFalse);
}

TEST_F(DdeClientFixture, OtherServerAnswersOnlyWhenALiveServerAcceptsTheConversation)
{
    // The test does not run this watcher itself: OtherServerAnswers has to come to its result
    // within the call.
    PollWatcher watcher;
    LocalDdeServer probe(watcher, Options());
    ASSERT_TRUE(probe.Initialize([](const DdeTransaction&) { return DdeAnswer{kDdeTrue, {}}; }, nullptr));
    EXPECT_FALSE(probe.OtherServerAnswers("TarvekServer", "TarvekTopic"));
    {
        DdeClientTestServer server(Folder(), [](const DdeTransaction& t, LocalDdeServer&) -> DdeAnswer {
            return {t.Topic == "TarvekTopic" ? kDdeTrue : kDdeFalse, std::nullopt};
        });
        EXPECT_TRUE(probe.OtherServerAnswers("TarvekServer", "TarvekTopic"));
        EXPECT_FALSE(probe.OtherServerAnswers("TarvekServer", "OtherTopic"));
        // The probe's conversation was opened and ended again.
        ASSERT_TRUE(server.WaitSeen(3));
        const std::vector<DdeTransaction> seen = server.Seen();
        EXPECT_EQ(seen[0].Type, DdeClientTestType::Connect);
        EXPECT_EQ(seen[1].Type, DdeClientTestType::Disconnect);
    }
    EXPECT_FALSE(probe.OtherServerAnswers("TarvekServer", "TarvekTopic")) << "its file went with it";
}

} // namespace
} // namespace tarvek::locallink

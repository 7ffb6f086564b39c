/*
 * Plays both ends of the local link inside one process: a helper thread polls presence listeners
 * and, if asked, a conversation server, while the test thread makes the client calls. Both ends
 * are given the same scratch folder, new for each test, which is how they find each other. Window
 * queries and mail go through the link installed in a ProgramServices scope, whereas the DDE
 * client takes its link options directly. What the peers see is recorded under a mutex and read
 * back by the test thread. Replies cross threads, so the tests poll with a bound where a result
 * may come late.
 */
#include "platform/cadhost/engine/LocalPeerLink.h"
#include "platform/cadhost/engine/PeerLink.h"
#include "platform/cadhost/engine/ProgramServices.h"

#include "platform/locallink/LinkPresence.h"
#include "platform/locallink/LocalDdeServer.h"
#include "platform/locallink/PollWatcher.h"
#include "platform/locallink/clsMailslot.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tarvek::cad {
namespace {

using locallink::DdeTransaction;
using locallink::DdeTransactionType;
using ::tarvek::test_support::ScratchDir;

// The other programs of the user, on a thread of their own: their presence
// listeners and, when asked for, TARVEK14's conversation server.
class PeerLinkTestPeers {
public:
    struct Presence {
        std::string program;
        pid_t pid;
        std::vector<std::string> titles;
    };
    using Answer = std::function<locallink::DdeAnswer(const DdeTransaction&)>;

    // Returns only after the listeners are started and any service is registered, so a test may
    // query the peers on its next line without a race.
    PeerLinkTestPeers(const locallink::LinkPlace& folder, std::vector<Presence> presences, Answer answer = {})
        : answer_(std::move(answer))
    {
        // The thread holds a reference to this local. That is sound because its last use is the
        // store of true, and the constructor does not return before it has seen that value.
        std::atomic<bool> ready{false};
        thread_ = std::thread([this, folder, presences, &ready] {
            // Declared ahead of the listeners and the server, which are both built on it, so that
            // it is destroyed after them when the thread ends.
            locallink::PollWatcher watcher;
            const locallink::LinkPeerOptions options{folder, std::nullopt};
            std::vector<std::unique_ptr<locallink::PresenceListener>> listeners;
            for (const Presence& p : presences) {
                listeners.push_back(std::make_unique<locallink::PresenceListener>(watcher, options));
                const std::vector<std::string> titles = p.titles;
                // Each callback owns a copy of the titles, so it does not depend on the loop
                // variable. The second one records the fragment it was asked to raise and accepts
                // by returning true.
                listeners.back()->Start(
                    p.program, p.pid, [titles] { return titles; },
                    [this, titles](const std::string& fragment) {
                        std::lock_guard lock(mutex_);
                        raised_.push_back(fragment);
                        return true;
                    });
            }
            locallink::LocalDdeServer server(watcher, options);
            if (answer_) {
                server.Initialize(
                    [this](const DdeTransaction& t) {
                        {
                            // The inner block gives the mutex back before answer_ runs, so an
                            // answer of any length does not hold up Raised() or Seen().
                            std::lock_guard lock(mutex_);
                            seen_.push_back(t.Type);
                            // Only a flag is set here. The advice is posted from the loop below,
                            // after this handler has returned, so the client's start request is
                            // answered before the data is announced.
                            if (t.Type == DdeTransactionType::AdviseStart)
                                postPending_ = true;
                        }
                        return answer_(t);
                    },
                    nullptr);
                server.RegisterService("TarvekServer");
            }
            ready = true;
            while (!stop_) {
                // Short turns keep the destructor's wait short, since stop_ is looked at only
                // between them.
                watcher.RunFor(10);
                bool post = false;
                {
                    // The swap takes the request and clears it in one locked step, so one start
                    // gives one post. The post itself is made outside the lock, because the
                    // server's callback locks the same mutex, and std::mutex must not be locked
                    // twice by one thread.
                    std::lock_guard lock(mutex_);
                    std::swap(post, postPending_);
                }
                // The chooser's reply, some time after the loop started.
                if (post)
                    server.PostAdvise("TarvekTopic", "SET_TENDON");
            }
        });
        while (!ready)
            std::this_thread::yield();
    }
    ~PeerLinkTestPeers()
    {
        // The flag has to be set before the join, as nothing else ends the loop. Joining here also
        // keeps the members alive for as long as the thread uses them.
        stop_ = true;
        thread_.join();
    }
    std::vector<std::string> Raised()
    {
        std::lock_guard lock(mutex_);
        return raised_;
    }
    std::vector<DdeTransactionType> Seen()
    {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    Answer answer_;
    // The thread is started in the constructor's body, not in the initializer list, so the members
    // declared after this one are already built when it first reads them.
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> raised_;
    std::vector<DdeTransactionType> seen_;
    // Guarded by mutex_, like the two lists above.
    bool postPending_ = false;
};

class LocalPeerLinkFixture : public ::testing::Test {
protected:
    locallink::LinkPlace Folder() const { return locallink::LinkPlace{scratch_.path(), {}}; }
    locallink::LinkPeerOptions Options() const { return locallink::LinkPeerOptions{Folder(), std::nullopt}; }
    ScratchDir scratch_;
};

TEST_F(LocalPeerLinkFixture, TheWindowQueriesAskThePeersButNotThisProgram)
{
    // The same process id is given to the third presence and to the link, which is why the title
    // "DROVA5" counts 0 below although a listener shows it.
    const pid_t own = 555;
    PeerLinkTestPeers peers(Folder(), {
                                          {"TARVEK14", 101, {"TARVEK Version14"}},
                                          {"TARVEK14", 102, {"TARVEK Version 14.0", "数量計算の条件"}},
                                          {"DROVA5", own, {"DROVA5 - TARVEK link"}},
                                      });
    ScratchDir data;
    ProgramServices services(data.path(), data.path());
    services.SetLink(std::make_unique<LocalPeerLink>(Options(), own));
    const ProgramServices::Scope scope(services);

    struct Row {
        const char* title;
        int count;
        PeerWindow window;
    };
    // A window value holds the process id above the low 16 bits and the title's place, counted
    // from 1, in them. "数量計算" is the second title of process 102, so it gives (102 << 16) | 2.
    // "TARVEK Version 14" misses process 101, whose title has no blank before the 14.
    const Row rows[] = {
        {"TARVEK", 2, (PeerWindow{101} << 16) | 1},
        {"TARVEK Version 14", 1, (PeerWindow{102} << 16) | 1},
        {"数量計算", 1, (PeerWindow{102} << 16) | 2},
        {"DROVA5", 0, 0},
        {"AutoCAD", 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(IsExistSpecificWindowCount(row.title), row.count) << row.title;
        EXPECT_EQ(IsExistSpecificWindow(row.title), row.window) << row.title;
    }
    EXPECT_EQ(ForeGroundSpecificWindow("TARVEK Version", ""), 1);
    EXPECT_EQ(ForeGroundSpecificWindow("AutoCAD", ""), 0);
    EXPECT_EQ(peers.Raised(), std::vector<std::string>{"TARVEK Version"}) << "asked of the first peer showing it";
}

TEST_F(LocalPeerLinkFixture, TheMailSlotMessageReachesTheSlotOnlyWhileItIsOpen)
{
    ScratchDir data;
    ProgramServices services(data.path(), data.path());
    services.SetLink(std::make_unique<LocalPeerLink>(Options()));
    const ProgramServices::Scope scope(services);
    CMailSlot sender;
    EXPECT_EQ(sender.SendData(_GetDirName(), "DROVA5_XML", "/opt/tarvek/tmpDR5.xml"), 0) << "no slot yet";

    locallink::clsMailslot slot(Options());
    ASSERT_TRUE(slot.SlotOpen(kTarvekMailSlot));
    EXPECT_EQ(sender.SendData(_GetDirName(), "DROVA5_XML", "/opt/tarvek/tmpDR5.xml"), 1);
    std::vector<std::uint8_t> bytes;
    std::int32_t size = 0;
    ASSERT_EQ(slot.ReadData(bytes, size), 0);
    const std::string expected = EncodeMailSlotMessage("DROVA5_XML", "/opt/tarvek/tmpDR5.xml");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
    // The counts take 4 bytes each and the texts 2 bytes a character: 10 characters make 20 bytes,
    // 22 characters make 44, and the whole is 72.
    EXPECT_EQ(size, 4 + 20 + 4 + 44);

    // The slot is still open, so the size alone decides. 40000 characters would fit as single
    // bytes, but they encode to 80000 bytes, past the limit of 65536.
    EXPECT_EQ(sender.SendData(_GetDirName(), "DROVA5_XML", std::string(40000, 'a')), 0)
        << "a message over 64 KiB is not sent";
}

TEST_F(LocalPeerLinkFixture, TheTendonConversationRunsAsTheAnchorPlanHoldsIt)
{
    // Runs on the peers' thread and captures nothing. It accepts one topic, gives the reply text
    // when the advice data is asked for, and agrees to everything else.
    PeerLinkTestPeers peers(Folder(), {}, [](const DdeTransaction& t) -> locallink::DdeAnswer {
        switch (t.Type) {
        case DdeTransactionType::Connect:
            return {t.Topic == "TarvekTopic" ? locallink::kDdeTrue : locallink::kDdeFalse, std::nullopt};
        case DdeTransactionType::AdviseRequest:
            return {locallink::kDdeTrue, std::string("鋼材 , 工法 , 規格 , 呼び名 , 1500 , 0 , 0 , 0 , 135")};
        default:
            return {locallink::kDdeTrue, std::nullopt};
        }
    });
    CDDEOperations dde;
    dde.SetLinkOptions(Options());
    const char* names[] = {"TarvekServerApp", "TarvekServerClass", "TarvekServer", "TarvekTopic", "TarvekRequest"};
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(dde.SetDDEName(CDDEOperations::kFirstServerName + i, names[i]), 1);
    dde.SetDDEName(0, "SET_TENDON");
    dde.SetDDEName(1, "APPLI_END");

    ASSERT_EQ(dde.DDEinitiate(), 1);
    EXPECT_EQ(dde.callDDEexecute("SET_TENDON"), 1);
    EXPECT_EQ(dde.callDDEpoke("SET_TENDON", "鋼材,工法,規格,呼び名,"), 1);
    std::string buffer;
    EXPECT_EQ(dde.callDDEstartadvice("SET_TENDON", buffer), 1);
    int flag = 0;
    // The reply is announced from the other thread, so the flag is polled, for about 3 seconds at
    // most.
    for (int i = 0; i < 300 && flag == 0; ++i) {
        flag = dde.GetAdviceFlag();
        if (flag == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(flag, 1);
    std::string reply;
    EXPECT_EQ(dde.callDDEgetadvice(reply), 1);
    EXPECT_EQ(reply, "鋼材 , 工法 , 規格 , 呼び名 , 1500 , 0 , 0 , 0 , 135");
    EXPECT_EQ(dde.GetAdviceFlag(), 0) << "taken";
    EXPECT_EQ(dde.callDDEstopadvice("SET_TENDON"), 1);
    dde.DDEterminate();
    EXPECT_EQ(dde.callDDEexecute("SET_TENDON"), 0) << "ended";
    // The peer may handle the disconnect after DDEterminate has returned. The test for an empty
    // list comes first because back() needs an element.
    for (int i = 0; i < 300 && (peers.Seen().empty() || peers.Seen().back() != DdeTransactionType::Disconnect); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // One Execute is listed although two were called: the call made after DDEterminate never
    // reached the server.
    EXPECT_EQ(peers.Seen(), (std::vector<DdeTransactionType>{
                                DdeTransactionType::Connect, DdeTransactionType::Execute, DdeTransactionType::Poke,
                                DdeTransactionType::AdviseStart, DdeTransactionType::AdviseRequest,
                                DdeTransactionType::AdviseStop, DdeTransactionType::Disconnect}));

    // The server from above is still running and knows the service, so the 0 comes from its answer
    // to Connect for another topic.
    CDDEOperations nobody;
    nobody.SetLinkOptions(locallink::LinkPeerOptions{Folder(), std::nullopt});
    nobody.SetDDEName(CDDEOperations::kServiceName, "TarvekServer");
    nobody.SetDDEName(CDDEOperations::kTopicName, "OtherTopic");
    EXPECT_EQ(nobody.DDEinitiate(), 0) << "a refused topic";
}

TEST_F(LocalPeerLinkFixture, TheServerIsStartedWithAnArgumentListWithoutAShell)
{
    if (!std::filesystem::exists("/usr/bin/touch"))
        GTEST_SKIP() << "no touch program to start";
    CDDEOperations dde;
    const std::filesystem::path a = scratch_.path() / "a";
    const std::filesystem::path b = scratch_.path() / "b;c";
    // Blanks split the arguments; a shell's characters are a file name's.
    EXPECT_EQ(dde.DDEcreateProcess("/usr/bin/touch", "  " + a.string() + "   " + b.string() + " "), 1);
    // A result of 1 tells that the program was started, not that it has finished, so the files are
    // waited for.
    for (int i = 0; i < 300 && !(std::filesystem::exists(a) && std::filesystem::exists(b)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(a));
    EXPECT_TRUE(std::filesystem::exists(b));
    EXPECT_EQ(dde.DDEcreateProcess((scratch_.path() / "missing").string(), " /DDE#12"), 0);
    EXPECT_EQ(dde.DDEcreateProcess("", " /DDE#12"), 0);
}

} // namespace
} // namespace tarvek::cad
